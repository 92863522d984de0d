// The colour profile: the palette the style sheet decides on, in the module.
import { form } from './elements.js';
import { layOut, ratio } from './fit.js';
import { gw, writeInput } from './module.js';
import { PlotParabola } from './views.js';

// --- The colour profile ------------------------------------------------

// The palette in force, as the style sheet decides it (data-profile on
// the root element, more contrast asked for, forced colours), by its
// name: "projector" or the window's own, "standard". The canvas follows
// it live.
export function profileName() {
  const name = getComputedStyle(document.documentElement).getPropertyValue('--colour-profile');
  return name.trim() === 'projector' ? 'projector' : 'standard';
}
export function sendProfile(exports, name) {
  writeInput(exports, name);
  exports.gw_set_profile();
}
export let shownProfile = 'standard';
export function setShownProfile(name) { shownProfile = name; }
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
