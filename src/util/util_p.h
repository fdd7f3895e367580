// Private helpers shared by the utility sources.
#ifndef LUMENTA_UTIL_UTIL_P_H
#define LUMENTA_UTIL_UTIL_P_H

// Bumped by resetUtilState(); run-long state compares its own copy with it
// and starts afresh when they differ.
extern int g_utilStateGeneration;

// True once per generation: the caller then (re)builds its run-long state.
class RunState
{
public:
  bool isStale()
  {
    if (m_gen == g_utilStateGeneration) return false;
    m_gen = g_utilStateGeneration;
    return true;
  }

private:
  int m_gen = -1;
};

#endif
