// The page's glue: an xterm, and the program compiled to WebAssembly, with bytes passed
// between them. What the program does with them is decided in the program; the page only
// fits the terminal to the screen and offers what comes after a run.

// Why the page cannot run the program, in words for the player.
class LoadFailure extends Error {}

// The wasm is compiled once; every run instantiates it afresh, with fresh state. A server
// that does not say application/wasm still gets it compiled, just not while it arrives.
// Trying again asks the server anew, not the browser's cache of the broken file.
async function compileProgram(again = false) {
  let response;
  try {
    response = await fetch('fortune-teller.wasm', again ? { cache: 'reload' } : {});
  } catch {
    throw new LoadFailure('The program could not be fetched: the network is not there.');
  }
  if (!response.ok) {
    throw new LoadFailure(`The program could not be fetched (error ${response.status}).`);
  }
  try {
    if (response.headers.get('Content-Type') === 'application/wasm') {
      return await WebAssembly.compileStreaming(response);
    }
    return await WebAssembly.compile(await response.arrayBuffer());
  } catch {
    throw new LoadFailure('The program arrived damaged or incomplete.');
  }
}

function pageNotWhole() {
  document.getElementById('failure-text').textContent =
    'The page could not be loaded whole. Reload it to try again.';
  document.getElementById('failure').hidden = false;
  document.getElementById('retry').hidden = true;
  return new Promise(() => {}); // nothing more can run
}

// The wasm is asked for and compiled first, while xterm still arrives: it is the biggest
// wait on a slow line. The program's own script is small and comes before xterm, so the
// first run starts as soon as the wasm is there and writes its banner meanwhile.
let wasm = compileProgram();
wasm.catch(() => {}); // a failure is shown when a run needs the program
const xterm = import('./xterm.mjs');
xterm.catch(() => {}); // shown once the page waits for it
const { default: createFortuneTeller } = await import('./fortune-teller.js').catch(pageNotWhole);

// ---- The terminal's size -------------------------------------------------------------

// The banner is a picture 80 columns wide: it is scaled to fit. Lines of text after it
// keep 80 by 25 where that leaves a font of at least TEXT_FONT_LEAST (a desktop window);
// on a narrower screen they get TEXT_FONT and as many columns and rows as fit, at most
// 80 columns, which the program's texts are made for.
const PICTURE = { columns: 80, rows: 25 };
const TEXT_FONT_LEAST = 14;
const TEXT_FONT = 16;
const FONT = 'monospace';
const SMALLEST_FONT = 4;
const MARGIN = 8;
const metrics = (typeof OffscreenCanvas === 'function'
  ? new OffscreenCanvas(1, 1) : document.createElement('canvas')).getContext('2d');

const box = document.getElementById('terminal');
const controls = document.getElementById('controls');
// The terminal, once xterm has come; until then a run's output waits in `waitingOutput`.
// It opens with the first output in it (see showOutput); from `opening` on, output goes
// straight to xterm.
let term = null;
let waitingOutput = [];
let opening = false;
let openForText = false;
let markOpen;
const whenOpen = new Promise((resolve) => {
  markOpen = resolve;
});
let showingText = false;

// The space the terminal's text may take: the visible part of the window, less the bar
// under it and xterm's scroll bar beside it; a phone's keyboard takes its part away.
function room() {
  const view = window.visualViewport;
  const height = view ? view.height * view.scale : window.innerHeight;
  return {
    width: document.documentElement.clientWidth - MARGIN - scrollBarWidth(),
    height: height - controls.offsetHeight - MARGIN,
  };
}

function scrollBarWidth() {
  return box.querySelector('.scrollbar.vertical')?.offsetWidth || 14;
}

// The scroll bar stands beside the text rather than over its last column.
function makeRoomForScrollBar() {
  box.style.width = `${screenBox().width + scrollBarWidth()}px`;
}

// A cell's size at a font size, found as xterm finds it (the font's box for a 'W'), so
// that the page can choose the font before the terminal opens and without a trial.
function cellAt(size) {
  metrics.font = `${size}px ${FONT}`;
  const letter = metrics.measureText('W');
  const ratio = window.devicePixelRatio || 1;
  // A browser without the font's box gets the usual line height of a monospace font.
  const fontBox = letter.fontBoundingBoxAscent + letter.fontBoundingBoxDescent;
  const height = Math.ceil((Number.isFinite(fontBox) ? fontBox : size * 1.2) * ratio);
  return { width: letter.width, height: height / ratio };
}

// The largest font, in half pixels, at which a grid fits the space.
function fontToFit(columns, rows, space) {
  const unit = cellAt(100);
  let size = Math.floor(Math.min(space.width / (columns * unit.width / 100),
    space.height / (rows * unit.height / 100)) * 2) / 2;
  for (; size > SMALLEST_FONT; size -= 0.5) {
    const cell = cellAt(size);
    if (cell.width * columns <= space.width && cell.height * rows <= space.height) break;
  }
  return Math.max(SMALLEST_FONT, size);
}

function firstFontGuess() {
  return fontToFit(PICTURE.columns, PICTURE.rows, room());
}

function screenBox() {
  return box.querySelector('.xterm-screen').getBoundingClientRect();
}

function setFont(size) {
  if (term.options.fontSize !== size) term.options.fontSize = size;
}

function fitGrid(columns, rows, space) {
  if (term.cols !== columns || term.rows !== rows) term.resize(columns, rows);
  let size = fontToFit(columns, rows, space);
  setFont(size);
  // Should the browser round the cells otherwise, step down until the screen fits.
  while (size > SMALLEST_FONT && screenBox().width > space.width) {
    size -= 0.5;
    setFont(size);
  }
}

function fitReadableText(space) {
  setFont(TEXT_FONT);
  const cell = cellAt(TEXT_FONT);
  const columns = Math.min(PICTURE.columns, Math.max(10, Math.floor(space.width / cell.width)));
  const rows = Math.max(3, Math.floor(space.height / cell.height));
  if (term.cols !== columns || term.rows !== rows) term.resize(columns, rows);
}

function fit() {
  if (box.hidden || !term?.element) return;
  const space = room();
  if (showingText && fontToFit(PICTURE.columns, PICTURE.rows, space) < TEXT_FONT_LEAST) {
    fitReadableText(space);
  } else {
    fitGrid(PICTURE.columns, PICTURE.rows, space);
  }
  makeRoomForScrollBar();
  box.dataset.columns = term.cols;
  box.dataset.rows = term.rows;
}

function watchTheScreen() {
  window.addEventListener('resize', fit);
  window.visualViewport?.addEventListener('resize', fit);
}

// Called by the program once only lines of text follow; the program waits for the
// promise, so that it writes on at the new width. The call comes straight after the
// program's last write, which xterm has not shown yet: the change waits for it.
async function textBegins() {
  showingText = true;
  // A link's reading has written nothing yet: the terminal opens for it now.
  openForText = true;
  if (term && !opening) openTerminal();
  await whenOpen;
  return new Promise((resolve) => {
    term.write('', () => {
      const columns = term.cols;
      fit();
      // The banner cannot be shown in fewer columns: it goes rather than wrap into a mess.
      if (term.cols !== columns) term.clear();
      // From here on a screen reader reads what is written; the banner was one description.
      term.options.screenReaderMode = true;
      pictureNote.textContent = '';
      resolve();
    });
  });
}

// ---- What stands around the terminal -------------------------------------------------

const pictureNote = document.getElementById('picture-note');
const playButton = document.getElementById('play');
const shareButton = document.getElementById('share');
const statusLine = document.getElementById('status');
const failure = document.getElementById('failure');
const failureText = document.getElementById('failure-text');
const retryButton = document.getElementById('retry');

function say(text) {
  statusLine.textContent = text;
}

function describeBanner() {
  if (showingText || pictureNote.textContent) return;
  pictureNote.textContent = 'A title picture drawn in asterisks: the fortune-teller, '
    + `version ${contract.version}. Press any key.`;
}

function offerAfterRun(fragment, linked) {
  playButton.textContent = fragment ? 'Play' : 'Play again';
  playButton.hidden = false;
  shareButton.hidden = !linked;
}

function hideOffers() {
  playButton.hidden = true;
  shareButton.hidden = true;
  say('');
}

// The system's share sheet where there is one; elsewhere the link goes to the clipboard.
async function share() {
  const url = location.href;
  if (navigator.share) {
    try {
      await navigator.share({ title: document.title, url });
    } catch {
      // Closing the share sheet is no failure.
    }
    return;
  }
  try {
    await navigator.clipboard.writeText(url);
    say('Link copied.');
  } catch {
    say(`Copy this link: ${url}`);
  }
}

function showFailure(message) {
  current = null;
  box.hidden = true;
  controls.hidden = true;
  failureText.textContent = message;
  failure.hidden = false;
  retryButton.focus();
}

function hideFailure() {
  failure.hidden = true;
  box.hidden = false;
  controls.hidden = false;
}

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
  const { latin, cyrillic } = contract.editions;
  if (chosen === cyrillic || chosen === latin) return chosen;
  const first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  return first.toLowerCase().split('-')[0] === 'ru' ? cyrillic : latin;
}

const editionButtons = document.querySelectorAll('#edition button');
function showEdition() {
  if (!contract) return; // the editions' names come with the first run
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
    term?.focus();
  });
}

// ---- One run of the program ----------------------------------------------------------

// What the program hands the page as each run starts (see page/bridge.cc): the input
// codes of a tap and of no input, the editions' names and the version.
let contract = null;

let current = null;

// What was typed for one run, oldest first, and the run's wait for more. Once the run
// has ended it takes nothing more.
class Channel {
  constructor() {
    this.queue = [];
    this.head = 0;
    this.waiter = null;
    this.timer = 0;
    this.closed = false;
  }

  push(codes) {
    if (this.closed) return;
    for (const code of codes) this.queue.push(code);
    if (this.waiter) {
      const wake = this.waiter;
      this.waiter = null;
      clearTimeout(this.timer);
      wake(this.take());
    }
  }

  take() {
    if (this.head === this.queue.length) return contract.noInput;
    const code = this.queue[this.head++];
    if (this.head === this.queue.length) this.discard();
    return code;
  }

  wait(ms) {
    const code = this.take();
    if (code !== contract.noInput || ms === 0) return Promise.resolve(code);
    return new Promise((resolve) => {
      this.waiter = resolve;
      if (ms > 0) {
        this.timer = setTimeout(() => {
          this.waiter = null;
          resolve(contract.noInput);
        }, ms);
      }
    });
  }

  discard() {
    this.queue = [];
    this.head = 0;
  }

  close() {
    this.closed = true;
    this.discard();
  }
}

function startRun() {
  hideOffers();
  hideFailure();
  pictureNote.textContent = '';
  showingText = false;
  // A run that starts before the terminal has opened leaves it to open with its own output.
  if (!opening) {
    waitingOutput = [];
    if (!term) return;
  }
  term.options.screenReaderMode = false;
  // A fresh terminal needs no reset: the first run starts the sooner.
  if (term.buffer.active.length > term.rows || term.buffer.active.cursorY > 0) term.reset();
  fit();
  term.focus();
}

function play(fragment) {
  startRun();
  const channel = new Channel();
  current = channel;
  const live = () => current === channel;
  let linked = false;
  const fail = (message) => live() && showFailure(message);
  createFortuneTeller({
    arguments: [fragment],
    pageStarts: (given) => {
      contract = given;
      showEdition();
      return edition();
    },
    takeInput: () => channel.take(),
    waitInput: (ms) => channel.wait(ms),
    discardInput: () => channel.discard(),
    terminalColumns: () => (term ? term.cols : PICTURE.columns),
    terminalRows: () => (term ? term.rows : PICTURE.rows),
    writeOutput: (bytes) => {
      if (!live()) return;
      keepForOffline();
      describeBanner();
      showOutput(bytes);
    },
    textBegins: () => (live() ? textBegins() : undefined),
    linkHoldsNoDate: () => live() && say('This link holds no date: here is the game.'),
    showLink: (link) => {
      if (!live()) return;
      linked = true;
      history.replaceState(null, '', `#${link}`);
    },
    runEnded: () => {
      if (!live()) return;
      channel.close();
      offerAfterRun(fragment, linked);
    },
    printErr: () => fail('The program stopped with an error.'),
    instantiateWasm: (imports, done) => {
      wasm
        .then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => done(instance))
        .catch((error) => fail(error instanceof LoadFailure ? error.message
          : 'The program could not be started.'));
      return {};
    },
  }).catch(() => fail('The program could not be started.'));
}

// A fault in the program while it runs comes back through a promise nobody waits on.
window.addEventListener('unhandledrejection', (event) => {
  if (!current) return;
  event.preventDefault();
  showFailure('The program stopped with an error.');
});

// ---- The page's events ---------------------------------------------------------------

function listen() {
  playButton.addEventListener('click', () => {
    // A game has no link of its own: the address shows one once a date is accepted.
    history.replaceState(null, '', location.pathname + location.search);
    play('');
  });
  shareButton.addEventListener('click', share);
  retryButton.addEventListener('click', retry);
  // A link typed or pasted into the address bar of the open page.
  window.addEventListener('hashchange', () => play(location.hash.slice(1)));
  watchTheScreen();
}

function retry() {
  wasm = compileProgram(true);
  play(location.hash.slice(1));
}

// Once a run has started, the service worker keeps the site for offline visits: not
// earlier, which would compete with the first load, nor for a program that cannot start.
let keeping = false;
function keepForOffline() {
  if (keeping || !('serviceWorker' in navigator)) return;
  keeping = true;
  // Once the first output is on screen, when the page is idle.
  const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
  if (window.requestIdleCallback) requestIdleCallback(register, { timeout: 2000 });
  else setTimeout(register, 500);
}

// ---- The terminal ----------------------------------------------------------------------

// The program or xterm may come first. The terminal opens once xterm has taken in the
// first output, the banner, so that its first frame draws the banner whole: an empty
// terminal opened earlier would cost a frame and a drawing more, and show only a cursor.
function setUpTerminal(Terminal, fontSize) {
  term = new Terminal({
    cols: PICTURE.columns,
    rows: PICTURE.rows,
    fontFamily: FONT,
    fontSize,
  });
  const encoder = new TextEncoder();
  term.onData((data) => current && current.push(encoder.encode(data)));
  if (waitingOutput.length > 0) openWithOutput();
  else if (openForText) openTerminal();
}

function showOutput(bytes) {
  if (opening) {
    term.write(bytes);
    return;
  }
  waitingOutput.push(bytes);
  // The program writes the banner a row at a time, all at once: the terminal opens after
  // the last row, so that xterm has taken them all in before it opens.
  if (term && waitingOutput.length === 1) queueMicrotask(openWithOutput);
}

function openWithOutput() {
  if (opening || waitingOutput.length === 0) return;
  opening = true;
  for (const part of waitingOutput) term.write(part);
  waitingOutput = [];
  term.write('', openTerminal);
}

function openTerminal() {
  opening = true;
  term.open(box);
  box.addEventListener('click', () => {
    term.focus();
    if (current && !term.hasSelection()) current.push([contract.tap]);
  });
  fit();
  if (!box.hidden) term.focus();
  markOpen();
}

listen();
play(location.hash.slice(1));
// The font is chosen while the page still waits, for xterm or for the program.
const fontSize = firstFontGuess();
xterm.then(({ Terminal }) => setUpTerminal(Terminal, fontSize), pageNotWhole);
