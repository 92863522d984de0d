// The teacher's page: its language, the link builder with the program's own
// check of the presets, the link's QR code, and a SCORM package with those
// presets, made here in the browser.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const data = JSON.parse($('teacher-data').textContent);
  const tables = data.texts;
  const languages = Object.keys(tables);
  const kDefaultLanguage = languages[0];

  // --- Language ----------------------------------------------------------------

  // The address's lang, then the browser's languages, each by its primary
  // language, German where none has a catalogue: as the program chooses.
  function primary(tag) {
    return String(tag).split(/[-_.]/)[0].toLowerCase();
  }
  function chooseLanguage() {
    const wanted = [new URLSearchParams(location.search).get('lang') || '',
      ...(navigator.languages || [navigator.language])];
    return wanted.map(primary).find((tag) => languages.includes(tag)) || kDefaultLanguage;
  }
  let language = kDefaultLanguage;

  // `key`'s text in the page's language, %1 ... filled in.
  function text(key, ...args) {
    const pattern = tables[language][key];
    return pattern.replace(/%([1-9])/g, (whole, n) => (n <= args.length ? args[n - 1] : whole));
  }

  function applyLanguage(chosen) {
    language = chosen;
    document.documentElement.lang = chosen;
    for (const element of document.querySelectorAll('[data-text]'))
      element.textContent = text(element.dataset.text);
    for (const element of document.querySelectorAll('[data-label]'))
      element.setAttribute('aria-label', text(element.dataset.label));
    for (const link of document.querySelectorAll('#languages a')) {
      if (link.dataset.language === chosen) link.setAttribute('aria-current', 'true');
      else link.removeAttribute('aria-current');
    }
  }

  // --- The link --------------------------------------------------------------

  // The presets in the order the program's options are listed; an empty
  // choice is the program's default and stays out of the link.
  const kPresets = ['view', 'value', 'lang', 'profile', 'fit', 'answer'];

  // A name or value encoded for an address as the package tool encodes it:
  // everything but letters, digits and "-_.~" as %XX of its UTF-8 bytes.
  function encoded(part) {
    return encodeURIComponent(part).replace(/[!'()*]/g,
      (c) => '%' + c.charCodeAt(0).toString(16).toUpperCase());
  }

  function chosenPresets() {
    return kPresets.map((name) => [name, $(name).value.trim()]).filter(([, value]) => value);
  }
  function queryOf(presets) {
    return presets.map(([name, value]) => encoded(name) + '=' + encoded(value)).join('&');
  }

  // The program where this page is served from: its folder on a server,
  // the single file beside this page when it is opened from the disk.
  function programAddress() {
    return location.protocol === 'file:' ? new URL(data.single, location.href).href
      : new URL('./', location.href).href;
  }
  function linkOf(query) {
    return programAddress() + (query ? '?' + query : '');
  }

  // --- The program's own check of the presets ----------------------------------

  // The module reads the presets with the program's parser and writes its
  // notes; without it (opened from the disk) the page says they are not
  // checked here.
  let module = null;
  const utf8 = new TextEncoder();
  const utf8Decoder = new TextDecoder();
  async function loadModule() {
    try {
      const response = await fetch(data.module);
      if (!response.ok) throw new Error(String(response.status));
      const { instance } = await WebAssembly.instantiate(await response.arrayBuffer(), {});
      instance.exports._initialize();
      module = instance.exports;
    } catch (error) {
      module = null;
    }
  }
  function moduleText(start) {
    const bytes = new Uint8Array(module.memory.buffer, start);
    return utf8Decoder.decode(bytes.subarray(0, bytes.indexOf(0)));
  }
  // The notes the program would show for `presets`, in this page's
  // language and number format. The language preset is a choice of the
  // list, always usable; left out, so that the notes speak this page's
  // language.
  function programNotes(presets) {
    const separator = new Intl.NumberFormat(language).formatToParts(1.5)
      .find((part) => part.type === 'decimal').value;
    utf8.encodeInto(separator + '\0', new Uint8Array(module.memory.buffer, module.gw_separator(), 16));
    const query = utf8.encode(queryOf(presets.filter(([name]) => name !== 'lang')));
    const languageList = utf8.encode(language + '\n');
    const start = module.gw_input(query.length + languageList.length);
    const input = new Uint8Array(module.memory.buffer, start, query.length + languageList.length);
    input.set(query);
    input.set(languageList, query.length);
    const count = module.gw_presets(query.length);
    return Array.from({ length: count }, (_, i) => moduleText(module.gw_preset_note(i)));
  }

  // --- The QR code -------------------------------------------------------------

  // The code as an SVG of its dark modules, four modules of quiet zone
  // around it, black on white whatever the page's colours.
  function qrPicture(address) {
    const code = qrcode(0, 'M');
    code.addData(address, 'Byte');
    code.make();
    const count = code.getModuleCount();
    const quiet = 4, size = count + 2 * quiet;
    let path = '';
    for (let row = 0; row < count; ++row) {
      for (let column = 0; column < count; ++column) {
        if (code.isDark(row, column)) path += `M${column + quiet} ${row + quiet}h1v1h-1z`;
      }
    }
    const svgNamespace = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(svgNamespace, 'svg');
    svg.setAttribute('viewBox', `0 0 ${size} ${size}`);
    svg.setAttribute('shape-rendering', 'crispEdges');
    svg.setAttribute('aria-hidden', 'true');
    const ground = document.createElementNS(svgNamespace, 'rect');
    ground.setAttribute('width', size);
    ground.setAttribute('height', size);
    ground.setAttribute('fill', '#ffffff');
    const modules = document.createElementNS(svgNamespace, 'path');
    modules.setAttribute('d', path);
    modules.setAttribute('fill', '#000000');
    svg.append(ground, modules);
    return svg;
  }

  // --- Showing it all ----------------------------------------------------------

  let current = { presets: [], query: '', link: '', notes: null };
  function update() {
    const presets = chosenPresets();
    const query = queryOf(presets);
    const link = linkOf(query);
    const anchor = $('link');
    anchor.href = link;
    anchor.textContent = link;
    const notes = module ? programNotes(presets) : null;
    const box = $('notes');
    box.replaceChildren();
    const lines = notes === null ? [text('teacher.builder.unchecked')]
      : notes.length ? notes : [text('teacher.builder.accepted')];
    for (const line of lines) {
      const paragraph = document.createElement('p');
      paragraph.textContent = line;
      box.append(paragraph);
    }
    box.classList.toggle('has-notes', !!(notes && notes.length));
    // The value box is marked where the program leaves its value out.
    const value = presets.find(([name]) => name === 'value');
    $('value').setAttribute('aria-invalid',
      String(!!(module && value && programNotes([value]).length)));
    const qr = $('qr');
    try {
      qr.replaceChildren(qrPicture(link));
    } catch (error) {
      const paragraph = document.createElement('p');
      paragraph.textContent = text('teacher.qr.too_long');
      qr.replaceChildren(paragraph);
    }
    $('copy-status').textContent = '';
    $('package-status').textContent = '';
    current = { presets, query, link, notes };
  }

  async function copyLink() {
    const status = $('copy-status');
    try {
      await navigator.clipboard.writeText(current.link);
      status.textContent = text('teacher.builder.copied');
    } catch (error) {
      // The link's text selected, for the teacher to copy by hand.
      const range = document.createRange();
      range.selectNodeContents($('link'));
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      status.textContent = text('teacher.builder.copy_failed');
    }
  }

  // --- The SCORM package ------------------------------------------------------

  // The zip library comes only when a package is made: most visits never
  // need it.
  let zipLibrary = null;
  function loadZipLibrary() {
    if (!zipLibrary) {
      zipLibrary = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = data.zip;
        script.onload = () => resolve(window.JSZip);
        script.onerror = () => reject(new Error(data.zip));
        document.head.append(script);
      });
    }
    return zipLibrary;
  }

  function xmlAttribute(value) {
    return value.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
      .replace(/"/g, '&quot;');
  }

  // The package the build's package tool makes with these presets: its
  // manifest (the tool's own, with the item's parameters in), the single
  // file, each entry deflated and dated as the tool dates it.
  async function makePackage(presets) {
    const [JSZip, response] = await Promise.all([loadZipLibrary(), fetch(data.single)]);
    if (!response.ok) throw new Error(`${data.single}: ${response.status}`);
    const page = new Uint8Array(await response.arrayBuffer());
    const query = queryOf(presets);
    const manifest = query
      ? data.manifest.replace(data.parametersMark, xmlAttribute('?' + query))
      : data.manifest.replace(` parameters="${data.parametersMark}"`, '');
    const zip = new JSZip();
    const date = new Date(Date.UTC(...data.date));
    const options = { date, unixPermissions: 0o644, binary: true };
    zip.file('imsmanifest.xml', manifest, { ...options, binary: false });
    zip.file(data.single, page, options);
    return zip.generateAsync({ type: 'uint8array', compression: 'DEFLATE', platform: 'UNIX' });
  }

  async function savePackage() {
    const status = $('package-status');
    status.textContent = text('teacher.scorm.working');
    try {
      const bytes = await makePackage(current.presets);
      const name = text('teacher.scorm.file');
      const anchor = document.createElement('a');
      anchor.href = URL.createObjectURL(new Blob([bytes], { type: 'application/zip' }));
      anchor.download = name;
      document.body.append(anchor);
      anchor.click();
      anchor.remove();
      setTimeout(() => URL.revokeObjectURL(anchor.href), 60000);
      status.textContent = text('teacher.scorm.done', name, String(Math.ceil(bytes.length / 1024)));
    } catch (error) {
      status.textContent = text('teacher.scorm.failed', String(error && error.message || error));
    }
  }

  // --- Start -------------------------------------------------------------------

  applyLanguage(chooseLanguage());
  // The language links keep the page's other parameters out: they name
  // this page's language only.
  $('to-program').href = programAddress();
  $('presets').addEventListener('input', update);
  $('presets').addEventListener('change', update);
  $('presets').addEventListener('submit', (event) => event.preventDefault());
  $('copy').addEventListener('click', copyLink);
  $('print').addEventListener('click', () => window.print());
  $('make-package').addEventListener('click', savePackage);
  update();
  const ready = loadModule().then(() => {
    update();
    document.documentElement.dataset.ready = 'true';
  });

  // For the page's tests: what it shows and the package it would make.
  window.gwTeacher = {
    ready,
    state: () => ({ link: current.link, query: current.query, notes: current.notes }),
    packageBase64: async () => {
      const bytes = await makePackage(current.presets);
      let binary = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(binary);
    },
  };
})();
