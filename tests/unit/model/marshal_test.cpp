#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/entry.h"
#include "model/marshal.h"
#include "entryfixture.h"
#include "memstorage.h"
#include "testsupport/mutate.h"

namespace
{

std::string hex(const std::string &bytes)
{
  static const char digits[] = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes)
  {
    if (!s.empty()) s += ' ';
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

std::string bytesOf(const std::string &hexText)
{
  std::string b;
  for (size_t i = 0; i + 1 < hexText.size(); i += 3) b += (char)std::stoi(hexText.substr(i, 2), 0, 16);
  return b;
}

struct Layout
{
  const char *what;
  std::function<void(StorageIntf *)> write;
  const char *bytes;
};

TEST(Marshal, ByteLayouts)
{
  ArgumentList empty;
  QCString nullText;
  const Layout layouts[] = {
      {"int -1", [](StorageIntf *s) { marshalInt(s, -1); }, "FF FF FF FF"},
      {"int 1", [](StorageIntf *s) { marshalInt(s, 1); }, "00 00 00 01"},
      {"uint 0x01020304", [](StorageIntf *s) { marshalUInt(s, 0x01020304u); }, "01 02 03 04"},
      {"Published", [](StorageIntf *s) { marshalUInt64(s, Entry::Published); }, "80 00 00 00 00 00 00 00"},
      {"uint64", [](StorageIntf *s) { marshalUInt64(s, 0x0102030405060708ULL); }, "01 02 03 04 05 06 07 08"},
      {"bools",
       [](StorageIntf *s) {
         marshalBool(s, TRUE);
         marshalBool(s, FALSE);
       },
       "01 00"},
      {"empty string", [](StorageIntf *s) { marshalQCString(s, QCString("")); }, "00 00 00 00"},
      {"null string", [&](StorageIntf *s) { marshalQCString(s, nullText); }, "00 00 00 00"},
      {"abc", [](StorageIntf *s) { marshalQCString(s, QCString("abc")); }, "00 00 00 03 61 62 63"},
      {"QGString", [](StorageIntf *s) { marshalQGString(s, QGString("ab")); }, "00 00 00 02 61 62"},
      {"null argument list", [](StorageIntf *s) { marshalArgumentList(s, 0); }, "FF FF FF FF"},
      {"empty argument list", [&](StorageIntf *s) { marshalArgumentList(s, &empty); },
       "00 00 00 00 00 00 00 00 00 00 00"},
      {"null base list", [](StorageIntf *s) { marshalBaseInfoList(s, 0); }, "FF FF FF FF"},
      {"null item list", [](StorageIntf *s) { marshalItemInfoList(s, 0); }, "FF FF FF FF"},
  };
  for (const Layout &l : layouts)
  {
    MemStorage s;
    l.write(&s);
    EXPECT_EQ(hex(s.bytes()), l.bytes) << l.what;
    EXPECT_FALSE(s.failed()) << l.what;
  }
}

TEST(Marshal, PrimitivesReadBack)
{
  MemStorage s;
  marshalInt(&s, -123456);
  marshalUInt64(&s, Entry::Published | 5);
  marshalBool(&s, TRUE);
  marshalQCString(&s, QCString(""));
  marshalQCString(&s, QCString("abc"));
  marshalQGString(&s, QGString("body"));
  MemStorage r(s.bytes());
  EXPECT_EQ(unmarshalInt(&r), -123456);
  EXPECT_EQ(unmarshalUInt64(&r), Entry::Published | 5);
  EXPECT_TRUE(unmarshalBool(&r));
  EXPECT_TRUE(unmarshalQCString(&r).isEmpty());
  EXPECT_EQ(str(unmarshalQCString(&r)), "abc");
  EXPECT_EQ(str(unmarshalQGString(&r)), "body");
  EXPECT_FALSE(r.failed());
}

TEST(Marshal, NullAndEmptyListsStayApart)
{
  ArgumentList empty;
  MemStorage s;
  marshalArgumentList(&s, 0);
  marshalArgumentList(&s, &empty);
  MemStorage r(s.bytes());
  EXPECT_EQ(unmarshalArgumentList(&r), nullptr);
  std::unique_ptr<ArgumentList> al(unmarshalArgumentList(&r));
  ASSERT_NE(al, nullptr);
  EXPECT_EQ(al->count(), 0u);
  EXPECT_FALSE(r.failed());
}

// A count of a million or more exists only in a corrupt stream: rejected
// before anything is allocated; 999999 is still a list.
TEST(Marshal, ListCountLimit)
{
  MemStorage big(bytesOf("00 0F 42 40") + std::string(16, '\0')); // 1000000
  EXPECT_EQ(unmarshalItemInfoList(&big), nullptr);
  EXPECT_TRUE(big.failed());

  std::string items;
  for (int i = 0; i < 999999; i++) items += std::string("\0\0\0\0\0\0\0\x01", 8);
  MemStorage ok(bytesOf("00 0F 42 3F") + items);
  std::unique_ptr<QList<ListItemInfo>> l(unmarshalItemInfoList(&ok));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->count(), 999999u);
  EXPECT_EQ(l->getLast()->itemId, 1);
  EXPECT_FALSE(ok.failed());
}

// A string length beyond the remaining bytes is corrupt data, not a request
// to allocate gigabytes.
TEST(Marshal, StringLengthCappedByRemainingBytes)
{
  MemStorage s(bytesOf("FF FF FF F0 61 62 63"));
  EXPECT_TRUE(unmarshalQCString(&s).isEmpty());
  EXPECT_TRUE(s.failed());
  // Once failed, readers give empty values and lists nothing.
  EXPECT_EQ(unmarshalInt(&s), 0);
  EXPECT_EQ(unmarshalArgumentList(&s), nullptr);
}

TEST(Marshal, EntryRoundTrip)
{
  std::unique_ptr<Entry> e(makeFullEntry(1));
  SectionInfo anchor("doc.cpp", "sec1", "Section One", SectionInfo::Subsection, 2, "tagfile");
  e->anchors->append(&anchor);
  MemStorage s;
  marshalEntry(&s, e.get());
  ASSERT_FALSE(s.failed());
  EXPECT_EQ(s.bytes().substr(0, 4), "LUM!");

  MemStorage r(s.bytes());
  std::unique_ptr<Entry> back(unmarshalEntry(&r));
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(r.failed());
  EXPECT_EQ(r.bytesLeft(), 0);
  expectStoredFieldsEqual(e.get(), back.get());
  EXPECT_EQ(back->startColumn, 1);
  EXPECT_EQ(back->tagInfo, nullptr);
  EXPECT_EQ(back->anchors->at(0)->definition, nullptr);
  EXPECT_FALSE(back->anchors->at(0)->generated);
  EXPECT_EQ(back->children()->count(), 0u);
  e->anchors->clear();
}

// A small entry whose fields of one type all hold different values, so that
// two of them swapped in both writer and reader still show in the bytes.
Entry *makeGoldenEntry(SectionInfo *anchor)
{
  Entry *e = new Entry;
  e->name = "n";
  e->type = "t";
  e->section = Entry::FUNCTION_SEC;
  e->protection = Protected;
  e->mtype = Slot;
  e->spec = Entry::Published | 5;
  e->initLines = 3;
  e->stat = TRUE;
  e->explicitExternal = FALSE;
  e->proto = TRUE;
  e->subGrouping = FALSE;
  e->callGraph = TRUE;
  e->callerGraph = FALSE;
  e->virt = Pure;
  e->args = "A";
  e->bitfields = "B";
  Argument *a = new Argument;
  a->attrib = "1";
  a->type = "2";
  a->canType = "3";
  a->name = "4";
  a->array = "5";
  a->defval = "6";
  a->docs = "7";
  e->argList->append(a);
  e->argList->constSpecifier = TRUE;
  e->argList->pureSpecifier = TRUE;
  e->argList->trailingReturnType = "8";
  e->tArgLists = new QList<ArgumentList>;
  e->tArgLists->setAutoDelete(TRUE);
  e->tArgLists->append(new ArgumentList);
  e->program = "P";
  e->initializer = "I";
  e->includeFile = "F";
  e->includeName = "N";
  e->doc = "D";
  e->docLine = 4;
  e->docFile = "E";
  e->brief = "b";
  e->briefLine = 5;
  e->briefFile = "c";
  e->inbodyDocs = "d";
  e->inbodyLine = 6;
  e->inbodyFile = "e";
  e->relates = "r";
  e->relatesType = Duplicate;
  e->read = "g";
  e->write = "w";
  e->inside = "i";
  e->exception = "x";
  e->bodyLine = 8;
  e->endBodyLine = 9;
  e->mGrpId = 10;
  e->extends->append(new BaseInfo("S", Private, Virtual));
  e->groups->append(new Grouping("G", Grouping::GROUPING_INGROUP, 5));
  e->anchors->append(anchor);
  e->fileName = "f";
  e->startLine = 11;
  e->addSpecialListItem("o", 12);
  e->lang = SrcLangExt_Cpp;
  e->hidden = TRUE;
  e->artificial = FALSE;
  e->groupDocType = Entry::GROUPDOC_WEAK;
  e->id = "z";
  return e;
}

// The whole record of the entry above, field by field: numbers big-endian,
// strings as a 4-byte length and their bytes, lists as a count (FF FF FF FF
// for none) and their items.
const char *const kGoldenRecord = "4C 55 4D 21 "                                  // the record marker "LUM!"
                                  "00 00 00 01 6E "                               // name
                                  "00 00 00 01 74 "                               // type
                                  "06 00 00 00 "                                  // section: a function
                                  "00 00 00 01 "                                  // protection: protected
                                  "00 00 00 02 "                                  // mtype: slot
                                  "80 00 00 00 00 00 00 05 "                      // spec, high half first
                                  "00 00 00 03 "                                  // initLines
                                  "01 00 01 00 01 00 "                            // stat .. callerGraph
                                  "00 00 00 02 "                                  // virt: pure
                                  "00 00 00 01 41 "                               // args
                                  "00 00 00 01 42 "                               // bitfields
                                  "00 00 00 01 "                                  // argList: one argument,
                                  "00 00 00 01 31 00 00 00 01 32 00 00 00 01 33 " //   attrib, type, canType,
                                  "00 00 00 01 34 00 00 00 01 35 00 00 00 01 36 " //   name, array, defval,
                                  "00 00 00 01 37 "                               //   docs,
                                  "01 00 01 "                                     //   const, volatile, pure,
                                  "00 00 00 01 38 "                               //   trailing return type
                                  "00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 " // tArgLists: one empty list
                                  "00 00 00 01 50 "                               // program
                                  "00 00 00 01 49 "                               // initializer
                                  "00 00 00 01 46 "                               // includeFile
                                  "00 00 00 01 4E "                               // includeName
                                  "00 00 00 01 44 00 00 00 04 00 00 00 01 45 "    // doc, docLine, docFile
                                  "00 00 00 01 62 00 00 00 05 00 00 00 01 63 "    // brief, briefLine, briefFile
                                  "00 00 00 01 64 00 00 00 06 00 00 00 01 65 "    // inbodyDocs, inbodyLine, inbodyFile
                                  "00 00 00 01 72 00 00 00 01 "                   // relates, relatesType: duplicate
                                  "00 00 00 01 67 00 00 00 01 77 "                // read, write
                                  "00 00 00 01 69 00 00 00 01 78 "                // inside, exception
                                  "FF FF FF FF "                                  // typeConstr: none
                                  "00 00 00 08 00 00 00 09 00 00 00 0A "          // bodyLine, endBodyLine, mGrpId
                                  "00 00 00 01 00 00 00 01 53 00 00 00 02 00 00 00 01 " // extends: S, private, virtual
                                  "00 00 00 01 00 00 00 01 47 00 00 00 03 00 00 00 05 " // groups: G, in group, line
                                  "00 00 00 01 "                                        // anchors: one,
                                  "00 00 00 01 4C 00 00 00 01 48 00 00 00 01 4B "       //   label, title, ref,
                                  "00 00 00 02 00 00 00 01 4D 00 00 00 02 "             //   subsection, fileName, level
                                  "00 00 00 01 66 00 00 00 0B "                         // fileName, startLine
                                  "00 00 00 01 00 00 00 01 6F 00 00 00 0C "             // sli: o, 12
                                  "00 00 02 00 "                                        // lang: C++
                                  "01 00 "                                              // hidden, artificial
                                  "00 00 00 02 "                                        // groupDocType: weak
                                  "00 00 00 01 7A";                                     // id

TEST(Marshal, EntryRecordLayout)
{
  SectionInfo anchor("M", "L", "H", SectionInfo::Subsection, 2, "K");
  std::unique_ptr<Entry> e(makeGoldenEntry(&anchor));
  MemStorage s;
  marshalEntry(&s, e.get());
  EXPECT_FALSE(s.failed());
  EXPECT_EQ(hex(s.bytes()), kGoldenRecord);
  e->anchors->clear();

  // The same bytes read back give the same fields.
  MemStorage r(bytesOf(kGoldenRecord));
  std::unique_ptr<Entry> back(unmarshalEntry(&r));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(r.bytesLeft(), 0);
  std::unique_ptr<Entry> expected(makeGoldenEntry(&anchor));
  expectStoredFieldsEqual(expected.get(), back.get());
  expected->anchors->clear();
}

TEST(Marshal, BadRecordMarkerStopsReading)
{
  std::unique_ptr<Entry> e(new Entry);
  MemStorage s;
  marshalEntry(&s, e.get());
  std::string bytes = s.bytes();
  bytes[3] = '?';
  MemStorage r(bytes);
  EXPECT_EQ(unmarshalEntry(&r), nullptr);
  EXPECT_TRUE(r.failed());
}

TEST(Marshal, FailedWriteIsSticky)
{
  std::unique_ptr<Entry> e(makeFullEntry(2));
  MemStorage s;
  s.setWriteLimit(40);
  marshalEntry(&s, e.get());
  EXPECT_TRUE(s.failed());
  EXPECT_LE(s.bytes().size(), 40u);
}

// Truncated and mutated records never crash, leak or read past the data.
// A record cut short fails; a damaged one either fails and says so, or
// gives an entry that is written and read back to the same bytes.
TEST(Marshal, FuzzedEntryRecords)
{
  std::unique_ptr<Entry> e(makeFullEntry(3));
  MemStorage s;
  marshalEntry(&s, e.get());
  const std::string good = s.bytes();
  for (const std::string &cut : truncations(good))
  {
    MemStorage r(cut);
    EXPECT_EQ(unmarshalEntry(&r), nullptr) << "truncated to " << cut.size();
    EXPECT_TRUE(r.failed()) << "truncated to " << cut.size();
  }
  Mutator mutate(99);
  mutate.replaceOnly().keepPrefix(4).maxEdits(4);
  int whole = 0;
  for (int round = 0; round < 2000; round++)
  {
    const std::string m = mutate(good);
    MemStorage r(m);
    std::unique_ptr<Entry> back(unmarshalEntry(&r));
    ASSERT_EQ(back == nullptr, r.failed()) << "round " << round;
    if (!back) continue;
    whole++;
    MemStorage w;
    marshalEntry(&w, back.get());
    MemStorage r2(w.bytes());
    std::unique_ptr<Entry> again(unmarshalEntry(&r2));
    ASSERT_NE(again, nullptr) << "round " << round;
    EXPECT_EQ(r2.bytesLeft(), 0) << "round " << round;
    MemStorage w2;
    marshalEntry(&w2, again.get());
    EXPECT_EQ(hex(w2.bytes()), hex(w.bytes())) << "round " << round;
  }
  // Both outcomes occur, or the loop proves little.
  EXPECT_GT(whole, 0);
  EXPECT_LT(whole, 2000);
}

} // namespace
