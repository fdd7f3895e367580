#include "model/namespacedef.h"

#include <gtest/gtest.h>

#include <string>

#include "model/classdef.h"
#include "model/filedef.h"
#include "model/fixedpages.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "testsupport/filedef_support.h"
#include "util/util.h"

namespace
{

class NamespaceDefTest : public ScopeModelTest
{
protected:
  NamespaceDef *ns(const char *name, const char *ref = 0, const char *refFile = 0, const char *type = 0)
  {
    return own(new NamespaceDef("a.h", 1, 1, name, ref, refFile, type));
  }

  MemberDef *member(const char *name, MemberType t)
  {
    return own(new MemberDef("a.h", 10, 1, "int", name, "", 0, Public, Normal, FALSE, Member, t, 0, 0));
  }
};

// The local name is the part after the last "::"; the display name uses
// the language's scope separator.
TEST_F(NamespaceDefTest, Names)
{
  NamespaceDef *nd = ns("A::B");
  EXPECT_EQ(toStd(nd->localName()), "B");
  EXPECT_EQ(toStd(nd->displayName()), "A::B");
  nd->setLanguage(SrcLangExt_Java);
  EXPECT_EQ(toStd(nd->displayName()), "A.B");
  EXPECT_EQ(toStd(nd->displayName(FALSE)), "B");
  nd->setLanguage(SrcLangExt_PHP);
  EXPECT_EQ(toStd(nd->displayName()), "A\\B");
  EXPECT_EQ(toStd(ns("C")->localName()), "C");
  EXPECT_EQ(nd->definitionType(), DefinitionIntf::TypeNamespace);
  EXPECT_EQ(toStd(nd->anchor()), "");
}

// Tag-file namespaces keep the tag file's page name less the HTML
// extension, unconverted; the project's own are named after themselves.
TEST_F(NamespaceDefTest, OutputFileBaseAndKind)
{
  EXPECT_EQ(toStd(ns("N", "t.tag", "namespaceN.html")->getOutputFileBase()), "namespaceN");
  EXPECT_EQ(toStd(ns("M", "t.tag", "Odd_Name.xhtml")->getOutputFileBase()), "Odd_Name.xhtml");
  EXPECT_EQ(toStd(ns("A::B")->getOutputFileBase()), toStd(convertNameToFile("namespaceA::B")));
  // an empty page name from a tag file counts as none, never as an empty file name
  EXPECT_EQ(toStd(ns("E", "t.tag", "")->getOutputFileBase()), "namespaceE");
  EXPECT_TRUE(ns("F", 0, 0, "module")->isModule());
  EXPECT_TRUE(ns("G", 0, 0, "constants")->isConstantGroup());
  NamespaceDef *plain = ns("H", 0, 0, "namespace");
  EXPECT_FALSE(plain->isModule() || plain->isConstantGroup());
}

// A page named like an index page would overwrite it: the definition's
// page gets a name with "_" after it; other names, and the names of tag
// files, stay as they are.
TEST_F(NamespaceDefTest, PagesNeverTakeAnIndexPageName)
{
  EXPECT_EQ(toStd(ns("s")->getOutputFileBase()), "namespaces_");
  EXPECT_EQ(toStd(ns("s", "t.tag", "namespaces.html")->getOutputFileBase()), "namespaces");
  EXPECT_EQ(toStd(ns("ss")->getOutputFileBase()), "namespacess");
  ClassDef *cd = own(new ClassDef("a.h", 1, 1, "es", ClassDef::Class));
  EXPECT_EQ(toStd(cd->getOutputFileBase()), "classes_");
  EXPECT_EQ(toStd(own(new FileDef("/p/", "files"))->getOutputFileBase()), "files_");
  EXPECT_EQ(toStd(own(new FileDef("/p/", "functions.h"))->getOutputFileBase()), "functions_8h");

  static const struct
  {
    const char *base;
    bool fixed;
  } cases[] = {
      {"index", true},          {"annotated", true},    {"hierarchy", true},
      {"functions_func", true}, {"globals_0x61", true}, {"namespacemembers_enum_0x7a", true},
      {"usergroup12", true},    {"usergroups", false},  {"globals_x", false},
      {"functions_0x6", false}, {"indexes", false},     {"", false},
  };
  for (const auto &c : cases) EXPECT_EQ(isFixedPageName(c.base), c.fixed) << c.base;
}

TEST_F(NamespaceDefTest, Linkability)
{
  static const struct
  {
    const char *name;
    SrcLangExt lang;
    bool documented;
    bool extractAnon;
    bool linkable;
  } cases[] = {
      {"anonymous_namespace{a.cpp}", SrcLangExt_Cpp, false, true, true},
      {"A::anonymous_namespace{a.cpp}", SrcLangExt_Cpp, false, true, true},
      {"anonymous_namespace{a.cpp}", SrcLangExt_Cpp, false, false, false},
      {"@1", SrcLangExt_Cpp, true, false, false},
      {"A::@1", SrcLangExt_Cpp, true, true, false},
      {"CS", SrcLangExt_CSharp, false, false, true},
      {"Cpp", SrcLangExt_Cpp, false, false, false},
      {"Doc", SrcLangExt_Cpp, true, false, true},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.name);
    setBool("EXTRACT_ANON_NSPACES", c.extractAnon);
    Config::optionsChanged();
    NamespaceDef *nd = ns(c.name);
    nd->setLanguage(c.lang);
    if (c.documented) nd->setDocumentation("Text.", "a.h", 1);
    EXPECT_EQ(nd->isLinkableInProject(), c.linkable);
    EXPECT_EQ(nd->isLinkable(), c.linkable);
  }
  NamespaceDef *tagged = ns("T", "t.tag", "namespaceT.html");
  tagged->setDocumentation("Text.", "a.h", 1);
  EXPECT_FALSE(tagged->isLinkableInProject());
  EXPECT_TRUE(tagged->isLinkable());
}

// A directive for a namespace already used changes nothing; combining makes
// what the used namespaces use reachable, and ends on cycles.
TEST_F(NamespaceDefTest, UsingRelations)
{
  NamespaceDef *a = ns("A"), *b = ns("B"), *c = ns("C"), *d = ns("D");
  a->addUsingDirective(b);
  a->addUsingDirective(b);
  EXPECT_EQ(names(a->getUsedNamespaces()), Names({"B"}));
  b->addUsingDirective(c);
  c->addUsingDirective(d);
  d->addUsingDirective(b); // a cycle
  Definition *x = def("d::X");
  d->addUsingDeclaration(x);
  d->addUsingDeclaration(x);
  a->combineUsingRelations();
  EXPECT_EQ(names(a->getUsedNamespaces()), Names({"B", "C", "D"}));
  EXPECT_EQ(names(a->getUsedClasses()), Names({"d::X"}));
  EXPECT_TRUE(b->visited && c->visited && d->visited);
  // inner compounds, then the used namespaces and symbols, by their keys
  // (the qualified names; "d::X" has no outer scope, so it is "X")
  EXPECT_EQ(a->findInnerCompound("C"), c);
  EXPECT_EQ(a->findInnerCompound("X"), x);
  EXPECT_EQ(a->findInnerCompound(0), (Definition *)0);
}

// Nested classes and namespaces enter the inner compounds under their local
// name and their own dictionaries once.
TEST_F(NamespaceDefTest, InnerCompounds)
{
  NamespaceDef *outer = ns("O");
  NamespaceDef *inner = ns("O::I");
  ClassDef *cd = own(new ClassDef("a.h", 1, 1, "O::K", ClassDef::Class));
  outer->addInnerCompound(inner);
  outer->addInnerCompound(cd);
  outer->insertClass(cd);
  outer->insertNamespace(inner);
  EXPECT_EQ(outer->findInnerCompound("I"), inner);
  EXPECT_EQ(outer->findInnerCompound("K"), cd);
  EXPECT_EQ(names(outer->getClassSDict()), Names({"O::K"}));
  EXPECT_EQ(names(outer->getNamespaceSDict()), Names({"O::I"}));
}

// Members are filed by kind and found by local name; a hidden member is
// never listed; a kind that belongs in a class is listed with its nearest kind.
TEST_F(NamespaceDefTest, Members)
{
  NamespaceDef *nd = ns("N");
  MemberDef *f = member("f", MemberType_Function);
  MemberDef *v = member("v", MemberType_Variable);
  MemberDef *e = member("E1", MemberType_EnumValue);
  MemberDef *s = member("s", MemberType_Signal);
  MemberDef *h = member("h", MemberType_Function);
  h->setHidden(TRUE);
  nd->insertMember(f);
  nd->insertMember(v);
  nd->insertMember(e);
  nd->insertMember(h);
  // a class's kind that a brace too many pushed out is listed with its
  // nearest kind, without an internal message
  testing::internal::CaptureStderr();
  nd->insertMember(s);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(names(nd->getMemberList(MemberListType_allMembersList)), Names({"f", "v", "E1", "s"}));
  EXPECT_EQ(names(nd->getMemberList(MemberListType_decFuncMembers)), Names({"f", "s"}));
  EXPECT_EQ(names(nd->getMemberList(MemberListType_docVarMembers)), Names({"v"}));
  EXPECT_EQ(nd->getMemberList(MemberListType_decEnumValMembers), (MemberList *)0);
  EXPECT_EQ(nd->getMemberByName("E1"), e);
  EXPECT_EQ(nd->getMemberByName("h"), (MemberDef *)0);
  EXPECT_EQ(nd->getMemberByName(""), (MemberDef *)0);
  EXPECT_EQ(f->getSectionList(nd), nd->getMemberList(MemberListType_decFuncMembers));
}

// Each file is recorded once: sorted with SORT_MEMBER_DOCS, else in the
// order of recording; a name recorded in order after unsorted ones is put
// before the first name not less than it, as a sorted insertion does.
TEST_F(NamespaceDefTest, UsedFiles)
{
  auto usedFiles = [](NamespaceDef *nd) {
    Names result;
    const QStrList &l = nd->getUsedFiles();
    QListIterator<char> it(l);
    for (const char *s; (s = it.current()); ++it) result.push_back(s);
    return result;
  };
  NamespaceDef *sorted = ns("S");
  for (const char *f : {"b.h", "d.h", "a.h", "b.h", "c.h"}) sorted->insertUsedFile(f);
  EXPECT_EQ(usedFiles(sorted), Names({"a.h", "b.h", "c.h", "d.h"}));
  sorted->insertUsedFile("aa.h");
  EXPECT_EQ(usedFiles(sorted), Names({"a.h", "aa.h", "b.h", "c.h", "d.h"}));

  setBool("SORT_MEMBER_DOCS", false);
  NamespaceDef *mixed = ns("M");
  for (const char *f : {"d.h", "b.h", "d.h"}) mixed->insertUsedFile(f);
  EXPECT_EQ(usedFiles(mixed), Names({"d.h", "b.h"}));
  setBool("SORT_MEMBER_DOCS", true);
  mixed->insertUsedFile("c.h");
  mixed->insertUsedFile("a.h");
  EXPECT_EQ(usedFiles(mixed), Names({"a.h", "c.h", "d.h", "b.h"}));
}

// The orderings of the containers: by name, ignoring case.
TEST_F(NamespaceDefTest, ContainerOrder)
{
  NamespaceSDict dict;
  dict.inSort("b", ns("b"));
  dict.inSort("C", ns("C"));
  dict.inSort("A", ns("A"));
  EXPECT_EQ(names(&dict), Names({"A", "b", "C"}));
  NamespaceList list;
  list.inSort(ns("y"));
  list.inSort(ns("X"));
  EXPECT_EQ(names(&list), Names({"X", "y"}));
}

// A namespace of one name in a second language family is a scope of its
// own: its key and page name carry the family, and each family's look-up
// finds its own; a namespace only documentation named yet joins the first
// family that defines it, and a text of no language finds the first.
TEST_F(NamespaceDefTest, ScopesOfOneNameInTwoLanguageFamilies)
{
  NamespaceSDict registry;
  Lumenta::namespaceSDict = &registry;
  NamespaceDef *py = ns("pkg");
  registerNamespace(py, SrcLangExt_Python);
  EXPECT_EQ(findNamespaceOfFamily("pkg", SrcLangExt_Cpp), nullptr);
  NamespaceDef *cpp = ns("pkg");
  registerNamespace(cpp, SrcLangExt_Cpp);
  EXPECT_EQ(toStd(py->registryKey()), "pkg");
  EXPECT_EQ(toStd(py->getOutputFileBase()), "namespacepkg");
  EXPECT_EQ(toStd(cpp->registryKey()), "pkg-cpp");
  EXPECT_EQ(toStd(cpp->getOutputFileBase()), "namespacepkg-cpp");
  EXPECT_EQ(toStd(cpp->name()), "pkg");
  struct Case
  {
    SrcLangExt lang;
    NamespaceDef *expected;
  } cases[] = {{SrcLangExt_Python, py},  {SrcLangExt_Cpp, cpp},      {SrcLangExt_ObjC, cpp},
               {SrcLangExt_Unknown, py}, {SrcLangExt_Markdown, py}, {SrcLangExt_Java, py}};
  for (const Case &c : cases)
  {
    EXPECT_EQ(findNamespaceFor("pkg", c.lang), c.expected) << c.lang;
  }
  EXPECT_EQ(findNamespaceOfFamily("pkg", SrcLangExt_Java), nullptr);
  // the first one made is listed first
  EXPECT_EQ(NamespaceSDict::Iterator(registry).current(), py);

  NamespaceDef *outer = ns("<outer>");
  outer->addInnerCompound(py);
  outer->addInnerCompound(cpp);
  EXPECT_EQ(findInnerScopeFor(outer, "pkg", SrcLangExt_Cpp), cpp);
  EXPECT_EQ(findInnerScopeFor(outer, "pkg", SrcLangExt_Python), py);
  EXPECT_EQ(findInnerScopeFor(outer, "pkg", SrcLangExt_Unknown), py);
  EXPECT_EQ(outer->getNamespaceSDict()->count(), 2u);

  NamespaceDef *documented = ns("doc");
  registerNamespace(documented, SrcLangExt_Unknown);
  EXPECT_EQ(findNamespaceOfFamily("doc", SrcLangExt_Fortran), documented);
  Lumenta::namespaceSDict = 0;
}

} // namespace
