// The browser edition in Debian's Firefox ESR, through WebDriver BiDi with
// puppeteer-core (which downloads no browser):
//   node firefox_test.mjs SITE_FOLDER SINGLE_FILE WEB_TOOL
// The view fitted to frames from an iframe to a phone and a projector, the
// chart at the screen's ratio times the fit; WCAG text spacing clips no box.
// At device-pixel ratios 1, 1.5 and 2 the screen's device pixels of the chart
// view equal the desktop's device picture after "zum Programm", after End,
// Home and 142 x Page Up; the information page (info_page_check.js); the
// keys (the table the other browsers' tests share); the value box, which
// takes no typing; one view at a time in the focus order; the value text
// under German and English; axe-core on both views; the message of a failed
// start; the single file from file://; the main rows of the presets table
// (presets_check.js).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { checkAxe } from './axe_check.mjs';
import { checkFailedStarts } from './start_check.mjs';
import { checkFrames, checkTextSpacing } from './fit_check.mjs';

// Installed by `npm ci` in web/firefox (./test.sh does it).
const puppeteer = await import('puppeteer-core').then((m) => m.default).catch(() => {
  console.error('FAIL: puppeteer-core is missing: run npm ci in web/firefox');
  process.exit(1);
});
const [site, single, tool] = process.argv.slice(2);
if (!site || !single || !tool) {
  console.error('usage: node firefox_test.mjs SITE_FOLDER SINGLE_FILE WEB_TOOL');
  process.exit(2);
}
let failures = 0;
function check(ok, message) {
  console.log((ok ? 'ok   ' : 'FAIL ') + message);
  if (!ok) failures += 1;
}

// The desktop's device picture: "W H\n" then RGBA rows.
const references = new Map();
function reference(ratio, position) {
  const key = `${ratio} ${position}`;
  if (!references.has(key)) {
    const out = execFileSync(tool, ['device', String(ratio), String(position)],
      { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, maxBuffer: 1 << 28 });
    const newline = out.indexOf(10);
    const [width, height] = out.subarray(0, newline).toString().split(' ').map(Number);
    references.set(key, { width, height, pixels: out.subarray(newline + 1) });
  }
  return references.get(key);
}

// An 8-bit RGB or RGBA PNG, as RGBA.
function readPng(data) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos), kind = data.toString('latin1', pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0)
        throw new Error('unexpected PNG layout');
      channels = body[9] === 2 ? 3 : 4;
    } else if (kind === 'IDAT') idat.push(body);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, out = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + predictor) & 255;
    }
    for (let x = 0; x < width; ++x) {
      const o = (y * width + x) * 4;
      out[o] = line[x * channels];
      out[o + 1] = line[x * channels + 1];
      out[o + 2] = line[x * channels + 2];
      out[o + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    prev = line;
  }
  return { width, height, pixels: out };
}

async function compare(page, ratio, position, what) {
  const expected = reference(ratio, position);
  const shot = readPng(Buffer.from(await page.screenshot({ encoding: 'binary' })));
  if (shot.width < expected.width || shot.height < expected.height) {
    check(false, `${what} at ${ratio}: screenshot ${shot.width} x ${shot.height} is smaller than ` +
                 `${expected.width} x ${expected.height}`);
    return;
  }
  let differing = 0, first = null;
  for (let y = 0; y < expected.height; ++y)
    for (let x = 0; x < expected.width; ++x) {
      const s = (y * shot.width + x) * 4, e = (y * expected.width + x) * 4;
      if (shot.pixels[s] !== expected.pixels[e] || shot.pixels[s + 1] !== expected.pixels[e + 1] ||
          shot.pixels[s + 2] !== expected.pixels[e + 2]) {
        differing += 1;
        if (!first) first = [x, y];
      }
    }
  check(differing === 0, `${what} at ratio ${ratio}: screen equals the desktop's ` +
        `${expected.width} x ${expected.height} device picture (${differing} differ, first ${first})`);
}

// The folder on 127.0.0.1.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
  try {
    const body = readFileSync(path.join(site, path.normalize(name)));
    response.writeHead(200, { 'content-type': types[path.extname(name)] || 'application/octet-stream' });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

async function launch(language) {
  const profile = mkdtempSync(path.join(tmpdir(), 'gw-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    userDataDir: profile, args: ['--no-remote'],
    extraPrefsFirefox: { 'intl.accept_languages': language, 'intl.locale.requested': language },
  });
  return { browser, profile };
}

async function open(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 20000 });
  const state = await page.evaluate(() => document.documentElement.dataset.ready);
  check(state === 'true', `the page started (${address.slice(0, 60)}): ${state}`);
  if (state !== 'true') throw new Error('the page did not start');
}

const position = (page) => page.$eval('#ScrollBar1', (s) => Number(s.value));
async function press(page, key, times = 1) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
}

// The page's keys and tab order, shared with the Chromium and WebKit tests.
const table = JSON.parse(readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)),
                                                '../tests/page_keys.json'), 'utf8'));
const redraws = (page) => page.evaluate(() => window.gwTimes.redraws || 0);
const active = (page) => page.evaluate(() => document.activeElement && document.activeElement.id);

// Every row of the key table, with the slider focused in the chart view.
async function checkKeys(page) {
  await page.focus('#ScrollBar1');
  for (const [key, start, expected] of table.keys) {
    if (start - 1003 <= 4003 - start) {
      await press(page, 'Home');
      await press(page, 'ArrowRight', start - 1003);
    } else {
      await press(page, 'End');
      await press(page, 'ArrowLeft', 4003 - start);
    }
    check(await position(page) === start, `set up at ${start}`);
    const before = await redraws(page);
    await press(page, key);
    const after = await redraws(page), now = await position(page);
    check(now === expected && after - before === (expected === start ? 0 : 1),
          `${key} at ${start} gives ${now} (expected ${expected}) ` +
          `with ${after - before} redraw(s)`);
  }
}

// In the chart view at 1003: typing changes neither the value box nor the
// slider; the next change of the slider shows in the box.
async function checkValueBox(page) {
  await page.focus('#ScrollBar1');
  await press(page, 'Home');
  const value = () => page.$eval('#Edit1', (e) => e.value);
  const shown = await value();
  await page.click('#Edit1');
  await press(page, 'End');
  await page.keyboard.type('abc');
  await press(page, 'Backspace', 4);
  await page.keyboard.type('2,423E-12');
  await press(page, 'Enter');
  await press(page, 'Home');
  await press(page, 'Delete');
  check(await value() === shown && await position(page) === 1003,
        `typing leaves the value box at ${shown} (${await value()}) and the slider at 1003`);
  await page.focus('#ScrollBar1');
  await press(page, 'ArrowRight');
  check(await value() === '1,004E-12', `after a change the value box shows ${await value()}`);
}

// From a fresh start: Tab from the window reaches only the shown view's
// controls; "zum Programm" by Enter leaves the focus on the window, "Info" by
// Enter on "zum Programm".
async function checkViewsAndFocus(page) {
  for (const view of ['information page', 'chart view']) {
    const expected = table.tab_order[view];
    if (view === 'chart view') {
      await page.focus('#Button4');
      await press(page, 'Enter');
      const focused = await active(page);
      check(focused === 'Form1', `after zum Programm the window holds the focus (${focused})`);
    } else {
      await page.evaluate(() => document.getElementById('Form1').focus());
    }
    // Tab leaves the page after the last control, into the browser's own
    // window: the walk stops at the view's last.
    const order = [];
    for (let i = 0; i < expected.length; ++i) {
      await press(page, 'Tab');
      order.push((await active(page)) || '');
    }
    check(order.join() === expected.join(),
          `${view}: Tab from the window reaches ${order}, expected ${expected}`);
  }
  await page.focus('#Button2');
  await press(page, 'Enter');
  const shown = await page.evaluate(
    () => !document.getElementById('Form1').classList.contains('chart-view'));
  check(shown && await active(page) === 'Button4',
        `after Info the page is shown and zum Programm holds the focus (${await active(page)})`);
}

// web/tests/info_page_check.js in the page, against info_text by web_tool.
async function checkInfoPage(page) {
  const source = readFileSync(new URL('../tests/info_page_check.js', import.meta.url), 'utf8');
  const expected = JSON.parse(execFileSync(tool, ['info-json']).toString());
  const results = await page.evaluate(`(${source})(${JSON.stringify(expected)})`);
  check(results.length > 0, `the information page's checks ran (${results.length})`);
  for (const [ok, message] of results) check(ok, message);
}

// The main rows of web/tests/presets_table.json by web/tests/presets_check.js
// in the page; a row that starts in the chart shows the desktop's picture.
async function checkPresets(page) {
  const tests = new URL('../tests/', import.meta.url);
  const source = readFileSync(new URL('presets_check.js', tests), 'utf8');
  const rows = JSON.parse(readFileSync(new URL('presets_table.json', tests), 'utf8')).rows
    .filter((row) => row.engines === 'all');
  const catalogue = JSON.parse(readFileSync(new URL('../../assets/texts/de.json', tests), 'utf8'));
  let ran = 0;
  for (const row of rows) {
    await open(page, url + (row.query ? '?' + row.query : ''));
    const results = await page.evaluate(`(${source})(${JSON.stringify(row)}, ${JSON.stringify(catalogue)})`);
    for (const [ok, message] of results) check(ok, 'preset ' + message);
    if (results.length > 0) ran += 1;
    if (row.view === 'chart') await compare(page, 1, row.position, `preset ${row.name} (?${row.query})`);
  }
  check(ran === rows.length && ran > 0, `the preset checks ran for ${ran} rows of ${rows.length}`);
}

let { browser, profile } = await launch('de-DE');
try {
  const page = await browser.newPage();
  for (const ratio of [1, 1.5, 2]) {
    await page.setViewport({ width: 1025, height: 705, deviceScaleFactor: ratio });
    await open(page, url);
    await page.click('#Button4');
    await compare(page, ratio, 1003, 'after zum Programm');
    await page.focus('#ScrollBar1');
    await press(page, 'End');
    await compare(page, ratio, 4003, 'after End');
    await press(page, 'Home');
    await press(page, 'PageUp', 142);
    check(await position(page) === 2423, 'Home and 142 x Page Up reach 2423');
    await compare(page, ratio, 2423, 'after Home and 142 x Page Up');
  }
  // The view fitted to frames from an iframe to a projector.
  await checkFrames(page, url, open, compare, check);
  await page.setViewport({ width: 1025, height: 705, deviceScaleFactor: 1 });
  await open(page, url);
  await checkTextSpacing(page, check);
  // The information page, by the checks every engine runs in the page.
  await open(page, url);
  await checkInfoPage(page);
  await page.click('#Button4');
  await checkKeys(page);
  await press(page, 'Home');
  const value = await page.$eval('#Edit1', (e) => e.value);
  check(value === '1,003E-12', `de: the value box shows ${value}`);
  await checkValueBox(page);
  await open(page, url);
  await checkViewsAndFocus(page);
  await checkPresets(page);

  await checkAxe(page, url, check, open);
  await checkFailedStarts(page, site, check);

  await open(page, 'file://' + path.resolve(single));
  await page.click('#Button4');
  await compare(page, 1, 1003, 'single file from file://');
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}

({ browser, profile } = await launch('en-US'));
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1025, height: 705, deviceScaleFactor: 1 });
  await open(page, 'file://' + path.resolve(single));
  await page.click('#Button4');
  const value = await page.$eval('#Edit1', (e) => e.value);
  check(value === '1.003E-12', `en: the value box shows ${value}`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
  server.close();
}
console.log(`${failures} failures`);
process.exit(failures === 0 ? 0 : 1);
