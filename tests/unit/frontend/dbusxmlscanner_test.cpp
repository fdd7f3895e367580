// D-Bus interface files through DBusXMLScanner: each case is a document and
// the entry tree plus the messages it must give.
#include "frontend/dbusxmlscanner.h"
#include "frontend/scanner_support.h"
#include "config/message.h"
#include "model/arguments.h"
#include "testsupport/mutate.h"

using namespace std::string_literals;

namespace
{

const char *const kHead = "<?xml version=\"1.0\"?>\n";
// Binds the prefix `e` to the extension namespace, so that a body may use `e:struct`, `e:enum`,
// `e:namespace` and the like. The closing tag is not here; the loops add it behind the body.
const char *const kNode = "<node name=\"/x\" xmlns:e=\"https://lumenta.org/dtd/lumenta_dbusxml.dtd\">\n";

// One line per entry, children indented: section, name and type, then
// spec, initializer, brief and documentation when they are set, then the
// arguments ("[dir type name, ...]") when there are any.
void printDBusTree(const Entry *root, const std::string &strip, int depth, std::string &out)
{
  // An entry without children may have no list at all, so the pointer is tested before it is used.
  // The entry passed in is not printed itself, which is why the root never shows up in a tree.
  if (!root->children()) return;
  QListIterator<Entry> it(*root->children());
  // The iterator gives null behind the last entry, and that ends the loop. Entries are printed in
  // the order in which they were linked, so the expected trees fix that order too.
  for (const Entry *e; (e = it.current()); ++it)
  {
    // An empty name is replaced before it reaches std::string, which must not be built from a null
    // pointer.
    std::string name = e->name.isEmpty() ? "" : e->name.data();
    // Takes the temporary directory off the front of a file entry's name, so that the tree doesn't
    // depend on where the file was written. A name shorter than the prefix compares unequal and
    // stays whole.
    if (name.compare(0, strip.size(), strip) == 0) name = name.substr(strip.size());
    std::string line = std::string(2 * depth, ' ') + scanner_support::sectionName(e->section) +
                       " name=" + scanner_support::quoted(name.c_str()) + " type=" + scanner_support::quoted(e->type);
    // Left out when 0, so that an expected line shows just what was set. This goes for the
    // optional parts below as well: a missing ` doc=` in an expected line states that the entry
    // has no documentation.
    if (e->spec) line += " spec=" + scanner_support::hex(e->spec);
    if (!e->initializer.isEmpty()) line += std::string(" init=\"") + e->initializer.data() + "\"";
    if (!e->brief.isEmpty()) line += " brief=" + scanner_support::quoted(e->brief);
    if (!e->doc.isEmpty()) line += " doc=" + scanner_support::quoted(e->doc);
    // A list that exists but is empty prints no brackets, so a method without arguments looks the
    // same here whether it has an empty list or none. The argument text of such a method is
    // checked in a test of its own.
    if (e->argList && e->argList->count() > 0)
    {
      line += " [";
      QListIterator<Argument> ai(*e->argList);
      // Gives, for example, ` [in s a, out as b]`: direction, type and name, with the comma put
      // before an argument unless it is the first.
      for (const Argument *a; (a = ai.current()); ++ai)
        line += std::string(ai.atFirst() ? "" : ", ") + a->attrib.data() + " " +
                (a->type.isEmpty() ? "" : a->type.data()) + " " + a->name.data();
      line += "]";
    }
    out += line + "\n";
    // The same prefix is handed down, and the depth grows by one, which makes two blanks more of
    // indentation.
    printDBusTree(e, strip, depth + 1, out);
  }
}

// Gives the tests read(), which takes a document through the scanner and returns the tree and the
// messages as text. The settings that decide which warnings appear are fixed in SetUp(), because
// the tests compare the messages as a whole and one warning more would fail them.
class DBusXMLTest : public ScannerTest
{
protected:
  void SetUp() override
  {
    // The base class goes first here and last in TearDown(), so that the settings below are made
    // on top of its state and undone before it.
    ScannerTest::SetUp();
    Config_getBool("WARN_IF_DOC_ERROR") = TRUE;
    // Most of the documents hold no documentation comment and yet expect no message, so warnings
    // about undocumented entries have to stay off.
    Config_getBool("WARN_IF_UNDOCUMENTED") = FALSE;
    // The options were changed directly in the configuration. What is derived from them is brought
    // up to date here, before the warning format is set up.
    Config::optionsChanged();
    initWarningFormat();
  }
  void TearDown() override
  {
    resetWarningState();
    ScannerTest::TearDown();
  }

  // Both parts are plain text with the directory already removed, so that they can be compared
  // with literals and with the result of a second read.
  struct Result
  {
    std::string tree;
    std::string messages;
  };

  // Parses `text` written as x.xml (or no file at all when `text` is
  // null); file names in the tree and the messages lose their directory.
  static Result read(const char *text)
  {
    // Null stands for a file that doesn't exist, which is not the same as the empty text "", for
    // which a file is written.
    if (text == 0) return parse(0);
    // Takes the text up to its first NUL byte, as any C string. A document with a NUL in it has to
    // come as a std::string, which picks the overload below.
    std::string s(text);
    return parse(&s);
  }
  // A text that may hold NUL bytes.
  static Result read(const std::string &text) { return parse(&text); }
  static Result parse(const std::string *text)
  {
    TempDir dir;
    // file() is used just for the path when there is no text to write; the scanner is then sent to
    // a file that isn't there.
    std::string path = text ? dir.write("x.xml", *text) : dir.file("x.xml");
    Entry root;
    DBusXMLScanner scanner;
    QStrList files;
    // The messages go to stderr, so the capture has to start before the parsing and be taken right
    // after it. gtest allows one stderr capture at a time: leaving this function between the two
    // calls would break the next one.
    testing::internal::CaptureStderr();
    scanner.parseInput(path.c_str(), "ignored", &root, FALSE, files);
    Result r;
    r.messages = testing::internal::GetCapturedStderr();
    // The root lives on the stack, so the tree is turned into text before the function ends. The
    // slash belongs to the prefix; without it names would keep a leading one.
    printDBusTree(&root, dir.path() + "/", 0, r.tree);
    // Looks from the start again after each removal. It comes to an end because every round makes
    // the text shorter by the directory and its slash, hence the + 1 below.
    for (size_t at; (at = r.messages.find(dir.path() + "/")) != std::string::npos;)
      r.messages.erase(at, dir.path().size() + 1);
    return r;
  }
};

// The line of the file entry, with which the expected trees begin. The entries of the document are
// its siblings and not its children, so their lines start without indentation.
const char *const kFile = "SOURCE name=\"x.xml\" type=\"\"\n";

// A document given by its body alone, used by the two tests that wrap it into `kHead`, `kNode` and
// the closing tag.
struct Case
{
  const char *what;
  // A std::string and not a pointer, because one body holds NUL bytes and a pointer would lose its
  // length.
  std::string body; // between the node's start and end
  // What follows the line in `kFile`, two blanks for a level, with the last newline included.
  std::string tree; // below the file entry
  // The whole of stderr, so "" demands silence. Several messages stand in the order in which they
  // were given.
  std::string messages;
};

// Element cases inside a named node that declares the extension namespace.
TEST_F(DBusXMLTest, ElementsGiveTheirEntries)
{
  // The rows tell three outcomes apart. Some faults warn and keep the entry, such as the enum of
  // type "s" or an invalid signature. Others pass over one element with what it holds and read on:
  // the argument with direction "inout" is missing, while `b` after it is there. And a value
  // outside an enum stops the reading of the file. As a number to follow, "readwrite" expects
  // 0x60000000, which is the 0x20000000 of "read" and the 0x40000000 of "write" put together.
  const Case cases[] = {
      {"two dotted interfaces make their namespaces anew, annotations pass",
       "<interface name=\"org.example.Foo\"><annotation name=\"a\" value=\"b\"/></interface>\n"
       "<interface name=\"org.example.Bar\"/>\n",
       "NAMESPACE name=\"org\" type=\"namespace\"\n"
       "  NAMESPACE name=\"org::example\" type=\"namespace\"\n"
       "    CLASS name=\"org::example::Foo\" type=\"Interface\" spec=0x10\n"
       "NAMESPACE name=\"org\" type=\"namespace\"\n"
       "  NAMESPACE name=\"org::example\" type=\"namespace\"\n"
       "    CLASS name=\"org::example::Bar\" type=\"Interface\" spec=0x10\n",
       ""},
      {"directions default to in in a method and out in a signal, which may say so",
       "<interface name=\"I\"><method name=\"m\"><arg name=\"a\" type=\"s\"/>"
       "<arg name=\"b\" type=\"as\" direction=\"out\"/></method>\n"
       "<signal name=\"s\"><arg name=\"c\" type=\"a{sv}\"/><arg name=\"d\" type=\"u\" direction=\"out\"/>"
       "</signal></interface>\n",
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" [in s a, out as b]\n"
       "  FUNCTION name=\"s\" type=\"void\" [out a{sv} c, out u d]\n",
       ""},
      {"properties carry their access, read-write is refused",
       "<interface name=\"I\"><property name=\"p\" type=\"v\" access=\"readwrite\"/>\n"
       "<property name=\"r\" type=\"u\" access=\"read\"/>\n"
       "<property name=\"q\" type=\"u\" access=\"read-write\"/></interface>\n",
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  VARIABLE name=\"p\" type=\"v\" spec=0x60000000\n"
       "  VARIABLE name=\"r\" type=\"u\" spec=0x20000000\n",
       "x.xml:5: Warning: Property with invalid access attribute \"read-write\" found.\n"},
      {"a struct records its signature; a relative named type looks only in the innermost scope",
       "<e:struct name=\"Point\"><e:member name=\"x\" type=\"i\"/><e:member name=\"y\" type=\"i\"/></e:struct>\n"
       "<e:struct name=\"Segment\"><e:member name=\"a\" named-type=\"::Point\"/>"
       "<e:member name=\"b\" named-type=\"Point\"/></e:struct>\n"
       "<interface name=\"I\"><method name=\"m\"><arg name=\"s\" named-type=\"::Segment\"/></method></interface>\n",
       "CLASS name=\"Point\" type=\"Point struct\" spec=0x20\n"
       "  VARIABLE name=\"x\" type=\"i\"\n"
       "  VARIABLE name=\"y\" type=\"i\"\n"
       "CLASS name=\"Segment\" type=\"Segment struct\" spec=0x20\n"
       "  VARIABLE name=\"a\" type=\"Point\"\n"
       "  VARIABLE name=\"b\" type=\"\"\n"
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" [in Segment s]\n",
       "x.xml:4: Warning: Undefined named type \"Segment::Point\" used.\n"},
      {"the signature of a struct of named types holds their names",
       "<e:struct name=\"P\"><e:member name=\"x\" type=\"i\"/></e:struct>\n"
       "<e:struct name=\"S\"><e:member name=\"a\" named-type=\"::P\"/></e:struct>\n"
       "<interface name=\"I\"><property name=\"p\" named-type=\"::S\" type=\"(P)\" access=\"read\"/>"
       "<property name=\"q\" named-type=\"::S\" type=\"((i))\" access=\"read\"/></interface>\n",
       "CLASS name=\"P\" type=\"P struct\" spec=0x20\n"
       "  VARIABLE name=\"x\" type=\"i\"\n"
       "CLASS name=\"S\" type=\"S struct\" spec=0x20\n"
       "  VARIABLE name=\"a\" type=\"P\"\n"
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  VARIABLE name=\"p\" type=\"S\" spec=0x20000000\n"
       "  VARIABLE name=\"q\" type=\"S\" spec=0x20000000\n",
       "x.xml:5: Warning: Type \"((i))\" does not match up with previous definition of named type \"S\" "
       "(which was \"(P)\".\n"},
      {"enumerations and flag sets, with an odd base type and a type declared twice",
       "<e:namespace name=\"N\"><e:enum name=\"E\" type=\"s\"><e:value name=\"a\" value=\"1\"/>"
       "<e:value name=\"b\"/></e:enum>\n"
       "<e:flagset name=\"F\"><e:value name=\"c\" value=\"4\"/></e:flagset>\n"
       "<e:enum name=\"E\"/></e:namespace>\n"
       "<interface name=\"I\"><property name=\"p\" named-type=\"::N::E\" access=\"write\"/></interface>\n",
       "NAMESPACE name=\"N\" type=\"namespace\"\n"
       "  ENUM name=\"N::E\" type=\"N::E enum\"\n"
       "    VARIABLE name=\"a\" type=\"N::E\" init=\"1\"\n"
       "    VARIABLE name=\"b\" type=\"N::E\"\n"
       "  ENUM name=\"N::F\" type=\"N::F enum\"\n"
       "    VARIABLE name=\"c\" type=\"N::F\" init=\"4\"\n"
       "  ENUM name=\"N::E\" type=\"N::E enum\"\n"
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  VARIABLE name=\"p\" type=\"N::E\" spec=0x40000000\n",
       "x.xml:3: Warning: Invalid enum type \"s\" found.\n"
       "x.xml:5: Warning: Named type \"N::E\" is already defined.\n"},
      {"every valid signature is kept as written and silent, an invalid one is kept with a warning",
       "<interface name=\"I\"><method name=\"m\"><arg name=\"a\" type=\"a{sa{sv}}\"/><arg name=\"b\" "
       "type=\"aa{sv}\"/><arg name=\"c\" type=\"(uu)\"/><arg name=\"d\" type=\"aau\"/><arg name=\"e\" "
       "type=\"a{ss}\"/><arg name=\"f\" type=\"aay\"/><arg name=\"g\" type=\"a(ayuay)\"/><arg name=\"h\" "
       "type=\"h\"/></method>\n"
       "<method name=\"bad\"><arg name=\"a\" type=\"a{vs}\"/><arg name=\"b\" type=\"(ii\"/><arg name=\"c\" "
       "type=\"ii\"/><arg name=\"d\" type=\"()\"/><arg name=\"e\" type=\"{ss}\"/><arg name=\"f\" "
       "type=\"a\"/></method>\n<e:method name=\"n\"/></interface>\n",
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" [in a{sa{sv}} a, in aa{sv} b, in (uu) c, in aau d, in a{ss} e, "
       "in aay f, in a(ayuay) g, in h h]\n"
       "  FUNCTION name=\"bad\" type=\"void\" [in a{vs} a, in (ii b, in ii c, in () d, in {ss} e, in a f]\n",
       "x.xml:4: Warning: Invalid D-Bus type signature \"a{vs}\" found.\n"
       "x.xml:4: Warning: Invalid D-Bus type signature \"(ii\" found.\n"
       "x.xml:4: Warning: Invalid D-Bus type signature \"ii\" found.\n"
       "x.xml:4: Warning: Invalid D-Bus type signature \"()\" found.\n"
       "x.xml:4: Warning: Invalid D-Bus type signature \"{ss}\" found.\n"
       "x.xml:4: Warning: Invalid D-Bus type signature \"a\" found.\n"},
      {"an argument with a direction other than in or out is passed over, the signal stays",
       "<interface name=\"A\"/>\n<interface name=\"B\"><signal name=\"s\">\n<arg name=\"a\" type=\"s\" "
       "direction=\"inout\"/><arg name=\"b\" type=\"u\"/></signal></interface>\n",
       "CLASS name=\"A\" type=\"Interface\" spec=0x10\n"
       "CLASS name=\"B\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"s\" type=\"void\" [out u b]\n",
       "x.xml:5: Warning: Invalid direction found. The element and what it holds are not read.\n"},
      {"a node inside the node is passed over with what it holds, named or not",
       "<interface name=\"A\"/>\n<node name=\"n\"><interface name=\"C\"/></node><interface name=\"B\"/>\n"
       "<node/>\n",
       "CLASS name=\"A\" type=\"Interface\" spec=0x10\n"
       "CLASS name=\"B\" type=\"Interface\" spec=0x10\n",
       "x.xml:4: Warning: Node inside a node. The element and what it holds are not read.\n"
       "x.xml:5: Warning: Node inside a node. The element and what it holds are not read.\n"},
      {"an unnamed method is passed over with its arguments and comments, the next one is read",
       "<interface name=\"A\"><!--* Unnamed. --><method><!--* Inside. --><arg name=\"a\" type=\"s\"/></method>\n"
       "<method name=\"m\"/></interface>\n",
       "CLASS name=\"A\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\"\n",
       "x.xml:3: Warning: Method or signal without a name found.\n"},
      {"a value inside an enumeration nested in the value has no enumeration to go to",
       "<e:enum name=\"E\"><e:value name=\"a\"><e:enum name=\"F\"/></e:value></e:enum>\n",
       "ENUM name=\"E\" type=\"E enum\"\n"
       "  ENUM name=\"E::F\" type=\"E::F enum\"\n",
       "x.xml:3: Warning: Value found outside an enum. The rest of the file is not read.\n"},
      {"an element where it cannot stand is passed over; what it holds is not linked",
       "<interface name=\"A\"><method name=\"m\"><arg name=\"a\" type=\"s\">\n"
       "<property name=\"p\" type=\"s\" access=\"read\"/></arg></method></interface>\n",
       "CLASS name=\"A\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" [in s a]\n",
       "x.xml:4: Warning: Property found inside a method or signal. The element and what it holds are not "
       "read.\n"},
  };
  for (const Case &c : cases)
  {
    // The std::string has to come first, since two plain pointers cannot be added. The closing tag
    // goes behind the body, so bodies must leave the node open.
    std::string doc = std::string(kHead) + kNode + c.body + "</node>\n";
    // Goes through the overload for C strings, which is enough because no body of this table holds
    // a NUL byte.
    Result r = read(doc.c_str());
    // The tree and the messages are checked apart and neither check ends the test, so a row that
    // goes wrong in both shows both.
    EXPECT_EQ(r.tree, kFile + c.tree) << c.what;
    EXPECT_EQ(r.messages, c.messages) << c.what;
  }
}

// Files that are missing, empty or not XML at all.
TEST_F(DBusXMLTest, UnreadableFilesKeepTheirFileEntry)
{
  const struct
  {
    const char *what;
    const char *text;
    std::string messages;
  } cases[] = {
      {"missing", nullptr, ""},
      {"empty", "", ""},
      {"white space", " \n\n", ""},
      {"unclosed element", "<node name=\"n\">\n<interface name=\"A\">\n",
       "x.xml:3: Warning: <interface> at line 2 is not closed before the end of the file.\n"},
      {"no XML", "text\n", "x.xml:1: Warning: error while parsing element. The rest of the file is not read.\n"},
  };
  for (const auto &c : cases)
  {
    Result r = read(c.text);
    // Compares just the file entry and leaves open what was made of a broken document after it,
    // such as the interface that is never closed. With no newline in the tree, npos + 1 wraps to 0
    // and the first line is empty, so the check fails in the normal way.
    std::string firstLine = r.tree.substr(0, r.tree.find('\n') + 1);
    EXPECT_EQ(firstLine, kFile) << c.what;
    // A missing file is expected to be silent here, like an empty one or one of white space.
    EXPECT_EQ(r.messages, c.messages) << c.what;
  }
}

// The root node may omit its name, as interface files commonly do.
TEST_F(DBusXMLTest, AnonymousRootNodeHoldsItsInterfaces)
{
  // The second form declares a namespace under the prefix `doc` that the document goes on not to
  // use; it must change nothing. Neither document has an XML declaration, so this also shows that
  // the scanner does without one.
  for (const char *node : {"<node>", "<node xmlns:doc=\"http://www.freedesktop.org/dbus/1.0/doc.dtd\">"})
  {
    Result r = read(std::string(node) + "\n<interface name=\"A\"><method name=\"m\"/></interface></node>\n");
    // `kFile` is made a std::string first, because both it and the literal after it are pointers,
    // which + does not join.
    EXPECT_EQ(r.tree, std::string(kFile) + "CLASS name=\"A\" type=\"Interface\" spec=0x10\n"
                                           "  FUNCTION name=\"m\" type=\"void\"\n")
        << node;
    EXPECT_EQ(r.messages, "") << node;
  }
}

// Where a documentation comment goes, by its marks and its place.
TEST_F(DBusXMLTest, CommentsDocumentTheirEntries)
{
  // A comment waits for the element after it, unless a `<` sends it back to what came before. In
  // the row with two in a row, "First." is still waiting when "Second." arrives, so it goes to the
  // interface, the entry made last, and "Second." waits on for the method. The blanks at both ends
  // of the expected texts are part of the result. The row with NUL bytes needs the `s` suffix, as
  // a plain literal would end at the first one; a digit right after `\0` would be read as part of
  // the escape.
  const Case cases[] = {
      {"\"*\" documents the next entry with a brief, \"!\" without",
       "<interface name=\"I\">\n<!--* Plays. More text. -->\n<method name=\"m\"/>\n"
       "<!--! Stops. More text. -->\n<method name=\"n\"/></interface>\n",
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" brief=\" Plays.\" doc=\" More text.  \"\n"
       "  FUNCTION name=\"n\" type=\"void\" doc=\" Stops. More text.  \"\n",
       ""},
      {"\"<\" after an argument's start documents the method; a plain comment nothing",
       "<interface name=\"I\"><method name=\"m\"><arg name=\"a\" type=\"s\"/>\n"
       "<!--!< The method. --><!-- plain --></method></interface>\n",
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" doc=\" The method.  \" [in s a]\n",
       ""},
      {"\"<\" after a dotted interface's start documents its innermost namespace",
       "<interface name=\"a.b.I\"><!--!< Of b. --></interface>\n",
       "NAMESPACE name=\"a\" type=\"namespace\"\n"
       "  NAMESPACE name=\"a::b\" type=\"namespace\" doc=\" Of b.  \"\n"
       "    CLASS name=\"a::b::I\" type=\"Interface\" spec=0x10\n",
       ""},
      {"of two comments in a row the first goes to the entry made last",
       "<interface name=\"I\"><!--! First. --><!--! Second. --><method name=\"m\"/>"
       "<!--! After the last. --></interface>\n",
       "CLASS name=\"I\" type=\"Interface\" spec=0x10 doc=\" First.  \"\n"
       "  FUNCTION name=\"m\" type=\"void\" doc=\" Second.  \"\n",
       ""},
      {"a block that asks for a new entry leaves the element's entry to the element",
       "<interface name=\"I\"><!--! \\class Other\n Text. --><method name=\"m\"/></interface>\n",
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" doc=\" Text.  \"\n",
       ""},
      {"a NUL byte in a comment is a blank, as in every other reader",
       "<interface name=\"I\">\n<!--* Plays\0on. More\0text. -->\n<method name=\"m\"/></interface>\n"s,
       "CLASS name=\"I\" type=\"Interface\" spec=0x10\n"
       "  FUNCTION name=\"m\" type=\"void\" brief=\" Plays on.\" doc=\" More text.  \"\n",
       ""},
  };
  for (const Case &c : cases)
  {
    std::string doc = std::string(kHead) + kNode + c.body + "</node>\n";
    // Passes the std::string itself and not its c_str(), which would cut the document at the first
    // NUL byte.
    Result r = read(doc);
    EXPECT_EQ(r.tree, kFile + c.tree) << c.what;
    EXPECT_EQ(r.messages, c.messages) << c.what;
  }
}

// What the summary rows and the XML show of a method: its argument text,
// and each argument's own comment.
TEST_F(DBusXMLTest, MethodsCarryTheirArgumentTextAndArgumentComments)
{
  // The first argument states its direction, the second leaves it out and gets "in" by default,
  // the third is "out". Comments stand before the first and the third but not the second, so a
  // comment that slips to a neighbour shows. The method without arguments and the signal are there
  // for their argument texts.
  std::string doc = std::string(kHead) + kNode +
                    "<interface name=\"I\">\n<!--* Adds. -->\n<method name=\"Add\">\n"
                    "<!--* The first. --><arg name=\"a\" type=\"i\" direction=\"in\"/>\n"
                    "<arg name=\"b\" type=\"i\"/>\n<!--* The result. -->\n"
                    "<arg name=\"sum\" type=\"a{sv}\" direction=\"out\"/>\n</method>\n"
                    "<method name=\"Reapply\"/>\n<signal name=\"Changed\"><arg name=\"v\" type=\"s\"/></signal>\n"
                    "</interface></node>\n";
  // The steps of parse() are written out here, because the test looks at the entries themselves
  // and read() gives back just text. The root has to live to the end of the test, as the pointers
  // taken below go into its tree.
  TempDir dir;
  std::string path = dir.write("x.xml", doc);
  Entry root;
  DBusXMLScanner scanner;
  QStrList files;
  testing::internal::CaptureStderr();
  scanner.parseInput(path.c_str(), "ignored", &root, FALSE, files);
  // None of these comments may cause a warning, and the capture has to be closed in any case.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Copies the child pointers into a vector so that they can be counted and indexed. An entry
  // without a list gives an empty vector. The entries stay owned by the tree.
  auto children = [](const Entry *e) {
    std::vector<const Entry *> v;
    if (e->children())
      for (QListIterator<Entry> it(*e->children()); it.current(); ++it) v.push_back(it.current());
    return v;
  };
  // Found by name and not by position, since the file entry is also a child of the root.
  const Entry *iface = nullptr;
  for (const Entry *e : children(&root))
    if (e->name == "I") iface = e;
  // Ends the test here, as the pointer is used right below.
  ASSERT_NE(iface, nullptr);
  std::vector<const Entry *> members = children(iface);
  // Also guards the indexes 0 to 2 that follow, which are in document order: `Add`, `Reapply`,
  // `Changed`.
  ASSERT_EQ(members.size(), 3u);
  const Entry *add = members[0];
  // The text is made of the arguments as they were understood: `b` appears with "in" though the
  // document doesn't say so.
  EXPECT_EQ(std::string(add->args.data()), "(in i a, in i b, out a{sv} sum)");
  EXPECT_EQ(std::string(add->brief.data()), " Adds.");
  // find() gives -1 when the text isn't there. The method's own comment is its brief, so a hit in
  // `doc` would mean that a comment meant for an argument had been added to the method.
  EXPECT_EQ(add->doc.find("first"), -1) << "an argument's comment went to its method: " << add->doc.data();
  std::vector<const Argument *> args;
  for (QListIterator<Argument> ai(*add->argList); ai.current(); ++ai) args.push_back(ai.current());
  // Has to hold before the three arguments are indexed.
  ASSERT_EQ(args.size(), 3u);
  // An argument's comment comes without the blanks around it, unlike the brief of the method,
  // which keeps its leading one.
  EXPECT_EQ(std::string(args[0]->docs.data()), "The first.");
  // `b` has no comment of its own and must not take over one from `a` before it or from `sum`
  // behind it.
  EXPECT_TRUE(args[1]->docs.isEmpty());
  EXPECT_EQ(std::string(args[2]->docs.data()), "The result.");
  // A method without arguments still gets a text, an empty pair of parentheses.
  EXPECT_EQ(std::string(members[1]->args.data()), "()");
  // In a signal the direction defaults to "out".
  EXPECT_EQ(std::string(members[2]->args.data()), "(out s v)");
}

// Comments in the gdbus-codegen form are not read: a file documented only
// so gets one warning; a plain note, or a file with comments of ours, none.
TEST_F(DBusXMLTest, CodegenCommentsGetOneWarning)
{
  const char *const warning =
      "x.xml:3: Warning: comments of the form <!-- Name: text --> and @arg: text are not read; write <!--* text --> "
      "before an element (or <!--*< text --> after it) to document it.\n";
  // The three rows mark the border of the warning. `org.example.A:` followed by text is the form
  // it is about. The licence line also has a name, a colon and a text, but must stay silent. And a
  // single `<!--*` comment anywhere in the file, here before the method, is enough to suppress the
  // warning for a comment of the other form before it.
  const struct
  {
    const char *what;
    const char *body;
    std::string messages;
  } cases[] = {
      {"the codegen form before the interface and its method",
       "<!-- org.example.A:\n   @short_description: An animal. -->\n<interface name=\"org.example.A\">"
       "<!-- Poke:\n @sad: Sad. --><method name=\"Poke\"><arg name=\"sad\" type=\"b\"/></method></interface>\n",
       warning},
      {"a licence header is no codegen comment",
       "<!-- SPDX-License-Identifier: MIT -->\n<interface name=\"org.example.A\"/>\n", ""},
      {"a file that also documents in our form",
       "<!-- org.example.A: An animal. -->\n<interface name=\"org.example.A\"><!--* Pokes. -->"
       "<method name=\"Poke\"/></interface>\n",
       ""},
  };
  for (const auto &c : cases)
  {
    std::string doc = std::string(kHead) + kNode + c.body + "</node>\n";
    // Looks at the messages alone; the trees are no concern of this test.
    EXPECT_EQ(read(doc).messages, c.messages) << c.what;
  }
}

// The node makes no entry of its own. When the second comment comes, the entry made last is the
// file's, so "First." goes there. "Second." waits past the node's start for the next entry, the
// interface, even though it stands before the node.
TEST_F(DBusXMLTest, CommentBeforeTheNodeDocumentsTheFile)
{
  Result r = read("<!--! First. --><!--! Second. --><node name=\"n\"><interface name=\"I\"/></node>");
  EXPECT_EQ(r.tree, "SOURCE name=\"x.xml\" type=\"\" doc=\" First.  \"\n"
                    "CLASS name=\"I\" type=\"Interface\" spec=0x10 doc=\" Second.  \"\n");
}

TEST_F(DBusXMLTest, NothingToPreprocessOrHighlight)
{
  // Needs no document: the answer must be the same for any of the extensions, before anything has
  // been parsed.
  DBusXMLScanner scanner;
  for (const char *ext : {".xml", ".c", ""}) EXPECT_FALSE(scanner.needsPreprocessing(ext));
}

// One sound document that holds the main elements side by side: a namespace with a struct and an
// enum, a dotted interface, a method with a named type, a signal and a property. It also has
// comments before and after elements, one with a command that asks for a new entry. Damage at
// different places thus meets different states of the reader.
const char *const kSeed =
    "<?xml version=\"1.0\"?>\n<!--* The file. -->\n"
    "<node name=\"/a\" xmlns:e=\"https://lumenta.org/dtd/lumenta_dbusxml.dtd\">\n"
    "<e:namespace name=\"N\"><e:struct name=\"P\"><e:member name=\"x\" type=\"i\"/></e:struct>\n"
    "<e:enum name=\"E\"><e:value name=\"a\" value=\"1\"/><!--!< A. --></e:enum></e:namespace>\n"
    "<interface name=\"org.x.I\"><!--* An interface. -->\n"
    "<method name=\"m\"><arg name=\"a\" named-type=\"::N::P\" direction=\"in\"/><!--!< \\class C --></method>\n"
    "<signal name=\"s\"><arg name=\"b\" type=\"as\"/></signal>\n"
    "<property name=\"p\" type=\"u\" access=\"read\"/></interface></node>\n";

// Damaged documents: the reading ends, every entry it made is linked or
// freed (the sanitizer's leak check), the tree is sound, at most one
// warning says the rest of the file is not read, and no message goes
// without the file's name.
TEST_F(DBusXMLTest, DamagedDocumentsGiveSoundTrees)
{
  // Three sorts of damage go into one list: texts that end too early, copies changed with
  // characters of the markup, and copies changed with other bytes.
  std::vector<std::string> inputs = truncations(kSeed, 3);
  Mutator syntax(48);
  // Markup characters and letters that occur in the names of elements and attributes. Changes made
  // of these are more likely to give another well-formed tag or a wrong name than random bytes,
  // and so get further into the reader.
  syntax.alphabet("<>/=\"!-*: \nabeimnprstuv");
  for (const std::string &t : syntax.copies(kSeed, 150)) inputs.push_back(t);
  // Has no alphabet set, unlike the one above, and makes fewer copies.
  Mutator anyByte(4848);
  for (const std::string &t : anyByte.copies(kSeed, 40)) inputs.push_back(t);
  for (const std::string &t : inputs)
  {
    // Goes through c_str(), so a copy with a NUL byte in it is read up to that byte.
    Result r = read(t.c_str());
    // The file entry is always there (a comment may have made it a page).
    ASSERT_FALSE(r.tree.empty()) << t;
    // Counts the messages that say the reading was given up. Two of them would mean that the
    // reader went on after it had said it would not.
    size_t stops = 0;
    // Moving on by one after a hit keeps the search from finding the same place again.
    for (size_t at = 0; (at = r.messages.find("The rest of the file is not read", at)) != std::string::npos; at++)
      stops++;
    // These checks end the test at the first bad input and print it, since the input can't be told
    // from the source line.
    ASSERT_LE(stops, 1u) << t << r.messages;
    // Case matters: the ordinary warning "error while parsing element" has a small letter and is
    // allowed.
    ASSERT_EQ(r.messages.find("Error"), std::string::npos) << t << r.messages;
    // Reads the same text again in a directory of its own. The trees can be compared because the
    // directory is taken off the names. A difference would mean that something of the first
    // reading was carried over into the second.
    Result again = read(t.c_str());
    ASSERT_EQ(again.tree, r.tree) << t;
  }
}

} // namespace
