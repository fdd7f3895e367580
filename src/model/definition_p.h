// The private record of a definition and the options the definitions read
// once: shared by the symbol model and the page writers, nobody else.
#ifndef MODEL_DEFINITION_P_H
#define MODEL_DEFINITION_P_H

#include <vector>

#include "qcstring.h"
#include "qlist.h"
#include "model/definition.h"
#include "model/section.h"

class GroupList;
class MemberSDict;
struct ListItemInfo;

//! Whether a section is one of the levels a table of contents lists.
inline bool isListedSection(const SectionInfo *si)
{
  return si->type >= SectionInfo::Section && si->type <= SectionInfo::Paragraph;
}

//! The fields few definitions set, apart from the record so that the record
//! of a plain member stays small: a definition has one once any is set.
struct DefinitionRare
{
  DefinitionRare() = default;
  DefinitionRare(const DefinitionRare &) = delete;
  DefinitionRare &operator=(const DefinitionRare &) = delete;
  ~DefinitionRare();

  QList<ListItemInfo> *xrefListItems = 0; // owns its items
  GroupList *partOfGroups = 0;            // groups not owned
  DocInfo *inbodyDocs = 0;
  QCString ref;
  QCString id;
  MemberSDict *sourceRefByDict = 0; // members not owned
  MemberSDict *sourceRefsDict = 0;  // members not owned
  QCString localName;               // unless it is the name
  SectionDict *sectionDict = 0;     // items owned by Lumenta::sectionDict
};

class DefinitionImpl
{
public:
  DefinitionImpl()
      : details(0), brief(0), body(0), outerScope(0), lang(SrcLangExt_Unknown), hidden(FALSE), isArtificial(FALSE)
  {
  }
  ~DefinitionImpl();
  DefinitionImpl(const DefinitionImpl &) = delete;
  DefinitionImpl &operator=(const DefinitionImpl &) = delete;

  void init(const char *df, const QCString &name);

  //! The rare fields; all unset while none was given.
  const DefinitionRare &rare() const { return m_rare ? *m_rare : s_noRare; }
  //! The rare fields, made on first use.
  DefinitionRare &ensureRare()
  {
    if (m_rare == 0) m_rare = new DefinitionRare;
    return *m_rare;
  }
  //! Sets one rare text; an empty one on a definition without them
  //! creates nothing (it would read back as unset anyway).
  void setRareText(QCString DefinitionRare::*field, const char *value)
  {
    if (m_rare == 0 && (value == 0 || *value == 0)) return;
    ensureRare().*field = value;
  }

  DocInfo *details;
  BriefInfo *brief;
  BodyInfo *body;
  // The signatures of the texts added, but for the first text while it is
  // the only one: it stays the brief's or the details' text as it was
  // given, and is worked out when a second text comes to be compared.
  QCString docSignatures;
  QCString qualifiedName;
  Definition *outerScope;      // not owned
  const char *defFileName = 0; // shared by every definition of the file
  SrcLangExt lang;
  bool hidden;
  bool isArtificial;
  // The local name is the definition's name (most members): no second
  // copy is kept among the rare fields.
  bool localIsName = false;
  enum class UnhashedText : unsigned char
  {
    None,
    Brief,
    Details
  };
  UnhashedText unhashedText = UnhashedText::None;

private:
  static const DefinitionRare s_noRare;
  DefinitionRare *m_rare = 0; // owned
};

#endif
