// Extraction of a body from its source file.
#include "model/definition.h"

#include <gtest/gtest.h>

#include <string>

#include "model/parserintf.h"
#include "testsupport/definition_support.h"
#include "testsupport/fakeparser.h"
#include "testsupport/tempdir.h"

namespace
{

class CodeFragmentTest : public DefinitionModelTest
{
protected:
  void SetUp() override
  {
    Lumenta::parserManager = new ParserManager;
    Lumenta::parserManager->registerParser("c", new FakeParser, TRUE);
    for (const char *name : {"python", "fortran", "vhdl", "tcl", "md"})
      Lumenta::parserManager->registerParser(name, new FakeParser);
    initDefaultExtensionMapping();
  }
  void TearDown() override
  {
    delete Lumenta::parserManager;
    Lumenta::parserManager = 0;
  }

  struct Fragment
  {
    bool found;
    std::string text;
    int start;
    int end;
  };

  Fragment read(const std::string &path, int start, int end, const char *before = "")
  {
    QCString result = before;
    bool found = readCodeFragment(path.c_str(), start, end, result);
    return Fragment{found, toStd(result), start, end};
  }
  Fragment read(const char *name, const std::string &contents, int start, int end)
  {
    return read(m_dir.write(name, contents), start, end);
  }

  TempDir m_dir;
};

std::string blanks(int n) { return std::string((size_t)n, ' '); }

std::string lines(int n, const char *text = "// filler")
{
  std::string s;
  for (int i = 0; i < n; i++) s += std::string(text) + "\n";
  return s;
}

// Where the body starts: the first "{" or lone ":" at or after the start
// line outside comments (strings are not comments), indented to its column
// when the body spans lines; the end is cut after the last "}".
TEST_F(CodeFragmentTest, BodyStart)
{
  static const struct
  {
    const char *what;
    std::string contents;
    int start, end;
    std::string text;
    int newStart, newEnd;
  } cases[] = {
      {"brace on the next line", lines(9) + "void f()\n{\n  return;\n}\n// after\n", 10, 13, "{\n  return;\n}\n", 11,
       13},
      {"brace at a column", "int g() {  // x\n  body;\n}  // end\n", 1, 3, blanks(8) + "{  // x\n  body;\n}  // end\n",
       1, 3},
      {"one line", lines(4) + "int h() { return 1; } // h\n", 5, 5, "{ return 1; } // h\n", 5, 5},
      {"text after the last brace", "int k() {\n} int after;", 1, 2, "        {\n}", 1, 2},
      {"brace in a line comment", "void f() // {not here}\n{\n}\n", 1, 3, "{\n}\n", 2, 3},
      {"brace in a block comment", "void f() /* {\n { */ {\n}\n", 1, 3, " {\n}\n", 2, 3},
      {"comment ends at the first star slash", "void f() /* * / { **/{\n}\n", 1, 2, blanks(9) + "{\n}\n", 1, 2},
      {"brace in a string", "void f(const char *s = \"{\") {\n}\n", 1, 2, blanks(24) + "{\") {\n}\n", 1, 2},
      {"constructor initialisers", "A::A() : x(0) {\n}\n", 1, 2, blanks(7) + ": x(0) {\n}\n", 1, 2},
      {"colon at the line end", "A::A() :\n  x(0) {}\n", 1, 2, blanks(7) + ":\n  x(0) {}\n", 1, 2},
      {"tab stops", "\tint f() {\n}\n", 1, 2, blanks(12) + "{\n}\n", 1, 2},
  };
  for (const auto &c : cases)
  {
    Fragment f = read("f.cpp", c.contents, c.start, c.end);
    EXPECT_TRUE(f.found) << c.what;
    EXPECT_EQ(f.text, c.text) << c.what;
    EXPECT_EQ(f.start, c.newStart) << c.what;
    EXPECT_EQ(f.end, c.newEnd) << c.what;
  }
}

// No brace or lone colon up to the end line: no body, nothing appended,
// the lines as they were.
TEST_F(CodeFragmentTest, NoBodyInRange)
{
  Fragment f = read("d.cpp", "void f();\nint x = 1;\nstruct S {\n};\n", 1, 2);
  EXPECT_FALSE(f.found);
  EXPECT_EQ(f.text, "");
  EXPECT_EQ(f.start, 1);
  EXPECT_EQ(f.end, 2);

  f = read("e.cpp", "void f()\n", 5, 8);
  EXPECT_FALSE(f.found);
}

// Line-based languages start at the start line itself and copy exactly the
// lines asked for; a file that cannot be read gives an empty body for them
// and no body otherwise.
TEST_F(CodeFragmentTest, LineBasedLanguagesAndMissingFiles)
{
  std::string py = lines(4, "x = 0") + "def f(a):\n    if a:\n        return 1\n    return 2\n\n" + lines(3, "y = 1");
  Fragment f = read("m.py", py, 5, 9);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.text, "def f(a):\n    if a:\n        return 1\n    return 2\n\n");
  EXPECT_EQ(f.start, 5);
  EXPECT_EQ(f.end, 9);

  f = read(m_dir.file("missing.cpp"), 1, 3, "kept");
  EXPECT_FALSE(f.found);
  EXPECT_EQ(f.text, "kept");
  f = read(m_dir.file("missing.py"), 1, 3, "kept");
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.text, "kept");

  // past the end of the file, the end line is the last line there is
  f = read("short.py", "a = 1\nb = 2\n", 2, 10);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.text, "b = 2\n");
  EXPECT_EQ(f.end, 2);

  QCString none;
  int s = 1, e = 1;
  EXPECT_FALSE(readCodeFragment(0, s, e, none));
  EXPECT_FALSE(readCodeFragment("", s, e, none));
}

// A line longer than the read buffer is still one line; the body is
// appended to what the caller had and recoded from INPUT_ENCODING.
TEST_F(CodeFragmentTest, LongLinesAppendingAndRecoding)
{
  std::string longLine(10000, 'x');
  Fragment f = read("l.cpp", "void f() {\n  " + longLine + ";\n}\nint after;\n", 1, 3);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.text, blanks(9) + "{\n  " + longLine + ";\n}\n");
  EXPECT_EQ(f.end, 3);

  Config_getString("INPUT_ENCODING") = "ISO-8859-1";
  Config::optionsChanged();
  resetUtilState();
  f = read(m_dir.write("latin1.cpp", "void f() { /* caf\xe9 */ }\n"), 1, 1, "> ");
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.text, "> { /* caf\xc3\xa9 */ }\n");
}

// With FILTER_SOURCE_FILES the file is read through its filter (the file
// name passed as one quoted word); a failing filter is reported and gives
// no body; a filter whose output is only partly needed is not cut off.
TEST_F(CodeFragmentTest, InputFilter)
{
  std::string path = m_dir.write("it's a \"file\".cpp", "void OLD() {\n  OLD();\n}\n" + lines(50000));
  Config_getString("INPUT_FILTER") = "sed s/OLD/NEW/";
  Config::optionsChanged();
  Fragment f = read(path, 1, 3);
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.text, blanks(11) + "{\n  OLD();\n}\n") << "without FILTER_SOURCE_FILES the filter is not used";

  Config_getBool("FILTER_SOURCE_FILES") = TRUE;
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  f = read(path, 1, 3);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(f.found);
  EXPECT_EQ(f.text, blanks(11) + "{\n  NEW();\n}\n");
  EXPECT_EQ(err, "");

  Config_getString("INPUT_FILTER") = "sh -c 'cat \"$0\"; exit 3'";
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  f = read(path, 1, 3, "kept");
  err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(f.found);
  EXPECT_EQ(f.text, "kept");
  EXPECT_NE(err.find("failed with exit status 3"), std::string::npos) << err;
}

} // namespace
