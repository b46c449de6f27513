// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QFont>
#include <QInputMethodEvent>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;
class QTextLayout;
class QTextLine;

namespace matrices {

// An input method's composition under way, shown at the caret: its text,
// where its own caret stands in it and whether that shows, and its formats.
struct Composition {
    QString text;
    int cursor = 0;
    bool caretShown = true;
    QList<QInputMethodEvent::Attribute> formats;
};

// What a text field shows: its text with the caret and a composition under
// way, in a font, on a line of the field.
struct ViewSource {
    QString text;
    int cursor;
    const Composition& composition;
    QFont font;
    QRect line;  // in the field's coordinates
};

// The part of a field's text that is laid out and drawn, and where it is
// scrolled to. A text of up to kWholeLine code units is laid out whole; a
// longer one from where the view starts until the line is full, so that a
// piece as long as the line shows, whatever the length of the whole text.
// The view is laid out again by its owner after each change of what it
// shows, and scrolled to the caret when it is drawn; its queries read the
// view as it was last laid out.
class TextView {
public:
    // A text up to this long is laid out whole.
    static constexpr int kWholeLine = 256;

    TextView();
    ~TextView();
    TextView(const TextView&) = delete;
    TextView& operator=(const TextView&) = delete;

    // A new text, shown from its start.
    void textReset(const QString& text);
    // The text changed: its direction is read again.
    void textChanged(const QString& text);
    // Lays out what `source` shows, as the view is scrolled; the view scrolls
    // again when it is next drawn.
    void layOut(const ViewSource& source);
    // Scrolls so that the caret is in sight, as the view is drawn.
    void scrollToCaret(const ViewSource& source);

    // Whether the text reads from right to left, as its first strong
    // character says; a text longer than kWholeLine reads from left to right,
    // so that no key reads the whole text to find that character.
    bool rightToLeft() const { return rightToLeft_; }

    // The caret position after or before `position` in the line as it is
    // laid out; only for a text laid out whole without a composition.
    int nextCharacter(int position) const;
    int previousCharacter(int position) const;
    // Where the character from `position` to `next` is drawn; an empty
    // rectangle when it is out of sight.
    QRect characterRect(int position, int next) const;
    // The caret position nearest to `point`.
    int positionAt(const QPoint& point) const;
    // The same, counting a composition under way as text, as where a click
    // lands once the composition is committed.
    int layoutPositionAt(const QPoint& point) const;
    // The caret's area, as an input method is told of it.
    QRect cursorRect(int caretWidth) const;
    // Draws the text, with the selection from `from` to `to` and, with
    // `caret`, the caret.
    void draw(QPainter& painter, const QRect& clip, const QPalette& palette, int from, int to, bool caret,
              int caretWidth) const;

private:
    struct Laid;
    struct Shown;

    void build(const ViewSource& source);
    int scrollWholeLine(const QTextLine& line, int caret, int width);
    void scrollToCursor(const ViewSource& source, int width);
    qreal widthBetween(const ViewSource& source, int start, int end, qreal limit) const;
    const Laid& measured(const ViewSource& source, int start, int length, Laid& laid) const;
    int startShowingUpTo(const ViewSource& source, int end, int endX, int* offset) const;
    Laid layoutOf(const ViewSource& source, int start, int length, bool withPreedit, Laid* previous) const;
    int layoutPosition(int position) const;
    int textPosition(int layoutPosition) const;

    // The part of the text in sight, as last laid out.
    std::unique_ptr<Shown> shown_;
    // The text shows from position viewStart_, drawn viewOffset_ pixels left
    // of the line's start.
    int viewStart_ = 0;
    int viewOffset_ = 0;
    // How far a text laid out whole is drawn left of the line's start.
    int wholeLineScroll_ = 0;
    bool rightToLeft_ = false;
    bool scrollDue_ = true;
};

}  // namespace matrices
