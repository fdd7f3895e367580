// Automatic linking of declaration text: the text sink interface through
// which declarations, types and argument lists are written, and the
// builders of argument-list and template-list texts.
#ifndef LUMENTA_MODEL_LINKIFY_H
#define LUMENTA_MODEL_LINKIFY_H

#include <string>
#include <unordered_map>

#include "qcstring.h"
#include "model/memberdef.h"

class ArgumentList;
class ClassDef;
class Definition;
class FileDef;
class MemberDef;
class MemberList;

//! A sink for text with links; it keeps no state between calls.
class TextGeneratorIntf
{
public:
  virtual ~TextGeneratorIntf() {}
  virtual void writeString(const char *s, bool keepSpaces) const = 0;
  //! A forced line break followed by `indent` steps of indentation.
  virtual void writeBreak(int indent) const = 0;
  //! `extRef` names the other project of a symbol from a tag file.
  virtual void writeLink(const char *extRef, const char *file, const char *anchor, const char *text) const = 0;
};

//! Writes `text` to `out`, each word that names a linkable class, typedef,
//! protocol or member (seen from `scope` and `fileScope`, never `self`) as
//! a link.
void linkifyText(const TextGeneratorIntf &out, Definition *scope, FileDef *fileScope, Definition *self,
                 const char *text, bool autoBreak = false, bool external = true, bool keepSpaces = false,
                 int indentLevel = 0);

//! "(type name, ...)" with the list's qualifiers.
QCString argListToString(ArgumentList *al, bool useCanonicalType = false, bool showDefVals = true);
//! "<T, N>" for a template argument list.
QCString tempArgListToString(ArgumentList *al);
//! Gives every member of `ml` not read from a tag file its anchor.
void setAnchors(MemberList *ml);
//! While one lives, a member outside a class, or grouped, keeps the anchor
//! setAnchors first gave it: what the anchor is made of stays as it is.
using AnchorRound = ListedAgainMemo<struct AnchorPass>;
//! Anchors already given on one page, each with the member that has it.
typedef std::unordered_map<std::string, const MemberDef *> PageAnchors;
//! Gives each member of `ml` whose anchor another member of the page already
//! has (`taken`) one of its own, and records the members' anchors in `taken`.
//! Members that are otherwise alike (template overloads differing only in
//! their template parameters, one module defined in several files) would
//! share an anchor and their links would all lead to the first.
void makeAnchorsUnique(MemberList *ml, PageAnchors &taken);
//! The name without its leading anonymous namespaces.
QCString stripAnonymousNamespaceScope(const QCString &s);

#endif
