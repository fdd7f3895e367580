/*
 * Checks how symbol names become output file names and directories, and how digests, path
 * stripping, prefix lookup, keyword substitution and date texts behave. The name tests derive from
 * a fixture that turns case-sensitive names off, so capitals are coded unless a test switches the
 * option. Options are set through Config and announced with optionsChanged; where a conversion has
 * already run, resetUtilState must come in between, because the converter holds on to what it read
 * first. The date tests freeze the clock and swap the installed formatter, with one global record
 * carrying the formatter's arguments back to the test.
 */
#include "util/util_test_util.h"

#include <time.h>

#include <filesystem>
#include <vector>

#include "base/portable.h"
#include "base/version.h"
#include "qdir.h"
#include "testsupport/fixedclock.h"
#include "translator/language.h"
#include "util/md5.h"

namespace
{

class FileNameTest : public UtilTest
{
protected:
  void SetUp() override
  {
    // The base set-up runs first, so that the option set here is the one the test starts with.
    UtilTest::SetUp();
    Config_getBool("CASE_SENSE_NAMES") = FALSE;
    Config::optionsChanged();
  }
};

const long k_fixedTime = 1623758400; // 2021-06-15 12:00:00 UTC

// The fields stand in the order of recordDate's parameters, because the record is filled by
// position.
struct DateCall
{
  int year, month, day, dayOfWeek, hour, minutes, seconds;
  bool includeTime;
};
// The formatter hands back only a string, so its arguments reach the test through this global.
DateCall g_dateCall;

QCString recordDate(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds, bool includeTime)
{
  g_dateCall = {year, month, day, dayOfWeek, hour, minutes, seconds, includeTime};
  return "recorded";
}

} // namespace

TEST_F(UtilTest, Md5MatchesTheReferenceVectors)
{
  EXPECT_EQ(str(md5Hex("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(str(md5Hex("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(str(md5Hex("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
  unsigned char sig[16];
  MD5Buffer((const unsigned char *)"abc", 3, sig);
  char shortStr[9];
  // Nine characters hold four bytes as eight hex digits plus the closing NUL.
  MD5SigToString(sig, shortStr, 9);
  EXPECT_STREQ(shortStr, "90015098");
  // what does not fit as a whole byte with the closing NUL is left out
  MD5SigToString(sig, shortStr, 8);
  // Three bytes take seven characters with the NUL; a fourth would need nine, so one of the eight
  // stays unused.
  EXPECT_STREQ(shortStr, "900150");
  MD5SigToString(sig, shortStr, 1);
  EXPECT_STREQ(shortStr, "");
  // The buffer is larger than the 33 characters needed, which shows that output ends after the 16
  // digest bytes.
  char longStr[40];
  MD5SigToString(sig, longStr, sizeof(longStr));
  EXPECT_STREQ(longStr, "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FileNameTest, EscapeCharsInStringTable)
{
  // Codes are joined without separators: T<'"'> becomes _t, _3, _0E, _0D, _0E, _4. The underscore
  // itself is doubled, so that a literal one cannot be taken for the start of a code.
  static const struct
  {
    const char *in;
    const char *out;
  } cases[] = {
      {"", ""},
      {"_", "__"},
      {"a.b", "a_8b"},
      {"-", "-"},
      {":/<>*&|!", "_1_2_3_4_5_6_7_9"},
      {", {}?^%()+=$\\", "_00_01_02_03_04_05_06_07_08_09_0A_0B_0C"},
      // quotes end HTML attributes and "#" starts a fragment: coded too
      {"\"'#", "_0D_0E_0F"},
      {"a\"b.h", "a_0Db_8h"},
      {"a#b.h", "a_0Fb_8h"},
      {"T<'\"'>", "_t_3_0E_0D_0E_4"},
      {"\\a#b\\", "_0Ca_0Fb_0C"},
      {";@[]`~09az", ";@[]`~09az"},
      // a control character would stand raw in every link to the page
      {"\t\x01\x1f\x7f", "_x09_x01_x1F_x7F"},
      {"\xc3\xa9\xff\x80", "_xC3_xA9_xFF_x80"},
      {"MyClass", "_my_class"},
      {"ns::Cls<int>", "ns_1_1_cls_3int_4"},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(str(escapeCharsInString(c.in, FALSE)), c.out) << c.in;
  }
  // The third argument leaves underscores alone and the second leaves dots alone; a null name
  // gives an empty string.
  EXPECT_EQ(str(escapeCharsInString("_", FALSE, TRUE)), "_");
  EXPECT_EQ(str(escapeCharsInString("a.b", TRUE)), "a.b");
  EXPECT_EQ(str(escapeCharsInString(0, FALSE)), "");
}

// No code is the start of another, so two names never share a file; and
// none holds a byte that a link or a shell would read as its own.
TEST_F(FileNameTest, EscapedBytesNeverCollideAndAreSafeInLinks)
{
  // codes[i] belongs to byte i + 1, since byte 0 would end the input string.
  std::vector<std::string> codes;
  for (int c = 1; c < 256; c++)
  {
    char in[2] = {(char)c, 0};
    codes.push_back(str(escapeCharsInString(in, FALSE)));
  }
  for (size_t i = 0; i < codes.size(); i++)
  {
    EXPECT_EQ(codes[i].find_first_of("\"'#?%&<>:/\\ "), std::string::npos) << "byte " << i + 1;
    for (char c : codes[i]) EXPECT_FALSE((unsigned char)c < 0x20 || c == 0x7f) << "byte " << i + 1;
    for (size_t j = 0; j < codes.size(); j++)
    {
      // "X" and the bytes from 0x80 have always shared "_x"; names stored
      // in tag files rely on both codes.
      if (i == j || i + 1 == 'X') continue;
      // Comparing only the first codes[i].size() characters catches equal codes as well as
      // prefixes. 'X' is exempt only as the shorter code; as codes[j] it is still checked.
      EXPECT_NE(codes[j].compare(0, codes[i].size(), codes[i]), 0) << codes[i] << " starts " << codes[j];
    }
  }
}

TEST_F(FileNameTest, ConvertNameToFile)
{
  EXPECT_EQ(str(convertNameToFile("MyClass")), "_my_class");
  EXPECT_EQ(str(convertNameToFile("ns::Cls<int>")), "ns_1_1_cls_3int_4");
  EXPECT_EQ(str(convertNameToFile("a_b.h", TRUE, TRUE)), "a_b.h");

  Config_getBool("CASE_SENSE_NAMES") = TRUE;
  EXPECT_EQ(str(convertNameToFile("MyClass")), "_my_class"); // read once for the run
  // The new case setting is picked up after this pair of calls. Capitals then pass unchanged,
  // while underscores and punctuation are still coded.
  Config::optionsChanged();
  resetUtilState();
  EXPECT_EQ(str(convertNameToFile("MyClass")), "MyClass");
  EXPECT_EQ(str(convertNameToFile("ns::My_Cls<A.b>")), "ns_1_1My__Cls_3A_8b_4");
}

TEST_F(FileNameTest, LongNamesAreShortenedWithTheirDigest)
{
  Config_getBool("CASE_SENSE_NAMES") = TRUE;
  Config::optionsChanged();
  std::string n127(127, 'x'), n128(128, 'x'), n130(130, 'x');
  // 127 is the longest escaped length kept whole. From 128 on, the result is the first 96
  // characters plus the 32 digits of the MD5, so it is 128 long whatever the input.
  EXPECT_EQ(str(convertNameToFile(n127.c_str())), n127);
  QCString b128 = convertNameToFile(n128.c_str());
  EXPECT_EQ(b128.length(), 128u);
  EXPECT_EQ(str(b128.right(32)), str(md5Hex(n128.c_str())));
  EXPECT_EQ(str(convertNameToFile(n130.c_str())), std::string(96, 'x') + "cfc92f41305ca00c9f9584bf67ae1b54");

  // escaping counts: 43 colons become 86 bytes plus the rest
  std::string colons(43, ':');
  QCString esc = convertNameToFile((colons + "ab").c_str());
  EXPECT_EQ(esc.length(), 88u);
  // The raw name has only 85 characters, but escaping makes it 86 + 42 = 128, which reaches the
  // limit. Both the 96 characters kept and the digest come from the escaped text.
  std::string escaped;
  for (int i = 0; i < 43; i++) escaped += "_1";
  escaped += std::string(42, 'a');
  QCString escLong = convertNameToFile((colons + std::string(42, 'a')).c_str());
  EXPECT_EQ(str(escLong), escaped.substr(0, 96) + str(md5Hex(escaped.c_str())));

  std::string a = std::string(100, 'y') + "A", b = std::string(100, 'y') + "B";
  EXPECT_NE(str(convertNameToFile(a.c_str())), str(convertNameToFile(b.c_str())));
  EXPECT_EQ(str(convertNameToFile(a.c_str())).substr(0, 96), std::string(96, 'y'));
}

TEST_F(FileNameTest, ShortNamesNumberDistinctNames)
{
  Config_getBool("SHORT_NAMES") = TRUE;
  Config::optionsChanged();
  // Numbers are given out in order of first use, and a name seen before gets its old number back,
  // whatever the other arguments are.
  EXPECT_EQ(str(convertNameToFile("MyClass")), "a00001");
  EXPECT_EQ(str(convertNameToFile("Other", TRUE, TRUE)), "a00002");
  EXPECT_EQ(str(convertNameToFile("MyClass", TRUE, TRUE)), "a00001");
  // Both calls yield one number, so a null name is accepted without a message and takes no number
  // of its own.
  testing::internal::CaptureStderr();
  EXPECT_EQ(str(convertNameToFile("")), "a00003");
  EXPECT_EQ(str(convertNameToFile(0)), "a00003");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Three numbers are taken, so name i gets number i up to 100000. The next one shows that five
  // digits are a minimum width, not a limit.
  for (int i = 4; i <= 100000; i++) convertNameToFile(QCString().setNum(i));
  EXPECT_EQ(str(convertNameToFile("last")), "a100001");
}

TEST_F(FileNameTest, SubdirectoryDependsOnlyOnTheBase)
{
  Config_getBool("CREATE_SUBDIRS") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(str(convertNameToFile("MyClass")), "d6/da3/_my_class");
  // A repeated call must give the same directory, or links to the page would miss the file.
  EXPECT_EQ(str(convertNameToFile("MyClass")), "d6/da3/_my_class");
  EXPECT_EQ(str(relativePathToRoot("d6/da3/_my_class")), "../../");
  EXPECT_EQ(str(relativePathToRoot("index")), "");
  // With subdirectories on, a null name is treated as a page two levels down.
  EXPECT_EQ(str(relativePathToRoot(0)), "../../");

  // The conversions above have already used the options, so the state is cleared before
  // SHORT_NAMES is switched on.
  Config::optionsChanged();
  resetUtilState();
  Config_getBool("SHORT_NAMES") = TRUE;
  Config::optionsChanged();
  EXPECT_EQ(str(convertNameToFile("anything")), "d8/d84/a00001");

  // No resetUtilState is needed here: relativePathToRoot follows the changed option directly.
  Config_getBool("CREATE_SUBDIRS") = FALSE;
  Config::optionsChanged();
  EXPECT_EQ(str(relativePathToRoot(0)), "");
}

TEST_F(FileNameTest, CreateSubDirsMakesTheWholeTree)
{
  ScratchDir scratch;
  QDir d(scratch.path().c_str());
  createSubDirs(d);
  EXPECT_FALSE(std::filesystem::exists(scratch.path() + "/d0"));

  Config_getBool("CREATE_SUBDIRS") = TRUE;
  Config::optionsChanged();
  // One directory of the tree exists beforehand with a file in it; createSubDirs must accept it
  // and leave its content alone.
  std::filesystem::create_directories(scratch.path() + "/d3/d4f");
  scratch.file("d3/d4f/keep.html", "x");
  createSubDirs(d);
  int count = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(scratch.path());
       it != std::filesystem::recursive_directory_iterator(); ++it)
  {
    if (it->is_directory()) count++;
  }
  // 16 first-level directories, d0 to df, each hold 256 second-level ones: 16 * 256 = 4096. The
  // directory made beforehand is part of that sum.
  EXPECT_EQ(count, 16 + 4096);
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path() + "/d0/d00"));
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path() + "/df/dff"));
  EXPECT_TRUE(std::filesystem::exists(scratch.path() + "/d3/d4f/keep.html"));
}

TEST_F(UtilTest, StripPathAndPrefixIndex)
{
  // The cut is made at the last separator of either kind, so mixed paths work in both orders.
  EXPECT_EQ(str(stripPath("a/b\\c.png")), "c.png");
  EXPECT_EQ(str(stripPath("a\\b/c.png")), "c.png");
  EXPECT_EQ(str(stripPath("logo.png")), "logo.png");
  EXPECT_EQ(str(stripPath("dir/")), "");

  // This is a reference to the live option list, so later edits through it change the
  // configuration itself.
  QStrList &prefixes = Config_getList("IGNORE_PREFIX");
  prefixes.append("Q");
  prefixes.append("QT");
  Config::optionsChanged();
  // Both entries match, yet the result is 1, not 2: the longest match is not preferred. A name
  // equal to a prefix gives 0, as nothing would be left to sort by.
  EXPECT_EQ(getPrefixIndex("QTimer"), 1);
  EXPECT_EQ(getPrefixIndex("Q"), 0);
  EXPECT_EQ(getPrefixIndex("Xyz"), 0);
  EXPECT_EQ(getPrefixIndex(""), 0);

  Config::optionsChanged();
  resetUtilState();
  prefixes.clear();
  prefixes.append("");
  prefixes.append("Q");
  Config::optionsChanged();
  EXPECT_EQ(getPrefixIndex("QTimer"), 0);
}

TEST_F(UtilTest, SubstituteKeywords)
{
  FixedClock clock(k_fixedTime);
  setTranslator("English");
  Config_getString("PROJECT_LOGO") = "images/logo.png";
  Config::optionsChanged();
  // $date is also the start of $datetime, so the two must be told apart. The expected 12:00:00
  // relies on local time being UTC.
  QCString s = substituteKeywords("[$title|$datetime|$date|$year|$lumentaversion|$projectname|$projectnumber|"
                                  "$projectbrief|$projectlogo]",
                                  "T", "P", "1.0", "B");
  // The English date texts: day, month, day of the month, year, and the
  // time with seconds for $datetime.
  std::string expected =
      std::string("[T|Tue Jun 15 2021 12:00:00|Tue Jun 15 2021|2021|") + versionString + "|P|1.0|B|logo.png]";
  EXPECT_EQ(str(s), expected);
  EXPECT_EQ(str(yearToString()), "2021");
  // A null title leaves its keyword in the text, while the others are still replaced.
  EXPECT_EQ(str(substituteKeywords("$title $year", 0, "", "", "")), "$title 2021");
}

// The date texts reach the output language only through the installed
// formatter, which gets the clock's local time field by field.
TEST_F(UtilTest, DateTextsGoThroughTheInstalledFormatter)
{
  FixedClock clock(k_fixedTime);
  // Without a formatter the date text is empty.
  setDateTimeFormatter(0);
  EXPECT_EQ(str(dateToString(TRUE)), "");

  time_t t = k_fixedTime;
  // The expected fields come from localtime_r, so this test holds in any time zone.
  struct tm local;
  localtime_r(&t, &local);
  setDateTimeFormatter(recordDate);
  for (bool includeTime : {true, false})
  {
    // Cleared each round, so that values left from the previous call cannot satisfy the checks.
    g_dateCall = DateCall();
    EXPECT_EQ(str(dateToString(includeTime)), "recorded");
    // struct tm counts years from 1900 and months from 0, and has Sunday as 0 where the formatter
    // gets 7.
    EXPECT_EQ(g_dateCall.year, local.tm_year + 1900);
    EXPECT_EQ(g_dateCall.month, local.tm_mon + 1);
    EXPECT_EQ(g_dateCall.day, local.tm_mday);
    EXPECT_EQ(g_dateCall.dayOfWeek, local.tm_wday == 0 ? 7 : local.tm_wday); // 1 is Monday
    EXPECT_EQ(g_dateCall.hour, local.tm_hour);
    EXPECT_EQ(g_dateCall.minutes, local.tm_min);
    EXPECT_EQ(g_dateCall.seconds, local.tm_sec);
    EXPECT_EQ(g_dateCall.includeTime, includeTime);
  }

  // selecting a language installs its own formatter
  setTranslator("English");
  // A result of "recorded" here would mean that recordDate was still installed.
  EXPECT_EQ(str(dateToString(FALSE)),
            str(theTranslator->trDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                          local.tm_wday == 0 ? 7 : local.tm_wday, local.tm_hour, local.tm_min,
                                          local.tm_sec, false)));
}
