// Kept for the suites that include it by this name; the helper itself is shared.
#ifndef TEMPDIR_H
#define TEMPDIR_H

#include "testsupport/tempdir.h"

#endif
