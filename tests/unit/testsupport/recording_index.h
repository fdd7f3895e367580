// A help-index sink that logs every call it receives, one line per call
// prefixed by its name, into a log that several sinks may share.
#ifndef TESTSUPPORT_RECORDING_INDEX_H
#define TESTSUPPORT_RECORDING_INDEX_H

#include <sstream>
#include <string>
#include <vector>

#include "doc/indexintf.h"

// Turns help-index calls into strings such as `a: addIndexFile("x")`, which put() appends in call
// order, so sinks given the same vector show how their calls interleave. A null text is logged as
// null without quotes and an empty one as "", which keeps the two apart.
inline std::string quotedOrNull(const char *p) { return p ? std::string("\"") + p + "\"" : "null"; }

// Logs every call, prefixed by its name, into a log shared by all sinks.
class RecordingIndex : public IndexIntf
{
public:
  // The log is held by reference and must outlive the sink; `deleted`, when given, must still
  // exist when the sink is destroyed.
  RecordingIndex(const char *name, std::vector<std::string> &log, int *deleted = 0)
      : m_name(name), m_log(log), m_deleted(deleted)
  {
  }
  ~RecordingIndex() override
  {
    // Adds to the caller's count rather than setting a flag, so a second deletion or a shared
    // counter shows up as 2.
    if (m_deleted) ++*m_deleted;
  }
  void initialize() override { put("initialize()"); }
  void finalize() override { put("finalize()"); }
  void incContentsDepth() override { put("incContentsDepth()"); }
  void decContentsDepth() override { put("decContentsDepth()"); }
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                       bool separateIndex, bool addToNavIndex, Definition *def) override
  {
    std::ostringstream o;
    // Flags print as 1 or 0, and `def` is only tested for null, so no address that changes between
    // runs enters the log.
    o << "addContentsItem(" << isDir << "," << quotedOrNull(name) << "," << quotedOrNull(ref) << ","
      << quotedOrNull(file) << "," << quotedOrNull(anchor) << "," << separateIndex << "," << addToNavIndex << ","
      << (def ? "def" : "null") << ")";
    put(o.str());
  }
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title) override
  {
    std::ostringstream o;
    // With no context or member, section "s" and no title, this gives
    // addIndexItem(null,null,"s",null).
    o << "addIndexItem(" << (context ? "ctx" : "null") << "," << (md ? "md" : "null") << ","
      << quotedOrNull(sectionAnchor) << "," << quotedOrNull(title) << ")";
    put(o.str());
  }
  void addIndexFile(const char *name) override { put("addIndexFile(" + quotedOrNull(name) + ")"); }
  void addImageFile(const char *name) override { put("addImageFile(" + quotedOrNull(name) + ")"); }
  void addStyleSheetFile(const char *name) override { put("addStyleSheetFile(" + quotedOrNull(name) + ")"); }

private:
  void put(const std::string &call) { m_log.push_back(m_name + ": " + call); }

  std::string m_name;
  std::vector<std::string> &m_log;
  int *m_deleted;
};

#endif
