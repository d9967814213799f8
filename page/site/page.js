// The page's glue: an xterm, and the program compiled to WebAssembly, with bytes passed
// between them. What the program does with them is decided in the program; the page only
// fits the terminal to the screen and offers what comes after a run. The script inline in
// index.html came first: it drew the banner, kept the keys, and holds the edition and the
// first screen's words; it is `page` here.

const page = window.fortunePage;
page.started = true;

// The words this script shows, in each edition's language; the inline script holds those
// of the first screen.
const WORDS = {
  latin: {
    play: 'Play',
    playAgain: 'Play again',
    linkCopied: 'Link copied.',
    sharedNot: 'The link could not be shared, so it was copied.',
    copyThis: (url) => `Copy this link: ${url}`,
    noDate: 'This link holds no date: here is the game.',
    readingFor: (date) => `The reading for the date of birth ${date}.`,
    noNetwork: 'The program could not be fetched: the network is not there.',
    httpError: (status) => `The program could not be fetched (error ${status}).`,
    damaged: 'The program arrived damaged or incomplete.',
    stopped: 'The program stopped with an error.',
    notStarted: 'The program could not be started.',
  },
  cyrillic: {
    play: 'Играть',
    playAgain: 'Ещё раз',
    linkCopied: 'Ссылка скопирована.',
    sharedNot: 'Поделиться ссылкой не вышло, поэтому она скопирована.',
    copyThis: (url) => `Скопируйте ссылку: ${url}`,
    noDate: 'В ссылке нет даты: вот игра.',
    readingFor: (date) => `Предсказание для даты рождения ${date}.`,
    noNetwork: 'Программу не удалось загрузить: нет сети.',
    httpError: (status) => `Программу не удалось загрузить (ошибка ${status}).`,
    damaged: 'Программа пришла повреждённой или не целиком.',
    stopped: 'Программа остановилась с ошибкой.',
    notStarted: 'Программу не удалось запустить.',
  },
};
const words = () => ({ ...page.words(), ...WORDS[page.edition()] });

// Why the page cannot run the program, in words for the player: a function of the words
// of the edition, which may change before it is shown.
class LoadFailure extends Error {
  constructor(say) {
    super('the program cannot run');
    this.say = say;
  }
}

// The wasm is compiled once; every run instantiates it afresh, with fresh state. A server
// that does not say application/wasm still gets it compiled, just not while it arrives.
// Trying again asks the server anew, not the browser's cache of the broken file.
async function compileProgram(again = false) {
  let response;
  try {
    response = await fetch('fortune-teller.wasm', again ? { cache: 'reload' } : {});
  } catch {
    throw new LoadFailure((w) => w.noNetwork);
  }
  if (!response.ok) {
    throw new LoadFailure((w) => w.httpError(response.status));
  }
  try {
    if (response.headers.get('Content-Type') === 'application/wasm') {
      return await WebAssembly.compileStreaming(response);
    }
    return await WebAssembly.compile(await response.arrayBuffer());
  } catch {
    throw new LoadFailure((w) => w.damaged);
  }
}

function pageNotWhole() {
  page.notWhole();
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
// 80 columns, which the program's texts are made for. The sums of a cell's size and of
// the font that fits are the inline script's, which sized the banner in the first paint.
const { PICTURE, FONT, SMALLEST_FONT, cellAt, fontToFit } = page;
const TEXT_FONT_LEAST = 14;
const TEXT_FONT = 16;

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
  return page.room(scrollBarWidth());
}

function scrollBarWidth() {
  return box.querySelector('.scrollbar.vertical')?.offsetWidth || page.SCROLL_BAR;
}

// The scroll bar stands beside the text rather than over its last column.
function makeRoomForScrollBar() {
  box.style.width = `${screenBox().width + scrollBarWidth()}px`;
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

// The grid of readable text, where the text has begun and the banner's grid would make
// its letters too small; otherwise none.
function textGrid(space) {
  if (!showingText || fontToFit(PICTURE.columns, PICTURE.rows, space) >= TEXT_FONT_LEAST) {
    return null;
  }
  const cell = cellAt(TEXT_FONT, PICTURE.columns, PICTURE.rows);
  return {
    columns: Math.min(PICTURE.columns, Math.max(10, Math.floor(space.width / cell.width))),
    rows: Math.max(3, Math.floor(space.height / cell.height)),
  };
}

function fitReadableText({ columns, rows }) {
  setFont(TEXT_FONT);
  if (term.cols !== columns || term.rows !== rows) term.resize(columns, rows);
}

function fit() {
  if (box.hidden || !term?.element) return;
  const space = room();
  const text = textGrid(space);
  if (text) {
    fitReadableText(text);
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
      if (statusLine.textContent === words().tap) say('');
      enterButton.hidden = !page.touch;
      resolve();
    });
  });
}

// ---- What stands around the terminal -------------------------------------------------

const pictureNote = document.getElementById('picture-note');
const playButton = document.getElementById('play');
const shareButton = document.getElementById('share');
const enterButton = document.getElementById('enter');
const statusLine = document.getElementById('status');
const failure = document.getElementById('failure');
const failureText = document.getElementById('failure-text');
const retryButton = document.getElementById('retry');

const say = page.say;

function describeBanner() {
  if (!showingText && !pictureNote.textContent) {
    pictureNote.textContent = page.bannerNote(contract.version);
  }
}

function offerAfterRun(fragment, linked) {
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

// ---- The edition: Cyrillic or Latin letters ------------------------------------------

// The inline script holds the choice; a new one starts the run again in it at once, or
// shows the link's reading again in it.
page.onEdition = () => play(location.hash.slice(1));

// ---- One run of the program ----------------------------------------------------------

// What the program hands the page as each run starts (see page/bridge.cc): the input
// codes of a tap and of no input, the editions' names and the version.
let contract = null;

let current = null;
// The date of the reading on show, in words, for the page and for its share.
let readingNote = '';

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
    // A tap kept before the program was there.
    return code === page.TAPPED ? contract.tap : code;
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

function startRun(first) {
  hideOffers();
  hideFailure();
  // The first run's banner is described already, since the first paint.
  if (!first) pictureNote.textContent = '';
  page.sayHowToBegin();
  readingNote = '';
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
  // A page that could not load whole runs nothing: its message stays.
  if (page.broken) return;
  startRun(current === null && !term);
  const channel = new Channel();
  current = channel;
  const live = () => current === channel;
  let linked = false;
  const fail = (message) => live() && showFailure(message);
  createFortuneTeller({
    arguments: [fragment],
    // The edition is the inline script's, whose buttons carry the editions' own names.
    pageStarts: (given) => {
      contract = given;
      return page.edition();
    },
    takeInput: () => channel.take(),
    waitInput: (ms) => channel.wait(ms),
    discardInput: () => channel.discard(),
    terminalColumns: () => (term ? term.cols : PICTURE.columns),
    terminalRows: () => (term ? term.rows : PICTURE.rows),
    writeOutput: (bytes) => {
      if (!live()) return;
      describeBanner();
      showOutput(bytes);
    },
    textBegins: () => (live() ? textBegins() : undefined),
    linkHoldsNoDate: () => live() && say(words().noDate),
    showLink: (link) => {
      if (!live()) return;
      linked = true;
      history.replaceState(history.state, '', `#${link}`);
      // Outside the program's own output: whoever opens the link sees which date it reads.
      readingNote = words().readingFor(link);
      say(readingNote);
    },
    runEnded: () => {
      if (!live()) return;
      channel.close();
      offerAfterRun(fragment, linked);
    },
    printErr: () => fail(words().stopped),
    instantiateWasm: (imports, done) => {
      wasm
        .then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => done(instance))
        .catch((error) => fail(error instanceof LoadFailure ? error.say(words())
          : words().notStarted));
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

// ---- The page's events ---------------------------------------------------------------

function listen() {
  playButton.addEventListener('click', () => {
    // A game has no link of its own: the address shows one once a date is accepted.
    history.replaceState(history.state, '', location.pathname + location.search);
    play('');
  });
  shareButton.addEventListener('click', share);
  // A phone's keyboard for digits may have no Enter: the page has one.
  enterButton.addEventListener('click', () => {
    current?.push([13]);
    term?.focus();
  });
  retryButton.addEventListener('click', retry);
  // A link typed or pasted into the address bar of the open page.
  window.addEventListener('hashchange', () => play(location.hash.slice(1)));
  watchTheScreen();
}

function retry() {
  wasm = compileProgram(true);
  play(location.hash.slice(1));
}

// Once the terminal has opened for a run, the service worker keeps the site for offline
// visits: not earlier, which would compete with the first load, nor for a program or an
// xterm that cannot start, which it would keep as they came.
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
  // A key may have ended the pause before xterm came: then the text has begun, and on a
  // screen that gives it fewer columns than the banner's the terminal is made for it at
  // once. The banner's output goes: it could not be shown in those columns, and a
  // terminal that was there already would have cleared it too.
  const text = textGrid(room());
  if (text?.columns < PICTURE.columns) waitingOutput = [];
  term = new Terminal({
    cols: text ? text.columns : PICTURE.columns,
    rows: text ? text.rows : PICTURE.rows,
    fontFamily: FONT,
    fontSize: text ? TEXT_FONT : fontSize,
  });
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

// Text that comes with no key (a phone's keyboard, an IME's last word, an emoji panel)
// arrives as an input event alone, which xterm passes on only while its screen reader mode
// is off: with it on, the page passes it on in xterm's stead.
function takeTextWithoutKeys(area) {
  let keyDown = false;
  area.addEventListener('keydown', () => {
    keyDown = true;
  });
  area.addEventListener('keyup', () => {
    keyDown = false;
  });
  area.addEventListener('input', (event) => {
    if (term.options.screenReaderMode && event.inputType === 'insertText' && event.data
        && !keyDown && current) {
      current.push(encoder.encode(event.data));
      area.value = '';
    }
  });
  // xterm reads a composition's text from where the text area's text ended as it began:
  // text left in it by an input event alone, with the cursor before it, would be read
  // instead. A composition starts in an empty text area.
  area.addEventListener('compositionstart', () => {
    area.value = '';
  }, true);
  // Answers are numbers: a phone offers its digits first, and Enter with them.
  area.setAttribute('inputmode', 'numeric');
  area.setAttribute('enterkeyhint', 'enter');
}

function openTerminal() {
  opening = true;
  // xterm takes the keys from here; the banner drawn in the first paint goes in the frame
  // that xterm draws its own.
  page.stopKeeping();
  const drawn = term.onRender(() => {
    drawn.dispose();
    page.takeOver();
  });
  term.open(box);
  takeTextWithoutKeys(term.textarea);
  box.addEventListener('click', () => {
    term.focus();
    if (current && !term.hasSelection()) current.push([contract.tap]);
  });
  fit();
  if (!box.hidden) term.focus();
  markOpen();
  keepForOffline();
}

const encoder = new TextEncoder();
listen();
play(location.hash.slice(1));
// Whatever was typed or tapped since the first paint, and all that follows until xterm
// takes over, goes to the run.
page.takeKeys((codes) => current?.push(codes));
// The font was chosen in the first paint, for the banner drawn there.
xterm.then(({ Terminal }) => setUpTerminal(Terminal, page.fontSize), pageNotWhole);
