// The dot phase on many graphs: the wall time of writing the graphs and
// running the real dot on 1 and 8 worker threads, and of the unchanged
// second run, each against the same run with dot replaced by a script that
// only creates placeholder outputs (the cost of the queue, the threads and the
// patching alone).
//
//   dot_bench [graphs]      (default 4000: 2,000 classes, two graphs each)
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "qgstring.h"
#include "base/ftextstream.h"
#include "config/config.h"
#include "config/message.h"
#include "graph/dot.h"
#include "model/lumenta.h"
#include "bench_support.h"

namespace
{

// One class's graph: the class, three bases and four used classes.
struct ClassNetwork
{
  std::vector<std::unique_ptr<DotNode>> nodes;
  ClassNetwork(int id)
  {
    nodes.emplace_back(new DotNode(id * 8, ("ns::Class" + std::to_string(id)).c_str(), "A class.",
                                   ("$class" + std::to_string(id)).c_str(), TRUE));
    for (int i = 1; i < 8; i++)
    {
      std::string name = (i < 4 ? "ns::Base" : "ns::Used") + std::to_string((id + i) % 97);
      nodes.emplace_back(new DotNode(id * 8 + i, name.c_str(), "tip", ("$c" + name.substr(4)).c_str()));
      DotNode *root = nodes[0].get(), *n = nodes.back().get();
      root->addChild(n, i < 4 ? EdgeInfo::Blue : EdgeInfo::Purple, i < 4 ? EdgeInfo::Solid : EdgeInfo::Dashed,
                     i < 4 ? 0 : "m_member");
      n->addParent(root);
      n->markAsVisible();
    }
    nodes[0]->markAsVisible();
  }
};

//! One run over `graphs` graphs into `dir`: pages written, dot run, pages
//! patched; the seconds it took.
double oneRun(const std::string &dir, int graphs, int threads)
{
  auto start = std::chrono::steady_clock::now();
  DotManager::reset();
  Config_getInt("DOT_NUM_THREADS") = threads;
  std::vector<std::unique_ptr<ClassNetwork>> networks;
  for (int c = 0; c < graphs / 2; c++) networks.emplace_back(new ClassNetwork(c));
  for (int c = 0; c < graphs / 2; c++)
  {
    QGString page;
    {
      FTextStream t(&page);
      std::string base = "class" + std::to_string(c);
      std::string pageName = dir + "/" + base + ".html";
      DotGraphKind inherit{(base + "_inherit_graph").c_str(),
                           "inherit_map",
                           DotNode::Inheritance,
                           FALSE,
                           TRUE,
                           TRUE,
                           "Inheritance graph"};
      DotGraphKind coll{(base + "_coll_graph").c_str(), "coll_map", DotNode::Collaboration, FALSE, FALSE, TRUE,
                        "Collaboration graph"};
      writeDotGraph(networks[c]->nodes[0].get(), inherit, t, BITMAP, dir.c_str(), pageName.c_str(), "", TRUE, c);
      writeDotGraph(networks[c]->nodes[0].get(), coll, t, BITMAP, dir.c_str(), pageName.c_str(), "", TRUE, c);
      t.unsetDevice();
      FILE *f = fopen(pageName.c_str(), "w");
      if (f)
      {
        fwrite(page.data(), 1, page.length(), f);
        fclose(f);
      }
    }
  }
  DotManager::instance()->run();
  return seconds(start);
}

std::string makeDir(const std::string &name)
{
  mkdir(name.c_str(), 0755);
  return name;
}

} // namespace

int main(int argc, char **argv)
{
  int graphs = argc > 1 ? atoi(argv[1]) : 4000;
  if (system("command -v dot >/dev/null 2>&1") != 0)
  {
    printf("dot_bench: graphviz is not installed; skipped\n");
    return 0;
  }
  Config::instance()->init();
  Config_getBool("QUIET") = true;
  Config_getBool("GENERATE_HTML") = true;
  Lumenta::htmlFileExtension = ".html";
  char tmpl[] = "/tmp/dot_bench_XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  std::string root = tmpl;
  std::string fake = makeDir(root + "/fake");
  FILE *f = fopen((fake + "/dot").c_str(), "w");
  if (!f) return 1;
  // As cheap as `true`, but it leaves outputs the result check and the
  // patching read (a map without areas).
  fprintf(f, "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = -o ] && { shift; echo xPNG > \"$1\"; }; shift; done\n");
  fclose(f);
  chmod((fake + "/dot").c_str(), 0755);

  printf("%d graphs\n", graphs);
  for (int threads : {1, 8})
  {
    std::string real = makeDir(root + "/real" + std::to_string(threads));
    std::string none = makeDir(root + "/none" + std::to_string(threads));
    Config_getString("HTML_OUTPUT") = real.c_str();
    Config_getString("DOT_PATH") = "";
    double dot = oneRun(real, graphs, threads);
    double again = oneRun(real, graphs, threads);
    Config_getString("HTML_OUTPUT") = none.c_str();
    Config_getString("DOT_PATH") = (fake + "/").c_str();
    double baseline = oneRun(none, graphs, threads);
    printf("%d thread%s: dot %.2f s, unchanged second run %.2f s, dot replaced by true %.2f s; "
           "dot/true %.1f, second run/true %.2f\n",
           threads, threads == 1 ? "" : "s", dot, again, baseline, dot / baseline, again / baseline);
  }
  DotManager::reset();
  std::string cleanup = "rm -rf '" + root + "'";
  return system(cleanup.c_str()) == 0 ? 0 : 1;
}
