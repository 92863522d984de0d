// The language chosen from the presets and the user's languages, row by row
// of the table the page's tests share (web/tests/language_choice.json): the
// desktop's rule, catalogue::Match and Choose over model::ParsePresets, as
// app/presets_options.cpp applies it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "presets.h"

namespace {

std::vector<std::string> Strings(const QJsonArray& array) {
  std::vector<std::string> out;
  for (const QJsonValue& value : array) out.push_back(value.toString().toStdString());
  return out;
}

TEST(LanguageChoice, EveryRowOfTheSharedTable) {
  QFile file(QStringLiteral(GW_LANGUAGE_CHOICE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GW_LANGUAGE_CHOICE;
  const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).object()[u"rows"].toArray();
  ASSERT_GE(rows.size(), 20);
  int with_preset = 0;
  for (const QJsonValue& row_value : rows) {
    const QJsonObject row = row_value.toObject();
    std::vector<std::pair<std::string, std::string>> given;
    for (const std::string& value : Strings(row[u"lang"].toArray()))
      given.emplace_back("lang", value);
    with_preset += !given.empty();
    std::vector<model::IgnoredPreset> ignored;
    const model::Presets presets = model::ParsePresets(given, ignored);
    std::vector<std::string> wanted = Strings(row[u"languages"].toArray());
    if (presets.language && !catalogue::Match(*presets.language).empty())
      wanted.insert(wanted.begin(), *presets.language);
    const std::string expected = row[u"language"].toString().toStdString();
    ASSERT_TRUE(catalogue::Has(expected)) << expected;
    EXPECT_EQ(catalogue::Choose(wanted), expected)
        << QJsonDocument(row).toJson(QJsonDocument::Compact).toStdString();
  }
  EXPECT_GE(with_preset, 10);
}

}  // namespace
