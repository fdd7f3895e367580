/*
 * Supplies the French wording for generated documentation, one returned string per method, with no
 * state of its own. The static functions at the top do the assembling: noun forms simple plurals,
 * listOf builds the introductions of lists, and titlePhrase, demonstrative and fromFiles provide
 * the parts of sentences that depend on the kind of compound, with a flag for the Fortran
 * variants. Sentences about related classes wrap the result of trWriteList. The methods are
 * grouped by release up to 1.7.5, and the later groups include trDateTime, which formats numbers
 * and checks day and month before it looks up their names.
 */
#include "translator/translator_fr.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The literals below are written in UTF-8 and compiled into ISO-8859-1, the
// set the class declares; the recoding wrapper turns them back at run time.

using FR = TranslatorFrench;

// Covers the nouns whose plural just adds an s, such as "Classe" and "Classes". Capital and small
// form are passed separately, which also handles words where more than the case of an ASCII letter
// could differ. Irregular plurals (trGlobal) and phrases whose first word takes the s
// (trNamespace) need extra work in their methods.
static QCString noun(bool first_capital, bool singular, const char *capital, const char *lower)
{
  QCString result(first_capital ? capital : lower);
  if (!singular) result += "s";
  return result;
}

// The kind phrases of the titles, with their article; a kind without a
// phrase adds nothing.
static const char *titlePhrase(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // The two sets differ because the words before them differ. Outside Fortran the caller has
  // already written "de ", so the entries hold a bare article, as in "la classe ". The Fortran
  // entries bring the preposition along, contracted where French demands it: "de" and "le" become
  // "du". Passing the wrong flag would double the "de" or lose it. The closing blank is needed
  // because the name is appended directly.
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? "du module " : "la classe ";
    case CompoundTypeScope::Struct: return fortran ? "du type " : "la structure ";
    case CompoundTypeScope::Union: return fortran ? "de l'union " : "l'union ";
    case CompoundTypeScope::Interface: return fortran ? "de l'interface " : "l'interface ";
    case CompoundTypeScope::Protocol: return fortran ? "du protocole " : "le protocol ";
    case CompoundTypeScope::Category: return fortran ? "de la catégorie " : "la catégorie ";
    case CompoundTypeScope::Exception: return fortran ? "de l'exception " : "l'exception ";
    default: return "";
  }
}

// Gives "this class", "this module" and so on for use after "La documentation de ". Unlike the
// phrases of titlePhrase these end without a blank, because the participle that follows starts
// with one. The Fortran flag changes Class, Struct and Protocol only. "ce" or "cette" has to suit
// the gender of the noun, so replacing a noun may mean replacing the word before it.
static const char *demonstrative(CompoundTypeScope::CompoundType compType, bool fortran)
{
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? "ce module" : "cette classe";
    case CompoundTypeScope::Struct: return fortran ? "ce type" : "cette structure";
    case CompoundTypeScope::Union: return "cette union";
    case CompoundTypeScope::Interface: return "cette interface";
    case CompoundTypeScope::Protocol: return fortran ? "ce protocole" : "ce protocol";
    case CompoundTypeScope::Category: return "cette catégorie";
    case CompoundTypeScope::Exception: return "cette exception";
    default: return "";
  }
}

// Joins the three parts and adds no blanks of its own: participle must begin and end with one. The
// preposition is contracted inside the tail, "du fichier" or "des fichiers", so the participle
// phrase has to stop at "à partir ". For "cette structure" and a single file the result is "La
// documentation de cette structure a été générée à partir du fichier suivant :".
static QCString fromFiles(const char *phrase, const char *participle, bool single)
{
  QCString result("La documentation de ");
  result += phrase;
  result += participle;
  result += single ? "du fichier suivant :" : "des fichiers suivants :";
  return result;
}

// The lead, "documentés " unless everything is extracted, then the rest.
static QCString listOf(bool extractAll, const char *lead, const char *rest)
{
  // The adjective comes after the noun in French, so it goes between lead and rest, and lead must
  // end in a blank. lead is copied before anything else happens, which lets a caller pass its own
  // string and assign the result back to it. trFileListDescription(false) yields "Liste de tous
  // les fichiers documentés avec une brève description :"; with true the word "documentés " drops
  // out and the blanks still fit.
  QCString result(lead);
  if (!extractAll) result += "documentés ";
  result += rest;
  return result;
}

// ---- identification -------------------------------------------------------

QCString FR::idLanguage() { return "french"; }
// The backslash is doubled for the C++ literal and arrives in LaTeX as one. The newline closes the
// preamble line, so the next command does not end up behind it. The word in brackets is babel's
// name for the language and is not meant to be translated.
QCString FR::latexLanguageSupportCommand() { return "\\usepackage[french]{babel}\n"; }
// Limits which characters new texts may use. é, à, ç and É exist in ISO-8859-1 as single bytes,
// but the ligature œ and the euro sign have no place in it. A word that needs one of them must be
// spelled or phrased differently as long as this set is declared.
QCString FR::idLanguageCharset() { return "iso-8859-1"; }

// ---- base texts -----------------------------------------------------------

QCString FR::trRelatedFunctions() { return "Fonctions associées"; }
QCString FR::trRelatedSubscript() { return "(Notez que ce ne sont pas des fonctions membres)"; }
QCString FR::trDetailedDescription() { return "Description détaillée"; }
QCString FR::trMemberTypedefDocumentation() { return "Documentation des définitions de type membres"; }
QCString FR::trMemberEnumerationDocumentation() { return "Documentation des énumérations membres"; }
QCString FR::trMemberFunctionDocumentation() { return "Documentation des fonctions membres"; }
QCString FR::trMemberDataDocumentation()
{
  // In the C wording member data become "champs" (fields), as classes become "structures de
  // données" elsewhere. The choice is made on the spot at each call, so there is no stored text to
  // refresh.
  return optimizeForC() ? "Documentation des champs" : "Documentation des données membres";
}
QCString FR::trMore() { return "Plus de détails..."; }
QCString FR::trListOfAllMembers() { return "Liste de tous les membres"; }
QCString FR::trMemberList() { return "Liste des membres"; }
// Opens a sentence that trIncludingInheritedMembers closes. The blank after "de" and the comma at
// the start of the other part leave exactly the room for a class name: "Liste complète des membres
// de Foo, y compris les membres hérités :".
QCString FR::trThisIsTheListOfAllMembers() { return "Liste complète des membres de "; }
QCString FR::trIncludingInheritedMembers() { return ", y compris les membres hérités :"; }
QCString FR::trGeneratedAutomatically(const char *s)
{
  QCString result("Généré automatiquement par Lumenta");
  // A null s drops the whole project phrase. The optional piece and the one after it both start
  // with a blank and the first ends without one, so the spacing is right with the project and
  // without it.
  if (s) result += " pour " + text(s);
  result += " à partir du code source.";
  return result;
}
QCString FR::trEnumName() { return "énumération"; }
QCString FR::trEnumValue() { return "valeur énumérée"; }
QCString FR::trDefinedIn() { return "défini dans"; }
QCString FR::trModules() { return "Modules"; }
QCString FR::trClassHierarchy() { return "Hiérarchie des classes"; }
QCString FR::trCompoundList() { return optimizeForC() ? "Structures de données" : "Liste des classes"; }
QCString FR::trFileList() { return "Liste des fichiers"; }
QCString FR::trCompoundMembers() { return optimizeForC() ? "Champs de donnée" : "Membres de classe"; }
QCString FR::trFileMembers() { return optimizeForC() ? "Variables globale" : "Membres de fichier"; }
QCString FR::trRelatedPages() { return "Pages associées"; }
QCString FR::trExamples() { return "Exemples"; }
QCString FR::trSearch() { return "Recherche"; }
QCString FR::trClassHierarchyDescription()
{
  // The blank before the colon is French typography and not a slip; trimming it would make the
  // text differ from the other introductions written that way.
  return "Cette liste d'héritage est classée approximativement par ordre alphabétique :";
}
QCString FR::trFileListDescription(bool extractAll)
{
  return listOf(extractAll, "Liste de tous les fichiers ", "avec une brève description :");
}
QCString FR::trCompoundListDescription()
{
  return optimizeForC() ? "Liste des structures de données avec une brève description :"
                        : "Liste des classes, structures, unions et interfaces avec une brève description :";
}
QCString FR::trCompoundMembersDescription(bool extractAll)
{
  // The lead is composed in two steps because its noun depends on the C wording. Both nouns end in
  // a blank, as listOf expects of its lead.
  QCString result = "Liste de tous les ";
  result += optimizeForC() ? "champs de structure et d'union " : "membres de classe ";
  // result is both the lead passed in and the target of the assignment. That works because listOf
  // copies the lead into a string of its own and the assignment happens only after it has
  // returned.
  result = listOf(extractAll, result, "avec des liens vers ");
  // Four endings, by extractAll and then by the C wording: either the owners of the members or the
  // documentation of each one. With extractAll false and the C wording the whole reads "Liste de
  // tous les champs de structure et d'union documentés avec des liens vers la documentation de
  // structure/union de chaque champ :". Each conditional is a single statement, so the branches do
  // without braces.
  if (extractAll)
    result += optimizeForC() ? "les structures/unions auxquelles ils appartiennent :"
                             : "les classes auxquelles ils appartiennent :";
  else
    result += optimizeForC() ? "la documentation de structure/union de chaque champ :"
                             : "la documentation de classe de chaque membre :";
  return result;
}
QCString FR::trFileMembersDescription(bool extractAll)
{
  QCString result = "Liste ";
  // The gender of "tous" or "toutes" depends on the noun behind it, so it is part of the two
  // alternatives and the shared start is just "Liste ". With extractAll true and no C wording the
  // sentence becomes "Liste de tous les membres de fichier avec des liens vers les fichiers
  // auxquels ils appartiennent :".
  result += optimizeForC() ? "de toutes les fonctions, variables, macros, enumérations, et définitions de type "
                           : "de tous les membres de fichier ";
  result = listOf(extractAll, result, "avec des liens vers ");
  result += extractAll ? "les fichiers auxquels ils appartiennent :" : "la documentation :";
  return result;
}
QCString FR::trExamplesDescription() { return "Liste de tous les exemples :"; }
QCString FR::trRelatedPagesDescription() { return "Liste de toutes les pages de documentation associées :"; }
QCString FR::trModulesDescription() { return "Liste de tous les modules :"; }
QCString FR::trDocumentation() { return "Documentation"; }
QCString FR::trModuleIndex() { return "Index des modules"; }
QCString FR::trHierarchicalIndex() { return "Index hiérarchique"; }
QCString FR::trCompoundIndex() { return optimizeForC() ? "Index des structures de données" : "Index des classes"; }
QCString FR::trFileIndex() { return "Index des fichiers"; }
QCString FR::trModuleDocumentation() { return "Documentation des modules"; }
QCString FR::trClassDocumentation()
{
  return optimizeForC() ? "Documentation des structures de données" : "Documentation des classes";
}
QCString FR::trFileDocumentation() { return "Documentation des fichiers"; }
QCString FR::trExampleDocumentation() { return "Documentation des exemples"; }
QCString FR::trPageDocumentation() { return "Documentation des pages associées"; }
QCString FR::trReferenceManual() { return "Manuel de référence"; }
QCString FR::trDefines() { return "Macros"; }
QCString FR::trFuncProtos() { return "Prototypes de fonctions"; }
QCString FR::trTypedefs() { return "Définitions de type"; }
QCString FR::trEnumerations() { return "Énumérations"; }
QCString FR::trFunctions() { return "Fonctions"; }
QCString FR::trVariables() { return "Variables"; }
QCString FR::trEnumerationValues() { return "Valeurs énumérées"; }
QCString FR::trDefineDocumentation() { return "Documentation des macros"; }
QCString FR::trFunctionPrototypeDocumentation() { return "Documentation des prototypes de fonctions"; }
QCString FR::trTypedefDocumentation() { return "Documentation des définitions de type"; }
QCString FR::trEnumerationTypeDocumentation() { return "Documentation du type de l'énumération"; }
QCString FR::trFunctionDocumentation() { return "Documentation des fonctions"; }
QCString FR::trVariableDocumentation() { return "Documentation des variables"; }
// trClasses returns the same two texts, and the C one also serves as trCompoundList. Changing the
// term in one place only would give one thing two names in the output.
QCString FR::trCompounds() { return optimizeForC() ? "Structures de données" : "Classes"; }
QCString FR::trGeneratedAt(const char *date, const char *projName)
{
  // The sentence is left open: it stops at "par" with no blank after it, so the text that follows
  // has to bring one. For a date D and project Foo the result is "Généré le D pour Foo par", and
  // for a null project "Généré le D par". The Finnish counterpart differs here, as it ends in a
  // blank.
  QCString result = "Généré le " + text(date);
  if (projName) result += " pour " + text(projName);
  result += " par";
  return result;
}
QCString FR::trWrittenBy() { return "écrit par"; }
QCString FR::trClassDiagram(const char *clName) { return "Graphe d'héritage de " + text(clName) + ":"; }
QCString FR::trForInternalUseOnly() { return "Pour un usage interne uniquement."; }
QCString FR::trWarning() { return "Avertissement"; }
QCString FR::trVersion() { return "Version"; }
QCString FR::trDate() { return "Date"; }
QCString FR::trReturns() { return "Renvoie"; }
QCString FR::trSeeAlso() { return "Voir également"; }
QCString FR::trParameters() { return "Paramètres"; }
QCString FR::trExceptions() { return "Exceptions"; }
QCString FR::trGeneratedBy() { return "Généré par"; }
QCString FR::trNamespaceList() { return "Liste des espaces de nommage"; }
QCString FR::trNamespaceListDescription(bool extractAll)
{
  return listOf(extractAll, "Liste de tous les espaces de nommage ", "avec une brève description:");
}
QCString FR::trFriends() { return "Amis"; }
QCString FR::trRelatedFunctionDocumentation() { return "Documentation des fonctions amies et associées"; }
QCString FR::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // The "de " is written here and the article comes from titlePhrase, hence the false. A template
  // class Foo is built from "Référence ", "du modèle ", "de ", "la classe " and "Foo", which reads
  // "Référence du modèle de la classe Foo". The name stands last, unlike in the Finnish title,
  // where it comes first.
  QCString result("Référence ");
  if (isTemplate) result += "du modèle ";
  result += "de ";
  result += titlePhrase(compType, false);
  result += text(clName);
  return result;
}
QCString FR::trFileReference(const char *fileName) { return "Référence du fichier " + text(fileName); }
QCString FR::trNamespaceReference(const char *namespaceName)
{
  return "Référence de l'espace de nommage " + text(namespaceName);
}
QCString FR::trPublicMembers() { return "Fonctions membres publiques"; }
QCString FR::trPublicSlots() { return "Connecteurs publics"; }
QCString FR::trSignals() { return "Signaux"; }
QCString FR::trStaticPublicMembers() { return "Fonctions membres publiques statiques"; }
QCString FR::trProtectedMembers() { return "Fonctions membres protégées"; }
QCString FR::trProtectedSlots() { return "Connecteurs protégés"; }
QCString FR::trStaticProtectedMembers() { return "Fonctions membres protégées statiques"; }
QCString FR::trPrivateMembers() { return "Fonctions membres privées"; }
QCString FR::trPrivateSlots() { return "Connecteurs privés"; }
QCString FR::trStaticPrivateMembers() { return "Fonctions membres privées statiques"; }
// The separators carry their own blanks, and the second one holds a comma as well as "et". Only
// the count is known here, not the names of the entries. The sentences below rely on this method,
// so a new separator shows up in each of them.
QCString FR::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", et "); }
// The list sentences go through the interface, as the English ones do.
QCString FR::trInheritsList(int numEntries) { return "Est dérivée de " + trWriteList(numEntries) + "."; }
// "de", "par" and "dans" do not change with the number of classes, so these sentences need no test
// for singular or plural as the Finnish ones do. numEntries is merely handed to trWriteList, and
// the full stop after it closes the sentence.
QCString FR::trInheritedByList(int numEntries) { return "Dérivée par " + trWriteList(numEntries) + "."; }
QCString FR::trReimplementedFromList(int numEntries)
{
  return "Réimplémentée à partir de " + trWriteList(numEntries) + ".";
}
QCString FR::trReimplementedInList(int numEntries) { return "Réimplémentée dans " + trWriteList(numEntries) + "."; }
QCString FR::trNamespaceMembers() { return "Membres de l'espace de nommage"; }
QCString FR::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOf(extractAll, "Liste de tous les membres des espaces de nommage ", "avec des liens vers ");
  result += extractAll ? "la documentation de namespace de chaque membre :"
                       : "les espaces de nommage auxquels ils appartiennent :";
  return result;
}
QCString FR::trNamespaceIndex() { return "Index des espaces de nommage"; }
QCString FR::trNamespaceDocumentation() { return "Documentation des espaces de nommage"; }
QCString FR::trNamespaces() { return "Espaces de nommage"; }
QCString FR::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // "protocol" is the one masculine kind.
  const char *participle =
      compType == CompoundTypeScope::Protocol ? " a été généré à partir " : " a été générée à partir ";
  // false selects the wording outside Fortran. For a Class with several files the call produces
  // "La documentation de cette classe a été générée à partir des fichiers suivants :".
  return fromFiles(demonstrative(compType, false), participle, single);
}
QCString FR::trAlphabeticalList() { return "Liste alphabétique"; }
QCString FR::trReturnValues() { return "Valeurs retournées"; }
QCString FR::trMainPage() { return "Page principale"; }
QCString FR::trPageAbbreviation() { return "p."; }
// The markers are tied to values by number: @0 is the line, @1 the file. A translation may put
// them in any order, as the Finnish text does, but must not renumber them. trDefinedInSourceFile
// has the file as its only value, so there the file is @0.
QCString FR::trDefinedAtLineInSourceFile() { return "Définition à la ligne @0 du fichier @1."; }
QCString FR::trDefinedInSourceFile() { return "Définition dans le fichier @0."; }
QCString FR::trDeprecated() { return "Obsolète"; }
QCString FR::trCollaborationDiagram(const char *clName) { return "Graphe de collaboration de " + text(clName) + ":"; }
QCString FR::trInclDepGraph(const char *fName)
{
  return "Graphe des dépendances par inclusion de " + text(fName) + ":";
}
QCString FR::trConstructorDocumentation() { return "Documentation des constructeurs et destructeur"; }
QCString FR::trGotoSourceCode() { return "Aller au code source de ce fichier."; }
QCString FR::trGotoDocumentation() { return "Aller à la documentation de ce fichier."; }
QCString FR::trPrecondition() { return "Précondition"; }
QCString FR::trPostcondition() { return "Postcondition"; }
QCString FR::trInvariant() { return "Invariant"; }
QCString FR::trInitialValue() { return "Valeur initiale :"; }
QCString FR::trCode() { return "code"; }
QCString FR::trGraphicalHierarchy() { return "Graphe hiérarchique des classes"; }
QCString FR::trGotoGraphicalHierarchy() { return "Aller au graphe hiérarchique des classes"; }
QCString FR::trGotoTextualHierarchy() { return "Aller à la hiérarchie des classes en mode texte"; }
QCString FR::trPageIndex() { return "Index des pages"; }
QCString FR::trNote() { return "Note"; }
QCString FR::trPublicTypes() { return "Types publics"; }
// The C wording drops "publics", since the members of a C structure have no access level. The
// static, protected and private headings that follow have one wording only.
QCString FR::trPublicAttribs() { return optimizeForC() ? "Champs de données" : "Attributs publics"; }
QCString FR::trStaticPublicAttribs() { return "Attributs publics statiques"; }
QCString FR::trProtectedTypes() { return "Types protégés"; }
QCString FR::trProtectedAttribs() { return "Attributs protégés"; }
QCString FR::trStaticProtectedAttribs() { return "Attributs protégés statiques"; }
QCString FR::trPrivateTypes() { return "Types privés"; }
QCString FR::trPrivateAttribs() { return "Attributs privés"; }
QCString FR::trStaticPrivateAttribs() { return "Attributs privés statiques"; }
QCString FR::trTodo() { return "A faire"; }
QCString FR::trTodoList() { return "Liste des choses à faire"; }
QCString FR::trReferencedBy() { return "Référencé par"; }
QCString FR::trRemarks() { return "Remarques"; }
QCString FR::trAttention() { return "Attention"; }
QCString FR::trInclByDepGraph()
{
  return "Ce graphe montre quels fichiers incluent directement ou indirectement ce fichier :";
}
QCString FR::trSince() { return "Depuis"; }
QCString FR::trLegendTitle() { return "Légende du graphe"; }
// A page in mixed markup: documentation commands with a backslash, HTML for lists and picture, and
// C++ sample code between \code and \endcode. The markup has to survive a change of wording, with
// pairs kept closed. The sample declares its classes before they are used as bases, for instance
// Truncated before PublicBase, and a new name for a class has to be carried through to the places
// that refer to it, down to the member in Inherited.
QCString FR::trLegendDocs()
{
  // The long run of literals is a single string by the time the + is evaluated, as is the run
  // after the option. So the text is built from three pieces, with DOT_IMAGE_FORMAT in the middle
  // as the file extension: png gives graph_legend.png. Line ends inside the text exist only where
  // \n is written; where a literal ends without one, its last blank keeps the words apart.
  return "Cette page explique comment interpréter les graphes générés par Lumenta.<p>\n"
         "Considérez l'exemple suivant :\n"
         "\\code\n"
         "/*! Classe invisible à cause d'une troncature */\n"
         "class Invisible { };\n\n"
         "/*! Classe tronquée, la relation d'héritage est masquée */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Classe non documentée avec des commentaires Lumenta */\n"
         "class Undocumented { };\n\n"
         "/*! Classe dérivée par héritage public */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Un modèle de classe */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Classe dérivée par héritage protégé */\n"
         "class ProtectedBase { };\n\n"
         "/*! Classe dérivée par héritage privé */\n"
         "class PrivateBase { };\n\n"
         "/*! Classe utilisée par la classe dérivée */\n"
         "class Used { };\n\n"
         "/*! Super-classe qui hérite de plusieurs autres classes */\n"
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
         "Si la valeur 240 est attribuée au tag \\c MAX_DOT_GRAPH_HEIGHT du fichier de configuration, "
         "cela générera le graphe suivant :"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Les rectangles du graphe ci-dessus ont la signification suivante :\n"
         "</p>\n"
         "<ul>\n"
         "<li>Une boîte pleine grise représente la structure ou la classe qui a généré le graphe.</li>\n"
         "<li>Une boîte avec une bordure noire indique une classe ou une structure documentée.</li>\n"
         "<li>Une boîte avec une bordure grise indique une classe ou une structure non documentée.</li>\n"
         "<li>Une boîte avec une bordure rouge indique une classe ou une structure documentée dont "
         "toutes les relations d'héritage ou de contenu ne sont pas affichées. Un graphe est tronqué "
         "s'il n'entre pas dans les limites spécifiées.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Les flèches ont la signification suivante :\n"
         "</p>\n"
         "<ul>\n"
         "<li>Une flèche bleu foncé est utilisée pour visualiser une relation d'héritage publique "
         "entre deux classes.</li>\n"
         "<li>Une flèche vert foncé est utilisée pour une relation d'héritage protégée.</li>\n"
         "<li>Une flèche rouge foncé est utilisée pour une relation d'héritage privée.</li>\n"
         "<li>Une flèche violette en pointillés est utilisée si une classe est contenue ou utilisée "
         "par une autre classe. La flèche est étiquetée avec la ou les variable(s) qui permettent "
         "d'accéder à la classe ou structure pointée.</li>\n"
         "<li>Une flèche jaune en pointillés indique une relation entre un modèle d'instance et la "
         "classe modèle dont il est instancié. La flèche est étiquetée avec les paramètres de modèle "
         "de l'instance.</li>\n"
         "</ul>\n";
}
QCString FR::trLegend() { return "légende"; }
QCString FR::trTest() { return "Test"; }
QCString FR::trTestList() { return "Liste des tests"; }
QCString FR::trDCOPMethods() { return "Fonctions membres DCOP"; }
QCString FR::trProperties() { return "Propriétés"; }
QCString FR::trPropertyDocumentation() { return "Documentation des propriétés"; }
// Has to stay in step with trCompounds, which gives the same answer for both wordings.
QCString FR::trClasses() { return optimizeForC() ? "Structures de données" : "Classes"; }
QCString FR::trPackage(const char *name) { return "Paquetage " + text(name); }
QCString FR::trPackageList() { return "Liste des paquetages"; }
QCString FR::trPackageListDescription() { return "Liste des paquetages avec une brève description (si disponible) :"; }
QCString FR::trPackages() { return "Paquetages"; }
QCString FR::trDefineValue() { return "Valeur :"; }
QCString FR::trBug() { return "Bogue"; }
QCString FR::trBugList() { return "Liste des bogues"; }
QCString FR::trRTFansicp() { return "1252"; }
QCString FR::trRTFCharSet() { return "0"; }
QCString FR::trRTFGeneralIndex() { return "Index"; }
QCString FR::trClass(bool first_capital, bool singular) { return noun(first_capital, singular, "Classe", "classe"); }
QCString FR::trFile(bool first_capital, bool singular) { return noun(first_capital, singular, "Fichier", "fichier"); }
QCString FR::trNamespace(bool first_capital, bool singular)
{
  // The plural s belongs to "Espace" and not to the end of the phrase, so " de nommage" is added
  // after noun is done: "Espaces de nommage". Handing the whole phrase to noun would put the s in
  // the wrong place.
  return noun(first_capital, singular, "Espace", "espace") + " de nommage";
}
QCString FR::trGroup(bool first_capital, bool singular) { return noun(first_capital, singular, "Groupe", "groupe"); }
QCString FR::trPage(bool first_capital, bool singular) { return noun(first_capital, singular, "Page", "page"); }
QCString FR::trMember(bool first_capital, bool singular) { return noun(first_capital, singular, "Membre", "membre"); }
QCString FR::trGlobal(bool first_capital, bool singular)
{
  // "Global" has an irregular plural, so noun cannot form it. The common part is "Globa" or
  // "globa", completed by "l(e)" or "ux(ales)". That gives "Global(e)" and "Globaux(ales)", with
  // the feminine endings in brackets because the gender of the word described is not known.
  QCString result(first_capital ? "Globa" : "globa");
  result += singular ? "l(e)" : "ux(ales)";
  return result;
}
QCString FR::trAuthor(bool first_capital, bool singular) { return noun(first_capital, singular, "Auteur", "auteur"); }
QCString FR::trReferences() { return "Références"; }
QCString FR::trImplementedFromList(int numEntries) { return "Implémente " + trWriteList(numEntries) + "."; }
QCString FR::trImplementedInList(int numEntries) { return "Implémenté dans " + trWriteList(numEntries) + "."; }
QCString FR::trRTFTableOfContents() { return "Table des matières"; }
QCString FR::trDeprecatedList() { return "Liste des éléments obsolètes"; }
QCString FR::trEvents() { return "Évènements"; }
QCString FR::trEventDocumentation() { return "Documentation des évènements"; }
QCString FR::trPackageTypes() { return "Types de paquetage"; }
QCString FR::trPackageMembers() { return "Fonctions de paquetage"; }
QCString FR::trStaticPackageMembers() { return "Fonctions statiques de paquetage"; }
QCString FR::trPackageAttribs() { return "Attributs de paquetage"; }
QCString FR::trStaticPackageAttribs() { return "Attributs statiques de paquetage"; }
QCString FR::trAll() { return "Tout"; }
QCString FR::trCallGraph() { return "Voici le graphe d'appel pour cette fonction :"; }
QCString FR::trSearchForIndex() { return "Rechercher"; }
QCString FR::trSearchResultsTitle() { return "Résultats de la recherche"; }
QCString FR::trSearchResults(int numDocuments)
{
  // None, one and several have their own sentences; values other than 0 and 1 take the last. The
  // text for one contains its number, while the last contains $num as plain characters that are
  // not replaced here. A rewording must keep that name exactly, or the count would no longer be
  // found.
  if (numDocuments == 0) return "Désolé, aucun document ne correspond à votre requête.";
  if (numDocuments == 1) return "Trouvé <b>1</b> document correspondant à votre requête.";
  return "Trouvé  <b>$num</b> documents correspondant à votre requête. Classé par ordre de pertinence décroissant.";
}
QCString FR::trSearchMatches() { return "Correspondances :"; }
// filename is only read, although the reference is not const; the signature must equal that of the
// virtual function it overrides. The joined text is a new string.
QCString FR::trSourceFile(QCString &filename) { return " Fichier source de " + filename; }
QCString FR::trDirIndex() { return "Hiérarchie des répertoires"; }
QCString FR::trDirDocumentation() { return "Documentation des répertoires"; }
QCString FR::trDirectories() { return "Répertoires"; }
QCString FR::trDirDescription()
{
  return "Cette hiérarchie de répertoire est triée approximativement, mais pas complètement, par ordre "
         "alphabétique :";
}
QCString FR::trDirReference(const char *dirName) { return "Répertoire de référence de " + text(dirName); }
QCString FR::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Répertoire", "répertoire");
}
QCString FR::trOverloadText()
{
  return "Ceci est une fonction membre surchargée, proposée par commodité. Elle diffère de la fonction "
         "ci-dessus uniquement par le(s) argument(s) qu'elle accepte.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString FR::trCallerGraph() { return "Voici le graphe des appelants de cette fonction :"; }
QCString FR::trEnumerationValueDocumentation() { return "Documentation des énumérations"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString FR::trMemberFunctionDocumentationFortran() { return "Documentation des fonctions/subroutines membres"; }
// The texts for Fortran replace classes by data types ("types de données") and speak of
// subroutines next to functions. They do not ask optimizeForC(): the caller decides for Fortran by
// calling these methods instead of the base ones.
QCString FR::trCompoundListFortran() { return "Liste des types de données"; }
QCString FR::trCompoundMembersFortran() { return "Champs de données"; }
QCString FR::trCompoundListDescriptionFortran() { return "Liste des types de données avec une brève description :"; }
QCString FR::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The lead is fixed here, unlike in trCompoundMembersDescription, so a literal goes straight
  // into listOf. With extractAll the links lead to the types that own the members, otherwise to
  // the documentation.
  QCString result = listOf(extractAll, "Liste de tous les membres de types de données ", "avec des liens vers ");
  result += extractAll ? "les types des données auxquels ils appartiennent :"
                       : "la documentation de la structure des données de chaque membre :";
  return result;
}
QCString FR::trCompoundIndexFortran() { return "Index du type de données"; }
QCString FR::trTypeDocumentation() { return "Documentation du type de données"; }
QCString FR::trSubprograms() { return "Fonctions/Subroutines"; }
QCString FR::trSubprogramDocumentation() { return "Documentation de la fonction/subroutine"; }
QCString FR::trDataTypes() { return "Les types de données"; }
QCString FR::trModulesList() { return "Liste des modules"; }
QCString FR::trModulesListDescription(bool extractAll)
{
  return listOf(extractAll, "Liste de tous les modules ", "avec une brève description :");
}
QCString FR::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result("Réference ");
  // Compared with trCompoundReference there is no "de " between the optional "du modèle " and the
  // kind, because the phrases selected by true already contain the preposition. A Struct Foo that
  // is a template ends in "du modèle du type Foo". Adding a "de " here would produce "de du type".
  if (isTemplate) result += "du modèle ";
  result += titlePhrase(compType, true);
  result += text(clName);
  return result;
}
QCString FR::trModuleReference(const char *namespaceName) { return "Référence du module " + text(namespaceName); }
QCString FR::trModulesMembers() { return "Membres du module"; }
QCString FR::trModulesMemberDescription(bool extractAll)
{
  // The lead stops right after "membres" and "du module" opens the rest, so that "documentés "
  // lands next to the noun it describes: "Liste de tous les membres documentés du module avec des
  // liens vers ".
  QCString result = listOf(extractAll, "Liste de tous les membres ", "du module avec des liens vers ");
  result += extractAll ? "la documentation du module de chaque membre :" : "les modules auxquels ils appartiennent :";
  return result;
}
QCString FR::trModulesIndex() { return "Index des modules"; }
QCString FR::trModule(bool first_capital, bool singular) { return noun(first_capital, singular, "Module", "module"); }
QCString FR::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // true switches demonstrative to the Fortran words, for example "ce module" for a Class. The
  // participle is the same for all kinds here and carries the blanks fromFiles relies on.
  return fromFiles(demonstrative(compType, true), " a été générée à partir ", single);
}
QCString FR::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Type", "type"); }
QCString FR::trSubprogram(bool first_capital, bool singular)
{
  // Only the end of the compound takes the plural s, "Sous-programmes", as "sous" never changes.
  // That makes it regular enough for noun.
  return noun(first_capital, singular, "Sous-programme", "sous-programme");
}
QCString FR::trTypeConstraints() { return "Contraintes de type"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString FR::trDirRelation(const char *name) { return "Relation " + text(name); }
QCString FR::trLoading() { return "Chargement..."; }
QCString FR::trGlobalNamespace() { return "Espace de nommage global"; }
QCString FR::trSearching() { return "Recherche..."; }
QCString FR::trNoMatches() { return "Aucune correspondance"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString FR::trDirDependency(const char *name) { return "Graphe des dépendances de répertoire pour " + text(name); }
QCString FR::trFileIn(const char *name) { return "Fichier dans " + text(name); }
QCString FR::trIncludesFileIn(const char *name) { return "Inclut le fichier dans " + text(name); }
// Turns the parts of a date into French text, with the time of day on request. Day and month are
// looked up as names, while the other values are printed as numbers just as they are given.
QCString FR::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // The week starts with Monday at index 0, and dayOfWeek counts from 1, so 1 is Lundi and 7 is
  // Dimanche. A caller with Sunday as 0 would get "?" for it. Being static, the lists are set up
  // once and not on each call; the order of the names is what gives the numbers their meaning.
  static const char *const days[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
  static const char *const months[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                       "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months are counted from 1 as well: 1 reads index 0, Janvier, and 12 reads index 11, Décembre,
  // while 0 and 13 yield "?". The test is done before the subtraction is used as an index, so the
  // bounds have to follow if the list ever changes.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The order in the text is weekday, month, day, year, which is not the order of the parameters;
  // day and year are both plain integers, so the compiler would not notice if they were exchanged.
  // For dayOfWeek 1, month 3 and day 5 the text starts with "Lundi Mars 5", followed by the year.
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  // Without includeTime the hour, minutes and seconds are ignored, and the result ends with the
  // year.
  if (includeTime)
  {
    QCString stime;
    // The precision .2 pads with a zero to two digits: 9, 5 and 7 become " 09:05:07". The blank at
    // the start of the format separates the time from the year, so the append below needs none.
    // The three values are not tested for their range.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString FR::trCiteReferences() { return "Références bibliographiques"; }
QCString FR::trCopyright() { return "Copyright"; }
QCString FR::trDirDepGraph(const char *name)
{
  // Close to trDirDependency, but with a colon at the end, so this text suits a place where the
  // graph follows, and the two should not be exchanged without a look at what comes after them.
  return "Graphe des dépendances de répertoires pour " + text(name) + ":";
}
