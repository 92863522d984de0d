// Keeps the edition's files, so that after the first visit it starts
// without the network.
//
// Caches of the origin are shared by every page on it: a learning platform's
// own, and another copy of this program under another path. This worker
// names its caches after its own scope and touches no other.
const kPrefix = 'gravitationswellen ' + self.registration.scope + ' ';
const kCache = kPrefix + '@VERSION@';
const kFiles = ['./', 'index.html', 'texts.js', 'app.js', 'platform.js', 'aids.js', 'updates.js',
                'style.css', 'manifest.webmanifest', 'manifest.en.webmanifest',
                'gravitationswellen.wasm', 'chart.png', 'chart-open-patch.png', 'icon.png',
                'icon-256.png',
                'icon-192.png', 'icon-512.png', 'icon-maskable-512.png',
                'messpunkte.csv', 'measured-points.csv'];

// The files as the server has them now, never the browser's HTTP cache:
// a server that sends only Last-Modified or an ETag, or max-age, would
// otherwise hand back the copy the browser already had. `no-cache` asks the
// server every time; an unchanged file costs a 304, not its bytes. Only when
// every file came does the cache take them, so that a visit after a
// half-finished fetch does not get the files of two builds. Says whether
// any file differs from the copy the cache had; a copy the cache has lost
// (WebKit drops them now and then) is taken again, and is no new version.
async function fetchAll(mode) {
  const responses = await Promise.all(kFiles.map(async (name) => {
    const response = await fetch(new Request(name, { cache: mode }));
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    return [name, response];
  }));
  const cache = await caches.open(kCache);
  const kept = await Promise.all(responses.map(async ([name, response]) => {
    const bytes = await response.arrayBuffer();
    const old = await cache.match(name);
    const same = old === undefined ? null : sameBytes(bytes, await old.arrayBuffer());
    return [name, unexpiring(response, bytes), same];
  }));
  if (kept.every(([, , same]) => same === true)) return false;
  await Promise.all(kept.map(([name, response]) => cache.put(name, response)));
  return kept.some(([, , same]) => same === false);
}

function sameBytes(a, b) {
  if (a.byteLength !== b.byteLength) return false;
  const x = new Uint8Array(a), y = new Uint8Array(b);
  for (let i = 0; i < x.length; ++i) if (x[i] !== y[i]) return false;
  return true;
}

// The copy this worker keeps says `no-cache`: the server's max-age or
// Last-Modified would otherwise let the browser reuse a file it already
// holds in memory for a later visit in the same tab, past the worker and its
// newer copy. Asking the worker costs nothing.
function unexpiring(response, bytes) {
  const headers = new Headers(response.headers);
  headers.set('Cache-Control', 'no-cache');
  headers.delete('Expires');
  return new Response(bytes, { status: response.status, statusText: response.statusText, headers });
}

// The first worker takes the page at once. A new build's worker waits until
// a page of the old one has read all its files and tells it to take over
// ('activate'): a page that is still loading would otherwise get the rest
// of its files from the new build.
self.addEventListener('install', (event) => {
  event.waitUntil(fetchAll('reload').then(() => {
    if (!self.registration.active) return self.skipWaiting();
  }));
});

// Its own old caches go; so does the one cache of the origin that earlier
// builds kept under a name without a scope.
const kEarlierCache = /^gravitationswellen-[0-9a-f]{16}$/;
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((n) => (n.startsWith(kPrefix) && n !== kCache) || kEarlierCache.test(n))
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page asks once it has started, so the files of this visit are all
// read: what changed on the server is there from the next reload on, and
// the page is told so ('updated'). Without the network the old files stay.
let refreshing = null;
self.addEventListener('message', (event) => {
  if (event.data === 'activate') {
    event.waitUntil(self.skipWaiting());
    return;
  }
  if (event.data !== 'refresh') return;
  if (!refreshing) {
    refreshing = fetchAll('no-cache').catch(() => false).finally(() => { refreshing = null; });
  }
  event.waitUntil(refreshing.then((changed) => {
    if (changed && event.source) event.source.postMessage('updated');
  }));
});

// The cache first; what it lacks comes from the network. What the list
// leaves out, as students never need it (the teacher's page, its scripts,
// the single file its packages are made from), is kept the first time it
// comes, so that a teacher who opened it once has it offline too; a new
// build's cache starts without it.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true })
      .then((hit) => hit || fetch(event.request).then((response) => keep(cache, event, response)))));
});
async function keep(cache, event, response) {
  const url = new URL(event.request.url);
  if (!response.ok || response.type !== 'basic' || !url.href.startsWith(self.registration.scope))
    return response;
  url.search = '';
  const bytes = await response.clone().arrayBuffer();
  event.waitUntil(cache.put(url.href, unexpiring(response, bytes)));
  return response;
}
