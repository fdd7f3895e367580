/*
 * Supplies the Portuguese wording for the generated documentation, as fixed phrases, as sentences
 * built around a name, and as fragments that a caller completes. Longer texts are joined from
 * pieces that carry their own spaces, with listOf handling the optional word for "documented" and
 * compoundWord choosing the form that fits the kind of compound. The results depend on the
 * arguments, on optimizeForC() where C output needs other terms, and on the image format option
 * for the legend page. The methods keep nothing between calls, so they can be called in any order.
 * Sentences that list several entries get their markers from trWriteList, not the entry names
 * themselves.
 */
#include "translator/translator_pt.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The literals are UTF-8, the set the class declares; no recoding.

using PT = TranslatorPortuguese;

// The lead, the word for "documented" unless everything is extracted, then
// the rest.
static QCString listOf(const char *lead, bool extractAll, const char *documented, const char *rest)
{
  QCString result(lead);
  if (!extractAll) result += documented;
  result += rest;
  return result;
}

// The enumerators serve as column numbers for the table in compoundWord, where Reference is 0 and
// FromFilesFortran is 3. Their order must therefore follow the order of the columns. Inserting or
// moving one without changing each row would silently put the wrong phrase into a sentence.
enum class KindUse { Reference, ReferenceFortran, FromFiles, FromFilesFortran };

// Picks the phrase for one kind of compound in one kind of sentence. The phrases are string
// literals, which live as long as the program, so a pointer to one remains valid after the return
// and the callers have nothing to free.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, KindUse use)
{
  // Whole phrases are stored because preposition, article and demonstrative change with the gender
  // of the noun: "à classe" but "ao protocolo". The first two columns end in a space, since a name
  // or "Template " follows directly. The last two do not, because the text after them starts with
  // its own space. A row needs all four entries; the language fills a shorter one with null
  // pointers.
  static const char *const words[][4] = {
      {"à classe ", "do Modulo ", "esta classe", "este modulo"},
      {"à estrutura ", "do Tipo ", "esta estrutura", "este tipo"},
      {"à união ", "da União ", "esta união", "esta união"},
      {"ao interface ", "da Interface ", "este interface", "esta interface"},
      {"ao protocolo ", "do Protocolo ", "este protocolo", "esto protocolo"},
      {"à categoria ", "da Categoria ", "esta categoria", "esta categoria"},
      {"à excepção ", "da Exceção ", "esta excepção", "esta exceção"},
  };
  // The cast turns the use into the column index, while the kind of compound is handed on for
  // choosing the row.
  return compoundKindWord(words, compType, (int)use);
}

// ---- identification -------------------------------------------------------

QCString PT::idLanguage() { return "portuguese"; }
// A babel line: the preamble takes this text as it is, and a bare word
// there would stop the LaTeX run.
QCString PT::latexLanguageSupportCommand() { return "\\usepackage[portuguese]{babel}\n"; }
// This name has to agree with the bytes of the literals in this file. Saving the source in another
// encoding would change the accented letters while the output still announced UTF-8.
QCString PT::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString PT::trRelatedFunctions() { return "Funções associadas"; }
QCString PT::trRelatedSubscript() { return "(Note que não são funções membro)"; }
QCString PT::trDetailedDescription() { return "Descrição detalhada"; }
QCString PT::trMemberTypedefDocumentation() { return "Documentação das definições de tipo"; }
QCString PT::trMemberEnumerationDocumentation() { return "Documentação das enumerações"; }
QCString PT::trMemberFunctionDocumentation() { return "Documentação dos métodos"; }
QCString PT::trMemberDataDocumentation()
{
  // The term follows the output mode at the time of the call: C has fields of structures, not
  // class members. Both alternatives are plain literals, and the chosen one is converted to a
  // QCString on return.
  return optimizeForC() ? "Documentação dos campos e atributos" : "Documentação dos dados membro";
}
QCString PT::trMore() { return "Mais..."; }
QCString PT::trListOfAllMembers() { return "Mostrar lista completa dos membros"; }
QCString PT::trMemberList() { return "Lista dos membros"; }
QCString PT::trThisIsTheListOfAllMembers() { return "Lista completa de todos os membros de "; }
QCString PT::trIncludingInheritedMembers() { return ", incluindo todos os membros herdados."; }
QCString PT::trGeneratedAutomatically(const char *s)
{
  QCString result("Gerado automaticamente por Lumenta");
  // A null s means that there is no name to mention, and the sentence then reads "Gerado
  // automaticamente por Lumenta a partir do código fonte." The name goes through text() first,
  // since two plain character pointers cannot be joined with +.
  if (s) result += " para " + text(s);
  result += " a partir do código fonte.";
  return result;
}
QCString PT::trEnumName() { return "enumeração"; }
QCString PT::trEnumValue() { return "valor enumerado"; }
QCString PT::trDefinedIn() { return "definido em"; }
QCString PT::trModules() { return "Módulos"; }
QCString PT::trClassHierarchy() { return "Hierarquia de classes"; }
// In C mode this heading has the same words as trClasses, "Estruturas de dados", while trCompounds
// writes the last word with a capital. A change of the term should be made in all of these places.
QCString PT::trCompoundList() { return optimizeForC() ? "Estruturas de dados" : "Lista de componentes"; }
QCString PT::trFileList() { return "Lista de ficheiros"; }
QCString PT::trCompoundMembers() { return optimizeForC() ? "Campos de dados" : "Componentes membro"; }
// The C heading names the globals themselves, because functions, variables and macros at file
// level are what such an index holds. The other mode speaks of file members.
QCString PT::trFileMembers() { return optimizeForC() ? "Globais" : "Ficheiros membro"; }
QCString PT::trRelatedPages() { return "Páginas relacionadas"; }
QCString PT::trExamples() { return "Exemplos"; }
QCString PT::trSearch() { return "Localizar"; }
QCString PT::trClassHierarchyDescription()
{
  return "Esta lista de heranças está organizada, dentro do possível, por ordem alfabética:";
}
QCString PT::trFileListDescription(bool extractAll)
{
  // The adjective is masculine plural to agree with "ficheiros". listOf only joins text, so each
  // caller has to pass the form that matches its own noun.
  return listOf("Lista de todos os ficheiros ", extractAll, "documentados ", "com uma breve descrição:");
}
QCString PT::trCompoundListDescription()
{
  return optimizeForC() ? "Lista das estruturas de dados com uma breve descrição:"
                        : "Lista de classes, estruturas, uniões e interfaces com uma breve descrição:";
}
QCString PT::trCompoundMembersDescription(bool extractAll)
{
  // The spaces sit at the front of the pieces here, unlike in listOf, so the optional "
  // documentadas" can be left out without leaving a gap. In C mode with extractAll false the
  // result is "Lista de todas as estruturas e campos de uniões documentadas com referência para a
  // respectiva documentação:".
  QCString result("Lista de todas as");
  result += optimizeForC() ? " estruturas e campos de uniões" : " classes membro";
  if (!extractAll) result += " documentadas";
  result += " com referência para ";
  // Two independent conditions give four endings. With extractAll true and C mode off, the
  // sentence closes with "as classes a que pertencem:". Each ending brings its own article,
  // because the text before it stops at "para ".
  if (extractAll)
    result += optimizeForC() ? "as estruturas/uniões a que pertencem:" : "as classes a que pertencem:";
  else
    result += optimizeForC() ? "a respectiva documentação:" : "a documentação de cada membro:";
  return result;
}
QCString PT::trFileMembersDescription(bool extractAll)
{
  QCString result("Lista de ");
  if (optimizeForC())
    result += listOf("todas as funções, variáveis, definições, enumerações e definições de tipo ", extractAll,
                     "documentadas ", "");
  else
    result += listOf("todos os ficheiros membro ", extractAll, "documentados ", "");
  result += "com referência para ";
  result += extractAll ? "o ficheiro a que pertecem:" : "a respectiva documentação:";
  return result;
}
QCString PT::trExamplesDescription() { return "Lista de todos os exemplos:"; }
QCString PT::trRelatedPagesDescription() { return "Lista de documentação relacionada:"; }
QCString PT::trModulesDescription() { return "Lista de todos os módulos:"; }
QCString PT::trDocumentation() { return "Documentação"; }
QCString PT::trModuleIndex() { return "Índice dos módulos"; }
QCString PT::trHierarchicalIndex() { return "Índice da hierarquia"; }
QCString PT::trCompoundIndex() { return optimizeForC() ? "Índice das estruturas de dados" : "Índice dos componentes"; }
QCString PT::trFileIndex() { return "Índice dos ficheiros"; }
QCString PT::trModuleDocumentation() { return "Documentação do módulo"; }
QCString PT::trClassDocumentation() { return "Documentação da classe"; }
QCString PT::trFileDocumentation() { return "Documentação do ficheiro"; }
QCString PT::trExampleDocumentation() { return "Documentação do exemplo"; }
QCString PT::trPageDocumentation() { return "Documentação da página"; }
QCString PT::trReferenceManual() { return "Manual de referência"; }
QCString PT::trDefines() { return "Macros"; }
QCString PT::trFuncProtos() { return "Protótipos de funções"; }
QCString PT::trTypedefs() { return "Definições de tipos"; }
QCString PT::trEnumerations() { return "Enumerações"; }
QCString PT::trFunctions() { return "Funções"; }
QCString PT::trVariables() { return "Variáveis"; }
QCString PT::trEnumerationValues() { return "Valores de enumerações"; }
QCString PT::trDefineDocumentation() { return "Documentação das macros"; }
QCString PT::trFunctionPrototypeDocumentation() { return "Documentação dos protótipos de funções"; }
QCString PT::trTypedefDocumentation() { return "Documentação dos tipos"; }
QCString PT::trEnumerationTypeDocumentation() { return "Documentação dos valores da enumeração"; }
QCString PT::trFunctionDocumentation() { return "Documentação das funções"; }
QCString PT::trVariableDocumentation() { return "Documentação das variáveis"; }
QCString PT::trCompounds() { return optimizeForC() ? "Estruturas de Dados" : "Componentes"; }
QCString PT::trGeneratedAt(const char *date, const char *projName)
{
  // The sentence is left open on purpose: it ends in "por" with no space or full stop, ready for
  // the name of the generator. For a project Foo it reads "Gerado em", the date, "para Foo por".
  // Only projName may be null as far as this method checks; the date is passed to text()
  // unconditionally.
  QCString result = "Gerado em " + text(date);
  if (projName) result += " para " + text(projName);
  result += " por";
  return result;
}
QCString PT::trWrittenBy() { return "escrito por"; }
QCString PT::trClassDiagram(const char *clName) { return "Diagrama de heranças da classe " + text(clName); }
QCString PT::trForInternalUseOnly() { return "Apenas para uso interno."; }
QCString PT::trWarning() { return "Aviso"; }
QCString PT::trVersion() { return "Versão"; }
QCString PT::trDate() { return "Data"; }
QCString PT::trReturns() { return "Retorna"; }
QCString PT::trSeeAlso() { return "Veja também"; }
QCString PT::trParameters() { return "Parâmetros"; }
QCString PT::trExceptions() { return "Excepções"; }
QCString PT::trGeneratedBy() { return "Gerado por"; }
QCString PT::trNamespaceList() { return "Lista de namespaces"; }
QCString PT::trNamespaceListDescription(bool extractAll)
{
  // The optional piece is a whole phrase here, not a single adjective. Without it the text is
  // "Lista dos namespaces com uma breve descrição:", and with it "Lista de toda a documentação dos
  // namespaces com uma breve descrição:". Both versions stay grammatical because "dos" belongs to
  // the last piece.
  return listOf("Lista ", extractAll, "de toda a documentação ", "dos namespaces com uma breve descrição:");
}
QCString PT::trFriends() { return "Amigos"; }
QCString PT::trRelatedFunctionDocumentation() { return "Documentação das classes amigas e funções relacionadas"; }
QCString PT::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // The phrase from the table comes before the template word. For a class template Foo the result
  // is "Referência à classe Template Foo", and without the flag "Referência à classe Foo". The
  // Fortran variant further down uses the other order, so the two cannot simply share this code.
  QCString result("Referência ");
  result += compoundWord(compType, KindUse::Reference);
  if (isTemplate) result += "Template ";
  result += text(clName);
  return result;
}
QCString PT::trFileReference(const char *fileName) { return "Referência ao ficheiro " + text(fileName); }
QCString PT::trNamespaceReference(const char *namespaceName)
{
  return "Referência ao namespace " + text(namespaceName);
}
QCString PT::trPublicMembers() { return "Membros públicos"; }
QCString PT::trPublicSlots() { return "Slots públicos"; }
QCString PT::trSignals() { return "Sinais"; }
QCString PT::trStaticPublicMembers() { return "Membros públicos estáticos"; }
QCString PT::trProtectedMembers() { return "Membros protegidos"; }
QCString PT::trProtectedSlots() { return "Slots protegidos"; }
QCString PT::trStaticProtectedMembers() { return "Membros protegidos estáticos"; }
QCString PT::trPrivateMembers() { return "Membros privados"; }
QCString PT::trPrivateSlots() { return "Slots privados"; }
QCString PT::trStaticPrivateMembers() { return "Membros privados estáticos"; }
// The separators carry their own spaces: a comma between entries and " e ", Portuguese for "and",
// as the final joint. The sentences that call this method know only the number of entries, so any
// change to the separators shows up in all of them at once.
QCString PT::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " e "); }
// The list sentences go through the interface, as the English ones do.
QCString PT::trInheritsList(int numEntries) { return "Derivada de " + trWriteList(numEntries) + "."; }
// The full stop is added here, after the list, so the caller receives a complete sentence and
// should not add another.
QCString PT::trInheritedByList(int numEntries) { return "Herdado por " + trWriteList(numEntries) + "."; }
QCString PT::trReimplementedFromList(int numEntries) { return "Reimplementado de " + trWriteList(numEntries) + "."; }
QCString PT::trReimplementedInList(int numEntries) { return "Reimplementado em " + trWriteList(numEntries) + "."; }
QCString PT::trNamespaceMembers() { return "Membros do namespace"; }
QCString PT::trNamespaceMemberDescription(bool extractAll)
{
  // The wording itself changes with extractAll instead of just losing a word, so listOf does not
  // fit. The middle piece is shared and ends in a space, to which either ending attaches.
  QCString result("Lista ");
  result += extractAll ? "de todos os " : "de toda a documentação dos ";
  result += "membros do namespace com referência para ";
  result += extractAll ? "a documentação de cada membro:" : "o namespace correspondente:";
  return result;
}
QCString PT::trNamespaceIndex() { return "Índice dos namespaces"; }
QCString PT::trNamespaceDocumentation() { return "Documentação dos namespaces"; }
QCString PT::trNamespaces() { return "Namespaces"; }
QCString PT::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The phrase from the table has no trailing space, so the next piece begins with one. For a
  // class made from one file this gives "A documentação para esta classe foi gerada a partir do
  // seguinte ficheiro:". The flag single changes article, adjective and noun together, as
  // Portuguese marks the plural on all three.
  QCString result("A documentação para ");
  result += compoundWord(compType, KindUse::FromFiles);
  result += " foi gerada a partir ";
  result += single ? "do seguinte ficheiro:" : "dos seguintes ficheiros:";
  return result;
}
QCString PT::trAlphabeticalList() { return "Lista alfabética"; }
QCString PT::trReturnValues() { return "Valores retornados"; }
QCString PT::trMainPage() { return "Página principal"; }
// The space at the end separates the abbreviation from the page number that comes after it.
QCString PT::trPageAbbreviation() { return "p. "; }
// The markers are tied to their meaning by number and not by position: @0 is the line and @1 the
// file. The words may be rearranged, but the numbers must stay with the same items. The next text
// has the file alone, so there the file is @0.
QCString PT::trDefinedAtLineInSourceFile() { return "Definido na linha @0 do ficheiro @1."; }
QCString PT::trDefinedInSourceFile() { return "Definido no ficheiro @0."; }
QCString PT::trDeprecated() { return "Desaprovado"; }
// The colon is part of the returned text, as it is in the include graph title below, so a caller
// should not append one.
QCString PT::trCollaborationDiagram(const char *clName) { return "Diagrama de colaboração para " + text(clName) + ":"; }
QCString PT::trInclDepGraph(const char *fName)
{
  return "Diagrama de dependências de inclusão para " + text(fName) + ":";
}
QCString PT::trConstructorDocumentation() { return "Documentação dos Construtores & Destrutor"; }
QCString PT::trGotoSourceCode() { return "Ir para o código fonte deste ficheiro."; }
QCString PT::trGotoDocumentation() { return "Ir para a documentação deste ficheiro."; }
QCString PT::trPrecondition() { return "Precondição"; }
QCString PT::trPostcondition() { return "Poscondição"; }
QCString PT::trInvariant() { return "Invariante"; }
QCString PT::trInitialValue() { return "Valor inicial:"; }
QCString PT::trCode() { return "código"; }
QCString PT::trGraphicalHierarchy() { return "Representação gráfica da hierarquia da classe"; }
QCString PT::trGotoGraphicalHierarchy() { return "Ir para a representação gráfica da hierarquia da classe"; }
QCString PT::trGotoTextualHierarchy() { return "Ir para a representação textual da hierarquia da classe"; }
QCString PT::trPageIndex() { return "Índice da página"; }
QCString PT::trNote() { return "Nota"; }
QCString PT::trPublicTypes() { return "Tipos Públicos"; }
QCString PT::trPublicAttribs() { return optimizeForC() ? "Campos de Dados" : "Atributos Públicos"; }
QCString PT::trStaticPublicAttribs() { return "Atributos Públicos Estáticos"; }
QCString PT::trProtectedTypes() { return "Tipos Protegidos"; }
QCString PT::trProtectedAttribs() { return "Atributos Protegidos"; }
QCString PT::trStaticProtectedAttribs() { return "Atributos Protegidos Estáticos"; }
QCString PT::trPrivateTypes() { return "Tipos Privados"; }
QCString PT::trPrivateAttribs() { return "Atributos Privados"; }
QCString PT::trStaticPrivateAttribs() { return "Atributos Privados Estáticos"; }
QCString PT::trTodo() { return "Tarefa"; }
QCString PT::trTodoList() { return "Lista de tarefas"; }
QCString PT::trReferencedBy() { return "Referenciado por"; }
QCString PT::trRemarks() { return "Observações"; }
QCString PT::trAttention() { return "Atenção"; }
QCString PT::trInclByDepGraph()
{
  return "Este grafo mostra quais são os ficheiros que incluem directamente ou indirectamente este "
         "ficheiro:";
}
QCString PT::trSince() { return "Desde"; }
QCString PT::trLegendTitle() { return "Legenda do grafo"; }
// The image element has its source alone; the paragraph it opens stays
// open and the list items are not closed.
QCString PT::trLegendDocs()
{
  // The option is read on each call, and its value becomes the file extension of the picture:
  // "png" gives graph_legend.png. The picture must exist in that format for the page to show it.
  // The adjacent literals before and after the option are merged when compiling, so only two joins
  // happen at run time. In the sample code, Undocumented has an ordinary comment without the
  // exclamation mark, because a documentation comment would make it a documented class and
  // contradict its role in the example.
  return "Esta página explica como interpretar os grafos gerados pelo lumenta.<p>\n"
         "Considere o seguinte exemplo:\n"
         "\\code\n"
         "/*! Esta classe vai estar escondida devido à truncação */\n"
         "class Invisible { };\n\n"
         "/*! Esta classe tem a relação de herança escondida */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Classe não documentada com comentários do lumenta */\n"
         "class Undocumented { };\n\n"
         "/*! Classe derivada usando derivação pública */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! A template class */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Classe derivada usando derivação protegida */\n"
         "class ProtectedBase { };\n\n"
         "/*! Classe derivada usando derivação privada */\n"
         "class PrivateBase { };\n\n"
         "/*! Classe usada pela classe Inherited */\n"
         "class Used { };\n\n"
         "/*! Super classe que deriva de várias classes */\n"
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
         "Isto irá gerar o seguinte gráfo:"
         "<p><center><img src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center>\n"
         "<p>\n"
         "As caixas no grafo anterior têm as seguintes interpretações:\n"
         "<ul>\n"
         "<li>Uma caixa inteiramente preta representa a estrutura ou a classe para a qual o grafo foi "
         "gerado.\n"
         "<li>Uma caixa com borda preta representa uma estrutura ou classe documentada.\n"
         "<li>Uma caixa com borda cinzenta representa uma estrutura ou classe não documentada.\n"
         "<li>Uma caixa com borda vermelha representa uma estrutura ou classe documentada onde nem todas "
         "as relações de herança ou encapsulamento são exibidas. Um grafo é truncado quando não cabe "
         "na sua área predefinida.\n"
         "</ul>\n"
         "As setas têm o seguinte significado:\n"
         "<ul>\n"
         "<li>Uma seta azul escura representa uma relação de herança pública entre duas classes.\n"
         "<li>Uma seta verde escura representa uma relação de herança protegida.\n"
         "<li>Uma seta vermelha escura representa uma relação de herança privada.\n"
         "<li>Uma seta rocha em tracejado representa uma relação de encapsulamento ou uso por parte de "
         "outra classe. A legenda da seta contém o nome da variável ou variáveis da relação. A seta "
         "aponta da classe que estabelece a relação para a classe ou estrutura que é acessível.\n"
         "</ul>\n";
}
QCString PT::trLegend() { return "legenda"; }
QCString PT::trTest() { return "Teste"; }
QCString PT::trTestList() { return "Lista de teste"; }
QCString PT::trDCOPMethods() { return "Métodos DCOP"; }
QCString PT::trProperties() { return "Propriedades"; }
QCString PT::trPropertyDocumentation() { return "Documentação das propriedades"; }
QCString PT::trClasses() { return optimizeForC() ? "Estruturas de dados" : "Classes"; }
QCString PT::trPackage(const char *name) { return "Pacote " + text(name); }
QCString PT::trPackageList() { return "Lista de pacotes"; }
QCString PT::trPackageListDescription() { return "Lista de pacotes com uma breve descrição (se disponível):"; }
QCString PT::trPackages() { return "Pacotes"; }
QCString PT::trDefineValue() { return "Valor:"; }
QCString PT::trBug() { return "Bug"; }
QCString PT::trBugList() { return "Lista de Bugs"; }
QCString PT::trRTFansicp() { return "1252"; }
QCString PT::trRTFCharSet() { return "0"; }
QCString PT::trRTFGeneralIndex() { return "Índice"; }
QCString PT::trClass(bool first_capital, bool singular)
{
  // noun() gets the capitalised stem, the lower-case stem, the singular ending and the plural
  // ending. With "Classe", "classe" and the plural "s", a capitalised plural is "Classes" and a
  // lower-case singular is "classe". Both stems must be spelled alike apart from the first letter,
  // since the endings are shared.
  return noun(first_capital, singular, "Classe", "classe", "", "s");
}
QCString PT::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Ficheiro", "ficheiro", "", "s");
}
QCString PT::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "", "s");
}
QCString PT::trGroup(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Grupo", "grupo", "", "s");
}
QCString PT::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Página", "página", "", "s");
}
QCString PT::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Membro", "membro", "", "s");
}
// The stem keeps its "a", so the plural ending is "is": "globais", not "globaais".
QCString PT::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Globa", "globa", "l", "is");
}
QCString PT::trAuthor(bool first_capital, bool singular)
{
  // A Portuguese noun ending in "r" takes "es" in the plural, so the result is "autores" and not
  // "autors".
  return noun(first_capital, singular, "Autor", "autor", "", "es");
}
QCString PT::trReferences() { return "Referências"; }
QCString PT::trImplementedFromList(int numEntries) { return "Implementa " + trWriteList(numEntries) + "."; }
QCString PT::trImplementedInList(int numEntries) { return "Implementado em " + trWriteList(numEntries) + "."; }
QCString PT::trRTFTableOfContents() { return "Índice"; }
QCString PT::trDeprecatedList() { return "Lista de Deprecados"; }
QCString PT::trEvents() { return "Eventos"; }
QCString PT::trEventDocumentation() { return "Documentação dos eventos"; }
QCString PT::trPackageTypes() { return "Tipos do Pacote"; }
QCString PT::trPackageMembers() { return "Funções do Pacote"; }
QCString PT::trStaticPackageMembers() { return "Funções Estáticas do Pacote"; }
QCString PT::trPackageAttribs() { return "Atributos do Pacote"; }
QCString PT::trStaticPackageAttribs() { return "Atributos Estáticos do Pacote"; }
QCString PT::trAll() { return "Tudo"; }
QCString PT::trCallGraph() { return "Grafo de chamadas desta função:"; }
QCString PT::trSearchForIndex() { return "Procurar por"; }
QCString PT::trSearchResultsTitle() { return "Resultado da Busca"; }
QCString PT::trSearchResults(int numDocuments)
{
  // Zero and one have sentences of their own, because the noun and the verb have to agree with the
  // number.
  if (numDocuments == 0) return "Nenhum documento foi encontrado.";
  if (numDocuments == 1) return "Apenas <b>1</b> documento foi encontrado.";
  // The count is not inserted here: $num is returned literally, for the code that shows the result
  // to replace. The argument only selects the sentence, and any value other than 0 or 1 ends up
  // here. The marker has to survive a rewording.
  return "<b>$num</b> documentos encontrados. Os melhores resultados vem primeiro.";
}
QCString PT::trSearchMatches() { return "Resultados:"; }
// The parameter is a non-const reference, so a caller needs a named QCString and cannot pass a
// literal or a temporary. The string is only read here. As it is already a QCString, it is joined
// directly, without text().
QCString PT::trSourceFile(QCString &filename) { return "Código-Fonte de " + filename; }
QCString PT::trDirIndex() { return "Hierarquia de Diretórios"; }
QCString PT::trDirDocumentation() { return "Documentação do Diretório"; }
QCString PT::trDirectories() { return "Diretórios"; }
QCString PT::trDirDescription()
{
  return "Esta Hierarquia de Diretórios está parcialmente ordenada (ordem alfabética)";
}
QCString PT::trDirReference(const char *dirName) { return "Referência do diretório " + text(dirName); }
QCString PT::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Diretório", "diretório", "", "s");
}
QCString PT::trOverloadText()
{
  return "Este é um método provido por conveniência. Ele difere do método acima apenas na lista de "
         "argumentos que devem ser utilizados.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString PT::trCallerGraph() { return "Este é o diagrama das funções que utilizam esta função:"; }
QCString PT::trEnumerationValueDocumentation() { return "Documentação da enumeração"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString PT::trMemberFunctionDocumentationFortran() { return "Documentação de Função Membro/Subrotina"; }
QCString PT::trCompoundListFortran() { return "Lista de Tipos de Dados"; }
QCString PT::trCompoundMembersFortran() { return "Campos de Dados"; }
QCString PT::trCompoundListDescriptionFortran() { return "Aqui estão os tipos de dados com descrições resumidas:"; }
QCString PT::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result =
      listOf("Esta é a lista de todos os membros ", extractAll, "documentados ", "dos tipos de dados com links para ");
  result += extractAll ? "a documentação dos tipos de dados para cada membro:" : "os tipos de dados a que pertencem:";
  return result;
}
QCString PT::trCompoundIndexFortran() { return "Índice de Tipos de Dados"; }
QCString PT::trTypeDocumentation() { return "Documentação dos Tipos de Dados"; }
QCString PT::trSubprograms() { return "Funções/Subrotinas"; }
QCString PT::trSubprogramDocumentation() { return "Documentação da Função/Subrotina"; }
QCString PT::trDataTypes() { return "Tipos de Dados"; }
QCString PT::trModulesList() { return "Lista de Módulos"; }
QCString PT::trModulesListDescription(bool extractAll)
{
  return listOf("Esta é a lista de todos os módulos ", extractAll, "documentados ", "com descrições resumidas:");
}
QCString PT::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // The template word comes before the kind here and brings its own preposition, as the table
  // phrases for Fortran also do. For a template Foo in the structure row this gives "Referência da
  // Template do Tipo Foo".
  QCString result("Referência ");
  if (isTemplate) result += "da Template ";
  result += compoundWord(compType, KindUse::ReferenceFortran);
  result += text(clName);
  return result;
}
QCString PT::trModuleReference(const char *namespaceName) { return "Referência do Módulo " + text(namespaceName); }
QCString PT::trModulesMembers() { return "Membros do Módulo"; }
QCString PT::trModulesMemberDescription(bool extractAll)
{
  // Built like the Fortran member sentence above, with the modules as the target of the links. The
  // listOf call covers the part with the optional adjective, and the ending is chosen separately.
  QCString result =
      listOf("Esta é a lista de todos os membros ", extractAll, "documentados ", "dos módulos com links para ");
  result += extractAll ? "a documentação dos módulos para cada membro:" : "os módulos a que pertencem:";
  return result;
}
QCString PT::trModulesIndex() { return "Índice dos Módulos"; }
QCString PT::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modulo", "modulo", "", "s");
}
QCString PT::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  QCString result("A documentação para ");
  result += compoundWord(compType, KindUse::FromFilesFortran);
  // The text stops in the middle of a word pair: "do" becomes "dos" when the plural ending, which
  // starts with "s", is attached. The singular ending starts with a space instead. A space added
  // after "do" would break the plural into "do s seguintes".
  result += " foi gerada a partir do";
  result += single ? " seguinte ficheiro:" : "s seguintes ficheiros:";
  return result;
}
QCString PT::trType(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Tipo", "tipo", "", "s");
}
QCString PT::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprograma", "subprograma", "", "s");
}
QCString PT::trTypeConstraints() { return "Restrições do Tipo"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString PT::trDirRelation(const char *name) { return "Relação " + text(name); }
QCString PT::trLoading() { return "A carregar..."; }
QCString PT::trGlobalNamespace() { return "Namespace global"; }
QCString PT::trSearching() { return "A procurar..."; }
QCString PT::trNoMatches() { return "Nenhuma entrada encontrada"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString PT::trDirDependency(const char *name) { return "Grafo de dependência de diretórios para " + text(name); }
QCString PT::trFileIn(const char *name) { return "Ficheiro em " + text(name); }
QCString PT::trIncludesFileIn(const char *name) { return "Inclui ficheiro em " + text(name); }
QCString PT::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // Monday comes first, so the day of the week is expected as 1 for Monday up to 7 for Sunday. A
  // caller that counts Sunday as 0 would have to convert it, or Sunday would print as "?".
  static const char *const days[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
  static const char *const months[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months also count from 1: month 3 reads entry 2, "Março". The range test runs before the
  // subtraction result is used as an index, so 0 and 13 never reach the array.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // Day 5, month 3 and day of the week 2 give "Terça, 5 de Março de " followed by the year. The
  // day and the year are printed as passed, without a range check, and the weekday is not compared
  // with the date.
  sdate.sprintf("%s, %d de %s de %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    // The format begins with a space because the time is attached directly to the date. The
    // precision of 2 pads with zeros, so 9, 4 and 7 become " 09:04:07". It sets a minimum only,
    // and a larger number is printed in full.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString PT::trCiteReferences() { return "Referências Bibliográficas"; }
QCString PT::trCopyright() { return "Copyright"; }
QCString PT::trDirDepGraph(const char *name) { return "Grafo de dependências do directório " + text(name) + ":"; }
