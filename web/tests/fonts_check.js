// Every text the page shows, in the faces the page carries, checked inside
// the page in every engine (the Chromium, Firefox and WebKit tests each run
// it, in each state of the page they open):
//   (async ({families, generics, mark}) => ({results: [[ok, message], ...],
//                                           boxes: {...}}))(...)
// For each text node that is rendered (and each text field's value):
// - its font-family names one of the page's own families first and only
//   generic families after it, so that no installed face can be taken;
// - the page's face of that family, weight and style is loaded;
// - each of its characters lies within that face's unicode-range, the
//   characters the face holds (assemble.py writes it from the face's own
//   table), so none falls back to another face;
// - where it is one unbroken line at its face's own spacing, its width on
//   the screen is the width of the same text laid out apart in that face
//   alone; a system face would have other widths unless it were a copy of
//   the same metrics, and how many texts the generic family would set at
//   other widths says how much that comparison tells.
// `mark` sets data-gw-fonts on the elements whose text was found, for a
// driver that asks the engine itself which fonts it used (Chromium's
// CSS.getPlatformFontsForNode). `boxes` gives each text's rectangle, to
// compare the layout under two font configurations, named "columns ..."
// in the information page's running text and "window ..." elsewhere.
async ({ families, generics, mark }) => {
  const results = [];
  const check = (ok, message) => results.push([!!ok, message]);
  await document.fonts.ready;

  const unquote = (name) => name.trim().replace(/^["']|["']$/g, '');
  const ranges = (face) => face.unicodeRange.split(',').map((part) => {
    const [from, to] = part.trim().replace(/^U\+/i, '').split('-').map((h) => parseInt(h, 16));
    return [from, to === undefined ? from : to];
  });
  const faces = [...document.fonts].map((face) => ({ face, ranges: ranges(face) }));
  const holds = (entry, code) => entry.ranges.some(([from, to]) => code >= from && code <= to);
  const name = (element) => element.id || element.tagName.toLowerCase() +
    (element.parentElement && element.parentElement.id ? ' in ' + element.parentElement.id : '');

  // What is rendered: a text node with a box, in an element that is visible.
  const shown = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    if (!node.data.trim() || node.parentElement.closest('script, style, template')) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    if (range.getClientRects().length === 0) continue;
    if (getComputedStyle(node.parentElement).visibility !== 'visible') continue;
    shown.push({ element: node.parentElement, text: node.data, range });
  }
  for (const field of document.querySelectorAll('input')) {
    if (field.type === 'range' || !field.value || field.getClientRects().length === 0 ||
        getComputedStyle(field).visibility !== 'visible') continue;
    shown.push({ element: field, text: field.value, range: null });
  }

  // The same text laid out apart, at the same size, weight and style, in
  // one family alone: the page's face, or the generic family it falls back to.
  // Laid out inside the text's own element (beside a value box, which holds
  // no children), so that the zoom of the window's fit applies to both alike.
  const apart = document.createElement('span');
  apart.style.cssText = 'position: absolute; left: 0; top: 0; visibility: hidden; ' +
    'white-space: pre; letter-spacing: normal; word-spacing: normal; zoom: 1';
  const widthIn = (element, style, family, text) => {
    const host = element instanceof HTMLInputElement ? element.parentElement : element;
    if (apart.parentElement !== host) host.appendChild(apart);
    apart.style.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${family}`;
    apart.style.fontKerning = style.fontKerning;
    apart.textContent = text;
    return apart.getBoundingClientRect().width;
  };
  const foreign = [], unloaded = [], uncovered = [], wider = [];
  let measured = 0, telling = 0;
  const boxes = {};
  shown.forEach(({ element, text, range }, index) => {
    const style = getComputedStyle(element);
    const named = style.fontFamily.split(',').map(unquote);
    const what = `${name(element)} ${JSON.stringify(text.trim().slice(0, 24))}`;
    if (mark) element.dataset.gwFonts = '';
    if (!families.includes(named[0]) || !named.slice(1).every((g) => generics.includes(g))) {
      foreign.push(`${what}: ${style.fontFamily}`);
      return;
    }
    const entry = faces.find(({ face }) => unquote(face.family) === named[0] &&
                             face.style === style.fontStyle &&
                             Number(face.weight) === Number(style.fontWeight));
    if (!entry || entry.face.status !== 'loaded') {
      unloaded.push(`${what}: ${named[0]} ${style.fontWeight} ${style.fontStyle} ` +
                    (entry ? entry.face.status : 'not carried'));
      return;
    }
    const missing = [...text].filter((c) => !'\n\r\t'.includes(c) && !holds(entry, c.codePointAt(0)));
    if (missing.length) {
      uncovered.push(`${what}: ${[...new Set(missing)].map((c) =>
        'U+' + c.codePointAt(0).toString(16).toUpperCase()).join(' ')}`);
    }
    if (range) {
      const rect = range.getBoundingClientRect();
      // The information page's running text, with its formulas, apart.
      const part = element.closest('#info-text .columns') ? 'columns' : 'window';
      boxes[`${part} ${index} ${what}`] = [rect.left, rect.top, rect.width, rect.height].map(
        (v) => Math.round(v * 100) / 100);
    }
    // One line at the face's own spacing, as the text node has it.
    const plain = range && range.getClientRects().length === 1 && !element.closest('math') &&
      style.letterSpacing === 'normal' && parseFloat(style.wordSpacing || '0') === 0 &&
      style.textAlign !== 'justify' && style.textTransform === 'none' &&
      (style.whiteSpace.startsWith('pre') || (text === text.trim() && !/\s\s/.test(text)));
    if (!plain || missing.length) return;
    const got = range.getBoundingClientRect().width;
    const own = widthIn(element, style, `"${named[0]}"`, text);
    measured += 1;
    if (Math.abs(widthIn(element, style, named[1] || 'sans-serif', text) - own) > 0.5) telling += 1;
    if (Math.abs(got - own) > 0.1)
      wider.push(`${what}: ${got.toFixed(2)} px on the screen, ${own.toFixed(2)} in ${named[0]}`);
  });
  apart.remove();
  const list = (items) => (items.length ? ': ' + items.slice(0, 6).join('; ') +
    (items.length > 6 ? ` and ${items.length - 6} more` : '') : '');
  check(shown.length > 0, `${shown.length} texts are rendered`);
  check(foreign.length === 0,
        `each names one of the page's families (${families.join(', ')}), only generic ones after` +
        list(foreign));
  check(unloaded.length === 0, 'the page\'s face of its family, weight and style is loaded' +
        list(unloaded));
  check(uncovered.length === 0, 'its face holds each of its characters' + list(uncovered));
  check(measured > 0 && wider.length === 0,
        `${measured} one-line texts are as wide as in the page's face alone (${telling} of them ` +
        `at another width in the generic family)` + list(wider));
  return { results, boxes };
}
