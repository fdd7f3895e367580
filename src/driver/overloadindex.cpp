#include "driver/overloadindex.h"

#include <charconv>
#include <cstring>

#include "model/arguments.h"
#include "model/memberdef.h"
#include "model/membername.h"
#include "model/resolve.h"
#include "util/util.h"

namespace
{

int lengthOf(const ArgumentList *al) { return al ? (int)al->count() : -1; }

// The type as the comparison of two arguments reads it.
std::string comparedType(const Argument *a)
{
  QCString type = a->type;
  stripIrrelevantConstVolatile(type);
  return qTextOrEmpty(type);
}

// The comparison moves an argument's name into its type where the other
// argument's type ends with a blank and that name: each end of a type after
// a blank is filed with the names it would take.
template <class Visit>
void forEachEndAfterBlank(const std::string &type, Visit visit)
{
  for (size_t p = type.find(' '); p != std::string::npos; p = type.find(' ', p + 1))
    visit(type.data() + p + 1, type.size() - p - 1);
}

// What the filing of a list is made of (its types, names and cached
// canonical types), for telling whether a comparison changed any of it.
std::string filedText(const ArgumentList *al)
{
  if (al == 0) return std::string();
  std::string text(1, 'L');
  ArgumentListIterator ali(*al);
  for (const Argument *a; (a = ali.current()); ++ali)
  {
    text += qTextOrEmpty(a->type);
    text += '\1';
    text += qTextOrEmpty(a->name);
    text += '\1';
    text += qTextOrEmpty(a->canType.str());
    text += '\2';
  }
  return text;
}

// Whether `text` reads `part` from `at` on, followed by `mark`; `at` is
// moved past them.
bool readsPart(const std::string &text, size_t &at, const QCString &part, char mark)
{
  size_t n = part.length();
  if (at + n >= text.size() || text[at + n] != mark || (n > 0 && memcmp(text.data() + at, part.data(), n) != 0))
    return false;
  at += n + 1;
  return true;
}

// filedText(al) == text, without making the text: a filing is checked
// after every comparison, and seldom reads otherwise.
bool readsAsFiled(const std::string &text, const ArgumentList *al)
{
  if (al == 0) return text.empty();
  if (text.empty() || text[0] != 'L') return false;
  size_t at = 1;
  ArgumentListIterator ali(*al);
  for (const Argument *a; (a = ali.current()); ++ali)
  {
    if (!readsPart(text, at, a->type, '\1') || !readsPart(text, at, a->name, '\1') ||
        !readsPart(text, at, a->canType.str(), '\2'))
      return false;
  }
  return at == text.size();
}

// The key of a movable text, made in `key` (a buffer used again for each
// key, which seldom fits in a string's own room): "<kind><length>:<place>:"
// and the text. Every list asked about makes one for each of its names and
// type ends, so the prefix is put together in place and copied in once.
const std::string &movableKey(std::string &key, char kind, int length, int place, const char *text, size_t size)
{
  char prefix[32];
  // an int takes 11 bytes at most: the whole prefix fits, with room to spare
  char *const end = prefix + sizeof(prefix) - 1;
  char *p = prefix;
  *p++ = kind;
  p = std::to_chars(p, end, length).ptr; // -1 where there is no list
  *p++ = ':';
  p = std::to_chars(p, end, place).ptr;
  *p++ = ':';
  key.clear();
  key.append(prefix, (size_t)(p - prefix));
  key.append(text, size);
  return key;
}

const std::string &movableKey(std::string &key, char kind, int length, int place, const char *text)
{
  return movableKey(key, kind, length, place, text, strlen(text));
}

} // namespace

int OverloadIndex::root(int count)
{
  auto known = m_roots.find(count);
  if (known != m_roots.end()) return known->second;
  m_nodes.emplace_back();
  return m_roots[count] = (int)m_nodes.size() - 1;
}

int OverloadIndex::child(int node, const std::string &canType)
{
  auto key = std::make_pair(node, canType);
  auto known = m_children.find(key);
  if (known != m_children.end()) return known->second;
  m_nodes.emplace_back();
  return m_children[key] = (int)m_nodes.size() - 1;
}

void OverloadIndex::file(size_t i)
{
  Filing &f = m_filings[i];
  if (m_isWhole && m_isWhole(m_members[i]))
  {
    f.whole = true;
    m_whole.insert(i);
    return;
  }
  const ArgumentList *al = m_members[i]->argumentList();
  f.text = filedText(al);
  int length = lengthOf(al);
  int node = root(length);
  f.path.assign(1, node);
  f.movable.clear();
  f.isVoid = isVoidList(al);
  if (al)
  {
    bool cached = true;
    int place = 0;
    ArgumentListIterator ali(*al);
    for (const Argument *a; (a = ali.current()); ++ali, place++)
    {
      cached = cached && !a->canType.isEmpty();
      if (cached)
      {
        node = child(node, qTextOrEmpty(a->canType.str()));
        f.path.push_back(node);
      }
      f.movable.push_back(movableKey(m_key, 'n', length, place, qTextOrEmpty(a->name)));
      forEachEndAfterBlank(comparedType(a), [&](const char *end, size_t size) {
        f.movable.push_back(movableKey(m_key, 't', length, place, end, size));
      });
    }
  }
  for (int n : f.path) m_nodes[n].below.insert(i);
  m_nodes[f.path.back()].here.insert(i);
  for (const std::string &k : f.movable) m_movable[k].insert(i);
  if (f.isVoid) m_voidLists.insert(i);
}

void OverloadIndex::unfile(size_t i)
{
  Filing &f = m_filings[i];
  m_whole.erase(i);
  for (int n : f.path) m_nodes[n].below.erase(i);
  if (!f.path.empty()) m_nodes[f.path.back()].here.erase(i);
  for (const std::string &k : f.movable)
  {
    auto set = m_movable.find(k);
    set->second.erase(i);
    if (set->second.empty()) m_movable.erase(set);
  }
  m_voidLists.erase(i);
  f = Filing();
}

void OverloadIndex::refileChanged()
{
  // A filing is made of the list as it reads and of whether the overload is
  // offered to every list alone: one that reads as it did stands.
  for (size_t i = 0; i < m_members.size(); i++)
  {
    if (filedAsNow(i)) continue;
    unfile(i);
    file(i);
  }
  m_editsSeen = argumentEditCount();
}

void OverloadIndex::append(MemberDef *md)
{
  if (m_members.empty()) m_editsSeen = argumentEditCount();
  m_members.push_back(md);
  m_filings.emplace_back();
  file(m_members.size() - 1);
}

void OverloadIndex::sync(MemberName *mn)
{
  // members are appended at the end: walk back from it to the last one known
  size_t known = m_members.size();
  MemberNameIterator mni(*mn);
  bool extends = known > 0 && mn->count() >= known;
  if (extends)
  {
    mni.toLast();
    for (size_t k = mn->count(); k > known; k--) --mni;
    extends = mni.current() == m_members.back();
    ++mni;
  }
  if (!extends)
  {
    *this = OverloadIndex(m_isWhole);
    mni.toFirst();
  }
  for (MemberDef *md; (md = mni.current()); ++mni) append(md);
}

bool OverloadIndex::filedAsNow(size_t i) const
{
  const Filing &f = m_filings[i];
  bool whole = m_isWhole && m_isWhole(m_members[i]);
  if (whole || f.whole) return whole == f.whole;
  return readsAsFiled(f.text, m_members[i]->argumentList());
}

void OverloadIndex::revise(MemberName *mn)
{
  MemberNameIterator mni(*mn);
  size_t same = 0;
  for (MemberDef *md; same < m_members.size() && (md = mni.current()) && md == m_members[same]; ++mni) same++;
  if (same < m_members.size())
    *this = OverloadIndex(m_isWhole);
  else
    refileChanged();
  sync(mn);
}

void OverloadIndex::sync(const std::vector<MemberDef *> &members)
{
  size_t known = m_members.size();
  if (known == 0 || members.size() < known || members[known - 1] != m_members.back())
  {
    *this = OverloadIndex(m_isWhole);
    known = 0;
  }
  for (size_t i = known; i < members.size(); i++) append(members[i]);
}

void OverloadIndex::revise(const std::vector<MemberDef *> &members)
{
  size_t same = 0;
  while (same < m_members.size() && same < members.size() && members[same] == m_members[same]) same++;
  if (same < m_members.size())
    *this = OverloadIndex(m_isWhole);
  else
    refileChanged();
  sync(members);
}

void OverloadIndex::refile(size_t i)
{
  // what makes an overload offered to every list is not in its list
  const Filing &f = m_filings[i];
  if (f.whole || (!f.path.empty() && readsAsFiled(f.text, m_members[i]->argumentList()))) return;
  unfile(i);
  file(i);
}

long OverloadIndex::next(const ArgumentList *al, size_t from)
{
  if (argumentEditCount() != m_editsSeen) refileChanged();
  if (from >= m_members.size()) return -1;
  size_t best = m_members.size();
  auto consider = [&](const Places &places) {
    auto it = places.lower_bound(from);
    if (it != places.end() && *it < best) best = *it;
  };
  auto considerKey = [&](const std::string &key) {
    auto places = m_movable.find(key);
    if (places != m_movable.end()) consider(places->second);
  };
  // no overload before `from` is offered: once it is the best, the rest
  // of the filing cannot change the answer
  consider(m_whole);
  if (best == from) return (long)best;
  int length = lengthOf(al);
  auto r = m_roots.find(length);
  if (r != m_roots.end())
  {
    // down the cached canonical types of `al`: an overload that leaves the
    // path where both types are cached fails there
    int node = r->second;
    bool onPath = true;
    if (al)
    {
      ArgumentListIterator ali(*al);
      for (const Argument *a; onPath && (a = ali.current()) && !a->canType.isEmpty(); ++ali)
      {
        consider(m_nodes[node].here);
        auto c = m_children.find(std::make_pair(node, std::string(qTextOrEmpty(a->canType.str()))));
        if (c == m_children.end())
          onPath = false;
        else
          node = c->second;
      }
    }
    if (onPath) consider(m_nodes[node].below);
  }
  if (best == from) return (long)best;
  if (al)
  {
    int place = 0;
    ArgumentListIterator ali(*al);
    for (const Argument *a; (a = ali.current()); ++ali, place++)
    {
      forEachEndAfterBlank(comparedType(a), [&](const char *end, size_t size) {
        considerKey(movableKey(m_key, 'n', length, place, end, size));
      });
      considerKey(movableKey(m_key, 't', length, place, qTextOrEmpty(a->name)));
    }
  }
  // an empty list and "(void)" match, the empty one gaining the "void"
  if (length == 0) consider(m_voidLists);
  if (isVoidList(al))
  {
    auto empty = m_roots.find(0);
    if (empty != m_roots.end()) consider(m_nodes[empty->second].below);
  }
  return best == m_members.size() ? -1 : (long)best;
}
