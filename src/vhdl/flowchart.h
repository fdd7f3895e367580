// Flow charts of VHDL processes, functions and procedures: the nodes the
// grammar records while it re-reads one member's body, the queries that find
// the target of each edge, and the writer that turns the nodes into a dot
// graph and an SVG image in the HTML output directory.
#ifndef VHDL_FLOWCHART_H
#define VHDL_FLOWCHART_H

#include <vector>

#include "qcstring.h"

class ArgumentList;
class FTextStream;

class FlowChart
{
public:
  enum Type {
    FLOW_IF = 0x2,
    FLOW_ELSIF = 0x4,
    FLOW_ELSE = 0x8,
    FLOW_CASE = 0x10,
    FLOW_WHEN = 0x20,
    FLOW_EXIT = 0x40,
    FLOW_END = 0x80,
    FLOW_TEXT = 0x100,
    FLOW_START = 0x200,
    FLOW_ENDIF = 0x400,
    FLOW_FOR = 0x800,
    FLOW_WHILE = 0x1000,
    FLOW_END_LOOP = 0x2000,
    FLOW_END_CASE = 0x4000,
    FLOW_VARIABLE = 0x8000,
    FLOW_RETURN = 0x10000,
    FLOW_LOOP = 0x20000,
    FLOW_NEXT = 0x40000,
    FLOW_EMPTY = 0x80000,
    FLOW_COMMENT = 0x100000,
    FLOW_BEGIN = 0x200000
  };
  //! Nodes whose edges leave and enter through ports, and that open a
  //! nesting level.
  static const int BRANCH_HEADS = FLOW_IF | FLOW_CASE | FLOW_WHEN | FLOW_FOR | FLOW_WHILE | FLOW_LOOP;
  static const int LOOP_HEADS = FLOW_FOR | FLOW_WHILE | FLOW_LOOP;

  FlowChart(int typ, const char *t, const char *ex, const char *lab = 0);

  int id;
  int stamp;
  int type;
  int line;
  QCString label;
  QCString text;
  QCString exp;

  //! The chart being built; the nodes are owned here.
  static std::vector<FlowChart *> flowList;

  static void addFlowChart(int type, const char *text, const char *exp, const char *label = 0);
  static void moveToPrevLevel();
  static void alignFuncProc(QCString &q, const ArgumentList *al, bool isFunc);
  static void colTextNodes();
  static void delFlowList();
  static QCString getNodeName(int n);
  static QCString convertNameToFileName();

  static int findNode(int index, int stamp, int type);
  static int getNextNode(int index, int stamp);
  static int getNextIfLink(const FlowChart *fl, uint index);
  //! The first loop end after `index` at a level not deeper than `stamp`.
  static int findNextLoop(int index, int stamp);
  static int findPrevLoop(int index, int stamp, bool endif = false);
  static int findLabel(int index, const QCString &label);

  //! Writes the chart of the flow member and converts it; the node list is
  //! empty afterwards, whatever happened.
  static void writeFlowChart();
  //! The dot text of the nodes in the list (normalised first); the list
  //! keeps the nodes that get shapes.
  static QCString dotText();
  static void startDot(FTextStream &t);
  static void endDot(FTextStream &t);
  static void buildCommentNodes(FTextStream &t);
  static void writeShape(FTextStream &t, const FlowChart *fl);
  static void writeFlowLinks(FTextStream &t);
  static void writeEdge(FTextStream &t, const FlowChart *from, const FlowChart *to, int i);
  static void writeEdge(FTextStream &t, int fromId, int toId, int i, bool bFrom = false, bool bTo = false);
  static void alignCommentNode(FTextStream &t, QCString com);
  static void codify(FTextStream &t, const char *str);
  static void createSVG();
};

//! Wraps a long condition for a diamond label.
void alignText(QCString &q);

#endif
