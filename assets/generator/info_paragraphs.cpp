#include "info_paragraphs.h"

#include "info_text.h"

namespace generator::info_paragraphs {
namespace {

// Builds a paragraph from text and formulas. Text is split at spaces; text
// that does not start with a space is glued to what comes before it.
class ParagraphBuilder {
 public:
  ParagraphBuilder& T(const QString& text) {
    Flow& flow = CurrentFlow();
    bool glue = !text.startsWith(' ') && !flow.items.empty();
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
      flow.items.push_back({glue, false, word, {}});
      glue = false;
    }
    if (text.endsWith(' '))
      pending_space_ = true;
    else
      pending_space_ = false;
    return *this;
  }
  // Inline formula; glued to the text before unless that ended in a space.
  ParagraphBuilder& M(const Box& box) {
    Flow& flow = CurrentFlow();
    flow.items.push_back({!pending_space_ && !flow.items.empty(), true, {}, box});
    pending_space_ = false;
    return *this;
  }
  ParagraphBuilder& D(const Box& box) {
    paragraph_.segments.push_back(Display{box});
    pending_space_ = true;
    return *this;
  }
  Paragraph Done(bool blankBefore = false) {
    paragraph_.blankBefore = blankBefore;
    return paragraph_;
  }

 private:
  Flow& CurrentFlow() {
    if (paragraph_.segments.empty() || !std::holds_alternative<Flow>(paragraph_.segments.back())) {
      paragraph_.segments.push_back(Flow{});
    }
    return std::get<Flow>(paragraph_.segments.back());
  }
  Paragraph paragraph_;
  bool pending_space_ = true;
};

Box Draw(const info_text::Math& m) {
  using Kind = info_text::Math::Kind;
  const QString symbol = QString::fromStdString(m.symbol);
  switch (m.kind) {
    case Kind::Upright:
      return math::Upright(symbol);
    case Kind::Italic:
      return math::Italic(symbol);
    case Kind::Dotted:
      return math::Dotted(symbol);
    case Kind::Op:
      return math::Op(symbol);
    case Kind::Row: {
      std::vector<Box> parts;
      for (const info_text::Math& part : m.parts) parts.push_back(Draw(part));
      return math::Row(parts);
    }
    case Kind::Sub:
      return math::Sub(Draw(m.parts.at(0)), symbol);
    case Kind::Sup:
      return math::Sup(Draw(m.parts.at(0)), symbol);
    case Kind::Frac:
      return math::Frac(Draw(m.parts.at(0)), Draw(m.parts.at(1)));
  }
  return {};
}

}  // namespace

std::vector<Paragraph> Paragraphs(std::string_view language) {
  using Kind = info_text::Piece::Kind;
  std::vector<Paragraph> paragraphs;
  for (const info_text::Paragraph& source : info_text::InfoPage(language).paragraphs) {
    ParagraphBuilder builder;
    for (const info_text::Piece& piece : source.pieces) {
      switch (piece.kind) {
        case Kind::Text:
          builder.T(QString::fromStdString(piece.text));
          break;
        case Kind::Inline:
          builder.M(Draw(piece.formula.drawn));
          break;
        case Kind::Display:
          builder.D(Draw(piece.formula.drawn));
          break;
      }
    }
    paragraphs.push_back(builder.Done(source.blankBefore));
  }
  return paragraphs;
}

}  // namespace generator::info_paragraphs
