// A value worked out from the option record (compiled patterns, texts and
// tables made from several options) on first use and kept while the record
// stays as it is: each refill of it, including a test's
// Config::optionsChanged(), makes the next use work it out afresh. Plain
// option values are read from options() directly.
#ifndef LUMENTA_CONFIG_OPTIONCACHE_H
#define LUMENTA_CONFIG_OPTIONCACHE_H

#include "config/config.h"

template <class T>
class OptionCached
{
public:
  // `read` is called on first use and again after each change.
  template <class Read>
  T &get(Read read)
  {
    int gen = Config::generation();
    if (m_gen != gen)
    {
      m_value = read();
      m_gen = gen;
    }
    return m_value;
  }

private:
  T m_value = T();
  int m_gen = -1;
};

#endif
