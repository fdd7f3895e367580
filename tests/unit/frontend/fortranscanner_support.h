// What the Fortran scanner tests share: a text parsed through
// FortranLanguageScanner::parseInput and its entry tree printed with the
// C-family tests' printer (scanner_support.h), one line per entry.
#ifndef FRONTEND_FORTRANSCANNER_SUPPORT_H
#define FRONTEND_FORTRANSCANNER_SUPPORT_H

#include "frontend/fortranscanner.h"
#include "frontend/scanner_support.h"

class FortranScannerTest : public ScannerTest
{
protected:
  void SetUp() override
  {
    ScannerTest::SetUp();
    Config_getBool("QUIET") = TRUE;
    Config::optionsChanged();
  }

public:
  static std::string fscanFor(const std::string &f, const std::string &t, const std::vector<std::string> &x);

protected:
  static std::unique_ptr<Entry> parseFortran(const std::string &path, const std::string &text)
  {
    std::unique_ptr<Entry> root(new Entry);
    FortranLanguageScanner scanner;
    QStrList files;
    scanner.parseInput(path.c_str(), text.c_str(), root.get(), FALSE, files);
    return root;
  }

  // The printed tree of `text` parsed as `fileName`, file names shown
  // without their directory; the SOURCE line of the file is left out.
  static std::string fscan(const std::string &fileName, const std::string &text,
                           const std::vector<std::string> &fields = {})
  {
    TempDir dir;
    std::string path = dir.write(fileName, text);
    std::unique_ptr<Entry> root = parseFortran(path, text);
    std::string out;
    scanner_support::printTree(root.get(), fields, dir.path() + "/", 0, out);
    std::string first = out.substr(0, out.find('\n') + 1);
    if (first.compare(0, 7, "SOURCE ") == 0) out = out.substr(first.size());
    return out;
  }
};

#endif
