// The Python front end: module names from package directories, the entries
// of classes, functions, variables and imports, their documentation, and
// texts that are damaged, cut short or hold very long tokens.
#include "frontend/pyscanner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/message.h"
#include "frontend/scanner_support.h"
#include "model/arguments.h"
#include "testsupport/mutate.h"

namespace
{

// Writes each line break as the two characters \n, so that an entry stays on one line of the
// printed tree. A backslash already in the text is not doubled, so a value "[1,", line break, "2]"
// prints as [1,\n2] and a \d stays \d.
std::string oneLine(const QCString &s)
{
  std::string out;
  // data() may be null for a string that was never set, so that case is read as a text without
  // characters instead of being dereferenced.
  for (const char *p = s.data() ? s.data() : ""; *p; ++p) out += *p == '\n' ? std::string("\\n") : std::string(1, *p);
  return out;
}

// One line per entry below `e`: section, name, then what is set of type,
// initializer, parameters (with defaults), bases, protection, static,
// brief and detailed documentation.
void printPyTree(const Entry *e, int depth, std::string &out)
{
  // The recursion of printPyTree ends here: an entry that has no child list adds nothing to the
  // text.
  if (!e->children()) return;
  QListIterator<Entry> it(*e->children());
  // The iterator gives null once it is past the last child, and the assignment in the condition
  // uses that to end the loop.
  for (const Entry *c; (c = it.current()); ++it)
  {
    out += std::string(2 * depth, ' ') + scanner_support::sectionName(c->section) + " " + oneLine(c->name);
    if (!c->type.isEmpty()) out += " type=" + oneLine(c->type);
    // The initializer text brings its own equals sign, which is why the expected strings read
    // "init== 1": the first sign comes from here, the second from the entry.
    if (!c->initializer.isEmpty()) out += " init=" + oneLine(QCString(c->initializer.data()));
    // A missing list and an empty one both print nothing, so the tree cannot tell them apart. The
    // "()" of a function without parameters is checked through Entry::args in other tests.
    if (c->argList && c->argList->count() > 0)
    {
      out += " (";
      ArgumentListIterator ai(*c->argList);
      for (const Argument *a; (a = ai.current()); ++ai)
      {
        // Compares pointers, not names, so a comma goes before each parameter but the first even
        // when two parameters have equal names.
        if (a != c->argList->getFirst()) out += ",";
        // Type and default are added only when set: a parameter b with type str and default "x"
        // prints as b:str="x", and a bare one as its name alone.
        out += oneLine(a->name) + (a->type.isEmpty() ? "" : ":" + oneLine(a->type)) +
               (a->defval.isEmpty() ? "" : "=" + oneLine(a->defval));
      }
      out += ")";
    }
    if (c->extends && c->extends->count() > 0)
    {
      out += " :";
      QListIterator<BaseInfo> bi(*c->extends);
      for (const BaseInfo *b; (b = bi.current()); ++bi) out += " " + oneLine(b->name);
    }
    // Public is the silent case. An expected line without a protection word therefore asserts that
    // the entry is public.
    if (c->protection != Public) out += std::string(" ") + scanner_support::protectionName(c->protection);
    if (c->stat) out += " static";
    // Stripping comes before both the test and the output, so documentation made only of blanks or
    // line breaks counts as none, and the expected strings need not carry the outer white space.
    if (!c->brief.stripWhiteSpace().isEmpty()) out += " brief=" + oneLine(c->brief.stripWhiteSpace());
    if (!c->doc.stripWhiteSpace().isEmpty()) out += " doc=" + oneLine(c->doc.stripWhiteSpace());
    out += "\n";
    // Children follow their parent directly, two spaces further in, so the indentation in an
    // expected string checks which entry owns which.
    printPyTree(c, depth + 1, out);
  }
}

// Searches the entry itself and then everything below it, depth first, and stops at the first
// entry whose `program` still holds text. The tests call it on the root after a scan and expect
// false.
bool anyBodyText(const Entry *e)
{
  if (!e->program.isEmpty()) return true;
  if (!e->children()) return false;
  QListIterator<Entry> it(*e->children());
  for (const Entry *c; (c = it.current()); ++it)
    if (anyBodyText(c)) return true;
  return false;
}

// Every entry points back at its parent.
void checkParents(const Entry *e, const std::string &input)
{
  if (!e->children()) return;
  QListIterator<Entry> it(*e->children());
  for (const Entry *c; (c = it.current()); ++it)
  {
    // A failed ASSERT in a helper returns only from this call. The callers further up go on with
    // their next children, and the test itself goes on too, though it is marked as failed.
    ASSERT_EQ(c->parent(), e) << input;
    checkParents(c, input);
  }
}

// One row of a table test: `text` is parsed as "m.py" and the printed tree must equal `expected`
// exactly, including order, indentation and the final line break of each entry. `what` is shown
// only when the row fails.
struct PyCase
{
  const char *what;
  const char *text;
  const char *expected; // the tree below the module entry
};

} // namespace

// Fixture that turns Python source into an Entry tree and then into plain text that can be
// compared. The options are global to the process, so a test that changes them must follow the
// writes with Config::optionsChanged() before it parses.
class PyScannerTest : public ScannerTest
{
protected:
  void SetUp() override
  {
    ScannerTest::SetUp();
    Config::optionsChanged();
    Config_getBool("QUIET") = TRUE;
    Config::optionsChanged();
  }

  // Parses `text` as the file `relPath` below `dir`, whose other files
  // `others` (such as "__init__.py" markers) are made first.
  static std::unique_ptr<Entry> parsePy(const TempDir &dir, const std::string &relPath, const std::string &text,
                                        const std::vector<std::string> &others = {})
  {
    // The other files are made before the parsed one. A path given both ways, such as a package's
    // own "__init__.py", is thus first made as a marker and then written with its real text.
    for (const std::string &o : others)
    {
      std::filesystem::create_directories(std::filesystem::path(dir.file(o)).parent_path());
      dir.write(o, "");
    }
    std::filesystem::create_directories(std::filesystem::path(dir.file(relPath)).parent_path());
    // The file has to lie on disk at its real place, because the module name depends on which of
    // the directories above it hold an "__init__.py".
    std::string path = dir.write(relPath, text);
    // The caller gets ownership of the root. Pointers taken from the tree, such as the module
    // entry, are valid only as long as the returned unique_ptr keeps it.
    std::unique_ptr<Entry> root(new Entry);
    // A new scanner object for each parse, so nothing held in the object can pass from one text to
    // the next.
    PythonLanguageScanner scanner;
    QStrList files;
    scanner.parseInput(path.c_str(), text.c_str(), root.get(), FALSE, files);
    return root;
  }

  // The tree below the module entry of `text`, parsed as "m.py".
  static std::string pyTree(const std::string &text)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parsePy(dir, "m.py", text);
    // A non-fatal check, so the tree is still printed and compared afterwards. Every table test
    // gets this check for leftover body text without asking for it.
    EXPECT_FALSE(anyBodyText(root.get())) << text;
    std::string out;
    // Only what lies below the root's first child is printed, starting at depth 0. The line of the
    // module entry itself is left out, and a root without children gives a result without any
    // lines.
    if (root->children() && root->children()->getFirst()) printPyTree(root->children()->getFirst(), 0, out);
    return out;
  }

  // Takes a half-open range. EXPECT_EQ lets the remaining rows run after a failure, so one run
  // reports all rows that differ.
  static void runCases(const PyCase *begin, const PyCase *end)
  {
    for (const PyCase *c = begin; c != end; ++c) EXPECT_EQ(pyTree(c->text), c->expected) << c->what;
  }

  // Returns what one parse of `text` writes to the warning log. The tree is dropped. Each call has
  // its own directory and log, so a second call in the same test does not see the warnings of the
  // first.
  static std::string warningsOf(const std::string &text)
  {
    TempDir dir;
    std::string log = dir.path() + "/warnings.log";
    // The log file and WARNINGS must be set and announced before the parse, otherwise its warnings
    // would not end up in the file that is read below.
    Config_getString("WARN_LOGFILE") = log.c_str();
    Config_getBool("WARNINGS") = TRUE;
    Config::optionsChanged();
    initWarningFormat();
    parsePy(dir, "m.py", text);
    // This has to come before the file is read: text still buffered in an open log would be
    // missing from the result.
    resetWarningState(); // closes the log
    Config_getString("WARN_LOGFILE") = "";
    Config::optionsChanged();
    // If no log was written the stream fails to open and the result holds no text, so a search for
    // a warning then fails in the calling test rather than here.
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(PyScannerTest, ModuleNamesFollowThePackageDirectories)
{
  // x itself has no marker, so names start at a. For "x/a/b/c.py" the directories b and a both
  // count and x ends the walk, which gives a::b::c. For "x/c.py" no directory counts and the name
  // is just c.
  const std::vector<std::string> packages = {"x/a/__init__.py", "x/a/b/__init__.py"};
  const struct
  {
    const char *file;
    const char *module;
  } cases[] = {
      {"x/a/b/c.py", "a::b::c"}, {"x/a/b/__init__.py", "a::b"},
      {"x/a/__init__.py", "a"},  {"x/a/m.v2.py", "a::m"},
      {"x/c.py", "c"},           {"x/d/c.py", "c"}, // d holds no "__init__.py"
  };
  // One directory serves all rows. The files left by earlier rows do no harm, since the markers
  // made for each row are the same.
  TempDir dir;
  for (const auto &c : cases)
  {
    std::unique_ptr<Entry> root = parsePy(dir, c.file, "x = 1\n", packages);
    const Entry *module = root->children()->getFirst();
    // Fatal on purpose: the checks below dereference the module entry.
    ASSERT_TRUE(module) << c.file;
    EXPECT_EQ(module->section, Entry::NAMESPACE_SEC);
    EXPECT_STREQ(module->name.data(), c.module) << c.file;
    EXPECT_STREQ(module->type.data(), "namespace");
    EXPECT_EQ(module->startLine, 1);
  }
}

TEST_F(PyScannerTest, ClassesFunctionsAndVariables)
{
  // In the expected trees a class name carries its full scope (m::C::D), while functions and
  // variables have the bare name and show their owner by indentation. Variables assigned in a
  // class body are static; those made by "self.v = ..." are not and carry neither type nor
  // initializer.
  static const PyCase cases[] = {
      {"dotted and several bases", "class C(base.Base, other):\n    pass\n",
       "CLASS m::C type=class : base::Base other\n"},
      {"names in strings are no bases", "class T(namedtuple('T', \"a b\")):\n    pass\n",
       "CLASS m::T type=class : namedtuple('T', \"a b\")\n"},
      {"a subscript names its class; keywords and starred items are no bases",
       "class G(typing.Generic[T], Mapping[str, int], *mixins, metaclass=Meta, **kw):  # c\n    pass\n",
       "CLASS m::G type=class : typing::Generic Mapping\n"},
      {"a base list over lines with comments",
       "class G(  # the bases\n    A,  # first\n    B.c(D),\n):\n    pass\n",
       "CLASS m::G type=class : A B.c(D)\n"},
      {"defaults with calls and lists", "def f(x, y=g(1, 2), z=[1, 2], w=3):\n    pass\n",
       "FUNCTION f type=def (x,y=g(1, 2),z=[1, 2],w=3)\n"},
      {"stars and comments in a parameter list", "def f(*args, **kw):\n    pass\n",
       "FUNCTION f type=def (*args,**kw)\n"},
      {"a return annotation is no parameter",
       "def f(x, y=g(1)) -> Dict[str, int]:\n    pass\ndef h(a) -> b:\n    pass\n",
       "FUNCTION f type=def (x,y=g(1))\nFUNCTION h type=def (a)\n"},
      {"staticmethod marks only the next def",
       "class C:\n    @staticmethod\n    def s(a):\n        pass\n    def t(self):\n        pass\n",
       "CLASS m::C type=class\n  FUNCTION s type=def (a) static\n  FUNCTION t type=def (self)\n"},
      {"self assignments make variables of the class",
       "class C:\n    def __init__(self):\n        self.v = 1\n        self._p = 2\n        self.w += 1\n",
       "CLASS m::C type=class\n  FUNCTION __init__ type=def (self)\n  VARIABLE v\n  VARIABLE _p Private\n"},
      {"a def inside a def gives nothing", "def f():\n    def g():\n        pass\n    return g\n",
       "FUNCTION f type=def\n"},
      {"nested classes are named by their scope", "class C:\n    class D:\n        x = 1\n    y = 2\n",
       "CLASS m::C type=class\n  CLASS m::C::D type=class\n    VARIABLE x type=int init== 1 static\n"
       "  VARIABLE y type=int init== 2 static\n"},
      {"a class variable after a method", "class C:\n    def m(self):\n        pass\n    x=1\n    y = 2\n",
       "CLASS m::C type=class\n  FUNCTION m type=def (self)\n  VARIABLE x type=int init== 1 static\n"
       "  VARIABLE y type=int init== 2 static\n"},
      {"a statement after the class colon", "class C: pass\nx = 1\n",
       "CLASS m::C type=class\nVARIABLE x type=int init== 1\n"},
      {"a call at column 0 stays in the function", "def f():\n    pass\nprint(1)\nx = 2\n",
       "FUNCTION f type=def\nVARIABLE x type=int init== 2\n"},
      {"protections from underscores",
       "def __init__():\n    pass\ndef _p():\n    pass\ndef __q():\n    pass\n__all__ = []\n_v = 1\n",
       "FUNCTION __init__ type=def\nFUNCTION _p type=def Private\nFUNCTION __q type=def Private\n"
       "VARIABLE __all__ type=list init== [] Private\nVARIABLE _v type=int init== 1 Private\n"},
      {"comparisons and attributes are no variables", "x == 1\na.b = 2\na[0] = 3\n", ""},
      {"a property", "p = property(getx, setx)\n", "VARIABLE p init== property(getx, setx)\n"},
  };
  // The bounds come from the array itself, so a row can be added without keeping a count in step.
  runCases(std::begin(cases), std::end(cases));
}

// "name: annotation = value": the annotation is the type, the value the
// initializer; a name only declared makes no class attribute.
TEST_F(PyScannerTest, AnnotatedVariables)
{
  // The hard part is telling "name: annotation" from other uses of a colon: "else:" and "finally:"
  // have the same start, and so does "k2: v" inside the brackets of a call. An annotation may also
  // run over lines while a bracket is open, and its line break and indentation are dropped:
  // "t.Optional[", then "int]", becomes t.Optional[int].
  static const PyCase cases[] = {
      {"at module level", "x: int = 3\ny: t.Dict[str, int] = {}\nz: \"Ctx\"\n",
       "VARIABLE x type=int init== 3\nVARIABLE y type=t.Dict[str, int] init== {}\nVARIABLE z type=\"Ctx\"\n"},
      {"in a class body, after a method too",
       "class C:\n    count: int = 0\n    name: str\n    def m(self):\n        pass\n    _t: t.Optional[\n"
       "        int] = None  # note\n",
       "CLASS m::C type=class\n  VARIABLE count type=int init== 0 static\n  VARIABLE name type=str\n"
       "  FUNCTION m type=def (self)\n  VARIABLE _t type=t.Optional[int] init== None Private static\n"},
      {"at column 0 after a class and a function", "class C:\n    pass\nx: int = 1\ndef f():\n    pass\ny: str\n",
       "CLASS m::C type=class\nVARIABLE x type=int init== 1\nFUNCTION f type=def\nVARIABLE y type=str\n"},
      {"keywords are no variables", "try:\n    import a\nexcept:\n    pass\nelse:\n    pass\nfinally:\n    pass\n",
       "USINGDECL a\n"},
      {"the last line without a line end", "v: int", "VARIABLE v type=int\n"},
      {"an item of a dictionary in a call", "register({\n    KEY: f(a, b),\n    k2: v,\n})\nw: int\n",
       "VARIABLE w type=int\n"},
  };
  runCases(std::begin(cases), std::end(cases));
}

TEST_F(PyScannerTest, VariableValues)
{
  // A type is given only when a recognized literal makes up the whole value. "[1, 2]" is a list,
  // but "[1] * 3" goes on after the bracket and gets no type; "()" is a tuple, but "([1, 2])" is
  // one value in parentheses and gets none. The rows without a final line end check that a value
  // still being read when the text stops is stored and not lost.
  static const PyCase cases[] = {
      {"number forms", "a = 0x1F\nb = 10L\nc = 2j\nd = 1.5\ne = 1.5e-3j\nf = 1e5\ng = N + 1\n",
       "VARIABLE a type=int init== 0x1F\nVARIABLE b type=int init== 10L\nVARIABLE c type=int init== 2j\n"
       "VARIABLE d type=float init== 1.5\nVARIABLE e type=float init== 1.5e-3j\nVARIABLE f init== 1e5\n"
       "VARIABLE g init== N + 1\n"},
      {"strings and prefixes", "s = 'a#b'\nu = ur\"x\"\nb = b'y'\nt = \"\"\"q\nr\"\"\"\n",
       "VARIABLE s type=string init== 'a#b'\nVARIABLE u type=string init== ur\"x\"\n"
       "VARIABLE b init== b'y'\nVARIABLE t type=string init== \"\"\"q\\nr\"\"\"\n"},
      {"nested brackets", "t = (1, (2, 3))\nl = [f(1), 2]\nd = {\"k\": \"}\", 'v': {1: 2}}\n",
       "VARIABLE t type=tuple init== (1, (2, 3))\nVARIABLE l type=list init== [f(1), 2]\n"
       "VARIABLE d type=dictionary init== {\"k\": \"}\", 'v': {1: 2}}\n"},
      {"parentheses around one value are no tuple; values that go on are no literals",
       "p = (\n    \"a\"\n    \"b\"\n)\ne = ()\nq = ([1, 2])\nl = [1] * 3\nn = a if b else c\n",
       "VARIABLE p init== (\\n    \"a\"\\n    \"b\"\\n)\nVARIABLE e type=tuple init== ()\nVARIABLE q init== ([1, 2])\n"
       "VARIABLE l init== [1] * 3\nVARIABLE n init== a if b else c\n"},
      {"a triple-quoted string in brackets", "P = re.compile(r\"\"\"\n a\"b')\n\"\"\", X)\nclass K:\n    pass\n",
       "VARIABLE P init== re.compile(r\"\"\"\\n a\"b')\\n\"\"\", X)\nCLASS m::K type=class\n"},
      {"a bracket spanning lines", "l = [1,\n     2]\ny = 3\n",
       "VARIABLE l type=list init== [1,\\n     2]\nVARIABLE y type=int init== 3\n"},
      {"a comment ends the value", "x = a # note\n", "VARIABLE x init== a\n"},
      {"the last line without a line end", "X = 5", "VARIABLE X type=int init== 5\n"},
      {"a name on the last line", "X = a", "VARIABLE X init== a\n"},
      {"an open bracket on the last line", "X = [1, 2", "VARIABLE X type=list init== [1, 2\n"},
      {"an open string on the last line", "X = 'ab", "VARIABLE X type=string init== 'ab\n"},
  };
  runCases(std::begin(cases), std::end(cases));
}

TEST_F(PyScannerTest, Imports)
{
  // Dots turn into "::" in the recorded names. "from a.b import *" opens a whole scope and gives
  // USINGDIR, while a single name is joined to its module, so "from m import x" gives m::x. The
  // alias after "as" is not recorded.
  static const PyCase cases[] = {
      {"from with star", "from a.b import *\n", "USINGDIR a::b\n"},
      {"from with two names", "from m import x, y\n", "USINGDECL m::x\nUSINGDECL m::y\n"},
      {"import with as", "import p.q as r\n", "USINGDECL p::q\n"},
      {"several modules record the first", "import os, sys\n", "USINGDECL os\n"},
      {"a parenthesised list records nothing", "from m import (a, b)\n", ""},
  };
  runCases(std::begin(cases), std::end(cases));
}

TEST_F(PyScannerTest, Documentation)
{
  // A plain docstring is wrapped in a verbatim block and goes to the detailed part; one that
  // starts with "!" has its commands read and may give a brief. Indentation is removed by columns:
  // with the opening quotes at column 4, a line indented by 6 keeps 2 blanks, and one indented by
  // two tabs, counted as 8 columns, keeps 4.
  static const PyCase cases[] = {
      {"a function docstring is verbatim", "def f():\n    \"\"\"Does f.\"\"\"\n",
       "FUNCTION f type=def doc=@verbatim Does f.\\endverbatim\n"},
      {"an exclamation mark keeps the commands", "def f():\n    \"\"\"! Does \\b f.\"\"\"\n",
       "FUNCTION f type=def brief=Does \\b f.\n"},
      {"apostrophes do not close a double-quoted docstring", "class C:\n    \"\"\"!a ''' b\"\"\"\n",
       "CLASS m::C type=class brief=a ''' b\n"},
      {"lines lose the opening line's indentation", "def f():\n    \"\"\"!A\n    b\n      c\n\t\tt\n    \"\"\"\n",
       "FUNCTION f type=def brief=A\\nb\\n  c\\n    t\n"},
      {"a one-line ## block is brief", "## Brief.\ndef f():\n    pass\n", "FUNCTION f type=def brief=Brief.\n"},
      {"a continued ## block is detailed", "## First.\n# Second.\ndef f():\n    pass\n",
       "FUNCTION f type=def brief=First. doc=Second.\n"},
      {"### opens a block at its second #", "### Brief.\nx = 1\n", "VARIABLE x type=int init== 1 brief=Brief.\n"},
      {"a ## block before a self assignment", "class C:\n    def m(self):\n        ## The v.\n        self.v = 1\n",
       "CLASS m::C type=class\n  FUNCTION m type=def (self)\n  VARIABLE v brief=The v.\n"},
      // The file ends in a class holding only its docstring; the re-scan
      // of the earlier class must not give that class's docstring to its
      // first method too.
      {"a class docstring documents the class only",
       "class C:\n    \"\"\"!C.\"\"\"\n\n    def m(self):\n        pass\nclass D:\n    \"\"\"!D.\"\"\"\n",
       "CLASS m::C type=class brief=C.\n  FUNCTION m type=def (self)\nCLASS m::D type=class brief=D.\n"},
      {"a docstring in double quotes", "def f():\n    \"Does f.\"  # note\n    return 1\n",
       "FUNCTION f type=def doc=@verbatim Does f.\\endverbatim\n"},
      {"a docstring in single quotes loses the escapes", "class C:\n    'C\\'s \\\\ doc.'\n",
       "CLASS m::C type=class doc=@verbatim C's \\ doc.\\endverbatim\n"},
      {"a string that is no first statement documents nothing", "def f():\n    x = 1\n    \"Not f's.\"\n",
       "FUNCTION f type=def\n"},
      {"a string in an expression is no docstring", "def f():\n    \", \".join(x)\n", "FUNCTION f type=def\n"},
      {"a second string of a body is no docstring", "def f():\n    \"\"\"!F.\"\"\"\n    \"\"\"!Not f's.\"\"\"\"\"\"\"\"\"\n",
       "FUNCTION f type=def brief=F.\n"},
      {"a comment after the class header", "class K(object):  # noqa\n    \"\"\"!K.\"\"\"\n    def run(self):\n        pass\n",
       "CLASS m::K type=class : object brief=K.\n  FUNCTION run type=def (self)\n"},
      {"a comment after a return annotation", "def f() -> str:  # noqa\n    \"\"\"!F.\"\"\"\n",
       "FUNCTION f type=def brief=F.\n"},
      {"a line of # only opens no block", "#######\n# Title #\n#######\ndef f():\n    pass\n", "FUNCTION f type=def\n"},
      {"nor in a class", "class C:\n    ####\n    # T #\n    ####\n    def f(self):\n        pass\n",
       "CLASS m::C type=class\n  FUNCTION f type=def (self)\n"},
  };
  runCases(std::begin(cases), std::end(cases));
}

TEST_F(PyScannerTest, ModuleDocstringIsTheFirstStatement)
{
  // Comments and blank lines before it are no statements; code is.
  static const PyCase cases[] = {
      {"first in the file", "\"\"\"Mod.\"\"\"\n", "NAMESPACEDOC m doc=@verbatim Mod.\\endverbatim\n"},
      {"after a comment block", "# Copyright\n# Author\n\n\"\"\"Mod.\"\"\"\n",
       "NAMESPACEDOC m doc=@verbatim Mod.\\endverbatim\n"},
      {"after a shebang and a coding line", "#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\nr'''Mod.'''\n",
       "NAMESPACEDOC m doc=@verbatim Mod.\\endverbatim\n"},
      {"after an import it is none", "import os\n\"\"\"Not the module's.\"\"\"\n", "USINGDECL os\n"},
      {"after an assignment it is none", "# c\nx = 1\n\"\"\"Not the module's.\"\"\"\n",
       "VARIABLE x type=int init== 1\n"},
      {"a second docstring is none", "# c\n\"\"\"Mod.\"\"\"\n# d\n\"\"\"Not the module's.\"\"\"\n",
       "NAMESPACEDOC m doc=@verbatim Mod.\\endverbatim\n"},
      {"in plain quotes", "# c\n'Mod.'\n", "NAMESPACEDOC m doc=@verbatim Mod.\\endverbatim\n"},
      {"a string in an expression is none", "'Mod.'.join(x)\n", ""},
  };
  // The documentation arrives as an entry of its own, NAMESPACEDOC, below the module entry. A row
  // that expects no such line therefore asserts that the string was not taken as the module's
  // docstring.
  runCases(std::begin(cases), std::end(cases));
}

TEST_F(PyScannerTest, ModuleDocstringDocumentsThePackage)
{
  TempDir dir;
  // The parsed file is itself the marker that makes the directory a package, so the module takes
  // the name of the directory, a, and not that of the file.
  std::unique_ptr<Entry> root = parsePy(dir, "x/a/__init__.py", "\"\"\"The a package.\"\"\"\n", {"x/a/__init__.py"});
  std::string out;
  // Printing starts at the root, unlike in pyTree, because the line of the module entry is part of
  // what is checked here.
  printPyTree(root.get(), 0, out);
  EXPECT_EQ(out, "NAMESPACE a type=namespace\n  NAMESPACEDOC a doc=@verbatim The a package.\\endverbatim\n");
}

TEST_F(PyScannerTest, LinesOfDefinitionsAndBodies)
{
  // A class ended by a statement at column 0 ends on that statement's
  // line; a body ended by the end of the text ends after its last line.
  TempDir dir;
  std::unique_ptr<Entry> root =
      parsePy(dir, "m.py", "class C:\n    x = 1\n\n    def f(self):\n        pass\ny = 2\ndef g():\n    pass\n");
  std::string out;
  // The body prints as start, hyphen, end. An end of -1 means none was set, so "2--1" reads as
  // start 2 and end -1.
  scanner_support::printTree(root.get(), {"line", "body"}, "", 0, out);
  EXPECT_EQ(out, "NAMESPACE name=\"m\" type=\"namespace\" args=\"\" line=1 body=1--1\n"
                 "  CLASS name=\"m::C\" type=\"class\" args=\"\" line=1 body=1-6\n"
                 "    VARIABLE name=\"x\" type=\"int\" args=\"\" line=2 body=2--1\n"
                 "    FUNCTION name=\"f\" type=\"def\" args=\"(self)\" line=4 body=4-5\n"
                 "  VARIABLE name=\"y\" type=\"int\" args=\"\" line=6 body=6--1\n"
                 "  FUNCTION name=\"g\" type=\"def\" args=\"()\" line=7 body=7-9\n");
}

TEST_F(PyScannerTest, TokensLongerThanTheBufferAreRead)
{
  // A module with an embedded base64 literal: one token of 600 kB.
  std::string big(600000, 'A');
  // The long token appears once in triple quotes and once in single quotes, since each kind of
  // string has to cope with it. The short definitions after each one show that scanning goes on at
  // the right place and that class C still ends before Z.
  std::string out = pyTree("DATA = \"\"\"" + big + "\"\"\"\nclass C:\n    s = '" + big + "'\n    y = 2\nZ = 3\n");
  EXPECT_NE(out.find("VARIABLE DATA type=string"), std::string::npos);
  // The text searched for spans two entries: y indented below the class and Z back at module
  // level. On failure only the last 200 characters are shown, as the whole tree is more than a
  // million characters long.
  EXPECT_NE(out.find("  VARIABLE y type=int init== 2 static\nVARIABLE Z type=int init== 3\n"), std::string::npos)
      << out.substr(out.size() > 200 ? out.size() - 200 : 0);
}

TEST_F(PyScannerTest, EmptyPrototypeWarns)
{
  // The command stands at the end of its line with no prototype after it. The following assignment
  // gives the scanner ordinary code to go on with after the warning.
  std::string w = warningsOf("## \\fn \n#  Does nothing.\n\nx = 1\n");
  EXPECT_NE(w.find("Empty prototype found!"), std::string::npos) << w;
  // in a function's own docstring the command documents nothing else
  w = warningsOf("def f():\n    \"\"\"! \\fn \"\"\"\n");
  // The search includes the name f, so it also checks that the warning names the function whose
  // docstring holds the command.
  EXPECT_NE(w.find("\\fn is ignored: the comment documents `f', declared before it"), std::string::npos) << w;
}

TEST_F(PyScannerTest, PrototypeGivesTheDocumentedName)
{
  // The comment names h, which the source never defines, so the documentation must land in an
  // entry of its own with the parameters taken from the command. Both checks search for a part of
  // the tree and leave the order of the entries open.
  std::string out = pyTree("## \\fn h(a, b)\n#  Does h.\n\nx = 1\n");
  EXPECT_NE(out.find("VARIABLEDOC h type=def (a,b) brief=Does h."), std::string::npos) << out;
  EXPECT_NE(out.find("VARIABLE x type=int init== 1"), std::string::npos) << out;
}

TEST_F(PyScannerTest, DeeplyNestedDefinitions)
{
  std::string text;
  // Class number i is indented by 4 * i blanks, so each lies in the body of the one before. The
  // last, C199, is at column 796, which puts the "def" at 800 and its body at 804.
  for (int i = 0; i < 200; i++) text += std::string(4 * i, ' ') + "class C" + std::to_string(i) + ":\n";
  text += std::string(800, ' ') + "def f(self):\n" + std::string(804, ' ') + "self.v = 1\n";
  TempDir dir;
  std::unique_ptr<Entry> root = parsePy(dir, "m.py", text);
  const Entry *e = root->children()->getFirst();
  int depth = 0;
  // Follows the first child for as long as it is a class. The first step goes from the module to
  // C0 and the 200th to C199, whose first child is the function f, and that ends the walk.
  while (e->children() && e->children()->getFirst() && e->children()->getFirst()->section == Entry::CLASS_SEC)
  {
    e = e->children()->getFirst();
    depth++;
  }
  EXPECT_EQ(depth, 200);
  // The attribute set inside f belongs to the class, so C199 has two children although only one
  // definition is written in it.
  EXPECT_EQ(e->children()->count(), 2u); // f and its v
  EXPECT_FALSE(anyBodyText(root.get()));
}

// Damaged and cut-short sources: the scan ends, every entry has its parent,
// no body text is left, and the same text gives the same tree again.
TEST_F(PyScannerTest, DamagedAndTruncatedTextsGiveWellFormedTrees)
{
  // Broken sources can give warnings in large numbers, and this test looks only at the trees.
  Config_getBool("WARNINGS") = FALSE;
  Config::optionsChanged();
  // The seed packs many constructs into one text: decorators, nested brackets with quotes in them,
  // tabs mixed with blanks, escaped quotes, both docstring forms and a last line without a line
  // end. A cut or a change can therefore fall inside any of these.
  const std::string seed =
      "#!/usr/bin/env python\n\"\"\"Module.\"\"\"\nfrom a.b import *\nimport c.d as e\n"
      "## Brief.\n# More.\nclass K(b.B, C):\n    '''Doc.'''\n    x = (1, [2, {3: \"}\"}])\n    n: t.Dict[str,\n      int] = {}\n"
      "    @staticmethod\n    def s(a, b=f(1, (2)), *c):\n        \"\"\"! \\fn s(a)\"\"\"\n"
      "        self.v = 'q\\'' # c\n\tif a:\n\t\treturn 0x1fL\n    class N: pass\n"
      "def h(a, /, *, k=lambda u, v: u):\n    pass\ndef g(x=[1, 2]):\n    ##\n    # doc\n    return u'''t\n'''\nY = r\"\\d\" ## tail\nZ = 1.5e3j";
  // The generators start from a constant and not from the clock, so a failing text is not lost
  // with the run that found it.
  Mutator mutate(7);
  std::vector<std::string> texts = truncations(seed, 3);
  for (const std::string &m : mutate.copies(seed, 200)) texts.push_back(m);
  // Random texts made of the characters the rules care about.
  Rng rng(7);
  for (int k = 0; k < 100; k++)
  {
    std::string r;
    // The length is drawn once, in the loop's initializer, and then counted down. The pieces of
    // keywords in the character set matter less than the quotes, brackets, # and line breaks,
    // which switch the scanner between its states.
    for (uint32_t n = rng.below(300); n > 0; n--)
      r += rng.from("def class self.import from lambda ():=,#'\"\\\n\t@_ab01[]{}!*/");
    texts.push_back(r);
  }
  for (const std::string &t : texts)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parsePy(dir, "m.py", t);
    // Printing the text with each failure matters here, because the texts are generated and have
    // no name to find them by.
    checkParents(root.get(), t);
    EXPECT_FALSE(anyBodyText(root.get())) << t;
    std::string once, twice;
    printPyTree(root.get(), 0, once);
    // The first tree is already turned into text, so it can be replaced here. As each parse has
    // its own scanner object, a difference between the two texts points to state that outlives the
    // object or to a value that was never set.
    root = parsePy(dir, "m.py", t);
    printPyTree(root.get(), 0, twice);
    // Stops the whole test at the first text that differs, unlike the EXPECT above, which lets the
    // loop go on.
    ASSERT_EQ(once, twice) << t;
  }
}

// Parameter lists as written today: annotations are the parameters' types,
// the return annotation follows the list, and the docstring still documents
// the function.
TEST_F(PyScannerTest, AnnotatedParameterLists)
{
  // Commas and colons inside brackets belong to the annotation or default: "t.Dict[str, int]" does
  // not split the list, and the colon in "{1: 2}" starts no annotation. A bare "*" is kept as an
  // entry of its own. The return annotation does not show up in this form of the tree, only in the
  // argument text.
  static const PyCase cases[] = {
      {"annotations and a default",
       "def simple(self, a: int, b: str = \"x\") -> str:\n    \"\"\"Simple.\"\"\"\n    return b\n",
       "FUNCTION simple type=def (self,a:int,b:str=\"x\") doc=@verbatim Simple.\\endverbatim\n"},
      {"keyword-only marker", "def decorated(x: int, *, flag: bool = False) -> int:\n    \"\"\"D.\"\"\"\n",
       "FUNCTION decorated type=def (x:int,*,flag:bool=False) doc=@verbatim D.\\endverbatim\n"},
      {"no annotations", "def plain(x, y=1, *a, **k):\n    pass\n", "FUNCTION plain type=def (x,y=1,*a,**k)\n"},
      {"nested brackets over several lines",
       "def f(\n    a: t.Optional[t.Dict[str, int]] = None,\n    b: \"Ctx\" = {1: 2},\n    *args: t.Any,\n"
       ") -> t.Tuple[int, str]:\n    \"\"\"F.\"\"\"\ndef after():\n    pass\n",
       "FUNCTION f type=def (a:t.Optional[t.Dict[str, int]]=None,b:\"Ctx\"={1: 2},*args:t.Any) doc=@verbatim "
       "F.\\endverbatim\nFUNCTION after type=def\n"},
      {"a method with annotations",
       "class C:\n    def m(self, n: int = 0) -> None:\n        \"\"\"M.\"\"\"\n        self.n = n\n",
       "CLASS m::C type=class\n  FUNCTION m type=def (self,n:int=0) doc=@verbatim M.\\endverbatim\n  VARIABLE n\n"},
  };
  runCases(std::begin(cases), std::end(cases));
}

// The argument text shown for a function: every parameter with its type and
// default, then the return annotation.
TEST_F(PyScannerTest, ArgumentTextOfAFunction)
{
  // This is the text form, with the type in front: "a: int" becomes "int a", where the tree
  // printer writes a:int. Lists written over several lines are joined into one. In "c=lambda x, y:
  // x + y, d=1" the first comma belongs to the lambda, as its colon has not come yet, and the
  // second ends the default.
  static const struct
  {
    const char *text;
    const char *args;
  } cases[] = {
      {"def simple(self, a: int, b: str = \"x\") -> str:\n    pass\n", "(self, int a, str b=\"x\") -> str"},
      {"def plain(x, y=1, *a, **k):\n    pass\n", "(x, y=1, *a, **k)"},
      {"def none():\n    pass\n", "()"},
      {"def r(x) -> t.Dict[\n    str, int]:\n    pass\n", "(x) -> t.Dict[str, int]"},
      {"def k(a, *, b=1):\n    pass\n", "(a, *, b=1)"},
      {"def p(a, /, b, *, c: int):\n    pass\n", "(a, /, b, *, int c)"},
      {"def q(\n    a,\n    *,\n    b):\n    pass\n", "(a, *, b)"},
      // A lambda's parameters are part of the default, also in brackets.
      {"def l(c=lambda x, y: x + y, d=1, e=f(lambda u, v: u), g=lambda: 0, h=2):\n    pass\n",
       "(c=lambda x, y: x + y, d=1, e=f(lambda u, v: u), g=lambda: 0, h=2)"},
  };
  for (const auto &c : cases)
  {
    TempDir dir;
    std::unique_ptr<Entry> root = parsePy(dir, "m.py", c.text);
    // The first child of the root is the module and its first child is the function, so the source
    // of a row must start with the "def" under test.
    const Entry *f = root->children()->getFirst()->children()->getFirst();
    ASSERT_TRUE(f != nullptr) << c.text;
    // Compared as std::string, since two char pointers would be compared by address; a null
    // argument text is read as one without characters.
    EXPECT_EQ(std::string(f->args.data() ? f->args.data() : ""), c.args) << c.text;
  }
}

// Strings are read as Python reads them: brackets, quotes and triple quotes
// inside them, escaped quotes and raw strings end nothing early.
TEST_F(PyScannerTest, StringsEndNothingEarly)
{
  // Most rows put a definition after the string, because a string that ended too early or too late
  // would swallow or garble what follows. In a raw string a backslash still keeps the next quote
  // from closing it but stays in the text, whereas the escaped quotes in a plain docstring lose
  // theirs. A comment inside a list is cut from the value, and the blanks before it remain.
  static const PyCase cases[] = {
      {"a parenthesis in a default", "def f2(b=\"(\"):\n    pass\ndef g():\n    pass\n",
       "FUNCTION f2 type=def (b=\"(\")\nFUNCTION g type=def\n"},
      {"quotes and triple quotes in defaults", "def f2(a=')', b=\"(\", c='\"\"\"'):\n    pass\ndef g():\n    pass\n",
       "FUNCTION f2 type=def (a=')',b=\"(\",c='\"\"\"')\nFUNCTION g type=def\n"},
      {"an escaped triple quote in a docstring (its text loses the backslash)",
       "def f():\n    \"\"\"Say \\\"\"\" here.\"\"\"\ndef g():\n    pass\n",
       "FUNCTION f type=def doc=@verbatim Say \"\"\" here.\\endverbatim\nFUNCTION g type=def\n"},
      {"a raw string in a call",
       "R = re.compile(r'[ \\(\\)<>@,;:\\\\\"/\\[\\]\\?=]')\ndef helper():\n    pass\nclass Message:\n    pass\n",
       "VARIABLE R init== re.compile(r'[ \\(\\)<>@,;:\\\\\"/\\[\\]\\?=]')\nFUNCTION helper type=def\n"
       "CLASS m::Message type=class\n"},
      {"a double quote in an apostrophe string", "V = f('a\"b')\ndef after():\n    pass\n",
       "VARIABLE V init== f('a\"b')\nFUNCTION after type=def\n"},
      {"a comment with an apostrophe in a list",
       "__all__ = [\n    'walk',\n    # not _structure() since it's for debugging\n    ]\ndef walk(self):\n    pass\n",
       "VARIABLE __all__ type=list init== [\\n    'walk',\\n    \\n    ] Private\nFUNCTION walk type=def (self)\n"},
      {"raw triple-quoted values",
       "A = r\"\"\"x \"\" \\\" '\ny\"\"\"\nB = rb'''q ' \\' \"''' + 1\ndef after():\n    pass\n",
       "VARIABLE A type=string init== r\"\"\"x \"\" \\\" '\\ny\"\"\"\nVARIABLE B init== rb'''q ' \\' \"''' + 1\n"
       "FUNCTION after type=def\n"},
      {"a raw docstring", "def get(self, url):\n    r\"\"\"Sends a GET \\d.\"\"\"\n",
       "FUNCTION get type=def (self,url) doc=@verbatim Sends a GET \\d.\\endverbatim\n"},
      {"a raw class docstring", "class S:\n    R\"\"\"A session.\"\"\"\n",
       "CLASS m::S type=class doc=@verbatim A session.\\endverbatim\n"},
  };
  runCases(std::begin(cases), std::end(cases));
}

TEST_F(PyScannerTest, NonAsciiIdentifiers)
{
  // The comparison is byte for byte. A name that stopped at its first non-ASCII character would
  // show up cut short, for example as "gr" for the module variable.
  static const PyCase cases[] = {
      {"class, function and variable", "class Käse:\n    pass\ndef fé():\n    pass\ngröße = 1\n",
       "CLASS m::Käse type=class\nFUNCTION fé type=def\nVARIABLE größe type=int init== 1\n"},
      {"parameter and attribute", "class C:\n    def m(self, zähler):\n        self.öl = zähler\n",
       "CLASS m::C type=class\n  FUNCTION m type=def (self,zähler)\n  VARIABLE öl\n"},
  };
  runCases(std::begin(cases), std::end(cases));
}

// A signature over several lines: the function is defined on the line of
// its "def", and the lines in its body keep their numbers.
TEST_F(PyScannerTest, SignatureOverSeveralLines)
{
  TempDir dir;
  std::unique_ptr<Entry> root =
      parsePy(dir, "m.py", "class C:\n    def __init__(\n        self,\n        x,\n    ):\n        self.x = x\n");
  std::string out;
  // Class and method are both ended by the end of the text, so both bodies end at 7, one past the
  // last line. The comma after the last parameter adds no further parameter: the list prints as
  // (self, x).
  scanner_support::printTree(root.get(), {"line", "body"}, "", 0, out);
  EXPECT_EQ(out, "NAMESPACE name=\"m\" type=\"namespace\" args=\"\" line=1 body=1--1\n"
                 "  CLASS name=\"m::C\" type=\"class\" args=\"\" line=1 body=1-7\n"
                 "    FUNCTION name=\"__init__\" type=\"def\" args=\"(self, x)\" line=2 body=2-7\n"
                 "    VARIABLE name=\"x\" type=\"\" args=\"\" line=6 body=6--1\n");
}
