// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace matrices {

// The application title, from the full path of the executable: the file name,
// cut at its first full stop, every character but the first in lower case.
QString applicationTitle(const QString& executablePath);

}  // namespace matrices
