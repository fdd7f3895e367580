/*
 * Writes the files of a docset: a Makefile and Info.plist in one go, then Nodes.xml for the
 * contents tree and Tokens.xml for the symbols, which both stay open while items arrive. Calls
 * must come as initialize, then contents and index items in any mixture, then finalize. The two
 * file pointers double as the open state, so calls outside that span write nothing. Contents items
 * leave their node element open for possible children, and a depth counter with one flag a level
 * tells later calls what still has to be closed.
 */
#include "index/docsets.h"

#include <stdlib.h>

#include "base/escape.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/namespacedef.h"

namespace
{

const char *const g_cannotOpenFile = "Could not open file %s for writing\n";
const char *const g_xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

QCString outputFile(const char *name) { return options().HTML_OUTPUT + "/" + name; }

QCString optionOr(const QCString &value, const char *fallback) { return value.isEmpty() ? QCString(fallback) : value; }

// A file of the docset; one that cannot be created ends the run.
ReplaceFile *openDocSetFile(const char *name, FTextStream &t)
{
  // The caller owns the returned file and hands it to closeDocSetFile, which commits and deletes
  // it.
  ReplaceFile *f = new ReplaceFile(err);
  if (!f->open(outputFile(name), g_cannotOpenFile)) outputFileFailed();
  t.setDevice(&f->file());
  return f;
}

// Accepts a null pointer. The stream lets go of the file before the commit and the delete, and the
// pointer is set to null because the methods below take that as "not open".
void closeDocSetFile(ReplaceFile *&f, FTextStream &t)
{
  if (!f) return;
  t.unsetDevice();
  bool ok = f->commit();
  delete f;
  f = 0;
  if (!ok) outputFileFailed();
}

void writeWholeFile(const char *name, const QCString &text)
{
  FTextStream t;
  ReplaceFile *f = openDocSetFile(name, t);
  t << text;
  closeDocSetFile(f, t);
}

// Follows the DOCSET_NAME line that initialize puts in front, on which these variables build. The
// tabs are part of make's syntax. The docset folder lies inside the folder being copied, so tar
// has to exclude it or it would be copied into itself.
const char *const g_makefileBody = "DOCSET_CONTENTS=$(DOCSET_NAME)/Contents\n"
                                   "DOCSET_RESOURCES=$(DOCSET_CONTENTS)/Resources\n"
                                   "DOCSET_DOCUMENTS=$(DOCSET_RESOURCES)/Documents\n"
                                   "DESTDIR=~/Library/Developer/Shared/Documentation/DocSets\n"
                                   "XCODE_INSTALL=$(shell xcode-select -print-path)\n"
                                   "\n"
                                   "all: docset\n"
                                   "\n"
                                   "docset:\n"
                                   "\tmkdir -p $(DOCSET_DOCUMENTS)\n"
                                   "\tcp Nodes.xml $(DOCSET_RESOURCES)\n"
                                   "\tcp Tokens.xml $(DOCSET_RESOURCES)\n"
                                   "\tcp Info.plist $(DOCSET_CONTENTS)\n"
                                   "\ttar --exclude $(DOCSET_NAME) \\\n"
                                   "\t    --exclude Nodes.xml \\\n"
                                   "\t    --exclude Tokens.xml \\\n"
                                   "\t    --exclude Info.plist \\\n"
                                   "\t    --exclude Makefile -c -f - . \\\n"
                                   "\t    | (cd $(DOCSET_DOCUMENTS); tar xvf -)\n"
                                   "\t$(XCODE_INSTALL)/usr/bin/docsetutil index $(DOCSET_NAME)\n"
                                   "\trm -f $(DOCSET_DOCUMENTS)/Nodes.xml\n"
                                   "\trm -f $(DOCSET_DOCUMENTS)/Info.plist\n"
                                   "\trm -f $(DOCSET_DOCUMENTS)/Makefile\n"
                                   "\trm -f $(DOCSET_RESOURCES)/Nodes.xml\n"
                                   "\trm -f $(DOCSET_RESOURCES)/Tokens.xml\n"
                                   "\n"
                                   "clean:\n"
                                   "\trm -rf $(DOCSET_NAME)\n"
                                   "\n"
                                   "install: docset\n"
                                   "\tmkdir -p $(DESTDIR)\n"
                                   "\tcp -R $(DOCSET_NAME) $(DESTDIR)\n"
                                   "\n"
                                   "uninstall:\n"
                                   "\trm -rf $(DESTDIR)/$(DOCSET_NAME)\n"
                                   "\n"
                                   "always:\n";

// The value goes in as it is, so the caller must have escaped it for XML.
QCString plistPair(const char *key, const QCString &value)
{
  return QCString("     <key>") + key + "</key>\n     <string>" + value + "</string>\n";
}

// Case does not matter: "MAIN.C" counts as well as "main.c".
bool endsWithDotC(const QCString &name) { return name.lower().right(2) == ".c"; }

// For these languages the extension and the scope decide between "c", "cpp" and "occ"; the others
// are named by languageName alone.
bool isCFamily(SrcLangExt lang) { return lang == SrcLangExt_Cpp || lang == SrcLangExt_ObjC; }

const char *languageName(SrcLangExt lang)
{
  switch (lang)
  {
    case SrcLangExt_IDL: return "idl";
    case SrcLangExt_Java: return "java";
    case SrcLangExt_CSharp: return "csharp";
    case SrcLangExt_D: return "d";
    case SrcLangExt_PHP: return "php";
    case SrcLangExt_JS: return "javascript";
    case SrcLangExt_Python: return "python";
    case SrcLangExt_Fortran: return "fortran";
    case SrcLangExt_VHDL: return "vhdl";
    case SrcLangExt_XML: return "xml";
    case SrcLangExt_Tcl: return "tcl";
    case SrcLangExt_Markdown: return "markdown";
    default: return "unknown";
  }
}

// The C-family language of a member.
const char *memberLanguage(const MemberDef *md)
{
  // The order decides: an Objective-C method is "occ" even in a .c file. After that a .c file
  // gives "c", and so does a member outside of classes and namespaces, so a global function in
  // a.cpp is "c" and a method there is "cpp".
  if (md->isObjCMethod() || md->isObjCProperty()) return "occ";
  FileDef *fd = md->getFileDef();
  if (fd && endsWithDotC(fd->name())) return "c";
  if (!md->getClassDef() && !md->getNamespaceDef()) return "c";
  return "cpp";
}

// The C-family language of a compound token: the member rule, read for the
// compound itself.
const char *compoundLanguage(const Definition *d)
{
  // An Objective-C class is tested first, so it stays "occ" even when defined in a .c file. A file
  // is "c" whatever its extension.
  if (d->definitionType() == DefinitionIntf::TypeClass && d->getLanguage() == SrcLangExt_ObjC) return "occ";
  if (d->definitionType() == DefinitionIntf::TypeFile || endsWithDotC(d->getDefFileName())) return "c";
  return "cpp";
}

// Functions depend on their class: a static method of a class or interface is "clm", a static one
// of a protocol "intfcm", and one in another kind of compound, or in none, is plain "func". An
// empty result makes writeToken leave the type out.
const char *memberType(const MemberDef *md)
{
  ClassDef *cd = md->getClassDef();
  bool inProtocol = cd && cd->compoundType() == ClassDef::Protocol;
  switch (md->memberType())
  {
    case MemberType_Define: return "macro";
    case MemberType_Function:
      if (cd && (cd->compoundType() == ClassDef::Class || cd->compoundType() == ClassDef::Interface))
        return md->isStatic() ? "clm" : "instm";
      if (inProtocol) return md->isStatic() ? "intfcm" : "intfm";
      return "func";
    case MemberType_Variable: return "data";
    case MemberType_Typedef: return "tdef";
    case MemberType_Enumeration: return "enum";
    case MemberType_EnumValue: return "econst";
    case MemberType_Signal: return "signal";
    case MemberType_Slot: return "slot";
    case MemberType_Friend: return "ffunc";
    case MemberType_DCOP: return "dcop";
    case MemberType_Property: return inProtocol ? "intfp" : "instp";
    case MemberType_Event: return "event";
    case MemberType_Interface: return "ifc";
    case MemberType_Service: return "svc";
  }
  return "";
}

// "Drawable-p" becomes "Drawable"; names without the suffix come back unchanged.
QCString stripProtocolSuffix(const QCString &s) { return s.right(2) == "-p" ? s.left(s.length() - 2) : s; }

} // namespace

DocSets::DocSets() : m_nf(0), m_tf(0), m_dc(0), m_scopes(100003) {}

// The streams are detached before the files they write to are deleted. After finalize both
// pointers are null and the deletes do nothing.
DocSets::~DocSets()
{
  m_nts.unsetDevice();
  m_tts.unsetDevice();
  delete m_nf;
  delete m_tf;
}

QCString DocSets::indent() const
{
  QCString s;
  s.fill(' ', (indentLevel(m_dc) + 2) * 2);
  return s;
}

void DocSets::initialize()
{
  // Values are escaped once, here, because plistPair does not do it. The bundle id stays raw until
  // it goes into the plist.
  QCString projectName = convertToXML(optionOr(options().PROJECT_NAME, "root"));
  QCString bundleId = optionOr(options().DOCSET_BUNDLE_ID, "org.lumenta.Project");
  QCString feedName = convertToXML(optionOr(options().DOCSET_FEEDNAME, "FeedName"));
  QCString publisherId = convertToXML(optionOr(options().DOCSET_PUBLISHER_ID, "PublisherId"));
  QCString publisherName = convertToXML(optionOr(options().DOCSET_PUBLISHER_NAME, "PublisherName"));
  // The bundle's version is the project's: none is none, not a placeholder.
  QCString projectNumber = convertToXML(options().PROJECT_NUMBER);

  // The bundle id names a make variable here, not XML text.
  writeWholeFile("Makefile", "DOCSET_NAME=" + bundleId + ".docset\n" + g_makefileBody);

  writeWholeFile("Info.plist",
                 QCString(g_xmlDeclaration) + "\n" +
                     "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\"\n"
                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                     "<plist version=\"1.0\">\n"
                     "<dict>\n" +
                     plistPair("CFBundleName", projectName) + plistPair("CFBundleIdentifier", convertToXML(bundleId)) +
                     plistPair("CFBundleVersion", projectNumber) + plistPair("DocSetFeedName", feedName) +
                     plistPair("DocSetPublisherIdentifier", publisherId) +
                     plistPair("DocSetPublisherName", publisherName) + plistPair("DashDocSetFamily", "lume") +
                     plistPair("DocSetPlatformFamily", "lumenta") + "</dict>\n</plist>\n");

  m_nf = openDocSetFile("Nodes.xml", m_nts);
  m_nts << g_xmlDeclaration << endl;
  m_nts << "<DocSetNodes version=\"1.0\">" << endl;
  m_nts << "  <TOC>" << endl;
  m_nts << "    <Node>" << endl;
  m_nts << "      <Name>Root</Name>" << endl;
  m_nts << "      <Path>index" << Lumenta::htmlFileExtension << "</Path>" << endl;
  m_nts << "      <Subnodes>" << endl;
  // The root's Subnodes element was just written by hand, so the depth starts at 1, with no item
  // yet on that level.
  m_dc = 1;
  m_firstNode.assign(1, TRUE);

  m_tf = openDocSetFile("Tokens.xml", m_tts);
  m_tts << g_xmlDeclaration << endl;
  m_tts << "<Tokens version=\"1.0\">" << endl;
}

void DocSets::finalize()
{
  if (!m_nf) return;
  // The last top-level item is still open, as no sibling came to close it. Only this one level is
  // closed here, so each incContentsDepth must have been matched by a decContentsDepth before.
  if (!firstNode()) m_nts << indent() << " </Node>" << endl;
  m_dc--;
  m_nts << "      </Subnodes>" << endl;
  m_nts << "    </Node>" << endl;
  m_nts << "  </TOC>" << endl;
  m_nts << "</DocSetNodes>" << endl;
  closeDocSetFile(m_nf, m_nts);

  m_tts << "</Tokens>" << endl;
  closeDocSetFile(m_tf, m_tts);
}

void DocSets::incContentsDepth()
{
  if (!m_nf) return;
  ++m_dc;
  // The item before is still open, so this element lands inside it and the coming items become its
  // children.
  m_nts << indent() << "<Subnodes>" << endl;
  m_firstNode.resize(m_dc);
  // Set by hand because decContentsDepth does not shrink the list: on going from depth 2 to 1 and
  // back to 2, resize changes nothing and the flag would still be FALSE from the earlier children.
  // The first new child would then close a node that was never opened.
  firstNode() = TRUE;
}

void DocSets::decContentsDepth()
{
  if (!m_nf || m_dc <= 1) return; // the root's level ends in finalize
  // Closes the last child, if there was one, then the list. The parent's node stays open until its
  // next sibling or the end of its own level.
  if (!firstNode()) m_nts << indent() << " </Node>" << endl;
  m_nts << indent() << "</Subnodes>" << endl;
  --m_dc;
}

void DocSets::addContentsItem(bool, const char *name, const char *ref, const char *file, const char *anchor, bool, bool,
                              Definition *)
{
  if (!m_nf || ref) return; // items of tag files are not part of this set
  // An item closes the sibling before it, not itself: for A and then B, A's end tag is written
  // when B arrives. Every path that returns after this point may therefore leave the node open.
  if (!firstNode()) m_nts << indent() << " </Node>" << endl;
  firstNode() = FALSE;
  m_nts << indent() << " <Node>" << endl;
  m_nts << indent() << "  <Name>" << convertToXML(name) << "</Name>" << endl;
  // The first character of the file selects the form: "^" marks a URL, written without the mark,
  // "!" a file name used without adding an extension, and anything else gets the HTML extension. A
  // URL gets no anchor element.
  if (file && file[0] == '^')
  {
    m_nts << indent() << "  <URL>" << convertToXML(&file[1]) << "</URL>" << endl;
    return;
  }
  // A grouping entry leads nowhere: it has a name and no path.
  if (file == 0 || file[0] == 0) return;
  m_nts << indent() << "  <Path>";
  if (file[0] == '!')
    m_nts << convertToXML(&file[1]);
  else
    m_nts << file << Lumenta::htmlFileExtension;
  m_nts << "</Path>" << endl;
  if (anchor) m_nts << indent() << "  <Anchor>" << anchor << "</Anchor>" << endl;
}

void DocSets::addIndexItem(Definition *context, MemberDef *md, const char *, const char *)
{
  if (!m_tf || (!md && !context)) return;
  if (md && !md->isLinkable()) return;

  SrcLangExt langExt = md ? md->getLanguage() : context->getLanguage();
  // A member of unknown language takes the language of its context, so that the C-family rules can
  // still apply to it.
  if (langExt == SrcLangExt_Unknown && md && context) langExt = context->getLanguage();
  QCString lang = isCFamily(langExt) ? (md ? memberLanguage(md) : compoundLanguage(context)) : languageName(langExt);

  if (md)
  {
    // Without a context the member's group is taken, then its file; a member that has neither gets
    // no token.
    if (!context) context = md->getGroupDef();
    if (!context) context = md->getFileDef();
    if (!context) return;
    ClassDef *cd = md->getClassDef();
    NamespaceDef *nd = md->getNamespaceDef();
    FileDef *fd = md->getFileDef();
    // The class wins over the namespace as scope; a member in neither has an empty scope, which
    // writeToken leaves out.
    QCString scope = cd ? cd->qualifiedName() : nd ? nd->name() : QCString();
    QCString decl = fd ? fd->name() : QCString();
    writeToken(m_tts, md, memberType(md), lang, scope, md->anchor(), decl);
    return;
  }
  if (!context->isLinkable()) return;
  QCString type, scope, decl;
  switch (context->definitionType())
  {
    case DefinitionIntf::TypeFile: type = "file"; break;
    case DefinitionIntf::TypeClass:
    {
      ClassDef *cd = static_cast<ClassDef *>(context);
      scope = cd->qualifiedName();
      // The template test comes first, so a template is "tmplt" whatever its kind of compound.
      if (cd->isTemplate())
        type = "tmplt";
      else if (cd->compoundType() == ClassDef::Protocol)
      {
        type = "intf";
        // writeToken strips the suffix from the name only, so the scope has to lose it here for
        // the two to agree.
        scope = stripProtocolSuffix(scope);
      }
      else if (cd->compoundType() == ClassDef::Category)
        type = "cat";
      else
        type = "cl";
      IncludeInfo *ii = cd->includeInfo();
      if (ii) decl = ii->includeName;
      break;
    }
    case DefinitionIntf::TypeNamespace:
      type = "ns";
      scope = context->name();
      break;
    // Other kinds of definition still get a token, but without type, scope and declaring file.
    default: break;
  }
  QCString fileBase = context->getOutputFileBase();
  // The key is the output page, so of compounds sharing a page only the first gets a token. Member
  // tokens returned earlier and are not checked against this.
  if (m_scopes.find(fileBase)) return; // one token per compound
  writeToken(m_tts, context, type, lang, scope, 0, decl);
  // Only the presence of the entry counts; the value just has to differ from null, which is what
  // find returns for a missing key.
  m_scopes.insert(fileBase, (void *)0x8);
}

// Writes one complete token. Empty or null parts are left out rather than written as empty
// elements, so callers may pass 0 for an anchor. Name, scope, tooltip and declaring file are
// escaped here and must come in raw.
void DocSets::writeToken(FTextStream &t, const Definition *d, const QCString &type, const QCString &lang,
                         const char *scope, const char *anchor, const char *decl)
{
  t << "  <Token>" << endl;
  t << "    <TokenIdentifier>" << endl;
  t << "      <Name>" << convertToXML(stripProtocolSuffix(d->name())) << "</Name>" << endl;
  if (!lang.isEmpty()) t << "      <APILanguage>" << lang << "</APILanguage>" << endl;
  if (!type.isEmpty()) t << "      <Type>" << type << "</Type>" << endl;
  if (scope && *scope) t << "      <Scope>" << convertToXML(scope) << "</Scope>" << endl;
  t << "    </TokenIdentifier>" << endl;
  t << "    <Path>" << d->getOutputFileBase() << Lumenta::htmlFileExtension << "</Path>" << endl;
  if (anchor && *anchor) t << "    <Anchor>" << anchor << "</Anchor>" << endl;
  QCString tooltip = d->briefDescriptionAsTooltip();
  if (!tooltip.isEmpty()) t << "    <Abstract>" << convertToXML(tooltip) << "</Abstract>" << endl;
  if (decl && *decl) t << "    <DeclaredIn>" << convertToXML(decl) << "</DeclaredIn>" << endl;
  t << "  </Token>" << endl;
}
