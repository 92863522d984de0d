/*
 * Rewrites text for HTML, JSON and script elements byte by byte, so the bytes of UTF-8 sequences
 * pass through unchanged.
 */
#include "markup.h"

#include <cstdio>

namespace page {

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

std::string JsonInScript(const std::string& text) {
  std::string out = "\"";
  char escaped[8];
  for (const char c : text) {
    // Unsigned, because where char is signed a UTF-8 byte is negative and would pass for a control
    // character below 0x20.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<') {
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string WithoutTrailingSpaces(std::string text) {
  // With nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the whole text
  // goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace page
