/*
 * Supplies the Russian wording for generated documentation, with one method for a phrase or
 * sentence that returns it as a new string. Some texts are fixed; others depend on arguments such
 * as a name, a count or a compound kind, or on optimizeForC(), which swaps class wording for
 * structure wording. Because Russian nouns change their endings with their role, kind words come
 * from parallel tables of seven entries, one table for each grammatical form. Descriptions of full
 * or documented-only lists are built by listOfAll(), and nouns in singular or plural by noun().
 * The methods keep no state between calls, so their order is free.
 */
#include "translator/translator_ru.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// Short form of the class name for the definitions below. It is replaced as a whole token, so
// words inside the literals are safe from it.
#define RU TranslatorRussian

// "<lead>", "документированных " unless everything is extracted, then the rest.
static QCString listOfAll(const char *lead, bool extractAll, const char *rest)
{
  // This call has four arguments and so picks the shared helper, not this three-argument overload;
  // it is no recursion. One fixed adjective is enough because the genitive plural is the same for
  // all genders in Russian. "Полный список " and "файлов." give "Полный список документированных
  // файлов." when extractAll is false and "Полный список файлов." when it is true.
  return listOfAll(lead, extractAll, "документированных ", rest);
}

// Picks the word for a kind from the table the caller passes, and the table decides the
// grammatical form. The parameter is a reference to an array of exactly seven pointers, so a table
// declared with another length does not compile. A table declared with [7] but given fewer words
// would compile and hold null pointers at its end.
static const char *kindWord(CompoundTypeScope::CompoundType compType, const char *const (&words)[7])
{
  int i = compoundKindIndex(compType);
  // A negative index means that the kind has no word, and the empty string lets the sentence go on
  // without it. The test must come before the access, since words[i] with a negative i would read
  // in front of the table. With index 1, k_genitive gives "структуры".
  return i < 0 ? "" : words[i];
}

// Titles of non-templates, such as "Класс Foo". The order class, structure, union, interface,
// protocol, category, exception is shared by the seven-entry tables in this file, so a new kind
// has to be entered at the same place in each of them.
static const char *const k_nominative[7] = {"Класс",    "Структура", "Объединение", "Интерфейс",
                                            "Протокол", "Категория", "Исключение"};
// The form after "Шаблон" ("template of"), hence the genitive and the small first letter: "Шаблон
// класса". The words have no blanks around them; trCompoundReference() adds these itself.
static const char *const k_genitive[7] = {"класса",    "структуры", "объединения", "интерфейса",
                                          "протокола", "категории", "исключения"};
// The words start with a blank because in the Fortran titles they follow the name: "Foo Модуль".
// The first two entries say module and type where the general tables say class and structure; the
// other five name the same kinds.
static const char *const k_fortran[7] = {" Модуль",   " Тип",       " Объединение", " Интерфейс",
                                         " Протокол", " Категория", " Исключение"};
// Needs no leading blank, unlike k_fortran, because " Шаблон " in front of it ends in one. The two
// tables cannot be exchanged without doubling or losing a blank.
static const char *const k_fortranGenitive[7] = {"модуля",    "типа",      "объединения", "интерфейса",
                                                 "протокола", "категории", "исключения"};

// ---- identification -------------------------------------------------------

QCString RU::idLanguage() { return "russian"; }
// Two commands, each on its own line. T2A is a LaTeX font encoding with the Cyrillic letters,
// which the default encoding lacks, so babel alone would not be enough for Russian text. The
// Romanian counterpart manages with the babel line.
QCString RU::latexLanguageSupportCommand() { return "\\usepackage[T2A]{fontenc}\n\\usepackage[russian]{babel}\n"; }
QCString RU::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString RU::trRelatedFunctions() { return "Относящиеся к классу функции"; }
QCString RU::trRelatedSubscript() { return "(не члены класса)"; }
QCString RU::trDetailedDescription() { return "Подробное описание"; }
QCString RU::trMemberTypedefDocumentation() { return "Определения типов"; }
QCString RU::trMemberEnumerationDocumentation() { return "Перечисления"; }
QCString RU::trMemberFunctionDocumentation() { return "Методы"; }
QCString RU::trMemberDataDocumentation() { return optimizeForC() ? "Поля" : "Данные класса"; }
QCString RU::trMore() { return "Подробнее..."; }
QCString RU::trListOfAllMembers() { return "Полный список членов класса"; }
// The first letter is the Latin capital C, as the pages have always shown.
QCString RU::trMemberList() { return "Cписок членов класса"; }
QCString RU::trThisIsTheListOfAllMembers() { return "Полный список членов класса "; }
QCString RU::trIncludingInheritedMembers() { return ", включая наследуемые из базового класса"; }
// A null s leaves out the part with " для ", and the sentence still joins up, because the
// following part brings its own leading blank. With "Demo" the end reads "для Demo из исходного
// текста.".
QCString RU::trGeneratedAutomatically(const char *s)
{
  QCString result("Автоматически создано Lumenta");
  if (s) result += " для " + text(s);
  result += " из исходного текста.";
  return result;
}
QCString RU::trEnumName() { return "перечисление"; }
QCString RU::trEnumValue() { return "элементы перечисления"; }
QCString RU::trDefinedIn() { return "определено в"; }
// The word means groups, not modules, and trModuleIndex() and trModuleDocumentation() use it too.
// "Модуль" is kept for the Fortran texts such as trModulesList(), so the two notions stay apart on
// the page.
QCString RU::trModules() { return "Группы"; }
QCString RU::trClassHierarchy() { return "Иерархия классов"; }
QCString RU::trCompoundList() { return optimizeForC() ? "Структуры данных" : "Классы"; }
QCString RU::trFileList() { return "Файлы"; }
QCString RU::trCompoundMembers() { return optimizeForC() ? "Поля структур" : "Члены классов"; }
QCString RU::trFileMembers() { return "Список членов всех файлов"; }
QCString RU::trRelatedPages() { return "Описания"; }
QCString RU::trExamples() { return "Примеры"; }
QCString RU::trSearch() { return "Поиск"; }
QCString RU::trClassHierarchyDescription() { return "Иерархия классов."; }
// The noun is in the genitive plural and brings the full stop along, because listOfAll() puts its
// last argument at the end unchanged.
QCString RU::trFileListDescription(bool extractAll) { return listOfAll("Полный список ", extractAll, "файлов."); }
QCString RU::trCompoundListDescription()
{
  return optimizeForC() ? "Структуры данных с их кратким описанием." : "Классы с их кратким описанием.";
}
// The first half names what is listed and ends in "на " ("to"), the second half names the target
// of the links. A full list for classes gives "Список всех членов классов со ссылками на классы, к
// которым они принадлежат.". A documented-only list links to the documentation instead.
QCString RU::trCompoundMembersDescription(bool extractAll)
{
  bool c = optimizeForC();
  QCString result = listOfAll("Список всех ", extractAll,
                              c ? "членов структур данных со ссылками на " : "членов классов со ссылками на ");
  // In the full list the C and class variants share the tail ", к которым они принадлежат.", so
  // only the noun is chosen inside the branch. The other branch differs in the middle of the
  // phrase and needs two complete strings.
  if (extractAll)
  {
    result += c ? "структуры" : "классы";
    result += ", к которым они принадлежат.";
  }
  else
    result += c ? "документацию по структуре для каждого члена." : "документацию по классу для каждого члена.";
  return result;
}
// The adjective fits in front of both variants, a row of functions, variables, macros and types or
// simply the members of files, since both start in the genitive plural. With C wording off and
// extractAll false the text is "Список всех документированных членов файлов со ссылками на
// документацию.".
QCString RU::trFileMembersDescription(bool extractAll)
{
  QCString result = listOfAll("Список всех ", extractAll,
                              optimizeForC() ? "функций, переменных, макроопределений, перечислений и определений типов"
                                             : "членов файлов");
  result += " со ссылками на ";
  result += extractAll ? "файлы, к которым они принадлежат." : "документацию.";
  return result;
}
QCString RU::trExamplesDescription() { return "Полный список примеров."; }
QCString RU::trRelatedPagesDescription() { return "Полный список дополнительных описаний."; }
QCString RU::trModulesDescription() { return "Полный список групп."; }
QCString RU::trDocumentation() { return "Документация"; }
QCString RU::trModuleIndex() { return "Алфавитный указатель групп"; }
QCString RU::trHierarchicalIndex() { return "Иерархический список классов"; }
QCString RU::trCompoundIndex()
{
  return optimizeForC() ? "Алфавитный указатель структур данных" : "Алфавитный указатель классов";
}
QCString RU::trFileIndex() { return "Список файлов"; }
QCString RU::trModuleDocumentation() { return "Группы"; }
QCString RU::trClassDocumentation() { return optimizeForC() ? "Структуры данных" : "Классы"; }
QCString RU::trFileDocumentation() { return "Файлы"; }
QCString RU::trExampleDocumentation() { return "Примеры"; }
QCString RU::trPageDocumentation() { return "Тематические описания"; }
QCString RU::trReferenceManual() { return "Оглавление"; }
QCString RU::trDefines() { return "Макросы"; }
QCString RU::trFuncProtos() { return "Прототипы функций"; }
QCString RU::trTypedefs() { return "Определения типов"; }
QCString RU::trEnumerations() { return "Перечисления"; }
QCString RU::trFunctions() { return "Функции"; }
QCString RU::trVariables() { return "Переменные"; }
QCString RU::trEnumerationValues() { return "Элементы перечислений"; }
QCString RU::trDefineDocumentation() { return "Макросы"; }
QCString RU::trFunctionPrototypeDocumentation() { return "Прототипы функций"; }
QCString RU::trTypedefDocumentation() { return "Типы"; }
QCString RU::trEnumerationTypeDocumentation() { return "Перечисления"; }
QCString RU::trFunctionDocumentation() { return "Функции"; }
QCString RU::trVariableDocumentation() { return "Переменные"; }
QCString RU::trCompounds() { return optimizeForC() ? "Структуры данных" : "Классы"; }
// The project stands before the date, the reverse of the Romanian order. For "Demo" and a date D
// the result is "Документация по Demo. Последние изменения: D. Создано системой". It ends without
// a blank or full stop after "by the system", so the name of that system has to follow.
QCString RU::trGeneratedAt(const char *date, const char *projName)
{
  QCString result("Документация ");
  if (projName) result += "по " + text(projName);
  result += ". Последние изменения: " + text(date);
  result += ". Создано системой";
  return result;
}
QCString RU::trWrittenBy() { return "автор"; }
QCString RU::trClassDiagram(const char *clName) { return "Граф наследования:" + text(clName) + ":"; }
QCString RU::trForInternalUseOnly() { return "Только для внутреннего использования"; }
QCString RU::trWarning() { return "Предупреждения"; }
QCString RU::trVersion() { return "Версия"; }
QCString RU::trDate() { return "Дата"; }
QCString RU::trReturns() { return "Возвращает"; }
QCString RU::trSeeAlso() { return "См. также"; }
QCString RU::trParameters() { return "Аргументы"; }
QCString RU::trExceptions() { return "Исключения"; }
QCString RU::trGeneratedBy() { return "Создано системой"; }
QCString RU::trNamespaceList() { return "Пространства имен"; }
QCString RU::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Полный список ", extractAll, "пространств имен.");
}
QCString RU::trFriends() { return "Друзья"; }
QCString RU::trRelatedFunctionDocumentation()
{
  return "Документация по друзьям класса и функциям, отноносящимся к классу";
}
// A plain class Foo becomes "Класс Foo", a class template "Шаблон класса Foo". The word for
// template takes over the nominative, which pushes the kind into the genitive; that is why
// isTemplate selects another table and does not just insert a word.
QCString RU::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result;
  if (isTemplate)
  {
    result += "Шаблон ";
    result += kindWord(compType, k_genitive);
  }
  else
    result += kindWord(compType, k_nominative);
  // The blank is added here for both branches, since the words of k_nominative and k_genitive
  // carry none.
  result += " ";
  result += text(clName);
  return result;
}
QCString RU::trFileReference(const char *fileName) { return "Файл " + text(fileName); }
QCString RU::trNamespaceReference(const char *namespaceName) { return "Пространство имен " + text(namespaceName); }
QCString RU::trPublicMembers() { return "Открытые члены"; }
QCString RU::trPublicSlots() { return "Открытые слоты"; }
QCString RU::trSignals() { return "Сигналы"; }
QCString RU::trStaticPublicMembers() { return "Открытые статические члены"; }
QCString RU::trProtectedMembers() { return "Защищенные члены"; }
QCString RU::trProtectedSlots() { return "Защищенные слоты"; }
QCString RU::trStaticProtectedMembers() { return "Защищенные статические члены"; }
QCString RU::trPrivateMembers() { return "Закрытые члены"; }
QCString RU::trPrivateSlots() { return "Закрытые слоты"; }
QCString RU::trStaticPrivateMembers() { return "Закрытые статические члены"; }
// The separators are ", " and, before the last entry, " и ", as in "A, B и C". The names are not
// known here, only their number. The methods for bases, derived classes, reimplemented and
// implemented members all take their list from this one.
QCString RU::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " и "); }
// The list sentences go through the interface, as the English ones do.
QCString RU::trInheritsList(int numEntries) { return "Базовые классы:" + trWriteList(numEntries) + "."; }
QCString RU::trInheritedByList(int numEntries) { return "Производные классы:" + trWriteList(numEntries) + "."; }
// Here the count also changes the grammar of the sentence. One entry gives "Переопределяет метод
// предка" and the list, two or more give "Переопределяет методы предков" and the list. The endings
// attach to "метод", so the plural starts with its letter and the singular with a blank.
QCString RU::trReimplementedFromList(int numEntries)
{
  QCString result("Переопределяет метод");
  result += numEntries > 1 ? "ы предков" : " предка";
  result += " ";
  return result + trWriteList(numEntries) + ".";
}
QCString RU::trReimplementedInList(int numEntries) { return "Переопределяется в " + trWriteList(numEntries) + "."; }
QCString RU::trNamespaceMembers() { return "Члены пространств имен"; }
QCString RU::trNamespaceMemberDescription(bool extractAll)
{
  return listOfAll("Полный список ", extractAll, "членов простанств имен.");
}
QCString RU::trNamespaceIndex() { return "Алфавитный указатель пространств имен"; }
QCString RU::trNamespaceDocumentation() { return "Пространства имен"; }
QCString RU::trNamespaces() { return "Пространства имен"; }
// The kind word is put together from a stem and an ending, because the flag single decides its
// number as well as that of the file. One file gives "Объявления и описания членов класса
// находятся в файле:", several give "классов находятся в файлах:".
QCString RU::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The three arrays are read with the same index and must stay aligned. A stem holds what both
  // forms share: "объединени" takes "я" or "й", while "структур" takes "ы" or the empty ending, as
  // its genitive plural is the bare stem.
  static const char *const stems[7] = {"класс",    "структур", "объединени", "интерфейс",
                                       "протокол", "категори", "исключени"};
  static const char *const singularEnds[7] = {"а", "ы", "я", "а", "а", "и", "я"};
  static const char *const pluralEnds[7] = {"ов", "", "й", "ов", "ов", "й", "й"};
  QCString result("Объявления и описания членов ");
  int i = compoundKindIndex(compType);
  // The index is used directly on the arrays and not through kindWord(), so the test for a
  // negative value has to be made here. A kind without a word skips both the stem and the ending.
  if (i >= 0)
  {
    result += stems[i];
    result += single ? singularEnds[i] : pluralEnds[i];
  }
  result += " находятся в файл";
  // The endings complete "файл" in the case that "в" ("in") demands: "файле:" or "файлах:". The
  // stem before them must not end in a blank.
  result += single ? "е:" : "ах:";
  return result;
}
QCString RU::trAlphabeticalList() { return "Алфавитный указатель"; }
QCString RU::trReturnValues() { return "Возвращаемые значения"; }
QCString RU::trMainPage() { return "Титульная страница"; }
QCString RU::trPageAbbreviation() { return "стр."; }
// The file marker comes before the line marker.
QCString RU::trDefinedAtLineInSourceFile() { return "См. определение в файле @1 строка @0"; }
// @0 is the file in this sentence, while in the one above it is the line and the file is @1. The
// marker numbers belong to each text separately.
QCString RU::trDefinedInSourceFile() { return "См. определение в файле @0"; }
QCString RU::trDeprecated() { return "Уст."; }
QCString RU::trCollaborationDiagram(const char *clName) { return "Граф связей класса " + text(clName) + ":"; }
QCString RU::trInclDepGraph(const char *fName)
{
  return "Граф включаемых заголовочных файлов для " + text(fName) + ":";
}
QCString RU::trConstructorDocumentation() { return "Конструктор(ы)"; }
QCString RU::trGotoSourceCode() { return "См. исходные тексты."; }
QCString RU::trGotoDocumentation() { return "См. документацию."; }
QCString RU::trPrecondition() { return "Предусловие"; }
QCString RU::trPostcondition() { return "Постусловие"; }
QCString RU::trInvariant() { return "Инвариант"; }
QCString RU::trInitialValue() { return "Инициализатор"; }
QCString RU::trCode() { return "Исходные тексты"; }
QCString RU::trGraphicalHierarchy() { return "Графический вид иерархии классов"; }
QCString RU::trGotoGraphicalHierarchy() { return "см. графический вид."; }
QCString RU::trGotoTextualHierarchy() { return "см. текстовый вид."; }
QCString RU::trPageIndex() { return "Алфавитный указатель тематических описаний"; }
QCString RU::trNote() { return "Заметки"; }
QCString RU::trPublicTypes() { return "Открытые типы"; }
QCString RU::trPublicAttribs() { return optimizeForC() ? "Поля данных" : "Открытые атрибуты"; }
QCString RU::trStaticPublicAttribs() { return "Статические открытые данные"; }
QCString RU::trProtectedTypes() { return "Защищенные типы"; }
QCString RU::trProtectedAttribs() { return "Защищенные данные"; }
QCString RU::trStaticProtectedAttribs() { return "Статические защищенные данные"; }
QCString RU::trPrivateTypes() { return "Закрытые типы"; }
QCString RU::trPrivateAttribs() { return "Закрытые данные"; }
QCString RU::trStaticPrivateAttribs() { return "Закрытые статические данные"; }
QCString RU::trTodo() { return "Необходимо сделать"; }
QCString RU::trTodoList() { return "Список задач"; }
QCString RU::trReferencedBy() { return "Используется в"; }
QCString RU::trRemarks() { return "Прим."; }
QCString RU::trAttention() { return "Внимание"; }
QCString RU::trInclByDepGraph() { return "Граф файлов, в которые включается этот файл:"; }
QCString RU::trSince() { return "Начиная с"; }
QCString RU::trLegendTitle() { return "Легенда"; }
// Mixes documentation commands, markup and a sample in one text. The configured image format forms
// the extension, so "png" leads to graph_legend.png, which has to match the file that is written.
// The class names of the sample are left untranslated, and a sample comment refers to Inherited by
// name. The last arrow entry explains the link between a template and its instance, which the base
// Templ<int> in the sample is an example of.
QCString RU::trLegendDocs()
{
  // Adjacent literals are merged by the compiler, so line breaks on the page come from the newline
  // escapes. The text consists of two such merged literals with the image format between them; the
  // + on either side works because the format is a string object. A quote closes the file name
  // right after it.
  return "Обозначения, используемые в графах.<p>\n"
         "Рассмотрим следующий пример:\n"
         "\\code\n"
         "/*! Невидимый класс из-за усечения */\n"
         "class Invisible { };\n\n"
         "/*! Усеченный класс, отношение наследования скрыто */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Недокументированный класс */\n"
         "class Undocumented { };\n\n"
         "/*! Открытое наследование */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Шаблон класса */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Защищенное наследование */\n"
         "class ProtectedBase { };\n\n"
         "/*! Закрытое наследование */\n"
         "class PrivateBase { };\n\n"
         "/*! Класс, используемый классом Inherited */\n"
         "class Used { };\n\n"
         "/*! Класс, порожденный от других классов */\n"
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
         "Если \\c MAX_DOT_GRAPH_HEIGHT в конфигурационном файле установлен в 240, получится следующий граф:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Прямоугольники в этом графе имеют следующее значение:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Заполненный серый прямоугольник представляет структуру или класс, для которого создан граф.</li>\n"
         "<li>Прямоугольник с черной границей обозначает документированную структуру или класс.</li>\n"
         "<li>Прямоугольник с серой границей обозначает недокументированную структуру или класс.</li>\n"
         "<li>Прямоугольник с красной границей обозначает документированную структуру или класс, для которого "
         "не все отношения наследования/содержания показаны. Граф усечен, если он не поместился в указанных "
         "границах.</li>\n"
         "</ul>\n"
         "<p>\n"
         "Стрелки имеют следующее значение:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Темно-синяя стрелка используется для изображения отношения открытого наследования между двумя "
         "классами.</li>\n"
         "<li>Темно-зеленая стрелка используется при защищенном наследовании.</li>\n"
         "<li>Темно-красная стрелка используется при закрытом наследовании.</li>\n"
         "<li>Фиолетовая стрелка используется, если класс содержится в другом классе или используется другим "
         "классом. Со стрелкой указывается переменная, через которую доступен указываемый класс или "
         "структура.</li>\n"
         "<li>Желтая стрелка используется для связи подстановки шаблона и шаблона, на основе которого "
         "выполнена подстановка. С шаблоном указывается параметр подстановки.</li>\n"
         "</ul>\n";
}
QCString RU::trLegend() { return "см. легенду"; }
QCString RU::trTest() { return "Тест"; }
QCString RU::trTestList() { return "Список тестов"; }
QCString RU::trDCOPMethods() { return "DCOP Методы"; }
QCString RU::trProperties() { return "Свойства"; }
QCString RU::trPropertyDocumentation() { return "Полный список свойств"; }
QCString RU::trClasses() { return optimizeForC() ? "Структуры данных" : "Классы"; }
QCString RU::trPackage(const char *name) { return "Пакет " + text(name); }
QCString RU::trPackageList() { return "Полный список пакетов "; }
QCString RU::trPackageListDescription() { return "Полный список документированных пакетов."; }
QCString RU::trPackages() { return "Пакеты"; }
QCString RU::trDefineValue() { return "Макроопределение:"; }
QCString RU::trBug() { return "Ошибка"; }
QCString RU::trBugList() { return "Ошибки"; }
QCString RU::trRTFansicp() { return "1251"; }
QCString RU::trRTFCharSet() { return "204"; }
QCString RU::trRTFGeneralIndex() { return "Алфавитный указатель"; }
// The C wording is settled before noun() is reached. It returns the plural "Структуры данных"
// whatever singular says, and only the capital letter still varies.
QCString RU::trClass(bool first_capital, bool singular)
{
  if (optimizeForC()) return first_capital ? "Структуры данных" : "структуры данных";
  // The masculine singular has an empty ending: "Класс", "Классы". The stems differ only in the
  // first letter, because one pair of endings serves both.
  return noun(first_capital, singular, "Класс", "класс", "", "ы");
}
QCString RU::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Файл", "файл", "", "ы");
}
QCString RU::trNamespace(bool first_capital, bool singular)
{
  // The term is two words and the first one is inflected, so the unchanging "имен" travels with
  // the endings: "Пространство имен" and "Пространства имен". Left out of either ending, it would
  // be missing from that form.
  return noun(first_capital, singular, "Пространств", "пространств", "о имен", "а имен");
}
QCString RU::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Групп", "групп", "а", "ы");
}
QCString RU::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Страниц", "страниц", "а", "ы");
}
QCString RU::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Член", "член", "", "ы");
}
QCString RU::trGlobal(bool first_capital, bool singular)
{
  // An adjective, so its endings are "й" and "е": "Глобальный", "Глобальные". The "ы" common to
  // both stays in the stem.
  return noun(first_capital, singular, "Глобальны", "глобальны", "й", "е");
}
QCString RU::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Автор", "автор", "", "ы");
}
QCString RU::trReferences() { return "Перекрестные ссылки"; }
QCString RU::trImplementedFromList(int numEntries) { return "Замещает " + trWriteList(numEntries) + "."; }
// Uses trWriteList() like the inheritance sentences, and adds the full stop itself. The verb stays
// the same for one entry and for several, unlike in trReimplementedFromList().
QCString RU::trImplementedInList(int numEntries) { return "Замещается в " + trWriteList(numEntries) + "."; }
QCString RU::trRTFTableOfContents() { return "Оглавление"; }
QCString RU::trDeprecatedList() { return "Список устаревших определений и описаний"; }
QCString RU::trEvents() { return "События"; }
// The first letter is the Latin capital C, as the pages have always shown.
QCString RU::trEventDocumentation() { return "Cобытия"; }
QCString RU::trPackageTypes() { return "Типы с областью видимости пакета"; }
QCString RU::trPackageMembers() { return "Функции с областью видимости пакета"; }
QCString RU::trStaticPackageMembers() { return "Статические функции с областью видимости пакета"; }
QCString RU::trPackageAttribs() { return "Переменные с областью видимости пакета"; }
QCString RU::trStaticPackageAttribs() { return "Статические переменные с областью видимости пакета"; }
QCString RU::trAll() { return "Указатель"; }
QCString RU::trCallGraph() { return "Граф вызовов:"; }
QCString RU::trSearchForIndex() { return "Искать"; }
QCString RU::trSearchResultsTitle() { return "Результаты поиска"; }
// A count of 0 or 1 gets a finished sentence. From 2 on, $num stays in the text to be replaced
// later, and the bracketed endings stand in for the choice of form, since Russian changes the noun
// with the last digits of the number: 21 "документ" but 25 "документов".
QCString RU::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "К сожалению, по Вашему запросу ничего не найдено.";
  if (numDocuments == 1) return "Найден 1 документ.";
  return "Найден(о) <b>$num</b> документ(ов). Документы отсортированы по релевантности.";
}
QCString RU::trSearchMatches() { return "Совпадения:"; }
// The file name is read and not changed, although the reference is non-const; an argument
// therefore has to be a named string and not a temporary.
QCString RU::trSourceFile(QCString &filename) { return "Исходный файл " + filename; }
QCString RU::trDirIndex() { return "Дерево директорий"; }
QCString RU::trDirDocumentation() { return "Директории"; }
QCString RU::trDirectories() { return "Алфавитный указатель директорий"; }
QCString RU::trDirDescription() { return "Дерево директорий"; }
QCString RU::trDirReference(const char *dirName) { return "Содержание директории " + text(dirName); }
QCString RU::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Директори", "директори", "я", "и");
}
QCString RU::trOverloadText()
{
  return "Эта функция перегружена и предоставляется исключительно для удобства использования. Она "
         "отличается от вышеупомянутой только фактическими аргументами.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString RU::trCallerGraph() { return "Граф вызова функции:"; }
QCString RU::trEnumerationValueDocumentation() { return "Элементы перечислений"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString RU::trMemberFunctionDocumentationFortran() { return "Функции/подпрограммы"; }
QCString RU::trCompoundListFortran() { return "Типы данных"; }
QCString RU::trCompoundMembersFortran() { return "Поля данных"; }
QCString RU::trCompoundListDescriptionFortran() { return "Аннотированный список типов данных:"; }
// The preposition "на" opens both tails, as the first part stops after "со ссылками ". Without
// extractAll the text is "Список всех документированных членов типа со ссылками на документацию
// для каждого члена:".
QCString RU::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll("Список всех ", extractAll, "членов типа со ссылками ");
  result += extractAll ? "на содержащую структуру:" : "на документацию для каждого члена:";
  return result;
}
QCString RU::trCompoundIndexFortran() { return "Индекс типов данных"; }
QCString RU::trTypeDocumentation() { return "Оглавление типов данных"; }
QCString RU::trSubprograms() { return "Функции/подпрограммы"; }
QCString RU::trSubprogramDocumentation() { return "Функции/подпрограммы"; }
QCString RU::trDataTypes() { return "Типы данных"; }
QCString RU::trModulesList() { return "Указатель модулей"; }
QCString RU::trModulesListDescription(bool extractAll)
{
  return listOfAll("Аннотированный список ", extractAll, "модулей:");
}
// The name stands first, the reverse of trCompoundReference(). A plain class Foo gives "Foo
// Модуль", a template "Foo Шаблон модуля". As the blank belongs to the k_fortran words, a
// non-template kind without a word leaves the bare name, with no blank after it.
QCString RU::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result = text(clName);
  if (isTemplate)
  {
    result += " Шаблон ";
    result += kindWord(compType, k_fortranGenitive);
  }
  else
    result += kindWord(compType, k_fortran);
  return result;
}
QCString RU::trModuleReference(const char *namespaceName) { return "Модуль " + text(namespaceName); }
QCString RU::trModulesMembers() { return "Члены модуля"; }
QCString RU::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Список всех ", extractAll, "модулей со ссылками ");
  result += extractAll ? "на документацию для каждого члена:" : "на модули, их содержащие:";
  return result;
}
QCString RU::trModulesIndex() { return "Указатель модулей"; }
QCString RU::trModule(bool first_capital, bool singular)
{
  // The stem ends before the soft sign, which the plural drops: "Модуль" but "Модули".
  return noun(first_capital, singular, "Модул", "модул", "ь", "и");
}
// The fixed lead "Документация по" governs the dative, a case none of the shared tables has, so
// this method brings its own. It passes through kindWord() because it has seven entries in the
// usual order. One file for a structure gives "Документация по типу сгенерирована на основе
// следующего файла:".
QCString RU::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // "кетегории" is the text the pages have always shown.
  static const char *const dative[7] = {"модулю",    "типу",      "объединению", "интерфейсу",
                                        "протоколу", "кетегории", "исключению"};
  QCString result("Документация по ");
  result += kindWord(compType, dative);
  result += " сгенерирована на основе следующ";
  // Adjective ending and noun change together after "следующ": "следующего файла:" or "следующих
  // файлов:". The flag acts on the files alone here; the kind stays in the singular, unlike in
  // trGeneratedFromFiles().
  result += single ? "его файла:" : "их файлов:";
  return result;
}
QCString RU::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Тип", "тип", "", "ы"); }
QCString RU::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Подпрограмм", "подпрограмм", "а", "ы");
}
QCString RU::trTypeConstraints() { return "Ограничения типов"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString RU::trDirRelation(const char *name) { return text(name) + " Связь"; }
QCString RU::trLoading() { return "Загрузка..."; }
QCString RU::trGlobalNamespace() { return "Глобальное пространство имён"; }
QCString RU::trSearching() { return "Поиск..."; }
QCString RU::trNoMatches() { return "Не найдено"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString RU::trDirDependency(const char *name) { return "Диаграмма каталогов для " + text(name); }
QCString RU::trFileIn(const char *name) { return "Файл в " + text(name); }
QCString RU::trIncludesFileIn(const char *name) { return "Включает файл в " + text(name); }
// Takes the weekday as 1 for Monday up to 7 for Sunday and the month as 1 to 12. The weekday is
// printed as passed and not compared with the date, so a wrong one goes unnoticed. The remaining
// numbers are not limited to a range.
QCString RU::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  static const char *const days[] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
  static const char *const months[] = {"Янв", "Фев", "Мар", "Апр", "Май", "Июн",
                                       "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // The shift by one turns month 1 into entry 0, "Янв", and month 12 into entry 11, "Дек". The
  // test stands before the access, so month 0 yields "?".
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The day comes before the month in Russian, so the format alternates string and integer.
  // Reordering the words means moving both the format codes and the arguments, since a mismatch
  // would read an integer as a pointer.
  sdate.sprintf("%s %d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    // At least two digits are printed for each value, so 7, 4 and 30 give " 07:04:30". The blank
    // in front separates the time from the year and is absent along with it.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}
