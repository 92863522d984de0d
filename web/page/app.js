// The page's start: the module and the chart's picture fetched, the module
// started once the information page is on the screen (or at once when the
// student asks for the chart), and a start that fails said. The window's
// jobs are modules of their own beside this one (modules/); the
// build bundles them into one script, app.js, in the folder and inline in
// the single file.
import { answerHidden, chartPixels, putChart, showAnswer } from './modules/answer.js';
import { $, context, form, times } from './modules/elements.js';
import {
  fit, fitFrame, laidRatio, layOut, refit, screenRatio, setLaidRatio, watchRatio, wholeSize
} from './modules/fit.js';
import { showFit } from './modules/fit_display.js';
import { deviceImage, gw, sendSeparator, updateTexts, useModule } from './modules/module.js';
import { presetQuery, readPresets, root, startAsPreset } from './modules/presets.js';
import { profileName, sendProfile, setShownProfile, shownProfile } from './modules/profile.js';
import { placeThumb, takeRange } from './modules/slider.js';
import { Button4Click } from './modules/views.js';
import { refreshFiles } from './modules/worker.js';

// --- Start-up --------------------------------------------------------------

async function bytesOf(name) {
  const files = { module: 'gravitationswellen.wasm', chart: 'chart.png',
                  'chart-open-patch': 'chart-open-patch.png' };
  const response = await fetch(window.gwInline ? window.gwInline[name] : files[name]);
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  // The single file carries its module gzipped (assemble.py), a third of
  // its size; a server compresses the folder's as it sends it.
  if (window.gwInline && name === 'module')
    return new Response(response.body.pipeThrough(new DecompressionStream('gzip')));
  return response;
}

// A task of its own for each heavy step, so that a click or a key in
// between is taken at once.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

async function start() {
  const [module, chartResponse] = await Promise.all([bytesOf('module'), bytesOf('chart')]);
  const { instance } = await WebAssembly.instantiate(await module.arrayBuffer(), {});
  // A chart picture's own bytes, untouched by any colour management.
  async function pixelsOf(response) {
    const bitmap = await createImageBitmap(await response.blob(),
      { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const scratch = document.createElement('canvas');
    scratch.width = bitmap.width;
    scratch.height = bitmap.height;
    const scratchContext = scratch.getContext('2d', { willReadFrequently: true });
    scratchContext.drawImage(bitmap, 0, 0);
    return scratchContext.getImageData(0, 0, bitmap.width, bitmap.height).data;
  }
  chartPixels.full = await pixelsOf(chartResponse);
  await nextTask();

  const exports = instance.exports;
  exports._initialize();
  // The notes of presets write numbers in the browser's separator: with
  // presets it is asked first (the page is not shown until they are
  // applied), without them once the chart is laid out (below).
  if (presetQuery) sendSeparator(exports);
  readPresets(exports);
  // The chart without its printed prediction, only where the answer is
  // hidden: the chart with the open chart's pixels where the two differ
  // (the patch is transparent elsewhere).
  if (answerHidden()) {
    const patch = await pixelsOf(await bytesOf('chart-open-patch'));
    const open = chartPixels.full.slice();
    for (let i = 0; i < patch.length; i += 4) {
      if (patch[i + 3] === 0) continue;
      open[i] = patch[i];
      open[i + 1] = patch[i + 1];
      open[i + 2] = patch[i + 2];
    }
    chartPixels.open = open;
  }
  putChart(exports, answerHidden() ? 'open' : 'full');
  fitFrame();
  // The canvas's size at its ratio first, which costs nothing before the
  // start; then the start lays the chart out once, at that size, in the
  // palette in force.
  const screen = screenRatio();
  setLaidRatio(Math.round(screen * fit * 1e6) / 1e6);
  setShownProfile(profileName());
  sendProfile(exports, shownProfile);
  exports.gw_set_ratio(laidRatio, 0, 0);
  exports.gw_start(laidRatio, wholeSize(exports.gw_device_width(), screen).device,
                   wholeSize(exports.gw_device_height(), screen).device);
  await nextTask();
  useModule(exports);
  takeRange(gw);
  // Only the slider's texts and the literature value need the browser's
  // separator: asked here, as the browser's first number format costs a
  // slow device a frame or more. It goes in as UTF-8, NUL-terminated: one
  // character takes at most four of the module's sixteen bytes.
  if (!presetQuery) sendSeparator(gw);
  updateTexts();  // the slider's real texts from the start
  layOut();
  showAnswer();
  watchRatio();
  if (presetQuery) startAsPreset();
  warmCanvas().then(() => {
    times.ready = performance.now();
    document.documentElement.dataset.ready = 'true';
  });
}

// A canvas costs a slow device most in its first two frames on the screen,
// while the compositor takes its first buffers: they are spent now, with
// the canvas painted unseen under the information page (style.css), so
// that "zum Programm" only draws the curve. A page not shown has no
// frames, and waits no longer than a moment for them.
function warmCanvas() {
  const frame = () => new Promise((resolve) => {
    const timer = setTimeout(resolve, 250);
    requestAnimationFrame(() => setTimeout(() => {
      clearTimeout(timer);
      resolve();
    }));
  });
  return frame().then(() => {
    // The corner's pixel once more, unchanged: the canvas changes, as at a curve.
    context.putImageData(deviceImage(), 0, 0, 0, 0, 1, 1);
    return frame();
  });
}

// A start that fails says why, and what a teacher or an administrator can
// do about it: the two causes seen on learning platforms first.
function startFailed(error) {
  const text = window.gwPage.text;
  let cause, help;
  if (error instanceof WebAssembly.CompileError) {
    cause = text('page.start_error.csp_cause');
    help = text('page.start_error.csp_help');
  } else if (window.origin === 'null' && location.protocol.startsWith('http')) {
    cause = text('page.start_error.sandbox_cause');
    help = text('page.start_error.sandbox_help');
  } else if (location.protocol === 'file:') {
    cause = text('page.start_error.file_cause');
    help = text('page.start_error.file_help');
  } else {
    cause = text('page.start_error.load_cause');
    help = text('page.start_error.load_help');
  }
  $('start-error-cause').textContent = cause;
  $('start-error-help').textContent = help;
  $('start-error-detail').textContent = text('page.start_error.detail', String(error));
  $('start-error-button').textContent = text('page.start_error.button_reason');
  $('start-error').hidden = false;
  // The way to the chart leads nowhere now: it says so, and why, and stays
  // in the tab order, so that a screen reader finds it and its reason.
  const button = $('Button4');
  button.setAttribute('aria-disabled', 'true');
  button.setAttribute('aria-describedby', 'start-error-button start-error-cause');
  refit();
}

// The module starts once the information page is on the screen (a frame,
// then a task after its paint), or at once when the student asks for
// the chart: the page is usable before any chart is composed.
let starting = null;
function startOnce() {
  if (!starting) {
    starting = start().then(refreshFiles, (error) => {
      document.documentElement.dataset.ready = 'failed';
      document.documentElement.dataset.error = String(error);
      startFailed(error);
      console.error(error);
      throw error;
    });
  }
  return starting;
}
$('Button4').addEventListener('click', () => {
  if (gw) Button4Click();
  else startOnce().then(() => { if (!form.classList.contains('chart-view')) Button4Click(); },
                        () => {});
});

form.tabIndex = -1;
// Fitted first, so that the view is laid out once, at its fitted size
// (with the fit display where the address asks for it).
showFit();
placeThumb();
window.addEventListener('resize', refit);
const afterPaint = () => requestAnimationFrame(() => setTimeout(() => startOnce().catch(() => {})));
// Presets wait for the module, so it starts at once; a failed start shows
// the page as it is, with its message.
if (presetQuery) startOnce().catch(() => root.classList.remove('presets-pending'));
else if (document.readyState === 'complete') afterPaint();
else window.addEventListener('load', afterPaint, { once: true });
