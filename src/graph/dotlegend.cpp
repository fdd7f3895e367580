// The example graph of the graph legend page.
#include "graph/dot.h"

#include "qdir.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/md5.h"
#include "util/util.h"

namespace
{

// One box. The tail has to start with a comma and close the bracket and the line itself, as
// writeLegendBody adds nothing after it.
struct LegendNode
{
  int number;
  const char *label;
  const char *tail; //!< what follows the font name
};

// One edge, starting at the base, template or used class and ending at the class that depends on
// it. A label of 0 writes no label attribute.
struct LegendEdge
{
  int from;
  int to;
  const char *color;
  const char *style;
  const char *label;
};

// Written in this order: each node after the edge that leads to it.
struct LegendLine
{
  const LegendEdge *edge;
  const LegendNode *node;
};

// The example classes have no pages: their boxes link nowhere, or every
// box of the legend image would be a broken link.
const LegendNode k_nodes[] = {
    {9, "Inherited", ",fillcolor=\"grey75\",style=\"filled\" fontcolor=\"black\"];\n"},
    {10, "PublicBase", ",color=\"black\"];\n"},
    {11, "Truncated", ",color=\"red\"];\n"},
    {13, "ProtectedBase", ",color=\"black\"];\n"},
    {14, "PrivateBase", ",color=\"black\"];\n"},
    {15, "Undocumented", ",color=\"grey75\"];\n"},
    {16, "Templ< int >", ",color=\"black\"];\n"},
    {17, "Templ< T >", ",color=\"black\"];\n"},
    {18, "Used", ",color=\"black\"];\n"},
};

// Paired with k_nodes by position: edge i starts at node i + 1, which makes eight edges for nine
// nodes. Edge 1 runs from 11 to 10, and k_nodes[2] is number 11. A new box needs its entry at the
// matching place in both tables.
const LegendEdge k_edges[] = {
    {10, 9, "midnightblue", "solid", 0},     {11, 10, "midnightblue", "solid", 0},
    {13, 9, "darkgreen", "solid", 0},        {14, 9, "firebrick4", "solid", 0},
    {15, 9, "midnightblue", "solid", 0},     {16, 9, "midnightblue", "solid", 0},
    {17, 16, "orange", "dashed", "< int >"}, {18, 9, "darkorchid3", "dashed", "m_usedClass"},
};

void writeLegendBody(FTextStream &t)
{
  QCString fontName = getDotFontName();
  int fontSize = getDotFontSize();
  auto node = [&](const LegendNode &n) {
    t << "  Node" << n.number << " [shape=\"box\",label=\"" << n.label << "\",fontsize=\"" << fontSize
      << "\",height=0.2,width=0.4,fontname=\"" << fontName << "\"" << n.tail;
  };
  // The box that no edge starts from; it goes first, which leaves one node for each edge in the
  // loop.
  node(k_nodes[0]);
  for (size_t i = 0; i < sizeof(k_edges) / sizeof(k_edges[0]); i++)
  {
    const LegendEdge &e = k_edges[i];
    // The back direction puts the arrowhead at the from end, so the arrows point from Inherited to
    // its bases.
    t << "  Node" << e.from << " -> Node" << e.to << " [dir=\"back\",color=\"" << e.color << "\",fontsize=\""
      << fontSize << "\",style=\"" << e.style << "\"";
    if (e.label) t << ",label=\"" << e.label << "\"";
    t << ",fontname=\"" << fontName << "\"];\n";
    node(k_nodes[i + 1]);
  }
}

} // namespace

// Draws the legend only when needed: the signature covers the translated title and the font as
// well as the boxes, so a change of language or font redraws it.
void generateGraphLegend(const char *path)
{
  QDir d(QString::fromUtf8(path));
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", path);
    outputFileFailed();
  }
  QGString theGraph;
  {
    FTextStream md5stream(&theGraph);
    writeGraphHeader(md5stream, theTranslator->trLegendTitle());
    writeLegendBody(md5stream);
    writeGraphFooter(md5stream);
  }
  QCString text = theGraph.data() ? theGraph.data() : "";
  QCString sigStr = md5Hex(text);
  QCString absBaseName = QCString(path) + "/graph_legend";
  QCString absDotName = absBaseName + ".dot";
  QCString imgExt = options().DOT_IMAGE_FORMAT;
  QCString imgName = "graph_legend." + imgExt;
  QCString absImgName = absBaseName + "." + imgExt;
  // Only the image is asked for: the boxes have no links, so there is no map.
  if (checkMd5Signature(absBaseName, sigStr) || !checkDeliverables(absImgName))
  {
    ReplaceFile f(err);
    // Leaving here also skips the index entry and the SVG registration, so neither is made when
    // the dot text could not be written.
    if (!f.open(absDotName, "Could not open file %s for writing\n")) return;
    removeGraphSourceAtStop(absDotName);
    if (!text.isEmpty()) f.file().writeBlock(text.data(), text.length());
    if (!f.commit()) return;
    DotRunner *dotRun = new DotRunner(absDotName, d.absPath().utf8(), TRUE, absImgName);
    dotRun->addJob(imgExt, absImgName);
    dotRun->setSignature(absBaseName, sigStr);
    DotManager::instance()->addRun(dotRun);
  }
  else
  {
    removeDotGraph(absDotName);
  }
  if (Lumenta::indexList) Lumenta::indexList->addImageFile(imgName);
  if (imgExt == "svg")
    DotManager::instance()->addSVGObject(absBaseName + options().HTML_FILE_EXTENSION, "graph_legend", absImgName,
                                         QCString());
}
