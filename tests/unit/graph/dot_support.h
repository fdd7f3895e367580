// Shared by the graph tests: fresh options, a text stream into a string,
// and a fake dot program found through DOT_PATH.
#ifndef TESTS_GRAPH_DOT_SUPPORT_H
#define TESTS_GRAPH_DOT_SUPPORT_H

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "config/config.h"
#include "config/config_test_util.h"
#include "graph/dot.h"
#include "model/lumenta.h"
#include "testsupport/tempdir.h"

inline std::string str(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

//! What `fn` writes into a text stream.
inline std::string streamed(const std::function<void(FTextStream &)> &fn)
{
  QGString buf;
  {
    FTextStream t(&buf);
    fn(t);
  }
  return buf.data() ? std::string(buf.data(), buf.length()) : std::string();
}

//! Installs a dot in `bin` (found through DOT_PATH) that writes `content`
//! into every output file it is asked for.
inline void installDrawingDot(const std::string &bin, const std::string &content)
{
  TempDir::writeFile(bin + "/content", content);
  std::string script = "#!/bin/sh\nwhile [ $# -gt 0 ]; do if [ \"$1\" = -o ]; then shift; cat '" + bin +
                       "/content' > \"$1\"; fi; shift; done\n";
  TempDir::writeFile(bin + "/dot", script);
  chmod((bin + "/dot").c_str(), 0755);
  Config_getString("DOT_PATH") = (bin + "/").c_str();
  Config::optionsChanged();
}

//! Forgets the options the dot graphs, runs and patches read once.
inline void resetDotState()
{
  DotManager::reset();
  DotManager::setProcessorCountHook(0);
  Config::optionsChanged();
  resetReNumbering();
  DotClassGraph::resetNodeNumbers();
  DotInclDepGraph::resetNodeNumbers();
  DotCallGraph::resetNodeNumbers();
}

class DotTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    Lumenta::htmlFileExtension = ".html";
    resetAll();
  }
  void TearDown() override
  {
    resetAll();
    Config::deleteInstance();
  }
  static void resetAll()
  {
    DotManager::reset();
    DotManager::setProcessorCountHook(0);
    Config::optionsChanged();
    resetReNumbering();
  }

  //! A dot program that logs each call's arguments (one per line, then
  //! "--"), and the DOTFONTPATH it sees, then runs `body`.
  std::string fakeDot(const std::string &body = "exit 0")
  {
    std::string bin = m_dir.file("bin");
    mkdir(bin.c_str(), 0755);
    std::string script = "#!/bin/sh\n"
                         "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                         log() +
                         "'; done\n"
                         "echo -- >> '" +
                         log() +
                         "'\n"
                         "printf 'DOTFONTPATH=%s\\n' \"$DOTFONTPATH\" >> '" +
                         m_dir.file("env.log") + "'\n" + body + "\n";
    TempDir::writeFile(bin + "/dot", script);
    chmod((bin + "/dot").c_str(), 0755);
    Config_getString("DOT_PATH") = (bin + "/").c_str();
    Config::optionsChanged();
    return bin;
  }
  std::string log() const { return m_dir.file("dot.log"); }

  TempDir m_dir;
};

#endif
