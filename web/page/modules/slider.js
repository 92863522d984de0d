// ScrollBar1: the drawn scroll bar over the range input, its keys, the
// pointer on it, and the session's position on both.
import { bar, slider, thumb } from './elements.js';
import { kArrow } from './fit.js';
import { gw, position } from './module.js';
import { showCheck } from './answer.js';
import { PlotParabola } from './views.js';

// The slider's range and steps come from the module once it has started;
// until then the thumb stands by the range input's own attributes.
export let kMin = Number(slider.min), kMax = Number(slider.max), kSmallChange = 0, kLargeChange = 0;
export function takeRange(exports) {
  kMin = exports.gw_min_position();
  kMax = exports.gw_max_position();
  kSmallChange = exports.gw_small_change();
  kLargeChange = exports.gw_large_change();
}

// --- ScrollBar1 --------------------------------------------------------

function thumbRange() { return bar.clientWidth - 2 * kArrow - thumb.offsetWidth; }
export function placeThumb() {
  thumb.style.left = kArrow + Math.round((position() - kMin) * thumbRange() / (kMax - kMin)) + 'px';
}
// The fit widens the bar to the frame: the thumb keeps its position.
new ResizeObserver(placeThumb).observe(bar);
// The session's position on the range input and the thumb.
export function showPosition() {
  slider.value = String(position());
  placeThumb();
}

// The session clamps, and the change fires only when the position really
// changes.
function setPosition(next) {
  if (!gw || !gw.gw_set_position(Math.round(next))) return;
  showPosition();
  ScrollBar1Change();
}
function ScrollBar1Change() {
  if (gw) PlotParabola();
  showCheck();
  document.dispatchEvent(new Event('gw-slider-moved'));  // for platform.js
}

// The web's keys for a slider (not the desktop scroll bar's): Right and Up
// increase, Page Up by ten; the range input's own steps are replaced, as
// its Page keys would move a tenth of the range.
function keyStep(key) {
  switch (key) {
    case 'ArrowRight': case 'ArrowUp': return kSmallChange;
    case 'ArrowLeft': case 'ArrowDown': return -kSmallChange;
    case 'PageUp': return kLargeChange;
    case 'PageDown': return -kLargeChange;
    case 'Home': return kMin - position();
    case 'End': return kMax - position();
    default: return null;
  }
}
slider.addEventListener('keydown', (event) => {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const step = keyStep(event.key);
  if (step === null) return;
  setPosition(position() + step);
  event.preventDefault();
});
// A screen reader's step (VoiceOver's swipe, TalkBack's volume keys) sets
// the range input's value itself.
slider.addEventListener('input', () => {
  setPosition(Number(slider.value));
  slider.value = String(position());
});

// Arrow buttons and the track repeat while held, as a scroll bar does.
let repeat = 0;
function stopRepeat() { clearTimeout(repeat); repeat = 0; }
function holdRepeating(step) {
  step();
  const again = (delay) => { repeat = setTimeout(() => { step(); again(50); }, delay); };
  again(400);
}

// The pointer's place in the slider's own pixels: the fit zooms the
// panel, and the pointer comes in the frame's. Chromium and Firefox give
// the slider's box in the frame's pixels too, WebKit in the slider's own.
function sliderX(event) {
  let zoom = 1;
  for (let e = bar; e; e = e.parentElement) zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
  const box = bar.getBoundingClientRect();
  if (zoom !== 1 && Math.abs(box.width - bar.offsetWidth) < 0.5)
    return event.clientX / zoom - box.left;
  return (event.clientX - box.left) / zoom;
}

let drag = null;
// Each part takes its own press, on the invisible box around it. Chromium
// moves a touch to the nearest element that takes clicks (a click or mouse
// listener, or the focus), by that element's own box: with a pointer
// listener on the bar alone, a touch beside the right arrow went to the
// value box. So each part also takes the click that ends its press, which
// the press has already done.
function onPress(part, action) {
  part.addEventListener('click', (event) => event.stopPropagation());
  part.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    event.preventDefault();
    event.stopPropagation();
    slider.focus();
    bar.setPointerCapture(event.pointerId);
    action(sliderX(event));
  });
}
onPress(thumb.querySelector('.reach'), (x) => { drag = { grab: x - thumb.offsetLeft }; });
onPress(bar.querySelector('.left .reach'),
        () => holdRepeating(() => setPosition(position() - kSmallChange)));
onPress(bar.querySelector('.right .reach'),
        () => holdRepeating(() => setPosition(position() + kSmallChange)));
// The track: towards the press, until the thumb reaches it.
onPress(bar, (x) => holdRepeating(() => {
  const left = thumb.offsetLeft;
  if (x < left) setPosition(position() - kLargeChange);
  else if (x >= left + thumb.offsetWidth) setPosition(position() + kLargeChange);
}));
bar.addEventListener('pointermove', (event) => {
  if (!drag) return;
  const left = sliderX(event) - drag.grab - kArrow;
  setPosition(kMin + left * (kMax - kMin) / thumbRange());
});
export const release = () => { drag = null; stopRepeat(); };
bar.addEventListener('pointerup', release);
bar.addEventListener('pointercancel', release);
bar.addEventListener('lostpointercapture', release);
