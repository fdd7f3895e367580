// The built-in standard library classes as the passes see them.
#include <gtest/gtest.h>

#include <string>

#include "driver/stlsupport.h"
#include "model/entry.h"

namespace
{

// A null data() pointer becomes the empty text, because a std::string must not be built from a
// null pointer. A field that was never set therefore compares equal to "".
std::string str(const QCString &s) { return s.data() ? s.data() : ""; }

// Every test gets a tree that addSTLClasses() has just filled below an empty root. The helpers
// turn parts of that tree into short texts, so a table row can state a whole class and a failure
// prints the difference.
class STLClassesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The root node refers to m_rootEntry, a member of the fixture. TearDown() deletes the tree
    // while that member still exists.
    m_root = new EntryNav(0, &m_rootEntry);
    addSTLClasses(m_root);
  }
  void TearDown() override { delete m_root; }

  // Relies on the namespace being the first child of the root. The name does not disturb
  // std::string in this class, since a name before "::" is looked up among namespaces and types,
  // not functions.
  EntryNav *std() const { return m_root->children()->getFirst(); }
  // Compares the full qualified name with the direct children of the namespace only, and answers
  // null when none matches. Callers assert the result before using it.
  EntryNav *findClass(const char *name) const
  {
    EntryNavListIterator it(*std()->children());
    for (EntryNav *nav; (nav = it.current()); ++it)
      if (nav->name() == name) return nav;
    return 0;
  }
  // Marks only what differs from a public, non-virtual base: such a base gives "logic_error;", a
  // virtual one "basic_ios<Char> virtual;". No bases give "".
  static std::string bases(const Entry *e)
  {
    std::string s;
    QListIterator<BaseInfo> it(*e->extends);
    for (BaseInfo *bi; (bi = it.current()); ++it)
      s += str(bi->name) + (bi->virt == Virtual ? " virtual" : "") + (bi->prot == Public ? "" : " non-public") + ";";
    return s;
  }
  static std::string templateParameters(const Entry *e)
  {
    // A missing list reads as "none", which keeps it apart from a list without parameters, which
    // would read as "".
    if (e->tArgLists == 0) return "none";
    // EXPECT is used because gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns a string.
    EXPECT_EQ(e->tArgLists->count(), 1u);
    std::string s;
    QListIterator<Argument> it(*e->tArgLists->getFirst());
    for (Argument *a; (a = it.current()); ++it) s += str(a->type) + " " + str(a->name) + ";";
    return s;
  }
  // The children as "section name type;" texts.
  static std::string children(const EntryNav *nav)
  {
    std::string s;
    // A node without children may have no list at all, as std::ios_base shows, so null is checked
    // before the iterator is made.
    if (nav->children() == 0) return s;
    EntryNavListIterator it(*nav->children());
    for (EntryNav *c; (c = it.current()); ++it)
    {
      Entry *e = c->entry();
      // Any section other than class or function reads as "var". The type is empty for the
      // iterator classes, which leaves the blank before the semicolon in "class std::map::iterator
      // ;". An entry not marked artificial gets " real", as operator-> of std::unique_ptr does.
      s += (e->section == Entry::CLASS_SEC      ? "class "
            : e->section == Entry::FUNCTION_SEC ? "function "
                                                : "var ") +
           str(e->name) + " " + str(e->type) + (e->artificial ? "" : " real") + ";";
    }
    return s;
  }

  Entry m_rootEntry;
  EntryNav *m_root = 0;
};

TEST_F(STLClassesTest, NamespaceStdHoldsEveryRowInTableOrder)
{
  ASSERT_EQ(m_root->children()->count(), 1u);
  Entry *ns = std()->entry();
  ASSERT_TRUE(ns);
  EXPECT_EQ(ns->section, Entry::NAMESPACE_SEC);
  EXPECT_EQ(str(ns->name), "std");
  EXPECT_EQ(str(ns->brief), "STL namespace");
  EXPECT_EQ(str(ns->fileName), "[STL]");
  EXPECT_TRUE(ns->artificial);
  EXPECT_FALSE(ns->hidden);
  // Counts direct children only, so the iterator classes and members below a class do not take
  // part. Adding or removing a class in the namespace changes this number.
  ASSERT_EQ(std()->children()->count(), 76u);
  EXPECT_EQ(str(std()->children()->getFirst()->name()), "std::allocator");
  EXPECT_EQ(str(std()->children()->getLast()->name()), "std::underflow_error");
  // Nested names stay direct children of the namespace.
  EXPECT_TRUE(findClass("std::ios_base::failure"));
  // The failure class has the name of ios_base in its own name but is no child of it, so ios_base
  // has no child list.
  EXPECT_EQ(findClass("std::ios_base")->children(), nullptr);
}

TEST_F(STLClassesTest, SpotRowsGiveParametersMembersBasesAndIterators)
{
  const struct
  {
    const char *name;
    const char *templ;
    const char *bases;
    const char *children;
  } cases[] = {
      {"std::map", "typename K;typename T;", "",
       "var keys K;var elements T;class std::map::iterator ;class std::map::const_iterator ;"
       "class std::map::reverse_iterator ;class std::map::const_reverse_iterator ;"},
      {"std::unique_ptr", "typename T;", "", "var ptr T;function operator-> T* real;"},
      {"std::basic_istream", "typename Char;", "basic_ios<Char> virtual;", ""},
      {"std::basic_ostream", "typename Char;", "basic_ios<Char> virtual;", ""},
      {"std::basic_iostream", "typename Char;", "basic_istream<Char>;basic_ostream<Char>;", ""},
      {"std::bitset", "typename Bits;", "", ""},
      {"std::complex", "none", "", ""},
      {"std::wstring", "none", "basic_string<wchar_t>;",
       "class std::wstring::iterator ;class std::wstring::const_iterator ;"
       "class std::wstring::reverse_iterator ;class std::wstring::const_reverse_iterator ;"},
      {"std::out_of_range", "none", "logic_error;", ""},
      {"std::ios_base::failure", "none", "exception;", ""},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.name);
    EntryNav *nav = findClass(c.name);
    ASSERT_TRUE(nav);
    Entry *e = nav->entry();
    ASSERT_TRUE(e);
    EXPECT_EQ(nav->section(), Entry::CLASS_SEC);
    EXPECT_EQ(str(e->brief), "STL class");
    EXPECT_EQ(e->startLine, 1);
    EXPECT_EQ(templateParameters(e), c.templ);
    EXPECT_EQ(bases(e), c.bases);
    EXPECT_EQ(children(nav), c.children);
  }
  // The last child of std::map is its const_reverse_iterator, as the row above lists it. Iterator
  // classes carry a brief text of their own.
  Entry *iter = findClass("std::map")->children()->getLast()->entry();
  EXPECT_EQ(str(iter->brief), "STL iterator class");
  EXPECT_EQ(str(iter->fileName), "[STL]");
}

// The made-up entries exist in no store: reading or releasing keeps them.
TEST_F(STLClassesTest, EntriesStayInMemory)
{
  EntryNav *nav = findClass("std::vector");
  Entry *e = nav->entry();
  nav->releaseEntry();
  EXPECT_EQ(nav->entry(), e);
  // A null store is enough here: the call succeeds and the node still answers the same record.
  EXPECT_TRUE(nav->loadEntry(0));
  EXPECT_EQ(nav->entry(), e);
}

} // namespace
