// The page's view: what the program writes, drawn as text in the page's own document.
//
// The view's rows hold what a terminal of its grid would show for the program's bytes:
// text in UTF-8, CR, LF and BS, and the four sequences of the hint's wipe (ESC 7, ESC 8,
// ESC [ K, ESC [ B). Any other control shows as nothing. A line longer than the grid is
// wrapped onto the next row, and rewrapped when the grid's width changes; the rows above
// the grid's stay, to be scrolled back to, up to SCROLLBACK of them. Each row is a block
// of plain text in the page, so it is selected and copied as any text is.
const SCROLLBACK = 1000;
const ESC = '\x1b';

export class View {
  // The view in `element`, its rows the element's children as they are; what a screen
  // reader is told goes into `log`.
  constructor(element, log, columns, rows) {
    this.element = element;
    this.columns = columns;
    this.rows = rows;
    this.decoder = new TextDecoder();
    // Each row: its cells (one character each, from its left), whether its line goes on
    // in the next row, its element, and what the element shows now.
    this.lines = [...element.children].map((node) => {
      const line = this.line(node, node.textContent);
      line.cells = [...node.textContent];
      return line;
    });
    this.cursor = { row: 0, column: 0 };
    this.saved = { row: 0, column: 0 };
    this.showCursor = false;
    // An escape sequence begun and not ended: null, ESC, or ESC [ with its parameters.
    this.sequence = null;
    this.dirty = new Set();
    this.scrolling = false;
    // What a screen reader has been told: the text up to this row (counted from the
    // first row ever written) and column.
    this.dropped = 0;
    this.spoken = null;
    this.log = log;
  }

  line(node = document.createElement('div'), shown = '') {
    return { cells: [], wrapped: false, node, shown };
  }

  reset() {
    for (const line of this.lines.splice(this.rows)) line.node.remove();
    while (this.lines.length < this.rows) this.appendLine();
    for (const [row, line] of this.lines.entries()) {
      line.cells = [];
      line.wrapped = false;
      this.dirty.add(row);
    }
    this.cursor = { row: 0, column: 0 };
    this.saved = { row: 0, column: 0 };
    this.sequence = null;
    this.spoken = null;
    this.log.textContent = '';
    this.draw();
  }

  appendLine() {
    const line = this.line();
    this.element.append(line.node);
    this.lines.push(line);
    return line;
  }

  write(bytes) {
    for (const character of this.decoder.decode(bytes, { stream: true })) this.take(character);
    this.draw();
  }

  take(character) {
    if (this.sequence !== null) {
      this.continueSequence(character);
      return;
    }
    const code = character.codePointAt(0);
    if (character === '\r') {
      this.cursor.column = 0;
    } else if (character === '\n') {
      this.lineFeed();
    } else if (character === '\b') {
      this.backspace();
    } else if (character === ESC) {
      this.sequence = ESC;
    } else if (code >= 0x20 && !(code >= 0x7f && code < 0xa0)) {
      this.put(character);
    }
  }

  continueSequence(character) {
    if (this.sequence === ESC) {
      this.sequence = null;
      if (character === '[') this.sequence = '[';
      else if (character === '7') this.saved = { ...this.cursor };
      else if (character === '8') this.restore();
      return;
    }
    const code = character.codePointAt(0);
    if (code >= 0x20 && code <= 0x3f) {
      this.sequence += character;
      return;
    }
    const params = this.sequence.slice(1);
    this.sequence = null;
    if (character === 'K' && (params === '' || params === '0')) this.eraseToEnd();
    else if (character === 'B') this.down(Math.max(1, Number(params) || 1));
  }

  moveTo(row, column) {
    this.dirty.add(this.cursor.row);
    this.cursor = { row, column };
    this.dirty.add(row);
  }

  restore() {
    const row = Math.min(this.saved.row, this.lines.length - 1);
    this.moveTo(row, Math.min(this.saved.column, this.columns));
  }

  put(character) {
    if (this.cursor.column >= this.columns) {
      this.lines[this.cursor.row].wrapped = true;
      this.lineFeed();
      this.cursor.column = 0;
    }
    const { cells } = this.lines[this.cursor.row];
    while (cells.length < this.cursor.column) cells.push(' ');
    cells[this.cursor.column] = character;
    this.cursor.column += 1;
    this.dirty.add(this.cursor.row);
  }

  lineFeed() {
    const column = Math.min(this.cursor.column, this.columns - 1);
    if (this.cursor.row === this.lines.length - 1) {
      this.appendLine();
      this.dropOldest();
    }
    this.moveTo(this.cursor.row + 1, column);
  }

  // A row past the scrollback's length leaves the top.
  dropOldest() {
    if (this.lines.length <= this.rows + SCROLLBACK) return;
    const [first] = this.lines.splice(0, 1);
    first.node.remove();
    this.dropped += 1;
    this.cursor.row -= 1;
    this.saved.row = Math.max(0, this.saved.row - 1);
    this.dirty = new Set([...this.dirty].map((row) => row - 1).filter((row) => row >= 0));
  }

  // As a terminal that rewraps its lines does: at the start of a row that continues the
  // line above, to that line's last column.
  backspace() {
    const { row, column } = this.cursor;
    if (column > 0) this.moveTo(row, Math.min(column, this.columns) - 1);
    else if (row > 0 && this.lines[row - 1].wrapped) this.moveTo(row - 1, this.columns - 1);
  }

  eraseToEnd() {
    const line = this.lines[this.cursor.row];
    line.cells.length = Math.min(line.cells.length, this.cursor.column);
    line.wrapped = false;
    this.dirty.add(this.cursor.row);
  }

  // Down, never below the last row.
  down(count) {
    const row = Math.min(this.lines.length - 1, this.cursor.row + count);
    this.moveTo(row, Math.min(this.cursor.column, this.columns - 1));
  }

  // The grid changes: lines are rewrapped at the new width, the cursor kept at its
  // character, and where the grid has fewer rows, rows below the cursor that hold nothing
  // go before any row leaves the top of the grid.
  resize(columns, rows) {
    if (columns !== this.columns) this.rewrap(columns);
    this.rows = rows;
    while (this.lines.length > rows && this.lines.length - 1 > this.cursor.row
        && !this.lines.at(-1).cells.length) {
      this.lines.pop().node.remove();
    }
    while (this.lines.length < rows) this.appendLine();
    this.draw();
    // Its rows changed height or number: the grid's are in view again.
    this.element.scrollTop = this.element.scrollHeight;
  }

  rewrap(columns) {
    const logical = [];
    let cursorAt = null;
    let savedAt = null;
    for (const [row, line] of this.lines.entries()) {
      if (!logical.length || !this.lines[row - 1].wrapped) logical.push([]);
      const cells = logical.at(-1);
      const start = cells.length;
      if (row === this.cursor.row) cursorAt = [logical.length - 1, start + this.cursor.column];
      if (row === this.saved.row) savedAt = [logical.length - 1, start + this.saved.column];
      if (line.wrapped) {
        while (line.cells.length < this.columns) line.cells.push(' ');
      }
      cells.push(...line.cells);
    }
    // The cursor may stand past its line's last character.
    while (logical[cursorAt[0]].length < cursorAt[1]) logical[cursorAt[0]].push(' ');
    const rows = [];
    const place = ([index, offset], starts) => {
      const row = starts[index] + Math.floor(offset / columns);
      const column = offset % columns;
      // Just past a row's end: there, with the next character to wrap.
      if (column === 0 && offset > 0 && offset >= logical[index].length) {
        return { row: row - 1, column: columns };
      }
      return { row, column };
    };
    const starts = [];
    for (const cells of logical) {
      starts.push(rows.length);
      if (!cells.length) rows.push({ cells: [], wrapped: false });
      for (let at = 0; at < cells.length; at += columns) {
        rows.push({ cells: cells.slice(at, at + columns), wrapped: at + columns < cells.length });
      }
    }
    const nodes = this.lines.map((line) => line.node);
    this.lines = rows.map((row, index) => {
      const node = nodes[index] ?? document.createElement('div');
      if (!node.isConnected) this.element.append(node);
      return { ...row, node, shown: null };
    });
    for (const node of nodes.slice(rows.length)) node.remove();
    this.columns = columns;
    this.cursor = place(cursorAt, starts);
    this.saved = savedAt ? place(savedAt, starts) : { row: 0, column: 0 };
    while (this.cursor.row >= this.lines.length) this.appendLine();
    this.dirty = new Set(this.lines.keys());
  }

  // The rows above the cursor's go, and the cursor's row is the first: what a screen
  // shows when the banner cannot be shown at its new width.
  clearAbove() {
    const gone = this.lines.splice(0, this.cursor.row);
    for (const line of gone) line.node.remove();
    this.dropped += gone.length;
    this.saved.row = Math.max(0, this.saved.row - gone.length);
    this.cursor.row = 0;
    while (this.lines.length < this.rows) this.appendLine();
    this.dirty = new Set(this.lines.keys());
  }

  // Each row that changed shows its text, the cursor's row with the cursor as an element
  // of its own; then the rows of the grid are in view.
  draw() {
    if (!this.dirty.size) return;
    for (const row of this.dirty) {
      const line = this.lines[row];
      if (!line) continue;
      const text = line.cells.join('');
      const cursor = this.showCursor && row === this.cursor.row
        ? Math.min(this.cursor.column, this.columns - 1) : -1;
      const shown = cursor < 0 ? text.trimEnd() : `${cursor}|${text}`;
      if (line.shown === shown) continue;
      line.shown = shown;
      if (cursor < 0) {
        line.node.textContent = shown;
        continue;
      }
      const mark = document.createElement('span');
      mark.className = 'cursor';
      mark.textContent = line.cells[cursor] ?? ' ';
      line.node.replaceChildren(text.slice(0, cursor).padEnd(cursor), mark,
        line.cells.slice(cursor + 1).join('').trimEnd());
    }
    this.dirty.clear();
    this.scrollToEnd();
  }

  // The rows of the grid come into view, once a frame: the scroll lays the page out, and
  // a run writes many times between two frames.
  scrollToEnd() {
    if (this.scrolling) return;
    this.scrolling = true;
    requestAnimationFrame(() => {
      this.scrolling = false;
      this.element.scrollTop = this.element.scrollHeight;
    });
  }

  setCursor(shown) {
    this.showCursor = shown;
    this.dirty.add(this.cursor.row);
    this.draw();
  }

  // A screen reader hears the text written since it was last told, a row at a time; from
  // `startSpeaking` on.
  startSpeaking() {
    this.spoken = { row: this.dropped + this.cursor.row, column: this.cursor.column };
  }

  speak() {
    if (!this.spoken) return;
    const last = this.dropped + this.cursor.row;
    for (let row = Math.max(this.spoken.row, this.dropped); row <= last; row++) {
      const cells = this.lines[row - this.dropped].cells;
      const from = row === this.spoken.row ? this.spoken.column : 0;
      const to = row === last ? this.cursor.column : cells.length;
      const text = cells.slice(from, to).join('').trim();
      if (text) {
        const said = document.createElement('p');
        said.textContent = text;
        this.log.append(said);
      }
    }
    while (this.log.childElementCount > 50) this.log.firstElementChild.remove();
    this.spoken = { row: last, column: this.cursor.column };
  }
}
