// The graph writing protocol over two runs: markers and queued runs the
// first time, the finished fragment at once when nothing changed, and a
// signature only for an image dot has made.
#include "graph/dot_support.h"

#include <unistd.h>

#include <algorithm>

#include "translator/language.h"

namespace
{

// A shell script stands in for dot, so queueing and patching can be tested without graphviz. A
// test calls runOnce as often as it needs; the files of earlier runs stay in m_html, which is how
// a later run can find an image and a signature that still fit.
class DotGraphTest : public DotTest
{
protected:
  // The script walks its arguments, takes the word after each -o as an output path and picks the
  // content by its ending: a map with one $ link, an svg of 150pt by 75pt, or the text xPNG.
  // DOTEXIT sets the exit code and counts as 0 when unset. The outputs are written first, so even
  // a failing run leaves its files behind.
  void SetUp() override
  {
    DotTest::SetUp();
    m_html = m_dir.file("html");
    mkdir(m_html.c_str(), 0755);
    Config_getBool("GENERATE_HTML") = true;
    Config_getString("HTML_OUTPUT") = m_html.c_str();
    Config_getInt("DOT_NUM_THREADS") = 1;
    Config::optionsChanged();
    // A dot that writes every output it is asked for.
    fakeDot("while [ $# -gt 0 ]; do if [ \"$1\" = -o ]; then shift; case \"$1\" in"
            " *.map) printf '<map id=\"m\">\\n<area href=\"$classA\"/>\\n</map>\\n' > \"$1\";;"
            " *.svg) printf '<svg width=\"150pt\" height=\"75pt\"\\n</svg>\\n' > \"$1\";;"
            " *) printf 'xPNG' > \"$1\";; esac; fi; shift; done; exit ${DOTEXIT:-0}");
  }
  //! One run over one page: the page fragment, and the page after patching.
  std::pair<std::string, std::string> runOnce()
  {
    // Starts the manager afresh, so marker numbers and the run count begin at 0 again, while the
    // files on disk remain.
    resetAll();
    Config_getInt("DOT_NUM_THREADS") = 1;
    Config::optionsChanged();
    DotNode root(1, "R", 0, "$r", TRUE), child(2, "C", "tip", "$c");
    root.addChild(&child);
    child.addParent(&root);
    root.markAsVisible();
    child.markAsVisible();
    // r_graph is the base name of the .png, .map, .dot and .md5 files; r_map is the name that
    // usemap and the map element share.
    DotGraphKind kind{"r_graph", "r_map", DotNode::Inheritance, FALSE, TRUE, TRUE, "Graph"};
    std::string page = m_html + "/r.html";
    std::string fragment = streamed([&](FTextStream &t) {
      EXPECT_EQ(str(writeDotGraph(&root, kind, t, BITMAP, m_html.c_str(), page.c_str(), "", TRUE, 0)), "r_graph");
    });
    // Must be on disk before run(), which looks for the markers in the page and writes the result
    // back.
    TempDir::writeFile(page, fragment);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    DotManager::instance()->run();
    m_errors = testing::internal::GetCapturedStderr();
    m_progress = testing::internal::GetCapturedStdout();
    return {fragment, TempDir::read(page)};
  }
  std::string file(const char *ext) { return TempDir::read(m_html + "/r_graph" + ext); }
  bool exists(const char *ext) { return access((m_html + "/r_graph" + ext).c_str(), F_OK) == 0; }

  std::string m_html, m_errors, m_progress;
};

TEST_F(DotGraphTest, FirstRunQueuesSecondRunUsesTheImages)
{
  auto first = runOnce();
  EXPECT_EQ(first.first, "<div class=\"center\"><img src=\"r_graph.png\" border=\"0\" usemap=\"#r_map\" "
                         "alt=\"Graph\"/></div>\n<!-- MAP 0 -->\n");
  // The script's id m gives way to the label r_map, and with an empty relative path $classA
  // becomes classA.
  std::string map = "<map name=\"r_map\" id=\"r_map\">\n<area href=\"classA\"/></map>\n";
  EXPECT_EQ(first.second, "<div class=\"center\"><img src=\"r_graph.png\" border=\"0\" usemap=\"#r_map\" "
                          "alt=\"Graph\"/></div>\n" +
                              map);
  EXPECT_NE(m_progress.find("Running dot for graph 1/1"), std::string::npos);
  std::string md5 = file(".md5");
  ASSERT_EQ(md5.size(), 32u);
  EXPECT_EQ(md5.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_FALSE(exists(".dot")); // removed after its run
  // With the log gone, anything read from it after the second run would come from that run.
  unlink(log().c_str());

  // Image, map and signature from the first run still fit, so nothing is queued and the fragment
  // already equals the patched page.
  auto second = runOnce();
  EXPECT_EQ(second.first, "<div class=\"center\"><img src=\"r_graph.png\" border=\"0\" usemap=\"#r_map\" "
                          "alt=\"Graph\"/></div>\n" +
                              map);
  EXPECT_EQ(m_progress, "");
  EXPECT_EQ(TempDir::read(log()), "");
  EXPECT_FALSE(exists(".dot"));
  EXPECT_EQ(file(".md5"), md5);

  // A missing image makes the graph run again.
  unlink((m_html + "/r_graph.png").c_str());
  // The signature still matches here, so the check has to look for the image file as well, or the
  // page would show a broken picture.
  auto third = runOnce();
  EXPECT_NE(third.first.find("<!-- MAP 0 -->"), std::string::npos);
  EXPECT_TRUE(exists(".png"));
}

// A failing dot leaves the page its reference, and no new signature vouches
// for the image it did not make.
TEST_F(DotGraphTest, FailedRunKeepsTheOldSignature)
{
  // Right length but no match for this graph, so dot is started, and a new signature written in
  // spite of the failure would be noticed.
  m_dir.write("html/r_graph.md5", "ffffffffffffffffffffffffffffffff");
  // The environment passes on to the script; the variable is unset straight after the run so that
  // the later one succeeds.
  setenv("DOTEXIT", "3", 1);
  auto out = runOnce();
  unsetenv("DOTEXIT");
  EXPECT_NE(m_errors.find("Problems running dot: exit code=3"), std::string::npos);
  EXPECT_EQ(file(".md5"), "ffffffffffffffffffffffffffffffff");
  EXPECT_TRUE(exists(".dot"));
  EXPECT_NE(out.second.find("<img src=\"r_graph.png\""), std::string::npos);
  // The failing script had already written its png, so it is the stale signature, not a missing
  // image, that queues the graph again. Had the failed run stored a matching one, this run would
  // take that image as good.
  auto again = runOnce();
  EXPECT_NE(again.first.find("<!-- MAP 0 -->"), std::string::npos);
  EXPECT_NE(file(".md5"), "ffffffffffffffffffffffffffffffff");
}

TEST_F(DotGraphTest, SvgAndLatexFragments)
{
  Config_getEnum("DOT_IMAGE_FORMAT") = "svg";
  Config::optionsChanged();
  auto first = runOnce();
  EXPECT_EQ(first.first, "<div class=\"center\"><!-- SVG 0 -->\n</div>\n");
  // 150pt by 75pt becomes 200 by 100 pixels, a factor of 4/3: 96 pixels against 72 points to the
  // inch.
  EXPECT_NE(
      first.second.find("<iframe scrolling=\"no\" frameborder=\"0\" src=\"r_graph.svg\" width=\"200\" height=\"100\">"),
      std::string::npos);
  EXPECT_EQ(first.second.find("SVG 0"), std::string::npos);
  EXPECT_TRUE(exists(".map")); // an image map is made for svg too
  // The size can now be read from the svg on disk, so the iframe is written at once.
  auto second = runOnce();
  EXPECT_EQ(second.first.find("<!-- SVG"), std::string::npos);
  EXPECT_NE(second.first.find("<iframe"), std::string::npos);

  // LaTeX: a figure marker, and an RTF call writes nothing.
  resetAll();
  std::string latex = m_dir.file("latex");
  mkdir(latex.c_str(), 0755);
  DotNode root(1, "R", 0, 0, TRUE);
  root.markAsVisible();
  DotGraphKind kind{"l_graph", "l_map", DotNode::Dependency, FALSE, FALSE, FALSE, ""};
  std::string tex = streamed([&](FTextStream &t) {
    writeDotGraph(&root, kind, t, EPS, latex.c_str(), (latex + "/p.tex").c_str(), "", TRUE, -1);
  });
  EXPECT_EQ(tex, "\n% FIG 0\n");
  std::string rtf = streamed([&](FTextStream &t) {
    writeDotGraph(&root, kind, t, BITMAP, latex.c_str(), (latex + "/p.rtf").c_str(), "", FALSE, -1);
  });
  EXPECT_EQ(rtf, "");
  EXPECT_EQ(DotManager::instance()->runCount(), 1u); // one .dot file, one run for both
}

} // namespace

namespace
{

// The status of command -v is 0 when the shell finds the program. The name goes into the line
// unquoted, so pass a plain word.
bool haveTool(const char *name)
{
  return system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The real dot reads the text we write: its images pass their formats'
// checkers and the patched page keeps no marker.
TEST_F(DotTest, RealDotDrawsTheGraphs)
{
  // Built on DotTest rather than DotGraphTest, so no script takes dot's place. python3 is needed
  // for the link check at the end.
  if (!haveTool("dot") || !haveTool("xmllint") || !haveTool("pngcheck") || !haveTool("python3"))
    GTEST_SKIP() << "graphviz, xmllint, pngcheck or python3 is not installed";
  std::string html = m_dir.file("html");
  mkdir(html.c_str(), 0755);
  Config_getBool("GENERATE_HTML") = true;
  Config_getString("HTML_OUTPUT") = html.c_str();
  Config_getInt("DOT_NUM_THREADS") = 2;
  Config_getBool("INTERACTIVE_SVG") = true;
  Config::optionsChanged();
  // The format is part of each file name, so both passes leave their pages and images side by side
  // for the link check.
  for (const char *format : {"png", "svg"})
  {
    resetAll();
    Config_getEnum("DOT_IMAGE_FORMAT") = format;
    Config::optionsChanged();
    // Angle brackets, quotes, a bar and a closing backslash have a meaning in dot strings or
    // record labels and must be escaped for dot to read them as text. The url $a#x leads to an
    // anchor in a.html, which is written further down.
    DotNode root(1, "Root<T> \"q\"", 0, "$root", TRUE), child(2, "A::B|c", "tip \\", "$a#x");
    root.addChild(&child, EdgeInfo::Purple, EdgeInfo::Dashed, "m_a\nm_b");
    child.addParent(&root);
    root.markAsVisible();
    child.markAsVisible();
    DotGraphKind kind{QCString("g_") + format, "g_map", DotNode::Collaboration, TRUE, FALSE, TRUE, "G"};
    std::string page = html + "/p_" + format + ".html";
    std::string fragment = streamed(
        [&](FTextStream &t) { writeDotGraph(&root, kind, t, BITMAP, html.c_str(), page.c_str(), "", TRUE, 1); });
    TempDir::writeFile(page, fragment);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(DotManager::instance()->run());
    // The capture works on the file descriptor, so it also holds what dot itself prints; a warning
    // about the graph text would fail here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << format;
    // Ends the capture: googletest allows one stdout capture at a time, and the next pass starts
    // another.
    testing::internal::GetCapturedStdout();
    std::string image = html + "/g_" + format + "." + format;
    std::string check =
        std::string(format) == "png" ? "pngcheck -q '" + image + "' >/dev/null" : "xmllint --noout '" + image + "'";
    EXPECT_EQ(system(check.c_str()), 0) << check;
    std::string patched = TempDir::read(page);
    for (const char *marker : {"<!-- MAP ", "<!-- SVG ", "[!-- SVG"})
      EXPECT_EQ(patched.find(marker), std::string::npos);
    EXPECT_EQ(TempDir::read(html + "/g_" + format + ".md5").size(), 32u);
  }
  // The LaTeX figure gets its size from the box dot wrote.
  resetAll();
  Config_getBool("USE_PDFLATEX") = false;
  Config::optionsChanged();
  std::string latex = m_dir.file("latex");
  mkdir(latex.c_str(), 0755);
  DotNode root(1, "R", 0, 0, TRUE);
  root.markAsVisible();
  DotGraphKind kind{"l_graph", "l_map", DotNode::Dependency, FALSE, FALSE, FALSE, ""};
  std::string tex = latex + "/p.tex";
  TempDir::writeFile(tex, streamed([&](FTextStream &t) {
                       writeDotGraph(&root, kind, t, EPS, latex.c_str(), tex.c_str(), "", TRUE, -1);
                     }));
  testing::internal::CaptureStdout();
  EXPECT_TRUE(DotManager::instance()->run());
  testing::internal::GetCapturedStdout();
  std::string figure = TempDir::read(tex);
  EXPECT_EQ(figure.find("% FIG"), std::string::npos);
  EXPECT_NE(figure.find("\\includegraphics[width="), std::string::npos) << figure;
  int w = 0, h = 0;
  ASSERT_TRUE(readBoundingBox((latex + "/l_graph.eps").c_str(), &w, &h, TRUE));
  EXPECT_NE(figure.find("[width=" + std::to_string(w) + "pt]{l_graph}"), std::string::npos) << figure;
  EXPECT_LT(w, 100); // one small box: the margin is not counted

  // The patched pages link only to what exists.
  TempDir::writeFile(html + "/a.html", "<html><body><a id=\"x\"></a></body></html>\n");
  // The checker gets the whole directory, with the pages of both formats and a.html, whose anchor
  // x is the target of the child node.
  std::string check = std::string("python3 '") + LUMENTA_SOURCE_DIR + "/tests/e2e/check_site.py' '" + html + "'";
  EXPECT_EQ(system(check.c_str()), 0) << check;
}

} // namespace

namespace
{

TEST_F(DotGraphTest, LegendGraphIsDrawnOnceAndKeptWhileUnchanged)
{
  setTranslator("English");
  // Keeps the .dot file after the run, since its text is read below and its later removal is
  // checked too.
  Config_getBool("DOT_CLEANUP") = false;
  Config::optionsChanged();
  generateGraphLegend(m_html.c_str());
  EXPECT_EQ(DotManager::instance()->runCount(), 1u);
  std::string text = TempDir::read(m_html + "/graph_legend.dot");
  // Seventeen lines between the header's three and the closing brace;
  // node 12 is not there.
  size_t body = text.find("shape=record];\n") + 15;
  // body lies 15 characters past the match, the length of the search text with its newline, so the
  // cut begins at the first line after the header and ends before the closing brace.
  std::string lines = text.substr(body, text.rfind("}\n") - body);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 17) << text;
  EXPECT_EQ(lines.find("Node12"), std::string::npos);
  EXPECT_NE(lines.find("  Node9 [shape=\"box\",label=\"Inherited\",fontsize=\"10\",height=0.2,width=0.4,"
                       "fontname=\"Helvetica\",fillcolor=\"grey75\",style=\"filled\" fontcolor=\"black\"];\n"),
            std::string::npos);
  EXPECT_NE(lines.find("  Node17 -> Node16 [dir=\"back\",color=\"orange\",fontsize=\"10\",style=\"dashed\","
                       "label=\"< int >\",fontname=\"Helvetica\"];\n"),
            std::string::npos);
  // The example classes have no pages, so no box may link anywhere.
  EXPECT_EQ(lines.find("URL="), std::string::npos) << text;
  EXPECT_NE(lines.find("  Node18 [shape=\"box\",label=\"Used\",fontsize=\"10\",height=0.2,width=0.4,"
                       "fontname=\"Helvetica\",color=\"black\"];\n"),
            std::string::npos);
  testing::internal::CaptureStdout();
  DotManager::instance()->run();
  testing::internal::GetCapturedStdout();

  resetAll();
  Config_getBool("DOT_CLEANUP") = true;
  Config::optionsChanged();
  generateGraphLegend(m_html.c_str());
  EXPECT_EQ(DotManager::instance()->runCount(), 0u);
  // The .dot file left by the first run is cleared away although nothing was queued this time.
  EXPECT_NE(access((m_html + "/graph_legend.dot").c_str(), F_OK), 0);
  // The image alone is enough to draw it again.
  unlink((m_html + "/graph_legend.png").c_str());
  resetAll();
  generateGraphLegend(m_html.c_str());
  EXPECT_EQ(DotManager::instance()->runCount(), 1u);
}

} // namespace
