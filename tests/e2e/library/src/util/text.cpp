/** \file
 *  Text helpers.
 */
#include "util/text.h"

namespace util
{
namespace text
{

/** The blanks trim() removes. */
static const char *const k_blanks = " \t\r\n";

std::string trim(const std::string &s)
{
  size_t b = s.find_first_not_of(k_blanks);
  // Text of blanks alone ends here, so the search for the last non-blank below always succeeds.
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(k_blanks);
  return s.substr(b, e - b + 1);
}

Words split(const std::string &s, char sep)
{
  Words w;
  size_t start = 0;
  // The extra step at i == s.size() closes the last piece: "a,,b" gives "a", "" and "b", and empty
  // text gives one empty piece.
  for (size_t i = 0; i <= s.size(); i++)
  {
    if (i == s.size() || s[i] == sep)
    {
      w.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return w;
}

std::string join(const Words &words, char sep)
{
  std::string r;
  for (size_t i = 0; i < words.size(); i++)
  {
    // Skipping the first word leaves no separator at either end.
    if (i > 0) r += sep;
    r += words[i];
  }
  return r;
}

std::string escapeHtml(const std::string &s)
{
  std::string r;
  // Reads the input, not the result, so the & of an added entity is not escaped again.
  for (char c : s)
  {
    switch (c)
    {
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '&': r += "&amp;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

} // namespace text
} // namespace util
