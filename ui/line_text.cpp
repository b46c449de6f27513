// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_text.h"

#include <QTextBoundaryFinder>

namespace matrices {

namespace {

// A grapheme is looked for within this many code units of the caret: enough
// for any cluster a script makes, and a bound on the work of one key.
constexpr int kClusterWindow = 256;

bool isSeparator(QChar c)
{
    static constexpr char16_t separators[] = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    for (const char16_t s : separators)
        if (s != 0 && c.unicode() == s)
            return true;
    return false;
}

// What a word move and a double-click see at one character.
enum class Kind { Blank, Separator, Word };

Kind kindOf(QChar c)
{
    if (c.isSpace())
        return Kind::Blank;
    return isSeparator(c) ? Kind::Separator : Kind::Word;
}

}  // namespace

QString LineText::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void LineText::reset(const QString& text)
{
    text_ = text;
    cursor_ = anchor_ = static_cast<int>(text_.size());
    steps_.clear();
    stepBytes_ = 0;
    done_ = 0;
    typingGoesOn_ = false;
}

void LineText::moveCursor(int position, bool mark)
{
    cursor_ = qBound(0, position, static_cast<int>(text_.size()));
    if (!mark)
        anchor_ = cursor_;
    typingGoesOn_ = false;
}

void LineText::select(int anchor, int cursor)
{
    moveCursor(anchor, false);
    moveCursor(cursor, true);
}

LineText::Change LineText::replace(int start, int end, const QString& inserted, Typing typing)
{
    const int cursorBefore = cursor_;
    const int anchorBefore = anchor_;
    const bool joins = typing == Typing::Yes && typingGoesOn_ && done_ > 0 && start == end
                       && start == steps_[done_ - 1].change.start + steps_[done_ - 1].change.inserted.size();
    Change change = changeOf(start, end, inserted);
    if (change.removed.isEmpty() && change.inserted.isEmpty()) {
        apply(change);
        return change;
    }
    // Whatever the step needs is allocated before the text changes, so that
    // memory that runs out leaves text and steps as they were.
    if (joins) {
        QString& joined = steps_[done_ - 1].change.inserted;
        const qsizetype needed = joined.size() + change.inserted.size();
        if (joined.capacity() < needed)
            joined.reserve(qMax(needed, 2 * joined.capacity()));
    } else {
        steps_.reserve(done_ + 1);
    }
    apply(change);
    keepStep(change, joins, {change, cursorBefore, anchorBefore, typing == Typing::Yes});
    typingGoesOn_ = typing == Typing::Yes;
    return change;
}

// Allocates nothing: replace reserved what the step needs.
void LineText::keepStep(const Change& change, bool joins, Step step)
{
    for (std::size_t k = done_; k < steps_.size(); ++k)
        stepBytes_ -= bytesOf(steps_[k]);
    steps_.resize(done_);
    if (joins) {
        stepBytes_ -= bytesOf(steps_.back());
        steps_.back().change.inserted += change.inserted;
        stepBytes_ += bytesOf(steps_.back());
    } else {
        steps_.push_back(std::move(step));
        stepBytes_ += bytesOf(steps_.back());
        ++done_;
    }
    // The oldest steps go first; the last one stays, however large.
    std::size_t dropped = 0;
    while (stepBytes_ > kStepBytes && dropped + 1 < steps_.size())
        stepBytes_ -= bytesOf(steps_[dropped++]);
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(dropped));
    done_ -= dropped;
}

std::size_t LineText::bytesOf(const Step& step)
{
    return sizeof(Step)
           + static_cast<std::size_t>(step.change.removed.size() + step.change.inserted.size()) * sizeof(QChar);
}

LineText::Change LineText::changeOf(int start, int end, const QString& inserted) const
{
    start = qBound(0, start, static_cast<int>(text_.size()));
    end = qBound(start, end, static_cast<int>(text_.size()));
    return {start, text_.mid(start, end - start), inserted};
}

void LineText::apply(const Change& change)
{
    text_.replace(change.start, change.removed.size(), change.inserted);
    cursor_ = anchor_ = change.start + static_cast<int>(change.inserted.size());
    typingGoesOn_ = false;
}

LineText::Change LineText::undo()
{
    if (!isUndoAvailable())
        return {cursor_, {}, {}};
    const Step& step = steps_[done_ - 1];
    const Change& change = step.change;
    Change undone = changeOf(change.start, change.start + static_cast<int>(change.inserted.size()), change.removed);
    apply(undone);
    --done_;
    anchor_ = step.anchorBefore;
    cursor_ = step.cursorBefore;
    return undone;
}

LineText::Change LineText::redo()
{
    if (!isRedoAvailable())
        return {cursor_, {}, {}};
    const Change& change = steps_[done_].change;
    Change redone = changeOf(change.start, change.start + static_cast<int>(change.removed.size()), change.inserted);
    apply(redone);
    ++done_;
    return redone;
}

int LineText::nextCharacter(int position) const
{
    const int length = static_cast<int>(text_.size());
    if (position >= length)
        return length;
    const int window = qMin(kClusterWindow, length - position);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + position, window);
    const qsizetype next = finder.toNextBoundary();
    return position + (next > 0 ? static_cast<int>(next) : window);
}

int LineText::previousCharacter(int position) const
{
    if (position <= 0)
        return 0;
    const int window = qMin(kClusterWindow, position);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + position - window, window);
    finder.toEnd();
    const qsizetype previous = finder.toPreviousBoundary();
    return position - window + (previous >= 0 ? static_cast<int>(previous) : 0);
}

int LineText::previousCodePoint(int position) const
{
    if (position <= 0)
        return 0;
    if (position >= 2 && text_[position - 1].isLowSurrogate() && text_[position - 2].isHighSurrogate())
        return position - 2;
    return position - 1;
}

int LineText::nextWord(int position) const
{
    const int length = static_cast<int>(text_.size());
    if (position < length && kindOf(text_[position]) != Kind::Blank) {
        const Kind kind = kindOf(text_[position]);
        while (position < length && kindOf(text_[position]) == kind)
            ++position;
    }
    while (position < length && kindOf(text_[position]) == Kind::Blank)
        ++position;
    return position;
}

int LineText::previousWord(int position) const
{
    while (position > 0 && kindOf(text_[position - 1]) == Kind::Blank)
        --position;
    if (position > 0) {
        const Kind kind = kindOf(text_[position - 1]);
        while (position > 0 && kindOf(text_[position - 1]) == kind)
            --position;
    }
    return position;
}

std::pair<int, int> LineText::wordAt(int position) const
{
    const int length = static_cast<int>(text_.size());
    if (length == 0)
        return {0, 0};
    const int at = qBound(0, position < length ? position : length - 1, length - 1);
    const Kind kind = kindOf(text_[at]);
    int start = at;
    int end = at + 1;
    while (start > 0 && kindOf(text_[start - 1]) == kind)
        --start;
    while (end < length && kindOf(text_[end]) == kind)
        ++end;
    return {start, end};
}

}  // namespace matrices
