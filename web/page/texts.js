// The page's language and its texts. Before the first paint the page
// chooses from the browser's languages alone: the first with a catalogue,
// German where none has one. That choice is the module's input: the
// session there puts the address's lang preset first, where it names a
// language with a catalogue, and the page then speaks the session's
// language (app.js). An address with presets shows nothing until the module
// has read them, so its first paint is already in the session's language.
// The page is written in German; for another language, every element
// naming a catalogue key (data-text: its text, data-title: its title,
// data-label: its aria-label, data-href: the file a link leads to and is
// saved as), the information page and the chart's description take that
// language's texts from the tables the build put in the page.
'use strict';
(function (root) {
  const kDefaultLanguage = 'de';

  // The language of `tag` ("en-US", "pt_BR", "en.UTF-8") that has a
  // catalogue, by its primary language; '' where none has.
  function match(tag, languages) {
    const primary = String(tag).split(/[-_.]/)[0].replace(/[A-Z]/g, (c) => c.toLowerCase());
    return languages.includes(primary) ? primary : '';
  }

  // The first of `wanted` whose language has a catalogue; German with none.
  function choose(wanted, languages) {
    for (const tag of wanted) {
      const language = match(tag, languages);
      if (language) return language;
    }
    return kDefaultLanguage;
  }

  // `pattern` with %1, %2 ... replaced by `args`, in one pass: for the
  // message of a start that failed, which no module can write.
  function format(pattern, args) {
    return pattern.replace(/%([1-9])/g, (whole, n) => (n <= args.length ? args[n - 1] : whole));
  }

  const page = { match, choose, language: kDefaultLanguage };
  root.gwPage = page;
  const document = root.document;
  if (!document) return;  // under Node, for the tests of the choice

  const tables = JSON.parse(document.getElementById('page-texts').textContent);
  const languages = Object.keys(tables);
  const info = document.getElementById('info-text');
  const chart = document.getElementById('chart-description');

  // The single file carries its files inside it, by name (inline-files);
  // the folder has them beside the page.
  const inlineFiles = document.getElementById('inline-files');
  const files = inlineFiles ? JSON.parse(inlineFiles.textContent) : {};

  const setters = {
    'data-text': (element, text) => { element.textContent = text; },
    'data-title': (element, text) => { element.title = text; },
    'data-label': (element, text) => { element.setAttribute('aria-label', text); },
    'data-href': (element, name) => {
      element.href = files[name] || name;
      element.download = name;
    },
  };

  // The page in `language`: its root's lang and every text.
  function apply(language) {
    if (!tables[language]) language = kDefaultLanguage;
    document.documentElement.lang = language;
    if (language === page.language) return;
    // The German page as written, kept when it is first left, for a return
    // to German: a German start reads none of it.
    const german = tables[kDefaultLanguage];
    if (german.info === undefined) {
      german.info = info.innerHTML;
      german.chart = chart.textContent;
    }
    const table = tables[language];
    for (const [attribute, set] of Object.entries(setters)) {
      for (const element of document.querySelectorAll(`[${attribute}]`)) {
        const key = element.getAttribute(attribute);
        const text = table.texts[key];
        if (filled[key] !== undefined) set(element, filled[key]);
        else if (text !== undefined) set(element, text);
      }
    }
    // The installed app's name and description in the language too (the
    // single file has no manifest).
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) {
      manifest.setAttribute('href', language === kDefaultLanguage ? 'manifest.webmanifest'
        : `manifest.${language}.webmanifest`);
    }
    info.innerHTML = table.info;
    chart.textContent = table.chart;
    page.language = language;
  }

  // The texts the module writes whole, by key: those with a number in the
  // browser's separator (the literature value's label), once it has
  // started (page.fill). A new language leaves them to the module.
  const filled = {};
  page.fill = (key, text) => {
    filled[key] = text;
    for (const element of document.querySelectorAll(`[data-text="${key}"]`))
      element.textContent = text;
  };

  // The catalogue text of `key` in the page's language, %1 ... filled in.
  page.text = (key, ...args) => {
    const text = tables[page.language].texts[key];
    const german = tables[kDefaultLanguage].texts[key];
    return format(text !== undefined ? text : german !== undefined ? german : key, args);
  };
  page.apply = apply;
  page.languages = languages;
  // The page's own choice from the browser's languages now.
  page.chooseNow = () => {
    const navigator = root.navigator || {};
    return choose((navigator.languages || [navigator.language]).filter(Boolean), languages);
  };
  apply(page.chooseNow());
})(typeof window !== 'undefined' ? window : globalThis);
