/*
 * Checks how a file name leads to a language, a parser and a Fortran source form, and how user
 * mappings change that. LangMapTest puts a fresh ParserManager into the global
 * Lumenta::parserManager, registers seven fake parsers and then loads the default mapping, so a
 * result can be checked by comparing parser addresses. The mapping and the manager are shared
 * global state, which is why the fixture rebuilds both for each test. The last test needs no
 * parsers and runs on UtilTest alone.
 */
#include "util/util_test_util.h"

#include <map>

#include "model/lumenta.h"
#include "model/parserintf.h"
#include "testsupport/fakeparser.h"

namespace
{

// Keeps the registered parsers by name, so that a test can compare what the manager returns with
// the very object that was registered.
class LangMapTest : public UtilTest
{
protected:
  void SetUp() override
  {
    UtilTest::SetUp();
    Lumenta::parserManager = new ParserManager;
    for (const char *name : {"c", "python", "fortran", "vhdl", "dbusxml", "tcl", "md"})
    {
      FakeParser *p = new FakeParser;
      m_parsers[name] = p;
      // The last argument is true for "c" alone. That makes it the parser returned for extensions
      // nobody registered, such as ".unknown".
      Lumenta::parserManager->registerParser(name, p, qstrcmp(name, "c") == 0);
    }
    // This has to follow the registrations: mapping an extension to a parser name the manager does
    // not know prints an error.
    initDefaultExtensionMapping();
  }
  void TearDown() override
  {
    delete Lumenta::parserManager;
    // The global is cleared so that no later code finds the deleted manager through it.
    Lumenta::parserManager = 0;
    UtilTest::TearDown();
  }
  std::map<std::string, ParserInterface *> m_parsers;
};

} // namespace

TEST_F(LangMapTest, DefaultMapping)
{
  static const struct
  {
    const char *file;
    SrcLangExt lang;
    const char *parser;
  } cases[] = {
      {"Foo.CS", SrcLangExt_CSharp, "c"},
      {"foo.m", SrcLangExt_ObjC, "c"},
      {"foo.M", SrcLangExt_ObjC, "c"},
      {"foo.inc", SrcLangExt_PHP, "c"},
      {"foo", SrcLangExt_Cpp, "c"},
      {"foo.c", SrcLangExt_Cpp, "c"},
      {"foo.cpp", SrcLangExt_Cpp, "c"},
      {"foo.h", SrcLangExt_Cpp, "c"},
      {"foo.unknown", SrcLangExt_Cpp, "c"},
      {"dir.py/file", SrcLangExt_Cpp, "c"},
      {"a.py", SrcLangExt_Python, "python"},
      {"a.F90", SrcLangExt_Fortran, "fortran"},
      {"a.vhdl", SrcLangExt_VHDL, "vhdl"},
      {"a.tcl", SrcLangExt_Tcl, "tcl"},
      {"a.markdown", SrcLangExt_Markdown, "md"},
      {"a.idl", SrcLangExt_IDL, "c"},
      {"a.java", SrcLangExt_Java, "c"},
      {"a.js", SrcLangExt_JS, "c"},
      {"a.d", SrcLangExt_D, "c"},
      {"a.qsf", SrcLangExt_VHDL, "vhdl"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(getLanguageFromFileName(c.file), c.lang) << c.file;
    // Rebuilds the extension from the last dot onwards. For "dir.py/file" that gives ".py/file",
    // which is not registered and so falls to the "c" parser; "foo" has no dot and asks for
    // ".no_extension".
    QCString name = c.file;
    int dot = name.findRev('.');
    QCString ext = dot == -1 ? QCString(".no_extension") : name.mid((uint)dot);
    EXPECT_EQ(Lumenta::parserManager->getParser(ext), m_parsers[c.parser]) << c.file;
  }
}

TEST_F(LangMapTest, UserMappingOverridesDefaults)
{
  // The extension may come with or without its dot and in either letter case, and the language
  // name is matched without regard to case.
  EXPECT_TRUE(updateLanguageMapping("inc", "Fortran"));
  EXPECT_EQ(getLanguageFromFileName("x.inc"), SrcLangExt_Fortran);
  EXPECT_EQ(Lumenta::parserManager->getParser(".inc"), m_parsers["fortran"]);
  EXPECT_TRUE(updateLanguageMapping(".TXT", "C++"));
  EXPECT_EQ(getLanguageFromFileName("notes.txt"), SrcLangExt_Cpp);
  EXPECT_EQ(Lumenta::parserManager->getParser(".txt"), m_parsers["c"]);
  EXPECT_TRUE(updateLanguageMapping("q", "C"));
  EXPECT_EQ(getLanguageFromFileName("a.q"), SrcLangExt_Cpp);

  // An unknown language, "cpp" in place of "C++", and an empty extension are each refused.
  EXPECT_FALSE(updateLanguageMapping("f", "cobol"));
  EXPECT_FALSE(updateLanguageMapping("x", "cpp"));
  EXPECT_FALSE(updateLanguageMapping("", "java"));
  // A refused call leaves the mapping as it was: .f is still Fortran and .x still falls back to
  // C++.
  EXPECT_EQ(getLanguageFromFileName("a.f"), SrcLangExt_Fortran);
  EXPECT_EQ(getLanguageFromFileName("a.x"), SrcLangExt_Cpp);
}

// Fortran's source form follows the extension as compilers take it, and a
// mapping may name it; the letter case of the extension does not matter.
TEST_F(LangMapTest, FortranSourceForm)
{
  EXPECT_EQ(FortranFormat_Free, fortranFormatOfFile("a.F90"));
  EXPECT_EQ(FortranFormat_Free, fortranFormatOfFile("a.f08"));
  EXPECT_EQ(FortranFormat_Fixed, fortranFormatOfFile("a.F"));
  EXPECT_EQ(FortranFormat_Fixed, fortranFormatOfFile("a.for"));
  EXPECT_EQ(FortranFormat_Unknown, fortranFormatOfFile("a.inc"));
  // Overrides the fixed form that .F has by default. The lookup of "a.f" below sees it too,
  // because both spellings share one entry.
  EXPECT_TRUE(updateLanguageMapping("F", "FortranFree"));
  EXPECT_TRUE(updateLanguageMapping("inc", "fortranfixed"));
  EXPECT_EQ(getLanguageFromFileName("a.F"), SrcLangExt_Fortran);
  EXPECT_EQ(Lumenta::parserManager->getParser(".inc"), m_parsers["fortran"]);
  EXPECT_EQ(FortranFormat_Free, fortranFormatOfFile("a.f"));
  EXPECT_EQ(FortranFormat_Fixed, fortranFormatOfFile("a.INC"));
  // Plain "fortran" keeps the form said before.
  EXPECT_TRUE(updateLanguageMapping("f", "fortran"));
  EXPECT_EQ(FortranFormat_Free, fortranFormatOfFile("a.F"));
  // The reset drops the user's forms, and the defaults must then be loaded again before .F is back
  // at fixed form.
  resetUtilState();
  initDefaultExtensionMapping();
  EXPECT_EQ(FortranFormat_Fixed, fortranFormatOfFile("a.F"));
}

TEST_F(LangMapTest, MissingFrontEndIsReportedButTheLanguageIsMapped)
{
  // The replacement manager has no parsers registered, so the assignment to "python" must fail.
  // TearDown deletes this one in place of the first.
  delete Lumenta::parserManager;
  Lumenta::parserManager = new ParserManager;
  testing::internal::CaptureStderr();
  // The call still returns true, since the language itself is known; only the parser assignment is
  // reported.
  EXPECT_TRUE(updateLanguageMapping("pyx", "Python"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Error: Failed to assign extension .pyx to parser python for language Python\n");
  EXPECT_EQ(getLanguageFromFileName("m.pyx"), SrcLangExt_Python);
}

// PHP is the one row where the two separators differ: a backslash in general, "::" when the class
// flag is TRUE. The value cast from 3 must be treated like SrcLangExt_Unknown.
TEST_F(UtilTest, LanguageNamesAndSeparators)
{
  static const struct
  {
    SrcLangExt lang;
    const char *name;
    const char *sep;
    const char *classSep;
  } cases[] = {
      {SrcLangExt_Unknown, "Unknown", "::", "::"},
      {SrcLangExt_IDL, "IDL", "::", "::"},
      {SrcLangExt_Java, "Java", ".", "."},
      {SrcLangExt_CSharp, "C#", ".", "."},
      {SrcLangExt_D, "D", "::", "::"},
      {SrcLangExt_PHP, "PHP", "\\", "::"},
      {SrcLangExt_ObjC, "Objective-C", "::", "::"},
      {SrcLangExt_Cpp, "C++", "::", "::"},
      {SrcLangExt_JS, "Javascript", "::", "::"},
      {SrcLangExt_Python, "Python", ".", "."},
      {SrcLangExt_Fortran, "Fortran", "::", "::"},
      {SrcLangExt_VHDL, "VHDL", ".", "."},
      {SrcLangExt_XML, "XML", "::", "::"},
      {SrcLangExt_Tcl, "Tcl", "::", "::"},
      {SrcLangExt_Markdown, "Markdown", "::", "::"},
      {(SrcLangExt)3, "Unknown", "::", "::"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(str(langToString(c.lang)), c.name);
    EXPECT_EQ(str(getLanguageSpecificSeparator(c.lang, FALSE)), c.sep) << c.name;
    EXPECT_EQ(str(getLanguageSpecificSeparator(c.lang, TRUE)), c.classSep) << c.name;
  }
}
