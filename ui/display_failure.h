// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace matrices {

// The toolkit opens the display while the application object is created,
// and when it cannot (no display named, or one that does not answer) it
// prints several English lines and aborts. Between these two calls that
// ends instead with one French line naming the display tried, on standard
// error, and exit status 1; the toolkit's own lines about it are left out.
void reportDisplayFailureInFrench();
void reportMessagesAsUsual();

}  // namespace matrices
