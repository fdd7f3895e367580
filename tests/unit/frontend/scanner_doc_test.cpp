// Documentation comments in C-family sources: which entry a comment
// documents, how its text is collected, and the spans kept verbatim.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/message.h"
#include "frontend/scanner_support.h"

namespace
{

// Checks which entry a documentation comment ends up on and with what text, by scanning small
// source strings and comparing the entries they yield. A DocCase row pairs one source with its
// expected dump: runCases sends it through docTree, which parses it and has printDocs write a line
// per entry, while PrototypesInCommands builds lines of its own from the same kind of row. Tests
// that look at line numbers, group ids or argument lists parse directly, and warningsOf returns
// the log instead of the tree. Options are shared through Config, so a test that writes one calls
// Config::optionsChanged() before the next parse.
struct DocCase
{
  // Printed when the comparison fails; it is what tells the rows of a table apart, as they share
  // one test.
  const char *what;
  const char *fileName;
  const char *text;
  // Compared character by character, newlines included. Its layout belongs to the test that reads
  // the table: the docTree form for runCases, the fields separated by bars for
  // PrototypesInCommands.
  const char *expected;
};

class ScannerDocTest : public ScannerTest
{
protected:
  void SetUp() override
  {
    // The base class sets up first, so the change notice that follows covers the options as the
    // base leaves them.
    ScannerTest::SetUp();
    Config::optionsChanged();
  }
  void TearDown() override
  {
    Config::optionsChanged();
    ScannerTest::TearDown();
  }

  // The warnings written while `text` is parsed as `fileName`.
  static std::string warningsOf(const std::string &fileName, const std::string &text)
  {
    // Declared first and so destroyed last, after the stream that reads the log inside this
    // directory has been closed.
    TempDir dir;
    std::string log = dir.path() + "/warnings.log";
    // The option has to be set, and the change announced, before initWarningFormat() and the
    // parse, or the warnings would not go to this log. The string log stays alive until the option
    // is emptied again.
    Config_getString("WARN_LOGFILE") = log.c_str();
    Config::optionsChanged();
    initWarningFormat();
    // The returned entry tree is dropped at once; what matters here is what the parse writes to
    // the log.
    parse(fileName, text, dir);
    resetWarningState(); // closes the log
    Config_getString("WARN_LOGFILE") = "";
    Config::optionsChanged();
    // Opened after resetWarningState() has closed the log, so that buffered warnings are on disk.
    // If the file cannot be opened, the result is an empty string, so a test that a warning is
    // absent should also look for one that is present.
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // Takes a half-open range: end points just past the last row and is not read.
  static void runCases(const DocCase *begin, const DocCase *end);

  // One line per entry other than the file's: section, name and the
  // documentation texts with surrounding white space removed, the form in
  // which the comment-block scanner's results are compared here.
  static std::string docTree(const std::string &fileName, const std::string &text)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parse(fileName, text, dir);
    std::string out;
    // The root itself gets no line; its children start at depth 0, without indentation.
    printDocs(root.get(), 0, out);
    return out;
  }

  // The cast is needed because at() is not const: it moves the list's current item. Index 0 holds
  // the file's own entry, so the first declaration of a source is at 1, and three declarations
  // make a count of 4.
  static const Entry *childAt(const Entry *e, uint i) { return const_cast<QList<Entry> *>(e->children())->at(i); }

  // The text without surrounding white space and without blanks at line
  // ends (the comment-block scanner's own spacing is not compared).
  static std::string tidy(const QCString &text)
  {
    // An empty text is replaced by "" because data() may be null for it, and a std::string must
    // not be built from a null pointer. The characters are copied before the stripped temporary is
    // destroyed.
    std::string t = text.stripWhiteSpace().isEmpty() ? "" : text.stripWhiteSpace().data();
    std::string out;
    for (size_t i = 0; i < t.size(); i++)
    {
      // Drops a blank when the next character that is not a blank is a newline: "a  \nb" becomes
      // "a\nb". Indentation is kept, as a word follows it, so "Text\n  indented" stays as it is.
      // The npos test guards the index when nothing but blanks remains. Tabs are not touched.
      if (t[i] == ' ' && t.find_first_not_of(' ', i) != std::string::npos && t[t.find_first_not_of(' ', i)] == '\n')
        continue;
      out += t[i];
    }
    return out;
  }

  static void printDocs(const Entry *e, int depth, std::string &out)
  {
    // An entry without a child list ends the recursion here.
    if (!e->children()) return;
    QListIterator<Entry> it(*e->children());
    // current() gives null once the iterator has passed the last child, which ends the loop.
    for (const Entry *c; (c = it.current()); ++it)
    {
      // Section values are bits, so a mask test covers the file kinds together. The skipped
      // entry's children are not visited either; declarations are its siblings, not its children.
      if (c->section & Entry::FILE_MASK) continue;
      // Two blanks for each level of nesting. An entry without a name still gets the blank after
      // its section name, which an expected text has to include.
      out += std::string(2 * depth, ' ') + scanner_support::sectionName(c->section) + " " +
             (c->name.isEmpty() ? "" : c->name.data());
      // A part that is empty after tidying is left out altogether. The order is fixed as brief,
      // doc, inbody, wherever the comments stand in the source.
      if (!tidy(c->brief).empty()) out += " brief=[" + tidy(c->brief) + "]";
      if (!tidy(c->doc).empty()) out += " doc=[" + tidy(c->doc) + "]";
      if (!tidy(c->inbodyDocs).empty()) out += " inbody=[" + tidy(c->inbodyDocs) + "]";
      out += "\n";
      // Children follow their parent's line. Enumerators thus show up twice in the expected texts:
      // indented below the enum, and again at the enum's own level, where the scanner adds them as
      // variables.
      printDocs(c, depth + 1, out);
    }
  }
};

// Which entry a comment documents.
const DocCase kTargets[] = {
    {"a member comment after ';' documents the member just declared", "a.cpp", "int a; ///< the a\nint b;\n",
     "VARIABLE a brief=[the a]\nVARIABLE b\n"},
    {"a member comment after ',' documents the first declarator; the second is still declared", "a.cpp",
     "int a, /**< first */ b;\n", "VARIABLE a doc=[first]\nVARIABLE b\n"},
    {"a comment before a declaration documents it", "a.cpp", "/** The f. */\nvoid f();\n", "FUNCTION f doc=[The f.]\n"},
    {"an enumerator comment documents the enumerator", "a.cpp", "enum E { A, ///< first\n B };\n",
     "ENUM E\n  VARIABLE A brief=[first]\n  VARIABLE B\nVARIABLE A brief=[first]\nVARIABLE B\n"},
    {"a comment in a function body is the function's in-body documentation", "a.cpp",
     "void f()\n{\n  /** inside */\n  return;\n}\nint x;\n", "FUNCTION f inbody=[inside]\nVARIABLE x\n"},
    {"a comment in a class body reaches the re-scan of the body", "a.cpp", "class A {\n  /** The m. */\n  int m;\n};\n",
     "CLASS A\n  VARIABLE m doc=[The m.]\n"},
    {"a comment in a compound head documents the compound", "a.cpp", "class A /** The A. */ { };\n",
     "CLASS A doc=[The A.]\n"},
    {"a comment after a function body documents the function", "a.cpp",
     "int f() { return 1; } ///< after the body\nint g;\n", "FUNCTION f brief=[after the body]\nVARIABLE g\n"},
    {"member comments inside a class body", "a.cpp", "struct S { int a; ///< the a\n int b; /**< the b */ };\n",
     "CLASS S\n  VARIABLE a brief=[the a]\n  VARIABLE b doc=[the b]\n"},
    {"a comment in a constructor's initializer list documents the constructor", "a.cpp",
     "A::A() : x(1) /** The ctor. */ { }\nint y;\n", "FUNCTION A::A doc=[The ctor.]\nVARIABLE y\n"},
    {"a code span in a class body survives the copy of the body", "a.cpp",
     "class A {\n  /** @code a /* b @endcode */\n  int m;\n};\n",
     "CLASS A\n  VARIABLE m doc=[@code a /* b @endcode]\n"},
    {"a macro's member comment documents the macro", "a.c", "#define N 3 ///< the count\nint x;\n",
     "DEFINE N brief=[the count]\nVARIABLE x\n"},
    {"a member comment after the last enumerator", "a.c", "enum E { A /**< the a */ };\n",
     "ENUM E\n  VARIABLE A doc=[the a]\nVARIABLE A doc=[the a]\n"},
    {"a parameter's comment stays with the parameter", "a.cpp", "void f(int a /**< the a */, int b);\nint x;\n",
     "FUNCTION f\nVARIABLE x\n"},
    {"a command that needs an entry of its own starts a fresh one", "a.cpp",
     "/*! \\class A\n A doc.\n\n \\class B\n B doc. */\nint z;\n",
     "CLASSDOC A doc=[A doc.]\nCLASSDOC B doc=[B doc.]\nVARIABLE z\n"},
    {"a comment after the trailing qualifiers documents the function", "a.cpp",
     "struct S { void f() const /** The f. */; };\n", "CLASS S\n  FUNCTION f doc=[The f.]\n"},
};

void ScannerDocTest::runCases(const DocCase *begin, const DocCase *end)
{
  // EXPECT rather than ASSERT, so that one failing row does not hide the rows after it.
  for (const DocCase *c = begin; c != end; ++c) EXPECT_EQ(docTree(c->fileName, c->text), c->expected) << c->what;
}

TEST_F(ScannerDocTest, CommentsDocumentTheRightEntry) { runCases(std::begin(kTargets), std::end(kTargets)); }

// How the text of a comment is collected.
const DocCase kCollecting[] = {
    {"two /*! blocks are joined with a paragraph break", "a.cpp", "/*! First. */\n/*! Second. */\nint x;\n",
     "VARIABLE x doc=[First.\n\nSecond.]\n"},
    {"a /// run is one block; //! may continue it", "a.cpp", "/// One\n//! two\nint x;\n",
     "VARIABLE x brief=[One\ntwo]\n"},
    {"a second run, after a plain line, becomes the details", "a.cpp", "/// Brief.\n\n/// Details.\nint x;\n",
     "VARIABLE x brief=[Brief.] doc=[Details.]\n"},
    {"//// is a plain comment", "a.cpp", "//// not doc\nint x;\n", "VARIABLE x\n"},
    {"/**/ and /*** are plain comments", "a.cpp", "/**/ /*** not doc */\nint x;\n", "VARIABLE x\n"},
    {"a continuation line of only slashes ends the run and is dropped", "a.cpp", "/// Brief.\n///////\nint x;\n",
     "VARIABLE x brief=[Brief.]\n"},
    {"a /// line at the very end without a newline is dropped", "a.cpp", "int x;\n/// lost", "VARIABLE x\n"},
    {"' * ' decoration becomes indentation that is stripped", "a.cpp", "/**\n * Text\n *   indented\n */\nint x;\n",
     "VARIABLE x doc=[Text\n  indented]\n"},
    {"a code span keeps comment markers and decoration-free lines", "a.cpp",
     "/** @code\n * int a; // c /* d\n * @endcode\n */\nint x;\n",
     "VARIABLE x doc=[@code\nint a; // c /* d\n@endcode]\n"},
    {"a verbatim span keeps its stars and comment openers", "a.cpp",
     "/** @verbatim\n * a ** b /* c\n@endverbatim\n */\nint x;\n",
     "VARIABLE x doc=[@verbatim\n * a ** b /* c\n@endverbatim]\n"},
    {"a span left open ends with its comment, as the compiler reads it", "a.cpp",
     "/** @verbatim\n * a\n */\nint x;\n/** y */\nint y;\n", "VARIABLE x doc=[@verbatim\n* a\n @endverbatim]\nVARIABLE y doc=[y]\n"},
    {"<pre> alone on its line opens a span", "a.cpp", "/**\n<pre>\n a /* b\n</pre> */\nint x;\n",
     "VARIABLE x doc=[<pre>\n a /* b\n</pre>]\n"},
    {"three ~ do not end a span opened by four", "a.cpp", "/**\n~~~~\n/ ~~~\n~~~~\n*/\nint x;\n",
     "VARIABLE x doc=[~~~~\n/ ~~~\n~~~~]\n"},
    {"an escaped command is text", "a.cpp", "/** see @@code here */\nint x;\n", "VARIABLE x doc=[see @@code here]\n"},
};

// These rows depend on what tidy leaves alone: indentation inside a span and line breaks between
// joined blocks are part of the comparison, blanks at line ends are not.
TEST_F(ScannerDocTest, CollectsTheText) { runCases(std::begin(kCollecting), std::end(kCollecting)); }

TEST_F(ScannerDocTest, BlocksBeforeOneDeclarationAreJoined)
{
  // "/*!" opens a paragraph of its own, "/**" continues the text on a line
  // of its own: a word or a reference at the end of one block is not glued
  // to the first word of the next
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp",
                                      "/*! First. */\n/*! Second. */\nint x;\n/** One \\ref a */\n/** Two. */\nint y;\n"
                                      "/** Three,\n * lines. */\n\n/** Four @ref b */\nint z;\n",
                                      dir);
  // Stops the test here if an entry is missing, since the lines below dereference the children up
  // to index 3. The four are the file's entry, x, y and z.
  ASSERT_EQ(root->children()->count(), 4u);
  EXPECT_EQ(tidy(childAt(root.get(), 1)->doc), "First.\n\nSecond.");
  EXPECT_EQ(tidy(childAt(root.get(), 2)->doc), "One \\ref a\nTwo.");
  // the later block's text stands at its own line: the lines between are
  // counted by markers the documentation parser reads as lines
  const Entry *z = childAt(root.get(), 3);
  EXPECT_EQ(tidy(z->doc), "Three,\nlines.@_fakenl\nFour @ref b");
  EXPECT_EQ(z->docLine, 7);
}

TEST_F(ScannerDocTest, FormulasAreKeptWhole)
{
  // stars and slashes inside a formula are its own; the formula reaches
  // the comment-block scanner whole
  for (const char *text : {"/** Area \\f$a*b/c\\f$ end. */\nint x;\n", "/** Area \\f{eq}a*b/c\\f} end. */\nint x;\n",
                           "/** Area \\f[a**b\\f] end. */\nint x;\n"})
  {
    std::string tree = docTree("a.cpp", text);
    // The 23 characters compared run up to and including the "\f" that opens the formula. They
    // stop there because the three sources go on differently, with "$", "{" and "[".
    EXPECT_EQ(tree.compare(0, 23, "VARIABLE x doc=[Area \\f"), 0) << tree;
    EXPECT_NE(tree.find(" end.]\n"), std::string::npos) << tree;
    // A single newline means a single entry whose text stayed on one line; a formula that was cut
    // or split, or an extra entry, would change the count.
    EXPECT_EQ(std::count(tree.begin(), tree.end(), '\n'), 1) << tree;
  }
}

TEST_F(ScannerDocTest, AutoBriefFollowsTheOptions)
{
  // One comment in each style, each with two sentences, so the dump shows which style an option
  // splits after its first sentence. The /// comment is a brief description as a whole under both
  // settings.
  const char *text = "/*! Qt. More. */\nint q;\n/** Java. More. */\nint j;\n/// Line. More.\nint l;\n";
  Config_getBool("QT_AUTOBRIEF") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(docTree("a.cpp", text),
            "VARIABLE q brief=[Qt.] doc=[More.]\nVARIABLE j doc=[Java. More.]\nVARIABLE l brief=[Line. More.]\n");
  // Switched off before the other option goes on, so that the second comparison shows the effect
  // of JAVADOC_AUTOBRIEF alone: now "Java." is split off and "Qt. More." stays together.
  Config_getBool("QT_AUTOBRIEF") = FALSE;
  Config_getBool("JAVADOC_AUTOBRIEF") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(docTree("a.cpp", text),
            "VARIABLE q doc=[Qt. More.]\nVARIABLE j brief=[Java.] doc=[More.]\nVARIABLE l brief=[Line. More.]\n");
}

TEST_F(ScannerDocTest, InBodyDocumentation)
{
  const char *text = "void f()\n{\n  /** one */\n  int i;\n  /** two */\n}\n";
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", text, dir);
  const Entry *f = childAt(root.get(), 1);
  // Both comments are collected although a statement stands between them, and they are joined by a
  // paragraph break.
  EXPECT_EQ(tidy(f->inbodyDocs), "one\n\ntwo");
  EXPECT_EQ(f->inbodyLine, 3); // the first in-body comment
  EXPECT_TRUE(f->doc.stripWhiteSpace().isEmpty());

  // Set only after the first tree has been checked. The source is then parsed again, because the
  // option acts during the scan and would not alter a tree already built.
  Config_getBool("HIDE_IN_BODY_DOCS") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(docTree("a.cpp", text), "FUNCTION f\n");
}

TEST_F(ScannerDocTest, ParameterDocumentationIsProcessed)
{
  TempDir dir;
  std::unique_ptr<Entry> root =
      parse("a.cpp", "/** The f. */\nvoid f(int a /**< @brief Short.\n\n Long. */, int b);\n", dir);
  const Entry *f = childAt(root.get(), 1);
  // Guards the at(0) below. The comment after the first parameter, which spans several lines, must
  // not swallow the comma and the second parameter.
  ASSERT_EQ(f->argList->count(), 2u);
  // the argument's text went through the comment-block scanner (the
  // command is gone); the function's own documentation is put back
  std::string docs = tidy(const_cast<ArgumentList *>(f->argList)->at(0)->docs);
  EXPECT_EQ(docs.find("@brief"), std::string::npos) << docs;
  EXPECT_NE(docs.find("Long."), std::string::npos) << docs;
  // The argument's text is processed while f is being read, so these two checks show that neither
  // "Short." nor "Long." has leaked into the function's own texts.
  EXPECT_EQ(tidy(f->doc), "The f.");
  EXPECT_EQ(tidy(f->brief), "");
}

TEST_F(ScannerDocTest, MemberGroups)
{
  TempDir dir;
  std::unique_ptr<Entry> root =
      parse("a.cpp", "/** @{ Utilities. */\nint a;\nint b;\n/** @} */\nint c;\n//@{\nint d;\n//@}\n", dir);
  // The file's entry and the four variables; the group markers add no entries of their own.
  ASSERT_EQ(root->children()->count(), 5u);
  const Entry *a = childAt(root.get(), 1), *b = childAt(root.get(), 2), *c = childAt(root.get(), 3),
              *d = childAt(root.get(), 4);
  // An id of -1 means no group. The first pair of markers encloses a and b, which share an id; c
  // follows the closing marker and is back at -1; the //@{ pair around d opens a group with a new
  // id.
  EXPECT_NE(a->mGrpId, -1);
  EXPECT_EQ(a->mGrpId, b->mGrpId);
  EXPECT_EQ(c->mGrpId, -1);
  EXPECT_NE(d->mGrpId, -1);
  EXPECT_NE(d->mGrpId, a->mGrpId);
}

// Declarations given in documentation commands go through the prototype
// reader, inside the scan of the file.
const DocCase kPrototypes[] = {
    {"return type and name stay together; qualifiers follow the arguments", "a.cpp",
     "/** @fn virtual int A::f(int a) const = 0\n Doc. */\nint z;\n",
     "MEMBERDOC virtual int A::f|(int a)  const  = 0|virt=2 const=1 pure=1 exc=\nVARIABLE z||virt=0 const=0 pure=0 exc=\n"},
    {"a throw clause and a body", "a.cpp", "/** @fn void g() throw(E) { body } */\n",
     "MEMBERDOC void g|()  |virt=0 const=0 pure=0 exc=throw(E)\n"},
    {"a function pointer", "a.cpp", "/** @fn int (*fp)(char c) */\n",
     "MEMBERDOC fp|(char c)  |virt=0 const=0 pure=0 exc=\n"},
    {"the call operator keeps its parentheses", "a.cpp", "/** @fn bool operator()(int x) */\n",
     "MEMBERDOC bool operator()|(int x)  |virt=0 const=0 pure=0 exc=\n"},
    {"without an argument list a member is a variable", "a.cpp", "/** @fn int counter */\n",
     "VARIABLEDOC int counter||virt=0 const=0 pure=0 exc=\n"},
    {"the outer scan goes on where it was", "a.cpp", "int a; /** @fn void h() */\nint b;\n",
     "VARIABLE a||virt=0 const=0 pure=0 exc=\nMEMBERDOC void h|()  |virt=0 const=0 pure=0 exc=\n"
     "VARIABLE b||virt=0 const=0 pure=0 exc=\n"},
};

TEST_F(ScannerDocTest, PrototypesInCommands)
{
  for (const DocCase &c : kPrototypes)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parse(c.fileName, c.text, dir);
    std::string out;
    QListIterator<Entry> it(*root->children());
    for (const Entry *e; (e = it.current()); ++it)
    {
      if (e->section & Entry::FILE_MASK) continue;
      // Name and arguments are printed without tidy, so blanks count: "void g()" with a throw
      // clause gives "()  ", both blanks included. The null checks are needed because a variable
      // has no arguments and most entries no exception text, and a std::string cannot take a null
      // pointer.
      out += scanner_support::sectionName(e->section) + " " + (e->name.data() ? e->name.data() : "") + "|" +
             (e->args.data() ? e->args.data() : "") + "|virt=" + std::to_string((int)e->virt) +
             " const=" + std::to_string(e->argList->constSpecifier) +
             " pure=" + std::to_string(e->argList->pureSpecifier) +
             " exc=" + (e->exception.data() ? e->exception.data() : "") + "\n";
    }
    EXPECT_EQ(out, c.expected) << c.what;
  }
  TempDir dir;
  std::unique_ptr<Entry> root = parse("a.cpp", "/** @fn int (*fp)(char c) */\n", dir);
  // The dump does not show the type. For a function pointer the name is taken out of the middle,
  // leaving "int (*)" as the type and "fp" as the name, whereas "void g" stays together in the
  // name.
  EXPECT_STREQ(childAt(root.get(), 1)->type.data(), "int (*)");
}

TEST_F(ScannerDocTest, EmptyPrototypeWarns)
{
  // The command is followed directly by the end of the comment, so the prototype reader gets no
  // declaration at all.
  std::string w = warningsOf("a.cpp", "/** @fn */\nint x;\n");
  EXPECT_NE(w.find("Empty prototype found!"), std::string::npos) << w;
}

TEST_F(ScannerDocTest, FenceDecorationFollowsTheSpanBefore)
{
  // a fence names no span: its "*" decoration is treated as in the span
  // read last, which persists from one comment to the next
  const char *fenced = "/**\n~~~\n * x\n~~~\n */\nint b;\n";
  // The two sources differ in the first comment alone, so a difference in how the fenced line
  // comes out is due to the span read before it.
  std::string afterVerbatim = docTree("a.cpp", std::string("/** @verbatim v @endverbatim */\nint a;\n") + fenced);
  std::string afterCode = docTree("a.cpp", std::string("/** @code c @endcode */\nint a;\n") + fenced);
  EXPECT_NE(afterVerbatim.find("\n * x\n"), std::string::npos) << afterVerbatim;
  // After a code span the star is replaced by a blank, not removed: " * x" turns into three blanks
  // and "x", which keeps the column. After a verbatim span the line stays " * x".
  EXPECT_NE(afterCode.find("\n   x\n"), std::string::npos) << afterCode;
}

TEST_F(ScannerDocTest, UnclosedSpanEndsWithItsComment)
{
  // The block ends with its comment, as the compiler ends it: the open
  // block is reported at its command, and the declarations after it are
  // kept, in a compound body too.
  std::string w = warningsOf("a.cpp", "/** @code\n int a;\n */\nint x;\n");
  EXPECT_NE(w.find("a.cpp:1: Warning: reached end of comment while inside a @code block"), std::string::npos) << w;
  // The closing @endcode is not in the source; the scanner adds it, so that later stages see a
  // complete block.
  EXPECT_EQ(docTree("a.cpp", "/** @code\n int a;\n */\nint x;\n"), "VARIABLE x doc=[@code\nint a;\n @endcode]\n");

  const char *body = "class A {\n  /** M, the same @code x}. */\n  int m;\n  /** N. */\n  int n;\n};\n";
  w = warningsOf("a.cpp", body);
  EXPECT_EQ(w.find("File ended"), std::string::npos) << w;
  EXPECT_NE(w.find("a.cpp:2: Warning: reached end of comment while inside a @code block"), std::string::npos) << w;
  std::string tree = docTree("a.cpp", body);
  // N. belongs to the member after the open span, so finding it shows that the rest of the class
  // body was still read.
  EXPECT_NE(tree.find("doc=[N.]"), std::string::npos) << tree;
}

} // namespace
