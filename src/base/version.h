#ifndef LUMENTA_BASE_VERSION_H
#define LUMENTA_BASE_VERSION_H

//! The program's release number, as printed by --version and written into
//! generated files.
extern char versionString[];

#endif
