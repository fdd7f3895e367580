/*
 * Checks the search index in its server-side forms, a binary search.idx and an XML file, and in
 * its client-side form, a script plus one result page and data file per first letter. The
 * server-side tests announce a document with setCurrentDoc, add words to it, write the index into
 * a temporary directory and read it back. The client-side tests fill the global class, member-name
 * and page dictionaries instead, and writeJavascriptSearchIndex takes its entries from those. That
 * state is global, so the client fixture resets it before and after each test. The last tests run
 * the embedded script under node and in a browser, because typed text must be encoded exactly as
 * the index encodes names.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ftextstream.h"
#include "base/resources.h"
#include "index/searchindex.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/membername.h"
#include "model/pagedef.h"
#include "qgstring.h"
#include "testsupport/classdef_support.h"
#include "testsupport/tempdir.h"

namespace
{

// Returns the whole file as bytes. A file that cannot be opened gives an empty string, not an
// error, so a missing file shows up as a failed search for expected text.
std::string readFile(const std::string &name)
{
  // Binary mode matters: search.idx holds 0 bytes and raw integers, and the readers address it by
  // byte offset, so no byte may be translated.
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Reads search.idx the way the server-side search script does.
class IdxReader
{
public:
  // Copies the data, so a reader can be built from a temporary and stays valid when the file is
  // written again.
  explicit IdxReader(const std::string &data) : m_d(data) {}
  // Reads four bytes, highest first: 00 04 00 04 gives 262148. There is no range check, so pos + 3
  // must lie inside the data.
  int intAt(size_t pos) const
  {
    // Going through unsigned char keeps bytes of 0x80 and above from being sign-extended and
    // spoiling the other bits of the sum.
    const unsigned char *p = (const unsigned char *)m_d.data() + pos;
    return (int)((uint)p[0] << 24 | (uint)p[1] << 16 | (uint)p[2] << 8 | (uint)p[3]);
  }
  // Reads up to the next 0 byte, which is how words, titles and URLs end in the file. At the very
  // end of the data it finds the terminator of c_str() and gives an empty string; pos must not go
  // beyond that.
  std::string stringAt(size_t pos) const { return std::string(m_d.c_str() + pos); }
  // Offset of the statistics of `word`, 0 when it is not indexed.
  int statsOf(const std::string &word) const
  {
    // The first two bytes choose one of 65536 buckets: "fo" is 102 * 256 + 111 = 26223, whose
    // table entry is at 4 + 4 * 26223 = 104896. A one-letter word takes its terminating 0 as the
    // second byte; the word must not be empty.
    int b = (unsigned char)word[0] * 256 + (unsigned char)word[1];
    int p = intAt(4 + 4 * b);
    // Offset 0 is the start of the file header, so it can never be a word list and is free to mean
    // an empty bucket.
    if (p == 0) return 0;
    // An entry is the word, its 0 byte and a four-byte statistics offset, hence size + 5 to the
    // next one and size + 1 to the offset. For "foo" that is 8 and 4. An empty word ends the list.
    for (std::string w; !(w = stringAt(p)).empty(); p += (int)w.size() + 5)
      if (w == word) return intAt(p + w.size() + 1);
    return 0;
  }
  struct Hit
  {
    std::string title, url;
    // The number as stored: twice the count of occurrences, plus 1 if any of them had high
    // priority.
    int freq;
  };
  // Returns the documents that hold the word, in file order, or an empty vector if it is not
  // indexed. The statistics are a count n followed by n pairs of document offset and frequency.
  std::vector<Hit> hits(const std::string &word) const
  {
    std::vector<Hit> result;
    int s = statsOf(word);
    if (s == 0) return result;
    int n = intAt(s);
    for (int i = 0; i < n; i++)
    {
      // Pair i starts at s + 4 + 8 * i, after the count; its frequency follows four bytes later.
      // For i = 1 these are s + 12 and s + 16.
      int u = intAt(s + 4 + 8 * i);
      std::string title = stringAt(u);
      // The URL has no offset of its own: it starts right behind the 0 byte that ends the title.
      result.push_back(Hit{title, stringAt(u + title.size() + 1), intAt(s + 8 + 8 * i)});
    }
    return result;
  }
  size_t size() const { return m_d.size(); }

private:
  std::string m_d;
};

// Gives each test a class Foo, a struct Bar and a directory to write to. The test framework builds
// a new fixture object for every test, so the directory is not shared between tests.
class SearchIndexTest : public ClassModelTest
{
protected:
  void SetUp() override
  {
    // The base fixture goes first, since klass() below works on the model it prepares.
    ClassModelTest::SetUp();
    m_foo = klass("Foo");
    m_bar = klass("Bar", ClassDef::Struct);
  }
  // Writes the index to search.idx in the test's directory and returns a reader on its contents. A
  // second call in one test uses the same file name, but readers returned earlier keep their own
  // copy.
  IdxReader written(SearchIndex &si)
  {
    std::string name = m_dir.path() + "/search.idx";
    si.write(name.c_str());
    return IdxReader(readFile(name));
  }
  TempDir m_dir;
  ClassDef *m_foo = 0;
  ClassDef *m_bar = 0;
};

// One run of the word splitter: the words to add, then the words that must and must not be found
// afterwards. There must be at least one input word, because the first one labels the failures.
struct WordCase
{
  const char *prefix; // IGNORE_PREFIX
  std::vector<const char *> words;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

TEST_F(SearchIndexTest, WordsAreLowerCasedBucketedAndSplit)
{
  // A capital starts a further entry holding the rest of the word: "abCd" also gives "cd". One at
  // the second position does not, so "aBc" gives no "bc". Only ASCII letters are lowered here: the
  // capital in the last case keeps its bytes, unlike in searchId. The literals are broken before
  // "e" because a hex escape takes in every hex digit that follows it.
  const WordCase cases[] = {
      {"", {"x"}, {}, {"x"}},
      {"", {"xy"}, {"xy"}, {}},
      {"", {"aBc"}, {"abc"}, {"bc"}},
      {"", {"abCd"}, {"abcd", "cd"}, {"bcd"}},
      {"", {"getValueFromList"}, {"getvaluefromlist", "valuefromlist", "fromlist", "list"}, {"romlist"}},
      {"m_", {"m_itemCount"}, {"m_itemcount", "itemcount", "count"}, {"_itemcount"}},
      {"",
       {"Gr\xc3\xb6\xc3\x9f"
        "e"},
       {"gr\xc3\xb6\xc3\x9f"
        "e"},
       {}},
      {"", {"\xc3\x96l"}, {"\xc3\x96l"}, {"\xc3\xb6l"}},
  };
  for (const WordCase &c : cases)
  {
    SCOPED_TRACE(c.words[0]);
    // The option list is global and would otherwise carry the prefix of one case into the next.
    Config_getList("IGNORE_PREFIX").clear();
    if (*c.prefix) Config_getList("IGNORE_PREFIX").append(c.prefix);
    // Follows every direct change of an option in these tests; the changes are made through
    // references, which by themselves announce nothing.
    Config::optionsChanged();
    resetAllState();
    SearchIndex si;
    si.setCurrentDoc(m_foo, 0, FALSE);
    for (const char *w : c.words) si.addWord(w, FALSE);
    for (const std::string &w : c.present)
    {
      IndexWord *iw = si.findWord(w.c_str());
      ASSERT_NE(iw, nullptr) << w;
      // The same bucket number as in the file, taken from the word as indexed and not as added:
      // "aBc" is looked for under "ab".
      int b = (unsigned char)w[0] * 256 + (unsigned char)w[1];
      EXPECT_TRUE(si.bucket(b).containsRef(iw)) << w;
      // One occurrence without priority counts 2, as the lowest bit is kept for the priority.
      EXPECT_EQ(iw->urls().find(0)->freq, 2) << w;
    }
    for (const std::string &w : c.absent) EXPECT_EQ(si.findWord(w.c_str()), nullptr) << w;
  }
}

TEST_F(SearchIndexTest, FrequencyCountsOccurrencesAndKeepsThePriorityBit)
{
  SearchIndex si;
  si.setCurrentDoc(m_foo, 0, FALSE);
  si.addWord("Foo", FALSE);
  si.addWord("foo", TRUE);
  si.addWord("FOO", FALSE);
  // Three spellings fall together as "foo": 3 occurrences * 2 + 1 for the single high-priority one
  // = 7. The later low-priority word does not clear the bit.
  EXPECT_EQ(si.findWord("foo")->urls().find(0)->freq, 7);
  EXPECT_EQ(si.bucket('f' * 256 + 'o').count(), 1u);
}

TEST_F(SearchIndexTest, DocumentsPerAnchorAndPerListing)
{
  SearchIndex si;
  si.addWord("early", FALSE); // before any document: dropped
  si.setCurrentDoc(m_foo, "a1", FALSE);
  si.addWord("one", FALSE);
  si.setCurrentDoc(m_foo, "a2", FALSE);
  si.addWord("two", FALSE);
  // With TRUE as last argument the file is announced as a source listing, whose URL is the page
  // with "_source" in its name.
  FileDef *fd = own(new FileDef("/src/", "a.cpp"));
  si.setCurrentDoc(fd, "l00001", TRUE);
  si.addWord("line", FALSE);
  si.setCurrentDoc(fd, "l00002", TRUE); // a listing is one document
  si.addWord("line", FALSE);
  // Another document comes in between, so that the next call has to find the earlier entry again
  // and not merely stay on the current one.
  si.setCurrentDoc(m_bar, 0, FALSE);
  si.setCurrentDoc(m_foo, "a1", FALSE); // known again: current again
  si.addWord("again", FALSE);
  IdxReader r = written(si);
  ASSERT_EQ(r.hits("line").size(), 1u);
  // Two occurrences in one document, 2 * 2. Had each line become a document there would be two
  // hits of 2. The URL keeps the anchor announced first, l00001.
  EXPECT_EQ(r.hits("line")[0].freq, 4);
  EXPECT_EQ(r.hits("line")[0].url, "a_8cpp_source.html#l00001");
  EXPECT_EQ(r.hits("line")[0].title, "a.cpp");
  EXPECT_TRUE(r.hits("early").empty());
  ASSERT_EQ(r.hits("one").size(), 1u);
  EXPECT_EQ(r.hits("one")[0].url, "classFoo.html#a1");
  EXPECT_EQ(r.hits("two")[0].url, "classFoo.html#a2");
  ASSERT_EQ(r.hits("again").size(), 1u);
  EXPECT_EQ(r.hits("again")[0].url, "classFoo.html#a1");
}

TEST_F(SearchIndexTest, FileLayoutReadsBack)
{
  SearchIndex si;
  si.setCurrentDoc(m_foo, 0, FALSE);
  // Gives "foo" a frequency of 3 in Foo (one occurrence, with priority) and, further down, 2 in
  // Bar, so that the two hits can be told apart.
  si.addWord("foo", TRUE);
  si.addWord("fox", FALSE);
  si.setCurrentDoc(m_bar, 0, FALSE);
  si.addWord("foo", FALSE);
  IdxReader r = written(si);
  EXPECT_EQ(readFile(m_dir.path() + "/search.idx").substr(0, 4), "LUMS");
  // Bucket "fo" holds both words in order of first occurrence, then a 0 byte.
  int p = r.intAt(4 + 4 * ('f' * 256 + 'o'));
  // The word lists start directly after the header: 4 bytes of magic plus 65536 * 4 bytes of
  // bucket table = 262148. "fo" is the only bucket in use, so its list comes first.
  EXPECT_EQ(p, 262148);
  EXPECT_EQ(r.stringAt(p), "foo");
  // "foo", its 0 byte and the four-byte offset take 8 bytes, and "fox" takes another 8, which puts
  // the closing 0 byte at p + 16.
  EXPECT_EQ(r.stringAt(p + 8), "fox");
  EXPECT_EQ(r.stringAt(p + 16), "");
  // The first table entry, bucket 0, has no words and therefore holds 0.
  EXPECT_EQ(r.intAt(4), 0);
  // Statistics start aligned.
  EXPECT_EQ(r.statsOf("foo") % 4, 0);
  auto hits = r.hits("foo");
  ASSERT_EQ(hits.size(), 2u);
  // Sorted by URL because the checks below do not depend on the order in which the file lists the
  // documents of a word.
  std::sort(hits.begin(), hits.end(), [](auto &a, auto &b) { return a.url < b.url; });
  EXPECT_EQ(hits[0].url, "classFoo.html");
  EXPECT_EQ(hits[0].title, "class Foo");
  EXPECT_EQ(hits[0].freq, 3);
  EXPECT_EQ(hits[1].url, "structBar.html");
  EXPECT_EQ(hits[1].title, "struct Bar");
  EXPECT_EQ(hits[1].freq, 2);
}

TEST_F(SearchIndexTest, TitlesByKind)
{
  NamespaceDef *nd = own(new NamespaceDef("a.h", 1, 1, "N"));
  MemberDef *md = add(m_foo, "bar", "()");
  SearchIndex si;
  si.setCurrentDoc(nd, 0, FALSE);
  si.addWord("nsword", FALSE);
  // A member is announced with its own anchor, and its title carries the class as scope: "Member
  // Foo::bar".
  si.setCurrentDoc(md, md->anchor(), FALSE);
  si.addWord("memword", FALSE);
  IdxReader r = written(si);
  EXPECT_EQ(r.hits("nsword")[0].title, "Namespace N");
  EXPECT_EQ(r.hits("memword")[0].title, "Member Foo::bar");
}

TEST_F(SearchIndexTest, EmptyProjectHoldsOnlyHeaderAndDocuments)
{
  SearchIndex none;
  // The bucket table has its full size even without a single word.
  EXPECT_EQ(written(none).size(), 262148u);
  SearchIndex one;
  one.setCurrentDoc(m_foo, 0, FALSE);
  IdxReader r = written(one);
  // A document is written even if no word refers to it. Without word lists or statistics it
  // follows the table at once: 9 + 13 characters and two 0 bytes make 262172 in all.
  EXPECT_EQ(r.size(), 262148u + std::string("class Foo").size() + std::string("classFoo.html").size() + 2);
  EXPECT_EQ(r.stringAt(262148), "class Foo");
}

TEST_F(SearchIndexTest, UnwritableIndexIsReported)
{
  // A directory of that name makes the write fail whatever rights the user running the test has.
  std::filesystem::create_directory(m_dir.path() + "/search.idx");
  SearchIndex si;
  // Only one capture of stderr can be active at a time, so this one is ended before the next
  // begins.
  testing::internal::CaptureStderr();
  si.write((m_dir.path() + "/search.idx").c_str());
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Cannot write " + m_dir.path() + "/search.idx: it is not a regular file\n"), std::string::npos)
      << out;
  // A file that cannot be created gets the writer's own words.
  testing::internal::CaptureStderr();
  si.write((m_dir.path() + "/no/such/search.idx").c_str());
  out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Failed to open file '" + m_dir.path() + "/no/such/search.idx' for writing..."), std::string::npos)
      << out;
}

//------------------------------------------------------------------------

class ExternalSearchTest : public SearchIndexTest
{
};

TEST_F(ExternalSearchTest, DocumentsInFirstAnnouncedOrderWithEscapedFields)
{
  // Both kinds of slash separate path parts here: only "proj" arrives in the tag field.
  Config_getString("EXTERNAL_SEARCH_ID") = "dir/sub\\proj";
  Config::optionsChanged();
  MemberDef *md = add(m_foo, "op", "(A<b> &x)");
  SearchIndexExternal se;
  // Added before any document is announced, so it must not turn up in the file.
  se.addWord("lost", FALSE);
  se.setCurrentDoc(m_bar, 0, FALSE);
  // A leading underscore is accepted, while "(paren" below is dropped: the text field holds
  // "_under more" only.
  se.addWord("_under", FALSE);
  se.addWord("(paren", FALSE);
  se.setCurrentDoc(md, "x1", FALSE);
  // The priority flag chooses the field: TRUE sends a word to "keywords", FALSE to "text". Words
  // are joined by single spaces and markup characters are escaped, so this one comes out as
  // K&amp;R.
  se.addWord("K&R", TRUE);
  se.addWord("cmp", TRUE);
  se.setCurrentDoc(m_bar, 0, FALSE); // continues the first entry
  se.addWord("more", FALSE);
  std::string name = m_dir.path() + "/searchdata.xml";
  se.write(name.c_str());
  // Compared as a whole, which also fixes the order of documents and fields. A field without words
  // is still written, empty, whereas "args" is written for the function and not for the struct.
  EXPECT_EQ(readFile(name), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<add>\n"
                            "  <doc>\n"
                            "    <field name=\"type\">struct</field>\n"
                            "    <field name=\"name\">Bar</field>\n"
                            "    <field name=\"tag\">proj</field>\n"
                            "    <field name=\"url\">structBar.html</field>\n"
                            "    <field name=\"keywords\"></field>\n"
                            "    <field name=\"text\">_under more</field>\n"
                            "  </doc>\n"
                            "  <doc>\n"
                            "    <field name=\"type\">function</field>\n"
                            "    <field name=\"name\">Foo::op</field>\n"
                            "    <field name=\"args\">(A&lt; b &gt; &amp;x)</field>\n"
                            "    <field name=\"tag\">proj</field>\n"
                            "    <field name=\"url\">classFoo.html#x1</field>\n"
                            "    <field name=\"keywords\">K&amp;R cmp</field>\n"
                            "    <field name=\"text\"></field>\n"
                            "  </doc>\n"
                            "</add>\n");
}

TEST_F(ExternalSearchTest, NoTagWithoutProjectId)
{
  // No project id is set in this test, and a class has no arguments, so neither optional field may
  // appear.
  SearchIndexExternal se;
  se.setCurrentDoc(m_foo, 0, FALSE);
  std::string name = m_dir.path() + "/searchdata.xml";
  se.write(name.c_str());
  std::string text = readFile(name);
  EXPECT_EQ(text.find("name=\"tag\""), std::string::npos);
  EXPECT_EQ(text.find("name=\"args\""), std::string::npos);
}

//------------------------------------------------------------------------
// Client-side index files

TEST(SearchIdTest, EveryOtherByteIsHex)
{
  // Letters and digits stay, and any other byte becomes an underscore and two hex digits. The
  // underscore itself is escaped too ("a_b9" gives "a_5fb9"), so a plain name cannot pass for an
  // escaped one. Folding works on characters, not bytes, and can change the first byte as well: d0
  // a0 becomes d1 80. A character without a lower-case partner, such as c3 97, keeps its bytes.
  const std::pair<const char *, const char *> cases[] = {
      {"Foo::bar", "foo_3a_3abar"},
      {"~Foo", "_7efoo"},
      {"a_b9", "a_5fb9"},
      {"", ""},
      // letters fold to lower case as the search script folds what is typed
      {"\xc3\x96l", "_c3_b6l"},
      {"\xc3\x97", "_c3_97"},
      {"\xce\xa3", "_cf_83"},
      {"\xd0\xa0", "_d1_80"},
      {"\xc5\xb8", "_c3_bf"},
      {"\xc4\xb0", "_c4_b0"},
      // bytes that form no character stay as they are
      {"\xc3", "_c3"},
      {"\xff\xc3\x96", "_ff_c3_b6"},
      {"\xc0\x80", "_c0_80"},
  };
  // An empty string may have a null data pointer, from which a std::string must not be built; the
  // check maps it to "".
  for (auto &c : cases) EXPECT_EQ(std::string(searchId(c.first).data() ? searchId(c.first).data() : ""), c.second);
}

// Adds the global state the client-side writer works from: the output directory, the class
// dictionary and, through addNamed, the member names. A test that adds further global dictionaries
// must remove them itself.
class ClientSearchTest : public SearchIndexTest
{
protected:
  void SetUp() override
  {
    // Has to run first, since the classes it creates are put into the dictionary below.
    SearchIndexTest::SetUp();
    // The collected index is global; without the reset a test could see entries of an earlier one.
    resetJavascriptSearchIndex();
    Config_getString("HTML_OUTPUT") = m_dir.path().c_str();
    Config::optionsChanged();
    std::filesystem::create_directory(m_dir.path() + "/search");
    Lumenta::classSDict = new ClassSDict(17);
    Lumenta::classSDict->append("Foo", m_foo);
    Lumenta::classSDict->append("Bar", m_bar);
  }
  // Undoes SetUp in reverse: the collected index goes first, then the dictionary, and the base
  // fixture's model last.
  void TearDown() override
  {
    resetJavascriptSearchIndex();
    drop(Lumenta::classSDict);
    SearchIndexTest::TearDown();
  }
  // Files a member under its name, as the member-name pass does.
  MemberDef *addNamed(ClassDef *cd, const char *name, const char *args = "()", const char *type = "int",
                      MemberType kind = MemberType_Function)
  {
    // The member-name registry owns the member.
    ArgumentList *al = ModelTestBase::args(args);
    // The argument list is deleted right after the member is built, so the member must not rely on
    // it afterwards. The parameter args hides the helper of that name, hence the qualified call
    // above.
    MemberDef *md = new MemberDef("a.h", 10, 1, type, name, args, 0, Public, Normal, FALSE, Member, kind, 0, al);
    delete al;
    md->setMemberClass(cd);
    // The link is made in both directions: the member knows its class and the class lists the
    // member.
    cd->insertMember(md);
    md->setBriefDescription("A member.", "a.h", 1);
    // Members of one name share one entry: three calls with "get" leave a single MemberName
    // holding three members.
    MemberName *mn = Lumenta::memberNameSDict->find(name);
    if (mn == 0)
    {
      mn = new MemberName(name);
      Lumenta::memberNameSDict->append(name, mn);
    }
    mn->append(md);
    return md;
  }
  // Gives "" for a file that does not exist; use exists() where the difference matters.
  std::string search(const char *file) { return readFile(m_dir.path() + "/search/" + file); }
  bool exists(const char *file) { return std::filesystem::exists(m_dir.path() + "/search/" + file); }
};

TEST_F(ClientSearchTest, LetterFilesGroupNamesWithoutRegardToCase)
{
  addNamed(m_bar, "foo");
  addNamed(m_foo, "~Foo");
  writeJavascriptSearchIndex();
  // File names end in the hex code of the first letter in lower case: "Foo" goes to 66, "~Foo" to
  // 7e.
  std::string classes = search("classes_66.js");
  // rfind with position 0 can match only at the start, so this tests how the file begins.
  EXPECT_EQ(classes.rfind("var searchData=\n[\n  ['foo',['Foo',[", 0), 0u) << classes;
  // An entry that is alone under its name has an empty label. In all_66.js the class and the
  // member share the group "foo", and each is labelled to tell them apart.
  EXPECT_NE(classes.find("['../classFoo.html',1,'']"), std::string::npos) << classes;
  std::string all = search("all_66.js");
  EXPECT_NE(all.find("  ['foo',['Foo',['../classFoo.html',1,'Foo'],['../structBar.html"), std::string::npos) << all;
  EXPECT_NE(all.find("',1,'Bar::foo()']]]"), std::string::npos) << all;
  EXPECT_TRUE(exists("functions_7e.js"));
  EXPECT_NE(search("functions_7e.js").find("['_7efoo',['~Foo',"), std::string::npos);
  std::string page = search("classes_66.html");
  EXPECT_NE(page.find("<script type=\"text/javascript\" src=\"classes_66.js\"></script>\n"), std::string::npos);
  // The page is a fixed frame around the script, so its line count does not depend on how many
  // names it shows.
  EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 26);
  EXPECT_TRUE(exists("nomatches.html"));
  std::string script = search("search.js");
  EXPECT_EQ(script.rfind("// Search script generated by lumenta\n", 0), 0u);
}

// A friend class, struct or union is left out when HIDE_FRIEND_COMPOUNDS
// hides it; a friend function never is.
TEST_F(ClientSearchTest, HiddenFriendCompoundsAreNotSearched)
{
  addNamed(m_foo, "Baz", "", "friend class", MemberType_Friend);
  addNamed(m_foo, "qux", "()", "friend void", MemberType_Friend);
  for (bool hide : {false, true})
  {
    // the letter files of the last round go, so that only this round's are read
    std::filesystem::remove_all(m_dir.path() + "/search");
    std::filesystem::create_directory(m_dir.path() + "/search");
    resetJavascriptSearchIndex();
    Config_getBool("HIDE_FRIEND_COMPOUNDS") = hide;
    Config::optionsChanged();
    writeJavascriptSearchIndex();
    for (const char *file : {"all_62.js", "related_62.js"})
    {
      // Looks for the entry and not just for the file, because class Bar puts all_62.js there even
      // when the friend class is hidden.
      bool listed = exists(file) && search(file).find("['baz',['Baz',") != std::string::npos;
      EXPECT_EQ(listed, !hide) << file << " hide=" << hide;
    }
    for (const char *file : {"all_71.js", "related_71.js"})
      EXPECT_NE(search(file).find("['qux',['qux',"), std::string::npos) << file << " hide=" << hide;
  }
  // The option is global, so it is put back for the tests that follow.
  Config_getBool("HIDE_FRIEND_COMPOUNDS") = FALSE;
  Config::optionsChanged();
}

TEST_F(ClientSearchTest, ManyNamesInOneLetterKeepTheirGroups)
{
  SearchIndexList sl;
  std::vector<ClassDef *> classes;
  // 7919 shares no factor with 3000, so i * 7919 % 3000 runs through every number from 0 to 2999
  // once, in scattered order: 0, 1919, 838 and so on. That gives 3000 distinct names that do not
  // arrive sorted.
  for (int i = 0; i < 3000; i++) classes.push_back(klass(("N" + std::to_string((i * 7919) % 3000)).c_str()));
  for (ClassDef *cd : classes) sl.append(cd);
  for (ClassDef *cd : classes) sl.append(cd); // the same name again joins its group
  ASSERT_EQ(sl.count(), 3000);
  sl.sort();
  for (int i = 0; i < sl.count(); i++)
  {
    ASSERT_EQ(sl.at(i)->count(), 2u) << i;
    if (i > 0)
    {
      // The order is that of text without regard to case, not of numbers: "N10" comes before "N2".
      EXPECT_LE(qstricmp(sl.at(i - 1)->getFirst()->localName(), sl.at(i)->getFirst()->localName()), 0);
    }
  }
  // Groups are looked up by the lower-case name, while the entry keeps its own spelling.
  EXPECT_EQ(sl.find("n17")->getFirst()->name(), QCString("N17"));
}

// Every page writes the menu; it follows the categories the index shows
// when they change, and the labels after a reset.
TEST_F(ClientSearchTest, TheSearchMenuFollowsTheCategoriesShown)
{
  // The stream lives in an inner block so that it is finished before the text is read. When
  // nothing was written the data pointer may be null, which is turned into "".
  auto menu = []() {
    QGString text;
    {
      FTextStream t(&text);
      writeSearchCategories(t);
    }
    return std::string(text.data() ? text.data() : "");
  };
  writeJavascriptSearchIndex();
  std::string first = menu();
  EXPECT_NE(first.find("OnSelectItem(1)\"><span class=\"SelectionMark\">&#160;</span>Classes</a>"), std::string::npos);
  // There are only classes so far, so "All" and "Classes" take the numbers 0 and 1 and no third
  // entry exists.
  EXPECT_EQ(first.find("OnSelectItem(2)"), std::string::npos);
  EXPECT_EQ(menu(), first);
  addNamed(m_bar, "foo");
  // The menu reflects the last index written, so the new member counts only after this call.
  writeJavascriptSearchIndex();
  EXPECT_NE(menu().find("OnSelectItem(2)\"><span class=\"SelectionMark\">&#160;</span>Functions</a>"),
            std::string::npos);
  resetJavascriptSearchIndex();
  EXPECT_EQ(menu(), "");
}

TEST_F(ClientSearchTest, EmptyCategoriesAreRenumberedDensely)
{
  addNamed(m_bar, "foo");
  writeJavascriptSearchIndex();
  QGString menu;
  {
    FTextStream t(&menu);
    writeSearchCategories(t);
  }
  std::string m = menu.data();
  // The numbers follow the categories shown, without gaps. The script uses the same numbers for
  // its section names, so menu and script must agree or a choice would open the wrong category.
  EXPECT_NE(m.find("OnSelectItem(0)\"><span class=\"SelectionMark\">&#160;</span>All</a>"), std::string::npos);
  EXPECT_NE(m.find("OnSelectItem(1)\"><span class=\"SelectionMark\">&#160;</span>Classes</a>"), std::string::npos);
  EXPECT_NE(m.find("OnSelectItem(2)\"><span class=\"SelectionMark\">&#160;</span>Functions</a>"), std::string::npos);
  EXPECT_EQ(m.find("OnSelectItem(3)"), std::string::npos);
  std::string script = search("search.js");
  EXPECT_NE(script.find("var indexSectionNames =\n{\n  0: \"all\",\n  1: \"classes\",\n  2: \"functions\"\n};\n"),
            std::string::npos);
  // One character per byte value, '1' where a letter file exists. Bar sets 'b'; Foo and the member
  // foo both set 'f'.
  std::string letters(256, '0');
  letters['b'] = letters['f'] = '1';
  EXPECT_NE(script.find("  0: \"" + letters + "\",\n"), std::string::npos);
}

TEST_F(ClientSearchTest, OverloadsShowTheirArguments)
{
  // Members of one name are listed by class and argument list, which is all that tells the two
  // overloads in Bar apart.
  addNamed(m_bar, "get", "(int a)");
  addNamed(m_bar, "get", "(char c)");
  addNamed(m_foo, "get");
  writeJavascriptSearchIndex();
  std::string f = search("functions_67.js");
  EXPECT_NE(f.find("'Bar::get(int a)'"), std::string::npos) << f;
  EXPECT_NE(f.find("'Bar::get(char c)'"), std::string::npos) << f;
  EXPECT_NE(f.find("'Foo::get()'"), std::string::npos) << f;
}

TEST_F(ClientSearchTest, QuotesAndBackslashesStayInsideTheLiterals)
{
  // The text holds a quote and a backslash, either of which would end or alter a JavaScript
  // literal if it were written unescaped.
  Lumenta::tagDestinationDict.insert("ext.tag", new QCString("http://h/it's\\x"));
  ClassDef *ext = external("Ext");
  Lumenta::classSDict->append("Ext", ext);
  Lumenta::pageSDict = new PageSDict(17);
  PageDef *pd = own(new PageDef("p.md", 1, "paths", "Text.", "C:\\dir\\ <it's>"));
  Lumenta::pageSDict->append("paths", pd);
  writeJavascriptSearchIndex();
  drop(Lumenta::pageSDict);
  // take() only removes the entry from the global dictionary, so the string allocated above is
  // deleted here.
  delete Lumenta::tagDestinationDict.take("ext.tag");
  std::string e = search("classes_65.js");
  EXPECT_NE(e.find("'http://h/it\\'s\\\\x/"), std::string::npos) << e;
  std::string p = search("pages_63.js");
  // The identifier encodes the title's bytes, while the visible title is escaped twice over:
  // markup characters and the quote become entities, and each backslash is doubled for the
  // literal.
  EXPECT_NE(p.find("['c_3a_5cdir_5c_20_3cit_27s_3e',['C:\\\\dir\\\\ &lt;it&apos;s&gt;',"), std::string::npos) << p;
  // The text checks above have already run, so without node only the syntax check is skipped.
  if (system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
  for (auto &f : std::filesystem::directory_iterator(m_dir.path() + "/search"))
  {
    if (f.path().extension() != ".js") continue;
    // --check parses the script without running it, so one broken literal in any file is enough to
    // fail.
    std::string cmd = "node --check '" + f.path().string() + "' 2>&1";
    EXPECT_EQ(system(cmd.c_str()), 0) << f.path();
  }
}

TEST_F(ClientSearchTest, UnwritableLetterFileIsReportedAndTheRestWritten)
{
  addNamed(m_bar, "foo");
  // Blocks just the page of one letter in one category. Its data file must then be absent too,
  // while the letter 62, from Bar, and the script are still written.
  std::filesystem::create_directory(m_dir.path() + "/search/classes_66.html");
  testing::internal::CaptureStderr();
  writeJavascriptSearchIndex();
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("Cannot write " + m_dir.path() + "/search/classes_66.html: it is not a regular file\n"),
            std::string::npos)
      << out;
  EXPECT_FALSE(exists("classes_66.js"));
  EXPECT_TRUE(exists("classes_62.js"));
  EXPECT_TRUE(exists("search.js"));
}

} // namespace

//------------------------------------------------------------------------
// The embedded search script, run under node

// Loads the script into a context with a minimal page: result rows with ids
// and display states, and the status elements.
const char *const g_scriptChecks = R"JS(
const vm = require('vm');
const fs = require('fs');
const rows = ['SR_foo', 'SR_foobar', 'SR_gr_c3_b6_c3_9fe', 'SR__c3_b6lfeld', 'SR_zap'].map(id => ({
  id: id, className: 'SRResult', style: { display: '' } }));
const status = { Searching: { style: {} }, NoMatches: { style: {} } };
const document = {
  getElementsByTagName: () => ({ length: rows.length, item: i => rows[i] }),
  getElementById: id => status[id],
};
const ctx = { document: document, window: { location: { search: '' } }, escape: escape, unescape: unescape };
vm.createContext(ctx);
vm.runInContext(fs.readFileSync(process.argv[2], 'utf8'), ctx);
const failures = [];
function expect(what, got, want) { if (got !== want) failures.push(what + ': got ' + got + ', want ' + want); }
const id = s => vm.runInContext('convertToId(foldCase(' + JSON.stringify(s) + '))', ctx);
const letter = s => vm.runInContext('searchLetter(' + JSON.stringify(s) + ')', ctx);
expect('id Foo::b', id('Foo::b'), 'foo_3a_3ab');
expect('id gr\u00f6', id('Gr\u00f6'), 'gr_c3_b6');
expect('id \u00d6l folds the capital', id('\u00d6l'), '_c3_b6l');
expect('id \u0178 folds outside its block', id('\u0178'), '_c3_bf');
expect('id astral', id('\ud83d\ude00'), '_f0_9f_98_80');
expect('id of a capital Greek word', id('\u03a3\u038a\u03a3\u03a5\u03a6\u039f\u03a3'),
       id('\u03a3\u03af\u03c3\u03c5\u03c6\u03bf\u03c2'));
expect('letter Fo', letter('Fo'), 0x66);
expect('letter \u00d6l', letter('\u00d6l'), 0xc3);
expect('letter \u03a3 is that of \u03c3', letter('\u03a3'), 0xcf);
expect('letter \u0420 is that of \u0440', letter('\u0420'), 0xd1);
expect('letter ~', letter('~F'), 0x7e);
const visible = q => {
  ctx.results = new ctx.SearchResults('searchResults');
  vm.runInContext('results.Search(' + JSON.stringify(q) + ')', ctx);
  return rows.filter(r => r.style.display === 'block').map(r => r.id).join(' ') + '|' + status.NoMatches.style.display;
};
expect('search Fo', visible('  Fo '), 'SR_foo SR_foobar|none');
expect('search gr\u00f6', visible('gr\u00f6'), 'SR_gr_c3_b6_c3_9fe|none');
expect('search \u00d6l', visible('\u00d6l'), 'SR__c3_b6lfeld|none');
expect('search \u00f6l', visible('\u00f6l'), 'SR__c3_b6lfeld|none');
expect('search zz', visible('zz'), '|block');
ctx.window.location.search = '?' + escape('foob');
expect('search from the query', visible(''), 'SR_foobar|none');
// The index writer's folding, one code per line: the script's is the same,
// and either keeps a code or gives its lower-case letter.
const written = fs.readFileSync(process.argv[3], 'utf8').trim().split('\n').map(Number);
for (let c = 0; c < written.length; c++) {
  const f = vm.runInContext('foldCode(' + c + ')', ctx);
  if (f !== written[c]) { failures.push('fold ' + c + ': script ' + f + ', writer ' + written[c]); break; }
  const ch = String.fromCharCode(c), fch = String.fromCharCode(f);
  if (f !== c && fch !== ch.toLowerCase() && fch !== ch.toUpperCase().toLowerCase()) {
    failures.push('fold ' + c + ' gives ' + f + ', not its case-folded letter'); break;
  }
}
// Inside each block that is folded, a letter and its capital fold alike.
for (const [from, to] of [[0x41, 0x7a], [0xc0, 0xff], [0x100, 0x17f], [0x386, 0x3ce], [0x400, 0x45f]]) {
  for (let c = from; c <= to; c++) {
    const u = String.fromCharCode(c).toUpperCase();
    if (u.length !== 1 || u.charCodeAt(0) < from || u.charCodeAt(0) > to) continue;
    const fc = vm.runInContext('foldCode(' + c + ')', ctx), fu = vm.runInContext('foldCode(' + u.charCodeAt(0) + ')', ctx);
    if (fc !== fu) failures.push('fold ' + c + ' is ' + fc + ', that of its capital ' + fu);
  }
}
if (failures.length) { console.log(failures.join('\n')); process.exit(1); }
)JS";

TEST(SearchScriptTest, EncodesTypedTextLikeTheIndex)
{
  if (system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
  const Resource *script = findResource("html/search_script.js");
  // Stops here if the resource is missing, since the code below reads through the pointer.
  ASSERT_NE(script, nullptr);
  TempDir dir;
  std::string scriptFile = dir.path() + "/search.js", checks = dir.path() + "/checks.js";
  // The unnamed streams are closed at the end of their statements, so both files are complete
  // before node starts.
  std::ofstream(scriptFile, std::ios::binary).write((const char *)script->data, script->size);
  std::ofstream(checks) << g_scriptChecks;
  std::string folds = dir.path() + "/folds.txt";
  {
    // One folded code per line, the line's position being the code itself. The block closes the
    // file before the command reads it.
    std::ofstream f(folds);
    // Below 0x800 lie all the characters that UTF-8 writes in one or two bytes.
    for (uint c = 0; c < 0x800; c++) f << searchFoldCase(c) << "\n";
  }
  // The script file and the fold table arrive as process.argv[2] and [3], since node itself and
  // the checks file come first. The output goes to a file so that it can be shown when the exit
  // status is not 0.
  std::string cmd = "node '" + checks + "' '" + scriptFile + "' '" + folds + "' > '" + dir.path() + "/out.txt' 2>&1";
  int rc = system(cmd.c_str());
  EXPECT_EQ(rc, 0) << readFile(dir.path() + "/out.txt");
  // The index writes the same identifiers.
  EXPECT_STREQ(searchId("Gr\xc3\xb6\xc3\x9f"
                        "e")
                   .data(),
               "gr_c3_b6_c3_9fe");
  EXPECT_STREQ(searchId("\xc3\x96l").data(), "_c3_b6l");
  // a capital Greek word and its small letters, with the final sigma
  EXPECT_STREQ(searchId("\xce\xa3\xce\x8a\xce\xa3\xce\xa5\xce\xa6\xce\x9f\xce\xa3").data(),
               searchId("\xce\xa3\xce\xaf\xcf\x83\xcf\x85\xcf\x86\xce\xbf\xcf\x82").data());
}

//------------------------------------------------------------------------
// The search box in a browser, on pages served from 127.0.0.1

// A page with the search box's elements, and checks that type into it and
// read what the results frame shows.
const char *const g_browserPage = R"HTML(<!DOCTYPE html>
<html><head><meta charset="UTF-8"><script type="text/javascript" src="search/search.js"></script></head>
<body>
<div id="MSearchBox" class="MSearchBoxInactive">
<span id="MSearchSelect" onmouseover="return searchBox.OnSearchSelectShow()"
      onmouseout="return searchBox.OnSearchSelectHide()">&#160;</span>
<input type="text" id="MSearchField" value="Search" onfocus="searchBox.OnSearchFieldFocus(true)"
       onblur="searchBox.OnSearchFieldFocus(false)" onkeyup="searchBox.OnSearchFieldChange(event)"/>
<a id="MSearchClose" href="javascript:searchBox.CloseResultsWindow()">x</a>
</div>
<div id="MSearchSelectWindow" onkeydown="return searchBox.OnSearchSelectKey(event)"></div>
<div id="MSearchResultsWindow">
<iframe src="javascript:void(0)" frameborder="0" name="MSearchResults" id="MSearchResults"></iframe>
</div>
<script type="text/javascript">
var searchBox = new SearchBox("searchBox", "search", false, 'Search');
window.lumentaChecks = async function() {
  const failures = [];
  const field = document.getElementById('MSearchField');
  const frame = document.getElementById('MSearchResults');
  const sleep = ms => new Promise(r => setTimeout(r, ms));
  async function type(text, page) {
    field.focus();
    field.value = text;
    field.dispatchEvent(new KeyboardEvent('keyup', { key: 'a', keyCode: 65, bubbles: true }));
    for (let i = 0; i < 50; i++) {
      await sleep(100);
      const d = frame.contentWindow.document;
      if (frame.contentWindow.location.href.indexOf('/search/' + page) >= 0 && d.readyState === 'complete') return d;
    }
    failures.push(text + ': ' + page + ' not loaded, frame at ' + frame.contentWindow.location.href);
    return null;
  }
  function shown(d) {
    return Array.from(d.querySelectorAll('div.SRResult')).filter(r => r.style.display === 'block')
      .map(r => { const a = r.querySelector('a.SRSymbol'); return a.textContent + ' ' + a.getAttribute('href'); });
  }
  function expectShown(text, page, want) {
    return type(text, page).then(d => {
      if (!d) return;
      const got = shown(d).join(', ');
      if (got !== want) failures.push(text + ': shows "' + got + '", want "' + want + '"');
    });
  }
  await expectShown('Fo', 'all_66.html', 'Foo ../classFoo.html');
  // Down in the field moves the focus to the first result.
  searchBox.OnSearchFieldChange({ keyCode: 40, shiftKey: false });
  const focused = frame.contentWindow.document.activeElement;
  if (!focused || focused.id !== 'Item0') failures.push('Down: focus on ' + (focused ? focused.id : 'nothing'));
  const none = await type('zz', 'nomatches.html');
  if (none && none.getElementById('NoMatches').textContent !== 'No Matches') failures.push('zz: no "No Matches"');
  await expectShown('gr\u00f6', 'all_67.html', 'Gr\u00f6\u00dfe ../classGr_xC3_xB6_xC3_x9Fe.html');
  await expectShown('\u00d6l', 'all_c3.html', '\u00d6lfeld ../class_xC3_x96lfeld.html');
  await expectShown('\u00f6lf', 'all_c3.html', '\u00d6lfeld ../class_xC3_x96lfeld.html');
  await expectShown('\u03c3\u03c4', 'all_cf.html', '\u03a3\u03c4\u03ac\u03c3\u03b7 ../class_xCE_xA3_xCF_x84_xCE_xAC_xCF_x83_xCE_xB7.html');
  return failures;
};
</script>
</body></html>
)HTML";

TEST_F(ClientSearchTest, TypingInTheSearchBoxShowsResults)
{
  const std::string deps = LUMENTA_DEPS_DIR;
  // Each tool the check needs is tested for separately, so the skip message names the one that is
  // missing. The test ends at the first skip.
  if (system("command -v node >/dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed: no browser check";
  if (!std::filesystem::exists("/usr/bin/chromium")) GTEST_SKIP() << "chromium is not installed: no browser check";
  if (!std::filesystem::exists(deps + "/browser/node_modules/puppeteer-core"))
    GTEST_SKIP() << "the browser driver is missing: run scripts/install-deps.sh";
  // Names beyond ASCII, to show that the letter file picked in the browser is the one the index
  // wrote: the second is stored under c3 and the third under cf, the first bytes of their folded
  // forms.
  for (const char *name : {"Gr\xc3\xb6\xc3\x9f"
                           "e",
                           "\xc3\x96lfeld", "\xce\xa3\xcf\x84\xce\xac\xcf\x83\xce\xb7"})
    Lumenta::classSDict->append(name, klass(name));
  writeJavascriptSearchIndex();
  std::ofstream(m_dir.path() + "/search/search.css") << "";
  // Placed one level above the search directory, because the page loads "search/search.js" and the
  // results link to "../".
  std::ofstream(m_dir.path() + "/index.html") << g_browserPage;
  std::string cmd = "NODE_PATH='" + deps +
                    "/browser/node_modules' node '" LUMENTA_SOURCE_DIR "/tests/e2e/browser/check_page.js' '" +
                    m_dir.path() + "' index.html /usr/bin/chromium 2>&1";
  // stderr is merged into the pipe, so whatever the run prints ends up in the failure message.
  FILE *p = popen(cmd.c_str(), "r");
  ASSERT_NE(nullptr, p);
  std::string out;
  // Longer lines arrive in pieces of up to 511 characters and are joined again by appending.
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  // pclose waits for the process and returns its status. Passing needs both a status of 0 and no
  // output at all.
  EXPECT_EQ(0, pclose(p)) << out;
  EXPECT_EQ("", out);
}
