// The D-Bus front end on a generated interface file of 10,000 interfaces
// (about 5 MB: a method with arguments, a signal, a property, a struct and
// an enumeration each, and documentation comments) and on its double of 20,000, against
// the XML reader parsing the same file with a handler that does nothing.
// The figures to read are `vs_empty` (front end time / empty-handler time),
// which stays flat from the file to its double when the front end is
// linear, and `MB_per_s`.
//
//   dbusxml_bench --write FILE INTERFACES   writes the generated file and
//                                           exits (bench/dbus.sh uses it)
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "config/config.h"
#include "driver/lumenta.h"
#include "frontend/dbusxmlscanner.h"
#include "model/entry.h"
#include "qfile.h"
#include "qxml.h"
#include "bench_support.h"

namespace
{

std::string interfaceFileText(long interfaces)
{
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<node name=\"/org/example\" xmlns:ext=\"" +
                     std::string(dbusExtensionUri().utf8().data()) + "\">\n";
  for (long i = 0; i < interfaces; i++)
  {
    std::string n = std::to_string(i);
    text += "  <!--* Service " + n +
            ". -->\n"
            "  <interface name=\"org.example.Service" +
            n +
            "\">\n"
            "    <ext:struct name=\"Point" +
            n +
            "\"><ext:member name=\"x\" type=\"i\"/>"
            "<ext:member name=\"y\" type=\"i\"/></ext:struct>\n"
            "    <ext:enum name=\"Mode" +
            n +
            "\"><ext:value name=\"Off\" value=\"0\"/></ext:enum>\n"
            "    <!--* Moves to a point. -->\n"
            "    <method name=\"MoveTo\">\n"
            "      <arg name=\"where\" named-type=\"Point" +
            n +
            "\" direction=\"in\"/>\n"
            "      <arg name=\"ok\" type=\"b\"/>\n"
            "    </method>\n"
            "    <signal name=\"Changed\"><arg name=\"what\" type=\"as\"/></signal><!--!< A change. -->\n"
            "    <property name=\"Name\" type=\"s\" access=\"read\"/>\n"
            "  </interface>\n";
  }
  return text + "</node>\n";
}

bool writeFile(const std::string &path, const std::string &text)
{
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return out.good();
}

size_t countEntries(const Entry *e)
{
  size_t n = 1;
  if (e->children())
  {
    QListIterator<Entry> it(*e->children());
    for (const Entry *c; (c = it.current()); ++it) n += countEntries(c);
  }
  return n;
}

void BM_DBusXMLRead(benchmark::State &state)
{
  const long interfaces = state.range(0);
  const std::string text = interfaceFileText(interfaces);
  char path[] = "/tmp/lumenta_bench_XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0 || (close(fd), !writeFile(path, text)))
  {
    state.SkipWithError("no temporary file");
    return;
  }
  Config::deleteInstance();
  Config::instance()->init();
  Config_getBool("QUIET") = TRUE;
  Config_getBool("WARNINGS") = FALSE;
  initLumenta();
  double frontEndSeconds = 0;
  double emptySeconds = 0;
  size_t entries = 0;
  for (auto _ : state)
  {
    auto t0 = std::chrono::steady_clock::now();
    {
      Entry root;
      DBusXMLScanner scanner;
      QStrList files;
      scanner.parseInput(path, "", &root, FALSE, files);
      entries = countEntries(&root);
    }
    auto t1 = std::chrono::steady_clock::now();
    {
      QFile file(QString::fromUtf8(path));
      QXmlInputSource source(file);
      QXmlSimpleReader reader;
      QXmlDefaultHandler handler;
      reader.setContentHandler(&handler);
      reader.setErrorHandler(&handler);
      reader.setLexicalHandler(&handler);
      benchmark::DoNotOptimize(reader.parse(source));
    }
    auto t2 = std::chrono::steady_clock::now();
    frontEndSeconds += secondsOf(t1 - t0);
    emptySeconds += secondsOf(t2 - t1);
  }
  cleanUpLumenta();
  unlink(path);
  // Per interface: two namespaces, the interface, the struct with two
  // members, the enumeration with its value, a method, a signal and a
  // property; plus the root and the file entry.
  if (entries != (size_t)interfaces * 11 + 2) state.SkipWithError("entries were not all built");
  double mb = (double)text.size() / 1e6;
  state.counters["MB"] = mb;
  state.counters["vs_empty"] = emptySeconds > 0 ? frontEndSeconds / emptySeconds : 0;
  state.counters["MB_per_s"] = frontEndSeconds > 0 ? mb * (double)state.iterations() / frontEndSeconds : 0;
  Config::deleteInstance();
}
BENCHMARK(BM_DBusXMLRead)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
  if (argc == 4 && strcmp(argv[1], "--write") == 0)
  {
    if (writeFile(argv[2], interfaceFileText(atol(argv[3])))) return 0;
    fprintf(stderr, "dbusxml_bench: cannot write %s\n", argv[2]);
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
