/*
 * Gives the utility tests a base fixture that resets configuration and remembered utility state
 * around each test.
 */
#ifndef LUMENTA_TESTS_UTIL_TEST_UTIL_H
#define LUMENTA_TESTS_UTIL_TEST_UTIL_H

#include <gtest/gtest.h>

#include <string>

#include "config/config.h"
#include "config/config_test_util.h"
#include "util/util.h"

// Every option at its default and nothing remembered by the utilities.
class UtilTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::optionsChanged();
    freshConfig();
    resetUtilState();
  }
  void TearDown() override
  {
    Config::optionsChanged();
    resetUtilState();
    Config::deleteInstance();
  }
};

// A QCString without data becomes an empty string, so tests can compare it directly.
inline std::string str(const QCString &s) { return s.data() ? std::string(s.data(), s.length()) : std::string(); }

#endif
