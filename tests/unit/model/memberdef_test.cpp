// The member model: construction and copies, relations, identity
// (anchors, output files), linkability and visibility, and the passes that
// join declaration and definition twins.
#include "model/memberdef.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/classdef.h"
#include "model/example.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/membergroup.h"
#include "model/resolve.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/reflist.h"
#include "testsupport/memberdef_support.h"
#include "translator/language.h"
#include "util/md5.h"
#include "util/util.h"

namespace
{

// Every object here is built through a helper or own(), and the tests leave those pointers alone.
// What a test makes outside own(), such as a bare deepCopy() or a list from args() that was copied
// from, it deletes itself or holds in a unique_ptr.
class MemberDefTest : public MemberModelTest
{
protected:
  // The brief description counts as documentation of the class, so a documented public member
  // placed in it comes out linkable. Tests that want the opposite hide the class, as
  // LinkabilityRules does with "H".
  ClassDef *klass(const char *name)
  {
    ClassDef *cd = own(new ClassDef("a.h", 1, 1, name, ClassDef::Class));
    cd->setBriefDescription("A class.", "a.h", 1);
    return cd;
  }
  // The directory and the name are passed apart. The name alone is what a warning prints, as in
  // "Member g (variable) of file f.h is not documented."
  FileDef *file(const char *name)
  {
    FileDef *fd = own(new FileDef("/src/", name, 0, 0));
    fd->setBriefDescription("A file.", name, 1);
    return fd;
  }
  GroupDef *group(const char *name)
  {
    GroupDef *gd = own(new GroupDef("g.txt", 1, name, "Group", 0));
    gd->setBriefDescription("A group.", "g.txt", 1);
    return gd;
  }
  // Returns its argument, so it can wrap a member() call in one expression. It sets a brief and no
  // detailed text, and that difference matters: a brief makes a member linkable, but by default
  // does not give a plain function a detailed block.
  MemberDef *documented(MemberDef *md)
  {
    md->setBriefDescription("Does it.", "a.cpp", 10);
    return md;
  }
  // Reading the text also ends the capture begun by CaptureStderr(), so it is called once per
  // capture. A test that looks at the text twice has to keep the string first, as the cycle test
  // on virtualness does.
  static std::string capturedWarnings() { return testing::internal::GetCapturedStderr(); }
};

//----------------------------------------------------------------------------
// Construction

TEST_F(MemberDefTest, ConstructionNormalisesTheTypeAndBuildsTheDeclaration)
{
  // The type loses its keyword and the run of two blanks shrinks to one, so "typedef unsigned
  // int" is stored as "unsigned int". The declaration is then that type, one blank and the name.
  MemberDef *td = member("uint_t", "", MemberType_Typedef, "typedef unsigned  int");
  EXPECT_STREQ(td->typeString(), "unsigned int");
  EXPECT_STREQ(td->declaration(), "unsigned int uint_t");
  EXPECT_EQ(td->declArgumentList(), nullptr) << "an empty argument text gives no list";

  // With an empty type the declaration starts at the name, without a leading blank. The double
  // blank inside the argument text is reduced just as it is in a type.
  MemberDef *fn = member("f", "(int a,  char *b)", MemberType_Function, "");
  EXPECT_STREQ(fn->argsString(), "(int a, char *b)");
  EXPECT_STREQ(fn->declaration(), "f(int a, char *b)");
  ASSERT_NE(fn->declArgumentList(), nullptr);
  EXPECT_EQ(fn->declArgumentList()->count(), 2u);
  EXPECT_TRUE(fn->isDocsForDefinition());
  // -1 stands for "in no member group"; setting -1 later takes a member back to this state, as the
  // end of FieldsKeptApartReadBackAndSurviveCopies checks.
  EXPECT_EQ(fn->getMemberGroupId(), -1);

  // Only a typedef loses its keyword.
  MemberDef *var = member("v", "", MemberType_Variable, "typedef_t");
  EXPECT_STREQ(var->typeString(), "typedef_t");

  const struct
  {
    const char *file;
    bool isD;
  } files[] = {{"m.d", true}, {"M.D", true}, {"m.cd", false}, {"m.cpp", false}, {"d", false}};
  // The suffix has to be a whole ".d" in either case: "M.D" passes, "m.cd" ends in the letter but
  // not in the suffix, and "d" has no dot at all.
  for (const auto &c : files)
    EXPECT_EQ(member("g", "", MemberType_Function, "int", Public, FALSE, c.file)->isDMember(), c.isD) << c.file;
}

// The declaration text and the declared argument list are what the
// constructor's type, name and argument text give, whatever changes those
// later, on the member and on a copy made before either was asked for.
TEST_F(MemberDefTest, DeclarationAndDeclaredArgumentsStayTheConstructors)
{
  // Turns a list into comparable text, one "[type|name]" per argument, so "(int x)" reads
  // "[int|x]". A null list gives "none" while a list without arguments gives "", which keeps the
  // two cases apart in a failure message.
  auto listText = [](const ArgumentList *al) {
    std::string s;
    if (al == nullptr) return std::string("none");
    ArgumentListIterator ali(*al);
    // The condition fetches the current argument and ends the loop on null. The data() checks
    // below it are needed because an empty QCString may hand out a null pointer, from which a
    // std::string must not be built.
    for (Argument *a; (a = ali.current()); ++ali)
      s += "[" + std::string(a->type.data() ? a->type.data() : "") + "|" + (a->name.data() ? a->name.data() : "") + "]";
    return s;
  };
  // Ways to change a member after construction, one setter at a time and then all together. The
  // "nothing" row is the baseline: if it fails, the fault lies in the first reading and not in a
  // setter.
  const struct
  {
    const char *what;
    std::function<void(MemberDef *)> change;
  } changes[] = {
      {"nothing", [](MemberDef *) {}},
      {"the type", [](MemberDef *md) { md->setType("double"); }},
      {"the argument text", [](MemberDef *md) { md->setArgsString("(float z)"); }},
      {"the name", [](MemberDef *md) { md->setName("g"); }},
      {"all three",
       [](MemberDef *md) {
         md->setName("g");
         md->setArgsString("()");
         md->setType("");
       }},
  };
  // The three texts stand for a plain list, a list followed by extra type characters (")[3]" is
  // left over after "(int x)"), and no argument text, for which no list is made.
  const char *argTexts[] = {"(int a, char *b)", "(int x))[3]", ""};
  for (const char *argText : argTexts)
  {
    // The expected values come from parsing the text at once with the same two functions, before
    // any member exists. They therefore show what the constructor's text gives, however late the
    // member does its own parsing.
    ArgumentList eager;
    QCString eagerExtra;
    stringToArgumentList(removeRedundantWhiteSpace(argText), &eager, &eagerExtra);
    const std::string expected = *argText ? listText(&eager) : "none";
    // The member is made with two blanks in "unsigned  int" while the expected text has one, so
    // the comparison also covers the clean-up of the type.
    const QCString declText = QCString("unsigned int f") + removeRedundantWhiteSpace(argText);
    for (const auto &c : changes)
    {
      for (int copyFirst = 0; copyFirst < 2; copyFirst++)
      {
        MemberDef *md = member("f", argText, MemberType_Function, "unsigned  int");
        // The copy is taken before anything has asked for the declaration or the list. Source and
        // copy must then each be able to produce them from the constructor's texts, even though
        // the setters below have replaced those texts on one of the two.
        std::unique_ptr<MemberDef> copy(copyFirst ? md->deepCopy() : nullptr);
        MemberDef *changed = copyFirst ? copy.get() : md;
        c.change(changed);
        const std::string where = std::string(argText) + " after changing " + c.what + (copyFirst ? " (copy)" : "");
        EXPECT_EQ(text(changed->declaration()), declText) << where;
        EXPECT_EQ(listText(changed->declArgumentList()), expected) << where;
        EXPECT_EQ(text(changed->extraTypeChars()), eagerExtra) << where;
        // When the copy was the one changed, the original must still answer as before. This also
        // asks the original after its copy, so neither depends on the other having been read
        // first.
        if (copyFirst)
        {
          EXPECT_EQ(text(md->declaration()), declText) << where << ": the original";
          EXPECT_EQ(listText(md->declArgumentList()), expected) << where << ": the original";
          // For the empty argument text both members return null, and comparing the two pointers
          // for inequality would fail. The check applies just where there is a list that the two
          // could wrongly share.
          if (md->declArgumentList())
          {
            EXPECT_NE(md->declArgumentList(), copy->declArgumentList()) << where;
          }
        }
      }
    }
  }

  // A page worker reads them into memory of its own, the same each time;
  // the member reads them itself once the worker's sharing ends.
  MemberDef *shared = member("f", "(int x))[3]");
  // The member has not been asked for its list before the switch, so the first reading happens in
  // worker mode. The mode is global state and has to be switched off again, or it would carry over
  // into what runs next.
  setModelMemoryShared(true);
  EXPECT_EQ(listText(shared->declArgumentList()), "[int|x]");
  EXPECT_EQ(shared->declArgumentList(), shared->declArgumentList());
  EXPECT_EQ(text(shared->extraTypeChars()), text(")[3]"));
  setModelMemoryShared(false);
  // Asked again after sharing ended, the member has to give the same content as the worker saw.
  // The pointer is not compared with the earlier one, since the list now comes from the member's
  // own reading.
  EXPECT_EQ(listText(shared->declArgumentList()), "[int|x]");
  EXPECT_EQ(text(shared->extraTypeChars()), text(")[3]"));

  // A list set in its place replaces it, and the extra type characters stay.
  MemberDef *md = member("f", "(int x))[3]");
  // The list is given away here and the test does not delete it. That differs from
  // setTypeConstraints(), which copies its argument and leaves the caller to delete the original.
  md->setDeclArgumentList(args("(long y)"));
  EXPECT_EQ(listText(md->declArgumentList()), "[long|y]");
  EXPECT_EQ(text(md->extraTypeChars()), text(")[3]"));
}

// An instance's member takes its template member's documentation as
// setDocumentation would; a later change on either side stays there, and
// either outlives the other.
TEST_F(MemberDefTest, SharedDocumentationReadsAsSetAndChangesApart)
{
  // The second text begins and ends with line breaks, so whatever setDocumentation() does to such
  // lines must show in the same way on a member that shares the text.
  const char *texts[] = {"Does it.\nWell.", "\n\nAfter empty lines.\n\n"};
  for (const char *t : texts)
  {
    MemberDef *tmpl = member("f");
    tmpl->setDocumentation(t, "a.h", 5);
    // This member is the yardstick: it gets text, file and line through the ordinary setter, and
    // the sharing members are compared with it rather than with a literal string.
    MemberDef *set = member("f");
    set->setDocumentation(tmpl->documentation(), tmpl->docFile(), tmpl->docLine());
    // Held in a unique_ptr because it has to die in the middle of the test, while the template
    // member and the second instance are still in use.
    std::unique_ptr<MemberDef> shared(member("f")->deepCopy());
    shared->shareDocumentation(tmpl);
    EXPECT_EQ(shared->documentation(), set->documentation()) << t;
    EXPECT_EQ(shared->docFile(), set->docFile()) << t;
    EXPECT_EQ(shared->docLine(), set->docLine()) << t;

    shared->setDocumentation(tmpl->documentation(), "a.h", 5); // the same text again adds nothing
    EXPECT_EQ(shared->documentation(), set->documentation()) << t;
    shared->setDocumentation("More.", "b.h", 9);
    EXPECT_EQ(tmpl->documentation(), set->documentation()) << t << ": the template keeps its text";
    EXPECT_EQ(shared->docFile(), text("b.h"));
    EXPECT_EQ(tmpl->docFile(), text("a.h"));

    // Shared before the template's text changes on the next line. If both read one record and the
    // change were made in place, "Other." would turn up in this instance too.
    MemberDef *second = member("f");
    second->shareDocumentation(tmpl);
    tmpl->setDocumentation("Other.", "c.h", 1, FALSE);
    EXPECT_EQ(second->documentation(), set->documentation()) << t << ": the instance keeps its text";
    // A chain of sharing: third takes its text from second, which itself took it from the
    // template. Both third and shared are then destroyed, and second must still read the old text,
    // so a record may go away no earlier than its last user.
    std::unique_ptr<MemberDef> third(member("f")->deepCopy());
    third->shareDocumentation(second);
    shared.reset();
    delete third.release();
    EXPECT_EQ(second->documentation(), set->documentation()) << t;
  }
  // Sharing from a member without documentation is allowed and leaves the text empty. The line
  // then reads 1 rather than 0 or -1.
  MemberDef *none = member("g");
  none->shareDocumentation(member("h"));
  EXPECT_TRUE(none->documentation().isEmpty());
  EXPECT_EQ(none->docLine(), 1);
}

// A record whose text grew after an instance shared it is read anew by the
// next instance: the texts it holds count as added, and no other.
TEST_F(MemberDefTest, SharedDocumentationFollowsTheTextOfItsRecord)
{
  MemberDef *tmpl = member("f");
  tmpl->setDocumentation("First.", "a.h", 5);
  std::unique_ptr<MemberDef> first(member("f")->deepCopy());
  first->shareDocumentation(tmpl);
  first.reset(); // the template's record is its own again, and grows in place
  tmpl->setDocumentation("Second.", "a.h", 9);
  // Holds "First.\n\nSecond.": a second setDocumentation() on one member appends, with an empty
  // line between the texts.
  QCString both = tmpl->documentation();
  for (const char *again : {"First.", "Second.", "First.\n\nSecond."})
  {
    std::unique_ptr<MemberDef> next(member("f")->deepCopy());
    next->shareDocumentation(tmpl);
    EXPECT_EQ(next->documentation(), both) << again;
    // Adding is refused just for the text as a whole. "First." is part of the record and still
    // gets appended, giving "First.\n\nSecond.\n\nFirst.", while "First.\n\nSecond." equals the
    // record and changes nothing.
    next->setDocumentation(again, "b.h", 1);
    bool whole = std::string(again) == both.data();
    EXPECT_EQ(next->documentation(), whole ? both : both + "\n\n" + again) << again;
  }
}

TEST_F(MemberDefTest, ArgumentListsAreCopiedNotTakenOver)
{
  ArgumentList *al = args("(int x)");
  ArgumentList *tal = args("<class T>");
  MemberDef *md = own(new MemberDef("a.cpp", 1, 1, "T", "f", "(int x)", 0, Public, Normal, FALSE, Member,
                                    MemberType_Function, tal, al));
  ASSERT_NE(md->argumentList(), nullptr);
  EXPECT_NE(md->argumentList(), al);
  EXPECT_EQ(md->argumentList()->getFirst()->type, text("int"));
  ASSERT_NE(md->templateArguments(), nullptr);
  EXPECT_NE(md->templateArguments(), tal);
  // Both source lists are deleted while the member lives on. Had the constructor kept either
  // pointer, the count below would read freed memory and the member would later free the list
  // again.
  delete al;
  delete tal;
  EXPECT_EQ(md->argumentList()->count(), 1u);
}

// A list taken over must read as the copy the other constructor makes:
// a canonical type the matching kept for the record's scope is not the
// member's, and the cursor stands where a copy's would.
TEST_F(MemberDefTest, TakenOverArgumentListReadsAsACopy)
{
  ArgumentList *al = args("(int x, Foo y)");
  // Walking with first() and next() moves the list's own cursor, so first() afterwards puts it on
  // the first argument. The expected end position, the last argument, can then come just from the
  // constructor and not from this loop.
  for (Argument *a = al->first(); a; a = al->next()) a->canType = "stale";
  al->first();
  MemberDef *copied = own(new MemberDef("a.cpp", 1, 1, "void", "f", "(int x, Foo y)", 0, Public, Normal, FALSE,
                                        Member, MemberType_Function, 0, al));
  // Built after the copying member, because from here on al belongs to this one. The
  // AdoptArguments tag selects the constructor that takes the list over, so the test must not
  // delete al.
  MemberDef *taken = own(new MemberDef("a.cpp", 1, 1, "void", "f", "(int x, Foo y)", 0, Public, Normal, FALSE,
                                       Member, MemberType_Function, 0, al, MemberDef::AdoptArguments()));
  ASSERT_EQ(taken->argumentList(), al) << "owned, not copied";
  ArgumentList *copy = copied->argumentList();
  ASSERT_EQ(copy->count(), al->count());
  // The cursor of a taken list has to stand where copying leaves it, on the last argument. Code
  // that calls current() on a member's list would otherwise depend on which constructor made the
  // member.
  EXPECT_EQ(al->current(), al->getLast());
  EXPECT_EQ(copy->current(), copy->getLast());
  ArgumentListIterator ci(*copy), ti(*al);
  // Separate iterators are used because stepping through a list with first() and next() would move
  // the very cursors compared above. The loop may stop at either end, as the counts were asserted
  // to be equal.
  for (; ci.current() && ti.current(); ++ci, ++ti)
  {
    EXPECT_EQ(ti.current()->type, ci.current()->type);
    EXPECT_EQ(ti.current()->name, ci.current()->name);
    EXPECT_TRUE(ti.current()->canType.isEmpty());
  }
  EXPECT_STREQ(taken->argsString(), copied->argsString());
}

//----------------------------------------------------------------------------
// Relations

TEST_F(MemberDefTest, ExamplesKeepTheFirstOfEachNameInNameOrder)
{
  MemberDef *md = member("f");
  EXPECT_FALSE(md->hasExamples());
  EXPECT_TRUE(md->addExample("a1", "zeta", "zeta_8cpp"));
  EXPECT_TRUE(md->addExample("a2", "alpha", "alpha_8cpp"));
  // The name is the key: a second "zeta" is refused and the call returns FALSE. The first entry
  // stays whole, which the lookup at the end shows by its anchor "a1" and not "a3".
  EXPECT_FALSE(md->addExample("a3", "zeta", "other"));
  ASSERT_TRUE(md->hasExamples());
  ExampleSDict *ed = md->getExamples();
  ASSERT_EQ(ed->count(), 2);
  // "alpha" was added second and still comes first, so the container keeps its entries sorted by
  // name and not in order of insertion.
  EXPECT_EQ(ed->at(0)->name, text("alpha"));
  EXPECT_EQ(ed->at(1)->name, text("zeta"));
  EXPECT_EQ(ed->find("zeta")->anchor, text("a1"));
}

TEST_F(MemberDefTest, ReimplementationsReachTheTemplateAndAreKeptOnce)
{
  MemberDef *tmpl = member("f");
  MemberDef *inst = member("f");
  // The template member is not told of the reimplementation directly. Its count of 1 after two
  // insertions on the instance shows both that insertions are passed on to the master and that the
  // repeat is dropped there too.
  inst->setTemplateMaster(tmpl);
  MemberDef *over = member("f");
  inst->insertReimplementedBy(over);
  inst->insertReimplementedBy(over);
  ASSERT_NE(inst->reimplementedBy(), nullptr);
  EXPECT_EQ(inst->reimplementedBy()->count(), 1u);
  ASSERT_NE(tmpl->reimplementedBy(), nullptr);
  EXPECT_EQ(tmpl->reimplementedBy()->count(), 1u);
  EXPECT_EQ(tmpl->reimplementedBy()->getFirst(), over);
  // The relation is stored in one direction by this call; the reimplementing member gets no list
  // of its own.
  EXPECT_EQ(over->reimplementedBy(), nullptr);
}

TEST_F(MemberDefTest, ReimplementedByAClassOrItsBases)
{
  ClassDef *base = klass("Base");
  ClassDef *derived = klass("Derived");
  ClassDef *other = klass("Other");
  // Derived has no member of its own in the list. It counts because its base class Base holds g,
  // so the answer for a class looks through its base classes as well; Other has no such base and
  // is refused.
  derived->insertBaseClass(base, "Base", Public, Normal, 0);
  MemberDef *f = member("f");
  MemberDef *g = member("f");
  g->setMemberClass(base);
  f->insertReimplementedBy(g);
  EXPECT_TRUE(f->isReimplementedBy(base));
  EXPECT_TRUE(f->isReimplementedBy(derived));
  EXPECT_FALSE(f->isReimplementedBy(other));
  EXPECT_FALSE(f->isReimplementedBy(nullptr));
  EXPECT_FALSE(g->isReimplementedBy(base)) << "no list at all";
}

TEST_F(MemberDefTest, NullListsLeaveTheOldListsInPlace)
{
  MemberDef *md = member("f");
  QList<ArgumentList> lists;
  lists.setAutoDelete(TRUE);
  lists.append(args("<class T>"));
  md->setDefinitionTemplateParameterLists(&lists);
  // Null means "leave it as it is", not "clear". Callers can thus pass on a list that may be
  // missing without wiping what an earlier call stored.
  md->setDefinitionTemplateParameterLists(nullptr);
  ASSERT_NE(md->definitionTemplateParameterLists(), nullptr);
  EXPECT_EQ(md->definitionTemplateParameterLists()->count(), 1u);
  EXPECT_NE(md->definitionTemplateParameterLists()->getFirst(), lists.getFirst()) << "a deep copy";

  ArgumentList *constraints = args("(T a, U b)");
  md->setTypeConstraints(constraints);
  // Deleted straight after the call, so the member must have made its own copy. The type read at
  // the end would otherwise come from freed memory.
  delete constraints;
  md->setTypeConstraints(nullptr);
  ASSERT_NE(md->typeConstraints(), nullptr);
  EXPECT_EQ(md->typeConstraints()->count(), 2u);
  EXPECT_EQ(md->typeConstraints()->getFirst()->type, text("T"));
}

TEST_F(MemberDefTest, SectionListsAreKeptPerContainer)
{
  MemberDef *md = member("f");
  ClassDef *a = klass("A");
  ClassDef *b = klass("B");
  // These lists live on the stack, so the member may store their addresses but must not own or
  // delete them. The same holds for the copy made below, which is destroyed while the lists are
  // still in use.
  MemberList la(MemberListType_pubMethods);
  MemberList lb(MemberListType_proMethods);
  EXPECT_EQ(md->getSectionList(a), nullptr);
  md->setSectionList(a, &la);
  md->setSectionList(b, &lb);
  EXPECT_EQ(md->getSectionList(a), &la);
  EXPECT_EQ(md->getSectionList(b), &lb);
  EXPECT_EQ(md->getSectionList(nullptr), nullptr);
  // A container that lists the member again answers with the newer list.
  MemberList later(MemberListType_pubAttribs);
  // Setting a list for a container already known replaces its entry instead of adding a second
  // one, and the entry for the other container is untouched.
  md->setSectionList(a, &later);
  EXPECT_EQ(md->getSectionList(a), &later);
  EXPECT_EQ(md->getSectionList(b), &lb);

  // A copy answers the same and keeps its own lists.
  std::unique_ptr<MemberDef> copy(md->deepCopy());
  EXPECT_EQ(copy->getSectionList(a), &later);
  EXPECT_EQ(copy->getSectionList(b), &lb);
  MemberList other(MemberListType_pubAttribs);
  // The copy has its own table of containers but points at the same lists. Changing one entry in
  // the copy therefore leaves the original's entry for b at its old list.
  copy->setSectionList(b, &other);
  EXPECT_EQ(copy->getSectionList(b), &other);
  EXPECT_EQ(md->getSectionList(b), &lb);
}

TEST_F(MemberDefTest, DeepCopyOwnsItsListsAndSharesTheValues)
{
  ClassDef *cd = klass("C");
  MemberDef *e = member("E", "", MemberType_Enumeration, "");
  MemberDef *v1 = member("V1", "", MemberType_EnumValue, "");
  MemberDef *v2 = member("V2", "", MemberType_EnumValue, "");
  e->insertEnumField(v1);
  e->insertEnumField(v2);
  e->addExample("x", "ex", "ex_8cpp");
  e->setArgumentList(args("(int)"));
  MemberList section(MemberListType_pubTypes);
  e->setSectionList(cd, &section);
  e->setMemberClass(cd);
  // The trailing blank is cut when the initializer is stored, which is why the copy is expected to
  // hold "1".
  e->setInitializer("1 ");
  e->setMemberSpecifiers(Entry::Inline);
  e->setBitfields(":3");
  e->setReadAccessor("get");

  MemberDef *copy = e->deepCopy();
  ASSERT_NE(copy->enumFieldList(), nullptr);
  EXPECT_NE(copy->enumFieldList(), e->enumFieldList());
  EXPECT_EQ(copy->enumFieldList()->count(), 2u);
  // The enumeration's list is duplicated but its values are not: both lists hold the same v1 and
  // v2. Deleting the copy must thus free its list and leave the values alone, which the checks
  // after the delete confirm.
  EXPECT_EQ(copy->enumFieldList()->getFirst(), v1);
  ASSERT_NE(copy->argumentList(), nullptr);
  EXPECT_NE(copy->argumentList(), e->argumentList());
  EXPECT_EQ(copy->getExamples()->count(), 1);
  EXPECT_NE(copy->getExamples(), e->getExamples());
  EXPECT_EQ(copy->getSectionList(cd), &section);
  EXPECT_EQ(copy->getClassDef(), cd);
  EXPECT_EQ(copy->initializer(), text("1"));
  EXPECT_TRUE(copy->isInline());
  EXPECT_EQ(copy->name(), text("E"));
  EXPECT_EQ(text(copy->getReadAccessor()), text("get"));
  copy->setBitfields(":4");
  EXPECT_EQ(text(e->bitfieldString()), text(":3")) << "the copy's fields are its own";
  delete copy;

  // The values and the original's lists outlive the copy.
  EXPECT_EQ(e->enumFieldList()->count(), 2u);
  EXPECT_EQ(v2->name(), text("V2"));
  EXPECT_EQ(e->argumentList()->count(), 1u);
}

// The fields few members (and definitions) set live apart from the record: each reads back
// what was set, leaves the others unset, and survives a deep copy that owns
// its own containers (deleting the copy leaves the original's intact).
TEST_F(MemberDefTest, FieldsKeptApartReadBackAndSurviveCopies)
{
  ClassDef *cd = klass("C");
  GroupDef *gd = group("g");
  MemberDef *base = member("f");
  MemberDef *over = member("f");
  std::unique_ptr<MemberGroup> mg(new MemberGroup(cd, 7, "Header", "", "g.txt"));
  const struct
  {
    const char *field;
    std::function<void(MemberDef *)> set;
    // Has to be false for a member on which this row's setter did not run, since the check below
    // also evaluates it against the members of the other rows.
    std::function<bool(const MemberDef *)> isSet; // and holds the value set
  } fields[] = {
      {"reimplements", [&](MemberDef *md) { md->setReimplements(base); },
       [&](const MemberDef *md) { return md->reimplements() == base; }},
      {"reimplemented by", [&](MemberDef *md) { md->insertReimplementedBy(over); },
       [&](const MemberDef *md) {
         return md->reimplementedBy() && md->reimplementedBy()->count() == 1 &&
                md->reimplementedBy()->getFirst() == over;
       }},
      {"examples", [](MemberDef *md) { md->addExample("x", "ex", "ex_8cpp"); },
       [](const MemberDef *md) { return md->hasExamples() && md->getExamples()->find("ex") != 0; }},
      {"type constraints",
       [&](MemberDef *md) {
         ArgumentList *al = args("(T, U)");
         md->setTypeConstraints(al);
         delete al;
       },
       [](const MemberDef *md) { return md->typeConstraints() && md->typeConstraints()->count() == 2; }},
      {"member group", [&](MemberDef *md) { md->setMemberGroup(mg.get()); },
       [&](const MemberDef *md) { return md->getMemberGroup() == mg.get(); }},
      {"member group id", [](MemberDef *md) { md->setMemberGroupId(7); },
       [](const MemberDef *md) { return md->getMemberGroupId() == 7; }},
      {"group", [&](MemberDef *md) { md->setGroupDef(gd, Grouping::GROUPING_AUTO_DEF, "g.h", 12, TRUE, 0); },
       [&](const MemberDef *md) {
         return md->getGroupDef() == gd && md->getGroupPri() == Grouping::GROUPING_AUTO_DEF &&
                md->getGroupStartLine() == 12;
       }},
      {"anchor salt", [](MemberDef *md) { md->disambiguateAnchor(3); },
       [](const MemberDef *md) { return md->anchorSalt() == 3; }},
      {"initializer lines", [](MemberDef *md) { md->setInitializer("{ 1,\n  2 }"); },
       [](const MemberDef *md) { return md->initializerLines() == 1; }},
      // kept apart by the definition record
      {"referenced by", [&](MemberDef *md) { md->addSourceReferencedBy(over); },
       [](const MemberDef *md) { return md->getReferencedByMembers() && md->getReferencedByMembers()->count() == 1; }},
      {"references", [&](MemberDef *md) { md->addSourceReferences(base); },
       [](const MemberDef *md) { return md->getReferencesMembers() && md->getReferencesMembers()->count() == 1; }},
      // what the member says about its own initializer: "1" shows in one
      // line unless the member asks for none
      {"own initializer limit", [](MemberDef *md) { md->setMaxInitLines(0); },
       [](const MemberDef *md) { return md->initializerLines() == 0 && !md->hasOneLineInitializer(); }},
      {"enum scope", [&](MemberDef *md) { md->setEnumScope(base); },
       [&](const MemberDef *md) { return md->getEnumScope() == base; }},
      {"enum values", [&](MemberDef *md) { md->insertEnumField(over); },
       [&](const MemberDef *md) {
         return md->enumFieldList() && md->enumFieldList()->count() == 1 && md->enumFieldList()->getFirst() == over;
       }},
      {"definition template lists",
       [](MemberDef *md) {
         QList<ArgumentList> lists;
         lists.setAutoDelete(TRUE);
         lists.append(args("<class T>"));
         md->setDefinitionTemplateParameterLists(&lists);
       },
       [](const MemberDef *md) {
         return md->definitionTemplateParameterLists() && md->definitionTemplateParameterLists()->count() == 1 &&
                md->definitionTemplateParameterLists()->getFirst()->count() == 1;
       }},
  };
  // Runs the test of every row against one member and expects true for the row that was set and
  // false for the others. A value stored in the wrong field, or a default that looks like a set
  // value, therefore shows up by name.
  auto expectOnly = [&](const MemberDef *md, size_t set, const char *which) {
    for (size_t j = 0; j < sizeof(fields) / sizeof(fields[0]); j++)
      EXPECT_EQ(fields[j].isSet(md), j == set) << fields[set].field << ": " << fields[j].field << " on the " << which;
  };
  for (size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); i++)
  {
    MemberDef *md = member("f");
    // Needed by the "own initializer limit" row: its test is that a one-line initializer is not
    // shown, which would be true of any member without an initializer. The "initializer lines" row
    // replaces this text with one holding a line break, so its line count becomes 1 and the limit
    // row still reads unset.
    md->setInitializer("1");
    fields[i].set(md);
    expectOnly(md, i, "member");
    MemberDef *copy = md->deepCopy();
    expectOnly(copy, i, "copy");
    // Just the row that filled a container has one to compare; elsewhere both pointers are null
    // and the inequality would fail. Where a container exists, a shared pointer would mean that
    // deleting the copy frees the original's as well.
    if (md->reimplementedBy())
    {
      EXPECT_NE(copy->reimplementedBy(), md->reimplementedBy());
    }
    if (md->getExamples())
    {
      EXPECT_NE(copy->getExamples(), md->getExamples());
    }
    if (md->getReferencedByMembers())
    {
      EXPECT_NE(copy->getReferencedByMembers(), md->getReferencedByMembers());
    }
    if (md->getReferencesMembers())
    {
      EXPECT_NE(copy->getReferencesMembers(), md->getReferencesMembers());
    }
    if (md->typeConstraints())
    {
      EXPECT_NE(copy->typeConstraints(), md->typeConstraints());
    }
    if (md->enumFieldList())
    {
      EXPECT_NE(copy->enumFieldList(), md->enumFieldList());
    }
    if (md->definitionTemplateParameterLists())
    {
      EXPECT_NE(copy->definitionTemplateParameterLists(), md->definitionTemplateParameterLists());
    }
    delete copy;
    // The same check once more after the delete: a container freed together with the copy would
    // now be read as garbage or crash the run.
    expectOnly(md, i, "member after its copy went");
  }

  // A field set back to its unset value reads unset, beside others.
  MemberDef *md = member("f");
  md->setMemberGroupId(7);
  md->setReimplements(base);
  // Undoing one field must not drop its neighbour. The value goes back to -1 while the base member
  // set in between stays, so the place that holds both cannot be thrown away just because one
  // field is unset again.
  md->setMemberGroupId(-1);
  EXPECT_EQ(md->getMemberGroupId(), -1);
  EXPECT_EQ(md->reimplements(), base);
  EXPECT_EQ(md->getGroupPri(), Grouping::GROUPING_LOWEST);
}

// A member's local name is its name until one of them changes: a renamed
// member or copy keeps the old local name, and qualified names use it.
TEST_F(MemberDefTest, LocalNameOutlivesARename)
{
  ClassDef *cd = klass("C");
  MemberDef *md = member("f");
  md->setOuterScope(cd);
  MemberDef *copy = md->deepCopy();
  // The copy's name becomes "g", but its local name stays "f". The qualified name is put together
  // from the outer scope and the local name, which gives "C::f" and not "C::g".
  copy->setName("g");
  EXPECT_EQ(copy->localName(), text("f"));
  EXPECT_EQ(copy->qualifiedName(), text("C::f"));
  EXPECT_EQ(md->name(), text("f"));
  EXPECT_EQ(md->localName(), text("f"));
  // A local name set on purpose is kept as well: the rename to "k" on the next line does not touch
  // "h".
  copy->setLocalName("h");
  copy->setName("k");
  EXPECT_EQ(copy->localName(), text("h"));
  delete copy;

  // A qualified name is split at construction: "N::v" has the local name "v". After the rename to
  // "w" the member still answers with "v", as an unscoped one does.
  MemberDef *scoped = member("N::v", "", MemberType_Variable);
  EXPECT_EQ(scoped->localName(), text("v"));
  scoped->setName("w");
  EXPECT_EQ(scoped->localName(), text("v"));
  EXPECT_EQ(md->qualifiedName(), text("C::f"));
}

TEST_F(MemberDefTest, MoveToSetsTheScopeOfItsKind)
{
  ClassDef *cd = klass("C");
  FileDef *fd = file("f.h");
  NamespaceDef *nd = own(new NamespaceDef("n.h", 1, 1, "N"));
  MemberDef *md = member("f");
  // One call serves the class, file and namespace; the kind of the definition decides which scope
  // pointer is set. For a class and a namespace the outer scope moves along, so it names the last
  // of them.
  md->moveTo(cd);
  EXPECT_EQ(md->getClassDef(), cd);
  EXPECT_EQ(md->getOuterScope(), cd);
  md->moveTo(fd);
  EXPECT_EQ(md->getFileDef(), fd);
  md->moveTo(nd);
  EXPECT_EQ(md->getNamespaceDef(), nd);
  EXPECT_EQ(md->getOuterScope(), nd);
  EXPECT_EQ(md->getClassDef(), cd) << "moving elsewhere keeps the other scopes";
}

TEST_F(MemberDefTest, TemplateInstanceSubstitutesTheFormalArguments)
{
  MemberDef *md = own(new MemberDef("t.h", 5, 3, "T", "get", "(T x) const", "throw(T)", Protected, Virtual, FALSE,
                                    Member, MemberType_Function, 0, 0));
  md->setArgumentList(args("(T x)"));
  md->setDefinition("T Box::get");
  md->setBodySegment(7, 9);
  md->setReimplements(member("base"));
  ArgumentList *formal = args("<class T>");
  ArgumentList *actual = args("<int>");
  // T is replaced by int in the type, the argument text, the definition text and the copied
  // argument list. The exception text is not rewritten: "throw(T)" stays as it is in the template
  // member.
  MemberDef *imd = own(md->createTemplateInstanceMember(formal, actual));
  delete formal;
  // Both lists go before the instance is looked at, so the instance cannot depend on them after
  // its creation.
  delete actual;

  EXPECT_STREQ(imd->typeString(), "int");
  EXPECT_STREQ(imd->argsString(), "(int x) const");
  // Whitespace is simplified before the comparison, so the test fixes the words of the rewritten
  // definition and not the blanks that the substitution may leave.
  EXPECT_EQ(text(imd->definition()).simplifyWhiteSpace(), text("int Box::get"));
  ASSERT_NE(imd->argumentList(), nullptr);
  EXPECT_EQ(imd->argumentList()->getFirst()->type, text("int"));
  EXPECT_EQ(md->argumentList()->getFirst()->type, text("T")) << "the template keeps its own list";
  EXPECT_STREQ(imd->excpString(), "throw(T)");
  EXPECT_EQ(imd->protection(), Protected);
  EXPECT_EQ(imd->getDefLine(), 5);
  EXPECT_EQ(imd->getStartBodyLine(), 7);
  EXPECT_EQ(imd->getEndBodyLine(), 9);
  // The template member has this relation and the instance starts without it. An instance also has
  // no template arguments, as they have all been replaced.
  EXPECT_EQ(imd->reimplements(), nullptr);
  EXPECT_EQ(imd->templateArguments(), nullptr);
}

// Texts that name no template parameter are the template member's for
// every instance, and normal as the model keeps every member's texts,
// also when set again between two instances.
TEST_F(MemberDefTest, TemplateInstanceTextsWithoutParametersAreNormal)
{
  MemberDef *md = own(new MemberDef("t.h", 5, 3, "const char *", "name", "() const", 0, Public, Normal, FALSE, Member,
                                    MemberType_Function, 0, 0));
  ArgumentList *formal = args("<class T>");
  ArgumentList *actual = args("<int>");
  struct Case
  {
    const char *type; // set on the template member first, unless null
    const char *args;
    const char *instanceType;
    const char *instanceArgs;
  };
  const Case cases[] = {
      {0, 0, "const char *", "() const"},
      {"const  char*", "( )  const", "const char *", "() const"},
      {"unsigned   long", "(int  n)", "unsigned long", "(int n)"},
      {"long", 0, "long", "(int n)"},
  };
  // The rows build on each other, because the same template member is used throughout. The last
  // row sets just the type to "long" and expects "(int n)", which the row before it stored.
  for (const Case &c : cases)
  {
    if (c.type) md->setType(c.type);
    if (c.args) md->setArgsString(c.args);
    // Two instances per row, so the second one also meets whatever the model kept from making the
    // first. A text left over from the row before would show up here.
    for (int instance = 0; instance < 2; instance++)
    {
      MemberDef *imd = own(md->createTemplateInstanceMember(formal, actual));
      EXPECT_STREQ(imd->typeString(), c.instanceType) << (c.type ? c.type : "as made");
      EXPECT_STREQ(imd->argsString(), c.instanceArgs) << (c.args ? c.args : "as made");
    }
  }
  delete formal;
  delete actual;
}

TEST_F(MemberDefTest, TagInfoGivesAnchorReferenceAndFile)
{
  // The extension has to be known before the file name is read: "classX.html" loses this ending
  // and gives the output base "classX".
  Lumenta::htmlFileExtension = ".html";
  MemberDef *md = member("f");
  md->setTagInfo(nullptr);
  EXPECT_FALSE(md->isReference());
  TagInfo ti;
  ti.tagName = "other.tag";
  ti.fileName = "classX.html";
  ti.anchor = "a0123";
  md->setTagInfo(&ti);
  EXPECT_EQ(md->anchor(), text("a0123"));
  EXPECT_EQ(md->getReference(), text("other.tag"));
  EXPECT_EQ(md->getOutputFileBase(), text("classX"));
  EXPECT_TRUE(md->isLinkable()) << "an external member links without documentation";
}

TEST_F(MemberDefTest, RequestedGraphsNeedParsedSources)
{
  MemberDef *md = member("f");
  md->enableCallGraph(FALSE);
  // Asking for no graph must leave the global flag alone. The check relies on the flag being off
  // when the test starts, and the TRUE call below then turns it on.
  EXPECT_FALSE(Lumenta::parseSourcesNeeded);
  md->enableCallerGraph(TRUE);
  EXPECT_TRUE(md->hasCallerGraph());
  EXPECT_TRUE(Lumenta::parseSourcesNeeded);
}

//----------------------------------------------------------------------------
// Identity

TEST_F(MemberDefTest, KindWords)
{
  const char *words[] = {"macro definition", "function", "variable",  "typedef", "enumeration",
                         "enumvalue",        "signal",   "slot",      "friend",  "dcop",
                         "property",         "event",    "interface", "service"};
  MemberDef *md = member("m");
  // The type's number is the index into the table, up to and including MemberType_Service. A kind
  // added in between needs its word at the same position, or the loop compares wrong words or
  // reads past the end of the table.
  for (int t = 0; t <= MemberType_Service; t++)
  {
    md->setMemberType((MemberType)t);
    EXPECT_EQ(md->memberTypeName(), text(words[t])) << t;
  }
}

TEST_F(MemberDefTest, AnchorsHashTheDefinitionNameAndArguments)
{
  MemberDef *f1 = member("f", "(int)");
  f1->setDefinition("int f");
  f1->setAnchor();
  // The hashed text is definition, name and argument text joined without separators: "int f" + "f"
  // + "(int)" gives "int ff(int)". The letter in front keeps the anchor from starting with a
  // digit. Changing any of this moves existing anchors, and links to them break.
  EXPECT_EQ(f1->anchor(), text("a8b40bc9416f334095ce391f0e21cd96c")); // MD5 of "int ff(int)"

  MemberDef *f2 = member("f", "(char)");
  f2->setDefinition("int f");
  f2->setAnchor();
  EXPECT_EQ(f2->anchor(), text("a60d668dc760ce775b83d954c14521276")); // "int ff(char)"

  ArgumentList *tal = args("<class T, class U>");
  MemberDef *g =
      own(new MemberDef("a.cpp", 1, 1, "T", "g", "(T)", 0, Public, Normal, FALSE, Member, MemberType_Function, tal, 0));
  delete tal;
  g->setDefinition("T g");
  g->setAnchor();
  // Template members put the number of template parameters and a colon in front: two parameters
  // give "2:", followed by "T g" + "g" + "(T)".
  EXPECT_EQ(g->anchor(), text("ae505fded8c498259da32111a487f300b")); // "2:T gg(T)"

  // With neither a definition nor an argument text, the name alone is left to hash.
  MemberDef *bare = member("f");
  bare->setAnchor();
  EXPECT_EQ(bare->anchor(), "a" + md5Hex("f"));
}

TEST_F(MemberDefTest, LinkedAnchorsFollowAliasesTemplatesEnumsAndGroups)
{
  MemberDef *e = member("E", "", MemberType_Enumeration, "");
  MemberDef *v = member("V", "", MemberType_EnumValue, "");
  e->setAnchor();
  v->setAnchor();
  const QCString eAnc = e->anchor();
  const QCString vAnc = v->anchor();
  // The value's anchor becomes the enumeration's anchor followed by its own, so equally named
  // values of different enumerations stay apart.
  v->setEnumScope(e, TRUE);
  EXPECT_EQ(v->anchor(), eAnc + vAnc);

  // A grouped enumeration hands its group on to its values.
  GroupDef *gd = group("grp");
  e->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.txt", 3, TRUE);
  // The scope is set a second time because the group was given to the enumeration after the first
  // call; this call is what hands the group on to the value.
  v->setEnumScope(e, TRUE);
  EXPECT_EQ(v->getGroupDef(), gd);
  EXPECT_EQ(e->anchor(), "g" + eAnc);
  // Being grouped puts a "g" in front. The value is grouped itself and also contains the
  // enumeration's anchor, which has its own "g", so the full text is "g" + "g" + eAnc + vAnc.
  EXPECT_EQ(v->anchor(), "g" + e->anchor() + vAnc);

  MemberDef *alias = member("A");
  alias->setGroupAlias(v);
  EXPECT_EQ(alias->anchor(), v->anchor());
  MemberDef *inst = member("I");
  inst->setTemplateMaster(e);
  EXPECT_EQ(inst->anchor(), e->anchor());

  MemberDef *twin = member("T");
  // The last argument names the member that already stands in the group for this one. The twin
  // then answers with that member's anchor, so both lead to one place on the page.
  twin->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.txt", 3, TRUE, v);
  EXPECT_EQ(twin->anchor(), v->anchor());
}

// An anchor reads the member as it stands, in one process and in a page
// worker: the same while the model is frozen, moved on once the member's
// anchor changed, and a copy given another's anchor takes that one rather
// than its source's.
TEST_F(MemberDefTest, AnchorsFollowChangesAndCopies)
{
  for (bool worker : {false, true})
  {
    SCOPED_TRACE(worker ? "in a worker" : "in one process");
    MemberDef *f = member("f", "(int)");
    f->setAnchor();
    MemberDef *other = member("o", "(int)");
    other->setAnchor();
    const QCString first = f->anchor();
    setModelMemoryShared(worker);
    setModelFrozen(true);
    EXPECT_EQ(f->anchor(), first);
    EXPECT_EQ(f->anchor(), first);
    // Copied while the model is frozen and after f was asked for its anchor. If the copy took over
    // an answer kept for f, it would go on giving f's anchor once the alias is set.
    MemberDef *copy = own(f->deepCopy());
    copy->setGroupAlias(other);
    EXPECT_EQ(copy->anchor(), other->anchor());
    // The model is thawed before the anchor is changed and frozen again before the new one is
    // read. Answers kept during the first freeze must not survive into the second.
    setModelFrozen(false);

    f->disambiguateAnchor();
    const QCString moved = f->anchor();
    EXPECT_NE(moved, first);
    setModelFrozen(true);
    EXPECT_EQ(f->anchor(), moved);
    setModelFrozen(false);
    setModelMemoryShared(false);
  }
}

// A page worker keeps the qualified names it puts together for the frozen
// model it reads; a scope changed after the model thawed shows in the next.
TEST_F(MemberDefTest, QualifiedNamesKeptByAWorkerFollowChanges)
{
  ClassDef *a = klass("A");
  ClassDef *b = klass("B");
  MemberDef *f = member("f", "(int)");
  f->setMemberClass(a);
  f->setOuterScope(a);
  setModelMemoryShared(true);
  setModelFrozen(true);
  EXPECT_EQ(f->qualifiedName(), text("A::f"));
  // The second request may be served from what the first one kept, and it has to read the same.
  EXPECT_EQ(f->qualifiedName(), text("A::f"));
  setModelFrozen(false);
  // The scope changes between two freezes, which is when a kept "A::f" would go stale. The
  // member's class is still A, so "B::f" also shows that the outer scope is the one used for the
  // name.
  f->setOuterScope(b);
  setModelFrozen(true);
  EXPECT_EQ(f->qualifiedName(), text("B::f"));
  setModelFrozen(false);
  setModelMemoryShared(false);
  EXPECT_EQ(f->qualifiedName(), text("B::f"));
}

TEST_F(MemberDefTest, OutputFileOfTheFirstContainer)
{
  MemberDef *md = member("lost");
  testing::internal::CaptureStderr();
  EXPECT_EQ(md->getOutputFileBase(), text("dummy"));
  EXPECT_EQ(capturedWarnings(),
            "a.cpp:10: Warning: Internal inconsistency: member lost does not belong to any container!\n");

  ClassDef *cd = klass("Cls");
  FileDef *fd = file("f.h");
  // The containers are added in rising order of precedence, and each new one takes over the page:
  // the class wins over the file, and the group wins over both.
  md->setFileDef(fd);
  EXPECT_EQ(md->getOutputFileBase(), fd->getOutputFileBase());
  md->setMemberClass(cd);
  EXPECT_EQ(md->getOutputFileBase(), cd->getOutputFileBase());
  GroupDef *gd = group("grp");
  md->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.txt", 1, TRUE);
  EXPECT_EQ(md->getOutputFileBase(), gd->getOutputFileBase());

  MemberDef *inst = member("inst");
  // The instance has no container of its own. It takes the page of its template member, so it does
  // not end in the "dummy" case above.
  inst->setTemplateMaster(md);
  EXPECT_EQ(inst->getOutputFileBase(), gd->getOutputFileBase());
}

TEST_F(MemberDefTest, SeparateMemberPagesAppendTheAnchor)
{
  // Config_getBool() gives a reference, so an option is set by plain assignment.
  // Config::optionsChanged() has to follow before the model is asked, as in the other tests that
  // change options.
  Config_getBool("SEPARATE_MEMBER_PAGES") = TRUE;
  Config::optionsChanged();
  GroupDef *gd = group("grp");
  MemberDef *e = member("E", "", MemberType_Enumeration, "");
  e->setAnchor();
  e->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.txt", 1, TRUE);
  EXPECT_EQ(e->getOutputFileBase(), gd->getOutputFileBase() + "_" + e->anchor());
  MemberDef *v = member("V", "", MemberType_EnumValue, "");
  v->setAnchor();
  // The value belongs to no group itself; the enumeration it is scoped to decides its page. No
  // page is made from the value's own anchor.
  v->setEnumScope(e);
  EXPECT_EQ(v->getOutputFileBase(), e->getOutputFileBase()) << "a value lives on its enumeration's page";
}

TEST_F(MemberDefTest, ObjectiveCMethodNames)
{
  ClassDef *cd = klass("Shape");
  cd->setLanguage(SrcLangExt_ObjC);
  MemberDef *m = member("area");
  m->setMemberClass(cd);
  MemberDef *s = member("make", "", MemberType_Function, "id", Public, TRUE);
  s->setMemberClass(cd);
  // The sign tells the kind of method: "-" for an instance method and "+" for a static one, which
  // is what the TRUE passed to member() for "make" asks for.
  EXPECT_EQ(m->qualifiedName(), text("-[Shape area]"));
  EXPECT_EQ(s->qualifiedName(), text("+[Shape make]"));
  // With the flags FALSE, TRUE the sign and the class name surround the method name; with TRUE,
  // FALSE both are left out and the bare name remains.
  EXPECT_EQ(s->objCMethodName(FALSE, TRUE), text("+ make (Shape)"));
  EXPECT_EQ(m->objCMethodName(TRUE, FALSE), text("area"));
  EXPECT_EQ(m->getScopeString(), cd->displayName());

  // The form of a qualified name follows the language of the class. The same class switched to C++
  // gives "Shape::area" for a member of the same name.
  cd->setLanguage(SrcLangExt_Cpp);
  MemberDef *c = member("area");
  c->setMemberClass(cd);
  EXPECT_EQ(c->qualifiedName(), text("Shape::area"));
}

TEST_F(MemberDefTest, ConstructorsAndDestructorsByLanguage)
{
  // The template part is not counted when names are compared, so "Vec" is a constructor of
  // "Vec<T>". The rows "Ve" and "Vector" make sure the whole name has to match and not just its
  // beginning.
  ClassDef *cd = klass("Vec<T>");
  const struct
  {
    const char *name;
    const char *file;
    SrcLangExt lang;
    bool ctor;
    bool dtor;
  } cases[] = {
      {"Vec", "a.cpp", SrcLangExt_Cpp, true, false},
      {"Ve", "a.cpp", SrcLangExt_Cpp, false, false},
      {"Vector", "a.cpp", SrcLangExt_Cpp, false, false},
      {"~Vec", "a.cpp", SrcLangExt_Cpp, false, true},
      {"!Vec", "a.cpp", SrcLangExt_Cpp, false, true},
      {"operator~", "a.cpp", SrcLangExt_Cpp, false, false},
      {"this", "a.d", SrcLangExt_D, true, false},
      {"~this", "a.d", SrcLangExt_D, false, true},
      {"Vec", "a.d", SrcLangExt_D, false, false},
      {"__construct", "a.php", SrcLangExt_PHP, true, false},
      {"__destruct", "a.php", SrcLangExt_PHP, false, true},
      {"~Vec", "a.php", SrcLangExt_PHP, false, false},
      {"__init__", "a.py", SrcLangExt_Python, true, false},
      {"__del__", "a.py", SrcLangExt_Python, false, true},
      {"constructor", "a.tcl", SrcLangExt_Tcl, true, false},
      {"destructor", "a.tcl", SrcLangExt_Tcl, false, true},
  };
  for (const auto &c : cases)
  {
    MemberDef *md = member(c.name, "()", MemberType_Function, "", Public, FALSE, c.file);
    // The language picks the rule: C++ compares with the class name, while D, PHP, Python and Tcl
    // have fixed names. The same "Vec" is thus a constructor in the C++ row and an ordinary
    // function in the D row.
    md->setLanguage(c.lang);
    md->setMemberClass(cd);
    EXPECT_EQ(md->isConstructor(), c.ctor) << c.name << " " << c.file;
    EXPECT_EQ(md->isDestructor(), c.dtor) << c.name << " " << c.file;
  }

  // Without a class nothing is a constructor, but a destructor needs none.
  MemberDef *init = member("__init__", "()", MemberType_Function, "", Public, FALSE, "a.py");
  init->setLanguage(SrcLangExt_Python);
  EXPECT_FALSE(init->isConstructor());
  MemberDef *tilde = member("~Vec");
  EXPECT_TRUE(tilde->isDestructor());

  // The answer is cached until the class changes.
  MemberDef *later = member("Vec");
  // This first question stores a "no", because there is no class yet to compare with. Without it
  // the next check would pass even if setting the class did not drop the stored answer.
  EXPECT_FALSE(later->isConstructor());
  later->setMemberClass(cd);
  EXPECT_TRUE(later->isConstructor());
}

TEST_F(MemberDefTest, VirtualnessFollowsTheChainAndStopsAtACycle)
{
  MemberDef *top =
      own(new MemberDef("a.h", 1, 1, "void", "f", "()", 0, Public, Pure, FALSE, Member, MemberType_Function, 0, 0));
  MemberDef *mid = member("f");
  MemberDef *low = member("f");
  mid->setReimplements(top);
  low->setReimplements(mid);
  // The members low and mid are not virtual by themselves; the answer comes from following low to
  // mid to top. A pure virtual function at the end of the chain makes the overriding one virtual,
  // not pure.
  EXPECT_EQ(low->virtualness(), Virtual);
  EXPECT_EQ(member("g")->virtualness(), Normal);

  MemberDef *a = member("a");
  MemberDef *b = member("b");
  // The two members now reimplement each other, so following the chain without a check would not
  // end. The walk has to notice this, warn and fall back to Normal.
  a->setReimplements(b);
  b->setReimplements(a);
  testing::internal::CaptureStderr();
  EXPECT_EQ(a->virtualness(), Normal);
  std::string w = capturedWarnings();
  EXPECT_NE(w.find("Internal inconsistency: recursion detected in overload relation for member"), std::string::npos);
  // The first line break being the last character means that exactly one line was written, however
  // often the walk passed the same members.
  EXPECT_EQ(w.find('\n'), w.size() - 1) << "reported once: " << w;
}

TEST_F(MemberDefTest, AnonymousTypeIsFoundInTheScopeOrGlobally)
{
  ClassSDict classes(17);
  // The global points to a dictionary on the stack for the length of the test. The dictionary is
  // not told to delete its entries, since the classes already went through own().
  Lumenta::classSDict = &classes;
  ClassDef *outer = klass("Outer");
  ClassDef *inner = klass("Outer::@1");
  ClassDef *global = klass("@2");
  classes.append("Outer::@1", inner);
  classes.append("@2", global);

  MemberDef *field = member("pos", "", MemberType_Variable, "struct @1 *");
  field->setMemberClass(outer);
  // The name after "struct" is first tried inside the member's class, as "Outer::@1". The member
  // called "q" already carries the full name and finds the same class.
  EXPECT_EQ(field->getClassDefOfAnonymousType(), inner);
  MemberDef *qualified = member("q", "", MemberType_Variable, "Outer::@1");
  qualified->setMemberClass(outer);
  EXPECT_EQ(qualified->getClassDefOfAnonymousType(), inner);
  MemberDef *friendType = member("g", "", MemberType_Friend, "friend union @2");
  friendType->setMemberClass(outer);
  // "Outer::@2" is not registered, so the lookup goes on with "@2" alone.
  EXPECT_EQ(friendType->getClassDefOfAnonymousType(), global) << "falls back to the name alone";
  MemberDef *named = member("n", "", MemberType_Variable, "struct Point");
  EXPECT_EQ(named->getClassDefOfAnonymousType(), nullptr);
  MemberDef *literal = member("l", "", MemberType_Variable, "Str<\"@1\">");
  literal->setMemberClass(outer);
  EXPECT_EQ(literal->getClassDefOfAnonymousType(), nullptr) << "a \"@\" in a literal names no class";

  // A class found once is kept even when the registry forgets it.
  Lumenta::classSDict = 0;
  EXPECT_EQ(field->getClassDefOfAnonymousType(), inner);
}

//----------------------------------------------------------------------------
// Linkability

TEST_F(MemberDefTest, LinkabilityRules)
{
  ClassDef *cd = klass("C");
  ClassDef *hiddenClass = klass("H");
  hiddenClass->setHidden(TRUE);

  // The member has a brief description, so it can be refused for its name alone. The other
  // refusals below likewise start from a documented member, to leave one possible cause.
  EXPECT_FALSE(documented(member("@1"))->isLinkableInProject()) << "anonymous";
  EXPECT_FALSE(member("undoc")->isLinkableInProject());
  MemberDef *plain = documented(member("f"));
  plain->setMemberClass(cd);
  EXPECT_TRUE(plain->isLinkableInProject());
  EXPECT_TRUE(plain->isLinkable());

  MemberDef *inUndocClass = documented(member("g"));
  // The class does have a brief description; it is the hidden flag that makes it unlinkable, and
  // its members with it.
  inUndocClass->setMemberClass(hiddenClass);
  EXPECT_FALSE(inUndocClass->isLinkableInProject());

  MemberDef *priv = documented(member("p", "", MemberType_Function, "int", Private));
  priv->setMemberClass(cd);
  EXPECT_FALSE(priv->isLinkableInProject());
  MemberDef *privFriend = documented(member("fr", "", MemberType_Friend, "friend", Private));
  privFriend->setMemberClass(cd);
  EXPECT_TRUE(privFriend->isLinkableInProject()) << "a friend's protection does not count";

  FileDef *fd = file("f.c");
  MemberDef *stat = documented(member("s", "", MemberType_Function, "int", Public, TRUE));
  stat->setFileDef(fd);
  EXPECT_FALSE(stat->isLinkableInProject());

  // The cached answer goes when an input of the rule changes.
  priv->setProtection(Public);
  EXPECT_TRUE(priv->isLinkableInProject());
  priv->setHidden(TRUE);
  EXPECT_FALSE(priv->isLinkableInProject());
  MemberDef *late = member("late");
  late->setMemberClass(cd);
  EXPECT_FALSE(late->isLinkableInProject());
  late->setDocumentation("Now documented.", "a.cpp", 10);
  EXPECT_TRUE(late->isLinkableInProject());

  MemberDef *inst = member("inst");
  // The instance is undocumented and in no class, so by itself it would be refused. It answers for
  // its template member, which is linkable.
  inst->setTemplateMaster(plain);
  EXPECT_TRUE(inst->isLinkableInProject());
}

// Every setter that changes what the rule reads forgets the cached answer.
TEST_F(MemberDefTest, LinkabilityIsAskedAgainAfterEachInputChanges)
{
  NamespaceDef *hiddenNs = own(new NamespaceDef("n.h", 1, 1, "N"));
  hiddenNs->setHidden(TRUE);
  MemberDef *nsMember = documented(member("n"));
  // Each block asks, changes one input and asks again. The first question is needed, as it fills
  // the cache; without it a setter that forgot to clear the cache would still pass.
  EXPECT_TRUE(nsMember->isLinkableInProject());
  nsMember->setNamespace(hiddenNs);
  EXPECT_FALSE(nsMember->isLinkableInProject());

  MemberDef *e = member("E", "", MemberType_Enumeration, "");
  EXPECT_FALSE(e->isLinkableInProject());
  e->setDocumentedEnumValues(TRUE);
  EXPECT_TRUE(e->isLinkableInProject());

  MemberDef *f = member("f", "(int x)");
  EXPECT_FALSE(f->isLinkableInProject());
  ArgumentList *al = args("(int x)");
  // Documentation of a single parameter is enough: the member itself has neither a brief nor a
  // detailed text and still becomes linkable once this list is set.
  al->getFirst()->docs = "the x";
  f->setArgumentList(al);
  EXPECT_TRUE(f->isLinkableInProject());

  MemberDef *ext = member("ext");
  EXPECT_FALSE(ext->isLinkableInProject());
  TagInfo ti;
  ti.tagName = "other.tag";
  ti.fileName = "x.html";
  ti.anchor = "a1";
  ext->setTagInfo(&ti);
  EXPECT_TRUE(ext->isLinkableInProject());
}

TEST_F(MemberDefTest, OptionsForPrivateAndStaticMembers)
{
  Config_getBool("EXTRACT_PRIVATE") = TRUE;
  Config_getBool("EXTRACT_STATIC") = TRUE;
  Config::optionsChanged();
  // Called after the options are set and before the answers are asked for, so that nothing worked
  // out under the old options is reused. Members made earlier stay usable, as
  // UndocumentedMembersAreReported shows by going on with its own.
  resetAllState();
  ClassDef *cd = klass("C");
  MemberDef *priv = documented(member("p", "", MemberType_Function, "int", Private));
  priv->setMemberClass(cd);
  EXPECT_TRUE(priv->isLinkableInProject());
  MemberDef *stat = documented(member("s", "", MemberType_Function, "int", Public, TRUE));
  stat->setFileDef(file("f.c"));
  EXPECT_TRUE(stat->isLinkableInProject());
}

TEST_F(MemberDefTest, DocumentedFriendClasses)
{
  ClassSDict classes(17);
  Lumenta::classSDict = &classes;
  classes.append("Pal", klass("Pal"));
  // The registry holds "Pal" without template arguments, so the lookup has to drop "<int>".
  // "Stranger" is equally a friend class by its type text but has no entry, and so does not count
  // as documented.
  MemberDef *fc = member("Pal<int>", "", MemberType_Friend, "friend class");
  EXPECT_TRUE(fc->isFriendClass());
  EXPECT_TRUE(fc->isDocumentedFriendClass());
  MemberDef *unknown = member("Stranger", "", MemberType_Friend, "friend struct");
  EXPECT_TRUE(unknown->isFriendClass());
  EXPECT_FALSE(unknown->isDocumentedFriendClass());
  EXPECT_FALSE(member("f", "()", MemberType_Friend, "friend void")->isFriendClass());
  // The dictionary is local to this test, so the global must stop pointing at it before the
  // function returns.
  Lumenta::classSDict = 0;
}

//----------------------------------------------------------------------------
// Initializers

TEST_F(MemberDefTest, InitializerSizes)
{
  // MAX_INITIALIZER_LINES is 30 by default.
  const struct
  {
    const char *init;
    int maxLines; // per member, -1 for none
    const char *stored;
    // Counts the line breaks left after trailing whitespace is cut, not the lines a reader would
    // see: "{ 1,\n  2 }" gives 1, and "42 \n\n \t" becomes "42" and gives 0.
    int lines;
    bool oneLine;
    bool multiLine;
  } cases[] = {
      {"42 \n\n \t", -1, "42", 0, true, false},
      {"{ 1,\n  2 }", -1, "{ 1,\n  2 }", 1, false, true},
      {"{ 1,\n  2 }", 1, "{ 1,\n  2 }", 1, false, false},
      {"{ 1,\n  2 }", 2, "{ 1,\n  2 }", 1, false, true},
      {"42", 0, "42", 0, false, false},
      {"", -1, "", 0, false, false},
  };
  for (const auto &c : cases)
  {
    MemberDef *md = member("v", "", MemberType_Variable);
    md->setInitializer(c.init);
    md->setMaxInitLines(c.maxLines);
    EXPECT_EQ(md->initializer(), text(c.stored)) << c.init;
    EXPECT_EQ(md->initializerLines(), c.lines) << c.init;
    EXPECT_EQ(md->hasOneLineInitializer(), c.oneLine) << c.init << " max " << c.maxLines;
    // An initializer is shown when its number of line breaks is below the limit. With one break, a
    // limit of 1 hides it (1 < 1 is false) and a limit of 2 or the default shows it; with none, a
    // limit of 0 hides even "42". An empty initializer is neither kind.
    EXPECT_EQ(md->hasMultiLineInitializer(), c.multiLine) << c.init << " max " << c.maxLines;
  }

  MemberDef *md = member("v", "", MemberType_Variable);
  md->setInitializer("42");
  md->setMaxInitLines(0);
  md->setMaxInitLines(-1);
  EXPECT_FALSE(md->hasOneLineInitializer()) << "-1 keeps the earlier override";

  Config_getInt("MAX_INITIALIZER_LINES") = 0;
  Config::optionsChanged();
  resetAllState();
  // Made after the option change, with no limit of its own, so the global limit of 0 applies and
  // hides its one line.
  MemberDef *none = member("w", "", MemberType_Variable);
  none->setInitializer("1");
  EXPECT_FALSE(none->hasOneLineInitializer());
}

//----------------------------------------------------------------------------
// Visibility

TEST_F(MemberDefTest, DeclarationLineVisibility)
{
  ClassDef *cd = klass("Vec");
  MemberDef *undoc = member("f");
  undoc->setMemberClass(cd);
  EXPECT_TRUE(undoc->isBriefSectionVisible());

  MemberDef *ctor = member("Vec", "()", MemberType_Function, "");
  ctor->setArgumentList(args("()"));
  ctor->setMemberClass(cd);
  EXPECT_FALSE(ctor->isBriefSectionVisible()) << "an undocumented default constructor";
  // "(void)" has one entry in its list but means no parameters, so this is treated as a default
  // constructor like "()".
  MemberDef *voidCtor = member("Vec", "(void)", MemberType_Function, "");
  voidCtor->setArgumentList(args("(void)"));
  voidCtor->setMemberClass(cd);
  EXPECT_FALSE(voidCtor->isBriefSectionVisible());
  MemberDef *docCtor = documented(member("Vec", "()", MemberType_Function, ""));
  docCtor->setArgumentList(args("()"));
  docCtor->setMemberClass(cd);
  EXPECT_TRUE(docCtor->isBriefSectionVisible());
  // Just as undocumented as the hidden constructors above, but it takes a parameter, which is
  // worth a line of its own.
  MemberDef *copyCtor = member("Vec", "(const Vec &)", MemberType_Function, "");
  copyCtor->setArgumentList(args("(const Vec &)"));
  copyCtor->setMemberClass(cd);
  EXPECT_TRUE(copyCtor->isBriefSectionVisible());

  MemberDef *anon = member("x", "", MemberType_Variable);
  anon->setMemberClass(cd);
  // The name "x" is an ordinary one, so it is this flag that takes the member off the list.
  anon->setFromAnonymousScope(TRUE);
  EXPECT_FALSE(anon->isBriefSectionVisible());

  MemberDef *priv = member("p", "", MemberType_Function, "int", Private);
  priv->setMemberClass(cd);
  EXPECT_FALSE(priv->isBriefSectionVisible());
  MemberDef *stat = member("s", "", MemberType_Function, "int", Public, TRUE);
  EXPECT_FALSE(stat->isBriefSectionVisible()) << "static outside a class";
}

TEST_F(MemberDefTest, DeclarationLineOptions)
{
  Config_getBool("HIDE_UNDOC_MEMBERS") = TRUE;
  Config_getBool("HIDE_FRIEND_COMPOUNDS") = TRUE;
  Config::optionsChanged();
  resetAllState();
  ClassDef *cd = klass("C");
  MemberDef *undoc = member("f");
  undoc->setMemberClass(cd);
  // With the default options the same kind of member is visible, as the test before this one
  // shows. The result comes from HIDE_UNDOC_MEMBERS.
  EXPECT_FALSE(undoc->isBriefSectionVisible());
  MemberDef *doc = documented(member("g"));
  doc->setMemberClass(cd);
  EXPECT_TRUE(doc->isBriefSectionVisible());
  // Documented on purpose: HIDE_UNDOC_MEMBERS does not apply to it, so the option for friend
  // compounds must be what hides it.
  MemberDef *pal = documented(member("Pal", "", MemberType_Friend, "friend class"));
  pal->setMemberClass(cd);
  EXPECT_FALSE(pal->isBriefSectionVisible()) << "friend compounds are hidden";
}

TEST_F(MemberDefTest, DetailedBlockVisibility)
{
  ClassDef *cd = klass("C");
  MemberDef *briefOnly = documented(member("f"));
  briefOnly->setMemberClass(cd);
  EXPECT_FALSE(briefOnly->isDetailedSectionLinkable());

  MemberDef *detailed = member("g");
  detailed->setDocumentation("Details.", "a.cpp", 10);
  detailed->setMemberClass(cd);
  EXPECT_TRUE(detailed->isDetailedSectionLinkable());
  // The two flags tell which page is being written: the first stands for a group's page, the
  // second for a file's. With both FALSE it is the member's own container, here the class.
  EXPECT_TRUE(detailed->isDetailedSectionVisible(FALSE, FALSE));

  MemberDef *value = documented(member("V", "", MemberType_EnumValue, ""));
  value->setMemberClass(cd);
  EXPECT_TRUE(value->isDetailedSectionLinkable()) << "an enumeration value with a brief";

  MemberDef *attr = member("a", "", MemberType_Variable);
  // This member has no documentation at all; being an attribute is reason enough for a detailed
  // block.
  attr->setMemberSpecifiers(Entry::Attribute);
  attr->setMemberClass(cd);
  EXPECT_TRUE(attr->isDetailedSectionLinkable());

  MemberDef *multi = member("m", "", MemberType_Variable);
  // Two line breaks are below the default limit, so this counts as a multi-line initializer. It
  // does not fit on the declaration line, and the undocumented variable gets a detailed block to
  // show it.
  multi->setInitializer("{\n1\n}");
  multi->setMemberClass(cd);
  EXPECT_TRUE(multi->isDetailedSectionLinkable());

  // A grouped member is documented on its group's page; a namespace
  // member on its namespace's page, not on its file's.
  GroupDef *gd = group("grp");
  detailed->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.txt", 1, TRUE);
  EXPECT_FALSE(detailed->isDetailedSectionVisible(FALSE, FALSE));
  EXPECT_TRUE(detailed->isDetailedSectionVisible(TRUE, FALSE));
  MemberDef *nsMember = member("n");
  nsMember->setDocumentation("Details.", "a.cpp", 10);
  nsMember->setNamespace(own(new NamespaceDef("n.h", 1, 1, "N")));
  EXPECT_TRUE(nsMember->isDetailedSectionVisible(FALSE, FALSE));
  EXPECT_FALSE(nsMember->isDetailedSectionVisible(FALSE, TRUE));
}

TEST_F(MemberDefTest, DetailedBlockOptions)
{
  Config_getBool("ALWAYS_DETAILED_SEC") = TRUE;
  Config_getBool("SEPARATE_MEMBER_PAGES") = TRUE;
  Config::optionsChanged();
  resetAllState();
  ClassDef *cd = klass("C");
  MemberDef *briefOnly = documented(member("f"));
  briefOnly->setMemberClass(cd);
  // The same brief-only member is refused under the default options; ALWAYS_DETAILED_SEC is what
  // makes a brief enough.
  EXPECT_TRUE(briefOnly->isDetailedSectionLinkable());
  briefOnly->setGroupDef(group("grp"), Grouping::GROUPING_INGROUP, "g.txt", 1, TRUE);
  EXPECT_TRUE(briefOnly->isDetailedSectionVisible(FALSE, FALSE)) << "separate pages show it everywhere";
}

//----------------------------------------------------------------------------
// Joining declaration and definition

class CombineTest : public MemberDefTest
{
protected:
  // The base set-up runs first, as file() and member() build on it. The twins have the same name,
  // type, arguments and file, so they match unless a test changes one of them.
  void SetUp() override
  {
    MemberDefTest::SetUp();
    fd = file("f.cpp");
    mdec = twin("(int a, int b)");
    mdef = twin("(int a, int b)");
  }
  // The arguments are given twice: as text to the constructor and parsed to setArgumentList(). The
  // tests write parameter documentation straight into argumentList(), so that list has to exist
  // before the join.
  MemberDef *twin(const char *argText, bool stat = FALSE)
  {
    MemberDef *md = member("f", argText, MemberType_Function, "void", Public, stat);
    md->setArgumentList(args(argText));
    md->setFileDef(fd);
    return md;
  }
  // Plain pointers that SetUp() fills anew for each test. They do not own anything, so no
  // TearDown() is needed here.
  FileDef *fd = 0;
  MemberDef *mdec = 0;
  MemberDef *mdef = 0;
};

TEST_F(CombineTest, BriefAndDetailsReachBothTwins)
{
  mdec->setBriefDescription("Adds two numbers.", "f.h", 3);
  mdef->setDocumentation("Uses the fast path.", "f.cpp", 20);
  // Each text fills the gap on the other side: the brief goes from declaration to definition and
  // the details the other way. File names travel along, so a later warning about a text names the
  // place where it was written.
  combineDeclarationAndDefinition(mdec, mdef);
  EXPECT_EQ(mdef->briefDescription(), text("Adds two numbers."));
  EXPECT_EQ(mdef->briefFile(), text("f.h"));
  EXPECT_EQ(mdec->documentation(), text("Uses the fast path."));
  EXPECT_EQ(mdec->docFile(), text("f.cpp"));
  EXPECT_EQ(mdef->memberDeclaration(), mdec);
  EXPECT_EQ(mdec->memberDefinition(), mdef);
}

TEST_F(CombineTest, DeclarationDetailsGoToTheDefinition)
{
  mdec->setDocumentation("\n\nDeclared here.\n", "f.h", 3);
  // TRUE is the value a new member starts with, so FALSE here lets the test see that the flag is
  // carried over together with the text.
  mdec->setDocsForDefinition(FALSE);
  mdec->argumentList()->getFirst()->docs = "first";
  combineDeclarationAndDefinition(mdec, mdef);
  // The empty lines at both ends of "\n\nDeclared here.\n" are gone in the text the definition
  // receives.
  EXPECT_EQ(mdef->documentation(), text("Declared here."));
  EXPECT_FALSE(mdef->isDocsForDefinition());
  ASSERT_NE(mdef->declArgumentList(), nullptr);
  EXPECT_EQ(mdef->declArgumentList()->getFirst()->docs, text("first"));
  EXPECT_EQ(mdef->argumentList()->getFirst()->docs, text("first"));
}

TEST_F(CombineTest, ParameterDocumentationTravelsBothWays)
{
  mdec->argumentList()->getFirst()->docs = "the a";
  mdef->argumentList()->at(1)->docs = "the b";
  mdef->setDocumentation("Defined.", "f.cpp", 20);
  combineDeclarationAndDefinition(mdec, mdef);
  EXPECT_EQ(mdef->argumentList()->at(0)->docs, text("the a"));
  EXPECT_EQ(mdef->argumentList()->at(1)->docs, text("the b"));
  // The declaration's list is rebuilt from the definition's text.
  ArgumentList *decAl = mdec->argumentList();
  ASSERT_EQ(decAl->count(), 2u);
  EXPECT_EQ(decAl->at(0)->docs, text("the a"));
  EXPECT_EQ(decAl->at(1)->docs, text("the b"));
}

TEST_F(CombineTest, BodySpecifiersGroupsAndGraphsAreShared)
{
  mdef->setBodySegment(20, 25);
  mdef->setBodyDef(fd);
  // The two sides start with different specifiers, and afterwards both have both. The join unites
  // the sets; it does not let one side overwrite the other.
  mdec->setMemberSpecifiers(Entry::Inline);
  mdef->setMemberSpecifiers(Entry::Explicit);
  GroupDef *gd = group("grp");
  mdef->setDocumentation("Defined.", "f.cpp", 20);
  mdef->setGroupDef(gd, Grouping::GROUPING_INGROUP, "g.txt", 4, TRUE);
  // Asked for on the declaration and expected on the definition. The caller graph, which neither
  // twin asked for, must stay off.
  mdec->enableCallGraph(TRUE);
  combineDeclarationAndDefinition(mdec, mdef);

  EXPECT_EQ(mdec->getStartBodyLine(), 20);
  EXPECT_EQ(mdec->getEndBodyLine(), 25);
  EXPECT_EQ(mdec->getBodyDef(), fd);
  EXPECT_TRUE(mdec->isInline() && mdec->isExplicit());
  EXPECT_TRUE(mdef->isInline() && mdef->isExplicit());
  EXPECT_EQ(mdec->getGroupDef(), gd);
  EXPECT_EQ(mdec->getGroupPri(), Grouping::GROUPING_INGROUP);
  EXPECT_EQ(mdec->getGroupMember(), mdef);
  EXPECT_TRUE(mdef->hasCallGraph());
  EXPECT_FALSE(mdef->hasCallerGraph());
}

TEST_F(CombineTest, OnlyMatchingNonStaticDefinitionsJoin)
{
  mdec->setBriefDescription("Declared.", "f.h", 3);
  MemberDef *stat = twin("(int a, int b)", TRUE);
  // The same declaration is offered to three unsuitable partners in turn. A refused join has to
  // leave it without a trace, or the next attempt would start from a changed member.
  combineDeclarationAndDefinition(mdec, stat);
  EXPECT_TRUE(stat->briefDescription().isEmpty());
  EXPECT_EQ(stat->memberDeclaration(), nullptr);

  MemberDef *proto = twin("(int a, int b)");
  // Apart from this flag the member equals a definition that would be joined, so the flag alone
  // causes the refusal.
  proto->setPrototype(TRUE);
  combineDeclarationAndDefinition(mdec, proto);
  EXPECT_EQ(proto->memberDeclaration(), nullptr);

  MemberDef *other = twin("(char *s)");
  combineDeclarationAndDefinition(mdec, other);
  EXPECT_EQ(other->memberDeclaration(), nullptr) << "different signatures";
}

TEST_F(MemberDefTest, ArgumentDocumentationUpToTheShorterList)
{
  ArgumentList *dec = args("(int a, int b, int c)");
  ArgumentList *def = args("(int a, int b)");
  dec->at(0)->docs = "A";
  def->at(1)->docs = "B";
  dec->at(2)->docs = "";
  // Arguments are paired by position and a text goes to the side that lacks it: "A" to the
  // definition, "B" to the declaration. Pairing ends after two, since the third parameter has no
  // partner.
  transferArgumentDocumentation(dec, def);
  EXPECT_EQ(def->at(0)->docs, text("A"));
  EXPECT_EQ(dec->at(1)->docs, text("B"));
  EXPECT_TRUE(dec->at(2)->docs.isEmpty());
  // A missing list is accepted and nothing is transferred; the check is that the call returns.
  transferArgumentDocumentation(dec, nullptr);
  delete dec;
  delete def;
}

TEST_F(MemberDefTest, ArgumentNamesAndCachedTypes)
{
  MemberDef *base = member("f", "(int x, int y)");
  base->setArgumentList(args("(int x, int y)"));
  MemberDef *md = member("f", "(int, int)");
  md->setArgumentList(args("(int, int)"));
  // Names are matched by position and written into both lists of the member, the current one and
  // the one declared, so "(int, int)" gets x and y in each.
  md->copyArgumentNames(base);
  EXPECT_EQ(md->argumentList()->at(0)->name, text("x"));
  EXPECT_EQ(md->argumentList()->at(1)->name, text("y"));
  EXPECT_EQ(md->declArgumentList()->at(1)->name, text("y"));

  // Filled in by hand as if the types had been resolved. The global call below knows nothing of
  // this member directly, yet has to empty the stored type in both of its lists.
  md->argumentList()->at(0)->canType = "int";
  md->declArgumentList()->at(0)->canType = "int";
  CanonicalTypeText::invalidateAll();
  EXPECT_TRUE(md->argumentList()->at(0)->canType.isEmpty());
  EXPECT_TRUE(md->declArgumentList()->at(0)->canType.isEmpty());

  MemberDef *noList = member("g");
  noList->copyArgumentNames(base); // nothing to copy into
}

//----------------------------------------------------------------------------
// Cross-reference entries

class ListReferenceTest : public MemberDefTest
{
protected:
  void SetUp() override
  {
    MemberDefTest::SetUp();
    // The expected prefix "Member" is a translated word, so the language is fixed here.
    setTranslator("English");
    m_savedLists = Lumenta::xrefLists;
    Lumenta::xrefLists = new QDict<RefList>(17);
    // The dictionary owns its lists, so deleting it in TearDown() also frees the bug list.
    // Deleting that list separately would free it twice.
    Lumenta::xrefLists->setAutoDelete(TRUE);
    bugs = new RefList("bug", "Bug List", "Bug");
    Lumenta::xrefLists->insert("bug", bugs);
  }
  void TearDown() override
  {
    // The test's dictionary goes first, then the saved pointer is put back, and the base class
    // cleans up last with the global in its original state.
    delete Lumenta::xrefLists;
    Lumenta::xrefLists = m_savedLists;
    MemberDefTest::TearDown();
  }
  // A documented member of `cd` with one bug item; returns the item.
  RefItem *withBug(MemberDef *md, ClassDef *cd)
  {
    documented(md)->setMemberClass(cd);
    // The entry links to page and anchor, so the anchor has to be set before addListReference()
    // runs.
    md->setAnchor();
    // The list owns its items and dies when this function returns. The member therefore has to
    // take its own copies in setRefItems().
    QList<ListItemInfo> items;
    items.setAutoDelete(TRUE);
    int id = bugs->addRefItem();
    items.append(new ListItemInfo{"bug", id});
    md->setRefItems(&items);
    return bugs->getRefItem(id);
  }
  // Belongs to the dictionary and is valid from SetUp() until TearDown() deletes that; tests use
  // it for reading and adding, not for deleting.
  RefList *bugs = 0;

private:
  QDict<RefList> *m_savedLists = 0;
};

TEST_F(ListReferenceTest, MembersEnterTheirListsUnderScopedTitles)
{
  ClassDef *cd = klass("Box");
  MemberDef *md = member("size", "() const");
  RefItem *item = withBug(md, cd);
  md->addListReference(cd);
  EXPECT_TRUE(md->visited);
  EXPECT_EQ(item->prefix, text("Member"));
  // The title has the class in front but not the arguments, which are stored separately. The link
  // target is the output base, "#" and the anchor.
  EXPECT_EQ(item->title, text("Box::size"));
  EXPECT_EQ(item->args, text("() const"));
  EXPECT_EQ(item->name, md->getOutputFileBase() + "#" + md->anchor());
}

TEST_F(ListReferenceTest, ObjectiveCMethodsUseTheMessageForm)
{
  ClassDef *cd = klass("Shape");
  cd->setLanguage(SrcLangExt_ObjC);
  MemberDef *md = member("area", "()");
  RefItem *item = withBug(md, cd);
  md->addListReference(cd);
  // The list title has no "-" in front, unlike qualifiedName(), which would give "-[Shape area]".
  // The argument text "()" is dropped, as the message form has no place for it.
  EXPECT_EQ(item->title, text("[Shape area]"));
  EXPECT_TRUE(item->args.isEmpty());
}

TEST_F(ListReferenceTest, UnlinkableMembersAreOnlyMarkedVisited)
{
  ClassDef *cd = klass("Box");
  MemberDef *md = member("hidden");
  RefItem *item = withBug(md, cd);
  // The member is documented and has its bug item, so being hidden is the one thing that keeps the
  // entry from being filled in.
  md->setHidden(TRUE);
  md->addListReference(cd);
  EXPECT_TRUE(md->visited);
  // The item stays in the list with its title empty, which tells an entry that was skipped from
  // one that was filled.
  EXPECT_TRUE(item->title.isEmpty());
}

//----------------------------------------------------------------------------
// Undocumented members

TEST_F(MemberDefTest, UndocumentedMembersAreReported)
{
  ClassDef *cd = klass("Box");
  MemberDef *f = member("size", "() const");
  f->setMemberClass(cd);
  MemberDef *anon = member("@0", "", MemberType_Variable);
  anon->setMemberClass(cd);
  ClassDef *anonClass = klass("@1");
  MemberDef *inAnon = member("x", "", MemberType_Variable);
  inAnon->setMemberClass(anonClass);
  MemberDef *priv = member("p", "", MemberType_Variable, "int", Private);
  priv->setMemberClass(cd);
  MemberDef *doc = documented(member("ok"));
  doc->setMemberClass(cd);
  MemberDef *global = member("g", "", MemberType_Variable);
  // Without a class the warning names the file instead, so the second expected line ends in "of
  // file f.h".
  global->setFileDef(file("f.h"));

  testing::internal::CaptureStderr();
  // Six members are asked and two lines are expected: the anonymous variable, the member of an
  // anonymous class, the private one and the documented one stay silent. The order of this list is
  // the order of the lines.
  for (MemberDef *md : {f, anon, inAnon, priv, doc, global}) md->warnIfUndocumented();
  // A function is printed with its arguments, "size() const", and a variable by its name alone.
  // The position is the member's own, not that of its class.
  EXPECT_EQ(capturedWarnings(), "a.cpp:10: Warning: Member size() const (function) of class Box is not documented.\n"
                                "a.cpp:10: Warning: Member g (variable) of file f.h is not documented.\n");

  Config_getBool("EXTRACT_PRIVATE") = TRUE;
  Config::optionsChanged();
  // The private member was passed over a moment ago. The same object has to be reported now, so no
  // earlier decision about it may be kept across the reset.
  resetAllState();
  testing::internal::CaptureStderr();
  priv->warnIfUndocumented();
  EXPECT_EQ(capturedWarnings(), "a.cpp:10: Warning: Member p (variable) of class Box is not documented.\n");

  // Extracting everything turns these warnings off altogether: the function reported at the start
  // is now silent, although it is still undocumented.
  Config_getBool("EXTRACT_ALL") = TRUE;
  Config::optionsChanged();
  resetAllState();
  testing::internal::CaptureStderr();
  f->warnIfUndocumented();
  EXPECT_EQ(capturedWarnings(), "");
}

} // namespace
