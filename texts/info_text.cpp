#include "info_text.h"

#include <algorithm>
#include <map>
#include <utility>

namespace info_text {
namespace {

using Kind = Math::Kind;

// --- Pieces of formulas ---------------------------------------------------------

Math Upright(std::string symbol) { return {Kind::Upright, std::move(symbol), {}}; }
Math Italic(std::string symbol) { return {Kind::Italic, std::move(symbol), {}}; }
Math Dotted(std::string letter) { return {Kind::Dotted, std::move(letter), {}}; }
Math Op(std::string symbol) { return {Kind::Op, std::move(symbol), {}}; }
Math Row(std::vector<Math> parts) { return {Kind::Row, {}, std::move(parts)}; }
Math Sub(Math base, std::string sub) { return {Kind::Sub, std::move(sub), {std::move(base)}}; }
Math Sup(Math base, std::string sup) { return {Kind::Sup, std::move(sup), {std::move(base)}}; }
Math Frac(Math num, Math den) { return {Kind::Frac, {}, {std::move(num), std::move(den)}}; }

// --- The formulas: drawn here, spoken and subscripted in the catalogue ------------

// The subscripts that are words of the page's language: cumulative, and of
// one orbit.
struct Words {
  std::string cumulative;
  std::string orbit;
};

Math DrawnDeltaT(const std::string& sub) { return Sub(Row({Upright("Δ"), Italic("T")}), sub); }
Math DrawnTU(const Words& w) { return Sub(Italic("T"), w.orbit); }
Math DrawnTDot() { return Dotted("T"); }
Math DrawnHalf() { return Frac(Upright("1"), Upright("2")); }
Math DrawnTimes() { return Op("·"); }
Math DrawnEquals() { return Op("="); }

// Each formula by the name the paragraphs call it by; its spoken form is the
// catalogue's info.formula.<name>.
struct Drawn {
  std::string_view name;
  Math (*draw)(const Words&);
};

const Drawn kFormulas[] = {
    // ΔT_U
    {"shift_per_orbit_symbol", [](const Words& w) { return DrawnDeltaT(w.orbit); }},
    // T_U
    {"orbital_period", [](const Words& w) { return DrawnTU(w); }},
    // Ṫ
    {"period_rate", [](const Words&) { return DrawnTDot(); }},
    // N
    {"orbit_count", [](const Words&) { return Italic("N"); }},
    // t
    {"time", [](const Words&) { return Italic("t"); }},
    // ΔT_kumuliert = ½ · ΔT_U · N²
    {"shift_per_orbits",
     [](const Words& w) {
       return Row({DrawnDeltaT(w.cumulative), DrawnEquals(), DrawnHalf(), DrawnTimes(),
                   DrawnDeltaT(w.orbit), DrawnTimes(), Sup(Italic("N"), "2")});
     }},
    // ΔT_kumuliert = ½ · Ṫ/T_U · t²
    {"shift_over_time",
     [](const Words& w) {
       return Row({DrawnDeltaT(w.cumulative), DrawnEquals(), DrawnHalf(), DrawnTimes(),
                   Frac(DrawnTDot(), DrawnTU(w)), DrawnTimes(), Sup(Italic("t"), "2")});
     }},
    // ΔT_U = Ṫ · T_U
    {"shift_per_orbit",
     [](const Words& w) {
       return Row({DrawnDeltaT(w.orbit), DrawnEquals(), DrawnTDot(), DrawnTimes(), DrawnTU(w)});
     }},
    // N = t / T_U
    {"orbits",
     [](const Words& w) {
       return Row({Italic("N"), DrawnEquals(), Frac(Italic("t"), DrawnTU(w))});
     }},
};

std::string Text(std::string_view language, const std::string& key) {
  return std::string(catalogue::Text(language, key));
}

Formula FormulaNamed(std::string_view language, const Words& words, std::string_view name) {
  for (const Drawn& formula : kFormulas)
    if (formula.name == name)
      return {formula.draw(words), Text(language, "info.formula." + std::string(name))};
  // A catalogue naming a formula the page does not draw is a fault of the
  // catalogue; the name shows it on the page rather than hiding it.
  return {Upright("{" + std::string(name) + "}"), std::string(name)};
}

// --- The text -----------------------------------------------------------------------

// The paragraphs in their order; the last has an empty line before it.
constexpr int kParagraphCount = 7;
constexpr int kBlankBeforeParagraph = 7;

// A paragraph from the catalogue's text: pieces of text between formulas
// named "{name}" (within the line) or "{{name}}" (on a line of its own).
Paragraph ParseParagraph(std::string_view language, const Words& words, const std::string& text) {
  Paragraph paragraph;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open > at)
      paragraph.pieces.push_back(
          {Piece::Kind::Text, text.substr(at, std::min(open, text.size()) - at), {}});
    if (open == std::string::npos) break;
    const bool display = text.compare(open, 2, "{{") == 0;
    const std::size_t nameStart = open + (display ? 2 : 1);
    const std::size_t close = text.find(display ? "}}" : "}", nameStart);
    if (close == std::string::npos) {
      paragraph.pieces.push_back({Piece::Kind::Text, text.substr(open), {}});
      break;
    }
    paragraph.pieces.push_back(
        {display ? Piece::Kind::Display : Piece::Kind::Inline,
         {},
         FormulaNamed(language, words,
                      std::string_view(text).substr(nameStart, close - nameStart))});
    at = close + (display ? 2 : 1);
  }
  return paragraph;
}

Page MakePage(std::string_view language) {
  Page page;
  page.language = std::string(language);
  page.heading = Text(language, "info.heading");
  page.subtitle = Text(language, "info.subtitle");
  const Words words{Text(language, "info.symbol.cumulative"), Text(language, "info.symbol.orbit")};
  for (int i = 1; i <= kParagraphCount; ++i) {
    Paragraph paragraph =
        ParseParagraph(language, words, Text(language, "info.paragraph." + std::to_string(i)));
    paragraph.blankBefore = i == kBlankBeforeParagraph;
    page.paragraphs.push_back(std::move(paragraph));
  }
  return page;
}

// The catalogue's abbreviations and the words a screen reader says for them:
// "short=long", separated by semicolons.
std::vector<std::pair<std::string, std::string>> Abbreviations(std::string_view language) {
  std::vector<std::pair<std::string, std::string>> found;
  const std::string list = Text(language, "info.spoken.abbreviations");
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t end = list.find(';', at);
    if (end == std::string::npos) end = list.size();
    const std::string entry = list.substr(at, end - at);
    if (const std::size_t equals = entry.find('='); equals != std::string::npos && equals > 0)
      found.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    at = end + 1;
  }
  return found;
}

}  // namespace

const Page& InfoPage(std::string_view language) {
  // One page per language, made once; the entries never move.
  static std::map<std::string, Page, std::less<>> pages;
  auto found = pages.find(language);
  if (found == pages.end()) found = pages.emplace(std::string(language), MakePage(language)).first;
  return found->second;
}

std::string Plain(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (const char c : text)
    if (c != kHyphenationPoint) plain += c;
  return plain;
}

std::string SpokenProse(const std::string& text, std::string_view language) {
  const std::string plain = Plain(text);
  const auto abbreviations = Abbreviations(language);
  std::string spoken;
  spoken.reserve(plain.size());
  const auto trimEnd = [&spoken] {
    while (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
  };
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    if (c == '(') {
      // "Graphen (siehe Diagramm), der": an aside between commas.
      trimEnd();
      if (!spoken.empty()) {
        if (spoken.back() != ',' && spoken.back() != '.') spoken += ',';
        spoken += ' ';
      }
    } else if (c == ')') {
      const char next = i + 1 < plain.size() ? plain[i + 1] : '.';
      if (next != ',' && next != '.' && next != ';' && next != ':') spoken += ',';
    } else if (c == ';') {
      spoken += ',';
    } else if (c == ':') {
      // A new sentence follows, or a figure that the colon introduces.
      std::size_t next = i + 1;
      while (next < plain.size() && plain[next] == ' ') ++next;
      const bool figure = next < plain.size() && plain[next] >= '0' && plain[next] <= '9';
      spoken += figure ? ',' : '.';
    } else {
      const auto abbreviation = std::find_if(
          abbreviations.begin(), abbreviations.end(),
          [&](const auto& a) { return plain.compare(i, a.first.size(), a.first) == 0; });
      if (abbreviation != abbreviations.end()) {
        spoken += abbreviation->second;
        i += abbreviation->first.size() - 1;
      } else {
        spoken += c;
      }
    }
  }
  return spoken;
}

std::string Spoken(const Paragraph& paragraph, std::string_view language) {
  std::string spoken;
  // After a displayed formula the next piece starts a new sentence, even
  // where the page needs no space because the line ends there.
  bool needSpace = false;
  for (const Piece& piece : paragraph.pieces) {
    std::string part = piece.kind == Piece::Kind::Text ? piece.text : piece.formula.spoken;
    if (piece.kind == Piece::Kind::Display) {
      needSpace = !spoken.empty() && spoken.back() != ' ';
      part += '.';
    }
    if (needSpace && !part.empty() && part.front() != ' ') spoken += ' ';
    spoken += part;
    needSpace = piece.kind == Piece::Kind::Display;
  }
  return SpokenProse(spoken, language);
}

}  // namespace info_text
