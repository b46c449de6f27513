// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_field/text_view.h"

#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace matrices {

namespace {

// A longer text than kWholeLine is laid out in pieces: this long first, then
// four times longer until it fills the line, and never longer than
// kLongestPiece, whatever fills it.
constexpr int kFirstPiece = 128;
constexpr int kLongestPiece = 1 << 20;
// A grapheme cluster is drawn with its first kLongestCluster code units: a
// base and its first marks. The rest of a longer one, marks piled on the
// same place, would cost its length to shape on every redraw and add nothing
// to see; it is left out of the layout, so that a part of the text costs
// what its clusters show, however they are built.
constexpr int kLongestCluster = 32;
// The caret's area, as an input method is told of it, reaches this far left
// and right of the caret, and one pixel below the line.
constexpr int kCaretAreaLeft = 5;
constexpr int kCaretAreaRight = 4;

// Control characters show as blanks, as the toolkit's fields show them.
QString shownCharacters(QString piece)
{
    for (QChar& c : piece)
        if ((c.unicode() < 0x20 && c.unicode() != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    return piece;
}

}  // namespace

// A part of the text laid out. What a grapheme cluster holds past its first
// kLongestCluster code units is left out of the layout: each cut is where
// such a run starts, counted from the part's start, and how long it is.
struct TextView::Laid {
    struct Cut {
        int at;
        int length;
    };
    std::unique_ptr<QTextLayout> layout;
    std::vector<Cut> cuts;
    // What was laid out: the part of the text, in which font and direction,
    // whether with a composition, and whether of a text laid out whole.
    QString text;
    QFont font;
    bool rightToLeft;
    bool withComposition;
    bool ofWholeText;

    // Positions in the part of the text and in its layout.
    int toLayout(int position) const
    {
        int left = 0;
        for (const Cut& cut : cuts) {
            if (position <= cut.at)
                break;
            left += qMin(position - cut.at, cut.length);
        }
        return position - left;
    }
    int toText(int position) const
    {
        int left = 0;
        for (const Cut& cut : cuts) {
            if (position < cut.at - left)
                break;
            left += cut.length;
        }
        return position + left;
    }
};

// The part of the text in sight: where it starts in the text, how long it
// is, and where its layout is drawn; and the caret and the composition it
// was laid out with.
struct TextView::Shown : Laid {
    int start;
    int length;
    QPointF origin;
    QRect line;  // the line in the field's coordinates
    int cursor;
    int composed;  // the length of the composition at the caret
    int compositionCursor;
    bool compositionCaretShown;
};

TextView::TextView() = default;
TextView::~TextView() = default;

void TextView::textReset(const QString& text)
{
    viewStart_ = viewOffset_ = 0;
    textChanged(text);
}

void TextView::textChanged(const QString& text)
{
    rightToLeft_ = text.size() <= kWholeLine && text.isRightToLeft();
}

void TextView::layOut(const ViewSource& source)
{
    scrollDue_ = true;
    build(source);
}

// Lays out the part of the text in sight, as the view is scrolled.
void TextView::build(const ViewSource& source)
{
    const QRect& line = source.line;
    const int size = static_cast<int>(source.text.size());
    // The piece last laid out, which the new one may be.
    const std::unique_ptr<Shown> previous = std::move(shown_);
    const QTextLayout* previousLayout = previous ? previous->layout.get() : nullptr;
    Laid laid;
    int start = 0;
    int length = size;
    int scroll = 0;
    if (size <= kWholeLine) {
        laid = layoutOf(source, 0, size, true, previous.get());
        scroll = wholeLineScroll_;
    } else {
        start = qMin(viewStart_, size);
        scroll = start == viewStart_ ? viewOffset_ : 0;
        for (int piece = kFirstPiece;; piece *= 4) {
            length = qMin(piece, size - start);
            laid = layoutOf(source, start, length, true, previous.get());
            if (start + length == size || piece >= kLongestPiece
                || laid.layout->lineAt(0).naturalTextWidth() - scroll > line.width())
                break;
        }
    }
    // The line is as high as the font, or as the text with its composition
    // where that is higher, centred in the contents; the text's baseline
    // stays where the font's is whatever the text holds.
    const QFontMetrics metrics(source.font);
    int height = 0;
    if (previousLayout && laid.layout.get() == previousLayout) {
        // The same characters without a composition measure the same.
        height = previous->line.height();
    } else {
        const QString measured = size <= kWholeLine ? source.text + source.composition.text : laid.layout->text();
        height = qMax(metrics.height(), metrics.boundingRect(measured).height());
    }
    const int top = line.y() + (line.height() - height + 1) / 2;
    const int ascent = qRound(laid.layout->lineAt(0).ascent());
    const QPointF origin(line.x() - scroll, top - (ascent - metrics.ascent()));
    shown_.reset(new Shown{std::move(laid), start, length, origin, QRect(line.x(), top, line.width(), height),
                           source.cursor, static_cast<int>(source.composition.text.size()),
                           source.composition.cursor, source.composition.caretShown});
}

// The view follows the caret as it is drawn, and only then, as the toolkit's
// line edit scrolls: what a click or a drop lands on until the next redraw is
// what the field shows. A text laid out whole is scrolled by the line edit's
// rule on every redraw, as the line edit does, since one redraw may leave the
// next one something to move; a longer one when what it shows changed.
void TextView::scrollToCaret(const ViewSource& source)
{
    const QRect& line = source.line;
    if (source.text.size() <= kWholeLine) {
        shown_->origin.setX(line.x() - scrollWholeLine(shown_->layout->lineAt(0), shown_->toLayout(source.cursor),
                                                       line.width()));
        return;
    }
    if (!scrollDue_)
        return;
    scrollDue_ = false;
    const int start = viewStart_;
    const int offset = viewOffset_;
    scrollToCursor(source, line.width());
    if (viewStart_ != start || viewOffset_ != offset)
        build(source);
}

// How far a text laid out whole is scrolled left: not at all when it fits
// (or, right to left, so that it ends at the line's end); else only as far as
// the caret needs, and no further than to fill the line up to its end.
int TextView::scrollWholeLine(const QTextLine& line, int caret, int width)
{
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    const int caretX = qRound(line.cursorToX(caret));
    if (widthUsed <= width)
        wholeLineScroll_ = rightToLeft_ ? widthUsed - width + 1 : 0;
    else if (caretX - wholeLineScroll_ >= width)
        wholeLineScroll_ = caretX - width + 1;
    else if (caretX - wholeLineScroll_ < 0 && wholeLineScroll_ < widthUsed)
        wholeLineScroll_ = caretX;
    else if (widthUsed - wholeLineScroll_ < width)
        wholeLineScroll_ = widthUsed - width + 1;
    else
        wholeLineScroll_ = qMax(0, wholeLineScroll_);
    return wholeLineScroll_;
}

// Moves the view so that the caret is in sight, as the toolkit's fields do:
// a text that fits shows from its start; else the view moves only as far as
// the caret needs, and a text whose end is in sight fills the line up to it.
// Each step measures no more of the text than the line shows.
void TextView::scrollToCursor(const ViewSource& source, int width)
{
    const int size = static_cast<int>(source.text.size());
    const int cursor = source.cursor;
    if (qRound(widthBetween(source, 0, size, width)) + 1 <= width) {
        viewStart_ = viewOffset_ = 0;
        return;
    }
    if (cursor < viewStart_) {
        viewStart_ = cursor;
        viewOffset_ = 0;
        return;
    }
    const int x = qRound(widthBetween(source, viewStart_, cursor, width + viewOffset_)) - viewOffset_;
    if (x >= width) {
        viewStart_ = startShowingUpTo(source, cursor, width - 1, &viewOffset_);
    } else if (x < 0) {
        viewStart_ = cursor;
        viewOffset_ = 0;
    } else if (qRound(widthBetween(source, viewStart_, size, width + viewOffset_)) + 1 - viewOffset_ < width) {
        viewStart_ = startShowingUpTo(source, size, width - 2, &viewOffset_);
    }
}

// The width of the text from `start` to `end`, or of as much of it as
// exceeds `limit`.
qreal TextView::widthBetween(const ViewSource& source, int start, int end, qreal limit) const
{
    for (int piece = kFirstPiece;; piece *= 4) {
        const int length = qMin(piece, end - start);
        Laid laid;
        const qreal width = measured(source, start, length, laid).layout->lineAt(0).naturalTextWidth();
        if (length == end - start || width > limit || piece >= kLongestPiece)
            return width;
    }
}

// The part of the text from `start`, `length` long, laid out to be
// measured: the piece in sight where it holds the same characters without a
// composition, since the same characters lay out the same; else the part
// laid out into `laid`.
const TextView::Laid& TextView::measured(const ViewSource& source, int start, int length, Laid& laid) const
{
    const bool rightToLeft = length == source.text.size() && rightToLeft_;
    if (!shown_->withComposition && shown_->rightToLeft == rightToLeft && shown_->font == source.font
        && QStringView(source.text).mid(start, length) == shown_->text)
        return *shown_;
    laid = layoutOf(source, start, length, false, nullptr);
    return laid;
}

// Where the view starts, and how far its first character is drawn left of
// the line's start, for position `end` to be drawn at `endX`.
int TextView::startShowingUpTo(const ViewSource& source, int end, int endX, int* offset) const
{
    for (int piece = kFirstPiece;; piece *= 4) {
        const int start = qMax(0, end - piece);
        Laid scratch;
        const Laid& laid = measured(source, start, end - start, scratch);
        const QTextLine line = laid.layout->lineAt(0);
        // Distances are measured back from `end`, so that the view is the
        // same however much text comes before.
        const qreal width = line.naturalTextWidth();
        const auto toEnd = [&](int at) { return qRound(width - line.cursorToX(at)); };
        if (toEnd(0) < endX && start > 0 && piece < kLongestPiece)
            continue;
        if (toEnd(0) <= endX) {
            *offset = 0;
            return start;
        }
        int at = line.xToCursor(width - endX, QTextLine::CursorBetweenCharacters);
        while (at > 0 && toEnd(at) < endX)
            at = laid.layout->previousCursorPosition(at);
        *offset = toEnd(at) - endX;
        return start + laid.toText(at);
    }
}

// A part laid out as the piece `previous` was, in the same characters and
// font, without a composition, is that piece's layout, taken from it: the
// same characters lay out the same.
TextView::Laid TextView::layoutOf(const ViewSource& source, int start, int length, bool withPreedit,
                                  Laid* previous) const
{
    const int cursor = source.cursor;
    const Composition& composition = source.composition;
    Laid laid;
    laid.text = source.text.mid(start, length);
    laid.font = source.font;
    laid.rightToLeft = length == source.text.size() && rightToLeft_;
    laid.ofWholeText = source.text.size() <= kWholeLine;
    laid.withComposition =
        withPreedit && !composition.text.isEmpty() && cursor >= start && cursor <= start + length;
    if (previous && previous->layout && !laid.withComposition && !previous->withComposition
        && previous->rightToLeft == laid.rightToLeft && previous->ofWholeText == laid.ofWholeText
        && previous->text == laid.text && previous->font == laid.font)
        return std::move(*previous);
    const QString part = shownCharacters(laid.text);
    QString shown;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, part);
    qsizetype kept = 0;
    for (qsizetype from = 0, to = clusters.toNextBoundary(); to > 0; from = to, to = clusters.toNextBoundary()) {
        if (to - from <= kLongestCluster)
            continue;
        shown += QStringView(part).mid(kept, from + kLongestCluster - kept);
        laid.cuts.push_back({static_cast<int>(from + kLongestCluster), static_cast<int>(to - from - kLongestCluster)});
        kept = to;
    }
    if (laid.cuts.empty())
        shown = part;
    else
        shown += QStringView(part).mid(kept);
    laid.layout = std::make_unique<QTextLayout>(shown, source.font);
    QTextLayout* layout = laid.layout.get();
    layout->setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(laid.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    if (laid.withComposition) {
        const int caret = laid.toLayout(cursor - start);
        layout->setPreeditArea(caret, composition.text);
        QList<QTextLayout::FormatRange> formats;
        for (const QInputMethodEvent::Attribute& attribute : composition.formats) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid())
                formats.append({caret + attribute.start, attribute.length, format});
        }
        layout->setFormats(formats);
    }
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return laid;
}

// Positions in the text and in the shown layout, which holds the input
// method's composition at the caret.
int TextView::layoutPosition(int position) const
{
    const Shown& piece = *shown_;
    const int at = piece.toLayout(qBound(0, position - piece.start, piece.length));
    return piece.composed > 0 && position > piece.cursor ? at + piece.composed : at;
}

int TextView::textPosition(int layoutPosition) const
{
    const Shown& piece = *shown_;
    const int caret = piece.toLayout(qBound(0, piece.cursor - piece.start, piece.length));
    int at = layoutPosition;
    if (piece.composed > 0 && at > caret)
        at = qMax(caret, at - piece.composed);
    return piece.start + qBound(0, piece.toText(at), piece.length);
}

int TextView::nextCharacter(int position) const
{
    return textPosition(shown_->layout->nextCursorPosition(layoutPosition(position)));
}

int TextView::previousCharacter(int position) const
{
    return textPosition(shown_->layout->previousCursorPosition(layoutPosition(position)));
}

QRect TextView::characterRect(int position, int next) const
{
    const Shown& piece = *shown_;
    if (position < piece.start || position >= piece.start + piece.length)
        return {};
    const QTextLine line = piece.layout->lineAt(0);
    const qreal left = line.cursorToX(layoutPosition(position));
    const qreal right = line.cursorToX(layoutPosition(next));
    const QRect rect(qRound(piece.origin.x() + qMin(left, right)), piece.line.y(), qRound(qAbs(right - left)),
                     piece.line.height());
    return rect.intersected(piece.line.adjusted(-1, 0, 1, 0));
}

int TextView::positionAt(const QPoint& point) const
{
    const Shown& piece = *shown_;
    return textPosition(
        piece.layout->lineAt(0).xToCursor(point.x() - piece.origin.x(), QTextLine::CursorBetweenCharacters));
}

int TextView::layoutPositionAt(const QPoint& point) const
{
    const Shown& piece = *shown_;
    const int at = piece.layout->lineAt(0).xToCursor(point.x() - piece.origin.x(), QTextLine::CursorBetweenCharacters);
    const int caret = layoutPosition(piece.cursor);
    return textPosition(at) + (at > caret ? qMin(at - caret, piece.composed) : 0);
}

QRect TextView::cursorRect(int caretWidth) const
{
    const Shown& piece = *shown_;
    const qreal caretX = piece.layout->lineAt(0).cursorToX(layoutPosition(piece.cursor) + piece.compositionCursor);
    const int x = qRound(piece.origin.x() + caretX);
    return QRect(x - kCaretAreaLeft, qRound(piece.origin.y()), kCaretAreaLeft + caretWidth + kCaretAreaRight,
                 qRound(piece.layout->lineAt(0).height()) + 1);
}

void TextView::draw(QPainter& painter, const QRect& clip, const QPalette& palette, int from, int to, bool caret,
                    int caretWidth) const
{
    const Shown& piece = *shown_;
    painter.setPen(palette.text().color());
    QList<QTextLayout::FormatRange> selections;
    from = qMax(from, piece.start);
    to = qMin(to, piece.start + piece.length);
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = layoutPosition(from);
        range.length = layoutPosition(to) - range.start;
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    piece.layout->draw(&painter, piece.origin, selections, clip);
    if (caret && piece.compositionCaretShown)
        piece.layout->drawCursor(&painter, piece.origin, layoutPosition(piece.cursor) + piece.compositionCursor,
                                 caretWidth);
}

}  // namespace matrices
