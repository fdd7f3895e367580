// Patching written files: image maps, SVG references and the interactive
// viewer, iframes and LaTeX figures.
#include "graph/dot_support.h"

namespace
{

class DotPatchTest : public DotTest
{
protected:
  // Writes the text, lets add register the maps, images or figures, runs the patcher and reads the
  // same path back. A marker's number is the index of the add call of its kind, counted from 0. A
  // wrong number is reported on stderr but run() still returns TRUE; the messages are handed over
  // when errors is not null.
  std::string patched(const std::string &name, const std::string &text,
                      const std::function<void(DotFilePatcher &)> &add, std::string *errors = 0)
  {
    std::string file = m_dir.write(name, text);
    DotFilePatcher p(file.c_str());
    add(p);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(p.run());
    std::string e = testing::internal::GetCapturedStderr();
    if (errors) *errors = e;
    return TempDir::read(file);
  }
  // Follows dot's line layout: the size on the opening line, the graph0 group on a line of its
  // own, and one $ link. These are the spots the patcher rewrites.
  std::string svg(int w, int h)
  {
    return "<?xml version=\"1.0\"?>\n<svg width=\"" + std::to_string(w) + "pt\" height=\"" + std::to_string(h) +
           "pt\"\n viewBox=\"0 0 1 1\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<g id=\"graph0\" class=\"graph\">\n<title>G</title>\n"
           "<g id=\"node1\"><a xlink:href=\"$classA.html\" xlink:title=\"A\">\n</a></g>\n</g>\n</svg>\n";
  }
};

TEST_F(DotPatchTest, ReplaceRef)
{
  const struct
  {
    const char *line;
    const char *relPath;
    bool urlOnly;
    const char *target;
    const char *expected;
  } cases[] = {
      {"<area href=\"$classA.html\" alt=\"A\"/>", "../", FALSE, "", "<area href=\"../classA.html\" alt=\"A\"/>"},
      {"<area href=\"plain.html\"/>", "../", FALSE, "", "<area href=\"plain.html\"/>"},
      {"<a xlink:href=\"$classA.html\">", "", FALSE, "_top", "<a xlink:href=\"classA.html\" target=\"_top\">"},
      {"<area href=\"http://x.org/\"/>", "../", TRUE, "", "<area href=\"http://x.org/\"/>"},
      {"no link here", "", FALSE, "_top", "no link here"},
      {"<area href=\"unterminated", "", FALSE, "", "<area href=\"unterminated"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(str(replaceRef(c.line, c.relPath, c.urlOnly, "", c.target)), c.expected) << c.line;
}

TEST_F(DotPatchTest, MapMarkers)
{
  std::string map = m_dir.write("g.map", "<map id=\"g\" name=\"g\">\n<area shape=\"rect\" href=\"$a.html\"/>\n"
                                         "<area shape=\"rect\" href=\"$b.html\"/>\n</map>\n");
  std::string onlyTags = m_dir.write("e.map", "<map id=\"e\" name=\"e\">\n</map>\n");
  std::string errors;
  // Text before a marker stays and the rest of its line is dropped, so the word lost is gone from
  // the result. No map has the number 7: that line is kept and reported.
  std::string out = patched(
      "p.html", "before <!-- MAP 0 --> lost\n<!-- MAP 1 -->\n<!-- MAP 7 -->\nplain\n",
      [&](DotFilePatcher &p) {
        p.addMap(map.c_str(), "", FALSE, "", "lab");
        p.addMap(onlyTags.c_str(), "", FALSE, "", "empty");
      },
      &errors);
  EXPECT_EQ(out, "before <map name=\"lab\" id=\"lab\">\n<area shape=\"rect\" href=\"a.html\"/>"
                 "<area shape=\"rect\" href=\"b.html\"/></map>\n"
                 "<map name=\"empty\" id=\"empty\">\n</map>\n<!-- MAP 7 -->\nplain\n");
  EXPECT_NE(errors.find("Found invalid MAP id in file"), std::string::npos);

  // Called directly, a map without areas writes nothing and still returns TRUE, whereas the
  // patcher writes an empty map element for it. A missing file gives FALSE.
  std::string page = streamed([&](FTextStream &t) { EXPECT_TRUE(insertMapFile(t, onlyTags.c_str(), "", "x")); });
  EXPECT_EQ(page, "");
  EXPECT_FALSE(streamed([&](FTextStream &t) {
                 EXPECT_FALSE(insertMapFile(t, m_dir.file("none.map").c_str(), "", "x"));
               }).size());
}

TEST_F(DotPatchTest, AreaIdsOfTwoMapsOnAPageDiffer)
{
  // One file serves both markers, so its node2 would stand twice on the page, where an id must be
  // unique. The label and an underscore go in front: one_node2 and two_node2.
  std::string map = m_dir.write("g.map", "<map id=\"g\" name=\"g\">\n"
                                         "<area shape=\"rect\" id=\"node2\" href=\"$a.html\"/>\n</map>\n");
  std::string out = patched("p.html", "<!-- MAP 0 -->\n<!-- MAP 1 -->\n", [&](DotFilePatcher &p) {
    p.addMap(map.c_str(), "", FALSE, "", "one");
    p.addMap(map.c_str(), "", FALSE, "", "two");
  });
  EXPECT_NE(out.find("id=\"one_node2\""), std::string::npos) << out;
  EXPECT_NE(out.find("id=\"two_node2\""), std::string::npos) << out;
  std::string page = streamed([&](FTextStream &t) { EXPECT_TRUE(insertMapFile(t, map.c_str(), "", "m")); });
  EXPECT_EQ(page, "<map name=\"m\" id=\"m\">\n<area shape=\"rect\" id=\"m_node2\" href=\"a.html\"/></map>\n");
}

TEST_F(DotPatchTest, SvgFigureLinks)
{
  // For a zoomable svg the frame height follows the number in the comment: 250 gives 550, which is
  // 300 more, 400 is held at 600 instead of 700, and 20 gives 300. Without the comment the size in
  // points is scaled by 4/3, so 150 by 75 becomes 200 by 100.
  const struct
  {
    std::string text;
    const char *expected;
  } cases[] = {
      {"<!--zoomable 20 -->\n", "<div class=\"zoom\"><iframe scrolling=\"no\" frameborder=\"0\" src=\"../g.svg\" "
                                "width=\"100%\" height=\"300\">"},
      {"<!--zoomable 250 -->\n", "height=\"550\">"},
      {"<!--zoomable 400 -->\n", "height=\"600\">"},
      {"<svg width=\"150pt\" height=\"75pt\"\n", "<iframe scrolling=\"no\" frameborder=\"0\" src=\"../g.svg\" "
                                                 "width=\"200\" height=\"100\">"},
  };
  for (const auto &c : cases)
  {
    std::string img = m_dir.write("g.svg", c.text);
    std::string out = streamed([&](FTextStream &t) { EXPECT_TRUE(writeSVGFigureLink(t, "../", "g", img.c_str())); });
    EXPECT_NE(out.find(c.expected), std::string::npos) << out;
    EXPECT_NE(out.find("This browser is not able to show SVG"), std::string::npos);
  }
  EXPECT_FALSE(
      streamed([&](FTextStream &t) { writeSVGFigureLink(t, "", "g", m_dir.file("none.svg").c_str()); }).size());

  std::string img = m_dir.write("h.svg", "<svg width=\"150pt\" height=\"75pt\"\n");
  std::string errors;
  // Both spellings of the marker are replaced, and text on either side of it survives, unlike the
  // text after a MAP marker.
  std::string out = patched(
      "p.html", "a<!-- SVG 0 -->b\n[!-- SVG 0 --]\n<!-- SVG 3 -->\n",
      [&](DotFilePatcher &p) { p.addSVGObject("h", img.c_str(), ""); }, &errors);
  EXPECT_EQ(out.find("<!-- SVG 0"), std::string::npos);
  EXPECT_EQ(out.find("[!-- SVG"), std::string::npos);
  EXPECT_NE(out.find("a<iframe"), std::string::npos);
  EXPECT_NE(out.find("</iframe>b\n"), std::string::npos);
  EXPECT_NE(out.find("<!-- SVG 3 -->"), std::string::npos);
  EXPECT_NE(errors.find("Found invalid SVG id"), std::string::npos);
}

TEST_F(DotPatchTest, InteractiveSvgOnlyWhenLarge)
{
  Config_getBool("INTERACTIVE_SVG") = true;
  Config::optionsChanged();
  // 800 by 300 gets the viewer; 400 by 300 further down does not. The 2 ends up in the name
  // dynsection-2, and the height of 300 in the zoomable comment, from which writeSVGFigureLink
  // works out the frame height.
  std::string out =
      patched("big.svg", svg(800, 300), [](DotFilePatcher &p) { p.addSVGConversion("../", FALSE, "", TRUE, 2); });
  // With position 0, rfind looks at the start of the text alone.
  EXPECT_EQ(out.rfind("<!--zoomable 300 -->\n", 0), std::string::npos); // the XML declaration stays first
  EXPECT_NE(out.find("<?xml version=\"1.0\"?>\n<!--zoomable 300 -->\n<svg id=\"main\""), std::string::npos);
  for (const char *part : {"var viewWidth = 800;\n", "var viewHeight = 300;\n", "var sectionId = 'dynsection-2';\n",
                           "<script xlink:href=\"../svgpan.js\"/>\n",
                           "<svg id=\"graph\" class=\"graph\">\n<g id=\"viewport\">\n<title>G</title>",
                           "handleZoom(evt,'in')", "handlePan(0,-1)", "handleReset()", "xlink:href=\"big_org.svg\""})
    EXPECT_NE(out.find(part), std::string::npos) << part;
  EXPECT_EQ(out.find("<svg width="), std::string::npos);
  EXPECT_EQ(out.find("graph0"), std::string::npos);
  // The plain picture goes into a second file, named with _org, which the viewer links to; its
  // size is kept and its links are rewritten.
  std::string org = TempDir::read(m_dir.file("big_org.svg"));
  EXPECT_NE(org.find("<svg width=\"800pt\""), std::string::npos);
  EXPECT_NE(org.find("xlink:href=\"../classA.html\" target=\"_top\""), std::string::npos);
  if (system("command -v xmllint >/dev/null 2>&1") == 0)
  {
    for (const char *name : {"big.svg", "big_org.svg"})
      EXPECT_EQ(system(("xmllint --noout '" + m_dir.file(name) + "'").c_str()), 0) << name;
  }

  // Small: a plain copy with its links rewritten.
  out = patched("small.svg", svg(400, 300), [](DotFilePatcher &p) { p.addSVGConversion("", FALSE, "", TRUE, -1); });
  EXPECT_EQ(out.find("zoomable"), std::string::npos);
  EXPECT_NE(out.find("<a xlink:href=\"classA.html\" target=\"_top\""), std::string::npos);
  EXPECT_NE(access(m_dir.file("small_org.svg").c_str(), F_OK), 0);
}

// dot writes the box with its margin: the size is the difference.
TEST_F(DotPatchTest, BoundingBoxesAndFigures)
{
  // The width is 73 - 36 = 37 and the height 120 - 36 = 84.
  std::string eps = m_dir.write("g.eps", "%!PS\n%%PageBoundingBox: 36 36 73 120\n");
  int w = 0, h = 0;
  EXPECT_TRUE(readBoundingBox(eps.c_str(), &w, &h, TRUE));
  EXPECT_EQ(w, 37);
  EXPECT_EQ(h, 84);
  testing::internal::CaptureStderr();
  // FALSE asks for the box of a PDF, which this file does not have.
  EXPECT_FALSE(readBoundingBox(eps.c_str(), &w, &h, FALSE));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to extract bounding box"), std::string::npos);

  // Makes the figure code read g.pdf. The g.eps from above is still there, and its width of 37
  // would show up if the wrong file were used.
  Config_getBool("USE_PDFLATEX") = true;
  Config::optionsChanged();
  const struct
  {
    // Left, bottom, right, top. A width of 700 is cut to 350; a height of 700 is cut to 550, and
    // the figure is then given by its height. The last two boxes both measure 200 by 100, so the
    // offset must be taken off.
    const char *box;
    const char *include;
  } cases[] = {
      {"0 0 700 200", "\\includegraphics[width=350pt]{g}"},
      {"0 0 300 700", "\\includegraphics[height=550pt]{g}"},
      {"0 0 200 100", "\\includegraphics[width=200pt]{g}"},
      {"10 10 210 110", "\\includegraphics[width=200pt]{g}"},
  };
  for (const auto &c : cases)
  {
    m_dir.write("g.pdf", std::string("%PDF\n/MediaBox [") + c.box + "]\n");
    std::string out =
        streamed([&](FTextStream &t) { EXPECT_TRUE(writeVecGfxFigure(t, "g", m_dir.file("g").c_str())); });
    EXPECT_EQ(out, std::string("\\nopagebreak\n\\begin{figure}[H]\n\\begin{center}\n\\leavevmode\n") + c.include +
                       "\n\\end{center}\n\\end{figure}\n")
        << c.box;
  }
  // g.pdf still holds the last box of the loop, 10 10 210 110, hence the 200pt. The marker line is
  // replaced and its neighbours stay.
  std::string tex = patched("p.tex", "text\n% FIG 0\nmore\n",
                            [&](DotFilePatcher &p) { p.addFigure("g", m_dir.file("g").c_str(), FALSE); });
  EXPECT_EQ(tex, "text\n\\nopagebreak\n\\begin{figure}[H]\n\\begin{center}\n\\leavevmode\n"
                 "\\includegraphics[width=200pt]{g}\n\\end{center}\n\\end{figure}\nmore\n");
}

TEST_F(DotPatchTest, PatchedFileIsNotWrittenThroughALink)
{
  std::string target = m_dir.write("elsewhere.html", "<!-- MAP 0 -->\n");
  std::string page = m_dir.file("p.html");
  symlink(target.c_str(), page.c_str());
  // The patched helper does not fit here, as it expects run() to succeed.
  DotFilePatcher p(page.c_str());
  p.addMap(m_dir.write("g.map", "<map>\n</map>\n").c_str(), "", FALSE, "", "l");
  testing::internal::CaptureStderr();
  // run() refuses a page that is a symbolic link, and the file it points to keeps its text.
  EXPECT_FALSE(p.run());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(TempDir::read(target), "<!-- MAP 0 -->\n");
}

} // namespace
