// ESLint for the page's own JavaScript (tools/static_checks.sh runs it): the recommended
// rules, no more. page.js is an ES module in the browser, first_screen.js a script inline
// in its page; a service worker gets the names the build writes before its code;
// minify_css.js and build_index.js are steps of the build, run by node; unused_runtime.js,
// in page/ beside the site (linted from there), is a library that emscripten's linker
// reads, with the linker's own names in scope.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['page.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['service_worker.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: { ...globals.serviceworker, CACHE: 'readonly', FILES: 'readonly' },
    },
  },
  {
    files: ['first_screen.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: globals.browser },
  },
  {
    files: ['minify_css.js', 'build_index.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'commonjs', globals: globals.node },
  },
  {
    files: ['unused_runtime.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: { mergeInto: 'readonly', LibraryManager: 'readonly', abort: 'readonly' },
    },
  },
];
