// The window in a page: the controls of the window description, the slider's
// behaviour, and the redraw through the module (the project's own C++).
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const form = $('Form1'), canvas = $('Image1'), slider = $('ScrollBar1'), edit = $('Edit1');
  // ScrollBar1 is the range input; its picture, the drawn scroll bar, takes
  // the pointer.
  const bar = $('ScrollBar1Picture'), thumb = bar.querySelector('.thumb');
  // Every picture reaches the canvas as the module's pixels, put from the CPU:
  // a canvas kept in main memory suits that. WebKitGTK's GPU canvas also
  // crashes its web process now and then under a quick run of putImageData.
  const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
  const utf8 = new TextDecoder();
  const times = (window.gwTimes = {});

  let gw = null;         // the module's exports
  // The slider's range and steps come from the module once it has started;
  // until then the thumb stands by the range input's own attributes.
  let kMin = Number(slider.min), kMax = Number(slider.max), kSmallChange = 0, kLargeChange = 0;
  // ScrollBar1's position is the session's, in the module (gw_position),
  // from the moment the module has read the presets; the range input's
  // value only mirrors it for assistive technology, and stands for it
  // until then. `session` is the module's exports from that moment on.
  let session = null;
  const position = () => (session ? session.gw_position() : Number(slider.value));
  let ratio = 1;         // device pixels per window pixel the chart is composed at
  let fit = 1;           // CSS pixels per window pixel: the view fitted to its frame
  let panelFit = 1;      // the same for ScrollBar1's panel below a portrait chart
  let image = null;      // ImageData over the module's device pixels
  let separator = '.';

  const utf8Encoder = new TextEncoder();
  // A NUL-terminated UTF-8 text the module left at `start` (of `exports`
  // while it starts, before it is the page's `gw`).
  function text(start, exports = gw) {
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
  function sendSeparator(exports) {
    readSeparator();
    utf8Encoder.encodeInto(separator + '\0',
                           new Uint8Array(exports.memory.buffer, exports.gw_separator(), 16));
    exports.gw_set_separator();
    separatorSent = true;
    showLabel(exports);
  }
  function showLabel(exports) {
    if (separatorSent) window.gwPage.fill('Label2.caption', text(exports.gw_literature_label(), exports));
  }

  // Every text the slider gives, as the module's session put them out.
  function updateTexts() {
    slider.setAttribute('aria-valuetext', text(gw.gw_spoken_value()));
    $('slider-description').textContent = text(gw.gw_slider_description());
    return text(gw.gw_value_text());
  }

  function deviceImage() {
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
  function put(count) {
    const picture = deviceImage();
    const rects = new Int32Array(gw.memory.buffer, gw.gw_rects(), count * 4);
    for (let i = 0; i < count * 4; i += 4)
      context.putImageData(picture, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
  }

  // devicePixelRatio is a single-precision number (1.1 comes as
  // 1.10000002...): the ratio meant is the one with a few decimals.
  function screenRatio() {
    return Math.round((window.devicePixelRatio || 1) * 1e6) / 1e6;
  }

  // A size in CSS pixels whose device pixels are a whole number: the
  // browser draws a canvas unscaled only when its box is exactly its
  // backing store, and a box of, say, 1048 / 1.5 CSS pixels cannot be laid
  // out exactly. The few device pixels more lie under the window's grey
  // margin, the credit band or the panel.
  function wholeSize(device, screen) {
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
  const {
    formWidth: kFormWidth, formHeight: kFormHeight, chartColumn: kChartColumn,
    chartBottom: kChartBottom, panelWidth: kPanelWidth, panelHeight: kPanelHeight,
    margin: kMargin, arrow: kArrow, fitView: kFitView, stackedFitTop: kStackedFitTop,
  } = JSON.parse($('gw-window').textContent);
  // Below these the texts are too small to read: the view keeps its size
  // there and the frame scrolls. The panel under a portrait chart grows to
  // the screen's width, up to a size a finger handles well.
  const kMinFit = 0.6, kMinColumnFit = 0.45, kMaxPanelFit = 1.6;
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
  function fitFrame() {
    // The frame measured without scroll bars: those of the view before the
    // fit would take their width off the frame for good.
    const root = document.documentElement;
    const overflow = root.style.overflow;
    root.style.overflow = 'hidden';
    const width = root.clientWidth || kFormWidth;
    const stacked = (root.clientHeight || kFormHeight) > width;
    // Where the fitted window would be too small to read, the information
    // page flows at its own size instead.
    const flow = stacked || width < kFormWidth * kMinFit;
    placeNotes(flow && !form.classList.contains('chart-view'));
    const height = (root.clientHeight || kFormHeight) - notesHeight() - errorHeight();
    root.style.overflow = overflow;
    let infoFit;
    if (stacked) {
      const column = width / kChartColumn;
      fit = fitting(Math.max(kMinColumnFit, hundredths(column)), column, kMinColumnFit);
      const panel = (width - 2 * kMargin * fit) / kPanelWidth;
      panelFit = fitting(Math.min(kMaxPanelFit, Math.max(kMinFit, hundredths(panel))), panel,
                         kMinFit);
      infoFit = fitting(hundredths(width / kFormWidth), width / kFormWidth, 0);
    } else {
      const frame = Math.min(width / kFormWidth, height / kFormHeight);
      fit = fitting(Math.max(kMinFit, hundredths(frame)), frame, kMinFit);
      panelFit = fit;
      infoFit = fit;
    }
    form.classList.toggle('stacked', stacked);
    form.classList.toggle('flow', flow);
    root.classList.add('fitted');
    const style = form.style;
    style.setProperty('--fit', String(fit));
    style.setProperty('--panel-fit', String(panelFit));
    style.setProperty('--info-fit', String(infoFit));
    if (stacked) {
      style.setProperty('--panel-left', kMargin * fit / panelFit + 'px');
      style.setProperty('--panel-top', kChartBottom * fit / panelFit + 'px');
      style.setProperty('--column-width', Math.max(kChartColumn * fit,
                                                   2 * kMargin * fit + kPanelWidth * panelFit) + 'px');
      // The fit display's view lies below the panel, when it is shown.
      style.setProperty('--column-height', (kChartBottom + kMargin) * fit +
                        (fitShown ? kStackedFitTop + kFitView.height : kPanelHeight) * panelFit +
                        'px');
    }
  }

  // The notes on presets left out: at the head of the information page where
  // the page flows, and under the window's controls otherwise, in both
  // views, so that they are seen in the view that is shown and never lie
  // under a button. Below the window they take their height off the frame
  // before the fit, and leave the window's corner, and so the chart's
  // device pixels, where they were.
  const notes = $('preset-notes');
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
  let laidRatio = 0;
  function layOut() {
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
  function refit() {
    fitFrame();
    if (gw && Math.round(screenRatio() * fit * 1e6) / 1e6 !== ratio) layOut();
    else drawFit();
  }

  function watchRatio() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      refit();
      watchRatio();
    }, { once: true });
  }

  // Where the value box cannot size itself to its text (no field-sizing in
  // WebKit), it is widened to it: WCAG's text spacing makes the text wider
  // than the window's box.
  const sizesItself = window.CSS && CSS.supports && CSS.supports('field-sizing', 'content');
  function fitEdit() {
    if (sizesItself) return;
    edit.style.width = '';
    if (edit.scrollWidth > edit.clientWidth)
      edit.style.width = edit.scrollWidth + edit.offsetWidth - edit.clientWidth + 'px';
  }

  function PlotParabola() {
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

  // --- The colour profile ------------------------------------------------

  // The palette in force, as the style sheet decides it (data-profile on
  // the root element, more contrast asked for, forced colours), by its
  // name: "projector" or the window's own, "standard". The canvas follows
  // it live.
  function profileName() {
    const name = getComputedStyle(document.documentElement).getPropertyValue('--colour-profile');
    return name.trim() === 'projector' ? 'projector' : 'standard';
  }
  // A text into the module's input (gw_input), for the call that reads it.
  function writeInput(exports, value) {
    const bytes = utf8Encoder.encode(value);
    new Uint8Array(exports.memory.buffer, exports.gw_input(bytes.length), bytes.length).set(bytes);
  }
  function sendProfile(exports, name) {
    writeInput(exports, name);
    exports.gw_set_profile();
  }
  let shownProfile = 'standard';
  function followProfile() {
    if (!gw || profileName() === shownProfile) return;
    shownProfile = profileName();
    sendProfile(gw, shownProfile);
    gw.gw_start(ratio);
    layOut();
    if (form.classList.contains('chart-view')) PlotParabola();
  }
  new MutationObserver(followProfile).observe(document.documentElement,
    { attributes: true, attributeFilter: ['data-profile'] });
  for (const query of ['(prefers-contrast: more)', '(forced-colors: active)'])
    window.matchMedia(query).addEventListener('change', followProfile);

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
  let fitShown = false;

  function wholeStart(device, screen) {
    for (let css = Math.floor(device / screen + 1e-9); css > device / screen - 64; --css) {
      const exact = css * screen;
      if (Math.abs(exact - Math.round(exact)) < 1e-6) return { css, device: Math.round(exact) };
    }
    return { css: device / screen, device };
  }

  // Under a portrait chart the view follows the panel, below it at the
  // panel's fit, on a canvas whose corner is the view's own.
  function drawFit() {
    if (!fitShown || !gw) return;
    const screen = screenRatio();
    const stacked = form.classList.contains('stacked');
    const at = stacked ? { x: 0, y: 0 } : { x: kFitView.left, y: kFitView.top };
    const viewRatio = stacked ? Math.round(screen * panelFit * 1e6) / 1e6 : ratio;
    const corner = (css, edge) => stacked ? Math.round(css * screen)
      : gw.gw_first_device_pixel(edge, viewRatio);
    const left = wholeStart(corner(kMargin * fit, at.x), screen);
    const top = wholeStart(corner(kChartBottom * fit + kStackedFitTop * panelFit, at.y), screen);
    const origin = stacked ? { x: left.device, y: top.device } : { x: 0, y: 0 };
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
  function showFit() {
    fitShown = document.documentElement.dataset.fit === 'on';
    if (session) session.gw_show_fit(fitShown ? 1 : 0);
    for (const part of fitParts) part.hidden = !fitShown;
    fitFrame();
    drawFit();
  }
  window.gwFitDisplay = showFit;
  new MutationObserver(showFit).observe(document.documentElement,
                                        { attributes: true, attributeFilter: ['data-fit'] });

  // --- ScrollBar1 --------------------------------------------------------

  function thumbRange() { return bar.clientWidth - 2 * kArrow - thumb.offsetWidth; }
  function placeThumb() {
    thumb.style.left = kArrow + Math.round((position() - kMin) * thumbRange() / (kMax - kMin)) + 'px';
  }
  // The session's position on the range input and the thumb.
  function showPosition() {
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
  bar.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    event.preventDefault();
    slider.focus();
    bar.setPointerCapture(event.pointerId);
    const x = sliderX(event);
    const thumbLeft = thumb.offsetLeft;
    if (event.target.closest('.thumb')) {
      drag = { grab: x - thumbLeft };
    } else if (event.target.closest('.left')) {
      holdRepeating(() => setPosition(position() - kSmallChange));
    } else if (event.target.closest('.right')) {
      holdRepeating(() => setPosition(position() + kSmallChange));
    } else {
      // Towards the press, until the thumb reaches it.
      holdRepeating(() => {
        const left = thumb.offsetLeft;
        if (x < left) setPosition(position() - kLargeChange);
        else if (x >= left + thumb.offsetWidth) setPosition(position() + kLargeChange);
      });
    }
  });
  bar.addEventListener('pointermove', (event) => {
    if (!drag) return;
    const left = sliderX(event) - drag.grab - kArrow;
    setPosition(kMin + left * (kMax - kMin) / thumbRange());
  });
  const release = () => { drag = null; stopRepeat(); };
  bar.addEventListener('pointerup', release);
  bar.addEventListener('pointercancel', release);
  bar.addEventListener('lostpointercapture', release);

  // --- The answer, hidden and checked ---------------------------------------

  // With the preset answer=hidden (data-answer on the root element) the
  // literature value and the printed prediction stay hidden until the
  // student presses "Prüfen"; "Nochmal" hides them again. What is to be
  // seen is the module's session's: the page shows it. The chart's two
  // pictures are the module's to draw on; the page hands it the one in force.
  const chartPixels = { full: null, open: null };
  let shownChart = 'full';
  const answerHidden = () => root.dataset.answer === 'hidden';
  function putChart(exports, which) {
    const pixels = chartPixels[which];
    const start = exports.gw_chart();  // may grow the memory: its buffer is read after
    new Uint8Array(exports.memory.buffer, start, pixels.length).set(pixels);
    shownChart = which;
  }
  // The check's result as the session words it: the lines on the screen,
  // the same in words for a screen reader (the result is a live region).
  function showCheck() {
    if (!gw || !answerHidden()) return;
    const lines = [];
    for (let i = 0, n = gw.gw_check_line_count(); i < n; ++i) lines.push(text(gw.gw_check_line(i)));
    const shown = lines.join('\n\n'), spoken = text(gw.gw_check_spoken());
    const result = $('Label8');
    const [seen, heard] = result.children;
    if (seen.textContent !== shown) seen.textContent = shown;
    if (heard.textContent !== spoken) heard.textContent = spoken;
  }
  function showAnswer() {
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
  $('Button5').addEventListener('click', Button5Click);
  $('Button6').addEventListener('click', Button6Click);

  // --- Buttons -------------------------------------------------------------

  // One view at a time: the one not shown is inert, so neither Tab nor a
  // screen reader reaches what the information page covers.
  const chartView = ['ChartHeading', 'Image1', 'chart-description', 'Label3', 'Panel1', 'Label7',
                     'Image3', 'residual-description', 'Label8'].map($);
  const infoView = $('Panel2');
  function showChartView(shown) {
    form.classList.toggle('chart-view', shown);
    for (const element of chartView) element.inert = !shown;
    infoView.inert = shown;
    // Notes at the head of a flowing information page go under the chart.
    if (!notes.hidden && form.classList.contains('flow')) refit();
  }
  // Leaving the page hides its focused button: the focus goes to the window,
  // and the first Tab reaches "Info".
  function Button4Click() {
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
    stopRepeat();
    drag = null;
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

  // The browser's languages changed: the separator, and the page's choice of
  // language, on which the session puts the address's lang preset again;
  // the notes follow both.
  window.addEventListener('languagechange', () => {
    if (!gw) {
      window.gwPage.apply(window.gwPage.chooseNow());
      return;
    }
    sendSeparator(gw);
    writeInput(gw, window.gwPage.chooseNow());
    showNotes(gw, gw.gw_set_language());
    showLanguage(gw);
    const value = updateTexts();
    if (edit.value !== '' && edit.value !== value) edit.value = value;
    drawFit();
    showAnswer();
  });

  // --- Presets ---------------------------------------------------------------

  // A teacher's presets in the page's address, with the desktop's option
  // names (?view=chart&value=2.0E-12): the module reads them with the
  // desktop's parser and writes the notes. Until they are applied the view
  // is not shown, so that its first paint is the preset one.
  const presetQuery = location.search.replace(/^\?/, '');
  let startInChart = false;
  const root = document.documentElement;
  if (presetQuery) root.classList.add('presets-pending');

  // The module's session reads the address now, on top of the language the
  // page chose from the browser's (texts.js): the presets, the language and
  // the notes in it. Returns the number of notes.
  function modulePresets(exports) {
    const query = utf8Encoder.encode(presetQuery);
    writeInput(exports, presetQuery + window.gwPage.chooseNow());
    return exports.gw_presets(query.length);
  }
  function showNotes(exports, notes) {
    const status = $('preset-notes');
    status.replaceChildren();
    for (let i = 0; i < notes; ++i) {
      const line = document.createElement('span');
      line.textContent = text(exports.gw_preset_note(i), exports);
      status.append(line);
    }
    status.hidden = notes === 0;
  }
  // The page speaks the session's language: its texts (notes, the slider's
  // and the fit's words, the literature value's label) are in it already.
  function showLanguage(exports) {
    window.gwPage.apply(text(exports.gw_language(), exports));
    showLabel(exports);
  }

  function readPresets(exports) {
    const notes = modulePresets(exports);
    session = exports;
    // Absent is the default: the palette and the fit display follow these.
    if (text(exports.gw_preset_profile(), exports) === 'projector') root.dataset.profile = 'projector';
    if (text(exports.gw_preset_fit(), exports) === 'on') root.dataset.fit = 'on';
    if (text(exports.gw_preset_answer(), exports) === 'hidden') {
      root.dataset.answer = 'hidden';
      $('Button5').hidden = false;
      $('Label2').hidden = true;
    }
    // The fit display's one switch is the root element's data-fit.
    exports.gw_show_fit(root.dataset.fit === 'on' ? 1 : 0);
    if (exports.gw_preset_position() >= 0) showPosition();
    startInChart = text(exports.gw_preset_view(), exports) === 'chart';
    showNotes(exports, notes);
    showLanguage(exports);
  }

  // Once the module has started: the view shown, and the chart as after
  // "zum Programm" (in the same task, so the page is never painted between;
  // a hidden window could not take the focus).
  function startAsPreset() {
    root.classList.remove('presets-pending');
    showStartView();
  }
  // The view the presets name, at the start and at "Neu starten".
  function showStartView() {
    if (startInChart && gw) Button4Click();
  }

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
    laidRatio = Math.round(screen * fit * 1e6) / 1e6;
    shownProfile = profileName();
    sendProfile(exports, shownProfile);
    exports.gw_set_ratio(laidRatio, 0, 0);
    exports.gw_start(laidRatio, wholeSize(exports.gw_device_width(), screen).device,
                     wholeSize(exports.gw_device_height(), screen).device);
    await nextTask();
    gw = exports;
    kMin = gw.gw_min_position();
    kMax = gw.gw_max_position();
    kSmallChange = gw.gw_small_change();
    kLargeChange = gw.gw_large_change();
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

  // The folder keeps its files through a service worker, which also fetches
  // what changed once this visit has started (see sw.js). The single file
  // is its own offline copy and has no worker.
  // A sandboxed frame's page has no origin of its own and may not ask for one.
  const worker = !window.gwInline && location.protocol.startsWith('http') &&
    window.origin !== 'null' && 'serviceWorker' in navigator;
  if (worker) navigator.serviceWorker.register('sw.js').catch((error) => console.error(error));
  // Every file of this visit is read now: updates.js may ask the worker for
  // what changed, and let a new build's worker take over.
  function refreshFiles() {
    if (worker) document.dispatchEvent(new Event('gw-files-read'));
  }
})();
