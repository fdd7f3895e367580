#include "base/version.h"

char versionString[] = "1.8.4";
