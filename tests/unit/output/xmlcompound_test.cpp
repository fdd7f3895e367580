// The XML compound files and their index entries: skip rules, the frame,
// empty descriptions, ids of pages, escaped names and paths, a file that
// cannot be opened, and the output of an empty model.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "base/version.h"
#include "config/config_test_util.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/pagedef.h"
#include "model/resolve.h"
#include "output/xmlgen.h"
#include "testsupport/model_support.h"

namespace
{

std::string readFile(const std::string &name)
{
  std::ifstream in(name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class XmlCompoundTest : public ModelTestBase
{
protected:
  void SetUp() override
  {
    freshConfig();
    initWarningFormat();
    Config::optionsChanged();
    Config_getString("XML_OUTPUT") = dir.path().c_str();
    Config_getString("PROJECT_NAME") = "Proj";
    Config::optionsChanged();
    Lumenta::generatingXmlOutput = TRUE;
  }
  void TearDown() override
  {
    Lumenta::generatingXmlOutput = FALSE;
    Lumenta::mainPage = 0;
    releaseOwned();
    resetWarningState();
    ReplaceFile::resetFailures();
    Config::deleteInstance();
  }

  //! The index lines `fn` writes.
  template <class F>
  std::string indexOf(F fn)
  {
    QGString buf;
    {
      FTextStream ti(&buf);
      fn(ti);
    }
    return buf.data() ? std::string(buf.data()) : std::string();
  }

  std::string xmlFile(const char *id) { return readFile(dir.path() + "/" + id + ".xml"); }

  ScratchDir dir;
};

} // namespace

TEST_F(XmlCompoundTest, ClassFileFrameAndSkips)
{
  ClassDef *cd = own(new ClassDef("a.h", 3, 1, "A", ClassDef::Class));
  cd->setIncludeFile(0, "R&D/a.h", TRUE, TRUE);
  testing::internal::CaptureStdout();
  std::string index = indexOf([&](FTextStream &ti) { generateXMLForClass(cd, ti); });
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Generating XML output for class A\n"), std::string::npos);
  EXPECT_EQ(index, "  <compound refid=\"classA\" kind=\"class\"><name>A</name>\n  </compound>\n");
  std::string file = xmlFile("classA");
  EXPECT_EQ(file.substr(0, file.find("<compoundname>")),
            "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
            "<lumenta xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xsi:noNamespaceSchemaLocation=\"compound.xsd\" version=\"" +
                std::string(versionString) + "\">\n  <compounddef id=\"classA\" kind=\"class\" prot=\"public\">\n    ");
  EXPECT_NE(file.find("    <includes local=\"yes\">R&amp;D/a.h</includes>\n"), std::string::npos) << file;
  // Undocumented: both descriptions, empty, then the location.
  EXPECT_NE(file.find("    <briefdescription>\n    </briefdescription>\n    <detaileddescription>\n"
                      "    </detaileddescription>\n    <location file=\"a.h\" line=\"3\" column=\"1\"/>\n"
                      "    <listofallmembers>\n    </listofallmembers>\n  </compounddef>\n</lumenta>\n"),
            std::string::npos)
      << file;

  // Anonymous and artificial classes get neither file nor entry.
  ClassDef *anon = own(new ClassDef("a.h", 4, 1, "@0", ClassDef::Struct));
  ClassDef *art = own(new ClassDef("a.h", 5, 1, "Art", ClassDef::Class));
  art->setArtificial(TRUE);
  EXPECT_EQ(indexOf([&](FTextStream &ti) {
              generateXMLForClass(anon, ti);
              generateXMLForClass(art, ti);
            }),
            "");
}

TEST_F(XmlCompoundTest, UnopenableFileKeepsTheIndexBalanced)
{
  ClassDef *cd = own(new ClassDef("a.h", 3, 1, "B", ClassDef::Struct));
  mkdir((dir.path() + "/structB.xml").c_str(), 0755);
  testing::internal::CaptureStderr();
  std::string index = indexOf([&](FTextStream &ti) { generateXMLForClass(cd, ti); });
  std::string errs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(index, "  <compound refid=\"structB\" kind=\"struct\"><name>B</name>\n  </compound>\n");
  EXPECT_NE(errs.find("Cannot open file " + dir.path() + "/structB.xml for writing!"), std::string::npos) << errs;
}

TEST_F(XmlCompoundTest, PageIds)
{
  PageDef *main = own(new PageDef("m.h", 1, "index", "Main text.", "NoTitle"));
  main->setFileName("index");
  Lumenta::mainPage = main;
  std::string index = indexOf([&](FTextStream &ti) { generateXMLForPage(main, ti, FALSE); });
  EXPECT_EQ(index, "  <compound refid=\"indexpage\" kind=\"page\"><name>index</name>\n  </compound>\n");
  std::string file = xmlFile("indexpage");
  EXPECT_NE(file.find("    <title>Proj</title>\n"), std::string::npos) << file;
  EXPECT_EQ(file.find("<briefdescription>"), std::string::npos);
  EXPECT_EQ(file.find("<location"), std::string::npos);

  GroupDef *gd = own(new GroupDef("g.h", 1, "grp", "G"));
  PageDef *pd = own(new PageDef("p.h", 1, "pg", "Text.", "Title"));
  pd->setFileName("pg");
  pd->makePartOfGroup(gd);
  index = indexOf([&](FTextStream &ti) { generateXMLForPage(pd, ti, FALSE); });
  std::string id = std::string(gd->getOutputFileBase().data()) + "_pg";
  EXPECT_EQ(index, "  <compound refid=\"" + id + "\" kind=\"page\"><name>pg</name>\n  </compound>\n");
  EXPECT_NE(xmlFile(id.c_str()).find("<compounddef id=\"" + id + "\" kind=\"page\">"), std::string::npos);
}

TEST_F(XmlCompoundTest, DirectoryPathIsEscaped)
{
  DirDef *dd = own(new DirDef("/src/R&D/"));
  std::string index = indexOf([&](FTextStream &ti) { generateXMLForDir(dd, ti); });
  std::string id = dd->getOutputFileBase().data();
  EXPECT_EQ(index, "  <compound refid=\"" + id + "\" kind=\"dir\"><name>R&amp;D</name>\n  </compound>\n");
  EXPECT_NE(xmlFile(id.c_str()).find("    <location file=\"/src/R&amp;D/\"/>\n"), std::string::npos);
}

TEST_F(XmlCompoundTest, EmptyModelWritesRootTagsAndFixedFiles)
{
  testing::internal::CaptureStdout();
  generateXML();
  testing::internal::GetCapturedStdout();
  std::string index = readFile(dir.path() + "/index.xml");
  std::string head = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                     "<lumentaindex xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:noNamespaceSchemaLocation=\"index.xsd\" version=\"";
  EXPECT_EQ(index.substr(0, head.size()), head);
  EXPECT_EQ(index.substr(index.find("\">\n") + 3), "</lumentaindex>\n");
  for (const char *f : {"index.xsd", "compound.xsd", "combine.xslt"})
  {
    const Resource *r = findResource((std::string("xml/") + f).c_str());
    ASSERT_NE(r, nullptr) << f;
    EXPECT_EQ(readFile(dir.path() + "/" + f), std::string((const char *)r->data, r->size)) << f;
  }
}

// The frozen model remembers definitions, not file names: a class shown in
// its group's page has a file of its own while the XML output runs, before
// and after the page output asked for its name.
TEST_F(XmlCompoundTest, GroupedClassHasItsOwnIdDuringXmlOutput)
{
  Config::optionsChanged();
  Config_getBool("INLINE_GROUPED_CLASSES") = TRUE;
  Config::optionsChanged();
  GroupDef *gd = own(new GroupDef("g.h", 1, "grp", "G"));
  ClassDef *cd = own(new ClassDef("a.h", 3, 1, "C", ClassDef::Class));
  cd->makePartOfGroup(gd);
  setModelFrozen(true);
  Lumenta::generatingXmlOutput = FALSE;
  QCString pageBase = cd->getOutputFileBase();
  EXPECT_EQ(pageBase, gd->getOutputFileBase());
  Lumenta::generatingXmlOutput = TRUE;
  EXPECT_EQ(classOutputFileBase(cd), QCString("classC"));
  EXPECT_TRUE(cd->anchor().isEmpty());
  Lumenta::generatingXmlOutput = FALSE;
  EXPECT_EQ(cd->getOutputFileBase(), pageBase);
  setModelFrozen(false);
  Config::optionsChanged();
}
