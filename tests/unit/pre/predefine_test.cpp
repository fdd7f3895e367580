// #define and #undef lines, and comments in preprocessed text.
#include "pre/prefixture.h"

#include <vector>

#include "model/arguments.h"
#include "model/memberlist.h"

namespace
{

// Fixture for #define and #undef lines. The tests look at two results of a run: the text that
// comes out and the Define record that stays behind for the file and the macro name.
class PreDefineTest : public PreTest
{
protected:
  // Preprocesses `input` and returns the record of `name` it made.
  const Define *define(const std::string &input, const char *name, std::string *out = 0)
  {
    // The run has to come first, because the lookup below reads the record this run leaves for
    // t.c. The result may be null, so callers check it before they use it.
    std::string o = run(input);
    EXPECT_TRUE(sameLineCount(input, o));
    if (out) *out = o;
    return recorded(m_dir.file("t.c"), name);
  }
};

TEST_F(PreDefineTest, DefinitionTexts)
{
  // One #define line each, with the two forms it takes: what is left of it in the output, and what
  // is stored for later expansion.
  struct Case
  {
    const char *input;
    // The value is gone from the output line, but a documentation or line comment behind it stays,
    // while a plain block comment goes with the value. A parameter list is followed by one blank.
    // A continued definition leaves an empty line, so the lines below keep their numbers.
    const char *header; // the output line
    const char *definition;
    // This is -1 for a macro without a parameter list and 0 for an empty list, as in P0(). The
    // variable part counts as one parameter, so W(fmt, args...) has 2.
    int nargs;
    bool varArgs;
  } cases[] = {
      {"#define MAX(a, b) ((a)>(b)?(a):(b))\n", "#define MAX(a, b) \n", "((@0)>(@1)?(@0):(@1))", 2, false},
      {"#define STR(x) #x\n", "#define STR(x) \n", "\"@0\"", 1, false},
      {"#define STR(x) # x\n", "#define STR(x) \n", "\"@0\"", 1, false},
      {"#define CAT(a,b) a ## b\n", "#define CAT(a,b) \n", "@0##@1", 2, false},
      {"#define F (x)\n", "#define F\n", "(x)", -1, false},
      {"#define V(...) f(__VA_ARGS__)\n", "#define V(...) \n", "f(@0)", 1, true},
      {"#define W(fmt, args...) g(fmt, args)\n", "#define W(fmt, args...) \n", "g(@0, @1)", 2, true},
      {"#define E x@y\n", "#define E\n", "x@@y", -1, false},
      {"#define G(a) a /* a@b */ a\n", "#define G(a) \n", "@0 /* @0@@b */ @0", 1, false},
      {"#define S(a) \"a@b\" 'a'\n", "#define S(a) \n", "\"a@@b\" 'a'", 1, false},
      {"#define X 3 /**< the X */\n", "#define X/**< the X */\n", "3 /**< the X */", -1, false},
      {"#define Y 3 /* plain */\n", "#define Y\n", "3 /* plain */", -1, false},
      {"#define Z 3 // note\n", "#define Z// note\n", "3", -1, false},
      {"#define ONE 1\n", "#define ONE\n", "1", -1, false},
      {"#define EMPTY\n", "#define EMPTY\n", "", -1, false},
      {"#define C(x) a /* one /* two */ b\n", "#define C(x) \n", "a /* one /* two */ b", 1, false},
      {"#define L 1 + \\\n  2\n", "#define L\n\n", "1 +   2", -1, false},
      {"#define P0() 7\n", "#define P0() \n", "7", 0, false},
  };
  for (const auto &c : cases)
  {
    // Skips the 8 characters of "#define ", so every case must start with exactly that text. The
    // name then ends at the first blank, parenthesis or line end: "MAX(a, b) ..." gives "MAX".
    std::string name = c.input + 8;
    name = name.substr(0, name.find_first_of(" (\n"));
    std::string out;
    const Define *def = define(c.input, name.c_str(), &out);
    // Ends the test when there is no record, since the checks below dereference it.
    ASSERT_NE(def, nullptr) << c.input;
    EXPECT_EQ(out, c.header) << c.input;
    EXPECT_EQ(str(def->definition), c.definition) << c.input;
    EXPECT_EQ(def->nargs, c.nargs) << c.input;
    EXPECT_EQ(def->varArgs, c.varArgs) << c.input;
  }
}

TEST_F(PreDefineTest, PositionUndefAndRedefinition)
{
  const Define *def = define("int a;\n  #  define CONT 1 \\\n  + 2\n", "CONT");
  ASSERT_NE(def, nullptr);
  // The line is that of the directive itself, not of its continuation.
  EXPECT_EQ(def->lineNr, 2);
  // Columns count from 1 and point at the name: two blanks, the #, two blanks, "define" and one
  // blank fill columns 1 to 12, so CONT starts at 13.
  EXPECT_EQ(def->columnNr, 13);

  // without #undef the first definition stays; after it the record is reused
  def = define("#define R 1\n#define R 2\n", "R");
  EXPECT_EQ(str(def->definition), "1");
  def = define("#define U 1\n#undef U\n\n#define U 2\n", "U");
  EXPECT_EQ(str(def->definition), "2");
  EXPECT_EQ(def->lineNr, 4);
  EXPECT_FALSE(def->undef);

  // after #undef a macro is neither expanded nor defined, until it is
  // defined again
  for (bool expand : {false, true})
  {
    // Conditions look up macros in both settings, so the #undef must take effect even where text
    // is not expanded.
    setBool("MACRO_EXPANSION", expand);
    EXPECT_EQ(run("#define N 5\n#undef N\nN\n#ifdef N\nd\n#endif\n#if defined(N) || N\ne\n#endif\n"),
              "#define N\n\nN\n\n\n\n\n\n\n");
    EXPECT_EQ(run("#define F(x) ((x)+(x))\n#undef F\nint F(int x);\n"), "#define F(x) \n\nint F(int x);\n");
  }
  // Runs with MACRO_EXPANSION still on from the last pass of the loop, hence the 6 in place of N.
  EXPECT_EQ(run("#define N 5\n#undef N\n#define N 6\nN\n"), "#define N\n\n#define N\n 6 \n");
  // a PREDEFINED NAME:=value stays
  setList("PREDEFINED", {"K:=1", "P=2"});
  EXPECT_EQ(run("#undef K\n#undef P\nK P\n"), "\n\n1 P\n");
}

TEST_F(PreDefineTest, CSharpEmptyDefineIsOne)
{
  // The same empty #define in t.c is recorded with an empty definition, see EMPTY above; here the
  // file name makes the difference.
  run("#define C\n", "t.cs");
  const Define *def = recorded(m_dir.file("t.cs"), "C");
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(str(def->definition), "1");
}

TEST_F(PreDefineTest, ExpandAsDefinedMarksPredefined)
{
  // The name must be in this global dictionary before the run, as the mark is already expected on
  // the record that the run makes.
  Lumenta::expandAsDefinedDict.insert("EAD", (void *)0x8);
  const Define *def = define("#define EAD 4\n#define OTHER 5\n", "EAD");
  EXPECT_TRUE(def->isPredefined);
  EXPECT_FALSE(recorded(m_dir.file("t.c"), "OTHER")->isPredefined);
  setBool("MACRO_EXPANSION", TRUE);
  setBool("EXPAND_ONLY_PREDEF", TRUE);
  // OTHER is recorded but left as text, since only marked macros expand now. The 4 comes without
  // the blanks that surround the value of an ordinary macro.
  EXPECT_EQ(run("#define EAD 4\n#define OTHER 5\nEAD OTHER\n"), "#define EAD\n#define OTHER\n4 OTHER\n");
}

TEST_F(PreDefineTest, ExpansionKeepsLiteralsAndAtSigns)
{
  setBool("MACRO_EXPANSION", TRUE);
  struct
  {
    const char *input;
    // Expanded values and arguments are set off by blanks, so AT(a@b) gives " a@b ". A call that
    // reads its arguments from the next line still yields two lines. If no parenthesis follows, as
    // in "G;", the name F is put out and the text read ahead is kept.
    const char *output;
  } cases[] = {
      // at signs in strings, character literals and code survive the markers
      {"#define MAIL(x) \"user@host\" x\nMAIL(1)\n", "#define MAIL(x) \n\"user@host\"  1 \n"},
      {"#define AT(x) x\nAT(a@b)\n", "#define AT(x) \n a@b \n"},
      {"#define Q(x) #x\nQ(a@b \"c@d\")\n", "#define Q(x) \n\"a@b \\\"c@d\\\"\"\n"},
      // no macro is expanded inside a literal
      {"#define x 5\n#define ID(a) a\nID('x') ID(\"x\")\n", "#define x\n#define ID(a) \n 'x'   \"x\" \n"},
      // a macro call may take its arguments from the next lines
      {"#define F(a) [a]\nF\n(1);\nnext\n", "#define F(a) \n\n[ 1 ];\nnext\n"},
      {"#define F(a) [a]\n#define G F\nG\n(1);\nnext\n", "#define F(a) \n#define G\n [ 1 ]\n;\nnext\n"},
      {"#define F(a) [a]\n#define G F\nG;\nnext\n", "#define F(a) \n#define G\n F   ;\nnext\n"},
  };
  for (const auto &c : cases)
  {
    std::string out = run(c.input);
    EXPECT_EQ(out, c.output) << c.input;
    EXPECT_TRUE(sameLineCount(c.input, out));
  }
}

// A comment opener in a definition that nothing closes is a slip's: it is
// warned and dropped, and the definition and the lines after it are read as
// if it were not there.
TEST_F(PreDefineTest, CommentNeverClosedInADefinitionIsDropped)
{
  const std::string input = "#define F(a) g(a) /* h(a) \\\n  k(a)\nint x;\n";
  std::string warnings;
  std::string out = run(input, warnings);
  EXPECT_EQ(out, "#define F(a) \n\nint x;\n");
  EXPECT_EQ(warnings, m_dir.file("t.c") +
                          ":1: Warning: a comment in a macro definition is never closed; its opener is ignored\n");
  const Define *def = recorded(m_dir.file("t.c"), "F");
  ASSERT_NE(def, nullptr);
  // Only the two characters of the opener are dropped. The blanks on both sides of it remain, and
  // h(a) and k(a) get their parameter markers like any other code.
  EXPECT_EQ(str(def->definition), "g(@0)  h(@0)   k(@0)");
}

TEST_F(PreDefineTest, CommentsPassThrough)
{
  // Expansion shows where a comment ends: an N inside it must stay, and an N behind its closer
  // must turn into 2.
  setBool("MACRO_EXPANSION", TRUE);
  struct
  {
    const char *input;
    const char *output;
  } cases[] = {
      {"/* a */ #define X 1\nX\n", "/* a */#define X\n 1 \n"},
      {"#define N 2\nint a; /* the /* inner N */ N;\n", "#define N\nint a; /* the /* inner N */  2 ;\n"},
      {"#define N 2\n/* a /**/ N\n", "#define N\n/* a /**/  2 \n"},
      {"#define N 2\n// a /** b\nN\n", "#define N\n// a /** b\n 2 \n"},
      {"/** \\code int *p; /* example */ \\endcode */ int q;\n",
       "/** \\code int *p; /* example */ \\endcode */ int q;\n"},
      // a block left open ends with its comment: the directives after it are read
      {"#define N 2\n/** \\code{.cpp}\nN */\n#define M 3\nM\n", "#define N\n/** \\code{.cpp}\nN */\n#define M\n 3 \n"},
      {"/* \\verbatim */\n#if 0\nhidden\n#endif\n", "/* \\verbatim */\n\n\n\n"},
      // a command in backticks is text: no block hides the \cond after it
      {"/** `\\code` \\cond X */\nhidden\n/** \\endcond */\nshown\n", "/** `\\code` */\n\n/**  */\nshown\n"},
      {"#define N 2\n/** \\\\code */ N\n", "#define N\n/** \\\\code */  2 \n"},
      {"// note \\\n#define X 1\nX\n", "// note \\\n#define X\n 1 \n"},
      {"#define N 2\n/** N */ // N\n", "#define N\n/** N */ // N\n"},
      {"#define N 2\n/** ~~~~\n*/ N ~~~\n~~~~ */ N\n", "#define N\n/** ~~~~\n*/  2  ~~~\n~~~~ */  2 \n"},
      {"#define N 2\n/** ~~~~\n N ~~~\n~~~~ */ N\n", "#define N\n/** ~~~~\n N ~~~\n~~~~ */  2 \n"},
  };
  for (const auto &c : cases)
  {
    std::string out = run(c.input);
    EXPECT_EQ(out, c.output) << c.input;
    EXPECT_TRUE(sameLineCount(c.input, out));
  }
  // without Markdown the tildes are plain text and the comment ends at "*/"
  resetPreprocessorState();
  // N is still expected to become 2 after the reset, so macro expansion has to be on here too.
  setBool("MARKDOWN_SUPPORT", FALSE);
  EXPECT_EQ(run("#define N 2\n/** ~~~~\n*/ N\n"), "#define N\n/** ~~~~\n*/  2 \n");
}

TEST_F(PreDefineTest, DefineLinesBecomeMembersOfTheirFile)
{
  PreModel model;
  // The file must be in the model before the run, so that the members made from its #define lines
  // can be attached to it.
  FileDef *fd = model.file(m_dir.file(""), "t.c");
  run("#define A(x, y) x+y\n#define B \\\n  long \\\n  text\n/** \\cond X */\n#define C 1\n/** \\endcond */\n"
      "#define A(z) again\n");
  // the function names own the members, one per #define line
  std::vector<std::string> members;
  MemberNameSDict::Iterator it(*Lumenta::functionNameSDict);
  for (MemberName *mn; (mn = it.current()); ++it)
  {
    MemberNameIterator mit(*mn);
    for (MemberDef *md; (md = mit.current()); ++mit)
    {
      std::string args;
      // The parameter names of a macro are held in the type field of its arguments: A(x, y) gives
      // "[x][y]". B has no parameter list and yields an empty string.
      if (ArgumentList *al = md->argumentList())
        for (Argument *a = al->first(); a; a = al->next()) args += "[" + str(a->type) + "]";
      // Packs one member into a line, parts separated by bars. The last two digits tell whether it
      // is a define and whether it belongs to fd, so "11" means both.
      members.push_back(str(mn->memberName()) + "|" + str(md->argsString()) + "|" + args + "|" +
                        str(md->initializer()) + "|" + std::to_string(md->getDefLine()) + ":" +
                        std::to_string(md->getDefColumn()) + "|" + str(md->definition()) + "|" +
                        std::to_string(md->memberType() == MemberType_Define) + std::to_string(md->getFileDef() == fd));
    }
  }
  // C is absent because its \cond section is disabled. A appears twice: a second #define without
  // #undef does not replace the macro's record, yet it makes a member of its own. The initializer
  // of B keeps its inner line break as written, unlike the joined text of a Define record.
  std::vector<std::string> expected = {
      "A|(x, y)|[x][y]|x+y|1:9|#define A|11",
      "A|(z)|[z]|again|8:9|#define A|11",
      "B|||long \\\n  text|2:9|#define B|11",
  };
  EXPECT_EQ(members, expected);
  // the file where the lines were read lists them
  MemberList *all = fd->getMemberList(MemberListType_allMembersList);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->count(), 3u);
}

TEST_F(PreDefineTest, DefinesOfATagFileFileAreNotInsertedThere)
{
  PreModel model;
  // The third argument marks the file as one that comes from a tag file.
  FileDef *fd = model.file(m_dir.file(""), "t.c", "ext.tag");
  run("#define A 1\n");
  MemberName *mn = Lumenta::functionNameSDict->find("A");
  ASSERT_NE(mn, nullptr);
  // The member itself is still made and can be found by name; only the file's own list goes
  // without it.
  EXPECT_EQ(mn->count(), 1u);
  // Null rather than an empty list: nothing was ever inserted for this file.
  EXPECT_EQ(fd->getMemberList(MemberListType_allMembersList), nullptr);
}

} // namespace
