// Documentation for file and namespace members, and the renaming of
// template parameters between a declaration and a definition.
#include "driver/pass_fixture.h"

#include "driver/globalmember.h"
#include "model/arguments.h"
#include "model/define.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "pre/definemanager.h"

namespace
{

// Builds a parameter list from (type, name) pairs, in the order given. The list is allocated with
// new and belongs to the caller, so the tests hand it to an auto-deleting QList or a unique_ptr.
// Empty braces give a list without arguments, not a null pointer. A pair such as {"class U", ""}
// is the nameless form, with the whole text in the type.
ArgumentList *params(std::initializer_list<std::pair<const char *, const char *>> typeAndName)
{
  ArgumentList *al = new ArgumentList;
  for (const auto &tn : typeAndName)
  {
    Argument *a = new Argument;
    a->type = tn.first;
    a->name = tn.second;
    al->append(a);
  }
  return al;
}

// Adds to the pass fixture a way to register file members and a way to file documentation blocks,
// so a test can run findGlobalMember on a loaded block and then look at the documentation of the
// members.
class GlobalMemberTest : public PassFixture
{
protected:
  MemberDef *fileMember(const char *name, const char *args, FileDef *fd, NamespaceDef *nd = 0, bool stat = FALSE)
  {
    ArgumentList al;
    stringToArgumentList(args, &al);
    MemberDef *md = new MemberDef(fd->absFilePath(), 5, 1, "void", name, args, 0, Public, Normal, stat, Member,
                                  MemberType_Function, 0, &al);
    md->setFileDef(fd);
    if (nd) md->setNamespace(nd);
    MemberName *mn = Lumenta::functionNameSDict->find(name);
    // Members of one name share a single MemberName. A second "f" is appended to the existing set,
    // which is what makes the lookup choose between candidates.
    if (mn == 0) Lumenta::functionNameSDict->append(name, mn = new MemberName(name));
    mn->append(md);
    return md;
  }

  // A documentation block filed as parsing `fd` leaves it.
  void addBlock(FileDef *fd, int section, const char *name, const char *args, const char *doc)
  {
    Entry *f = new Entry;
    Entry *e = entry(f, section, name, fd->absFilePath(), 12);
    e->args = args;
    e->doc = doc;
    if (e->argList == 0) e->argList = new ArgumentList;
    // The arguments are kept twice, as text in args and as a parsed list. The list has to exist
    // before it can be filled, hence the check above.
    stringToArgumentList(args, e->argList);
    parsed(fd, f);
  }

  // The stored block number `i`, loaded as the member pass holds it.
  EntryNav *loaded(int i)
  {
    // Storing happens on the first call only, so a test adds its blocks before it loads one. The
    // index counts from zero in the order of the root's children. The entry stays loaded until the
    // caller calls releaseEntry().
    if (!m_stored)
    {
      stored();
      m_stored = TRUE;
    }
    EntryNavListIterator it(*m_rootNav->children());
    for (; i > 0; i--) ++it;
    EntryNav *nav = it.current();
    loadEntryOrExit(nav);
    return nav;
  }

  // Returns child 0, so it suits a test that files a single block in a freshly set up fixture.
  EntryNav *block(FileDef *fd, int section, const char *name, const char *args, const char *doc)
  {
    addBlock(fd, section, name, args, doc);
    return loaded(0);
  }

  // Lives in this class, so the inherited SetUp() does not reset it; a test that sets the fixture
  // up again by hand must clear it too.
  bool m_stored = FALSE;
};

TEST_F(GlobalMemberTest, BlockGoesToTheMemberOfItsNamespaceOrFile)
{
  FileDef *a = inputFile("/p/a.c");
  FileDef *b = inputFile("/p/b.c");
  NamespaceDef *n = new NamespaceDef("/p/a.c", 1, 1, "N");
  NamespaceDef *m = new NamespaceDef("/p/a.c", 1, 1, "M");
  Lumenta::namespaceSDict->inSort("N", n);
  Lumenta::namespaceSDict->inSort("M", m);
  // The two f differ only in namespace, and the two static g below only in file. Neither name nor
  // arguments can decide, so a block landing on the wrong one shows in the documentation checks.
  MemberDef *nf = fileMember("f", "(int)", a, n);
  MemberDef *mf = fileMember("f", "(int)", a, m);
  MemberDef *ga = fileMember("g", "()", a, 0, TRUE);
  MemberDef *gb = fileMember("g", "()", b, 0, TRUE);

  addBlock(a, Entry::MEMBERDOC_SEC, "f", "(int)", "N's f.");
  addBlock(b, Entry::MEMBERDOC_SEC, "g", "()", "b's g.");
  // Index 0 is the block for f and index 1 the one for g, following the order of the addBlock
  // calls.
  EntryNav *nav = loaded(0);
  EXPECT_TRUE(findGlobalMember(nav, "N", "void", "f", "", "(int)", "void N::f"));
  nav->releaseEntry();
  EXPECT_EQ("N's f.", str(nf->documentation()));
  EXPECT_EQ("", str(mf->documentation()));
  nav = loaded(1);
  EXPECT_TRUE(findGlobalMember(nav, "", "void", "g", "", "()", "void g"));
  nav->releaseEntry();
  EXPECT_EQ("", str(ga->documentation()));
  EXPECT_EQ("b's g.", str(gb->documentation()));
}

// The file name and the operator both hold a percent sign. "100%done" contains "%d", so a message
// that were used as a format string somewhere on its way would come out changed, and the exact
// comparison would fail.
TEST_F(GlobalMemberTest, UnplaceableBlocksWarnAsPlainText)
{
  const struct
  {
    int section;
    const char *type;
    const char *name;
    const char *decl;
    // The return value is not a sign that documentation was placed: "gone" yields TRUE along with
    // a warning. FALSE is expected for a scoped name such as "A::f" and for an empty name, both
    // without a warning.
    bool result;
    const char *warning; // "" for none
  } cases[] = {
      {Entry::FUNCTION_SEC, "void", "operator%", "void operator%", TRUE,
       "/p/100%done.cpp:12: Warning: no matching file member found for \nvoid operator%(char)\n"
       "Possible candidates:\n 'void operator%(int)' at line 5 of file /p/100%done.cpp\n"},
      {Entry::MEMBERDOC_SEC, "void", "operator%", "void operator%", TRUE, ""}, // only definitions warn
      {Entry::FUNCTION_SEC, "void", "gone", "void gone", TRUE,
       "/p/100%done.cpp:12: Warning: documented symbol `void gone' was not declared or defined.\n"},
      {Entry::FUNCTION_SEC, "friend class", "Pal", "friend class Pal", TRUE, ""},
      {Entry::FUNCTION_SEC, "void", "A::f", "void A::f", FALSE, ""},
      {Entry::FUNCTION_SEC, "void", "", "void", FALSE, ""},
  };
  for (const auto &c : cases)
  {
    // Every case starts from a fresh fixture, since block() reads child 0 and the candidate list
    // must show just the one member registered below.
    TearDown();
    SetUp();
    m_stored = FALSE;
    FileDef *pct = inputFile("/p/100%done.cpp");
    // Takes (int) while the block says (char). The name is found but the arguments differ, which
    // leads to the warning with candidates; "gone" finds no such name and gets the shorter text.
    fileMember("operator%", "(int)", pct);
    EntryNav *nav = block(pct, c.section, c.name, "(char)", "doc");
    // block() takes no type, so it is set on the loaded entry, before the search runs.
    nav->entry()->type = c.type;
    bool result = TRUE;
    std::string warnings =
        warningsOf([&] { result = findGlobalMember(nav, "", c.type, c.name, "", "(char)", c.decl); });
    nav->releaseEntry();
    EXPECT_EQ(c.result, result) << c.decl;
    EXPECT_EQ(c.warning, warnings) << c.decl;
  }
}

TEST_F(GlobalMemberTest, TemplateParametersAreRenamedForTheDefinition)
{
  QList<ArgumentList> src, dst, shortList, none;
  src.setAutoDelete(TRUE);
  dst.setAutoDelete(TRUE);
  shortList.setAutoDelete(TRUE);
  src.append(params({{"class", "T"}}));
  dst.append(params({{"class U", ""}}));
  shortList.append(params({}));
  // This call has a side effect the next checks rely on: the nameless "class U" in dst is split in
  // place into type "class" and name "U". The checks on split must therefore come after it.
  EXPECT_EQ("const U &", str(substituteTemplatesInString(src, dst, 0, "const T &")));
  Argument *split = dst.getFirst()->getFirst();
  EXPECT_EQ("class", str(split->type));
  EXPECT_EQ("U", str(split->name));
  EXPECT_EQ("Tx<U>", str(substituteTemplatesInString(src, dst, 0, "Tx<T>")));
  // Without a destination name the function's own template argument serves.
  std::unique_ptr<ArgumentList> funcArgs(params({{"int", ""}}));
  // Holds one list without parameters, so T has no partner by place. The first function template
  // argument, "int", is used instead and "T *" becomes "int *".
  QList<ArgumentList> unnamed;
  unnamed.setAutoDelete(TRUE);
  unnamed.append(params({}));
  EXPECT_EQ("int *", str(substituteTemplatesInString(src, unnamed, funcArgs.get(), "T *")));

  // Renaming touches types, not parameter names: a and b stay. The const specifier and the
  // trailing return type have to reach the new list as well.
  std::unique_ptr<ArgumentList> decl(params({{"T", "a"}, {"const T &", "b"}}));
  decl->constSpecifier = TRUE;
  decl->trailingReturnType = "T";
  ArgumentList def;
  substituteTemplatesInArgList(src, dst, decl.get(), &def);
  EXPECT_EQ("U|a const U &|b ", [&] {
    std::string s;
    ArgumentListIterator it(def);
    for (Argument *a; (a = it.current()); ++it) s += str(a->type) + "|" + str(a->name) + " ";
    return s;
  }());
  EXPECT_TRUE(def.constSpecifier);
  EXPECT_EQ("U", str(def.trailingReturnType));

  // Only whole words are renamed, whatever stands around them.
  struct WordCase
  {
    const char *type, *renamed;
  } words[] = {
      {"", ""},
      {"int", "int"},
      {"T2 T_ _T T", "T2 T_ _T U"},
      {"1T", "1U"},
      {"\xc3\xa9T", "\xc3\xa9U"},
      {"std::vector<T>*", "std::vector<U>*"},
      {"T::type(*)(T)", "U::type(*)(U)"},
  };
  for (const WordCase &c : words) EXPECT_EQ(c.renamed, str(substituteTemplatesInString(src, dst, 0, c.type))) << c.type;
  EXPECT_EQ("", str(substituteTemplatesInString(src, dst, 0, QCString()))); // a type never written

  // Lists are compared pairwise by their number of parameters. A source list without a partner
  // also counts as a specialization, but a destination list without one does not.
  EXPECT_TRUE(isSpecialization(src, shortList)); // one parameter against none
  EXPECT_FALSE(isSpecialization(src, dst));
  EXPECT_TRUE(isSpecialization(src, none));
  EXPECT_FALSE(isSpecialization(none, src)); // extra destination lists do not count
}

// Parameters pair by place: a text changes where a paired parameter is named
// otherwise, whatever the other parameters' names are.
TEST_F(GlobalMemberTest, TemplateParametersPairByPlace)
{
  // The swapped pair shows why renaming has to be a single pass. "f(T, U)" with T to U and U to T
  // gives "f(U, T)"; replacing one name after the other would give "f(U, U)" and then "f(T, T)". A
  // parameter whose partner is missing or nameless keeps its own name.
  struct Case
  {
    std::initializer_list<std::pair<const char *, const char *>> decl, def;
    const char *type, *renamed;
  } cases[] = {
      {{{"class", "T"}, {"int", "N"}}, {{"class", "T"}, {"int", "N"}}, "A<T, N> *", "A<T, N> *"},
      {{{"class", "T"}, {"class", "U"}}, {{"class", "T"}, {"class", "V"}}, "f(T, U)", "f(T, V)"},
      {{{"class", "T"}, {"class", "U"}}, {{"class", "U"}, {"class", "T"}}, "f(T, U)", "f(U, T)"},
      {{{"class", "T"}, {"int", "N"}}, {{"class", "T"}, {"int", ""}}, "A<T, N>", "A<T, N>"},
      {{{"class", "T"}}, {{"class", "T"}, {"class", "X"}}, "T X", "T X"},
      {{{"class T", ""}}, {{"class", "T"}}, "T &", "T &"},
      {{{"class", "T"}, {"class", "U"}}, {{"class", "T"}}, "U<T>", "U<T>"},
      // a name given twice: the first pair whose definition names it
      {{{"class", "T"}, {"class", "T"}}, {{"int", ""}, {"class", "V"}}, "T *", "V *"},
  };
  for (const Case &c : cases)
  {
    // Built anew for every case, because a renaming may split a nameless parameter of dst in
    // place.
    QList<ArgumentList> src, dst;
    src.setAutoDelete(TRUE);
    dst.setAutoDelete(TRUE);
    src.append(params(c.decl));
    dst.append(params(c.def));
    EXPECT_EQ(c.renamed, str(substituteTemplatesInString(src, dst, 0, c.type))) << c.type;
    // The same text is sent through the list version too, as an argument type and as a trailing
    // return type; the three results must agree.
    std::unique_ptr<ArgumentList> decl(params({{c.type, "a"}}));
    decl->trailingReturnType = c.type;
    ArgumentList def;
    substituteTemplatesInArgList(src, dst, decl.get(), &def);
    EXPECT_EQ(c.renamed, str(def.getFirst()->type)) << c.type;
    EXPECT_EQ(c.renamed, str(def.trailingReturnType)) << c.type;
  }
  // a nameless "class U" of the definition is split by a renaming that
  // meets it, even where the name stays
  QList<ArgumentList> src, dst;
  src.setAutoDelete(TRUE);
  dst.setAutoDelete(TRUE);
  src.append(params({{"class", "U"}}));
  dst.append(params({{"class U", ""}}));
  // The text comes out unchanged, so only the name checked next shows that the split took place.
  EXPECT_EQ("U *", str(substituteTemplatesInString(src, dst, 0, "U *")));
  EXPECT_EQ("U", str(dst.getFirst()->getFirst()->name));
}

// What makes two template heads and two return types the same, and what
// keeps two templates apart.
TEST_F(GlobalMemberTest, TemplateHeadsAndReturnTypesCompareAsWritten)
{
  // "class" and "typename" are interchangeable, but the pack dots count, so "class" and
  // "typename..." differ. The parameter names are T and U throughout, so a difference in name
  // alone must not matter.
  struct KindCase
  {
    const char *decl, *def;
    bool same;
  } kinds[] = {
      {"class", "typename", TRUE},     {"typename", "class", TRUE}, {"class...", "typename...", TRUE},
      {"class", "typename...", FALSE}, {"typename", "int", FALSE},
  };
  for (const KindCase &c : kinds)
  {
    QList<ArgumentList> src, dst;
    src.setAutoDelete(TRUE);
    dst.setAutoDelete(TRUE);
    src.append(params({{c.decl, "T"}}));
    dst.append(params({{c.def, "U"}}));
    EXPECT_EQ(c.same, sameTemplateParameterKinds(src, dst)) << c.decl << " / " << c.def;
  }

  // A trailing type stands in for "auto": "auto" with " -> Char" compares equal to plain "Char",
  // whichever side has it. Without a trailing type "auto" remains a type of its own and differs
  // from "int".
  struct TypeCase
  {
    const char *declType, *declTrailing, *defType, *defTrailing;
    bool same;
  } types[] = {
      {"auto", " -> Char", "Char", "", TRUE},
      {"Char", "", "auto", " -> Char", TRUE},
      {"auto", " -> enable_if_t<A, int>", "auto", " -> enable_if_t<B, int>", FALSE},
      {"auto", " -> int", "auto", " -> int", TRUE},
      {"decltype(auto)", "", "auto", " -> int", FALSE},
      {"auto", "", "int", "", FALSE},
      {"typename T::bool_type", "", "bool", "", FALSE},
  };
  for (const TypeCase &c : types)
  {
    ArgumentList decl, def;
    decl.trailingReturnType = c.declTrailing;
    def.trailingReturnType = c.defTrailing;
    EXPECT_EQ(c.same, comparableReturnType(c.declType, &decl) == comparableReturnType(c.defType, &def))
        << c.declType << c.declTrailing << " / " << c.defType << c.defTrailing;
  }
  EXPECT_EQ("auto", str(comparableReturnType("auto", 0)));
  EXPECT_EQ("", str(comparableReturnType(QCString())));

  // Words that name object-like macros are left out, and only those.
  Define *api = new Define;
  api->name = "API_DECL";
  DefineManager::instance().addDefine("api.h", api);
  // The comparable form also drops "static" and evens out the spacing, so "vec<2,T>*" reads "vec<
  // 2, T > *". A type made of nothing but the macro becomes empty, and the longer word API_DECLX
  // is kept.
  struct MacroCase
  {
    const char *type, *comparable;
  } macros[] = {
      {"API_DECL int", "int"},
      {"API_DECLX int", "API_DECLX int"},
      {"static API_DECL vec<2,T>*", "vec< 2, T > *"},
      {"API_DECL", ""},
  };
  for (const MacroCase &c : macros) EXPECT_EQ(c.comparable, str(comparableReturnType(c.type))) << c.type;
  // The define is held by a shared instance; removing it keeps API_DECL from being known to tests
  // that run later.
  DefineManager::deleteInstance();
}

// The kinds of two heads whose outer lists rename the words of the last
// one: what a memo keeps for one pair of heads answers for no other, and
// a nameless parameter of the destination is still split.
TEST_F(GlobalMemberTest, TemplateParameterKindsAreAlikeWithAndWithoutMemo)
{
  typedef std::initializer_list<std::pair<const char *, const char *>> Params;
  // The outer lists only supply the renaming; the last lists are compared. With A paired to B, "A
  // N" matches "B M" but not "A M". An outer "int A" against "class B" still gives TRUE. The split
  // is expected only where an outer name is actually met in the last list.
  struct Case
  {
    Params srcOuter, srcLast, dstOuter, dstLast;
    bool same;
    bool splits; // the nameless outer parameter of the destination
  } cases[] = {
      {{{"class", "A"}}, {{"A", "N"}}, {{"class", "B"}}, {{"B", "M"}}, TRUE, FALSE},
      {{{"class", "A"}}, {{"A", "N"}}, {{"class", "B"}}, {{"A", "M"}}, FALSE, FALSE},
      {{{"class", "A"}}, {{"A", "N"}}, {{"class", "A"}}, {{"A", "M"}}, TRUE, FALSE},
      {{{"int", "A"}}, {{"A", "N"}}, {{"class", "B"}}, {{"B", "M"}}, TRUE, FALSE},
      {{{"class", "A"}}, {{"class", "T"}}, {{"class B", ""}}, {{"typename", "U"}}, TRUE, FALSE},
      {{{"class", "A"}}, {{"A", "N"}}, {{"class B", ""}}, {{"B", "M"}}, TRUE, TRUE},
  };
  for (bool memo : {FALSE, TRUE})
  {
    // The memo is not passed to any call: it works by being alive, so the pointer is held for the
    // whole pass. In the first pass it is null.
    std::unique_ptr<TemplateHeadMemo> kept(memo ? new TemplateHeadMemo : 0);
    // The second round asks the same questions again with newly built lists, so answers kept in
    // the first round are put to use while the other cases are around.
    for (int round = 0; round < 2; round++)
    {
      for (const Case &c : cases)
      {
        QList<ArgumentList> src, dst;
        src.setAutoDelete(TRUE);
        dst.setAutoDelete(TRUE);
        // Order matters: the outer list goes first and the list to be compared last.
        src.append(params(c.srcOuter));
        src.append(params(c.srcLast));
        dst.append(params(c.dstOuter));
        dst.append(params(c.dstLast));
        std::string what = str(c.srcLast.begin()->first) + " / " + str(c.dstLast.begin()->first);
        EXPECT_EQ(c.same, sameTemplateParameterKinds(src, dst)) << what << (memo ? " with memo" : "");
        Argument *outer = dst.getFirst()->getFirst();
        if (c.splits)
        {
          EXPECT_EQ("class|B", str(outer->type) + "|" + str(outer->name)) << what;
        }
      }
    }
  }
}

// A member's template head weighed against entries that name their
// parameters otherwise, or return other types: what is kept for one entry
// while a memo lives answers for no other, and a nameless parameter of the
// entry is still split into type and name.
TEST_F(GlobalMemberTest, TemplateHeadsAreWeighedAlikeWithAndWithoutMemo)
{
  // The member's type is renamed before it is compared. With T paired to U, "T" matches the
  // entry's "U" but not the entry's "T", though that is spelled the same. A parameter of kind
  // "int" against "class" fails even when the types would agree.
  struct HeadCase
  {
    const char *mdType, *mdParam, *rootType, *rootParamType, *rootParam;
    bool same;
  } cases[] = {
      {"T", "T", "U", "class", "U", TRUE},     {"T", "T", "T", "class", "U", FALSE},
      {"T *", "T", "V *", "typename", "V", TRUE}, {"T *", "T", "U", "class", "U", FALSE},
      {"T", "T", "V", "class", "V", TRUE},     {"T", "T", "U", "int", "U", FALSE},
      {"const T &", "T", "const U &", "class U", "", TRUE},
  };
  // each case twice while a memo lives: the second is answered by what
  // the first kept, splits included
  for (bool memo : {FALSE, TRUE, TRUE})
  {
    // Destroyed at the end of each pass, so the third pass begins with an empty memo after an
    // earlier one has gone.
    std::unique_ptr<TemplateHeadMemo> kept(memo ? new TemplateHeadMemo : 0);
    for (int round = 0; round < 2; round++)
    {
      for (const HeadCase &c : cases)
      {
        // The member's type serves as both its return type and its argument type, so one case
        // covers the renaming of both.
        std::unique_ptr<ArgumentList> mdTempl(params({{"class", c.mdParam}})), mdArgs(params({{c.mdType, "x"}}));
        std::unique_ptr<MemberDef> md(new MemberDef("/p/a.h", 3, 1, c.mdType, "f", "(T x)", 0, Public, Normal, FALSE,
                                                    Member, MemberType_Function, mdTempl.get(), mdArgs.get()));
        Entry root;
        root.tArgLists = new QList<ArgumentList>;
        root.tArgLists->setAutoDelete(TRUE);
        root.tArgLists->append(params({{c.rootParamType, c.rootParam}}));
        EntryReturnType type(c.rootType, root.argList);
        std::unique_ptr<ArgumentList> renamed;
        // Starts as the member's own list and is handed over to be changed. After a match it must
        // read with the entry's names, "T x" as "U x"; after a mismatch its content is not
        // checked.
        ArgumentList *args = md->argumentList();
        EXPECT_EQ(c.same, sameTemplateHead(md.get(), &root, type, renamed, args)) << c.mdType << " / " << c.rootType;
        if (c.same)
        {
          EXPECT_EQ(str(c.rootType) + "|x ", [&] {
            std::string s;
            ArgumentListIterator it(*args);
            for (Argument *a; (a = it.current()); ++it) s += str(a->type) + "|" + str(a->name) + " ";
            return s;
          }()) << c.rootType;
        }
        // Checked whether or not a memo lives: an answer taken from the memo must still leave the
        // entry's "class U" split.
        Argument *param = root.tArgLists->getFirst()->getFirst();
        if (*c.rootParam == 0)
        {
          EXPECT_EQ("class|U", str(param->type) + "|" + str(param->name));
        }
      }
    }
  }
}

// The passes skip weighing a member whose argument count rules the entry
// out; not where the member is matched by name alone, nor where renaming
// would first split a nameless parameter of the entry.
TEST_F(GlobalMemberTest, CountsRuleOutOnlyWhereNoWeighingCouldChangeAnything)
{
  // TRUE means the member can be skipped unweighed. One argument against two is enough for a
  // function, while "()" and "(void)" count as equal. A differing const rules out only with
  // checkCV set. A null rootParamType stands for an entry without template lists.
  struct Case
  {
    MemberType kind;
    const char *mdArgs, *rootArgs, *rootParamType, *rootParam;
    bool checkCV, ruledOut;
  } cases[] = {
      {MemberType_Function, "(int)", "(int,int)", 0, 0, FALSE, TRUE},
      {MemberType_Function, "(int)", "(char)", 0, 0, FALSE, FALSE}, // only the types tell
      {MemberType_Function, "()", "(void)", 0, 0, FALSE, FALSE},
      {MemberType_Function, "(int) const", "(int)", 0, 0, TRUE, TRUE},
      {MemberType_Function, "(int) const", "(int)", 0, 0, FALSE, FALSE},
      {MemberType_Variable, "(int)", "(int,int)", 0, 0, FALSE, FALSE},
      {MemberType_Typedef, "(int)", "(int,int)", 0, 0, FALSE, FALSE},
      {MemberType_Function, "(int)", "(int,int)", "class", "U", FALSE, TRUE},
      {MemberType_Function, "(int)", "(int,int)", "class U", "", FALSE, FALSE},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.mdArgs) + " vs " + c.rootArgs);
    ArgumentList mdArgs;
    stringToArgumentList(c.mdArgs, &mdArgs);
    std::unique_ptr<MemberDef> md(new MemberDef("/p/a.h", 3, 1, "void", "f", c.mdArgs, 0, Public, Normal, FALSE,
                                                Member, c.kind, 0, &mdArgs));
    Entry root;
    stringToArgumentList(c.rootArgs, root.argList);
    if (c.rootParamType)
    {
      root.tArgLists = new QList<ArgumentList>;
      root.tArgLists->setAutoDelete(TRUE);
      // With "class U" and no name the result must be FALSE despite the differing counts, since
      // skipping would leave the parameter unsplit; the named "class", "U" has nothing to split.
      root.tArgLists->append(params({{c.rootParamType, c.rootParam}}));
    }
    EXPECT_EQ(c.ruledOut, countsRuleOut(md.get(), &root, c.checkCV));
  }
}

} // namespace
