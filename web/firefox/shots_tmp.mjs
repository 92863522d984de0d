import puppeteer from 'puppeteer-core';
import { mkdtempSync, writeFileSync, readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { tmpdir } from 'node:os';
const [site, out] = process.argv.slice(2);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png' };
const server = http.createServer((q, r) => { const n = new URL(q.url, 'http://x').pathname.replace(/^\/$/, '/index.html');
  try { const b = readFileSync(path.join(site, n)); r.writeHead(200, { 'content-type': types[path.extname(n)] || 'application/octet-stream' }); r.end(b); } catch { r.writeHead(404); r.end(); } });
await new Promise((res) => server.listen(0, '127.0.0.1', res));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, userDataDir: mkdtempSync(path.join(tmpdir(), 'gw-ffs-')), extraPrefsFirefox: { 'intl.accept_languages': 'de-DE' } });
const page = await browser.newPage();
for (const [name, w, h, r] of [['800x600', 800, 600, 1], ['1366x768', 1366, 768, 1], ['1920x1080', 1920, 1080, 1], ['phone', 390, 844, 3], ['r075', 769, 529, 1], ['r11', 1025, 705, 1.1], ['r13', 1025, 705, 1.3]]) {
  await page.setViewport({ width: w, height: h, deviceScaleFactor: r });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  writeFileSync(path.join(out, `firefox-info-${name}.png`), await page.screenshot());
  await page.click('#Button4');
  await page.focus('#ScrollBar1');
  await page.keyboard.press('Home');
  for (let i = 0; i < 300; ++i) await page.keyboard.press('ArrowRight');
  console.log(name, await page.evaluate(() => [devicePixelRatio, window.gwTimes.ratio, document.documentElement.scrollWidth, document.documentElement.clientWidth]));
  writeFileSync(path.join(out, `firefox-chart-${name}.png`), await page.screenshot());
}
await browser.close(); server.close();
