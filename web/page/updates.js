// A new version of the folder's files, once this visit has read all of its
// own (app.js says so by 'gw-files-read'): the worker fetches what changed
// (sw.js), and a new build's worker takes over. Either way the next reload
// runs the new version whole, and the page says so in its language, with a
// button that reloads. The single file and a first visit have nothing to
// update.
'use strict';
(() => {
  const notice = document.getElementById('update-notice');

  function announce() {
    if (notice.firstChild) return;
    const line = document.createElement('p');
    line.textContent = window.gwPage.text('page.update.text');
    const load = document.createElement('button');
    load.type = 'button';
    load.id = 'update-load';
    load.textContent = window.gwPage.text('page.update.load');
    load.addEventListener('click', () => location.reload());
    notice.append(line, load);
  }

  // A worker of a new build, installed or still installing: told to take
  // over once it has every file; it is the page's as soon as it is active.
  function takeOver(worker) {
    if (!worker) return;
    const follow = () => {
      if (worker.state === 'installed') worker.postMessage('activate');
      else if (worker.state === 'activated') announce();
    };
    worker.addEventListener('statechange', follow);
    follow();
  }

  document.addEventListener('gw-files-read', async () => {
    const container = navigator.serviceWorker;
    // The first visit: its worker has just fetched every file.
    if (!container.controller) return;
    container.addEventListener('message', (event) => {
      if (event.data === 'updated') announce();
    });
    container.controller.postMessage('refresh');
    const registration = await container.getRegistration();
    if (!registration) return;
    takeOver(registration.waiting);
    takeOver(registration.installing);
    registration.addEventListener('updatefound', () => takeOver(registration.installing));
  }, { once: true });
})();
