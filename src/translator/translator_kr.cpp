/*
 * Supplies the Korean wording for generated documentation, one short method per title, label or
 * sentence. Fixed titles are plain literals, while sentences that depend on a name, a count or a
 * flag are joined from pieces, often by the static helpers at the top, so that variants of one
 * sentence share their wording. Korean puts particles and kind words after the noun, which is why
 * a name often comes first and the fixed text follows it. Some texts also depend on
 * optimizeForC(), which is asked again on each call. No method here stores anything between calls,
 * so none has to be called before another.
 */
#include "translator/translator_kr.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// An optional name counts as given only when it holds text: an empty one
// would leave its particle standing alone.
static bool given(const char *s) { return s && *s; }

// The word and, unless singular, the plural ending; the capital flag has
// no effect in Korean.
static QCString noun(bool singular, const char *word)
{
  // The plural ending is joined without a blank: "파일" stays as it is when singular is true and
  // becomes "파일들" when it is false. Callers must therefore pass the bare singular word.
  QCString result(word);
  if (!singular) result += "들";
  return result;
}

// The kind words without their leading blank; Service and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // The fortran flag changes only the Class and Struct words; the other kinds read the same in
  // both modes. Each path returns a string literal, so the pointer stays valid for the whole run
  // and must not be freed.
  switch (compType)
  {
    case CompoundTypeScope::Class: return fortran ? "모듈" : "클래스";
    case CompoundTypeScope::Struct: return fortran ? "타입" : "구조체";
    case CompoundTypeScope::Union: return "공용체";
    case CompoundTypeScope::Interface: return "인터페이스";
    case CompoundTypeScope::Protocol: return "프로토콜";
    case CompoundTypeScope::Category: return "카테고리";
    case CompoundTypeScope::Exception: return "예외";
    // An empty word, not a null pointer, stands for a kind without a word, because
    // compoundReference reads the first character and trGeneratedFromFiles appends the result
    // unchecked. A kind newly added to the enumeration also ends up here until it gets its own
    // case.
    default: return "";
  }
}

// The name, the kind word, " 템플릿" for a template, then " 참조".
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  // For "Stack", Class and a template this builds "Stack 클래스 템플릿 참조", and with fortran set "Stack
  // 모듈 템플릿 참조". A kind without a word gives just "Stack 참조" when it is no template.
  QCString result = text(clName);
  const char *word = compoundWord(compType, fortran);
  // The blank is added together with the word, so an empty word leaves no doubled blank before the
  // next piece. The other two pieces carry their own leading blank for the same reason.
  if (*word) result += QCString(" ") + word;
  if (isTemplate) result += " 템플릿";
  result += " 참조";
  return result;
}

// "다음은 " and "문서화된 " (its own spacing) unless everything is extracted.
static QCString listOpening(bool extractAll, const char *documented = "문서화된 ")
{
  // Both pieces end in a blank, so the caller's text must start directly with a word. Followed by
  // "모든 파일", the result is "다음은 모든 파일" when everything is extracted and "다음은 문서화된 모든 파일"
  // otherwise.
  QCString result("다음은 ");
  if (!extractAll) result += documented;
  return result;
}

// The "generated from" sentences: before, the file word (plural unless
// single), then after.
static QCString fromFiles(const QCString &before, bool single, const char *after)
{
  // No blank is put around the file word: before has to end in one if it needs it, and after has
  // to start with the particle. One particle form, "로부터", fits both "파일" and "파일들", since both end
  // in the same final consonant, so after need not depend on single.
  QCString result = before + "파일";
  if (!single) result += "들";
  result += after;
  return result;
}

// ---- identification -------------------------------------------------------

QCString TranslatorKorean::idLanguage() { return "korean"; }
// The doubled backslash yields one in the result; a single one followed by u would start a
// universal character name and fail to compile. The text ends its own line, so whatever is written
// after it starts on a new one.
QCString TranslatorKorean::latexLanguageSupportCommand() { return "\\usepackage{hfont}\n"; }
// TranslatorKoreanEn reports this same charset name; the two are separate literals, so a change
// here does not reach the other class.
QCString TranslatorKorean::idLanguageCharset() { return "euc-kr"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorKorean::trRelatedFunctions() { return "관련된 함수들"; }
QCString TranslatorKorean::trRelatedSubscript() { return "(다음은 멤버 함수들이 아닙니다. 주의하십시오.)"; }
QCString TranslatorKorean::trDetailedDescription() { return "상세한 설명"; }
QCString TranslatorKorean::trMemberTypedefDocumentation() { return "멤버 타입정의 문서화"; }
QCString TranslatorKorean::trMemberEnumerationDocumentation() { return "멤버 열거형 문서화"; }
QCString TranslatorKorean::trMemberFunctionDocumentation() { return "멤버 함수 문서화"; }
// In C mode the members of a structure are called fields. trCompoundMembers and trPublicAttribs
// switch to the field wording on the same condition, so the three should be changed together to
// keep headings and index titles in agreement.
QCString TranslatorKorean::trMemberDataDocumentation() { return optimizeForC() ? "필드 문서화" : "멤버 데이타 문서화"; }
QCString TranslatorKorean::trMore() { return "더 자세히 ..."; }
QCString TranslatorKorean::trListOfAllMembers() { return "모든 멤버 목록"; }
QCString TranslatorKorean::trMemberList() { return "멤버 목록"; }
QCString TranslatorKorean::trThisIsTheListOfAllMembers() { return "다음에 대한 모든 멤버의 목록입니다 : "; }
// Begins with a blank because it is a remark in parentheses that continues a text already written,
// such as the sentence of trThisIsTheListOfAllMembers, and not a title of its own.
QCString TranslatorKorean::trIncludingInheritedMembers() { return " (모든 상속된 멤버들도 포함합니다.)"; }
QCString TranslatorKorean::trGeneratedAutomatically(const char *s)
{
  // The sentence is built in its Korean order: the source first, then the optional name, then the
  // generator. For "Foo" the middle piece is "Foo를 위해 ", with a trailing blank that separates it
  // from the last piece.
  QCString result("소스 코드로부터 ");
  // The name and its particle are added as one unit. With a null or empty s both are left out, and
  // the blank at the end of the first piece still separates it from the last one.
  if (given(s)) result += QCString(s) + "를 위해 ";
  result += "Lumenta에 의해 자동으로 생성됨.";
  return result;
}
QCString TranslatorKorean::trEnumName() { return "열거형 이름"; }
QCString TranslatorKorean::trEnumValue() { return "열거형 값"; }
QCString TranslatorKorean::trDefinedIn() { return "다음에서 정의됨 :"; }
QCString TranslatorKorean::trModules() { return "모듈"; }
QCString TranslatorKorean::trClassHierarchy() { return "클래스 계통도"; }
// In C mode this title equals those of trCompounds and trClasses, "데이타 구조"; otherwise it is a list
// title of its own, "클래스 목록", while the other two read "클래스".
QCString TranslatorKorean::trCompoundList() { return optimizeForC() ? "데이타 구조" : "클래스 목록"; }
QCString TranslatorKorean::trFileList() { return "파일 목록"; }
QCString TranslatorKorean::trCompoundMembers() { return optimizeForC() ? "데이타 필드" : "클래스 멤버"; }
QCString TranslatorKorean::trFileMembers() { return optimizeForC() ? "전역" : "파일 멤버"; }
QCString TranslatorKorean::trRelatedPages() { return "관련된 페이지"; }
QCString TranslatorKorean::trExamples() { return "예제"; }
QCString TranslatorKorean::trSearch() { return "검색"; }
QCString TranslatorKorean::trClassHierarchyDescription()
{
  return "이 상속 목록은 완전하진 않지만 알파벳순으로 대략적으로 정렬되어있습니다.:";
}
QCString TranslatorKorean::trFileListDescription(bool extractAll)
{
  // Only the opening depends on extractAll; the rest of the sentence is fixed.
  // trNamespaceListDescription and trModulesListDescription follow the same pattern, so a change
  // in wording has to be repeated in them.
  return listOpening(extractAll) + "모든 파일에 대한 목록입니다. (간략한 설명만을 보여줍니다) :";
}
QCString TranslatorKorean::trCompoundListDescription()
{
  return optimizeForC() ? "다음은 데이타 구조들입니다. (간략한 설명만을 보여줍니다) :"
                        : "다음은 클래스, 구조체, 공용체 그리고 인터페이스들입니다. (간략한 설명만을 보여줍니다) :";
}
QCString TranslatorKorean::trCompoundMembersDescription(bool extractAll)
{
  // The mode is read once, so that the subject of the first sentence and that of the link sentence
  // below cannot disagree within one text.
  const bool c = optimizeForC();
  QCString result = listOpening(extractAll);
  result += c ? "모든 구조체와 공용체의 필드들" : "모든 클래스 멤버들";
  result += "의 목록입니다. ";
  // The two flags together select one of four link sentences. With extractAll the entries are said
  // to link to the structure, union or class they belong to; without it, to the documentation
  // page. In C mode with extractAll off, the text opens with "다음은 문서화된 모든 구조체와 공용체의 필드들의 목록입니다. "
  // and then names the documentation pages.
  if (extractAll)
    result += c ? "각 필드들은 해당 필드가 속해 있는 구조체와 공용체에 대한 링크를 가지고 있습니다. :"
                : "각 멤버들은 해당 멤버가 속해 있는 클래스에 대한 링크를 가지고 있습니다. :";
  else
    result += c ? "각 필드들은 해당 필드에 대한 구조체와 공용체의 문서화 페이지의 링크를 가지고 있습니다. :"
                : "각 멤버들은 해당 멤버에 대한 클래스의 문서화 페이지의 링크를 가지고 있습니다. :";
  return result;
}
QCString TranslatorKorean::trFileMembersDescription(bool extractAll)
{
  // Passes its own form of the word for "documented", which ends in two blanks where the default
  // has one. When extractAll is true the argument is not used at all.
  QCString result = listOpening(extractAll, "문서화된  ");
  result += optimizeForC() ? "모든 함수, 변수, 매크로, 열거형, 타입정의들" : "파일 멤버들";
  result += "의 목록입니다. ";
  result += "각 항목은 ";
  // The choice follows extractAll as in trCompoundMembersDescription: the entries are said to link
  // to the page of the file when everything is extracted, and otherwise to the documentation of
  // the item.
  result += extractAll ? "그들이 속한 파일 페이지의 링크를 가지고 있습니다. :"
                       : "그들에 대한 문서화 페이지의 링크를 가지고 있습니다. :";
  return result;
}
QCString TranslatorKorean::trExamplesDescription() { return "다음은 모든 예제들의 목록입니다.:"; }
QCString TranslatorKorean::trRelatedPagesDescription() { return "다음은 관련된 모든 문서화 페이지들의 목록입니다.:"; }
QCString TranslatorKorean::trModulesDescription() { return "다음은 모든 모듈들의 목록입니다.:"; }
QCString TranslatorKorean::trDocumentation() { return "문서화"; }
QCString TranslatorKorean::trModuleIndex() { return "모듈 색인"; }
QCString TranslatorKorean::trHierarchicalIndex() { return "계통도 색인"; }
QCString TranslatorKorean::trCompoundIndex() { return optimizeForC() ? "데이타 구조 색인" : "클래스 색인"; }
QCString TranslatorKorean::trFileIndex() { return "파일 색인"; }
QCString TranslatorKorean::trModuleDocumentation() { return "모듈 문서화"; }
QCString TranslatorKorean::trClassDocumentation() { return optimizeForC() ? "데이타 구조 문서화" : "클래스 문서화"; }
QCString TranslatorKorean::trFileDocumentation() { return "파일 문서화"; }
QCString TranslatorKorean::trExampleDocumentation() { return "예제 문서화"; }
QCString TranslatorKorean::trPageDocumentation() { return "페이지 문서화"; }
QCString TranslatorKorean::trReferenceManual() { return "참조 매뉴얼"; }
QCString TranslatorKorean::trDefines() { return "매크로"; }
QCString TranslatorKorean::trFuncProtos() { return "함수 원형"; }
QCString TranslatorKorean::trTypedefs() { return "타입정의"; }
QCString TranslatorKorean::trEnumerations() { return "열거형 타입"; }
QCString TranslatorKorean::trFunctions() { return "함수"; }
QCString TranslatorKorean::trVariables() { return "변수"; }
QCString TranslatorKorean::trEnumerationValues() { return "열거형 멤버"; }
QCString TranslatorKorean::trDefineDocumentation() { return "매크로 문서화"; }
QCString TranslatorKorean::trFunctionPrototypeDocumentation() { return "함수 원형 문서화"; }
QCString TranslatorKorean::trTypedefDocumentation() { return "타입정의 문서화"; }
QCString TranslatorKorean::trEnumerationTypeDocumentation() { return "열거형 타입 문서화"; }
QCString TranslatorKorean::trFunctionDocumentation() { return "함수 문서화"; }
QCString TranslatorKorean::trVariableDocumentation() { return "변수 문서화"; }
QCString TranslatorKorean::trCompounds() { return optimizeForC() ? "데이타 구조" : "클래스"; }
QCString TranslatorKorean::trGeneratedAt(const char *date, const char *projName)
{
  // The text ends in the open label "생성자 : ", so the name of the generator has to be written right
  // after it. With a date D and project "Foo" it reads "생성시간 : D, 프로젝트명 : Foo, 생성자 : ".
  QCString result = "생성시간 : " + text(date);
  // The comma belongs to the optional part, so leaving out a null or empty project name also drops
  // its separator and the sentence continues cleanly with the generator label.
  if (given(projName)) result += ", 프로젝트명 : " + text(projName);
  result += ", 생성자 : ";
  return result;
}
QCString TranslatorKorean::trWrittenBy() { return "작성자 : "; }
// The name comes first because the particle "에 대한" has to follow it. trCollaborationDiagram,
// trInclDepGraph and the directory graph titles put their names first for the same reason.
QCString TranslatorKorean::trClassDiagram(const char *clName) { return text(clName) + "에 대한 상속 다이어그램 : "; }
QCString TranslatorKorean::trForInternalUseOnly() { return "내부적적으로만 사용하기 위해."; }
QCString TranslatorKorean::trWarning() { return "경고"; }
QCString TranslatorKorean::trVersion() { return "버전"; }
QCString TranslatorKorean::trDate() { return "날짜"; }
QCString TranslatorKorean::trReturns() { return "반환값"; }
QCString TranslatorKorean::trSeeAlso() { return "참고"; }
QCString TranslatorKorean::trParameters() { return "매개변수"; }
QCString TranslatorKorean::trExceptions() { return "예외"; }
QCString TranslatorKorean::trGeneratedBy() { return "다음에 의해 생성됨 : "; }
QCString TranslatorKorean::trNamespaceList() { return "네임스페이스 목록"; }
QCString TranslatorKorean::trNamespaceListDescription(bool extractAll)
{
  return listOpening(extractAll) + "모든 네임스페이스에 대한 목록입니다. (간략한 설명만을 보여줍니다) :";
}
QCString TranslatorKorean::trFriends() { return "Friends"; }
QCString TranslatorKorean::trRelatedFunctionDocumentation() { return "Friend, 그리고 관련된 함수 문서화"; }
QCString TranslatorKorean::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                               bool isTemplate)
{
  // The last argument selects the ordinary kind words. trCompoundReferenceFortran makes the same
  // call with true, so the order of the pieces is defined only in compoundReference.
  return compoundReference(clName, compType, isTemplate, false);
}
QCString TranslatorKorean::trFileReference(const char *fileName) { return text(fileName) + " 파일 참조"; }
QCString TranslatorKorean::trNamespaceReference(const char *namespaceName)
{
  return text(namespaceName) + " 네임스페이스 참조";
}
QCString TranslatorKorean::trPublicMembers() { return "Public 멤버 함수"; }
QCString TranslatorKorean::trPublicSlots() { return "Public Slots"; }
QCString TranslatorKorean::trSignals() { return "Signals"; }
QCString TranslatorKorean::trStaticPublicMembers() { return "정적 Public 멤버 함수"; }
QCString TranslatorKorean::trProtectedMembers() { return "Protected 멤버 함수"; }
QCString TranslatorKorean::trProtectedSlots() { return "Protected Slots"; }
QCString TranslatorKorean::trStaticProtectedMembers() { return "정적 Protected 멤버 함수"; }
QCString TranslatorKorean::trPrivateMembers() { return "Private 멤버 함수"; }
QCString TranslatorKorean::trPrivateSlots() { return "Private Slots"; }
QCString TranslatorKorean::trStaticPrivateMembers() { return "정적 Private 멤버 함수"; }
// Both separator arguments are the same comma and blank, so no word for "and" is supplied. That
// suits the callers, which attach a particle straight after the last entry of the returned list.
QCString TranslatorKorean::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorKorean::trInheritsList(int numEntries) { return trWriteList(numEntries) + "를(을) 상속했습니다."; }
QCString TranslatorKorean::trInheritedByList(int numEntries)
{
  // The sentence is the list followed by a fixed ending that starts with a particle, so no blank
  // may be put between them. The other list sentences are built in the same way and differ just in
  // the ending.
  return trWriteList(numEntries) + "에 의해 상속되었습니다.";
}
QCString TranslatorKorean::trReimplementedFromList(int numEntries)
{
  // The bracketed syllable in "(으)로부터" covers names with and without a final consonant. The ending
  // is fixed here, while the name that will stand before it is not known. trInheritsList writes
  // "를(을)" for the same reason, and trInheritedFrom uses the same form as here.
  return trWriteList(numEntries) + "(으)로부터 재구현되었습니다.";
}
QCString TranslatorKorean::trReimplementedInList(int numEntries)
{
  return trWriteList(numEntries) + "에서 재구현되었습니다.";
}
QCString TranslatorKorean::trNamespaceMembers() { return "네임스페이스 멤버"; }
QCString TranslatorKorean::trNamespaceMemberDescription(bool extractAll)
{
  QCString result = listOpening(extractAll) + "모든 네임스페이스 멤버들의 목록입니다. ";
  result += extractAll ? "각 멤버들은 해당 멤버의 네임스페이스 문서화 페이지의 링크를 가지고 있습니다. :"
                       : "각 멤버들은 해당 멤버가 속한 네임스페이스 페이지의 링크를 가지고 있습니다. :";
  return result;
}
QCString TranslatorKorean::trNamespaceIndex() { return "네임스페이스 색인"; }
QCString TranslatorKorean::trNamespaceDocumentation() { return "네임스페이스 문서화"; }
QCString TranslatorKorean::trNamespaces() { return "네임스페이스"; }
QCString TranslatorKorean::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The first literal is wrapped in a QCString because two plain character pointers cannot be
  // added. For Struct with single set the result is "이 구조체에 대한 문서화 페이지는 다음의 파일로부터 생성되었습니다.:"; with
  // single false, "파일" becomes "파일들".
  return fromFiles(QCString("이 ") + compoundWord(compType, false) + "에 대한 문서화 페이지는 다음의 ", single,
                   "로부터 생성되었습니다.:");
}
QCString TranslatorKorean::trAlphabeticalList() { return "알파벳순 목록"; }
QCString TranslatorKorean::trReturnValues() { return "반환값"; }
QCString TranslatorKorean::trMainPage() { return "메인 페이지"; }
QCString TranslatorKorean::trPageAbbreviation() { return "페이지"; }
// Korean names the file before the line, so marker @1, the file, appears before @0, the line. The
// markers are told apart by number and not by position: renumbering them in reading order would
// swap the two values.
QCString TranslatorKorean::trDefinedAtLineInSourceFile() { return "@1 파일의 @0 번째 라인에서 정의되었습니다."; }
// Here the file is marker @0, unlike in trDefinedAtLineInSourceFile, where it is @1. The two texts
// therefore cannot share the file phrase.
QCString TranslatorKorean::trDefinedInSourceFile() { return "@0 파일에서 정의되었습니다."; }
QCString TranslatorKorean::trDeprecated() { return "잘못된 코드"; }
QCString TranslatorKorean::trCollaborationDiagram(const char *clName)
{
  return text(clName) + "에 대한 협력 다이어그램:";
}
QCString TranslatorKorean::trInclDepGraph(const char *fName) { return text(fName) + "에 대한 include 의존 그래프"; }
QCString TranslatorKorean::trConstructorDocumentation() { return "생성자 & 소멸자 문서화"; }
QCString TranslatorKorean::trGotoSourceCode() { return "이 파일의 소스 코드 페이지로 가기"; }
QCString TranslatorKorean::trGotoDocumentation() { return "이 파일의 문서화 페이지로 가기"; }
QCString TranslatorKorean::trPrecondition() { return "전제조건"; }
QCString TranslatorKorean::trPostcondition() { return "후미조건"; }
QCString TranslatorKorean::trInvariant() { return "변하지 않는"; }
QCString TranslatorKorean::trInitialValue() { return "초기값:"; }
QCString TranslatorKorean::trCode() { return "코드"; }
QCString TranslatorKorean::trGraphicalHierarchy() { return "그래픽컬한 클래스 계통도"; }
QCString TranslatorKorean::trGotoGraphicalHierarchy() { return "그래픽컬한 클래스 계통도 페이지로 가기"; }
QCString TranslatorKorean::trGotoTextualHierarchy() { return "텍스트 형식의 클래스 계통도 페이지로 가기"; }
QCString TranslatorKorean::trPageIndex() { return "페이지 색인"; }
QCString TranslatorKorean::trNote() { return "주의"; }
QCString TranslatorKorean::trPublicTypes() { return "Public 타입"; }
// Uses the same C wording as trCompoundMembers, "데이타 필드". The static, protected and private
// variants below have no C form and do not look at the option.
QCString TranslatorKorean::trPublicAttribs() { return optimizeForC() ? "데이타 필드" : "Public 속성"; }
QCString TranslatorKorean::trStaticPublicAttribs() { return "정적 Public 속성"; }
QCString TranslatorKorean::trProtectedTypes() { return "Protected 타입"; }
QCString TranslatorKorean::trProtectedAttribs() { return "Protected 속성"; }
QCString TranslatorKorean::trStaticProtectedAttribs() { return "정적 Protected 속성"; }
QCString TranslatorKorean::trPrivateTypes() { return "Private 타입"; }
QCString TranslatorKorean::trPrivateAttribs() { return "Private 속성"; }
QCString TranslatorKorean::trStaticPrivateAttribs() { return "정적 Private 속성"; }
QCString TranslatorKorean::trTodo() { return "할일"; }
QCString TranslatorKorean::trTodoList() { return "할일 목록"; }
QCString TranslatorKorean::trReferencedBy() { return "다음에 의해서 참조됨 : "; }
QCString TranslatorKorean::trRemarks() { return "Remarks"; }
QCString TranslatorKorean::trAttention() { return "주의"; }
QCString TranslatorKorean::trInclByDepGraph()
{
  return "이 그래프는 이 파일을 직/간접적으로 include 하는 파일들을 보여줍니다.:";
}
QCString TranslatorKorean::trSince() { return "Since"; }
QCString TranslatorKorean::trLegendTitle() { return "그래프 범례"; }
QCString TranslatorKorean::trLegendDocs()
{
  // Adjacent literals merge into one, so the text is joined from three pieces with the configured
  // image format in the middle: "png" would make the image name graph_legend.png. The doubled
  // backslashes before code and endcode leave one backslash each in the result, so these reach the
  // reader of the text as commands that enclose the sample classes. The newlines inside the sample
  // are part of the text and keep its source lines apart.
  return "이 페이지는 Lumenta에 의해 생성된 그래프들을 이해하는 방법을 설명합니다.<p>\n"
         "다음의 예제를 참고하십시오.\n"
         "\\code\n"
         "/*! 그래프가 잘려서 보이지 않는 클래스 */\n"
         "class Invisible { };\n\n"
         "/*! 상속 관계가 숨겨진 잘린 클래스 */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* 문서화 주석이 없는 클래스 */\n"
         "class Undocumented { };\n\n"
         "/*! public 상속을 통해 상속된 클래스 */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! 템플릿 클래스 */\n"
         "template<class T> class Templ { };\n\n"
         "/*! protected 상속을 통해 상속된 클래스 */\n"
         "class ProtectedBase { };\n\n"
         "/*! private 상속을 통해 상속된 클래스 */\n"
         "class PrivateBase { };\n\n"
         "/*! 상속되어진 클래스에 의해 (멤버로) 사용되어지는 클래스 */\n"
         "class Used { };\n\n"
         "/*! 다른 클래스들을 상속하는 슈퍼 클래스 */\n"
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
         "다음과 같은 그래프가 출력될 것입니다. :"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "위 그래프의 박스들은 다음과 같은 의미를 가집니다. :\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A 회색으로 채워진 박스는 이 그래프를 생성해 낸 구조체나 클래스를 의미합니다.</li>\n"
         "<li>%A 검은색 테두리의 박스는 문서화된 구조체나 클래스를 의미합니다.</li>\n"
         "<li>%A 회색 테두리의 박스는 문서화되지 않은 구조체나 클래스를 의미합니다.</li>\n"
         "<li>%A 빨간색 테두리의 박스는 모든 상속이나 포함 관계가 보여지지 않는 구조체나 클래스를 의미합니다.%A "
         "만약 그래프가 지정된 경계내에 맞지 않으면, 그래프가 잘려집니다.</li>\n"
         "</ul>\n"
         "<p>\n"
         "화살표들은 다음과 같은 의미를 가집니다. :\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A 어두운 파랑색 화살표는 두 클래스들 간에 public 상속이 있음을 의미합니다.</li>\n"
         "<li>%A 어두운 연두색 화살표는 protected 상속이 있음을 의미합니다.</li>\n"
         "<li>%A 어두운 빨간색 화살표는 private 상속이 있음을 의미합니다.</li>\n"
         "<li>%A 보라색 점선 화살표는 다른 클래스에 의해 포함되거나 사용되어지는 클래스를 나타냅니다. "
         "화살표의 라벨은 사용되어지는 클래스에 접근할 수 있는 변수들을 나타냅니다.</li>\n"
         "<li>%A 노란색 점선 화살표는 템플릿 인스턴스와 그 인스턴스가 생성된 템플릿 클래스를 연결합니다. "
         "화살표의 라벨은 인스턴스의 템플릿 인자들을 나타냅니다.</li>\n"
         "</ul>\n";
}
QCString TranslatorKorean::trLegend() { return "범례"; }
QCString TranslatorKorean::trTest() { return "테스트"; }
QCString TranslatorKorean::trTestList() { return "테스트 목록"; }
QCString TranslatorKorean::trDCOPMethods() { return "DCOP 멤버 함수"; }
QCString TranslatorKorean::trProperties() { return "속성"; }
QCString TranslatorKorean::trPropertyDocumentation() { return "속성 문서화"; }
QCString TranslatorKorean::trClasses() { return optimizeForC() ? "데이타 구조" : "클래스"; }
// The kind word follows the name, so "util" gives "util 패키지". The suffix carries its own leading
// blank, as it does in the other titles made of a name and a kind word.
QCString TranslatorKorean::trPackage(const char *name) { return text(name) + " 패키지"; }
QCString TranslatorKorean::trPackageList() { return "패키지 목록"; }
QCString TranslatorKorean::trPackageListDescription()
{
  return "다음은 패키지들입니다. (가능한한 간략한 설명만을 보여줍니다) :";
}
QCString TranslatorKorean::trPackages() { return "패키지"; }
QCString TranslatorKorean::trDefineValue() { return "값:"; }
QCString TranslatorKorean::trBug() { return "버그"; }
QCString TranslatorKorean::trBugList() { return "버그 목록"; }
// The number is returned as text, and the same holds for trRTFCharSet. TranslatorKoreanEn repeats
// both values, so a change to either has to be made in both classes.
QCString TranslatorKorean::trRTFansicp() { return "949"; }
QCString TranslatorKorean::trRTFCharSet() { return "129"; }
QCString TranslatorKorean::trRTFGeneralIndex() { return "색인"; }
// The first parameter, the capital flag, is left unnamed because it has no use here. The methods
// of this shape hand just the singular flag to noun, so the plural ending is defined in one place.
QCString TranslatorKorean::trClass(bool, bool singular) { return noun(singular, "클래스"); }
QCString TranslatorKorean::trFile(bool, bool singular) { return noun(singular, "파일"); }
QCString TranslatorKorean::trNamespace(bool, bool singular) { return noun(singular, "네임스페이스"); }
QCString TranslatorKorean::trGroup(bool, bool singular) { return noun(singular, "그룹"); }
QCString TranslatorKorean::trPage(bool, bool singular) { return noun(singular, "페이지"); }
QCString TranslatorKorean::trMember(bool, bool singular) { return noun(singular, "멤버"); }
// Ignores both flags: the word stays "전역" even when a plural is asked for, unlike its neighbours,
// which get the ending from noun.
QCString TranslatorKorean::trGlobal(bool, bool) { return "전역"; }
QCString TranslatorKorean::trAuthor(bool, bool singular) { return noun(singular, "작성자"); }
QCString TranslatorKorean::trReferences() { return "다음을 참조함 : "; }
QCString TranslatorKorean::trImplementedFromList(int numEntries) { return trWriteList(numEntries) + "를 구현."; }
QCString TranslatorKorean::trImplementedInList(int numEntries)
{
  return trWriteList(numEntries) + "에서 구현되었습니다.";
}
QCString TranslatorKorean::trRTFTableOfContents() { return "목차"; }
QCString TranslatorKorean::trDeprecatedList() { return "잘못된 코드 목록"; }
QCString TranslatorKorean::trEvents() { return "이벤트"; }
QCString TranslatorKorean::trEventDocumentation() { return "이벤트 문서화"; }
QCString TranslatorKorean::trPackageTypes() { return "패키지 타입"; }
QCString TranslatorKorean::trPackageMembers() { return "패키지 함수"; }
QCString TranslatorKorean::trStaticPackageMembers() { return "정적 패키지 함수"; }
QCString TranslatorKorean::trPackageAttribs() { return "패키지 속성"; }
QCString TranslatorKorean::trStaticPackageAttribs() { return "정적 패키지 속성"; }
QCString TranslatorKorean::trAll() { return "모두"; }
QCString TranslatorKorean::trCallGraph() { return "이 함수 내부에서 호출하는 함수들에 대한 그래프입니다.:"; }
QCString TranslatorKorean::trSearchForIndex() { return "검색"; }
QCString TranslatorKorean::trSearchResultsTitle() { return "검색 결과"; }
QCString TranslatorKorean::trSearchResults(int numDocuments)
{
  // An empty result gets its own sentence, an apology, because the counted form would read oddly
  // with zero.
  if (numDocuments == 0) return "죄송합니다. 질의에 일치하는 문서가 없습니다.";
  // The count is written into the text here, so this sentence contains no marker to fill in. It
  // also leaves out the remark about best matches coming first, which has no meaning for a single
  // document.
  if (numDocuments == 1) return "질의에 일치하는 <b>1</b> 개의 문서를 찾았습니다.";
  // Reached for any value other than 0 and 1. The number itself is not inserted: $num stays in the
  // returned text as a marker, so it has to be replaced afterwards and must keep its exact
  // spelling.
  return "질의에 일치하는 <b>$num</b> 개의 문서를 찾았습니다. 가장 많이 일치하는 문서를 가장 먼저 보여줍니다.";
}
QCString TranslatorKorean::trSearchMatches() { return "결과:"; }
// The parameter is a non-const reference, but the name is only read: the suffix goes into a new
// string and the caller's own string stays unchanged.
QCString TranslatorKorean::trSourceFile(QCString &filename) { return filename + " 소스 파일"; }
QCString TranslatorKorean::trDirIndex() { return "디렉토리 계통도"; }
QCString TranslatorKorean::trDirDocumentation() { return "디렉토리 문서화"; }
QCString TranslatorKorean::trDirectories() { return "디렉토리"; }
QCString TranslatorKorean::trDirDescription()
{
  return "이 디렉토리 목록은 완전하진 않지만, (대략적으로) 알파벳순으로 정렬되어있습니다.:";
}
QCString TranslatorKorean::trDirReference(const char *dirName) { return text(dirName) + " 디렉토리 참조"; }
QCString TranslatorKorean::trDir(bool, bool singular) { return noun(singular, "디렉토리"); }
QCString TranslatorKorean::trOverloadText()
{
  return "이 함수는 편의를 제공하기 위해 오버로드된 멤버 함수입니다. "
         "위의 함수와 틀린 점은 단지 받아들이는 아규먼트(argument)가 다르다는 것입니다.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorKorean::trCallerGraph() { return "이 함수를 호출하는 함수들에 대한 그래프입니다.:"; }
QCString TranslatorKorean::trEnumerationValueDocumentation() { return "열거형 문서화"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorKorean::trMemberFunctionDocumentationFortran() { return "멤버 함수/서브루틴 문서화"; }
QCString TranslatorKorean::trCompoundListFortran() { return "데이타 타입 목록"; }
QCString TranslatorKorean::trCompoundMembersFortran() { return "데이타 필드"; }
QCString TranslatorKorean::trCompoundListDescriptionFortran()
{
  return "대략적인 설명과 함께 데이타 타입들의 목록입니다.:";
}
QCString TranslatorKorean::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // Has no C variant, unlike trCompoundMembersDescription, since its subject is always the members
  // of data types. Only the opening and the link phrase at the end depend on extractAll.
  QCString result = listOpening(extractAll) + "모든 데이타 타입 멤버들의 목록입니다. ";
  result += "각 항목은 ";
  result += extractAll ? "그들이 속한 데이타 타입의 링크를 가지고 있습니다. :"
                       : "각 멤버에 대한 데이타 구조 문서화 페이지의 링크를 가지고 있습니다.";
  return result;
}
QCString TranslatorKorean::trCompoundIndexFortran() { return "데이타 타입 색인"; }
QCString TranslatorKorean::trTypeDocumentation() { return "데이타 타입 문서화"; }
QCString TranslatorKorean::trSubprograms() { return "함수/서브루틴"; }
QCString TranslatorKorean::trSubprogramDocumentation() { return "함수/서브루틴 문서화"; }
QCString TranslatorKorean::trDataTypes() { return "데이타 타입들"; }
QCString TranslatorKorean::trModulesList() { return "모듈 목록"; }
QCString TranslatorKorean::trModulesListDescription(bool extractAll)
{
  return listOpening(extractAll) + "모든 모듈에 대한 목록입니다. (간략한 설명만을 보여줍니다) :";
}
QCString TranslatorKorean::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                      bool isTemplate)
{
  // Passing true turns a Class into "모듈" and a Struct into "타입"; for the other kinds the result is
  // the same as that of trCompoundReference.
  return compoundReference(clName, compType, isTemplate, true);
}
QCString TranslatorKorean::trModuleReference(const char *namespaceName) { return text(namespaceName) + " 모듈 참조"; }
QCString TranslatorKorean::trModulesMembers() { return "모듈 멤버들"; }
QCString TranslatorKorean::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOpening(extractAll) + "모든 모듈 멤버의 목록입니다. ";
  result += extractAll ? "각 항목은 각 멤버의 모듈 문서화 페이지의 링크를 가지고 있습니다. :"
                       : "각 항목은 그들이 속한 모듈의 링크를 가지고 있습니다. :";
  return result;
}
QCString TranslatorKorean::trModulesIndex() { return "모듈 색인"; }
QCString TranslatorKorean::trModule(bool, bool singular) { return noun(singular, "모듈"); }
QCString TranslatorKorean::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // The order differs from trGeneratedFromFiles: the files come first and the kind word moves into
  // the closing part, so that part is built at run time. Class with single false gives "다음 파일들로부터
  // 생성된 이 모듈의 문서화 페이지:". The temporary string lives until the whole call has ended, and fromFiles
  // copies its text into the result before that.
  return fromFiles("다음 ", single,
                   QCString("로부터 생성된 ") + "이 " + compoundWord(compType, true) + "의 문서화 페이지:");
}
QCString TranslatorKorean::trType(bool, bool singular) { return noun(singular, "타입"); }
QCString TranslatorKorean::trSubprogram(bool, bool singular) { return noun(singular, "서브프로그램"); }
QCString TranslatorKorean::trTypeConstraints() { return "타입 한정자들"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString TranslatorKorean::trDirRelation(const char *name) { return text(name) + " 관계"; }
QCString TranslatorKorean::trLoading() { return "로딩중..."; }
QCString TranslatorKorean::trGlobalNamespace() { return "전역 이름공간"; }
QCString TranslatorKorean::trSearching() { return "검색중..."; }
QCString TranslatorKorean::trNoMatches() { return "일치하는것 없음"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString TranslatorKorean::trDirDependency(const char *name) { return text(name) + "에 대한 디렉토리 의존 그래프"; }
QCString TranslatorKorean::trFileIn(const char *name) { return text(name) + "의 파일"; }
QCString TranslatorKorean::trIncludesFileIn(const char *name) { return text(name) + "의 파일 포함"; }
QCString TranslatorKorean::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                                      bool includeTime)
{
  // Monday comes first and the index is the day number less one: 1 selects days[0], "월", and 7
  // selects days[6], "일". A caller that numbers Sunday as 0 would get "?" for it, so the numbering
  // has to run from 1 to 7.
  static const char *const days[] = {"월", "화", "수", "목", "금", "토", "일"};
  static const char *const months[] = {"1월", "2월", "3월", "4월",  "5월",  "6월",
                                       "7월", "8월", "9월", "10월", "11월", "12월"};
  // Callers pass calendar values; anything else gets a "?" rather than a
  // read outside the name lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months are also counted from 1: month 1 selects months[0], "1월", and 12 selects months[11],
  // "12월", while 0 or 13 gives "?". Day, year and the time parts are not checked, and are printed
  // as they come.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The order is weekday, month, day, year. The month name already contains its number and unit,
  // so day 14 of month 8 in year 2013, a Wednesday, reads "수 8월 14 2013".
  sdate.sprintf("%s %s %d %d", dayName, monthName, day, year);
  if (includeTime)
  {
    QCString stime;
    // The leading blank separates the time from the date, so a text without the time has no
    // trailing blank. Each part is padded to at least two digits: 9, 5 and 7 give " 09:05:07".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString TranslatorKorean::trCiteReferences() { return "참고 문헌"; }
// Has no Korean wording of its own: the text is taken from the english object, so a change to the
// English one shows up here as well.
QCString TranslatorKorean::trCopyright() { return english.trCopyright(); }
QCString TranslatorKorean::trDirDepGraph(const char *name) { return text(name) + "에 대한 디렉토리 의존성 그래프:"; }

// ---- release 1.8.0 --------------------------------------------------------

QCString TranslatorKorean::trDetailLevel() { return "상세 단계"; }
QCString TranslatorKorean::trTemplateParameters() { return "템플릿 파라메터"; }
// The count arrives already formatted as text and is followed directly by its counter word,
// without a blank: "5" gives "그리고 5개 더...".
QCString TranslatorKorean::trAndMore(const QCString &number) { return "그리고 " + number + "개 더..."; }
QCString TranslatorKorean::trEnumGeneratedFromFiles(bool)
{
  // The flag for a single file is ignored, because "파일(들)" with its bracketed ending covers one
  // file and several. The service and singleton versions below use fromFiles and do tell the two
  // apart.
  return "이 열거형에 대한 문서가 다음 파일(들)로부터 생성되었습니다.:";
}
QCString TranslatorKorean::trEnumReference(const char *name) { return text(name) + " Enum Reference"; }
QCString TranslatorKorean::trInheritedFrom(const char *members, const char *what)
{
  // The parameters appear in reverse order: what, the source of the inheritance, comes first in
  // Korean. For members "Public 타입" and what "Base" the result is "Base(으)로부터 상속된 Public 타입".
  return text(what) + "(으)로부터 상속된 " + text(members);
}
QCString TranslatorKorean::trAdditionalInheritedMembers() { return "추가로 상속된 멤버들"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString TranslatorKorean::trPanelSynchronisationTooltip(bool enable)
{
  // The text names what a click will do, so enable set to true gives "활성화", the word for switching
  // on. The parentheses are needed because the conditional operator binds more loosely than the
  // plus signs around it.
  return QCString("패널 동기화를 ") + (enable ? "활성화" : "비활성화") + "하기 위해 클릭하십시오";
}
// The marker is @1 although the text has no @0. Its number identifies the value to be put in, so
// it must not be renumbered to start from zero; the same goes for trExtendsClass.
QCString TranslatorKorean::trProvidedByCategory() { return "카테고리 @1에 의해 제공됨."; }
QCString TranslatorKorean::trExtendsClass() { return "클래스 @1 확장."; }
QCString TranslatorKorean::trClassMethods() { return "클래스 메소드들"; }
QCString TranslatorKorean::trInstanceMethods() { return "인스턴스 메소드들"; }
QCString TranslatorKorean::trMethodDocumentation() { return "메소드 문서화"; }
QCString TranslatorKorean::trDesignOverview() { return "디자인 개요"; }

// ---- release 1.8.4 --------------------------------------------------------

QCString TranslatorKorean::trInterfaces() { return "익스포트 인터페이스들"; }
QCString TranslatorKorean::trServices() { return "포함된 서비스들"; }
QCString TranslatorKorean::trConstantGroups() { return "상수 그룹들"; }
QCString TranslatorKorean::trConstantGroupReference(const char *namespaceName)
{
  // This title and those for services and singletons end in "레퍼런스", while the class, file and
  // namespace titles end in "참조". A search for one of the two words therefore does not find all
  // the reference titles.
  return text(namespaceName) + " 상수 그룹 레퍼런스";
}
QCString TranslatorKorean::trServiceReference(const char *sName) { return text(sName) + " 서비스 레퍼런스"; }
QCString TranslatorKorean::trSingletonReference(const char *sName) { return text(sName) + " 싱글톤 레퍼런스"; }
QCString TranslatorKorean::trServiceGeneratedFromFiles(bool single)
{
  // The sentence names the service itself instead of asking compoundWord, which returns an empty
  // word for that kind. With single false the file part reads "다음의 파일들로부터".
  return fromFiles("이 서비스에 대한 문서화는 다음의 ", single, "로부터 생성되었습니다.:");
}
QCString TranslatorKorean::trSingletonGeneratedFromFiles(bool single)
{
  // Differs from the service sentence only in the noun, so the wording of the two should be
  // changed together.
  return fromFiles("이 싱글톤에 대한 문서화는 다음의 ", single, "로부터 생성되었습니다.:");
}
