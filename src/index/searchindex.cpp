#include "index/searchindex.h"

#include <string.h>

#include <string>

#include "qregexp.h"
#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/growbuf.h"
#include "base/resources.h"
#include "base/substitute.h"
#include "base/replacefile.h"
#include "base/version.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "index/memberindex.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "output/htmlgen.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

const int numIndexEntries = 65536;
const char *const g_failedToOpen = "Failed to open file '%s' for writing...\n";

// The page name of a document: the listing or the documentation page.
QCString documentUrl(Definition *ctx, const char *anchor, bool isSourceFile, QCString *baseUrl)
{
  QCString base = (isSourceFile ? ctx->getSourceFileBase() : ctx->getOutputFileBase()) + Lumenta::htmlFileExtension;
  if (baseUrl) *baseUrl = base;
  return anchor ? base + "#" + anchor : base;
}

// A file written whole through a temporary beside it. A file that cannot
// be created is reported with `failure` (one %s, the name); a refused name
// or a failed write by the replacement's own messages. No file is left
// behind and the run goes on.
bool writeWholeFile(const QCString &name, const char *data, uint len, const char *failure)
{
  ReplaceFile f(err);
  if (!f.open(name, failure)) return false;
  if (len > 0) f.file().writeBlock(data, len);
  return f.commit();
}

void appendInt(std::string &s, int v)
{
  uint u = (uint)v;
  s += (char)(u >> 24);
  s += (char)(u >> 16);
  s += (char)(u >> 8);
  s += (char)u;
}

void appendString(std::string &s, const QCString &v)
{
  if (!v.isEmpty()) s.append(v.data(), v.length());
  s += '\0';
}

QCString documentTitle(Definition *ctx)
{
  QCString name = ctx->qualifiedName();
  SrcLangExt lang = ctx->getLanguage();
  if (ctx->definitionType() == Definition::TypeMember)
  {
    Translator *tr = theTranslator;
    return (lang == SrcLangExt_Fortran ? tr->trSubprogram(TRUE, TRUE) : tr->trMember(TRUE, TRUE)) + " " + name;
  }
  QCString sep = getLanguageSpecificSeparator(lang, FALSE);
  if (sep != "::") name = substitute(name, "::", sep);
  switch (ctx->definitionType())
  {
    case Definition::TypeClass: return static_cast<ClassDef *>(ctx)->compoundTypeString() + " " + name;
    case Definition::TypeNamespace:
      if (lang == SrcLangExt_Java || lang == SrcLangExt_CSharp) return theTranslator->trPackage(name);
      if (lang == SrcLangExt_Fortran) return theTranslator->trModule(TRUE, TRUE) + " " + name;
      return theTranslator->trNamespace(TRUE, TRUE) + " " + name;
    case Definition::TypeGroup:
    {
      GroupDef *gd = static_cast<GroupDef *>(ctx);
      QCString title = gd->groupTitle();
      return theTranslator->trGroup(TRUE, TRUE) + " " + (title.isEmpty() ? name : title);
    }
    case Definition::TypePage:
    {
      PageDef *pd = static_cast<PageDef *>(ctx);
      return theTranslator->trPage(TRUE, TRUE) + " " + (pd->title().isEmpty() ? ctx->name() : pd->title());
    }
    default: return name;
  }
}

} // namespace

//------------------------------------------------------------------------
// The word index

IndexWord::IndexWord(const char *word) : m_word(word), m_urls(17) { m_urls.setAutoDelete(TRUE); }

void IndexWord::addUrlIndex(int idx, bool hiPriority)
{
  URLInfo *ui = m_urls.find(idx);
  if (ui == 0)
  {
    ui = new URLInfo(idx, 0);
    m_urls.insert(idx, ui);
  }
  ui->freq += 2;
  if (hiPriority) ui->freq |= 1;
}

SearchIndex::SearchIndex()
    : SearchIndexIntf(Internal), m_words(328829), m_index(numIndexEntries), m_url2IdMap(10007), m_urls(10007),
      m_urlCount(0), m_urlIndex(-1)
{
  m_words.setAutoDelete(TRUE);
  m_url2IdMap.setAutoDelete(TRUE);
  m_urls.setAutoDelete(TRUE);
}

void SearchIndex::setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile)
{
  if (ctx == 0) return;
  QCString baseUrl;
  QCString url = documentUrl(ctx, anchor, isSourceFile, &baseUrl);
  // Each anchored section is a document; a listing is one document.
  if (!isSourceFile) baseUrl = url;
  QCString title = documentTitle(ctx);

  int *known = m_url2IdMap.find(baseUrl);
  if (known)
  {
    // The known document becomes current again, so a page announced a
    // second time collects its own words, not the last page's.
    m_urlIndex = *known;
  }
  else
  {
    m_urlIndex = m_urlCount++;
    m_url2IdMap.insert(baseUrl, new int(m_urlIndex));
    QList<URL> *l = new QList<URL>;
    l->setAutoDelete(TRUE);
    m_urls.insert(m_urlIndex, l);
  }
  m_urls.find(m_urlIndex)->append(new URL(title, url));
}

void SearchIndex::addWord(const char *word, bool hiPriority) { addWord(word, hiPriority, FALSE); }

void SearchIndex::addWord(const char *word, bool hiPriority, bool recursive)
{
  static QRegExp nextPart("[_a-z:][A-Z]");
  if (word == 0 || word[0] == 0) return;
  QCString wStr(word);
  QCString key;
  key.resize(wStr.length() + 1);
  for (uint i = 0; i < wStr.length(); i++)
  {
    char c = wStr.at(i);
    key.at(i) = (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
  }
  IndexWord *w = m_words.find(key);
  if (w == 0)
  {
    if (key.length() < 2) return;
    int idx = ((uchar)key.at(0)) * 256 + (uchar)key.at(1);
    w = new IndexWord(key);
    m_index[idx].append(w);
    m_words.insert(key, w);
  }
  // Words before the first document belong to no page: nothing to find.
  if (m_urlIndex >= 0) w->addUrlIndex(m_urlIndex, hiPriority);

  if (!recursive)
  {
    int i = getPrefixIndex(wStr);
    if (i > 0)
    {
      addWord(wStr.data() + i, hiPriority, TRUE);
      return;
    }
  }
  int len = 0;
  int i = nextPart.match(wStr, 0, &len);
  if (i >= 1) addWord(wStr.data() + i + 1, hiPriority, TRUE);
}

// The whole file in memory, offsets computed before any byte is placed.
std::string SearchIndex::buildFile()
{
  std::vector<int> wordStatOffsets;
  std::vector<int> bucketOffsets(numIndexEntries, 0);
  int p = 4 + numIndexEntries * 4;
  for (int b = 0; b < numIndexEntries; b++)
  {
    if (m_index[b].isEmpty()) continue;
    bucketOffsets[b] = p;
    QListIterator<IndexWord> it(m_index[b]);
    for (IndexWord *w; (w = it.current()); ++it) p += w->word().length() + 1 + 4;
    p += 1;
  }
  int padding = (4 - (p & 3)) & 3;
  p += padding;
  for (int b = 0; b < numIndexEntries; b++)
  {
    QListIterator<IndexWord> it(m_index[b]);
    for (IndexWord *w; (w = it.current()); ++it)
    {
      wordStatOffsets.push_back(p);
      p += 4 + 8 * w->urls().count();
    }
  }
  std::vector<int> urlOffsets(m_urlCount, 0);
  for (int u = 0; u < m_urlCount; u++)
  {
    urlOffsets[u] = p;
    QListIterator<URL> it(*m_urls.find(u));
    for (URL *url; (url = it.current()); ++it) p += url->name.length() + url->url.length() + 2;
  }

  std::string s;
  s.reserve(p);
  s += "LUMS";
  for (int b = 0; b < numIndexEntries; b++) appendInt(s, bucketOffsets[b]);
  size_t wi = 0;
  for (int b = 0; b < numIndexEntries; b++)
  {
    if (m_index[b].isEmpty()) continue;
    QListIterator<IndexWord> it(m_index[b]);
    for (IndexWord *w; (w = it.current()); ++it)
    {
      appendString(s, w->word());
      appendInt(s, wordStatOffsets[wi++]);
    }
    s += '\0';
  }
  s.append(padding, '\0');
  for (int b = 0; b < numIndexEntries; b++)
  {
    QListIterator<IndexWord> it(m_index[b]);
    for (IndexWord *w; (w = it.current()); ++it)
    {
      appendInt(s, w->urls().count());
      QIntDictIterator<URLInfo> ui(w->urls());
      for (URLInfo *info; (info = ui.current()); ++ui)
      {
        appendInt(s, urlOffsets[info->urlIdx]);
        appendInt(s, info->freq);
      }
    }
  }
  for (int u = 0; u < m_urlCount; u++)
  {
    QListIterator<URL> it(*m_urls.find(u));
    for (URL *url; (url = it.current()); ++it)
    {
      appendString(s, url->name);
      appendString(s, url->url);
    }
  }
  return s;
}

void SearchIndex::write(const char *fileName)
{
  std::string data = buildFile();
  writeWholeFile(fileName, data.data(), (uint)data.size(), g_failedToOpen);
}

//------------------------------------------------------------------------
// External search data

struct SearchDocEntry
{
  QCString type;
  QCString name;
  QCString args;
  QCString extId;
  QCString url;
  GrowBuf importantText;
  GrowBuf normalText;
};

struct SearchIndexExternal::Private
{
  Private() : docEntries(12251) { docEntries.setAutoDelete(TRUE); }
  SDict<SearchDocEntry> docEntries;
  SearchDocEntry *current = 0;
};

SearchIndexExternal::SearchIndexExternal() : SearchIndexIntf(External), p(new Private) {}

SearchIndexExternal::~SearchIndexExternal() { delete p; }

QCString definitionToName(Definition *ctx)
{
  if (ctx == 0) return "unknown";
  switch (ctx->definitionType())
  {
    case Definition::TypeMember:
    {
      MemberDef *md = static_cast<MemberDef *>(ctx);
      if (md->isFunction()) return "function";
      if (md->isSlot()) return "slot";
      if (md->isSignal()) return "signal";
      if (md->isVariable()) return "variable";
      if (md->isTypedef()) return "typedef";
      if (md->isEnumerate()) return "enum";
      if (md->isEnumValue()) return "enumvalue";
      if (md->isProperty()) return "property";
      if (md->isEvent()) return "event";
      if (md->isRelated() || md->isForeign()) return "related";
      if (md->isFriend()) return "friend";
      if (md->isDefine()) return "define";
      return "unknown";
    }
    case Definition::TypeClass: return static_cast<ClassDef *>(ctx)->compoundTypeString();
    case Definition::TypeFile: return "file";
    case Definition::TypeNamespace: return "namespace";
    case Definition::TypeGroup: return "group";
    case Definition::TypePackage: return "package";
    case Definition::TypePage: return "page";
    case Definition::TypeDir: return "dir";
    default: return "unknown";
  }
}

void SearchIndexExternal::setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile)
{
  if (ctx == 0) return;
  QCString extId = stripPath(options().EXTERNAL_SEARCH_ID);
  QCString url = documentUrl(ctx, anchor, isSourceFile, 0);
  QCString key = extId + ";" + url;
  p->current = p->docEntries.find(key);
  if (p->current) return;
  SearchDocEntry *e = new SearchDocEntry;
  e->type = isSourceFile ? QCString("source") : definitionToName(ctx);
  e->name = ctx->qualifiedName();
  if (ctx->definitionType() == Definition::TypeMember) e->args = static_cast<MemberDef *>(ctx)->argsString();
  e->extId = extId;
  e->url = url;
  p->docEntries.append(key, e);
  p->current = e;
}

void SearchIndexExternal::addWord(const char *word, bool hiPriority)
{
  if (word == 0 || p->current == 0) return;
  uchar c = (uchar)word[0];
  if (!(isalnum(c) || c == '_' || c > 127)) return;
  GrowBuf &text = hiPriority ? p->current->importantText : p->current->normalText;
  if (text.getPos() > 0) text.addChar(' ');
  text.addStr(word);
}

namespace
{

// The collected words as a C string (the buffer gets its terminator).
QCString textOf(GrowBuf &b)
{
  b.addChar(0);
  return QCString(b.get());
}

void writeField(FTextStream &t, const char *name, const QCString &value)
{
  t << "    <field name=\"" << name << "\">" << value << "</field>\n";
}

} // namespace

void SearchIndexExternal::write(const char *fileName)
{
  QGString buf;
  FTextStream t(&buf);
  t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  t << "<add>\n";
  SDict<SearchDocEntry>::Iterator it(p->docEntries);
  for (SearchDocEntry *e; (e = it.current()); ++it)
  {
    t << "  <doc>\n";
    writeField(t, "type", e->type);
    writeField(t, "name", convertToXML(e->name));
    if (!e->args.isEmpty()) writeField(t, "args", convertToXML(e->args));
    if (!e->extId.isEmpty()) writeField(t, "tag", convertToXML(e->extId));
    writeField(t, "url", convertToXML(e->url));
    writeField(t, "keywords", convertToXML(textOf(e->importantText)));
    writeField(t, "text", convertToXML(textOf(e->normalText)));
    t << "  </doc>\n";
  }
  t << "</add>\n";
  writeWholeFile(fileName, buf.data(), buf.length(), "Failed to open file %s for writing!\n");
}

//------------------------------------------------------------------------
// Choosing the collector

void initSearchIndexer()
{
  bool searchEngine = options().SEARCHENGINE;
  bool serverBasedSearch = options().SERVER_BASED_SEARCH;
  bool externalSearch = options().EXTERNAL_SEARCH;
  setSearchCategoriesHook(writeSearchCategories);
  delete Lumenta::searchIndex;
  Lumenta::searchIndex = 0;
  if (searchEngine && serverBasedSearch)
  {
    if (externalSearch)
      Lumenta::searchIndex = new SearchIndexExternal;
    else
      Lumenta::searchIndex = new SearchIndex;
  }
}

void finializeSearchIndexer()
{
  delete Lumenta::searchIndex;
  Lumenta::searchIndex = 0;
}

//------------------------------------------------------------------------
// Client-side search: the per-letter index files

namespace
{

const char *const g_searchIndexName[NUM_SEARCH_INDICES] = {
    "all",        "classes",    "namespaces", "files",   "functions", "variables", "typedefs", "enums",
    "enumvalues", "properties", "events",     "related", "defines",   "groups",    "pages"};

enum SearchCategory {
  SEARCH_INDEX_ALL = 0,
  SEARCH_INDEX_CLASSES,
  SEARCH_INDEX_NAMESPACES,
  SEARCH_INDEX_FILES,
  SEARCH_INDEX_FUNCTIONS,
  SEARCH_INDEX_VARIABLES,
  SEARCH_INDEX_TYPEDEFS,
  SEARCH_INDEX_ENUMS,
  SEARCH_INDEX_ENUMVALUES,
  SEARCH_INDEX_PROPERTIES,
  SEARCH_INDEX_EVENTS,
  SEARCH_INDEX_RELATED,
  SEARCH_INDEX_DEFINES,
  SEARCH_INDEX_GROUPS,
  SEARCH_INDEX_PAGES
};

struct SearchSymbols
{
  SearchLetterSymbols lists[NUM_SEARCH_INDICES][256];
  int count[NUM_SEARCH_INDICES] = {0};
};

SearchSymbols &searchSymbols()
{
  static SearchSymbols s;
  return s;
}

struct SearchIndexCategoryMapping
{
  QCString categoryLabel[NUM_SEARCH_INDICES];
  bool filled = FALSE;
  // The search box's menu every page's header writes, made once for the
  // categories it shows (bit i: category i) and the labels above.
  bool selectItemsMade = false;
  unsigned selectItemsShown = 0;
  std::string selectItems;
};
static_assert(NUM_SEARCH_INDICES <= 32, "the shown categories fit the mask");

SearchIndexCategoryMapping g_searchIndexCategoryMapping;

void fillCategoryLabels()
{
  SearchIndexCategoryMapping &m = g_searchIndexCategoryMapping;
  if (m.filled) return;
  Translator *tr = theTranslator;
  const QCString labels[NUM_SEARCH_INDICES] = {tr->trAll(),
                                               tr->trClasses(),
                                               tr->trNamespace(TRUE, FALSE),
                                               tr->trFile(TRUE, FALSE),
                                               tr->trFunctions(),
                                               tr->trVariables(),
                                               tr->trTypedefs(),
                                               tr->trEnumerations(),
                                               tr->trEnumerationValues(),
                                               tr->trProperties(),
                                               tr->trEvents(),
                                               tr->trFriends(),
                                               tr->trDefines(),
                                               tr->trGroup(TRUE, FALSE),
                                               tr->trPage(TRUE, FALSE)};
  for (int i = 0; i < NUM_SEARCH_INDICES; i++) m.categoryLabel[i] = labels[i];
  m.filled = TRUE;
}

// The letter a name files under: the first byte of its case-folded form.
int letterOf(const QCString &key)
{
  if (key.isEmpty()) return 0;
  uchar c = (uchar)key.at(0);
  if (c < 128) return tolower(c);
  return (uchar)searchFoldedUtf8(key).at(0);
}

// Symbols other than members are indexed only under a letter, digit,
// underscore or the first byte of a multi-byte character.
bool isIndexableLetter(int c) { return c == '_' || c >= 128 || (c < 128 && isalnum(c)); }

void fileUnder(SearchSymbols &s, int category, int letter, Definition *d)
{
  s.lists[SEARCH_INDEX_ALL][letter].push_back(d);
  s.count[SEARCH_INDEX_ALL]++;
  s.lists[category][letter].push_back(d);
  s.count[category]++;
}

void fileIfLetter(SearchSymbols &s, int category, const QCString &key, Definition *d)
{
  int letter = letterOf(key);
  if (!key.isEmpty() && isIndexableLetter(letter)) fileUnder(s, category, letter, d);
}

bool isMember(Definition *d) { return d->definitionType() == Definition::TypeMember; }

bool isGlobal(Definition *scope) { return scope == 0 || scope == Lumenta::globalScope; }

FileDef *memberFile(Definition *d)
{
  MemberDef *md = static_cast<MemberDef *>(d);
  return md->getBodyDef() ? md->getBodyDef() : md->getFileDef();
}

QCString displayNameOf(Definition *d)
{
  if (d->definitionType() == Definition::TypeGroup) return static_cast<GroupDef *>(d)->groupTitle();
  if (d->definitionType() == Definition::TypePage) return static_cast<PageDef *>(d)->title();
  return d->localName();
}

// The same for every entry without a reference: quoted once per index.
std::string g_quotedLocalPrefix;
std::string g_quotedExtension;

// The data files are put together in one buffer each, every text escaped
// straight into it: a letter of a large project holds thousands of names.
void appendSearchId(std::string &result, const QCString &name);

void writeLinkTarget(std::string &out, Definition *d)
{
  bool extLinksInWindow = options().EXT_LINKS_IN_WINDOW;
  QCString ref = d->getReference();
  QCString anchor = d->anchor();
  out += '\'';
  if (ref.isEmpty())
    out += g_quotedLocalPrefix;
  else
    appendJSLiteral(out, externalRef("../", ref, TRUE));
  appendJSLiteral(out, d->getOutputFileBase());
  out += g_quotedExtension;
  if (!anchor.isEmpty())
  {
    out += '#';
    appendJSLiteral(out, anchor);
  }
  out += "',";
  out += (!extLinksInWindow || ref.isEmpty()) ? "1," : "0,";
}

void writeSingleLinkText(std::string &out, Definition *d)
{
  Definition *scope = d->getOuterScope();
  if (!isGlobal(scope))
  {
    appendXMLAsJSLiteral(out, scope->name());
    return;
  }
  if (isMember(d))
  {
    FileDef *fd = memberFile(d);
    if (fd) appendXMLAsJSLiteral(out, fd->localName());
  }
}

bool isFunctionLike(Definition *d)
{
  if (!isMember(d)) return FALSE;
  MemberDef *md = static_cast<MemberDef *>(d);
  return md->isFunction() || md->isSlot();
}

// Whether a member's label carries a parameter list: an enumeration, its
// values, a variable, a type or a plain macro sharing the key with a
// function is shown by its name alone.
bool takesParameterList(MemberDef *md)
{
  if (md->isEnumValue() || md->isEnumerate() || md->isVariable() || md->isTypedef()) return FALSE;
  if (md->isDefine() || md->isFriend()) return md->argsString() && *md->argsString();
  return TRUE;
}

// A VHDL subprogram's argument text holds its parameter names only: the
// label of an overload shows its parameters with their types instead.
static QCString vhdlParameterText(MemberDef *md)
{
  QCString text = "(";
  if (const ArgumentList *al = md->argumentList())
  {
    ArgumentListIterator ali(*al);
    for (Argument *a; (a = ali.current()); ++ali)
    {
      if (text.length() > 1) text += "; ";
      text += a->name + " : " + a->type.stripWhiteSpace();
    }
  }
  return text + ")";
}

void writeGroupLinkText(std::string &out, Definition *d, Definition *prevScope, Definition *nextScope)
{
  Definition *scope = d->getOuterScope();
  Definition::DefType type = d->definitionType();
  if (type == Definition::TypeClass || type == Definition::TypeNamespace)
  {
    appendXMLAsJSLiteral(out, d->displayName(TRUE));
    return;
  }
  std::string prefix;
  if (isMember(d))
  {
    MemberDef *md = static_cast<MemberDef *>(d);
    bool overloaded = isFunctionLike(d) && ((prevScope && scope == prevScope) || scope == nextScope);
    appendXMLAsJSLiteral(prefix, md->localName());
    if (overloaded)
      appendXMLAsJSLiteral(prefix, md->getLanguage() == SrcLangExt_VHDL ? vhdlParameterText(md)
                                                                        : QCString(md->argsString()));
    else if (takesParameterList(md))
      prefix += "()";
  }
  if (!isGlobal(scope))
  {
    Definition::DefType st = scope->definitionType();
    if (isMember(d) && (st == Definition::TypeClass || st == Definition::TypeNamespace))
    {
      appendXMLAsJSLiteral(out, scope->qualifiedName());
      appendJSLiteral(out, getLanguageSpecificSeparator(d->getLanguage(), FALSE));
      out += prefix;
      return;
    }
    out += prefix;
    appendXMLAsJSLiteral(out, scope->name());
    return;
  }
  out += prefix;
  if (isMember(d) && memberFile(d))
  {
    if (!prefix.empty()) out += ":&#160;";
    appendXMLAsJSLiteral(out, memberFile(d)->localName());
    return;
  }
  out += '(';
  appendJSLiteral(out, theTranslator->trGlobalNamespace());
  out += ')';
}

void writeGroup(std::string &out, QList<Definition> *dl)
{
  Definition *first = dl->getFirst();
  QCString dispName = displayNameOf(first);
  // the id is letters, digits and "_": nothing in it to quote
  out += "  ['";
  appendSearchId(out, dispName);
  out += "',['";
  appendXMLAsJSLiteral(out, dispName);
  out += "',[";
  if (dl->count() == 1)
  {
    writeLinkTarget(out, first);
    out += '\'';
    writeSingleLinkText(out, first);
    out += '\'';
  }
  else
  {
    Definition *prevScope = 0;
    for (uint k = 0; k < dl->count(); k++)
    {
      Definition *d = dl->at(k);
      Definition *next = k + 1 < dl->count() ? dl->at(k + 1) : 0;
      if (k > 0) out += "],[";
      writeLinkTarget(out, d);
      out += '\'';
      writeGroupLinkText(out, d, prevScope, next ? next->getOuterScope() : 0);
      out += '\'';
      prevScope = d->getOuterScope();
    }
  }
  out += "]]]";
}

const char *const g_doctype = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n";

// Lines 1, 2, 3 of both result pages.
void writePageHead(FTextStream &t)
{
  t << g_doctype;
  t << "<html><head><title></title>\n";
  t << "<meta http-equiv=\"Content-Type\" content=\"text/xhtml;charset=UTF-8\"/>\n";
}

void writeResultsPage(FTextStream &t, const QCString &baseName)
{
  writePageHead(t);
  t << "<meta name=\"generator\" content=\"Lumenta " << versionString << "\">\n";
  t << "<link rel=\"stylesheet\" type=\"text/css\" href=\"search.css\"/>\n";
  t << "<script type=\"text/javascript\" src=\"" << baseName << ".js\"></script>\n";
  t << "<script type=\"text/javascript\" src=\"search.js\"></script>\n";
  t << "</head>\n";
  t << "<body class=\"SRPage\">\n";
  t << "<div id=\"SRIndex\">\n";
  t << "<div class=\"SRStatus\" id=\"Loading\">" << theTranslator->trLoading() << "</div>\n";
  t << "<div id=\"SRResults\"></div>\n";
  t << "<script type=\"text/javascript\"><!--\n";
  t << "createResults();\n";
  t << "--></script>\n";
  t << "<div class=\"SRStatus\" id=\"Searching\">" << theTranslator->trSearching() << "</div>\n";
  t << "<div class=\"SRStatus\" id=\"NoMatches\">" << theTranslator->trNoMatches() << "</div>\n";
  t << "<script type=\"text/javascript\"><!--\n";
  t << "document.getElementById(\"Loading\").style.display=\"none\";\n";
  t << "document.getElementById(\"NoMatches\").style.display=\"none\";\n";
  t << "var searchResults = new SearchResults(\"searchResults\");\n";
  t << "searchResults.Search();\n";
  t << "--></script>\n";
  t << "</div>\n";
  t << "</body>\n";
  t << "</html>\n";
}

void writeNoMatchesPage(FTextStream &t)
{
  writePageHead(t);
  t << "<link rel=\"stylesheet\" type=\"text/css\" href=\"search.css\"/>\n";
  t << "<script type=\"text/javascript\" src=\"search.js\"></script>\n";
  t << "</head>\n";
  t << "<body class=\"SRPage\">\n";
  t << "<div id=\"SRIndex\">\n";
  t << "<div class=\"SRStatus\" id=\"NoMatches\">" << theTranslator->trNoMatches() << "</div>\n";
  t << "</div>\n";
  t << "</body>\n";
  t << "</html>\n";
}

void writeDataFile(std::string &out, SearchIndexList &sl)
{
  out += "var searchData=\n";
  out += "[\n";
  QListIterator<QList<Definition>> it(sl.groups());
  bool first = TRUE;
  for (QList<Definition> *dl; (dl = it.current()); ++it)
  {
    if (!first) out += ",\n";
    writeGroup(out, dl);
    first = FALSE;
  }
  if (!first) out += "\n";
  out += "];\n";
}

// A search file, reported with its own name when it cannot be made.
bool writeSearchFile(const QCString &name, const QGString &text)
{
  return writeWholeFile(name, text.data(), text.length(), g_failedToOpen);
}

// Each letter's result page and data as a task of its own, weighing the
// symbols it lists.
void addLetterFileTasks(SearchSymbols &s, const QCString &searchDirName, IndexTasks &tasks,
                        IndexTaskWeights &weights)
{
  for (int i = 0; i < NUM_SEARCH_INDICES; i++)
  {
    for (int j = 0; j < 256; j++)
    {
      const SearchLetterSymbols *symbols = &s.lists[i][j];
      if (symbols->empty()) continue;
      QCString baseName;
      baseName.sprintf("%s_%02x", g_searchIndexName[i], j);
      // Named here, in the process that feeds the help projects; a file
      // that cannot be written is reported by its task.
      if (Lumenta::indexList)
      {
        Lumenta::indexList->addStyleSheetFile("search/" + baseName + ".html");
        Lumenta::indexList->addStyleSheetFile("search/" + baseName + ".js");
      }
      tasks.push_back([symbols, baseName, searchDirName] {
        // Only this task reads the letter's symbols: it groups them by name
        // and sorts the groups, wherever it runs.
        SearchIndexList sl;
        for (Definition *d : *symbols) sl.append(d);
        if (sl.count() > 1) sl.sort();
        QGString html;
        FTextStream th(&html);
        writeResultsPage(th, baseName);
        std::string js;
        writeDataFile(js, sl);
        // The page is useless without its data: only both, or neither.
        if (writeSearchFile(searchDirName + "/" + baseName + ".html", html))
          writeWholeFile(searchDirName + "/" + baseName + ".js", js.data(), (uint)js.size(), g_failedToOpen);
      });
      weights.push_back((double)symbols->size());
    }
  }
}

void writeSectionTable(FTextStream &t, SearchSymbols &s, const char *name, bool letters)
{
  t << "var " << name << " =\n";
  t << "{\n";
  int j = 0;
  for (int i = 0; i < NUM_SEARCH_INDICES; i++)
  {
    if (s.count[i] == 0) continue;
    if (j > 0) t << ",\n";
    t << "  " << j << ": \"";
    if (letters)
      for (int k = 0; k < 256; k++) t << (s.lists[i][k].empty() ? "0" : "1");
    else
      t << g_searchIndexName[i];
    t << "\"";
    j++;
  }
  if (j > 0) t << "\n";
  t << "};\n\n";
}

void writeSearchScript(SearchSymbols &s, const QCString &searchDirName)
{
  QGString text;
  FTextStream t(&text);
  t << "// Search script generated by lumenta\n";
  t << "// Part of the HTML output of Lumenta " << versionString << ".\n\n";
  t << "// Finds documented symbols by the first characters of their names,\n";
  t << "// using the per-letter index files written beside this script.\n";
  t << "// Licensed with the documentation it belongs to.\n\n";
  writeSectionTable(t, s, "indexSectionsWithContent", TRUE);
  writeSectionTable(t, s, "indexSectionNames", FALSE);
  const Resource *script = findResource("html/search_script.js");
  if (script) t << (const char *)script->data;
  writeSearchFile(searchDirName + "/search.js", text);
}

// Whether a class's members are listed under it. The members of a class
// are met one by one among all members, each asking of its class: the
// answers are kept for one collection.
class ListedClasses
{
public:
  bool listed(ClassDef *cd)
  {
    auto it = m_listed.find(cd);
    if (it == m_listed.end()) it = m_listed.emplace(cd, cd->isLinkable() && cd->templateMaster() == 0).first;
    return it->second;
  }

private:
  std::unordered_map<const ClassDef *, bool> m_listed;
};

void addMemberToSearchIndex(SearchLetterSymbols symbols[NUM_SEARCH_INDICES][256], int symbolCount[NUM_SEARCH_INDICES],
                            MemberDef *md, ListedClasses &classes)
{
  bool hideFriendCompounds = options().HIDE_FRIEND_COMPOUNDS;
  if (!md->isLinkable()) return;
  const QCString &n = md->name();
  ClassDef *cd = md->getClassDef();
  GroupDef *gd = md->getGroupDef();
  NamespaceDef *nd = md->getNamespaceDef();
  FileDef *fd = md->getFileDef();
  auto add = [&](int category) {
    int letter = letterOf(n);
    symbols[category][letter].push_back(md);
    symbolCount[category]++;
  };
  // The kinds every scope lists; false when the member is of none of them.
  auto addKind = [&](bool isFunction) {
    if (isFunction)
      add(SEARCH_INDEX_FUNCTIONS);
    else if (md->isVariable())
      add(SEARCH_INDEX_VARIABLES);
    else if (md->isTypedef())
      add(SEARCH_INDEX_TYPEDEFS);
    else if (md->isEnumerate())
      add(SEARCH_INDEX_ENUMS);
    else if (md->isEnumValue())
      add(SEARCH_INDEX_ENUMVALUES);
    else
      return false;
    return true;
  };
  if ((cd && classes.listed(cd)) || (gd && gd->isLinkable()))
  {
    if (n.isEmpty()) return;
    // only a friend's type is asked for
    bool isFriendToHide = hideFriendCompounds && md->isFriend() && isFriendCompound(md->typeString());
    if (!(md->isFriend() && isFriendToHide)) add(SEARCH_INDEX_ALL);
    if (addKind(md->isFunction() || md->isSlot() || md->isSignal())) return;
    if (md->isProperty())
      add(SEARCH_INDEX_PROPERTIES);
    else if (md->isEvent())
      add(SEARCH_INDEX_EVENTS);
    else if (md->isRelated() || md->isForeign() || (md->isFriend() && !isFriendToHide))
      add(SEARCH_INDEX_RELATED);
  }
  else if ((nd && nd->isLinkable()) || (fd && fd->isLinkable()))
  {
    if (n.isEmpty()) return;
    add(SEARCH_INDEX_ALL);
    if (!addKind(md->isFunction()) && md->isDefine()) add(SEARCH_INDEX_DEFINES);
  }
}

void collectSymbols(SearchSymbols &s)
{
  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator it(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = it.current()); ++it)
      if (cd->isLinkable()) fileIfLetter(s, SEARCH_INDEX_CLASSES, cd->localName(), cd);
  }
  if (Lumenta::namespaceSDict)
  {
    NamespaceSDict::Iterator it(*Lumenta::namespaceSDict);
    for (NamespaceDef *nd; (nd = it.current()); ++it)
      if (nd->isLinkable()) fileIfLetter(s, SEARCH_INDEX_NAMESPACES, nd->name(), nd);
  }
  if (Lumenta::inputNameList)
  {
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn; (fn = fnli.current()); ++fnli)
    {
      FileNameIterator fni(*fn);
      for (FileDef *fd; (fd = fni.current()); ++fni)
        if (fd->isLinkable()) fileIfLetter(s, SEARCH_INDEX_FILES, fd->name(), fd);
    }
  }
  ListedClasses classes;
  for (MemberNameSDict *names : {Lumenta::memberNameSDict, Lumenta::functionNameSDict})
  {
    if (names == 0) continue;
    MemberNameSDict::Iterator mnli(*names);
    for (MemberName *mn; (mn = mnli.current()); ++mnli)
    {
      MemberNameIterator mni(*mn);
      for (MemberDef *md; (md = mni.current()); ++mni) addMemberToSearchIndex(s.lists, s.count, md, classes);
    }
  }
  if (Lumenta::groupSDict)
  {
    GroupSDict::Iterator it(*Lumenta::groupSDict);
    for (GroupDef *gd; (gd = it.current()); ++it)
      if (gd->isLinkable() && !gd->groupTitle().isEmpty()) fileIfLetter(s, SEARCH_INDEX_GROUPS, gd->groupTitle(), gd);
  }
  if (Lumenta::pageSDict)
  {
    PageSDict::Iterator it(*Lumenta::pageSDict);
    for (PageDef *pd; (pd = it.current()); ++it)
      if (pd->isLinkable() && !pd->title().isEmpty()) fileIfLetter(s, SEARCH_INDEX_PAGES, pd->title(), pd);
  }
  if (Lumenta::mainPage && !Lumenta::mainPage->title().isEmpty())
    fileIfLetter(s, SEARCH_INDEX_PAGES, Lumenta::mainPage->title(), Lumenta::mainPage);
}

} // namespace

SearchIndexList::SearchIndexList() { m_list.setAutoDelete(TRUE); }

namespace
{
// tolower of the C character type the run reads in, without a call per
// byte: every indexed name is folded for its group and its sort key.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c + ('a' - 'A')) : c; }

// The symbols of one name, with the key the letter's list is sorted by kept
// beside them: the sort compares each group many times.
// The key is kept folded to lower case as the comparison folds it, so that
// each comparison is a plain byte compare.
struct SearchGroup : QList<Definition>
{
  explicit SearchGroup(Definition *first)
  {
    const QCString key = first->localName();
    nullKey = key.data() == 0;
    // Read through the constant buffer and the length taken once: the
    // writable buffer marks the length unknown, and every call would
    // count it again.
    const uint len = key.length();
    const char *p = key.data();
    foldedKey.resize(len);
    for (uint i = 0; i < len; i++) foldedKey[i] = asciiLower(p[i]);
  }
  std::string foldedKey;
  bool nullKey;
};

// The key a name is filed under: case folded as qstricmp folds (ASCII
// letters); a null name is a key of its own.
void groupKey(std::string &key, const char *name)
{
  key.clear();
  if (name == 0) return;
  // sized once and written in place: most of the work of filing a symbol
  key.resize(strlen(name) + 1);
  key[0] = 'n';
  for (char *k = &key[1]; *name; name++, k++) *k = asciiLower(*name);
}
} // namespace

void SearchIndexList::append(Definition *d)
{
  // The key is made in one buffer for all calls, and copied only for a
  // group the table does not hold yet.
  static std::string key;
  groupKey(key, d->name().data());
  auto group = m_groups.try_emplace(key, nullptr);
  QList<Definition> *&l = group.first->second;
  if (group.second)
  {
    l = new SearchGroup(d);
    m_list.append(l);
  }
  l->append(d);
}

QList<Definition> *SearchIndexList::find(const char *name) const
{
  std::string key;
  groupKey(key, name);
  auto it = m_groups.find(key);
  return it == m_groups.end() ? 0 : it->second;
}

void SearchIndexList::sort() { m_list.sort(); }

int SearchIndexList::Groups::compareItems(QCollection::Item item1, QCollection::Item item2)
{
  // every group is made by append, with the local name of its first
  // symbol; the order is that of qstricmp on those names
  const SearchGroup *a = static_cast<SearchGroup *>(static_cast<QList<Definition> *>(item1));
  const SearchGroup *b = static_cast<SearchGroup *>(static_cast<QList<Definition> *>(item2));
  if (a->nullKey || b->nullKey) return a->nullKey == b->nullKey ? 0 : (a->nullKey ? -1 : 1);
  return strcmp(a->foldedKey.c_str(), b->foldedKey.c_str());
}

// Must stay the same as foldCase of the search script: what is typed is
// looked up under the id and letter written here.
uint searchFoldCase(uint c)
{
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c < 0xc0) return c;
  if (c <= 0xde) return c == 0xd7 ? c : c + 0x20;
  if (c >= 0x100 && c <= 0x17f)
  {
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17f) return c;
    if (c == 0x178) return 0xff;
    bool oddUpper = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    return (c & 1) == (oddUpper ? 1u : 0u) ? c + 1 : c;
  }
  if (c == 0x386) return 0x3ac;
  if (c >= 0x388 && c <= 0x38a) return c + 0x25;
  if (c == 0x38c) return 0x3cc;
  if (c == 0x38e || c == 0x38f) return c + 0x3f;
  if (c >= 0x391 && c <= 0x3ab && c != 0x3a2) return c + 0x20;
  if (c == 0x3c2) return 0x3c3; // the final sigma is a small sigma
  if (c >= 0x400 && c <= 0x40f) return c + 0x50;
  if (c >= 0x410 && c <= 0x42f) return c + 0x20;
  return c;
}

namespace
{

void appendFolded(std::string &result, const QCString &s)
{
  const uchar *p = (const uchar *)s.data();
  uint n = s.length();
  for (uint i = 0; i < n;)
  {
    uint cp = 0;
    int len = p[i] < 0x80 ? 0 : decodeUtf8(p + i, n - i, cp);
    if (len == 0)
    {
      // ASCII, or a byte that starts no character: as it is.
      uchar c = p[i++];
      result += (char)(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
      continue;
    }
    appendUtf8(result, searchFoldCase(cp));
    i += len;
  }
}

void appendSearchId(std::string &result, const QCString &name)
{
  static const char digits[] = "0123456789abcdef";
  // one buffer for every name of the letter
  static std::string folded;
  folded.clear();
  appendFolded(folded, name);
  // the folded text as a string of its own: up to its first NUL; the
  // letters and digits of the C character type, tested here without a
  // call per byte
  for (const char *f = folded.c_str(); *f; f++)
  {
    uchar c = (uchar)*f;
    uchar lower = (uchar)asciiLower((char)c);
    if ((lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9'))
      result += (char)lower;
    else
    {
      result += '_';
      result += digits[c >> 4];
      result += digits[c & 15];
    }
  }
}

} // namespace

QCString searchFoldedUtf8(const QCString &s)
{
  std::string result;
  result.reserve(s.length());
  appendFolded(result, s);
  return QCString(result.c_str());
}

QCString searchId(const QCString &name)
{
  std::string result;
  appendSearchId(result, name);
  return QCString(result.c_str());
}

void writeJavascriptSearchIndex(const IndexTaskRunner &run)
{
  if (!options().GENERATE_HTML) return;
  SearchSymbols &s = searchSymbols();
  collectSymbols(s);
  QCString searchDirName = options().HTML_OUTPUT + "/search";
  g_quotedLocalPrefix.clear();
  appendJSLiteral(g_quotedLocalPrefix, externalRef("../", QCString(), TRUE));
  g_quotedExtension.clear();
  appendJSLiteral(g_quotedExtension, Lumenta::htmlFileExtension);
  IndexTasks tasks;
  IndexTaskWeights weights;
  addLetterFileTasks(s, searchDirName, tasks, weights);
  runIndexTasks(run, tasks, IndexTaskFiles(), weights);
  writeSearchScript(s, searchDirName);
  // From here on only the counts are read (by the search box of every
  // page); the lists hold a record per symbol.
  for (int i = 0; i < NUM_SEARCH_INDICES; i++)
    for (int j = 0; j < 256; j++) SearchLetterSymbols().swap(s.lists[i][j]);
  QGString page;
  FTextStream t(&page);
  writeNoMatchesPage(t);
  bool noMatches = writeSearchFile(searchDirName + "/nomatches.html", page);
  if (Lumenta::indexList) Lumenta::indexList->addStyleSheetFile("search/search.js");
  if (noMatches && Lumenta::indexList) Lumenta::indexList->addStyleSheetFile("search/nomatches.html");
}

void writeSearchCategories(FTextStream &t)
{
  fillCategoryLabels();
  SearchSymbols &s = searchSymbols();
  SearchIndexCategoryMapping &m = g_searchIndexCategoryMapping;
  unsigned shown = 0;
  for (int i = 0; i < NUM_SEARCH_INDICES; i++)
    if (s.count[i] != 0) shown |= 1u << i;
  if (!m.selectItemsMade || m.selectItemsShown != shown)
  {
    m.selectItems.clear();
    int j = 0;
    for (int i = 0; i < NUM_SEARCH_INDICES; i++)
    {
      if ((shown & (1u << i)) == 0) continue;
      const QCString label = convertToXML(m.categoryLabel[i]);
      m.selectItems += "<a class=\"SelectItem\" href=\"javascript:void(0)\" onclick=\"searchBox.OnSelectItem(" +
                       std::to_string(j) + ")\"><span class=\"SelectionMark\">&#160;</span>";
      if (!label.isEmpty()) m.selectItems += label.data();
      m.selectItems += "</a>";
      j++;
    }
    m.selectItemsShown = shown;
    m.selectItemsMade = true;
  }
  t << m.selectItems.c_str();
}

void resetJavascriptSearchIndex()
{
  SearchSymbols &s = searchSymbols();
  for (int i = 0; i < NUM_SEARCH_INDICES; i++)
  {
    s.count[i] = 0;
    for (int j = 0; j < 256; j++) s.lists[i][j].clear();
  }
  g_searchIndexCategoryMapping.filled = FALSE;
  g_searchIndexCategoryMapping.selectItemsMade = false;
}
