// Keeps one build of the game for starting without a network. Every build has its own cache
// and its own file names; a new build is fetched whole into its cache before it takes over,
// and the old cache is dropped only then, so a page never gets files of two builds.
const BUILD = '__BUILD__';
const FILES = __FILES__;
const CACHE = 'quenvale-' + BUILD;
const PAGE = 'index.html';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('quenvale-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page from the network when there is one, so a new build is seen on the visit it
    // appears; its files carry the build in their names and come along from the network.
    // Without a network, the page of the build this cache holds, with its files.
    event.respondWith(fetch(request, { cache: 'no-store' })
      .catch(() => caches.open(CACHE).then((cache) => cache.match(PAGE))));
    return;
  }
  event.respondWith(caches.match(request).then((hit) => hit || fetch(request)));
});
