// The validating parser: the trees it builds from documentation text, the
// warnings it gives, its context stack, its entry points and the seams
// through which the lower layers reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/debug.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "doctree_support.h"
#include "doc/doctokenizer.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "model/section.h"
#include "output/recording_generator.h"
#include "testsupport/classdef_support.h"
#include "testsupport/mutate.h"

namespace
{

//---------------------------------------------------------------------------
// The tree and the walk

TEST_F(DocParserTest, WalkFollowsTheTreeAndSkipsWhatIsNotPartOfIt)
{
  DocRoot root(FALSE, FALSE);
  EXPECT_EQ("(root)", tree(&root)); // no children: one pre and one post

  DocPara *para = new DocPara(&root);
  root.children().append(para);
  DocParamSect *ps = new DocParamSect(para, DocParamSect::Param);
  para->children().append(ps);
  DocParamList *pl = new DocParamList(ps, DocParamSect::Param, DocParamSect::In);
  ps->children().append(pl);
  // Parameter names are read by the visitors, not walked.
  const_cast<QList<DocNode> &>(pl->parameters()).append(new DocWord(pl, "name"));
  para->children().append(new DocCopy(para, "Other", TRUE, TRUE));
  para->children().append(new DocCite(para, "key", ""));
  EXPECT_EQ("(root (para (paramsect 1 (paramlist)) [cite]))", tree(&root));

  DocCite cite(0, "key", "");
  EXPECT_EQ(DocNode::Kind_Ref, cite.kind());
  DocInternalRef iref(0, "x");
  EXPECT_EQ(DocNode::Kind_InternalRef, iref.kind());
}

// A section with a title and a table with a caption, as their parsers leave
// them.
struct TitledSect : DocSimpleSect
{
  TitledSect(DocNode *parent) : DocSimpleSect(parent, DocSimpleSect::User)
  {
    m_title = new DocTitle(this);
    m_title->parseFromString("T");
  }
};

struct CaptionedTable : DocHtmlTable
{
  CaptionedTable(DocNode *parent) : DocHtmlTable(parent, HtmlAttribList())
  {
    m_caption = new DocHtmlCaption(this, HtmlAttribList());
    m_caption->children().append(new DocWord(m_caption, "cap"));
  }
};

TEST_F(DocParserTest, TitleComesFirstAndOnlyHtmlSeesTheCaptionFirst)
{
  DocRoot root(FALSE, FALSE);
  DocPara *para = new DocPara(&root);
  root.children().append(para);
  TitledSect *ss = new TitledSect(para);
  ss->children().append(new DocPara(ss));
  para->children().append(ss);
  CaptionedTable *table = new CaptionedTable(para);
  table->children().append(new DocHtmlRow(table, HtmlAttribList()));
  para->children().append(table);

  EXPECT_EQ("(root (para (simplesect 16 (title T) (para)) (table (caption cap) (tr))))", tree(&root, DocVisitor_Html));
  for (int id : {DocVisitor_Latex, DocVisitor_XML, DocVisitor_RTF, DocVisitor_Man, DocVisitor_Text, DocVisitor_Other,
                 DocVisitor_Docbook})
  {
    EXPECT_EQ("(root (para (simplesect 16 (title T) (para)) (table (tr) (caption cap))))", tree(&root, id)) << id;
  }
}

//---------------------------------------------------------------------------
// Paragraphs, commands and tags

TEST_F(DocParserTest, TextBecomesParagraphs)
{
  struct Case
  {
    const char *text;
    const char *tree;
  };
  // The line end after the last word is white space of the paragraph.
  const Case cases[] = {
      {"", "(root)"},
      {"a b", "(root (para first last a _ b _))"}, // no final newline: as if it had one
      {"a\n\nb\n", "(root (para first a) (para last b _))"},
      {"\n\nb\n", "(root (para last b _))"}, // the first, empty paragraph took the first mark
      {"a\\n b\n", "(root (para first last a [br] _ b _))"},
      {"a<br/>b<hr>c\n", "(root (para first last a [br] b [hr] c _))"},
      {"a<BR>b\n", "(root (para first last a [br] b _))"}, // tag names ignore case
      {"a<p>b\n", "(root (para first a) (para last b _))"},
      {"<para>a <para>b\n", "(root (para first a _) (para last b _))"},
      {"<paramref name=\"x\"/>y\n", "(root (para first last <em> x </em> _ y _))"},
      {"<see cref=\"Foo\"/>\n", "(root (para first last Foo _))"},
      {"\\verbatim\n x\n\\endverbatim\n", "(root (para first last [verb 6 | x] _))"},
      {"\\htmlonly<b>\\endhtmlonly\n", "(root (para first last [verb 1 |<b>] _))"},
      {"\\code\nint x;\n\\endcode\n", "(root (para first last [verb 0 |int x;\n] _))"},
      {"\\code{.py}\nx\n\\endcode\n", "(root (para first last [verb 0 .py|x\n] _))"},
      {"\\code{cpp}\nx\n\\endcode\n", "(root (para first last [verb 0 .cpp|x\n] _))"},
      {"\\skip a\n\\until b\n", "(root (para first last [op 2 first] _ [op 3 last] _))"},
      {"<code>x</code>\n", "(root (para first last <code> x </code> _))"}, // a code style
      {"<summary><code>x</code></summary>\n", "(root (para first last [verb 0 |x]))"},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(c.tree, parse(c.text)) << c.text;
  }
}

// Commands and tags that start a structure append it (its content is read
// by the structure's own parser); sections of one kind continue, except \par;
// blanks right after a block are dropped, inside <pre> they are kept.
TEST_F(DocParserTest, StructuresAreDispatched)
{
  struct Case
  {
    const char *text;
    const char *tree;
  };
  const Case cases[] = {
      {"\\note\\note x\n", "(root (para first last (simplesect 8 (para first) [sep] (para last x _))))"},
      {"\\note\\warning x\n",
       "(root (para first last (simplesect 8 (para first last)) (simplesect 9 (para first last x _))))"},
      {"\\par\\par x\n", "(root (para first last (simplesect 16 (title x) (para first last))))"},
      {"\\sa\\return\\since\n",
       "(root (para first last (simplesect 1 (para first last)) (simplesect 2 (para first last)) (simplesect 6 (para first last))))"},
      // each command glued to the one before is dispatched too
      {"\\param\\param\\tparam\\retval\\throws\n",
       "(root (para first last (paramsect 1 (paramlist (para first last)) (paramlist (para first last))) "
       "(paramsect 4 (paramlist (para first last))) (paramsect 2 (paramlist (para first last))) "
       "(paramsect 3 (paramlist))))"},
      {"$Id: x.c 1 $\n", "(root (para first last (simplesect 17 (title Id:) (para first last x.c _ 1 _))))"},
      {"\\li x\n", "(root (para first last (simplelist (simpleitem (para first last x _)))))"},
      {"\\addindex x\n", "(root (para first last [index] _))"},
      {"\\secreflist\n", "(root (para first last (secreflist)))"},
      {"a \\internal b\n", "(root (para first last a _) (internal (para first last b _)))"},
      {"a \\copydoc B\n", "(root (para first last a _))"},
      {"<ul><ol>\n", "(root (para first last (ul (li)) (ol (li))))"},
      {"<dl><table><blockquote>\n", "(root (para first last (dl) (table)))"},
      {"a <h2>t</h2>b\n", "(root (para first a _ (h t)) (para last b _))"},
      {"<pre> x</pre> y\n", "(root (para first last <pre> _ x </pre> _ y _))"},
      {"<list type=\"number\"><list type=\"table\"><list>\n", "(root (para first last (ol) (ul) (ul)))"},
      {"<param name=\"p\"><exception cref=\"E\"><returns>\n",
       "(root (para first last (paramsect 1 (paramlist (para first last (paramsect 3 (paramlist (para first last (simplesect 2 (para first last))))))))))"},
      {"<seealso cref=\"A\"/> x <seealso cref=\"B\"/>\n",
       "(root (para first last (simplesect 1 (para A , _ B)) x _ _))"},
      // a graph file that is not found leaves nothing
      {"\\dotfile d.dot \\mscfile m.msc \\vhdlflow\n", "(root)"},
      {"\\image html a.png\n", "(root (para first last (image) _))"},
      {"\\include a.cpp \\snippet b.cpp tag\n", "(root (para first last [include a.cpp] _ [include b.cpp]))"},
      {"\\cite key \\ref Foo\n", "(root (para first last [cite] _ (ref Foo) _))"},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ(c.tree, parse(c.text)) << c.text;
  }
}

TEST_F(DocParserTest, EscapedCharactersBecomeSymbols)
{
  struct Case
  {
    const char *text;
    DocSymbol::SymType symbol;
  };
  const Case cases[] = {
      {"\\\\", DocSymbol::BSlash},      {"\\@", DocSymbol::At},      {"\\&", DocSymbol::Amp},
      {"\\$", DocSymbol::Dollar},       {"\\#", DocSymbol::Hash},    {"\\<", DocSymbol::Less},
      {"\\>", DocSymbol::Greater},      {"\\%", DocSymbol::Percent}, {"\\\"", DocSymbol::Quot},
      {"\\::", DocSymbol::DoubleColon}, {"\\|", DocSymbol::Pipe},    {"&copy;", DocSymbol::Copy},
  };
  for (const Case &c : cases)
  {
    EXPECT_EQ("(root (para first last [sym " + std::to_string(c.symbol) + "] _))", parse(c.text)) << c.text;
  }
}

TEST_F(DocParserTest, ProblemsAreWarnedAndParsingGoesOn)
{
  struct Case
  {
    const char *text;
    const char *warning;
    const char *tree;
  };
  const Case cases[] = {
      // an unknown command stays in the text as written
      {"\\foo bar\n", "Found unknown command `\\foo'", "(root (para first last \\foo _ bar _))"},
      {"a@bar\n", "Found unknown command `@bar'", "(root (para first last a @bar _))"},
      {"a\n\\subsection s Sub\nb\n", "found subsection command outside of section context!",
       "(root (para first a _) (para last b _))"},
      {"\\subsubsection s T\n", "found subsubsection command outside of subsection context!", "(root)"},
      {"\\paragraph s T\n", "found paragraph command outside of subsubsection context!", "(root)"},
      {"<foo x=1>y\n", "Unsupported xml/html tag <foo> found", "(root (para first last <foo x=\"1\"> y _))"},
      {"</foo>\n", "Unsupported xml/html tag </foo> found", "(root (para first last </foo> _))"},
      {"&hellip;\n", "Unsupported symbol &hellip; found", "(root)"},
      {"\\endlink\n", "unexpected command endlink", "(root)"},
      {"<li>\n", "lonely <li> tag found", "(root)"},
      {"</li>\n", "found </li> tag without matching <li>", "(root)"},
      {"</ul>\n", "found </ul> tag without matching <ul>", "(root)"},
      {"<dd>\n", "Unexpected tag <dd> found", "(root)"},
      {"</h3>\n", "Unexpected tag </h3> found", "(root)"},
      {"<h2>Head <li>x</h2>\n", "Unexpected html tag <li> found within <h2> context", "(root (para first last (h Head _ x)))"},
      {"a<p/>b\n", "HTML tags may not use the 'empty tag' XHTML syntax.", "(root (para first a) (para last b _))"},
      {"<typeparam>x</typeparam>\n", "Missing 'name' attribute from <param> tag.", "(root (para first last x))"},
      {"<see>x</see>\n", "Missing 'cref' attribute from <see> tag.", "(root (para first last x))"},
      {"\\image PDF a.png\n", "image type pdf specified as the first argument of image is not valid",
       "(root (para first last a.png _))"}, // no image; the name is left as text
      {"\\code\nint x;\n", "code section ended without end marker", "(root (para first last [verb 0 |int x;\n]))"},
      {"\\verbatim\nx\n", "verbatim section ended without end marker", "(root (para first last [verb 6 |\nx\n]))"},
      // a block for one output that is never closed is not written raw into it
      {"a \\xmlonly <b>\n/// </summary>\n", "xmlonly section ended without end marker", "(root (para first last a _))"},
      {"\\htmlonly <table>\n", "htmlonly section ended without end marker", "(root)"},
      {"\\docbookonly <para>\n", "docbookonly section ended without end marker", "(root)"},
      {"\\section s T\nafter\n", "Invalid section id `s'; ignoring section", "(root (para first last after _))"},
      // a blank line where the argument was due still ends the paragraph
      {"a \\ref\n\nb\n", "f.h:1: Warning: expected whitespace after ref command",
       "(root (para first a _) (para last b _))"},
      {"a \\addindex\n\nb\n", "f.h:1: Warning: expected whitespace after \\addindex command",
       "(root (para first a _ [index]) (para last b _))"},
      // a copy without its target costs itself alone
      {"a \\copydetails\n\nb\n", "f.h:1: Warning: expected whitespace after copydetails command",
       "(root (para first a _) (para last b _))"},
      {"a\n.\n", "End of list marker found without any preceding list items", "(root (para first last a))"},
  };
  for (const Case &c : cases)
  {
    std::string warnings;
    EXPECT_EQ(c.tree, parse(c.text, &warnings)) << c.text;
    EXPECT_NE(std::string::npos, warnings.find(c.warning)) << c.text << "\n" << warnings;
    EXPECT_NE(std::string::npos, warnings.find("f.h:")) << "located: " << warnings;
  }
}

//---------------------------------------------------------------------------
// Sections

TEST_F(DocParserTest, SectionLevelsFollowTheSubpageNesting)
{
  addSection("s1", SectionInfo::Section);
  addSection("s2", SectionInfo::Subsection);
  addSection("s3", SectionInfo::Subsubsection);
  addSection("s4", SectionInfo::Paragraph);
  const char *text = "\\section s1 A\na\n\\subsection s2 B\nb\n\\subsubsection s3 C\nc\n\\paragraph s4 D\nd\n";
  struct Case
  {
    int nesting;
    const char *tree;
  };
  const Case cases[] = {
      {0, "(root (sect1 s1 (para first last a _) (sect2 s2 (para first last b _) (sect3 s3 (para first last c _) "
          "(sect4 s4 (para first last d _))))))"},
      {3, "(root (sect4 s1 (para first last a _) (sect5 s2 (para first last b _) (sect5 s3 (para first last c _) "
          "(sect5 s4 (para first last d _))))))"},
  };
  for (const Case &c : cases)
  {
    Lumenta::subpageNestingLevel = c.nesting;
    EXPECT_EQ(c.tree, parse(text)) << "nesting " << c.nesting;
  }
}

// A section command of a level that cannot follow is read one level below
// its section (a bad label: the heading goes), and the text after it stays;
// the warning names both levels, also when sub-pages push a section past the
// named levels.
TEST_F(DocParserTest, MisplacedSectionCommandCostsItsHeadingAlone)
{
  addSection("s1", SectionInfo::Section);
  addSection("s3", SectionInfo::Subsubsection);
  addSection("s4", SectionInfo::Paragraph);
  struct Case
  {
    int nesting;
    const char *text;
    const char *warning;
    const char *tree;
  };
  const Case cases[] = {
      {0, "\\section s1 A\na\n\\paragraph s4 D\nkept\n", "Unexpected paragraph command found inside section!",
       "(root (sect1 s1 (para first last a _) (sect2 s4 (para first last kept _))))"},
      {0, "\\section s1 A\n\\subsubsection s3 C\nkept\n", "Unexpected subsubsection command found inside section!",
       "(root (sect1 s1 (sect2 s3 (para first last kept _))))"},
      {0, "\\section s1 A\na\n\\section <b>\nkept\n", "Invalid section id `'; ignoring section",
       "(root (sect1 s1 (para first last a _)) (para first last kept _))"}, // a bad label is not the label before
      {4, "\\section s1 A\na\n\\subsubsection s3 C\nkept\n", "Unexpected subsubsection command found inside paragraph!",
       "(root (sect5 s1 (para first last a _) (sect5 s3 (para first last kept _))))"},
  };
  for (const Case &c : cases)
  {
    Lumenta::subpageNestingLevel = c.nesting;
    std::string warnings;
    EXPECT_EQ(c.tree, parse(c.text, &warnings)) << c.text;
    EXPECT_NE(std::string::npos, warnings.find(c.warning)) << warnings;
  }
}

TEST_F(DocParserTest, SectionLevelNames)
{
  const char *expected[] = {"page", "section", "subsection", "subsubsection", "paragraph", "paragraph"};
  for (int level = 0; level <= 5; level++)
  {
    EXPECT_STREQ(expected[level], sectionLevelToName(level)) << level;
  }
}

TEST_F(DocParserTest, SectionTakesItsTitleAndFileFromTheRegistry)
{
  addSection("s1", SectionInfo::Section, "");
  Lumenta::sectionDict->find("s1")->fileName = "page1";
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, "\\section s1 Ignored\n", FALSE, FALSE);
  ASSERT_EQ(1u, root->children().count());
  DocSection *s = static_cast<DocSection *>(root->children().getFirst());
  EXPECT_EQ(DocNode::Kind_Section, s->kind());
  EXPECT_EQ(QCString("page1"), s->file());
  EXPECT_EQ(QCString("s1"), s->anchor());
  EXPECT_EQ(QCString("s1"), s->title()); // an empty title falls back to the label
  delete root;
}

//---------------------------------------------------------------------------
// Plain texts

TEST_F(DocParserTest, PlainText)
{
  struct Case
  {
    const char *text;
    const char *tree;
    const char *warning;
  };
  const Case cases[] = {
      {"a b", "(text a _ b)", ""},
      {"a & b <c>\n", "(text a _ [sym 5] _ b _ [sym 3] c [sym 4] _)", ""},
      {"&copy;&hellip;", "(text [sym 10])", "Unsupported symbol &hellip; found"},
  };
  for (const Case &c : cases)
  {
    testing::internal::CaptureStderr();
    DocText *t = validatingParseText(c.text);
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.tree, tree(t)) << c.text;
    EXPECT_NE(std::string::npos, warnings.find(c.warning)) << warnings;
    delete t;
  }
  DocText *empty = validatingParseText(0);
  EXPECT_TRUE(empty->isEmpty());
  delete empty;
}

//---------------------------------------------------------------------------
// The context stack

// A text parsed in the middle of another leaves the outer token and the
// tokenizer's place in the outer text as they were.
TEST_F(DocParserTest, NestedParseRestoresTokenAndTokenizer)
{
  docParserPushContext(TRUE);
  TokenInfo *outerToken = g_token;
  QCString outer = "first second\n";
  doctokenizerYYinit(outer.data(), "outer.h");
  doctokenizerYYsetStatePara();
  ASSERT_NE(0, doctokenizerYYlex());
  EXPECT_EQ(QCString("first"), g_token->name);

  DocRoot *inner = validatingParseDoc("inner.h", 1, 0, 0, "inner words\n", FALSE, FALSE);
  EXPECT_EQ("(root (para first last inner _ words _))", tree(inner));
  delete inner;

  EXPECT_EQ(outerToken, g_token);
  EXPECT_EQ(TK_WHITESPACE, doctokenizerYYlex());
  ASSERT_NE(0, doctokenizerYYlex());
  EXPECT_EQ(QCString("second"), g_token->name);
  docParserPopContext(FALSE);
}

// The flag pairs decide whether what a nested parse found about the
// parameters outlives it.
TEST_F(DocParserTest, PushPopKeepsOrDropsParameterInfo)
{
  struct Case
  {
    bool saveParamInfo;
    bool keepParamInfo;
    bool returnKept;
  };
  const Case cases[] = {
      {TRUE, FALSE, FALSE}, // entry points, nested items: as before the push
      {TRUE, TRUE, TRUE},   // \inheritdoc
      {FALSE, TRUE, TRUE},  // copied documentation
  };
  for (const Case &c : cases)
  {
    docParserPushContext(TRUE); // a clean outer text
    DocRoot outer(FALSE, FALSE);
    internalValidatingParseDoc(&outer, outer.children(), "plain\n");
    ASSERT_FALSE(docParserHasReturnCommand());

    docParserPushContext(c.saveParamInfo);
    DocRoot holder(FALSE, FALSE);
    internalValidatingParseDoc(&holder, holder.children(), "\\return x\n");
    EXPECT_TRUE(docParserHasReturnCommand());
    docParserPopContext(c.keepParamInfo);
    EXPECT_EQ(c.returnKept, docParserHasReturnCommand()) << c.saveParamInfo << c.keepParamInfo;

    docParserPopContext(FALSE);
  }
}

TEST_F(DocParserTest, NestedTextAppendsToExistingParagraphs)
{
  DocRoot root(FALSE, FALSE);
  docParserPushContext(TRUE);
  EXPECT_EQ(Ret_OK, internalValidatingParseDoc(&root, root.children(), ""));
  internalValidatingParseDoc(&root, root.children(), "a\n\nb\n");
  internalValidatingParseDoc(&root, root.children(), "c\n");
  docParserPopContext(FALSE);
  // The paragraph that was last before is last no more; no new one is first.
  EXPECT_EQ("(root (para first a) (para b _) (para last c _))", tree(&root));
}

//---------------------------------------------------------------------------
// Entry points and seams

TEST_F(DocParserTest, PrintTreeDumpsTheParsedTree)
{
  Debug::setFlag("printtree");
  testing::internal::CaptureStdout();
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, "a b", FALSE, FALSE);
  std::string out = testing::internal::GetCapturedStdout();
  Debug::clearFlag("printtree");
  delete root;
  // The line end added to the text is the paragraph's last white space.
  EXPECT_EQ("<root>\n.<para>\n..a b \n.</para>\n</root>\n", out);
}

// A generator that keeps the trees it is handed.
class TreeGenerator : public RecordingGenerator
{
public:
  using RecordingGenerator::RecordingGenerator;
  std::vector<std::string> trees;
  std::vector<DocNode *> roots;
  void writeDoc(DocNode *n, Definition *, MemberDef *) override
  {
    roots.push_back(n);
    trees.push_back(tree(n));
  }
};

TEST_F(DocParserTest, OutputListParsesOnceForTheActiveGenerators)
{
  installDocParser();
  OutputList ol(TRUE);
  TreeGenerator *html = new TreeGenerator(OutputGenerator::Html, "html");
  TreeGenerator *latex = new TreeGenerator(OutputGenerator::Latex, "latex");
  TreeGenerator *man = new TreeGenerator(OutputGenerator::Man, "man");
  ol.add(html);
  ol.add(latex);
  ol.add(man);
  ol.disable(OutputGenerator::Latex);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(ol.generateDoc("f.h", 1, 0, 0, QCString("\\foo a"), FALSE, FALSE));
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ol.generateDoc("f.h", 1, 0, 0, QCString("\n\n"), FALSE, FALSE)); // nothing visible
  EXPECT_FALSE(ol.parseText(QCString("title")));

  const std::vector<std::string> expected = {"(root (para first last \\foo _ a _))", "(root)", "(text title)"};
  EXPECT_EQ(expected, html->trees);
  EXPECT_EQ(expected, man->trees);
  EXPECT_TRUE(latex->trees.empty());
  EXPECT_EQ(html->roots[0], man->roots[0]); // one tree for both
  // One parse: the warning is given once, not per generator.
  EXPECT_EQ(warnings.find("Found unknown command"), warnings.rfind("Found unknown command")) << warnings;
  EXPECT_NE(std::string::npos, warnings.find("Found unknown command"));
}

class DocFindSectionsTest : public DocParserTest
{
protected:
  void SetUp() override
  {
    DocParserTest::SetUp();
    Lumenta::symbolMap = new QDict<DefinitionIntf>(257);
    Lumenta::globalScope = new NamespaceDef("", 1, 1, "<globalScope>");
    Lumenta::htmlFileExtension = ".html";
    installDocParser();
  }
  void TearDown() override
  {
    setDocFindSectionsHook(0);
    delete Lumenta::globalScope;
    Lumenta::globalScope = 0;
    delete Lumenta::symbolMap;
    Lumenta::symbolMap = 0;
    DocParserTest::TearDown();
  }
};

TEST_F(DocFindSectionsTest, SectionsGetTheFileOfTheirDefinition)
{
  addSection("intro", SectionInfo::Section);
  addSection("other", SectionInfo::Section);
  ClassDef *cd = new ClassDef("a.h", 1, 1, "A", ClassDef::Class);
  ASSERT_EQ(QCString("classA"), cd->getOutputFileBase());
  docFindSections("\\section intro Introduction\n", cd, 0, "a.h");
  EXPECT_EQ(QCString("classA"), Lumenta::sectionDict->find("intro")->fileName);
  EXPECT_EQ(QCString("f.h"), Lumenta::sectionDict->find("other")->fileName);
  delete cd;
}

// \inheritdoc copies the documentation of the reimplemented member, and
// stops where members reimplement each other in a circle.
class InheritDocTest : public ClassModelTest
{
protected:
  std::string parseFor(MemberDef *md, const char *text)
  {
    DocRoot *root = validatingParseDoc("b.h", 1, md->getClassDef(), md, text, FALSE, FALSE);
    std::string result = tree(root);
    delete root;
    return result;
  }
};

TEST_F(InheritDocTest, CopiesTheReimplementedMembersDocumentation)
{
  ClassDef *a = klass("A");
  ClassDef *b = klass("B");
  MemberDef *af = add(a, "f", "()");
  MemberDef *bf = add(b, "f", "()");
  af->setBriefDescription("Base brief", "a.h", 1);
  af->setDocumentation("Base details", "a.h", 2);
  bf->setReimplements(af);
  EXPECT_EQ("(root (para first last Own _ (para first Base _ brief .) (para last Base _ details) _ text _))",
            parseFor(bf, "Own \\inheritdoc text"));

  // A brief cut short by a stray end tag leaves nothing behind for the
  // details to pick up.
  MemberDef *cf = add(klass("C"), "f", "()");
  MemberDef *df = add(klass("D"), "f", "()");
  cf->setBriefDescription("a </table> rest", "c.h", 1);
  cf->setDocumentation("c", "c.h", 2);
  df->setReimplements(cf);
  EXPECT_EQ("(root (para first last (para first a _) (para last c) _))", parseFor(df, "\\inheritdoc\n"));

  af->setReimplements(bf); // a circle: each copies the other once at most
  af->setDocumentation("Base \\inheritdoc", "a.h", 2);
  bf->setDocumentation("Derived \\inheritdoc", "b.h", 2);
  std::string copied = parseFor(bf, "\\inheritdoc\n");
  EXPECT_NE(std::string::npos, copied.find("Base")) << copied;
}

//---------------------------------------------------------------------------
// Damaged input

// Random, truncated and mutated texts, in both modes: every one gives a
// whole tree (each node's parent the container it sits in) and returns.
TEST_F(DocParserTest, DamagedTextsAlwaysGiveATree)
{
  addSection("s1", SectionInfo::Section);
  addSection("s2", SectionInfo::Subsection);
  const std::string seed =
      "Brief \\b bold \\c code \\e em <b>x</b> <i>y</i> &copy; &auml; \\n\n\n"
      "- item one\n- item two\n  -# sub\n.\n"
      "\\section s1 Title\ntext \\ref x \"t\" \\link y z\\endlink {@link a b}\n"
      "\\subsection s2 Sub\n<table><tr><td>c</td></tr></table> <ul><li>u</ul> <dl><dt>t<dd>d</dl>\n"
      "\\code{.cpp}\nint x;\n\\endcode \\verbatim v\\endverbatim \\htmlonly h\\endhtmlonly\n"
      "\\note n \\warning w \\param[in] p d \\retval 0 ok \\return r \\sa s\n"
      "<summary>s <code>c</code> <see cref=\"C\"/> <param name=\"p\">d</param></summary>\n"
      "\\image html a.png \\dotfile d.dot \\skip a\n\\until b\n\\xrefitem k \"T\" \"L\" t\n"
      "$(HOME) http://x.org a@b.com \\copydoc Foo \\internal rest <pre> p </pre> \\li l\n";
  std::vector<std::string> texts = truncations(seed, 7);
  Mutator mutate(27);
  mutate.maxEdits(6);
  for (const std::string &m : mutate.copies(seed, 120)) texts.push_back(m);
  Mutator noise(2027);
  noise.alphabet("\\@<>/&;$()\"'{}[]#%.-*+ \n\tabcde=01").maxEdits(40);
  for (int i = 0; i < 80; i++) texts.push_back(noise(std::string(60, ' ')));

  testing::internal::CaptureStderr();
  for (const std::string &text : texts)
  {
    DocRoot *root = validatingParseDoc("fuzz.h", 1, 0, 0, text.c_str(), FALSE, FALSE);
    ASSERT_NE(nullptr, root);
    TreeWriter w;
    root->accept(&w);
    EXPECT_EQ(0, w.badParents) << text;
    delete root;

    DocText *t = validatingParseText(text.c_str());
    ASSERT_NE(nullptr, t);
    TreeWriter tw;
    t->accept(&tw);
    EXPECT_EQ(0, tw.badParents) << text;
    delete t;
  }
  // Unbalanced node stacks and unhandled commands or tags report themselves
  // as internal assertions.
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::string::npos, warnings.find("ASSERT")) << warnings.substr(0, 2000);
}

} // namespace
