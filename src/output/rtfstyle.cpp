// The RTF style table and the readers of the user's style and extension files.
#include "output/rtfstyle.h"

#include <ctype.h>
#include <stdint.h>
#include <string.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "config/message.h"

QDict<StyleData> rtf_Style(257);
// The closing blank ends the last control word, so text written straight after it is not read as
// part of \plain.
const char rtf_Style_Reset[] = "\\pard\\plain ";
// The leading quote closes the file name, and the doubled backslashes are RTF escapes that leave
// single ones in the field instruction. The closing braces outnumber the opening one by two, so
// two groups must be open when this is written: the field and its instruction.
const char rtf_PictureFieldEnd[] = "\" \\\\d \\\\*MERGEFORMAT}{\\fldrslt }}";
RTFListItemInfo rtf_listItemInfo[rtf_maxIndentLevels];

QCString rtf_title;
QCString rtf_subject;
QCString rtf_comments;
QCString rtf_company;
QCString rtf_logoFilename;
QCString rtf_author;
QCString rtf_manager;
QCString rtf_documentType;
QCString rtf_documentId;
QCString rtf_keywords;

namespace
{

struct SingleStyle
{
  const char *name;
  const char *reference;
  const char *definition;
};

// Where a style is its own successor, its number stands in both texts, as 15 does for Title, and
// the two must change together. The definitions of Heading4 and Heading5 close one brace group and
// open another, so they balance only when written inside a group.
const SingleStyle g_singleStyles[] = {
    {"Heading1", "\\s1\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs36\\kerning36\\cgrid ",
     "\\sbasedon0 \\snext0 heading 1"},
    {"Heading2", "\\s2\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs28\\kerning28\\cgrid ",
     "\\sbasedon0 \\snext0 heading 2"},
    {"Heading3", "\\s3\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\cgrid ", "\\sbasedon0 \\snext0 heading 3"},
    {"Heading4", "\\s4\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs20\\cgrid ",
     "\\sbasedon0 \\snext0 heading 4;}{\\*\\cs10 \\additive Default Paragraph Font"},
    {"Heading5", "\\s5\\sb90\\sa30\\keepn\\widctlpar\\adjustright \\b\\f1\\fs20\\cgrid ",
     "\\sbasedon0 \\snext0 heading 5;}{\\*\\cs10 \\additive Default Paragraph Font"},
    {"Title", "\\s15\\qc\\sb240\\sa60\\widctlpar\\outlinelevel0\\adjustright \\b\\f1\\fs32\\kerning28\\cgrid ",
     "\\sbasedon0 \\snext15 Title"},
    {"SubTitle", "\\s16\\qc\\sa60\\widctlpar\\outlinelevel1\\adjustright \\f1\\cgrid ",
     "\\sbasedon0 \\snext16 Subtitle"},
    {"BodyText", "\\s17\\sa60\\sb30\\widctlpar\\qj \\fs22\\cgrid ", "\\sbasedon0 \\snext17 BodyText"},
    {"DenseText", "\\s18\\widctlpar\\fs22\\cgrid ", "\\sbasedon0 \\snext18 DenseText"},
    {"Header", "\\s28\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext28 header"},
    {"Footer", "\\s29\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\qr\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext29 footer"},
    {"GroupHeader", "\\s30\\li360\\sa60\\sb120\\keepn\\widctlpar\\adjustright \\b\\f1\\fs20\\cgrid ",
     "\\sbasedon0 \\snext30 GroupHeader"},
};

std::string num(int n) { return std::to_string(n); }

//! A family of ten styles, one per depth n: its style numbers start at
//! `base`, its next styles at `nextBase` (the deepest names itself).
struct StyleFamily
{
  const char *name;
  int base;
  int nextBase;
  // Starts with a blank because it is appended directly to the digits of \snext, and ends with one
  // because the depth follows it.
  const char *displayName;
  std::function<std::string(int n)> reference;
};

const StyleFamily g_families[] = {
    {"CodeExample", 40, 40, " Code Example ",
     [](int n) {
       return "\\s" + num(40 + n) + "\\li" + num(360 * n) +
              "\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ";
     }},
    {"ListContinue", 50, 50, " List Continue ",
     [](int n) {
       return "\\s" + num(50 + n) + "\\li" + num(360 * n) +
              "\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ";
     }},
    {"DescContinue", 60, 60, " DescContinue ",
     [](int n) { return "\\s" + num(60 + n) + "\\li" + num(360 * n) + "\\widctlpar\\ql\\adjustright \\fs20\\cgrid "; }},
    {"LatexTOC", 70, 80, " LatexTOC ",
     [](int n) {
       // Spacing shrinks with depth: n = 0 gives \sa30 and n = 9 gives \sa3. With more levels it
       // would reach zero at n = 10 and turn negative after that.
       return "\\s" + num(70 + n) + "\\li" + num(360 * n) + "\\sa" + num(30 - 3 * n) + "\\sb" + num(30 - 3 * n) +
              "\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ";
     }},
    {"ListBullet", 80, 80, " \\sautoupd List Bullet ",
     [](int n) {
       // A hanging indent: for n = 2 the text sits at \li1080 while \fi-360 pulls the first line
       // back to 720, and the tab at 1080 lines the two up. The \ls numbers count from 1, so this
       // depth uses \ls3.
       return "\\s" + num(80 + n) + "\\fi-360\\li" + num(360 * (n + 1)) + "\\widctlpar\\jclisttab\\tx" +
              num(360 * (n + 1)) + "{\\*\\pn \\pnlvlbody\\ilvl0\\ls" + num(n + 1) + "\\pnrnot0\\pndec }\\ls" +
              num(n + 1) + "\\adjustright \\fs20\\cgrid ";
     }},
    {"ListEnum", 90, 90, " \\sautoupd List Enum ",
     [](int n) { return "\\s" + num(90 + n) + "\\fi-360\\li" + num(360 * (n + 1)) + "\\widctlpar\\fs20\\cgrid "; }},
};

struct DefaultTable
{
  std::vector<std::string> texts; // owns what the rows point to
  std::vector<Rtf_Style_Default> rows;

  // Collects three texts per style: 36 from the single styles and 180 from the families, which
  // become 72 rows and the closing one.
  DefaultTable()
  {
    for (const SingleStyle &s : g_singleStyles)
    {
      texts.push_back(s.name);
      texts.push_back(s.reference);
      texts.push_back(s.definition);
    }
    for (const StyleFamily &f : g_families)
      for (int n = 0; n < rtf_maxIndentLevels; n++)
      {
        // Each depth is followed by the next deeper one until the last: CodeExample3 gets 40 + 1 +
        // 3 = 44, while CodeExample9 gets 40 + 9 = 49, its own number.
        int next = f.nextBase + (n < rtf_maxIndentLevels - 1 ? 1 + n : rtf_maxIndentLevels - 1);
        texts.push_back(f.name + num(n));
        texts.push_back(f.reference(n));
        texts.push_back("\\sbasedon0 \\snext" + num(next) + f.displayName + num(n));
      }
    // The pointers are taken only after the last text is in place. Growing the vector moves its
    // strings, and a short string keeps its characters inside the object, so earlier pointers
    // would dangle.
    for (size_t i = 0; i < texts.size(); i += 3)
      rows.push_back({texts[i].c_str(), texts[i + 1].c_str(), texts[i + 2].c_str()});
    // Loops over the table have no count and stop at this row.
    rows.push_back({nullptr, nullptr, nullptr});
  }
};

//! Where the first "\s" clause (a backslash, "s", digits) of `s` starts,
//! or -1.
int findClause(const char *s)
{
  // Requiring a digit keeps \sb240 or \sa60 from passing as a style number. The tests run left to
  // right, so nothing is read past the terminating null.
  for (int i = 0; s[i]; i++)
    if (s[i] == '\\' && s[i + 1] == 's' && isdigit((unsigned char)s[i + 2])) return i;
  return -1;
}

// Returns `i` unchanged when no white space stands there. The cast matters because isspace() is
// undefined for negative char values.
int skipSpace(const char *s, int i)
{
  while (s[i] && isspace((unsigned char)s[i])) i++;
  return i;
}

//! The end of the control words and brace groups that follow the clause:
//! a control word of lower-case letters, digits and hyphens, or a group
//! without a closing brace inside, each with its trailing white space, up
//! to "\snext" or "\sbasedon".
int referenceEnd(const char *s, int i)
{
  for (;;)
  {
    if (s[i] == '{')
    {
      // The first closing brace ends the group, so a group nested in another is not followed to
      // its real end. An unclosed group stops the scan in front of it.
      const char *close = strchr(s + i + 1, '}');
      if (close == nullptr) return i;
      i = skipSpace(s, (int)(close - s) + 1);
    }
    else if (s[i] == '\\')
    {
      // These are prefix tests and must come before the general control word, which would
      // otherwise swallow both words into the reference.
      if (strncmp(s + i, "\\snext", 6) == 0 || strncmp(s + i, "\\sbasedon", 9) == 0) return i;
      if (!islower((unsigned char)s[i + 1])) return i;
      int j = i + 2;
      while (islower((unsigned char)s[j]) || isdigit((unsigned char)s[j]) || s[j] == '-') j++;
      i = skipSpace(s, j);
    }
    else
    {
      return i;
    }
  }
}

//! The style number of the clause at `i`; false when it does not fit in
//! 32 bits. `end` receives the position after the digits.
bool clauseNumber(const char *s, int i, unsigned &number, int &end)
{
  uint64_t n = 0;
  int j = i + 2;
  for (; isdigit((unsigned char)s[j]); j++)
  {
    n = n * 10 + (unsigned)(s[j] - '0');
    // Checked after every digit, so `n` is at most 32 bits wide before the next multiplication and
    // the 64-bit value cannot overflow. 4294967295 passes and 4294967296 is refused, with the
    // outputs left untouched.
    if (n > UINT32_MAX) return false;
  }
  number = (unsigned)n;
  end = j;
  return true;
}

//! A line with the white space at both ends removed.
std::string stripped(const std::string &line)
{
  size_t b = 0, e = line.size();
  while (b < e && isspace((unsigned char)line[b])) b++;
  while (e > b && isspace((unsigned char)line[e - 1])) e--;
  return line.substr(b, e - b);
}

//! Splits "name = value" at the first equals sign with the blanks and tabs
//! around it; false when there is none or nothing stands before it.
bool splitAssignment(const std::string &line, std::string &key, std::string &value)
{
  // Only the first equals sign splits: "Title = a=b" gives the key "Title" and the value "a=b".
  // "Title =" is accepted with an empty value.
  size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  size_t b = eq, e = eq + 1;
  while (b > 0 && (line[b - 1] == ' ' || line[b - 1] == '\t')) b--;
  while (e < line.size() && (line[e] == ' ' || line[e] == '\t')) e++;
  if (b == 0) return false;
  key = line.substr(0, b);
  value = line.substr(e);
  return true;
}

//! Calls `fn` with each assignment line of the file `name` (stripped,
//! neither empty nor a comment) and its line number; false when the file
//! cannot be opened.
bool forEachSettingLine(const char *name, const std::function<void(const std::string &, int)> &fn)
{
  // Binary mode leaves carriage returns in the lines on every platform; stripped() then removes
  // them as white space.
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::string line;
  // Skipped lines are counted too, so that the numbers in warnings match the file.
  for (int lineNr = 1; std::getline(in, line); lineNr++)
  {
    std::string s = stripped(line);
    if (s.empty() || s[0] == '#') continue;
    fn(s, lineNr);
  }
  return true;
}

} // namespace

const Rtf_Style_Default *rtfStyleDefaults()
{
  // Built on the first call and kept until the program ends, so the returned pointer and the texts
  // behind it stay valid.
  static const DefaultTable table;
  return table.rows.data();
}

StyleData::StyleData(const char *ref, const char *def)
{
  // The built-in texts are not cut at \snext as setStyle() does, since they arrive already split.
  // Without a usable clause the reference stays empty and the index 0.
  int i = findClause(ref);
  int end = 0;
  if (i >= 0 && clauseNumber(ref, i, index, end)) reference = ref + i;
  definition = def;
}

bool StyleData::setStyle(const char *s, const char *styleName, const char *file, int line)
{
  int start = findClause(s);
  if (start < 0)
  {
    err("Style sheet '%s' contains no '\\s' clause.\n{%s}\n", styleName, s);
    return false;
  }
  unsigned number = 0;
  int end = 0;
  // A number the sheet cannot hold would wrap to another style's slot.
  if (!clauseNumber(s, start, number, end))
  {
    if (file)
      warn(file, line, "Style sheet '%s' has a '\\s' number beyond 32 bits; style ignored.\n", styleName);
    else
      err("Style sheet '%s' has a '\\s' number beyond 32 bits; style ignored.\n{%s}\n", styleName, s);
    return false;
  }
  // Nothing is assigned before this point, which is why a refused text leaves the old style whole.
  // For "\s17\sa60 \sbasedon0 \snext17 Body" the index becomes 17 and the cut falls before
  // \sbasedon0.
  index = number;
  int stop = referenceEnd(s, skipSpace(s, end));
  reference = QCString(s + start, stop - start);
  // A text with no remainder keeps the previous definition, so a user can override the formatting
  // alone.
  if (s[stop] != '\0') definition = s + stop;
  return true;
}

void loadDefaultStyles(QDict<StyleData> &dict)
{
  // Auto-delete has to be on before clear(), or the styles of an earlier load would leak. The
  // dictionary owns the objects inserted below.
  dict.setAutoDelete(TRUE);
  dict.clear();
  for (const Rtf_Style_Default *row = rtfStyleDefaults(); row->reference; row++)
  {
    if (row->definition == nullptr) err("Internal: rtf_Style_Default[%s] has no definition.\n", row->name);
    dict.insert(row->name, new StyleData(row->reference, row->definition));
  }
}

void loadStylesheet(const char *name, QDict<StyleData> &dict)
{
  // Opened here only to report a missing file before the loading message; the lines are read
  // through a second stream.
  std::ifstream probe(name);
  if (!probe)
  {
    err("Can't open RTF style sheet file %s. Using defaults.\n", name);
    return;
  }
  msg("Loading RTF style sheet %s...\n", name);
  forEachSettingLine(name, [&](const std::string &line, int lineNr) {
    std::string key, value;
    if (!splitAssignment(line, key, value))
    {
      warn(name, lineNr, "Assignment of style sheet name expected!\n");
      return;
    }
    // Only names already in `dict` can be overridden, so loadDefaultStyles() has to run first. A
    // name given twice is applied twice, and the later line prevails.
    StyleData *style = dict.find(key.c_str());
    if (style == nullptr)
    {
      warn(name, lineNr, "Invalid style sheet name %s ignored.\n", key.c_str());
      return;
    }
    // The line was stripped, so a blank is put back to end the last control word. A refused style
    // is reported by setStyle() itself, and loading goes on.
    style->setStyle((value + " ").c_str(), key.c_str(), name, lineNr);
  });
}

void loadExtensions(const char *name)
{
  struct Field
  {
    const char *key;
    QCString *value;
  };
  static const Field fields[] = {
      {"Title", &rtf_title},       {"Subject", &rtf_subject},           {"Comments", &rtf_comments},
      {"Company", &rtf_company},   {"LogoFilename", &rtf_logoFilename}, {"Author", &rtf_author},
      {"Manager", &rtf_manager},   {"DocumentType", &rtf_documentType}, {"DocumentId", &rtf_documentId},
      {"Keywords", &rtf_keywords},
  };
  std::ifstream probe(name);
  if (!probe)
  {
    err("Can't open RTF extensions file %s. Using defaults.\n", name);
    return;
  }
  msg("Loading RTF extensions %s...\n", name);
  forEachSettingLine(name, [&](const std::string &line, int lineNr) {
    std::string key, value;
    if (!splitAssignment(line, key, value))
    {
      warn(name, lineNr, "Assignment of extension field expected!\n");
      return;
    }
    // Keys are compared with case, and one that matches no field is passed over without a warning.
    // A repeated key overwrites the earlier value.
    for (const Field &f : fields)
      if (key == f.key) *f.value = value.c_str();
  });
}

void resetRtfStyleState()
{
  // Set here as well because the dictionary may never have been through loadDefaultStyles().
  rtf_Style.setAutoDelete(TRUE);
  rtf_Style.clear();
  for (QCString *v : {&rtf_title, &rtf_subject, &rtf_comments, &rtf_company, &rtf_logoFilename, &rtf_author,
                      &rtf_manager, &rtf_documentType, &rtf_documentId, &rtf_keywords})
    v->resize(0);
  for (RTFListItemInfo &info : rtf_listItemInfo) info = {false, 0};
}
