// A fully populated entry and a field-by-field comparison, shared by the
// marshalling and entry store tests.
#ifndef TESTS_MODEL_ENTRYFIXTURE_H
#define TESTS_MODEL_ENTRYFIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "model/entry.h"

// Every stored field differs from its default; `seed` makes siblings differ.
inline Entry *makeFullEntry(int seed)
{
  // Suffix that t() appends to a text: seed 2 turns "func" into "func2", the name by which tests
  // recognise a sibling.
  std::string tag = std::to_string(seed);
  // The std::string is a temporary, so the result relies on QCString copying the characters.
  auto t = [&](const char *s) { return QCString((std::string(s) + tag).c_str()); };
  // The caller owns the result. Children, tag info and anchors are left for the test to add.
  Entry *e = new Entry;
  e->section = Entry::FUNCTION_SEC;
  e->type = t("int");
  e->name = t("func");
  e->protection = Protected;
  e->mtype = Slot;
  // Published is bit 63, so a specifier word cut to 32 bits on the way would compare unequal.
  e->spec = Entry::Inline | Entry::Published | Entry::Template;
  e->initLines = 7 + seed;
  e->stat = TRUE;
  e->explicitExternal = TRUE;
  e->proto = TRUE;
  // The default is TRUE, so here FALSE is the value that reveals a lost field.
  e->subGrouping = FALSE;
  e->callGraph = TRUE;
  e->callerGraph = TRUE;
  e->virt = Pure;
  e->args = t("(int a) const");
  e->bitfields = t(":3");
  Argument *a = new Argument;
  a->attrib = "[in]";
  a->type = "int";
  // Set although expectArgListsEqual() skips it, so that a test can show that a copy leaves this
  // value behind.
  a->canType = "int";
  a->name = t("a");
  a->array = "[2]";
  a->defval = "0";
  a->docs = "the a";
  e->argList->append(a);
  e->argList->constSpecifier = TRUE;
  e->argList->pureSpecifier = TRUE;
  e->argList->trailingReturnType = " -> int";
  // Unlike argList, this list does not exist in a new Entry and is made here. A QList does not
  // delete its items by default, so without auto-delete the ArgumentLists would leak when the
  // entry goes.
  e->tArgLists = new QList<ArgumentList>;
  e->tArgLists->setAutoDelete(TRUE);
  ArgumentList *tal = new ArgumentList;
  Argument *ta = new Argument;
  ta->type = "class";
  ta->name = "T";
  tal->append(ta);
  e->tArgLists->append(tal);
  // The second list stays empty, to check that a list without arguments is kept and the count
  // remains 2.
  e->tArgLists->append(new ArgumentList);
  e->program = t("{ return 1; }");
  e->initializer = t("= 3");
  e->includeFile = t("inc.h");
  e->includeName = t("<inc.h>");
  e->doc = t("detailed");
  // The three kinds of documentation get different lines, 11, 12 and 13, so that mixed-up fields
  // are noticed.
  e->docLine = 11;
  e->docFile = t("d.cpp");
  e->brief = t("brief");
  e->briefLine = 12;
  e->briefFile = t("b.cpp");
  e->inbodyDocs = t("inbody");
  e->inbodyLine = 13;
  e->inbodyFile = t("i.cpp");
  e->relates = t("Rel");
  e->relatesType = MemberOf;
  e->read = t("getX");
  e->write = t("setX");
  e->inside = t("Outer");
  e->exception = t("throw()");
  e->typeConstr = new ArgumentList;
  Argument *c = new Argument;
  c->type = "IComparable";
  c->name = "T";
  e->typeConstr->append(c);
  e->bodyLine = 20;
  e->endBodyLine = 30;
  e->mGrpId = 4;
  e->extends->append(new BaseInfo(t("Base"), Private, Virtual));
  e->groups->append(new Grouping(t("grp"), Grouping::GROUPING_INGROUP, 7));
  // The anchor records belong to the caller (the section dictionary in
  // the real system); the entry's list does not own them.
  e->fileName = t("file.cpp");
  e->startLine = 42;
  // Left out of expectStoredFieldsEqual(); a test that cares about the column checks for 5 itself.
  e->startColumn = 5;
  // The sli list is null in a new entry, so the item is added through this call and not by
  // appending to the list. Seed 1 gives the id 4.
  e->addSpecialListItem("todo", 3 + seed);
  e->lang = SrcLangExt_Cpp;
  e->hidden = TRUE;
  e->artificial = TRUE;
  e->groupDocType = Entry::GROUPDOC_WEAK;
  e->id = t("id");
  return e;
}

// A std::string must not be built from a null pointer, so an empty QCString is caught first. As a
// result null and empty strings compare equal in the checks below.
inline std::string str(const QCString &s) { return s.isEmpty() ? std::string() : std::string(s.data()); }

// Same treatment for the other string class, so the comparisons need not care which of the two a
// field uses.
inline std::string str(const QGString &s) { return s.isEmpty() ? std::string() : std::string(s.data()); }

// Compares two lists by content, position by position; both may be null. A failed ASSERT leaves
// only this function, so the caller still goes on with its remaining checks. The cached canType is
// not compared.
inline void expectArgListsEqual(ArgumentList *x, ArgumentList *y)
{
  // Past this check both pointers are null or both are set, so testing x alone is enough.
  ASSERT_EQ(x == 0, y == 0);
  if (x == 0) return;
  // The loop indexes both lists by the count of x, so a shorter y would yield null items to
  // dereference.
  ASSERT_EQ(x->count(), y->count());
  for (uint i = 0; i < x->count(); i++)
  {
    Argument *a = x->at(i), *b = y->at(i);
    EXPECT_EQ(str(a->attrib), str(b->attrib));
    EXPECT_EQ(str(a->type), str(b->type));
    EXPECT_EQ(str(a->name), str(b->name));
    EXPECT_EQ(str(a->array), str(b->array));
    EXPECT_EQ(str(a->defval), str(b->defval));
    EXPECT_EQ(str(a->docs), str(b->docs));
  }
  EXPECT_EQ(x->constSpecifier, y->constSpecifier);
  EXPECT_EQ(x->volatileSpecifier, y->volatileSpecifier);
  EXPECT_EQ(x->pureSpecifier, y->pureSpecifier);
  EXPECT_EQ(str(x->trailingReturnType), str(y->trailingReturnType));
}

// Every field that the entry store keeps (not startColumn, tagInfo, the
// parent or the children).
inline void expectStoredFieldsEqual(Entry *x, Entry *y)
{
  // EXPECT lets one run report several differing fields; ASSERT is used for the null checks and
  // counts that later accesses depend on.
  EXPECT_EQ(x->section, y->section);
  EXPECT_EQ(str(x->type), str(y->type));
  EXPECT_EQ(str(x->name), str(y->name));
  EXPECT_EQ(x->protection, y->protection);
  EXPECT_EQ(x->mtype, y->mtype);
  EXPECT_EQ(x->spec, y->spec);
  EXPECT_EQ(x->initLines, y->initLines);
  EXPECT_EQ(x->stat, y->stat);
  EXPECT_EQ(x->explicitExternal, y->explicitExternal);
  EXPECT_EQ(x->proto, y->proto);
  EXPECT_EQ(x->subGrouping, y->subGrouping);
  EXPECT_EQ(x->callGraph, y->callGraph);
  EXPECT_EQ(x->callerGraph, y->callerGraph);
  EXPECT_EQ(x->virt, y->virt);
  EXPECT_EQ(str(x->args), str(y->args));
  EXPECT_EQ(str(x->bitfields), str(y->bitfields));
  expectArgListsEqual(x->argList, y->argList);
  // A missing list and an existing but empty one count as different.
  ASSERT_EQ(x->tArgLists == 0, y->tArgLists == 0);
  if (x->tArgLists)
  {
    ASSERT_EQ(x->tArgLists->count(), y->tArgLists->count());
    for (uint i = 0; i < x->tArgLists->count(); i++) expectArgListsEqual(x->tArgLists->at(i), y->tArgLists->at(i));
  }
  EXPECT_EQ(str(x->program), str(y->program));
  EXPECT_EQ(str(x->initializer), str(y->initializer));
  EXPECT_EQ(str(x->includeFile), str(y->includeFile));
  EXPECT_EQ(str(x->includeName), str(y->includeName));
  EXPECT_EQ(str(x->doc), str(y->doc));
  EXPECT_EQ(x->docLine, y->docLine);
  EXPECT_EQ(str(x->docFile), str(y->docFile));
  EXPECT_EQ(str(x->brief), str(y->brief));
  EXPECT_EQ(x->briefLine, y->briefLine);
  EXPECT_EQ(str(x->briefFile), str(y->briefFile));
  EXPECT_EQ(str(x->inbodyDocs), str(y->inbodyDocs));
  EXPECT_EQ(x->inbodyLine, y->inbodyLine);
  EXPECT_EQ(str(x->inbodyFile), str(y->inbodyFile));
  EXPECT_EQ(str(x->relates), str(y->relates));
  EXPECT_EQ(x->relatesType, y->relatesType);
  EXPECT_EQ(str(x->read), str(y->read));
  EXPECT_EQ(str(x->write), str(y->write));
  EXPECT_EQ(str(x->inside), str(y->inside));
  EXPECT_EQ(str(x->exception), str(y->exception));
  // The helper accepts null on both sides, so no check is needed here.
  expectArgListsEqual(x->typeConstr, y->typeConstr);
  EXPECT_EQ(x->bodyLine, y->bodyLine);
  EXPECT_EQ(x->endBodyLine, y->endBodyLine);
  EXPECT_EQ(x->mGrpId, y->mGrpId);
  ASSERT_EQ(x->extends->count(), y->extends->count());
  for (uint i = 0; i < x->extends->count(); i++)
  {
    EXPECT_EQ(str(x->extends->at(i)->name), str(y->extends->at(i)->name));
    EXPECT_EQ(x->extends->at(i)->prot, y->extends->at(i)->prot);
    EXPECT_EQ(x->extends->at(i)->virt, y->extends->at(i)->virt);
  }
  ASSERT_EQ(x->groups->count(), y->groups->count());
  for (uint i = 0; i < x->groups->count(); i++)
  {
    EXPECT_EQ(str(x->groups->at(i)->groupname), str(y->groups->at(i)->groupname));
    EXPECT_EQ(x->groups->at(i)->pri, y->groups->at(i)->pri);
    EXPECT_EQ(x->groups->at(i)->lineNr, y->groups->at(i)->lineNr);
  }
  // Anchors are compared by content and not by address, because an entry read back from the store
  // has its own copies of the records.
  ASSERT_EQ(x->anchors->count(), y->anchors->count());
  for (uint i = 0; i < x->anchors->count(); i++)
  {
    SectionInfo *a = x->anchors->at(i), *b = y->anchors->at(i);
    EXPECT_EQ(str(a->label), str(b->label));
    EXPECT_EQ(str(a->title), str(b->title));
    EXPECT_EQ(str(a->ref), str(b->ref));
    EXPECT_EQ(a->type, b->type);
    EXPECT_EQ(str(a->fileName), str(b->fileName));
    EXPECT_EQ(a->level, b->level);
  }
  EXPECT_EQ(str(x->fileName), str(y->fileName));
  EXPECT_EQ(x->startLine, y->startLine);
  // As with tArgLists, the list may be absent, but only in both entries at once.
  ASSERT_EQ(x->sli == 0, y->sli == 0);
  if (x->sli)
  {
    ASSERT_EQ(x->sli->count(), y->sli->count());
    for (uint i = 0; i < x->sli->count(); i++)
    {
      EXPECT_EQ(str(x->sli->at(i)->type), str(y->sli->at(i)->type));
      EXPECT_EQ(x->sli->at(i)->itemId, y->sli->at(i)->itemId);
    }
  }
  EXPECT_EQ(x->lang, y->lang);
  EXPECT_EQ(x->hidden, y->hidden);
  EXPECT_EQ(x->artificial, y->artificial);
  EXPECT_EQ(x->groupDocType, y->groupDocType);
  EXPECT_EQ(str(x->id), str(y->id));
}

#endif
