// The page's texts from the catalogues: the information page as HTML with
// its formulas in MathML, and as plain text for the tests; the chart's
// description; each language's table of the page's texts. Standard C++ only.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace page {

// The information page in `language`'s words, as the page sets it.
void WriteInfoHtml(const std::string& language, std::ostream& out);
int InfoHtml(const std::string& language);
int InfoJson(const std::string& language);
int ChartHtml(const std::string& language);
int PageTexts(const std::string& language, const std::vector<std::string>& keys);

}  // namespace page
