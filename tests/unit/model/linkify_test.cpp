// Automatic linking of declaration text, its sink over the output list, and
// the argument-list, template-list and example texts.
#include "model/linkify.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/example.h"
#include "model/groupdef.h"
#include "model/memberlist.h"
#include "output/recording_generator.h"
#include "testsupport/resolve_support.h"
#include "pages/linkwriter.h"

namespace
{

// Writes text as it is, a link as [text->file#anchor] and a break as "|n|".
class TextRecorder : public TextGeneratorIntf
{
public:
  void writeString(const char *s, bool) const override { out += s ? s : ""; }
  void writeBreak(int indent) const override { out += "|" + std::to_string(indent) + "|"; }
  void writeLink(const char *, const char *file, const char *anchor, const char *text) const override
  {
    out += std::string("[") + text + "->" + (file ? file : "") + "#" + (anchor ? anchor : "") + "]";
    links++;
  }
  mutable std::string out;
  mutable int links = 0;
};

class LinkifyTest : public ResolveModelTest
{
protected:
  std::string linkify(const char *text, Definition *scope = 0, Definition *self = 0, bool autoBreak = false,
                      int indentLevel = 0)
  {
    TextRecorder rec;
    linkifyText(rec, scope, 0, self, text, autoBreak, true, false, indentLevel);
    return rec.out;
  }
  static std::string linkTo(const char *word, Definition *d)
  {
    return std::string("[") + word + "->" + str(d->getOutputFileBase()) + "#" + str(d->anchor()) + "]";
  }
};

TEST_F(LinkifyTest, WordsLinkToClassesTypedefsAndMembers)
{
  NamespaceDef *ns_ = ns("ns");
  ClassDef *c = cls("Cls", ns_);
  ClassDef *str_ = cls("string", ns("std"));
  EXPECT_EQ(linkify("ns.Cls x"), linkTo("ns.Cls", c) + " x");
  EXPECT_EQ(linkify("ns::Cls *p"), linkTo("ns::Cls", c) + " *p");
  EXPECT_EQ(linkify("const std::string &"), "const " + linkTo("std::string", str_) + " &");

  // a typedef and a class of one name: linked once, to the typedef
  MemberDef *td = typedefIn(Lumenta::globalScope, "Both", "struct Both");
  td->setFileDef(file("both.h"));
  cls("Both");
  TextRecorder rec;
  linkifyText(rec, 0, 0, 0, "Both");
  EXPECT_EQ(rec.links, 1);
  EXPECT_EQ(rec.out, linkTo("Both", td));

  // members through getDefs, protocols, and nothing for a namespace
  ClassDef *holder = cls("Holder");
  MemberDef *value = mem(holder, "value", "()", MemberType_Variable, "int");
  EXPECT_EQ(linkify("value + 1", holder), linkTo("value", value) + " + 1");
  ClassDef *proto = cls("Proto-p");
  EXPECT_EQ(linkify("id<Proto>"), "id<" + linkTo("Proto", proto) + ">");
  EXPECT_EQ(linkify("ns"), "ns");
}

TEST_F(LinkifyTest, DigitsStringsAndSelf)
{
  ClassDef *c = cls("Cls");
  MemberDef *f = mem(c, "f", "(int)");
  MemberDef *fOverload = mem(c, "f", "(double)");
  EXPECT_EQ(linkify("0x1F Cls"), "0x1F Cls") << "a word after a digit stops all linking";
  EXPECT_EQ(linkify("Cls 0x1F Cls"), linkTo("Cls", c) + " 0x1F Cls");
  // only the gap before a word counts quotes
  EXPECT_EQ(linkify("f(\"abc def\") Cls", c), linkTo("f", f) + "(\"abc def\") Cls");
  EXPECT_EQ(linkify("Cls", 0, c), "Cls") << "never linked from its own text";
  EXPECT_EQ(linkify("f", c, fOverload), "f") << "an overload of self is not linked";
  EXPECT_EQ(linkify(""), "");
  TextRecorder rec;
  linkifyText(rec, 0, 0, 0, 0);
  EXPECT_EQ(rec.out, "");
}

// While the model is frozen the targets of a word are remembered per scope
// and file, but what the text's own symbol rules out is decided every time.
TEST_F(LinkifyTest, FrozenModelLinksAsBefore)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  ClassDef *c = cls("Cls");
  MemberDef *f = mem(c, "f", "(int)");
  MemberDef *fOverload = mem(c, "f", "(double)");
  MemberDef *g = mem(c, "g", "()");
  ClassDef *holder = cls("Holder");
  MemberDef *td = typedefIn(holder, "T", "int");
  td->setFileDef(file("t.h"));
  ClassDef *globalT = cls("T");
  NamespaceDef *n = ns("N");
  ClassDef *k = cls("K", n);
  FileDef *usingFile = file("u.cpp");
  usingFile->addUsingDirective(n);
  FileDef *plain = file("p.cpp");
  // classes that hold "T" through a base or an outer class, and one that
  // holds nothing of it and finds what the global scope finds
  ClassDef *heir = cls("Heir");
  heir->insertBaseClass(holder, "Holder", Public, Normal);
  ClassDef *inner = cls("Inner", holder);
  ClassDef *free = cls("Free");

  struct Case
  {
    const char *text;
    Definition *scope;
    Definition *self;
    FileDef *fd;
    std::string expected;
  };
  const Case cases[] = {
      {"Cls", 0, 0, 0, linkTo("Cls", c)},
      {"Cls", 0, c, 0, "Cls"},
      {"f", c, 0, 0, linkTo("f", f)},
      {"f", c, fOverload, 0, "f"},
      {"f", c, g, 0, linkTo("f", f)},
      {"T", holder, 0, 0, linkTo("T", td)},
      {"T", holder, holder, 0, linkTo("T", globalT)}, // the typedef is self's own
      {"K", 0, 0, usingFile, linkTo("K", k)},
      {"K", 0, 0, plain, "K"},
      // words that name nothing, met from several scopes
      {"none", c, 0, 0, "none"},
      {"none", holder, 0, 0, "none"},
      {"N::none", 0, 0, usingFile, "N::none"},
      {"T", 0, 0, 0, linkTo("T", globalT)},
      {"T", heir, 0, 0, linkTo("T", td)},
      {"T", inner, 0, 0, linkTo("T", td)},
      {"T", free, 0, 0, linkTo("T", globalT)},
      // a word met again in one text links again, or stays unlinked again
      {"f(Cls f, Cls)", c, 0, 0, linkTo("f", f) + "(" + linkTo("Cls", c) + " " + linkTo("f", f) + ", " + linkTo("Cls", c) + ")"},
      {"f f", c, fOverload, 0, "f f"},
      {"N.K N::K N.K", 0, 0, 0, linkTo("N.K", k) + " " + linkTo("N::K", k) + " " + linkTo("N.K", k)},
      {"none none", c, 0, 0, "none none"},
  };
  for (bool frozen : {false, true})
  {
    setModelFrozen(frozen);
    for (int round = 0; round < 2; round++)
    {
      for (const Case &cs : cases)
      {
        SCOPED_TRACE(std::string(frozen ? "frozen: " : "") + cs.text + (cs.self ? " in its own text" : ""));
        TextRecorder rec;
        linkifyText(rec, cs.scope, cs.fd, cs.self, cs.text, false, true, false, 0);
        EXPECT_EQ(rec.out, cs.expected);
      }
    }
  }
}

// A word that named nothing while the model was frozen links to what a
// later building pass adds under its name, once the model is frozen anew.
TEST_F(LinkifyTest, WordsThatNamedNothingLinkAfterTheModelChanged)
{
  struct Thaw
  {
    ~Thaw() { setModelFrozen(false); }
  } thaw;
  ClassDef *holder = cls("Holder");
  setModelFrozen(true);
  EXPECT_EQ(linkify("Later later", holder), "Later later");
  setModelFrozen(false);
  ClassDef *later = cls("Later");
  MemberDef *member = mem(holder, "later", "()");
  setModelFrozen(true);
  EXPECT_EQ(linkify("Later later", holder), linkTo("Later", later) + " " + linkTo("later", member));
  EXPECT_EQ(linkify("Later later", 0), linkTo("Later", later) + " later");
}

// The calls the sink gets for words among odd characters: an empty piece
// of text is no call's text at all (a null), a word runs on through
// "~!$\.:" and digits, and high bytes are letters.
TEST_F(LinkifyTest, WordsAmongOddCharactersAndEmptyPieces)
{
  class CallLog : public TextGeneratorIntf
  {
  public:
    void writeString(const char *s, bool) const override { out += s ? "'" + std::string(s) + "' " : "0 "; }
    void writeBreak(int indent) const override { out += "|" + std::to_string(indent) + "| "; }
    void writeLink(const char *, const char *, const char *, const char *text) const override
    {
      out += "[" + std::string(text) + "] ";
    }
    mutable std::string out;
  };
  cls("Cls", ns("ns"));
  struct Case
  {
    const char *text;
    const char *calls;
  };
  const Case cases[] = {
      {"x, y", "0 'x' ', ' 'y' 0 "},
      {"~A b", "'~' 'A' ' ' 'b' 0 "},
      {"a~b!c$d", "0 'a~b!c$d' 0 "},
      {"ns\\Cls *p", "0 [ns\\Cls] ' *' 'p' 0 "},
      {"ns.Cls::x", "0 'ns.Cls::x' 0 "},
      {"_x1(", "0 '_x1' '(' "},
      {"\xc3\xa9t\xc3\xa9 ns::Cls", "0 '\xc3\xa9t\xc3\xa9' ' ' [ns::Cls] 0 "},
      {"1abc Cls", "'1abc Cls' "},
      {"((", "'((' "},
      {"Cls Cls", "0 'Cls' ' ' 'Cls' 0 "},
  };
  for (const Case &cs : cases)
  {
    CallLog log;
    linkifyText(log, 0, 0, 0, cs.text);
    EXPECT_EQ(log.out, cs.calls) << "text: " << cs.text;
  }
}

TEST_F(LinkifyTest, LongTextsBreakAfterThirtyColumns)
{
  const char *shortText = "aaaa, bbbb, cccc, dddd, eeee, ffff"; // 34 bytes
  EXPECT_EQ(linkify(shortText, 0, 0, true), shortText);
  const char *longText = "const aaaaaaaa &x, const bbbbbbbb &y, const cccccccc &z";
  std::string out = linkify(longText, 0, 0, true);
  EXPECT_EQ(out, "const aaaaaaaa &x, const |0|bbbbbbbb &y, const cccccccc &z");
  EXPECT_EQ(linkify(longText, 0, 0, false), longText);
  EXPECT_EQ(linkify("std::vector<aaaaaaaaaaaaaaaaaaaaaaaaaa> xxxxxxxxxxxxxxxx", 0, 0, true, 1),
            "std::vector|2|<aaaaaaaaaaaaaaaaaaaaaaaaaa>|2| xxxxxxxxxxxxxxxx");
}

TEST_F(LinkifyTest, SinkOverTheOutputList)
{
  OutputList ol(TRUE);
  RecordingGenerator *html = new RecordingGenerator(OutputGenerator::Html, "html");
  ol.add(html);
  TextGeneratorOLImpl gen(ol);
  gen.writeBreak(2);
  gen.writeString("a b", true);
  gen.writeString("a b", false);
  gen.writeString(0, false);
  gen.writeLink("ext", "file", "anc", "text");
  std::vector<std::string> expected = {
      "lineBreak(\"typebreak\")",  "writeNonBreakableSpace(3)",
      "writeNonBreakableSpace(3)", "docify(\"a\")",
      "writeNonBreakableSpace(1)", "docify(\"b\")",
      "docify(\"a b\")",           "writeObjectLink(\"ext\", \"file\", \"anc\", \"text\")"};
  EXPECT_EQ(html->log, expected);
}

TEST_F(LinkifyTest, ArgumentAndTemplateListTexts)
{
  ArgumentList al;
  Argument *cb = new Argument;
  cb->type = "void (*)(int)";
  cb->name = "cb";
  al.append(cb);
  EXPECT_EQ(str(argListToString(&al)), "(void(*cb)(int))");
  Argument *c = new Argument;
  c->type = "char";
  c->name = "c";
  c->array = "[10]";
  c->defval = "0";
  al.append(c);
  al.constSpecifier = TRUE;
  al.pureSpecifier = TRUE;
  EXPECT_EQ(str(argListToString(&al)), "(void(*cb)(int), char c[10]=0) const =0");
  EXPECT_EQ(str(argListToString(&al, false, false)), "(void(*cb)(int), char c[10]) const =0");
  cb->canType = "Canon";
  EXPECT_EQ(str(argListToString(&al, true, false)), "(Canon cb, char c[10]) const =0");
  EXPECT_EQ(str(argListToString(0)), "");

  std::unique_ptr<ArgumentList> tl(args("<class T, int N>"));
  tl->at(0)->name.resize(0);
  tl->at(0)->type = "class T";
  tl->at(1)->name.resize(0);
  tl->at(1)->type = "int N";
  EXPECT_EQ(str(tempArgListToString(tl.get())), "< T, N >");
  ArgumentList variance;
  Argument *v = new Argument;
  v->type = "out";
  v->name = "T";
  variance.append(v);
  EXPECT_EQ(str(tempArgListToString(&variance)), "< out T >");
  ArgumentList empty;
  EXPECT_EQ(str(tempArgListToString(&empty)), "<>");
  EXPECT_EQ(str(tempArgListToString(0)), "");
}

TEST_F(LinkifyTest, ExampleSentenceAndAnchors)
{
  ExampleSDict ed;
  for (const char *name : {"one.cpp", "two.cpp"})
  {
    Example *e = new Example;
    e->name = name;
    e->file = QCString(name).left(3) + "_8cpp-example";
    e->anchor = "_a0";
    ed.append(name, e);
  }
  OutputList ol(TRUE);
  RecordingGenerator *html = new RecordingGenerator(OutputGenerator::Html, "html");
  RecordingGenerator *latex = new RecordingGenerator(OutputGenerator::Latex, "latex");
  ol.add(html);
  ol.add(latex);
  writeExample(ol, &ed);
  EXPECT_EQ(html->calls("writeObjectLink("),
            (std::vector<std::string>{"writeObjectLink(null, \"one_8cpp-example\", \"_a0\", \"one.cpp\")",
                                      "writeObjectLink(null, \"two_8cpp-example\", \"_a0\", \"two.cpp\")"}));
  EXPECT_EQ(latex->calls("writeObjectLink("),
            (std::vector<std::string>{"writeObjectLink(null, \"one_8cpp-example\", null, \"one.cpp\")",
                                      "writeObjectLink(null, \"two_8cpp-example\", null, \"two.cpp\")"}));
  EXPECT_EQ(html->calls("writeString(").back(), "writeString(\".\")");

  ClassDef *cd = cls("Anch");
  MemberDef *local = mem(cd, "local");
  MemberDef *ext = mem(cd, "ext");
  ext->setReference("ext.tag");
  MemberList ml;
  ml.append(local);
  ml.append(ext);
  setAnchors(&ml);
  EXPECT_EQ(str(local->anchor()).substr(0, 1), "a");
  EXPECT_EQ(str(local->anchor()).size(), 33u);
  setAnchors(0);
}

// Members alike on one page take the first anchor salt that is free, in
// list order, also where some come with a salt from an earlier page; a list
// seen twice on a page keeps its anchors.
TEST_F(LinkifyTest, AnchorsOfMembersAlikeOnOnePage)
{
  ClassDef *c = cls("C");
  auto alike = [&] {
    MemberDef *md = mem(c, "f", "(int)");
    md->setAnchor();
    return md;
  };
  std::vector<MemberDef *> first;
  MemberList firstPage;
  for (int i = 0; i < 5; i++) firstPage.append(first.emplace_back(alike()));
  PageAnchors taken;
  makeAnchorsUnique(&firstPage, taken);
  std::set<std::string> anchors;
  for (int i = 0; i < 5; i++)
  {
    EXPECT_EQ(first[i]->anchorSalt(), i);
    anchors.insert(str(first[i]->anchor()));
  }
  EXPECT_EQ(anchors.size(), 5u);

  // a second page: first[3] keeps salt 3, first[0] moves past the new ones
  MemberDef *b = alike();
  MemberDef *d = alike();
  MemberDef *e = alike();
  MemberList secondPage;
  for (MemberDef *md : {b, first[3], d, first[0], e}) secondPage.append(md);
  PageAnchors taken2;
  for (int round = 0; round < 2; round++)
  {
    makeAnchorsUnique(&secondPage, taken2);
    EXPECT_EQ(b->anchorSalt(), 0);
    EXPECT_EQ(first[3]->anchorSalt(), 3);
    EXPECT_EQ(d->anchorSalt(), 1);
    EXPECT_EQ(first[0]->anchorSalt(), 2);
    EXPECT_EQ(e->anchorSalt(), 4) << "past the salt first[3] holds";
  }
  EXPECT_EQ(taken2.size(), 5u);

  // a member shown through another member of its group has that one's
  // anchor whatever its own salt: it keeps it, and the page is done
  GroupDef gd("a.h", 1, "g", "G");
  MemberDef *shown = alike();
  MemberDef *through = alike();
  shown->setGroupDef(&gd, Grouping::GROUPING_INGROUP, "a.h", 1, TRUE, shown);
  through->setGroupDef(&gd, Grouping::GROUPING_INGROUP, "a.h", 1, TRUE, shown);
  MemberList groupPage;
  for (MemberDef *md : {shown, through}) groupPage.append(md);
  PageAnchors taken3;
  makeAnchorsUnique(&groupPage, taken3);
  EXPECT_EQ(str(through->anchor()), str(shown->anchor()));
  EXPECT_EQ(shown->anchorSalt(), 0);
  shown->setGroupDef(0, Grouping::GROUPING_LOWEST, 0, 0, FALSE, 0);
  through->setGroupDef(0, Grouping::GROUPING_LOWEST, 0, 0, FALSE, 0);
}

} // namespace
