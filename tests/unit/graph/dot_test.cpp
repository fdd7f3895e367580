// The dot text of nodes and edges, the graph head, the renumbering and the
// signature files.
#include "graph/dot_support.h"

#include <fstream>

namespace
{

// convertLabel() both folds long names and escapes what a record label treats as special.
// Namespace::Subspace::ClassName breaks before its last ::, so the separator opens the second
// line. A name without :: breaks before a capital, here after the 25 characters of
// VeryLongClassNameWithMany.
TEST_F(DotTest, LabelsAreEscapedAndFolded)
{
  const struct
  {
    const char *label;
    const char *expected;
  } cases[] = {
      {"Namespace::Subspace::ClassName", "Namespace::Subspace\\l::ClassName"},
      {"VeryLongClassNameWithManyWordsInsideIt", "VeryLongClassNameWithMany\\lWordsInsideIt"},
      {"a<b>|{c}\"d\\e\nf", "a\\<b\\>\\|\\{c\\}\\\"d\\\\e\\nf"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(str(convertLabel(c.label)), c.expected) << c.label;
}

// Names and briefs reach dot as they are: no byte of them ends the value
// or reads as one of dot's escapes.
TEST_F(DotTest, QuotedValuesKeepEveryByte)
{
  const struct
  {
    const char *text;
    const char *expected;
  } cases[] = {
      {"say \"hi\"", "say \\\"hi\\\""}, {"a\\nb", "a\\\\nb"},
      {"ends in \\", "ends in \\\\"},   {"x\\\"y", "x\\\\\\\"y"},
      {"two\r\nlines", "two\\nlines"},  {"$dq\"uote_8h.html#a1", "$dq\\\"uote_8h.html#a1"},
  };
  // Both functions are held to one table, so a change to one that the other lacks fails here. A
  // backslash and a quote side by side are escaped each on its own, which gives three backslashes
  // before the quote. The carriage return before a newline is dropped, while $ and # stay as they
  // are.
  for (const auto &c : cases)
  {
    EXPECT_EQ(str(escapeDotString(c.text)), c.expected) << c.text;
    EXPECT_EQ(str(escapeTooltip(c.text)), c.expected) << c.text;
  }
}

TEST_F(DotTest, StripProtectionPrefix)
{
  EXPECT_EQ(str(stripProtectionPrefix("-m")), "m");
  EXPECT_EQ(str(stripProtectionPrefix("#m")), "m");
  EXPECT_EQ(str(stripProtectionPrefix("m")), "m");
  EXPECT_EQ(str(stripProtectionPrefix("")), "");
}

// The border colour follows from link and truncation: grey75 without a url, red for the truncated
// node, black for the other linked ones. The root is filled grey and gets neither URL nor tooltip,
// though its row passes both. DOT_TRANSPARENT drops fill colour and style.
TEST_F(DotTest, BoxesByKindOfNode)
{
  const struct
  {
    // The page extension goes in front of the anchor: $classA#a1 becomes $classA.html#a1, with the
    // .html that SetUp() puts into Lumenta::htmlFileExtension.
    const char *url;
    const char *tip;
    bool root;
    bool truncated;
    bool transparent;
    const char *expected;
  } cases[] = {
      {"", "", false, false, false,
       "  Node7 [label=\"A\",height=0.2,width=0.4,color=\"grey75\", fillcolor=\"white\", style=\"filled\"];\n"},
      // a linked node without a tooltip shows its name, not dot's folded label
      {"$classA", "", false, false, false,
       "  Node7 [label=\"A\",height=0.2,width=0.4,color=\"black\", fillcolor=\"white\", style=\"filled\","
       "URL=\"$classA.html\",tooltip=\"A\"];\n"},
      {"$classA#a1", "t\"ip", false, true, false,
       "  Node7 [label=\"A\",height=0.2,width=0.4,color=\"red\", fillcolor=\"white\", style=\"filled\","
       "URL=\"$classA.html#a1\",tooltip=\"t\\\"ip\"];\n"},
      {"ext\\dir$a\"b#x", "t\\ip", false, false, false,
       "  Node7 [label=\"A\",height=0.2,width=0.4,color=\"black\", fillcolor=\"white\", style=\"filled\","
       "URL=\"ext\\\\dir$a\\\"b.html#x\",tooltip=\"t\\\\ip\"];\n"},
      {"$classA", "tip", true, false, false,
       "  Node7 [label=\"A\",height=0.2,width=0.4,color=\"black\", fillcolor=\"grey75\", style=\"filled\" "
       "fontcolor=\"black\"];\n"},
      {"", "", false, false, true, "  Node7 [label=\"A\",height=0.2,width=0.4,color=\"grey75\"];\n"},
  };
  for (const auto &c : cases)
  {
    // Options are read once and kept. They are cleared here and again after the row's own value is
    // set, or a box could be drawn with the setting of the row before.
    Config::optionsChanged();
    resetReNumbering();
    Config_getBool("DOT_TRANSPARENT") = c.transparent;
    Config::optionsChanged();
    DotNode n(7, "A", c.tip, c.url, c.root);
    std::string box =
        streamed([&](FTextStream &t) { n.writeBox(t, DotNode::Inheritance, BITMAP, c.truncated, FALSE); });
    EXPECT_EQ(box, c.expected) << c.url;
  }
}

// The child comes first in the text, as Node2 -> Node1, and pointBack adds dir="back" to draw the
// arrow at the child's end. Purple edges under UML_LOOK differ: they carry no dir, and pointBack
// chooses whether the open diamond is the arrowhead or the arrowtail. The font name is written for
// BITMAP but not for EPS.
TEST_F(DotTest, ArrowsByLookDirectionAndFormat)
{
  const struct
  {
    bool uml;
    int color;
    bool pointBack;
    GraphOutputFormat format;
    const char *label;
    const char *expected;
  } cases[] = {
      {false, EdgeInfo::Blue, false, BITMAP, "",
       "  Node2 -> Node1 [color=\"midnightblue\",fontsize=\"10\",style=\"solid\",fontname=\"Helvetica\"];\n"},
      {false, EdgeInfo::Purple, true, EPS, "m_x",
       "  Node2 -> Node1 [dir=\"back\",color=\"darkorchid3\",fontsize=\"10\",style=\"dashed\",label=\" m_x\" ];\n"},
      {true, EdgeInfo::Purple, true, EPS, "",
       "  Node2 -> Node1 [color=\"grey25\",fontsize=\"10\",style=\"solid\",arrowhead=\"odiamond\"];\n"},
      {true, EdgeInfo::Purple, false, EPS, "",
       "  Node2 -> Node1 [color=\"grey25\",fontsize=\"10\",style=\"solid\",arrowtail=\"odiamond\"];\n"},
      {true, EdgeInfo::Blue, true, EPS, "",
       "  Node2 -> Node1 [dir=\"back\",color=\"midnightblue\",fontsize=\"10\",style=\"solid\","
       "arrowtail=\"onormal\"];\n"},
  };
  for (const auto &c : cases)
  {
    Config::optionsChanged();
    resetReNumbering();
    Config_getBool("UML_LOOK") = c.uml;
    Config::optionsChanged();
    DotNode parent(1, "P", 0, 0), child(2, "C", 0, 0);
    // Purple edges go in dashed, yet the UML rows expect them solid and grey25: the UML look
    // overrides their style and colour, while blue keeps its own.
    EdgeInfo ei(c.color, c.color == EdgeInfo::Purple ? EdgeInfo::Dashed : EdgeInfo::Solid, c.label, 0, -1);
    std::string arrow = streamed([&](FTextStream &t) {
      parent.writeArrow(t, DotNode::Collaboration, c.format, &child, &ei, TRUE, c.pointBack, FALSE);
    });
    EXPECT_EQ(arrow, c.expected) << c.uml << c.color << c.pointBack;
  }
}

// An empty title falls back to Dot Graph. A given one is written with HTML entities, so its quotes
// cannot end the digraph name early.
TEST_F(DotTest, HeadWithDefaultsAndOptions)
{
  EXPECT_EQ(streamed([](FTextStream &t) { writeGraphHeader(t, ""); }),
            "digraph \"Dot Graph\"\n{\n"
            "  edge [fontname=\"Helvetica\",fontsize=\"10\",labelfontname=\"Helvetica\",labelfontsize=\"10\"];\n"
            "  node [fontname=\"Helvetica\",fontsize=\"10\",shape=record];\n");
  Config::optionsChanged();
  resetReNumbering();
  // An empty font name falls back to Helvetica, and the size 2 is raised to 4.
  Config_getString("DOT_FONTNAME") = "";
  Config_getInt("DOT_FONTSIZE") = 2;
  Config_getBool("INTERACTIVE_SVG") = true;
  Config_getBool("DOT_TRANSPARENT") = true;
  Config::optionsChanged();
  EXPECT_EQ(streamed([](FTextStream &t) { writeGraphHeader(t, "Tom & \"Jerry\""); }),
            "digraph \"Tom &amp; &quot;Jerry&quot;\"\n{\n // INTERACTIVE_SVG=YES\n  bgcolor=\"transparent\";\n"
            "  edge [fontname=\"Helvetica\",fontsize=\"4\",labelfontname=\"Helvetica\",labelfontsize=\"4\"];\n"
            "  node [fontname=\"Helvetica\",fontsize=\"4\",shape=record];\n");
}

// Numbers are handed out in order of first request and remembered: 57 gets 1, 3 gets 2, and 57
// asked again is still 1. With FALSE the node's own number passes through.
TEST_F(DotTest, RenumberingCountsPerGraph)
{
  EXPECT_EQ(reNumberNode(57, TRUE), 1);
  EXPECT_EQ(reNumberNode(3, TRUE), 2);
  EXPECT_EQ(reNumberNode(57, TRUE), 1);
  EXPECT_EQ(reNumberNode(57, FALSE), 57);
  // The reset drops the remembered pairs along with the counter: 57 was 1 before and now gets 3,
  // as the third node asked for.
  resetReNumbering();
  EXPECT_EQ(reNumberNode(3, TRUE), 1);
  EXPECT_EQ(reNumberNode(1000, TRUE), 2);
  EXPECT_EQ(reNumberNode(57, TRUE), 3);
}

// The network of the tests below: root R with a visible child A and a child
// H that is not drawn; B is a parent of R.
struct Network
{
  // The nodes are members that point at one another, so a Network must stay where it was built:
  // the links of a copy would still lead to the nodes of the first.
  DotNode root{100, "R", 0, "$r", TRUE};
  DotNode a{205, "A", 0, "$a"};
  DotNode h{301, "H", 0, "$h"};
  DotNode b{42, "B", 0, "$b"};
  Network()
  {
    // Each link is entered at both ends, because walks follow children and parents alike. From the
    // root, B can be reached only as a parent.
    root.addChild(&a, EdgeInfo::Blue);
    a.addParent(&root);
    root.addChild(&h, EdgeInfo::Blue);
    h.addParent(&root);
    b.addChild(&root, EdgeInfo::Green);
    root.addParent(&b);
    for (DotNode *n : {&root, &a, &b}) n->markAsVisible();
  }
};

TEST_F(DotTest, GraphTextIsStableAndSkipsHiddenNodes)
{
  Network net;
  QCString text1, text2;
  // The call returns the signature and fills text1 with the dot text. After the head comes the
  // root's box, then for each drawn neighbour its edge and its box, children before parents. R's
  // border stays black although H is missing: hiding a child does not by itself mark a node as
  // truncated.
  QCString md5 = computeMd5Signature(&net.root, DotNode::Inheritance, BITMAP, FALSE, TRUE, TRUE, "R", text1);
  EXPECT_EQ(str(text1),
            "digraph \"R\"\n{\n"
            "  edge [fontname=\"Helvetica\",fontsize=\"10\",labelfontname=\"Helvetica\",labelfontsize=\"10\"];\n"
            "  node [fontname=\"Helvetica\",fontsize=\"10\",shape=record];\n"
            "  Node1 [label=\"R\",height=0.2,width=0.4,color=\"black\", fillcolor=\"grey75\", style=\"filled\" "
            "fontcolor=\"black\"];\n"
            "  Node2 -> Node1 [dir=\"back\",color=\"midnightblue\",fontsize=\"10\",style=\"solid\","
            "fontname=\"Helvetica\"];\n"
            "  Node2 [label=\"A\",height=0.2,width=0.4,color=\"black\", fillcolor=\"white\", style=\"filled\","
            "URL=\"$a.html\",tooltip=\"A\"];\n"
            "  Node1 -> Node3 [dir=\"back\",color=\"darkgreen\",fontsize=\"10\",style=\"solid\","
            "fontname=\"Helvetica\"];\n"
            "  Node3 [label=\"B\",height=0.2,width=0.4,color=\"black\", fillcolor=\"white\", style=\"filled\","
            "URL=\"$b.html\",tooltip=\"B\"];\n"
            "}\n");
  EXPECT_EQ(md5.length(), 32u);
  // Nodes made later get other numbers; the text and its signature stay.
  Network again;
  EXPECT_EQ(computeMd5Signature(&again.root, DotNode::Inheritance, BITMAP, FALSE, TRUE, TRUE, "R", text2), md5);
  EXPECT_EQ(str(text2), str(text1));
}

TEST_F(DotTest, WalksOverTheNetwork)
{
  Network net;
  DotNode lone(7, "L", 0, 0);
  net.a.addChild(&lone);
  lone.addParent(&net.a);
  // The start node gets its subgraph by hand. The walk then carries the id to the others: down to
  // the child of a child, up to the parent B, and into the hidden H.
  net.root.setSubgraphId(0);
  net.root.colorConnectedNodes(0);
  for (DotNode *n : {&net.a, &net.h, &net.b, &lone}) EXPECT_EQ(n->subgraphId(), 0) << str(n->label());
  // Network never marked H, so it is the walk that has made it visible.
  EXPECT_TRUE(net.h.isVisible());
  // The lone node has no url, so the search moves on to its parent A, which has one.
  EXPECT_EQ(lone.findDocNode(), &net.a);
  // A longer distance does not replace a shorter one, so a node reached by several paths keeps its
  // shortest.
  net.root.setDistance(5);
  net.root.setDistance(9);
  EXPECT_EQ(net.root.distance(), 5);

  // A network with a cycle is deleted once per node.
  DotNode *x = new DotNode(1, "X", 0, 0), *y = new DotNode(2, "Y", 0, 0);
  // X and Y are on the heap because deleteNodes() frees what it reaches; the nodes of net and lone
  // are local objects and must never be passed to it. Each of the two is both child and parent of
  // the other, so a walk that forgot where it had been would not end.
  x->addChild(y);
  y->addParent(x);
  y->addChild(x);
  x->addParent(y);
  deleteNodes(x);
}

// TRUE from checkMd5Signature() means the graph has changed and has to be drawn again. A missing
// file counts as changed, as does a signature one digit short, but a newline after the 32 digits
// does not matter.
TEST_F(DotTest, SignatureFiles)
{
  std::string base = m_dir.file("g");
  QCString md5 = "0123456789abcdef0123456789abcdef";
  const struct
  {
    const char *stored; // null: no file
    bool changed;
  } cases[] = {
      {0, true},
      {"0123456789abcdef0123456789abcdef", false},
      {"0123456789abcdef0123456789abcdef\n", false},
      {"0123456789abcdef0123456789abcde", true},
      {"ffffffffffffffffffffffffffffffff", true},
  };
  for (const auto &c : cases)
  {
    unlink((base + ".md5").c_str());
    if (c.stored) TempDir::writeFile(base + ".md5", c.stored);
    EXPECT_EQ(checkMd5Signature(base.c_str(), md5), c.changed) << (c.stored ? c.stored : "none");
    // Checking never writes: only a finished run stores a signature.
    EXPECT_EQ(TempDir::read(base + ".md5"), c.stored ? c.stored : "");
  }
  EXPECT_TRUE(writeMd5Signature(base.c_str(), md5));
  EXPECT_EQ(TempDir::read(base + ".md5"), str(md5));
  EXPECT_FALSE(checkMd5Signature(base.c_str(), md5));
  // A link at the name is refused, not followed.
  std::string target = m_dir.write("target", "keep");
  // symlink() fails when the name already exists, so the signature written above has to go first.
  unlink((base + ".md5").c_str());
  symlink(target.c_str(), (base + ".md5").c_str());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeMd5Signature(base.c_str(), md5));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(TempDir::read(target), "keep");
}

// An empty name stands for an output that was not asked for, and it passes even when both names
// are empty. A name that is given must lead to a file with content: the zero-byte e.png fails just
// as the missing map does.
TEST_F(DotTest, DeliverablesAndDotFileRemoval)
{
  std::string img = m_dir.write("g.png", "x"), empty = m_dir.write("e.png", "");
  EXPECT_TRUE(checkDeliverables(img.c_str(), ""));
  EXPECT_TRUE(checkDeliverables("", ""));
  EXPECT_FALSE(checkDeliverables(empty.c_str(), ""));
  EXPECT_FALSE(checkDeliverables(img.c_str(), m_dir.file("missing.map").c_str()));

  std::string dot = m_dir.write("g.dot", "digraph{}");
  Config_getBool("DOT_CLEANUP") = false;
  Config::optionsChanged();
  removeDotGraph(dot.c_str());
  EXPECT_EQ(access(dot.c_str(), F_OK), 0);
  Config::optionsChanged();
  resetReNumbering();
  Config_getBool("DOT_CLEANUP") = true;
  Config::optionsChanged();
  removeDotGraph(dot.c_str());
  EXPECT_NE(access(dot.c_str(), F_OK), 0);
}

} // namespace

// A url is split at its $: text before it becomes the external attribute, and what follows becomes
// the refid, anchor included. A url without a $ gives no link, as for N. Nodes appear under their
// own numbers, not renumbered ones.
TEST_F(DotTest, NodesAsXmlAndAutoGenData)
{
  DotNode own(1, "Foo< 'a' & b >", "", "$classFoo", TRUE);
  DotNode ext(2, "Ext", "", "tags/x.tag$classExt#a1");
  DotNode plain(3, "vector", "", "");
  DotNode noDollar(4, "N", "", "classN");
  own.addChild(&ext, EdgeInfo::Purple, EdgeInfo::Dashed, "m_a\nm_b");
  // An edge label is cut at its newlines into one edgelabel each, so the newline at the end of x
  // leaves an empty second element.
  own.addChild(&plain, EdgeInfo::Orange, EdgeInfo::Solid, "x\n");
  own.addChild(&noDollar, EdgeInfo::Grey);

  // TRUE asks for class relations, which follow from the edge colour: purple is usage, orange is
  // template-instance, and grey gives an empty relation.
  EXPECT_EQ(streamed([&](FTextStream &t) { own.writeXML(t, TRUE); }),
            "      <node id=\"1\">\n"
            "        <label>Foo&lt; &apos;a&apos; &amp; b &gt;</label>\n"
            "        <link refid=\"classFoo\"/>\n"
            "        <childnode refid=\"2\" relation=\"usage\">\n"
            "          <edgelabel>m_a</edgelabel>\n"
            "          <edgelabel>m_b</edgelabel>\n"
            "        </childnode>\n"
            "        <childnode refid=\"3\" relation=\"template-instance\">\n"
            "          <edgelabel>x</edgelabel>\n"
            "          <edgelabel></edgelabel>\n"
            "        </childnode>\n"
            "        <childnode refid=\"4\" relation=\"\">\n"
            "        </childnode>\n"
            "      </node>\n");
  EXPECT_EQ(streamed([&](FTextStream &t) { ext.writeXML(t, FALSE); }),
            "      <node id=\"2\">\n        <label>Ext</label>\n"
            "        <link refid=\"classExt#a1\" external=\"tags/x.tag\"/>\n      </node>\n");
  EXPECT_EQ(streamed([&](FTextStream &t) { noDollar.writeXML(t, FALSE); }),
            "      <node id=\"4\">\n        <label>N</label>\n      </node>\n");
  std::string inclXml = streamed([&](FTextStream &t) { own.writeXML(t, FALSE); });
  EXPECT_EQ(inclXml.find("relation=\"usage\""), std::string::npos);
  EXPECT_NE(inclXml.find("<childnode refid=\"4\" relation=\"include\">"), std::string::npos);

  // The quotes and backslashes of a label are escaped so that AutoGen reads
  // it back unchanged.
  DotNode quoted(5, "Foo< 'a' >\\", "", "e'x$c\\d");
  EXPECT_EQ(streamed([&](FTextStream &t) { quoted.writeDEF(t); }), "      node = {\n"
                                                                   "        node-id    = 5;\n"
                                                                   "        node-label = 'Foo< \\'a\\' >\\\\';\n"
                                                                   "        node-link = {\n"
                                                                   "          node-link-id = 'c\\\\d';\n"
                                                                   "          node-link-external = 'e\\'x';\n"
                                                                   "        };\n"
                                                                   "      }; /* node */\n");
  std::string def = streamed([&](FTextStream &t) { own.writeDEF(t); });
  EXPECT_NE(def.find("        node-link = {\n          node-link-id = 'classFoo';\n        };\n"), std::string::npos)
      << def;
  // writeDEF() keeps the newline of an edge label inside one quoted string, where writeXML()
  // splits the label into elements.
  EXPECT_NE(def.find("        node-child = {\n          child-id = '2';\n          relation = usage;\n"
                     "          edgelabel = 'm_a\nm_b';\n"
                     "        }; /* node-child */\n"),
            std::string::npos)
      << def;
  EXPECT_EQ(streamed([&](FTextStream &t) { plain.writeDEF(t); }),
            "      node = {\n        node-id    = 3;\n        node-label = 'vector';\n      }; /* node */\n");
}
