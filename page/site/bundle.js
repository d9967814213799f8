// Puts page.js and the two modules it imports, the view and the program's glue, into one
// module, which index.html carries inline after the program: on a slow line the page's
// own response then holds everything the first run needs, and on a fast one the run
// starts as the page's parsing ends, in its first frame. page.js's two imports become
// values of the same names, each module's code in a function of its own.
// Usage: node bundle.js PAGE VIEW GLUE OUT
const fs = require('fs');

const [pageFile, viewFile, glueFile, output] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, 'utf8');
// What must be there exactly once, replaced by what stands for it.
function replaceOnce(text, file, wanted, by) {
  const at = text.indexOf(wanted);
  if (at < 0 || text.indexOf(wanted, at + 1) >= 0) {
    throw new Error(`${file} does not hold ${JSON.stringify(wanted)} once`);
  }
  return text.slice(0, at) + by + text.slice(at + wanted.length);
}

let page = read(pageFile);
page = replaceOnce(page, pageFile, "import createFortuneTeller from './fortune-teller.js';\n", '');
page = replaceOnce(page, pageFile, "import { View } from './view.js';\n", '');
const view = replaceOnce(read(viewFile), viewFile, 'export class View ', 'class View ');
const glue = replaceOnce(read(glueFile), glueFile, 'export default createFortuneTeller;', '');
fs.writeFileSync(output, [
  `const createFortuneTeller = (() => {\n${glue}\nreturn createFortuneTeller;\n})();`,
  `const { View } = (() => {\n${view}\nreturn { View };\n})();`,
  page,
].join('\n'));
