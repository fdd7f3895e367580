// MD5 digests (RFC 1321) for output file names, anchors and signatures.
#ifndef LUMENTA_UTIL_MD5_H
#define LUMENTA_UTIL_MD5_H

#include "qcstring.h"

//! The 16-byte digest of `len` bytes at `buf`.
void MD5Buffer(const unsigned char *buf, unsigned int len, unsigned char sig[16]);
//! The digest as lower-case hexadecimal digits into `str` (room for `len`
//! bytes, NUL included; 33 holds all 32 digits).
void MD5SigToString(const unsigned char sig[16], char *str, int len);
//! The 32 lower-case hexadecimal digits of the digest of `text`.
QCString md5Hex(const QCString &text);

#endif
