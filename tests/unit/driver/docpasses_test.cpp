// The passes that flush cached lookups and attach documentation to defines
// and directories.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qcache.h"
#include "config/config.h"
#include "config/message.h"
#include "driver/docpasses.h"
#include "driver/runstate.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/dirdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/filestorage.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "testsupport/tempdir.h"

namespace
{

// Runs the documentation passes on small programs built by hand and checks what they change in the
// Lumenta globals and what they print to stderr. The fixture gives each test a new configuration,
// two member dictionaries and a lookup cache, and helpers put classes, files and members in place.
// Entries are written to a temporary store that is reopened for reading, because the passes take a
// navigation tree and read through g_storage. Tests that need directories, classes, pages or other
// global lists create these themselves. A hook replaces the section search in the last tests, so
// that its calls can be recorded in g_scanned.
std::string str(const QCString &s) { return s.data() ? s.data() : ""; }

class DocPassesTest : public ::testing::Test
{
protected:
  // The steps build on each other: the configuration has to exist before the warning format is set
  // up and before the dictionaries are used by a pass.
  void SetUp() override
  {
    // The configuration is a singleton, so it is rebuilt for every test. An option one test
    // changes, such as ENABLE_PREPROCESSING, therefore does not reach the next.
    Config::deleteInstance();
    Config::instance()->init();
    initWarningFormat();
    Config::optionsChanged();
    Lumenta::functionNameSDict = new MemberNameSDict(10000);
    // With auto-delete on, the dictionary owns the MemberName objects appended to it, and dropping
    // or clearing it frees them.
    Lumenta::functionNameSDict->setAutoDelete(TRUE);
    Lumenta::memberNameSDict = new MemberNameSDict(10000);
    Lumenta::memberNameSDict->setAutoDelete(TRUE);
    Lumenta::lookupCache = Lumenta::createLookupCache(0);
  }
  void TearDown() override
  {
    // The cached lookups refer to classes and members, so the cache goes first, then the members,
    // and last the classes and files they point to.
    drop(Lumenta::lookupCache);
    drop(Lumenta::functionNameSDict); // with the members
    drop(Lumenta::memberNameSDict);
    // Still null in the tests that make no directories, where deleting it does nothing.
    drop(Lumenta::directories);
    m_classes.clear();
    m_files.clear();
    resetWarningState();
    Config::deleteInstance();
  }

  // Takes the pointer by reference so that the global itself becomes null, not a copy. A second
  // drop of the same global is then a delete of null, which the directory test relies on in its
  // first round.
  template <class T>
  static void drop(T *&p)
  {
    delete p;
    p = 0;
  }

  // The fixture keeps ownership through m_classes, so the returned pointer is valid until
  // TearDown. With isTemplate set, the class gets the single parameter "class T"; that is what
  // separates Tmpl from Plain in the flush tests.
  ClassDef *klass(const char *name, bool isTemplate)
  {
    ClassDef *cd = new ClassDef("a.h", 1, 1, name, ClassDef::Class, 0, 0, FALSE);
    if (isTemplate)
    {
      ArgumentList *al = new ArgumentList;
      Argument *a = new Argument;
      a->type = "class";
      a->name = "T";
      al->append(a);
      cd->setTemplateArguments(al);
      // The list remains owned by this function and is freed once the class has been given it.
      delete al;
    }
    m_classes.emplace_back(cd);
    return cd;
  }

  // Makes a new FileDef on every call, even for a path used before. The define test asks for a.h
  // once per case and gets a different object each time; the earlier ones stay alive until
  // TearDown.
  FileDef *file(const char *dir, const char *name)
  {
    m_files.emplace_back(new FileDef(dir, name));
    return m_files.back().get();
  }

  // A member filed under its name, as the member passes file them.
  static MemberDef *member(MemberNameSDict *dict, const char *name, MemberType t, FileDef *fd = 0)
  {
    MemberDef *md = new MemberDef("a.h", 1, 1, "int", name, "", 0, Public, Normal, FALSE, Member, t, 0, 0);
    // Without a file the member belongs to none, which is enough for the tests that look at
    // typedefs alone.
    if (fd) md->setFileDef(fd);
    MemberName *mn = dict->find(name);
    // A name already filed is reused, so the two FOO defines of a.h and b.h end up in one
    // MemberName, where a pass meets them as rival candidates.
    if (mn == 0)
    {
      mn = new MemberName(name);
      dict->append(name, mn);
    }
    mn->append(md);
    return md;
  }

  // Stores `e` below a fresh root the way the parse phase does, and leaves
  // the store open for reading as the passes find it.
  EntryNav *storeTree(Entry *e)
  {
    // Each call replaces the previous store and uses the same file name, so a tree from an earlier
    // call must not be read any more.
    m_storage.reset(new FileStorage(m_dir.file("entries.tmp").c_str()));
    EXPECT_TRUE(m_storage->open(IO_WriteOnly));
    Entry *root = new Entry;
    EntryNav *rootNav = new EntryNav(0, root);
    rootNav->setEntry(root);
    root->addSubEntry(e);
    // Writes the entries below root to the store and hangs their navigation nodes below rootNav;
    // it therefore has to run while the store is open for writing.
    root->createNavigationIndex(rootNav, m_storage.get(), 0);
    // The store has to be closed before it can be opened again in the other mode.
    EXPECT_TRUE(m_storage->close());
    EXPECT_TRUE(m_storage->open(IO_ReadOnly));
    // The passes get no store as an argument and read entries through this global. The caller
    // deletes the returned tree.
    g_storage = m_storage.get();
    return rootNav;
  }

  TempDir m_dir;
  std::unique_ptr<FileStorage> m_storage;
  std::vector<std::unique_ptr<ClassDef>> m_classes;
  std::vector<std::unique_ptr<FileDef>> m_files;
};

TEST_F(DocPassesTest, FlushesDropOnlyTheirOwnKindOfCachedLookup)
{
  // The four cached results cover the outcomes a lookup can have here: a plain class, a template
  // class, a typedef, and a lookup that resolved to neither.
  ClassDef *plain = klass("Plain", FALSE);
  ClassDef *tmpl = klass("Tmpl", TRUE);
  MemberDef *td = member(Lumenta::functionNameSDict, "td", MemberType_Typedef);
  QCache<LookupInfo> *cache = Lumenta::lookupCache;
  // Clears before filling, so both flushes start from the same four entries and the second result
  // does not depend on the first.
  auto fill = [&] {
    cache->clear();
    cache->insert("toPlain", new LookupInfo(plain));
    cache->insert("toTmpl", new LookupInfo(tmpl));
    cache->insert("toTypedef", new LookupInfo(0, td));
    cache->insert("failed", new LookupInfo);
  };
  // Asks for the keys in a fixed order instead of walking the cache, which makes the resulting
  // string independent of how the cache orders its entries.
  auto keys = [&] {
    std::string s;
    for (const char *k : {"toPlain", "toTmpl", "toTypedef", "failed"})
      if (cache->find(k)) s += std::string(k) + " ";
    return s;
  };
  fill();
  flushCachedTemplateRelations();
  EXPECT_EQ("toTypedef failed ", keys()); // every class resolution goes
  fill();
  flushUnresolvedRelations();
  EXPECT_EQ("toPlain toTmpl toTypedef ", keys());
}

TEST_F(DocPassesTest, TemplateFlushInvalidatesTemplateTypedefsAndUnresolvedFlushArgumentTypes)
{
  // The two typedefs are filed in different dictionaries and differ in the class they resolve to.
  // After the flush tt has lost its cached value, since Tmpl is a template, while tp keeps the one
  // for Plain.
  MemberDef *toTemplate = member(Lumenta::functionNameSDict, "tt", MemberType_Typedef);
  MemberDef *toPlain = member(Lumenta::memberNameSDict, "tp", MemberType_Typedef);
  toTemplate->cacheTypedefVal(klass("Tmpl", TRUE), "<int>", "Tmpl<int>");
  toPlain->cacheTypedefVal(klass("Plain", FALSE), "", "Plain");
  flushCachedTemplateRelations();
  EXPECT_FALSE(toTemplate->isTypedefValCached());
  EXPECT_TRUE(toPlain->isTypedefValCached());

  ArgumentList args;
  Argument *a = new Argument;
  a->type = "T";
  args.append(a);
  // Built directly because the member() helper passes no argument list, and the second half needs
  // a function with a parameter.
  MemberDef *fn =
      new MemberDef("a.h", 1, 1, "void", "f", "(T)", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, &args);
  MemberName *mn = new MemberName("f");
  mn->append(fn);
  Lumenta::memberNameSDict->append("f", mn);
  ArgumentList *al = fn->argumentList();
  ASSERT_TRUE(al != 0 && al->getFirst() != 0);
  // Plants a cached canonical type by hand, so that the empty value expected below can come only
  // from the flush.
  al->getFirst()->canType = "Cached";
  flushUnresolvedRelations();
  EXPECT_TRUE(al->getFirst()->canType.isEmpty());
}

TEST_F(DocPassesTest, DefineDocumentationGoesToTheDefineOfTheBlocksFile)
{
  // Each case names the file holding the block, the documented name, and the text expected on the
  // member of a.h and on that of b.h. For a FOO block in /p/b.h the file matches the second
  // define, so docA stays empty and docB becomes "the doc".
  const struct
  {
    const char *blockFile;
    const char *name;
    const char *docA;
    const char *docB;
  } cases[] = {
      // FOO is defined in both headers: only a block in one of them counts.
      {"/p/c.cpp", "FOO", "", ""},
      {"/p/b.h", "FOO", "", "the doc"},
      {"/p/a.h", "FOO", "the doc", ""},
      // ONE only in a.h: the block attaches wherever it is.
      {"/p/c.cpp", "ONE", "the doc", ""},
      // FN is a function only: nothing happens.
      {"/p/a.h", "FN", "", ""},
  };
  for (const auto &c : cases)
  {
    FileDef *a = file("/p/", "a.h");
    FileDef *b = file("/p/", "b.h");
    // FN is filed as a function. The name is found in the dictionary but is no define, so the
    // block attaches to nothing, and the check on warnings shows that this passes silently.
    bool isDefine = std::string(c.name) != "FN";
    MemberType t = isDefine ? MemberType_Define : MemberType_Function;
    MemberDef *mdA = member(Lumenta::functionNameSDict, c.name, t, a);
    // Only FOO has a second define. For ONE and FN this is null and the docB column is not
    // checked.
    MemberDef *mdB = std::string(c.name) == "FOO" ? member(Lumenta::functionNameSDict, c.name, t, b) : 0;
    Entry *e = new Entry;
    e->section = Entry::DEFINEDOC_SEC;
    e->name = c.name;
    e->doc = "the doc";
    e->docFile = c.blockFile;
    e->fileName = c.blockFile;
    EntryNav *rootNav = storeTree(e);
    testing::internal::CaptureStderr();
    findDefineDocumentation(rootNav);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.docA, str(mdA->documentation())) << c.name << " in " << c.blockFile;
    if (mdB)
    {
      EXPECT_EQ(c.docB, str(mdB->documentation())) << c.name << " in " << c.blockFile;
    }
    EXPECT_EQ("", warnings);
    delete rootNav;
    // Frees this round's members. Without it the second FOO case would find four defines of that
    // name instead of two.
    Lumenta::functionNameSDict->clear();
  }
}

TEST_F(DocPassesTest, DocumentedUnknownDefineWarns)
{
  // GONE is in neither dictionary. The entry is the same in both rounds and only the wording of
  // the warning depends on ENABLE_PREPROCESSING.
  for (bool preprocessing : {true, false})
  {
    Config_getBool("ENABLE_PREPROCESSING") = preprocessing;
    Config::optionsChanged();
    Entry *e = new Entry;
    e->section = Entry::DEFINEDOC_SEC;
    e->name = "GONE";
    // A brief description alone, with no detailed text, is enough to count as documentation here.
    e->brief = "brief";
    e->fileName = "x.h";
    e->startLine = 7;
    EntryNav *rootNav = storeTree(e);
    testing::internal::CaptureStderr();
    findDefineDocumentation(rootNav);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos,
              warnings.find(preprocessing ? "x.h:7: Warning: documentation for unknown define GONE found."
                                          : "x.h:7: Warning: found documented #define but ignoring it"))
        << warnings;
    delete rootNav;
  }
}

TEST_F(DocPassesTest, DirCommandTakesTheFirstMatchingDirectory)
{
  // The argument is matched against the end of the directory paths: "src/util" fits
  // /home/x/src/util/ and /home/y/src/util/, but not /home/x/src/other/. The first in the
  // dictionary gets the text and the other is named in the warning. "y/src/util/" fits one path
  // and so gives no warning.
  const struct
  {
    const char *name;
    const char *docFile;
    int documented; // index into the directories, -1 for none
    const char *warning;
  } cases[] = {
      {"src/util", "doc.txt", 0,
       "\\dir command matches multiple directories.\n"
       "  Applying the command for directory /home/x/src/util/\n"
       "  Ignoring the command for directory /home/y/src/util/\n"},
      {"src\\util", "doc.txt", 0, "Applying the command for directory /home/x/src/util/"},
      {"y/src/util/", "doc.txt", 1, ""},
      // Without an argument the command names the documenting file itself.
      {"/home/y/src/util/README", "/home/y/src/util/README", 1, ""},
      {"nowhere", "doc.txt", -1, "No matching directory found for command \\dir nowhere/\n"},
  };
  for (const auto &c : cases)
  {
    // Frees the directories of the previous case, whose documentation would otherwise carry over.
    // The last set is left to TearDown.
    drop(Lumenta::directories);
    Lumenta::directories = new DirSDict(17);
    Lumenta::directories->setAutoDelete(TRUE);
    std::vector<DirDef *> dirs;
    for (const char *path : {"/home/x/src/util/", "/home/y/src/util/", "/home/x/src/other/"})
    {
      DirDef *dd = new DirDef(path);
      Lumenta::directories->append(path, dd);
      // The dictionary owns the directories; this vector only remembers their order, so that the
      // documented index of a case can be compared with it.
      dirs.push_back(dd);
    }
    Entry *e = new Entry;
    e->section = Entry::DIRDOC_SEC;
    e->name = c.name;
    e->brief = "the brief";
    e->doc = "the doc";
    e->docFile = c.docFile;
    e->fileName = "doc.txt";
    e->startLine = 3;
    EntryNav *rootNav = storeTree(e);
    testing::internal::CaptureStderr();
    findDirDocumentation(rootNav);
    std::string warnings = testing::internal::GetCapturedStderr();
    // Looks at all directories, not just the expected one, so text that landed on a second match
    // fails as well. With documented at -1 each of them must stay empty.
    for (int i = 0; i < (int)dirs.size(); i++)
    {
      EXPECT_EQ(i == c.documented ? "the doc" : "", str(dirs[i]->documentation())) << c.name << " " << i;
      EXPECT_EQ(i == c.documented ? "the brief" : "", str(dirs[i]->briefDescription())) << c.name << " " << i;
    }
    if (*c.warning)
    {
      // The warning must start with the entry's fileName and startLine, "doc.txt:3:". The table's
      // text is then searched for anywhere, because some cases give just a part of the message.
      EXPECT_EQ(0u, warnings.find("doc.txt:3: Warning: ")) << warnings;
      EXPECT_NE(std::string::npos, warnings.find(c.warning)) << warnings;
    }
    else
      EXPECT_EQ("", warnings);
    delete rootNav;
  }
}

// Filled by the two recording hooks below in the order of their calls. It outlives a single test,
// so each use clears it first.
std::vector<std::string> g_scanned;

bool recordScan(const char *, Definition *d, MemberGroup *, const char *)
{
  g_scanned.push_back(d ? str(d->name()) : "<none>");
  return true;
}

TEST_F(DocPassesTest, SectionScanVisitsEveryDocumentedKindInOrder)
{
  // TearDown does not know the lists made from here on, so the test drops them itself at its end.
  Lumenta::classSDict = new ClassSDict(17);
  Lumenta::classSDict->setAutoDelete(TRUE);
  Lumenta::classSDict->append("Cls", new ClassDef("a.h", 1, 1, "Cls", ClassDef::Class, 0, 0, FALSE));
  Lumenta::inputNameList = new FileNameList;
  Lumenta::inputNameList->setAutoDelete(TRUE);
  FileName *fn = new FileName("/p/a.h", "a.h");
  fn->append(new FileDef("/p/", "a.h"));
  // A second file of the same name in another directory shares the FileName. Both are visited,
  // which is why "a.h" is expected twice.
  fn->append(new FileDef("/q/", "a.h"));
  Lumenta::inputNameList->append(fn);
  Lumenta::namespaceSDict = new NamespaceSDict(17);
  Lumenta::namespaceSDict->setAutoDelete(TRUE);
  Lumenta::namespaceSDict->append("Ns", new NamespaceDef("a.h", 1, 1, "Ns"));
  Lumenta::groupSDict = new GroupSDict(17);
  Lumenta::groupSDict->setAutoDelete(TRUE);
  Lumenta::groupSDict->append("grp", new GroupDef("a.h", 1, "grp", "Group"));
  Lumenta::pageSDict = new PageSDict(17);
  Lumenta::pageSDict->setAutoDelete(TRUE);
  Lumenta::pageSDict->append("page", new PageDef("a.h", 1, "page", "doc", "Page"));
  Lumenta::mainPage = new PageDef("a.h", 1, "index", "doc", "Main");

  g_scanned.clear();
  setDocFindSectionsHook(recordScan);
  findSectionsInDocumentation();
  // Takes the recording hook out again, so that it does not stay installed for later tests.
  setDocFindSectionsHook(0);
  const std::vector<std::string> expected = {"Cls", "a.h", "a.h", "Ns", "grp", "page", "index"};
  EXPECT_EQ(expected, g_scanned);

  drop(Lumenta::mainPage);
  drop(Lumenta::pageSDict);
  drop(Lumenta::groupSDict);
  drop(Lumenta::namespaceSDict);
  drop(Lumenta::inputNameList);
  drop(Lumenta::classSDict);
}

// The answer recordMemberScan gives: true plays a search that found something, false one that
// found nothing.
bool g_scanFinds = false;

// Files and namespaces are searched through the same hook, so calls for them are filtered out and
// just the members are recorded.
bool recordMemberScan(const char *, Definition *d, MemberGroup *, const char *)
{
  if (d && d->definitionType() == Definition::TypeMember) g_scanned.push_back(str(d->name()));
  return g_scanFinds;
}

// A member listed by its file and its namespace is searched again only
// where its first search named a label or warned: a second one would
// register the label anew, in the order of the lists.
TEST_F(DocPassesTest, SectionScanOfAMemberListedTwiceIsRepeatedOnlyWhereItFoundSomething)
{
  for (bool finds : {false, true})
  {
    Lumenta::inputNameList = new FileNameList;
    Lumenta::inputNameList->setAutoDelete(TRUE);
    FileName *fn = new FileName("/p/a.h", "a.h");
    FileDef *fd = new FileDef("/p/", "a.h");
    fn->append(fd);
    Lumenta::inputNameList->append(fn);
    Lumenta::namespaceSDict = new NamespaceSDict(17);
    Lumenta::namespaceSDict->setAutoDelete(TRUE);
    NamespaceDef *nd = new NamespaceDef("a.h", 1, 1, "Ns");
    Lumenta::namespaceSDict->append("Ns", nd);
    // One member is put in two lists, that of its file and that of its namespace, so a scan comes
    // across it twice.
    MemberDef *md = member(Lumenta::functionNameSDict, "f", MemberType_Function, fd);
    md->setDocumentation("see \\anchor here", "a.h", 1);
    fd->insertMember(md);
    nd->insertMember(md);

    g_scanned.clear();
    g_scanFinds = finds;
    setDocFindSectionsHook(recordMemberScan);
    findSectionsInDocumentation();
    findSectionsInDocumentation(); // a pass of its own searches afresh
    setDocFindSectionsHook(0);
    // Two passes run over two lists. When the search finds nothing, each pass searches the member
    // once, giving 2 records; when it finds something, each list leads to a search, giving 2 * 2 =
    // 4.
    const std::vector<std::string> expected(finds ? 4 : 2, "f");
    EXPECT_EQ(expected, g_scanned) << finds;

    drop(Lumenta::namespaceSDict);
    drop(Lumenta::inputNameList);
    Lumenta::functionNameSDict->clear();
  }
}

} // namespace
