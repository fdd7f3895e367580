/*
 * Supplies the Italian wording for the documentation generator, one method per phrase, heading or
 * sentence. Most methods return a fixed literal; the others build a sentence from pieces, steered
 * by a flag such as extractAll, by the kind of compound, or by optimizeForC(), which swaps class
 * vocabulary for that of C structs. Static functions hold the wording that several methods share,
 * so the normal and Fortran variants of a sentence come from the same code. No method keeps state
 * between calls, so they can be called in any order. Pieces carry their own spaces and
 * punctuation, so both neighbours of a join need checking when one piece changes.
 */
#include "translator/translator_it.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The literals are UTF-8, the set the class declares; no recoding.

using IT = TranslatorItalian;

// "Template per " replaces the whole lead of a template's title.
static QCString referenceLead(bool isTemplate) { return isTemplate ? "Template per " : "Riferimenti per "; }

// Gives the noun with its article and a trailing space, ready to stand before a name: "Riferimenti
// per " + "la classe " + "Foo". The space is part of the phrase so that an empty result leaves no
// double space behind. The pointers refer to string literals, so nobody has to free them.
static const char *compoundPhrase(CompoundTypeScope::CompoundType compType)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return "la classe ";
    case CompoundTypeScope::Struct: return "la struct ";
    case CompoundTypeScope::Union: return "la union ";
    case CompoundTypeScope::Interface: return "l'interfaccia ";
    case CompoundTypeScope::Protocol: return "il protocollo ";
    case CompoundTypeScope::Category: return "la categoria ";
    case CompoundTypeScope::Exception: return "l'eccezione ";
    // Kinds without a phrase give an empty string rather than null, so the caller can append the
    // result unchecked and the title becomes lead plus name.
    default: return "";
  }
}

// Fortran counterpart of compoundPhrase, in which a Class is called a module and a Struct a data
// type. Unlike there, the words end without a space; trCompoundReferenceFortran adds it when the
// word is not empty.
static const char *fortranWord(CompoundTypeScope::CompoundType compType)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return "il modulo";
    case CompoundTypeScope::Struct: return "il tipo dato";
    case CompoundTypeScope::Union: return "l'union";
    case CompoundTypeScope::Interface: return "l'nterfaccia";
    case CompoundTypeScope::Protocol: return "il protocollo";
    case CompoundTypeScope::Category: return "la categoria";
    case CompoundTypeScope::Exception: return "l'eccezione";
    default: return "";
  }
}

// The ending that completes "quest" to the gender of the noun.
static const char *demonstrativeEnd(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // The result is glued straight onto "quest", so it begins with the vowel of the gender: "quest"
  // + "a classe" gives "questa classe", and "quest" + "o modulo" gives "questo modulo". A leading
  // space here would split the word. The fortran flag matters only for Class and Struct; the other
  // kinds read the same in both modes.
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? "o modulo" : "a classe";
    case CompoundTypeScope::Struct: return fortran ? "o tipo" : "a struct";
    case CompoundTypeScope::Union: return "a union";
    case CompoundTypeScope::Interface: return "a interfaccia";
    case CompoundTypeScope::Protocol: return "o protocollo";
    case CompoundTypeScope::Category: return "a categoria";
    case CompoundTypeScope::Exception: return "a eccezione";
    default: return "";
  }
}

static QCString fromFiles(CompoundTypeScope::CompoundType compType, bool fortran, bool single)
{
  // Shared by trGeneratedFromFiles and trGeneratedFromFilesFortran. Class with fortran false and
  // single true gives "La documentazione per questa classe è stata generata a partire dal seguente
  // file:". Struct with fortran true and single false gives "La documentazione per questo tipo è
  // stata generata a partire dai seguenti file:".
  QCString result("La documentazione per quest");
  result += demonstrativeEnd(compType, fortran);
  result += " è stata generata a partire ";
  // Italian fuses the preposition with the article, so singular and plural differ in the first two
  // words while "file" stays the same. That is why the whole tail is chosen, not just an ending.
  result += single ? "dal seguente file:" : "dai seguenti file:";
  return result;
}

// ---- identification -------------------------------------------------------

QCString IT::idLanguage() { return "italian"; }
// This is LaTeX source, not text for a reader: the escaped backslash becomes a single one, and the
// line break ends the preamble line. The babel package then supplies Italian hyphenation and
// LaTeX's own fixed headings in Italian.
QCString IT::latexLanguageSupportCommand() { return "\\usepackage[italian]{babel}\n"; }
// Names the encoding of the bytes in this class's literals. The two must change together, or
// accented letters such as "è" would be read wrongly.
QCString IT::idLanguageCharset() { return "UTF-8"; }

// ---- base texts -----------------------------------------------------------

QCString IT::trRelatedFunctions() { return "Funzioni collegate"; }
QCString IT::trRelatedSubscript() { return "(Si noti che queste non sono funzioni membro.)"; }
QCString IT::trDetailedDescription() { return "Descrizione dettagliata"; }
QCString IT::trMemberTypedefDocumentation() { return "Documentazione delle ridefinizioni dei tipi (typedef)"; }
QCString IT::trMemberEnumerationDocumentation() { return "Documentazione dei tipi enumerati (enum)"; }
QCString IT::trMemberFunctionDocumentation() { return "Documentazione delle funzioni membro"; }
QCString IT::trMemberDataDocumentation()
{
  // The setting is asked on every call and the answer is not stored, so the text follows the
  // configuration in force when the method is called. The same holds for the other methods that
  // use optimizeForC().
  return optimizeForC() ? "Documentazione dei campi" : "Documentazione dei membri dato";
}
QCString IT::trMore() { return "Continua..."; }
QCString IT::trListOfAllMembers() { return "Elenco di tutti i membri"; }
QCString IT::trMemberList() { return "Elenco dei membri"; }
// First half of a sentence that is completed by a name and then by trIncludingInheritedMembers. It
// therefore ends in a space, while the second half starts with a comma: "... di tutti i membri di
// Foo, inclusi tutti i membri ereditati."
QCString IT::trThisIsTheListOfAllMembers() { return "Questo è l'elenco completo di tutti i membri di "; }
QCString IT::trIncludingInheritedMembers() { return ", inclusi tutti i membri ereditati."; }
QCString IT::trGeneratedAutomatically(const char *s)
{
  // The project name is optional. With s set to "Demo" the sentence contains " per Demo" before "
  // a partire dal codice sorgente."; with a null s that part is left out. The later pieces begin
  // with a space, so both forms join correctly.
  QCString result("Generato automaticamente da Lumenta");
  if (s) result += " per " + text(s);
  result += " a partire dal codice sorgente.";
  return result;
}
QCString IT::trEnumName() { return "nome di tipo enumerato"; }
QCString IT::trEnumValue() { return "valore di tipo enumerato"; }
QCString IT::trDefinedIn() { return "definito in"; }
QCString IT::trModules() { return "Moduli"; }
QCString IT::trClassHierarchy() { return "Gerarchia delle classi"; }
// In C mode trCompoundList, trCompounds and trClasses all return "Strutture dati", though their
// texts differ otherwise. Code that needs to tell these headings apart cannot do it by comparing
// the strings.
QCString IT::trCompoundList() { return optimizeForC() ? "Strutture dati" : "Elenco dei tipi composti"; }
QCString IT::trFileList() { return "Elenco dei file"; }
QCString IT::trCompoundMembers() { return optimizeForC() ? "Campi dei dati" : "Membri dei composti"; }
QCString IT::trFileMembers() { return optimizeForC() ? "Elementi globali" : "Elementi dei file"; }
QCString IT::trRelatedPages() { return "Pagine collegate"; }
QCString IT::trExamples() { return "Esempi"; }
QCString IT::trSearch() { return "Cerca"; }
QCString IT::trClassHierarchyDescription()
{
  return "Questo elenco di ereditarietà è ordinato approssimativamente, ma non completamente, in ordine "
         "alfabetico:";
}
QCString IT::trFileListDescription(bool extractAll)
{
  // extractAll says whether undocumented entities are listed too, and so decides between "di tutti
  // i file" and "dei file documentati". Both choices end in a space because the common tail starts
  // with a word.
  QCString result("Questo è un elenco ");
  result += extractAll ? "di tutti i file " : "dei file documentati ";
  result += "con una loro breve descrizione:";
  return result;
}
QCString IT::trCompoundListDescription()
{
  return optimizeForC() ? "Queste sono le strutture dati con una loro breve descrizione:"
                        : "Queste sono le classi, le struct, le union e le interfacce con una loro breve "
                          "descrizione:";
}
QCString IT::trCompoundMembersDescription(bool extractAll)
{
  // Two independent choices, C or not and all or only documented, give four sentences. In C mode
  // with extractAll the result is "Questo è un elenco di tutte le struct e le union con
  // collegamenti alla documentazione della struct/union per ciascun campo:".
  QCString result("Questo è un elenco ");
  if (optimizeForC())
    result += extractAll ? "di tutte le struct e le union " : "delle struct e delle union documentate ";
  else
    result += extractAll ? "di tutti i membri " : "dei membri documentati ";
  result += "con collegamenti alla documentazione ";
  // The second choice has to use the same two conditions as the first, so that subject and link
  // target agree. Outside C mode without extractAll, "dei membri documentati" is followed by
  // "delle classi a cui appartengono:".
  if (optimizeForC())
    result += extractAll ? "della struct/union per ciascun campo:" : "delle struct/union a cui appartengono:";
  else
    result += extractAll ? "della classe a cui appartengono:" : "delle classi a cui appartengono:";
  return result;
}
QCString IT::trFileMembersDescription(bool extractAll)
{
  // Only the listed things depend on C mode, where the global elements are spelled out as
  // functions, variables, defines, enums and typedefs. Outside C mode they are simply elements of
  // files.
  QCString result("Questo è un elenco ");
  if (optimizeForC())
    result += extractAll ? "di tutte le funzioni, variabili, define, tipi enumerati, e ridefinizioni dei tipi "
                           "(typedef) "
                         : "delle funzioni, delle variabili, delle define, dei tipi enumerati e delle "
                           "ridefinizioni dei tipi (typedef) documentate ";
  else
    result += extractAll ? "di tutti gli elementi dei file " : "degli elementi documentati dei file ";
  // No trailing space here, unlike the pieces before it, because one of the two endings is a bare
  // colon. The longer ending brings its own leading space: " del file a cui appartengono:".
  result += "con collegamenti alla documentazione";
  result += extractAll ? " del file a cui appartengono:" : ":";
  return result;
}
QCString IT::trExamplesDescription() { return "Questo è l'elenco di tutti gli esempi:"; }
QCString IT::trRelatedPagesDescription() { return "Questo è l'elenco di tutte le pagine di documentazione collegate:"; }
QCString IT::trModulesDescription() { return "Questo è l'elenco di tutti i moduli:"; }
QCString IT::trDocumentation() { return "Documentazione"; }
QCString IT::trModuleIndex() { return "Indice dei moduli"; }
QCString IT::trHierarchicalIndex() { return "Indice della gerarchia"; }
QCString IT::trCompoundIndex() { return optimizeForC() ? "Indice delle strutture dati" : "Indice dei tipi composti"; }
QCString IT::trFileIndex() { return "Indice dei file"; }
QCString IT::trModuleDocumentation() { return "Documentazione dei moduli"; }
QCString IT::trClassDocumentation() { return "Documentazione delle classi"; }
QCString IT::trFileDocumentation() { return "Documentazione dei file"; }
QCString IT::trExampleDocumentation() { return "Documentazione degli esempi"; }
QCString IT::trPageDocumentation() { return "Documentazione delle pagine tra loro collegate "; }
QCString IT::trReferenceManual() { return "Manuale di riferimento"; }
QCString IT::trDefines() { return "Definizioni"; }
QCString IT::trFuncProtos() { return "Prototipi delle funzioni"; }
QCString IT::trTypedefs() { return "Ridefinizioni di tipo (typedef)"; }
QCString IT::trEnumerations() { return "Tipi enumerati (enum)"; }
QCString IT::trFunctions() { return "Funzioni"; }
QCString IT::trVariables() { return "Variabili"; }
QCString IT::trEnumerationValues() { return "Valori del tipo enumerato"; }
QCString IT::trDefineDocumentation() { return "Documentazione delle definizioni"; }
QCString IT::trFunctionPrototypeDocumentation() { return "Documentazione dei prototipi delle funzioni"; }
QCString IT::trTypedefDocumentation() { return "Documentazione delle ridefinizioni di tipo (typedef)"; }
QCString IT::trEnumerationTypeDocumentation() { return "Documentazione dei tipi enumerati"; }
QCString IT::trFunctionDocumentation() { return "Documentazione delle funzioni"; }
QCString IT::trVariableDocumentation() { return "Documentazione delle variabili"; }
QCString IT::trCompounds() { return optimizeForC() ? "Strutture dati" : "Composti"; }
QCString IT::trGeneratedAt(const char *date, const char *projName)
{
  // text() turns the pointer into something that can be concatenated; adding a const char*
  // directly to a literal would be pointer plus pointer, which does not compile. Other methods
  // that place a name after a literal use it for the same reason.
  QCString result = "Generato " + text(date);
  // A null project name drops the " per ..." part. The closing " da" is added in either case and
  // leaves the phrase open for the name of the generator, as in "Generato <date> per Demo da".
  if (projName) result += " per " + text(projName);
  result += " da";
  return result;
}
QCString IT::trWrittenBy() { return "scritto da"; }
QCString IT::trClassDiagram(const char *clName) { return "Diagramma delle classi per " + text(clName); }
QCString IT::trForInternalUseOnly() { return "Solo per uso interno."; }
QCString IT::trWarning() { return "Avvertimento"; }
QCString IT::trVersion() { return "Versione"; }
QCString IT::trDate() { return "Data"; }
QCString IT::trReturns() { return "Restituisce"; }
QCString IT::trSeeAlso() { return "Si veda anche"; }
QCString IT::trParameters() { return "Parametri"; }
QCString IT::trExceptions() { return "Eccezioni"; }
QCString IT::trGeneratedBy() { return "Generato da"; }
QCString IT::trNamespaceList() { return "Lista dei namespace"; }
QCString IT::trNamespaceListDescription(bool extractAll)
{
  QCString result("Questa è l'elenco ");
  // The comma belongs to the documented-only choice and sits before its trailing space, since "con
  // una loro breve descrizione:" is common to both.
  result += extractAll ? "di tutti i namespace " : "dei namespace documentati, ";
  result += "con una loro breve descrizione:";
  return result;
}
QCString IT::trFriends() { return "Friend"; }
QCString IT::trRelatedFunctionDocumentation() { return "Documentazione dei friend e delle funzioni collegate"; }
QCString IT::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // Built as lead, kind, name. A Struct named Foo gives "Riferimenti per la struct Foo", or
  // "Template per la struct Foo" when isTemplate is set. A kind without a phrase leaves lead and
  // name next to each other, which works because the lead ends in a space.
  QCString result = referenceLead(isTemplate);
  result += compoundPhrase(compType);
  result += text(clName);
  return result;
}
QCString IT::trFileReference(const char *fileName) { return "Riferimenti per il file " + text(fileName); }
QCString IT::trNamespaceReference(const char *namespaceName)
{
  return "Riferimenti per il namespace " + text(namespaceName);
}
QCString IT::trPublicMembers() { return "Membri pubblici"; }
QCString IT::trPublicSlots() { return "Slot pubblici"; }
QCString IT::trSignals() { return "Signal"; }
QCString IT::trStaticPublicMembers() { return "Membri pubblici statici"; }
QCString IT::trProtectedMembers() { return "Membri protetti"; }
QCString IT::trProtectedSlots() { return "Slot protetti"; }
QCString IT::trStaticProtectedMembers() { return "Membri protetti statici"; }
QCString IT::trPrivateMembers() { return "Membri privati"; }
QCString IT::trPrivateSlots() { return "Slot privati"; }
QCString IT::trStaticPrivateMembers() { return "Membri privati statici"; }
// Writes placeholders for the given number of entries, not the entries themselves. The two strings
// are the separators: a plain comma between entries, and a comma with "e" (and) for the last join.
QCString IT::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", e "); }
// The list sentences go through the interface, as the English ones do.
QCString IT::trInheritsList(int numEntries) { return "Eredita da " + trWriteList(numEntries) + "."; }
// Only the text before the list differs between these sentences. The separators come from
// trWriteList, so changing them there changes the inheritance, reimplementation and implementation
// sentences together.
QCString IT::trInheritedByList(int numEntries) { return "Base per " + trWriteList(numEntries) + "."; }
QCString IT::trReimplementedFromList(int numEntries) { return "Reimplementa " + trWriteList(numEntries) + "."; }
QCString IT::trReimplementedInList(int numEntries) { return "Reimplementata in " + trWriteList(numEntries) + "."; }
QCString IT::trNamespaceMembers() { return "Membri dei namespace"; }
QCString IT::trNamespaceMemberDescription(bool extractAll)
{
  QCString result("Questa è la lista ");
  // Each choice of subject is paired with its own link target below. With extractAll the links
  // lead to the namespace documentation for each member; without it they lead to the namespaces
  // the members belong to.
  result += extractAll ? "di tutti i membri del namespace " : "dei membri documentati del namespace, ";
  result += "con collegamenti ";
  result += extractAll ? "alla documentazione del namespace per ciascun membro:" : "ai namespace a cui appartengono:";
  return result;
}
QCString IT::trNamespaceIndex() { return "Indice dei namespace"; }
QCString IT::trNamespaceDocumentation() { return "Documentazione dei namespace"; }
QCString IT::trNamespaces() { return "Namespace"; }
QCString IT::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The false selects the class vocabulary; trGeneratedFromFilesFortran passes true to the same
  // function.
  return fromFiles(compType, false, single);
}
QCString IT::trAlphabeticalList() { return "Lista in ordine alfabetico"; }
QCString IT::trReturnValues() { return "Valori di ritorno"; }
QCString IT::trMainPage() { return "Pagina Principale"; }
QCString IT::trPageAbbreviation() { return "pag."; }
// @0 marks the place of the line number and @1 that of the file name. The markers are numbered, so
// a sentence may put them in another order, but each number has to keep its meaning. In
// trDefinedInSourceFile there is no line, so @0 is the file there.
QCString IT::trDefinedAtLineInSourceFile() { return "Definizione alla linea @0 del file @1."; }
QCString IT::trDefinedInSourceFile() { return "Definizione nel file @0."; }
QCString IT::trDeprecated() { return "Deprecato"; }
QCString IT::trCollaborationDiagram(const char *clName)
{
  // The colon is part of this text and of the include graph's, while trClassDiagram returns its
  // title without one. Code that prints several of these titles must not assume one form.
  return "Diagramma di collaborazione per " + text(clName) + ":";
}
QCString IT::trInclDepGraph(const char *fName)
{
  return "Grafo delle dipendenze di inclusione per " + text(fName) + ":";
}
QCString IT::trConstructorDocumentation() { return "Documentazione dei costruttori e dei distruttori"; }
QCString IT::trGotoSourceCode() { return "Vai al codice sorgente di questo file."; }
QCString IT::trGotoDocumentation() { return "Vai alla documentazione di questo file."; }
QCString IT::trPrecondition() { return "Precondizione"; }
QCString IT::trPostcondition() { return "Postcondizione"; }
QCString IT::trInvariant() { return "Invariante"; }
QCString IT::trInitialValue() { return "Valore iniziale:"; }
QCString IT::trCode() { return "codice"; }
QCString IT::trGraphicalHierarchy() { return "Grafico della gerarchia delle classi"; }
QCString IT::trGotoGraphicalHierarchy() { return "Vai al grafico della gerarchia delle classi"; }
QCString IT::trGotoTextualHierarchy() { return "Vai alla gerarchia delle classi (testuale)"; }
QCString IT::trPageIndex() { return "Indice delle pagine"; }
QCString IT::trNote() { return "Nota"; }
QCString IT::trPublicTypes() { return "Tipi pubblici"; }
// Only the public attributes have a C wording. C has no access levels, so the protected and
// private headings below need none.
QCString IT::trPublicAttribs() { return optimizeForC() ? "Campi" : "Attributi pubblici"; }
QCString IT::trStaticPublicAttribs() { return "Attributi pubblici statici"; }
QCString IT::trProtectedTypes() { return "Tipi protetti"; }
QCString IT::trProtectedAttribs() { return "Attributi protetti"; }
QCString IT::trStaticProtectedAttribs() { return "Attributi protetti statici"; }
QCString IT::trPrivateTypes() { return "Tipi privati"; }
QCString IT::trPrivateAttribs() { return "Attributi privati"; }
QCString IT::trStaticPrivateAttribs() { return "Attributi privati statici"; }
QCString IT::trTodo() { return "Da fare"; }
QCString IT::trTodoList() { return "Elenco delle cose da fare"; }
QCString IT::trReferencedBy() { return "Referenziato da"; }
QCString IT::trRemarks() { return "Osservazioni"; }
QCString IT::trAttention() { return "Attenzione"; }
QCString IT::trInclByDepGraph()
{
  return "Questo grafo mostra quali altri file includono direttamente o indirettamente questo file:";
}
QCString IT::trSince() { return "A partire da"; }
QCString IT::trLegendTitle() { return "Legenda del grafo"; }
QCString IT::trLegendDocs()
{
  // The text is documentation source with markup, not plain prose: a \code block holds the sample
  // classes, and HTML holds the image and the lists. The samples cover the cases explained below
  // them: public, protected and private inheritance, use through m_usedClass, and the template
  // instance Templ<int>. Undocumented has an ordinary comment, without the exclamation mark,
  // because it has to count as undocumented. Changing a sample means checking the explanations
  // too.
  return "Questa pagina spiega come interpretare i grafi generati da Lumenta.<p>\n"
         "Si consideri l'esempio seguente:\n"
         "\\code\n"
         "/*! Classe invisibile a causa del troncamento */\n"
         "class Invisible { };\n\n"
         "/*! Classe troncata, la relazione di ereditarietà è nascosta */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Classe non documentata con i commenti speciali di Lumenta */\n"
         "class Undocumented { };\n\n"
         "/*! Classe estesa mediante ereditarietà pubblica */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Un template di classe */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Classe estesa mediante ereditarietà protetta */\n"
         "class ProtectedBase { };\n\n"
         "/*! Classe estesa mediante ereditarietà privata */\n"
         "class PrivateBase { };\n\n"
         "/*! Classe utilizzata dalla classe Inherited */\n"
         "class Used { };\n\n"
         "/*! Super-classe che eredita da diverse altre classi */\n"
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
         "Verrà prodotto il grafo seguente:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "I riquadri nel grafo qui sopra hanno il seguente significato:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Il riquadro grigio pieno rappresenta la struct o la classe per la quale il grafo è stato "
         "generato.</li>\n"
         "<li>Un riquadro con il bordo nero denota una struct o una classe documentata.</li>\n"
         "<li>Un riquadro con il bordo grigio indica una struct o una classe non documentata.</li>\n"
         "<li>Un riquadro con il bordo rosso indica una struct o una classe per la quale non sono "
         "mostrate tutte le relazioni di ereditarietà o di contenimento; un grafo viene troncato se "
         "non rientra nei limiti prestabiliti.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Le frecce hanno il seguente significato:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Una freccia blu scuro indica una relazione di ereditarietà pubblica tra due classi.</li>\n"
         "<li>Una freccia verde indica un'ereditarietà protetta.</li>\n"
         "<li>Una freccia rossa indica un'ereditarietà privata.</li>\n"
         "<li>Una freccia viola tratteggiata indica che una classe è contenuta o usata da un'altra "
         "classe; la freccia è etichettata con la o le variabili attraverso cui la struct o la classe "
         "puntata dalla freccia è accessibile.</li>\n"
         "<li>Una freccia gialla tratteggiata indica la relazione tra una istanza di un template e la "
         "classe template da cui è stata istanziata; la freccia è etichettata con i parametri di "
         "template dell'istanza.</li>\n"
         "</ul>\n";
}
QCString IT::trLegend() { return "legenda"; }
QCString IT::trTest() { return "Test"; }
QCString IT::trTestList() { return "Lista dei test"; }
QCString IT::trDCOPMethods() { return "Metodi DCOP"; }
QCString IT::trProperties() { return "Proprietà"; }
QCString IT::trPropertyDocumentation() { return "Documentazione delle proprietà"; }
QCString IT::trClasses() { return optimizeForC() ? "Strutture dati" : "Classi"; }
QCString IT::trPackage(const char *name) { return "Package " + text(name); }
QCString IT::trPackageList() { return "Lista dei package"; }
QCString IT::trPackageListDescription()
{
  return "Questi sono i package e una loro breve descrizione (se disponibile):";
}
QCString IT::trPackages() { return "Package"; }
QCString IT::trDefineValue() { return "Valore:"; }
QCString IT::trBug() { return "Bug"; }
QCString IT::trBugList() { return "Lista dei bug"; }
// The code page is returned as text, not as a number. It concerns the RTF output and is separate
// from the UTF-8 of the literals; Windows code page 1252 contains the accented letters used in
// Italian.
QCString IT::trRTFansicp() { return "1252"; }
QCString IT::trRTFCharSet() { return "0"; }
QCString IT::trRTFGeneralIndex() { return "Indice"; }
QCString IT::trClass(bool first_capital, bool singular)
{
  // The noun is given as a capitalised stem, a lower-case stem, a singular ending and a plural
  // ending. "Class" with "e" makes "Classe", and "class" with "i" makes "classi". The stem must
  // therefore stop before the vowel that changes with number.
  return noun(first_capital, singular, "Class", "class", "e", "i");
}
// "File" is a loanword that does not change in the Italian plural, so the second parameter is left
// unnamed and only the capital is chosen. trNamespace and trDir work the same way.
QCString IT::trFile(bool first_capital, bool) { return first_capital ? "File" : "file"; }
QCString IT::trNamespace(bool first_capital, bool) { return first_capital ? "Namespace" : "namespace"; }
QCString IT::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grupp", "grupp", "o", "i");
}
QCString IT::trPage(bool first_capital, bool singular)
{
  // A feminine noun, so the endings are "a" and "e": "Pagina" and "pagine". The masculine nouns
  // nearby take "o" and "i", as in "Gruppo" and "gruppi".
  return noun(first_capital, singular, "Pagin", "pagin", "a", "e");
}
QCString IT::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Membr", "membr", "o", "i");
}
QCString IT::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "e", "i");
}
QCString IT::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Autor", "autor", "e", "i");
}
QCString IT::trReferences() { return "Referenzia"; }
QCString IT::trImplementedFromList(int numEntries) { return "Implementa " + trWriteList(numEntries) + "."; }
QCString IT::trImplementedInList(int numEntries) { return "Implementato in " + trWriteList(numEntries) + "."; }
// Italian uses the same word for the table of contents and for trRTFGeneralIndex, so both headings
// read "Indice".
QCString IT::trRTFTableOfContents() { return "Indice"; }
QCString IT::trDeprecatedList() { return "Lista degli elementi deprecati"; }
QCString IT::trEvents() { return "Eventi"; }
QCString IT::trEventDocumentation() { return "Documentazione degli eventi"; }
QCString IT::trPackageTypes() { return "Tipi con visibilità di package"; }
QCString IT::trPackageMembers() { return "Funzioni con visibilità di package"; }
QCString IT::trStaticPackageMembers() { return "Funzioni statiche con visibilità di package"; }
QCString IT::trPackageAttribs() { return "Attributi con visibilità di package"; }
QCString IT::trStaticPackageAttribs() { return "Attributi statici con visibilità di package"; }
QCString IT::trAll() { return "Tutto"; }
QCString IT::trCallGraph() { return "Questo è il grafo delle chiamate per questa funzione:"; }
QCString IT::trSearchForIndex() { return "Cerca"; }
QCString IT::trSearchResultsTitle() { return "Risultati della ricerca"; }
QCString IT::trSearchResults(int numDocuments)
{
  // Zero and one have sentences of their own because verb and noun change with number: "Nessun
  // documento soddisfa", "Trovato 1 documento", "Trovati ... documenti". The bold tags make the
  // result text for an HTML page.
  if (numDocuments == 0) return "Nessun documento soddisfa la tua richiesta.";
  if (numDocuments == 1) return "Trovato <b>1</b> documento che soddisfa la tua richiesta.";
  // $num goes out literally; the count is not inserted here. Whoever shows the sentence has to
  // replace it, so the marker must survive any rewording.
  return "Trovati <b>$num</b> documenti che soddisfano la tua richiesta. Le corrispondenze migliori sono in "
         "testa.";
}
QCString IT::trSearchMatches() { return "Corrispondenze:"; }
// Starts with a space, so the result can follow other text directly: "foo.c" gives " File sorgente
// foo.c". The parameter is a non-const reference, so a temporary cannot be passed, although the
// method only reads it.
QCString IT::trSourceFile(QCString &filename) { return " File sorgente " + filename; }
QCString IT::trDirIndex() { return "Gerarchia delle directory"; }
QCString IT::trDirDocumentation() { return "Documentazione delle directory"; }
QCString IT::trDirectories() { return "Directory"; }
QCString IT::trDirDescription()
{
  return "Questa gerarchia di directory è approssimativamente, ma non completamente, ordinata in ordine "
         "alfabetico:";
}
QCString IT::trDirReference(const char *dirName) { return "Riferimenti per la directory " + text(dirName); }
QCString IT::trDir(bool first_capital, bool) { return first_capital ? "Directory" : "directory"; }
QCString IT::trOverloadText()
{
  // The sentence refers to the function above ("di cui sopra"), so it makes sense only where the
  // description of the other overload comes earlier on the page.
  return "Questa è una funzione membro sovraccaricata (overloaded), fornita per comodità. Differisce dalla "
         "funzione di cui sopra unicamente per gli argomenti passati.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString IT::trCallerGraph() { return "Questo è il grafo dei chiamanti di questa funzione:"; }
QCString IT::trEnumerationValueDocumentation() { return "Documentazione dei tipi enumerati"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString IT::trMemberFunctionDocumentationFortran() { return "Documentazione delle funzioni membro/subroutine"; }
QCString IT::trCompoundListFortran() { return "Elenco dei tipi di dato"; }
QCString IT::trCompoundMembersFortran() { return "Membri dei tipi di dato"; }
QCString IT::trCompoundListDescriptionFortran() { return "Questi sono i tipi dato con una loro breve descrizione:"; }
QCString IT::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result("Questa è una lista di tutti i membri ");
  // "documentati " is an insertion with its own trailing space, so the sentence reads correctly
  // with or without it. trModulesListDescription and trModulesMemberDescription use the same
  // pattern.
  if (!extractAll) result += "documentati ";
  result += "dei tipi di dato con collegamenti ";
  result +=
      extractAll ? "ai tipi dato a cui appartengono:" : "alla documentazione della struttura dati per ciascun membro:";
  return result;
}
QCString IT::trCompoundIndexFortran() { return "Indice dei tipi dati"; }
QCString IT::trTypeDocumentation() { return "Documentazione dei tipi dato"; }
QCString IT::trSubprograms() { return "Funzioni/Subroutine"; }
QCString IT::trSubprogramDocumentation() { return "Documentazione funzioni/subroutine"; }
QCString IT::trDataTypes() { return "Tipi di dato"; }
QCString IT::trModulesList() { return "Elenco dei moduli"; }
QCString IT::trModulesListDescription(bool extractAll)
{
  QCString result("Questa è una lista di tutti i moduli ");
  if (!extractAll) result += "documentati ";
  result += "con una loro breve descrizione:";
  return result;
}
QCString IT::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // Same order as trCompoundReference, with the Fortran words: a Class named solver gives
  // "Riferimenti per il modulo solver", or "Template per il modulo solver" for a template.
  QCString result = referenceLead(isTemplate);
  const char *word = fortranWord(compType);
  // fortranWord returns an empty string, never null, for kinds it does not know, so looking at the
  // first character is enough. Skipping the block also skips the space, which would otherwise
  // double the one at the end of the lead.
  if (*word)
  {
    result += word;
    result += " ";
  }
  result += text(clName);
  return result;
}
QCString IT::trModuleReference(const char *namespaceName) { return "Riferimenti per il modulo " + text(namespaceName); }
QCString IT::trModulesMembers() { return "Membri del modulo"; }
QCString IT::trModulesMemberDescription(bool extractAll)
{
  QCString result("Questo è un elenco di tutti i membri dei moduli ");
  if (!extractAll) result += "documentati ";
  result += "con collegamenti ";
  result += extractAll ? "alla documentazione del modulo per ciascun membro:" : "al modulo a cui appartengono:";
  return result;
}
QCString IT::trModulesIndex() { return "Indice dei moduli"; }
QCString IT::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modul", "modul", "o", "i");
}
QCString IT::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  return fromFiles(compType, true, single);
}
QCString IT::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Tip", "tip", "o", "i"); }
QCString IT::trSubprogram(bool first_capital, bool singular)
{
  // A masculine noun that ends in "a" and still takes "i" in the plural: "sottoprogramma",
  // "sottoprogrammi". The endings are not those of "pagina".
  return noun(first_capital, singular, "Sottoprogramm", "sottoprogramm", "a", "i");
}
QCString IT::trTypeConstraints() { return "Vincoli dei tipi"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString IT::trDirRelation(const char *name) { return "Relazione per " + text(name); }
QCString IT::trLoading() { return "Caricamento in corso..."; }
QCString IT::trGlobalNamespace() { return "Namespace globale"; }
QCString IT::trSearching() { return "Ricerca in corso..."; }
QCString IT::trNoMatches() { return "Nessun risultato"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString IT::trDirDependency(const char *name) { return "Grafo di dipendenza delle directory per " + text(name); }
QCString IT::trFileIn(const char *name) { return "File in " + text(name); }
QCString IT::trIncludesFileIn(const char *name) { return "Include il file in " + text(name); }
// Formats as weekday, day, month, year, with the time added on request. dayOfWeek 2, day 5 and
// month 3 give "Mar 5 Mar" before the year, since martedì and marzo share their abbreviation. The
// weekday is taken as passed and is not checked against the date.
QCString IT::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // The list starts with Monday, and dayOfWeek counts from 1 to 7, so 1 gives days[0], "Lun", and
  // 7 gives days[6], "Dom". Sunday has to arrive as 7; a 0 yields "?".
  static const char *const days[] = {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"};
  static const char *const months[] = {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu",
                                       "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months count from 1 as well, so 12 reads months[11], "Dic". The range test comes before the
  // index, which keeps 0 and 13 from reaching the array. Day, year and the time fields are printed
  // as they come.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s %d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    // "%.2d" pads to two digits, so 9, 7 and 3 become " 09:07:03". The leading space separates the
    // time from the date, and being part of this piece it is absent when no time is wanted.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString IT::trCiteReferences() { return "Riferimenti bibliografici"; }
QCString IT::trCopyright() { return "Copyright"; }
// Same words as trDirDependency but with a closing colon; the two are separate texts and a
// rewording should cover both.
QCString IT::trDirDepGraph(const char *name) { return "Grafo di dipendenza delle directory per " + text(name) + ":"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString IT::trDetailLevel() { return "livello di dettaglio"; }
QCString IT::trTemplateParameters() { return "Parametri dei template"; }
// The number arrives already formatted as text and goes into the middle unchanged: "12" gives "e
// altri 12 ...".
QCString IT::trAndMore(const QCString &number) { return "e altri " + number + " ..."; }
QCString IT::trEnumGeneratedFromFiles(bool single)
{
  // Spells out the sentence instead of calling fromFiles, which picks its noun from a compound
  // kind and has no entry for enums. Here the choices start with a space, because the common part
  // before them ends without one.
  QCString result("La documentazione per questo tipo enumerato è stata generata");
  result += single ? " dal seguente" : " dai seguenti";
  result += " file:";
  return result;
}
QCString IT::trEnumReference(const char *name) { return "Riferimenti per il tipo enumerato " + text(name); }
QCString IT::trInheritedFrom(const char *members, const char *what)
{
  // members is the heading of the inherited group and what is the place it comes from: "Membri
  // pubblici" and "Base" give "Membri pubblici ereditati da Base". Swapping the arguments would
  // still compile, as both are const char*.
  return text(members) + " ereditati da " + text(what);
}
QCString IT::trAdditionalInheritedMembers() { return "Altri membri ereditati"; }
