// The search facility: the word collectors fed while pages are written (a
// binary word index for the server-side search script, or an XML data file
// for an outside search engine) and the per-letter index files of the
// client-side search.
#ifndef INDEX_SEARCHINDEX_H
#define INDEX_SEARCHINDEX_H

#include <string>
#include <unordered_map>
#include <vector>

#include "qcstring.h"
#include "qdict.h"
#include "qintdict.h"
#include "qlist.h"
#include "base/sortdict.h"
#include "index/indextasks.h"
#include "model/searchindexintf.h"

class Definition;
class FTextStream;
class MemberDef;

struct URLInfo
{
  URLInfo(int idx, int f) : urlIdx(idx), freq(f) {}
  int urlIdx;
  int freq; //!< occurrences << 1, bit 0 set when any was high priority
};

class IndexWord
{
public:
  IndexWord(const char *word);
  void addUrlIndex(int idx, bool hiPriority);
  const QIntDict<URLInfo> &urls() const { return m_urls; }
  QCString word() const { return m_word; }

private:
  QCString m_word;
  QIntDict<URLInfo> m_urls;
};

struct URL
{
  URL(const char *n, const char *u) : name(n), url(u) {}
  QCString name;
  QCString url;
};

//! The word index written as search.idx.
class SearchIndex : public SearchIndexIntf
{
public:
  SearchIndex();
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override;
  void addWord(const char *word, bool hiPriority) override;
  void write(const char *file) override;

  // For inspection.
  const QList<IndexWord> &bucket(int b) const { return m_index[b]; }
  IndexWord *findWord(const char *key) const { return m_words.find(key); }
  int currentDoc() const { return m_urlIndex; }

private:
  void addWord(const char *word, bool hiPriority, bool recursive);
  std::string buildFile();

  QDict<IndexWord> m_words;
  std::vector<QList<IndexWord>> m_index;
  QDict<int> m_url2IdMap;
  // Per document number, its (title, url) pairs; the first is referenced.
  QIntDict<QList<URL>> m_urls;
  int m_urlCount;
  int m_urlIndex;
};

struct SearchDocEntry;

//! The per-document XML data for an outside search engine.
class SearchIndexExternal : public SearchIndexIntf
{
public:
  SearchIndexExternal();
  ~SearchIndexExternal() override;
  void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) override;
  void addWord(const char *word, bool hiPriority) override;
  void write(const char *file) override;

private:
  struct Private;
  Private *p;
};

//! The kind word of a document in the external data.
QCString definitionToName(Definition *ctx);

void initSearchIndexer();
void finializeSearchIndexer();

//------------------------------------------------------------------------
// Client-side search

enum { NUM_SEARCH_INDICES = 15 };

//! The definitions of one letter of one category, grouped by name without
//! regard to case and ordered by local name.
class SearchIndexList
{
public:
  SearchIndexList();
  void append(Definition *d);
  //! The groups by the local name of their first definitions, ignoring case.
  void sort();
  int count() const { return (int)m_list.count(); }
  QList<Definition> *at(uint i) { return m_list.at(i); }
  //! The group of `name` (case ignored); null when none.
  QList<Definition> *find(const char *name) const;
  //! The groups, in the order filed or sorted.
  const QList<QList<Definition>> &groups() const { return m_list; }

private:
  class Groups : public QList<QList<Definition>>
  {
    int compareItems(QCollection::Item item1, QCollection::Item item2) override;
  };
  Groups m_list;
  // The groups by name, folded as the list compares them: the only look-up
  // the filing needs, so no ordered dictionary is kept beside the list.
  std::unordered_map<std::string, QList<Definition> *> m_groups;
};

//! The definitions filed under one letter of one category, in the order
//! filed: the task that writes the letter's files groups and sorts them.
typedef std::vector<Definition *> SearchLetterSymbols;

//! The lower-case partner of code point `c` where the client-side search
//! folds case (ASCII, Latin-1, Latin Extended-A, Greek, basic Cyrillic);
//! `c` itself elsewhere.
uint searchFoldCase(uint c);
//! `s` with every character folded by searchFoldCase; bytes that form no
//! UTF-8 character stay as they are.
QCString searchFoldedUtf8(const QCString &s);
//! The case-folded name with every ASCII letter or digit kept and every
//! other byte written "_xx".
QCString searchId(const QCString &name);
//! The client-side search files; the per-letter files are written as tasks
//! that `run` is handed (none: here, in order).
void writeJavascriptSearchIndex(const IndexTaskRunner &run = IndexTaskRunner());
void writeSearchCategories(FTextStream &t);
//! Test only: empties the per-letter lists, the counters and the labels.
void resetJavascriptSearchIndex();

#endif
