/*
 * Holds the German info page as data and turns its paragraphs into text for speech. Every formula
 * pairs a tree of Math nodes for drawing with a German phrase for speaking; nothing derives one
 * from the other, so a change to a formula has to be made in both. MakePage chains text and
 * formulas through ParagraphBuilder, and InfoPage builds the page once and keeps it. Spoken joins
 * a paragraph's pieces in order, then SpokenProse drops the hyphenation marks through Plain and
 * rewrites punctuation.
 */
#include "info_text.h"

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
// The subscript is a plain string in the node's own text and the base is its single child, so a
// subscript cannot itself be a formula. Sup is laid out the same way.
Math Sub(Math base, std::string sub) { return {Kind::Sub, std::move(sub), {std::move(base)}}; }
Math Sup(Math base, std::string sup) { return {Kind::Sup, std::move(sup), {std::move(base)}}; }
// The order of the children carries the meaning: numerator first, then denominator.
Math Frac(Math num, Math den) { return {Kind::Frac, {}, {std::move(num), std::move(den)}}; }

// The Row makes Δ and T one base, so the subscript belongs to both and not to the T alone.
Math DrawnDeltaT(const std::string& sub) { return Sub(Row({Upright("Δ"), Italic("T")}), sub); }
Math DrawnTU() { return Sub(Italic("T"), "U"); }
Math DrawnTDot() { return Dotted("T"); }
Math DrawnHalf() { return Frac(Upright("1"), Upright("2")); }
Math DrawnTimes() { return Op("·"); }
Math DrawnEquals() { return Op("="); }

// --- The formulas, drawn and spoken ---------------------------------------------

// ΔT_U
Formula ShiftPerOrbitSymbol() { return {DrawnDeltaT("U"), "Delta T U"}; }
// T_U
Formula OrbitalPeriod() { return {DrawnTU(), "T U"}; }
// Ṫ
Formula PeriodRate() { return {DrawnTDot(), "T Punkt"}; }
// N
Formula OrbitCount() { return {Italic("N"), "N"}; }
// t
Formula Time() { return {Italic("t"), "t"}; }

// ΔT_kumuliert = ½ · ΔT_U · N²
Formula ShiftPerOrbits() {
  // The square comes from adding up shifts that grow by ΔT_U with each orbit: 1 + 2 + … + N is
  // close to N²/2 for large N. For N = 100 the sum is 5050, the formula gives 5000.
  return {Row({DrawnDeltaT("kumuliert"), DrawnEquals(), DrawnHalf(), DrawnTimes(), DrawnDeltaT("U"),
               DrawnTimes(), Sup(Italic("N"), "2")}),
          "Delta T kumuliert gleich ein halb mal Delta T U mal N Quadrat"};
}
// ΔT_kumuliert = ½ · Ṫ/T_U · t²
Formula ShiftOverTime() {
  // This is ShiftPerOrbits with ShiftPerOrbit and Orbits put in: ½ · (Ṫ · T_U) · (t / T_U)² leaves
  // one T_U in the denominator. The three must stay consistent.
  return {Row({DrawnDeltaT("kumuliert"), DrawnEquals(), DrawnHalf(), DrawnTimes(),
               Frac(DrawnTDot(), DrawnTU()), DrawnTimes(), Sup(Italic("t"), "2")}),
          "Delta T kumuliert gleich ein halb mal T Punkt durch T U mal t Quadrat"};
}
// ΔT_U = Ṫ · T_U
Formula ShiftPerOrbit() {
  return {Row({DrawnDeltaT("U"), DrawnEquals(), DrawnTDot(), DrawnTimes(), DrawnTU()}),
          "Delta T U gleich T Punkt mal T U"};
}
// N = t / T_U
Formula Orbits() {
  return {Row({Italic("N"), DrawnEquals(), Frac(Italic("t"), DrawnTU())}), "N gleich t durch T U"};
}

// --- Building paragraphs ----------------------------------------------------------

class ParagraphBuilder {
 public:
  ParagraphBuilder& T(std::string text) {
    paragraph_.pieces.push_back({Piece::Kind::Text, std::move(text), {}});
    return *this;
  }
  // Spoken adds no space around an inline formula, so the neighbouring text pieces must bring
  // their own.
  ParagraphBuilder& M(Formula formula) {
    paragraph_.pieces.push_back({Piece::Kind::Inline, {}, std::move(formula)});
    return *this;
  }
  // Spoken closes a displayed formula with a full stop, so whatever follows it in the paragraph
  // has to begin a new sentence.
  ParagraphBuilder& D(Formula formula) {
    paragraph_.pieces.push_back({Piece::Kind::Display, {}, std::move(formula)});
    return *this;
  }
  // Moves the paragraph out, so a builder is good for one paragraph and Done must be the last call
  // in the chain.
  Paragraph Done(bool blankBefore = false) {
    paragraph_.blankBefore = blankBefore;
    return std::move(paragraph_);
  }

 private:
  Paragraph paragraph_;
};

// --- The text -----------------------------------------------------------------------

Page MakePage() {
  Page page;
  page.heading = "Indirekter Nachweis von Gravitationswellen im Binärsystem PSR\u00a01913+16";
  page.subtitle = "(ein Lernprogramm)";
  std::vector<Paragraph>& p = page.paragraphs;
  p.push_back(
      ParagraphBuilder()
          .T("Das Dop|pel|stern|sys|tem PSR\u00a01913+16 ist rund 21000 Licht|jah|re von der Er|de "
             "ent|fernt. Es be|steht aus zwei Neu|tro|nen|ster|nen, die ein|an|der auf stark "
             "el|lip|ti|schen Bah|nen um|krei|sen; ein Um|lauf dau|ert 7,752 Stun|den. Ei|ner der "
             "bei|den Ster|ne ist ein Pul|sar, des|sen Ra|dio|pul|se auf der Er|de emp|fan|gen "
             "wer|den (Puls|fre|quenz et|wa 17\u00a0Hz). Sein Be|glei|ter ist stumm.")
          .Done());
  p.push_back(
      ParagraphBuilder()
          .T("Auf ih|ren en|gen el|lip|ti|schen Bah|nen strah|len die bei|den Ster|ne "
             "Gra|vi|ta|ti|ons|wel|len ab. Da|durch nimmt die Ge|samt|ener|gie des Sys|tems "
             "ste|tig ab: Die Ster|ne rü|cken ein|an|der nä|her, und die Um|lauf|dau|er wird "
             "von Um|lauf zu Um|lauf kür|zer. Wie schnell sie ab|nimmt, lässt sich mit der "
             "All|ge|mei|nen Re|la|ti|vi|täts|theo|rie be|rech|nen und mit ge|nau|en "
             "Mes|sun|gen ver|glei|chen. Die Vor|her|sa|ge kommt oh|ne frei wähl|ba|re "
             "Grö|ße aus: Sol|che Mes|sun|gen sind da|her ei|ne idea|le Be|stä|ti|gung der "
             "All|ge|mei|nen Re|la|ti|vi|täts|theo|rie.")
          .Done());
  p.push_back(ParagraphBuilder()
                  .T("Der Bahn|punkt, an dem der Pul|sar dem ge|mein|sa|men "
                     "Schwer|punkt am nächs|ten kommt, heißt Peri|as|tron. Weil die Um|lauf|dau|er "
                     "ab|nimmt, wird das Peri|as|tron bei je|dem Um|lauf et|was frü|her "
                     "durch|lau|fen als bei gleich|blei|ben|der Um|lauf|dau|er.")
                  .Done());
  p.push_back(
      ParagraphBuilder()
          .T("Die ku|mu|lier|ten (auf|sum|mier|ten) Zeit|ver|schie|bun|gen wur|den über "
             "Jahr|zehn|te ge|nau ge|mes|sen. Sie er|ge|ben ei|nen pa|ra|bel|för|mi|gen "
             "Gra|phen (sie|he Dia|gramm), der sich gut an|nä|hern lässt durch")
          .D(ShiftPerOrbits())
          .T("Da|bei ist ")
          .M(ShiftPerOrbitSymbol())
          .T(" die Zeit|ver|schie|bung pro Um|lauf, um die sich die Um|lauf|dau|er ver|kürzt, "
             "und ")
          .M(OrbitCount())
          .T(" die An|zahl der Um|läu|fe.")
          .Done());
  // The colon before the displayed formula is spoken as a full stop, and the inline formula after
  // it opens the next sentence.
  p.push_back(
      ParagraphBuilder()
          .T("Mit ")
          .M(ShiftPerOrbit())
          .T(" und ")
          .M(Orbits())
          .T(" wird dar|aus die ku|mu|lier|te Zeit|ver|schie|bung als Funk|ti|on der Zeit:")
          .D(ShiftOverTime())
          .M(PeriodRate())
          .T(" gibt an, um wie vie|le Se|kun|den sich die Um|lauf|dau|er in je|der Se|kun|de "
             "än|dert (Se|kun|den pro Se|kun|de). Die Um|lauf|dau|er ")
          .M(OrbitalPeriod())
          .T(" zu ei|nem Be|zugs|zeit|punkt ist be|kannt: 7,752 Stun|den.")
          .Done());
  p.push_back(ParagraphBuilder()
                  .T("Das Pro|gramm stellt ")
                  .M(ShiftOverTime())
                  .T(" als Funk|ti|on von ")
                  .M(Time())
                  .T(" dar. Mit ei|nem Schie|be|reg|ler lässt sich der Pa|ra|me|ter ")
                  .M(PeriodRate())
                  .T(" so lan|ge ver|än|dern, bis die ge|zeich|ne|te Pa|ra|bel ge|nau über den "
                     "Mess|wer|ten liegt.")
                  .Done());
  p.push_back(
      ParagraphBuilder()
          .T("Das Pro|gramm er|mög|licht so ei|ne an|schau|li|che Be|stim|mung der "
             "Peri|as|tron-Ver|zö|ge|rung (engl. pe|ri|as|tron de|lay) des Pul|sars aus den "
             "vor|ge|ge|be|nen Mess|wer|ten; das Er|geb|nis lässt sich mit dem Li|te|ra|tur|wert "
             "ver|glei|chen.")
          .Done(/*blankBefore=*/true));
  return page;
}

}  // namespace

const Page& InfoPage() {
  // Built on the first call; the reference stays valid until the program ends.
  static const Page page = MakePage();
  return page;
}

std::string Plain(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  // Compares single bytes. In UTF-8 every byte of a letter such as ä is 0x80 or above, so an ASCII
  // mark cannot match inside one.
  for (const char c : text)
    if (c != kHyphenationPoint) plain += c;
  return plain;
}

std::string SpokenProse(const std::string& text) {
  // The marks go first, because the tests below look at neighbouring characters and at the whole
  // of "engl.", which a mark could split.
  const std::string plain = Plain(text);
  std::string spoken;
  spoken.reserve(plain.size());
  // Removes the blank before a bracket, so that the comma follows the word directly.
  const auto trimEnd = [&spoken] {
    while (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
  };
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    if (c == '(') {
      // "Graphen (siehe Diagramm), der": an aside between commas.
      trimEnd();
      // An aside that opens the text gets neither comma nor space in front.
      if (!spoken.empty()) {
        if (spoken.back() != ',' && spoken.back() != '.') spoken += ',';
        spoken += ' ';
      }
    } else if (c == ')') {
      // A bracket at the very end counts as followed by a full stop and gets no comma.
      // "(aufsummierten) Zeit" becomes "aufsummierten, Zeit", while "Diagramm), der" keeps the
      // comma it has.
      const char next = i + 1 < plain.size() ? plain[i + 1] : '.';
      if (next != ',' && next != '.' && next != ';' && next != ':') spoken += ',';
    } else if (c == ';') {
      spoken += ',';
    } else if (c == ':') {
      // A new sentence follows, or a figure that the colon introduces.
      std::size_t next = i + 1;
      while (next < plain.size() && plain[next] == ' ') ++next;
      // "bekannt: 7,752" becomes "bekannt, 7,752", and "ab: Die" becomes "ab. Die". Only `next`
      // skips the blanks, so they are still copied.
      const bool figure = next < plain.size() && plain[next] >= '0' && plain[next] <= '9';
      spoken += figure ? ',' : '.';
    } else if (plain.compare(i, 5, "engl.") == 0) {
      spoken += "englisch";
      // With the loop's own step this passes all five characters, so the abbreviation's full stop
      // cannot end the sentence.
      i += 4;
    } else {
      spoken += c;
    }
  }
  return spoken;
}

std::string Spoken(const Paragraph& paragraph) {
  std::string spoken;
  // After a displayed formula the next piece starts a new sentence, even
  // where the page needs no space because the line ends there.
  bool needSpace = false;
  for (const Piece& piece : paragraph.pieces) {
    std::string part = piece.kind == Piece::Kind::Text ? piece.text : piece.formula.spoken;
    if (piece.kind == Piece::Kind::Display) {
      // "lässt durch" has no blank at its end, so one is put before the formula; at the start of a
      // paragraph none is.
      needSpace = !spoken.empty() && spoken.back() != ' ';
      part += '.';
    }
    if (needSpace && !part.empty() && part.front() != ' ') spoken += ' ';
    spoken += part;
    // Carries the need for a space to the next piece: "t Quadrat." and "T Punkt" become "t
    // Quadrat. T Punkt".
    needSpace = piece.kind == Piece::Kind::Display;
  }
  // Runs on the joined text, not piece by piece, so that a colon or bracket ending one piece is
  // judged by what the next begins with.
  return SpokenProse(spoken);
}

}  // namespace info_text
