/*
 * Runs the HTML Help compiler and qhelpgenerator against a small shell script that records how it
 * was called, and checks which index files the registered sinks write. Each test starts from a new
 * configuration and a temporary directory with an html folder, and assigns options in place before
 * calling Config::optionsChanged(). The script's record, a file named ran, shows the working
 * directory and then the arguments in order. One test needs a real compiler on the PATH and is
 * skipped without it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/config_test_util.h"
#include "config/message.h"
#include "index/helpprojects.h"
#include "index/htmlhelp.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "translator/language.h"
#include "qdir.h"
#include "testsupport/tempdir.h"

namespace
{

std::string readFile(const std::string &name)
{
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class HelpToolTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    initWarningFormat();
    std::filesystem::create_directory(dir.file("html"));
    Config_getString("HTML_OUTPUT") = dir.file("html").c_str();
    Config::optionsChanged();
  }
  void TearDown() override
  {
    resetWarningState();
    Config::deleteInstance();
  }
  // A tool that records its arguments, one a line, and the directory it ran in.
  std::string stubTool(int status)
  {
    // The blank in the name makes the run fail unless the tool's path is passed on as one word.
    std::string path = dir.file("stub tool.sh");
    // The line with pwd truncates the record and the arguments are appended, so it describes the
    // latest run only.
    std::ofstream(path) << "#!/bin/sh\npwd > " << dir.file("ran") << "\nfor a in \"$@\"; do echo \"$a\"; done >> "
                        << dir.file("ran") << "\nexit " << status << "\n";
    // A file made by ofstream has no execute permission, and the script could not be started
    // without it.
    chmod(path.c_str(), 0755);
    return path;
  }

  TempDir dir;
};

TEST_F(HelpToolTest, HtmlHelpCompilerFailureIsReportedAndTheRunGoesOn)
{
  Config_getString("HHC_LOCATION") = "/nonexistent/hhc";
  Config::optionsChanged();
  // The tools run inside the HTML output, so a failed start must still lead back to the old
  // directory.
  QString before = QDir::currentDirPath();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(runHtmlHelpCompiler());
  std::string errText = testing::internal::GetCapturedStderr();
  EXPECT_NE(errText.find("Error: failed to run html help compiler on index.hhp\n"), std::string::npos) << errText;
  EXPECT_EQ(QDir::currentDirPath(), before);
}

TEST_F(HelpToolTest, ToolsRunInTheHtmlOutputWithQuotedArguments)
{
  struct Case
  {
    const char *projectName, *number, *qchFile;
    std::string qch;
  };
  // A number is joined to the base name with a hyphen, as in index-1.2.qch, while a given QCH_FILE
  // replaces both: P and 3 leave no trace in out/p.qch. The third name holds quotes, a variable
  // and backquotes that a shell would act on if they were not quoted.
  const Case cases[] = {
      {"", "", "", "../qch/index.qch"},
      {"", "1.2", "", "../qch/index-1.2.qch"},
      {"My \"Docs\" $HOME `x`", "", "", "../qch/My \"Docs\" $HOME `x`.qch"},
      {"P", "3", "out/p.qch", "out/p.qch"},
  };
  for (const Case &c : cases)
  {
    Config_getString("PROJECT_NAME") = c.projectName;
    Config_getString("PROJECT_NUMBER") = c.number;
    Config_getString("QCH_FILE") = c.qchFile;
    Config_getString("QHG_LOCATION") = stubTool(0).c_str();
    Config::optionsChanged();
    EXPECT_TRUE(runQHelpGenerator());
    EXPECT_EQ(readFile(dir.file("ran")), dir.file("html") + "\nindex.qhp\n-o\n" + c.qch + "\n") << c.projectName;
  }
  Config_getString("HHC_LOCATION") = stubTool(0).c_str();
  Config::optionsChanged();
  EXPECT_TRUE(runHtmlHelpCompiler());
  EXPECT_EQ(readFile(dir.file("ran")), dir.file("html") + "\nindex.hhp\n");

  // The script exits with 3 here: a tool that starts but returns a non-zero status counts as
  // failed too.
  Config_getString("QHG_LOCATION") = stubTool(3).c_str();
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(runQHelpGenerator());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("failed to run qhelpgenerator on index.qhp"),
            std::string::npos);
}

TEST_F(HelpToolTest, RegisteredSinksFollowTheirOptions)
{
  setTranslator("English");
  Lumenta::htmlFileExtension = ".html";
  const char *options[] = {"GENERATE_ECLIPSEHELP", "GENERATE_HTMLHELP", "GENERATE_QHP", "GENERATE_TREEVIEW",
                           "GENERATE_DOCSET"};
  const char *files[] = {"toc.xml", "index.hhp", "index.qhp", "navtree.js", "Nodes.xml"};
  for (int on = 0; on < 5; on++)
  {
    // Files of the previous round would still be found by the existence checks, so each round
    // starts with an empty folder.
    std::filesystem::remove_all(dir.file("html"));
    std::filesystem::create_directory(dir.file("html"));
    for (int i = 0; i < 5; i++) Config_getBool(options[i]) = i == on;
    Config::optionsChanged();
    IndexList list;
    registerHelpIndexSinks(&list);
    list.initialize();
    list.addContentsItem(false, "A", 0, "a", 0, false, true, 0);
    list.finalize();
    for (int i = 0; i < 5; i++)
      EXPECT_EQ(std::filesystem::exists(dir.file("html/") + files[i]), i == on) << options[on] << " " << files[i];
  }
}

TEST_F(HelpToolTest, HtmlHelpCompilerBuildsTheHelpFile)
{
  if (system("command -v chmcmd > /dev/null 2>&1") != 0) GTEST_SKIP() << "chmcmd is not installed";
  setTranslator("English");
  Lumenta::htmlFileExtension = ".html";
  Config_getString("CHM_FILE") = "index.chm";
  Config_getString("HHC_LOCATION") = "chmcmd";
  Config::optionsChanged();
  std::ofstream(dir.file("html/index.html")) << "<html><body><h1>Hello</h1></body></html>\n";
  {
    // The block ends the writer's life before the compiler reads the project it wrote.
    HtmlHelp h;
    h.initialize();
    h.addContentsItem(false, "Main", 0, "index", 0, false, true, 0);
    h.addIndexFile("index.html");
    h.finalize();
  }
  testing::internal::CaptureStdout();
  EXPECT_TRUE(runHtmlHelpCompiler());
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(std::filesystem::exists(dir.file("html/index.chm")));
}

} // namespace
