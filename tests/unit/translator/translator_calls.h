// Calls every text operation of a translation with fixed sample arguments,
// expanded from the interface's operation table.
#ifndef TESTS_TRANSLATOR_CALLS_H
#define TESTS_TRANSLATOR_CALLS_H

#include <functional>

#include "translator/translator.h"

namespace translator_samples
{
// One sample value per argument name used in the table.
inline const char *s = "Proj", *date = "today", *projName = "Proj", *clName = "Cls", *fileName = "file.h";
// These names have to match the argument names in the operation table, because the macro below
// pastes them into the calls unchanged.
inline const char *namespaceName = "ns", *fName = "f.h", *name = "nm", *dirName = "dir";
inline const char *members = "Members", *what = "Base", *sName = "Svc";
inline bool extractAll = false, isTemplate = true, single = false, first_capital = true, singular = false;
inline bool includeTime = true, enable = true;
inline int numEntries = 3, numDocuments = 2;
inline int year = 2013, month = 5, day = 18, dayOfWeek = 6, hour = 9, minutes = 5, seconds = 3;
inline CompoundTypeScope::CompoundType compType = CompoundTypeScope::Struct;
// Named objects rather than literals, so they can also bind to a non-const QCString reference.
inline QCString filename("src.cpp"), number("7");

// args is a row's parenthesised argument list, so "tr.op args" becomes an ordinary call that picks
// up the samples above by name. A new argument name in the table needs a sample here, or this does
// not compile.
#define TEST_TRANSLATOR_CALLER(group, op, params, args)                                                                \
  inline QCString call_##op(Translator &tr) { return tr.op args; }
TRANSLATOR_TEXT_OPS(TEST_TRANSLATOR_CALLER)
#undef TEST_TRANSLATOR_CALLER

struct Operation
{
  TranslatorRelease group;
  const char *name;
  QCString (*call)(Translator &tr);
};

#define TEST_TRANSLATOR_ROW(group, op, params, args) {TranslatorRelease::group, #op, call_##op},
// Built from the same table as the callers, so the rows keep its order and results of two runs can
// be matched by position.
inline const Operation operations[] = {TRANSLATOR_TEXT_OPS(TEST_TRANSLATOR_ROW)};
#undef TEST_TRANSLATOR_ROW
} // namespace translator_samples

using TranslatorCallback = std::function<void(TranslatorRelease group, const char *name, const QCString &result)>;

// Calls f once per row, in table order. The result is a temporary, so f must copy it to keep it.
inline void forEachTextOperation(Translator &tr, const TranslatorCallback &f)
{
  for (const translator_samples::Operation &op : translator_samples::operations) f(op.group, op.name, op.call(tr));
}

#endif
