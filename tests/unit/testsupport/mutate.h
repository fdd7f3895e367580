// Deterministic damaged inputs for the fuzz-style tests: a seeded generator,
// the prefixes of a text, and copies of it with a few bytes replaced,
// inserted or removed. Every run sees the same inputs, so a failure names an
// input that can be replayed.
#ifndef TESTSUPPORT_MUTATE_H
#define TESTSUPPORT_MUTATE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// splitmix64: the same seed gives the same numbers everywhere, which the
// standard distributions do not promise.
class Rng
{
public:
  explicit Rng(uint64_t seed) : m_state(seed) {}

  uint32_t next()
  {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }
  // 0 .. n-1; 0 when n is 0.
  uint32_t below(uint64_t n) { return n == 0 ? 0 : static_cast<uint32_t>(next() % n); }
  char byte() { return static_cast<char>(next()); }
  // A character of `alphabet`, or any byte when it is empty.
  char from(const std::string &alphabet) { return alphabet.empty() ? byte() : alphabet[below(alphabet.size())]; }

private:
  uint64_t m_state;
};

// The prefixes of `text` of length 0, step, 2*step, ... below its full
// length: every way of cutting it short (with step 1).
inline std::vector<std::string> truncations(const std::string &text, size_t step = 1)
{
  std::vector<std::string> result;
  for (size_t n = 0; n < text.size(); n += step) result.push_back(text.substr(0, n));
  return result;
}

// Damages copies of a text. By default each copy gets one to three edits,
// each a replaced, inserted or removed byte anywhere, the bytes written
// taken from any value.
class Mutator
{
public:
  explicit Mutator(uint64_t seed) : m_rng(seed) {}

  // The bytes written; empty means any byte.
  Mutator &alphabet(const std::string &a)
  {
    m_alphabet = a;
    return *this;
  }
  // Replacements only, for records whose length is part of their layout.
  Mutator &replaceOnly()
  {
    m_replaceOnly = true;
    return *this;
  }
  // The first `n` bytes are left alone (a record marker, say).
  Mutator &keepPrefix(size_t n)
  {
    m_keep = n;
    return *this;
  }
  // Each copy gets 1..n edits.
  Mutator &maxEdits(int n)
  {
    m_maxEdits = n < 1 ? 1 : n;
    return *this;
  }

  // One damaged copy of `text`.
  std::string operator()(const std::string &text)
  {
    std::string s = text;
    int edits = 1 + static_cast<int>(m_rng.below(static_cast<uint32_t>(m_maxEdits)));
    for (int k = 0; k < edits; k++) edit(s);
    return s;
  }
  // `count` damaged copies of `text`.
  std::vector<std::string> copies(const std::string &text, int count)
  {
    std::vector<std::string> result;
    for (int i = 0; i < count; i++) result.push_back((*this)(text));
    return result;
  }
  Rng &rng() { return m_rng; }

private:
  void edit(std::string &s)
  {
    if (s.size() < m_keep) return;
    size_t room = s.size() > m_keep ? s.size() - m_keep : 0;
    uint32_t kind = m_replaceOnly ? 0 : m_rng.below(3);
    if (kind == 1) // insertion: the end is a place too
    {
      s.insert(m_keep + m_rng.below(room + 1), 1, m_rng.from(m_alphabet));
      return;
    }
    if (room == 0) return;
    size_t at = m_keep + m_rng.below(room);
    if (kind == 0)
      s[at] = m_rng.from(m_alphabet);
    else
      s.erase(at, 1);
  }

  Rng m_rng;
  std::string m_alphabet;
  bool m_replaceOnly = false;
  size_t m_keep = 0;
  int m_maxEdits = 3;
};

#endif
