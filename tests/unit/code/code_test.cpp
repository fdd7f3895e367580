// The C-family highlighter: the lines it writes with their numbers, the font
// classes of its tokens, the links it makes and the references it records.
#include "code/code.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/debug.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/searchindexintf.h"
#include "output/htmlgen.h"
#include "output/recording_generator.h"
#include "testsupport/resolve_support.h"

namespace
{

// The text inside the first pair of quotes of a logged call from `from` on.
std::string quoted(const std::string &line, size_t &from)
{
  // Without a further quote the result is the word null and `from` moves to the end of the line,
  // so a later call on the same line gives null as well.
  size_t s = line.find('"', from);
  if (s == std::string::npos)
  {
    from = line.size();
    return "null";
  }
  // The closing quote is looked for together with the comma and space after it, so a lone quote
  // inside the logged text does not end the argument. The last argument has no comma behind it and
  // falls back to the last quote of the line.
  size_t e = line.find("\", ", s + 1);
  if (e == std::string::npos) e = line.rfind('"');
  // Leaves `from` just behind the closing quote. Callers rely on this when they compare the text
  // at that place with ", null" to see whether the next argument is missing.
  from = e + 1;
  return line.substr(s + 1, e - s - 1);
}

// The call log in a compact form: "7 " a line number, "7@f#a " a number
// linked to file f, anchor a; "|" a line start, "$" plus a line end a line
// end; "<c>" and "</>" a font class; "[t@f#a]" a link; "{a}" a code anchor.
// Search-index calls are left out.
std::string compact(const std::vector<std::string> &log)
{
  std::string out;
  for (const std::string &l : log)
  {
    size_t p = 0;
    // A null text has to be left out before the cut below, which assumes quotes: taken from
    // codify(null) it would yield "ul".
    if (l == "codify(null)") continue;
    // The cut drops the eight characters up to and including the opening quote and the two closing
    // ones. For codify("x"), eleven characters long, one character remains.
    if (l.rfind("codify(", 0) == 0)
      out += l.substr(8, l.size() - 10);
    else if (l.rfind("startFontClass(", 0) == 0)
      out += "<" + quoted(l, p) + ">";
    else if (l == "endFontClass()")
      out += "</>";
    else if (l.rfind("startCodeLine(", 0) == 0)
      out += "|";
    else if (l == "endCodeLine()")
      out += "$\n";
    else if (l.rfind("writeCodeAnchor(", 0) == 0)
      out += "{" + quoted(l, p) + "}";
    else if (l.rfind("writeLineNumber(", 0) == 0)
    {
      // The number is the last argument, so it is taken from behind the last comma and the closing
      // parenthesis is popped off.
      std::string number = l.substr(l.rfind(", ") + 2);
      number.pop_back();
      out += number;
      // A call that starts with two nulls has no target file and stays a plain number. Otherwise
      // the second argument is the file and the third the anchor.
      if (l.rfind("writeLineNumber(null, null", 0) != 0)
      {
        p = l.find(", ") + 2;
        std::string file = quoted(l, p);
        // A null anchor is logged without quotes. It must be recognised here, as quoted() would
        // run past it and return some later quoted text or the word null as the anchor.
        std::string anchor = l.compare(p, 6, ", null") == 0 ? "" : quoted(l, p);
        out += "@" + file + "#" + anchor;
      }
      out += " ";
    }
    else if (l.rfind("writeCodeLink(", 0) == 0)
    {
      p = l.find(", ") + 2;
      std::string file = quoted(l, p);
      // The arguments are read in order with the one position p: file, anchor, then the link text.
      // A null anchor is stepped over by the six characters of ", null", which leaves p in front
      // of the text.
      std::string anchor = l.compare(p, 6, ", null") == 0 ? (p += 6, "") : quoted(l, p);
      std::string name = quoted(l, p);
      out += "[" + name + "@" + file + (anchor.empty() ? "" : "#" + anchor) + "]";
    }
  }
  return out;
}

// Words and documents the highlighter hands to the search index.
class RecordingSearchIndex : public SearchIndexIntf
{
public:
  RecordingSearchIndex() : SearchIndexIntf(Internal) {}
  void setCurrentDoc(Definition *, const char *anchor, bool isSourceFile) override
  {
    // A null anchor is written as nothing. The source line l00001 is recorded as "doc l00001
    // source", which the search test compares literally.
    calls.push_back(std::string("doc ") + (anchor ? anchor : "") + (isSourceFile ? " source" : ""));
  }
  void addWord(const char *word, bool hiPriority) override
  {
    calls.push_back(std::string("word ") + word + (hiPriority ? " high" : ""));
  }
  void write(const char *) override {}
  std::vector<std::string> calls;
};

// Fixture that highlights a text into a recording generator and hands back the compact log. It
// resets the parser state around each test, so that what one text leaves behind does not colour
// the next test.
class CodeTest : public ResolveModelTest
{
protected:
  void SetUp() override
  {
    ResolveModelTest::SetUp();
    // Tests start with special comments kept; those that want them stripped switch the option on
    // themselves. The option is written through the reference Config_getBool gives, so
    // optionsChanged() has to follow each such write.
    Config_getBool("STRIP_CODE_COMMENTS") = FALSE;
    Config::optionsChanged();
    resetCCodeParserState();
  }
  void TearDown() override
  {
    // The parser state is dropped first, while the model built by the base fixture still exists,
    // in the reverse order of SetUp().
    resetCCodeParserState();
    ResolveModelTest::TearDown();
  }

  // Highlights `text` as a whole numbered file `fd` (a free fragment when
  // null) and returns the compact log.
  std::string run(const char *text, FileDef *fd = 0, int startLine = -1, int endLine = -1, bool inlineFragment = false,
                  const char *exName = 0, bool numbers = true)
  {
    // A fresh generator per call keeps the log to this one text. An example name also switches on
    // example mode, since the flag handed over is just exName != 0.
    RecordingGenerator gen(OutputGenerator::Html, "html");
    parseCCode(gen, 0, text, exName != 0, exName, fd, startLine, endLine, inlineFragment, 0, numbers, 0);
    // The raw calls are kept too, for tests that look at things the compact form drops, such as
    // tooltips and search words.
    log = gen.log;
    return compact(gen.log);
  }

  // A documented global function `name` declared in a.h, defined in `body`
  // at lines `from`-`to`.
  MemberDef *globalFunction(const char *name, FileDef *decl, FileDef *body = 0, int from = 0, int to = 0)
  {
    // The function is entered in the global scope and in its declaring file, and gets its anchor
    // before it is returned, so callers can put md->anchor() straight into an expected link.
    MemberDef *md = mem(Lumenta::globalScope, name, "(int x)", MemberType_Function, "int", decl);
    md->setBriefDescription(QCString("Brief of ") + name + ".", "a.h", 1);
    decl->insertMember(md);
    md->setAnchor();
    // A body needs three matching settings: the file, the range of lines, and the source reference
    // that ties line `from` of that file to the member. With the reference, a listing of the body
    // file finds which function it is in.
    if (body)
    {
      md->setBodyDef(body);
      md->setBodySegment(from, to);
      body->addSourceRef(from, md, md);
    }
    else
    {
      md->setBodyDef(decl);
    }
    return md;
  }

  // Whether `dst` lists `src` among the members referencing it.
  static bool referencedBy(MemberDef *dst, MemberDef *src)
  {
    // The list is null as long as nothing has been recorded, so it is tested before it is
    // dereferenced. A null list counts as not referenced.
    if (dst->getReferencedByMembers() == 0) return false;
    MemberSDict::Iterator it(*dst->getReferencedByMembers());
    for (MemberDef *md; (md = it.current()); ++it)
      if (md == src) return true;
    return false;
  }

  // Raw calls of the latest run(). Each run replaces them, so a test has to read them before it
  // highlights the next text.
  std::vector<std::string> log;
};

//----------------------------------------------------------------------------
// Lines

struct LineCase
{
  const char *name;
  const char *text;
  // Decides whether the text is listed as file a.c with numbers or as a free fragment, which gets
  // none even though run() asks for them.
  bool withFile;
  // A value of -1 leaves that side open: numbering then starts at 1 and the listing goes on to the
  // end of the text.
  int startLine, endLine;
  const char *expected;
};

class CodeLinesTest : public CodeTest, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(CodeLinesTest, WritesEveryLineOnceWithItsNumber)
{
  const LineCase &c = GetParam();
  FileDef *fd = c.withFile ? file("a.c") : 0;
  EXPECT_EQ(run(c.text, fd, c.startLine, c.endLine), c.expected);
}

// A font class that spans lines is closed at each line end and opened again on the next line, as
// the string and block comment cases show. A final newline starts no further line, so "x\n\ny\n"
// has three. An end line past the text does no harm: from 8 to 10 with two lines gives 8 and 9.
const LineCase g_lineCases[] = {
    {"EmptyTextWritesNothing", "", true, -1, -1, ""},
    {"FinalNewline", "x\n\ny\n", true, -1, -1, "1 |x$\n2 |$\n3 |y$\n"},
    {"NoFinalNewline", "x\ny", true, -1, -1, "1 |x$\n2 |y$\n"},
    {"StopsAfterEndLine", "a\nb\nc\nd\n", true, -1, 2, "1 |a$\n2 |b$\n"},
    {"FragmentWithinTheLinesAsked", "a\nb", true, 8, 10, "8 |a$\n9 |b$\n"},
    {"StartsAtStartLine", "a\nb", true, 40, -1, "40 |a$\n41 |b$\n"},
    {"FreeFragmentHasNoNumbers", "a\nb\n", false, -1, -1, "|a$\n|b$\n"},
    {"StringKeepsItsClassOnEveryLine", "\"a\nb\nc\";", true, -1, -1,
     "1 |<stringliteral>\"a</>$\n2 |<stringliteral>b</>$\n3 |<stringliteral>c\"</>;$\n"},
    {"BlockCommentKeepsItsClass", "/* a\n b */ x", true, -1, -1, "1 |<comment>/* a</>$\n2 |<comment> b */</> x$\n"},
};

// The case names become test names, so each must be unique within its table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, CodeLinesTest, ::testing::ValuesIn(g_lineCases),
                         [](const ::testing::TestParamInfo<LineCase> &i) { return std::string(i.param.name); });

TEST_F(CodeTest, LinesBindToTheDefinitionsTheyStartOnlyInAWholeFile)
{
  FileDef *decl = file("a.h");
  FileDef *src = file("a.c");
  MemberDef *f = globalFunction("f", decl, src, 2, 4);
  const char *text = "int x;\nint f(int y)\n{\n}\n";
  std::string anchor = f->anchor().data();
  EXPECT_EQ(run(text, src), "1 |<keywordtype>int</> x;$\n2@a_8h#" + anchor + " |<keywordtype>int</> [f@a_8h#" + anchor +
                                "](<keywordtype>int</> y)$\n3 |{$\n4 |}$\n");
  // A plain number is followed directly by a space and the bar. A linked one has "@" after the 2,
  // so finding "2 |" proves that there is no link.
  EXPECT_NE(run(text, src, -1, -1, true).find("\n2 |"), std::string::npos) << "an included fragment gets plain numbers";
  EXPECT_EQ(run(text, src, -1, -1, false, 0, false).rfind("|<keywordtype>int</> x;$\n|", 0), 0u)
      << "no numbers asked for";
}

//----------------------------------------------------------------------------
// Tokens

struct TokenCase
{
  const char *name;
  const char *text;
  const char *expected;
};

class CodeTokensTest : public CodeTest, public ::testing::WithParamInterface<TokenCase>
{
};

//! The one line of a highlighted one-line text, without its line marks.
std::string lineBody(const std::string &out)
{
  // Drops the leading bar and the closing "$" with its newline, three characters in all: "|x$\n"
  // becomes "x". In output of several lines the inner marks stay. Shorter output is returned
  // inside a message, so that the comparison fails with something readable.
  return out.size() < 3 ? "<no line: " + out + ">" : out.substr(1, out.size() - 3);
}

TEST_P(CodeTokensTest, WritesTheTokensInTheirClasses)
{
  const TokenCase &c = GetParam();
  // The text is run as a free fragment, so no numbers appear in the result and lineBody() finds
  // the bar at the very start.
  EXPECT_EQ(lineBody(run(c.text)), c.expected);
}

// A type word gets its class by what follows it: "int x" is coloured, while "int;" and the cast
// "(int)x" are not. Line breaks inside a text show up as "$", a newline and a bar. A directive is
// reopened at the start of the next line and closed at once, which leaves the empty preprocessor
// pair before x.
const TokenCase g_tokenCases[] = {
    {"TypeKeywordBeforeAName", "int x", "<keywordtype>int</> x"},
    {"TypeWordInACastIsAName", "(int)x", "(int)x"},
    {"TypeWordBeforeSemicolonIsAName", "int;", "int;"},
    {"KeywordBeforeParenthesis", "sizeof (x)", "<keyword>sizeof</> (x)"},
    {"FlowKeywords", "if (a) return; else b", "<keywordflow>if</> (a) <keywordflow>return</>; <keywordflow>else</> b"},
    {"ThisArrowIsPlain", "this->x", "this->x"},
    {"ThisAloneIsAKeyword", "this x", "<keyword>this</> x"},
    {"NumberThenMemberAccess", "1.5", "1.5"},
    {"EndKeywordBeforeNewlineIsAKeyword", "@end\n", "<keyword>@end</>"},
    {"EndAtTheEndOfText", "@end", "<keyword>@end</>"},
    {"TemplateWithoutAngle", "template\nclass A", "<keyword>template</>$\n|<keyword>class </>A"},
    {"CastKeywordTakesTheAngle", "const_cast<int>(x)", "<keyword>const_cast<</><keywordtype>int</><keyword>></>(x)"},
    {"CharacterLiteral", "c = 'x';", "c = <charliteral>'x'</>;"},
    {"EscapedQuoteStaysInTheString", "\"a\\\"b\" c", "<stringliteral>\"a\\\"b\"</> c"},
    {"QuotedTextThatIsNoCharacter", "'ab' c", "<stringliteral>'ab'</> c"},
    {"RawStringEndsAtItsOwnDelimiter", "R\"x(a)\")x\" b", "R<stringliteral>\"x(a)\")x\"</> b"},
    {"VerbatimStringDoublesItsQuotes", "@\"a\"\"b\\\" c", "<stringliteral>@\"a\"\"b\\\"</> c"},
    {"LineCommentEndingInBackslashGoesOn", "// a\\\nb\nc", "<comment>// a\\</>$\n|<comment>b</>$\n|c"},
    {"CommentOnADirectiveReopensTheDirective", "#define A /* c */ 1\nx\n",
     "<preprocessor>#define A </><comment>/* c */</><preprocessor> 1</>$\n|<preprocessor></>x"},
    {"DirectiveContinuesOverBackslash", "#define A \\\n 1\nx\n",
     "<preprocessor>#define A \\</>$\n|<preprocessor> 1</>$\n|<preprocessor></>x"},
    {"SpecialCommentOnADirectiveEndsWithIt", "#define A 1 /// doc\nx\n",
     "<preprocessor>#define A 1 </><comment>/// doc</><preprocessor></>$\n|<preprocessor></>x"},
    {"GroupMarkerIsAComment", "x;\n//@{\ny", "x;<comment></>$\n|<comment>//@{</>$\n|<comment></>y"},
    {"TagMarkerIsNeverWritten", "/*[tag:t.tag]*/ f(x)", "f(x)"},
};

INSTANTIATE_TEST_SUITE_P(Tokens, CodeTokensTest, ::testing::ValuesIn(g_tokenCases),
                         [](const ::testing::TestParamInfo<TokenCase> &i) { return std::string(i.param.name); });

TEST_F(CodeTest, StrippedSpecialCommentsKeepTheLineNumbersTrue)
{
  Config_getBool("STRIP_CODE_COMMENTS") = TRUE;
  Config::optionsChanged();
  FileDef *fd = file("a.c");
  EXPECT_EQ(run("a;\nb;\n/**\n * doc\n */\nc;\n", fd), "1 |a;$\n2 |b;$\n6 |c;$\n")
      << "a special block on lines of its own goes with its lines";
  EXPECT_EQ(run("a; /** doc */ b;\n", fd), "1 |a;  b;$\n") << "code around it stays on its line";
  EXPECT_EQ(run("a;\n/** doc */ b;\nc;\n", fd), "1 |a;$\n2 | b;$\n3 |c;$\n")
      << "code after a block that starts a line starts that line";
  EXPECT_EQ(run("a;\n/** doc\n * more */ b;\nc;\n", fd), "1 |a;$\n3 | b;$\n4 |c;$\n")
      << "and after a block of several lines, the line it ends on";
  EXPECT_EQ(run("a;\n/// doc\n/// more\nb; // plain\n", fd), "1 |a;$\n4 |b; <comment>// plain</>$\n");
  EXPECT_EQ(run("x;\n//@{\ny;\n", fd), "1 |x;$\n3 |y;$\n") << "a group marker after code leaves no line";
  EXPECT_EQ(run("//@{\ny;\n", fd), "1 |$\n2 |y;$\n") << "at the start of the text it leaves an empty line";
  EXPECT_EQ(run("/*[tag:t]*/x;\n", fd), "1 |x;$\n");
  EXPECT_EQ(run("#define A 1 ///< doc\nx;\n", fd), "1 |<preprocessor>#define A 1 </>$\n2 |<preprocessor></>x;$\n")
      << "the directive still ends with its line";
  EXPECT_EQ(run("a;\n/** never closed\n *\nb;\n", fd), "1 |a;$\n") << "the open line is closed at the end";
}

TEST_F(CodeTest, IncludeNamesLinkToTheirFile)
{
  FileDef *header = file("a.h");
  // The dictionary is what an include name is looked up in. It is made for this test alone and
  // dropped again at the end.
  Lumenta::inputNameDict = new FileNameDict(17);
  FileName *fn = new FileName("/src/a.h", "a.h");
  fn->append(header);
  Lumenta::inputNameDict->insert("a.h", fn);
  // Both forms of include link when the name is known. The link covers the bare name and leaves
  // the brackets or quotes outside, and b.h, which is not in the dictionary, stays plain.
  EXPECT_EQ(run("#include <a.h>\n#include \"a.h\"\n#include \"b.h\"\n"),
            "|<preprocessor>#include <[a.h@a_8h]></>$\n|<preprocessor>#include \"[a.h@a_8h]\"</>$\n"
            "|<preprocessor>#include \"b.h\"</>$\n");
  // Two input files of one name, neither included by the text's file.
  FileName *two = new FileName("/src/c.h", "c.h");
  // Both files are documented and differ just in their directory, so the name c.h alone cannot
  // decide between them and no link is made.
  for (const char *dir : {"/src/", "/other/"})
  {
    FileDef *fd = own(new FileDef(dir, "c.h"));
    fd->setBriefDescription("A header.", "c.h", 1);
    two->append(fd);
  }
  Lumenta::inputNameDict->insert("c.h", two);
  EXPECT_EQ(run("#include \"c.h\"\n"), "|<preprocessor>#include \"c.h\"</>$\n") << "ambiguous";
  for (FileName *f : {fn, two})
  {
    // With auto-delete off, deleting the name entry leaves the FileDefs in it alone; they are kept
    // by the fixture.
    f->setAutoDelete(FALSE);
    delete f;
  }
  // The entries have just been deleted, so the dictionary still holds pointers to them. It is
  // emptied before it is dropped.
  Lumenta::inputNameDict->clear();
  drop(Lumenta::inputNameDict);
}

//----------------------------------------------------------------------------
// Links and references

TEST_F(CodeTest, CallsLinkToTheFunctionAndRecordTheReference)
{
  // The check of the recorded references below needs this relation switched on, and it has to be
  // set before the text is highlighted.
  setOption("REFERENCED_BY_RELATION", true);
  FileDef *decl = file("a.h");
  FileDef *src = file("a.c");
  MemberDef *g = globalFunction("g", decl);
  MemberDef *f = globalFunction("f", decl, src, 1, 5);
  // The text has five lines, the same range as the body given to f, so both calls lie inside f.
  // The local g2 begins like g but is a name of its own.
  std::string out = run("int f(int y)\n{\n  int g2 = g(y);\n  return f(y);\n}\n", src);
  EXPECT_NE(out.find("[g@a_8h#" + std::string(g->anchor().data()) + "](y)"), std::string::npos) << out;
  // Filters the raw log for links that show exactly "g". The compact form cannot be used here, as
  // it leaves out the tooltip.
  std::vector<std::string> links;
  for (const std::string &l : log)
    if (l.rfind("writeCodeLink(", 0) == 0 && l.find("\"g\"") != std::string::npos) links.push_back(l);
  ASSERT_EQ(links.size(), 1u);
  // The tooltip is the last argument of the call, hence the closing parenthesis in the text
  // searched for.
  EXPECT_NE(links[0].find(", \"" + str(g->briefDescriptionAsTooltip()) + "\")"), std::string::npos)
      << "the brief is the tooltip";
  ASSERT_TRUE(g->getReferencedByMembers());
  EXPECT_TRUE(referencedBy(g, f)) << "g is referenced by f";
  // The self call leaves the list null, not empty, because nothing else refers to f in this text.
  EXPECT_TRUE(f->getReferencedByMembers() == 0) << "f calling itself is no reference";
}

TEST_F(CodeTest, AMemberCalledOnItsOwnLineLinksToItselfAndRecordsIt)
{
  setOption("REFERENCED_BY_RELATION", true);
  ClassDef *a = cls("A", 0, "a.h");
  FileDef *src = file("a.cpp");
  MemberDef *m = mem(a, "m");
  m->setAnchor();
  m->setBodyDef(src);
  m->setBodySegment(10, 10);
  src->addSourceRef(10, m, m);
  // Declared at line 10 (the definition line the fixture gives it).
  std::string out = run("void A::m() { m(); }\n", src, 10);
  // The search starts at the brace, so the link of the name in the head cannot satisfy it.
  EXPECT_NE(out.find("{ [m@classA#" + str(m->anchor()) + "](); }"), std::string::npos) << out;
  ASSERT_TRUE(m->getReferencedByMembers());
  // This differs from the global function f in the test above, whose call of itself is not
  // recorded.
  EXPECT_TRUE(referencedBy(m, m)) << "a member's own call of itself is recorded";
}

TEST_F(CodeTest, LocalsAreNeverLinked)
{
  FileDef *decl = file("a.h");
  FileDef *src = file("a.c");
  mem(Lumenta::globalScope, "counter", "", MemberType_Variable, "int", decl)->setBodyDef(decl);
  // Global variables are found under the function names, so this lookup fetches the counter that
  // the line before has created and enters it in its file.
  decl->insertMember(Lumenta::functionNameSDict->find("counter")->getFirst());
  globalFunction("f", decl, src, 1, 4);
  // The global counter could be linked, so each unlinked use below shows that the local
  // declaration hides it.
  std::string out = run("int f(int y)\n{\n  int counter = 1; return y + counter;\n}\n", src);
  EXPECT_NE(out.find("<keywordtype>int</> counter = 1;"), std::string::npos) << "where it is declared" << out;
  EXPECT_NE(out.find("return</> y + counter;"), std::string::npos) << "a local before \";\" too" << out;
  // The inner counter ends with its block, but the outer one is still in force at the return. Were
  // both dropped at the brace, the name would fall through to the global and be linked.
  out = run("int f(int y)\n{\n  int counter = 1;\n  { int counter = 2; }\n  return counter;\n}\n", src);
  EXPECT_NE(out.find("return</> counter;"), std::string::npos) << "an inner block's local leaves the outer one" << out;
  // Two names with an operator between them must not read as a type and its variable. Otherwise
  // counter would become a local here and lose its link.
  out = run("int f(int y)\n{\n  y + counter;\n}\n", src);
  EXPECT_NE(out.find("y + [counter@a_8h"), std::string::npos) << "a global after a variable is no declaration" << out;
  EXPECT_NE(run("int x = counter;\n", src).find("[counter@a_8h"), std::string::npos) << "the global is linked";
}

TEST_F(CodeTest, ClassLinks)
{
  cls("A", 0, "a.h");
  templ("T", "<class X>");
  EXPECT_EQ(run("~A x;"), "|~[A@classA] x;$\n") << "the tilde of a destructor is plain";
  // The link keeps the whole text T<int>, while its target is the page of the template T itself.
  EXPECT_EQ(run("T<int> t;"), "|[T<int>@classT] t;$\n") << "a template name falls back to the bare class";
}

TEST_F(CodeTest, ExampleAnchorsShareOneCounter)
{
  FileDef *decl = file("a.h");
  cls("A", 0, "a.h");
  globalFunction("g", decl);
  // The example name turns on the code anchors. The class gets _a0 and the function a1: the
  // prefixes differ, but the number runs on from one to the other.
  std::string out = run("A a; g(1);", 0, -1, -1, false, "ex.c");
  EXPECT_EQ(out, "|{_a0}[A@classA] a; {a1}[g@a_8h#" +
                     std::string(Lumenta::functionNameSDict->find("g")->getFirst()->anchor().data()) + "](1);$\n");
}

TEST_F(CodeTest, ForcedTagReferenceLeavesTheMemberItsName)
{
  FileDef *decl = file("a.h");
  // Its body file has no page, so only the lookup by name finds it.
  MemberDef *g = globalFunction("g", decl, own(new FileDef("/src/", "b.c")), 1, 2);
  // The reference makes g a member of an outside tag file, which is what the marker in the text
  // below names.
  g->setReference("t.tag");
  // The marker applies to the one name behind it, so the two calls of the same function should
  // come out differently.
  std::string out = run("/*[tag:t.tag]*/ g(1); g(2);");
  EXPECT_NE(out.find("[t::g@"), std::string::npos) << out;
  EXPECT_NE(out.find("[g@"), std::string::npos) << "the second call is not forced";
  // The t:: prefix belongs to the link text alone. The member itself must still be called g
  // afterwards, or later lookups and links would show the prefix.
  EXPECT_EQ(g->name(), "g");
  EXPECT_EQ(g->localName(), "g");
}

TEST_F(CodeTest, ParametersOfTheMemberAreLocals)
{
  FileDef *decl = file("a.h");
  cls("S", 0, "a.h");
  // This global p would be linked if the parameter of the same name were not known.
  mem(Lumenta::globalScope, "p", "", MemberType_Variable, "int", decl)->setBodyDef(decl);
  decl->insertMember(Lumenta::functionNameSDict->find("p")->getFirst());
  MemberDef *f = globalFunction("f", decl);
  ArgumentList *al = args("(struct  S  *p)");
  f->setArgumentList(al);
  // parseCCode() is called directly because run() has no way to pass a member. The text is just
  // "p;", so the parameter can be known solely from the argument list of f. The doubled spaces in
  // that list must not hide the name.
  RecordingGenerator gen(OutputGenerator::Html, "html");
  parseCCode(gen, 0, "p;", FALSE, 0, 0, -1, -1, FALSE, f, FALSE, 0);
  EXPECT_EQ(compact(gen.log), "|p;$\n");
}

//----------------------------------------------------------------------------
// Declaration heads, calls and member access

class CodeHeadsTest : public CodeTest
{
protected:
  // Builds the classes that the head tests look names up in. B and C both have a member g, so the
  // target of a link tells which class the lookup went through.
  void SetUp() override
  {
    CodeTest::SetUp();
    b = cls("B");
    bg = member(b, "g");
    foo = cls("Foo");
    s = cls("S");
    sm = member(s, "m");
    c = cls("C");
    cg = member(c, "g");
    cls("Cc");
    n = ns("N");
  }
  // Adds a method that links can point to: it has its anchor and is entered in its class, where a
  // lookup through an object of that class finds it.
  MemberDef *member(ClassDef *cd, const char *name)
  {
    MemberDef *md = mem(cd, name);
    md->setAnchor();
    cd->insertMember(md);
    return md;
  }
  // The link to `md` as the compact log writes it.
  static std::string link(MemberDef *md, const char *text)
  {
    // The text is passed separately from the member because a link may show something other than
    // the member's name; page and anchor come from the member.
    return std::string("[") + text + "@" + md->getOutputFileBase().data() + "#" + md->anchor().data() + "]";
  }
  ClassDef *b = 0, *foo = 0, *s = 0, *c = 0;
  MemberDef *bg = 0, *sm = 0, *cg = 0;
  NamespaceDef *n = 0;
};

typedef TokenCase HeadCase;

class CodeHeadTokensTest : public CodeHeadsTest, public ::testing::WithParamInterface<HeadCase>
{
};

TEST_P(CodeHeadTokensTest, WritesTheHead)
{
  const HeadCase &hc = GetParam();
  EXPECT_EQ(lineBody(run(hc.text)), hc.expected);
}

// A in the base list case is unknown and stays plain, while its base B is linked. In the template
// case the parameter B hides the class B. A const before a body is written together with the
// spaces around it as one keyword, whereas before a semicolon the keyword is the bare word.
const HeadCase g_headCases[] = {
    {"BaseList", "class A : public B {", "<keyword>class </>A : <keyword>public</> [B@classB] {"},
    {"PointerToAStruct", "struct S *p;", "<keyword>struct </>[S@classS] *p;"},
    {"AlignasIsSkipped", "class alignas(16) Foo {", "<keyword>class </><keyword>alignas</>(16) [Foo@classFoo] {"},
    {"TemplateParametersAreNotLinked", "template<typename B> class C",
     "<keyword>template</><<keyword>typename</> B> <keyword>class </>[C@classC]"},
    {"CastType", "static_cast<const Foo*>(p)",
     "<keyword>static_cast<</><keyword>const </>[Foo@classFoo]*<keyword>></>(p)"},
    {"QualifierBeforeSemicolon", "void g() const;", "<keywordtype>void</> g() <keyword>const</>;"},
    {"ForEach", "for each (int i in v)", "<keywordflow>for each</> (<keywordtype>int</> i <keywordflow>in</> v)"},
    {"TypeKeywordInAParameterList", "f(int)", "f(<keywordtype>int</>)"},
    {"OldStyleParameters", "int f(a, b) int a; char *b; {",
     "<keywordtype>int</> f(a, b) int a; <keywordtype>char</> *b; {"},
    {"QualifiersBeforeABody", "void h() const {", "<keywordtype>void</> h()<keyword> const </>{"},
};

INSTANTIATE_TEST_SUITE_P(Heads, CodeHeadTokensTest, ::testing::ValuesIn(g_headCases),
                         [](const ::testing::TestParamInfo<HeadCase> &i) { return std::string(i.param.name); });

TEST_F(CodeHeadsTest, MembersLinkThroughTheClassOfTheirObject)
{
  std::string sg = link(sm, "m");
  EXPECT_EQ(run("S s; s.m();"), "|[S@classS] s; s." + sg + "();$\n");
  EXPECT_EQ(run("struct S *p; p->m();"), "|<keyword>struct </>[S@classS] *p; p->" + sg + "();$\n")
      << "a pointer declared after a struct head is a local of that class";
  // S has a member m but none called x, so the two arguments differ in nothing but whether the
  // lookup succeeds.
  EXPECT_EQ(run("S t; f(t.m, t.x);"), "|[S@classS] t; f(t." + sg + ", t.x);$\n")
      << "inside an argument list; an unknown member stays plain";
  EXPECT_EQ(run("q.m();"), "|q.m();$\n") << "an object of no known class";
  // The inner v is a C and the outer one an S. Two different links through the same name show that
  // the variable's type is restored when the block closes.
  std::string out = run("void f() {\n  S v;\n  { C v; v.g(); }\n  v.m();\n}\n");
  EXPECT_NE(out.find("v." + link(cg, "g") + "();"), std::string::npos) << "the inner block's variable" << out;
  EXPECT_NE(out.find("v." + sg + "();"), std::string::npos) << "the outer one again after the block" << out;
}

// A member used through the value of a linked member goes through the class
// of that member's type; a type naming no class leaves the object's class.
TEST_F(CodeHeadsTest, MembersLinkThroughTheTypeOfTheMemberBefore)
{
  // Gives a method a return type, which decides the class that the next access in a chain is
  // looked up in.
  auto typedMember = [&](ClassDef *cd, const char *name, const char *type) {
    MemberDef *md = mem(cd, name, "()", MemberType_Function, type);
    md->setAnchor();
    cd->insertMember(md);
    return md;
  };
  MemberDef *toC = typedMember(s, "toC", "C");
  MemberDef *count = typedMember(s, "count", "int");
  MemberDef *toB = typedMember(c, "toB", "B *");
  // In the third case the lookup moves from S to C by toC and from C to B by toB, whose pointer
  // type still names B. An int names no class, so m after count() is looked up in S. In the last
  // case the semicolon ends the chain, so the second s starts from S again.
  const struct
  {
    const char *text;
    std::string expected;
  } cases[] = {
      {"S s; s.toC().g();", "|[S@classS] s; s." + link(toC, "toC") + "()." + link(cg, "g") + "();$\n"},
      {"S s; s.count().m();", "|[S@classS] s; s." + link(count, "count") + "()." + link(sm, "m") + "();$\n"},
      {"S s; s.toC().toB()->g();",
       "|[S@classS] s; s." + link(toC, "toC") + "()." + link(toB, "toB") + "()->" + link(bg, "g") + "();$\n"},
      {"S s; s.toC(); s.m();", "|[S@classS] s; s." + link(toC, "toC") + "(); s." + link(sm, "m") + "();$\n"},
  };
  for (const auto &tc : cases) EXPECT_EQ(run(tc.text), tc.expected) << tc.text;
}

// Macro-made text without its ";" reads as one endless old-style parameter
// declaration; the declarations after its ";" keep their own types.
TEST_F(CodeHeadsTest, AnEndlessParameterDeclarationEndsAtItsSemicolon)
{
  std::string text = "M(e, 1)";
  for (int i = 0; i < 3000; i++)
    text += (i % 10 == 0 ? "\n P" : " P") + std::to_string(i) + "(x" + std::to_string(i) + "),";
  text += "\nz;\nS s;\n{ s.m(); }\n";
  std::string out = run(text.c_str());
  // Only the last line is compared. Its link exists if "S s;" was read as a declaration of its
  // own, and on failure the message shows just the last 200 characters of the long output.
  EXPECT_EQ(out.substr(out.rfind('|')), "|{ s." + link(sm, "m") + "(); }$\n") << out.substr(out.size() - 200);
}

TEST_F(CodeHeadsTest, AClassOfTheTextKeepsItsBases)
{
  // A is unknown to the model: made for the text with its base B, so
  // names in its body resolve against B.
  std::string out = run("class A : public B {\n  void h() { g(); }\n};\n");
  EXPECT_NE(out.find(link(bg, "g") + "();"), std::string::npos) << out;
  // With itself as the only base named, A has nothing to search for g, which therefore stays
  // plain.
  EXPECT_EQ(run("class A : public A {\n void h() { g(); }\n};\n").find("[g@"), std::string::npos)
      << "a class is never its own base";
}

TEST_F(CodeHeadsTest, AUsingDirectiveClosesWithItsBlock)
{
  FileDef *fd = file("u.cpp");
  // The file given is one of the model, so the line carries a number. The link covers the
  // namespace name and not the keywords before it.
  EXPECT_EQ(run("using namespace N;\n", fd),
            "1 |<keyword>using namespace </>[N@" + std::string(n->getOutputFileBase().data()) + "];$\n")
      << "a documented namespace is linked";
  EXPECT_TRUE(fd->getUsedNamespaces() == nullptr || fd->getUsedNamespaces()->find("N") == nullptr)
      << "a file of the model gets its directives before the pages; its listing adds none";
  // After the class body closes, g is no longer seen from inside C.
  std::string out = run("class C { void k() { using namespace N; } };\ng();\n");
  EXPECT_EQ(out.substr(out.rfind('|')), "|g();$\n") << out;
}

TEST_F(CodeHeadsTest, AQualifiedDefinitionLeavesItsWholeScopeWithItsBody)
{
  // Both levels have a member: h sits in A::B and g in A. If only the inner scope were left at the
  // closing brace, g would still be found in A and linked.
  ClassDef *a = cls("A");
  member(a, "g");
  ClassDef *ab = cls("B", a);
  member(ab, "h");
  // The body is seen from A::B; after it the scope is the file's again.
  std::string out = run("void A::B::f() {\n  h();\n}\ng();\n");
  EXPECT_NE(out.find("[h@"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.rfind('|')), "|g();$\n") << out;
}

TEST_F(CodeHeadsTest, ADeclarationLeavesNoParameterBehind)
{
  FileDef *decl = file("a.h");
  // The global x shares its name with the parameters below. It becomes linkable again as soon as
  // they are gone, so a link after "=" shows that the parameter has been dropped.
  MemberDef *x = mem(Lumenta::globalScope, "x", "", MemberType_Variable, "int", decl);
  x->setBodyDef(decl);
  decl->insertMember(x);
  // Nested parentheses in the parameter list open no scope of their own,
  // so the parameter x is gone after the ";".
  std::string out = run("void h(int x, int (*p)(int));\nint k = x;\n");
  EXPECT_NE(out.find("= [x@a_8h"), std::string::npos) << out;
  out = run("void h2(int x, int (*p)(int)) {\n}\nint k = x;\n");
  EXPECT_NE(out.find("= [x@a_8h"), std::string::npos) << "nor after a body: " << out;
  // In a declaration only types are linked: the parameter's name is no
  // use of the global of that name.
  EXPECT_EQ(run("void h3(S x);\n"), "|<keywordtype>void</> h3([S@classS] x);$\n");
  EXPECT_NE(run("h4(x);\n").find("h4([x@a_8h"), std::string::npos) << "an argument of a call is linked";
  EXPECT_NE(run("void h5(int n = x);\n").find("= [x@a_8h"), std::string::npos) << "so is a default value";
}

TEST_F(CodeHeadsTest, AParameterOfATemplateTypeIsALocal)
{
  FileDef *decl = file("a.h");
  MemberDef *x = mem(Lumenta::globalScope, "x", "", MemberType_Variable, "int", decl);
  x->setBodyDef(decl);
  decl->insertMember(x);
  FileDef *src = file("t.cpp");
  // The model writes the reference sign next to the name, the text below next to the type. The
  // parameter has to be recognised although the two spellings differ.
  MemberDef *f = mem(Lumenta::globalScope, "f", "(const V<int> &x)", MemberType_Function, "void", decl);
  f->setBodyDef(src);
  f->setBodySegment(1, 3);
  src->addSourceRef(1, f, f);
  std::string out = run("void f(const V<int>& x, S) {\n  g(x);\n}\n", src);
  EXPECT_NE(out.find("g(x);"), std::string::npos) << out;
  // S stands alone in the list, so it is a type and not the name of a parameter; it must not be
  // taken for a local.
  EXPECT_NE(out.find("[S@classS])"), std::string::npos) << "an unnamed parameter's class stays a class: " << out;
}

TEST_F(CodeHeadsTest, AVariableOfATemplateGetsItsInstanceWhenAMemberIsUsedThroughIt)
{
  ClassDef *v = cls("V");
  ArgumentList tal;
  // The formal argument is given as one string, "typename T" with no name of its own. The checks
  // below look at how it gets split.
  Argument *formal = new Argument;
  formal->type = "typename T";
  tal.append(formal);
  v->setTemplateArguments(&tal);
  member(v, "vm");
  // the instances the listing makes, as the class debug output names them
  auto madeInstances = [&](const char *text, std::string &out) {
    // Instances are counted by the class debug messages on standard output, so the flag is on and
    // the output captured just while this one text runs.
    Debug::setFlag("classes");
    testing::internal::CaptureStdout();
    out = run(text);
    std::string log = testing::internal::GetCapturedStdout();
    Debug::clearFlag("classes");
    int n = 0;
    // Stepping on by one character makes the next search start behind the match just counted.
    for (size_t p = 0; (p = log.find("New template variable instance class", p)) != std::string::npos; p++) n++;
    return n;
  };

  auto runWideNames = [] {
    MemberName *mn = Lumenta::memberNameSDict->find("vm");
    return mn ? (int)mn->count() : 0;
  };
  // Taken before any text is highlighted, as the count to which the last check compares. Making an
  // instance may not add another vm to the run-wide names.
  int before = runWideNames();

  std::string out;
  // The variable is merely passed on to g, so its declaration alone must make no instance.
  EXPECT_EQ(madeInstances("void f() {\n  V<int> a;\n  g(a);\n}\n", out), 0)
      << "no member was used through the variable";
  // The split is checked at this point, while no instance has been made, to show that the
  // declaration alone brings it about.
  Argument *split = v->templateArguments()->getFirst();
  EXPECT_EQ(std::string(split->type.data()), "typename")
      << "the template's unnamed formal is split as making the instance would";
  EXPECT_EQ(std::string(split->name.data()), "T");

  // Both a and b have a member used through them, but they share the type V<int>, so the second
  // one reuses the instance of the first.
  EXPECT_EQ(madeInstances("void f() {\n  V<int> a;\n  a.vm();\n  V<int> b;\n  b.vm();\n}\n", out), 1)
      << "one instance serves every variable of its type: " << out;
  EXPECT_NE(out.find("b.[vm@classV#"), std::string::npos) << "the member links through the instance: " << out;
  EXPECT_EQ(runWideNames(), before) << "the instance's copy is no run-wide name";
}

// While the model is frozen the highlighter remembers its class lookups
// across texts: what it writes stays what the plain lookups give, for the
// first text and for every text after it, even when the cache has dropped
// everything in between, and a remembered lookup is not asked of the cache
// again.
TEST_F(CodeHeadsTest, RememberedClassLookupsWriteWhatThePlainLookupsWrite)
{
  // The model covers different ways a name reaches a class: nested in a namespace, through a
  // typedef in a namespace or at global level, and as a template. Hidden has an empty brief
  // description.
  FileDef *decl = file("a.h");
  ClassDef *inner = cls("Inner", n);
  member(inner, "im");
  MemberDef *alias = typedefIn(n, "Alias", "S");
  MemberDef *galias = typedefIn(Lumenta::globalScope, "GAlias", "Foo");
  templ("V", "<class X>");
  cls("Hidden")->setBriefDescription("", "a.h", 1);
  globalFunction("gf", decl);
  MemberDef *nf = mem(n, "nf", "()", MemberType_Function, "Inner", decl);
  nf->setBodySegment(2, 4);
  const char *texts[] = {
      "S s; s.m();\nInner i; i.im();\nAlias a; GAlias g; V<int> v; V<Foo> w;\n",
      "// \xc3\xa9t\xc3\xa9 S\n\tInner\tx;\f\nFoo\xe2\x82\xac y;\n",
      "#include \"a.h\"\n#define M(x) S x\n#if 0\nInner\n#endif\n",
      "S a; /* unterminated S\nInner",
      "\"unterminated S\nInner i; 'c\n",
      "int f(S s, Inner &i) { gf(1); return Hidden(); }\n",
      "namespace N {\nInner nf()\n{\n  Alias a; return Inner();\n}\n}\n",
      "using namespace N;\nInner i; Alias a;\n",
      "class L : public Inner { void h() { im(); } };\nL l; l.im();\n",
      "template<class T> struct Q { T t; S s; };\nQ<S> q;\n",
  };
  // One line of 2,000 words in which every third is Inner and the rest are S, so the same two
  // lookups are repeated many times.
  std::string longLine;
  for (int i = 0; i < 2000; i++) longLine += i % 3 ? "S " : "Inner ";
  std::vector<std::string> all(std::begin(texts), std::end(texts));
  all.push_back(longLine + "\n");
  int finds = 0; // of the lookup cache, in the last round
  // Each text as a file that holds the nested function's body, as a free
  // fragment, and as a file of its own; a file takes the using directives
  // of its text, so every round starts with fresh files.
  auto runAll = [&] {
    // The cache is emptied so that each round begins with nothing in it. Its counters are read
    // here as well, because the round's share is worked out as a difference at the end.
    Lumenta::lookupCache->clear();
    int hits = Lumenta::lookupCache->hits(), misses = Lumenta::lookupCache->misses();
    FileDef *body = file("body.cpp");
    nf->setBodyDef(body);
    body->addSourceRef(2, n, nf);
    std::string out;
    for (const std::string &t : all)
    {
      // Several texts stop inside a comment or a string, so the parser is reset before each one is
      // listed.
      resetCCodeParserState();
      out += run(t.c_str(), body) + "~\n" + run(t.c_str()) + "~\n" + run(t.c_str(), file("own.cpp")) + "=\n";
    }
    // Hits and misses together give the number of times the cache was asked, whatever the answer
    // was.
    finds = Lumenta::lookupCache->hits() - hits + Lumenta::lookupCache->misses() - misses;
    return out;
  };
  std::string plain = runAll();
  // Makes sure that links are really written. Without them the equality checks below could pass on
  // output that never depended on a class lookup.
  ASSERT_NE(plain.find("[Inner@"), std::string::npos);
  ASSERT_NE(plain.find("[Alias@"), std::string::npos);
  setModelFrozen(true);
  // Freezing drops the typedef values kept before; both frozen rounds
  // start with them kept, so only the highlighter's memory differs.
  newResolveTypedef(0, alias);
  newResolveTypedef(0, galias);
  // The first frozen round builds up the highlighter's memory and the second one uses it. Since
  // the lookup cache is emptied before both, a lower count in the second comes from that memory.
  std::string first = runAll();
  int firstFinds = finds;
  std::string again = runAll();
  // The model is thawed before the results are checked, so a failing check does not leave it
  // frozen for later tests.
  setModelFrozen(false);
  // Comparing inside EXPECT_TRUE keeps the long outputs out of the failure message.
  EXPECT_TRUE(first == plain) << "the first round differs";
  EXPECT_TRUE(again == plain) << "the remembered round differs";
  EXPECT_LT(finds, firstFinds) << "the remembered round asks the cache as often as the first";
}

// While the model is frozen a word that no class could be named by is
// remembered as such only while the symbol map keeps its size: a class a
// page adds under the word is linked by the next text, and the words that
// miss stay unlinked however often they come back.
TEST_F(CodeHeadsTest, WordsNamingNoClassLinkOnceAClassTakesTheirName)
{
  // Thaws the model when the test function is left. That includes the early return of a failing
  // ASSERT, which would skip a plain call at the end.
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  setModelFrozen(true);
  const char *text = "Late a; Late b;\nS s; Missing m; Missing::Inner i;\n";
  // Late, Missing and Missing::Inner name no class yet. The link of S shows that lookups work at
  // all in this text.
  std::string before = run(text);
  EXPECT_EQ(before.find("[Late@"), std::string::npos) << before;
  EXPECT_EQ(before.find("[Missing"), std::string::npos) << before;
  EXPECT_NE(before.find("[S@"), std::string::npos) << before;
  // The second listing may answer from what was remembered about the words that missed, and has to
  // write exactly the same.
  EXPECT_EQ(run(text), before) << "a text listed again";
  // Adding the class makes the symbol map grow, so the earlier answer that Late names nothing no
  // longer holds.
  cls("Late");
  std::string after = run(text);
  size_t first = after.find("[Late@");
  ASSERT_NE(first, std::string::npos) << after;
  EXPECT_NE(after.find("[Late@", first + 1), std::string::npos) << "every use links: " << after;
  EXPECT_EQ(after.find("[Missing"), std::string::npos) << after;
}

// Parameters whose type the highlighter cannot read as a class (a template
// parameter, a template instance taken by reference or pointer) and locals
// declared with auto hide the globals of their names.
struct HiddenCase
{
  const char *name;
  const char *text;
};

class CodeHiddenNamesTest : public CodeHeadsTest, public ::testing::WithParamInterface<HiddenCase>
{
};

TEST_P(CodeHiddenNamesTest, ParametersAndLocalsAreNotLinked)
{
  // The three global functions can all be linked. The names value and arg are what the texts use
  // for parameters and locals, and h is the name that should keep its link.
  FileDef *decl = file("a.h");
  globalFunction("value", decl);
  globalFunction("arg", decl);
  globalFunction("h", decl);
  // The text is the body of a definition, as in a file's listing.
  FileDef *src = file("t.cpp");
  // The range from 1 to 6 covers every text of the table, the longest of which has five lines.
  globalFunction("def", decl, src, 1, 6);
  std::string out = run(GetParam().text, src);
  EXPECT_EQ(out.find("[value@"), std::string::npos) << out;
  EXPECT_EQ(out.find("[arg@"), std::string::npos) << out;
  // Guards against a false success: if nothing in the text were linked, the two checks above would
  // pass as well.
  EXPECT_NE(out.find("[h@"), std::string::npos) << "a call in the body is still linked: " << out;
}

// The checks search the whole output, so they cover the declaration as well as the uses. In the
// case with a constraint, the ::value inside the template head must stay plain too.
const HiddenCase g_hiddenCases[] = {
    {"TemplateInstanceByReferenceInAClass",
     "struct S {\n  void put(const detail::named_arg<char, T>& arg) {\n    h(arg);\n  }\n};\n"},
    {"TemplateInstanceByPointerAndRvalue", "void put(V<int, T>* arg, V<T>&& value) {\n  h(arg, value);\n}\n"},
    {"TemplateParameterType", "template <typename T, typename Int>\ninline Int cut(T value, Int upper) {\n"
                              "  if (value >= 0 && h(value) <= upper) return static_cast<Int>(value);\n}\n"},
    {"TemplateParameterTypeAfterAConstraint",
     "template <typename T, typename Int, EN(std::is_integral<T>::value)>\ninline Int cut(T value, Int upper) {\n"
     "  return h(value);\n}\n"},
    {"TemplateParameterTypeInAClass", "template <typename T> struct S {\n  void put(T value) { h(value); }\n};\n"},
    {"InitializerListInAClass",
     "template <typename T> struct S {\n  template <typename A> EXPR S(const A& arg) : m(arg), n(h()) {}\n};\n"},
    {"AutoLocal", "void f() {\n  auto value = h();\n  value.x = 1;\n  return value;\n}\n"},
    {"AutoLocalInAClass", "struct S {\n  int t() const { auto arg = h(); return arg; }\n};\n"},
};

INSTANTIATE_TEST_SUITE_P(Hidden, CodeHiddenNamesTest, ::testing::ValuesIn(g_hiddenCases),
                         [](const ::testing::TestParamInfo<HiddenCase> &i) { return std::string(i.param.name); });

TEST_F(CodeHeadsTest, AClassBodyDeclaresMembersNotLocals)
{
  // The member has the same name as the typedef in the text below. It is linked there only if the
  // class body declares it as a member and not as a local.
  MemberDef *type = mem(s, "type", "", MemberType_Typedef, "int");
  type->setAnchor();
  s->insertMember(type);
  FileDef *src = file("s.h");
  s->setBodyDef(src);
  s->setBodySegment(1, 1);
  src->addSourceRef(1, s, 0);
  FileDef *decl = file("a.h");
  MemberDef *x = mem(Lumenta::globalScope, "x", "", MemberType_Variable, "int", decl);
  x->setBodyDef(decl);
  decl->insertMember(x);
  // The class starts on this line, so its body counts as the body found.
  std::string out = run("struct S { typedef int type; void k(S x); };\n", src);
  EXPECT_NE(out.find(link(type, "type") + ";"), std::string::npos) << out;
  EXPECT_NE(out.find("k([S@classS] x);"), std::string::npos) << "a member's parameter is no global: " << out;
}

TEST_F(CodeHeadsTest, AMemberDefinitionReferencesWhatItsBodyCalls)
{
  // This is the opposite direction of the earlier tests: the caller lists what it uses, so the
  // list is read from f and not from B::g.
  setOption("REFERENCES_RELATION", true);
  ClassDef *a = cls("A");
  MemberDef *f = member(a, "f");
  FileDef *src = file("a.cpp");
  f->setBodyDef(src);
  f->setBodySegment(1, 1);
  src->addSourceRef(1, a, f);
  std::string out = run("void A::f(B b) { b.g(); }\n", src);
  EXPECT_NE(out.find("b." + link(bg, "g") + "();"), std::string::npos) << out;
  // A null list would crash the iterator below, so the test stops here when nothing was recorded.
  ASSERT_TRUE(f->getReferencesMembers());
  MemberSDict::Iterator it(*f->getReferencesMembers());
  EXPECT_EQ(it.current(), bg) << "A::f references B::g";
  MemberDef *ctor = member(c, "C");
  FileDef *src2 = file("c.cpp");
  ctor->setBodyDef(src2);
  ctor->setBodySegment(1, 3);
  src2->addSourceRef(1, c, ctor);
  // The initializer m(0) stands between the head and the brace. It must not end the definition, or
  // the body would no longer be seen from C; since B has a g too, the link is compared with the
  // one of C.
  out = run("C::C() : m(0) {\n  g();\n}\n", src2);
  EXPECT_NE(out.find(link(cg, "g")), std::string::npos) << "the body of C::C is seen from C: " << out;
}

class CodeObjCTest : public CodeHeadsTest
{
protected:
  void SetUp() override
  {
    CodeHeadsTest::SetUp();
    str = cls("Str");
    length = member(str, "length");
    objFoo = cls("Obj");
    alloc = member(objFoo, "alloc");
    // The type id says nothing about a class, so a message sent to the result of alloc has to find
    // its method in some other way.
    alloc->setType("id");
    init = member(objFoo, "init");
    m = file("a.m");
  }
  ClassDef *str = 0, *objFoo = 0;
  MemberDef *length = 0, *alloc = 0, *init = 0;
  FileDef *m = 0;
};

TEST_F(CodeObjCTest, MessagesLinkTheirReceiverAndSelector)
{
  EXPECT_EQ(run("Str *s; [s length];", m), "1 |[Str@classStr] *s; [s " + link(length, "length") + "];$\n")
      << "a local receiver is plain, its method linked";
  // The inner message is resolved first: Obj is linked as a class and alloc as its method. The
  // outer receiver has type id, and init is still found because no other member bears that name.
  EXPECT_EQ(run("[[Obj alloc] init];", m),
            "1 |[[[Obj@classObj] " + link(alloc, "alloc") + "] " + link(init, "init") + "];$\n")
      << "an inner message of type id: the only member of the selector's name";
  // Selector parts that match no method are written as they stand, and only self gets a class.
  EXPECT_EQ(run("[self doThis:1 withThat:x];", m), "1 |[<keyword>self</> doThis:1 withThat:x];$\n");
  EXPECT_EQ(run("[s say:@\"a$b\\$\" with:'$'];", m), "1 |[s say:@\"a$b\\$\" with:'$'];$\n")
      << "a dollar sign is kept, also escaped or quoted";
  // The text of a message is held back until it is closed, while the comment is not. It therefore
  // appears before the bracket, and the two spaces that surrounded it remain inside.
  EXPECT_EQ(run("[s /* c */ run];", m), "1 |<comment>/* c */</>[s  run];$\n")
      << "a comment inside a message is written at once";
}

TEST_F(CodeObjCTest, MethodHeadsRecordTheirParameters)
{
  EXPECT_EQ(run("- (void)setX:(int)x {\n}\n", m), "1 |- (void)setX:(<keywordtype>int</>)x {$\n2 |}$\n");
  // The type in parentheses makes s a local of class Str. That is why the message in the body
  // finds length.
  EXPECT_EQ(run("- (void)take:(Str)s {\n [s length];\n}\n", m),
            "1 |- (void)take:([Str@classStr])s {$\n2 | [s " + link(length, "length") + "];$\n3 |}$\n");
}

TEST_F(CodeObjCTest, AMessageNeverClosedIsStillWritten)
{
  // Neither bracket is closed, so the text held back is written when the input ends, with its line
  // breaks and numbers in place.
  EXPECT_EQ(run("x;\n[obj msg\n  [y z\n", m), "1 |x;$\n2 |[obj msg$\n3 |  [y z$\n");
  EXPECT_EQ(run("[a b", m), "1 |[a b$\n");
  // Deep nesting is replayed without exhausting the stack.
  std::string deep = std::string(100000, '[') + "a b" + std::string(100000, ']') + "\n";
  std::string out = run(deep.c_str(), m);
  EXPECT_EQ(out, "1 |" + deep.substr(0, deep.size() - 1) + "$\n");
}

//----------------------------------------------------------------------------
// Search words

TEST_F(CodeTest, WordsReachTheSearchIndexOnlyWhenItExists)
{
  // The index lives on the stack while the global pointer refers to it, so the pointer is set back
  // to null further down, before the test ends.
  RecordingSearchIndex index;
  Lumenta::searchIndex = &index;
  FileDef *src = file("a.c");
  // The compact result is ignored on purpose, as it leaves out the search calls; the raw log is
  // read instead.
  run("int alpha;\n", src);
  std::vector<std::string> words;
  for (const std::string &l : log)
    if (l.rfind("setCurrentDoc(", 0) == 0 || l.rfind("addWord(", 0) == 0) words.push_back(l);
  // The keyword int is not handed on. The line is announced once by its anchor, l00001, before its
  // first word.
  EXPECT_EQ(words, (std::vector<std::string>{"setCurrentDoc(ptr, \"l00001\", true)", "addWord(\"alpha\", false)"}));

  // The HTML generator hands them on to the index.
  HtmlGenerator html;
  html.setCurrentDoc(src, "l00001", TRUE);
  html.addWord("alpha", FALSE);
  EXPECT_EQ(index.calls, (std::vector<std::string>{"doc l00001 source", "word alpha"}));

  // With no index set, neither the highlighter nor the HTML generator may pass anything on, so the
  // count stays at the two calls from before.
  Lumenta::searchIndex = 0;
  run("int alpha;\n", src);
  for (const std::string &l : log) EXPECT_TRUE(l.rfind("setCurrentDoc(", 0) != 0 && l.rfind("addWord(", 0) != 0) << l;
  html.addWord("beta", FALSE);
  EXPECT_EQ(index.calls.size(), 2u);
}

//----------------------------------------------------------------------------
// Robustness

// Every line of the text is written exactly once and the text comes back
// whole (carriage returns and tag markers aside, which the alphabet avoids).
void expectWhole(const std::string &text, const std::string &out)
{
  std::string expected;
  size_t lines = 0;
  for (size_t i = 0; i < text.size(); i++)
  {
    // A line starts at the first character and behind each newline that has text after it. "x\n"
    // is one line, "x\n\n" two, and an empty text none.
    if (i == 0 || text[i - 1] == '\n') lines++;
  }
  std::string written;
  size_t starts = 0;
  for (size_t i = 0; i < out.size(); i++)
  {
    // Every bar is taken for a line start and dropped, so the texts checked here must not contain
    // one.
    if (out[i] == '|')
    {
      starts++;
      continue;
    }
    // Only a "$" directly before the newline is a mark. A dollar sign at the end of a source line
    // comes out as "$$": the first is kept as text and the second becomes the newline.
    if (out.compare(i, 2, "$\n") == 0)
    {
      written += '\n';
      i++;
      continue;
    }
    written += out[i];
  }
  // The log closes the last line even when the text has no final newline, so the newline added for
  // it is taken off again.
  if (!text.empty() && text.back() != '\n') written.pop_back();
  EXPECT_EQ(starts, lines) << text;
  EXPECT_EQ(written, text);
}

// Each line of the compact log opens once, closes once and closes every
// font class it opens.
void expectBalanced(const std::string &out, const std::string &text)
{
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line))
  {
    // The last bar being the first character means that there is exactly one, at the start of the
    // line.
    ASSERT_EQ(line.rfind('|'), 0u) << text;
    ASSERT_EQ(line.back(), '$') << text;
    size_t opened = 0, closed = 0;
    // Just the known class names count as opened. A "<" of the text itself, as in "#include <",
    // has no closing tag and must not upset the balance.
    for (size_t p = line.find('<'); p != std::string::npos; p = line.find('<', p + 1))
    {
      if (line.compare(p, 3, "</>") == 0)
        closed++;
      else if (line.compare(p, 9, "<comment>") == 0 || line.compare(p, 15, "<stringliteral>") == 0 ||
               line.compare(p, 14, "<preprocessor>") == 0 || line.compare(p, 9, "<keyword>") == 0 ||
               line.compare(p, 13, "<keywordtype>") == 0 || line.compare(p, 13, "<keywordflow>") == 0 ||
               line.compare(p, 13, "<charliteral>") == 0)
        opened++;
    }
    ASSERT_EQ(opened, closed) << text;
  }
}

// The compact form of the plain text only: font classes dropped.
std::string plain(const std::string &out)
{
  std::string r;
  for (size_t i = 0; i < out.size(); i++)
  {
    // A "<" may be text or the start of a tag. With no ">" behind it, it can only be text and is
    // kept.
    if (out[i] == '<' && (out.compare(i, 3, "</>") == 0 || out.find('>', i) != std::string::npos))
    {
      size_t e = out.find('>', i);
      std::string tag = out.substr(i + 1, e - i - 1);
      // Only known names are dropped. In "<</>" the first bracket gives the tag "</", which is not
      // among them, so it stays as text, and the "</>" after it is then removed.
      if (tag == "/" || tag == "comment" || tag == "stringliteral" || tag == "charliteral" || tag == "preprocessor" ||
          tag == "keyword" || tag == "keywordtype" || tag == "keywordflow")
      {
        i = e;
        continue;
      }
    }
    r += out[i];
  }
  return r;
}

TEST_F(CodeTest, RandomAndTruncatedTextsAreWrittenWhole)
{
  // The pieces open and close strings, comments, directives, messages and scopes, and joined at
  // random they leave them unfinished in many ways. None holds a bar, which expectWhole() would
  // take for a line mark; a new piece has to keep to that.
  const char *pieces[] = {"int ",
                          "x",
                          "(",
                          ")",
                          "{",
                          "}",
                          "\"",
                          "'",
                          "/*",
                          "*/",
                          "//",
                          "///",
                          "/**",
                          "\\",
                          "\n",
                          "#include <",
                          "#define ",
                          "R\"d(",
                          ")d\"",
                          "@\"",
                          "[",
                          "]",
                          ";",
                          ",",
                          "::",
                          "<",
                          ">",
                          "->",
                          ".",
                          "1.5",
                          "@end",
                          "template",
                          "class ",
                          "//@{",
                          "~",
                          "$this->",
                          "operator+(",
                          "@interface ",
                          "-",
                          " : ",
                          "$",
                          "x:",
                          "struct ",
                          "using namespace ",
                          "static_cast<",
                          "for each (",
                          " in ",
                          "A::f(",
                          " const {",
                          "@\"$\"",
                          "'a'"};
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 rng(42);
  for (int round = 0; round < 300; round++)
  {
    std::string text;
    // Between 0 and 39 pieces, so the empty text can occur as well.
    int n = (int)(rng() % 40);
    for (int i = 0; i < n; i++) text += pieces[rng() % (sizeof(pieces) / sizeof(*pieces))];
    // Each text is tried whole and cut in half by length. The cut may fall within a piece, leaving
    // part of a keyword or of a comment mark at the end.
    for (size_t cut : {text.size(), text.size() / 2})
    {
      std::string t = text.substr(0, cut);
      // The text before may have ended inside a string or comment, so the state is reset to let
      // each one start from the beginning.
      resetCCodeParserState();
      std::string out = run(t.c_str());
      expectWhole(t, plain(out));
      // Left-out comments drop text, but every line opened is closed
      // and every font class ends on its line.
      Config_getBool("STRIP_CODE_COMMENTS") = TRUE;
      Config::optionsChanged();
      expectBalanced(run(t.c_str()), t);
      // The option is switched back for the next text, whose first run expects to find its
      // comments in the output.
      Config_getBool("STRIP_CODE_COMMENTS") = FALSE;
      Config::optionsChanged();
    }
  }
}

TEST_F(CodeTest, AMessageOfManyWordsIsWrittenWhole)
{
  // 100,000 words: selector parts and their arguments, ten a line.
  std::string text = "[obj";
  // Adds 50,000 selector parts with an argument each, which makes the 100,000 words; every tenth
  // part begins a new line.
  for (int i = 0; i < 50000; i++) text += (i % 10 == 0 ? "\n  a" : " a") + std::to_string(i) + ":w" + std::to_string(i);
  text += "];\n";
  // The numbers are switched off although a file is given, because expectWhole() would take them
  // for part of the text.
  std::string out = run(text.c_str(), file("a.m"), -1, -1, false, 0, false);
  ASSERT_EQ(out.rfind("|[obj$\n|  a0:w0 a1:w1", 0), 0u) << "collected as one message";
  expectWhole(text, plain(out));
}

TEST_F(CodeTest, TokensLargerThanTheBufferAreWritten)
{
  // One string token of 1,048,576 letters, followed by more text on the same line.
  std::string bigString = "s = \"" + std::string(1 << 20, 'a') + "\";\n";
  expectWhole(bigString, plain(run(bigString.c_str())));
  std::string slashes;
  // 30,000 comment lines of 15 characters each form a run of 450,000 characters, placed between
  // two lines of code that must both survive.
  for (int i = 0; i < 30000; i++) slashes += "/// some words\n";
  std::string text = "x;\n" + slashes + "y;\n";
  expectWhole(text, plain(run(text.c_str())));
}

// The directives a file is given before its pages are written: those its
// listing meets in code, never in comments, strings or preprocessor lines.
TEST(UsingNamespaceNames, FindsTheDirectivesOfTheCodeOnly)
{
  // The texts mark what counts as a directive. A "#" behind code on its line starts no
  // preprocessor line, so a is found there. Longer words such as myusing and namespacex do not
  // match, a name with leading colons is passed over, and trailing colons are cut, which turns d::
  // into d.
  struct Case
  {
    const char *text;
    std::vector<std::string> names;
  } cases[] = {
      {"void f() { using namespace a; }\nusing  namespace\n  b::c ;", {"a", "b::c"}},
      {"// using namespace a;\n/* using namespace b; */ int x;", {}},
      {"const char *s = \"using namespace a;\"; char c = '\"'; using namespace b;", {"b"}},
      {"#define U using namespace a; \\\n  using namespace b;\nusing namespace c;", {"c"}},
      {"x = 1; # using namespace a;", {"a"}},
      {"myusing namespace a; using namespacex b; using namespace ::c; using namespace d::", {"d"}},
      {"using namespace", {}},
      {"using std::swap; using T = int; namespace n {}", {}},
      {"using std::swap; // namespace\nusing\n\tnamespace e;", {"e"}},
  };
  for (const Case &c : cases)
  {
    // The names are compared in the order in which the text gives them.
    std::vector<std::string> got;
    for (const QCString &n : usingNamespaceNames(c.text)) got.push_back(n.data());
    EXPECT_EQ(got, c.names) << c.text;
  }
}

} // namespace
