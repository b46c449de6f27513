// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/message_view.h"

#include <algorithm>
#include <optional>

#include <QAccessibleWidget>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include "engine/worksheet/texts.h"

namespace matrices {

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

// Texts up to this length are measured to size the box to them; a longer
// one fills the largest box there is room for.
constexpr int kMeasuredLength = 20000;

// The quoted text, isolated a line at a time: cut at its line breaks and
// after every kShownLineLength characters (never inside a surrogate pair).
QString isolatedLines(const QString& quoted)
{
    QString shown;
    shown.reserve(quoted.size() + 3 * (quoted.size() / kShownLineLength + 1));
    qsizetype start = 0;
    qsizetype lineBreak = quoted.indexOf(QLatin1Char('\n'));
    while (true) {
        qsizetype end = std::min(start + kShownLineLength, quoted.size());
        if (end < quoted.size() && quoted.at(end).isLowSurrogate())
            --end;
        const bool atBreak = lineBreak >= 0 && lineBreak < end;
        if (atBreak)
            end = lineBreak;
        shown += kFirstStrongIsolate;
        shown += QStringView(quoted).mid(start, end - start);
        shown += kPopDirectionalIsolate;
        start = atBreak ? end + 1 : end;
        if (atBreak)
            lineBreak = quoted.indexOf(QLatin1Char('\n'), start);
        else if (start >= quoted.size())
            return shown;
        shown += QLatin1Char('\n');
    }
}

// The height of the text wrapped at the given width, as the view lays it out.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal height = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    return qCeil(height);
}

// Ctrl+C on the box, wherever its focus is, copies the box's text.
class CopyOnCtrlC : public QObject {
public:
    explicit CopyOnCtrlC(QMessageBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(box_->text());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox* box_;
};

// The view of a box's message. To assistive technologies it is what the
// box's own label would be, a static text named by the message, so that a
// screen reader reads it as the box's content when the box opens.
class MessageView : public QPlainTextEdit {
    Q_OBJECT

public:
    MessageView(const QString& message, QWidget* parent) : QPlainTextEdit(parent), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

class AccessibleMessageView : public QAccessibleWidget {
public:
    explicit AccessibleMessageView(MessageView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<MessageView*>(widget())->message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleMessageView(const QString& className, QObject* object)
{
    if (className == QLatin1String(MessageView::staticMetaObject.className()))
        return new AccessibleMessageView(static_cast<MessageView*>(object));
    return nullptr;
}

}  // namespace

QString shownErrorText(const std::string& boxText)
{
    const std::optional<QuotedText> quoted = quotedText(boxText);
    if (!quoted)
        return QString::fromStdString(boxText);
    const std::string_view text(boxText);
    return QString::fromUtf8(text.substr(0, quoted->offset))
           + isolatedLines(QString::fromUtf8(text.substr(quoted->offset, quoted->length)))
           + QString::fromUtf8(text.substr(quoted->offset + quoted->length));
}

void showWholeText(QMessageBox& box, const QString& shown)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);

    static const bool accessible = (QAccessible::installFactory(&accessibleMessageView), true);
    Q_UNUSED(accessible);
    auto* view = new MessageView(box.text(), &box);
    view->setObjectName(QStringLiteral("messageView"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::NoTextInteraction);
    view->setFocusPolicy(Qt::NoFocus);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->viewport()->setAutoFillBackground(false);
    view->setFont(label->font());
    view->document()->setDocumentMargin(0);
    view->setPlainText(shown);

    // As wide as the text's longest line up to half the screen (and 500
    // pixels), as high as the wrapped text up to what the screen leaves
    // beside the box's title, icon and button.
    const QRect screen = box.screen()->availableGeometry();
    const int widest = std::min(screen.width() / 2, 500);
    const int highest = std::max(screen.height() - 200, 100);
    int width = widest;
    int height = highest;
    if (shown.size() <= kMeasuredLength) {
        const QFontMetrics metrics(view->font());
        width = 0;
        for (const QString& line : shown.split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line) + 1);
        width = std::min(width, widest);
        height = std::min(wrappedHeight(shown, view->font(), width), highest);
    }
    if (height == highest) {
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        width += view->verticalScrollBar()->sizeHint().width();
    } else {
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    view->setFixedSize(width, height);

    label->hide();
    grid->addWidget(view, row, column, rowSpan, columnSpan);

    box.installEventFilter(new CopyOnCtrlC(&box));
}

}  // namespace matrices

#include "message_view.moc"
