// The class list: classes from declarations and documentation blocks, their
// kinds, template lists and include files, and their placing in scopes.
#include "driver/pass_fixture.h"

#include "driver/classpasses.h"
#include "driver/namespacepasses.h"
#include "model/arguments.h"

namespace
{

// Checks how entries become classes, which scope each class lands in and which warnings come out.
// Three of the tests build a tree under a file entry, register it with parsed(), call
// runClassSteps() and then read the class and namespace dictionaries. The other two call
// convertToCompoundType and addIncludeFile directly and need no tree. klass() and
// addTemplateHeader() shape the input, while templateParams() makes a parameter list comparable as
// a string.
class ClassPassTest : public PassFixture
{
protected:
  // The three class steps of the parse phase.
  void runClassSteps()
  {
    // The order counts: declared classes are entered before the documentation blocks are added to
    // them, and nesting is resolved last, when namespaces, classes and using declarations are all
    // in.
    EntryNav *rootNav = stored();
    buildNamespaceList(rootNav);
    buildClassList(rootNav);
    buildClassDocList(rootNav);
    buildListOfUsingDecls(rootNav);
    resolveClassNestingRelations();
  }

  static Entry *klass(Entry *parent, const char *name, const char *file = "/p/a.h", int line = 1)
  {
    return entry(parent, Entry::CLASS_SEC, name, file, line);
  }

  // Appends one list with a single class parameter. Calls stack up, outermost scope first: "P" and
  // then "U" stand for template<class P> template<class U>.
  static void addTemplateHeader(Entry *e, const char *param)
  {
    if (e->tArgLists == 0)
    {
      e->tArgLists = new QList<ArgumentList>;
      // The outer list owns the argument lists appended below and deletes them with itself.
      e->tArgLists->setAutoDelete(TRUE);
    }
    ArgumentList *al = new ArgumentList;
    Argument *a = new Argument;
    a->type = "class";
    a->name = param;
    al->append(a);
    e->tArgLists->append(al);
  }

  // Joins the parameter names without a separator. A missing class or list gives "-", so a failed
  // lookup shows as a mismatch and not as a crash.
  static std::string templateParams(ClassDef *cd)
  {
    std::string s;
    if (cd == 0 || cd->templateArguments() == 0) return "-";
    ArgumentListIterator ali(*cd->templateArguments());
    for (Argument *a; (a = ali.current()); ++ali) s += str(a->name);
    return s;
  }
};

TEST_F(ClassPassTest, CompoundTypeFromSpecifierThenDocumentationSection)
{
  const struct
  {
    // A documentation section for a particular kind overrides the specifier: STRUCTDOC_SEC with
    // Union still gives Struct.
    int section;
    // Several bits may be set at once, and the table fixes which one decides: Interface with
    // Category gives Category.
    uint64 spec;
    ClassDef::CompoundType expected;
  } cases[] = {
      {Entry::CLASS_SEC, 0, ClassDef::Class},
      {Entry::CLASS_SEC, Entry::Struct | Entry::Union, ClassDef::Struct}, // the first bit wins
      {Entry::CLASS_SEC, Entry::Interface | Entry::Category, ClassDef::Category},
      {Entry::CLASS_SEC, Entry::Protocol, ClassDef::Protocol},
      {Entry::CLASS_SEC, Entry::Exception | Entry::Service, ClassDef::Exception},
      {Entry::CLASS_SEC, Entry::Singleton, ClassDef::Singleton},
      {Entry::CLASSDOC_SEC, Entry::Union, ClassDef::Union}, // a class block keeps the spec
      {Entry::STRUCTDOC_SEC, Entry::Union, ClassDef::Struct},
      {Entry::EXCEPTIONDOC_SEC, 0, ClassDef::Exception},
      {Entry::SERVICEDOC_SEC, Entry::Interface, ClassDef::Service},
      {Entry::SINGLETONDOC_SEC, 0, ClassDef::Singleton},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.expected, convertToCompoundType(c.section, c.spec)) << c.section << " " << c.spec;
}

TEST_F(ClassPassTest, DeclarationsAndBlocksOfOneClassMerge)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *file = new Entry;
  Entry *fwd = klass(file, "A", "/p/a.h", 3); // a forward declaration: no body
  fwd->bodyLine = fwd->endBodyLine = -1;
  Entry *def = klass(file, "A", "/p/a.h", 10);
  def->spec = Entry::Struct;
  def->bodyLine = 10;
  def->endBodyLine = 20;
  def->brief = "A brief.";
  Entry *later = klass(file, "A", "/p/a.h", 30); // a second body changes nothing
  later->spec = Entry::Struct;
  later->bodyLine = 30;
  later->endBodyLine = 40;
  later->brief = "A brief.";
  Entry *block = entry(file, Entry::STRUCTDOC_SEC, "S", "/p/a.h", 50);
  block->doc = "Only documented.";
  parsed(fd, file);
  // Set before the steps run, as the last checks search this trace for A reported both as new and
  // as existing.
  Debug::setFlag("classes");
  std::string trace = outputOf([&] { runClassSteps(); });

  EXPECT_EQ("A S", names(Lumenta::classSDict));
  ClassDef *a = Lumenta::classSDict->find("A");
  EXPECT_EQ(ClassDef::Struct, a->compoundType()); // the last entry decides
  EXPECT_EQ(10, a->getStartBodyLine());
  EXPECT_EQ(20, a->getEndBodyLine());
  EXPECT_EQ("A brief.", str(a->briefDescription()));
  EXPECT_EQ(fd, a->getFileDef());
  ClassDef *s = Lumenta::classSDict->find("S");
  EXPECT_EQ(ClassDef::Struct, s->compoundType());
  EXPECT_EQ(0, s->getFileDef()); // a block is no declaration
  // S came from a block alone, so the file lists only A.
  EXPECT_EQ("A", names(fd->getClassSDict()));
  EXPECT_EQ("<global>", outerName(a));
  EXPECT_NE(std::string::npos, trace.find("  New class `A' (sec=0x00000000)! #tArgLists=-1\n")) << trace;
  EXPECT_NE(std::string::npos, trace.find("  Existing class A!\n")) << trace;
  EXPECT_NE(std::string::npos, trace.find("  New class `S' (sec=0x00000001)! #tArgLists=-1\n")) << trace;
}

TEST_F(ClassPassTest, NestedNamesAndTemplateListsOfScopes)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *file = new Entry;
  // Listed innermost first: the sweeps still nest them.
  klass(file, "Outer::Mid::Inner");
  Entry *outer = klass(file, "Outer");
  Entry *mid = klass(outer, "Outer::Mid"); // already qualified: not prefixed twice
  klass(mid, "Outer::Mid::Other");
  klass(outer, "Mid")->brief = "Found as Outer::Mid."; // a bare name is looked up in its scope
  Entry *tmpl = klass(file, "T");
  addTemplateHeader(tmpl, "P");
  // T is a template, so the first of the two lists, P, belongs to it and U is left for B.
  Entry *member = klass(file, "T<P>::B<U>");
  addTemplateHeader(member, "P");
  addTemplateHeader(member, "U");
  Entry *plain = klass(file, "Q::B<U>"); // Q is no template: B takes the first list
  addTemplateHeader(plain, "U");
  // Entered after its member: a scope has to be known only by the time nesting is resolved.
  klass(file, "Q");
  parsed(fd, file);
  std::string warnings = warningsOf([&] { runClassSteps(); });

  EXPECT_EQ("", warnings);
  // The last component keeps its specifier (as the scope utilities write it).
  EXPECT_EQ("Outer::Mid::Inner Outer Outer::Mid Outer::Mid::Other T T::B< U > Q::B< U > Q", names(Lumenta::classSDict));
  EXPECT_EQ("Found as Outer::Mid.", str(Lumenta::classSDict->find("Outer::Mid")->briefDescription()));
  EXPECT_EQ("Outer::Mid", outerName(Lumenta::classSDict->find("Outer::Mid::Inner")));
  EXPECT_EQ("Outer::Mid", outerName(Lumenta::classSDict->find("Outer::Mid::Other")));
  EXPECT_EQ("Outer", outerName(Lumenta::classSDict->find("Outer::Mid")));
  // The lookup works with "T::B<U>", although the list above shows the name with blanks inside the
  // brackets.
  EXPECT_EQ("U", templateParams(Lumenta::classSDict->find("T::B<U>")));
  EXPECT_EQ("T", outerName(Lumenta::classSDict->find("T::B<U>")));
  EXPECT_EQ("U", templateParams(Lumenta::classSDict->find("Q::B<U>")));
  // Each outer scope was found among the classes. One that could not be found would have left a
  // placeholder namespace here.
  EXPECT_EQ("", names(Lumenta::namespaceSDict));
}

TEST_F(ClassPassTest, UnreachableScopeGetsPlaceholdersAndAWarning)
{
  FileDef *fd = inputFile("/p/a.h");
  Entry *file = new Entry;
  // Neither X nor X::Y is declared anywhere in this tree, so there is no scope to put the class
  // in.
  klass(file, "X::Y::C", "/p/a.h", 7);
  Entry *ns = entry(file, Entry::NAMESPACE_SEC, "N");
  Entry *usingDecl = entry(file, Entry::USINGDECL_SEC, "N::C");
  (void)usingDecl;
  klass(ns, "N::C");
  klass(file, "C::D", "/p/a.h", 9); // C is visible through `using N::C;`
  parsed(fd, file);
  std::string warnings = warningsOf([&] { runClassSteps(); });

  // N is declared; X and X::Y are placeholders, one for each missing level of X::Y::C.
  EXPECT_EQ("N X X::Y", names(Lumenta::namespaceSDict));
  EXPECT_EQ("[generated]", str(Lumenta::namespaceSDict->find("X::Y")->getDefFileName()));
  EXPECT_EQ("X", outerName(Lumenta::namespaceSDict->find("X::Y")));
  EXPECT_EQ("X::Y", outerName(Lumenta::classSDict->find("X::Y::C")));
  EXPECT_EQ("/p/a.h:7: Warning: Internal inconsistency: scope for class X::Y::C not found!\n", warnings);
  // The class is still found under C::D; only its outer scope is resolved to N::C.
  EXPECT_EQ("N::C", outerName(Lumenta::classSDict->find("C::D")));
}

TEST_F(ClassPassTest, IncludeFileOfADocumentedClass)
{
  inputFile("/p/inc/shown.h");
  // Two input files share this name, so a bare "twice.h" matches both and no include file is
  // chosen. gone.h is not registered at all.
  inputFile("/p/one/twice.h");
  inputFile("/p/two/twice.h");
  const struct
  {
    const char *file;
    const char *doc;
    Protection prot;
    bool extractAll;
    // The delimiters set the local flag: "shown.h" in quotes gives TRUE, <shown.h> gives FALSE.
    const char *includeFile;
    // When given, this is the name shown, without its brackets: "<lib/shown.h>" gives lib/shown.h,
    // while includeFile still names the input file.
    const char *includeName;
    const char *expectedName; // "-" for none
    bool local;
    const char *warning;
  } cases[] = {
      {"/p/inc/shown.h", "doc", Public, FALSE, "", "", "shown.h", FALSE, ""},
      {"/p/src/impl.cpp", "doc", Public, FALSE, "", "", "-", FALSE, ""}, // a source names no header
      {"/p/inc/shown.h", "", Public, FALSE, "", "", "-", FALSE, ""},     // undocumented
      {"/p/inc/shown.h", "", Public, TRUE, "", "", "shown.h", FALSE, ""},
      {"/p/inc/shown.h", "doc", Private, FALSE, "", "", "-", FALSE, ""},
      {"/p/src/impl.cpp", "doc", Public, FALSE, "\"shown.h\"", "", "shown.h", TRUE, ""},
      {"/p/src/impl.cpp", "doc", Public, FALSE, "<shown.h>", "", "shown.h", FALSE, ""},
      {"/p/src/impl.cpp", "doc", Public, FALSE, "shown.h", "<lib/shown.h>", "lib/shown.h", FALSE, ""},
      {"/p/src/impl.cpp", "doc", Public, FALSE, "gone.h", "", "-", FALSE,
       "/p/src/impl.cpp:5: Warning: the name `gone.h' supplied as the argument of the \\class, \\struct, "
       "\\union, or \\include command is not an input file\n"},
      {"/p/src/impl.cpp", "doc", Public, FALSE, "twice.h", "", "-", FALSE,
       "command matches the following input files:\n"},
  };
  for (const auto &c : cases)
  {
    // Set anew for each case, so the TRUE of one row does not reach the next.
    Config_getBool("EXTRACT_ALL") = c.extractAll;
    Config::optionsChanged();
    // The result is stored in the class, so each case needs a new one; otherwise the include file
    // of an earlier row could show through.
    ClassDef cd("/p/a.h", 1, 1, "K", ClassDef::Class);
    Entry e;
    e.doc = c.doc;
    e.protection = c.prot;
    e.includeFile = c.includeFile;
    e.includeName = c.includeName;
    e.fileName = c.file;
    e.startLine = 5;
    // The name is what follows the last slash: in "/p/src/impl.cpp" that slash is at index 6, and
    // mid(7) gives "impl.cpp".
    FileDef ifd("/p/x/", QCString(c.file).mid(QCString(c.file).findRev('/') + 1));
    std::string warnings = warningsOf([&] { addIncludeFile(&cd, &ifd, &e); });
    IncludeInfo *ii = cd.includeInfo();
    EXPECT_EQ(c.expectedName, ii ? str(ii->includeName) : "-") << c.file << " " << c.includeFile;
    if (ii)
    {
      EXPECT_EQ(c.local, ii->local) << c.includeFile;
    }
    // An empty text demands no output at all. Any other has only to occur somewhere in it, so the
    // twice.h row matches one line and leaves the listed files unchecked.
    if (*c.warning == 0)
      EXPECT_EQ("", warnings) << c.includeFile;
    else
      EXPECT_NE(std::string::npos, warnings.find(c.warning)) << warnings;
  }
}

} // namespace
