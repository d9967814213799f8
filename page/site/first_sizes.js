// The body's first script, inline at its start: the visible part of the window and the
// least height of the bar under the view are asked here, while the body is empty, where
// they cost next to no layout; asked before the first paint, they would lay the whole
// page out once more.
(() => {
  const page = window.fortunePage;
  page.windowSize = () => {
    const view = window.visualViewport;
    return {
      width: document.documentElement.clientWidth,
      height: view ? view.height * view.scale : window.innerHeight,
    };
  };
  const style = getComputedStyle(document.body);
  page.firstSizes = {
    view: page.windowSize(),
    bar: Math.round(parseFloat(style.getPropertyValue('--bar-ems')) * parseFloat(style.fontSize)),
  };
})();
