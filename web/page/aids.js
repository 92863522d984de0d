// What the page adds to the window for a browser: copies of the text
// without its hyphenation points, a keyboard help, full screen where the
// browser allows it, and the residual view's scale as text.
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const text = (key) => window.gwPage.text(key);

  // The information page breaks its words at soft hyphens; a copy of it for
  // a student's notes keeps the words whole. The selection is copied as the
  // browser would, as plain text and as HTML, each without them.
  document.addEventListener('copy', (event) => {
    const selection = document.getSelection();
    if (!selection || selection.isCollapsed || !event.clipboardData) return;
    const plain = selection.toString();
    if (!plain.includes('\u00ad')) return;
    const holder = document.createElement('div');
    for (let i = 0; i < selection.rangeCount; ++i)
      holder.append(selection.getRangeAt(i).cloneContents());
    event.clipboardData.setData('text/plain', plain.replace(/\u00ad/g, ''));
    event.clipboardData.setData('text/html', holder.innerHTML.replace(/\u00ad|&shy;/g, ''));
    event.preventDefault();
  });

  // --- The keyboard help ------------------------------------------------------

  // Opened by its button, by "?" and by F1, from either view; closed by its
  // button and by Escape (the dialog's own), the focus back where it was.
  const help = $('key-help'), helpButton = $('help-button');
  function openHelp() {
    if (help.open) return;
    help.showModal();
    $('key-help-close').focus();
  }
  helpButton.addEventListener('click', openHelp);
  $('key-help-close').addEventListener('click', () => help.close());
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || help.open) return;
    if (event.key !== '?' && event.key !== 'F1') return;
    if (!$('end-screen').hidden) return;
    event.preventDefault();
    openHelp();
  });

  // --- Full screen ---------------------------------------------------------------

  // Shown only where the page may ask for it: not in a frame without
  // allowfullscreen, nor in a browser without the interface. iPadOS's
  // Safari before 16.4 knows it only by WebKit's names.
  const root = document.documentElement;
  const enabled = document.fullscreenEnabled || document.webkitFullscreenEnabled;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  const exit = document.exitFullscreen || document.webkitExitFullscreen;
  const current = () => document.fullscreenElement || document.webkitFullscreenElement || null;
  const fullscreen = $('fullscreen-button');
  fullscreen.hidden = !(enabled && request && exit);
  fullscreen.addEventListener('click', () => {
    const result = current() ? exit.call(document) : request.call(root);
    if (result && result.catch) result.catch(() => {});
  });
  const followFullscreen = () => fullscreen.setAttribute('aria-pressed', String(!!current()));
  document.addEventListener('fullscreenchange', followFullscreen);
  document.addEventListener('webkitfullscreenchange', followFullscreen);

  // --- The residual view's scale ---------------------------------------------------

  // Under the residual view, at its left edge, at the size of text of the
  // view's caption as the fit shows it. app.js places the view's canvas in
  // CSS pixels whenever it draws it: the scale follows.
  const view = $('Image3'), scale = $('fit-scale'), caption = $('Label7');
  // Under a portrait chart the source line follows below the scale.
  function placeScale() {
    const form = document.getElementById('Form1');
    if (view.hidden || !view.style.width) {
      form.style.removeProperty('--fit-scale-height');
      return;
    }
    const size = parseFloat(getComputedStyle(caption).fontSize) * captionZoom();
    scale.style.left = view.style.left;
    scale.style.top = parseFloat(view.style.top) + parseFloat(view.style.height) + 2 + 'px';
    scale.style.width = view.style.width;
    scale.style.fontSize = size + 'px';
    scale.style.lineHeight = Math.round(size * 1.25) + 'px';
    form.style.setProperty('--fit-scale-height', scale.offsetHeight + 4 + 'px');
  }
  // The caption's zoom as laid out (the fit, or the panel's under a portrait
  // chart): every zoom from it up, as the engines give each element its own.
  function captionZoom() {
    let zoom = 1;
    for (let e = caption; e; e = e.parentElement) zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
    return zoom;
  }
  new MutationObserver(placeScale).observe(view, { attributes: true,
                                                   attributeFilter: ['style', 'hidden'] });
})();
