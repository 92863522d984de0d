// The fit: the window scaled to its frame, the portrait ('stacked') and
// flowing ('flow') layouts, and the chart's canvas at the device pixels of
// its fitted size.
import { $, canvas, form, times } from './elements.js';
import { drawFit, fitShown } from './fit_display.js';
import { gw, put } from './module.js';

export let ratio = 1;         // device pixels per window pixel the chart is composed at
export let fit = 1;           // CSS pixels per window pixel: the view fitted to its frame
export let panelFit = 1;      // the same for ScrollBar1's panel below or beside a small chart
// The panel's corner in CSS pixels, below a portrait chart or beside a
// landscape one.
export let panelX = 0, panelY = 0;

// devicePixelRatio is a single-precision number (1.1 comes as
// 1.10000002...): the ratio meant is the one with a few decimals.
export function screenRatio() {
  return Math.round((window.devicePixelRatio || 1) * 1e6) / 1e6;
}

// A size in CSS pixels whose device pixels are a whole number: the
// browser draws a canvas unscaled only when its box is exactly its
// backing store, and a box of, say, 1048 / 1.5 CSS pixels cannot be laid
// out exactly. The few device pixels more lie under the window's grey
// margin, the credit band or the panel.
export function wholeSize(device, screen) {
  for (let css = Math.ceil(device / screen - 1e-9); css < device / screen + 64; ++css) {
    const exact = css * screen;
    if (Math.abs(exact - Math.round(exact)) < 1e-6) return { css, device: Math.round(exact) };
  }
  return { css: device / screen, device };
}

// --- The fit -------------------------------------------------------------

// The window's extent at one CSS pixel per pixel; the chart view's column
// (margin, chart, margin) and ScrollBar1's panel, for a portrait screen;
// ScrollBar1's arrows; the fit display's residual view, and its distance
// below the panel's top under a portrait chart (in the panel's pixels).
// Written into the page at build time from the window description.
export const {
  formWidth: kFormWidth, formHeight: kFormHeight, chartColumn: kChartColumn,
  chartBottom: kChartBottom, panelWidth: kPanelWidth, panelHeight: kPanelHeight,
  margin: kMargin, arrow: kArrow, fitView: kFitView, stackedFitTop: kStackedFitTop,
} = JSON.parse($('gw-window').textContent);
// Below these the texts are too small to read: the view keeps its size
// there and the frame scrolls. The panel under a portrait chart grows to
// the screen's width, up to a size a finger handles well.
const kMinFit = 0.6, kMinColumnFit = 0.45, kMaxPanelFit = 1.6;
// A landscape frame too small for the whole window (a phone on its side)
// shows the chart fitted to its height and the panel beside it, where the
// panel's texts (13 px in the window) come to 12 CSS pixels at least;
// narrower, the chart view stacks as on a portrait screen.
const kSidePanelFit = 12 / 13;
const hundredths = (x) => Math.floor(x * 100 + 1e-6) / 100;

// The zoom the engine applies for `value`. Firefox ESR 140 keeps a zoom
// in 64ths (0.78 becomes 0.78125, 0.55 0.546875), later engines as
// given: the controls are laid out at the applied zoom, so the chart must
// be composed at it too, and the window must fit the frame at it.
// Measured, as its computed value is rounded to a few digits: a box
// `value` times 6400 pixels wide (a whole number in hundredths and in
// 64ths alike), in a corner of its own that clips it to nothing, laid out
// only while it is measured.
const zoomProbe = document.createElement('div');
zoomProbe.style.cssText = 'position: absolute; left: 0; top: 0; width: 0; height: 0; ' +
  'overflow: hidden; visibility: hidden; white-space: nowrap; display: none';
zoomProbe.innerHTML = '<div style="display: inline-block; width: 6400px; height: 1px"></div>' +
  '<span style="display: inline-block"></span>';
zoomProbe.setAttribute('aria-hidden', 'true');
document.body.appendChild(zoomProbe);
function appliedZoom(value) {
  zoomProbe.firstChild.style.zoom = String(value);
  zoomProbe.style.display = 'block';
  const applied = (zoomProbe.lastChild.getBoundingClientRect().left -
                   zoomProbe.getBoundingClientRect().left) / 6400;
  zoomProbe.style.display = 'none';
  return applied > 0 && Math.abs(applied - value) > 1e-6 ? applied : value;
}
// The fit `value` (in hundredths) as the engine applies it, a hundredth
// less while that comes out above `limit`, the frame's own fit, down to
// `least`.
function fitting(value, limit, least) {
  let applied = appliedZoom(value);
  while (applied > limit + 1e-9 && value - 0.01 >= least - 1e-9) {
    value = Math.round(value * 100 - 1) / 100;
    applied = appliedZoom(value);
  }
  return applied;
}

// The whole window scaled to the frame's width, or to its height where
// that is less, so a wide screen shows all of it. A portrait frame (a
// phone) puts the panel below the chart, so that chart and slider are on
// the screen together; the information page then fits the width alone.
// Controls and texts are scaled by CSS zoom, and the chart is composed at
// the device pixels of its fitted size: the canvas is not zoomed.
export function fitFrame() {
  // The frame measured without scroll bars: those of the view before the
  // fit would take their width off the frame for good.
  const root = document.documentElement;
  const overflow = root.style.overflow;
  root.style.overflow = 'hidden';
  const width = root.clientWidth || kFormWidth;
  const portrait = (root.clientHeight || kFormHeight) > width;
  const frameHeight = root.clientHeight || kFormHeight;
  const whole = Math.min(width / kFormWidth, frameHeight / kFormHeight);
  // Too small for the whole window: chart and panel side by side where the
  // panel's texts stay readable, else one above the other.
  const side = !portrait && whole < kMinFit && sideFits(width, frameHeight);
  const stacked = portrait || (whole < kMinFit && !side);
  // Where the fitted window would be too small to read, the information
  // page flows at its own size instead.
  const flow = stacked || side || width < kFormWidth * kMinFit;
  placeNotes(flow && !form.classList.contains('chart-view'));
  const height = frameHeight - notesHeight() - errorHeight();
  root.style.overflow = overflow;
  let infoFit;
  if (side) {
    const chart = height / kChartBottom;
    fit = fitting(Math.max(kMinColumnFit, hundredths(chart)), chart, kMinColumnFit);
    panelX = kChartColumn * fit;
    panelY = kMargin * fit;
    panelFit = sidePanelFit(width, height, fit);
    infoFit = fit;
  } else if (stacked) {
    const column = width / kChartColumn;
    fit = fitting(Math.max(kMinColumnFit, hundredths(column)), column, kMinColumnFit);
    const panel = (width - 2 * kMargin * fit) / kPanelWidth;
    panelFit = fitting(Math.min(kMaxPanelFit, Math.max(kMinFit, hundredths(panel))), panel,
                       kMinFit);
    infoFit = fitting(hundredths(width / kFormWidth), width / kFormWidth, 0);
    panelX = kMargin * fit;
    panelY = kChartBottom * fit;
  } else {
    const frame = Math.min(width / kFormWidth, height / kFormHeight);
    fit = fitting(Math.max(kMinFit, hundredths(frame)), frame, kMinFit);
    panelFit = fit;
    infoFit = fit;
  }
  // The side layout is the stacked one's, its panel placed beside the chart.
  form.classList.toggle('stacked', stacked || side);
  form.classList.toggle('side', side);
  form.classList.toggle('flow', flow);
  root.classList.add('fitted');
  const style = form.style;
  style.setProperty('--fit', String(fit));
  style.setProperty('--panel-fit', String(panelFit));
  style.setProperty('--info-fit', String(infoFit));
  if (stacked || side) {
    style.setProperty('--panel-left', panelX / panelFit + 'px');
    style.setProperty('--panel-top', panelY / panelFit + 'px');
    style.setProperty('--column-width', side ? width + 'px'
      : Math.max(kChartColumn * fit, 2 * kMargin * fit + kPanelWidth * panelFit) + 'px');
    // The texts below the panel: as wide as the panel's column.
    style.setProperty('--below-width', (side ? width - panelX - kMargin * fit
      : Math.max(kChartColumn * fit, 2 * kMargin * fit + kPanelWidth * panelFit) -
        2 * kMargin * fit) + 'px');
    // The fit display's view lies below the panel, when it is shown.
    style.setProperty('--column-height', panelY + kMargin * fit +
                      (fitShown ? kStackedFitTop + kFitView.height : kPanelHeight) * panelFit +
                      'px');
    style.setProperty('--chart-height', kChartBottom * fit + 'px');
  }
}

// Beside the chart fitted to the frame's height, the panel as wide as the
// rest of the frame allows, up to a size a finger handles well and no
// taller than the frame.
function sidePanelFit(width, height, chartFit) {
  const across = (width - (kChartColumn + kMargin) * chartFit) / kPanelWidth;
  const down = (height - 2 * kMargin * chartFit) / kPanelHeight;
  const most = Math.min(kMaxPanelFit, across);
  const wanted = Math.max(kSidePanelFit, Math.min(most, down));
  return fitting(hundredths(wanted), most, kSidePanelFit);
}
function sideFits(width, height) {
  const chart = Math.max(kMinColumnFit, hundredths(height / kChartBottom));
  return (width - (kChartColumn + kMargin) * chart) / kPanelWidth >= kSidePanelFit;
}

// The notes on presets left out: at the head of the information page where
// the page flows, and under the window's controls otherwise, in both
// views, so that they are seen in the view that is shown and never lie
// under a button. Below the window they take their height off the frame
// before the fit, and leave the window's corner, and so the chart's
// device pixels, where they were.
export const notes = $('preset-notes');
function placeNotes(atHead) {
  const panel = $('Panel2');
  if (atHead && notes.parentNode !== panel) panel.prepend(notes);
  else if (!atHead && notes.parentNode !== document.body) form.after(notes);
}
function notesHeight() {
  if (notes.hidden || notes.parentNode !== document.body) return 0;
  const style = getComputedStyle(notes);
  return Math.ceil(notes.getBoundingClientRect().height + parseFloat(style.marginTop) +
                   parseFloat(style.marginBottom));
}

// A failed start's message stands above the window, in a place of its own.
function errorHeight() {
  const box = $('start-error');
  return box.hidden ? 0 : Math.ceil(box.getBoundingClientRect().height);
}

// The canvas at the device pixels of its fitted size: the ratio handed to
// the module is the screen's times the fit, and the canvas's box is
// exactly its backing store, so nothing scales it.
// Each laying out of the whole canvas costs a start-up frame on a slow
// device: the module lays out again only what it has not laid out yet.
export let laidRatio = 0;
// The ratio the start lays the chart out at, before its first layOut.
export function setLaidRatio(value) { laidRatio = value; }
export function layOut() {
  const screen = screenRatio();
  ratio = Math.round(screen * fit * 1e6) / 1e6;
  if (laidRatio !== ratio) gw.gw_set_ratio(ratio, 0, 0);
  laidRatio = ratio;
  const width = wholeSize(gw.gw_device_width(), screen);
  const height = wholeSize(gw.gw_device_height(), screen);
  if (width.device !== gw.gw_device_width() || height.device !== gw.gw_device_height())
    gw.gw_set_ratio(ratio, width.device, height.device);
  canvas.width = width.device;
  canvas.height = height.device;
  canvas.style.width = width.css + 'px';
  canvas.style.height = height.css + 'px';
  put(gw.gw_rect_count());
  drawFit();
  times.ratio = ratio;
}

// A new frame size or screen ratio: the fit again, and the canvas when
// its ratio changed.
export function refit() {
  fitFrame();
  if (gw && Math.round(screenRatio() * fit * 1e6) / 1e6 !== ratio) layOut();
  else drawFit();
}

export function watchRatio() {
  const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  query.addEventListener('change', () => {
    refit();
    watchRatio();
  }, { once: true });
}
