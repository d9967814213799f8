// ESLint for the page's own JavaScript (tools/static_checks.sh runs it): the recommended
// rules, no more. page.js and view.js are ES modules, which the build makes one module
// inline in the page; interface.js, first_sizes.js and first_screen.js are the scripts
// inline in it before that (index.html has no script of its own); a service worker gets
// the names the build writes before its code; build_index.js and bundle.js are steps of
// the build, run by node.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['page.js', 'view.js'],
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
    files: ['interface.js', 'first_sizes.js', 'first_screen.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: globals.browser },
  },
  {
    files: ['build_index.js', 'bundle.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'commonjs', globals: globals.node },
  },
];
