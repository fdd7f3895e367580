// The design overview: one dot graph of all entities, each a table of its
// ports with links and tooltips, its brief description in a note, and the
// component relations between entities as edges; dot turns it into the SVG
// page the navigation links to.
#include "vhdl/vhdldocgen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/replacefile.h"
#include "base/substitute.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "graph/dot.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "util/util.h"

namespace
{

// Text with the markup characters of dot's HTML labels escaped.
void codify(std::string &t, const char *str)
{
  if (!str) return;
  for (const char *p = str; *p; p++)
  {
    switch (*p)
    {
      case '"': t += "&quot;"; break;
      case '&': t += "&amp;"; break;
      case '\'': t += "&#39;"; break;
      case '<': t += "&lt;"; break;
      case '>': t += "&gt;"; break;
      default: t += *p; break;
    }
  }
}

// A node id or port name as a dot string, so that a name like "edge" or
// one with quotes stays an id.
std::string dotId(const QCString &name)
{
  std::string t = "\"";
  for (const char *p = name.data() ? name.data() : ""; *p; p++)
  {
    if (*p == '"' || *p == '\\') t += '\\';
    t += *p;
  }
  return t + "\"";
}

bool isEntityUnit(const ClassDef *cd)
{
  return cd->getLanguage() == SrcLangExt_VHDL && (int)cd->protection() == VhdlDocGen::ENTITY_UNIT;
}

void writeVhdlDotLink(std::string &t, const std::string &a, const std::string &b, const char *style)
{
  t += a + "->" + b;
  if (style && *style) t += std::string("[style=") + style + "];\n";
  t += "\n";
}

QCString argsText(const MemberDef *md)
{
  QCString args = md->argsString();
  return args.isEmpty() ? args : substitute(args, "%", " ");
}

void writeColumn(std::string &t, const MemberDef *md, bool start)
{
  QCString toolTip;
  bool bidir = md && qstricmp(md->typeString(), "inout") == 0;
  if (md)
  {
    toolTip = md->briefDescriptionAsTooltip();
    if (!toolTip.isEmpty()) toolTip += " [" + argsText(md) + "]";
  }
  if (start) t += "<TR>\n";
  t += "<TD ALIGN=\"LEFT\" ";
  if (md)
  {
    t += "href=\"";
    codify(t, md->getOutputFileBase() + Lumenta::htmlFileExtension + "#" + md->anchor());
    t += "\" ";
    t += " TOOLTIP=\"";
    codify(t, toolTip.isEmpty() ? argsText(md) : toolTip);
    t += "\" ";
    t += " PORT=\"";
    codify(t, md->name());
    t += "\" ";
  }
  if (!toolTip.isEmpty())
    t += bidir ? "BGCOLOR=\"orange\">" : "BGCOLOR=\"azure\">";
  else
    t += bidir ? "BGCOLOR=\"pink\">" : "BGCOLOR=\"lightgrey\">";
  if (md)
    codify(t, md->name());
  else
    t += " \n";
  t += "</TD>\n";
  if (!start) t += "</TR>\n";
}

void writeTable(std::string &t, const QList<MemberDef> &ports)
{
  std::vector<const MemberDef *> in, out;
  QListIterator<MemberDef> it(ports);
  for (MemberDef *md; (md = it.current()); ++it) (QCString(md->typeString()) == "in" ? in : out).push_back(md);
  size_t rows = std::max(in.size(), out.size());
  for (size_t i = 0; i < rows; i++)
  {
    writeColumn(t, i < in.size() ? in[i] : 0, true);
    writeColumn(t, i < out.size() ? out[i] : 0, false);
  }
}

// The brief as plain text, one left-aligned line per line of the text.
std::string formatBriefNote(const QCString &brief, ClassDef *cd)
{
  std::string res;
  int k = cd->briefLine();
  int p = 0, i;
  while (p <= (int)brief.length())
  {
    i = brief.find('\n', p);
    QCString line = i < 0 ? brief.mid(p) : brief.mid(p, i - p);
    if (!line.isEmpty())
    {
      // the plain-text renderer escapes the markup characters already
      QCString plain = parseCommentAsText(cd, 0, line, cd->getDefFileName(), k);
      res += plain.data() ? plain.data() : "";
      res += "<BR ALIGN=\"LEFT\"/>";
      k++;
    }
    if (i < 0) break;
    p = i + 1;
  }
  return res;
}

void writeVhdlEntityToolTip(std::string &t, ClassDef *cd)
{
  QCString brief = cd->briefDescription();
  if (brief.isEmpty()) return;
  std::string note = formatBriefNote(brief, cd);
  std::string node = "node" + std::string(VhdlDocGen::getRecordNumber().data());
  t += node + "[shape=none margin=0.1, label=<\n";
  t += "<TABLE BORDER=\"0\" CELLBORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\" >\n ";
  t += "<TR><TD BGCOLOR=\"lightcyan\"> " + note + " </TD></TR></TABLE>>];";
  std::string n = dotId(cd->name());
  writeVhdlDotLink(t, n + ":" + n, node, "dotted");
}

void writeEntity(std::string &t, ClassDef *cd, const QList<MemberDef> &ports)
{
  QCString name = cd->name();
  t += dotId(name) + " [ shape=none , fontname=\"arial\",  fontcolor=\"blue\" , \n";
  t += "label=<<TABLE BORDER=\"0\" CELLBORDER=\"1\" CELLSPACING=\"0\">\n";
  t += "<TR><TD COLSPAN=\"2\" BGCOLOR=\"yellow\" ";
  t += "PORT=\"";
  codify(t, name);
  t += "\" ";
  t += "href=\"";
  codify(t, cd->getOutputFileBase() + Lumenta::htmlFileExtension);
  t += "\" ";
  t += ">";
  codify(t, name);
  t += " </TD></TR>\n";
  writeTable(t, ports);
  t += "</TABLE>>\n";
  t += "] \n";
  writeVhdlEntityToolTip(t, cd);
}

void createSVG()
{
  QCString dir = options().HTML_OUTPUT;
  // Drawn by the dot of DOT_PATH, as every other graph; the runner names
  // the design's file when dot fails.
  DotRunner dot(dir + "/vhdl_design.dot", dir);
  dot.preventCleanUp();
  dot.addJob("svg", dir + "/vhdl_design_overview.html");
  if (!dot.run()) err("could not create dot file\n");
}

} // namespace

//! The ports of entity `cd` in member-list order; null without a variable
//! list (the caller deletes the list).
QList<MemberDef> *VhdlDocGen::getPorts(ClassDef *cd)
{
  MemberList *ml = cd->getMemberList(MemberListType_variableMembers);
  if (!ml) return 0;
  QList<MemberDef> *portList = new QList<MemberDef>;
  MemberListIterator fmni(*ml);
  for (MemberDef *md; (md = fmni.current()); ++fmni)
    if (md->getMemberSpecifiers() == VhdlDocGen::PORT) portList->append(md);
  return portList;
}

QCString VhdlDocGen::overviewText()
{
  std::string t;
  t += " digraph G { \n";
  t += "rankdir=LR \n";
  t += "concentrate=TRUE\n";
  t += "stylesheet=\"lumenta.css\"\n";
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()); ++cli)
  {
    if (!isEntityUnit(cd)) continue;
    QList<MemberDef> *port = getPorts(cd);
    if (!port) continue;
    if (port->count() == 0)
    {
      delete port;
      continue;
    }
    writeEntity(t, cd, *port);
    delete port;
    if (BaseClassList *bl = cd->baseClasses())
    {
      std::string n = dotId(cd->name());
      BaseClassListIterator bcli(*bl);
      for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
      {
        std::string b = dotId(bcd->classDef->name());
        writeVhdlDotLink(t, n + ":" + n, b + ":" + b, "");
      }
    }
  }
  t += " } \n";
  return QCString(t.c_str());
}

void VhdlDocGen::writeOverview()
{
  if (!Lumenta::classSDict) return;
  bool found = false;
  ClassSDict::Iterator cli(*Lumenta::classSDict);
  for (ClassDef *cd; (cd = cli.current()) && !found; ++cli) found = isEntityUnit(cd);
  if (!found) return;
  QCString ov = options().HTML_OUTPUT + "/vhdl_design.dot";
  QCString text = overviewText();
  ReplaceFile f(ReplaceFile::silent);
  bool written = f.open(ov, 0);
  if (written && !text.isEmpty()) f.file().writeBlock(text.data(), text.length());
  if (!written || !f.commit())
  {
    fprintf(stderr, "Warning: Cannot open file %s for writing\n", ov.data());
    return;
  }
  createSVG();
}
