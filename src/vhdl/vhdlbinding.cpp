/*
 * Records VHDL instances and configuration items during the parse and later links each instance to
 * the entity it stands for. addCompInst and addConfigureNode fill g_instFiles and g_configL, using
 * the label paths in g_labels. computeVhdlComponentRelations then lets assignBinding apply the
 * configuration items first and binds the instances left over by their own text. Both ways end in
 * addInstance, which relates the classes and gives the architecture a member for the instance.
 * vhdlFreeBindings deletes the recorded objects, so pointers taken from the two lists end there.
 */
#include "vhdl/vhdlbinding.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "config/options.h"
#include "model/classdef.h"
#include "model/entry.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "vhdl/flowchart.h"
#include "vhdl/vhdldocgen.h"
#include "vhdl/vhdlparsestate.h"

namespace
{
// Owned copies made by addCompInst. InstIndex holds positions in this list, so it must not change
// while g_index is set.
std::vector<Entry *> g_instFiles;
// Owned, in the order recorded: addConfigureNode compares a new item's level with that of the last
// one.
std::vector<VhdlConfNode *> g_configL;
// The instantiation members: their classes list them, this list owns them.
std::vector<MemberDef *> g_instanceMembers;
VhdlLabelState g_labels;

// Pieces of `s` between the characters `isSep` accepts; empty pieces dropped.
template <class Sep>
std::vector<QCString> pieces(const QCString &s, Sep isSep)
{
  std::vector<QCString> ql;
  QCString piece;
  for (uint i = 0; i < s.length(); i++)
  {
    char c = s.at(i);
    if (isSep((unsigned char)c))
    {
      if (!piece.isEmpty()) ql.push_back(piece);
      piece.resize(0);
    }
    else
    {
      piece += c;
    }
  }
  if (!piece.isEmpty()) ql.push_back(piece);
  return ql;
}

QCString afterLastDot(const QCString &s)
{
  int i = s.findRev('.');
  return i == -1 ? s : s.mid((uint)i + 1);
}

// A null text gives an empty string, as std::string must not be built from a null pointer.
std::string key(const QCString &s) { return s.data() ? std::string(s.data()) : std::string(); }

ClassDef *exactClass(const QCString &name)
{
  if (!Lumenta::classSDict || name.isEmpty()) return 0;
  return Lumenta::classSDict->find(name);
}

// The instantiations by label path and by signature, so that a
// configuration item looks only at the instances it can bind.
struct InstIndex
{
  // path + "\x01" + lower-cased type (and ":" + label for the labelled form)
  std::unordered_map<std::string, std::vector<size_t>> byPath;
  // The same two key forms without the path, for inline items.
  std::unordered_map<std::string, std::vector<size_t>> bySignature;
};

InstIndex buildIndex(const std::vector<Entry *> &list)
{
  InstIndex ix;
  for (size_t i = 0; i < list.size(); i++)
  {
    const Entry *e = list[i];
    // An instance u1 of type Adder is filed under adder and adder:u1, each once behind its label
    // path and once without it.
    std::string path = key(e->exception.lower());
    std::string type = key(e->type.lower());
    std::string labelled = key((e->type + ":" + e->name).lower());
    ix.byPath[path + '\x01' + type].push_back(i);
    ix.byPath[path + '\x01' + labelled].push_back(i);
    ix.bySignature[type].push_back(i);
    ix.bySignature[labelled].push_back(i);
  }
  return ix;
}

// Points to an index on the stack of computeVhdlComponentRelations or assignBinding; whichever set
// it must clear it before returning. candidates needs it set.
InstIndex *g_index = 0;

const std::vector<size_t> &candidates(const VhdlConfNode *conf, const QCString &signature)
{
  // Static because the result is a reference and must outlive the call.
  static const std::vector<size_t> none;
  std::unordered_map<std::string, std::vector<size_t>> &map =
      conf->isInlineConf ? g_index->bySignature : g_index->byPath;
  std::string k = conf->isInlineConf ? key(signature) : key(conf->compSpec.lower()) + '\x01' + key(signature);
  auto it = map.find(k);
  return it == map.end() ? none : it->second;
}

// The entity a configuration named `conf` configures, or an empty text.
QCString configuredEntity(const QCString &conf)
{
  for (const VhdlConfNode *c : g_configL)
  {
    if (VhdlDocGen::getIndexWord(c->confVhdl, 0) == conf) return VhdlDocGen::getIndexWord(c->confVhdl, 1);
  }
  return QCString();
}
} // namespace

//----------------------------------------------------------------------------
// Recording

void pushLabel(QCString &path, const QCString &label) { path += "|" + label; }

QCString popLabel(QCString &path)
{
  // The result is the shortened path, not the label taken off: |a|b gives |a. Without a bar it is
  // empty and `path` stays as it was.
  int i = path.findRev('|');
  if (i == -1) return QCString();
  path = path.left((uint)i);
  return path;
}

VhdlLabelState &vhdlLabelState() { return g_labels; }

void resetVhdlLabelState() { g_labels = VhdlLabelState(); }

void addCompInst(const char *n, const char *instName, const char *comp, int iLine)
{
  Entry *current = getCurrentVhdlEntry();
  // Entry fields get a special use here: type holds the instantiated unit, name the instance
  // label, exception the label path, includeName the kind word and args the enclosing unit. The
  // binding code below reads them that way.
  current->spec = VhdlDocGen::INSTANTIATION;
  current->section = Entry::VARIABLE_SEC;
  current->startLine = iLine;
  current->bodyLine = iLine;
  current->type = instName;
  current->exception = g_labels.genLabels.lower();
  current->name = n;
  current->includeName = comp;
  // The search starts at 1 to pass the leading bar: |g1|g2 is split into |g1 and |g2. A path of
  // one label leaves read and write untouched.
  int index = g_labels.genLabels.find("|", 1);
  if (index > 0)
  {
    current->read = g_labels.genLabels.left((uint)index);
    current->write = g_labels.genLabels.mid((uint)index);
  }
  Entry *compound = vhdlGrammarState().lastCompound;
  if (compound)
  {
    current->args = compound->name;
    current->lang = SrcLangExt_VHDL;
    current->fileName = getVhdlCont()->fileName;
    // The list needs its own copy, since the current entry is discarded right after.
    g_instFiles.push_back(new Entry(*current));
    vhdlDiscardEntry();
    return;
  }
  newVhdlEntry();
}

void addConfigureNode(const char *a, const char *b, bool, bool isLeave, bool inlineConf)
{
  QCString ent = a;
  QCString arch;
  VhdlDocGen::parseForConfig(ent, arch);
  if (b)
  {
    ent = b;
    VhdlDocGen::parseForBinding(ent, arch);
  }
  QCString &forL = g_labels.forL;
  int levelCounter = g_labels.levelCounter;
  // The first item and those at level 0 add a label to the path. Otherwise an item deeper than the
  // last adds one unless it is a leaf, a shallower one takes one off, and an equal level leaves
  // the path alone.
  if (g_configL.empty() || levelCounter == 0)
  {
    pushLabel(forL, ent);
  }
  else
  {
    int level = g_configL.back()->level;
    if (level < levelCounter)
    {
      if (!isLeave) pushLabel(forL, ent);
    }
    else if (level > levelCounter)
    {
      forL = popLabel(forL);
    }
  }
  // An inline item belongs to the enclosing unit, whose name takes the place of a configuration
  // name; assignBinding finds the architecture by it.
  if (inlineConf && vhdlGrammarState().lastCompound) g_labels.confName = vhdlGrammarState().lastCompound->name;
  VhdlConfNode *co = new VhdlConfNode(a, b, g_labels.confName.lower(), forL.lower(), isLeave);
  co->level = levelCounter;
  if (inlineConf) co->isInlineConf = true;
  g_configL.push_back(co);
}

std::vector<Entry *> &getVhdlInstList() { return g_instFiles; }

std::vector<VhdlConfNode *> &getVhdlConfiguration() { return g_configL; }

void vhdlFreeBindings()
{
  for (Entry *e : g_instFiles) delete e;
  g_instFiles.clear();
  for (VhdlConfNode *c : g_configL) delete c;
  g_configL.clear();
  for (MemberDef *md : g_instanceMembers) delete md;
  g_instanceMembers.clear();
  resetVhdlLabelState();
  // The chart list holds plain MemberDef pointers, so it is emptied along with the members.
  VhdlDocGen::resetFlowCharts();
}

//----------------------------------------------------------------------------
// Binding

namespace
{

// The label of "label entity [arch]" pieces: the entity (its library cut
// off) and the architecture go to `entity` and `arch` when they are there.
QCString labelOf(const std::vector<QCString> &ql, QCString &entity, QCString &arch)
{
  if (ql.empty()) return QCString();
  // One piece sets neither output, two set the entity, and exactly three also the architecture:
  // u1, work.adder and rtl return u1 and give adder and rtl.
  if (ql.size() >= 2) entity = afterLastDot(ql[1]);
  if (ql.size() == 3) arch = ql[2];
  return ql[0];
}

} // namespace

QCString VhdlDocGen::parseForConfig(QCString &entity, QCString &arch)
{
  // Without a colon there is no label, and both arguments stay untouched.
  if (entity.find(':') == -1) return QCString();
  std::vector<QCString> ql = pieces(entity, [](int c) { return c == ':' || c == '(' || c == ')' || isspace(c); });
  return labelOf(ql, entity, arch);
}

QCString VhdlDocGen::parseForBinding(QCString &entity, QCString &arch)
{
  // For "entity work.adder(rtl)" the result is entity, with adder and rtl in the arguments. The
  // word open among the pieces ends the parse with both arguments unchanged.
  std::vector<QCString> ql = pieces(entity, [](int c) { return c == '(' || c == ')' || isspace(c); });
  for (const QCString &p : ql)
  {
    if (p == "open") return "open";
  }
  return labelOf(ql, entity, arch);
}

void VhdlDocGen::computeVhdlComponentRelations()
{
  std::vector<Entry *> &insts = g_instFiles;
  InstIndex ix = buildIndex(insts);
  g_index = &ix;
  for (VhdlConfNode *conf : g_configL)
  {
    // Other items only contributed to the label path and bind nothing themselves.
    if (conf->isInlineConf || conf->isLeaf) assignBinding(conf);
  }
  g_index = 0;
  for (Entry *cur : insts)
  {
    // Already bound by a configuration item, which goes before the instance's own text.
    if (cur->stat) continue;
    QCString entity;
    if (cur->includeName == "entity" || cur->includeName == "component")
    {
      // parseForBinding takes the first piece as the label and the second as the entity, so the
      // kind word is put in front; library and architecture are then split off the type.
      entity = cur->includeName + " " + cur->type;
      QCString arch;
      parseForBinding(entity, arch);
    }
    else if (cur->includeName.isEmpty())
    {
      entity = cur->type;
    }
    else
    {
      // A configuration instance is an instance of the entity its
      // configuration configures.
      entity = configuredEntity(afterLastDot(cur->type));
    }
    ClassDef *classEntity = entity.isEmpty() ? 0 : findVhdlClass(entity);
    ClassDef *cd = exactClass(getIndexWord(cur->args, 0));
    ClassDef *ar = exactClass(cur->args);
    // An architecture whose entity is not read (its head lost to a slip, or
    // not among the inputs) still lists its instances.
    addInstance(classEntity, ar, cd, cur);
  }
}

void VhdlDocGen::assignBinding(VhdlConfNode *conf)
{
  QCString entity = conf->binding;
  QCString arch;
  QCString kind = parseForBinding(entity, arch);
  ClassDef *archClass = 0;
  ClassDef *entClass = 0;
  bool byConfiguration = qstricmp(kind, "configuration") == 0;
  if (byConfiguration)
  {
    // The binding names a configuration, so the entity that one configures is used. If it is
    // unknown, the instances stay unmarked for the second pass of computeVhdlComponentRelations.
    entity = configuredEntity(entity);
    if (entity.isEmpty()) return;
  }
  // An inline item names its architecture itself, whatever it binds.
  if (conf->isInlineConf)
  {
    archClass = findVhdlClass(conf->confVhdl);
    entClass = findVhdlClass(getIndexWord(conf->confVhdl, 0));
  }
  else
  {
    QCString e = getIndexWord(conf->confVhdl, 1);
    QCString a = getIndexWord(conf->compSpec, 0);
    archClass = findVhdlClass(e + "::" + a);
    entClass = findVhdlClass(e);
  }
  if (!archClass) return;

  // Called alone (not from computeVhdlComponentRelations) it indexes the
  // list itself.
  InstIndex own;
  // From here to the reset at the end there must be no return, or g_index would be left pointing
  // at the dead local index.
  bool ownIndex = g_index == 0;
  if (ownIndex)
  {
    own = buildIndex(g_instFiles);
    g_index = &own;
  }
  // The words "u1,u2" and "adder" look up adder:u1 and adder:u2. With all or others in front of
  // adder the component alone is the key, and the loop below runs once.
  QCString word0 = getIndexWord(conf->arch, 0).lower();
  bool allOthers = word0 == "all" || word0 == "others";
  QCString instPart = allOthers ? getIndexWord(conf->arch, 1) : conf->arch;
  QCString labels = getIndexWord(instPart, 0).lower();
  QCString comp = getIndexWord(instPart, 1).lower();
  std::vector<size_t> chosen;
  for (const QCString &label : pieces(labels, [](int c) { return c == ','; }))
  {
    QCString wanted = allOthers ? getIndexWord(conf->arch, 1) : comp + ":" + label;
    const std::vector<size_t> &found = candidates(conf, wanted);
    chosen.insert(chosen.end(), found.begin(), found.end());
  }
  // In list order, each instance once, as one walk over the list binds them.
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  for (size_t i : chosen)
  {
    Entry *cur = g_instFiles[i];
    if (cur->stat) continue;
    ClassDef *bound = findVhdlClass(entity);
    if (bound && entClass)
    {
      addInstance(bound, archClass, entClass, cur);
      // Set after addInstance, which passes stat on to the new member. If the entity or the
      // instantiating unit is not found, the mark stays off and a later item or the second pass
      // can still bind the instance.
      cur->stat = TRUE;
    }
  }
  if (ownIndex) g_index = 0;
}

void VhdlDocGen::addInstance(ClassDef *classEntity, ClassDef *ar, ClassDef *cd, Entry *cur, ClassDef *)
{
  // Without an architecture there is nowhere to list the instance, and a unit that instantiates
  // itself is left out. Testing classEntity first keeps two null classes from counting as that
  // case.
  if (!ar || (classEntity && classEntity == cd)) return;
  QCString n = classEntity ? classEntity->name() : cur->type;
  // an instance whose component is not read relates no classes
  if (classEntity && cd)
  {
    // The instantiating unit is stored as derived from the instantiated one. When that relation
    // exists already, addBaseClass raises its count instead.
    if (!cd->isBaseClass(classEntity, true))
      cd->insertBaseClass(classEntity, n, Public, Normal, 0);
    else
      addBaseClass(cd, classEntity);
    if (!isSubClass(classEntity, cd, true, 0))
    {
      classEntity->insertSubClass(cd, Public, Normal, 0);
      classEntity->setLanguage(SrcLangExt_VHDL);
    }
  }
  MemberDef *md = new MemberDef(ar->getDefFileName(), cur->startLine, cur->startColumn, n, cur->name, cur->name, 0,
                                Public, Normal, cur->stat, Member, MemberType_Variable, 0, 0);
  if (!ar->getOutputFileBase().isEmpty())
  {
    TagInfo tg;
    tg.fileName = ar->getOutputFileBase();
    md->setTagInfo(&tg);
  }
  md->setLanguage(SrcLangExt_VHDL);
  md->setMemberSpecifiers(VhdlDocGen::INSTANTIATION);
  md->setBriefDescription(cur->brief, cur->briefFile, cur->briefLine);
  md->setBodySegment(cur->startLine, -1);
  md->setDocumentation(cur->doc, cur->docFile, cur->docLine);
  FileDef *fd = ar->getFileDef();
  md->setBodyDef(fd);
  QCString info = "Info: Elaborating entity " + n;
  // Unit, inner label path and instance label, with bars turned into colons below: adder, |g2 and
  // u1 give adder::g2:u1.
  QCString hierarchy = cur->type + ":" + cur->write + ":" + cur->name;
  for (uint i = 0; i < hierarchy.length(); i++)
  {
    if (hierarchy.at(i) == '|') hierarchy.at(i) = ':';
  }
  info += " for hierarchy " + hierarchy;
  QCString file = fd ? fd->fileName() : QCString();
  // A progress note, one line each: QUIET silences it like the others.
  if (!options().QUIET) fprintf(stderr, "[%s:%d:%s]\n", file.data() ? file.data() : "", cur->startLine, info.data());
  g_instanceMembers.push_back(md);
  ar->insertMember(md);
}

bool VhdlDocGen::isSubClass(ClassDef *cd, ClassDef *scd, bool followInstances, int)
{
  // Each unit is asked once: the answer does not depend on the path, and
  // units that instantiate each other form cycles.
  std::unordered_set<const ClassDef *> seen;
  // Units still to visit, so subclasses are found at any depth without recursion. `cd` itself
  // matches only if some list leads back to it.
  std::vector<ClassDef *> todo{cd};
  while (!todo.empty())
  {
    ClassDef *c = todo.back();
    todo.pop_back();
    if (!seen.insert(c).second) continue;
    BaseClassList *derived = c->subClasses();
    if (!derived) continue;
    BaseClassListIterator bcli(*derived);
    for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
    {
      ClassDef *ccd = bcd->classDef;
      if (!ccd) continue;
      // Without followInstances a template instance is replaced by its master before the
      // comparison.
      if (!followInstances && ccd->templateMaster()) ccd = ccd->templateMaster();
      if (ccd == scd) return true;
      todo.push_back(ccd);
    }
  }
  return false;
}

void VhdlDocGen::addBaseClass(ClassDef *cd, ClassDef *ent)
{
  BaseClassList *bcl = cd->baseClasses();
  if (!bcl) return;
  BaseClassListIterator bcli(*bcl);
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
  {
    if (bcd->classDef != ent) continue;
    // The used name carries the number of instances: adder becomes adder(2) for the second and
    // adder(3) for the third. For the latter the head is adder, the tail (2) and the digits 2.
    QCString n = bcd->usedName;
    int i = n.find('(');
    if (i < 0)
    {
      bcd->usedName.append("(2)");
      return;
    }
    QCString head = n.left((uint)i);
    QCString tail = n.right(n.length() - (uint)i);
    QCString digits;
    for (uint k = 0; k < tail.length(); k++)
    {
      if (tail.at(k) != '(' && tail.at(k) != ')') digits += tail.at(k);
    }
    bool ok = false;
    int value = digits.toInt(&ok);
    if (!ok) value = 0;
    QCString number;
    number.setNum(value + 1);
    QCString newTail;
    for (uint k = 0; k < tail.length();)
    {
      // A run of digits is replaced as a whole, so (10) becomes (11). Each pass moves k on by at
      // least one character, which ends the loop.
      if (isdigit((unsigned char)tail.at(k)))
      {
        while (k < tail.length() && isdigit((unsigned char)tail.at(k))) k++;
        newTail += number;
        continue;
      }
      newTail += tail.at(k++);
    }
    bcd->usedName = head + newTail;
    bcd->templSpecifiers = newTail;
  }
}
