// Runs the browser edition's module under Node against the native program:
//   node module_test.mjs TEST_MODULE MODULE WEB_TOOL [SITE]
// TEST_MODULE is the page's MODULE with the exports only this test calls;
// MODULE must have every other export of it and none of those.
// 1. At every slider position, the value texts (comma and full stop) and the
//    curve's points equal the native model's (web_reference points).
// 2. At several device-pixel ratios, a canvas kept up to date only through
//    the rectangles the module reports equals the desktop's composition laid
//    out by the same device-pixel rule (web_reference device), after each of a
//    row of slider changes.
// 3. The presets of the page's address, every row of presets_table.json.
// 4. The language, every row of language_choice.json: the page's own choice
//    from the browser's languages (texts.js), the module's session on top
//    of it, and the slider's words in the language chosen.
// 5. The window's sizes, the placed controls' rectangles and the palettes the
//    module reports equal the native build's of the same description
//    (web_reference page-native); the sizes the built page carries (SITE's
//    index.html) and its palette properties equal them; the window's client
//    area is the one the desktop's projector profile fills.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const [modulePath, pageModulePath, tool, site] = process.argv.slice(2);
if (!modulePath || !pageModulePath || !tool) {
  console.error('usage: node module_test.mjs TEST_MODULE MODULE WEB_TOOL [SITE]');
  process.exit(2);
}
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
const bytes = readFileSync(modulePath);
let failures = 0;
function fail(message) {
  console.error('FAIL: ' + message);
  failures += 1;
}
// Neither module imports anything; the page's has the test module's exports
// but those only this test calls.
const kTestOnly = ['gw_points', 'gw_point_count', 'gw_form_width', 'gw_form_height',
                   'gw_chart_column', 'gw_chart_bottom', 'gw_margin', 'gw_panel_width',
                   'gw_panel_height', 'gw_panel_left', 'gw_arrow', 'gw_stacked_fit_top',
                   'gw_placed_count', 'gw_placed_name', 'gw_placed_rect', 'gw_role_count', 'gw_role_name',
                   'gw_role_colour'];
const exportsOf = (module) => WebAssembly.Module.exports(module).map((e) => e.name).sort();
const testModule = new WebAssembly.Module(bytes);
const pageModule = new WebAssembly.Module(readFileSync(pageModulePath));
for (const [name, module] of [['test module', testModule], ['page\'s module', pageModule]]) {
  const imports = WebAssembly.Module.imports(module);
  if (imports.length !== 0) fail(`the ${name} imports ` + JSON.stringify(imports));
}
const pageExports = exportsOf(pageModule);
const wantedPageExports = exportsOf(testModule).filter((name) => !kTestOnly.includes(name));
if (JSON.stringify(pageExports) !== JSON.stringify(wantedPageExports) ||
    wantedPageExports.length < 30)
  fail(`the page's module exports ${pageExports}, not ${wantedPageExports}`);

const { instance } = await WebAssembly.instantiate(bytes, {});
const gw = instance.exports;
gw._initialize();
const utf8 = new TextDecoder();
function text(start) {
  const all = new Uint8Array(gw.memory.buffer, start);
  return utf8.decode(all.subarray(0, all.indexOf(0)));
}
function setSeparator(separator) {
  new TextEncoder().encodeInto(separator + '\0', new Uint8Array(gw.memory.buffer, gw.gw_separator(), 16));
  gw.gw_set_separator();
}
// A text into the module's input, for the call that reads it.
function writeInput(value) {
  const bytes = new TextEncoder().encode(value);
  new Uint8Array(gw.memory.buffer, gw.gw_input(bytes.length), bytes.length).set(bytes);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const catalogue = (language) =>
  JSON.parse(readFileSync(path.join(here, `../../texts/catalogues/${language}.json`), 'utf8'));
const catalogues = { de: catalogue('de'), en: catalogue('en') };

// Reference picture: "W H\n" then RGBA rows.
function device(ratio, position) {
  const out = execFileSync(tool, ['device', String(ratio), String(position)],
                           { env, maxBuffer: 1 << 28 });
  const newline = out.indexOf(10);
  const [width, height] = out.subarray(0, newline).toString().split(' ').map(Number);
  const pixels = out.subarray(newline + 1);
  if (!(width > 0 && height > 0) || pixels.length !== width * height * 4)
    throw new Error(`web_reference device ${ratio} ${position}: bad picture ${width} x ${height}`);
  return { width, height, pixels };
}

// The chart picture, taken from the reference canvas without a curve.
const bare = device(1, 0);
const chartLeft = 8, chartTop = 8, chartWidth = bare.width - 8, chartHeight = bare.height - 8;
const chartStart = gw.gw_chart();  // may grow the memory: read its buffer after
const chart = new Uint8Array(gw.memory.buffer, chartStart, chartWidth * chartHeight * 4);
for (let y = 0; y < chartHeight; ++y) {
  const from = ((chartTop + y) * bare.width + chartLeft) * 4;
  chart.set(bare.pixels.subarray(from, from + chartWidth * 4), y * chartWidth * 4);
}

// 1. Points and texts.
const native = execFileSync(tool, ['points'], { env, maxBuffer: 1 << 28 }).toString().split('\n');
if (native[native.length - 1] === '') native.pop();
gw.gw_start(1);
let compared = 0;
for (let p = 1003; p <= 4003; ++p) {
  setSeparator(',');
  gw.gw_set_position(p);
  const comma = text(gw.gw_value_text());
  setSeparator('.');
  const point = text(gw.gw_value_text());
  if (gw.gw_position() !== p) fail(`position ${p}: the module stands at ${gw.gw_position()}`);
  gw.gw_compose();
  const count = gw.gw_point_count();
  const points = new Int32Array(gw.memory.buffer, gw.gw_points(), count * 3);
  let line = `${p} ${comma} ${point} ${count}`;
  for (let i = 0; i < count * 3; i += 3) line += ` ${points[i]},${points[i + 1]},${points[i + 2]}`;
  const expected = native[p - 1003];
  if (line !== expected) {
    fail(`position ${p}: module ${line.slice(0, 120)}... native ${String(expected).slice(0, 120)}...`);
    break;
  }
  compared += 1;
}
// Any separator reaches the texts as it was written, Arabic's two-byte mark
// too; the literature value beside the box takes it as the box does.
gw.gw_set_position(2423);
for (const separator of ['\u066b', ' ', ',', '.']) {
  setSeparator(separator);
  const value = text(gw.gw_value_text());
  if (value !== `2${separator}423E-12`) fail(`separator ${JSON.stringify(separator)}: ${value}`);
  const literature = text(gw.gw_literature_label());
  if (literature !== catalogues.de['Label2.caption'].replace('%1', value))
    fail(`separator ${JSON.stringify(separator)}: literature ${literature}`);
}
// The session clamps to the range and says whether the slider moved.
for (const [to, moved, at] of [[4003, 1, 4003], [5000, 0, 4003], [-7, 1, 1003], [1003, 0, 1003]]) {
  const result = gw.gw_set_position(to);
  if (result !== moved || gw.gw_position() !== at)
    fail(`gw_set_position(${to}): ${result}, at ${gw.gw_position()}, not ${moved} at ${at}`);
}
if (native.length !== 3001) fail(`web_reference points gave ${native.length} lines, not 3001`);
console.log(`positions compared: ${compared}`);

// 2. Device pictures through the reported rectangles.
const positions = [1003, 2423, 2424, 4003, 1003];
let pictures = 0;
for (const ratio of [1, 1.1, 1.25, 1.5, 2, 3]) {
  gw.gw_start(ratio);
  const width = gw.gw_device_width(), height = gw.gw_device_height();
  const screen = new Uint8Array(width * height * 4);
  const take = (count) => {
    const all = new Uint8Array(gw.memory.buffer, gw.gw_device(), width * height * 4);
    const rects = new Int32Array(gw.memory.buffer, gw.gw_rects(), count * 4);
    for (let i = 0; i < count * 4; i += 4)
      for (let y = rects[i + 1]; y < rects[i + 1] + rects[i + 3]; ++y) {
        const from = (y * width + rects[i]) * 4;
        screen.set(all.subarray(from, from + rects[i + 2] * 4), from);
      }
  };
  take(gw.gw_rect_count());
  for (const p of positions) {
    gw.gw_set_position(p);
    take(gw.gw_compose());
    const expected = device(ratio, p);
    if (expected.width !== width || expected.height !== height) {
      fail(`ratio ${ratio}: canvas ${width} x ${height}, desktop ${expected.width} x ${expected.height}`);
      continue;
    }
    let differing = 0, first = -1;
    for (let i = 0; i < screen.length; ++i)
      if (screen[i] !== expected.pixels[i]) { differing += 1; if (first < 0) first = i >> 2; }
    if (differing > 0)
      fail(`ratio ${ratio}, position ${p}: ${differing} bytes differ, first at device ` +
           `(${first % width}, ${Math.floor(first / width)})`);
    pictures += 1;
  }
}
console.log(`device pictures compared: ${pictures}`);

// 3. The teacher's presets of the page's address (presets_table.json): what
//    the module takes, and each note as the catalogue's text with its words
//    put in, in the language chosen.
const table = JSON.parse(readFileSync(path.join(here, 'presets_table.json'), 'utf8')).rows;
// The page's own choice of language (texts.js), which it hands the module.
const sandbox = {};
vm.runInNewContext(readFileSync(path.join(here, '../page/texts.js'), 'utf8'), sandbox);
const pageChoice = sandbox.gwPage;
const languages = execFileSync(tool, ['languages']).toString().split('\n').filter(Boolean);
const filledIn = (language) => ([key, ...words]) => {
  const texts = catalogues[language];
  if (!(key in texts)) throw new Error(`no catalogue text ${key} in ${language}`);
  return texts[key].replace(/%([1-9])/g, (all, n) => (n <= words.length ? words[n - 1] : all));
};
const utf8Encoder = new TextEncoder();
const noteList = (count) => [...Array(count).keys()].map((i) => text(gw.gw_preset_note(i)));
// The presets of `query` under a browser whose languages are `browser`: the
// page chooses from them, the module's session reads the query on top.
function readPresets(query, browser) {
  writeInput(query + pageChoice.choose(browser, languages));
  const notes = noteList(gw.gw_presets(utf8Encoder.encode(query).length));
  const choice = (name, names) => (name in names ? names[name] : `unknown name ${name}`);
  const position = gw.gw_preset_position();
  if (gw.gw_position() !== (position < 0 ? 1003 : position))
    fail(`${query}: the session stands at ${gw.gw_position()}, the preset ${position}`);
  return {
    view: choice(text(gw.gw_preset_view()), { '': 'info', info: 'info', chart: 'chart' }),
    position: position < 0 ? 1003 : position,
    profile: choice(text(gw.gw_preset_profile()), { '': null, standard: null, projector: 'projector' }),
    fit: choice(text(gw.gw_preset_fit()), { '': null, off: null, on: 'on' }), notes,
    language: text(gw.gw_language()),
  };
}
let presetRows = 0;
// The table's numbers have a comma, whatever the language: the notes' numbers
// take the separator the page gives, not the language's.
setSeparator(',');
// Each row under a browser whose languages have no catalogue (German) and
// under an English one; a row that names its language keeps it.
for (const [browser, language] of [[['fr', 'pt-BR'], 'de'], [['en-US', 'fr'], 'en']]) {
  for (const row of table) {
    const chosen = /(^|&)lang=de/.test(row.query) ? 'de' : language;
    const got = readPresets(row.query, browser);
    const want = { view: row.view, position: row.position, profile: row.profile || null,
                   fit: row.fit || null, notes: (row.notes || []).map(filledIn(chosen)),
                   language: chosen };
    if (JSON.stringify(got) !== JSON.stringify(want))
      fail(`presets ${row.name} (${row.query}) under ${browser}: ${JSON.stringify(got)}, not ` +
           JSON.stringify(want));
    presetRows += 1;
  }
}
// The language: the preset first, then the browser's, German where none has
// a catalogue, as the desktop chooses.
for (const [query, languages, want] of [['', [], 'de'], ['', ['de-CH'], 'de'],
                                        ['lang=de', ['xx'], 'de'], ['lang=fr', ['pt-BR'], 'de'],
                                        ['lang=fr', ['en', 'pt-BR'], 'en'],
                                        ['lang=en-GB', ['de'], 'en'], ['lang=de', ['en'], 'de']]) {
  const language = readPresets(query, languages).language;
  if (language !== want) fail(`presets ${query} ${languages}: language ${language}, not ${want}`);
}
// And a point where the page gives one, under German words.
setSeparator('.');
const pointNote = readPresets('value=9999', ['de']).notes[0] || '';
if (!pointNote.includes('(1.003E-12 bis 4.003E-12 s/s)'))
  fail(`the out-of-range note under a full stop: ${pointNote}`);
// The browser's languages change: the page's new choice goes in, the
// session keeps a lang preset first and writes its notes in the language.
for (const [query, browser, now, want] of [['lang=en&value=9999', ['de'], ['de-AT'], 'en'],
                                           ['value=9999', ['de'], ['en-GB'], 'en'],
                                           ['value=9999', ['en'], ['fr'], 'de'],
                                           ['lang=xx&value=9999', ['en'], ['de'], 'de']]) {
  readPresets(query, browser);
  writeInput(pageChoice.choose(now, languages));
  const notes = noteList(gw.gw_set_language());
  const language = text(gw.gw_language());
  const unknown = query.startsWith('lang=xx') ? [['preset.unknown_language', 'xx']] : [];
  const wanted = [['preset.out_of_range', '9999', '1.003E-12', '4.003E-12'], ...unknown]
    .map(filledIn(want));
  if (language !== want || JSON.stringify(notes) !== JSON.stringify(wanted))
    fail(`${query} under ${browser}, then ${now}: ${language} ${JSON.stringify(notes)}`);
}
setSeparator(',');
console.log(`preset rows compared: ${presetRows}`);

// 4. The page chooses its language before the module has started, from the
//    browser's languages (texts.js); the module's session puts the lang
//    preset first on top. Both against the shared table.
const choices = JSON.parse(readFileSync(path.join(here, 'language_choice.json'), 'utf8')).rows;
let choiceRows = 0;
for (const row of choices) {
  const query = row.lang.map((value) => 'lang=' + encodeURIComponent(value)).join('&');
  const module = readPresets(query, row.languages).language;
  const page = pageChoice.choose(row.languages, languages);
  if (module !== row.language || (row.lang.length === 0 && page !== row.language))
    fail(`language of ${query} under ${row.languages}: module ${module}, page ${page}, ` +
         `not ${row.language}`);
  // The slider's words follow the module's choice.
  gw.gw_set_position(2423);
  const unit = catalogues[row.language]['spoken.value'].replace('%1', '');
  if (!text(gw.gw_spoken_value()).endsWith(unit))
    fail(`${query} under ${row.languages}: the slider says ${text(gw.gw_spoken_value())}`);
  choiceRows += 1;
}
console.log(`language rows compared: ${choiceRows}`);
// 5. Sizes and palettes.
const nativePage = JSON.parse(execFileSync(tool, ['page-native'], { env }).toString());
const moduleWindow = {
  formWidth: gw.gw_form_width(), formHeight: gw.gw_form_height(),
  chartColumn: gw.gw_chart_column(), chartBottom: gw.gw_chart_bottom(), margin: gw.gw_margin(),
  panelWidth: gw.gw_panel_width(), panelHeight: gw.gw_panel_height(),
  panelLeft: gw.gw_panel_left(), arrow: gw.gw_arrow(),
};
const placed = {};
for (let i = 0; i < gw.gw_placed_count(); ++i)
  placed[text(gw.gw_placed_name(i))] = [...new Int32Array(gw.memory.buffer, gw.gw_placed_rect(i), 4)];
const [fitLeft, fitTop, fitWidth, fitHeight] = placed.Image3 || [];
moduleWindow.fitView = { left: fitLeft, top: fitTop, width: fitWidth, height: fitHeight };
moduleWindow.stackedFitTop = gw.gw_stacked_fit_top();
const modulePalettes = {};
for (const name of ['standard', 'projector']) {
  modulePalettes[name] = {};
  for (let i = 0; i < gw.gw_role_count(); ++i) {
    writeInput(name);
    modulePalettes[name][text(gw.gw_role_name(i))] = gw.gw_role_colour(i);
  }
}
let sizesCompared = 0;
const same = (what, got, want) => {
  sizesCompared += 1;
  if (JSON.stringify(got) !== JSON.stringify(want))
    fail(`${what}: ${JSON.stringify(got)}, not ${JSON.stringify(want)}`);
};
same('the module\'s window sizes against the native build\'s', moduleWindow, nativePage.window);
same('the module\'s placed rectangles against the native build\'s', placed, nativePage.rects);
same('the module\'s palettes against the native build\'s', modulePalettes, nativePage.palettes);
if (Object.keys(placed).length < 8 || Object.keys(modulePalettes.standard).length < 7)
  fail(`the module reports ${Object.keys(placed).length} rectangles and ` +
       `${Object.keys(modulePalettes.standard).length} colour roles`);
const filled = /kFilledArea\((\d+), (\d+)\)/.exec(
  readFileSync(path.join(here, '../../app/projector_scale.h'), 'utf8'));
if (!filled) fail('no kFilledArea in app/projector_scale.h');
else same('the window\'s client area against the desktop\'s filled area',
          [gw.gw_form_width(), gw.gw_form_height()], [Number(filled[1]), Number(filled[2])]);
if (site) {
  const index = readFileSync(path.join(site, 'index.html'), 'utf8');
  const data = /<script type="application\/json" id="gw-window">([^<]*)<\/script>/.exec(index);
  if (!data) fail('the page carries no window sizes (gw-window)');
  else same('the page\'s window sizes against the module\'s', JSON.parse(data[1]), moduleWindow);
  // The palettes' custom properties: the standard one on :root, the
  // projector's on :root[data-profile="projector"].
  const style = readFileSync(path.join(site, 'style.css'), 'utf8');
  for (const [name, selector] of [['standard', ':root {'], ['projector', ':root[data-profile="projector"] {']]) {
    const start = style.indexOf(selector);
    const rule = start < 0 ? '' : style.slice(start, style.indexOf('}', start));
    const colours = {};
    for (const [, role, hex] of rule.matchAll(/--colour-([a-z-]+): #([0-9a-f]{6});/g))
      colours[role] = parseInt(hex, 16);
    same(`the page's ${name} palette against the module's`, colours, modulePalettes[name]);
  }
}
console.log(`sizes and palettes compared: ${sizesCompared}`);
process.exit(failures === 0 && compared === 3001 && pictures === 30 && presetRows === 2 * table.length &&
             presetRows > 0 && choiceRows === choices.length && choiceRows > 0 &&
             sizesCompared === (site ? 7 : 4) ? 0 : 1);
