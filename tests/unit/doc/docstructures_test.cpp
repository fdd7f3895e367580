// The structures of the documentation tree: style changes, linked words and
// references, sections, lists, tables and the checks of parameter
// documentation, each seen through the tree a text parses into and the
// warnings it gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/resource.h>

#include "base/ftextstream.h"
#include "doc/docparser.h"
#include "doc/textdocvisitor.h"
#include "doctree_support.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/pagedef.h"
#include "model/reflist.h"
#include "qgstring.h"
#include "testsupport/resolve_support.h"
#include "testsupport/tempdir.h"
#include "util/util.h"

namespace
{

// Fixture for tests that feed a text to the parser and look at the result. Tests that need just
// the tree and the warnings use parse(), which frees the root itself; tests that look into typed
// nodes call validatingParseDoc() directly and have to delete the root once they are done with its
// nodes.
class DocStructTest : public ResolveModelTest
{
protected:
  std::string parse(const char *text, std::string *warnings = 0, Definition *ctx = 0, MemberDef *md = 0)
  {
    // Google Test allows one capture of stderr at a time, so parse() must not be called between
    // another CaptureStderr() and its GetCapturedStderr(). Whatever tree() prints below comes
    // after the capture and is not counted as a warning.
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 1, ctx, md, text, FALSE, FALSE);
    std::string err = testing::internal::GetCapturedStderr();
    if (warnings) *warnings = err;
    std::string result = tree(root);
    delete root;
    return result;
  }

  // Makes label known as a target for \ref. The type decides whether a reference to it counts as
  // one to a section or to an anchor, and file is where the link leads.
  void section(const char *label, SectionInfo::SectionType type, const char *title = "Title",
               const char *file = "page.html")
  {
    Lumenta::sectionDict->append(label, new SectionInfo(file, label, title, type, 1));
  }
};

// One text and what it must give. In the tree a "_" is a blank, including the one a line end
// leaves behind, "first" and "last" mark a paragraph's place among its siblings, and the number
// after "simplesect" is the section type, such as 8 for \note and 9 for \warning.
struct Case
{
  const char *text;
  const char *tree;
  const char *warning; // a part of the warnings, or "" for none at all
};

// The tree has to match in full, the warning just as a part of the output. The empty string needs
// its own branch: find("") succeeds on everything, while here it has to mean that nothing was
// printed.
void expectCase(const Case &c, const std::string &tree, const std::string &warnings)
{
  EXPECT_EQ(c.tree, tree) << c.text << warnings;
  if (*c.warning)
    EXPECT_NE(std::string::npos, warnings.find(c.warning)) << c.text << "\n" << warnings;
  else
    EXPECT_EQ("", warnings) << c.text;
}

//---------------------------------------------------------------------------
// Style changes

TEST_F(DocStructTest, StyleTagsPairUpAcrossParagraphsAndContainers)
{
  // The loop below looks for the warning as a part of the output, so an empty one puts no demand
  // on the warnings, unlike in expectCase. In the \link row <b> is opened at level 2, and the </b>
  // inside the link text is met at level 3: it is reported and ignored, the link text goes on, and
  // the later </b> back at level 2 ends the style.
  const Case cases[] = {
      {"<b>x</b>\n", "(root (para first last <b> x </b> _))", ""},
      {"<b>x</i> y</b>\n", "(root (para first last <b> x _ y </b> _))", "found </i> tag while expecting </b>"},
      {"x</b>\n", "(root (para first last x _))", "found </b> tag without matching <b>"},
      // Closed in the next paragraph: closed and reopened at the break.
      {"<b>x\n\ny</b>\n", "(root (para first <b> x </b>) (para last <b> y </b> _))", ""},
      {"<b>x\n\ny\n", "(root (para first <b> x </b>) (para last <b> y _ </b>))",
       "end of comment block while expecting command </b>"},
      // A style opened in the paragraph cannot be closed in a link text.
      {"<b>x \\link Foo y</b> \\endlink</b>\n", "(root (para first last <b> x _ (link y _) </b> _))",
       "found </b> at different nesting level (3) than expected (2)"},
      // Both styles stay open: reopened outermost first, reported innermost first.
      {"<b><i>x\n\ny\n", "(root (para first <b> <em> x </em> </b>) (para last <b> <em> y _ </em> </b>))",
       "expecting command </em>"},
  };
  for (const Case &c : cases)
  {
    std::string w;
    std::string t = parse(c.text, &w);
    EXPECT_EQ(c.tree, t) << c.text;
    EXPECT_NE(std::string::npos, w.find(c.warning)) << c.text << "\n" << w;
  }
  // Both styles are reported in one run, so the order of the two messages can be compared by their
  // positions. The tag <i> goes by the name "em" in the message as well as in the tree.
  std::string w;
  parse("<b><i>x\n", &w);
  EXPECT_LT(w.find("</em>"), w.find("</b>")) << w;
}

// A text joined from blocks written in several places (a declaration's and
// a definition's comment): a style one block leaves open ends with that
// block, reported at its last line, and the text at the end of the whole
// names the line the text ends on, not the one after it.
TEST_F(DocStructTest, StylesLeftOpenEndWithTheirBlock)
{
  const std::vector<DocBlockPlace> places = {{0, "a.h", 10}, {3, "b.cpp", 40}};
  const struct
  {
    const char *text;
    const char *tree;
    const char *warning;
  } cases[] = {
      {"x <b>y\nz\n\nnext\n", "(root (para first x _ <b> y _ z </b>) (para last next _))",
       "a.h:11: Warning: end of comment block while expecting command </b>"},
      // the tokenizer leaves its preformatted mode with the block
      {"<pre>a\nb\n\nnext  c\n", "(root (para first <pre> a _ b </pre>) (para last next _ c _))",
       "a.h:11: Warning: end of comment block while expecting command </pre>"},
      // closed in its own block: nothing to end
      {"<b>y\n</b>\n\nnext\n", "(root (para first <b> y _ </b>) (para last next _))", ""},
      // left open in the last block: reported where the text ends
      {"x\n\n\n<b>next\n", "(root (para first x) (para last <b> next _ </b>))",
       "b.cpp:40: Warning: end of comment block while expecting command </b>"},
  };
  for (const auto &c : cases)
  {
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 5, 0, 0, c.text, FALSE, FALSE, 0, FALSE, FALSE, &places);
    std::string w = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.tree, tree(root)) << c.text;
    delete root;
    // Position 0 pins the place as well as the message: the output has to begin with this very
    // file and line, so another warning printed earlier would fail the row too.
    if (*c.warning)
      EXPECT_EQ(0u, w.find(c.warning)) << c.text << "\n" << w;
    else
      EXPECT_EQ("", w) << c.text;
  }
  std::string w;
  parse("one line <b>\n", &w);
  EXPECT_EQ(0u, w.find("f.h:1: Warning: end of comment block")) << w;
  parse("two\nlines \\param\n", &w);
  EXPECT_EQ(0u, w.find("f.h:2: Warning: unexpected end of comment block")) << w;
}

TEST_F(DocStructTest, WordStyleCommandsStyleOneWord)
{
  // A word command styles the next word and ends before the comma in "x, y". In "\e \b x y" the
  // inner command takes x, and the outer one runs on until it has had a plain word of its own, y.
  // An argument that cannot be styled, such as \n, leaves an empty pair of style nodes, and the
  // text goes on after it.
  const Case cases[] = {
      {"\\b x, y\n", "(root (para first last <b> x </b> , _ y _))", ""},
      {"\\c a::b c\n", "(root (para first last <code> a::b </code> _ c _))", ""},
      {"\\b <i>x</i>\n", "(root (para first last <b> <em> x </em> </b> _))", ""},
      {"\\b<i>x</i>\n", "(root (para first last <b> </b> _ <em> x </em> _))", "expected whitespace after b command"},
      {"\\e \\b x y\n", "(root (para first last <em> <b> x </b> _ y </em> _))", ""},
      {"\\b \\n x\n", "(root (para first last <b> </b> _ _ x _))",
       "Illegal command \\n as the argument of a \\b command"},
      {"\\b x\n\ny\n", "(root (para first <b> x </b> _) (para last y _))", ""},
  };
  for (const Case &c : cases)
  {
    std::string w;
    expectCase(c, parse(c.text, &w), w);
  }
}

//---------------------------------------------------------------------------
// Linked words and references

TEST_F(DocStructTest, LinkedWordsResolveOrFallBack)
{
  ClassDef *foo = cls("Foo");
  mem(foo, "bar");
  // Just the explicit forms, with a leading # or ::, warn when nothing is found; an ordinary word
  // such as Nothere stays silent. The tree prints a linked word and a plain one alike, so these
  // rows cannot tell which became a link. The node kinds further down do that.
  const Case cases[] = {
      {"Foo\n", "(root (para first last Foo _))", ""},
      {"Foo: x\n", "(root (para first last Foo : _ x _))", ""},
      {"Foo::bar\n", "(root (para first last Foo::bar _))", ""},
      {"#nothere\n", "(root (para first last #nothere _))", "explicit link request to 'nothere' could not be resolved"},
      {"::nothere\n", "(root (para first last ::nothere _))", "explicit link request to"},
      {"Nothere: x\n", "(root (para first last Nothere : _ x _))", ""},
  };
  for (const Case &c : cases)
  {
    std::string w;
    expectCase(c, parse(c.text, &w), w);
  }
  // Which of those words became links.
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, "Foo: Nothere:\n", FALSE, FALSE);
  DocPara *para = static_cast<DocPara *>(root->children().getFirst());
  // The kinds are compared as the numbers of the enumeration: 42 is a linked word, 1 a word and 2
  // a blank. A kind added in front of one of these shifts the numbers, and the expected string has
  // to follow.
  std::string kinds;
  QListIterator<DocNode> it(para->children());
  for (DocNode *n; (n = it.current()); ++it) kinds += std::to_string(n->kind()) + " ";
  EXPECT_EQ("42 1 2 1 1 2 ", kinds); // linked Foo, ":", blank, plain Nothere, ":", blank
  DocLinkedWord *lw = static_cast<DocLinkedWord *>(para->children().getFirst());
  EXPECT_EQ(foo->getOutputFileBase(), lw->file());
  delete root;

  // The class is still in the model, so it is the option alone that turns the same word from a
  // link into plain text.
  setOption("AUTOLINK_SUPPORT", FALSE);
  root = validatingParseDoc("f.h", 1, 0, 0, "Foo\n", FALSE, FALSE);
  EXPECT_EQ(DocNode::Kind_Word, static_cast<DocPara *>(root->children().getFirst())->children().getFirst()->kind());
  delete root;
}

TEST_F(DocStructTest, RefTargetsChooseTextAndAnchor)
{
  // Each entry takes another way through \ref. The page has a title to show and needs no anchor.
  // The section has an empty title, so the reference shows the label "sec" instead. The anchor
  // lies in "pg.tex", and its reference gives the file "pg" just like the ones in "pg.html",
  // because the extension is taken off in both.
  section("pg", SectionInfo::Page, "The Page", "pg.html");
  section("sec", SectionInfo::Section, "", "pg.html");
  section("anc", SectionInfo::Anchor, "Anchor", "pg.tex");
  cls("Foo");
  // tree holds just the reference node; the paragraph around it is added in the comparison below.
  // Both flags are FALSE for a class, which is neither a section nor an anchor.
  struct RefCase
  {
    const char *text;
    const char *file, *anchor, *tree;
    bool toSection, toAnchor;
  } cases[] = {
      {"\\ref pg\n", "pg", "", "(ref The _ Page)", TRUE, FALSE},
      {"\\ref sec\n", "pg", "sec", "(ref sec)", TRUE, FALSE},
      {"\\ref anc\n", "pg", "anc", "(ref Anchor)", FALSE, TRUE},
      {"\\ref anc \"own text\"\n", "pg", "anc", "(ref own _ text)", FALSE, TRUE},
      {"\\ref Foo\n", "classFoo", "", "(ref Foo)", FALSE, FALSE},
  };
  for (const RefCase &c : cases)
  {
    std::string w;
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, c.text, FALSE, FALSE);
    w = testing::internal::GetCapturedStderr();
    DocPara *para = static_cast<DocPara *>(root->children().getFirst());
    // This has to be an ASSERT: the next line casts the node to DocRef, so the test must not go on
    // with a node of another kind.
    ASSERT_EQ(DocNode::Kind_Ref, para->children().getFirst()->kind()) << c.text;
    DocRef *ref = static_cast<DocRef *>(para->children().getFirst());
    EXPECT_EQ(QCString(c.file), ref->file()) << c.text;
    EXPECT_EQ(QCString(c.anchor), ref->anchor()) << c.text;
    EXPECT_EQ(c.toSection, ref->refToSection()) << c.text;
    EXPECT_EQ(c.toAnchor, ref->refToAnchor()) << c.text;
    EXPECT_EQ(std::string("(root (para first last ") + c.tree + " _))", tree(root)) << c.text;
    EXPECT_EQ("", w) << c.text;
    delete root;
  }
  std::string w;
  // A target that cannot be resolved still leaves a reference node in the tree, with the name as
  // its text, so the reader sees the word. In the same way \anchor with an unknown label keeps its
  // node and adds a warning.
  EXPECT_EQ("(root (para first last (ref Nothing) _))", parse("\\ref Nothing\n", &w));
  EXPECT_NE(std::string::npos, w.find("unable to resolve reference to `Nothing' for \\ref command")) << w;
  EXPECT_EQ("(root (para first last (link Foo) _))", parse("\\link #Foo \\endlink\n", &w));
  EXPECT_EQ("(root (para first last [anchor]))", parse("\\anchor nolabel\n", &w));
  EXPECT_NE(std::string::npos, w.find("Invalid anchor id `nolabel'")) << w;
}

TEST_F(DocStructTest, JavaLinkEndsAtTheBraceAndHandsBackTheRest)
{
  cls("Foo");
  std::string w;
  // The link text ends at the closing brace although no \endlink follows, and the full stop
  // written directly behind the brace has to come out after the link, as a word of the paragraph.
  EXPECT_EQ("(root (para first last (link text) . _))", parse("{@link Foo text}.\n", &w));
  EXPECT_EQ("", w);
}

//---------------------------------------------------------------------------
// Simple sections and parameter sections

TEST_F(DocStructTest, SimpleSectionsJoinOnlyTheSameUntitledType)
{
  // Two \note commands in a row become one section: its paragraphs share a single first and last,
  // with a separator between them. A different type starts a new section, and so does each \par
  // with a title. An \n in a title is reported but still leaves its break, and the text that
  // follows on the next line becomes the section's paragraph.
  const Case cases[] = {
      {"\\note A\n\\note B\n", "(root (para first last (simplesect 8 (para first A _) [sep] (para last B _))))", ""},
      {"\\note A\n\\warning B\n",
       "(root (para first last (simplesect 8 (para first last A _)) (simplesect 9 (para first last B _))))", ""},
      {"\\par T1\nA\n\\par T2\nB\n",
       "(root (para first last (simplesect 16 (title T1) (para first last A _)) (simplesect 16 (title T2) "
       "(para first last B _))))",
       ""},
      {"\\par \\b T \\n\nA\n", "(root (para first last (simplesect 16 (title <b> T </b> _) (para first last A _))))",
       "Illegal command n as part of a title section"},
      // Three references read as one comma-separated run.
      {"<seealso cref=\"A\"/><seealso cref=\"B\"/><seealso cref=\"C\"/>\n",
       "(root (para first last (simplesect 1 (para A , _ B , _ C))))", ""},
  };
  for (const Case &c : cases)
  {
    std::string w;
    expectCase(c, parse(c.text, &w), w);
  }
  // The names are asked from sections built by hand with a null parent, so no text has to be
  // parsed for them.
  const std::pair<DocSimpleSect::Type, const char *> names[] = {{DocSimpleSect::Authors, "author"},
                                                                {DocSimpleSect::Invar, "invariant"},
                                                                {DocSimpleSect::User, "user"},
                                                                {DocSimpleSect::Rcs, "rcs"},
                                                                {DocSimpleSect::Unknown, "unknown"}};
  for (const auto &n : names)
  {
    DocSimpleSect ss(0, n.first);
    EXPECT_EQ(QCString(n.second), ss.typeString());
  }
}

TEST_F(DocStructTest, ParameterEntriesKeepNamesTypesAndDirection)
{
  // Two \param commands in a row make one section with one list each. The first names two
  // parameters and a direction; in the second, "int#c" splits at the # into the type int and the
  // name c.
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, "\\param[in] a,b first\n\\param int#c second\n", FALSE, FALSE);
  DocPara *para = static_cast<DocPara *>(root->children().getFirst());
  ASSERT_EQ(1u, para->children().count());
  DocParamSect *ps = static_cast<DocParamSect *>(para->children().getFirst());
  // These two flags belong to the whole section and are set as soon as one of its lists has the
  // feature: here just the first list has a direction and just the second has a type. The
  // direction itself is kept by each list, so the second one stays Unspecified.
  EXPECT_TRUE(ps->hasInOutSpecifier());
  EXPECT_TRUE(ps->hasTypeSpecifier());
  ASSERT_EQ(2u, ps->children().count());
  DocParamList *first = static_cast<DocParamList *>(ps->children().getFirst());
  DocParamList *second = static_cast<DocParamList *>(ps->children().getLast());
  EXPECT_EQ(DocParamSect::In, first->direction());
  EXPECT_EQ(DocParamSect::Unspecified, second->direction());
  EXPECT_FALSE(first->isLast());
  EXPECT_TRUE(second->isLast());
  ASSERT_EQ(2u, first->parameters().count());
  EXPECT_EQ(QCString("a"), static_cast<DocWord *>(first->parameters().getFirst())->word());
  EXPECT_EQ(QCString("b"), static_cast<DocWord *>(first->parameters().getLast())->word());
  EXPECT_EQ(QCString("c"), static_cast<DocWord *>(second->parameters().getFirst())->word());
  ASSERT_EQ(1u, second->paramTypes().count());
  EXPECT_EQ(QCString("int"), static_cast<DocWord *>(second->paramTypes().getFirst())->word());
  delete root;
}

TEST_F(DocStructTest, ParameterNamesAreCheckedAgainstTheArguments)
{
  ClassDef *foo = cls("Foo");
  MemberDef *f = mem(foo, "f", "(int x, int y)");
  MemberDef *v = mem(foo, "v", "(int n, ...)");
  // A blank after the comma does not end the names: "x, y both" documents x and y. Parameters are
  // complete when the commands together name them all, so y may come from a \param of its own.
  // \retval, \exception and \tparam may name things that are no arguments, and a text without any
  // \param is not told that x and y are missing.
  const struct
  {
    MemberDef *md;
    const char *text;
    const char *warning; // "" for none
  } cases[] = {
      {f, "\\param x,y both\n", ""},
      {f, "\\param x, y both\n", ""},
      {f, "\\param[out] x a\n\\param y b\n", ""},
      {f, "\\param z a\n\\param x,y b\n",
       "argument 'z' of command @param is not found in the argument list of Foo::f(int x, int y)"},
      {f, "\\param x a\n", "The following parameters of Foo::f(int x, int y) are not documented:\n  parameter 'y'"},
      {f, "\\retval z a\n", ""},
      {f, "\\exception z a\n", ""},
      {f, "\\tparam z a\n", ""},
  };
  for (const auto &c : cases)
  {
    // The member is passed along with its class: the argument list the names are checked against
    // comes from it, and the warnings spell it out as Foo::f(int x, int y).
    std::string w;
    parse(c.text, &w, foo, c.md);
    if (*c.warning)
    {
      EXPECT_NE(std::string::npos, w.find(c.warning)) << c.text << "\n" << w;
    }
    else
    {
      EXPECT_EQ("", w) << c.text;
    }
  }
  (void)v;
}

// A member without details is warned about where the text it has was
// written (its brief, its in-body text), else where it is defined; never
// at the "<name>" of details it does not have.
TEST_F(DocStructTest, ParameterWarningsPointAtTheTextTheMemberHas)
{
  ClassDef *foo = cls("Foo");
  MemberDef *briefOnly = mem(foo, "f", "(int x, int y)"); // its brief at a.h:10
  // One list serves both constructors and is deleted before the members are used, so this depends
  // on the constructor not holding on to the pointer.
  ArgumentList *al = args("(int x, int y)");
  std::unique_ptr<MemberDef> inbodyOnly(new MemberDef("c.cpp", 20, 1, "int", "g", "(int x, int y)", 0, Public, Normal,
                                                      FALSE, Member, MemberType_Function, 0, al));
  std::unique_ptr<MemberDef> bare(new MemberDef("d.cpp", 30, 1, "int", "h", "(int x, int y)", 0, Public, Normal, FALSE,
                                                Member, MemberType_Function, 0, al));
  delete al;
  inbodyOnly->setInbodyDocumentation("\\param x a\n", "c.cpp", 22);
  const struct
  {
    MemberDef *md;
    const char *place;
  } cases[] = {{briefOnly, "a.h:10:"}, {inbodyOnly.get(), "c.cpp:22:"}, {bare.get(), "d.cpp:30:"}};
  for (const auto &c : cases)
  {
    // The first text leaves y undocumented, the second names a z that does not exist. These are
    // different messages, and both have to point at the same place.
    for (const char *text : {"\\param x a\n", "\\param z a\n"})
    {
      std::string w;
      parse(text, &w, foo, c.md);
      // The place has to open the output, and the check for "<" after it covers everything
      // printed, so no later warning may fall back to a made-up name either.
      EXPECT_EQ(0u, w.find(c.place)) << c.md->name() << " " << text << w;
      EXPECT_EQ(std::string::npos, w.find('<')) << c.md->name() << " " << text << w;
    }
  }
}

//---------------------------------------------------------------------------
// Lists

TEST_F(DocStructTest, HtmlListsNumberItemsAndWarnWithoutThem)
{
  // A list without an <li> still gets one empty item, so a visitor finds something to enter, and
  // the warning names the token found in its place; the word x is a TK_LNKWORD. End tags may be
  // missing: the next <li> or the end of the list closes an item. Each <dt> is paired with a <dd>,
  // an empty one when none was written, as in "<dl><dt>A<dt>B</dl>". The <list type="bullet"> form
  // gives the same nodes as <ul>.
  const Case cases[] = {
      {"<ol><li>a<li>b</ol>\n", "(root (para first last (ol (li (para first last a)) (li (para first last b)))))", ""},
      {"<ul><li>a\n\nb</ul>\n", "(root (para first last (ul (li (para first a) (para last b)))))", ""},
      {"<ul></ul>\n", "(root (para first last (ul (li))))", "empty list!"},
      {"<ul></ol>\n", "(root (para first last (ul (li)) (ol (li))))", "expected <li> tag but found </ol> instead!"},
      {"<ul>x</ul>\n", "(root (para first last (ul (li))))", "expected <li> tag but found TK_LNKWORD token instead!"},
      {"<ul><li>a\n", "(root (para first last (ul (li (para first last a _)))))",
       "unexpected end of comment while inside <ul> block"},
      {"<dl><dt>T</dt><dd>D</dd></dl>\n", "(root (para first last (dl (dt T) (dd (para first last D)))))", ""},
      {"<dl><dt>A<dt>B</dl>\n", "(root (para first last (dl (dt A) (dd) (dt B) (dd))))", ""},
      {"<dl><dt>x \\n y</dl>\n", "(root (para first last (dl (dt x _ _ y) (dd))))",
       "Illegal command n as part of a <dt> tag"},
      {"<dl>x</dl>\n", "(root (para first last (dl)))", "expected <dt> tag but found TK_LNKWORD token instead!"},
      {"<blockquote>a\n\nb</blockquote>\n", "(root (para first last (blockquote (para first a) (para last b))))", ""},
      {"<list type=\"bullet\"><item>a</item></list>\n", "(root (para first last (ul (li (para first last a)))))", ""},
  };
  for (const Case &c : cases)
  {
    std::string w;
    expectCase(c, parse(c.text, &w), w);
  }
}

// The item numbers of the first auto list of a text and the tree.
std::string autoListNumbers(DocNode *n)
{
  // Writes the text on the way down and the closing bracket on the way back, so the brackets show
  // the nesting. A numbered list opens with "#" and its depth. In " -# a\n   - b\n     -# c\n" the
  // outer list is #0 and the innermost #1, not #2: the bullet list between them does not count.
  // The result is "#0[ 1 [ 1 #1[ 1 ] ] ] ".
  std::string out;
  if (n->kind() == DocNode::Kind_AutoListItem)
    out += std::to_string(static_cast<DocAutoListItem *>(n)->itemNumber()) + " ";
  if (n->kind() == DocNode::Kind_AutoList)
    out += static_cast<DocAutoList *>(n)->isEnumList()
               ? "#" + std::to_string(static_cast<DocAutoList *>(n)->depth()) + "[ "
               : "[ ";
  // The node classes are cast by their kind, and each keeps its own children(). For a kind not
  // named here the pointer stays null and the walk stops, so an auto list inside, say, an HTML
  // table would not be seen.
  const QList<DocNode> *children = 0;
  switch (n->kind())
  {
    case DocNode::Kind_Root: children = &static_cast<DocRoot *>(n)->children(); break;
    case DocNode::Kind_Para: children = &static_cast<DocPara *>(n)->children(); break;
    case DocNode::Kind_AutoList: children = &static_cast<DocAutoList *>(n)->children(); break;
    case DocNode::Kind_AutoListItem: children = &static_cast<DocAutoListItem *>(n)->children(); break;
    default: break;
  }
  if (children)
  {
    QListIterator<DocNode> it(*children);
    for (DocNode *c; (c = it.current()); ++it) out += autoListNumbers(c);
  }
  if (n->kind() == DocNode::Kind_AutoList) out += "] ";
  return out;
}

TEST_F(DocStructTest, AutoListsNestByIndentAndNumberByMarker)
{
  // An item joins the list before it when indent and kind of marker are the same, and a deeper
  // indent opens a list inside the item. Written numbers are kept, so "3." and "4." give 3 and 4.
  // A number that does not go on from the last one, such as a second "1.", starts a new list, and
  // so does a change from "-" to "-#" at the same indent.
  const std::pair<const char *, const char *> cases[] = {
      {" - a\n - b\n - c\n", "[ 1 2 3 ] "},
      {" - a\n   - b\n - c\n", "[ 1 [ 1 ] 2 ] "},
      {" -# a\n -# b\n", "#0[ 1 2 ] "},
      {" 3. a\n 4. b\n", "#0[ 3 4 ] "},
      {" 1. a\n 1. b\n", "#0[ 1 ] #0[ 1 ] "},
      {" - a\n -# b\n", "[ 1 ] #0[ 1 ] "},
      {" -# a\n   - b\n     -# c\n", "#0[ 1 [ 1 #1[ 1 ] ] ] "},
  };
  for (const auto &c : cases)
  {
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, c.first, FALSE, FALSE);
    std::string w = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.second, autoListNumbers(root)) << c.first << tree(root);
    EXPECT_EQ("", w) << c.first;
    delete root;
  }
  // A paragraph after a blank line belongs to the item only when indented.
  EXPECT_EQ("(root (para first (autolist (autoitem (para first a) (para last b)))) (para last c _))",
            parse(" - a\n\n   b\n\nc\n"));
}

TEST_F(DocStructTest, SimpleListsEndAtABlankLineButTheParagraphGoesOn)
{
  // Compare the auto lists above, where the text after the blank line starts a new paragraph. Here
  // d stays in the paragraph that holds the list, as the node right after it.
  EXPECT_EQ("(root (para first last (simplelist (simpleitem (para first last a _)) (simpleitem (para first last b _)) "
            "(simpleitem (para first last c))) d _))",
            parse("\\li a \\li b \\li c\n\nd\n"));
}

//---------------------------------------------------------------------------
// Nesting

std::string repeat(const std::string &s, int n)
{
  std::string out;
  // The whole size is reserved at once, as the texts grow to over a million bytes. n must not be
  // negative: the cast would turn it into an enormous size.
  out.reserve(s.size() * (size_t)n);
  for (int i = 0; i < n; i++) out += s;
  return out;
}

// Declared ahead because childDepth() and depthOf() call each other, and the call inside the
// template does not depend on T, so the name has to be known at that point.
int depthOf(DocNode *n);

// The depth of the deepest child, or 0 without children. T cannot be deduced from the argument, so
// callers have to write it out.
template <class T>
int childDepth(const QList<DocNode> &children)
{
  int d = 0;
  QListIterator<DocNode> it(children);
  for (DocNode *c; (c = it.current()); ++it) d = std::max(d, depthOf(c));
  return d;
}

// A node counts 1 plus its deepest child. For "<ul><li>x" that is root, paragraph, list, item,
// paragraph and word, which makes 6. Kinds not listed count as leaves, so a new nesting structure
// in the test below needs a case here or its depth goes unnoticed. The function recurses itself
// and relies on the parser having kept the tree shallow.
int depthOf(DocNode *n)
{
  switch (n->kind())
  {
    case DocNode::Kind_Root: return 1 + childDepth<DocRoot>(static_cast<DocRoot *>(n)->children());
    case DocNode::Kind_Para: return 1 + childDepth<DocPara>(static_cast<DocPara *>(n)->children());
    case DocNode::Kind_HtmlList: return 1 + childDepth<DocHtmlList>(static_cast<DocHtmlList *>(n)->children());
    case DocNode::Kind_HtmlListItem:
      return 1 + childDepth<DocHtmlListItem>(static_cast<DocHtmlListItem *>(n)->children());
    case DocNode::Kind_HtmlBlockQuote:
      return 1 + childDepth<DocHtmlBlockQuote>(static_cast<DocHtmlBlockQuote *>(n)->children());
    case DocNode::Kind_HtmlDescList:
      return 1 + childDepth<DocHtmlDescList>(static_cast<DocHtmlDescList *>(n)->children());
    case DocNode::Kind_HtmlDescData:
      return 1 + childDepth<DocHtmlDescData>(static_cast<DocHtmlDescData *>(n)->children());
    case DocNode::Kind_AutoList: return 1 + childDepth<DocAutoList>(static_cast<DocAutoList *>(n)->children());
    case DocNode::Kind_AutoListItem:
      return 1 + childDepth<DocAutoListItem>(static_cast<DocAutoListItem *>(n)->children());
    default: return 1;
  }
}

// Each text opens a structure inside the last one, far more often than
// the stack could take frames for. The parse returns, warns once, and the
// tree stays shallow.
TEST_F(DocStructTest, DeepNestingIsBoundedAndWarnedOnce)
{
  // Each line is indented two blanks more than the one before (1, 3, 5 and so on), so each item
  // opens a list inside the last. The text grows with the square of the count: 2000 lines already
  // hold 4,000,000 blanks, which is why this one is not repeated 100000 times like the others.
  std::string indented;
  for (int i = 0; i < 2000; i++) indented += std::string((size_t)i * 2 + 1, ' ') + "- x\n";
  // The style arguments nest without any container: each \b takes the next \b as its argument, so
  // the parser goes one level deeper per command.
  const std::pair<const char *, std::string> texts[] = {
      {"lists", repeat("<ul><li>", 100000) + "x\n"},
      {"quotes", repeat("<blockquote>", 100000) + "x\n"},
      {"description lists", repeat("<dl><dt>t<dd>", 100000) + "x\n"},
      {"style arguments", repeat("\\b ", 100000) + "x\n"},
      {"auto lists", indented},
  };
  for (const auto &t : texts)
  {
    std::string w;
    std::string out = parse(t.second.c_str(), &w);
    // The second search starts one past the first hit and must find nothing. Had there been no
    // first hit, npos + 1 would wrap to 0 and the search would simply run over the whole output
    // again.
    size_t first = w.find("nested more than");
    EXPECT_NE(std::string::npos, first) << t.first;
    EXPECT_EQ(std::string::npos, w.find("nested more than", first + 1)) << t.first;
    EXPECT_EQ(0u, w.find("f.h:")) << t.first; // named with its file
    // parse() has deleted its tree by now and returned just a string, so the text is parsed a
    // second time to measure the nodes.
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, t.second.c_str(), FALSE, FALSE);
    testing::internal::GetCapturedStderr();
    EXPECT_LT(depthOf(root), 1000) << t.first;
    delete root;
  }
}

//---------------------------------------------------------------------------
// Tables (a word right before a tag would read as one template name:
// "A<td x=1>", so every cell text is closed with its end tag)

// The first table of a text as "cols N; row: (row,col)... [visible]; ...".
std::string gridOf(const char *text, std::string *warnings = 0)
{
  // Looks at the first paragraph alone and stops at its first table; without one the result is
  // empty, while a table without rows gives "cols 0". Each cell is written with the row and column
  // the grid gave it, with an "h" for a heading, and the number in brackets is the row's
  // visibleCells(), which also counts cells reaching in from rows above.
  testing::internal::CaptureStderr();
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, text, FALSE, FALSE);
  std::string w = testing::internal::GetCapturedStderr();
  if (warnings) *warnings = w;
  std::string out;
  DocPara *para = static_cast<DocPara *>(root->children().getFirst());
  QListIterator<DocNode> pi(para->children());
  for (DocNode *n; (n = pi.current()); ++pi)
  {
    if (n->kind() != DocNode::Kind_HtmlTable) continue;
    DocHtmlTable *table = static_cast<DocHtmlTable *>(n);
    out = "cols " + std::to_string(table->numColumns());
    QListIterator<DocNode> ri(table->children());
    for (DocNode *r; (r = ri.current()); ++ri)
    {
      // The cast takes every child of a table to be a row. That holds because the caption is not
      // among the children.
      DocHtmlRow *row = static_cast<DocHtmlRow *>(r);
      out += "; " + std::to_string(row->rowIndex()) + ":";
      QListIterator<DocNode> ci(row->children());
      for (DocNode *c; (c = ci.current()); ++ci)
      {
        DocHtmlCell *cell = static_cast<DocHtmlCell *>(c);
        out += std::string(" (") + std::to_string(cell->rowIndex()) + "," + std::to_string(cell->columnIndex()) +
               (cell->isHeading() ? "h" : "") + ")";
      }
      out += " [" + std::to_string(row->visibleCells()) + "]";
    }
    break;
  }
  delete root;
  return out;
}

// Columns count from 1, and a table's column count is the next free column minus one. Two cells
// leave column 3 free, hence "cols 2". The next free column stops at 2147483647, so after a cell
// with that colspan the following cells share the position 2147483647, and the count is
// 2147483646.
TEST_F(DocStructTest, TableGridPlacesCellsAroundRowSpans)
{
  // A span that is zero, negative or no number counts as 1, and attribute names match in any case.
  // In the colspan row a, b and c therefore take columns 1 to 3, d takes 4 and 5, and e lands on
  // 6: six columns but five cells. A rowspan of 2 on the first cell pushes c in the next row to
  // column 2, and both cells count as visible there.
  const std::pair<const char *, const char *> cases[] = {
      {"<table><tr><td>a</td><td>b</td></tr></table>\n", "cols 2; 1: (1,1) (1,2) [2]"},
      {"<table><tr><td>a</td><th>b</th><td>c</td></table>\n", "cols 3; 1: (1,1) (1,2h) (1,3) [3]"},
      {"<table><tr><td rowspan=2>a</td><td>b</td><tr><td>c</td></table>\n", "cols 2; 1: (1,1) (1,2) [2]; 2: (2,2) [2]"},
      // A, B(rows 3) / C(rows 2), D / E: E lands on column 2.
      {"<table><tr><td rowspan=1>A</td><td rowspan=3>B</td><tr><td rowspan=2>C</td><td>D</td><tr><td>E</td>"
       "</table>\n",
       "cols 3; 1: (1,1) (1,2) [2]; 2: (2,1) (2,3) [3]; 3: (3,2) [2]"},
      {"<table><tr><td colspan=0>a</td><td colspan=-3>b</td><td colspan=x>c</td><td COLSPAN=2>d</td><td>e</td>"
       "</table>\n",
       "cols 6; 1: (1,1) (1,2) (1,3) (1,4) (1,6) [5]"},
      {"<table><tr><td rowspan=0>a</td><td rowspan=x>b</td><tr><td>c</td></table>\n",
       "cols 2; 1: (1,1) (1,2) [2]; 2: (2,1) [1]"},
      // Spanned columns right of a row's last cell do not widen the table.
      {"<table><tr><td>a</td><td rowspan=2 colspan=3>b</td><tr><td>c</td></table>\n",
       "cols 4; 1: (1,1) (1,2) [2]; 2: (2,1) [1]"},
      // Column counts saturate instead of overflowing.
      {"<table><tr><td colspan=2147483647>a</td><td colspan=2147483647>b</td><td rowspan=2>c</td><tr><td>d</td>"
       "</table>\n",
       "cols 2147483646; 1: (1,1) (1,2147483647) (1,2147483647) [3]; 2: (2,1) [1]"},
      {"<list type=\"table\"><listheader><term>a</term><description>b</description></listheader>"
       "<item><term>c</term><description>d</description></item></list>\n",
       "cols 2; 1: (1,1h) (1,2h) [2]; 2: (2,1) (2,2) [2]"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(c.second, gridOf(c.first)) << c.first;
  }
  std::string w;
  // The table node is kept even when its content is refused, it just has no rows. A second caption
  // has the same effect: the row written after it is not read.
  EXPECT_EQ("cols 0", gridOf("<table>x</table>\n", &w));
  EXPECT_NE(std::string::npos, w.find("expected <tr> tag but found TK_LNKWORD token instead!")) << w;
  EXPECT_EQ("cols 0", gridOf("<table><caption>a</caption><caption>b</caption><tr><td>x</td></table>\n", &w));
  EXPECT_NE(std::string::npos, w.find("table already has a caption, found another one")) << w;
}

TEST_F(DocStructTest, CellAttributesIgnoreCaseAndTheFirstDecides)
{
  // An unknown value such as "middle" gives the default, Left. That row also shows that the first
  // attribute settles the matter even when its value means nothing, since the second one, "right",
  // would otherwise win.
  const std::pair<const char *, DocHtmlCell::Alignment> cases[] = {
      {"CENTER", DocHtmlCell::Center}, {"right", DocHtmlCell::Right}, {"middle", DocHtmlCell::Left}};
  for (const auto &c : cases)
  {
    HtmlAttribList attribs;
    HtmlAttrib a;
    a.name = "ALIGN";
    a.value = c.first;
    // The same object is refilled and appended again below, so the test depends on append() taking
    // a copy. If the list held the address, both entries would read "right" and the CENTER row
    // would fail.
    attribs.append(&a);
    a.name = "align";
    a.value = "right";
    attribs.append(&a); // a second one is never looked at
    DocHtmlCell cell(0, attribs, FALSE);
    EXPECT_EQ(c.second, cell.alignment()) << c.first;
  }
}

TEST_F(DocStructTest, TheCaptionComesFirstOnlyForHtml)
{
  // One parse serves both checks: where the caption goes is decided when the tree is visited, by
  // the visitor's id, and not when the text is parsed.
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, "<table><caption>cap</caption><tr><td>x</table>\n", FALSE, FALSE);
  EXPECT_EQ("(root (para first last (table (caption cap) (tr (td (para first last x))))))",
            tree(root, DocVisitor_Html));
  EXPECT_EQ("(root (para first last (table (tr (td (para first last x))) (caption cap))))",
            tree(root, DocVisitor_Latex));
  delete root;
}

// A chain of copies over distinct targets, each a text parsed inside the
// one before: the same bound holds across the nested parses.
TEST_F(DocStructTest, LongCopyChainsAreBoundedToo)
{
  // Class i copies from class i + 1, and the last one names C3000, which is never created. The
  // word "text" in front of the command matters: documentation that is nothing but a copy command
  // is followed without nesting and would never reach the bound.
  const int n = 3000;
  for (int i = 0; i < n; i++)
  {
    ClassDef *c = cls(("C" + std::to_string(i)).c_str());
    c->setDocumentation(("text \\copydoc C" + std::to_string(i + 1)).c_str(), "a.h", 1);
  }
  std::string w;
  parse("\\copydoc C0\n", &w);
  size_t first = w.find("nested more than");
  EXPECT_NE(std::string::npos, first);
  EXPECT_EQ(std::string::npos, w.find("nested more than", first + 1));
}

//---------------------------------------------------------------------------
// Copied documentation, includes and images

TEST_F(DocStructTest, CopyCommandsInsertTheTargetsDocumentation)
{
  ClassDef *a = cls("A");
  MemberDef *f = mem(a, "f", "(int n)");
  f->setDocumentation("Fd", "a.h", 2); // the brief is "A member."
  // \copydoc gives the brief and the details as two paragraphs, while \copybrief and \copydetails
  // give one of them each. The target may be written with :: or #, with or without its argument
  // types. An unknown target adds nothing, so a text holding just that command leaves an empty
  // root.
  const Case cases[] = {
      {"\\copydoc A::f\n", "(root (para first A _ member . _) (para last Fd _))", ""},
      {"\\copydoc A#f(int)\n", "(root (para first A _ member . _) (para last Fd _))", ""},
      {"\\copybrief A::f\n", "(root (para first last A _ member . _))", ""},
      {"\\copydetails A::f\n", "(root (para first last Fd _))", ""},
      {"\\copydoc Nothing\n", "(root)", "target Nothing of \\copydoc command not found"},
  };
  for (const Case &c : cases)
  {
    std::string w;
    expectCase(c, parse(c.text, &w), w);
  }
}

TEST_F(DocStructTest, CopyChainsStopAtTheFirstRepetition)
{
  ClassDef *a = cls("A");
  ClassDef *b = cls("B");
  a->setDocumentation("in A \\copydoc B", "a.h", 1);
  b->setDocumentation("in B \\copydoc A", "b.h", 1);
  std::string w;
  // The text copies A, A copies B, and B asks for A again. Both texts have to be in the tree, so
  // the chain is cut at the second request for A and not before, and it is reported once.
  std::string t = parse("own \\copydoc A\n", &w, a);
  EXPECT_NE(std::string::npos, t.find("in _ A")) << t;
  EXPECT_NE(std::string::npos, t.find("in _ B")) << t;
  size_t first = w.find("recursive call chain of \\copydoc commands detected at");
  EXPECT_NE(std::string::npos, first) << w;
  EXPECT_EQ(std::string::npos, w.find("recursive call chain", first + 1)) << w;
}

// Texts that only copy another part are followed to the text they end in:
// the copy is the same as copying that text, however long the chain (no
// nesting bound cuts it), and a chain that closes on itself is reported.
TEST_F(DocStructTest, ChainsOfPureCopiesGiveTheTextAtTheirEnd)
{
  // As long as the chain in LongCopyChainsAreBoundedToo, which does hit the bound, so the two
  // tests differ in nothing but the word beside the command. D2999 reaches the text of D0 in 2999
  // steps.
  const int n = 3000;
  ClassDef *end = cls("D0");
  end->setDocumentation("The end text", "a.h", 1);
  for (int i = 1; i < n; i++)
  {
    ClassDef *c = cls(("D" + std::to_string(i)).c_str());
    c->setDocumentation(("\\copydetails D" + std::to_string(i - 1)).c_str(), "a.h", 1);
  }
  std::string w;
  std::string direct = parse("\\copydetails D0\n", &w);
  EXPECT_NE(std::string::npos, direct.find("end _ text")) << direct;
  EXPECT_EQ("", w);
  for (int round = 0; round < 2; round++) // the second from what the first found
  {
    std::string t = parse(("\\copydetails D" + std::to_string(n - 1) + "\n").c_str(), &w);
    EXPECT_EQ(direct, t);
    EXPECT_EQ("", w);
  }
  // Two classes that just copy each other have no text at their end, so the result is an empty
  // root together with the report.
  ClassDef *x = cls("X");
  ClassDef *y = cls("Y");
  x->setDocumentation("\\copydetails Y", "x.h", 1);
  y->setDocumentation("\\copydetails X", "y.h", 1);
  std::string t = parse("\\copydetails X\n", &w);
  EXPECT_EQ("(root)", t);
  EXPECT_NE(std::string::npos, w.find("recursive call chain of \\copydoc commands detected")) << w;
}

TEST_F(DocStructTest, ParametersDocumentedInCopiedTextCount)
{
  ClassDef *a = cls("A");
  MemberDef *g = mem(a, "g", "(int x)");
  g->setDocumentation("\\param x the x", "a.h", 1);
  MemberDef *h = mem(a, "h", "(int x, int y)");
  std::string w;
  // h takes x and y, but its own text documents y alone. The \param x that comes in with the copy
  // of g has to count for h as well.
  parse("\\copydoc A::g\n\\param y the y\n", &w, a, h);
  EXPECT_EQ("", w);
  // The same member without the copy: now x is missing. This also shows that what the first parse
  // found documented is not carried over to the next one.
  parse("\\param y the y\n", &w, a, h);
  EXPECT_NE(std::string::npos, w.find("parameter 'x'")) << w;
}

// Adds a temporary directory and the global tables of known images, examples, dot files and msc
// files. registerFile() fills a table and TearDown() empties all four, so each test starts with
// none.
class DocFilesTest : public DocStructTest
{
protected:
  // The tables go first because they refer to the FileName objects, which m_names owns and which
  // are deleted after them. A table no test filled is null, and deleting that does nothing.
  // Resetting the pointers lets registerFile() see that a new table is needed. The base class
  // comes last, since it tears down what the rest was built on.
  void TearDown() override
  {
    for (FileNameDict **d :
         {&Lumenta::imageNameDict, &Lumenta::exampleNameDict, &Lumenta::dotFileNameDict, &Lumenta::mscFileNameDict})
    {
      delete *d;
      *d = 0;
    }
    for (FileName *fn : m_names) delete fn;
    DocStructTest::TearDown();
  }

  std::string write(const std::string &path, const std::string &text)
  {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete on disk when the function returns. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // A file that cannot be opened reads as empty, so a comparison with the expected content fails
  // rather than throwing.
  static std::string read(const std::string &path)
  {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Registers the file `dir`/`name` in `dict`.
  void registerFile(FileNameDict *&dict, const std::string &dir, const char *name)
  {
    // dict is a reference to the global pointer, so the table made here for the first file is the
    // one the parser finds and the one TearDown() deletes.
    if (dict == 0) dict = new FileNameDict(257);
    FileName *fn = new FileName((dir + "/" + name).c_str(), name);
    // Makes the FileName delete the FileDef added below; the FileName itself is kept in m_names.
    // The FileDef gets its directory with a trailing slash, the FileName the full path.
    fn->setAutoDelete(TRUE);
    fn->append(new FileDef((dir + "/").c_str(), name));
    dict->insert(name, fn);
    m_names.push_back(fn);
    Config::optionsChanged();
    resetUtilState();
  }

  // The texts of the include operators of a parsed text, one per line.
  std::string operatorTexts(const char *text)
  {
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, text, FALSE, FALSE);
    testing::internal::GetCapturedStderr();
    std::string out;
    QListIterator<DocNode> it(static_cast<DocPara *>(root->children().getFirst())->children());
    for (DocNode *n; (n = it.current()); ++it)
    {
      if (n->kind() == DocNode::Kind_IncOperator)
      {
        // An operator that shows nothing, such as \skip or a \line that does not match, may have a
        // null text. A std::string must not be built from a null pointer, so it is written as
        // "[]". The results stand back to back in the order of the commands.
        QCString t = static_cast<DocIncOperator *>(n)->text();
        out += "[" + std::string(t.isEmpty() ? "" : t.data()) + "]";
      }
    }
    delete root;
    return out;
  }

  TempDir m_dir;
  std::vector<FileName *> m_names;
};

TEST_F(DocFilesTest, IncludeOperatorsCutLinesOutOfTheLastInclude)
{
  write(m_dir.file("ex.cpp"), "\nint a;\nint b;\n\nvoid f()\n{\n  g();\n}\nint z;\n");
  write(m_dir.file("other.txt"), "int a;\n");
  Config_getList("EXAMPLE_PATH").append(m_dir.path().c_str());
  Config::optionsChanged();
  const std::pair<const char *, const char *> cases[] = {
      {"\\dontinclude ex.cpp\n\\line int a\n\\line int b\n", "[int a;][int b;]"},
      {"\\dontinclude ex.cpp\n\\skip void\n\\until }\n", "[][void f()\n{\n  g();\n}]"},
      {"\\dontinclude ex.cpp\n\\skip void\n\\until void\n", "[][void f()]"},
      {"\\dontinclude ex.cpp\n\\skipline g()\n\\line }\n", "[  g();][}]"},
      {"\\dontinclude ex.cpp\n\\skipline nothing\n\\line int\n", "[][]"},
      {"\\dontinclude ex.cpp\n\\line int b\n\\line int b\n", "[][int b;]"},
      {"\\dontinclude ex.cpp\n\\verbinclude other.txt\n\\line int a\n", "[int a;]"},
      // A \line after a \skip finds its line from the skipped-to one on.
      {"\\dontinclude ex.cpp\n\\skip void\n\\line g()\n", "[][  g();]"},
      {"\\dontinclude ex.cpp\n\\skip void\n\\line void\n\\line {\n", "[][void f()][{]"},
      {"\\dontinclude ex.cpp\n\\skip void\n\\line nothing\n\\line {\n", "[][][{]"},
      {"\\dontinclude ex.cpp\n\\skip void\n\\line g()\n\\line int z\n", "[][  g();][]"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.second, operatorTexts(c.first)) << c.first;
}

TEST_F(DocFilesTest, SnippetMarkersMustAppearTwice)
{
  // The marker "one" encloses x and appears twice, "two" appears once and "three" not at all. The
  // warning gives the number found, which tells a missing end marker from a misspelt name.
  write(m_dir.file("s.cpp"), "//! [one]\nx\n//! [one]\n//! [two]\n");
  Config_getList("EXAMPLE_PATH").append(m_dir.path().c_str());
  Config::optionsChanged();
  const std::pair<const char *, const char *> cases[] = {
      {"\\snippet s.cpp one\n", ""},
      {"\\snippet s.cpp two\n", "found it 1 times"},
      {"\\snippet s.cpp three\n", "found it 0 times"},
      {"\\snippet none.cpp one\n", "included file none.cpp is not found. Check your EXAMPLE_PATH"},
  };
  for (const auto &c : cases)
  {
    std::string w;
    parse(c.first, &w);
    if (*c.second)
      EXPECT_NE(std::string::npos, w.find(c.second)) << c.first << w;
    else
      EXPECT_EQ("", w) << c.first;
  }
}

// A joined text's line markers after a file name (the next block's lines)
// are no part of the name, and still count the lines.
TEST_F(DocFilesTest, LineMarkersAfterAFileNameAreNoPartOfIt)
{
  std::string w;
  parse("\\verbinclude none.out@_fakenl@_fakenl\n\\verbinclude other.out\n", &w);
  EXPECT_NE(std::string::npos, w.find("f.h:1: Warning: included file none.out is not found.")) << w;
  EXPECT_NE(std::string::npos, w.find("f.h:4: Warning: included file other.out is not found.")) << w;
  EXPECT_EQ(std::string::npos, w.find("_fakenl")) << w;
}

// The name a \image command stores.
std::string imageName(const char *text, std::string *warnings)
{
  testing::internal::CaptureStderr();
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, text, FALSE, FALSE);
  *warnings = testing::internal::GetCapturedStderr();
  DocNode *n = static_cast<DocPara *>(root->children().getFirst())->children().getFirst();
  std::string name = n && n->kind() == DocNode::Kind_Image ? static_cast<DocImage *>(n)->name().data() : "<none>";
  delete root;
  return name;
}

TEST_F(DocFilesTest, ImagesAreCopiedIntoTheOutputDirectory)
{
  // The image lies in img/sub and is asked for as "sub/pic.png", so the part of the path before
  // the name is matched against the registered file. The tree and the output directory get the
  // bare name "pic.png".
  std::string src = m_dir.file("img/sub");
  write(src + "/pic.png", "PNGDATA");
  registerFile(Lumenta::imageNameDict, src, "pic.png");
  Config_getString("HTML_OUTPUT") = m_dir.file("html").c_str();
  Config::optionsChanged();
  std::filesystem::create_directories(m_dir.file("html"));
  std::string w;
  // The name is stored whether or not HTML is generated, but the copy is made just when it is. The
  // first round checks that no file appears, and the second turns the format on and expects the
  // bytes. Each change of a setting is followed by optionsChanged() before the next parse.
  Config_getBool("GENERATE_HTML") = FALSE;
  Config::optionsChanged();
  EXPECT_EQ("pic.png", imageName("\\image html sub/pic.png\n", &w));
  EXPECT_FALSE(std::filesystem::exists(m_dir.file("html/pic.png")));
  Config_getBool("GENERATE_HTML") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ("pic.png", imageName("\\image html sub/pic.png\n", &w));
  EXPECT_EQ("PNGDATA", read(m_dir.file("html/pic.png")));
  EXPECT_EQ("", w);

  // A web address is taken as it stands and without a warning. A plain name that is not registered
  // is kept too, but with the warning that it is taken for an external image.
  EXPECT_EQ("https://x.org/a.png", imageName("\\image html \"https://x.org/a.png\"\n", &w));
  EXPECT_EQ("", w);
  EXPECT_EQ("ext.png", imageName("\\image html ext.png\n", &w));
  EXPECT_NE(std::string::npos, w.find("image file ext.png is not found in IMAGE_PATH: assuming external image."));
}

// An output directory that is the image's own directory under another
// name: the copy must not truncate the image.
// A graph file that is not found is reported and left out of the tree, so
// that no format runs a tool for it or names its image; one found stays.
TEST_F(DocFilesTest, GraphFilesNotFoundAreLeftOut)
{
  std::string src = m_dir.file("graphs");
  write(src + "/flow.dot", "digraph G { a -> b; }\n");
  write(src + "/talk.msc", "msc { a,b; a->b; }\n");
  registerFile(Lumenta::dotFileNameDict, src, "flow.dot");
  registerFile(Lumenta::mscFileNameDict, src, "talk.msc");
  testing::internal::CaptureStderr();
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0,
                                     "graph: \\dotfile nothere.dot \"caption\"\n"
                                     "chart: \\mscfile nothere.msc\n"
                                     "\\dotfile flow \"The flow\"\n"
                                     "\\mscfile talk.msc\n",
                                     FALSE, FALSE);
  std::string w = testing::internal::GetCapturedStderr();
  // Collects the graphs that stayed in the tree, in the order of the text. "\dotfile flow" leaves
  // out the extension and still finds flow.dot, and the node holds the full path rather than the
  // name as written. The four commands have no blank line between them, so they share the first
  // paragraph.
  std::string figures;
  QListIterator<DocNode> it(static_cast<DocPara *>(root->children().getFirst())->children());
  for (DocNode *n; (n = it.current()); ++it)
  {
    if (n->kind() == DocNode::Kind_DotFile)
      figures += "dot " + std::string(static_cast<DocDotFile *>(n)->file().data()) + "\n";
    else if (n->kind() == DocNode::Kind_MscFile)
      figures += "msc " + std::string(static_cast<DocMscFile *>(n)->file().data()) + "\n";
  }
  delete root;
  EXPECT_EQ("dot " + src + "/flow.dot\nmsc " + src + "/talk.msc\n", figures);
  EXPECT_NE(std::string::npos,
            w.find("included dot file nothere.dot is not found in any of the paths specified via DOTFILE_DIRS!"))
      << w;
  EXPECT_NE(std::string::npos,
            w.find("included msc file nothere.msc is not found in any of the paths specified via MSCFILE_DIRS!"))
      << w;
}

TEST_F(DocFilesTest, AnImageAlreadyInTheOutputDirectoryStaysWhole)
{
  std::string src = m_dir.file("img");
  write(src + "/pic.png", "PNGDATA");
  registerFile(Lumenta::imageNameDict, src, "pic.png");
  // Through this link html/pic.png and img/pic.png are one file. Opening the output for writing
  // would empty the source before it was read, so the content is checked through the source path
  // afterwards.
  std::filesystem::create_directory_symlink(src, m_dir.file("html"));
  Config_getString("HTML_OUTPUT") = m_dir.file("html").c_str();
  Config_getBool("GENERATE_HTML") = TRUE;
  Config::optionsChanged();
  std::string w;
  EXPECT_EQ("pic.png", imageName("\\image html pic.png\n", &w));
  EXPECT_EQ("PNGDATA", read(src + "/pic.png"));
  EXPECT_EQ("", w);
}

// A copy that cannot be written whole (a full disk: a file-size limit in
// the child) is reported.
void copyImageUnderSizeLimit(const std::string &html)
{
  // The default action of this signal ends the process. With it ignored, a write beyond the limit
  // fails with an error instead, and the parser gets to report it.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit;
  // The image has 65536 bytes, four times this limit, so the copy breaks off partway. The hard
  // limit is lowered too, and an ordinary process cannot raise it again, which is one more reason
  // to run this in a child.
  limit.rlim_cur = limit.rlim_max = 16384; // the image does not fit
  setrlimit(RLIMIT_FSIZE, &limit);
  delete validatingParseDoc("f.h", 1, 0, 0, "\\image html pic.png\n", FALSE, FALSE);
  // The exit code carries a second check: a half-written image left in the output directory gives
  // 2, and the test asks for 0. The function must not return, since EXPECT_EXIT waits for the
  // process to end.
  exit(std::filesystem::exists(html + "/pic.png") ? 2 : 0);
}

TEST_F(DocFilesTest, AShortImageWriteIsReported)
{
  std::string src = m_dir.file("img");
  write(src + "/pic.png", std::string(65536, 'P'));
  registerFile(Lumenta::imageNameDict, src, "pic.png");
  std::filesystem::create_directories(m_dir.file("html"));
  Config_getString("HTML_OUTPUT") = m_dir.file("html").c_str();
  Config_getBool("GENERATE_HTML") = TRUE;
  Config::optionsChanged();
  // The message is matched against the child's stderr, so no capture is needed here. The limit and
  // the ignored signal end with the child and do not touch later tests.
  EXPECT_EXIT(copyImageUnderSizeLimit(m_dir.file("html")), ::testing::ExitedWithCode(0),
              "could not write output image [^\n]*/html/pic.png");
}

// The image name reaches the converter's command line quoted: nothing in
// it runs as a command.
TEST_F(DocFilesTest, EpsImageNamesCannotRunCommands)
{
  std::string src = m_dir.file("img");
  // A shell that expanded this name would run touch and leave a file called pwned in its working
  // directory. The blank in it is why the text below has to put the name in quotes.
  const char *name = "$(touch pwned).eps";
  write(src + "/" + name, "%!PS");
  registerFile(Lumenta::imageNameDict, src, name);
  Config_getString("LATEX_OUTPUT") = m_dir.file("latex").c_str();
  Config::optionsChanged();
  std::filesystem::create_directories(m_dir.file("latex"));
  Config_getBool("GENERATE_LATEX") = TRUE;
  Config_getBool("USE_PDFLATEX") = TRUE;
  Config::optionsChanged();
  // The working directory is moved into the temporary one, so that a stray pwned would appear
  // where the checks below look for it. It has to be set back before the temporary directory goes
  // away with the fixture.
  std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(m_dir.path());
  std::string w;
  std::string stored = imageName("\\image latex \"$(touch pwned).eps\"\n", &w);
  std::filesystem::current_path(cwd);
  // The stored name has lost its .eps extension, while the copy in the output directory keeps it.
  // The files are checked in the temporary directory and in latex, the two places a command could
  // have been run from.
  EXPECT_EQ("$(touch pwned)", stored);
  EXPECT_TRUE(std::filesystem::exists(m_dir.file("latex/$(touch pwned).eps")));
  EXPECT_FALSE(std::filesystem::exists(m_dir.file("pwned")));
  EXPECT_FALSE(std::filesystem::exists(m_dir.file("latex/pwned")));
}

//---------------------------------------------------------------------------
// Formulas, index entries, headers and cross-reference items

TEST_F(DocStructTest, IndexEntriesHeadersAndXrefItems)
{
  // The blanks around the entry are dropped, and the escaped \< and \> stand in it as plain
  // characters.
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, "\\addindex  a \\< b \\>  \n", FALSE, FALSE);
  DocIndexEntry *ie =
      static_cast<DocIndexEntry *>(static_cast<DocPara *>(root->children().getFirst())->children().getFirst());
  EXPECT_EQ(QCString("a < b >"), ie->entry());
  delete root;
  // A heading closed by a tag of another level still ends there, and x starts a new paragraph. An
  // entity such as &alpha; has no place in an index entry: it is reported, and the index node
  // stays.
  const Case cases[] = {
      {"<h2>t</h3>x\n", "(root (para first (h t)) (para last x _))", "<h2> ended with </h3>"},
      {"<h1>a<br>b</h1>\n", "(root (para first last (h a [br] b)))", ""},
      {"\\addindex a &alpha;\n", "(root (para first last [index] _))",
       "Unexpected symbol found as argument of \\addindex"},
  };
  for (const Case &c : cases)
  {
    std::string w;
    expectCase(c, parse(c.text, &w), w);
  }

  // A to-do item is shown only while its list is generated.
  RefList *todo = new RefList("todo", "Todo List", "Todo");
  // The table refers to the list while the test owns it, so the entry has to be removed again
  // before the list is deleted at the end.
  Lumenta::xrefLists->insert("todo", todo);
  int id = todo->addRefItem();
  todo->getRefItem(id)->text = "fix it";
  todo->getRefItem(id)->listAnchor = "_todo000001";
  std::string text = "\\xrefitem todo " + std::to_string(id) + ".\n";
  // The text names the item by the id that addRefItem() gave. With the option on, the tree holds
  // the item's own text, "fix it". With it off, nothing is left, not even an empty paragraph.
  Config_getBool("GENERATE_TODOLIST") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ("(root (para first last (xrefitem (para first last fix _ it))))", parse(text.c_str()));
  Config_getBool("GENERATE_TODOLIST") = FALSE;
  Config::optionsChanged();
  EXPECT_EQ("(root)", parse(text.c_str()));

  // On the list page a style one item's text leaves open ends with that
  // item, reported where the item was written.
  int other = todo->addRefItem();
  // This item's text has an open <b> and a place of its own, src.h:7. The page is parsed as f.h:1,
  // so the place in the warning can come from nowhere but the item.
  todo->getRefItem(id)->text = "fix <b>it\n";
  todo->getRefItem(id)->file = "src.h";
  todo->getRefItem(id)->line = 7;
  todo->getRefItem(other)->text = "next";
  std::string page = "\\_itemscope todo " + std::to_string(id) + ".fix <b>it\n\\_itemscope todo 0. " +
                     "\\_itemscope todo " + std::to_string(other) + ".next\\_itemscope todo 0.\n";
  std::string w;
  EXPECT_EQ("(root (para first last fix _ <b> it _ </b> _ next _))", parse(page.c_str(), &w));
  EXPECT_EQ("src.h:7: Warning: end of comment block while expecting command </b>\n", w);
  Lumenta::xrefLists->remove("todo");
  delete todo;
}

//---------------------------------------------------------------------------
// Plain text

std::string plainText(DocNode *root)
{
  // The stream lives in the inner block, so it is gone, and anything it still held is written out,
  // before s is read. A text without output may leave s without data, which is returned as an
  // empty string.
  QGString s;
  {
    FTextStream t(&s);
    TextDocVisitor v(t);
    root->accept(&v);
  }
  return s.data() ? s.data() : "";
}

TEST_F(DocStructTest, PlainTextKeepsWordsAndEscapesForAttributes)
{
  // The line end at the end of a text becomes a blank. The characters &, <, > and both kinds of
  // quotes come out as entities, and entities already in the text stay as written. List items run
  // together without a separator, the name of a \param is left out, and a caption follows the
  // cells, as it does for formats other than HTML.
  const std::pair<const char *, const char *> cases[] = {
      {"<b>bold</b> words & more\n", "bold words &amp; more "},
      {"say \"hi\" it's\n", "say &quot;hi&quot; it&#39;s "},
      {"\\\" \\< \\& \\#\n", "\" &lt; &amp; # "},
      {"&Auml; &nbsp; &tm; &sigmaf; &le;\n", "&Auml; &nbsp; &tm; &sigmaf; &le; "},
      {"<ul><li>a</li><li>b</li></ul>\n", "ab"},
      {"\\verbatim\nx\ny\n\\endverbatim\n", "x y "},
      {"a\\n b\n", "a  b "},
      {"<table><caption>cap</caption><tr><td>cell</td></tr></table>\n", "cellcap"},
      {"\\param x the x\n", "the x "},
      {"", ""},
  };
  for (const auto &c : cases)
  {
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, c.first, FALSE, FALSE);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.second, plainText(root)) << c.first;
    delete root;
  }
}

TEST_F(DocStructTest, TooltipsAreRenderedThroughThePlainTextVisitor)
{
  // Sets up the hook through which link tooltips are made from brief descriptions. It is cleared
  // at the end of the test, as other tests expect no tooltips.
  installDocParser();
  EXPECT_EQ(QCString("bold &amp; more "), parseCommentAsText(0, 0, "<b>bold</b> &amp; more", "f.h", 1));
  // A brief naming its own class: the tooltip of the inner link is made
  // while the outer one is being made, and stays empty.
  ClassDef *bar = own(new ClassDef("a.h", 1, 1, "Bar", ClassDef::Class));
  bar->setBriefDescription("See Bar.", "a.h", 1);
  Lumenta::classSDict->append("Bar", bar);
  testing::internal::CaptureStderr();
  // The word Bar becomes a link, its tooltip is made from the brief, and the brief holds the word
  // Bar again. If the inner word asked for its tooltip as well, this would never end.
  DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, "Bar\n", FALSE, FALSE);
  testing::internal::GetCapturedStderr();
  DocNode *first = static_cast<DocPara *>(root->children().getFirst())->children().getFirst();
  ASSERT_EQ(DocNode::Kind_LinkedWord, first->kind());
  EXPECT_EQ(QCString("See Bar. "), static_cast<DocLinkedWord *>(first)->tooltip());
  delete root;
  setCommentAsTextHook(0); // the tables stay: later tests parse on
}

// A tooltip leaves out the links of its words, but not what a link shows
// instead of the word, nor the warning of an explicit link to nothing.
TEST_F(DocStructTest, TooltipsShowWhatTheLinksOfTheFullTextShow)
{
  installDocParser();
  ClassDef *foo = cls("Foo");
  mem(foo, "bar");
  const char *texts[] = {
      "Foo and Foo::bar, Foo#bar and bar() with Nothing.\n",
      "#nothere and ::nope, Foo: x and Nothere: y\n",
      "Calls doIt and Cls::doIt\n",
      "\\sa Foo doIt\n",
  };
  // Unfreezes the model however the test is left, so that a frozen one cannot reach the next test.
  // The loop thaws it as well, because the second round has to add a class.
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  // The round without Objective-C has to come first: the class added in the second stays in the
  // model. In the first round Cls::doIt names nothing, in the second it is a method.
  for (bool withObjC : {false, true})
  {
    if (withObjC)
    {
      ClassDef *objc = cls("Cls");
      objc->setLanguage(SrcLangExt_ObjC);
      mem(objc, "doIt");
    }
    setModelFrozen(true); // a new model: whether it holds Objective-C is looked at again
    for (const char *text : texts)
    {
      // The same text goes once through a full parse rendered as plain text and once through the
      // tooltip path. Both the result and the warnings have to be equal, so a shortcut in the
      // tooltip path may lose neither.
      testing::internal::CaptureStderr();
      DocRoot *root = validatingParseDoc("f.h", 1, foo, 0, text, FALSE, FALSE);
      std::string fullWarnings = testing::internal::GetCapturedStderr();
      std::string full = plainText(root);
      delete root;
      testing::internal::CaptureStderr();
      QCString tooltip = parseCommentAsText(foo, 0, text, "f.h", 1);
      std::string tooltipWarnings = testing::internal::GetCapturedStderr();
      EXPECT_EQ(full, tooltip.data() ? tooltip.data() : "") << text << withObjC;
      EXPECT_EQ(fullWarnings, tooltipWarnings) << text << withObjC;
    }
    if (withObjC)
    {
      // A method of an Objective-C class is shown as "doIt (Cls)" and not as written. This
      // confirms that the comparison above did meet a word whose link shows other text.
      QCString tooltip = parseCommentAsText(foo, 0, "Calls Cls::doIt\n", "f.h", 1);
      EXPECT_NE(-1, tooltip.find("doIt (Cls)")) << tooltip.data();
    }
    setModelFrozen(false);
  }
  setCommentAsTextHook(0);
}

// Texts of plain words skip the parser: what the shortcut gives is what the
// parser gives, on texts around each of its limits and on texts mixed
// from words, blanks, line ends and the bytes that start markup.
TEST_F(DocStructTest, PlainWordTextsGiveWhatTheParserGives)
{
  // The long way: parse, then render as plain text. It is the reference the shortcut is measured
  // against.
  auto fullText = [&](const std::string &text, std::string &warnings) {
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, text.c_str(), FALSE, FALSE);
    warnings = testing::internal::GetCapturedStderr();
    std::string result = plainText(root);
    delete root;
    return result;
  };
  // Returns whether the shortcut took the text. A refused text is not compared at all, so callers
  // have to look at the result. For one that is taken the parser must also stay silent, since the
  // shortcut has no way to pass on a warning.
  auto expectSame = [&](const std::string &text) {
    QCString fast;
    if (!plainWordsText(text.c_str(), fast)) return false;
    std::string warnings;
    EXPECT_EQ(fullText(text, warnings), fast.data()) << "[" << text << "]";
    EXPECT_EQ("", warnings) << text;
    return true;
  };
  // The flag says whether the shortcut may take the text. Refusing is always correct and just
  // costs a parse, whereas taking a text the parser would treat differently is an error. A tab is
  // fine in the indent after a line end but not between words. A number or a dash is a list marker
  // at the start of a line, so "1. first" is refused while "v1.2-beta" is not.
  const std::pair<const char *, bool> cases[] = {
      {"Returns the number of rows.", true},
      {"Sets the (x, y) pair; see f() const or a.b.c, v1.2-beta!", true},
      {"f() const x and operator()(a) and x.operator+ and ~Foo", true},
      {"Two lines\n   and an indented third\n\tline\n", true},
      {"So \xc3\xa4hnlich gro\xc3\x9f", true},
      {"f() const ", false},  // the word takes the blank: two blanks at the end
      {"two  blanks", false}, // a word may keep both, a blank between words is one
      {"blank at a line end \nx", false},
      {"a\n\nb", false},    // a new paragraph
      {"a\n- item", false}, // list items and their ends
      {"a\n1. item", false},
      {"a\n.\n", false},
      {" leading blank", false},
      {"1. first", false},
      {"mail a@b.com", false},
      {"see http://x.org", false},
      {"Foo::bar or #bar", false},
      {"a <b>bold</b>", false},
      {"it's \"quoted\"", false},
      {"&amp; entity", false},
      {"\\c cmd", false},
      {"tab\tinside", false},
      {"crlf\r\n", false},
      {"", false},
  };
  for (const auto &c : cases) EXPECT_EQ(c.second, expectSame(c.first)) << "[" << c.first << "]";

  // Mixed texts: most are refused, those taken must match.
  const char *pieces[] = {"word", "W", " ", " ",  "\n", "\n  ",  "\t",       ".",        ",",  "(", ")",       "()",
                          "-",    "*", "+", "1",  "2.", "const", "volatile", "operator", "~",  "=", "?",       ";",
                          "[",    "]", ":", "::", "#",  "<",     ">",        "@",        "\\", "%", "&",       "\"",
                          "'",    "$", "{", "}",  "!",  "/",     "|",        "_",        "^",  "`", "\xc3\xa9"};
  // The blank stands twice among the pieces, which makes it twice as likely to be drawn as any
  // other.
  const unsigned count = sizeof(pieces) / sizeof(pieces[0]);
  // The seed is fixed, so each run tests the same 3000 texts and a failure can be repeated. The
  // unsigned arithmetic wraps by definition. The piece is chosen from the upper bits because the
  // low bits of such a generator repeat after very few steps.
  unsigned seed = 12345, taken = 0;
  for (int n = 0; n < 3000; n++)
  {
    std::string text = "Word";
    int len = 1 + n % 12;
    for (int k = 0; k < len; k++)
    {
      seed = seed * 1103515245u + 12345u;
      text += pieces[(seed >> 16) % count];
    }
    if (expectSame(text)) taken++;
  }
  // Without this the loop would pass even if the shortcut refused every text, as nothing would
  // have been compared.
  EXPECT_GT(taken, 100u);
}

} // namespace
