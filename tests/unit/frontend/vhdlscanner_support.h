// What the VHDL front-end tests share: a text parsed through
// VHDLLanguageScanner::parseInput and its entry tree printed with the
// C-family tests' printer (scanner_support.h), one line per entry.
#ifndef FRONTEND_VHDLSCANNER_SUPPORT_H
#define FRONTEND_VHDLSCANNER_SUPPORT_H

#include "frontend/scanner_support.h"
#include "vhdl/vhdlscanner.h"

class VhdlScannerTest : public ScannerTest
{
protected:
  void SetUp() override
  {
    ScannerTest::SetUp();
    Config_getBool("QUIET") = TRUE;
    Config::optionsChanged();
    vhdlFreeScanner();
  }
  void TearDown() override
  {
    vhdlFreeScanner();
    ScannerTest::TearDown();
  }

  static std::unique_ptr<Entry> parseVhdl(VHDLLanguageScanner &scanner, const std::string &path,
                                          const std::string &text)
  {
    std::unique_ptr<Entry> root(new Entry);
    QStrList files;
    scanner.parseInput(path.c_str(), text.c_str(), root.get(), FALSE, files);
    return root;
  }

  // The printed tree of `text` parsed as `fileName`; names and file names
  // shown without the directory.
  static std::string vscan(const std::string &fileName, const std::string &text,
                           const std::vector<std::string> &fields = {})
  {
    // each text is a run of its own: its units are no copies of the
    // like-named units of the texts before or after it
    vhdlFreeScanner();
    TempDir dir;
    std::string path = dir.write(fileName, text);
    VHDLLanguageScanner scanner;
    std::unique_ptr<Entry> root = parseVhdl(scanner, path, text);
    std::string out;
    scanner_support::printTree(root.get(), fields, dir.path() + "/", 0, out);
    vhdlFreeScanner();
    return out;
  }
};

#endif
