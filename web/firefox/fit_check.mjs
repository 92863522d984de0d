// The view fitted to its frame, in the Firefox session the test already has:
// at each frame of web/tests/fit_frames.json the view fits the frame's width
// and the chart shows the desktop's device picture at the screen's ratio
// times the fit, after "zum Programm" and after many single steps; WCAG's
// text-spacing settings clip no box.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const { frames } = JSON.parse(readFileSync(path.join(here, '..', 'tests', 'fit_frames.json')));

// Firefox lays out in 60ths of a CSS pixel and may give a screen ratio of
// 60/n for the one asked for (1.3 as 60/46): the chart's ratio is the one
// it gives, times the table's fit.
const chartRatioOf = (screen, fit) => Math.round(Math.round(screen * 1e6) / 1e6 * fit * 1e6) / 1e6;

const geometry = () => {
  const box = (id) => {
    const b = document.getElementById(id).getBoundingClientRect();
    return [b.left, b.top, b.right, b.bottom];
  };
  const root = document.documentElement;
  return { frame: [root.clientWidth, root.clientHeight], scroll: [root.scrollWidth, root.scrollHeight],
           panel: box('Panel1'), slider: box('ScrollBar1'), edit: box('Edit1'),
           button4: box('Button4') };
};
const inside = (r, f) => r[0] >= 0 && r[1] >= 0 && r[2] <= f[0] + 0.5 && r[3] <= f[1] + 0.5;

export async function checkFrames(page, url, open, compare, check, steps = 300) {
  for (const [name, width, height, screen, , chartRatio, stacked] of frames) {
    await page.setViewport({ width, height, deviceScaleFactor: screen });
    await open(page, url);
    const info = await page.evaluate(geometry);
    // On a phone the page flows down at its own size: zum Programm lies
    // further down, within the frame's width.
    const reach = stacked ? [info.frame[0], info.scroll[1]] : info.frame;
    check(info.scroll[0] <= info.frame[0] && inside(info.button4, reach),
          `${name}: the information page fits the width, zum Programm inside ${JSON.stringify(info)}`);
    await page.click('#Button4');
    const chart = await page.evaluate(geometry);
    const fits = chart.scroll[0] <= chart.frame[0];
    const placed = stacked
      ? chart.panel[1] >= 686 * chartRatio / screen - 1 && inside(chart.slider, chart.frame) &&
        inside(chart.edit, chart.frame)
      : inside(chart.panel, chart.frame);
    check(fits && placed, `${name}: the chart view fits the width, its panel ` +
          `${stacked ? 'below the chart, with the slider on the screen' : 'inside the frame'} ` +
          JSON.stringify(chart));
    const fit = Math.round(chartRatio / screen * 100) / 100;
    const ratio = chartRatioOf(await page.evaluate(() => window.devicePixelRatio), fit);
    await compare(page, ratio, 1003, `${name}, after zum Programm`);
    await page.focus('#ScrollBar1');
    await page.keyboard.press('Home');
    for (let i = 0; i < steps; ++i) await page.keyboard.press('ArrowRight');
    await compare(page, ratio, 1003 + steps, `${name}, after ${steps} single steps`);
  }
}

export async function checkTextSpacing(page, check) {
  await page.evaluate(() => {
    const style = document.createElement('style');
    style.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important;' +
      ' word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
    document.head.appendChild(style);
  });
  for (const view of ['information page', 'chart view']) {
    if (view === 'chart view') await page.click('#Button4');
    const clipped = await page.evaluate(() => {
      const found = [];
      for (const element of document.querySelectorAll('#Form1 *')) {
        if (element.closest('.spoken') || element.getClientRects().length === 0) continue;
        // Boxes of text only: a picture may be cut by its frame on purpose.
        const text = [...element.childNodes].some((n) => n.nodeType === 3 && n.data.trim());
        // The range input under the drawn slider holds no text.
        if (!text && (element.tagName !== 'INPUT' || element.type === 'range')) continue;
        const style = getComputedStyle(element);
        const clips = style.overflowX !== 'visible' || style.overflowY !== 'visible' ||
                      element.tagName === 'INPUT' || element.tagName === 'BUTTON';
        if (clips && (element.scrollWidth > element.clientWidth ||
                      element.scrollHeight > element.clientHeight))
          found.push(`${element.id || element.tagName} ${element.scrollWidth}x${element.scrollHeight}` +
                     ` in ${element.clientWidth}x${element.clientHeight}`);
      }
      return found;
    });
    check(clipped.length === 0,
          `Firefox, ${view} under WCAG text spacing: no box clips its text ${clipped}`);
  }
}
