#ifndef LUMENTA_DRIVER_LUMENTA_H
#define LUMENTA_DRIVER_LUMENTA_H

class QFile;

//! Set by -x: with -g, also write "config.xml".
extern bool g_dumpConfigAsXML;

//! Start-up: the locale of the process, with "C" character classes and numbers.
void initLumenta();
//! Reads the command line, runs the template services or loads the configuration file.
void readConfiguration(int argc, char **argv);
//! Expands, converts and checks the option values and opens the warning log.
void checkConfiguration();
//! Frees the global registries; does not end the process.
void cleanUpLumenta();

//! Opens `name` for writing ("-" is standard output), first moving an existing file to name.bak.
bool openOutputFile(const char *name, QFile &f);
void generateConfigFile(const char *configFile, bool shortList, bool updateOnly = false);
void dumpConfigAsXML();

#endif
