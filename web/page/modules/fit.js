// The fit: the chart fitted to its frame with the panel beside it ('side')
// or below it ('stacked'), the information page at its own size or
// flowing ('flow'), and the chart's canvas at the device pixels of its
// fitted size.
import { $, bar, canvas, form, times } from './elements.js';
import { drawFit, fitShown } from './fit_display.js';
import { gw, put } from './module.js';

export let ratio = 1;         // device pixels per window pixel the chart is composed at
export let fit = 1;           // CSS pixels per window pixel: the view fitted to its frame
export let panelFit = 1;      // the same for ScrollBar1's panel: its own size, not the frame's
// The fit display's residual view below the panel: its CSS pixels per
// window pixel, and how far its caption's further lines move it down.
export let viewFit = 1, captionShift = 0;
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
// (margin, chart, margin) and ScrollBar1's panel, its left edge beside the
// chart; ScrollBar1's arrows; the fit display's residual view, and its
// distance below the panel's top (in the panel's pixels).
// Written into the page at build time from the window description.
export const {
  formWidth: kFormWidth, formHeight: kFormHeight, chartColumn: kChartColumn,
  chartBottom: kChartBottom, panelWidth: kPanelWidth, panelHeight: kPanelHeight,
  panelLeft: kPanelLeft, margin: kMargin, arrow: kArrow, fitView: kFitView,
  stackedFitTop: kStackedFitTop,
} = JSON.parse($('gw-window').textContent);

// The rule of the fit: texts keep their own size. The fit sizes the chart
// alone, which is a picture composed at its device pixels; the panel, the
// information page and every line of text stay at the window's size in
// CSS pixels, so that the browser's zoom (the reader's) enlarges them as
// on any page, twice at 200 %, and a frame never shrinks them. On a
// projector a zoom of 150 % enlarges the texts and leaves the chart as it
// was: it fills the frame's height either way. Below this fit the chart
// would be too small to read beside the panel: it then spans the frame's
// width, the panel below it, down to a fit that still leaves a 320 CSS px
// frame (400 % zoom) its scroll bar.
const kMinChartFit = 0.45, kMinColumnFit = 0.4;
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

// The slider's width, and the places of what stands right of its end on
// its rows (the value box, the check's buttons), which move with its end
// when the panel widens; the source line's size. As the style sheet gives
// them: read before the window is laid out, as computed lengths in pixels.
const panel = $('Panel1'), band = $('Label3');
const pixels = (element, property) => parseFloat(getComputedStyle(element)[property]);
const kBarWidth = pixels(bar, 'width');
const kBarEnd = pixels(bar, 'left') + kBarWidth, kBarTop = pixels(bar, 'top');
const kBesideBar = [...panel.children]
  .filter((e) => e !== bar && pixels(e, 'left') >= kBarEnd && pixels(e, 'top') >= kBarTop - kArrow)
  .map((element) => ({ element, left: pixels(element, 'left') }));
const kBandFont = pixels(band, 'fontSize'), kBandLine = pixels(band, 'lineHeight');
const caption = $('Label7'), kCaptionLine = pixels(caption, 'lineHeight');
// The narrowest the panel may be at its own size: what stands at a fixed
// place (the buttons' row) keeps its place, and the slider keeps its
// arrows, its thumb and a track of their size.
const kLeastPanel = Math.max(
  ...[...panel.children].filter((e) => e !== bar && !kBesideBar.some((b) => b.element === e))
    .map((e) => pixels(e, 'left') + (pixels(e, 'width') || 0)).filter(Number.isFinite),
  kPanelWidth - (kBarWidth - 4 * kArrow)) + pixels(panel, 'borderRightWidth');

// A landscape frame shows the chart fitted to the frame's height, or to
// the width the panel beside it leaves, with the panel at the window's
// place beside it; a 1025 x 705 frame is the window itself. A portrait
// frame (a phone), or one too narrow for both side by side (400 % zoom),
// puts the panel below a chart as wide as the frame, so that chart and
// slider are on the screen together. Either way the panel reaches to the
// frame's right margin and its slider with it: a laptop's or a phone's
// width is a longer slider. The information page is the window's at its
// own size where the frame holds it, and flows in one column at that size
// where it does not. The canvas is not zoomed: the chart is composed at
// the device pixels of its fitted size.
export function fitFrame() {
  // The frame measured without scroll bars: those of the view before the
  // fit would take their width off the frame for good.
  const root = document.documentElement;
  const overflow = root.style.overflow;
  root.style.overflow = 'hidden';
  const width = root.clientWidth || kFormWidth;
  const frameHeight = root.clientHeight || kFormHeight;
  const portrait = frameHeight > width;
  // The notes under the window take their height off the frame: where the
  // window and they do not fit, the page flows and they go to its head.
  placeNotes(false);
  const below = frameHeight - notesHeight() - errorHeight();
  const flow = width < kFormWidth || below < kFormHeight;
  placeNotes(flow && !form.classList.contains('chart-view'));
  const height = frameHeight - notesHeight() - errorHeight();
  layOutFrame(width, height, portrait, flow);
  // A chart view taller than the frame scrolls, and a classic scroll bar
  // takes its width off the frame: the view is laid out again without it,
  // so that nothing reaches past the frame's width (overlay scroll bars
  // take none; the information page flows into any width).
  const gutter = scrollBarWidth();
  if (gutter > 0 && form.classList.contains('chart-view') && root.scrollHeight > frameHeight + 0.5)
    layOutFrame(width - gutter, height, portrait, flow);
  root.style.overflow = overflow;
}

// The width a classic scroll bar takes, in CSS pixels; measured once.
let scrollBar = -1;
function scrollBarWidth() {
  if (scrollBar < 0) {
    const probe = document.createElement('div');
    probe.style.cssText = 'position: absolute; top: 0; left: 0; width: 100px; height: 50px; ' +
      'overflow: scroll; visibility: hidden';
    document.body.appendChild(probe);
    scrollBar = probe.offsetWidth - probe.clientWidth;
    probe.remove();
  }
  return scrollBar;
}

function layOutFrame(width, height, portrait, flow) {
  const root = document.documentElement;
  const beside = Math.min((width - kMargin - kPanelWidth) / kPanelLeft,
                          height / kChartBottom);
  const side = !portrait && beside >= kMinChartFit;
  if (side) {
    fit = fitting(hundredths(beside), beside, kMinChartFit);
    panelFit = 1;
    panelX = kPanelLeft * fit;
    panelY = kMargin * fit;
  } else {
    const column = width / kChartColumn;
    fit = fitting(Math.max(kMinColumnFit, hundredths(column)), column, kMinColumnFit);
    // The panel at its own size, as wide as the frame, its slider shorter
    // where the frame is narrower than the window's panel (320 CSS px at
    // 400 % zoom, less a scroll bar); zoomed down only below its least
    // width. A margin as the chart's, or what the frame leaves.
    panelFit = width >= kLeastPanel ? 1
      : fitting(hundredths(width / kLeastPanel), width / kLeastPanel, 0);
    panelX = Math.max(0, Math.min(kMargin * fit, (width - kLeastPanel * panelFit) / 2));
    panelY = kChartBottom * fit;
  }
  // The panel's width to the frame's right margin (the window's margin, or
  // the left one under a portrait chart), in the panel's pixels: wider or
  // narrower than the window's by `extra`.
  const rightMargin = side ? kMargin : panelX;
  const extra = (width - rightMargin - panelX) / panelFit - kPanelWidth;
  panel.style.width = kPanelWidth + extra + 'px';
  bar.style.width = kBarWidth + extra + 'px';
  for (const { element, left } of kBesideBar) element.style.left = left + extra + 'px';
  // The source line under the chart, at its own size, where the chart is
  // at the window's size or larger and so has room for it; under a smaller
  // chart it goes below the panel.
  const bandUnder = side && fit >= 1;
  band.style.fontSize = bandUnder ? kBandFont / fit + 'px' : '';
  band.style.lineHeight = bandUnder ? kBandLine / fit + 'px' : '';
  form.classList.toggle('band-under', bandUnder);
  form.classList.toggle('stacked', !side);
  form.classList.toggle('side', side);
  form.classList.toggle('flow', flow);
  root.classList.add('fitted');
  const style = form.style;
  style.setProperty('--fit', String(fit));
  style.setProperty('--panel-fit', String(panelFit));
  style.setProperty('--panel-left', panelX / panelFit + 'px');
  style.setProperty('--panel-top', panelY / panelFit + 'px');
  const columnWidth = side ? width : Math.max(kChartColumn * fit, width);
  style.setProperty('--column-width', columnWidth + 'px');
  // The texts below the panel: as wide as the panel.
  style.setProperty('--below-width', (kPanelWidth + extra) * panelFit + 'px');
  // The fit display's view lies below the panel, when it is shown, as wide
  // as the panel at most (a picture: it may be smaller, its caption wraps
  // instead, and the view moves down by the caption's further lines).
  viewFit = Math.min(panelFit, hundredths((kPanelWidth + extra) * panelFit / kFitView.width));
  captionShift = fitShown ? Math.max(0, caption.offsetHeight - kCaptionLine) * panelFit : 0;
  style.setProperty('--column-height', panelY + kMargin * fit + (fitShown
    ? kStackedFitTop * panelFit + captionShift + kFitView.height * viewFit
    : kPanelHeight * panelFit) + 'px');
  style.setProperty('--chart-height', kChartBottom * fit + 'px');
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

// The other view shown: notes at the head of a flowing information page
// go under the chart, and a chart view taller than the frame leaves room
// for a classic scroll bar. Neither on a phone without notes, where a
// fit again would only cost the first curve a frame's time.
export function viewChanged() {
  if ((!notes.hidden && form.classList.contains('flow')) || scrollBarWidth() > 0) refit();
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
