/*
 * Turns the body of one VHDL member into a dot graph and an SVG image. createFlowChart sets the
 * flow member and has the VHDL parser re-read the body; addFlowChart records nodes in flowList,
 * and writeFlowChart normalises them, writes shapes and edges and runs dot. The list is flat and
 * nesting is held only in `stamp`, so edge targets are found by scanning positions and comparing
 * stamps. The flow member, both counters and the node list are static state for one chart at a
 * time, while g_mdList outlives a chart because it numbers the images.
 */
#include "vhdl/flowchart.h"

#include <cctype>

#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/vhdlflowhooks.h"
#include "graph/dot.h"
#include "model/arguments.h"
#include "model/definition.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/parserintf.h"
#include "qfile.h"
#include "vhdl/vhdldocgen.h"
#include "vhdl/vhdlparsestate.h"

std::vector<FlowChart *> FlowChart::flowList;

namespace
{
// Current nesting level, copied into each new node as its stamp. Branch heads raise it and
// moveToPrevLevel lowers it; an end node must get the same value as its head, since findNode pairs
// them by equal stamps.
int g_ifcounter = 0;
// Next node id, used for the dot name. A position would not do, as nodes are merged and dropped
// after they were numbered.
int g_nodeCounter = 0;
// The member being charted, not owned. Null turns recording off: addFlowChart and moveToPrevLevel
// then return at once.
const MemberDef *g_flowMember = 0;

// The members charted in this run, each with its number for the image name
// (the position in this list): the same bytes every run.
std::vector<const MemberDef *> g_mdList;

const char *const k_textNodeLink = "green";
const char *const k_yesNodeLink = "red";
const char *const k_noNodeLink = "black";
const char *const k_comment = "khaki";
const char *const k_decisionNode = "0.7 0.3 1.0";
const char *const k_varNode = "lightyellow";
const char *const k_startEndNode = "white";
const char *const k_textNode = "lightcyan";

int listSize() { return (int)FlowChart::flowList.size(); }
// Gives -1 for an empty list, and at() does no range check.
int lastPos() { return listSize() - 1; }
FlowChart *at(int i) { return FlowChart::flowList[(size_t)i]; }

// Text for a double-quoted dot label: a backslash of the source is shown as
// one, so no name can escape the closing quote. With `fromExp` the backslash
// the node model put before each double quote is dropped again (the quote
// itself is written as an entity by codify).
QCString quotedLabelText(const QCString &s, bool fromExp)
{
  QCString r;
  for (uint i = 0; i < s.length(); i++)
  {
    char c = s.at(i);
    if (c == '\\')
    {
      // A source backslash followed by a quote was stored with a second backslash between them.
      // The first is doubled here, and only the second, the added one, is skipped.
      if (fromExp && i + 1 < s.length() && s.at(i + 1) == '"') continue;
      r += "\\\\";
    }
    else
    {
      r += c;
    }
  }
  return r;
}

QCString escapeQuotes(const QCString &s)
{
  QCString r;
  for (uint i = 0; i < s.length(); i++)
  {
    if (s.at(i) == '"') r += '\\';
    r += s.at(i);
  }
  return r;
}

bool isDecision(const FlowChart *fl)
{
  const int decisions =
      FlowChart::FLOW_IF | FlowChart::FLOW_ELSIF | FlowChart::FLOW_CASE | FlowChart::FLOW_WHEN | FlowChart::LOOP_HEADS;
  if (fl->type & decisions) return true;
  return (fl->type & (FlowChart::FLOW_EXIT | FlowChart::FLOW_NEXT)) && !fl->exp.isEmpty();
}

// Deletes the nodes `drop` accepts, keeping the order of the others, in one
// pass.
template <class Drop>
void removeNodes(Drop drop)
{
  // `drop` is called once per node in list order and may change a node it kept earlier, as
  // colTextNodes does. It must not read the list, which is half compacted during the pass.
  std::vector<FlowChart *> &l = FlowChart::flowList;
  size_t k = 0;
  for (FlowChart *fl : l)
  {
    if (drop(fl))
      delete fl;
    else
      l[k++] = fl;
  }
  l.resize(k);
}

// findNode, looking only at positions before `limit`: what comes after it
// cannot change the answer of the caller.
int findNodeBefore(int index, int stamp, int type, int limit)
{
  // A limit of 0, which is findNode's answer for a missing end, leaves nothing to search and gives
  // 0 again.
  for (int j = index + 1; j < limit && j < listSize(); j++)
  {
    if (at(j)->type == type && at(j)->stamp == stamp) return j;
  }
  return 0;
}

void writeTableStart(FTextStream &t, const char *shape, const char *cellBorder, const char *padding, const char *colour,
                     const char *gap)
{
  t << shape << "<TABLE BORDER=\"0\" CELLBORDER=\"" << cellBorder << "\" CELLSPACING=\"0\" CELLPADDING=\"" << padding
    << "\" >\n ";
  t << "<TR><TD BGCOLOR=\"" << colour << "\"" << gap;
}

// Closes the table, then the HTML-like label and the attribute list that the `shape` text of
// writeTableStart opened.
void writeTableEnd(FTextStream &t) { t << " </TD></TR></TABLE>>];"; }
} // namespace

//----------------------------------------------------------------------------
// Flow member

void VhdlDocGen::setFlowMember(const MemberDef *md) { g_flowMember = md; }

const MemberDef *VhdlDocGen::getFlowMember() { return g_flowMember; }

void VhdlDocGen::createFlowChart(const MemberDef *mdef)
{
  if (mdef == 0) return;
  for (const MemberDef *md : g_mdList)
  {
    // A chart is known by its member's name, body line and file: two
    // files may each hold a same-named process on the same line.
    if (md->name() == mdef->name() && md->getStartBodyLine() == mdef->getStartBodyLine() &&
        md->getBodyDef() == mdef->getBodyDef())
    {
      // The listed pointer is taken, not `mdef`: convertNameToFileName looks the flow member up by
      // address, so a second request gets the image name of the first.
      g_flowMember = md;
      return;
    }
  }
  // Listed before the body is read, so the member keeps its number even if one of the steps below
  // gives up.
  g_mdList.push_back(mdef);
  FileDef *fd = mdef->getBodyDef();
  if (fd == 0) return;
  int start = mdef->getStartBodyLine();
  int end = mdef->getEndBodyLine();
  QCString codeFragment;
  if (!readCodeFragment(fd->absFilePath(), start, end, codeFragment)) return;
  ParserInterface *pIntf = Lumenta::parserManager ? Lumenta::parserManager->getParser(".vhd") : 0;
  if (pIntf == 0) return;
  // Must be set before the parse, or no node is recorded. This method does not clear it again,
  // because flowLink needs it to name the image; flowDone does that.
  g_flowMember = mdef;
  // Nodes left by an abandoned parse never reach the next chart.
  FlowChart::delFlowList();
  Entry root;
  QStrList filesInSameTranslationUnit;
  pIntf->startTranslationUnit("");
  pIntf->parseInput("", codeFragment.data(), &root, FALSE, filesInSameTranslationUnit);
  pIntf->finishTranslationUnit();
  FlowChart::delFlowList();
}

namespace
{
const MemberDef *flowLink(QCString &fileName)
{
  if (g_flowMember == 0) return 0;
  fileName = FlowChart::convertNameToFileName();
  return g_flowMember;
}

void flowDone() { g_flowMember = 0; }
} // namespace

void VhdlDocGen::installFlowHooks()
{
  setVhdlCreateFlowChartHook(VhdlDocGen::createFlowChart);
  setVhdlFlowLinkHook(flowLink);
  setVhdlFlowDoneHook(flowDone);
}

void VhdlDocGen::resetFlowCharts()
{
  // Image numbers start again at 0 after this. The members are only forgotten, not deleted, as
  // g_mdList does not own them.
  FlowChart::delFlowList();
  g_mdList.clear();
  g_flowMember = 0;
}

//----------------------------------------------------------------------------
// Model

FlowChart::FlowChart(int typ, const char *t, const char *ex, const char *lab)
    : id(0), stamp(g_ifcounter), type(typ), line(0), label(lab), text(t), exp(ex)
{
  // The head keeps the outer level and its body gets the next one. With the counter at 0 an if has
  // stamp 0 and its statements 1; an else met while the counter is 1 is set back to 0 to match the
  // if. A case at 0 has its when nodes at 1 and their statements at 2.
  if (typ & BRANCH_HEADS) g_ifcounter++;
  if (typ & (FLOW_ELSIF | FLOW_ELSE)) stamp--;
  // These frame the whole chart and belong to level 0 wherever the counter stands.
  if (typ & (FLOW_VARIABLE | FLOW_START | FLOW_END)) stamp = 0;
  id = g_nodeCounter++;
}

void FlowChart::addFlowChart(int type, const char *text, const char *exp, const char *label)
{
  if (g_flowMember == 0) return;
  QCString typeString(text);
  QCString expression(exp);
  for (uint i = 0; i < typeString.length(); i++)
  {
    // Gives each statement its own line in the box, since codify writes a newline as a BR.
    if (typeString.at(i) == ';') typeString.at(i) = '\n';
  }
  expression = escapeQuotes(expression);
  FlowChart *fl = new FlowChart(type, typeString.data(), expression.data(), label);
  // buildCommentNodes compares these numbers to tie a comment to a statement on the same line.
  fl->line = getVhdlCont()->yyLineNr;
  // Both kinds go to the front, so the one recorded last stands first. writeFlowLinks takes
  // position 0 as the entry of the chart.
  if (type & (FLOW_START | FLOW_VARIABLE))
    flowList.insert(flowList.begin(), fl);
  else
    flowList.push_back(fl);
}

void FlowChart::moveToPrevLevel()
{
  if (g_flowMember == 0) return;
  g_ifcounter--;
}

void FlowChart::alignFuncProc(QCString &q, const ArgumentList *al, bool isFunc)
{
  if (al == 0 || al->count() == 0) return;
  // Measured before the newline is added to `q`: 9 characters of text and a name of 3 give an
  // indent of 13 blanks.
  uint len = q.length() + (g_flowMember ? g_flowMember->name().length() : 0) + 1;
  QCString indent;
  indent.fill(' ', (int)len);
  QCString temp;
  q += "\n";
  uint n = al->count();
  uint i = 0;
  ArgumentListIterator ali(*al);
  for (const Argument *arg; (arg = ali.current()); ++ali, ++i)
  {
    QCString attl = arg->defval + " " + arg->name + " ";
    attl += isFunc ? QCString(" in ") : arg->attrib + " ";
    attl += arg->type;
    attl += i + 1 < n ? ",\n" : "\n";
    temp += indent + attl;
  }
  q += temp;
}

void FlowChart::colTextNodes()
{
  // First node of the current run of text nodes, which takes in the text of those after it. Any
  // other node ends the run, a comment too, so a comment keeps its place between two boxes.
  FlowChart *runStart = 0;
  removeNodes([&](FlowChart *fl) {
    if (fl->type != FLOW_TEXT)
    {
      runStart = 0;
      return false;
    }
    if (runStart == 0)
    {
      runStart = fl;
      return false;
    }
    runStart->text += fl->text;
    return true;
  });
  // An empty branch still gets a box between its head and what follows.
  std::vector<FlowChart *> out;
  out.reserve(flowList.size());
  for (size_t j = 0; j < flowList.size(); j++)
  {
    FlowChart *flo = flowList[j];
    out.push_back(flo);
    if (j + 1 >= flowList.size()) continue;
    if (!(flo->type & (FLOW_IF | FLOW_ELSIF | FLOW_ELSE))) continue;
    if (!(flowList[j + 1]->type & (FLOW_ENDIF | FLOW_ELSE | FLOW_ELSIF))) continue;
    // The yes edge goes to the very next node and the no edge to the one after an else, while
    // writeShape draws nothing for else and endif. This box gives such an edge something to point
    // at.
    FlowChart *fl = new FlowChart(FLOW_TEXT, "empty ", 0);
    fl->stamp = flo->stamp;
    out.push_back(fl);
  }
  flowList.swap(out);
}

void FlowChart::delFlowList()
{
  g_ifcounter = 0;
  g_nodeCounter = 0;
  for (FlowChart *fl : flowList) delete fl;
  flowList.clear();
}

QCString FlowChart::getNodeName(int n)
{
  QCString node;
  node.setNum(n);
  return "node" + node;
}

QCString FlowChart::convertNameToFileName()
{
  if (g_flowMember == 0) return QCString();
  QCString temp = g_flowMember->name();
  // Any other character becomes an underscore and the name then gets a leading Z: a.b at position
  // 3 gives Za_b_3. The number keeps members apart whose names come out the same.
  auto plain = [](char c) { return isalnum((unsigned char)c) || c == '_' || c == '[' || c == ']'; };
  bool changed = false;
  for (uint i = 0; i < temp.length(); i++)
  {
    if (plain(temp.at(i))) continue;
    temp.at(i) = '_';
    changed = true;
  }
  if (changed) temp.prepend("Z");
  size_t pos = 0;
  while (pos < g_mdList.size() && g_mdList[pos] != g_flowMember) pos++;
  QCString number;
  number.setNum((int)pos);
  return temp + "_" + number;
}

//----------------------------------------------------------------------------
// Queries

int FlowChart::findNode(int index, int stamp, int type)
{
  // 0 can stand for "not found" because the search starts after `index`, so position 0 is not a
  // possible match.
  for (int j = index + 1; j < listSize(); j++)
  {
    if (at(j)->type == type && at(j)->stamp == stamp) return j;
  }
  return 0;
}

// Finds where control goes after the node at `index`, walking forward and lowering `stamp` at each
// level that closes. A text with stamp 2 inside two ifs passes the endif of stamp 1, which makes
// the level 1, then the endif of stamp 0, which makes it 0, and ends at the ordinary node after
// that.
int FlowChart::getNextNode(int index, int stamp)
{
  for (int j = index + 1; j < listSize(); j++)
  {
    const FlowChart *fl = at(j);
    int s = fl->stamp;
    int type = fl->type;
    if (s > stamp) continue;
    if (type == FLOW_ENDIF && s < stamp && stamp > 0)
    {
      stamp--;
      continue;
    }
    // An else or elsif met on the way means the branch walked so far is over, so the remaining
    // branches are jumped up to their endif.
    if (type == FLOW_ELSE || type == FLOW_ELSIF)
    {
      if (s < stamp && stamp > 0) stamp--;
      int endif = findNode(j, stamp, FLOW_ENDIF);
      // Without its end the branch never rejoins: control leaves the chart.
      if (endif == 0) return lastPos();
      j = endif;
      continue;
    }
    // The next when ends the current alternative, as VHDL alternatives do not fall through: a
    // statement of stamp 2 meets a when of stamp 1 and goes on to the end case of stamp 0.
    if (type == FLOW_WHEN)
    {
      if (s < stamp && stamp > 0) stamp--;
      return findNode(j, stamp - 1, FLOW_END_CASE);
    }
    return j;
  }
  return lastPos();
}

int FlowChart::getNextIfLink(const FlowChart *fl, uint index)
{
  int stamp = fl->stamp;
  int start = (int)index + 1;
  int endifNode = findNode(start, stamp, FLOW_ENDIF);
  // The endif bounds both searches, so branches of a later if at the same level are not taken. An
  // elsif is preferred; for an else the target is the node behind it, because the else has no
  // shape. With neither, control goes on after the endif.
  int elseifNode = findNodeBefore(start, stamp, FLOW_ELSIF, endifNode);
  int elseNode = findNodeBefore(start, stamp, FLOW_ELSE, endifNode);
  if (elseifNode > 0 && elseifNode < endifNode) return elseifNode;
  if (elseNode > 0 && elseNode < endifNode) return elseNode + 1;
  return getNextNode(endifNode, at(endifNode)->stamp);
}

// The end of the innermost loop that holds a statement of level stamp + 1:
// the first loop end after it at a level not deeper than `stamp`. (A loop
// end of exactly that level is the loop's own end; one nested deeper
// belongs to a loop after the statement.)
int FlowChart::findNextLoop(int index, int stamp)
{
  for (int j = index + 1; j < listSize(); j++)
  {
    if (at(j)->stamp > stamp) continue;
    if (at(j)->type & FLOW_END_LOOP) return j;
  }
  return lastPos();
}

int FlowChart::findPrevLoop(int index, int stamp, bool endif)
{
  // With `endif` a head of equal level counts too, which a loop end needs because it shares its
  // head's stamp. Position 0 is not looked at, and without a match the last position is the
  // answer.
  for (int j = index; j > 0; j--)
  {
    const FlowChart *fl = at(j);
    if (!(fl->type & LOOP_HEADS)) continue;
    if (fl->stamp < stamp || (endif && fl->stamp == stamp)) return j;
  }
  return lastPos();
}

int FlowChart::findLabel(int index, const QCString &label)
{
  // Names are compared without regard to case, as VHDL does, and the nearest loop head going
  // backwards wins.
  for (int j = index; j > 0; j--)
  {
    const FlowChart *fl = at(j);
    if ((fl->type & LOOP_HEADS) && !fl->label.isEmpty() && qstricmp(fl->label, label) == 0) return j;
  }
  err("could not find label: %s\n", label.data() ? label.data() : "");
  return 0;
}

//----------------------------------------------------------------------------
// Writer

void alignText(QCString &q)
{
  if (q.length() <= 80) return;
  if (q.length() > 200) q = q.left(199);
  q += " ...";
  QCString str(q);
  QCString temp;
  while (str.length() > 80)
  {
    // Looks back from position 80 for a blank or a bar. The break goes before that character, so
    // the next piece starts with it.
    int j = 80;
    while (j >= 0 && !isspace((unsigned char)str.at((uint)j)) && str.at((uint)j) != '|') j--;
    // No usable break, so the rest is added whole. Position 0 counts as none: cutting there would
    // take nothing off and the loop would not end.
    if (j <= 0)
    {
      temp += str;
      q = temp;
      return;
    }
    // A backslash and an n, which dot reads as a line break in a quoted label.
    temp += str.left((uint)j) + "\\n";
    str = str.mid((uint)j);
  }
  q = temp + str;
}

void FlowChart::codify(FTextStream &t, const char *str)
{
  if (str == 0) return;
  // Serves the HTML-like labels and the quoted diamond labels alike, since dot decodes entities in
  // both.
  for (const char *p = str; *p; p++)
  {
    switch (*p)
    {
      case '\n': t << "<BR ALIGN=\"LEFT\"/>"; break;
      case '"': t << "&quot;"; break;
      case '&': t << "&amp;"; break;
      case '\'': t << "&#39;"; break;
      case '<': t << "&lt;"; break;
      case '>': t << "&gt;"; break;
      default: t << *p; break;
    }
  }
}

void FlowChart::alignCommentNode(FTextStream &t, QCString com)
{
  std::vector<QCString> lines;
  int p = 0;
  int len = (int)com.length();
  while (p <= len)
  {
    int i = com.find('\n', p);
    if (i == -1) i = len;
    if (i > p) lines.push_back(com.mid((uint)p, (uint)(i - p)));
    p = i + 1;
  }
  if (lines.empty()) return;
  uint max = 0;
  for (const QCString &s : lines) max = s.length() > max ? s.length() : max;
  QCString &last = lines.back();
  if (last.length() < max)
  {
    // A short last line gets twice the missing width in blanks and then a dot: with a longest line
    // of 10 and a last one of 7 that is 6 blanks.
    int diff = (int)(max - last.length());
    QCString pad;
    pad.fill(' ', 2 * diff);
    last += pad + ".";
  }
  for (size_t j = 0; j < lines.size(); j++)
  {
    QCString s = lines[j];
    if (j + 1 < lines.size()) s += "\n";
    codify(t, s.data());
  }
}

void FlowChart::startDot(FTextStream &t)
{
  t << " digraph G { \n";
  t << "rankdir=TB \n";
  t << "concentrate=true\n";
  t << "stylesheet=\"lumenta.css\"\n";
}

void FlowChart::endDot(FTextStream &t) { t << " } \n"; }

void FlowChart::buildCommentNodes(FTextStream &t)
{
  // A run of comments gathers in its last node: the label moves on one node at a time, and type 0,
  // which no Type value uses, marks the emptied ones.
  for (int j = 0; j + 1 < listSize(); j++)
  {
    if (at(j)->type == FLOW_COMMENT && at(j + 1)->type == FLOW_COMMENT)
    {
      at(j + 1)->label = at(j)->label + "\n" + at(j + 1)->label;
      at(j)->type = 0; // merged: dropped below
    }
  }
  removeNodes([](FlowChart *fl) { return fl->type == 0; });
  bool begin = false;
  for (int j = 0; j < listSize(); j++)
  {
    const FlowChart *fl = at(j);
    if (fl->type & FLOW_BEGIN) begin = true;
    if (!(fl->type & FLOW_COMMENT)) continue;
    // Comments ahead of the begin are tied to the first node. Later ones go to the node before
    // them if it is on the same line, otherwise to the one after, and at the end of the list to
    // the one before.
    const FlowChart *to = at(0);
    if (begin)
    {
      if (j > 0 && at(j - 1)->line == fl->line)
        to = at(j - 1);
      else if (j + 1 < listSize())
        to = at(j + 1);
      else if (j > 0)
        to = at(j - 1);
    }
    t << getNodeName(fl->id);
    writeTableStart(t, "[shape=none, label=<\n", "1", "2", k_comment, " > ");
    alignCommentNode(t, fl->label);
    writeTableEnd(t);
    writeEdge(t, fl->id, to->id, 2);
  }
  // Done last, because the loop above needs the begin as its marker. The searches of
  // writeFlowLinks then meet neither kind.
  removeNodes([](FlowChart *fl) { return (fl->type & (FLOW_BEGIN | FLOW_COMMENT)) != 0; });
}

void FlowChart::writeShape(FTextStream &t, const FlowChart *fl)
{
  // Else and endif stay in the list only as markers for the searches.
  if (fl->type & (FLOW_ELSE | FLOW_ENDIF)) return;
  QCString var;
  if (fl->type & LOOP_HEADS)
    var = " loop";
  else if (fl->type & (FLOW_IF | FLOW_ELSIF))
    var = " then";
  t << getNodeName(fl->id);
  if (isDecision(fl))
  {
    QCString kl;
    if (fl->type & (FLOW_EXIT | FLOW_NEXT)) kl = quotedLabelText(fl->text, false) + "  ";
    if (!fl->label.isEmpty()) kl += quotedLabelText(fl->label, false) + ":";
    // Backslashes are doubled before alignText runs, since the line breaks it inserts must keep a
    // single one.
    QCString q = quotedLabelText(fl->exp, true);
    alignText(q);
    kl += q + var;
    t << " [shape=diamond,style=filled,color=\"" << k_decisionNode << "\",label=\" ";
    alignCommentNode(t, kl);
    t << "\"]\n";
  }
  else if (fl->type & (FLOW_END_LOOP | FLOW_END_CASE))
  {
    // The order matters: doubling after escapeQuotes would also double the backslashes it adds,
    // and a quote in the text would end the label.
    QCString label = escapeQuotes(quotedLabelText(fl->text, false));
    t << " [shape=ellipse ,label=\"" << label << "\"]\n";
  }
  else if (fl->type & (FLOW_START | FLOW_END))
  {
    writeTableStart(t, "[shape=box , style=rounded label=<\n", "0", "0", k_startEndNode, "> ");
    alignCommentNode(t, fl->text);
    writeTableEnd(t);
  }
  else
  {
    if (fl->text.isEmpty()) return;
    QCString q = fl->text;
    if (fl->type & (FLOW_EXIT | FLOW_NEXT)) q += " " + fl->label;
    if (q.length() > 0 && q.at(q.length() - 1) == '\n') q = q.left(q.length() - 1);
    writeTableStart(t, "[shape=none margin=0.1, label=<\n", "1", "2",
                    fl->type == FLOW_VARIABLE ? k_varNode : k_textNode, " > ");
    alignCommentNode(t, q);
    writeTableEnd(t);
  }
}

void FlowChart::writeEdge(FTextStream &t, const FlowChart *from, const FlowChart *to, int i)
{
  // Branch heads are left at the south port and entered at the north one. An elsif is a diamond
  // too but no branch head, so its edges carry no port.
  bool b = (from->type & BRANCH_HEADS) != 0;
  bool c = (to->type & BRANCH_HEADS) != 0;
  writeEdge(t, from->id, to->id, i, b, c);
}

void FlowChart::writeEdge(FTextStream &t, int fromId, int toId, int i, bool bFrom, bool bTo)
{
  QCString label;
  QCString col;
  if (i == 0)
  {
    col = k_yesNodeLink;
    label = "yes";
  }
  else if (i == 1)
  {
    col = k_noNodeLink;
    label = "no";
  }
  else
  {
    col = k_textNodeLink;
  }
  // In dot this sets the defaults for the edges after it, so it is written before each edge, with
  // an empty label to clear the previous one.
  t << "edge [color=\"" << col << "\",label=\"" << label << "\"]\n";
  t << getNodeName(fromId);
  if (bFrom) t << ":s";
  t << "->";
  t << getNodeName(toId);
  if (bTo) t << ":n";
  t << "\n";
}

void FlowChart::writeFlowLinks(FTextStream &t)
{
  int size = listSize();
  if (size < 2) return;
  writeEdge(t, at(0), at(1), 2);
  for (int j = 0; j < size; j++)
  {
    const FlowChart *fll = at(j);
    int kind = fll->type;
    int stamp = fll->stamp;
    const FlowChart *next = at(j + 1 < size ? j + 1 : size - 1);
    if (kind & (FLOW_ELSE | FLOW_ENDIF)) continue;
    if (kind & (FLOW_IF | FLOW_ELSIF))
    {
      writeEdge(t, fll, next, 0);
      int z = getNextIfLink(fll, (uint)j);
      writeEdge(t, fll, at(z), 1);
    }
    else if (kind & (FLOW_LOOP | FLOW_CASE))
    {
      writeEdge(t, fll, next, 2);
    }
    else if (kind & (FLOW_FOR | FLOW_WHILE))
    {
      writeEdge(t, fll, next, 0);
      // When the condition fails, control goes to the node behind the loop end of the head's own
      // level.
      int z = findNode(j + 1, stamp, FLOW_END_LOOP);
      z = getNextNode(z, at(z)->stamp);
      writeEdge(t, fll, at(z), 1);
    }
    else if (kind & (FLOW_VARIABLE | FLOW_TEXT | FLOW_END_CASE))
    {
      writeEdge(t, fll, at(getNextNode(j, stamp)), 2);
    }
    else if (kind & FLOW_WHEN)
    {
      // The others choice takes whatever is left, so it has no "no" edge.
      if (qstricmp(fll->text.simplifyWhiteSpace(), "others") == 0)
      {
        writeEdge(t, fll, next, 2);
        continue;
      }
      writeEdge(t, fll, next, 0);
      // A choice that does not match leads to the next when of this case, or to its end if there
      // is none. The bound keeps out the when nodes of a later case.
      int v = findNode(j, stamp - 1, FLOW_END_CASE);
      int u = findNodeBefore(j, stamp, FLOW_WHEN, v);
      writeEdge(t, fll, at(u > 0 && u < v ? u : v), 1);
    }
    else if (kind & FLOW_END_LOOP)
    {
      writeEdge(t, fll, at(findPrevLoop(j, stamp, true)), 2);
    }
    else if (kind & FLOW_RETURN)
    {
      writeEdge(t, fll, at(size - 1), 2);
    }
    else if (kind & (FLOW_EXIT | FLOW_NEXT))
    {
      if (!fll->exp.isEmpty()) writeEdge(t, fll, next, 1);
      int z;
      if (!fll->label.isEmpty())
      {
        z = findLabel(j, fll->label);
        if (kind & FLOW_EXIT)
        {
          // For a labelled exit: from the named head forward to the loop end of its level, then to
          // the node behind it. A labelled next keeps the head as its target.
          int e = findNode(z, at(z)->stamp, FLOW_END_LOOP);
          z = getNextNode(e, at(e)->stamp);
        }
      }
      else if (kind & FLOW_NEXT)
      {
        z = findPrevLoop(j, stamp);
      }
      else
      {
        int k = findNextLoop(j, stamp - 1);
        z = getNextNode(k, at(k)->stamp);
      }
      writeEdge(t, fll, at(z), 0);
    }
  }
}

QCString FlowChart::dotText()
{
  QGString buf;
  FTextStream t(&buf);
  // The order counts, as comments and edges find their targets by position: texts are merged and
  // empty branches filled first, then the comments are written and removed, and only the settled
  // list gets shapes and links.
  colTextNodes();
  startDot(t);
  buildCommentNodes(t);
  for (const FlowChart *fl : flowList) writeShape(t, fl);
  writeFlowLinks(t);
  endDot(t);
  return QCString(buf.data());
}

void FlowChart::writeFlowChart()
{
  QCString fileName = options().HTML_OUTPUT + "/flow_design.dot";
  ReplaceFile f(err);
  if (!f.open(fileName, "Cannot open file %s for writing\n")) return;
  QCString text = dotText();
  // The text is complete, so the nodes can go. The flow member stays set, because createSVG takes
  // the image name from it.
  delFlowList();
  if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
  if (!f.commit()) return;
  createSVG();
}

void FlowChart::createSVG()
{
  // The charts share one flow_design.dot, so each must be drawn before the next is written; only
  // the image name differs by member.
  QCString htmlOutDir = options().HTML_OUTPUT;
  QCString ov = htmlOutDir + "/" + convertNameToFileName() + ".svg";
  // Drawn by the dot of DOT_PATH, as every other graph; the runner names
  // the chart's file when dot fails.
  DotRunner dot(htmlOutDir + "/flow_design.dot", htmlOutDir);
  dot.preventCleanUp();
  dot.addJob("svg", ov);
  if (!dot.run()) err("could not create dot file\n");
}
