// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include <QString>

namespace matrices {

// The text of a one-line field with its caret, its selection and its undo
// history, apart from any drawing. Every change of the text replaces one
// range by another text, so that a change costs what it moves, whatever the
// length of the whole text. Positions count UTF-16 code units, from 0 to the
// text's length. The undo steps keep at most kStepBytes bytes of texts,
// forgetting the oldest first; a step larger than that is kept alone.
class LineText {
public:
    static constexpr std::size_t kStepBytes = std::size_t{1} << 20;

    // One change of the text: `removed` stood at `start`, `inserted` stands
    // there now.
    struct Change {
        int start;
        QString removed;
        QString inserted;
    };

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
    // anchor to it, else there is none.
    void moveCursor(int position, bool mark);
    // Selects from `anchor` to `cursor`, the caret at `cursor`.
    void select(int anchor, int cursor);

    // Replaces [start, end) by `inserted`, with a step of history, the caret
    // after the inserted text. A text typed in a run, each part where the last
    // one ended, makes one step. Returns the change, empty when nothing
    // changed.
    enum class Typing { No, Yes };
    Change replace(int start, int end, const QString& inserted, Typing typing = Typing::No);

    bool isUndoAvailable() const { return done_ > 0; }
    bool isRedoAvailable() const { return done_ < steps_.size(); }
    // Takes back the last step, or takes the last step taken back again, with
    // the caret and selection it had; returns the change made.
    Change undo();
    Change redo();

    // Caret positions: the next and previous grapheme boundary, and the next
    // and previous word as the keys move to them (over a run of word
    // characters or of separators, then over the blanks after it).
    int nextCharacter(int position) const;
    int previousCharacter(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    // The code point before `position`, as Backspace removes it.
    int previousCodePoint(int position) const;
    // The word, run of separators or run of blanks at `position`.
    std::pair<int, int> wordAt(int position) const;

private:
    struct Step {
        Change change;
        int cursorBefore;
        int anchorBefore;
        bool typed;
    };

    // The change that replaces [start, end), bounded to the text, by
    // `inserted`; applying it puts the caret after the inserted text.
    Change changeOf(int start, int end, const QString& inserted) const;
    void apply(const Change& change);
    void keepStep(const Change& change, bool joins, Step step);
    static std::size_t bytesOf(const Step& step);

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    std::vector<Step> steps_;
    std::size_t stepBytes_ = 0;
    std::size_t done_ = 0;
    // Whether the next typed text may join the last step.
    bool typingGoesOn_ = false;
};

}  // namespace matrices
