// The learning platform. Opened by a platform that speaks SCORM 1.2 (Moodle,
// ILIAS, itslearning), the page finds the platform's API object on a window
// that frames or opened it, marks a first attempt "incomplete" at once, and
// says "completed" once the student has opened the chart and then moved the
// slider. The status is all it reads or sends: no score, no time, no
// bookmark, nothing about the student. One session lasts as long as the
// page: "Ende" and "Neu starten" keep it (app.js restarts in the page).
// Without such a window this script does nothing at all.
'use strict';
(() => {
  const kDepth = 10;  // frames and openers looked through, as platforms nest them

  // The API on `start` or a window framing it. A window of another origin
  // cannot be read, and is passed over.
  function apiAbove(start) {
    let win = start;
    for (let depth = 0; win && depth < kDepth; ++depth) {
      try {
        if (win.API && typeof win.API.LMSInitialize === 'function') return win.API;
      } catch {
        // another origin
      }
      if (win.parent === win) break;
      win = win.parent;
    }
    return null;
  }

  function openerOf(win) {
    try {
      return win.opener || null;
    } catch {
      return null;
    }
  }

  const framed = window.parent !== window ? window.parent : null;
  const api = apiAbove(framed) || apiAbove(openerOf(window)) ||
              (framed ? apiAbove(openerOf(window.top)) : null);
  if (!api) return;

  // A platform whose API throws must not break the page.
  function call(name, ...args) {
    try {
      return String(api[name](...args));
    } catch (error) {
      console.error(error);
      return 'false';
    }
  }

  if (call('LMSInitialize', '') !== 'true') return;
  // A status the page leaves untouched the platform may take as "completed"
  // when the session ends, as SCORM 1.2 tells it to: so a first attempt is
  // "incomplete" from its start, for a student who only opens the page.
  // A status an earlier attempt left as done stays as it is.
  const status = call('LMSGetValue', 'cmi.core.lesson_status');
  let chartShown = false, finished = false;
  let completed = status === 'completed' || status === 'passed';
  if (status === '' || status === 'not attempted') {
    call('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
    call('LMSCommit', '');
  }
  // The hooks app.js gives: "zum Programm" showed the chart, ScrollBar1 changed.
  document.addEventListener('gw-chart-shown', () => { chartShown = true; });
  document.addEventListener('gw-slider-moved', () => {
    if (!chartShown || completed || finished) return;
    completed = true;
    call('LMSSetValue', 'cmi.core.lesson_status', 'completed');
    call('LMSCommit', '');
  });
  // pagehide comes whenever the page goes, in every browser, also when the
  // platform's own page around it is left.
  window.addEventListener('pagehide', () => {
    if (finished) return;
    finished = true;
    call('LMSFinish', '');
  });
})();
