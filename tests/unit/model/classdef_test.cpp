// The class model: construction and relations, member filing, inheritance
// merging and relation tests, templates, output names and linkability, and
// the class containers.
#include "model/classdef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/entry.h"
#include "model/example.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "testsupport/classdef_support.h"

namespace
{

// The helpers of this fixture read the state of a class back as plain vectors, so that one
// expectation can compare content, count and order together. They treat a list or dictionary that
// was not created as an empty one, which lets a test write the same check for "nothing filed" and
// "no such list".
class ClassDefTest : public ClassModelTest
{
protected:
  // The names of the derived classes in list order.
  static std::vector<std::string> subClassNames(ClassDef *cd)
  {
    // A null list of derived classes gives an empty vector. In the loop, current() returns null
    // once the iterator has passed the end, which is what stops it.
    std::vector<std::string> names;
    if (cd->subClasses())
    {
      BaseClassListIterator it(*cd->subClasses());
      for (BaseClassDef *bcd; (bcd = it.current()); ++it) names.push_back(str(bcd->classDef->name()));
    }
    return names;
  }

  // The class template `ns::Box<class T>` the variable-instance cases use.
  ClassDef *boxTemplate()
  {
    // The argument list is a local object that dies when this returns. That works because
    // setTemplateArguments() copies what it is given, a rule that ArgumentListsAreCopied checks.
    ClassDef *t = klass("ns::Box");
    ArgumentList tal;
    stringToArgumentList("<class T>", &tal);
    t->setTemplateArguments(&tal);
    return t;
  }

  // The records of `name` in the all-members dictionary of `cd`.
  static std::vector<MemberInfo *> records(ClassDef *cd, const char *name)
  {
    // The vector keeps the order of the records, and the tests rely on it: in the diamond case
    // index 0 is the path through B and index 1 the path through C. An unknown name, or a class
    // without the dictionary, gives an empty vector and not a failure.
    std::vector<MemberInfo *> result;
    MemberNameInfo *mni = cd->memberNameInfoSDict() ? cd->memberNameInfoSDict()->find(name) : 0;
    if (mni)
    {
      MemberNameInfoIterator it(*mni);
      for (MemberInfo *mi; (mi = it.current()); ++it) result.push_back(mi);
    }
    return result;
  }

  // The types of the lists of `cd` that hold `md`, in ascending order.
  static std::vector<int> listsOf(ClassDef *cd, MemberDef *md)
  {
    // findRef() compares pointers, so a copy of the member with the same name does not count. The
    // result is sorted by list number because the order of the lists inside the class is no
    // concern of the callers; they pass what they expect through sorted() when it holds more than
    // one number.
    std::vector<int> types;
    QListIterator<MemberList> mli(cd->getMemberLists());
    for (MemberList *ml; (ml = mli.current()); ++mli)
    {
      if (ml->findRef(md) != -1) types.push_back(ml->listType());
    }
    std::sort(types.begin(), types.end());
    return types;
  }

  static std::vector<int> sorted(std::vector<int> v)
  {
    // The vector is passed by value, so a caller can hand over a braced list directly and its own
    // vector stays in the order it had.
    std::sort(v.begin(), v.end());
    return v;
  }

  // The lines written to standard error by `f`.
  template <class F>
  static std::vector<std::string> errorLines(F f)
  {
    // Google Test allows one capture of standard error at a time, so f must not start another, nor
    // call errorLines() itself. Text after the last newline is dropped: "a\nb" gives the single
    // line "a".
    testing::internal::CaptureStderr();
    f();
    std::string out = testing::internal::GetCapturedStderr();
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1)
      lines.push_back(out.substr(start, nl - start));
    return lines;
  }

  static bool inList(ClassDef *cd, MemberListType lt, MemberDef *md)
  {
    // The list may not have been created yet; that counts as the member not being in it.
    MemberList *ml = cd->getMemberList(lt);
    return ml && ml->findRef(md) != -1;
  }
};

//----------------------------------------------------------------------------
// The model

TEST_F(ClassDefTest, CompoundWordsFollowKindAndLanguage)
{
  const struct
  {
    ClassDef::CompoundType ct;
    SrcLangExt lang;
    bool javaEnum;
    const char *word;
  } cases[] = {
      {ClassDef::Class, SrcLangExt_Cpp, false, "class"},
      {ClassDef::Class, SrcLangExt_Java, true, "enum"},
      {ClassDef::Struct, SrcLangExt_Cpp, false, "struct"},
      {ClassDef::Interface, SrcLangExt_Java, false, "interface"},
      {ClassDef::Interface, SrcLangExt_ObjC, false, "class"},
      {ClassDef::Protocol, SrcLangExt_ObjC, false, "protocol"},
      {ClassDef::Service, SrcLangExt_IDL, false, "service"},
      {ClassDef::Singleton, SrcLangExt_IDL, false, "singleton"},
      {ClassDef::Class, SrcLangExt_Fortran, false, "module"},
      {ClassDef::Struct, SrcLangExt_Fortran, false, "type"},
      {ClassDef::Service, SrcLangExt_Fortran, false, "unknown"},
      {(ClassDef::CompoundType)9, SrcLangExt_Cpp, false, "unknown"},
  };
  for (const auto &c : cases)
  {
    // The language is set after construction, so the expected words hold only if
    // compoundTypeString() works the word out when asked. An Interface, for example, has to read
    // "interface" for Java and "class" for Objective-C although both were constructed alike.
    ClassDef *cd = own(new ClassDef("a.h", 1, 1, "C", c.ct, 0, 0, FALSE, c.javaEnum));
    cd->setLanguage(c.lang);
    EXPECT_EQ(str(cd->compoundTypeString()), c.word) << c.ct << " " << c.lang;
  }
  // The file name is fixed at construction, from the word of that moment.
  ClassDef *e = own(new ClassDef("a.java", 1, 1, "pkg::E", ClassDef::Class, 0, 0, FALSE, TRUE));
  EXPECT_EQ(str(e->getFileBase()), "enumpkg::E");
}

TEST_F(ClassDefTest, LocalityGenericityAndTagFileNames)
{
  // Locality follows the extension of the defining file: a struct in a .cpp or .mm file is local,
  // the same struct in a .h file is not.
  EXPECT_TRUE(own(new ClassDef("impl.cpp", 1, 1, "S", ClassDef::Struct))->isLocal());
  EXPECT_TRUE(own(new ClassDef("impl.mm", 1, 1, "S", ClassDef::Struct))->isLocal());
  EXPECT_FALSE(own(new ClassDef("impl.h", 1, 1, "S", ClassDef::Struct))->isLocal());
  EXPECT_FALSE(own(new ClassDef("Impl.java", 1, 1, "S", ClassDef::Class))->isLocal()) << "not C++ or ObjC";
  // Being generic takes two things, a C# source file and a parameter list in the name. The two
  // cases after this one each remove one of them and expect false.
  EXPECT_TRUE(own(new ClassDef("l.cs", 1, 1, "List<T>", ClassDef::Class))->isGeneric());
  EXPECT_FALSE(own(new ClassDef("l.cs", 1, 1, "List", ClassDef::Class))->isGeneric());
  EXPECT_FALSE(own(new ClassDef("l.h", 1, 1, "List<T>", ClassDef::Class))->isGeneric());

  // A trailing .html is cut from the file name that the tag file gives, while .htm is kept as part
  // of the name.
  EXPECT_EQ(str(external("Foo", "classFoo.html")->getOutputFileBase()), "classFoo");
  EXPECT_EQ(str(external("Bar", "classBar.htm")->getOutputFileBase()), "classBar.htm");
  // The name is normalised before it names anything.
  ClassDef *t = klass("Map< int ,  char >");
  EXPECT_EQ(str(t->name()), "Map< int, char >");
}

TEST_F(ClassDefTest, ExtensionsAreRecognisedByEmptyBrackets)
{
  // The brackets must come in the right order and hold nothing but white space. In "Foo)(" the
  // closing bracket is at index 3 and the opening one at index 4, so finding both characters is
  // not enough, and "Foo(" has no closing one at all.
  const struct
  {
    const char *name;
    bool extension;
  } cases[] = {{"Foo()", true}, {"Foo( \t )", true}, {"Foo(Cat)", false},
               {"Foo", false},  {"Foo)(", false},    {"Foo(", false}};
  for (const auto &c : cases) EXPECT_EQ(klass(c.name, ClassDef::Category)->isExtension(), c.extension) << c.name;
}

TEST_F(ClassDefTest, ExamplesAreRecordedOnceByName)
{
  ClassDef *cd = klass("C");
  EXPECT_FALSE(cd->hasExamples());
  EXPECT_TRUE(cd->addExample("a1", "z.cpp", "z_8cpp-example"));
  EXPECT_TRUE(cd->addExample("a2", "b.cpp", "b_8cpp-example"));
  // The second argument is the key. This name is already held, so the call returns false, the
  // count stays at 2 and anchor a3 is not taken.
  EXPECT_FALSE(cd->addExample("a3", "z.cpp", "other"));
  ASSERT_TRUE(cd->hasExamples());
  EXPECT_EQ(cd->exampleList()->count(), 2);
  EXPECT_EQ(str(cd->exampleList()->at(0)->name), "b.cpp") << "sorted by name";
  EXPECT_EQ(str(cd->exampleList()->find("z.cpp")->anchor), "a1") << "the first record stays";
}

TEST_F(ClassDefTest, IncludeFileTakesFileAndNameTogether)
{
  FileDef *f1 = own(new FileDef("/src/", "a.h"));
  FileDef *f2 = own(new FileDef("/src/", "b.h"));
  ClassDef *cd = klass("C");
  EXPECT_EQ(cd->includeInfo(), nullptr);

  // The calls below form one sequence on the same class, each starting from what the one before
  // left behind: a file without a name, then a name without a file, then both, then a call that
  // has to be ignored and last a forced one. Reordering them changes what they test.
  cd->setIncludeFile(f1, 0, FALSE, FALSE);
  ASSERT_NE(cd->includeInfo(), nullptr);
  EXPECT_EQ(cd->includeInfo()->fileDef, f1);
  EXPECT_TRUE(cd->includeInfo()->includeName.isEmpty());

  // The first name comes with its own (absent) file and local flag.
  cd->setIncludeFile(0, "x/a.h", TRUE, FALSE);
  EXPECT_EQ(cd->includeInfo()->fileDef, nullptr);
  EXPECT_EQ(str(cd->includeInfo()->includeName), "x/a.h");
  EXPECT_TRUE(cd->includeInfo()->local);

  cd->setIncludeFile(f2, "b.h", FALSE, FALSE);
  EXPECT_EQ(cd->includeInfo()->fileDef, f2) << "a file fills the empty place, with its name";
  EXPECT_EQ(str(cd->includeInfo()->includeName), "b.h");

  cd->setIncludeFile(f1, "c.h", TRUE, FALSE);
  EXPECT_EQ(cd->includeInfo()->fileDef, f2) << "both are known: nothing changes";
  EXPECT_EQ(str(cd->includeInfo()->includeName), "b.h");

  // The last argument is the force flag. The file stays f2 although f1 is passed, so after a
  // forced call the name and the file can come from different calls.
  cd->setIncludeFile(f1, "d.h", TRUE, TRUE);
  EXPECT_EQ(cd->includeInfo()->fileDef, f2) << "force changes only the name and the flag";
  EXPECT_EQ(str(cd->includeInfo()->includeName), "d.h");
  EXPECT_TRUE(cd->includeInfo()->local);
}

TEST_F(ClassDefTest, UsageRelationsFollowProtectionAndUmlLook)
{
  // With this option the accessor key starts with a sign for the protection: # for protected, +
  // for public, ~ for package. It must be on before the classes are related, because the key is
  // built when the relation is added.
  setOption("UML_LOOK", TRUE);
  ClassDef *cd = klass("C");
  ClassDef *used = klass("ns::Used");
  cd->addUsedClass(used, "m_x", Protected);
  cd->addUsedClass(used, "m_x", Protected);
  cd->addUsedClass(used, "m_y", Public);
  cd->addUsedClass(used, "m_p", Private);
  cd->addUsedByClass(used, "m_q", Package);
  ASSERT_NE(cd->usedImplementationClasses(), nullptr);
  UsesClassDef *ucd = cd->usedImplementationClasses()->find("ns::Used");
  ASSERT_NE(ucd, nullptr);
  EXPECT_EQ(ucd->classDef, used);
  EXPECT_TRUE(ucd->containment);
  // Five relations were added, yet two accessors remain here: the repeated m_x is held once, the
  // private m_p is dropped, and m_q went to the separate used-by dictionary.
  EXPECT_EQ(ucd->accessors->count(), 2u);
  EXPECT_NE(ucd->accessors->find("#m_x"), nullptr);
  EXPECT_NE(ucd->accessors->find("+m_y"), nullptr);
  EXPECT_EQ(ucd->accessors->find("-m_p"), nullptr) << "private usage is dropped without EXTRACT_PRIVATE";
  ASSERT_NE(cd->usedByImplementationClasses(), nullptr);
  EXPECT_NE(cd->usedByImplementationClasses()->find("ns::Used")->accessors->find("~m_q"), nullptr);
  EXPECT_EQ(cd->usedInterfaceClasses(), nullptr);

  // A fresh class is needed for this check. The class above has its dictionary from the other
  // calls, so it could not show whether a dropped relation creates one.
  ClassDef *priv = klass("P");
  priv->addUsedClass(used, "m_p", Private);
  EXPECT_EQ(priv->usedImplementationClasses(), nullptr) << "not even created";
}

TEST_F(ClassDefTest, DerivedClassesKeepTheOrderOfSortedInsertion)
{
  ClassDef *base = klass("Base");
  // Mixed case, repeated names (equal ignoring case), read in between.
  const char *names[] = {"b", "A", "a", "C", "B", "aa", "Ab", "c", "A", "ab", "b"};
  // This list is the reference. It takes the same classes through inSort() one at a time, and the
  // derived classes must match it pointer by pointer, which also fixes the order among names that
  // are equal when case is ignored, such as the two "b" and "B".
  BaseClassList expected;
  expected.setAutoDelete(TRUE);
  int n = 0;
  for (const char *name : names)
  {
    ClassDef *cd = klass(name);
    base->insertSubClass(cd, Public, Normal, 0);
    expected.inSort(new BaseClassDef(cd, 0, Public, Normal, 0));
    // The list is read after 4 and 8 of the 11 insertions and again at the end. Insertion
    // therefore goes on after a read, and an implementation that sorted just at the first read
    // would leave the later classes out of place.
    if (++n % 4 == 0)
    {
      ASSERT_EQ(base->subClasses()->count(), (uint)n);
    }
  }
  ASSERT_EQ(base->subClasses()->count(), expected.count());
  BaseClassListIterator got(*base->subClasses());
  BaseClassListIterator want(expected);
  for (; want.current(); ++got, ++want) EXPECT_EQ(got.current()->classDef, want.current()->classDef);
  EXPECT_FALSE(base->isSimple());
}

TEST_F(ClassDefTest, ArgumentListsAreCopied)
{
  ClassDef *cd = klass("T");
  // A null list is accepted and leaves the class a non-template.
  cd->setTemplateArguments(0);
  EXPECT_FALSE(cd->isTemplate());
  ArgumentList al;
  stringToArgumentList("<class T, int N>", &al);
  cd->setTemplateArguments(&al);
  ASSERT_TRUE(cd->isTemplate());
  EXPECT_NE(cd->templateArguments(), &al);
  EXPECT_EQ(cd->templateArguments()->count(), 2u);
  // Giving the class its own list back keeps the arguments.
  cd->setTemplateArguments(cd->templateArguments());
  ASSERT_EQ(cd->templateArguments()->count(), 2u);
  EXPECT_EQ(str(cd->templateArguments()->getLast()->name), str(al.getLast()->name));
  EXPECT_EQ(str(cd->templateArguments()->getFirst()->type), str(al.getFirst()->type));
  cd->setTypeConstraints(&al);
  EXPECT_EQ(cd->typeConstraints()->count(), 2u);

  QDict<int> names(17);
  names.setAutoDelete(TRUE);
  names.insert("B1", new int(1));
  cd->setTemplateBaseClassNames(&names);
  // The dictionary deletes its values, so replacing the entry frees the first int. The class must
  // hold an int of its own for the check further down to read 1, and the second call must add B2
  // without bringing B1 up to 5.
  names.replace("B1", new int(5));
  names.insert("B2", new int(2));
  cd->setTemplateBaseClassNames(&names);
  ASSERT_NE(cd->getTemplateBaseClassNames(), nullptr);
  EXPECT_EQ(*cd->getTemplateBaseClassNames()->find("B1"), 1) << "an existing entry keeps its value";
  EXPECT_EQ(*cd->getTemplateBaseClassNames()->find("B2"), 2);
}

TEST_F(ClassDefTest, NestedClassesByLocalName)
{
  ClassDef *outer = klass("Outer");
  EXPECT_EQ(outer->findInnerCompound("X"), nullptr);
  ClassDef *z = klass("Outer::Zed");
  ClassDef *a = klass("Outer::alpha");
  outer->addInnerCompound(z);
  outer->addInnerCompound(a);
  outer->addInnerCompound(own(new NamespaceDef("a.h", 1, 1, "Outer::ns")));
  ASSERT_NE(outer->getClassSDict(), nullptr);
  EXPECT_EQ(outer->getClassSDict()->count(), 2) << "only classes are taken";
  // Zed was added first, yet alpha comes first in the dictionary. A comparison by character code
  // would put the capital Z (90) ahead of a (97), so this order shows that case is ignored.
  EXPECT_EQ(outer->getClassSDict()->at(0), a);
  EXPECT_EQ(outer->findInnerCompound("Zed"), z);
  // A null name is a legal question and finds nothing.
  EXPECT_EQ(outer->findInnerCompound(0), nullptr);
}

//----------------------------------------------------------------------------
// Member filing

TEST_F(ClassDefTest, MembersAreFiledByKindAndProtection)
{
  ClassDef *cd = klass("C");
  const int none = -1;
  // For each row, decl is the list that declares the member and doc the one that holds its
  // detailed documentation; none marks a member that gets no place in the second. That is the
  // outcome for the private and package rows, with one exception: a signal has a single
  // declaration list for every protection, and even the private one here is documented among the
  // functions.
  const struct
  {
    const char *name;
    MemberType type;
    Protection prot;
    bool stat;
    bool related;
    int decl;
    int doc;
  } cases[] = {
      {"ps", MemberType_Slot, Public, false, false, MemberListType_pubSlots, MemberListType_functionMembers},
      {"qs", MemberType_Slot, Package, false, false, MemberListType_proSlots, none},
      {"rs", MemberType_Slot, Private, false, false, MemberListType_priSlots, none},
      {"sv", MemberType_Variable, Public, true, false, MemberListType_pubStaticAttribs, MemberListType_variableMembers},
      {"sf", MemberType_Function, Protected, true, false, MemberListType_proStaticMethods,
       MemberListType_functionMembers},
      {"pv", MemberType_Variable, Package, false, false, MemberListType_pacAttribs, none},
      {"rv", MemberType_Variable, Private, false, false, MemberListType_priAttribs, none},
      {"td", MemberType_Typedef, Public, false, false, MemberListType_pubTypes, MemberListType_typedefMembers},
      {"en", MemberType_Enumeration, Protected, false, false, MemberListType_proTypes, MemberListType_enumMembers},
      {"ev", MemberType_EnumValue, Public, false, false, MemberListType_pubTypes, MemberListType_enumValMembers},
      {"sig", MemberType_Signal, Private, false, false, MemberListType_signals, MemberListType_functionMembers},
      {"dc", MemberType_DCOP, Public, false, false, MemberListType_dcopMethods, MemberListType_functionMembers},
      {"pr", MemberType_Property, Public, false, false, MemberListType_properties, MemberListType_propertyMembers},
      {"evt", MemberType_Event, Public, false, false, MemberListType_events, MemberListType_eventMembers},
      {"svc", MemberType_Service, Public, false, false, MemberListType_services, MemberListType_serviceMembers},
      {"ifc", MemberType_Interface, Public, false, false, MemberListType_interfaces, MemberListType_interfaceMembers},
      {"fr", MemberType_Friend, Public, false, false, MemberListType_friends, MemberListType_relatedMembers},
      {"rel", MemberType_Function, Public, false, true, MemberListType_related, MemberListType_relatedMembers},
      // A related function whose protection is hidden is filed by its type.
      {"hrel", MemberType_Function, Private, false, true, MemberListType_priMethods, none},
      {"f", MemberType_Function, Protected, false, false, MemberListType_proMethods, MemberListType_functionMembers},
      {"C", MemberType_Function, Public, false, false, MemberListType_pubMethods, MemberListType_constructors},
      {"~C", MemberType_Function, Public, false, false, MemberListType_pubMethods, MemberListType_constructors},
  };
  for (const auto &c : cases)
  {
    MemberDef *md = member(cd, c.name, "()", c.type, c.prot, c.stat);
    // The related mark has to be set before the member is inserted, because insertMember() picks
    // the lists from the state it finds at that moment.
    if (c.related) md->makeRelated();
    cd->insertMember(md);
    // The numbers of the two lists can come in either order, so the expected pair is sorted in the
    // same way as the result of listsOf(). A member filed in a third list would fail the
    // comparison too, since the whole vector must match.
    std::vector<int> want = {c.decl};
    if (c.doc != none) want.push_back(c.doc);
    EXPECT_EQ(listsOf(cd, md), sorted(want)) << c.name;
    MemberList *decl = cd->getMemberList((MemberListType)c.decl);
    ASSERT_NE(decl, nullptr);
    // The member itself also remembers a section for this class, and that is the declaration list,
    // not the documentation list.
    EXPECT_EQ(md->getSectionList(cd), decl) << c.name;
    EXPECT_EQ(records(cd, c.name).size(), 1u) << c.name;
  }
  // SORT_MEMBER_DOCS is on by default, SORT_BRIEF_DOCS off; constructors
  // are appended without either.
  EXPECT_TRUE(cd->getMemberList(MemberListType_functionMembers)->needsSorting());
  EXPECT_FALSE(cd->getMemberList(MemberListType_pubSlots)->needsSorting());
  EXPECT_FALSE(cd->getMemberList(MemberListType_constructors)->needsSorting());
  // Insertion just marks a list as needing a sort; the sort itself waits for this call, which
  // clears the mark.
  cd->sortMemberLists();
  EXPECT_FALSE(cd->getMemberList(MemberListType_functionMembers)->needsSorting());
}

TEST_F(ClassDefTest, UnexpectedMemberTypeIsReportedAndStaysOutOfDocumentation)
{
  ClassDef *cd = klass("C");
  MemberDef *md = member(cd, "MACRO", "", MemberType_Define);
  // Capturing starts after the member is made, so the text comes from insertMember() alone. The
  // message is searched for, not compared whole, which leaves room for other text around it.
  testing::internal::CaptureStderr();
  cd->insertMember(md);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Unexpected member type 0 found!"), std::string::npos) << out;
  // The report does not stop the filing: the member still lands in one declaration list and in the
  // all-members dictionary, and just the documentation list is missing.
  EXPECT_EQ(listsOf(cd, md), std::vector<int>{MemberListType_pubMethods});
  EXPECT_EQ(records(cd, "MACRO").size(), 1u);
}

TEST_F(ClassDefTest, PlainRecordsStaySimple)
{
  // This must be on before the checks below, which expect a struct with public plain fields,
  // enumerations and plain typedefs to count as simple.
  setOption("INLINE_SIMPLE_STRUCTS", TRUE);
  ClassDef *s = klass("S", ClassDef::Struct);
  ASSERT_TRUE(s->isSimple());
  add(s, "x", "", MemberType_Variable);
  add(s, "E", "", MemberType_Enumeration);
  add(s, "t", "", MemberType_Typedef, Public, FALSE, Normal, "unsigned int");
  EXPECT_TRUE(s->isSimple());

  // Each row adds one member to a new struct that holds a single public field, so a false answer
  // can come from that member alone. The function pointer field has its declaration split around
  // the name: "int (*" is the type text and ")(int)" the arguments.
  const struct
  {
    const char *what;
    const char *name;
    const char *args;
    MemberType type;
    Protection prot;
    const char *typeText;
  } spoilers[] = {
      {"function pointer field", "fp", ")(int)", MemberType_Variable, Public, "int (*"},
      {"protected field", "y", "", MemberType_Variable, Protected, "int"},
      {"method", "m", "()", MemberType_Function, Public, "void"},
      {"function pointer typedef", "cb", "", MemberType_Typedef, Public, "void (*)(int)"},
      {"static field", "sx", "", MemberType_Variable, Public, "int"},
  };
  for (const auto &c : spoilers)
  {
    ClassDef *t = klass("T", ClassDef::Struct);
    add(t, "x", "", MemberType_Variable);
    // The static flag is derived from the label of the row. If the text "static field" is reworded
    // in the table but not here, the row adds an ordinary public int, the struct stays simple and
    // the expectation fails.
    add(t, c.name, c.args, c.type, c.prot, std::string(c.what) == "static field", Normal, c.typeText);
    EXPECT_FALSE(t->isSimple()) << c.what;
  }
  ClassDef *d = klass("D", ClassDef::Struct);
  // A base class alone is enough to lose the property, although the base is simple and D has no
  // members of its own.
  d->insertBaseClass(s, "S", Public, Normal, 0);
  EXPECT_FALSE(d->isSimple());
}

TEST_F(ClassDefTest, AllMembersDictionaryAndClassFlags)
{
  // The option has to be set before the friends are added, since insertion decides whether they
  // enter the all-members dictionary. The type text tells the two apart: "friend class" is a
  // compound and is left out, "friend void" is a function and is recorded.
  setOption("HIDE_FRIEND_COMPOUNDS", TRUE);
  ClassDef *cd = klass("C");
  MemberDef *fc = add(cd, "F", "", MemberType_Friend, Public, FALSE, Normal, "friend class");
  MemberDef *ff = add(cd, "g", "()", MemberType_Friend, Public, FALSE, Normal, "friend void");
  EXPECT_TRUE(inList(cd, MemberListType_friends, fc));
  EXPECT_TRUE(inList(cd, MemberListType_relatedMembers, fc));
  EXPECT_TRUE(records(cd, "F").empty()) << "a friend class is not among all members";
  ASSERT_EQ(records(cd, "g").size(), 1u);
  EXPECT_EQ(records(cd, "g")[0]->memberDef, ff);
  EXPECT_FALSE(records(cd, "g")[0]->inherited);

  EXPECT_FALSE(cd->isAbstract());
  add(cd, "run", "()", MemberType_Function, Public, FALSE, Pure);
  EXPECT_TRUE(cd->isAbstract());
  ClassDef *spec = klass("Spec");
  // The specifiers are bits that can be combined. Abstract here comes from the specifier with no
  // pure virtual member, whereas the class above became abstract by gaining a pure one.
  spec->setClassSpecifier(Entry::Abstract | Entry::Final);
  EXPECT_TRUE(spec->isAbstract());
  EXPECT_TRUE(spec->isFinal());
  EXPECT_FALSE(spec->isSealed());

  EXPECT_EQ(cd->isSmartPointer(), nullptr);
  MemberDef *arrow = add(cd, "operator->", "()");
  EXPECT_EQ(cd->isSmartPointer(), arrow);

  // A hidden member is ignored entirely.
  MemberDef *hidden = member(cd, "h", "()");
  // The flag must be set before the insertion, which is why the member is made with member() and
  // inserted by hand.
  hidden->setHidden(TRUE);
  cd->insertMember(hidden);
  EXPECT_TRUE(listsOf(cd, hidden).empty());
  EXPECT_TRUE(records(cd, "h").empty());
}

TEST_F(ClassDefTest, ReclassifiedMemberMovesListsAndIsRecordedOnce)
{
  ClassDef *cd = klass("C");
  MemberDef *md = add(cd, "p", "", MemberType_Variable);
  cd->reclassifyMember(md, MemberType_Property);
  // The comparison covers the complete set of lists, so it also proves that the member has left
  // the lists for variables. A move that just added the property lists would give four numbers,
  // not two.
  EXPECT_EQ(listsOf(cd, md), sorted({MemberListType_properties, MemberListType_propertyMembers}));
  EXPECT_EQ(records(cd, "p").size(), 1u);
  cd->removeMemberFromLists(md);
  EXPECT_TRUE(listsOf(cd, md).empty());
  EXPECT_EQ(records(cd, "p").size(), 1u) << "the dictionary is left alone";
}

TEST_F(ClassDefTest, MemberByNamePrefersTheNearestClass)
{
  ClassDef *a = klass("A");
  ClassDef *b = klass("B");
  ClassDef *d = klass("D");
  d->insertBaseClass(a, "A", Public, Normal, 0);
  d->insertBaseClass(b, "B", Public, Normal, 0);
  MemberDef *af = add(a, "f", "(int)");
  add(b, "f", "(int)");
  d->mergeMembers();
  // Both records of f are one step away. A was added as a base before B, so its record comes first
  // and is the answer.
  EXPECT_EQ(d->getMemberByName("f"), af) << "equally near: the first record wins";
  EXPECT_EQ(d->getMemberByName("none"), nullptr);
  // This member is added after the merge and so is recorded behind the two inherited ones. It
  // still wins the lookup, which shows that distance counts before the order of the records.
  MemberDef *df = add(d, "f", "(int)");
  EXPECT_EQ(d->getMemberByName("f"), df);
  EXPECT_TRUE(d->isAccessibleMember(af));
  // Access works towards the bases: D reaches the member of A, but A does not see what D declares.
  EXPECT_FALSE(a->isAccessibleMember(df));
}

//----------------------------------------------------------------------------
// Inheritance and merged members

TEST_F(ClassDefTest, DiamondIsReachedOnTwoPathsWithResolutionScopes)
{
  ClassDef *a = klass("A");
  ClassDef *b = klass("B");
  ClassDef *c = klass("C");
  ClassDef *d = klass("D");
  b->insertBaseClass(a, "A", Public, Normal, 0);
  c->insertBaseClass(a, "A", Public, Normal, 0);
  d->insertBaseClass(b, "B", Public, Normal, 0);
  d->insertBaseClass(c, "C", Public, Normal, 0);
  MemberDef *f = add(a, "f", "()");
  // One call on the most derived class is enough: the members of A arrive through B and through C,
  // although mergeMembers() is not called on those two here.
  d->mergeMembers();
  std::vector<MemberInfo *> r = records(d, "f");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0]->memberDef, f);
  EXPECT_EQ(r[1]->memberDef, f);
  // The scope path names the classes passed on the way from D to the declaring class, with D left
  // out and the nearest first. The resolution scope is shorter: the first step, B:: or C::,
  // already tells the two paths apart.
  EXPECT_EQ(str(r[0]->scopePath()), "B::A::");
  EXPECT_EQ(str(r[1]->scopePath()), "C::A::");
  EXPECT_EQ(str(r[0]->ambiguityResolutionScope), "B::");
  EXPECT_EQ(str(r[1]->ambiguityResolutionScope), "C::");
  EXPECT_TRUE(r[0]->inherited);
  // Merging is done once.
  d->mergeMembers();
  EXPECT_EQ(records(d, "f").size(), 2u);
}

TEST_F(ClassDefTest, VirtualDiamondHoldsTheMemberOnce)
{
  ClassDef *a = klass("A");
  ClassDef *b = klass("B");
  ClassDef *c = klass("C");
  ClassDef *d = klass("D");
  // Both links to A are virtual, so D contains a single A. The two paths then lead to the same
  // member, and one record without a resolution scope is right; compare the diamond above, where
  // the plain links give two.
  b->insertBaseClass(a, "A", Public, Virtual, 0);
  c->insertBaseClass(a, "A", Public, Virtual, 0);
  d->insertBaseClass(b, "B", Public, Normal, 0);
  d->insertBaseClass(c, "C", Public, Normal, 0);
  add(a, "f", "()");
  d->mergeMembers();
  std::vector<MemberInfo *> r = records(d, "f");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->virt, Virtual);
  EXPECT_TRUE(r[0]->ambiguityResolutionScope.isEmpty());
}

TEST_F(ClassDefTest, OverloadsOfTheBaseAreHiddenOrReplaced)
{
  ClassDef *b = klass("B");
  ClassDef *d = klass("D");
  d->insertBaseClass(b, "B", Public, Normal, 0);
  add(b, "f", "(int)");
  MemberDef *bfc = add(b, "f", "(char)");
  add(d, "f", "(int)");
  add(d, "f", "(double)");
  d->mergeMembers();
  std::vector<MemberInfo *> r = records(d, "f");
  // Four functions were added and three records remain. B's f(int) has the same arguments as one
  // in D and is replaced by it. B's f(char) is only hidden by the name, so it is kept behind D's
  // own two, together with the scope B:: that is needed to reach it.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_FALSE(r[0]->inherited);
  EXPECT_FALSE(r[1]->inherited);
  EXPECT_EQ(r[2]->memberDef, bfc);
  EXPECT_EQ(r[2]->ambigClass, b);
  EXPECT_EQ(str(r[2]->ambiguityResolutionScope), "B::");
  EXPECT_EQ(str(r[2]->scopePath()), "B::");
}

TEST_F(ClassDefTest, InheritanceProtectionAndWhatIsNeverInherited)
{
  ClassDef *b = klass("B");
  add(b, "pub", "()", MemberType_Function, Public);
  add(b, "pro", "()", MemberType_Function, Protected);
  add(b, "pri", "()", MemberType_Function, Private);
  add(b, "fr", "()", MemberType_Friend, Public, FALSE, Normal, "friend void");

  const struct
  {
    Protection inheritance;
    Protection pub;
    Protection pro;
  } cases[] = {{Public, Public, Protected}, {Protected, Protected, Protected}, {Private, Private, Private}};
  // The stricter of the two protections wins. Public inheritance leaves pro protected, protected
  // inheritance brings pub down to protected, and private inheritance turns both private. The
  // private member and the friend get no record in any of the three.
  for (const auto &c : cases)
  {
    ClassDef *d = klass("D");
    d->insertBaseClass(b, "B", c.inheritance, Normal, 0);
    // A name the derived class has already takes the other branch.
    add(d, "pro", "(int)");
    d->mergeMembers();
    ASSERT_EQ(records(d, "pub").size(), 1u);
    EXPECT_EQ(records(d, "pub")[0]->prot, c.pub) << c.inheritance;
    ASSERT_EQ(records(d, "pro").size(), 2u);
    // The record at index 0 is the overload that D declares; the inherited one comes after it.
    EXPECT_EQ(records(d, "pro")[1]->prot, c.pro) << c.inheritance;
    EXPECT_TRUE(records(d, "pri").empty());
    EXPECT_TRUE(records(d, "fr").empty());
  }
  // Private inheritance further up keeps members out of the next class.
  ClassDef *m = klass("M");
  ClassDef *e = klass("E");
  // M still records pub, now as private. To E it is then no different from a private member of M,
  // so E gets nothing even though it inherits publicly.
  m->insertBaseClass(b, "B", Private, Normal, 0);
  e->insertBaseClass(m, "M", Public, Normal, 0);
  e->mergeMembers();
  EXPECT_TRUE(records(e, "pub").empty());
}

TEST_F(ClassDefTest, InlineInheritedMembersLeaveOutStandardFunctions)
{
  // With this option merging also files inherited members in the derived class's own lists, so it
  // has to be on before mergeMembers() runs. Constructor, destructor and assignment operator
  // belong to B itself and stay out.
  setOption("INLINE_INHERITED_MEMB", TRUE);
  ClassDef *b = klass("B");
  MemberDef *run = add(b, "run", "()");
  MemberDef *ctor = add(b, "B", "()");
  MemberDef *dtor = add(b, "~B", "()");
  MemberDef *assign = add(b, "operator=", "(const B &)");
  ClassDef *d = klass("D");
  d->insertBaseClass(b, "B", Public, Normal, 0);
  d->mergeMembers();
  EXPECT_TRUE(inList(d, MemberListType_pubMethods, run));
  EXPECT_FALSE(inList(d, MemberListType_pubMethods, ctor));
  EXPECT_FALSE(inList(d, MemberListType_pubMethods, dtor));
  EXPECT_FALSE(inList(d, MemberListType_pubMethods, assign));
  EXPECT_EQ(records(d, "run").size(), 1u) << "inline filing adds no second record";
}

TEST_F(ClassDefTest, ClassExtensionHandsOverProtocolsAndMethods)
{
  ClassDef *foo = klass("Foo");
  foo->setLanguage(SrcLangExt_ObjC);
  add(foo, "existing", "()");
  ClassDef *proto = klass("P-p", ClassDef::Protocol);
  ClassDef *ext = klass("Foo()", ClassDef::Category);
  // The relation is entered in both directions, because merging has to redirect both: Foo gains
  // the protocol as a base, and in the protocol's list of derived classes Foo takes the place of
  // the extension.
  ext->insertBaseClass(proto, "P-p", Public, Normal, 0);
  proto->insertSubClass(ext, Public, Normal, 0);
  MemberDef *hidden = add(ext, "secret", "()");

  foo->mergeCategory(ext);
  EXPECT_EQ(ext->categoryOf(), foo);
  EXPECT_TRUE(ext->isArtificial());
  ASSERT_NE(foo->baseClasses(), nullptr);
  EXPECT_EQ(foo->baseClasses()->getFirst()->classDef, proto);
  EXPECT_EQ(subClassNames(proto), std::vector<std::string>{"Foo"});

  std::vector<MemberInfo *> r = records(foo, "secret");
  ASSERT_EQ(r.size(), 1u);
  // The class gets a member of its own, not the one of the extension. The two point at each other
  // through categoryRelation(), and the copy belongs to Foo while category() still tells where it
  // came from.
  MemberDef *copy = r[0]->memberDef;
  EXPECT_NE(copy, hidden);
  EXPECT_EQ(copy->getClassDef(), foo);
  EXPECT_TRUE(copy->isImplementation());
  EXPECT_EQ(copy->category(), ext);
  EXPECT_EQ(copy->categoryRelation(), hidden);
  EXPECT_EQ(hidden->categoryRelation(), copy);
  EXPECT_TRUE(inList(foo, MemberListType_pubMethods, copy));
  ASSERT_NE(Lumenta::memberNameSDict->find("secret"), nullptr);
  EXPECT_EQ(Lumenta::memberNameSDict->find("secret")->getFirst(), copy) << "the member names own the copy";

  // An extension given to itself changes nothing (its own bases would
  // grow while they are copied).
  ClassDef *self = klass("Self()", ClassDef::Category);
  self->insertBaseClass(proto, "P-p", Public, Normal, 0);
  self->mergeCategory(self);
  EXPECT_EQ(self->baseClasses()->count(), 1u);
  EXPECT_EQ(self->categoryOf(), nullptr);
}

TEST_F(ClassDefTest, RelationTestsEndOnCyclesAndReportOnce)
{
  ClassDef *self = klass("Self");
  self->insertBaseClass(self, "Self", Public, Normal, 0);
  ClassDef *other = klass("Other");
  // Three questions give a single line. The first has to go round the loop before it can say no,
  // and reports it. The second finds its answer at the first step. The third follows the links to
  // derived classes, and none were entered for Self.
  std::vector<std::string> lines = errorLines([&] {
    EXPECT_FALSE(self->isBaseClass(other, TRUE));
    EXPECT_TRUE(self->isBaseClass(self, TRUE));
    EXPECT_FALSE(self->isSubClass(other));
  });
  EXPECT_EQ(lines, std::vector<std::string>{
                       "Error: Possible recursive class relation while inside Self and looking for base class Other"});

  // Levels of two classes that both derive from both classes of the next
  // level, the last level deriving from the first: every path is a new
  // way round, so walking paths never ends.
  const int levels = 40;
  std::vector<ClassDef *> cls;
  for (int i = 0; i < 2 * levels; i++) cls.push_back(klass(("L" + std::to_string(i)).c_str()));
  ClassDef *target = klass("Target");
  for (int l = 0; l < levels; l++)
  {
    for (int k = 0; k < 2; k++)
    {
      // Class k of level l has the index 2 * l + k, and its bases are the two classes of the next
      // level. The modulo closes the ring: for level 39 the base index is 80 + j, which wraps to
      // j, a class of level 0. Both directions are entered because the queries below walk either
      // way.
      ClassDef *cd = cls[2 * l + k];
      for (int j = 0; j < 2; j++)
      {
        ClassDef *base = cls[(2 * (l + 1) + j) % (2 * levels)];
        cd->insertBaseClass(base, base->name(), Public, Normal, 0);
        base->insertSubClass(cd, Public, Normal, 0);
      }
    }
  }
  cls[2 * levels - 1]->insertBaseClass(target, "Target", Public, Normal, 0);
  target->insertSubClass(cls[2 * levels - 1], Public, Normal, 0);

  // Each query ends, answers as a walk of every path would, and reports a
  // cycle at most once.
  const struct
  {
    const char *what;
    std::function<bool()> query;
    bool answer;
  } queries[] = {
      {"base found", [&] { return cls[0]->isBaseClass(target, TRUE); }, true},
      {"base in the cycle", [&] { return cls[0]->isBaseClass(cls[7], FALSE); }, true},
      {"base not found", [&] { return cls[0]->isBaseClass(other, TRUE); }, false},
      {"derived found", [&] { return target->isSubClass(cls[1]); }, true},
      {"derived not found", [&] { return cls[0]->isSubClass(target); }, false},
  };
  for (const auto &q : queries)
  {
    // Starting from the opposite of the expected answer means that a query that did not run cannot
    // pass.
    bool answer = !q.answer;
    std::vector<std::string> lines = errorLines([&] { answer = q.query(); });
    EXPECT_EQ(answer, q.answer) << q.what;
    // A search that succeeds may meet the ring before it meets its target, or may not, so no line
    // and one line are both accepted.
    EXPECT_LE(lines.size(), 1u) << q.what;
    // A search that fails has seen all it can reach, the ring included, so here exactly one report
    // is required. Just the start of the line is compared, because which class notices the ring
    // depends on the order of the walk.
    if (!q.answer)
    {
      ASSERT_EQ(lines.size(), 1u) << q.what;
      EXPECT_EQ(lines[0].find("Error: Possible recursive class relation while inside L"), 0u) << lines[0];
    }
  }
}

// A chain C0 <- C1 <- ... of `depth` classes, each deriving from the one
// before it.
static std::vector<ClassDef *> chainOf(int depth, const std::function<ClassDef *(const char *)> &make)
{
  // The caller passes in how a class is made, since this free function has no access to the
  // fixture. The result is indexed by depth: chain[0] is the root without a base and chain.back()
  // the most derived class.
  std::vector<ClassDef *> chain;
  for (int i = 0; i < depth; i++)
  {
    chain.push_back(make(("C" + std::to_string(i)).c_str()));
    if (i == 0) continue;
    chain[i]->insertBaseClass(chain[i - 1], chain[i - 1]->name(), Public, Normal, 0);
    chain[i - 1]->insertSubClass(chain[i], Public, Normal, 0);
  }
  return chain;
}

TEST_F(ClassDefTest, DeepChainIsMergedAndRelatedAtEveryDepth)
{
  // Far deeper than a walk that recurses per level could go.
  const int depth = 20000;
  std::vector<ClassDef *> chain = chainOf(depth, [&](const char *n) { return klass(n); });
  MemberDef *f = add(chain[0], "f", "()");
  // The chain runs from C0 to C19999, so this member sits two levels above the last class. It
  // gives a short path to check next to the one for f, which passes through the whole chain.
  MemberDef *g = add(chain[depth - 3], "g", "()");
  std::vector<std::string> lines = errorLines([&] {
    chain.back()->mergeMembers();
    EXPECT_TRUE(chain[1000]->isBaseClass(chain[0], TRUE));
    EXPECT_TRUE(chain.back()->isBaseClass(chain[0], FALSE));
    EXPECT_FALSE(chain[0]->isBaseClass(chain[1], TRUE));
    EXPECT_TRUE(chain[0]->isSubClass(chain.back()));
    EXPECT_FALSE(chain[1000]->isSubClass(chain[999]));
    EXPECT_TRUE(chain.back()->isAccessibleMember(f));
  });
  // The answers alone would not show a search that was cut short with a message; the empty output
  // does.
  EXPECT_EQ(lines, std::vector<std::string>{});

  // Each class holds the member once, reached through every class below.
  std::string path;
  // The expected path leaves out the class that is asked and goes from its direct base to the
  // root: C19998::, C19997:: and so on down to C0::.
  for (int i = depth - 2; i >= 0; i--) path += "C" + std::to_string(i) + "::";
  std::vector<MemberInfo *> r = records(chain.back(), "f");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->memberDef, f);
  EXPECT_TRUE(r[0]->inherited);
  EXPECT_EQ(str(r[0]->scopePath()), path);
  // No merge was called for C3. It has its record because merging the last class also merged the
  // classes above it.
  r = records(chain[3], "f");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(str(r[0]->scopePath()), "C2::C1::C0::");
  r = records(chain.back(), "g");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]->memberDef, g);
  EXPECT_EQ(str(r[0]->scopePath()), "C" + std::to_string(depth - 2) + "::C" + std::to_string(depth - 3) + "::");
  EXPECT_EQ(chain.back()->getMemberByName("f"), f);
}

TEST_F(ClassDefTest, CycleBehindADeepChainIsReportedInItsOwnWords)
{
  // The cycle closes 1,000 levels down; no level limit speaks first.
  std::vector<ClassDef *> chain = chainOf(1000, [&](const char *n) { return klass(n); });
  // C0, the root, now derives from the last class, C999, which closes the ring. Both directions
  // are entered, so the searches for base classes and for derived classes both run into it.
  chain[0]->insertBaseClass(chain.back(), chain.back()->name(), Public, Normal, 0);
  chain.back()->insertSubClass(chain[0], Public, Normal, 0);
  ClassDef *other = klass("Other");
  // The two searches that succeed reach their target before the ring closes and print nothing. The
  // failing search for a base goes from C999 to C0 and finds C999 again there; the failing search
  // for a derived class goes from C0 to C999. That is why the messages name different classes.
  const struct
  {
    std::function<bool()> query;
    bool answer;
    const char *message;
  } cases[] = {
      {[&] { return chain.back()->isBaseClass(chain[0], TRUE); }, true, 0},
      {[&] { return chain.back()->isBaseClass(other, TRUE); }, false,
       "Error: Possible recursive class relation while inside C0 and looking for base class Other"},
      {[&] { return chain[0]->isSubClass(chain.back()); }, true, 0},
      {[&] { return chain[0]->isSubClass(other); }, false,
       "Error: Possible recursive class relation while inside C999 and looking for derived class Other"},
  };
  for (const auto &c : cases)
  {
    bool answer = !c.answer;
    std::vector<std::string> lines = errorLines([&] { answer = c.query(); });
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(lines, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  // Merging a cycle ends, each class merged once.
  add(chain[500], "f", "()");
  // From C10 the member of C500 is reached by going down to C0, over the closing link to C999 and
  // on to C500.
  chain[10]->mergeMembers();
  EXPECT_EQ(records(chain[10], "f").size(), 1u);
}

TEST_F(ClassDefTest, BaseTestSeesTemplatesThroughInstances)
{
  ClassDef *tmpl = klass("T");
  ClassDef *inst = klass("T<int>");
  inst->setTemplateMaster(tmpl);
  ClassDef *d = klass("D");
  d->insertBaseClass(inst, "T<int>", Public, Normal, 0);
  // The flag chooses what a base stands for. With TRUE the instance T<int> is taken as it is, so T
  // is not found. With FALSE it is replaced by its template, so T is found and the instance no
  // longer is.
  EXPECT_TRUE(d->isBaseClass(inst, TRUE));
  EXPECT_FALSE(d->isBaseClass(tmpl, TRUE));
  EXPECT_TRUE(d->isBaseClass(tmpl, FALSE));
  EXPECT_FALSE(d->isBaseClass(inst, FALSE));
}

TEST_F(ClassDefTest, NonReferenceSuperClassEndsOnCycles)
{
  ClassDef *a = external("A");
  ClassDef *b = external("B");
  // The two tag file classes derive from each other and no project class is involved, so the
  // search must come back from the loop with a plain no.
  a->insertSubClass(b, Public, Normal, 0);
  b->insertSubClass(a, Public, Normal, 0);
  EXPECT_FALSE(a->hasNonReferenceSuperClass());
  EXPECT_FALSE(a->isVisibleInHierarchy());

  // A project class derived from an instance of a derived template.
  ClassDef *t = external("Tm");
  b->insertSubClass(t, Public, Normal, 0);
  bool fresh = FALSE;
  ClassDef *ti = own(t->insertTemplateInstance("a.h", 1, 1, "<int>", fresh));
  ClassDef *mine = klass("Mine");
  ti->insertSubClass(mine, Public, Normal, 0);
  // The way there is now A, B, Tm, the instance Tm<int> and then Mine. The last step but one goes
  // through the instances of a template, not through its derived classes, so a search over derived
  // classes alone would miss it.
  EXPECT_TRUE(a->hasNonReferenceSuperClass());
  EXPECT_TRUE(a->isVisibleInHierarchy());
  // A project class answers yes for itself, with no derived class needed.
  EXPECT_TRUE(mine->hasNonReferenceSuperClass());
}

//----------------------------------------------------------------------------
// Templates and qualified names

TEST_F(ClassDefTest, TemplateInstancesAreMadeOnce)
{
  ClassDef *outer = klass("Outer");
  ClassDef *t = klass("Outer::Foo");
  // Scope and hidden flag are set before the first instance is made and are expected on it
  // afterwards.
  t->setOuterScope(outer);
  t->setHidden(TRUE);
  bool fresh = FALSE;
  ClassDef *i1 = own(t->insertTemplateInstance("a.cpp", 3, 4, "<int>", fresh));
  EXPECT_TRUE(fresh);
  // The flag is an output in both directions: it is still TRUE from the first call, so this one
  // has to set it back to FALSE when it returns the existing instance.
  ClassDef *i2 = t->insertTemplateInstance("a.cpp", 5, 6, "<int>", fresh);
  EXPECT_FALSE(fresh);
  EXPECT_EQ(i1, i2);
  EXPECT_EQ(str(i1->name()), "Foo< int >") << "the local name and the specifier, normalised";
  EXPECT_EQ(i1->templateMaster(), t);
  EXPECT_EQ(i1->getOuterScope(), outer);
  EXPECT_TRUE(i1->isHidden());
  // Instances are stored under the specifier as it was passed, "<int>", while the name of the
  // instance carries the normalised form with spaces.
  EXPECT_EQ(t->getTemplateInstances()->find("<int>"), i1);

  // Instances list the files of their template.
  t->insertUsedFile("x.h");
  t->insertUsedFile("x.h");
  EXPECT_EQ(t->getFiles().count(), 1u);
  // The instance was made before the file was added, so it can show the file only by asking its
  // template; a list copied at creation would be empty. The second insertion of the same name has
  // no effect.
  EXPECT_EQ(i1->getFiles().count(), 1u);
}

TEST_F(ClassDefTest, QualifiedNamesCarryTemplateParameters)
{
  ClassDef *outer = klass("Outer");
  ClassDef *inner = klass("Outer::Inner");
  inner->setOuterScope(outer);
  ArgumentList t, u;
  stringToArgumentList("<class T>", &t);
  stringToArgumentList("<class U>", &u);
  outer->setTemplateArguments(&t);
  inner->setTemplateArguments(&u);
  EXPECT_EQ(str(inner->qualifiedNameWithTemplateParameters()), "Outer< T >::Inner< U >");
  EXPECT_EQ(str(inner->displayName()), "Outer< T >::Inner< U >");
  EXPECT_EQ(str(inner->displayName(FALSE)), "Inner");

  // The actual arguments come as one list per template level, the outermost first: <int> goes to
  // Outer and <char> to Inner.
  QList<ArgumentList> actual;
  ArgumentList ai, ac;
  stringToArgumentList("<int>", &ai);
  stringToArgumentList("<char>", &ac);
  actual.append(&ai);
  actual.append(&ac);
  // Appending leaves the last item of the list as the current one. first() puts the current
  // position back on the arguments for Outer before the list is handed over.
  actual.first();
  EXPECT_EQ(str(inner->qualifiedNameWithTemplateParameters(&actual)), "Outer< int >::Inner< char >");

  QList<ArgumentList> lists;
  inner->getTemplateParameterLists(lists);
  ASSERT_EQ(lists.count(), 2u);
  // The result holds the classes' own argument lists, not copies, so the pointers stay valid just
  // as long as the classes keep those lists.
  EXPECT_EQ(lists.at(0), outer->templateArguments());

  // The name of a specialisation already ends in its arguments, so nothing is appended to it even
  // though it has template parameters as well.
  ClassDef *spec = klass("Foo<int>");
  spec->setTemplateArguments(&t);
  EXPECT_EQ(str(spec->qualifiedNameWithTemplateParameters()), str(spec->name()));

  // The qualified name was read several times before this change. It must follow the new class
  // name, so outside a frozen span no earlier result may be reused.
  inner->setClassName("Renamed");
  EXPECT_EQ(str(inner->className()), "Renamed");
  EXPECT_EQ(str(inner->qualifiedNameWithTemplateParameters()), "Outer< T >::Renamed< U >");
}

TEST_F(ClassDefTest, HiddenScopeNamesKeepEnclosingClasses)
{
  NamespaceDef *ns = own(new NamespaceDef("a.h", 1, 1, "N"));
  ClassDef *inN = klass("N::C");
  inN->setOuterScope(ns);
  ClassDef *outer = klass("N::Outer");
  outer->setOuterScope(ns);
  ClassDef *nested = klass("N::Outer::In");
  nested->setOuterScope(outer);
  EXPECT_EQ(str(inN->displayName()), "N::C");
  // The option removes the namespace and nothing else: In keeps Outer in front because that is a
  // class. The names were read before the switch as well, so it has to act at once.
  setOption("HIDE_SCOPE_NAMES", TRUE);
  EXPECT_EQ(str(inN->displayName()), "C");
  EXPECT_EQ(str(nested->displayName()), "Outer::In");
}

TEST_F(ClassDefTest, VariableInstanceCopiesTheTemplateMembers)
{
  ClassDef *t = boxTemplate();
  MemberDef *get = add(t, "get", "()", MemberType_Function, Public, FALSE, Normal, "T");
  get->setBriefDescription("Gets it.", "a.h", 3);
  ClassDef *vi = t->getVariableInstance("<X>");
  EXPECT_EQ(t->getVariableInstance("<X>"), vi);
  EXPECT_EQ(str(vi->name()), "ns::Box< X >") << "named after the full name";
  EXPECT_EQ(vi->templateMaster(), t);
  std::vector<MemberInfo *> r = records(vi, "get");
  ASSERT_EQ(r.size(), 1u);
  MemberDef *copy = r[0]->memberDef;
  EXPECT_NE(copy, get);
  EXPECT_EQ(copy->getClassDef(), vi);
  EXPECT_EQ(copy->templateMaster(), get);
  EXPECT_EQ(str(copy->briefDescription()), "Gets it.");
}

// A listing asks a variable instance for a few members by name: each is the
// template's member with the actual arguments put in, whether it is asked
// for by its name, as the instance's smart-pointer operator or with the
// whole list, and it is made once.
TEST_F(ClassDefTest, VariableInstanceMembersAreTheSameHoweverReached)
{
  ClassDef *t = boxTemplate();
  MemberDef *get = add(t, "get", "()", MemberType_Function, Public, FALSE, Normal, "T");
  MemberDef *arrow = add(t, "operator->", "()", MemberType_Function, Public, FALSE, Normal, "T *");
  MemberDef *type = add(t, "value_type", "", MemberType_Typedef, Public, FALSE, Normal, "T");

  ClassDef *vi = t->getVariableInstance("<X>");
  MemberDef *viGet = vi->getMemberByName("get");
  ASSERT_NE(viGet, nullptr);
  EXPECT_EQ(viGet->getClassDef(), vi);
  EXPECT_EQ(viGet->templateMaster(), get);
  EXPECT_EQ(str(viGet->typeString()), "X");
  EXPECT_EQ(vi->getMemberByName("get"), viGet) << "made once";
  EXPECT_EQ(vi->getMemberByName("missing"), nullptr);
  MemberDef *viArrow = vi->isSmartPointer();
  ASSERT_NE(viArrow, nullptr) << "the operator of a name not asked for yet";
  EXPECT_EQ(viArrow->templateMaster(), arrow);
  EXPECT_EQ(str(viArrow->typeString()), "X *");

  // the lists as a whole: every member once, those asked for included
  for (MemberDef *m : {get, arrow, type})
  {
    std::vector<MemberInfo *> r = records(vi, m->name());
    ASSERT_EQ(r.size(), 1u) << m->name();
    EXPECT_EQ(r[0]->memberDef->templateMaster(), m);
  }
  // This compares pointers: reading the whole list must take in the member already made for
  // getMemberByName(), not build a second one beside it.
  EXPECT_EQ(records(vi, "get")[0]->memberDef, viGet);
  ASSERT_NE(vi->getMemberList(MemberListType_pubTypes), nullptr) << "the typedef never asked for by name";
  EXPECT_EQ(str(vi->getMemberList(MemberListType_pubTypes)->getFirst()->typeString()), "X");

  // an instance whose lists are read first finds the same members by name
  ClassDef *vj = t->getVariableInstance("<Y>");
  // Here the order is reversed, lists first and name second, and the two ways must still lead to
  // the same object.
  ASSERT_EQ(records(vj, "get").size(), 1u);
  EXPECT_EQ(vj->getMemberByName("get"), records(vj, "get")[0]->memberDef);
  EXPECT_EQ(str(vj->isSmartPointer()->typeString()), "Y *");
}

// Listings make variable instances while pages are written: a name looked
// up on a later page must meet the same candidates whether or not an
// earlier page made an instance, so the copies are reached only through
// the instance itself.
TEST_F(ClassDefTest, VariableInstanceMembersAreNoCandidatesOfLaterLookups)
{
  ClassDef *t = boxTemplate();
  MemberDef *get = add(t, "get", "()", MemberType_Function, Public, FALSE, Normal, "T");
  MemberDef *type = add(t, "value_type", "", MemberType_Typedef, Public, FALSE, Normal, "T");
  ASSERT_EQ(Lumenta::symbolMap->find("value_type"), type);
  ASSERT_EQ(Lumenta::symbolMap->find("get"), get);
  // The count is taken after the template's members exist and before the first instance. Comparing
  // it later catches copies that were added under some other name, which the two lookups by name
  // would not notice.
  uint symbols = Lumenta::symbolMap->count();

  ClassDef *vi = t->getVariableInstance("<X>");
  ClassDef *vj = t->getVariableInstance("<Y>");
  EXPECT_EQ(t->getVariableInstance("<X>"), vi) << "made once, then found";
  ASSERT_NE(vi, vj);
  EXPECT_EQ(vi->templateMaster(), t);
  EXPECT_EQ(Lumenta::symbolMap->find("value_type"), type) << "the template's typedef is still the only one";
  EXPECT_EQ(Lumenta::symbolMap->find("get"), get);
  EXPECT_EQ(Lumenta::symbolMap->count(), symbols);
  // This is the difference from mergeCategory(), whose copies do appear in memberNameSDict.
  EXPECT_EQ(Lumenta::memberNameSDict->find("get"), nullptr) << "no run-wide name gains a copy";
  EXPECT_EQ(Lumenta::memberNameSDict->find("value_type"), nullptr);

  // the page that made them still reaches them through the instance
  for (ClassDef *inst : {vi, vj})
  {
    std::vector<MemberInfo *> r = records(inst, "value_type");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->memberDef->getClassDef(), inst);
    EXPECT_EQ(r[0]->memberDef->templateMaster(), type);
  }
  EXPECT_EQ(str(records(vj, "value_type")[0]->memberDef->typeString()), "Y");
}

// A page finds only the variable instances it made itself: what an earlier
// page's use left on an instance (a resolved typedef, a changed argument
// list) cannot reach a later page, and the earlier page's instance stays
// valid for whatever it is still named by.
TEST_F(ClassDefTest, VariableInstancesLastForThePageThatMadeThem)
{
  ClassDef *t = boxTemplate();
  add(t, "get", "()", MemberType_Function, Public, FALSE, Normal, "T");
  ClassDef *first = t->getVariableInstance("<X>");
  MemberDef *firstGet = records(first, "get")[0]->memberDef;
  ClassDef::forgetVariableInstances();
  ClassDef *second = t->getVariableInstance("<X>");
  EXPECT_EQ(t->getVariableInstance("<X>"), second) << "found again on the same page";
  ClassDef::forgetVariableInstances();
  // Two calls in a row stand for a page that made no instance at all. They must neither fail nor
  // bring an older instance back.
  ClassDef::forgetVariableInstances();
  ClassDef *third = t->getVariableInstance("<X>");
  EXPECT_NE(second, first);
  EXPECT_NE(third, second);
  EXPECT_NE(third, first);
  EXPECT_EQ(str(second->name()), str(first->name()));
  EXPECT_EQ(str(records(second, "get")[0]->memberDef->typeString()), "X");
  // Three calls to forgetVariableInstances() lie between making this member and reading it here,
  // so forgetting must mean that the instance is no longer found, not that it is deleted.
  EXPECT_EQ(firstGet->getClassDef(), first) << "the earlier page's instance is still whole";
  EXPECT_EQ(str(firstGet->typeString()), "X");

  // a template deleted with instances the page may find leaves no trace
  ClassDef *u = new ClassDef("a.h", 1, 1, "U", ClassDef::Class);
  ArgumentList formals;
  stringToArgumentList("<class T>", &formals);
  u->setTemplateArguments(&formals);
  ASSERT_NE(u->getVariableInstance("<X>"), nullptr);
  // The class is made with plain new because it is deleted inside the test. At this point its
  // instance can still be found for the current page, so the call after it would touch freed
  // memory if deleting the template did not remove that entry.
  delete u;
  ClassDef::forgetVariableInstances();
  EXPECT_NE(t->getVariableInstance("<Y>"), nullptr);
}

// The lookup cache keeps no answer naming what a page made, an instance or
// its typedef: a later page served it would show an earlier page's objects.
TEST_F(ClassDefTest, TheLookupCacheKeepsNothingAPageMade)
{
  ClassDef *t = boxTemplate();
  add(t, "value_type", "", MemberType_Typedef, Public, FALSE, Normal, "T");
  ClassDef *vi = t->getVariableInstance("<X>");
  MemberDef *instanceType = records(vi, "value_type")[0]->memberDef;
  ClassDef *fragmentClass = klass("Local");
  fragmentClass->setMadeByPage();
  // The cache is a global shared with other tests, so it is swapped for a new one and put back at
  // the end. The checks in between use EXPECT and not ASSERT, since a failing ASSERT returns at
  // once and would leave the temporary cache in place.
  QCache<LookupInfo> *saved = Lumenta::lookupCache;
  Lumenta::lookupCache = Lumenta::createLookupCache(0);
  struct Case
  {
    const char *key;
    LookupInfo answer;
    bool kept;
  };
  // One object made by a page is enough to keep an answer out. The fifth row shows it: the class
  // is the model's own template, but the typedef belongs to an instance, so the pair is not
  // stored.
  const Case cases[] = {
      {"model class", LookupInfo(t), true},
      {"model typedef", LookupInfo(0, records(t, "value_type")[0]->memberDef), true},
      {"instance", LookupInfo(vi), false},
      {"instance typedef", LookupInfo(0, instanceType), false},
      {"template through an instance typedef", LookupInfo(t, instanceType), false},
      {"class a fragment declares", LookupInfo(fragmentClass), false},
  };
  for (const Case &c : cases)
  {
    storeLookup(c.key, c.answer);
    EXPECT_EQ(Lumenta::lookupCache->find(c.key) != nullptr, c.kept) << c.key;
  }
  EXPECT_TRUE(vi->isMadeByPage());
  EXPECT_FALSE(t->isMadeByPage());
  delete Lumenta::lookupCache;
  Lumenta::lookupCache = saved;
}

// Code that calls a member through a variable instance refers to the
// template's member: no member of the model keeps the page's own instance
// member in its lists, which a later page would print.
TEST_F(ClassDefTest, ReferencesThroughAVariableInstanceNameTheTemplatesMember)
{
  // Both options are switched on before the references are added, one for each direction of the
  // relation that is checked below.
  setOption("REFERENCED_BY_RELATION", TRUE);
  setOption("REFERENCES_RELATION", TRUE);
  ClassDef *t = boxTemplate();
  MemberDef *get = add(t, "get", "()", MemberType_Function, Public, FALSE, Normal, "T");
  MemberDef *run = add(klass("User"), "run", "()", MemberType_Function, Public, FALSE, Normal, "void");
  MemberDef *instanceGet = records(t->getVariableInstance("<X>"), "get")[0]->memberDef;
  ASSERT_NE(instanceGet, get);
  addDocCrossReference(run, instanceGet);
  addDocCrossReference(instanceGet, run);
  // Null stands for a missing list, an empty one and one with several members alike, so a
  // comparison with the expected member also proves that it is the single entry.
  auto only = [](MemberSDict *list) -> MemberDef * {
    if (list == nullptr || list->count() != 1) return nullptr;
    MemberSDict::Iterator it(*list);
    return it.current();
  };
  EXPECT_EQ(only(run->getReferencesMembers()), get);
  EXPECT_EQ(only(get->getReferencedByMembers()), run);
  EXPECT_EQ(only(get->getReferencesMembers()), run) << "the instance's code is the template's";
  EXPECT_EQ(only(run->getReferencedByMembers()), get);
  EXPECT_EQ(instanceGet->getReferencesMembers(), nullptr);
  EXPECT_EQ(instanceGet->getReferencedByMembers(), nullptr);
}

//----------------------------------------------------------------------------
// Output names, anchors and linkability

TEST_F(ClassDefTest, SimpleStructsLiveOnTheirFilePage)
{
  setOption("INLINE_SIMPLE_STRUCTS", TRUE);
  FileDef *doc = own(new FileDef("/src/", "doc.h"));
  // The description is what makes this file linkable, and a simple struct moves to the page of its
  // file just when there is such a page. The other file gets none, so S2 keeps a page and a name
  // of its own and has no anchor.
  doc->setBriefDescription("A file.", "doc.h", 1);
  FileDef *undoc = own(new FileDef("/src/", "undoc.h"));
  ClassDef *s1 = klass("S1", ClassDef::Struct);
  s1->setFileDef(doc);
  ClassDef *s2 = klass("S2", ClassDef::Struct);
  s2->setFileDef(undoc);

  ASSERT_TRUE(doc->isLinkableInProject());
  EXPECT_TRUE(s1->isEmbeddedInOuterScope());
  EXPECT_EQ(str(s1->getOutputFileBase()), str(doc->getOutputFileBase()));
  EXPECT_EQ(str(s1->anchor()), str(convertNameToFile("structS1")));
  EXPECT_FALSE(s2->isEmbeddedInOuterScope());
  EXPECT_EQ(str(s2->getOutputFileBase()), str(convertNameToFile("structS2")));
  EXPECT_TRUE(s2->anchor().isEmpty());

  // For XML the struct has a file of its own again, so the anchor goes as well. The switch is
  // global and is reset by hand below.
  Lumenta::generatingXmlOutput = TRUE;
  EXPECT_EQ(str(s1->getOutputFileBase()), str(convertNameToFile("structS1")));
  EXPECT_TRUE(s1->anchor().isEmpty());
  Lumenta::generatingXmlOutput = FALSE;

  // A grouped class lives on its group's page with INLINE_GROUPED_CLASSES,
  // simple or not.
  GroupDef *gd = own(new GroupDef("g.txt", 1, "grp", "Group", 0));
  ClassDef *c = klass("Grouped");
  // The method keeps the class from being simple, so what embeds it further down is the option for
  // grouped classes and not the one for simple structs, which is still on.
  add(c, "run", "()");
  c->makePartOfGroup(gd);
  EXPECT_FALSE(c->isEmbeddedInOuterScope());
  setOption("INLINE_GROUPED_CLASSES", TRUE);
  EXPECT_TRUE(c->isEmbeddedInOuterScope());
  EXPECT_EQ(str(c->getOutputFileBase()), str(gd->getOutputFileBase()));
  EXPECT_EQ(str(c->anchor()), str(convertNameToFile("classGrouped")));
}

// With the model frozen the name is remembered, yet it still follows the
// XML switch, and an instance made while frozen takes its template's.
TEST_F(ClassDefTest, OutputNamesWhileTheModelIsFrozen)
{
  setOption("INLINE_SIMPLE_STRUCTS", TRUE);
  FileDef *doc = own(new FileDef("/src/", "doc.h"));
  doc->setBriefDescription("A file.", "doc.h", 1);
  ClassDef *s = klass("S", ClassDef::Struct);
  s->setFileDef(doc);
  ClassDef *t = klass("T");
  setModelFrozen(true);
  // The second pass meets names that were remembered in the first. One remembered name for both
  // outputs would fail as soon as the XML switch changes, so the two have to be kept apart.
  for (int pass = 0; pass < 2; pass++)
  {
    SCOPED_TRACE(pass);
    EXPECT_EQ(str(s->getOutputFileBase()), str(doc->getOutputFileBase()));
    Lumenta::generatingXmlOutput = TRUE;
    EXPECT_EQ(str(s->getOutputFileBase()), str(convertNameToFile("structS")));
    Lumenta::generatingXmlOutput = FALSE;
  }
  EXPECT_EQ(str(t->getOutputFileBase()), str(convertNameToFile("classT")));
  bool fresh = FALSE;
  // The template's own name was already read when this instance is made, so the instance is new to
  // a model that is frozen and has remembered names. It still has to answer with the template's
  // page, and with a file name of its own when asked for the instance's.
  ClassDef *i = own(t->insertTemplateInstance("a.h", 1, 1, "<int>", fresh));
  EXPECT_EQ(str(i->getOutputFileBase()), str(t->getOutputFileBase()));
  EXPECT_EQ(str(i->getInstanceOutputFileBase()), str(convertNameToFile("class" + i->name())));
  setModelFrozen(false);
}

// The names kept while the model is frozen belong to that span: what the
// model changes between two spans shows in the next.
TEST_F(ClassDefTest, NamesKeptWhileFrozenFollowTheNextSpan)
{
  FileDef *fd = own(new FileDef("/src/", "a.h"));
  ClassDef *outer = klass("Outer");
  ClassDef *inner = klass("Outer::Inner");
  inner->setOuterScope(outer);
  setModelFrozen(true);
  // Reading the names here is what puts them in memory; without these reads the second span would
  // have nothing stale to show.
  EXPECT_EQ(str(fd->getOutputFileBase()), str(convertNameToFile("a.h")));
  EXPECT_EQ(str(fd->getSourceFileBase()), str(convertNameToFile("a.h")) + "_source");
  EXPECT_EQ(str(inner->displayName()), "Outer::Inner");
  EXPECT_EQ(str(inner->displayName(FALSE)), "Inner");
  setModelFrozen(false);

  // The changes are made between the two spans, while the model is not frozen. One touches a file
  // and the other a class, as both kinds of object remember names. The display name has to change
  // in its long and in its short form.
  fd->setDiskName("b.h");
  inner->setClassName("Renamed");
  setModelFrozen(true);
  EXPECT_EQ(str(fd->getOutputFileBase()), str(convertNameToFile("b.h")));
  EXPECT_EQ(str(fd->getSourceFileBase()), str(convertNameToFile("b.h")) + "_source");
  EXPECT_EQ(str(inner->displayName()), "Outer::Renamed");
  EXPECT_EQ(str(inner->displayName(FALSE)), "Renamed");
  setModelFrozen(false);
}

TEST_F(ClassDefTest, InstancesAndTagFileClassesLinkThroughTheirOrigin)
{
  ClassDef *t = klass("Foo");
  bool fresh = FALSE;
  ClassDef *i = own(t->insertTemplateInstance("a.h", 1, 1, "<int>", fresh));
  EXPECT_TRUE(i->isLinkable());
  EXPECT_TRUE(i->isLinkableInProject());
  // The instance shares the page and the source page of its template. A file name of its own comes
  // from getInstanceOutputFileBase(), which is built from the name with its arguments.
  EXPECT_EQ(str(i->getOutputFileBase()), str(t->getOutputFileBase()));
  EXPECT_EQ(str(i->getSourceFileBase()), str(convertNameToFile("classFoo")) + "_source");
  EXPECT_EQ(str(i->getInstanceOutputFileBase()), str(convertNameToFile("class" + i->name())));
  EXPECT_NE(str(i->getInstanceOutputFileBase()), str(t->getOutputFileBase()));
  EXPECT_EQ(str(t->getMemberListFileName()), str(convertNameToFile("classFoo-members")));

  setOption("HIDE_UNDOC_CLASSES", TRUE);
  ClassDef *ext = external("Ext", "classExt.html");
  // A class from a tag file has no page in this project, yet links to it work because its page
  // exists elsewhere. That is why the two questions get different answers.
  EXPECT_FALSE(ext->isLinkableInProject());
  EXPECT_TRUE(ext->isLinkable());
  EXPECT_EQ(str(ext->getReference()), "ext.tag");
  // This class is given no documentation, so with HIDE_UNDOC_CLASSES on there is nothing to link
  // to.
  ClassDef *undoc = own(new ClassDef("a.h", 1, 1, "Undoc", ClassDef::Class));
  EXPECT_FALSE(undoc->isLinkable());
}

TEST_F(ClassDefTest, LinkabilityRules)
{
  const struct
  {
    const char *what;
    const char *option;
    const char *file;
    Protection prot;
    bool stat;
    bool linkable;
  } cases[] = {
      {"plain", 0, "a.h", Public, false, true},
      {"private", 0, "a.h", Private, false, false},
      {"private extracted", "EXTRACT_PRIVATE", "a.h", Private, false, true},
      {"local", 0, "a.cpp", Public, false, true},
      {"static", 0, "a.h", Public, true, false},
      {"static extracted", "EXTRACT_STATIC", "a.h", Public, true, true},
  };
  for (const auto &c : cases)
  {
    // Options outlast a row, so both are reset first. Otherwise EXTRACT_PRIVATE from the third row
    // would still be on for the rows after it.
    setOption("EXTRACT_PRIVATE", FALSE);
    setOption("EXTRACT_STATIC", FALSE);
    if (c.option) setOption(c.option, TRUE);
    ClassDef *cd = klass("K", ClassDef::Class, c.file);
    cd->setProtection(c.prot);
    cd->setIsStatic(c.stat);
    EXPECT_EQ(cd->isLinkableInProject(), c.linkable) << c.what;
  }
  // A class in a .cpp file was linkable in the table above; switching this option off is what
  // makes the same class unlinkable.
  setOption("EXTRACT_LOCAL_CLASSES", FALSE);
  EXPECT_FALSE(klass("K", ClassDef::Class, "a.cpp")->isLinkableInProject());

  ClassDef *anon = klass("@0", ClassDef::Struct);
  EXPECT_FALSE(anon->isLinkable());
  EXPECT_FALSE(anon->isVisibleInHierarchy());
  ClassDef *art = klass("Art");
  art->setArtificial(TRUE);
  EXPECT_FALSE(art->isLinkable());
}

TEST_F(ClassDefTest, DisplayNamesFollowTheLanguage)
{
  ClassDef *p = klass("P-p", ClassDef::Protocol);
  // The suffix -p marks a protocol in the name. It is cut off for display and the rest is put in
  // angle brackets.
  EXPECT_EQ(str(p->displayName()), "<P>");
  ClassDef *outer = klass("a::Outer");
  ClassDef *inner = klass("a::Outer::Inner");
  inner->setOuterScope(outer);
  outer->setLanguage(SrcLangExt_Java);
  inner->setLanguage(SrcLangExt_Java);
  // For Java the separator is a dot and the leading "a" is not shown. PHP, below, keeps its
  // namespace and uses a single backslash, written twice here because of the string literal.
  EXPECT_EQ(str(inner->displayName()), "Outer.Inner");
  ClassDef *php = klass("ns::Php");
  php->setLanguage(SrcLangExt_PHP);
  NamespaceDef *ns = own(new NamespaceDef("a.php", 1, 1, "ns"));
  php->setOuterScope(ns);
  EXPECT_EQ(str(php->displayName()), "ns\\Php");
}

//----------------------------------------------------------------------------
// Class lists, dictionaries and generics

TEST_F(ClassDefTest, ClassListsSortByClassOrScopeName)
{
  ClassDef *zeta = klass("ns1::Zeta");
  ClassDef *alpha = klass("ns2::alpha");
  // By class name alpha comes before Zeta when case is ignored; by scope ns1 comes before ns2, so
  // Zeta leads. The dictionary and the list are filled in opposite orders, so in each pass one of
  // them has to move an entry to give the expected result.
  for (bool byScope : {false, true})
  {
    setOption("SORT_BY_SCOPE_NAME", byScope);
    ClassSDict dict(17);
    dict.append("ns1::Zeta", zeta);
    dict.append("ns2::alpha", alpha);
    dict.sort();
    ClassList list;
    list.inSort(alpha);
    list.inSort(zeta);
    ClassDef *first = byScope ? zeta : alpha;
    EXPECT_EQ(dict.at(0), first) << byScope;
    EXPECT_EQ(list.getFirst(), first) << byScope;
  }
}

TEST_F(ClassDefTest, DeclarationListVisibility)
{
  ClassSDict dict(17);
  EXPECT_FALSE(dict.declVisible());
  ClassDef *anon = klass("@1", ClassDef::Struct);
  dict.append("@1", anon);
  EXPECT_FALSE(dict.declVisible()) << "anonymous classes are never listed";
  setOption("HIDE_UNDOC_CLASSES", TRUE);
  ClassDef *undoc = own(new ClassDef("a.h", 1, 1, "U", ClassDef::Struct));
  dict.append("U", undoc);
  EXPECT_FALSE(dict.declVisible());
  // The same dictionary changes its answer when the option does, so visibility is worked out at
  // the time of the question and not when a class is appended.
  setOption("HIDE_UNDOC_CLASSES", FALSE);
  EXPECT_TRUE(dict.declVisible());
  // The kind is passed by pointer so that leaving it out can mean that no kind is singled out. The
  // one class that may be listed is a struct, so asking for classes finds nothing.
  ClassDef::CompoundType cls = ClassDef::Class;
  EXPECT_FALSE(dict.declVisible(&cls));
  ClassDef::CompoundType st = ClassDef::Struct;
  EXPECT_TRUE(dict.declVisible(&st));
}

TEST_F(ClassDefTest, DeclarationListVisibilityFollowsTheListedClasses)
{
  // The summary link must agree with writeDeclaration: a dictionary holding
  // only classes it skips has nothing to link to.
  ClassSDict dict(17);
  ClassDef *hidden = own(new ClassDef("a.h", 1, 1, "S::P", ClassDef::Struct));
  hidden->setProtection(Private);
  dict.append("S::P", hidden);
  setOption("EXTRACT_PRIVATE", FALSE);
  EXPECT_FALSE(dict.declVisible()) << "a private class is not listed";
  setOption("EXTRACT_PRIVATE", TRUE);
  EXPECT_TRUE(dict.declVisible()) << "a private class is listed with EXTRACT_PRIVATE";
  setOption("EXTRACT_PRIVATE", FALSE);
  // With EXTRACT_PRIVATE off again the first class does not count, so a visible result can come
  // from this protected one alone.
  ClassDef *prot = own(new ClassDef("a.h", 2, 1, "S::Q", ClassDef::Struct));
  prot->setProtection(Protected);
  dict.append("S::Q", prot);
  EXPECT_TRUE(dict.declVisible()) << "a protected class is listed";
}

TEST_F(ClassDefTest, GenericsAreFoundByParameterCount)
{
  GenericsSDict generics;
  ClassDef *l1 = klass("List<T>");
  ClassDef *l2 = klass("List<K,V>");
  ClassDef *m1 = klass("Map<K,V>");
  ClassDef *m2 = klass("Map<A,B>");
  generics.insert("Plain", l1);
  EXPECT_EQ(generics.find("Plain"), nullptr) << "a name without parameters is not stored";
  generics.insert("List<T>", l1);
  EXPECT_EQ(generics.find("List"), l1) << "one variant: the bare name finds it";
  // Variants of a name are told apart by the number of their parameters: one for List<T>, two for
  // List<K,V>. The names of the parameters do not matter, so List<int,char> finds the second
  // variant, and a request with three finds nothing.
  generics.insert("List<K,V>", l2);
  EXPECT_EQ(generics.find("List"), nullptr) << "two variants";
  EXPECT_EQ(generics.find("List<int>"), l1);
  EXPECT_EQ(generics.find("List<int,char>"), l2);
  EXPECT_EQ(generics.find("List<a,b,c>"), nullptr);
  generics.insert("Map<K,V>", m1);
  // This has two parameters like the variant already stored, so it is the same entry and the later
  // class is not taken.
  generics.insert("Map<A,B>", m2);
  EXPECT_EQ(generics.find("Map<x,y>"), m1) << "the first one stays";
  EXPECT_EQ(generics.find("Set<int>"), nullptr);
}

} // namespace
