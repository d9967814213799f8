// Parts of emscripten's JavaScript runtime that the program links but never calls, given
// in a small form. Every locale carries libc++'s time facets, and time_put formats with
// strftime, which this emscripten writes in JavaScript (7 KB). The program never formats a
// time: should it ever start to, the run stops with a message instead of writing nothing.
mergeInto(LibraryManager.library, {
  strftime_l: function () {
    abort('strftime_l is not part of the page');
  },
});
