#include "model/filedef.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/message.h"
#include "model/classdef.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "testsupport/filedef_support.h"
#include "testsupport/tempdir.h"
#include "util/util.h"

namespace
{

class FileDefTest : public ScopeModelTest
{
protected:
  MemberDef *member(const char *name, MemberType t)
  {
    return own(new MemberDef("a.h", 10, 1, "int", name, "", 0, Public, Normal, FALSE, Member, t, 0, 0));
  }

  ClassDef *klass(const char *name) { return own(new ClassDef("a.h", 1, 1, name, ClassDef::Class)); }

  NamespaceDef *ns(const char *name) { return own(new NamespaceDef("a.h", 1, 1, name)); }

  static size_t countIn(MemberList *ml, MemberDef *md)
  {
    if (ml == 0) return 0;
    size_t n = 0;
    QListIterator<MemberDef> it(*ml);
    for (MemberDef *m; (m = it.current()); ++it) n += m == md;
    return n;
  }

  // The types of the file's member lists that hold `md`.
  static std::vector<int> listsHolding(FileDef *fd, MemberDef *md)
  {
    std::vector<int> result;
    QListIterator<MemberList> it(fd->getMemberLists());
    for (MemberList *ml; (ml = it.current()); ++it)
    {
      if (countIn(ml, md)) result.push_back(ml->listType());
    }
    return result;
  }

  static bool exists(const std::string &path)
  {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
  }
};

//----------------------------------------------------------------------------
// Names and output names

// An empty disk name falls back to the file name; output, source and
// include-link names derive from the disk name; the title gets the stripped
// path with FULL_PATH_NAMES, while name() stays the plain file name.
TEST_F(FileDefTest, NamesAndOutputNames)
{
  FileDef *fd = file("/p/", "util.h");
  EXPECT_EQ(toStd(fd->getFileBase()), "util.h");
  EXPECT_EQ(toStd(fd->getOutputFileBase()), toStd(convertNameToFile("util.h")));
  EXPECT_EQ(toStd(fd->getSourceFileBase()), toStd(convertNameToFile("util.h")) + "_source");
  EXPECT_EQ(toStd(fd->includeName()), toStd(fd->getSourceFileBase()));
  EXPECT_EQ(toStd(fd->absFilePath()), "/p/util.h");
  EXPECT_EQ(toStd(fd->anchor()), "");
  EXPECT_EQ(fd->definitionType(), DefinitionIntf::TypeFile);

  setBool("FULL_PATH_NAMES", true);
  addToList("STRIP_FROM_PATH", "/home/u/");
  FileDef *a = own(new FileDef("/home/u/src/", "a.h", 0, ""));
  EXPECT_EQ(toStd(a->docName()), "src/a.h");
  EXPECT_EQ(toStd(a->name()), "a.h");
  EXPECT_EQ(toStd(a->displayName()), "a.h");
  EXPECT_FALSE(a->isSource());
  EXPECT_TRUE(own(new FileDef("/p/", "a.cpp"))->isSource());
}

// Documentation files by exact, case-sensitive suffix; which files get a
// source page with SOURCE_BROWSER and VERBATIM_HEADERS.
TEST_F(FileDefTest, DocumentationFilesAndSourcePages)
{
  static const struct
  {
    const char *name;
    bool docFile;
    bool withBrowser;  // SOURCE_BROWSER on
    bool withVerbatim; // SOURCE_BROWSER off, VERBATIM_HEADERS on
  } cases[] = {
      {"README.md", true, false, false}, {"notes.markdown", true, false, false}, {"x.txt", true, false, false},
      {"x.doc", true, false, false},     {"x.lum", true, false, false},          {"NOTES.MD", false, true, false},
      {"a.h", false, true, true},        {"a.cpp", false, true, false},          {"md", false, true, false},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.name);
    FileDef *fd = own(new FileDef("/p/", c.name));
    EXPECT_EQ(fd->isDocumentationFile(), c.docFile);
    setBool("SOURCE_BROWSER", true);
    setBool("VERBATIM_HEADERS", false);
    Config::optionsChanged();
    EXPECT_EQ(fd->generateSourceFile(), c.withBrowser);
    setBool("SOURCE_BROWSER", false);
    setBool("VERBATIM_HEADERS", true);
    Config::optionsChanged();
    EXPECT_EQ(fd->generateSourceFile(), c.withVerbatim);
  }
  setBool("SOURCE_BROWSER", true);
  Config::optionsChanged();
  FileDef *tagged = own(new FileDef("/p/", "t.h", "other.tag"));
  EXPECT_FALSE(tagged->generateSourceFile());
  EXPECT_TRUE(tagged->isLinkable());
  EXPECT_FALSE(tagged->isLinkableInProject());
}

// A documented input file is linkable in the project only with SHOW_FILES.
TEST_F(FileDefTest, LinkableWithShowFiles)
{
  FileDef *fd = file("/p/", "a.h");
  fd->setDocumentation("Some text.", "a.h", 1);
  EXPECT_TRUE(fd->isLinkableInProject());
  setBool("SHOW_FILES", false);
  Config::optionsChanged();
  EXPECT_FALSE(fd->isLinkableInProject());
  EXPECT_FALSE(fd->isLinkable());
  EXPECT_FALSE(file("/p/", "b.h")->isLinkable()); // undocumented
}

//----------------------------------------------------------------------------
// The file version

class FileVersionTest : public FileDefTest
{
protected:
  // A version filter printing `output` (through printf, so escapes work).
  void useFilter(const std::string &output)
  {
    std::string script = m_dir.write("v.sh", "printf '" + output + "'\n");
    setString("FILE_VERSION_FILTER", ("sh " + script).c_str());
  }

  // The version of a new file, and what the progress report printed.
  std::string versionOf(const char *dir, const char *name, std::string *printed = 0)
  {
    testing::internal::CaptureStdout();
    FileDef *fd = own(new FileDef(dir, name));
    std::string out = testing::internal::GetCapturedStdout();
    if (printed) *printed = out;
    return toStd(fd->getVersion());
  }

  TempDir m_dir;
};

TEST_F(FileVersionTest, FilterOutputIsStrippedAndReported)
{
  useFilter("  1.2.3\\n");
  std::string printed;
  EXPECT_EQ(versionOf("/abs/", "a.h", &printed), "1.2.3");
  EXPECT_EQ(printed, "Version of /abs/a.h : 1.2.3\n");

  useFilter("   \\n");
  EXPECT_EQ(versionOf("/abs/", "b.h", &printed), "");
  EXPECT_EQ(printed, "Version of /abs/b.h : no version available\n");

  // only the first 1024 bytes count
  useFilter(std::string(1020, 'v') + "wxyz-beyond");
  EXPECT_EQ(versionOf("/abs/", "c.h"), std::string(1020, 'v') + "wxyz");
}

// Without a filter, and for the path "generated", nothing runs at all.
TEST_F(FileVersionTest, FilterDoesNotRunWithoutAPath)
{
  std::string marker = m_dir.file("ran");
  std::string script = m_dir.write("v.sh", "touch '" + marker + "'; echo 1\n");
  std::string printed;
  EXPECT_EQ(versionOf("", "generated", &printed), "");
  setString("FILE_VERSION_FILTER", ("sh " + script).c_str());
  EXPECT_EQ(versionOf("", "generated", &printed), "");
  EXPECT_EQ(printed, "");
  EXPECT_FALSE(exists(marker));
}

// The path reaches the filter as one word: a file name made of shell
// syntax is text, not a command.
TEST_F(FileVersionTest, PathIsQuotedForTheShell)
{
  setString("FILE_VERSION_FILTER", "echo");
  std::string pwned = m_dir.file("pwned");
  std::string dir = m_dir.path() + "/";
  std::string name = "$(touch " + pwned + ")\"`touch " + pwned + "`\".h";
  EXPECT_EQ(versionOf(dir.c_str(), name.c_str()), dir + name);
  EXPECT_FALSE(exists(pwned));
}

// "$version" in a warning about an input file is that file's version.
TEST_F(FileVersionTest, WarningsShowTheVersionOfTheirFile)
{
  useFilter("4.5\\n");
  testing::internal::CaptureStdout();
  file("/abs/", "a.h");
  testing::internal::GetCapturedStdout();
  setString("WARN_FORMAT", "$file:$line [$version] $text");
  initWarningFormat();
  testing::internal::CaptureStderr();
  warn("/abs/a.h", 3, "odd");
  warn("/abs/unknown.h", 4, "odd");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "/abs/a.h:3 [4.5] Warning: odd\n/abs/unknown.h:4 [] Warning: odd\n");
}

//----------------------------------------------------------------------------
// Contents and the source-line map

// Members are filed by kind: a property with the variables, an enumeration
// value only in the all-members list, a kind a file cannot hold reported
// and kept in the all-members list; a second insertion and a hidden member
// change nothing.
TEST_F(FileDefTest, MembersAreFiledByKind)
{
  FileDef *fd = file("/p/", "a.h");
  static const struct
  {
    MemberType type;
    std::vector<int> lists;
  } cases[] = {
      {MemberType_Function,
       {MemberListType_allMembersList, MemberListType_decFuncMembers, MemberListType_docFuncMembers}},
      {MemberType_Property,
       {MemberListType_allMembersList, MemberListType_decVarMembers, MemberListType_docVarMembers}},
      {MemberType_Define,
       {MemberListType_allMembersList, MemberListType_decDefineMembers, MemberListType_docDefineMembers}},
      {MemberType_EnumValue, {MemberListType_allMembersList}},
      // a class's kind pushed out to the file by a brace too many
      {MemberType_Signal,
       {MemberListType_allMembersList, MemberListType_decFuncMembers, MemberListType_docFuncMembers}},
      {MemberType_Event,
       {MemberListType_allMembersList, MemberListType_decVarMembers, MemberListType_docVarMembers}},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.type);
    MemberDef *md = member("m", c.type);
    testing::internal::CaptureStderr();
    fd->insertMember(md);
    fd->insertMember(md);
    std::string err = testing::internal::GetCapturedStderr();
    std::vector<int> lists = listsHolding(fd, md);
    std::vector<int> expected = c.lists;
    std::sort(lists.begin(), lists.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lists, expected);
    for (int lt : lists) EXPECT_EQ(countIn(fd->getMemberList((MemberListType)lt), md), 1u);
    EXPECT_EQ(err, "");
  }
  // a declaration list hands its members their section; documentation
  // lists are marked as a file's
  EXPECT_TRUE(fd->getMemberList(MemberListType_docFuncMembers)->inFile());
  EXPECT_FALSE(fd->getMemberList(MemberListType_decFuncMembers)->inFile());
  MemberDef *f = fd->getMemberList(MemberListType_decFuncMembers)->getFirst();
  EXPECT_EQ(f->getSectionList(fd), fd->getMemberList(MemberListType_decFuncMembers));
  MemberDef *hidden = member("h", MemberType_Function);
  hidden->setHidden(TRUE);
  fd->insertMember(hidden);
  EXPECT_TRUE(listsHolding(fd, hidden).empty());
}

// Classes are kept sorted only with SORT_BRIEF_DOCS, and a class inserted
// twice is held twice; namespaces need a name and are held once.
TEST_F(FileDefTest, ClassesAndNamespaces)
{
  for (bool sorted : {false, true})
  {
    setBool("SORT_BRIEF_DOCS", sorted);
    FileDef *fd = file("/p/", sorted ? "s.h" : "u.h");
    ClassDef *b = klass("B");
    fd->insertClass(b);
    fd->insertClass(klass("A"));
    fd->insertClass(klass("C"));
    EXPECT_EQ(names(fd->getClassSDict()), sorted ? Names({"A", "B", "C"}) : Names({"B", "A", "C"}));
    fd->insertClass(b);
    EXPECT_EQ(fd->getClassSDict()->count(), 4);
  }
  FileDef *fd = file("/p/", "n.h");
  fd->insertNamespace(ns(""));
  EXPECT_EQ(fd->getNamespaceSDict(), (NamespaceSDict *)0);
  NamespaceDef *n = ns("N");
  fd->insertNamespace(n);
  fd->insertNamespace(n);
  EXPECT_EQ(names(fd->getNamespaceSDict()), Names({"N"}));
}

// Only the lists marked for sorting are sorted, by name.
TEST_F(FileDefTest, SortMemberLists)
{
  setBool("SORT_MEMBER_DOCS", true);
  setBool("SORT_BRIEF_DOCS", false);
  FileDef *fd = file("/p/", "a.h");
  fd->insertMember(member("b", MemberType_Function));
  fd->insertMember(member("a", MemberType_Function));
  fd->sortMemberLists();
  EXPECT_EQ(names(fd->getMemberList(MemberListType_docFuncMembers)), Names({"a", "b"}));
  EXPECT_EQ(names(fd->getMemberList(MemberListType_decFuncMembers)), Names({"b", "a"}));
  EXPECT_FALSE(fd->getMemberList(MemberListType_docFuncMembers)->needsSorting());
}

// Grouped members move from the declaration lists into their group, which
// is shown inside their shared section only with SUBGROUPING.
TEST_F(FileDefTest, MemberGroupsAndSubGrouping)
{
  MemberGroupInfo *info = new MemberGroupInfo;
  info->header = "Helpers";
  Lumenta::memGrpInfoDict.insert(7, info);
  for (bool subGrouping : {true, false})
  {
    SCOPED_TRACE(subGrouping);
    setBool("SUBGROUPING", subGrouping);
    FileDef *fd = file("/p/", subGrouping ? "on.h" : "off.h");
    MemberDef *f = member("f", MemberType_Function);
    MemberDef *g = member("g", MemberType_Function);
    MemberDef *h = member("h", MemberType_Function);
    f->setMemberGroupId(7);
    g->setMemberGroupId(7);
    for (MemberDef *md : {f, g, h}) fd->insertMember(md);
    fd->addMembersToMemberGroup();
    MemberList *decl = fd->getMemberList(MemberListType_decFuncMembers);
    EXPECT_EQ(names(decl), Names({"h"}));
    ASSERT_NE(fd->getMemberGroupSDict(), (MemberGroupSDict *)0);
    MemberGroup *mg = fd->getMemberGroupSDict()->find(7);
    ASSERT_NE(mg, (MemberGroup *)0);
    EXPECT_EQ(names(mg->members()), Names({"f", "g"}));
    EXPECT_EQ(decl->getMemberGroupList() != 0, subGrouping);
  }
  delete Lumenta::memGrpInfoDict.take(7);
}

// The last definition recorded for a line wins; lines without a record,
// and files without any, give null.
TEST_F(FileDefTest, SourceLineMap)
{
  FileDef *fd = file("/p/", "a.cpp");
  EXPECT_EQ(fd->getSourceDefinition(10), (Definition *)0);
  EXPECT_EQ(fd->getSourceMember(10), (MemberDef *)0);
  MemberDef *f = member("f", MemberType_Function);
  MemberDef *g = member("g", MemberType_Function);
  fd->addSourceRef(10, f, f);
  fd->addSourceRef(10, g, 0);
  fd->addSourceRef(12, 0, g); // no definition: nothing recorded
  EXPECT_EQ(fd->getSourceDefinition(10), g);
  EXPECT_EQ(fd->getSourceMember(10), f);
  EXPECT_EQ(fd->getSourceDefinition(11), (Definition *)0);
  EXPECT_EQ(fd->getSourceMember(12), (MemberDef *)0);
}

//----------------------------------------------------------------------------
// Include and using relations

// A known file is keyed by its path (the first statement's flags stay), an
// unknown one by the name as written; an empty key records nothing.
TEST_F(FileDefTest, IncludeRelations)
{
  FileDef *a = file("/p/", "a.cpp");
  FileDef *b = file("/p/", "b.h");
  a->addIncludeDependency(b, "b.h", TRUE, FALSE, FALSE);
  a->addIncludeDependency(b, "b.h", FALSE, TRUE, TRUE);
  a->addIncludeDependency(0, "vector", FALSE, FALSE, FALSE);
  a->addIncludeDependency(0, "vector", TRUE, FALSE, FALSE);
  a->addIncludeDependency(0, "map", FALSE, FALSE, FALSE);
  a->addIncludeDependency(0, "", FALSE, FALSE, FALSE);
  b->addIncludedByDependency(a, "b.h", TRUE, FALSE);

  QList<IncludeInfo> *incs = a->includeFileList();
  ASSERT_NE(incs, (QList<IncludeInfo> *)0);
  ASSERT_EQ(incs->count(), 3u);
  EXPECT_EQ(incs->at(0)->fileDef, b);
  EXPECT_TRUE(incs->at(0)->local);
  EXPECT_FALSE(incs->at(0)->imported);
  EXPECT_FALSE(incs->at(0)->indirect);
  EXPECT_EQ(toStd(incs->at(1)->includeName), "vector");
  EXPECT_FALSE(incs->at(1)->local);
  EXPECT_EQ(toStd(incs->at(2)->includeName), "map");

  EXPECT_TRUE(a->isIncluded("/p/b.h"));
  EXPECT_TRUE(a->isIncluded("vector"));
  EXPECT_FALSE(a->isIncluded("b.h"));
  EXPECT_FALSE(a->isIncluded(""));
  EXPECT_FALSE(b->isIncluded("/p/a.cpp"));
  ASSERT_EQ(b->includedByFileList()->count(), 1u);
  EXPECT_EQ(b->includedByFileList()->at(0)->fileDef, a);
  EXPECT_EQ(b->includeFileList(), (QList<IncludeInfo> *)0);
}

// Depth first, in order, each file once; an include cycle leads back to
// the start, which is then listed too; tag-file files are not followed.
TEST_F(FileDefTest, AllIncludeFilesRecursively)
{
  FileDef *a = file("/p/", "a.h");
  FileDef *b = file("/p/", "b.h");
  FileDef *c = file("/p/", "c.h");
  FileDef *d = file("/p/", "d.h");
  FileDef *t = file("/ext/", "t.h", "ext.tag");
  a->addIncludeDependency(b, "b.h", TRUE, FALSE, FALSE);
  a->addIncludeDependency(c, "c.h", TRUE, FALSE, TRUE);
  a->addIncludeDependency(t, "t.h", TRUE, FALSE, FALSE);
  b->addIncludeDependency(d, "d.h", TRUE, FALSE, FALSE);
  b->addIncludeDependency(a, "a.h", TRUE, FALSE, FALSE);
  d->addIncludeDependency(c, "c.h", TRUE, FALSE, FALSE);
  QStrList incFiles;
  a->getAllIncludeFilesRecursively(incFiles);
  std::vector<std::string> got;
  for (const char *s = incFiles.first(); s; s = incFiles.next()) got.push_back(s);
  EXPECT_EQ(got, std::vector<std::string>({"/p/b.h", "/p/d.h", "/p/c.h", "/p/a.h"}));
}

// The directives of the included files come first, in include order, then
// the file's own; a directive already there keeps its place.
TEST_F(FileDefTest, IncludedUsingDirectives)
{
  FileDef *f = file("/p/", "f.cpp");
  FileDef *g1 = file("/p/", "g1.h");
  FileDef *g2 = file("/p/", "g2.h");
  NamespaceDef *n1 = ns("N1"), *n2 = ns("N2"), *n3 = ns("N3");
  f->addIncludeDependency(g1, "g1.h", TRUE, FALSE, FALSE);
  f->addIncludeDependency(g2, "g2.h", TRUE, FALSE, FALSE);
  g2->addIncludeDependency(f, "f.cpp", TRUE, FALSE, FALSE); // a cycle
  g1->addUsingDirective(n1);
  g2->addUsingDirective(n2);
  g2->addUsingDirective(n3);
  f->addUsingDirective(n3);
  f->addUsingDirective(n3);
  Definition *decl = def("D");
  g1->addUsingDeclaration(decl);
  f->addIncludedUsingDirectives();
  EXPECT_EQ(names(f->getUsedNamespaces()), Names({"N1", "N2", "N3"}));
  EXPECT_EQ(names(f->getUsedClasses()), Names({"D"}));
  EXPECT_TRUE(g1->visited && g2->visited);
}

// A file uses what its namespaces use, transitively.
TEST_F(FileDefTest, CombineUsingRelations)
{
  FileDef *f = file("/p/", "f.cpp");
  NamespaceDef *a = ns("A"), *b = ns("B"), *c = ns("C");
  a->addUsingDirective(b);
  b->addUsingDirective(c);
  c->addUsingDirective(a); // a cycle
  Definition *decl = def("c::D");
  c->addUsingDeclaration(decl);
  f->addUsingDirective(a);
  f->combineUsingRelations();
  EXPECT_EQ(names(f->getUsedNamespaces()), Names({"A", "B", "C"}));
  EXPECT_EQ(names(f->getUsedClasses()), Names({"c::D"}));
}

// The walks over includes keep their own stack: a chain of files far
// longer than the call stack could follow is walked to its end.
TEST_F(FileDefTest, LongIncludeChains)
{
  const int n = 30000;
  std::vector<FileDef *> chain;
  for (int i = 0; i < n; i++)
  {
    chain.push_back(own(new FileDef("/p/", ("f" + std::to_string(i) + ".h").c_str())));
    if (i > 0) chain[i - 1]->addIncludeDependency(chain[i], "", TRUE, FALSE, FALSE);
  }
  NamespaceDef *deep = ns("Deep");
  chain.back()->addUsingDirective(deep);
  QStrList incFiles;
  chain.front()->getAllIncludeFilesRecursively(incFiles);
  EXPECT_EQ(incFiles.count(), (uint)n - 1);
  chain.front()->addIncludedUsingDirectives();
  EXPECT_EQ(names(chain.front()->getUsedNamespaces()), Names({"Deep"}));
}

//----------------------------------------------------------------------------
// File-name sets, disk names and the registries

// One input file takes the plain name (a tag-file file of that name is left
// alone); several take the path below the deepest shared directory.
TEST_F(FileDefTest, DiskNames)
{
  setBool("FULL_PATH_NAMES", false); // name() is then the disk name
  static const struct
  {
    std::vector<const char *> dirs;
    std::vector<const char *> diskNames;
  } cases[] = {
      {{"/p/src/a/", "/p/src/b/"}, {"a/x.h", "b/x.h"}},
      {{"/p/", "/p/sub/"}, {"x.h", "sub/x.h"}},
      {{"/p/sub/", "/p/"}, {"sub/x.h", "x.h"}},
      {{"/p/a/", "/p/a/", "/q/"}, {"p/a/x.h", "p/a/x.h", "q/x.h"}},
  };
  for (const auto &c : cases)
  {
    FileName fn("/p/x.h", "x.h");
    for (const char *dir : c.dirs) fn.append(new FileDef(dir, "x.h"));
    fn.generateDiskNames();
    std::vector<std::string> disk, shown;
    for (FileDef *fd = fn.first(); fd; fd = fn.next())
    {
      disk.push_back(toStd(fd->getFileBase()));
      shown.push_back(toStd(fd->name()));
    }
    EXPECT_EQ(disk, std::vector<std::string>(c.diskNames.begin(), c.diskNames.end()));
    EXPECT_EQ(shown, disk);
  }
  FileName fn("/p/x.h", "x.h");
  FileDef *tagged = new FileDef("/ext/", "x.h", "ext.tag", "ext_x");
  FileDef *input = new FileDef("/p/dir/", "x.h", 0, "old");
  fn.append(tagged);
  fn.append(input);
  fn.generateDiskNames();
  EXPECT_EQ(toStd(input->getFileBase()), "x.h");
  EXPECT_EQ(toStd(tagged->getFileBase()), "ext_x");
  EXPECT_EQ(toStd(tagged->name()), "x.h");
}

// Sets are ordered by full path with FULL_PATH_NAMES and by name without,
// both ignoring case; the option is read at each comparison.
TEST_F(FileDefTest, FileNameListOrder)
{
  FileNameList list;
  list.setAutoDelete(TRUE);
  list.append(new FileName("/z/a.h", "a.h"));
  list.append(new FileName("/y/b.h", "b.h"));
  list.append(new FileName("/y/B2.h", "B2.h"));
  auto order = [&list] {
    std::vector<std::string> result;
    for (FileName *fn = list.first(); fn; fn = list.next()) result.push_back(toStd(fn->fileName()));
    return result;
  };
  setBool("FULL_PATH_NAMES", true);
  list.sort();
  EXPECT_EQ(order(), std::vector<std::string>({"b.h", "B2.h", "a.h"}));
  setBool("FULL_PATH_NAMES", false);
  list.sort();
  EXPECT_EQ(order(), std::vector<std::string>({"a.h", "b.h", "B2.h"}));
}

// Keys of the dictionary follow CASE_SENSE_NAMES, and the file lookup of
// the utilities reads the same registry.
TEST_F(FileDefTest, NameDictionaryAndFileLookup)
{
  for (bool caseSense : {false, true})
  {
    setBool("CASE_SENSE_NAMES", caseSense);
    Config::optionsChanged();
    FileNameDict dict(257);
    FileName fn("/p/a.h", "a.h");
    fn.setAutoDelete(FALSE);
    dict.insert("a.h", &fn);
    EXPECT_EQ(dict.find("A.H") == &fn, !caseSense);
  }
  FileDef *top = file("/p/", "x.h");
  FileDef *sub = file("/p/sub/", "x.h");
  resetUtilState(); // forgets the lookup cache
  bool ambig;
  EXPECT_EQ(findFileDef(Lumenta::inputNameDict, "sub/x.h", ambig), sub);
  EXPECT_FALSE(ambig);
  EXPECT_NE(findFileDef(Lumenta::inputNameDict, "x.h", ambig), (FileDef *)0);
  EXPECT_TRUE(ambig);
  EXPECT_EQ(findFileDef(Lumenta::inputNameDict, "nothing.h", ambig), (FileDef *)0);
  EXPECT_NE(top, sub);
}

} // namespace
