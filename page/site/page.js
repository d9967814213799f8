// The page's glue: the program compiled to WebAssembly, and the view that draws what it
// writes, with bytes passed between them. What the program does with them is decided in
// the program; the page only fits the view to the screen and offers what comes after a
// run. The scripts inline in index.html came first: they drew the banner in the view's
// rows, keep the keys, and hold the edition and the first screen's words; what they give
// is `page` here (declared in interface.js).

import createFortuneTeller from './fortune-teller.js';
import { View } from './view.js';

const page = window.fortunePage;
page.started = true;

// The words this script shows, in each edition's language; the inline script holds those
// of the first screen.
const WORDS = {
  latin: {
    play: "Igrat'",
    playAgain: 'Esche raz',
    linkCopied: 'Ssilka skopirovana.',
    sharedNot: "Podelit'sya ssilkoi ne vishlo, poetomu ona skopirovana.",
    copyThis: (url) => `Skopiruite ssilku: ${url}`,
    noDate: 'V ssilke net dati: vot igra.',
    readingFor: (date) => `Predskazanie dlya dati rogdenia ${date}.`,
    damaged: 'Programma prishla povregdennoi ili ne zelikom.',
    stopped: "Programma ostanovilas' s oshibkoi.",
    notStarted: "Programmu ne udalos' zapustit'.",
  },
  cyrillic: {
    play: 'Играть',
    playAgain: 'Еще раз',
    linkCopied: 'Ссылка скопирована.',
    sharedNot: 'Поделиться ссылкой не вышло, поэтому она скопирована.',
    copyThis: (url) => `Скопируйте ссылку: ${url}`,
    noDate: 'В ссылке нет даты: вот игра.',
    readingFor: (date) => `Предсказание для даты рождения ${date}.`,
    damaged: 'Программа пришла поврежденной или не целиком.',
    stopped: 'Программа остановилась с ошибкой.',
    notStarted: 'Программу не удалось запустить.',
  },
  english: {
    play: 'Play',
    playAgain: 'Play again',
    linkCopied: 'Link copied.',
    sharedNot: 'The link could not be shared, so it was copied.',
    copyThis: (url) => `Copy this link: ${url}`,
    noDate: 'This link holds no date: here is the game.',
    readingFor: (date) => `The reading for the date of birth ${date}.`,
    damaged: 'The program arrived damaged or incomplete.',
    stopped: 'The program stopped with an error.',
    notStarted: 'The program could not be started.',
  },
};
const words = () => ({ ...page.words(), ...WORDS[page.edition()] });

// The program's wasm is in the page, a data block after the first screen, as the build
// wrote it: a character for each byte, and a backslash before a letter for the four bytes
// the HTML parser would change (see build_index.js). It is compiled once, as this script
// starts: a program this small compiles at once, and the first run then starts in the
// task that sets up the view. Every run instantiates it afresh, with fresh state. A page
// that came cut short or damaged has no program: the run says so.
const ESCAPED = { 0: 0, r: 13, '<': 60, '\\': 92 };
function programBytes(text) {
  const bytes = new Uint8Array(text.length);
  let size = 0;
  for (let i = 0; i < text.length; i++) {
    let byte = text.charCodeAt(i);
    if (byte === 92) byte = ESCAPED[text[++i]];
    if (!(byte <= 255)) throw new Error('not the program');
    bytes[size++] = byte;
  }
  return bytes.subarray(0, size);
}
function compileProgram() {
  try {
    return new WebAssembly.Module(programBytes(document.getElementById('program').textContent));
  } catch {
    return null;
  }
}
const program = compileProgram();

// ---- The view's size -------------------------------------------------------------------

// The banner is a picture of the build's grid (80 by 25): it is scaled to fit. Lines of
// text after it keep that grid where it leaves a font of at least TEXT_FONT_LEAST (a
// desktop window); on a narrower screen they get TEXT_FONT and as many columns and rows
// as fit, at most the banner's columns, which the program's texts are made for. The sums
// are the inline script's, which sized the banner in the first paint.
const { facts, cellAt, fontToFit } = page;
const TEXT_FONT_LEAST = 14;
const TEXT_FONT = 16;

const box = document.getElementById('terminal');
const controls = document.getElementById('controls');
const view = new View(document.getElementById('view'), document.getElementById('spoken'),
  facts.columns, facts.rows);

// The view's life, one state at a time, and where each may go next:
//   picture  a run's banner, or its start: the banner's grid;
//   text     lines of text follow, at a grid that keeps them readable;
//   ended    the run is over: the offers after it are shown;
//   failed   the program cannot run: a message and a way to try again.
// Any state may start a run again (the edition's buttons, a link typed in, Try again).
const LIFE = {
  picture: ['picture', 'text', 'ended', 'failed'],
  text: ['picture', 'ended', 'failed'],
  ended: ['picture', 'failed'],
  failed: ['picture', 'failed'],
};
const life = {
  state: 'picture',
  become(next) {
    // A move the table has not is a fault of this script: said, and made all the same.
    if (!LIFE[this.state].includes(next)) console.error(`the view went from ${this.state} to ${next}`);
    this.state = next;
  },
};

// The grid of readable text, where the text has begun and the banner's grid would make
// its letters too small; otherwise none.
function textGrid(space) {
  if (life.state === 'picture'
      || fontToFit(facts.columns, facts.rows, space) >= TEXT_FONT_LEAST) {
    return null;
  }
  const cell = cellAt(TEXT_FONT, facts.columns, facts.rows);
  return {
    columns: Math.min(facts.columns, Math.max(10, Math.floor(space.width / cell.width))),
    rows: Math.max(3, Math.floor(space.height / cell.height)),
  };
}

// The grid and font that fit the window now.
function gridNow() {
  const space = page.room();
  const text = textGrid(space);
  if (text) return { ...text, font: TEXT_FONT };
  return { columns: facts.columns, rows: facts.rows,
    font: fontToFit(facts.columns, facts.rows, space) };
}

let sized = { columns: facts.columns, rows: facts.rows, font: page.fontSize };
function fit() {
  if (box.hidden) return;
  const grid = gridNow();
  if (grid.columns === sized.columns && grid.rows === sized.rows && grid.font === sized.font) {
    return;
  }
  sized = grid;
  page.sizeView(grid.font, grid.columns, grid.rows);
  view.resize(grid.columns, grid.rows);
}

function watchTheScreen() {
  window.addEventListener('resize', fit);
  window.visualViewport?.addEventListener('resize', fit);
  // The bar under the view may take another height as its words change.
  new ResizeObserver(fit).observe(controls);
}

// Called by the program once only lines of text follow; the program waits for the
// promise, so that it writes on at the new width.
async function textBegins() {
  life.become('text');
  // The banner cannot be shown in fewer columns: it goes rather than wrap into a mess.
  if (gridNow().columns !== view.columns) view.clearAbove();
  fit();
  // From here on a screen reader hears what is written; the banner was one description.
  view.startSpeaking();
  pictureNote.textContent = '';
  if ([words().tap, words().starting].includes(statusLine.textContent)) say('');
  enterButton.hidden = !page.touch;
}

// ---- What stands around the view ------------------------------------------------------

const pictureNote = document.getElementById('picture-note');
const playButton = document.getElementById('play');
const shareButton = document.getElementById('share');
const enterButton = document.getElementById('enter');
const statusLine = document.getElementById('status');
const failure = document.getElementById('failure');
const failureText = document.getElementById('failure-text');
const retryButton = document.getElementById('retry');

const say = page.say;

function offerAfterRun(fragment, linked) {
  life.become('ended');
  playButton.textContent = fragment ? words().play : words().playAgain;
  playButton.hidden = false;
  shareButton.hidden = !linked;
  enterButton.hidden = true;
}

function hideOffers() {
  playButton.hidden = true;
  shareButton.hidden = true;
  enterButton.hidden = true;
}

// The system's share sheet where there is one; elsewhere, or where the sheet is refused,
// the link goes to the clipboard; where that fails too, the link is shown to copy by hand.
// The reader who closes the sheet has chosen: nothing more happens then.
async function share() {
  const url = location.href;
  if (navigator.share) {
    try {
      await navigator.share({ title: document.title, text: readingNote, url });
      return;
    } catch (error) {
      if (error.name === 'AbortError') return;
    }
    await copyLink(url, words().sharedNot);
    return;
  }
  await copyLink(url, words().linkCopied);
}

async function copyLink(url, note) {
  try {
    await navigator.clipboard.writeText(url);
    say(note);
  } catch {
    say(words().copyThis(url));
  }
}

function showFailure(message) {
  life.become('failed');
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

// ---- The edition -----------------------------------------------------------------------

// The inline script holds the choice; a new one starts the run again in it at once, or
// shows the link's reading again in it, under a link that names it.
page.onEdition = () => {
  const date = page.fragment();
  if (date && location.hash.length > 1) {
    history.replaceState(history.state, '', `#${page.linkFor(date)}`);
  }
  play(date);
};

// ---- One run of the program ------------------------------------------------------------

// What the program hands the page as each run starts (see page/bridge.cc): the input
// codes of a tap and of no input.
let contract = null;

let current = null;
// The date of the reading on show, in words, for the page and for its share.
let readingNote = '';

// What was typed for one run, oldest first, a key's codes together, and the run's wait
// for more. Keys typed before the program has started: the first one ends the banner's
// pause, and the rest are held back from the pause's drop of what came with its key, so
// that they are the first answer. Once the run has ended it takes nothing more.
class Channel {
  constructor() {
    this.queue = [];
    this.head = 0;
    this.held = [];
    this.started = false;
    this.waiter = null;
    this.timer = 0;
    this.closed = false;
  }

  push(keys) {
    if (this.closed) return;
    // Until the program has asked for a key, the page says that the key was taken.
    if (!this.started && keys.length) say(words().starting);
    for (const codes of keys) {
      if (!this.started && (this.queue.length || this.held.length)) this.held.push(...codes);
      else this.queue.push(...codes);
    }
    if (this.waiter && this.head < this.queue.length) {
      const wake = this.waiter;
      this.waiter = null;
      clearTimeout(this.timer);
      wake(this.take());
    }
  }

  take() {
    if (this.head === this.queue.length) return contract.noInput;
    const code = this.queue[this.head++];
    if (this.head === this.queue.length) this.clear();
    // A tap kept before the program was there.
    return code === page.TAPPED ? contract.tap : code;
  }

  wait(ms) {
    this.started = true;
    const code = this.take();
    if (code !== contract.noInput || ms === 0) return Promise.resolve(code);
    view.speak();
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

  clear() {
    this.queue = [];
    this.head = 0;
  }

  // What was typed with the key that ended a pause goes; what was held back comes.
  discard() {
    this.started = true;
    this.clear();
    this.queue = this.held;
    this.held = [];
  }

  close() {
    this.closed = true;
    this.clear();
    this.held = [];
  }
}

function startRun(first) {
  life.become('picture');
  hideOffers();
  hideFailure();
  // The first run's banner is described already, since the first paint.
  if (!first) pictureNote.textContent = '';
  if (!first) page.sayHowToBegin();
  readingNote = '';
  // The first run's view holds the banner already, which the program writes over as it is.
  if (!first) view.reset();
  // The cursor comes with the program's first output.
  view.setCursor(false);
  // The view fitted to the window, and the keys' field given the keys, whatever had the
  // focus. Both lay the page out; the first run's banner was sized for the first paint,
  // and the first screen keeps every key until then, so for it they wait until the frame
  // that holds the program's first screen is up.
  const settle = () => {
    fit();
    page.focusKeys();
  };
  if (first) requestAnimationFrame(() => setTimeout(settle));
  else settle();
}

let runs = 0;
function play(fragment) {
  // A page that could not load whole runs nothing: its message stays.
  if (page.broken) return;
  const first = runs++ === 0;
  startRun(first);
  const channel = new Channel();
  current = channel;
  // Whatever was typed or tapped since the first paint is the first run's, in the channel
  // before the program starts, which may be at once; and all that follows goes to the run
  // of the moment.
  if (first) page.takeKeys((keys) => current?.push(keys));
  const live = () => current === channel;
  let linked = false;
  let written = false;
  const fail = (message) => live() && showFailure(message);
  createFortuneTeller({
    arguments: [fragment],
    pageStarts: (given) => {
      contract = given;
      return facts.editions.indexOf(page.edition());
    },
    takeInput: () => channel.take(),
    waitInput: (ms) => channel.wait(ms),
    discardInput: () => channel.discard(),
    terminalColumns: () => view.columns,
    terminalRows: () => view.rows,
    writeOutput: (bytes) => {
      if (!live()) return;
      if (!written && life.state === 'picture' && !fragment) {
        pictureNote.textContent = page.words().banner(facts.version);
      }
      written = true;
      view.showCursor = true;
      view.write(bytes);
      keepForOffline();
    },
    textBegins: () => (live() ? textBegins() : undefined),
    linkHoldsNoDate: () => live() && say(words().noDate),
    showLink: (link) => {
      if (!live()) return;
      linked = true;
      history.replaceState(history.state, '', `#${page.linkFor(link)}`);
      // Outside the program's own output: whoever opens the link sees which date it reads.
      readingNote = words().readingFor(link);
      say(readingNote);
    },
    runEnded: () => {
      if (!live()) return;
      channel.close();
      view.speak();
      view.setCursor(false);
      offerAfterRun(fragment, linked);
    },
    printErr: () => fail(words().stopped),
    // The program starts now, its first screen drawn in this task.
    instantiateWasm: (imports, done) => {
      if (!program) {
        fail(words().damaged);
        return {};
      }
      let instance;
      try {
        instance = new WebAssembly.Instance(program, imports);
      } catch {
        fail(words().notStarted);
        return {};
      }
      done(instance);
      return {};
    },
  }).catch(() => fail(words().notStarted));
}
// A fault in the program while it runs comes back through a promise nobody waits on.
window.addEventListener('unhandledrejection', (event) => {
  if (!current) return;
  event.preventDefault();
  showFailure(words().stopped);
});

// ---- The page's events -----------------------------------------------------------------

function listen() {
  playButton.addEventListener('click', () => {
    // A game has no link of its own: the address shows one once a date is accepted.
    history.replaceState(history.state, '', location.pathname + location.search);
    play('');
  });
  shareButton.addEventListener('click', share);
  // A phone's keyboard for digits may have no Enter: the page has one.
  enterButton.addEventListener('click', () => {
    current?.push([[13]]);
    page.focusKeys();
  });
  // After a failure, the page again, afresh from the server: the program is in it.
  retryButton.addEventListener('click', () => page.tryAgain());
  // A link typed or pasted into the address bar of the open page.
  window.addEventListener('hashchange', () => play(page.fragment()));
  watchTheScreen();
}

// Once the first output is in the view, the service worker keeps the site for offline
// visits: not earlier, which would compete with the first load, nor for a program that
// cannot start, which it would keep as it came.
let keeping = false;
function keepForOffline() {
  if (keeping || !('serviceWorker' in navigator)) return;
  keeping = true;
  // When the page is idle.
  const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
  if (window.requestIdleCallback) requestIdleCallback(register, { timeout: 2000 });
  else setTimeout(register, 500);
}

listen();
play(page.fragment());
