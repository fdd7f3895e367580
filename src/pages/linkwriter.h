// The small writers the page writers share: the text sink over an output
// list, the sentence of examples, the group links under a page title, the
// type constraints block, and the writers of resolved links.
#ifndef PAGES_LINKWRITER_H
#define PAGES_LINKWRITER_H

#include "model/linkify.h"

class ArgumentList;
class Definition;
class ExampleSDict;
class OutputDocInterface;
class OutputList;

//! The sink over a page's output list; it does not own the list.
class TextGeneratorOLImpl : public TextGeneratorIntf
{
public:
  TextGeneratorOLImpl(OutputDocInterface &od);
  void writeString(const char *s, bool keepSpaces) const override;
  void writeBreak(int indent) const override;
  void writeLink(const char *extRef, const char *file, const char *anchor, const char *text) const override;

private:
  OutputDocInterface &m_od;
};

//! The sentence listing the examples of `ed` as links.
void writeExample(OutputList &ol, ExampleSDict *ed);
//! HTML only: the links to the groups of `d` under a page title.
void addGroupListToTitle(OutputList &ol, Definition *d);
//! The "Type Constraints" block of a generic class or member.
void writeTypeConstraints(OutputList &ol, Definition *d, ArgumentList *al);
//! Writes a link to target `lr` with text `lt`, or the plain text.
bool generateLink(OutputDocInterface &od, const char *clName, const char *lr, bool inSeeBlock, const char *lt);
//! The page-number reference after a link in the paper formats.
void writePageRef(OutputDocInterface &od, const char *cn, const char *mn);
//! Writes a link to the page of file `name`, or the plain text.
void generateFileRef(OutputDocInterface &od, const char *name, const char *text = 0);

#endif
