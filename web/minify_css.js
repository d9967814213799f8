// Shrinks a style sheet for the site: comments go, except the first (xterm's licence), and
// so do the blanks around braces, semicolons and commas. Nothing inside a rule's value
// or a selector changes. Usage: node minify_css.js IN OUT
const fs = require('fs');

const [input, output] = process.argv.slice(2);
const css = fs.readFileSync(input, 'utf8');
const licence = css.match(/^\s*(\/\*[\s\S]*?\*\/)/);
const rules = css.slice(licence ? licence[0].length : 0)
  .replace(/\/\*[\s\S]*?\*\//g, '')
  .replace(/\s+/g, ' ')
  .replace(/\s*([{};,])\s*/g, '$1')
  .replace(/;}/g, '}')
  .trim();
fs.writeFileSync(output, `${licence ? `${licence[1]}\n` : ''}${rules}\n`);
