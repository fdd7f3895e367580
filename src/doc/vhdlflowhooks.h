// The three places where the documentation parser and the output reach the
// VHDL flow charts, which live in a higher layer. Without the VHDL support
// installed they do nothing.
#ifndef DOC_VHDLFLOWHOOKS_H
#define DOC_VHDLFLOWHOOKS_H

#include "qcstring.h"

class MemberDef;

//! The parser met the flow-chart command in the documentation of `md`.
void setVhdlCreateFlowChartHook(void (*hook)(const MemberDef *md));
void vhdlCreateFlowChart(const MemberDef *md);

//! The member whose chart the text being written shows (null when none),
//! with the base name of its image.
void setVhdlFlowLinkHook(const MemberDef *(*hook)(QCString &fileName));
const MemberDef *vhdlFlowLink(QCString &fileName);

//! A documentation text has been written: no chart is shown any more.
void setVhdlFlowDoneHook(void (*hook)());
void vhdlFlowDone();

#endif
