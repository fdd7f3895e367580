#include "translator/translator_ua.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

#define UA TranslatorUkrainian

static const char *kindWord(CompoundTypeScope::CompoundType compType, const char *const (&words)[7])
{
  int i = compoundKindIndex(compType);
  return i < 0 ? "" : words[i];
}

static const char *const k_nominative[7] = {"Клас",     "Структура", "Об'єднання", "Інтерфейс",
                                            "Протокол", "Категорія", "Виняток"};
// "Виняток" stays nominative after "Шаблон ", as the pages have always shown.
static const char *const k_genitive[7] = {"класу",     "структури", "об'єднання", "інтерфейсу",
                                          "протоколу", "категорії", "Виняток"};
static const char *const k_fortran[7] = {" Модуль",   " Тип",       " Об'єднання", " Інтерфейс",
                                         " Протокол", " Категорія", " Виняток"};
static const char *const k_fortranGenitive[7] = {"модуля",    "типу",      "об'єднання", "інтерфейсу",
                                                 "протоколу", "категорії", "винятка"};
static const char *const k_filesSingle[7] = {"цього класу",      "цієї структури",  "цього об'єднання",
                                             "цього інтерфейсу", "цього протоколу", "цієї категорії",
                                             "цього винятку"};
static const char *const k_filesPlural[7] = {"цих класів",     "цих структур",  "цих об'єднань", "цих інтерфейсів",
                                             "цих протоколів", "цих категорій", "цих винятків"};
static const char *const k_fortranFiles[7] = {"цього модуля",     "цього типу",      "цього об'єднання",
                                              "цього інтерфейсу", "цього протоколу", "цієї категорії",
                                              "цього винятку"};

// ---- identification -------------------------------------------------------

QCString UA::idLanguage() { return "ukrainian"; }
QCString UA::latexLanguageSupportCommand() { return "\\usepackage[T2A]{fontenc}\n\\usepackage[ukrainian]{babel}\n"; }
QCString UA::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString UA::trRelatedFunctions() { return "Споріднені фукції"; }
QCString UA::trRelatedSubscript() { return "(не методи компонент)"; }
QCString UA::trDetailedDescription() { return "Детальний опис"; }
QCString UA::trMemberTypedefDocumentation() { return "Опис типів користувача"; }
QCString UA::trMemberEnumerationDocumentation() { return "Опис переліків користувача"; }
QCString UA::trMemberFunctionDocumentation() { return "Опис методів компонент"; }
QCString UA::trMemberDataDocumentation() { return optimizeForC() ? "Поля" : "Компонентні дані"; }
QCString UA::trMore() { return "Детальніше..."; }
QCString UA::trListOfAllMembers() { return "Список всіх елементів"; }
// The first letter is the Latin capital C, as the pages have always shown.
QCString UA::trMemberList() { return "Cписок елементів"; }
QCString UA::trThisIsTheListOfAllMembers() { return "Повний список елементів"; }
QCString UA::trIncludingInheritedMembers() { return ", включаючи всі успадковані елементи"; }
QCString UA::trGeneratedAutomatically(const char *s)
{
  QCString result("Автоматично створено за допомогою Lumenta");
  if (s) result += " для " + text(s);
  result += " з тексту програми.";
  return result;
}
QCString UA::trEnumName() { return "Перелік"; }
QCString UA::trEnumValue() { return "Елемент переліку"; }
QCString UA::trDefinedIn() { return "визначено в "; }
QCString UA::trModules() { return "Програмні модулі"; }
QCString UA::trClassHierarchy() { return "Ієрархія класів"; }
QCString UA::trCompoundList() { return optimizeForC() ? "Структури даних" : "Класи"; }
QCString UA::trFileList() { return "Файли"; }
QCString UA::trCompoundMembers() { return optimizeForC() ? "Поля структур" : "Елементи класів"; }
QCString UA::trFileMembers() { return optimizeForC() ? "Глобальні елементи" : "Елементи файлів"; }
QCString UA::trRelatedPages() { return "Додаткова інформація"; }
QCString UA::trExamples() { return "Приклади"; }
QCString UA::trSearch() { return "Пошук"; }
QCString UA::trClassHierarchyDescription() { return "Список успадкувань впорядковано наближено до алфавіту"; }
QCString UA::trFileListDescription(bool extractAll)
{
  return listOfAll("Повний список ", extractAll, "документованих ", "файлів.");
}
QCString UA::trCompoundListDescription()
{
  // Two blanks before "з", as the pages have always shown.
  return optimizeForC() ? "Структури даних з коротким описом."
                        : "Класи, структури, об'єднання та інтерфейси  з коротким описом.";
}
QCString UA::trCompoundMembersDescription(bool extractAll)
{
  // "документоаних" is the text the pages have always shown.
  QCString result = listOfAll("Список всіх ", extractAll, "документоаних ",
                              optimizeForC() ? "елементів структур даних з посиланням на "
                                             : "елементів класів даних з посиланням на ");
  if (extractAll)
    result += optimizeForC() ? "документацію по структурі/об'єднанню кожного елементу."
                             : "документацію по класу кожного елементу.";
  else
  {
    result += optimizeForC() ? "відповідні структури" : "відповідні класи";
    result += ", до яких вони належать.";
  }
  return result;
}
QCString UA::trFileMembersDescription(bool extractAll)
{
  QCString result =
      listOfAll("Список всіх ", extractAll, "документованих ",
                optimizeForC() ? "функцій, змінних, макровизначень, переліків і визначень типів" : "елементів файлів ");
  result += " з посиланям на ";
  result += extractAll ? "файли, до яких вони належать." : "документацію.";
  return result;
}
QCString UA::trExamplesDescription() { return "Повний список прикладів."; }
QCString UA::trRelatedPagesDescription() { return "Повний список додаткових описів."; }
QCString UA::trModulesDescription() { return "Повний список модулів."; }
QCString UA::trDocumentation() { return "Документація"; }
QCString UA::trModuleIndex() { return "Алфавітний покажчик модулів"; }
QCString UA::trHierarchicalIndex() { return "Ієрархічний покажчик класів"; }
QCString UA::trCompoundIndex()
{
  return optimizeForC() ? "Алфавітний покажчик структур даних" : "Алфавітний покажчик класів";
}
QCString UA::trFileIndex() { return "Покажчик файлів"; }
QCString UA::trModuleDocumentation() { return "Програмні модулі"; }
QCString UA::trClassDocumentation() { return optimizeForC() ? "Структури даних" : "Класи"; }
QCString UA::trFileDocumentation() { return "Файли"; }
QCString UA::trExampleDocumentation() { return "Приклади"; }
QCString UA::trPageDocumentation() { return "Документація по темі"; }
QCString UA::trReferenceManual() { return "Довідковий посібник"; }
QCString UA::trDefines() { return "Макровизначення"; }
QCString UA::trFuncProtos() { return "Прототипи фукцій"; }
QCString UA::trTypedefs() { return "Визначення типів"; }
QCString UA::trEnumerations() { return "Переліки"; }
QCString UA::trFunctions() { return "Функції"; }
QCString UA::trVariables() { return "Змінні"; }
QCString UA::trEnumerationValues() { return "Елементи переліків"; }
QCString UA::trDefineDocumentation() { return "Опис макровизначень"; }
QCString UA::trFunctionPrototypeDocumentation() { return "Опис прототипів функцій"; }
QCString UA::trTypedefDocumentation() { return "Опис визначень типів"; }
QCString UA::trEnumerationTypeDocumentation() { return "Опис переліків"; }
QCString UA::trFunctionDocumentation() { return "Опис функцій"; }
QCString UA::trVariableDocumentation() { return "Опис змінних"; }
QCString UA::trCompounds() { return optimizeForC() ? "Структури даних" : "Класи"; }
QCString UA::trGeneratedAt(const char *date, const char *projName)
{
  QCString result("Документація ");
  if (projName) result += "до " + text(projName);
  result += " створена " + text(date);
  result += " системою";
  return result;
}
QCString UA::trWrittenBy() { return "Автор:"; }
QCString UA::trClassDiagram(const char *clName) { return "Схема успадкувань для " + text(clName); }
QCString UA::trForInternalUseOnly() { return "Тільки для внутрішнього користування"; }
QCString UA::trWarning() { return "Застереження"; }
QCString UA::trVersion() { return "Версія"; }
QCString UA::trDate() { return "Дата"; }
QCString UA::trReturns() { return "Повертає"; }
QCString UA::trSeeAlso() { return "Див. також"; }
QCString UA::trParameters() { return "Аргументи"; }
QCString UA::trExceptions() { return "Обробка виняткових ситуацій"; }
QCString UA::trGeneratedBy() { return "Створено системою"; }
QCString UA::trNamespaceList() { return "Простір імен"; }
QCString UA::trNamespaceListDescription(bool extractAll)
{
  return listOfAll("Повний список ", extractAll, "документованих ", "просторів імен.");
}
QCString UA::trFriends() { return "Дружні класи"; }
QCString UA::trRelatedFunctionDocumentation() { return "Документация до дружніх класів та відповідних функцій"; }
QCString UA::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  QCString result;
  if (isTemplate)
  {
    result += "Шаблон ";
    result += kindWord(compType, k_genitive);
  }
  else
    result += kindWord(compType, k_nominative);
  result += " ";
  result += text(clName);
  return result;
}
QCString UA::trFileReference(const char *fileName) { return "Файл " + text(fileName); }
QCString UA::trNamespaceReference(const char *namespaceName) { return "Простір імен " + text(namespaceName); }
QCString UA::trPublicMembers() { return "Загальнодоступні елементи"; }
QCString UA::trPublicSlots() { return "Загальнодоступні слоти"; }
QCString UA::trSignals() { return "Сигнали"; }
QCString UA::trStaticPublicMembers() { return "Загальнодоступні статичні елементи"; }
QCString UA::trProtectedMembers() { return "Захищені елементи"; }
QCString UA::trProtectedSlots() { return "Захищені слоти"; }
QCString UA::trStaticProtectedMembers() { return "Захищені статичні елементи"; }
QCString UA::trPrivateMembers() { return "Приватні елементи"; }
QCString UA::trPrivateSlots() { return "Приватні слоти"; }
QCString UA::trStaticPrivateMembers() { return "Приватні статичні елементи"; }
QCString UA::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " і "); }
// The list sentences go through the interface, as the English ones do.
QCString UA::trInheritsList(int numEntries) { return "Успадковує клас " + trWriteList(numEntries) + "."; }
QCString UA::trInheritedByList(int numEntries) { return "Успадковано класами " + trWriteList(numEntries) + "."; }
QCString UA::trReimplementedFromList(int numEntries) { return "Переозначення з " + trWriteList(numEntries) + "."; }
QCString UA::trReimplementedInList(int numEntries) { return "Переозначається в " + trWriteList(numEntries) + "."; }
QCString UA::trNamespaceMembers() { return "Елементи простору імен"; }
QCString UA::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Повний список ", extractAll, "документованих ", "елеметів простору імен з посиланням ");
  result += extractAll ? "на документацію для кожного елементу:" : "на простір імен до якого вони належать:";
  return result;
}
QCString UA::trNamespaceIndex() { return "Алфавітний покажчик простору імен"; }
QCString UA::trNamespaceDocumentation() { return "Опис простору імен"; }
QCString UA::trNamespaces() { return "Простори імен"; }
QCString UA::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Документація  ");
  result += single ? kindWord(compType, k_filesSingle) : kindWord(compType, k_filesPlural);
  result += " була створена з файл";
  result += single ? "у:" : "ів:";
  return result;
}
QCString UA::trAlphabeticalList() { return "Алфавітний покажчик"; }
QCString UA::trReturnValues() { return "Значення, що повертаються"; }
QCString UA::trMainPage() { return "Титульна сторінка"; }
QCString UA::trPageAbbreviation() { return "стор."; }
// The file marker comes before the line marker.
QCString UA::trDefinedAtLineInSourceFile() { return "Див. визначення в файлі @1, рядок @0"; }
QCString UA::trDefinedInSourceFile() { return "Див. визначення в файлі @0"; }
QCString UA::trDeprecated() { return "Не рекомендовано"; }
QCString UA::trCollaborationDiagram(const char *clName) { return "Діаграма зв'язків класу " + text(clName) + ":"; }
QCString UA::trInclDepGraph(const char *fName)
{
  return "Діаграма включених заголовочних файлів для " + text(fName) + ":";
}
QCString UA::trConstructorDocumentation() { return "Конструктор(и)"; }
QCString UA::trGotoSourceCode() { return "Див. вихідні тексти."; }
QCString UA::trGotoDocumentation() { return "Див. документацію."; }
QCString UA::trPrecondition() { return "Передумови"; }
QCString UA::trPostcondition() { return "Післяумови"; }
QCString UA::trInvariant() { return "Інваріант"; }
QCString UA::trInitialValue() { return "Початкові значення"; }
QCString UA::trCode() { return "Вихідні тексти"; }
QCString UA::trGraphicalHierarchy() { return "Графічна ієрархія класів"; }
QCString UA::trGotoGraphicalHierarchy() { return "див. графічну ієрархію"; }
QCString UA::trGotoTextualHierarchy() { return "див. текстову ієрархію"; }
QCString UA::trPageIndex() { return "Алфавітний покажчик тематичних описів"; }
QCString UA::trNote() { return "Нотатки"; }
QCString UA::trPublicTypes() { return "Загальнодоступні типи"; }
QCString UA::trPublicAttribs() { return optimizeForC() ? "Поля даних" : "Загальнодоступні атрибути"; }
QCString UA::trStaticPublicAttribs() { return "Статичні загальнодоступні дані"; }
QCString UA::trProtectedTypes() { return "Захищені типи"; }
QCString UA::trProtectedAttribs() { return "Захищені дані"; }
QCString UA::trStaticProtectedAttribs() { return "Статичні захищені дані"; }
QCString UA::trPrivateTypes() { return "Приватні типи"; }
QCString UA::trPrivateAttribs() { return "Приватні дані"; }
QCString UA::trStaticPrivateAttribs() { return "Приватні статичні дані"; }
QCString UA::trTodo() { return "Необхідно зробити"; }
QCString UA::trTodoList() { return "Список завдань"; }
QCString UA::trReferencedBy() { return "Вживається в"; }
QCString UA::trRemarks() { return "Прим."; }
QCString UA::trAttention() { return "Увага"; }
QCString UA::trInclByDepGraph() { return "Граф файлів, які включають цей файл:"; }
QCString UA::trSince() { return "Починаючи з"; }
QCString UA::trLegendTitle() { return "Легенда"; }
QCString UA::trLegendDocs()
{
  return "Позначення, що використовуються у графах.<p>\n"
         "Розглянемо наступний приклад:\n"
         "\\code\n"
         "/*! Невидимий клас через зрізання */\n"
         "class Invisible { };\n\n"
         "/*! Обмежений клас, відношення успадкування приховане */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Недокументований клас */\n"
         "class Undocumented { };\n\n"
         "/*! Загальнодоступне успадкування */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Захищене успадкування */\n"
         "class ProtectedBase { };\n\n"
         "/*! Приватне успадкування */\n"
         "class PrivateBase { };\n\n"
         "/*! Клас, що використовується класом Inherited */\n"
         "class Used { };\n\n"
         "/*! Клас, що успадковує інші класи */\n"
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
         "Таким чином, отримуємо наступний граф:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "Прямокутники в цьому графі мають наступний зміст:\n"
         "<ul>\n"
         "<li>Заповнений чорний прямокутник відображає структуру або клас, для якого створено граф.</li>\n"
         "<li>Прямокутник з чорною межею відображає документовану структуру або клас.</li>\n"
         "<li>Прямокутник з сірою межею відображає недокументовану структуру або клас.</li>\n"
         "<li>Прямокутник з червоною межею відображає документовану структуру або клас, для яких не всі "
         "співвідношення успадкування/вмісту показані. Граф зрізаний, якщо він не вміщається у вказані межі."
         "</li>\n"
         "</ul>\n"
         "Стрілки мають наступний зміст:\n"
         "<ul>\n"
         "<li>Темно-синя стрілка відображає відношення загальнодоступного успадкування між двома класами.</li>\n"
         "<li>Темно-зелена стрілка використовується при захищеному успадкуванні.</li>\n"
         "<li>Темно-червона стрілка використовується при приватному успадкуванні.</li>\n"
         "<li>Пурпурна стрілка використовується, якщо клас міститься в іншому класі або ним "
         "використовується. Стрілка етикетується змінною, через яку відбувається доступ до вказаної "
         "структури або класу.</li>\n"
         "</ul>\n";
}
QCString UA::trLegend() { return "див. легенду"; }
QCString UA::trTest() { return "Тест"; }
QCString UA::trTestList() { return "Перелік тестів"; }
QCString UA::trDCOPMethods() { return "DCOP Методи"; }
QCString UA::trProperties() { return "Властивості"; }
QCString UA::trPropertyDocumentation() { return "Повний список властивостей"; }
QCString UA::trClasses() { return optimizeForC() ? "Структури даних" : "Класи"; }
QCString UA::trPackage(const char *name) { return "Пакет " + text(name); }
QCString UA::trPackageList() { return "Повний список пакетів"; }
QCString UA::trPackageListDescription() { return "Повний список документованих пакетів."; }
QCString UA::trPackages() { return "Пакети"; }
QCString UA::trDefineValue() { return "Макровизначення:"; }
QCString UA::trBug() { return "Дефект"; }
QCString UA::trBugList() { return "Список дефектів"; }
QCString UA::trRTFansicp() { return "1251"; }
QCString UA::trRTFCharSet() { return "204"; }
QCString UA::trRTFGeneralIndex() { return "Предметний покажчик"; }
QCString UA::trClass(bool first_capital, bool singular)
{
  if (optimizeForC()) return first_capital ? "Структури даних" : "структури даних";
  return noun(first_capital, singular, "Клас", "клас", "", "и");
}
QCString UA::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Файл", "файл", "", "и");
}
QCString UA::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Прост", "прост", "ір імен", "ори імен");
}
QCString UA::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Груп", "груп", "а", "и");
}
QCString UA::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Сторінк", "сторінк", "а", "и");
}
QCString UA::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Елемент", "елемент", "", "и");
}
QCString UA::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Глобальн", "глобальн", "ий", "і");
}
QCString UA::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Автор", "автор", "", "и");
}
QCString UA::trReferences() { return "Використовує"; }
QCString UA::trImplementedFromList(int numEntries) { return "Реалізує " + trWriteList(numEntries) + "."; }
QCString UA::trImplementedInList(int numEntries) { return "Реалізує в " + trWriteList(numEntries) + "."; }
QCString UA::trRTFTableOfContents() { return "Зміст"; }
QCString UA::trDeprecatedList() { return "Застарілі елементи"; }
QCString UA::trEvents() { return "Події"; }
QCString UA::trEventDocumentation() { return "Документація подій"; }
QCString UA::trPackageTypes() { return "Типи пакетів"; }
QCString UA::trPackageMembers() { return "Функції пакетів"; }
QCString UA::trStaticPackageMembers() { return "Статичні функцію пакетів"; }
QCString UA::trPackageAttribs() { return "Атрибути пакетів"; }
QCString UA::trStaticPackageAttribs() { return "Статичні атрибути пакетів"; }
QCString UA::trAll() { return "Всі"; }
QCString UA::trCallGraph() { return "Граф всіх викликів цієї функції:"; }
QCString UA::trSearchForIndex() { return "Шукати"; }
QCString UA::trSearchResultsTitle() { return "Результати пошуку"; }
QCString UA::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Не знайдено документів відповідно до вашого запиту.";
  if (numDocuments == 1) return "Було знайдено <b>1</b> документ відповідно до вашого запиту.";
  return "Було знайдено <b>$num</b> документів відповідно до вашого запиту. Найкращі відповідності показано "
         "спочатку.";
}
QCString UA::trSearchMatches() { return "Відповідність:"; }
QCString UA::trSourceFile(QCString &filename) { return "Текст програми " + filename; }
QCString UA::trDirIndex() { return "Дерево каталогів"; }
QCString UA::trDirDocumentation() { return "Документація каталогів"; }
QCString UA::trDirectories() { return "Каталоги"; }
QCString UA::trDirDescription() { return "Дерево каталогів впорядковано наближено до алфавіту:"; }
QCString UA::trDirReference(const char *dirName) { return "Довідник каталогу " + text(dirName); }
// The capital stands whatever first_capital says.
QCString UA::trDir(bool, bool singular) { return noun(true, singular, "Каталог", "Каталог", "", "и"); }
QCString UA::trOverloadText()
{
  return "Це перезавантажуваний метод, ввдений для зручності. Він відрізняється від описаної вище функції "
         "лише списком аргументів.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString UA::trCallerGraph() { return "Граф викликів для цієї функції:"; }
QCString UA::trEnumerationValueDocumentation() { return "Документація переліку"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString UA::trMemberFunctionDocumentationFortran() { return "Документація функції/підпрограми"; }
QCString UA::trCompoundListFortran() { return "Список типів даних"; }
QCString UA::trCompoundMembersFortran() { return "Поля даних"; }
QCString UA::trCompoundListDescriptionFortran() { return "Типи даних з коротким описом:"; }
QCString UA::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOfAll("Список усіх ", extractAll, "задокументованих ", "елементів типів даних");
  result += " з посиланнями на ";
  result += extractAll ? "типи даних, до яких вони належать:" : "документацію структури даних кожного елемента";
  return result;
}
QCString UA::trCompoundIndexFortran() { return "Список типів даних"; }
QCString UA::trTypeDocumentation() { return "Документація типів даних"; }
QCString UA::trSubprograms() { return "Функції/підпрограми"; }
QCString UA::trSubprogramDocumentation() { return "Документація функцій/підпрограм"; }
QCString UA::trDataTypes() { return "Типи даних"; }
QCString UA::trModulesList() { return "Список модулів"; }
QCString UA::trModulesListDescription(bool extractAll)
{
  return listOfAll("Список усіх ", extractAll, "задокументованих ", "модулів з коротким описом:");
}
QCString UA::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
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
QCString UA::trModuleReference(const char *namespaceName) { return text(namespaceName) + " Модуль"; }
QCString UA::trModulesMembers() { return "Елементи модуля"; }
QCString UA::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOfAll("Список усіх ", extractAll, "задокументованих ", "елементів модулів з посиланнями на ");
  result += extractAll ? "документацію модуля для кожного елемента:" : "модулі, до яких вони належать:";
  return result;
}
QCString UA::trModulesIndex() { return "Алфавітний покажчик модулів"; }
QCString UA::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Модул", "модул", "ь", "і");
}
QCString UA::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("Документацію для ");
  result += kindWord(compType, k_fortranFiles);
  result += " було згенеровано з ";
  result += single ? "наступного файлу:" : "наступних файлів:";
  return result;
}
QCString UA::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Тип", "тип", "", "и"); }
QCString UA::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Підпрограм", "підпрограм", "а", "и");
}
QCString UA::trTypeConstraints() { return "Обмеження типу"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString UA::trDirRelation(const char *name) { return "Зв'язок з " + text(name); }
QCString UA::trLoading() { return "Завантаження..."; }
QCString UA::trGlobalNamespace() { return "Глобальний простір імен"; }
QCString UA::trSearching() { return "Пошук..."; }
QCString UA::trNoMatches() { return "Нічого не знайдено"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString UA::trDirDependency(const char *name) { return "Граф залежностей каталогу для " + text(name); }
QCString UA::trFileIn(const char *name) { return "Файл у " + text(name); }
QCString UA::trIncludesFileIn(const char *name) { return "Включає файли в " + text(name); }
QCString UA::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  static const char *const days[] = {"Понеділок", "Вівторок", "Середа", "Четвер", "П'ятниця", "Субота", "Неділя"};
  // "жотня" for October is the word the pages have always shown.
  static const char *const months[] = {"січня", "лютого", "березня", "квітня", "травня",    "червня",
                                       "липня", "серпня", "вересня", "жотня",  "листопада", "грудня"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  sdate.sprintf("%s, %d %s %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString UA::trCiteReferences() { return "Бібліографічні посилання"; }
QCString UA::trCopyright() { return "Копірайт"; }
QCString UA::trDirDepGraph(const char *name) { return "Граф залежностей каталогу для " + text(name) + ":"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString UA::trDetailLevel() { return "рівень елемента"; }
QCString UA::trTemplateParameters() { return "Параметри шаблона"; }
// Two blanks before the number, as the pages have always shown.
QCString UA::trAndMore(const QCString &number) { return "і ще  " + number + "..."; }
QCString UA::trEnumGeneratedFromFiles(bool single)
{
  // "булозгенеровано" is the text the pages have always shown.
  QCString result("Документацію для цього переліку булозгенеровано з ");
  result += single ? "наступного файла" : "наступних файлів";
  result += ":";
  return result;
}
QCString UA::trEnumReference(const char *name) { return text(name) + " Перелік"; }
QCString UA::trInheritedFrom(const char *members, const char *what)
{
  return text(members) + " успадковано з " + text(what);
}
QCString UA::trAdditionalInheritedMembers() { return "Додаткові успадковані елементи"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString UA::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("клацніть мишкою, щоб ") + (enable ? "дозволити" : "заборонити") + " синхронізацію панелі";
}
QCString UA::trProvidedByCategory() { return "Забезпечено категорією @1."; }
QCString UA::trExtendsClass() { return "Розширює клас @1."; }
QCString UA::trClassMethods() { return "Методи класу"; }
QCString UA::trInstanceMethods() { return "Методи екземпляру"; }
QCString UA::trMethodDocumentation() { return "Документація метода"; }
QCString UA::trDesignOverview() { return "Огляд дизайну"; }
