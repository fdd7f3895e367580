// Progress, warning and error reporters.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "config/config.h"
#include "config/config_test_util.h"
#include "base/debug.h"
#include "config/message.h"

namespace
{

// Runs the message reporters under changed options and compares what reaches standard error,
// standard output or a log file with exact expected text. The warning format, log target, version
// hook, once-per-place mode and record of missing output are shared by the whole process, so the
// fixture starts from a fresh configuration and clears state again afterwards. A test that changes
// WARN_FORMAT or WARN_LOGFILE has to call initWarningFormat() again, after
// Config::optionsChanged() and resetWarningState(), before it reports anything.
class MessageTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    // Takes the format from the configuration, so it has to follow freshConfig().
    initWarningFormat();
  }
  void TearDown() override
  {
    resetMissingOutput();
    resetWarningState();
    // The hook outlives the test that sets it; left in place it would supply $version texts to
    // later tests.
    setWarnFileVersionHook(nullptr);
    Config::deleteInstance();
  }
  // Googletest builds a new fixture object for each test, so log files of one test are not seen by
  // another.
  ScratchDir m_dir;
};

// Binary mode keeps line ends as they were written, so the comparison is exact. A file that cannot
// be opened gives an empty string, which then fails against the expected log text.
std::string slurp(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST_F(MessageTest, LocatedWarningsFollowTheFormat)
{
  testing::internal::CaptureStderr();
  warn("a.cpp", 12, "value %d is %s", 5, "odd");
  warn(nullptr, 3, "no file");
  // The text is no printf format here: as one, "% s" in "100% sure" would be read as a conversion
  // with no argument to fill it.
  warn_simple("b.cpp", 7, "100% sure, at $line");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.cpp:12: Warning: value 5 is odd\n"
                                                    "<unknown>:3: Warning: no file\n"
                                                    "b.cpp:7: Warning: 100% sure, at $line\n");

  // With $text ahead of $file the expected lines show that the "Warning: " prefix belongs to
  // $text, not to the start of the line.
  Config_getString("WARN_FORMAT") = "$version|$text|$file($line)";
  Config::optionsChanged();
  resetWarningState();
  initWarningFormat();
  setWarnFileVersionHook([](const char *file) { return QCString(std::string(file) == "v.c" ? "1.2" : ""); });
  testing::internal::CaptureStderr();
  warn("v.c", 1, "x");
  warn("w.c", 2, "y");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "1.2|Warning: x|v.c(1)\n|Warning: y|w.c(2)\n");
}

// Only the format's own keywords are replaced: the same words in the file
// name or the message (PHP parameters are named $file, $line, $version)
// stay as written.
TEST_F(MessageTest, KeywordsInsideTheInsertedTextsStay)
{
  Config_getString("WARN_FORMAT") = "$file:$line:$version: $text";
  Config::optionsChanged();
  resetWarningState();
  initWarningFormat();
  // The version is itself a keyword, so a replacement that scanned its own result again would put
  // the message in twice.
  setWarnFileVersionHook([](const char *) { return QCString("$text"); });
  testing::internal::CaptureStderr();
  warn("dir/$line.php", 4, "argument list of V::a($version='1.1', $line=2, $file='f', $text)");
  warn_doc_error("$file", 5, "%s", "$$version$");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "dir/$line.php:4:$text: Warning: argument list of V::a($version='1.1', $line=2, $file='f', $text)\n"
            "$file:5:$text: Warning: $$version$\n");
}

// A text parsed for several places reports its faults once: a message
// repeats only with another file, line or text, or without a file.
TEST_F(MessageTest, RepeatedMessagesArePrintedOnce)
{
  setWarnOncePerPlace(true);
  testing::internal::CaptureStderr();
  // This call and the next two go through different reporters but end in the same file, line and
  // finished text, so one line is expected for the three. The format string alone does not decide:
  // "%s" filled with "y" is printed as a new message.
  warn("a.h", 4, "unable to resolve %s", "x");
  warn_doc_error("a.h", 4, "unable to resolve %s", "x");
  warn_simple("a.h", 4, "unable to resolve x");
  warn("a.h", 4, "unable to resolve %s", "y");
  warn("a.h", 5, "unable to resolve %s", "x");
  warn("b.h", 4, "unable to resolve %s", "x");
  warn(nullptr, 1, "no file");
  warn(nullptr, 1, "no file");
  warn_uncond("unlocated\n");
  warn_uncond("unlocated\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.h:4: Warning: unable to resolve x\n"
                                                    "a.h:4: Warning: unable to resolve y\n"
                                                    "a.h:5: Warning: unable to resolve x\n"
                                                    "b.h:4: Warning: unable to resolve x\n"
                                                    "<unknown>:1: Warning: no file\n"
                                                    "<unknown>:1: Warning: no file\n"
                                                    "Warning: unlocated\nWarning: unlocated\n");

  // a new run starts with nothing printed; without the mode all repeat
  setWarnOncePerPlace(true);
  testing::internal::CaptureStderr();
  warn("a.h", 4, "unable to resolve %s", "x");
  // Switching the mode off also lifts the block on the message just printed, so both calls below
  // print it again, three lines in all.
  setWarnOncePerPlace(false);
  warn("a.h", 4, "unable to resolve %s", "x");
  warn("a.h", 4, "unable to resolve %s", "x");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "a.h:4: Warning: unable to resolve x\n"
                                                    "a.h:4: Warning: unable to resolve x\n"
                                                    "a.h:4: Warning: unable to resolve x\n");
}

TEST_F(MessageTest, EachReporterHasItsOwnGate)
{
  // Six reporters run for each case, and the expected text lists those that still speak. WARNINGS
  // silences both warn and warn_simple, leaving four lines; the other two options silence one
  // reporter each, leaving five. Neither warn_uncond nor err is stopped by these options.
  const struct
  {
    const char *option;
    std::string expected;
  } cases[] = {
      {"WARNINGS", "f:3: Warning: undoc\nf:4: Warning: docerr\nWarning: uncond 1\nError: err 2\n"},
      {"WARN_IF_UNDOCUMENTED", "f:1: Warning: warn\nf:2: Warning: simple\nf:4: Warning: docerr\n"
                               "Warning: uncond 1\nError: err 2\n"},
      {"WARN_IF_DOC_ERROR", "f:1: Warning: warn\nf:2: Warning: simple\nf:3: Warning: undoc\n"
                            "Warning: uncond 1\nError: err 2\n"},
  };
  for (const auto &c : cases)
  {
    // Brings back the option the previous case switched off, so that each case tests a single
    // gate.
    freshConfig();
    Config_getBool(c.option) = FALSE;
    Config::optionsChanged();
    testing::internal::CaptureStderr();
    warn("f", 1, "warn");
    warn_simple("f", 2, "simple");
    warn_undoc("f", 3, "undoc");
    warn_doc_error("f", 4, "docerr");
    warn_uncond("uncond %d\n", 1);
    err("err %d\n", 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected) << c.option;
  }
}

TEST_F(MessageTest, ProgressMessages)
{
  testing::internal::CaptureStdout();
  msg("step %d\n", 1);
  Config_getBool("QUIET") = TRUE;
  Config::optionsChanged();
  msg("hidden\n");
  Config_getBool("QUIET") = FALSE;
  Config::optionsChanged();
  Debug::setFlag("time");
  msg("timed\n");
  Debug::clearFlag("time");
  std::string out = testing::internal::GetCapturedStdout();
  // "step 1", then seconds with three decimals before the timed message
  const std::string head = "step 1\n", tail = " sec: timed\n";
  // Stops the test on short output: the unsigned subtractions below would wrap around and substr
  // would throw.
  ASSERT_GT(out.size(), head.size() + tail.size()) << out;
  EXPECT_EQ(out.substr(0, head.size()), head);
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  std::string secs = out.substr(head.size(), out.size() - head.size() - tail.size());
  size_t dot = secs.find('.');
  ASSERT_NE(dot, std::string::npos) << out;
  // For "0.012" the size is 5 and the dot is at 1, so 5 - 1 - 1 = 3 decimals.
  EXPECT_EQ(secs.size() - dot - 1, 3u) << out;
  // Also proves that the quiet message is gone, since its letters would stand between head and
  // tail.
  EXPECT_EQ(secs.find_first_not_of("0123456789."), std::string::npos) << out;
}

TEST_F(MessageTest, LongWarningsAreCut)
{
  std::string longText(5000, 'x');
  testing::internal::CaptureStderr();
  warn("f", 1, "%s", longText.c_str());
  std::string out = testing::internal::GetCapturedStderr();
  // The limit of 4095 characters includes the 9 of "Warning: ", so 4086 of the 5000 remain. The
  // place in front and the line end are not counted in it.
  EXPECT_EQ(out, "f:1: Warning: " + std::string(4095 - 9, 'x') + "\n");
}

TEST_F(MessageTest, WarningLog)
{
  const std::string log = m_dir.path() + "/warn.log";
  Config_getString("WARN_LOGFILE") = log.c_str();
  Config::optionsChanged();
  resetWarningState();
  initWarningFormat();
  warn("f", 1, "to the log");
  err("an error\n");
  // Ends the use of the log before slurp() reads it, as text still in an open stream's buffer
  // would not be in the file yet.
  resetWarningState();
  EXPECT_EQ(slurp(log), "f:1: Warning: to the log\nError: an error\n");

  // a log that cannot be opened is announced once, and standard error is used
  const std::string bad = m_dir.path() + "/no/such/dir/warn.log";
  Config_getString("WARN_LOGFILE") = bad.c_str();
  Config::optionsChanged();
  testing::internal::CaptureStderr();
  // Runs inside the capture because the notice about the failed open is expected as well, ahead of
  // both messages.
  initWarningFormat();
  warn("f", 2, "on stderr");
  err("and the error\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: could not open WARN_LOGFILE `" + bad +
                                                        "' for writing; warnings go to standard error\n"
                                                        "f:2: Warning: on stderr\nError: and the error\n");
}

// The parts of the output tools did not make: counted by kind, a named part
// once, said in one line in the order of the kinds.
TEST_F(MessageTest, MissingPartsAreCountedAndSaidInOneLine)
{
  testing::internal::CaptureStderr();
  reportMissingOutput();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(missingOutputSummary(), "");

  // The name joins the output format and the source file, so the same chart counts once for html
  // and once for latex.
  noteMissingOutput(MissingChart, "html\na.msc");
  EXPECT_EQ(missingOutputSummary(), "1 part of the output is missing: 1 chart (mscgen failed)");
  noteMissingOutput(MissingChart, "html\na.msc"); // its map
  noteMissingOutput(MissingChart, "latex\na.msc");
  // Without a name there is nothing to recognise a repeat by, so both calls count.
  noteMissingOutput(MissingFormulaLatex);
  noteMissingOutput(MissingFormulaLatex);
  noteMissingOutput(MissingGraph, "html\na.msc"); // another kind: not the chart
  noteMissingOutput(MissingQtHelp);
  EXPECT_EQ(missingOutputCount(MissingChart), 2);
  // Two charts, two formulas, one graph and one help file make 6. The notes below number 7, one
  // for each call, because the repeated html chart is kept there although it is not counted again.
  EXPECT_EQ(missingOutputTotal(), 6);
  EXPECT_EQ(missingOutputNotes().size(), 7u);
  // The graph comes first although it was noted after the charts and formulas: the order is that
  // of the kinds, not of the calls.
  const char *line = "Error: 6 parts of the output are missing: 1 graph (dot failed), 2 charts (mscgen failed), "
                     "2 formulas (latex failed), 1 Qt help file (qhelpgenerator failed)\n";
  testing::internal::CaptureStderr();
  reportMissingOutput();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), line);

  // with a log file: in the log and on standard error
  const std::string log = m_dir.path() + "/warn.log";
  Config_getString("WARN_LOGFILE") = log.c_str();
  Config::optionsChanged();
  resetWarningState();
  initWarningFormat();
  testing::internal::CaptureStderr();
  // Reporting does not clear the counts, so the same line is expected a second time.
  reportMissingOutput();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
  resetWarningState();
  EXPECT_EQ(slurp(log), line);

  resetMissingOutput();
  EXPECT_EQ(missingOutputTotal(), 0);
  EXPECT_TRUE(missingOutputNotes().empty());
}

} // namespace
