// Helpers of the highlighter tests: the recording generator's call log in a
// compact form, and a search index that records what it is given.
#ifndef TESTS_CODE_CODE_LOG_H
#define TESTS_CODE_CODE_LOG_H

#include <string>
#include <vector>

#include "model/searchindexintf.h"

// The text inside the next pair of quotes of a logged call from `from` on.
inline std::string quoted(const std::string &line, size_t &from)
{
  size_t s = line.find('"', from);
  if (s == std::string::npos)
  {
    from = line.size();
    return "null";
  }
  size_t e = line.find("\", ", s + 1);
  if (e == std::string::npos) e = line.rfind('"');
  from = e + 1;
  return line.substr(s + 1, e - s - 1);
}

// The call log in a compact form: "7 " a plain line number, "7@f#a " one
// linked to file f, anchor a; "|" a line start, "$" plus a line end a line
// end; "<c>" and "</>" a font class; "[t@f#a]" a link.
inline std::string compact(const std::vector<std::string> &log)
{
  std::string out;
  for (const std::string &l : log)
  {
    size_t p = 0;
    if (l.rfind("codify(", 0) == 0 && l != "codify(null)")
      out += l.substr(8, l.size() - 10);
    else if (l.rfind("startFontClass(", 0) == 0)
      out += "<" + quoted(l, p) + ">";
    else if (l == "endFontClass()")
      out += "</>";
    else if (l.rfind("startCodeLine(", 0) == 0)
      out += "|";
    else if (l == "endCodeLine()")
      out += "$\n";
    else if (l.rfind("writeLineNumber(", 0) == 0)
    {
      std::string number = l.substr(l.rfind(", ") + 2);
      number.pop_back();
      out += number;
      if (l.rfind("writeLineNumber(null, null", 0) != 0)
      {
        p = l.find(", ") + 2;
        std::string file = quoted(l, p);
        std::string anchor = l.compare(p, 6, ", null") == 0 ? "" : quoted(l, p);
        out += "@" + file + "#" + anchor;
      }
      out += " ";
    }
    else if (l.rfind("writeCodeLink(", 0) == 0)
    {
      p = l.find(", ") + 2;
      std::string file = quoted(l, p);
      std::string anchor = l.compare(p, 6, ", null") == 0 ? (p += 6, "") : quoted(l, p);
      std::string name = quoted(l, p);
      out += "[" + name + "@" + file + (anchor.empty() ? "" : "#" + anchor) + "]";
    }
  }
  return out;
}

class RecordingSearchIndex : public SearchIndexIntf
{
public:
  RecordingSearchIndex() : SearchIndexIntf(Internal) {}
  void setCurrentDoc(Definition *, const char *anchor, bool isSourceFile) override
  {
    calls.push_back(std::string("doc ") + (anchor ? anchor : "") + (isSourceFile ? " source" : ""));
  }
  void addWord(const char *word, bool) override { calls.push_back(std::string("word ") + word); }
  void write(const char *) override {}
  std::vector<std::string> calls;
};

#endif
