// The page before its modules: index.html carries this inline, after the first screen, so
// that it runs in the page's first bytes. It sizes the banner as the terminal will be,
// so that xterm takes over with no visible change; keeps every key and tap until the run
// takes them; holds the edition and the first screen's words in it; and shows a plain
// message with a way to try again when the page's modules cannot run. page.js reads all
// of it from window.fortunePage.
(() => {
  // ---- The page's words, in each edition's language ----------------------------------

  // Those of the first screen and of a page that cannot run; page.js holds its own.
  const WORDS = {
    latin: {
      lang: 'en',
      terminal: "The fortune-teller's terminal",
      editions: 'The letters of the game',
      banner: (version) => `A title picture drawn in asterisks: the fortune-teller, version ${version}. Press any key.`,
      tap: 'A tap on the picture starts the game and brings up the keyboard.',
      share: 'Share',
      enter: 'Enter',
      retry: 'Try again',
      notWhole: 'The page could not be loaded whole.',
    },
    cyrillic: {
      lang: 'ru',
      terminal: 'Терминал гадалки',
      editions: 'Буквы игры',
      banner: (version) => `Заставка из звёздочек: гадалка, версия ${version}. Нажмите любую клавишу.`,
      tap: 'Коснитесь картинки: игра начнётся, и появится клавиатура.',
      share: 'Поделиться',
      enter: 'Ввод',
      retry: 'Попробовать снова',
      notWhole: 'Страница загрузилась не целиком.',
    },
  };

  const byId = (id) => document.getElementById(id);
  const box = byId('terminal');
  const controls = byId('controls');
  const firstScreen = byId('first-screen');
  const status = byId('status');
  const editionButtons = document.querySelectorAll('#edition button');

  // ---- The edition: the reader's choice, else Russian first among the languages --------

  // The choice is kept with the page's place in the history too, so that it holds for the
  // visit, reloads included, where the browser keeps no storage for the site.
  const STORED = 'fortune-teller-edition';
  const known = (name) => (name in WORDS ? name : null);
  function firstEdition() {
    let stored = null;
    try {
      stored = localStorage.getItem(STORED);
    } catch {
      // Storage may be off for the site; the visit's choice and the languages still choose.
    }
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return known(history.state?.edition) || known(stored)
      || (language.toLowerCase().split('-')[0] === 'ru' ? 'cyrillic' : 'latin');
  }
  let edition = firstEdition();
  const words = () => WORDS[edition];
  // The version, as the banner itself gives it.
  const version = /v (\d[\d.]*)/.exec(firstScreen.textContent)?.[1] ?? '';

  // Each word is written only where it changes: before the first paint, every change is
  // one more piece of the page to lay out again.
  const setText = (element, text) => {
    if (element && element.textContent !== text) element.textContent = text;
  };
  const setAttribute = (element, name, value) => {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  };

  function showWords() {
    const w = words();
    setAttribute(document.documentElement, 'lang', w.lang);
    setAttribute(box, 'aria-label', w.terminal);
    setAttribute(byId('edition'), 'aria-label', w.editions);
    setText(byId('share'), w.share);
    setText(byId('enter'), w.enter);
    setText(byId('retry'), w.retry);
    for (const button of editionButtons) {
      setAttribute(button, 'aria-pressed', String(button.dataset.edition === edition));
    }
    const hint = byId('first-hint');
    setText(hint, hint?.dataset[edition]);
  }

  const page = {
    words,
    // The program gives the version too, once it runs.
    bannerNote: (given = version) => words().banner(given),
    edition: () => edition,
    // Called with each new choice, once page.js is there to start the run again.
    onEdition: null,
  };
  for (const button of editionButtons) {
    button.addEventListener('click', () => {
      edition = button.dataset.edition;
      history.replaceState({ ...history.state, edition }, '');
      try {
        localStorage.setItem(STORED, edition);
      } catch {
        // Kept for the visit, then.
      }
      showWords();
      page.onEdition?.();
    });
  }

  // ---- The terminal's size: the sums xterm makes, made before it is there ------------

  // The banner is a picture 80 by 25 cells, scaled to fit; a cell is what xterm's DOM
  // renderer makes of the font's box for a 'W', rounded to the screen's device pixels.
  const PICTURE = { columns: 80, rows: 25 };
  const FONT = 'monospace';
  const SMALLEST_FONT = 4;
  const MARGIN = 8;
  // Beside the rows: xterm's scroll bar, and the terminal's own padding above them.
  const SCROLL_BAR = 14;
  const metrics = (typeof OffscreenCanvas === 'function'
    ? new OffscreenCanvas(1, 1) : document.createElement('canvas')).getContext('2d');
  // The page's text and xterm's rows have no kerning.
  metrics.fontKerning = 'none';

  // The size of a cell at a font size, and of the grid of `columns` by `rows` of them.
  function cellAt(size, columns = 1, rows = 1) {
    metrics.font = `${size}px ${FONT}`;
    const letter = metrics.measureText('W');
    const ratio = window.devicePixelRatio || 1;
    // A browser without the font's box gets the usual line height of a monospace font.
    const fontBox = letter.fontBoundingBoxAscent + letter.fontBoundingBoxDescent;
    const height = Math.ceil((Number.isFinite(fontBox) ? fontBox : size * 1.2) * ratio);
    const gridWidth = Math.round(letter.width * columns);
    const gridHeight = Math.round(height * rows / ratio);
    return {
      width: gridWidth / columns,
      height: gridHeight / rows,
      gridWidth,
      gridHeight,
    };
  }

  // The space the terminal's text may take: the visible part of the window, less the bar
  // under it and the scroll bar beside it; a phone's keyboard takes its part away.
  function room(scrollBar = SCROLL_BAR, view = window.windowSize(), bar = controls.offsetHeight) {
    return { width: view.width - MARGIN - scrollBar, height: view.height - bar - MARGIN };
  }

  // The largest font, in half pixels, at which a grid fits the space.
  function fontToFit(columns, rows, space) {
    const unit = cellAt(100);
    let size = Math.floor(Math.min(space.width / (columns * unit.width / 100),
      space.height / (rows * unit.height / 100)) * 2) / 2;
    for (; size > SMALLEST_FONT; size -= 0.5) {
      const grid = cellAt(size, columns, rows);
      if (grid.gridWidth <= space.width && grid.gridHeight <= space.height) break;
    }
    return Math.max(SMALLEST_FONT, size);
  }

  Object.assign(page, { PICTURE, FONT, SMALLEST_FONT, SCROLL_BAR, cellAt, room, fontToFit });
  // Before the first paint, the sizes the body's first script found: the bar, which holds
  // nothing yet but the editions' buttons, is then as high as its least height.
  const { view, bar } = window.firstSizes;
  page.fontSize = fontToFit(PICTURE.columns, PICTURE.rows, room(SCROLL_BAR, view, bar));

  // The banner drawn as xterm will draw it: rows of the cell's height, letters a cell
  // apart, in the terminal's box at the width and height the terminal will take. A link's
  // reading never shows it.
  function drawFirstScreen() {
    if (location.hash.length > 1) {
      firstScreen?.remove();
      return;
    }
    const cell = cellAt(page.fontSize, PICTURE.columns, PICTURE.rows);
    firstScreen.style.fontSize = `${page.fontSize}px`;
    firstScreen.hidden = false;
    // xterm spaces the letters by what is left of a cell after a 'W', which it measures as
    // the whole pixels that 32 of them take on the page: their width rounded up to the
    // layout's 64ths of a pixel, then to the nearest pixel. The sums are made here rather
    // than on the page, which would cost a layout of the banner before its first paint.
    metrics.font = `${page.fontSize}px ${FONT}`;
    const row = Math.ceil(metrics.measureText('W'.repeat(32)).width * 64) / 64;
    const summed = Math.round(row) / 32;
    const spaceBy = (letter) => {
      firstScreen.style.letterSpacing = `${cell.width - letter}px`;
    };
    spaceBy(summed);
    // Chromium and WebKit lay text out in 64ths of a pixel; an engine that rounds otherwise
    // may give a pixel more or less. Once the first paint is up, while the page waits for
    // its files, the letters are measured on the page as xterm will measure them.
    requestAnimationFrame(() => setTimeout(() => {
      if (!firstScreen.isConnected) return;
      const sample = document.createElement('span');
      sample.style.cssText = 'position: absolute; visibility: hidden; line-height: normal;'
        + ' letter-spacing: 0';
      sample.textContent = 'W'.repeat(32);
      firstScreen.append(sample);
      const letter = sample.offsetWidth / 32;
      sample.remove();
      if (letter !== summed) spaceBy(letter);
    }));
    firstScreen.style.lineHeight = `${cell.height}px`;
    firstScreen.style.setProperty('--row-height', `${cell.height}px`);
    firstScreen.style.width = `${cell.gridWidth}px`;
    box.style.width = `${cell.gridWidth + SCROLL_BAR}px`;
    box.style.height = `${cell.gridHeight}px`;
    // The picture is heard as one description, from the first paint on.
    byId('picture-note').textContent = page.bannerNote();
  }

  // Once xterm has drawn its first frame: the first screen goes, in the same frame.
  page.takeOver = () => {
    firstScreen?.remove();
    box.style.height = '';
  };

  // ---- Keys and taps, kept until the run takes them ----------------------------------

  // As xterm sends them: text in UTF-8, Enter as CR, Backspace as DEL, Ctrl with a letter
  // as its control code, the arrows as their escape sequences; and a tap as TAPPED, which
  // the run turns into the program's own code for a tap.
  const TAPPED = 'tap';
  page.TAPPED = TAPPED;
  const KEYS = {
    Enter: [13], Backspace: [127], Tab: [9], Escape: [27],
    ArrowUp: [27, 91, 65], ArrowDown: [27, 91, 66], ArrowRight: [27, 91, 67], ArrowLeft: [27, 91, 68],
  };
  const encoder = new TextEncoder();
  const kept = [];
  let taker = null;
  const keep = (codes) => (taker ? taker(codes) : kept.push(...codes));
  // The phone's keyboard comes up for a text field: this one, made at the first tap so that
  // the first paint does without it, takes the keys until xterm's own takes over.
  let field = null;
  function theField() {
    if (!field) {
      field = byId('keeper').content.firstElementChild;
      field.addEventListener('input', onInput);
      field.addEventListener('compositionend', onComposed);
      box.append(field);
    }
    return field;
  }

  function onKey(event) {
    if (event.defaultPrevented || event.target.closest?.('button, .xterm')) return;
    let codes = KEYS[event.key];
    if (!codes && event.ctrlKey && !event.altKey && !event.metaKey && /^[a-z]$/i.test(event.key)) {
      codes = [event.key.toLowerCase().charCodeAt(0) - 96];
    } else if (!codes && [...event.key].length === 1 && !event.ctrlKey && !event.metaKey
        && !event.altKey && event.target !== field) {
      codes = encoder.encode(event.key);
    }
    if (!codes) return;
    event.preventDefault();
    keep(codes);
  }

  function onInput(event) {
    if (event.isComposing) return;
    if (event.inputType === 'insertLineBreak') keep(KEYS.Enter);
    else if (event.inputType === 'deleteContentBackward') keep(KEYS.Backspace);
    else if (event.data) keep(encoder.encode(event.data));
    field.value = '';
  }

  function onComposed(event) {
    if (event.data) keep(encoder.encode(event.data));
    field.value = '';
  }

  function onTap(event) {
    if (event.target.closest('button')) return;
    theField().focus({ preventScroll: true });
    keep([TAPPED]);
  }

  document.addEventListener('keydown', onKey);
  box.addEventListener('click', onTap);

  // The run takes what was kept, and everything after it as it comes.
  page.takeKeys = (take) => {
    taker = take;
    if (kept.length) take(kept.splice(0));
  };
  // From here on xterm takes the keys itself; whatever comes before then still counts.
  page.stopKeeping = () => {
    document.removeEventListener('keydown', onKey);
    box.removeEventListener('click', onTap);
    field?.removeEventListener('input', onInput);
    field?.removeEventListener('compositionend', onComposed);
    field?.remove();
  };

  // ---- Where there is no keyboard, the page says how to begin ------------------------

  page.touch = matchMedia('(hover: none) and (pointer: coarse)').matches;
  page.say = (text) => {
    status.textContent = text;
  };
  page.sayHowToBegin = () => page.say(page.touch && location.hash.length <= 1 ? words().tap : '');

  // ---- A page that cannot run: a plain message and a way to try again ----------------

  // Trying again asks the server anew for every file the page loads, not the browser's
  // copies of a broken one, then loads the page again.
  function tryAgain() {
    const files = [...document.querySelectorAll('script[src], link[rel=modulepreload]')]
      .map((element) => element.src || element.href);
    Promise.allSettled(files.map((file) => fetch(file, { cache: 'reload' })))
      .then(() => location.reload());
  }

  page.notWhole = () => {
    if (page.broken) return;
    page.broken = true;
    box.hidden = true;
    controls.hidden = true;
    byId('failure-text').textContent = words().notWhole;
    const retry = byId('retry');
    // The button no longer starts a run: the page's script may be there, its parts not.
    const fresh = retry.cloneNode(true);
    fresh.addEventListener('click', tryAgain);
    retry.replaceWith(fresh);
    byId('failure').hidden = false;
    fresh.focus();
  };

  // A module that is missing, cut short or fails as it starts. After page.js has begun,
  // what goes wrong is the page's own to show.
  window.addEventListener('error', (event) => {
    const source = event.target;
    const failedFile = source instanceof HTMLScriptElement
      || (source instanceof HTMLLinkElement && source.rel === 'modulepreload');
    if (failedFile || (source === window && !page.started)) page.notWhole();
  }, true);

  window.fortunePage = page;
  showWords();
  drawFirstScreen();
  page.sayHowToBegin();
})();
