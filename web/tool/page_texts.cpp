#include "page_texts.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string_view>

#include "catalogue.h"
#include "chart_description.h"
#include "info_text.h"
#include "markup.h"

namespace page {

namespace {

// --- The information page as HTML with MathML -----------------------------------

// `text` for HTML, each hyphenation point a soft hyphen: the browser breaks
// words where the picture may, and nowhere else.
std::string Prose(const std::string& text) {
  std::string out;
  for (const char c : Escaped(text)) {
    if (c == info_text::kHyphenationPoint)
      out += "&shy;";
    else
      out += c;
  }
  return out;
}

bool IsNumber(const std::string& symbol) {
  return !symbol.empty() && symbol.find_first_not_of("0123456789,") == std::string::npos;
}

// A letter, word or number of a formula. Every letter is set as the page
// sets it, upright or in italics (a quantity) by the page's style, in the
// picture's serif rather than in a math font's own letters, which engines
// would otherwise substitute for a single letter.
std::string Token(const std::string& symbol, bool italic) {
  if (IsNumber(symbol)) return "<mn>" + Escaped(symbol) + "</mn>";
  return std::string("<mi mathvariant=\"normal\"") + (italic ? " class=\"italic\"" : "") + ">" +
         Escaped(symbol) + "</mi>";
}

std::string MathMl(const info_text::Math& math) {
  using Kind = info_text::Math::Kind;
  switch (math.kind) {
    case Kind::Upright:
      return Token(math.symbol, false);
    case Kind::Italic:
      return Token(math.symbol, true);
    case Kind::Dotted:
      // Ṫ as one letter (U+1E6A, which the page's serif is given by
      // assemble.py): WebKit sets a MathML accent a line above its letter.
      // Any other letter: U+02D9, the dot above, as an accent over it.
      if (math.symbol == "T") return Token("\u1e6a", true);
      return "<mover accent=\"true\">" + Token(math.symbol, true) + "<mo>\u02d9</mo></mover>";
    case Kind::Op:
      return "<mo>" + Escaped(math.symbol) + "</mo>";
    case Kind::Row: {
      std::string row = "<mrow>";
      for (const info_text::Math& part : math.parts) row += MathMl(part);
      return row + "</mrow>";
    }
    case Kind::Sub:
      return "<msub>" + MathMl(math.parts[0]) + Token(math.symbol, false) + "</msub>";
    case Kind::Sup:
      return "<msup>" + MathMl(math.parts[0]) + Token(math.symbol, false) + "</msup>";
    case Kind::Frac:
      return "<mfrac>" + MathMl(math.parts[0]) + MathMl(math.parts[1]) + "</mfrac>";
  }
  return {};
}

// A formula in MathML, which screen readers read themselves; the words the
// window speaks in the page's language stay with it as its alternative text.
std::string Formula(const info_text::Formula& formula, bool display) {
  // Fractions within a line at the size of the text, as the picture sets them.
  return std::string("<math") + (display ? " display=\"block\"" : " displaystyle=\"true\"") +
         " alttext=\"" + Escaped(formula.spoken) + "\">" + MathMl(formula.drawn) + "</math>";
}

}  // namespace

// The page as the picture sets it: the heading, the subtitle, and the
// paragraphs with their formulas, inline or on a line of their own.
void WriteInfoHtml(const std::string& language, std::ostream& out) {
  const info_text::Page& page = info_text::InfoPage(language);
  out << "<h1 id=\"info-heading\">" << Prose(page.heading) << "</h1>\n"
      << "<p class=\"subtitle\">" << Prose(page.subtitle) << "</p>\n"
      << "<div class=\"columns\">\n";
  for (const info_text::Paragraph& paragraph : page.paragraphs) {
    out << (paragraph.blankBefore ? "<p class=\"after-blank\">" : "<p>");
    for (const info_text::Piece& piece : paragraph.pieces) {
      if (piece.kind == info_text::Piece::Kind::Text)
        out << Prose(piece.text);
      else
        out << Formula(piece.formula, piece.kind == info_text::Piece::Kind::Display);
    }
    out << "</p>\n";
  }
  out << "</div>\n";
}

int InfoHtml(const std::string& language) {
  WriteInfoHtml(language, std::cout);
  return std::cout.good() ? 0 : 1;
}

// What the page's tests read the page against, straight from info_text:
// the heading, and each paragraph's running text without hyphenation marks,
// piece by piece, with its count of formulas.
int InfoJson(const std::string& language) {
  const info_text::Page& page = info_text::InfoPage(language);
  std::cout << "{\"heading\": " << Json(info_text::Plain(page.heading))
            << ", \"subtitle\": " << Json(info_text::Plain(page.subtitle)) << ", \"paragraphs\": [";
  const char* separator = "";
  for (const info_text::Paragraph& paragraph : page.paragraphs) {
    std::cout << separator << "{\"texts\": [";
    separator = ", ";
    const char* between = "";
    int formulas = 0;
    for (const info_text::Piece& piece : paragraph.pieces) {
      if (piece.kind != info_text::Piece::Kind::Text) {
        ++formulas;
        continue;
      }
      std::cout << between << Json(info_text::Plain(piece.text));
      between = ", ";
    }
    std::cout << "], \"formulas\": " << formulas << "}";
  }
  std::cout << "]}\n";
  return std::cout.good() ? 0 : 1;
}

// The chart in words, as the window's screen-reader text has it.
int ChartHtml(const std::string& language) {
  std::cout << Escaped(chart_description::ChartDescription(language));
  return std::cout.good() ? 0 : 1;
}

// The texts the page shows in `language`, for the page's own runtime: each
// of `keys` as its catalogue has it (the end's blanks, which the window's
// labels carry, left off), the information page and the chart's description.
// A key the language's catalogue lacks is an error: the page would fall back
// to German unseen.
int PageTexts(const std::string& language, const std::vector<std::string>& keys) {
  const std::vector<std::string_view> known = catalogue::Keys(language);
  std::string out = "{\"language\": " + JsonInScript(language) + ", \"texts\": {";
  const char* separator = "";
  for (const std::string& key : keys) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      std::cerr << "page_generator: the catalogue \"" << language << "\" has no key \"" << key
                << "\"\n";
      return 2;
    }
    const std::string text = WithoutTrailingSpaces(std::string(catalogue::Text(language, key)));
    out += separator + JsonInScript(key) + ": " + JsonInScript(text);
    separator = ", ";
  }
  std::ostringstream info;
  WriteInfoHtml(language, info);
  out += "}, \"info\": " + JsonInScript(info.str()) +
         ", \"chart\": " + JsonInScript(chart_description::ChartDescription(language)) + "}\n";
  std::cout << out;
  return std::cout.good() ? 0 : 1;
}

}  // namespace page
