// The page's glue: an 80 by 25 xterm, and the program compiled to WebAssembly, with bytes
// passed between them. What the program does with them is decided in the program.

import { Terminal } from './xterm.mjs';
import createFortuneTeller from './fortune-teller.js';

const COLUMNS = 80;
const ROWS = 25;
const FONT = 'monospace';
// A tap on the terminal, beside the bytes 0 to 255 that xterm sends for keys.
const TAP = 256;

const term = new Terminal({ cols: COLUMNS, rows: ROWS, fontFamily: FONT, fontSize: 15 });
const box = document.getElementById('terminal');
const afterRun = document.getElementById('after-run');
const playButton = document.getElementById('play');
term.open(box);

// ---- The edition: Cyrillic or Latin letters, for the next run ------------------------

// The reader's own choice, remembered; else Russian first among the browser's languages.
const EDITION_KEY = 'fortune-teller-edition';
function edition() {
  let chosen = null;
  try {
    chosen = localStorage.getItem(EDITION_KEY);
  } catch {
    // Storage may be off for the page; the languages still choose.
  }
  if (chosen === 'cyrillic' || chosen === 'latin') return chosen;
  const first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  return first.toLowerCase().split('-')[0] === 'ru' ? 'cyrillic' : 'latin';
}

const editionButtons = document.querySelectorAll('#edition button');
function showEdition() {
  const current = edition();
  for (const button of editionButtons) {
    button.setAttribute('aria-pressed', String(button.dataset.edition === current));
  }
}
for (const button of editionButtons) {
  button.addEventListener('click', () => {
    try {
      localStorage.setItem(EDITION_KEY, button.dataset.edition);
    } catch {
      // Not remembered, then.
    }
    showEdition();
    term.focus();
  });
}
showEdition();

// ---- The font: 80 columns fit the window, a phone's too ------------------------------

function fitFont() {
  const context = document.createElement('canvas').getContext('2d');
  context.font = `100px ${FONT}`;
  const columnWidth = context.measureText('M').width / 100;
  const width = document.documentElement.clientWidth - 8;
  const switchBar = document.getElementById('edition');
  const height = window.innerHeight - 8 - afterRun.offsetHeight - switchBar.offsetHeight;
  let size = Math.min(width / (COLUMNS * columnWidth), height / (ROWS * 1.2));
  size = Math.max(4, Math.floor(size * 2) / 2);
  term.options.fontSize = size;
  // Cells are rounded to whole device pixels: step down until the screen fits.
  const screen = box.querySelector('.xterm-screen');
  while (size > 4 && screen.getBoundingClientRect().width > width) {
    size -= 0.5;
    term.options.fontSize = size;
  }
}
fitFont();
window.addEventListener('resize', fitFont);

// ---- One run of the program ----------------------------------------------------------

// The wasm is compiled once; every run instantiates it afresh, with fresh state. A server
// that does not say application/wasm still gets it compiled, just not while it arrives.
async function compileProgram() {
  const response = await fetch('fortune-teller.wasm');
  if (response.headers.get('Content-Type') === 'application/wasm') {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}
const wasm = compileProgram();
let current = null;

// What was typed for one run, oldest first, and the run's wait for more.
class Channel {
  constructor() {
    this.queue = [];
    this.head = 0;
    this.waiter = null;
    this.timer = 0;
  }

  push(codes) {
    for (const code of codes) this.queue.push(code);
    if (this.waiter) {
      const wake = this.waiter;
      this.waiter = null;
      clearTimeout(this.timer);
      wake(this.take());
    }
  }

  take() {
    if (this.head === this.queue.length) return -1;
    const code = this.queue[this.head++];
    if (this.head === this.queue.length) this.discard();
    return code;
  }

  wait(ms) {
    const code = this.take();
    if (code >= 0 || ms === 0) return Promise.resolve(code);
    return new Promise((resolve) => {
      this.waiter = resolve;
      if (ms > 0) {
        this.timer = setTimeout(() => {
          this.waiter = null;
          resolve(-1);
        }, ms);
      }
    });
  }

  discard() {
    this.queue = [];
    this.head = 0;
  }
}

function play(fragment) {
  afterRun.hidden = true;
  term.reset();
  term.focus();
  const channel = new Channel();
  current = channel;
  const live = () => current === channel;
  createFortuneTeller({
    arguments: [fragment, edition()],
    takeInput: () => channel.take(),
    waitInput: (ms) => channel.wait(ms),
    discardInput: () => channel.discard(),
    writeOutput: (bytes) => live() && term.write(bytes),
    showLink: (link) => live() && history.replaceState(null, '', `#${link}`),
    runEnded: () => {
      if (!live()) return;
      playButton.textContent = fragment ? 'Play' : 'Play again';
      afterRun.hidden = false;
      fitFont();
    },
    instantiateWasm: (imports, done) => {
      wasm.then((module) => WebAssembly.instantiate(module, imports)).then(done);
      return {};
    },
  });
}

const encoder = new TextEncoder();
term.onData((data) => current && current.push(encoder.encode(data)));
box.addEventListener('click', () => {
  term.focus();
  if (current && !term.hasSelection()) current.push([TAP]);
});

playButton.addEventListener('click', () => {
  // A game has no link of its own: the address shows one once a date is accepted.
  history.replaceState(null, '', location.pathname + location.search);
  play('');
});
// A link typed or pasted into the address bar of the open page.
window.addEventListener('hashchange', () => play(location.hash.slice(1)));

play(location.hash.slice(1));
