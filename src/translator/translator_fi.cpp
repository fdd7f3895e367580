/*
 * Supplies the Finnish wording for generated documentation: a method returns one heading, word or
 * sentence as a QCString, and nothing is kept between calls. Fixed texts are plain literals,
 * others are assembled from the arguments, and some choose between two wordings by asking
 * optimizeForC(). The static functions at the top hold pieces that the base sentences and their
 * Fortran counterparts share, so a change there shows up in more than one method. Sentences with a
 * list of classes get that list from trWriteList. The definitions stop at the texts of release
 * 1.5.4; newer ones are left to the base class TranslatorAdapter_1_6_0.
 */
#include "translator/translator_fi.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Whole words for the singular and the plural.
static QCString wordPair(bool first_capital, bool singular, const char *oneCapital, const char *one,
                         const char *manyCapital, const char *many)
{
  // Number is decided first, then the capital: with both flags false, trClass gets "luokat". Four
  // full words are passed because the stem itself may change in the plural, which an added ending
  // cannot express. Words that keep their stem go through noun instead.
  if (singular) return first_capital ? oneCapital : one;
  return first_capital ? manyCapital : many;
}

// "Tässä on lista kaikista ", "dokumentoiduista " unless everything is
// extracted, then what.
static QCString listOfAll(bool extractAll, const char *what)
{
  // The argument count selects the shared four-argument overload, so the call does not recurse.
  // The lead and the "dokumentoiduista " piece both end in a blank, hence what must start without
  // one. It must also be in the elative plural (-ista, -istä) to agree with "kaikista". For
  // trFileListDescription(false) the pieces read "Tässä on lista kaikista dokumentoiduista
  // tiedostoista lyhyen selitteen kanssa:".
  return listOfAll("Tässä on lista kaikista ", extractAll, "dokumentoiduista ", what);
}

// The kind words of the titles, with their leading blank; Service and
// Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // The fortran flag matters for two kinds only: a Class is called a module and a Struct a type.
  // The results point to string literals, so a caller may keep them and must not free them.
  // compoundReference glues further parts straight onto the word, so an entry must not end in a
  // blank.
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? " moduuli" : " luokka";
    case CompoundTypeScope::Struct: return fortran ? " tyyppi" : " tietue";
    case CompoundTypeScope::Union: return " yhdiste";
    case CompoundTypeScope::Interface: return " rajapinta";
    case CompoundTypeScope::Protocol: return " protokolla";
    case CompoundTypeScope::Category: return " kategoria";
    case CompoundTypeScope::Exception: return " poikkeus";
    default: return "";
  }
}

// The kinds in the allative, for the "generated from" sentences.
static const char *compoundAllative(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // The same Fortran split as in compoundWord, but with the ending -lle, because the word follows
  // "tälle" ("for this"). There is no blank on either side; trGeneratedFromFiles and
  // trGeneratedFromFilesFortran supply both. A kind that gets a word in one of the two switches
  // needs one in the other too, or the title and the sentence would disagree.
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? "moduulille" : "luokalle";
    case CompoundTypeScope::Struct: return fortran ? "tyypille" : "tietueelle";
    case CompoundTypeScope::Union: return "yhdisteelle";
    case CompoundTypeScope::Interface: return "rajapinnalle";
    case CompoundTypeScope::Protocol: return "protokollalle";
    case CompoundTypeScope::Category: return "kategorialle";
    case CompoundTypeScope::Exception: return "poikkeukselle";
    default: return "";
  }
}

// Name, kind word, "malli" for a template and "referenssi", as one word.
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  // Traced for a template class Foo with fortran false: "Foo", then " luokka", "malli" and
  // "referenssi", which gives "Foo luokkamallireferenssi". The only blank comes from the kind
  // word. The order is fixed by Finnish compounding, where the last part is the head of the word
  // and the earlier ones qualify it.
  QCString result = text(clName);
  result += compoundWord(compType, fortran);
  if (isTemplate) result += "malli";
  result += "referenssi";
  return result;
}

// ---- identification -------------------------------------------------------

QCString TranslatorFinnish::idLanguage() { return "finnish"; }
// The doubled backslash leaves a single one in the LaTeX source, and the newline ends the command
// so that the next output starts on a line of its own. The option has to be a language name babel
// knows, otherwise LaTeX reports an error when it loads the package.
QCString TranslatorFinnish::latexLanguageSupportCommand() { return "\\usepackage[finnish]{babel}\n"; }
// Has to name the encoding the literals really have. The Finnish texts are full of ä and ö, which
// take two bytes each in UTF-8, so if the strings were stored in another encoding this value would
// have to change with them; plain ASCII texts would hide the mismatch.
QCString TranslatorFinnish::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorFinnish::trRelatedFunctions() { return "Liittyvät funktiot"; }
QCString TranslatorFinnish::trRelatedSubscript() { return "(Huomaa, että nämä eivät ole jäsenfunktioita.)"; }
QCString TranslatorFinnish::trDetailedDescription() { return "Yksityiskohtainen selite"; }
QCString TranslatorFinnish::trMemberTypedefDocumentation() { return "Jäsentyyppimäärittelyiden dokumentaatio"; }
QCString TranslatorFinnish::trMemberEnumerationDocumentation() { return "Jäsenluettelotyyppien dokumentaatio"; }
QCString TranslatorFinnish::trMemberFunctionDocumentation() { return "Jäsenfunktioiden dokumentaatio"; }
// With the C wording the text speaks of fields (kentät) instead of member data; other methods
// likewise say records (tietueet) instead of classes. The question is put again on each call and
// no answer is stored in the class. Both arms are literals and turn into a QCString on return.
QCString TranslatorFinnish::trMemberDataDocumentation()
{
  return optimizeForC() ? "Kenttien dokumentaatio" : "Jäsendatan dokumentaatio";
}
QCString TranslatorFinnish::trMore() { return "Lisää..."; }
QCString TranslatorFinnish::trListOfAllMembers() { return "Lista kaikista jäsenistä"; }
QCString TranslatorFinnish::trMemberList() { return "Jäsenlista"; }
// First half of a sentence whose second half is trIncludingInheritedMembers. It ends in a blank
// and the other half begins with a comma, so a class name fits between them: "... jäsenistä
// luokassa Foo, sisältäen kaikki perityt jäsenet." Trimming the blank would glue the name to
// "luokassa".
QCString TranslatorFinnish::trThisIsTheListOfAllMembers() { return "Tämä on lista kaikista jäsenistä luokassa "; }
QCString TranslatorFinnish::trIncludingInheritedMembers() { return ", sisältäen kaikki perityt jäsenet."; }
QCString TranslatorFinnish::trGeneratedAutomatically(const char *s)
{
  // The word "projektille" carries the case ending, so the project name can follow it unchanged. A
  // name put where Finnish would have to inflect it could not be handled by simple joining.
  return "Automaattisesti luotu Lumentailla lähdekoodista projektille " + text(s);
}
QCString TranslatorFinnish::trEnumName() { return "luettelotyypin nimi"; }
QCString TranslatorFinnish::trEnumValue() { return "luettelotyypin arvo"; }
QCString TranslatorFinnish::trDefinedIn() { return "määritelty"; }
QCString TranslatorFinnish::trModules() { return "Moduulit"; }
QCString TranslatorFinnish::trClassHierarchy() { return "Luokkahierarkia"; }
QCString TranslatorFinnish::trCompoundList() { return optimizeForC() ? "Tietueet" : "Luokkalista"; }
QCString TranslatorFinnish::trFileList() { return "Tiedostolista"; }
QCString TranslatorFinnish::trCompoundMembers() { return optimizeForC() ? "Tietueen kentät" : "Luokan jäsenet"; }
QCString TranslatorFinnish::trFileMembers() { return optimizeForC() ? "Globaalit" : "Tiedoston jäsenet"; }
QCString TranslatorFinnish::trRelatedPages() { return "Liittyvät sivut"; }
QCString TranslatorFinnish::trExamples() { return "Esimerkit"; }
QCString TranslatorFinnish::trSearch() { return "Etsi"; }
QCString TranslatorFinnish::trClassHierarchyDescription()
{
  return "Tämä periytymislista on lajiteltu karkeasti, mutta ei täysin, aakkosjärjestykseen:";
}
QCString TranslatorFinnish::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll, "tiedostoista lyhyen selitteen kanssa:");
}
QCString TranslatorFinnish::trCompoundListDescription()
{
  return optimizeForC() ? "Tässä ovat tietueet lyhyen selitteen kanssa:"
                        : "Tässä ovat luokat, tietueet ja yhdisteet lyhyen selitteen kanssa:";
}
QCString TranslatorFinnish::trCompoundMembersDescription(bool extractAll)
{
  // Read once into a local because three choices below depend on it; the kind of member and the
  // target of the links must come from the same wording.
  const bool c = optimizeForC();
  // No blank after the member words, since " linkitettyinä " brings one on both sides.
  QCString result = listOfAll(extractAll, c ? "tietuiden ja yhdisteiden kentistä" : "luokkien jäsenistä");
  result += " linkitettyinä ";
  // One of four endings is picked, by extractAll and then by c. If only documented members are
  // listed, the links lead to their documentation, otherwise to the classes or records that own
  // them. With both flags false the whole reads "Tässä on lista kaikista dokumentoiduista luokkien
  // jäsenistä linkitettyinä jokaisen jäsenen luokkadokumentaatioon:". The branches have no braces,
  // so a second statement in either one needs them.
  if (!extractAll)
    result += c ? "jokaisen kentän tietueen/yhdisteen dokumentaatioon:" : "jokaisen jäsenen luokkadokumentaatioon:";
  else
    result += c ? "tietueisiin/yhdisteisiin, joihin ne kuuluvat:" : "luokkiin, joihin ne kuuluvat";
  return result;
}
QCString TranslatorFinnish::trFileMembersDescription(bool extractAll)
{
  // The C wording counts up functions, variables, defines, enumerations and typedefs, each in the
  // elative because they all depend on "kaikista". It is one string split over two literals, which
  // the compiler joins without adding anything; the blank after "ja" is therefore needed.
  QCString result =
      listOfAll(extractAll, optimizeForC() ? "funktioista, muuttujista, määrittelyistä, luettelotyypeistä ja "
                                             "tyyppimäärittelyistä"
                                           : "tiedoston jäsenistä");
  result += " linkitettyinä ";
  // With extractAll the members are linked to the files that hold them, else to the documentation.
  // For true and the wording without C the result is "Tässä on lista kaikista tiedoston jäsenistä
  // linkitettyinä tiedostoihin, joihin ne kuuluvat:".
  result += extractAll ? "tiedostoihin, joihin ne kuuluvat:" : "dokumentaatioon:";
  return result;
}
QCString TranslatorFinnish::trExamplesDescription() { return "Tässä on lista kaikista esimerkeistä:"; }
QCString TranslatorFinnish::trRelatedPagesDescription()
{
  return "Tässä on lista kaikista liittyvistä dokumentaatiosivuista:";
}
QCString TranslatorFinnish::trModulesDescription() { return "Tässä on lista kaikista moduleista:"; }
QCString TranslatorFinnish::trDocumentation() { return "Dokumentaatio"; }
QCString TranslatorFinnish::trModuleIndex() { return "Moduuliluettelo"; }
QCString TranslatorFinnish::trHierarchicalIndex() { return "Hierarkinen luettelo"; }
QCString TranslatorFinnish::trCompoundIndex() { return optimizeForC() ? "Tietueluettelo" : "Luokkaluettelo"; }
QCString TranslatorFinnish::trFileIndex() { return "Tiedostoluettelo"; }
QCString TranslatorFinnish::trModuleDocumentation() { return "Moduulien dokumentaatio"; }
QCString TranslatorFinnish::trClassDocumentation()
{
  return optimizeForC() ? "Tietueiden dokumentaatio" : "Luokkien dokumentaatio";
}
QCString TranslatorFinnish::trFileDocumentation() { return "Tiedostojen dokumentaatio"; }
QCString TranslatorFinnish::trExampleDocumentation() { return "Esimerkkien dokumentaatio"; }
QCString TranslatorFinnish::trPageDocumentation() { return "Sivujen dokumentaatio"; }
QCString TranslatorFinnish::trReferenceManual() { return "Käsikirja"; }
QCString TranslatorFinnish::trDefines() { return "Makrot"; }
QCString TranslatorFinnish::trFuncProtos() { return "Funktioiden prototyypit"; }
QCString TranslatorFinnish::trTypedefs() { return "Tyyppimäärittelyt"; }
QCString TranslatorFinnish::trEnumerations() { return "Luettelotyypit"; }
QCString TranslatorFinnish::trFunctions() { return "Funktiot"; }
QCString TranslatorFinnish::trVariables() { return "Muuttujat"; }
QCString TranslatorFinnish::trEnumerationValues() { return "Luettelotyyppien arvot"; }
QCString TranslatorFinnish::trDefineDocumentation() { return "Makrojen dokumentaatio"; }
QCString TranslatorFinnish::trFunctionPrototypeDocumentation() { return "Funktioprototyyppien dokumentaatio"; }
QCString TranslatorFinnish::trTypedefDocumentation() { return "Tyyppimäärittelyiden dokumentaatio"; }
QCString TranslatorFinnish::trEnumerationTypeDocumentation() { return "Luettelotyyppien dokumentaatio"; }
QCString TranslatorFinnish::trFunctionDocumentation() { return "Funktioiden dokumentaatio"; }
QCString TranslatorFinnish::trVariableDocumentation() { return "Muuttujien dokumentaatio"; }
// Same pair of words as in trClasses further down, and the C word is also the one trCompoundList
// returns. A new term for records should be entered in all three, or headings for the same thing
// would differ.
QCString TranslatorFinnish::trCompounds() { return optimizeForC() ? "Tietueet" : "Luokat"; }
QCString TranslatorFinnish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result("Generoinut ");
  // A null pointer and an empty name both leave the project out. The null test has to come first,
  // as *projName reads through the pointer. Wrapping projName in a QCString makes the + join
  // strings; between a literal and a bare char pointer it would not compile.
  if (projName && *projName) result += "projektille " + QCString(projName) + " ";
  // The text ends in a blank, so that what follows can be appended directly. For a date D and
  // project Foo it is "Generoinut projektille Foo D ", and without a project "Generoinut D ".
  result += text(date) + " ";
  return result;
}
QCString TranslatorFinnish::trWrittenBy() { return "kirjoittanut"; }
// The name stands between an inflected "Luokan" and the noun, so it stays as it is in the source:
// Foo gives "Luokan Foo luokkakaavio". The diagram titles for collaboration and includes follow
// the same pattern with "luokalle" and "tiedostolle" before the name.
QCString TranslatorFinnish::trClassDiagram(const char *clName) { return "Luokan " + text(clName) + " luokkakaavio"; }
QCString TranslatorFinnish::trForInternalUseOnly() { return "Vain sisäiseen käyttöön."; }
QCString TranslatorFinnish::trWarning() { return "Varoitus"; }
QCString TranslatorFinnish::trVersion() { return "Versio"; }
QCString TranslatorFinnish::trDate() { return "Päiväys"; }
QCString TranslatorFinnish::trReturns() { return "Palauttaa"; }
QCString TranslatorFinnish::trSeeAlso() { return "Katso myös"; }
QCString TranslatorFinnish::trParameters() { return "Parametrit"; }
QCString TranslatorFinnish::trExceptions() { return "Poikkeukset"; }
QCString TranslatorFinnish::trGeneratedBy() { return "Generoinut"; }
QCString TranslatorFinnish::trNamespaceList() { return "Nimiavaruus Lista"; }
QCString TranslatorFinnish::trNamespaceListDescription(bool extractAll)
{
  return listOfAll(extractAll, "nimiavaruuksista lyhyen selitteen kanssa:");
}
QCString TranslatorFinnish::trFriends() { return "Ystävät"; }
QCString TranslatorFinnish::trRelatedFunctionDocumentation()
{
  return "Ystävät ja niihin liittyvien funktioiden dokumentaatio";
}
QCString TranslatorFinnish::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                bool isTemplate)
{
  // The last argument picks the kind words: false here, true in trCompoundReferenceFortran. The
  // layout of the title lives in compoundReference, so a change made there keeps the two variants
  // alike.
  return compoundReference(clName, compType, isTemplate, false);
}
QCString TranslatorFinnish::trFileReference(const char *fileName) { return text(fileName) + " tiedostoreferenssi"; }
QCString TranslatorFinnish::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " nimiavaruusreferenssi";
}
// From here the section headings pair an access word (Julkiset, Suojatut, Yksityiset) with what is
// listed. Adjective and noun are both in the nominative plural, so replacing one of the nouns by a
// singular would force a change of the adjectives as well.
QCString TranslatorFinnish::trPublicMembers() { return "Julkiset jäsenfunktiot"; }
QCString TranslatorFinnish::trPublicSlots() { return "Julkiset vastineet"; }
QCString TranslatorFinnish::trSignals() { return "Signaalit"; }
QCString TranslatorFinnish::trStaticPublicMembers() { return "Staattiset julkiset jäsenfunktiot"; }
QCString TranslatorFinnish::trProtectedMembers() { return "Suojatut jäsenfunktiot"; }
QCString TranslatorFinnish::trProtectedSlots() { return "Suojatut vastineet"; }
QCString TranslatorFinnish::trStaticProtectedMembers() { return "Staattiset suojatut jäsenfunktiot"; }
QCString TranslatorFinnish::trPrivateMembers() { return "Yksityiset jäsenfunktiot"; }
QCString TranslatorFinnish::trPrivateSlots() { return "Yksityiset vastineet"; }
QCString TranslatorFinnish::trStaticPrivateMembers() { return "Staattiset yksityiset jäsenfunktiot"; }
// Hands on the count and two separators, the second with the Finnish word for "and". The names of
// the entries are not known here. The blanks are part of the separators, and there is no comma
// before "ja", as Finnish does not write one in a simple list.
QCString TranslatorFinnish::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " ja "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorFinnish::trInheritsList(int numEntries)
{
  // Only a count above 1 takes the plural "luokista"; 0 and 1 share the singular. Starting with a
  // QCString is required, because a literal plus the result of the conditional would be an
  // addition of two pointers. For numEntries 2 the parts are "Periytyy ", "luokista ", the list
  // and the full stop. As trWriteList is virtual, a derived class that overrides it changes this
  // sentence too.
  return QCString("Periytyy ") + (numEntries > 1 ? "luokista " : "luokasta ") + trWriteList(numEntries) + ".";
}
QCString TranslatorFinnish::trInheritedByList(int numEntries)
{
  // The count rule of trInheritsList, but with the inessive "luokissa" or "luokassa" ("in"),
  // because the sentence tells where the class is inherited and not what it comes from. The verb
  // fixes the case, so the nouns cannot be shared between the two methods.
  return QCString("Periytetään ") + (numEntries > 1 ? "luokissa " : "luokassa ") + trWriteList(numEntries) + ".";
}
QCString TranslatorFinnish::trReimplementedFromList(int numEntries)
{
  return QCString("Uudelleentoteuttaa ") + (numEntries > 1 ? "luokat " : "luokan  ") + trWriteList(numEntries) + ".";
}
QCString TranslatorFinnish::trReimplementedInList(int numEntries)
{
  // The class word is in the inessive again, to go with the passive "Uudelleentoteutetaan" ("is
  // reimplemented in"). The active verb in trReimplementedFromList takes the classes as its object
  // instead, which is why the two need different endings.
  return QCString("Uudelleentoteutetaan ") + (numEntries > 1 ? "luokissa " : "luokassa ") + trWriteList(numEntries) +
         ".";
}
QCString TranslatorFinnish::trNamespaceMembers() { return "Nimiavaruuden jäsenet"; }
QCString TranslatorFinnish::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "nimiavaruuden jäsenistä linkitettynä ");
  result += extractAll ? "nimiavaruuden dokumentaatioon johon ne kuuluvat:" : "nimiavaruuksiin joihin ne kuuluvat:";
  return result;
}
QCString TranslatorFinnish::trNamespaceIndex() { return "Nimiavaruuksien luettelo"; }
QCString TranslatorFinnish::trNamespaceDocumentation() { return "Nimiavaruuden dokumentaatio"; }
QCString TranslatorFinnish::trNamespaces() { return "Nimiavaruudet"; }
QCString TranslatorFinnish::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The sentence grows in three steps: "Dokumentaatio tälle ", the kind in the allative, then the
  // tail chosen by single. The tail starts with a blank because the kind word ends without one. A
  // Struct made from several files gives "Dokumentaatio tälle tietueelle luotiin seuraavista
  // tiedostoista:".
  QCString result("Dokumentaatio tälle ");
  result += compoundAllative(compType, false);
  result += single ? " luotiin seuraavasta tiedostosta:" : " luotiin seuraavista tiedostoista:";
  return result;
}
QCString TranslatorFinnish::trAlphabeticalList() { return "Aakkosellinen lista"; }
QCString TranslatorFinnish::trReturnValues() { return "Paluuarvot"; }
QCString TranslatorFinnish::trMainPage() { return "Pääsivu"; }
QCString TranslatorFinnish::trPageAbbreviation() { return "s."; }
// @0 is the line and @1 the file. The number binds a marker to its value, not its position, which
// lets the Finnish sentence name the file first while the French one starts with the line.
// Swapping the numbers would swap the values.
QCString TranslatorFinnish::trDefinedAtLineInSourceFile() { return "Määrittely tiedoston @1 rivillä @0."; }
QCString TranslatorFinnish::trDefinedInSourceFile() { return "Määrittely tiedostossa @0."; }
QCString TranslatorFinnish::trDeprecated() { return "Vanhentunut"; }
QCString TranslatorFinnish::trCollaborationDiagram(const char *clName)
{
  return "Yhteistyökaavio luokalle " + text(clName) + ":";
}
QCString TranslatorFinnish::trInclDepGraph(const char *fName)
{
  return "Sisällytysriippuvuuskaavio tiedostolle " + text(fName) + ":";
}
QCString TranslatorFinnish::trConstructorDocumentation() { return "Rakentajien & purkajien dokumentaatio"; }
QCString TranslatorFinnish::trGotoSourceCode() { return "Siirry tämän tiedoston lähdekoodiin."; }
QCString TranslatorFinnish::trGotoDocumentation() { return "Siirry tämän tiedoston dokumentaatioon."; }
QCString TranslatorFinnish::trPrecondition() { return "Esiehto"; }
QCString TranslatorFinnish::trPostcondition() { return "Jälkiehto"; }
QCString TranslatorFinnish::trInvariant() { return "Invariantti"; }
QCString TranslatorFinnish::trInitialValue() { return "Alkuarvo:"; }
QCString TranslatorFinnish::trCode() { return "koodi"; }
QCString TranslatorFinnish::trGraphicalHierarchy() { return "Graafinen luokkahierarkia"; }
QCString TranslatorFinnish::trGotoGraphicalHierarchy() { return "Siirry graafiseen luokkahierarkiaan"; }
QCString TranslatorFinnish::trGotoTextualHierarchy() { return "Siirry tekstimuotoiseen luokkahierarkiaan"; }
QCString TranslatorFinnish::trPageIndex() { return "Sivuhakemisto"; }
QCString TranslatorFinnish::trNote() { return "Huomautus"; }
QCString TranslatorFinnish::trPublicTypes() { return "Julkiset tyypit"; }
// In the C wording this heading equals trCompoundMembers, since a C structure has fields but no
// access levels. The static, protected and private attribute headings have a single wording.
QCString TranslatorFinnish::trPublicAttribs() { return optimizeForC() ? "Tietueen kentät" : "Julkiset attribuutit"; }
QCString TranslatorFinnish::trStaticPublicAttribs() { return "Staattiset julkiset attribuutit"; }
QCString TranslatorFinnish::trProtectedTypes() { return "Suojatut tyypit"; }
QCString TranslatorFinnish::trProtectedAttribs() { return "Suojatut attribuutit"; }
QCString TranslatorFinnish::trStaticProtectedAttribs() { return "Staattiset suojatut attribuutit"; }
QCString TranslatorFinnish::trPrivateTypes() { return "Yksityiset tyypit"; }
QCString TranslatorFinnish::trPrivateAttribs() { return "Yksityiset attribuutit"; }
QCString TranslatorFinnish::trStaticPrivateAttribs() { return "Staattiset yksityiset attribuutit"; }
QCString TranslatorFinnish::trTodo() { return "Vielä tehtävänä"; }
QCString TranslatorFinnish::trTodoList() { return "Tehtävälista"; }
QCString TranslatorFinnish::trReferencedBy() { return "Viitattu"; }
QCString TranslatorFinnish::trRemarks() { return "Huomioita"; }
QCString TranslatorFinnish::trAttention() { return "Huomio"; }
QCString TranslatorFinnish::trInclByDepGraph()
{
  return "Tämä kaavio näyttää, mitkä tiedostot suorasti tai epäsuorasti sisällyttävät tämän tiedoston";
}
QCString TranslatorFinnish::trSince() { return "Lähtien"; }
QCString TranslatorFinnish::trLegendTitle() { return "Kaavion selite"; }
// The legend mixes documentation commands with HTML. \code and \endcode have to remain a pair, and
// the lists and paragraphs must stay closed, or the rest of the page would be taken for code or
// list text. The comment signs in the sample are string content. A class renamed in its own
// declaration must also be renamed where it is used: JulkinenKanta, for instance, returns in the
// base list of Periytetty.
QCString TranslatorFinnish::trLegendDocs()
{
  // Neighbouring literals are merged before any + is applied, so only two additions take place:
  // the picture's extension from the options, then the remaining text. With DOT_IMAGE_FORMAT set
  // to png the source of the image becomes graph_legend.png. The dot is already in the literal, so
  // the option has to hold the bare extension.
  return "Tämä sivu selittää, kuinka Lumentan luomia kaavioita tulkitaan.<p>\n"
         "Tarkastellaan seuraavaa esimerkkiä:\n"
         "\\code\n"
         "/*! Näkymätön luokka katkaisun vuoksi */\n"
         "class Nakymaton { };\n\n"
         "/*! Katkaistu luokka, periytymissuhde on piilotettu */\n"
         "class Katkaistu : public Nakymaton { };\n\n"
         "/* Luokkaa ei ole dokumentoitu dokumentaatiokommentein */\n"
         "class Dokumentoimaton { };\n\n"
         "/*! Julkista periyttämistä käyttäen periytetty luokka */\n"
         "class JulkinenKanta : public Katkaistu { };\n\n"
         "/*! Malliluokka */\n"
         "template<class T> class Malli { };\n\n"
         "/*! Suojeltua periytymistä käyttäen periytetty luokka */\n"
         "class SuojeltuKanta { };\n\n"
         "/*! Yksityistä periytymistä käyttäen periytetty luokka */\n"
         "class YksityisKanta { };\n\n"
         "/*! Luokka jota periytetty luokka käyttää */\n"
         "class Kaytetty { };\n\n"
         "/*! Luokka joka periytyy useammasta muusta luokasta */\n"
         "class Periytetty : public JulkinenKanta,\n"
         "                   protected SuojeltuKanta,\n"
         "                   private YksityisKanta,\n"
         "                   public Dokumentoimaton,\n"
         "                   public Malli<int>\n"
         "{\n"
         "  private:\n"
         "    Kaytetty *m_kaytettyLuokka;\n"
         "};\n"
         "\\endcode\n"
         "Tuloksena on seuraavanlainen kaavio:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Ylläolevassa kaaviossa laatikoilla on seuraavat merkitykset:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Täytetty harmaa laatikko esittää tietuetta tai luokkaa, jolle kaavio on luotu.</li>\n"
         "<li>Mustareunainen laatikko esittää dokumentoitua tietuetta tai luokkaa.</li>\n"
         "<li>Harmaareunainen laatikko esittää dokumentoimatonta tietuetta tai luokkaa.</li>\n"
         "<li>Punareunainen laatikko esittää dokumentoitua tietuetta tai luokkaa, jonka kaikkia "
         "periytymis- tai sisällyssuhteita ei ole näytetty, koska kaavio on katkaistu mahtuakseen "
         "rajoihinsa.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Nuolilla on seuraavat merkitykset:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Tummansinistä nuolta käytetään osoittamaan julkista periytymistä kahden luokan välillä.</li>\n"
         "<li>Tummanvihreää nuolta käytetään suojellussa periytymisessä.</li>\n"
         "<li>Tummanpunaista nuolta käytetään yksityisessä periytymisessä.</li>\n"
         "<li>Purppuranväristä katkoviivaa käytetään, jos luokka sisältyy tai on toisen luokan käyttämä; "
         "nuoli nimetään muuttujilla, joiden kautta luokkaan päästään.</li>\n"
         "<li>Keltainen katkoviivanuoli yhdistää malli-instanssin ja mallin, josta se on luotu; "
         "nuoli nimetään instanssin malliparametreilla.</li>\n"
         "</ul>\n";
}
QCString TranslatorFinnish::trLegend() { return "selite"; }
QCString TranslatorFinnish::trTest() { return "Testi"; }
QCString TranslatorFinnish::trTestList() { return "Testilista"; }
QCString TranslatorFinnish::trDCOPMethods() { return "DCOP-jäsenfunktiot"; }
QCString TranslatorFinnish::trProperties() { return "Ominaisuudet"; }
QCString TranslatorFinnish::trPropertyDocumentation() { return "Ominaisuuksien dokumentaatio"; }
QCString TranslatorFinnish::trClasses() { return optimizeForC() ? "Tietueet" : "Luokat"; }
QCString TranslatorFinnish::trPackage(const char *name) { return "Paketti " + text(name); }
QCString TranslatorFinnish::trPackageList() { return "Pakettilista"; }
QCString TranslatorFinnish::trPackageListDescription()
{
  return "Tässä ovat paketit lyhyiden selitysten kanssa (jos saatavilla):";
}
QCString TranslatorFinnish::trPackages() { return "Paketit"; }
QCString TranslatorFinnish::trDefineValue() { return "Arvo:"; }
QCString TranslatorFinnish::trBug() { return "Bugi"; }
QCString TranslatorFinnish::trBugList() { return "Bugilista"; }
QCString TranslatorFinnish::trRTFansicp() { return "1252"; }
QCString TranslatorFinnish::trRTFCharSet() { return "0"; }
QCString TranslatorFinnish::trRTFGeneralIndex() { return "Hakemisto"; }
QCString TranslatorFinnish::trClass(bool first_capital, bool singular)
{
  // The plural of "luokka" has one k fewer, "luokat". Adding a "t" to the singular would give a
  // wrong form, so the plurals are spelled out.
  return wordPair(first_capital, singular, "Luokka", "luokka", "Luokat", "luokat");
}
QCString TranslatorFinnish::trFile(bool first_capital, bool singular)
{
  // The stem stays whole in the plural, so capital form, small form and the ending are enough:
  // "tiedosto" and "t" make "tiedostot". Before using this for a new word, check that its plural
  // does not alter the stem; if it does, wordPair is the one to call.
  return noun(first_capital, singular, "Tiedosto", "tiedosto", "t");
}
QCString TranslatorFinnish::trNamespace(bool first_capital, bool singular)
{
  // Another changing stem: the final s of "nimiavaruus" turns into a d before the ending,
  // "nimiavaruudet".
  return wordPair(first_capital, singular, "Nimiavaruus", "nimiavaruus", "Nimiavaruudet", "nimiavaruudet");
}
QCString TranslatorFinnish::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Ryhmä", "ryhmä", "t");
}
QCString TranslatorFinnish::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Sivu", "sivu", "t");
}
QCString TranslatorFinnish::trMember(bool first_capital, bool singular)
{
  // "Jäsen" ends in a consonant and therefore takes "et" where the words ending in a vowel take
  // "t": "jäsenet".
  return noun(first_capital, singular, "Jäsen", "jäsen", "et");
}
QCString TranslatorFinnish::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Globaali", "globaali", "t");
}
QCString TranslatorFinnish::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tekijä", "tekijä", "t");
}
QCString TranslatorFinnish::trReferences() { return "Viittaukset"; }
QCString TranslatorFinnish::trImplementedFromList(int numEntries)
{
  return "Toteuttaa luokan " + trWriteList(numEntries) + ".";
}
QCString TranslatorFinnish::trImplementedInList(int numEntries)
{
  return "Toteutettu luokassa " + trWriteList(numEntries) + ".";
}
QCString TranslatorFinnish::trRTFTableOfContents() { return "Sisällysluettelo"; }
QCString TranslatorFinnish::trDeprecatedList() { return "Vanhentuneiden lista"; }
QCString TranslatorFinnish::trEvents() { return "Tapahtumat"; }
QCString TranslatorFinnish::trEventDocumentation() { return "Tapahtumien dokumentaatio"; }
QCString TranslatorFinnish::trPackageTypes() { return "Paketin tyypit"; }
QCString TranslatorFinnish::trPackageMembers() { return "Paketin funktiot"; }
QCString TranslatorFinnish::trStaticPackageMembers() { return "Paketin staattiset funktiot"; }
QCString TranslatorFinnish::trPackageAttribs() { return "Paketin attribuutit"; }
QCString TranslatorFinnish::trStaticPackageAttribs() { return "Paketin staattiset attribuutit"; }
QCString TranslatorFinnish::trAll() { return "Kaikki"; }
QCString TranslatorFinnish::trCallGraph() { return "Tässä on kutsukaavio tälle funktiolle:"; }
QCString TranslatorFinnish::trSearchForIndex() { return "Etsi"; }
QCString TranslatorFinnish::trSearchResultsTitle() { return "Hakutulokset"; }
QCString TranslatorFinnish::trSearchResults(int numDocuments)
{
  // Zero, one and many need three sentences, since noun, pronoun and verb change together:
  // "dokumentti, joka vastasi" for one, "dokumenttia, jotka vastasivat" for more. Values other
  // than 0 and 1 reach the last line. There $num is returned as literal text, so the number has to
  // be put in by whoever uses the sentence.
  if (numDocuments == 0) return "Valitettavasti yksikään dokumentti ei vastannut hakuasi.";
  if (numDocuments == 1) return "Löytyi <b>1</b> dokumentti, joka vastasi hakuasi.";
  return "Löytyi <b>$num</b> dokumenttia, jotka vastasivat hakuasi. Parhaat tulokset näytetään ensin.";
}
QCString TranslatorFinnish::trSearchMatches() { return "Osumat:"; }
// The parameter is a non-const reference and must stay one to match the function being overridden.
// Nothing is written to it: the + builds a new string and the caller's name is unchanged.
QCString TranslatorFinnish::trSourceFile(QCString &filename) { return filename + " lähdekooditiedosto"; }
QCString TranslatorFinnish::trDirIndex() { return "Hakemistohierarkia"; }
QCString TranslatorFinnish::trDirDocumentation() { return "Hakemistojen dokumentaatio"; }
QCString TranslatorFinnish::trDirectories() { return "Hakemistot"; }
QCString TranslatorFinnish::trDirDescription()
{
  return "Tämä hakemistohierarkia on järjestetty karkeasti, mutta ei täysin, aakkosjärjestykseen:";
}
QCString TranslatorFinnish::trDirReference(const char *dirName) { return text(dirName) + " hakemistoreferenssi"; }
QCString TranslatorFinnish::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Hakemisto", "hakemisto", "t");
}
QCString TranslatorFinnish::trOverloadText()
{
  return "Tämä on ylikuormitettu jäsenfunktio, ja se on tarjottu käytön helpottamiseksi. Se eroaa "
         "ylläolevasta funktiosta ainoastaan hyväksymiltään parametreilta.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorFinnish::trCallerGraph() { return "Tässä on kutsukaavio tälle funktiolle:"; }
QCString TranslatorFinnish::trEnumerationValueDocumentation() { return "Luettelotyypin arvojen dokumentaatio"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorFinnish::trMemberFunctionDocumentationFortran()
{
  // The Fortran variants are methods of their own and not a flag on the base texts, so the choice
  // between them lies with the caller. They speak of data types (tietotyypit) where the base texts
  // have classes, and add subprograms (aliohjelmat) to functions.
  return "Jäsenfunktioiden/aliohjelmien dokumentaatio";
}
QCString TranslatorFinnish::trCompoundListFortran() { return "Tietotyyppien lista"; }
QCString TranslatorFinnish::trCompoundMembersFortran() { return "Kentät"; }
QCString TranslatorFinnish::trCompoundListDescriptionFortran()
{
  return "Tässä ovat tietotyypit lyhyiden selitysten kanssa:";
}
QCString TranslatorFinnish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // No C wording is needed here, so optimizeForC() is not asked. The list is continued with ",
  // sekä linkit " ("and links"), and both endings are therefore in a case that means "to": the
  // types the members belong to, or the documentation when only documented members are shown.
  QCString result = listOfAll(extractAll, "tietotyyppien jäsenistä");
  result += ", sekä linkit ";
  result += extractAll ? "tietotyyppeihin, joihin ne kuuluvat:" : "tietueen dokumentaatioon jokaiselle jäsenelle";
  return result;
}
QCString TranslatorFinnish::trCompoundIndexFortran() { return "Tietotyyppien luettelo"; }
QCString TranslatorFinnish::trTypeDocumentation() { return "Tietotyyppien dokumentaatio"; }
QCString TranslatorFinnish::trSubprograms() { return "Funktiot/aliohjelmat"; }
QCString TranslatorFinnish::trSubprogramDocumentation() { return "Funktioiden/aliohjelmien dokumentaatio"; }
QCString TranslatorFinnish::trDataTypes() { return "Tietotyypit"; }
QCString TranslatorFinnish::trModulesList() { return "Moduulilista"; }
QCString TranslatorFinnish::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll, "moduuleista lyhyiden selitysten kanssa:");
}
QCString TranslatorFinnish::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                       bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, true);
}
QCString TranslatorFinnish::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " moduulin referenssi";
}
QCString TranslatorFinnish::trModulesMembers() { return "Moduulin jäsenet"; }
QCString TranslatorFinnish::trModulesMemberDescription(bool extractAll)
{
  // Put together by hand because "moduulin" stands between "lista" and "kaikista", which the fixed
  // lead of listOfAll does not allow. "dokumentoiduista " is again left out when everything is
  // extracted, and it ends in a blank so that "jäsenistä" can follow either way.
  QCString result("Tässä on lista moduulin kaikista ");
  if (!extractAll) result += "dokumentoiduista ";
  result += "jäsenistä, sekä linkit ";
  result += extractAll ? "moduulin dokumentaatioon jokaiselle jäsenelle:" : "moduuleihin, joihin ne kuuluvat:";
  return result;
}
QCString TranslatorFinnish::trModulesIndex() { return "Moduuliluettelo"; }
QCString TranslatorFinnish::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Moduuli", "moduuli", "t");
}
QCString TranslatorFinnish::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // Matches trGeneratedFromFiles except for the true handed to compoundAllative. A Class and a
  // single file give "Dokumentaatio tälle moduulille luotiin seuraavasta tiedostosta:". A
  // rewording of the sentence has to be made in both methods.
  QCString result("Dokumentaatio tälle ");
  result += compoundAllative(compType, true);
  result += " luotiin ";
  result += single ? "seuraavasta tiedostosta:" : "seuraavista tiedostoista:";
  return result;
}
QCString TranslatorFinnish::trType(bool first_capital, bool singular)
{
  // "Tyyppi" drops a p in the plural, "tyypit", so it needs the full words as "luokka" does.
  // "Aliohjelma" in the next method keeps its stem and gets by with an ending.
  return wordPair(first_capital, singular, "Tyyppi", "tyyppi", "Tyypit", "tyypit");
}
QCString TranslatorFinnish::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Aliohjelma", "aliohjelma", "t");
}
// Last text defined for Finnish. A text of a later release can only be added below once the header
// declares it; until then a call to it ends up in the base class.
QCString TranslatorFinnish::trTypeConstraints() { return "Tyyppirajoitteet"; }
