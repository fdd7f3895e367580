// What a member writes into pages: its declaration row, its link, the
// enumeration row, the documentation block with its header, labels and
// sections, the row of the inline field table, and its tag-file element.
#include "pages/memberwriter.h"
#include "pages/linkwriter.h"

#include <cctype>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/escape.h"
#include "base/substitute.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "graph/dot.h"
#include "model/searchindexintf.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/vhdlkinds.h"
#include "model/example.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/linkify.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberdef_p.h"
#include "model/membergroup.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/parserintf.h"
#include "model/resolve.h"
#include "model/symutil.h"
#include "output/outputlist.h"
#include "qregexp.h"
#include "translator/language.h"
#include "util/md5.h"
#include "util/util.h"
#include "vhdl/vhdldocgen.h"

//----------------------------------------------------------------------------
// Output: declaration rows, links, enumeration rows, documentation blocks
// and tag-file elements

namespace
{

// The pattern needs at least one digit after the "@", so a type that is just "@" does not match
// and has its own branch in writeDeclaration. The expression is built once, at the first call, and
// shared after that.
const QRegExp &anonymousMarker()
{
  static const QRegExp re("@[0-9]+");
  return re;
}

// Writes `text` linked, with the row's container as scope and the member's
// body file as file scope.
void linkify(OutputList &ol, Definition *scope, FileDef *fileScope, MemberDef *self, const QCString &text,
             bool autoBreak = FALSE, bool keepSpaces = FALSE, int indent = 0)
{
  linkifyText(TextGeneratorOLImpl(ol), scope, fileScope, self, text, autoBreak, TRUE, keepSpaces, indent);
}

// The position of `word` in `text` at or after `from`, standing alone
// (no name character beside it); -1 when it is not there.
int findWholeWord(const QCString &text, const QCString &word, int from)
{
  // Looking for "a" in "data, a" finds positions 1 and 3 first, both with a name character beside
  // them, and then 6, which stands alone. The search resumes one character after each rejected
  // hit.
  for (int i; (i = text.find(word, from)) != -1; from = i + 1)
  {
    int end = i + (int)word.length();
    bool alone = (i == 0 || !isId((uchar)text.at((uint)i - 1))) && !isId((uchar)text.at((uint)end));
    if (alone) return i;
  }
  return -1;
}

// A Python argument text with its parameter names as plain text: a name
// declares the parameter and refers to nothing, while its annotation and
// its default are linked as usual. Returns false (nothing written) when
// a name cannot be found in the text.
bool linkifyPythonArgs(OutputList &ol, Definition *scope, FileDef *fileScope, MemberDef *self,
                       const QCString &args, ArgumentList *al, bool autoBreak, int indent)
{
  // Works in two passes: the first finds the places of all names and writes nothing, the second
  // writes. That order lets a failed search return with the output untouched, so the caller can
  // write the whole text by the ordinary way.
  if (al == 0) return false;
  std::vector<std::pair<int, int>> names; // position and length of each name
  int pos = 0;
  ArgumentListIterator ali(*al);
  for (Argument *a; (a = ali.current()); ++ali)
  {
    // The annotation is taken to stand before the name, and the default after it. For "(int x=5,
    // y)" the type ends at 4, x is found at 5, the default ends at 8 and y is found at 10.
    // Stepping over type and default keeps a name from being found inside them.
    if (!a->type.isEmpty())
    {
      int t = args.find(a->type, pos);
      if (t != -1) pos = t + (int)a->type.length();
    }
    QCString name = a->name;
    while (!name.isEmpty() && !isId((uchar)name.at(0))) name = name.mid(1); // "*args"
    if (name.isEmpty()) continue; // the markers "*" and "/" name nothing
    int n = findWholeWord(args, name, pos);
    // One missing name gives up the whole attempt, since the positions of the later names could no
    // longer be relied on.
    if (n == -1) return false;
    names.emplace_back(n, (int)name.length());
    pos = n + (int)name.length();
    if (!a->defval.isEmpty())
    {
      int d = args.find(a->defval.str(), pos);
      if (d != -1) pos = d + (int)a->defval.length();
    }
  }
  // "last" is the end of what has been written. "(int x=5, y)" goes out as "(int " linked, "x"
  // plain, "=5, " linked, "y" plain and ")" linked, so each character is written once and in
  // order.
  int last = 0;
  for (const auto &name : names)
  {
    linkify(ol, scope, fileScope, self, args.mid((uint)last, (uint)(name.first - last)), autoBreak, FALSE, indent);
    ol.docify(args.mid((uint)name.first, (uint)name.second));
    last = name.first + name.second;
  }
  linkify(ol, scope, fileScope, self, args.mid((uint)last), autoBreak, FALSE, indent);
  return true;
}

// Narrowing helpers: each pushes, narrows, calls, and pops.
template <class F>
void htmlOnly(OutputList &ol, F f)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  f();
  ol.popGeneratorState();
}

// Takes the listed formats away from those that are on at the moment. Formats the caller has
// switched off stay off, and the pop brings back the caller's state.
template <class F>
void allBut(OutputList &ol, std::initializer_list<OutputGenerator::OutputType> off, F f)
{
  ol.pushGeneratorState();
  for (OutputGenerator::OutputType t : off) ol.disable(t);
  f();
  ol.popGeneratorState();
}

// Indexed by the numeric value of the member type, so the words must stay in the order of that
// enumeration. A new member type needs its word at the matching place, or the lookup reads a wrong
// entry or runs past the end.
const char *const g_tagKindWords[] = {"define",    "function", "variable",  "typedef", "enumeration",
                                      "enumvalue", "signal",   "slot",      "friend",  "dcop",
                                      "property",  "event",    "interface", "service"};
} // namespace

Definition *firstContainer(ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd)
{
  // Gives the container whose page the row is written for. The class comes first and the group
  // last, so a group is returned when nothing else was given, and null when all four are null.
  if (cd) return (Definition *)cd;
  if (nd) return (Definition *)nd;
  if (fd) return (Definition *)fd;
  return (Definition *)gd;
}

// Writes one member element to the shared tag file stream. For an enumeration value the
// protection, virtualness, static mark, type and documentation anchors are left out, and the
// caller passes the page of the enumeration as anchorFile.
void MemberDef::_writeTagElement(const QCString &anchorFile, bool asEnumValue)
{
  FTextStream &t = Lumenta::tagFile;
  t << "    <member kind=\"" << g_tagKindWords[asEnumValue ? MemberType_EnumValue : m_impl->mtype] << "\"";
  if (!asEnumValue)
  {
    // Public protection and a member that is not virtual are written as the absence of the
    // attribute.
    if (m_impl->prot == Protected)
      t << " protection=\"protected\"";
    else if (m_impl->prot == Package)
      t << " protection=\"package\"";
    else if (m_impl->prot == Private)
      t << " protection=\"private\"";
    if (m_impl->virt == Virtual)
      t << " virtualness=\"virtual\"";
    else if (m_impl->virt == Pure)
      t << " virtualness=\"pure\"";
    if (m_impl->stat) t << " static=\"yes\"";
  }
  t << ">" << endl;
  if (!asEnumValue) t << "      <type>" << convertToXML(typeString()) << "</type>" << endl;
  t << "      <name>" << convertToXML(name()) << "</name>" << endl;
  t << "      <anchorfile>" << convertToXML(anchorFile + Lumenta::htmlFileExtension) << "</anchorfile>" << endl;
  t << "      <anchor>" << convertToXML(anchor()) << "</anchor>" << endl;
  if (!id().isEmpty()) t << "      <clangid>" << convertToXML(id()) << "</clangid>" << endl;
  t << "      <arglist>" << convertToXML(argsString()) << "</arglist>" << endl;
  if (!asEnumValue) writeDocAnchorsToTagFile();
  t << "    </member>" << endl;
}

// The member's names as search words, under its own anchor.
void MemberDef::_addToSearchIndex()
{
  SearchIndexIntf *si = Lumenta::searchIndex;
  if (si == 0 || !isLinkableInProject()) return;
  // The current document has to be set before the words are added, because addWord is given no
  // target of its own.
  si->setCurrentDoc(this, anchor(), FALSE);
  QCString ln = localName(), qn = qualifiedName();
  si->addWord(ln, TRUE);
  // When both names are equal the member has no scope, so there is neither a second name nor a
  // class or namespace name to add.
  if (ln == qn) return;
  si->addWord(qn, TRUE);
  if (getClassDef())
    si->addWord(getClassDef()->displayName(), TRUE);
  else if (getNamespaceDef())
    si->addWord(getNamespaceDef()->displayName(), TRUE);
}

void MemberDef::_writeTagData(DefinitionIntf::DefType compoundType)
{
  // Without a tag file the mark would guard nothing.
  if (options().GENERATE_TAGFILE.isEmpty()) return;
  // One bit for each kind of compound, so a member can be written once under a class and once more
  // under, say, a file. A compound type with the value 3 gives the mask 8. The test below then
  // turns away a second request of the same kind.
  uint typeMask = 1u << (uint)compoundType;
  if (m_impl->tagDataWritten & typeMask) return;
  // The notices of beginning and end enclose the writing and must stay paired, which is why the
  // early returns come before the first of them.
  tellTagData(typeMask, TagDataBegins);
  if (isLinkableInProject())
  {
    _writeTagElement(getOutputFileBase(), FALSE);
    _addToSearchIndex();
  }
  // The values are written together with their enumeration and under its page. Each gets the same
  // mark, so when writeEnumDeclaration later asks for a value's tag data under the same kind of
  // compound, the request returns without writing it again.
  if (isEnumerate() && m_impl->rare().enumFields)
  {
    MemberListIterator it(*m_impl->rare().enumFields);
    for (MemberDef *fmd; (fmd = it.current()); ++it)
    {
      if (fmd->isReference()) continue;
      fmd->_writeTagElement(getOutputFileBase(), TRUE);
      fmd->setTagDataWritten(typeMask);
      fmd->_addToSearchIndex();
    }
  }
  setTagDataWritten(typeMask);
  tellTagData(typeMask, TagDataEnds);
}

// Builds the shown name first and then writes it as a link, or in bold when onlyText is set or the
// member cannot be linked. The class parameter is unnamed because the scope is taken from the
// member itself.
void MemberDef::writeLink(OutputList &ol, ClassDef *, NamespaceDef *, FileDef *fd, GroupDef *gd, bool onlyText)
{
  SrcLangExt lang = getLanguage();
  QCString sep = getLanguageSpecificSeparator(lang, TRUE);
  QCString n = explicitInterface() + name();
  if (!options().HIDE_SCOPE_NAMES)
  {
    // Scopes are put in front from the inside out. On a group page a value Red that lives inside
    // enumeration Color of class Shape becomes "Color::Red" and then "Shape::Color::Red". The
    // class name is added on group pages only, a namespace name on group or file pages.
    if (m_impl->rare().enumScope && m_impl->livesInsideEnum) n.prepend(m_impl->rare().enumScope->displayName() + sep);
    if (m_impl->classDef && gd && !isRelated())
      n.prepend(m_impl->classDef->displayName() + sep);
    else if (m_impl->nspace && (gd || fd))
      n.prepend(m_impl->nspace->displayName() + sep);
  }
  if (isObjCMethod()) ol.docify(isStatic() ? "+ " : "- ");
  if (!onlyText && isLinkable())
  {
    // A value that is in no group itself, while its enumeration is in one, is documented with the
    // enumeration. The link therefore goes to the page of that group, with the value's own anchor.
    if (isEnumValue() && getGroupDef() == 0 && getEnumScope() && getEnumScope()->getGroupDef())
    {
      GroupDef *enumGd = getEnumScope()->getGroupDef();
      ol.writeObjectLink(enumGd->getReference(), enumGd->getOutputFileBase(), anchor(), n);
    }
    else
    {
      ol.writeObjectLink(getReference(), getOutputFileBase(), anchor(), n);
    }
  }
  else
  {
    ol.startBold();
    ol.docify(n);
    ol.endBold();
  }
}

// Writes the name, the base type and the values in braces, without the keyword "enum", which the
// caller supplies where it is wanted. It serves the row of the enumeration itself as well as rows
// and headers of members that have an anonymous enumeration as their type.
void MemberDef::writeEnumDeclaration(OutputList &typeDecl, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                     DefinitionIntf::DefType compoundType)
{
  // The visible values are counted before anything is written, because the count decides whether
  // there is output at all, whether braces follow and whether the list is broken into lines.
  int numVisibleEnumValues = 0;
  if (m_impl->rare().enumFields)
  {
    MemberListIterator it(*m_impl->rare().enumFields);
    for (MemberDef *fmd; (fmd = it.current()); ++it)
      if (fmd->isBriefSectionVisible()) numVisibleEnumValues++;
  }
  // A hidden enumeration is still written when at least one of its values is visible.
  if (numVisibleEnumValues == 0 && !isBriefSectionVisible()) return;

  QCString n = name();
  int i = n.findRev("::");
  if (i != -1) n = n.right(n.length() - i - 2);
  if (n[0] != '@')
  {
    // Documented values are enough to give the enumeration a link and a tag-file entry, even if it
    // has no documentation of its own.
    if (isLinkableInProject() || hasDocumentedEnumValues())
    {
      _writeTagData(compoundType);
      writeLink(typeDecl, cd, nd, fd, gd);
    }
    else
    {
      typeDecl.startBold();
      typeDecl.docify(n);
      typeDecl.endBold();
    }
    typeDecl.writeChar(' ');
  }
  if (!m_impl->rare().enumBaseType.isEmpty())
  {
    typeDecl.writeChar(':');
    typeDecl.writeChar(' ');
    typeDecl.docify(m_impl->rare().enumBaseType);
    typeDecl.writeChar(' ');
  }

  int perLine = options().ENUM_VALUES_PER_LINE;
  // A setting of zero or less leaves out the values with their braces. The return also keeps the
  // remainder by perLine below from dividing by zero, and a count above zero proves that
  // enumFields is not null.
  if (numVisibleEnumValues == 0 || perLine <= 0) return;
  bool wrap = numVisibleEnumValues > perLine;
  typeDecl.docify("{ ");
  int written = 0;
  bool first = TRUE;
  MemberListIterator it(*m_impl->rare().enumFields);
  for (MemberDef *fmd; (fmd = it.current()); ++it)
  {
    if (!fmd->isBriefSectionVisible()) continue;
    if (!first) typeDecl.writeString(", ");
    first = FALSE;
    // With 4 per line, 5 values are broken before the first and before the fifth, when "written"
    // is 0 and 4. With 4 values "wrap" is false and they stay on one line. Hidden values are not
    // counted in "written".
    if (wrap && written % perLine == 0)
    {
      typeDecl.pushGeneratorState();
      // The state is narrowed twice within one push: the line break goes to HTML and LaTeX, the
      // indenting spaces to HTML alone.
      typeDecl.disableAllBut(OutputTypes{OutputGenerator::Html, OutputGenerator::Latex});
      typeDecl.lineBreak(0);
      typeDecl.disableAllBut(OutputGenerator::Html);
      typeDecl.writeString("&#160;&#160;");
      typeDecl.popGeneratorState();
    }
    if (fmd->hasDocumentation())
    {
      fmd->_writeTagData(compoundType);
      fmd->writeLink(typeDecl, cd, nd, fd, gd);
    }
    else
    {
      typeDecl.startBold();
      typeDecl.docify(fmd->name());
      typeDecl.endBold();
    }
    if (fmd->hasOneLineInitializer())
    {
      typeDecl.writeString(" ");
      typeDecl.parseText(fmd->initializer());
    }
    allBut(typeDecl, {OutputGenerator::Man}, [&] { typeDecl.writeString("\n"); });
    written++;
  }
  // After a broken list the closing brace gets a line of its own in HTML.
  if (wrap) htmlOnly(typeDecl, [&] { typeDecl.lineBreak(0); });
  typeDecl.docify(" }");
}

// A true result means that an anchor is open, and the caller must end it with endLumeAnchor on the
// same file and anchor once the row's text is written.
bool startAnchorInRow(OutputList &ol, MemberDef *md, Definition *container)
{
  // Without a detailed block the links to the member end here.
  if (md->isDetailedSectionLinkable()) return false;
  QCString cname = container->name();
  QCString lumeName = md->name();
  // The anchor is labelled with the full name, such as "Shape::area" for a member area shown in a
  // container Shape. A container without a name adds no prefix.
  if (!cname.isEmpty()) lumeName.prepend(container->displayName() + getLanguageSpecificSeparator(md->getLanguage()));
  ol.startLumeAnchor(md->getOutputFileBase(), cname, md->anchor(), lumeName, md->argsString());
  allBut(ol, {OutputGenerator::Man, OutputGenerator::Latex}, [&] { ol.docify("\n"); });
  return true;
}

// Writes the row from left to right: template prefix, type, name, arguments, exceptions, bit field
// or initializer, markers, and then the brief description. For a member with an anonymous compound
// as its type it goes through ClassDef::writeDeclaration, and s_indentLevel, shared by the nested
// calls, holds the current depth.
void MemberDef::writeDeclaration(OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                 bool inGroup, DefinitionIntf::DefType compoundType, ClassDef *inheritedFrom,
                                 const char *inheritId)
{
  // Values show inside their enumeration's row except on group pages.
  if (isEnumValue() && !inGroup) return;
  const Options &opt = options();
  Definition *d = firstContainer(cd, nd, fd, gd);
  if (d == 0) return;
  // an inherited row is no member of this page's compound in the tag file:
  // its own class's page writes it there, whichever page comes first
  if (inheritedFrom == 0) _writeTagData(compoundType);

  QCString cfname = getOutputFileBase();
  SrcLangExt lang = getLanguage();
  FileDef *bodyFile = getBodyDef();
  MemberDef *annMemb = m_impl->rare().annMemb;
  ArgumentList *tArgs = m_impl->tArgList;

  ClassDef *annoClassDef = getClassDefOfAnonymousType();
  bool isAnonymous = annoClassDef || annMemb || m_impl->rare().annEnumType;
  ol.startMemberDeclaration();
  // Being anonymous wins over having template arguments when the kind of item is chosen. The value
  // 2 is used further down for the item that closes an anonymous compound.
  ol.startMemberItem(anchor(), isAnonymous ? 1 : (tArgs ? 3 : 0), inheritId);

  bool detailsVisible = isDetailedSectionLinkable();
  // A member with annMemb gets no anchor of its own here, since its name links to annMemb instead.
  bool anchorInRow = !annMemb && startAnchorInRow(ol, this, d);
  if (annoClassDef || annMemb)
    for (int j = 0; j < s_indentLevel; j++) ol.writeNonBreakableSpace(3);

  // An ordinary member has its template prefix wrapped as a separate part of the row, an anonymous
  // one has it written straight into the text. Both tests of isAnonymous must agree, or the
  // wrapping is opened without being closed.
  if (tArgs && lang == SrcLangExt_Cpp)
  {
    if (!isAnonymous) ol.startMemberTemplateParams();
    writeTemplatePrefix(ol, tArgs);
    if (!isAnonymous) ol.endMemberTemplateParams(anchor(), inheritId);
  }

  // The type, with an anonymous scope in it written out or shortened.
  QCString ltype = m_impl->type;
  // The order matters: an alias drops its type here and shows "using", and the aliased type
  // follows after the equals sign near the end of the row. The last test cuts off the 7 characters
  // of "friend ".
  if (isTypedef()) ltype.prepend("typedef ");
  if (isAlias()) ltype = "using";
  if (ltype.left(7) == "friend ") ltype = ltype.right(ltype.length() - 7);
  bool endAnonScopeNeeded = FALSE;
  int l;
  // i is the place of the first marker and l its length; the branches below use both to split the
  // type around it. For "struct @3 *" they are 7 and 2.
  int i = anonymousMarker().match(ltype, 0, &l);
  if (i != -1 && annoClassDef)
  {
    // The depth is passed on first and raised afterwards, so the nested rows are indented one step
    // more. At the outermost level the scope is started with 0, the nested rows see 1, and the end
    // of the row lowers the depth to 0 again before closing the scope with it.
    ol.startAnonTypeScope(s_indentLevel++);
    annoClassDef->writeDeclaration(ol, annMemb, inGroup, inheritedFrom, inheritId);
    ol.startMemberItem(anchor(), 2, inheritId);
    // One step less than the nested rows, which puts the closing brace in line with the opening
    // one.
    for (int j = 0; j < s_indentLevel - 1; j++) ol.writeNonBreakableSpace(3);
    // What follows the marker belongs after the closing brace: "struct @3 *" has 11 characters, of
    // which 11 - 7 - 2 = 2 remain, and stripping leaves "*".
    QCString varName = ltype.right(ltype.length() - i - l).stripWhiteSpace();
    ol.docify("}");
    // With no text after the marker and no real name, nothing else would end the declaration, so
    // the semicolon is put directly after the brace.
    if (varName.isEmpty() && (name().isEmpty() || name().at(0) == '@')) ol.docify(";");
    endAnonScopeNeeded = TRUE;
  }
  else if (i != -1 && m_impl->rare().annEnumType)
  {
    // The text before the marker, the enumeration and the text after the marker are written in
    // turn, so the marker itself does not reach the page.
    linkify(ol, d, bodyFile, this, ltype.left(i), TRUE);
    m_impl->rare().annEnumType->writeEnumDeclaration(ol, cd, nd, fd, gd, compoundType);
    linkify(ol, d, m_impl->fileDef, this, ltype.right(ltype.length() - i - l), TRUE);
  }
  else if (i != -1)
  {
    // The body is not available as a class or enumeration here, so "{ ... }" stands for it.
    ltype = ltype.left(i) + " { ... } " + removeAnonymousScopes(ltype.right(ltype.length() - i - l));
    linkify(ol, d, bodyFile, this, ltype, TRUE);
  }
  else if (ltype == "@")
  {
    // Emptying the type also suppresses the separating blank that follows the type in the formats
    // other than HTML.
    ltype.resize(0);
  }
  else
  {
    if (isObjCMethod()) ltype = "(" + ltype + ")";
    linkify(ol, d, bodyFile, this, ltype, TRUE);
  }
  if (!ltype.isEmpty()) allBut(ol, {OutputGenerator::Html}, [&] { ol.docify(" "); });
  if (annMemb)
    htmlOnly(ol, [&] { ol.writeNonBreakableSpace(3); });
  else
    ol.insertMemberAlign(tArgs != 0);

  // The name, as a link when its documentation may be shown.
  if (!name().isEmpty() && name().at(0) != '@')
  {
    // A private friend is not hidden, and the static test concerns members outside a class only. A
    // member that fails either test still gets its row, but its name is written as text through
    // the last branch.
    bool hiddenByProtection = m_impl->prot == Private && !opt.EXTRACT_PRIVATE && !isFriend();
    bool hiddenAsStatic = isStatic() && m_impl->classDef == 0 && !opt.EXTRACT_STATIC;
    if ((isLinkable() || hasDocumentation()) && !hiddenByProtection && !hiddenAsStatic)
    {
      // The name leads to annMemb, with that member's own scopes. Both members are marked as used,
      // here and in the branch that writes plain text, so the mark does not depend on whether a
      // link could be made.
      if (annMemb)
      {
        annMemb->writeLink(ol, annMemb->getClassDef(), annMemb->getNamespaceDef(), annMemb->getFileDef(),
                           annMemb->getGroupDef());
        annMemb->setAnonymousUsed();
        setAnonymousUsed();
      }
      else
      {
        ClassDef *rcd = cd;
        // For a member that comes from an external reference, the class it belongs to is passed on
        // instead of the page's class.
        if (isReference() && m_impl->classDef) rcd = m_impl->classDef;
        writeLink(ol, rcd, nd, fd, gd);
      }
    }
    else if (isDocumentedFriendClass())
    {
      writeLink(ol, getClass(name()), 0, 0, 0);
    }
    else
    {
      if (annMemb)
      {
        annMemb->setAnonymousUsed();
        setAnonymousUsed();
      }
      writeLink(ol, cd, nd, fd, gd, TRUE);
    }
  }
  // An inherited row leads to the base's documentation, which has its own
  // entry: one per inheriting class would repeat it.
  if (!(isEnumerate() && name().at(0) == '@') && !inheritedFrom && Lumenta::indexList)
    Lumenta::indexList->addIndexItem(d, this, 0, 0);

  if (argsString() && !isObjCMethod())
  {
    // A macro gets no blank before its arguments: in C the parenthesis must follow the name
    // directly, otherwise it would belong to the replacement text.
    if (!isDefine()) ol.writeString(" ");
    bool python = getLanguage() == SrcLangExt_Python && isFunction();
    // linkifyPythonArgs does the writing itself when it succeeds, and has written nothing when it
    // returns false, so the arguments appear exactly once either way.
    if (!python ||
        !linkifyPythonArgs(ol, d, bodyFile, this, argsString(), argumentList(), annMemb != 0, s_indentLevel))
      linkify(ol, d, bodyFile, this, argsString(), annMemb != 0, FALSE, s_indentLevel);
  }
  if (excpString())
  {
    ol.writeString(" ");
    ol.docify(excpString());
  }
  // Bit field, initializer and alias exclude each other, in this order: a member with a bit field
  // does not show its initializer here.
  if (!m_impl->rare().bitfields.isEmpty())
  {
    linkify(ol, d, bodyFile, this, m_impl->rare().bitfields.simplifyWhiteSpace());
  }
  else if (hasOneLineInitializer())
  {
    if (isDefine())
    {
      ol.writeNonBreakableSpace(3);
      // The value of a macro keeps its white space as it is, while other initializers are reduced
      // to single blanks below.
      linkify(ol, d, bodyFile, this, m_impl->initializer);
    }
    else
    {
      ol.writeString(" ");
      linkify(ol, d, bodyFile, this, m_impl->initializer.simplifyWhiteSpace());
    }
  }
  else if (isAlias())
  {
    // Completes the alias whose type was replaced by "using" above; m_impl->type still holds the
    // aliased type because ltype was a separate string.
    ol.writeString(" = ");
    linkify(ol, d, bodyFile, this, m_impl->type);
  }

  // Markers.
  auto writeMarkers = [&](std::initializer_list<std::pair<bool, const char *>> words) {
    ol.writeLatexSpacing();
    // Joins the words whose flag is set: a property that can be read and written gives " [get,
    // set]", one that can only be written " [set]". The separator is empty until the first word
    // has been added. Each caller first checks that at least one flag is set, since the brackets
    // would be written even with nothing in them.
    QCString s = " [";
    const char *sep = "";
    for (const auto &w : words)
      if (w.first) s += sep, s += w.second, sep = ", ";
    s += "]";
    ol.docify(s);
  };
  if ((isObjCMethod() || isObjCProperty()) && isImplementation())
  {
    ol.startTypewriter();
    ol.docify(" [implementation]");
    ol.endTypewriter();
  }
  if (isProperty() && (isSettable() || isGettable()))
  {
    ol.startTypewriter();
    writeMarkers({{isGettable(), "get"}, {isSettable(), "set"}});
    ol.endTypewriter();
  }
  if (isEvent() && (isAddable() || isRemovable() || isRaisable()))
  {
    ol.startTypewriter();
    writeMarkers({{isAddable(), "add"}, {isRemovable(), "remove"}, {isRaisable(), "raise"}});
    ol.endTypewriter();
  }

  if (anchorInRow) ol.endLumeAnchor(cfname, anchor());
  ol.endMemberItem();
  // Lowers the depth raised before the nested rows and closes the scope with the number it was
  // opened with. Without this step, later rows would stay indented.
  if (endAnonScopeNeeded) ol.endAnonTypeScope(--s_indentLevel);

  // The brief description with its link to the detailed block.
  if (!briefDescription().isEmpty() && opt.BRIEF_MEMBER_DESC)
  {
    // Links in the brief are resolved in the scope the member was declared in, which on a group or
    // file page is not the container.
    Definition *scope = getOuterScope() ? getOuterScope() : d;
    ol.startMemberDescription(anchor(), inheritId);
    ol.generateDoc(briefFile(), briefLine(), scope, this, briefDescription(), TRUE, FALSE, 0, TRUE, FALSE);
    // A member inherited from a class without a page (one not extracted)
    // has no detailed block to point at.
    if (detailsVisible && (getClassDef() == 0 || getClassDef()->isLinkable()))
    {
      htmlOnly(ol, [&] {
        ol.docify(" ");
        // The documentation may be on another page than this row
        // (a base class's, the namespace's, the group's): the link
        // names that page, as the row's name link does.
        Definition *page = inheritedFrom ? (Definition *)inheritedFrom : d;
        // The link names no file when the documentation is on the page that is compared here. A
        // grouped member shown outside its group names the file in any case, because its
        // documentation is on the group's page.
        bool forward = (getGroupDef() != 0 && !inGroup) || cfname != page->getOutputFileBase();
        ol.startTextLink(forward ? cfname.data() : 0, anchor());
        ol.parseText(theTranslator->trMore());
        ol.endTextLink();
      });
    }
    // In RTF an empty paragraph ends the brief description; the push and pop keep the narrowing
    // away from the end of the row.
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::RTF);
    ol.startParagraph();
    ol.endParagraph();
    ol.popGeneratorState();
    ol.endMemberDescription();
  }
  ol.endMemberDeclaration(anchor(), inheritId);
  warnIfUndocumented();
}

//----------------------------------------------------------------------------
// Labels of the documentation block header

namespace
{
// A pointer to a const MemberDef test without arguments, which lets the tables below name tests
// and have them called on any member.
typedef bool (MemberDef::*MemberFlag)() const;
// One label: the word is shown when the test holds for the member. The word is a string literal in
// each table below, so no entry needs releasing.
struct LabelRule
{
  MemberFlag test;
  const char *word;
};

// The specifier words, in the order the header shows them.
const LabelRule g_specifierLabels[] = {
    {&MemberDef::isExplicit, "explicit"}, {&MemberDef::isMutable, "mutable"}, {&MemberDef::isStatic, "static"},
    {&MemberDef::isGettable, "get"},      {&MemberDef::isSettable, "set"},    {&MemberDef::isAddable, "add"},
};
// Kept apart from the table above because _getLabels puts "remove" between the two, and that label
// has a second condition which a single test cannot express.
const LabelRule g_eventLabels[] = {
    {&MemberDef::isRaisable, "raise"},    {&MemberDef::isReadable, "read"},     {&MemberDef::isWritable, "write"},
    {&MemberDef::isFinal, "final"},       {&MemberDef::isAbstract, "abstract"}, {&MemberDef::isOverride, "override"},
    {&MemberDef::isInitonly, "initonly"}, {&MemberDef::isSealed, "sealed"},     {&MemberDef::isNew, "new"},
    {&MemberDef::isOptional, "optional"}, {&MemberDef::isRequired, "required"},
};
// The first that applies.
const LabelRule g_ownershipLabels[] = {
    {&MemberDef::isAssign, "assign"}, {&MemberDef::isCopy, "copy"},     {&MemberDef::isRetain, "retain"},
    {&MemberDef::isWeak, "weak"},     {&MemberDef::isStrong, "strong"}, {&MemberDef::isUnretained, "unsafe_unretained"},
};
// Split from its tail because "removable", which depends on two tests, is placed between the two
// tables.
const LabelRule g_idlLabels[] = {
    {&MemberDef::isSignal, "signal"},        {&MemberDef::isSlot, "slot"},
    {&MemberDef::isDefault, "default"},      {&MemberDef::isDelete, "delete"},
    {&MemberDef::isNoExcept, "noexcept"},    {&MemberDef::isAttribute, "attribute"},
    {&MemberDef::isUNOProperty, "property"}, {&MemberDef::isReadonly, "readonly"},
    {&MemberDef::isBound, "bound"},
};
const LabelRule g_idlLabelsTail[] = {
    {&MemberDef::isConstrained, "constrained"},       {&MemberDef::isTransient, "transient"},
    {&MemberDef::isMaybeVoid, "maybevoid"},           {&MemberDef::isMaybeDefault, "maybedefault"},
    {&MemberDef::isMaybeAmbiguous, "maybeambiguous"}, {&MemberDef::isPublished, "published"},
};

// The size is deduced from the table, so an entry can be added without changing a count elsewhere.
// Labels are appended in table order, and each rule is tested on its own.
template <size_t N>
void appendLabels(QStrList &sl, const MemberDef *md, const LabelRule (&rules)[N])
{
  for (const LabelRule &r : rules)
    if ((md->*r.test)()) sl.append(r.word);
}
} // namespace

// Fills "sl" with the labels of the documentation header, in the order they are shown. An
// unremarkable member returns early with nothing, and writeDocumentation passes the same list on
// to _writeDocHeader, which builds its label table only if the list has entries.
void MemberDef::_getLabels(QStrList &sl, Definition *container) const
{
  bool inlineInfo = options().INLINE_INFO;
  Specifier lvirt = virtualness();
  // Inherited means that the page belongs to a class other than the one that declares the member.
  // On a file, namespace or group page the flag stays false.
  bool inherited = m_impl->classDef && container && container->definitionType() == TypeClass &&
                   container != (Definition *)m_impl->classDef;
  bool plainObjC = isObjCMethod() && !isOptional() && !isRequired();
  // A plain member is public, not virtual and has no specifier bit except perhaps inline. A public
  // static function is not plain and goes on to receive "static". An inline function is still
  // plain as long as INLINE_INFO is off. An Objective-C method counts as plain unless it is
  // optional or required.
  bool plain = plainObjC || (m_impl->prot == Public && lvirt == Normal && !isFriend() && !isRelated() &&
                             !(isInline() && inlineInfo) && !isSignal() && !isSlot() && !isStatic() && !inherited &&
                             (m_impl->memSpec & ~Entry::Inline) == 0);
  if (plain)
  {
    if (isObjCMethod() && isImplementation()) sl.append("implementation");
    return;
  }
  if (getLanguage() == SrcLangExt_VHDL)
  {
    // A VHDL member has one label, taken from its specifiers, and none of the words below apply.
    sl.append(VhdlKinds::trTypeString(getMemberSpecifiers()));
    return;
  }
  // A friend or related function shows that word in place of its specifiers, protection and
  // virtualness.
  if (isFriend())
    sl.append("friend");
  else if (isRelated())
    sl.append("related");
  else
  {
    if (inlineInfo && isInline()) sl.append("inline");
    appendLabels(sl, this, g_specifierLabels);
    if (isRemovable() && !isUNOProperty()) sl.append("remove");
    appendLabels(sl, this, g_eventLabels);
    // An Objective-C property without the nonatomic mark is labelled "atomic", so one of the two
    // words is shown for each such property.
    if (isNonAtomic())
      sl.append("nonatomic");
    else if (isObjCProperty())
      sl.append("atomic");
    for (const LabelRule &r : g_ownershipLabels)
      if ((this->*r.test)())
      {
        sl.append(r.word);
        break;
      }
    if (!isObjCMethod())
    {
      // Indexed by the protection value, so the order must match that enumeration. The null in the
      // first place is for public members, which get no protection label.
      static const char *const protWords[] = {0, "protected", "private", "package"};
      if (protWords[m_impl->prot]) sl.append(protWords[m_impl->prot]);
      if (lvirt == Virtual)
        sl.append("virtual");
      else if (lvirt == Pure)
        sl.append("pure virtual");
      appendLabels(sl, this, g_idlLabels);
      if (isUNOProperty() && isRemovable()) sl.append("removable");
      appendLabels(sl, this, g_idlLabelsTail);
    }
    if (isObjCProperty() && isImplementation()) sl.append("implementation");
  }
  // Added last, and possible for friends too, since the friend branch above does not return.
  if (inherited && !isRelated()) sl.append("inherited");
}

// Cuts a leading direction in brackets off "docs" and returns it in normal form. "docs" is changed
// in place only when a direction was found; otherwise it is left whole and the result is empty.
QCString extractDirection(QCString &docs)
{
  static const QRegExp re("\\[[^\\]]+\\]");
  int l = 0;
  if (re.match(docs, 0, &l) != 0) return QCString();
  QCString lower = docs.lower();
  int inPos = lower.find("in", 1);
  int outPos = lower.find("out", 1);
  // A word counts only if it starts inside the brackets. For "[in,out] buffer" the match is 8 long
  // and the words are at 1 and 4, so the result is "[in,out]" and " buffer" remains. An "in" later
  // in the sentence lies beyond l and is ignored.
  bool input = inPos != -1 && inPos < l;
  bool output = outPos != -1 && outPos < l;
  if (!input && !output) return QCString();
  docs = docs.mid((uint)l);
  return input && output ? "[in,out]" : input ? "[in]" : "[out]";
}

//----------------------------------------------------------------------------
// Signature writers

void writeTemplatePrefix(OutputList &ol, ArgumentList *al)
{
  // Writes for instance "template<class T, int N = 3> " with its trailing blank. An empty list
  // gives "template<> ", which is why _writeDocHeader passes over empty lists before calling.
  ol.docify("template<");
  ArgumentListIterator it(*al);
  for (Argument *a; (a = it.current());)
  {
    ol.docify(a->type);
    ol.docify(" ");
    ol.docify(a->name);
    if (a->defval.length() != 0)
    {
      ol.docify(" = ");
      ol.docify(a->defval);
    }
    // Advancing before the comma is written shows whether another argument follows, so none stands
    // before the closing bracket.
    ++it;
    if (it.current()) ol.docify(", ");
  }
  ol.docify("> ");
}

// Adds the template arguments "t" to mentions of class "n" in the text "s" that have none yet.
// With "n" as "ns::List<T>" and "t" as "<T>", the text "List &" becomes "List<T> &". Used for
// parameter types and defaults that name their own class in short form.
QCString addTemplateNames(const QCString &s, const QCString &n, const QCString &t)
{
  QCString result;
  QCString clRealName = n;
  int p = clRealName.find('<');
  // The arguments are cut off before the scope, because they may contain "::" themselves: in
  // "A<ns::B>" the last "::" is not part of the class's own scope.
  if (p != -1) clRealName = clRealName.left(p);
  int i = clRealName.findRev("::");
  if (i != -1) clRealName = clRealName.right(clRealName.length() - i - 2);
  // An empty name would be found at each position without moving forward, so the loop below would
  // not end.
  if (clRealName.isEmpty()) return s;
  int pos = 0;
  int len = (int)clRealName.length();
  while ((i = s.find(clRealName, pos)) != -1)
  {
    result += s.mid(pos, i - pos);
    uint end = (uint)(i + len);
    // The end of the text is treated like a character that ends the name. A "<" means the
    // arguments are there already, and a name character means a longer name such as "ListItem";
    // both are copied unchanged.
    char c = end < s.length() ? s.at(end) : '\0';
    if (c == '\0' || (c != '<' && !isId((uchar)c)))
      result += clRealName + t;
    else
      result += clRealName;
    pos = i + len;
  }
  result += s.right(s.length() - pos);
  return result;
}

namespace
{
// Emphasis for the formats that show parameter names that way.
void emphasisOutsideManAndLatex(OutputList &ol, bool start)
{
  OutputOnly emphasised(ol, OutputTypes{OutputGenerator::Html, OutputGenerator::RTF});
  if (start)
    ol.startEmphasis();
  else
    ol.endEmphasis();
}

// The template arguments to add to the class's own name, or an empty string when there are none;
// writeDefArgumentList then leaves types and defaults as they are.
QCString classTemplateText(ClassDef *cd)
{
  if (cd == 0) return QCString();
  QCString n = cd->name();
  int lt = n.find('<');
  int gt = n.findRev('>');
  // A specialisation carries its arguments in its name, and these win over the declared
  // parameters: "Vec<int>" has its brackets at 3 and 7, which gives "<int>".
  if (lt != -1 && gt > lt) return n.mid(lt, gt - lt + 1);
  if (cd->templateArguments()) return tempArgListToString(cd->templateArguments());
  return QCString();
}

// Tcl arguments have no types, so one empty type and one name part hold the entire list. FALSE for
// an empty list means that nothing was opened and the member name is still to be ended by the
// caller.
bool writeTclArgumentList(OutputList &ol, ArgumentList *al)
{
  if (al->count() == 0) return FALSE;
  ol.endMemberDocName();
  ol.startParameterList(FALSE);
  ol.startParameterType(TRUE, 0);
  ol.endParameterType();
  ol.startParameterName(FALSE);
  ArgumentListIterator it(*al);
  for (Argument *a; (a = it.current()); ++it)
  {
    // An argument with a default may be left out in the call and is shown between question marks,
    // as in "?level? ".
    if (a->defval.isEmpty())
      ol.docify(a->name + " ");
    else
      ol.docify("?" + a->name + "? ");
  }
  ol.endParameterName(TRUE, FALSE, FALSE);
  return TRUE;
}
} // namespace

// The result tells _writeDocHeader how to finish: TRUE means that the member name has been ended
// and a parameter list is open, FALSE that the name is still open. Each return must keep to this,
// or the closing calls do not fit.
bool writeDefArgumentList(OutputList &ol, ClassDef *cd, const QCString &, MemberDef *md)
{
  // The arguments come from the definition or from the declaration, depending on which of them the
  // documentation belongs to, so the names shown agree with those it describes.
  ArgumentList *defArgList = md->isDocsForDefinition() ? md->argumentList() : md->declArgumentList();
  if (defArgList == 0 || md->isProperty()) return FALSE;
  bool isDefine = md->isDefine();
  bool isObjC = md->isObjCMethod();
  if (!isDefine) ol.docify(" ");
  if (md->getLanguage() == SrcLangExt_Tcl) return writeTclArgumentList(ol, defArgList);

  ol.pushGeneratorState();
  ol.endMemberDocName();
  ol.startParameterList(!isObjC);
  ol.enableAll();
  // Man pages and RTF get the parentheses as plain text, here and after the loop. Objective-C has
  // none in either place.
  ol.disableAllBut(OutputTypes{OutputGenerator::Man, OutputGenerator::RTF});
  if (!isObjC) ol.docify("(");
  ol.endMemberDocName();
  ol.popGeneratorState();

  QCString cName = classTemplateText(cd);
  FileDef *bodyFile = md->getBodyDef();
  bool oneArg = defArgList->count() < 2;
  bool first = TRUE;
  // Tells whether a parameter type is open. It is opened in one iteration and closed in the next,
  // so the flag has to outlive the loop body.
  bool paramTypeStarted = FALSE;
  ArgumentListIterator it(*defArgList);
  for (Argument *a; (a = it.current());)
  {
    // A macro opens a type for each argument and ends it at once, since its arguments have names
    // but no types. For other members this opens the first type; the later ones are opened at the
    // end of the previous iteration, where the keyword of the next argument is known.
    if (isDefine || first)
    {
      ol.startParameterType(first, 0);
      paramTypeStarted = TRUE;
      if (isDefine)
      {
        ol.endParameterType();
        ol.startParameterName(TRUE);
      }
    }
    if (!a->attrib.isEmpty() && !isObjC) ol.docify(a->attrib + " ");
    QCString n = a->type;
    if (isObjC) n = "(" + n + ")";
    // An ellipsis is written further down in the place of the name, so writing it here as well
    // would show it twice.
    if (a->type != "...")
    {
      // A non-empty cName comes from a non-null class, so cd can be used here without a test of
      // its own.
      if (!cName.isEmpty()) n = addTemplateNames(n, cd->name(), cName);
      linkify(ol, cd, bodyFile, md, n);
    }
    if (!isDefine)
    {
      if (paramTypeStarted)
      {
        ol.endParameterType();
        paramTypeStarted = FALSE;
      }
      ol.startParameterName(oneArg);
    }
    if (!a->name.isEmpty() || a->type == "...")
    {
      emphasisOutsideManAndLatex(ol, TRUE);
      ol.docify(a->name.isEmpty() ? a->type : a->name);
      emphasisOutsideManAndLatex(ol, FALSE);
    }
    if (!a->array.isEmpty()) ol.docify(a->array);
    if (!a->defval.isEmpty())
    {
      QCString dv = a->defval;
      if (!cName.isEmpty()) dv = addTemplateNames(dv, cd->name(), cName);
      ol.docify(" = ");
      ol.startTypewriter();
      linkify(ol, cd, bodyFile, md, dv, FALSE, TRUE);
      ol.endTypewriter();
    }
    // The iterator moves on in the middle of the loop, because the comma, the end of the name and
    // the next keyword all depend on whether another argument follows. From here on "a" is still
    // the argument just written.
    ++it;
    Argument *next = it.current();
    if (next)
    {
      if (!isObjC) ol.docify(", ");
      if (isDefine)
      {
        ol.endParameterName(FALSE, FALSE, TRUE);
      }
      else
      {
        QCString key;
        // The keyword of the next Objective-C argument is its attribute without the brackets:
        // "[withName]" has 10 characters, the middle 8 are taken and the key becomes "withName:".
        // A comma is kept without a colon.
        if (isObjC && next->attrib.length() >= 2)
        {
          key = next->attrib.mid(1, next->attrib.length() - 2);
          if (key != ",") key += ":";
        }
        ol.endParameterName(FALSE, FALSE, !isObjC);
        if (paramTypeStarted) ol.endParameterType();
        ol.startParameterType(FALSE, key);
        paramTypeStarted = TRUE;
      }
    }
    first = FALSE;
  }
  ol.pushGeneratorState();
  ol.disableAllBut(OutputTypes{OutputGenerator::Man, OutputGenerator::RTF});
  if (!isObjC) ol.docify(")");
  ol.enableAll();
  // With no arguments the loop has opened no name part, so one is opened here for the call below
  // to end.
  if (defArgList->count() == 0) ol.startParameterName(oneArg);
  ol.endParameterName(TRUE, oneArg, !isObjC);
  ol.popGeneratorState();
  if (md->extraTypeChars()) ol.docify(md->extraTypeChars());
  if (defArgList->constSpecifier) ol.docify(" const");
  if (defArgList->volatileSpecifier) ol.docify(" volatile");
  if (!defArgList->trailingReturnType.isEmpty()) linkify(ol, cd, bodyFile, md, defArgList->trailingReturnType);
  return TRUE;
}

namespace
{
// True for "throws" alone or followed by white space; a longer word that merely begins with it
// does not count. The length is tested first, so the character at 6 is read only if it exists.
bool isThrowsClause(const QCString &exception)
{
  return exception.left(6) == "throws" &&
         (exception.length() == 6 || isspace(static_cast<unsigned char>(exception.at(6))));
}

// Splits "throw(A, B)" into the word before the parenthesis and one entry per exception. The
// parenthesis is at 5 and the comma at 7, so "A," is written with its comma, and then the rest up
// to the closing parenthesis at 10 without its leading blank.
void writeExceptionListImpl(OutputList &ol, ClassDef *cd, MemberDef *md, const QCString &exception)
{
  FileDef *bodyFile = md->getBodyDef();
  int index = exception.find('(');
  if (index == -1)
  {
    // A Java "throws" clause has no parentheses by its nature, and a VHDL
    // function keeps its purity ("pure", "impure") here.
    if (!isThrowsClause(exception) && md->getLanguage() != SrcLangExt_VHDL)
      warn(md->getDefFileName(), md->getDefLine(), "missing ( in exception list on member %s", md->name().data());
    ol.docify(" ");
    linkify(ol, cd, bodyFile, md, exception);
    return;
  }
  ol.exceptionEntry(exception.left(index), FALSE);
  ++index;
  int comma;
  while ((comma = exception.find(',', index)) != -1)
  {
    // The added 1 takes the comma along with the entry. The entry that follows the last comma is
    // handled after the loop.
    linkify(ol, cd, bodyFile, md, exception.mid(index, comma - index + 1));
    ol.exceptionEntry(0, FALSE);
    index = comma + 1;
  }
  int close = exception.find(')', index);
  if (close != -1)
  {
    linkify(ol, cd, bodyFile, md, removeRedundantWhiteSpace(exception.mid(index, close - index)));
    ol.exceptionEntry(0, TRUE);
  }
  else
  {
    // Without a closing parenthesis the last entry is not written; the warning gives the place of
    // the member's definition.
    warn(md->getDefFileName(), md->getDefLine(), "missing ) in exception list on member %s", md->name().data());
  }
}
} // namespace

void writeExceptionList(OutputList &ol, ClassDef *cd, MemberDef *md)
{
  QCString exception = QCString(md->excpString()).stripWhiteSpace();
  if (exception.left(1) != "{")
  {
    writeExceptionListImpl(ol, cd, md, exception);
    return;
  }
  // An attribute's separate get and set parts: "{get raises(...); set raises(...);}".
  int index = 1;
  int semi;
  // Each part up to a semicolon is written as a list of its own. In "{get raises(A); set
  // raises(B);}" these are "get raises(A)" and " set raises(B)", and the brace after the last
  // semicolon is dropped.
  while ((semi = exception.find(';', index)) != -1)
  {
    writeExceptionListImpl(ol, cd, md, exception.mid(index, semi - index));
    index = semi + 1;
  }
}

//----------------------------------------------------------------------------
// Documentation block

void MemberDef::writeDocumentation(MemberList *ml, OutputList &ol, const char *scName, Definition *container,
                                   bool inGroup, bool showEnumValues, bool showInline)
{
  // Prepares the names that depend on the page, then lets _writeDocHeader and _writeDocBody write
  // the block, and at the end reports parameters and return types without documentation. "ml" is
  // handed on so that the header can find an anonymous enumeration among the other members of the
  // list.
  bool inFile = container && container->definitionType() == TypeFile;
  if (!isDetailedSectionVisible(inGroup, inFile)) return;
  if (isEnumValue() && !showEnumValues) return;

  SrcLangExt lang = getLanguage();
  QCString sep = getLanguageSpecificSeparator(lang, TRUE);
  QCString scopeName = scName;
  QCString memAnchor = anchor();
  QCString ciname = container->name();
  // A group is no scope in the language, so the scope shown comes from the member itself: its
  // class, else its namespace, else its file. The title of the group is what goes into the index.
  if (container->definitionType() == TypeGroup)
  {
    if (m_impl->classDef)
      scopeName = m_impl->classDef->displayName();
    else if (m_impl->nspace)
      scopeName = m_impl->nspace->displayName();
    else if (m_impl->fileDef)
      scopeName = m_impl->fileDef->displayName();
    ciname = ((GroupDef *)container)->groupTitle();
  }
  else if (inFile && m_impl->nspace)
  {
    // On a file page the block of a namespace member gets a different anchor from the one that
    // anchor() gives.
    memAnchor.prepend("file_");
  }
  QCString cname = container->name();
  QCString cfname = getOutputFileBase();
  QCString ldef = definition();
  QCString title = name();
  if (isEnumerate())
  {
    if (name().at(0) == '@')
    {
      ldef = title = "anonymous enum";
      // An anonymous enumeration with a base type reads "anonymous enum : int", while the title
      // stays without the type.
      if (!m_impl->rare().enumBaseType.isEmpty()) ldef += " : " + m_impl->rare().enumBaseType;
    }
    else
    {
      ldef.prepend("enum ");
    }
  }
  else if (isEnumValue() && ldef.at(0) == '@')
  {
    ldef = ldef.mid(2);
  }

  ol.pushGeneratorState();
  QStrList sl;
  // The labels are collected before the header is written, because the header must know in advance
  // whether it needs a table for them.
  _getLabels(sl, container);
  _writeDocHeader(ml, ol, container, ldef, cfname, cname, ciname, title, memAnchor, sep, scopeName, showInline, sl);
  _writeDocBody(ol, container, scopeName, cfname, ciname, cname);
  // Ends the indent that _writeDocHeader starts as its last step, so the body in between is
  // written indented. The two calls are a pair across methods.
  ol.endIndent();
  ol.popGeneratorState();

  const Options &opt = options();
  // With EXTRACT_ALL these warnings are off, as undocumented members are then expected. The return
  // type is checked for functions that have some documentation only, while parameters are checked
  // for any member that gets here.
  if (!opt.EXTRACT_ALL && opt.WARN_IF_UNDOCUMENTED && opt.WARN_NO_PARAMDOC && !Lumenta::suppressDocWarnings)
  {
    QCString file;
    int line;
    documentationPlace(file, line);
    if (!hasDocumentedParams())
      warn_doc_error(file, line, "parameters of member %s are not (all) documented", qualifiedName().data());
    if (!hasDocumentedReturnType() && isFunction() && hasDocumentation())
      warn_doc_error(file, line, "return type of member %s is not documented", qualifiedName().data());
  }
}

namespace
{
// The definition text of an Objective-C method as its signature.
QCString objCMethodSignature(QCString ldef, bool isStatic)
{
  // The class qualifier goes first, because the cut at the first colon below would otherwise hit
  // its "::". "void Foo::setA:b:" becomes "void setA:b:".
  int dc = ldef.find("::");
  if (dc != -1)
  {
    int blank = ldef.findRev(' ', dc);
    if (blank != -1) ldef = ldef.left(blank + 1) + ldef.mid(dc + 2);
  }
  int colon = ldef.find(':');
  // Keeps the text up to the first keyword, here "void setA:". The later keywords are written
  // together with their arguments by writeDefArgumentList.
  if (colon != -1) ldef = ldef.left(colon + 1);
  int e = (int)ldef.length();
  int p = e - 1;
  while (p >= 0 && (isId((uchar)ldef.at(p)) || ldef.at(p) == ':')) p--;
  while (p >= 0 && isspace((uchar)ldef.at(p))) p--;
  // p now stands on the last character of the return type, 3 in "void setA:", so the type goes
  // into parentheses and a static or instance mark in front: "- (void) setA:". Without a return
  // type, p does not end above zero and the text is kept as it is.
  if (p > 0) ldef = "(" + ldef.left(p + 1) + ")" + ldef.mid(p + 1);
  return (isStatic ? "+ " : "- ") + ldef;
}

void writeLabelsTo(OutputList &ol, const QStrList &sl)
{
  ol.startLabels();
  QListIterator<char> it(sl);
  for (const char *s; (s = it.current());)
  {
    // The iterator advances before the label is written, so that the last one can be marked as
    // last.
    ++it;
    ol.writeLabel(s, it.current() == 0);
  }
  ol.endLabels();
}
} // namespace

// Writes the header in one of two forms: a short one for variables and typedefs of an anonymous
// type, and the full one with template prefixes, labels, signature, initializer and exceptions. It
// leaves an indent open for the caller to end.
void MemberDef::_writeDocHeader(MemberList *ml, OutputList &ol, Definition *container, const QCString &ldef,
                                const QCString &cfname, const QCString &cname, const QCString &ciname,
                                const QCString &title, const QCString &memAnchor, const QCString &sep,
                                const QCString &scopeName, bool showInline, const QStrList &sl)
{
  QCString lumeName = name();
  if (!scopeName.isEmpty()) lumeName.prepend(scopeName + sep);
  FileDef *bodyFile = getBodyDef();
  bool hasParameterList = FALSE;
  bool labelsTable = FALSE;
  int l;
  int i = anonymousMarker().match(ldef, 0, &l);
  if ((isVariable() || isTypedef()) && i != -1)
  {
    ol.startLumeAnchor(cfname, cname, memAnchor, lumeName, argsString());
    ol.startMemberDoc(ciname, name(), memAnchor, name(), showInline);
    MemberDef *enumMd = 0;
    QCString marker = ldef.mid(i, l);
    if (ml)
    {
      MemberListIterator it(*ml);
      // Looks in the same list for the enumeration whose name is the marker itself, such as "@4",
      // and stops at the first hit. If found, it is written out in the place of the marker.
      for (MemberDef *vmd; (vmd = it.current()) && enumMd == 0; ++it)
        if (vmd->isEnumerate() && vmd->name() == marker) enumMd = vmd;
    }
    if (enumMd)
    {
      linkify(ol, container, bodyFile, this, ldef.left(i));
      enumMd->writeEnumDeclaration(ol, m_impl->classDef, m_impl->nspace, m_impl->fileDef, m_impl->rare().group,
                                   TypeMember);
      linkify(ol, container, bodyFile, this, ldef.right(ldef.length() - i - l));
    }
    else
    {
      // ei is moved behind the last marker, so nested anonymous scopes such as "@1::@2" are
      // skipped as one.
      int ei = i + l;
      int ni;
      int p = i + l;
      while ((ni = anonymousMarker().match(ldef, p, &l)) != -1) ei = ni + l, p = ni + l;
      int si = ldef.find(' ');
      if (si == -1) si = 0;
      ol.startMemberDocName(isObjCMethod());
      ol.docify(ldef.left(si));
      ol.docify(" { ... } ");
      ni = ldef.find("::", si);
      // A "::" behind the markers ends the scope of the variable, which is skipped too. For "union
      // @1 A::u" ei is 8 and the "::" is at 10, so ei becomes 12 and the header reads "union { ...
      // } u".
      if (ni != -1 && ni >= ei) ei = ni + 2;
      linkify(ol, container, bodyFile, this, ldef.right(ldef.length() - ei));
    }
  }
  else
  {
    ol.startLumeAnchor(cfname, cname, memAnchor, lumeName, argsString());
    ol.startMemberDoc(ciname, name(), memAnchor, title, showInline);
    if (!options().HIDE_SCOPE_NAMES && getLanguage() == SrcLangExt_Cpp)
    {
      // Collects the template lists from the outermost scope inwards. Lists given with the
      // definition win over the others; otherwise those of the class come before the member's own.
      // A class with "<" in its name is a specialisation and does not contribute its parameters.
      QList<ArgumentList> lists;
      if (m_impl->rare().defTmpArgLists)
        lists = *m_impl->rare().defTmpArgLists;
      else if (m_impl->classDef && m_impl->classDef->name().find('<') == -1)
      {
        m_impl->classDef->getTemplateParameterLists(lists);
        if (m_impl->tArgList) lists.append(m_impl->tArgList);
      }
      else if (m_impl->tArgList)
        lists.append(m_impl->tArgList);
      QListIterator<ArgumentList> it(lists);
      for (ArgumentList *tal; (tal = it.current()); ++it)
      {
        if (tal->count() == 0) continue;
        ol.startMemberDocPrefixItem();
        writeTemplatePrefix(ol, tal);
        ol.endMemberDocPrefixItem();
      }
    }
    if (sl.count() > 0)
    {
      // Recorded because the table is closed much later. The form for anonymous types does not
      // open it, so a test of "sl" alone at the end would close a table that is not there.
      labelsTable = TRUE;
      htmlOnly(ol, [&] {
        ol.writeString("<table class=\"mlabels\">\n");
        ol.writeString("  <tr>\n");
        ol.writeString("  <td class=\"mlabels-left\">\n");
      });
    }
    ol.startMemberDocName(isObjCMethod());
    QCString def = ldef;
    if (m_impl->classDef && m_impl->classDef->isObjectiveC()) def = objCMethodSignature(def, isStatic());
    if (getLanguage() == SrcLangExt_VHDL)
    {
      hasParameterList = VhdlDocGen::writeVHDLTypeDocumentation(this, container, ol);
    }
    else
    {
      // The definition is stored with "::" and shown with the separator of the member's language.
      linkify(ol, container, bodyFile, this, substitute(def, "::", sep));
      hasParameterList = writeDefArgumentList(ol, m_impl->classDef, scopeName, this);
    }
    if (hasOneLineInitializer())
    {
      if (isDefine())
      {
        ol.writeNonBreakableSpace(3);
        linkify(ol, container, bodyFile, this, m_impl->initializer);
      }
      else
      {
        ol.docify(" ");
        linkify(ol, container, bodyFile, this, m_impl->initializer.simplifyWhiteSpace());
      }
    }
    if (excpString())
    {
      writeExceptionList(ol, m_impl->classDef, this);
      // Selects the closing calls for a header with a parameter list, so that the exceptions are
      // closed off as part of it.
      hasParameterList = TRUE;
    }
  }

  // HTML has its labels in the right cell of the table below; the other formats get them here,
  // ahead of the end of the header.
  if (sl.count() > 0) allBut(ol, {OutputGenerator::Html}, [&] { writeLabelsTo(ol, sl); });
  if (hasParameterList)
  {
    ol.endParameterList();
    ol.endMemberDoc(TRUE);
  }
  else
  {
    // Without a parameter list the member name is still open and is ended here. With one,
    // writeDefArgumentList has ended it already.
    ol.endMemberDocName();
    ol.endMemberDoc(FALSE);
  }
  htmlOnly(ol, [&] {
    if (labelsTable)
    {
      ol.writeString("  </td>\n");
      ol.writeString("  <td class=\"mlabels-right\">\n");
      writeLabelsTo(ol, sl);
      ol.writeString("  </td>\n");
      ol.writeString("  </tr>\n");
      ol.writeString("</table>\n");
    }
    ol.writeString("</div>");
  });
  ol.endLumeAnchor(cfname, memAnchor);
  ol.startIndent();
}

// The documentation the arguments carry themselves, as "@param" paragraphs.
static QCString argumentParamDocs(ArgumentList *al)
{
  QCString paramDocs;
  // A null list, or one whose arguments carry no text, gives an empty string, which callers take
  // as nothing to write.
  if (al == 0 || !al->hasDocumentation()) return paramDocs;
  ArgumentListIterator it(*al);
  for (Argument *a; (a = it.current()); ++it)
  {
    if (!a->hasDocumentation()) continue;
    QCString docs = a->docs;
    // Works on a copy, so the stored text of the argument keeps its direction. For an argument n
    // with "[in] count" the direction moves to the command, giving "@param[in] n" followed by
    // "count".
    QCString direction = extractDirection(docs);
    paramDocs += "@param" + direction + " " + a->name + " " + docs;
  }
  return paramDocs;
}

// Writes the parts below the header in reading order: initializer, brief and detailed text,
// enumeration values, relations to other members, examples, constraints, source references and
// graphs. Parts that do not apply write nothing, so they can be called without tests here.
void MemberDef::_writeDocBody(OutputList &ol, Definition *container, const QCString &scopeName, const QCString &cfname,
                              const QCString &ciname, const QCString &cname)
{
  const Options &opt = options();
  Definition *ctx = getOuterScope() ? getOuterScope() : container;
  if (hasMultiLineInitializer())
  {
    ol.startBold();
    ol.parseText(isDefine() ? theTranslator->trDefineValue() : theTranslator->trInitialValue());
    ol.endBold();
    ParserInterface *pIntf = Lumenta::parserManager ? Lumenta::parserManager->getParser(getDefFileExtension()) : 0;
    if (pIntf)
    {
      // Clears what an earlier fragment may have left in the parser, which is shared, before this
      // initializer is parsed.
      pIntf->resetCodeParserState();
      ol.startCodeFragment();
      pIntf->parseCode(ol, scopeName, m_impl->initializer, FALSE, 0, getFileDef(), -1, -1, TRUE, this, FALSE, this);
      ol.endCodeFragment();
    }
  }
  // An instance of a template member shows the texts and arguments of its master.
  const MemberDef *src = m_impl->templateMaster ? m_impl->templateMaster : this;
  QCString brief = src->briefDescription();
  QCString detailed = src->documentation();
  ArgumentList *docArgList = src->m_impl->defArgList;
  // The brief is repeated when that is asked for, and also when the declaration rows do not show
  // briefs, as it would otherwise appear nowhere.
  if (!brief.isEmpty() && (opt.REPEAT_BRIEF || !opt.BRIEF_MEMBER_DESC))
  {
    ol.startParagraph();
    ol.generateDoc(briefFile(), briefLine(), ctx, this, brief, FALSE, FALSE, 0, TRUE, FALSE);
    ol.endParagraph();
  }
  QCString paramDocs = argumentParamDocs(docArgList);
  // The arguments' own texts join the text's parameter list: one list,
  // checked as one, whichever way each parameter was documented.
  bool joined = !detailed.isEmpty() && !paramDocs.isEmpty();
  if (!detailed.isEmpty() || !inbodyDocumentation().isEmpty())
  {
    // a miscellaneous VHDL item's text is its code
    if (getLanguage() == SrcLangExt_VHDL && VhdlDocGen::isMisc(this))
    {
      VhdlDocGen::writeSource(this, ol, cname);
      // The block ends here for such an item; the sections further down are not written for it.
      return;
    }
    ol.generateDoc(docFile(), docLine(), ctx, this, detailed + (joined ? "\n" + paramDocs : QCString()) + "\n", TRUE,
                   FALSE);
    if (!inbodyDocumentation().isEmpty())
      ol.generateDoc(inbodyFile(), inbodyLine(), ctx, this, inbodyDocumentation() + "\n", TRUE, FALSE);
  }
  // With no detailed text to join, the parameter texts form a description of their own. The test
  // of "joined" keeps them from being written twice.
  if (!paramDocs.isEmpty() && !joined) ol.generateDoc(docFile(), docLine(), ctx, this, paramDocs, TRUE, FALSE);
  _writeEnumValues(ol, container, cfname, ciname, cname);
  _writeReimplements(ol);
  _writeReimplementedBy(ol);
  _writeCategoryRelation(ol);
  _writeExamples(ol);
  _writeTypeConstraints(ol);
  writeSourceDef(ol, cname);
  writeSourceRefs(ol, cname);
  writeSourceReffedBy(ol, cname);
  writeInlineCode(ol, cname);
  _writeCallGraph(ol);
  _writeCallerGraph(ol);
}

//----------------------------------------------------------------------------
// Documentation sections

void MemberDef::_writeEnumValues(OutputList &ol, Definition *container, const QCString &cfname, const QCString &ciname,
                                 const QCString &cname)
{
  if (!isEnumerate() || m_impl->rare().enumFields == 0) return;
  bool first = TRUE;
  Definition *ctx = getOuterScope() ? getOuterScope() : container;
  MemberListIterator it(*m_impl->rare().enumFields);
  for (MemberDef *fmd; (fmd = it.current()); ++it)
  {
    // The table is opened at the first value that can be linked and closed only if it was opened,
    // so an enumeration without such values shows no empty table.
    if (!fmd->isLinkable()) continue;
    if (first) ol.startDescTable(theTranslator->trEnumerationValues());
    first = FALSE;
    // Two entries in the index, one with the value first and one with the page's title first, so
    // that it can be looked up under either.
    ol.addIndexItem(fmd->name(), ciname);
    ol.addIndexItem(ciname, fmd->name());
    if (Lumenta::indexList) Lumenta::indexList->addIndexItem(container, fmd, 0, 0);
    ol.startDescTableTitle();
    // The anchor is set on the page of the enumeration, under the value's own anchor name.
    ol.startLumeAnchor(cfname, cname, fmd->anchor(), fmd->name(), fmd->argsString());
    ol.docify(fmd->name());
    ol.disableAllBut(OutputGenerator::Man);
    ol.writeString(" ");
    ol.enableAll();
    ol.endLumeAnchor(cfname, fmd->anchor());
    ol.endDescTableTitle();
    ol.startDescTableData();
    ol.generateDoc(fmd->briefFile(), fmd->briefLine(), ctx, fmd, fmd->briefDescription(), TRUE, FALSE);
    ol.generateDoc(fmd->docFile(), fmd->docLine(), ctx, fmd, fmd->documentation() + "\n", TRUE, FALSE);
    ol.endDescTableData();
  }
  if (!first) ol.endDescTable();
}

namespace
{
void writePageRefIfLinkable(OutputList &ol, Definition *d)
{
  // Page references make sense only for pages of this output, so a member or class from a tag file
  // gets none.
  if (d->isLinkableInProject()) writePageRef(ol, d->getOutputFileBase(), d->anchor());
}

void writeMemberLink(OutputList &ol, MemberDef *md, ClassDef *cd)
{
  // The link leads to the member but shows the name of its class, because the sentences it is put
  // into name classes.
  ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(), cd->displayName());
  writePageRefIfLinkable(ol, md);
}
} // namespace

void MemberDef::_writeReimplements(OutputList &ol)
{
  MemberDef *bmd = m_impl->rare().redefines;
  ClassDef *bcd = bmd ? bmd->getClassDef() : 0;
  if (bcd == 0 || !bcd->isLinkable()) return;
  ol.startParagraph();
  // The wording follows the base: a pure virtual member or one of an interface is implemented, any
  // other is reimplemented.
  bool implemented = bmd->virtualness() == Pure || bcd->compoundType() == ClassDef::Interface;
  QCString text = implemented ? theTranslator->trImplementedFromList(1) : theTranslator->trReimplementedFromList(1);
  int markerPos = text.find("@0");
  if (markerPos == -1)
  {
    err("translation error: no marker in trReimplementsFromList()\n");
    ol.endParagraph();
    return;
  }
  // The translated sentence is cut at its marker so that each language can place the class name
  // where it needs to. In "Implements @0." the marker is at 11, so "Implements ", the link and "."
  // are written in turn. The marker is 2 characters long.
  ol.parseText(text.left(markerPos));
  if (bmd->isLinkable())
  {
    writeMemberLink(ol, bmd, bcd);
  }
  else
  {
    // If the member of the base has no documentation to link to, the link goes to the class
    // instead.
    ol.writeObjectLink(bcd->getReference(), bcd->getOutputFileBase(), 0, bcd->displayName());
    writePageRefIfLinkable(ol, bcd);
  }
  ol.parseText(text.mid(markerPos + 2));
  ol.endParagraph();
}

void MemberDef::_writeReimplementedBy(OutputList &ol)
{
  MemberList *bml = m_impl->rare().redefinedBy;
  if (bml == 0) return;
  // The linkable entries, up to the first one without a class.
  std::vector<MemberDef *> linkable;
  // The entries are collected first, because the translated sentence depends on how many there
  // are.
  MemberListIterator it(*bml);
  for (MemberDef *bmd; (bmd = it.current()) && bmd->getClassDef(); ++it)
    if (bmd->isLinkable() && bmd->getClassDef()->isLinkable()) linkable.push_back(bmd);
  int count = (int)linkable.size();
  if (count == 0) return;
  ol.startParagraph();
  // Here it is this member that decides the wording, while _writeReimplements asks the member of
  // the base.
  bool implemented =
      m_impl->virt == Pure || (m_impl->classDef && m_impl->classDef->compoundType() == ClassDef::Interface);
  QCString text = implemented ? theTranslator->trImplementedInList(count) : theTranslator->trReimplementedInList(count);
  static const QRegExp marker("@[0-9]+");
  int index = 0;
  int newIndex;
  int matchLen;
  while ((newIndex = marker.match(text, index, &matchLen)) != -1)
  {
    ol.parseText(text.mid(index, newIndex - index));
    bool ok;
    // The number is the match without its "@": for "@12" the match is 3 long and the 2 characters
    // after the sign give 12.
    int entryIndex = text.mid(newIndex + 1, matchLen - 1).toInt(&ok);
    // Marker 0 names the last entry.
    if (ok && entryIndex >= 0 && entryIndex < count)
    {
      // The markers count from the end: with 3 entries, marker 0 takes index 2 and marker 2 takes
      // index 0. A number outside the range is passed over and leaves no text.
      MemberDef *bmd = linkable[count - 1 - entryIndex];
      writeMemberLink(ol, bmd, bmd->getClassDef());
    }
    index = newIndex + matchLen;
  }
  ol.parseText(text.mid(index));
  ol.endParagraph();
}

// Links a method of a category with its counterpart in the class, in either direction: a class
// member names the category that provides it, and a member of a category names the class that is
// extended.
void MemberDef::_writeCategoryRelation(OutputList &ol)
{
  MemberDef *rel = m_impl->rare().categoryRelation;
  if (m_impl->classDef == 0 || rel == 0 || !rel->isLinkable()) return;
  QCString text;
  QCString name;
  ClassDef *target = 0;
  if (m_impl->rare().category)
  {
    text = theTranslator->trProvidedByCategory();
    target = m_impl->rare().category;
  }
  else if (m_impl->classDef->categoryOf())
  {
    text = theTranslator->trExtendsClass();
    target = m_impl->classDef->categoryOf();
  }
  if (target) name = target->displayName();
  int i = text.find("@1");
  // If neither case above applied, the text is empty and has no marker, so nothing is written. A
  // non-empty name also proves that "target" is not null for the link below.
  if (i == -1 || name.isEmpty()) return;
  ol.startParagraph();
  ol.parseText(text.left(i));
  // The link shows the class or category name but leads to the related member, whose anchor is
  // used on that page.
  ol.writeObjectLink(target->getReference(), target->getOutputFileBase(), rel->anchor(), name);
  ol.parseText(text.mid(i + 2));
  ol.endParagraph();
}

void MemberDef::_writeExamples(OutputList &ol)
{
  if (!hasExamples()) return;
  ol.startSimpleSect(OutputGenerator::Examples, 0, 0, theTranslator->trExamples() + ": ");
  ol.startDescForItem();
  writeExample(ol, m_impl->rare().exampleSDict);
  ol.endDescForItem();
  ol.endSimpleSect();
}

void MemberDef::_writeTypeConstraints(OutputList &ol)
{
  if (m_impl->rare().typeConstraints) writeTypeConstraints(ol, this, m_impl->rare().typeConstraints);
}

namespace
{

// The call graph of `md`, or with `inverse` its caller graph. The man pages
// get none; the generator state is restored rather than every format
// switched on, so formats the caller had switched off stay off. The graph
// section is a block of its own: a paragraph around it would hold a block
// inside a paragraph, which no HTML parser keeps.
void writeCallGraphOf(MemberDef *md, OutputList &ol, bool inverse)
{
  bool wanted =
      inverse ? (md->hasCallerGraph() || options().CALLER_GRAPH) : (md->hasCallGraph() || options().CALL_GRAPH);
  // The cheap tests come first, as building the graph below means following the calls. A graph can
  // be asked for by the member itself or for all members by the option, and needs dot in both
  // cases.
  if (!wanted || !(md->isFunction() || md->isSlot() || md->isSignal()) || !options().HAVE_DOT) return;
  DotCallGraph graph(md, inverse);
  if (graph.isTooBig())
  {
    warn_uncond(inverse ? "Caller graph for '%s' not generated, too many nodes. Consider increasing "
                          "DOT_GRAPH_MAX_NODES.\n"
                        : "Call graph for '%s' not generated, too many nodes. Consider increasing "
                          "DOT_GRAPH_MAX_NODES.\n",
                md->qualifiedName().data());
    return;
  }
  // A trivial graph is left out without a message, so the progress message below appears only for
  // graphs that are written.
  if (graph.isTrivial()) return;
  msg(inverse ? "Generating caller graph for function %s\n" : "Generating call graph for function %s\n",
      md->qualifiedName().data());
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Man);
  ol.startCallGraph();
  ol.parseText(inverse ? theTranslator->trCallerGraph() : theTranslator->trCallGraph());
  ol.endCallGraph(graph);
  ol.popGeneratorState();
}

} // namespace

void MemberDef::_writeCallGraph(OutputList &ol) { writeCallGraphOf(this, ol, FALSE); }

void MemberDef::_writeCallerGraph(OutputList &ol) { writeCallGraphOf(this, ol, TRUE); }

//----------------------------------------------------------------------------
// Inline field table of simple structs

QCString simplifyTypeForTable(const QCString &s)
{
  // Shortens a type for the narrow type column by removing its scopes.
  QCString ts = removeAnonymousScopes(s);
  // Has to come before the loop below, which would take the last name for a scope as well: "struct
  // Outer::" must become "struct Outer", not "struct ".
  if (ts.right(2) == "::") ts = ts.left(ts.length() - 2);
  // Each round removes the first "name::" it finds, so "ns::Outer::Inner" becomes "Outer::Inner"
  // and then "Inner". The text gets shorter every time, so the loop ends.
  static const QRegExp re("[A-Z_a-z0-9]+::");
  int i, l;
  while ((i = re.match(ts, 0, &l)) != -1) ts = ts.left(i) + ts.mid(i + l);
  i = ts.findRev('.');
  if (i != -1) ts = ts.left(i);
  i = ts.findRev('.');
  if (i != -1) ts = ts.right(ts.length() - i - 1);
  return ts;
}

// Writes one row of the field table in three cells: type, name and documentation.
// MemberList::writeSimpleDocumentation opens and closes the table around these rows.
void MemberDef::writeMemberDocSimple(OutputList &ol, Definition *container)
{
  const Options &opt = options();
  Definition *scope = getOuterScope();
  QCString lumeName = name();
  // The marker of an unnamed field is replaced by a readable word, used for the anchor's label as
  // well as for the name cell.
  if (lumeName.at(0) == '@') lumeName = "__unnamed__";
  QCString memAnchor = anchor();
  QCString cfname = getOutputFileBase();
  QCString cname = scope ? scope->name() : QCString();
  FileDef *bodyFile = getBodyDef();

  ol.startInlineMemberType();
  ol.startLumeAnchor(cfname, cname, memAnchor, lumeName, argsString());
  // The accessor type, where there is one, takes the place of the declared type. "typedef " is put
  // in front before the type is shortened.
  QCString ts = m_impl->rare().accessorType.isEmpty() ? m_impl->type : m_impl->rare().accessorType;
  if (isTypedef()) ts.prepend("typedef ");
  ts = simplifyTypeForTable(ts);
  ClassDef *cd = m_impl->rare().accessorClass;
  if (cd)
  {
    // The keyword is written as plain text and only the name becomes the link: "struct Point"
    // gives "struct " and a link on "Point".
    for (const char *prefix : {"struct ", "union ", "class "})
    {
      if (ts.left(qstrlen(prefix)) == prefix)
      {
        ol.writeString(prefix);
        ts = ts.mid(qstrlen(prefix));
      }
    }
    // The class is known, so the link is made directly to its page. In the other branch the text
    // is searched for names instead.
    ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), ts);
  }
  else
  {
    linkify(ol, scope, bodyFile, this, ts, TRUE);
  }
  ol.endLumeAnchor(cfname, memAnchor);
  ol.endInlineMemberType();

  ol.startInlineMemberName();
  ol.docify(lumeName);
  // For a variable the arguments string holds what follows the name in the declaration, so it is
  // written directly behind the name, ahead of any bit field.
  if (isVariable() && argsString() && !isObjCMethod()) linkify(ol, getOuterScope(), bodyFile, this, argsString());
  if (!m_impl->rare().bitfields.isEmpty())
    linkify(ol, getOuterScope(), bodyFile, this, m_impl->rare().bitfields.simplifyWhiteSpace());
  ol.endInlineMemberName();

  ol.startInlineMemberDoc();
  // A member without an outer scope has its texts read in the context of the container.
  Definition *ctx = scope ? scope : container;
  // The same condition as in _writeDocBody: the brief is shown if it is to be repeated or if the
  // declaration rows leave it out.
  if (!briefDescription().isEmpty() && (opt.REPEAT_BRIEF || !opt.BRIEF_MEMBER_DESC))
    ol.generateDoc(briefFile(), briefLine(), ctx, this, briefDescription(), FALSE, FALSE, 0, TRUE, FALSE);
  if (!documentation().isEmpty()) ol.generateDoc(docFile(), docLine(), ctx, this, documentation() + "\n", FALSE, FALSE);
  ol.endInlineMemberDoc();
}
