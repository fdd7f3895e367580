/*
 * Feeds a fixed table of standard library classes into the entry tree, as if their declarations
 * had been parsed. addSTLClasses hangs an entry for namespace std below the given root and walks
 * the table until the row without class name; addSTLClass turns each row into a class entry with
 * its template parameters and bases. Once that entry is attached, data members, the arrow operator
 * and iterator classes go below it as children. The rows decide nearly everything; the one choice
 * made by name is which classes get operator->.
 */
#include "driver/stlsupport.h"

#include "model/entry.h"

// Rows are initialised by position, so their values follow the field order of STLInfo. A member
// name needs the type beside it, and a second template parameter needs a first, as addSTLClass
// reads the second only inside the test of the first. The map row, for example, yields the
// parameters K and T and the members keys of type K and elements of type T. The last row has a
// null class name and ends the walk; new rows go before it.
const STLInfo g_stlinfo[] = {
    // className, baseClass1, baseClass2, templType1, templName1, templType2, templName2, virtual, iterators
    {"allocator", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"array", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"auto_ptr", nullptr, nullptr, "T", "ptr", nullptr, nullptr, false, false},
    {"smart_ptr", nullptr, nullptr, "T", "ptr", nullptr, nullptr, false, false},
    {"unique_ptr", nullptr, nullptr, "T", "ptr", nullptr, nullptr, false, false},
    {"weak_ptr", nullptr, nullptr, "T", "ptr", nullptr, nullptr, false, false},
    {"ios_base", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"error_code", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"error_category", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"system_error", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"error_condition", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"thread", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"basic_ios", "ios_base", nullptr, "Char", nullptr, nullptr, nullptr, false, false},
    {"basic_istream", "basic_ios<Char>", nullptr, "Char", nullptr, nullptr, nullptr, true, false},
    {"basic_ostream", "basic_ios<Char>", nullptr, "Char", nullptr, nullptr, nullptr, true, false},
    {"basic_iostream", "basic_istream<Char>", "basic_ostream<Char>", "Char", nullptr, nullptr, nullptr, false, false},
    {"basic_ifstream", "basic_istream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false, false},
    {"basic_ofstream", "basic_ostream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false, false},
    {"basic_fstream", "basic_iostream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false, false},
    {"basic_istringstream", "basic_istream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false, false},
    {"basic_ostringstream", "basic_ostream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false, false},
    {"basic_stringstream", "basic_iostream<Char>", nullptr, "Char", nullptr, nullptr, nullptr, false, false},
    {"ios", "basic_ios<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wios", "basic_ios<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"istream", "basic_istream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wistream", "basic_istream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"ostream", "basic_ostream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wostream", "basic_ostream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"ifstream", "basic_ifstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wifstream", "basic_ifstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"ofstream", "basic_ofstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wofstream", "basic_ofstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"fstream", "basic_fstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wfstream", "basic_fstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"istringstream", "basic_istringstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wistringstream", "basic_istringstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"ostringstream", "basic_ostringstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wostringstream", "basic_ostringstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"stringstream", "basic_stringstream<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"wstringstream", "basic_stringstream<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"basic_string", nullptr, nullptr, "Char", nullptr, nullptr, nullptr, false, true},
    {"string", "basic_string<char>", nullptr, nullptr, nullptr, nullptr, nullptr, false, true},
    {"wstring", "basic_string<wchar_t>", nullptr, nullptr, nullptr, nullptr, nullptr, false, true},
    {"complex", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bitset", nullptr, nullptr, "Bits", nullptr, nullptr, nullptr, false, false},
    {"deque", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, true},
    {"list", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, true},
    {"forward_list", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, true},
    {"map", nullptr, nullptr, "K", "keys", "T", "elements", false, true},
    {"unordered_map", nullptr, nullptr, "K", "keys", "T", "elements", false, true},
    {"multimap", nullptr, nullptr, "K", "keys", "T", "elements", false, true},
    {"unordered_multimap", nullptr, nullptr, "K", "keys", "T", "elements", false, true},
    {"set", nullptr, nullptr, "K", "keys", nullptr, nullptr, false, true},
    {"unordered_set", nullptr, nullptr, "K", "keys", nullptr, nullptr, false, true},
    {"multiset", nullptr, nullptr, "K", "keys", nullptr, nullptr, false, true},
    {"unordered_multiset", nullptr, nullptr, "K", "keys", nullptr, nullptr, false, true},
    {"vector", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, true},
    {"queue", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"priority_queue", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"stack", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"valarray", nullptr, nullptr, "T", "elements", nullptr, nullptr, false, false},
    {"exception", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bad_alloc", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bad_cast", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bad_typeid", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"logic_error", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"ios_base::failure", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"runtime_error", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"bad_exception", "exception", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"domain_error", "logic_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"invalid_argument", "logic_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"length_error", "logic_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"out_of_range", "logic_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"range_error", "runtime_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"overflow_error", "runtime_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {"underflow_error", "runtime_error", nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, false},
};

namespace
{

// Used as the source path of the namespace, class and iterator entries, which come from no file on
// disk.
const char g_stlFile[] = "[STL]";

// Hangs `e` below `parent` through a node that keeps it in memory.
EntryNav *attach(EntryNav *parent, Entry *e)
{
  // The node is made from a filled entry, then told to hold it, and last linked to its parent;
  // callers set every field before they come here.
  EntryNav *nav = new EntryNav(parent, e);
  nav->setEntry(e);
  parent->addChild(nav);
  return nav;
}

// Common start of all entries built here. The artificial flag is the caller's: it is TRUE for
// scopes and data members and FALSE for operator->.
Entry *newEntry(int section, const char *name, const char *brief, bool artificial)
{
  Entry *e = new Entry;
  e->section = section;
  e->name = name;
  e->brief = brief;
  e->hidden = FALSE;
  e->artificial = artificial;
  return e;
}

Entry *newScopeEntry(int section, const QCString &name, const char *brief)
{
  Entry *e = newEntry(section, name, brief, TRUE);
  e->fileName = g_stlFile;
  e->startLine = 1;
  return e;
}

// Makes a public variable below the class. For vector the row gives the type T and the name
// elements, so the entry reads as T elements.
void addSTLMember(EntryNav *classNav, const char *type, const char *name)
{
  Entry *e = newEntry(Entry::VARIABLE_SEC, name, "STL member", TRUE);
  e->type = type;
  e->protection = Public;
  attach(classNav, e);
}

// The name arrives fully qualified, such as std::vector::iterator, although the node hangs below
// the class node.
void addSTLIterator(EntryNav *classNav, const QCString &name)
{
  attach(classNav, newScopeEntry(Entry::CLASS_SEC, name, "STL iterator class"));
}

// The return type is the fixed text T*, which fits because the rows of all four smart pointers
// name their parameter T. A pointer class with another parameter name would need its own type
// here.
void addDereferenceOperator(EntryNav *classNav)
{
  Entry *e = newEntry(Entry::FUNCTION_SEC, "operator->", "STL member", FALSE);
  e->args = "()";
  e->type = "T*";
  e->protection = Public;
  attach(classNav, e);
}

// Compares whole qualified names, so a new pointer class in the table gets no operator-> until it
// is added here too.
bool isSmartPointer(const QCString &fullName)
{
  return fullName == "std::auto_ptr" || fullName == "std::smart_ptr" || fullName == "std::unique_ptr" ||
         fullName == "std::weak_ptr";
}

// Parameters keep the order of the calls: K before T for map.
void addTemplateParameter(ArgumentList *al, const char *name)
{
  Argument *a = new Argument;
  a->type = "typename";
  a->name = name;
  al->append(a);
}

// Inheritance is public for every built-in class. The list in extends is used as the entry came
// with it; nothing here creates it.
void addBase(Entry *e, const char *name, bool virtualInheritance)
{
  e->extends->append(new BaseInfo(name, Public, virtualInheritance ? Virtual : Normal));
}

void addSTLClass(EntryNav *namespaceNav, const STLInfo &info)
{
  // The table holds bare names and std:: is put in front here: vector becomes std::vector. Base
  // names are passed on as the table spells them, without the prefix.
  QCString fullName = QCString("std::") + info.className;
  Entry *ce = newScopeEntry(Entry::CLASS_SEC, fullName, "STL class");
  // A class without parameters keeps tArgLists as the new entry had it instead of getting an empty
  // list. A template gets exactly one list, with one or two parameters.
  if (info.templType1)
  {
    ArgumentList *al = new ArgumentList;
    addTemplateParameter(al, info.templType1);
    if (info.templType2) addTemplateParameter(al, info.templType2);
    ce->tArgLists = new QList<ArgumentList>;
    // The outer list deletes the argument list it holds when it goes.
    ce->tArgLists->setAutoDelete(TRUE);
    ce->tArgLists->append(al);
  }
  // One flag covers both bases. It is set only for basic_istream and basic_ostream, whose shared
  // base basic_ios then occurs once in basic_iostream.
  if (info.baseClass1) addBase(ce, info.baseClass1, info.virtualInheritance);
  if (info.baseClass2) addBase(ce, info.baseClass2, info.virtualInheritance);
  // The node copies the entry's fields when made, so the entry is complete first.
  EntryNav *classNav = attach(namespaceNav, ce);
  // Here the member name decides, not the type: basic_string has the parameter Char but no member
  // name, so it gets no data member.
  if (info.templName1) addSTLMember(classNav, info.templType1, info.templName1);
  if (info.templName2) addSTLMember(classNav, info.templType2, info.templName2);
  if (isSmartPointer(fullName)) addDereferenceOperator(classNav);
  if (info.iterators)
  {
    // Four iterator classes are made per container, so list gets std::list::iterator through
    // std::list::const_reverse_iterator. They are children of the class node, not of each other.
    static const char *const suffixes[] = {"::iterator", "::const_iterator", "::reverse_iterator",
                                           "::const_reverse_iterator"};
    for (const char *suffix : suffixes) addSTLIterator(classNav, fullName + suffix);
  }
}

} // namespace

// Each call adds a complete new set below rootNav; an existing std node is not looked for.
void addSTLClasses(EntryNav *rootNav)
{
  EntryNav *namespaceNav = attach(rootNav, newScopeEntry(Entry::NAMESPACE_SEC, "std", "STL namespace"));
  // The loop tests className, not a row count, so the table can grow without a change here.
  for (const STLInfo *info = g_stlinfo; info->className; info++) addSTLClass(namespaceNav, *info);
}
