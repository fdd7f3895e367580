/*
 * Supplies the Brazilian Portuguese wording for the generated documentation, one method for each
 * phrase, without falling back on English texts from another translator. Fixed phrases are plain
 * literals, some with a second form for C projects that is chosen when the method is called.
 * Longer sentences are joined from pieces: listOf covers the optional word for documented,
 * compoundWord finds the word for a kind of type, and trWriteList provides the list inside the
 * inheritance sentences. The pieces carry their own blanks, so an edit to one has to be checked
 * against its neighbours. No changing state is kept, and the calls need no order.
 */
#include "translator/translator_br.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

// The literals are UTF-8, the set the class declares; no recoding.

using BR = TranslatorBrazilian;

// The lead, "documentados " unless everything is extracted, then the rest.
static QCString listOf(const char *lead, bool extractAll, const char *rest)
{
  QCString result(lead);
  if (!extractAll) result += "documentados ";
  result += rest;
  return result;
}

// The position of each name is the column number in the table of compoundWord. A name put in the
// middle, or a changed order, would shift the columns unless the table is changed in the same way.
enum class KindUse { Reference, ReferenceFortran, FromFiles, FromFilesFortran };

// Finds the word for a kind of type in the grammatical form a sentence needs. The row stands for
// the kind and the column for the use: Struct with FromFiles is the second row, third column,
// "estrutura", while Struct with ReferenceFortran gives "do Tipo ". The result points to a literal
// in a static table, so it stays valid and must not be freed.
static const char *compoundWord(CompoundTypeScope::CompoundType compType, KindUse use)
{
  // The blanks differ by column, and the callers count on it. The first column has one on both
  // sides, the second only at the end and with its own preposition, and the last two have none.
  // The fourth column also brings its own word for "this", which the third leaves to the caller.
  static const char *const words[][4] = {
      {" Classe ", "do Modulo ", "classe", "este modulo"},
      {" Estrutura ", "do Tipo ", "estrutura", "este tipo"},
      {" União ", "da União ", "união", "esta união"},
      {" Interface ", "da Interface ", "interface", "esta interface"},
      {" Protocolo ", "do Protocolo ", "protocolo", "esto protocolo"},
      {" Categoria ", "da Categoria ", "categoria", "esta categoria"},
      {" Exceção ", "da Exceção ", "exceção", "esta exceção"},
  };
  // An enum class does not turn into an int by itself, hence the cast to get the column number.
  return compoundKindWord(words, compType, (int)use);
}

// ---- identification -------------------------------------------------------

// The language answers "brazil" although it is selected as "brazilian".
QCString BR::idLanguage() { return "brazil"; }
// One line without its line feed: the preamble writer ends it.
QCString BR::latexLanguageSupportCommand() { return "\\usepackage[brazil]{babel}"; }
QCString BR::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString BR::trRelatedFunctions() { return "Funções Relacionadas"; }
QCString BR::trRelatedSubscript() { return "(Note que estas não são funções membros.)"; }
QCString BR::trDetailedDescription() { return "Descrição Detalhada"; }
QCString BR::trMemberTypedefDocumentation() { return "Definições de Tipos"; }
QCString BR::trMemberEnumerationDocumentation() { return "Enumerações"; }
QCString BR::trMemberFunctionDocumentation() { return "Métodos"; }
QCString BR::trMemberDataDocumentation() { return optimizeForC() ? "Campos" : "Atributos"; }
QCString BR::trMore() { return "Mais..."; }
QCString BR::trListOfAllMembers() { return "Lista de todos os Membros"; }
QCString BR::trMemberList() { return "Lista dos Membros"; }
QCString BR::trThisIsTheListOfAllMembers() { return "Esta é a lista de todos os membros de "; }
// Starts with a comma because it continues a sentence already begun, and brings the full stop that
// ends it.
QCString BR::trIncludingInheritedMembers() { return ", incluindo os membros herdados."; }
QCString BR::trGeneratedAutomatically(const char *s)
{
  QCString result("Gerado automaticamente por Lumenta");
  // Only the middle phrase depends on s. A null pointer gives "Gerado automaticamente por Lumenta
  // a partir de seu código-fonte.", and the blank at the start of the last piece keeps the words
  // apart in both cases.
  if (s) result += " para " + text(s);
  result += " a partir de seu código-fonte.";
  return result;
}
QCString BR::trEnumName() { return "[Enumeração]"; }
QCString BR::trEnumValue() { return "[Valor enumerado]"; }
QCString BR::trDefinedIn() { return "definido(a) em"; }
QCString BR::trModules() { return "Módulos"; }
QCString BR::trClassHierarchy() { return "Hierarquia de Classes"; }
QCString BR::trCompoundList() { return optimizeForC() ? "Estruturas de Dados" : "Lista de Componentes"; }
QCString BR::trFileList() { return "Lista de Arquivos"; }
QCString BR::trCompoundMembers() { return optimizeForC() ? "Campos de Dados" : "Componentes Membros"; }
QCString BR::trFileMembers() { return optimizeForC() ? "Globais" : "Arquivos Membros"; }
QCString BR::trRelatedPages() { return "Páginas relacionadas"; }
QCString BR::trExamples() { return "Exemplos"; }
QCString BR::trSearch() { return "Busca"; }
QCString BR::trClassHierarchyDescription()
{
  return "Esta lista de hierarquias está parcialmente ordenada (ordem alfabética):";
}
QCString BR::trFileListDescription(bool extractAll)
{
  return listOf("Esta é a lista de todos os arquivos ", extractAll, "e suas respectivas descrições:");
}
QCString BR::trCompoundListDescription()
{
  return optimizeForC() ? "Aqui estão as estruturas de dados, uniões e suas respectivas descrições:"
                        : "Aqui estão as classes, estruturas, uniões e interfaces e suas respectivas descrições:";
}
QCString BR::trCompoundMembersDescription(bool extractAll)
{
  QCString result("Esta é a lista de ");
  if (optimizeForC())
  {
    result += "todas as estruturas e campos de uniões";
    if (!extractAll) result += " documentas";
  }
  else
  {
    result += "todos os membros de classes";
    if (!extractAll) result += " documentos";
  }
  result += " com referências para ";
  // When everything is extracted, the links are said to lead to the owning type, otherwise to the
  // documentation. In C mode with extractAll true the whole reads "Esta é a lista de todas as
  // estruturas e campos de uniões com referências para a estrutura/união a que pertencem:".
  if (extractAll)
    result += optimizeForC() ? "a estrutura/união a que pertencem:" : "a classe a que pertencem:";
  else
    result += optimizeForC() ? "a documentação da estrutura/união de cada campo:"
                             : "a documentação da classe de cada membro:";
  return result;
}
QCString BR::trFileMembersDescription(bool extractAll)
{
  QCString result("Esta é a lista de ");
  if (optimizeForC())
  {
    result += "todas as funções, variáveis, definições, enumerações e definições de tipos ";
    if (!extractAll) result += "documentadas ";
  }
  else
  {
    result += "todos os membros dos arquivos ";
    if (!extractAll) result += "documentados ";
  }
  result += "com referências para ";
  result += extractAll ? "seus respectivos arquivos:" : "suas respectivas documentações:";
  return result;
}
QCString BR::trExamplesDescription() { return "Esta é a lista com todos os exemplos:"; }
QCString BR::trRelatedPagesDescription() { return "Esta é a lista com toda a documentação relacionadas:"; }
QCString BR::trModulesDescription() { return "Esta é a lista com todos os módulos:"; }
// The line feed at the front is part of the returned text, so the result is not equal to the bare
// word.
QCString BR::trDocumentation() { return "\nDocumentação"; }
QCString BR::trModuleIndex() { return "Índice dos Módulos"; }
QCString BR::trHierarchicalIndex() { return "Índice Hierárquico"; }
QCString BR::trCompoundIndex() { return optimizeForC() ? "Índice das Estruturas de Dados" : "Índice dos Componentes"; }
QCString BR::trFileIndex() { return "Índice dos Arquivos"; }
QCString BR::trModuleDocumentation() { return "Módulos"; }
QCString BR::trClassDocumentation() { return optimizeForC() ? "Estruturas" : "Classes"; }
QCString BR::trFileDocumentation() { return "Arquivos"; }
QCString BR::trExampleDocumentation() { return "Exemplos"; }
QCString BR::trPageDocumentation() { return "Documentação Relacionada"; }
QCString BR::trReferenceManual() { return "Guia de Referência"; }
QCString BR::trDefines() { return "Definições e Macros"; }
QCString BR::trFuncProtos() { return "Protótipos de Funções"; }
QCString BR::trTypedefs() { return "Definições de Tipos"; }
// The same word serves as the title of the summary section here and as the heading of the detailed
// section in trEnumerationTypeDocumentation and trMemberEnumerationDocumentation. They are
// separate literals, so a new term has to be entered in each.
QCString BR::trEnumerations() { return "Enumerações"; }
QCString BR::trFunctions() { return "Funções"; }
QCString BR::trVariables() { return "Variáveis"; }
QCString BR::trEnumerationValues() { return "Valores enumerados"; }
QCString BR::trDefineDocumentation() { return "Definições e macros"; }
QCString BR::trFunctionPrototypeDocumentation() { return "Protótipos das funções"; }
QCString BR::trTypedefDocumentation() { return "Definições dos tipos"; }
QCString BR::trEnumerationTypeDocumentation() { return "Enumerações"; }
QCString BR::trFunctionDocumentation() { return "Funções"; }
QCString BR::trVariableDocumentation() { return "Variáveis"; }
QCString BR::trCompounds() { return optimizeForC() ? "Estruturas de Dados" : "Componentes"; }
QCString BR::trGeneratedAt(const char *date, const char *projName)
{
  // The sentence stops after "por" without a blank. Date D and project Foo give "Gerado em D para
  // Foo por"; a null projName leaves "Gerado em D por".
  QCString result = "Gerado em " + text(date);
  if (projName) result += " para " + text(projName);
  result += " por";
  return result;
}
QCString BR::trWrittenBy() { return "escrito por"; }
QCString BR::trClassDiagram(const char *clName) { return "Diagrama de Hierarquia para " + text(clName) + ":"; }
QCString BR::trForInternalUseOnly() { return "Apenas para uso interno."; }
QCString BR::trWarning() { return "Aviso"; }
QCString BR::trVersion() { return "Versão"; }
QCString BR::trDate() { return "Data"; }
QCString BR::trReturns() { return "Retorna"; }
QCString BR::trSeeAlso() { return "Veja também"; }
QCString BR::trParameters() { return "Parâmetros"; }
QCString BR::trExceptions() { return "Exceções"; }
QCString BR::trGeneratedBy() { return "Gerado por"; }
QCString BR::trNamespaceList() { return "Lista de Namespaces"; }
QCString BR::trNamespaceListDescription(bool extractAll)
{
  return listOf("Esta é a lista de todos os Namespaces ", extractAll, "com suas respectivas descrições:");
}
QCString BR::trFriends() { return "Amigas"; }
QCString BR::trRelatedFunctionDocumentation() { return "Amigas e Funções Relacionadas"; }
QCString BR::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // No blank at the end here, because both pieces that can follow start with one. For a class
  // template named Lista the parts are "Referência da", " Template de", " Classe " and the name,
  // which give "Referência da Template de Classe Lista". A blank added here would be doubled.
  QCString result("Referência da");
  if (isTemplate) result += " Template de";
  result += compoundWord(compType, KindUse::Reference);
  result += text(clName);
  return result;
}
QCString BR::trFileReference(const char *fileName) { return "Referência do Arquivo " + text(fileName); }
QCString BR::trNamespaceReference(const char *namespaceName) { return "Refência do Namespace " + text(namespaceName); }
QCString BR::trPublicMembers() { return "Métodos Públicos"; }
QCString BR::trPublicSlots() { return "Slots Públicos"; }
QCString BR::trSignals() { return "Sinais"; }
QCString BR::trStaticPublicMembers() { return "Métodos Públicos Estáticos"; }
QCString BR::trProtectedMembers() { return "Métodos Protegidos"; }
QCString BR::trProtectedSlots() { return "Slots Protegidos"; }
QCString BR::trStaticProtectedMembers() { return "Métodos Protegidos Estáticos"; }
QCString BR::trPrivateMembers() { return "Métodos Privados"; }
QCString BR::trPrivateSlots() { return "Slots Privados"; }
QCString BR::trStaticPrivateMembers() { return "Métodos Privados Estáticos"; }
// The last separator is " e " without a comma, as Portuguese lists are written. The entries are
// not known here, only their number, and the six sentences around the result add just a lead and a
// full stop.
QCString BR::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " e "); }
// The list sentences go through the interface, as the English ones do.
QCString BR::trInheritsList(int numEntries) { return "Herdeiro de " + trWriteList(numEntries) + "."; }
QCString BR::trInheritedByList(int numEntries) { return "Superclasse de " + trWriteList(numEntries) + "."; }
QCString BR::trReimplementedFromList(int numEntries) { return "Reimplementação de " + trWriteList(numEntries) + "."; }
QCString BR::trReimplementedInList(int numEntries) { return "Reimplementado por " + trWriteList(numEntries) + "."; }
QCString BR::trNamespaceMembers() { return "Membros do Namespace"; }
QCString BR::trNamespaceMemberDescription(bool extractAll)
{
  // listOf supplies everything up to the blank after "para", and the target of the links is then
  // added to its result. The first part can be shared this way because membros is masculine.
  QCString result = listOf("Esta é a lista com todos os membros do Namespace ", extractAll, "com referências para ");
  result += extractAll ? "a documentação de seus respectivos Namespaces:" : "os seus respectivos namespaces:";
  return result;
}
QCString BR::trNamespaceIndex() { return "Namespaces"; }
QCString BR::trNamespaceDocumentation() { return "Namespaces"; }
QCString BR::trNamespaces() { return "Namespaces"; }
QCString BR::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // The word for "this" is fixed here, so the column without one is used, and the blanks come from
  // the pieces around it. Struct with single true gives "A documentação para esta estrutura foi
  // gerada a partir do seguinte arquivo:".
  QCString result("A documentação para esta ");
  result += compoundWord(compType, KindUse::FromFiles);
  result += " foi gerada a partir ";
  // The preposition is merged with the article, do or dos, so it belongs to the chosen part and
  // not to the fixed text before it.
  result += single ? "do seguinte arquivo:" : "dos seguintes arquivos:";
  return result;
}
QCString BR::trAlphabeticalList() { return "Lista Alfabética"; }
QCString BR::trReturnValues() { return "Valores Retornados"; }
QCString BR::trMainPage() { return "Página Principal"; }
QCString BR::trPageAbbreviation() { return "pag."; }
// The markers are returned unfilled. @0 stands where the line is named and @1 where the file is,
// whereas in trDefinedInSourceFile @0 is the file. The words may move, but each number has to keep
// its meaning.
QCString BR::trDefinedAtLineInSourceFile() { return "Definição na linha @0 do arquivo @1."; }
QCString BR::trDefinedInSourceFile() { return "Definição no arquivo @0."; }
QCString BR::trDeprecated() { return "Descontinuado(a)"; }
QCString BR::trCollaborationDiagram(const char *clName) { return "Diagrama de colaboração para " + text(clName) + ":"; }
QCString BR::trInclDepGraph(const char *fName)
{
  return "Gráfico de dependência de inclusões para " + text(fName) + ":";
}
QCString BR::trConstructorDocumentation() { return "Construtores & Destrutores"; }
QCString BR::trGotoSourceCode() { return "Vá para o código-fonte deste arquivo."; }
QCString BR::trGotoDocumentation() { return "Vá para a documentação deste arquivo."; }
QCString BR::trPrecondition() { return "Pré-Condição"; }
QCString BR::trPostcondition() { return "Pós-Condição"; }
QCString BR::trInvariant() { return "Invariante"; }
QCString BR::trInitialValue() { return "Valor inicial:"; }
QCString BR::trCode() { return "código"; }
QCString BR::trGraphicalHierarchy() { return "Gráfico de Hierarquia de Classes"; }
QCString BR::trGotoGraphicalHierarchy() { return "Vá para o Gráfico de Hierarquia de Classes"; }
QCString BR::trGotoTextualHierarchy() { return "Vá para a Hierarquia de Classes (texto)"; }
QCString BR::trPageIndex() { return "Índice da Página"; }
QCString BR::trNote() { return "Observação"; }
QCString BR::trPublicTypes() { return "Tipos Públicos"; }
QCString BR::trPublicAttribs() { return optimizeForC() ? "Campos de Dados" : "Atributos Públicos"; }
QCString BR::trStaticPublicAttribs() { return "Atributos Estáticos Públicos"; }
QCString BR::trProtectedTypes() { return "Tipos Protegidos"; }
QCString BR::trProtectedAttribs() { return "Atributos Protegidos"; }
QCString BR::trStaticProtectedAttribs() { return "Atributos Estáticos Protegidos"; }
QCString BR::trPrivateTypes() { return "Tipos Privados"; }
QCString BR::trPrivateAttribs() { return "Atributos Privados"; }
QCString BR::trStaticPrivateAttribs() { return "Atributos Privados Estáticos"; }
QCString BR::trTodo() { return "Futuras Atividades"; }
QCString BR::trTodoList() { return "Lista de Futuras Atividades"; }
QCString BR::trReferencedBy() { return "Referenciado por"; }
QCString BR::trRemarks() { return "Anotações"; }
QCString BR::trAttention() { return "Atenção"; }
QCString BR::trInclByDepGraph()
{
  return "Este grafo mostra quais arquivos estão direta ou indiretamente relacionados com este arquivo:";
}
QCString BR::trSince() { return "Desde"; }
QCString BR::trLegendTitle() { return "Legenda do Grafo"; }
QCString BR::trLegendDocs()
{
  // A single string, of which only the image format is filled in at run time: with
  // DOT_IMAGE_FORMAT set to svg the page refers to graph_legend.svg, so the picture has to carry
  // that name. The doubled backslashes leave \code and \endcode in the text, which have to stay
  // paired around the sample. The class names in the sample are identifiers and stay English; the
  // explanation around it is what gets translated.
  return "Esta página explica como interpretar os grafos gerados pelo lumenta.<p>\n"
         "Considere o seguinte exemplo:\n"
         "\\code\n"
         "/*! Invisible class because of truncation */\n"
         "class Invisible { };\n\n"
         "/*! Truncated class, inheritance relation is hidden */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Class not documented with lumenta comments */\n"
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
         "Isto irá gerar o seguinte gráfo:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "As caixas no grafo acima têm as seguintes interpretações:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Uma caixa inteiramente preta representa a estrutura ou a classe para qual o grafo foi "
         "gerado.</li>\n"
         "<li>Uma caixa com bordas pretas denota uma estrutura ou classe documentada.</li>\n"
         "<li>Uma caixa com bordas cinzas denota uma estrutura ou classe não documentada.</li>\n"
         "<li>Uma caixa com bordas vermelhas denota uma estrutura ou classe documentada para a qual nem "
         "todas as heranças ou componentes são mostrados. Um grafo é truncado quando não cabe nos "
         "limites especificados.</li>\n"
         "</ul>\n"
         "<p>\n"
         "As setas têm os seguintes significados:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Uma seta azul escura é utilizada para denotar uma relação de herança pública entre duas "
         "classes.</li>\n"
         "<li>Uma seta verde escura é utilizada para denotar uma herança protegida.</li>\n"
         "<li>Uma seta vermelho escura é utilizada para denotar uma herança privada.</li>\n"
         "<li>Uma seta púrpura pontilhada é usada se uma classe está contida ou é utilizada por outra "
         "classe. A seta é marcada com a(s) variável(eis) pela(s) qual(is) a classe ou estrutura "
         "apontada está acessível.</li>\n"
         "</ul>\n";
}
QCString BR::trLegend() { return "legenda"; }
QCString BR::trTest() { return "Teste"; }
QCString BR::trTestList() { return "Lista de Testes"; }
QCString BR::trDCOPMethods() { return "Métodos DCOP"; }
QCString BR::trProperties() { return "Propriedades"; }
QCString BR::trPropertyDocumentation() { return "Propriedades"; }
QCString BR::trClasses() { return optimizeForC() ? "Estruturas de Dados" : "Classes"; }
QCString BR::trPackage(const char *name) { return "Pacote " + text(name); }
QCString BR::trPackageList() { return "Lista de Pacotes"; }
QCString BR::trPackageListDescription()
{
  return "Esta é a lista com os pacotes e suas respectivas descrições (se disponíveis):";
}
QCString BR::trPackages() { return "Pacotes"; }
QCString BR::trDefineValue() { return "Valor:"; }
QCString BR::trBug() { return "Problema"; }
QCString BR::trBugList() { return "Lista de Problemas"; }
QCString BR::trRTFansicp() { return "1252"; }
QCString BR::trRTFCharSet() { return "0"; }
QCString BR::trRTFGeneralIndex() { return "Índice"; }
QCString BR::trClass(bool first_capital, bool singular)
{
  // Both spellings of the word are handed over whole, so no letter has to be converted, and the
  // last argument is the plural ending. With a capital and in the plural, "Classe" and "s" make
  // "Classes". The same call serves the other nouns, as long as their plural only adds letters.
  return noun(first_capital, singular, "Classe", "classe", "s");
}
QCString BR::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Arquivo", "arquivo", "s");
}
QCString BR::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "s");
}
QCString BR::trGroup(bool first_capital, bool singular) { return noun(first_capital, singular, "Grupo", "grupo", "s"); }
QCString BR::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Página", "página", "s");
}
QCString BR::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Membro", "membro", "s");
}
// The stem lacks its last letter: "l" in the singular, "is" in the plural.
QCString BR::trGlobal(bool first_capital, bool singular)
{
  // noun cannot be used here, because it is given an ending to add and this plural has to lose a
  // letter first. A capital and the plural give "Globa" plus "is", which is "Globais"; lower case
  // and the singular give "global".
  QCString result(first_capital ? "Globa" : "globa");
  result += singular ? "l" : "is";
  return result;
}
QCString BR::trAuthor(bool first_capital, bool singular)
{
  // The ending is "es" and not "s", since the word ends in r: Autor becomes Autores.
  return noun(first_capital, singular, "Autor", "autor", "es");
}
QCString BR::trReferences() { return "Referencias"; }
QCString BR::trImplementedFromList(int numEntries) { return "Implementa " + trWriteList(numEntries) + "."; }
QCString BR::trImplementedInList(int numEntries) { return "Implementado por " + trWriteList(numEntries) + "."; }
QCString BR::trRTFTableOfContents() { return "Conteúdo"; }
QCString BR::trDeprecatedList() { return "Lista de Descontinuados(as)"; }
QCString BR::trEvents() { return "Eventos"; }
QCString BR::trEventDocumentation() { return "Eventos"; }
QCString BR::trPackageTypes() { return "Tipos do Pacote"; }
QCString BR::trPackageMembers() { return "Funções do Pacote"; }
QCString BR::trStaticPackageMembers() { return "Funções Estáticas do Pacote"; }
QCString BR::trPackageAttribs() { return "Atributos do Pacote"; }
QCString BR::trStaticPackageAttribs() { return "Atributos Estáticos do Pacote"; }
QCString BR::trAll() { return "Todos"; }
// Speaks of the functions used by this one. trCallerGraph differs in a few words only and means
// the opposite direction, the functions that use this one, so the two are easily mistaken for each
// other.
QCString BR::trCallGraph() { return "Este é o diagrama das funções utilizadas por esta função:"; }
QCString BR::trSearchForIndex() { return "Procurar por"; }
QCString BR::trSearchResultsTitle() { return "Resultado da Busca"; }
// numDocuments chooses the sentence and is not printed. With 0 or 1 the text is complete; with 12
// the result still contains $num, which has to be kept as it is in a new wording. A negative count
// also ends up at the last sentence.
QCString BR::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Nenhum documento foi encontrado.";
  if (numDocuments == 1) return "Apenas <b>1</b> documento foi encontrado.";
  return "<b>$num</b> documentos encontrados. Os melhores resultados vem primeiro.";
}
QCString BR::trSearchMatches() { return "Resultados:"; }
QCString BR::trSourceFile(QCString &filename) { return "Código-Fonte de " + filename; }
QCString BR::trDirIndex() { return "Hierarquia de Diretórios"; }
QCString BR::trDirDocumentation() { return "Documentação do Directório"; }
QCString BR::trDirectories() { return "Diretórios"; }
QCString BR::trDirDescription()
{
  return "Esta Hierarquia de Diretórios está parcialmente ordenada (ordem alfabética)";
}
QCString BR::trDirReference(const char *dirName) { return "Referência do diretório " + text(dirName); }
QCString BR::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Diretório", "diretório", "s");
}
QCString BR::trOverloadText()
{
  return "Este é um método provido por conveniência. Ele difere do método acima apenas na lista de "
         "argumentos que devem ser utilizados.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString BR::trCallerGraph() { return "Este é o diagrama das funções que utilizam esta função:"; }
QCString BR::trEnumerationValueDocumentation() { return "Documentação da enumeração"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString BR::trMemberFunctionDocumentationFortran() { return "Documentação de Função Membro/Subrotina"; }
// The Fortran wording lives in methods of its own instead of a further branch in trCompoundList,
// so optimizeForC() plays no part and the caller has to pick the right method.
QCString BR::trCompoundListFortran() { return "Lista de Tipos de Dados"; }
QCString BR::trCompoundMembersFortran() { return "Campos de Dados"; }
QCString BR::trCompoundListDescriptionFortran() { return "Aqui estão os tipos de dados com descrições resumidas:"; }
QCString BR::trCompoundMembersDescriptionFortran(bool extractAll)
{
  QCString result = listOf("Esta é a lista de todos os membros ", extractAll, "dos tipos de dados com links para ");
  result += extractAll ? "a documentação dos tipos de dados para cada membro:" : "os tipos de dados a que pertencem:";
  return result;
}
QCString BR::trCompoundIndexFortran() { return "Índice de Tipos de Dados"; }
QCString BR::trTypeDocumentation() { return "Documentação dos Tipos de Dados"; }
QCString BR::trSubprograms() { return "Funções/Subrotinas"; }
QCString BR::trSubprogramDocumentation() { return "Documentação da Função/Subrotina"; }
QCString BR::trDataTypes() { return "Tipos de Dados"; }
QCString BR::trModulesList() { return "Lista de Módulos"; }
QCString BR::trModulesListDescription(bool extractAll)
{
  return listOf("Esta é a lista de todos os módulos ", extractAll, "com descrições resumidas:");
}
QCString BR::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  // Unlike trCompoundReference, this lead ends in a blank and has no article, because the Fortran
  // words start with their own do or da. A Struct named ponto gives "Referência do Tipo ponto",
  // and as a template "Referência da Template do Tipo ponto".
  QCString result("Referência ");
  if (isTemplate) result += "da Template ";
  result += compoundWord(compType, KindUse::ReferenceFortran);
  result += text(clName);
  return result;
}
QCString BR::trModuleReference(const char *namespaceName) { return "Referência do Módulo " + text(namespaceName); }
QCString BR::trModulesMembers() { return "Membros do Módulo"; }
QCString BR::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOf("Esta é a lista de todos os membros ", extractAll, "dos módulos com links para ");
  result += extractAll ? "a documentação dos módulos para cada membro:" : "os módulos a que pertencem:";
  return result;
}
QCString BR::trModulesIndex() { return "Índice dos Módulos"; }
QCString BR::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Modulo", "modulo", "s");
}
QCString BR::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  // No word for "this" stands here, because the column used below includes it in the right gender.
  // For Class the text starts "A documentação para este modulo", where trGeneratedFromFiles would
  // say "esta classe".
  QCString result("A documentação para ");
  result += compoundWord(compType, KindUse::FromFilesFortran);
  result += " foi gerada a partir do";
  // The plural piece starts with the letter that turns the "do" before it into "dos", so it must
  // have no blank in front, while the singular piece needs one. Together they read "do seguinte
  // arquivo:" or "dos seguintes arquivos:".
  result += single ? " seguinte arquivo:" : "s seguintes arquivos:";
  return result;
}
QCString BR::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Tipo", "tipo", "s"); }
QCString BR::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprograma", "subprograma", "s");
}
QCString BR::trTypeConstraints() { return "Restrições do Tipo"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString BR::trDirRelation(const char *name) { return "Relação " + text(name); }
QCString BR::trLoading() { return "Carregando..."; }
QCString BR::trGlobalNamespace() { return "Namespace global"; }
QCString BR::trSearching() { return "Procurando..."; }
QCString BR::trNoMatches() { return "Nenhuma entrada encontrada"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString BR::trDirDependency(const char *name) { return "Grafo de dependência de diretórios para " + text(name); }
QCString BR::trFileIn(const char *name) { return "Arquivo em " + text(name); }
QCString BR::trIncludesFileIn(const char *name) { return "Inclui arquivo em " + text(name); }
QCString BR::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // The week starts on Monday and dayOfWeek counts from 1, so 1 is Segunda and 7 is Domingo. A
  // count that has Sunday as 0 agrees for 1 to 6 but gets "?" on Sundays, so it has to be
  // converted before the call.
  static const char *const days[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
  static const char *const months[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Months count from 1 as well: 3 reads entry 2, "Março". A month counted from 0 would give the
  // name before the right one, and "?" for January.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // Only the two names are checked; day and year are printed as they come, and the day is not
  // padded. dayOfWeek 2, day 5 and month 3 give "Terça, 5 de Março de" followed by the year.
  sdate.sprintf("%s, %d de %s de %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    // The precision .2 pads each number to two digits, so 9, 5 and 0 become " 09:05:00". The blank
    // at the front separates the time from the year. Without includeTime the three time arguments
    // are ignored.
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString BR::trCiteReferences() { return "Referências Bibliográficas"; }
QCString BR::trCopyright() { return "Copyright"; }
// Ends in a colon, which trDirDependency does not have although its wording is close, so the two
// cannot simply be exchanged.
QCString BR::trDirDepGraph(const char *name) { return "Grafo de dependências do diretório " + text(name) + ":"; }
