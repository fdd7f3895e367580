/*
 * Supplies the Japanese wording for generated documentation: headings, index descriptions,
 * sentences built around a name, and the search and legend texts. Fixed texts are returned as
 * literals, while the others are joined from fragments whose particles only fit in the order used.
 * Nothing is stored between calls, but several texts depend on the options: optimizeForC()
 * switches to C vocabulary, and options() selects the Java wording and the legend's image format.
 * The Fortran texts are mostly methods of their own, and two file-local helpers supply the kind
 * words and titles for both families. The methods can be called in any order.
 */
#include "translator/translator_jp.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// An optional name counts as given only when it holds text: an empty one
// would leave its particle standing alone.
static bool given(const char *s) { return s && *s; }

// The kind words of the titles (with their trailing blank) and of the
// "generated from" sentences; Service and Singleton have none.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, bool fortran)
{
  // Only Class, Struct and Interface look at the Fortran flag; the other kinds read the same for
  // both families. The two Interface spellings differ just by a long-vowel mark, so they are easy
  // to merge by accident.
  switch (compType)
  {
    // A class is called a module in Fortran output, with the same word that trModule returns.
    case CompoundTypeScope::Class: return fortran ? "モジュール" : "クラス";
    // The Fortran word is the literal that trType returns; change both together, or titles and
    // running text will disagree.
    case CompoundTypeScope::Struct: return fortran ? "TYPE" : "構造体";
    case CompoundTypeScope::Union: return "共用体";
    case CompoundTypeScope::Interface: return fortran ? "インターフェース" : "インタフェース";
    case CompoundTypeScope::Protocol: return "プロトコル";
    case CompoundTypeScope::Category: return "カテゴリ";
    case CompoundTypeScope::Exception: return "例外";
    // An empty string rather than a null pointer lets callers build a QCString from the result or
    // append it without a test.
    default: return "";
  }
}

// Kind word, "テンプレート " for a template, then the name last.
static QCString compoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate,
                                  bool fortran)
{
  // Struct with the name Foo and isTemplate set gives "構造体 テンプレート Foo". A kind without a word, not
  // a template, gives just "Foo".
  QCString result(compoundWord(compType, fortran));
  // The blank depends on the kind word being there; added unconditionally, it would put a space at
  // the start of titles for kinds that have no word.
  if (!result.isEmpty()) result += " ";
  // This word carries its own trailing blank, so the name can follow directly whether or not a
  // kind word came first.
  if (isTemplate) result += "テンプレート ";
  result += text(clName);
  return result;
}

// Begins with the particle の so that the kind word can be set directly before it, and is shared by
// the general and the Fortran sentence. An edit here therefore changes both. Japanese does not
// mark the plural of ファイル, so one wording serves for one source file or several.
static const char *const generatedFromEnd = "の説明は次のファイルから生成されました:";

// ---- identification -------------------------------------------------------

QCString TranslatorJapanese::idLanguage() { return "japanese"; }
// The text is copied into the LaTeX preamble, where printable words are an error before the
// document begins. Anything returned here in place of the empty string has to be complete LaTeX
// commands.
QCString TranslatorJapanese::latexLanguageSupportCommand() { return QCString(); }
// TranslatorJapaneseEn returns the same charset name, and the same RTF values as the methods
// further down, through its own overrides. It derives from the English translator, so a change
// here does not reach it.
QCString TranslatorJapanese::idLanguageCharset() { return "euc-jp"; }

// ---- base texts -----------------------------------------------------------

QCString TranslatorJapanese::trRelatedFunctions() { return "関連関数"; }
QCString TranslatorJapanese::trRelatedSubscript() { return "（これらはメソッドでないことに注意）"; }
QCString TranslatorJapanese::trDetailedDescription() { return "説明"; }
QCString TranslatorJapanese::trMemberTypedefDocumentation() { return "型定義"; }
QCString TranslatorJapanese::trMemberEnumerationDocumentation() { return "列挙型"; }
QCString TranslatorJapanese::trMemberFunctionDocumentation()
{
  // The Java option decides here, not optimizeForC(), so C output gets the general word 関数 as
  // well.
  return options().OPTIMIZE_OUTPUT_JAVA ? "メソッド" : "関数";
}
QCString TranslatorJapanese::trMemberDataDocumentation() { return optimizeForC() ? "構造体" : "変数"; }
QCString TranslatorJapanese::trMore() { return "[詳細]"; }
QCString TranslatorJapanese::trListOfAllMembers() { return "全メンバ一覧"; }
QCString TranslatorJapanese::trMemberList() { return "メンバ一覧"; }
QCString TranslatorJapanese::trThisIsTheListOfAllMembers() { return "これは全メンバの一覧です。"; }
QCString TranslatorJapanese::trIncludingInheritedMembers() { return "継承メンバも含んでいます。"; }
QCString TranslatorJapanese::trGeneratedAutomatically(const char *s)
{
  QCString result;
  // The name and its particle の come and go together. With "Foo" the sentence starts "Fooのソースから";
  // with null or an empty string it starts at "ソースから". The QCString conversion is needed because
  // two plain character pointers cannot be added.
  if (given(s)) result += QCString(s) + "の";
  result += "ソースから Lumenta により生成しました。";
  return result;
}
QCString TranslatorJapanese::trEnumName() { return "Enum"; }
QCString TranslatorJapanese::trEnumValue() { return "Enum 値"; }
QCString TranslatorJapanese::trDefinedIn() { return "次で定義されています。"; }
QCString TranslatorJapanese::trModules() { return "モジュール"; }
QCString TranslatorJapanese::trClassHierarchy() { return "クラス階層"; }
// The pair データ構造 for C and 構成 otherwise returns in trCompounds, and with 索引 attached in
// trCompoundIndex. trClasses and trClassDocumentation pair データ構造 with クラス instead. Each holds its
// own literals, so a change of term has to be made in all of them.
QCString TranslatorJapanese::trCompoundList() { return optimizeForC() ? "データ構造" : "構成"; }
QCString TranslatorJapanese::trFileList() { return "ファイル一覧"; }
QCString TranslatorJapanese::trCompoundMembers() { return optimizeForC() ? "データフィールド" : "構成メンバ"; }
QCString TranslatorJapanese::trFileMembers() { return optimizeForC() ? "グローバル" : "ファイルメンバ"; }
QCString TranslatorJapanese::trRelatedPages() { return "関連ページ"; }
QCString TranslatorJapanese::trExamples() { return "例"; }
QCString TranslatorJapanese::trSearch() { return "検索"; }
QCString TranslatorJapanese::trClassHierarchyDescription()
{
  return "この継承一覧はおおまかにはソートされていますが、完全にアルファベット順でソートされてはいません。";
}
// The flag is left unnamed because the sentence is the same for both values.
QCString TranslatorJapanese::trFileListDescription(bool) { return "これはファイル一覧です。"; }
QCString TranslatorJapanese::trCompoundListDescription()
{
  return optimizeForC() ? "データ構造の説明です。" : "クラス、構造体、共用体、インタフェースの説明です。";
}
QCString TranslatorJapanese::trCompoundMembersDescription(bool extractAll)
{
  // The sentence grows in three steps: opening, list kind with an optional owner, shared ending.
  // For C with extractAll set it reads "これはフィールドの一覧でそれぞれが属している構造体/共用体の説明へリンクしています。" Without C and
  // without the flag it reads "これはクラスメンバの一覧で、それぞれの説明へリンクしています。"
  QCString result("これは");
  if (optimizeForC())
  {
    result += "フィールドの一覧でそれぞれ";
    if (extractAll) result += "が属している構造体/共用体";
  }
  else
  {
    result += "クラスメンバの一覧で、それぞれ";
    if (extractAll) result += "が属しているクラス";
  }
  // Starts with の because it must attach both to the owner noun and, when that clause is left out,
  // directly to それぞれ.
  result += "の説明へリンクしています。";
  return result;
}
QCString TranslatorJapanese::trFileMembersDescription(bool)
{
  QCString result("これは");
  // Both alternatives end in の, since the shared remainder starts with the noun 一覧. A new
  // alternative has to end the same way.
  result += optimizeForC() ? "関数、変数、マクロ、Enum、Typedef の" : "ファイルメンバの";
  result += "一覧です。それぞれが属しているファイルの説明へリンクしています。";
  return result;
}
QCString TranslatorJapanese::trExamplesDescription() { return "すべての例の一覧です。"; }
QCString TranslatorJapanese::trRelatedPagesDescription() { return "関連ページの一覧です。"; }
QCString TranslatorJapanese::trModulesDescription() { return "全モジュールの一覧です。"; }
QCString TranslatorJapanese::trDocumentation() { return "詳解"; }
QCString TranslatorJapanese::trModuleIndex() { return "モジュール索引"; }
QCString TranslatorJapanese::trHierarchicalIndex() { return "階層索引"; }
QCString TranslatorJapanese::trCompoundIndex() { return optimizeForC() ? "データ構造索引" : "構成索引"; }
QCString TranslatorJapanese::trFileIndex() { return "ファイル索引"; }
QCString TranslatorJapanese::trModuleDocumentation() { return "モジュール詳解"; }
QCString TranslatorJapanese::trClassDocumentation() { return optimizeForC() ? "データ構造" : "クラス"; }
QCString TranslatorJapanese::trFileDocumentation() { return "ファイル詳解"; }
QCString TranslatorJapanese::trExampleDocumentation() { return "例詳解"; }
QCString TranslatorJapanese::trPageDocumentation() { return "ページ詳解"; }
QCString TranslatorJapanese::trReferenceManual() { return "リファレンスマニュアル"; }
// The documentation headings further down repeat these summary headings word for word: trDefines
// and trDefineDocumentation both give マクロ定義, trFunctions and trFunctionDocumentation both give 関数.
// They are separate literals, so new wording has to be entered twice.
QCString TranslatorJapanese::trDefines() { return "マクロ定義"; }
QCString TranslatorJapanese::trFuncProtos() { return "関数プロトタイプ"; }
QCString TranslatorJapanese::trTypedefs() { return "型定義"; }
QCString TranslatorJapanese::trEnumerations() { return "列挙型"; }
QCString TranslatorJapanese::trFunctions() { return "関数"; }
QCString TranslatorJapanese::trVariables() { return "変数"; }
QCString TranslatorJapanese::trEnumerationValues() { return "列挙型の値"; }
QCString TranslatorJapanese::trDefineDocumentation() { return "マクロ定義"; }
QCString TranslatorJapanese::trFunctionPrototypeDocumentation() { return "関数プロトタイプ"; }
QCString TranslatorJapanese::trTypedefDocumentation() { return "型定義"; }
QCString TranslatorJapanese::trEnumerationTypeDocumentation() { return "列挙型"; }
QCString TranslatorJapanese::trFunctionDocumentation() { return "関数"; }
QCString TranslatorJapanese::trVariableDocumentation() { return "変数"; }
QCString TranslatorJapanese::trCompounds() { return optimizeForC() ? "データ構造" : "構成"; }
QCString TranslatorJapanese::trGeneratedAt(const char *date, const char *projName)
{
  QCString result;
  // Only the project part is optional. Project "Foo" and date "D" give "Fooに対してDに生成されました。";
  // without a project the sentence starts at the date.
  if (given(projName)) result += QCString(projName) + "に対して";
  result += text(date) + "に生成されました。";
  return result;
}
QCString TranslatorJapanese::trWrittenBy() { return "作者"; }
QCString TranslatorJapanese::trClassDiagram(const char *clName) { return text(clName) + "に対する継承グラフ"; }
QCString TranslatorJapanese::trForInternalUseOnly() { return "内部使用のみ。"; }
QCString TranslatorJapanese::trWarning() { return "警告"; }
QCString TranslatorJapanese::trVersion() { return "バージョン"; }
QCString TranslatorJapanese::trDate() { return "日付"; }
QCString TranslatorJapanese::trReturns() { return "戻り値"; }
QCString TranslatorJapanese::trSeeAlso() { return "参照"; }
QCString TranslatorJapanese::trParameters() { return "引数"; }
QCString TranslatorJapanese::trExceptions() { return "例外"; }
QCString TranslatorJapanese::trGeneratedBy() { return "作成："; }
QCString TranslatorJapanese::trNamespaceList() { return "ネームスペース一覧"; }
QCString TranslatorJapanese::trNamespaceListDescription(bool) { return "ネームスペースの一覧です。"; }
QCString TranslatorJapanese::trFriends() { return "フレンド"; }
QCString TranslatorJapanese::trRelatedFunctionDocumentation() { return "フレンドと関連する関数"; }
QCString TranslatorJapanese::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType,
                                                 bool isTemplate)
{
  // The last argument selects the general kind words. Class with the name Vec and isTemplate set
  // gives "クラス テンプレート Vec" here, while trCompoundReferenceFortran gives "モジュール テンプレート Vec".
  return compoundReference(clName, compType, isTemplate, false);
}
// The title is the file name alone, whereas the namespace, package and directory titles add a word
// for their kind.
QCString TranslatorJapanese::trFileReference(const char *fileName) { return text(fileName); }
QCString TranslatorJapanese::trNamespaceReference(const char *namespaceName)
{
  return "ネームスペース " + text(namespaceName);
}
// In the access headings the words Public, Protected, Private and Static stay in Latin letters, as
// in the C++ keywords; only the noun is Japanese.
QCString TranslatorJapanese::trPublicMembers() { return "Public メソッド"; }
QCString TranslatorJapanese::trPublicSlots() { return "Public スロット"; }
QCString TranslatorJapanese::trSignals() { return "シグナル"; }
QCString TranslatorJapanese::trStaticPublicMembers() { return "Static Public メソッド"; }
QCString TranslatorJapanese::trProtectedMembers() { return "Protected メソッド"; }
QCString TranslatorJapanese::trProtectedSlots() { return "Protected スロット"; }
QCString TranslatorJapanese::trStaticProtectedMembers() { return "Static Protected メソッド"; }
QCString TranslatorJapanese::trPrivateMembers() { return "Private メソッド"; }
QCString TranslatorJapanese::trPrivateSlots() { return "Private スロット"; }
QCString TranslatorJapanese::trStaticPrivateMembers() { return "Static Private メソッド"; }
// The inherits, inherited-by, reimplemented and implemented sentences all take their list from
// here and add the verb phrase after it, because a Japanese verb closes the sentence. A change to
// these separators shows in all of them.
QCString TranslatorJapanese::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", ", と "); }
// The list sentences go through the interface, as the English ones do.
QCString TranslatorJapanese::trInheritsList(int numEntries) { return trWriteList(numEntries) + "を継承しています。"; }
// The particle and the passive verb carry the direction: "Aに継承されています" says that A inherits from
// this class, while "Aを継承しています" in trInheritsList says that this class inherits from A. Swapping
// the endings would reverse the meaning.
QCString TranslatorJapanese::trInheritedByList(int numEntries)
{
  return trWriteList(numEntries) + "に継承されています。";
}
// を with the active verb names the members that this one redefines. trReimplementedInList uses で
// with the passive for the places where this one is redefined.
QCString TranslatorJapanese::trReimplementedFromList(int numEntries)
{
  return trWriteList(numEntries) + "を再定義しています。";
}
QCString TranslatorJapanese::trReimplementedInList(int numEntries)
{
  return trWriteList(numEntries) + "で再定義されています。";
}
QCString TranslatorJapanese::trNamespaceMembers() { return "ネームスペースメンバ"; }
QCString TranslatorJapanese::trNamespaceMemberDescription(bool extractAll)
{
  QCString result("これはネームスペースの一覧です。それぞれ");
  // Both values of the flag supply a noun, since the ending "へリンクしています。" needs a target before it.
  // The class member description can leave its clause out because its ending brings the noun 説明
  // along.
  result += extractAll ? "のネームスペース" : "が属しているネームスペース";
  result += "へリンクしています。";
  return result;
}
QCString TranslatorJapanese::trNamespaceIndex() { return "ネームスペース索引"; }
QCString TranslatorJapanese::trNamespaceDocumentation() { return "ネームスペース詳解"; }
QCString TranslatorJapanese::trNamespaces() { return "ネームスペース"; }
QCString TranslatorJapanese::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool)
{
  // Struct gives "この構造体の説明は次のファイルから生成されました:". The first literal is wrapped in QCString because the
  // operands after it are plain character pointers, which + cannot join. The unnamed flag has no
  // effect on the text.
  return QCString("この") + compoundWord(compType, false) + generatedFromEnd;
}
QCString TranslatorJapanese::trAlphabeticalList() { return "アルファベット順一覧"; }
QCString TranslatorJapanese::trReturnValues() { return "戻り値"; }
QCString TranslatorJapanese::trMainPage() { return "メインページ"; }
QCString TranslatorJapanese::trPageAbbreviation() { return "p."; }
QCString TranslatorJapanese::trDefinedAtLineInSourceFile() { return " @1 の @0 行で定義されています。"; }
QCString TranslatorJapanese::trDefinedInSourceFile() { return " @0 で定義されています。"; }
QCString TranslatorJapanese::trDeprecated() { return "非推奨"; }
QCString TranslatorJapanese::trCollaborationDiagram(const char *clName)
{
  return text(clName) + "のコラボレーション図";
}
QCString TranslatorJapanese::trInclDepGraph(const char *fName) { return text(fName) + "のインクルード依存関係図"; }
QCString TranslatorJapanese::trConstructorDocumentation() { return "コンストラクタとデストラクタ"; }
QCString TranslatorJapanese::trGotoSourceCode() { return "このファイルのソースコードを見る。"; }
QCString TranslatorJapanese::trGotoDocumentation() { return "このファイルの説明を見る。"; }
QCString TranslatorJapanese::trPrecondition() { return "事前条件"; }
QCString TranslatorJapanese::trPostcondition() { return "事後条件"; }
QCString TranslatorJapanese::trInvariant() { return "不変"; }
QCString TranslatorJapanese::trInitialValue() { return "初期値:"; }
QCString TranslatorJapanese::trCode() { return "コード"; }
QCString TranslatorJapanese::trGraphicalHierarchy() { return "クラス階層図"; }
QCString TranslatorJapanese::trGotoGraphicalHierarchy() { return "クラス階層図を見る。"; }
QCString TranslatorJapanese::trGotoTextualHierarchy() { return "クラス階層図を見る。"; }
QCString TranslatorJapanese::trPageIndex() { return "ページ索引"; }
QCString TranslatorJapanese::trNote() { return "覚え書き"; }
QCString TranslatorJapanese::trPublicTypes() { return "Public 型"; }
// C has no access levels, so the C wording drops "Public". The protected, private and static
// headings have no such variant.
QCString TranslatorJapanese::trPublicAttribs() { return optimizeForC() ? "変数" : "Public 変数"; }
QCString TranslatorJapanese::trStaticPublicAttribs() { return "Static Public 変数"; }
QCString TranslatorJapanese::trProtectedTypes() { return "Protected 型"; }
QCString TranslatorJapanese::trProtectedAttribs() { return "Protected 変数"; }
QCString TranslatorJapanese::trStaticProtectedAttribs() { return "Static Protected 変数"; }
QCString TranslatorJapanese::trPrivateTypes() { return "Private 型"; }
QCString TranslatorJapanese::trPrivateAttribs() { return "Private 変数"; }
QCString TranslatorJapanese::trStaticPrivateAttribs() { return "Static Private 変数"; }
QCString TranslatorJapanese::trTodo() { return "TODO"; }
QCString TranslatorJapanese::trTodoList() { return "TODO一覧"; }
// 参照元 is where a reference comes from, meaning the users of this item. trReferences returns 参照先,
// the items that this one uses. The two differ in a single character and must not be exchanged.
QCString TranslatorJapanese::trReferencedBy() { return "参照元"; }
QCString TranslatorJapanese::trRemarks() { return "注釈"; }
QCString TranslatorJapanese::trAttention() { return "注意"; }
QCString TranslatorJapanese::trInclByDepGraph()
{
  return "このグラフは、どのファイルから直接、間接的にインクルードされているかを示しています。";
}
QCString TranslatorJapanese::trSince() { return "から"; }
QCString TranslatorJapanese::trLegendTitle() { return "グラフの凡例"; }
QCString TranslatorJapanese::trLegendDocs()
{
  // Adjacent literals are merged by the compiler, so the + operators only insert the image format:
  // with "png" the image source becomes graph_legend.png. The image must exist under that name and
  // extension for the page to show it. Backslashes are doubled so that \code, \endcode and \c
  // arrive as documentation commands, and the sample has to stay between the first two.
  return "このページでは、lumenta で生成されたグラフをどのようにみたらよいかを説明します。<p>\n"
         "次の例を考えてみます。\n"
         "\\code\n"
         "/*! 切り詰められたため見えないクラス */\n"
         "class Invisible { };\n\n"
         "/*! 継承関係が隠されている切り詰められたクラス */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* 説明のコメントのないクラス */\n"
         "class Undocumented { };\n\n"
         "/*! public で継承されたクラス */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! protected で継承されたクラス */\n"
         "class ProtectedBase { };\n\n"
         "/*! private で継承されたクラス */\n"
         "class PrivateBase { };\n\n"
         "/*! 継承クラス Inherited で使用されるクラス */\n"
         "class Used { };\n\n"
         "/*! 複数のクラスを継承しているクラス */\n"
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
         "設定ファイル中で、タグ \\c MAX_DOT_GRAPH_HEIGHT が 200 にセットされた場合、"
         "次のようなグラフとなります。"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "上のグラフ内のボックスには次のような意味があります。\n"
         "<ul>\n"
         "<li>黒く塗りつぶされたボックスは、このグラフを生成した構造体やクラスを表します。\n"
         "<li>黒枠のボックスは説明のある構造体やクラスを表します。\n"
         "<li>灰色の枠のボックスは説明のない構造体やクラスを表します。\n"
         "<li>赤枠のボックスは継承関係や包含関係がすべて示されていない、説明のある構造体やクラスを表します。"
         "グラフが指定された境界内に収まらない場合、グラフは切り詰められます。\n"
         "</ul>\n"
         "矢印には次のような意味があります。\n"
         "<ul>\n"
         "<li>青い矢印は二つのクラス間の public 継承関係を表します。\n"
         "<li>緑の矢印は protected 継承関係を表します。\n"
         "<li>赤の矢印は private 継承関係を表します。\n"
         "<li>紫の破線の矢印は、そのクラスが他のクラスに含まれているか、利用されていることを表します。"
         "また、矢印が指しているクラスや構造体を、どの変数でアクセスできるかを矢印のラベルとして示しています。\n"
         "</ul>\n";
}
QCString TranslatorJapanese::trLegend() { return "凡例"; }
QCString TranslatorJapanese::trTest() { return "テスト"; }
QCString TranslatorJapanese::trTestList() { return "テスト一覧"; }
QCString TranslatorJapanese::trDCOPMethods() { return "DCOPメソッド"; }
QCString TranslatorJapanese::trProperties() { return "プロパティ"; }
QCString TranslatorJapanese::trPropertyDocumentation() { return "プロパティ"; }
QCString TranslatorJapanese::trClasses() { return optimizeForC() ? "データ構造" : "クラス"; }
QCString TranslatorJapanese::trPackage(const char *name) { return "パッケージ " + text(name); }
QCString TranslatorJapanese::trPackageList() { return "パッケージ一覧"; }
QCString TranslatorJapanese::trPackageListDescription() { return "簡易説明を持つパッケージです。"; }
QCString TranslatorJapanese::trPackages() { return "パッケージ"; }
QCString TranslatorJapanese::trDefineValue() { return "値:"; }
QCString TranslatorJapanese::trBug() { return "バグ"; }
QCString TranslatorJapanese::trBugList() { return "バグ一覧"; }
// Code page and character set are returned as text and describe the same encoding to an RTF
// reader, so change this value only together with the one in trRTFCharSet.
QCString TranslatorJapanese::trRTFansicp() { return "932"; }
QCString TranslatorJapanese::trRTFCharSet() { return "128"; }
QCString TranslatorJapanese::trRTFGeneralIndex() { return "索引"; }
// Japanese nouns have neither capital letters nor a plural ending, so the flags change nothing
// here or in the word methods that follow, down to trAuthor. The same holds for trDir, trModule,
// trType and trSubprogram.
QCString TranslatorJapanese::trClass(bool, bool) { return "クラス"; }
QCString TranslatorJapanese::trFile(bool, bool) { return "ファイル"; }
QCString TranslatorJapanese::trNamespace(bool, bool) { return "ネームスペース"; }
QCString TranslatorJapanese::trGroup(bool, bool) { return "グループ"; }
QCString TranslatorJapanese::trPage(bool, bool) { return "ページ"; }
QCString TranslatorJapanese::trMember(bool, bool) { return "メンバ"; }
QCString TranslatorJapanese::trGlobal(bool, bool) { return "グローバル"; }
QCString TranslatorJapanese::trAuthor(bool, bool) { return "作者"; }
QCString TranslatorJapanese::trReferences() { return "参照先"; }
// Follows the same pattern as the reimplementation pair: を with the active verb for what this item
// implements, and で with the passive in trImplementedInList for where it is implemented.
QCString TranslatorJapanese::trImplementedFromList(int numEntries)
{
  return trWriteList(numEntries) + "を実装しています。";
}
QCString TranslatorJapanese::trImplementedInList(int numEntries)
{
  return trWriteList(numEntries) + "で実装されています。";
}
QCString TranslatorJapanese::trRTFTableOfContents() { return "目次"; }
QCString TranslatorJapanese::trDeprecatedList() { return "非推奨一覧"; }
QCString TranslatorJapanese::trEvents() { return "イベント"; }
QCString TranslatorJapanese::trEventDocumentation() { return "イベント"; }
QCString TranslatorJapanese::trPackageTypes() { return "パッケージ内の型"; }
QCString TranslatorJapanese::trPackageMembers() { return "パッケージ内の関数"; }
QCString TranslatorJapanese::trStaticPackageMembers() { return "スタティック関数"; }
QCString TranslatorJapanese::trPackageAttribs() { return "パッケージ内の属性"; }
QCString TranslatorJapanese::trStaticPackageAttribs() { return "スタティック属性"; }
QCString TranslatorJapanese::trAll() { return "全て"; }
QCString TranslatorJapanese::trCallGraph() { return "関数の呼び出しグラフ:"; }
QCString TranslatorJapanese::trSearchForIndex() { return "検索"; }
QCString TranslatorJapanese::trSearchResultsTitle() { return "検索結果"; }
QCString TranslatorJapanese::trSearchResults(int numDocuments)
{
  // Zero and one have complete sentences of their own. Any other count gets the text with $num,
  // which this method returns unreplaced: for 5 the result still contains "$num", not "5". Keep
  // the placeholder spelled exactly so. The remark that the best matches come first appears only
  // there, as an order means nothing for a single hit.
  if (numDocuments == 0) return "入力された条件にマッチするドキュメントがありませんでした.";
  if (numDocuments == 1) return "入力された条件にマッチするドキュメントが <b>1</b> 件みつかりました.";
  return "入力された条件にマッチするドキュメントが <b>$num</b> 件みつかりました. 最も一致しているものから表示されます.";
}
QCString TranslatorJapanese::trSearchMatches() { return "マッチした単語:"; }
// The parameter is a non-const reference, but it is only read; the title is built as a new string,
// and the caller's name stays as it was.
QCString TranslatorJapanese::trSourceFile(QCString &filename) { return filename + " ソースファイル"; }
QCString TranslatorJapanese::trDirIndex() { return "ディレクトリ索引"; }
QCString TranslatorJapanese::trDirDocumentation() { return "ディレクトリ"; }
QCString TranslatorJapanese::trDirectories() { return "ディレクトリ"; }
QCString TranslatorJapanese::trDirDescription()
{
  return "このディレクトリ一覧はおおまかにはソートされていますが、完全にアルファベット順でソートされてはいません。";
}
QCString TranslatorJapanese::trDirReference(const char *dirName) { return text(dirName) + " ディレクトリリファレンス"; }
QCString TranslatorJapanese::trDir(bool, bool) { return "ディレクトリ"; }
QCString TranslatorJapanese::trOverloadText()
{
  return "これはオーバーロードされたメンバ関数です。利便性のために用意されています。"
         "元の関数との違いは引き数のみです。";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString TranslatorJapanese::trCallerGraph() { return "呼出しグラフ:"; }
QCString TranslatorJapanese::trEnumerationValueDocumentation() { return "列挙型の値"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString TranslatorJapanese::trMemberFunctionDocumentationFortran() { return "関数/サブルーチン"; }
// The Fortran texts in this section test no option. The choice between them and the general or C
// wording is made by calling the one method or the other.
QCString TranslatorJapanese::trCompoundListFortran() { return "データ型一覧"; }
QCString TranslatorJapanese::trCompoundMembersFortran() { return "データフィールド"; }
QCString TranslatorJapanese::trCompoundListDescriptionFortran() { return "簡易説明付きデータ型の一覧です。"; }
QCString TranslatorJapanese::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result("これはフィールドの一覧です。それぞれ");
  // With the flag set the second sentence reads "それぞれが属しているデータ型の説明へリンクしています。"; without it,
  // "それぞれの説明へリンクしています。" Both the clause and the ending must keep their leading particle.
  if (extractAll) result += "が属しているデータ型";
  result += "の説明へリンクしています。";
  return result;
}
QCString TranslatorJapanese::trCompoundIndexFortran() { return "データ型索引"; }
QCString TranslatorJapanese::trTypeDocumentation() { return "データ型詳解"; }
QCString TranslatorJapanese::trSubprograms() { return "関数/サブルーチン"; }
QCString TranslatorJapanese::trSubprogramDocumentation() { return "関数/サブルーチン"; }
QCString TranslatorJapanese::trDataTypes() { return "データ型"; }
QCString TranslatorJapanese::trModulesList() { return "モジュール一覧"; }
QCString TranslatorJapanese::trModulesListDescription(bool extractAll)
{
  QCString result("これは");
  // The extra word is added when the flag is false, the reverse of the field description above,
  // where a true flag adds the clause. True gives "これはモジュール一覧です", false gives "これは生成されたモジュール一覧です".
  if (!extractAll) result += "生成された";
  result += "モジュール一覧です";
  return result;
}
QCString TranslatorJapanese::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType,
                                                        bool isTemplate)
{
  return compoundReference(clName, compType, isTemplate, true);
}
// The kind word follows the name without a blank, so "foo" gives "fooモジュール"; trDirReference does
// put a blank between them.
QCString TranslatorJapanese::trModuleReference(const char *namespaceName) { return text(namespaceName) + "モジュール"; }
QCString TranslatorJapanese::trModulesMembers() { return "モジュールメンバ"; }
QCString TranslatorJapanese::trModulesMemberDescription(bool extractAll)
{
  QCString result("これはモジュールメンバ一覧です。それぞれ ");
  if (extractAll) result += "属しているモジュール";
  result += "の説明へリンクしています。";
  return result;
}
QCString TranslatorJapanese::trModulesIndex() { return "モジュール索引"; }
QCString TranslatorJapanese::trModule(bool, bool) { return "モジュール"; }
QCString TranslatorJapanese::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool)
{
  // Unlike the general sentence this one has no この in front: Class gives
  // "モジュールの説明は次のファイルから生成されました:". The conversion to QCString is again what makes + usable on two
  // character pointers.
  return QCString(compoundWord(compType, true)) + generatedFromEnd;
}
QCString TranslatorJapanese::trType(bool, bool) { return "TYPE"; }
QCString TranslatorJapanese::trSubprogram(bool, bool) { return "サブプログラム"; }
QCString TranslatorJapanese::trTypeConstraints() { return "型制約"; }

// ---- release 1.8.4 --------------------------------------------------------

QCString TranslatorJapanese::trInterfaces() { return "インターフェース"; }
