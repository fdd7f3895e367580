// An output generator that stays active whatever a writer enables or
// disables and logs the plain text of every tree the output list parsed
// and rendered: "text: ..." for a short text (parseText), and, when asked,
// "doc: ..." for a documentation text (generateDoc). Added to a recording
// output list, it shows what a page writer handed to the documentation
// parser, once per parse, in the order of the other calls.
#ifndef TESTS_TESTSUPPORT_PARSE_PROBE_H
#define TESTS_TESTSUPPORT_PARSE_PROBE_H

#include <string>
#include <vector>

#include "qgstring.h"
#include "doc/docparser.h"
#include "doc/textdocvisitor.h"
#include "output/recording_generator.h"

// The plain words, with the anchors a text places written as HTML anchors.
class ProbeTextVisitor : public TextDocVisitor
{
public:
  explicit ProbeTextVisitor(FTextStream &t) : TextDocVisitor(t), m_out(t) {}
  using TextDocVisitor::visit;
  void visit(DocAnchor *a) override { m_out << "<a name=\"" << a->anchor() << "\" id=\"" << a->anchor() << "\"></a>"; }

private:
  FTextStream &m_out;
};

class ParseProbe : public RecordingGenerator
{
public:
  ParseProbe(std::vector<std::string> *log, bool logDocs = false)
      : RecordingGenerator(OutputGenerator::Html, "probe"), m_log(log), m_logDocs(logDocs)
  {
  }

  void enable() override { OutputGenerator::active = TRUE; }
  void disable() override {}
  void enableIf(OutputType) override {}
  void disableIf(OutputType) override {}
  void disableIfNot(OutputType) override {}
  bool isEnabled(OutputType) override { return false; }
  OutputGenerator *get(OutputType) override { return 0; }

  void writeDoc(DocNode *n, Definition *, MemberDef *) override
  {
    if (m_log == 0 || n == 0) return;
    if (n->kind() == DocNode::Kind_Text)
      m_log->push_back("text: " + plainText(n));
    else if (m_logDocs && n->kind() == DocNode::Kind_Root)
      m_log->push_back("doc: " + plainText(n));
  }

  //! The words of a tree on one line, character references resolved; a
  //! documentation text without the white space its last paragraph ends in.
  static std::string plainText(DocNode *n)
  {
    QGString s;
    {
      FTextStream t(&s);
      ProbeTextVisitor visitor(t);
      n->accept(&visitor);
    }
    std::string out = s.data() ? s.data() : "";
    for (auto [ref, c] : {std::pair<const char *, const char *>{"&lt;", "<"},
                          {"&gt;", ">"},
                          {"&quot;", "\""},
                          {"&#39;", "'"},
                          {"&amp;", "&"}})
    {
      for (size_t p; (p = out.find(ref)) != std::string::npos;) out.replace(p, std::string(ref).size(), c);
    }
    if (n->kind() == DocNode::Kind_Root)
      while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  void setLogDocs(bool b) { m_logDocs = b; }

private:
  std::vector<std::string> *m_log;
  bool m_logDocs;
};

#endif
