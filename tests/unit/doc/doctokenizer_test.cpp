// The documentation tokenizer: tokens per state, the helpers behind them,
// the input buffer (push-back, nesting, fresh starts) and damaged input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "doc/doctokenizer.h"
#include "model/lumenta.h"
#include "testsupport/definition_support.h"
#include "testsupport/mutate.h"
#include "testsupport/tempdir.h"

namespace
{

// Feeds short texts to the documentation tokenizer, one state at a time, and compares the returned
// tokens with a compact written form. The tokenizer is driven through free functions and reports
// the details of a token through the global g_token, which the fixture points at its own m_token.
// A read therefore has a fixed order: start a text, select a state, fetch tokens, and look at
// m_token before the next fetch overwrites it. Tests that change state within one text do these
// steps by hand, the others go through the fixture's helpers. Markdown support, options, line
// number and context stack are global too, so a test must not rely on what an earlier one left.
typedef void (*StateSetter)();

// Reads tokens in one state until the end of the text (or a state's
// end of argument) and renders them as "KIND:name" separated by "|".
class TokenizerTest : public ::testing::Test, public DefinitionModel
{
protected:
  // Puts the shared globals into a known condition: tabs of 8 columns, Markdown on, warnings into
  // a file of the temporary directory. The expected indents depend on it, for instance P8 for a
  // line that starts with one tab.
  void SetUp() override
  {
    Config_getInt("TAB_SIZE") = 8;
    Config::optionsChanged();
    m_savedMarkdown = Lumenta::markdownSupport;
    Lumenta::markdownSupport = true;
    // The log path is set before initWarningFormat() runs, so that warnings() can later read the
    // messages back from this file.
    Config_getString("WARN_LOGFILE") = QCString(m_dir.file("warnings.log").c_str());
    Config::optionsChanged();
    initWarningFormat();
    // From here on the token details land in the fixture's member. TearDown clears the pointer
    // again, because m_token ends with the fixture.
    g_token = &m_token;
  }
  void TearDown() override
  {
    // The pop call does the work and the body stays empty. It returns false once the stack is
    // empty, so contexts left behind by a test that stopped between push and pop are removed here.
    while (doctokenizerYYpopContext())
    {
    }
    doctokenizerYYcleanup();
    g_token = 0;
    Lumenta::markdownSupport = m_savedMarkdown;
    Config::optionsChanged();
  }

  // Short tags keep the expected strings readable. A token kind without a tag becomes "?" and its
  // number, so it shows up as a plain mismatch in the comparison.
  static std::string kindName(int tok)
  {
    switch (tok)
    {
      case TK_WORD: return "W";
      case TK_LNKWORD: return "L";
      case TK_WHITESPACE: return "S";
      case TK_LISTITEM: return "LI";
      case TK_ENDLIST: return "EL";
      case TK_COMMAND: return "C";
      case TK_HTMLTAG: return "T";
      case TK_SYMBOL: return "SYM";
      case TK_NEWPARA: return "P";
      case TK_RCSTAG: return "RCS";
      case TK_URL: return "U";
      case Ret_OK: return "OK";
      default: return "?" + std::to_string(tok);
    }
  }

  // Adds to the kind the one field that matters for it. A break or list end shows its indent, a
  // list item its "#" for numbered lists, its indent and, unless the id is -1, "=id": "3. x"
  // becomes "LI#0=3", while " -# x" becomes "LI#1".
  std::string describe(int tok) const
  {
    std::string s = kindName(tok);
    if (tok == TK_WHITESPACE) return s;
    if (tok == TK_NEWPARA || tok == TK_ENDLIST) return s + std::to_string(m_token.indent);
    if (tok == TK_LISTITEM)
      return s + (m_token.isEnumList ? "#" : "") + std::to_string(m_token.indent) +
             (m_token.id != -1 ? "=" + std::to_string(m_token.id) : "");
    // A raw block delivers its text in verb, so the name is left out here; tests look at verb
    // themselves.
    if (tok == Ret_OK) return s;
    return s + ":" + toStd(m_token.name);
  }

  // All tokens of `text` in the state selected by `setter`.
  std::string lex(const char *text, StateSetter setter = doctokenizerYYsetStatePara)
  {
    // The setter has to follow the init, since init puts the tokenizer back into the paragraph
    // state.
    doctokenizerYYinit(text, "test.txt");
    setter();
    return lexRest();
  }

  // Goes on from the current position in the current state, without an init. This lets a test
  // switch state in the middle of a text and read what is left.
  std::string lexRest()
  {
    std::string out;
    // A text of n bytes cannot give more than a few tokens per byte; more
    // means the tokenizer stopped making progress.
    for (int guard = 0; guard < 100000; guard++)
    {
      int tok = doctokenizerYYlex();
      // Zero means the end of the text or the end of an argument or title. In the second case text
      // may remain, and a further call reads on.
      if (tok == 0) return out;
      if (!out.empty()) out += "|";
      out += describe(tok);
      // Ret_OK closes a raw block with text possibly still behind it. Stopping here leaves verb
      // untouched for the caller, who then chooses the state for the rest.
      if (tok == Ret_OK) return out;
    }
    // The failure is recorded but does not abort, so the partial result still reaches the caller's
    // comparison. The output is cut to 200 characters, as a stuck tokenizer could fill it with
    // 100000 tokens.
    ADD_FAILURE() << "no end of text after " << out.substr(0, 200);
    return out;
  }

  // Returns the text of the warning log. The log is closed before it is read, and warning output
  // is set up again afterwards in the same way as in SetUp.
  std::string warnings()
  {
    resetWarningState(); // flushes and closes the log
    std::ifstream in(m_dir.file("warnings.log"));
    std::stringstream ss;
    ss << in.rdbuf();
    initWarningFormat();
    return ss.str();
  }

  TempDir m_dir;
  // Lives through the whole test and is not cleared between tokens, so a field may still hold the
  // value of an earlier token.
  TokenInfo m_token;
  bool m_savedMarkdown = false;
};

// One table row: the input and the rendered tokens expected for it.
struct Case
{
  const char *text;
  const char *tokens;
};

// A macro rather than a function, so that a failure is reported at the line of the test using it.
// EXPECT_EQ does not abort, so the remaining rows still run.
#define EXPECT_TOKENS(cases, setter)                                                                                   \
  for (const Case &c : cases) EXPECT_EQ(lex(c.text, setter), c.tokens) << "text: \"" << c.text << "\""

} // namespace

// Shows where a word counts as linkable (L) or plain (W). "operator+" is plain until an argument
// list follows, and "foo:bar" splits after the colon while "setX:y:" stays whole. "Foo<b>" splits
// into word and tag, yet "Foo<T>" and "a::b<i>" stay one word. In "f()const x" the blank belongs
// to the word, so no S token follows.
TEST_F(TokenizerTest, ParagraphWordsAndLinkedWords)
{
  const std::vector<Case> cases = {
      {"Foo->bar", "W:Foo-|C:>|L:bar"},
      {"Foo-bar", "W:Foo-bar"},
      {"f(int) const;", "L:f(int) const|W:;"},
      {"f()const x", "L:f()const |L:x"},
      {"Foo<b>", "L:Foo|T:b"},
      {"Foo<T>", "L:Foo<T>"},
      {"a::b<i>", "L:a::b<i>"},
      {"ab<i>", "L:ab|T:i"},
      {"a::b<br>x", "L:a::b|T:br|L:x"},
      {"a::operator==", "L:a::operator=="},
      {"operator+(int)", "L:operator+(int)"},
      {"operator+", "W:operator+"},
      {"operator <T>", "W:operator|S|T:T"},
      {"%Foo::bar", "W:Foo::bar"},
      {"1.0", "L:1.0"},
      {"a-b.c", "L:a-b.c"},
      {"setX:y:", "L:setX:y:"},
      {"foo:bar", "L:foo:|L:bar"},
      {"a.b.c:", "L:a.b.c|W::"},
      {"#~a a::~b", "L:#~a|S|L:a::~b"},
      {"~a::b", "L:~a|L:::b"},
      {"$a::b", "L:$a::b"},
      {"\"a b\" 'x'", "W:\"a b\"|S|W:'|L:x|W:'"},
      {"{ }", "W:{|S|W:}"},
      {"a\n b", "L:a|S|L:b"},
  };
  EXPECT_TOKENS(cases, doctokenizerYYsetStatePara);
}

TEST_F(TokenizerTest, ParagraphCommandsUrlsTagsAndSymbols)
{
  const std::vector<Case> cases = {
      {"\\\\ \\@ \\< \\::", "C:\\|S|C:@|S|C:<|S|C:::"},
      {"\\-", "C:\\|W:-"},
      {"@b x", "C:b|S|L:x"},
      {"\\form#12", "C:form"},
      {"{@link x}", "C:javalink|S|L:x|W:}"},
      {"{ @inheritDoc }", "C:inheritdoc"},
      {"see http://a.org/x.", "L:see|S|U:http://a.org/x|W:."},
      {"<https://a.org/?q=1>", "U:https://a.org/?q=1"},
      // an address has "//" after its scheme; a scoped name is a name
      {"http::read(x)", "L:http::read(x)"},
      {"ftp:x news:comp.lang.c", "L:ftp:|L:x|S|U:news:comp.lang.c"},
      {"news::x", "L:news::x"},
      {"a.b@c.de", "U:a.b@c.de"},
      {"mailto:me@x.org", "U:me@x.org"},
      {"<me@x.org>", "U:me@x.org"},
      {"a@b.c", "L:a|C:b|W:.|L:c"},
      {"$Id: x.c 1.2 $", "RCS:Id:"},
      {"&copy;&auml", "SYM:&copy;|C:&|L:auml"},
      {"<a href='x y'>", "T:a"},
      {"<td\n  class=\"a > b\">", "T:td"},
      // attribute text ends at the next "<": no tag here
      {"<a t='1<2'>", "C:<|L:a|S|L:t|W:=|W:'|W:1|C:<|W:2|W:'|C:>"},
      {"<b>x</b> a::b</i> c<br/>", "T:b|L:x|T:b|S|L:a::b|T:i|S|L:c|T:br"},
      {"x<!-- <b> \\c\n -->y", "L:x|L:y"},
      {"a=b", "L:a|W:=|L:b"},
  };
  EXPECT_TOKENS(cases, doctokenizerYYsetStatePara);
}

// The markers "-", "-#" and the closing "." work in both modes; "*", "+" and "1." start an item
// only with Markdown on. An item swallows the blank lines before it, so "a\n\n- x" has no P token.
// When the marker is declined the break comes back: "a\n\n3. x" gives LI#0=3 with Markdown and P0,
// W:3, W:. without.
TEST_F(TokenizerTest, ListItemsAndParagraphBreaks)
{
  // One input with two expectations, since the same text is read with the Markdown flag on and
  // then off.
  struct MdCase
  {
    const char *text;
    const char *markdownOn;
    const char *markdownOff;
  };
  const std::vector<MdCase> cases = {
      {"- item", "LI0|L:item", "LI0|L:item"},
      {"-item", "W:-item", "W:-item"},
      {" -# x", "LI#1|L:x", "LI#1|L:x"},
      {"1. x", "LI#0=1|L:x", "W:1|W:.|S|L:x"},
      {"1.\n", "W:1|W:.|S", "W:1|W:.|S"},
      {"0. x", "W:0|W:.|S|L:x", "W:0|W:.|S|L:x"},
      {"* x", "LI0|L:x", "W:*|S|L:x"},
      {"a\n  - b", "L:a|LI2|L:b", "L:a|LI2|L:b"},
      {"a\n+ b", "L:a|LI0|L:b", "L:a|S|W:+|S|L:b"},
      {"a\n\n- x", "L:a|LI0|L:x", "L:a|LI0|L:x"},
      {"a\n\n-\nb", "L:a|LI0|L:b", "L:a|LI0|L:b"},
      {"a\n \n *\nb", "L:a|LI1|L:b", "L:a|P1|S|W:*|S|L:b"},
      {"a\n\n3. x", "L:a|LI#0=3|L:x", "L:a|P0|W:3|W:.|S|L:x"},
      {"a\n \t\n  x", "L:a|P2|S|L:x", "L:a|P2|S|L:x"},
      {"a\n\n\tx", "L:a|P8|S|L:x", "L:a|P8|S|L:x"},
      {"- a\n.\nb", "LI0|L:a|EL0|L:b", "LI0|L:a|EL0|L:b"},
      {"  . \nb", "EL2|L:b", "EL2|L:b"},
  };
  for (const MdCase &c : cases)
  {
    // The flag is set before the read and on every round, because the previous row left it off.
    Lumenta::markdownSupport = true;
    EXPECT_EQ(lex(c.text), c.markdownOn) << "Markdown on: \"" << c.text << "\"";
    Lumenta::markdownSupport = false;
    EXPECT_EQ(lex(c.text), c.markdownOff) << "Markdown off: \"" << c.text << "\"";
  }
}

TEST_F(TokenizerTest, InsidePreBlankLinesStayParagraphs)
{
  // Inside <pre> the break is reported as P0 before the item instead of being swallowed by it. "*
  // y" is no item here although SetUp turned Markdown on.
  doctokenizerYYinit("a\n\n- x\n\n* y", "t");
  doctokenizerYYsetInsidePre(true);
  EXPECT_EQ(lexRest(), "L:a|P0|LI0|L:x|P0|W:*|S|L:y");
  // the indentation pushed back after the break is read at line start
  doctokenizerYYinit("a\n\n\t- x", "t");
  // Has to come after the init, which clears the setting.
  doctokenizerYYsetInsidePre(true);
  // The tab is measured twice, once for the break and once for the item, so both show an indent of
  // 8.
  EXPECT_EQ(lexRest(), "L:a|P8|LI8|L:x");
  // each init starts outside <pre>
  EXPECT_EQ(lex("a\n\n- x"), "L:a|LI0|L:x");
}

TEST_F(TokenizerTest, TokenFieldsAndParamDirections)
{
  // Six commands in a row, to see when the direction is replaced. "[ out ]" is accepted with
  // blanks, {@link keeps the In of the command before it, \b resets it, and the unknown "[foo]"
  // gives Unspecified.
  doctokenizerYYinit("\\param[in,out] x \\param[ out ] \\param[in] {@link \\b \\param[foo]", "t");
  const TokenInfo::ParamDir expected[] = {TokenInfo::InOut,       TokenInfo::Out,
                                          TokenInfo::In,          TokenInfo::In /* {@link leaves it */,
                                          TokenInfo::Unspecified, TokenInfo::Unspecified};
  int i = 0;
  for (int tok; (tok = doctokenizerYYlex()) != 0;)
  {
    if (tok != TK_COMMAND) continue;
    // A fatal check, because i indexes the expected array of six entries on the next line.
    ASSERT_LT(i, 6);
    EXPECT_EQ(m_token.paramDir, expected[i]) << "command " << i << " " << toStd(m_token.name);
    i++;
  }
  // Catches the opposite case, in which fewer commands than expected were found and the loop ended
  // early.
  EXPECT_EQ(i, 6);

  // fields a token does not fill keep their values
  doctokenizerYYinit("  - a \\form#7 b <br/> $Id: v $", "t");
  EXPECT_EQ(doctokenizerYYlex(), TK_LISTITEM);
  // Two blanks before the dash give indent 2. The word after it does not touch the field, so the
  // same 2 is found there again.
  EXPECT_EQ(m_token.indent, 2);
  EXPECT_EQ(doctokenizerYYlex(), TK_LNKWORD);
  EXPECT_EQ(m_token.indent, 2);
  EXPECT_EQ(m_token.id, -1);
  // The reads without a check step over the blank between two tokens.
  doctokenizerYYlex();
  EXPECT_EQ(doctokenizerYYlex(), TK_COMMAND);
  EXPECT_EQ(m_token.id, 7);
  doctokenizerYYlex();
  EXPECT_EQ(doctokenizerYYlex(), TK_LNKWORD);
  // The word "b" still shows the 7 set by \form#7, so code that uses id must look at the token
  // kind first.
  EXPECT_EQ(m_token.id, 7);
  doctokenizerYYlex();
  EXPECT_EQ(doctokenizerYYlex(), TK_HTMLTAG);
  EXPECT_TRUE(m_token.emptyTag);
  doctokenizerYYlex();
  EXPECT_EQ(doctokenizerYYlex(), TK_RCSTAG);
  EXPECT_EQ(toStd(m_token.name), "Id:");
  EXPECT_EQ(toStd(m_token.text), "v ");
  EXPECT_EQ(m_token.chars, QCString(" ")); // from the blank before
  EXPECT_EQ(doctokenizerYYlex(), 0);
  EXPECT_EQ(doctokenizerYYlex(), 0); // and stays at the end

  doctokenizerYYinit("$Id: x.c 1.2 $", "t");
  EXPECT_EQ(doctokenizerYYlex(), TK_RCSTAG);
  // The keyword with its colon goes into name, and text holds what lies between the blank after it
  // and the closing "$", including the last blank.
  EXPECT_EQ(toStd(m_token.text), "x.c 1.2 ");
  doctokenizerYYinit("me@x.org http://x", "t");
  doctokenizerYYlex();
  // Addresses and URLs share the kind TK_URL; this flag tells them apart and has to be reset by
  // the URL that follows.
  EXPECT_TRUE(m_token.isEMailAddr);
  doctokenizerYYlex();
  doctokenizerYYlex();
  EXPECT_FALSE(m_token.isEMailAddr);
}

// Quotes change the rules within this state: unquoted, "<b>title</b>" loses its tags, but in the
// quoted row "<b>" arrives as C:<, W:b, C:> and "%q" keeps its percent sign.
TEST_F(TokenizerTest, TitleStates)
{
  // no linked words, URLs or list items; tags are dropped; the line ends it
  const std::vector<Case> cases = {
      {"My <b>title</b> &copy; \\c x\nrest", "W:My|S|W:title|S|SYM:&copy;|S|C:c|S|W:x"},
      {"A::b http://x $(HOME)", "W:A|W::|W::|W:b|S|W:http|W::|W://x|S|C:$|W:(|W:HOME|W:)"},
      {"- item", "W:-|S|W:item"},
      {"\"a <b> %q\"", "W:a|S|C:<|W:b|C:>|S|W:%q"},
  };
  EXPECT_TOKENS(cases, doctokenizerYYsetStateTitle);
  // a quoted title ends at its quote; the attribute follows on the next read
  EXPECT_EQ(lex(" \"Quoted %x\" width=100", doctokenizerYYsetStateTitle), "S|W:Quoted|S|W:%x");
  // The first read after the closing quote takes "width=100" as one token, with the key in name
  // and the value in chars.
  EXPECT_EQ(doctokenizerYYlex(), TK_WORD);
  EXPECT_EQ(toStd(m_token.name), "width");
  EXPECT_EQ(toStd(m_token.chars), "100");
  EXPECT_EQ(lexRest(), ""); // now in the unquoted title words
  EXPECT_EQ(lex("%Foo::bar\r", doctokenizerYYsetStateTitle), "W:Foo::bar");
  // A carriage return gives no token in a title, but it leaves a warning.
  EXPECT_NE(warnings().find("Unexpected character `\r'"), std::string::npos);
  doctokenizerYYinit("x\ny", "t");
  doctokenizerYYsetStateTitle();
  EXPECT_EQ(lexRest(), "W:x");
  doctokenizerYYsetStatePara();
  EXPECT_EQ(lexRest(), "S|L:y"); // the newline was left for the paragraph
  doctokenizerYYinit("<!-- c -->x", "t");
  doctokenizerYYsetStateTitle();
  // An HTML comment is skipped in a title as well, so the first token is the text behind it.
  EXPECT_EQ(lexRest(), "W:x");
}

// Plain text mode: dots do not split words and nothing becomes a link, tag or paragraph. "<", "#"
// and "@" come out as single commands, two newlines are two S tokens, and newlines do not end the
// reading. Paired quotes stay in the word, while a lone quote becomes C:\".
TEST_F(TokenizerTest, TextState)
{
  const std::vector<Case> cases = {
      {"a.b.c &lt; x\\y", "W:a.b.c|S|SYM:&lt;|S|W:x|C:\\|W:y"},
      {"<b> # $ % @", "C:<|W:b|C:>|S|C:#|S|C:$|S|C:%|S|C:@"},
      {"%Foo \"q\"", "W:Foo|S|W:\"q\""},
      {"a\n\nb", "W:a|S|S|W:b"},
      {"operator <T>", "W:operator|S|C:<|W:T|C:>"},
      {"x\"", "W:x|C:\""},
  };
  EXPECT_TOKENS(cases, doctokenizerYYsetStateText);
}

TEST_F(TokenizerTest, RawBlocksCollectTheirText)
{
  // The verb column is the collected block text; rest is what the paragraph state reads behind the
  // end command.
  struct RawCase
  {
    StateSetter setter;
    const char *text;
    const char *verb;
    const char *rest;
  };
  // Only the exact end command closes a block: "</CODE>" in capitals is kept as text, and
  // "\endcodes" closes at \endcode and leaves the "s". Code keeps its surrounding newlines, but
  // verbatim loses blank lines at both ends and keeps the indentation of "  code".
  const std::vector<RawCase> cases = {
      {doctokenizerYYsetStateCode, "{.py} x = 1\n@b <i>\\endcodes", " x = 1\n@b <i>", "L:s"},
      {doctokenizerYYsetStateCode, "\nint a;\n\\endcode", "\nint a;\n", ""},
      {doctokenizerYYsetStateXmlCode, "a < b</CODE></code>x", "a < b</CODE>", "L:x"},
      {doctokenizerYYsetStateHtmlOnly, "<p>\\b</p>@endhtmlonly", "<p>\\b</p>", ""},
      {doctokenizerYYsetStateManOnly, ".TH x\\endmanonly", ".TH x", ""},
      {doctokenizerYYsetStateLatexOnly, "$x$\\endlatexonly", "$x$", ""},
      {doctokenizerYYsetStateRtfOnly, "{\\rtf}\\endrtfonly", "{\\rtf}", ""},
      {doctokenizerYYsetStateXmlOnly, "<x/>\\endxmlonly", "<x/>", ""},
      {doctokenizerYYsetStateDbOnly, "<para/>\\enddocbookonly", "<para/>", ""},
      {doctokenizerYYsetStateVerbatim, "\n  \n  code\n\n\\endverbatim", "  code", ""},
      {doctokenizerYYsetStateDot, "a->b\\enddot", "a->b", ""},
      {doctokenizerYYsetStateMsc, "a=>b\\endmsc", "a=>b", ""},
  };
  for (const RawCase &c : cases)
  {
    // Old values are planted so that a state that forgets to start with an empty verb is caught by
    // the comparison below.
    m_token.name = "stale";
    m_token.verb = "stale";
    EXPECT_EQ(lex(c.text, c.setter), "OK") << c.text;
    EXPECT_EQ(toStd(m_token.verb), c.verb) << c.text;
    // Ret_OK does not choose the next state, so the paragraph state is selected before the rest is
    // read.
    doctokenizerYYsetStatePara();
    EXPECT_EQ(lexRest(), c.rest) << c.text;
  }
  EXPECT_EQ(lex("{.py} x\\endcode", doctokenizerYYsetStateCode), "OK");
  EXPECT_EQ(toStd(m_token.name), ".py");
  EXPECT_EQ(lex("x\\endcode", doctokenizerYYsetStateCode), "OK");
  // The language from "{.py}" must not survive into a block that names none.
  EXPECT_EQ(toStd(m_token.name), "");
  // a missing end command is the end of the text
  EXPECT_EQ(lex("no end", doctokenizerYYsetStateVerbatim), "");
  // Without an end command the result is 0, not Ret_OK, yet the text collected so far is still in
  // verb.
  EXPECT_EQ(toStd(m_token.verb), "no end");
}

// Covers how far an argument reaches. A parameter row with a type joins type and name with "#", so
// "int $x" becomes "int#$x", and commas between names give no tokens. A reference stops before the
// full stop in "Foo<T>." and before the comma in "B, then". A label may not begin with a digit, so
// "1x" yields nothing.
TEST_F(TokenizerTest, CommandArgumentStates)
{
  struct StateCase
  {
    StateSetter setter;
    const char *text;
    const char *tokens;
  };
  const std::vector<StateCase> cases = {
      {doctokenizerYYsetStateParam, "a, b ,c \"d e\"", "W:a|W:b|W:c|S|W:d e"},
      {doctokenizerYYsetStateParam, "int $x &$y", "W:int#$x|S|W:&$y"},
      {doctokenizerYYsetStateParam, "a|b $x", "W:a|b#$x"},
      {doctokenizerYYsetStateParam, "x\n", "W:x|S"},
      {doctokenizerYYsetStateFile, "dir/a.b.h \"x y.h\"", "W:dir/a.b.h|W:x y.h"},
      {doctokenizerYYsetStateFile, "\"x y.h\"", "W:x y.h"},
      {doctokenizerYYsetStateFile, "a..b", "W:a|W:.b"},
      {doctokenizerYYsetStatePattern, "  a pattern  \nnext", "W:a pattern|W:next"},
      {doctokenizerYYsetStateLink, "a::b(int) text", "W:a::b(int)|W:text"},
      {doctokenizerYYsetStateCite, "Knuth:1984 x", "W:Knuth:1984"},
      // the blank after the qualifiers ends the target: quoted link text
      // or plain text may follow
      {doctokenizerYYsetStateRef, "a::b#c(int) const \"x\"", "W:a::b#c(int) const|W:x"},
      {doctokenizerYYsetStateRef, "a::b(int) const and more", "W:a::b(int) const"},
      {doctokenizerYYsetStateRef, "A::operator()(int) const and more", "W:A::operator()(int) const"},
      {doctokenizerYYsetStateRef, "Foo<T>.", "W:Foo<T>"},
      // operators with their brackets, lists and blanks are targets
      {doctokenizerYYsetStateRef, "operator[]. x", "W:operator[]"},
      {doctokenizerYYsetStateRef, "A::operator()(int) const \"x\"", "W:A::operator()(int) const|W:x"},
      {doctokenizerYYsetStateLink, "operator<< text", "W:operator<<|W:text"},
      {doctokenizerYYsetStateLink, "operator new[] text", "W:operator new[]|W:text"},
      {doctokenizerYYsetStateCopyTarget, "operator[] a", "L:operator[]|S|L:a"},
      {doctokenizerYYsetStateCopyTarget, "~A x", "L:~A|S|L:x"},
      {doctokenizerYYsetStateCopyTarget, "operator==(const A &) const\nx", "L:operator==(const A &) const|S|L:x"},
      {doctokenizerYYsetStateRef, "operator==(A) const.", "W:operator==(A) const"},
      {doctokenizerYYsetStateInternalRef, "a/b.html#x(1)", "W:a/b.html#x(1)"},
      {doctokenizerYYsetStateSkipTitle, "skipped \\b words\nx", ""},
      {doctokenizerYYsetStateAnchor, "my-label next", "W:my-label|W:next"},
      {doctokenizerYYsetStateAnchor, "1x", ""},
      {doctokenizerYYsetStateSnippet, " [marker] \nx", "W:[marker]|W:x"},
      // a one-letter argument is an argument, followed by more text or not
      {doctokenizerYYsetStateRef, "B for more", "W:B"},
      {doctokenizerYYsetStateRef, "B, then", "W:B"},
      {doctokenizerYYsetStateRef, "B", "W:B"},
      {doctokenizerYYsetStateCite, "k more", "W:k"},
      {doctokenizerYYsetStateAnchor, "y. Anchored", "W:y"},
      {doctokenizerYYsetStateLink, "B text", "W:B|W:text"},
  };
  for (const StateCase &c : cases)
  {
    // an argument state ends its argument with 0
    EXPECT_EQ(lex(c.text, c.setter), c.tokens) << c.text;
  }
  doctokenizerYYinit("Knuth:1984\tx", "t");
  doctokenizerYYsetStateCite();
  EXPECT_EQ(doctokenizerYYlex(), TK_WORD);
  EXPECT_EQ(toStd(m_token.name), "Knuth:1984");
  EXPECT_EQ(doctokenizerYYlex(), 0); // the tab is read again as a blank
  doctokenizerYYsetStatePara();
  EXPECT_EQ(lexRest(), "S|L:x");
  // The source has a tab, but chars holds a single blank, since the separator was pushed back as
  // one.
  EXPECT_EQ(m_token.chars, QCString(" "));

  // \ref with quoted link text: no tags there, and the quote ends it
  doctokenizerYYinit("target \"the <b> &amp; \\c\" after", "t");
  doctokenizerYYsetStateRef();
  EXPECT_EQ(lexRest(), "W:target|W:the|S|C:<|W:b|C:>|S|SYM:&amp;|S|C:c");
  doctokenizerYYsetStatePara();
  // The closing quote is consumed by the reference state, so the paragraph goes on with the blank
  // behind it.
  EXPECT_EQ(lexRest(), "S|L:after");

  // cross-reference items: key, blank, number
  doctokenizerYYinit("todo 12. rest", "t");
  doctokenizerYYsetStateXRefItem();
  // Key and number arrive in one step, the key in name and the number in id; the full stop and the
  // text after it play no part.
  EXPECT_EQ(doctokenizerYYlex(), Ret_OK);
  EXPECT_EQ(toStd(m_token.name), "todo");
  EXPECT_EQ(m_token.id, 12);
}

TEST_F(TokenizerTest, HelperFunctions)
{
  EXPECT_STREQ(tokToString(TK_EOF), "TK_EOF");
  EXPECT_STREQ(tokToString(TK_URL), "TK_URL");
  // Numbers that belong to no token give "ERROR" instead of reading outside the name table.
  EXPECT_STREQ(tokToString(12), "ERROR");
  EXPECT_STREQ(tokToString(-1), "ERROR");

  // The length is passed separately and limits what is measured: "\t  -" with length 3 leaves out
  // the dash and gives 8 + 1 + 1 = 10. A newline starts the count again, and a tab moves to the
  // next multiple of the tab size, so "abc\t" gives 8 and "abcdefgh\t" gives 16.
  const struct
  {
    const char *text;
    int length;
    int indent;
  } indents[] = {{"\t  -", 3, 10}, {"ab\n  ", 5, 2},      {"abc\t", 4, 8},
                 {"\t\t", 2, 16},  {"abcdefgh\t", 9, 16}, {"", 0, 0}};
  for (const auto &c : indents) EXPECT_EQ(computeIndent(c.text, c.length), c.indent) << c.text;
  Config_getInt("TAB_SIZE") = 4;
  Config::optionsChanged();
  // With a tab size of 4 the "a" takes column 0 and the tab moves on to column 4.
  EXPECT_EQ(computeIndent("a\tb", 2), 4);

  // Blank lines go from both ends, including those holding only blanks and tabs. Inner blank
  // lines, the first line's indentation and blanks at the end of the last text line stay, as in "
  // a\n\n b ".
  const struct
  {
    const char *in;
    const char *out;
  } strips[] = {
      {"\n  \n  code\n\n", "  code"},       {"code", "code"}, {"code\n", "code"}, {"", ""}, {"\n\n", ""},
      {" \t\n a\n\n b \n \n", " a\n\n b "}, {"a\n  \n", "a"},
  };
  for (const auto &c : strips) EXPECT_EQ(toStd(stripEmptyLines(c.in)), c.out) << "\"" << c.in << "\"";
}

// Calls the splitter directly with whole tags. Attribute names are turned to lower case but the
// tag name keeps its case. In "<a href=x/>" the slash belongs to the value, so the tag is not
// marked empty, and an unclosed quote takes everything up to the end, ">" included.
TEST_F(TokenizerTest, HtmlTagSplitting)
{
  const struct
  {
    const char *tag;
    const char *name;
    bool endTag;
    bool emptyTag;
    const char *attribs; // name=value;...
  } cases[] = {
      {"<a href='x y' target=_blank>", "a", false, false, "href=x y;target=_blank;"},
      {"</TD>", "TD", true, false, ""},
      {"<br/>", "br", false, true, ""},
      {"<br />", "br", false, true, ""},
      {"<IMG SRC='a.png' ALT>", "IMG", false, false, "src=a.png;alt=;"},
      {"<a href=x/>", "a", false, false, "href=x/;"},
      {"<p title=\"a > b\" x = 'q'>", "p", false, false, "title=a > b;x=q;"},
      {"<x:y-z a=\"unterminated>", "x:y-z", false, false, "a=unterminated>;"},
  };
  for (const auto &c : cases)
  {
    // Empties the list first, so that each row is compared with its own attributes alone.
    m_token.attribs.clear();
    handleHtmlTag(c.tag);
    EXPECT_EQ(toStd(m_token.name), c.name) << c.tag;
    EXPECT_EQ(m_token.endTag, c.endTag) << c.tag;
    EXPECT_EQ(m_token.emptyTag, c.emptyTag) << c.tag;
    std::string attribs;
    HtmlAttribListIterator it(m_token.attribs);
    // Ends when current() returns null. An attribute without a value is written with nothing
    // behind the "=", as in "alt=;".
    for (HtmlAttrib *a; (a = it.current()); ++it) attribs += toStd(a->name) + "=" + toStd(a->value) + ";";
    EXPECT_EQ(attribs, c.attribs) << c.tag;
  }
  // the tag token carries the attributes of the text it read
  doctokenizerYYinit("<td\n class=\"x\">", "t");
  EXPECT_EQ(doctokenizerYYlex(), TK_HTMLTAG);
  // Fatal, because the next line dereferences the first attribute.
  ASSERT_EQ(m_token.attribs.count(), 1u);
  EXPECT_EQ(toStd(m_token.attribs.getFirst()->value), "x");
}

TEST_F(TokenizerTest, EnvironmentVariables)
{
  // The last argument 1 replaces a value that may already be in the environment.
  setenv("LUMENTA_T_HOME", "/home/u", 1);
  setenv("LUMENTA_T_CMD", "\\b bold", 1);
  setenv("LUMENTA_T_SELF", "$(LUMENTA_T_SELF)", 1);
  setenv("LUMENTA_T_TWICE", "$(LUMENTA_T_TWICE)$(LUMENTA_T_TWICE)", 1);
  setenv("LUMENTA_T_A", "a$(LUMENTA_T_B)", 1);
  setenv("LUMENTA_T_B", "b$(LUMENTA_T_A)", 1);
  setenv("LUMENTA_T_N", "$(LUMENTA_T_HOME)", 1);
  unsetenv("LUMENTA_T_UNSET");
  // A value is put back into the input and read like ordinary text, so "\\b bold" turns into a
  // command and a word, and "/home/u" merges with the "/x" behind it. For LUMENTA_T_A the reading
  // goes a, then b from the second variable, then meets LUMENTA_T_A while that is still open and
  // leaves it as text, which ends the cycle.
  const std::vector<Case> cases = {
      {"$(LUMENTA_T_HOME)/x", "W:/home/u/x"},
      {"a$(LUMENTA_T_UNSET)b", "L:a|L:b"},
      {"$(LUMENTA_T_CMD)", "C:b|S|L:bold"},
      // a reference inside its own value stays text
      {"$(LUMENTA_T_SELF)", "C:$|W:(|L:LUMENTA_T_SELF|W:)"},
      {"$(LUMENTA_T_TWICE)", "C:$|W:(|L:LUMENTA_T_TWICE|W:)|C:$|W:(|L:LUMENTA_T_TWICE|W:)"},
      {"$(LUMENTA_T_A)", "L:a|L:b|C:$|W:(|L:LUMENTA_T_A|W:)"},
      // after the value the name may be expanded again
      {"$(LUMENTA_T_N) $(LUMENTA_T_N)", "W:/home/u|S|W:/home/u"},
  };
  EXPECT_TOKENS(cases, doctokenizerYYsetStatePara);
  // References are also replaced inside an HTML block, under the same rule against self-reference.
  EXPECT_EQ(lex("<p>$(LUMENTA_T_HOME)</p>\\endhtmlonly", doctokenizerYYsetStateHtmlOnly), "OK");
  EXPECT_EQ(toStd(m_token.verb), "<p>/home/u</p>");
  EXPECT_EQ(lex("$(LUMENTA_T_SELF)\\endhtmlonly", doctokenizerYYsetStateHtmlOnly), "OK");
  EXPECT_EQ(toStd(m_token.verb), "$(LUMENTA_T_SELF)");

  // a value far larger than the text read so far
  std::string big;
  // Gives 40000 bytes from a reference of only a few, so the input buffer has to grow while it is
  // being read.
  for (int i = 0; i < 20000; i++) big += "w ";
  setenv("LUMENTA_T_BIG", big.c_str(), 1);
  doctokenizerYYinit("$(LUMENTA_T_BIG)end", "t");
  int words = 0;
  std::string last;
  for (int tok; (tok = doctokenizerYYlex()) != 0;)
  {
    if (tok == TK_LNKWORD) words++, last = toStd(m_token.name);
  }
  // 20000 times "w" and the "end" after the reference, which shows that the text behind a large
  // value is not lost.
  EXPECT_EQ(words, 20001);
  EXPECT_EQ(last, "end");
}

TEST_F(TokenizerTest, OneMatchMayBeLongerThanAnyFixedBuffer)
{
  // A single line of 307200 characters that has to be matched in one piece, first as code and then
  // as a word. The length checks would show a cut or split match.
  std::string line(300 * 1024, 'x');
  std::string text = line + "\\endcode tail";
  doctokenizerYYinit(text.c_str(), "t");
  doctokenizerYYsetStateCode();
  EXPECT_EQ(doctokenizerYYlex(), Ret_OK);
  EXPECT_EQ(m_token.verb.length(), line.size());
  doctokenizerYYsetStatePara();
  EXPECT_EQ(lexRest(), "S|L:tail");
  // one long word in a paragraph too
  doctokenizerYYinit(line.c_str(), "t");
  EXPECT_EQ(doctokenizerYYlex(), TK_LNKWORD);
  EXPECT_EQ(m_token.name.length(), line.size());
}

TEST_F(TokenizerTest, EachInitStartsFresh)
{
  doctokenizerYYinit("first </table> left unread", "t");
  EXPECT_EQ(doctokenizerYYlex(), TK_LNKWORD);
  // The unread remainder of the first text, with its table tag, must not show up in the second.
  EXPECT_EQ(lex("second"), "L:second");
  // push-back before the first read of a text, and after its end
  doctokenizerYYinit("x", "t");
  // The tag is placed in front of the unread text, so it comes out before "x".
  doctokenizerYYpushBackHtmlTag("table");
  EXPECT_EQ(lexRest(), "T:table|L:x");
  // A pushed-back tag is a plain start tag without attributes, whatever m_token held before.
  EXPECT_FALSE(m_token.endTag);
  EXPECT_EQ(m_token.attribs.count(), 0u);
  // The text has already reported its end here, and the pushed-back tag still has to be delivered.
  doctokenizerYYpushBackHtmlTag("li");
  EXPECT_EQ(lexRest(), "T:li");
}

TEST_F(TokenizerTest, NestedTextsThroughTheContextStack)
{
  // Popping an empty stack reports false and changes nothing, which the loop in TearDown depends
  // on.
  EXPECT_FALSE(doctokenizerYYpopContext());
  doctokenizerYYinit("outer one two", "outer.txt");
  doctokenizerYYlineno = 40;
  EXPECT_EQ(doctokenizerYYlex(), TK_LNKWORD);
  // The push comes before the inner init, because init replaces the current text. Text position,
  // state and line number of the outer text are kept on the stack.
  doctokenizerYYpushContext();
  doctokenizerYYinit("inner \\code x", "inner.txt");
  doctokenizerYYlineno = 3;
  EXPECT_EQ(doctokenizerYYlex(), TK_LNKWORD);
  EXPECT_EQ(toStd(m_token.name), "inner");
  doctokenizerYYpushContext();
  doctokenizerYYinit("deepest", "d.txt");
  EXPECT_EQ(lexRest(), "L:deepest");
  EXPECT_TRUE(doctokenizerYYpopContext());
  // The middle text continues right behind "inner", the one word read before the push.
  EXPECT_EQ(lexRest(), "S|C:code|S|L:x");
  doctokenizerYYsetStateCode(); // the saved state must come back on pop
  EXPECT_TRUE(doctokenizerYYpopContext());
  EXPECT_EQ(doctokenizerYYlineno, 40) << "the outer text goes on from its own line";
  EXPECT_EQ(lexRest(), "S|L:one|S|L:two");
  EXPECT_FALSE(doctokenizerYYpopContext());
}

TEST_F(TokenizerTest, LineNumbersAndWarnings)
{
  doctokenizerYYlineno = 10;
  // declined rules, read-again text and pushed-back text count each newline once
  Lumenta::markdownSupport = false;
  doctokenizerYYinit("a\n\n* b\n+ c\n\n\n\n2. d f(x) const\n@_fakenl e", "t");
  lexRest();
  // Starting at 10, the text has eight newlines, and @_fakenl adds one line without a newline of
  // its own, which makes 19. With Markdown off, "* ", "+ " and "2. " are tried as items and
  // declined, so newlines looked at twice would show here.
  EXPECT_EQ(doctokenizerYYlineno, 10 + 8 + 1);
  doctokenizerYYlineno = 1;
  doctokenizerYYinit("x\ny", "t");
  doctokenizerYYsetStateParam();
  doctokenizerYYlex();
  doctokenizerYYsetStateSkipTitle();
  doctokenizerYYlex();
  // The parameter state reads just "x", and skipping the title then consumes the newline, so it is
  // counted once across the change of state.
  EXPECT_EQ(doctokenizerYYlineno, 2);
  doctokenizerYYinit("\x01", "t");
  doctokenizerYYsetStateFile();
  EXPECT_EQ(lexRest(), "");
  doctokenizerYYinit("a\nb", "t");
  doctokenizerYYsetStateFile();
  // The newline leads to a warning but does not stop the file state, so "b" is still read.
  EXPECT_EQ(lexRest(), "W:a|W:b");
  std::string w = warnings();
  EXPECT_NE(w.find("t:2: Warning: Unexpected character `\x01'"), std::string::npos) << w;
  EXPECT_NE(w.find("t:2: Warning: Unexpected new line character"), std::string::npos) << w;
}

TEST_F(TokenizerTest, SectionFinding)
{
  // The finder fills in the file name of labels that are already in the dictionary, so they are
  // entered first. "hidden" starts with "old" to show whether it was touched.
  Lumenta::sectionDict->append("intro", new SectionInfo("", "intro", "", SectionInfo::Section, 1));
  Lumenta::sectionDict->append("a1", new SectionInfo("", "a1", "", SectionInfo::Anchor, 1));
  Lumenta::sectionDict->append("hidden", new SectionInfo("old", "hidden", "", SectionInfo::Section, 1));
  Lumenta::sectionDict->append("last", new SectionInfo("", "last", "", SectionInfo::Section, 1));
  TestDefinition *d = def("A");
  // This is the name expected in the sections that the finder assigns to the definition.
  d->m_fileBase = "classA";
  doctokenizerYYFindSections(0, d, 0, "t"); // nothing to read
  // Mixes real labels with lookalikes: an escaped command, a section inside a verbatim block and a
  // label that is not in the dictionary. The last label ends with the text, with no newline behind
  // it.
  doctokenizerYYFindSections("\\section intro Introduction\n"
                             "\\\\section no\n"
                             "\\verbatim\n@section hidden x\n\\endverbatim\n"
                             "@anchor a1 \\section unknown x\n"
                             "\\subsection last",
                             d, 0, "t");
  EXPECT_EQ(toStd(Lumenta::sectionDict->find("intro")->fileName), "classA");
  EXPECT_EQ(toStd(Lumenta::sectionDict->find("a1")->fileName), "classA");
  EXPECT_EQ(toStd(Lumenta::sectionDict->find("hidden")->fileName), "old");
  EXPECT_EQ(toStd(Lumenta::sectionDict->find("last")->fileName), "classA");
  // A label without an entry is passed over and does not create one.
  EXPECT_EQ(Lumenta::sectionDict->find("unknown"), nullptr);

  // Each kind of label in a text of its own, after texts that name none.
  for (const char *label : {"p1", "s3", "an1"})
    Lumenta::sectionDict->append(label, new SectionInfo("", label, "", SectionInfo::Section, 1));
  Lumenta::sectionDict->append("no", new SectionInfo("old", "no", "", SectionInfo::Section, 1));
  // Before each label two texts without a usable label are scanned, one of them with a code block.
  // A finder that carried its state from one text into the next would overlook the label.
  for (const char *text : {"\\paragraph p1 P", "Plain @c text\n@subsubsection s3 Deep", "x \\anchor an1"})
  {
    doctokenizerYYFindSections("plain text", d, 0, "t");
    doctokenizerYYFindSections("\\b bold, \\code\n\\section no\n\\endcode", d, 0, "t");
    doctokenizerYYFindSections(text, d, 0, "t");
  }
  for (const char *label : {"p1", "s3", "an1"})
    EXPECT_EQ(toStd(Lumenta::sectionDict->find(label)->fileName), "classA") << label;
  EXPECT_EQ(toStd(Lumenta::sectionDict->find("no")->fileName), "old"); // inside the code block

  // A value that differs from the result, so that the change to an empty name can be seen. With no
  // definition passed, the finder clears the name and warns about the lack of context.
  Lumenta::sectionDict->find("intro")->fileName = "x";
  doctokenizerYYFindSections("\\section intro Introduction\n\\anchor !a1\n", 0, 0, "f.txt");
  EXPECT_EQ(toStd(Lumenta::sectionDict->find("intro")->fileName), "");
  std::string w = warnings();
  EXPECT_NE(w.find("f.txt:2: Warning: Found section/anchor intro without context"), std::string::npos) << w;
  EXPECT_NE(w.find("Unexpected character `!' while looking for section label or title"), std::string::npos) << w;
}

// Random, cut-short and damaged texts, read the way the parser reads them:
// argument states are entered after their commands and left at their end.
TEST_F(TokenizerTest, DamagedTextsAlwaysEndAndCountTheirLines)
{
  // Holds most of the constructs from the tests above, so that cutting or changing it leaves
  // blocks, quotes, tags and arguments open in many places.
  const std::string seed =
      "Brief \\b bold @c code. A::b(int) const; see http://x.org/a. a@b.cd\n"
      "\n- item\n  -# sub\n1. md\n.\n<table><tr><td a='1'>x</td></tr></table> &copy; &auml;\n"
      "\\code{.cpp}\nint x<y>;\n\\endcode \\verbatim\n v \n\\endverbatim \\ref a::b \"text\" "
      "\\param[in,out] a,b \\htmlonly <b>$(HOME)</b>\\endhtmlonly <!-- c --> \\section s T\n"
      "\\anchor an $Id: f $ {@link x} \\form#3 operator+() %Foo \"q\" \\cite k \\image html a.png\n";
  std::vector<std::string> texts = truncations(seed, 7);
  Mutator mutator(27);
  for (const std::string &m : mutator.maxEdits(6).copies(seed, 300)) texts.push_back(m);
  Rng rng(5);
  // Markup characters mixed with the letters needed to spell commands such as \code, \verbatim and
  // \ref by chance.
  const std::string alphabet = "ab \n\t\\@<>/&;#$%\"'.:-*+1()[]{}=!~|,codeverbatimrf";
  for (int i = 0; i < 200; i++)
  {
    std::string t;
    for (uint32_t n = rng.below(80); n > 0; n--) t += rng.from(alphabet);
    texts.push_back(t);
  }
  // Goes through the list twice, in the first half with Markdown on and in the second with it off.
  // With 10 texts, k = 13 reads text 3 with Markdown off.
  for (size_t k = 0; k < 2 * texts.size(); k++)
  {
    const std::string &text = texts[k % texts.size()];
    Lumenta::markdownSupport = k < texts.size();
    doctokenizerYYlineno = 1;
    doctokenizerYYinit(text.c_str(), "fuzz");
    int steps = 0;
    // Four steps for a byte, plus eight so that an empty text can also reach its end. Both loops
    // below count against this one limit.
    int limit = 4 * (int)text.size() + 8;
    for (int tok; steps < limit && (tok = doctokenizerYYlex()) != 0; steps++)
    {
      // Follows the <pre> tags as they come, since blank lines are reported differently inside
      // them.
      if (tok == TK_HTMLTAG && m_token.name == "pre") doctokenizerYYsetInsidePre(!m_token.endTag);
      if (tok != TK_COMMAND) continue;
      // A copy, because m_token is overwritten by the next read.
      QCString cmd = m_token.name;
      // Commands without an argument state give nullptr and the text goes on in the paragraph
      // state.
      StateSetter argState = cmd == "code"       ? doctokenizerYYsetStateCode
                             : cmd == "verbatim" ? doctokenizerYYsetStateVerbatim
                             : cmd == "htmlonly" ? doctokenizerYYsetStateHtmlOnly
                             : cmd == "ref"      ? doctokenizerYYsetStateRef
                             : cmd == "param"    ? doctokenizerYYsetStateParam
                             : cmd == "cite"     ? doctokenizerYYsetStateCite
                             : cmd == "section"  ? doctokenizerYYsetStateTitle
                             : cmd == "anchor"   ? doctokenizerYYsetStateAnchor
                             : cmd == "image"    ? doctokenizerYYsetStateFile
                                                 : nullptr;
      if (!argState) continue;
      argState();
      // Leaves on 0 or Ret_OK, the two ways in which an argument or raw block finishes. At the end
      // of the text the outer loop then gets its own 0.
      for (int arg; steps < limit && (arg = doctokenizerYYlex()) != 0 && arg != Ret_OK; steps++)
      {
      }
      doctokenizerYYsetStatePara();
    }
    ASSERT_LT(steps, limit) << "no end for: " << text;
    size_t newlines = 0;
    for (char c : text) newlines += c == '\n';
    size_t fakes = 0;
    for (size_t p = 0; (p = text.find("@_fakenl", p)) != std::string::npos; p++) fakes++;
    // The exact count is checked only where the lines of the input decide it: a "$(" may bring in
    // a value from the environment, and @_fakenl adds a line without a newline.
    if (text.find("$(") == std::string::npos && fakes == 0)
    {
      // Must hold even when the text breaks off inside a block or argument, as newlines taken by
      // unfinished matches count too.
      EXPECT_EQ(doctokenizerYYlineno, (int)(1 + newlines)) << text;
    }
  }
  // the section finder over the same texts
  for (const std::string &text : texts) doctokenizerYYFindSections(text.c_str(), 0, 0, "fuzz");
}
