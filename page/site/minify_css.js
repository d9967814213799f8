// Shrinks a style sheet for the site: comments go, and so do the blanks around braces,
// semicolons and commas. Nothing inside a rule's value or a selector changes. The first
// comment, xterm's licence, keeps its copyright lines and points to the licence's whole
// text, which the site carries beside it as NOTICE (less to send on every visit).
// Usage: node minify_css.js IN OUT NOTICE
const fs = require('fs');

const [input, output, notice] = process.argv.slice(2);
const css = fs.readFileSync(input, 'utf8');
const licence = css.match(/^\s*(\/\*[\s\S]*?\*\/)/);
const rules = css.slice(licence ? licence[0].length : 0)
  .replace(/\/\*[\s\S]*?\*\//g, '')
  .replace(/\s+/g, ' ')
  .replace(/\s*([{};,])\s*/g, '$1')
  .replace(/;}/g, '}')
  .trim();
const heading = licence
  ? licence[1].split('\n').filter((line) => /Copyright|@license/.test(line))
  : [];
const comment = heading.length
  ? `/**\n${heading.join('\n')}\n * The licence's whole text: ${notice}\n */\n`
  : '';
fs.writeFileSync(output, `${comment}${rules}\n`);
