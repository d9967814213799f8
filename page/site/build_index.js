// Writes the site's index.html: the page's source with the first screen in it, as the
// program's own build of it wrote it (a line of the build's facts, the banner's rows, then
// the pause's hint in each edition, a line each), the editions' buttons, and the three
// scripts of the first paint, all inline, so that the first paint waits for nothing but
// the page itself; and after them the program's wasm, a data block, and the page's module
// (page.js with what it imports, made one by bundle.js), which reads it. The page then
// loads nothing else before its first run.
// Usage: node build_index.js INDEX FIRST-SCREEN INTERFACE-SCRIPT SIZES-SCRIPT SCRIPT WASM
//        PAGE-SCRIPT OUT
const fs = require('fs');

const [index, screen, interfaceScript, sizesScript, script, wasm, pageScript, output] = process
  .argv.slice(2);
const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;')
  .replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const lines = fs.readFileSync(screen, 'utf8').split('\n');
const facts = Object.fromEntries(lines[0].split(' ').map((fact) => fact.split('=')));
// Each edition as name:button:language.
const editions = facts.editions.split(',').map((edition) => edition.split(':'));
const names = editions.map(([name]) => name);
const hints = lines.slice(-1 - editions.length, -1);
const rows = lines.slice(1, -1 - editions.length).map((row) => `<div>${escape(row)}</div>`);
const hintData = names.map((name, i) => ` data-${name}="${escape(hints[i])}"`).join('');
const hint = `<div id="first-hint"${hintData}></div>`;
// The rows the grid has below the banner and its hint, blank.
const blank = '<div></div>'.repeat(Math.max(0, Number(facts.rows) - rows.length - 1));
const firstScreen = `<div id="view" aria-hidden="true" data-columns="${facts.columns}"`
  + ` data-rows="${facts.rows}" data-version="${escape(facts.version)}"`
  + ` data-editions="${escape(names.join(','))}">${rows.join('')}${hint}${blank}</div>`;
// Each edition's button, in the edition's own name and language.
const buttons = editions.map(([name, button, language]) => `<button type="button"`
  + ` data-edition="${escape(name)}" lang="${escape(language)}">${escape(button)}</button>`).join('');
// A script inline, which must not hold what would end it early in the HTML parser.
function inline(file, type = '') {
  const code = fs.readFileSync(file, 'utf8').trim();
  if (/<\/script|<!--/i.test(code)) throw new Error(`${file} holds what ends a script in HTML`);
  return `<script${type}>${code}</script>`;
}
// The wasm as text, a character for each byte (U+0000 to U+00FF), which the page's UTF-8
// carries and brotli packs nearly as tightly as the bytes themselves. What the HTML parser
// would change or end the block at is written as a backslash and a letter: a NUL, a
// carriage return, '<' and the backslash itself (page.js reads them back).
const ESCAPED = { 0: '\\0', 13: '\\r', 60: '\\<', 92: '\\\\' };
const program = `<script type="application/octet-stream" id="program">${
  [...fs.readFileSync(wasm)].map((byte) => ESCAPED[byte] ?? String.fromCharCode(byte)).join('')
}</script>`;
const html = fs.readFileSync(index, 'utf8')
  .replace('<!-- first screen -->', () => firstScreen)
  .replace('<!-- editions -->', () => buttons)
  .replace('<!-- interface script -->', () => inline(interfaceScript))
  .replace('<!-- sizes script -->', () => inline(sizesScript))
  .replace('<!-- first script -->', () => inline(script))
  .replace('<!-- program -->', () => program)
  .replace('<!-- page script -->', () => inline(pageScript, ' type="module"'));
if (/<!-- (first|editions|sizes|interface|program|page)/.test(html)) {
  throw new Error(`${index} has no place for the first screen, its buttons, its scripts or the program`);
}
fs.writeFileSync(output, html);
