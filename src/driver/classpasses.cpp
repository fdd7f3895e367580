#include "driver/classpasses.h"

#include "base/debug.h"
#include "config/options.h"
#include "config/message.h"
#include "driver/entrywalk.h"
#include "driver/parsephase.h"
#include "driver/relationpasses.h"
#include "driver/runstate.h"
#include "driver/scopepasses.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "model/linkify.h"
#include "model/resolve.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

#include <vector>

namespace
{

// What the include line of a class asks of its file is the file's alone:
// whether it is a header and whether its source is written. While a class
// list is built, the answers for the file last asked are kept, since the
// classes of one file come one after another (no file goes meanwhile).
struct IncludeFileFacts
{
  const FileDef *fd = 0;
  bool header = false;
  bool sourceWritten = false;
};
IncludeFileFacts *g_includeFileFacts = 0;

class KeptIncludeFileFacts
{
public:
  KeptIncludeFileFacts() : m_outer(g_includeFileFacts) { g_includeFileFacts = &m_facts; }
  ~KeptIncludeFileFacts() { g_includeFileFacts = m_outer; }
  KeptIncludeFileFacts(const KeptIncludeFileFacts &) = delete;
  KeptIncludeFileFacts &operator=(const KeptIncludeFileFacts &) = delete;

private:
  IncludeFileFacts m_facts;
  IncludeFileFacts *m_outer;
};

IncludeFileFacts includeFileFacts(const FileDef *fd)
{
  IncludeFileFacts *kept = g_includeFileFacts;
  if (kept && kept->fd == fd) return *kept;
  IncludeFileFacts facts{fd, guessSection(fd->name()) == Entry::HEADER_SEC, fd->generateSourceFile()};
  if (kept) *kept = facts;
  return facts;
}

QCString scopeNameOf(EntryNav *rootNav)
{
  EntryNav *parent = rootNav->parent();
  if (parent && (parent->section() & Entry::SCOPE_MASK)) return parent->name();
  return QCString();
}

// Texts already present are not added twice by the setters.
void addDocs(ClassDef *cd, Entry *root)
{
  cd->setDocumentation(root->doc, root->docFile, root->docLine);
  cd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
}

// A declaration without a body (a template's forward declaration) gives
// way to the definition, whichever of the two is read first.
// (A documentation block is no declaration: it may name the class's header.)
bool declaresOnly(Entry *root) { return (root->section & Entry::COMPOUND_MASK) && root->endBodyLine == -1; }
bool isDefined(ClassDef *cd) { return cd->getEndBodyLine() != -1; }

// The default of each template parameter (empty where it has none).
std::vector<QCString> templateDefaults(ArgumentList *al)
{
  std::vector<QCString> defaults;
  if (al == 0) return defaults;
  ArgumentListIterator ali(*al);
  for (Argument *a; (a = ali.current()); ++ali) defaults.push_back(a->defval);
  return defaults;
}

// A definition must not repeat the defaults that a declaration gives: the
// class's parameters take them from there.
void takeTemplateDefaults(ClassDef *cd, const std::vector<QCString> &defaults)
{
  ArgumentList *al = cd->templateArguments();
  if (al == 0 || al->count() != defaults.size()) return;
  ArgumentListIterator ali(*al);
  for (size_t i = 0; ali.current(); ++ali, ++i)
  {
    if (ali.current()->defval.isEmpty()) ali.current()->defval = defaults[i];
  }
}

// The class so far known from declarations only is placed at its
// definition, with the definition's body, parameter names and brief (as
// when the definition is read first).
void takeDefinition(ClassDef *cd, EntryNav *rootNav, Entry *root)
{
  cd->setDocumentation(root->doc, root->docFile, root->docLine);
  cd->replaceBriefDescription(root->brief, root->briefFile, root->briefLine);
  cd->setDefLocation(root->fileName, root->startLine, root->startColumn);
  cd->setBodySegment(root->bodyLine, root->endBodyLine);
  cd->setBodyDef(entryBodyFile(rootNav, root));
  cd->clearIncludeFile();
  ArgumentList *defined = getTemplateArgumentsFromName(cd->name(), root->tArgLists);
  if (defined == 0) return;
  std::vector<QCString> declared = templateDefaults(cd->templateArguments());
  cd->setTemplateArguments(defined);
  takeTemplateDefaults(cd, declared);
}

void updateClass(ClassDef *cd, QCString &fullName, EntryNav *rootNav, Entry *root)
{
  fullName = cd->name();
  Debug::print(Debug::Classes, 0, "  Existing class %s!\n", cd->name().data());
  if (!declaresOnly(root) && !isDefined(cd))
  {
    takeDefinition(cd, rootNav, root);
  }
  else
  {
    addDocs(cd, root);
    if (declaresOnly(root) && isDefined(cd))
    {
      takeTemplateDefaults(cd, templateDefaults(getTemplateArgumentsFromName(cd->name(), root->tArgLists)));
    }
    else if (root->bodyLine != -1 && cd->getStartBodyLine() == -1)
    {
      cd->setBodySegment(root->bodyLine, root->endBodyLine);
      cd->setBodyDef(entryBodyFile(rootNav, root));
    }
  }
  if (cd->templateArguments() == 0) cd->setTemplateArguments(getTemplateArgumentsFromName(cd->name(), root->tArgLists));
  cd->setCompoundType(convertToCompoundType(root->section, root->spec));
}

ClassDef *newClass(const QCString &fullName, EntryNav *rootNav, Entry *root)
{
  ClassDef::CompoundType sec = convertToCompoundType(root->section, root->spec);
  TagInfo *tagInfo = rootNav->tagInfo();
  QCString tagName = tagInfo ? tagInfo->tagName : QCString();
  QCString refFileName = tagInfo ? tagInfo->fileName : QCString();
  ClassDef *cd = new ClassDef(root->fileName, root->startLine, root->startColumn, fullName, sec, tagName, refFileName,
                              TRUE, (root->spec & Entry::Enum) != 0);
  Debug::print(Debug::Classes, 0, "  New class `%s' (sec=0x%08x)! #tArgLists=%d\n", fullName.data(), (int)sec,
               root->tArgLists ? (int)root->tArgLists->count() : -1);
  addDocs(cd, root);
  cd->setLanguage(root->lang);
  // A Java generic type is also found by its plain name.
  if (root->lang == SrcLangExt_Java) addJavaGenericClass(cd);
  cd->setId(root->id);
  cd->setHidden(root->hidden);
  cd->setArtificial(root->artificial);
  cd->setClassSpecifier(root->spec);
  cd->setTypeConstraints(root->typeConstr);
  cd->setTemplateArguments(getTemplateArgumentsFromName(fullName, root->tArgLists));
  cd->setProtection(root->protection);
  cd->setIsStatic(root->stat);
  cd->setBodySegment(root->bodyLine, root->endBodyLine);
  cd->setBodyDef(entryBodyFile(rootNav, root));
  cd->insertUsedFile(root->fileName);
  Lumenta::classSDict->append(fullName, cd);
  if (cd->isGeneric() && Lumenta::genericsDict) Lumenta::genericsDict->insert(fullName, cd);
  return cd;
}

// `declaration` is set for a declaration of a class already defined: it
// lists the class in its file, but the class keeps its file and header.
// `isNew`: the class was made for this entry, so no file lists it yet.
void finishClass(ClassDef *cd, EntryNav *rootNav, Entry *root, bool declaration, bool isNew)
{
  FileDef *fd = rootNav->fileDef();
  cd->addSectionsToDefinition(root->anchors);
  if (!root->subGrouping) cd->setSubGrouping(FALSE);
  if (cd->hasDocumentation() && !declaration) addIncludeFile(cd, fd, root);
  if (fd && (root->section & Entry::COMPOUND_MASK))
  {
    // A forward declaration and the definition in one file list it once.
    bool filedHere = cd->getFileDef() == fd ||
                     (!isNew && fd->getClassSDict() && fd->getClassSDict()->find(cd->name()) == cd);
    if (!declaration) cd->setFileDef(fd);
    if (!filedHere) fd->insertClass(cd);
  }
  addClassToGroups(root, cd);
  cd->setRefItems(root->sli);
}

// A quoted name forces a local include, an angled one a system include;
// either loses its delimiters.
void takeIncludeDelimiters(QCString &name, bool &local)
{
  if (name.isEmpty()) return;
  char c = name.at(0);
  if (c != '"' && c != '<') return;
  local = c == '"';
  name = name.mid(1, name.length() - 2);
}

void warnUnknownIncludeFile(Entry *root, const QCString &stripped, bool ambig)
{
  QCString text;
  text.sprintf("the name `%s' supplied as the argument of the \\class, \\struct, \\union, or \\include command ",
               stripped.data());
  if (ambig)
  {
    text += "matches the following input files:\n";
    text += showFileDefMatches(Lumenta::inputNameDict, root->includeFile);
    text += "Please use a more specific name by including a (larger) part of the path!";
  }
  else
  {
    text += "is not an input file";
  }
  warn_simple(root->fileName, root->startLine, text);
}

bool isVisibleForInclude(Entry *root)
{
  bool described =
      !root->doc.stripWhiteSpace().isEmpty() || !root->brief.stripWhiteSpace().isEmpty() || options().EXTRACT_ALL;
  return described && root->protection != Private;
}

// The class is placed in `scope`; both sides of the link are set.
void nestIn(Definition *scope, ClassDef *cd)
{
  placeInScope(scope, cd);
  cd->visited = TRUE;
}

// One sweep; true when it placed a class, so another sweep may place the
// classes nested in it.
bool placeReachableClasses()
{
  bool placed = FALSE;
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    if (cd->visited) continue;
    QCString name = stripAnonymousNamespaceScope(cd->name());
    Definition *scope = findScopeFromQualifiedName(Lumenta::globalScope, name, cd->getFileDef(), cd->getLanguage());
    if (scope == 0) continue;
    nestIn(scope, cd);
    placed = TRUE;
  }
  return placed;
}

void placeRemainingClasses()
{
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    if (cd->visited) continue;
    QCString name = stripAnonymousNamespaceScope(cd->name());
    Definition *scope = buildScopeFromQualifiedName(name, name.contains("::"), cd->getLanguage());
    if (scope == cd || cd->getDefFileName().isEmpty()) continue;
    nestIn(scope, cd);
    if (!VhdlDocGen::warnEntityNotRead(cd))
      warn(cd->getDefFileName(), cd->getDefLine(), "Internal inconsistency: scope for class %s not found!", name.data());
  }
}

} // namespace

void addClassToContext(EntryNav *rootNav)
{
  withEntry(rootNav, [](EntryNav *nav, Entry *root) {
    noteClassEntryBases(nav, root);
    QCString scName = scopeNameOf(nav);
    QCString fullName = stripTemplateSpecifiersFromScope(root->name, TRUE);
    QCString qualifiedName = fullName;
    if (!scName.isEmpty() && !leftScopeMatch(fullName, scName)) qualifiedName = scName + "::" + fullName;
    ClassDef *cd = getClass(qualifiedName);
    Debug::print(Debug::Classes, 0, "  Found class with name %s (qualifiedName=%s -> cd=%p)\n",
                 cd ? cd->name().data() : root->name.data(), qualifiedName.data(), (void *)cd);
    bool declaration = cd && isDefined(cd) && declaresOnly(root);
    bool isNew = cd == 0;
    if (cd)
      updateClass(cd, fullName, nav, root);
    else
      cd = newClass(fullName, nav, root);
    finishClass(cd, nav, root, declaration, isNew);
  });
}

void buildClassList(EntryNav *rootNav)
{
  KeptIncludeFileFacts includeFiles;
  walkEntries(rootNav, [](EntryNav *nav) {
    if (((nav->section() & Entry::COMPOUND_MASK) || nav->section() == Entry::OBJCIMPL_SEC) && !nav->name().isEmpty())
      addClassToContext(nav);
  });
}

void buildClassDocList(EntryNav *rootNav)
{
  KeptIncludeFileFacts includeFiles;
  walkEntries(rootNav, [](EntryNav *nav) {
    if ((nav->section() & Entry::COMPOUNDDOC_MASK) && !nav->name().isEmpty()) addClassToContext(nav);
  });
}

ClassDef::CompoundType convertToCompoundType(int section, uint64 specifier)
{
  static const struct
  {
    uint64 bit;
    ClassDef::CompoundType type;
  } specBits[] = {
      {Entry::Struct, ClassDef::Struct},     {Entry::Union, ClassDef::Union},
      {Entry::Category, ClassDef::Category}, {Entry::Interface, ClassDef::Interface},
      {Entry::Protocol, ClassDef::Protocol}, {Entry::Exception, ClassDef::Exception},
      {Entry::Service, ClassDef::Service},   {Entry::Singleton, ClassDef::Singleton},
  };
  static const struct
  {
    int section;
    ClassDef::CompoundType type;
  } docSections[] = {
      {Entry::STRUCTDOC_SEC, ClassDef::Struct},       {Entry::UNIONDOC_SEC, ClassDef::Union},
      {Entry::INTERFACEDOC_SEC, ClassDef::Interface}, {Entry::PROTOCOLDOC_SEC, ClassDef::Protocol},
      {Entry::CATEGORYDOC_SEC, ClassDef::Category},   {Entry::EXCEPTIONDOC_SEC, ClassDef::Exception},
      {Entry::SERVICEDOC_SEC, ClassDef::Service},     {Entry::SINGLETONDOC_SEC, ClassDef::Singleton},
  };
  for (const auto &d : docSections)
    if (section == d.section) return d.type;
  for (const auto &s : specBits)
    if (specifier & s.bit) return s.type;
  return ClassDef::Class;
}

void addIncludeFile(ClassDef *cd, FileDef *ifd, Entry *root)
{
  if (!isVisibleForInclude(root)) return;
  bool local = options().FORCE_LOCAL_INCLUDES;
  QCString includeFile = root->includeFile;
  takeIncludeDelimiters(includeFile, local);
  FileDef *fd = 0;
  if (!includeFile.isEmpty())
  {
    bool ambig = FALSE;
    fd = findFileDef(Lumenta::inputNameDict, includeFile, ambig);
    if (fd == 0 || ambig)
    {
      warnUnknownIncludeFile(root, includeFile, ambig);
      return;
    }
  }
  else if (ifd && includeFileFacts(ifd).header)
  {
    fd = ifd;
  }
  if (fd == 0) return;
  QCString iName = !root->includeName.isEmpty() ? root->includeName : includeFile;
  if (!iName.isEmpty())
  {
    takeIncludeDelimiters(iName, local);
    if (iName.isEmpty()) iName = fd->name();
  }
  else if (!options().STRIP_FROM_INC_PATH.isEmpty())
  {
    iName = stripFromIncludePath(fd->absFilePath());
  }
  else
  {
    iName = fd->name();
  }
  bool force = !root->includeName.isEmpty();
  if (includeFileFacts(fd).sourceWritten)
    cd->setIncludeFile(fd, iName, local, force);
  else
    cd->setIncludeFile(0, iName, local, TRUE);
}

void resolveClassNestingRelations()
{
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli) cd->visited = FALSE;
  while (placeReachableClasses())
  {
  }
  placeRemainingClasses();
}
