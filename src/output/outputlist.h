// The one object through which all page writers produce output: every call
// reaches each active format generator, in the order they were added.
#ifndef OUTPUT_OUTPUTLIST_H
#define OUTPUT_OUTPUTLIST_H

#include <memory>
#include <vector>

#include "qlist.h"
#include "model/docblockplace.h"
#include "output/outputgen.h"

class DocRoot;

class OutputList : public OutputDocInterface
{
public:
  explicit OutputList(bool);
  ~OutputList() override;

  void add(OutputGenerator *og);
  int count() const { return static_cast<int>(outputs.size()); }

  void disableAllBut(OutputGenerator::OutputType o) override;
  void disableAllBut(const OutputTypes &kept) override;
  void enableAll() override;
  void disableAll() override;
  void disable(OutputGenerator::OutputType o) override;
  void enable(OutputGenerator::OutputType o) override;
  bool isEnabled(OutputGenerator::OutputType o) override;
  void pushGeneratorState() override;
  void popGeneratorState() override;

  //! Parses the text once and has every active generator render it.
  //! TRUE when nothing visible was produced.
  bool generateDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md, const QCString &docStr,
                   bool indexWords, bool isExample, const char *exampleName = 0, bool singleLine = FALSE,
                   bool linkFromIndex = FALSE, const std::vector<DocBlockPlace> *places = 0);
  void writeDoc(DocRoot *root, Definition *ctx, MemberDef *md);
  bool parseText(const QCString &textStr) override;

#define OUTPUT_FORWARD_VIRTUAL(name, params, args)                                                                     \
  void name params override                                                                                            \
  {                                                                                                                    \
    forall([&](OutputGenerator *og) { og->name args; });                                                               \
  }
#define OUTPUT_FORWARD_PLAIN(name, params, args)                                                                       \
  void name params                                                                                                     \
  {                                                                                                                    \
    forall([&](OutputGenerator *og) { og->name args; });                                                               \
  }
  OUTPUT_CODE_OPS(OUTPUT_FORWARD_VIRTUAL)
  OUTPUT_DOC_OPS(OUTPUT_FORWARD_VIRTUAL)
  OUTPUT_PAGE_OPS(OUTPUT_FORWARD_PLAIN)
#undef OUTPUT_FORWARD_VIRTUAL
#undef OUTPUT_FORWARD_PLAIN

  void startPlainFile(const char *name)
  {
    forall([&](OutputGenerator *og) { og->startPlainFile(name); });
  }
  void endPlainFile()
  {
    forall([](OutputGenerator *og) { og->endPlainFile(); });
  }

private:
  // The one forwarding routine: a call to each active generator, in list order.
  template <typename Call>
  void forall(Call call)
  {
    for (const std::unique_ptr<OutputGenerator> &og : outputs)
    {
      if (og->isEnabled()) call(og.get());
    }
  }
  // Renders a parsed tree through every active generator.
  void renderDoc(DocNode *root, Definition *ctx, MemberDef *md);
  int activeCount() const;

  // Every page writer's call passes through here: a plain array walk.
  std::vector<std::unique_ptr<OutputGenerator>> outputs;

  OutputList(const OutputList &);
  OutputList &operator=(const OutputList &);
};

#endif
