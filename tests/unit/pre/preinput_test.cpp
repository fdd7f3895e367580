// The preprocessor's input: each read fills most of the scanner's buffer,
// and the line ends read ahead after a function-like macro's name that no
// argument list follows go back in front of the buffer's first token, also
// when they straddle the end of a read.
#include "pre/prefixture.h"

namespace
{

class PreInputTest : public PreTest
{
};

TEST_F(PreInputTest, LineEndsReadAheadGoBackAcrossARefill)
{
  setBool("MACRO_EXPANSION", TRUE);
  const std::string head = "#define F(x) x\n";
  const std::string lineEnds(3000, '\n');
  // the first read ends near 192 KB; the name sits just before it, on it,
  // and just after it
  for (size_t at : {196000u, 196600u, 196605u, 196606u, 196607u, 196610u, 197000u})
  {
    std::string pad(at - head.size(), 'a');
    for (size_t i = 80; i < pad.size(); i += 81) pad[i] = '\n';
    std::string input = head + pad + " F" + lineEnds + "y;\n";
    std::string out = run(input);
    std::string tail = " F" + lineEnds + "y;\n";
    ASSERT_GE(out.size(), tail.size()) << at;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << at;
    EXPECT_TRUE(sameLineCount(input, out)) << at;
  }
}

TEST_F(PreInputTest, LongTokenIsKeptWhole)
{
  // longer than the first buffer, so flex grows it while reading the token
  std::string id(700000, 'x');
  for (size_t i = 0; i < id.size(); i += 7) id[i] = (char)('a' + i % 26);
  std::string out = run("int " + id + ";\nint b;\n");
  EXPECT_EQ(out, "int " + id + ";\nint b;\n");
}

} // namespace
