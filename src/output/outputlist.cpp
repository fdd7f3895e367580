// Fan-out of every output operation to the active format generators.
#include "output/outputlist.h"

#include <string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/debug.h"
#include "doc/docparser.h"
#include "doc/vhdlflowhooks.h"

namespace
{

// Whether a parsed text came out without any content.
bool isEmptyDoc(DocNode *root)
{
  switch (root->kind())
  {
    case DocNode::Kind_Root: return static_cast<DocRoot *>(root)->children().isEmpty();
    case DocNode::Kind_Text: return static_cast<DocText *>(root)->children().isEmpty();
    default: return FALSE;
  }
}

} // namespace

OutputList::OutputList(bool) {}

// The generators go in the order they were added.
OutputList::~OutputList()
{
  for (std::unique_ptr<OutputGenerator> &og : outputs) og.reset();
}

void OutputList::add(OutputGenerator *og)
{
  if (og) outputs.emplace_back(og);
}

// The management operations reach every generator, active or not.
#define OUTPUT_FOR_EACH(stmt)                                                                                          \
  do                                                                                                                   \
  {                                                                                                                    \
    for (const std::unique_ptr<OutputGenerator> &gen : outputs)                                                        \
    {                                                                                                                  \
      OutputGenerator *og = gen.get();                                                                                 \
      stmt;                                                                                                            \
    }                                                                                                                  \
  } while (0)

void OutputList::disableAllBut(OutputGenerator::OutputType o) { OUTPUT_FOR_EACH(og->disableIfNot(o)); }

void OutputList::disableAllBut(const OutputTypes &kept)
{
  OUTPUT_FOR_EACH(if (!kept.contains(og->outputType())) og->disable());
}

void OutputList::enableAll() { OUTPUT_FOR_EACH(og->enable()); }

void OutputList::disableAll() { OUTPUT_FOR_EACH(og->disable()); }

void OutputList::disable(OutputGenerator::OutputType o) { OUTPUT_FOR_EACH(og->disableIf(o)); }

void OutputList::enable(OutputGenerator::OutputType o) { OUTPUT_FOR_EACH(og->enableIf(o)); }

bool OutputList::isEnabled(OutputGenerator::OutputType o)
{
  OUTPUT_FOR_EACH(if (og->isEnabled(o)) return TRUE);
  return FALSE;
}

void OutputList::pushGeneratorState() { OUTPUT_FOR_EACH(og->pushGeneratorState()); }

void OutputList::popGeneratorState() { OUTPUT_FOR_EACH(og->popGeneratorState()); }

#undef OUTPUT_FOR_EACH

int OutputList::activeCount() const
{
  int n = 0;
  for (const std::unique_ptr<OutputGenerator> &og : outputs)
  {
    if (og->isEnabled()) n++;
  }
  return n;
}

void OutputList::renderDoc(DocNode *root, Definition *ctx, MemberDef *md)
{
  forall([&](OutputGenerator *og) { og->writeDoc(root, ctx, md); });
  vhdlFlowDone();
}

void OutputList::writeDoc(DocRoot *root, Definition *ctx, MemberDef *md)
{
  if (root == 0) return;
  renderDoc(root, ctx, md);
}

bool OutputList::generateDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md,
                             const QCString &docStr, bool indexWords, bool isExample, const char *exampleName,
                             bool singleLine, bool linkFromIndex, const std::vector<DocBlockPlace> *places)
{
  if (docStr.isEmpty()) return TRUE;
  if (activeCount() == 0) return TRUE;
  DocNode *root = validatingParseDoc(fileName, startLine, ctx, md, docStr.data(), indexWords, isExample, exampleName,
                                     singleLine, linkFromIndex, places);
  if (root == 0) return TRUE;
  renderDoc(root, ctx, md);
  bool isEmpty = isEmptyDoc(root);
  delete root;
  return isEmpty;
}

namespace
{

// Pages parse the same short texts (section titles, fixed sentences) again
// and again. A text without a byte the text tokenizer treats specially
// yields words and blanks only, so its tree depends on nothing but the text
// and its parse cannot warn: such a tree is kept from the text's second
// parse on. Titles that name a symbol mostly come once and are not kept;
// both records are bounded.
bool plainText(const char *p)
{
  for (; *p; p++)
  {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || strchr("\"#$%&<>@\\{}", c)) return false;
  }
  return true;
}

struct ParsedTexts
{
  std::unordered_map<std::string, std::unique_ptr<DocNode>> trees;
  std::unordered_set<size_t> seen; // hashes of texts parsed once
  static const size_t k_room = 1024;
  static const size_t k_seenRoom = 1 << 16;
};

DocNode *keptParse(const QCString &text)
{
  static ParsedTexts kept;
  std::string key(text.data());
  auto it = kept.trees.find(key);
  if (it != kept.trees.end()) return it->second.get();
  if (kept.trees.size() >= ParsedTexts::k_room || !plainText(text.data()) || Debug::isFlagSet(Debug::PrintTree))
    return 0;
  const size_t hash = std::hash<std::string>()(key);
  if (kept.seen.count(hash) == 0)
  {
    if (kept.seen.size() < ParsedTexts::k_seenRoom) kept.seen.insert(hash);
    return 0;
  }
  DocNode *root = validatingParseText(text.data());
  if (root) kept.trees.emplace(std::move(key), std::unique_ptr<DocNode>(root));
  return root;
}

} // namespace

bool OutputList::parseText(const QCString &textStr)
{
  if (activeCount() == 0) return TRUE;
  if (DocNode *kept = textStr.isEmpty() ? 0 : keptParse(textStr))
  {
    forall([&](OutputGenerator *og) { og->writeDoc(kept, 0, 0); });
    return isEmptyDoc(kept);
  }
  DocNode *root = validatingParseText(textStr.data());
  if (root == 0) return TRUE;
  forall([&](OutputGenerator *og) { og->writeDoc(root, 0, 0); });
  bool isEmpty = isEmptyDoc(root);
  delete root;
  return isEmpty;
}
