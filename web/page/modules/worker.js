// The service worker of the folder.

// The folder keeps its files through a service worker, which also fetches
// what changed once this visit has started (see sw.js). The single file
// is its own offline copy and has no worker.
// A sandboxed frame's page has no origin of its own and may not ask for one.
const worker = !window.gwInline && location.protocol.startsWith('http') &&
  window.origin !== 'null' && 'serviceWorker' in navigator;
if (worker) navigator.serviceWorker.register('sw.js').catch((error) => console.error(error));
// Every file of this visit is read now: updates.js may ask the worker for
// what changed, and let a new build's worker take over.
export function refreshFiles() {
  if (worker) document.dispatchEvent(new Event('gw-files-read'));
}
