#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/entry.h"
#include "model/marshal.h"
#include "entryfixture.h"
#include "memstorage.h"

namespace
{

std::string hex(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : bytes)
    {
        if (!s.empty())
            s += ' ';
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

std::string bytesOf(const std::string &hexText)
{
    std::string b;
    for (size_t i = 0; i + 1 < hexText.size(); i += 3)
        b += (char)std::stoi(hexText.substr(i, 2), 0, 16);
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
        {"bools", [](StorageIntf *s) { marshalBool(s, TRUE); marshalBool(s, FALSE); }, "01 00"},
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
    for (int i = 0; i < 999999; i++)
        items += std::string("\0\0\0\0\0\0\0\x01", 8);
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

// The record written field by field in its fixed order, every list spelled
// out from its primitives, so that two same-typed fields swapped in both
// writer and reader still show.
void expectArgs(StorageIntf *s, ArgumentList *al)
{
    marshalUInt(s, al->count());
    ArgumentListIterator ali(*al);
    for (Argument *a; (a = ali.current()); ++ali)
        for (const QCString *f : {&a->attrib, &a->type, &a->canType, &a->name, &a->array, &a->defval, &a->docs})
            marshalQCString(s, *f);
    marshalBool(s, al->constSpecifier);
    marshalBool(s, al->volatileSpecifier);
    marshalBool(s, al->pureSpecifier);
    marshalQCString(s, al->trailingReturnType);
}

TEST(Marshal, EntryRecordFieldOrder)
{
    std::unique_ptr<Entry> e(makeFullEntry(1));
    SectionInfo anchor("doc.cpp", "sec1", "Section One", SectionInfo::Subsection, 2, "tagfile");
    e->anchors->append(&anchor);
    MemStorage x;
    marshalUInt(&x, 0x4C554D21);
    marshalQCString(&x, e->name);
    marshalQCString(&x, e->type);
    for (int v : {e->section, (int)e->protection, (int)e->mtype})
        marshalInt(&x, v);
    marshalUInt64(&x, e->spec);
    marshalInt(&x, e->initLines);
    for (bool b : {e->stat, e->explicitExternal, e->proto, e->subGrouping, e->callGraph, e->callerGraph})
        marshalBool(&x, b);
    marshalInt(&x, (int)e->virt);
    marshalQCString(&x, e->args);
    marshalQCString(&x, e->bitfields);
    expectArgs(&x, e->argList);
    marshalUInt(&x, e->tArgLists->count());
    for (uint i = 0; i < e->tArgLists->count(); i++)
        expectArgs(&x, e->tArgLists->at(i));
    marshalQGString(&x, e->program);
    marshalQGString(&x, e->initializer);
    for (const QCString *f : {&e->includeFile, &e->includeName, &e->doc})
        marshalQCString(&x, *f);
    marshalInt(&x, e->docLine);
    marshalQCString(&x, e->docFile);
    marshalQCString(&x, e->brief);
    marshalInt(&x, e->briefLine);
    marshalQCString(&x, e->briefFile);
    marshalQCString(&x, e->inbodyDocs);
    marshalInt(&x, e->inbodyLine);
    marshalQCString(&x, e->inbodyFile);
    marshalQCString(&x, e->relates);
    marshalInt(&x, (int)e->relatesType);
    for (const QCString *f : {&e->read, &e->write, &e->inside, &e->exception})
        marshalQCString(&x, *f);
    expectArgs(&x, e->typeConstr);
    for (int v : {e->bodyLine, e->endBodyLine, e->mGrpId})
        marshalInt(&x, v);
    marshalUInt(&x, 1);
    marshalQCString(&x, e->extends->at(0)->name);
    marshalInt(&x, (int)e->extends->at(0)->prot);
    marshalInt(&x, (int)e->extends->at(0)->virt);
    marshalUInt(&x, 1);
    marshalQCString(&x, e->groups->at(0)->groupname);
    marshalInt(&x, (int)e->groups->at(0)->pri);
    marshalUInt(&x, 1);
    marshalQCString(&x, anchor.label);
    marshalQCString(&x, anchor.title);
    marshalQCString(&x, anchor.ref);
    marshalInt(&x, (int)anchor.type);
    marshalQCString(&x, anchor.fileName);
    marshalInt(&x, anchor.level);
    marshalQCString(&x, e->fileName);
    marshalInt(&x, e->startLine);
    marshalUInt(&x, 1);
    marshalQCString(&x, e->sli->at(0)->type);
    marshalInt(&x, e->sli->at(0)->itemId);
    marshalInt(&x, (int)e->lang);
    marshalBool(&x, e->hidden);
    marshalBool(&x, e->artificial);
    marshalInt(&x, (int)e->groupDocType);
    marshalQCString(&x, e->id);

    MemStorage s;
    marshalEntry(&s, e.get());
    EXPECT_EQ(hex(s.bytes()), hex(x.bytes()));
    e->anchors->clear();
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

// Truncated and mutated records never crash, leak or read past the data;
// whatever comes back is either a whole entry or nothing.
TEST(Marshal, FuzzedEntryRecords)
{
    std::unique_ptr<Entry> e(makeFullEntry(3));
    MemStorage s;
    marshalEntry(&s, e.get());
    const std::string good = s.bytes();
    for (size_t n = 0; n < good.size(); n++)
    {
        MemStorage r(good.substr(0, n));
        EXPECT_EQ(unmarshalEntry(&r), nullptr) << "truncated to " << n;
    }
    unsigned rnd = 99;
    for (int round = 0; round < 2000; round++)
    {
        std::string m = good;
        for (int k = 0; k < 1 + round % 4; k++)
        {
            rnd = rnd * 1103515245u + 12345u;
            m[4 + (rnd >> 8) % (m.size() - 4)] = (char)(rnd >> 24);
        }
        MemStorage r(m);
        delete unmarshalEntry(&r);
    }
}

} // namespace
