// The page's first script, inline in its head, and the one interface between the page's
// scripts: window.fortunePage, declared here whole, is all they put on window. The next
// script (first_sizes.js, at the body's start) gives the window's sizes, first_screen.js
// (inline after the first screen) the first paint's members, and page.js the rest; the
// object is sealed, so a member declared nowhere is an error.
(() => {
  const page = {
    // ---- Given by first_sizes.js, while the body is empty
    // The window's visible size now, and as it was before the first paint, with the
    // bar's least height then.
    windowSize: null,
    firstSizes: null,
    // ---- Given by first_screen.js, which drew the first screen and keeps the keys
    // The build's facts: the grid's columns and rows, the version, the editions' names.
    facts: null,
    // The edition in use, its words (each script adds its own), and the choice of another.
    edition: null,
    words: null,
    chooseEdition: null,
    // The fragment of the address without its edition, and the link for a reading.
    fragment: null,
    linkFor: null,
    // The view's sums: a cell's size at a font size, the room the view may take, the font
    // that fits a grid into it, and the view's sizing at a font and a grid.
    cellAt: null,
    room: null,
    fontToFit: null,
    sizeView: null,
    // The font size of the first paint's grid, and the scroll bar's room beside the rows.
    fontSize: null,
    SCROLL_BAR: null,
    // The input code of a tap until the program gives its own, the keys' taker, focus on
    // the keys' field, and whether the screen is touched rather than typed on.
    TAPPED: null,
    takeKeys: null,
    focusKeys: null,
    touch: null,
    // The status line, and how to begin where there is no keyboard.
    say: null,
    sayHowToBegin: null,
    // The page that cannot run: its message, and whether it is shown.
    notWhole: null,
    broken: false,
    // Trying again: the page afresh from the server (and into the service worker's
    // copy), then the page again.
    tryAgain: null,
    // ---- Given by page.js
    // Called with each new choice of the edition, once a run can start again.
    onEdition: null,
    // Whether page.js has begun: after that, what goes wrong is its own to show.
    started: false,
  };
  window.fortunePage = Object.seal(page);
})();
