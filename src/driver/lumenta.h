#ifndef LUMENTA_DRIVER_LUMENTA_H
#define LUMENTA_DRIVER_LUMENTA_H

class ReplaceFile;

//! Set by -x: with -g, also write "config.xml".
extern bool g_dumpConfigAsXML;

//! Start-up: the locale of the process (with "C" character classes and
//! numbers), the run timer, the front ends and the global registries.
void initLumenta();
//! Reads the command line, runs the template services or loads the configuration file.
void readConfiguration(int argc, char **argv);
//! Expands, converts and checks the option values and opens the warning log.
void checkConfiguration();
//! Makes the file-name registries; after the configuration is checked,
//! since they compare names as CASE_SENSE_NAMES says when they are made.
void createFileNameDicts();
//! Frees the global registries; does not end the process.
void cleanUpLumenta();

//! Opens `name` for replacement ("-" is standard output); once `f` is
//! committed an existing file is kept as name.bak. Failures are reported.
bool openOutputFile(const char *name, ReplaceFile &f);
//! Writes the configuration template; ends the process with status 1 on failure.
void generateConfigFile(const char *configFile, bool shortList, bool updateOnly = false);
//! Writes "config.xml"; false, reported, when it cannot be written.
bool dumpConfigAsXML();

#endif
