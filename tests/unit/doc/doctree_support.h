// Test support for the documentation tree: a one-line writer of trees and
// a fixture that parses texts with a fresh configuration.
#ifndef TESTS_UNIT_DOC_DOCTREE_SUPPORT_H
#define TESTS_UNIT_DOC_DOCTREE_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "model/lumenta.h"
#include "model/section.h"

namespace
{

// Writes a tree as one line: composites as "(name children)", words as
// themselves, white space as "_", other leaves as "[...]". It also checks
// on the way that every node names the container it sits in as its parent.
class TreeWriter : public DocVisitor
{
public:
  explicit TreeWriter(int id = DocVisitor_Other) : DocVisitor(id) {}
  std::string out;
  int badParents = 0;

  void visit(DocWord *n) override { leaf(n, n->word().data()); }
  void visit(DocWhiteSpace *n) override { leaf(n, "_"); }
  void visit(DocSymbol *n) override { leaf(n, "[sym " + std::to_string(n->symbol()) + "]"); }
  void visit(DocURL *n) override { leaf(n, std::string("[url ") + n->url().data() + "]"); }
  void visit(DocStyleChange *n) override { leaf(n, std::string(n->enable() ? "<" : "</") + n->styleString() + ">"); }
  void visit(DocVerbatim *n) override
  {
    leaf(n, "[verb " + std::to_string(n->type()) + " " + str(n->language()) + "|" + str(n->text()) + "]");
  }
  void visit(DocLineBreak *n) override { leaf(n, "[br]"); }
  void visit(DocHorRuler *n) override { leaf(n, "[hr]"); }
  void visit(DocAnchor *n) override { leaf(n, "[anchor]"); }
  void visit(DocInclude *n) override { leaf(n, "[include " + str(n->file()) + "]"); }
  void visit(DocIncOperator *n) override
  {
    leaf(n, "[op " + std::to_string(n->type()) + (n->isFirst() ? " first" : "") + (n->isLast() ? " last" : "") + "]");
  }
  void visit(DocFormula *n) override { leaf(n, "[formula]"); }
  void visit(DocLinkedWord *n) override { leaf(n, str(n->word())); }
  void visit(DocIndexEntry *n) override { leaf(n, "[index]"); }
  void visit(DocSimpleSectSep *n) override { leaf(n, "[sep]"); }
  void visit(DocCite *n) override { leaf(n, "[cite]"); }

#define TREE_PAIR(T, label)                                                                                            \
  void visitPre(T *n) override { open(n, label); }                                                                     \
  void visitPost(T *) override { close(); }
  TREE_PAIR(DocAutoList, "autolist")
  TREE_PAIR(DocAutoListItem, "autoitem")
  TREE_PAIR(DocRoot, "root")
  TREE_PAIR(DocTitle, "title")
  TREE_PAIR(DocSimpleList, "simplelist")
  TREE_PAIR(DocSimpleListItem, "simpleitem")
  TREE_PAIR(DocHtmlListItem, "li")
  TREE_PAIR(DocHtmlDescList, "dl")
  TREE_PAIR(DocHtmlDescTitle, "dt")
  TREE_PAIR(DocHtmlDescData, "dd")
  TREE_PAIR(DocHtmlTable, "table")
  TREE_PAIR(DocHtmlRow, "tr")
  TREE_PAIR(DocHtmlCell, "td")
  TREE_PAIR(DocHtmlCaption, "caption")
  TREE_PAIR(DocInternal, "internal")
  TREE_PAIR(DocHRef, "a")
  TREE_PAIR(DocHtmlHeader, "h")
  TREE_PAIR(DocImage, "image")
  TREE_PAIR(DocDotFile, "dotfile")
  TREE_PAIR(DocMscFile, "mscfile")
  TREE_PAIR(DocLink, "link")
  TREE_PAIR(DocRef, "ref")
  TREE_PAIR(DocSecRefItem, "secrefitem")
  TREE_PAIR(DocSecRefList, "secreflist")
  TREE_PAIR(DocParamList, "paramlist")
  TREE_PAIR(DocXRefItem, "xrefitem")
  TREE_PAIR(DocInternalRef, "internalref")
  TREE_PAIR(DocCopy, "copy")
  TREE_PAIR(DocText, "text")
  TREE_PAIR(DocHtmlBlockQuote, "blockquote")
  TREE_PAIR(DocVhdlFlow, "vhdlflow")
#undef TREE_PAIR
  void visitPre(DocPara *n) override
  {
    open(n, std::string("para") + (n->isFirst() ? " first" : "") + (n->isLast() ? " last" : ""));
  }
  void visitPost(DocPara *) override { close(); }
  void visitPre(DocSection *n) override { open(n, "sect" + std::to_string(n->level()) + " " + str(n->id())); }
  void visitPost(DocSection *) override { close(); }
  void visitPre(DocSimpleSect *n) override { open(n, "simplesect " + std::to_string(n->type())); }
  void visitPost(DocSimpleSect *) override { close(); }
  void visitPre(DocParamSect *n) override { open(n, "paramsect " + std::to_string(n->type())); }
  void visitPost(DocParamSect *) override { close(); }
  void visitPre(DocHtmlList *n) override { open(n, n->type() == DocHtmlList::Ordered ? "ol" : "ul"); }
  void visitPost(DocHtmlList *) override { close(); }

private:
  static std::string str(const QCString &s) { return s.data() ? s.data() : ""; }
  void checkParent(DocNode *n)
  {
    DocNode *expected = m_stack.empty() ? nullptr : m_stack.back();
    if (n->parent() != expected) badParents++;
  }
  void leaf(DocNode *n, const std::string &text)
  {
    checkParent(n);
    separate();
    out += text;
  }
  void open(DocNode *n, const std::string &label)
  {
    checkParent(n);
    separate();
    out += "(" + label;
    m_stack.push_back(n);
  }
  void close()
  {
    out += ")";
    m_stack.pop_back();
  }
  void separate()
  {
    if (!out.empty() && out.back() != '(') out += " ";
  }
  std::vector<DocNode *> m_stack;
};

std::string tree(DocNode *root, int visitorId = DocVisitor_Other)
{
  TreeWriter w(visitorId);
  root->accept(&w);
  EXPECT_EQ(0, w.badParents) << w.out;
  return w.out;
}

class DocParserTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::deleteInstance();
    Config::instance()->init();
    initWarningFormat();
    Lumenta::subpageNestingLevel = 0;
  }
  void TearDown() override
  {
    delete Lumenta::sectionDict;
    Lumenta::sectionDict = 0;
    Lumenta::subpageNestingLevel = 0;
    resetWarningState();
    Config::deleteInstance();
  }

  // The tree of `text` parsed as documentation, and the warnings given.
  std::string parse(const char *text, std::string *warnings = 0)
  {
    testing::internal::CaptureStderr();
    DocRoot *root = validatingParseDoc("f.h", 1, 0, 0, text, FALSE, FALSE);
    std::string err = testing::internal::GetCapturedStderr();
    if (warnings) *warnings = err;
    std::string result = tree(root);
    delete root;
    return result;
  }

  void addSection(const char *label, SectionInfo::SectionType type, const char *title = "Title")
  {
    if (Lumenta::sectionDict == 0)
    {
      Lumenta::sectionDict = new SectionDict(257);
      Lumenta::sectionDict->setAutoDelete(TRUE);
    }
    Lumenta::sectionDict->append(label, new SectionInfo("f.h", label, title, type, 1));
  }
};

} // namespace

#endif
