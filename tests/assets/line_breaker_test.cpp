// The information page's line breaker on its own, measured with a fake font
// in which every character, the space and the hyphen included, is one unit
// wide, so every expected line is counted by hand.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "line_breaker.h"

namespace {

namespace lb = generator::line_breaker;

double OnePerCharacter(const QString& text) { return double(text.size()); }

lb::Measure Measure(double width, double min_space = 1) {
  return {OnePerCharacter, [width](int) { return width; }, min_space};
}

// Words from a text: blanks separate words, a leading '+' glues a word to
// the one before, "[n]" is a box n units wide.
std::vector<lb::Word> Words(const std::string& text) {
  std::vector<lb::Word> words;
  for (QString token : QString::fromStdString(text).split(' ', Qt::SkipEmptyParts)) {
    lb::Word word;
    word.glued = token.startsWith('+');
    if (word.glued) token.remove(0, 1);
    if (token.startsWith('[')) {
      word.is_box = true;
      word.box_width = token.mid(1, token.size() - 2).toDouble();
    } else {
      word.text = token;
    }
    words.push_back(word);
  }
  return words;
}

// A line as text: clusters joined by one blank, a box as "[n]".
std::string Shown(const lb::Line& line) {
  QStringList clusters;
  for (const auto& cluster : line.clusters) {
    QString joined;
    for (const lb::Piece& piece : cluster)
      joined += piece.text.isEmpty() ? QStringLiteral("[%1]").arg(piece.width) : piece.text;
    clusters << joined;
  }
  return clusters.join(' ').toStdString();
}

std::vector<std::string> Shown(const std::vector<lb::Line>& lines) {
  std::vector<std::string> shown;
  for (const lb::Line& line : lines) shown.push_back(Shown(line));
  return shown;
}

struct BreakCase {
  const char* name;
  std::string text;
  double width;
  double min_space;
  std::vector<std::string> lines;
};

class BreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakTest, Lines) {
  const BreakCase& c = GetParam();
  const std::vector<lb::Line> lines = lb::Break(Words(c.text), Measure(c.width, c.min_space), 0);
  EXPECT_EQ(Shown(lines), c.lines);
  // Every line but the last is justified.
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].justify, i + 1 < lines.size()) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BreakTest,
    ::testing::Values(
        BreakCase{"FillsEachLine", "aa bb cc dd ee", 5, 1, {"aa bb", "cc dd", "ee"}},
        BreakCase{"HyphenationPointUnusedWhereTheWordFits", "ab|cd ef", 7, 1, {"abcd ef"}},
        // "aaa bb-" is 7 wide: the hyphen takes the last unit.
        BreakCase{"HyphenFitsExactly", "aaa bb|ccc", 7, 1, {"aaa bb-", "ccc"}},
        // Without counting the hyphen "aaa bb" would fit 6.
        BreakCase{"HyphenCountsInTheWidth", "aaa bb|ccc", 6, 1, {"aaa", "bbccc"}},
        BreakCase{"LatestPointThatFits", "x ab|cd|ef", 7, 1, {"x abcd-", "ef"}},
        BreakCase{"EarlierPointWhenTheLatestDoesNot", "x ab|cd|ef", 6, 1, {"x ab-", "cdef"}},
        BreakCase{"ExistingHyphenIsNotDoubled", "aa bb-|cc", 6, 1, {"aa bb-", "cc"}},
        BreakCase{"GluedWordsStayTogether", "aa +, bb +cc", 5, 1, {"aa,", "bbcc"}},
        BreakCase{"GluedHeadBeforeAHyphenatedWord", "a bb +(c|dd)", 7, 1, {"a bb(c-", "dd)"}},
        // Only a cluster's last word is hyphenated.
        BreakCase{
            "MarkedWordBeforeAGluedOneStaysWhole", "aa bb|cc +, dd", 6, 1, {"aa", "bbcc,", "dd"}},
        BreakCase{"BoxesTakeTheirWidth", "aa [4] bb", 6, 1, {"aa", "[4]", "bb"}},
        BreakCase{"BoxesAreNeverBroken", "aa [7] bb", 6, 1, {"aa", "[7]", "bb"}},
        // Spaces may shrink to half: 2 + 2 + 2 and two half spaces make 7.
        BreakCase{"SpacesShrink", "aa bb cc", 7, 0.5, {"aa bb cc"}},
        BreakCase{"SpacesDoNotShrinkBelowTheirLeast", "aa bb cc", 6.9, 0.5, {"aa bb", "cc"}},
        BreakCase{"WordLongerThanTheLine", "aa bbbbbbbb cc", 5, 1, {"aa", "bbbbbbbb", "cc"}},
        // Too long for any line, it is hyphenated on a line of its own, and
        // so is its rest.
        BreakCase{"LongWordBrokenOnItsOwnLine",
                  "aa bbbb|bbbb|bb cc",
                  6,
                  1,
                  {"aa", "bbbb-", "bbbbbb", "cc"}},
        BreakCase{"RestBrokenAgain", "a bb|cccc|dddd|e", 6, 1, {"a bb-", "cccc-", "dddde"}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

TEST(LineBreaker, OnlyALineThatCannotFitIsOverfull) {
  const std::vector<lb::Line> lines = lb::Break(Words("aa bbbbbbbb cc dd"), Measure(5), 0);
  ASSERT_EQ(Shown(lines), (std::vector<std::string>{"aa", "bbbbbbbb", "cc dd"}));
  EXPECT_FALSE(lines[0].overfull);
  EXPECT_TRUE(lines[1].overfull);
  EXPECT_FALSE(lines[2].overfull);
}

TEST(LineBreaker, PiecesNameTheirWords) {
  // Words 0..3: "aa", "bb|cc", box, "dd".
  const std::vector<lb::Line> lines = lb::Break(Words("aa bb|cc [3] dd"), Measure(6), 0);
  ASSERT_EQ(Shown(lines), (std::vector<std::string>{"aa bb-", "cc [3]", "dd"}));
  std::vector<int> words;
  for (const lb::Line& line : lines)
    for (const auto& cluster : line.clusters)
      for (const lb::Piece& piece : cluster) words.push_back(piece.word);
  EXPECT_EQ(words, (std::vector<int>{0, 1, 1, 2, 3}));
  EXPECT_EQ(lines[1].clusters[1][0].width, 3);
}

TEST(LineBreaker, LineWidthsCountOnFromTheFirstLine) {
  // A narrow first line, then wide ones, as two columns of one page.
  lb::Measure measure = Measure(0);
  measure.line_width = [](int line) { return line < 1 ? 5.0 : 11.0; };
  EXPECT_EQ(Shown(lb::Break(Words("aa bb cc dd"), measure, 0)),
            (std::vector<std::string>{"aa bb", "cc dd"}));
  // The same words as a later run start on a wide line.
  EXPECT_EQ(Shown(lb::Break(Words("aa bb cc dd"), measure, 1)),
            (std::vector<std::string>{"aa bb cc dd"}));
}

// Where each piece ends when the line is set.
std::vector<double> Ends(const lb::Line& line, const std::vector<double>& starts) {
  std::vector<double> ends;
  std::size_t i = 0;
  for (const auto& cluster : line.clusters)
    for (const lb::Piece& piece : cluster) ends.push_back(starts.at(i++) + piece.width);
  return ends;
}

TEST(LineBreaker, JustifiedLinesMeetBothEdgesTheLastKeepsItsSpaces) {
  const std::vector<lb::Line> lines = lb::Break(Words("aa bb cc d ee"), Measure(10), 0);
  ASSERT_EQ(Shown(lines), (std::vector<std::string>{"aa bb cc d", "ee"}));
  // Four clusters of 7 units in 10: three spaces of 1 each.
  EXPECT_EQ(lb::Positions(lines[0], 20, 30, 1), (std::vector<double>{20, 23, 26, 29}));
  // Bearings: the ink starts half a unit into the first piece and ends a
  // quarter before the last piece's end; it meets the edges all the same.
  const std::vector<double> starts = lb::Positions(lines[0], 20, 30, 1, 0.5, 0.25);
  EXPECT_DOUBLE_EQ(starts.front(), 19.5);
  EXPECT_DOUBLE_EQ(Ends(lines[0], starts).back() - 0.25, 30);
  // The last line is not spread: normal spaces from the left edge.
  const std::vector<lb::Line> two = lb::Break(Words("aa bb cc"), Measure(5), 0);
  ASSERT_EQ(Shown(two), (std::vector<std::string>{"aa bb", "cc"}));
  EXPECT_EQ(lb::Positions(two[0], 0, 7, 1), (std::vector<double>{0, 5}));
  EXPECT_EQ(lb::Positions(lb::Break(Words("aa bb"), Measure(9), 0)[0], 0, 9, 1),
            (std::vector<double>{0, 3}));
  // Glued pieces keep touching.
  const std::vector<lb::Line> glued = lb::Break(Words("aa +bb cc dd"), Measure(9), 0);
  ASSERT_EQ(Shown(glued), (std::vector<std::string>{"aabb cc", "dd"}));
  EXPECT_EQ(lb::Positions(glued[0], 0, 9, 1), (std::vector<double>{0, 2, 7}));
}

// A longer text at many widths: nothing is lost, no line is wider than its
// measure, every justified line ends exactly at the right edge.
TEST(LineBreaker, NoOverflowAndNothingLostAtAnyWidth) {
  const std::string text =
      "Der Pul|sar um|kreist sei|nen Be|glei|ter und ver|liert da|bei Ener|gie an "
      "Gra|vi|ta|tions-|wel|len und so dass die Um|lauf|pe|ri|ode [5] +, lang|sam kür|zer wird";
  const std::vector<lb::Word> words = Words(text);
  for (double width = 13; width <= 40; width += 0.5) {
    for (double min_space : {1.0, 0.75}) {
      SCOPED_TRACE("width " + std::to_string(width) + ", spaces " + std::to_string(min_space));
      const std::vector<lb::Line> lines = lb::Break(words, Measure(width, min_space), 0);
      // Each word's pieces in order; a head's hyphen is dropped again when
      // the word has none there.
      std::vector<QString> rebuilt(words.size());
      std::vector<int> order;
      for (const lb::Line& line : lines) {
        EXPECT_FALSE(line.overfull) << Shown(line);
        double used = 0;
        for (const auto& cluster : line.clusters)
          for (const lb::Piece& piece : cluster) {
            used += piece.width;
            EXPECT_EQ(piece.width, piece.text.isEmpty() ? words[piece.word].box_width
                                                        : double(piece.text.size()));
            QString& word = rebuilt.at(piece.word);
            if (!word.isEmpty()) {
              ASSERT_TRUE(word.endsWith('-')) << "a word broken without a hyphen";
              if (!QString(words[piece.word].text).remove('|').startsWith(word)) word.chop(1);
            }
            word += piece.text;
            order.push_back(piece.word);
          }
        const double gaps = double(line.clusters.size() - 1);
        EXPECT_LE(used + gaps * min_space, width) << Shown(line);
        const std::vector<double> starts = lb::Positions(line, 0, width, 1);
        if (line.justify && line.clusters.size() > 1) {
          EXPECT_DOUBLE_EQ(Ends(line, starts).back(), width) << Shown(line);
        } else {
          EXPECT_DOUBLE_EQ(Ends(line, starts).back(), used + gaps) << Shown(line);
        }
      }
      EXPECT_FALSE(lines.back().justify);
      EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "words out of order";
      for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(rebuilt[i], QString(words[i].text).remove('|')) << "word " << i;
    }
  }
}

}  // namespace
