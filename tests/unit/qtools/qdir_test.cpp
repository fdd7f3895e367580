/*
 * Exercises QDir in two ways: path cleaning and joining, which work on text alone, and listing,
 * changing and resolving directories on a real file system. The disk tests build their files in a
 * TempDir, and the QDirListing fixture prepares one set of entries whose names, sizes and times
 * make each sort order distinct. Working directory and environment belong to the whole process, so
 * tests that change them save the old value and put it back before they end.
 */
#include "qdir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <string>

#include "base/portable.h"
#include "testsupport/mutate.h"
#include "testsupport/tempdir.h"
#include "qtools/warncapture.h"

namespace
{

std::string str(const QString &s)
{
  // A null string gets a text of its own, so it does not compare equal to an expected empty one.
  return s.isNull() ? std::string("<null>") : std::string(s.utf8().data() ? s.utf8().data() : "");
}

std::string joined(const QStringList &l)
{
  std::string r;
  // One string then shows both which entries were listed and their order. This relies on names
  // without blanks, as the fixture's are.
  for (QStringList::ConstIterator it = l.begin(); it != l.end(); ++it) r += (r.empty() ? "" : " ") + str(*it);
  return r;
}

std::string cwd()
{
  // With a null buffer getcwd allocates as much as the path needs, so deep directories fit; the
  // result has to be freed here.
  char *p = getcwd(nullptr, 0);
  std::string s = p ? p : "";
  free(p);
  return s;
}

TEST(QDir, CleanDirPath)
{
  // A ".." removes the name before it; with none left it stays in a relative path and vanishes at
  // the root. In "a/../../b" the first one cancels a and the second remains, giving "../b". Only
  // whole segments count, so names such as ".a", "..b" and "c.." are kept.
  const char *cases[][2] = {
      {"/a/b/../c/./d/", "/a/c/d"},
      {"a/../../b", "../b"},
      {"/..", "/"},
      {"a/..", "."},
      {"./x", "x"},
      {"a//b/./c/", "a/b/c"},
      {"/", "/"},
      {"..", ".."},
      {"../../a/./", "../../a"},
      {"//x//", "/x"},
      {"a/b/../../..", ".."},
      // paths that are clean already, or nearly so
      {"/a/b", "/a/b"},
      {"a", "a"},
      {"/.a/..b/c..", "/.a/..b/c.."},
      {".", "."},
      {"a/.", "a"},
      {"/a/b/..", "/a"},
      {"a/", "a"},
      {"/a//", "/a"},
  };
  for (auto &c : cases) EXPECT_EQ(str(QDir::cleanDirPath(QString(c[0]))), c[1]) << c[0];
  EXPECT_TRUE(QDir::cleanDirPath(QString("")).isEmpty());
}

TEST(QDir, CleanDirPathOfMutatedPathsIsCleanAndStable)
{
  // Slash and dot appear twice each, which makes double slashes and dot segments frequent.
  const std::string alphabet = "/..ab/";
  // The fixed seed yields the same paths on every run, so a failure can be repeated.
  Rng rng(12345);
  for (int n = 0; n < 2000; n++)
  {
    std::string p;
    for (uint32_t len = rng.below(24); len > 0; len--) p += rng.from(alphabet);
    QString cleaned = QDir::cleanDirPath(QString(p.c_str()));
    if (p.empty())
    {
      EXPECT_TRUE(cleaned.isEmpty());
      continue;
    }
    std::string once = str(cleaned);
    // Cleaning a path that is already clean must not change it.
    EXPECT_EQ(str(QDir::cleanDirPath(QString(once.c_str()))), once) << p;
    EXPECT_EQ(once.find("//"), std::string::npos) << p;
    // The added slash lets one search find a "." segment at the end as well as in the middle:
    // "a/." becomes "a/./".
    EXPECT_EQ((once + "/").find("/./"), std::string::npos) << p;
    EXPECT_EQ(once[0] == '/', p[0] == '/') << p;
    if (once[0] == '/')
    {
      EXPECT_EQ((once + "/").find("/../"), std::string::npos) << p; // nothing above the root
    }
  }
}

TEST(QDir, ConstructionCleansThePath)
{
  EXPECT_EQ(str(QDir(QString("")).path()), ".");
  EXPECT_EQ(str(QDir(QString("a//b/./c/")).path()), "a/b/c");
  EXPECT_EQ(str(QDir().nameFilter()), "*");
  EXPECT_EQ(QDir().sorting(), QDir::Name | QDir::IgnoreCase);
  EXPECT_EQ(QDir().filter(), QDir::All);
  // Equality compares the cleaned paths, and the name filter too, as the next line shows.
  EXPECT_TRUE(QDir(QString("a")) == QDir(QString("a/")));
  EXPECT_TRUE(QDir(QString("a")) != QDir(QString("a"), QString("*.h")));
}

TEST(QDir, FilePathAndDirName)
{
  struct Case
  {
    const char *dir, *file;
    // When true, an absolute `file` is returned as it is; when false it is appended to `dir` like
    // any other name. Either way no double slash appears at the join, not even with "/" as the
    // directory.
    bool acceptAbs;
    const char *result;
  };
  const Case cases[] = {
      {"/", "x", TRUE, "/x"},
      {"a", "x", TRUE, "a/x"},
      {"/etc", "/etc/x", TRUE, "/etc/x"},
      {"a", "/etc/x", FALSE, "a/etc/x"},
      {"a/", "x", TRUE, "a/x"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(str(QDir(QString(c.dir)).filePath(QString(c.file), c.acceptAbs)), c.result) << c.dir << " " << c.file;
  EXPECT_EQ(str(QDir(QString("/usr/lib")).dirName()), "lib");
  EXPECT_EQ(str(QDir(QString("/")).absFilePath(QString("x"))), "/x");
  EXPECT_TRUE(QDir(QString("/")).isRoot());
  EXPECT_TRUE(QDir::isRelativePath(QString("")));
  EXPECT_FALSE(QDir::isRelativePath(QString("/a")));
}

// GoogleTest makes a new fixture object for each test, so every test gets its own directory and
// may add or change files freely.
class QDirListing : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_root = QString(tmp.path().c_str());
    // The contents matter only for their lengths, 4, 2, 3 and 1 bytes, which give the size sort a
    // single right answer. Mixed upper and lower case separates the two name orders.
    tmp.write("a.H", "aaaa");
    tmp.write("b.cpp", "bb");
    tmp.write("c.hpp", "ccc");
    tmp.write("B.txt", "b");
    tmp.write(".profile", "");
    mkdir(tmp.file("zdir").c_str(), 0777);
    mkdir(tmp.file("Adir").c_str(), 0777);
    // Times apart, except two equal ones, for the time sort.
    setTime("a.H", 1000);
    setTime("b.cpp", 3000);
    setTime("c.hpp", 2000);
    setTime("B.txt", 2000);
  }
  void setTime(const char *name, time_t t)
  {
    struct utimbuf tb = {t, t};
    // Sets access and modification time alike. It has to come after the file is written, since
    // writing would renew the modification time.
    utime(tmp.file(name).c_str(), &tb);
  }
  std::string list(const char *filter, int filterSpec, int sortSpec)
  {
    // A new QDir for each call means no earlier listing is reused, so changes made between two
    // calls show up.
    QDir d(m_root);
    return joined(d.entryList(QString(filter), filterSpec, sortSpec));
  }

  TempDir tmp;
  QString m_root;
};

TEST_F(QDirListing, NameFiltersSplitAtSemicolonsOrBlanks)
{
  // Filters ignore case, so "*.h" finds a.H; they must match the whole name, so c.hpp is left out.
  EXPECT_EQ(list("*.h *.cpp", QDir::Files, QDir::Name), "a.H b.cpp");
  EXPECT_EQ(list("*.h;*.cpp", QDir::Files, QDir::Name), "a.H b.cpp");
  EXPECT_EQ(list(" *.h ; ", QDir::Files, QDir::Name), "a.H");
  // The blank splits this into "*" and ".h", and the first part matches any name.
  EXPECT_TRUE(QDir::match(QString("* .h"), QString("anything")));
  EXPECT_TRUE(QDir::match(QString("x;[ab]*"), QString("b.txt")));
  EXPECT_FALSE(QDir::match(QString("*.h"), QString("a.hpp")));
  EXPECT_FALSE(QDir::match(QStringList(), QString("a")));
}

TEST_F(QDirListing, KindsAndHiddenEntries)
{
  EXPECT_EQ(list("*", QDir::All, QDir::Name | QDir::IgnoreCase), ". .. a.H Adir b.cpp B.txt c.hpp zdir");
  // Without IgnoreCase capitals sort before small letters, which moves Adir and B.txt ahead of
  // a.H.
  EXPECT_EQ(list("*", QDir::All | QDir::Hidden, QDir::Name), ". .. .profile Adir B.txt a.H b.cpp c.hpp zdir");
  EXPECT_EQ(list("*", QDir::Dirs, QDir::Name), ". .. Adir zdir");
  // The name filter applies to directories as well, even to "." and "..".
  EXPECT_EQ(list("*.cpp", QDir::Dirs, QDir::Name), "");
  QDir d(m_root, QString("*.cpp"), QDir::Name, QDir::All);
  // Exempts directories from the name filter; files still have to match it.
  d.setMatchAllDirs(TRUE);
  EXPECT_EQ(joined(d.entryList()), ". .. Adir b.cpp zdir");
}

TEST_F(QDirListing, SortFlags)
{
  const int files = QDir::Files;
  EXPECT_EQ(list("*", files, QDir::Name), "B.txt a.H b.cpp c.hpp");
  EXPECT_EQ(list("*", files, QDir::Name | QDir::IgnoreCase), "a.H b.cpp B.txt c.hpp");
  EXPECT_EQ(list("*", files, QDir::Name | QDir::Reversed), "c.hpp b.cpp a.H B.txt");
  // Size puts the largest first, and Time below puts the newest first.
  EXPECT_EQ(list("*", files, QDir::Size), "a.H c.hpp b.cpp B.txt");
  // Equal times are ordered by name.
  EXPECT_EQ(list("*", files, QDir::Time), "b.cpp B.txt c.hpp a.H");
  // Reversed turns the order around within each group, but directories still come before files.
  EXPECT_EQ(list("*", QDir::All, QDir::Name | QDir::DirsFirst | QDir::Reversed),
            "zdir Adir .. . c.hpp b.cpp a.H B.txt");
  // Unsorted keeps the directory's own order.
  QDir d(m_root);
  // The directory's own order is not known in advance, so the test only compares the two results:
  // same length, different sequence.
  std::string unsorted = joined(d.entryList(QString("*"), QDir::All, QDir::Unsorted));
  std::string reversedUnsorted = joined(d.entryList(QString("*"), QDir::All, QDir::Unsorted | QDir::Reversed));
  EXPECT_EQ(unsorted.size(), reversedUnsorted.size());
  EXPECT_NE(unsorted, reversedUnsorted);
}

TEST_F(QDirListing, SymLinksAndPermissions)
{
  // The target is relative and resolved from the directory holding the link, so the process need
  // not be there.
  ASSERT_EQ(symlink("b.cpp", tmp.file("link.cpp").c_str()), 0);
  ASSERT_EQ(symlink("missing", tmp.file("dangling.cpp").c_str()), 0);
  // A dangling link has no file behind it and is not listed under Files.
  EXPECT_EQ(list("*.cpp", QDir::Files, QDir::Name), "b.cpp link.cpp");
  EXPECT_EQ(list("*.cpp", QDir::Files | QDir::NoSymLinks, QDir::Name), "b.cpp");
  chmod(tmp.file("b.cpp").c_str(), 0700);
  chmod(tmp.file("a.H").c_str(), 0600);
  // Permissions are those of the link's target: link.cpp is listed because b.cpp has mode 0700,
  // while a.H with 0600 is not.
  EXPECT_EQ(list("*.cpp *.H", QDir::Files | QDir::Executable, QDir::Name), "b.cpp link.cpp");
}

TEST_F(QDirListing, CachedListingAndInfoList)
{
  QDir d(m_root, QString("*.cpp"), QDir::Name, QDir::Files);
  EXPECT_EQ(joined(d.entryList()), "b.cpp");
  tmp.write("new.cpp", "");
  EXPECT_EQ(joined(d.entryList()), "b.cpp"); // the listing is current: not read again
  EXPECT_EQ(d.count(), 1u);
  // Setting the filter discards the current listing, even when the text is the same, so the next
  // call finds new.cpp.
  d.setNameFilter(QString("*.cpp"));
  EXPECT_EQ(joined(d.entryList()), "b.cpp new.cpp");
  EXPECT_EQ(str(d[1]), "new.cpp");
  // An index past the last entry gives a null string.
  EXPECT_TRUE(d[2].isNull());
  const QFileInfoList *infos = d.entryInfoList();
  ASSERT_NE(infos, nullptr);
  ASSERT_EQ(infos->count(), 2u);
  // getFirst moves the list's current position and so is not const, hence the cast. The list
  // belongs to the QDir and is not freed here.
  EXPECT_EQ(const_cast<QFileInfoList *>(infos)->getFirst()->size(), 2u);
  QStrList encoded = d.encodedEntryList();
  EXPECT_STREQ(encoded.getFirst(), "b.cpp");
}

TEST(QDir, UnreadableDirectory)
{
  TempDir tmp;
  QDir d(QString(tmp.file("missing").c_str()));
  WarnCapture w;
  // A failed read gives a null pointer here, whereas entryList returns an empty list.
  EXPECT_EQ(d.entryInfoList(), nullptr);
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "QDir::readDirEntries: Cannot read the directory: " + tmp.file("missing"));
  EXPECT_TRUE(d.entryList().isEmpty());
  EXPECT_FALSE(d.exists());
}

// A name the file-name encoding cannot hold (bytes that are not UTF-8) is
// said, not left out silently; its neighbours are listed as ever.
TEST(QDir, NameOutsideTheEncodingIsWarnedAndSkipped)
{
  TempDir tmp;
  tmp.write("ok.c", "");
  // The byte 0xff never occurs in UTF-8. The literal is split because d is a hex digit and would
  // otherwise be read as part of the escape.
  tmp.write("c\xff" "d.c", "");
  WarnCapture w;
  EXPECT_EQ(joined(QDir(QString(tmp.path().c_str())).entryList(QString("*"), QDir::Files, QDir::Name)), "ok.c");
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "Warning: the name of " + tmp.path() + "/c\xff" "d.c is not in the encoding of "
                                        "file names; the entry is skipped");
}

TEST(QDir, CdAndCdUp)
{
  TempDir tmp;
  mkdir(tmp.file("sub").c_str(), 0777);
  QDir d;
  EXPECT_TRUE(d.cd(QString("..")));
  EXPECT_EQ(str(d.path()), "..");
  QDir t(QString(tmp.path().c_str()));
  // A failed cd leaves the path as it was.
  EXPECT_FALSE(t.cd(QString("missing")));
  EXPECT_EQ(str(t.path()), tmp.path());
  EXPECT_TRUE(t.cd(QString("sub")));
  EXPECT_EQ(str(t.path()), tmp.file("sub"));
  EXPECT_TRUE(t.cdUp());
  EXPECT_EQ(str(t.path()), tmp.path());
  EXPECT_TRUE(t.cd(QString("/")));
  EXPECT_EQ(str(t.path()), "/");
  EXPECT_TRUE(t.cd(QString("")));
}

TEST(QDir, ChangingTheFileSystem)
{
  TempDir tmp;
  QDir d(QString(tmp.path().c_str()));
  EXPECT_TRUE(d.mkdir(QString("made")));
  // Checked through a separate QDir with the full path, which shows that mkdir worked relative to
  // `d` and not to the working directory.
  EXPECT_TRUE(QDir(QString(tmp.file("made").c_str())).exists());
  EXPECT_FALSE(d.mkdir(QString("made")));
  tmp.write("f", "");
  EXPECT_TRUE(d.exists(QString("f")));
  EXPECT_TRUE(d.rename(QString("f"), QString("g")));
  EXPECT_TRUE(d.exists(QString("g")));
  EXPECT_TRUE(d.remove(QString("g")));
  EXPECT_TRUE(d.rmdir(QString("made")));
  EXPECT_TRUE(d.isReadable());

  WarnCapture w;
  EXPECT_FALSE(d.rename(QString(""), QString("x")));
  // The messages pile up in one capture, so back() picks the one from the latest call.
  EXPECT_EQ(WarnCapture::messages().back(), "QDir::rename: Empty or null file name(s)");
  EXPECT_FALSE(d.remove(QString()));
  EXPECT_EQ(WarnCapture::messages().back(), "QDir::remove: Empty or null file name");
  EXPECT_FALSE(d.exists(QString()));
  EXPECT_EQ(WarnCapture::messages().back(), "QDir::exists: Empty or null file name");
}

TEST(QDir, HomeRootAndDrives)
{
  // An unset HOME and an empty one are both saved as "", and both are restored below as unset.
  std::string oldHome = portable_getenv("HOME") ? portable_getenv("HOME") : "";
  portable_setenv("HOME", "/some/home");
  EXPECT_EQ(str(QDir::homeDirPath()), "/some/home");
  portable_unsetenv("HOME");
  EXPECT_EQ(str(QDir::homeDirPath()), "/");
  portable_setenv("HOME", "");
  EXPECT_EQ(str(QDir::homeDirPath()), "/");
  if (oldHome.empty())
    portable_unsetenv("HOME");
  else
    portable_setenv("HOME", oldHome.c_str());
  EXPECT_EQ(str(QDir::rootDirPath()), "/");
  const QFileInfoList *drives = QDir::drives();
  ASSERT_EQ(drives->count(), 1u);
  EXPECT_EQ(str(const_cast<QFileInfoList *>(drives)->getFirst()->filePath()), "/");
}

TEST(QDir, DeepWorkingDirectoryAndCanonicalPath)
{
  TempDir tmp;
  // Resolves links in the temporary path first, because the working directory is reported with its
  // links resolved and the two are compared.
  char *real = realpath(tmp.path().c_str(), nullptr);
  std::string deep = real;
  free(real);
  std::string start = cwd();
  ASSERT_EQ(chdir(deep.c_str()), 0);
  const std::string seg(100, 'd');
  // Each round adds 101 characters. Creating and entering one short name at a time means the long
  // path itself is never passed to a system call here.
  while (deep.size() < 1500)
  {
    ASSERT_EQ(mkdir(seg.c_str(), 0777), 0);
    ASSERT_EQ(chdir(seg.c_str()), 0);
    deep += "/" + seg;
  }
  std::string current = str(QDir::currentDirPath());
  // Goes back before the comparison, so that a mismatch does not leave later tests in the deep
  // directory.
  ASSERT_EQ(chdir(start.c_str()), 0);
  EXPECT_EQ(current, deep);

  // Resolved through a link, from elsewhere, without moving the process.
  ASSERT_EQ(symlink(deep.c_str(), tmp.file("link").c_str()), 0);
  EXPECT_EQ(str(QDir(QString(tmp.file("link").c_str())).canonicalPath()), deep);
  EXPECT_EQ(cwd(), start);
  // canonicalPath gives null for a missing path and, below, for a plain file.
  EXPECT_TRUE(QDir(QString(tmp.file("missing").c_str())).canonicalPath().isNull());
  tmp.write("plain", "");
  EXPECT_TRUE(QDir(QString(tmp.file("plain").c_str())).canonicalPath().isNull());
  EXPECT_EQ(cwd(), start);
}

TEST(QDir, SetCurrentAndAbsPath)
{
  TempDir tmp;
  char *real = realpath(tmp.path().c_str(), nullptr);
  std::string base = real;
  free(real);
  std::string start = cwd();
  ASSERT_TRUE(QDir::setCurrent(QString(base.c_str())));
  // Must be taken while `base` is the working directory. The x need not exist, because ".." is
  // removed from the text alone: "x/../y" becomes "y".
  QString abs = QDir(QString("x/../y")).absPath();
  EXPECT_EQ(str(QDir::current().path()), base);
  EXPECT_FALSE(QDir::setCurrent(QString("missing")));
  ASSERT_EQ(chdir(start.c_str()), 0);
  EXPECT_EQ(str(abs), base + "/y");
}

} // namespace
