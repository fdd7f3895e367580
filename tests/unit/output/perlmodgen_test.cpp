// The Perl module writer: the layout of hashes, lists and quoted values,
// compact and pretty, and documentation texts turned into "doc" lists.
#include <gtest/gtest.h>

#include <string>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "doc/docparser.h"
#include "output/perlmodgen.h"
#include "testsupport/resolve_support.h"

namespace
{

//! A value writer whose output lands in a string.
class Sink
{
public:
  explicit Sink(bool pretty) : m_t(&m_text), m_stream(&m_t), m_output(pretty)
  {
    // The stream has to be attached before out() is used, since the constructor of the writer gets
    // only the layout flag.
    m_output.setPerlModOutputStream(&m_stream);
  }
  PerlModOutput &out() { return m_output; }
  std::string text() { return m_text.data() ? std::string(m_text.data()) : std::string(); }

private:
  // The order of these members matters: they are constructed from top to bottom and the streams
  // take the address of the member before them. Destruction runs the other way, so the buffer
  // outlives what writes to it.
  QGString m_text;
  FTextStream m_t;
  PerlModOutputStream m_stream;
  PerlModOutput m_output;
};

void writeExample(PerlModOutput &o)
{
  // The calls return the writer and can be chained. This line leaves the hash and the list open
  // for the two inner hashes, and the last line closes them in reverse order.
  o.openHash().addFieldQuotedString("name", "x").openList("list");
  o.openHash().addFieldQuotedString("a", "1").closeHash();
  o.openHash().addFieldQuotedString("b", "2").closeHash();
  o.closeList().closeHash();
}

TEST(PerlModOutputTest, CompactAndPrettyLayouts)
{
  Sink compact(false);
  writeExample(compact.out());
  EXPECT_EQ("{name=>'x',list=>[{a=>'1'},{b=>'2'}]}", compact.text());

  Sink pretty(true);
  writeExample(pretty.out());
  // The pretty layout starts with a line end, indents by two blanks a level and puts no line end
  // after the last bracket.
  EXPECT_EQ("\n{\n  name => 'x',\n  list => [\n    {\n      a => '1'\n    },\n    {\n      b => '2'\n    }\n  ]\n}",
            pretty.text());
}

TEST(PerlModOutputTest, EmptyFieldsAndQuoting)
{
  Sink s(false);
  // Fields with an empty or null value are left out, so the first hash comes out as "{}". In the
  // second, quotes and backslashes gain a backslash while the line end stays as it is.
  s.out()
      .openHash()
      .addFieldQuotedString("empty", "")
      .addFieldQuotedString("none", 0)
      .closeHash()
      .openHash()
      .addFieldQuotedString("q", "it's a\\b\nc")
      .addFieldQuotedChar("c", '\'')
      .addFieldBoolean("t", true)
      .addFieldBoolean("f", false)
      .closeHash();
  EXPECT_EQ("{},{q=>'it\\'s a\\\\b\nc',c=>'\\'',t=>'yes',f=>'no'}", s.text());

  Sink p(true);
  p.out().openHash().closeHash();
  EXPECT_EQ("\n{\n}", p.text());
}

TEST(PerlModOutputTest, IndentationStopsAtFortyLevels)
{
  Sink s(true);
  // The depth goes past the limit on purpose: at 45 levels the indentation is still that of 40,
  // which is 80 blanks.
  for (int i = 0; i < 45; i++) s.out().openList();
  s.out().addFieldQuotedString("deep", "x");
  // Levels beyond the limit are still counted. Were the depth itself held at 40, six closes would
  // leave 34 levels and 68 blanks instead of 39 and 78.
  for (int i = 0; i < 6; i++) s.out().closeList();
  s.out().addFieldQuotedString("back", "y");
  for (int i = 0; i < 39; i++) s.out().closeList();
  std::string text = s.text();
  EXPECT_NE(std::string::npos, text.find("\n" + std::string(80, ' ') + "deep => 'x'\n"));
  EXPECT_EQ(std::string::npos, text.find(std::string(81, ' ')));
  // Six closes from level 45 leave 39 levels open.
  EXPECT_NE(std::string::npos, text.find("],\n" + std::string(78, ' ') + "back => 'y'\n"));
  EXPECT_EQ('\n', text[0]);
  EXPECT_EQ("\n]", text.substr(text.size() - 2));
}

TEST(PerlModOutputTest, StrayCloseStaysInsideTheBuffer)
{
  Sink s(true);
  // The depth does not fall below zero: after two closes with nothing open, the field in the new
  // hash is indented by the two blanks of level one.
  s.out().closeList().closeList().openHash().addFieldQuotedString("a", "1").closeHash();
  EXPECT_EQ("\n]\n],\n{\n  a => '1'\n}", s.text());
}

//---------------------------------------------------------------------------
// Documentation visitor

class PerlModDocTest : public ResolveModelTest
{
protected:
  std::string render(const char *text)
  {
    Sink s(false);
    DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, text, FALSE, FALSE);
    PerlModDocVisitor v(s.out());
    root->accept(&v);
    // The output is read only after finish(), so the expected strings include the bracket that
    // closes the "doc" list.
    v.finish();
    delete root;
    return s.text();
  }
};

TEST_F(PerlModDocTest, TextParagraphsAndParameters)
{
  struct Case
  {
    const char *text;
    // A run of blanks, tabs or line ends becomes one blank. Text at the end of the input keeps a
    // trailing blank, while "first" ahead of a "parbreak" has none. List items are lists of their
    // own, hence the double brackets.
    const char *perl;
  } cases[] = {
      {"one\ttwo  three\nfour", "doc=>[{type=>'text',content=>'one two three four '}]"},
      {"it's", "doc=>[{type=>'text',content=>'it\\'s '}]"},
      {"first\n\nsecond",
       "doc=>[{type=>'text',content=>'first'},{type=>'parbreak'},{type=>'text',content=>'second '}]"},
      // The code block writes nothing; the blanks around it stay.
      {"a\n\\code\nint x;\n\\endcode\n", "doc=>[{type=>'text',content=>'a  '}]"},
      {"- x\n- y\n", "doc=>[{type=>'list',style=>'itemized',content=>[[{type=>'text',content=>'x'}],"
                     "[{type=>'text',content=>'y '}]]}]"},
      {"\\param a first\n\\param b second\n",
       "doc=>[{params=>[{parameters=>[{name=>'a'}],doc=>[{type=>'text',content=>'first '}]},"
       "{parameters=>[{name=>'b'}],doc=>[{type=>'parbreak'},{type=>'text',content=>'second '}]}]}]"},
  };
  for (const Case &c : cases) EXPECT_EQ(c.perl, render(c.text)) << c.text;
}

TEST_F(PerlModDocTest, SymbolsAsTextOrItems)
{
  Sink s(false);
  {
    PerlModDocVisitor v(s.out());
    // The symbols are built by hand and visited directly, without a parser; the accent also
    // carries the letter it sits on.
    DocSymbol varsigma(0, DocSymbol::Grkvarsigma), apos(0, DocSymbol::Apos), mdash(0, DocSymbol::Mdash),
        uml(0, DocSymbol::Uml, 'o');
    // The apostrophe and the dash have a plain text form and join in one text item, with the
    // apostrophe escaped as in other quoted values. The sigma has none, so it ends that text and
    // becomes an item of its own.
    v.visit(&apos);
    v.visit(&mdash);
    v.visit(&varsigma);
    v.visit(&uml);
    v.finish();
  }
  EXPECT_EQ("doc=>[{type=>'text',content=>'\\'--'},{type=>'symbol',symbol=>'sigma'},"
            "{type=>'accent',accent=>'umlaut',letter=>'o'}]",
            s.text());
}

} // namespace
