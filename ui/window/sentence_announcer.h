// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace matrices {

// Tells screen readers a sentence without moving the focus. The sentence
// names a notification of the window, a control of no size that draws
// nothing, and the notification appears anew: a screen reader speaks a
// notification as it appears, and keeps it in its list of notifications.
// Nothing is done while no assistive technology listens.
class SentenceAnnouncer {
public:
    explicit SentenceAnnouncer(QWidget& window);

    void announce(const QString& sentence);

private:
    QWidget* notification_;
};

}  // namespace matrices
