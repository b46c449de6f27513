// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's engine, compiled to WebAssembly, seen from the page: the
// 76 texts, the commands, the block paste and the grid copies, undo and redo.
// Texts cross as UTF-8 through the calculator's inbox and reply.
import createEngine from './calculator-engine.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// What a grid copy writes.
export const CopyForm = Object.freeze({ text: 0, html: 1, octave: 2, numpy: 3, latex: 4 });

export class Engine {
  static async load() {
    return new Engine(await createEngine());
  }

  constructor(module) {
    this.module = module;
    this.calculator = module._matrices_create();
  }

  textAt(pointer, length) {
    return decoder.decode(this.module.HEAPU8.subarray(pointer, pointer + length));
  }

  put(text) {
    // At most three bytes for each UTF-16 unit.
    const room = text.length * 3;
    const pointer = this.module._matrices_inbox(this.calculator, room);
    const { written } = encoder.encodeInto(text, this.module.HEAPU8.subarray(pointer, pointer + room));
    this.module._matrices_inbox(this.calculator, written);
  }

  reply() {
    const m = this.module;
    return this.textAt(m._matrices_reply(this.calculator), m._matrices_reply_length(this.calculator));
  }

  // The error box's text of a failed step, or null.
  failureOf(outcome) {
    return outcome === 1 ? this.reply() : null;
  }

  text(field) {
    const m = this.module;
    return this.textAt(m._matrices_text(this.calculator, field), m._matrices_text_length(this.calculator, field));
  }

  setText(field, text) {
    this.put(text);
    this.module._matrices_set_text(this.calculator, field);
  }

  // Whether a step wrote the field since the last question about it.
  written(field) {
    return this.module._matrices_written(this.calculator, field) === 1;
  }

  // Runs a button's command; the error box's text when it failed, else null.
  press(name) {
    this.put(name);
    return this.failureOf(this.module._matrices_press(this.calculator));
  }

  blankAfterMove() {
    this.module._matrices_blank_after_move(this.calculator);
  }

  // A pasted text into grid M or N from the field `start`: 'none' when it is
  // no block (the field takes it as typed), { line } for a single line the
  // field takes without its line ends, else 'done' or the error box's text.
  // A grid's own copy keeps its texts whole.
  paste(start, text, isGridCopy) {
    this.put(text);
    const outcome = this.module._matrices_paste(this.calculator, start, isGridCopy ? 1 : 0);
    if (outcome === 2)
      return 'none';
    if (outcome === 3)
      return { line: this.reply() };
    return this.failureOf(outcome) ?? 'done';
  }

  // A grid's copy: { text } or { failure }.
  copy(grid, form) {
    const outcome = this.module._matrices_copy(this.calculator, grid, form);
    return outcome === 1 ? { failure: this.reply() } : { text: this.reply() };
  }

  // The values of the last command in a notation (CopyForm.octave to
  // CopyForm.latex): { text } or { failure }.
  copyResults(form) {
    const outcome = this.module._matrices_copy_results(this.calculator, form);
    return outcome === 1 ? { failure: this.reply() } : { text: this.reply() };
  }

  // Whether grid R shows the values of the last command.
  resultsShown() {
    return this.module._matrices_results_shown(this.calculator) === 1;
  }

  // A text pasted into grid R or the message line: the single line the field
  // takes without the line ends around it, or null for a text it takes as
  // it is.
  pastedLine(text) {
    this.put(text);
    return this.module._matrices_pasted_line(this.calculator) === 1 ? this.reply() : null;
  }

  undo() {
    this.module._matrices_undo(this.calculator);
  }

  redo() {
    this.module._matrices_redo(this.calculator);
  }

  // The caption of the step undo (or redo) would take, or null.
  historyCaption(redo) {
    return this.module._matrices_history_caption(this.calculator, redo ? 1 : 0) ? this.reply() : null;
  }

  get separator() {
    const m = this.module;
    return this.textAt(m._matrices_separator(), m._matrices_separator_length());
  }

  // One character: its code point.
  set separator(character) {
    this.module._matrices_set_separator(character.codePointAt(0));
  }

  // A text read as a cell is read: { value } or { failure }.
  parse(text) {
    this.put(text);
    const failure = this.failureOf(this.module._matrices_parse(this.calculator));
    return failure === null ? { value: this.module._matrices_number(this.calculator) } : { failure };
  }

  format(value) {
    this.module._matrices_format(this.calculator, value);
    return this.reply();
  }

  round(value) {
    const failure = this.failureOf(this.module._matrices_round(this.calculator, value));
    return failure === null ? { value: this.module._matrices_number(this.calculator) } : { failure };
  }

  // MatM, MatN, MatR, Table4 (25 values each), DetM, DetN.
  variables() {
    const m = this.module;
    const matrix = (variable) => Array.from({ length: 25 }, (_, i) => m._matrices_variable(this.calculator, variable, i));
    return {
      MatM: matrix(0), MatN: matrix(1), MatR: matrix(2), Table4: matrix(3),
      DetM: m._matrices_variable(this.calculator, 4, 0), DetN: m._matrices_variable(this.calculator, 5, 0),
    };
  }

  // Where an error box's text quotes a cell's text, as offsets in the text;
  // null when it quotes none.
  quotedIn(text) {
    this.put(text);
    const offset = this.module._matrices_quoted_offset(this.calculator);
    if (offset < 0)
      return null;
    const length = this.module._matrices_quoted_length(this.calculator);
    const bytes = encoder.encode(text);
    const start = decoder.decode(bytes.subarray(0, offset)).length;
    return { start, end: start + decoder.decode(bytes.subarray(offset, offset + length)).length };
  }

  // The window's controls and texts, as the desktop window has them.
  windowTable() {
    const m = this.module;
    m._matrices_window_table(this.calculator);
    return JSON.parse(this.reply());
  }
}
