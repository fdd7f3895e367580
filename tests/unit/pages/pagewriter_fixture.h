// What the tests of the related-page writer and of the main page share:
// one recorder per page format that also logs the texts it is asked to
// render, the real page frame, a recording help index, the page
// registries and the built-in layout.
#ifndef TESTS_PAGES_PAGEWRITER_FIXTURE_H
#define TESTS_PAGES_PAGEWRITER_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index/index.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "model/pagedef.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "output/recording_generator.h"
#include "testsupport/definition_support.h"
#include "testsupport/parse_probe.h"
#include "testsupport/recording_index.h"

// Each recorder logs a parsed text it renders in plain words, as
// "[doc ...]" (a documentation text) or "[text ...]" (a short text). The
// Markdown setting is noted when html renders a documentation text, right
// after the list parsed it.
inline std::vector<bool> *g_markdownAtParse = 0;

class TextRecorder : public RecordingGenerator
{
public:
  TextRecorder(OutputType type, const char *name) : RecordingGenerator(type, name) {}
  void writeDoc(DocNode *n, Definition *, MemberDef *) override
  {
    bool isDoc = n->kind() == DocNode::Kind_Root;
    if (isDoc && g_markdownAtParse && name() == "html") g_markdownAtParse->push_back(Lumenta::markdownSupport);
    log.push_back("[" + std::string(isDoc ? "doc " : "text ") + ParseProbe::plainText(n) + "]");
  }
};

class PageWriterTest : public ::testing::Test, protected DefinitionModel
{
protected:
  using Lines = std::vector<std::string>;

  PageWriterTest() : ol(FALSE)
  {
    for (OutputGenerator::OutputType t :
         {OutputGenerator::Html, OutputGenerator::Latex, OutputGenerator::Man, OutputGenerator::RTF})
    {
      static const char *const names[] = {"html", "latex", "man", "rtf"};
      TextRecorder *g = new TextRecorder(t, names[t]);
      ol.add(g);
      gens.push_back(g);
    }
    html = gens[0];
    latex = gens[1];
    man = gens[2];
    rtf = gens[3];
    Config::optionsChanged();
    resetIndexState();
    LayoutDocManager::instance().init();
    m_savedIndexList = Lumenta::indexList;
    Lumenta::indexList = new IndexList;
    Lumenta::indexList->addIndex(new RecordingIndex("idx", m_index));
    Lumenta::pageSDict = new PageSDict(17);
    Lumenta::exampleSDict = new PageSDict(17);
    Lumenta::mainPage = 0;
    Config_getString("PROJECT_NAME") = "Proj";
    Config::optionsChanged();
  }
  ~PageWriterTest() override
  {
    for (TextRecorder *g : gens) EXPECT_EQ(0, g->stackDepth()) << g->name() << ": enable state not restored";
    EXPECT_FALSE(Lumenta::insideMainPage);
    Lumenta::mainPage = 0;
    delete Lumenta::pageSDict;
    Lumenta::pageSDict = 0;
    delete Lumenta::exampleSDict;
    Lumenta::exampleSDict = 0;
    delete Lumenta::indexList;
    Lumenta::indexList = m_savedIndexList;
    resetIndexState();
    Config::optionsChanged();
  }

  //! A registered related page (the main page when `name` is "index").
  PageDef *page(const char *name, const char *title, PageDef *parent = 0)
  {
    PageDef *pd = own(new PageDef("p.dox", 3, name, (std::string("Text of ") + name + ".").c_str(), title));
    pd->setFileName(name);
    if (std::string(name) == "index")
      Lumenta::mainPage = pd;
    else
      Lumenta::pageSDict->append(name, pd);
    if (parent) parent->addInnerCompound(pd);
    return pd;
  }

  // The calls of `g` among `ops` (operation names, or the start of a
  // rendered text such as "[doc "), in order.
  static Lines only(const RecordingGenerator *g, std::vector<std::string> ops)
  {
    Lines out;
    for (const std::string &l : g->log)
      for (const std::string &op : ops)
        if (l.compare(0, op.size(), op) == 0 && (op[0] == '[' || l[op.size()] == '(')) out.push_back(l);
    return out;
  }

  OutputList ol;
  std::vector<TextRecorder *> gens;
  TextRecorder *html;
  TextRecorder *latex;
  TextRecorder *man;
  TextRecorder *rtf;
  Lines m_index;
  IndexList *m_savedIndexList = 0;
};

#endif
