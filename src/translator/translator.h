// The interface through which every fixed output text is obtained.
//
// The operations are listed once, in the tables below, in the order of the
// interface's virtual slots.  The abstract class, the English reference, the
// version adapters and the recoding wrapper are all expanded from them.
#ifndef TRANSLATOR_TRANSLATOR_H
#define TRANSLATOR_TRANSLATOR_H

#include "qcstring.h"

#include "translator/compoundtype.h"

// Release groups of the text operations.  An adapter for release R supplies
// exactly the group of R.
enum class TranslatorRelease { base, r1_4_6, r1_5_4, r1_6_0, r1_6_3, r1_7_5, r1_8_0, r1_8_2, r1_8_4 };

// Each table row: X(group, name, (parameters), (argument names)).
// Argument names are the same in every row that uses them, so a caller can
// expand a call from a row.

#define TRANSLATOR_OPS_BASE(X)                                                                                         \
  X(base, trRelatedFunctions, (), ())                                                                                  \
  X(base, trRelatedSubscript, (), ())                                                                                  \
  X(base, trDetailedDescription, (), ())                                                                               \
  X(base, trMemberTypedefDocumentation, (), ())                                                                        \
  X(base, trMemberEnumerationDocumentation, (), ())                                                                    \
  X(base, trMemberFunctionDocumentation, (), ())                                                                       \
  X(base, trMemberDataDocumentation, (), ())                                                                           \
  X(base, trMore, (), ())                                                                                              \
  X(base, trListOfAllMembers, (), ())                                                                                  \
  X(base, trMemberList, (), ())                                                                                        \
  X(base, trThisIsTheListOfAllMembers, (), ())                                                                         \
  X(base, trIncludingInheritedMembers, (), ())                                                                         \
  X(base, trGeneratedAutomatically, (const char *s), (s))                                                              \
  X(base, trEnumName, (), ())                                                                                          \
  X(base, trEnumValue, (), ())                                                                                         \
  X(base, trDefinedIn, (), ())                                                                                         \
  X(base, trModules, (), ())                                                                                           \
  X(base, trClassHierarchy, (), ())                                                                                    \
  X(base, trCompoundList, (), ())                                                                                      \
  X(base, trFileList, (), ())                                                                                          \
  X(base, trCompoundMembers, (), ())                                                                                   \
  X(base, trFileMembers, (), ())                                                                                       \
  X(base, trRelatedPages, (), ())                                                                                      \
  X(base, trExamples, (), ())                                                                                          \
  X(base, trSearch, (), ())                                                                                            \
  X(base, trClassHierarchyDescription, (), ())                                                                         \
  X(base, trFileListDescription, (bool extractAll), (extractAll))                                                      \
  X(base, trCompoundListDescription, (), ())                                                                           \
  X(base, trCompoundMembersDescription, (bool extractAll), (extractAll))                                               \
  X(base, trFileMembersDescription, (bool extractAll), (extractAll))                                                   \
  X(base, trExamplesDescription, (), ())                                                                               \
  X(base, trRelatedPagesDescription, (), ())                                                                           \
  X(base, trModulesDescription, (), ())                                                                                \
  X(base, trDocumentation, (), ())                                                                                     \
  X(base, trModuleIndex, (), ())                                                                                       \
  X(base, trHierarchicalIndex, (), ())                                                                                 \
  X(base, trCompoundIndex, (), ())                                                                                     \
  X(base, trFileIndex, (), ())                                                                                         \
  X(base, trModuleDocumentation, (), ())                                                                               \
  X(base, trClassDocumentation, (), ())                                                                                \
  X(base, trFileDocumentation, (), ())                                                                                 \
  X(base, trExampleDocumentation, (), ())                                                                              \
  X(base, trPageDocumentation, (), ())                                                                                 \
  X(base, trReferenceManual, (), ())                                                                                   \
  X(base, trDefines, (), ())                                                                                           \
  X(base, trFuncProtos, (), ())                                                                                        \
  X(base, trTypedefs, (), ())                                                                                          \
  X(base, trEnumerations, (), ())                                                                                      \
  X(base, trFunctions, (), ())                                                                                         \
  X(base, trVariables, (), ())                                                                                         \
  X(base, trEnumerationValues, (), ())                                                                                 \
  X(base, trDefineDocumentation, (), ())                                                                               \
  X(base, trFunctionPrototypeDocumentation, (), ())                                                                    \
  X(base, trTypedefDocumentation, (), ())                                                                              \
  X(base, trEnumerationTypeDocumentation, (), ())                                                                      \
  X(base, trFunctionDocumentation, (), ())                                                                             \
  X(base, trVariableDocumentation, (), ())                                                                             \
  X(base, trCompounds, (), ())                                                                                         \
  X(base, trGeneratedAt, (const char *date, const char *projName), (date, projName))                                   \
  X(base, trWrittenBy, (), ())                                                                                         \
  X(base, trClassDiagram, (const char *clName), (clName))                                                              \
  X(base, trForInternalUseOnly, (), ())                                                                                \
  X(base, trWarning, (), ())                                                                                           \
  X(base, trVersion, (), ())                                                                                           \
  X(base, trDate, (), ())                                                                                              \
  X(base, trReturns, (), ())                                                                                           \
  X(base, trSeeAlso, (), ())                                                                                           \
  X(base, trParameters, (), ())                                                                                        \
  X(base, trExceptions, (), ())                                                                                        \
  X(base, trGeneratedBy, (), ())                                                                                       \
  X(base, trNamespaceList, (), ())                                                                                     \
  X(base, trNamespaceListDescription, (bool extractAll), (extractAll))                                                 \
  X(base, trFriends, (), ())                                                                                           \
  X(base, trRelatedFunctionDocumentation, (), ())                                                                      \
  X(base, trCompoundReference, (const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate),        \
    (clName, compType, isTemplate))                                                                                    \
  X(base, trFileReference, (const char *fileName), (fileName))                                                         \
  X(base, trNamespaceReference, (const char *namespaceName), (namespaceName))                                          \
  X(base, trPublicMembers, (), ())                                                                                     \
  X(base, trPublicSlots, (), ())                                                                                       \
  X(base, trSignals, (), ())                                                                                           \
  X(base, trStaticPublicMembers, (), ())                                                                               \
  X(base, trProtectedMembers, (), ())                                                                                  \
  X(base, trProtectedSlots, (), ())                                                                                    \
  X(base, trStaticProtectedMembers, (), ())                                                                            \
  X(base, trPrivateMembers, (), ())                                                                                    \
  X(base, trPrivateSlots, (), ())                                                                                      \
  X(base, trStaticPrivateMembers, (), ())                                                                              \
  X(base, trWriteList, (int numEntries), (numEntries))                                                                 \
  X(base, trInheritsList, (int numEntries), (numEntries))                                                              \
  X(base, trInheritedByList, (int numEntries), (numEntries))                                                           \
  X(base, trReimplementedFromList, (int numEntries), (numEntries))                                                     \
  X(base, trReimplementedInList, (int numEntries), (numEntries))                                                       \
  X(base, trNamespaceMembers, (), ())                                                                                  \
  X(base, trNamespaceMemberDescription, (bool extractAll), (extractAll))                                               \
  X(base, trNamespaceIndex, (), ())                                                                                    \
  X(base, trNamespaceDocumentation, (), ())                                                                            \
  X(base, trNamespaces, (), ())                                                                                        \
  X(base, trGeneratedFromFiles, (CompoundTypeScope::CompoundType compType, bool single), (compType, single))           \
  X(base, trAlphabeticalList, (), ())                                                                                  \
  X(base, trReturnValues, (), ())                                                                                      \
  X(base, trMainPage, (), ())                                                                                          \
  X(base, trPageAbbreviation, (), ())                                                                                  \
  X(base, trDefinedAtLineInSourceFile, (), ())                                                                         \
  X(base, trDefinedInSourceFile, (), ())                                                                               \
  X(base, trDeprecated, (), ())                                                                                        \
  X(base, trCollaborationDiagram, (const char *clName), (clName))                                                      \
  X(base, trInclDepGraph, (const char *fName), (fName))                                                                \
  X(base, trConstructorDocumentation, (), ())                                                                          \
  X(base, trGotoSourceCode, (), ())                                                                                    \
  X(base, trGotoDocumentation, (), ())                                                                                 \
  X(base, trPrecondition, (), ())                                                                                      \
  X(base, trPostcondition, (), ())                                                                                     \
  X(base, trInvariant, (), ())                                                                                         \
  X(base, trInitialValue, (), ())                                                                                      \
  X(base, trCode, (), ())                                                                                              \
  X(base, trGraphicalHierarchy, (), ())                                                                                \
  X(base, trGotoGraphicalHierarchy, (), ())                                                                            \
  X(base, trGotoTextualHierarchy, (), ())                                                                              \
  X(base, trPageIndex, (), ())                                                                                         \
  X(base, trNote, (), ())                                                                                              \
  X(base, trPublicTypes, (), ())                                                                                       \
  X(base, trPublicAttribs, (), ())                                                                                     \
  X(base, trStaticPublicAttribs, (), ())                                                                               \
  X(base, trProtectedTypes, (), ())                                                                                    \
  X(base, trProtectedAttribs, (), ())                                                                                  \
  X(base, trStaticProtectedAttribs, (), ())                                                                            \
  X(base, trPrivateTypes, (), ())                                                                                      \
  X(base, trPrivateAttribs, (), ())                                                                                    \
  X(base, trStaticPrivateAttribs, (), ())                                                                              \
  X(base, trTodo, (), ())                                                                                              \
  X(base, trTodoList, (), ())                                                                                          \
  X(base, trReferencedBy, (), ())                                                                                      \
  X(base, trRemarks, (), ())                                                                                           \
  X(base, trAttention, (), ())                                                                                         \
  X(base, trInclByDepGraph, (), ())                                                                                    \
  X(base, trSince, (), ())                                                                                             \
  X(base, trLegendTitle, (), ())                                                                                       \
  X(base, trLegendDocs, (), ())                                                                                        \
  X(base, trLegend, (), ())                                                                                            \
  X(base, trTest, (), ())                                                                                              \
  X(base, trTestList, (), ())                                                                                          \
  X(base, trDCOPMethods, (), ())                                                                                       \
  X(base, trProperties, (), ())                                                                                        \
  X(base, trPropertyDocumentation, (), ())                                                                             \
  X(base, trClasses, (), ())                                                                                           \
  X(base, trPackage, (const char *name), (name))                                                                       \
  X(base, trPackageList, (), ())                                                                                       \
  X(base, trPackageListDescription, (), ())                                                                            \
  X(base, trPackages, (), ())                                                                                          \
  X(base, trDefineValue, (), ())                                                                                       \
  X(base, trBug, (), ())                                                                                               \
  X(base, trBugList, (), ())                                                                                           \
  X(base, trRTFansicp, (), ())                                                                                         \
  X(base, trRTFCharSet, (), ())                                                                                        \
  X(base, trRTFGeneralIndex, (), ())                                                                                   \
  X(base, trClass, (bool first_capital, bool singular), (first_capital, singular))                                     \
  X(base, trFile, (bool first_capital, bool singular), (first_capital, singular))                                      \
  X(base, trNamespace, (bool first_capital, bool singular), (first_capital, singular))                                 \
  X(base, trGroup, (bool first_capital, bool singular), (first_capital, singular))                                     \
  X(base, trPage, (bool first_capital, bool singular), (first_capital, singular))                                      \
  X(base, trMember, (bool first_capital, bool singular), (first_capital, singular))                                    \
  X(base, trGlobal, (bool first_capital, bool singular), (first_capital, singular))                                    \
  X(base, trAuthor, (bool first_capital, bool singular), (first_capital, singular))                                    \
  X(base, trReferences, (), ())                                                                                        \
  X(base, trImplementedFromList, (int numEntries), (numEntries))                                                       \
  X(base, trImplementedInList, (int numEntries), (numEntries))                                                         \
  X(base, trRTFTableOfContents, (), ())                                                                                \
  X(base, trDeprecatedList, (), ())                                                                                    \
  X(base, trEvents, (), ())                                                                                            \
  X(base, trEventDocumentation, (), ())                                                                                \
  X(base, trPackageTypes, (), ())                                                                                      \
  X(base, trPackageMembers, (), ())                                                                                    \
  X(base, trStaticPackageMembers, (), ())                                                                              \
  X(base, trPackageAttribs, (), ())                                                                                    \
  X(base, trStaticPackageAttribs, (), ())                                                                              \
  X(base, trAll, (), ())                                                                                               \
  X(base, trCallGraph, (), ())                                                                                         \
  X(base, trSearchForIndex, (), ())                                                                                    \
  X(base, trSearchResultsTitle, (), ())                                                                                \
  X(base, trSearchResults, (int numDocuments), (numDocuments))                                                         \
  X(base, trSearchMatches, (), ())                                                                                     \
  X(base, trSourceFile, (QCString & filename), (filename))                                                             \
  X(base, trDirIndex, (), ())                                                                                          \
  X(base, trDirDocumentation, (), ())                                                                                  \
  X(base, trDirectories, (), ())                                                                                       \
  X(base, trDirDescription, (), ())                                                                                    \
  X(base, trDirReference, (const char *dirName), (dirName))                                                            \
  X(base, trDir, (bool first_capital, bool singular), (first_capital, singular))                                       \
  X(base, trOverloadText, (), ())

// The first release group starts right after the last base row, so trCallerGraph takes the virtual
// slot that follows trOverloadText. The first column is a bare enumerator name of
// TranslatorRelease; because that is a scoped enum, a row macro that wants the value has to write
// TranslatorRelease::group, while the declaration helpers below ignore the column. Empty
// parentheses still count as one macro argument, so each row hands X four arguments even when the
// operation takes nothing. The last row carries no backslash: a row added after it needs one on
// the line before, or the table ends early and the new row becomes stray code.
#define TRANSLATOR_OPS_1_4_6(X)                                                                                        \
  X(r1_4_6, trCallerGraph, (), ())                                                                                     \
  X(r1_4_6, trEnumerationValueDocumentation, (), ())

// By far the largest release group, with 22 operations. The eight names ending in Fortran have the
// same parameter lists as the base operations without that ending, for example
// trCompoundMembersDescriptionFortran(bool extractAll) beside trCompoundMembersDescription(bool
// extractAll). They are separate virtuals, not overloads, so a caller picks the wording by name,
// and a change to the parameters of one of a pair does not reach the other. Several names differ
// from base rows by a few letters only: trModules is a base operation, while trModulesList,
// trModulesIndex and trModule belong here, and mixing them up still compiles because the result
// type is the same.
#define TRANSLATOR_OPS_1_5_4(X)                                                                                        \
  X(r1_5_4, trMemberFunctionDocumentationFortran, (), ())                                                              \
  X(r1_5_4, trCompoundListFortran, (), ())                                                                             \
  X(r1_5_4, trCompoundMembersFortran, (), ())                                                                          \
  X(r1_5_4, trCompoundListDescriptionFortran, (), ())                                                                  \
  X(r1_5_4, trCompoundMembersDescriptionFortran, (bool extractAll), (extractAll))                                      \
  X(r1_5_4, trCompoundIndexFortran, (), ())                                                                            \
  X(r1_5_4, trTypeDocumentation, (), ())                                                                               \
  X(r1_5_4, trSubprograms, (), ())                                                                                     \
  X(r1_5_4, trSubprogramDocumentation, (), ())                                                                         \
  X(r1_5_4, trDataTypes, (), ())                                                                                       \
  X(r1_5_4, trModulesList, (), ())                                                                                     \
  X(r1_5_4, trModulesListDescription, (bool extractAll), (extractAll))                                                 \
  X(r1_5_4, trCompoundReferenceFortran,                                                                                \
    (const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate), (clName, compType, isTemplate))   \
  X(r1_5_4, trModuleReference, (const char *namespaceName), (namespaceName))                                           \
  X(r1_5_4, trModulesMembers, (), ())                                                                                  \
  X(r1_5_4, trModulesMemberDescription, (bool extractAll), (extractAll))                                               \
  X(r1_5_4, trModulesIndex, (), ())                                                                                    \
  X(r1_5_4, trModule, (bool first_capital, bool singular), (first_capital, singular))                                  \
  X(r1_5_4, trGeneratedFromFilesFortran, (CompoundTypeScope::CompoundType compType, bool single), (compType, single))  \
  X(r1_5_4, trType, (bool first_capital, bool singular), (first_capital, singular))                                    \
  X(r1_5_4, trSubprogram, (bool first_capital, bool singular), (first_capital, singular))                              \
  X(r1_5_4, trTypeConstraints, (), ())

// The parameter of trDirRelation is called name, which is also the name of a parameter of the
// declaration helpers below. The two do not clash: the preprocessor replaces helper parameters
// once, in the helper's own text, and does not look for them again inside the arguments it has put
// in. TRANSLATOR_DECLARE_PURE therefore turns the first row into virtual QCString
// trDirRelation(const char *name) = 0; with the inner name untouched. The same holds for rows of
// other groups that use name. Take care with trSearching, which is a different operation from
// trSearch in the base group.
#define TRANSLATOR_OPS_1_6_0(X)                                                                                        \
  X(r1_6_0, trDirRelation, (const char *name), (name))                                                                 \
  X(r1_6_0, trLoading, (), ())                                                                                         \
  X(r1_6_0, trGlobalNamespace, (), ())                                                                                 \
  X(r1_6_0, trSearching, (), ())                                                                                       \
  X(r1_6_0, trNoMatches, (), ())

// trDateTime is called from language.cpp, where formatDateTime hands over all eight values by
// position and is registered as the formatter for the utilities' date texts. Its first seven
// parameters are plain ints, so the compiler cannot notice a wrong order: if month and day were
// swapped in this row but not in formatDateTime, a month of 3 and a day of 12 would arrive as 12
// and 3 without any diagnostic. Change the row, that call and the implementations together. The
// parentheses around both lists keep their commas from splitting the row, which would otherwise
// have far more than the four arguments X expects.
#define TRANSLATOR_OPS_1_6_3(X)                                                                                        \
  X(r1_6_3, trDirDependency, (const char *name), (name))                                                               \
  X(r1_6_3, trFileIn, (const char *name), (name))                                                                      \
  X(r1_6_3, trIncludesFileIn, (const char *name), (name))                                                              \
  X(r1_6_3, trDateTime,                                                                                                \
    (int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds, bool includeTime),               \
    (year, month, day, dayOfWeek, hour, minutes, seconds, includeTime))

// Like the other groups, this one can be expanded alone.
// TRANSLATOR_OPS_1_7_5(TRANSLATOR_DECLARE_OVERRIDE) declares exactly these three overrides, which
// is how a class can take on one release without touching the rest. That only works while each
// operation stands in a single group: a row copied into a second table would be declared twice in
// Translator, where both tables are expanded, and the class would no longer compile. Moving a row
// to another group keeps the interface complete, but it shifts virtual slots and changes which
// adapter has to supply the operation.
#define TRANSLATOR_OPS_1_7_5(X)                                                                                        \
  X(r1_7_5, trCiteReferences, (), ())                                                                                  \
  X(r1_7_5, trCopyright, (), ())                                                                                       \
  X(r1_7_5, trDirDepGraph, (const char *name), (name))

// trAndMore takes its number as text by const reference, so a caller may pass a temporary
// QCString. That differs from trSourceFile in the base group, whose non-const reference needs a
// named string and lets the implementation alter it. An override has to repeat the const and the
// reference exactly. In trInheritedFrom both arguments are const char *, so exchanging members and
// what compiles and only shows in the output. trEnumGeneratedFromFiles takes just the single flag,
// unlike trGeneratedFromFiles, which is also told the compound type; here the operation's name
// already settles that the text concerns an enum.
#define TRANSLATOR_OPS_1_8_0(X)                                                                                        \
  X(r1_8_0, trDetailLevel, (), ())                                                                                     \
  X(r1_8_0, trTemplateParameters, (), ())                                                                              \
  X(r1_8_0, trAndMore, (const QCString &number), (number))                                                             \
  X(r1_8_0, trEnumGeneratedFromFiles, (bool single), (single))                                                         \
  X(r1_8_0, trEnumReference, (const char *name), (name))                                                               \
  X(r1_8_0, trInheritedFrom, (const char *members, const char *what), (members, what))                                 \
  X(r1_8_0, trAdditionalInheritedMembers, (), ())

// Seven operations, of which only trPanelSynchronisationTooltip takes an argument, a flag that
// lets one operation cover both states of enable. The last column, (enable) here, repeats the
// parameter name without its type, so a forwarding macro can write name args and get the call
// trPanelSynchronisationTooltip(enable). The two columns must agree in names and order: a name in
// the last column that the parameter list does not declare breaks each forwarding function built
// from the row, although the pure declaration in Translator, which does not use that column, would
// still compile.
#define TRANSLATOR_OPS_1_8_2(X)                                                                                        \
  X(r1_8_2, trPanelSynchronisationTooltip, (bool enable), (enable))                                                    \
  X(r1_8_2, trProvidedByCategory, (), ())                                                                              \
  X(r1_8_2, trExtendsClass, (), ())                                                                                    \
  X(r1_8_2, trClassMethods, (), ())                                                                                    \
  X(r1_8_2, trInstanceMethods, (), ())                                                                                 \
  X(r1_8_2, trMethodDocumentation, (), ())                                                                             \
  X(r1_8_2, trDesignOverview, (), ())

// The last group, so trSingletonGeneratedFromFiles ends the interface. CompoundTypeScope also has
// the values Service and Singleton, but the service and singleton rows take no compound type; the
// caller chooses the operation by name and passes only the name or the single flag. A newer group
// goes after this one and needs three additions: an enumerator in TranslatorRelease, a table of
// its own, and a line in TRANSLATOR_OPS_RELEASES. If that line is left out, the table compiles but
// its operations never reach Translator, since TRANSLATOR_TEXT_OPS finds the release groups
// through that list alone.
#define TRANSLATOR_OPS_1_8_4(X)                                                                                        \
  X(r1_8_4, trInterfaces, (), ())                                                                                      \
  X(r1_8_4, trServices, (), ())                                                                                        \
  X(r1_8_4, trConstantGroups, (), ())                                                                                  \
  X(r1_8_4, trConstantGroupReference, (const char *namespaceName), (namespaceName))                                    \
  X(r1_8_4, trServiceReference, (const char *sName), (sName))                                                          \
  X(r1_8_4, trSingletonReference, (const char *sName), (sName))                                                        \
  X(r1_8_4, trServiceGeneratedFromFiles, (bool single), (single))                                                      \
  X(r1_8_4, trSingletonGeneratedFromFiles, (bool single), (single))

// The release groups in interface order.
#define TRANSLATOR_OPS_RELEASES(X)                                                                                     \
  TRANSLATOR_OPS_1_4_6(X)                                                                                              \
  TRANSLATOR_OPS_1_5_4(X)                                                                                              \
  TRANSLATOR_OPS_1_6_0(X)                                                                                              \
  TRANSLATOR_OPS_1_6_3(X)                                                                                              \
  TRANSLATOR_OPS_1_7_5(X)                                                                                              \
  TRANSLATOR_OPS_1_8_0(X)                                                                                              \
  TRANSLATOR_OPS_1_8_2(X)                                                                                              \
  TRANSLATOR_OPS_1_8_4(X)

// Every text operation, from trRelatedFunctions to trSingletonGeneratedFromFiles.
#define TRANSLATOR_TEXT_OPS(X)                                                                                         \
  TRANSLATOR_OPS_BASE(X)                                                                                               \
  TRANSLATOR_OPS_RELEASES(X)

// Identification: X(name).
#define TRANSLATOR_IDENT_OPS(X)                                                                                        \
  X(idLanguage)                                                                                                        \
  X(latexLanguageSupportCommand)                                                                                       \
  X(idLanguageCharset)

// Declaration helpers for implementing classes.
#define TRANSLATOR_DECLARE_PURE(group, name, params, args) virtual QCString name params = 0;
// Declares one override and no body, so the class that expands it must define the function
// elsewhere. The row for trWriteList becomes QCString trWriteList(int numEntries) override; and a
// class that passes this helper to a whole table gets one such line per row. The override keyword
// ties the class to the interface: if the class does not derive from Translator, or a signature no
// longer matches a virtual there, compilation stops instead of a new, unrelated function hiding
// the old one. The semicolon is part of the helper, so the table expansion is written without one.
// The group and args columns are accepted only because X is called with four arguments.
#define TRANSLATOR_DECLARE_OVERRIDE(group, name, params, args) QCString name params override;
// For the identification table, whose rows carry a name and nothing else. The empty parameter list
// is therefore written here and not taken from the row: idLanguage becomes virtual QCString
// idLanguage() = 0;. The identification and text helpers cannot be exchanged, since a text row
// passes four arguments and this macro accepts one, which the preprocessor rejects. An
// identification operation that needed a parameter would not fit this table without changing its
// row shape and both of the helpers for it.
#define TRANSLATOR_DECLARE_IDENT_PURE(name) virtual QCString name() = 0;
// Counterpart for implementing classes: the last identification row becomes QCString
// idLanguageCharset() override;. A class that expands both the identification and the text tables
// with the override helpers has declared every pure function of Translator, but not
// updateNeededMessage, which stands in neither table. A class that wraps another translator has to
// declare that one by hand if the wrapped object's message is to come through; otherwise it
// inherits the empty text. This matters because setTranslator asks the installed object, which is
// the wrapper when the language entry is marked as wrapped.
#define TRANSLATOR_DECLARE_IDENT_OVERRIDE(name) QCString name() override;

// Abstract base of the translations; code reaches the current one through theTranslator. It has no
// data members, so any state belongs to the derived classes. Each text is returned as a QCString
// by value, which leaves the caller with a string object of its own. The functions are not const,
// so they cannot be called through a pointer or reference to a const Translator, and an override
// that adds const does not match. Classes listed in the language table are created with new T and
// no arguments, so they need an accessible default constructor and an implementation of every pure
// function.
class Translator
{
public:
  // Empty unless the translation is out of date.
  virtual QCString updateNeededMessage() { return QCString(); }
  // Has to be virtual because install in language.cpp deletes the previous translation through a
  // Translator pointer. Without it, deleting a derived object that way is undefined behaviour, and
  // in practice the derived part, such as strings or a wrapped translator held by a subclass,
  // might not be cleaned up. The first install finds a null pointer, for which delete does
  // nothing. The default body is enough as this class owns nothing; a subclass that owns resources
  // adds its own destructor, which then runs first. The destructor is not in the tables, so the
  // table expansions in derived classes leave it alone.
  virtual ~Translator() = default;

  // These two expansions produce the rest of the interface: first the three identification
  // functions, then the base texts, then the 58 operations of the release groups. Neither line
  // ends in a semicolon, because each generated declaration brings its own. All of them are pure,
  // so a new row makes each derived class abstract until it, or a class between it and this one,
  // implements the operation; create<T> in language.cpp then fails to compile for that class, so
  // the gap cannot surface at run time. Reordering rows or these lines moves virtual slots, so
  // everything that includes this header must be rebuilt together.
  TRANSLATOR_IDENT_OPS(TRANSLATOR_DECLARE_IDENT_PURE)
  TRANSLATOR_TEXT_OPS(TRANSLATOR_DECLARE_PURE)
};

// "@" followed by id in decimal: the markers of the list texts.
QCString generateMarker(int id);

#endif
