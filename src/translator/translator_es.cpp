/*
 * Supplies the Spanish wording for generated documentation as one method per phrase. Many methods
 * return a fixed literal; others pick between two wordings through optimizeForC(), or assemble a
 * sentence around a name, a flag or a count. Assembled sentences are built from fragments cut in
 * the middle of a phrase or even a word, so the spaces and letters at the edges of each literal
 * belong to the grammar. Four static helpers hold the shared joins: kindPiece, reference,
 * filesEnding and listOf. The methods here change no shared state and need no call order.
 */
#include "translator/translator_es.h"

#include "config/options.h"
#include "translator/translator_helpers.h"

using ES = TranslatorSpanish;

// The kind pieces join onto the lead to form the article ("de" + "l módulo",
// "est" + "a clase"); Service and Singleton have none.
enum KindUse { Title, FortranTitle, Generated, FortranGenerated };
// Looks up the text for one kind of compound in one kind of sentence. Class with Title gives " la
// Clase ", while Class with FortranTitle gives "l módulo ". The result points at a literal or a
// static table entry, so callers must not free it.
static const char *kindPiece(CompoundTypeScope::CompoundType compType, KindUse use)
{
  // Rows follow the numbers set in the switch below and columns follow the declaration order of
  // KindUse, so reordering either side alone picks wrong words. The two title columns end in a
  // space because a name comes next. The two generated columns do not, because the text appended
  // there starts with its own space.
  static const char *const pieces[][4] = {
      {" la Clase ", "l módulo ", "a clase", "e módulo"},
      {" la Estructura ", "l tipo ", "a estructura", "e tipo"},
      {" la Unión ", " la unión ", "a unión", "a unión"},
      {" la Interfaz ", " la interfaz ", "e interfaz", "e interfaz"},
      {"l Protocolo ", "l protocolo ", "e protocolo", "e protocolo"},
      {" la Categoria ", " la categoría ", "a categoría", "a categoría"},
      {" la Excepción ", " la excepción ", "a excepción", "a excepción"},
  };
  // Has no initial value: each listed case sets it, and default returns before it is read. A new
  // kind needs both a case here and a table row at the same index.
  int row;
  switch (compType)
  {
    case CompoundTypeScope::Class: row = 0; break;
    case CompoundTypeScope::Struct: row = 1; break;
    case CompoundTypeScope::Union: row = 2; break;
    case CompoundTypeScope::Interface: row = 3; break;
    case CompoundTypeScope::Protocol: row = 4; break;
    case CompoundTypeScope::Category: row = 5; break;
    case CompoundTypeScope::Exception: row = 6; break;
    // Leaving here with an empty piece keeps an unlisted kind from indexing the table with an
    // unset row.
    default: return "";
  }
  // The enumerator itself is the column index, Title being 0 and FortranGenerated 3, which matches
  // the four columns of the table.
  return pieces[row][use];
}

// Builds the page heading shared by trCompoundReference and trCompoundReferenceFortran, which
// differ only in the column they ask for. A Protocol named Foo with Title becomes "Referencia de"
// + "l Protocolo " + "Foo", which reads "Referencia del Protocolo Foo".
static QCString reference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate, KindUse use)
{
  // Ends in "de" without a space because the kind piece supplies either a space or the "l" that
  // turns it into "del".
  QCString result("Referencia de");
  // This insert also ends in a bare "de", so the same kind piece fits after it: a class template
  // Foo gives "Referencia de la plantilla de la Clase Foo".
  if (isTemplate) result += " la plantilla de";
  result += kindPiece(compType, use);
  result += text(clName);
  return result;
}

// Completes a sentence that stops at "de": one file gives "del siguiente fichero:", several give
// "de los siguientes ficheros:". Text placed before it must therefore end in "de" with no trailing
// space.
static const char *filesEnding(bool single) { return single ? "l siguiente fichero:" : " los siguientes ficheros:"; }

// The lead, the piece for documented entries unless everything is
// extracted, then the rest.
static QCString listOf(bool extractAll, const QCString &lead, const char *documented, const char *rest)
{
  // Works on its own QCString because lead is a const reference and has to stay as the caller
  // passed it.
  QCString result(lead);
  // No space is added at either join, so each caller has to put the spaces in its own pieces. They
  // must read correctly both with and without the documented piece.
  if (!extractAll) result += documented;
  result += rest;
  return result;
}

// ---- identification -------------------------------------------------------

QCString ES::idLanguage() { return "spanish"; }
QCString ES::latexLanguageSupportCommand() { return "\\usepackage[spanish]{babel}"; }
// The accented literals in this source have to be stored in the same encoding as the one named
// here, otherwise letters such as "ó" come out garbled in the output.
QCString ES::idLanguageCharset() { return "utf-8"; }

// ---- base texts -----------------------------------------------------------

QCString ES::trRelatedFunctions() { return "Funciones relacionadas"; }
QCString ES::trRelatedSubscript() { return "(Observar que estas no son funciones miembro.)"; }
QCString ES::trDetailedDescription() { return "Descripción detallada"; }
QCString ES::trMemberTypedefDocumentation() { return "Documentación de los 'Typedef' miembros de la clase"; }
QCString ES::trMemberEnumerationDocumentation() { return "Documentación de las enumeraciones miembro de la clase"; }
QCString ES::trMemberFunctionDocumentation() { return "Documentación de las funciones miembro"; }
// When optimizeForC() is true the wording speaks of fields and structures instead of members and
// classes. The same switch appears in many methods below and is asked again on each call, so
// nothing is cached here.
QCString ES::trMemberDataDocumentation()
{
  return optimizeForC() ? "Documentación de los campos" : "Documentación de los datos miembro";
}
QCString ES::trMore() { return "Más..."; }
QCString ES::trListOfAllMembers() { return "Lista de todos los miembros"; }
QCString ES::trMemberList() { return "Lista de los miembros"; }
QCString ES::trThisIsTheListOfAllMembers() { return "Lista completa de los miembros de "; }
QCString ES::trIncludingInheritedMembers() { return ", incluyendo todos los heredados:"; }
// A null s leaves out the project part, giving "... del código fuente." straight after the
// generator name. The test looks at the pointer and not at the length, so an empty string still
// adds " para ".
QCString ES::trGeneratedAutomatically(const char *s)
{
  QCString result("Generado automáticamente por Lumenta");
  if (s) result += " para " + text(s);
  result += " del código fuente.";
  return result;
}
QCString ES::trEnumName() { return "nombre de la enumeración"; }
QCString ES::trEnumValue() { return "valor enumerado"; }
QCString ES::trDefinedIn() { return "definido en"; }
QCString ES::trModules() { return "Módulos"; }
QCString ES::trClassHierarchy() { return "Jerarquía de la clase"; }
QCString ES::trCompoundList() { return optimizeForC() ? "Estructura de datos" : "Lista de clases"; }
QCString ES::trFileList() { return "Lista de archivos"; }
QCString ES::trCompoundMembers() { return optimizeForC() ? "Campos de datos" : "Miembros de las clases"; }
QCString ES::trFileMembers() { return optimizeForC() ? "Globales" : "Miembros de los ficheros"; }
QCString ES::trRelatedPages() { return "Páginas relacionadas"; }
QCString ES::trExamples() { return "Ejemplos"; }
QCString ES::trSearch() { return "Buscar"; }
QCString ES::trClassHierarchyDescription()
{
  return "Esta lista de herencias esta ordenada aproximadamente por orden alfabético:";
}
QCString ES::trFileListDescription(bool extractAll)
{
  return listOf(extractAll, "Lista de todos los archivos ", "documentados y ", "con descripciones breves:");
}
QCString ES::trCompoundListDescription()
{
  return optimizeForC() ? "Lista de estructuras con una breve descripción:"
                        : "Lista de las clases, estructuras, uniones e interfaces con una breve descripción:";
}
QCString ES::trCompoundMembersDescription(bool extractAll)
{
  QCString lead = "Lista de todos los ";
  lead += optimizeForC() ? "campos de estructuras y uniones" : "campos de clases";
  // The lead has no trailing space in this method, so the two later pieces begin with one. This is
  // the reverse of trFileListDescription, and mixing both styles would give a doubled or a lost
  // space.
  QCString result = listOf(extractAll, lead, " documentados", " con enlaces a ");
  if (extractAll)
    result += optimizeForC() ? "las estructuras/uniones a que pertenecen:" : "las classes a que pertenecen:";
  else
    result += optimizeForC() ? "la documentación de la estructura/unión para cada campo:"
                             : "la documentación de la clase para cada miembro:";
  return result;
}
// Works like trCompoundMembersDescription, but the C wording changes only the lead; the ending
// depends on extractAll alone. In C mode with extractAll the sentence ends "... enumeraciones y
// 'typedefs' con enlaces a los ficheros a los que corresponden:".
QCString ES::trFileMembersDescription(bool extractAll)
{
  QCString lead = "Lista de ";
  lead += optimizeForC() ? "todas las funciones, variables, 'defines', enumeraciones y 'typedefs'"
                         : "todos los mienbros de los ficheros";
  // The last piece stops after "enlaces " because both endings added next bring their own "a".
  QCString result = listOf(extractAll, lead, " documentados", " con enlaces ");
  result += extractAll ? "a los ficheros a los que corresponden:" : "a la documentación:";
  return result;
}
QCString ES::trExamplesDescription() { return "Lista de todos los ejemplos:"; }
QCString ES::trRelatedPagesDescription() { return "Lista de toda la documentación relacionada:"; }
QCString ES::trModulesDescription() { return "Lista de todos los módulos:"; }
QCString ES::trDocumentation() { return "Documentación"; }
QCString ES::trModuleIndex() { return "Índice de módulos"; }
QCString ES::trHierarchicalIndex() { return "Índice jerárquico"; }
QCString ES::trCompoundIndex() { return optimizeForC() ? "Índice de estructura de datos" : "Índice de clases"; }
QCString ES::trFileIndex() { return "Índice de archivos"; }
QCString ES::trModuleDocumentation() { return "Documentación de módulos"; }
QCString ES::trClassDocumentation()
{
  return optimizeForC() ? "Documentación de las estructuras de datos" : "Documentación de las clases";
}
QCString ES::trFileDocumentation() { return "Documentación de archivos"; }
QCString ES::trExampleDocumentation() { return "Documentación de ejemplos"; }
QCString ES::trPageDocumentation() { return "Documentación de páginas"; }
QCString ES::trReferenceManual() { return "Manual de referencia"; }
QCString ES::trDefines() { return "'defines'"; }
QCString ES::trFuncProtos() { return "Prototipos de funciones"; }
QCString ES::trTypedefs() { return "'typedefs'"; }
QCString ES::trEnumerations() { return "Enumeraciones"; }
QCString ES::trFunctions() { return "Funciones"; }
QCString ES::trVariables() { return "Variables"; }
QCString ES::trEnumerationValues() { return "Valores de enumeraciones"; }
QCString ES::trDefineDocumentation() { return "Documentación de los 'defines'"; }
QCString ES::trFunctionPrototypeDocumentation() { return "Documentación de los prototipos de funciones"; }
QCString ES::trTypedefDocumentation() { return "Documentación de los 'typedefs'"; }
QCString ES::trEnumerationTypeDocumentation() { return "Documentación de las enumeraciones"; }
QCString ES::trFunctionDocumentation() { return "Documentación de las funciones"; }
QCString ES::trVariableDocumentation() { return "Documentación de las variables"; }
QCString ES::trCompounds() { return optimizeForC() ? "Estructuras de datos" : "Clases"; }
// The date is put in without a check, while a null projName only drops the " para " part. The
// result stops at "por" with no space or full stop, so it is the opening of a sentence and
// whatever follows has to bring its own separator.
QCString ES::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = "Generado el " + text(date);
  if (projName) result += " para " + text(projName);
  result += " por";
  return result;
}
QCString ES::trWrittenBy() { return "escrito por"; }
QCString ES::trClassDiagram(const char *clName) { return "Diagrama de herencias de " + text(clName); }
QCString ES::trForInternalUseOnly() { return "Sólo para uso interno."; }
QCString ES::trWarning() { return "Atención"; }
QCString ES::trVersion() { return "Versión"; }
QCString ES::trDate() { return "Fecha"; }
QCString ES::trReturns() { return "Devuelve"; }
QCString ES::trSeeAlso() { return "Ver también"; }
QCString ES::trParameters() { return "Parámetros"; }
QCString ES::trExceptions() { return "Excepciones"; }
QCString ES::trGeneratedBy() { return "Generado por"; }
QCString ES::trNamespaceList() { return "Lista de 'namespaces'"; }
// The documented piece carries its own "de", so both forms stay grammatical: "Lista de los
// 'namespaces', ..." with extractAll and "Lista de toda la documentación de los 'namespaces', ..."
// without it.
QCString ES::trNamespaceListDescription(bool extractAll)
{
  return listOf(extractAll, "Lista de ", "toda la documentación de ", "los 'namespaces', con una breve descripción:");
}
QCString ES::trFriends() { return "Amigas"; }
QCString ES::trRelatedFunctionDocumentation() { return "Documentación de las funciones relacionadas y clases amigas"; }
// The Title column supplies the capitalised kind names, such as "la Clase"; the Fortran
// counterpart further down takes the other title column.
QCString ES::trCompoundReference(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return reference(clName, compType, isTemplate, Title);
}
QCString ES::trFileReference(const char *fileName) { return "Referencia del Archivo " + text(fileName); }
QCString ES::trNamespaceReference(const char *namespaceName)
{
  return "Referencia del Namespace " + text(namespaceName);
}
QCString ES::trPublicMembers() { return "Métodos públicos"; }
QCString ES::trPublicSlots() { return "Slots públicos"; }
QCString ES::trSignals() { return "Señales"; }
QCString ES::trStaticPublicMembers() { return "Métodos públicos estáticos"; }
QCString ES::trProtectedMembers() { return "Métodos protegidos"; }
QCString ES::trProtectedSlots() { return "Slots protegidos"; }
QCString ES::trStaticProtectedMembers() { return "Métodos protegidos estáticos"; }
QCString ES::trPrivateMembers() { return "Métodos privados"; }
QCString ES::trPrivateSlots() { return "Slots privados"; }
QCString ES::trStaticPrivateMembers() { return "Métodos privados estáticos"; }
// Sets the Spanish separators, a comma and " y ", in one place. Six sentences embed the result:
// the two on inheritance, the two on reimplementation and the two on implementation. A change here
// therefore shows up in all of them.
QCString ES::trWriteList(int numEntries) { return writeMarkerList(numEntries, ", ", " y "); }
// The list sentences go through the interface, as the English ones do.
QCString ES::trInheritsList(int numEntries) { return "Herencias " + trWriteList(numEntries) + "."; }
QCString ES::trInheritedByList(int numEntries) { return "Heredado por " + trWriteList(numEntries) + "."; }
QCString ES::trReimplementedFromList(int numEntries) { return "Reimplementado de " + trWriteList(numEntries) + "."; }
QCString ES::trReimplementedInList(int numEntries) { return "Reimplementado en " + trWriteList(numEntries) + "."; }
QCString ES::trNamespaceMembers() { return "Miembros del Namespace "; }
// The shared part ends in "con enlace a ", so each ending starts with its article. With extractAll
// the whole reads "Lista de los miembros del namespace con enlace a los namespace de cada
// miembro:".
QCString ES::trNamespaceMemberDescription(bool extractAll)
{
  QCString result =
      listOf(extractAll, "Lista de ", "toda la documentación de ", "los miembros del namespace con enlace a ");
  result += extractAll ? "los namespace de cada miembro:" : "la documentación de los namespaces pertenecientes a:";
  return result;
}
QCString ES::trNamespaceIndex() { return "Índice de namespaces"; }
QCString ES::trNamespaceDocumentation() { return "Documentación de namespaces"; }
QCString ES::trNamespaces() { return "Namespaces"; }
// The lead stops inside the word "est", which the Generated piece finishes to agree in gender:
// Class gives "esta clase", Interface gives "este interfaz". For a class and a single file the
// result is "La documentación para esta clase fue generada a partir del siguiente fichero:".
QCString ES::trGeneratedFromFiles(CompoundTypeScope::CompoundType compType, bool single)
{
  // Starting from a QCString matters: kindPiece and filesEnding return plain char pointers, and
  // two of those cannot be joined with +.
  return QCString("La documentación para est") + kindPiece(compType, Generated) + " fue generada a partir de" +
         filesEnding(single);
}
QCString ES::trAlphabeticalList() { return "Lista alfabética"; }
QCString ES::trReturnValues() { return "Valores devueltos"; }
QCString ES::trMainPage() { return "Página principal"; }
QCString ES::trPageAbbreviation() { return "p."; }
// The @0 and @1 markers are returned as they are; this method fills in nothing. They must survive
// any rewording, with @0 in the place of the line and @1 in the place of the file.
QCString ES::trDefinedAtLineInSourceFile() { return "Definición en la línea @0 del archivo @1."; }
QCString ES::trDefinedInSourceFile() { return "Definición en el archivo @0."; }
QCString ES::trDeprecated() { return "Obsoleto"; }
QCString ES::trCollaborationDiagram(const char *clName)
{
  return "Diagrama de colaboración para " + text(clName) + ":";
}
QCString ES::trInclDepGraph(const char *fName) { return "Dependencia gráfica adjunta para " + text(fName) + ":"; }
QCString ES::trConstructorDocumentation() { return "Documentación del constructor y destructor"; }
QCString ES::trGotoSourceCode() { return "Ir al código fuente de este archivo."; }
QCString ES::trGotoDocumentation() { return "Ir a la documentación de este archivo."; }
QCString ES::trPrecondition() { return "Precondición"; }
QCString ES::trPostcondition() { return "Postcondición"; }
QCString ES::trInvariant() { return "Invariante"; }
QCString ES::trInitialValue() { return "Valor inicial:"; }
QCString ES::trCode() { return "código"; }
QCString ES::trGraphicalHierarchy() { return "Representación gráfica de la clase"; }
QCString ES::trGotoGraphicalHierarchy() { return "Ir a la representación gráfica de la jerarquía de la clase"; }
QCString ES::trGotoTextualHierarchy() { return "Ir a la jerarquía textual de la clase"; }
QCString ES::trPageIndex() { return "Índice de página"; }
QCString ES::trNote() { return "Nota"; }
QCString ES::trPublicTypes() { return "Tipos públicos"; }
// In C mode this gives "Campos de datos", the same text as trCompoundMembers, so the two cannot be
// told apart by their wording there.
QCString ES::trPublicAttribs() { return optimizeForC() ? "Campos de datos" : "Atributos públicos"; }
QCString ES::trStaticPublicAttribs() { return "Atributos públicos estáticos"; }
QCString ES::trProtectedTypes() { return "Tipos protegidos"; }
QCString ES::trProtectedAttribs() { return "Atributos protegidos"; }
QCString ES::trStaticProtectedAttribs() { return "Atributos protegidos estáticos"; }
QCString ES::trPrivateTypes() { return "Tipos privados"; }
QCString ES::trPrivateAttribs() { return "Atributos privados"; }
QCString ES::trStaticPrivateAttribs() { return "Atributos privados estáticos"; }
QCString ES::trTodo() { return "Tareas pendientes"; }
QCString ES::trTodoList() { return "Lista de tareas pendientes"; }
QCString ES::trReferencedBy() { return "Referenciado por"; }
QCString ES::trRemarks() { return "Comentarios"; }
QCString ES::trAttention() { return "Atención"; }
QCString ES::trInclByDepGraph()
{
  return "Gráfico de los archivos que directa o indirectamente incluyen a este archivo:";
}
QCString ES::trSince() { return "Desde"; }
QCString ES::trLegendTitle() { return "Colores y flechas del gráfico"; }
// Returns documentation source, not finished prose: a \code block, HTML and one image reference.
// The sample classes and the arrow list below belong together. Inherited has a public, a protected
// and a private base, a Used pointer for the dashed purple arrow and Templ<int> for the yellow
// one, so removing a class leaves an entry without its example.
QCString ES::trLegendDocs()
{
  // The compiler joins adjacent literals with nothing in between, so each needs its own "\n" or
  // trailing space; that is why a sentence split over two literals keeps a space before the
  // closing quote. The only part decided at run time is the image extension: a DOT_IMAGE_FORMAT of
  // png yields graph_legend.png.
  return "Esta página explica cómo interpretar los gráficos que son generados por lumenta.<p>\n"
         "Considere el siguiente ejemplo:\n"
         "\\code\n"
         "/*! Clase invisible por truncamiento */\n"
         "class Invisible { };\n\n"
         "/*! Clase truncada, relación de herencia escondida */\n"
         "class Truncated : public Invisible { };\n\n"
         "/* Clase no documentada con comentarios de lumenta */\n"
         "class Undocumented { };\n\n"
         "/*! Clase que es heredera usando herencia pública */\n"
         "class PublicBase : public Truncated { };\n\n"
         "/*! Una plantilla de clase */\n"
         "template<class T> class Templ { };\n\n"
         "/*! Clase que es heredera usando herencia protegida  */\n"
         "class ProtectedBase { };\n\n"
         "/*! Clase que es heredera usando herencia privada  */\n"
         "class PrivateBase { };\n\n"
         "/*! Clase que es usada por la clase heredada */\n"
         "class Used { };\n\n"
         "/*! Super-Clase que hereda de varias otras clases */\n"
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
         "Dará como resultado el siguiente gráfico:"
         "<p><center><img alt=\"\" src=\"graph_legend." +
         options().DOT_IMAGE_FORMAT +
         "\"></center></p>\n"
         "<p>\n"
         "Las cajas del gráfico superior tienen el siguiente significado:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Una caja llena gris representa la estructura o clase para la cuál se generó el gráfico.\n"
         "<li>Una caja con borde negro señala una estructura o clase documentada.\n"
         "<li>Una caja con borde gris señala una estructura o clase no documentada.\n"
         "<li>Una caja con borde rojo señala una estructura o clase documentada de la cual no todas las "
         "relaciones de herencia/asociación se muestran. Un gráfico queda truncado si no cabe en los "
         "límites especificados.\n"
         "</ul>\n"
         "<p>\n"
         "Las flechas tienen el siguiente significado:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Una flecha azul oscuro se usa para mostrar una relación de herencia publica entre dos clases.\n"
         "<li>Una flecha verde oscuro se usa para una herencia protegida.\n"
         "<li>Una flecha rojo oscuro se usa para herencia privada.\n"
         "<li>Una flecha púrpura discontinua se usa si la clase está contenida o se usa por otra clase. "
         "La flecha está etiquetada por la variable con que se accede a la clase o estructura apuntada.\n"
         "<li>Una flecha amarilla discontinua indica la relación entre una instancia de plantilla y la "
         "clase de plantilla de la que se ha instanciado. La flecha se etiqueta con los parámetros de "
         "plantilla de la instancia.\n"
         "</ul>\n";
}
QCString ES::trLegend() { return "significado de colores y flechas"; }
QCString ES::trTest() { return "Prueba"; }
QCString ES::trTestList() { return "Lista de pruebas"; }
QCString ES::trDCOPMethods() { return "Métodos DCOP"; }
QCString ES::trProperties() { return "Propiedades"; }
QCString ES::trPropertyDocumentation() { return "Documentación de propiedades"; }
QCString ES::trClasses() { return optimizeForC() ? "Estructuras de Datos" : "Clases"; }
QCString ES::trPackage(const char *name) { return "Paquetes " + text(name); }
QCString ES::trPackageList() { return "Lista de Paquetes "; }
QCString ES::trPackageListDescription()
{
  return "Esta es la lista de los paquetes con una breve descripción (si se proporciona):";
}
QCString ES::trPackages() { return "Paquetes"; }
QCString ES::trDefineValue() { return "Valor:"; }
QCString ES::trBug() { return "Bug"; }
QCString ES::trBugList() { return "Lista de bugs"; }
// The RTF code page, given as text. 1252 is the Windows page for Western European languages and is
// independent of the utf-8 returned by idLanguageCharset.
QCString ES::trRTFansicp() { return "1252"; }
QCString ES::trRTFCharSet() { return "0"; }
QCString ES::trRTFGeneralIndex() { return "Índice"; }
// Both capitalisations are passed in full, with a single plural ending for the two. This fits only
// nouns whose stem stays the same in the plural, as in clase and clases; a word that loses its
// accent, such as función and funciones, could not be given this way.
QCString ES::trClass(bool first_capital, bool singular) { return noun(first_capital, singular, "Clase", "clase", "s"); }
QCString ES::trFile(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Archivo", "archivo", "s");
}
QCString ES::trNamespace(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Namespace", "namespace", "s");
}
QCString ES::trGroup(bool first_capital, bool singular) { return noun(first_capital, singular, "Grupo", "grupo", "s"); }
QCString ES::trPage(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Página", "página", "s");
}
QCString ES::trMember(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Miembro", "miembro", "s");
}
// Takes "es" because the noun ends in a consonant: global becomes globales. trAuthor does the same
// for autores, while the nouns ending in a vowel pass "s".
QCString ES::trGlobal(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Global", "global", "es");
}
QCString ES::trAuthor(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Autor", "autor", "es");
}
QCString ES::trReferences() { return "Hace referencia a"; }
QCString ES::trImplementedFromList(int numEntries) { return "Implementa " + trWriteList(numEntries) + "."; }
QCString ES::trImplementedInList(int numEntries) { return "Implementado en " + trWriteList(numEntries) + "."; }
QCString ES::trRTFTableOfContents() { return "Tabla de contenidos"; }
QCString ES::trDeprecatedList() { return "Lista de obsoletos"; }
QCString ES::trEvents() { return "Eventos"; }
QCString ES::trEventDocumentation() { return "Documentación de los eventos"; }
QCString ES::trPackageTypes() { return "Tipos del 'package'"; }
QCString ES::trPackageMembers() { return "Funciones del 'package'"; }
QCString ES::trStaticPackageMembers() { return "Funciones estáticas del 'package'"; }
QCString ES::trPackageAttribs() { return "Atributos del 'package'"; }
QCString ES::trStaticPackageAttribs() { return "Atributos Estáticos del 'package'"; }
QCString ES::trAll() { return "Todo"; }
QCString ES::trCallGraph() { return "Gráfico de llamadas para esta función:"; }
QCString ES::trSearchForIndex() { return "Buscar"; }
QCString ES::trSearchResultsTitle() { return "Resultados de la Búsqueda"; }
// Zero and one have their own sentences because the verb and the noun change with the number: "Se
// encontró ... documento" against "Se encontraron ... documentos".
QCString ES::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Disculpe, no se encontraron documentos que coincidan con su búsqueda.";
  if (numDocuments == 1) return "Se encontró <b>1</b> documento que coincide con su búsqueda.";
  // The count is not written in here. For 5 results the returned text still contains the literal
  // $num, so that marker has to be kept exactly when the sentence is reworded. Any value other
  // than 0 and 1 ends up here.
  return "Se encontraron <b>$num</b> documentos que coinciden con su búsqueda. "
         "Se muestran los mejores resultados primero.";
}
QCString ES::trSearchMatches() { return "Coincidencias:"; }
// The parameter is a non-const reference, so a caller needs a named QCString and cannot pass a
// literal, even though the method only reads it.
QCString ES::trSourceFile(QCString &filename) { return "Fichero Fuente " + filename; }
QCString ES::trDirIndex() { return "Jerarquía de directorios"; }
QCString ES::trDirDocumentation() { return "Documentación de directorios"; }
QCString ES::trDirectories() { return "Directorios"; }
QCString ES::trDirDescription()
{
  return "La jeraquía de este directorio está ordenada alfabéticamente, de manera aproximada:";
}
QCString ES::trDirReference(const char *dirName) { return "Referencia del directorio " + text(dirName); }
QCString ES::trDir(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Directorio", "directorio", "s");
}
QCString ES::trOverloadText()
{
  return "Esta es una función miembro sobrecargada que se suministra por conveniencia. "
         "Difiere de la anterior función solamente en los argumentos que acepta.";
}

// ---- release 1.4.6 --------------------------------------------------------

QCString ES::trCallerGraph() { return "Gráfico de llamadas a esta función:"; }
QCString ES::trEnumerationValueDocumentation() { return "Documentación de los valores de la enumeración"; }

// ---- release 1.5.4 --------------------------------------------------------

QCString ES::trMemberFunctionDocumentationFortran() { return "Documetación de miembros Function/Subroutine"; }
QCString ES::trCompoundListFortran() { return "Lista de tipos de datos"; }
QCString ES::trCompoundMembersFortran() { return "Etiquetas de datos"; }
QCString ES::trCompoundListDescriptionFortran() { return "Aquí están los tipos de datos con una breve descripción:"; }
// Fortran counterpart of trCompoundMembersDescription. It has no C variant, so only extractAll
// matters, and the pieces carry their spaces at the end instead of the beginning.
QCString ES::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The first half is wrapped in QCString so that the second literal can be appended with +; the
  // temporary lives until listOf returns, which is long enough for its reference parameter.
  QCString result =
      listOf(extractAll, QCString("Aquí está una lista de todos ") + "los miembros de los tipos de datos ",
             "documentados ", "con enlaces a ");
  result += extractAll ? "los tipos de dato a que pertenece:"
                       : "la documentación de la estructura de datos para cada miembro";
  return result;
}
QCString ES::trCompoundIndexFortran() { return "Índice de tipos de datos"; }
QCString ES::trTypeDocumentation() { return "Documentación de tipos de datos"; }
QCString ES::trSubprograms() { return "Funciones/Subprogramas"; }
QCString ES::trSubprogramDocumentation() { return "Documentación de Funciones/Subprogramas"; }
QCString ES::trDataTypes() { return "Tipos de datos"; }
QCString ES::trModulesList() { return "Lista de módulos"; }
QCString ES::trModulesListDescription(bool extractAll)
{
  return listOf(extractAll, "Lista de todos los módulos ", "documentados ", "con una breve descripción:");
}
// Same path as trCompoundReference but with the Fortran names, where a Class is called a module
// and a Struct a type: Struct foo gives "Referencia del tipo foo".
QCString ES::trCompoundReferenceFortran(const char *clName, CompoundTypeScope::CompoundType compType, bool isTemplate)
{
  return reference(clName, compType, isTemplate, FortranTitle);
}
QCString ES::trModuleReference(const char *namespaceName) { return "Referencia módulo " + text(namespaceName); }
QCString ES::trModulesMembers() { return "Miembros del módulo"; }
QCString ES::trModulesMemberDescription(bool extractAll)
{
  QCString result = listOf(extractAll, "Lista de todos los miembros del módulo ", "documentados ", "con enlaces ");
  result += extractAll ? "a la documentación del módulo para cada uno:" : "al módulo al que pertenecen:";
  return result;
}
QCString ES::trModulesIndex() { return "Índice de módulos"; }
QCString ES::trModule(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Módulo", "módulo", "s");
}
// Mirrors trGeneratedFromFiles with the Fortran column and a shorter verb phrase. Its text also
// stops at "de", as filesEnding requires: a Struct from several files gives "La documentación para
// este tipo fue generada de los siguientes ficheros:".
QCString ES::trGeneratedFromFilesFortran(CompoundTypeScope::CompoundType compType, bool single)
{
  return QCString("La documentación para est") + kindPiece(compType, FortranGenerated) + " fue generada de" +
         filesEnding(single);
}
QCString ES::trType(bool first_capital, bool singular) { return noun(first_capital, singular, "Tipo", "tipo", "s"); }
QCString ES::trSubprogram(bool first_capital, bool singular)
{
  return noun(first_capital, singular, "Subprograma", "subprograma", "s");
}
QCString ES::trTypeConstraints() { return "Restriciones del tipo"; }

// ---- release 1.6.0 --------------------------------------------------------

QCString ES::trDirRelation(const char *name) { return text(name) + " relación"; }
QCString ES::trLoading() { return "Cargando..."; }
QCString ES::trGlobalNamespace() { return "Namespace global"; }
QCString ES::trSearching() { return "Buscando..."; }
QCString ES::trNoMatches() { return "Nada coincide"; }

// ---- release 1.6.3 --------------------------------------------------------

QCString ES::trDirDependency(const char *name) { return "Gráfico de dependencias para el directorio " + text(name); }
QCString ES::trFileIn(const char *name) { return "Fichero en " + text(name); }
QCString ES::trIncludesFileIn(const char *name) { return "Incluye ficheros en " + text(name); }
// Formats the weekday, day, month and year, then the time if includeTime is set. Weekdays count
// from 1 for Monday to 7 for Sunday and months from 1 to 12. Only those two are checked; day, year
// and the time parts are printed as given.
QCString ES::trDateTime(int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds,
                        bool includeTime)
{
  // Position carries the meaning, since the code below indexes with the value minus one: dayOfWeek
  // 5 reads days[4], "Viernes". The order must stay Monday first.
  static const char *const days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
  static const char *const months[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                       "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  // Anything but a calendar value gets a "?", never a read outside the lists.
  const char *dayName = dayOfWeek >= 1 && dayOfWeek <= 7 ? days[dayOfWeek - 1] : "?";
  // Month 3 reads months[2], "Marzo", while 0 and 13 both give "?". The bounds are tested before
  // the subtraction is used as an index, so an invalid month still yields a complete sentence.
  const char *monthName = month >= 1 && month <= 12 ? months[month - 1] : "?";
  QCString sdate;
  // The argument order differs from the parameter order: Spanish puts the day before the month and
  // the year last, so the %s and %d slots must be kept in step with this list.
  sdate.sprintf("%s, %d de %s de %d", dayName, day, monthName, year);
  if (includeTime)
  {
    QCString stime;
    // The format opens with a space to separate the time from the year, and %.2d pads to two
    // digits: 9, 5 and 7 become " 09:05:07".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- release 1.7.5 --------------------------------------------------------

QCString ES::trCiteReferences() { return "Referencias bibliográficas"; }
QCString ES::trCopyright() { return "Copyright"; }
QCString ES::trDirDepGraph(const char *name)
{
  return "Gráfico de dependencias de directorios para " + text(name) + ":";
}

// ---- release 1.8.0 --------------------------------------------------------

QCString ES::trDetailLevel() { return "detalle nivel"; }
QCString ES::trTemplateParameters() { return "Parámetros del template"; }
// The count arrives already converted to text, so no number formatting happens here: "3" gives "y
// 3 más...".
QCString ES::trAndMore(const QCString &number) { return "y " + number + " más..."; }
// Relies on the same "de" ending as the other generated-from sentences, but needs no kind piece
// because "este enum" is fixed.
QCString ES::trEnumGeneratedFromFiles(bool single)
{
  return QCString("La documentación para este enum ha sido generada a partir de") + filesEnding(single);
}
QCString ES::trEnumReference(const char *name) { return "Referencia del enum " + text(name); }
// Joins two names around the fixed middle: members "Atributos públicos" and what "Foo" give
// "Atributos públicos heredados desde Foo".
QCString ES::trInheritedFrom(const char *members, const char *what)
{
  return text(members) + " heredados desde " + text(what);
}
QCString ES::trAdditionalInheritedMembers() { return "Otros miembros heredados"; }

// ---- release 1.8.2 --------------------------------------------------------

QCString ES::trPanelSynchronisationTooltip(bool enable)
{
  // The flag names the action the click will perform, so true gives "click en habilitar
  // sincronización". The parentheses are required because + binds more tightly than ?:, and
  // without them the joined string would become the condition.
  return QCString("click en ") + (enable ? "habilitar" : "deshabilitar") + " sincronización";
}
QCString ES::trProvidedByCategory() { return "Proporcionado por categoría @1."; }
QCString ES::trExtendsClass() { return "Extiende la clase @1."; }
QCString ES::trClassMethods() { return "Métodos de la clase"; }
QCString ES::trInstanceMethods() { return "Métodos de instancia"; }
QCString ES::trMethodDocumentation() { return "Documentación de los métodos"; }
QCString ES::trDesignOverview() { return "Diseño general"; }
