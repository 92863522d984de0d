// Keeps the edition's files, so that after the first visit it starts
// without the network. The cache's name changes with every build's files.
const kCache = 'gravitationswellen-@VERSION@';
const kFiles = ['./', 'index.html', 'app.js', 'style.css', 'manifest.webmanifest',
                'gravitationswellen.wasm', 'chart.png', 'icon.png', 'icon-256.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first: the files only change with a new build, which brings a
// new worker and a new cache.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true })
      .then((hit) => hit || fetch(event.request))));
});
