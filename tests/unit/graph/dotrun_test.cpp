// The dot runs through a fake dot: command lines, failures, the worker
// threads, the font path, the patch order and the graph writing protocol.
#include "graph/dot_support.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "config/message.h"

namespace
{

// Runs DotRunner objects, alone or queued in the DotManager singleton, against a shell script that
// stands in for dot. The script logs its arguments one per line, with "--" after each call, so a
// test can compare the exact command lines as well as what was printed and which files were left.
// Options, the manager and the log outlive a single step: options are set before
// Config::optionsChanged() and before the manager is used, and a test that goes through several
// setups starts each with resetAll(), removing the log where it counts calls.
class DotRunTest : public DotTest
{
protected:
  std::string calls() { return TempDir::read(log()); }
  //! What `fn` prints (progress lines) and reports (errors).
  static std::pair<std::string, std::string> outputs(const std::function<void()> &fn)
  {
    // Both streams stay captured while `fn` runs, so `fn` must not start a capture of its own. The
    // text of an expectation that fails inside it lands in the captured output.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    fn();
    std::string err = testing::internal::GetCapturedStderr();
    return {testing::internal::GetCapturedStdout(), err};
  }
};

TEST_F(DotRunTest, JobsRunOneByOneOrAllAtOnce)
{
  // The arguments are the .dot name, -T with the format, -o and the output name, so $4 is the
  // output file. Only the second job ends with exit code 3.
  fakeDot("[ \"$4\" = 'b.map' ] && exit 3; exit 0");
  DotRunner r("g.dot", ".");
  r.addJob("png", "a.png");
  r.addJob("cmapx", "b.map");
  r.addJob("ps", "c.eps");
  auto out = outputs([&] { EXPECT_FALSE(r.run()); });
  EXPECT_EQ(calls(), "g.dot\n-Tpng\n-o\na.png\n--\ng.dot\n-Tcmapx\n-o\nb.map\n--\n"); // the third never ran
  // The inner single quotes belong to the shell command, the outer ones to the message, which is
  // why two stand together at either end of the arguments.
  EXPECT_NE(out.second.find("Problems running dot: exit code=3, command='" + m_dir.file("bin") +
                            "/dot', arguments=''g.dot' -Tcmapx -o 'b.map''"),
            std::string::npos)
      << out.second;
  // A failed run hands back no .dot name to clean up; the successful run further down hands back
  // g.dot.
  EXPECT_TRUE(r.cleanup().file.isEmpty());

  // The script appends to its log, so the calls above would otherwise be counted with those of the
  // next part.
  unlink(log().c_str());
  resetAll();
  Config_getBool("DOT_MULTI_TARGETS") = true;
  Config::optionsChanged();
  fakeDot();
  DotRunner multi("g.dot", ".");
  multi.addJob("png", "a.png");
  multi.addJob("cmapx", "b.map");
  EXPECT_TRUE(multi.run());
  EXPECT_EQ(calls(), "g.dot\n-Tpng\n-o\na.png\n-Tcmapx\n-o\nb.map\n--\n");
  EXPECT_EQ(str(multi.cleanup().file), "g.dot");

  unlink(log().c_str());
  DotRunner none("g.dot", ".");
  EXPECT_TRUE(none.run()); // with all targets at once: dot runs with the .dot name alone
  EXPECT_EQ(calls(), "g.dot\n--\n");
}

// Names reach dot as they are, and the shell makes nothing of them.
TEST_F(DotRunTest, HostileNamesReachDotUnchanged)
{
  fakeDot();
  // Each special character here would change the command if it were not quoted: the space splits
  // the name, the quotes end a quoted stretch, and $(...) and the backquotes run a command that
  // leaves a file behind.
  std::string odd = m_dir.file("a b\"c'$(touch pwned)`touch pwned2`\\d");
  DotRunner r((odd + ".dot").c_str(), m_dir.path().c_str());
  r.addJob("png", (odd + ".png").c_str());
  EXPECT_TRUE(r.run());
  EXPECT_EQ(calls(), odd + ".dot\n-Tpng\n-o\n" + odd + ".png\n--\n");
  // A command run by the shell would create its file in the folder the shell works in, so both the
  // test's own folder and the one given to the runner are searched.
  EXPECT_NE(access("pwned", F_OK), 0);
  EXPECT_NE(access("pwned2", F_OK), 0);
  EXPECT_NE(access(m_dir.file("pwned").c_str(), F_OK), 0);
}

TEST_F(DotRunTest, MissingDotIsReportedPerGraph)
{
  // With DOT_PATH naming an empty folder, the shell finds no program to start and ends with 127,
  // its code for a command not found.
  std::string empty = m_dir.file("empty");
  mkdir(empty.c_str(), 0755);
  Config_getString("DOT_PATH") = (empty + "/").c_str();
  Config_getInt("DOT_NUM_THREADS") = 1;
  Config::optionsChanged();
  for (const char *name : {"a.dot", "b.dot"})
  {
    DotRunner *r = new DotRunner(m_dir.file(name).c_str(), m_dir.path().c_str());
    r->addJob("png", "x.png");
    DotManager::instance()->addRun(r);
  }
  // The manager's run still counts as successful although both graphs failed; the failures show
  // only in the messages.
  auto out = outputs([] { EXPECT_TRUE(DotManager::instance()->run()); });
  size_t first = out.second.find("Problems running dot: exit code=127");
  ASSERT_NE(first, std::string::npos) << out.second;
  // The search resumes one character after the first hit, so only a second message can satisfy it.
  EXPECT_NE(out.second.find("Problems running dot: exit code=127", first + 1), std::string::npos);
}

TEST_F(DotRunTest, PngResultsAreChecked)
{
  // Only the letters PNG after the first byte matter: "xPNGrest" passes with a wrong first byte,
  // while "GIF89a" has other letters there. The two bytes of "xP" are too few to compare, which
  // gives a read error instead.
  std::string good = m_dir.write("good.png", "xPNGrest"), bad = m_dir.write("bad.png", "GIF89a");
  std::string shortFile = m_dir.write("short.png", "xP");
  auto errors = [](const std::string &name, const char *format) {
    testing::internal::CaptureStderr();
    checkDotResult(name.c_str(), format);
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(errors(good, "png"), "");
  // The same bad content passes as svg, since the content is checked for png only.
  EXPECT_EQ(errors(bad, "svg"), "");
  EXPECT_NE(errors(bad, "png").find("produced by dot is not a valid PNG!"), std::string::npos);
  EXPECT_NE(errors(shortFile, "png").find("Could not read image"), std::string::npos);
  EXPECT_NE(errors(m_dir.file("none.png"), "png").find("Could not open image"), std::string::npos);
}

TEST_F(DotRunTest, FontPathAroundTheDotPhase)
{
  // While dot runs, the variable holds the output folder, followed by a colon and the option if
  // that is set: "/html" and "/fonts" make "/html:/fonts", and an empty option leaves "/html"
  // without a trailing colon. Afterwards the earlier value returns, or the variable is unset again
  // if it was unset before.
  const struct
  {
    const char *option;
    const char *env; // null: unset
    const char *during;
  } cases[] = {
      {"/fonts", "/before", "/html:/fonts"},
      {"", 0, "/html"},
  };
  for (const auto &c : cases)
  {
    Config_getString("DOT_FONTPATH") = c.option;
    Config::optionsChanged();
    if (c.env)
      setenv("DOTFONTPATH", c.env, 1);
    else
      unsetenv("DOTFONTPATH");
    setDotFontPath("/html");
    EXPECT_STREQ(getenv("DOTFONTPATH"), c.during);
    unsetDotFontPath();
    if (c.env)
      EXPECT_STREQ(getenv("DOTFONTPATH"), c.env);
    else
      EXPECT_EQ(getenv("DOTFONTPATH"), nullptr);
  }
  // The manager points dot at the HTML output, which the dot runs see.
  fakeDot();
  Config_getBool("GENERATE_HTML") = true;
  Config_getString("HTML_OUTPUT") = m_dir.path().c_str();
  Config_getString("DOT_FONTPATH") = "/extra";
  Config_getInt("DOT_NUM_THREADS") = 2;
  Config::optionsChanged();
  DotRunner *r = new DotRunner("g.dot", ".");
  r->addJob("png", "g.png");
  DotManager::instance()->addRun(r);
  // Set just before the run, so that the last check can tell a restored value from one merely
  // removed.
  setenv("DOTFONTPATH", "/kept", 1);
  outputs([] { DotManager::instance()->run(); });
  EXPECT_EQ(TempDir::read(m_dir.file("env.log")), "DOTFONTPATH=" + m_dir.path() + ":/extra\n");
  EXPECT_STREQ(getenv("DOTFONTPATH"), "/kept");
  unsetenv("DOTFONTPATH");
}

TEST_F(DotRunTest, WorkerCounts)
{
  // An option of 1 means no workers at all. With 0 the count follows the processors: 4 give 5, 64
  // are held at 32, and an unknown count of 0 or -1 still gives 2. An explicit 3 is taken as it
  // is, but 40 is cut to 32 too.
  const struct
  {
    int option, processors, workers;
  } cases[] = {{1, 4, 0}, {0, 4, 5}, {0, 0, 2}, {0, -1, 2}, {0, 64, 32}, {40, 4, 32}, {3, 4, 3}};
  for (const auto &c : cases)
    EXPECT_EQ(dotWorkerCount(c.option, c.processors), c.workers) << c.option << " " << c.processors;
  // The hook replaces the machine's processor count, so the expected 4 + 1 = 5 holds wherever the
  // test runs.
  DotManager::setProcessorCountHook([] { return 4; });
  Config_getInt("DOT_NUM_THREADS") = 0;
  Config::optionsChanged();
  EXPECT_EQ(DotManager::instance()->workerCount(), 5u);
}

// A manager whose workers never got work still stops them all when it goes,
// however the workers share the end marks between them.
TEST_F(DotRunTest, ManagerThatNeverRanStopsEveryWorker)
{
  Config_getInt("DOT_NUM_THREADS") = 32;
  Config::optionsChanged();
  // How the workers share the end marks depends on thread timing, so one round proves little. Each
  // of the 300 rounds starts the full 32 workers and takes them down at once; a worker left
  // waiting would show as a hang.
  for (int i = 0; i < 300; i++)
  {
    ASSERT_EQ(DotManager::instance()->workerCount(), 32u);
    DotManager::reset();
  }
}

TEST_F(DotRunTest, ProgressLines)
{
  fakeDot();
  // The thread count announced is never above the number of runs: 8 threads for 3 runs are
  // announced as 3. A single run gets no announcement, and an empty queue prints nothing.
  const struct
  {
    int threads, runs, maps;
    std::vector<std::string> lines;
  } cases[] = {
      {1,
       3,
       2,
       {"Generating dot graphs in single threaded mode...", "Running dot for graph 1/3", "Running dot for graph 2/3",
        "Running dot for graph 3/3", "Patching output file 1/2", "Patching output file 2/2"}},
      {4,
       3,
       2,
       {"Generating dot graphs using 4 parallel threads...", "Running dot for graph 1/3", "Running dot for graph 2/3",
        "Running dot for graph 3/3", "Patching output file 1/2", "Patching output file 2/2"}},
      {8,
       3,
       0,
       {"Generating dot graphs using 3 parallel threads...", "Running dot for graph 1/3", "Running dot for graph 2/3",
        "Running dot for graph 3/3"}},
      {8, 1, 0, {"Running dot for graph 1/1"}},
      {8, 0, 0, {}},
  };
  for (const auto &c : cases)
  {
    resetAll();
    Config_getInt("DOT_NUM_THREADS") = c.threads;
    Config::optionsChanged();
    // The runners have no jobs, yet each counts as a graph in the progress lines.
    for (int i = 0; i < c.runs; i++)
      DotManager::instance()->addRun(new DotRunner(m_dir.file("g" + std::to_string(i) + ".dot").c_str(), "."));
    for (int i = 0; i < c.maps; i++)
    {
      // The page holds no marker for its map; it is still counted as a patched file and does not
      // make the run fail.
      std::string page = m_dir.write("p" + std::to_string(i) + ".html", "text\n");
      DotManager::instance()->addMap(page.c_str(), "m.map", "", FALSE, "", "l");
    }
    std::string out = outputs([] { EXPECT_TRUE(DotManager::instance()->run()); }).first;
    std::vector<std::string> lines;
    // Cuts the output at each newline; `e` is the end of the current line and the next one starts
    // behind it.
    for (size_t s = 0, e; (e = out.find('\n', s)) != std::string::npos; s = e + 1)
      lines.push_back(out.substr(s, e - s));
    EXPECT_EQ(lines, c.lines) << c.threads << " threads";
  }
}

// The .svg files first; a failing patcher ends the patching.
TEST_F(DotRunTest, PatchOrderAndFailure)
{
  for (bool svgThere : {true, false})
  {
    resetAll();
    Config_getInt("DOT_NUM_THREADS") = 1;
    Config::optionsChanged();
    std::string a = m_dir.write("a.html", "<!-- MAP 0 -->\n<!-- MAP 1 -->\n");
    // b.svg is queued after a.html. When it is missing, a.html keeps its markers, which shows that
    // the .svg file was tried first.
    std::string b = m_dir.file("b.svg"), c = m_dir.write("c.tex", "% FIG 5\n"), d = m_dir.write("d.SVG", "x\n");
    // The folder is shared by both rounds, so the file from the first has to go before the round
    // that needs it missing.
    unlink(b.c_str());
    if (svgThere) TempDir::writeFile(b, "<svg>\n");
    std::string map = m_dir.write("m.map", "<map id=\"x\">\n<area href=\"$classA.html\"/>\n</map>\n");
    DotManager *dm = DotManager::instance();
    // The result is the number of the map within its page, and it has to match the number in the
    // page's MAP marker: 0 for the first, 1 for the second.
    EXPECT_EQ(dm->addMap(a.c_str(), map.c_str(), "../", FALSE, "", "lab"), 0);
    EXPECT_EQ(dm->addMap(a.c_str(), map.c_str(), "", FALSE, "", "lab2"), 1);
    dm->addSVGConversion(b.c_str(), "", FALSE, "", TRUE, -1);
    dm->addFigure(c.c_str(), "c", "c", FALSE);
    dm->addFigure(d.c_str(), "d", "d", FALSE);
    auto out = outputs([&] { EXPECT_EQ(dm->run(), svgThere); });
    // The label replaces the map's own id "x", and the $ before the link gives way to the relative
    // path passed to addMap: "../" for the first map, nothing for the second.
    std::string patchedA = "<map name=\"lab\" id=\"lab\">\n<area href=\"../classA.html\"/></map>\n"
                           "<map name=\"lab2\" id=\"lab2\">\n<area href=\"classA.html\"/></map>\n";
    EXPECT_EQ(TempDir::read(a), svgThere ? patchedA : "<!-- MAP 0 -->\n<!-- MAP 1 -->\n");
    // An unknown FIG number in c.tex is reported but does not stop the patching: run() still
    // succeeds and reaches file 4 of 4.
    EXPECT_EQ(out.second.find("Found invalid bounding FIG id in file " + c) != std::string::npos, svgThere);
    EXPECT_EQ(out.first.find("Patching output file 4/4") != std::string::npos, svgThere);
    if (!svgThere)
    {
      EXPECT_NE(out.second.find("problem opening file " + b + " for patching!"), std::string::npos);
    }
  }
}

// One .dot file queued twice (one graph on two pages, or HTML and RTF in one
// directory) is run once, with the outputs of both.
TEST_F(DotRunTest, SecondRunForAQueuedDotFileIsMerged)
{
  // The delay, with four workers, gives a second run of the same .dot file time to overlap the
  // first if the two were not merged.
  fakeDot("sleep 0.2");
  Config_getInt("DOT_NUM_THREADS") = 4;
  Config::optionsChanged();
  DotRunner *first = new DotRunner("g.dot", ".");
  first->addJob("png", "g.png");
  first->addJob("cmapx", "g.map");
  // Only this runner asks for its image to be checked. The error expected below shows that the
  // request survives the merge into the first runner.
  DotRunner *second = new DotRunner("g.dot", ".", TRUE, "g.png");
  second->addJob("png", "g.png");
  second->addJob("ps", "g.eps");
  DotManager::instance()->addRun(first);
  DotManager::instance()->addRun(second);
  EXPECT_EQ(DotManager::instance()->runCount(), 1u);
  auto out = outputs([] { DotManager::instance()->run(); });
  EXPECT_NE(out.second.find("Could not open image `g.png' generated by dot!"), std::string::npos); // checked still
  // Two jobs from each runner make three calls, since the png job is the same in both and runs
  // once.
  EXPECT_EQ(calls(), "g.dot\n-Tpng\n-o\ng.png\n--\ng.dot\n-Tcmapx\n-o\ng.map\n--\ng.dot\n-Tps\n-o\ng.eps\n--\n");
}

// No more dots run at once than there are workers, and with several workers
// they do overlap.
TEST_F(DotRunTest, RunsOverlapUpToTheWorkerCount)
{
  std::string events = m_dir.file("events.log");
  // Each run writes + when it starts and - when it ends, so the order of the signs shows how many
  // were under way at any moment.
  fakeDot("echo + >> '" + events + "'; sleep 0.3; echo - >> '" + events + "'");
  for (int threads : {1, 3})
  {
    resetAll();
    unlink(events.c_str());
    Config_getInt("DOT_NUM_THREADS") = threads;
    Config::optionsChanged();
    for (int i = 0; i < 6; i++)
    {
      // The six names differ on purpose; runs with the same .dot name would be merged into one.
      DotRunner *r = new DotRunner(m_dir.file("g" + std::to_string(i) + ".dot").c_str(), ".", FALSE);
      r->addJob("png", "x.png");
      DotManager::instance()->addRun(r);
    }
    outputs([] { DotManager::instance()->run(); });
    std::string log = TempDir::read(events);
    int running = 0, most = 0;
    // Sweeps the signs in order: "++-+--" counts 1, 2, 1, 2, 1, 0, so `most` ends at 2. Newlines
    // change nothing.
    for (char c : log)
    {
      if (c == '+') most = std::max(most, ++running);
      if (c == '-') running--;
    }
    EXPECT_EQ(std::count(log.begin(), log.end(), '+'), 6);
    EXPECT_LE(most, threads) << log;
    // Three workers need only show an overlap of two, because the scheduler does not promise that
    // all three run at the same moment.
    EXPECT_GE(most, threads == 1 ? 1 : 2) << log;
  }
}

// Many runs at once: each runs once, and what they leave is the same for
// any number of workers.
TEST_F(DotRunTest, ManyRunsOnWorkersGiveTheSameFiles)
{
  // Images name their graph; maps hold one area linking to it.
  fakeDot("n=$(basename \"$1\" .dot); case \"$4\" in"
          " *.map) printf '<map>\\n<area href=\"$%s\"/>\\n</map>\\n' \"$n\" > \"$4\";;"
          " *) printf 'image of %s\\n' \"$n\" > \"$4\";; esac");
  std::string reference;
  for (int threads : {1, 2, 8})
  {
    resetAll();
    unlink(log().c_str());
    Config_getInt("DOT_NUM_THREADS") = threads;
    Config::optionsChanged();
    // Each round gets a folder of its own. The compared text must therefore not contain the
    // folder's name, or the rounds would differ.
    std::string dir = m_dir.file("t" + std::to_string(threads));
    mkdir(dir.c_str(), 0755);
    for (int page = 0; page < 20; page++)
    {
      std::string text;
      for (int i = 0; i < 10; i++) text += "<!-- MAP " + std::to_string(i) + " -->\n";
      TempDir::writeFile(dir + "/p" + std::to_string(page) + ".html", text);
    }
    for (int i = 0; i < 200; i++)
    {
      std::string base = dir + "/g" + std::to_string(i);
      TempDir::writeFile(base + ".dot", "digraph{}");
      DotRunner *r = new DotRunner((base + ".dot").c_str(), dir.c_str(), TRUE, (base + ".png").c_str());
      r->addJob("png", (base + ".png").c_str());
      r->addJob("cmapx", (base + ".map").c_str());
      r->setSignature(base.c_str(), QCString().sprintf("%032x", i));
      DotManager::instance()->addRun(r);
      // Ten graphs share a page: graph 57 goes to page 5, where it is the eighth map added and so
      // fills marker 7.
      std::string page = dir + "/p" + std::to_string(i / 10) + ".html";
      DotManager::instance()->addMap(page.c_str(), (base + ".map").c_str(), "../", FALSE, "",
                                     ("m" + std::to_string(i)).c_str());
    }
    outputs([] { DotManager::instance()->run(); });
    std::string files;
    for (int i = 0; i < 200; i++)
    {
      std::string base = dir + "/g" + std::to_string(i);
      // A .dot file still there after the run adds " dot left" to the text, so the exact match for
      // graph 7 below also shows that its .dot file was removed.
      files += TempDir::read(base + ".png") + TempDir::read(base + ".map") + TempDir::read(base + ".md5") +
               (access((base + ".dot").c_str(), F_OK) == 0 ? " dot left" : "") + "\n";
    }
    for (int page = 0; page < 20; page++) files += TempDir::read(dir + "/p" + std::to_string(page) + ".html");
    std::string logText = calls();
    size_t runs = 0;
    // Every runner has exactly one png job, so these lines count the runs.
    for (size_t p = 0; (p = logText.find("-Tpng\n", p)) != std::string::npos; p++) runs++;
    EXPECT_EQ(runs, 200u) << threads;
    if (reference.empty())
      reference = files;
    else
      EXPECT_EQ(files, reference) << threads << " threads";
  }
  // The rounds could also agree on wrong or empty files, so the text for graph 7 is checked
  // literally: image, map, then the signature, which is 7 padded with zeros to 32 digits.
  EXPECT_NE(reference.find("image of g7\n<map>\n<area href=\"$g7\"/>\n</map>\n00000000000000000000000000000007\n"),
            std::string::npos)
      << reference.substr(0, 300);
  EXPECT_NE(reference.find("<map name=\"m7\" id=\"m7\">\n<area href=\"../g7\"/></map>\n"), std::string::npos);
}

} // namespace
