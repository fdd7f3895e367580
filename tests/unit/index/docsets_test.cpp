/*
 * Runs DocSets against a temporary output directory and checks the text of the Makefile,
 * Info.plist, Nodes.xml and Tokens.xml it leaves there. Each test sets up its options or model
 * objects, calls initialize(), adds contents or index items, and calls finalize() before reading
 * anything back. The contents items end up as a nested tree in Nodes.xml, while the index items
 * become a flat list in Tokens.xml. The fixture adds the output directory to the class model
 * helpers it inherits.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "index/docsets.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/memberdef.h"
#include "testsupport/classdef_support.h"
#include "testsupport/tempdir.h"

namespace
{

// Binary mode keeps the bytes as written, which matters for exact comparisons. A file that cannot
// be opened gives an empty string, so a missing output shows up as a failed comparison.
std::string readFile(const std::string &name)
{
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A null QCString becomes an empty string, since building std::string from a null pointer is
// undefined.
std::string toStd(const QCString &s) { return s.data() ? std::string(s.data()) : std::string(); }

std::string firstLine(const std::string &s) { return s.substr(0, s.find('\n')); }

class DocSetsTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    ClassModelTest::SetUp();
    // Every test gets a new fixture object and so its own directory; outputs of one test cannot
    // satisfy another.
    Config_getString("HTML_OUTPUT") = dir.path().c_str();
    Config::optionsChanged();
  }
  std::string file(const char *name) { return readFile(dir.file(name)); }
  // The helper takes ref last because most items have none, whereas addContentsItem() wants it
  // before the file. Mind the swap when adding arguments.
  static void item(DocSets &d, const char *name, const char *file, const char *anchor = 0, const char *ref = 0)
  {
    d.addContentsItem(false, name, ref, file, anchor, false, false, 0);
  }
  // The tokens between the head and the end of Tokens.xml.
  std::string tokens()
  {
    std::string s = file("Tokens.xml");
    // 23 is the length of the searched head, its newline included, so the result starts at the
    // first token. Change both together.
    size_t b = s.find("<Tokens version=\"1.0\">\n") + 23;
    return s.substr(b, s.find("</Tokens>") - b);
  }

  TempDir dir;
};

TEST_F(DocSetsTest, MakefileAndPropertyList)
{
  struct Case
  {
    const char *projectName, *bundleId;
    std::string makefileLine, bundleName;
  };
  // An empty project name falls back to "root" and an empty bundle id to a default one. The second
  // name also shows that "&" is escaped in the property list.
  const Case cases[] = {
      {"", "MyDocs", "DOCSET_NAME=MyDocs.docset", "     <string>root</string>"},
      {"A & B", "", "DOCSET_NAME=org.lumenta.Project.docset", "     <string>A &amp; B</string>"},
  };
  for (const Case &c : cases)
  {
    Config_getString("PROJECT_NAME") = c.projectName;
    Config_getString("DOCSET_BUNDLE_ID") = c.bundleId;
    Config::optionsChanged();
    // A new DocSets for each case writes the same file names again, so the reads below see the
    // output of the current options.
    DocSets d;
    d.initialize();
    d.finalize();
    std::string makefile = file("Makefile");
    EXPECT_EQ(firstLine(makefile), c.makefileLine);
    // Make needs the leading tab on recipe lines, and $(DOCSET_DOCUMENTS) has to reach the file
    // unexpanded.
    EXPECT_NE(makefile.find("\n\ndocset:\n\tmkdir -p $(DOCSET_DOCUMENTS)\n"), std::string::npos);
    EXPECT_NE(makefile.find("\t    | (cd $(DOCSET_DOCUMENTS); tar xvf -)\n"), std::string::npos);
    std::string plist = file("Info.plist");
    EXPECT_NE(plist.find("     <key>CFBundleName</key>\n" + c.bundleName + "\n"), std::string::npos) << plist;
    // no PROJECT_NUMBER: the version is empty, not a placeholder
    EXPECT_NE(plist.find("     <key>CFBundleVersion</key>\n     <string></string>\n"), std::string::npos) << plist;
    EXPECT_NE(plist.find("     <key>DocSetPlatformFamily</key>\n     <string>lumenta</string>\n</dict>\n</plist>\n"),
              std::string::npos);
  }
}

TEST_F(DocSetsTest, ContentsNodes)
{
  DocSets d;
  d.initialize();
  item(d, "A", "a");
  // Items added from here on become subnodes of the last one, "A", until the matching
  // decContentsDepth(). The two calls must balance so that "Web" and "Rel" land beside "A" again.
  d.incContentsDepth();
  item(d, "A1 <x>", "a1", "an");
  item(d, "Ext", "e", 0, "ext.tag"); // from a tag file: left out
  // Without a file the node has a name but neither path nor anchor.
  item(d, "A2", 0);
  d.decContentsDepth();
  // A leading "^" marks a full URL: the mark is dropped, the rest goes into URL instead of Path,
  // and the anchor is not written.
  item(d, "Web", "^http://e.org/?a&b", "ignored");
  // A leading "!" marks a file name to be used as given, so no second ".html" is added, unlike
  // "a", which becomes a.html. The anchor is kept.
  item(d, "Rel", "!rel.html", "y");
  d.finalize();
  // The whole file is compared, indentation included, with each level of items two spaces deeper.
  // The Root node comes from DocSets itself, as no item here asks for it.
  EXPECT_EQ(file("Nodes.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<DocSetNodes version=\"1.0\">\n"
                               "  <TOC>\n"
                               "    <Node>\n"
                               "      <Name>Root</Name>\n"
                               "      <Path>index.html</Path>\n"
                               "      <Subnodes>\n"
                               "       <Node>\n"
                               "        <Name>A</Name>\n"
                               "        <Path>a.html</Path>\n"
                               "        <Subnodes>\n"
                               "         <Node>\n"
                               "          <Name>A1 &lt;x&gt;</Name>\n"
                               "          <Path>a1.html</Path>\n"
                               "          <Anchor>an</Anchor>\n"
                               "         </Node>\n"
                               "         <Node>\n"
                               "          <Name>A2</Name>\n"
                               "         </Node>\n"
                               "        </Subnodes>\n"
                               "       </Node>\n"
                               "       <Node>\n"
                               "        <Name>Web</Name>\n"
                               "        <URL>http://e.org/?a&amp;b</URL>\n"
                               "       </Node>\n"
                               "       <Node>\n"
                               "        <Name>Rel</Name>\n"
                               "        <Path>rel.html</Path>\n"
                               "        <Anchor>y</Anchor>\n"
                               "       </Node>\n"
                               "      </Subnodes>\n"
                               "    </Node>\n"
                               "  </TOC>\n"
                               "</DocSetNodes>\n");
  // The skip stands after the exact comparison, so that check still counts on machines without
  // xmllint; only the parse of the three files is left out.
  if (system("xmllint --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  for (const char *f : {"Nodes.xml", "Tokens.xml", "Info.plist"})
    EXPECT_EQ(system(("xmllint --noout " + dir.file(f)).c_str()), 0) << f;
}

TEST_F(DocSetsTest, Tokens)
{
  ClassDef *cls = klass("K");
  cls->setLanguage(SrcLangExt_Cpp);
  MemberDef *sm = member(cls, "make", "()", MemberType_Function, Public, TRUE);
  sm->setLanguage(SrcLangExt_Cpp);
  sm->setBriefDescription("Makes one.", "a.h", 10);
  sm->setAnchor();
  // The "-p" suffix must vanish from both Name and Scope, leaving "Proto", and the type becomes
  // intf with language occ.
  ClassDef *proto = klass("Proto-p", ClassDef::Protocol, "p.h");
  proto->setLanguage(SrcLangExt_ObjC);
  MemberDef *hidden = member(cls, "hidden");
  hidden->setLanguage(SrcLangExt_Cpp);

  DocSets d;
  d.initialize();
  // Adding a member together with its class writes a token for the member only. The class still
  // gets its own token from the next call, and the repeated call adds nothing.
  d.addIndexItem(cls, sm, 0, 0);
  d.addIndexItem(cls, 0, 0, 0);
  d.addIndexItem(cls, 0, 0, 0); // once per compound
  d.addIndexItem(proto, 0, 0, 0);
  d.addIndexItem(cls, hidden, 0, 0); // not linkable
  d.finalize();
  // Tokens appear in the order they were added. File bases and the anchor are read from the model
  // rather than spelled out, so the test does not depend on how those names are formed.
  EXPECT_EQ(tokens(), "  <Token>\n"
                      "    <TokenIdentifier>\n"
                      "      <Name>make</Name>\n"
                      "      <APILanguage>cpp</APILanguage>\n"
                      "      <Type>clm</Type>\n"
                      "      <Scope>K</Scope>\n"
                      "    </TokenIdentifier>\n"
                      "    <Path>" +
                          toStd(sm->getOutputFileBase()) +
                          ".html</Path>\n"
                          "    <Anchor>" +
                          toStd(sm->anchor()) +
                          "</Anchor>\n"
                          "    <Abstract>Makes one.</Abstract>\n"
                          "  </Token>\n"
                          "  <Token>\n"
                          "    <TokenIdentifier>\n"
                          "      <Name>K</Name>\n"
                          "      <APILanguage>cpp</APILanguage>\n"
                          "      <Type>cl</Type>\n"
                          "      <Scope>K</Scope>\n"
                          "    </TokenIdentifier>\n"
                          "    <Path>" +
                          toStd(cls->getOutputFileBase()) +
                          ".html</Path>\n"
                          "    <Abstract>A class.</Abstract>\n"
                          "  </Token>\n"
                          "  <Token>\n"
                          "    <TokenIdentifier>\n"
                          "      <Name>Proto</Name>\n"
                          "      <APILanguage>occ</APILanguage>\n"
                          "      <Type>intf</Type>\n"
                          "      <Scope>Proto</Scope>\n"
                          "    </TokenIdentifier>\n"
                          "    <Path>" +
                          toStd(proto->getOutputFileBase()) +
                          ".html</Path>\n"
                          "    <Abstract>A class.</Abstract>\n"
                          "  </Token>\n");
}

TEST_F(DocSetsTest, FreeFunctionInACFile)
{
  FileDef *fd = own(new FileDef("/src/", "util.C"));
  fd->setBriefDescription("Utilities.", "util.C", 1);
  MemberDef *f = member(0, "helper");
  // The function is set to C++ here, yet the token below must say "c": for a free function in
  // util.C the language written differs from the one set.
  f->setLanguage(SrcLangExt_Cpp);
  f->setFileDef(fd);
  f->setBriefDescription("Helps.", "util.C", 3);
  DocSets d;
  d.initialize();
  // There is no class to pass for a free function, so the scope is null and the member alone
  // supplies the token.
  d.addIndexItem(0, f, 0, 0);
  d.finalize();
  std::string t = tokens();
  // Type is followed directly by the closing tag, which proves that no Scope element is written
  // when there is no class.
  EXPECT_NE(t.find("      <APILanguage>c</APILanguage>\n      <Type>func</Type>\n    </TokenIdentifier>"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("    <DeclaredIn>util.C</DeclaredIn>\n"), std::string::npos) << t;
}

} // namespace
