/*
 * Checks how QFileInfo splits path names, resolves relative ones and reports the status of files
 * made in a temporary directory. Name splitting works on the text alone, while the other tests
 * create, change or remove real files and links and compare the answers. Status answers may come
 * from a cache, so the order of unlink, copy and refresh matters there. The helpers turn QString
 * results into std::string, either keeping null apart from empty or treating both alike.
 */
#include "qfileinfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "qdir.h"
#include "testsupport/tempdir.h"
#include "qtools/warncapture.h"

namespace
{

// Null becomes the visible text "<null>", so a comparison with an expected path fails clearly
// instead of passing as empty.
std::string str(const QString &s)
{
  return s.isNull() ? std::string("<null>") : std::string(s.utf8().data() ? s.utf8().data() : "");
}

// Null and empty alike: the name parts are tested with isEmpty by callers.
std::string text(const QString &s) { return s.isEmpty() ? std::string() : str(s); }

// One path with the parts expected from it. For "archive.tar.gz" the base name ends at the first
// dot, the complete extension is "tar.gz" and the last one is "gz".
struct NameCase
{
  const char *path;
  const char *fileName;
  const char *baseName;
  const char *extComplete;
  const char *extLast;
  const char *dirPath;
};

TEST(QFileInfo, NameParts)
{
  // The rows cover the borders: a leading dot leaves an empty base name, a trailing slash an empty
  // file name, no slash gives "." and a file in the root keeps "/".
  const NameCase cases[] = {
      {"archive.tar.gz", "archive.tar.gz", "archive", "tar.gz", "gz", "."},
      {".profile", ".profile", "", "profile", "profile", "."},
      {"name", "name", "name", "", "", "."},
      {"a/b/", "", "", "", "", "a/b"},
      {"/name", "name", "name", "", "", "/"},
      {"/usr/lib/x.so", "x.so", "x", "so", "so", "/usr/lib"},
  };
  for (const NameCase &c : cases)
  {
    QFileInfo fi(QString(c.path));
    EXPECT_EQ(text(fi.fileName()), c.fileName) << c.path;
    EXPECT_EQ(text(fi.baseName()), c.baseName) << c.path;
    EXPECT_EQ(text(fi.extension(TRUE)), c.extComplete) << c.path;
    EXPECT_EQ(text(fi.extension(FALSE)), c.extLast) << c.path;
    EXPECT_EQ(text(fi.dirPath(FALSE)), c.dirPath) << c.path;
  }
}

// Runs the test body inside `dir` and always comes back.
class InDir
{
public:
  explicit InDir(const std::string &dir)
  {
    // With a null buffer getcwd allocates the result itself, hence the free after copying.
    char *cwd = getcwd(nullptr, 0);
    m_old = cwd;
    free(cwd);
    m_ok = chdir(dir.c_str()) == 0;
  }
  ~InDir() { (void)!chdir(m_old.c_str()); }
  bool ok() const { return m_ok; }

private:
  std::string m_old;
  bool m_ok;
};

TEST(QFileInfo, AbsolutePathsAndConversion)
{
  TempDir tmp;
  ASSERT_EQ(mkdir(tmp.file("a").c_str(), 0777), 0);
  ASSERT_EQ(mkdir(tmp.file("a/b").c_str(), 0777), 0);
  // The temporary path may contain symbolic links, while the working directory is reported
  // resolved, so the expected paths are built from the resolved form.
  char *real = realpath(tmp.file("a/b").c_str(), nullptr);
  std::string base = real;
  free(real);
  // Declared after tmp, so it is destroyed first and the process has left the directory before tmp
  // goes away.
  InDir in(base);
  ASSERT_TRUE(in.ok());
  QFileInfo fi(QString("../x"));
  // From ".../a/b" the name "../x" leads to ".../a/x"; x does not have to exist for that.
  std::string parent = base.substr(0, base.rfind('/'));
  EXPECT_EQ(str(fi.absFilePath()), parent + "/x");
  EXPECT_EQ(str(fi.dirPath(TRUE)), parent);
  EXPECT_TRUE(fi.isRelative());
  EXPECT_FALSE(fi.convertToAbs());
  EXPECT_EQ(str(fi.filePath()), parent + "/x");
}

TEST(QFileInfo, StatusIsCachedUntilRefresh)
{
  TempDir tmp;
  std::string p = tmp.write("f", "12345");
  QFileInfo fi(QString(p.c_str()));
  EXPECT_TRUE(fi.isFile());
  EXPECT_FALSE(fi.isDir());
  EXPECT_EQ(fi.size(), 5u);
  EXPECT_EQ(fi.ownerId(), static_cast<uint>(getuid()));
  EXPECT_FALSE(fi.lastModified().isNull());
  unlink(p.c_str());
  EXPECT_TRUE(fi.isFile());  // from the cache
  EXPECT_FALSE(fi.exists()); // asks each time
  // The copy is made after the unlink, so it can only answer TRUE from the copied cache.
  QFileInfo copy(fi);
  EXPECT_TRUE(copy.isFile()); // the cache is copied
  fi.refresh();
  EXPECT_FALSE(fi.isFile());

  tmp.write("f", "x");
  QFileInfo uncached(QString(p.c_str()));
  uncached.setCaching(FALSE);
  EXPECT_TRUE(uncached.isFile());
  unlink(p.c_str());
  EXPECT_FALSE(uncached.isFile());
}

TEST(QFileInfo, MissingPathGivesNoInformation)
{
  TempDir tmp;
  QFileInfo fi(QString(tmp.file("missing").c_str()));
  EXPECT_FALSE(fi.isFile());
  EXPECT_EQ(fi.size(), 0u);
  // 4294967294 is -2 as an unsigned 32-bit value and stands for an unknown owner or group.
  EXPECT_EQ(fi.ownerId(), 4294967294u);
  EXPECT_EQ(fi.groupId(), 4294967294u);
  EXPECT_TRUE(fi.owner().isNull());
  EXPECT_TRUE(fi.lastModified().isNull());
  EXPECT_FALSE(fi.permission(0400));
  EXPECT_FALSE(QFileInfo().exists());
}

TEST(QFileInfo, Permissions)
{
  TempDir tmp;
  std::string p = tmp.write("p", "");
  chmod(p.c_str(), 0640);
  QFileInfo fi(QString(p.c_str()));
  EXPECT_TRUE(fi.permission(0600));
  EXPECT_TRUE(fi.permission(0040));
  // All requested bits must be set: mode 0640 lacks the 0004 in 0644.
  EXPECT_FALSE(fi.permission(0644));
  WarnCapture w;
  EXPECT_TRUE(fi.permission(0));
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "QFileInfo::permission: permissionSpec is 0");
}

TEST(QFileInfo, SymbolicLinks)
{
  TempDir tmp;
  std::string target = tmp.write("target", "t");
  // A link text longer than 1024 bytes is read whole.
  std::string longTarget = tmp.path();
  while (longTarget.size() < 1500) longTarget += "/.";
  // Each "/." names the same directory again, so the text grows past 1500 bytes but still resolves
  // to the target file.
  longTarget += "/target";
  ASSERT_EQ(symlink(longTarget.c_str(), tmp.file("long").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", tmp.file("dangling").c_str()), 0);

  QFileInfo link(QString(tmp.file("long").c_str()));
  EXPECT_TRUE(link.isSymLink());
  EXPECT_TRUE(link.isFile());
  EXPECT_EQ(str(link.readLink()), longTarget);

  QFileInfo dangling(QString(tmp.file("dangling").c_str()));
  // A dangling link is not reported as a link, yet readLink() still returns its text, so the two
  // answers must not be taken as equivalent.
  EXPECT_FALSE(dangling.isSymLink());
  EXPECT_FALSE(dangling.isFile());
  EXPECT_EQ(str(dangling.readLink()), "nowhere");

  EXPECT_TRUE(QFileInfo(QString(target.c_str())).readLink().isNull());
}

} // namespace
