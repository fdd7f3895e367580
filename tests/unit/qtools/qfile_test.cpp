/*
 * Exercises QFile against temporary files, a pipe, the standard streams and a stream that refuses
 * writes. The tests open a file by name, by FILE pointer or by descriptor, then compare return
 * values, position and status with what the file holds afterwards. Content is read back only after
 * close, since written bytes may be collected in memory until then. Buffered and raw mode differ
 * in truncation and in how lines are counted, so some tests go through both. Misuse is checked
 * through the messages that WarnCapture records.
 */
#include "qfile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "testsupport/tempdir.h"
#include "qtools/warncapture.h"

namespace
{

// Only c_str() is passed on, so the conversion stops at the first NUL byte.
QString qs(const std::string &s) { return QString::fromUtf8(s.c_str()); }

// IO_Truncate asks for neither reading, writing nor appending, so even a file with a valid name is
// refused. The unnamed file gets a valid mode, which leaves its missing name as the one reason to
// fail.
TEST(QFile, OpenNeedsAnAccessBit)
{
  TempDir tmp;
  QFile f(qs(tmp.write("a", "x")));
  WarnCapture w;
  EXPECT_FALSE(f.open(IO_Truncate));
  EXPECT_FALSE(f.isOpen());
  ASSERT_EQ(WarnCapture::messages().size(), 1u);
  EXPECT_EQ(WarnCapture::messages()[0], "QFile::open: File access not specified");
  QFile unnamed;
  EXPECT_FALSE(unnamed.open(IO_ReadOnly));
  EXPECT_EQ(WarnCapture::messages().back(), "QFile::open: No file name specified");
}

TEST(QFile, MissingFile)
{
  TempDir tmp;
  QFile ro(qs(tmp.file("missing")));
  EXPECT_FALSE(ro.open(IO_ReadOnly));
  EXPECT_EQ(ro.status(), IO_OpenError);
  // A failed open for reading must not create the file.
  EXPECT_FALSE(ro.exists());

  QFile rw(qs(tmp.file("created")));
  ASSERT_TRUE(rw.open(IO_ReadWrite)); // "r+" fails, "w+" creates
  rw.close();
  EXPECT_TRUE(QFile::exists(qs(tmp.file("created"))));
}

// Neither open passes IO_Truncate, so the modes show their defaults: two bytes written at offset 0
// of "abcdef" leave "XY" when buffered and "XYcdef" when raw.
TEST(QFile, WriteWithoutTruncate)
{
  TempDir tmp;
  std::string p = tmp.write("buffered", "abcdef");
  QFile f(qs(p));
  ASSERT_TRUE(f.open(IO_WriteOnly)); // buffered: always emptied
  f.writeBlock("XY", 2);
  f.close();
  EXPECT_EQ(TempDir::read(p), "XY");

  p = tmp.write("raw", "abcdef");
  QFile r(qs(p));
  ASSERT_TRUE(r.open(IO_WriteOnly | IO_Raw)); // raw: kept, written over
  r.writeBlock("XY", 2);
  r.close();
  EXPECT_EQ(TempDir::read(p), "XYcdef");
}

// Small writes are collected before they reach the stream: pieces of every
// size, single bytes and a seek still land in the order written, on a file
// the QFile opened and on a stream it was given.
TEST(QFile, CollectedWritesKeepTheirOrder)
{
  TempDir tmp;
  std::string big(20000, 'b');
  for (bool given : {false, true})
  {
    std::string p = tmp.file(given ? "given" : "opened");
    FILE *stream = given ? fopen(p.c_str(), "w") : 0;
    QFile f(qs(p));
    ASSERT_TRUE(given ? f.open(IO_WriteOnly, stream) : f.open(IO_WriteOnly));
    std::string expected;
    for (int i = 0; i < 3000; i++)
    {
      f.writeBlock("abc", 3);
      f.putch('-');
      expected += "abc-";
    }
    // 3000 rounds of 4 bytes make 12000, and the position has to include bytes that have not
    // reached the stream yet.
    EXPECT_EQ(f.pos(), (long long)expected.size());
    f.writeBlock(big.data(), (uint)big.size());
    f.writeBlock("z", 1);
    expected += big + "z";
    EXPECT_EQ(f.at(), (int)expected.size());
    // The seek must hand over the collected bytes first, otherwise the tail would be written at
    // the new offset. The X then replaces the b of the first "abc-".
    ASSERT_TRUE(f.at(1));
    f.writeBlock("X", 1);
    expected[1] = 'X';
    f.close();
    EXPECT_EQ(f.status(), IO_Ok);
    // QFile leaves a given stream open, so the caller closes it. This comes before the file is
    // read back because stdio may hold bytes until fclose.
    if (stream) fclose(stream);
    EXPECT_EQ(TempDir::read(p), expected) << (given ? "given stream" : "opened file");
  }
}

// A write the stream refuses (a full disk) is told by the status, at the
// latest by the close.
TEST(QFile, WriteFailureIsToldByTheCloseAtTheLatest)
{
  QFile f(qs("/dev/null"));
  // The write callback returns 0, which such a stream treats as an error, so no byte is ever
  // accepted.
  FILE *full = fopencookie(0, "w", cookie_io_functions_t{0, [](void *, const char *, size_t) -> ssize_t { return 0; }, 0, 0});
  ASSERT_TRUE(full != 0);
  // Without a stdio buffer the refusal shows as soon as bytes are passed to the stream, not first
  // in the fclose below.
  setvbuf(full, 0, _IONBF, 0);
  ASSERT_TRUE(f.open(IO_WriteOnly, full));
  f.writeBlock("abc", 3);
  // as a writer reads it: the status before the close, and after it
  bool okBefore = f.status() == IO_Ok;
  f.close();
  // The error may appear in either status; the check fails only when both read IO_Ok.
  EXPECT_FALSE(okBefore && f.status() == IO_Ok);
  fclose(full);
}

TEST(QFile, AppendStartsAtTheEndAndWrites)
{
  TempDir tmp;
  // Buffered read-and-append is "a+"; a raw descriptor is opened for
  // writing only when the write bit is given.
  for (int mode : {IO_Append | IO_ReadOnly, IO_Append | IO_WriteOnly | IO_Raw})
  {
    std::string p = tmp.write("log", "abc");
    QFile f(qs(p));
    ASSERT_TRUE(f.open(mode));
    EXPECT_TRUE(f.isWritable());
    EXPECT_EQ(f.at(), 3);
    EXPECT_EQ(f.writeBlock("de", 2), 2);
    EXPECT_EQ(f.at(), 5);
    f.close();
    EXPECT_EQ(TempDir::read(p), "abcde");
  }
}

TEST(QFile, EmptyFileIsDirectAndAtItsEnd)
{
  TempDir tmp;
  QFile f(qs(tmp.write("empty", "")));
  ASSERT_TRUE(f.open(IO_ReadOnly));
  EXPECT_TRUE(f.isDirectAccess());
  EXPECT_EQ(f.size(), 0u);
  // Opening succeeded, yet the status is already an error, so after opening an empty file the
  // return value of open() is what counts.
  EXPECT_EQ(f.status(), IO_ReadError); // the probe read
  EXPECT_TRUE(f.atEnd());
}

TEST(QFile, ReadingBlocksLinesAndBytes)
{
  TempDir tmp;
  // Two lines of three bytes and the last byte 0xff give the size of 7 checked below.
  std::string p = tmp.write("lines", "ab\ncd\n\xff");
  for (int raw : {0, IO_Raw})
  {
    QFile f(qs(p));
    ASSERT_TRUE(f.open(IO_ReadOnly | raw));
    EXPECT_EQ(f.size(), 7u);
    char buf[16];
    // Buffered lines count the text, raw ones the NUL as well.
    EXPECT_EQ(f.readLine(buf, sizeof(buf)), raw ? 4 : 3);
    EXPECT_STREQ(buf, "ab\n");
    EXPECT_EQ(f.at(), 3);
    EXPECT_EQ(f.readBlock(buf, 3), 3);
    EXPECT_EQ(std::string(buf, 3), "cd\n");
    EXPECT_FALSE(f.atEnd());
    // The byte 0xff must come back as 255; sign-extended it would be -1 and look like the end of
    // the file.
    EXPECT_EQ(f.getch(), 255);
    EXPECT_TRUE(f.atEnd());
    EXPECT_EQ(f.readBlock(buf, 4), 0);
    EXPECT_EQ(f.status(), IO_ReadError);
  }
}

TEST(QFile, ReadLineIntoString)
{
  TempDir tmp;
  QFile f(qs(tmp.write("s", "first\nsecond")));
  ASSERT_TRUE(f.open(IO_ReadOnly));
  QString s;
  EXPECT_EQ(f.readLine(s, 100), 6);
  EXPECT_TRUE(s == "first\n");
  EXPECT_EQ(f.readLine(s, 100), 6);
  EXPECT_TRUE(s == "second");
  // At the end the result is -1 and the string keeps the line read before.
  EXPECT_EQ(f.readLine(s, 100), -1);
  EXPECT_TRUE(s == "second");
}

TEST(QFile, BufferedUngetchAndPositions)
{
  TempDir tmp;
  QFile f(qs(tmp.write("u", "0123456789")));
  ASSERT_TRUE(f.open(IO_ReadOnly));
  EXPECT_EQ(f.getch(), '0');
  EXPECT_EQ(f.ungetch('0'), '0');
  EXPECT_EQ(f.at(), 0);
  EXPECT_EQ(f.getch(), '0');
  EXPECT_TRUE(f.at(7));
  EXPECT_EQ(f.getch(), '7');
  EXPECT_EQ(f.pos(), 8);
  EXPECT_EQ(f.toEnd(), 10);
  EXPECT_TRUE(f.seek(2));
  EXPECT_EQ(f.getch(), '2');
  f.close();
  EXPECT_EQ(f.pos(), -1);
  EXPECT_EQ(f.handle(), -1);
}

TEST(QFile, RawSequentialPushBackComesFirstNewestFirst)
{
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(write(fds[1], "cd", 2), 2);
  // With the write end closed, a read past "cd" meets the end of the pipe instead of waiting for
  // more.
  close(fds[1]);
  QFile f;
  ASSERT_TRUE(f.open(IO_ReadOnly, fds[0]));
  EXPECT_TRUE(f.isSequentialAccess());
  EXPECT_EQ(f.ungetch('a'), 'a');
  EXPECT_EQ(f.ungetch('b'), 'b');
  char buf[8];
  // Two bytes pushed back and two from the pipe make 4, although 8 were asked for.
  EXPECT_EQ(f.readBlock(buf, 8), 4);
  EXPECT_EQ(std::string(buf, 4), "bacd");
  f.close();
  close(fds[0]); // a caller's descriptor stays open until the caller closes it
}

TEST(QFile, StandardStreamsAreWrappedNotClosed)
{
  QFile in;
  ASSERT_TRUE(in.open(IO_ReadOnly, stdin));
  EXPECT_TRUE(in.isSequentialAccess());
  in.close();

  QFile out;
  ASSERT_TRUE(out.open(IO_WriteOnly, stdout));
  out.close();
  // F_GETFD fails on a closed descriptor, so this shows that stdout survived out.close().
  EXPECT_NE(fcntl(fileno(stdout), F_GETFD), -1);
  EXPECT_EQ(out.status(), IO_Ok);
  out.close(); // not open any more
  EXPECT_EQ(out.status(), IO_UnspecifiedError);
}

TEST(QFile, MisuseWarns)
{
  TempDir tmp;
  WarnCapture w;
  QFile f(qs(tmp.write("m", "x")));
  EXPECT_EQ(f.writeBlock(nullptr, 0), -1); // not open
  EXPECT_EQ(WarnCapture::messages().back(), "QFile::writeBlock: File not open");
  ASSERT_TRUE(f.open(IO_ReadOnly));
  EXPECT_EQ(f.putch('x'), -1);
  EXPECT_EQ(WarnCapture::messages().back(), "QFile::putch: Write operation not permitted");
  EXPECT_FALSE(f.open(IO_ReadOnly));
  EXPECT_EQ(WarnCapture::messages().back(), "QFile::open: File already open");
  f.close();

  ASSERT_TRUE(f.open(IO_WriteOnly));
  // A null block of length 0 is accepted on a writable file, and the unchanged message count
  // proves that it is also silent.
  size_t before = WarnCapture::messages().size();
  EXPECT_EQ(f.writeBlock(nullptr, 0), 0);
  EXPECT_EQ(WarnCapture::messages().size(), before);
  f.close();

  EXPECT_FALSE(QFile::remove(QString()));
  EXPECT_EQ(WarnCapture::messages().back(), "QFile::remove: Empty or null file name");
  EXPECT_FALSE(QFile::exists(QString()));
  EXPECT_FALSE(QFile::exists(QString("")));
}

// Encoding, decoding and the file system must agree on the same bytes: writing through the QString
// name has to produce a file that is found under the UTF-8 name.
TEST(QFile, NamesGoThroughTheLocaleCodec)
{
  TempDir tmp;
  // LANG is C.UTF-8 in the tests: the name reaches the system as UTF-8.
  std::string utf8Name = tmp.file("caf\xc3\xa9 \xe2\x82\xac.txt");
  QString name = QString::fromUtf8(utf8Name.c_str());
  EXPECT_EQ(QFile::encodeName(name), QCString(utf8Name.c_str()));
  EXPECT_TRUE(QFile::decodeName(QCString(utf8Name.c_str())) == name);
  QFile f(name);
  ASSERT_TRUE(f.open(IO_WriteOnly));
  f.writeBlock("z", 1);
  f.close();
  EXPECT_EQ(TempDir::read(utf8Name), "z");
  EXPECT_TRUE(f.remove());
  EXPECT_FALSE(QFile::exists(name));
}

QCString upperEncoder(const QString &s) { return s.local8Bit().upper(); }

TEST(QFile, ReplaceableEncoder)
{
  QFile::setEncodingFunction(upperEncoder);
  QCString e = QFile::encodeName(QString("abc"));
  // The encoder is shared by all QFile objects, so a local8Bit one is put back before the result
  // is checked. Left in place, the upper-case one would change the file names of later tests in
  // the same process.
  QFile::setEncodingFunction([](const QString &s) { return s.local8Bit(); });
  EXPECT_EQ(e, QCString("ABC"));
}

} // namespace
