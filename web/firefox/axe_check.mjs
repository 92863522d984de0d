// axe-core (pinned in package-lock.json, read from node_modules: nothing is
// fetched) on the information page and on the chart view.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

async function violations(page, source) {
  return page.evaluate(async (text) => {
    if (!window.axe) (0, eval)(text);
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' '))]);
  }, source);
}

export async function checkAxe(page, url, check, open) {
  const source = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  await open(page, url);
  let found = await violations(page, source);
  check(found.length === 0,
        `axe-core: no violations on the information page ${JSON.stringify(found)}`);
  await page.click('#Button4');
  found = await violations(page, source);
  check(found.length === 0, `axe-core: no violations in the chart view ${JSON.stringify(found)}`);
}
