/** \file
 *  Build-wide macros.
 *  \ingroup utilities
 */
#ifndef TIDE_UTIL_MACROS_H
#define TIDE_UTIL_MACROS_H

/** The library's version as one number: major * 100 + minor. */
#define TIDE_VERSION 104

/** The smaller of \a a and \a b; evaluates one of them twice. */
#define TIDE_MIN(a, b) ((a) < (b) ? (a) : (b))

/** Marks a parameter as deliberately unused. */
#define TIDE_UNUSED(x) (void)(x)

/** A flag set: values combine with | & and ^. */
typedef unsigned int TideFlags;

#endif
