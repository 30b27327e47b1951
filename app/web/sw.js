// The offline copy of the site. The build fills in its version (from the files' contents) and
// its files: a new build installs a new cache and drops the old one.
const CACHE = "pixelway-@PIXELWAY_SITE_VERSION@";
const FILES = ["./", @PIXELWAY_SITE_FILES@, "./sw.js"];

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key.startsWith("pixelway-") && key !== CACHE)
                                  .map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The cached copy first (the page's URL parameters do not make another page); the network for
// anything the site does not hold.
self.addEventListener("fetch", event => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(event.request, {ignoreSearch: true}))
    .then(hit => hit || fetch(event.request)));
});
