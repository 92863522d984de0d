// A teacher's presets in the page's address, the notes on those left out,
// and the page's language.
import { $, edit } from './elements.js';
import { showAnswer } from './answer.js';
import { drawFit } from './fit_display.js';
import {
  gw, sendSeparator, showLabel, text, updateTexts, useSession, utf8Encoder, writeInput
} from './module.js';
import { showPosition } from './slider.js';
import { Button4Click } from './views.js';

// --- Presets ---------------------------------------------------------------

// A teacher's presets in the page's address, with the desktop's option
// names (?view=chart&value=2.0E-12): the module reads them with the
// desktop's parser and writes the notes. Until they are applied the view
// is not shown, so that its first paint is the preset one.
export const presetQuery = location.search.replace(/^\?/, '');
let startInChart = false;
export const root = document.documentElement;
if (presetQuery) root.classList.add('presets-pending');

// The module's session reads the address now, on top of the language the
// page chose from the browser's (texts.js): the presets, the language and
// the notes in it. Returns the number of notes.
function modulePresets(exports) {
  const query = utf8Encoder.encode(presetQuery);
  writeInput(exports, presetQuery + window.gwPage.chooseNow());
  return exports.gw_presets(query.length);
}
export function showNotes(exports, notes) {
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
export function showLanguage(exports) {
  window.gwPage.apply(text(exports.gw_language(), exports));
  showLabel(exports);
}

export function readPresets(exports) {
  const notes = modulePresets(exports);
  useSession(exports);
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
export function startAsPreset() {
  root.classList.remove('presets-pending');
  showStartView();
}
// The view the presets name, at the start and at "Neu starten".
export function showStartView() {
  if (startInChart && gw) Button4Click();
}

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
