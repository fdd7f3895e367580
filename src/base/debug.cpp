/*
 * Filters debug output by a process-wide bit mask and a priority threshold. A label is looked up
 * in a dictionary filled from a static table, and its bit is then set or cleared in the mask.
 * Printing tests both mask and threshold, while the flag query tests the mask alone.
 */
#include "base/debug.h"

#include <stdarg.h>
#include <stdio.h>

#include "qcstring.h"
#include "qdict.h"

namespace
{

struct LabelMap
{
  const char *name;
  Debug::DebugMask event;
};

// The null name ends the loop that fills the dictionary, so new rows go above it, with lower-case
// names because labels are lowered before lookup.
const LabelMap s_labels[] = {
    {"findmembers", Debug::FindMembers},
    {"functions", Debug::Functions},
    {"variables", Debug::Variables},
    {"preprocessor", Debug::Preprocessor},
    {"classes", Debug::Classes},
    {"commentcnv", Debug::CommentCnv},
    {"commentscan", Debug::CommentScan},
    {"validate", Debug::Validate},
    {"printtree", Debug::PrintTree},
    {"time", Debug::Time},
    {"extcmd", Debug::ExtCmd},
    {"markdown", Debug::Markdown},
    {"filteroutput", Debug::FilterOutput},
    {"lookup", Debug::Lookup},
    {"workers", Debug::Workers},
    {0, Debug::Quiet},
};

class LabelMapper
{
public:
  LabelMapper() : m_map(17)
  {
    // The dictionary owns the masks allocated below.
    m_map.setAutoDelete(TRUE);
    for (const LabelMap *p = s_labels; p->name; p++) m_map.insert(p->name, new Debug::DebugMask(p->event));
  }
  Debug::DebugMask *find(const char *s) const
  {
    if (s == 0) return 0;
    return m_map.find(s);
  }

private:
  QDict<Debug::DebugMask> m_map;
};

// Built before main runs, destroyed at exit.
LabelMapper g_labelMapper;

int labelToEnumValue(const char *l)
{
  QCString label = QCString(l).lower();
  Debug::DebugMask *event = g_labelMapper.find(label.data());
  // Zero leaves the mask unchanged, whether setting or clearing.
  return event ? static_cast<int>(*event) : 0;
}

} // namespace

int Debug::curMask = 0;
int Debug::curPrio = 0;

void Debug::print(DebugMask mask, int prio, const char *fmt, ...)
{
  // With threshold 1, priority 1 prints and 2 does not; Quiet, being 0, never prints.
  if ((curMask & mask) == 0 || prio > curPrio) return;
  va_list args;
  va_start(args, fmt);
  vfprintf(stdout, fmt, args);
  va_end(args);
}

void Debug::setFlag(const char *label) { curMask |= labelToEnumValue(label); }

void Debug::clearFlag(const char *label) { curMask &= ~labelToEnumValue(label); }

void Debug::setPriority(int p) { curPrio = p; }

bool Debug::isFlagSet(DebugMask mask) { return (curMask & mask) != 0; }
