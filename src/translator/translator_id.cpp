/*
 * Supplies the Indonesian wording for generated documentation: titles, index headings,
 * introductory sentences and captions. Many methods return a fixed literal, while others put a
 * sentence together from their arguments and from two settings read at the time of the call,
 * optimizeForC() and the image format in options(). The file-local functions at the top hold
 * wording that several methods share: the noun forms, the kind words of compounds, the
 * "documented" qualifier and the "generated from" sentence. The Fortran methods reuse those
 * functions with a flag or bring their own literals. No method here stores anything between calls,
 * so the texts can be asked for in whatever order the output needs. Some texts are templates with
 * markers such as @0 or $num, which are returned as they stand.
 */
#include "translator/translator_id.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The noun chosen by first_capital; the plural repeats the lower-case noun
// after a hyphen.
static QCString noun(bool first_capital, bool singular, const char *capital, const char *lower)
{
  // The capital applies to the first word alone, because the plural below appends the lower-case
  // form whatever first_capital says. With "Kelas" and "kelas", (true, true) gives "Kelas", (true,
  // false) gives "Kelas-kelas" and (false, false) gives "kelas-kelas".
  QCString result(first_capital ? capital : lower);
  // The hyphen is wrapped in a QCString because two plain char pointers cannot be added. Both
  // forms of a noun have to be passed in matching spelling; nothing here derives one from the
  // other.
  if (!singular) result += QCString("-") + lower;
  return result;
}

// Nouns that keep one form for both numbers.
static QCString invariable(bool first_capital, const char *capital, const char *lower)
{
  // Both branches are literals handed in by the caller, and the QCString is built from the chosen
  // one on return. The methods that use this take a number argument too but drop it before the
  // call.
  return first_capital ? capital : lower;
}

// The words documented only when not everything is extracted.
static const char *documented(bool extractAll, const char *word) { return extractAll ? "" : word; }

// The kind words of the titles; Service and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // The words start with a capital because they stand inside titles. The flag changes the word for
  // Class, Struct and Interface; the other kinds read the same for Fortran. A new kind that is not
  // listed falls to the default and silently gets no word.
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? "Modul" : "Kelas";
    case CompoundTypeScope::Struct: return fortran ? "Tipe" : "Struct";
    case CompoundTypeScope::Union: return "Union";
    case CompoundTypeScope::Interface: return fortran ? "Antarmuka" : "Interface";
    case CompoundTypeScope::Protocol: return "Protokol";
    case CompoundTypeScope::Category: return "Kategori";
    case CompoundTypeScope::Exception: return "Eksepsi";
    // An empty string, not a null pointer: both callers look at the first character with *word to
    // decide whether to add the word and its blank, which a null pointer would turn into an
    // invalid read.
    default: return "";
  }
}

// The kind words of the "generated from" sentences; the Fortran ones are
// English.
static const char *compoundLowerWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // Kept apart from compoundWord() because these words are not simply its lower-case forms: a
  // Fortran Class is "Modul" in a title but "module" in a sentence. Change a term in both switches
  // if both places are meant to show it.
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? "module" : "kelas";
    case CompoundTypeScope::Struct: return fortran ? "type" : "struct";
    case CompoundTypeScope::Union: return "union";
    case CompoundTypeScope::Interface: return "interface";
    case CompoundTypeScope::Protocol: return fortran ? "protocol" : "protokol";
    case CompoundTypeScope::Category: return fortran ? "category" : "kategori";
    case CompoundTypeScope::Exception: return fortran ? "exception" : "eksepsi";
    default: return "";
  }
}

// Common body of trGeneratedFromFiles() and trGeneratedFromFilesFortran(), which differ in the
// flag they pass. For Class with several files the result is "Dokumentasi untuk kelas ini
// dibangkitkan dari file-file berikut:", and for a Fortran Class with a single file it is
// "Dokumentasi untuk module ini dibangkitkan dari file berikut:".
static QCString generatedFromFiles(CompoundTypeScope::CompoundType compType, bool single, bool fortran)
{
  QCString result("Dokumentasi untuk ");
  result += compoundLowerWord(compType, fortran);
  result += " ini dibangkitkan dari file";
  // The plural is made by doubling the noun, so the text before it has to end in "file" with no
  // trailing blank. The next piece brings its own leading blank for both numbers.
  if (!single) result += "-file";
  result += " berikut:";
  return result;
}

// ---- identification -------------------------------------------------------

QCString TranslatorIndonesian::idLanguage() { return "indonesian"; }
// One line without its line feed: the LaTeX header adds one.
QCString TranslatorIndonesian::latexLanguageSupportCommand() { return "\\usepackage[bahasa]{babel}"; }
// The literals below keep to ASCII, which has the same bytes in ISO-8859-1. A text with accented
// letters would have to be stored in the encoding named here, or this name changed with it.
QCString TranslatorIndonesian::idLanguageCharset() { return "iso-8859-1"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorIndonesian::trRelatedFunctions() { return "Fungsi-fungsi Terkait"; }
QCString TranslatorIndonesian::trRelatedSubscript()
{
  return "(Perhatikan bahwa fungsi-fungsi tersebut bukan fungsi anggota.)";
}
QCString TranslatorIndonesian::trDetailedDescription() { return "Keterangan Lengkap"; }
QCString TranslatorIndonesian::trMemberTypedefDocumentation() { return "Dokumentasi Anggota: Tipe"; }
QCString TranslatorIndonesian::trMemberEnumerationDocumentation() { return "Dokumentasi Anggota: Enumerasi"; }
QCString TranslatorIndonesian::trMemberFunctionDocumentation() { return "Dokumentasi Anggota: Fungsi"; }
QCString TranslatorIndonesian::trMemberDataDocumentation()
{
  // In C mode the entries are plain variables, so the title drops the word for "member". The other
  // texts that test optimizeForC() follow the same idea: structures and their fields take the
  // place of classes and members.
  return optimizeForC() ? "Dokumentasi Variabel" : "Dokumentasi Anggota: Data";
}
QCString TranslatorIndonesian::trMore() { return "Selengkapnya..."; }
QCString TranslatorIndonesian::trListOfAllMembers() { return "Daftar semua anggota"; }
QCString TranslatorIndonesian::trMemberList() { return "Daftar anggota"; }
// The sentence is left open: the trailing blank is there so that a name can follow directly.
// Trimming it would run the name into "untuk".
QCString TranslatorIndonesian::trThisIsTheListOfAllMembers() { return "Berikut ini daftar lengkap anggota untuk "; }
// Starts with a comma and ends with a full stop because it closes a sentence begun elsewhere, in
// the style of trThisIsTheListOfAllMembers(). It does not stand as a sentence of its own.
QCString TranslatorIndonesian::trIncludingInheritedMembers() { return ", termasuk semua anggota yang diwariskan."; }
QCString TranslatorIndonesian::trGeneratedAutomatically(const char *s)
{
  QCString result("Dibangkitkan secara otomatis oleh Lumenta");
  // The pointer is tested before it is read, so null and "" both leave the project phrase out.
  // With "Demo" the sentence is "Dibangkitkan secara otomatis oleh Lumenta untuk Demo dari kode
  // sumber."; without a name it runs straight from "Lumenta" to " dari kode sumber.".
  if (s && *s) result += " untuk " + QCString(s);
  result += " dari kode sumber.";
  return result;
}
QCString TranslatorIndonesian::trEnumName() { return "nama enumerasi"; }
QCString TranslatorIndonesian::trEnumValue() { return "nilai enumerasi"; }
QCString TranslatorIndonesian::trDefinedIn() { return "didefinisikan di"; }
QCString TranslatorIndonesian::trModules() { return "Modul"; }
QCString TranslatorIndonesian::trClassHierarchy() { return "Hierarki Kelas"; }
QCString TranslatorIndonesian::trCompoundList() { return optimizeForC() ? "Struktur Data" : "Daftar Kelas"; }
QCString TranslatorIndonesian::trFileList() { return "Daftar File"; }
QCString TranslatorIndonesian::trCompoundMembers() { return optimizeForC() ? "Variabel Data" : "Daftar Anggota Kelas"; }
QCString TranslatorIndonesian::trFileMembers()
{
  return optimizeForC() ? "Daftar Definisi Global" : "Daftar Anggota File";
}
QCString TranslatorIndonesian::trRelatedPages() { return "Halaman Terkait"; }
QCString TranslatorIndonesian::trExamples() { return "Contoh"; }
QCString TranslatorIndonesian::trSearch() { return "Cari"; }
QCString TranslatorIndonesian::trClassHierarchyDescription()
{
  return "Hierarki pewarisan ini diurutkan berdasarkan abjad secara kasar, tapi tidak lengkap:";
}
QCString TranslatorIndonesian::trFileListDescription(bool extractAll)
{
  // Starting from a QCString turns the two additions into string concatenation; three char
  // pointers in a row would not compile. The qualifier carries its own leading blank, so when
  // extractAll makes it empty the comma follows "file" directly, with no stray blank.
  return QCString("Berikut ini daftar seluruh file") + documented(extractAll, " yang didokumentasikan") +
         ", dengan penjelasan singkat:";
}
QCString TranslatorIndonesian::trCompoundListDescription()
{
  return optimizeForC() ? "Berikut ini daftar struktur data, dengan penjelasan singkat:"
                        : "Berikut ini daftar kelas, struct, union, dan interface, dengan penjelasan singkat:";
}
QCString TranslatorIndonesian::trCompoundMembersDescription(bool extractAll)
{
  // Two independent choices give four sentences: optimizeForC() picks the nouns and extractAll
  // picks the qualifier and the link target. In C mode with extractAll false the result is
  // "Berikut ini daftar seluruh variabel anggota struct dan union yang didokumentasikan, dengan
  // tautan ke dokumentasi struct/union untuk setiap variabel:".
  QCString result("Berikut ini daftar seluruh ");
  result += optimizeForC() ? "variabel anggota struct dan union" : "kelas";
  result += documented(extractAll, " yang didokumentasikan");
  result += ", dengan tautan ke ";
  // When everything is extracted, a listed member may have no documentation of its own, so the
  // sentence promises a link to the struct, union or class that contains it. Otherwise the list is
  // limited to documented members and the sentence speaks of their documentation.
  if (extractAll)
    result += optimizeForC() ? "struct/union yang memuatnya:" : "kelas yang memuatnya:";
  else
    result +=
        optimizeForC() ? "dokumentasi struct/union untuk setiap variabel:" : "dokumentasi kelas untuk setiap anggota:";
  return result;
}
QCString TranslatorIndonesian::trFileMembersDescription(bool extractAll)
{
  // Same building plan as trCompoundMembersDescription(), but the link target depends on
  // extractAll alone. Outside C mode with extractAll true it reads "Berikut ini daftar file,
  // dengan tautan ke file yang memuatnya:"; in C mode the noun becomes the list of functions,
  // variables, macros, enumerations and types.
  QCString result("Berikut ini daftar ");
  result += optimizeForC() ? "fungsi, variabel, makro definisi, enumerasi, dan tipe" : "file";
  result += documented(extractAll, " yang didokumentasikan");
  result += ", dengan tautan ke ";
  result += extractAll ? "file yang memuatnya:" : "dokumentasinya:";
  return result;
}
QCString TranslatorIndonesian::trExamplesDescription() { return "Berikut ini daftar semua contoh:"; }
QCString TranslatorIndonesian::trRelatedPagesDescription()
{
  return "Berikut ini daftar semua halaman dokumentasi yang terkait:";
}
QCString TranslatorIndonesian::trModulesDescription() { return "Berikut ini daftar semua modul:"; }
QCString TranslatorIndonesian::trDocumentation() { return "Dokumentasi"; }
QCString TranslatorIndonesian::trModuleIndex() { return "Indeks Modul"; }
QCString TranslatorIndonesian::trHierarchicalIndex() { return "Indeks Hierarki Kelas"; }
QCString TranslatorIndonesian::trCompoundIndex() { return optimizeForC() ? "Indeks Struktur Data" : "Indeks Kelas"; }
QCString TranslatorIndonesian::trFileIndex() { return "Indeks File"; }
QCString TranslatorIndonesian::trModuleDocumentation() { return "Dokumentasi Modul"; }
QCString TranslatorIndonesian::trClassDocumentation()
{
  return optimizeForC() ? "Dokumentasi Struktur Data" : "Dokumentasi Kelas";
}
QCString TranslatorIndonesian::trFileDocumentation() { return "Dokumentasi File"; }
QCString TranslatorIndonesian::trExampleDocumentation() { return "Dokumentasi Contoh"; }
QCString TranslatorIndonesian::trPageDocumentation() { return "Dokumentasi Halaman"; }
QCString TranslatorIndonesian::trReferenceManual() { return "Dokumen Referensi"; }
QCString TranslatorIndonesian::trDefines() { return "Makro"; }
QCString TranslatorIndonesian::trFuncProtos() { return "Prototipe Fungsi"; }
QCString TranslatorIndonesian::trTypedefs() { return "Definisi Tipe"; }
QCString TranslatorIndonesian::trEnumerations() { return "Enumerasi"; }
QCString TranslatorIndonesian::trFunctions() { return "Fungsi"; }
QCString TranslatorIndonesian::trVariables() { return "Variabel"; }
QCString TranslatorIndonesian::trEnumerationValues() { return "Nilai enumerasi"; }
QCString TranslatorIndonesian::trDefineDocumentation() { return "Dokumentasi Makro"; }
QCString TranslatorIndonesian::trFunctionPrototypeDocumentation() { return "Dokumentasi Prototipe Fungsi"; }
QCString TranslatorIndonesian::trTypedefDocumentation() { return "Dokumentasi Definisi Tipe"; }
QCString TranslatorIndonesian::trEnumerationTypeDocumentation() { return "Dokumentasi Tipe Enumerasi"; }
QCString TranslatorIndonesian::trFunctionDocumentation() { return "Dokumentasi Fungsi"; }
QCString TranslatorIndonesian::trVariableDocumentation() { return "Dokumentasi Variabel"; }
QCString TranslatorIndonesian::trCompounds() { return optimizeForC() ? "Struktur Data" : "Kelas"; }
QCString TranslatorIndonesian::trGeneratedAt(const char *date, const char *projName)
{
  // The date is inserted as the caller formatted it. trDateTime() below yields a date in
  // Indonesian, but this method neither calls it nor checks the form of what it is given.
  QCString result = "Dibangkitkan pada tanggal " + text(date);
  // Null and empty project names are both skipped together with the word "untuk", which would
  // otherwise be left without an object.
  if (projName && *projName) result += " untuk " + QCString(projName);
  // Ends in "oleh" with neither a blank nor a full stop, since the sentence is to be completed by
  // whatever names the generator. Code that appends to it has to bring the separating blank.
  result += " oleh";
  return result;
}
QCString TranslatorIndonesian::trWrittenBy() { return "ditulis oleh"; }
QCString TranslatorIndonesian::trClassDiagram(const char *clName)
{
  // text() has to yield a string object for these additions to work, as a literal and a char
  // pointer cannot be added. The other captions that take a name as a char pointer are built in
  // the same way.
  return "Diagram hierarki kelas untuk " + text(clName) + ":";
}
QCString TranslatorIndonesian::trForInternalUseOnly() { return "Hanya untuk digunakan secara internal."; }
QCString TranslatorIndonesian::trWarning() { return "Peringatan"; }
QCString TranslatorIndonesian::trVersion() { return "Versi"; }
QCString TranslatorIndonesian::trDate() { return "Tanggal"; }
QCString TranslatorIndonesian::trReturns() { return "Mengembalikan"; }
QCString TranslatorIndonesian::trSeeAlso() { return "Lihat juga"; }
QCString TranslatorIndonesian::trParameters() { return "Parameter"; }
QCString TranslatorIndonesian::trExceptions() { return "Eksepsi"; }
QCString TranslatorIndonesian::trGeneratedBy() { return "Dibangkitkan oleh"; }
QCString TranslatorIndonesian::trNamespaceList() { return "Daftar Namespace"; }
QCString TranslatorIndonesian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Berikut ini daftar namespace") + documented(extractAll, " yang didokumentasikan") +
         ", dengan keterangan singkat:";
}
QCString TranslatorIndonesian::trFriends() { return "Friend"; }
QCString TranslatorIndonesian::trRelatedFunctionDocumentation() { return "Dokumentasi Friend Dan Fungsi Terkait"; }
QCString TranslatorIndonesian::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                   bool isTemplate)
{
  // The parts come in the order kind, "Template", name, and each brings its own leading blank, so
  // a part that is left out leaves no double blank. A Class template "Stack" gives "Referensi
  // Kelas Template Stack"; a Service "Stack", which has no kind word, gives "Referensi Stack".
  QCString result("Referensi");
  const char *word = compoundWord(compType, false);
  if (*word) result += QCString(" ") + word;
  if (isTemplate) result += " Template";
  result += " " + text(clName);
  return result;
}
QCString TranslatorIndonesian::trFileReference(const char *fileName) { return "Referensi File " + text(fileName); }
QCString TranslatorIndonesian::trNamespaceReference(const char *namespaceName)
{
  return "Referensi Namespace " + text(namespaceName);
}
QCString TranslatorIndonesian::trPublicMembers() { return "Fungsi Anggota Publik"; }
QCString TranslatorIndonesian::trPublicSlots() { return "Slot Publik"; }
QCString TranslatorIndonesian::trSignals() { return "Signal"; }
QCString TranslatorIndonesian::trStaticPublicMembers() { return "Fungsi Anggota Publik Statis"; }
QCString TranslatorIndonesian::trProtectedMembers() { return "Fungsi Anggota Diproteksi"; }
QCString TranslatorIndonesian::trProtectedSlots() { return "Slot Diproteksi"; }
QCString TranslatorIndonesian::trStaticProtectedMembers() { return "Fungsi Anggota Diproteksi Statis"; }
QCString TranslatorIndonesian::trPrivateMembers() { return "Fungsi Anggota Privat"; }
QCString TranslatorIndonesian::trPrivateSlots() { return "Slot Privat"; }
QCString TranslatorIndonesian::trStaticPrivateMembers() { return "Fungsi Anggota Privat Statis"; }
// The language-specific part is the pair of separators; building the list from numEntries is left
// to the shared helper. The inherits, reimplements and implements sentences, in both directions,
// take their list from this method, so changing a separator here changes those six as well.
QCString TranslatorIndonesian::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", dan "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorIndonesian::trInheritsList(int numEntries) { return "Mewarisi " + trWriteList(numEntries) + "."; }
QCString TranslatorIndonesian::trInheritedByList(int numEntries)
{
  // The list is placed between the fixed opening and the full stop without a separator of its own,
  // so the blank after "ke" is needed. The other list sentences are framed in the same way.
  return "Diwariskan ke " + trWriteList(numEntries) + ".";
}
QCString TranslatorIndonesian::trReimplementedFromList(int numEntries)
{
  return "Di-reimplementasikan dari " + trWriteList(numEntries) + ".";
}
QCString TranslatorIndonesian::trReimplementedInList(int numEntries)
{
  return "Diimplementasikan ulang di " + trWriteList(numEntries) + ".";
}
QCString TranslatorIndonesian::trNamespaceMembers() { return "Anggota Namespace"; }
QCString TranslatorIndonesian::trNamespaceMemberDescription(bool extractAll)
{
  QCString result("Berikut ini daftar anggota namespace");
  result += documented(extractAll, " yang didokumentasikan");
  result += ", dengan tautan ke ";
  result += extractAll ? "dokumentasi namespace untuk setiap anggota:" : "namespace yang memuatnya:";
  return result;
}
QCString TranslatorIndonesian::trNamespaceIndex() { return "Indeks Namespace"; }
QCString TranslatorIndonesian::trNamespaceDocumentation() { return "Dokumentasi Namespace"; }
QCString TranslatorIndonesian::trNamespaces() { return "Daftar Namespace"; }
QCString TranslatorIndonesian::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The last argument selects the Indonesian kind words; trGeneratedFromFilesFortran() passes true
  // for the same sentence frame. Wording changes belong in generatedFromFiles(), so that the two
  // stay alike.
  return generatedFromFiles(compType, single, false);
}
QCString TranslatorIndonesian::trAlphabeticalList() { return "Daftar Berdasarkan Abjad"; }
QCString TranslatorIndonesian::trReturnValues() { return "Nilai kembali"; }
QCString TranslatorIndonesian::trMainPage() { return "Halaman Utama"; }
QCString TranslatorIndonesian::trPageAbbreviation() { return "hal."; }
// @0 stands for the line and @1 for the file, as the words around them show. A reworded sentence
// may move the markers but must keep both spellings exactly, because they are bound by number and
// not by position.
QCString TranslatorIndonesian::trDefinedAtLineInSourceFile() { return "Definisi pada baris @0 dalam file @1."; }
// Here @0 is the file, whereas in trDefinedAtLineInSourceFile() that number is the line. Copying a
// phrase from one text to the other therefore means renumbering its marker.
QCString TranslatorIndonesian::trDefinedInSourceFile() { return "Definisi dalam file @0."; }
QCString TranslatorIndonesian::trDeprecated() { return "Kadaluarsa"; }
QCString TranslatorIndonesian::trCollaborationDiagram(const char *clName)
{
  return "Diagram kolaborasi untuk " + text(clName) + ":";
}
QCString TranslatorIndonesian::trInclDepGraph(const char *fName)
{
  return "Bagan kebergantungan pemuatan untuk " + text(fName) + ":";
}
// The ampersand is a bare character, not an HTML entity. An output format that gives it a meaning,
// as HTML and LaTeX do, has to escape it when the title is written.
QCString TranslatorIndonesian::trConstructorDocumentation() { return "Dokumentasi Konstruktor & Destruktor"; }
QCString TranslatorIndonesian::trGotoSourceCode() { return "Ke kode sumber file ini."; }
QCString TranslatorIndonesian::trGotoDocumentation() { return "Ke dokumentasi file ini."; }
QCString TranslatorIndonesian::trPrecondition() { return "Prakondisi"; }
QCString TranslatorIndonesian::trPostcondition() { return "Pascakondisi"; }
QCString TranslatorIndonesian::trInvariant() { return "Invarian"; }
QCString TranslatorIndonesian::trInitialValue() { return "Nilai awal:"; }
QCString TranslatorIndonesian::trCode() { return "kode"; }
QCString TranslatorIndonesian::trGraphicalHierarchy() { return "Hierarki Kelas Secara Grafis"; }
QCString TranslatorIndonesian::trGotoGraphicalHierarchy() { return "Ke bagan grafis hierarki kelas"; }
QCString TranslatorIndonesian::trGotoTextualHierarchy() { return "Ke hierarki kelas dalam teks"; }
QCString TranslatorIndonesian::trPageIndex() { return "Indeks Halaman"; }
QCString TranslatorIndonesian::trNote() { return "Catatan"; }
QCString TranslatorIndonesian::trPublicTypes() { return "Tipe Publik"; }
QCString TranslatorIndonesian::trPublicAttribs() { return optimizeForC() ? "Variabel Data" : "Atribut Publik"; }
QCString TranslatorIndonesian::trStaticPublicAttribs() { return "Atribut Publik Statis"; }
QCString TranslatorIndonesian::trProtectedTypes() { return "Tipe Diproteksi"; }
QCString TranslatorIndonesian::trProtectedAttribs() { return "Atribut Diproteksi"; }
QCString TranslatorIndonesian::trStaticProtectedAttribs() { return "Atribut Diproteksi Statis"; }
QCString TranslatorIndonesian::trPrivateTypes() { return "Tipe Privat"; }
QCString TranslatorIndonesian::trPrivateAttribs() { return "Atribut Privat"; }
QCString TranslatorIndonesian::trStaticPrivateAttribs() { return "Atribut Privat Statis"; }
QCString TranslatorIndonesian::trTodo() { return "Tugas"; }
QCString TranslatorIndonesian::trTodoList() { return "Daftar Tugas"; }
QCString TranslatorIndonesian::trReferencedBy() { return "Direferensikan oleh"; }
QCString TranslatorIndonesian::trRemarks() { return "Keterangan"; }
QCString TranslatorIndonesian::trAttention() { return "Perhatian"; }
QCString TranslatorIndonesian::trInclByDepGraph()
{
  // The two literals are joined by the compiler with nothing in between, so the blank after
  // "maupun" is what separates the words. Keep such a blank when moving a line break within a
  // text.
  return "Bagan ini menunjukkan file-file yang memuat atau menggunakan file ini baik secara langsung maupun "
         "tidak langsung:";
}
QCString TranslatorIndonesian::trSince() { return "Sejak"; }
QCString TranslatorIndonesian::trLegendTitle() { return "Keterangan Bagan"; }
QCString TranslatorIndonesian::trLegendDocs()
{
  // Adjacent literals merge before the additions run, so this is one long literal, the image
  // format, and a second long literal. With a format of "png" the picture is named
  // "graph_legend.png"; since the option is read on each call, the name follows the current
  // setting. The text mixes commands such as \code with HTML, and the doubled backslashes and
  // escaped quotes are C++ spelling. It also holds bare percent signs, so it must not be used as a
  // printf format. The sample classes and the explanations of boxes and arrows describe one
  // picture and have to stay in step with it.
  return "Halaman ini berisi keterangan cara membaca bagan yang dibangkitkan oleh Lumenta.<p>\n"
         "Contoh berikut ini:\n"
         "\\code\n"
         "/*! Invisible class because of truncation */\n"
         "class Invisible { };\n\n"
         "/*! Truncated class, inheritance relation is hidden */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Class not documented with Lumenta comments */\n"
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
         "Apabila tag \\c MAX_DOT_GRAPH_HEIGHT di file konfigurasi diset ke 240 "
         "hasilnya akan menjadi bagan berikut ini:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Kotak-kotak pada bagan di atas mempunyai arti sebagai berikut:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%Kotak hitam merupakan struct atau kelas yang bersangkutan.</li>\n"
         "<li>%Kotak berbingkai hitam adalah struct atau kelas yang mempunyai dokumentasi.</li>\n"
         "<li>%Kotak dengan bingkai abu-abu adalah struct atau kelas tanpa dokumentasi.</li>\n"
         "<li>%Kotak dengan bingkai merah merupakan struct atau kelas yang didokumentasikan tetapi "
         "tidak semua relasinya ditampilkan. %Sebuah bagan akan terpotong apabila lebih besar daripada "
         "ukuran yang ditentukan.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Arti dari tanda-tanda panah adalah sebagai berikut:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%Panah biru tua menandakan pewarisan publik.</li>\n"
         "<li>%Panah hijau tua menandakan pewarisan diproteksi.</li>\n"
         "<li>%Panah merah tua menandakan pewarisan privat.</li>\n"
         "<li>%Panah ungu putus-putus menandakan kelas tersebut berhubungan dengan kelas lain. "
         "Panah tersebut diberi judul sesuai dengan kelas atau struct tujuan.</li>\n"
         "<li>%Panah kuning putus-putus menandakan hubungan antara sebuah template kelas dan "
         "instance dari template tersebut. Panah tersebut diberi judul sesuai dengan parameter "
         "template yang digunakan.</li>\n"
         "</ul>\n";
}
QCString TranslatorIndonesian::trLegend() { return "keterangan"; }
QCString TranslatorIndonesian::trTest() { return "Tes"; }
QCString TranslatorIndonesian::trTestList() { return "Daftar Tes"; }
QCString TranslatorIndonesian::trDCOPMethods() { return "Fungsi Anggota: DCOP"; }
QCString TranslatorIndonesian::trProperties() { return "Daftar Property"; }
QCString TranslatorIndonesian::trPropertyDocumentation() { return "Dokumentasi Property"; }
// Same pair of words as trCompoundList(), held in a separate literal. Renaming the list in one
// method does not rename it in the other, and the same goes for trPackages() and trPackageList().
QCString TranslatorIndonesian::trClasses() { return optimizeForC() ? "Struktur Data" : "Daftar Kelas"; }
QCString TranslatorIndonesian::trPackage(const char *name) { return "Paket " + text(name); }
QCString TranslatorIndonesian::trPackageList() { return "Daftar Paket"; }
QCString TranslatorIndonesian::trPackageListDescription()
{
  return "Berikut ini daftar paket, dengan keterangan singkat (apabila tersedia):";
}
QCString TranslatorIndonesian::trPackages() { return "Daftar Paket"; }
QCString TranslatorIndonesian::trDefineValue() { return "Nilai:"; }
QCString TranslatorIndonesian::trBug() { return "Bug"; }
QCString TranslatorIndonesian::trBugList() { return "Daftar Bug"; }
// Windows code page 1252 agrees with ISO-8859-1 on the printable characters, so it fits the
// charset returned by idLanguageCharset(). If the texts move to another encoding, this value has
// to be reconsidered along with it.
QCString TranslatorIndonesian::trRTFansicp() { return "1252"; }
QCString TranslatorIndonesian::trRTFCharSet() { return "0"; }
QCString TranslatorIndonesian::trRTFGeneralIndex() { return "Indeks"; }
QCString TranslatorIndonesian::trClass(bool first_capital, bool singular)
{
  // The arguments pass straight through, so (true, false) gives "Kelas-kelas". The other counted
  // nouns work the same way and differ in the two spellings they supply; both spellings must be
  // changed together, since the plural uses the lower-case one even after a capital.
  return noun(first_capital, singular, "Kelas", "kelas");
}
QCString TranslatorIndonesian::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "File", "file");
}
QCString TranslatorIndonesian::trNamespace(bool first_capital, bool)
{
  // The number argument is unnamed in this method because the word is the same for one and for
  // many: (true, true) and (true, false) both give "Namespace". It stays in the parameter list so
  // that the noun methods can be called alike.
  return invariable(first_capital, "Namespace", "namespace");
}
QCString TranslatorIndonesian::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Kelompok", "kelompok");
}
QCString TranslatorIndonesian::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Halaman", "halaman");
}
QCString TranslatorIndonesian::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Anggota", "anggota");
}
QCString TranslatorIndonesian::trGlobal(bool first_capital, bool singular)
{
  // The adjective is added after noun() returns, so the doubling covers the noun alone: (true,
  // false) gives "Definisi-definisi global". Passing "Definisi global" to noun() instead would
  // repeat the adjective too.
  return noun(first_capital, singular, "Definisi", "definisi") + " global";
}
QCString TranslatorIndonesian::trAuthor(bool first_capital, bool)
{
  return invariable(first_capital, "Penulis", "penulis");
}
QCString TranslatorIndonesian::trReferences() { return "Referensi"; }
QCString TranslatorIndonesian::trImplementedFromList(int numEntries)
{
  return "Mengimplementasikan " + trWriteList(numEntries) + ".";
}
QCString TranslatorIndonesian::trImplementedInList(int numEntries)
{
  return "Diimplementasikan di " + trWriteList(numEntries) + ".";
}
QCString TranslatorIndonesian::trRTFTableOfContents() { return "Daftar Isi"; }
QCString TranslatorIndonesian::trDeprecatedList() { return "Daftar Kadaluarsa"; }
QCString TranslatorIndonesian::trEvents() { return "Event"; }
QCString TranslatorIndonesian::trEventDocumentation() { return "Dokumentasi Event"; }
QCString TranslatorIndonesian::trPackageTypes() { return "Jenis Paket"; }
QCString TranslatorIndonesian::trPackageMembers() { return "Daftar Fungsi Paket"; }
QCString TranslatorIndonesian::trStaticPackageMembers() { return "Daftar Fungsi Statis Paket"; }
QCString TranslatorIndonesian::trPackageAttribs() { return "Daftar Atribut Paket"; }
QCString TranslatorIndonesian::trStaticPackageAttribs() { return "Daftar Atribut Statis Paket"; }
QCString TranslatorIndonesian::trAll() { return "Semua"; }
QCString TranslatorIndonesian::trCallGraph()
{
  return "Berikut ini bagan fungsi-fungsi yang dipanggil oleh fungsi ini:";
}
QCString TranslatorIndonesian::trSearchForIndex() { return "Cari"; }
QCString TranslatorIndonesian::trSearchResultsTitle() { return "Hasil Pencarian"; }
QCString TranslatorIndonesian::trSearchResults(int numDocuments)
{
  // Zero and one have complete sentences of their own, with the 1 written out. Any other count
  // takes the last text, which carries the literal marker $num: for 5 documents the method returns
  // "$num" and not "5", so the number still has to be put in by whoever uses the text.
  if (numDocuments == 0) return "Maaf, tidak ada dokumen yang cocok.";
  if (numDocuments == 1) return "Ditemukan <b>1</b> dokumen yang cocok.";
  return "Ditemukan <b>$num</b> documents yang cocok. Menampilkan hasil terbaik lebih awal.";
}
QCString TranslatorIndonesian::trSearchMatches() { return "Kecocokan:"; }
// The parameter is a non-const reference, so a caller needs a named QCString and cannot pass a
// temporary or a literal. The name is read here and left unchanged.
QCString TranslatorIndonesian::trSourceFile(QCString &filename) { return "Kode Sumber:" + filename; }
QCString TranslatorIndonesian::trDirIndex() { return "Hierarki Direktori"; }
QCString TranslatorIndonesian::trDirDocumentation() { return "Dokumentasi Direktori"; }
QCString TranslatorIndonesian::trDirectories() { return "Daftar Direktori"; }
QCString TranslatorIndonesian::trDirDescription()
{
  return "Struktur direktori ini diurutkan hampir berdasarkan abjad:";
}
QCString TranslatorIndonesian::trDirReference(const char *dirName) { return "Referensi Direktori " + text(dirName); }
QCString TranslatorIndonesian::trDir(bool first_capital, bool)
{
  return invariable(first_capital, "Direktori", "direktori");
}
QCString TranslatorIndonesian::trOverloadText()
{
  // Written as two literals that the compiler joins; the blank after "atas" separates the sentence
  // halves. "Di atas" refers to a function shown above, so the text makes sense where an overload
  // follows another one.
  return "Ini adalah fungsi anggota yang di-overload untuk kemudahan. Perbedaannya dengan fungsi di atas "
         "hanya pada parameter-parameter yang diterima.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorIndonesian::trCallerGraph() { return "Berikut ini bagan fungsi-fungsi yang memanggil fungsi ini:"; }
QCString TranslatorIndonesian::trEnumerationValueDocumentation() { return "Dokumentasi Nilai Enumerasi"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorIndonesian::trMemberFunctionDocumentationFortran() { return "Dokumentasi Anggota: Fungsi/Subrutin"; }
QCString TranslatorIndonesian::trCompoundListFortran() { return "Daftar Tipe Data"; }
QCString TranslatorIndonesian::trCompoundMembersFortran() { return "Variabel Data"; }
QCString TranslatorIndonesian::trCompoundListDescriptionFortran()
{
  return "Berikut daftar tipe data, dengan penjelasan singkat:";
}
QCString TranslatorIndonesian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The pieces carry trailing blanks here, unlike the leading blanks in
  // trCompoundMembersDescription(), so the qualifiers of the two cannot be swapped. With
  // extractAll false it reads "Berikut daftar semua anggota tipe data terdokumentasi dengan tautan
  // ke dokumentasi struktur data untuk setiap anggota:"; with true the qualifier and its blank
  // vanish together.
  QCString result("Berikut daftar semua anggota tipe data ");
  result += documented(extractAll, "terdokumentasi ");
  result += "dengan tautan ke ";
  result += extractAll ? "tipe data yang memuatnya:" : "dokumentasi struktur data untuk setiap anggota:";
  return result;
}
QCString TranslatorIndonesian::trCompoundIndexFortran() { return "Indeks Tipe Data"; }
QCString TranslatorIndonesian::trTypeDocumentation() { return "Dokumentasi Tipe Data"; }
QCString TranslatorIndonesian::trSubprograms() { return "Fungsi/Subrutin"; }
QCString TranslatorIndonesian::trSubprogramDocumentation() { return "Dokumentasi Fungsi/Subrutin"; }
QCString TranslatorIndonesian::trDataTypes() { return "Tipe Data"; }
QCString TranslatorIndonesian::trModulesList() { return "Modules List"; }
QCString TranslatorIndonesian::trModulesListDescription(bool extractAll)
{
  // This qualifier has a leading blank and no trailing one, since a comma follows it. The result
  // is "Berikut daftar semua modul terdokumentasi, dengan penjelasan singkat:" or, with
  // extractAll, the same sentence without "terdokumentasi".
  return QCString("Berikut daftar semua modul") + documented(extractAll, " terdokumentasi") +
         ", dengan penjelasan singkat:";
}
QCString TranslatorIndonesian::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                          bool isTemplate)
{
  // Differs from trCompoundReference() in the Fortran kind words and in the order, as "Template"
  // comes before the kind. Each part ends in a blank, so the name can be added directly. A Class
  // "solver" gives "Referensi Modul solver", and a Struct template "vec" gives "Referensi Template
  // Tipe vec".
  QCString result("Referensi ");
  if (isTemplate) result += "Template ";
  const char *word = compoundWord(compType, true);
  if (*word) result += QCString(word) + " ";
  result += text(clName);
  return result;
}
QCString TranslatorIndonesian::trModuleReference(const char *namespaceName)
{
  return "Referensi Modul " + text(namespaceName);
}
QCString TranslatorIndonesian::trModulesMembers() { return "Anggota Modul"; }
QCString TranslatorIndonesian::trModulesMemberDescription(bool extractAll)
{
  QCString result("Berikut daftar semua anggota modul ");
  result += documented(extractAll, "terdokumentasi ");
  result += "dengan tautan ke ";
  result += extractAll ? "dokumentasi modul untuk setiap anggota:" : "modul yang memuatnya:";
  return result;
}
QCString TranslatorIndonesian::trModulesIndex() { return "Indeks Modul"; }
QCString TranslatorIndonesian::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modul", "modul");
}
QCString TranslatorIndonesian::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // True selects the English kind words for Fortran, so a Struct appears as "type" within the
  // Indonesian sentence, where the title from trCompoundReferenceFortran() says "Tipe".
  return generatedFromFiles(compType, single, true);
}
QCString TranslatorIndonesian::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tipe", "tipe");
}
QCString TranslatorIndonesian::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprogram", "subprogram");
}
QCString TranslatorIndonesian::trTypeConstraints() { return "Batasan Tipe"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TranslatorIndonesian::trDirRelation(const char *name) { return "Relasi " + text(name); }
QCString TranslatorIndonesian::trLoading() { return "Memuat..."; }
QCString TranslatorIndonesian::trGlobalNamespace() { return "Namespace Global"; }
QCString TranslatorIndonesian::trSearching() { return "Mencari..."; }
QCString TranslatorIndonesian::trNoMatches() { return "Tidak ditemukan"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TranslatorIndonesian::trDirDependency(const char *name)
{
  // No colon or full stop is added, unlike the diagram captions that end in a colon, so the phrase
  // can serve as a heading. The name is appended unchanged.
  return "Bagan dependensi direktori untuk " + text(name);
}
QCString TranslatorIndonesian::trFileIn(const char *name) { return "File dimuat dalam " + text(name); }
QCString TranslatorIndonesian::trIncludesFileIn(const char *name) { return "Memuat file dalam " + text(name); }
QCString TranslatorIndonesian::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes,
                                          int seconds, bool includeTime)
{
  // The week starts on Monday and dayOfWeek counts from 1, so 1 is "Senin" and 7 is "Minggu". A
  // caller that numbers Sunday as 0, as tm_wday does in the C library, has to convert first; here
  // 0 gives "?".
  static const char *const days[] = {"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
  // The order of the names is the lookup key: month 1 is "Januari" and 12 is "Desember". The range
  // tests below repeat the sizes 7 and 12 as plain numbers, so they have to match these lists.
  static const char *const months[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                       "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
  // Callers pass calendar values; anything else gets a "?" rather than a
  // read outside the name lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months are also counted from 1, so a value taken from tm_mon, which starts at 0, needs one
  // added. The bounds are tested before the subtraction is used as an index.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // Day comes before month, as is usual in Indonesian. For 2009, month 3, day 5 and dayOfWeek 4
  // this gives "Kamis 5 Maret 2009". The weekday is taken from the caller and not computed from
  // the date, and day and year are printed without a range check. The names are kept as char
  // pointers because that is what %s expects.
  sdate.sprintf("%s %d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    // The precision .2 pads with a zero, so 9, 5 and 7 become " 09:05:07". The leading blank
    // separates the time from the year. A second string is needed because sprintf replaces the
    // contents of its object, which would lose the date already held in sdate.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString TranslatorIndonesian::trCiteReferences() { return "Daftar Pustaka"; }
QCString TranslatorIndonesian::trCopyright() { return "Hak Cipta"; }
QCString TranslatorIndonesian::trDirDepGraph(const char *name)
{
  return "Bagan dependensi directori untuk " + text(name) + ":";
}
