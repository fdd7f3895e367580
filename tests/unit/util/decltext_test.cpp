#include "util/util_test_util.h"

#include <memory>
#include <string>
#include <vector>

#include "qstring.h"
#include "testsupport/mutate.h"

namespace
{

struct Case
{
  const char *in;
  const char *out;
};

void expectNormalised(const Case *cases, size_t n)
{
  for (size_t i = 0; i < n; i++)
  {
    EXPECT_EQ(str(removeRedundantWhiteSpace(cases[i].in)), cases[i].out) << "input: '" << cases[i].in << "'";
  }
}

} // namespace

TEST_F(UtilTest, RemoveRedundantWhiteSpaceTable)
{
  static const Case cases[] = {
      {"const char*p", "const char *p"},
      {"char const *", "char const *"},
      {"QList<QCString>", "QList< QCString >"},
      {"A<B<C>>", "A< B< C >>"},
      {"A<B<C> >", "A< B< C > >"},
      {"std::map<int,char *>", "std::map< int, char * >"},
      {"A<B>*", "A< B > *"},
      {"A<>", "A<>"},
      {"x<y", "x<y"},
      {"int f( int x ) const", "int f(int x) const"},
      {"f()const", "f() const"},
      {"virtual~A()", "virtual ~A()"},
      {"operator<", "operator<"},
      {"operator*", "operator*"},
      {"operator()()", "operator()()"},
      {"operator< (int)", "operator<(int)"},
      {"T & operator*()", "T &operator*()"},
      {"f(a,b)", "f(a, b)"},
      {"f(a , b)", "f(a, b)"},
      {"a ,b", "a,b"},
      {"func($a,&$b)", "func($a, &$b)"},
      {"int $x", "int $x"},
      {"int(*f)(int)", "int(*f)(int)"},
      {"auto f()->int", "auto f() ->int"},
      {"x=\"a , b\"", "x=\"a , b\""},
      {"s=\"a\\\" , b\" ,c", "s=\"a\\\" , b\",c"},
      {"\"open , literal", "\"open , literal"},
      {"\"ends in \\", "\"ends in \\"},
      {"const:", "const :"},
      {"virtual:", "virtual :"},
      {"constant x", "constant x"},
      // a word is copied whole unless it is a keyword or follows ")"
      {"const*p", "const *p"},
      {"virtualvoid*", "virtualvoid *"},
      {"(a)b c", "(a) b c"},
      {"String^s", "String^s"},
      {"String ^s", "String^s"},
      {"c ' '", "c ' '"},
      // a quoted default value is spaced as every other default
      {"($version = '1.1', $t = 3)", "($version='1.1', $t=3)"},
      {"char c =  'y'", "char c='y'"},
      {"a[3] b", "a[3] b"},
      {"Collection<? extends Callable<T>>", "Collection<? extends Callable< T >>"},
      {"List<? super T>", "List<? super T >"},
      {"a ? extendsX", "a?extendsX"},
      {"object? value, List<int?>? l", "object? value, List< int?>? l"},
      {"", ""},
      // bare words, keywords among them, stay as they are
      {"Index", "Index"},
      {"const", "const"},
      {"virtual", "virtual"},
      {"operator", "operator"},
      {"_x9", "_x9"},
      {"constexpr", "constexpr"},
      {"const Index i", "const Index i"},
      {"virtual void", "virtual void"},
      {"unsigned long int x2", "unsigned long int x2"},
      {"const  Index", "const Index"},
      {"const Index ", "const Index"},
      {" int", "int"},
  };
  expectNormalised(cases, sizeof(cases) / sizeof(cases[0]));
  EXPECT_TRUE(removeRedundantWhiteSpace(QCString()).isNull());
}

// Declaration texts as a real header set gives them: most come back as they
// stand, and a keyword or bracket anywhere in a name still gets its blanks.
TEST_F(UtilTest, RemoveRedundantWhiteSpaceOnDeclarationTexts)
{
  static const Case cases[] = {
      {"Eigen::internal", "Eigen::internal"},
      {"lapack_int", "lapack_int"},
      {"EIGEN_DEVICE_FUNC", "EIGEN_DEVICE_FUNC"},
      {"internal::traits< Array< _Scalar, _Rows, _Cols, _Options, _MaxRows, _MaxCols > >",
       "internal::traits< Array< _Scalar, _Rows, _Cols, _Options, _MaxRows, _MaxCols > >"},
      {"SparseVector<_Scalar,_Options,_StorageIndex>", "SparseVector< _Scalar, _Options, _StorageIndex >"},
      {"MatrixBase<Derived>::isOrthogonal", "MatrixBase< Derived >::isOrthogonal"},
      {"(const NewDimensions& newDimensions)  const ", "(const NewDimensions &newDimensions) const "},
      {" const lapack_complex_float* ap", "const lapack_complex_float *ap"},
      {"typename internal::nested_eval<Derived,2>::type", "typename internal::nested_eval< Derived, 2 >::type"},
      {"const Scalar&", "const Scalar &"},
      {"(Index n=N)", "(Index n=N)"},
      {"Eigen::operator*", "Eigen::operator*"},
      {"operator()(Index row, Index col) const", "operator()(Index row, Index col) const"},
      {"operator<<(std::ostream &s, const DenseBase<Derived> &m)",
       "operator<<(std::ostream &s, const DenseBase< Derived > &m)"},
      {"operator==(const ArrayBase<OtherDerived>&)const", "operator==(const ArrayBase< OtherDerived > &) const"},
      {"template<typename T> friend class Foo", "template< typename T > friend class Foo"},
      {"Map<const Matrix<Scalar,Dynamic,1>,0,InnerStride<> >",
       "Map< const Matrix< Scalar, Dynamic, 1 >, 0, InnerStride<> >"},
      {"std::vector<int>::iterator", "std::vector< int >::iterator"},
      {"a[3]", "a[3]"},
      {"x=y", "x=y"},
      {"Foo::~Foo", "Foo::~Foo"},
      {"Index(*)(Index)", "Index(*)(Index)"},
      {"f()volatile", "f() volatile"},
      {"const:const x", "const :const x"},
      {"Foo::const::x", "Foo::const ::x"},
      {"x)y", "x) y"},
      {"virtual:", "virtual :"},
      {"virtual~Base", "virtual ~Base"},
      {"sizeof...(T)", "sizeof...(T)"},
      {"A<B>::C<D>", "A< B >::C< D >"},
  };
  expectNormalised(cases, sizeof(cases) / sizeof(cases[0]));
}

// A run of white space between two words becomes one blank instead of
// gluing the words together; a line end or tab never stays in a name.
TEST_F(UtilTest, RemoveRedundantWhiteSpaceKeepsOneBlankOfARun)
{
  static const Case cases[] = {
      {"unsigned  int", "unsigned int"},
      {"unsigned \t\n int", "unsigned int"},
      {"unsigned\t\tint", "unsigned int"},
      {"unsigned\nint", "unsigned int"},
      {"pair_traits<T,\nint>", "pair_traits< T, int >"},
      {"pair_traits< T,\r\n  int >", "pair_traits< T, int >"},
      {"A<T,\n\tB<C>\n>", "A< T, B< C > >"},
      {"f(a,\fb)", "f(a, b)"},
      {"f(a,  b)", "f(a, b)"},
      {"int  $x", "int $x"},
      {"a  *b", "a *b"},
      {"  int  ", "int"},
  };
  expectNormalised(cases, sizeof(cases) / sizeof(cases[0]));
}

// Tcl writes an optional argument as "?name?": the blanks around it part
// the arguments, while a C condition still loses its blanks.
TEST_F(UtilTest, RemoveRedundantWhiteSpaceKeepsTclOptionalArguments)
{
  static const Case cases[] = {
      {"name ?greeting?", "name ?greeting?"},
      {"name ?greeting? ", "name ?greeting?"},
      {"a ?b? ?c? d", "a ?b? ?c? d"},
      {"?a? b", "?a? b"},
      {"data_var byte_var ?offset?", "data_var byte_var ?offset?"},
      {"component \"as\" \"\" ?methodname?", "component \"as\" \"\" ?methodname?"},
      {"a ? b : c", "a?b:c"},
      {"int x=a ?b:c", "int x=a?b:c"},
      {"List< ? extends T >", "List< ? extends T >"},
  };
  expectNormalised(cases, sizeof(cases) / sizeof(cases[0]));
}

// A literal is text of the source: nothing inside it changes, and a word
// after it stays a word of its own.
TEST_F(UtilTest, RemoveRedundantWhiteSpaceCopiesLiterals)
{
  static const Case cases[] = {
      {"(sep=';, \\t')", "(sep=';, \\t')"},
      {"(c='a , b', d)", "(c='a , b', d)"},
      {"\"X\" a", "\"X\" a"},
      {"(t=\"X\" if c else \"Y\")", "(t=\"X\" if c else \"Y\")"},
      {"R\"(a , b)\" x", "R\"(a , b)\" x"},
      {"x=\"a , b\"", "x=\"a , b\""},
      {"x = 'it''s' ,y", "x='it''s',y"},
      // a digit separator opens no literal
      {"int a=1'000 ,b", "int a=1'000,b"},
      {"don't ,x", "don't,x"},
  };
  expectNormalised(cases, sizeof(cases) / sizeof(cases[0]));
}

// A fypp template keeps its expressions as written: each is a piece of the
// name it stands in, and the blanks around it part words as around a name.
// A PHP "${" that is no whole expression is spaced as before.
TEST_F(UtilTest, RemoveRedundantWhiteSpaceKeepsTemplateExpressionsInNames)
{
  static const Case cases[] = {
      {"stdlib${ii}$_tzrzf", "stdlib${ii}$_tzrzf"},
      {"stdlib_bitsets::assignment(=)::assign_log${k1}$_large", "stdlib_bitsets::assignment(=)::assign_log${k1}$_large"},
      {"${k1}$_fnv_1", "${k1}$_fnv_1"},
      {"a${b}$${c}$d", "a${b}$${c}$d"},
      {"pure ${t1}$ function", "pure ${t1}$ function"},
      {"complex(${ck}$), intent(in)", "complex(${ck}$), intent(in)"},
      {"type(tridiagonal_${s1}$_type) function", "type(tridiagonal_${s1}$_type) function"},
      {"procedure(vector_sub_${s}$), pointer, nopass", "procedure(vector_sub_${s}$), pointer, nopass"},
      {"x${ranksuffix(rank)}$", "x${ranksuffix(rank)}$"},
      {"f(a,${k}$_b)", "f(a, ${k}$_b)"},
      {"a${b", "a ${b"},
      {"a${b}", "a ${b}"},
      {"a${b\n}$", "a ${b}$"},
  };
  expectNormalised(cases, sizeof(cases) / sizeof(cases[0]));
}

// Python's bare "*" and its "*args" and "**kw" parameters are written after
// a comma and a blank; in a C type the blank before "*" still goes.
TEST_F(UtilTest, RemoveRedundantWhiteSpaceKeepsStarParametersApart)
{
  static const Case cases[] = {
      {"(a, *, b=1)", "(a, *, b=1)"}, {"(self, *args, **kw)", "(self, *args, **kw)"}, {"(self,*args)", "(self,*args)"},
      {"int * p", "int *p"},          {"(char * a, int ** b)", "(char *a, int **b)"},
  };
  expectNormalised(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(UtilTest, RemoveRedundantWhiteSpaceCliHandles)
{
  Config_getBool("CPP_CLI_SUPPORT") = TRUE;
  Config::optionsChanged();
  resetUtilState();
  static const Case cases[] = {
      {"String^s", "String^ s"},  {"String ^s", "String^s"}, {"ab%c", "ab% c"}, {"a%b", "a%b"},
      {"operator^", "operator^"},
  };
  expectNormalised(cases, sizeof(cases) / sizeof(cases[0]));
  // the option is read once and kept until the state is reset
  Config_getBool("CPP_CLI_SUPPORT") = FALSE;
  EXPECT_EQ(str(removeRedundantWhiteSpace("String^s")), "String^ s");
  Config::optionsChanged();
  resetUtilState();
  EXPECT_EQ(str(removeRedundantWhiteSpace("String^s")), "String^s");
}

// Mutated and truncated declarations: the normaliser never reads past the text.
TEST_F(UtilTest, RemoveRedundantWhiteSpaceOnMutatedTexts)
{
  static const char *seeds[] = {"const std::map<int,char *> &operator<<(A<B<C> >, \"x\\\"y\") const",
                                "virtual~A()->int $a,&$b", "operator< (int) \"\\"};
  Mutator mutate(7);
  mutate.alphabet(" <>,*&\"\\$'\t").replaceOnly().maxEdits(1);
  for (const char *s : seeds)
  {
    for (const std::string &cut : truncations(s)) removeRedundantWhiteSpace(QCString(cut.c_str()));
    for (const std::string &m : mutate.copies(s, 200))
    {
      QCString r = removeRedundantWhiteSpace(QCString(m.c_str()));
      EXPECT_FALSE(r.isEmpty());
    }
  }
}

// A remembered normal form is the one worked out afresh, for texts that
// differ in one character, asked again, by value or in place (either one
// first), and in a memo made after another.
TEST_F(UtilTest, RemoveRedundantWhiteSpaceRemembersExactly)
{
  Mutator mutate(11);
  mutate.alphabet(" <>,*&\"'\t").replaceOnly().maxEdits(1);
  std::vector<std::string> texts = mutate.copies("const std::map<int,char *> &f(A<B<C> >) const", 100);
  texts.push_back("const  T&");
  texts.push_back("const T &");
  texts.push_back("");
  // enough texts for the memory to outgrow its first table more than once
  for (int i = 0; i < 1500; i++) texts.push_back("const  A<" + std::to_string(i % 700) + (i < 700 ? ">&" : "> *"));
  std::vector<QCString> fresh;
  for (const std::string &t : texts) fresh.push_back(removeRedundantWhiteSpace(QCString(t.c_str())));
  for (int round = 0; round < 2; round++)
  {
    NormalFormMemo memo;
    NormalFormMemo nested; // only the outer one's end forgets
    for (int pass = 0; pass < 2; pass++)
    {
      for (size_t i = 0; i < texts.size(); i++)
      {
        auto byValue = [&] {
          EXPECT_EQ(str(removeRedundantWhiteSpace(QCString(texts[i].c_str()))), str(fresh[i])) << texts[i];
        };
        auto inPlace = [&] {
          QCString text(texts[i].c_str());
          removeRedundantWhiteSpaceIn(text);
          EXPECT_EQ(str(text), str(fresh[i])) << texts[i];
        };
        if (round == 0)
        {
          byValue();
          inPlace();
        }
        else
        {
          inPlace();
          byValue();
        }
      }
    }
  }
  NormalFormMemo memo;
  EXPECT_TRUE(removeRedundantWhiteSpace(QCString()).isNull());
}

TEST_F(UtilTest, FindOperator)
{
  EXPECT_TRUE(findOperator("operator <", 9));
  EXPECT_TRUE(findOperator("operator<", 8));
  EXPECT_FALSE(findOperator("operatorx<", 9));
  EXPECT_FALSE(findOperator("a<", 1));
  EXPECT_TRUE(findOperator2("operator ()*", 11));
  EXPECT_FALSE(findOperator2("operator x*", 10));
}

TEST_F(UtilTest, FindParameterList)
{
  static const struct
  {
    const char *name;
    int pos;
  } cases[] = {
      {"f(int)", 1}, {"A<int>::f(B<C>)", 9}, {"f<(a)>", -1},         {"operator>", -1},
      {"a>b", -1},   {"name", -1},           {"A<B<C> >::g(x)", 11}, {"", -1},
  };
  for (const auto &c : cases) EXPECT_EQ(findParameterList(QString(c.name)), c.pos) << c.name;
}

TEST_F(UtilTest, ScopeMatches)
{
  EXPECT_TRUE(rightScopeMatch("A::B", "B"));
  EXPECT_TRUE(rightScopeMatch("B", "B"));
  EXPECT_FALSE(rightScopeMatch("AB", "B"));
  EXPECT_FALSE(rightScopeMatch("B", "A::B"));
  EXPECT_TRUE(leftScopeMatch("A::B", "A"));
  EXPECT_FALSE(leftScopeMatch("AB", "A"));
  EXPECT_FALSE(leftScopeMatch("A", "A::B"));
}

TEST_F(UtilTest, StripIrrelevantQualifiers)
{
  static const Case cases[] = {
      {"const", ""},
      {"const int", "int"},
      {"constant", "constant"},
      // A qualifier before a pointer moves to the front; the blanks around
      // where it stood stay, as both sides of a comparison get the same.
      {"int const *", "const int  *"},
      {"const char *", "const  char *"},
      {"volatile int", "int"},
      {"const volatile int", "int"},
      {"int const", "int"},
      {"int", "int"},
      {"", ""},
  };
  // the same afresh and, twice, from the memory of a NormalFormMemo
  for (int memorised = 0; memorised < 3; memorised++)
  {
    std::unique_ptr<NormalFormMemo> memo(memorised ? new NormalFormMemo : nullptr);
    for (int pass = 0; pass < memorised + 1; pass++)
    {
      for (const Case &c : cases)
      {
        QCString s = c.in;
        stripIrrelevantConstVolatile(s);
        EXPECT_EQ(str(s), c.out) << c.in;
      }
    }
  }
}

TEST_F(UtilTest, StripDeclKeywords)
{
  EXPECT_EQ(str(stripDeclKeywords("const class A *")), "const A *");
  EXPECT_EQ(str(stripDeclKeywords("x struct S class C ")), "x struct S C ");
  EXPECT_EQ(str(stripDeclKeywords("const typename T::x &")), "const T::x &");
  EXPECT_EQ(str(stripDeclKeywords("class A")), "class A");
}

// A Java generic method's own type parameters, only after modifiers, split
// at the list's own commas (a bound's arguments stay whole).
TEST_F(UtilTest, JavaMethodTypeParameters)
{
  static const struct
  {
    const char *type;
    bool opens;
    const char *decls; // joined by '|'
  } cases[] = {
      {"< T > T", true, "T"},
      {"static < T > T[]", true, "T"},
      {"public static final < K, V > V", true, "K|V"},
      {"static < E extends Enum< E >, K > Map< K, E >", true, "E extends Enum< E >|K"},
      {"< T extends Comparable<? super T >> T", true, "T extends Comparable<? super T >"},
      {"Map< K, V >", false, "K|V"},
      {"static Map< K, V >", false, "K|V"},
      {"int", false, ""},
      {"< T", true, ""},
  };
  for (const auto &c : cases)
  {
    EXPECT_EQ(startsWithJavaTypeParameters(c.type), c.opens) << c.type;
    QCString joined;
    for (const QCString &d : typeParameterDeclarations(c.type)) joined += (joined.isEmpty() ? "" : "|") + d;
    EXPECT_EQ(str(joined), c.decls) << c.type;
  }
}
