// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

namespace matrices {

// The text of a one-line field with its caret, its selection and its undo
// history, apart from any drawing. Every change of the text replaces one
// range by another text, so that a change costs what it moves, whatever the
// length of the whole text. Positions count UTF-16 code units, from 0 to the
// text's length. The undo steps keep at most kStepBytes bytes of texts,
// forgetting the oldest runs first; a run larger than that is kept alone.
// An edit that runs out of memory leaves the text, the caret and the steps
// as they were.
class LineText {
public:
    static constexpr std::size_t kStepBytes = std::size_t{1} << 20;

    // One change of the text: `removed` stood at `start`, `inserted` stands
    // there now. An edit is one or more of them, in the order they were made.
    struct Change {
        int start;
        QString removed;
        QString inserted;
    };
    using Changes = std::vector<Change>;

    const QString& text() const { return text_; }
    int cursor() const { return cursor_; }
    int anchor() const { return anchor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    int selectionStart() const { return qMin(cursor_, anchor_); }
    int selectionEnd() const { return qMax(cursor_, anchor_); }
    QString selectedText() const;

    // A new text as a whole: the caret after it, no selection, no history.
    void reset(const QString& text);

    // The caret to `position`; with `mark`, the selection runs from the
    // anchor to it, else there is none. A caret that moves ends the run of
    // edits that one undo takes back.
    void moveCursor(int position, bool mark);
    // Selects from `anchor` to `cursor`, the caret at `cursor`, leaving the
    // run of edits as it is.
    void select(int anchor, int cursor);
    // Ends the run of edits: the next edit is undone on its own.
    void separate() { separated_ = true; }

    // The edits. Each removes the selection first, if there is one.
    // `insert` puts a text at the caret; `backspace` removes the code point
    // before it, `del` the character after it, `removeSelection` only the
    // selection.
    Changes insert(const QString& text);
    Changes backspace();
    // Delete removes up to `end`, the next character's boundary as the
    // caller lays the text out, or as nextCharacter finds it.
    Changes del(std::optional<int> end = std::nullopt);
    Changes removeSelection();

    // One undo takes back a run of edits of one kind (typing, Backspace,
    // Delete) made without moving the caret, together with a removed
    // selection and what was typed over it, and puts the caret and the
    // selection back as they were; redo takes the same run again.
    bool isUndoAvailable() const { return done_ > 0; }
    bool isRedoAvailable() const { return done_ < steps_.size(); }
    Changes undo();
    Changes redo();

    // Caret positions: the next and previous grapheme boundary, and the next
    // and previous word as the keys move to them (over a run of word
    // characters or of separators, then over the blanks after it).
    int nextCharacter(int position) const;
    int previousCharacter(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    // The code point before `position`, as Backspace removes it.
    int previousCodePoint(int position) const;
    // What a double click at caret position `position` selects: from the
    // start of the word (or run of separators) it is in or after, to its
    // end, the blanks after it left out where they lie past the position.
    std::pair<int, int> wordAt(int position) const;

private:
    // The history is a list of steps, each a run of one kind of edit. Two
    // steps of different kinds of typing, Backspace and Delete, or a step
    // and a separation before it, are where one undo stops; a removed
    // selection stays with what comes right after it.
    enum class Kind {
        Separation,         // the caret and selection when the run ended
        Insertion,          // `text` typed from `position` on
        Backspace,          // `text` removed at `position`, its end first
        Deletion,           // `text` removed at `position`, its start first
        SelectionRemoval,   // a selection `text` at `position`, the caret after it
        SelectionDeletion,  // a selection `text` at `position`, the caret before it
        Selection,          // the selection before a removal
    };
    struct Step {
        Kind kind;
        int position;
        QString text;
        int cursor;
        int selectionStart;
        int selectionEnd;
    };

    // Replaces `length` code units at `start` by `inserted` and keeps the
    // edit's steps, after a separation when one is due or `separates`; the
    // first step may join the last one kept.
    void keep(std::vector<Step> steps, int start, int length, const QString& inserted, bool separates);
    void dropOldestRuns();
    // Whether one undo that takes back a step of kind `later` stops before
    // the step of kind `earlier` that precedes it.
    static bool undoStops(Kind earlier, Kind later);
    static std::size_t bytesOf(const Step& step);
    // Puts the changes in the text as one replacement.
    void apply(const Changes& changes);
    Changes replay(const std::function<void(Changes&, qsizetype&)>& gather);
    void restore(const Step& step, qsizetype size);
    std::optional<Change> undoStep(const Step& step, qsizetype size);
    std::optional<Change> redoStep(const Step& step, qsizetype size);

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    std::vector<Step> steps_;
    std::size_t stepBytes_ = 0;  // bytesOf all steps
    std::size_t done_ = 0;
    bool separated_ = false;
};

}  // namespace matrices
