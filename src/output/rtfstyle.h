// The paragraph styles of the RTF output, the user's overrides of them, the
// document values of the extensions file and the list state that the RTF
// generator and its documentation visitor share.
#ifndef OUTPUT_RTFSTYLE_H
#define OUTPUT_RTFSTYLE_H

#include "qcstring.h"
#include "qdict.h"

//! One paragraph style: the text written before every paragraph of the
//! style (`reference`, starting with its "\s" clause) and the rest that only
//! the style sheet of a document carries (`definition`).
struct StyleData
{
  unsigned index = 0;
  QCString reference;
  QCString definition;

  StyleData(const char *reference, const char *definition);
  //! Replaces the style from a user's style text `s`; false, reported, when
  //! `s` holds no usable "\s" clause (the style keeps its texts then).
  //! `file` and `line` locate the text for the report when given.
  bool setStyle(const char *s, const char *styleName, const char *file = 0, int line = 0);
};

//! A row of the built-in style table.
struct Rtf_Style_Default
{
  const char *name;
  const char *reference;
  const char *definition;
};

//! The 72 built-in styles in template order, followed by a row of nulls.
const Rtf_Style_Default *rtfStyleDefaults();

//! The active styles by name (257 buckets, case-sensitive, copied keys).
extern QDict<StyleData> rtf_Style;
//! Resets paragraph and character formatting before a style reference.
extern const char rtf_Style_Reset[];
// The end of an INCLUDEPICTURE field after its file name. The field's
// result stays empty: a reader that shows results, not pictures, would
// print it beside every picture.
extern const char rtf_PictureFieldEnd[];

const int rtf_pageWidth = 8748;
const int rtf_maxIndentLevels = 10;

struct RTFListItemInfo
{
  bool isEnum;
  int number;
};
//! Whether the list at each depth is numbered and its next number.
extern RTFListItemInfo rtf_listItemInfo[rtf_maxIndentLevels];

// The document values of the extensions file; empty counts as unset.
extern QCString rtf_title;
extern QCString rtf_subject;
extern QCString rtf_comments;
extern QCString rtf_company;
extern QCString rtf_logoFilename;
extern QCString rtf_author;
extern QCString rtf_manager;
extern QCString rtf_documentType;
extern QCString rtf_documentId;
extern QCString rtf_keywords;

//! Fills `dict` (emptied first) with the built-in styles.
void loadDefaultStyles(QDict<StyleData> &dict);
//! Applies the style-sheet file `name` to the styles of `dict`.
void loadStylesheet(const char *name, QDict<StyleData> &dict);
//! Applies the extensions file `name` to the document values.
void loadExtensions(const char *name);
//! Test seam: empties the styles, the document values and the list state.
void resetRtfStyleState();

#endif
