// The base texts and those of releases 1.4.6 and 1.5.4 write "ş" and "ţ"
// with cedilla, the later ones "ș" and "ț" with comma below, as the pages
// have always shown.
#include "translator/translator_ro.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Short form for the qualified names below: RO::trMore becomes TranslatorRomanian::trMore. The
// preprocessor replaces RO as a whole token and leaves string literals alone, so the texts are
// untouched. A method defined here must also be declared in the class, which gets its declarations
// from two macro lists in the header and not from lines written out by hand.
#define RO TranslatorRomanian

// The words of a compound kind by column; Service, Singleton and unknown
// kinds have none.
enum KindForm { TitleWord, FortranWord, FilesWord, FortranFilesWord };
// Finds the Romanian word for a compound kind in the grammatical form a sentence needs. The form
// serves as a column number: the enumerators count from 0, so TitleWord is 0 and FortranFilesWord
// is 3. A new form therefore needs an enumerator and a column at the same position, and the 4 in
// the type of the table has to grow with them.
static const char *kindWord(CompoundTypeScope::CompoundType compType, KindForm form)
{
  // The rows stand in the order class, structure, union, interface, protocol, category, exception.
  // They carry no tag of their own, so two exchanged rows would compile and give both kinds the
  // wrong word. The first two columns end in a blank because "(Template) " or a name follows
  // directly; the last two have none, since the sentences around them bring it. In the structure
  // row TitleWord gives "structura " and FortranFilesWord gives "tipului".
  static const char *const words[][4] = {
      {"clasa ", "Modulul ", "clasă", "modulului"},
      {"structura ", "Tipul ", "structură", "tipului"},
      {"uniunea ", "Uniunea ", "uniune", "uniunii"},
      {"interfaţa ", "Interfaţa ", "interfaţă", "interfeţei"},
      {"protocolul ", "Protocolul ", "protocol", "protocolului"},
      {"categoria ", "Categoria ", "categorie", "categoriei"},
      {"excepţia ", "Excepţia ", "excepţie", "excepţiei"},
  };
  // The helper turns the kind into a row, so the row order above has to agree with the order it
  // uses. The table is static and the words are literals, so a pointer to one of them stays valid
  // after the return and must not be freed.
  return compoundKindWord(words, compType, form);
}

// Common body of trCompoundReference() and trCompoundReferenceFortran(), which differ only in the
// column they ask for. For a class template Foo, TitleWord gives "Referinţă la clasa (Template)
// Foo"; for a plain class, FortranWord gives "Referinţă la Modulul Foo".
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  KindForm form)
{
  // The parts are joined in reading order, and those before the name end in their own blank. A
  // part that is left out takes its blank along, so without the template mark the text still has
  // single blanks: "Referinţă la clasa Foo".
  QCString result("Referinţă la ");
  result += kindWord(compType, form);
  if (isTemplate) result += "(Template) ";
  result += text(clName);
  return result;
}

// The file endings of the 1.8.0 and 1.8.4 sentences (comma below).
static const char *followingFiles(bool single) { return single ? "următorul fișier:" : "următoarele fișiere:"; }

// ---- identification -------------------------------------------------------

QCString RO::idLanguage() { return "romanian"; }
// The doubled backslash leaves the single one that LaTeX expects. The newline ends the command, so
// that whatever is written after it starts on a line of its own.
QCString RO::latexLanguageSupportCommand() { return "\\usepackage[romanian]{babel}\n"; }
// The texts have to reach the pages in the encoding named here. The literals in this file hold
// letters outside ASCII, so the file must stay in UTF-8 when it is edited.
QCString RO::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString RO::trRelatedFunctions() { return "Funcţii înrudite"; }
QCString RO::trRelatedSubscript() { return "(Atenţie: acestea nu sunt funcţii membre.)"; }
QCString RO::trDetailedDescription() { return "Descriere Detaliată"; }
QCString RO::trMemberTypedefDocumentation() { return "Documentaţia Definiţiilor de Tipuri (typedef) Membre"; }
QCString RO::trMemberEnumerationDocumentation() { return "Documentaţia Enumerărilor Membre"; }
QCString RO::trMemberFunctionDocumentation() { return "Documentaţia Funcţiilor Membre"; }
// With optimizeForC() on, the wording speaks of fields, otherwise of member data. The setting is
// asked at each call and not stored, so texts such as this one, trCompoundList(),
// trCompoundMembers() and trPublicAttribs() agree with each other as long as it does not change
// between the calls.
QCString RO::trMemberDataDocumentation()
{
  return optimizeForC() ? "Documentaţia Câmpurilor" : "Documentaţia Datelor Membre";
}
QCString RO::trMore() { return "Mai mult..."; }
QCString RO::trListOfAllMembers() { return "Lista tuturor membrilor"; }
QCString RO::trMemberList() { return "Lista Membrilor"; }
// Ends in a blank because the sentence is not finished: it breaks off after "din" ("of"), where a
// name has to follow. trIncludingInheritedMembers() is worded as the tail, with a comma in front
// and the full stop at the end. A change to one half must keep the other in step.
QCString RO::trThisIsTheListOfAllMembers() { return "Lista completă a membrilor din "; }
QCString RO::trIncludingInheritedMembers() { return ", inclusiv a tuturor membrilor moşteniţi."; }
// With s null the middle part is dropped and the sentence goes straight on to the source code;
// with "Demo" it ends in "pentru Demo din codul sursă.". The test is for null alone, so an empty
// name still brings " pentru ". The later parts start with their blank, which is why the optional
// one can go without leaving two in a row.
QCString RO::trGeneratedAutomatically(const char *s)
{
  QCString result("Generat automat de Lumenta");
  if (s) result += " pentru " + text(s);
  result += " din codul sursă.";
  return result;
}
QCString RO::trEnumName() { return "nume enumerare"; }
QCString RO::trEnumValue() { return "valoare enumerare"; }
QCString RO::trDefinedIn() { return "definit în"; }
QCString RO::trModules() { return "Module"; }
QCString RO::trClassHierarchy() { return "Ierarhia Claselor"; }
QCString RO::trCompoundList() { return optimizeForC() ? "Structuri de Date" : "Lista Claselor"; }
QCString RO::trFileList() { return "Lista fişierelor"; }
QCString RO::trCompoundMembers() { return optimizeForC() ? "Câmpurile de Date" : "Membrii Componenţi"; }
QCString RO::trFileMembers() { return optimizeForC() ? "Globale" : "Membrii din Fişier"; }
QCString RO::trRelatedPages() { return "Pagini înrudite"; }
QCString RO::trExamples() { return "Exemple"; }
QCString RO::trSearch() { return "Caută"; }
QCString RO::trClassHierarchyDescription()
{
  return "Această listă de moşteniri este sortată în general, dar nu complet, în ordine alfabetică:";
}
// When extractAll is false the adjective tells the reader that the list is limited to documented
// files. It has its blank in front and is added before the comma: "Lista tuturor fişierelor
// documentate, cu scurte descrieri:" against "Lista tuturor fişierelor, cu scurte descrieri:".
QCString RO::trFileListDescription(bool extractAll)
{
  QCString result("Lista tuturor fişierelor");
  if (!extractAll) result += " documentate";
  result += ", cu scurte descrieri:";
  return result;
}
QCString RO::trCompoundListDescription()
{
  return optimizeForC() ? "Lista structurilor de date, cu scurte descrieri:"
                        : "Lista claselor, structurilor, uniunilor şi interfeţelor, cu scurte descrieri:";
}
// Two choices cross here, C or class wording and a full or a documented-only list, which makes
// four sentences. extractAll is tested twice because it has two effects: when false it adds the
// adjective, and it also picks the target of the links, the owning classes or structures for a
// full list and their documentation otherwise.
QCString RO::trCompoundMembersDescription(bool extractAll)
{
  // Kept in a local because several parts of one sentence depend on it and have to agree.
  bool c = optimizeForC();
  QCString result("Lista tuturor ");
  result += c ? "câmpurilor " : "membrilor ";
  // The adjective follows the gender of the noun chosen in the line before: "câmpurilor
  // documentate" but "membrilor documentaţi". Another noun there needs its matching form here.
  if (!extractAll) result += c ? "documentate " : "documentaţi ";
  result += c ? "din structuri si uniuni " : "din toate clasele ";
  result += ", cu legături către ";
  if (extractAll)
    result += c ? "structurile/uniunile de care aparţin:" : "clasele de care aparţin:";
  else
    result += c ? "documentaţia structurii/uniunii pentru fiecare câmp în parte:"
                : "documentaţia clasei pentru fiecare membru în parte:";
  return result;
}
// The C wording counts up the kinds of things a file can hold, the other one speaks of members.
// Without C and with extractAll the result is "Lista tuturor membrilor din toate fişierele, cu
// legături către fişierele de care aparţin:". Without extractAll the end becomes "documentaţia
// aferentă:".
QCString RO::trFileMembersDescription(bool extractAll)
{
  QCString result("Lista tuturor ");
  if (optimizeForC())
  {
    result += "funcţiilor, variabilelor, definiţiilor, enumerărilor şi definiţiilor de tip";
    // In this branch the adjective closes the enumeration and brings a leading blank. In the other
    // branch it stands inside the phrase, after "membrilor ", and has a trailing one. The comma
    // that follows is shared, so neither branch may end in a blank.
    if (!extractAll) result += " documentate";
  }
  else
  {
    result += "membrilor ";
    if (!extractAll) result += "documentaţi ";
    result += "din toate fişierele";
  }
  result += ", cu legături către ";
  result += extractAll ? "fişierele de care aparţin:" : "documentaţia aferentă:";
  return result;
}
QCString RO::trExamplesDescription() { return "Lista tuturor exemplelor:"; }
QCString RO::trRelatedPagesDescription() { return "Lista tuturor documentaţiilor înrudite:"; }
QCString RO::trModulesDescription() { return "Lista tuturor modulelor:"; }
QCString RO::trDocumentation() { return "Documentaţie"; }
QCString RO::trModuleIndex() { return "Indexul Modulelor"; }
QCString RO::trHierarchicalIndex() { return "Index Ierarhic"; }
QCString RO::trCompoundIndex() { return optimizeForC() ? "Indexul Structurilor de Date" : "Indexul Claselor"; }
QCString RO::trFileIndex() { return "Indexul Fişierelor"; }
QCString RO::trModuleDocumentation() { return "Documentaţia Modulelor"; }
QCString RO::trClassDocumentation()
{
  return optimizeForC() ? "Documentaţia Structurilor de Date" : "Documentaţia Claselor";
}
QCString RO::trFileDocumentation() { return "Documentaţia Fişierelor"; }
QCString RO::trExampleDocumentation() { return "Documentaţia Exemplelor"; }
QCString RO::trPageDocumentation() { return "Documentaţii înrudite"; }
QCString RO::trReferenceManual() { return "Manual de utilizare"; }
QCString RO::trDefines() { return "Definiţii"; }
QCString RO::trFuncProtos() { return "Prototipuri de funcţii"; }
QCString RO::trTypedefs() { return "Definiţii de tipuri"; }
QCString RO::trEnumerations() { return "Enumerări"; }
QCString RO::trFunctions() { return "Funcţii"; }
QCString RO::trVariables() { return "Variabile"; }
QCString RO::trEnumerationValues() { return "Valori enumerări"; }
QCString RO::trDefineDocumentation() { return "Documentaţia definiţiilor"; }
QCString RO::trFunctionPrototypeDocumentation() { return "Documentaţia prototipurilor de funcţii"; }
QCString RO::trTypedefDocumentation() { return "Documentaţia definiţiilor de tipuri"; }
QCString RO::trEnumerationTypeDocumentation() { return "Documentaţia enumerărilor"; }
QCString RO::trFunctionDocumentation() { return "Documentaţia funcţiilor"; }
QCString RO::trVariableDocumentation() { return "Documentaţia variabilelor"; }
QCString RO::trCompounds() { return optimizeForC() ? "Structuri de Date" : "Membri"; }
// The date is put in without a test, the project only when projName is not null. For a date D and
// the project "Demo" the result is "Generat D pentru Demo de către". It stops at "de către" ("by")
// with no blank and no full stop, so a name has to follow it, with a blank in front.
QCString RO::trGeneratedAt(const char *date, const char *projName)
{
  // text() supplies the string object that + needs, as C++ cannot add two plain character
  // pointers. The same holds for the one-line texts in this file that join a literal and a name.
  QCString result = "Generat " + text(date);
  if (projName) result += " pentru " + text(projName);
  result += " de către";
  return result;
}
QCString RO::trWrittenBy() { return "scris de"; }
QCString RO::trClassDiagram(const char *clName) { return "Diagrama de relaţii pentru " + text(clName); }
QCString RO::trForInternalUseOnly() { return "Doar pentru uz intern."; }
QCString RO::trWarning() { return "Atenţie"; }
QCString RO::trVersion() { return "Versiunea"; }
QCString RO::trDate() { return "Data"; }
QCString RO::trReturns() { return "Întoarce"; }
QCString RO::trSeeAlso() { return "Vezi şi"; }
QCString RO::trParameters() { return "Parametri"; }
QCString RO::trExceptions() { return "Excepţii"; }
QCString RO::trGeneratedBy() { return "Generat de"; }
QCString RO::trNamespaceList() { return "Lista de Namespace-uri"; }
QCString RO::trNamespaceListDescription(bool extractAll)
{
  QCString result("Lista tuturor namespace-urilor ");
  if (!extractAll) result += "documentate ";
  result += ", cu scurte descrieri:";
  return result;
}
QCString RO::trFriends() { return "Prieteni"; }
QCString RO::trRelatedFunctionDocumentation() { return "Documentaţia funcţiilor prietene sau înrudite"; }
// Asks for the column with the noun in its definite form ("clasa ", "uniunea "), as the words
// "Referinţă la" call for it. The Fortran twin takes the capitalized column, where a class is a
// module and a structure is a type.
QCString RO::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, TitleWord);
}
QCString RO::trFileReference(const char *fileName) { return "Referinţă la fişierul " + text(fileName); }
QCString RO::trNamespaceReference(const char *namespaceName)
{
  return "Referinţă la Namespace-ul " + text(namespaceName);
}
QCString RO::trPublicMembers() { return "Metode Publice"; }
QCString RO::trPublicSlots() { return "Conectori (slots) Publici"; }
QCString RO::trSignals() { return "Semnale"; }
QCString RO::trStaticPublicMembers() { return "Metode Statice Publice"; }
QCString RO::trProtectedMembers() { return "Metode Protejate"; }
QCString RO::trProtectedSlots() { return "Conectori (slots) Protejaţi"; }
QCString RO::trStaticProtectedMembers() { return "Metode Statice Protejate"; }
QCString RO::trPrivateMembers() { return "Metode Private"; }
QCString RO::trPrivateSlots() { return "Conectori (slots) Privaţi"; }
QCString RO::trStaticPrivateMembers() { return "Metode Statice Private"; }
// Takes a count and no names, so the entries themselves have to be filled in by whoever uses the
// text. The two strings are the separators, ", " between entries and " şi " before the last one,
// as in "A, B şi C", and they carry their own blanks. The inheritance, reimplementation and
// implementation sentences get their list here, so a changed separator reaches all of them.
QCString RO::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " şi "); }
// The list sentences go through the interface, as the English ones do.
QCString RO::trInheritsList(int numEntries) { return "Moşteneşte " + trWriteList(numEntries) + "."; }
// The verb carries the direction: "Moşteneşte" introduces the bases, "Moştenit de" the derived
// classes. The count is handed on to trWriteList() and does not influence the verb, so one
// sentence serves one entry and many.
QCString RO::trInheritedByList(int numEntries) { return "Moştenit de " + trWriteList(numEntries) + "."; }
QCString RO::trReimplementedFromList(int numEntries) { return "Reimplementat din " + trWriteList(numEntries) + "."; }
QCString RO::trReimplementedInList(int numEntries) { return "Reimplementat în " + trWriteList(numEntries) + "."; }
QCString RO::trNamespaceMembers() { return "Membrii Namespace-ului"; }
QCString RO::trNamespaceMemberDescription(bool extractAll)
{
  QCString result("Lista tuturor membrilor ");
  if (!extractAll) result += "documentaţi ";
  result += "din toate namespace-urile, cu legături către ";
  result +=
      extractAll ? "documentaţia namespace-ului pentru fiecare membru în parte:" : "namespace-urile de care aparţin:";
  return result;
}
QCString RO::trNamespaceIndex() { return "Indexul Namespace-ului"; }
QCString RO::trNamespaceDocumentation() { return "Documentaţia Namespace-ului"; }
QCString RO::trNamespaces() { return "Namespace-uri"; }
// "această" stands before every noun, as the pages have always shown.
QCString RO::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // For a class and one file the parts give "Documentaţia pentru această clasă a fost generată din
  // fişierul:", and with single false the end becomes "fişierele:". The flag concerns the number
  // of files; the word for the compound stays in the singular either way.
  QCString result("Documentaţia pentru această ");
  // FilesWord is the form without article and without trailing blank. A word from the TitleWord
  // column would put a definite noun after "această" and leave two blanks, because the next part
  // starts with one.
  result += kindWord(compType, FilesWord);
  result += " a fost generată din fişier";
  // The endings attach directly to the stem "fişier" from the line before, which must therefore
  // not end in a blank. The colon belongs to the ending, since the file names come next.
  result += single ? "ul:" : "ele:";
  return result;
}
QCString RO::trAlphabeticalList() { return "Listă Alfabetică"; }
QCString RO::trReturnValues() { return "Valori returnate"; }
QCString RO::trMainPage() { return "Pagina principală"; }
QCString RO::trPageAbbreviation() { return "pg."; }
// The markers stay in the returned text and are to be replaced later: @0 stands for the line and
// @1 for the file. The numbers and not the positions tell them apart, which lets another language
// turn the order round. A translation that drops or renumbers one would lose or swap the values.
QCString RO::trDefinedAtLineInSourceFile() { return "Definiţia în linia @0 a fişierului @1."; }
// With no line to report, @0 stands for the file here, unlike in trDefinedAtLineInSourceFile(),
// where the file is @1. The two texts cannot borrow markers from each other.
QCString RO::trDefinedInSourceFile() { return "Definiţia în fişierul @0."; }
QCString RO::trDeprecated() { return "Învechită(Deprecated)"; }
QCString RO::trCollaborationDiagram(const char *clName) { return "Diagrama de relaţii pentru " + text(clName) + ":"; }
QCString RO::trInclDepGraph(const char *fName)
{
  return "Graful dependenţelor prin incluziune pentru " + text(fName) + ":";
}
QCString RO::trConstructorDocumentation() { return "Documentaţia pentru Constructori şi Destructori"; }
QCString RO::trGotoSourceCode() { return "Vezi sursele."; }
QCString RO::trGotoDocumentation() { return "Vezi documentaţia."; }
QCString RO::trPrecondition() { return "Precondiţie"; }
QCString RO::trPostcondition() { return "Postcondiţie"; }
QCString RO::trInvariant() { return "Invariant"; }
QCString RO::trInitialValue() { return "Valoarea iniţială:"; }
QCString RO::trCode() { return "cod"; }
QCString RO::trGraphicalHierarchy() { return "Ierarhia Claselor în mod grafic"; }
QCString RO::trGotoGraphicalHierarchy() { return "Vezi ierarhia claselor în mod grafic"; }
QCString RO::trGotoTextualHierarchy() { return "Vezi ierarhia claselor în mod text"; }
QCString RO::trPageIndex() { return "Indexul Paginilor"; }
QCString RO::trNote() { return "Notă"; }
QCString RO::trPublicTypes() { return "Tipuri Publice"; }
QCString RO::trPublicAttribs() { return optimizeForC() ? "Câmpuri de Date" : "Atribute Publice"; }
QCString RO::trStaticPublicAttribs() { return "Atribute Statice Publice"; }
QCString RO::trProtectedTypes() { return "Tipuri Protejate"; }
QCString RO::trProtectedAttribs() { return "Atribute Protejate"; }
QCString RO::trStaticProtectedAttribs() { return "Atribute Statice Protejate"; }
QCString RO::trPrivateTypes() { return "Tipuri Private"; }
QCString RO::trPrivateAttribs() { return "Atribute Private"; }
QCString RO::trStaticPrivateAttribs() { return "Atribute Statice Private"; }
QCString RO::trTodo() { return "De făcut"; }
QCString RO::trTodoList() { return "Lista lucrurilor de făcut"; }
QCString RO::trReferencedBy() { return "Semnalat de"; }
QCString RO::trRemarks() { return "Observaţii"; }
QCString RO::trAttention() { return "Atenţie"; }
QCString RO::trInclByDepGraph() { return "Acest graf arată care fişiere includ, direct sau indirect, acest fişier:"; }
QCString RO::trSince() { return "Din"; }
QCString RO::trLegendTitle() { return "Legenda grafului"; }
// Builds the legend page as one long text of markup and documentation commands. The configured
// image format is put in as the file extension, so with "png" the page refers to graph_legend.png,
// and the picture has to exist under that name. In the sample the comments are translated and the
// class names are not: one of the comments names Inherited, and the Russian legend uses the same
// names.
QCString RO::trLegendDocs()
{
  // The compiler merges adjacent literals, so a break between two source lines adds nothing to the
  // page; its line breaks come from the newline escapes. The doubled backslashes leave the
  // commands \code, \endcode and \c in the text. The sample between them is text for the page and
  // is not compiled here.
  return "Această pagină arată modul în care trebuie să interpretaţi grafurile generate de lumenta.<p>\n"
         "Consideraţi următorul exemplu:\n"
         "\\code\n"
         "/*! Clasă invizibilă, tăiată din cauza depăşirii spaţiului */\n"
         "class Invisible { };\n\n"
         "/*! Altă clasă tăiată, relaţia de moştenire este ascunsă */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Clasă necomentată în stil lumenta */\n"
         "class Undocumented { };\n\n"
         "/*! Clasă care este moştenită în mod public */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Clasă template */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Clasă care este moştenită în mod protejat */\n"
         "class ProtectedBase { };\n\n"
         "/*! Clasă care este moştenită în mod privat */\n"
         "class PrivateBase { };\n\n"
         "/*! Clasă care este folosită de clasa Inherited */\n"
         "class Used { };\n\n"
         "/*! Superclasă care moşteneşte un număr de alte clase */\n"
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
         "Dacă eticheta \\c MAX_DOT_GRAPH_HEIGHT din fişierul de configurare este setată la 200, acesta este "
         "graful rezultat:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "Căsuţele din partea de sus au următoarea semnificaţie:\n"
         "<ul>\n"
         "<li>O căsuţă neagră plină reprezintă structura sau clasa pentru care a fost generat graful.\n"
         "<li>O căsuţă cu marginea neagră reprezintă o structură sau o clasă documentate.\n"
         "<li>O căsuţă cu marginea gri reprezintă o structură sau o clasă nedocumentate.\n"
         "<li>O căsuţă cu marginea roşie reprezintă o structură sau o clasă documentate, pentru care nu toate "
         "relaţiile de moştenire/incluziune sunt arătate. Un graf este tăiat dacă nu încape în marginile "
         "specificate.\n"
         "</ul>\n"
         "Săgeţile au următoarea semnificaţie:\n"
         "<ul>\n"
         "<li>O săgeată de un albastru închis este folosită când avem o relaţie de moştenire publică între "
         "două clase.\n"
         "<li>O săgeată de un verde închis este folosită când avem o moştenire protejată.\n"
         "<li>O săgeată de un roşu închis este folosită când avem o moştenire privată.\n"
         "<li>O săgeată violetă punctată este folosită pentru o clasă conţinută sau folosită de o altă clasă. "
         "Săgeata este marcată cu variabila(e) prin care este accesibilă clasa sau structura spre care este "
         "îndreptată.\n"
         "</ul>\n";
}
QCString RO::trLegend() { return "legenda"; }
QCString RO::trTest() { return "Test"; }
QCString RO::trTestList() { return "Listă de teste"; }
QCString RO::trDCOPMethods() { return "Metode DCOP"; }
QCString RO::trProperties() { return "Proprietăţi"; }
QCString RO::trPropertyDocumentation() { return "Documentaţia Proprietăţilor"; }
QCString RO::trClasses() { return optimizeForC() ? "Structuri de Date" : "Clase"; }
QCString RO::trPackage(const char *name) { return "Pachet " + text(name); }
QCString RO::trPackageList() { return "Lista Pachetelor"; }
QCString RO::trPackageListDescription()
{
  return "Lista pachetelor, însoţită de scurte explicaţii, acolo unde acestea există:";
}
QCString RO::trPackages() { return "Pachete"; }
QCString RO::trDefineValue() { return "Valoare:"; }
QCString RO::trBug() { return "Problema (Bug)"; }
QCString RO::trBugList() { return "Lista de Probleme (Bugs)"; }
QCString RO::trRTFansicp() { return "1250"; }
QCString RO::trRTFCharSet() { return "238"; }
QCString RO::trRTFGeneralIndex() { return "Index"; }
// Hands noun() two stems, with upper and lower case start, and two endings, singular and plural:
// "Clasa" and "Clasele", "clasa" and "clasele". Both stems share the endings, so they may differ
// in the first letter alone.
QCString RO::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Clas", "clas", "a", "ele");
}
QCString RO::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Fişier", "fişier", "ul", "ele");
}
// The hyphen belongs to the endings, because Romanian joins its article to a foreign word with
// one: "Namespace-ul", "Namespace-urile". The bare stem thus stays the English word.
QCString RO::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "-ul", "-urile");
}
// The "u" is part of the stem since both forms have it: "Grupul" and "Grupurile". What remains for
// the endings is "l" and "rile".
QCString RO::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grupu", "grupu", "l", "rile");
}
QCString RO::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Pagin", "pagin", "a", "ile");
}
QCString RO::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Membr", "membr", "ul", "ii");
}
// An adjective and not a noun, so it takes no article: "Global" in the singular, with an empty
// ending, and "Globale" in the plural.
QCString RO::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "", "e");
}
QCString RO::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Autor", "autor", "ul", "ii");
}
QCString RO::trReferences() { return "Referinţe"; }
QCString RO::trImplementedFromList(int numEntries) { return "Implementează " + trWriteList(numEntries) + "."; }
QCString RO::trImplementedInList(int numEntries) { return "Implementat în " + trWriteList(numEntries) + "."; }
QCString RO::trRTFTableOfContents() { return "Cuprins"; }
QCString RO::trDeprecatedList() { return "Lista elementelor învechite (deprecated)"; }
QCString RO::trEvents() { return "Evenimente"; }
QCString RO::trEventDocumentation() { return "Documentaţia aferentă evenimentelor"; }
QCString RO::trPackageTypes() { return "Tipuri în pachet"; }
QCString RO::trPackageMembers() { return "Funcţii în pachet"; }
QCString RO::trStaticPackageMembers() { return "Funcţii statice în pachet"; }
QCString RO::trPackageAttribs() { return "Atribute în pachet"; }
QCString RO::trStaticPackageAttribs() { return "Atribute statice în pachet"; }
QCString RO::trAll() { return "Toate"; }
QCString RO::trCallGraph() { return "Graful de apel al acestei funcţii:"; }
QCString RO::trSearchForIndex() { return "Caută"; }
QCString RO::trSearchResultsTitle() { return "Rezultatele căutarii"; }
// The counts 0 and 1 have sentences of their own, because "nici un document" and "1 document" need
// the singular. Other counts share the last sentence. There $num is left in the text and not
// replaced here, so it has to survive an edit unchanged for whoever fills in the number.
QCString RO::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Din păcate nu am găsit nici un document care să corespundă cererii.";
  if (numDocuments == 1) return "Am găsit <b>1</b> document corespunzând cererii.";
  return "Am găsit <b>$num</b> documente corespunzând cererii. Lista documentelor găsite, sortate după "
         "relevanţă.";
}
QCString RO::trSearchMatches() { return "Găsite:"; }
// The parameter is a non-const reference, so a temporary cannot be passed, although the body only
// reads the name. As the name is a string object already, + works without text().
QCString RO::trSourceFile(QCString &filename) { return " Fişierul sursă " + filename; }
QCString RO::trDirIndex() { return "Ierarhia directoarelor"; }
QCString RO::trDirDocumentation() { return "Documentaţia directoarelor"; }
QCString RO::trDirectories() { return "Directoare"; }
QCString RO::trDirDescription()
{
  return "Această ierarhie de directoare este sortată în general, dar nu complet, în ordine alfabetică:";
}
QCString RO::trDirReference(const char *dirName) { return "Director-referinţă " + text(dirName); }
// The stem stops before the "r" because the plural puts an "a" in front of it: "Director" but
// "Directoare". Unlike trFile() or trClass(), the forms carry no article.
QCString RO::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Directo", "directo", "r", "are");
}
QCString RO::trOverloadText()
{
  return "Aceasta este o funcţie membră supraîncărcată, oferită pentru comoditate. Diferă de funcţia de mai "
         "sus doar prin argumentele acceptate.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString RO::trCallerGraph() { return "Graful de apeluri pentru această funcţie:"; }
QCString RO::trEnumerationValueDocumentation() { return "Documentaţia Enumeratorilor"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString RO::trMemberFunctionDocumentationFortran() { return "Documentaţia Funcţiei Membre/Subrutinei"; }
QCString RO::trCompoundListFortran() { return "Lista Tipurilor de Date"; }
QCString RO::trCompoundMembersFortran() { return "Câmpuri de date"; }
QCString RO::trCompoundListDescriptionFortran() { return "Lista tipurilor de date, cu scurte descrieri:"; }
// The Fortran counterpart of trCompoundMembersDescription(), with data types in place of classes
// and no C variant. With extractAll the result is "Lista tuturor tipurilor de date cu legături
// către tipurile de date de care aparţin:". The parts before the last one end in their own blank,
// so the adjective can drop out cleanly.
QCString RO::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result("Lista tuturor tipurilor de date ");
  if (!extractAll) result += "documentate ";
  result += "cu legături către ";
  result += extractAll ? "tipurile de date de care aparţin:" : "documentaţia structurii de date pentru fiecare membru";
  return result;
}
QCString RO::trCompoundIndexFortran() { return "Indexul Tipurilor de Date"; }
QCString RO::trTypeDocumentation() { return "Documentaţia Tipurilor de Date"; }
QCString RO::trSubprograms() { return "Funcţii/Subrutine"; }
QCString RO::trSubprogramDocumentation() { return "Documentaţia Funcţiilor/Subrutinelor"; }
QCString RO::trDataTypes() { return "Tipuri de Date"; }
QCString RO::trModulesList() { return "Lista Modulelor"; }
// Without extractAll the text is "Lista tuturor modulelor documentate cu scurte descrieri:", with
// it the adjective is missing. There is no comma before "cu", unlike in trFileListDescription(),
// so the blank can stand at the end of the first part.
QCString RO::trModulesListDescription(bool extractAll)
{
  QCString result("Lista tuturor modulelor ");
  if (!extractAll) result += "documentate ";
  result += "cu scurte descrieri:";
  return result;
}
// Shares its sentence with trCompoundReference() and differs in the column, so a structure Foo is
// announced as "Referinţă la Tipul Foo" and not as "structura". A change to the sentence itself
// belongs in compoundReference() and touches both.
QCString RO::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, FortranWord);
}
QCString RO::trModuleReference(const char *namespaceName) { return "Referinţă la Modulul " + text(namespaceName); }
QCString RO::trModulesMembers() { return "Membrii Modulului"; }
QCString RO::trModulesMemberDescription(bool extractAll)
{
  QCString result("Lista tuturor membrilor ");
  if (!extractAll) result += "documentaţi ai ";
  result += "modulului cu legături către ";
  result += extractAll ? "documentaţia modulului pentru fiecare membru:" : "modulele de care aparţin:";
  return result;
}
QCString RO::trModulesIndex() { return "Indexul Modulelor"; }
// The singular comes out as "Modulul": the stem itself ends in "ul" and the article adds another,
// so neither of the two is superfluous. The plural is "Modulele".
QCString RO::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modul", "modul", "ul", "ele");
}
QCString RO::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // For a class and one file this gives "Documentaţia modulului a fost generată din următorul
  // fişier:". The kind word is in the genitive, which is what the FortranFilesWord column exists
  // for. followingFiles() has the same ending but spells it with the comma letters, so using it
  // here would change the text on the page.
  QCString result("Documentaţia ");
  result += kindWord(compType, FortranFilesWord);
  result += " a fost generată din următo";
  // Both forms continue the broken word "următo": "următorul fişier:" for one file, "următoarele
  // fişiere:" for more. The adjective and the noun change together, so they sit in one string.
  result += single ? "rul fişier:" : "arele fişiere:";
  return result;
}
QCString RO::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tip", "tip", "ul", "urile");
}
QCString RO::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprogram", "subprogram", "ul", "ele");
}
QCString RO::trTypeConstraints() { return "Constrângeri de Tip"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString RO::trDirRelation(const char *name) { return text(name) + " Relație"; }
QCString RO::trLoading() { return "Se încarcă..."; }
QCString RO::trGlobalNamespace() { return "Namespace Global"; }
QCString RO::trSearching() { return "Căutare..."; }
QCString RO::trNoMatches() { return "Niciun rezultat"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString RO::trDirDependency(const char *name) { return "Grafic de dependență a directoarelor pentru " + text(name); }
QCString RO::trFileIn(const char *name) { return "Fișierul din " + text(name); }
QCString RO::trIncludesFileIn(const char *name) { return "Include fișierul din " + text(name); }
// Formats a moment from numbers the caller has already split up. dayOfWeek runs from 1 for Monday
// to 7 for Sunday and month from 1 to 12. Nothing is checked against the calendar: the weekday is
// not computed from the date, and day, year and the time are printed as given.
QCString RO::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  static const char *const days[] = {"Luni", "Marți", "Miercuri", "Joi", "Vineri", "Sâmbătă", "Duminică"};
  static const char *const months[] = {"Ian", "Feb", "Mar", "Apr", "Mai", "Iun",
                                       "Iul", "Aug", "Sep", "Oct", "Noi", "Dec"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Month 1 reads entry 0, "Ian", and month 12 entry 11, "Dec". Month 0 or 13 fails the test
  // before the index is formed.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The month stands before the day, unlike in the Russian text. The arguments must follow the
  // order and the types of the format, two strings and then two integers, because a printf-style
  // call does not convert them.
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  if (includeTime)
  {
    QCString stime;
    // The precision .2 pads with zeros to two digits, so 9, 5 and 0 give " 09:05:00". The leading
    // blank is part of the time, which keeps the date free of a trailing blank when includeTime is
    // false.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString RO::trCiteReferences() { return "Referințe Bibliografice"; }
QCString RO::trCopyright() { return "Copyright"; }
// The same sentence as in trDirDependency(), closed by a colon. The two should be reworded
// together.
QCString RO::trDirDepGraph(const char *name)
{
  return "Grafic de dependență a directoarelor pentru " + text(name) + ":";
}

// ---- release 1.8.0 --------------------------------------------------------

QCString RO::trDetailLevel() { return "nivel de detaliu"; }
QCString RO::trTemplateParameters() { return "Parametri Template"; }
// The number arrives as finished text, so no formatting or plural is decided here: "5" gives "și
// încă 5".
QCString RO::trAndMore(const QCString &number) { return "și încă " + number; }
QCString RO::trEnumGeneratedFromFiles(bool single)
{
  // The literal is wrapped in QCString because followingFiles() returns a plain pointer, and +
  // needs a string object on one side. With single true the text ends in "din următorul fișier:".
  return QCString("Documentația pentru acest enum a fost generată din ") + followingFiles(single);
}
QCString RO::trEnumReference(const char *name) { return text(name) + " Referință Enum"; }
QCString RO::trInheritedFrom(const char *members, const char *what)
{
  // members comes first and what last, so "Metode Publice" and "Base" give "Metode Publice
  // moștenit(e) din Base". The bracketed ending lets one sentence serve headings of different
  // gender and number.
  return text(members) + " moștenit(e) din " + text(what);
}
QCString RO::trAdditionalInheritedMembers() { return "Membri Moșteniți Adiționali"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString RO::trPanelSynchronisationTooltip(bool enable)
{
  // The parentheses round the choice are needed, as + binds tighter than ?: and the literal would
  // otherwise become part of the condition. With enable true the tooltip offers "activa", so the
  // flag names what the click will do and not the present state.
  return QCString("apasă 'click' pentru a ") + (enable ? "activa" : "dezactiva") + " sincronizarea panourilor";
}
// The marker is @1, with no @0 in the sentence; trExtendsClass() follows the same rule.
// Renumbering it to start from 0 would leave the name without its place.
QCString RO::trProvidedByCategory() { return "Furnizat de categoria @1."; }
QCString RO::trExtendsClass() { return "Extinde clasa @1."; }
QCString RO::trClassMethods() { return "Metodele Clasei"; }
QCString RO::trInstanceMethods() { return "Metodele Instanței"; }
QCString RO::trMethodDocumentation() { return "Documentația Metodelor"; }
QCString RO::trDesignOverview() { return "Privire de Ansamblu a Designului"; }

// ---- release 1.8.4 --------------------------------------------------------

QCString RO::trInterfaces() { return "Interfețe Exportate"; }
QCString RO::trServices() { return "Servicii Incluse"; }
QCString RO::trConstantGroups() { return "Grupuri Constante"; }
QCString RO::trConstantGroupReference(const char *namespaceName)
{
  return text(namespaceName) + " Referință Grup Constant";
}
// Services and singletons have titles of their own because the kindWord() table holds no words for
// them, and compoundReference() could not name the kind.
QCString RO::trServiceReference(const char *sName) { return text(sName) + " Referință Serviciu"; }
QCString RO::trSingletonReference(const char *sName) { return text(sName) + " Referință Singleton"; }
QCString RO::trServiceGeneratedFromFiles(bool single)
{
  // Follows trEnumGeneratedFromFiles() with another noun, and takes its end from the same
  // followingFiles(). A changed ending there reaches the enum, service and singleton sentences
  // together.
  return QCString("Documentația pentru acest serviciu a fost generată din ") + followingFiles(single);
}
QCString RO::trSingletonGeneratedFromFiles(bool single)
{
  return QCString("Documentația pentru acest singleton a fost generată din ") + followingFiles(single);
}
