#include "index/htmlhelp.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "base/escape.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "base/sortdict.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "index/helplanguages.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/namespacedef.h"
#include "qregexp.h"
#include "translator/language.h"
#include "util/util.h"

namespace
{

const char *const g_cannotOpenFile = "Could not open file %s for writing\n";

struct LanguageRow
{
  const char *id;
  const char *value;
};

// Keyed by the translator's idLanguage().
#define LUMENTA_HELP_LANGUAGE_ROW(id, value) {id, value},
const LanguageRow g_languages[] = {LUMENTA_HELP_LANGUAGES(LUMENTA_HELP_LANGUAGE_ROW)};
#undef LUMENTA_HELP_LANGUAGE_ROW

QDict<char> s_languageDict(17);

void fillLanguageDict()
{
  for (const LanguageRow &row : g_languages) s_languageDict.insert(row.id, const_cast<char *>(row.value));
}

const char *const g_sitemapHeader = "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n"
                                    "<HTML><HEAD></HEAD><BODY>\n"
                                    "<OBJECT type=\"text/site properties\">\n"
                                    "<param name=\"FrameName\" value=\"right\">\n"
                                    "</OBJECT>\n"
                                    "<UL>\n";
const char *const g_sitemapFooter = "</UL>\n</BODY>\n</HTML>\n";

QCString htmlOutputFile(const char *name) { return options().HTML_OUTPUT + "/" + name; }

// Opens a sitemap file, which the project cannot do without.
ReplaceFile *openSitemap(const char *name, FTextStream &t)
{
  ReplaceFile *f = new ReplaceFile(err);
  if (!f->open(htmlOutputFile(name), g_cannotOpenFile)) outputFileFailed();
  t.setDevice(&f->file());
  t << g_sitemapHeader;
  return f;
}

void closeSitemap(ReplaceFile *&f, FTextStream &t)
{
  if (!f) return;
  t << g_sitemapFooter;
  t.unsetDevice();
  bool ok = f->commit();
  delete f;
  f = 0;
  if (!ok) outputFileFailed();
}

QCString indent(int n)
{
  QCString s;
  s.fill(' ', 2 * indentLevel(n));
  return s;
}

} // namespace

//----------------------------------------------------------------------------
// The keyword index

struct IndexField
{
  QCString name;
  QCString url;
  QCString anchor;
  bool link;
  bool reversed;
  QCString scopeUrl; //!< the page of the level-1 line, when not `url`
};

class IndexFieldSDict : public SDict<IndexField>
{
public:
  // Sized for large projects; the list, not the buckets, gives the order.
  IndexFieldSDict() : SDict<IndexField>(100003) { setAutoDelete(TRUE); }

private:
  int compareItems(QCollection::Item item1, QCollection::Item item2) override
  {
    return compareKeys(static_cast<IndexField *>(item1)->name, static_cast<IndexField *>(item2)->name);
  }
  // Keys are "level1" or "level1?level2". Every key of one level-1 text must
  // come together, or its level-1 line is written again after a key that only
  // differs in case ("Node", "NODE", "Node?x") or that continues the text
  // ("Node", "Node::Key", "Node?x"); the order stays case-insensitive.
  static int compareKeys(const QCString &a, const QCString &b)
  {
    int ia = a.find('?'), ib = b.find('?');
    QCString a1 = ia == -1 ? a : a.left(ia), b1 = ib == -1 ? b : b.left(ib);
    int r = qstricmp(a1, b1);
    if (r == 0) r = qstrcmp(a1, b1);
    if (r == 0) r = qstricmp(a, b);
    return r;
  }
};

class HtmlHelpIndex
{
public:
  explicit HtmlHelpIndex(HtmlHelp *help) : m_help(help) {}
  void addItem(const char *level1, const char *level2, const char *url, const char *anchor, bool hasLink, bool reversed,
               const char *scopeUrl = 0);
  void writeFields(FTextStream &t);

private:
  IndexFieldSDict dict;
  HtmlHelp *m_help;
};

void HtmlHelpIndex::addItem(const char *level1, const char *level2, const char *url, const char *anchor, bool hasLink,
                            bool reversed, const char *scopeUrl)
{
  static QRegExp anonymous("@[0-9]+");
  QCString key = level1;
  if (level2 && *level2) key += QCString("?") + level2;
  if (anonymous.match(key) != -1) return;
  if (dict.find(key)) return; // the first entry for a key wins
  IndexField *f = new IndexField{key, url, anchor, hasLink, reversed, scopeUrl};
  dict.append(key, f);
}

static QCString field2URL(const IndexField *f, bool checkReversed)
{
  bool toAnchor = !f->anchor.isEmpty() && (!checkReversed || f->reversed);
  if (!toAnchor && !f->scopeUrl.isEmpty()) return f->scopeUrl + Lumenta::htmlFileExtension;
  QCString result = f->url + Lumenta::htmlFileExtension;
  if (toAnchor) result += "#" + f->anchor;
  return result;
}

static QCString level1Of(const IndexField *f)
{
  int i = f->name.find('?');
  return i == -1 ? f->name : f->name.left(i);
}

void HtmlHelpIndex::writeFields(FTextStream &t)
{
  dict.sort();
  QCString lastLevel1;
  bool level2Started = FALSE;
  for (int i = 0; i < dict.count(); i++)
  {
    IndexField *f = dict.at(i);
    QCString level1 = level1Of(f);
    QCString level2 = f->name.find('?') == -1 ? QCString() : f->name.mid(level1.length() + 1);
    if (level1 != lastLevel1)
    {
      if (level2Started)
      {
        t << "  </UL>" << endl;
        level2Started = FALSE;
      }
      IndexField *next = i + 1 < dict.count() ? dict.at(i + 1) : 0;
      if (!next || level1Of(next) != level1) level2 = "";
      QCString name = m_help->recodeAttribute(level1);
      t << "  <LI><OBJECT type=\"text/sitemap\">";
      if (level2.isEmpty() || f->link)
        t << "<param name=\"Local\" value=\"" << field2URL(f, TRUE) << "\">";
      else
        t << "<param name=\"See Also\" value=\"" << name << "\">";
      t << "<param name=\"Name\" value=\"" << name << "\"></OBJECT>\n";
    }
    if (!level2Started && !level2.isEmpty())
    {
      t << "  <UL>" << endl;
      level2Started = TRUE;
    }
    else if (level2Started && level2.isEmpty())
    {
      t << "  </UL>" << endl;
      level2Started = FALSE;
    }
    if (level2Started)
    {
      t << "    <LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"" << field2URL(f, FALSE)
        << "\"><param name=\"Name\" value=\"" << m_help->recodeAttribute(level2) << "\"></OBJECT>\n";
    }
    lastLevel1 = level1;
  }
  if (level2Started) t << "  </UL>" << endl;
}

//----------------------------------------------------------------------------

HtmlHelp::HtmlHelp()
    : cf(0), kf(0), index(new HtmlHelpIndex(this)), dc(0), indexFiles(TRUE), imageFiles(TRUE), indexFileDict(1009),
      m_fromUtf8((void *)(-1)), m_binaryTOC(FALSE), m_separateMemberPages(FALSE)
{
}

HtmlHelp::~HtmlHelp()
{
  cts.unsetDevice();
  kts.unsetDevice();
  delete cf; // an unfinished file is dropped
  delete kf;
  delete index;
  if (m_fromUtf8 != (void *)(-1)) portable_iconv_close(m_fromUtf8);
}

QCString getLanguageString()
{
  QCString id = theTranslator ? theTranslator->idLanguage() : QCString();
  const char *value = id.isEmpty() ? 0 : s_languageDict.find(id);
  return value ? QCString(value) : QCString("0x409 English (United States)");
}

void HtmlHelp::initialize()
{
  QCString encoding = options().CHM_INDEX_ENCODING;
  if (encoding.isEmpty()) encoding = "CP1250";
  m_fromUtf8 = portable_iconv_open(encoding, "UTF-8");
  if (m_fromUtf8 == (void *)(-1))
  {
    err("unsupported character conversion for CHM_INDEX_ENCODING: '%s'->'UTF-8'\n", encoding.data());
    exit(1);
  }
  cf = openSitemap("index.hhc", cts);
  kf = openSitemap("index.hhk", kts);
  fillLanguageDict();
  m_binaryTOC = options().BINARY_TOC;
  m_separateMemberPages = options().SEPARATE_MEMBER_PAGES;
}

QCString HtmlHelp::convert(const QCString &s, bool references)
{
  if (s.isEmpty() || m_fromUtf8 == (void *)(-1)) return s;
  std::string result;
  char *iPtr = const_cast<char *>(s.data());
  size_t iSize = s.length();
  std::vector<char> out(iSize * 4 + 1);
  portable_iconv(m_fromUtf8, 0, 0, 0, 0); // a fresh shift state for every text
  while (iSize > 0)
  {
    char *oPtr = out.data();
    size_t oLeft = out.size();
    size_t rc = portable_iconv(m_fromUtf8, &iPtr, &iSize, &oPtr, &oLeft);
    result.append(out.data(), oPtr - out.data());
    if (rc != (size_t)(-1)) break;
    if (errno == E2BIG) continue;
    // A file holds one encoding: a character it lacks is written as a
    // character reference (or a question mark where no HTML is read);
    // bytes that are no UTF-8 at all are kept as they are.
    unsigned code = 0;
    int len = decodeUtf8((const unsigned char *)iPtr, iSize, code);
    if (len == 0)
      result += *iPtr, len = 1;
    else
      result += references ? "&#" + std::to_string(code) + ";" : std::string("?");
    iPtr += len;
    iSize -= len;
    portable_iconv(m_fromUtf8, 0, 0, 0, 0);
  }
  return QCString(result.c_str());
}

QCString HtmlHelp::recode(const QCString &s) { return convert(s, FALSE); }

QCString HtmlHelp::recodeAttribute(const QCString &s)
{
  // A quote in a name (operator""_km) would end the value early; escaped
  // before recoding, so that the character references stay as they are.
  return convert(convertToHtml(s, FALSE), TRUE);
}

void HtmlHelp::incContentsDepth()
{
  if (!cf) return;
  cts << indent(dc + 1) << "<UL>\n";
  dc++;
}

void HtmlHelp::decContentsDepth()
{
  if (!cf) return;
  cts << indent(dc) << "</UL>\n";
  dc--;
}

void HtmlHelp::addContentsItem(bool isDir, const char *name, const char *, const char *file, const char *anchor, bool,
                               bool, Definition *)
{
  if (!cf) return;
  QCString f = file, a = anchor;
  if (m_binaryTOC && isDir) f = a = ""; // folders carry no link in a binary contents
  cts << indent(dc) << "<LI><OBJECT type=\"text/sitemap\">";
  cts << "<param name=\"Name\" value=\"" << recodeAttribute(name) << "\">";
  if (!f.isEmpty())
  {
    if (f.at(0) == '^')
      cts << "<param name=\"URL\" value=\"" << f.mid(1) << "\">";
    else if (f.at(0) == '!')
      cts << "<param name=\"Local\" value=\"" << f.mid(1) << "\">";
    else
      cts << "<param name=\"Local\" value=\"" << f << Lumenta::htmlFileExtension << (a.isEmpty() ? QCString() : "#" + a)
          << "\">";
  }
  cts << "<param name=\"ImageNumber\" value=\"" << (isDir ? "1" : "11") << "\">";
  cts << "</OBJECT>\n";
}

namespace
{

// A class without a page of its own (an anonymous struct or union inside
// another) is shown by the page of the scope around it.
Definition *scopeWithPage(Definition *context, MemberDef *md)
{
  while (context && context->definitionType() == Definition::TypeClass && !context->isLinkable())
  {
    Definition *outer = context->getOuterScope();
    if (outer == 0 || outer == static_cast<Definition *>(Lumenta::globalScope))
      return md->getFileDef() ? md->getFileDef() : context;
    context = outer;
  }
  return context;
}

} // namespace

void memberHelpTarget(Definition *context, MemberDef *md, const char *sectionAnchor, QCString &page,
                      QCString &anchor)
{
  anchor = sectionAnchor ? QCString(sectionAnchor) : md->anchor();
  page = md->getOutputFileBase();
  // A member of a class without a page has none either, documented or not.
  ClassDef *cd = md->getClassDef();
  if (md->isLinkable() && (cd == 0 || cd->isLinkable())) return;
  // A class that shows a member of a base without a page inline (as
  // INLINE_INHERITED_MEMB does) documents it at the member's own anchor.
  if (cd && context && context != cd && context->definitionType() == Definition::TypeClass && context->isLinkable() &&
      static_cast<ClassDef *>(context)->isBaseClass(cd, TRUE))
  {
    page = context->getOutputFileBase();
    return;
  }
  page = scopeWithPage(context, md)->getOutputFileBase();
  if (!sectionAnchor) anchor = "";
}

void HtmlHelp::addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title)
{
  if (md)
  {
    if (!context) context = md->getGroupDef();
    if (!context) context = md->getFileDef();
    if (!context) return;
    QCString cfname, anchor;
    memberHelpTarget(context, md, sectionAnchor, cfname, anchor);
    QCString level1 = context->name();
    QCString level2 = md->name();
    // The scope's line leads to the scope; the member's anchor is on the
    // page that documents it, which for a namespace member listed by its
    // file is not the file's page.
    QCString contRef = m_separateMemberPages ? cfname : scopeWithPage(context, md)->getOutputFileBase();
    index->addItem(level1, level2, cfname, anchor, TRUE, FALSE, contRef);
    index->addItem(level2, level1, cfname, anchor, TRUE, TRUE);
  }
  else if (context)
  {
    QCString level1 = title ? QCString(title) : context->name();
    index->addItem(level1, 0, context->getOutputFileBase(), sectionAnchor, TRUE, FALSE);
  }
}

void HtmlHelp::addIndexFile(const char *name)
{
  if (indexFileDict.find(name)) return;
  indexFiles.append(name);
  indexFileDict.insert(name, (void *)0x8);
}

void HtmlHelp::addImageFile(const char *name) { imageFiles.append(name); }

// The style sheets and scripts the pages load belong to the project as
// much as the pages do: a compiler that takes only the listed files would
// leave the pages without them.
void HtmlHelp::addStyleSheetFile(const char *name) { addIndexFile(name); }

void HtmlHelp::createProjectFile()
{
  ReplaceFile f(err);
  if (!f.open(htmlOutputFile("index.hhp"), g_cannotOpenFile)) return;
  FTextStream t(&f.file());
  QCString indexName = "index" + Lumenta::htmlFileExtension;
  QCString title = recode(options().PROJECT_NAME);
  t << "[OPTIONS]\n";
  // Without a compiled file the help compiler has nothing to write to, so
  // an empty CHM_FILE compiles to index.chm beside the pages.
  QCString chmFile = options().CHM_FILE;
  if (chmFile.isEmpty()) chmFile = "index.chm";
  t << "Compiled file=" << chmFile << "\n";
  t << "Compatibility=1.1\n"
       "Full-text search=Yes\n"
       "Contents file=index.hhc\n"
       "Default Window=main\n"
       "Default topic="
    << indexName << "\n"
    << "Index file=index.hhk\n"
    << "Language=" << getLanguageString() << "\n";
  if (options().BINARY_TOC) t << "Binary TOC=YES\n";
  if (options().GENERATE_CHI) t << "Create CHI file=YES\n";
  t << "Title=" << title << "\n\n";
  t << "[WINDOWS]\n";
  t << "main=\"" << title << "\",\"index.hhc\",\"index.hhk\",\"" << indexName << "\",\"" << indexName
    << "\",,,,,0x23520,,0x10387e,,,,,,,,0\n\n";
  t << "[FILES]\n";
  for (const char *s = indexFiles.first(); s; s = indexFiles.next()) t << s << "\n";
  for (const char *s = imageFiles.first(); s; s = imageFiles.next()) t << s << "\n";
  t.unsetDevice();
  f.commit();
}

void HtmlHelp::finalize()
{
  closeSitemap(cf, cts);
  if (kf)
  {
    index->writeFields(kts);
    closeSitemap(kf, kts);
  }
  createProjectFile();
  s_languageDict.clear();
}
