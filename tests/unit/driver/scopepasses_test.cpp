// Finding and building the scope of a qualified name, and the template
// parameter list of a name's last component.
#include "driver/pass_fixture.h"

#include "driver/scopepasses.h"
#include "model/arguments.h"

namespace
{

class ScopeTest : public PassFixture
{
protected:
  ClassDef *placedClass(const char *name, Definition *outer, bool isTemplate = FALSE)
  {
    ClassDef *cd = new ClassDef("/p/a.h", 1, 1, name, ClassDef::Class);
    if (isTemplate) cd->setTemplateArguments(paramList("T"));
    Lumenta::classSDict->append(name, cd);
    outer->addInnerCompound(cd);
    cd->setOuterScope(outer);
    return cd;
  }

  NamespaceDef *placedNamespace(const char *name, Definition *outer)
  {
    NamespaceDef *nd = new NamespaceDef("/p/a.h", 1, 1, name);
    Lumenta::namespaceSDict->inSort(name, nd);
    outer->addInnerCompound(nd);
    nd->setOuterScope(outer);
    return nd;
  }

  // Owned by the caller's list (or copied by the class).
  ArgumentList *paramList(const char *name)
  {
    ArgumentList *al = new ArgumentList;
    Argument *a = new Argument;
    a->type = "class";
    a->name = name;
    al->append(a);
    m_lists.emplace_back(al);
    return al;
  }

  std::vector<std::unique_ptr<ArgumentList>> m_lists;
};

TEST_F(ScopeTest, TemplateListBelongsToTheLastComponent)
{
  placedClass("A", Lumenta::globalScope, TRUE);
  placedClass("P", Lumenta::globalScope, FALSE);
  placedNamespace("N", Lumenta::globalScope);
  QList<ArgumentList> lists; // not owning
  ArgumentList *first = paramList("T"), *second = paramList("U");
  lists.append(first);
  lists.append(second);
  QList<ArgumentList> one;
  one.append(first);
  const struct
  {
    const char *name;
    QList<ArgumentList> *lists;
    ArgumentList *expected;
  } cases[] = {
      {"A::B", &lists, second},       // the template scope takes the first list
      {"A::B<U>::C", &lists, second}, // B is no known class
      {"A<T>::B", &lists, first},     // callers strip the scope's specifier first
      {"P::B", &lists, first},        // a plain class takes none
      {"N::B", &lists, first},        // nor does a namespace
      {"Unknown::B", &lists, first},  // nor an unknown scope
      {"B", &lists, first},
      {"A::B", &one, 0}, // the lists ran out
      {"A::B", 0, 0},
  };
  for (const auto &c : cases) EXPECT_EQ(c.expected, getTemplateArgumentsFromName(c.name, c.lists)) << c.name;
}

TEST_F(ScopeTest, BuildingMakesPlaceholderNamespacesAndLinksEveryStep)
{
  ClassDef *x = placedClass("X", Lumenta::globalScope);
  Definition *scope = buildScopeFromQualifiedName("X::Y::Z::C", 3, SrcLangExt_Cpp);
  ASSERT_TRUE(scope != 0);
  EXPECT_EQ("X::Y::Z", str(scope->name()));
  EXPECT_EQ("X::Y X::Y::Z", names(Lumenta::namespaceSDict)); // X is the class
  NamespaceDef *y = Lumenta::namespaceSDict->find("X::Y");
  EXPECT_EQ("[generated]", str(y->getDefFileName()));
  EXPECT_EQ(SrcLangExt_Cpp, y->getLanguage());
  EXPECT_EQ(x, y->getOuterScope());
  EXPECT_EQ(y, scope->getOuterScope());
  // Building again finds what exists and makes nothing new.
  EXPECT_EQ(scope, buildScopeFromQualifiedName("X::Y::Z::D", 3, SrcLangExt_Cpp));
  EXPECT_EQ(2u, Lumenta::namespaceSDict->count());
  EXPECT_EQ(Lumenta::globalScope, buildScopeFromQualifiedName("C", 0, SrcLangExt_Cpp));
  // Fewer components than asked for: the walk ends at the last one.
  EXPECT_EQ(x, buildScopeFromQualifiedName("X", 4, SrcLangExt_Cpp));
}

TEST_F(ScopeTest, FindingWalksInnerCompoundsThenUsedNamespacesThenUsingDeclarations)
{
  NamespaceDef *n = placedNamespace("N", Lumenta::globalScope);
  ClassDef *a = placedClass("N::A", n);
  ClassDef *i = placedClass("N::A::I", a);
  ClassDef *t = placedClass("T", Lumenta::globalScope, TRUE);
  FileDef *plain = inputFile("/p/plain.cpp");
  FileDef *usingN = inputFile("/p/using.cpp");
  usingN->addUsingDirective(n);
  const struct
  {
    const char *name;
    FileDef *file;
    Definition *expected;
  } cases[] = {
      {"C", plain, Lumenta::globalScope},
      {"", plain, Lumenta::globalScope},
      {"N::A::I::f", plain, i},
      {"T<int>::X", plain, t}, // specifiers do not take part
      {"A::I::f", plain, 0},
      {"A::I::f", usingN, i}, // reached as N::A::I
      {"A::Z::f", usingN, 0},
      {"Q::f", usingN, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.expected, findScopeFromQualifiedName(Lumenta::globalScope, c.name, c.file)) << c.name;

  // `using M::C;` lets C::D be placed although C is not visible globally.
  g_usingDeclarations.insert("M::C", plain);
  Definition *scope = findScopeFromQualifiedName(Lumenta::globalScope, "C::D", plain);
  ASSERT_TRUE(scope != 0);
  EXPECT_EQ("M::C", str(scope->name()));
  EXPECT_EQ("M", outerName(scope));
}

} // namespace
