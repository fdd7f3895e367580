/*
 * Builds the Qt help project in memory and writes it to disk in finalize. Four writers are filled
 * side by side: m_doc holds the frame, while m_toc, m_index and m_files collect contents, keywords
 * and file names until finalize inserts them into m_doc. A contents entry is held back until the
 * next one arrives, since only then is it known whether it has children and must stay open.
 * initialize has to come first, as it opens the elements that finalize closes.
 */
#include "index/qhp.h"

#include <stdlib.h>

#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "index/htmlhelp.h"
#include "model/definition.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"

namespace
{

// A leading "!" marks a name to be used as it stands: "!a.htm" gives "a.htm", while "a" gets the
// HTML extension. The empty name returns early because there is no first character to test.
QCString makeFileName(const char *withoutExtension)
{
  QCString result = withoutExtension;
  if (result.isEmpty()) return result;
  if (result.at(0) == '!') return result.mid(1);
  return result + Lumenta::htmlFileExtension;
}

QCString makeRef(const char *withoutExtension, const char *anchor)
{
  if (!withoutExtension) return QCString();
  QCString result = makeFileName(withoutExtension);
  if (anchor) result += QCString("#") + anchor;
  return result;
}

// The blank-separated words of an option; empty parts dropped.
std::vector<QCString> words(const QCString &s)
{
  // For "a  b" the second blank gives i == j == 2, an empty part that is skipped; the last word
  // has no blank after it and ends at len.
  std::vector<QCString> result;
  int len = (int)s.length();
  for (int i = 0; i < len;)
  {
    int j = s.find(' ', i);
    if (j == -1) j = len;
    if (j > i) result.push_back(s.mid(i, j - i));
    i = j + 1;
  }
  return result;
}

} // namespace

Qhp::Qhp() : m_prevSectionLevel(0), m_sectionLevel(0)
{
  m_doc.setIndentLevel(0);
  // The three parts start at level 2 because they end up inside two open elements of m_doc,
  // QtHelpProject and filterSection.
  m_toc.setIndentLevel(2);
  m_index.setIndentLevel(2);
  m_files.setIndentLevel(2);
}

Qhp::~Qhp() { clearPrevSection(); }

QCString Qhp::getQhpFileName() { return "index.qhp"; }

QCString Qhp::getFullProjectName()
{
  QCString projectName = options().PROJECT_NAME;
  QCString versionText = options().PROJECT_NUMBER;
  if (projectName.isEmpty()) projectName = "Root";
  return projectName + (versionText.isEmpty() ? QCString() : QCString(" ") + versionText);
}

void Qhp::initialize()
{
  QCString nameSpace = options().QHP_NAMESPACE;
  QCString virtualFolder = options().QHP_VIRTUAL_FOLDER;

  m_doc.declaration("1.0", "UTF-8");
  const char *rootAttributes[] = {"version", "1.0", 0};
  m_doc.open("QtHelpProject", rootAttributes);
  m_doc.openCloseContent("namespace", nameSpace);
  m_doc.openCloseContent("virtualFolder", virtualFolder);

  QCString filterName = options().QHP_CUST_FILTER_NAME;
  if (!filterName.isEmpty())
  {
    const char *tagAttributes[] = {"name", filterName, 0};
    m_doc.open("customFilter", tagAttributes);
    for (const QCString &a : words(options().QHP_CUST_FILTER_ATTRS)) m_doc.openCloseContent("filterAttribute", a);
    m_doc.close("customFilter");
  }

  m_doc.open("filterSection");
  std::vector<QCString> sectionFilterAttributes = words(options().QHP_SECT_FILTER_ATTRS);
  bool hasOwn = FALSE;
  for (const QCString &a : sectionFilterAttributes) hasOwn = hasOwn || a == "lumenta";
  // The project's own attribute is added unless the option already names it.
  if (!hasOwn) sectionFilterAttributes.push_back("lumenta");
  for (const QCString &a : sectionFilterAttributes) m_doc.openCloseContent("filterAttribute", a);

  m_toc.open("toc");
  QCString fullProjectname = getFullProjectName();
  QCString indexFile = "index" + Lumenta::htmlFileExtension;
  // The array holds bare pointers, so the strings need to be named locals that outlive the call to
  // open.
  const char *const attributes[] = {"title", fullProjectname, "ref", indexFile, 0};
  m_toc.open("section", attributes);
  m_openSections.push_back(0);
  // The root counts as the held entry, so the first handlePrevSection recognizes it by title and
  // level and does not write it again. It sits at 0 in m_openSections, below entries of level 1,
  // which therefore leave it open.
  m_prevSectionTitle = getFullProjectName();
  m_prevSectionLevel = 1;
  m_sectionLevel = 1;

  m_index.open("keywords");
  m_files.open("files");
}

void Qhp::closeSectionsFrom(int level)
{
  // The levels on the stack rise strictly, so looking at the last one is enough. With 0, 1, 2
  // open, level 1 closes two sections and leaves the root.
  while (!m_openSections.empty() && m_openSections.back() >= level)
  {
    m_toc.close("section");
    m_openSections.pop_back();
  }
}

void Qhp::finalize()
{
  // The last entry is still held and must be written before its parents are closed. Each part is
  // also closed before its insert, which takes the text as it is at that moment.
  handlePrevSection();
  closeSectionsFrom(0);
  m_toc.close("toc");
  m_doc.insert(m_toc);

  m_index.close("keywords");
  m_doc.insert(m_index);

  m_files.close("files");
  m_doc.insert(m_files);

  m_doc.close("filterSection");
  m_doc.close("QtHelpProject");

  QCString fileName = options().HTML_OUTPUT + "/" + getQhpFileName();
  ReplaceFile f(err);
  if (!f.open(fileName, "Could not open file %s for writing\n")) outputFileFailed();
  m_doc.dumpTo(f.file());
  if (!f.commit()) outputFileFailed();
}

// Only the counter moves here. Raised after a parent is added and before its first child, it makes
// handlePrevSection open the parent instead of writing it as a leaf.
void Qhp::incContentsDepth() { m_sectionLevel++; }

void Qhp::decContentsDepth()
{
  if (m_sectionLevel <= 0) return;
  m_sectionLevel--;
}

void Qhp::addContentsItem(bool, const char *name, const char *, const char *file, const char *anchor, bool, bool,
                          Definition *)
{
  if (file && file[0] == '^') return; // outside links are not part of the help file
  // The held entry may belong inside a section that is closed below, so it is written first.
  handlePrevSection();
  setPrevSection(name, file, anchor, m_sectionLevel);
  // An entry closes the sections it cannot belong to: those at its level or deeper.
  closeSectionsFrom(m_sectionLevel);
}

void Qhp::addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *word)
{
  if (md)
  {
    // Without a context the member's group is used, then its file; a member with neither gets no
    // keyword.
    if (!context) context = md->getGroupDef();
    if (!context) context = md->getFileDef();
    if (!context) return;
    QCString level1 = context->name();
    QCString level2 = word ? QCString(word) : md->name();
    QCString page, anchor;
    memberHelpTarget(context, md, sectionAnchor, page, anchor);
    // An empty anchor is passed as null, since makeRef would otherwise end the link with a bare
    // "#".
    writeKeyword(level2, level1 + "::" + level2, md->argsString(), makeRef(page, anchor.isEmpty() ? 0 : anchor.data()));
  }
  else if (context)
  {
    QCString level1 = word ? QCString(word) : context->name();
    writeKeyword(level1, level1, QCString(), makeRef(context->getOutputFileBase(), sectionAnchor));
  }
}

// The help generator keeps one keyword of an id: a keyword whose id is taken
// (an overload, say) is told apart by `qualifier`, else by a number; one
// that repeats a keyword with its target is left out.
void Qhp::writeKeyword(const QCString &name, const QCString &id, const QCString &qualifier, const QCString &ref)
{
  std::string target(ref.data() ? ref.data() : "");
  QCString unique = id;
  // Say "A::f" is taken by another target: the next try is "A::f(int)", then "A::f(int)-2",
  // "A::f(int)-3" and so on. With an empty qualifier the second try repeats the id, so the first
  // new one is "A::f-2". The target is compared at every step, so a repeat of a renamed keyword is
  // found too.
  for (int n = 1;; n++)
  {
    auto it = m_keywordRefs.find(std::string(unique.data() ? unique.data() : ""));
    if (it == m_keywordRefs.end()) break;
    if (it->second == target) return;
    unique = id + qualifier;
    if (n > 1) unique += "-" + QCString().setNum(n);
  }
  m_keywordRefs.emplace(std::string(unique.data() ? unique.data() : ""), target);
  const char *attributes[] = {"name", name, "id", unique, "ref", ref, 0};
  m_index.openClose("keyword", attributes);
}

void Qhp::addIndexFile(const char *name) { addFile(name); }

void Qhp::addImageFile(const char *name) { addFile(name); }

void Qhp::addStyleSheetFile(const char *name) { addFile(name); }

void Qhp::handlePrevSection()
{
  // A null value would make the writer drop the title attribute altogether.
  if (m_prevSectionTitle.isNull()) m_prevSectionTitle = " ";
  // The root was opened by initialize; an entry carrying the project's
  // full name at the top level stands for it.
  if (m_prevSectionLevel == 1 && m_prevSectionTitle == getFullProjectName())
  {
    clearPrevSection();
    return;
  }
  QCString finalRef = makeRef(m_prevSectionBaseName, m_prevSectionAnchor);
  const char *const attributes[] = {"title", m_prevSectionTitle, "ref",
                                    m_prevSectionBaseName.isNull() ? 0 : finalRef.data(), 0};
  // The current depth tells whether children follow: an entry held at level 1 is opened when the
  // counter is now 2, and written as a closed element when it is still 1.
  if (m_prevSectionLevel < m_sectionLevel)
  {
    m_toc.open("section", attributes);
    m_openSections.push_back(m_prevSectionLevel);
  }
  else
  {
    m_toc.openClose("section", attributes);
  }
  clearPrevSection();
}

void Qhp::setPrevSection(const char *title, const char *basename, const char *anchor, int level)
{
  m_prevSectionTitle = title;
  m_prevSectionBaseName = basename;
  m_prevSectionAnchor = anchor;
  m_prevSectionLevel = level;
}

// The level is left as it was; setPrevSection replaces it together with the texts.
void Qhp::clearPrevSection()
{
  m_prevSectionTitle.resize(0);
  m_prevSectionBaseName.resize(0);
  m_prevSectionAnchor.resize(0);
}

// Pages, images and style sheets share one set of names, so a name that comes in by two of these
// ways is still listed once.
void Qhp::addFile(const char *fileName)
{
  // The tree's images are written, and named, at its start and again at its end.
  if (!m_fileNames.insert(fileName ? fileName : "").second) return;
  m_files.openCloseContent("file", fileName);
}
