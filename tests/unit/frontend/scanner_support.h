// What the C-family scanner tests share: a text parsed through
// CLanguageScanner::parseInput, and the resulting entry tree printed one
// line per entry, so that a case is a text plus the lines it must give.
//
//   ScannerTest::scan("a.cpp", "int *p, q;")
//     ->  SOURCE name="a.cpp" type="" args=""
//         VARIABLE name="p" type="int *" args=""
//         VARIABLE name="q" type="int" args=""
//
// Children are indented by two blanks per level. Further fields are
// printed when a case names them: scan("a.cpp", text, {"stat", "prot"}).
#ifndef FRONTEND_SCANNER_SUPPORT_H
#define FRONTEND_SCANNER_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/config.h"
#include "frontend/scanner.h"
#include "model/entry.h"
#include "model/lumenta.h"
#include "model/membergroup.h"
#include "qstrlist.h"
#include "testsupport/fakeparser.h"
#include "testsupport/tempdir.h"
#include "util/util.h"

namespace scanner_support
{

inline std::string sectionName(int section)
{
  static const std::map<int, const char *> names = {
      {Entry::CLASS_SEC, "CLASS"},
      {Entry::NAMESPACE_SEC, "NAMESPACE"},
      {Entry::CLASSDOC_SEC, "CLASSDOC"},
      {Entry::STRUCTDOC_SEC, "STRUCTDOC"},
      {Entry::UNIONDOC_SEC, "UNIONDOC"},
      {Entry::EXCEPTIONDOC_SEC, "EXCEPTIONDOC"},
      {Entry::NAMESPACEDOC_SEC, "NAMESPACEDOC"},
      {Entry::INTERFACEDOC_SEC, "INTERFACEDOC"},
      {Entry::PROTOCOLDOC_SEC, "PROTOCOLDOC"},
      {Entry::CATEGORYDOC_SEC, "CATEGORYDOC"},
      {Entry::SERVICEDOC_SEC, "SERVICEDOC"},
      {Entry::SINGLETONDOC_SEC, "SINGLETONDOC"},
      {Entry::SOURCE_SEC, "SOURCE"},
      {Entry::HEADER_SEC, "HEADER"},
      {Entry::ENUMDOC_SEC, "ENUMDOC"},
      {Entry::ENUM_SEC, "ENUM"},
      {Entry::EMPTY_SEC, "EMPTY"},
      {Entry::PAGEDOC_SEC, "PAGEDOC"},
      {Entry::VARIABLE_SEC, "VARIABLE"},
      {Entry::FUNCTION_SEC, "FUNCTION"},
      {Entry::TYPEDEF_SEC, "TYPEDEF"},
      {Entry::MEMBERDOC_SEC, "MEMBERDOC"},
      {Entry::OVERLOADDOC_SEC, "OVERLOADDOC"},
      {Entry::EXAMPLE_SEC, "EXAMPLE"},
      {Entry::VARIABLEDOC_SEC, "VARIABLEDOC"},
      {Entry::FILEDOC_SEC, "FILEDOC"},
      {Entry::DEFINEDOC_SEC, "DEFINEDOC"},
      {Entry::INCLUDE_SEC, "INCLUDE"},
      {Entry::DEFINE_SEC, "DEFINE"},
      {Entry::GROUPDOC_SEC, "GROUPDOC"},
      {Entry::USINGDIR_SEC, "USINGDIR"},
      {Entry::MAINPAGEDOC_SEC, "MAINPAGEDOC"},
      {Entry::MEMBERGRP_SEC, "MEMBERGRP"},
      {Entry::USINGDECL_SEC, "USINGDECL"},
      {Entry::PACKAGE_SEC, "PACKAGE"},
      {Entry::PACKAGEDOC_SEC, "PACKAGEDOC"},
      {Entry::OBJCIMPL_SEC, "OBJCIMPL"},
      {Entry::DIRDOC_SEC, "DIRDOC"},
      {Entry::EXPORTED_INTERFACE_SEC, "EXPORTED_INTERFACE"},
      {Entry::INCLUDED_SERVICE_SEC, "INCLUDED_SERVICE"},
  };
  auto it = names.find(section);
  return it != names.end() ? it->second : "SECTION(" + std::to_string(section) + ")";
}

inline std::string quoted(const QCString &s) { return "\"" + std::string(s.isEmpty() ? "" : s.data()) + "\""; }

inline const char *protectionName(Protection p)
{
  static const char *const names[] = {"Public", "Protected", "Private", "Package"};
  return names[p];
}

inline const char *methodTypeName(MethodTypes m)
{
  static const char *const names[] = {"Method", "Signal", "Slot", "DCOP", "Property", "Event"};
  return names[m];
}

inline const char *virtName(Specifier v)
{
  static const char *const names[] = {"Normal", "Virtual", "Pure"};
  return names[v];
}

inline std::string hex(uint64 v)
{
  char buf[32];
  snprintf(buf, sizeof(buf), "0x%llx", (unsigned long long)v);
  return buf;
}

// The fields a case may name, each printed as name=value.
inline const std::map<std::string, std::function<std::string(const Entry &)>> &fieldPrinters()
{
  static const std::map<std::string, std::function<std::string(const Entry &)>> printers = {
      {"prot", [](const Entry &e) { return std::string(protectionName(e.protection)); }},
      {"mtype", [](const Entry &e) { return std::string(methodTypeName(e.mtype)); }},
      {"virt", [](const Entry &e) { return std::string(virtName(e.virt)); }},
      {"stat", [](const Entry &e) { return std::string(e.stat ? "1" : "0"); }},
      {"extern", [](const Entry &e) { return std::string(e.explicitExternal ? "1" : "0"); }},
      {"spec", [](const Entry &e) { return hex(e.spec); }},
      {"bitfields", [](const Entry &e) { return quoted(e.bitfields); }},
      {"init", [](const Entry &e) { return quoted(QCString(e.initializer.data())); }},
      {"exception", [](const Entry &e) { return quoted(e.exception); }},
      {"brief", [](const Entry &e) { return quoted(e.brief); }},
      {"doc", [](const Entry &e) { return quoted(e.doc); }},
      {"inbody", [](const Entry &e) { return quoted(e.inbodyDocs); }},
      {"line", [](const Entry &e) { return std::to_string(e.startLine); }},
      {"col", [](const Entry &e) { return std::to_string(e.startColumn); }},
      {"body", [](const Entry &e) { return std::to_string(e.bodyLine) + "-" + std::to_string(e.endBodyLine); }},
      {"lang", [](const Entry &e) { return std::to_string((int)e.lang); }},
      {"id", [](const Entry &e) { return quoted(e.id); }},
      {"file", [](const Entry &e) { return quoted(e.fileName); }},
      {"targs", [](const Entry &e) { return std::to_string(e.tArgLists ? e.tArgLists->count() : 0); }},
      {"nargs", [](const Entry &e) { return std::to_string(e.argList ? e.argList->count() : 0); }},
  };
  return printers;
}

// One line per entry below `root` (not `root` itself), depth first.
// `strip` is removed from the front of every name (the test directory).
inline void printTree(const Entry *root, const std::vector<std::string> &fields, const std::string &strip, int depth,
                      std::string &out)
{
  if (!root->children()) return;
  QListIterator<Entry> it(*root->children());
  for (const Entry *e; (e = it.current()); ++it)
  {
    std::string name = e->name.isEmpty() ? "" : e->name.data();
    if (!strip.empty() && name.compare(0, strip.size(), strip) == 0) name = name.substr(strip.size());
    out += std::string(2 * depth, ' ') + sectionName(e->section) + " name=" + quoted(name.c_str()) +
           " type=" + quoted(e->type) + " args=" + quoted(e->args);
    for (const std::string &f : fields)
    {
      auto p = fieldPrinters().find(f);
      out += " " + f + "=" + (p != fieldPrinters().end() ? p->second(*e) : std::string("?"));
    }
    out += "\n";
    printTree(e, fields, strip, depth + 1, out);
  }
}

// The numbers of made-up names ("@3", "__pad2__") count across the whole
// run; they are written "N" here so that a case can name its result.
inline std::string withoutMadeUpNumbers(const std::string &tree)
{
  std::string out;
  for (size_t i = 0; i < tree.size(); i++)
  {
    bool at = tree[i] == '@';
    bool pad = tree.compare(i, 5, "__pad") == 0;
    if ((at || pad) && i + (pad ? 5 : 1) < tree.size() && isdigit((unsigned char)tree[i + (pad ? 5 : 1)]))
    {
      out += pad ? "__padN" : "@N";
      i += pad ? 5 : 1;
      while (i < tree.size() && isdigit((unsigned char)tree[i])) i++;
      i--;
      continue;
    }
    out += tree[i];
  }
  return out;
}

// The number written right after the first `prefix` in `tree`, or -1.
inline int numberAfter(const std::string &tree, const std::string &prefix)
{
  size_t i = tree.find(prefix);
  if (i == std::string::npos) return -1;
  i += prefix.size();
  if (i >= tree.size() || !isdigit((unsigned char)tree[i])) return -1;
  return atoi(tree.c_str() + i);
}

} // namespace scanner_support

class ScannerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::deleteInstance();
    Config::instance()->init();
    Config::optionsChanged();
    // The extension table names the parsers it maps to.
    Lumenta::parserManager = new ParserManager;
    for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
      Lumenta::parserManager->registerParser(name, new FakeParser, qstrcmp(name, "c") == 0);
    initDefaultExtensionMapping();
  }
  void TearDown() override
  {
    // The scanner files namespace aliases and member groups in the
    // run-wide registries, which do not own their records.
    Lumenta::namespaceAliasDict.setAutoDelete(TRUE);
    Lumenta::namespaceAliasDict.clear();
    Lumenta::memGrpInfoDict.setAutoDelete(TRUE);
    Lumenta::memGrpInfoDict.clear();
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
    Config::deleteInstance();
  }

  // Parses `text` as the file `fileName` (written into a fresh directory,
  // since the front end opens the file by name) and returns the tree.

  static std::unique_ptr<Entry> parse(const std::string &fileName, const std::string &text, const TempDir &dir)
  {
    std::string path = dir.write(fileName, text);
    std::unique_ptr<Entry> root(new Entry);
    CLanguageScanner scanner;
    QStrList files;
    scanner.parseInput(path.c_str(), text.c_str(), root.get(), FALSE, files);
    return root;
  }

  // The printed tree of `text` parsed as `fileName`, file names shown
  // without their directory.
  static std::string scan(const std::string &fileName, const std::string &text,
                          const std::vector<std::string> &fields = {})
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parse(fileName, text, dir);
    std::string out;
    scanner_support::printTree(root.get(), fields, dir.path() + "/", 0, out);
    return out;
  }
};

#endif
