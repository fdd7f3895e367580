// The line structure check for text rewriters (comment converter,
// preprocessor): the output must have a newline wherever the input has one,
// so that line numbers computed on it stay right. Counting them is what a
// test can check without knowing where each line went.
#ifndef TESTSUPPORT_LINECOUNT_H
#define TESTSUPPORT_LINECOUNT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

inline size_t countNewlines(const std::string &text)
{
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Use as EXPECT_TRUE(sameLineCount(input, output)).
inline ::testing::AssertionResult sameLineCount(const std::string &input, const std::string &output)
{
  size_t in = countNewlines(input);
  size_t out = countNewlines(output);
  if (in == out) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "input has " << in << " newlines, output " << out << "\n--- input\n"
                                       << input << "\n--- output\n"
                                       << output;
}

#endif
