// Namespaces, using directives and declarations, members imported into
// classes, and the directives files inherit through their includes.
#include "driver/pass_fixture.h"

#include "driver/classpasses.h"
#include "driver/namespacepasses.h"
#include "model/memberdef.h"
#include "model/membername.h"

namespace
{

// Feeds hand-built entry trees to the namespace passes and checks the namespaces, used scopes and
// imported members that come out. A test hangs entries below a file root, hands the root over with
// parsed(), gets the navigation tree from stored() and runs the passes on it. buildNamespaceList()
// goes first, because the later passes look up what it registered. Results are read from the
// Lumenta dictionaries, which the passes share, and from the lists of used namespaces and classes
// that files and namespaces keep.
class NamespacePassTest : public PassFixture
{
protected:
  static Entry *ns(Entry *parent, const char *name, const char *file = "/p/a.h")
  {
    return entry(parent, Entry::NAMESPACE_SEC, name, file);
  }

  static std::string used(NamespaceSDict *dict) { return names(dict); }

  // Compares by address, so a second definition with the same name would not count as held.
  static bool holds(SDict<Definition> *dict, Definition *d)
  {
    // A null dictionary holds nothing; without this the iterator below would be built on a null
    // reference.
    if (dict == 0) return FALSE;
    SDict<Definition>::Iterator it(*dict);
    for (; it.current(); ++it)
      if (it.current() == d) return TRUE;
    return FALSE;
  }
};

TEST_F(NamespacePassTest, NamespacesArePlacedAndDocumentedOnce)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *file = new Entry;
  Entry *a = ns(file, "A");
  ns(a, "A::B");
  ns(file, "X::Y"); // X is never declared
  // The dot separates scopes as :: does: p.q is registered as p::q, and the outer p is made up for
  // it, like X for X::Y.
  Entry *pkg = entry(file, Entry::PACKAGEDOC_SEC, "p.q");
  pkg->doc = "The package.";
  Entry *again = ns(file, "A");
  again->brief = "Second thoughts.";
  parsed(fd, file);
  EntryNav *rootNav = stored();
  std::string warnings = warningsOf([&] { buildNamespaceList(rootNav); });

  EXPECT_EQ("", warnings);
  // Five entries give six names: the two for A fall together, leaving A, A::B, X::Y and p::q, and
  // the undeclared outer scopes p and X are added.
  EXPECT_EQ("A A::B p p::q X X::Y", names(Lumenta::namespaceSDict));
  EXPECT_EQ("A", outerName(Lumenta::namespaceSDict->find("A::B")));
  EXPECT_EQ("X", outerName(Lumenta::namespaceSDict->find("X::Y")));
  EXPECT_EQ("[generated]", str(Lumenta::namespaceSDict->find("X")->getDefFileName()));
  EXPECT_EQ("The package.", str(Lumenta::namespaceSDict->find("p::q")->documentation()));
  EXPECT_EQ("Second thoughts.", str(Lumenta::namespaceSDict->find("A")->briefDescription()));
  EXPECT_EQ("<global>", outerName(Lumenta::namespaceSDict->find("A")));
}

TEST_F(NamespacePassTest, UsingDirectivesSearchInnermostFirst)
{
  FileDef *fd = inputFile("/p/a.cpp");
  Entry *file = new Entry;
  for (const char *name : {"N", "N::M", "M", "P", "P::Q", "R"}) ns(file, name, "/p/a.cpp");
  Entry *n = ns(file, "N", "/p/a.cpp");
  entry(n, Entry::USINGDIR_SEC, "M", "/p/a.cpp"); // N::M, not M
  Entry *r = ns(file, "R", "/p/a.cpp");
  entry(r, Entry::USINGDIR_SEC, "P", "/p/a.cpp");
  entry(r, Entry::USINGDIR_SEC, "Q", "/p/a.cpp"); // through the used P: P::Q
  entry(file, Entry::USINGDIR_SEC, "P", "/p/a.cpp");
  entry(file, Entry::USINGDIR_SEC, "Q", "/p/a.cpp");      // the file uses P too
  entry(file, Entry::USINGDIR_SEC, "gone.x", "/p/a.cpp"); // made up as gone::x
  parsed(fd, file);
  EntryNav *rootNav = stored();
  buildNamespaceList(rootNav);
  findUsingDirectives(rootNav);

  // M exists at file level as well, so a search that began outside N would give M here.
  EXPECT_EQ("N::M", used(Lumenta::namespaceSDict->find("N")->getUsedNamespaces()));
  EXPECT_EQ("P P::Q", used(Lumenta::namespaceSDict->find("R")->getUsedNamespaces()));
  EXPECT_EQ("P P::Q gone::x", used(fd->getUsedNamespaces()));
  NamespaceDef *gone = Lumenta::namespaceSDict->find("gone::x");
  ASSERT_TRUE(gone != 0);
  EXPECT_TRUE(gone->isArtificial());
}

TEST_F(NamespacePassTest, FortranUseOfAModuleNotInTheInputMakesNoNamespace)
{
  FileDef *fd = inputFile("/p/a.f90");
  Entry *file = new Entry;
  // An unknown module stays unknown in Fortran, whereas gone.x in the test above gets a namespace
  // made up for it.
  entry(file, Entry::USINGDIR_SEC, "iso_c_binding", "/p/a.f90")->lang = SrcLangExt_Fortran;
  parsed(fd, file);
  EntryNav *rootNav = stored();
  buildNamespaceList(rootNav);
  findUsingDirectives(rootNav);
  EXPECT_TRUE(Lumenta::namespaceSDict->find("iso_c_binding") == 0);
  EXPECT_EQ("", used(fd->getUsedNamespaces()));
}

TEST_F(NamespacePassTest, UsingDeclarationsRecordClassesAndImportMembers)
{
  FileDef *fd = inputFile("/p/a.cpp");
  Entry *file = new Entry;
  Entry *n = ns(file, "N", "/p/a.cpp");
  entry(n, Entry::USINGDECL_SEC, "std::string", "/p/a.cpp");
  entry(file, Entry::USINGDECL_SEC, "std.string", "/p/a.cpp"); // the same hidden class
  entry(file, Entry::USINGDECL_SEC, "Base", "/p/a.cpp");
  // Comes after the using declaration that names it, which works because buildClassList() goes
  // over the whole tree before findUsingDeclarations() runs.
  entry(file, Entry::CLASS_SEC, "Base", "/p/a.cpp");
  Entry *derived = entry(file, Entry::CLASS_SEC, "Derived", "/p/a.cpp");
  Entry *imp = entry(derived, Entry::USINGDECL_SEC, "Base::f", "/p/a.cpp", 12);
  imp->protection = Protected;
  entry(derived, Entry::USINGDECL_SEC, "Derived::f", "/p/a.cpp", 13); // its own name: no endless copying
  parsed(fd, file);
  EntryNav *rootNav = stored();
  buildNamespaceList(rootNav);
  buildClassList(rootNav);
  ClassDef *base = Lumenta::classSDict->find("Base");
  ASSERT_TRUE(base != 0);
  // Makes an overload of Base::f and files it twice, with the class and in the global name
  // dictionary.
  auto baseMember = [&](const char *args, Protection p) {
    MemberDef *md =
        new MemberDef("/p/a.h", 3, 1, "void", "f", args, 0, p, Normal, FALSE, Member, MemberType_Function, 0, 0);
    md->setMemberClass(base);
    base->insertMember(md);
    MemberName *mn = Lumenta::memberNameSDict->find("f");
    if (mn == 0) Lumenta::memberNameSDict->append("f", mn = new MemberName("f"));
    mn->append(md);
    return md;
  };
  // This overload alone has a brief text, so the copies show whether it is carried along.
  baseMember("(int)", Public)->setBriefDescription("Base f.", "/p/a.h", 3);
  baseMember("(char)", Protected);
  baseMember("(double)", Private);
  // Runs once the overloads of Base::f exist, since it copies them into Derived.
  findUsingDeclImports(rootNav);
  findUsingDeclarations(rootNav);

  EXPECT_EQ("std::string", names(Lumenta::hiddenClasses));
  ClassDef *hidden = Lumenta::hiddenClasses->find("std::string");
  EXPECT_EQ("<using>", str(hidden->getDefFileName()));
  EXPECT_TRUE(hidden->isArtificial());
  NamespaceDef *nd = Lumenta::namespaceSDict->find("N");
  EXPECT_TRUE(holds(nd->getUsedClasses(), hidden));
  EXPECT_TRUE(holds(fd->getUsedClasses(), hidden));
  EXPECT_TRUE(holds(fd->getUsedClasses(), base));

  ClassDef *d = Lumenta::classSDict->find("Derived");
  MemberNameInfo *mni = d->memberNameInfoSDict() ? d->memberNameInfoSDict()->find("f") : 0;
  ASSERT_TRUE(mni != 0);
  std::string copies;
  MemberNameInfoIterator mii(*mni);
  for (MemberInfo *mi; (mi = mii.current()); ++mii)
  {
    MemberDef *md = mi->memberDef;
    // The import of Base::f copies (int) and (char) as protected and passes over the private
    // (double); Derived::f then adds one more copy of each under its own entry's protection, shown
    // as other.
    copies += str(md->argsString()) + (md->protection() == Protected ? " protected " : " other ") +
              str(md->briefDescription()) + ";";
  }
  // Copied once each, with the declaration's protection, none private; the
  // class's own name copies those copies once more and then stops.
  EXPECT_EQ("(int) protected Base f.;(char) protected ;(int) other Base f.;(char) other ;", copies);
}

TEST_F(NamespacePassTest, IncludingFileInheritsUsingDirectives)
{
  FileDef *hdr = inputFile("/p/b.h");
  FileDef *src = inputFile("/p/a.cpp");
  src->addIncludeDependency(hdr, "b.h", TRUE, FALSE, FALSE);
  Entry *h = new Entry;
  ns(h, "N", "/p/b.h");
  entry(h, Entry::USINGDIR_SEC, "N", "/p/b.h");
  // No entries are stored for a.cpp, so a namespace it uses in the end can come only through the
  // include.
  parsed(hdr, h);
  EntryNav *rootNav = stored();
  buildNamespaceList(rootNav);
  findUsingDirectives(rootNav);
  // Must follow findUsingDirectives(): until then the header has no used namespaces to pass on.
  findIncludedUsingDirectives();
  EXPECT_EQ("N", used(hdr->getUsedNamespaces()));
  EXPECT_EQ("N", used(src->getUsedNamespaces()));
}

} // namespace
