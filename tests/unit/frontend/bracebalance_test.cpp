// Mending the braces of a source text: which brace a slip added or lost,
// told by the indentation of the lines, and braces in literals and comments
// left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/bracebalance.h"

namespace
{

// One row of the table below: a text that goes in, the text it must become and the repairs that
// must be reported for it. Entry i of `kinds` and entry i of `lines` describe the same repair, so
// a row has to give as many lines as kinds. A row with both lists empty states that nothing may be
// touched, and its `want` then repeats its `text` character by character.
struct Case
{
  // Printed by the checks when a row fails. A name that starts with "..." or stands in parentheses
  // goes on from a row above it, so moving a row can rob the next names of their sense.
  const char *name;
  // Line ends, tabs and blanks are written out, since the repairs are chosen by indentation and
  // reported by line. Reindenting a row's text may change which brace is the one to go, not just
  // how the row looks.
  const char *text;
  const char *want; // the mended text
  // In the order in which balanceBraces() returns them, which the loop compares index by index.
  // Four stray `}` in one text therefore need four entries, even though the kind is the same.
  std::vector<BraceRepair::Kind> kinds;
  std::vector<int> lines;
};

// The one syntax that both tests use. In spite of the name it mixes the literals of several
// languages, so that a single row can hold a text block, a verbatim string and a raw string side
// by side. Turning a switch off here changes how the texts of all rows are read, not just that
// row's.
BraceSyntax javaLike()
{
  BraceSyntax s;
  // Lets `"""` open a literal that runs over several lines. Read as ordinary quotes it would be an
  // empty string followed by an opening quote, and the `}` on the next line of the literals row
  // would stand outside any string and count as a brace.
  s.textBlocks = true;
  // For `@"}"""`, where a doubled quote stands for a quote inside the string and a backslash
  // escapes nothing.
  s.verbatimStrings = true;
  // For `R"x(})x"`, which ends at `)x"` and not at the first quote or parenthesis that comes
  // along.
  s.rawStrings = true;
  return s;
}

// Runs the whole table through balanceBraces() and checks three things for a row: the mended text,
// the kinds of the repairs and their lines. The three are needed together. The right text with a
// wrong line would send a reader of the report to the wrong place, and a right report says nothing
// about where a brace was really put.
TEST(BraceBalance, MendsTheBraceTheLinesPointAt)
{
  const Case cases[] = {
      {"balanced text is left alone, odd indentation and all",
       "class A {\n  void f() {\n      }\n};\n", "class A {\n  void f() {\n      }\n};\n", {}, {}},
      {"a '}' too many inside a line",
       "namespace N {\n  class A {\n    int x; }\n    int y;\n  }\n}\n",
       "namespace N {\n  class A {\n    int x;  \n    int y;\n  }\n}\n", {BraceRepair::DroppedClose}, {3}},
      {"a '{' a name runs into",
       "class A {\n  int {b;\n  void f() {\n  }\n}\n", "class A {\n  int  b;\n  void f() {\n  }\n}\n",
       {BraceRepair::DroppedOpen}, {2}},
      {"a lost '}' goes before the next member at its block's indentation",
       "class A {\n  void f() {\n    g();\n\n  void h() {\n  }\n}\n",
       "class A {\n  void f() {\n    g();\n\n  }void h() {\n  }\n}\n", {BraceRepair::AddedClose}, {5}},
      {"... and so does the lost '}' of an empty body on a line of its own",
       "class A {\n    A(int x)\n        : this()\n    {\n\n    public int F() { return 1; }\n    public int G;\n}\n",
       "class A {\n    A(int x)\n        : this()\n    {\n\n    }public int F() { return 1; }\n    public int G;\n}\n",
       {BraceRepair::AddedClose}, {6}},
      {"a '{' before the base clause of its own head goes, not a '}' put before the body's '{'",
       "namespace N;\nclass C(int x){\n    : B(x)\n{\n    int y;\n}\nclass D {\n}\n",
       "namespace N;\nclass C(int x) \n    : B(x)\n{\n    int y;\n}\nclass D {\n}\n", {BraceRepair::DroppedOpen}, {2}},
      {"... and so does one inside that clause",
       "namespace N;\nclass C(int x)\n    :{ B(x)\n{\n    int y;\n}\nclass D {\n}\n",
       "namespace N;\nclass C(int x)\n    :  B(x)\n{\n    int y;\n}\nclass D {\n}\n", {BraceRepair::DroppedOpen}, {3}},
      {"... and so does one at the end of a head over the lone '{' of its body",
       "class A\n{\n    int F(int x){\n    {\n        return x;\n    }\n\n    int G() => 1;\n}\n",
       "class A\n{\n    int F(int x) \n    {\n        return x;\n    }\n\n    int G() => 1;\n}\n",
       {BraceRepair::DroppedOpen}, {3}},
      {"a lost last '}' goes at the end",
       "class A {\n  int x;\n", "class A {\n  int x;\n}", {BraceRepair::AddedClose}, {0}},
      {"a namespace's text is not indented: no place but the end",
       "namespace N {\nclass A {\n  int x;\n};\n", "namespace N {\nclass A {\n  int x;\n};\n}",
       {BraceRepair::AddedClose}, {0}},
      {"... unless it is opened again under its own name: before that",
       "namespace E {\nnamespace internal {\nstruct A {\n  int a;\n};\n\nnamespace internal {\nint b();\n}\n}\n",
       "namespace E {\nnamespace internal {\nstruct A {\n  int a;\n};\n\n}namespace internal {\nint b();\n}\n}\n",
       {BraceRepair::AddedClose}, {7}},
      {"braces in strings, characters, comments and raw literals do not count",
       "class A {\n  char c = '}';\n  const char *s = \"}\\\"}\";\n  // }\n  /* } */\n  auto r = R\"x(})x\";\n"
       "  String t = \"\"\"\n  }\n  \"\"\";\n  string v = @\"}\"\"\";\n};\n",
       "class A {\n  char c = '}';\n  const char *s = \"}\\\"}\";\n  // }\n  /* } */\n  auto r = R\"x(})x\";\n"
       "  String t = \"\"\"\n  }\n  \"\"\";\n  string v = @\"}\"\"\";\n};\n",
       {}, {}},
      {"a quote its line does not close goes where a brace follows it there",
       "class A {\n  void f() { s = \"a; }\n  int x;\n};\n", "class A {\n  void f() { s =  a; }\n  int x;\n};\n",
       {BraceRepair::OpenString}, {2}},
      {"a '}' left by a lost function head goes, not a brace of an initializer off its indentation",
       "static const Node d = {\n  {{0}, 1,\n   2, {0}}\n};\nint g(int x) {\n  return x;\n}\n  return 1;\n}\n"
       "int h(void) {\n  return 2;\n}\n",
       "static const Node d = {\n  {{0}, 1,\n   2, {0}}\n};\nint g(int x) {\n  return x;\n}\n  return 1;\n \n"
       "int h(void) {\n  return 2;\n}\n",
       {BraceRepair::DroppedClose}, {9}},
      {"a comment never closed ends at its line",
       "class A {\n  int x; /* open\n  int y;\n};\n", "class A {\n  int x;    open\n  int y;\n};\n",
       {BraceRepair::OpenComment}, {2}},
      {"the rest of the line of a comment never closed is code, braces and all",
       "class A {\n  struct { int w,/* x; };\n};\n", "class A {\n  struct { int w,   x; };\n};\n",
       {BraceRepair::OpenComment}, {2}},
      {"a comment opened after code that runs into a later comment ends at its opener",
       "namespace N {\nvoid f() {\n  int x = 1;/*\n  g();\n}\n/** B. */\nint b();\n}\n",
       "namespace N {\nvoid f() {\n  int x = 1;  \n  g();\n}\n/** B. */\nint b();\n}\n", {BraceRepair::CutComment}, {6}},
      {"the directive lines the comment held up to its first \"*/\" are made blanks: the preprocessor left them be",
       "namespace N {\nvoid f() {/*\n#ifdef A\n  g();\n#else\n  h(); \\\n  i();\n# define M(v) \\\n  v\n#endif\n}\n// B.\n"
       "/** C.\n#if 1 */\n#if 2\n}\n",
       "namespace N {\nvoid f() {  \n        \n  g();\n     \n  h(); \\\n  i();\n               \n   \n      \n}\n// B.\n"
       "/** C.\n#if 1 */\n#if 2\n}\n",
       {BraceRepair::CutComment}, {12}},
      {"... also where the braces pair up",
       "package p;\nimport /*a.B;\n/** C. */\nclass C {\n}\n", "package p;\nimport   a.B;\n/** C. */\nclass C {\n}\n",
       {BraceRepair::CutComment}, {3}},
      {"a comment opened at a line's start that runs into a later comment ends at its opener where it took the "
       "braces the text is off by",
       "namespace N {\nclass A {\n  int a;\n  /*};\n\n/** B. */\nint b();\n}\n",
       "namespace N {\nclass A {\n  int a;\n    };\n\n/** B. */\nint b();\n}\n", {BraceRepair::CutComment}, {6}},
      {"(the comment whose end it takes is the one that tells, past line comments and lists before it)",
       "namespace N {\nclass A {\n  /*enum {\n    x = 1\n  };\n  // Note.\n};\n\n/** B. */\nint b();\n}\n",
       "namespace N {\nclass A {\n    enum {\n    x = 1\n  };\n  // Note.\n};\n\n/** B. */\nint b();\n}\n",
       {BraceRepair::CutComment}, {9}},
      {"... and also where the braces pair up, as the code it hides holds a brace and a ';'",
       "class A {\n /*private:\n  int a;\n};\nclass B {\n  /** C. */\n  int c;\n};\n",
       "class A {\n   private:\n  int a;\n};\nclass B {\n  /** C. */\n  int c;\n};\n",
       {BraceRepair::CutComment}, {6}},
      {"... but not where it hides no code",
       "/*\n * a, b; c\n/* d\n */\nclass A {\n  /*\n  int a; // {\n  /** B. */\n  int b;\n};\n",
       "/*\n * a, b; c\n/* d\n */\nclass A {\n  /*\n  int a; // {\n  /** B. */\n  int b;\n};\n", {}, {}},
      {"(the braces of its literals and line comments are no code's)",
       "namespace N {\nclass A {\n  /*int a;\n};\nint f(char c) {\n  if (c == '}') g(\"}}\"); // }\n  return 0;\n}\n"
       "/** B. */\nint b();\n}\n",
       "namespace N {\nclass A {\n    int a;\n};\nint f(char c) {\n  if (c == '}') g(\"}}\"); // }\n  return 0;\n}\n"
       "/** B. */\nint b();\n}\n",
       {BraceRepair::CutComment}, {9}},
      {"... but not where what it took pairs up",
       "namespace N {\n/*\nint f() { return 1; }\n/** F. */\n*/\nint b() {\n}\n",
       "namespace N {\n/*\nint f() { return 1; }\n/** F. */\n*/\nint b() {\n}\n}", {BraceRepair::AddedClose}, {0}},
      {"the '{' of a lone \"{}\" where a block's '}' should stand goes",
       "namespace N {\nstruct S {\n\tint f()\n\t{\n\t\treturn 1;\n\t{}\n\n\tint g()\n\t{\n\t\treturn 2;\n\t}\n};\n}\n",
       "namespace N {\nstruct S {\n\tint f()\n\t{\n\t\treturn 1;\n\t }\n\n\tint g()\n\t{\n\t\treturn 2;\n\t}\n};\n}\n",
       {BraceRepair::DroppedOpen}, {6}},
      {"a '}' left by a lost head right after its body's statements goes, not the namespace's last",
       "namespace N {\n\ntemplate <typename T>\n  *out = c;\n  return out;\n}\n\nclass A {\n  int a;\n};\n\n}\n",
       "namespace N {\n\ntemplate <typename T>\n  *out = c;\n  return out;\n \n\nclass A {\n  int a;\n};\n\n}\n",
       {BraceRepair::DroppedClose}, {6}},
      {"a '{' right after a '}' is a slip's",
       "enum E\n{\n  A\n}{\n\nclass C\n{\n  int x;\n}\n", "enum E\n{\n  A\n} \n\nclass C\n{\n  int x;\n}\n",
       {BraceRepair::DroppedOpen}, {4}},
      {"... or right after a ';'",
       "class C {\n  void f() {\n    g();{\n  }\n  int x;\n}\n", "class C {\n  void f() {\n    g(); \n  }\n  int x;\n}\n",
       {BraceRepair::DroppedOpen}, {3}},
      {"of two lone '{' in a row, the one left unclosed goes",
       "enum E\n{\n{\n  A,\n  B\n}\n\nclass C\n{\n  int x;\n}\n", "enum E\n \n{\n  A,\n  B\n}\n\nclass C\n{\n  int x;\n}\n",
       {BraceRepair::DroppedOpen}, {2}},
      {"a '{' after a '};' goes though the pairs it shifts all line up",
       "namespace N {\nstruct A {\n  int a;\n};{\nstruct B {\n  int b;\n};\n}\n",
       "namespace N {\nstruct A {\n  int a;\n}; \nstruct B {\n  int b;\n};\n}\n", {BraceRepair::DroppedOpen}, {4}},
      {"of a line written twice, the second's '{' goes",
       "namespace N {\nint f(int x) {\nint f(int x) {\n  return x;\n}\nint g();\n}\n",
       "namespace N {\nint f(int x) {\nint f(int x)  \n  return x;\n}\nint g();\n}\n", {BraceRepair::DroppedOpen}, {3}},
      {"the '}' of a \"{}\" before deeper lines goes, not the one at the end of the block",
       "namespace N\n{}\n\tstruct S\n\t{\n\t\tint a;\n\t}\n}\n", "namespace N\n{ \n\tstruct S\n\t{\n\t\tint a;\n\t}\n}\n",
       {BraceRepair::DroppedClose}, {2}},
      {"... and so does that of a \"{}\" that starts a line going on to a '}' at its end",
       "namespace N {\nint f(int x)\n{} return x; }\nint g(int x)\n{ return x; }\n}\n",
       "namespace N {\nint f(int x)\n{  return x; }\nint g(int x)\n{ return x; }\n}\n", {BraceRepair::DroppedClose}, {3}},
      {"a '}' in a declaration's head goes, not the namespace's: after a ')' or '>' before the body's '{', ending a "
       "template header, or after a '&' before a name",
       "namespace N {\nint f(int a)} {\n  return a;\n}\ntemplate <class T>}\nint g(T a)\n{\n  return 1;\n}\n"
       "int h(const T&} a);\nint k(int a)}\n{\n  return a;\n}\n}\n",
       "namespace N {\nint f(int a)  {\n  return a;\n}\ntemplate <class T> \nint g(T a)\n{\n  return 1;\n}\n"
       "int h(const T&  a);\nint k(int a) \n{\n  return a;\n}\n}\n",
       {BraceRepair::DroppedClose, BraceRepair::DroppedClose, BraceRepair::DroppedClose, BraceRepair::DroppedClose},
       {2, 5, 10, 11}},
      {"a '{' after an access label goes, not the class's",
       "namespace N {\nclass A {\n  int f() { return 1; }\n protected:{\n  int x;\n};\nint g();\n}\n",
       "namespace N {\nclass A {\n  int f() { return 1; }\n protected: \n  int x;\n};\nint g();\n}\n",
       {BraceRepair::DroppedOpen}, {4}},
      {"a '{' that runs into a name goes rather than close the block before it",
       "namespace N\n{\n\tstruct S\n\t{\n\t\tint a;\n\t{private:\n\t\tint b;\n\t};\n}\n",
       "namespace N\n{\n\tstruct S\n\t{\n\t\tint a;\n\t private:\n\t\tint b;\n\t};\n}\n", {BraceRepair::DroppedOpen}, {6}},
      {"... as does one after a name with the line's own '{' after it",
       "namespace N {\nint f{ (int x) {\n  return x;\n}\nint h(void) {\n  return 2;\n}\n}\n",
       "namespace N {\nint f  (int x) {\n  return x;\n}\nint h(void) {\n  return 2;\n}\n}\n", {BraceRepair::DroppedOpen}, {2}},
      {"(a blank between the name and the '{')",
       "namespace N {\nint f {(int x) {\n  return x;\n}\nint h(void) {\n  return 2;\n}\n}\n",
       "namespace N {\nint f  (int x) {\n  return x;\n}\nint h(void) {\n  return 2;\n}\n}\n", {BraceRepair::DroppedOpen}, {2}},
      {"... and so does a '}' a name runs into, rather than the block's own",
       "namespace N\n{\n\tstruct S\n\t{\n\t\tint a;\n\t}private:\n\t\tint b;\n\t};\n}\n",
       "namespace N\n{\n\tstruct S\n\t{\n\t\tint a;\n\t private:\n\t\tint b;\n\t};\n}\n", {BraceRepair::DroppedClose}, {6}},
      {"of a line's \"{{\", the second goes rather than close a block the first holds",
       "namespace N\n{{\n\tstruct S\n\t{\n\t\tint a;\n\t};\n\n\tint b;\n}\n",
       "namespace N\n{ \n\tstruct S\n\t{\n\t\tint a;\n\t};\n\n\tint b;\n}\n", {BraceRepair::DroppedOpen}, {2}},
      {"a '{' the preprocessor left before a directive goes",
       "int a(void);\n{#define LIB\nint b(void) {\n  return 1;\n}\n",
       "int a(void);\n #define LIB\nint b(void) {\n  return 1;\n}\n", {BraceRepair::DroppedOpen}, {2}},
      {"... but not one that no brace follows, nor a string a backslash continues",
       "struct A {\n  int f()\" { return 1; }\n  const char *s = \"a\\\n{\";\n  int g(\"x);\n};\n",
       "struct A {\n  int f()  { return 1; }\n  const char *s = \"a\\\n{\";\n  int g(\"x);\n};\n", {BraceRepair::OpenString}, {2}},
      {"a head whose '{' is lost gets it back, in a namespace ...",
       "namespace N\n\tstruct S\n\t{\n\t\tint a;\n\t};\n}\n", "namespace N{\n\tstruct S\n\t{\n\t\tint a;\n\t};\n}\n",
       {BraceRepair::AddedOpen}, {1}},
      {"... and in a class in one, whose '}' then closes the namespace no more",
       "namespace N {\n  struct S\n    int a;\n    int f(int x)\n      return x;\n    }\n  };\n  int b;\n}\n",
       "namespace N {\n  struct S{\n    int a;\n    int f(int x){\n      return x;\n    }\n  };\n  int b;\n}\n",
       {BraceRepair::AddedOpen, BraceRepair::AddedOpen}, {4, 2}},
      {"... and past the directive lines in its block, which stand at any indentation",
       "namespace glm{\nnamespace detail\n\tstruct S\n\t{\n\t\tint a;\n\t};\n#define M(x) x\n\tint b;\n}\n}\n",
       "namespace glm{\nnamespace detail{\n\tstruct S\n\t{\n\t\tint a;\n\t};\n#define M(x) x\n\tint b;\n}\n}\n",
       {BraceRepair::AddedOpen}, {2}},
      {"... and past the access labels and comments at the class's own indentation",
       "namespace N\n{\n\tstruct S\n\t\tint a;\n\t// Access.\n\tpublic:\n\t\tint b;\n\t};\n}\n",
       "namespace N\n{\n\tstruct S{\n\t\tint a;\n\t// Access.\n\tpublic:\n\t\tint b;\n\t};\n}\n", {BraceRepair::AddedOpen}, {3}},
      {"the second '}' of a line's \"}}\" goes, not the last of a namespace its shift leaves open",
       "namespace N {\nnamespace I {\nint a() {\n  return 1;\n}}\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\nint a() {\n  return 1;\n} \nint b();\n}\n}\n", {BraceRepair::DroppedClose}, {5}},
      {"... and so does a '}' after a name on a line without '{'",
       "namespace N {\nnamespace I {\ntemplate }<typename T> struct S {\n  int a;\n};\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\ntemplate  <typename T> struct S {\n  int a;\n};\nint b();\n}\n}\n",
       {BraceRepair::DroppedClose}, {3}},
      {"the second '{' of an \"enum {{\" goes",
       "namespace N {\nnamespace I {\nenum {{\n  A = 1\n};\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\nenum { \n  A = 1\n};\nint b();\n}\n}\n", {BraceRepair::DroppedOpen}, {3}},
      {"a '}' after a label goes",
       "namespace N {\nnamespace I {\nstruct S {\n  int a;\nprivate:}\n  int b;\n};\nint c();\n}\n}\n",
       "namespace N {\nnamespace I {\nstruct S {\n  int a;\nprivate: \n  int b;\n};\nint c();\n}\n}\n",
       {BraceRepair::DroppedClose}, {5}},
      {"a lone \"{}\" is judged by the code after the comments and directives that follow it",
       "namespace N {\nnamespace I {\nint f()\n{}\n// A comment.\n#if X\n  return 1;\n#endif\n}\nint c();\n}\n}\n",
       "namespace N {\nnamespace I {\nint f()\n{ \n// A comment.\n#if X\n  return 1;\n#endif\n}\nint c();\n}\n}\n",
       {BraceRepair::DroppedClose}, {4}},
      {"a struct that lost its '};' in a namespace whose text is not indented ends where its indentation does",
       "namespace N {\n\ntemplate<> struct A<int>\n{\n  enum\n  {\n    x = 1\n  };\n\ntemplate<> struct B<int>\n{\n"
       "  int y;\n};\n\n}\n",
       "namespace N {\n\ntemplate<> struct A<int>\n{\n  enum\n  {\n    x = 1\n  };\n\n}template<> struct B<int>\n{\n"
       "  int y;\n};\n\n}\n",
       {BraceRepair::AddedClose}, {10}},
      {"... and a function that lost its '{' there gets it back",
       "namespace N {\nnamespace I {\nint f(int x)\n  return x;\n}\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\nint f(int x){\n  return x;\n}\nint b();\n}\n}\n", {BraceRepair::AddedOpen}, {3}},
      {"an initializer whose last row holds its '}' stands off no indentation: the stray '}' far after it goes",
       "class A {\n    int[][] f = {\n            {1, 2},\n            {3}};\n\n    void g() {\n        x();\n    }}\n\n"
       "    void h() {\n    }\n}\n",
       "class A {\n    int[][] f = {\n            {1, 2},\n            {3}};\n\n    void g() {\n        x();\n    } \n\n"
       "    void h() {\n    }\n}\n",
       {BraceRepair::DroppedClose}, {8}},
      {"... but not a struct whose base clause goes on to its '{' over lines of their own",
       "namespace D {\nstruct S\n    : B<\n          int> {};\n}\nint g(int x) {\n  return x;\n}\n  return 1;\n}\nint h();\n",
       "namespace D {\nstruct S\n    : B<\n          int> {};\n}\nint g(int x) {\n  return x;\n}\n  return 1;\n \nint h();\n",
       {BraceRepair::DroppedClose}, {10}},
      {"a '{' right after a template header goes",
       "namespace N {\n\ntemplate <typename T>{\nstruct S {\n  T a;\n};\n\nint f();\n}\n",
       "namespace N {\n\ntemplate <typename T> \nstruct S {\n  T a;\n};\n\nint f();\n}\n", {BraceRepair::DroppedOpen}, {3}},
      {"a \"};\" closes no namespace: the one a struct's lost head leaves goes, not the namespace's",
       "namespace N {\nnamespace I {\ntemplate <typename T>\n  static bool run() {\n    return true;\n  }\n};\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\ntemplate <typename T>\n  static bool run() {\n    return true;\n  }\n ;\nint b();\n}\n}\n",
       {BraceRepair::DroppedClose}, {7}},
      {"... also one that ends a header over several lines, with comparisons in parentheses",
       "namespace N {\n\ntemplate <typename T,\n          FMT_ENABLE_IF((sizeof(T) > 4))>{\nint f(T x);\n\nint g();\n}\n",
       "namespace N {\n\ntemplate <typename T,\n          FMT_ENABLE_IF((sizeof(T) > 4))> \nint f(T x);\n\nint g();\n}\n",
       {BraceRepair::DroppedOpen}, {4}},
      {"a '{' between template arguments goes, not a '}' put for it",
       "namespace glm\n{\n\ttemplate<typename T>\n\tstruct mat<2,{ T>\n\t{\n\t\tint a;\n\t};\n\tint g();\n}\n",
       "namespace glm\n{\n\ttemplate<typename T>\n\tstruct mat<2,  T>\n\t{\n\t\tint a;\n\t};\n\tint g();\n}\n",
       {BraceRepair::DroppedOpen}, {4}},
      {"... and one that ends a line of them before the line that closes their list",
       "namespace N {\n\ntemplate <typename T>\nstruct S<\n    T, v<decltype(f()),{\n         e<T>>>\n    : t {};\n\n"
       "int g();\n}\n",
       "namespace N {\n\ntemplate <typename T>\nstruct S<\n    T, v<decltype(f()), \n         e<T>>>\n    : t {};\n\n"
       "int g();\n}\n",
       {BraceRepair::DroppedOpen}, {5}},
      {"... even where the namespace it leaves open seems opened again inside its own name",
       "namespace d {\n\ntemplate <typename T>\nstruct S<\n    T, v<decltype(f()),\n    decltype(g()),{\n    e<T>>>\n"
       "    : t {};\n\nint g();\n}\n\nnamespace d {\nint h();\n}\n",
       "namespace d {\n\ntemplate <typename T>\nstruct S<\n    T, v<decltype(f()),\n    decltype(g()), \n    e<T>>>\n"
       "    : t {};\n\nint g();\n}\n\nnamespace d {\nint h();\n}\n",
       {BraceRepair::DroppedOpen}, {6}},
      {"a '}' whose comment names a namespace closes no struct: the struct's lost '}' goes before it, past its labels",
       "namespace N {\nnamespace internal {\n\ntemplate<typename T>\nstruct S\n  : public B<T>\n{\n  typedef T X;\n\n"
       "protected:\n  T m;\n\n} // end namespace internal\n\nint f();\n}\n",
       "namespace N {\nnamespace internal {\n\ntemplate<typename T>\nstruct S\n  : public B<T>\n{\n  typedef T X;\n\n"
       "protected:\n  T m;\n\n}} // end namespace internal\n\nint f();\n}\n",
       {BraceRepair::AddedClose}, {13}},
      {"... also where an access label stands right after the struct's '{'",
       "namespace N {\nnamespace internal {\n\ntemplate<typename T>\nstruct S\n{\nprotected:\n  typedef T X;\n\n"
       "public:\n  int f();\n\nprotected:\n  T m;\n\n\ntemplate<typename T>\nstruct U\n{\n  int g();\n};\n\n"
       "} // end namespace internal\n\nint h();\n}\n",
       "namespace N {\nnamespace internal {\n\ntemplate<typename T>\nstruct S\n{\nprotected:\n  typedef T X;\n\n"
       "public:\n  int f();\n\nprotected:\n  T m;\n\n\n}template<typename T>\nstruct U\n{\n  int g();\n};\n\n"
       "} // end namespace internal\n\nint h();\n}\n",
       {BraceRepair::AddedClose}, {17}},
      {"... but not one that opens an initializer argument",
       "namespace N {\n\nvoid f() {\n  g(a,{\n    h(x),\n    y});\n\nint k();\n}\n",
       "namespace N {\n\nvoid f() {\n  g(a,{\n    h(x),\n    y});\n\n}int k();\n}\n",
       {BraceRepair::AddedClose}, {8}},
      {"a '}' after a list's separator with a name after it goes, not the last of the file",
       "namespace N {\nnamespace I {\ntemplate<int T> struct S<1, } T> { typedef int ret; };\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\ntemplate<int T> struct S<1,   T> { typedef int ret; };\nint b();\n}\n}\n",
       {BraceRepair::DroppedClose}, {3}},
      {"... or ending a line of the list before the line that closes it",
       "namespace N {\ntemplate <typename A,}\n          typename B>\nstruct S {\n  int a;\n};\nint b();\n}\n",
       "namespace N {\ntemplate <typename A, \n          typename B>\nstruct S {\n  int a;\n};\nint b();\n}\n",
       {BraceRepair::DroppedClose}, {2}},
      {"... and so does a '}' after a line's \"};\"",
       "namespace N {\nnamespace I {\ntemplate<> struct S<1> { enum { ret = 1 }; };}\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\ntemplate<> struct S<1> { enum { ret = 1 }; }; \nint b();\n}\n}\n",
       {BraceRepair::DroppedClose}, {3}},
      {"... but not one that closes its line's '{' after a \"{};\"",
       "struct C {\n  int a() { return {}; }\n  void f() {\n    g();\n  }\n  }\n};\nint b();\n",
       "struct C {\n  int a() { return {}; }\n  void f() {\n    g();\n  }\n   \n};\nint b();\n",
       {BraceRepair::DroppedClose}, {6}},
      {"of a \"};\" line written twice, the second goes",
       "namespace N {\nnamespace I {\nstruct S\n{\n  int a;\n};\n};\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\nstruct S\n{\n  int a;\n};\n ;\nint b();\n}\n}\n", {BraceRepair::DroppedClose}, {7}},
      {"of a lone '{' written twice at one indentation, one goes, though nothing stands off its indentation",
       "namespace N {\nnamespace I {\nvoid f(int x)\n{\n{\n  g(x);\n}\nint b();\n}\n}\n",
       "namespace N {\nnamespace I {\nvoid f(int x)\n \n{\n  g(x);\n}\nint b();\n}\n}\n", {BraceRepair::DroppedOpen}, {4}},
      {"... also where the namespace's text is indented but the class's is not",
       "namespace E {\n  int a;\n\ntemplate<typename T>\nclass S\n{\n{\n  int b;\n};\n\n}\n",
       "namespace E {\n  int a;\n\ntemplate<typename T>\nclass S\n \n{\n  int b;\n};\n\n}\n", {BraceRepair::DroppedOpen}, {6}},
  };
  // The checks of the text, the kinds and the lines go on after a failure, so one run shows the
  // broken rows side by side. The row's name is streamed into each check, because the source line
  // of a failure is the same for the whole table.
  for (const Case &c : cases)
  {
    // The result starts as a copy of the input, so a row that needs no repair compares equal
    // whether the call writes the unchanged text or leaves `text` as it is. The source itself is
    // passed apart from it, as `c.text`, and is not touched by what is written to the copy.
    std::string text = c.text;
    // Gives back the list of repairs and puts the mended text into the last argument. An empty
    // list means that nothing was changed, which the second test relies on.
    std::vector<BraceRepair> repairs = balanceBraces(c.text, javaLike(), text);
    // `want` is a plain pointer, but compared with a std::string it is compared by content. The
    // check comes before the one on the number of repairs, so that a row with a wrong count still
    // shows its mended text.
    EXPECT_EQ(c.want, text) << c.name;
    // Stops the whole test when the counts differ, as the loop below indexes `kinds` and `lines`
    // by the number of repairs and would run past their ends with one repair too many. The rows
    // after the failing one are not run in that case.
    ASSERT_EQ(c.kinds.size(), repairs.size()) << c.name;
    for (size_t i = 0; i < repairs.size(); ++i)
    {
      // Tells apart repairs that may give texts with the same braces left over: dropping a `{` and
      // adding a `}` both bring a surplus of one opening brace down to zero.
      EXPECT_EQ(c.kinds[i], repairs[i].kind) << c.name;
      // The number belongs to the input text, not to the mended one. For a brace put in at the end
      // this compares 0.
      EXPECT_EQ(c.lines[i], repairs[i].line) << c.name;
    }
  }
}

// Whatever the text, the result pairs up or is the text itself: cut and
// doubled lines of a real-looking source never make it worse.
TEST(BraceBalance, MendedTextPairsUpOrStaysAsItWas)
{
  // Eleven lines with four `{` (namespace, class, function, `if`) and four `}`, and three lines
  // that hold no brace at all: `public:`, `g();` and `int y;`. The namespace and the class both
  // stand at indentation 0, so there the columns alone don't tell their closing braces apart,
  // while the function at 4 and the `if` at 6 can be told by them. There is no brace in a literal
  // or a comment, which the plain count at the end of this test depends on.
  const std::string src = "namespace N {\nclass A {\n  public:\n    void f() {\n      if (x) {\n        g();\n"
                          "      }\n    }\n    int y;\n};\n}\n";
  // The source cut into lines, each with its newline kept, so that joining them again gives `src`
  // back and leaving one out takes its line end along.
  std::vector<std::string> lines;
  // Stops at the first search that finds no newline, so text behind the last newline would be
  // lost. `src` therefore has to end in one. With `s` at 0 the first newline is found at 13,
  // behind `namespace N {`, and the first line is the 14 characters from 0 to 13.
  for (size_t s = 0, e; (e = src.find('\n', s)) != std::string::npos; s = e + 1) lines.push_back(src.substr(s, e - s + 1));
  // Damages one line at a time, which with the inner loop makes 22 texts of the 11 lines. Taking
  // out `void f() {` leaves three `{` for four `}`; doubling it makes five for four. Doing the
  // same to `int y;` leaves the pairs as they were.
  for (size_t drop = 0; drop < lines.size(); ++drop)
  {
    // 0 leaves the line out, 1 writes it twice.
    for (int twice = 0; twice < 2; ++twice)
    {
      // Built anew for each damage, so that the slips don't add up.
      std::string text;
      for (size_t i = 0; i < lines.size(); ++i)
      {
        // Copies a line unless it is the one to be left out. When doubling, this writes the first
        // of the two copies.
        if (i != drop || twice) text += lines[i];
        // Writes the second copy right behind the first, as a line pasted twice would stand.
        if (i == drop && twice) text += lines[i];
      }
      // Preset to the damaged text, as in the test above, so that it holds the input if no repair
      // is made.
      std::string mended = text;
      std::vector<BraceRepair> repairs = balanceBraces(text, javaLike(), mended);
      // Open braces minus closed ones so far. It has to end at 0 for a mended text.
      int depth = 0;
      // Remembers a `}` that came with nothing open. The final depth alone would miss it: `}{`
      // goes to -1 and back to 0, though its braces don't pair up.
      bool under = false;
      // Counts characters without looking for strings or comments, which is enough for the lines
      // of `src` and would go wrong with a row like `char c = '}';` of the table above.
      for (char ch : mended)
      {
        if (ch == '{') depth++;
        // The depth goes down just for a `}`, because the right side of `&&` is not evaluated for
        // other characters. Once set, `under` stays set for the rest of the text.
        if (ch == '}' && --depth < 0) under = true;
      }
      // Two outcomes are allowed. Without repairs the text has to come back unchanged, even if its
      // braces don't pair up. With at least one repair they have to pair up fully, so half a
      // mending fails. Cutting the first line, for instance, leaves three `{` and four `}`: either
      // the damaged text comes back as it is, or the depth, which would have ended at -1, ends at
      // 0. The mended text is streamed out, as `drop` and `twice` don't appear in the message.
      if (repairs.empty()) EXPECT_EQ(text, mended);
      else EXPECT_TRUE(depth == 0 && !under) << mended;
    }
  }
}

} // namespace
