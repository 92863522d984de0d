// The page's language and its texts. The language is chosen before the
// first paint as the module chooses it: the address's lang, where it names
// a language with a catalogue, then the browser's languages, German where
// none has one. The page is written in German; for another language, every
// element naming a catalogue key (data-text: its text, data-title: its
// title, data-label: its aria-label, data-href: the file a link leads to and
// is saved as), the information page and the chart's description take that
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

  // A primary subtag of two or three letters, then subtags of one to eight
  // letters and digits, each after a '-' or '_' ("de", "en-US", "pt_BR").
  function isLanguageTag(text) {
    const [primary, ...rest] = text.split(/[-_]/);
    return /^[A-Za-z]{2,3}$/.test(primary) && rest.every((part) => /^[A-Za-z0-9]{1,8}$/.test(part));
  }

  // A part of the address's query as the module decodes it: %XX a byte, '+'
  // itself (only letters, digits, '-' and '_' can make a language tag).
  function formDecoded(part) {
    return part.replace(/%([0-9A-Fa-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
  }

  // The lang preset of `query` (without '?'): the last usable value, as the
  // module's parser keeps it; null without one.
  function presetLanguage(query) {
    let language = null;
    for (const part of query.split('&')) {
      if (!part) continue;
      const equals = part.indexOf('=');
      const name = formDecoded(equals < 0 ? part : part.slice(0, equals));
      const value = equals < 0 ? '' : formDecoded(part.slice(equals + 1));
      if (name === 'lang' && value && isLanguageTag(value)) language = value;
    }
    return language;
  }

  // The page's language for the address's `query` and the browser's
  // `browserLanguages`: the preset first, where its language has a catalogue.
  function pageLanguage(query, browserLanguages, languages) {
    const preset = presetLanguage(query);
    const wanted = preset && match(preset, languages) ? [preset, ...browserLanguages]
      : browserLanguages;
    return choose(wanted, languages);
  }

  // `pattern` with %1, %2 ... replaced by `args`, in one pass.
  function format(pattern, args) {
    return pattern.replace(/%([1-9])/g, (whole, n) => (n <= args.length ? args[n - 1] : whole));
  }

  const page = { match, choose, pageLanguage, format, language: kDefaultLanguage };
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
        if (text !== undefined) set(element, format(text, filled[key] || []));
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

  // The words put into texts whose catalogue text has a number (%1 ...), by
  // key: the number is the page's to write, in the browser's separator, once
  // the module has started (page.fill); a new language keeps them.
  const filled = {};
  page.fill = (key, ...args) => {
    filled[key] = args;
    for (const element of document.querySelectorAll(`[data-text="${key}"]`))
      element.textContent = page.text(key, ...args);
  };

  // The catalogue text of `key` in the page's language, %1 ... filled in.
  page.text = (key, ...args) => {
    const text = tables[page.language].texts[key];
    const german = tables[kDefaultLanguage].texts[key];
    return format(text !== undefined ? text : german !== undefined ? german : key, args);
  };
  page.apply = apply;
  page.languages = languages;
  // The language for the address and the browser's languages now.
  page.chooseNow = () => {
    const navigator = root.navigator || {};
    return pageLanguage(root.location.search.replace(/^\?/, ''),
                        (navigator.languages || [navigator.language]).filter(Boolean), languages);
  };
  apply(page.chooseNow());
})(typeof window !== 'undefined' ? window : globalThis);
