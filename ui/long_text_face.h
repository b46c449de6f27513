// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QLineEdit;

namespace matrices {

// A text field lays out, and on every redraw measures, the whole of its text
// with the toolkit's text shaping, which costs time in proportion to the
// text's length. A text longer than kUnshapedFromLength characters, wider
// than the field hundreds of times over, is drawn without shaping (glyph by
// glyph, kerning pairs left aside), which takes about two thirds of that
// time; a shorter text keeps the field's own face, shaped as everywhere else.
inline constexpr int kUnshapedFromLength = 10000;

// Gives the field the face for a text of `length` characters. Setting it
// before a text lands spares laying that text out twice.
void setFaceForLength(QLineEdit* field, qsizetype length);

// Before `inserted` characters land in the field in place of its selection:
// when that makes a long text, the field takes the face for it now, so that
// the text is laid out once and not a second time when the face changes.
void prepareForInsertion(QLineEdit* field, qsizetype inserted);

// Keeps the field's face in step with the length of its text, from now on,
// whether the text is typed, pasted, undone or set.
void followTextLength(QLineEdit* field);

}  // namespace matrices
