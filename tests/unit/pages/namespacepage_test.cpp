// The namespace page, its compound and the nested-namespace blocks.
#include "model/namespacedef.h"

#include <gtest/gtest.h>

#include "pages/pagefixture.h"
#include "model/classdef.h"

namespace
{

using NamespacePageTest = ScopePageTest;

// The title depends on two inputs, the language and the type string given to the constructor. IDL
// shows why both are needed: "module" yields "ns Module Reference", while "constants" yields "ns
// Constant Group Reference".
TEST_F(NamespacePageTest, TitleFollowsTheLanguage)
{
  struct Case
  {
    SrcLangExt lang;
    const char *type;
    const char *title;
  } cases[] = {
      {SrcLangExt_Cpp, 0, "ns Namespace Reference"},
      {SrcLangExt_Java, 0, "Package ns"},
      {SrcLangExt_CSharp, 0, "Package ns"},
      {SrcLangExt_Fortran, "module", "ns Module Reference"},
      {SrcLangExt_IDL, "module", "ns Module Reference"},
      {SrcLangExt_IDL, "constants", "ns Constant Group Reference"},
  };
  for (const Case &c : cases)
  {
    NamespaceDef *nd = own(new NamespaceDef("a.idl", 1, 1, "ns", 0, 0, c.type));
    nd->setLanguage(c.lang);
    // Without this the log would still hold the earlier rows, and entry 0 below would stay the
    // title of the first row.
    html->clearLog();
    nd->writeDocumentation(ol);
    // Stops the test before entry 0 of an empty vector is read.
    ASSERT_FALSE(html->calls("startFile(").empty());
    EXPECT_EQ(html->calls("startFile(")[0], std::string("startFile(\"namespacens\", \"ns\", \"") + c.title + "\")")
        << c.title;
    destroy(nd);
  }
}

TEST_F(NamespacePageTest, OnlyANestedNamespaceGetsANavigationPath)
{
  NamespaceDef *global = own(new NamespaceDef("[generated]", 1, 1, "<globalScope>"));
  // The global scope becomes the parent of outer below, so outer does have an enclosing scope. The
  // expected count of 0 shows that this scope does not count as a page to navigate to.
  Lumenta::globalScope = global;
  NamespaceDef *outer = own(new NamespaceDef("a.h", 1, 1, "outer"));
  NamespaceDef *inner = own(new NamespaceDef("a.h", 2, 1, "outer::inner"));
  outer->setOuterScope(global);
  inner->setOuterScope(outer);
  // Counts the paths of one page alone, since the log is emptied before each writing.
  auto navPaths = [&](NamespaceDef *nd) {
    html->clearLog();
    nd->writeDocumentation(ol);
    return html->calls("writeNavigationPath(").size();
  };
  EXPECT_EQ(navPaths(outer), 0u);
  EXPECT_EQ(navPaths(inner), 1u);
  // The ScopePageTest destructor does not reset this pointer, so the test clears it itself, or it
  // would go on naming a definition that belongs to this test.
  Lumenta::globalScope = 0;
}

TEST_F(NamespacePageTest, PublishedConstantGroupIsLabelledInHtmlOnly)
{
  NamespaceDef *cg = own(new NamespaceDef("a.idl", 1, 1, "cg", 0, 0, "constants", TRUE));
  cg->setLanguage(SrcLangExt_IDL);
  // Carries the same final TRUE as cg but has neither the IDL language nor the "constants" type,
  // so the flag alone must not produce a label.
  NamespaceDef *cpp = own(new NamespaceDef("a.h", 1, 1, "n", 0, 0, 0, TRUE));
  cg->writeDocumentation(ol);
  EXPECT_EQ(html->calls("writeLabel("), std::vector<std::string>{"writeLabel(\"published\", false)"});
  EXPECT_TRUE(latex->calls("writeLabel(").empty());
  html->clearLog();
  cpp->writeDocumentation(ol);
  EXPECT_TRUE(html->calls("writeLabel(").empty());
}

// One dictionary is written twice, and the third argument picks the group: FALSE lists the module
// and the Java package, TRUE lists the constant group. Each nested namespace is therefore in one
// block at most, and the one without documentation is in neither.
TEST_F(NamespacePageTest, NestedBlocksSeparateModulesFromConstantGroups)
{
  // Must come before the blocks are written, because writeDeclaration also adds the namespace
  // lines to the tag file.
  openTagFile();
  NamespaceDef *outer = own(new NamespaceDef("a.idl", 1, 1, "m"));
  NamespaceDef *module = own(new NamespaceDef("a.idl", 2, 1, "m::inner", 0, 0, "module"));
  NamespaceDef *cg = own(new NamespaceDef("a.idl", 3, 1, "m::consts", 0, 0, "constants"));
  NamespaceDef *java = own(new NamespaceDef("a.java", 4, 1, "m::pkg"));
  NamespaceDef *undocumented = own(new NamespaceDef("a.idl", 5, 1, "m::hidden", 0, 0, "module"));
  for (NamespaceDef *nd : {module, cg, undocumented}) nd->setLanguage(SrcLangExt_IDL);
  java->setLanguage(SrcLangExt_Java);
  // Three of the four get a text. The fourth is still inserted below, so its absence from the
  // output is due to the missing documentation and not to a missing entry.
  for (NamespaceDef *nd : {module, cg, java}) nd->setDocumentation("Text.", "a.idl", 1);
  for (NamespaceDef *nd : {module, cg, java, undocumented}) outer->insertNamespace(nd);
  NamespaceSDict *nested = outer->getNamespaceSDict();
  ASSERT_NE(nested, nullptr);

  // The filter matches an operation name together with its opening parenthesis and keeps the log's
  // order, so the lists below check the sequence as well as the calls.
  const std::vector<std::string> ops = {"startMemberHeader", "docify", "writeObjectLink"};
  // Links show the local name while the file base keeps the full one: m::inner is shown as "inner"
  // and points to namespacem_1_1inner.
  nested->writeDeclaration(ol, "Modules", FALSE, TRUE);
  EXPECT_EQ(only(html->log, ops),
            (std::vector<std::string>{"startMemberHeader(\"namespaces\")", "docify(\"module \")",
                                      "writeObjectLink(null, \"namespacem_1_1inner\", null, \"inner\")",
                                      "docify(\"package \")",
                                      "writeObjectLink(null, \"namespacem_1_1pkg\", null, \"pkg\")"}));
  html->clearLog();
  nested->writeDeclaration(ol, "Constant Groups", TRUE, TRUE);
  EXPECT_EQ(only(html->log, ops),
            (std::vector<std::string>{"startMemberHeader(\"namespaces\")", "docify(\"constants\")",
                                      "writeObjectLink(null, \"namespacem_1_1consts\", null, \"consts\")"}));
  // The lines follow the order of the two calls, not of insertion: consts went in second but comes
  // last. Reading the text closes the tag file, so this has to follow the last block.
  EXPECT_EQ(tagText(), "    <namespace>m::inner</namespace>\n"
                       "    <namespace>m::pkg</namespace>\n"
                       "    <namespace>m::consts</namespace>\n");
}

TEST_F(NamespacePageTest, BlockWithoutLinkableNamespaceWritesNothing)
{
  NamespaceDef *outer = own(new NamespaceDef("a.h", 1, 1, "m"));
  outer->insertNamespace(own(new NamespaceDef("a.h", 2, 1, "m::x")));
  // The dictionary has one entry, m::x, which has no documentation. Even the heading must then be
  // left out.
  outer->getNamespaceSDict()->writeDeclaration(ol, "Namespaces");
  EXPECT_TRUE(all.empty());
}

TEST_F(NamespacePageTest, CompoundHasNameFileAndClosingLine)
{
  openTagFile();
  NamespaceDef *nd = own(new NamespaceDef("a.h", 1, 1, "ns"));
  nd->setDocumentation("Text.", "a.h", 1);
  nd->writeDocumentation(ol);
  // The whole text is compared, so an extra line would fail as surely as a lost closing line.
  EXPECT_EQ(tagText(), "  <compound kind=\"namespace\">\n"
                       "    <name>ns</name>\n"
                       "    <filename>namespacens.html</filename>\n"
                       "  </compound>\n");
}

// File, namespace and class pages are search documents of their own,
// found by their local names and the words of their texts.
TEST_F(NamespacePageTest, FileNamespaceAndClassPagesAreSearchDocuments)
{
  WordLog log;
  // Points at a local object; the fixture's destructor sets the pointer back to 0.
  Lumenta::searchIndex = &log;
  FileDef *fd = documentedFile("/p/inc/", "a.h");
  fd->writeDocumentation(ol);
  NamespaceDef *outer = own(new NamespaceDef("a.h", 1, 1, "outer"));
  NamespaceDef *nd = own(new NamespaceDef("a.h", 2, 1, "outer::ns"));
  nd->setOuterScope(outer);
  nd->writeDocumentation(ol);
  // The class options are read once per run, perhaps with a tag file.
  openTagFile();
  ClassDef *cd = own(new ClassDef("a.h", 3, 1, "outer::Box", ClassDef::Struct));
  cd->setOuterScope(outer);
  cd->setBriefDescription("Holds things.", "a.h", 3);
  cd->writeDocumentationContents(ol, "outer::Box Struct Reference");
  // A page first opens a document and adds its local name as a title word. Its text then opens the
  // same document again and adds plain words. ns has no text, so it has one entry, and outer is
  // missing because its page is never written.
  EXPECT_EQ(log.words, (std::vector<std::string>{"doc a.h", "a.h (title)", "doc a.h", "Some", "text", ".",
                                                 "doc outer::ns", "ns (title)", "doc outer::Box", "Box (title)",
                                                 "doc outer::Box", "Holds", "things", "."}));
}

} // namespace
