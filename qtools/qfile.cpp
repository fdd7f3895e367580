/*
 * Implements a file device over a stdio stream or a raw descriptor, either opened here by name or
 * handed in by the caller. Opening resets all state, sets the mode, then settles type, length and
 * position; reads and writes move ioIndex, and a write that passes length raises it. Small writes
 * to a write-only stream gather in a block, so code that moves or hands out the stream must call
 * flushCollected first. Bytes pushed back on a raw sequential file wait in ungetchBuffer and are
 * read before anything else. Closing writes out the block and returns to the initial state.
 */
#include "qfile.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QCString locale_encoder(const QString &fileName) { return fileName.local8Bit(); }

QString locale_decoder(const QCString &localFileName) { return QString::fromLocal8Bit(localFileName.data()); }

// Shared by the whole process: replacing one changes how every later file name is converted,
// including those that QFileInfo passes to encodeName.
QFile::EncoderFn g_encoder = locale_encoder;
QFile::DecoderFn g_decoder = locale_decoder;

} // namespace

QFile::QFile() { init(); }

QFile::QFile(const QString &name) : fn(name) { init(); }

// Inside a destructor the virtual call reaches this class's own close, which still writes out the
// collected bytes.
QFile::~QFile() { close(); }

// Forgets the handle without closing it, and drops collected bytes without writing them, so on an
// open file close has to deal with both first.
void QFile::init()
{
  setFlags(DevDirect);
  setStatus(DevOk);
  fh = 0;
  fd = 0;
  length = 0;
  ioIndex = 0;
  ext_f = false;
  ungetchBuffer.clear();
  collectWrites = false;
  collected.reset();
  collectedLen = 0;
}

namespace
{
// A piece of this size or more bypasses collect in writeBlock, so whatever collect receives fits
// into an emptied block.
const uint k_collectSize = 8192;
} // namespace

bool QFile::collect(const char *data, uint len)
{
  // With 8190 bytes held, 5 more would make 8195, so the held ones are written first; 2 more make
  // exactly 8192 and still fit.
  if (collectedLen + len > k_collectSize && !flushCollected()) return false;
  if (!collected) collected.reset(new char[k_collectSize]);
  // a page is written a character at a time as often as in pieces
  if (len == 1)
    collected[collectedLen] = *data;
  else
    memcpy(collected.get() + collectedLen, data, len);
  collectedLen += len;
  // The position counts bytes that have not reached the stream yet, so at() is right between
  // flushes.
  ioIndex += static_cast<int>(len);
  if (ioIndex > length) length = ioIndex;
  return true;
}

// Const so that const methods such as size and handle can call it; collectedLen is mutable for the
// same reason, and the status and position are changed through a cast.
bool QFile::flushCollected() const
{
  if (collectedLen == 0) return true;
  size_t n = collectedLen;
  size_t written = fwrite(collected.get(), 1, n, fh);
  // Cleared whatever the outcome: after a short write, sending the block again would repeat the
  // part that was taken.
  collectedLen = 0;
  if (written == n) return true;
  QFile *self = const_cast<QFile *>(this);
  self->setStatus(errno == ENOSPC ? DevResourceError : DevWriteError);
  // Part of the block may have been written, so the position is read back from the stream instead
  // of being worked out.
  long long p = ftello(fh);
  if (p >= 0) self->ioIndex = static_cast<int>(p);
  return false;
}

void QFile::setName(const QString &name)
{
  // An open file is closed first, as fn would otherwise name a different file than the handle
  // refers to.
  if (isOpen())
  {
    qWarning("QFile::setName: File is open");
    close();
  }
  fn = name;
}

QCString QFile::encodeName(const QString &fileName) { return g_encoder(fileName); }

QString QFile::decodeName(const QCString &localFileName) { return g_decoder(localFileName); }

void QFile::setEncodingFunction(EncoderFn f) { g_encoder = f; }

void QFile::setDecodingFunction(DecoderFn f) { g_decoder = f; }

bool QFile::exists() const { return exists(fn); }

bool QFile::exists(const QString &fileName)
{
  if (fileName.isEmpty()) return false;
  return access(encodeName(fileName).data(), F_OK) == 0;
}

bool QFile::remove()
{
  close();
  return remove(fn);
}

bool QFile::remove(const QString &fileName)
{
  if (fileName.isEmpty())
  {
    qWarning("QFile::remove: Empty or null file name");
    return false;
  }
  return unlink(encodeName(fileName).data()) == 0;
}

bool QFile::open(int m)
{
  if (isOpen())
  {
    qWarning("QFile::open: File already open");
    return false;
  }
  if (fn.isNull())
  {
    qWarning("QFile::open: No file name specified");
    return false;
  }
  // Must come before setMode, because it rewrites the flags, and it clears whatever an earlier use
  // left behind.
  init();
  setMode(m);
  if (!(isReadable() || isWritable()))
  {
    qWarning("QFile::open: File access not specified");
    return false;
  }
  QCString name = encodeName(fn);
  const bool append = (flags() & DevAppend) != 0;
  const bool truncate = (flags() & DevTruncate) != 0;
  bool ok;
  if (isRaw())
  {
    int oflags = O_RDONLY;
    if (isReadWrite())
      oflags = O_RDWR;
    else if (isWritable())
      oflags = O_WRONLY;
    if (append)
    {
      oflags |= truncate ? (O_CREAT | O_TRUNC) : (O_APPEND | O_CREAT);
      setFlags(flags() | DevWrite);
    }
    else if (isWritable())
    {
      oflags |= truncate ? (O_CREAT | O_TRUNC) : O_CREAT;
    }
    if (isAsynchronous()) oflags |= O_NONBLOCK;
    fd = ::open(qTextOrEmpty(name), oflags, 0666);
    ok = fd != -1;
  }
  else
  {
    const char *perm;
    bool createOnFailure = false;
    if (append)
    {
      setFlags(flags() | DevWrite);
      perm = isReadable() ? "a+" : "a";
    }
    else if (isReadWrite())
    {
      perm = truncate ? "w+" : "r+";
      // "r+" keeps the contents but does not create a file. Trying it first and "w+" only after a
      // failure avoids emptying a file that exists.
      createOnFailure = !truncate;
    }
    else
    {
      // "w" empties the file even without DevTruncate, whereas the raw branch keeps the old bytes
      // unless that flag is set.
      perm = isReadable() ? "r" : "w";
    }
    fh = fopen(qTextOrEmpty(name), perm);
    if (!fh && createOnFailure) fh = fopen(qTextOrEmpty(name), "w+");
    ok = fh != 0;
  }
  if (!ok)
  {
    // Saved at once, since later calls may change errno. The status is set after init, which would
    // reset it to DevOk.
    int err = errno;
    init();
    setStatus(err == EMFILE ? DevResourceError : DevOpenError);
    return false;
  }
  setState(DevOpen);
  examineOpened(!truncate);
  // Limited to streams that cannot be read: a read would miss bytes still waiting in the block.
  collectWrites = fh != 0 && !isReadable();
  return true;
}

// A regular file gets its real size. For others, such as pipes and terminals, no size is known, so
// INT_MAX stands in as a length that is not expected to be reached.
void QFile::examineOpened(bool probe)
{
  const bool append = (flags() & DevAppend) != 0;
  struct stat st;
  int h = fh ? fileno(fh) : fd;
  if (fstat(h, &st) != 0 || !S_ISREG(st.st_mode))
  {
    setType(DevSequential);
    length = INT_MAX;
    ioIndex = append ? length : 0;
    return;
  }
  length = static_cast<int>(st.st_size);
  ioIndex = append ? length : 0;
  // Files under /proc, for example, report size 0 and still yield text, so one byte is read to
  // find out. After truncation the file is known to be empty and the probe is skipped.
  if (probe && length == 0 && isReadable())
  {
    // Files that report no size but deliver bytes are read sequentially.
    int c = getch();
    if (c != -1)
    {
      // Set before the push-back: on a raw descriptor the sequential type sends the byte to
      // ungetchBuffer, while a direct file would have it written back to disk.
      setType(DevSequential);
      length = INT_MAX;
      ungetch(c);
    }
  }
}

bool QFile::open(int m, FILE *f)
{
  if (isOpen())
  {
    qWarning("QFile::open: File already open");
    return false;
  }
  init();
  setMode(m & ~DevRaw);
  setState(DevOpen);
  fh = f;
  ext_f = true;
  collectWrites = !isReadable() && f != stdout && f != stderr;
  long long p = ftello(fh);
  // The caller may hand over a stream that is already part way through. A failed ftello, as on a
  // pipe, counts as position 0.
  ioIndex = p > 0 ? static_cast<int>(p) : 0;
  struct stat st;
  // A stream of no descriptor (one made of functions) has no file to ask.
  int h = fileno(fh);
  // Descriptor 0 is left out as well as -1, so standard input is sequential even when it is
  // redirected from a regular file.
  if (h > 0 && fstat(h, &st) == 0 && S_ISREG(st.st_mode))
  {
    length = static_cast<int>(st.st_size);
    if (!(flags() & DevTruncate) && length == 0 && isReadable())
    {
      int c = getch();
      if (c != -1)
      {
        setType(DevSequential);
        length = INT_MAX;
        ungetch(c);
      }
    }
  }
  else
  {
    setType(DevSequential);
    length = INT_MAX;
  }
  return true;
}

bool QFile::open(int m, int f)
{
  if (isOpen())
  {
    qWarning("QFile::open: File already open");
    return false;
  }
  init();
  setMode(m | DevRaw);
  setState(DevOpen);
  fd = f;
  ext_f = true;
  off_t p = lseek(fd, 0, SEEK_CUR);
  ioIndex = p > 0 ? static_cast<int>(p) : 0;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && fd != 0)
  {
    length = static_cast<int>(st.st_size);
    if (length == 0 && isReadable())
    {
      int c = getch();
      if (c != -1)
      {
        setType(DevSequential);
        length = INT_MAX;
        ungetch(c);
      }
      // Probing an empty file sets DevReadError; clearing it keeps a successful open from looking
      // like a failure.
      resetStatus();
    }
  }
  else
  {
    setType(DevSequential);
    length = INT_MAX;
  }
  return true;
}

void QFile::close()
{
  bool ok = false;
  if (isOpen())
  {
    if (fh)
    {
      // Flushed in a step of its own, so that the stream is still closed when this write fails. A
      // stream from the caller is flushed but left open.
      bool flushed = flushCollected();
      ok = (ext_f ? fflush(fh) != EOF : fclose(fh) != EOF) && flushed;
    }
    else
      ok = ext_f || ::close(fd) != -1;
    init();
  }
  if (!ok) setStatus(DevUnspecifiedError);
}

void QFile::flush()
{
  if (isOpen() && fh && flushCollected()) fflush(fh);
}

uint QFile::size() const
{
  struct stat st;
  int rc;
  if (isOpen())
  {
    if (fh) flushCollected();
    rc = fstat(fh ? fileno(fh) : fd, &st);
  }
  else
    rc = stat(qTextOrEmpty(encodeName(fn)), &st);
  // A failed query gives 0, the same answer as for an empty file.
  return rc == 0 ? static_cast<uint>(st.st_size) : 0;
}

int QFile::at() const { return ioIndex; }

// Collected bytes belong at the old position, so they must be written before the stream moves. The
// index changes only once the move has succeeded.
bool QFile::at(int pos)
{
  if (!isOpen())
  {
    qWarning("QFile::at: File is not open");
    return false;
  }
  bool ok;
  if (fh)
    ok = flushCollected() && fseek(fh, pos, SEEK_SET) == 0;
  else
    ok = lseek(fd, pos, SEEK_SET) != static_cast<off_t>(-1);
  if (!ok)
  {
    qWarning("QFile::at: Cannot set file position %d", pos);
    return false;
  }
  ioIndex = pos;
  return true;
}

bool QFile::atEnd() const
{
  if (!isOpen())
  {
    qWarning("QFile::atEnd: File is not open");
    return false;
  }
  // Before the known length a direct, untranslated file cannot be at its end; other cases are left
  // to the base class.
  if (isDirectAccess() && !isTranslated() && at() < length) return false;
  return QIODevice::atEnd();
}

int QFile::readBlock(char *data, uint len)
{
  if (!data)
  {
    qWarning("QFile::readBlock: Null pointer error");
    return -1;
  }
  if (!checkRead("QFile::readBlock", "File")) return -1;
  uint nread = 0;
  while (nread < len && !ungetchBuffer.empty())
  {
    // Newest first: after pushing back 'b' and then 'a', a read gives "ab".
    data[nread++] = ungetchBuffer.back();
    ungetchBuffer.pop_back();
  }
  if (nread < len)
  {
    if (isRaw())
    {
      ssize_t r = ::read(fd, data + nread, len - nread);
      if (r > 0) nread += static_cast<uint>(r);
      if (nread == 0) setStatus(DevReadError);
    }
    else
    {
      size_t r = fread(data + nread, 1, len - nread, fh);
      nread += static_cast<uint>(r);
      // A short read alone is no error. With 4 bytes left and 10 asked for, this call returns 4
      // with the status untouched; the next returns 0, not -1, and sets DevReadError.
      if (nread < len && (ferror(fh) || nread == 0)) setStatus(DevReadError);
    }
  }
  ioIndex += static_cast<int>(nread);
  return static_cast<int>(nread);
}

int QFile::writeBlock(const char *data, uint len)
{
  if (!data && len)
  {
    qWarning("QFile::writeBlock: Null pointer error");
    return -1;
  }
  // Collecting is on only while the file is open for writing.
  if (collectWrites && len > 0 && len < k_collectSize) return collect(data, len) ? static_cast<int>(len) : -1;
  if (!checkWrite("QFile::writeBlock", "File")) return -1;
  if (len == 0) return 0;
  // A large piece goes straight to the stream, so the smaller ones collected earlier have to go
  // out first to keep the order.
  if (collectWrites && !flushCollected()) return -1;
  long long written;
  if (isRaw())
    written = ::write(fd, data, len);
  else
    written = static_cast<long long>(fwrite(data, 1, len, fh));
  if (written != static_cast<long long>(len))
  {
    setStatus(errno == ENOSPC ? DevResourceError : DevWriteError);
    long long p = isRaw() ? static_cast<long long>(lseek(fd, 0, SEEK_CUR)) : ftello(fh);
    if (p >= 0) ioIndex = static_cast<int>(p);
  }
  else
  {
    ioIndex += static_cast<int>(len);
  }
  if (ioIndex > length) length = ioIndex;
  return static_cast<int>(written);
}

int QFile::readLine(char *data, uint maxlen)
{
  if (maxlen == 0) return 0;
  CHECK_PTR(data);
  if (!checkRead("QFile::readLine", "File")) return -1;
  if (isRaw()) return QIODevice::readLine(data, maxlen);
  // fgets takes an int and stores at most n - 1 characters plus the terminating null.
  int n = maxlen > INT_MAX ? INT_MAX : static_cast<int>(maxlen);
  if (!fgets(data, n, fh))
  {
    setStatus(DevReadError);
    return -1;
  }
  int got = static_cast<int>(strlen(data));
  ioIndex += got;
  return got;
}

int QFile::readLine(QString &s, uint maxlen)
{
  QByteArray ba(static_cast<int>(maxlen));
  int l = readLine(ba.data(), maxlen);
  // On failure s keeps its old text.
  if (l >= 0)
  {
    ba.resize(static_cast<uint>(l));
    s = QString(ba);
  }
  return l;
}

int QFile::getch()
{
  if (!checkRead("QFile::getch", "File")) return -1;
  if (!ungetchBuffer.empty())
  {
    // Without the cast, byte 0xFF could come out as -1 and look like a failure.
    int ch = static_cast<uchar>(ungetchBuffer.back());
    ungetchBuffer.pop_back();
    return ch;
  }
  if (isRaw())
  {
    char ch;
    return readBlock(&ch, 1) == 1 ? static_cast<uchar>(ch) : -1;
  }
  int ch = getc(fh);
  if (ch == EOF)
  {
    setStatus(DevReadError);
    return -1;
  }
  ioIndex++;
  return ch;
}

int QFile::putch(int ch)
{
  if (!checkWrite("QFile::putch", "File")) return -1;
  if (isRaw())
  {
    char c = static_cast<char>(ch);
    return writeBlock(&c, 1) == 1 ? ch : -1;
  }
  if (collectWrites)
  {
    char c = static_cast<char>(ch);
    return collect(&c, 1) ? ch : -1;
  }
  if (putc(ch, fh) == EOF)
  {
    setStatus(DevWriteError);
    return -1;
  }
  ioIndex++;
  if (ioIndex > length) length = ioIndex;
  return ch;
}

// Works in three ways: a raw sequential file keeps the byte in memory, a raw direct file has it
// written back, and a stream leaves it to ungetc.
int QFile::ungetch(int ch)
{
  if (!checkRead("QFile::ungetch", "File")) return -1;
  if (ch == -1) return -1;
  if (isSequentialAccess() && !fh)
  {
    ungetchBuffer += static_cast<char>(ch);
    return ch;
  }
  if (isRaw())
  {
    // Direct raw file: write the byte back in front of the position.
    char c = static_cast<char>(ch);
    if (!at(ioIndex - 1) || writeBlock(&c, 1) != 1) return -1;
    // The write moved past the byte again, so the position steps back once more for the next read
    // to return it.
    at(ioIndex - 1);
    return ch;
  }
  if (ungetc(ch, fh) == EOF)
  {
    setStatus(DevReadError);
    return -1;
  }
  ioIndex--;
  return ch;
}

int QFile::handle() const
{
  if (!isOpen()) return -1;
  if (fh) flushCollected(); // whoever takes the descriptor sees every byte
  return fh ? fileno(fh) : fd;
}

// Adds the waiting bytes instead of flushing: a stream at 8192 with 100 collected gives 8292.
long long QFile::pos() const
{
  if (!isOpen()) return -1;
  if (fh) return static_cast<long long>(ftello(fh)) + static_cast<long long>(collectedLen);
  return static_cast<long long>(lseek(fd, 0, SEEK_CUR));
}

long long QFile::toEnd()
{
  if (!isOpen()) return -1;
  if (fh)
  {
    if (!flushCollected() || fseeko(fh, 0, SEEK_END) != 0) return -1;
    return static_cast<long long>(ftello(fh));
  }
  return static_cast<long long>(lseek(fd, 0, SEEK_END));
}

bool QFile::seek(long long pos)
{
  if (!isOpen()) return false;
  if (fh) return flushCollected() && fseeko(fh, static_cast<off_t>(pos), SEEK_SET) == 0;
  return lseek(fd, static_cast<off_t>(pos), SEEK_SET) != static_cast<off_t>(-1);
}
