/*
 * Turns the documentation model into XML: a file for each documented class, namespace, source
 * file, group, directory, page and example, together with an index and fixed schema files.
 * generateXML opens the index and hands its stream, `ti`, to one generator per compound, which
 * writes its body to a stream `t` of its own. Member sections go through generateXMLSection to
 * generateXMLForMember, which writes to both streams, so a compound's index entry must stay open
 * until its body is done. Descriptions are parsed and rendered by XmlDocVisitor, while listings go
 * through XMLCodeGenerator, which carries line and highlight state from call to call.
 */
#include "output/xmlgen.h"

#include <stdarg.h>
#include <stdio.h>

#include "qdir.h"
#include "qintdict.h"
#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "base/version.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "graph/dot.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/resolve.h"
#include "model/section.h"
#include "model/parserintf.h"
#include "output/xmldocvisitor.h"
#include "util/util.h"

namespace
{

// Indexed by the numeric value of Protection, so the order here must follow that enum. The same
// holds for the table of virtualness words and Specifier.
const char *const g_protections[] = {"public", "protected", "private", "package"};
const char *const g_virtualness[] = {"non-virtual", "virtual", "pure-virtual"};

// The array is taken by reference so that N comes from its declaration. An index outside the table
// gives an empty string and no read past the end: with four words, 3 gives the last one and both 4
// and -1 give "".
template <size_t N>
const char *lookup(const char *const (&table)[N], int i)
{
  return i >= 0 && (size_t)i < N ? table[i] : "";
}

const char *protectionWord(Protection p) { return lookup(g_protections, (int)p); }

// A value outside 0 to 2 trips the assertion. If the run goes on after it, lookup gives an empty
// word and the attribute is still well formed.
const char *virtualnessWord(Specifier v)
{
  if ((int)v < 0 || (int)v > 2) ASSERT(0);
  return lookup(g_virtualness, (int)v);
}

const char *yesNo(bool b) { return b ? "yes" : "no"; }

// The id under which a member is written and referred to: a file base "classFoo" and an anchor
// "a12" give "classFoo_1a12". writeXMLLink and writeMemberReference build the same form by hand,
// so the "_1" joint has to change in all of them together or links stop resolving.
QCString memberRefId(MemberDef *md) { return memberOutputFileBase(md) + "_1" + md->anchor(); }

// linkifyText cuts the text into plain runs and names it can link, and hands them back to the
// TextGeneratorXMLImpl, whose writeString and writeLink do the escaping. The text must therefore
// come in unescaped.
void writeLinked(FTextStream &t, Definition *scope, FileDef *fileScope, Definition *self, const char *text)
{
  linkifyText(TextGeneratorXMLImpl(t), scope, fileScope, self, text);
}

// One UTF-8 character: its lead byte and the continuation bytes it names.
// A byte that is no continuation ends the character, so that a broken
// sequence cannot carry a "<" or "&" into the file unescaped.
const char *writeXMLUtf8Char(FTextStream &t, const char *s)
{
  // The cast matters where char is signed: a lead byte such as 0xC3 would be negative and pass for
  // ASCII in the comparison below.
  uchar c = (uchar)*s++;
  t << (char)c;
  if (c < 0x80) return s;
  // The lead byte gives the number of bytes to follow: 0xE2 is at least 0xE0 but below 0xF0, so
  // two more are taken, as in E2 82 AC. The terminating zero is no continuation byte, so a
  // sequence cut off by the end of the string stops there.
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
  for (int i = 0; i < more && ((uchar)*s & 0xC0) == 0x80; i++) t << *s++;
  return s;
}

} // namespace

//---------------------------------------------------------------------------
// Listings

void writeXMLCodeString(FTextStream &t, const char *s, int &col) { writeMarkupCodeString(t, s, col, "<sp/>"); }

// Writes source text escaped, with `blank` put out unescaped for each column of white space, so
// that the caller can pass markup such as an element. `col` is the caller's running column: it is
// read to place tab stops and is left at the column after the text, which lets one line be written
// in several calls. A null text writes nothing.
void writeMarkupCodeString(FTextStream &t, const char *s, int &col, const char *blank)
{
  if (s == 0) return;
  char c;
  while ((c = *s))
  {
    // Plain ASCII goes out as one block per run.
    const char *run = s;
    while ((uchar)*s > 0x20 && (uchar)*s < 0x80 && *s != '<' && *s != '>' && *s != '&' && *s != '\'' && *s != '"') s++;
    // After a run `c` still holds the run's first character, so the loop has to start again to
    // load the one that ended it.
    if (s != run)
    {
      // The block goes straight to the device beneath the stream. Its place among the text written
      // with << depends on the stream passing that text on without holding it back.
      t.device()->writeBlock(run, (uint)(s - run));
      col += (int)(s - run);
      continue;
    }
    switch (c)
    {
      case '\t':
      {
        int tabSize = options().TAB_SIZE;
        // A tab fills up to the next multiple of the tab size. With a size of 4 and column 5 this
        // is 4 - 1 = 3 blanks, ending at column 8; at column 8 it is a full 4.
        int spacesToNextTabStop = tabSize - (col % tabSize);
        col += spacesToNextTabStop;
        while (spacesToNextTabStop--) t << blank;
        s++;
        break;
      }
      case ' ':
        t << blank;
        col++;
        s++;
        break;
      case '<':
        t << "&lt;";
        col++;
        s++;
        break;
      case '>':
        t << "&gt;";
        col++;
        s++;
        break;
      case '&':
        t << "&amp;";
        col++;
        s++;
        break;
      case '\'':
        t << "&apos;";
        col++;
        s++;
        break;
      case '"':
        t << "&quot;";
        col++;
        s++;
        break;
      // Line ends go out as they are and leave `col` alone. Going back to column 0 is the caller's
      // part, done for listings in startCodeLine.
      case '\n':
      case '\r':
        t << c;
        s++;
        break;
      default:
        if ((unsigned char)c < 0x20)
        {
          s++; // a control character would make the file ill-formed
          break;
        }
        // The helper moves `s` past all bytes of the character, yet the column grows by one, so
        // tab stops are counted in characters here and not in bytes.
        s = writeXMLUtf8Char(t, s);
        col++;
        break;
    }
  }
}

// A null anchor makes a reference to the compound, any other one to a member in it: "classFoo"
// with "a1" gives refid "classFoo_1a1" and kindref "member". The test is for null only, so an
// empty anchor still counts as a member.
void writeXMLLink(FTextStream &t, const char *extRef, const char *compoundId, const char *anchorId, const char *text,
                  const char *tooltip)
{
  // Generated ids come out unchanged; names from tag files and front ends
  // are escaped so that they cannot break the file.
  t << "<ref refid=\"" << convertToXML(compoundId);
  if (anchorId) t << "_1" << convertToXML(anchorId);
  t << "\" kindref=\"" << (anchorId ? "member" : "compound") << "\"";
  if (extRef) t << " external=\"" << convertToXML(extRef) << "\"";
  if (tooltip) t << " tooltip=\"" << convertToXML(tooltip) << "\"";
  t << ">" << convertToXML(text) << "</ref>";
}

// The generator starts outside any line, with no normal highlight open. A line number of -1 stands
// for none given, and startCodeLine then writes no attributes.
XMLCodeGenerator::XMLCodeGenerator(FTextStream &t)
    : m_t(t), m_lineNumber(-1), m_isMemberRef(false), col(0), m_insideCodeLine(false), m_normalHLNeedStartTag(true),
      m_insideSpecialHL(false)
{
}

// Opens the highlight for uncoloured text only when there is something to put in it, so callers
// run this before each piece of output. It does nothing outside a line, inside a coloured
// highlight, or when the normal one is open already, which is what a false m_normalHLNeedStartTag
// means.
void XMLCodeGenerator::openNormalHighlight()
{
  if (m_insideCodeLine && !m_insideSpecialHL && m_normalHLNeedStartTag)
  {
    m_t << "<highlight class=\"normal\">";
    m_normalHLNeedStartTag = false;
  }
}

void XMLCodeGenerator::codify(const char *text)
{
  openNormalHighlight();
  writeXMLCodeString(m_t, text, col);
}

void XMLCodeGenerator::writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                                     const char *tooltip)
{
  openNormalHighlight();
  writeXMLLink(m_t, ref, file, anchor, name, tooltip);
  col += name ? (int)qstrlen(name) : 0;
}

// Only stores the values; startCodeLine writes them as attributes, so this must be called before
// it. Without a compound id just the number is kept, and `extRef` is ignored as well.
void XMLCodeGenerator::writeLineNumber(const char *extRef, const char *compId, const char *anchorId, int l)
{
  m_lineNumber = l;
  if (compId == 0) return;
  m_refId = compId;
  if (anchorId) m_refId += (QCString) "_1" + anchorId;
  m_isMemberRef = anchorId != 0;
  if (extRef) m_external = extRef;
}

void XMLCodeGenerator::startCodeLine(bool)
{
  m_t << "<codeline";
  if (m_lineNumber != -1)
  {
    m_t << " lineno=\"" << m_lineNumber << "\"";
    // The reference attributes hang on the line number: an id stored without a number would not be
    // written.
    if (!m_refId.isEmpty())
    {
      m_t << " refid=\"" << convertToXML(m_refId) << "\"";
      m_t << " refkind=\"" << (m_isMemberRef ? "member" : "compound") << "\"";
    }
    if (!m_external.isEmpty()) m_t << " external=\"" << convertToXML(m_external) << "\"";
  }
  m_t << ">";
  m_insideCodeLine = true;
  // Tab stops are counted from the start of each line.
  col = 0;
}

void XMLCodeGenerator::endCodeLine()
{
  // Only the normal highlight is closed here, since it is opened behind the caller's back. A
  // coloured one belongs to the caller and is closed by endFontClass.
  if (!m_insideSpecialHL && !m_normalHLNeedStartTag)
  {
    m_t << "</highlight>";
    m_normalHLNeedStartTag = true;
  }
  m_t << "</codeline>\n";
  // Cleared so that a following line started without writeLineNumber does not repeat this line's
  // number and references.
  m_lineNumber = -1;
  m_refId.resize(0);
  m_external.resize(0);
  m_insideCodeLine = false;
}

void XMLCodeGenerator::startCodeAnchor(const char *id)
{
  // The highlight is opened first so that the anchor lies inside it. Opened later, by the text of
  // the anchor, it would start within the anchor and end outside it.
  openNormalHighlight();
  m_t << "<anchor id=\"" << convertToXML(id) << "\">";
}

void XMLCodeGenerator::endCodeAnchor() { m_t << "</anchor>"; }

void XMLCodeGenerator::startFontClass(const char *colorClass)
{
  // a highlight stands only inside a code line: the one the highlighter
  // opens after the last line holds no text and is left out
  if (!m_insideCodeLine)
  {
    // Remembers that no start tag was written, so that the matching endFontClass leaves out its
    // end tag too.
    m_highlightOutsideLine = true;
    return;
  }
  // Highlights do not nest, so a normal one is closed before the coloured one begins. The next
  // plain text after endFontClass opens a new one through openNormalHighlight.
  if (!m_insideSpecialHL && !m_normalHLNeedStartTag)
  {
    m_t << "</highlight>";
    m_normalHLNeedStartTag = true;
  }
  m_t << "<highlight class=\"" << convertToXML(colorClass) << "\">";
  m_insideSpecialHL = true;
}

void XMLCodeGenerator::endFontClass()
{
  if (m_highlightOutsideLine)
  {
    m_highlightOutsideLine = false;
    return;
  }
  m_t << "</highlight>";
  m_insideSpecialHL = false;
}

// Closes the last line when the text ended without the parser closing it. It may be called in any
// case, as it writes nothing when no line is open.
void XMLCodeGenerator::finish()
{
  if (m_insideCodeLine) endCodeLine();
}

void TextGeneratorXMLImpl::writeString(const char *s, bool) const { m_t << convertToXML(s); }

void TextGeneratorXMLImpl::writeLink(const char *extRef, const char *file, const char *anchor, const char *text) const
{
  writeXMLLink(m_t, extRef, file, anchor, text, 0);
}

//---------------------------------------------------------------------------
// Shared element writers

void writeXMLHeader(FTextStream &t)
{
  // Leaves the root element open; closeCompound writes its end tag.
  t << "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n";
  t << "<lumenta xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ";
  t << "xsi:noNamespaceSchemaLocation=\"compound.xsd\" ";
  t << "version=\"" << versionString << "\">\n";
}

void writeTemplateArgumentList(ArgumentList *al, FTextStream &t, Definition *scope, FileDef *fileScope, int indent)
{
  writeTemplateParamList(al, t, TextGeneratorXMLImpl(t), scope, fileScope, indent);
}

// The linker is a parameter so that the same elements can be written with another kind of link
// text inside them. A null list writes nothing, while an empty one still gives an empty
// templateparamlist element.
void writeTemplateParamList(ArgumentList *al, FTextStream &t, const TextGeneratorIntf &linker, Definition *scope,
                            FileDef *fileScope, int indent)
{
  if (al == 0) return;
  QCString indentStr;
  indentStr.fill(' ', indent);
  t << indentStr << "<templateparamlist>\n";
  QListIterator<Argument> ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    t << indentStr << "  <param>\n";
    if (!a->type.isEmpty())
    {
      t << indentStr << "    <type>";
      linkifyText(linker, scope, fileScope, 0, a->type);
      t << "</type>\n";
    }
    if (!a->name.isEmpty())
    {
      // A template parameter has one name here, so the declared and the defined name come out the
      // same. Function parameters, in writeFunctionParams, can have two.
      t << indentStr << "    <declname>" << convertToXML(a->name) << "</declname>\n";
      t << indentStr << "    <defname>" << convertToXML(a->name) << "</defname>\n";
    }
    if (!a->defval.isEmpty())
    {
      t << indentStr << "    <defval>";
      linkifyText(linker, scope, fileScope, 0, a->defval);
      t << "</defval>\n";
    }
    t << indentStr << "  </param>\n";
  }
  t << indentStr << "</templateparamlist>\n";
}

// The indent of 8 fits a child of a memberdef. writeTemplateList passes 4, for a child of a
// compounddef.
void writeMemberTemplateLists(MemberDef *md, FTextStream &t)
{
  ArgumentList *templMd = md->templateArguments();
  if (templMd) writeTemplateArgumentList(templMd, t, md->getClassDef(), md->getFileDef(), 8);
}

void writeTemplateList(ClassDef *cd, FTextStream &t)
{
  writeTemplateArgumentList(cd->templateArguments(), t, cd, 0, 4);
}

void writeXMLDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope, MemberDef *md,
                      const QCString &text, const std::vector<DocBlockPlace> *places)
{
  // The stripped copy serves only to tell whether there is anything to write. The parser gets the
  // text with its leading blank lines, as it is also told the line the text starts on.
  QCString stext = text.stripWhiteSpace();
  if (stext.isEmpty()) return;
  DocNode *root = validatingParseDoc(fileName, lineNr, scope, md, text, FALSE, FALSE, 0, FALSE, FALSE, places);
  XMLCodeGenerator *xmlCodeGen = new XMLCodeGenerator(t);
  XmlDocVisitor *visitor = new XmlDocVisitor(t, *xmlCodeGen);
  root->accept(visitor);
  // The visitor holds a reference to the code generator, so it goes first. The tree is owned here
  // as well, and nothing of it may be kept after the call.
  delete visitor;
  delete xmlCodeGen;
  delete root;
}

// When no parser manager exists or it has no parser for the file's extension, nothing is written
// and the caller's programlisting element stays empty.
void writeXMLCodeBlock(FTextStream &t, FileDef *fd)
{
  if (Lumenta::parserManager == 0) return;
  ParserInterface *pIntf = Lumenta::parserManager->getParser(fd->getDefFileExtension());
  if (pIntf == 0) return;
  // One parser serves many files, so what it remembers of an earlier listing is dropped before
  // this one starts.
  pIntf->resetCodeParserState();
  XMLCodeGenerator *xmlGen = new XMLCodeGenerator(t);
  pIntf->parseCode(*xmlGen, 0, fileToString(fd->absFilePath(), options().FILTER_SOURCE_FILES), FALSE, 0, fd, -1, -1,
                   FALSE, 0, TRUE, 0);
  // Has to come before the delete, since it may still write the end of the last line.
  xmlGen->finish();
  delete xmlGen;
}

void writeMemberReference(FTextStream &t, Definition *def, MemberDef *rmd, const char *tagName)
{
  QCString scope = rmd->getScopeString();
  QCString name = rmd->name();
  // The name is qualified only when the member's scope is not that of the compound being written.
  // In the file of "Foo", a member "run" of "Foo" appears as "run", and one of "Bar" with the
  // separator "::" as "Bar::run".
  if (!scope.isEmpty() && scope != def->name()) name.prepend(scope + getLanguageSpecificSeparator(rmd->getLanguage()));
  t << "        <" << tagName << " refid=\"";
  t << convertToXML(rmd->getOutputFileBase()) << "_1" << convertToXML(rmd->anchor()) << "\"";
  // The place of the body is given only when both its first line and its file are known; -1 stands
  // for an unknown line. An unknown last line drops just that attribute.
  if (rmd->getStartBodyLine() != -1 && rmd->getBodyDef())
  {
    t << " compoundref=\"" << convertToXML(rmd->getBodyDef()->getOutputFileBase()) << "\"";
    t << " startline=\"" << rmd->getStartBodyLine() << "\"";
    if (rmd->getEndBodyLine() != -1) t << " endline=\"" << rmd->getEndBodyLine() << "\"";
  }
  t << ">" << convertToXML(name) << "</" << tagName << ">\n";
}

// Removes the listed words from the front of a type, in whatever order they stand, by starting
// again after each hit: "static virtual int" becomes "virtual int", then "int". Words further
// inside the type are left alone.
void stripQualifiers(QCString &typeStr)
{
  // The space at the end of each entry keeps a type whose name merely begins with such a word,
  // such as "staticData", from being cut.
  static const char *const qualifiers[] = {"static ", "virtual ", "volatile "};
  bool done = false;
  while (!done)
  {
    done = true;
    for (const char *q : qualifiers)
    {
      if (typeStr.left(qstrlen(q)) == q)
      {
        typeStr = typeStr.mid(qstrlen(q));
        done = false;
        break;
      }
    }
    // A type that is nothing but "virtual" has no space after it and is missed by the loop. This
    // also catches "static virtual", which the loop has reduced to "virtual" by now.
    if (done && typeStr == "virtual") typeStr = "";
  }
}

QCString classOutputFileBase(ClassDef *cd) { return cd->getOutputFileBase(); }

QCString memberOutputFileBase(MemberDef *md) { return md->getOutputFileBase(); }

//---------------------------------------------------------------------------
// Member sections

namespace
{

struct SectionKindRow
{
  MemberListType type;
  const char *kind;
};

// Section kinds by list type. A list type that is neither here nor in the group table below makes
// xmlSectionKind return null, and its section then gets an empty kind.
const SectionKindRow g_sectionKinds[] = {
    {MemberListType_pubTypes, "public-type"},
    {MemberListType_pubMethods, "public-func"},
    {MemberListType_pubAttribs, "public-attrib"},
    {MemberListType_pubSlots, "public-slot"},
    {MemberListType_signals, "signal"},
    {MemberListType_dcopMethods, "dcop-func"},
    {MemberListType_properties, "property"},
    {MemberListType_events, "event"},
    {MemberListType_interfaces, "interfaces"},
    {MemberListType_services, "services"},
    {MemberListType_pubStaticMethods, "public-static-func"},
    {MemberListType_pubStaticAttribs, "public-static-attrib"},
    {MemberListType_proTypes, "protected-type"},
    {MemberListType_proMethods, "protected-func"},
    {MemberListType_proAttribs, "protected-attrib"},
    {MemberListType_proSlots, "protected-slot"},
    {MemberListType_proStaticMethods, "protected-static-func"},
    {MemberListType_proStaticAttribs, "protected-static-attrib"},
    {MemberListType_pacTypes, "package-type"},
    {MemberListType_pacMethods, "package-func"},
    {MemberListType_pacAttribs, "package-attrib"},
    {MemberListType_pacStaticMethods, "package-static-func"},
    {MemberListType_pacStaticAttribs, "package-static-attrib"},
    {MemberListType_priTypes, "private-type"},
    {MemberListType_priMethods, "private-func"},
    {MemberListType_priAttribs, "private-attrib"},
    {MemberListType_priSlots, "private-slot"},
    {MemberListType_priStaticMethods, "private-static-func"},
    {MemberListType_priStaticAttribs, "private-static-attrib"},
    {MemberListType_friends, "friend"},
    {MemberListType_related, "related"},
    {MemberListType_decDefineMembers, "define"},
    {MemberListType_decProtoMembers, "prototype"},
    {MemberListType_decTypedefMembers, "typedef"},
    {MemberListType_decEnumMembers, "enum"},
    {MemberListType_decFuncMembers, "func"},
    {MemberListType_decVarMembers, "var"},
};

// The declaration lists a group holds that the table above lacks take the
// kinds of the matching class sections, which the schema admits.
const SectionKindRow g_groupSectionKinds[] = {
    {MemberListType_decPubSlotMembers, "public-slot"},  {MemberListType_decProSlotMembers, "protected-slot"},
    {MemberListType_decPriSlotMembers, "private-slot"}, {MemberListType_decSignalMembers, "signal"},
    {MemberListType_decEventMembers, "event"},          {MemberListType_decPropMembers, "property"},
    {MemberListType_decFriendMembers, "friend"},
};

// Gives the kind of a section by its list type without a search through the table. The dictionary
// holds pointers to the literals in the rows and does not own them. Its size is a prime above the
// number of rows, which keeps chains short; more rows would still work.
class XmlSectionMapper : public QIntDict<char>
{
public:
  XmlSectionMapper() : QIntDict<char>(47)
  {
    for (const SectionKindRow &r : g_sectionKinds) insert(r.type, r.kind);
  }
};

// Filled during static initialisation. The table it reads consists of constants, so it is complete
// by then.
XmlSectionMapper g_xmlSectionMapper;

struct MemberKindRow
{
  const char *kind;
  // Whether the member is written like a function, with the const, explicit, inline and virt
  // attributes and a param element for each argument. Signals, slots, friends and dcop members
  // count as such.
  bool isFunc;
};

// By MemberType; enum values are never written as members of their own.
const MemberKindRow g_memberKinds[] = {
    {"define", false},    {"function", true}, {"variable", false},  {"typedef", false}, {"enum", false},
    {"enumvalue", false}, {"signal", true},   {"slot", true},       {"friend", true},   {"dcop", true},
    {"property", false},  {"event", false},   {"interface", false}, {"service", false},
};

// Ties an XML attribute to the MemberDef predicate that decides it, so that a new flag needs only
// a row in the right table.
struct FlagRow
{
  const char *name;
  bool (MemberDef::*flag)() const;
};

// Written with writeFlagsIfSet: a flag that is off leaves no attribute at all. The variable flags
// are handled alike.
const FlagRow g_funcFlags[] = {
    {"final", &MemberDef::isFinal},       {"sealed", &MemberDef::isSealed},     {"new", &MemberDef::isNew},
    {"optional", &MemberDef::isOptional}, {"required", &MemberDef::isRequired},
};

const FlagRow g_variableFlags[] = {
    {"initonly", &MemberDef::isInitonly},
    {"attribute", &MemberDef::isAttribute},
    {"property", &MemberDef::isUNOProperty},
    {"readonly", &MemberDef::isReadonly},
    {"bound", &MemberDef::isBound},
    {"removable", &MemberDef::isRemovable},
    {"constrained", &MemberDef::isConstrained},
    {"transient", &MemberDef::isTransient},
    {"maybevoid", &MemberDef::isMaybeVoid},
    {"maybedefault", &MemberDef::isMaybeDefault},
    {"maybeambiguous", &MemberDef::isMaybeAmbiguous},
};

// Written with writeFlagsYesNo, like the event flags, so the attribute is there in both states and
// a reader never has to assume a default.
const FlagRow g_propertyFlags[] = {
    {"readable", &MemberDef::isReadable},
    {"writable", &MemberDef::isWritable},
    {"gettable", &MemberDef::isGettable},
    {"settable", &MemberDef::isSettable},
};

// The order is a priority: all of these share the one accessor attribute, which may occur only
// once in an element, so the first flag that is set wins.
const FlagRow g_accessors[] = {
    {"assign", &MemberDef::isAssign}, {"copy", &MemberDef::isCopy}, {"retain", &MemberDef::isRetain},
    {"strong", &MemberDef::isStrong}, {"weak", &MemberDef::isWeak},
};

const FlagRow g_eventFlags[] = {
    {"add", &MemberDef::isAddable},
    {"remove", &MemberDef::isRemovable},
    {"raise", &MemberDef::isRaisable},
};

// The attributes come out in the order of the rows. The array reference supplies N, so a table can
// grow without a change here.
template <size_t N>
void writeFlagsIfSet(FTextStream &t, MemberDef *md, const FlagRow (&rows)[N])
{
  for (const FlagRow &r : rows)
    if ((md->*r.flag)()) t << " " << r.name << "=\"yes\"";
}

template <size_t N>
void writeFlagsYesNo(FTextStream &t, MemberDef *md, const FlagRow (&rows)[N])
{
  for (const FlagRow &r : rows) t << " " << r.name << "=\"" << yesNo((md->*r.flag)()) << "\"";
}

// The one test for whether a member gets a memberdef. generateXMLSection counts with it and
// generateXMLForMember obeys it; if the two differed, a section could be opened and stay empty.
// Enum values are excluded because writeEnumValues puts them inside their enum.
bool isWritten(MemberDef *md) { return md->memberType() != MemberType_EnumValue && !md->isHidden(); }

// The element is written even when there is no text, as writeXMLDocBlock then adds nothing between
// the tags.
void writeDescription(FTextStream &t, const char *tag, const QCString &file, int line, Definition *scope, MemberDef *md,
                      const QCString &doc)
{
  t << "        <" << tag << ">\n";
  writeXMLDocBlock(t, file, line, scope, md, doc);
  t << "        </" << tag << ">\n";
}

// Walks the declaration's and the definition's arguments in step. The declaration decides how many
// param elements there are, and the definition adds its name where it differs, so f(int a) defined
// as f(int b) gives declname "a" and defname "b".
void writeFunctionParams(FTextStream &t, MemberDef *md, Definition *def)
{
  ArgumentList *declAl = md->declArgumentList();
  ArgumentList *defAl = md->argumentList();
  if (declAl == 0 || declAl->count() == 0) return;
  QListIterator<Argument> declAli(*declAl);
  // On the heap only because it may be absent: a member without a definition list leaves it null,
  // and the delete at the end accepts that.
  QListIterator<Argument> *defAli = defAl ? new QListIterator<Argument>(*defAl) : 0;
  for (Argument *a; (a = declAli.current()); ++declAli)
  {
    // Becomes null once a shorter definition list has run out; the remaining parameters are then
    // written from the declaration alone.
    Argument *defArg = defAli ? defAli->current() : 0;
    t << "        <param>\n";
    if (!a->attrib.isEmpty()) t << "          <attributes>" << convertToXML(a->attrib) << "</attributes>\n";
    if (!a->type.isEmpty())
    {
      t << "          <type>";
      writeLinked(t, def, md->getBodyDef(), md, a->type);
      t << "</type>\n";
    }
    if (!a->name.isEmpty()) t << "          <declname>" << convertToXML(a->name) << "</declname>\n";
    if (defArg && !defArg->name.isEmpty() && defArg->name != a->name)
      t << "          <defname>" << convertToXML(defArg->name) << "</defname>\n";
    if (!a->array.isEmpty()) t << "          <array>" << convertToXML(a->array) << "</array>\n";
    if (!a->defval.isEmpty())
    {
      t << "          <defval>";
      writeLinked(t, def, md->getBodyDef(), md, a->defval);
      t << "</defval>\n";
    }
    // The text about a single parameter is taken from the definition's list, not from the
    // declaration's.
    if (defArg && defArg->hasDocumentation())
    {
      t << "          <briefdescription>";
      writeXMLDocBlock(t, md->getDefFileName(), md->getDefLine(), md->getOuterScope(), md, defArg->docs);
      t << "</briefdescription>\n";
    }
    t << "        </param>\n";
    if (defArg) ++(*defAli);
  }
  delete defAli;
}

// A macro without an argument string is no function-like macro and gets no param. One with an
// argument string but no parsed arguments gets a single empty param, which keeps the two cases
// apart for the reader.
void writeDefineParams(FTextStream &t, MemberDef *md)
{
  if (qstrlen(md->argsString()) == 0) return;
  ArgumentList *al = md->argumentList();
  if (al == 0 || al->count() == 0)
  {
    t << "        <param></param>\n";
    return;
  }
  // The name of a macro parameter is found in the argument's type field, since a lone word is
  // taken for a type. MAX(a,b) therefore gives two params with the defnames "a" and "b".
  QListIterator<Argument> ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
    t << "        <param><defname>" << convertToXML(a->type) << "</defname></param>\n";
}

// Each value goes to both streams: a member line in the index, beside the enum's own line, and an
// enumvalue element inside the enum's memberdef. It must run while that memberdef is open.
void writeEnumValues(FTextStream &ti, FTextStream &t, MemberDef *md)
{
  MemberList *enumFields = md->enumFieldList();
  if (enumFields == 0) return;
  MemberListIterator emli(*enumFields);
  for (MemberDef *emd; (emd = emli.current()); ++emli)
  {
    QCString id = memberRefId(emd);
    ti << "    <member refid=\"" << convertToXML(id) << "\" kind=\"enumvalue\"><name>" << convertToXML(emd->name())
       << "</name></member>\n";
    t << "        <enumvalue id=\"" << convertToXML(id) << "\" prot=\"" << protectionWord(emd->protection()) << "\">\n";
    t << "          <name>" << convertToXML(emd->name()) << "</name>\n";
    if (!emd->initializer().isEmpty())
      t << "          <initializer>" << convertToXML(emd->initializer()) << "</initializer>\n";
    t << "          <briefdescription>\n";
    writeXMLDocBlock(t, emd->briefFile(), emd->briefLine(), emd->getOuterScope(), emd, emd->briefDescription());
    t << "          </briefdescription>\n";
    t << "          <detaileddescription>\n";
    writeXMLDocBlock(t, emd->docFile(), emd->docLine(), emd->getOuterScope(), emd, emd->documentation());
    t << "          </detaileddescription>\n";
    t << "        </enumvalue>\n";
  }
}

// A definition line of -1 means that the place is unknown, and the whole element is left out. The
// body attributes depend on the body's first line only, so bodyend is written as it stands, even
// when it is -1.
void writeLocation(FTextStream &t, MemberDef *md)
{
  if (md->getDefLine() == -1) return;
  t << "        <location file=\"" << convertToXML(md->getDefFileName()) << "\" line=\"" << md->getDefLine()
    << "\" column=\"" << md->getDefColumn() << "\"";
  if (md->getStartBodyLine() != -1)
  {
    FileDef *bodyDef = md->getBodyDef();
    if (bodyDef) t << " bodyfile=\"" << convertToXML(bodyDef->absFilePath()) << "\"";
    t << " bodystart=\"" << md->getStartBodyLine() << "\" bodyend=\"" << md->getEndBodyLine() << "\"";
  }
  t << "/>\n";
}

void writeMemberReferences(FTextStream &t, MemberDef *md, Definition *def)
{
  // The two dictionaries are independent and either may be null. The element name alone tells the
  // directions apart.
  MemberSDict *mdict = md->getReferencesMembers();
  if (mdict)
  {
    MemberSDict::Iterator mdi(*mdict);
    for (MemberDef *rmd; (rmd = mdi.current()); ++mdi) writeMemberReference(t, def, rmd, "references");
  }
  mdict = md->getReferencedByMembers();
  if (mdict)
  {
    MemberSDict::Iterator mdi(*mdict);
    for (MemberDef *rmd; (rmd = mdi.current()); ++mdi) writeMemberReference(t, def, rmd, "referencedby");
  }
}

} // namespace

// The dictionary is asked first, then the short group table is searched in turn. The result points
// to static text, and is null for an unknown list type.
const char *xmlSectionKind(int listType)
{
  const char *kind = g_xmlSectionMapper.find(listType);
  if (kind) return kind;
  for (const SectionKindRow &r : g_groupSectionKinds)
    if (r.type == listType) return r.kind;
  return 0;
}

// Writes the member's line to the index and its full memberdef to the compound's file. `def` is
// the compound being written, which is not always the member's own scope: it sets the context for
// links and, for a group, the id. The result is false when the member is not to be written, and
// neither stream is touched then.
bool generateXMLForMember(MemberDef *md, FTextStream &ti, FTextStream &t, Definition *def)
{
  if (!isWritten(md)) return false;
  int type = (int)md->memberType();
  // Checked before the table is used; a member type beyond its end gives an empty kind and is
  // treated as no function.
  bool known = type >= 0 && type < (int)(sizeof(g_memberKinds) / sizeof(g_memberKinds[0]));
  const char *memType = known ? g_memberKinds[type].kind : "";
  bool isFunc = known && g_memberKinds[type].isFunc;
  MemberType mt = md->memberType();

  QCString refId = memberRefId(md);
  ti << "    <member refid=\"" << convertToXML(refId) << "\" kind=\"" << memType << "\"><name>"
     << convertToXML(md->name()) << "</name></member>\n";

  QCString id = refId;
  GroupDef *gd = md->getGroupDef();
  // In a group's file the id is built on the group's file base, while the index line above keeps
  // the member's own reference id.
  if (gd && def->definitionType() == Definition::TypeGroup) id = gd->getOutputFileBase() + "_1" + md->anchor();
  t << "      <memberdef kind=\"" << memType << "\" id=\"" << convertToXML(id) << "\" prot=\""
    << protectionWord(md->protection()) << "\" static=\"" << yesNo(md->isStatic()) << "\"";
  if (isFunc)
  {
    ArgumentList *al = md->argumentList();
    // The argument list may be missing, which counts as not const.
    t << " const=\"" << yesNo(al && al->constSpecifier) << "\"";
    t << " explicit=\"" << yesNo(md->isExplicit()) << "\"";
    t << " inline=\"" << yesNo(md->isInline()) << "\"";
    writeFlagsIfSet(t, md, g_funcFlags);
    t << " virt=\"" << virtualnessWord(md->virtualness()) << "\"";
  }
  if (mt == MemberType_Variable)
  {
    t << " mutable=\"" << yesNo(md->isMutable()) << "\"";
    writeFlagsIfSet(t, md, g_variableFlags);
  }
  else if (mt == MemberType_Property)
  {
    writeFlagsYesNo(t, md, g_propertyFlags);
    for (const FlagRow &r : g_accessors)
    {
      if ((md->*r.flag)())
      {
        t << " accessor=\"" << r.name << "\"";
        break;
      }
    }
  }
  else if (mt == MemberType_Event)
  {
    writeFlagsYesNo(t, md, g_eventFlags);
  }
  t << ">\n";

  bool isDefOrEnum = mt == MemberType_Define || mt == MemberType_Enumeration;
  // a typedef has template parameters only as an alias template
  if (!isDefOrEnum) writeMemberTemplateLists(md, t);
  // Defines and enums have no type, definition or argsstring. A define's arguments appear as param
  // elements instead, and an enum's values as enumvalue elements.
  if (!isDefOrEnum)
  {
    QCString typeStr = md->typeString();
    // Works on a local copy; the definition element below still shows the qualifiers.
    stripQualifiers(typeStr);
    t << "        <type>";
    writeLinked(t, def, md->getBodyDef(), md, typeStr);
    t << "</type>\n";
    t << "        <definition>" << convertToXML(md->definition()) << "</definition>\n";
    t << "        <argsstring>" << convertToXML(md->argsString()) << "</argsstring>\n";
  }
  t << "        <name>" << convertToXML(md->name()) << "</name>\n";
  if (mt == MemberType_Property)
  {
    if (md->isReadable()) t << "        <read>" << convertToXML(md->getReadAccessor()) << "</read>\n";
    if (md->isWritable()) t << "        <write>" << convertToXML(md->getWriteAccessor()) << "</write>\n";
  }
  if (mt == MemberType_Variable && qstrlen(md->bitfieldString()) > 0)
  {
    QCString bitfield = md->bitfieldString();
    // The stored text may begin with the colon of the declaration, so ":3" becomes "3". The length
    // test above makes sure that there is a first character to look at.
    if (bitfield.at(0) == ':') bitfield = bitfield.mid(1);
    t << "        <bitfield>" << convertToXML(bitfield) << "</bitfield>\n";
  }
  MemberDef *rmd = md->reimplements();
  if (rmd)
    t << "        <reimplements refid=\"" << convertToXML(memberRefId(rmd)) << "\">" << convertToXML(rmd->name())
      << "</reimplements>\n";
  MemberList *rbml = md->reimplementedBy();
  if (rbml)
  {
    MemberListIterator mli(*rbml);
    for (MemberDef *m; (m = mli.current()); ++mli)
      t << "        <reimplementedby refid=\"" << convertToXML(memberRefId(m)) << "\">" << convertToXML(m->name())
        << "</reimplementedby>\n";
  }
  if (isFunc)
    writeFunctionParams(t, md, def);
  else if (mt == MemberType_Define)
    writeDefineParams(t, md);
  if (mt == MemberType_Enumeration) writeEnumValues(ti, t, md);
  // Long initializers, such as big tables, would swell the file, so one of 2000 characters or more
  // is left out entirely and not cut short.
  if (md->initializer().length() > 0 && md->initializer().length() < 2000)
  {
    t << "        <initializer>";
    writeLinked(t, def, md->getBodyDef(), md, md->initializer());
    t << "</initializer>\n";
  }
  if (qstrlen(md->excpString()) > 0)
  {
    t << "        <exceptions>";
    writeLinked(t, def, md->getBodyDef(), md, md->excpString());
    t << "</exceptions>\n";
  }
  writeDescription(t, "briefdescription", md->briefFile(), md->briefLine(), md->getOuterScope(), md,
                   md->briefDescription());
  writeDescription(t, "detaileddescription", md->docFile(), md->docLine(), md->getOuterScope(), md,
                   md->documentation());
  writeDescription(t, "inbodydescription", md->inbodyFile(), md->inbodyLine(), md->getOuterScope(), md,
                   md->inbodyDocumentation());
  writeLocation(t, md);
  writeMemberReferences(t, md, def);
  t << "      </memberdef>\n";
  return true;
}

// Runs over the list twice: once to count what will be written, so that an empty section is never
// opened, and once to write it. Both loops have to skip the same members. Null is accepted for
// `ml`, which writes nothing, and for the kind, the id and the texts.
void generateXMLSection(Definition *d, FTextStream &ti, FTextStream &t, MemberList *ml, const char *kind,
                        const char *header, const char *documentation, const char *id, const MemberGroup *group)
{
  if (ml == 0) return;
  // Only members the member writer puts out count: the schema wants a
  // memberdef in every section.
  bool isFile = d->definitionType() == Definition::TypeFile;
  int count = 0;
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli)
  {
    if (isFile && md->getNamespaceDef()) continue; // its namespace's file carries it
    if (isWritten(md)) count++;
  }
  if (count == 0) return;
  t << "      <sectiondef kind=\"" << (kind ? kind : "") << "\"";
  if (id) t << " id=\"" << convertToXML(id) << "\"";
  t << ">\n";
  if (header && *header) t << "      <header>" << convertToXML(header) << "</header>\n";
  if (documentation && *documentation)
  {
    t << "      <description>";
    // messages about a group's text name where it was written
    if (group && !group->docFile().isEmpty())
      writeXMLDocBlock(t, group->docFile(), group->docLine(), d, 0, documentation,
                       group->docPlaces().empty() ? 0 : &group->docPlaces());
    else
      writeXMLDocBlock(t, d->docFile(), d->docLine(), d, 0, documentation);
    t << "</description>\n";
  }
  // The iterator stands past the end after the count and has to be rewound.
  for (mli.toFirst(); (mli.current()); ++mli)
  {
    MemberDef *md = mli.current();
    if (isFile && md->getNamespaceDef()) continue;
    generateXMLForMember(md, ti, t, d);
  }
  t << "      </sectiondef>\n";
}

// Lists the members by name, and under each name every member that bears it, such as overloads.
// The element is written even when the class has no such dictionary.
void writeListOfAllMembers(ClassDef *cd, FTextStream &t)
{
  t << "    <listofallmembers>\n";
  MemberNameInfoSDict *mnii = cd->memberNameInfoSDict();
  if (mnii)
  {
    MemberNameInfoSDict::Iterator mnii_it(*mnii);
    for (MemberNameInfo *mni = mnii_it.toFirst(); mni; mni = ++mnii_it)
    {
      for (uint i = 0; i < mni->count(); i++)
      {
        MemberInfo *mi = mni->at(i);
        MemberDef *md = mi->memberDef;
        if (md->name().at(0) == '@') continue; // an anonymous member
        // The protection is read from the MemberInfo and not from the member itself, as the same
        // member can be listed with another one here. The virtualness does come from the member.
        t << "      <member refid=\"" << convertToXML(memberRefId(md)) << "\" prot=\"" << protectionWord(mi->prot)
          << "\" virt=\"" << virtualnessWord(md->virtualness()) << "\"";
        if (!mi->ambiguityResolutionScope.isEmpty())
          t << " ambiguityscope=\"" << convertToXML(mi->ambiguityResolutionScope) << "\"";
        t << "><scope>" << convertToXML(cd->name()) << "</scope><name>" << convertToXML(md->name())
          << "</name></member>\n";
      }
    }
  }
  t << "    </listofallmembers>\n";
}

//---------------------------------------------------------------------------
// Compound files

namespace
{

// Serves both as the message handed to the file classes and as the wording reportXmlFile
// substitutes, so its one %s must stay the file name.
const char *const g_openFailure = "Cannot open file %s for writing!\n";

// The replacement routine's reporter for the XML files: a target it refuses
// to open (a directory, a link) is reported in the XML output's own words;
// any other failure as the routine words it.
void reportXmlFile(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  // The first 13 characters of the format, "Cannot write ", are what marks a refused target. The
  // first argument is then read as the file name, so formats with this beginning must pass a C
  // string first.
  if (qstrncmp(fmt, "Cannot write ", 13) == 0)
  {
    const char *name = va_arg(args, const char *);
    va_end(args);
    err(g_openFailure, name);
    return;
  }
  // Other messages are formatted here and cut at 4095 characters, with the terminating zero in the
  // last place.
  char text[4096];
  vsnprintf(text, sizeof(text), fmt, args);
  va_end(args);
  // The text is passed as an argument and not as the format, so that a percent sign in a file name
  // is not taken for a directive.
  err("%s", text);
}

//! One compound file of the XML output, written through a temporary and
//! moved into place when complete.
struct XmlFile : ReplaceTextFile
{
  XmlFile() : ReplaceTextFile(reportXmlFile, g_openFailure) {}
};

QCString xmlOutputPath(const QCString &id) { return options().XML_OUTPUT + "/" + id + ".xml"; }

// Leaves the compound element open: the member lines written while the body is produced have to
// land inside it. writeIndexEnd must follow on every path.
void writeIndexStart(FTextStream &ti, const QCString &id, const char *kind, const QCString &name)
{
  ti << "  <compound refid=\"" << convertToXML(id) << "\" kind=\"" << kind << "\"><name>" << convertToXML(name)
     << "</name>\n";
}

void writeIndexEnd(FTextStream &ti) { ti << "  </compound>\n"; }

//! Opens the compound's file after its index line; false (the entry closed
//! at once, the failure reported) when it cannot be opened.
bool openCompound(XmlFile &f, FTextStream &ti, const QCString &id, const char *kind, const QCString &name)
{
  writeIndexStart(ti, id, kind, name);
  if (!f.open(xmlOutputPath(id)))
  {
    writeIndexEnd(ti);
    return false;
  }
  writeXMLHeader(f.t());
  return true;
}

// Ends what openCompound and the compounddef start have opened. The commit comes after the last
// write, as it puts the file in place, and the index entry is closed whatever its result.
void closeCompound(XmlFile &f, FTextStream &ti)
{
  f.t() << "  </compounddef>\n";
  f.t() << "</lumenta>\n";
  f.commit();
  writeIndexEnd(ti);
}

void writeCompoundDefStart(FTextStream &t, const QCString &id, const char *kind, const QCString &name)
{
  t << "  <compounddef id=\"" << convertToXML(id) << "\" kind=\"" << kind << "\">\n";
  t << "    <compoundname>" << convertToXML(name) << "</compoundname>\n";
}

void writeDescriptions(FTextStream &t, Definition *d, bool brief = true)
{
  if (brief)
  {
    t << "    <briefdescription>\n";
    writeXMLDocBlock(t, d->briefFile(), d->briefLine(), d, 0, d->briefDescription());
    t << "    </briefdescription>\n";
  }
  t << "    <detaileddescription>\n";
  writeXMLDocBlock(t, d->docFile(), d->docLine(), d, 0, d->documentation());
  t << "    </detaileddescription>\n";
}

//! The member sections of a compound: its user groups, then its lists.
void writeMemberSections(Definition *d, const QList<MemberList> &lists, MemberGroupSDict *groups, FTextStream &ti,
                         FTextStream &t, bool isClass)
{
  if (groups)
  {
    // The id handed on is a temporary string; it lives until generateXMLSection returns, which is
    // as long as the pointer to it is used.
    MemberGroupSDict::Iterator mgli(*groups);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
      generateXMLSection(d, ti, t, mg->members(), "user-defined", mg->header(), mg->documentation(),
                         d->getOutputFileBase() + "_1" + mg->anchor(), mg);
  }
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    int type = (int)ml->listType();
    // List types carry flag bits. A class takes each list that is not a detailed one, and other
    // compounds take only declaration lists; without the filter a member held in both sorts would
    // be written twice.
    bool wanted = isClass ? (type & MemberListType_detailedLists) == 0 : (type & MemberListType_declarationLists) != 0;
    if (wanted) generateXMLSection(d, ti, t, ml, xmlSectionKind(type));
  }
}

// An include that was not resolved has no FileDef and still gets its element, with the name but no
// refid. The same goes for a file known only by reference, as no compound file is written for it.
void writeIncludeElement(FTextStream &t, const char *tag, FileDef *fd, const QCString &name, bool local)
{
  t << "    <" << tag;
  if (fd && !fd->isReference()) t << " refid=\"" << convertToXML(fd->getOutputFileBase()) << "\"";
  t << " local=\"" << yesNo(local) << "\">" << convertToXML(name) << "</" << tag << ">\n";
}

void writeIncludeList(FTextStream &t, const char *tag, QList<IncludeInfo> *list)
{
  if (list == 0) return;
  QListIterator<IncludeInfo> ili(*list);
  for (IncludeInfo *inc; (inc = ili.current()); ++ili)
    writeIncludeElement(t, tag, inc->fileDef, inc->includeName, inc->local);
}

// A page in a group gets its name added to its file base, so "group_a" and "intro" give
// "group_a_intro". This keeps apart pages that share the group's base. A page with the id "index"
// is renamed, because index.xml is the index of the whole output.
QCString pageId(PageDef *pd)
{
  QCString id = pd->getOutputFileBase();
  if (pd->getGroupDef()) id += "_" + pd->name();
  if (id == "index") id = "indexpage";
  return id;
}

//! Whether the class has a compound file of its own: a link to any other
//! one would name no id.
bool hasXmlCompound(ClassDef *cd)
{
  // generateXMLForClass uses this same test to decide whether to write a file, so a condition
  // changed here changes the files and the references to them together.
  return !cd->isReference() && !cd->isHidden() && !hasAnonymousScope(cd->name()) && cd->templateMaster() == 0 &&
         !cd->isArtificial();
}

void writeCompoundRef(FTextStream &t, const char *tag, BaseClassDef *bcd, bool withRefid, const QCString &name)
{
  t << "    <" << tag;
  if (withRefid) t << " refid=\"" << convertToXML(classOutputFileBase(bcd->classDef)) << "\"";
  // Package protection is not expected for an inheritance relation. If the run goes on after the
  // assertion, the attribute is written empty.
  if (bcd->prot == Package) ASSERT(0);
  t << " prot=\"" << (bcd->prot == Package ? "" : protectionWord(bcd->prot)) << "\"";
  t << " virt=\"" << virtualnessWord(bcd->virt) << "\">" << convertToXML(name) << "</" << tag << ">\n";
}

void writeClassLocation(FTextStream &t, ClassDef *cd)
{
  t << "    <location file=\"" << convertToXML(cd->getDefFileName()) << "\" line=\"" << cd->getDefLine()
    << "\" column=\"" << cd->getDefColumn() << "\"";
  if (cd->getStartBodyLine() != -1)
  {
    FileDef *bodyDef = cd->getBodyDef();
    if (bodyDef) t << " bodyfile=\"" << convertToXML(bodyDef->absFilePath()) << "\"";
    t << " bodystart=\"" << cd->getStartBodyLine() << "\" bodyend=\"" << cd->getEndBodyLine() << "\"";
  }
  t << "/>\n";
}

} // namespace

void writeInnerClasses(const ClassSDict *cl, FTextStream &t)
{
  if (cl == 0) return;
  ClassSDict::Iterator cli(*cl);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    // a class extension is part of its class, which lists its members
    if (!hasXmlCompound(cd)) continue;
    t << "    <innerclass refid=\"" << convertToXML(classOutputFileBase(cd)) << "\" prot=\""
      << protectionWord(cd->protection()) << "\">" << convertToXML(cd->name()) << "</innerclass>\n";
  }
}

void writeInnerNamespaces(const NamespaceSDict *nl, FTextStream &t)
{
  if (nl == 0) return;
  NamespaceSDict::Iterator nli(*nl);
  for (NamespaceDef *nd; (nd = nli.current()); ++nli)
  {
    if (nd->isHidden() || hasAnonymousScope(nd->name())) continue;
    t << "    <innernamespace refid=\"" << convertToXML(nd->getOutputFileBase()) << "\">" << convertToXML(nd->name())
      << "</innernamespace>\n";
  }
}

void writeInnerFiles(const FileList *fl, FTextStream &t)
{
  if (fl == 0) return;
  QListIterator<FileDef> fli(*fl);
  for (FileDef *fd; (fd = fli.current()); ++fli)
    t << "    <innerfile refid=\"" << convertToXML(fd->getOutputFileBase()) << "\">" << convertToXML(fd->name())
      << "</innerfile>\n";
}

void writeInnerPages(const PageSDict *pl, FTextStream &t)
{
  if (pl == 0) return;
  PageSDict::Iterator pli(*pl);
  for (PageDef *pd; (pd = pli.current()); ++pli)
  {
    QCString id = pd->getOutputFileBase();
    if (pd->getGroupDef()) id += "_" + pd->name();
    t << "    <innerpage refid=\"" << convertToXML(id) << "\">" << convertToXML(pd->title()) << "</innerpage>\n";
  }
}

void writeInnerGroups(const GroupList *gl, FTextStream &t)
{
  if (gl == 0) return;
  QListIterator<GroupDef> gli(*gl);
  for (GroupDef *sgd; (sgd = gli.current()); ++gli)
    t << "    <innergroup refid=\"" << convertToXML(sgd->getOutputFileBase()) << "\">"
      << convertToXML(sgd->groupTitle()) << "</innergroup>\n";
}

void writeInnerDirs(const DirList *dl, FTextStream &t)
{
  if (dl == 0) return;
  QListIterator<DirDef> dli(*dl);
  for (DirDef *subdir; (subdir = dli.current()); ++dli)
    t << "    <innerdir refid=\"" << convertToXML(subdir->getOutputFileBase()) << "\">"
      << convertToXML(subdir->displayName()) << "</innerdir>\n";
}

namespace
{

// A graph's nodes inside the element `name`, unless the graph is trivial;
// built whether or not dot draws anything.
template <class Graph>
void writeGraphElement(FTextStream &t, const char *name, const Graph &graph)
{
  if (graph.isTrivial()) return;
  t << "    <" << name << ">\n";
  graph.writeXML(t);
  t << "    </" << name << ">\n";
}

} // namespace

// Writes one class. The compounddef start tag is built here and not by writeCompoundDefStart
// because a class has further attributes, its protection and the final, sealed and abstract flags,
// which have to be in place before the tag is closed.
void generateXMLForClass(ClassDef *cd, FTextStream &ti)
{
  if (!hasXmlCompound(cd)) return;
  msg("Generating XML output for class %s\n", cd->name().data());
  QCString id = classOutputFileBase(cd);
  QCString kind = cd->compoundTypeString();
  XmlFile f;
  // On failure openCompound has closed the index entry already, so the only thing left to do is
  // return; closeCompound would end the entry a second time.
  if (!openCompound(f, ti, id, kind, cd->name())) return;
  FTextStream &t = f.t();
  t << "  <compounddef id=\"" << convertToXML(id) << "\" kind=\"" << kind << "\" prot=\""
    << protectionWord(cd->protection()) << "\"";
  if (cd->isFinal()) t << " final=\"yes\"";
  if (cd->isSealed()) t << " sealed=\"yes\"";
  if (cd->isAbstract()) t << " abstract=\"yes\"";
  t << ">\n";
  t << "    <compoundname>" << convertToXML(cd->name()) << "</compoundname>\n";
  if (cd->baseClasses())
  {
    QListIterator<BaseClassDef> bcli(*cd->baseClasses());
    for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
    {
      // A base with template specifiers is shown with them inserted into its name; any other one
      // goes by its display name.
      QCString name = !bcd->templSpecifiers.isEmpty()
                          ? insertTemplateSpecifierInScope(bcd->classDef->name(), bcd->templSpecifiers)
                          : bcd->classDef->displayName();
      writeCompoundRef(t, "basecompoundref", bcd, bcd->classDef->isLinkable(), name);
    }
  }
  if (cd->subClasses())
  {
    QListIterator<BaseClassDef> bcli(*cd->subClasses());
    for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
      writeCompoundRef(t, "derivedcompoundref", bcd, hasXmlCompound(bcd->classDef), bcd->classDef->displayName());
  }
  IncludeInfo *ii = cd->includeInfo();
  if (ii)
  {
    QCString nm = ii->includeName;
    // When the include carries no name of its own, the documented name of the file takes its
    // place. If that is empty too, no includes element is written.
    if (nm.isEmpty() && ii->fileDef) nm = ii->fileDef->docName();
    if (!nm.isEmpty()) writeIncludeElement(t, "includes", ii->fileDef, nm, ii->local);
  }
  writeInnerClasses(cd->getClassSDict(), t);
  writeTemplateList(cd, t);
  writeMemberSections(cd, cd->getMemberLists(), cd->getMemberGroupSDict(), ti, t, true);
  writeDescriptions(t, cd);
  {
    // The block ends the life of both graphs before the rest of the class is written.
    DotClassGraph inheritanceGraph(cd, DotNode::Inheritance);
    writeGraphElement(t, "inheritancegraph", inheritanceGraph);
    DotClassGraph collaborationGraph(cd, DotNode::Collaboration);
    writeGraphElement(t, "collaborationgraph", collaborationGraph);
  }
  writeClassLocation(t, cd);
  writeListOfAllMembers(cd, t);
  closeCompound(f, ti);
}

void generateXMLForNamespace(NamespaceDef *nd, FTextStream &ti)
{
  if (nd->isReference() || nd->isHidden()) return;
  QCString id = nd->getOutputFileBase();
  XmlFile f;
  if (!openCompound(f, ti, id, "namespace", nd->name())) return;
  FTextStream &t = f.t();
  writeCompoundDefStart(t, id, "namespace", nd->name());
  writeInnerClasses(nd->getClassSDict(), t);
  writeInnerNamespaces(nd->getNamespaceSDict(), t);
  writeMemberSections(nd, nd->getMemberLists(), nd->getMemberGroupSDict(), ti, t, false);
  writeDescriptions(t, nd);
  t << "    <location file=\"" << convertToXML(nd->getDefFileName()) << "\" line=\"" << nd->getDefLine()
    << "\" column=\"" << nd->getDefColumn() << "\"/>\n";
  closeCompound(f, ti);
}

// Writes one source file: its includes in both directions, the include graphs, its contents and,
// on request, a listing.
void generateXMLForFile(FileDef *fd, FTextStream &ti)
{
  if (fd->isReference()) return;
  QCString id = fd->getOutputFileBase();
  XmlFile f;
  if (!openCompound(f, ti, id, "file", fd->name())) return;
  FTextStream &t = f.t();
  writeCompoundDefStart(t, id, "file", fd->name());
  writeIncludeList(t, "includes", fd->includeFileList());
  writeIncludeList(t, "includedby", fd->includedByFileList());
  {
    // The second argument picks the direction: FALSE follows the files this one includes, TRUE
    // those that include it.
    DotInclDepGraph incDepGraph(fd, FALSE);
    writeGraphElement(t, "incdepgraph", incDepGraph);
    DotInclDepGraph invIncDepGraph(fd, TRUE);
    writeGraphElement(t, "invincdepgraph", invIncDepGraph);
  }
  if (fd->getClassSDict()) writeInnerClasses(fd->getClassSDict(), t);
  if (fd->getNamespaceSDict()) writeInnerNamespaces(fd->getNamespaceSDict(), t);
  writeMemberSections(fd, fd->getMemberLists(), fd->getMemberGroupSDict(), ti, t, false);
  writeDescriptions(t, fd);
  // The listing repeats the whole source text with markup, so it is written only when the option
  // asks for it.
  if (options().XML_PROGRAMLISTING)
  {
    t << "    <programlisting>\n";
    writeXMLCodeBlock(t, fd);
    t << "    </programlisting>\n";
  }
  t << "    <location file=\"" << convertToXML(fd->getDefFileName()) << "\"/>\n";
  closeCompound(f, ti);
}

void generateXMLForGroup(GroupDef *gd, FTextStream &ti)
{
  if (gd->isReference()) return;
  QCString id = gd->getOutputFileBase();
  XmlFile f;
  if (!openCompound(f, ti, id, "group", gd->name())) return;
  FTextStream &t = f.t();
  writeCompoundDefStart(t, id, "group", gd->name());
  t << "    <title>" << convertToXML(gd->groupTitle()) << "</title>\n";
  writeInnerFiles(gd->getFiles(), t);
  writeInnerClasses(gd->getClasses(), t);
  writeInnerNamespaces(gd->getNamespaces(), t);
  writeInnerPages(gd->getPages(), t);
  writeInnerGroups(gd->getSubGroups(), t);
  // Passing the group as the definition is what makes generateXMLForMember build its ids on the
  // group.
  writeMemberSections(gd, gd->getMemberLists(), gd->getMemberGroupSDict(), ti, t, false);
  writeDescriptions(t, gd);
  closeCompound(f, ti);
}

void generateXMLForDir(DirDef *dd, FTextStream &ti)
{
  if (dd->isReference()) return;
  QCString id = dd->getOutputFileBase();
  XmlFile f;
  // The index and the compound name use the display name, while the location element below carries
  // the directory's full name().
  if (!openCompound(f, ti, id, "dir", dd->displayName())) return;
  FTextStream &t = f.t();
  writeCompoundDefStart(t, id, "dir", dd->displayName());
  writeInnerDirs(&dd->subDirs(), t);
  writeInnerFiles(dd->getFiles(), t);
  writeDescriptions(t, dd);
  t << "    <location file=\"" << convertToXML(dd->name()) << "\"/>\n";
  closeCompound(f, ti);
}

// Serves plain pages, examples and the main page. They differ in the kind, in where the title
// comes from and, for an example, in text added to the documentation.
void generateXMLForPage(PageDef *pd, FTextStream &ti, bool isExample)
{
  const char *kind = isExample ? "example" : "page";
  if (pd->isReference()) return;
  QCString id = pageId(pd);
  XmlFile f;
  if (!openCompound(f, ti, id, kind, pd->name())) return;
  FTextStream &t = f.t();
  writeCompoundDefStart(t, id, kind, pd->name());
  // The main page uses its own title unless that is empty or "notitle" in any case of letters, and
  // the project name otherwise. Any other page takes the title of the section filed under its
  // name, and has no title element when there is none.
  if (pd == Lumenta::mainPage)
  {
    QCString title;
    if (!pd->title().isEmpty() && pd->title().lower() != "notitle")
      title = filterTitle(pd->title());
    else
      title = options().PROJECT_NAME;
    t << "    <title>" << convertToXML(title) << "</title>\n";
  }
  else
  {
    SectionInfo *si = Lumenta::sectionDict ? Lumenta::sectionDict->find(pd->name()) : 0;
    if (si) t << "    <title>" << convertToXML(si->title) << "</title>\n";
  }
  writeInnerPages(pd->getSubPages(), t);
  t << "    <detaileddescription>\n";
  QCString doc = pd->documentation();
  // An example's source is brought in by a command added to its text, which the documentation
  // parser then carries out. The newline in front keeps the command apart from the last line of
  // the documentation. `doc` is a local string, so the page keeps its own text.
  if (isExample) doc += "\n\\include " + pd->name();
  writeXMLDocBlock(t, pd->docFile(), pd->docLine(), pd, 0, doc);
  t << "    </detaileddescription>\n";
  closeCompound(f, ti);
}

//---------------------------------------------------------------------------
// The driver

namespace
{

//! Writes one embedded fixed file into the XML output directory.
bool writeFixedFile(const char *resource, const char *fileName)
{
  // The result is null for an unknown resource name. That is tested before the target is opened,
  // so no file is begun for it.
  const Resource *r = findResource(resource);
  QCString path = options().XML_OUTPUT + "/" + fileName;
  ReplaceFile f(reportXmlFile);
  if (r == 0 || !f.open(path, g_openFailure)) return false;
  // The data is written by its stored size and not as a C string.
  f.file().writeBlock((const char *)r->data, r->size);
  return f.commit();
}

} // namespace

// The result is dropped: unlike the schema files, a script that cannot be written does not stop
// the output.
void writeCombineScript() { writeFixedFile("xml/combine.xslt", "combine.xslt"); }

// Runs the whole output in a set order: subdirectories, schema files, the index start, the
// compounds kind by kind, then the index end. The model has to be complete beforehand, as it is
// only read here. Each dictionary may be null, and its kind is then passed over.
void generateXML()
{
  QCString outputDirectory = options().XML_OUTPUT;
  if (options().CREATE_SUBDIRS)
  {
    // The subdirectories have to exist before the first compound file is opened in one of them.
    QDir dir(outputDirectory);
    createSubDirs(dir);
  }
  // The XML files name these schemas, and the writes also show early whether the output directory
  // can be used. If one fails, nothing further is produced.
  if (!writeFixedFile("xml/index.xsd", "index.xsd")) return;
  if (!writeFixedFile("xml/compound.xsd", "compound.xsd")) return;
  // Stays open while all compounds are written, as each adds its entry. Leaving before the commit
  // below means that the new index is not put in place.
  XmlFile index;
  if (!index.open(outputDirectory + "/index.xml")) return;
  FTextStream &ti = index.t();
  ti << "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n";
  ti << "<lumentaindex xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" ";
  ti << "xsi:noNamespaceSchemaLocation=\"index.xsd\" ";
  ti << "version=\"" << versionString << "\">\n";

  if (Lumenta::classSDict)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()); ++cli) generateXMLForClass(cd, ti);
  }
  if (Lumenta::namespaceSDict)
  {
    NamespaceSDict::Iterator nli(*Lumenta::namespaceSDict);
    for (NamespaceDef *nd; (nd = nli.current()); ++nli)
    {
      msg("Generating XML output for namespace %s\n", nd->name().data());
      generateXMLForNamespace(nd, ti);
    }
  }
  if (Lumenta::inputNameList)
  {
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn; (fn = fnli.current()); ++fnli)
    {
      // One file name can stand for several files in different directories, hence the inner loop.
      FileNameIterator fni(*fn);
      for (FileDef *fd; (fd = fni.current()); ++fni)
      {
        msg("Generating XML output for file %s\n", fd->name().data());
        generateXMLForFile(fd, ti);
      }
    }
  }
  if (Lumenta::groupSDict)
  {
    GroupSDict::Iterator gli(*Lumenta::groupSDict);
    for (GroupDef *gd; (gd = gli.current()); ++gli)
    {
      msg("Generating XML output for group %s\n", gd->name().data());
      generateXMLForGroup(gd, ti);
    }
  }
  if (Lumenta::pageSDict)
  {
    PageSDict::Iterator pdi(*Lumenta::pageSDict);
    for (PageDef *pd; (pd = pdi.current()); ++pdi)
    {
      msg("Generating XML output for page %s\n", pd->name().data());
      generateXMLForPage(pd, ti, FALSE);
    }
  }
  if (Lumenta::directories)
  {
    DirSDict::Iterator sdi(*Lumenta::directories);
    for (DirDef *dir; (dir = sdi.current()); ++sdi)
    {
      msg("Generate XML output for dir %s\n", dir->name().data());
      generateXMLForDir(dir, ti);
    }
  }
  if (Lumenta::exampleSDict)
  {
    PageSDict::Iterator pdi(*Lumenta::exampleSDict);
    for (PageDef *pd; (pd = pdi.current()); ++pdi)
    {
      msg("Generating XML output for example %s\n", pd->name().data());
      generateXMLForPage(pd, ti, TRUE);
    }
  }
  // The main page is kept outside the page dictionary's loop above and written last.
  // generateXMLForPage recognises it by its pointer.
  if (Lumenta::mainPage)
  {
    msg("Generating XML output for the main page\n");
    generateXMLForPage(Lumenta::mainPage, ti, FALSE);
  }
  ti << "</lumentaindex>\n";
  writeCombineScript();
  // The index is put in place last, after the files its entries refer to.
  index.commit();
}
