// A start that fails says why: a Content-Security-Policy without
// 'wasm-unsafe-eval', and a frame sandboxed without allow-same-origin. The
// same page with the permission starts and says nothing, so the message is
// the cause's own.
import { readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                 '.wasm': 'application/wasm', '.png': 'image/png',
                 '.webmanifest': 'application/manifest+json' };

// The folder on 127.0.0.1 at a port of its own (an origin of its own, with
// no worker of an earlier check), index.html with `policy` if one is given.
async function serve(site, policy, sandbox) {
  const server = http.createServer((request, response) => {
    let name = new URL(request.url, 'http://x').pathname.replace(/\/$/, '/index.html');
    if (name === '/frame.html' && sandbox) {
      response.writeHead(200, { 'content-type': 'text/html' });
      response.end('<!DOCTYPE html><html lang="de"><title>Kurs</title>' +
                   `<iframe sandbox="${sandbox}" src="index.html" width="1050" height="720">` +
                   '</iframe></html>');
      return;
    }
    try {
      const body = readFileSync(path.join(site, path.normalize(name)));
      const headers = { 'content-type': kTypes[path.extname(name)] || 'application/octet-stream' };
      if (policy && name === '/index.html') headers['content-security-policy'] = policy;
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

async function stateOf(frame) {
  const deadline = Date.now() + 15000;
  for (;;) {
    const state = await frame.evaluate(() => {
      const box = document.getElementById('start-error');
      const shown = box && !box.hidden && box.getBoundingClientRect().height > 0;
      return { ready: document.documentElement.dataset.ready || null,
               said: shown ? [box.getAttribute('role'), box.innerText] : null };
    });
    if (state.ready || Date.now() > deadline) return state;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export async function checkFailedStarts(page, site, check) {
  const cases = [
    ["a CSP without 'wasm-unsafe-eval'", "script-src 'self'", null, "'wasm-unsafe-eval'"],
    ["a CSP with 'wasm-unsafe-eval'", "script-src 'self' 'wasm-unsafe-eval'", null, null],
    ['a frame sandboxed without allow-same-origin', null, 'allow-scripts', 'allow-same-origin'],
    ['a frame sandboxed with allow-same-origin', null, 'allow-scripts allow-same-origin', null],
  ];
  for (const [what, policy, sandbox, advice] of cases) {
    const server = await serve(site, policy, sandbox);
    try {
      const origin = `http://127.0.0.1:${server.address().port}`;
      await page.goto(origin + (sandbox ? '/frame.html' : '/'));
      let frame = page.mainFrame();
      if (sandbox) {
        const child = await page.waitForSelector('iframe');
        frame = await child.contentFrame();
      }
      const { ready, said } = await stateOf(frame);
      if (advice) {
        check(ready === 'failed' && said !== null && said[0] === 'alert' &&
              said[1].includes('Das Programm konnte nicht starten') && said[1].includes(advice),
              `${what}: the page says what went wrong and what to do ` +
              `(${ready}, ${JSON.stringify(said)})`);
      } else {
        check(ready === 'true' && said === null,
              `${what}: the page starts and says nothing (${ready})`);
      }
    } finally {
      server.close();
    }
  }
}
