// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text_field/line_text.h"

#include <algorithm>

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
enum class CharacterKind { Blank, Separator, Word };

CharacterKind kindOf(QChar c)
{
    if (c.isSpace())
        return CharacterKind::Blank;
    return isSeparator(c) ? CharacterKind::Separator : CharacterKind::Word;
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
}

void LineText::moveCursor(int position, bool mark)
{
    position = qBound(0, position, static_cast<int>(text_.size()));
    if (position != cursor_)
        separate();
    cursor_ = position;
    if (!mark)
        anchor_ = cursor_;
}

void LineText::select(int anchor, int cursor)
{
    const int size = static_cast<int>(text_.size());
    anchor_ = qBound(0, anchor, size);
    cursor_ = qBound(0, cursor, size);
}

// The order of what an edit does is what keeps it whole when memory runs
// out: first all that allocates (the steps' room, a joined step's text),
// then the text's change, taken back from the joined step if it fails, and
// only then the steps, which no longer allocate.
void LineText::keep(std::vector<Step> steps, int start, int length, const QString& inserted, bool separates)
{
    separates = separates || separated_;
    const std::size_t room = done_ + steps.size() + 1;
    if (steps_.capacity() < room)
        steps_.reserve(std::max(room, 2 * steps_.capacity()));

    // A character typed or removed right where the last one of its kind
    // was joins its step.
    Step& first = steps.front();
    Step* last = !separates && done_ > 0 ? &steps_[done_ - 1] : nullptr;
    const int lastEnd = last ? last->position + static_cast<int>(last->text.size()) : 0;
    const bool appends = last && last->kind == first.kind
                         && ((first.kind == Kind::Insertion && first.position == lastEnd)
                             || (first.kind == Kind::Deletion && first.position == last->position));
    const bool prepends = last && last->kind == first.kind && first.kind == Kind::Backspace
                          && first.position + first.text.size() == last->position;
    const int lastPosition = last ? last->position : 0;
    const qsizetype joined = first.text.size();
    if (appends) {
        last->text += first.text;
    } else if (prepends) {
        last->text.prepend(first.text);
        last->position = first.position;
    }
    try {
        text_.replace(start, length, inserted);
    } catch (...) {
        if (appends) {
            last->text.chop(joined);
        } else if (prepends) {
            last->text.remove(0, joined);
            last->position = lastPosition;
        }
        throw;
    }

    for (std::size_t k = done_; k < steps_.size(); ++k)
        stepBytes_ -= bytesOf(steps_[k]);
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    std::size_t next = 0;
    if (appends || prepends) {
        stepBytes_ += static_cast<std::size_t>(joined) * sizeof(QChar);
        next = 1;
    } else if (separates && !steps_.empty() && steps_.back().kind != Kind::Separation) {
        // A separation records the caret where the next run begins, one
        // past it when that run types and one before it when it erases
        // backwards: where redo leaves the caret, as the toolkit's line edit
        // leaves it.
        const int shift = first.kind == Kind::Insertion ? 1 : first.kind == Kind::Backspace ? -1 : 0;
        steps_.push_back({Kind::Separation, 0, {}, cursor_ + shift, selectionStart(), selectionEnd()});
        stepBytes_ += bytesOf(steps_.back());
    }
    for (; next < steps.size(); ++next) {
        steps_.push_back(std::move(steps[next]));
        stepBytes_ += bytesOf(steps_.back());
    }
    separated_ = false;
    done_ = steps_.size();
    dropOldestRuns();
}

// While the steps hold more than kStepBytes bytes, the oldest run goes, up
// to where an undo of the run after it stops; the last run stays, however
// large.
void LineText::dropOldestRuns()
{
    std::size_t dropped = 0;
    for (std::size_t k = 1; k < steps_.size() && stepBytes_ > kStepBytes; ++k) {
        if (steps_[k].kind == Kind::Separation || !undoStops(steps_[k - 1].kind, steps_[k].kind))
            continue;
        for (; dropped < k; ++dropped)
            stepBytes_ -= bytesOf(steps_[dropped]);
    }
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(dropped));
    done_ -= dropped;
}

bool LineText::undoStops(Kind earlier, Kind later)
{
    return earlier != later && earlier < Kind::SelectionRemoval
           && (later < Kind::SelectionRemoval || earlier == Kind::Separation);
}

std::size_t LineText::bytesOf(const Step& step)
{
    return sizeof(Step) + static_cast<std::size_t>(step.text.size()) * sizeof(QChar);
}

LineText::Changes LineText::removeSelection()
{
    if (!hasSelection())
        return {};
    const int start = selectionStart();
    const int end = selectionEnd();
    Changes changes{{start, text_.mid(start, end - start), {}}};
    const Kind kind = cursor_ == start ? Kind::SelectionDeletion : Kind::SelectionRemoval;
    keep({{Kind::Selection, 0, {}, cursor_, start, end}, {kind, start, changes.front().removed, 0, 0, 0}}, start,
         end - start, {}, true);
    cursor_ = anchor_ = start;
    return changes;
}

// Text typed over a selection removes it and types in one change of the
// text, kept as the two steps of a removal and a typing.
LineText::Changes LineText::insert(const QString& inserted)
{
    if (inserted.isEmpty())
        return removeSelection();
    const int start = selectionStart();
    const int end = selectionEnd();
    Changes changes;
    std::vector<Step> steps;
    if (hasSelection()) {
        changes.push_back({start, text_.mid(start, end - start), {}});
        const Kind kind = cursor_ == start ? Kind::SelectionDeletion : Kind::SelectionRemoval;
        steps.push_back({Kind::Selection, 0, {}, cursor_, start, end});
        steps.push_back({kind, start, changes.front().removed, 0, 0, 0});
    }
    changes.push_back({start, {}, inserted});
    steps.push_back({Kind::Insertion, start, inserted, 0, 0, 0});
    keep(std::move(steps), start, end - start, inserted, hasSelection());
    cursor_ = anchor_ = start + static_cast<int>(inserted.size());
    return changes;
}

LineText::Changes LineText::backspace()
{
    if (hasSelection())
        return removeSelection();
    if (cursor_ == 0)
        return {};
    const int start = previousCodePoint(cursor_);
    const int length = cursor_ - start;
    Changes changes{{start, text_.mid(start, length), {}}};
    keep({{Kind::Backspace, start, changes.front().removed, 0, 0, 0}}, start, length, {}, false);
    cursor_ = anchor_ = start;
    return changes;
}

LineText::Changes LineText::del(std::optional<int> end)
{
    if (hasSelection())
        return removeSelection();
    const int length = qBound(cursor_, end.value_or(nextCharacter(cursor_)), static_cast<int>(text_.size())) - cursor_;
    if (length == 0)
        return {};
    Changes changes{{cursor_, text_.mid(cursor_, length), {}}};
    keep({{Kind::Deletion, cursor_, changes.front().removed, 0, 0, 0}}, cursor_, length, {}, false);
    anchor_ = cursor_;
    return changes;
}

// The part of the text the changes touch, from the first position one of
// them starts at to the last one ends at, counted from the end, is built
// apart; it then replaces that part at once, so that the text changes
// whole or not at all.
void LineText::apply(const Changes& changes)
{
    if (changes.empty())
        return;
    if (changes.size() == 1) {
        const Change& change = changes.front();
        text_.replace(change.start, change.removed.size(), change.inserted);
        return;
    }
    qsizetype size = text_.size();
    qsizetype from = size;
    qsizetype tail = size;
    for (const Change& change : changes) {
        from = qMin(from, qsizetype(change.start));
        tail = qMin(tail, size - change.start - change.removed.size());
        size += change.inserted.size() - change.removed.size();
    }
    QString part = text_.mid(from, text_.size() - tail - from);
    for (const Change& change : changes)
        part.replace(change.start - from, change.removed.size(), change.inserted);
    text_.replace(from, text_.size() - tail - from, part);
}

// `size` is the text's length when the step is taken back or again.
void LineText::restore(const Step& step, qsizetype size)
{
    cursor_ = qMin(step.cursor, static_cast<int>(size));
    if (step.selectionEnd > step.selectionStart)
        anchor_ = step.cursor == step.selectionStart ? step.selectionEnd : step.selectionStart;
    else
        anchor_ = cursor_;
}

std::optional<LineText::Change> LineText::undoStep(const Step& step, qsizetype size)
{
    const int length = static_cast<int>(step.text.size());
    switch (step.kind) {
    case Kind::Separation:
        return std::nullopt;
    case Kind::Selection:
        restore(step, size);
        return std::nullopt;
    case Kind::Insertion:
        cursor_ = anchor_ = step.position;
        return Change{step.position, step.text, {}};
    case Kind::Backspace:
    case Kind::SelectionRemoval:
        cursor_ = anchor_ = step.position + length;
        return Change{step.position, {}, step.text};
    case Kind::Deletion:
    case Kind::SelectionDeletion:
        cursor_ = anchor_ = step.position;
        return Change{step.position, {}, step.text};
    }
    return std::nullopt;
}

std::optional<LineText::Change> LineText::redoStep(const Step& step, qsizetype size)
{
    const int length = static_cast<int>(step.text.size());
    switch (step.kind) {
    case Kind::Separation:
    case Kind::Selection:
        restore(step, size);
        return std::nullopt;
    case Kind::Insertion:
        cursor_ = anchor_ = step.position + length;
        return Change{step.position, {}, step.text};
    case Kind::Backspace:
    case Kind::SelectionRemoval:
    case Kind::Deletion:
    case Kind::SelectionDeletion:
        cursor_ = anchor_ = step.position;
        return Change{step.position, step.text, {}};
    }
    return std::nullopt;
}

// The changes of an undo or a redo are gathered first and put in the text at
// once; memory that runs out leaves the caret and the steps as they were.
LineText::Changes LineText::replay(const std::function<void(Changes&, qsizetype&)>& gather)
{
    Changes changes;
    const int cursor = cursor_;
    const int anchor = anchor_;
    const std::size_t done = done_;
    try {
        qsizetype size = text_.size();
        anchor_ = cursor_;
        gather(changes, size);
        apply(changes);
    } catch (...) {
        cursor_ = cursor;
        anchor_ = anchor;
        done_ = done;
        throw;
    }
    return changes;
}

// Undo goes back step by step until the kind of edit changes between two
// of typing, Backspace and Delete, or a separation comes; redo goes forward
// the same way and takes the separation that ends the run with it.
LineText::Changes LineText::undo()
{
    if (!isUndoAvailable())
        return {};
    return replay([this](Changes& changes, qsizetype& size) {
        while (done_ > 0) {
            const Step& step = steps_[--done_];
            if (step.kind == Kind::Separation)
                continue;
            if (std::optional<Change> change = undoStep(step, size)) {
                size += change->inserted.size() - change->removed.size();
                changes.push_back(std::move(*change));
            }
            if (done_ > 0 && undoStops(steps_[done_ - 1].kind, step.kind))
                break;
        }
    });
}

LineText::Changes LineText::redo()
{
    if (!isRedoAvailable())
        return {};
    return replay([this](Changes& changes, qsizetype& size) {
        while (done_ < steps_.size()) {
            const Step& step = steps_[done_++];
            if (std::optional<Change> change = redoStep(step, size)) {
                size += change->inserted.size() - change->removed.size();
                changes.push_back(std::move(*change));
            }
            if (done_ < steps_.size()) {
                const Kind next = steps_[done_].kind;
                if (next != step.kind && step.kind < Kind::SelectionRemoval && next != Kind::Separation
                    && (next < Kind::SelectionRemoval || step.kind == Kind::Separation))
                    break;
            }
        }
    });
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
    if (position < length && kindOf(text_[position]) != CharacterKind::Blank) {
        const CharacterKind kind = kindOf(text_[position]);
        while (position < length && kindOf(text_[position]) == kind)
            ++position;
    }
    while (position < length && kindOf(text_[position]) == CharacterKind::Blank)
        ++position;
    return position;
}

int LineText::previousWord(int position) const
{
    while (position > 0 && kindOf(text_[position - 1]) == CharacterKind::Blank)
        --position;
    if (position > 0) {
        const CharacterKind kind = kindOf(text_[position - 1]);
        while (position > 0 && kindOf(text_[position - 1]) == kind)
            --position;
    }
    return position;
}

std::pair<int, int> LineText::wordAt(int position) const
{
    const int length = static_cast<int>(text_.size());
    const int start = previousWord(qMin(position + 1, length));
    int end = nextWord(start);
    while (end > position && text_[end - 1].isSpace())
        --end;
    return {start, end};
}

}  // namespace matrices
