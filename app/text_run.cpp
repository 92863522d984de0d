/*
 * Answers text queries from Text(), called afresh each time.
 */
#include "text_run.h"

#include <algorithm>

QString TextRun::text(int start, int end) const {
  const QString all = Text();
  if (end < 0 || end > all.size()) end = int(all.size());
  // Needs the settled end: with 5 characters, (9, -1) becomes (5, 5), an empty string.
  start = std::clamp(start, 0, end);
  return all.mid(start, end - start);
}

int TextRun::characterCount() const { return int(Text().size()); }

QString TextRun::attributes(int, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  return {};
}
