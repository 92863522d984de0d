// The answer, hidden and checked: with the preset answer=hidden
// (data-answer on the root element) the literature value and the printed
// prediction stay hidden until the student presses "Prüfen"; "Nochmal"
// hides them again. What is to be seen is the module's session's: the page
// shows it. The chart's two pictures are the module's to draw on; the page
// hands it the one in force.
import { $, form } from './elements.js';
import { layOut, ratio } from './fit.js';
import { gw, text } from './module.js';
import { showPosition } from './slider.js';
import { PlotParabola } from './views.js';

export const chartPixels = { full: null, open: null };
let shownChart = 'full';
export const answerHidden = () => document.documentElement.dataset.answer === 'hidden';
export function putChart(exports, which) {
  const pixels = chartPixels[which];
  const start = exports.gw_chart();  // may grow the memory: its buffer is read after
  new Uint8Array(exports.memory.buffer, start, pixels.length).set(pixels);
  shownChart = which;
}
// The check's result as the session words it: the lines on the screen,
// the same in words for a screen reader (the result is a live region).
export function showCheck() {
  if (!gw || !answerHidden()) return;
  const lines = [];
  for (let i = 0, n = gw.gw_check_line_count(); i < n; ++i) lines.push(text(gw.gw_check_line(i)));
  const shown = lines.join('\n\n'), spoken = text(gw.gw_check_spoken());
  const result = $('Label8');
  const [seen, heard] = result.children;
  if (seen.textContent !== shown) seen.textContent = shown;
  if (heard.textContent !== spoken) heard.textContent = spoken;
}
export function showAnswer() {
  if (!gw || !answerHidden()) return;
  const shown = gw.gw_answer_shown() === 1, checked = gw.gw_checked() === 1;
  $('Label2').hidden = !shown;
  $('chart-description').textContent = text(gw.gw_chart_description());
  const focused = document.activeElement;
  const check = $('Button5'), again = $('Button6');
  const hadFocus = focused === check || focused === again;
  check.hidden = checked;
  again.hidden = !checked;
  if (hadFocus) (checked ? again : check).focus({ preventScroll: true });
  showCheck();
  $('Label8').hidden = !checked;
  const wanted = shown ? 'full' : 'open';
  if (wanted !== shownChart) {
    putChart(gw, wanted);
    gw.gw_start(ratio);
    layOut();
    if (form.classList.contains('chart-view')) PlotParabola();
  }
}
function Button5Click() {
  if (!gw) return;
  gw.gw_check();
  showAnswer();
}
function Button6Click() {
  if (!gw) return;
  gw.gw_try_again();
  showPosition();
  showAnswer();
  if (form.classList.contains('chart-view')) PlotParabola();
}
// Under a portrait chart the result lies below the column, and the chart's
// source line below the result: the result's height, whatever changes it
// (shown or hidden, its text, the fit).
function placeCheck() {
  const result = $('Label8');
  form.style.setProperty('--check-height', result.hidden ? '0px' : result.offsetHeight + 'px');
}
new ResizeObserver(placeCheck).observe($('Label8'));
$('Button5').addEventListener('click', Button5Click);
$('Button6').addEventListener('click', Button6Click);
