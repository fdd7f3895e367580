// Reading tag files: where each element is accepted, what the records
// become as entries, the files and includes made at once, and damaged
// documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "driver/lumenta.h"
#include "driver/tagreader.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/section.h"
#include "testsupport/mutate.h"
#include "testsupport/tempdir.h"

namespace
{

// A null data() pointer becomes the empty text, so fields that were never set can be compared with
// "".
std::string str(const QCString &s) { return s.data() ? s.data() : ""; }

// `s` as the text of an element or attribute value.
std::string xmlEscaped(const std::string &s)
{
  // Works on one character at a time, so the ampersand of a reference it has just written is not
  // escaped again. A ">" may stand as it is in XML text and attribute values.
  std::string r;
  for (char c : s)
  {
    switch (c)
    {
      case '"': r += "&quot;"; break;
      case '<': r += "&lt;"; break;
      case '&': r += "&amp;"; break;
      case '\'': r += "&apos;"; break;
      default: r += c;
    }
  }
  return r;
}

std::string wrap(const std::string &body)
{
  return "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<tagfile>\n" + body + "</tagfile>\n";
}

// parseTagFile() leaves its results in two places: entries below m_root, and files and sections in
// the global registries. The helpers read both back, and read() returns the warnings, so a test
// can compare results and messages of one document.
class TagReaderTest : public ::testing::Test
{
protected:
  // Sets up the configuration before the registries. The fuzz test also calls this and TearDown()
  // by hand between documents, so the pair must stay repeatable within one test. m_root is not
  // touched by either.
  void SetUp() override
  {
    Config::deleteInstance();
    Config::instance()->init();
    initWarningFormat();
    initLumenta();
    createFileNameDicts();
  }
  void TearDown() override
  {
    cleanUpLumenta();
    resetWarningState();
    Config::deleteInstance();
  }

  // Reads `xml` as the tag file `name`; answers what was reported.
  std::string read(const std::string &xml, const std::string &name = "a.tag")
  {
    // Writing under the same name replaces the previous document. Neither m_root nor the
    // registries are emptied here, so a test that reads more than once clears what it wants fresh.
    std::string path = m_dir.write(name, xml);
    testing::internal::CaptureStderr();
    parseTagFile(&m_root, path.c_str());
    return testing::internal::GetCapturedStderr();
  }
  std::string tagPath(const std::string &name = "a.tag") const { return m_dir.file(name); }

  Entry *child(uint i) const { return member(&m_root, i); }
  uint count() const { return m_root.children()->count(); }
  // The cast is needed because at() is not a const operation of the list. An index past the end
  // gives null, which is why the tests assert the count before they use an entry.
  static Entry *member(const Entry *e, uint i) { return const_cast<QList<Entry> *>(e->children())->at(i); }

  TempDir m_dir;
  Entry m_root;
};

TEST_F(TagReaderTest, ElementsOutOfPlaceWarnWithFileAndLine)
{
  const struct
  {
    const char *body;
    const char *warning;
  } cases[] = {
      {"<compound kind=\"page\"><name>p</name>\n<member kind=\"function\"><name>f</name></member></compound>\n",
       ":4: Warning: Unexpected tag `member' found"},
      {"<compound kind=\"dir\"><name>d</name>\n<member kind=\"function\"><name>f</name></member></compound>\n",
       ":4: Warning: Unexpected tag `member' found"},
      {"<compound kind=\"class\"><name>C</name>\n<member kind=\"function\"><filename>x</filename></member>"
       "</compound>\n",
       ":4: Warning: Unexpected tag `filename' found"},
      {"<compound kind=\"class\"><name>C</name>\n<includes id=\"a\" name=\"a.h\">a.h</includes></compound>\n",
       ":4: Warning: Unexpected tag `includes' found"},
      {"<compound kind=\"Class\"><name>C</name></compound>\n",
       ":3: Warning: Unknown compound attribute `Class' found!"},
      {"<Compound kind=\"class\"></Compound>\n", ":3: Warning: Unknown tag `Compound' found!"},
      {"<compound><name>C</name></compound>\n", ":3: Warning: Unknown compound attribute `' found!"},
      {"<compound kind=\"namespace\"><name>N</name>\n<templarg>T</templarg></compound>\n",
       ":4: Warning: Unexpected tag `templarg' found"},
      {"<compound kind=\"class\"><name>C</name>\n<title>T</title></compound>\n",
       ":4: Warning: Unexpected tag `title' found"},
      {"<compound kind=\"class\"><name>C</name></compound>\n<clangid>c</clangid>\n",
       ":4: Warning: Unexpected tag `clangid' found"},
      {"<compound kind=\"namespace\"><name>N</name>\n<base>B</base></compound>\n",
       ":4: Warning: Unexpected tag `base' found"},
      {"<compound kind=\"page\"><name>P</name>\n<class>C</class></compound>\n",
       ":4: Warning: Unexpected tag `class' found"},
      {"<compound kind=\"class\"><name>C</name>\n<subgroup>g</subgroup></compound>\n",
       ":4: Warning: Unexpected tag `subgroup' found"},
      {"<compound kind=\"Bad\">\n<name>C</name></compound>\n", ":4: Warning: tag `compound' was not expected!"},
      {"<compound kind=\"Bad\">\n<name>C</name></compound>\n", ":4: Warning: Unexpected tag `name' found"},
  };
  for (const auto &c : cases)
  {
    SCOPED_TRACE(c.body);
    // Entries and sections of the previous row would otherwise remain beside those of this one.
    m_root.reset();
    Lumenta::sectionDict->clear();
    std::string out = read(wrap(c.body));
    // Searches instead of comparing the whole output, since one misplaced element can cause
    // further warnings.
    EXPECT_NE(out.find(tagPath() + c.warning), std::string::npos) << out;
  }
}

TEST_F(TagReaderTest, ClassRecordsBecomeClassEntries)
{
  // The second name element replaces the first, so the class is expected as "C" and not "Old". The
  // protocol has neither bases nor members, which shows the plain defaults.
  std::string out = read(wrap("<compound kind=\"protocol\" objc=\"yes\"><name>P</name><filename>P.html</filename>"
                              "</compound>\n"
                              "<compound kind=\"class\"><name>Old</name><name>C</name><filename>C.html</filename>"
                              "<templarg>A</templarg><templarg>B</templarg><templarg>Z</templarg>"
                              "<base protection=\"protected\" virtualness=\"pure\">B1</base>"
                              "<base virtualness=\"virtual\">B2</base>"
                              "<member kind=\"function\" virtualness=\"pure\" protection=\"private\" static=\"yes\">"
                              "<type>int</type><name>f</name><anchorfile>C.html</anchorfile><anchor>a1</anchor>"
                              "<arglist>(int x, char y)</arglist></member>"
                              "<member kind=\"function\"><name>g</name><arglist></arglist></member>"
                              "</compound>\n"));
  EXPECT_EQ(out, "");
  ASSERT_EQ(count(), 2u);
  Entry *p = child(0);
  // Protocols get the suffix "-p", so P is stored as "P-p". The attribute objc="yes" gives the
  // entry its language; the class below has no such attribute and stays at the unknown language.
  EXPECT_EQ(str(p->name), "P-p");
  EXPECT_EQ(p->section, Entry::CLASS_SEC);
  EXPECT_EQ(p->spec, Entry::Protocol);
  EXPECT_EQ(p->lang, SrcLangExt_ObjC);
  ASSERT_TRUE(p->tagInfo);
  EXPECT_EQ(str(p->tagInfo->tagName), tagPath());
  EXPECT_EQ(str(p->tagInfo->fileName), "P.html");
  EXPECT_EQ(str(p->tagInfo->anchor), "");

  Entry *c = child(1);
  EXPECT_EQ(str(c->name), "C");
  EXPECT_EQ(c->spec, 0u);
  EXPECT_EQ(c->lang, SrcLangExt_Unknown);
  ASSERT_TRUE(c->tArgLists);
  // The three templarg elements make one template parameter list with three parameters, not three
  // lists.
  ASSERT_EQ(c->tArgLists->count(), 1u);
  ArgumentList *al = c->tArgLists->getFirst();
  ASSERT_EQ(al->count(), 3u);
  const char *names[] = {"A", "B", "Z"};
  for (uint i = 0; i < 3; i++)
  {
    EXPECT_EQ(str(al->at(i)->type), "class");
    EXPECT_EQ(str(al->at(i)->name), names[i]);
  }
  // A "pure" base is an ordinary one; a "pure" member is pure.
  ASSERT_EQ(c->extends->count(), 2u);
  // The base elements keep their order. A missing protection attribute means public, and a missing
  // virtualness attribute on a member means it is not virtual.
  EXPECT_EQ(str(c->extends->at(0)->name), "B1");
  EXPECT_EQ(c->extends->at(0)->prot, Protected);
  EXPECT_EQ(c->extends->at(0)->virt, Normal);
  EXPECT_EQ(c->extends->at(1)->virt, Virtual);
  EXPECT_EQ(c->extends->at(1)->prot, Public);

  ASSERT_EQ(c->children()->count(), 2u);
  Entry *f = member(c, 0);
  EXPECT_EQ(f->virt, Pure);
  EXPECT_EQ(f->protection, Private);
  EXPECT_TRUE(f->stat);
  EXPECT_EQ(f->section, Entry::FUNCTION_SEC);
  EXPECT_EQ(str(f->type), "int");
  EXPECT_EQ(f->argList->count(), 2u);
  EXPECT_EQ(str(f->tagInfo->fileName), "C.html");
  EXPECT_EQ(str(f->tagInfo->anchor), "a1");
  // Members of a class join no group; only those of a group compound do.
  EXPECT_EQ(f->groups->count(), 0u);
  // An empty arglist element still leaves an argument list in place, with nothing in it.
  EXPECT_EQ(member(c, 1)->argList->count(), 0u);
}

TEST_F(TagReaderTest, MemberKindsChooseSectionMethodTypeAndTypeText)
{
  // Every member is written with the type text "T", so the last column shows what the kind does to
  // it: a define replaces it with "#define", while typedef and friend put their keyword in front.
  // Kinds are case-sensitive, so "Function" is not known and its entry keeps the empty section.
  const struct
  {
    const char *kind;
    int section;
    MethodTypes mtype;
    const char *type;
  } cases[] = {
      {"define", Entry::DEFINE_SEC, Method, "#define"},
      {"typedef", Entry::VARIABLE_SEC, Method, "typedef T"},
      {"friend", Entry::FUNCTION_SEC, Method, "friend T"},
      {"property", Entry::VARIABLE_SEC, Property, "T"},
      {"event", Entry::VARIABLE_SEC, Event, "T"},
      {"signal", Entry::FUNCTION_SEC, Signal, "T"},
      {"slot", Entry::FUNCTION_SEC, Slot, "T"},
      {"dcop", Entry::FUNCTION_SEC, DCOP, "T"},
      {"enumeration", Entry::ENUM_SEC, Method, "T"},
      {"Function", Entry::EMPTY_SEC, Method, "T"},
  };
  std::string body = "<compound kind=\"namespace\"><name>N</name>";
  for (const auto &c : cases)
    body += std::string("<member kind=\"") + c.kind + "\"><type>T</type><name>m</name></member>";
  read(wrap(body + "</compound>\n"));
  ASSERT_EQ(count(), 1u);
  Entry *ns = child(0);
  EXPECT_EQ(ns->section, Entry::NAMESPACE_SEC);
  // The children are used as indexes into the table below, so their number must match it.
  ASSERT_EQ(ns->children()->count(), sizeof(cases) / sizeof(cases[0]));
  for (uint i = 0; i < ns->children()->count(); i++)
  {
    SCOPED_TRACE(cases[i].kind);
    Entry *m = member(ns, i);
    EXPECT_EQ(m->section, cases[i].section);
    EXPECT_EQ(m->mtype, cases[i].mtype);
    EXPECT_EQ(str(m->type), cases[i].type);
  }
}

TEST_F(TagReaderTest, EntriesComeByKindAndGroupMembersJoinTheirGroup)
{
  // The compounds stand in the document in an order that differs from the expected one, to show
  // that the kind decides the place and not the position in the file.
  read(wrap("<compound kind=\"page\"><name>pg</name><title>Page T</title></compound>\n"
            "<compound kind=\"group\"><name>g</name><title>Group T</title>"
            "<member kind=\"variable\"><name>v</name></member></compound>\n"
            "<compound kind=\"dir\"><name>d</name><path>/d/</path></compound>\n"
            "<compound kind=\"package\"><name>pk</name></compound>\n"
            "<compound kind=\"namespace\" objc=\"yes\"><name>ns</name></compound>\n"
            "<compound kind=\"file\"><name>f.cpp</name><path>/src/</path><filename>f_8cpp</filename></compound>\n"
            "<compound kind=\"struct\"><name>S</name></compound>\n"));
  // Classes come first, then files, namespaces, packages, groups and pages. Seven compounds give
  // six entries, because a directory makes none.
  const struct
  {
    const char *name;
    int section;
  } expected[] = {{"S", Entry::CLASS_SEC},    {"f.cpp", Entry::SOURCE_SEC}, {"ns", Entry::NAMESPACE_SEC},
                  {"pk", Entry::PACKAGE_SEC}, {"g", Entry::GROUPDOC_SEC},   {"pg", Entry::PAGEDOC_SEC}};
  ASSERT_EQ(count(), 6u);
  for (uint i = 0; i < 6; i++)
  {
    EXPECT_EQ(str(child(i)->name), expected[i].name);
    EXPECT_EQ(child(i)->section, expected[i].section);
  }
  EXPECT_EQ(child(0)->spec, Entry::Struct);
  // The objc attribute sets the language of a class compound but is expected to change nothing on
  // a namespace.
  EXPECT_EQ(child(2)->lang, SrcLangExt_Unknown);
  // Titles travel in fields with other names: that of a group in type, that of a page in args.
  EXPECT_EQ(str(child(4)->type), "Group T");
  EXPECT_EQ(str(child(5)->args), "Page T");
  Entry *v = member(child(4), 0);
  // The member v has no group element of its own; its one grouping comes from the compound that
  // encloses it.
  ASSERT_EQ(v->groups->count(), 1u);
  EXPECT_EQ(str(v->groups->getFirst()->groupname), "g");
  EXPECT_EQ(v->groups->getFirst()->pri, Grouping::GROUPING_INGROUP);
  // The path of the tag file and a colon are put in front, so equal source paths from two tag
  // files stay different.
  EXPECT_EQ(str(child(1)->fileName), tagPath() + ":/src/f.cpp");
}

TEST_F(TagReaderTest, DocAnchorsBecomeSectionsAndKeepTitlesOnlyInPages)
{
  // The label "ca" occurs in the class and again in the page. The first occurrence wins, so the
  // section keeps "C.html" and an empty title, and the second only causes the warning.
  std::string out = read(wrap("<compound kind=\"class\"><name>C</name>"
                              "<docanchor file=\"C.html\" title=\"dropped\">ca</docanchor>"
                              "<member kind=\"function\"><name>f</name>"
                              "<docanchor file=\"C.html\" title=\"dropped\">ma</docanchor></member></compound>\n"
                              "<compound kind=\"page\"><name>p</name>\n"
                              "<docanchor file=\"p.html\" title=\"Kept\">pa</docanchor>"
                              "<docanchor file=\"x.html\" title=\"Second\">ca</docanchor></compound>\n"));
  EXPECT_NE(out.find("Duplicate anchor ca found"), std::string::npos) << out;
  const struct
  {
    const char *label;
    const char *fileName;
    const char *title;
  } expected[] = {{"ca", "C.html", ""}, {"ma", "C.html", ""}, {"pa", "p.html", "Kept"}};
  ASSERT_EQ(Lumenta::sectionDict->count(), 3u);
  // Titles are dropped for anchors of classes and members and kept for those of pages. The ref
  // field holds the path of the tag file, which marks the section as external.
  for (const auto &e : expected)
  {
    SectionInfo *si = Lumenta::sectionDict->find(e.label);
    ASSERT_TRUE(si) << e.label;
    EXPECT_EQ(str(si->fileName), e.fileName);
    EXPECT_EQ(str(si->title), e.title);
    EXPECT_EQ(si->type, SectionInfo::Anchor);
    EXPECT_EQ(str(si->ref), tagPath());
  }
  EXPECT_EQ(child(0)->anchors->count(), 1u);
  EXPECT_EQ(member(child(0), 0)->anchors->count(), 1u);
  EXPECT_EQ(child(1)->anchors->count(), 1u); // the duplicate is not attached
}

// Page names and anchors are written into links, local script names and
// script texts: those of generators are kept (pages in sub-folders,
// multi-byte names, dots inside a name), a value that could leave the
// destination, start a scheme or end a quoted text refuses its record with
// a warning at its line.
TEST_F(TagReaderTest, PageNamesAndAnchorsThatCannotBeLinkedRefuseTheirRecord)
{
  // Begins with the quote that closes the file name in the message. The word that follows it
  // differs by record: compound, member or anchor.
  const char *skipped = "' is not a relative page name; the ";
  const struct
  {
    // Dots are judged by path component: "a..b.html" is a normal name, while "..", "a/../b.html"
    // and "./a.html" are refused. Empty components are refused too, as in "a//b.html" and "a/",
    // but a wholly empty name is kept because it links to nothing.
    const char *value;
    bool kept;
  } pages[] = {
      {"classA.html", true}, {"d4/d5d/classA.html", true}, {"", true}, {"na\xc3\xafve.html", true},
      {"a..b.html", true},   {"cpp/container/vector", true}, {"../x.html", false}, {"a/../b.html", false},
      {"/etc/x", false},     {"a//b.html", false},          {"./a.html", false}, {"a/", false},
      {"..", false},         {"javascript:alert(1)//", false}, {"x\" onmouseover=\"y", false},
      {"e6=alert(11),x", false}, {"a b.html", false},        {"a\\b.html", false}, {"a#b.html", false},
  };
  for (const auto &c : pages)
  {
    SCOPED_TRACE(c.value);
    std::string v = c.value;
    std::string xml = xmlEscaped(v);
    m_root.reset();
    Lumenta::sectionDict->clear();
    std::string out = read(wrap("<compound kind=\"class\"><name>C</name>\n<filename>" + xml + "</filename>\n"
                                "<member kind=\"function\"><name>f</name>\n<anchorfile>" + xml +
                                "</anchorfile><anchor>a1</anchor></member>\n"
                                "<member kind=\"function\"><name>g</name><anchorfile>C.html</anchorfile></member>"
                                "</compound>\n<compound kind=\"page\"><name>p</name>\n"
                                "<docanchor file=\"" + xml + "\">lab</docanchor></compound>\n"));
    if (c.kept)
    {
      EXPECT_EQ(out, "");
      ASSERT_EQ(count(), 2u);
      EXPECT_EQ(str(child(0)->tagInfo->fileName), v);
      ASSERT_EQ(child(0)->children()->count(), 2u);
      EXPECT_EQ(str(member(child(0), 0)->tagInfo->fileName), v);
      EXPECT_TRUE(Lumenta::sectionDict->find("lab"));
      continue;
    }
    // Comparing the whole output also shows that there are exactly three warnings. Member g goes
    // with its refused class and gets no message of its own.
    EXPECT_EQ(out, tagPath() + ":4: Warning: file name `" + v + skipped + "compound is skipped\n" + tagPath() +
                       ":6: Warning: file name `" + v + skipped + "member is skipped\n" + tagPath() +
                       ":9: Warning: file name `" + v + skipped + "anchor is skipped\n");
    ASSERT_EQ(count(), 1u); // the page is kept without the anchor
    EXPECT_EQ(child(0)->section, Entry::PAGEDOC_SEC);
    EXPECT_FALSE(Lumenta::sectionDict->find("lab"));
  }

  // Labels have other rules than page names: a colon is allowed, as in "ns:x", but a slash is not.
  const struct
  {
    const char *label;
    bool kept;
  } labels[] = {{"a0123abcdef", true}, {"autotoc_md1", true}, {"sec-2.1", true}, {"ns:x", true},
                {"a\"b", false},       {"a b", false},         {"a<b", false},      {"a#b", false},
                {"a/b", false},        {"a'b", false},         {"a&b", false}};
  for (const auto &c : labels)
  {
    SCOPED_TRACE(c.label);
    std::string xml = xmlEscaped(c.label);
    m_root.reset();
    Lumenta::sectionDict->clear();
    std::string out = read(wrap("<compound kind=\"class\"><name>C</name><filename>C.html</filename>\n"
                                "<member kind=\"function\"><name>f</name><anchorfile>C.html</anchorfile>\n<anchor>" +
                                xml + "</anchor></member>\n<docanchor file=\"C.html\">" + xml +
                                "</docanchor></compound>\n"));
    // The class stays in either case: a bad label costs only the member or the anchor that carries
    // it.
    ASSERT_EQ(count(), 1u);
    if (c.kept)
    {
      EXPECT_EQ(out, "");
      ASSERT_EQ(child(0)->children()->count(), 1u);
      EXPECT_EQ(str(member(child(0), 0)->tagInfo->anchor), c.label);
      EXPECT_TRUE(Lumenta::sectionDict->find(c.label));
      continue;
    }
    std::string warning = std::string("anchor `") + c.label + "' is not a link label; the ";
    EXPECT_EQ(out, tagPath() + ":5: Warning: " + warning + "member is skipped\n" + tagPath() + ":6: Warning: " +
                       warning + "anchor is skipped\n");
    EXPECT_EQ(child(0)->children()->count(), 0u);
    EXPECT_EQ(Lumenta::sectionDict->count(), 0u);
  }
}

TEST_F(TagReaderTest, FilesBecomeFileDefsAndIncludesLinkThem)
{
  // The file a.h includes b.h and c.h before either has been read, so includes can only be linked
  // once the whole document is known. They are matched by id against the filename element: "b_8h"
  // finds b.h, while "zz" finds nothing.
  read(wrap("<compound kind=\"file\"><name>a.h</name><path>/inc/</path><filename>a_8h</filename>"
            "<includes id=\"b_8h\" name=\"b.h\" local=\"yes\">b.h</includes>"
            "<includes id=\"zz\" name=\"missing.h\">missing.h</includes>"
            "<includes id=\"c_8h\" name=\"c.h\" imported=\"yes\">c.h</includes></compound>\n"
            "<compound kind=\"file\"><name>b.h</name><path>/inc/</path><filename>b_8h</filename></compound>\n"
            "<compound kind=\"file\"><name>c.h</name><path>/inc/</path><filename>c_8h</filename></compound>\n"));
  std::string out = read(wrap("<compound kind=\"file\"><name>a.h</name><path>/other/</path><filename>a_8h</filename>"
                              "</compound>\n"),
                         "b.tag");
  // Both tag files describe a file called a.h. They share one FileName, which holds a FileDef for
  // each, so three names are listed although four files were read.
  FileName *fn = Lumenta::inputNameDict->find("a.h");
  ASSERT_TRUE(fn);
  ASSERT_EQ(fn->count(), 2u);
  // The path carries the tag file in front, which tells the two files of the same name apart.
  EXPECT_EQ(str(fn->at(0)->getPath()), tagPath() + ":/inc/");
  EXPECT_EQ(str(fn->at(1)->getPath()), tagPath("b.tag") + ":/other/");
  EXPECT_EQ(Lumenta::inputNameList->count(), 3u);

  QList<IncludeInfo> *incs = fn->at(0)->includeFileList();
  ASSERT_TRUE(incs);
  // Of the three includes written, the one with the unknown id is left out and the others keep
  // their order.
  ASSERT_EQ(incs->count(), 2u);
  EXPECT_EQ(str(incs->at(0)->includeName), "b.h");
  EXPECT_TRUE(incs->at(0)->local);
  EXPECT_FALSE(incs->at(0)->imported);
  EXPECT_EQ(incs->at(0)->fileDef, Lumenta::inputNameDict->find("b.h")->getFirst());
  EXPECT_EQ(str(incs->at(1)->includeName), "c.h");
  EXPECT_TRUE(incs->at(1)->imported);
}

TEST_F(TagReaderTest, UnknownIncludedFileIsAWarningAtItsLine)
{
  std::string out = read(wrap("<compound kind=\"file\"><name>a.h</name><path>/inc/</path><filename>a_8h</filename>\n"
                              "<includes id=\"zz\" name=\"missing.h\">missing.h</includes></compound>\n"));
  EXPECT_EQ(out, tagPath() + ":4: Warning: include of `missing.h' names no file of the tag file; it is skipped\n");
}

// A member with no name could be placed by no pass: it is reported at its
// line of the tag file and left out.
TEST_F(TagReaderTest, MemberWithoutANameIsAWarningAtItsLine)
{
  std::string out = read(wrap("<compound kind=\"class\"><name>C</name><filename>classC.html</filename>\n"
                              "<member kind=\"function\"><type>int</type><name></name><anchor>a</anchor></member>\n"
                              "<member kind=\"variable\"><type>int</type><name> </name></member>\n"
                              "<member kind=\"function\"><name>g</name><anchor>b</anchor></member></compound>\n"));
  EXPECT_EQ(out, tagPath() + ":4: Warning: Illegal member name found.\n" + tagPath() +
                     ":5: Warning: Illegal member name found.\n");
  ASSERT_EQ(count(), 1u);
  ASSERT_EQ(child(0)->children()->count(), 1u);
  EXPECT_EQ(member(child(0), 0)->name, QCString("g"));
}

// Names left empty are never looked up (a container would complain of a null
// key) and make no file that nothing could find.
TEST_F(TagReaderTest, EmptyNamesAreSkippedWithoutInternalText)
{
  // Empty values are placed where each kind of lookup would happen: file name, include id, section
  // label and class name.
  std::string out = read(wrap("<compound kind=\"file\"><name></name><path></path><filename></filename>"
                              "<includes id=\"\" name=\"\"></includes><docanchor file=\"\"></docanchor>"
                              "<member kind=\"function\"><name>f</name><anchor>a</anchor></member></compound>\n"
                              "<compound kind=\"class\"><name></name><docanchor></docanchor></compound>\n"));
  EXPECT_EQ(out, "");
  EXPECT_EQ(Lumenta::inputNameList->count(), 0u);
  EXPECT_EQ(Lumenta::sectionDict->count(), 0u);
  // Both compounds still become entries, although no file and no section was registered for them.
  ASSERT_EQ(count(), 2u);
  ASSERT_EQ(child(1)->children()->count(), 1u); // classes come first; the file keeps its member
  EXPECT_EQ(member(child(1), 0)->name, QCString("f"));
}

// A NUL character cuts the names it stands in: the file is refused with the
// configuration reader's words, and nothing of it is kept.
TEST_F(TagReaderTest, NulCharacterRefusesTheFile)
{
  std::string out = read(wrap("<compound kind=\"class\"><name>C</name><filename>c.html</filename></compound>\n"
                              "<compound kind=\"class\"><name>A" +
                              std::string(1, '\0') + "B</name><filename>a.html</filename></compound>\n"));
  EXPECT_EQ(out, "Error: NUL character at line 4, file " + tagPath() + "\n");
  // The first compound was complete before the NUL, yet it is not kept either. This differs from a
  // truncated file, which keeps its finished compounds.
  EXPECT_EQ(count(), 0u);
}

TEST_F(TagReaderTest, ForeignRootWarnsTwiceButKeepsItsCompounds)
{
  std::string out = read("<other>\n<compound kind=\"class\"><name>C</name></compound>\n</other>\n");
  EXPECT_NE(out.find(tagPath() + ":1: Warning: Unknown tag `other' found!"), std::string::npos) << out;
  EXPECT_NE(out.find(tagPath() + ":3: Warning: Unknown tag `other' found!"), std::string::npos) << out;
  ASSERT_EQ(count(), 1u);
  EXPECT_EQ(str(child(0)->name), "C");
}

TEST_F(TagReaderTest, TruncatedFileKeepsTheCompoundsFinishedBeforeTheError)
{
  // The first 165 characters hold the declaration, the root and the two finished compounds. The
  // cut at 200 leaves 35 more, which end in "<name>Open</", so the third compound breaks off
  // inside a tag.
  std::string out = read(wrap("<compound kind=\"class\"><name>A</name></compound>\n"
                              "<compound kind=\"class\"><name>B</name></compound>\n"
                              "<compound kind=\"class\"><name>Open</name>\n")
                             .substr(0, 200));
  EXPECT_NE(out.find("Fatal error at line"), std::string::npos) << out;
  ASSERT_EQ(count(), 2u);
  EXPECT_EQ(str(child(0)->name), "A");
  EXPECT_EQ(str(child(1)->name), "B");
}

TEST_F(TagReaderTest, MissingFileAddsNothing)
{
  testing::internal::CaptureStderr();
  // Calls the parser directly, because read() would first create the file.
  parseTagFile(&m_root, tagPath("none.tag").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(count(), 0u);
}

// The inner member is dropped; the outer one gets the rest of its
// elements and is filed whole (no record lost, none used after it is freed).
TEST_F(TagReaderTest, NestedMemberIsDroppedAndTheOuterOneKept)
{
  // After the inner member ends, the anchor and type that follow still belong to the outer one.
  // Taking the first closing tag as the end of the outer member would lose both.
  std::string out = read(wrap("<compound kind=\"class\"><name>C</name>\n"
                              "<member kind=\"function\"><name>outer</name>"
                              "<member kind=\"variable\"><name>inner</name><anchor>in</anchor></member>\n"
                              "<anchor>out</anchor><type>int</type></member>"
                              "<member kind=\"function\"><name>next</name></member></compound>\n"));
  EXPECT_NE(out.find(tagPath() + ":4: Warning: Unexpected tag `member' found"), std::string::npos) << out;
  ASSERT_EQ(count(), 1u);
  Entry *c = child(0);
  ASSERT_EQ(c->children()->count(), 2u);
  EXPECT_EQ(str(member(c, 0)->name), "outer");
  EXPECT_EQ(str(member(c, 0)->tagInfo->anchor), "out");
  EXPECT_EQ(str(member(c, 0)->type), "int");
  EXPECT_EQ(member(c, 0)->section, Entry::FUNCTION_SEC);
  // The member after the damaged one is read as usual, so the nesting leaves no state behind.
  EXPECT_EQ(str(member(c, 1)->name), "next");
}

// A compound nested in another or in a member must neither leak the outer
// record nor file a member into a record already filed.
TEST_F(TagReaderTest, NestedCompoundsLeaveNoStaleRecord)
{
  // The first compound has another one inside its member, the second has one directly inside it.
  // The elements after each inner compound, "late" and the includes, arrive when no record is open
  // for them.
  read(wrap("<compound kind=\"class\"><name>Outer</name>"
            "<member kind=\"function\"><name>m</name>"
            "<compound kind=\"class\"><name>Inner</name></compound></member>"
            "<name>late</name></compound>\n"
            "<compound kind=\"file\"><name>f.h</name><compound kind=\"namespace\"><name>N</name></compound>"
            "<includes id=\"x\" name=\"x\">x</includes></compound>\n"));
  // Only the inner compounds are filed. Outer and f.h are given up when the nested compound
  // begins, and member m is not moved into Inner.
  ASSERT_EQ(count(), 2u);
  EXPECT_EQ(str(child(0)->name), "Inner");
  EXPECT_EQ(child(0)->children()->count(), 0u);
  EXPECT_EQ(str(child(1)->name), "N");
}

// A tag file as a run writes it, damaged: every result must be the
// compounds completed before the damage (for truncations), and every entry
// built must carry its origin.
const char *const g_sample =
    "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"
    "<tagfile>\n"
    "  <compound kind=\"class\">\n"
    "    <name>A</name>\n    <filename>classA.html</filename>\n"
    "    <templarg>T</templarg>\n    <base virtualness=\"virtual\">B</base>\n"
    "    <docanchor file=\"classA.html\">sec1</docanchor>\n"
    "    <member kind=\"function\" protection=\"protected\">\n"
    "      <type>int</type>\n      <name>f</name>\n      <anchorfile>classA.html</anchorfile>\n"
    "      <anchor>a1b2</anchor>\n      <arglist>(int x)</arglist>\n"
    "      <docanchor file=\"classA.html\">m1</docanchor>\n"
    "    </member>\n"
    "  </compound>\n"
    "  <compound kind=\"file\">\n"
    "    <name>a.h</name>\n    <path>/src/</path>\n    <filename>a_8h</filename>\n"
    "    <includes id=\"b_8h\" name=\"b.h\" local=\"yes\">b.h</includes>\n"
    "    <member kind=\"define\"><type></type><name>M</name><anchorfile>a_8h.html</anchorfile>"
    "<anchor>x</anchor><arglist>(a)</arglist></member>\n"
    "  </compound>\n"
    "  <compound kind=\"file\">\n    <name>b.h</name>\n    <path>/src/</path>\n    <filename>b_8h</filename>\n"
    "  </compound>\n"
    "  <compound kind=\"group\">\n    <name>g</name>\n    <title>G &amp; H</title>\n"
    "    <member kind=\"variable\"><name>v</name></member>\n  </compound>\n"
    "  <compound kind=\"page\">\n    <name>p</name>\n    <title>P</title>\n"
    "    <docanchor file=\"p\" title=\"T\">pa</docanchor>\n  </compound>\n"
    "</tagfile>\n";

// Lists the direct children in their order and does not descend, which is enough to compare the
// compounds of a tag file.
std::vector<std::string> entryNames(const Entry &root)
{
  std::vector<std::string> names;
  QListIterator<Entry> it(*root.children());
  for (Entry *e; (e = it.current()); ++it) names.push_back(str(e->name));
  return names;
}

// A page that could leave the destination, start a scheme or end a quoted
// text; anchors may hold a colon.
bool unsafeLink(const std::string &s, bool anchor = false)
{
  // States the rule separately from the reader instead of calling its check, so a change in the
  // reader cannot change the expectation with it. These characters are refused in page names and
  // anchors alike.
  if (s.find_first_of("\"'<>& \\#=\n") != std::string::npos) return true;
  if (anchor) return s.find('/') != std::string::npos;
  // Adding a slash at both ends lets one search find ".." at the start, in the middle and at the
  // end: ".." becomes "/../", while "a..b" becomes "/a..b/" and does not match. An empty name
  // passes, since s[0] is then the terminating NUL.
  return s.find(':') != std::string::npos || s[0] == '/' || ("/" + s + "/").find("/../") != std::string::npos;
}

// Every entry names its tag file, and every page and anchor it links to
// can be written into a link as it is.
void expectOriginEverywhere(const Entry &e, const std::string &tag)
{
  QListIterator<Entry> it(*e.children());
  for (Entry *c; (c = it.current()); ++it)
  {
    // ASSERT leaves only the current call when it fails, which is enough to keep the next lines
    // from using a null pointer.
    ASSERT_TRUE(c->tagInfo);
    EXPECT_EQ(str(c->tagInfo->tagName), tag);
    EXPECT_FALSE(unsafeLink(str(c->tagInfo->fileName))) << str(c->tagInfo->fileName);
    EXPECT_FALSE(unsafeLink(str(c->tagInfo->anchor), true)) << str(c->tagInfo->anchor);
    expectOriginEverywhere(*c, tag);
  }
  // Sections live in a global dictionary and not in the entry tree, so the loop above does not
  // reach them.
  SDict<SectionInfo>::Iterator sit(*Lumenta::sectionDict);
  for (SectionInfo *si; (si = sit.current()); ++sit)
  {
    EXPECT_FALSE(unsafeLink(str(si->fileName))) << str(si->fileName);
    EXPECT_FALSE(unsafeLink(str(si->label), true)) << str(si->label);
  }
}

TEST_F(TagReaderTest, FuzzTruncatedAndMutatedTagFiles)
{
  // The undamaged sample is read first to give the reference list. Its compounds must already
  // stand in entry order, class, files, group, page, or the prefix comparison below would not
  // hold.
  std::string text = g_sample;
  read(text);
  std::vector<std::string> whole = entryNames(m_root);
  ASSERT_EQ(whole, (std::vector<std::string>{"A", "a.h", "b.h", "g", "p"}));

  for (const std::string &cut : truncations(text, 7))
  {
    // Rebuilds the registries and the configuration for each document, so sections and files of
    // the last one do not show up as duplicates. Ending with SetUp() leaves a valid state for the
    // TearDown() that gtest runs after the test.
    TearDown();
    SetUp();
    m_root.reset();
    read(cut);
    std::vector<std::string> names = entryNames(m_root);
    // A compound is kept only once finished: the sample lists its kinds in
    // entry order, so every cut keeps a prefix.
    ASSERT_LE(names.size(), whole.size()) << cut;
    // std::equal reads as many names from the reference as were found, so the size check before it
    // must stay an assertion that stops the test.
    EXPECT_TRUE(std::equal(names.begin(), names.end(), whole.begin())) << cut;
    expectOriginEverywhere(m_root, tagPath());
  }

  Mutator mutator(26);
  // Mixes markup characters with ordinary letters, so that damage can hit the structure of the
  // document as well as names and attribute values.
  mutator.alphabet("<>/=\"& \nabcmk");
  // Damage may rename, merge or remove compounds, so no list of names can be expected here. What
  // must still hold is the origin of each entry and the form of its links.
  for (const std::string &damaged : mutator.copies(text, 400))
  {
    TearDown();
    SetUp();
    m_root.reset();
    read(damaged);
    expectOriginEverywhere(m_root, tagPath());
  }
}

} // namespace
