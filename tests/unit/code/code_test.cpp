// The plain listing writer: which lines it writes, with which numbers.
#include "code/code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/filedef.h"
#include "output/recording_generator.h"

namespace
{

struct ListingCase
{
    const char *name;
    const char *text;
    bool withFile;
    bool numbers;
    int startLine, endLine;
    std::vector<std::string> log;
};

class ParseCCodeTest : public ::testing::TestWithParam<ListingCase>
{
};

TEST_P(ParseCCodeTest, WritesTheLinesInRange)
{
    const ListingCase &c = GetParam();
    RecordingGenerator gen(OutputGenerator::Html, "html");
    FileDef fd("/p/", "a.h");
    parseCCode(gen, 0, c.text, FALSE, 0, c.withFile ? &fd : 0, c.startLine, c.endLine, FALSE, 0, c.numbers, 0);
    EXPECT_EQ(gen.log, c.log);
}

const ListingCase g_cases[] = {
    {"EmptyText", "", true, true, -1, -1, {}},
    {"WholeFileNumberedFromOne",
     "#include <vector>\n\tint a;\n",
     true,
     true,
     -1,
     -1,
     {"writeLineNumber(null, null, null, 1)", "startCodeLine(true)", "codify(\"#include <vector>\")",
      "endCodeLine()", "writeLineNumber(null, null, null, 2)", "startCodeLine(true)", "codify(\"\tint a;\")",
      "endCodeLine()"}},
    {"LastLineWithoutLineEnd",
     "a\n\nb",
     true,
     true,
     -1,
     -1,
     {"writeLineNumber(null, null, null, 1)", "startCodeLine(true)", "codify(\"a\")", "endCodeLine()",
      "writeLineNumber(null, null, null, 2)", "startCodeLine(true)", "endCodeLine()",
      "writeLineNumber(null, null, null, 3)", "startCodeLine(true)", "codify(\"b\")", "endCodeLine()"}},
    {"FragmentStopsAtEndLine",
     "x\ny\nz\n",
     true,
     true,
     41,
     42,
     {"writeLineNumber(null, null, null, 41)", "startCodeLine(true)", "codify(\"x\")", "endCodeLine()",
      "writeLineNumber(null, null, null, 42)", "startCodeLine(true)", "codify(\"y\")", "endCodeLine()"}},
    {"NoFileNoNumbers", "x\n", false, true, -1, -1, {"startCodeLine(false)", "codify(\"x\")", "endCodeLine()"}},
    {"NumbersNotAsked", "x\n", true, false, -1, -1, {"startCodeLine(false)", "codify(\"x\")", "endCodeLine()"}},
};

INSTANTIATE_TEST_SUITE_P(Listings, ParseCCodeTest, ::testing::ValuesIn(g_cases),
                         [](const ::testing::TestParamInfo<ListingCase> &i) { return std::string(i.param.name); });

} // namespace
