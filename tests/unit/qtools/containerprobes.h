// Probes shared by the container tests.
#ifndef CONTAINERPROBES_H
#define CONTAINERPROBES_H

#include <string>

// An item that counts its destructions, to see who deletes what.
struct Tracked
{
  explicit Tracked(int *deaths) : m_deaths(deaths) {}
  ~Tracked() { ++*m_deaths; }
  int *m_deaths;
};

// The 8-bit keys an iterator of type It visits, space-separated.
template <class It, class Container>
std::string visitedKeys(Container &c)
{
  std::string s;
  for (It it(c); it.current(); ++it)
  {
    if (!s.empty()) s += ' ';
    s += it.currentKey();
  }
  return s;
}

#endif
