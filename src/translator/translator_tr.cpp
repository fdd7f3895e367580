/*
 * Supplies the Turkish wording of a documentation generator: headings, short sentences and the
 * graph legend, handed back as QCString values. Most methods return one fixed literal; the others
 * choose between variants or put names, counts and list markers into a sentence. A few static
 * functions at the top build the sentences that several methods share, and the Fortran methods
 * reuse them with a flag set or with their own nouns. The result depends on the arguments and on
 * the options read during the call. No method keeps state between calls, so they can be called in
 * any order.
 */
#include "translator/translator_tr.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The kind words of the page titles (with a leading blank) and of the
// "generated from" sentences; Service and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran, bool title)
{
  // Only Class, Struct and Interface look at the fortran flag; Union, Protocol, Category and
  // Exception have the same word in both modes. Inside each case, title chooses between the
  // capitalised form for headings and the lower-case form for running text.
  switch (compType)
  {
    // In Fortran mode a class is presented as a module, so the same Class value reads "Sınıf" in
    // one mode and "Modül" in the other.
    case CompoundTypeScope::Class: return fortran ? (title ? " Modül" : "modül") : (title ? " Sınıf" : "sınıf");
    case CompoundTypeScope::Struct:
      // Fortran calls its structures types, hence "Tip". The other wording keeps the C++ keyword
      // in brackets beside the Turkish word so that readers can match it with the source.
      return fortran ? (title ? " Tip" : "tip") : (title ? " Yapı(Struct)" : "yapı(struct)");
    case CompoundTypeScope::Union: return title ? " Birleşim(Union)" : "birleşim(union)";
    case CompoundTypeScope::Interface:
      return fortran ? (title ? " Arayüz" : "arayüz") : (title ? " Arayüz(Interface)" : "arayüz(interface)");
    case CompoundTypeScope::Protocol: return title ? " Protokol" : "protokol";
    case CompoundTypeScope::Category: return title ? " Kategori" : "kategori";
    case CompoundTypeScope::Exception: return title ? " İstisna" : "istisna";
    // An empty word lets callers append the result without testing it first. Because of this
    // default a compiler has no reason to warn about an enumerator without a case, so a new kind
    // that needs a word must be added here by hand.
    default: return "";
  }
}

// Joins a page title in the fixed order name, kind word, template word, closing word. A template
// struct Foo gives "Foo Yapı(Struct) Şablon Referans", and with fortran set "Foo Tip Şablon
// Referans".
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  QCString result = text(clName);
  // The title form brings its own leading blank, so none is added here. For a kind without a word
  // nothing is appended at all and the title stays evenly spaced, as in "Foo Referans".
  result += compoundWord(compType, fortran, true);
  if (isTemplate) result += " Şablon";
  result += " Referans";
  return result;
}

// Builds the sentence that introduces the list of source files. For a class with single true it
// reads "Bu sınıf için dokümantasyon aşağıdaki dosyadan üretilmiştir:", and with single false
// "dosyadan" becomes "dosyalardan".
static QCString generatedFromFiles(CompoundTypeScope::CompoundType compType, bool single, bool fortran)
{
  QCString result("Bu ");
  result += compoundWord(compType, fortran, false);
  // This piece stops in the middle of a word: "dosya" is the bare stem, and the endings follow in
  // the next two steps. A blank after it would split the word.
  result += " için dokümantasyon aşağıdaki dosya";
  // Turkish stacks its endings, plural first and case after it, so "lar" has to come between
  // "dosya" and "dan". Only the plural is optional; the case ending is needed for one file as well
  // as for several.
  if (!single) result += "lar";
  result += "dan üretilmiştir:";
  return result;
}

// "Bu liste tüm ", "dokümante edilmiş " unless everything is extracted,
// then the rest.
static QCString listOfAll(bool extractAll, const char *what)
{
  // Calls the overload with four arguments, so this is not a recursion. Both opening pieces end in
  // a blank, and the text in what must therefore start directly with its first word. With
  // extractAll false, "dosyaları ..." becomes "Bu liste tüm dokümante edilmiş dosyaları ...".
  return listOfAll("Bu liste tüm ", extractAll, "dokümante edilmiş ", what);
}

// ---- identification -------------------------------------------------------

QCString TranslatorTurkish::idLanguage() { return "turkish"; }
QCString TranslatorTurkish::latexLanguageSupportCommand() { return QCString(); }
// The literals in this file contain letters outside ASCII, such as ş, ğ and İ. The file has to
// stay saved in the encoding named here, or the bytes handed out will not match it.
QCString TranslatorTurkish::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorTurkish::trRelatedFunctions() { return "İlgili Fonksiyonlar"; }
QCString TranslatorTurkish::trRelatedSubscript() { return "(Not: Bu fonksiyonlar üye fonksiyon değildir.)"; }
QCString TranslatorTurkish::trDetailedDescription() { return "Ayrıntılı tanımlama"; }
QCString TranslatorTurkish::trMemberTypedefDocumentation() { return "Üye Typedef Dokümantasyonu"; }
QCString TranslatorTurkish::trMemberEnumerationDocumentation() { return "Üye Enümerasyon Dokümantasyonu"; }
QCString TranslatorTurkish::trMemberFunctionDocumentation() { return "Üye Fonksiyon Dokümantasyonu"; }
// The same pattern recurs below: optimizeForC() is asked on every call and nothing is cached, so
// the text follows the setting in force at that moment. In the C variant a structure has fields
// ("Alan") rather than member data.
QCString TranslatorTurkish::trMemberDataDocumentation()
{
  return optimizeForC() ? "Alan Dokümantasyonu" : "Üye Veri Dokümantasyonu";
}
QCString TranslatorTurkish::trMore() { return "Ayrıntılar..."; }
QCString TranslatorTurkish::trListOfAllMembers() { return "Tüm üyelerin listesi"; }
QCString TranslatorTurkish::trMemberList() { return "Üye Listesi"; }
// A fragment rather than a full sentence. The colon and the trailing blank leave room for what is
// put after it, so the blank is part of the text and must not be trimmed.
QCString TranslatorTurkish::trThisIsTheListOfAllMembers() { return "Şu sınıfın tüm üyelerinin listesidir: "; }
// The counterpart that closes such a sentence: it begins with blanks and ends with the full stop,
// so it can be set directly behind a preceding word.
QCString TranslatorTurkish::trIncludingInheritedMembers() { return "  (kalıtımla gelen üyeleri de içerir)."; }
QCString TranslatorTurkish::trGeneratedAutomatically(const char *s)
{
  QCString result("Lumenta tarafından");
  if (s) result += QCString(s) + " için ";
  result += " kaynak koddan otomatik üretilmiştir.";
  return result;
}
QCString TranslatorTurkish::trEnumName() { return "enum adı"; }
QCString TranslatorTurkish::trEnumValue() { return "enum değeri"; }
QCString TranslatorTurkish::trDefinedIn() { return "tanımlandığı yer"; }
QCString TranslatorTurkish::trModules() { return "Modüller"; }
QCString TranslatorTurkish::trClassHierarchy() { return "Sınıf Hiyerarşisi"; }
// For C this is "Veri Yapıları", the same words that trCompounds and trClasses return in that
// mode. Outside C they differ: "Sınıf Listesi" here, "Sınıflar" there. Code that tells pages apart
// by their title cannot rely on these texts.
QCString TranslatorTurkish::trCompoundList() { return optimizeForC() ? "Veri Yapıları" : "Sınıf Listesi"; }
QCString TranslatorTurkish::trFileList() { return "Dosya Listesi"; }
QCString TranslatorTurkish::trCompoundMembers() { return optimizeForC() ? "Veri Alanları" : "Sınıf Üyeleri"; }
QCString TranslatorTurkish::trFileMembers() { return optimizeForC() ? "Globaller" : "Dosya Üyeleri"; }
QCString TranslatorTurkish::trRelatedPages() { return "İlgili Sayfalar"; }
QCString TranslatorTurkish::trExamples() { return "Örnekler"; }
QCString TranslatorTurkish::trSearch() { return "Ara"; }
QCString TranslatorTurkish::trClassHierarchyDescription()
{
  return "Bu kalıtım listesi tamamen olmasa da yaklaşık olarak alfabetik sıraya konulmuştur:";
}
// The passed text starts with its noun in the accusative ("dosyaları"), because it is the object
// of the sentence that listOfAll opens. A bare "dosyalar" would not fit the grammar.
QCString TranslatorTurkish::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll, "dosyaları kısa açıklamalarıyla göstermektedir:");
}
QCString TranslatorTurkish::trCompoundListDescription()
{
  return optimizeForC() ? "Kısa tanımlarıyla birlikte veri yapıları:"
                        : "Kısa tanımlarıyla sınıflar, yapılar (struct), birleşimler(union) ve arayüzler:";
}
// Two settings combine into four sentences. optimizeForC() chooses the vocabulary, structures and
// unions or classes, in both halves; extractAll decides whether "dokümante edilmiş" appears and
// where the links are said to lead.
QCString TranslatorTurkish::trCompoundMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, optimizeForC() ? "yapı(struct) ve birleşim(union) yapılarını içerir"
                                                         : "sınıf üyelerini içerir");
  // The joining word carries a blank on both sides, since the first half ends and the second half
  // begins without one.
  result += " ve ";
  bool c = optimizeForC();
  // With extractAll set, the links are described as leading to the structure or class that a
  // member belongs to; otherwise they lead to the documentation of that structure or class. The
  // wording has to agree with the opening, which speaks of documented members only in the second
  // case.
  if (extractAll)
    result += c ? "ait olduğu yapı(struct)/birleşime(union) bağlar:" : "ait olduğu sınıfa bağlar:";
  else
    result += c ? "her alanı yapı(struct)/birleşim(union) dokümantasyonuna bağlar:"
                : "her üye için sınıf dokümantasyonuna bağlar:";
  return result;
}
// The C variant spells out what a file can hold, namely functions, variables, macros, enumerations
// and typedefs, where the other one simply says file members. A further kind of C entity would
// have to be added to that sentence by hand.
QCString TranslatorTurkish::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, optimizeForC() ? "fonksiyonları, değişkenleri, makroları, enümerasyonları ve "
                                                           "typedef'leri içerir"
                                                         : "dosya üyelerini içerir");
  result += " ve ";
  result += extractAll ? "ait olduğu dosyalar bağlar:" : "dokümantasyona bağlar:";
  return result;
}
QCString TranslatorTurkish::trExamplesDescription() { return "Tüm örneklerin listesi aşağıdadır:"; }
QCString TranslatorTurkish::trRelatedPagesDescription()
{
  return "İlgili tüm dokümantasyon sayfalarının listesi aşağıdadır:";
}
QCString TranslatorTurkish::trModulesDescription() { return "Tüm modüllerin listesi:"; }
QCString TranslatorTurkish::trDocumentation() { return "Dokümantasyonu"; }
QCString TranslatorTurkish::trModuleIndex() { return "Modül İndeksi"; }
QCString TranslatorTurkish::trHierarchicalIndex() { return "Hiyerarşik İndeks"; }
QCString TranslatorTurkish::trCompoundIndex() { return optimizeForC() ? "Veri Yapıları İndeksi" : "Sınıf İndeksi"; }
QCString TranslatorTurkish::trFileIndex() { return "Dosya İndeksi"; }
QCString TranslatorTurkish::trModuleDocumentation() { return "Modül Dokümantasyonu"; }
QCString TranslatorTurkish::trClassDocumentation()
{
  return optimizeForC() ? "Veri Yapıları Dokümantasyonu" : "Sınıf Dokümantasyonu";
}
QCString TranslatorTurkish::trFileDocumentation() { return "Dosya Dokümantasyonu"; }
QCString TranslatorTurkish::trExampleDocumentation() { return "Örnek Dokümantasyonu"; }
QCString TranslatorTurkish::trPageDocumentation() { return "Sayfa Dokümantasyonu"; }
QCString TranslatorTurkish::trReferenceManual() { return "Referans Kitabı"; }
QCString TranslatorTurkish::trDefines() { return "Makrolar"; }
QCString TranslatorTurkish::trFuncProtos() { return "Fonksiyon Prototipleri"; }
QCString TranslatorTurkish::trTypedefs() { return "Typedef'ler"; }
QCString TranslatorTurkish::trEnumerations() { return "Enümerasyonlar"; }
QCString TranslatorTurkish::trFunctions() { return "Fonksiyonlar"; }
QCString TranslatorTurkish::trVariables() { return "Değişkenler"; }
QCString TranslatorTurkish::trEnumerationValues() { return "Enümeratör"; }
QCString TranslatorTurkish::trDefineDocumentation() { return "Makro Tanımlama Dokümantasyonu"; }
QCString TranslatorTurkish::trFunctionPrototypeDocumentation() { return "Fonksiyon Prototip Dokümantasyonu"; }
QCString TranslatorTurkish::trTypedefDocumentation() { return "Typedef Dokümantasyonu"; }
QCString TranslatorTurkish::trEnumerationTypeDocumentation() { return "Enümerasyon Tipi Dokümantasyonu"; }
QCString TranslatorTurkish::trFunctionDocumentation() { return "Fonksiyon Dokümantasyonu"; }
QCString TranslatorTurkish::trVariableDocumentation() { return "Değişken Dokümantasyonu"; }
QCString TranslatorTurkish::trCompounds() { return optimizeForC() ? "Veri Yapıları" : "Sınıflar"; }
QCString TranslatorTurkish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = text(projName) + " için " + text(date);
  if (projName) result += " tarihinde ";
  result += " üreten: ";
  return result;
}
QCString TranslatorTurkish::trWrittenBy() { return "yazan"; }
// text() turns the plain pointer into a string object before the literal is added. Without it both
// operands of + would be character pointers, which does not compile. The other methods that begin
// with a name rely on the same step.
QCString TranslatorTurkish::trClassDiagram(const char *clName) { return text(clName) + " için kalıtım şeması:"; }
QCString TranslatorTurkish::trForInternalUseOnly() { return "İç kullanıma ayrılmıştır."; }
QCString TranslatorTurkish::trWarning() { return "Uyarı"; }
QCString TranslatorTurkish::trVersion() { return "Sürüm"; }
QCString TranslatorTurkish::trDate() { return "Tarih"; }
QCString TranslatorTurkish::trReturns() { return "Döndürdüğü değer"; }
QCString TranslatorTurkish::trSeeAlso() { return "Ayrıca Bakınız"; }
QCString TranslatorTurkish::trParameters() { return "Parametreler"; }
QCString TranslatorTurkish::trExceptions() { return "İstisnalar"; }
QCString TranslatorTurkish::trGeneratedBy() { return "Oluşturan"; }
QCString TranslatorTurkish::trNamespaceList() { return "Namespace Listesi"; }
// Does not use listOfAll, because this sentence has a different frame: it opens with "Tüm" and has
// the list itself as its subject. With extractAll false it reads "Tüm dokümante edilmiş
// namespace'lerin kısa tanımlarıyla listesi aşağıdadır:".
QCString TranslatorTurkish::trNamespaceListDescription(bool extractAll)
{
  QCString result("Tüm ");
  if (!extractAll) result += "dokümante edilmiş ";
  result += "namespace'lerin kısa tanımlarıyla listesi aşağıdadır:";
  return result;
}
QCString TranslatorTurkish::trFriends() { return "Arkadaşları"; }
QCString TranslatorTurkish::trRelatedFunctionDocumentation() { return "Arkadaş ve İlgili Fonksiyon Dokümantasyonu"; }
// Passes false for the Fortran flag, so a class Foo is titled "Foo Sınıf Referans".
// trCompoundReferenceFortran shares the same builder and gives "Foo Modül Referans" for the same
// arguments. A change to the title layout belongs in the shared function, so that both stay alike.
QCString TranslatorTurkish::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, false);
}
QCString TranslatorTurkish::trFileReference(const char *fileName) { return text(fileName) + " Dosya Referansı"; }
QCString TranslatorTurkish::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " Namespace Referansı";
}
QCString TranslatorTurkish::trPublicMembers() { return "Public Üye Fonksiyonlar"; }
QCString TranslatorTurkish::trPublicSlots() { return "Public Slotlar"; }
QCString TranslatorTurkish::trSignals() { return "Sinyaller"; }
QCString TranslatorTurkish::trStaticPublicMembers() { return "Statik Public Üye Fonksiyonlar"; }
QCString TranslatorTurkish::trProtectedMembers() { return "Korumalı Üye Fonksiyonlar"; }
QCString TranslatorTurkish::trProtectedSlots() { return "Korumalı Slotlar"; }
QCString TranslatorTurkish::trStaticProtectedMembers() { return "Statik Korumalı Üye Fonksiyonlar"; }
QCString TranslatorTurkish::trPrivateMembers() { return "Özel Üye Fonksiyonlar"; }
QCString TranslatorTurkish::trPrivateSlots() { return "Özel Slotlar"; }
QCString TranslatorTurkish::trStaticPrivateMembers() { return "Statik Özel Üye Fonksiyonlar"; }
// Only the two separators are Turkish here: a comma with a blank, and " ve " meaning "and". The
// list methods below all pass through this one, so a change to the separators reaches every list
// sentence.
QCString TranslatorTurkish::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " ve "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorTurkish::trInheritsList(int numEntries)
{
  // The list stands behind a colon instead of inside the clause. Turkish would otherwise need case
  // endings on the listed names, and those depend on the vowels of each name. The list methods
  // further down use the same layout.
  return "Şu sınıflardan türemiştir : " + trWriteList(numEntries) + ".";
}
QCString TranslatorTurkish::trInheritedByList(int numEntries)
{
  return "Şu sınıfların atasıdır : " + trWriteList(numEntries) + ".";
}
QCString TranslatorTurkish::trReimplementedFromList(int numEntries)
{
  return "Şu üyeleri yeniden tanımlar : " + trWriteList(numEntries) + ".";
}
QCString TranslatorTurkish::trReimplementedInList(int numEntries)
{
  return "Şu üyeler tarafından yeniden tanımlanmıştır : " + trWriteList(numEntries) + ".";
}
QCString TranslatorTurkish::trNamespaceMembers() { return "Namespace Üyeleri"; }
QCString TranslatorTurkish::trNamespaceMemberDescription(bool extractAll)
{
  // This text already ends in "ve ", so the closing clause is appended directly, without the
  // separate joining step of trFileMembersDescription. Its trailing blank has to stay, or the two
  // halves run together.
  QCString result = listOfAll(extractAll, "namespace üyelerini listeler ve ");
  result += extractAll ? "her üye için üye dokümantasyonuna bağlar:" : "ait olduğu namespace'lere bağlar:";
  return result;
}
QCString TranslatorTurkish::trNamespaceIndex() { return "Namespace İndeksi"; }
QCString TranslatorTurkish::trNamespaceDocumentation() { return "Namespace Dokümantasyonu"; }
QCString TranslatorTurkish::trNamespaces() { return "Namespace'ler"; }
// Same builder as trGeneratedFromFilesFortran, here with the flag off: a struct is called
// "yapı(struct)" in the sentence, where the Fortran method says "tip".
QCString TranslatorTurkish::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  return generatedFromFiles(compType, single, false);
}
QCString TranslatorTurkish::trAlphabeticalList() { return "Alfabetik Liste"; }
QCString TranslatorTurkish::trReturnValues() { return "Döndürdüğü değerler"; }
QCString TranslatorTurkish::trMainPage() { return "Ana Sayfa"; }
QCString TranslatorTurkish::trPageAbbreviation() { return "sf."; }
QCString TranslatorTurkish::trDefinedAtLineInSourceFile()
{
  // The markers are numbered by meaning and not by position: @0 is the line and @1 the file.
  // Turkish names the file first, so @1 comes first in the text. Renumbering them from left to
  // right would put the line number where the file name belongs.
  return "@1 dosyasının @0 numaralı satırında tanımlanmıştır.";
}
// With no line number in the sentence, @0 stands for the file here, whereas in
// trDefinedAtLineInSourceFile the file is @1. Text cannot be copied between the two without
// changing the marker.
QCString TranslatorTurkish::trDefinedInSourceFile() { return "@0 dosyasında tanımlanmıştır."; }
QCString TranslatorTurkish::trDeprecated() { return "Kullanımdan kalkmıştır"; }
QCString TranslatorTurkish::trCollaborationDiagram(const char *clName)
{
  return text(clName) + " için işbirliği (collaboration) şeması:";
}
QCString TranslatorTurkish::trInclDepGraph(const char *fName)
{
  return text(fName) + " için içerme bağımlılık grafiği:";
}
QCString TranslatorTurkish::trConstructorDocumentation() { return "Constructor & Destructor Dokümantasyonu"; }
QCString TranslatorTurkish::trGotoSourceCode() { return "Bu dosyanın kaynak koduna git."; }
QCString TranslatorTurkish::trGotoDocumentation() { return "Bu dosyanın dokümantasyonuna git."; }
QCString TranslatorTurkish::trPrecondition() { return "Ön şart"; }
QCString TranslatorTurkish::trPostcondition() { return "Son şart (Postcondition)"; }
QCString TranslatorTurkish::trInvariant() { return "Değişmez (Invariant)"; }
QCString TranslatorTurkish::trInitialValue() { return "İlk değer:"; }
QCString TranslatorTurkish::trCode() { return "kod"; }
QCString TranslatorTurkish::trGraphicalHierarchy() { return "Grafiksel Sınıf Hiyerarşisi"; }
QCString TranslatorTurkish::trGotoGraphicalHierarchy() { return "Grafiksel sınıf hiyerarşisine git"; }
QCString TranslatorTurkish::trGotoTextualHierarchy() { return "Metinsel sınıf hiyerarşisine git"; }
QCString TranslatorTurkish::trPageIndex() { return "Sayfa İndeksi"; }
QCString TranslatorTurkish::trNote() { return "Not"; }
QCString TranslatorTurkish::trPublicTypes() { return "Public Tipler"; }
// In C mode the text equals that of trCompoundMembers, "Veri Alanları", because a C structure has
// no access levels that a heading could name.
QCString TranslatorTurkish::trPublicAttribs()
{
  return optimizeForC() ? "Veri Alanları" : "Public Özellikler(attribute)";
}
QCString TranslatorTurkish::trStaticPublicAttribs() { return "Statik Public Attribute'lar"; }
QCString TranslatorTurkish::trProtectedTypes() { return "Korumalı Tipler"; }
QCString TranslatorTurkish::trProtectedAttribs() { return "Korumalı Attribute'lar"; }
QCString TranslatorTurkish::trStaticProtectedAttribs() { return "Statik Korumalı Attributes"; }
QCString TranslatorTurkish::trPrivateTypes() { return "Özel Tipler"; }
QCString TranslatorTurkish::trPrivateAttribs() { return "Özel Attribute'lar"; }
QCString TranslatorTurkish::trStaticPrivateAttribs() { return "Statik Özel Attribute'lar"; }
QCString TranslatorTurkish::trTodo() { return "Yapılacak"; }
QCString TranslatorTurkish::trTodoList() { return "Yapılacaklar Listesi"; }
QCString TranslatorTurkish::trReferencedBy() { return "Referans veren"; }
QCString TranslatorTurkish::trRemarks() { return "Dipnotlar"; }
QCString TranslatorTurkish::trAttention() { return "Dikkat"; }
QCString TranslatorTurkish::trInclByDepGraph()
{
  return "Bu şekil hangi dosyaların doğrudan ya da dolaylı olarak bu dosyayı içerdiğini gösterir:";
}
QCString TranslatorTurkish::trSince() { return "Başlangıç"; }
QCString TranslatorTurkish::trLegendTitle() { return "Şekil Lejantı"; }
// Returns the whole legend page as one string of markup, with \code and \endcode around a sample
// and HTML for the rest. The sample, the picture and the two explanatory lists describe the same
// classes, so a change to one of them has to be carried through the others.
QCString TranslatorTurkish::trLegendDocs()
{
  return "Bu dosya Lumenta tarafından üretilen şekillerin nasıl okunacağını açıklar.<p>\n"
         "Şu örneği düşünün:\n"
         "\\code\n"
         "/*! Şekil kesildiği için görünmeyen sınıf */\n"
         "class Invisible { };\n\n"
         "/*! Kesilmiş sınıf, kalıtım ilişkisi gizlenmiştir */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Lumenta yorumlarıyla dokümante edilmemiş sınıf */\n"
         "class Undocumented { };\n\n"
         "/*! Public kalıtımla türetilen sınıf */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Bir şablon sınıfı */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Korumalı kalıtımla türetilen sınıf */\n"
         "class ProtectedBase { };\n\n"
         "/*! Özel kalıtımla türetilen sınıf */\n"
         "class PrivateBase { };\n\n"
         "/*! Inherited sınıfının kullandığı sınıf */\n"
         "class Used { };\n\n"
         "/*! Birçok sınıftan türeyen üst sınıf */\n"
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
         "Bu kod aşağıdaki şemayı oluşturur:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Yukarıdaki şemadaki kutular aşağıda açıklanmıştır:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Dolu gri kutu şemanın ait olduğu yapı(struct) ya da sınıfı gösterir.</li>\n"
         "<li>Siyah çerçeveli bir kutu dokümante edilmiş bir yapı ya da sınıfı gösterir.</li>\n"
         "<li>Gri çerçeveli bir kutu dokümante edilmemiş bir yapı ya da sınıfı gösterir.</li>\n"
         "<li>Kırmızı çerçeveli bir kutu tüm kalıtım ya da içerme ilişkileri gösterilmemiş, "
         "dokümante edilmiş bir yapı ya da sınıfı gösterir. %A şema belirtilen sınırlar içine "
         "sığmıyorsa kesilir.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Okların anlamı şöyledir:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Koyu mavi ok iki sınıf arasındaki public kalıtımı gösterir.</li>\n"
         "<li>Koyu yeşil ok korumalı kalıtımı gösterir.</li>\n"
         "<li>Koyu kırmızı ok özel kalıtımı gösterir.</li>\n"
         "<li>Mor kesikli ok bir sınıfın başka bir sınıf tarafından içerildiğini ya da kullanıldığını "
         "gösterir; ok, sınıfa ulaşılan değişken(ler) ile etiketlenir.</li>\n"
         "<li>Sarı kesikli ok bir şablon örneği ile örneklendiği şablon sınıfı arasındaki ilişkiyi "
         "gösterir; ok, örneğin şablon argümanları ile etiketlenir.</li>\n"
         "</ul>\n";
}
QCString TranslatorTurkish::trLegend() { return "lejant"; }
QCString TranslatorTurkish::trTest() { return "Test"; }
QCString TranslatorTurkish::trTestList() { return "Test Listesi"; }
QCString TranslatorTurkish::trDCOPMethods() { return "DCOP Üye Fonksiyonlar"; }
QCString TranslatorTurkish::trProperties() { return "Özellikler"; }
QCString TranslatorTurkish::trPropertyDocumentation() { return "Özellik Dokümantasyonu"; }
QCString TranslatorTurkish::trClasses() { return optimizeForC() ? "Veri Yapıları" : "Sınıflar"; }
QCString TranslatorTurkish::trPackage(const char *name) { return "Paket " + text(name); }
QCString TranslatorTurkish::trPackageList() { return "Paket Listesi"; }
QCString TranslatorTurkish::trPackageListDescription() { return "Paketler ve kısa tanımları (var ise):"; }
QCString TranslatorTurkish::trPackages() { return "Paketler"; }
QCString TranslatorTurkish::trDefineValue() { return "Değer:"; }
QCString TranslatorTurkish::trBug() { return "Hata"; }
QCString TranslatorTurkish::trBugList() { return "Hata Listesi"; }
QCString TranslatorTurkish::trRTFansicp() { return "1254"; }
QCString TranslatorTurkish::trRTFCharSet() { return "162"; }
QCString TranslatorTurkish::trRTFGeneralIndex() { return "İndeks"; }
// Both spellings are passed in full along with the plural ending, here giving "Sınıflar" and
// "sınıflar". The ending follows vowel harmony: "lar" after a last vowel of a, ı, o or u, and
// "ler" after e, i, ö or ü. The noun methods below choose theirs by the same rule.
QCString TranslatorTurkish::trClass(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Sınıf", "sınıf", "lar");
}
QCString TranslatorTurkish::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Dosya", "dosya", "lar");
}
QCString TranslatorTurkish::trNamespace(bool first_capital, bool singular)
{
  // The apostrophe is part of the ending and sets it off from the foreign word, as in
  // "Namespace'ler", the form that trNamespaces also uses.
  return noun(first_capital, singular, "Namespace", "namespace", "'ler");
}
QCString TranslatorTurkish::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grup", "grup", "lar");
}
QCString TranslatorTurkish::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Sayfa", "sayfa", "lar");
}
QCString TranslatorTurkish::trMember(bool first_capital, bool singular)
{
  // Shows why both spellings are written out: Ü takes two bytes in UTF-8, so raising the first
  // byte of "üye" to upper case could not produce "Üye".
  return noun(first_capital, singular, "Üye", "üye", "ler");
}
QCString TranslatorTurkish::trGlobal(bool first_capital, bool singular)
{
  // In a term of two words the ending goes on the last one, so "değişken" decides for "ler",
  // whatever the vowels of "global" are. Only the first word changes its capital.
  return noun(first_capital, singular, "Global değişken", "global değişken", "ler");
}
QCString TranslatorTurkish::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Yazar", "yazar", "lar");
}
QCString TranslatorTurkish::trReferences() { return "Referanslar"; }
QCString TranslatorTurkish::trImplementedFromList(int numEntries)
{
  return "Şu üyeleri gerçekler: " + trWriteList(numEntries) + ".";
}
QCString TranslatorTurkish::trImplementedInList(int numEntries)
{
  return "Şu üyelerce gerçeklenir: " + trWriteList(numEntries) + ".";
}
QCString TranslatorTurkish::trRTFTableOfContents() { return "İçindekiler"; }
QCString TranslatorTurkish::trDeprecatedList() { return "Kullanımdan Kalkanlar Listesl"; }
QCString TranslatorTurkish::trEvents() { return "Olaylar"; }
QCString TranslatorTurkish::trEventDocumentation() { return "Olay Dokümantasyonu"; }
QCString TranslatorTurkish::trPackageTypes() { return "Paket Tipleri"; }
QCString TranslatorTurkish::trPackageMembers() { return "Paket Fonksiyonları"; }
QCString TranslatorTurkish::trStaticPackageMembers() { return "Static Pakat Fonksiyonları"; }
QCString TranslatorTurkish::trPackageAttribs() { return "Paket Özellikleri(attribute)"; }
QCString TranslatorTurkish::trStaticPackageAttribs() { return "Statik Paket Özellikleri(attribute)"; }
QCString TranslatorTurkish::trAll() { return "Tümü"; }
QCString TranslatorTurkish::trCallGraph() { return "Bu fonksiyon için çağırılma şeması:"; }
QCString TranslatorTurkish::trSearchForIndex() { return "Ara"; }
QCString TranslatorTurkish::trSearchResultsTitle() { return "Arama sonuçları"; }
// The number only selects the sentence: 0 and 1 have their own, and any other value, say 5, gets
// the last one.
QCString TranslatorTurkish::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Üzgünüm, sorgunuzla eşleşen doküman bulunamadı.";
  if (numDocuments == 1) return "Sorgunuzla eşleşen <b>1</b> doküman bulundu.";
  // $num is returned literally as a placeholder; the number is not filled in here, and the marker
  // must survive any rewording. "doküman" stays singular because Turkish does not use the plural
  // ending after a number.
  return "Sorgunuzla eşleşen <b>$num</b> doküman bulundu. Önce en iyi eşleşmeler gösteriliyor.";
}
QCString TranslatorTurkish::trSearchMatches() { return "Eşleşmeler:"; }
// The reference is not const, so a literal or a temporary cannot be passed, yet the name is only
// read: + builds a new string and leaves the argument unchanged.
QCString TranslatorTurkish::trSourceFile(QCString &filename) { return filename + " Kaynak Dosyası"; }
QCString TranslatorTurkish::trDirIndex() { return "Dizin Hiyerarşisi"; }
QCString TranslatorTurkish::trDirDocumentation() { return "Dizin Dokümantasyonu"; }
QCString TranslatorTurkish::trDirectories() { return "Dizinler"; }
QCString TranslatorTurkish::trDirDescription()
{
  return "Bu dizin hiyerarşisi tamamen olmasa da yaklaşık olarak alfabetik sıraya konulmuştur:";
}
QCString TranslatorTurkish::trDirReference(const char *dirName) { return text(dirName) + " Dizin Referansı"; }
QCString TranslatorTurkish::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Dizin", "dizin", "ler");
}
// The text speaks of the function above ("Yukarıdaki fonksiyondan"), so it is only true where the
// entry follows another overload of the same function.
QCString TranslatorTurkish::trOverloadText()
{
  return "Bu çok anlamlı (overloaded) bir üye fonksiyondur, tamamlık açısından burada verilmektedir. "
         "Yukarıdaki fonksiyondan tek farkı aldığı argüman(lar)dır.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorTurkish::trCallerGraph() { return "Bu fonksiyon için çağırılma şeması:"; }
QCString TranslatorTurkish::trEnumerationValueDocumentation() { return "Enümerasyon Dokümantasyonu"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorTurkish::trMemberFunctionDocumentationFortran() { return "Üye Fonksiyon/Altyordam Dokümantasyonu"; }
QCString TranslatorTurkish::trCompoundListFortran() { return "Veri Tipleri Listesi"; }
QCString TranslatorTurkish::trCompoundMembersFortran() { return "Veri Alanları"; }
QCString TranslatorTurkish::trCompoundListDescriptionFortran() { return "Kısa tanımlarıyla veri tipleri:"; }
// The Fortran texts do not consult optimizeForC(); which family of methods applies is decided by
// whoever calls them. As in trNamespaceMemberDescription, the first piece ends in "ve " and the
// clause follows directly.
QCString TranslatorTurkish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll(extractAll, "veri tiplerini içerir ve ");
  result += extractAll ? "ait oldukları veri tiplerine bağlar:" : "her üyeyi veri yapısı dokümantasyonuna bağlar:";
  return result;
}
QCString TranslatorTurkish::trCompoundIndexFortran() { return "Veri Tipi İndeksi"; }
QCString TranslatorTurkish::trTypeDocumentation() { return "Veri Tipi Dokümantasyonu"; }
QCString TranslatorTurkish::trSubprograms() { return "Fonksiyonlar/Altyordamlar"; }
QCString TranslatorTurkish::trSubprogramDocumentation() { return "Fonksiyon/Altyordam Dokümantasyonu"; }
QCString TranslatorTurkish::trDataTypes() { return "Veri Tipleri"; }
QCString TranslatorTurkish::trModulesList() { return "Modüller Listesi"; }
QCString TranslatorTurkish::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll, "modülleri kısa tanımlarıya içerir:");
}
// Sets the Fortran flag of the shared title builder, which replaces the words for Class, Struct
// and Interface only. A struct Foo becomes "Foo Tip Referans", while a union keeps the title it
// has in the general method.
QCString TranslatorTurkish::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                       bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, true);
}
// In the Fortran texts a namespace is presented as a module, hence the parameter called
// namespaceName beside the word "Modül".
QCString TranslatorTurkish::trModuleReference(const char *namespaceName)
{
  return text(namespaceName) + " Modül Referansı";
}
QCString TranslatorTurkish::trModulesMembers() { return "Modül Üyeleri"; }
QCString TranslatorTurkish::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll(extractAll, "modül üyelerini içerir ve ");
  result += extractAll ? "her üyeyi modül dokümantasyonuna bağlar:" : "ait oldukları modüllere bağlar:";
  return result;
}
QCString TranslatorTurkish::trModulesIndex() { return "Modüller Indeksi"; }
QCString TranslatorTurkish::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modül", "modül", "ler");
}
// Differs from trGeneratedFromFiles only in the flag. A struct with one file gives "Bu tip için
// dokümantasyon aşağıdaki dosyadan üretilmiştir:".
QCString TranslatorTurkish::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  return generatedFromFiles(compType, single, true);
}
QCString TranslatorTurkish::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tip", "tip", "ler");
}
QCString TranslatorTurkish::trSubprogram(bool first_capital, bool singular)
{
  // The last vowel of "program" is a, so the ending is "lar", unlike the "ler" of the type and
  // module nouns nearby.
  return noun(first_capital, singular, "Alt program", "alt program", "lar");
}
QCString TranslatorTurkish::trTypeConstraints() { return "Tip Sınırlamaları"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TranslatorTurkish::trDirRelation(const char *name) { return text(name) + " İlişkisi"; }
QCString TranslatorTurkish::trLoading() { return "Yüklüyor..."; }
QCString TranslatorTurkish::trGlobalNamespace() { return "En Üst Seviye"; }
QCString TranslatorTurkish::trSearching() { return "Arıyor..."; }
QCString TranslatorTurkish::trNoMatches() { return "Eşleşme Yok"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TranslatorTurkish::trDirDependency(const char *name) { return text(name) + " için dizin bağımlılık grafiği"; }
// Means "file in the directory name". The name has to come first because the Turkish phrase
// attaches its locative ending to the word for directory behind it. trIncludesFileIn puts the same
// phrase in the accusative, as the object of its verb.
QCString TranslatorTurkish::trFileIn(const char *name) { return text(name) + " dizinindeki dosya"; }
QCString TranslatorTurkish::trIncludesFileIn(const char *name) { return text(name) + " dizinindeki dosyayı kapsıyor"; }
// Formats as weekday, month, day, year: dayOfWeek 2, month 3, day 7 and year 2000 give "Sal Mar 7
// 2000". With includeTime and 9, 5, 0 for the time, " 09:05:00" follows. The weekday is taken from
// the argument and not worked out from the date, so the caller must keep the two consistent.
QCString TranslatorTurkish::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                                       bool includeTime)
{
  // The week starts on Monday, so 1 is "Pzt" and 7 is "Pzr". A caller that counts Sunday as 0, as
  // the C library's struct tm does, has to convert first; an unconverted 0 shows up as "?".
  static const char *const days[] = {"Pzt", "Sal", "Çar", "Per", "Cma", "Cmt", "Pzr"};
  static const char *const months[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                       "Tem", "Ağu", "Eyl", "Ekm", "Kas", "Ara"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months count from 1 and the list from 0, hence the subtraction: 12 reads entry 11, "Ara". The
  // range test has to come before the lookup, and the fallback also gives the %s below a valid
  // string.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // Day and year are printed as they come, without padding or a range check, so day 7 appears as
  // "7" and not "07".
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  if (includeTime)
  {
    QCString stime;
    // The leading blank separates the time from the year. %.2d pads each part to two digits, so
    // 9:5:0 is shown as 09:05:00. The time is formatted into a string of its own and then
    // appended, which keeps the date already held in sdate.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}
