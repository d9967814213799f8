// Writes the site's index.html: the page's source with the first screen in it, as the
// program's own build of it wrote it (the banner's rows, then the pause's hint in each
// edition, a line each), the script that sizes it and keeps the keys, and xterm's style
// sheet, all inline, so that the first paint waits for nothing but the page itself.
// Usage: node build_index.js INDEX FIRST-SCREEN SCRIPT STYLE OUT
const fs = require('fs');

const [index, screen, script, style, output] = process.argv.slice(2);
const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;')
  .replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const lines = fs.readFileSync(screen, 'utf8').split('\n');
const [latinHint, cyrillicHint] = lines.slice(-3, -1);
const rows = lines.slice(0, -3).map((row) => `<div>${escape(row)}</div>`);
const hint = `<div id="first-hint" data-latin="${escape(latinHint)}"`
  + ` data-cyrillic="${escape(cyrillicHint)}"></div>`;
const firstScreen = `<div id="first-screen" aria-hidden="true" hidden>${rows.join('')}${hint}</div>`;
const html = fs.readFileSync(index, 'utf8')
  .replace('<!-- first screen -->', () => firstScreen)
  .replace('<!-- first script -->', () => `<script>${fs.readFileSync(script, 'utf8').trim()}</script>`)
  .replace('<!-- xterm style -->', () => `<style>${fs.readFileSync(style, 'utf8').trim()}</style>`);
if (html.includes('<!-- first')) {
  throw new Error(`${index} has no place for the first screen or its script`);
}
fs.writeFileSync(output, html);
