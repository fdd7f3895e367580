// The input routine of the flex scanners that read a text held in memory.
//
// flex asks its input routine for at most YY_READ_BUF_SIZE bytes per
// refill, however much room its buffer has. A token longer than the
// buffer makes flex double the buffer and scan the token again from its
// start after every refill; with reads of a fixed size that happens every
// few kilobytes, and a long token costs its length squared. So every such
// scanner includes this header in its definitions section (before flex's
// own defaults) and fills the room it is offered, less a reserve at the end
// of the buffer for characters pushed back while the buffer's first token
// is read. Each doubling then costs one or two rescans: linear.
#ifndef BASE_SCANNERINPUT_H
#define BASE_SCANNERINPUT_H

#include <cstddef>

#undef YY_READ_BUF_SIZE
#define YY_READ_BUF_SIZE (1 << 30)

//! How many bytes to hand flex when it offers `room`: all of it less
//! `reserve`, or all of it when the room is too small to keep a reserve
//! (flex grows its buffer only once it is full).
inline size_t scannerReadSize(size_t room, size_t reserve) { return room > 2 * reserve ? room - reserve : room; }

//! Copies the next bytes of `data` (`len` bytes, NULs included) from `pos`
//! into `buf`, at most what scannerReadSize allows of `maxSize`; advances
//! `pos` and returns the count (0 at the end).
size_t scannerReadBytes(char *buf, size_t maxSize, const char *data, size_t len, size_t &pos, size_t reserve = 0);

//! The same for a NUL-terminated `text`, which ends at its first NUL.
int scannerReadText(char *buf, int maxSize, const char *text, int &pos, int reserve = 0);

#endif
