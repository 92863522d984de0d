// The module's exports, and what passes between it and the page: its texts
// (NUL-terminated UTF-8 in its memory), the browser's decimal separator,
// and the device pixels it composed, put onto the chart's canvas.
import { $, context, slider } from './elements.js';

const utf8 = new TextDecoder();

export let gw = null;         // the module's exports
// ScrollBar1's position is the session's, in the module (gw_position),
// from the moment the module has read the presets; the range input's
// value only mirrors it for assistive technology, and stands for it
// until then. `session` is the module's exports from that moment on.
export let session = null;
export const position = () => (session ? session.gw_position() : Number(slider.value));
// The module's exports for the page, once it has started; for the session,
// once it has read the presets.
export function useModule(exports) { gw = exports; }
export function useSession(exports) { session = exports; }
let image = null;      // ImageData over the module's device pixels
let separator = '.';

export const utf8Encoder = new TextEncoder();
// A NUL-terminated UTF-8 text the module left at `start` (of `exports`
// while it starts, before it is the page's `gw`).
export function text(start, exports = gw) {
  const bytes = new Uint8Array(exports.memory.buffer, start);
  return utf8.decode(bytes.subarray(0, bytes.indexOf(0)));
}

// The decimal separator of the browser's language: its first character,
// as the desktop takes the first character of the regional setting.
// A language the browser names but Intl does not know (WebKit passes on
// a locale such as "C") is passed over; with none left, a full stop.
function readSeparator() {
  separator = '.';
  for (const language of navigator.languages || [navigator.language]) {
    let parts;
    try {
      parts = new Intl.NumberFormat(language).formatToParts(1.5);
    } catch {
      continue;
    }
    const decimal = parts.find((part) => part.type === 'decimal');
    // The first code point, whatever character it is ("٫" too).
    if (decimal && decimal.value) separator = [...decimal.value][0];
    return;
  }
}

// The browser's separator into the module's session (`exports`, as `text`
// takes it), and the literature value's label the session then writes.
// The language governs the words, the browser's number format the
// numbers, as in the value box.
let separatorSent = false;
export function sendSeparator(exports) {
  readSeparator();
  utf8Encoder.encodeInto(separator + '\0',
                         new Uint8Array(exports.memory.buffer, exports.gw_separator(), 16));
  exports.gw_set_separator();
  separatorSent = true;
  showLabel(exports);
}
export function showLabel(exports) {
  if (separatorSent) window.gwPage.fill('Label2.caption', text(exports.gw_literature_label(), exports));
}

// Every text the slider gives, as the module's session put them out.
export function updateTexts() {
  slider.setAttribute('aria-valuetext', text(gw.gw_spoken_value()));
  $('slider-description').textContent = text(gw.gw_slider_description());
  return text(gw.gw_value_text());
}

export function deviceImage() {
  const width = gw.gw_device_width(), height = gw.gw_device_height();
  const start = gw.gw_device();
  if (!image || image.data.buffer !== gw.memory.buffer || image.data.byteOffset !== start ||
      image.width !== width || image.height !== height) {
    image = new ImageData(new Uint8ClampedArray(gw.memory.buffer, start, width * height * 4),
                          width, height);
  }
  return image;
}

// The module's changed device rectangles onto the canvas, each put once.
export function put(count) {
  const picture = deviceImage();
  const rects = new Int32Array(gw.memory.buffer, gw.gw_rects(), count * 4);
  for (let i = 0; i < count * 4; i += 4)
    context.putImageData(picture, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
}
// A text into the module's input (gw_input), for the call that reads it.
export function writeInput(exports, value) {
  const bytes = utf8Encoder.encode(value);
  new Uint8Array(exports.memory.buffer, exports.gw_input(bytes.length), bytes.length).set(bytes);
}
