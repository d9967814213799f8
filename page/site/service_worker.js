// The page's service worker: the site's files, kept under a cache named after the build's
// content, so that the page plays with no network after one visit and a new build replaces
// the old files whole. The build puts CACHE (the name) and FILES (the site) before this.

// One site may hold builds of the page in several folders, each with a worker of its own:
// a build's cache names its folder too, and each worker clears only its own folder's old
// copies.
const SCOPE = self.registration.scope;
const PREFIX = 'fortune-teller-';
const KEPT = `${CACHE} ${SCOPE}`;
// The page's own addresses, its folder and index.html in it, whatever query or fragment
// they carry; and the site's files. Anything else in the folder (the licence, a mistyped
// address) is the network's to answer, or to fail, as it would with no worker.
const PAGE = new URL('index.html', SCOPE).href;
const OWN = new Set(FILES.map((file) => new URL(file, SCOPE).href));

self.addEventListener('install', (event) => {
  // Fresh from the server, not from the browser's own cache of an older build.
  const requests = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(KEPT)
    .then((cache) => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(PREFIX) && name.endsWith(` ${SCOPE}`) && name !== KEPT)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function keptFile(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (url.href === SCOPE || url.href === PAGE) return PAGE;
  return OWN.has(url.href) ? url.href : null;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const wanted = request.method === 'GET' ? keptFile(request) : null;
  if (!wanted) return;
  const kept = () => caches.open(KEPT).then((cache) => cache.match(wanted));
  // A file asked for afresh (the page trying again) comes from the server while there is
  // one, and replaces the worker's copy, which may be the broken one: before the page has
  // it, so that the page loaded again next gets the new copy.
  if (request.cache === 'reload') {
    event.respondWith(fetch(request)
      .then(async (response) => {
        if (response.ok) {
          const cache = await caches.open(KEPT);
          await cache.put(wanted, response.clone());
        }
        return response;
      })
      .catch(() => kept().then((file) => file || Response.error())));
    return;
  }
  event.respondWith(kept().then((file) => file || fetch(request)));
});
