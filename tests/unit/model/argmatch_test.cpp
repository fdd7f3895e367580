// Argument-list matching through canonical types, the merging of a
// declaration's and a definition's arguments, and class distances.
#include "model/resolve.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "qtools/warncapture.h"
#include "testsupport/resolve_support.h"

namespace
{

class ArgMatchTest : public ResolveModelTest
{
protected:
  // Lists owned by the test.
  ArgumentList *list(const char *text)
  {
    m_lists.emplace_back(args(text));
    return m_lists.back().get();
  }

  bool match(Definition *srcScope, const char *src, Definition *dstScope, const char *dst, bool checkCV = false)
  {
    return matchArguments2(srcScope, 0, list(src), dstScope, 0, list(dst), checkCV);
  }

  static std::string types(ArgumentList *al)
  {
    std::string s;
    ArgumentListIterator it(*al);
    for (Argument *a; (a = it.current()); ++it) s += (s.empty() ? "" : "|") + str(a->type) + "/" + str(a->name);
    return s;
  }

  std::vector<std::unique_ptr<ArgumentList>> m_lists;
};

TEST_F(ArgMatchTest, EmptyListMatchesVoidAndGainsTheVoidArgument)
{
  Definition *g = Lumenta::globalScope;
  ArgumentList *empty = list("()");
  ArgumentList *voidList = list("(void)");
  EXPECT_TRUE(matchArguments2(g, 0, empty, g, 0, voidList, false));
  EXPECT_EQ(types(empty), "void/");
  ArgumentList *empty2 = list("()");
  EXPECT_TRUE(matchArguments2(g, 0, list("(void)"), g, 0, empty2, false));
  EXPECT_EQ(types(empty2), "void/");
}

TEST_F(ArgMatchTest, Signatures)
{
  Definition *g = Lumenta::globalScope;
  NamespaceDef *n = ns("N");
  cls("A", n);
  cls("B", n);
  typedefIn(n, "AT1", "A");
  typedefIn(n, "AT2", "A");
  struct Case
  {
    Definition *srcScope;
    const char *src;
    Definition *dstScope;
    const char *dst;
    bool checkCV;
    bool match;
  };
  const Case cases[] = {
      {g, "(int)", g, "(int,int)", false, false},
      {g, "(int a)", g, "(int b)", false, true},
      {g, "(int)", g, "(char)", false, false},
      {g, "(int) const", g, "(int)", false, true},
      {g, "(int) const", g, "(int)", true, false},
      {g, "(int) volatile", g, "(int) volatile", true, true},
      {g, "(const int x)", g, "(int x)", false, true}, // a top-level const does not count
      {g, "(const char *p)", g, "(char *p)", false, false},
      {n, "(AT1 a)", n, "(AT2 b)", false, true},  // two typedef names of one class
      {n, "(A *a)", g, "(N::A *a)", false, true}, // with and without the namespace
      {n, "(A a)", n, "(B a)", false, false},
      {g, "(class X x)", g, "(X x)", false, true},
      {g, "(int a[3])", g, "(int a[3])", false, true},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.src) + " vs " + c.dst);
    EXPECT_EQ(match(c.srcScope, c.src, c.dstScope, c.dst, c.checkCV), c.match);
  }
  EXPECT_TRUE(matchArguments2(g, 0, 0, g, 0, 0, false));
  EXPECT_FALSE(matchArguments2(g, 0, list("()"), g, 0, 0, false));
}

// The passes skip the renaming of a list the counts exclude: such a list
// must fail the comparison and come out of it unchanged.
TEST_F(ArgMatchTest, CountsThatExcludeAMatchFailItWithoutEdits)
{
  Definition *g = Lumenta::globalScope;
  struct Case
  {
    const char *src, *dst;
    bool checkCV, excluded;
  };
  const Case cases[] = {
      {"(int)", "(int,int)", false, true},
      {"()", "(int)", false, true},
      {"()", "(void)", false, false}, // the empty list gains the void
      {"(void)", "()", false, false},
      {"(void)", "(int,int)", false, true},
      {"(int) const", "(int)", true, true},
      {"(int) const", "(int)", false, false},
      {"(int) volatile", "(int)", true, true},
      {"(int)", "(char)", false, false}, // only the types tell
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.src) + " vs " + c.dst);
    ArgumentList *src = list(c.src), *dst = list(c.dst);
    EXPECT_EQ(argumentCountsExclude(src, dst, c.checkCV), c.excluded);
    if (!c.excluded) continue;
    std::string before = types(src) + "#" + types(dst);
    EXPECT_FALSE(matchArguments2(g, 0, src, g, 0, dst, c.checkCV));
    EXPECT_EQ(types(src) + "#" + types(dst), before);
  }
  EXPECT_FALSE(argumentCountsExclude(0, list("(int)"), false)); // no list: the caller decides
}

TEST_F(ArgMatchTest, NameThatEndsTheOtherTypeMovesIntoTheType)
{
  Definition *g = Lumenta::globalScope;
  ArgumentList *src = list("(unsigned int)"); // read as type "unsigned", name "int"
  Argument *a = src->getFirst();
  a->type = "unsigned";
  a->name = "int";
  ArgumentList *dst = list("(unsigned int i)");
  EXPECT_TRUE(matchArguments2(g, 0, src, g, 0, dst, false));
  EXPECT_EQ(types(src), "unsigned int/");
  EXPECT_EQ(str(a->canType), str(dst->getFirst()->canType));
}

TEST_F(ArgMatchTest, CanonicalTypesAreCachedAndNullScopesReported)
{
  ClassDef *a = cls("A");
  ArgumentList *src = list("(A x)");
  ArgumentList *dst = list("(A y)");
  EXPECT_TRUE(matchArguments2(Lumenta::globalScope, 0, src, Lumenta::globalScope, 0, dst, false));
  EXPECT_EQ(str(src->getFirst()->canType), "A");
  // the cached text is what is compared from then on
  src->getFirst()->canType = "Other";
  EXPECT_FALSE(matchArguments2(Lumenta::globalScope, 0, src, Lumenta::globalScope, 0, dst, false));
  (void)a;

  WarnCapture capture;
  EXPECT_TRUE(matchArguments2(0, 0, list("(int)"), 0, 0, list("(int)"), false));
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_NE(capture.messages()[0].find("ASSERT: \"srcScope!=0 && dstScope!=0\""), std::string::npos)
      << capture.messages()[0];
}

// While the pages are written the lists are frozen: a comparison answers
// as before but changes neither list, and a canonical type is that of the
// scope asking, whichever scope compared the argument first.
TEST_F(ArgMatchTest, FrozenListsAreComparedAsTheyStand)
{
  Definition *g = Lumenta::globalScope;
  setArgumentListsFrozen(true);
  ArgumentList *empty = list("()");
  EXPECT_TRUE(matchArguments2(g, 0, empty, g, 0, list("(void)"), false));
  EXPECT_TRUE(matchArguments2(g, 0, list("(void)"), g, 0, empty, false));
  EXPECT_EQ(types(empty), "");
  ArgumentList *src = list("(unsigned int)");
  src->getFirst()->type = "unsigned";
  src->getFirst()->name = "int";
  ArgumentList *dst = list("(unsigned int i)");
  EXPECT_TRUE(matchArguments2(g, 0, src, g, 0, dst, false));
  EXPECT_TRUE(matchArguments2(g, 0, dst, g, 0, src, false));
  // as it stands, not as the comparison before left it ("unsigned int")
  EXPECT_TRUE(matchArguments2(g, 0, src, g, 0, list("(unsigned)"), false));
  EXPECT_EQ(types(src), "unsigned/int");
  EXPECT_TRUE(src->getFirst()->canType.isEmpty());
  EXPECT_TRUE(dst->getFirst()->canType.isEmpty());
  setArgumentListsFrozen(false);
  EXPECT_EQ(argumentListsFrozen(), false);
}

TEST_F(ArgMatchTest, FrozenCanonicalTypesDoNotDependOnWhichScopeComparedFirst)
{
  Definition *g = Lumenta::globalScope;
  NamespaceDef *n1 = ns("N1");
  NamespaceDef *n2 = ns("N2");
  cls("A", n1);
  cls("A", n2);
  for (bool n1First : {true, false})
  {
    SCOPED_TRACE(n1First ? "N1 first" : "N2 first");
    setArgumentListsFrozen(true);
    ArgumentList *shared = list("(A x)");
    NamespaceDef *order[] = {n1First ? n1 : n2, n1First ? n2 : n1};
    for (NamespaceDef *scope : order)
    {
      bool inN1 = scope == n1;
      EXPECT_TRUE(matchArguments2(scope, 0, shared, g, 0, list(inN1 ? "(N1::A y)" : "(N2::A y)"), false));
      EXPECT_FALSE(matchArguments2(scope, 0, shared, g, 0, list(inN1 ? "(N2::A y)" : "(N1::A y)"), false));
    }
    setArgumentListsFrozen(false);
  }
  // a type the building passes kept in the argument stays part of the model
  setArgumentListsFrozen(true);
  ArgumentList *kept = list("(A x)");
  kept->getFirst()->canType = "N1::A";
  EXPECT_TRUE(matchArguments2(n2, 0, kept, g, 0, list("(N1::A y)"), false));
  setArgumentListsFrozen(false);
}

// The passes that match declarations with definitions compare copies of
// lists made for one comparison: the canonical types are remembered for
// the scope they were read from, and only while such a pass runs.
TEST_F(ArgMatchTest, MatchingPassesRememberCanonicalTypesPerScopeWhileTheyRun)
{
  Definition *g = Lumenta::globalScope;
  NamespaceDef *n1 = ns("N1");
  NamespaceDef *n2 = ns("N2");
  cls("A", n1);
  cls("A", n2);
  {
    MatchingPass pass;
    for (int round = 0; round < 2; round++)
    {
      EXPECT_TRUE(matchArguments2(n1, 0, list("(A x)"), g, 0, list("(N1::A y)"), false));
      EXPECT_FALSE(matchArguments2(n2, 0, list("(A x)"), g, 0, list("(N1::A y)"), false));
      EXPECT_TRUE(matchArguments2(n2, 0, list("(A x)"), g, 0, list("(N2::A y)"), false));
    }
    EXPECT_FALSE(matchArguments2(n1, 0, list("(B x)"), g, 0, list("(N1::B y)"), false));
  }
  cls("B", n1); // a later pass may add a type
  MatchingPass pass;
  EXPECT_TRUE(matchArguments2(n1, 0, list("(B x)"), g, 0, list("(N1::B y)"), false));
}

// A file takes part in a canonical type through its using directives and
// its language alone: the files without directives share the types a
// matching pass remembers, a file with one has its own, and a Java file's
// are not a C++ file's, in whatever order the files come.
TEST_F(ArgMatchTest, MatchingPassesShareTypesOnlyAmongFilesThatReadThemAlike)
{
  Definition *g = Lumenta::globalScope;
  NamespaceDef *n = ns("N");
  cls("A", n);
  FileDef *usingN = file("using.h");
  usingN->addUsingDirective(n);
  FileDef *plain1 = file("plain1.h");
  FileDef *plain2 = file("plain2.h");
  FileDef *java = file("Plain.java");
  java->setLanguage(SrcLangExt_Java);
  for (bool usingFirst : {true, false})
  {
    SCOPED_TRACE(usingFirst ? "file with the directive first" : "files without it first");
    MatchingPass pass;
    auto asNA = [&](FileDef *fd) { return matchArguments2(g, fd, list("(A x)"), g, 0, list("(N::A y)"), false); };
    if (usingFirst)
    {
      EXPECT_TRUE(asNA(usingN));
    }
    EXPECT_FALSE(asNA(plain1));
    EXPECT_FALSE(asNA(plain2));
    EXPECT_TRUE(asNA(usingN));
    // "final" is no part of a Java parameter's type, and a C++ type's word
    auto finalIsType = [&](FileDef *fd) {
      return !matchArguments2(g, fd, list("(final String s)"), g, fd, list("(String t)"), false);
    };
    if (usingFirst)
    {
      EXPECT_FALSE(finalIsType(java)); // the Java file first
    }
    EXPECT_TRUE(finalIsType(plain1));
    EXPECT_FALSE(finalIsType(java));
    EXPECT_TRUE(finalIsType(plain2));
  }
}

// The remembered type is shared by arguments of one type and other names,
// but not where the name or the array bounds are part of the type: what a
// matching pass answers is what a comparison outside one answers, in
// whatever order the lists come.
TEST_F(ArgMatchTest, MatchingPassesShareTypesOnlyWhereTheNameIsNoPartOfThem)
{
  Definition *g = Lumenta::globalScope;
  cls("A", ns("N"));
  const char *lists[] = {"(N::A x)", "(N::A y)", "(A x)",          "(int a[2])",     "(int b[2])",
                         "(int b[3])", "(const A)", "(A const)",    "(volatile int)", "(int volatile)",
                         "(int)",      "(A const x)", "(const int)"};
  std::map<std::pair<int, int>, bool> fresh;
  int same = 0, n = (int)(sizeof(lists) / sizeof(lists[0]));
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) same += fresh[std::make_pair(i, j)] = matchArguments2(g, 0, list(lists[i]), g, 0, list(lists[j]), false);
  EXPECT_GT(same, n); // more pairs alike than each list with itself
  EXPECT_LT(same, n * n);
  MatchingPass pass;
  for (int round = 0; round < 2; round++)
    for (int i = n - 1; i >= 0; i--)
      for (int j = 0; j < n; j++)
        EXPECT_EQ(matchArguments2(g, 0, list(lists[i]), g, 0, list(lists[j]), false), fresh[std::make_pair(i, j)])
            << lists[i] << " " << lists[j] << " round " << round;
}

TEST_F(ArgMatchTest, MergeArguments)
{
  struct Case
  {
    const char *src;
    const char *dst;
    bool force;
    const char *srcAfter;
    const char *dstAfter;
  };
  const Case cases[] = {
      {"(int)", "(int x)", false, "int/x", "int/x"},
      {"(int x)", "(int)", false, "int/x", "int/x"},
      {"(int a)", "(int b)", false, "int/a", "int/b"},
      {"(int a)", "(int b)", true, "int/b", "int/b"},
      {"(A)", "(N::A a)", false, "N::A/a", "N::A/a"}, // the scope travels with the name
      {"(N::A a)", "(A)", false, "N::A/a", "N::A/a"},
      {"(int, char)", "(int a)", false, "int/|char/", "int/a"}, // different lengths: nothing
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.src) + " + " + c.dst);
    ArgumentList *src = list(c.src);
    ArgumentList *dst = list(c.dst);
    mergeArguments(src, dst, c.force);
    EXPECT_EQ(types(src), c.srcAfter);
    EXPECT_EQ(types(dst), c.dstAfter);
  }

  // defaults and documentation go to the side that lacks them; a
  // documented side keeps its name
  ArgumentList *decl = list("(int a = 3)");
  ArgumentList *def = list("(int b)");
  def->getFirst()->docs = "the count";
  mergeArguments(decl, def);
  EXPECT_EQ(str(def->getFirst()->defval), "3");
  EXPECT_EQ(str(decl->getFirst()->docs), "the count");
  EXPECT_EQ(str(decl->getFirst()->name), "b");

  // a qualifier taken for the name goes back into the type
  ArgumentList *q1 = list("(int)");
  ArgumentList *q2 = list("(int)");
  q1->getFirst()->type = "A *";
  q1->getFirst()->name = "const";
  q2->getFirst()->type = "A * const";
  mergeArguments(q1, q2);
  EXPECT_EQ(types(q1), "A * const/");
  mergeArguments(0, q2);

  // a canonical type cached before the merge changed the type is dropped
  ArgumentList *m1 = list("(A)");
  ArgumentList *m2 = list("(N::A a)");
  matchArguments2(Lumenta::globalScope, 0, m1, Lumenta::globalScope, 0, m2, false);
  EXPECT_FALSE(m1->getFirst()->canType.isEmpty());
  mergeArguments(m1, m2);
  EXPECT_TRUE(m1->getFirst()->canType.isEmpty());
}

TEST_F(ArgMatchTest, ClassDistances)
{
  ClassDef *top = cls("Top");
  ClassDef *mid = cls("Mid");
  ClassDef *low = cls("Low");
  ClassDef *other = cls("Other");
  mid->insertBaseClass(top, "Top", Public, Normal);
  low->insertBaseClass(mid, "Mid", Public, Normal);
  EXPECT_EQ(minClassDistance(low, low), 0);
  EXPECT_EQ(minClassDistance(low, mid), 1);
  EXPECT_EQ(minClassDistance(low, top), 2);
  EXPECT_EQ(minClassDistance(low, other), 100000);

  // a category stands for the class it extends
  ClassDef *category = cls("Mid(Extra)");
  category->setCategoryOf(mid);
  EXPECT_EQ(minClassDistance(low, category), 1);

  // a cycle through two bases: -1 with one warning, and quickly
  ClassDef *c1 = cls("C1");
  ClassDef *c2 = cls("C2");
  ClassDef *c3 = cls("C3");
  c1->insertBaseClass(c2, "C2", Public, Normal);
  c1->insertBaseClass(c3, "C3", Public, Normal);
  c2->insertBaseClass(c1, "C1", Public, Normal);
  c2->insertBaseClass(c3, "C3", Public, Normal);
  c3->insertBaseClass(c1, "C1", Public, Normal);
  c3->insertBaseClass(c2, "C2", Public, Normal);
  std::string err = stderrOf([&] { EXPECT_EQ(minClassDistance(c1, other), -1); });
  EXPECT_EQ(count(err, "seem to have a recursive inheritance relation!"), 1) << err;
}

TEST_F(ArgMatchTest, DeepChainIsMeasuredWithoutLimit)
{
  // 20,000 levels: no recursion per level, and no recursion warning for a
  // hierarchy that has no cycle.
  const int depth = 20000;
  std::vector<ClassDef *> chain;
  for (int i = 0; i < depth; i++)
  {
    chain.push_back(cls(("C" + std::to_string(i)).c_str()));
    if (i > 0) chain[i]->insertBaseClass(chain[i - 1], "C", Public, Normal);
  }
  std::string err = stderrOf([&] {
    EXPECT_EQ(minClassDistance(chain[1000], chain[0]), 1000);
    EXPECT_EQ(minClassDistance(chain.back(), chain[0]), depth - 1);
    EXPECT_EQ(minClassDistance(chain.back(), chain[0], 3), depth + 2);
    EXPECT_EQ(minClassDistance(chain[0], chain[1]), 100000);
  });
  EXPECT_EQ(err, "");
  // A cycle at the bottom is still a recursive hierarchy.
  chain[0]->insertBaseClass(chain[999], "C", Public, Normal);
  err = stderrOf([&] { EXPECT_EQ(minClassDistance(chain[999], chain.back()), -1); });
  EXPECT_EQ(count(err, "seem to have a recursive inheritance relation!"), 1) << err;
}

TEST_F(ArgMatchTest, DeepDiamondsAreMeasuredOnce)
{
  // Each level derives from both classes of the level above: 2^60 paths.
  const int levels = 60;
  std::vector<ClassDef *> left, right;
  for (int i = 0; i < levels; i++)
  {
    left.push_back(cls(("L" + std::to_string(i)).c_str()));
    right.push_back(cls(("R" + std::to_string(i)).c_str()));
    if (i == 0) continue;
    for (ClassDef *cd : {left[i], right[i]})
    {
      cd->insertBaseClass(left[i - 1], "L", Public, Normal);
      cd->insertBaseClass(right[i - 1], "R", Public, Normal);
    }
  }
  ClassDef *unrelated = cls("Unrelated");
  EXPECT_EQ(minClassDistance(left[levels - 1], right[0]), levels - 1);
  EXPECT_EQ(minClassDistance(left[levels - 1], unrelated), 100000);
}

} // namespace
