// The language chosen from the presets and the user's languages, row by row
// of the table the page's tests share (web/tests/language_choice.json), by
// the session's rule over model::ParsePresets: as the desktop applies it to
// the system's languages, and as the page applies it in two steps (the
// page's own choice from the browser's languages before its first paint,
// then the module's preset first on top of that one).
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
#include "language_choice.h"
#include "presets.h"
#include "session.h"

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
    const std::vector<std::string> languages = Strings(row[u"languages"].toArray());
    const std::string expected = row[u"language"].toString().toStdString();
    const std::string shown = QJsonDocument(row).toJson(QJsonDocument::Compact).toStdString();
    ASSERT_TRUE(catalogue::Has(expected)) << expected;
    EXPECT_EQ(session::ChooseLanguage(presets.language, languages).language, expected) << shown;
    // The page: its own choice first, then the session's on top of it.
    const std::string page(catalogue::Choose(languages));
    session::Session page_session;
    page_session.ApplyStart({presets, ignored}, {page});
    EXPECT_EQ(page_session.language(), expected) << shown;
    // A preset whose language has no catalogue is noted, in the language chosen.
    const bool unknown = presets.language && catalogue::Match(*presets.language).empty();
    EXPECT_EQ(session::ChooseLanguage(presets.language, languages).preset_unknown, unknown)
        << shown;
    EXPECT_EQ(page_session.notes().size(), ignored.size() + (unknown ? 1 : 0)) << shown;
  }
  EXPECT_GE(with_preset, 10);
}

}  // namespace
