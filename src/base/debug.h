// Process-wide debug areas, switched on with -d labels.
#ifndef LUMENTA_BASE_DEBUG_H
#define LUMENTA_BASE_DEBUG_H

#include "qglobal.h"

class Debug
{
public:
  enum DebugMask {
    Quiet = 0x00000000,
    FindMembers = 0x00000001,
    Functions = 0x00000002,
    Variables = 0x00000004,
    Preprocessor = 0x00000008,
    Classes = 0x00000010,
    CommentCnv = 0x00000020,
    CommentScan = 0x00000040,
    Validate = 0x00000080,
    PrintTree = 0x00000100,
    Time = 0x00000200,
    ExtCmd = 0x00000400,
    Markdown = 0x00000800,
    FilterOutput = 0x00001000,
    Lookup = 0x00002000, // name lookups checked against a walk of every candidate
    Workers = 0x00004000 // the rounds of the page steps written in worker processes
  };

  // Prints to standard output when `mask` is switched on and `prio` is at
  // most the threshold; no line end is added.
  static void print(DebugMask mask, int prio, const char *fmt, ...) Q_PRINTF_FORMAT(3, 4);
  // Labels are case-insensitive; an unknown label changes nothing.
  static void setFlag(const char *label);
  static void clearFlag(const char *label);
  static bool isFlagSet(DebugMask mask);
  static void setPriority(int p);

private:
  static int curMask;
  static int curPrio;
};

#endif
