/*
 * Checks how QStringList splits, joins, sorts and filters, with special attention to null items,
 * which must stay distinct from empty ones. listOf() builds a list from C strings and items()
 * turns a list back into comparable text, so most expectations are plain vectors. Splitting and
 * fromStrList() are also run on UTF-8 input to show that 8-bit text is decoded on the way in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qregexp.h"
#include "qstringlist.h"
#include "qstrlist.h"

namespace
{
// Items as text, a null item shown as "<null>" so that null and empty differ.
std::vector<std::string> items(const QStringList &l)
{
  std::vector<std::string> v;
  for (QStringList::ConstIterator it = l.begin(); it != l.end(); ++it)
    v.push_back((*it).isNull() ? "<null>" : (*it).latin1());
  return v;
}

QStringList listOf(std::initializer_list<const char *> texts)
{
  // A null pointer becomes a null item and "" an empty one. Going through fromLatin1() matters,
  // because the QString constructor would make "" null as well.
  QStringList l;
  for (const char *t : texts) l.append(t ? QString::fromLatin1(t) : QString());
  return l;
}
} // namespace

TEST(QStringListTest, SplitAtAString)
{
  struct Case
  {
    const char *sep, *str;
    // When true, the gaps between neighbouring separators and at the ends are kept, and they
    // arrive as null items. A separator is matched with case ("x" does not split at "X"), and an
    // empty separator leaves the text whole.
    bool allowEmpty;
    std::vector<std::string> expected;
  } cases[] = {
      {",", "a,b,,c", false, {"a", "b", "c"}},
      {",", "a,b,,c", true, {"a", "b", "<null>", "c"}},
      {",", ",a,", false, {"a"}},
      {",", ",a,", true, {"<null>", "a", "<null>"}},
      {",", "", false, {}},
      {",", "", true, {"<null>"}},
      {"::", "A::B::C", false, {"A", "B", "C"}},
      {"x", "aXbxc", false, {"aXb", "c"}},
      {",", "abc", false, {"abc"}},
      {"", "abc", false, {"abc"}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(items(QStringList::split(QString(c.sep), QString(c.str), c.allowEmpty)), c.expected)
        << "'" << c.str << "' at '" << c.sep << "'";

  EXPECT_EQ(items(QStringList::split(QChar(','), QString("a,b"))), (std::vector<std::string>{"a", "b"}));
  // 8-bit texts are decoded as UTF-8 before splitting.
  QStringList u = QStringList::split(QCString(";"), QCString("\xC3\xA9;x"));
  ASSERT_EQ(u.count(), 2u);
  // Length 1 proves that the two bytes were decoded to one character; items() alone would print
  // the same bytes either way.
  EXPECT_EQ((*u.begin()).length(), 1u);
}

TEST(QStringListTest, SplitAtAnExpression)
{
  EXPECT_EQ(items(QStringList::split(QRegExp("\\s"), QString("a b\tc"))), (std::vector<std::string>{"a", "b", "c"}));
  QStringList u = QStringList::split(QRegExp(";"), QString("\xC3\xA9;x"));
  EXPECT_EQ(items(u), (std::vector<std::string>{"\xC3\xA9", "x"}));
}

TEST(QStringListTest, JoinKeepsNullAndEmptyApart)
{
  EXPECT_TRUE(listOf({"a", "b", "c"}).join(QString(", ")) == "a, b, c");
  EXPECT_TRUE(QStringList().join(QString(",")).isNull());
  EXPECT_TRUE(listOf({"a"}).join(QString(",")) == "a");
  // Null items joined by a null separator stay null, whereas a single empty item below gives an
  // empty result that is not null.
  EXPECT_TRUE(listOf({nullptr, nullptr}).join(QString()).isNull());
  QString oneEmpty = listOf({""}).join(QString(","));
  EXPECT_FALSE(oneEmpty.isNull());
  EXPECT_TRUE(oneEmpty.isEmpty());
  EXPECT_TRUE(listOf({"a", nullptr, "b"}).join(QString("-")) == "a--b");
}

TEST(QStringListTest, SortPutsNullLast)
{
  QStringList l = listOf({"b", "a", nullptr, "B", ""});
  // Shares its data with l until the sort, which must not reorder the copy.
  QStringList copy = l;
  l.sort();
  EXPECT_EQ(items(l), (std::vector<std::string>{"", "B", "a", "b", "<null>"}));
  EXPECT_EQ(items(copy), (std::vector<std::string>{"b", "a", "<null>", "B", ""}));

  QStringList big;
  // 37 and 100 have no common factor, so the values are 0 to 99 in mixed order, each once. Padding
  // to two digits makes text order agree with number order: "09" comes before "10".
  for (int i = 99; i >= 0; i--) big.append(QString::number((i * 37) % 100).rightJustify(2, '0'));
  big.sort();
  int expect = 0;
  for (QStringList::ConstIterator it = big.begin(); it != big.end(); ++it, ++expect) EXPECT_EQ((*it).toInt(), expect);
}

TEST(QStringListTest, GrepAndFromStrList)
{
  QStringList fruit = listOf({"banana", "apple", "Ant"});
  EXPECT_EQ(items(fruit.grep(QString("an"))), (std::vector<std::string>{"banana"}));
  // With case sensitivity off, "an" also matches "Ant"; the order of the list is kept.
  EXPECT_EQ(items(fruit.grep(QString("an"), false)), (std::vector<std::string>{"banana", "Ant"}));

  QStrList strs;
  strs.append("\xC3\xA9");
  strs.append("x");
  QStringList l = QStringList::fromStrList(strs);
  ASSERT_EQ(l.count(), 2u);
  EXPECT_EQ((*l.begin()).length(), 1u);
  EXPECT_EQ(items(l), (std::vector<std::string>{"\xC3\xA9", "x"}));
}
