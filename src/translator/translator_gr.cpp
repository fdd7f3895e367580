#include "translator/translator_gr.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

#define GR TranslatorGreek

static const char *const k_documented = "τεκμηριωμένων ";

static const char *kindWord(CompoundTypeScope::CompoundType compType, const char *const (&words)[7])
{
  int i = compoundKindIndex(compType);
  return i < 0 ? "" : words[i];
}

static const char *const k_titleWords[7] = {" Κλάσης ",      " Δομής ",      " Ένωσης ",   " Διασύνδεσης ",
                                            " Πρωτοκόλλου ", " Κατηγορίας ", " Εξαίρεσης "};
static const char *const k_fortranWords[7] = {" Υπομονάδα",  " Τύπος",     " Ένωση",   " Interface",
                                              " Πρωτόκολλο", " Κατηγορία", " Εξαίρεση"};
static const char *const k_filesPhrases[7] = {"αυτή την κλάση",     "αυτή τη δομή",       "αυτή την ένωση",
                                              "αυτή τη διασύνδεση", "αυτό το πρωτόκολλο", "αυτή την κατηγορία",
                                              "αυτή την εξαίρεση"};
static const char *const k_fortranFilesPhrases[7] = {
    "αυτή την υπομονάδα", "αυτό τον τύπο δεδομένων", "αυτή την ένωση",   "αυτό το interface",
    "αυτό το πρωτόκολλο", "αυτή την κατηγορία",      "αυτή την εξαίρεση"};

// ---- identification -------------------------------------------------------

QCString GR::idLanguage() { return "greek"; }
QCString GR::latexLanguageSupportCommand() { return "\\usepackage[greek,english]{babel}\n"; }
QCString GR::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString GR::trRelatedFunctions() { return "Σχετικές συναρτήσεις"; }
QCString GR::trRelatedSubscript() { return "(Σημειώστε ότι αυτές δεν είναι συναρτήσεις μέλη.)"; }
QCString GR::trDetailedDescription() { return "Λεπτομερής Περιγραφή"; }
QCString GR::trMemberTypedefDocumentation() { return "Τεκμηρίωση Μελών Typedef"; }
QCString GR::trMemberEnumerationDocumentation() { return "Τεκμηρίωση Απαριθμήσεων Μελών"; }
QCString GR::trMemberFunctionDocumentation() { return "Τεκμηρίωση Συναρτήσεων Μελών"; }
QCString GR::trMemberDataDocumentation() { return optimizeForC() ? "Τεκμηρίωση Πεδίων" : "Τεκμηρίωση Δεδομένων Μελών"; }
QCString GR::trMore() { return "Περισσότερα..."; }
QCString GR::trListOfAllMembers() { return "Λίστα όλων των μελών"; }
QCString GR::trMemberList() { return "Λίστα μελών"; }
QCString GR::trThisIsTheListOfAllMembers() { return "Ακολουθεί η πλήρης λίστα των μελών της"; }
QCString GR::trIncludingInheritedMembers() { return ", περιλαμβανομένων όλων των κληρονομημένων μελών."; }
QCString GR::trGeneratedAutomatically(const char *s)
{
  QCString result("Δημιουργήθηκε αυτόματα από το Lumenta");
  if (s) result += " για " + text(s);
  result += " από τον πηγαίο κώδικα.";
  return result;
}
QCString GR::trEnumName() { return "όνομα απαρίθμησης"; }
QCString GR::trEnumValue() { return "τιμή απαρίθμησης"; }
QCString GR::trDefinedIn() { return "ορισμένο στο "; }
QCString GR::trModules() { return "Υπομονάδες"; }
QCString GR::trClassHierarchy() { return "Ιεραρχία Κλάσεων"; }
QCString GR::trCompoundList() { return optimizeForC() ? "Δομές Δεδομένων" : "Λίστα Κλάσεων"; }
QCString GR::trFileList() { return "Λίστα Αρχείων"; }
QCString GR::trCompoundMembers() { return optimizeForC() ? "Μέλη Δομών Δεδομένων" : "Μέλη Κλάσεων"; }
QCString GR::trFileMembers() { return optimizeForC() ? "Καθολικοί ορισμοί" : "Μέλη Αρχείων"; }
QCString GR::trRelatedPages() { return "Σχετικές Σελίδες"; }
QCString GR::trExamples() { return "Παραδείγματα"; }
QCString GR::trSearch() { return "Αναζήτηση"; }
QCString GR::trClassHierarchyDescription()
{
  return "Αυτή η λίστα κληρονομικότητας είναι μερικώς ταξινομημένη αλφαβητικά:";
}
QCString GR::trFileListDescription(bool extractAll)
{
  return listOfAll("Ακολουθεί μια λίστα όλων των ", extractAll, k_documented, "αρχείων με σύντομες περιγραφές:");
}
QCString GR::trCompoundListDescription()
{
  return optimizeForC() ? "Ακολουθούνε οι δομές δεδομένων με σύντομες περιγραφές:"
                        : "Ακολουθούνε οι κλάσεις, δομές, ενώσεις και οι διασυνδέσεις με σύντομες περιγραφές:";
}
QCString GR::trCompoundMembersDescription(bool extractAll)
{
  // The C subject ends in a blank, so two blanks follow it.
  QCString result = listOfAll("Ακολουθεί η λίστα όλων των ", extractAll, k_documented,
                              optimizeForC() ? "μελών δομών δεδομένων και ενώσεων " : "κλάσεων");
  result += " με συνδέσμους ";
  if (!extractAll)
    result += optimizeForC() ? "στην τεκμηρίωση των δομών/ενώσεων για κάθε πεδίο:"
                             : "στην τεκμηρίωση των κλάσεων για κάθε πεδίο:";
  else
    result += optimizeForC() ? "στις δομές/ενώσεις που ανήκουν:" : "στις κλάσεις που ανήκουν:";
  return result;
}
QCString GR::trFileMembersDescription(bool extractAll)
{
  QCString result =
      listOfAll("Ακολουθεί η λίστα όλων των ", extractAll, k_documented,
                optimizeForC() ? "συναρτήσεων, μεταβλητών, ορισμών, απαριθμήσεων, και ορισμών τύπων" : "μελών αρχείων");
  result += " με συνδέσμους ";
  result += extractAll ? "στα αρχεία που ανήκουν:" : "στην τεκμηρίωση:";
  return result;
}
QCString GR::trExamplesDescription() { return "Ακολουθεί η λίστα με τα παραδείγματα:"; }
QCString GR::trRelatedPagesDescription() { return "Ακολουθεί η λίστα όλων των σχετικών σελίδων τεκμηρίωσης:"; }
QCString GR::trModulesDescription() { return "Ακολουθεί η λίστα όλων των υπομονάδων:"; }
QCString GR::trDocumentation() { return "Τεκμηρίωση"; }
QCString GR::trModuleIndex() { return "Ευρετήριο υπομονάδων"; }
QCString GR::trHierarchicalIndex() { return "Ιεραρχικό Ευρετήριο"; }
QCString GR::trCompoundIndex() { return optimizeForC() ? "Ευρετήριο δομών δεδομένων" : "Συμπαγές Ευρετήριο"; }
QCString GR::trFileIndex() { return "Ευρετήριο αρχείων"; }
QCString GR::trModuleDocumentation() { return "Τεκμηρίωση Υπομονάδων"; }
QCString GR::trClassDocumentation() { return optimizeForC() ? "Τεκμηρίωση Δομών Δεδομένων" : "Τεκμηρίωση Κλάσεων"; }
QCString GR::trFileDocumentation() { return "Τεκμηρίωση Αρχείων"; }
QCString GR::trExampleDocumentation() { return "Τεκμηρίωση Παραδειγμάτων"; }
QCString GR::trPageDocumentation() { return "Τεκμηρίωση Σελίδων"; }
QCString GR::trReferenceManual() { return "Εγχειρίδιο Αναφοράς"; }
QCString GR::trDefines() { return "Ορισμοί"; }
QCString GR::trFuncProtos() { return "Πρωτότυπα Συναρτήσεων"; }
QCString GR::trTypedefs() { return "Ορισμοί Τύπων"; }
QCString GR::trEnumerations() { return "Απαριθμήσεις"; }
QCString GR::trFunctions() { return "Συναρτήσεις"; }
QCString GR::trVariables() { return "Μεταβλητές"; }
QCString GR::trEnumerationValues() { return "Τιμές Απαριθμήσεων"; }
QCString GR::trDefineDocumentation() { return "Τεκμηρίωση Ορισμών"; }
QCString GR::trFunctionPrototypeDocumentation() { return "Τεκμηρίωση Πρωτοτύπων των Συναρτήσεων"; }
QCString GR::trTypedefDocumentation() { return "Τεκμηρίωση Ορισμών Τύπων"; }
QCString GR::trEnumerationTypeDocumentation() { return "Τεκμηρίωση Απαριθμήσεων"; }
QCString GR::trFunctionDocumentation() { return "Τεκμηρίωση Συναρτήσεων"; }
QCString GR::trVariableDocumentation() { return "Τεκμηρίωση Μεταβλητών"; }
QCString GR::trCompounds() { return optimizeForC() ? "Δομές Δεδομένων" : "Κλάσεις"; }
QCString GR::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Δημιουργήθηκε στις " + text(date);
  if (projName) result += " για " + text(projName);
  result += " από";
  return result;
}
QCString GR::trWrittenBy() { return "γραμμένο από τον "; }
QCString GR::trClassDiagram(const char *clName) { return "Διάγραμμα κληρονομικότητας για την " + text(clName) + ":"; }
QCString GR::trForInternalUseOnly() { return "Μόνο για εσωτερική χρήση."; }
QCString GR::trWarning() { return "Προειδοποίηση"; }
QCString GR::trVersion() { return "Έκδοση"; }
QCString GR::trDate() { return "Ημερομηνία"; }
QCString GR::trReturns() { return "Επιστρέφει"; }
QCString GR::trSeeAlso() { return "Κοιτάξτε επίσης "; }
QCString GR::trParameters() { return "Παράμετροι"; }
QCString GR::trExceptions() { return "Εξαιρέσεις"; }
QCString GR::trGeneratedBy() { return "Δημιουργήθηκε από "; }
QCString GR::trNamespaceList() { return "Λίστα Χώρων Ονομάτων"; }
QCString GR::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Ακολουθέι η λίστα όλων των ", extractAll, k_documented, "Χώρων Ονομάτων με σύντομες περιγραφές:");
}
QCString GR::trFriends() { return "Φίλοι"; }
QCString GR::trRelatedFunctionDocumentation() { return "Τεκμηρίωση Φιλικών και Συσχετιζόμενων Συναρτήσεων"; }
QCString GR::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result("Αναφορά");
  if (isTemplate) result += " Προτύπου";
  result += kindWord(compType, k_titleWords);
  result += text(clName);
  return result;
}
QCString GR::trFileReference(const char *fileName) { return "Αναφορά Αρχείου " + text(fileName); }
QCString GR::trNamespaceReference(const char *namespaceName) { return "Αναφορά Χώρου Ονομάτων " + text(namespaceName); }
QCString GR::trPublicMembers() { return "Δημόσιες Μέθοδοι"; }
QCString GR::trPublicSlots() { return "Δημόσια Slots"; }
QCString GR::trSignals() { return "Σήματα"; }
QCString GR::trStaticPublicMembers() { return "Στατικές Δημόσιες Μέθοδοι"; }
QCString GR::trProtectedMembers() { return "Προστατευμένες Μέθοδοι"; }
QCString GR::trProtectedSlots() { return "Προστατευμένα Slots"; }
QCString GR::trStaticProtectedMembers() { return "Στατικές Προστατευμένες Μέθοδοι"; }
QCString GR::trPrivateMembers() { return "Ιδιωτικές Μέθοδοι"; }
QCString GR::trPrivateSlots() { return "Ιδιωτικά Slots"; }
QCString GR::trStaticPrivateMembers() { return "Στατικές Ιδιωτικές Μέθοδοι"; }
// A comma stands before "και", even between two items.
QCString GR::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", και "); }
// The list sentences go through the interface, as the English ones do.
QCString GR::trInheritsList(int numEntries) { return "Κληρονομεί " + trWriteList(numEntries) + "."; }
QCString GR::trInheritedByList(int numEntries) { return "Κληρονομείται από " + trWriteList(numEntries) + "."; }
QCString GR::trReimplementedFromList(int numEntries) { return "Επαναϋλοποιείται από " + trWriteList(numEntries) + "."; }
QCString GR::trReimplementedInList(int numEntries) { return "Επαναϋλοποιείται στην " + trWriteList(numEntries) + "."; }
QCString GR::trNamespaceMembers() { return "Μέλη Χώρου Ονομάτων"; }
QCString GR::trNamespaceMemberDescription(bool extractAll)
{
  QCString result =
      listOfAll("Ακολουθεί η λίστα όλων των ", extractAll, k_documented, "μελών χώρων ονομάτων με συνδέσμους ");
  result += extractAll ? "στην τεκμηρίωση του χώρου ονομάτων για κάθε μέλος:" : "στους χώρους ονομάτων που ανήκουν:";
  return result;
}
QCString GR::trNamespaceIndex() { return "Ευρετήριο Χώρων Ονομάτων"; }
QCString GR::trNamespaceDocumentation() { return "Τεκμηρίωση Χώρων Ονομάτων"; }
QCString GR::trNamespaces() { return "Χώροι Ονομάτων"; }
QCString GR::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The article is split: its "τ" ends the middle piece, its vowel starts the last.
  QCString result("Η τεκμηρίωση για ");
  result += kindWord(compType, k_filesPhrases);
  result += " δημιουργήθηκε απο τ";
  result += single ? "ο ακόλουθο αρχείο:" : "α ακόλουθα αρχεία:";
  return result;
}
QCString GR::trAlphabeticalList() { return "Αλφαβητική Λίστα"; }
QCString GR::trReturnValues() { return "Επιστρεφόμενες τιμές"; }
QCString GR::trMainPage() { return "Κύρια Σελίδα"; }
QCString GR::trPageAbbreviation() { return "σελ."; }
QCString GR::trDefinedAtLineInSourceFile() { return "Ορισμός στη γραμμή @0 του αρχείου @1."; }
QCString GR::trDefinedInSourceFile() { return "Ορισμός στο αρχείο @0."; }
QCString GR::trDeprecated() { return "Αποσυρμένο"; }
QCString GR::trCollaborationDiagram(const char *clName)
{
  return "Δίαγραμμα Συνεργασίας για την κλάση " + text(clName) + ":";
}
QCString GR::trInclDepGraph(const char *fName)
{
  return "Διάγραμμα εξάρτησης αρχείου συμπερίληψης για το " + text(fName) + ":";
}
QCString GR::trConstructorDocumentation() { return "Τεκμηρίωση Constructor & Destructor"; }
QCString GR::trGotoSourceCode() { return "Πηγαίος κώδικας αρχείου."; }
QCString GR::trGotoDocumentation() { return "Τεκμηρίωση αρχείου."; }
QCString GR::trPrecondition() { return "Προϋποθέσεις"; }
QCString GR::trPostcondition() { return "Μεταϋποθέσεις"; }
QCString GR::trInvariant() { return "Αμετάβλητα"; }
QCString GR::trInitialValue() { return "Αρχική τιμή:"; }
QCString GR::trCode() { return "κώδικας"; }
QCString GR::trGraphicalHierarchy() { return "Γραφική Αναπαράσταση Της Ιεραρχίας Των Κλάσεων"; }
QCString GR::trGotoGraphicalHierarchy() { return "Μετάβαση στην γραφική αναπαράσταση της ιεραρχίας των κλάσεων"; }
QCString GR::trGotoTextualHierarchy() { return "Μετάβαση στην με κείμενο αναπαράσταση της ιεραρχίας των κλάσεων"; }
QCString GR::trPageIndex() { return "Ευρετήριο σελίδων"; }
QCString GR::trNote() { return "Σημείωση"; }
QCString GR::trPublicTypes() { return "Δημόσιοι Τυποι"; }
QCString GR::trPublicAttribs() { return optimizeForC() ? "Πεδία Δεδομένων" : "Δημόσια Χαρακτηριστικά"; }
QCString GR::trStaticPublicAttribs() { return "Στατικά Δημόσια Χαρακτηριστικά"; }
QCString GR::trProtectedTypes() { return "Προστατευμένοι Τύποι"; }
QCString GR::trProtectedAttribs() { return "Προστατευμένα Χαρακτηριστικά"; }
QCString GR::trStaticProtectedAttribs() { return "Στατικά Προστατευμένα Χαρακτηριστικά"; }
QCString GR::trPrivateTypes() { return "Ιδιωτικοί Τύποι"; }
QCString GR::trPrivateAttribs() { return "Ιδιωτικα Χαρακτηριστικά"; }
QCString GR::trStaticPrivateAttribs() { return "Στατικά Ιδιωτικα Χαρακτηριστικά"; }
QCString GR::trTodo() { return "Προς Υλοποίηση"; }
QCString GR::trTodoList() { return "Λίστα των Προς Υλοποίηση"; }
QCString GR::trReferencedBy() { return "Αναφορά από"; }
QCString GR::trRemarks() { return "Παρατηρήσεις"; }
QCString GR::trAttention() { return "Προσοχή"; }
QCString GR::trInclByDepGraph()
{
  return "Το διάγραμμα αυτό παρουσιάζει ποιά αρχεία άμεσα ή έμμεσα περιλαμβάνουν αυτό το αρχείο:";
}
QCString GR::trSince() { return "Από"; }
QCString GR::trLegendTitle() { return "Υπόμνημα Διαγραμμάτων"; }
QCString GR::trLegendDocs()
{
  return "Αυτή η σελίδα εξηγεί το πώς ερμηνεύονται τα διαγράμματα που δημιουργούνται από το lumenta.<p>\n"
         "Θεωρείστε το παρακάτω παράδειγμα:\\code\n"
         "/*! Invisible class because of truncation */\n"
         "class Invisible { };\n\n"
         "/*! Truncated class, inheritance relation is hidden */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Class not documented with lumenta comments */\n"
         "class Undocumented { };\n\n"
         "/*! Class that is inherited using public inheritance */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Class that is inherited using protected inheritance */\n"
         "class ProtectedBase { };\n\n"
         "/*! Class that is inherited using private inheritance */\n"
         "class PrivateBase { };\n\n"
         "/*! Class that is used by the Inherited class */\n"
         "class Used { };\n\n"
         "/*! Super class that inherits a number of other classes */\n"
         "class Inherited : public PublicBase,\n"
         "                  protected ProtectedBase,\n"
         "                  private PrivateBase,\n"
         "                  public Undocumented,\n"
         "                  public Templ<int>\n"
         "{\n"
         "  private:\n"
         "    Used *m_usedClass;\n"
         "};\n"
         "\\endcode\n"
         "Αυτό οδηγεί στο επόμενο διάγραμμα:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Τα κουτιά στο παραπάνω διάγραμμα έχουν την ακόλουθη σημασία:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ένα γεμισμένο μαύρο κουτί αναπαριστά τη δομή ή την κλάση για την οποία δημιουργήθηκε το "
         "διάγραμμα.\n"
         "<li>Ένα κουτί με μαύρο περίγραμμα αναπαριστά μία τεκμηριωμένη δομή ή κλάση.\n"
         "<li>Ένα κουτί με γκρίζο περίγραμμα αναπαριστά μία μη τεκμηριωμένη δομή ή κλάση.\n"
         "<li>Ένα κουτί με κόκκινο περίγραμμα αναπαριστά μία τεκμηριωμένη δομή ή κλάση για την οποία δεν "
         "παρουσιάζονται όλες οι σχέσεις κληρονομικότητας και περιεχομένου. %Ένα διάγραμμα μειώνεται αν δεν "
         "χωράει στις ορισμένες διαστάσεις.</ul>\n"
         "<p>\n"
         "Τα βέλη έχουν την ακόλουθη σημασία:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Ένα σκούρο μπλε βέλος χρησιμοποιείται για να παρουσιάσει μία δημόσια σχέση κληρονομικότητας "
         "μεταξύ δύο κλάσεων.</li>\n"
         "<li>Ένα σκούρο πράσινο βέλος χρησιμοποιείται για προστατευμένη κληρονομικότητα.</li>\n"
         "<li>Ένα σκούρο κόκκινο βέλος χρησιμοποιείται για ιδιωτική κληρονομικότητα.</li>\n"
         "<li>Ένα μωβ διακεκομμένο βέλος χρησιμοποιείται αν μία κλάση περιέχεται ή χρησιμοποιείται από μία "
         "άλλη κλάση. Το βέλος ονομάζεται από το όνομα της μεταβλητής(ών) μέσω της οποίας η κλάση ή δομή "
         "είναι προσβάσιμη.</li>\n"
         "<li>Ένα κίτρινο διακεκομμένο βέλος χρησιμοποιείται για μια σχέση μεταξύ ενός στιγμιότυπου προτύπου "
         "και της κλάσης προτύπου από την οποία δημιουργήθηκε. Το βέλος ονομάζεται με τις παραμέτρους του "
         "προτύπου του στιγμιότυπου.</li>\n"
         "</ul>\n";
}
QCString GR::trLegend() { return "υπόμνημα"; }
QCString GR::trTest() { return "Δοκιμαστικό"; }
QCString GR::trTestList() { return "Λίστα Δοκιμαστικών"; }
QCString GR::trDCOPMethods() { return "Μέθοδοι DCOP"; }
QCString GR::trProperties() { return "Ιδιότητες"; }
QCString GR::trPropertyDocumentation() { return "Τεκμηρίωση Ιδιοτήτων"; }
QCString GR::trClasses() { return optimizeForC() ? "Δομές Δεδομένων" : "Κλάσεις"; }
QCString GR::trPackage(const char *name) { return "Πακέτο " + text(name); }
QCString GR::trPackageList() { return "Λίστα Πακέτων"; }
QCString GR::trPackageListDescription() { return "Ακολουθεί η λίστα των πακέτων με σύντομη περιγραφή (αν υπάρχει):"; }
QCString GR::trPackages() { return "Πακέτα"; }
QCString GR::trDefineValue() { return "Τιμή:"; }
QCString GR::trBug() { return "Πρόβλημα"; }
QCString GR::trBugList() { return "Λίστα Προβλημάτων"; }
QCString GR::trRTFansicp() { return "1253"; }
QCString GR::trRTFCharSet() { return "161"; }
QCString GR::trRTFGeneralIndex() { return "Ευρετήριο"; }
QCString GR::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Κλάση", "κλάση", "", "");
}
QCString GR::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Αρχεί", "αρχεί", "ο", "α");
}
// The English word with the English plural.
QCString GR::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "", "s");
}
QCString GR::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Ομάδ", "ομάδ", "α", "ες");
}
QCString GR::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Σελίδ", "σελίδ", "α", "ες");
}
QCString GR::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Μέλ", "μέλ", "ος", "η");
}
QCString GR::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Καθολικ", "καθολικ", "ή", "ές");
}
// The plural is the bare stem.
QCString GR::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Συγραφ", "συγραφ", "έας", "");
}
QCString GR::trReferences() { return "Αναφορές"; }
QCString GR::trImplementedFromList(int numEntries) { return "Υλοποιεί " + trWriteList(numEntries) + "."; }
QCString GR::trImplementedInList(int numEntries) { return "Υλοποιείται από " + trWriteList(numEntries) + "."; }
QCString GR::trRTFTableOfContents() { return "Πίνακας Περιεχομένων"; }
QCString GR::trDeprecatedList() { return "Λίστα Αποσυρμένων"; }
QCString GR::trEvents() { return "Συμβάντα"; }
QCString GR::trEventDocumentation() { return "Τεκμηρίωση Συμβάντων"; }
QCString GR::trPackageTypes() { return "Τύποι Πακέτων"; }
QCString GR::trPackageMembers() { return "Συναρτήσεις Πακέτου"; }
QCString GR::trStaticPackageMembers() { return "Στατικές Συναρτήσεις Πακέτου"; }
QCString GR::trPackageAttribs() { return "Χαρακτηριστικά Πακέτου"; }
QCString GR::trStaticPackageAttribs() { return "Στατικά Χαρακτηριστικά Πακέτου"; }
QCString GR::trAll() { return "Όλα"; }
QCString GR::trCallGraph() { return "Το διάγραμμα δείχνει ποιές συναρτήσεις καλούνται από αυτή:"; }
QCString GR::trSearchForIndex() { return "Αναζήτηση για"; }
QCString GR::trSearchResultsTitle() { return "Αποτελέσματα Αναζήτησης"; }
QCString GR::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Συγγνώμη, δεν υπάρχει κείμενο που να ταιριάζει με την αίτησή σας.";
  if (numDocuments == 1) return "Βρέθηκε <b>1</b> κείμενο που ταιριάζει με την αίτησή σας.";
  return "Βρέθηκαν <b>$num</b> κείμενα που ταιριάζουν με την αίτησή σας. Πρώτα εμφανίζονται τα κείμενα που "
         "ταιριάζουν πιο πολύ.";
}
QCString GR::trSearchMatches() { return "Ταίριαξαν:"; }
QCString GR::trSourceFile(QCString &filename) { return "Αρχείο κώδικα " + filename; }
QCString GR::trDirIndex() { return "Ιεραρχία Καταλόγου"; }
QCString GR::trDirDocumentation() { return "Τεκμηρίωση Καταλόγου"; }
QCString GR::trDirectories() { return "Κατάλογοι"; }
QCString GR::trDirDescription() { return "Η ιεραρχία καταλόγων ταξινομήθηκε αλφαβητικά, αλλά όχι πολύ αυστηρά:"; }
QCString GR::trDirReference(const char *dirName) { return "Αναφορά του Καταλόγου " + text(dirName); }
QCString GR::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Κατάλογο", "κατάλογο", "ς", "ι");
}
QCString GR::trOverloadText()
{
  return "Αυτή είναι μια υπερφορτωμένη συνάρτηση-μέλος, που παρέχεται για ευκολία. Διαφέρει από την "
         "παραπάνω συνάρτηση μόνο στον τύπο των παραμέτρων που δέχεται.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString GR::trCallerGraph() { return "Το διάγραμμα δείχνει από ποιές συναρτήσεις καλείται αυτή η συνάρτηση:"; }
QCString GR::trEnumerationValueDocumentation() { return "Enumerator Documentation"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString GR::trMemberFunctionDocumentationFortran() { return "Τεκμηρίωση Συνάρτησης/Υπορουτίνας Μέλους"; }
QCString GR::trCompoundListFortran() { return "Λίστα Τύπων Δεδομένων"; }
QCString GR::trCompoundMembersFortran() { return "Πεδία Δεδομένων"; }
QCString GR::trCompoundListDescriptionFortran() { return "Εδώ είναι οι τύποι δεδομένων με σύντομη περιγραφή:"; }
QCString GR::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll("Εδώ είναι η λίστα όλων των ", extractAll, k_documented, "μελών τύπων δεδομένων");
  result += " με συνδέσεις ";
  result += extractAll ? "στους τύπους δεδομένων που ανήκουν:" : "στην τεκμηρίωση της δομής δεδομένων για κάθε μέλος";
  return result;
}
QCString GR::trCompoundIndexFortran() { return "Περιεχόμενα Τύπων Δεδομένων"; }
QCString GR::trTypeDocumentation() { return "Τεκμηρίωση Τύπων Δεδομένων"; }
QCString GR::trSubprograms() { return "Συναρτήσεις/Υπορουτίνες"; }
QCString GR::trSubprogramDocumentation() { return "Τεκμηρίωση Συνάρτησης/Υπορουτίνας"; }
QCString GR::trDataTypes() { return "Τύποι Δεδομένων"; }
QCString GR::trModulesList() { return "Λίστα Υπομονάδων"; }
QCString GR::trModulesListDescription(bool extractAll)
{
  return listOfAll("Εδώ είναι μια λίστα με όλες τις ", extractAll, "τεκμηριωμένες ",
                   "υπομονάδες με σύντομή περιγραφή:");
}
QCString GR::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result = text(clName);
  result += kindWord(compType, k_fortranWords);
  if (isTemplate) result += " Πρότυπο";
  result += " Δήλωση";
  return result;
}
QCString GR::trModuleReference(const char *namespaceName) { return text(namespaceName) + " Δηλώσεις Υπομονάδων"; }
QCString GR::trModulesMembers() { return "Μέλη Υπομονάδας"; }
QCString GR::trModulesMemberDescription(bool extractAll)
{
  QCString result =
      listOfAll("Εδώ είναι μια λίστα με όλες τις ", extractAll, "τεκμηριωμένες ", "μέλη υπομονάδες με συνδέσεις ");
  result += extractAll ? "στην τεκμηρίωση της υπομονάδας για κάθε μέλος:" : "στις υπομονάδες που ανήκουν:";
  return result;
}
QCString GR::trModulesIndex() { return "Περιεχόμενα Υπομονάδων"; }
QCString GR::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Υπομονάδ", "υπομονάδ", "α", "ες");
}
QCString GR::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Η τεκμηρίωση για ");
  result += kindWord(compType, k_fortranFilesPhrases);
  result += " δημιουργήθηκε από ";
  result += single ? "το παρακάτω αρχείο:" : "τα παρακάτω αρχεία:";
  return result;
}
// The singular ending follows a stem that already ends in "ο".
QCString GR::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Τύπο", "τύπο", "ος", "ι") + (first_capital ? " Δεδομένων" : "  δεδομένων");
}
QCString GR::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Υποπρ", "υποπρ", "όγραμμα", "ογράμματα");
}
QCString GR::trTypeConstraints() { return "Περιορισμοί Τύπων Δεδομένων"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString GR::trDirRelation(const char *name) { return "Σχέση του " + text(name); }
QCString GR::trLoading() { return "Φόρτωση..."; }
QCString GR::trGlobalNamespace() { return "Γενικός χώρος ονομάτων"; }
QCString GR::trSearching() { return "Αναζήτηση..."; }
QCString GR::trNoMatches() { return "Δεν βρέθηκαν αποτελέσματα αναζήτησης"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString GR::trDirDependency(const char *name) { return "Διάγραμμα εξάρτησης φακέλου για το " + text(name); }
QCString GR::trFileIn(const char *name) { return "Αρχείο σε " + text(name); }
QCString GR::trIncludesFileIn(const char *name) { return "Εσωκλείει το αρχείο στο " + text(name); }
QCString GR::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  static const char *const days[] = {"Δευ", "Τρι", "Τετ", "Πεμ", "Παρ", "Σαβ", "Κυρ"};
  static const char *const months[] = {"Ιαν",  "Φεβ", "Μαρ", "Απρ", "Μαι", "Ιουν",
                                       "Ιουλ", "Αυγ", "Σεπ", "Οκτ", "Νοε", "Δεκ"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s %.2d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString GR::trCiteReferences() { return "Αναφορές Βιβλιογραφίας"; }
QCString GR::trCopyright() { return "Πνευματικά δικαιώματα"; }
QCString GR::trDirDepGraph(const char *name) { return "Διάγραμμα εξάρτησης φακέλων για " + text(name) + ":"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString GR::trDetailLevel() { return "Επίπεδο λεπτομέρειας"; }
QCString GR::trTemplateParameters() { return "Παράμετροι Προτύπων"; }
QCString GR::trAndMore(const QCString &number) { return "και " + number + " ακόμη..."; }
QCString GR::trEnumGeneratedFromFiles(bool single)
{
  // Both "o" of the singular piece are Latin letters, as the pages have always shown.
  QCString result("Η τεκμηρίωση αυτής της απαρίθμησης δημιουργήθηκε από ");
  result += single ? "τo αρχείo" : "τα αρχεία";
  result += ":";
  return result;
}
QCString GR::trEnumReference(const char *name) { return "Αναφορά Απαρίθμησης " + text(name); }
QCString GR::trInheritedFrom(const char *members, const char *what)
{
  return text(members) + " κληρονόμησαν από " + text(what);
}
QCString GR::trAdditionalInheritedMembers() { return "Επιπρόσθετες Κληρονομημένες Μέθοδοι"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString GR::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("Κάντε κλικ για να ") + (enable ? "ενεργοποιήσετε" : "απενεργοποιήσετε") +
         " το συγχρονισμό του παραθύρου";
}
QCString GR::trProvidedByCategory() { return "Παρέχεται από την κατηγορία @1."; }
QCString GR::trExtendsClass() { return "Κληρονομει την κλάση @1."; }
QCString GR::trClassMethods() { return "Μέθοδοι Κλάσης"; }
QCString GR::trInstanceMethods() { return "Μέθοδοι Αντικειμένου"; }
QCString GR::trMethodDocumentation() { return "Τεκμηρίωση Μεθόδου"; }
QCString GR::trDesignOverview() { return "Επισκόπηση Σχεδίασης"; }
