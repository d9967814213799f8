// Writes the site's index.html: the page's source with the first screen in it, as the
// program's own build of it wrote it (a line of the build's facts, the banner's rows, then
// the pause's hint in each edition, a line each), the editions' buttons, and the three
// scripts of the first paint, all inline, so that the first paint waits for nothing but
// the page itself. Each module the page loads from beside OUT is named with the hash of
// its bytes (integrity), so that a copy cut short or damaged fails to load, and the page
// says so, rather than running in part.
// Usage: node build_index.js INDEX FIRST-SCREEN INTERFACE-SCRIPT SIZES-SCRIPT SCRIPT OUT
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [index, screen, interfaceScript, sizesScript, script, output] = process.argv.slice(2);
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
const inline = (file) => `<script>${fs.readFileSync(file, 'utf8').trim()}</script>`;
const integrity = (file) => {
  const bytes = fs.readFileSync(path.join(path.dirname(output), file));
  return `sha384-${crypto.createHash('sha384').update(bytes).digest('base64')}`;
};
const html = fs.readFileSync(index, 'utf8')
  .replace(/<(script type="module" src|link rel="modulepreload" href)="([^"]+)"/g,
    (tag, start, file) => `<${start}="${file}" integrity="${integrity(file)}"`)
  .replace('<!-- first screen -->', () => firstScreen)
  .replace('<!-- editions -->', () => buttons)
  .replace('<!-- interface script -->', () => inline(interfaceScript))
  .replace('<!-- sizes script -->', () => inline(sizesScript))
  .replace('<!-- first script -->', () => inline(script));
if (/<!-- (first|editions|sizes|interface)/.test(html)) {
  throw new Error(`${index} has no place for the first screen, its buttons or its scripts`);
}
fs.writeFileSync(output, html);
