// A format generator that writes nothing and logs every call it receives,
// one line per call, so a page writer can be tested by its call sequence.
#ifndef TESTS_OUTPUT_RECORDING_GENERATOR_H
#define TESTS_OUTPUT_RECORDING_GENERATOR_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "output/outputgen.h"
#include "output/outputlist.h"

class RecordingGenerator : public TypedOutputGenerator
{
public:
  // `shared`, when given, receives every line too, prefixed by the name.
  RecordingGenerator(OutputType type, const char *name, std::vector<std::string> *shared = 0)
      : TypedOutputGenerator(type), m_name(name), m_shared(shared)
  {
  }

  std::vector<std::string> log;

  const std::string &name() const { return m_name; }
  int stackDepth() const { return static_cast<int>(genStack->count()); }
  bool active() const { return OutputGenerator::isEnabled(); }
  void setDir(const char *d) { dir = d; }
  const QCString &currentFileName() const { return fileName; }
  bool hasFile() const { return file != 0; }
  void clearLog() { log.clear(); }

  //! The calls whose line begins with `prefix` (an operation name plus "(").
  std::vector<std::string> calls(const std::string &prefix) const
  {
    std::vector<std::string> out;
    for (const std::string &l : log)
      if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
  }

  void writeDoc(DocNode *n, Definition *ctx, MemberDef *md) override { record("writeDoc")(n, ctx, md); }

#define RECORD_OP(name, params, args)                                                                                  \
  void name params override { record(#name) args; }
  OUTPUT_CODE_OPS(RECORD_OP)
  OUTPUT_DOC_OPS(RECORD_OP)
  OUTPUT_PAGE_OPS(RECORD_OP)
#undef RECORD_OP

private:
  struct Call
  {
    RecordingGenerator *gen;
    const char *op;

    static void put(std::ostringstream &s, const char *v) { s << (v ? "\"" + std::string(v) + "\"" : "null"); }
    static void put(std::ostringstream &s, bool v) { s << (v ? "true" : "false"); }
    static void put(std::ostringstream &s, char v) { s << '\'' << v << '\''; }
    static void put(std::ostringstream &s, int v) { s << v; }
    template <typename T>
    static void put(std::ostringstream &s, const T &v)
    {
      if constexpr (std::is_enum_v<T>)
        s << static_cast<int>(v);
      else if constexpr (std::is_pointer_v<T>)
        s << (v ? "ptr" : "null");
      else
        s << "&"; // a graph object
    }

    template <typename... Args>
    void operator()(const Args &...args)
    {
      std::ostringstream s;
      s << op << "(";
      [[maybe_unused]] const char *sep = "";
      ((s << sep, put(s, args), sep = ", "), ...);
      s << ")";
      gen->log.push_back(s.str());
      if (gen->m_shared) gen->m_shared->push_back(gen->m_name + ": " + s.str());
    }
  };
  Call record(const char *op) { return Call{this, op}; }

  std::string m_name;
  std::vector<std::string> *m_shared;
};

//! An output list with one recorder per page format, added in the driver's
//! order (HTML, LaTeX, man, RTF). Every test ends with each recorder's
//! enable-state stack back at depth 0: a writer restores what it saves.
class RecordingOutputTest : public ::testing::Test
{
protected:
  RecordingOutputTest() : ol(FALSE)
  {
    html = add(OutputGenerator::Html, "html");
    latex = add(OutputGenerator::Latex, "latex");
    man = add(OutputGenerator::Man, "man");
    rtf = add(OutputGenerator::RTF, "rtf");
  }
  void TearDown() override
  {
    for (RecordingGenerator *g : {html, latex, man, rtf})
      EXPECT_EQ(0, g->stackDepth()) << g->name() << ": enable state not restored";
  }
  RecordingGenerator *add(OutputGenerator::OutputType type, const char *name)
  {
    RecordingGenerator *g = new RecordingGenerator(type, name, &all);
    ol.add(g);
    return g;
  }

  std::vector<std::string> all; // every call, in arrival order, "name: call"
  OutputList ol;                // owns the recorders
  RecordingGenerator *html;
  RecordingGenerator *latex;
  RecordingGenerator *man;
  RecordingGenerator *rtf;
};

#endif
