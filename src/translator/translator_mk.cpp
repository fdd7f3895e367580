/*
 * Supplies the Macedonian wording for generated documentation as UTF-8 strings, from single
 * headings to whole sentences. Callers ask for one text at a time; nothing is remembered between
 * calls, and the result depends on the arguments and on options such as optimizeForC(). Texts that
 * differ by compound kind share compoundWord() and generatedFromFiles(), which also serve the
 * separate Fortran variants, while list introductions go through the local listOfAll(). Fragments
 * are joined without further spacing, so each literal has to bring its own blanks. Numbered
 * markers and $num are passed on for the caller to fill in.
 */
#include "translator/translator_mk.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The kind words of the page titles (with a leading blank) and of the
// "generated from" sentences; Service and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran, bool title)
{
  // The flags are two adjacent bools, fortran before title; swapped arguments would compile and
  // quietly pick the wrong form. The returned pointers refer to string literals, so nobody frees
  // them and they stay valid for the whole run.
  switch (compType)
  {
    case CompoundTypeScope::Class: return title ? " Класа" : "оваа класа";
    case CompoundTypeScope::Struct:
      // The one kind that Fortran renames: a structure becomes a "type". The demonstrative changes
      // with it, from feminine "оваа структура" to masculine "овој тип", which is why the sentence
      // form stores both words together.
      return fortran ? (title ? " Тип" : "овој тип") : (title ? " Структура" : "оваа структура");
    case CompoundTypeScope::Union: return title ? " Унија" : "оваа унија";
    case CompoundTypeScope::Interface: return title ? " Интерфејс" : "овој интерфејс";
    case CompoundTypeScope::Protocol: return title ? " Протокол" : "овој протокол";
    case CompoundTypeScope::Category: return title ? " Категорија" : "оваа категорија";
    case CompoundTypeScope::Exception: return title ? " Исклучок" : "овој исклучок";
    // An empty string rather than null, so callers can append the result without a test.
    default: return "";
  }
}

static QCString generatedFromFiles(CompoundTypeScope::CompoundType compType, bool single, bool fortran)
{
  // Shared body of trGeneratedFromFiles() and trGeneratedFromFilesFortran(). It asks
  // compoundWord() for the sentence form, which has no leading blank, so the blank has to stand at
  // the end of this literal.
  QCString result("Документацијата за ");
  result += compoundWord(compType, fortran, false);
  result += " беше создадена од ";
  // Struct with a single file gives "Документацијата за оваа структура беше создадена од следнава
  // датотека:", and with the Fortran flag "овој тип" in place of "оваа структура". Both the
  // demonstrative and the noun change for several files.
  result += single ? "следнава датотека:" : "следниве датотеки:";
  return result;
}

static QCString listOfAll(bool extractAll, const char *what)
{
  // Fixes the lead "list of all" and the word for "documented", so callers give just the flag and
  // the noun phrase. That phrase has to be a plural that can follow "сите". The four-argument
  // helper of the same name is chosen by argument count.
  return listOfAll("Список на сите ", extractAll, "документирани ", what);
}

// ---- identification -------------------------------------------------------

QCString TranslatorMacedonian::idLanguage() { return "macedonian"; }
// The trailing newline makes this a complete preamble line, and the doubled backslash puts a
// single one into the LaTeX output.
QCString TranslatorMacedonian::latexLanguageSupportCommand() { return "\\usepackage[macedonian]{babel}\n"; }
// Names the encoding of the Cyrillic literals in this source, which is therefore to be saved as
// UTF-8. Each Cyrillic letter takes two bytes, so the byte length of a text is not its letter
// count.
QCString TranslatorMacedonian::idLanguageCharset() { return "UTF-8"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorMacedonian::trRelatedFunctions() { return "Поврзани Функции"; }
QCString TranslatorMacedonian::trRelatedSubscript() { return "(Овие функции не се членови.)"; }
QCString TranslatorMacedonian::trDetailedDescription() { return "Детален опис"; }
QCString TranslatorMacedonian::trMemberTypedefDocumentation() { return "Документација на членови дефиниции на тип"; }
QCString TranslatorMacedonian::trMemberEnumerationDocumentation() { return "Документација на набројани членови"; }
QCString TranslatorMacedonian::trMemberFunctionDocumentation() { return "Документација на функции членови"; }
QCString TranslatorMacedonian::trMemberDataDocumentation() { return "Документација на членови"; }
QCString TranslatorMacedonian::trMore() { return "Повеќе..."; }
QCString TranslatorMacedonian::trListOfAllMembers() { return "Список на сите членови"; }
QCString TranslatorMacedonian::trMemberList() { return "Список на членови"; }
// Opens a sentence that trIncludingInheritedMembers() closes, with a name set between them by the
// caller. The blank at the end belongs to that name; the closing half begins with a comma and
// needs none.
QCString TranslatorMacedonian::trThisIsTheListOfAllMembers() { return "Ова е целосниот список на членови на "; }
QCString TranslatorMacedonian::trIncludingInheritedMembers() { return ", вклучувајќи ги сите наследени членови."; }
QCString TranslatorMacedonian::trGeneratedAutomatically(const char *s)
{
  QCString result("Автоматски создадено од Lumenta");
  // Preposition and name stand or fall together: a null name drops " за " as well, leaving no
  // dangling "for". With "P" the sentence ends "... за P изворниот код."
  if (s) result += " за " + text(s);
  result += " изворниот код.";
  return result;
}
QCString TranslatorMacedonian::trEnumName() { return "име на набројан член"; }
QCString TranslatorMacedonian::trEnumValue() { return "вредност на набројан член"; }
QCString TranslatorMacedonian::trDefinedIn() { return "дефиниран во"; }
QCString TranslatorMacedonian::trModules() { return "Модули"; }
QCString TranslatorMacedonian::trClassHierarchy() { return "Хиерархија на Класи"; }
QCString TranslatorMacedonian::trCompoundList() { return optimizeForC() ? "Список на Структури" : "Список на Класи"; }
QCString TranslatorMacedonian::trFileList() { return "Список на Датотеки"; }
QCString TranslatorMacedonian::trCompoundMembers() { return optimizeForC() ? "Членови" : "Членови на Класата"; }
// Unlike most list titles that follow the C option, this one does not change the kind of entry:
// the same members are called "global" in C mode and "members of the file" otherwise.
QCString TranslatorMacedonian::trFileMembers() { return optimizeForC() ? "Глобални Членови" : "Членови на Датотеката"; }
QCString TranslatorMacedonian::trRelatedPages() { return "Страници Поврзани со Оваа"; }
QCString TranslatorMacedonian::trExamples() { return "Примери"; }
QCString TranslatorMacedonian::trSearch() { return "Пребарај"; }
QCString TranslatorMacedonian::trClassHierarchyDescription()
{
  return "Овој список на наследување е приближно азбучно подреден:";
}
QCString TranslatorMacedonian::trFileListDescription(bool extractAll)
{
  return listOfAll(extractAll, "членови со кратки описи:");
}
QCString TranslatorMacedonian::trCompoundListDescription()
{
  // In C mode only structures are named; the other text lists classes, structures, unions and
  // interfaces.
  return optimizeForC() ? "Список на структури со кратки описи:"
                        : "Список на класи, структури, унии и интерфејси со кратки описи:";
}
QCString TranslatorMacedonian::trCompoundMembersDescription(bool extractAll)
{
  // The noun phrase carries no blank at its end, since the link phrase on the next line begins
  // with one. Keep that division when rewording either of them.
  QCString result = listOfAll(extractAll, optimizeForC() ? "структури и унии" : "членови на класата");
  result += " со врски до ";
  // Asked once and kept for the two conditionals below, which choose among four endings: who owns
  // the members if everything is extracted, their documentation if not, each in a C and a class
  // wording.
  bool c = optimizeForC();
  if (extractAll)
    result += c ? "структурите/униите на кои што припаѓаат:" : "класите на кои што припаѓаат:";
  else
    result += c ? "документацијата за секој член на структурата/унијата:" : "документацијата на секој член на класата:";
  return result;
}
QCString TranslatorMacedonian::trFileMembersDescription(bool extractAll)
{
  // The last argument is chosen before the call, so the helper sees one ready phrase. The C form
  // enumerates functions, variables, defines, enumerations and type definitions in place of
  // "members of files".
  QCString result =
      listOfAll(extractAll, optimizeForC() ? "функции, променливи, дефиниции, набројувања и дефиниции на тип"
                                           : "членови на датотеки");
  result += " со врски до ";
  // The ending depends on extractAll alone; C mode has no say here, as a file is called the same
  // in both.
  result += extractAll ? "датотеките на кои што припаѓаат:" : "документацијата:";
  return result;
}
QCString TranslatorMacedonian::trExamplesDescription() { return "Список на сите примери:"; }
QCString TranslatorMacedonian::trRelatedPagesDescription()
{
  return "Список на сите страници поврзани со оваа и нивен краток опис:";
}
QCString TranslatorMacedonian::trModulesDescription() { return "Список на сите модули:"; }
QCString TranslatorMacedonian::trDocumentation() { return "Документација"; }
QCString TranslatorMacedonian::trModuleIndex() { return "Попис на Модули"; }
QCString TranslatorMacedonian::trHierarchicalIndex() { return "Попис на Хиерархија"; }
QCString TranslatorMacedonian::trCompoundIndex() { return optimizeForC() ? "Попис на Структури" : "Попис на Класи"; }
QCString TranslatorMacedonian::trFileIndex() { return "Попис на Датотеки"; }
QCString TranslatorMacedonian::trModuleDocumentation() { return "Документација за Модули"; }
QCString TranslatorMacedonian::trClassDocumentation()
{
  return optimizeForC() ? "Документација на Структури" : "Документација на Класи";
}
QCString TranslatorMacedonian::trFileDocumentation() { return "Документија на Датотеки"; }
QCString TranslatorMacedonian::trExampleDocumentation() { return "Документација на Примери"; }
QCString TranslatorMacedonian::trPageDocumentation() { return "Документација на Страници"; }
QCString TranslatorMacedonian::trReferenceManual() { return "Прирачник"; }
QCString TranslatorMacedonian::trDefines() { return "Дефинирања"; }
QCString TranslatorMacedonian::trFuncProtos() { return "Прототипови на Функции"; }
QCString TranslatorMacedonian::trTypedefs() { return "Дефиниции на Тип"; }
QCString TranslatorMacedonian::trEnumerations() { return "Набројувања"; }
QCString TranslatorMacedonian::trFunctions() { return "Функции"; }
QCString TranslatorMacedonian::trVariables() { return "Променливи"; }
QCString TranslatorMacedonian::trEnumerationValues() { return "Вредности на Набројувањата"; }
QCString TranslatorMacedonian::trDefineDocumentation() { return "Документција на Дефиниции"; }
QCString TranslatorMacedonian::trFunctionPrototypeDocumentation() { return "Документација на Прототип на Функции"; }
QCString TranslatorMacedonian::trTypedefDocumentation() { return "Документација на Дефиниции на Тип"; }
QCString TranslatorMacedonian::trEnumerationTypeDocumentation() { return "Документација на Набројувања"; }
QCString TranslatorMacedonian::trFunctionDocumentation() { return "Документација на Функции"; }
QCString TranslatorMacedonian::trVariableDocumentation() { return "Документација на Променливи"; }
QCString TranslatorMacedonian::trCompounds() { return optimizeForC() ? "Структури" : "Класи"; }
QCString TranslatorMacedonian::trGeneratedAt(const char *date, const char *projName)
{
  // text() yields a string object, which the + with a literal needs: two raw char pointers cannot
  // be added.
  QCString result = "Создадено на " + text(date);
  // For date "D" and project "P" the result is "Создадено на D за P од"; a null project shortens
  // it to "Создадено на D од".
  if (projName) result += " за " + text(projName);
  // The text stops at the preposition "by" with no blank after it, so whoever appends the
  // generator's name has to supply the separation.
  result += " од";
  return result;
}
QCString TranslatorMacedonian::trWrittenBy() { return "напишано од"; }
QCString TranslatorMacedonian::trClassDiagram(const char *clName)
{
  return "Диаграм на наследување за " + text(clName) + ":";
}
QCString TranslatorMacedonian::trForInternalUseOnly() { return "Само за интерна употреба."; }
QCString TranslatorMacedonian::trWarning() { return "Предупредување"; }
QCString TranslatorMacedonian::trVersion() { return "Верзија"; }
QCString TranslatorMacedonian::trDate() { return "Дата"; }
QCString TranslatorMacedonian::trReturns() { return "Враќа"; }
QCString TranslatorMacedonian::trSeeAlso() { return "Истотака погледнете"; }
QCString TranslatorMacedonian::trParameters() { return "Параметри"; }
QCString TranslatorMacedonian::trExceptions() { return "Исклучоци"; }
QCString TranslatorMacedonian::trGeneratedBy() { return "Создадено од"; }
QCString TranslatorMacedonian::trNamespaceList() { return "Список на Имиња на Простор"; }
QCString TranslatorMacedonian::trNamespaceListDescription(bool extractAll)
{
  // The closing colon is part of the phrase, because this description ends where the helper ends;
  // the member descriptions go on to add a link target.
  return listOfAll(extractAll, "имиња на простор со кратки описи:");
}
QCString TranslatorMacedonian::trFriends() { return "Пријатели"; }
QCString TranslatorMacedonian::trRelatedFunctionDocumentation()
{
  return "Документација на Пријатели и Поврзани Функции";
}
QCString TranslatorMacedonian::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                   bool isTemplate)
{
  // The title grows by fragments that each begin with a blank, so a missing kind or template mark
  // leaves no double spacing.
  QCString result = text(clName);
  // The flags ask for the non-Fortran title form. For "Foo", Struct and a template the steps give
  // "Foo", "Foo Структура", "Foo Структура Образец" and finally "Foo Структура Образец
  // Повикување".
  result += compoundWord(compType, false, true);
  if (isTemplate) result += " Образец";
  result += " Повикување";
  return result;
}
// The word for the file is spelt with a Latin "a" (eighth letter) here.
QCString TranslatorMacedonian::trFileReference(const char *fileName) { return "Опис на Датотекaта " + text(fileName); }
// The word for the name is spelt with a Latin "e" (third letter) here.
QCString TranslatorMacedonian::trNamespaceReference(const char *namespaceName)
{
  return "Опис на Имeто на Простор " + text(namespaceName);
}
QCString TranslatorMacedonian::trPublicMembers() { return "Јавни Функции Членови"; }
QCString TranslatorMacedonian::trPublicSlots() { return "Јавни Слотови"; }
QCString TranslatorMacedonian::trSignals() { return "Сигнали"; }
QCString TranslatorMacedonian::trStaticPublicMembers() { return "Статични Јавни Функции Членови"; }
QCString TranslatorMacedonian::trProtectedMembers() { return "Заштитени Функции Членови"; }
QCString TranslatorMacedonian::trProtectedSlots() { return "Заштитени Слотови"; }
QCString TranslatorMacedonian::trStaticProtectedMembers() { return "Статични Заштитени Функции Членови"; }
QCString TranslatorMacedonian::trPrivateMembers() { return "Приватни Функции Членови"; }
QCString TranslatorMacedonian::trPrivateSlots() { return "Приватни Слотови"; }
QCString TranslatorMacedonian::trStaticPrivateMembers() { return "Статични Приватни Функции Членови"; }
// The second separator is "и", the word for "and", with blanks on both sides and no comma before
// it. Every list sentence of this class takes its entries from here, so the joining style is set
// once.
QCString TranslatorMacedonian::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " и "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorMacedonian::trInheritsList(int numEntries) { return "Наследува " + trWriteList(numEntries) + "."; }
QCString TranslatorMacedonian::trInheritedByList(int numEntries)
{
  // The count goes through untouched. Prefix and full stop are added whatever the list holds, so
  // it is up to the caller not to ask for a sentence about no entries.
  return "Наследено од " + trWriteList(numEntries) + ".";
}
QCString TranslatorMacedonian::trReimplementedFromList(int numEntries)
{
  return "Преприменето од " + trWriteList(numEntries) + ".";
}
QCString TranslatorMacedonian::trReimplementedInList(int numEntries)
{
  return "Преприменето во " + trWriteList(numEntries) + ".";
}
QCString TranslatorMacedonian::trNamespaceMembers() { return "Членови на Име на Простор"; }
QCString TranslatorMacedonian::trNamespaceMemberDescription(bool extractAll)
{
  // The link phrase is included in the argument and ends in a blank, so the ending can be appended
  // at once. Moving it out would call for a leading blank, as in trCompoundMembersDescription().
  QCString result = listOfAll(extractAll, "членови на името на простор со врски до ");
  result += extractAll ? "документацијата на секој член:" : "името на простор на кое што му припаѓаат:";
  return result;
}
QCString TranslatorMacedonian::trNamespaceIndex() { return "Попис на Имиња на Простор"; }
QCString TranslatorMacedonian::trNamespaceDocumentation() { return "Документација на Имиња на Простор"; }
QCString TranslatorMacedonian::trNamespaces() { return "Имиња на Простор"; }
QCString TranslatorMacedonian::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The last argument is the Fortran flag; trGeneratedFromFilesFortran() makes the same call with
  // true. It is easily mistaken for the file flag beside it, as both are plain bools.
  return generatedFromFiles(compType, single, false);
}
QCString TranslatorMacedonian::trAlphabeticalList() { return "Азбучен Список"; }
QCString TranslatorMacedonian::trReturnValues() { return "Вратена Вредност"; }
QCString TranslatorMacedonian::trMainPage() { return "Главна Страна"; }
QCString TranslatorMacedonian::trPageAbbreviation() { return "стр."; }
// @0 stands for the line and @1 for the file. The numbers tie the values to their places, so a
// rewording may reorder the sentence as long as each marker keeps its number.
QCString TranslatorMacedonian::trDefinedAtLineInSourceFile() { return "Дефиницијата е на линија @0 во датотека @1."; }
// Here @0 is the file, since no line is reported; the meaning of a marker belongs to the text it
// stands in.
QCString TranslatorMacedonian::trDefinedInSourceFile() { return "Дефинијата е во датотека @0."; }
QCString TranslatorMacedonian::trDeprecated() { return "Застарено"; }
QCString TranslatorMacedonian::trCollaborationDiagram(const char *clName)
{
  return "Диаграм на соработка за " + text(clName) + ":";
}
QCString TranslatorMacedonian::trInclDepGraph(const char *fName)
{
  return "Вклучен дијаграм на зависност за " + text(fName) + ":";
}
QCString TranslatorMacedonian::trConstructorDocumentation() { return "Документација на Конструктор и Деструктор"; }
QCString TranslatorMacedonian::trGotoSourceCode() { return "Оди до изворниот код на оваа датотека."; }
QCString TranslatorMacedonian::trGotoDocumentation() { return "Оди до документацијата на оваа датотека."; }
QCString TranslatorMacedonian::trPrecondition() { return "Предуслов"; }
QCString TranslatorMacedonian::trPostcondition() { return "Постуслов"; }
QCString TranslatorMacedonian::trInvariant() { return "Инваријанта"; }
QCString TranslatorMacedonian::trInitialValue() { return "Основна вредност:"; }
QCString TranslatorMacedonian::trCode() { return "код"; }
QCString TranslatorMacedonian::trGraphicalHierarchy() { return "Графичка Хиерархија на Класи"; }
QCString TranslatorMacedonian::trGotoGraphicalHierarchy() { return "Оди до графичката хиерархија на класи"; }
QCString TranslatorMacedonian::trGotoTextualHierarchy() { return "Оди до текстуалната хиерархија на класи"; }
QCString TranslatorMacedonian::trPageIndex() { return "Попис на Страници"; }
QCString TranslatorMacedonian::trNote() { return "Забелешка"; }
QCString TranslatorMacedonian::trPublicTypes() { return "Јавни Типови"; }
// The C form drops the word "public", because C has no access levels to tell apart. The static and
// the protected or private sections have no such variant.
QCString TranslatorMacedonian::trPublicAttribs() { return optimizeForC() ? "Членови" : "Јавни Членови"; }
QCString TranslatorMacedonian::trStaticPublicAttribs() { return "Статични Јавни Членови"; }
QCString TranslatorMacedonian::trProtectedTypes() { return "Заштитени Типови"; }
QCString TranslatorMacedonian::trProtectedAttribs() { return "Заштитени Членови"; }
QCString TranslatorMacedonian::trStaticProtectedAttribs() { return "Статични Заштитени Типови"; }
QCString TranslatorMacedonian::trPrivateTypes() { return "Приватни Типови"; }
QCString TranslatorMacedonian::trPrivateAttribs() { return "Приватни Членови"; }
QCString TranslatorMacedonian::trStaticPrivateAttribs() { return "Статични Приватни Членови"; }
QCString TranslatorMacedonian::trTodo() { return "Незавршено"; }
QCString TranslatorMacedonian::trTodoList() { return "Список на Незавршени"; }
QCString TranslatorMacedonian::trReferencedBy() { return "Повикано од"; }
QCString TranslatorMacedonian::trRemarks() { return "Забелешки"; }
QCString TranslatorMacedonian::trAttention() { return "Внимание"; }
QCString TranslatorMacedonian::trInclByDepGraph()
{
  return "Овој дијаграм покажува кои датотеки се вклучени директно или индиректно во оваа датотека:";
}
QCString TranslatorMacedonian::trSince() { return "Од"; }
QCString TranslatorMacedonian::trLegendTitle() { return "Легенда на Дијаграмот"; }
QCString TranslatorMacedonian::trLegendDocs()
{
  // Adjacent literals merge at compile time into two blocks, with the image format from the
  // options added between them at run time: "svg" gives src="graph_legend.svg". In the sample only
  // the comments are translated, while the class names stay as identifiers. The sample has to
  // remain between \code and \endcode, since it contains angle brackets such as <class T> and
  // <int> that would otherwise read as HTML tags.
  return "Оваа страна објаснува како да ги толкувате дијаграмите создадени од Lumenta.<p>\n"
         "Земете го во обзир овој пример:\n"
         "\\code\n"
         "/*! Невидлива класа, отсечена поради ограничување на дијаграмот */\n"
         "class Invisible { };\n\n"
         "/*! Отсечена класа, релацијата на наследување е скриена */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Класа без документациски коментари на Lumenta */\n"
         "class Undocumented { };\n\n"
         "/*! Класа наследена со јавно наследување */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Класа образец */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Класа наследена со заштитено наследување */\n"
         "class ProtectedBase { };\n\n"
         "/*! Класа наследена со приватно наследување */\n"
         "class PrivateBase { };\n\n"
         "/*! Класа која ја користи наследената класа */\n"
         "class Used { };\n\n"
         "/*! Класа која наследува од неколку други класи */\n"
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
         "Ако ознаката \\c MAX_DOT_GRAPH_HEIGHT во конфигурациската датотека е поставена на 240, "
         "ова ќе резултира со следниот дијаграм:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Правоаголниците во дијаграмот погоре го имаат следното значење:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Полн сив правоаголник ја означува структурата или класата за која е создаден дијаграмот.</li>\n"
         "<li>Правоаголник со црна граница означува документирана структура или класа.</li>\n"
         "<li>Правоаголник со сива граница означува недокументирана структура или класа.</li>\n"
         "<li>Правоаголник со црвена граница означува документирана структура или класа за која не се "
         "прикажани сите релации на наследување или содржување, бидејќи дијаграмот е отсечен.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Стрелките го имаат следното значење:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Темно сина стрелка означува јавно наследување помеѓу две класи.</li>\n"
         "<li>Темно зелена стрелка означува заштитено наследување.</li>\n"
         "<li>Темно црвена стрелка означува приватно наследување.</li>\n"
         "<li>Виолетова испрекината стрелка означува дека класата е содржана или користена од друга "
         "класа; стрелката е означена со променливата(ите) преку која класата е достапна.</li>\n"
         "<li>Жолта испрекината стрелка означува врска помеѓу примерок на образец и класата образец од "
         "која е создаден; стрелката е означена со параметрите на образецот.</li>\n"
         "</ul>\n";
}
QCString TranslatorMacedonian::trLegend() { return "легенда"; }
QCString TranslatorMacedonian::trTest() { return "Тест"; }
QCString TranslatorMacedonian::trTestList() { return "Листа на Тестови"; }
QCString TranslatorMacedonian::trDCOPMethods() { return "DCOP Функции Членови"; }
QCString TranslatorMacedonian::trProperties() { return "Својства"; }
QCString TranslatorMacedonian::trPropertyDocumentation() { return "Документација на Својства"; }
// Same wording as trCompounds(), though answered separately; a change of term for structures or
// classes has to be made in both.
QCString TranslatorMacedonian::trClasses() { return optimizeForC() ? "Структури" : "Класи"; }
// The name follows the noun, so the blank sits at the end of the literal.
QCString TranslatorMacedonian::trPackage(const char *name) { return "Пакет " + text(name); }
QCString TranslatorMacedonian::trPackageList() { return "Список на Пакети"; }
QCString TranslatorMacedonian::trPackageListDescription()
{
  return "Список на пакети со кратки описи (доколку се достапни):";
}
QCString TranslatorMacedonian::trPackages() { return "Пакети"; }
QCString TranslatorMacedonian::trDefineValue() { return "Вредност:"; }
QCString TranslatorMacedonian::trBug() { return "Грешка"; }
QCString TranslatorMacedonian::trBugList() { return "Список на Грешки"; }
// Digits as text, like trRTFCharSet() below. Neither is derived from idLanguageCharset(), which
// says UTF-8, so the RTF pair has to be kept consistent by hand.
QCString TranslatorMacedonian::trRTFansicp() { return "1251"; }
QCString TranslatorMacedonian::trRTFCharSet() { return "204"; }
QCString TranslatorMacedonian::trRTFGeneralIndex() { return "Попис"; }
QCString TranslatorMacedonian::trClass(bool first_capital, bool singular)
{
  // Stem in capital and lower case, then singular and plural ending: "Класа" and "Класи". The
  // flags go in the order capital, singular, and swapping them would still compile.
  return noun(first_capital, singular, "Клас", "клас", "а", "и");
}
QCString TranslatorMacedonian::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Датотек", "датотек", "а", "и");
}
QCString TranslatorMacedonian::trNamespace(bool first_capital, bool singular)
{
  // The rest of the phrase travels in the endings, because its last word changes with number as
  // well: "Име на простор" becomes "Имиња на простори". The stem is cut down to the two letters
  // both forms share.
  return noun(first_capital, singular, "Им", "им", "е на простор", "иња на простори");
}
QCString TranslatorMacedonian::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Груп", "груп", "а", "и");
}
QCString TranslatorMacedonian::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Стран", "стран", "а", "и");
}
QCString TranslatorMacedonian::trMember(bool first_capital, bool singular)
{
  // The bare stem is the singular, hence the empty ending: "Член", plural "Членови". Pass an empty
  // string here rather than leaving the argument out, or the plural ending would slip into its
  // place.
  return noun(first_capital, singular, "Член", "член", "", "ови");
}
QCString TranslatorMacedonian::trGlobal(bool first_capital, bool singular)
{
  // The final consonant cluster changes, so the cut comes before it: "Глобален" and "Глобални".
  return noun(first_capital, singular, "Глобал", "глобал", "ен", "ни");
}
QCString TranslatorMacedonian::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Автор", "автор", "", "и");
}
QCString TranslatorMacedonian::trReferences() { return "Повикувања"; }
QCString TranslatorMacedonian::trImplementedFromList(int numEntries)
{
  // Uses the same list and framing as the inheritance sentences, with the verb for implementing;
  // trImplementedInList() gives the opposite direction.
  return "Применува " + trWriteList(numEntries) + ".";
}
QCString TranslatorMacedonian::trImplementedInList(int numEntries)
{
  return "Применето во " + trWriteList(numEntries) + ".";
}
QCString TranslatorMacedonian::trRTFTableOfContents() { return "Содржина"; }
QCString TranslatorMacedonian::trDeprecatedList() { return "Список на Застарени"; }
QCString TranslatorMacedonian::trEvents() { return "Случувања"; }
QCString TranslatorMacedonian::trEventDocumentation() { return "Документација на случувања"; }
QCString TranslatorMacedonian::trPackageTypes() { return "Типови во Пакетот"; }
QCString TranslatorMacedonian::trPackageMembers() { return "Функции во Пакетот"; }
QCString TranslatorMacedonian::trStaticPackageMembers() { return "Статични Функции во Пакетот"; }
QCString TranslatorMacedonian::trPackageAttribs() { return "Членови во Пакетот"; }
QCString TranslatorMacedonian::trStaticPackageAttribs() { return "Статични Членови во Пакетот"; }
QCString TranslatorMacedonian::trAll() { return "Сите"; }
QCString TranslatorMacedonian::trCallGraph() { return "Дијаграм на повикувања за оваа функција:"; }
QCString TranslatorMacedonian::trSearchForIndex() { return "Пребарај"; }
QCString TranslatorMacedonian::trSearchResultsTitle() { return "Резултати од Пребарувањето"; }
QCString TranslatorMacedonian::trSearchResults(int numDocuments)
{
  // Zero and one have their own sentences since verb and noun agree with the number. Larger counts
  // get a text in which $num is left standing for the caller to replace; the count itself is used
  // only for choosing.
  if (numDocuments == 0) return "Нема документи кои се поклопуваат со вашето барање.";
  if (numDocuments == 1) return "Пронајден <b>1</b> документ кој се поклопува со вашето барање.";
  return "Пронајдени <b>$num</b> документи кои се поклопуваат со вашето барање.Најдобро поклопените документи "
         "се прикажани први.";
}
QCString TranslatorMacedonian::trSearchMatches() { return "Пронајдени:"; }
// filename is merely read, but as a non-const reference it has to be a named string, not a
// temporary.
QCString TranslatorMacedonian::trSourceFile(QCString &filename) { return "Изворен код на датотеката " + filename; }
QCString TranslatorMacedonian::trDirIndex() { return "Попис на Именици"; }
QCString TranslatorMacedonian::trDirDocumentation() { return "Документација на Именици"; }
QCString TranslatorMacedonian::trDirectories() { return "Именици"; }
QCString TranslatorMacedonian::trDirDescription() { return "Овој список на именици е приближно азбучно подреден:"; }
QCString TranslatorMacedonian::trDirReference(const char *dirName) { return "Опис на Именикот " + text(dirName); }
QCString TranslatorMacedonian::trDir(bool first_capital, bool singular)
{
  // The stem ends before the consonant that shifts in the plural: "Именик" but "Именици". Adding a
  // plural ending to the full singular could not produce that form.
  return noun(first_capital, singular, "Имени", "имени", "к", "ци");
}
QCString TranslatorMacedonian::trOverloadText()
{
  // The wording points at "the function above", so it relies on being printed after the overload
  // it refers to.
  return "Оваа е преоптоварена функција член. Таа е дадена заради погодност. Се разликува од "
         "горната функција само по аргументите што ги прифаќа.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorMacedonian::trCallerGraph() { return "Ова е графот на повикување за оваа фунција:"; }
QCString TranslatorMacedonian::trEnumerationValueDocumentation() { return "Документација на Набројувања"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorMacedonian::trMemberFunctionDocumentationFortran()
{
  // Fortran has subroutines beside functions, hence the double term here and in trSubprograms().
  return "Документација на функции/процедури членови";
}
QCString TranslatorMacedonian::trCompoundListFortran() { return "Список на Типови"; }
QCString TranslatorMacedonian::trCompoundMembersFortran() { return "Членови"; }
QCString TranslatorMacedonian::trCompoundListDescriptionFortran() { return "Список на типови со кратки описи:"; }
QCString TranslatorMacedonian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // Needs no question to optimizeForC(), as the Fortran texts are separate operations with one
  // wording each. The steps are those of trCompoundMembersDescription(): listed items, link
  // phrase, target.
  QCString result = listOfAll(extractAll, "членови на типови");
  result += " со врски до ";
  // Two endings instead of four: the owning types when everything is extracted, the documentation
  // of each member otherwise.
  result += extractAll ? "типовите на кои што припаѓаат:" : "документацијата за секој член:";
  return result;
}
QCString TranslatorMacedonian::trCompoundIndexFortran() { return "Попис на Типови"; }
QCString TranslatorMacedonian::trTypeDocumentation() { return "Документација на Типови"; }
QCString TranslatorMacedonian::trSubprograms() { return "Функции/Процедури"; }
QCString TranslatorMacedonian::trSubprogramDocumentation() { return "Документација на Функции/Процедури"; }
QCString TranslatorMacedonian::trDataTypes() { return "Типови"; }
QCString TranslatorMacedonian::trModulesList() { return "Список на Модули"; }
QCString TranslatorMacedonian::trModulesListDescription(bool extractAll)
{
  return listOfAll(extractAll, "модули со кратки описи:");
}
// Ordered unlike the other titles: the call word comes before the kind.
QCString TranslatorMacedonian::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                          bool isTemplate)
{
  QCString result = text(clName);
  // Ends without a blank because the title words of compoundWord() start with one.
  result += " - Повикување на";
  // Both flags are true: Fortran wording in title form. "Foo" as a Struct and template becomes
  // "Foo - Повикување на Тип Образец". A kind without a word leaves the title ending at "на", or
  // followed directly by the template mark.
  result += compoundWord(compType, true, true);
  if (isTemplate) result += " Образец";
  return result;
}
QCString TranslatorMacedonian::trModuleReference(const char *namespaceName)
{
  // Begins with the module name and a dash like trCompoundReferenceFortran(), so both Fortran
  // title styles sort and read by name first.
  return text(namespaceName) + " - Содржина на Модул";
}
QCString TranslatorMacedonian::trModulesMembers() { return "Членови на Модулот"; }
QCString TranslatorMacedonian::trModulesMemberDescription(bool extractAll)
{
  // As in trNamespaceMemberDescription(), the link phrase is inside the argument and its final
  // blank separates the ending.
  QCString result = listOfAll(extractAll, "членови на модулот со врски до ");
  result += extractAll ? "документацијата за секој член:" : "модулите на кои што припаѓаат:";
  return result;
}
QCString TranslatorMacedonian::trModulesIndex() { return "Попис на Модули"; }
QCString TranslatorMacedonian::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Модул", "модул", "", "и");
}
QCString TranslatorMacedonian::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // Same sentence as the general version, with the Fortran flag set; of all kinds just Struct
  // comes out differently.
  return generatedFromFiles(compType, single, true);
}
QCString TranslatorMacedonian::trType(bool first_capital, bool singular)
{
  // Takes the same plural ending as trMember(): "Тип" and "Типови".
  return noun(first_capital, singular, "Тип", "тип", "", "ови");
}
QCString TranslatorMacedonian::trSubprogram(bool first_capital, bool singular)
{
  // Both forms need an ending, "Потпрограма" and "Потпрограми", so the stem alone is never a
  // finished word here.
  return noun(first_capital, singular, "Потпрограм", "потпрограм", "а", "и");
}
QCString TranslatorMacedonian::trTypeConstraints() { return "Ограничувања на Тип"; }
