// The two schemas the XML output writes, read with the XML reader and
// compared type by type with the catalogue of what they declare: element
// and attribute names, types, occurrences, uses and enumerated values in
// order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "qxml.h"
#include "base/resources.h"

namespace
{

// A null string becomes an empty one, so an attribute that is absent reads as empty text. The
// second conversion makes a temporary of its own, which lives until its bytes have been copied
// into the result.
std::string txt(const QString &s) { return std::string(s.utf8().data() ? s.utf8().data() : ""); }

// Turns the two bounds into a suffix, using the schema rule that an absent bound means 1. Only a
// minimum of 0 gives ":0..1", only an unbounded maximum gives ":1..n", and exactly one occurrence
// gives nothing, so the common case stays short in the catalogue.
std::string occurs(const QXmlAttributes &a)
{
  std::string lo = txt(a.value("minOccurs")), hi = txt(a.value("maxOccurs"));
  if (lo.empty()) lo = "1";
  if (hi.empty()) hi = "1";
  if (hi == "unbounded") hi = "n";
  return lo == "1" && hi == "1" ? "" : ":" + lo + ".." + hi;
}

//! One line per named type or group: "seq(" / "choice(" ... ")" around the
//! particles, "name:type[:min..max]" for an element ("-" when untyped),
//! "group:name" for a group reference, "@name:type[:use]" for an attribute,
//! enumeration values and "pattern=..." for simple types, "mixed" and
//! "text" for mixed and simple content.
class SchemaReader : public QXmlDefaultHandler
{
public:
  // The description built up for each type, keyed by name.
  std::map<std::string, std::string> types;
  // The map sorts by name, so the order of declaration is kept here. A name declared twice appears
  // twice in this list, while its contents run together in the map.
  std::vector<std::string> order;
  // The document element as "name:type". It is kept apart because it is no type and must not
  // appear in the order.
  std::string global;

  // Collects the declarations as the reader meets them. The outermost level selects the type that
  // is being described, and deeper elements add to its line in document order, so the catalogue
  // checks the order too. Each path returns true, since false would make the reader stop.
  bool startElement(const QString &, const QString &, const QString &qName, const QXmlAttributes &a) override
  {
    std::string tag = txt(qName);
    // The schema element is left out of the depth both here and in endElement, so its direct
    // children are found at depth 0.
    if (tag == "xsd:schema") return true;
    // The comparison sees the depth before this element is counted. Every element passes through
    // here, including those that add no text, so that each end tag finds its matching count.
    if (m_depth++ == 0)
    {
      if (tag == "xsd:element")
      {
        global = txt(a.value("name")) + ":" + txt(a.value("type"));
        return true;
      }
      // The name stays current until the next declaration at the outermost level, so anonymous
      // types nested further down are described as part of the named one.
      m_current = txt(a.value("name"));
      order.push_back(m_current);
      // The lookup alone creates an empty entry. A type without content, such as docEmptyType, is
      // thereby found with an empty description and not reported as missing.
      types[m_current];
      if (txt(a.value("mixed")) == "true") add("mixed");
      return true;
    }
    // A sequence or choice has no name, so its own occurrence follows the keyword directly and the
    // colon is cut off: ":1..n" becomes "seq1..n(". An element without a type shows "-", but an
    // attribute without one would show nothing after its colon. Elements not listed here, a
    // restriction for instance, add no text.
    if (tag == "xsd:sequence" || tag == "xsd:choice")
      add(std::string(tag == "xsd:sequence" ? "seq" : "choice") + occurs(a).substr(occurs(a).empty() ? 0 : 1) + "(");
    else if (tag == "xsd:element")
      add(txt(a.value("name")) + ":" + (a.value("type").isEmpty() ? "-" : txt(a.value("type"))) + occurs(a));
    else if (tag == "xsd:group")
      add("group:" + txt(a.value("ref")) + occurs(a));
    else if (tag == "xsd:attribute")
      add("@" + txt(a.value("name")) + ":" + txt(a.value("type")) +
          (a.value("use").isEmpty() ? "" : ":" + txt(a.value("use"))));
    else if (tag == "xsd:enumeration")
      add(txt(a.value("value")));
    else if (tag == "xsd:pattern")
      add("pattern=" + txt(a.value("value")));
    else if (tag == "xsd:simpleContent")
      add("text");
    return true;
  }
  // Lowers the depth and closes the parenthesis that startElement opened for a sequence or choice.
  // Other elements have nothing to close.
  bool endElement(const QString &, const QString &, const QString &qName) override
  {
    std::string tag = txt(qName);
    if (tag == "xsd:schema") return true;
    // The depth is lowered before the test, so a sequence directly inside a named type ends at
    // depth 1 and still gets its parenthesis. At 0 the element was itself an outermost
    // declaration, for which none was opened.
    m_depth--;
    if (m_depth > 0 && (tag == "xsd:sequence" || tag == "xsd:choice")) add(")");
    return true;
  }

private:
  // Appends one word to the current type. The blank goes in front of all but the first, so a
  // description never starts or ends with one, and a closing parenthesis stands apart as in "seq(
  // name:- )".
  void add(const std::string &s)
  {
    std::string &t = types[m_current];
    if (!t.empty()) t += " ";
    t += s;
  }
  // The number of elements open at the moment, without the schema element itself.
  int m_depth = 0;
  std::string m_current;
};

// Finds the named resource and returns the reader filled from it. A problem is recorded as a
// failure but does not end the test: the caller then compares an empty or partial reader with the
// catalogue and reports the rows that are absent.
SchemaReader readSchema(const char *name)
{
  SchemaReader r;
  const Resource *res = findResource(name);
  // The expecting form is used because the asserting macros return without a value, which does not
  // compile in a function with a result. The early return below keeps the null pointer from being
  // followed.
  EXPECT_NE(res, nullptr) << name;
  if (res == 0) return r;
  QXmlSimpleReader reader;
  reader.setContentHandler(&r);
  // The same object receives content and errors. Parsing is finished before the function returns,
  // so the local reader and source are not needed afterwards.
  reader.setErrorHandler(&r);
  QXmlInputSource src;
  // The length is passed along with the bytes, so the resource needs no terminating zero.
  src.setData(QString::fromUtf8((const char *)res->data, (int)res->size));
  EXPECT_TRUE(reader.parse(src)) << name;
  return r;
}

// One expected type. The row holds plain pointers, so a text that is built at run time has to
// outlive every use of the row.
struct TypeRow
{
  const char *name;
  const char *decl;
};

// Compares in two passes. The first looks up each row by name, which pins differences to a single
// type. The second compares the complete order, and it alone notices a type that the schema has
// but the catalogue lacks, one declared twice or one that has moved.
void expectCatalogue(const SchemaReader &r, const std::vector<TypeRow> &rows)
{
  std::vector<std::string> names;
  for (const TypeRow &row : rows)
  {
    names.push_back(row.name);
    auto it = r.types.find(row.name);
    // An absent type is compared as "(missing)", which keeps it apart from a type that is present
    // but has an empty description.
    EXPECT_EQ(it == r.types.end() ? std::string("(missing)") : it->second, row.decl) << row.name;
  }
  EXPECT_EQ(r.order, names) << "the types in order";
}

// The long tail of the title group, kept out of the test for length. The group is compared as a
// single string, so the order has to be that of the schema. The literals are joined as they stand:
// each one but the last ends in a blank, and without it two entries would run into one word.
const char *const g_emptySymbols =
    "szlig:docEmptyType nonbreakablespace:docEmptyType aelig:docEmptyType AElig:docEmptyType "
    "Gamma:docEmptyType Delta:docEmptyType Theta:docEmptyType Lambda:docEmptyType Xi:docEmptyType "
    "Pi:docEmptyType Sigma:docEmptyType Upsilon:docEmptyType Phi:docEmptyType Psi:docEmptyType "
    "Omega:docEmptyType alpha:docEmptyType beta:docEmptyType gamma:docEmptyType delta:docEmptyType "
    "epsilon:docEmptyType zeta:docEmptyType eta:docEmptyType theta:docEmptyType iota:docEmptyType "
    "kappa:docEmptyType lambda:docEmptyType mu:docEmptyType nu:docEmptyType xi:docEmptyType pi:docEmptyType "
    "rho:docEmptyType sigma:docEmptyType tau:docEmptyType upsilon:docEmptyType phi:docEmptyType "
    "chi:docEmptyType psi:docEmptyType omega:docEmptyType sigmaf:docEmptyType sect:docEmptyType "
    "deg:docEmptyType prime:docEmptyType Prime:docEmptyType infin:docEmptyType empty:docEmptyType "
    "plusmn:docEmptyType times:docEmptyType minus:docEmptyType sdot:docEmptyType part:docEmptyType "
    "nabla:docEmptyType radic:docEmptyType perp:docEmptyType sum:docEmptyType int:docEmptyType "
    "prod:docEmptyType sim:docEmptyType asymp:docEmptyType ne:docEmptyType equiv:docEmptyType "
    "prop:docEmptyType le:docEmptyType ge:docEmptyType larr:docEmptyType rarr:docEmptyType isin:docEmptyType "
    "notin:docEmptyType lceil:docEmptyType rceil:docEmptyType lfloor:docEmptyType rfloor:docEmptyType";

} // namespace

TEST(XmlSchemaTest, IndexSchemaMatchesTheCatalogue)
{
  SchemaReader r = readSchema("xml/index.xsd");
  // The document element is checked by itself, as expectCatalogue sees only the named types.
  EXPECT_EQ(r.global, "lumentaindex:LumentaType");
  // To read a row: CompoundType is a sequence of one name and any number of members, followed by
  // two required attributes. Attributes stand after the closing parenthesis because the schema
  // declares them after the sequence.
  expectCatalogue(
      r, {
             {"LumentaType", "seq( compound:CompoundType:0..n ) @version:xsd:string:required"},
             {"CompoundType", "seq( name:xsd:string member:MemberType:0..n ) @refid:xsd:string:required "
                              "@kind:CompoundKind:required"},
             {"MemberType", "seq( name:xsd:string ) @refid:xsd:string:required @kind:MemberKind:required"},
             // widened: service, singleton, module, type, enum
             {"CompoundKind", "class struct union interface protocol category exception service singleton module "
                              "type enum file namespace group page example dir"},
             // widened: interface, service
             {"MemberKind", "define property event variable typedef enum enumvalue function signal prototype "
                            "friend dcop slot interface service"},
         });
}

TEST(XmlSchemaTest, CompoundSchemaMatchesTheCatalogue)
{
  // The compound schema goes through the same reader as the index schema, but it has far more
  // types, and two of its descriptions are put together before the table.
  SchemaReader r = readSchema("xml/compound.xsd");
  EXPECT_EQ(r.global, "lumenta:LumentaType");
  // The first literal is wrapped in a std::string because two plain character pointers cannot be
  // added. It ends in a blank, which separates its last entry from the first symbol, and the final
  // literal supplies the closing parenthesis.
  std::string titleGroup =
      std::string("choice( ulink:docURLLink bold:docMarkupType emphasis:docMarkupType computeroutput:docMarkupType "
                  "subscript:docMarkupType superscript:docMarkupType center:docMarkupType small:docMarkupType "
                  "htmlonly:xsd:string manonly:xsd:string xmlonly:xsd:string rtfonly:xsd:string "
                  "latexonly:xsd:string dot:xsd:string docbookonly:xsd:string msc:xsd:string anchor:docAnchorType "
                  "formula:docFormulaType ref:docRefTextType copy:docEmptyType trademark:docEmptyType "
                  "registered:docEmptyType lsquo:docEmptyType rsquo:docEmptyType ldquo:docEmptyType "
                  "rdquo:docEmptyType ndash:docEmptyType mdash:docEmptyType umlaut:docCharType acute:docCharType "
                  "grave:docCharType circ:docCharType slash:docCharType tilde:docCharType cedil:docCharType "
                  "ring:docCharType ") +
      g_emptySymbols + " )";
  // Titles and captions have the same content, so both rows take their text from this one string.
  const std::string mixedTitle = "mixed group:docTitleCmdGroup:0..n";
  // The rows point into titleGroup and mixedTitle through c_str(). Both strings are declared
  // before the table and must neither change nor go away until the comparison is done. The rows
  // follow the order of declaration in the schema, so a new type has to be entered at the matching
  // place and not at the end.
  std::vector<TypeRow> rows = {
      {"LumentaType", "seq1..n( compounddef:compounddefType:0..1 ) @version:LumVersionNumber:required"},
      {"compounddefType",
       "seq( compoundname:xsd:string title:xsd:string:0..1 basecompoundref:compoundRefType:0..n "
       "derivedcompoundref:compoundRefType:0..n includes:incType:0..n includedby:incType:0..n "
       "incdepgraph:graphType:0..1 invincdepgraph:graphType:0..1 innerdir:refType:0..n innerfile:refType:0..n "
       "innerclass:refType:0..n innernamespace:refType:0..n innerpage:refType:0..n innergroup:refType:0..n "
       "templateparamlist:templateparamlistType:0..1 sectiondef:sectiondefType:0..n "
       "briefdescription:descriptionType:0..1 detaileddescription:descriptionType:0..1 "
       "inheritancegraph:graphType:0..1 collaborationgraph:graphType:0..1 programlisting:listingType:0..1 "
       "location:locationType:0..1 listofallmembers:listofallmembersType:0..1 ) @id:xsd:string "
       "@kind:LumCompoundKind @prot:LumProtectionKind @final:LumBool:optional @sealed:LumBool:optional "
       "@abstract:LumBool:optional"},
      {"listofallmembersType", "seq( member:memberRefType:0..n )"},
      {"memberRefType", "seq( scope:- name:- ) @refid:xsd:string @prot:LumProtectionKind @virt:LumVirtualKind "
                        "@ambiguityscope:xsd:string"},
      {"compoundRefType", "text @refid:xsd:string:optional @prot:LumProtectionKind @virt:LumVirtualKind"},
      {"reimplementType", "text @refid:xsd:string"},
      {"incType", "text @refid:xsd:string @local:LumBool"},
      {"refType", "text @refid:xsd:string @prot:LumProtectionKind:optional"},
      {"refTextType", "text @refid:xsd:string @kindref:LumRefKind @external:xsd:string:optional "
                      "@tooltip:xsd:string:optional"},
      {"sectiondefType", "seq( header:xsd:string:0..1 description:descriptionType:0..1 memberdef:memberdefType:1..n "
                         ") @kind:LumSectionKind @id:xsd:string:optional"},
      {"memberdefType",
       "seq( templateparamlist:templateparamlistType:0..1 type:linkedTextType:0..1 definition:-:0..1 "
       "argsstring:-:0..1 name:- read:-:0..1 write:-:0..1 bitfield:-:0..1 reimplements:reimplementType:0..n "
       "reimplementedby:reimplementType:0..n param:paramType:0..n enumvalue:enumvalueType:0..n "
       "initializer:linkedTextType:0..1 exceptions:linkedTextType:0..1 briefdescription:descriptionType:0..1 "
       "detaileddescription:descriptionType:0..1 inbodydescription:descriptionType:0..1 "
       // widened: location 0..1 (members read from tag files have none)
       "location:locationType:0..1 references:referenceType:0..n referencedby:referenceType:0..n ) "
       "@kind:LumMemberKind @id:xsd:string @prot:LumProtectionKind @static:LumBool @const:LumBool "
       "@explicit:LumBool @inline:LumBool @virt:LumVirtualKind @volatile:LumBool @mutable:LumBool "
       "@readable:LumBool:optional @writable:LumBool:optional @initonly:LumBool:optional "
       "@settable:LumBool:optional @gettable:LumBool:optional @final:LumBool:optional @sealed:LumBool:optional "
       "@new:LumBool:optional @add:LumBool:optional @remove:LumBool:optional @raise:LumBool:optional "
       "@optional:LumBool:optional @required:LumBool:optional @accessor:LumAccessor:optional "
       "@attribute:LumBool:optional @property:LumBool:optional @readonly:LumBool:optional @bound:LumBool:optional "
       "@removable:LumBool:optional @constrained:LumBool:optional @transient:LumBool:optional "
       "@maybevoid:LumBool:optional @maybedefault:LumBool:optional @maybeambiguous:LumBool:optional"},
      {"descriptionType", "mixed seq( title:xsd:string:0..1 para:docParaType:0..n sect1:docSect1Type:0..n "
                          "internal:docInternalType:0..1 )"},
      {"enumvalueType", "mixed seq( name:- initializer:linkedTextType:0..1 briefdescription:descriptionType:0..1 "
                        "detaileddescription:descriptionType:0..1 ) @id:xsd:string @prot:LumProtectionKind"},
      {"templateparamlistType", "seq( param:paramType:0..n )"},
      // widened: attributes first
      {"paramType", "seq( attributes:-:0..1 type:linkedTextType:0..1 declname:-:0..1 defname:-:0..1 array:-:0..1 "
                    "defval:linkedTextType:0..1 briefdescription:descriptionType:0..1 )"},
      {"linkedTextType", "mixed seq( ref:refTextType:0..n )"},
      {"graphType", "seq( node:nodeType:1..n )"},
      {"nodeType", "seq( label:- link:linkType:0..1 childnode:childnodeType:0..n ) @id:xsd:string"},
      {"childnodeType", "seq( edgelabel:-:0..n ) @refid:xsd:string @relation:LumGraphRelation"},
      {"linkType", "@refid:xsd:string @external:xsd:string:optional"},
      {"listingType", "seq( codeline:codelineType:0..n )"},
      // widened: external names a tag file
      {"codelineType", "seq( highlight:highlightType:0..n ) @lineno:xsd:integer @refid:xsd:string "
                       "@refkind:LumRefKind @external:xsd:string"},
      {"highlightType", "mixed choice0..n( sp:- ref:refTextType ) @class:LumHighlightClass"},
      {"referenceType", "mixed @refid:xsd:string @compoundref:xsd:string:optional @startline:xsd:integer "
                        "@endline:xsd:integer"},
      {"locationType", "@file:xsd:string @line:xsd:integer @column:xsd:integer:optional @bodyfile:xsd:string "
                       "@bodystart:xsd:integer @bodyend:xsd:integer"},
      {"docSect1Type", "mixed seq( title:xsd:string para:docParaType:0..n sect2:docSect2Type:0..n "
                       "internal:docInternalS1Type:0..1 ) @id:xsd:string"},
      {"docSect2Type", "mixed seq( title:xsd:string para:docParaType:0..n sect3:docSect3Type:0..n "
                       "internal:docInternalS2Type:0..1 ) @id:xsd:string"},
      {"docSect3Type", "mixed seq( title:xsd:string para:docParaType:0..n sect4:docSect4Type:0..n "
                       "internal:docInternalS3Type:0..1 ) @id:xsd:string"},
      {"docSect4Type", "mixed seq( title:xsd:string para:docParaType:0..n internal:docInternalS4Type:0..1 ) "
                       "@id:xsd:string"},
      {"docInternalType", "mixed seq( para:docParaType:0..n sect1:docSect1Type:0..n )"},
      {"docInternalS1Type", "mixed seq( para:docParaType:0..n sect2:docSect2Type:0..n )"},
      {"docInternalS2Type", "mixed seq( para:docParaType:0..n sect3:docSect3Type:0..n )"},
      // mended: the catalogue names this element sect3
      {"docInternalS3Type", "mixed seq( para:docParaType:0..n sect4:docSect4Type:0..n )"},
      {"docInternalS4Type", "mixed seq( para:docParaType:0..n )"},
      {"docTitleCmdGroup", titleGroup.c_str()},
      {"docTitleType", mixedTitle.c_str()},
      {"docCmdGroup",
       "choice( group:docTitleCmdGroup linebreak:docEmptyType hruler:docEmptyType preformatted:docMarkupType "
       "programlisting:listingType verbatim:xsd:string indexentry:docIndexEntryType orderedlist:docListType "
       "itemizedlist:docListType simplesect:docSimpleSectType title:docTitleType "
       "variablelist:docVariableListType table:docTableType heading:docHeadingType image:docImageType "
       "dotfile:docDotFileType mscfile:docDotFileType toclist:docTocListType language:docLanguageType "
       "parameterlist:docParamListType xrefsect:docXRefSectType copydoc:docCopyType "
       "blockquote:docBlockQuoteType )"},
      {"docParaType", "mixed group:docCmdGroup:0..n"},
      {"docMarkupType", "mixed group:docCmdGroup:0..n"},
      {"docURLLink", "mixed group:docTitleCmdGroup:0..n @url:xsd:string"},
      {"docAnchorType", "mixed @id:xsd:string"},
      {"docFormulaType", "mixed @id:xsd:string"},
      {"docIndexEntryType", "seq( primaryie:xsd:string secondaryie:xsd:string )"},
      {"docListType", "seq( listitem:docListItemType:1..n )"},
      {"docListItemType", "seq( para:docParaType:0..n )"},
      {"docSimpleSectType", "seq( title:docTitleType:0..1 seq0..n( para:docParaType:1..n "
                            "simplesectsep:docEmptyType:0..1 ) ) @kind:LumSimpleSectKind"},
      {"docVarListEntryType", "seq( term:docTitleType )"},
      {"docVariableListGroup", "seq( varlistentry:docVarListEntryType listitem:docListItemType )"},
      {"docVariableListType", "seq( group:docVariableListGroup:1..n )"},
      {"docRefTextType", "mixed group:docTitleCmdGroup:0..n @refid:xsd:string @kindref:LumRefKind "
                         "@external:xsd:string"},
      {"docTableType", "seq( row:docRowType:0..n caption:docCaptionType:0..1 ) @rows:xsd:integer "
                       "@cols:xsd:integer"},
      {"docRowType", "seq( entry:docEntryType:0..n )"},
      {"docEntryType", "seq( para:docParaType:0..n ) @thead:LumBool"},
      {"docCaptionType", mixedTitle.c_str()},
      {"docHeadingType", "mixed group:docTitleCmdGroup:0..n @level:xsd:integer"},
      {"docImageType", "mixed group:docTitleCmdGroup:0..n @type:LumImageKind @name:xsd:string @width:xsd:string "
                       "@height:xsd:string"},
      {"docDotFileType", "mixed group:docTitleCmdGroup:0..n @name:xsd:string"},
      {"docTocItemType", "mixed group:docTitleCmdGroup:0..n @id:xsd:string"},
      {"docTocListType", "seq( tocitem:docTocItemType:0..n )"},
      {"docLanguageType", "seq( para:docParaType:0..n ) @langid:xsd:string"},
      {"docParamListType", "seq( parameteritem:docParamListItem:0..n ) @kind:LumParamListKind"},
      {"docParamListItem", "seq( parameternamelist:docParamNameList:0..n parameterdescription:descriptionType )"},
      // widened: the types repeat before each name
      {"docParamNameList", "choice0..n( parametertype:docParamType parametername:docParamName )"},
      {"docParamType", "mixed seq( ref:refTextType:0..1 )"},
      {"docParamName", "mixed seq( ref:refTextType:0..1 ) @direction:LumParamDir:optional"},
      {"docXRefSectType", "seq( xreftitle:xsd:string:0..n xrefdescription:descriptionType ) @id:xsd:string"},
      {"docCopyType", "seq( para:docParaType:0..n sect1:docSect1Type:0..n internal:docInternalType:0..1 ) "
                      "@link:xsd:string"},
      {"docBlockQuoteType", "seq( para:docParaType:0..n )"},
      {"docCharType", "@char:LumCharRange"},
      {"docEmptyType", ""},
      {"LumBool", "yes no"},
      {"LumGraphRelation", "include usage template-instance public-inheritance protected-inheritance "
                           "private-inheritance"},
      {"LumRefKind", "compound member"},
      {"LumMemberKind", "define property event variable typedef enum function signal prototype friend dcop slot "
                        "interface service"},
      {"LumProtectionKind", "public protected private package"},
      {"LumVirtualKind", "non-virtual virtual pure-virtual"},
      // widened: enum
      {"LumCompoundKind", "class struct union interface protocol category exception service singleton module type "
                          "enum file namespace group page example dir"},
      // widened: interfaces, services
      {"LumSectionKind",
       "user-defined public-type public-func public-attrib public-slot signal dcop-func property event "
       "public-static-func public-static-attrib protected-type protected-func protected-attrib protected-slot "
       "protected-static-func protected-static-attrib package-type package-func package-attrib "
       "package-static-func package-static-attrib private-type private-func private-attrib private-slot "
       "private-static-func private-static-attrib friend related define prototype typedef enum func var "
       "interfaces services"},
      // widened: the VHDL classes
      {"LumHighlightClass", "comment normal preprocessor keyword keywordtype keywordflow stringliteral charliteral "
                            "vhdldigit vhdlchar vhdlkeyword vhdllogic"},
      {"LumSimpleSectKind", "see return author authors version since date note warning pre post copyright "
                            "invariant remark attention par rcs"},
      {"LumVersionNumber", "pattern=\\d+\\.\\d+.*"},
      {"LumImageKind", "html latex rtf"},
      {"LumParamListKind", "param retval exception templateparam"},
      // widened: any one character ("&yuml;" gives "y")
      {"LumCharRange", "pattern=."},
      {"LumParamDir", "in out inout"},
      {"LumAccessor", "retain copy assign weak strong unretained"},
  };
  // Compares the whole table at once. A failure in a row carries the name of its type, while one
  // in the order shows both lists of names.
  expectCatalogue(r, rows);
}

TEST(XmlSchemaTest, MergeScriptIsTheFixedText)
{
  const Resource *res = findResource("xml/combine.xslt");
  // Everything below reads through this pointer, so the test has to stop here if the resource is
  // not found.
  ASSERT_NE(res, nullptr);
  // The exact number of bytes is part of the check, so any edit to the script, even to its white
  // space, means changing this number as well.
  EXPECT_EQ(res->size, 645u);
  // The text is built from pointer and length, so it holds exactly the bytes of the resource
  // whether or not a zero follows them.
  std::string text((const char *)res->data, res->size);
  EXPECT_EQ(text.back(), '\n');
  // For each compound the script opens the file named by its refid plus ".xml" and copies what
  // lies below the lumenta element. That is the document element the compound schema test expects,
  // so the two names have to change together.
  EXPECT_NE(text.find("<xsl:copy-of select=\"document( concat( @refid, '.xml' ) )/lumenta/*\" />"), std::string::npos);
  // The usage line names the script and the index file as they are called in the output directory,
  // with the merged result going to a file of its own.
  EXPECT_NE(text.find("xsltproc combine.xslt index.xml >all.xml"), std::string::npos);
}
