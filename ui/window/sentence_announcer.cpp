// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/sentence_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace matrices {

namespace {

// A sentence reaches screen readers through one hidden, sizeless child widget: the factory gives
// that widget a notification's role, and announce renames it and shows it again.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("annonce"));
        setFixedSize(0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

QAccessibleInterface* accessibleNotification(const QString& className, QObject* object)
{
    // Without Q_OBJECT above, this name would be QWidget's, and plain widgets would match too.
    if (className == QLatin1String(Notification::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

SentenceAnnouncer::SentenceAnnouncer(QWidget& window) : notification_(new Notification(&window))
{
    // A static initializer runs once, so further announcers install no second factory.
    static const bool accessible = (QAccessible::installFactory(&accessibleNotification), true);
    Q_UNUSED(accessible);
}

void SentenceAnnouncer::announce(const QString& sentence)
{
    if (!QAccessible::isActive())
        return;
    // Showing a visible widget does nothing, so it is hidden first.
    notification_->hide();
    notification_->setAccessibleName(sentence);
    notification_->show();
}

}  // namespace matrices

#include "sentence_announcer.moc"
