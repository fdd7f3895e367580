/*
 * Holds three function pointers, null until a setter stores one; setting again replaces the
 * former, and null removes it. With no link hook, vhdlFlowLink returns null and leaves fileName
 * untouched.
 */
#include "doc/vhdlflowhooks.h"

namespace
{
void (*g_createFlowChart)(const MemberDef *) = 0;
const MemberDef *(*g_flowLink)(QCString &) = 0;
void (*g_flowDone)() = 0;
} // namespace

void setVhdlCreateFlowChartHook(void (*hook)(const MemberDef *md)) { g_createFlowChart = hook; }

void vhdlCreateFlowChart(const MemberDef *md)
{
  if (g_createFlowChart) g_createFlowChart(md);
}

void setVhdlFlowLinkHook(const MemberDef *(*hook)(QCString &fileName)) { g_flowLink = hook; }

const MemberDef *vhdlFlowLink(QCString &fileName) { return g_flowLink ? g_flowLink(fileName) : 0; }

void setVhdlFlowDoneHook(void (*hook)()) { g_flowDone = hook; }

void vhdlFlowDone()
{
  if (g_flowDone) g_flowDone();
}
