// What members and member lists write into pages: declaration rows, label
// words, enumeration rows, documentation blocks, member pages, tag-file
// elements, and the inherited-member counts of classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/classdef.h"
#include "model/memberdef.h"
#include "model/filedef.h"
#include "model/memberlist.h"
#include "graph/dot.h"
#include "index/index.h"
#include "model/namespacedef.h"
#include "model/resolve.h"
#include "output/layout.h"
#include "output/recording_generator.h"
#include "pages/classpage.h"
#include "pages/memberwriter.h"
#include "qbuffer.h"
#include "qregexp.h"
#include "translator/translator.h"
#include "testsupport/classdef_support.h"
#include "testsupport/parse_probe.h"

namespace
{

// Fixture with four recording generators behind one output list. Each generator keeps its own log,
// and all of them also append to a shared one that shows the order across formats. Tests drive the
// model or a writer and then compare logged calls as text.
class MemberWriterTest : public ClassModelTest
{
protected:
  MemberWriterTest() : ol(FALSE)
  {
    for (auto t : {OutputGenerator::Html, OutputGenerator::Latex, OutputGenerator::Man, OutputGenerator::RTF})
    {
      // The names are indexed by the generator type itself, which works as long as the four types
      // have the values 0 to 3 in this order.
      static const char *const names[] = {"html", "latex", "man", "rtf"};
      RecordingGenerator *g = new RecordingGenerator(t, names[t], &all);
      ol.add(g);
      // The same pointers are kept in the order of the loop, which html(), latex() and the uses of
      // gens[2] for man rely on.
      gens.push_back(g);
    }
  }
  void TearDown() override
  {
    // Code that switches formats saves the enable state and restores it later. A depth other than
    // 0 means that a save was not matched by a restore, whatever else the test checked.
    for (RecordingGenerator *g : gens) EXPECT_EQ(0, g->stackDepth()) << g->name() << ": enable state not restored";
    ClassModelTest::TearDown();
  }
  RecordingGenerator *html() { return gens[0]; }
  RecordingGenerator *latex() { return gens[1]; }

  // Turns the list filled by _getLabels() into a vector that can be compared in one go. The
  // container matters: a class other than the member's own makes the member count as inherited.
  std::vector<std::string> labels(MemberDef *md, Definition *container)
  {
    QStrList sl;
    md->_getLabels(sl, container);
    std::vector<std::string> out;
    for (const char *s = sl.first(); s; s = sl.next()) out.push_back(s);
    return out;
  }

  // Counts exact matches of a complete logged call, arguments included. For calls that just begin
  // alike, the tests use calls() with a prefix.
  static int count(const std::vector<std::string> &log, const std::string &call)
  {
    return (int)std::count(log.begin(), log.end(), call);
  }
  // Gives the position of the first exact match, or -1 if there is none. A caller that uses the
  // result as an index has to rule out -1 first.
  static int indexOf(const std::vector<std::string> &log, const std::string &call)
  {
    auto it = std::find(log.begin(), log.end(), call);
    return it == log.end() ? -1 : (int)(it - log.begin());
  }

  // Declared before the output list and so destroyed after it: the generators hold a pointer to
  // this log.
  std::vector<std::string> all;
  OutputList ol;
  std::vector<RecordingGenerator *> gens;
};

// The label words of a block header, in their fixed order.
TEST_F(MemberWriterTest, LabelsOfTheBlockHeader)
{
  ClassDef *base = klass("Base");
  ClassDef *derived = klass("Derived");
  // The expected words show the order: "static" comes before the protection, the virtualness after
  // it, and "inherited" last. Public and Normal add no word.
  struct Case
  {
    Protection prot;
    Specifier virt;
    bool stat;
    bool asInherited;
    std::vector<std::string> expected;
  } cases[] = {
      {Public, Normal, FALSE, FALSE, {}},
      {Protected, Virtual, FALSE, FALSE, {"protected", "virtual"}},
      {Private, Pure, FALSE, FALSE, {"private", "pure virtual"}},
      {Public, Normal, TRUE, FALSE, {"static"}},
      {Public, Normal, FALSE, TRUE, {"inherited"}},
      {Protected, Normal, TRUE, TRUE, {"static", "protected", "inherited"}},
  };
  for (const Case &c : cases)
  {
    // Each row makes a new member in Base, so no state of an earlier row has an influence. Asking
    // with Derived as the container is what makes the member inherited.
    MemberDef *md = member(base, "f", "()", MemberType_Function, c.prot, c.stat, c.virt);
    EXPECT_EQ(c.expected, labels(md, c.asInherited ? (Definition *)derived : (Definition *)base));
  }
  // A friend has no protection label, although it is declared protected here.
  MemberDef *fr = member(base, "g", "", MemberType_Friend, Protected);
  EXPECT_EQ(std::vector<std::string>({"friend", "inherited"}), labels(fr, derived));
  fr->makeRelated();
  EXPECT_EQ(std::vector<std::string>({"friend"}), labels(fr, derived)) << "a related member is never inherited";
}

// extractDirection() does two things at once: it returns the direction in a normal form and cuts
// it off the text passed in. It acts on a bracket at the very start of the text alone.
TEST_F(MemberWriterTest, ParameterDirection)
{
  struct Case
  {
    // "[IN] value" shows both effects: the result is "[in]" in lower case, and " value" stays
    // behind with its leading blank. When no direction is found the text is left as it was.
    const char *docs, *direction, *rest;
  } cases[] = {
      {"[in,out] the buffer", "[in,out]", " the buffer"},
      {"[IN] value", "[in]", " value"},
      {"[out] result", "[out]", " result"},
      {"[x] text", "", "[x] text"},
      {"plain [in] text", "", "plain [in] text"},
      {"[noise] outer", "", "[noise] outer"}, // "out" after the bracket does not count
  };
  for (const Case &c : cases)
  {
    // A fresh copy for each row, since the call changes its argument. The second check reads that
    // changed text, so it has to come after the call.
    QCString docs = c.docs;
    EXPECT_EQ(std::string(c.direction), str(extractDirection(docs))) << c.docs;
    EXPECT_EQ(std::string(c.rest), str(docs)) << c.docs;
  }
}

// The class is given with its scope and arguments, but the search is for the bare name Foo. A
// match gets the arguments unless the name goes on to the right or already has an argument list;
// what stands to its left is not looked at, hence the MyFoo row.
TEST_F(MemberWriterTest, AddTemplateNames)
{
  struct Case
  {
    const char *s, *expected;
  } cases[] = {
      {"const Foo &", "const Foo<T> &"},
      {"Foo<int> *", "Foo<int> *"}, // already has its arguments
      {"MyFoo", "MyFoo<T>"},        // plain substring search
      {"Foobar", "Foobar"},         // the name continues
      {"Foo, Foo", "Foo<T>, Foo<T>"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(std::string(c.expected), str(addTemplateNames(c.s, "ns::Foo<T>", "<T>"))) << c.s;
}

// Without a detailed block the anchor goes in the row; the brief's "More..."
// link needs one.
TEST_F(MemberWriterTest, RowAnchorOnlyWithoutDetailedBlock)
{
  ClassDef *cd = klass("Foo");
  MemberDef *md = add(cd, "f", "(int a)");
  md->setAnchor();
  // The arguments after the class are the namespace, file and group of the page; just one
  // container is set. This member has no documentation, so the row is the only place its anchor
  // can go.
  md->writeDeclaration(ol, cd, 0, 0, 0, FALSE, DefinitionIntf::TypeClass);
  ASSERT_EQ(1u, html()->calls("startLumeAnchor(").size());
  EXPECT_EQ(1u, html()->calls("endLumeAnchor(").size());
  // The row has to be open before the anchor is written, so its opening call is the first one in
  // the log.
  EXPECT_EQ(indexOf(html()->log, "startMemberDeclaration()"), 0);
  EXPECT_NE(-1, indexOf(html()->log, "writeString(\" \")")) << "a blank before a function's arguments";

  html()->clearLog();
  MemberDef *documented = add(cd, "g", "()");
  documented->setDocumentation("Details.", "a.h", 3);
  documented->setAnchor();
  documented->writeDeclaration(ol, cd, 0, 0, 0, FALSE, DefinitionIntf::TypeClass);
  // With details the anchor belongs to the detailed block. A second one in the row would give the
  // same target twice on one page.
  EXPECT_TRUE(html()->calls("startLumeAnchor(").empty());
}

// A row's "More..." link leads to where the details are: within the page
// for the page's own members, to the member's page for an inherited row
// and for a namespace member listed on a file page.
TEST_F(MemberWriterTest, MoreLinkNamesThePageOfTheDetails)
{
  // A brief alone would leave the link nowhere to lead, so the members get both a brief and
  // details, plus the anchor the link names.
  auto detailed = [](MemberDef *md) {
    md->setBriefDescription("Brief.", "a.h", 4);
    md->setDocumentation("Details.", "a.h", 5);
    md->setAnchor();
    return md;
  };
  ClassDef *base = klass("Base");
  ClassDef *derived = klass("Derived");
  derived->insertBaseClass(base, "Base", Public, Normal);
  MemberDef *method = detailed(add(base, "f", "()"));
  NamespaceDef *nd = own(new NamespaceDef("a.h", 1, 1, "ns"));
  FileDef *fd = own(new FileDef("", "a.h"));
  // No class here: the function belongs to a namespace and to a file at once, which is what lets
  // the same member be listed on two kinds of page.
  MemberDef *fn = detailed(member(0, "g", "()"));
  fn->setNamespace(nd);
  fn->setFileDef(fd);
  struct Case
  {
    MemberDef *md;
    ClassDef *cd;
    NamespaceDef *nd;
    FileDef *fd;
    ClassDef *inheritedFrom;
    DefinitionIntf::DefType type;
    // Holds the expected argument as it is logged, quotes included, so that a plain null can stand
    // in the same column.
    std::string file;
  } cases[] = {
      {method, base, 0, 0, 0, DefinitionIntf::TypeClass, "null"},
      {method, base, 0, 0, derived, DefinitionIntf::TypeClass, "\"classBase\""},
      {fn, 0, nd, 0, 0, DefinitionIntf::TypeNamespace, "null"},
      {fn, 0, 0, fd, 0, DefinitionIntf::TypeFile, "\"namespacens\""},
  };
  for (const Case &c : cases)
  {
    // One row is written per case, so the log is emptied first and a single link can be demanded.
    html()->clearLog();
    c.md->writeDeclaration(ol, c.cd, c.nd, c.fd, 0, FALSE, c.type, c.inheritedFrom);
    std::vector<std::string> links = html()->calls("startTextLink(");
    ASSERT_EQ(1u, links.size()) << c.md->name() << " " << c.type;
    EXPECT_EQ("startTextLink(" + c.file + ", \"" + c.md->anchor().data() + "\")", links[0])
        << c.md->name() << " " << c.type;
  }
}

// The function row above has a blank before its arguments, a macro must not: in C a blank between
// the name and the parenthesis would turn the parameters into part of the macro's replacement
// text.
TEST_F(MemberWriterTest, MacroRowHasNoBlankBeforeItsParameters)
{
  MemberDef *md =
      own(new MemberDef("a.h", 3, 1, "", "MAX", "(a,b)", 0, Public, Normal, FALSE, Member, MemberType_Define, 0, 0));
  FileDef *fd = own(new FileDef("", "a.h"));
  md->setFileDef(fd);
  md->setAnchor();
  md->writeDeclaration(ol, 0, 0, fd, 0, FALSE, DefinitionIntf::TypeFile);
  EXPECT_EQ(-1, indexOf(html()->log, "writeString(\" \")"));
}

// Nine visible values at four per line: three lines in HTML, each opened by
// a break and two non-breaking spaces, and a final break.
TEST_F(MemberWriterTest, EnumerationValuesWrapPerLine)
{
  Config_getInt("ENUM_VALUES_PER_LINE") = 4;
  Config::optionsChanged();
  resetAllState();
  ClassDef *cd = klass("Foo");
  MemberDef *e = add(cd, "Colour", "", MemberType_Enumeration);
  e->setBriefDescription("Colours.", "a.h", 1);
  // A value has to be linked both ways: it knows its enumeration, and the enumeration lists it as
  // a field. The values are made as class members too, as they would be for an enumeration inside
  // a class.
  for (int i = 0; i < 9; i++)
  {
    QCString n;
    n.sprintf("V%d", i);
    MemberDef *v = member(cd, n, "", MemberType_EnumValue);
    v->setEnumScope(e);
    e->insertEnumField(v);
  }
  e->writeEnumDeclaration(ol, cd, 0, 0, 0, DefinitionIntf::TypeClass);
  // Lines open before V0, V4 and V8, which makes three breaks, and HTML adds one after the last
  // value. LaTeX does without that last one.
  EXPECT_EQ(4u, html()->calls("lineBreak(").size());
  EXPECT_EQ(3u, latex()->calls("lineBreak(").size());
  EXPECT_EQ(3, count(html()->log, "writeString(\"&#160;&#160;\")"));
  // Nine values have eight separators between them; the line breaks do not replace any.
  EXPECT_EQ(8, count(html()->log, "writeString(\", \")"));
  EXPECT_EQ("docify(\" }\")", html()->log.back());

  html()->clearLog();
  Config_getInt("ENUM_VALUES_PER_LINE") = 0;
  Config::optionsChanged();
  // The reset drops state derived from the old option value but leaves the class and the
  // enumeration usable, so the same enumeration can be written again.
  resetAllState();
  e->writeEnumDeclaration(ol, cd, 0, 0, 0, DefinitionIntf::TypeClass);
  EXPECT_TRUE(html()->calls("docify(\"{ \")").empty()) << "no values and no braces";
}

// For a section of the derived class and the kind of inheritance, the function says which lists of
// the base feed that section. Up to two lists can result, and -1 stands for no list.
TEST_F(MemberWriterTest, ProtectionLevelMapping)
{
  struct Case
  {
    // Protected inheritance turns public and protected members of the base into protected ones:
    // the protected methods section therefore takes both lists, and the public one takes none.
    // Related, package and slot lists in these rows map to themselves, whatever the inheritance.
    MemberListType in;
    Protection prot;
    int out1, out2;
  } cases[] = {
      {MemberListType_pubMethods, Public, MemberListType_pubMethods, -1},
      {MemberListType_priMethods, Public, -1, -1},
      {MemberListType_pubMethods, Protected, -1, -1},
      {MemberListType_proMethods, Protected, MemberListType_pubMethods, MemberListType_proMethods},
      {MemberListType_priTypes, Private, MemberListType_pubTypes, MemberListType_proTypes},
      {MemberListType_proAttribs, Private, -1, -1},
      {MemberListType_related, Private, MemberListType_related, -1},
      {MemberListType_pacMethods, Protected, MemberListType_pacMethods, -1},
      {MemberListType_proSlots, Package, MemberListType_proSlots, -1},
  };
  for (const Case &c : cases)
  {
    // The results are plain integers because -1 is not a list type.
    int o1, o2;
    convertProtectionLevel(c.in, c.prot, &o1, &o2);
    EXPECT_EQ(c.out1, o1) << c.in << "/" << c.prot;
    EXPECT_EQ(c.out2, o2) << c.in << "/" << c.prot;
  }
}

// A class listed as its own base, and a diamond: the count ends, and a
// shared base is counted once.
TEST_F(MemberWriterTest, InheritedCountSurvivesCyclesAndDiamonds)
{
  ClassDef *self = klass("Self");
  // The walk over the bases comes straight back to where it began. It must notice that and end,
  // with nothing counted.
  self->insertBaseClass(self, "Self", Public, Normal);
  EXPECT_EQ(0, self->countInheritedDecMembers(MemberListType_pubMethods));

  ClassDef *top = klass("Top");
  add(top, "f", "()");
  ClassDef *left = klass("Left");
  ClassDef *right = klass("Right");
  ClassDef *bottom = klass("Bottom");
  // Top is reached from Bottom over Left and over Right. Without a record of the classes already
  // visited its method would be counted as 2.
  left->insertBaseClass(top, "Top", Public, Virtual);
  right->insertBaseClass(top, "Top", Public, Virtual);
  bottom->insertBaseClass(left, "Left", Public, Normal);
  bottom->insertBaseClass(right, "Right", Public, Normal);
  // Left has no methods of its own, so its one inherited method counts. A class with members in
  // the list itself gives 0, since these then show below its own section.
  EXPECT_EQ(1, left->countInheritedDecMembers(MemberListType_pubMethods));
  EXPECT_EQ(1, bottom->countInheritedDecMembers(MemberListType_pubMethods));
  EXPECT_EQ(0, bottom->countInheritedDecMembers(MemberListType_proMethods));
}

TEST_F(MemberWriterTest, TagElementOncePerContainerKind)
{
  // The tag file is a global stream. Pointing it at a buffer in memory lets the test read the
  // elements back without a file.
  QBuffer buf;
  buf.open(IO_WriteOnly);
  Lumenta::tagFile.setDevice(&buf);
  Config_getString("GENERATE_TAGFILE") = "out.tag";
  Config::optionsChanged();
  resetAllState();
  ClassDef *cd = klass("Foo");
  MemberDef *md = add(cd, "f", "(A<B> &x)", MemberType_Function, Protected, FALSE, Pure);
  md->setDocumentation("Docs.", "a.h", 2);
  md->setAnchor();
  MemberDef *sv = add(cd, "count", "", MemberType_Variable, Public, TRUE);
  sv->setDocumentation("Docs.", "a.h", 3);
  sv->setAnchor();
  // The second call with the same container kind must write nothing. The member remembers the
  // kinds it was written for, as it can be listed on several pages.
  md->_writeTagData(DefinitionIntf::TypeClass);
  md->_writeTagData(DefinitionIntf::TypeClass);
  sv->_writeTagData(DefinitionIntf::TypeClass);
  // The buffer is local to the test, so the global stream must let go of it before the test ends.
  Lumenta::tagFile.unsetDevice();
  std::string out(buf.buffer().data(), buf.buffer().size());
  // Attributes with the usual value are left out: the protected pure method names both, while the
  // public variable below shows just that it is static.
  EXPECT_NE(std::string::npos,
            out.find("    <member kind=\"function\" protection=\"protected\" virtualness=\"pure\">\n"));
  EXPECT_NE(std::string::npos, out.find("    <member kind=\"variable\" static=\"yes\">\n"));
  EXPECT_NE(std::string::npos, out.find("<arglist>(A&lt; B &gt; &amp;x)</arglist>"));
  // The first and the last occurrence are at the same position, so there is exactly one.
  EXPECT_EQ(out.find("kind=\"function\""), out.rfind("kind=\"function\""))
      << "written once for the same container kind";
}

// Member pages: none for enumeration values (they share the enumeration's
// file) and none twice for one file.
TEST_F(MemberWriterTest, MemberPagesSkipValuesAndNeverReopenAFile)
{
  // Both options are set before the model is built and the state is reset in between, so that the
  // file names are formed for separate member pages.
  Config_getBool("SEPARATE_MEMBER_PAGES") = TRUE;
  Config_getBool("GENERATE_TREEVIEW") = TRUE;
  resetAllState();
  Config::optionsChanged();
  ClassDef *cd = klass("Foo");
  MemberDef *e = add(cd, "Colour", "", MemberType_Enumeration);
  e->setDocumentation("Colours.", "a.h", 1);
  MemberDef *v = member(cd, "Red", "", MemberType_EnumValue);
  v->setDocumentation("Red.", "a.h", 2);
  v->setEnumScope(e);
  e->insertEnumField(v);
  MemberDef *f = add(cd, "f", "()");
  f->setDocumentation("F.", "a.h", 3);
  for (MemberDef *md : {e, v, f}) md->setAnchor();
  // The list holds everything that must not lead to a page of its own: the value Red, which lives
  // in the file of Colour, and f a second time. Four entries give two pages.
  MemberList ml(MemberListType_enumMembers);
  ml.append(e);
  ml.append(v);
  ml.append(f);
  ml.append(f);
  ml.writeDocumentationPage(ol, "Foo", cd);
  // the files the page frame opened, by the name each was opened with
  std::vector<std::string> pages;
  // The file name starts at character 11, after the call name, the parenthesis and the quote, and
  // runs up to the next quote.
  for (const std::string &call : html()->calls("startFile(")) pages.push_back(call.substr(11, call.find('"', 11) - 11));
  ASSERT_EQ(2u, pages.size());
  EXPECT_EQ(str(e->getOutputFileBase()), pages[0]);
  EXPECT_EQ(str(f->getOutputFileBase()), pages[1]);
  Config::optionsChanged();
}

// A protected virtual method's block: labels in the right cell of the HTML
// table, and outside HTML as a label list.
TEST_F(MemberWriterTest, DocumentationBlockLabels)
{
  ClassDef *cd = klass("Foo");
  MemberDef *md = add(cd, "f", "()", MemberType_Function, Protected, FALSE, Virtual, "void");
  md->setDefinition("virtual void Foo::f");
  md->setDocumentation("Does f.", "a.h", 4);
  md->setAnchor();
  // The member is protected, so it sits in the list of protected methods, and this list is passed
  // along with the block.
  MemberList *ml = cd->getMemberList(MemberListType_proMethods);
  md->writeDocumentation(ml, ol, "Foo", cd, FALSE);
  const std::vector<std::string> &h = html()->log;
  int left = indexOf(h, "writeString(\"  <td class=\"mlabels-left\">\n\")");
  int right = indexOf(h, "writeString(\"  <td class=\"mlabels-right\">\n\")");
  ASSERT_NE(-1, left);
  ASSERT_GT(right, left);
  // The labels start two calls after the cell is opened. The last argument is true for the final
  // label alone, so that the list can be closed there.
  EXPECT_EQ("writeLabel(\"protected\", false)", h[right + 2]);
  EXPECT_EQ("writeLabel(\"virtual\", true)", h[right + 3]);
  EXPECT_EQ(1u, latex()->calls("startLabels(").size());
  // LaTeX gets its labels through startLabels(), with no HTML table around them.
  EXPECT_TRUE(latex()->calls("writeString(\"<table").empty());
  EXPECT_EQ("endIndent()", h.back());
}

// The call and caller graphs close the block, for every format but man; a
// format the caller switched off stays off.
TEST_F(MemberWriterTest, CallAndCallerGraphsInTheBlock)
{
  Config::optionsChanged();
  // Node numbers run on across graphs. They are reset here and again at the end, so that neither
  // this test nor a later one depends on the order in which the tests run.
  DotCallGraph::resetNodeNumbers();
  ClassDef *cd = klass("Foo");
  MemberDef *f = add(cd, "f", "()", MemberType_Function, Public, FALSE, Normal, "void");
  MemberDef *g = add(cd, "g", "()", MemberType_Function, Public, FALSE, Normal, "void");
  MemberDef *v = add(cd, "v", "", MemberType_Variable);
  for (MemberDef *md : {f, g, v})
  {
    md->setDocumentation("Documented.", "a.h", 4);
    md->setAnchor();
  }
  // f calls g. The relation is recorded on both sides, since the call graph of f reads the first
  // and the caller graph of g the second.
  f->addSourceReferences(g);
  g->addSourceReferencedBy(f);
  MemberList *ml = cd->getMemberList(MemberListType_pubMethods);
  // Writes the whole block again for each question, so the options can be changed between calls.
  // The log is cleared first, and the result is the number of graphs in this one block.
  auto graphCalls = [&](MemberDef *md, RecordingGenerator *gen) {
    gen->clearLog();
    md->writeDocumentation(ml, ol, "Foo", cd, FALSE);
    return gen->calls("startCallGraph(").size();
  };
  // The graph needs the tool switched on, the graph kind asked for and something to show. The
  // options are added one at a time to show that each condition alone is not enough.
  EXPECT_EQ(0u, graphCalls(f, html())); // no dot
  Config_getBool("HAVE_DOT") = true;
  Config::optionsChanged();
  EXPECT_EQ(0u, graphCalls(f, html())); // not asked for
  Config_getBool("CALL_GRAPH") = true;
  Config::optionsChanged();
  EXPECT_EQ(1u, graphCalls(f, html()));
  // Looks at the man log of the same block, which has been gathering calls from the start and
  // still has no graph.
  EXPECT_EQ(0u, gens[2]->calls("startCallGraph(").size());
  // No paragraph around the section: the page would hold a block inside one.
  const std::vector<std::string> &h = html()->log;
  int start = indexOf(h, "startCallGraph()");
  // Not only found, but also with a call in front of it, which the next line looks at.
  ASSERT_GT(start, 0);
  EXPECT_NE("startParagraph()", h[(size_t)start - 1]);
  EXPECT_EQ(0u, graphCalls(g, html())); // calls nothing: trivial
  Config_getBool("CALLER_GRAPH") = true;
  Config::optionsChanged();
  // g has a caller but calls nothing, so the one graph is its caller graph.
  EXPECT_EQ(1u, graphCalls(g, html()));
  EXPECT_EQ(0u, graphCalls(v, html())); // not a function
  // Writing the block switches man off for the graphs and back on afterwards. Doing this by saving
  // and restoring, and not by enabling every format, is what keeps LaTeX off here.
  ol.disable(OutputGenerator::Latex);
  EXPECT_EQ(0u, graphCalls(f, latex()));
  EXPECT_FALSE(latex()->active());
  ol.enable(OutputGenerator::Latex);
  Config::optionsChanged();
  DotCallGraph::resetNodeNumbers();
  // Leaves no graph state of this test behind for the next one.
  DotManager::reset();
}

} // namespace

namespace
{

// Adds the class page layout and documented members to the writer fixture. The tests write
// declaration sections one at a time, or all of them through appendSections(), and mostly look at
// the titles under which inherited members appear.
class ClassSectionTest : public MemberWriterTest
{
protected:
  void SetUp() override
  {
    MemberWriterTest::SetUp();
    // Some tests empty the class layout and fill it with their own entries, so each one starts
    // again from the default.
    LayoutDocManager::instance().init();
  }
  void TearDown() override
  {
    // A global flag that an open member documentation bracket sets. It is cleared here, so a
    // failed test cannot silence the warnings of the following ones.
    Lumenta::suppressDocWarnings = FALSE;
    MemberWriterTest::TearDown();
  }
  // A brief is enough to make the member visible in the sections. Only functions get an argument
  // list, as "()" would be wrong text for a typedef or a variable.
  MemberDef *documented(ClassDef *cd, const char *name, MemberType t = MemberType_Function, Protection prot = Public)
  {
    MemberDef *md = add(cd, name, t == MemberType_Function ? "()" : "", t, prot);
    md->setBriefDescription("Brief.", "a.h", 5);
    md->setAnchor();
    return md;
  }
  std::vector<std::string> inheritedTitles() { return html()->calls("writeInheritedSectionTitle("); }
  // Every declaration section of the page of `cd` with the additional
  // inherited members, as HTML calls, and the inherited count of each list.
  void appendSections(ClassDef *cd, std::vector<std::string> &out)
  {
    html()->clearLog();
    QListIterator<LayoutDocEntry> eli(LayoutDocManager::instance().docEntries(LayoutDocManager::Class));
    for (LayoutDocEntry *lde; (lde = eli.current()); ++eli)
    {
      // The check of the kind makes the cast below valid: just these entries carry a list type and
      // a title.
      if (lde->kind() != LayoutDocEntry::MemberDecl) continue;
      const LayoutDocEntryMemberDecl *lmd = static_cast<const LayoutDocEntryMemberDecl *>(lde);
      cd->writeMemberDeclarations(ol, lmd->type, lmd->title(SrcLangExt_Cpp));
      // The count goes into the log next to the section it belongs to, so one comparison of the
      // logs covers both and shows where they part.
      html()->log.push_back("count " + std::to_string(cd->countInheritedDecMembers(lmd->type)));
    }
    // Has to come after the sections: it closes them and writes the inherited members that found
    // no section of the class to go under.
    cd->endMemberDeclarations(ol);
    // A heading line for each class, so that a difference in the long list can be traced to its
    // page.
    out.push_back(std::string("page ") + cd->name().data());
    out.insert(out.end(), html()->log.begin(), html()->log.end());
  }
};

TEST_F(ClassSectionTest, InheritedMethodsBelowTheOwnOnes)
{
  ClassDef *b = klass("B");
  documented(b, "bf");
  documented(b, "bp", MemberType_Function, Private);
  ClassDef *d = klass("D");
  documented(d, "df");
  d->insertBaseClass(b, "B", Public, Normal);
  d->writeMemberDeclarations(ol, MemberListType_pubMethods, "Public Member Functions");
  ASSERT_EQ(1u, inheritedTitles().size());
  // The identifier joins the kind of section and the base's page name, so it tells which list of
  // which class the rows come from.
  EXPECT_NE(std::string::npos, inheritedTitles()[0].find("\"pub_methods_classB\""));
  EXPECT_TRUE(latex()->calls("writeInheritedSectionTitle(").empty()) << "inherited parts are HTML only";
  EXPECT_EQ(2u, html()->calls("startMemberDeclaration(").size()) << "own df and inherited bf, not private bp";
}

TEST_F(ClassSectionTest, ProtectedInheritanceMovesPublicMembersDown)
{
  ClassDef *b = klass("B");
  documented(b, "bf");
  ClassDef *d = klass("D");
  documented(d, "df");
  documented(d, "dp", MemberType_Function, Protected);
  d->insertBaseClass(b, "B", Protected, Normal);
  d->writeMemberDeclarations(ol, MemberListType_pubMethods, "Public Member Functions");
  // After protected inheritance nothing of B is public in D, so the public section stays without
  // an inherited part.
  EXPECT_TRUE(inheritedTitles().empty());
  d->writeMemberDeclarations(ol, MemberListType_proMethods, "Protected Member Functions");
  ASSERT_EQ(1u, inheritedTitles().size());
  // The title still names the public list of B: that is where bf is declared, even though it is
  // shown in the protected section of D.
  EXPECT_NE(std::string::npos, inheritedTitles()[0].find("\"pub_methods_classB\""));
}

// A diamond's common base once per section; a base's types under the
// additional heading when the class has none of its own.
TEST_F(ClassSectionTest, DiamondBaseOnceAndAdditionalInheritedMembers)
{
  ClassDef *top = klass("Top");
  documented(top, "tf");
  documented(top, "T", MemberType_Typedef);
  ClassDef *left = klass("Left");
  ClassDef *right = klass("Right");
  documented(left, "lf");
  documented(right, "rf");
  left->insertBaseClass(top, "Top", Public, Virtual);
  right->insertBaseClass(top, "Top", Public, Virtual);
  ClassDef *bottom = klass("Bottom");
  documented(bottom, "own");
  bottom->insertBaseClass(left, "Left", Public, Normal);
  bottom->insertBaseClass(right, "Right", Public, Normal);
  // The bases are walked depth first, so Top follows Left, through which it is reached first. When
  // Right leads to it again, it has already been written.
  bottom->writeMemberDeclarations(ol, MemberListType_pubMethods, "Public Member Functions");
  std::vector<std::string> titles = inheritedTitles();
  ASSERT_EQ(3u, titles.size()) << "Left, Top through Left, Right; not Top again";
  EXPECT_NE(std::string::npos, titles[0].find("\"pub_methods_classLeft\""));
  EXPECT_NE(std::string::npos, titles[1].find("\"pub_methods_classTop\""));
  EXPECT_NE(std::string::npos, titles[2].find("\"pub_methods_classRight\""));

  html()->clearLog();
  // Bottom has no types, so T has no section to join and waits until the end. The methods are not
  // repeated there, as Bottom has a method section that took them.
  bottom->endMemberDeclarations(ol);
  EXPECT_EQ(1u, html()->calls("startMemberHeader(\"inherited\")").size());
  ASSERT_EQ(1u, inheritedTitles().size());
  EXPECT_NE(std::string::npos, inheritedTitles()[0].find("\"pub_types_classTop\""));
  EXPECT_EQ("endMemberSections()", html()->log.back());
}

// What the output phase remembers about bases (the model is frozen then)
// changes nothing a page shows: every section and count of every class,
// across forks, diamonds, protected and private inheritance, a
// reimplemented method and a cycle of bases, is the same frozen as not.
TEST_F(ClassSectionTest, FrozenModelWritesTheSameSections)
{
  // Thaws the model on every way out of the test, also when a check ends it early. The frozen
  // state is global and would affect whatever runs next.
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  auto base = [](ClassDef *cd, ClassDef *b, Protection p = Public) { cd->insertBaseClass(b, b->name(), p, Normal); };
  struct Case
  {
    const char *what;
    // The classes are built only when the case is run. That has to happen while the model is
    // thawed, since adding classes and bases changes it.
    std::function<std::vector<ClassDef *>()> build;
  };
  const Case cases[] = {
      {"a line with gaps and protection changes",
       [&] {
         // L1 and L3 have no members, so the walk has to pass through them. On the way down L2
         // inherits protected and L3 private, which changes or ends what the classes below can see
         // of L0.
         ClassDef *c0 = klass("L0"), *c1 = klass("L1"), *c2 = klass("L2"), *c3 = klass("L3"), *c4 = klass("L4");
         documented(c0, "f0");
         documented(c0, "T0", MemberType_Typedef);
         documented(c0, "p0", MemberType_Function, Protected);
         documented(c2, "a2", MemberType_Variable);
         documented(c4, "f4");
         base(c1, c0);
         base(c2, c1, Protected);
         base(c3, c2, Private);
         base(c4, c3);
         return std::vector<ClassDef *>{c4, c3, c2, c1, c0};
       }},
      {"a line over a diamond",
       [&] {
         ClassDef *top = klass("Top"), *l = klass("Left"), *r = klass("Right"), *m = klass("Mid");
         ClassDef *x1 = klass("X1"), *x2 = klass("X2");
         documented(top, "tf");
         documented(top, "TT", MemberType_Typedef);
         documented(l, "lf");
         documented(r, "ra", MemberType_Variable);
         documented(x1, "xf");
         base(l, top);
         base(r, top);
         base(m, l);
         base(m, r);
         base(x1, m);
         base(x2, x1);
         return std::vector<ClassDef *>{x2, x1, m, l, r, top};
       }},
      {"a reimplemented method",
       [&] {
         ClassDef *b = klass("RB"), *d = klass("RD"), *e = klass("RE");
         MemberDef *bf = documented(b, "v");
         documented(b, "w");
         MemberDef *df = documented(d, "v");
         // Both directions are needed: with them, RE can list v from RD and leave out the version
         // in RB that it replaces.
         bf->insertReimplementedBy(df);
         df->setReimplements(bf);
         base(d, b);
         base(e, d);
         return std::vector<ClassDef *>{e, d, b};
       }},
      {"a cycle of bases",
       [&] {
         ClassDef *a = klass("CA"), *b = klass("CB"), *c = klass("CC");
         documented(a, "af");
         documented(b, "BT", MemberType_Typedef);
         // CA and CB are each other's base and CC enters the ring from outside, so the walk is
         // tested both from within the cycle and from a class that is not part of it.
         base(a, b);
         base(b, a);
         base(c, a);
         return std::vector<ClassDef *>{c, a, b};
       }},
  };
  for (const Case &c : cases)
  {
    std::vector<ClassDef *> classes = c.build();
    std::vector<std::string> thawed, frozen, again;
    for (ClassDef *cd : classes) appendSections(cd, thawed);
    setModelFrozen(true);
    // The first frozen round computes the results and fills the memory, the second reads from it.
    // Both must equal the thawed output, so an error in storing and one in reading can be told
    // apart.
    for (ClassDef *cd : classes) appendSections(cd, frozen);
    for (ClassDef *cd : classes) appendSections(cd, again);
    // The next case adds classes again, so the model has to be thawed before its build runs.
    setModelFrozen(false);
    EXPECT_EQ(thawed, frozen) << c.what;
    EXPECT_EQ(thawed, again) << c.what << ": with what was remembered";
  }
}

// What was remembered is forgotten once the model may change again.
TEST_F(ClassSectionTest, InheritedCountsForgottenWhenTheModelThaws)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  ClassDef *b = klass("B");
  ClassDef *d = klass("D");
  d->insertBaseClass(b, "B", Public, Normal);
  documented(b, "T", MemberType_Typedef);
  setModelFrozen(true);
  // Besides checking the value, this call makes the model remember 1 for this class and list type.
  EXPECT_EQ(1, d->countInheritedDecMembers(MemberListType_pubTypes));
  setModelFrozen(false);
  // Changes a base and not D itself. A memory that survived the thaw would still answer 1 for D
  // below, where 2 is right.
  documented(b, "U", MemberType_Typedef);
  setModelFrozen(true);
  EXPECT_EQ(2, d->countInheritedDecMembers(MemberListType_pubTypes));
}

// A layout that opens the member documentation and never closes it, with
// an entry of a file page: reported, and HTML and the warnings come back.
TEST_F(ClassSectionTest, ForeignEntryAndOpenMemberDocumentation)
{
  // With separate member pages the opening entry switches HTML off and suppresses the
  // documentation warnings, so there is something to bring back at the end.
  setOption("SEPARATE_MEMBER_PAGES", TRUE);
  LayoutDocManager::instance().clear(LayoutDocManager::Class);
  LayoutDocManager::instance().addEntry(LayoutDocManager::Class,
                                        new LayoutDocEntrySimple(LayoutDocEntry::MemberDefStart));
  LayoutDocManager::instance().addEntry(LayoutDocManager::Class,
                                        new LayoutDocEntrySimple(LayoutDocEntry::FileIncludes));
  // Placed after the foreign entry, to show that the walk carries on.
  LayoutDocManager::instance().addEntry(LayoutDocManager::Class, new LayoutDocEntrySimple(LayoutDocEntry::BriefDesc));
  ClassDef *cd = klass("Foo");
  testing::internal::CaptureStderr();
  cd->writeDocumentationContents(ol, "Foo Class Reference");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos,
            err.find("Internal inconsistency: member 24 should not be part of LayoutDocManager::Class entry list"))
      << err;
  EXPECT_TRUE(html()->active());
  EXPECT_FALSE(Lumenta::suppressDocWarnings);
  // LaTeX is asked because HTML is off at this point of the walk, inside the bracket that is still
  // open.
  EXPECT_EQ(1u, latex()->calls("writeSynopsis(").size()) << "the walk goes on after the foreign entry";
}

// The default layout's order on the page of a documented Foo : public Base
// with a protected virtual method.
TEST_F(ClassSectionTest, DefaultLayoutOrder)
{
  // The inheritance lists, which the class diagram would replace.
  Config_getBool("CLASS_DIAGRAMS") = false;
  Config::optionsChanged();
  // A fifth output that logs what is handed to the parser, documentation texts included. It writes
  // to the same shared log, so parsed text and generator calls can be put in one order.
  ol.add(new ParseProbe(&all, true));
  ClassDef *base = klass("Base");
  ClassDef *foo = klass("Foo");
  foo->setDocumentation("Foo in detail.", "foo.h", 2);
  FileDef *fd = own(new FileDef("", "foo.h"));
  // FALSE for a local include gives the angle brackets that are checked at the end.
  foo->setIncludeFile(fd, "foo.h", FALSE, TRUE);
  foo->insertBaseClass(base, "Base", Public, Normal);
  MemberDef *md = documented(foo, "f", MemberType_Function, Protected);
  md->setDocumentation("Does f.", "foo.h", 5);
  md->setDefinition("void Foo::f");
  foo->writeDocumentationContents(ol, "Foo Class Reference");

  // The parser lines and html's calls, in arrival order; REPEAT_BRIEF
  // repeats the brief in the details.
  std::vector<std::string> order;
  // Reduces the log to the landmarks of the page. A landmark that directly repeats the previous
  // one is dropped, as one step can be logged more than once; the brief still appears twice
  // because other landmarks lie between.
  for (const std::string &l : all)
    for (const char *want :
         {"doc: A class.", "html: docify(\"#include \")", "text: Inherits ", "html: startMemberHeader(\"pro-methods\")",
          "text: Detailed Description", "text: Member Function Documentation"})
      if (l.find(want) == 0 && (order.empty() || order.back() != want)) order.push_back(want);
  EXPECT_EQ(std::vector<std::string>({"doc: A class.", "html: docify(\"#include \")", "text: Inherits ",
                                      "html: startMemberHeader(\"pro-methods\")", "text: Detailed Description",
                                      "doc: A class.", "text: Member Function Documentation"}),
            order);
  EXPECT_EQ(1u, html()->calls("writeObjectLink(null, \"classBase\", null, \"Base\")").size());
  EXPECT_EQ(1u, html()->calls("docify(\"<\")").size()) << "a system include in angle brackets";
}

// A line of classes deeper than a stack takes as recursion: every class
// has a method, the top one also a type. The bottom's page lists every
// base's method and, under the additional heading, the top's type; it is
// counted and written frozen and not.
TEST_F(ClassSectionTest, LineOfTwentyThousandBases)
{
  // Thaws the model even if one of the checks below ends the test, as the frozen state outlives
  // it.
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  const int depth = 20000;
  std::vector<ClassDef *> line;
  for (int i = 0; i < depth; i++)
  {
    ClassDef *cd = klass(("C" + std::to_string(i)).c_str());
    documented(cd, ("f" + std::to_string(i)).c_str());
    // C0 is the top and has no base. Every later class derives from the one made just before it,
    // which is the last in the vector.
    if (i == 0)
      documented(cd, "T", MemberType_Typedef);
    else
      cd->insertBaseClass(line.back(), line.back()->name(), Public, Normal);
    line.push_back(cd);
  }
  ClassDef *bottom = line.back();
  EXPECT_EQ(1, bottom->countInheritedDecMembers(MemberListType_pubTypes));
  EXPECT_EQ(0, bottom->countInheritedDecMembers(MemberListType_pubMethods)) << "it has a method itself";
  bottom->writeMemberDeclarations(ol, MemberListType_pubMethods, "Public Member Functions");
  // Each base has a method and so a title of its own, while the method of the bottom class stands
  // in the untitled part: 20000 classes give 19999 titles.
  EXPECT_EQ(size_t(depth - 1), inheritedTitles().size());
  html()->clearLog();
  all.clear();
  // thawed, the additional part walks the line once per list type: one
  // type stands for them
  ClassVisitSet visited;
  // The set of visited classes is shared by the whole walk and starts out empty; it keeps a class
  // from being written twice.
  bottom->writeInheritedMemberDeclarations(ol, MemberListType_pubTypes, "Public Types", bottom, TRUE, &visited);
  ASSERT_EQ(1u, inheritedTitles().size());
  EXPECT_NE(std::string::npos, inheritedTitles()[0].find("\"pub_types_classC0\""));

  setModelFrozen(true);
  EXPECT_EQ(1, bottom->countInheritedDecMembers(MemberListType_pubTypes));
  html()->clearLog();
  // Frozen, the complete additional part can be written. The typedef of C0 is the one thing in it,
  // since the methods already have a section in the bottom class.
  bottom->endMemberDeclarations(ol);
  ASSERT_EQ(1u, inheritedTitles().size());
  EXPECT_NE(std::string::npos, inheritedTitles()[0].find("\"pub_types_classC0\""));
}

} // namespace

namespace
{

// Sends the tag file into a buffer, so that the tests can compare compound elements as text. out()
// can be called at any time and returns everything written since the start.
class ClassTagFileTest : public MemberWriterTest
{
protected:
  void SetUp() override
  {
    MemberWriterTest::SetUp();
    Config_getString("GENERATE_TAGFILE") = "out.tag";
    Config::optionsChanged();
    // The option is set and announced before the reset, and the stream is attached last, so the
    // buffer starts empty with the tag file switched on.
    resetAllState();
    buf.open(IO_WriteOnly);
    Lumenta::tagFile.setDevice(&buf);
  }
  void TearDown() override
  {
    // The buffer goes away with the fixture, so the global stream is detached before anything else
    // is taken down.
    Lumenta::tagFile.unsetDevice();
    MemberWriterTest::TearDown();
  }
  // Detaches the stream while the contents are copied and attaches it again, so a test can look at
  // the file halfway and write on. The text accumulates; a test that wants just the new part has
  // to cut off the old length.
  std::string out()
  {
    Lumenta::tagFile.unsetDevice();
    std::string s(buf.buffer().data(), buf.buffer().size());
    Lumenta::tagFile.setDevice(&buf);
    return s;
  }
  QBuffer buf;
};

TEST_F(ClassTagFileTest, OpeningLinesAndBases)
{
  ClassDef *base = klass("Base");
  ClassDef *undocumented = own(new ClassDef("a.h", 1, 1, "Hidden", ClassDef::Class));
  // A hidden class cannot be linked to, so it must not be named as a base either, although it is
  // one.
  undocumented->setHidden(TRUE);
  ClassDef *foo = klass("Foo");
  ArgumentList *tal = new ArgumentList;
  for (const char *n : {"T", "U"})
  {
    Argument *a = new Argument;
    a->type = "typename";
    a->name = n;
    tal->append(a);
  }
  foo->setTemplateArguments(tal);
  // The class goes on using its template arguments after this, so the list handed over remains the
  // test's own to delete.
  delete tal;
  foo->insertBaseClass(base, "Base", Protected, Virtual);
  foo->insertBaseClass(undocumented, "Hidden", Public, Normal);
  // The order of the three calls is the order of the element: the marker opens it with name, file
  // and template arguments, the base lines follow, and the last call closes it.
  foo->writeTagFileMarker();
  foo->writeTagFileBaseLines();
  endTagFileCompound(foo);
  EXPECT_EQ("  <compound kind=\"class\">\n"
            "    <name>Foo</name>\n"
            "    <filename>classFoo.html</filename>\n"
            "    <templarg>T</templarg>\n"
            "    <templarg>U</templarg>\n"
            "    <base protection=\"protected\" virtualness=\"virtual\">Base</base>\n"
            "  </compound>\n",
            out());
}

// A class shown inside its container's page gets a complete element of its
// own after the container's element, never inside it.
TEST_F(ClassTagFileTest, QueuedElementFollowsTheOpenOne)
{
  // Two ways of mentioning the inner class are combined: one line inside the outer element, and a
  // complete element of its own that has to wait until the outer one is closed.
  ClassDef *outer = klass("Outer");
  ClassDef *inner = klass("Outer::In", ClassDef::Struct);
  outer->writeTagFileMarker();
  inner->writeTagFileClassLine();
  inner->queueTagFileElement();
  inner->queueTagFileElement(); // once only
  // Closes the outer element first and then writes what is queued. Written earlier, the inner
  // compound would be nested in the outer one.
  endTagFileCompound(outer);
  std::string s = out();
  size_t outerEnd = s.find("  </compound>\n");
  ASSERT_NE(std::string::npos, outerEnd);
  EXPECT_NE(std::string::npos, s.find("    <class kind=\"struct\">Outer::In</class>\n"));
  size_t innerStart = s.find("  <compound kind=\"struct\">");
  ASSERT_NE(std::string::npos, innerStart);
  EXPECT_GT(innerStart, outerEnd);
  // The text compared is 14 characters long, line break included. It shows that the queued element
  // was closed as well.
  EXPECT_EQ(std::string("  </compound>\n"), s.substr(s.size() - 14));
  size_t opens = 0, closes = 0;
  // Moving on by one character after each hit finds the next one. Two opening and two closing tags
  // mean that the second request to queue added nothing.
  for (size_t p = 0; (p = s.find("<compound ", p)) != std::string::npos; ++p) opens++;
  for (size_t p = 0; (p = s.find("</compound>", p)) != std::string::npos; ++p) closes++;
  EXPECT_EQ(2u, opens);
  EXPECT_EQ(opens, closes);

  // The queue is empty again: the next element closes alone.
  ClassDef *next = klass("Next");
  next->writeTagFileMarker();
  endTagFileCompound(next);
  // Drops everything that was already there, as the buffer keeps growing, so just the element of
  // Next is searched.
  std::string after = out().substr(s.size());
  EXPECT_EQ(std::string::npos, after.find("Outer::In"));
}

} // namespace

namespace
{

// The all-members page: rows alternate from the first written one, and
// hidden records do not count; labels in order; undocumented rows say where
// the member is defined.
TEST_F(MemberWriterTest, AllMembersPage)
{
  // Five members are made, of which b is protected and pure virtual to give it two labels, and the
  // last two are undocumented. One of those is private and gets no row.
  ClassDef *foo = klass("Foo");
  const char *names[] = {"a", "b", "c"};
  for (const char *n : names)
  {
    MemberDef *md =
        add(foo, n, "()", MemberType_Function, n[0] == 'b' ? Protected : Public, FALSE, n[0] == 'b' ? Pure : Normal);
    md->setDocumentation("Docs.", "a.h", 2);
    md->setAnchor();
  }
  add(foo, "hidden", "()", MemberType_Function, Private); // undocumented private: no row
  add(foo, "plain", "()");                                // undocumented public: a grey row
  foo->writeMemberList(ol);
  // Joins the calls with line breaks, so that a search can span several of them and a failed check
  // can show the whole page.
  std::string page;
  for (const std::string &l : html()->log) page += l + "\n";
  std::vector<std::string> rows = html()->calls("writeString(\"  <tr");
  ASSERT_EQ(4u, rows.size()) << page;
  // a, b, c, (hidden skipped), plain: rows 1 and 3 are even.
  EXPECT_EQ(2u, html()->calls("writeString(\" class=\"even\"\")").size());
  const std::string grey = "writeString(\"  <tr bgcolor=\"#f0f0f0\"\")\n";
  size_t plainRow = page.find(grey);
  ASSERT_NE(std::string::npos, plainRow);
  // The 34 characters are exactly the next call, which closes the tag straight away. An even row
  // would have its class attribute there instead.
  EXPECT_EQ("writeString(\"><td class=\"entry\">\")", page.substr(plainRow + grey.size(), 34))
      << "the grey row is the 4th: a skipped record does not count";
  EXPECT_NE(std::string::npos, page.find("docify(\"protected\")\nwriteString(\"</span><span class=\"mlabel\">\")\n"
                                         "docify(\"pure virtual\")"))
      << page;
  EXPECT_NE(std::string::npos, page.find("docify(\"plain\")")) << page;
  EXPECT_EQ(std::string::npos, page.find("\"hidden\"")) << page;
  EXPECT_TRUE(latex()->log.empty()) << "the page is HTML only";
}

} // namespace

namespace
{

// Summary links follow the layout; the all-members link ends with its text.
TEST_F(ClassSectionTest, SummaryLinks)
{
  ClassDef *foo = klass("Foo");
  documented(foo, "f");
  foo->writeSummaryLinks(ol);
  std::vector<std::string> links = html()->calls("writeSummaryLink(");
  ASSERT_EQ(2u, links.size());
  // The last argument is true for the first link alone, which opens the block.
  EXPECT_EQ("writeSummaryLink(null, \"pub-methods\", \"Public Member Functions\", true)", links[0]);
  // This link leads to another page, so it names a file where the others have null.
  EXPECT_EQ("writeSummaryLink(\"classFoo-members\", \"all-members-list\", \"List of all members\", false)", links[1]);
  EXPECT_EQ("writeString(\"  </div>\n\")", html()->log.back());
  EXPECT_TRUE(latex()->log.empty());

  html()->clearLog();
  // The all-members link is left out as well, because a class without members has no such page to
  // lead to.
  klass("Empty")->writeSummaryLinks(ol);
  EXPECT_TRUE(html()->log.empty()) << "no section, no link, no closing div";
}

} // namespace

namespace
{

// Scopes are cut off at every name and not just at the front: std::vector<a::B> loses both.
// Pointer signs and brackets stay, and a trailing separator leaves the name before it.
TEST_F(MemberWriterTest, SimplifyTypeForTable)
{
  struct Case
  {
    const char *in, *out;
  } cases[] = {
      {"ns::Outer::Inner *", "Inner *"},
      {"std::vector<a::B>", "vector<B>"},
      {"Scope::", "Scope"},
      {"a.b.c", "b"},
      {"int", "int"},
  };
  for (const Case &c : cases) EXPECT_EQ(std::string(c.out), str(simplifyTypeForTable(c.in))) << c.in;
}

// A pointer field whose type is an anonymous struct: "struct " and a link
// to that struct with the rest of the type.
TEST_F(MemberWriterTest, InlineFieldOfAnonymousStructType)
{
  ClassDef *outer = klass("Outer", ClassDef::Struct);
  ClassDef *anon = klass("Outer::@1", ClassDef::Struct);
  MemberDef *field = add(outer, "p", "", MemberType_Variable, Public, FALSE, Normal, "struct Outer::@1 *");
  // Tells the field which class its type text stands for. Without it the writer would have just
  // the generated name with the "@", which says nothing to a reader.
  field->setAccessorType(anon, "struct Outer::@1 *");
  field->setAnchor();
  field->writeMemberDocSimple(ol, outer);
  std::vector<std::string> &h = html()->log;
  int s = indexOf(h, "writeString(\"struct \")");
  ASSERT_NE(-1, s);
  EXPECT_EQ(0u, h[s + 1].find("writeObjectLink(")) << h[s + 1];
  EXPECT_NE(std::string::npos, h[s + 1].find(str(anon->getOutputFileBase()))) << h[s + 1];
  // The link text is the last argument, so the part from the last separator on is what a reader
  // sees.
  std::string text = h[s + 1].substr(h[s + 1].rfind(", \""));
  EXPECT_EQ(std::string::npos, text.find("struct")) << "the prefix is not part of the link text: " << text;
  EXPECT_EQ("docify(\"p\")", h[indexOf(h, "startInlineMemberName()") + 1]);
}

TEST_F(ClassTagFileTest, InlineClassElementIsQueued)
{
  // The tag file fixture does not load a layout, and the inline documentation of a class is
  // written along one.
  LayoutDocManager::instance().init();
  ClassDef *outer = klass("Outer");
  ClassDef *inner = klass("Outer::In", ClassDef::Struct);
  outer->writeTagFileMarker();
  inner->writeInlineDocumentation(ol);
  // Read while the outer element is still open, to show that the inner class is held back and not
  // written on the spot.
  std::string during = out();
  EXPECT_EQ(std::string::npos, during.find("Outer::In")) << "nothing nested in the open element";
  endTagFileCompound(outer);
  std::string s = out();
  EXPECT_GT(s.find("  <compound kind=\"struct\">"), s.find("  </compound>"));
}

} // namespace

namespace
{

// The type and tail of a declaration row by member kind.
TEST_F(MemberWriterTest, DeclarationRowTypeAndTail)
{
  ClassDef *cd = klass("Foo");
  // Each row gives the parts of one member and the calls expected for it. The Alias flag turns a
  // typedef into "using" with the type after the name, a bit field follows its variable, and the
  // run of blanks in the initializer shrinks to one.
  struct Case
  {
    MemberType type;
    const char *typeText, *name, *args, *init, *bitfield;
    uint64 spec;
    std::vector<std::string> expected; // in order, among the html calls
  } cases[] = {
      {MemberType_Typedef,
       "int",
       "Int",
       "",
       0,
       0,
       0,
       {"docify(\"typedef\")", "docify(\"int\")", "insertMemberAlign(false)"}},
      {MemberType_Typedef,
       "std::string",
       "Str",
       "",
       0,
       0,
       Entry::Alias,
       {"docify(\"using\")", "writeString(\" = \")", "docify(\"std::string\")"}},
      {MemberType_Variable, "unsigned", "flags", "", 0, ":3", 0, {"docify(\"unsigned\")", "docify(\":3\")"}},
      {MemberType_Variable, "int", "limit", "", "=  10", 0, 0, {"writeString(\" \")", "docify(\"= 10\")"}},
  };
  for (const Case &c : cases)
  {
    html()->clearLog();
    MemberDef *md = add(cd, c.name, c.args, c.type, Public, FALSE, Normal, c.typeText);
    // Null means that the member has no such part, so the setter is not called at all.
    if (c.init) md->setInitializer(c.init);
    if (c.bitfield) md->setBitfields(c.bitfield);
    md->setMemberSpecifiers(c.spec);
    md->setAnchor();
    md->writeDeclaration(ol, cd, 0, 0, 0, FALSE, DefinitionIntf::TypeClass);
    // The search for each call starts behind the previous match. The calls must therefore come in
    // the given order, while others may lie between them.
    size_t at = 0;
    for (const std::string &want : c.expected)
    {
      auto it = std::find(html()->log.begin() + (long)at, html()->log.end(), want);
      std::string got;
      for (const std::string &l : html()->log) got += l + "\n";
      ASSERT_NE(html()->log.end(), it) << c.name << ": " << want << "\n" << got;
      at = (size_t)(it - html()->log.begin()) + 1;
    }
  }
}

} // namespace

namespace
{

// The include statement by language and kind of include.
TEST_F(MemberWriterTest, IncludeStatementForms)
{
  // The Java row passes FALSE for a local include and still expects quotes and a semicolon: the
  // language overrides the flag. Objective-C changes the keyword and leaves the quoting to the
  // flag.
  struct Case
  {
    SrcLangExt lang;
    const char *name;
    bool local;
    std::vector<std::string> expected;
  } cases[] = {
      {SrcLangExt_Java, "x.java", FALSE, {"docify(\"import \")", "docify(\"\"\")", "docify(\"\"\")", "docify(\";\")"}},
      {SrcLangExt_ObjC, "y.h", TRUE, {"docify(\"#import \")", "docify(\"\"\")", "docify(\"\"\")"}},
      {SrcLangExt_Cpp, "foo.h", FALSE, {"docify(\"#include \")", "docify(\"<\")", "docify(\">\")"}},
  };
  for (const Case &c : cases)
  {
    html()->clearLog();
    ClassDef *cd = klass("K");
    cd->setLanguage(c.lang);
    // No file object is given, so the name is written as plain text and not as a link.
    cd->setIncludeFile(0, c.name, c.local, TRUE);
    cd->writeIncludeFiles(ol);
    std::vector<std::string> got = html()->calls("docify(");
    // Removes the name itself, which leaves the keyword and the signs around it, the part that
    // differs between the forms.
    got.erase(std::remove(got.begin(), got.end(), "docify(\"" + std::string(c.name) + "\")"), got.end());
    EXPECT_EQ(c.expected, got) << c.name;
  }
}

// template<typename T> above "class Foo< T >" in the detailed section.
TEST_F(MemberWriterTest, TemplateHeading)
{
  ClassDef *foo = klass("Foo");
  ArgumentList *tal = new ArgumentList;
  Argument *a = new Argument;
  a->type = "typename";
  a->name = "T";
  tal->append(a);
  foo->setTemplateArguments(tal);
  delete tal;
  writeTemplateSpec(ol, foo, foo->compoundTypeString());
  // The heading is written piece by piece, so each part of the parameter has a call of its own.
  // The class line after it shows the arguments with blanks inside the brackets.
  EXPECT_EQ(std::vector<std::string>({"docify(\"template<\")", "docify(\"typename\")", "docify(\" \")", "docify(\"T\")",
                                      "docify(\">\")", "docify(\"class Foo< T >\")"}),
            html()->calls("docify("));
  // The break between the template line and the class line is for HTML alone.
  EXPECT_EQ(1u, html()->calls("lineBreak(").size());
  EXPECT_TRUE(latex()->calls("lineBreak(").empty());
}

} // namespace

namespace
{

// "Reimplemented in": marker k names the k-th linkable entry from the end.
TEST_F(MemberWriterTest, ReimplementedInResolvesMarkersFromTheEnd)
{
  ClassDef *base = klass("Base");
  // The method is virtual and has a definition and details, so that it gets a block in which the
  // list of overriding methods can stand.
  MemberDef *f = add(base, "f", "()", MemberType_Function, Public, FALSE, Virtual);
  f->setDocumentation("F.", "a.h", 2);
  f->setDefinition("virtual int Base::f");
  f->setAnchor();
  std::vector<std::string> names = {"A", "B", "C"};
  for (const std::string &n : names)
  {
    ClassDef *cd = klass(n.c_str());
    MemberDef *r = add(cd, "f", "()", MemberType_Function, Public, FALSE, Virtual);
    r->setDocumentation("R.", "a.h", 3);
    r->setAnchor();
    f->insertReimplementedBy(r);
  }
  // Read back from the member and not taken from the order of insertion, so the test holds even if
  // the list keeps an order of its own.
  std::vector<std::string> listed; // the class names in list order
  MemberListIterator rit(*f->reimplementedBy());
  for (MemberDef *r; (r = rit.current()); ++rit) listed.push_back(str(r->getClassDef()->displayName()));
  // The expected order is worked out from the sentence of the current translator, whose markers
  // may stand in any order.
  QCString text = theTranslator->trReimplementedInList(3);
  std::vector<std::string> expected;
  static const QRegExp marker("@[0-9]+");
  int l, p = 0, i;
  while ((i = marker.match(text, p, &l)) != -1)
  {
    // The match includes the "@", so the number starts one character later and is one shorter.
    int k = text.mid(i + 1, l - 1).toInt();
    // With three entries, marker 0 gives index 2 and so the last class, and marker 2 gives the
    // first.
    expected.push_back(listed[(size_t)(2 - k)]);
    p = i + l;
  }
  ASSERT_EQ(3u, expected.size());
  f->writeDocumentation(base->getMemberList(MemberListType_pubMethods), ol, "Base", base, FALSE);
  std::vector<std::string> got;
  // Each name is looked for as the final argument, the link text. Links that merely contain the
  // letter elsewhere, as in a file name, do not count.
  for (const std::string &c : html()->calls("writeObjectLink("))
    for (const std::string &n : names)
      if (c.find(", \"" + n + "\")") != std::string::npos) got.push_back(n);
  EXPECT_EQ(expected, got);
}

} // namespace
