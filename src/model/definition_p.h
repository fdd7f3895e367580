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


struct DefinitionOptions
{
    bool read = false;
    bool extractAll = false;
    bool addBriefPeriod = true;
    std::vector<QCString> abbreviateBrief;
    bool sourceBrowser = false;
    bool latexSourceCode = false;
    bool inlineSources = false;
    bool referencesLinkSource = false;
    bool referencedByRelation = false;
    bool referencesRelation = false;
    bool filterSourceFiles = false;
    int tabSize = 4;
    bool generateTagFile = false;
};

//! The options, read at the first use and kept for the run.
const DefinitionOptions &definitionOptions();

//! Whether a section is one of the levels a table of contents lists.
inline bool isListedSection(const SectionInfo *si)
{
    return si->type >= SectionInfo::Section && si->type <= SectionInfo::Paragraph;
}


class DefinitionImpl
{
public:
    DefinitionImpl()
        : sectionDict(0), sourceRefByDict(0), sourceRefsDict(0), xrefListItems(0), partOfGroups(0), details(0),
          inbodyDocs(0), brief(0), body(0), hidden(FALSE), isArtificial(FALSE), outerScope(0),
          lang(SrcLangExt_Unknown)
    {
    }
    ~DefinitionImpl();
    DefinitionImpl(const DefinitionImpl &) = delete;
    DefinitionImpl &operator=(const DefinitionImpl &) = delete;

    void init(const char *df, const char *n);

    SectionDict *sectionDict;             // items owned by Lumenta::sectionDict
    MemberSDict *sourceRefByDict;         // members not owned
    MemberSDict *sourceRefsDict;          // members not owned
    QList<ListItemInfo> *xrefListItems;   // owns its items
    GroupList *partOfGroups;              // groups not owned
    DocInfo *details;
    DocInfo *inbodyDocs;
    BriefInfo *brief;
    BodyInfo *body;
    QCString docSignatures;
    QCString localName;
    QCString qualifiedName;
    QCString ref;
    bool hidden;
    bool isArtificial;
    Definition *outerScope; // not owned
    const char *defFileName = 0; // shared by every definition of the file
    SrcLangExt lang;
    QCString id;
};

#endif
