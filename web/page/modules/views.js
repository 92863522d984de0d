// The window's views and buttons: the information page, the chart view
// and its redraw, the end screen and "Neu starten".
import { $, edit, form, times } from './elements.js';
import { viewChanged } from './fit.js';
import { showAnswer } from './answer.js';
import { drawFit } from './fit_display.js';
import { gw, put, session, updateTexts } from './module.js';
import { showStartView } from './presets.js';
import { release, showPosition } from './slider.js';

// Where the value box cannot size itself to its text (no field-sizing in
// WebKit), it is widened to it: WCAG's text spacing makes the text wider
// than the window's box.
const sizesItself = window.CSS && CSS.supports && CSS.supports('field-sizing', 'content');
export function fitEdit() {
  if (sizesItself) return;
  edit.style.width = '';
  if (edit.scrollWidth > edit.clientWidth)
    edit.style.width = edit.scrollWidth + edit.offsetWidth - edit.clientWidth + 'px';
}

export function PlotParabola() {
  const value = updateTexts();
  if (edit.value !== value) {
    edit.value = value;
    fitEdit();
  }
  put(gw.gw_compose());
  drawFit();
  times.redraws = (times.redraws || 0) + 1;
  if (times.firstCurve === undefined) times.firstCurve = performance.now();
}


// --- Buttons -------------------------------------------------------------

// One view at a time: the one not shown is inert, so neither Tab nor a
// screen reader reaches what the information page covers.
const chartView = ['ChartHeading', 'Image1', 'chart-description', 'Label3', 'Panel1', 'Label7',
                   'Image3', 'residual-description', 'Label8'].map($);
const infoView = $('Panel2');
export function showChartView(shown) {
  form.classList.toggle('chart-view', shown);
  for (const element of chartView) element.inert = !shown;
  infoView.inert = shown;
  viewChanged();
}
// Leaving the page hides its focused button: the focus goes to the window,
// and the first Tab reaches "Info".
export function Button4Click() {
  showChartView(true);
  form.focus({ preventScroll: true });
  PlotParabola();
  document.dispatchEvent(new Event('gw-chart-shown'));  // for platform.js
}
// The page covers "Info": its own button takes the focus.
function Button2Click() {
  showChartView(false);
  $('Button4').focus({ preventScroll: true });
}
// A page may close only a window a script opened; otherwise the end screen
// says the program has ended and offers a new start.
function Button3Click() {
  window.close();
  setTimeout(() => {
    if (window.closed) return;
    form.hidden = true;
    $('end-screen').hidden = false;
    $('restart').focus();
  }, 0);
}
// "Neu starten": the program as it started, in the same page. Loading the
// page again would end a learning platform's session (platform.js), and
// the platform refuses a second one: so the window goes back to its start
// here, the information page or the view the presets name, the slider at
// its start, with the same presets, palette, fit display and notes. The
// focus goes to the window, as nothing has it at a start; a view the
// presets name takes it as after "zum Programm".
function restart() {
  release();
  $('end-screen').hidden = true;
  form.hidden = false;
  showChartView(false);
  if (session) {
    // "Neu starten" hides a checked answer again, as at the start.
    if (session.gw_checked()) session.gw_try_again();
    session.gw_restart();
  }
  showPosition();
  // Empty until the chart is shown, as at the start.
  edit.value = '';
  fitEdit();
  if (gw) {
    updateTexts();
    drawFit();
    showAnswer();
  }
  form.focus({ preventScroll: true });
  showStartView();
}
$('Button2').addEventListener('click', Button2Click);
$('Button3').addEventListener('click', Button3Click);
$('restart').addEventListener('click', restart);
