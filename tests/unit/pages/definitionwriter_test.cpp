// What a definition writes: its source sentence, reference lists, inline
// code and navigation path.
#include "model/definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/parserintf.h"
#include "output/recording_generator.h"
#include "testsupport/definition_support.h"
#include "testsupport/fakeparser.h"
#include "testsupport/parse_probe.h"
#include "testsupport/tempdir.h"
#include "translator/translator_en.h"

namespace
{

// Remembers the fragment a front end was asked to highlight.
class RecordingParser : public FakeParser
{
public:
  void parseCode(CodeOutputInterface &, const char *scopeName, const QCString &input, bool isExampleBlock, const char *,
                 FileDef *fileDef, int startLine, int endLine, bool inlineFragment, MemberDef *memberDef,
                 bool showLineNumbers, Definition *) override
  {
    calls++;
    scope = scopeName ? scopeName : "";
    code = toStd(input);
    file = fileDef;
    start = startLine;
    end = endLine;
    example = isExampleBlock;
    inlined = inlineFragment;
    member = memberDef;
    lineNumbers = showLineNumbers;
  }
  void resetCodeParserState() override { resets++; }

  int calls = 0, resets = 0;
  std::string scope, code;
  FileDef *file = 0;
  int start = 0, end = 0;
  bool example = true, inlined = false, lineNumbers = false;
  MemberDef *member = 0;
};

class DefinitionOutputTest : public RecordingOutputTest, protected DefinitionModel
{
protected:
  DefinitionOutputTest()
  {
    ol.add(new ParseProbe(&all));
    Lumenta::parserManager = new ParserManager;
    parser = new RecordingParser;
    Lumenta::parserManager->registerParser("c", parser, TRUE);
    for (const char *name : {"python", "fortran", "vhdl", "tcl", "md"})
      Lumenta::parserManager->registerParser(name, new FakeParser);
    initDefaultExtensionMapping();
  }
  ~DefinitionOutputTest() override
  {
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
  }

  // The arguments of a logged call "op(a, b, ...)": quoted texts without
  // their quotes, null as "", other values as they are.
  static std::vector<std::string> args(const std::string &call)
  {
    std::vector<std::string> out;
    size_t p = call.find('(') + 1, end = call.size() - 1;
    while (p < end)
    {
      size_t next;
      if (call[p] == '"')
      {
        next = call.find("\", ", p + 1);
        if (next == std::string::npos || next > end) next = end - 1;
        out.push_back(call.substr(p + 1, next - p - 1));
        next += 1;
      }
      else
      {
        next = call.find(", ", p);
        if (next == std::string::npos) next = end;
        std::string v = call.substr(p, next - p);
        out.push_back(v == "null" ? "" : v);
      }
      p = next + 2;
    }
    return out;
  }

  // What the generator `name` made of the calls since the last clear:
  // parsed texts and plain text as they are, links as [text|file#anchor].
  std::string rendered(const std::string &name) const
  {
    std::string out;
    for (const std::string &line : all)
    {
      if (line.compare(0, 6, "text: ") == 0)
      {
        out += line.substr(6);
        continue;
      }
      if (line.compare(0, name.size() + 2, name + ": ") != 0) continue;
      std::string call = line.substr(name.size() + 2);
      std::string op = call.substr(0, call.find('('));
      std::vector<std::string> a = args(call);
      if (op == "writeObjectLink" && a.size() == 4)
        out += "[" + a[3] + "|" + a[1] + (a[2].empty() ? "" : "#" + a[2]) + "]";
      else if ((op == "docify" || op == "writeString") && a.size() == 1)
        out += a[0];
    }
    return out;
  }

  void clearLogs()
  {
    all.clear();
    for (RecordingGenerator *g : {html, latex, man, rtf}) g->clearLog();
  }

  void setBool(const char *option, bool value)
  {
    Config_getBool(option) = value;
    Config::optionsChanged();
  }

  FileDef *file(const char *dir, const char *name) { return own(new FileDef(dir, name)); }

  MemberDef *function(const char *name, MemberType t = MemberType_Function)
  {
    return own(new MemberDef("x.cpp", 1, 1, "void", name, "()", 0, Public, Normal, FALSE, Member, t, 0, 0));
  }

  RecordingParser *parser; // owned by the parser registry
};

// With SOURCE_BROWSER the sentence names the line and the file: links in
// HTML (and in LaTeX with LATEX_SOURCE_CODE), plain text elsewhere.
TEST_F(DefinitionOutputTest, DefinitionSentence)
{
  FileDef *fd = file("/src/", "x.cpp");
  TestDefinition *d = def("Foo");
  d->setBodySegment(10, 20);
  d->setBodyDef(fd);

  d->writeSourceDef(ol, "Foo");
  EXPECT_TRUE(all.empty()) << "nothing without SOURCE_BROWSER";

  setBool("SOURCE_BROWSER", TRUE);
  d->writeSourceDef(ol, "Foo");
  EXPECT_EQ(rendered("html"), "Definition at line [10|x_8cpp_source#l00010] of file [x.cpp|x_8cpp_source].");
  for (const char *g : {"latex", "man", "rtf"}) EXPECT_EQ(rendered(g), "Definition at line 10 of file x.cpp.") << g;
  EXPECT_EQ(html->calls("startParagraph(").size(), 1u);
  EXPECT_EQ(html->calls("endParagraph(").size(), 1u);

  clearLogs();
  setBool("LATEX_SOURCE_CODE", TRUE);
  d->writeSourceDef(ol, "Foo");
  EXPECT_EQ(rendered("latex"), rendered("html"));
  EXPECT_EQ(rendered("man"), "Definition at line 10 of file x.cpp.");

  clearLogs();
  TestDefinition *noBody = def("Bar");
  noBody->setBodySegment(10, 20);
  noBody->writeSourceDef(ol, "Bar");
  EXPECT_TRUE(all.empty()) << "nothing without a body file";
}

// The markers may come in either order; a translation without both is an
// error and writes nothing.
TEST_F(DefinitionOutputTest, DefinitionSentenceMarkers)
{
  struct Reversed : public TranslatorEnglish
  {
    QCString trDefinedAtLineInSourceFile() override { return "In @1, line @0"; }
  } reversed;
  struct Broken : public TranslatorEnglish
  {
    QCString trDefinedAtLineInSourceFile() override { return "Defined at line @0."; }
  } broken;
  Translator *saved = theTranslator;

  setBool("SOURCE_BROWSER", TRUE);
  TestDefinition *d = def("Foo");
  d->setBodySegment(7, 8);
  d->setBodyDef(file("/src/", "y.cpp"));

  theTranslator = &reversed;
  d->writeSourceDef(ol, 0);
  EXPECT_EQ(rendered("html"), "In [y.cpp|y_8cpp_source], line [7|y_8cpp_source#l00007]");
  EXPECT_EQ(rendered("rtf"), "In y.cpp, line 7");

  clearLogs();
  theTranslator = &broken;
  testing::internal::CaptureStderr();
  d->writeSourceDef(ol, 0);
  std::string err = testing::internal::GetCapturedStderr();
  theTranslator = saved;
  EXPECT_TRUE(all.empty());
  EXPECT_NE(err.find("translation error: invalid markers in trDefinedAtLineInSourceFile()\n"), std::string::npos)
      << err;
}

// The reference lists name each member once, sorted, in the translator's
// list wording, functions with "()", linked into the sources when the
// member has no page of its own.
TEST_F(DefinitionOutputTest, ReferenceLists)
{
  setBool("SOURCE_BROWSER", TRUE);
  FileDef *fd = file("/src/", "x.cpp");
  MemberDef *a = function("a"), *b = function("b"), *c = function("c", MemberType_Signal);
  MemberDef *v = function("v", MemberType_Variable);
  a->setBodySegment(5, 6);
  a->setBodyDef(fd);
  TestDefinition *d = def("Foo");

  d->writeSourceRefs(ol, 0);
  d->writeSourceReffedBy(ol, 0);
  EXPECT_TRUE(all.empty()) << "nothing without the relations";

  setBool("REFERENCES_RELATION", TRUE);
  setBool("REFERENCED_BY_RELATION", TRUE);
  d->writeSourceRefs(ol, 0);
  EXPECT_TRUE(all.empty()) << "nothing without references";

  for (MemberDef *md : {c, a, b, a}) d->addSourceReferences(md);
  d->addSourceReferences(0);
  d->addSourceReferencedBy(v);
  EXPECT_EQ(d->getReferencesMembers()->count(), 3);
  d->writeSourceRefs(ol, 0);
  EXPECT_EQ(rendered("html"), "References [a()|x_8cpp_source#l00005], b(), and c().");
  EXPECT_EQ(rendered("man"), "References a(), b(), and c().");

  clearLogs();
  d->writeSourceReffedBy(ol, 0);
  EXPECT_EQ(rendered("html"), "Referenced by v.");
}

// What reads the lists (the XML, the call graphs) finds them in the order
// the pages show, whether or not a page was written before and whatever
// was added after: by name, line and scope, also for members that share
// name and line.
TEST_F(DefinitionOutputTest, ReferenceListsAreReadInOneOrder)
{
  NamespaceDef *nb = own(new NamespaceDef("b.h", 1, 1, "B"));
  NamespaceDef *na = own(new NamespaceDef("a.h", 1, 1, "A"));
  MemberDef *z = function("z"), *a = function("a"), *m = function("m");
  MemberDef *gb = function("g"), *ga = function("g");
  gb->setNamespace(nb);
  ga->setNamespace(na);
  auto order = [](MemberSDict *dict) {
    std::string names;
    MemberSDict::Iterator it(*dict);
    for (MemberDef *md; (md = it.current()); ++it) names += (names.empty() ? "" : " ") + toStd(md->qualifiedName());
    return names;
  };
  TestDefinition *d = def("Foo");
  for (MemberDef *md : {z, gb, a}) d->addSourceReferencedBy(md);
  EXPECT_EQ(order(d->getReferencedByMembers()), "a B::g z");
  for (MemberDef *md : {m, ga}) d->addSourceReferencedBy(md);
  EXPECT_EQ(order(d->getReferencedByMembers()), "a A::g B::g m z");

  TestDefinition *e = def("Bar");
  for (MemberDef *md : {ga, m, z, a, gb}) e->addSourceReferences(md);
  EXPECT_EQ(order(e->getReferencesMembers()), "a A::g B::g m z");
}

// A member of another scope is named with its scope and this definition's
// separator; a member of the scope the list is written for is not.
TEST_F(DefinitionOutputTest, ReferenceListScopes)
{
  setBool("REFERENCES_RELATION", TRUE);
  NamespaceDef *nb = own(new NamespaceDef("b.h", 1, 1, "B"));
  MemberDef *g = function("g");
  g->setNamespace(nb);
  TestDefinition *d = def("Foo");
  d->addSourceReferences(g);
  ASSERT_NE(d->getReferencesMembers()->find("B::g"), nullptr);

  d->writeSourceRefs(ol, "A");
  EXPECT_EQ(rendered("html"), "References B::g().");
  clearLogs();
  d->writeSourceRefs(ol, "B");
  EXPECT_EQ(rendered("html"), "References g().");
  clearLogs();
  d->setLanguage(SrcLangExt_Java);
  d->writeSourceRefs(ol, "A");
  EXPECT_EQ(rendered("html"), "References B.g().");
}

// With INLINE_SOURCES the body is read from the body file and highlighted
// by the front end of the definition's file, as an inline fragment.
TEST_F(DefinitionOutputTest, InlineCode)
{
  TempDir dir;
  dir.write("a.cpp", "// a\nvoid f()\n{\n  x();\n}\n");
  FileDef *fd = file((dir.path() + "/").c_str(), "a.cpp");
  MemberDef *md =
      own(new MemberDef("a.cpp", 2, 1, "void", "f", "()", 0, Public, Normal, FALSE, Member, MemberType_Function, 0, 0));
  md->setBodySegment(2, 5);
  md->setBodyDef(fd);

  md->writeInlineCode(ol, "ns");
  EXPECT_EQ(parser->calls, 0) << "nothing without INLINE_SOURCES";

  setBool("INLINE_SOURCES", TRUE);
  md->writeInlineCode(ol, "ns");
  EXPECT_EQ(parser->calls, 1);
  EXPECT_EQ(parser->resets, 1);
  EXPECT_EQ(parser->code, "{\n  x();\n}\n");
  EXPECT_EQ(parser->start, 3);
  EXPECT_EQ(parser->end, 5);
  EXPECT_EQ(parser->scope, "ns");
  EXPECT_EQ(parser->file, fd);
  EXPECT_EQ(parser->member, md);
  EXPECT_FALSE(parser->example);
  EXPECT_TRUE(parser->inlined);
  EXPECT_TRUE(parser->lineNumbers);
  for (RecordingGenerator *g : {html, latex, man, rtf})
  {
    EXPECT_EQ(g->calls("startCodeFragment(").size(), 1u) << g->name();
    EXPECT_EQ(g->calls("endCodeFragment(").size(), 1u) << g->name();
  }

  // no body in the lines given: nothing is highlighted
  md->setBodySegment(1, 1);
  md->writeInlineCode(ol, "ns");
  EXPECT_EQ(parser->calls, 1);
}

std::string item(const std::string &href, const std::string &text)
{
  return "<li class=\"navelem\"><a class=\"el\" href=\"$relpath^" + href + "\">" + text + "</a></li>";
}

// The path lists the enclosing scopes outermost first, links where they
// are linkable; names are escaped for HTML, titles are not.
TEST_F(DefinitionOutputTest, NavigationPath)
{
  TestDefinition *n = def("N", DefinitionIntf::TypeNamespace);
  n->m_fileBase = "namespaceN";
  TestDefinition *c = def("N::C");
  c->m_fileBase = "classN_1_1C";
  c->setOuterScope(n);
  EXPECT_EQ(toStd(c->navigationPathAsString()), item("namespaceN.html", "N") + item("classN_1_1C.html", "C"));
  c->m_anchor = "a1";
  EXPECT_EQ(toStd(c->navigationPathAsString()), item("namespaceN.html", "N") + item("classN_1_1C.html#a1", "C"));

  c->m_linkable = FALSE;
  EXPECT_EQ(toStd(c->navigationPathAsString()), item("namespaceN.html", "N") + "<li class=\"navelem\"><b>C</b></li>");

  TestDefinition *proto = def("P-p");
  proto->m_fileBase = "protocolP-p";
  EXPECT_EQ(toStd(proto->navigationPathAsString()), item("protocolP-p.html", "P"));

  TestDefinition *tmpl = def("Foo<int>");
  tmpl->m_fileBase = "classFoo";
  EXPECT_EQ(toStd(tmpl->navigationPathAsString()), item("classFoo.html", "Foo&lt;int&gt;"));
  tmpl->m_linkable = FALSE;
  EXPECT_EQ(toStd(tmpl->navigationPathAsString()), "<li class=\"navelem\"><b>Foo&lt;int&gt;</b></li>");

  GroupDef *gd = own(new GroupDef("g.dox", 1, "grp", "My <b>Group</b>"));
  gd->setDocumentation("A group.", "g.dox", 1);
  EXPECT_EQ(toStd(gd->navigationPathAsString()), item(toStd(gd->getOutputFileBase()) + ".html", "My <b>Group</b>"));
  PageDef *pd = own(new PageDef("p.dox", 1, "mypage", "Text", "Page <T>"));
  ASSERT_TRUE(pd->isLinkable());
  EXPECT_EQ(toStd(pd->navigationPathAsString()), item(toStd(pd->getOutputFileBase()) + ".html", "Page <T>"));
}

// A file in a directory starts with the directory's own path.
TEST_F(DefinitionOutputTest, NavigationPathOfAFile)
{
  DirDef *root = own(new DirDef("/p/"));
  DirDef *src = own(new DirDef("/p/src/"));
  src->setOuterScope(root);
  FileDef *fd = file("/p/src/", "a.cpp");
  fd->setDirDef(src);
  std::string dirPath = toStd(src->navigationPathAsString());
  EXPECT_EQ(dirPath.compare(0, toStd(root->navigationPathAsString()).size(), toStd(root->navigationPathAsString())), 0);
  std::string filePath = toStd(fd->navigationPathAsString());
  EXPECT_EQ(filePath.compare(0, dirPath.size(), dirPath), 0) << filePath;
  EXPECT_GT(filePath.size(), dirPath.size());
}

// The wrapped path goes to HTML only; the fragment puts "/" before each
// linkable part.
TEST_F(DefinitionOutputTest, WrappedPathAndFragment)
{
  TestDefinition *n = def("N", DefinitionIntf::TypeNamespace), *c = def("N::C"), *f = def("N::C::f");
  n->m_fileBase = "namespaceN";
  c->setOuterScope(n);
  f->setOuterScope(c);
  EXPECT_EQ(toStd(f->pathFragment()), "N/C/f");
  c->m_linkable = FALSE;
  EXPECT_EQ(toStd(f->pathFragment()), "NC/f");
  n->m_linkable = FALSE;
  EXPECT_EQ(toStd(c->pathFragment()), "NC");

  GroupDef *gd = own(new GroupDef("g.dox", 1, "grp", "Group Title"));
  gd->setDocumentation("A group.", "g.dox", 1);
  EXPECT_EQ(toStd(gd->pathFragment()), "Group Title");

  n->writeNavigationPath(ol);
  ASSERT_EQ(html->log.size(), 1u);
  EXPECT_EQ(html->log[0], "writeNavigationPath(\"<div id=\"nav-path\" class=\"navpath\">\n  <ul>\n" +
                              toStd(n->navigationPathAsString()) + "  </ul>\n</div>\n\")");
  for (RecordingGenerator *g : {latex, man, rtf}) EXPECT_TRUE(g->log.empty()) << g->name();
}

// With the tree view the page frame puts the path into the footer.
TEST_F(DefinitionOutputTest, PageFooterCarriesThePath)
{
  Config::optionsChanged();
  Config_getBool("GENERATE_TREEVIEW") = TRUE;
  Config::optionsChanged();
  TestDefinition *c = def("C");
  c->m_fileBase = "classC";
  endFileWithNavPath(c, ol);
  Config::optionsChanged();
  EXPECT_EQ(html->calls("writeFooter("), std::vector<std::string>{"writeFooter(\"" + item("classC.html", "C") + "\")"});
}

} // namespace
