/*
 * Takes a Store through open and close on real paths and checks the state it reports and the bytes
 * on disk: a successful open goes from Init to Reading and leaves a 512-byte header, a failed one
 * stays in Init.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "model/store.h"
#include "testsupport/tempdir.h"

namespace
{

TEST(Store, OpenWritesOnlyTheHeaderBlock)
{
  TempDir dir;
  std::string name = dir.file("lumenta_objdb_1.tmp");
  Store store;
  ASSERT_EQ(store.open(name.c_str()), 0);
  EXPECT_EQ(store.state(), Store::Reading);
  std::string expected;
  // The explicit length keeps the zero byte, which a plain C string would drop: 64 times 8 bytes
  // gives 512.
  for (int i = 0; i < 64; i++) expected += std::string("LUMENTA\0", 8);
  EXPECT_EQ(TempDir::read(name), expected);
  EXPECT_EQ(expected.size(), 512u);

  EXPECT_EQ(store.open(name.c_str()), -1); // only from Init
  store.close();
  EXPECT_EQ(store.state(), Store::Init);
}

TEST(Store, UnwritableDirectoryFails)
{
  Store store;
  EXPECT_EQ(store.open("/nonexistent-dir/lumenta_objdb_1.tmp"), -1);
  EXPECT_EQ(store.state(), Store::Init);
}

// The name is predictable: a link planted under it must not make the store
// overwrite what the link points to.
TEST(Store, PlantedLinkIsNotFollowed)
{
  TempDir dir;
  std::string target = dir.file("victim");
  std::string name = dir.file("lumenta_objdb_2.tmp");
  TempDir::writeFile(target, "precious");
  ASSERT_EQ(symlink(target.c_str(), name.c_str()), 0);
  Store store;
  ASSERT_EQ(store.open(name.c_str()), 0);
  store.close();
  EXPECT_EQ(TempDir::read(target), "precious");
  struct stat st;
  // lstat does not follow links, so a regular file here proves the link itself was replaced.
  ASSERT_EQ(lstat(name.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_size, 512);
}

} // namespace
