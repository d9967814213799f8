// The page's service worker: the site's files, kept under a cache named after the build's
// content, so that the page plays with no network after one visit and a new build replaces
// the old files whole. The build puts CACHE (the name) and FILES (the site) before this.

const PREFIX = 'fortune-teller-';

self.addEventListener('install', (event) => {
  // Fresh from the server, not from the browser's own cache of an older build.
  const requests = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  // Every address of the page, with a fragment, a query or no file name, is the page.
  const wanted = request.mode === 'navigate' ? 'index.html' : request;
  const kept = () => caches.open(CACHE).then((cache) => cache.match(wanted, { ignoreSearch: true }));
  // A file asked for afresh (the page trying again) comes from the server while there is one.
  if (request.cache === 'reload') {
    event.respondWith(fetch(request).catch(() => kept().then((file) => file || Response.error())));
    return;
  }
  event.respondWith(kept().then((file) => file || fetch(request)));
});
