// The information page as the browser has it, checked inside the page in
// every engine (the Chromium, Firefox and WebKit tests each run it):
//   (async (expected) => [[ok, message], ...])(web_tool info-json)
// - the heading and every paragraph of info_text are text of the page, in
//   boxes a reader sees, not in a hidden one, found by the browser's find;
// - every formula is MathML, and its fractions are laid out stacked;
// - the faces the page carries load and are used;
// - at 320 CSS pixels (or 400 % zoom) the page flows: nothing wider than
//   the viewport, so nothing scrolls sideways;
// - no control of the chart view lies over the first formula.
async (expected) => {
  const results = [];
  const check = (ok, message) => results.push([!!ok, message]);
  const kMathMl = 'http://www.w3.org/1998/Math/MathML';
  // The text as read and searched: soft hyphens out, runs of space one space.
  const plain = (text) => text.replace(/\u00ad/g, '').replace(/\s+/g, ' ').trim();

  const root = document.getElementById('info-text');
  const heading = document.querySelector('#Panel2 h1');
  check(heading && plain(heading.textContent) === plain(expected.heading),
        `the heading is a heading of the page: ${heading && plain(heading.textContent)}`);
  const paragraphs = root ? [...root.querySelectorAll('.columns > p')] : [];
  check(paragraphs.length === expected.paragraphs.length,
        `${paragraphs.length} paragraphs of ${expected.paragraphs.length} are in the page`);
  expected.paragraphs.forEach((want, i) => {
    const p = paragraphs[i];
    if (!p) return;
    // The paragraph's running text, its formulas taken out.
    const prose = p.cloneNode(true);
    prose.querySelectorAll('math').forEach((m) => m.remove());
    const got = plain(prose.textContent), wanted = plain(want.texts.join(''));
    check(got === wanted, `paragraph ${i + 1} is the text of info_text` +
          (got === wanted ? '' : `: got ${JSON.stringify(got.slice(0, 80))}`));
    const box = p.getBoundingClientRect();
    check(box.width >= 200 && box.height >= 20,
          `paragraph ${i + 1} stands in a box a reader sees (${Math.round(box.width)} x ` +
          `${Math.round(box.height)} CSS px)`);
    const formulas = [...p.querySelectorAll('math')];
    check(formulas.length === want.formulas && formulas.every((m) => m.namespaceURI === kMathMl),
          `paragraph ${i + 1}: its ${want.formulas} formula(s) are MathML (${formulas.length})`);
  });
  const fractions = root ? [...root.querySelectorAll('mfrac')] : [];
  // Stacked: the numerator's middle above the denominator's top (laid out
  // as inline text, both would share a line).
  const stacked = (f) => {
    if (f.children.length !== 2) return false;
    const n = f.children[0].getBoundingClientRect(), d = f.children[1].getBoundingClientRect();
    return (n.top + n.bottom) / 2 < d.top && n.left < d.right && d.left < n.right;
  };
  check(fractions.length > 0 && fractions.every(stacked),
        `the ${fractions.length} fractions are laid out as MathML, numerator over denominator`);

  // Searchable as the browser's find does it (Ctrl+F), over the soft
  // hyphens: each paragraph's longest word.
  const words = expected.paragraphs.map((want) =>
    want.texts.join(' ').split(/[\s(),.;:]+/).reduce((a, b) => (b.length > a.length ? b : a), ''));
  const unfound = words.filter((word) => {
    getSelection().removeAllRanges();
    return typeof window.find !== 'function' || !window.find(word, true);
  });
  getSelection().removeAllRanges();
  check(words.every((w) => w.length >= 8) && unfound.length === 0,
        `the browser's find finds ${words.join(', ')}` + (unfound.length ? `; not ${unfound}` : ''));

  // The faces the page carries: taken, decoded, and in use.
  await document.fonts.ready;
  const faces = [...document.fonts].filter((f) => ['GW Sans', 'GW Serif'].includes(f.family.replace(/"/g, '')));
  check(faces.length >= 2 && faces.every((f) => f.status === 'loaded'),
        `the page's own faces are in use: ${faces.map((f) => `${f.family} ${f.weight} ${f.style} ` +
        f.status).join(', ')}`);

  // Nothing of the chart view over the first formula: every point of it,
  // two CSS pixels apart (the slider's arrows are 12 wide), hits the
  // information page.
  const panel = document.getElementById('Panel2');
  const first = root && root.querySelector('math');
  if (first) {
    first.scrollIntoView({ block: 'center', inline: 'center' });
    const box = first.getBoundingClientRect();
    let covered = null;
    for (let x = box.left + 1; x < box.right && !covered; x += 2) {
      for (let y = box.top + 1; y < box.bottom && !covered; y += 2) {
        const hit = document.elementFromPoint(x, y);
        if (!hit || !panel.contains(hit)) {
          covered = `${hit ? hit.id || hit.className || hit.tagName : 'nothing'} at ` +
                    `(${Math.round(x)}, ${Math.round(y)})`;
        }
      }
    }
    window.scrollTo(0, 0);
    check(!covered, `the first formula is not covered by a control of the chart view` +
          (covered ? `: ${covered}` : ''));
  } else {
    check(false, 'the first formula is in the page');
  }

  // At 320 CSS pixels: the same page in a frame that wide.
  if (location.protocol.startsWith('http')) {
    const frame = document.createElement('iframe');
    frame.style.cssText = 'position: fixed; left: 0; top: 0; width: 320px; height: 480px; border: 0';
    const loaded = new Promise((resolve) => frame.addEventListener('load', resolve, { once: true }));
    frame.src = location.href;
    document.body.appendChild(frame);
    await loaded;
    const doc = frame.contentDocument, html = doc.documentElement;
    const width = html.clientWidth;
    const sticking = [...doc.querySelectorAll('#Panel2, #Panel2 h1, #info-text p, #info-text math, #Button4')]
      .filter((e) => { const b = e.getBoundingClientRect(); return b.left < 0 || b.right > width + 0.5; })
      .map((e) => e.id || e.tagName);
    check(width >= 300 && html.scrollWidth <= width && sticking.length === 0,
          `at 320 CSS px the page flows: ${html.scrollWidth} px wide in ${width} px` +
          (sticking.length ? `, wider: ${sticking.slice(0, 4).join(' ')}` : ''));
    const text = doc.querySelector('#info-text .columns');
    check(text && text.getBoundingClientRect().width >= 240,
          `at 320 CSS px the text keeps the width (${text && Math.round(text.getBoundingClientRect().width)} px)`);
    frame.remove();
  }
  return results;
}
