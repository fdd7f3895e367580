// Include search and inclusion: the search order, headers read once and
// replayed, the markers inside braces, and included files that end badly.
#include "pre/prefixture.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace
{

class PreIncludeTest : public PreTest
{
protected:
  void SetUp() override
  {
    PreTest::SetUp();
    for (const char *d : {"src", "cwd", "inc", "inc2"}) std::filesystem::create_directories(m_dir.file(d));
  }
  std::string path(const std::string &rel) const { return m_dir.file(rel); }
  void write(const std::string &rel, const std::string &text) const { m_dir.write(rel, text); }
  // The search list of a run started in cwd/ with the given INCLUDE_PATH.
  void searchFrom(std::initializer_list<const char *> includePath)
  {
    cleanUpPreprocessor();
    WorkingDir wd(path("cwd"));
    initPreprocessor();
    for (const char *d : includePath) addSearchDir(path(d).c_str());
  }
  static std::string begin(const std::string &file) { return "# 1 \"" + file + "\" 1\n"; }
  static std::string back(int line, const std::string &file)
  {
    return "# " + std::to_string(line) + " \"" + file + "\" 2";
  }
};

TEST_F(PreIncludeTest, SearchOrder)
{
  write("src/a.h", "LOCAL");
  write("cwd/a.h", "CWD");
  write("inc/a.h", "INC");
  write("inc/c.h", "INC_C");
  write("inc2/c.h", "INC2_C");
  write("src/t.c", "{\n#include \"a.h\"\n#include <a.h>\n#include \"c.h\"\n#include \"nowhere/../a.h\"\n}\n");
  searchFrom({"inc", "missing-dir", "inc2"});
  std::string t = path("src/t.c");
  std::string warnings;
  testing::internal::CaptureStderr();
  std::string out = runPath(t);
  warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "{\n" + begin(path("src/a.h")) + "LOCAL\n" + back(2, t) + "\n" + begin(path("cwd/a.h")) + "CWD\n" +
                     back(3, t) + "\n" + begin(path("inc/c.h")) + "INC_C\n" + back(4, t) + "\n\n}\n\n");
  EXPECT_EQ(warnings, t + ":5: Warning: include file nowhere/../a.h not found, perhaps you forgot to add its "
                          "directory to INCLUDE_PATH?\n");
}

TEST_F(PreIncludeTest, MissingHeaderWarnsOnlyInsideBraces)
{
  std::string warnings;
  std::string out = run("#include \"missing.h\"\nvoid f() {\n#include \"missing.h\"\n}\n", warnings);
  EXPECT_EQ(out, "\nvoid f() {\n\n}\n");
  EXPECT_EQ(warnings, m_dir.file("t.c") + ":3: Warning: include file missing.h not found, perhaps you forgot to "
                                          "add its directory to INCLUDE_PATH?\n");
}

TEST_F(PreIncludeTest, FileScopeHeaderIsReadOnceAndReplayed)
{
  setBool("MACRO_EXPANSION", TRUE);
  write("src/h.h", "#define HM 7\n#ifndef G_H\n#define G_H\n#endif");
  write("src/a.c", "#include \"h.h\"\nHM\n");
  write("src/b.c", "HM\n#include \"h.h\"\nHM\n");
  Debug::setFlag("preprocessor");
  testing::internal::CaptureStdout();
  std::string a = runPath(path("src/a.c"));
  std::string b = runPath(path("src/b.c"));
  std::string dump = testing::internal::GetCapturedStdout();
  EXPECT_EQ(a, back(1, path("src/a.c")) + "\n 7 \n\n");
  EXPECT_EQ(b, "HM\n\n 7 \n\n");
  EXPECT_NE(dump.find("#include h.h: already included! skipping...\n"), std::string::npos);
  // inside braces it is read again, for its text, and has no guard
  write("src/c.c", "{\n#include \"h.h\"\n}\n");
  EXPECT_EQ(runPath(path("src/c.c")),
            "{\n" + begin(path("src/h.h")) + "#define HM\n\n#define G_H\n\n" + back(2, path("src/c.c")) + "\n}\n\n");
}

// An #undef ends a macro that an included header defined, and an #undef in
// a header is replayed with its macros in a later file.
TEST_F(PreIncludeTest, UndefOfAnIncludedMacro)
{
  setBool("MACRO_EXPANSION", TRUE);
  write("src/d.h", "#define twice(x) ((x)+(x))\n#define KEEP 1\n");
  write("src/u.h", "#include \"d.h\"\n#undef twice\n");
  write("src/a.c", "#include \"d.h\"\n#undef twice\nint twice(int x);\n#ifdef twice\nint still;\n#endif\nKEEP\n");
  write("src/b.c", "#include \"u.h\"\nint twice(int x); KEEP\n");
  write("src/c.c", "#include \"d.h\"\ntwice(1)\n");
  EXPECT_EQ(runPath(path("src/a.c")), back(1, path("src/a.c")) + "\n\nint twice(int x);\n\n\n\n 1 \n\n");
  EXPECT_EQ(runPath(path("src/b.c")), back(1, path("src/b.c")) + "\nint twice(int x);  1 \n\n");
  // the header's own record is untouched by the files that undefined it
  EXPECT_EQ(runPath(path("src/c.c")), "\n(( 1 )+( 1 ))\n\n");
}

// A header with #pragma once or an include guard that this input file has
// already included, read or replayed, adds nothing inside braces either;
// others are pasted each time.
TEST_F(PreIncludeTest, IncludeOnceHeaderInsideBracesAfterAFirstInclude)
{
  write("src/once.h", "#pragma once\nint o;\n");
  write("src/guard.h", "#ifndef GUARD_H\n#define GUARD_H\nint g;\n#endif\n");
  write("src/plain.h", "int p;\n");
  write("src/outer.h", "#pragma once\n#include \"once.h\"\n");
  const std::string text = "{\n#include \"once.h\"\n#include \"guard.h\"\n#include \"plain.h\"\n}\n";
  write("src/a.c", "#include \"once.h\"\n#include \"guard.h\"\n#include \"plain.h\"\n" + text);
  std::string a = path("src/a.c");
  EXPECT_EQ(runPath(a), back(1, a) + "\n" + back(2, a) + "\n" + back(3, a) + "\n{\n\n\n" + begin(path("src/plain.h")) +
                            "int p;\n\n" + back(7, a) + "\n}\n\n");
  // first inside braces: pasted once
  write("src/b.c", text + text);
  std::string b = runPath(path("src/b.c"));
  for (const char *h : {"once.h", "guard.h", "plain.h"})
  {
    size_t first = b.find(begin(path(std::string("src/") + h)));
    ASSERT_NE(first, std::string::npos) << h << "\n" << b;
    EXPECT_EQ(b.find(begin(path(std::string("src/") + h)), first + 1) == std::string::npos, qstrcmp(h, "plain.h") != 0)
        << h << "\n"
        << b;
  }
  // a header replayed counts with the headers it includes
  write("src/c.c", "#include \"outer.h\"\n{\n#include \"once.h\"\n}\n");
  write("src/d.c", "#include \"outer.h\"\n{\n#include \"once.h\"\n}\n");
  std::string c = path("src/c.c");
  EXPECT_EQ(runPath(c), back(1, c) + "\n{\n\n}\n\n");
  EXPECT_EQ(runPath(path("src/d.c")), "\n{\n\n}\n\n");
}

// The replay goes by the name the include records: the absolute path beside
// the includer, or one found in INCLUDE_PATH when SEARCH_INCLUDES is set.
TEST_F(PreIncludeTest, ReplayFollowsTheRecordedName)
{
  setBool("MACRO_EXPANSION", TRUE);
  write("inc/r.h", "#define RM 1\n");
  searchFrom({"inc"});
  setList("INCLUDE_PATH", {path("inc").c_str()});
  write("src/a.c", "#include \"r.h\"\nRM\n");
  write("src/b.c", "#include \"r.h\"\nRM\n");
  EXPECT_EQ(runPath(path("src/a.c")), back(1, path("src/a.c")) + "\n 1 \n\n");
  EXPECT_EQ(runPath(path("src/b.c")), "\n 1 \n\n");
  resetPreprocessorState();
  setBool("SEARCH_INCLUDES", FALSE);
  write("src/c.c", "#include \"r.h\"\nRM\n");
  write("src/d.c", "#include \"r.h\"\nRM\n");
  EXPECT_EQ(runPath(path("src/c.c")), back(1, path("src/c.c")) + "\n 1 \n\n");
  EXPECT_EQ(runPath(path("src/d.c")), "\nRM\n\n");
}

TEST_F(PreIncludeTest, IncludeCyclesEnd)
{
  setBool("MACRO_EXPANSION", TRUE);
  write("src/h.h", "#include \"g.h\"\n#define HM 1\n");
  write("src/g.h", "#include \"h.h\"\n#define GM 2\n");
  write("src/self.h", "#include \"self.h\"\n#define SM 3\n");
  write("src/a.c", "#include \"h.h\"\n#include \"self.h\"\nHM GM SM\n");
  write("src/b.c", "#include \"h.h\"\nHM GM\n{\n#include \"self.h\"\n}\n");
  EXPECT_EQ(runPath(path("src/a.c")), back(1, path("src/a.c")) + "\n" + back(2, path("src/a.c")) + "\n 1   2   3 \n\n");
  std::string b = runPath(path("src/b.c"));
  // inside braces only the open chain stops it: read once more at most
  EXPECT_EQ(b.substr(0, 11), "\n 1   2 \n{\n") << b;
  std::string marker = begin(path("src/self.h"));
  size_t first = b.find(marker);
  ASSERT_NE(first, std::string::npos) << b;
  size_t second = b.find(marker, first + 1);
  ASSERT_NE(second, std::string::npos) << b;
  EXPECT_EQ(b.find(marker, second + 1), std::string::npos) << b;
}

TEST_F(PreIncludeTest, ExternCAndImport)
{
  write("src/h.h", "int h;");
  write("src/t.c", "extern \"C\" {\n#include \"h.h\"\n}\n#import \"lib.tlb\" no_namespace\n#import \"h.h\" named\n");
  std::string t = path("src/t.c");
  EXPECT_EQ(runPath(t), "extern \"C\" {\n" + back(2, t) + "\n}\n\n\n\n");
  write("src/u.c", "{\n#import \"h.h\" named_guids\n}\n");
  std::string u = path("src/u.c");
  EXPECT_EQ(runPath(u), "{\n" + begin(path("src/h.h")) + "int h;\n" + back(2, u) + "\n}\n\n");
}

// A slip after the name of an #include (a stray brace would open a scope
// over the rest of the file) is warned and dropped, whether the file is found
// or not; blanks and a comment after the name stay.
TEST_F(PreIncludeTest, TextAfterTheIncludedNameIsDropped)
{
  write("src/h.h", "int h;");
  write("src/t.c", "{\n#include \"h.h\"{\n#include <none.h> } /* c */\n#include \"none.h\" //< d\r\n}\n");
  std::string t = path("src/t.c");
  testing::internal::CaptureStderr();
  std::string out = runPath(t);
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "{\n" + begin(path("src/h.h")) + "int h;\n" + back(2, t) + "\n /* c */\n //< d\n}\n\n");
  const std::string extra = ": Warning: extra text after the name of an included file is ignored\n";
  const std::string missing = ": Warning: include file none.h not found, perhaps you forgot to add its directory to "
                              "INCLUDE_PATH?\n";
  EXPECT_EQ(warnings, t + ":2" + extra + t + ":3" + missing + t + ":3" + extra + t + ":4" + missing);
}

TEST_F(PreIncludeTest, ExcludedCandidateDoesNotStopTheSearch)
{
  write("inc/x.h", "EXCLUDED");
  write("inc2/x.h", "KEPT");
  searchFrom({"inc", "inc2"});
  setList("EXCLUDE_PATTERNS", {(path("inc") + "/*").c_str()});
  std::string out = run("{\n#include <x.h>\n}\n");
  EXPECT_NE(out.find("KEPT"), std::string::npos) << out;
  EXPECT_EQ(out.find("EXCLUDED"), std::string::npos) << out;
}

// A pattern may name the file alone.
TEST_F(PreIncludeTest, ExclusionByFileName)
{
  write("inc/y.h", "BYNAME");
  write("inc/w.h", "KEPT");
  searchFrom({"inc"});
  setList("EXCLUDE_PATTERNS", {"y.h"});
  testing::internal::CaptureStderr();
  std::string out = run("{\n#include <y.h>\n#include <w.h>\n}\n");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.find("BYNAME"), std::string::npos) << out;
  EXPECT_NE(out.find("KEPT"), std::string::npos) << out;
}

TEST_F(PreIncludeTest, IncludeByMacro)
{
  write("src/m.h", "MH");
  write("src/t.c", "#define HDR \"m.h\"\n#define N 1\n{\n#include HDR\nN\n}\n");
  std::string t = path("src/t.c");
  EXPECT_EQ(runPath(t), "#define HDR\n#define N\n{\n\nN\n}\n\n");
  setBool("MACRO_EXPANSION", TRUE);
  // later expansions keep their blanks
  EXPECT_EQ(runPath(t), "#define HDR\n#define N\n{\n" + begin(path("src/m.h")) + "MH\n" + back(4, t) + "\n 1 \n}\n\n");
}

// An included file that ends inside a comment, an #if or a \cond section
// does not take the rest of its includer with it.
TEST_F(PreIncludeTest, BrokenHeaderDoesNotLeakIntoIncluder)
{
  setBool("MACRO_EXPANSION", TRUE);
  struct
  {
    const char *header;
    const char *what;
  } cases[] = {
      {"/* never closed\n#define IN 1", "an unterminated comment"},
      {"#if 0\n#define IN 1", "an #if section"},
      {"#if 1\n#define IN 1", "an #if section"},
      {"/** \\cond X\n#define IN 1", "a \\cond section"},
      // (a string left open ends with its line and is no such case)
      {"#define STR 1 \\", "an unfinished directive, string or macro call"},
      // its #endif cannot close the #if of the includer
      {"#endif\n#define IN 1", 0},
  };
  int n = 0;
  for (const auto &c : cases)
  {
    std::string h = "src/h" + std::to_string(n) + ".h";
    write(h, c.header);
    std::string t = path("src/t" + std::to_string(n++) + ".c");
    std::string text = "#if 1\n#include \"" + h.substr(4) + "\"\n#define OUT 2\nOUT\n#else\nno\n#endif\n";
    TempDir::writeFile(t, text);
    std::string warnings;
    testing::internal::CaptureStderr();
    std::string out = runPath(t);
    warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "\n" + back(2, t) + "\n#define OUT\n 2 \n\n\n\n\n") << c.header;
    std::string expected = path(h) + ":1: Warning: More #endif's than #if's found.\n";
    if (c.what)
      expected = t + ":2: Warning: included file " + path(h) + " ends inside " + c.what +
                 "; the including file goes on after the #include\n";
    EXPECT_EQ(warnings, expected) << c.header;
  }
}

// The include relations as "file includes other as name" and "file
// included by other as name" lines, with the local, imported and indirect
// flags.
std::vector<std::string> relations(FileDef *fd)
{
  std::vector<std::string> lines;
  auto nameOf = [](FileDef *f) { return f ? str(f->name()) : std::string("null"); };
  if (QList<IncludeInfo> *l = fd->includeFileList())
    for (IncludeInfo *ii = l->first(); ii; ii = l->next())
      lines.push_back(nameOf(fd) + " includes " + nameOf(ii->fileDef) + " as " + str(ii->includeName) + " " +
                      std::to_string(ii->local) + std::to_string(ii->imported) + std::to_string(ii->indirect));
  if (QList<IncludeInfo> *l = fd->includedByFileList())
    for (IncludeInfo *ii = l->first(); ii; ii = l->next())
      lines.push_back(nameOf(fd) + " included by " + nameOf(ii->fileDef) + " as " + str(ii->includeName) + " " +
                      std::to_string(ii->local) + std::to_string(ii->imported));
  return lines;
}

TEST_F(PreIncludeTest, IncludesBecomeFileDependencies)
{
  PreModel model;
  std::string srcDir = path("src") + "/";
  FileDef *fdMain = model.file(srcDir, "t.c");
  FileDef *fdHeader = model.file(srcDir, "h.h");
  write("src/h.h", "#include <missing.h>\n");
  write("src/k.h", "#include \"gone.h\"\n");
  write("src/t.c", "#include \"h.h\"\n#include \"k.h\"\n#import \"lib.tlb\"\n");
  runPath(path("src/t.c"));
  std::vector<std::string> expected = {
      "t.c includes h.h as h.h 100",
      "t.c includes null as k.h 100",
      // k.h has no file object: its include is recorded, indirect, on the input file
      "t.c includes null as gone.h 101",
  };
  EXPECT_EQ(relations(fdMain), expected);
  expected = {
      "h.h includes null as missing.h 000",
      // the including file is named as its page names it
      "h.h included by t.c as " + str(fdMain->docName()) + " 10",
  };
  EXPECT_EQ(relations(fdHeader), expected);
}

TEST_F(PreIncludeTest, IncludesOfATagFileFileAreNotRecorded)
{
  PreModel model;
  FileDef *fd = model.file(path("src") + "/", "t.c", "ext.tag");
  write("src/h.h", "H\n");
  write("src/t.c", "#include \"h.h\"\n");
  runPath(path("src/t.c"));
  EXPECT_EQ(fd->includeFileList(), nullptr);
}

// An input header read as an include before its own turn keeps the text
// readInputFile gave, for that turn only. A header that is no input, one
// whose reading warned and one read as an input already are read from the
// file each time; an input read under another name of the same file drops
// what was kept.
TEST_F(PreIncludeTest, InputHeaderReadAsAnIncludeKeepsItsTextForItsTurn)
{
  PreModel model;
  std::string srcDir = path("src") + "/";
  for (const char *name : {"t.c", "h.h", "bad.h", "k.h", "u.c"}) model.file(srcDir, name);
  write("src/h.h", "#define H 1\r\nint h;\n");
  write("src/bad.h", "int b\xff;\n");
  write("src/other.h", "int o;\n");
  write("src/k.h", "int k;\n");
  write("src/t.c", "#include \"h.h\"\n#include \"bad.h\"\n#include \"other.h\"\n#include \"k.h\"\n");
  testing::internal::CaptureStderr();
  runPath(path("src/t.c"));
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("bad.h:1: Warning: input is not valid UTF-8"), std::string::npos) << warnings;

  BufStr fresh(64);
  ASSERT_TRUE(readInputFile(path("src/h.h").c_str(), fresh));
  std::unique_ptr<BufStr> kept = takeIncludedText(path("src/h.h").c_str());
  ASSERT_NE(kept, nullptr);
  // the bytes and the NUL after them
  EXPECT_EQ(std::string(kept->data(), kept->curPos() + 1), std::string(fresh.data(), fresh.curPos() + 1));
  EXPECT_EQ(takeIncludedText(path("src/h.h").c_str()), nullptr);
  EXPECT_EQ(takeIncludedText(path("src/bad.h").c_str()), nullptr);
  EXPECT_EQ(takeIncludedText(path("src/other.h").c_str()), nullptr);

  runPath(path("src/./k.h"));
  EXPECT_EQ(takeIncludedText(path("src/k.h").c_str()), nullptr);
  // inside braces the header is read again, after its own turn
  runPath(path("src/h.h"));
  write("src/u.c", "void f() {\n#include \"h.h\"\n}\n");
  EXPECT_NE(runPath(path("src/u.c")).find("int h;"), std::string::npos);
  EXPECT_EQ(takeIncludedText(path("src/h.h").c_str()), nullptr);
}

} // namespace
