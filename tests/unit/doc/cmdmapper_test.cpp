// Command and tag lookups: case rules, synonyms and the section bit.
#include <gtest/gtest.h>

#include "doc/cmdmapper.h"

// Looks names up in the two shared mappers and in two built from a small table, and compares the
// ids they return. Command names must match in case, while tag names are found in any case.
// Several names may share one id, and an unknown, empty or null name gives 0. Commands that open a
// section carry SIMPLESECT_BIT inside their id, so one mask tells them apart.
TEST(CmdMapperTest, CommandsAreCaseSensitive)
{
  const struct
  {
    const char *name;
    int id;
  } cases[] = {
      {"ref", CMD_REF},
      {"Ref", 0},
      {"see", CMD_SEE},
      {"sa", CMD_SEE},
      {"a", CMD_EMPHASIS},
      {"em", CMD_EMPHASIS},
      {"e", CMD_EMPHASIS},
      {"c", CMD_CODE},
      {"p", CMD_CODE},
      {"code", CMD_STARTCODE},
      {"\\", CMD_BSLASH},
      {"\"", CMD_QUOTE},
      {"|", CMD_PIPE},
      {"::", CMD_DCOLON},
      {"rtfonly", CMD_RTFONLY},
      {"throws", CMD_EXCEPTION},
      {"returns", CMD_RETURN},
      {"result", CMD_RETURN},
      {"remarks", CMD_REMARK},
      {"arg", CMD_LI},
      {"_internalref", CMD_INTERNALREF},
      {"copyright", CMD_COPYRIGHT},
      {"form", CMD_FORMULA},
      {"nosuchcommand", 0},
      {"", 0},
      {nullptr, 0},
  };
  for (const auto &c : cases) EXPECT_EQ(Mappers::cmdMapper->map(c.name), c.id) << (c.name ? c.name : "(null)");

  // section-opening commands carry the bit, others do not
  EXPECT_EQ(CMD_SEE, 0x1034);
  EXPECT_TRUE(Mappers::cmdMapper->map("see") & SIMPLESECT_BIT);
  EXPECT_TRUE(Mappers::cmdMapper->map("xrefitem") & SIMPLESECT_BIT);
  EXPECT_TRUE(Mappers::cmdMapper->map("tparam") & SIMPLESECT_BIT);
  EXPECT_FALSE(Mappers::cmdMapper->map("ref") & SIMPLESECT_BIT);
  EXPECT_FALSE(Mappers::cmdMapper->map("copydoc") & SIMPLESECT_BIT);
}

// Commands and tags have separate tables, so one name can mean two things: "c" is CMD_CODE as a
// command but XML_C as a tag.
TEST(CmdMapperTest, TagsAreLowerCasedFirst)
{
  const struct
  {
    const char *name;
    int id;
  } cases[] = {
      {"TABLE", HTML_TABLE},
      {"Table", HTML_TABLE},
      {"table", HTML_TABLE},
      {"tt", XML_C},
      {"kbd", XML_C},
      {"c", XML_C},
      {"code", HTML_CODE},
      {"dfn", HTML_CODE},
      {"var", HTML_EMPHASIS},
      {"I", HTML_EMPHASIS},
      {"strong", HTML_BOLD},
      {"description", XML_DESCRIPTION},
      {"p", HTML_P},
      {"h6", HTML_H6},
      {"h7", 0},
      {"inheritdoc", XML_INHERITDOC},
      {"BlockQuote", HTML_BLOCKQUOTE},
      {"", 0},
      {nullptr, 0},
  };
  for (const auto &c : cases) EXPECT_EQ(Mappers::htmlTagMapper->map(c.name), c.id) << (c.name ? c.name : "(null)");
}

TEST(CmdMapperTest, TablesBuildTheirOwnMappers)
{
  // The entry with the null name ends the table.
  static const CommandMap table[] = {{"x", 5}, {"X", 6}, {"x", 7}, {0, 0}};
  Mapper cs(table, true);
  Mapper ci(table, false);
  EXPECT_EQ(cs.map("X"), 6);
  EXPECT_EQ(ci.map("X"), ci.map("x")); // one lookup for both spellings
  // The table holds "x" twice, with 5 and 7; the test accepts either id.
  EXPECT_NE(cs.map("x"), 0);
  EXPECT_EQ(cs.map("y"), 0);
}
