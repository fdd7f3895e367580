#include "model/definition.h"
#include "model/definition_p.h"

#include <algorithm>
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <string.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/debug.h"
#include "base/portable.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/fixedpages.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/parserintf.h"
#include "model/resolve.h"
#include "model/section.h"
#include "model/symbolmap.h"
#include "model/vhdlkinds.h"
#include "qregexp.h"
#include "qstring.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/md5.h"
#include "util/util.h"

namespace
{
// These scripts end a sentence without a Latin period.
bool addBriefPeriod()
{
  const QCString &lang = options().OUTPUT_LANGUAGE;
  return lang != "Japanese" && lang != "Chinese" && lang != "Korean";
}

// Set while a tooltip is being rendered: rendering may ask for tooltips of
// other definitions, which then stay empty rather than recurse.
bool g_tooltipReentering = false;

// A copy takes its original's language, so setting it is the one way in.
bool g_vhdlLanguageSet = false;

} // namespace

//----------------------------------------------------------------------------
// The private record

const DefinitionRare DefinitionImpl::s_noRare;

DefinitionRare::~DefinitionRare()
{
  delete xrefListItems;
  delete partOfGroups;
  delete inbodyDocs;
  delete sourceRefByDict;
  delete sourceRefsDict;
  delete sectionDict;
}

static void releaseDocInfo(DocInfo *info)
{
  if (info && --info->users == 0) delete info;
}

DefinitionImpl::~DefinitionImpl()
{
  releaseDocInfo(details);
  delete brief;
  delete body;
  delete m_rare;
}

// The names of the files definitions and their texts come from, each kept
// once for the run: every definition of a file names it.
const char *sharedFileName(const char *name)
{
  if (name == 0 || *name == 0) return 0;
  static std::unordered_set<std::string> names;
  // the definitions of one file mostly come one after another
  static const char *last = 0;
  if (last && strcmp(last, name) == 0) return last;
  last = names.insert(name).first->c_str();
  return last;
}

int docTextLines(const QCString &doc) { return docTextLines(doc.data(), 0, doc.length()); }

int docTextLines(const char *s, uint from, uint to)
{
  if (s == 0 || from >= to) return 0;
  const char *end = s + to;
  int lines = 0;
  for (const char *p = s + from; p < end && (p = (const char *)memchr(p, '\n', (size_t)(end - p))) != 0; p++) lines++;
  static const char marker[] = "@_fakenl";
  const size_t markerLen = sizeof(marker) - 1;
  // a marker that ends after `from` counts here, also when it starts before
  uint start = from >= markerLen - 1 ? from - (uint)(markerLen - 1) : 0;
  for (const char *p = s + start; p < end && (p = (const char *)memchr(p, '@', (size_t)(end - p))) != 0; p++)
  {
    if ((size_t)(end - p) >= markerLen && memcmp(p, marker, markerLen) == 0) lines++;
  }
  return lines;
}

QCString withoutLineMarkers(const QCString &doc)
{
  static const char marker[] = "@_fakenl";
  const size_t markerLen = sizeof(marker) - 1;
  const char *s = doc.data();
  const char *end = s + doc.length();
  const char *p = s ? (const char *)memmem(s, (size_t)(end - s), marker, markerLen) : 0;
  if (p == 0) return doc; // the common case: nothing was taken out
  std::string result;
  const char *from = s;
  for (; p; p = (const char *)memmem(from, (size_t)(end - from), marker, markerLen))
  {
    result.append(from, (size_t)(p - from));
    from = p + markerLen;
  }
  result.append(from, (size_t)(end - from));
  return QCString(result.c_str());
}

void DefinitionImpl::init(const char *df, const QCString &name)
{
  defFileName = sharedFileName(df);
  // Most names are unqualified: with no "::" in them the local name is the
  // name itself, and no copy is made to find that out.
  if (name.isNull() || strchr(name.data(), ':') == 0)
  {
    localIsName = true;
  }
  else
  {
    QCString local = name != "<globalScope>" ? stripScope(name) : name;
    if (local == name && local.isNull() == name.isNull())
      localIsName = true;
    else
      ensureRare().localName = std::move(local);
  }
  outerScope = Lumenta::globalScope;
}

//----------------------------------------------------------------------------
// Construction and destruction

Definition::Definition(const char *df, int dl, int dc, const char *name, const char *b, const char *d, bool isSymbol)
    : m_impl(new DefinitionImpl), m_name(name), m_isSymbol(isSymbol), m_defLine(dl), m_defColumn(dc), m_symbolNode(0)
{
  m_impl->init(df, m_name);
  if (isSymbol) addToMap(name, this);
  // the virtual setters are not ours to call while constructing
  if (b) setBriefDescriptionAt(b, df, dl);
  if (d) setDocumentationAt(d, df, dl, TRUE, FALSE);
  if (matchExcludedSymbols(name)) m_impl->hidden = TRUE;
}

namespace
{

// The members whose bodies refer to a definition, or that its body refers
// to. They are added while pages are written, in the order the listings
// meet them, and are read in one order whatever was added or read before:
// by name, line and scope, which no two members share. So what a page
// shows does not depend on the pages written before it, or on which
// process wrote them.
class SourceRefSDict : public MemberSDict
{
public:
  SourceRefSDict() : MemberSDict(17) {}
  void add(const QCString &key, MemberDef *md)
  {
    append(key, md);
    m_sorted = false;
  }
  void keepSorted()
  {
    if (m_sorted) return;
    sort();
    m_sorted = true;
  }
  int compareItems(QCollection::Item item1, QCollection::Item item2) override
  {
    const MemberDef *md1 = (const MemberDef *)item1, *md2 = (const MemberDef *)item2;
    int cmp = MemberSDict::compareItems(item1, item2);
    if (cmp == 0) cmp = qstrcmp(md1->name(), md2->name());
    if (cmp == 0) cmp = qstrcmp(md1->getScopeString(), md2->getScopeString());
    return cmp;
  }

private:
  bool m_sorted = true;
};

MemberSDict *sortedSourceRefs(MemberSDict *dict)
{
  if (dict) static_cast<SourceRefSDict *>(dict)->keepSorted();
  return dict;
}

// A new reference dictionary holding the members of `src` under its keys.
MemberSDict *copyMemberSDict(const MemberSDict *src)
{
  if (src == 0) return 0;
  std::unordered_map<const MemberDef *, QCString> keys;
  {
    MemberSDict::IteratorDict it(*src);
    for (MemberDef *md; (md = it.current()); ++it) keys[md] = it.currentKey();
  }
  SourceRefSDict *result = new SourceRefSDict;
  MemberSDict::Iterator it(*src);
  for (MemberDef *md; (md = it.current()); ++it) result->add(keys[md], md);
  return result;
}

template <class T>
T *copyRecord(const T *src)
{
  return src ? new T(*src) : 0;
}

} // namespace

Definition::Definition(const Definition &d)
    : DefinitionIntf(), m_impl(new DefinitionImpl), m_name(d.m_name), m_isSymbol(FALSE), m_defLine(d.m_defLine),
      m_defColumn(d.m_defColumn), m_symbolNode(0)
{
  const DefinitionImpl *src = d.m_impl;
  m_impl->docSignatures = src->docSignatures;
  m_impl->unhashedText = src->unhashedText;
  m_impl->localIsName = src->localIsName;
  if (!src->localIsName) m_impl->ensureRare().localName = src->rare().localName;
  m_impl->qualifiedName = src->qualifiedName;
  m_impl->setRareText(&DefinitionRare::ref, src->rare().ref);
  m_impl->hidden = src->hidden;
  m_impl->isArtificial = src->isArtificial;
  m_impl->outerScope = src->outerScope;
  m_impl->defFileName = src->defFileName;
  m_impl->lang = src->lang;
  m_impl->setRareText(&DefinitionRare::id, src->rare().id);

  if (src->rare().sectionDict)
  {
    SectionDict *sections = m_impl->ensureRare().sectionDict = new SectionDict(17);
    SectionDict::Iterator it(*src->rare().sectionDict);
    for (SectionInfo *si; (si = it.current()); ++it) sections->append(si->label, si);
  }
  if (src->rare().sourceRefByDict) m_impl->ensureRare().sourceRefByDict = copyMemberSDict(src->rare().sourceRefByDict);
  if (src->rare().sourceRefsDict) m_impl->ensureRare().sourceRefsDict = copyMemberSDict(src->rare().sourceRefsDict);
  if (src->rare().partOfGroups)
  {
    GroupListIterator it(*src->rare().partOfGroups);
    for (GroupDef *gd; (gd = it.current()); ++it) makePartOfGroup(gd);
  }
  setRefItems(src->rare().xrefListItems);
  m_impl->brief = copyRecord(src->brief);
  m_impl->details = copyRecord(src->details);
  if (m_impl->details) m_impl->details->users = 1;
  m_impl->body = copyRecord(src->body);
  if (src->rare().inbodyDocs) m_impl->ensureRare().inbodyDocs = copyRecord(src->rare().inbodyDocs);

  m_isSymbol = d.m_isSymbol;
  if (m_isSymbol) addToMap(m_name, this);
}

// the qualified names a worker works out (see modelMemoryShared)
static OwnTexts<Definition> g_ownQualifiedNames;

Definition::~Definition()
{
  g_ownQualifiedNames.forget(this);
  if (m_isSymbol) removeFromMap(this);
  // the identifier map must not keep a deleted definition
  const QCString &id = m_impl->rare().id;
  if (!id.isEmpty() && Lumenta::clangUsrMap && Lumenta::clangUsrMap->find(id) == this) Lumenta::clangUsrMap->take(id);
  delete m_impl;
}

//----------------------------------------------------------------------------
// Names and scope

void Definition::setName(const char *name)
{
  if (name == 0) return;
  if (m_impl->localIsName)
  {
    // the local name stays what it was
    m_impl->ensureRare().localName = m_name;
    m_impl->localIsName = false;
  }
  m_name = name;
  m_anonymousScope.store(-1, std::memory_order_relaxed);
}

bool Definition::nameHasAnonymousScope() const
{
  signed char known = m_anonymousScope.load(std::memory_order_relaxed);
  if (known < 0)
  {
    known = hasAnonymousScope(m_name) ? 1 : 0;
    m_anonymousScope.store(known, std::memory_order_relaxed);
  }
  return known == 1;
}

QCString Definition::localName() const { return localNameText(); }

const QCString &Definition::localNameText() const { return m_impl->localIsName ? m_name : m_impl->rare().localName; }

void Definition::setLocalName(const QCString name)
{
  m_impl->ensureRare().localName = name;
  m_impl->localIsName = false;
}

QCString Definition::getDefFileName() const { return m_impl->defFileName; }

void Definition::setDefLocation(const char *df, int dl, int dc)
{
  m_impl->defFileName = sharedFileName(df);
  m_defLine = dl;
  m_defColumn = dc;
}

QCString Definition::getDefFileExtension() const
{
  const char *dot = m_impl->defFileName ? strrchr(m_impl->defFileName, '.') : 0;
  return dot ? QCString(dot) : QCString();
}

QCString Definition::qualifiedName() const
{
  if (!m_impl->qualifiedName.isEmpty()) return m_impl->qualifiedName;
  if (m_impl->outerScope == 0)
  {
    if (localNameText() == "<globalScope>") return "";
    return localNameText();
  }
  // A worker keeps the name in memory of its own: written into the record,
  // it would copy the record's page.
  int generation = modelMemoryShared() ? frozenModelGeneration() : 0;
  if (generation != 0)
  {
    if (const QCString *text = g_ownQualifiedNames.find(this, generation)) return *text;
    QCString name = scopedQualifiedName();
    g_ownQualifiedNames.keep(this, name);
    return name;
  }
  m_impl->qualifiedName = scopedQualifiedName();
  return m_impl->qualifiedName;
}

QCString Definition::scopedQualifiedName() const
{
  if (m_impl->outerScope->name() == "<globalScope>") return localNameText();
  return m_impl->outerScope->qualifiedName() + getLanguageSpecificSeparator(getLanguage(), FALSE) + localNameText();
}

Definition *Definition::getOuterScope() const { return m_impl->outerScope; }

void Definition::setOuterScope(Definition *d)
{
  if (d == 0) return;
  if (m_impl->outerScope != d)
  {
    // a scope inside itself would make every walk up the chain endless;
    // the callers that place definitions by name keep out of it, and
    // the page tree reports its own loops
    bool cycle = false;
    for (Definition *p = d; p && !cycle; p = p->m_impl->outerScope) cycle = p == this;
    if (!cycle)
    {
      Definition *from = m_impl->outerScope;
      m_impl->qualifiedName.resize(0);
      m_impl->outerScope = d;
      noteScopeChange(from);
    }
  }
  m_impl->hidden = m_impl->hidden || d->isHidden();
}

Definition *Definition::findInnerCompound(const char *) { return 0; }

void Definition::addInnerCompound(Definition *) { err("Definition::addInnerCompound() called\n"); }

QCString Definition::getSourceFileBase() const
{
  ASSERT(0);
  return "NULL";
}

//----------------------------------------------------------------------------
// Visibility, reference and flags

bool Definition::isVisibleInProject() const { return isLinkableInProject() && !m_impl->hidden; }

bool Definition::isVisible() const { return isLinkable() && !m_impl->hidden; }

QCString Definition::getReference() const { return m_impl->rare().ref; }

bool Definition::isReference() const { return !m_impl->rare().ref.isEmpty(); }

void Definition::setReference(const char *r) { m_impl->setRareText(&DefinitionRare::ref, r); }

QCString Definition::convertNameToFile(const char *name, bool allowDots) const
{
  if (!m_impl->rare().ref.isEmpty()) return name;
  // a namespace "s" or a class "es" would overwrite an index page
  return avoidFixedPageName(::convertNameToFile(name, allowDots, FALSE));
}

bool Definition::isHidden() const { return m_impl->hidden; }

void Definition::setHidden(bool b) { m_impl->hidden = m_impl->hidden || b; }

bool Definition::isArtificial() const { return m_impl->isArtificial; }

void Definition::setArtificial(bool b) { m_impl->isArtificial = b; }

SrcLangExt Definition::getLanguage() const { return m_impl->lang; }

void Definition::setLanguage(SrcLangExt lang)
{
  m_impl->lang = lang;
  if (lang == SrcLangExt_VHDL) g_vhdlLanguageSet = true;
}

bool vhdlDefinitionsMade() { return g_vhdlLanguageSet; }

QCString Definition::id() const { return m_impl->rare().id; }

void Definition::setId(const char *id)
{
  if (id == 0) return;
  // a definition leaving its old identifier must not stay under it
  const QCString &old = m_impl->rare().id;
  if (Lumenta::clangUsrMap && !old.isEmpty() && Lumenta::clangUsrMap->find(old) == this)
    Lumenta::clangUsrMap->take(old);
  m_impl->setRareText(&DefinitionRare::id, id);
  // one entry per identifier; the newest definition is the one found
  if (Lumenta::clangUsrMap) Lumenta::clangUsrMap->replace(id, this);
}

//----------------------------------------------------------------------------
// Documentation

namespace
{
// Whether `sigs` holds the signature `sig`; it is added when not.
bool signatureKnown(QCString &sigs, const QCString &sig)
{
  if (sigs.find(sig) != -1) return TRUE;
  sigs += ":" + sig;
  return FALSE;
}

// What one remembered signature costs: the text it was made of (when kept),
// the signature and the table's node around them.
size_t signatureCost(size_t textBytes) { return textBytes + 32 + 64; }

// The memories of signatures start anew past this many bytes.
const size_t maxSignatureMemory = 1 << 20;

// The signature of a text, without the differences in white space. Most
// texts come more than once (a declaration's and its definition's, a
// member's and its group's), so each is worked out once; the memory starts
// anew past a bound on what it keeps.
QCString docSignature(const QCString &doc)
{
  static std::unordered_map<std::string, QCString> known;
  static size_t knownBytes = 0;
  static std::string key;
  key.assign(doc.data() ? doc.data() : "", doc.length());
  auto it = known.find(key);
  if (it != known.end()) return it->second;
  size_t cost = signatureCost(key.size());
  if (knownBytes + cost > maxSignatureMemory)
  {
    known.clear();
    knownBytes = 0;
  }
  knownBytes += cost;
  return known.emplace(key, md5Hex(doc.simplifyWhiteSpace())).first->second;
}

// The signature of a record's text, worked out once per text: a
// template's member shares its record with the same member of every
// instance, and each asks for it. Kept by record with the text it was
// made of, so that a record changed or made anew where another was is
// read again; the memory starts anew past a bound on the texts it keeps.
const QCString &sharedDocSignature(const DocInfo *info)
{
  static std::unordered_map<const DocInfo *, std::pair<QCString, QCString>> known;
  static size_t knownBytes = 0;
  auto it = known.find(info);
  if (it != known.end() && !it->second.second.isEmpty() && it->second.first == info->doc) return it->second.second;
  if (it != known.end())
  {
    knownBytes -= signatureCost(it->second.first.length());
    known.erase(it);
  }
  size_t cost = signatureCost(info->doc.length());
  if (knownBytes + cost > maxSignatureMemory)
  {
    known.clear();
    knownBytes = 0;
  }
  knownBytes += cost;
  std::pair<QCString, QCString> &entry = known[info];
  entry.first = info->doc;
  entry.second = docSignature(info->doc);
  return entry.second;
}

// The first text's signature joins the others, from the text where it stands.
void hashUnhashedText(DefinitionImpl *d)
{
  using Place = DefinitionImpl::UnhashedText;
  if (d->unhashedText == Place::None) return;
  const QCString &text = d->unhashedText == Place::Brief ? d->brief->doc : d->details->doc;
  signatureKnown(d->docSignatures, docSignature(text));
  d->unhashedText = Place::None;
}

// Whether `doc` was added before; it is counted as added when not. A text
// that `becomes` the brief's or the details' whole text unchanged, as the
// first one, needs no signature until a second one comes.
bool textAlreadyAdded(DefinitionImpl *d, const QCString &doc, DefinitionImpl::UnhashedText becomes,
                      const DocInfo *shared = 0)
{
  using Place = DefinitionImpl::UnhashedText;
  if (d->unhashedText == Place::None && d->docSignatures.isEmpty() && becomes != Place::None)
  {
    d->unhashedText = becomes;
    return FALSE;
  }
  if (d->unhashedText != Place::None)
  {
    const QCString &first = d->unhashedText == Place::Brief ? d->brief->doc : d->details->doc;
    if (first == doc) return TRUE;
    hashUnhashedText(d);
  }
  return signatureKnown(d->docSignatures, shared ? sharedDocSignature(shared) : docSignature(doc));
}
} // namespace

namespace
{
// The blocks of a text that is itself joined, after `removed` leading lines
// of it were dropped; empty for a text of one block.
std::vector<DocBlockPlace> blocksAfterStrip(const std::vector<DocBlockPlace> *blocks, int removed)
{
  std::vector<DocBlockPlace> result;
  if (blocks == 0 || blocks->size() < 2) return result;
  for (DocBlockPlace p : *blocks)
  {
    int textLine = p.textLine - removed;
    if (textLine < 0) p.line -= textLine, textLine = 0;
    p.textLine = textLine;
    if (!result.empty() && result.back().textLine == textLine) result.pop_back();
    result.push_back(p);
  }
  return result;
}
} // namespace

void Definition::setDocumentationAt(const char *d, const char *docFile, int docLine, bool stripWhiteSpace, bool atTop,
                                    const std::vector<DocBlockPlace> *blocks)
{
  if (d == 0) return;
  QCString doc = d;
  int givenLine = docLine;
  if (stripWhiteSpace) doc = stripLeadingAndTrailingEmptyLines(doc, docLine);
  bool wholeText = m_impl->details == 0 || m_impl->details->doc.isEmpty();
  if (textAlreadyAdded(m_impl, doc, wholeText ? DefinitionImpl::UnhashedText::Details : DefinitionImpl::UnhashedText::None))
    return;
  std::vector<DocBlockPlace> inner = blocksAfterStrip(blocks, docLine - givenLine);
  if (m_impl->details == 0)
  {
    m_impl->details = new DocInfo{QCString(), 1, 1, 0, {}};
  }
  else if (m_impl->details->users > 1)
  {
    DocInfo *own = new DocInfo(*m_impl->details);
    own->users = 1;
    releaseDocInfo(m_impl->details);
    m_impl->details = own;
  }
  DocInfo *info = m_impl->details;
  // The joined text is read from its first line on; a block appended to
  // another keeps its own line numbers when the start is moved back by the
  // lines the text before it takes.
  int linesBefore = 0;
  int blockLine = docLine == -1 ? 1 : docLine;
  const char *blockFile = sharedFileName(docFile);
  if (info->doc.isEmpty())
  {
    info->doc = doc;
    info->places.clear();
    if (inner.size() > 1) info->places = inner;
  }
  else
  {
    // only a joined text keeps its blocks' places
    if (inner.empty()) inner.push_back({0, blockFile, blockLine});
    if (info->places.empty()) info->places.push_back({0, info->file, info->line});
    if (atTop)
    {
      int shift = docTextLines(doc) + 2;
      for (DocBlockPlace &p : info->places) p.textLine += shift;
      info->places.insert(info->places.begin(), inner.begin(), inner.end());
      info->doc = doc + "\n\n" + info->doc;
    }
    else
    {
      linesBefore = docTextLines(info->doc) + 2;
      for (DocBlockPlace &p : inner) p.textLine += linesBefore;
      info->places.insert(info->places.end(), inner.begin(), inner.end());
      info->doc += "\n\n" + doc;
    }
  }
  info->file = blockFile;
  info->line = docLine == -1 ? 1 : std::max(1, docLine - linesBefore);
}

const std::vector<DocBlockPlace> &Definition::docBlockPlaces() const
{
  static const std::vector<DocBlockPlace> none;
  return m_impl->details ? m_impl->details->places : none;
}

void Definition::setDocumentation(const char *d, const char *docFile, int docLine, bool stripWhiteSpace)
{
  setDocumentationAt(d, docFile, docLine, stripWhiteSpace, FALSE);
}

void Definition::setDocumentationOf(const Definition *src, bool stripWhiteSpace)
{
  if (src == 0 || src == this) return;
  // No text to set sets nothing: its file and places are not made for it.
  if (src->m_impl->details == 0 || src->m_impl->details->doc.isNull()) return;
  // a copy: this record may be the one src reads
  std::vector<DocBlockPlace> blocks = src->docBlockPlaces();
  setDocumentationAt(src->documentation(), src->docFile(), src->docLine(), stripWhiteSpace, FALSE, &blocks);
}

void Definition::shareDocumentation(const Definition *src)
{
  if (src == 0 || src == this) return;
  DocInfo *from = src->m_impl->details;
  int line = from ? from->line : 1;
  // Shared only where setting the text anew would give the same record.
  if (from == 0 || from->doc.isEmpty() || m_impl->details != 0 ||
      stripLeadingAndTrailingEmptyLines(from->doc, line) != from->doc || line != from->line)
  {
    setDocumentationOf(src, TRUE);
    return;
  }
  if (textAlreadyAdded(m_impl, from->doc, DefinitionImpl::UnhashedText::Details, from)) return;
  from->users++;
  m_impl->details = from;
}

namespace
{

// Whether the first byte, read as Latin-1, is an upper-case letter. The
// rule looks at the byte, not the character, so a UTF-8 lead byte 0xC3
// ("Ã") counts as upper case whatever letter it begins.
bool startsUpperCase(const QCString &s) { return QChar((uchar)s.at(0)).category() == QChar::Letter_Uppercase; }

bool lastCharIsMultibyte(const QCString &s)
{
  int l = (int)s.length();
  int p = 0;
  int pp = -1;
  while ((p = nextUtf8CharPosition(s, l, p)) < l) pp = p;
  return pp != -1 && (uchar)s.at((uint)pp) >= 0x80;
}

} // namespace

void Definition::setBriefDescriptionAt(const char *b, const char *briefFile, int briefLine)
{
  if (b == 0) return;
  QCString brief = QCString(b).stripWhiteSpace();
  if (brief.isEmpty()) return;
  uint bl = brief.length();
  if (addBriefPeriod())
  {
    switch (brief.at(bl - 1))
    {
      case '.':
      case '!':
      case '?':
      case '>':
      case ':':
      case ')': break;
      default:
        if (startsUpperCase(brief) && !lastCharIsMultibyte(brief)) brief += '.';
        break;
    }
  }
  if (m_impl->brief && !m_impl->brief->doc.isEmpty())
  {
    // only the first brief is the brief; later ones lead the details
    setDocumentationAt(brief, briefFile, briefLine, FALSE, TRUE);
    return;
  }
  if (textAlreadyAdded(m_impl, brief, DefinitionImpl::UnhashedText::Brief)) return;
  if (m_impl->brief == 0) m_impl->brief = new BriefInfo{QCString(), QCString(), 1, 0};
  m_impl->brief->doc = brief;
  m_impl->brief->file = sharedFileName(briefFile);
  m_impl->brief->line = briefLine == -1 ? 1 : briefLine;
}

void Definition::setBriefDescription(const char *b, const char *briefFile, int briefLine)
{
  setBriefDescriptionAt(b, briefFile, briefLine);
}

void Definition::replaceBriefDescription(const char *b, const char *briefFile, int briefLine)
{
  // the first text may be the brief about to be taken away
  hashUnhashedText(m_impl);
  BriefInfo *earlier = m_impl->brief;
  m_impl->brief = 0;
  setBriefDescriptionAt(b, briefFile, briefLine);
  if (m_impl->brief == 0)
  {
    // nothing new: the earlier brief stays
    m_impl->brief = earlier;
    return;
  }
  if (earlier && !earlier->doc.isEmpty())
  {
    // the earlier text was counted as added when it became the brief
    m_impl->docSignatures = substitute(m_impl->docSignatures, ":" + docSignature(earlier->doc), "");
    setDocumentationAt(earlier->doc, earlier->file, earlier->line, FALSE, TRUE);
  }
  delete earlier;
}

bool isWithin(const Definition *scope, const Definition *d)
{
  for (const Definition *s = scope; s; s = s->getOuterScope())
  {
    if (s == d) return true;
  }
  return false;
}

void Definition::clearDocumentation()
{
  releaseDocInfo(m_impl->details);
  m_impl->details = 0;
  delete m_impl->brief;
  m_impl->brief = 0;
  m_impl->docSignatures.resize(0);
  m_impl->unhashedText = DefinitionImpl::UnhashedText::None;
}

void Definition::setInbodyDocumentation(const char *d, const char *inbodyFile, int inbodyLine)
{
  if (d == 0) return;
  DocInfo *&inbody = m_impl->ensureRare().inbodyDocs;
  if (inbody == 0) inbody = new DocInfo{QCString(), 1, 1, 0, {}};
  DocInfo *info = inbody;
  if (info->doc.isEmpty())
  {
    info->doc = d;
    info->file = sharedFileName(inbodyFile);
    info->line = inbodyLine;
  }
  else
  {
    info->doc += QCString("\n\n") + d;
  }
}

QCString Definition::documentation() const { return m_impl->details ? m_impl->details->doc : QCString(); }

int Definition::docLine() const { return m_impl->details ? m_impl->details->line : 1; }

QCString Definition::docFile() const { return m_impl->details ? QCString(m_impl->details->file) : "<" + m_name + ">"; }

namespace
{

QCString abbreviate(const QCString &s, const QCString &name, const QStrList &prefixes)
{
  QCString scopelessName = name;
  int i = scopelessName.findRev("::");
  if (i != -1) scopelessName = scopelessName.mid((uint)i + 2);
  QCString result = s.stripWhiteSpace();
  if (!result.isEmpty() && result.at(result.length() - 1) == '.') result = result.left(result.length() - 1);
  QListIterator<char> it(prefixes);
  for (const char *p; (p = it.current()); ++it)
  {
    QCString prefix = substitute(QCString(p), "$name", scopelessName) + " ";
    if (result.find(prefix) == 0) result = result.mid(prefix.length());
  }
  if (!result.isEmpty())
  {
    char c = result.at(0);
    if (c >= 'a' && c <= 'z') result.at(0) = (char)(c + 'A' - 'a');
  }
  return result;
}

} // namespace

QCString Definition::briefDescription(bool abbr) const
{
  if (m_impl->brief == 0) return QCString();
  if (!abbr) return m_impl->brief->doc;
  return abbreviate(m_impl->brief->doc, displayName(TRUE), options().ABBREVIATE_BRIEF);
}

int Definition::briefLine() const { return m_impl->brief ? m_impl->brief->line : 1; }

QCString Definition::briefFile() const { return m_impl->brief ? QCString(m_impl->brief->file) : "<" + m_name + ">"; }

const QCString &Definition::briefDescriptionAsTooltip() const
{
  static const QCString noTooltip;
  BriefInfo *brief = m_impl->brief;
  if (brief == 0) return noTooltip;
  if (brief->doc.isEmpty() || g_tooltipReentering) return brief->tooltip;
  Definition *self = const_cast<Definition *>(this);
  bool isMember = definitionType() == TypeMember;
  MemberDef *md = isMember ? static_cast<MemberDef *>(self) : 0;
  Definition *scope = isMember ? getOuterScope() : self;
  auto compute = [&] {
    g_tooltipReentering = true;
    QCString text = parseCommentAsText(scope, md, brief->doc, brief->file, brief->line);
    g_tooltipReentering = false;
    return text;
  };
  if (!brief->tooltipMade)
  {
    brief->tooltip = compute();
    brief->tooltipMade = true;
  }
  else if (Debug::isFlagSet(Debug::Lookup))
  {
    // With `-d lookup` a kept text is computed again, from no kept answer
    // (lookups, typedef values, substitutions), each time it is used, and
    // the first that differs stops the run: pages written in worker processes compute what they need
    // themselves, which gives what one process keeps only while the text
    // does not depend on what was computed before it.
    forgetFrozenAnswers();
    QCString again = compute();
    if (again != brief->tooltip)
    {
      err("%s:%d: the tooltip of %s kept as '%s' differs from the one computed again: '%s'\n",
          brief->file ? brief->file : "<unknown>", brief->line, qualifiedName().data(), brief->tooltip.data(),
          again.data());
      exit(1);
    }
  }
  return brief->tooltip;
}

QCString Definition::inbodyDocumentation() const
{
  const DocInfo *inbody = m_impl->rare().inbodyDocs;
  return inbody ? inbody->doc : QCString();
}

int Definition::inbodyLine() const
{
  const DocInfo *inbody = m_impl->rare().inbodyDocs;
  return inbody ? inbody->line : 1;
}

QCString Definition::inbodyFile() const
{
  const DocInfo *inbody = m_impl->rare().inbodyDocs;
  return inbody ? QCString(inbody->file) : "<" + m_name + ">";
}

void Definition::documentationPlace(QCString &file, int &line) const
{
  const DocInfo *details = m_impl->details;
  const BriefInfo *brief = m_impl->brief;
  const DocInfo *inbody = m_impl->rare().inbodyDocs;
  if (details && details->file)
    file = details->file, line = details->line;
  else if (brief && brief->file)
    file = brief->file, line = brief->line;
  else if (inbody && inbody->file)
    file = inbody->file, line = inbody->line;
  else
    file = getDefFileName(), line = getDefLine();
}

bool Definition::hasUserDocumentation() const
{
  return (m_impl->details && !m_impl->details->doc.isEmpty()) || (m_impl->brief && !m_impl->brief->doc.isEmpty()) ||
         (m_impl->rare().inbodyDocs && !m_impl->rare().inbodyDocs->doc.isEmpty());
}

bool Definition::hasDocumentation() const { return hasUserDocumentation() || options().EXTRACT_ALL; }

//----------------------------------------------------------------------------
// Groups and cross-reference items

GroupList *Definition::partOfGroups() const { return m_impl->rare().partOfGroups; }

void Definition::makePartOfGroup(GroupDef *gd)
{
  GroupList *&groups = m_impl->ensureRare().partOfGroups;
  if (groups == 0) groups = new GroupList;
  groups->append(gd);
}

namespace
{

QList<ListItemInfo> *ensureRefItems(QList<ListItemInfo> *&list)
{
  if (list == 0)
  {
    list = new QList<ListItemInfo>;
    list->setAutoDelete(TRUE);
  }
  return list;
}

} // namespace

void Definition::setRefItems(const QList<ListItemInfo> *sli)
{
  if (sli == 0) return;
  QList<ListItemInfo> *list = ensureRefItems(m_impl->ensureRare().xrefListItems);
  QListIterator<ListItemInfo> it(*sli);
  for (ListItemInfo *lii; (lii = it.current()); ++it) list->append(new ListItemInfo(*lii));
}

void Definition::mergeRefItems(Definition *d)
{
  QList<ListItemInfo> *other = d ? d->xrefListItems() : 0;
  if (other == 0) return;
  QList<ListItemInfo> *list = ensureRefItems(m_impl->ensureRare().xrefListItems);
  // the list names present so far, the merged ones included
  QDict<void> present(17);
  {
    QListIterator<ListItemInfo> it(*list);
    for (ListItemInfo *lii; (lii = it.current()); ++it) present.insert(lii->type, (void *)1);
  }
  QListIterator<ListItemInfo> it(*other);
  for (ListItemInfo *lii; (lii = it.current()); ++it)
  {
    if (present.find(lii->type)) continue;
    list->append(new ListItemInfo(*lii));
    present.insert(lii->type, (void *)1);
  }
}

QList<ListItemInfo> *Definition::xrefListItems() const { return m_impl->rare().xrefListItems; }

int Definition::getXRefListId(const char *listName) const
{
  if (m_impl->rare().xrefListItems == 0) return -1;
  QListIterator<ListItemInfo> it(*m_impl->rare().xrefListItems);
  for (ListItemInfo *lii; (lii = it.current()); ++it)
  {
    if (qstrcmp(lii->type, listName) == 0) return lii->itemId;
  }
  return -1;
}

//----------------------------------------------------------------------------
// Body

void Definition::setBodySegment(int bls, int ble)
{
  if (m_impl->body == 0) m_impl->body = new BodyInfo;
  m_impl->body->startLine = bls;
  m_impl->body->endLine = ble;
}

void Definition::setBodyDef(FileDef *fd)
{
  if (m_impl->body == 0) m_impl->body = new BodyInfo;
  m_impl->body->fileDef = fd;
}

int Definition::getStartBodyLine() const { return m_impl->body ? m_impl->body->startLine : -1; }

int Definition::getEndBodyLine() const { return m_impl->body ? m_impl->body->endLine : -1; }

FileDef *Definition::getBodyDef() const { return m_impl->body ? m_impl->body->fileDef : 0; }

//----------------------------------------------------------------------------
// Sections and anchors

void Definition::addSectionsToDefinition(QList<SectionInfo> *anchorList)
{
  if (anchorList == 0 || Lumenta::sectionDict == 0) return;
  QListIterator<SectionInfo> it(*anchorList);
  for (SectionInfo *si; (si = it.current()); ++it)
  {
    SectionInfo *gsi = Lumenta::sectionDict->find(si->label);
    if (gsi == 0)
    {
      gsi = new SectionInfo(*si);
      Lumenta::sectionDict->append(si->label, gsi);
    }
    SectionDict *&sections = m_impl->ensureRare().sectionDict;
    if (sections == 0) sections = new SectionDict(17);
    if (sections->find(gsi->label) == 0)
    {
      sections->append(gsi->label, gsi);
      gsi->definition = this;
    }
  }
}

bool Definition::hasSections() const
{
  if (m_impl->rare().sectionDict == 0) return FALSE;
  SectionDict::Iterator it(*m_impl->rare().sectionDict);
  for (SectionInfo *si; (si = it.current()); ++it)
  {
    if (isListedSection(si)) return TRUE;
  }
  return FALSE;
}

//----------------------------------------------------------------------------
// Source references and inline code

namespace
{

// Key of a member in the reference dictionaries: always "::", whatever
// the language.
QCString sourceRefKey(MemberDef *md)
{
  QCString name = md->name();
  QCString scope = md->getScopeString();
  if (!scope.isEmpty()) name.prepend(scope + "::");
  return name;
}

void addSourceRef(MemberSDict *&dict, MemberDef *md)
{
  if (md == 0) return;
  QCString key = sourceRefKey(md);
  if (dict == 0) dict = new SourceRefSDict;
  if (dict->find(key) == 0) static_cast<SourceRefSDict *>(dict)->add(key, md);
}

} // namespace

void Definition::addSourceReferencedBy(MemberDef *md)
{
  if (md) addSourceRef(m_impl->ensureRare().sourceRefByDict, md);
}

void Definition::addSourceReferences(MemberDef *md)
{
  if (md) addSourceRef(m_impl->ensureRare().sourceRefsDict, md);
}

MemberSDict *Definition::getReferencedByMembers() const { return sortedSourceRefs(m_impl->rare().sourceRefByDict); }

MemberSDict *Definition::getReferencesMembers() const { return sortedSourceRefs(m_impl->rare().sourceRefsDict); }

//----------------------------------------------------------------------------
// Body extraction

namespace
{

bool isLineBodyLanguage(SrcLangExt lang)
{
  return lang == SrcLangExt_Python || lang == SrcLangExt_Fortran || lang == SrcLangExt_VHDL || lang == SrcLangExt_Tcl;
}

// Reads from `f` up to the opening "{" or lone ":" of a body, skipping
// comments, while the current line is not after `endLine`. On success `c`
// is the opening character, `cn` the character read behind a ":" (EOF
// otherwise) and `col` its column.
bool findBodyStart(FILE *f, int tabSize, int endLine, int &lineNr, int &col, int &c, int &cn)
{
  cn = EOF;
  int pc = 0;
  while (lineNr <= endLine && (c = fgetc(f)) != EOF)
  {
    if (c == '{') return true;
    if (c == ':')
    {
      cn = fgetc(f);
      if (cn != ':') return true;
      col += 2; // a scope "::" is passed over
      cn = EOF;
      pc = 0;
      continue;
    }
    if (c == '\n')
    {
      lineNr++;
      col = 0;
    }
    else if (c == '\t')
    {
      col += tabSize - (col % tabSize);
    }
    else if (pc == '/' && c == '/')
    {
      col--; // the comment's first "/" was counted
      while ((c = fgetc(f)) != '\n' && c != EOF)
        ;
      if (c == '\n')
      {
        lineNr++;
        col = 0;
      }
      c = 0;
    }
    else if (pc == '/' && c == '*')
    {
      col--;
      int prev = 0;
      while ((c = fgetc(f)) != EOF && !(prev == '*' && c == '/'))
      {
        if (c == '\n')
        {
          lineNr++;
          col = 0;
        }
        prev = c;
      }
      c = 0; // the closing "/" starts nothing
    }
    else if (c != '\r')
    {
      col++;
    }
    pc = c;
  }
  return false;
}

// Copies the rest of the current line and the lines up to `endLine`;
// returns the line after the last one copied.
int copyBodyLines(FILE *f, int lineNr, int endLine, QCString &fragment)
{
  const int maxLineLength = 4096;
  char lineStr[maxLineLength];
  bool first = true;
  do
  {
    // a line longer than the buffer arrives in several parts
    size_t sizeRead;
    bool gotLine = false;
    do
    {
      char *p = fgets(lineStr, maxLineLength, f);
      sizeRead = p ? qstrlen(p) : 0;
      if (p) fragment += lineStr;
      gotLine = gotLine || p != 0;
    } while (sizeRead == (size_t)(maxLineLength - 1) && lineStr[maxLineLength - 2] != '\n');
    // the rest of the current line counts even when it is empty; a
    // read past the end of the file does not
    if (!gotLine && !first) break;
    first = false;
    lineNr++;
  } while (lineNr <= endLine && !feof(f));
  return lineNr;
}

} // namespace

bool readCodeFragment(const char *fileName, int &startLine, int &endLine, QCString &result)
{
  if (fileName == 0 || fileName[0] == '\0') return FALSE;
  const Options &o = options();
  QCString filter = getFileFilter(fileName, TRUE);
  bool usePipe = !filter.isEmpty() && o.FILTER_SOURCE_FILES;
  bool found = isLineBodyLanguage(getLanguageFromFileName(fileName));
  QCString cmdLine;
  FILE *f = 0;
  if (usePipe)
  {
    f = openFilter(filter, fileName, cmdLine);
    if (f == 0)
    {
      err("could not execute filter %s\n", filter.data());
      return FALSE;
    }
  }
  else
  {
    f = portable_fopen(fileName, "r");
    if (f == 0) return found;
  }

  QCString fragment;
  int lineNr = 1;
  int c = 0;
  while (lineNr < startLine && (c = fgetc(f)) != EOF)
  {
    if (c == '\n') lineNr++;
  }
  if (c != EOF)
  {
    int col = 0, cn = EOF;
    if (!found)
      found = findBodyStart(f, o.TAB_SIZE < 1 ? 1 : o.TAB_SIZE, endLine, lineNr, col, c, cn);
    else
      c = 0;
    if (found)
    {
      if (startLine != endLine)
      {
        QCString blanks;
        blanks.fill(' ', col);
        fragment += blanks;
      }
      if (c == '{' || c == ':') fragment += (char)c;
      startLine = lineNr;
      if (c == ':' && cn != EOF)
      {
        fragment += (char)cn;
        if (cn == '\n') lineNr++;
      }
      lineNr = copyBodyLines(f, lineNr, endLine, fragment);
      int newLineIndex = fragment.findRev('\n');
      int braceIndex = fragment.findRev('}');
      if (braceIndex > newLineIndex) fragment.truncate((uint)braceIndex + 1);
      endLine = lineNr - 1;
    }
  }

  if (usePipe)
  {
    // read the filter to its end, so it is not cut off while writing
    while (fgetc(f) != EOF)
      ;
    bool ok = closeFilter(f, cmdLine, fileName);
    printFilterOutput(fragment.data(), fragment.length());
    if (!ok) return FALSE;
  }
  else
  {
    fclose(f);
  }
  result += transcodeCharacterStringToUTF8(fragment);
  return found;
}

//----------------------------------------------------------------------------
// Navigation path

namespace
{

bool isOutermost(const Definition *scope)
{
  return scope == 0 || scope == static_cast<const Definition *>(Lumenta::globalScope);
}

// The title a group or page shows instead of its name, or empty.
QCString titleOf(const Definition *d)
{
  if (d->definitionType() == DefinitionIntf::TypeGroup)
  {
    const GroupDef *gd = static_cast<const GroupDef *>(d);
    return gd->groupTitle();
  }
  if (d->definitionType() == DefinitionIntf::TypePage) return static_cast<const PageDef *>(d)->title();
  return QCString();
}

} // namespace

QCString Definition::navigationPathAsString() const
{
  // The outermost scope comes first; each element is appended in place,
  // as copying the path of the outer scopes at every level would make a
  // deep nesting quadratic in its depth for each page.
  std::vector<const Definition *> chain;
  for (const Definition *d = this; d;)
  {
    chain.push_back(d);
    Definition *outerScope = d->getOuterScope();
    if (!isOutermost(outerScope))
      d = outerScope;
    else if (d->definitionType() == TypeFile)
      d = static_cast<const FileDef *>(d)->getDirDef();
    else
      d = 0;
  }
  QCString result;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->appendNavigationElement(result);
  return result;
}

void Definition::appendNavigationElement(QCString &result) const
{
  result += "<li class=\"navelem\">";
  QCString locName = localNameText();
  if (definitionType() == TypeClass && getLanguage() == SrcLangExt_VHDL) locName = VhdlKinds::withoutCopyMark(locName);
  if (isLinkable())
  {
    result += "<a class=\"el\" href=\"$relpath^" + getOutputFileBase() + Lumenta::htmlFileExtension;
    QCString title = titleOf(this);
    if (!title.isEmpty())
    {
      result += "\">" + title + "</a>";
    }
    else
    {
      if (definitionType() == TypeClass)
      {
        QCString anc = anchor();
        if (!anc.isEmpty()) result += "#" + anc;
        // an Objective-C protocol is shown without its "-p"
        if (locName.right(2) == "-p") locName = locName.left(locName.length() - 2);
      }
      // a local name such as Foo<int> is text, not markup
      result += "\">" + convertToHtml(locName) + "</a>";
    }
  }
  else
  {
    result += "<b>" + convertToHtml(locName) + "</b>";
  }
  result += "</li>";
}

QCString Definition::pathFragment() const
{
  QCString result;
  Definition *outerScope = getOuterScope();
  if (!isOutermost(outerScope)) result = outerScope->pathFragment();
  if (isLinkable())
  {
    if (!result.isEmpty()) result += "/";
    QCString title = titleOf(this);
    result += title.isEmpty() ? localNameText() : title;
  }
  else
  {
    result += localNameText();
  }
  return result;
}

//---------------------------------------------------------------------------
// Sections of documentation texts, found by the documentation parser

namespace
{
DocFindSectionsHook g_docFindSections = 0;
}

void setDocFindSectionsHook(DocFindSectionsHook hook) { g_docFindSections = hook; }

bool docFindSections(const char *input, Definition *d, MemberGroup *mg, const char *fileName)
{
  return g_docFindSections && g_docFindSections(input, d, mg, fileName);
}
