// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace matrices {

// The program's icon at every size the icon theme holds, rendered from the
// same drawing at build time.
QIcon applicationIcon();

}  // namespace matrices
