// The page before its module: index.html carries this inline, after the first screen, so
// that it runs in the page's first bytes. It sizes the view, whose rows hold the banner
// from the first paint on; keeps every key and tap for the run, from the first paint to
// the end; holds the edition and the first screen's words in it; and shows a plain
// message with a way to try again when the page's module cannot run. What it gives
// page.js is in the page's one interface (interface.js).
(() => {
  const page = window.fortunePage;

  // ---- The page's words, in each edition's language ----------------------------------

  // Those of the first screen and of a page that cannot run; page.js holds its own.
  const WORDS = {
    latin: {
      lang: 'ru-Latn',
      title: 'Gadalka',
      terminal: 'Ekran gadalki',
      editions: 'Bukvi igri',
      banner: (version) => `Zastavka iz zvezdochek: gadalka, versiya ${version}. Nagmite lubuu klavishu.`,
      tap: "Kosnites' kartinki: igra nachnetsya, i poyavitsya klaviatura.",
      starting: 'Igra nachinaetsya...',
      share: "Podelit'sya",
      enter: 'Vvod',
      retry: "Poprobovat' snova",
      notWhole: "Straniza zagruzilas' ne zelikom.",
    },
    cyrillic: {
      lang: 'ru',
      title: 'Гадалка',
      terminal: 'Экран гадалки',
      editions: 'Буквы игры',
      banner: (version) => `Заставка из звездочек: гадалка, версия ${version}. Нажмите любую клавишу.`,
      tap: 'Коснитесь картинки: игра начнется, и появится клавиатура.',
      starting: 'Игра начинается…',
      share: 'Поделиться',
      enter: 'Ввод',
      retry: 'Попробовать снова',
      notWhole: 'Страница загрузилась не целиком.',
    },
    english: {
      lang: 'en',
      title: 'Fortune-teller',
      terminal: "The fortune-teller's screen",
      editions: 'The letters of the game',
      banner: (version) => `A title picture drawn in asterisks: the fortune-teller, version ${version}. Press any key.`,
      tap: 'A tap on the picture starts the game and brings up the keyboard.',
      starting: 'The game is starting…',
      share: 'Share',
      enter: 'Enter',
      retry: 'Try again',
      notWhole: 'The page could not be loaded whole.',
    },
  };

  const byId = (id) => document.getElementById(id);
  const box = byId('terminal');
  const view = byId('view');
  const controls = byId('controls');
  const status = byId('status');
  const editionButtons = document.querySelectorAll('#edition button');

  // ---- What the build wrote into the page ---------------------------------------------

  const facts = {
    columns: Number(view.dataset.columns),
    rows: Number(view.dataset.rows),
    version: view.dataset.version,
    editions: view.dataset.editions.split(','),
  };
  const known = (name) => (facts.editions.includes(name) && name in WORDS ? name : null);

  // ---- The edition: the link's, else the player's choice, else the browser's language --
  // (Cyrillic for a browser whose first language is Russian, English for every other).

  // A link names its edition before its date (`#cyrillic/15.05.1990`); one with none
  // reads in the player's edition.
  function linkParts() {
    const fragment = location.hash.slice(1);
    const named = /^([a-z]+)\/(.*)$/.exec(fragment);
    return named && known(named[1]) ? { edition: named[1], rest: named[2] }
      : { edition: null, rest: fragment };
  }
  // The choice is kept with the page's place in the history too, so that it holds for the
  // visit, reloads included, where the browser keeps no storage for the site; the visit's
  // own choice comes before what another tab stored since.
  const STORED = 'fortune-teller-edition';
  function firstEdition() {
    let stored = null;
    try {
      stored = localStorage.getItem(STORED);
    } catch {
      // Storage may be off for the site; the visit's choice and the languages still choose.
    }
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return linkParts().edition || known(history.state?.edition) || known(stored)
      || (language.toLowerCase().split('-')[0] === 'ru' ? 'cyrillic' : 'english');
  }
  let edition = firstEdition();

  // Each word is written only where it changes: before the first paint, every change is
  // one more piece of the page to lay out again.
  const setText = (element, text) => {
    if (element && element.textContent !== text) element.textContent = text;
  };
  const setAttribute = (element, name, value) => {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  };

  function showWords() {
    const w = WORDS[edition];
    setAttribute(document.documentElement, 'lang', w.lang);
    if (document.title !== w.title) document.title = w.title;
    setAttribute(box, 'aria-label', w.terminal);
    setAttribute(byId('edition'), 'aria-label', w.editions);
    setText(byId('share'), w.share);
    setText(byId('enter'), w.enter);
    setText(byId('retry'), w.retry);
    for (const button of editionButtons) {
      setAttribute(button, 'aria-pressed', String(button.dataset.edition === edition));
    }
    // Once the run draws the view, the hint is the program's to write.
    const hint = byId('first-hint');
    if (!page.started) setText(hint, hint?.dataset[edition]);
  }

  function chooseEdition(name) {
    edition = name;
    history.replaceState({ ...history.state, edition }, '');
    try {
      localStorage.setItem(STORED, edition);
    } catch {
      // Kept for the visit, then.
    }
    showWords();
  }
  // A link typed into the open page's address reads in the edition it names, for the
  // visit, before page.js plays it.
  window.addEventListener('hashchange', () => {
    const named = linkParts().edition;
    if (named && named !== edition) {
      edition = named;
      showWords();
    }
  });
  for (const button of editionButtons) {
    button.addEventListener('click', () => {
      chooseEdition(button.dataset.edition);
      page.onEdition?.();
    });
  }

  // ---- The view's size ----------------------------------------------------------------

  // The banner is a picture of the build's grid, scaled to fit; a cell is the font's box
  // for a 'W', its height rounded up to the screen's device pixels.
  const FONT = 'monospace';
  const SMALLEST_FONT = 4;
  const MARGIN = 8;
  // Beside the rows, the scroll bar's gutter.
  const SCROLL_BAR = 14;
  const metrics = (typeof OffscreenCanvas === 'function'
    ? new OffscreenCanvas(1, 1) : document.createElement('canvas')).getContext('2d');
  // The page's text has no kerning.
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

  // The space the view's text may take: the visible part of the window, less the bar
  // under it and the scroll bar beside it; a phone's keyboard takes its part away.
  function room(windowSize = page.windowSize(), bar = controls.offsetHeight) {
    return { width: windowSize.width - MARGIN - SCROLL_BAR, height: windowSize.height - bar - MARGIN };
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

  // The view at a font size and a grid: rows of the cell's height, letters a cell apart.
  // The letters' own width is summed on the canvas, as 32 of them are laid out on the
  // page (in 64ths of a pixel, then to the nearest pixel), which costs no layout before
  // the first paint; once it is up, they are measured on the page, should an engine round
  // otherwise.
  let measured = 0;
  function sizeView(size, columns, rows) {
    const cell = cellAt(size, columns, rows);
    view.style.fontSize = `${size}px`;
    metrics.font = `${size}px ${FONT}`;
    const summed = Math.round(Math.ceil(metrics.measureText('W'.repeat(32)).width * 64) / 64) / 32;
    const spaceBy = (letter) => {
      view.style.letterSpacing = `${cell.width - letter}px`;
    };
    spaceBy(summed);
    const check = ++measured;
    requestAnimationFrame(() => setTimeout(() => {
      if (check !== measured) return;
      const sample = document.createElement('span');
      sample.style.cssText = 'position: absolute; visibility: hidden; letter-spacing: 0';
      sample.textContent = 'W'.repeat(32);
      view.append(sample);
      const letter = sample.offsetWidth / 32;
      sample.remove();
      if (letter !== summed) spaceBy(letter);
    }));
    view.style.lineHeight = `${cell.height}px`;
    view.style.setProperty('--row-height', `${cell.height}px`);
    view.style.width = `${cell.gridWidth + SCROLL_BAR}px`;
    view.style.height = `${cell.gridHeight}px`;
    box.style.width = `${cell.gridWidth + SCROLL_BAR}px`;
    box.style.height = `${cell.gridHeight}px`;
    view.dataset.columns = columns;
    view.dataset.rows = rows;
  }

  // Before the first paint, the sizes the body's first script found: the bar, which holds
  // nothing yet but the editions' buttons, is then as high as its least height.
  const fontSize = fontToFit(facts.columns, facts.rows, room(page.firstSizes.view,
    page.firstSizes.bar));

  // ---- Where there is no keyboard, the page says how to begin ------------------------

  const touch = matchMedia('(hover: none) and (pointer: coarse)').matches;
  const say = (text) => {
    setText(status, text);
  };
  const sayHowToBegin = () => say(touch && location.hash.length <= 1 ? WORDS[edition].tap : '');

  // ---- Keys and taps, for the run ----------------------------------------------------

  // As a terminal sends them: text in UTF-8, Enter as CR, Backspace as DEL, Ctrl with a
  // letter as its control code, the arrows as their escape sequences; and a tap as
  // TAPPED, which the run turns into the program's own code for a tap. Each key's codes
  // are kept together until the run takes them.
  const TAPPED = 'tap';
  const KEYS = {
    Enter: [13], Backspace: [127], Tab: [9], Escape: [27],
    ArrowUp: [27, 91, 65], ArrowDown: [27, 91, 66], ArrowRight: [27, 91, 67], ArrowLeft: [27, 91, 68],
  };
  const encoder = new TextEncoder();
  const kept = [];
  let taker = null;
  // The first key kept shows that it was taken, until the program answers it.
  const keep = (codes) => {
    if (taker) {
      taker([codes]);
      return;
    }
    if (!kept.length) say(WORDS[edition].starting);
    kept.push(codes);
  };
  // The phone's keyboard comes up for a text field: this one, made at the first tap or
  // focus so that the first paint does without it.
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
    if (event.defaultPrevented || event.target.closest?.('button, a')) return;
    let codes = KEYS[event.key];
    if (!codes && event.ctrlKey && !event.altKey && !event.metaKey && /^[a-z]$/i.test(event.key)) {
      codes = [event.key.toLowerCase().charCodeAt(0) - 96];
    } else if (!codes && [...event.key].length === 1 && !event.ctrlKey && !event.metaKey
        && !event.altKey && (event.target !== field || String(getSelection()))) {
      // Typed into the field, a letter comes as its input; but with text of the view
      // selected, the field's input goes nowhere.
      codes = encoder.encode(event.key);
    }
    // Ctrl+C with text selected copies it, as on any page.
    if (!codes || (codes[0] === 3 && String(getSelection()))) return;
    event.preventDefault();
    keep(codes);
  }

  // Text that comes with no key (a phone's keyboard, an IME's last word, an emoji panel)
  // arrives as an input event alone.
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

  // A paste is typed as it is, its line ends as Enter.
  function onPaste(event) {
    const text = event.clipboardData?.getData('text/plain');
    if (!text || event.target.closest?.('button, a')) return;
    event.preventDefault();
    keep(encoder.encode(text.replace(/\r?\n/g, '\r')));
  }

  const focusKeys = () => theField().focus({ preventScroll: true });

  // A tap anywhere on the view, but one that ends a selection of its text.
  function onTap(event) {
    if (event.target.closest('button') || String(getSelection())) return;
    focusKeys();
    keep([TAPPED]);
  }

  document.addEventListener('keydown', onKey);
  document.addEventListener('paste', onPaste);
  box.addEventListener('click', onTap);

  // The run takes what was kept, a key's codes together, and everything after it as it
  // comes.
  const takeKeys = (take) => {
    taker = take;
    if (kept.length) take(kept.splice(0));
  };

  // ---- A page that cannot run: a plain message and a way to try again ----------------

  // Trying again asks the server anew for the page, which holds everything the run needs,
  // not the browser's copy of a broken one (nor the service worker's, which the fresh one
  // replaces), then loads the page again.
  function tryAgain() {
    fetch(location.href.split('#')[0], { cache: 'reload' })
      .catch(() => {})
      .then(() => location.reload());
  }

  function notWhole() {
    if (page.broken) return;
    page.broken = true;
    box.hidden = true;
    controls.hidden = true;
    byId('failure-text').textContent = WORDS[edition].notWhole;
    const retry = byId('retry');
    // The button no longer starts a run: the page's script may be there, its parts not.
    const fresh = retry.cloneNode(true);
    fresh.addEventListener('click', tryAgain);
    retry.replaceWith(fresh);
    byId('failure').hidden = false;
    fresh.focus();
  }

  // The page's module failing as it starts; or not there at all when the page has been
  // read to its end, which came too soon. After page.js has begun, what goes wrong is the
  // page's own to show.
  window.addEventListener('error', () => {
    if (!page.started) notWhole();
  });
  document.addEventListener('DOMContentLoaded', () => {
    if (!page.started) notWhole();
  });

  Object.assign(page, {
    facts,
    edition: () => edition,
    words: () => WORDS[edition],
    chooseEdition,
    fragment: () => linkParts().rest,
    linkFor: (date) => `${edition}/${date}`,
    cellAt,
    room,
    fontToFit,
    sizeView,
    fontSize,
    SCROLL_BAR,
    TAPPED,
    takeKeys,
    focusKeys,
    touch,
    say,
    sayHowToBegin,
    notWhole,
    tryAgain,
  });
  showWords();
  // A link's reading shows no banner: the view's rows start blank.
  if (location.hash.length > 1) {
    for (const row of view.children) row.textContent = '';
  } else {
    // The picture is heard as one description, from the first paint on.
    byId('picture-note').textContent = WORDS[edition].banner(facts.version);
  }
  sizeView(fontSize, facts.columns, facts.rows);
  sayHowToBegin();
})();
