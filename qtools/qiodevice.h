// The abstract byte device under every stream.
#ifndef QIODEVICE_H
#define QIODEVICE_H

#include "qarray.h"
#include "qglobal.h"

// Mode bits.
#define DevRead 0x0001
#define DevWrite 0x0002
// Equals DevRead | DevWrite, so isReadable() and isWritable() both hold for it.
#define DevReadWrite 0x0003
#define DevAppend 0x0004
#define DevTruncate 0x0008
#define DevTranslate 0x0010
#define DevRaw 0x0040
#define DevAsync 0x0080
// Mode, type and state occupy separate bit ranges of one int; the three masks cut them apart and
// must not overlap.
#define DevModeMask 0x00ff
// Access type.
#define DevDirect 0x0100
#define DevSequential 0x0200
// Both access bits together, so a combined device also answers true to isDirectAccess() and
// isSequentialAccess().
#define DevCombined 0x0300
#define DevTypeMask 0x0f00
// State.
#define DevOpen 0x1000
#define DevStateMask 0xf000
// Status codes.
#define DevOk 0
#define DevReadError 1
#define DevWriteError 2
#define DevFatalError 3
#define DevResourceError 4
#define DevOpenError 5
// Shares the value 5 with DevOpenError, so status() cannot tell the two apart.
#define DevConnectError 5
#define DevAbortError 6
#define DevTimeOutError 7
#define DevUnspecifiedError 8

// The names the rest of the system opens devices with.
#define IO_Direct DevDirect
#define IO_Sequential DevSequential
#define IO_Combined DevCombined
#define IO_TypeMask DevTypeMask
#define IO_Raw DevRaw
#define IO_Async DevAsync
#define IO_ReadOnly DevRead
#define IO_WriteOnly DevWrite
#define IO_ReadWrite DevReadWrite
#define IO_Append DevAppend
#define IO_Truncate DevTruncate
#define IO_Translate DevTranslate
#define IO_ModeMask DevModeMask
#define IO_Open DevOpen
#define IO_StateMask DevStateMask
#define IO_Ok DevOk
#define IO_ReadError DevReadError
#define IO_WriteError DevWriteError
#define IO_FatalError DevFatalError
#define IO_ResourceError DevResourceError
#define IO_OpenError DevOpenError
#define IO_ConnectError DevConnectError
#define IO_AbortError DevAbortError
#define IO_TimeOutError DevTimeOutError
#define IO_UnspecifiedError DevUnspecifiedError

// Base of the concrete devices, which supply opening, size and byte transfer. The flag queries
// read ioMode, and the base versions of at() work on ioIndex alone, so a device with a position of
// its own has to override them or keep ioIndex in step.
class QIODevice
{
public:
  QIODevice();
  virtual ~QIODevice();

  int flags() const { return ioMode; }
  int mode() const { return ioMode & DevModeMask; }
  int state() const { return ioMode & DevStateMask; }

  bool isDirectAccess() const { return (ioMode & DevDirect) == DevDirect; }
  bool isSequentialAccess() const { return (ioMode & DevSequential) == DevSequential; }
  bool isCombinedAccess() const { return (ioMode & DevCombined) == DevCombined; }
  bool isBuffered() const { return (ioMode & DevRaw) != DevRaw; }
  bool isRaw() const { return (ioMode & DevRaw) == DevRaw; }
  bool isSynchronous() const { return (ioMode & DevAsync) != DevAsync; }
  bool isAsynchronous() const { return (ioMode & DevAsync) == DevAsync; }
  bool isTranslated() const { return (ioMode & DevTranslate) == DevTranslate; }
  bool isReadable() const { return (ioMode & DevRead) == DevRead; }
  bool isWritable() const { return (ioMode & DevWrite) == DevWrite; }
  bool isReadWrite() const { return (ioMode & DevReadWrite) == DevReadWrite; }
  bool isInactive() const { return state() == 0; }
  // Compares the whole state field, so with some other state bit set both isOpen() and
  // isInactive() are false.
  bool isOpen() const { return state() == DevOpen; }

  int status() const { return ioSt; }
  // The status stays as last set until this call or a setStatus() changes it.
  void resetStatus() { ioSt = DevOk; }

  virtual bool open(int mode) = 0;
  virtual void close() = 0;
  virtual void flush() = 0;

  virtual uint size() const = 0;
  virtual int at() const;
  virtual bool at(int pos);
  virtual bool atEnd() const;
  // Goes through the virtual at(int), so a device's own seek is used and its failure is passed on.
  bool reset() { return at(0); }

  // May return fewer bytes than maxlen; readAll() takes zero or a negative result as the end of
  // reading.
  virtual int readBlock(char *data, uint maxlen) = 0;
  virtual int writeBlock(const char *data, uint len) = 0;
  virtual int readLine(char *data, uint maxlen);
  int writeBlock(const QByteArray &data);
  QByteArray readAll();

  // Returns -1 at the end of the data, which atEnd() relies on.
  virtual int getch() = 0;
  virtual int putch(int ch) = 0;
  virtual int ungetch(int ch) = 0;

protected:
  // Overwrites type, mode and state in one go, unlike the three setters below, which each replace
  // their own bit range.
  void setFlags(int f) { ioMode = f; }
  void setType(int t);
  void setMode(int m);
  void setState(int s);
  void setStatus(int s) { ioSt = s; }
  // True when the device is open and permits reading/writing; otherwise
  // warns as `op` ("<what> not open", "... operation not permitted").
  bool checkRead(const char *op, const char *what) const;
  bool checkWrite(const char *op, const char *what) const;

  int ioIndex;

private:
  // Private, so code outside the class cannot copy a device and end up with two objects tracking
  // one position.
  QIODevice(const QIODevice &);
  QIODevice &operator=(const QIODevice &);

  // Type, mode and state bits packed together; see the masks above.
  int ioMode;
  int ioSt;
};

#endif
