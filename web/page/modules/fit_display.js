// The numbers behind the fit (the preset fit=on): the deviation under the
// slider and the residual view.
import { $, form } from './elements.js';
import {
  captionShift, fit, fitFrame, kFitView, kStackedFitTop, panelFit, panelX, panelY, ratio,
  screenRatio, viewFit, wholeSize
} from './fit.js';
import { gw, session, text } from './module.js';

// --- The numbers behind the fit -------------------------------------------

// Shown with the preset fit=on, which the page's start puts on the root
// element (data-fit); otherwise none of it is drawn or in the
// accessibility tree. The residual view's canvas, like the chart's, is
// composed at the device pixels of its fitted size; its corner lies on a
// whole CSS pixel that is a whole device pixel, at or before the view's
// first device pixel, and the few pixels more show the window's grey.
const fitView = $('Image3');
const fitContext = fitView.getContext('2d', { alpha: false, willReadFrequently: true });
const fitParts = [...document.querySelectorAll('.fit-display')];
export let fitShown = false;

function wholeStart(device, screen) {
  for (let css = Math.floor(device / screen + 1e-9); css > device / screen - 64; --css) {
    const exact = css * screen;
    if (Math.abs(exact - Math.round(exact)) < 1e-6) return { css, device: Math.round(exact) };
  }
  return { css: device / screen, device };
}

// The view lies below the panel, at the panel's size. Where the panel is
// at the chart's size beside it, as in the window, the view is the
// window's: composed at the chart's ratio from the window's corner, as the
// desktop composes it, device pixel for device pixel. Elsewhere it follows
// the panel on a canvas whose corner is the view's own.
export function drawFit() {
  if (!fitShown || !gw) return;
  const screen = screenRatio();
  const asWindow = form.classList.contains('side') && panelFit === fit && viewFit === fit &&
    captionShift === 0;
  const at = asWindow ? { x: kFitView.left, y: kFitView.top } : { x: 0, y: 0 };
  const viewRatio = asWindow ? ratio : Math.round(screen * viewFit * 1e6) / 1e6;
  const corner = (css, edge) => asWindow ? gw.gw_first_device_pixel(edge, viewRatio)
    : Math.round(css * screen);
  const left = wholeStart(corner(panelX, at.x), screen);
  const top = wholeStart(corner(panelY + kStackedFitTop * panelFit + captionShift, at.y), screen);
  const origin = asWindow ? { x: 0, y: 0 } : { x: left.device, y: top.device };
  const right = origin.x + gw.gw_first_device_pixel(at.x + kFitView.width, viewRatio);
  const bottom = origin.y + gw.gw_first_device_pixel(at.y + kFitView.height, viewRatio);
  const width = wholeSize(right - left.device, screen);
  const height = wholeSize(bottom - top.device, screen);
  gw.gw_fit(viewRatio, at.x, at.y, left.device - origin.x, top.device - origin.y,
            width.device, height.device);
  if (fitView.width !== width.device) fitView.width = width.device;
  if (fitView.height !== height.device) fitView.height = height.device;
  fitView.style.left = left.css + 'px';
  fitView.style.top = top.css + 'px';
  fitView.style.width = width.css + 'px';
  fitView.style.height = height.css + 'px';
  const pixels = new Uint8ClampedArray(gw.memory.buffer, gw.gw_fit_device(),
                                       width.device * height.device * 4);
  fitContext.putImageData(new ImageData(pixels, width.device, height.device), 0, 0);
  $('Label6').textContent = text(gw.gw_fit_value());
  $('residual-description').textContent = text(gw.gw_fit_description());
}

// Follows the root element's data-fit; a test may set it and call this
// again (window.gwFitDisplay).
export function showFit() {
  fitShown = document.documentElement.dataset.fit === 'on';
  if (session) session.gw_show_fit(fitShown ? 1 : 0);
  for (const part of fitParts) part.hidden = !fitShown;
  fitFrame();
  drawFit();
}
window.gwFitDisplay = showFit;
new MutationObserver(showFit).observe(document.documentElement,
                                      { attributes: true, attributeFilter: ['data-fit'] });
