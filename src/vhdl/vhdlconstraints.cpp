// Xilinx ".ucf" and Altera ".qsf" constraint files: every constraint line
// becomes a constraint entry of the file, and a constraint member's
// declaration line.
#include "vhdl/vhdldocgen.h"

#include "index/index.h"
#include "model/entry.h"
#include "model/memberdef.h"
#include "output/outputlist.h"
#include "qregexp.h"

namespace
{

const QRegExp &nameEnd()
{
  static const QRegExp reg("[\\s=]");
  return reg;
}

// Files one constraint of text `qcs` (a name, a separator, its value);
// `type` names an unnamed constraint (".ucf": the line's first word and a
// "#"), null for ".qsf".
void initUCF(Entry *root, const char *type, QCString &qcs, int line, const QCString &fileName, QCString &brief)
{
  if (qcs.isEmpty()) return;
  VhdlDocGen::deleteAllChars(qcs, ';');
  qcs = qcs.stripWhiteSpace();
  int i = qcs.find(nameEnd());
  if (i < 0) return;
  QCString n;
  if (i == 0)
  {
    n = type;
    VhdlDocGen::deleteAllChars(n, '#');
  }
  else
  {
    n = qcs.left(i);
  }
  qcs = qcs.remove(0, i + 1);
  if (qcs.left(1) == "=") qcs = qcs.remove(0, 1);

  Entry *current = new Entry;
  current->spec = VhdlDocGen::CONSTRAINT;
  current->section = Entry::VARIABLE_SEC;
  current->bodyLine = line;
  current->fileName = fileName;
  current->type = "ucf_const";
  current->args = qcs;
  current->lang = SrcLangExt_VHDL;
  if (n.isEmpty()) n = "dummy" + VhdlDocGen::getRecordNumber();
  current->name = n + "_";
  current->name.append(VhdlDocGen::getRecordNumber().data());
  if (!brief.isEmpty())
  {
    current->brief = brief;
    current->briefLine = line;
    current->briefFile = fileName;
    brief.resize(0);
  }
  root->addSubEntry(current);
}

} // namespace

void VhdlDocGen::parseUCF(const char *input, Entry *entity, const QCString &fileName, bool altera)
{
  QCString ucFile(input);
  int lineNo = 0;
  QCString newLine = "\n";
  QCString comment("#!");
  QCString brief;
  uint pos = 0;
  const uint len = ucFile.length();
  while (pos < len)
  {
    // the last line is read also when no line feed ends it
    int i = ucFile.find(newLine, pos);
    uint end = i < 0 ? len : (uint)i;
    lineNo++;
    QCString temp = ucFile.mid(pos, end - pos).stripWhiteSpace();
    pos = i < 0 ? len : end + 1;
    bool bb = temp.stripPrefix("//");
    if (temp.isEmpty()) continue;
    if (temp.left(2) == comment)
    {
      brief += temp.mid(2) + "\\n";
      continue;
    }
    if (temp.left(1) == "#" || bb) continue;
    if (altera)
    {
      int in = temp.find("-name");
      if (in > 0) temp = temp.remove(0, in + 5);
      temp.stripPrefix("set_location_assignment");
      initUCF(entity, 0, temp, lineNo, fileName, brief);
      continue;
    }
    int w = temp.find(nameEnd());
    QCString ff = w < 0 ? temp : temp.left(w);
    temp = temp.mid(ff.length());
    ff.append("#");
    if (!temp.isEmpty()) initUCF(entity, ff.data(), temp, lineNo, fileName, brief);
  }
}

void VhdlDocGen::writeUCFLink(const MemberDef *mdef, OutputList &ol)
{
  QCString largs(mdef->argsString());
  bool split = largs.find('#') > 0;
  QCString n = splitString(largs, '#');
  bool equ = !split;
  if (split)
  {
    // the text before "#" is constraint text, not markup
    ol.docify(n);
    ol.docify(" ");
    ol.insertMemberAlign(false);
  }
  if (mdef->name().contains("dummy") == 0) writeLink(mdef, ol);
  if (equ) ol.insertMemberAlign(false);
  ol.docify(" ");
  formatString(largs, ol, mdef);
}

bool VhdlDocGen::findConstraintFile(LayoutNavEntry *lne) { return addVhdlNavEntries(lne); }
