// Text made safe for the page: HTML, JSON and JSON inside a <script>
// element. Standard C++ only.
#pragma once

#include <string>

namespace page {

std::string Escaped(const std::string& text);
std::string Json(const std::string& text);
// `text` as a JSON string that may stand inside a <script> element: control
// characters escaped, and '<' too, so that no "</script>" ends it early.
std::string JsonInScript(const std::string& text);
// A caption without the spaces after its text, which would widen a box.
std::string WithoutTrailingSpaces(std::string text);

}  // namespace page
