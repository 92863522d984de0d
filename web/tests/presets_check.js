// A start from an address with presets, checked inside the started page in
// every engine (the Chromium, Firefox and WebKit tests each run it):
//   ((row, catalogue) => [[ok, message], ...])(a row of presets_table.json,
//                                              texts/catalogues/de.json)
// - the view the row asks for, with the focus as after "zum Programm";
// - the slider at the row's position, and in the chart the value text of it;
// - data-profile and data-fit on the root as asked, absent otherwise;
// - each note the catalogue's text with the row's words put in, in order, in
//   a status line a reader sees on the information page; none without notes.
(row, catalogue) => {
  const results = [];
  const check = (ok, message) => results.push([!!ok, `${row.name} (?${row.query}): ${message}`]);
  const $ = (id) => document.getElementById(id);
  const root = document.documentElement;
  const form = $('Form1');

  const chart = row.view === 'chart';
  check(form.classList.contains('chart-view') === chart && $('Panel2').inert === chart &&
        $('Panel1').inert === !chart, `the ${row.view} view is shown`);
  check(!root.classList.contains('presets-pending') &&
        getComputedStyle(form).visibility === 'visible', 'the view is on the screen');
  if (chart) {
    const focused = document.activeElement && document.activeElement.id;
    check(focused === 'Form1', `the window holds the focus, as after zum Programm (${focused})`);
  }

  const slider = $('ScrollBar1');
  check(Number(slider.value) === row.position, `the slider stands at ${slider.value}`);
  // The value text worked out here: thousandths of 10^-12 with a decimal
  // comma (the tests run under German), no trailing zeros.
  const valueText = String(row.position / 1000).replace('.', ',') + 'E-12';
  const shown = $('Edit1').value;
  check(shown === (chart ? valueText : ''), `the value box shows "${shown}"`);

  for (const [attribute, name] of [['profile', 'data-profile'], ['fit', 'data-fit']]) {
    const value = root.getAttribute(name);
    check(value === (row[attribute] || null), `${name} is ${value}`);
  }

  const expected = (row.notes || []).map(([key, ...words]) => {
    const text = catalogue[key];
    return typeof text === 'string' ? text.replace(/%([1-9])/g, (all, n) =>
      n <= words.length ? words[n - 1] : all) : `(no catalogue text ${key})`;
  });
  const status = $('preset-notes');
  const notes = status ? [...status.children].map((line) => line.textContent) : [];
  check(JSON.stringify(notes) === JSON.stringify(expected),
        `the notes ${JSON.stringify(notes)} (expected ${JSON.stringify(expected)})`);
  check(status && status.getAttribute('role') === 'status' &&
        status.hidden === (expected.length === 0), 'the status line is shown only with notes');
  if (expected.length > 0) {
    // Seen in the view that is shown, the chart's too: each line inside the
    // frame, not scrolled away, no other box (a button) over its first
    // letters, and at a readable size.
    const frame = root.clientWidth, frameHeight = root.clientHeight;
    const seen = notes.length > 0 && [...status.children].every((line) => {
      const box = line.getClientRects()[0];
      if (!box || box.width < 20 || box.height < 8 || box.left < 0 || box.right > frame + 1 ||
          box.top < 0 || box.bottom > frameHeight + 1)
        return false;
      if (parseFloat(getComputedStyle(line).fontSize) < 12) return false;
      const over = document.elementFromPoint(box.left + 4, box.top + box.height / 2);
      return over === line || over === status;
    });
    check(seen, `every note is seen in the ${chart ? 'chart view' : 'information page'}`);
    // Nothing of the window lies under the notes.
    const notesBox = status.getBoundingClientRect();
    const under = [...document.querySelectorAll('#Form1 button, #Form1 input, #Form1 canvas')]
      .filter((control) => {
        const box = control.getBoundingClientRect();
        return box.width > 0 && box.height > 0 && box.left < notesBox.right &&
          box.right > notesBox.left && box.top < notesBox.bottom && box.bottom > notesBox.top &&
          getComputedStyle(control).visibility !== 'hidden';
      }).map((control) => control.id || control.tagName);
    check(under.length === 0, `no control under the notes (${under.join(', ')})`);
  }
  return results;
}
