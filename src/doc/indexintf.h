// The sink interface of the navigation tree and the help projects, and the
// list that forwards every call to all registered sinks, so a page writer
// makes each call once whatever help formats are enabled.
#ifndef DOC_INDEXINTF_H
#define DOC_INDEXINTF_H

#include <utility>

#include "qlist.h"

class Definition;
class MemberDef;

//! Contents nest to any depth, but every tree and nested list of them
//! indents at most MAX_INDENT - 1 levels: deeper items keep the indent of
//! the last level, so that a row of a chain thousands deep costs no more
//! than one a thousand deep, and every item is still listed.
#define MAX_INDENT 1024

//! The indent level of an item `depth` levels deep.
inline int indentLevel(int depth) { return depth < MAX_INDENT ? depth : MAX_INDENT - 1; }

class IndexIntf
{
public:
  virtual ~IndexIntf() {}
  //! Once, after all sinks are registered and before the first page.
  virtual void initialize() = 0;
  //! Once, after all pages and index pages are written.
  virtual void finalize() = 0;
  //! Opens the children of the item added last.
  virtual void incContentsDepth() = 0;
  virtual void decContentsDepth() = 0;
  //! One item of the contents tree; `file` is an output file base without
  //! extension, or a user URL marked by a leading "^" (absolute) or "!"
  //! (relative).
  virtual void addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                               bool separateIndex, bool addToNavIndex, Definition *def) = 0;
  //! One keyword entry: a member in its context, or a definition or page
  //! under `title` (its own name when null).
  virtual void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title) = 0;
  //! An HTML page was started; relative to the HTML output, with extension.
  virtual void addIndexFile(const char *name) = 0;
  virtual void addImageFile(const char *name) = 0;
  virtual void addStyleSheetFile(const char *name) = 0;
};

class IndexList : public IndexIntf
{
public:
  IndexList() : m_enabled(TRUE) { m_intfs.setAutoDelete(TRUE); }
  ~IndexList() override {}

  //! Registers a sink; the list owns it from now on.
  void addIndex(IndexIntf *intf) { m_intfs.append(intf); }
  void disable() { m_enabled = FALSE; }
  void enable() { m_enabled = TRUE; }
  bool isEnabled() const { return m_enabled; }

  // initialize and finalize reach every sink, enabled or not; the feeding
  // operations only while the list is enabled.
  void initialize() override;
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                       bool separateIndex, bool addToNavIndex, Definition *def) override;
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor, const char *title) override;
  void addIndexFile(const char *name) override;
  void addImageFile(const char *name) override;
  void addStyleSheetFile(const char *name) override;

private:
  //! Calls `method` with `args` on every sink, in registration order.
  template <class... Params, class... Args>
  void foreach (void (IndexIntf::*method)(Params...), Args && ...args)
  {
    QListIterator<IndexIntf> it(m_intfs);
    for (IndexIntf *intf; (intf = it.current()); ++it) (intf->*method)(std::forward<Args>(args)...);
  }

  QList<IndexIntf> m_intfs;
  bool m_enabled;

  IndexList(const IndexList &);
  IndexList &operator=(const IndexList &);
};

#endif
