// The graphical class hierarchy: the inheritance forest of the documented
// classes, one picture per group of connected classes.
#include "graph/dot.h"

#include <string>
#include <unordered_set>

#include "qdir.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "model/classdef.h"
#include "model/lumenta.h"
#include "model/symutil.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/md5.h"
#include "util/util.h"

int DotGfxHierarchyTable::m_curNodeNumber = 0;

namespace
{

// Empty for a class that is hidden or has no page to link to. Otherwise, with an empty reference,
// file base classA and anchor a1, it gives $classA#a1.
QCString hierarchyUrl(ClassDef *cd)
{
  if (!cd->isLinkable() || cd->isHidden()) return QCString();
  QCString url = cd->getReference() + "$" + cd->getOutputFileBase();
  if (!cd->anchor().isEmpty()) url += "#" + cd->anchor();
  return url;
}

DotNode *hierarchyNode(ClassDef *cd, int number)
{
  return new DotNode(number, cd->displayName(), cd->briefDescriptionAsTooltip(), hierarchyUrl(cd));
}

// The names of the page's image maps. A map's name is also its id, and its
// areas' ids are the name + "_node" + a number. Two classes of one name (two
// VHDL entities "arith_cca" in two files) would write one name twice; the later
// one gets a number after it, taken again when it meets a name or an area id
// already on the page.
class MapNames
{
public:
  // Takes the label itself if it is free, else the first free numbered form. Three classes X give
  // X, X_1 and X_2. With X on the page, the label X_node12 becomes X_node12_1, which no longer has
  // digits alone after _node and so cannot be an area id of X.
  QCString unique(const QCString &label)
  {
    const std::string base = label.data() ? label.data() : "";
    std::string name = base;
    for (int n = 1; taken(name); n++) name = base + "_" + std::to_string(n);
    m_names.insert(name);
    std::string owner;
    // Remembered for later labels: once X_node12 is taken, a map named X could produce an area
    // with that very id.
    if (nodeOwner(name, owner)) m_owners.insert(owner);
    return QCString(name.c_str());
  }

private:
  // The map whose area "X_node12" would be: X.
  static bool nodeOwner(const std::string &name, std::string &owner)
  {
    // The last _node counts, as a map name may itself contain one: A_node1_node2 belongs to
    // A_node1.
    size_t pos = name.rfind("_node");
    if (pos == std::string::npos || pos + 5 == name.size()) return false;
    if (name.find_first_not_of("0123456789", pos + 5) != std::string::npos) return false;
    owner = name.substr(0, pos);
    return true;
  }
  bool taken(const std::string &name) const
  {
    // Looks both ways: the name may equal a map name or the owner of one, or it may read like an
    // area of a map already named.
    if (m_names.count(name) || m_owners.count(name)) return true;
    std::string owner;
    return nodeOwner(name, owner) && m_names.count(owner);
  }
  std::unordered_set<std::string> m_names;  // the maps' names
  std::unordered_set<std::string> m_owners; // X of each map named "X_node12"
};

} // namespace

DotGfxHierarchyTable::DotGfxHierarchyTable()
{
  m_curNodeNumber = 0;
  m_rootNodes = new QList<DotNode>;
  m_usedNodes = new QDict<DotNode>(1009);
  // The dictionary owns the nodes: each one made in addClassList or addHierarchy is inserted here,
  // while the two lists only point to them.
  m_usedNodes->setAutoDelete(TRUE);
  m_rootSubgraphs = new DotNodeList;

  if (Lumenta::classSDict) initClassHierarchy(Lumenta::classSDict);
  if (Lumenta::hiddenClasses) initClassHierarchy(Lumenta::hiddenClasses);
  if (Lumenta::classSDict) addClassList(Lumenta::classSDict);
  if (Lumenta::hiddenClasses) addClassList(Lumenta::hiddenClasses);

  int curColor = 0;
  bool done;
  do
  {
    done = TRUE;
    QListIterator<DotNode> dnli(*m_rootNodes);
    for (dnli.toLast(); dnli.current(); --dnli)
    {
      DotNode *n = dnli.current();
      // A root connected to one handled earlier already has its colour. With roots A, B, C and a
      // common subclass of A and B, C gets 0, B gets 1 and passes it to A, and the next pass finds
      // nothing left and ends the loop.
      if (n->subgraphId() != -1) continue;
      n->setSubgraphId(curColor);
      n->markAsVisible();
      n->colorConnectedNodes(curColor);
      curColor++;
      // One node stands for the group in writeGraph, which takes the map name from its label and
      // picks the roots by its subgraph id. It need not be a root itself.
      const DotNode *dn = n->findDocNode();
      m_rootSubgraphs->inSort(dn ? dn : n);
      done = FALSE;
    }
  } while (!done);
}

DotGfxHierarchyTable::~DotGfxHierarchyTable()
{
  delete m_rootNodes;
  delete m_usedNodes;
  delete m_rootSubgraphs;
}

// Makes a root node for each visible class without a visible base. Walking backwards and inserting
// at the front keeps the dictionary's order in m_rootNodes, with the classes of a later call ahead
// of those of an earlier one.
void DotGfxHierarchyTable::addClassList(ClassSDict *cl)
{
  ClassSDict::Iterator cli(*cl);
  for (cli.toLast(); cli.current(); --cli)
  {
    ClassDef *cd = cli.current();
    if (cd->getLanguage() == SrcLangExt_VHDL && cd->protection() != Public) continue;
    if (hasVisibleRoot(cd->baseClasses()) || !cd->isVisibleInHierarchy()) continue;
    DotNode *n = hierarchyNode(cd, m_curNodeNumber++);
    m_usedNodes->insert(cd->name(), n);
    m_rootNodes->insert(0, n);
    if (!cd->visited && cd->subClasses())
    {
      addHierarchy(n, cd, FALSE);
      cd->visited = TRUE;
    }
  }
}

void DotGfxHierarchyTable::addHierarchy(DotNode *n, ClassDef *cd, bool hideSuper)
{
  if (cd->subClasses() == 0) return;
  BaseClassListIterator bcli(*cd->subClasses());
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
  {
    ClassDef *bClass = bcd->classDef;
    // The reverse of the root test in addClassList: a class without a visible base gets its node
    // there and is not hung below another one here.
    if (!bClass->isVisibleInHierarchy() || !hasVisibleRoot(bClass->baseClasses())) continue;
    DotNode *bn = m_usedNodes->find(bClass->name());
    if (bn)
    {
      // A class with several bases keeps one box and gains a parent link per base; findRef
      // compares pointers, so the same pair is linked once.
      if (n->children() == 0 || n->children()->findRef(bn) == -1)
      {
        n->addChild(bn, bcd->prot);
        bn->addParent(n);
      }
    }
    else
    {
      bn = hierarchyNode(bClass, m_curNodeNumber++);
      n->addChild(bn, bcd->prot);
      bn->addParent(n);
      m_usedNodes->insert(bClass->name(), bn);
    }
    if (!bClass->visited && !hideSuper && bClass->subClasses())
    {
      // Set before the recursion, so a class met again further down is not expanded a second time;
      // it still gets its extra edge.
      bClass->visited = TRUE;
      addHierarchy(bn, bClass, FALSE);
    }
  }
}

void DotGfxHierarchyTable::writeGraph(FTextStream &out, const char *path, const char *fileName) const
{
  if (m_rootSubgraphs->count() == 0) return;
  QDir d(QString::fromUtf8(path));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    outputFileFailed();
  }
  QCString absPath = d.absPath().utf8();
  out << "<table border=\"0\" cellspacing=\"10\" cellpadding=\"0\">\n";
  QListIterator<DotNode> dnli(*m_rootSubgraphs);
  int count = 0;
  MapNames mapNames;
  for (DotNode *n; (n = dnli.current()); ++dnli)
  {
    QCString imgExt = options().DOT_IMAGE_FORMAT;
    QCString baseName;
    baseName.sprintf("inherit_graph_%d", count++);
    QCString imgName = baseName + "." + imgExt;
    QCString mapName = baseName + ".map";
    QCString absImgName = absPath + "/" + imgName;
    QCString absMapName = absPath + "/" + mapName;
    QCString absBaseName = absPath + "/" + baseName;
    QGString theGraph;
    {
      FTextStream md5stream(&theGraph);
      writeGraphHeader(md5stream, theTranslator->trGraphicalHierarchy());
      md5stream << "  rankdir=\"LR\";\n";
      QListIterator<DotNode> dnli2(*m_rootNodes);
      // All flags are cleared before the first root is written. Roots of a group can share
      // subclasses, and clearing between two writes would let a shared box be written twice.
      for (DotNode *node; (node = dnli2.current()); ++dnli2)
        if (node->subgraphId() == n->subgraphId()) node->clearWriteFlag();
      for (dnli2.toFirst(); dnli2.current(); ++dnli2)
      {
        DotNode *node = dnli2.current();
        if (node->subgraphId() == n->subgraphId())
          node->write(md5stream, DotNode::Hierarchy, BITMAP, FALSE, TRUE, TRUE, TRUE);
      }
      writeGraphFooter(md5stream);
    }
    resetReNumbering();
    QCString text = theGraph.data() ? theGraph.data() : "";
    QCString sigStr = md5Hex(text);
    // Redrawn when the signature of the dot text differs or when the image or its map is gone;
    // otherwise the results on disk are used again.
    bool regenerate = checkMd5Signature(absBaseName, sigStr) || !checkDeliverables(absImgName, absMapName);
    if (regenerate)
    {
      // A group whose dot text cannot be written is left out; the table
      // still closes.
      ReplaceFile f(err);
      if (!f.open(absBaseName + ".dot", "Could not open file %s for writing\n")) continue;
      removeGraphSourceAtStop(absBaseName + ".dot");
      if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
      if (!f.commit()) continue;
      DotRunner *dotRun = new DotRunner(absBaseName + ".dot", absPath, TRUE, absImgName);
      dotRun->addJob(imgExt, absImgName);
      dotRun->addJob("cmapx", absMapName);
      dotRun->setSignature(absBaseName, sigStr);
      DotManager::instance()->addRun(dotRun);
    }
    else
    {
      removeDotGraph(absBaseName + ".dot");
    }
    if (Lumenta::indexList) Lumenta::indexList->addImageFile(imgName);
    QCString mapLabel = mapNames.unique(escapeCharsInString(n->label(), FALSE));
    // Opened only after the last continue, so a group left out leaves no half-finished row.
    out << "<tr><td>";
    if (imgExt == "svg")
    {
      // A picture to be redrawn has to wait for its queued run, so a numbered marker is written
      // and registered with the manager instead. The same happens when the finished file cannot be
      // inserted.
      if (regenerate || !writeSVGFigureLink(out, QCString(), baseName, absImgName))
      {
        if (regenerate) DotManager::instance()->addSVGConversion(absImgName, QCString(), FALSE, QCString(), FALSE, 0);
        int mapId = DotManager::instance()->addSVGObject(fileName, baseName, absImgName, QCString());
        out << "<!-- SVG " << mapId << " -->\n";
      }
    }
    else
    {
      out << "<img src=\"" << imgName << "\" border=\"0\" alt=\"\" usemap=\"#" << mapLabel << "\"/>\n";
      if (regenerate || !insertMapFile(out, absMapName, QCString(), mapLabel))
      {
        int mapId = DotManager::instance()->addMap(fileName, absMapName, QCString(), FALSE, QCString(), mapLabel);
        out << "<!-- MAP " << mapId << " -->\n";
      }
    }
    out << "</td></tr>\n";
  }
  out << "</table>\n";
}
