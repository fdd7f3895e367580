// The interface of the search word collectors, which the page writers, the
// documentation parser and the code highlighters feed through
// Lumenta::searchIndex (null when no collector runs).
#ifndef MODEL_SEARCHINDEXINTF_H
#define MODEL_SEARCHINDEXINTF_H

class Definition;

//! What every word collector offers the page writers.
class SearchIndexIntf
{
public:
  enum Kind { Internal, External };
  SearchIndexIntf(Kind k) : m_kind(k) {}
  virtual ~SearchIndexIntf() {}
  virtual void setCurrentDoc(Definition *ctx, const char *anchor, bool isSourceFile) = 0;
  virtual void addWord(const char *word, bool hiPriority) = 0;
  virtual void write(const char *file) = 0;
  Kind kind() const { return m_kind; }

private:
  Kind m_kind;
};

#endif
