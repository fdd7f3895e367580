// Formula images through fake latex, dvips and Ghostscript: which
// formulas are typeset, the command lines, the raster reduction, formulas
// that fail, the work files, the repository and reading it back.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "qdir.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/message.h"
#include "config/config_test_util.h"
#include "doc/formula.h"
#include "graph/formulabitmaps.h"
#include "model/lumenta.h"
#include "testsupport/mutate.h"
#include "testsupport/tempdir.h"
#include "testsupport/waituntil.h"

namespace
{

//! A raw PPM of `w` x `h`, white but for the pixels `black` says.
std::string ppm(int w, int h, const std::function<bool(int, int)> &black)
{
  std::string s = "P6\n# made by a test\n" + std::to_string(w) + " " + std::to_string(h) + "\n255\n";
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) s += black(x, y) ? std::string(3, '\0') : std::string(3, '\xff');
  return s;
}

std::pair<int, int> pngSize(const std::string &png)
{
  auto be = [&](size_t i) {
    return (int)((unsigned char)png[i] << 24 | (unsigned char)png[i + 1] << 16 | (unsigned char)png[i + 2] << 8 |
                 (unsigned char)png[i + 3]);
  };
  return png.size() < 24 ? std::make_pair(0, 0) : std::make_pair(be(16), be(20));
}

TEST(FormulaRaster, SizeAndResolution)
{
  struct Case
  {
    int w, h, fontSize, gx, gy, res;
  };
  const Case cases[] = {
      {20, 10, 10, 108, 56, 384}, {20, 10, 7, 108, 56, 384}, // out of range: as 10
      {20, 10, 51, 108, 56, 384}, {20, 10, 20, 216, 108, 768}, {0, 0, 10, 2, 2, 384},
  };
  for (const Case &c : cases)
  {
    FormulaRaster r = formulaRaster(c.w, c.h, c.fontSize);
    EXPECT_EQ(r.gx, c.gx) << c.fontSize;
    EXPECT_EQ(r.gy, c.gy) << c.fontSize;
    EXPECT_EQ(r.res, c.res) << c.fontSize;
  }
}

TEST(FormulaRaster, Reduction)
{
  int w, h;
  std::vector<unsigned char> levels;
  // a black 4 x 4 block inside: 15; an isolated pixel: at most 1 in all
  ASSERT_TRUE(
      reduceFormulaRaster(ppm(12, 12, [](int x, int y) { return x >= 4 && x < 8 && y >= 4 && y < 8; }), w, h, levels));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(levels[4], 15);
  ASSERT_TRUE(reduceFormulaRaster(ppm(12, 12, [](int x, int y) { return x == 5 && y == 6; }), w, h, levels));
  int sum = 0;
  for (unsigned char l : levels) sum += l;
  EXPECT_EQ(sum, 1);
  ASSERT_TRUE(reduceFormulaRaster(ppm(108, 56, [](int, int) { return false; }), w, h, levels));
  EXPECT_EQ(w, 27);
  EXPECT_EQ(h, 14);

  // every level as the filter defines it, on rasters of every size left
  // over by the 4 x 4 blocks: a black pixel weighs 8, its right and lower
  // neighbours 2, the one diagonally below 1
  for (int rw : {4, 7, 13, 16})
    for (int rh : {4, 5, 11})
    {
      auto black = [](int x, int y) { return x >= 0 && y >= 0 && (x * 7 + y * 3) % 5 < 2; };
      ASSERT_TRUE(reduceFormulaRaster(ppm(rw, rh, black), w, h, levels));
      ASSERT_EQ(w, rw / 4);
      ASSERT_EQ(h, rh / 4);
      for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
          int c = 0;
          for (int j = 4 * y; j < 4 * y + 4; j++)
            for (int i = 4 * x; i < 4 * x + 4; i++)
              c += black(i - 1, j - 1) + 2 * black(i, j - 1) + 2 * black(i - 1, j) + 8 * black(i, j);
          EXPECT_EQ(levels[y * w + x], std::min(15, 15 * c / 160)) << rw << "x" << rh << " at " << x << "," << y;
        }
    }

  testing::internal::CaptureStderr();
  EXPECT_FALSE(reduceFormulaRaster("P5\n1 1\n255\n\n", w, h, levels));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ghostscript produced an illegal image format!"),
            std::string::npos);
  EXPECT_FALSE(reduceFormulaRaster("P6\n0 4\n255\n", w, h, levels));
  EXPECT_FALSE(reduceFormulaRaster(ppm(8, 8, [](int, int) { return true; }).substr(0, 100), w, h, levels)); // short
  EXPECT_FALSE(reduceFormulaRaster("P6\n99999999 99999999\n255\n", w, h, levels));
  EXPECT_TRUE(levels.empty());
}

// Truncated and mutated rasters: no image, or a whole one.
TEST(FormulaRaster, MalformedRastersAreRefusedOrWhole)
{
  std::string good = ppm(16, 8, [](int x, int y) { return (x + y) % 3 == 0; });
  testing::internal::CaptureStderr();
  std::vector<std::string> inputs = truncations(good, 7);
  Mutator mutate(51);
  for (int i = 0; i < 300; i++) inputs.push_back(mutate(good.substr(0, 40)) + good.substr(40));
  for (const std::string &pnm : inputs)
  {
    int w = -1, h = -1;
    std::vector<unsigned char> levels;
    if (reduceFormulaRaster(pnm, w, h, levels))
    {
      ASSERT_EQ(levels.size(), (size_t)w * h);
      for (unsigned char l : levels) ASSERT_LE(l, 15);
    }
    else
    {
      ASSERT_TRUE(levels.empty());
    }
  }
  testing::internal::GetCapturedStderr();
}

//! A fake gs: a white raster of the size asked, for one page (-g) or for
//! each wrapper the driver of a run on several pages names, at the size its
//! /PageSize makes at the resolution given. `hook` runs for each page with
//! $w (162 for page 5 of PagesAtATimeMatchOneByOne) and $out set; with
//! `talk` gs says which raster it makes. `first` runs before anything,
//! with $last the file it reads ("-" for its input, asked for as "-_").
std::string fakeGs(const std::string &hook, bool talk, const std::string &first = "")
{
  return "for last; do :; done; [ \"$last\" = -_ ] && last=-; " + first + "\n" + std::string("page() { ") + (talk ? "echo \"render $out\"; " : "") +
         "if [ $w = 162 ]; then :; " + hook +
         "\nfi; printf 'P6\\n%s %s\\n255\\n' $w $h > $out; head -c $((w*h*3)) /dev/zero | tr '\\0' '\\377' >> $out; }\n"
         "case $2 in\n"
         "-g*) g=${2#-g}; w=${g%x*}; h=${g#*x}; out=${5#-sOutputFile=}; page ;;\n"
         "*) r=${2#-r}; r=${r%%x*}; pat=${4#-sOutputFile=}; for last; do :; done; [ \"$last\" = -_ ] && last=-; j=0\n"
         "  awk '/PageSize/ { print $3, $4 }' \"$last\" | tr -d '[]' > sizes.$$\n"
         "  while read W H; do j=$((j+1)); out=$(echo $pat | sed \"s/%d/$j/\")\n"
         "    w=$(awk -v x=$W -v r=$r 'BEGIN { printf \"%d\", x * r / 72 + 0.5 }')\n"
         "    h=$(awk -v x=$H -v r=$r 'BEGIN { printf \"%d\", x * r / 72 + 0.5 }'); page; done < sizes.$$ ;;\n"
         "esac";
}

//! A fake dvips: `onPage` runs with $page, $out and $dvi set for each page
//! asked for: one (-n 1 -p K -o FILE), or with -i -S 1 each page of the run
//! in a file of its own, named as dvips names them (the -o name's extension
//! replaced by the page's number in the run).
std::string fakeDvips(const std::string &onPage)
{
  return "onpage() {\n" + onPage +
         "\n}\n"
         "n=1; page=1; o=; each=; prev=\n"
         "for a; do case $prev in -n) n=$a ;; -p) page=$a ;; -o) o=$a ;; esac; [ \"$a\" = -i ] && each=1; "
         "prev=$a; dvi=$a; done\n"
         "if [ -z \"$each\" ]; then out=$o; onpage; exit; fi\n"
         "j=1; while [ $j -le $n ]; do out=${o%.*}.$(printf %03d $j); onpage || exit; page=$((page + 1)); "
         "j=$((j + 1)); done";
}

class FormulaBitmapTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    freshConfig();
    m_oldPath = getenv("PATH") ? getenv("PATH") : "";
    m_out = m_dir.file("html");
    mkdir(m_out.c_str(), 0755);
    std::string bin = m_dir.file("bin");
    mkdir(bin.c_str(), 0755);
    // latex makes the DVI; dvips a page with the box 0 0 20 10; gs a white
    // raster of the size it is asked for, with a black block.
    tool(
        "latex",
        "touch _formulas.dvi _formulas.aux _formulas.log; echo \"openin_any=$openin_any openout_any=$openout_any\" > '" +
            m_dir.file("env.txt") + "'");
    tool("dvips", "echo \"texmf_casefold_search=$texmf_casefold_search\" > '" + m_dir.file("dvips-env.txt") + "'\n" +
                      fakeDvips("printf '%%!PS\\n%%%%BoundingBox: 0 0 20 10\\n' > \"$out\""));
    tool("gs", fakeGs("", false));
    setenv("PATH", (bin + ":" + m_oldPath).c_str(), 1);
    Config_getString("LATEX_CMD_NAME") = (bin + "/latex").c_str();
    Config::optionsChanged();
    Lumenta::formulaList = new FormulaList;
    Lumenta::formulaDict = new FormulaDict(17);
    Lumenta::formulaNameDict = new FormulaDict(17);
  }
  void TearDown() override
  {
    setFormulaToolRunLimit(0);
    setenv("PATH", m_oldPath.c_str(), 1);
    delete Lumenta::formulaDict;
    delete Lumenta::formulaNameDict;
    delete Lumenta::formulaList;
    Lumenta::formulaList = 0;
    Lumenta::formulaDict = Lumenta::formulaNameDict = 0;
    Config::deleteInstance();
  }
  void tool(const std::string &name, const std::string &body)
  {
    std::string file = m_dir.file("bin/" + name);
    // one write a call, so that the lines of runs at the same time do not mix
    TempDir::writeFile(file,
                       "#!/bin/sh\nline=; for a in \"$@\"; do line=\"$line$a \"; done\nprintf '%s[%s]\\n' \"$line\" '" +
                           name + "' >> '" + m_dir.file("calls.log") + "'\n" + body + "\n");
    chmod(file.c_str(), 0755);
  }
  std::string calls() { return TempDir::read(m_dir.file("calls.log")); }
  //! Starts the work for `out` ahead of its step, with nothing on the
  //! standard input, and moves it on `steps` times.
  void startAhead(const std::string &out, int steps)
  {
    int saved = dup(0);
    int none = open("/dev/null", O_RDONLY);
    dup2(none, 0);
    close(none);
    startFormulaBitmaps(*Lumenta::formulaList, out.c_str());
    dup2(saved, 0);
    close(saved);
    for (int i = 0; i < steps; i++)
    {
      usleep(20000);
      advanceFormulaBitmaps();
    }
  }
  std::string image(int id) { return m_out + "/form_" + std::to_string(id) + ".png"; }
  //! Formulas 0-4 of the test; those in `existing` already have an image.
  int addFormulas(std::initializer_list<int> existing)
  {
    int first = -1;
    for (int i = 0; i < 5; i++)
    {
      Formula *f = new Formula(("$x_" + std::to_string(i) + "$").c_str());
      if (first < 0) first = f->getId();
      Lumenta::formulaList->append(f);
    }
    for (int i : existing) TempDir::writeFile(image(first + i), "old");
    return first;
  }

  TempDir m_dir;
  std::string m_oldPath;
  std::string m_out;
};

TEST_F(FormulaBitmapTest, OnlyNewFormulasAreTypeset)
{
  int f0 = addFormulas({0, 1, 3});
  setFormulaToolRunLimit(1); // the calls in their order
  QString cwd = QDir::currentDirPath();
  testing::internal::CaptureStdout();
  generateBitmaps(*Lumenta::formulaList, m_out.c_str());
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(QDir::currentDirPath(), cwd);
  std::string f2 = std::to_string(f0 + 2), f4 = std::to_string(f0 + 4);
  EXPECT_EQ(out,
            "Generating image form_" + f2 + ".png for formula\nGenerating image form_" + f4 + ".png for formula\n");
  // LaTeX never waits for an answer, runs no command, and reads and
  // writes nowhere but in its folder (and its own installation)
  EXPECT_EQ(TempDir::read(m_dir.file("env.txt")), "openin_any=p openout_any=p\n");
  EXPECT_EQ(getenv("openout_any"), nullptr);
  EXPECT_EQ(getenv("openin_any"), nullptr);
  // dvips looks for each file by its name as written, without listing
  // its folder for the name in another case
  EXPECT_EQ(TempDir::read(m_dir.file("dvips-env.txt")), "texmf_casefold_search=0\n");
  EXPECT_EQ(getenv("texmf_casefold_search"), nullptr);
  // one dvips run cuts both pages, one Ghostscript run renders them,
  // reading the cuts where dvips put them
  EXPECT_EQ(calls(), "-no-shell-escape -interaction=nonstopmode _formulas.tex [latex]\n"
                     "-q -R2 -D 600 -E -i -S 1 -p 1 -n 2 -o _formulas.c0.cut _formulas.dvi [dvips]\n"
                     "-q -r384x384x -sDEVICE=ppmraw -sOutputFile=_formulas.r0.%d.pnm -dNOPAUSE -dBATCH "
                     "--permit-file-read=_formulas.c0.001 --permit-file-read=_formulas.c0.002 "
                     "-- _formulas.r0.ps [gs]\n");
  EXPECT_EQ(pngSize(TempDir::read(image(f0 + 2))), std::make_pair(27, 14));
  EXPECT_EQ(pngSize(TempDir::read(image(f0 + 4))), std::make_pair(27, 14));
  EXPECT_EQ(TempDir::read(image(f0 + 1)), "old");
  // nothing of the work is left; the repository lists every formula
  QDir dir(QString::fromUtf8(m_out.c_str()));
  QStringList left = dir.entryList("_*");
  EXPECT_EQ(left.count(), 0u) << left.join(" ").utf8().data();
  std::string repo;
  for (int i = 0; i < 5; i++) repo += "\\form#" + std::to_string(f0 + i) + ":$x_" + std::to_string(i) + "$\n";
  EXPECT_EQ(TempDir::read(m_out + "/formula.repository"), repo);

  // all images there: no tool runs, the repository is still written
  unlink(m_dir.file("calls.log").c_str());
  unlink((m_out + "/formula.repository").c_str());
  generateBitmaps(*Lumenta::formulaList, m_out.c_str());
  EXPECT_EQ(calls(), "");
  EXPECT_EQ(TempDir::read(m_out + "/formula.repository"), repo);
}

// Each start of dvips and above all of Ghostscript costs more than a page
// in it: a hundred pages take two runs of each on one processor, where
// the runs follow each other, and four where four can run at once.
TEST_F(FormulaBitmapTest, ManyPagesShareFewToolRuns)
{
  struct Case
  {
    int limit;
    size_t runs;
  };
  const Case cases[] = {{1, 2}, {2, 2}, {8, 4}};
  std::vector<int> ids;
  for (int k = 0; k < 100; k++)
  {
    Formula *f = new Formula(("$w_{" + std::to_string(k) + "}$").c_str());
    ids.push_back(f->getId());
    Lumenta::formulaList->append(f);
  }
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.limit);
    setFormulaToolRunLimit(c.limit);
    std::string out = m_dir.file("many" + std::to_string(c.limit));
    mkdir(out.c_str(), 0755);
    unlink(m_dir.file("calls.log").c_str());
    testing::internal::CaptureStdout();
    generateBitmaps(*Lumenta::formulaList, out.c_str());
    testing::internal::GetCapturedStdout();
    std::string log = calls();
    auto runs = [&](const std::string &tool) {
      size_t n = 0;
      for (size_t at = log.find(tool); at != std::string::npos; at = log.find(tool, at + 1)) n++;
      return n;
    };
    EXPECT_EQ(runs("[dvips]"), c.runs) << log;
    EXPECT_EQ(runs("[gs]"), c.runs) << log;
    for (int id : ids)
      EXPECT_EQ(pngSize(TempDir::read(out + "/form_" + std::to_string(id) + ".png")), std::make_pair(27, 14)) << id;
  }
}

TEST_F(FormulaBitmapTest, DocumentAndFontSize)
{
  Config_getBool("LATEX_BATCHMODE") = true;
  Config_getList("EXTRA_PACKAGES").append("amsmath");
  Config_getList("EXTRA_PACKAGES").append("my pkg");
  Config_getInt("FORMULA_FONTSIZE") = 20;
  Config::optionsChanged();
  tool("latex", "cp _formulas.tex '" + m_dir.file("doc.tex") + "'; touch _formulas.dvi");
  int f0 = addFormulas({0, 1, 2, 3});
  testing::internal::CaptureStdout();
  generateBitmaps(*Lumenta::formulaList, m_out.c_str());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(TempDir::read(m_dir.file("doc.tex")), "\\batchmode\n\\documentclass{article}\n\\usepackage{epsfig}\n"
                                                  "\\usepackage{amsmath}\n\\usepackage{my pkg}\n"
                                                  "\\pagestyle{empty}\n\\begin{document}\n"
                                                  "$x_4$\n\\pagebreak\n\n\\end{document}\n");
  EXPECT_NE(calls().find("-g216x108 -r768x768x"), std::string::npos) << calls();
  EXPECT_EQ(pngSize(TempDir::read(image(f0 + 4))), std::make_pair(54, 27));
}

// A tool that fails on every page is reported for every formula; one that
// cannot be run at all is reported once. Either way nothing of the work
// stays, and the repository is still written.
TEST_F(FormulaBitmapTest, FailingToolsAreReported)
{
  struct Case
  {
    const char *tool;
    const char *body;
    const char *message;
    size_t times;
  };
  const Case cases[] = {
      {"gs", "exit 1", "Problem running ghostscript gs -q -g108x56", 2},
      {"dvips", "exit 1", "Problems running dvips. Check your installation!", 2},
      {"dvips", "exit 1", "Error: no image form_", 2}, // a formula met nowhere this run
      {"latex", "exit 127",
       "Problems running latex. Check your installation or look for typos in _formulas.tex and "
       "check _formulas.log!",
       1},
  };
  addFormulas({0, 1, 2});
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.tool);
    tool(c.tool, c.body);
    unlink((m_out + "/formula.repository").c_str());
    TempDir::writeFile(m_out + "/_formulas.aux", "\\relax\n"); // an earlier run's
    QString cwd = QDir::currentDirPath();
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    generateBitmaps(*Lumenta::formulaList, m_out.c_str());
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    size_t times = 0;
    for (size_t at = err.find(c.message); at != std::string::npos; at = err.find(c.message, at + 1)) times++;
    EXPECT_EQ(times, c.times) << err;
    EXPECT_EQ(QDir::currentDirPath(), cwd);
    QStringList left = QDir(QString::fromUtf8(m_out.c_str())).entryList("_*");
    EXPECT_EQ(left.count(), 0u) << left.join(" ").utf8().data();
    EXPECT_NE(TempDir::read(m_out + "/formula.repository"), "");
    tool("latex", "touch _formulas.dvi _formulas.aux _formulas.log");
    tool("dvips", fakeDvips("printf '%%!PS\\n%%%%BoundingBox: 0 0 20 10\\n' > \"$out\""));
    tool("gs", "printf 'P6\\n8 8\\n255\\n' > ${5#-sOutputFile=}; head -c 192 /dev/zero >> ${5#-sOutputFile=}");
  }
}

//! Every entry of `dir` with its text, in name order.
std::string listing(const std::string &dir)
{
  std::map<std::string, std::string> files;
  for (const auto &e : std::filesystem::directory_iterator(dir))
    files[e.path().filename().string()] = e.is_directory() ? "<folder>" : TempDir::read(e.path().string());
  std::string s;
  for (const auto &f : files) s += f.first + ": " + f.second + "\n";
  return s;
}

// Pages go through the tools several at a time, later ones finishing
// first; whatever formula 5 of 8 fails on, the other seven get their
// images, the failed one is reported with its place, what is said (the
// tools' own output included) is that of a run one page after the other,
// and nothing of the work is left in the output folder.
TEST_F(FormulaBitmapTest, PagesAtATimeMatchOneByOne)
{
  struct Case
  {
    const char *name;
    const char *latexBad; // run where the document holds formula 5
    const char *dvipsPage5;
    const char *gsPage5;
    int images;
    const char *said; // about formula 5
    // dvips and gs say nothing but of page 5: the runs on several pages
    // stand, and with processors to spare Ghostscript, started beside
    // dvips, reads the pages' wrappers once they are cut
    bool quiet = false;
    const char *gsFirst = "";
  };
  const Case cases[] = {
      {"all fine", "", "", "", 8, ""},
      {"latex stops", "printf '! Undefined control sequence.\\nl.5 $y\\n     _4$\\n' >> $f.log; exit 1", "", "", 7,
       "src/y.h:12: no image form_@.png for the formula $y_4$: LaTeX says ! Undefined control sequence. (at $y)\n"},
      {"latex says nothing", "exit 3", "", "", 7,
       "src/y.h:12: no image form_@.png for the formula $y_4$: LaTeX exit status 3"},
      {"a page too many",
       "[ $f = _formulas ] && printf 'TeX\\nOutput written on _formulas.dvi (9 pages).\\n' >> $f.log; :", "", "", 8,
       ""},
      {"dvips fails", "", "echo 'dvips: ! no page 5' >&2; exit 1", "", 7,
       "Problems running dvips. Check your installation!\nError: src/y.h:12: no image form_@.png for the formula "
       "$y_4$: dvips exit status 1"},
      {"no bounding box", "", "echo '%!PS' > \"$out\"; exit 0", "", 7,
       "Couldn't extract bounding box!\nError: src/y.h:12: no image form_@.png for the formula $y_4$: dvips gave no "
       "bounding box"},
      {"gs fails", "", "", "echo 'gs: bad page' >&2; exit 1", 7, "ghostscript exit status 1"},
      {"bad raster", "", "", "echo P5 > $out; exit 0", 7,
       "ghostscript produced an illegal image format!Error: src/y.h:12: no image form_@.png for the formula $y_4$: "
       "ghostscript gave no raster"},
      {"all fine, quietly", "", "", "", 8, "", true},
      {"gs fails, quietly", "", "", "echo 'gs: bad page' >&2; exit 1", 7, "ghostscript exit status 1", true},
      {"gs ends without a word", "", "", "exit 1", 7, "ghostscript exit status 1", true},
      {"gs ends before reading", "", "", "", 8, "", true, "[ \"$last\" = - ] && exit 0"},
  };
  std::vector<int> ids;
  for (int i = 0; i < 8; i++)
  {
    Formula *f = new Formula(("$y_" + std::to_string(i) + "$").c_str());
    if (i == 4) f->setDocLocation("src/y.h", 12);
    ids.push_back(f->getId());
    Lumenta::formulaList->append(f);
  }
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    // the whole document, or one formula alone
    tool("latex", std::string("f=${3%.tex}; echo typeset; touch $f.dvi $f.aux $f.log $f.out; "
                              "if grep -q 'y_4' $3; then :; ") +
                      c.latexBad + "\nfi");
    // page 5 has a wider box, which tells gs which page it renders
    // (the run on several pages says so too: each page is then cut alone)
    tool("dvips", fakeDvips(std::string("[ -z \"$each\" ] && sleep 0.0$((9 - $page)); ") +
                            (c.quiet ? "" : "echo \"cut $page\" >&2; ") +
                            "box='0 0 20 10'; "
                            "if [ $page = 5 ]; then box='0 0 30 10'; " +
                            c.dvipsPage5 + "\nfi; printf '%%!PS\\n%%%%BoundingBox: %s\\n' \"$box\" > \"$out\""));
    // what gs says of a page comes from its run alone
    tool("gs", fakeGs(c.gsPage5, !c.quiet, c.gsFirst));
    std::string said = c.said;
    size_t at = said.find('@');
    if (at != std::string::npos) said.replace(at, 1, std::to_string(ids[4]));
    // one by one, several at a time, and started ahead of the step
    std::string result[3];
    for (int run = 0; run < 3; run++)
    {
      std::string out = m_dir.file("html" + std::to_string(c.images) + c.name + std::to_string(run));
      mkdir(out.c_str(), 0755);
      setFormulaToolRunLimit(run == 0 ? 1 : 8);
      unlink(m_dir.file("calls.log").c_str());
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      if (run == 2) startAhead(out, 3);
      generateBitmaps(*Lumenta::formulaList, out.c_str());
      std::string err = testing::internal::GetCapturedStderr();
      result[run] = testing::internal::GetCapturedStdout() + "--\n" + err + "--\n";
      std::string files = listing(out);
      result[run] += files;
      EXPECT_TRUE(files[0] != '_' && files.find("\n_") == std::string::npos) << files;
      EXPECT_NE(files.find("formula.repository"), std::string::npos) << files;
      for (int i = 0; i < 8; i++)
        EXPECT_EQ(access((out + "/form_" + std::to_string(ids[i]) + ".png").c_str(), F_OK) == 0,
                  i != 4 || c.images == 8)
            << i;
      // what dvips says of a page is said, even where it shared a run
      size_t cutSaid = 0;
      for (size_t at = err.find("cut "); at != std::string::npos; at = err.find("cut ", at + 1)) cutSaid++;
      EXPECT_GE(cutSaid, c.quiet ? 0u : 7u) << err;
      // with processors to spare, Ghostscript was started beside dvips
      if (c.quiet && run > 0)
        EXPECT_NE(calls().find("--permit-file-read=_formulas.c0.* -_ [gs]"), std::string::npos) << calls();
      if (said.empty())
      {
        EXPECT_EQ(err.find("Error:"), std::string::npos) << err;
      }
      else
      {
        EXPECT_NE(err.find(said), std::string::npos) << err;
      }
    }
    EXPECT_EQ(result[1], result[0]);
    EXPECT_EQ(result[2], result[0]);
  }
}

// Work started ahead of the step is used only for the formulas and images
// it saw: whatever changed in between, the step says and leaves what a
// step without it would.
TEST_F(FormulaBitmapTest, WorkStartedAheadFollowsChanges)
{
  struct Case
  {
    const char *name;
    std::function<void(const std::string &out)> change;
  };
  int f0 = -1;
  const Case cases[] = {
      {"nothing", [](const std::string &) {}},
      {"an image appears",
       [&](const std::string &out) { TempDir::writeFile(out + "/form_" + std::to_string(f0 + 3) + ".png", "new"); }},
      {"an image goes",
       [&](const std::string &out) { unlink((out + "/form_" + std::to_string(f0 + 1) + ".png").c_str()); }},
      {"a work file appears", [](const std::string &out) { TempDir::writeFile(out + "/_formulas.aux", "\\relax\n"); }},
  };
  tool("latex",
       "[ -f _formulas.aux ] && echo 'aux seen'; echo typeset; touch _formulas.dvi _formulas.aux _formulas.log");
  f0 = addFormulas({1});
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    std::string result[2];
    for (int run = 0; run < 2; run++)
    {
      std::string out = m_dir.file(std::string("ahead") + c.name + std::to_string(run));
      mkdir(out.c_str(), 0755);
      TempDir::writeFile(out + "/form_" + std::to_string(f0 + 1) + ".png", "old");
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      if (run == 1) startAhead(out, 2);
      c.change(out);
      generateBitmaps(*Lumenta::formulaList, out.c_str());
      result[run] = testing::internal::GetCapturedStdout() + "--\n" + testing::internal::GetCapturedStderr() + "--\n";
      result[run] += listing(out);
    }
    EXPECT_EQ(result[1], result[0]);
  }

  // A formula made after the start: the work is dropped, the new one typeset.
  std::string out = m_dir.file("ahead-grown");
  mkdir(out.c_str(), 0755);
  unlink(m_dir.file("calls.log").c_str());
  startAhead(out, 1);
  waitUntil([this] { return calls().find("[latex]") != std::string::npos; });
  EXPECT_NE(calls().find("[latex]"), std::string::npos); // it did start ahead
  Formula *f = new Formula("$z$");
  Lumenta::formulaList->append(f);
  testing::internal::CaptureStdout();
  generateBitmaps(*Lumenta::formulaList, out.c_str());
  std::string said = testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("form_" + std::to_string(f->getId()) + ".png"), std::string::npos) << said;
  EXPECT_EQ(said.find("typeset"), said.rfind("typeset")) << said; // what the dropped run said is not said
  EXPECT_EQ(listing(out).find("_formulas_"), std::string::npos);
}

// Two formulas LaTeX stops on among forty cost a few LaTeX runs, not one
// per formula: the documents that LaTeX typesets whole give their pages
// (each image cut from its own formula's page), the bad formulas are said
// in their order with what LaTeX says of them alone, whether the log names
// the line it stopped at or not, and whether the smaller documents were
// started ahead of the step or in it.
TEST_F(FormulaBitmapTest, BadFormulasCostFewRuns)
{
  struct Case
  {
    const char *name;
    const char *stopLine; // what the log adds after the error
    size_t maxRuns;
    const char *at;
  };
  const Case cases[] = {
      {"the log names the line", "printf 'l.%s $\\\\bad\\n' $n >> $f.log", 8, " (at $\\bad)"},
      {"the log names none", ":", 24, ""},
  };
  // the DVI lists the document's formulas, one a page; dvips gives page k
  // of it a box as wide as 10 + the number in its formula
  tool("dvips", fakeDvips("k=$(sed -n \"${page}p\" \"$dvi\" | tr -dc 0-9); "
                          "printf '%%!PS\\n%%%%BoundingBox: 0 0 %s 10\\n' $((10 + k)) > \"$out\""));
  const int bad[] = {7, 30};
  std::vector<int> ids;
  for (int k = 0; k < 40; k++)
  {
    bool isBad = k == bad[0] || k == bad[1];
    Formula *f = new Formula(((isBad ? "$\\bad_{" : "$z_{") + std::to_string(k) + "}$").c_str());
    ids.push_back(f->getId());
    Lumenta::formulaList->append(f);
  }
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.name);
    tool("latex", std::string("f=${3%.tex}; touch $f.aux; : > $f.log; grep '^\\$' $3 > $f.dvi; "
                              "n=$(grep -n 'bad' $3 | head -n 1 | cut -d: -f1); [ -z \"$n\" ] && exit 0; "
                              "printf '! Undefined control sequence.\\n' >> $f.log; ") +
                      c.stopLine + "; exit 1");
    std::string expectOut, expectErr;
    for (int k = 0; k < 40; k++)
    {
      expectOut += "Generating image form_" + std::to_string(ids[k]) + ".png for formula\n";
      if (k == bad[0] || k == bad[1])
        expectErr += "Error: no image form_" + std::to_string(ids[k]) + ".png for the formula $\\bad_{" +
                     std::to_string(k) + "}$: LaTeX says ! Undefined control sequence." + c.at + "\n";
    }
    // one and 8 at a time; 8 started ahead, and with the images written ahead
    const struct
    {
      int limit;
      bool ahead, imagesAhead;
    } runs[] = {{1, false, false}, {8, false, false}, {8, true, false}, {8, true, true}};
    for (const auto &r : runs)
    {
      std::string name = std::to_string(r.limit) + (r.ahead ? "ahead" : "") + (r.imagesAhead ? "images" : "");
      SCOPED_TRACE(name);
      int limit = r.limit;
      bool ahead = r.ahead;
      setFormulaToolRunLimit(limit);
      std::string out = m_dir.file("few" + name + c.name);
      mkdir(out.c_str(), 0755);
      unlink(m_dir.file("calls.log").c_str());
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      if (ahead)
      {
        // the smaller documents start before the step
        startAhead(out, 1);
        waitUntil([this] {
          advanceFormulaBitmaps();
          return calls().find("_formulas.0.tex [latex]") != std::string::npos;
        });
        EXPECT_NE(calls().find("_formulas.0.tex [latex]"), std::string::npos) << calls();
      }
      if (r.imagesAhead)
      {
        // the good formulas' images are there before the step, and nothing is said yet
        waitUntil([&] { return !advanceFormulaImages(*Lumenta::formulaList, out.c_str()); });
        EXPECT_EQ(access((out + "/form_" + std::to_string(ids[39]) + ".png").c_str(), F_OK), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
      }
      generateBitmaps(*Lumenta::formulaList, out.c_str());
      std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(testing::internal::GetCapturedStdout(), expectOut);
      EXPECT_EQ(err, expectErr);
      std::string log = calls();
      size_t runs = 0;
      for (size_t at = log.find("[latex]"); at != std::string::npos; at = log.find("[latex]", at + 1)) runs++;
      EXPECT_LE(runs, c.maxRuns);
      // several pages to one Ghostscript run, each raster its own page's
      size_t renders = 0;
      for (size_t at = log.find("[gs]"); at != std::string::npos; at = log.find("[gs]", at + 1)) renders++;
      if (limit > 1)
      {
        EXPECT_LT(renders, 38u);
      }
      // and several pages to one dvips run
      size_t cuts = 0;
      for (size_t at = log.find("[dvips]"); at != std::string::npos; at = log.find("[dvips]", at + 1)) cuts++;
      EXPECT_LT(cuts, 20u);
      for (int k = 0; k < 40; k++)
      {
        std::string png = out + "/form_" + std::to_string(ids[k]) + ".png";
        if (k == bad[0] || k == bad[1])
          EXPECT_NE(access(png.c_str(), F_OK), 0) << k;
        else
          EXPECT_EQ(pngSize(TempDir::read(png)).first, formulaRaster(10 + k, 10, 10).gx / 4) << k;
      }
      std::string files = listing(out);
      EXPECT_TRUE(files[0] != '_' && files.find("\n_") == std::string::npos) << files;
    }
  }
}

// A formula whose own document cannot be written (as on a full disk) gets
// no tool, nor do the formulas behind it: the formulas before it still go
// through dvips and Ghostscript and get their images, the write and the
// images lost are said, and the step ends with nothing of the work left.
// It waited for the pages before it for ever.
TEST_F(FormulaBitmapTest, UnstartedFormulaEndsTheStepAfterThePagesBeforeIt)
{
  std::vector<int> ids;
  for (int k = 0; k < 5; k++)
  {
    Formula *f = new Formula(("$z_" + std::to_string(k) + "$").c_str());
    ids.push_back(f->getId());
    Lumenta::formulaList->append(f);
  }
  const std::string own = "_form" + std::to_string(ids[2]) + ".tex";
  // LaTeX stops on formula 2 of the whole document (its page starts on
  // line 11), whose document of its own can then not be made
  tool("latex", "f=${3%.tex}; touch $f.dvi $f.aux; : > $f.log; [ $f = _formulas ] || exit 0; "
                "printf '! Undefined control sequence.\\nl.11 $z_2$\\n' >> $f.log; mkdir " + own + "; exit 1");
  // the pages before it wait for their tools while it fails to start
  setFormulaToolRunLimit(4);
  // in the step, and started ahead of it
  for (int ahead = 0; ahead < 2; ahead++)
  {
    SCOPED_TRACE(ahead);
    std::string dir = m_dir.file("html" + std::to_string(ahead));
    mkdir(dir.c_str(), 0755);
    int missing = missingOutputTotal();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    if (ahead) startAhead(dir, 3);
    generateBitmaps(*Lumenta::formulaList, dir.c_str());
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    for (int k = 0; k < 5; k++)
      EXPECT_EQ(access((dir + "/form_" + std::to_string(ids[k]) + ".png").c_str(), F_OK) == 0, k < 2) << k << err;
    EXPECT_NE(out.find("Generating image form_" + std::to_string(ids[1]) + ".png"), std::string::npos) << out;
    EXPECT_NE(err.find("/" + own + ": it is not a regular file"), std::string::npos) << err;
    EXPECT_NE(err.find("no image form_" + std::to_string(ids[2]) + ".png for the formula $z_2$"), std::string::npos)
        << err;
    EXPECT_EQ(missingOutputTotal() - missing, 3);
    EXPECT_TRUE(ReplaceFile::anyFailed());
    ReplaceFile::resetFailures();
    QStringList left = QDir(QString::fromUtf8(dir.c_str())).entryList("_*");
    EXPECT_EQ(left.count(), 0u) << left.join(" ").utf8().data();
    EXPECT_NE(TempDir::read(dir + "/formula.repository"), "");
  }
}

// An image written ahead of its turn that could not be written is said in
// its turn as a write in the turn says it.
TEST_F(FormulaBitmapTest, ImageWrittenAheadIsSaidInItsTurn)
{
  int f0 = addFormulas({});
  std::string said[2];
  for (int ahead = 0; ahead < 2; ahead++)
  {
    std::string dir = m_dir.file("html" + std::to_string(ahead));
    mkdir(dir.c_str(), 0755);
    // a link to nowhere stands where formula 1's image goes
    ASSERT_EQ(symlink("nowhere", (dir + "/form_" + std::to_string(f0 + 1) + ".png").c_str()), 0);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    startAhead(dir, 0);
    if (ahead) waitUntil([&] { return !advanceFormulaImages(*Lumenta::formulaList, dir.c_str()); });
    generateBitmaps(*Lumenta::formulaList, dir.c_str());
    said[ahead] = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    EXPECT_EQ(pngSize(TempDir::read(dir + "/form_" + std::to_string(f0 + 2) + ".png")), std::make_pair(27, 14));
    EXPECT_TRUE(ReplaceFile::anyFailed());
    ReplaceFile::resetFailures();
  }
  EXPECT_NE(said[0].find("form_" + std::to_string(f0 + 1) + ".png: it is a symbolic link"), std::string::npos)
      << said[0];
  EXPECT_EQ(said[1], said[0]);
}

// A run that ends between images written ahead and the formula step keeps
// the repository that gives those images their formulas.
TEST_F(FormulaBitmapTest, RunEndedAfterImagesWrittenAheadKeepsTheRepository)
{
  int f0 = addFormulas({});
  std::string dir = m_dir.file("html");
  mkdir(dir.c_str(), 0755);
  fflush(stdout);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0)
  {
    int none = open("/dev/null", O_WRONLY);
    dup2(none, 1);
    dup2(none, 2);
    startAhead(dir, 0);
    waitUntil([&] { return !advanceFormulaImages(*Lumenta::formulaList, dir.c_str()); });
    exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(std::filesystem::exists(dir + "/form_" + std::to_string(f0) + ".png"));
  std::string repository = TempDir::read(dir + "/formula.repository");
  for (int i = 0; i < 5; i++)
    EXPECT_NE(repository.find("\\form#" + std::to_string(f0 + i) + ":$x_" + std::to_string(i) + "$\n"),
              std::string::npos)
        << repository;
}

TEST_F(FormulaBitmapTest, RepositoryIsReadBack)
{
  TempDir::writeFile(m_out + "/formula.repository", "\\form#0:$a^2$\n\\form#1:$b: c$\nno colon\n\\form#3:$d$\n");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  readFormulaRepository(m_out.c_str());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Reading formula repository...\n");
  EXPECT_NE(err.find("formula.repository is corrupted!"), std::string::npos) << err;
  ASSERT_EQ(Lumenta::formulaList->count(), 2u);
  Formula *a = Lumenta::formulaDict->find("$a^2$");
  Formula *b = Lumenta::formulaNameDict->find("\\form#1");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->getFormulaText(), "$b: c$");
  EXPECT_EQ(b->getId(), a->getId() + 1);

  // no repository: nothing is read or said
  testing::internal::CaptureStdout();
  readFormulaRepository(m_dir.file("nowhere").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

} // namespace
