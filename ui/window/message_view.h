// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QMessageBox;
class QString;

namespace matrices {

// The text an error box shows for its message (full stop included). A text
// the message quotes stands isolated from the sentence around it, between
// Unicode's first-strong isolate and pop-directional isolate, so that a
// right-to-left or embedding mark typed into a cell changes nothing in the
// direction of the sentence. A long quoted text is cut into lines of at most
// kShownLineLength characters, each isolated, so that it is shown, and
// scrolled, a line at a time.
QString shownErrorText(const std::string& boxText);

inline constexpr int kShownLineLength = 10000;

// Shows the box's text whole in place of the box's own label: wrapped at the
// box's width, inside a word where a word is wider, and scrolling where it is
// taller than the screen leaves room for. The box's text itself stays the
// message as it is: assistive technologies read the view as a static text
// of that message, and Ctrl+C on the box copies exactly that text.
void showWholeText(QMessageBox& box, const QString& shown);

}  // namespace matrices
