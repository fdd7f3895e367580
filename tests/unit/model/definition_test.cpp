#include "model/definition.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <string>

#include "model/docblockplace.h"
#include "model/entry.h"
#include "model/groupdef.h"
#include "testsupport/definition_support.h"

namespace
{

class DefinitionTest : public DefinitionModelTest
{
protected:
  std::string briefOf(const char *text)
  {
    TestDefinition *d = def("Foo");
    d->setBriefDescription(text, "f.h", 3);
    std::string result = toStd(d->briefDescription());
    destroy(d);
    return result;
  }
};

// The brief gets a period when it starts with an upper-case byte (taken as
// Latin-1, so any UTF-8 lead byte 0xC3 counts) and ends neither in
// punctuation nor in a multi-byte character.
TEST_F(DefinitionTest, BriefPeriodRule)
{
  static const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"Returns the size", "Returns the size."},
      {"  Returns the size \n", "Returns the size."},
      {"returns the size", "returns the size"},
      {"Returns the size!", "Returns the size!"},
      {"Returns f(x)", "Returns f(x)"},
      {"See below:", "See below:"},
      {"Returns <b>", "Returns <b>"},
      {"Is it?", "Is it?"},
      {"A", "A."},
      {"\xc3\x89tat", "\xc3\x89tat."}, // "É" first
      {"\xc3\xa9tat", "\xc3\xa9tat."}, // "é" first: the byte is 0xC3 all the same
      {"Caf\xc3\xa9", "Caf\xc3\xa9"},  // ends in "é"
      {"\xc3\x89", "\xc3\x89."},       // one character is never "multi-byte last"
      {"Caf&eacute;", "Caf&eacute;."}, // a character reference begins with "&"
      {"123 items", "123 items"},
      {"   ", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(briefOf(c.in), c.out) << "[" << c.in << "]";

  for (const char *lang : {"Japanese", "Chinese", "Korean"})
  {
    Config::optionsChanged();
    Config_getEnum("OUTPUT_LANGUAGE") = lang;
    Config::optionsChanged();
    EXPECT_EQ(briefOf("Returns the size"), "Returns the size") << lang;
  }
}

// Only the first brief is the brief; a second one leads the details. Every
// block, brief or detailed, is taken once by its white-space-simplified
// text, the brief with its added period.
TEST_F(DefinitionTest, BriefAndDetailedBlocks)
{
  TestDefinition *d = def("Foo");
  d->setBriefDescription("Returns the size", "a.h", -1);
  d->setBriefDescription("Returns the size", "b.h", 7);
  EXPECT_EQ(toStd(d->briefDescription()), "Returns the size.");
  EXPECT_EQ(toStd(d->briefFile()), "a.h");
  EXPECT_EQ(d->briefLine(), 1);
  EXPECT_EQ(toStd(d->documentation()), "");

  d->setDocumentation("Details.", "c.cpp", 20);
  d->setBriefDescription("Second one", "b.h", 7);
  EXPECT_EQ(toStd(d->documentation()), "Second one.\n\nDetails.");
  EXPECT_EQ(toStd(d->docFile()), "b.h");
  EXPECT_EQ(d->docLine(), 7);

  d->setDocumentation("  Returns   the\n size. ", "d.cpp", 30);
  d->setDocumentation("Details.", "d.cpp", 31);
  EXPECT_EQ(toStd(d->documentation()), "Second one.\n\nDetails.");
  EXPECT_EQ(toStd(d->docFile()), "b.h");

  d->setDocumentation("More.", "e.cpp", -1);
  EXPECT_EQ(toStd(d->documentation()), "Second one.\n\nDetails.\n\nMore.");
  EXPECT_EQ(toStd(d->docFile()), "e.cpp");
  EXPECT_EQ(d->docLine(), 1);

  d->setDocumentation(0, "f.cpp", 5);
  d->setBriefDescription(0, "f.cpp", 5);
  EXPECT_EQ(toStd(d->docFile()), "e.cpp");
}

// A joined text keeps where each of its blocks was written: appended, put
// on top by a second brief, and copied into another definition's text with
// its leading empty lines dropped.
TEST_F(DefinitionTest, JoinedBlocksKeepTheirPlaces)
{
  auto places = [](const Definition *d) {
    std::string s;
    for (const DocBlockPlace &p : d->docBlockPlaces())
      s += std::to_string(p.textLine) + ":" + (p.file ? p.file : "-") + ":" + std::to_string(p.line) + " ";
    return s;
  };
  TestDefinition *src = def("Src");
  src->setDocumentation("One.", "a.h", 5);
  EXPECT_EQ(places(src), "");
  src->setDocumentation("Two,\nlines.", "b.c", 40);
  EXPECT_EQ(places(src), "0:a.h:5 2:b.c:40 ");
  src->setBriefDescription("Brief", "b.c", 30);
  src->setBriefDescription("Other brief", "a.h", 3);
  EXPECT_EQ(toStd(src->documentation()), "Other brief.\n\nOne.\n\nTwo,\nlines.");
  EXPECT_EQ(places(src), "0:a.h:3 2:a.h:5 4:b.c:40 ");
  EXPECT_EQ(src->docLine(), 3);

  TestDefinition *dst = def("Dst");
  dst->setDocumentation("Own.", "c.h", 9);
  dst->setDocumentationOf(src);
  EXPECT_EQ(places(dst), "0:c.h:9 2:a.h:3 4:a.h:5 6:b.c:40 ");
  EXPECT_EQ(toStd(dst->documentation()), "Own.\n\nOther brief.\n\nOne.\n\nTwo,\nlines.");

  // two empty lines in front: the blocks move up, the first one's line down
  TestDefinition *padded = def("Padded");
  padded->setDocumentation("\n\nOne.", "a.h", 5, FALSE);
  padded->setDocumentation("Two.", "b.c", 40);
  TestDefinition *copy = def("Copy");
  copy->setDocumentationOf(padded);
  EXPECT_EQ(toStd(copy->documentation()), "One.\n\nTwo.");
  EXPECT_EQ(places(copy), "0:a.h:7 2:b.c:40 ");
  EXPECT_EQ(copy->docLine(), padded->docLine() + 2);
}

// The constructor stores both texts at the definition's place, the
// details without their leading and trailing empty lines (counted into
// the line); without texts the file names the definition.
// A text's lines counted in two parts, cut anywhere (also inside a line
// marker), add up to its lines counted at once: a joined text is counted
// on from where an earlier count stopped.
TEST(DocTextLines, PartsAddUpWhereverTheyAreCut)
{
  const char *texts[] = {"a\n@_fakenlb@_fakenl\n\nc@_fakenl", "@_fakenl@_fakenl", "no lines", "\n\n@_fake\n"};
  for (const char *text : texts)
  {
    uint n = (uint)strlen(text);
    int whole = docTextLines(QCString(text));
    for (uint k = 0; k <= n; k++)
      EXPECT_EQ(whole, docTextLines(text, 0, k) + docTextLines(text, k, n)) << text << " cut at " << k;
  }
  EXPECT_EQ(5, docTextLines(QCString("a\n@_fakenlb@_fakenl\n\nc")));
}

TEST_F(DefinitionTest, TextsFromTheConstructorAndDefaults)
{
  TestDefinition *d = own(
      new TestDefinition("ns::Foo", DefinitionIntf::TypeClass, TRUE, "foo.h", 12, "A brief", "\n  \nDetail text\n\n"));
  EXPECT_EQ(toStd(d->briefDescription()), "A brief.");
  EXPECT_EQ(toStd(d->briefFile()), "foo.h");
  EXPECT_EQ(d->briefLine(), 12);
  EXPECT_EQ(toStd(d->documentation()), "Detail text");
  EXPECT_EQ(d->docLine(), 14);
  EXPECT_EQ(toStd(d->getDefFileName()), "foo.h");
  EXPECT_EQ(toStd(d->getDefFileExtension()), ".h");
  EXPECT_EQ(d->getDefLine(), 12);
  EXPECT_EQ(toStd(d->localName()), "Foo");

  TestDefinition *bare = own(new TestDefinition("Foo", DefinitionIntf::TypeClass, TRUE, "Makefile"));
  EXPECT_EQ(toStd(bare->getDefFileExtension()), "");
  EXPECT_EQ(toStd(bare->docFile()), "<Foo>");
  EXPECT_EQ(toStd(bare->briefFile()), "<Foo>");
  EXPECT_EQ(toStd(bare->inbodyFile()), "<Foo>");
  EXPECT_EQ(bare->docLine(), 1);
  EXPECT_EQ(bare->briefLine(), 1);
  EXPECT_EQ(bare->inbodyLine(), 1);
  EXPECT_FALSE(bare->hasDocumentation());
  EXPECT_FALSE(bare->hasUserDocumentation());

  // in-body blocks are appended without de-duplication; the first one
  // keeps its place
  bare->setInbodyDocumentation("Step.", "x.cpp", 40);
  bare->setInbodyDocumentation("Step.", "y.cpp", 50);
  EXPECT_EQ(toStd(bare->inbodyDocumentation()), "Step.\n\nStep.");
  EXPECT_EQ(toStd(bare->inbodyFile()), "x.cpp");
  EXPECT_EQ(bare->inbodyLine(), 40);
  EXPECT_TRUE(bare->hasUserDocumentation());

  TestDefinition *undocumented = def("Bar");
  Config::optionsChanged();
  Config_getBool("EXTRACT_ALL") = TRUE;
  Config::optionsChanged();
  EXPECT_TRUE(undocumented->hasDocumentation());
  EXPECT_FALSE(undocumented->hasUserDocumentation());
}

// The qualified name joins the outer scope's qualified name and the local
// name with the language's separator, and follows a change of scope.
TEST_F(DefinitionTest, QualifiedName)
{
  TestDefinition *global = own(new TestDefinition("<globalScope>", DefinitionIntf::TypeNamespace, FALSE));
  EXPECT_EQ(toStd(global->qualifiedName()), "");

  TestDefinition *c = def("C");
  c->setOuterScope(global);
  EXPECT_EQ(toStd(c->qualifiedName()), "C");

  static const struct
  {
    SrcLangExt lang;
    const char *expected;
  } langs[] = {
      {SrcLangExt_Java, "a.b.C"},
      {SrcLangExt_PHP, "a\\b\\C"},
      {SrcLangExt_Cpp, "a::b::C"},
  };
  for (const auto &l : langs)
  {
    TestDefinition *a = def("a"), *b = def("a::b"), *cl = def("a::b::C");
    for (TestDefinition *x : {a, b, cl}) x->setLanguage(l.lang);
    a->setOuterScope(global);
    b->setOuterScope(a);
    cl->setOuterScope(b);
    EXPECT_EQ(toStd(cl->qualifiedName()), l.expected);
    // a new outer scope empties the cache
    TestDefinition *m = def("m");
    m->setLanguage(l.lang);
    cl->setOuterScope(m);
    EXPECT_EQ(toStd(cl->qualifiedName()), std::string("m") +
                                              (l.lang == SrcLangExt_Cpp    ? "::"
                                               : l.lang == SrcLangExt_Java ? "."
                                                                           : "\\") +
                                              "C");
  }

  TestDefinition *tmpl = def("A<B::C>::D");
  EXPECT_EQ(toStd(tmpl->localName()), "D");
}

// A scope can never end up inside itself: the request is refused (without
// an internal text: input can ask for it), and walks up the chain still end.
TEST_F(DefinitionTest, OuterScopeCycleIsRefused)
{
  TestDefinition *n = def("N"), *c = def("N::C");
  c->setOuterScope(n);
  testing::internal::CaptureStderr();
  n->setOuterScope(c);
  n->setOuterScope(n);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "");
  EXPECT_NE(n->getOuterScope(), c);
  EXPECT_EQ(toStd(c->qualifiedName()), "N::C");
  EXPECT_EQ(toStd(c->pathFragment()), "N/C");
}

// Hidden is sticky, and a definition in a hidden scope is hidden.
TEST_F(DefinitionTest, HiddenFlag)
{
  TestDefinition *d = def("Foo");
  d->setHidden(TRUE);
  d->setHidden(FALSE);
  EXPECT_TRUE(d->isHidden());
  EXPECT_FALSE(d->isVisible());

  TestDefinition *inner = def("Foo::Bar");
  EXPECT_TRUE(inner->isVisible());
  inner->setOuterScope(d);
  EXPECT_TRUE(inner->isHidden());

  inner->setArtificial(TRUE);
  EXPECT_TRUE(inner->isArtificial());
  inner->setArtificial(FALSE);
  EXPECT_FALSE(inner->isArtificial());
}

// ABBREVIATE_BRIEF prefixes go in order, "$name" standing for the name
// without scope; the final period goes and the first letter is raised.
TEST_F(DefinitionTest, AbbreviatedBrief)
{
  QStrList &list = Config_getList("ABBREVIATE_BRIEF");
  list.clear();
  list.append("The $name class");
  list.append("is");
  Config::optionsChanged();
  static const struct
  {
    const char *brief;
    const char *abbreviated;
  } cases[] = {
      {"The Foo class is a container.", "A container"},
      {"is a container", "A container"},
      {"the Foo class is here", "The Foo class is here"},
      {"The Bar class holds.", "The Bar class holds"},
  };
  for (const auto &c : cases)
  {
    TestDefinition *d = def("ns::Foo");
    d->setBriefDescription(c.brief, "f.h", 1);
    EXPECT_EQ(toStd(d->briefDescription(TRUE)), c.abbreviated) << c.brief;
    destroy(d);
  }
  EXPECT_EQ(toStd(def("Empty")->briefDescription(TRUE)), "");
}

// A copy holds the same texts, items and records in places of its own:
// changing or deleting the original leaves it as it was.
TEST_F(DefinitionTest, CopyIsIndependent)
{
  TestDefinition *orig =
      own(new TestDefinition("ns::Foo", DefinitionIntf::TypeClass, TRUE, "foo.h", 3, "Brief", "Details"));
  orig->setInbodyDocumentation("Inside", "foo.cpp", 9);
  orig->setBodySegment(10, 20);
  orig->setReference("ext.tag");
  orig->setLanguage(SrcLangExt_Java);
  QList<ListItemInfo> items;
  items.setAutoDelete(TRUE);
  items.append(new ListItemInfo{"todo", 4});
  orig->setRefItems(&items);
  QList<SectionInfo> anchors;
  anchors.setAutoDelete(TRUE);
  anchors.append(new SectionInfo("foo.h", "sec1", "Section", SectionInfo::Section, 1));
  orig->addSectionsToDefinition(&anchors);

  orig->setId("c:@S@Foo");
  GroupDef group("g.h", 1, "grp", "Group");
  orig->makePartOfGroup(&group);

  TestDefinition *copy = own(new TestDefinition(*orig));
  orig->setDocumentation("Later", "foo.h", 30);
  orig->setBodySegment(1, 2);
  orig->xrefListItems()->first()->itemId = 99;
  destroy(orig);

  EXPECT_EQ(toStd(copy->name()), "ns::Foo");
  EXPECT_EQ(toStd(copy->briefDescription()), "Brief.");
  EXPECT_EQ(toStd(copy->documentation()), "Details");
  EXPECT_EQ(toStd(copy->inbodyDocumentation()), "Inside");
  EXPECT_EQ(copy->getStartBodyLine(), 10);
  EXPECT_EQ(copy->getEndBodyLine(), 20);
  EXPECT_EQ(toStd(copy->getReference()), "ext.tag");
  EXPECT_EQ(copy->getLanguage(), SrcLangExt_Java);
  EXPECT_EQ(copy->getXRefListId("todo"), 4);
  EXPECT_EQ(toStd(copy->id()), "c:@S@Foo");
  ASSERT_NE(copy->partOfGroups(), nullptr);
  EXPECT_EQ(copy->partOfGroups()->getFirst(), &group);
  EXPECT_TRUE(copy->hasSections());
  // the signatures came along: the same block is not taken twice
  copy->setDocumentation("Details", "foo.h", 40);
  EXPECT_EQ(toStd(copy->documentation()), "Details");
}

// The fields few definitions set live apart from the record: each reads
// back alone, and a definition that sets none (or only empty texts) reads
// all of them as unset.
TEST_F(DefinitionTest, RareFieldsReadBackOneByOne)
{
  GroupDef group("g.h", 1, "grp", "Group");
  QList<ListItemInfo> items;
  items.setAutoDelete(TRUE);
  items.append(new ListItemInfo{"bug", 7});
  const struct
  {
    const char *field;
    void (*set)(Definition *, GroupDef *, QList<ListItemInfo> *);
  } cases[] = {
      {"none", [](Definition *, GroupDef *, QList<ListItemInfo> *) {}},
      {"empty texts",
       [](Definition *d, GroupDef *, QList<ListItemInfo> *) {
         d->setReference("");
         d->setId("");
       }},
      {"ref", [](Definition *d, GroupDef *, QList<ListItemInfo> *) { d->setReference("a.tag"); }},
      {"id", [](Definition *d, GroupDef *, QList<ListItemInfo> *) { d->setId("c:@F@f"); }},
      {"inbody", [](Definition *d, GroupDef *, QList<ListItemInfo> *) { d->setInbodyDocumentation("In", "a.c", 5); }},
      {"group", [](Definition *d, GroupDef *g, QList<ListItemInfo> *) { d->makePartOfGroup(g); }},
      {"xref", [](Definition *d, GroupDef *, QList<ListItemInfo> *l) { d->setRefItems(l); }},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.field);
    TestDefinition *d = def("F");
    c.set(d, &group, &items);
    std::string f = c.field;
    EXPECT_EQ(toStd(d->getReference()), f == "ref" ? "a.tag" : "");
    EXPECT_EQ(d->isReference(), f == "ref");
    EXPECT_EQ(toStd(d->id()), f == "id" ? "c:@F@f" : "");
    EXPECT_EQ(toStd(d->inbodyDocumentation()), f == "inbody" ? "In" : "");
    EXPECT_EQ(toStd(d->inbodyFile()), f == "inbody" ? "a.c" : "<F>");
    EXPECT_EQ(d->inbodyLine(), f == "inbody" ? 5 : 1);
    EXPECT_EQ(d->partOfGroups() != nullptr, f == "group");
    EXPECT_EQ(d->getXRefListId("bug"), f == "xref" ? 7 : -1);
    destroy(d);
  }
}

// Cross-reference entries are copied in; a merge adds only the entries of
// lists not present yet (counting the ones it merged).
TEST_F(DefinitionTest, CrossReferenceItems)
{
  TestDefinition *d = def("Foo"), *other = def("Bar"), *empty = def("Baz");
  EXPECT_EQ(d->xrefListItems(), nullptr);
  EXPECT_EQ(d->getXRefListId("todo"), -1);
  d->setRefItems(0);
  EXPECT_EQ(d->xrefListItems(), nullptr);
  {
    QList<ListItemInfo> items;
    items.setAutoDelete(TRUE);
    items.append(new ListItemInfo{"todo", 1});
    items.append(new ListItemInfo{"bug", 2});
    items.append(new ListItemInfo{"todo", 3});
    d->setRefItems(&items);
    items.clear();
    items.append(new ListItemInfo{"bug", 7});
    items.append(new ListItemInfo{"test", 4});
    items.append(new ListItemInfo{"test", 5});
    other->setRefItems(&items);
  }
  d->mergeRefItems(other);
  d->mergeRefItems(empty);
  d->mergeRefItems(0);
  std::string seen;
  QListIterator<ListItemInfo> it(*d->xrefListItems());
  for (ListItemInfo *lii; (lii = it.current()); ++it)
    seen += toStd(lii->type) + ":" + std::to_string(lii->itemId) + " ";
  EXPECT_EQ(seen, "todo:1 bug:2 todo:3 test:4 ");
  EXPECT_EQ(d->getXRefListId("todo"), 1);
  EXPECT_EQ(d->getXRefListId("test"), 4);
  EXPECT_EQ(d->getXRefListId("deprecated"), -1);
}

struct TooltipProbe
{
  int calls = 0;
  Definition *inner = 0;
  std::string innerTooltip = "unset";
  Definition *scope = 0;
  bool renderEmpty = false;
};
TooltipProbe *g_probe = 0;

// Renders every text as "plain:" + text and, while doing so, asks for the
// tooltip of the probe's inner definition.
QCString probeRender(Definition *scope, MemberDef *, const QCString &doc, const QCString &, int)
{
  g_probe->calls++;
  g_probe->scope = scope;
  if (g_probe->inner) g_probe->innerTooltip = toStd(g_probe->inner->briefDescriptionAsTooltip());
  return g_probe->renderEmpty ? QCString() : "plain:" + doc;
}

// The tooltip is the brief rendered once and kept, also when it renders
// empty (a page asking again would render it for the pages after it); a
// tooltip asked for while another is rendered is skipped (empty) rather
// than recursing, and made later when asked for again.
TEST_F(DefinitionTest, Tooltip)
{
  TooltipProbe probe;
  g_probe = &probe;
  setCommentAsTextHook(probeRender);
  TestDefinition *outer = def("Outer"), *inner = def("Inner"), *none = def("None");
  outer->setBriefDescription("Outer brief", "o.h", 1);
  inner->setBriefDescription("Inner brief", "i.h", 1);
  probe.inner = inner;

  EXPECT_EQ(toStd(none->briefDescriptionAsTooltip()), "");
  EXPECT_EQ(toStd(outer->briefDescriptionAsTooltip()), "plain:Outer brief.");
  EXPECT_EQ(probe.innerTooltip, "");
  EXPECT_EQ(probe.scope, outer);
  EXPECT_EQ(toStd(outer->briefDescriptionAsTooltip()), "plain:Outer brief.");
  EXPECT_EQ(probe.calls, 1);

  probe.inner = 0;
  EXPECT_EQ(toStd(inner->briefDescriptionAsTooltip()), "plain:Inner brief.");
  EXPECT_EQ(probe.calls, 2);

  probe.renderEmpty = true;
  TestDefinition *blank = def("Blank");
  blank->setBriefDescription("Blank brief", "b.h", 1);
  EXPECT_EQ(toStd(blank->briefDescriptionAsTooltip()), "");
  EXPECT_EQ(toStd(blank->briefDescriptionAsTooltip()), "");
  EXPECT_EQ(probe.calls, 3) << "an empty text is kept too";
  setCommentAsTextHook(0);
  g_probe = 0;
}

// The identifier map finds a definition by its identifier, the newest one
// when two share it, and never keeps one that was deleted.
TEST_F(DefinitionTest, IdentifierMap)
{
  TestDefinition *a = def("A"), *b = def("B");
  a->setId(0);
  EXPECT_EQ(toStd(a->id()), "");
  a->setId("c:@S@X");
  EXPECT_EQ(toStd(a->id()), "c:@S@X");
  EXPECT_EQ(Lumenta::clangUsrMap->find("c:@S@X"), a);
  b->setId("c:@S@X");
  EXPECT_EQ(Lumenta::clangUsrMap->find("c:@S@X"), b);
  destroy(a);
  EXPECT_EQ(Lumenta::clangUsrMap->find("c:@S@X"), b);
  b->setId("c:@S@Y");
  EXPECT_EQ(Lumenta::clangUsrMap->find("c:@S@X"), nullptr);
  destroy(b);
  EXPECT_EQ(Lumenta::clangUsrMap->count(), 0u);
}

// What the base does for operations only some kinds support.
TEST_F(DefinitionTest, BaseFallbacks)
{
  TestDefinition *d = def("Foo");
  EXPECT_EQ(d->findInnerCompound("x"), nullptr);
  testing::internal::CaptureStderr();
  d->addInnerCompound(def("Bar"));
  EXPECT_EQ(toStd(d->getSourceFileBase()), "NULL");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Error: Definition::addInnerCompound() called\n"), std::string::npos) << err;
  EXPECT_NE(err.find("ASSERT"), std::string::npos) << err;

  EXPECT_EQ(d->getStartBodyLine(), -1);
  EXPECT_EQ(d->getEndBodyLine(), -1);
  EXPECT_EQ(d->getBodyDef(), nullptr);
  EXPECT_EQ(d->partOfGroups(), nullptr);

  // names of a definition from a tag file are taken as they are
  EXPECT_EQ(toStd(d->convertNameToFile("a::b")), toStd(convertNameToFile("a::b", FALSE, FALSE)));
  d->setReference("ext.tag");
  EXPECT_TRUE(d->isReference());
  EXPECT_EQ(toStd(d->convertNameToFile("a::b")), "a::b");

  // a new name leaves the local name and the key
  d->setName("Other");
  d->setName(0);
  EXPECT_EQ(toStd(d->name()), "Other");
  EXPECT_EQ(toStd(d->localName()), "Foo");
  EXPECT_EQ(toStd(d->symbolName()), "Foo");
}

// A definition's first text counts as added wherever it went (the brief,
// the details, a shared record), as it is and with other white space, also
// in a copy and after the brief is replaced or the texts are cleared.
TEST_F(DefinitionTest, FirstTextCountsAsAddedWhereverItWent)
{
  using Steps = std::function<TestDefinition *(TestDefinition *, TestDefinition *)>;
  struct Case
  {
    const char *what;
    Steps steps;
    const char *brief;
    const char *doc;
  };
  const Case cases[] = {
      {"details, then again with other white space and as a brief",
       [](TestDefinition *d, TestDefinition *) {
         d->setDocumentation("A  text.", "a.h", 1);
         d->setDocumentation("A  text.", "a.h", 2);
         d->setDocumentation("A text.", "b.h", 3);
         d->setBriefDescription("A text.", "b.h", 4);
         return d;
       },
       "", "A  text."},
      {"brief, then as details",
       [](TestDefinition *d, TestDefinition *) {
         d->setBriefDescription("A text.", "a.h", 1);
         d->setDocumentation("A \n text.", "b.h", 2);
         d->setDocumentation("Other.", "b.h", 3);
         return d;
       },
       "A text.", "Other."},
      {"shared, then again with other white space",
       [](TestDefinition *d, TestDefinition *from) {
         from->setDocumentation("Shared  text.", "s.h", 1);
         d->shareDocumentation(from);
         d->setDocumentation("Shared text.", "b.h", 2);
         d->shareDocumentation(from);
         return d;
       },
       "", "Shared  text."},
      {"a copy knows its original's first text",
       [this](TestDefinition *d, TestDefinition *) {
         d->setDocumentation("A  text.", "a.h", 1);
         TestDefinition *copy = own(new TestDefinition(*d));
         d->setDocumentation("Only here.", "a.h", 2);
         copy->setDocumentation("A text.", "b.h", 3);
         return copy;
       },
       "", "A  text."},
      {"a replaced brief leads the details, once",
       [](TestDefinition *d, TestDefinition *) {
         d->setBriefDescription("Old brief.", "a.h", 1);
         d->replaceBriefDescription("New brief.", "b.h", 2);
         d->setDocumentation("Old  brief.", "c.h", 3);
         d->replaceBriefDescription("New brief.", "c.h", 4);
         return d;
       },
       "New brief.", "Old brief."},
      {"cleared texts are new again",
       [](TestDefinition *d, TestDefinition *) {
         d->setBriefDescription("A text.", "a.h", 1);
         d->clearDocumentation();
         d->setDocumentation("A text.", "b.h", 2);
         d->setBriefDescription("A text.", "b.h", 3);
         return d;
       },
       "", "A text."},
      {"an empty text first",
       [](TestDefinition *d, TestDefinition *) {
         d->setDocumentation("", "a.h", 1);
         d->setDocumentation("More.", "b.h", 2);
         d->setDocumentation(" More. ", "b.h", 3);
         d->setDocumentation("", "b.h", 4);
         return d;
       },
       "", "More."},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    TestDefinition *d = def("Foo");
    TestDefinition *from = def("Bar");
    TestDefinition *result = c.steps(d, from);
    EXPECT_EQ(toStd(result->briefDescription()), c.brief);
    EXPECT_EQ(toStd(result->documentation()), c.doc);
  }
}

// The remembered signatures start anew past a bound; a text added before
// that is still known as added after it, also when shared.
TEST_F(DefinitionTest, AddedTextsStayKnownPastTheSignatureMemory)
{
  TestDefinition *d = def("Foo");
  TestDefinition *from = def("Bar");
  d->setDocumentation("Same  text.", "a.h", 3);
  from->setDocumentation("Shared text.", "b.h", 5);
  d->shareDocumentation(from);
  std::string filler(4000, 'x');
  for (int i = 0; i < 600; i++)
  {
    TestDefinition *other = def("Other");
    other->shareDocumentation(from);
    other->setDocumentation((filler + std::to_string(i)).c_str(), "c.h", 1);
    destroy(other);
  }
  d->setDocumentation("Same text.", "d.h", 9);
  d->shareDocumentation(from);
  EXPECT_EQ(toStd(d->documentation()), "Same  text.\n\nShared text.");
  destroy(d);
  destroy(from);
}

} // namespace
