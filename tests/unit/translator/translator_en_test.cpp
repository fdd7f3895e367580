/*
 * Pins the English texts by calling TranslatorEnglish directly and comparing its answers with
 * complete expected strings. Most texts sit in tables of label, call and expected string that a
 * loop runs through, while options, list overriding and the legend have tests of their own. The
 * option test writes to the shared configuration and has to put the old values back, because the
 * other tests rely on the settings they start with. The last test walks the complete operation
 * table and checks properties of the answers instead of their wording.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/config.h"
#include "translator/translator_en.h"
#include "translator_calls.h"

namespace
{

// One check: a labelled call and the exact text it has to return. Both option settings use this
// type, the first through the table below and the second through a table local to its test.
struct TextCase
{
  // Label printed when the row fails; it plays no part in the comparison.
  const char *what;
  // A plain function pointer, so the lambdas in the tables cannot capture anything. Whatever a
  // call needs has to be written inside it.
  QCString (*call)(Translator &tr);
  // The whole text, punctuation and spaces included, with "" where the call should produce no
  // text.
  const char *expected;
};

// List markers count from zero: three entries give "@0, @1, and @2", and the comma before "and"
// stays even with two. The twelve-entry row takes the markers past one digit. A list sentence with
// no entries keeps its frame, giving "Inherits .". For dates the weekday runs from 1 (Mon) to 7
// (Sun), so 6 gives "Sat", and hour 9, minute 5, second 3 are padded to "09:05:03". Weekday 0 and
// month 13 each turn into "?", while day and year are still printed, hence "? ? 1 2013".
const TextCase k_textCases[] = {
    {"writeList 0", [](Translator &t) { return t.trWriteList(0); }, ""},
    {"writeList 1", [](Translator &t) { return t.trWriteList(1); }, "@0"},
    {"writeList 2", [](Translator &t) { return t.trWriteList(2); }, "@0, and @1"},
    {"writeList 3", [](Translator &t) { return t.trWriteList(3); }, "@0, @1, and @2"},
    {"writeList 12", [](Translator &t) { return t.trWriteList(12); },
     "@0, @1, @2, @3, @4, @5, @6, @7, @8, @9, @10, and @11"},
    {"inheritsList 2", [](Translator &t) { return t.trInheritsList(2); }, "Inherits @0, and @1."},
    {"inheritsList 0", [](Translator &t) { return t.trInheritsList(0); }, "Inherits ."},
    {"inheritedByList", [](Translator &t) { return t.trInheritedByList(1); }, "Inherited by @0."},
    {"reimplementedFrom", [](Translator &t) { return t.trReimplementedFromList(1); }, "Reimplemented from @0."},
    {"reimplementedIn", [](Translator &t) { return t.trReimplementedInList(2); }, "Reimplemented in @0, and @1."},
    {"implementedFrom", [](Translator &t) { return t.trImplementedFromList(1); }, "Implements @0."},
    {"implementedIn", [](Translator &t) { return t.trImplementedInList(1); }, "Implemented in @0."},
    {"dateTime with time", [](Translator &t) { return t.trDateTime(2013, 5, 18, 6, 9, 5, 3, true); },
     "Sat May 18 2013 09:05:03"},
    {"dateTime without time", [](Translator &t) { return t.trDateTime(2013, 5, 18, 6, 9, 5, 3, false); },
     "Sat May 18 2013"},
    {"dateTime Monday January", [](Translator &t) { return t.trDateTime(2024, 1, 1, 1, 0, 0, 0, true); },
     "Mon Jan 1 2024 00:00:00"},
    {"dateTime Sunday December", [](Translator &t) { return t.trDateTime(1999, 12, 31, 7, 23, 59, 59, false); },
     "Sun Dec 31 1999"},
    {"dateTime out of range", [](Translator &t) { return t.trDateTime(2013, 13, 1, 0, 0, 0, 0, false); }, "? ? 1 2013"},
    {"dir plural capital", [](Translator &t) { return t.trDir(true, false); }, "Directories"},
    {"dir singular", [](Translator &t) { return t.trDir(false, true); }, "directory"},
    {"class plural capital", [](Translator &t) { return t.trClass(true, false); }, "Classes"},
    {"class singular", [](Translator &t) { return t.trClass(false, true); }, "class"},
    {"author plural", [](Translator &t) { return t.trAuthor(false, false); }, "authors"},
    {"subprogram", [](Translator &t) { return t.trSubprogram(true, true); }, "Subprogram"},
    {"compoundReference struct template",
     [](Translator &t) { return t.trCompoundReference("Foo", CompoundTypeScope::Struct, true); },
     "Foo Struct Template Reference"},
    {"compoundReference service",
     [](Translator &t) { return t.trCompoundReference("Foo", CompoundTypeScope::Service, false); }, "Foo Reference"},
    {"compoundReference exception",
     [](Translator &t) { return t.trCompoundReference("E", CompoundTypeScope::Exception, false); },
     "E Exception Reference"},
    {"compoundReferenceFortran class",
     [](Translator &t) { return t.trCompoundReferenceFortran("M", CompoundTypeScope::Class, false); },
     "M Module Reference"},
    {"compoundReferenceFortran struct template",
     [](Translator &t) { return t.trCompoundReferenceFortran("T", CompoundTypeScope::Struct, true); },
     "T Type Template Reference"},
    {"generatedFromFiles class", [](Translator &t) { return t.trGeneratedFromFiles(CompoundTypeScope::Class, false); },
     "The documentation for this class was generated from the following files:"},
    // Kinds without a word of their own in the compound list still get one
    // here, so the sentence has no gap.
    {"generatedFromFiles singleton",
     [](Translator &t) { return t.trGeneratedFromFiles(CompoundTypeScope::Singleton, true); },
     "The documentation for this singleton was generated from the following file:"},
    {"generatedFromFiles service",
     [](Translator &t) { return t.trGeneratedFromFiles(CompoundTypeScope::Service, false); },
     "The documentation for this service was generated from the following files:"},
    {"generatedFromFilesFortran singleton",
     [](Translator &t) { return t.trGeneratedFromFilesFortran(CompoundTypeScope::Singleton, true); },
     "The documentation for this singleton was generated from the following file:"},
    {"generatedFromFilesFortran struct",
     [](Translator &t) { return t.trGeneratedFromFilesFortran(CompoundTypeScope::Struct, true); },
     "The documentation for this type was generated from the following file:"},
    {"enumGeneratedFromFiles", [](Translator &t) { return t.trEnumGeneratedFromFiles(false); },
     "The documentation for this enum was generated from the following files:"},
    {"serviceGeneratedFromFiles", [](Translator &t) { return t.trServiceGeneratedFromFiles(false); },
     "The documentation for this service was generated from the following files:"},
    {"singletonGeneratedFromFiles", [](Translator &t) { return t.trSingletonGeneratedFromFiles(true); },
     "The documentation for this singleton was generated from the following file:"},
    {"generatedAt null project", [](Translator &t) { return t.trGeneratedAt("today", 0); }, "Generated on today by"},
    // An empty project name is left out as a missing one is.
    {"generatedAt empty project", [](Translator &t) { return t.trGeneratedAt("today", ""); }, "Generated on today by"},
    {"generatedAt project", [](Translator &t) { return t.trGeneratedAt("today", "P"); }, "Generated on today for P by"},
    {"generatedAutomatically null", [](Translator &t) { return t.trGeneratedAutomatically(0); },
     "Generated automatically by Lumenta from the source code."},
    {"generatedAutomatically empty", [](Translator &t) { return t.trGeneratedAutomatically(""); },
     "Generated automatically by Lumenta from the source code."},
    {"generatedAutomatically project", [](Translator &t) { return t.trGeneratedAutomatically("P"); },
     "Generated automatically by Lumenta for P from the source code."},
    {"searchResults 0", [](Translator &t) { return t.trSearchResults(0); }, "Sorry, no documents matching your query."},
    {"searchResults 1", [](Translator &t) { return t.trSearchResults(1); },
     "Found <b>1</b> document matching your query."},
    {"searchResults 57", [](Translator &t) { return t.trSearchResults(57); },
     "Found <b>$num</b> documents matching your query. Showing best matches first."},
    {"compoundMembersDescription documented", [](Translator &t) { return t.trCompoundMembersDescription(false); },
     "Here is a list of all documented class members with links to the class documentation for each member:"},
    {"compoundMembersDescription all", [](Translator &t) { return t.trCompoundMembersDescription(true); },
     "Here is a list of all class members with links to the classes they belong to:"},
    {"fileMembersDescription documented", [](Translator &t) { return t.trFileMembersDescription(false); },
     "Here is a list of all documented file members with links to the documentation:"},
    {"fileMembersDescription all", [](Translator &t) { return t.trFileMembersDescription(true); },
     "Here is a list of all file members with links to the files they belong to:"},
    {"namespaceMemberDescription all", [](Translator &t) { return t.trNamespaceMemberDescription(true); },
     "Here is a list of all namespace members with links to the namespace documentation for each member:"},
    {"namespaceMemberDescription documented", [](Translator &t) { return t.trNamespaceMemberDescription(false); },
     "Here is a list of all documented namespace members with links to the namespaces they belong to:"},
    {"compoundMembersDescriptionFortran documented",
     [](Translator &t) { return t.trCompoundMembersDescriptionFortran(false); },
     "Here is a list of all documented data types members with links to the data structure documentation for each "
     "member"},
    {"compoundMembersDescriptionFortran all", [](Translator &t) { return t.trCompoundMembersDescriptionFortran(true); },
     "Here is a list of all data types members with links to the data types they belong to:"},
    {"modulesMemberDescription all", [](Translator &t) { return t.trModulesMemberDescription(true); },
     "Here is a list of all module members with links to the module documentation for each member:"},
    {"fileListDescription", [](Translator &t) { return t.trFileListDescription(false); },
     "Here is a list of all documented files with brief descriptions:"},
    {"modulesListDescription", [](Translator &t) { return t.trModulesListDescription(true); },
     "Here is a list of all modules with brief descriptions:"},
    {"dirDependency", [](Translator &t) { return t.trDirDependency("src"); }, "Directory dependency graph for src"},
    {"dirDepGraph", [](Translator &t) { return t.trDirDepGraph("src"); }, "Directory dependency graph for src:"},
    {"panel tooltip enable", [](Translator &t) { return t.trPanelSynchronisationTooltip(true); },
     "click to enable panel synchronisation"},
    {"panel tooltip disable", [](Translator &t) { return t.trPanelSynchronisationTooltip(false); },
     "click to disable panel synchronisation"},
    {"andMore", [](Translator &t) { return t.trAndMore("3"); }, "and 3 more..."},
    {"inheritedFrom", [](Translator &t) { return t.trInheritedFrom("Public Types", "Base"); },
     "Public Types inherited from Base"},
    {"sourceFile",
     [](Translator &t) {
       // A named object binds to a const or a non-const reference parameter alike, where a
       // temporary would bind only to a const one.
       QCString f("a.cpp");
       return t.trSourceFile(f);
     },
     "a.cpp Source File"},
    {"classDiagram", [](Translator &t) { return t.trClassDiagram("C"); }, "Inheritance diagram for C:"},
    {"fileReference null", [](Translator &t) { return t.trFileReference(0); }, " File Reference"},
    {"singletonReference", [](Translator &t) { return t.trSingletonReference("X"); }, "X Singleton Reference"},
    {"definedAtLine", [](Translator &t) { return t.trDefinedAtLineInSourceFile(); },
     "Definition at line @0 of file @1."},
    {"constructorDocumentation", [](Translator &t) { return t.trConstructorDocumentation(); },
     "Constructor & Destructor Documentation"},
    {"compoundList", [](Translator &t) { return t.trCompoundList(); }, "Class List"},
    {"publicAttribs", [](Translator &t) { return t.trPublicAttribs(); }, "Public Attributes"},
};

// Runs the table with the options at their initial values. Several rows mark where a wording
// switches: 0 search results give an apology, 1 is written out as a number, and 57 leaves the
// literal "$num" in the text for a later substitution. A Service compound gets no word in "Foo
// Reference" but does get one in "for this service".
TEST(TranslatorEnglish, Texts)
{
  // One object serves every row, so an answer that depended on earlier calls would show up as a
  // mismatch.
  TranslatorEnglish en;
  for (const TextCase &c : k_textCases)
  {
    // EXPECT_STREQ treats a null pointer and "" as different, so the result goes through
    // qTextOrEmpty before it is compared with an expected "". The label is streamed because the
    // failing line number is the same for every row.
    EXPECT_STREQ(qTextOrEmpty(c.call(en)), c.expected) << c.what;
  }
}

// Options are read at each call; the texts for C speak of data structures.
TEST(TranslatorEnglish, OptionsAreReadAtEachCall)
{
  // Created before the options change and used until after they are restored. A translator that
  // kept option values or texts from its construction would fail here.
  TranslatorEnglish en;
  // These are references into the configuration itself, so the assignments below change what the
  // translator reads. Copies would leave the configuration as it was.
  bool &forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  QCString &format = Config_getEnum("DOT_IMAGE_FORMAT");
  // Copies, not references, taken before the first write; otherwise the old values would be lost
  // at the assignments below.
  const bool savedForC = forC;
  const QCString savedFormat = format;
  forC = true;
  format = "svg";
  // Plain assignments through the references do not announce themselves, so the change is reported
  // here, after both writes, and again after the values are put back.
  Config::optionsChanged();
  // The same operations as in the general table, now with the wording for C. Some pairs that
  // differ elsewhere meet here: trClasses and trCompoundList both give "Data Structures", and
  // trPublicAttribs and trCompoundMembers both give "Data Fields".
  const TextCase cCases[] = {
      {"compounds", [](Translator &t) { return t.trCompounds(); }, "Data Structures"},
      {"classes", [](Translator &t) { return t.trClasses(); }, "Data Structures"},
      {"compoundList", [](Translator &t) { return t.trCompoundList(); }, "Data Structures"},
      {"publicAttribs", [](Translator &t) { return t.trPublicAttribs(); }, "Data Fields"},
      {"compoundMembers", [](Translator &t) { return t.trCompoundMembers(); }, "Data Fields"},
      {"fileMembers", [](Translator &t) { return t.trFileMembers(); }, "Globals"},
      {"memberData", [](Translator &t) { return t.trMemberDataDocumentation(); }, "Field Documentation"},
      {"compoundIndex", [](Translator &t) { return t.trCompoundIndex(); }, "Data Structure Index"},
      {"classDocumentation", [](Translator &t) { return t.trClassDocumentation(); }, "Data Structure Documentation"},
      {"compoundListDescription", [](Translator &t) { return t.trCompoundListDescription(); },
       "Here are the data structures with brief descriptions:"},
      {"compoundMembersDescription documented", [](Translator &t) { return t.trCompoundMembersDescription(false); },
       "Here is a list of all documented struct and union fields with links to the struct/union documentation for "
       "each field:"},
      {"compoundMembersDescription all", [](Translator &t) { return t.trCompoundMembersDescription(true); },
       "Here is a list of all struct and union fields with links to the structures/unions they belong to:"},
      {"fileMembersDescription", [](Translator &t) { return t.trFileMembersDescription(true); },
       "Here is a list of all functions, variables, defines, enums, and typedefs with links to the files they "
       "belong to:"},
  };
  // These checks are non-fatal, so a wrong text does not keep the test from reaching the lines
  // that restore the options. An ASSERT here would leave the C wording switched on for the tests
  // that follow.
  for (const TextCase &c : cCases) EXPECT_STREQ(qTextOrEmpty(c.call(en)), c.expected) << c.what;
  // The image suffix follows DOT_IMAGE_FORMAT: "svg" gives graph_legend.svg, where the legend test
  // further down expects graph_legend.png.
  EXPECT_NE(std::string(qTextOrEmpty(en.trLegendDocs())).find("src=\"graph_legend.svg\"></center>"), std::string::npos);
  // Restoring has to come after the last check that needs the C settings and before the end of the
  // test, since later tests in the same process read the same options.
  forC = savedForC;
  format = savedFormat;
  Config::optionsChanged();
  // The same object is back to "Classes" after answering "Data Structures", so the switch works in
  // both directions.
  EXPECT_STREQ(en.trCompounds().data(), "Classes");
}

TEST(TranslatorEnglish, Identification)
{
  TranslatorEnglish en;
  EXPECT_STREQ(en.idLanguage().data(), "english");
  // isEmpty does not tell a null string from "", so the test leaves open which of the two is
  // returned. The same holds for the update message below.
  EXPECT_TRUE(en.latexLanguageSupportCommand().isEmpty());
  EXPECT_STREQ(en.idLanguageCharset().data(), "iso-8859-1");
  EXPECT_TRUE(en.updateNeededMessage().isEmpty());
  // Both RTF values are strings of digits and are compared as text, so a leading zero or a space
  // would count as a difference.
  EXPECT_STREQ(en.trRTFansicp().data(), "1252");
  EXPECT_STREQ(en.trRTFCharSet().data(), "0");
}

TEST(TranslatorEnglish, MarkersAreDecimal)
{
  EXPECT_STREQ(generateMarker(0).data(), "@0");
  // Ten is the first number that tells decimal from hexadecimal: it has to give "@10" and not
  // "@a".
  EXPECT_STREQ(generateMarker(10).data(), "@10");
}

// A translation that changes only the list wording changes all six list
// sentences.
TEST(TranslatorEnglish, ListSentencesUseTheOverriddenList)
{
  // Derives from the English texts and replaces only the list, so the words around the list in the
  // sentences below still come from TranslatorEnglish.
  struct Semicolons : TranslatorEnglish
  {
    // Returns a fixed text for any count above one, so it fits only the two-entry calls made here.
    // The semicolon never occurs in the English list, which makes the source of the text plain.
    QCString trWriteList(int numEntries) override { return numEntries > 1 ? "@0; @1" : "@0"; }
  } tr;
  // The sentence is made in the base class, which has to reach trWriteList through the virtual
  // call. With "Inherits " in front and "." behind, the overridden "@0; @1" becomes "Inherits @0;
  // @1."; a base class that built its own list would give "@0, and @1" instead.
  EXPECT_STREQ(tr.trInheritsList(2).data(), "Inherits @0; @1.");
  EXPECT_STREQ(tr.trInheritedByList(2).data(), "Inherited by @0; @1.");
  EXPECT_STREQ(tr.trReimplementedFromList(2).data(), "Reimplemented from @0; @1.");
  EXPECT_STREQ(tr.trReimplementedInList(2).data(), "Reimplemented in @0; @1.");
  EXPECT_STREQ(tr.trImplementedFromList(2).data(), "Implements @0; @1.");
  EXPECT_STREQ(tr.trImplementedInList(2).data(), "Implemented in @0; @1.");
}

TEST(TranslatorEnglish, LegendRefersToTheImage)
{
  TranslatorEnglish en;
  // Copied into a std::string for its find and compare; the searches below look for fragments, so
  // the rest of the legend may be reworded freely.
  std::string legend = qTextOrEmpty(en.trLegendDocs());
  // The line breaks are part of the search, so \code and \endcode have to stand on lines of their
  // own.
  EXPECT_NE(legend.find("Consider the following example:\n\\code\n"), std::string::npos);
  EXPECT_NE(legend.find("\n\\endcode\n"), std::string::npos);
  EXPECT_NE(legend.find("class Inherited : public PublicBase,"), std::string::npos);
  EXPECT_NE(legend.find("Used *m_usedClass;"), std::string::npos);
  // The suffix is png because DOT_IMAGE_FORMAT has its initial value here, which depends on the
  // option test having restored it.
  EXPECT_NE(legend.find("This will result in the following graph:<p><center><img alt=\"\" src=\"graph_legend.png"
                        "\"></center></p>"),
            std::string::npos);
  // Every list item starts with the escaped article.
  size_t items = 0, escaped = 0;
  // Each search resumes one character after the last hit, so the same item is not found twice and
  // the loop ends at npos.
  for (size_t p = legend.find("<li>"); p != std::string::npos; p = legend.find("<li>", p + 1))
  {
    ++items;
    // Skips the four characters of "<li>" and compares the next two. p + 4 is at most the length
    // of the text, because the tag was found in full, so compare cannot throw; for an item at the
    // very end it just reports a difference.
    if (legend.compare(p + 4, 2, "%A") == 0) ++escaped;
  }
  // Without the fixed count, a legend with no items at all would pass the next check as 0 == 0.
  // Adding or removing an item means changing this number.
  EXPECT_EQ(items, 9u);
  EXPECT_EQ(escaped, items);
}

// Every operation answers, in plain ASCII, and the table has the groups'
// sizes of the interface.
TEST(TranslatorEnglish, EveryOperationAnswersInAscii)
{
  TranslatorEnglish en;
  std::map<TranslatorRelease, int> perGroup;
  // Captures by reference, which is fine because forEachTextOperation calls it before returning.
  forEachTextOperation(en, [&](TranslatorRelease group, const char *name, const QCString &result) {
    // operator[] starts a group at 0 when it is first seen, so groups without any operation do not
    // appear in the map.
    ++perGroup[group];
    EXPECT_FALSE(result.isEmpty()) << name;
    // Without the cast, a platform with signed char would read a byte such as 0xE9 as a negative
    // number, which is below 0x80 and would pass. The test of p covers a null result, which the
    // check above has already reported.
    for (const char *p = result.data(); p && *p; ++p) EXPECT_LT((unsigned char)*p, 0x80) << name;
  });
  // Number of text operations per group, 247 in total. The comparison is on whole maps, so a wrong
  // count, a group that is absent and an unexpected group each fail. An operation added to the
  // interface's table needs its group's number raised here.
  const std::map<TranslatorRelease, int> expected = {
      {TranslatorRelease::base, 189}, {TranslatorRelease::r1_4_6, 2}, {TranslatorRelease::r1_5_4, 22},
      {TranslatorRelease::r1_6_0, 5}, {TranslatorRelease::r1_6_3, 4}, {TranslatorRelease::r1_7_5, 3},
      {TranslatorRelease::r1_8_0, 7}, {TranslatorRelease::r1_8_2, 7}, {TranslatorRelease::r1_8_4, 8}};
  EXPECT_EQ(perGroup, expected);
}

} // namespace
