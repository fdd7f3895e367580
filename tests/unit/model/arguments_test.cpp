/*
 * Checks the text fields of Argument by setting them, copying the object that holds them and
 * reading them back. Pointers to members let one table drive the same checks over four fields, and
 * shown() gives null and empty different strings so that a comparison can tell them apart.
 * fullArgument(), overwrite() and expectFull() work as a set: fill an argument, change the source
 * once it is copied, then confirm that the copy kept the old texts. canType stands apart, because
 * copies come out without it and invalidateAll() empties it in the arguments that already exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/arguments.h"

namespace
{

// null, empty and set read back as given, through both readings
std::string shown(const QCString &s) { return s.isNull() ? "<null>" : std::string(s.data()); }

// A pointer to member picks the field at run time: a.*f.field is a.attrib for the first row of the
// table below and a.docs for the last, so a further sparse field needs one more row and no new
// test code.
typedef SparseText Argument::*SparseField;
typedef QCString Argument::*PlainField;

const struct
{
  const char *name;
  SparseField field;
} g_sparseFields[] = {
    {"attrib", &Argument::attrib},
    {"array", &Argument::array},
    {"defval", &Argument::defval}, {"docs", &Argument::docs},
};

TEST(ArgumentTest, EverySparseFieldReadsBackWhatWasSet)
{
  // Null and "" are separate cases: shown() turns the first into <null> and the second into
  // nothing, so a field that stored an empty text as null would fail here.
  const char *values[] = {0, "", "x", "int const &"};
  for (const auto &f : g_sparseFields)
  {
    for (const char *v : values)
    {
      SCOPED_TRACE(std::string(f.name) + " = " + (v ? v : "<null>"));
      Argument a;
      a.*f.field = v;
      // reads as the plain string would
      const QCString plain(v);
      const SparseText &t = a.*f.field;
      EXPECT_EQ(shown(t), shown(plain));
      EXPECT_EQ(t.isNull(), plain.isNull());
      EXPECT_EQ(t.isEmpty(), plain.isEmpty());
      EXPECT_EQ(t.length(), plain.length());
      EXPECT_EQ(shown(t.str()), shown(QCString(static_cast<const char *>(t))));
      // set from a QCString too, and back to null
      a.*f.field = plain;
      EXPECT_EQ(shown(a.*f.field), shown(plain));
      a.*f.field = QCString();
      EXPECT_TRUE((a.*f.field).isNull());
    }
  }
}

Argument fullArgument()
{
  Argument a;
  a.attrib = "[in]";
  a.type = "const T &";
  a.canType = "const int &";
  a.name = "v";
  a.array = "[3]";
  a.defval = "T()";
  a.docs = "the value";
  return a;
}

void expectFull(const Argument &a, bool withCanType)
{
  EXPECT_EQ(shown(a.attrib), "[in]");
  EXPECT_EQ(shown(a.type), "const T &");
  EXPECT_EQ(shown(a.canType), withCanType ? "const int &" : "<null>");
  EXPECT_EQ(shown(a.name), "v");
  EXPECT_EQ(shown(a.array), "[3]");
  EXPECT_EQ(shown(a.defval), "T()");
  EXPECT_EQ(shown(a.docs), "the value");
}

void overwrite(Argument &a)
{
  for (const auto &f : g_sparseFields) a.*f.field = "changed";
  a.canType = "changed";
  a.type = "changed";
}

TEST(ArgumentTest, CopiesAndAssignmentsOwnTheirTexts)
{
  // Each copy must own its texts: a shared one would be freed twice, which
  // the address sanitizer reports.
  Argument a = fullArgument();
  expectFull(a, true);

  Argument copied(a);
  Argument assigned;
  // Giving this argument a text first makes the assignment replace something, not just fill an
  // empty object.
  assigned.docs = "replaced";
  assigned = a;
  Argument self = fullArgument();
  self = *&self;
  // Changing the source after copying exposes shared texts, since the copy would then read
  // "changed". The name is not touched.
  overwrite(a);

  expectFull(copied, false); // the matching cache is not copied
  expectFull(assigned, false);
  expectFull(self, true);

  // assigning an argument without the texts clears them
  assigned = Argument();
  for (const auto &f : g_sparseFields) EXPECT_TRUE((assigned.*f.field).isNull()) << f.name;
  EXPECT_TRUE(assigned.canType.str().isNull());

  ArgumentList al;
  al.append(new Argument(fullArgument()));
  al.trailingReturnType = "-> int";
  ArgumentList *deep = al.deepCopy();
  overwrite(*al.getFirst());
  expectFull(*deep->getFirst(), false);
  EXPECT_EQ(shown(deep->trailingReturnType), "-> int");
  delete deep;
}

// A canonical type reads back as set until every kept one is dropped at
// once; one given after that holds again.
TEST(ArgumentTest, CanonicalTypesHoldUntilInvalidated)
{
  const char *values[] = {0, "", "x", "int const &"};
  for (const char *v : values)
  {
    SCOPED_TRACE(v ? v : "<null>");
    Argument a;
    a.canType = v;
    EXPECT_EQ(shown(a.canType), shown(QCString(v)));
    EXPECT_EQ(a.canType.isEmpty(), QCString(v).isEmpty());
  }

  Argument kept, renewed, cleared;
  kept.canType = "A";
  renewed.canType = "B";
  cleared.canType = "C";
  cleared.canType.resize(0);
  EXPECT_TRUE(cleared.canType.isEmpty());
  CanonicalTypeText::invalidateAll();
  for (const Argument *a : {&kept, &renewed, &cleared})
  {
    EXPECT_TRUE(a->canType.isEmpty());
    EXPECT_TRUE(a->canType.str().isNull());
  }
  // A value given after the invalidation revives this one argument; kept has to stay empty, so the
  // new value must not bring old ones back.
  renewed.canType = QCString("B2");
  EXPECT_EQ(shown(renewed.canType), "B2");
  EXPECT_TRUE(kept.canType.isEmpty());
  Argument later;
  later.canType = "D";
  EXPECT_EQ(shown(later.canType), "D");
}

TEST(ArgumentTest, SparseTextMovesAndCombinesAsAString)
{
  SparseText a;
  a = "ab";
  SparseText b(std::move(a));
  EXPECT_TRUE(a.isNull());
  EXPECT_EQ(shown(b), "ab");
  SparseText c;
  c = std::move(b);
  EXPECT_EQ(shown(c), "ab");

  c += "c";
  c += QCString("d");
  EXPECT_EQ(shown(c), "abcd");
  EXPECT_EQ(shown(QCString("<") + c), "<abcd");
  EXPECT_EQ(shown(c + ">"), "abcd>");
  EXPECT_EQ(shown("[" + c + ']'), "[abcd]");
  QCString s = "x";
  s += c;
  EXPECT_EQ(shown(s), "xabcd");
  EXPECT_TRUE(c == "abcd");
  EXPECT_TRUE(c == QCString("abcd"));
  EXPECT_TRUE(c != SparseText());
  EXPECT_EQ(c.find('c'), 2);
  EXPECT_EQ(shown(c.mid(1, 2)), "bc");
  EXPECT_EQ(shown(c.left(1)), "a");
  EXPECT_EQ(c.at(3), 'd');

  // growing an unset text starts it
  SparseText d;
  d += "e";
  EXPECT_EQ(shown(d), "e");
  // Shrinking to zero takes the text back to null, not to an empty string.
  d.resize(0);
  EXPECT_TRUE(d.isNull());
}

} // namespace
