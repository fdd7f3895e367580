/*
 * Writes the symbol model as a DocBook 5 book: separate files for classes, namespaces, files,
 * groups, directories and pages, and an index file that draws them in with XInclude. A compound is
 * first written into a string, its declarations before its member entries; closeCompound() then
 * completes the file and adds its include line. Ids tie the parts together: links and entries
 * build them with the same helpers, and claiming an id keeps it from being given twice.
 * generateDocbook() sets up the id register and two shared sets before the first compound and ends
 * them after the last.
 */
#include "output/docbookgen.h"

#include <string.h>

#include <string>
#include <unordered_set>

#include "qdir.h"
#include "qgstring.h"
#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/outputfailure.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "doc/formula.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/definition.h"
#include "model/dirdef.h"
#include "model/docblockplace.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/membername.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "model/section.h"
#include "output/docbookvisitor.h"
#include "output/xmlgen.h"
#include "util/util.h"

namespace
{

const char *const g_docbookNs = "http://docbook.org/ns/docbook";
const char *const g_xlinkNs = "http://www.w3.org/1999/xlink";
const char *const g_xincludeNs = "http://www.w3.org/2001/XInclude";
const char *const g_openFailure = "Cannot open file %s for writing!\n";

//! One file of the DocBook output, written through a temporary and moved
//! into place when complete.
struct DocbookFile : ReplaceTextFile
{
  // open() is given the reporter and the message here, so the callers simply return when it fails.
  DocbookFile() : ReplaceTextFile(err, g_openFailure) {}
};

// The name may include a bucket folder, as file bases do with CREATE_SUBDIRS; the path starts from
// the option as it was given.
QCString docbookPath(const QCString &name) { return options().DOCBOOK_OUTPUT + "/" + name + ".xml"; }

//! The include line of file `name` in the file `from`: XInclude resolves the
//! reference against the including file, which may sit in a bucket folder.
void writeIncludeLine(FTextStream &ti, const QCString &from, const QCString &name, const char *indent = "        ")
{
  // The name counts from the output root, so the way from the including file back to the root
  // comes first. The xi prefix is declared on the element itself because the root elements written
  // here do not declare it.
  ti << indent << "<xi:include href=\"" << docbookHref(relativePathToRoot(from) + name + ".xml") << "\" xmlns:xi=\""
     << g_xincludeNs << "\"/>\n";
}

void writeLinked(FTextStream &t, Definition *scope, FileDef *fileScope, Definition *self, const char *text)
{
  linkifyText(TextGeneratorDocbookImpl(t), scope, fileScope, self, text);
}

} // namespace

//---------------------------------------------------------------------------
// Listings

void writeDocbookCodeString(FTextStream &t, const char *s, int &col) { writeMarkupCodeString(t, s, col, "&#32;"); }

// A line number of -1 means that no number is waiting to be written.
DocbookCodeGenerator::DocbookCodeGenerator(FTextStream &t) : m_t(t), m_lineNumber(-1), col(0), m_insideCodeLine(false)
{
}

// col goes in by reference and keeps the column from one piece of a line to the next.
void DocbookCodeGenerator::codify(const char *text) { writeDocbookCodeString(m_t, text, col); }

void DocbookCodeGenerator::writeCodeLink(const char *ref, const char *file, const char *anchor, const char *name,
                                         const char *tooltip)
{
  writeDocbookLink(m_t, ref, file, anchor, name, tooltip);
  // The link's text takes up columns too; text after it counts from there.
  col += name ? (int)qstrlen(name) : 0;
}

// Just remembers the number and the target; startCodeLine() writes them, so this call must come
// first. Without a compound id the number is written without a link.
void DocbookCodeGenerator::writeLineNumber(const char *, const char *compId, const char *anchorId, int l)
{
  m_lineNumber = l;
  if (compId == 0) return;
  m_refId = compId;
  if (anchorId) m_refId += (QCString) "_1" + anchorId;
}

void DocbookCodeGenerator::startCodeLine(bool)
{
  if (m_lineNumber != -1)
  {
    if (!m_refId.isEmpty()) m_t << "<link linkend=\"" << docbookId(m_refId) << "\">";
    m_t << m_lineNumber;
    if (!m_refId.isEmpty()) m_t << "</link>";
  }
  m_insideCodeLine = true;
  col = 0;
}

// Forgets the number and the target, so that a next line without its own writeLineNumber() shows
// neither.
void DocbookCodeGenerator::endCodeLine()
{
  m_t << "\n";
  m_lineNumber = -1;
  m_refId.resize(0);
  m_insideCodeLine = false;
}

void DocbookCodeGenerator::startCodeAnchor(const char *id) { m_t << "<anchor id=\"" << convertToXML(id) << "\">"; }

void DocbookCodeGenerator::endCodeAnchor() { m_t << "</anchor>"; }

// The kind of the token is dropped: keywords, comments and the rest look alike in the book.
void DocbookCodeGenerator::startFontClass(const char *) { m_t << "<emphasis>"; }

void DocbookCodeGenerator::endFontClass() { m_t << "</emphasis>"; }

// Ends a line that the listing left open; does nothing after a complete one.
void DocbookCodeGenerator::finish()
{
  if (m_insideCodeLine) endCodeLine();
}

void TextGeneratorDocbookImpl::writeString(const char *s, bool) const { m_t << convertToXML(s); }

void TextGeneratorDocbookImpl::writeLink(const char *extRef, const char *file, const char *anchor,
                                         const char *text) const
{
  writeDocbookLink(m_t, extRef, file, anchor, text, 0);
}

//---------------------------------------------------------------------------
// Shared writers

namespace
{

// Leaves the start tag open: the caller adds its attributes and the closing bracket.
void writeRootStart(FTextStream &t, const char *element)
{
  t << "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n";
  t << "<" << element << " xmlns=\"" << g_docbookNs << "\" version=\"5.0\" xmlns:xlink=\"" << g_xlinkNs << "\"";
}

} // namespace

void writeDocbookHeaderMainpage(FTextStream &t)
{
  writeRootStart(t, "chapter");
  t << ">\n";
}

void writeDocbookHeader_ID(FTextStream &t, const QCString &id)
{
  writeRootStart(t, "section");
  QCString xmlId = docbookId(id);
  // The result is not used, since the root's id is written in either case; what counts is that it
  // is taken before the body's texts are written.
  claimDocbookId(xmlId); // compound ids are unique; the texts' ids must not repeat them
  t << " xml:id=\"" << xmlId << "\">\n";
}

void writeDocbookLink(FTextStream &t, const char *, const char *compoundId, const char *anchorId, const char *text,
                      const char *)
{
  // An anchor is joined with "_1": "classA" and "a0" make "classA_1a0", the form in which
  // memberId() builds the entry's id. An empty anchor counts as none.
  QCString id = compoundId;
  if (anchorId && *anchorId) id += (QCString) "_1" + anchorId;
  t << "<link linkend=\"" << docbookId(id) << "\">" << convertToXML(text) << "</link>";
}

void writeDocbookDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope, MemberDef *md,
                          const QCString &text, const std::vector<DocBlockPlace> *places)
{
  // The stripped copy serves the test for an empty text; the parser gets the text with its leading
  // line breaks, as lineNr counts from its first line.
  QCString stext = text.stripWhiteSpace();
  if (stext.isEmpty()) return;
  DocNode *root = validatingParseDoc(fileName, lineNr, scope, md, text, FALSE, FALSE, 0, FALSE, FALSE, places);
  DocbookCodeGenerator *codeGen = new DocbookCodeGenerator(t);
  DocbookDocVisitor *visitor = new DocbookDocVisitor(t, *codeGen);
  root->accept(visitor);
  // The visitor was given a reference to the code generator, so it goes first.
  delete visitor;
  delete codeGen;
  delete root;
}

//---------------------------------------------------------------------------
// Member entries

namespace
{

//! The file base of a member's ids in `def`'s file: its group's in the
//! group's file, its own elsewhere.
QCString memberFileBase(MemberDef *md, Definition *def)
{
  if (md->getGroupDef() && def->definitionType() == Definition::TypeGroup)
    return md->getGroupDef()->getOutputFileBase();
  return memberOutputFileBase(md);
}

// Links and entries both take the id from here, so a change of its form stays consistent between
// them.
QCString memberId(MemberDef *md, Definition *def) { return memberFileBase(md, def) + "_1" + md->anchor(); }

// While the book is written: the grouped members that their group's file
// documents. Null outside a run, where every grouped member counts as such.
std::unordered_set<const MemberDef *> *g_groupDocumented = 0;

bool documentedInGroup(MemberDef *md)
{
  // A member without a group is settled here. With the set at hand, a grouped member counts just
  // when its group writes it.
  if (md->getGroupDef() == 0) return false;
  return g_groupDocumented == 0 || g_groupDocumented->count(md) > 0;
}

//! Whether `def`'s file holds the member's id. A grouped member's id is its
//! group's, so its class's file must not repeat it, unless the group does
//! not document it (a class shown inside its group).
bool ownsMemberId(MemberDef *md, Definition *def)
{
  // In a group's file a member of another group gets no id; in a class's or file's, one that its
  // group documents gets none.
  if (def->definitionType() == Definition::TypeGroup) return md->getGroupDef() == def;
  return !documentedInGroup(md);
}

//! Whether the documentation part writes an entry for the member, so that
//! a link to it leads somewhere.
bool hasDocEntry(MemberDef *md)
{
  // Must agree with writeMemberDocumentation(): the kinds that give false here write no entry
  // there, and their id goes to the declaration instead.
  switch (md->memberType())
  {
    case MemberType_Define: return !md->documentation().isEmpty();
    case MemberType_Variable: return md->getClassDef() == 0 || !md->documentation().isEmpty();
    case MemberType_Enumeration:
    case MemberType_Typedef:
    case MemberType_Function: return true;
    default: return false;
  }
}

//! The xml:id attribute of an entry, unless the id was given before.
void writeIdAttr(FTextStream &t, const QCString &id)
{
  // The first claim wins. A second entry with the same id is still written but without the
  // attribute, as an xml:id must be unique in the whole book.
  QCString xmlId = docbookId(id);
  if (claimDocbookId(xmlId)) t << " xml:id=\"" << xmlId << "\"";
}

void writeMemberLink(FTextStream &t, MemberDef *md, Definition *def)
{
  // A link needs a target, so a member without an entry appears as plain text. The blank in front
  // parts the name from the keyword or type before it.
  if (!hasDocEntry(md))
  {
    t << " " << convertToXML(md->name());
    return;
  }
  t << " <link linkend=\"" << docbookId(memberId(md, def)) << "\">" << convertToXML(md->name()) << "</link>";
}

// Differs from memberId() in that a value's own file base is used even in a group's file; the link
// in the declaration and the id of the enumerator both come from here.
QCString valueId(MemberDef *v) { return memberOutputFileBase(v) + "_1" + v->anchor(); }

void writeDefinitionPlace(FTextStream &t, Definition *d)
{
  // Leaves the paragraph open for the caller to close or go on with.
  t << "Definition at line " << d->getDefLine() << " of file " << convertToXML(stripPath(d->getDefFileName()));
}

void writeSectionStart(FTextStream &t, MemberDef *md, Definition *def)
{
  t << "            <section";
  // The section is written in either case; without the id, links lead to the file that owns it.
  if (ownsMemberId(md, def)) writeIdAttr(t, memberId(md, def));
  t << ">\n";
}

void writeMemberDoc(FTextStream &t, MemberDef *md)
{
  writeDocbookDocBlock(t, md->docFile(), md->docLine(), md->getOuterScope(), md, md->documentation());
}

//! The member's documentation as written, empty when it writes nothing
//! (a lone {@inheritDoc} with nothing to inherit, say).
QCString memberDocText(MemberDef *md)
{
  // Written into a string first, because a text that is not empty may still produce nothing.
  // Callers keep the result instead of asking twice: writing a text can claim ids, and a second
  // pass would find them taken.
  QGString doc;
  {
    FTextStream dt(&doc);
    writeMemberDoc(dt, md);
  }
  QCString text = doc.data();
  return text.stripWhiteSpace().isEmpty() ? QCString() : text;
}

void writeGeneratedFrom(FTextStream &t, MemberDef *md, const char *what)
{
  QCString file = convertToXML(stripPath(md->getDefFileName()));
  t << "                <para>";
  writeDefinitionPlace(t, md);
  t << "</para>\n";
  t << "                <para>The Documentation for this " << what
    << " was generated from the following file: </para>\n";
  t << "                <para><itemizedlist><listitem><para>" << file << "</para></listitem></itemizedlist></para>\n";
}

void writeMemberDeclaration(MemberDef *md, FTextStream &t, Definition *def)
{
  // A member without an entry of its own (an undocumented define, a
  // signal, ...) is described here alone, so links to it lead here.
  t << "            <para";
  // The declaration carries the id just when no entry will; otherwise it would take the id before
  // the entry is written and leave the entry without one.
  if (!hasDocEntry(md) && ownsMemberId(md, def)) writeIdAttr(t, memberId(md, def));
  t << ">\n";
  t << "                <itemizedlist>\n";
  t << "                    <listitem>\n";
  // The cases each open a paragraph that the line after the switch closes. A case that ends its
  // paragraph for the brief text opens another, so the tags stay in balance.
  switch (md->memberType())
  {
    case MemberType_Enumeration:
    {
      t << "                            <para>enum";
      writeMemberLink(t, md, def);
      MemberList *values = md->enumFieldList();
      if (values)
      {
        t << "{";
        bool first = true;
        MemberListIterator vi(*values);
        for (MemberDef *v; (v = vi.current()); ++vi)
        {
          if (!first) t << ", ";
          first = false;
          t << "<link linkend=\"" << docbookId(valueId(v)) << "\">" << convertToXML(v->name()) << "</link>";
          if (!v->initializer().isEmpty()) t << "=" << convertToXML(v->initializer());
        }
        t << "}";
      }
      break;
    }
    case MemberType_Define:
      t << "                            <para>#define";
      writeMemberLink(t, md, def);
      // A definition of 2000 characters or more is left out and just the name is shown.
      if (!md->initializer().isEmpty() && md->initializer().length() < 2000)
      {
        t << " ";
        writeLinked(t, def, md->getBodyDef(), md, md->initializer());
      }
      if (!md->briefDescription().isEmpty())
        t << "</para><para><emphasis>" << convertToXML(rawDocText(md->briefDescription())) << "</emphasis>\n";
      break;
    case MemberType_Variable:
      // A class attribute shows its whole declaration as plain text; a variable elsewhere has a
      // linked type and a link to its entry.
      if (md->getClassDef())
      {
        t << "                        <para>" << convertToXML(md->declaration());
        if (!md->briefDescription().isEmpty())
          t << "</para><para><emphasis>" << convertToXML(rawDocText(md->briefDescription())) << "</emphasis>";
      }
      else
      {
        t << "                        <para>";
        writeLinked(t, def, md->getBodyDef(), md, md->typeString());
        writeMemberLink(t, md, def);
      }
      break;
    case MemberType_Typedef:
      t << "                            <para>typedef ";
      writeLinked(t, def, md->getBodyDef(), md, md->typeString());
      t << " ";
      writeMemberLink(t, md, def);
      break;
    case MemberType_Function:
    {
      t << "                        <para>";
      writeLinked(t, def, md->getBodyDef(), md, md->typeString());
      writeMemberLink(t, md, def);
      t << " (\n";
      // Takes the declared parameters. Types are searched for names to link, parameter names are
      // just escaped; a function without parameters gets empty brackets.
      ArgumentList *declAl = md->declArgumentList();
      if (declAl && declAl->count() > 0)
      {
        bool first = true;
        ArgumentListIterator ali(*declAl);
        for (Argument *a; (a = ali.current()); ++ali)
        {
          if (!first) t << ", ";
          first = false;
          if (!a->type.isEmpty()) writeLinked(t, def, md->getBodyDef(), md, a->type);
          t << " ";
          if (!a->name.isEmpty()) t << convertToXML(a->name);
        }
      }
      t << ")";
      break;
    }
    default:
      // A list item is never empty: other kinds are listed by name.
      t << "                        <para>";
      writeMemberLink(t, md, def);
      break;
  }
  t << "</para>\n";
  t << "                    </listitem>\n";
  t << "                </itemizedlist>\n";
  t << "            </para>\n";
}

void writeEnumDocumentation(MemberDef *md, FTextStream &t, Definition *def)
{
  // Decided once for the enum and its values: if a group's file owns the enum, the enumerators
  // here get no ids either.
  bool withIds = ownsMemberId(md, def);
  writeSectionStart(t, md, def);
  t << "               <title>enum " << convertToXML(md->name()) << " </title>\n";
  // The section's own id has been claimed by now, so an id in the text cannot take it first.
  QCString doc = memberDocText(md);
  t << "               " << doc << "\n";
  MemberList *values = md->enumFieldList();
  if (values == 0 || values->count() == 0)
  {
    // no section is empty
    if (doc.isEmpty()) t << "                <para/>\n";
  }
  else
  {
    t << "                    <variablelist>\n";
    t << "                    <title>Enumerator:</title>\n";
    MemberListIterator vi(*values);
    for (MemberDef *v; (v = vi.current()); ++vi)
    {
      t << "                        <varlistentry";
      if (withIds) writeIdAttr(t, valueId(v));
      t << ">\n";
      t << "                            <term>" << convertToXML(v->name()) << "</term>\n";
      t << "                            <listitem>\n";
      t << "                                <para>" << convertToXML(rawDocText(v->briefDescription())) << "</para>\n";
      t << "                            </listitem>\n";
      t << "                        </varlistentry>\n";
    }
    t << "                     </variablelist>\n";
    t << "                <para>";
    writeDefinitionPlace(t, md);
    t << "\n";
    t << "                    <programlisting>\n";
    t << "{\n";
    // The first walk left the iterator at the end, hence the restart.
    for (vi.toFirst(); vi.current(); ++vi)
    {
      MemberDef *v = vi.current();
      t << convertToXML(v->name());
      if (!v->initializer().isEmpty()) t << "=" << convertToXML(v->initializer());
      t << ", \n";
    }
    t << "}" << convertToXML(md->name()) << ";\n";
    t << "                    </programlisting>\n";
    t << "                </para>\n";
  }
  t << "            </section>\n";
}

//! The entry of a define or a class attribute, with the place of its
//! definition; none without a detailed text. The entry carries the id its
//! links name.
void writeLocatedEntry(MemberDef *md, FTextStream &t, Definition *def, const char *element, const char *what)
{
  // The same condition as in hasDocEntry(), so that no link is written to an entry that is left
  // out here.
  if (md->documentation().isEmpty()) return;
  t << "            <" << element;
  if (ownsMemberId(md, def)) writeIdAttr(t, memberId(md, def));
  t << ">\n";
  t << "                <title>" << convertToXML(md->definition()) << "</title>";
  t << "                ";
  writeMemberDoc(t, md);
  t << "\n";
  writeGeneratedFrom(t, md, what);
  t << "            </" << element << ">\n";
}

void writeMemberDocumentation(MemberDef *md, FTextStream &t, Definition *def)
{
  switch (md->memberType())
  {
    case MemberType_Enumeration: writeEnumDocumentation(md, t, def); return;
    case MemberType_Define: writeLocatedEntry(md, t, def, "section", "define"); return;
    case MemberType_Variable:
      // A class attribute gets the located form and is done; other variables go on to the common
      // entry below, with or without a text.
      if (md->getClassDef())
      {
        writeLocatedEntry(md, t, def, "section", "struct");
        return;
      }
      break;
    case MemberType_Typedef:
    case MemberType_Function: break;
    // These kinds are described in the declaration part, which also carries their ids.
    default: return;
  }
  writeSectionStart(t, md, def);
  t << "                <title>" << convertToXML(md->definition());
  if (md->memberType() == MemberType_Function) t << " " << convertToXML(md->argsString());
  t << "</title>\n";
  // Brief text, detailed text or an empty paragraph: at least one of them follows the title,
  // because a DocBook section needs content.
  QCString doc = memberDocText(md);
  if (!md->briefDescription().isEmpty())
    t << "                <para><emphasis>" << convertToXML(rawDocText(md->briefDescription())) << "</emphasis></para>\n";
  else if (doc.isEmpty())
    t << "                <para/>\n";
  t << "                " << doc << "\n";
  t << "            </section>\n";
}

} // namespace

// Values are written with their enum. A hidden member is left out of both parts alike, so its
// declaration cannot link to an entry that is not there.
void generateDocbookForMember(MemberDef *md, FTextStream &t, Definition *def, bool detailed)
{
  if (md->memberType() == MemberType_EnumValue) return;
  if (md->isHidden()) return;
  if (detailed)
    writeMemberDocumentation(md, t, def);
  else
    writeMemberDeclaration(md, t, def);
}

//---------------------------------------------------------------------------
// Member sections

namespace
{

struct SectionTitleRow
{
  MemberListType type;
  const char *declaration;
  const char *documentation;
};

// A list without a row has no title of its own: in the documentation part its entries are written
// without a section around them, as happens with the public methods of a class.
const SectionTitleRow g_sectionTitles[] = {
    {MemberListType_decDefineMembers, "Defines", "Define Documentation"},
    {MemberListType_decTypedefMembers, "Typedefs", "Typedef Documentation"},
    {MemberListType_decEnumMembers, "Enumerations", "Enumeration Type documentation"},
    {MemberListType_decFuncMembers, "Functions", "Function Documentation"},
    {MemberListType_decVarMembers, "Variables", "Variable Documentation"},
    {MemberListType_pubAttribs, "Public Attributes", "Member Documentation"},
    {MemberListType_priAttribs, "Private Attributes", "Member Documentation"},
    {MemberListType_proAttribs, "Protected Attributes", "Member Documentation"},
};

const SectionTitleRow *sectionTitles(int listType)
{
  for (const SectionTitleRow &r : g_sectionTitles)
    if ((int)r.type == listType) return &r;
  return 0;
}

// A namespace member that is also in a file's list is written in the namespace's file; leaving it
// out here keeps its entry in one place.
bool writtenInList(MemberDef *md, Definition *d)
{
  return !(d->definitionType() == Definition::TypeFile && md->getNamespaceDef());
}

} // namespace

void generateDocbookSection(Definition *d, FTextStream &t, MemberList *ml, bool detailed, const char *header,
                            const char *documentation, const char *id, const MemberGroup *group)
{
  if (ml == 0) return;
  // Counts before writing, by the same test as the second walk, so that a list whose members are
  // passed over leaves no empty section. documented decides about the optional titles below.
  int count = 0, documented = 0;
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli)
  {
    if (!writtenInList(md, d)) continue;
    count++;
    if (!md->documentation().isEmpty()) documented++;
  }
  if (count == 0) return;
  const SectionTitleRow *titles = sectionTitles((int)ml->listType());
  QCString title = titles ? (detailed ? titles->documentation : titles->declaration) : "";
  // Sections throughout: DocBook lets a section follow a section, and no
  // section follow a simplesect.
  const char *wrapper = 0;
  if (!detailed)
  {
    wrapper = "section";
    t << "        <section";
    // The id comes from a member group, whose anchor it makes reachable; plain lists pass none.
    if (id) writeIdAttr(t, id);
    t << ">\n";
    t << "            <title>" << (header ? convertToXML(header) : title) << "</title>\n";
  }
  else if (!title.isEmpty())
  {
    // Class attributes and defines have entries just where they are documented, so without a
    // documented one the section would be a title with nothing under it. Functions and the like
    // have entries regardless.
    bool optional = title == "Member Documentation" || title == "Define Documentation";
    if (!optional || documented > 0)
    {
      wrapper = "section";
      t << "        <" << wrapper << ">\n";
      t << "            <title>" << title << "</title>\n";
    }
  }
  // messages about a group's text name where it was written
  if (documentation && group && !group->docFile().isEmpty())
    writeDocbookDocBlock(t, group->docFile(), group->docLine(), d, 0, documentation,
                         group->docPlaces().empty() ? 0 : &group->docPlaces());
  else if (documentation)
    writeDocbookDocBlock(t, d->docFile(), d->docLine(), d, 0, documentation);
  for (mli.toFirst(); mli.current(); ++mli)
  {
    MemberDef *md = mli.current();
    if (writtenInList(md, d)) generateDocbookForMember(md, t, d, detailed);
  }
  if (wrapper) t << "        </" << wrapper << ">\n";
}

//---------------------------------------------------------------------------
// Compound files

namespace
{

void writeInnerListStart(FTextStream &t, const char *title)
{
  t << "        <section>\n";
  t << "            <title> " << title << " </title>\n";
}

void writeInnerItem(FTextStream &t, const char *prefix, const QCString &target, const QCString &text)
{
  t << "            <para>\n";
  t << "                <itemizedlist>\n";
  t << "                    <listitem>\n";
  // The text is escaped here but the prefix is not, so a prefix must be plain text such as "file
  // ".
  t << "                        <para>" << prefix << "<link linkend=\"" << docbookId(target) << "\">"
    << convertToXML(text) << "</link></para>\n";
  t << "                    </listitem>\n";
  t << "                </itemizedlist>\n";
  t << "            </para>\n";
}

void writeInnerListEnd(FTextStream &t) { t << "        </section>\n"; }

// A class has an entry of its own where it has a page (a private class
// without EXTRACT_PRIVATE has none, as in HTML); a namespace wherever it is
// named.
bool listed(ClassDef *cd)
{
  // Used for the inner lists and by generateDocbookForClass(), so that both agree on which classes
  // are hidden, unnamed or without a page.
  return !cd->isHidden() && !hasAnonymousScope(cd->name()) && cd->isLinkableInProject();
}

bool listed(NamespaceDef *nd) { return !nd->isHidden() && !hasAnonymousScope(nd->name()); }

// The classes or namespaces of a scope that have entries of their own; a
// section without items would be empty, which DocBook does not allow.
template <class Dict, class D>
void writeDocbookInnerScopes(const Dict *dict, FTextStream &t, const char *title, QCString (*target)(D *))
{
  if (dict == 0) return;
  // The heading waits for the first item that is listed, and the end is written just if there was
  // one.
  bool started = false;
  typename Dict::Iterator it(*dict);
  for (D *d; (d = it.current()); ++it)
  {
    if (!listed(d)) continue;
    if (!started) writeInnerListStart(t, title);
    started = true;
    writeInnerItem(t, "struct ", target(d), d->name());
  }
  if (started) writeInnerListEnd(t);
}

QCString namespaceTarget(NamespaceDef *nd) { return nd->getOutputFileBase(); }

void writeDocbookInnerClasses(const ClassSDict *cl, FTextStream &t)
{
  // classOutputFileBase also gives the name and root id of the class's own file, so the links meet
  // it.
  writeDocbookInnerScopes<ClassSDict, ClassDef>(cl, t, "Classes", classOutputFileBase);
}

void writeDocbookInnerNamespaces(const NamespaceSDict *nl, FTextStream &t)
{
  writeDocbookInnerScopes<NamespaceSDict, NamespaceDef>(nl, t, "Namespaces", namespaceTarget);
}

void writeDocbookInnerFiles(const FileList *fl, FTextStream &t)
{
  if (fl == 0 || fl->count() == 0) return;
  writeInnerListStart(t, "Files");
  QListIterator<FileDef> fli(*fl);
  for (FileDef *fd; (fd = fli.current()); ++fli) writeInnerItem(t, "file ", fd->getOutputFileBase(), fd->name());
  writeInnerListEnd(t);
}

void writeDocbookInnerDirs(const DirList *dl, FTextStream &t)
{
  if (dl == 0 || dl->count() == 0) return;
  writeInnerListStart(t, "Directories");
  QListIterator<DirDef> dli(*dl);
  for (DirDef *dd; (dd = dli.current()); ++dli) writeInnerItem(t, "dir ", dd->getOutputFileBase(), dd->displayName());
  writeInnerListEnd(t);
}

void writeDocbookInnerGroups(const GroupList *gl, FTextStream &t)
{
  if (gl == 0 || gl->count() == 0) return;
  t << "    <section>\n";
  t << "        <title>Modules</title>\n";
  t << "    <para>\n";
  t << "        <itemizedlist>\n";
  QListIterator<GroupDef> gli(*gl);
  for (GroupDef *sgd; (sgd = gli.current()); ++gli)
    t << "            <listitem><para><link linkend=\"" << docbookId(sgd->getOutputFileBase()) << "\">"
      << convertToXML(sgd->groupTitle()) << "</link></para></listitem>\n";
  t << "        </itemizedlist>\n";
  t << "    </para>\n";
  t << "    </section>\n";
}

void writeDocbookInnerGroupFiles(const GroupList *gl, FTextStream &t, const QCString &from)
{
  if (gl == 0) return;
  QListIterator<GroupDef> gli(*gl);
  // A subgroup's file is drawn in here, by its parent, and generateDocbookForGroup() tells
  // closeCompound() to leave it out of the book.
  for (GroupDef *sgd; (sgd = gli.current()); ++gli) writeIncludeLine(t, from, sgd->getOutputFileBase(), "");
}

QCString pageName(PageDef *pd)
{
  QCString name = pd->getOutputFileBase();
  // A grouped page has the group's file base, so its own name is added; otherwise its file would
  // replace the group's.
  if (pd->getGroupDef()) name += "_" + pd->name();
  // The name "index" belongs to the book itself; the main page gets another file.
  if (name == "index") name = "mainpage";
  return name;
}

//! The pages of a list that this file includes: a page is included once,
//! by its parent page, else by its group, else by the book.
void writeDocbookInnerPages(const PageSDict *pl, FTextStream &t, const QCString &from, bool parentsOnly)
{
  // With parentsOnly a page that has a parent page is passed over, because that page's file
  // includes it. A page passes false for its own sub-pages.
  if (pl == 0) return;
  PageSDict::Iterator pli(*pl);
  for (PageDef *pd; (pd = pli.current()); ++pli)
    if (!parentsOnly || !pd->hasParentPage()) writeIncludeLine(t, from, pageName(pd), "");
}

//! The user member groups; their members are in no other list, so the
//! documentation part gives them their entries too.
void writeMemberGroups(Definition *d, MemberGroupSDict *groups, FTextStream &t, bool detailed = false)
{
  if (groups == 0) return;
  MemberGroupSDict::Iterator mgli(*groups);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
  {
    // The header, the text and the id belong to the declaration part; repeating them with the
    // entries would show the text twice.
    if (detailed)
      generateDocbookSection(d, t, mg->members(), true);
    else
      generateDocbookSection(d, t, mg->members(), false, mg->header(), mg->documentation(),
                             d->getOutputFileBase() + "_1" + mg->anchor(), mg);
  }
}

//! The member lists of `d` that a part shows: the declaration lists of a
//! namespace, file or group, the lists of a class but its documentation
//! ones.
void writeMemberLists(Definition *d, const QList<MemberList> &lists, FTextStream &t, bool isClass, bool detailed)
{
  QListIterator<MemberList> mli(lists);
  for (MemberList *ml; (ml = mli.current()); ++mli)
  {
    int type = (int)ml->listType();
    // A file's function list, 43 + 0x2000, passes the test with 0x2000, its twin 57 + 0x4000 does
    // not, so the pair is not written twice in one part. In a class the lists without 0x1000 pass,
    // such as the public attributes, 11.
    bool wanted = isClass ? (type & MemberListType_detailedLists) == 0 : (type & MemberListType_declarationLists) != 0;
    if (wanted) generateDocbookSection(d, t, ml, detailed);
  }
}

//! A section of a documentation text; none when the text writes nothing
//! (only commands such as \\ingroup), since a section may not be empty.
void writeTextSection(FTextStream &t, const char *title, Definition *d, const QCString &file, int line,
                      const QCString &text)
{
  // Saves parsing a blank text; the second test below catches one that has commands but no output.
  if (text.stripWhiteSpace().isEmpty()) return;
  QGString block;
  {
    FTextStream bt(&block);
    writeDocbookDocBlock(bt, file, line, d, 0, text);
  }
  if (QCString(block.data()).stripWhiteSpace().isEmpty()) return;
  t << "    <section>\n";
  t << "        <title>" << title << "</title>\n";
  t << block.data();
  t << "    </section>\n";
}

void writeBriefBlock(FTextStream &t, Definition *d)
{
  writeTextSection(t, "Brief Description", d, d->briefFile(), d->briefLine(), d->briefDescription());
}

//! The detailed block of a class or namespace, with its place of definition.
void writeDetailedBlock(FTextStream &t, Definition *d)
{
  if (d->documentation().isEmpty()) return;
  QCString file = convertToXML(stripPath(d->getDefFileName()));
  t << "        <section>\n";
  t << "            <title>Detailed Description</title>\n";
  writeDocbookDocBlock(t, d->docFile(), d->docLine(), d, 0, d->documentation());
  t << "                <para>";
  writeDefinitionPlace(t, d);
  t << "</para>\n";
  t << "                <para>The Documentation for this struct was generated from the following file: </para>\n";
  t << "                <para><itemizedlist><listitem><para>" << file << "</para></listitem></itemizedlist></para>\n";
  t << "        </section>\n";
}

//! The always-present detailed block of a file or directory; `location`
//! is its closing paragraph, escaped here.
void writeLocatedDetails(FTextStream &t, Definition *d, const char *what, const QCString &location)
{
  t << "    <section>\n";
  t << "        <title>Detailed Description</title>\n";
  // Brief and detailed text share this section, as files and directories get no brief section of
  // their own. The closing paragraph keeps it from being empty.
  writeDocbookDocBlock(t, d->briefFile(), d->briefLine(), d, 0, d->briefDescription());
  writeDocbookDocBlock(t, d->docFile(), d->docLine(), d, 0, d->documentation());
  t << "    <para>" << what << convertToXML(location) << "</para>\n";
  t << "    </section>\n";
}

// While the book is written: the files it includes. Two compounds the model
// gives one file name (the second overwrites the first, as in every output)
// must not put that file into the book twice.
std::unordered_set<std::string> *g_included = 0;

bool includeOnce(const QCString &name)
{
  // insert() tells whether the name is new. A null name becomes an empty string, since std::string
  // cannot be made from null. Outside a run nothing is remembered and the answer is yes.
  return g_included == 0 || g_included->insert(name.data() ? name.data() : "").second;
}

//! Closes a compound file; its include line goes to `ti` only once the
//! file is in place, so that the book never names a file that is missing.
//! `body` is what was written of the compound, its title included; a
//! compound with nothing but a title gets an empty paragraph, since DocBook
//! has no empty section or chapter.
void closeCompound(DocbookFile &f, FTextStream &ti, const QCString &name, bool include, const char *end,
                   const QGString &body)
{
  const char *text = body.data() ? body.data() : "";
  f.t() << text;
  // The first closing title tag is the compound's own, as the title follows the header directly.
  // It has 8 characters; if no further tag opens after them, the body is a bare title and gets the
  // empty paragraph.
  const char *afterTitle = strstr(text, "</title>");
  if (afterTitle && strchr(afterTitle + 8, '<') == 0) f.t() << "<para/>\n";
  f.t() << end;
  // The order of the tests matters: a file that failed to commit, or one that another file
  // includes, does not use up its name in the set of included files.
  if (f.commit() && include && includeOnce(name)) writeIncludeLine(ti, "index", name);
}

} // namespace

namespace
{

//! A class template's parameters as its declaration shows them; DocBook
//! has no element of its own for them.
void writeTemplateHead(ClassDef *cd, FTextStream &t)
{
  ArgumentList *al = cd->templateArguments();
  if (al == 0) return;
  TextGeneratorDocbookImpl linker(t);
  t << "<para>\n    <programlisting>template &lt;";
  bool first = true;
  QListIterator<Argument> ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    if (!first) t << ", ";
    first = false;
    linkifyText(linker, cd, 0, 0, a->type);
    if (!a->name.isEmpty()) t << " " << convertToXML(a->name);
    // No default: the rest of the round would write a "=" with nothing after it.
    if (a->defval.isEmpty()) continue;
    t << " = ";
    linkifyText(linker, cd, 0, 0, a->defval);
  }
  t << "&gt;</programlisting>\n</para>\n";
}

} // namespace

void generateDocbookForClass(ClassDef *cd, FTextStream &ti)
{
  if (cd->isReference() || !listed(cd) || cd->templateMaster() != 0) return;
  msg("Generating Docbook output for class %s\n", cd->name().data());
  QCString base = classOutputFileBase(cd);
  DocbookFile f;
  // Returning here leaves the book without a line for this class; nothing has been claimed or
  // written yet.
  if (!f.open(docbookPath(base))) return;
  QGString body;
  FTextStream t(&body);
  writeDocbookHeader_ID(t, base);
  t << "<title>" << convertToXML(cd->name()) << " " << cd->compoundTypeString() << " Reference</title>\n";
  IncludeInfo *ii = cd->includeInfo();
  if (ii)
  {
    // The written include name comes first, then the file's name for documentation; with neither,
    // the paragraph is left out.
    QCString nm = ii->includeName;
    if (nm.isEmpty() && ii->fileDef) nm = ii->fileDef->docName();
    if (!nm.isEmpty())
    {
      bool link = ii->fileDef && !ii->fileDef->isReference();
      t << "<para>\n";
      t << "    <programlisting>#include ";
      if (link) t << "<link linkend=\"" << docbookId(ii->fileDef->getOutputFileBase()) << "\">";
      t << "&lt;" << convertToXML(nm) << "&gt;";
      if (link) t << "</link>";
      t << "</programlisting>\n";
      t << "</para>\n";
    }
  }
  // The order sets the page: template head, inner classes, declarations, descriptions, then
  // entries. The member groups come first among the declarations and last among the entries.
  writeTemplateHead(cd, t);
  writeDocbookInnerClasses(cd->getClassSDict(), t);
  writeMemberGroups(cd, cd->getMemberGroupSDict(), t);
  writeMemberLists(cd, cd->getMemberLists(), t, true, false);
  writeBriefBlock(t, cd);
  writeDetailedBlock(t, cd);
  writeMemberLists(cd, cd->getMemberLists(), t, true, true);
  writeMemberGroups(cd, cd->getMemberGroupSDict(), t, true);
  closeCompound(f, ti, base, true, "</section>\n", body);
}

void generateDocbookForNamespace(NamespaceDef *nd, FTextStream &ti)
{
  // An anonymous namespace is listed nowhere, as its classes are not.
  if (nd->isReference() || nd->isHidden() || hasAnonymousScope(nd->name())) return;
  QCString base = nd->getOutputFileBase();
  DocbookFile f;
  if (!f.open(docbookPath(base))) return;
  QGString body;
  FTextStream t(&body);
  writeDocbookHeader_ID(t, base);
  t << "<title>" << convertToXML(nd->name()) << "</title>\n";
  writeDocbookInnerClasses(nd->getClassSDict(), t);
  writeDocbookInnerNamespaces(nd->getNamespaceSDict(), t);
  writeMemberGroups(nd, nd->getMemberGroupSDict(), t);
  writeMemberLists(nd, nd->getMemberLists(), t, false, false);
  writeBriefBlock(t, nd);
  writeDetailedBlock(t, nd);
  // The members' own entries: without them their links would lead nowhere.
  writeMemberLists(nd, nd->getMemberLists(), t, false, true);
  writeMemberGroups(nd, nd->getMemberGroupSDict(), t, true);
  closeCompound(f, ti, base, true, "</section>\n", body);
}

void generateDocbookForFile(FileDef *fd, FTextStream &ti)
{
  if (fd->isReference()) return;
  QCString base = fd->getOutputFileBase();
  DocbookFile f;
  if (!f.open(docbookPath(base))) return;
  QGString body;
  FTextStream t(&body);
  writeDocbookHeader_ID(t, base);
  t << "    <title>" << convertToXML(fd->name()) << " File Reference</title>\n";
  if (fd->includeFileList())
  {
    QListIterator<IncludeInfo> ili(*fd->includeFileList());
    for (IncludeInfo *inc; (inc = ili.current()); ++ili)
      t << "    <programlisting>#include " << convertToXML(inc->includeName) << "</programlisting>\n";
  }
  if (fd->getClassSDict()) writeDocbookInnerClasses(fd->getClassSDict(), t);
  if (fd->getNamespaceSDict()) writeDocbookInnerNamespaces(fd->getNamespaceSDict(), t);
  writeMemberGroups(fd, fd->getMemberGroupSDict(), t);
  writeMemberLists(fd, fd->getMemberLists(), t, false, false);
  // Written whether or not there are texts, so even a file without members has more than a title.
  writeLocatedDetails(t, fd, "Definition in file ", fd->getDefFileName());
  writeMemberLists(fd, fd->getMemberLists(), t, false, true);
  writeMemberGroups(fd, fd->getMemberGroupSDict(), t, true);
  closeCompound(f, ti, base, true, "</section>\n", body);
}

void generateDocbookForGroup(GroupDef *gd, FTextStream &ti)
{
  if (gd->isReference()) return;
  QCString base = gd->getOutputFileBase();
  DocbookFile f;
  if (!f.open(docbookPath(base))) return;
  QGString body;
  FTextStream t(&body);
  writeDocbookHeader_ID(t, base);
  t << "    <title>" << convertToXML(gd->groupTitle()) << "</title>\n";
  writeBriefBlock(t, gd);
  writeTextSection(t, "Detailed Description", gd, gd->docFile(), gd->docLine(), gd->documentation());
  writeDocbookInnerFiles(gd->getFiles(), t);
  writeDocbookInnerClasses(gd->getClasses(), t);
  writeDocbookInnerNamespaces(gd->getNamespaces(), t);
  writeDocbookInnerPages(gd->getPages(), t, base, true);
  writeDocbookInnerGroups(gd->getSubGroups(), t);
  writeMemberGroups(gd, gd->getMemberGroupSDict(), t);
  writeMemberLists(gd, gd->getMemberLists(), t, false, false);
  writeMemberLists(gd, gd->getMemberLists(), t, false, true);
  writeMemberGroups(gd, gd->getMemberGroupSDict(), t, true);
  // Comes after the group's own parts, so a subgroup's section follows them inside its parent's
  // section.
  writeDocbookInnerGroupFiles(gd->getSubGroups(), t, base);
  // A subgroup stands in its parent's file, so the book includes top groups alone.
  closeCompound(f, ti, base, !gd->isASubGroup(), "</section>\n", body);
}

void generateDocbookForDir(DirDef *dd, FTextStream &ti)
{
  if (dd->isReference()) return;
  QCString base = dd->getOutputFileBase();
  DocbookFile f;
  if (!f.open(docbookPath(base))) return;
  QGString body;
  FTextStream t(&body);
  writeDocbookHeader_ID(t, base);
  t << "    <title>" << convertToXML(dd->displayName()) << " Directory Reference</title>\n";
  writeDocbookInnerDirs(&dd->subDirs(), t);
  writeDocbookInnerFiles(dd->getFiles(), t);
  writeLocatedDetails(t, dd, "Directory location is ", dd->name());
  closeCompound(f, ti, base, true, "</section>\n", body);
}

void generateDocbookForPage(PageDef *pd, FTextStream &ti, bool isExample)
{
  if (pd->isReference()) return;
  // The file name, not the id that links use: for a grouped page the two differ.
  QCString name = pageName(pd);
  DocbookFile f;
  if (!f.open(docbookPath(name))) return;
  QGString body;
  FTextStream t(&body);
  // A chapter stands in the book only: a page that a group or the examples'
  // chapter holds is a section there.
  bool chapter = !pd->hasParentPage() && pd->getGroupDef() == 0 && !isExample;
  // A section gets the page's name with "_1" added, which leaves the plain name free for the
  // anchor written below.
  if (chapter)
    writeDocbookHeaderMainpage(t);
  else
    writeDocbookHeader_ID(t, name + "_1");
  // The dictionary may be missing and a page need not be in it; its name then serves as the title.
  SectionInfo *si = Lumenta::sectionDict ? Lumenta::sectionDict->find(pd->name()) : 0;
  t << "    <title>" << convertToXML(si ? si->title : QCString(pd->name())) << "</title>\n";
  // Links to a page name its file base, which neither a chapter (no id) nor
  // a sub-page's section carries; a grouped page's links lead to its group.
  QCString pageId = docbookId(pd->getOutputFileBase());
  if (pd->getGroupDef() == 0 && claimDocbookId(pageId)) t << "    <anchor xml:id=\"" << pageId << "\"/>\n";
  QCString doc = pd->documentation();
  // An example's text gets a last line that names the example, with its angle brackets written as
  // entities.
  if (isExample) doc += "\n&lt;include " + pd->name() + "&gt;";
  writeDocbookDocBlock(t, pd->docFile(), pd->docLine(), pd, 0, doc);
  // Sub-pages are included at the end, inside this page's chapter or section; their paths count
  // from this page's own file.
  writeDocbookInnerPages(pd->getSubPages(), t, name, false);
  // The book includes a page that neither a parent page nor a group does.
  closeCompound(f, ti, name, (chapter || isExample) && pd->getGroupDef() == 0,
                chapter ? "\n</chapter>\n" : "\n</section>\n", body);
}

//---------------------------------------------------------------------------
// The book

namespace
{

// The start and end must get the same flag, or the chapter tags do not match; generateDocbook()
// keeps it in one variable for this.
void openChapter(FTextStream &ti, bool entries, const char *title)
{
  if (!entries) return;
  ti << "    <chapter>\n";
  ti << "        <title>" << title << "</title>\n";
}

void closeChapter(FTextStream &ti, bool entries)
{
  if (entries) ti << "    </chapter>\n";
}

void collectGroupDocumented(std::unordered_set<const MemberDef *> &set)
{
  if (Lumenta::groupSDict == 0) return;
  GroupSDict::Iterator gli(*Lumenta::groupSDict);
  for (GroupDef *gd; (gd = gli.current()); ++gli)
  {
    // A group from outside writes no file here, so its members keep their ids in the files of
    // their own scopes.
    if (gd->isReference()) continue;
    QListIterator<MemberList> mli(gd->getMemberLists());
    for (MemberList *ml; (ml = mli.current()); ++mli)
    {
      // The same lists as writeMemberLists() takes for a group. If the two drift apart, a member
      // can lose its id: its class leaves it to the group, and the group does not write it.
      if (((int)ml->listType() & MemberListType_declarationLists) == 0) continue;
      MemberListIterator mi(*ml);
      for (MemberDef *md; (md = mi.current()); ++mi)
        if (md->getGroupDef() == gd) set.insert(md);
    }
  }
}

template <class D>
bool hasEntries(D *dict)
{
  return dict && dict->count() > 0;
}

} // namespace

namespace
{

// The formulas' images are drawn once, for the HTML pages; the book shows
// the same pictures, copied beside its files.
void copyFormulaImages(const QCString &outputDirectory)
{
  // The pictures are made with the HTML pages, so without HTML output there are none to copy.
  if (Lumenta::formulaList == 0 || !options().GENERATE_HTML) return;
  QListIterator<Formula> it(*Lumenta::formulaList);
  for (Formula *f; (f = it.current()); ++it)
  {
    QCString name = "form_" + QCString().setNum(f->getId()) + ".png";
    QFile in(QString::fromUtf8(options().HTML_OUTPUT + "/" + name));
    // A picture that cannot be opened is passed over without a message; one that cannot be copied
    // is reported and marks the output as failed, and the loop goes on.
    if (!in.open(IO_ReadOnly)) continue;
    if (!copyFileThroughReplace(in, outputDirectory + "/" + name))
    {
      err("Failed to copy %s to %s\n", name.data(), outputDirectory.data());
      outputFileFailed();
    }
  }
}

} // namespace

void generateDocbook()
{
  QCString outputDirectory = options().DOCBOOK_OUTPUT;
  QDir dir(outputDirectory);
  if (!dir.exists())
  {
    // A relative option is made below the current directory; mkdir() makes one level, so the
    // parent must exist.
    dir.setPath(QDir::currentDirPath());
    if (!dir.mkdir(outputDirectory))
    {
      err("Cannot create directory %s\n", outputDirectory.data());
      return;
    }
    dir.cd(outputDirectory);
  }
  outputDirectory = dir.absPath().utf8();
  // The bucket folders must be there before the first compound file is opened in one.
  if (options().CREATE_SUBDIRS) createSubDirs(dir);
  copyFormulaImages(outputDirectory);

  // Opened before the compounds, since they add their include lines to it as they are finished.
  DocbookFile book;
  if (!book.open(outputDirectory + "/index.xml")) return;
  std::unordered_set<const MemberDef *> groupDocumented;
  // Collected before the first namespace is written, because whether a member keeps its id in its
  // own file depends on groups that are written later.
  collectGroupDocumented(groupDocumented);
  g_groupDocumented = &groupDocumented;
  std::unordered_set<std::string> included;
  // Both pointers lead to locals of this function, so they must be cleared before it returns; an
  // early return added below would have to clear them as well.
  g_included = &included;
  // Ids are unique over the whole book, not one file, so the register spans the run.
  startDocbookIds();
  FTextStream &ti = book.t();
  ti << "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n";
  ti << "<book xmlns=\"" << g_docbookNs << "\" version=\"5.0\" xmlns:xlink=\"" << g_xlinkNs << "\">\n";
  ti << "    <info>\n";
  ti << "    <title>" << convertToXML(options().PROJECT_NAME) << "</title>\n";
  ti << "    </info>\n";

  bool entries = hasEntries(Lumenta::namespaceSDict);
  openChapter(ti, entries, "Namespace Documentation");
  if (entries)
  {
    NamespaceSDict::Iterator nli(*Lumenta::namespaceSDict);
    for (NamespaceDef *nd; (nd = nli.current()); ++nli)
    {
      msg("Generating Docbook output for namespace %s\n", nd->name().data());
      generateDocbookForNamespace(nd, ti);
    }
  }
  closeChapter(ti, entries);

  // The main page and the other top pages are chapters themselves, so no chapter is opened around
  // them; a page inside a group or a parent page writes its file here and is included from there.
  if (Lumenta::mainPage)
  {
    msg("Generating Docbook output for the main page\n");
    generateDocbookForPage(Lumenta::mainPage, ti, FALSE);
  }
  if (Lumenta::pageSDict)
  {
    PageSDict::Iterator pdi(*Lumenta::pageSDict);
    for (PageDef *pd; (pd = pdi.current()); ++pdi)
    {
      msg("Generating Docbook output for page %s\n", pd->name().data());
      generateDocbookForPage(pd, ti, FALSE);
    }
  }

  entries = hasEntries(Lumenta::groupSDict);
  openChapter(ti, entries, "Module Documentation");
  if (entries)
  {
    GroupSDict::Iterator gli(*Lumenta::groupSDict);
    for (GroupDef *gd; (gd = gli.current()); ++gli)
    {
      msg("Generating Docbook output for group %s\n", gd->name().data());
      generateDocbookForGroup(gd, ti);
    }
  }
  closeChapter(ti, entries);

  entries = hasEntries(Lumenta::classSDict);
  openChapter(ti, entries, "Class Documentation");
  if (entries)
  {
    ClassSDict::Iterator cli(*Lumenta::classSDict);
    for (ClassDef *cd; (cd = cli.current()); ++cli) generateDocbookForClass(cd, ti);
  }
  closeChapter(ti, entries);

  entries = hasEntries(Lumenta::inputNameList);
  openChapter(ti, entries, "File Documentation");
  if (entries)
  {
    // Two files of one name in different folders share an entry, hence the two walks.
    FileNameListIterator fnli(*Lumenta::inputNameList);
    for (FileName *fn; (fn = fnli.current()); ++fnli)
    {
      FileNameIterator fni(*fn);
      for (FileDef *fd; (fd = fni.current()); ++fni)
      {
        msg("Generating Docbook output for file %s\n", fd->name().data());
        generateDocbookForFile(fd, ti);
      }
    }
  }
  closeChapter(ti, entries);

  entries = hasEntries(Lumenta::directories);
  openChapter(ti, entries, "Directory Documentation");
  if (entries)
  {
    DirSDict::Iterator sdi(*Lumenta::directories);
    for (DirDef *dd; (dd = sdi.current()); ++sdi)
    {
      msg("Generate Docbook output for dir %s\n", dd->name().data());
      generateDocbookForDir(dd, ti);
    }
  }
  closeChapter(ti, entries);

  entries = hasEntries(Lumenta::exampleSDict);
  openChapter(ti, entries, "Example Documentation");
  if (entries)
  {
    // Examples are pages in a dictionary of their own; TRUE makes them sections, which this
    // chapter can hold.
    PageSDict::Iterator pdi(*Lumenta::exampleSDict);
    for (PageDef *pd; (pd = pdi.current()); ++pdi)
    {
      msg("Generating Docbook output for example %s\n", pd->name().data());
      generateDocbookForPage(pd, ti, TRUE);
    }
  }
  closeChapter(ti, entries);

  ti << "</book>\n";
  // The last file to take its place: by then the files it names have been committed.
  book.commit();
  endDocbookIds();
  g_included = 0;
  g_groupDocumented = 0;
}
