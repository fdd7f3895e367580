// What the index page tests share: an output list with recording HTML and
// LaTeX generators, a recording help index in place of the run's index
// list, the built-in layout, and the index module's option caches reset
// around each case.
#ifndef TESTS_INDEX_FIXTURE_H
#define TESTS_INDEX_FIXTURE_H

#include <string>
#include <vector>

#include "config/config.h"
#include "index/index.h"
#include "doc/indexintf.h"
#include "model/lumenta.h"
#include "output/layout.h"
#include "output/outputlist.h"
#include "output/recording_generator.h"
#include "testsupport/recording_index.h"

template <class ModelTest>
class IndexOutputTest : public ModelTest
{
protected:
  using Lines = std::vector<std::string>;

  IndexOutputTest() : ol(FALSE)
  {
    html = new RecordingGenerator(OutputGenerator::Html, "html");
    latex = new RecordingGenerator(OutputGenerator::Latex, "latex");
    ol.add(html);
    ol.add(latex);
  }
  void SetUp() override
  {
    ModelTest::SetUp();
    resetIndexState();
    Config::optionsChanged();
    m_savedIndexList = Lumenta::indexList;
    Lumenta::indexList = new IndexList;
    Lumenta::indexList->addIndex(new RecordingIndex("idx", m_index));
  }
  //! Every writer leaves the generators' state stacks as it found them.
  void TearDown() override
  {
    EXPECT_EQ(0, html->stackDepth());
    EXPECT_EQ(0, latex->stackDepth());
    delete Lumenta::indexList;
    Lumenta::indexList = m_savedIndexList;
    resetIndexState();
    Config::optionsChanged();
    ModelTest::TearDown();
  }

  OutputList ol;
  RecordingGenerator *html;
  RecordingGenerator *latex;
  Lines m_index;
  IndexList *m_savedIndexList = 0;
};

#endif
