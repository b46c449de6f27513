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
    // The array includes the literal's closing null, which the loop skips, so that a null
    // character in the text is not taken for a separator.
    static constexpr char16_t separators[] = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    for (const char16_t s : separators)
        if (s != 0 && c.unicode() == s)
            return true;
    return false;
}

// What a word move and a double-click see at one character.
enum class CharacterKind { Blank, Separator, Word };

// What is neither blank nor in the separator list counts as part of a word: letters, digits, the
// underscore, and both halves of a surrogate pair, which a word move therefore does not split.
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
    // A `separated_` left set from before does no harm to the new history: add() puts a separation
    // only after an existing step.
    steps_.clear();
    done_ = 0;
}

void LineText::moveCursor(int position, bool mark)
{
    // Bounded before the comparison, so that a move left from 0 leaves the caret where it is and
    // does not count as a move that separates two runs.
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

// Records a step and joins it to the last one where possible. When `separated_` may be set, call
// it before the caret moves past the edit, since the separation is computed from the caret and
// selection of that moment.
void LineText::add(Step step)
{
    // Steps that were taken back are dropped: after a new edit there is nothing left to redo.
    steps_.resize(done_);
    // A separation records the caret where the next run begins, one past it
    // when that run types: where redo leaves the caret, as the toolkit's
    // line edit leaves it.
    if (separated_ && !steps_.empty() && steps_.back().kind != Kind::Separation) {
        const int caret = step.kind == Kind::Insertion ? cursor_ + 1 : cursor_;
        steps_.push_back({Kind::Separation, 0, {}, caret, selectionStart(), selectionEnd()});
    }
    separated_ = false;
    // A character typed or removed right where the last one of its kind
    // was joins its step.
    if (!steps_.empty()) {
        Step& last = steps_.back();
        // After "ab" typed at 3, `lastEnd` is 5, so "c" typed at 5 makes the step "abc". Delete
        // leaves the caret in place, so the next character removed has the same position and goes
        // after the earlier ones.
        const int lastEnd = last.position + static_cast<int>(last.text.size());
        if (last.kind == step.kind
            && ((step.kind == Kind::Insertion && step.position == lastEnd)
                || (step.kind == Kind::Deletion && step.position == last.position))) {
            last.text += step.text;
            done_ = steps_.size();
            return;
        }
        // Backspace goes leftwards: after a character removed at 4, one removed at 3 ends where
        // the step begins, so it goes in front and the step now begins at 3.
        if (last.kind == step.kind && step.kind == Kind::Backspace
            && step.position + step.text.size() == last.position) {
            last.text.prepend(step.text);
            last.position = step.position;
            done_ = steps_.size();
            return;
        }
    }
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

LineText::Change LineText::insertAt(int position, const QString& inserted)
{
    // replace grows a long text where it lies, insert by a copy.
    text_.replace(position, 0, inserted);
    return {position, {}, inserted};
}

LineText::Change LineText::removeAt(int position, int length)
{
    Change change{position, text_.mid(position, length), {}};
    text_.remove(position, length);
    return change;
}

// Makes two steps, the selection and then its removal. Undo walks them backwards, so the text is
// back before restore() sets a caret and anchor that lie within it.
LineText::Changes LineText::removeSelection()
{
    if (!hasSelection())
        return {};
    separate();
    const int start = selectionStart();
    const int end = selectionEnd();
    add({Kind::Selection, 0, {}, cursor_, start, end});
    // The kind keeps the side the caret was on, as undoStep() puts it before the text given back
    // for SelectionDeletion and after it for SelectionRemoval.
    const Kind kind = cursor_ == start ? Kind::SelectionDeletion : Kind::SelectionRemoval;
    Change change = removeAt(start, end - start);
    add({kind, start, change.removed, 0, 0, 0});
    cursor_ = anchor_ = start;
    return {std::move(change)};
}

// Typing over a selection gives two changes, the removal and then the insertion; an empty text
// only removes the selection.
LineText::Changes LineText::insert(const QString& inserted)
{
    Changes changes = removeSelection();
    if (inserted.isEmpty())
        return changes;
    add({Kind::Insertion, cursor_, inserted, 0, 0, 0});
    changes.push_back(insertAt(cursor_, inserted));
    cursor_ = anchor_ = cursor_ + static_cast<int>(inserted.size());
    return changes;
}

LineText::Changes LineText::backspace()
{
    if (hasSelection())
        return removeSelection();
    if (cursor_ == 0)
        return {};
    // Only a code point goes, where del() takes a whole grapheme: of an "e" followed by a
    // combining accent, Backspace removes the accent alone.
    const int start = previousCodePoint(cursor_);
    const int length = cursor_ - start;
    // The run ends, if it does, with the caret on the first code unit removed.
    cursor_ = anchor_ = cursor_ - 1;
    add({Kind::Backspace, start, text_.mid(start, length), 0, 0, 0});
    cursor_ = anchor_ = start;
    return {removeAt(start, length)};
}

LineText::Changes LineText::del(std::optional<int> end)
{
    if (hasSelection())
        return removeSelection();
    // An `end` past the text is cut to its length, and one before the caret gives length 0, which
    // leaves text and history untouched.
    const int length = qBound(cursor_, end.value_or(nextCharacter(cursor_)), static_cast<int>(text_.size())) - cursor_;
    if (length == 0)
        return {};
    add({Kind::Deletion, cursor_, text_.mid(cursor_, length), 0, 0, 0});
    anchor_ = cursor_;
    return {removeAt(cursor_, length)};
}

void LineText::restore(const Step& step)
{
    cursor_ = qMin(step.cursor, static_cast<int>(text_.size()));
    // The caret stood at one bound of the selection, so the anchor is the other: with bounds 1 and
    // 4 and the caret at 1, the anchor becomes 4.
    if (step.selectionEnd > step.selectionStart)
        anchor_ = step.cursor == step.selectionStart ? step.selectionEnd : step.selectionStart;
    else
        anchor_ = cursor_;
}

// Each case puts the caret where it stood before the edit: after the text for Backspace, before it
// for Delete. An empty result means that the text did not change.
LineText::Changes LineText::undoStep(const Step& step)
{
    const int length = static_cast<int>(step.text.size());
    switch (step.kind) {
    case Kind::Separation:
        return {};
    case Kind::Selection:
        restore(step);
        return {};
    case Kind::Insertion:
        cursor_ = anchor_ = step.position;
        return {removeAt(step.position, length)};
    case Kind::Backspace:
    case Kind::SelectionRemoval:
        cursor_ = anchor_ = step.position + length;
        return {insertAt(step.position, step.text)};
    case Kind::Deletion:
    case Kind::SelectionDeletion:
        cursor_ = anchor_ = step.position;
        return {insertAt(step.position, step.text)};
    }
    return {};
}

LineText::Changes LineText::redoStep(const Step& step)
{
    const int length = static_cast<int>(step.text.size());
    switch (step.kind) {
    case Kind::Separation:
    case Kind::Selection:
        restore(step);
        return {};
    case Kind::Insertion:
        cursor_ = anchor_ = step.position + length;
        return {insertAt(step.position, step.text)};
    case Kind::Backspace:
    case Kind::SelectionRemoval:
    case Kind::Deletion:
    case Kind::SelectionDeletion:
        cursor_ = anchor_ = step.position;
        return {removeAt(step.position, length)};
    }
    return {};
}

// Undo goes back step by step until the kind of edit changes between two
// of typing, Backspace and Delete, or a separation comes; redo goes forward
// the same way and takes the separation that ends the run with it.
LineText::Changes LineText::undo()
{
    // The changes are listed in the order made, and each position refers to the text as the
    // changes before it left it.
    Changes changes;
    if (!isUndoAvailable())
        return changes;
    anchor_ = cursor_;
    while (done_ > 0) {
        const Step& step = steps_[--done_];
        // A separation only marks where the previous undo stopped; passing over it reaches the run
        // before.
        if (step.kind == Kind::Separation)
            continue;
        for (Change& change : undoStep(step))
            changes.push_back(std::move(change));
        if (done_ > 0) {
            const Kind next = steps_[done_ - 1].kind;
            // These tests depend on the order in which Kind declares its values. With "a", a
            // separation and "b" as steps, the first undo removes "b" and stops after the
            // separation; the second passes over it and removes "a".
            if (next != step.kind && next < Kind::SelectionRemoval
                && (step.kind < Kind::SelectionRemoval || next == Kind::Separation))
                break;
        }
    }
    return changes;
}

LineText::Changes LineText::redo()
{
    Changes changes;
    if (!isRedoAvailable())
        return changes;
    anchor_ = cursor_;
    while (done_ < steps_.size()) {
        const Step& step = steps_[done_++];
        for (Change& change : redoStep(step))
            changes.push_back(std::move(change));
        if (done_ < steps_.size()) {
            const Kind next = steps_[done_].kind;
            // With the same three steps, the first redo types "a", goes on through the separation,
            // whose caret it restores, and stops before "b".
            if (next != step.kind && step.kind < Kind::SelectionRemoval && next != Kind::Separation
                && (next < Kind::SelectionRemoval || step.kind == Kind::Separation))
                break;
        }
    }
    return changes;
}

int LineText::nextCharacter(int position) const
{
    const int length = static_cast<int>(text_.size());
    if (position >= length)
        return length;
    // The window begins at the caret, so `position` should itself be a grapheme boundary. A
    // cluster longer than the window is cut at its end, so the result still moves forward.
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
    // The finder counts from the start of the window: from position 300 the window begins at 44,
    // and a boundary at 255 in it is position 299.
    return position - window + (previous >= 0 ? static_cast<int>(previous) : 0);
}

int LineText::previousCodePoint(int position) const
{
    if (position <= 0)
        return 0;
    // Both halves are checked, so a lone surrogate is removed as a single code unit.
    if (position >= 2 && text_[position - 1].isLowSurrogate() && text_[position - 2].isHighSurrogate())
        return position - 2;
    return position - 1;
}

// In "ab, cd" the stops from 0 are 2, 4 and 6: the comma is a run of its own and takes the blank
// after it along.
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

// Blanks are skipped before the run, the reverse of nextWord(), so that both stop at the
// beginnings of runs: in "ab, cd", 6 leads to 4, 2 and 0.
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
    // One past `position`, so that a position on the first character of a word finds that word and
    // not the one before.
    const int start = previousWord(qMin(position + 1, length));
    int end = nextWord(start);
    // nextWord() also passes the blanks after the word, which are taken off again, but not below
    // `position`. In "ab  cd", position 1 gives 0 to 2, while position 3, on the second blank,
    // gives 0 to 3.
    while (end > position && text_[end - 1].isSpace())
        --end;
    return {start, end};
}

}  // namespace matrices
