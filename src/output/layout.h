// The page layout: which sections each kind of compound page shows, in
// which order and under which titles, and the tree of navigation tabs.
#ifndef OUTPUT_LAYOUT_H
#define OUTPUT_LAYOUT_H

#include "qcstring.h"
#include "qlist.h"
#include "model/types.h"

class QTextStream;

//! One section of a compound page.
struct LayoutDocEntry
{
  virtual ~LayoutDocEntry() {}
  enum Kind {
    // Common to all page kinds.
    MemberGroups = 0,
    MemberDeclStart = 1,
    MemberDeclEnd = 2,
    MemberDecl = 3,
    MemberDefStart = 4,
    MemberDefEnd = 5,
    MemberDef = 6,
    BriefDesc = 7,
    DetailedDesc = 8,
    AuthorSection = 9,

    // Class pages.
    ClassIncludes = 10,
    ClassInlineClasses = 11,
    ClassInheritanceGraph = 12,
    ClassNestedClasses = 13,
    ClassCollaborationGraph = 14,
    ClassAllMembersLink = 15,
    ClassUsedFiles = 16,

    // Namespace pages.
    NamespaceNestedNamespaces = 17,
    NamespaceNestedConstantGroups = 18,
    NamespaceClasses = 19,
    NamespaceInlineClasses = 20,

    // File pages.
    FileClasses = 21,
    FileNamespaces = 22,
    FileConstantGroups = 23,
    FileIncludes = 24,
    FileIncludeGraph = 25,
    FileIncludedByGraph = 26,
    FileSourceLink = 27,
    FileInlineClasses = 28,

    // Group pages.
    GroupClasses = 29,
    GroupInlineClasses = 30,
    GroupNamespaces = 31,
    GroupDirs = 32,
    GroupNestedGroups = 33,
    GroupFiles = 34,
    GroupGraph = 35,
    GroupPageDocs = 36,

    // Directory pages.
    DirSubDirs = 37,
    DirFiles = 38,
    DirGraph = 39
  };
  virtual Kind kind() const = 0;
};

struct LayoutDocEntrySimple : LayoutDocEntry
{
public:
  explicit LayoutDocEntrySimple(Kind k) : m_kind(k) {}
  Kind kind() const override { return m_kind; }

private:
  Kind m_kind;
};

struct LayoutDocEntrySection : public LayoutDocEntrySimple
{
public:
  LayoutDocEntrySection(Kind k, const QCString &tl) : LayoutDocEntrySimple(k), m_title(tl) {}
  QCString title(SrcLangExt lang) const;

private:
  QCString m_title;
};

struct LayoutDocEntryMemberDecl : public LayoutDocEntry
{
  LayoutDocEntryMemberDecl(MemberListType tp, const QCString &tl, const QCString &ss)
      : type(tp), m_title(tl), m_subscript(ss)
  {
  }
  Kind kind() const override { return MemberDecl; }
  MemberListType type;
  QCString title(SrcLangExt lang) const;
  QCString subtitle(SrcLangExt lang) const;

private:
  QCString m_title;
  QCString m_subscript;
};

struct LayoutDocEntryMemberDef : public LayoutDocEntry
{
  LayoutDocEntryMemberDef(MemberListType tp, const QCString &tl) : type(tp), m_title(tl) {}
  Kind kind() const override { return MemberDef; }
  MemberListType type;
  QCString title(SrcLangExt lang) const;

private:
  QCString m_title;
};

//! One node of the navigation index (a tab, with its sub-tabs).
struct LayoutNavEntry
{
public:
  enum Kind {
    MainPage = 0,
    Pages = 1,
    Modules = 2,
    Namespaces = 3,
    NamespaceList = 4,
    NamespaceMembers = 5,
    Classes = 6,
    ClassList = 7,
    ClassIndex = 8,
    ClassHierarchy = 9,
    ClassMembers = 10,
    Files = 11,
    FileList = 12,
    FileGlobals = 13,
    Examples = 14,
    User = 15,
    UserGroup = 16
  };
  LayoutNavEntry(LayoutNavEntry *parent, Kind k, bool vs, const QCString &bf, const QCString &tl, const QCString &intro,
                 bool prepend = false);
  LayoutNavEntry();
  ~LayoutNavEntry();

  LayoutNavEntry *parent() const { return m_parent; }
  Kind kind() const { return m_kind; }
  QCString baseFile() const { return m_baseFile; }
  QCString title() const { return m_title; }
  QCString intro() const { return m_intro; }
  QCString url() const;
  bool visible() const { return m_visible; }
  const QList<LayoutNavEntry> &children() const { return m_children; }

  void addChild(LayoutNavEntry *e) { m_children.append(e); }
  //! Lists `e`, which another entry owns, among the children; it is not
  //! deleted with this entry.
  void addBorrowedChild(LayoutNavEntry *e);
  void prependChild(LayoutNavEntry *e) { m_children.prepend(e); }
  void clear();
  //! Depth-first over the children (a child's subtree before the child).
  LayoutNavEntry *find(LayoutNavEntry::Kind k, const char *file = 0) const;
  //! Works out the link of this entry and of those below it once and
  //! keeps it: every page shows the tabs, and a tab's target that cannot
  //! be resolved is reported once, not for each page.
  void resolveUrls();

private:
  LayoutNavEntry(const LayoutNavEntry &);
  LayoutNavEntry &operator=(const LayoutNavEntry &);

  LayoutNavEntry *m_parent;
  Kind m_kind;
  bool m_visible;
  QCString m_baseFile;
  QCString m_title;
  QCString m_intro;
  QList<LayoutNavEntry> m_children;
  QList<LayoutNavEntry> m_borrowed; // listed in m_children, owned elsewhere
  QCString m_url;
  bool m_urlResolved = false;
  void dropBorrowed();
  QCString computeUrl() const;
};

//! The process-wide layout model, created on first use.
class LayoutDocManager
{
public:
  enum LayoutPart { Class = 0, Namespace = 1, File = 2, Group = 3, Directory = 4, NrParts = 5 };
  static LayoutDocManager &instance();

  const QList<LayoutDocEntry> &docEntries(LayoutPart part) const;
  LayoutNavEntry *rootNavEntry() const;
  void addEntry(LayoutPart p, LayoutDocEntry *e);
  void clear(LayoutPart p);
  //! Reads the built-in layout; its errors name "layout_default.xml".
  void init();
  //! Reads a user's layout document; the reader decodes the stream's raw bytes.
  //! A document that is not well-formed is refused whole: one warning names
  //! the file and line, the built-in layout is read again, and the result is
  //! false.
  bool parse(QTextStream &t, const char *fileName);

private:
  LayoutDocManager();
  ~LayoutDocManager();
  LayoutDocManager(const LayoutDocManager &);
  LayoutDocManager &operator=(const LayoutDocManager &);

  struct Private;
  Private *d;
};

//! The part of a raw title for a language: "default|lang=text|lang=text".
QCString extractLanguageSpecificTitle(const QCString &input, SrcLangExt lang);

//! Writes the built-in layout with the program's version to `fileName`;
//! false (after an error message) when the file cannot be written.
bool writeDefaultLayoutFile(const char *fileName);

//! The driver's layout step: the built-in layout, then LAYOUT_FILE (set to
//! "LumentaLayout.xml" when empty) when it opens. Needs the checked
//! configuration and the output language.
void loadPageLayout();

//! Resolves the target of an "@ref" or "\ref" user tab (name stripped) to
//! the output file base and anchor of a linkable definition; false when it
//! does not resolve. Installed by the driver, which reaches the link
//! resolution of the model.
typedef bool (*LayoutLinkResolver)(const QCString &target, QCString &fileBase, QCString &anchor);
void setLayoutLinkResolver(LayoutLinkResolver resolver);

//! The driver's step before the pages: the links of the navigation tabs,
//! resolved once the model is complete (`LayoutNavEntry::resolveUrls`).
void resolveLayoutLinks();

#endif
