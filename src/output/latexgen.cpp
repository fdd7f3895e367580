// The LaTeX generator.
#include "output/latexgen.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qdir.h"
#include "qgstring.h"
#include "qfile.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "base/substitute.h"
#include "base/version.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/cite.h"
#include "doc/docparser.h"
#include "doc/docvisitor.h"
#include "output/latexdocvisitor.h"
#include "graph/bibliography.h"
#include "graph/diagram.h"
#include "graph/dot.h"
#include "model/classdef.h"
#include "model/dirdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/namespacedef.h"
#include "model/pagedef.h"
#include "output/manualchapters.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{

// Hyper-targets need both switches; links only PDF_HYPERLINKS.
bool targetsOn() { return options().PDF_HYPERLINKS && options().USE_PDFLATEX; }

// The length handed to QCString counts the terminating zero, hence size + 1: a resource of 10
// bytes is passed as 11, and with 10 its last byte would be cut off. The null test stays beside
// the ASSERT, so that a build whose assertion does not stop the program gets an empty text instead
// of reading through a null pointer.
QCString styleText()
{
  const Resource *r = findResource("latex/lumenta.sty");
  ASSERT(r != 0);
  return r ? QCString(reinterpret_cast<const char *>(r->data), r->size + 1) : QCString();
}

// Decides whether the Makefile gets its bibtex steps. The Makefile is written by init(), so the
// citation dictionary has to be filled before that call; a citation added later does not bring the
// steps in.
bool hasCitations() { return Lumenta::citeDict && !Lumenta::citeDict->isEmpty(); }

// `run` is the command line that runs LaTeX once.
void writeRerunLoop(FTextStream &t, const QCString &run)
{
  // The loop is one shell command spread over several lines: make runs separate recipe lines in
  // separate shells, so without the trailing backslashes latex_count would be lost between them.
  // "$$" is make's way of passing one "$" on to the shell. The count starts at 5 and must be above
  // 0 to go on, so LaTeX is rerun at most five times even if the log keeps asking for more.
  t << "\tlatex_count=5 ; \\\n";
  t << "\twhile egrep -s 'Rerun (LaTeX|to get cross-references right)' refman.log && [ $$latex_count -gt 0 ] ;\\\n";
  t << "\t    do \\\n";
  t << "\t      echo \"Rerunning latex....\" ;\\\n";
  // Counted down before the run, so that the loop's status is that of the
  // last LaTeX run: expr exits 1 for a zero result.
  t << "\t      latex_count=`expr $$latex_count - 1` ;\\\n";
  t << "\t      " << run << " ;\\\n";
  t << "\t    done\n";
}

// Shared by the clean rule of both Makefile kinds. The main targets name clean as a prerequisite
// and the rule makes no file of that name, so a build first throws away the old auxiliary files
// and starts from the .tex sources. The list must therefore not name anything the generator itself
// writes.
const char *const g_cleanLine =
    "\trm -f *.ps *.dvi *.aux *.toc *.idx *.ind *.ilg *.log *.out *.brf *.blg *.bbl refman.pdf\n";

//! A program name of the configuration (`fallback` when it is empty) as
//! the first word of a Makefile recipe line: quoted as the program runner
//! quotes it, so that no character of its path is read by the shell, and
//! each `$` doubled, so that make reads none either.
QCString recipeProgram(const QCString &configured, const char *fallback)
{
  // The fallback is applied to the result of portable_programName(), so an empty outcome of that
  // call is covered as well as an empty setting. The returned text is fit for a recipe line alone:
  // its doubled "$" would be wrong in a command that is run without make.
  QCString program = portable_programName(qTextOrEmpty(configured));
  if (program.isEmpty()) program = fallback;
  return substitute(portable_shellQuote(program), "$", "$$");
}

// Both variants follow the same sequence. A first LaTeX run writes the .aux and .idx files,
// makeindex and bibtex turn them into the index and the bibliography, and later runs read those
// back. Once the rerun loop has settled the references, makeindex runs a second time, because page
// numbers may have moved since the first, and a last LaTeX run takes in the final index.
void writeMakefileText(FTextStream &t)
{
  QCString mkidx = recipeProgram(options().MAKEINDEX_CMD_NAME, "makeindex");
  if (!options().USE_PDFLATEX)
  {
    // LATEX_CMD_NAME has a say in this DVI branch alone; the other branch calls pdflatex by its
    // fixed name. The index program is configurable in both.
    QCString latex = recipeProgram(options().LATEX_CMD_NAME, "latex");
    t << "all: refman.dvi\n\n"
      << "ps: refman.ps\n\n"
      << "pdf: refman.pdf\n\n"
      << "ps_2on1: refman_2on1.ps\n\n"
      << "pdf_2on1: refman_2on1.pdf\n\n"
      << "refman.ps: refman.dvi\n"
      << "\tdvips -o refman.ps refman.dvi\n\n"
      << "refman.pdf: refman.ps\n"
      << "\tps2pdf refman.ps refman.pdf\n\n"
      << "refman.dvi: clean refman.tex lumenta.sty\n"
      << "\techo \"Running latex...\"\n"
      << "\t" << latex << " refman.tex\n"
      << "\techo \"Running makeindex...\"\n"
      << "\t" << mkidx << " refman.idx\n";
    if (hasCitations())
    {
      // bibtex reads the citations from the .aux file, so it has to stand after the first LaTeX
      // run. The run that follows takes in the bibliography, and the next one resolves the
      // citations against it.
      t << "\techo \"Running bibtex...\"\n"
        << "\tbibtex refman\n"
        << "\techo \"Rerunning latex....\"\n"
        << "\t" << latex << " refman.tex\n";
    }
    t << "\techo \"Rerunning latex....\"\n"
      << "\t" << latex << " refman.tex\n";
    writeRerunLoop(t, latex + " refman.tex");
    t << "\t" << mkidx << " refman.idx\n"
      << "\t" << latex << " refman.tex\n\n"
      << "refman_2on1.ps: refman.ps\n"
      << "\tpsnup -2 refman.ps >refman_2on1.ps\n\n"
      << "refman_2on1.pdf: refman_2on1.ps\n"
      << "\tps2pdf refman_2on1.ps refman_2on1.pdf\n\n";
  }
  else
  {
    t << "all: refman.pdf\n\n"
      << "pdf: refman.pdf\n\n"
      << "refman.pdf: clean refman.tex\n"
      << "\tpdflatex refman\n"
      << "\t" << mkidx << " refman.idx\n";
    if (hasCitations())
      t << "\tbibtex refman\n"
        << "\tpdflatex refman\n";
    t << "\tpdflatex refman\n";
    writeRerunLoop(t, "pdflatex refman");
    t << "\t" << mkidx << " refman.idx\n"
      << "\tpdflatex refman\n\n\n";
  }
  t << "clean:\n" << g_cleanLine;
}

void writeMakefile(const QCString &dir)
{
  QCString fileName = dir + "/Makefile";
  ReplaceFile f(err);
  if (!f.open(fileName, "Could not open file %s for writing\n")) outputFileFailed();
  FTextStream t(&f.file());
  writeMakefileText(t);
  // The stream is still alive when commit() finishes the file, so it is detached first and has no
  // device left to write to afterwards.
  t.unsetDevice();
  if (!f.commit()) outputFileFailed();
}

QCString generatedAt() { return theTranslator->trGeneratedAt(dateToString(TRUE), options().PROJECT_NAME); }

// The three header parts share open groups and must be written in order. Part 1 ends inside
// "{\Large ", where the caller writes the title; part 2 closes that group and opens "{\large " for
// the author line; part 3 closes this one and then the title page. Leaving one out, or writing
// unbalanced braces between them, breaks the whole document.
void writeDefaultHeaderPart1(FTextStream &t)
{
  const bool compact = options().COMPACT_LATEX;
  const bool pdfHyperlinks = options().PDF_HYPERLINKS;
  const bool targets = pdfHyperlinks && options().USE_PDFLATEX;
  if (options().LATEX_BATCHMODE) t << "\\batchmode\n";
  t << "\\documentclass[twoside]{" << (compact ? "article" : "book") << "}\n\n";
  t << "% Packages required by lumenta\n\\usepackage{calc}\n\\usepackage{lumenta}\n\\usepackage{graphicx}\n"
       "\\usepackage{cmap}\n\\usepackage[utf8]{inputenc}\n\\usepackage{makeidx}\n\\usepackage{multicol}\n\\usepackage{multirow}\n"
       "\\usepackage{textcomp}\n\\usepackage[table]{xcolor}\n\n";
  QCString nls = theTranslator->latexLanguageSupportCommand();
  if (!nls.isEmpty()) t << "% NLS support packages\n" << nls << "\n";
  t << "% Font selection\n\\usepackage[LGR,T2A,T1]{fontenc}\n\\usepackage{textalpha}\n\\usepackage{mathptmx}\n\\usepackage[scaled=.90]{helvet}\n"
       "\\usepackage{courier}\n\\usepackage{amssymb}\n\\usepackage{sectsty}\n"
       "\\renewcommand{\\familydefault}{\\sfdefault}\n\\allsectionsfont{%\n  \\fontseries{bc}\\selectfont%\n"
       "  \\color{darkgray}%\n}\n\\renewcommand{\\LumeLabelFont}{%\n  \\fontseries{bc}\\selectfont%\n"
       "  \\color{darkgray}%\n}\n\n";
  QCString paper = options().PAPER_TYPE;
  // The word "paper" is appended below to form an option of the geometry package: "a4" becomes
  // "a4paper". "a4wide" would become "a4widepaper", which geometry does not know, so it is mapped
  // to "a4" first.
  if (paper == "a4wide") paper = "a4";
  t << "% Page & text layout\n\\usepackage{geometry}\n\\geometry{%\n  " << paper
    << "paper,%\n  top=2.5cm,%\n  bottom=2.5cm,%\n  left=2.5cm,%\n  right=2.5cm%\n}\n";
  t << "\\tolerance=750\n\\hfuzz=15pt\n\\hbadness=750\n\\setlength{\\emergencystretch}{15pt}\n"
       "\\setlength{\\parindent}{0cm}\n\\setlength{\\parskip}{0.2cm}\n";
  // The "@" in \@startsection counts as a letter only between \makeatletter and \makeatother.
  // Outside them LaTeX would read the command name as ending before the "@".
  t << "\\makeatletter\n\\renewcommand{\\paragraph}{%\n  \\@startsection{paragraph}{4}{0ex}{-1.0ex}{1.0ex}{%\n"
       "    \\normalfont\\normalsize\\bfseries\\SS@parafont%\n  }%\n}\n\\renewcommand{\\subparagraph}{%\n"
       "  \\@startsection{subparagraph}{5}{0ex}{-1.0ex}{1.0ex}{%\n"
       "    \\normalfont\\normalsize\\bfseries\\SS@subparafont%\n  }%\n}\n\\makeatother\n\n";
  // The project name is the user's text: escaped, or "my_lib" stops pdflatex.
  QCString gen = generatedAt();
  t << "% Headers & footers\n\\usepackage{fancyhdr}\n\\pagestyle{fancyplain}\n"
       "\\fancyhead[LE]{\\fancyplain{}{\\bfseries\\thepage}}\n\\fancyhead[CE]{\\fancyplain{}{}}\n"
       "\\fancyhead[RE]{\\fancyplain{}{\\bfseries\\leftmark}}\n\\fancyhead[LO]{\\fancyplain{}{\\bfseries\\rightmark}}\n"
       "\\fancyhead[CO]{\\fancyplain{}{}}\n\\fancyhead[RO]{\\fancyplain{}{\\bfseries\\thepage}}\n"
       "\\fancyfoot[LE]{\\fancyplain{}{}}\n\\fancyfoot[CE]{\\fancyplain{}{}}\n"
       "\\fancyfoot[RE]{\\fancyplain{}{\\bfseries\\scriptsize ";
  filterLatexString(t, gen);
  t << " Lumenta }}\n\\fancyfoot[LO]{\\fancyplain{}{\\bfseries\\scriptsize ";
  // The same string as on the even pages. It is fetched once, above, so that the two footers
  // cannot show different times.
  filterLatexString(t, gen);
  t << " Lumenta }}\n\\fancyfoot[CO]{\\fancyplain{}{}}\n\\fancyfoot[RO]{\\fancyplain{}{}}\n"
       "\\renewcommand{\\footrulewidth}{0.4pt}\n";
  // The article class, used for compact output, has no chapters and does not define \chaptermark,
  // so a \renewcommand for it would be an error there.
  if (!compact) t << "\\renewcommand{\\chaptermark}[1]{%\n  \\markboth{#1}{}%\n}\n";
  t << "\\renewcommand{\\sectionmark}[1]{%\n  \\markright{\\thesection\\ #1}%\n}\n\n";
  t << "% Indices & bibliography\n\\usepackage{natbib}\n\\usepackage[titles]{tocloft}\n"
       "\\setcounter{tocdepth}{3}\n\\setcounter{secnumdepth}{5}\n\\makeindex\n\n";
  // The entries are written without escaping, as bare package names. They come before hyperref,
  // which redefines commands of other packages and so has to be loaded late.
  const QStrList &extraPackages = options().EXTRA_PACKAGES;
  if (!extraPackages.isEmpty())
  {
    t << "% Packages requested by user\n";
    for (QListIterator<char> it(extraPackages); const char *pkg = it.current(); ++it)
      t << "\\usepackage{" << pkg << "}\n";
    t << "\n";
  }
  // hyperref is loaded for PDF_HYPERLINKS alone, since links need no more than that switch. Which
  // driver it uses is left to \ifpdf, and so decided when LaTeX runs.
  if (pdfHyperlinks)
  {
    t << "% Hyperlinks (required, but should be loaded last)\n\\usepackage{ifpdf}\n\\ifpdf\n"
         "  \\usepackage[pdftex,pagebackref=true]{hyperref}\n\\else\n"
         "  \\usepackage[ps2pdf,pagebackref=true]{hyperref}\n\\fi\n\\hypersetup{%\n  colorlinks=true,%\n"
         "  linkcolor=blue,%\n  citecolor=blue,%\n  unicode%\n}\n\n";
  }
  t << "% Custom commands\n\\newcommand{\\clearemptydoublepage}{%\n"
       "  \\newpage{\\pagestyle{empty}\\cleardoublepage}%\n}\n\n\n";
  t << "%===== C O N T E N T S =====\n\n\\begin{document}\n";
  if (theTranslator->idLanguage() == "greek") t << "\\selectlanguage{greek}\n";
  t << "\n% Titlepage & ToC\n";
  // hyperref names its page anchors after the page number, and the title page and the pages after
  // it could produce the same name twice. The anchors are therefore off from here until part 3
  // turns them on again under the same condition.
  if (targets) t << "\\hypersetup{pageanchor=false}\n";
  t << "\\pagenumbering{roman}\n\\begin{titlepage}\n\\vspace*{7cm}\n\\begin{center}%\n{\\Large ";
}

void writeDefaultHeaderPart2(FTextStream &t) { t << "}\\\\\n\\vspace*{1cm}\n{\\large "; }

void writeDefaultHeaderPart3(FTextStream &t)
{
  const bool compact = options().COMPACT_LATEX;
  t << " Lumenta " << versionString << "}\\\\\n\\vspace*{0.5cm}\n{\\small " << dateToString(TRUE)
    << "}\\\\\n\\end{center}\n\\end{titlepage}\n";
  // \clearemptydoublepage is defined by part 1 and moves on to the next right-hand page. The
  // compact form does without these breaks, so that the contents follow without blank pages.
  if (!compact) t << "\\clearemptydoublepage\n";
  t << "\\tableofcontents\n";
  if (!compact) t << "\\clearemptydoublepage\n";
  t << "\\pagenumbering{arabic}\n";
  if (options().PDF_HYPERLINKS && options().USE_PDFLATEX) t << "\\hypersetup{pageanchor=true}\n";
  t << "\n%--- Begin generated contents ---\n";
}

// Closes the document, so LaTeX ignores whatever is written to the stream after it. The
// bibliography stands before the index, and \printindex takes in the file that makeindex made from
// an earlier run.
void writeDefaultFooter(FTextStream &t)
{
  t << "%--- End generated contents ---\n\n";
  if (Lumenta::citeDict) writeLatexBibliography(t, *Lumenta::citeDict);
  t << "% Index\n\\newpage\n\\phantomsection\n\\addcontentsline{toc}{part}{" << theTranslator->trRTFGeneralIndex()
    << "}\n\\printindex\n\n\\end{document}\n";
}

QCString userTemplate(const QCString &name)
{
  return substituteKeywords(fileToString(name), 0, options().PROJECT_NAME, options().PROJECT_NUMBER,
                            options().PROJECT_BRIEF);
}

// Writes "}\n\input{BASE}\n" for the first object and `next` BASE for the others.
template <class Dict>
void writeInputs(FTextStream &t, Dict *dict, const char *next)
{
  // The first object also closes the brace of the heading that startIndexSection() opened. That
  // heading is written only if some object is eligible, so both places must use the same notion of
  // eligible, or a brace stays open or is closed twice. The first object gets \input even where
  // the others get \include, because \include starts a new page and would tear it from the
  // heading. With a, b and "\include" the result is "}", "\input{a}", "\include{b}".
  bool first = true;
  forEligible(dict, [&](auto *d) {
    if (first)
      t << "}\n\\input{" << latexFileName(d->getOutputFileBase()) << "}\n";
    else
      t << next << "{" << latexFileName(d->getOutputFileBase()) << "}\n";
    first = false;
  });
}

// makeindex's quote character before the characters it would act on; "|"
// is written as a quoted character in typewriter type.
bool writeIndexSpecial(FTextStream &t, char c)
{
  // The result tells whether the character was written. On false nothing has gone out, and the
  // caller must write the character itself or it is lost. As an example, "operator!" appears in
  // the index file as operator"! and is not split into an entry and a sub-entry.
  switch (c)
  {
    case '!': t << "\"!"; return true;
    case '@': t << "\"@"; return true;
    case '"': t << "\"\""; return true;
    case '|': t << "\\texttt{\"|}"; return true;
    default: return false;
  }
}

} // namespace

LatexGenerator::LatexGenerator()
    : TypedOutputGenerator(OutputGenerator::Latex), col(0), insideTabbing(false), firstDescItem(true),
      disableLinks(false), m_indent(0), templateMemberItem(false), m_prettyCode(options().LATEX_SOURCE_CODE),
      m_oneParagraph(false)
{
  dir = options().LATEX_OUTPUT;
}

LatexGenerator::~LatexGenerator() {}

void LatexGenerator::init()
{
  QCString dname = options().LATEX_OUTPUT;
  QDir d(dname);
  if (!d.exists() && !d.mkdir(dname))
  {
    err("Could not create output directory %s\n", dname.data());
    outputFileFailed();
  }
  // Comes after the directory check, because the Makefile is created inside that directory.
  writeMakefile(dname);
  createSubDirs(d);
}

// Fills the gaps between the header parts with sample texts, which keeps the groups balanced. The
// switches in force now, such as COMPACT_LATEX and PDF_HYPERLINKS, are fixed in the written file.
// A file used later as LATEX_HEADER keeps them even if the configuration has changed since.
void LatexGenerator::writeHeaderFile(QFile &f)
{
  FTextStream t(&f);
  t << "% Latex header for lumenta " << versionString << endl;
  writeDefaultHeaderPart1(t);
  t << "Your title here";
  writeDefaultHeaderPart2(t);
  t << "Generated by";
  writeDefaultHeaderPart3(t);
}

void LatexGenerator::writeFooterFile(QFile &f)
{
  FTextStream t(&f);
  t << "% Latex footer for lumenta " << versionString << endl;
  writeDefaultFooter(t);
}

void LatexGenerator::writeStyleSheetFile(QFile &f)
{
  FTextStream t(&f);
  t << "% stylesheet for lumenta " << versionString << endl;
  // The same source as in writeStyleInfo(), so the sheet handed to the user and the one placed
  // beside the manual have the same rules.
  t << styleText();
}

void LatexGenerator::startFile(const char *name, const char *, const char *)
{
  // the page is written under the name \input reads; its labels are built
  // from the name as given
  fileName = latexFileName(name);
  relPath = relativePathToRoot(name);
  // Kept without its path for writeLineNumber(), which builds the line anchors of a listing from
  // it.
  sourceFileName = stripPath(name);
  // A page name without one of the two known extensions gets ".tex": "classFoo" becomes
  // "classFoo.tex", while "lumenta.sty" stays as it is. The result is also the name that warnings
  // and the graph writers receive.
  QCString ext = fileName.right(4);
  if (ext != ".tex" && ext != ".sty") fileName += ".tex";
  startPlainFile(fileName);
}

void LatexGenerator::endFile()
{
  endPlainFile();
  // Warnings are held back per page, so the next page may report the same character again.
  // Emptying sourceFileName makes writeLineNumber() write plain numbers until another page is
  // started.
  m_reported.clear();
  sourceFileName.resize(0);
}

void LatexGenerator::writeStyleInfo(int part)
{
  // The sheet is one file, written in full for part 0; calls for later parts must not open it
  // again, as that would replace it.
  if (part > 0) return;
  startPlainFile("lumenta.sty");
  t << styleText();
  endPlainFile();
}

// One warning per character and file on a page: a brief stands in the
// member list and in the member's block.
void LatexGenerator::reportUnsettable(uint cp, const char *file, int line)
{
  if (cp == 0) return;
  // The key holds a copy of the text, not the pointer: two pointers to equal names must count as
  // one file, and the caller's string may be gone by the next call. A null file is filed under the
  // empty name.
  std::string where = file ? file : "";
  // The line number is not in the key, so a second occurrence further down the same file stays
  // silent. The insertion itself is the test: it fails if the pair is already there.
  if (!m_reported.insert(std::make_pair(where, cp)).second) return;
  warn(where.c_str(), line, "character U+%04X cannot be set by LaTeX; the manual shows its code point instead", cp);
}

namespace
{

// Where the text of a definition comes from: its detailed text, else its
// brief, else the definition itself. The writer is not told which of its
// texts it renders, so this names the first present.
void textOrigin(Definition *ctx, QCString &file, int &line)
{
  // A text counts only together with its file name, and file and line are taken from the same
  // source as a pair. Detailed text whose file is unknown falls through to the brief, so a warning
  // does not combine one text's line with another's file.
  if (!ctx->documentation().isEmpty() && !ctx->docFile().isEmpty())
  {
    file = ctx->docFile();
    line = ctx->docLine();
  }
  else if (!ctx->briefDescription().isEmpty() && !ctx->briefFile().isEmpty())
  {
    file = ctx->briefFile();
    line = ctx->briefLine();
  }
  else
  {
    file = ctx->getDefFileName();
    line = ctx->getDefLine();
  }
}

} // namespace

void LatexGenerator::writeDoc(DocNode *n, Definition *ctx, MemberDef *md)
{
  const QCString langExt = ctx ? ctx->getDefFileExtension() : QCString();
  QCString file = fileName;
  int line = 0;
  if (md)
    textOrigin(md, file, line);
  else if (ctx && ctx != Lumenta::globalScope)
    textOrigin(ctx, file, line);
  // m_oneParagraph is set between the start and end calls of headings, item labels and contents
  // lines, where the text becomes part of a macro argument. Elsewhere the visitor can write
  // straight to the page.
  if (!m_oneParagraph)
  {
    LatexDocVisitor visitor(t, *this, langExt.data(), insideTabbing);
    n->accept(&visitor);
    reportUnsettable(visitor.firstUnsettable(), file, line);
    return;
  }
  // The text goes to a buffer first, code fragments too (they are written
  // through this generator's stream), so that its paragraph breaks can be
  // taken out before it stands in the argument.
  QGString text;
  // The visitor holds t by reference, and code fragments reach the same t through this object.
  // Switching its device therefore redirects both at once and keeps them in order.
  QIODevice *page = t.device();
  {
    FTextStream buffer(&text);
    t.setDevice(buffer.device());
    LatexDocVisitor visitor(t, *this, langExt.data(), insideTabbing);
    n->accept(&visitor);
    // The page device has to be back before the block ends: the buffer stream is destroyed there,
    // and t would be left pointing at a device that no longer exists.
    t.setDevice(page);
    reportUnsettable(visitor.firstUnsettable(), file, line);
  }
  // The collected text is already LaTeX and goes out as it is; passing it through docify() would
  // escape its commands a second time.
  t << latexOneParagraph(text.data());
}

//---------------------------------------------------------------------------
// Text output

// Names and listings reach this writer without their source line: the
// warning names the page.
void LatexGenerator::docify(const char *str)
{
  reportUnsettable(filterLatexString(t, str, insideTabbing, false, false), fileName, 0);
}

// The character must be complete in one byte. The bytes of a multi-byte UTF-8 character would
// arrive at the filter one at a time, so such text has to go through docify() as a string.
void LatexGenerator::writeChar(char c)
{
  char s[2] = {c, 0};
  docify(s);
}

// Writes without escaping, unlike docify(): the text must already be valid LaTeX.
void LatexGenerator::writeString(const char *text)
{
  if (text) t << text;
}

// Writes listing text and keeps col, the output column, across calls, because a source line
// arrives in many pieces. Tabs are expanded from it and long lines are broken by it, so code that
// writes to a listing by another way has to account for col itself. startCodeLine() sets it back
// to 0.
void LatexGenerator::codify(const char *str)
{
  if (str == 0) return;
  // A tab size below 1 would make the modulo below divide by zero or give a meaningless width.
  const int tabSize = options().TAB_SIZE < 1 ? 1 : options().TAB_SIZE;
  const int maxCol = 108;
  // One chunk buffer per call: 108 columns of up to four bytes.
  char chunk[maxCol * 4 + 1];
  const char *p = str;
  while (*p)
  {
    char c = *p++;
    switch (c)
    {
      case 0x0c: break; // form feed
      case '\t':
      {
        // Fills up to the next tab stop, not by a fixed width: with a tab size of 8, column 5 gets
        // 3 blanks and column 8 gets 8.
        int n = tabSize - (col % tabSize);
        // The shared string of blanks is used if it is long enough for this tab; with a larger tab
        // size the blanks are written one by one.
        const char *blanks = Lumenta::spaces.data();
        if (blanks && (int)Lumenta::spaces.length() >= n)
          t.device()->writeBlock(blanks, n);
        else
          for (int i = 0; i < n; i++) t << ' ';
        col += n;
        break;
      }
      case '\n':
        t << '\n';
        col = 0;
        break;
      default:
      {
        // Collects a chunk up to the next blank, tab, line end or form feed, or to the column
        // limit. A blank does not join a running chunk but begins the next one, so "a b" is
        // written as "a" and " b". The first character is taken even if col is already past the
        // limit, which guarantees progress and keeps the chunk within maxCol characters.
        int i = 0;
        // Copies one character with its continuation bytes, never past the end.
        auto copyChar = [&](char first) {
          // The lead byte tells how many bytes follow: 0xC3 takes 1 more, 0xE2 takes 2, 0xF0 takes
          // 3. A character thus has at most four bytes, on which the size of the chunk buffer
          // rests. It counts as one column whatever its length, and is not split between two
          // chunks, so the filter sees it whole.
          chunk[i++] = first;
          unsigned char u = (unsigned char)first;
          int extra = u >= 0x80 ? ((u & 0xE0) == 0xE0 ? ((u & 0xF0) == 0xF0 ? 3 : 2) : 1) : 0;
          for (int k = 0; k < extra && *p; k++) chunk[i++] = *p++;
          col++;
        };
        copyChar(c);
        while (col < maxCol && *p && *p != 0x0c && *p != '\t' && *p != '\n' && *p != ' ') copyChar(*p++);
        // The break goes out before the chunk, so a word that reaches the limit moves down instead
        // of being cut. Take a word of 12 characters at column 100: copying stops after 8 of them
        // at column 108, the line is broken, those 8 are written, and the remaining 4 follow
        // directly as the next chunk.
        if (col >= maxCol)
        {
          t << "\n      ";
          col = 0;
        }
        chunk[i] = 0;
        reportUnsettable(filterLatexString(t, chunk, insideTabbing, true, false), fileName, 0);
        break;
      }
    }
  }
}

// Writes the sort key of an index entry, the part before "@". Ordinary characters are gathered
// into runs and escaped together, so multi-byte characters reach docify() in one piece. A null
// name writes nothing.
void LatexGenerator::escapeLabelName(const char *s)
{
  if (s == 0) return;
  QCString run;
  for (const char *p = s; *p; p++)
  {
    char c = *p;
    // Apart from "%", which is handled here, the characters tested must be those that
    // writeIndexSpecial() knows. Its result is not looked at below, so one it does not know would
    // vanish from the key.
    if (c != '%' && c != '!' && c != '@' && c != '"' && c != '|')
    {
      run += c;
      continue;
    }
    // The run so far must go out before the special character, or the text would change its order.
    // The call after the loop writes what follows the last special character.
    docify(run);
    run.resize(0);
    if (c == '%')
      t << "\\%";
    else
      writeIndexSpecial(t, c);
  }
  docify(run);
}

void LatexGenerator::escapeMakeIndexChars(const char *s)
{
  if (s == 0) return;
  QCString run;
  for (const char *p = s; *p; p++)
  {
    char c = *p;
    if (c != '[' && c != ']' && c != '!' && c != '@' && c != '"' && c != '|')
    {
      run += c;
      continue;
    }
    docify(run);
    run.resize(0);
    // Square brackets are the characters writeIndexSpecial() declines. They go out bare and past
    // docify(), so the brackets of "operator[]" appear in the entry as they are.
    if (!writeIndexSpecial(t, c)) t << c;
  }
  docify(run);
}

//---------------------------------------------------------------------------
// refman.tex

void LatexGenerator::startIndexSection(IndexSections is)
{
  // Opens a heading and leaves its brace open for the title, which the caller writes next;
  // endIndexSection() must follow with the same section to close it. Compact output is an article
  // and has no chapters, so its headings begin at \section.
  const bool compact = options().COMPACT_LATEX;
  const QCString header = options().LATEX_HEADER;
  const char *heading = compact ? "\\section{" : "\\chapter{";
  switch (is)
  {
    case isTitlePageStart:
      // A user header takes the place of all three default parts and is written whole at this
      // point. The title page steps that follow therefore write nothing if it is set, and the file
      // has to bring \documentclass and \begin{document} itself.
      if (header.isEmpty())
        writeDefaultHeaderPart1(t);
      else
        t << userTemplate(header);
      break;
    case isTitlePageAuthor:
      if (header.isEmpty()) writeDefaultHeaderPart2(t);
      break;
    case isMainPage:
    case isModuleIndex:
    case isDirIndex:
    case isNamespaceIndex:
    case isClassHierarchyIndex:
    case isCompoundIndex:
    case isFileIndex:
    case isPageIndex:
    case isExampleDocumentation:
    case isPageDocumentation: t << heading; break;
    // From here on a heading depends on there being something to list. endIndexSection() closes
    // the brace along with the first object it writes, so an unconditional heading would stay open
    // for an empty list.
    case isModuleDocumentation:
      if (anyEligible(Lumenta::groupSDict)) t << heading;
      break;
    case isDirDocumentation:
      if (anyEligible(Lumenta::directories)) t << heading;
      break;
    case isNamespaceDocumentation:
      if (anyEligible(Lumenta::namespaceSDict)) t << heading;
      break;
    case isClassDocumentation:
      if (anyEligible(Lumenta::classSDict)) t << heading;
      break;
    case isFileDocumentation:
      if (anyEligibleFile()) t << heading;
      break;
    case isPageDocumentation2:
    case isEndIndex: break;
  }
}

void LatexGenerator::endIndexSection(IndexSections is)
{
  const Options &o = options();
  switch (is)
  {
    case isTitlePageStart: break;
    case isTitlePageAuthor:
      if (o.LATEX_HEADER.isEmpty()) writeDefaultHeaderPart3(t);
      break;
    case isMainPage:
      // The label goes directly behind the closed heading so that it takes that heading's number.
      // The main page's text is read in from its own file.
      t << "}\n\\label{index}";
      if (options().PDF_HYPERLINKS) t << "\\hypertarget{index}{}";
      t << "\\input{"
        << "index"
        << "}\n";
      break;
    case isModuleIndex: t << "}\n\\input{modules}\n"; break;
    case isDirIndex: t << "}\n\\input{dirs}\n"; break;
    case isNamespaceIndex: t << "}\n\\input{namespaces}\n"; break;
    case isClassHierarchyIndex: t << "}\n\\input{hierarchy}\n"; break;
    case isCompoundIndex: t << "}\n\\input{annotated}\n"; break;
    case isFileIndex: t << "}\n\\input{files}\n"; break;
    case isPageIndex: t << "}\n\\input{pages}\n"; break;
    case isModuleDocumentation: writeInputs(t, Lumenta::groupSDict, "\\include"); break;
    case isDirDocumentation: writeInputs(t, Lumenta::directories, "\\input"); break;
    case isNamespaceDocumentation: writeInputs(t, Lumenta::namespaceSDict, "\\input"); break;
    case isClassDocumentation: writeInputs(t, Lumenta::classSDict, "\\input"); break;
    case isFileDocumentation:
    {
      // Follows the pattern of writeInputs(), with the first file closing the heading. It is
      // written out here because a file's listing has to come right after its documentation.
      bool first = true;
      forEligibleFiles([&](FileDef *fd) {
        if (first)
          t << "}\n\\input{" << latexFileName(fd->getOutputFileBase()) << "}\n";
        else
          t << "\\input"
            << "{" << latexFileName(fd->getOutputFileBase()) << "}\n";
        first = false;
        // linksAbsentListing() decides by the same two switches whether a link to a listing is
        // possible. Changing the condition in one place only gives links to listings that are not
        // in the manual, or listings that are not linked.
        if (o.SOURCE_BROWSER && m_prettyCode && fd->generateSourceFile())
          t << "\\input{" << latexFileName(fd->getSourceFileBase()) << "}\n";
      });
      break;
    }
    case isExampleDocumentation:
    {
      // The example heading was opened without a condition, so it is closed even if there are no
      // examples at all.
      t << "}\n";
      if (Lumenta::exampleSDict == 0) break;
      PageSDict::Iterator pdi(*Lumenta::exampleSDict);
      for (; pdi.current(); ++pdi) t << "\\input{" << latexFileName(pdi.current()->getOutputFileBase()) << "}\n";
      break;
    }
    // Closes the heading and no more; the \input line of a page is written by writePageLink().
    case isPageDocumentation: t << "}\n"; break;
    case isPageDocumentation2: break;
    case isEndIndex:
      // A user footer replaces the default one entirely, bibliography and index included, and so
      // has to end the document itself.
      if (o.LATEX_FOOTER.isEmpty())
        writeDefaultFooter(t);
      else
        t << userTemplate(o.LATEX_FOOTER);
      break;
  }
}

void LatexGenerator::writePageLink(const char *name, bool)
{
  t << "\\input"
    << "{" << latexFileName(name) << "}\n";
}
void LatexGenerator::startProjectNumber() { t << "\\\\[1ex]\\large "; }
void LatexGenerator::endProjectNumber() {}
void LatexGenerator::lastIndexPage() {}

//---------------------------------------------------------------------------
// Paragraphs, text style and lists

void LatexGenerator::paragraphBreak()
{
  // A blank line ends a paragraph, and LaTeX stops with an error if that happens inside the
  // argument of a heading command. While such an argument is open a blank takes its place.
  if (m_oneParagraph)
    t << " ";
  else
    t << endl << endl;
}

void LatexGenerator::startParagraph() { paragraphBreak(); }
void LatexGenerator::endParagraph() { paragraphBreak(); }
void LatexGenerator::writeRuler() { paragraphBreak(); }
// The starred form keeps a page break from falling right after the line. Inside a tabbing
// environment the plain form ends the row.
void LatexGenerator::lineBreak(const char *) { t << (insideTabbing ? "\\\\\n" : "\\\\*\n"); }
// In a tabbing environment "\>" jumps to the next tab stop; in running text "~" is a blank at
// which the line may not break.
void LatexGenerator::writeNonBreakableSpace(int) { t << (insideTabbing ? "\\>" : "~"); }
void LatexGenerator::startBold() { t << "{\\bfseries "; }
void LatexGenerator::endBold() { t << "}"; }
void LatexGenerator::startTypewriter() { t << "{\\ttfamily "; }
void LatexGenerator::endTypewriter() { t << "}"; }
void LatexGenerator::startEmphasis() { t << "{\\em "; }
void LatexGenerator::endEmphasis() { t << "}"; }
// A switch and not a group: endSmall() goes back to the normal size, whatever size was in force
// before.
void LatexGenerator::startSmall() { t << "\\footnotesize "; }
void LatexGenerator::endSmall() { t << "\\normalsize "; }
void LatexGenerator::startCenter() { t << "\\begin{center}" << endl; }
void LatexGenerator::endCenter() { t << "\\end{center}" << endl; }
void LatexGenerator::writeLatexSpacing() { t << "\\hspace{0.3cm}"; }

void LatexGenerator::startItemList() { t << "\\begin{LumeCompactItemize}" << endl; }
void LatexGenerator::endItemList() { t << "\\end{LumeCompactItemize}" << endl; }
void LatexGenerator::startItemListItem() { t << "\\item " << endl; }
void LatexGenerator::endItemListItem() {}
void LatexGenerator::startIndexList() { t << "\\begin{LumeCompactList}" << endl; }
void LatexGenerator::endIndexList() { t << "\\end{LumeCompactList}" << endl; }
void LatexGenerator::startIndexListItem() {}
void LatexGenerator::endIndexListItem() {}
void LatexGenerator::startDescription() { t << "\\begin{description}" << endl; }

void LatexGenerator::endDescription()
{
  t << "\\end{description}" << endl;
  firstDescItem = true;
}

void LatexGenerator::startDescItem()
{
  // endDescItem() uses this flag to see whether the label is still open. The first end call after
  // a start closes it with "]"; a further one without a new start writes a line break instead.
  firstDescItem = true;
  t << "\\item[";
  m_oneParagraph = true;
}

void LatexGenerator::endDescItem()
{
  m_oneParagraph = false;
  if (firstDescItem)
  {
    t << "]" << endl;
    firstDescItem = false;
  }
  else
  {
    lineBreak(0);
  }
}

void LatexGenerator::startDescForItem() { t << "\\par" << endl; }
void LatexGenerator::endDescForItem() {}

// Nests two environments, Desc around description, and endDescTable() closes them in the opposite
// order. Without a file name the title is set as plain text, not as a link.
void LatexGenerator::startDescTable(const char *title)
{
  startSimpleSect(EnumValues, 0, 0, title);
  startDescForItem();
  t << "\\begin{description}" << endl;
}

void LatexGenerator::endDescTable()
{
  t << "\\end{description}" << endl;
  endDescForItem();
  endSimpleSect();
}

// The inner braces protect the label: a "]" within the title would otherwise end the optional
// argument of \item early. endDescTableTitle() closes both.
void LatexGenerator::startDescTableTitle() { t << "\\item[{\\em " << endl; }
void LatexGenerator::endDescTableTitle() { t << "}]"; }
void LatexGenerator::startDescTableData() {}
void LatexGenerator::endDescTableData() {}

//---------------------------------------------------------------------------
// Titles and headers

void LatexGenerator::startTitleHead(const char *fileName)
{
  // With targets on, the whole heading becomes the second argument of \hypertarget, and
  // endTitleHead() closes it under the same test. Both calls must therefore agree on whether there
  // is a file name, or the braces no longer match.
  if (targetsOn() && fileName) t << "\\hypertarget{" << latexLabel(fileName, 0) << "}{";
  t << (options().COMPACT_LATEX ? "\\subsection{" : "\\section{");
  m_oneParagraph = true;
}

void LatexGenerator::endTitleHead(const char *fileName, const char *name)
{
  m_oneParagraph = false;
  t << "}" << endl;
  if (name)
  {
    // An index entry has the form key@{text}: makeindex sorts by the part before "@" and prints
    // the part after it. Both come from the same name but are escaped by different rules.
    t << "\\label{" << latexLabel(fileName, 0) << "}\\index{";
    escapeLabelName(name);
    t << "@{";
    escapeMakeIndexChars(name);
    t << "}}" << endl;
  }
  if (targetsOn() && fileName) t << "}" << endl;
}

void LatexGenerator::startTitle()
{
  t << (options().COMPACT_LATEX ? "\\subsection{" : "\\section{");
  m_oneParagraph = true;
}

void LatexGenerator::endTitle()
{
  m_oneParagraph = false;
  t << "}";
}

void LatexGenerator::startGroupHeader(int extraIndentLevel)
{
  // Compact output moves headings one level down. An indent level of 1 gives \subsubsection
  // normally and \paragraph in compact output; level 0 gives \subsection or \subsubsection.
  int level = extraIndentLevel + (options().COMPACT_LATEX ? 1 : 0);
  switch (level)
  {
    case 1: t << "\\subsubsection{"; break;
    case 2: t << "\\paragraph{"; break;
    case 3: t << "\\subparagraph*{"; break;
    default: t << "\\subsection{"; break;
  }
  // While this is set the link writers use bold text instead of \hyperlink, so the heading's
  // argument contains no links. endGroupHeader() must clear it, or later links on the page are
  // lost as well.
  disableLinks = true;
  m_oneParagraph = true;
}

void LatexGenerator::endGroupHeader(int)
{
  disableLinks = false;
  m_oneParagraph = false;
  t << "}" << endl;
}

void LatexGenerator::startMemberHeader(const char *)
{
  // The starred forms give the heading no number and no line in the table of contents.
  t << (options().COMPACT_LATEX ? "\\subsubsection*{" : "\\subsection*{");
  disableLinks = true;
  m_oneParagraph = true;
}

void LatexGenerator::endMemberHeader()
{
  disableLinks = false;
  m_oneParagraph = false;
  t << "}" << endl;
}

void LatexGenerator::startInlineHeader() { t << (options().COMPACT_LATEX ? "\\paragraph*{" : "\\subsubsection*{"); }

void LatexGenerator::endInlineHeader() { t << "}" << endl; }
void LatexGenerator::startSubsection() { t << "\\subsection*{"; }
void LatexGenerator::endSubsection() { t << "}" << endl; }
void LatexGenerator::startSubsubsection() { t << "\\subsubsection*{"; }
void LatexGenerator::endSubsubsection() { t << "}" << endl; }

//---------------------------------------------------------------------------
// Member lists

void LatexGenerator::startMemberList()
{
  // Inside an anonymous scope the members are rows of a tabbing environment, which has no room for
  // a list, so both ends of the list are left out there.
  if (!insideTabbing) t << "\\begin{LumeCompactItemize}" << endl;
}

void LatexGenerator::endMemberList()
{
  if (!insideTabbing) t << "\\end{LumeCompactItemize}" << endl;
}

void LatexGenerator::startMemberItem(const char *, int annoType, const char *)
{
  if (insideTabbing) return;
  t << "\\item " << endl;
  // Remembered until endMemberItem(), so that the two template parameter calls in between take the
  // same decision. They open and close a group for the small type, and a change half way would
  // unbalance it.
  templateMemberItem = (annoType == 3);
}

void LatexGenerator::endMemberItem()
{
  if (insideTabbing) t << "\\\\";
  templateMemberItem = false;
  t << endl;
}

void LatexGenerator::startMemberTemplateParams()
{
  if (templateMemberItem) t << "{\\footnotesize ";
}

void LatexGenerator::endMemberTemplateParams(const char *, const char *)
{
  if (templateMemberItem) t << "}\\\\";
}

void LatexGenerator::startMemberDescription(const char *, const char *)
{
  if (!insideTabbing)
  {
    t << "\\begin{LumeCompactList}\\small\\item\\em ";
    return;
  }
  // Indents the description below its member: two tab stops plus the depth of the scope, so a
  // scope at depth 1 gets three jumps. The group opened here is closed by endMemberDescription(),
  // which also ends the row; insideTabbing must not change between the two.
  for (int i = 0; i < m_indent + 2; i++) t << "\\>";
  t << "{\\em ";
}

void LatexGenerator::endMemberDescription() { t << (insideTabbing ? "}\\\\\n" : "\\end{LumeCompactList}"); }

void LatexGenerator::startAnonTypeScope(int indent)
{
  // Only the outermost scope opens the environment, since tabbing cannot be nested; inner scopes
  // change just the indent. The \kill line sets the tab stops without being printed, and "\>" can
  // jump no further than the stops it defines.
  if (indent == 0)
  {
    t << "\\begin{tabbing}" << endl;
    t << "xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=xx\\=\\kill" << endl;
    insideTabbing = true;
  }
  m_indent = indent;
}

void LatexGenerator::endAnonTypeScope(int indent)
{
  // The call with indent 0 pairs with the one that opened the environment. After it members are
  // written as list items again.
  if (indent == 0)
  {
    t << endl << "\\end{tabbing}";
    insideTabbing = false;
  }
  m_indent = indent;
}

void LatexGenerator::startMemberGroupHeader(bool hasHeader)
{
  // endMemberGroup() must be given the same value, because it closes this environment under the
  // same condition.
  if (hasHeader) t << "\\begin{Indent}";
  t << "{\\bf ";
}

void LatexGenerator::endMemberGroupHeader() { t << "}\\par" << endl; }
void LatexGenerator::startMemberGroupDocs() { t << "{\\em "; }
void LatexGenerator::endMemberGroupDocs() { t << "}"; }
void LatexGenerator::startMemberGroup() {}

void LatexGenerator::endMemberGroup(bool hasHeader)
{
  if (hasHeader) t << "\\end{Indent}";
  t << endl;
}

//---------------------------------------------------------------------------
// Member documentation

void LatexGenerator::startMemberDoc(const char *clname, const char *memname, const char *, const char *title,
                                    bool showInline)
{
  const bool hasClass = clname && *clname;
  // A member without a name, or with one that starts with "@", gets no index entry.
  if (memname && *memname && memname[0] != '@')
  {
    // With a class the member is entered twice, so it can be looked up from either side. For Foo
    // and bar the entries are Foo@{Foo}!bar@{bar} here and bar@{bar}!Foo@{Foo} below, where "!"
    // separates entry and sub-entry.
    if (hasClass)
    {
      t << "\\index{";
      escapeLabelName(clname);
      t << "@{";
      escapeMakeIndexChars(clname);
      t << "}!";
      escapeLabelName(memname);
      t << "@{";
      escapeMakeIndexChars(memname);
      t << "}}" << endl;
    }
    t << "\\index{";
    escapeLabelName(memname);
    t << "@{";
    escapeMakeIndexChars(memname);
    t << "}";
    if (hasClass)
    {
      // The sub-entry is quoted as every entry is: a "|" in a template
      // argument would otherwise end the entry for makeindex.
      t << "!";
      escapeLabelName(clname);
      t << "@{";
      escapeMakeIndexChars(clname);
      t << "}";
    }
    t << "}" << endl;
  }
  static const char *const levels[] = {"subsubsection", "paragraph", "subparagraph", "subparagraph"};
  // Gives 0 to 3: inline members go down two levels and compact output one more. Both of the last
  // two map to subparagraph because LaTeX has no command below it.
  int level = (showInline ? 2 : 0) + (options().COMPACT_LATEX ? 1 : 0);
  t << "\\" << levels[level];
  // The contents line shows the title as text, not as an index key.
  t << "[{";
  docify(title);
  t << "}]";
  // Opens the heading's main argument, which endMemberDoc() closes. The stretchable right margin
  // lets long signatures break without being spaced out to full width.
  t << "{\\setlength{\\rightskip}{0pt plus 5cm}";
  disableLinks = true;
  m_oneParagraph = true;
}

void LatexGenerator::endMemberDoc(bool)
{
  disableLinks = false;
  m_oneParagraph = false;
  t << "}";
}

void LatexGenerator::startMemberDocPrefixItem() {}
void LatexGenerator::endMemberDocPrefixItem() {}
void LatexGenerator::startMemberDocName(bool) {}
void LatexGenerator::endMemberDocName() {}
void LatexGenerator::startMemberDocList() {}
void LatexGenerator::endMemberDocList() {}
void LatexGenerator::startMemberSections() {}
void LatexGenerator::endMemberSections() {}
void LatexGenerator::startHeaderSection() {}
void LatexGenerator::endHeaderSection() {}
void LatexGenerator::startMemberSubtitle() {}
void LatexGenerator::endMemberSubtitle() {}
void LatexGenerator::startMemberDeclaration() {}
void LatexGenerator::endMemberDeclaration(const char *, const char *) {}
void LatexGenerator::insertMemberAlign(bool) {}

void LatexGenerator::startParameterList(bool openBracket)
{
  if (openBracket) t << "(";
  t << endl << "\\begin{LumeParamCaption}" << endl;
}

void LatexGenerator::startParameterType(bool first, const char *key)
{
  t << "\\item[{";
  // The separator belongs to the label of the parameter after it, so the first parameter gets
  // none.
  if (!first && key) t << key;
}

void LatexGenerator::endParameterType() { t << "}]"; }
void LatexGenerator::startParameterName(bool) { t << "{"; }

void LatexGenerator::endParameterName(bool last, bool, bool closeBracket)
{
  t << "}" << endl;
  // The environment opened by startParameterList() ends with the last parameter, and
  // endParameterList() has nothing left to do. The caller must therefore set the flag for the last
  // parameter and for no other.
  if (last)
  {
    t << "\\end{LumeParamCaption}" << endl;
    if (closeBracket) t << ")";
  }
}

void LatexGenerator::endParameterList() {}

void LatexGenerator::exceptionEntry(const char *prefix, bool closeBracket)
{
  if (prefix)
    t << " " << prefix;
  else if (closeBracket)
    t << ")";
  t << " ";
}

void LatexGenerator::startSimpleSect(SectionTypes, const char *file, const char *anchor, const char *title)
{
  t << "\\begin{Desc}\n\\item[";
  if (file)
    writeObjectLink(0, file, anchor, title);
  else
    docify(title);
  t << "]";
}

void LatexGenerator::endSimpleSect() { t << "\\end{Desc}" << endl; }

void LatexGenerator::startParamList(ParamListTypes, const char *title)
{
  t << "\\begin{Desc}\n\\item[";
  docify(title);
  t << "]";
}

void LatexGenerator::endParamList() { t << "\\end{Desc}" << endl; }

void LatexGenerator::startConstraintList(const char *header)
{
  t << "\\begin{Desc}\n\\item[";
  docify(header);
  t << "]";
  t << "\\begin{description}" << endl;
}

// The label is put together by several calls. For a parameter T with the type C they yield
// "\item[{\em T} : {\em C}]": startConstraintType() closes the group opened here, so leaving out
// the type would leave the label open.
void LatexGenerator::startConstraintParam() { t << "\\item[{\\em "; }
void LatexGenerator::endConstraintParam() {}
void LatexGenerator::startConstraintType() { t << "} : {\\em "; }
void LatexGenerator::endConstraintType() { t << "}]"; }
void LatexGenerator::startConstraintDocs() {}
void LatexGenerator::endConstraintDocs() {}

void LatexGenerator::endConstraintList()
{
  t << "\\end{description}" << endl;
  t << "\\end{Desc}" << endl;
}

void LatexGenerator::startMemberDocSimple()
{
  t << "\\begin{LumeFields}{";
  // The argument is the table's title. The rows have three cells, type, name and description: the
  // end calls of the first two write "&", and the third ends the row with a rule.
  docify(theTranslator->trCompoundMembers());
  t << "}" << endl;
}

void LatexGenerator::endMemberDocSimple() { t << "\\end{LumeFields}" << endl; }
void LatexGenerator::startInlineMemberType() {}
void LatexGenerator::endInlineMemberType() { t << "&" << endl; }
void LatexGenerator::startInlineMemberName() {}
void LatexGenerator::endInlineMemberName() { t << "&" << endl; }
void LatexGenerator::startInlineMemberDoc() {}
void LatexGenerator::endInlineMemberDoc() { t << "\\\\\n\\hline\n" << endl; }
void LatexGenerator::startLabels() { t << "\\hspace{0.3cm}"; }

void LatexGenerator::writeLabel(const char *l, bool isLast)
{
  t << "{\\ttfamily [" << l << "]}";
  if (!isLast) t << ", ";
}

void LatexGenerator::endLabels() {}

//---------------------------------------------------------------------------
// Graphs and diagrams

void LatexGenerator::startClassDiagram() {}
void LatexGenerator::endClassDiagram(const ClassDiagram &d, const char *fileName, const char *)
{
  d.writeFigure(t, dir, fileName);
}
// The dot graphs write their own figure (or the marker the dot phase
// replaces by it) into the page; the manual has no graphical hierarchy.
void LatexGenerator::startDotGraph() { t << endl << endl; }
void LatexGenerator::endDotGraph(const DotClassGraph &g)
{
  g.writeGraph(t, EPS, dir, fileName, relPath, TRUE, TRUE, -1);
}
void LatexGenerator::startInclDepGraph() {}
void LatexGenerator::endInclDepGraph(const DotInclDepGraph &g)
{
  g.writeGraph(t, EPS, dir, fileName, relPath, TRUE, -1);
}
void LatexGenerator::startCallGraph() {}
void LatexGenerator::endCallGraph(const DotCallGraph &g) { g.writeGraph(t, EPS, dir, fileName, relPath, TRUE, -1); }
void LatexGenerator::startGroupCollaboration() {}
void LatexGenerator::endGroupCollaboration(const DotGroupCollaboration &g)
{
  g.writeGraph(t, EPS, dir, fileName, relPath, TRUE, -1);
}
void LatexGenerator::startDirDepGraph() {}
void LatexGenerator::endDirDepGraph(const DotDirDeps &g) { g.writeGraph(t, EPS, dir, fileName, relPath, TRUE, -1); }
void LatexGenerator::writeGraphicalHierarchy(const DotGfxHierarchyTable &) {}

//---------------------------------------------------------------------------
// Operations without LaTeX output

void LatexGenerator::writeSearchInfo() {}
void LatexGenerator::writeFooter(const char *) {}
void LatexGenerator::startQuickIndices() {}
void LatexGenerator::endQuickIndices() {}
void LatexGenerator::writeSplitBar(const char *) {}
void LatexGenerator::writeNavigationPath(const char *) {}
void LatexGenerator::writeLogo() {}
void LatexGenerator::writeQuickLinks(bool, HighlightedItem, const char *) {}
void LatexGenerator::writeSummaryLink(const char *, const char *, const char *, bool) {}
void LatexGenerator::startContents() {}
void LatexGenerator::endContents() {}
void LatexGenerator::startTextBlock(bool) {}
void LatexGenerator::endTextBlock(bool) {}
void LatexGenerator::startIndent() {}
void LatexGenerator::endIndent() {}
void LatexGenerator::writeSynopsis() {}
void LatexGenerator::writeInheritedSectionTitle(const char *, const char *, const char *, const char *, const char *,
                                                const char *)
{
}

//---------------------------------------------------------------------------
// Links

// The pages link a file's listing ("..._source", a name no other page
// carries) whatever the LaTeX switches; the manual holds listings only with
// SOURCE_BROWSER and LATEX_SOURCE_CODE, and a link to an absent one goes
// nowhere.
bool LatexGenerator::linksAbsentListing(const char *f) const
{
  // With both switches on the manual contains the listings, so no link needs to be held back.
  if (options().SOURCE_BROWSER && m_prettyCode) return false;
  QCString name = f;
  // Only the end of the name counts, so f must come without an extension: "foo_8h_source" is
  // recognised, "foo_8h_source.tex" is not.
  return name.right(7) == "_source";
}

void LatexGenerator::writeObjectLink(const char *ref, const char *f, const char *anchor, const char *name)
{
  // A link needs its target in this manual, so a reference with a non-null ref is set in bold
  // instead, as are names inside headings. The text is escaped either way.
  if (!disableLinks && ref == 0 && options().PDF_HYPERLINKS && !linksAbsentListing(f))
  {
    t << "\\hyperlink{" << latexLabel(f, anchor) << "}{";
    docify(name);
    t << "}";
    return;
  }
  t << "{\\bf ";
  docify(name);
  t << "}";
}

void LatexGenerator::startTextLink(const char *f, const char *anchor)
{
  // Either branch opens exactly one group for the link text, so endTextLink() can close it without
  // knowing which was taken.
  if (disableLinks || !options().PDF_HYPERLINKS || linksAbsentListing(f))
  {
    t << "{\\bf ";
    return;
  }
  // The label is built with the same third argument as in startLumeAnchor(); with a different one
  // the link and its target would not carry the same name.
  t << "\\hyperlink{" << latexLabel(f, anchor, true) << "}{";
}

void LatexGenerator::endTextLink() { t << "}"; }

void LatexGenerator::startHtmlLink(const char *url)
{
  // With hyperlinks the group opened below becomes the second argument of \href; without them it
  // is an ordinary group around the text. endHtmlLink() closes it in both cases.
  if (options().PDF_HYPERLINKS)
  {
    t << "\\href{";
    writeLatexHrefUrl(t, url);
    t << "}";
  }
  t << "{\\tt ";
}

void LatexGenerator::endHtmlLink() { t << "}"; }
void LatexGenerator::startPageRef() { t << " \\lumeref{}{"; }

// References name what the labels name: the file-name part of the page, so
// that they resolve with CREATE_SUBDIRS too.
void LatexGenerator::endPageRef(const char *clname, const char *anchor)
{
  t << "}{" << latexLabel(clname, anchor, true) << "}";
}

void LatexGenerator::writeCodeLink(const char *ref, const char *f, const char *anchor, const char *name, const char *)
{
  int l = name ? (int)qstrlen(name) : 0;
  // A name that would pass column 80 goes to a new line as a whole: 10 characters at column 75
  // move down, at column 70 they just fit. The break is written before the link is opened, so it
  // stays out of the link text.
  if (col + l > 80)
  {
    t << "\n      ";
    col = 0;
  }
  bool link = !disableLinks && ref == 0 && targetsOn() && !linksAbsentListing(f);
  if (link) t << "\\hyperlink{" << latexLabel(f, anchor) << "}{";
  // A name without its link is code text all the same: escaped like the
  // rest of the listing. Its columns are counted once, below.
  int start = col;
  codify(name);
  col = start;
  if (link) t << "}";
  col += l;
}

//---------------------------------------------------------------------------
// Anchors, labels and sections

void LatexGenerator::startLumeAnchor(const char *fName, const char *, const char *anchor, const char *, const char *)
{
  if (!targetsOn()) return;
  t << "\\hypertarget{" << latexLabel(fName, anchor, true) << "}{";
}

void LatexGenerator::endLumeAnchor(const char *fName, const char *anchor)
{
  // Closes the group that startLumeAnchor() opened under the same test. The label is written
  // whatever the switches are, because page references need it without hyperlinks too.
  if (targetsOn()) t << "}";
  t << "\\label{" << latexLabel(fName, anchor, true) << "}" << endl;
}

void LatexGenerator::writeAnchor(const char *fName, const char *name)
{
  // The label is made from the name alone, while the target below includes the file. References
  // have to be built in the same way as the one they point to.
  t << "\\label{" << latexLabel(0, name) << "}" << endl;
  if (!targetsOn()) return;
  t << "\\hypertarget{" << latexLabel(fName, name) << "}{}" << endl;
}

void LatexGenerator::startCodeAnchor(const char *name)
{
  // The target's text is empty, so nothing remains open and endCodeAnchor() has nothing to close.
  if (targetsOn()) t << "\\hypertarget{" << latexLabel(name, 0) << "}{}";
}

void LatexGenerator::endCodeAnchor() {}
void LatexGenerator::writeCodeAnchor(const char *) {}

void LatexGenerator::startSection(const char *lab, const char *, SectionInfo::SectionType type)
{
  if (targetsOn()) t << "\\hypertarget{" << latexLabel(lab, 0) << "}{}";
  // The backslash is written once here and the cases add just the command name. Compact output
  // goes one level lower, so a Section becomes \subsubsection instead of \subsection. A Paragraph
  // is a subparagraph in both, as there is no lower command.
  t << "\\";
  const bool compact = options().COMPACT_LATEX;
  switch (type)
  {
    case SectionInfo::Page: t << (compact ? "subsection" : "section"); break;
    case SectionInfo::Section: t << (compact ? "subsubsection" : "subsection"); break;
    case SectionInfo::Subsection: t << (compact ? "paragraph" : "subsubsection"); break;
    case SectionInfo::Subsubsection: t << (compact ? "subparagraph" : "paragraph"); break;
    case SectionInfo::Paragraph: t << "subparagraph"; break;
    default: ASSERT(0); break;
  }
  t << "{";
  m_oneParagraph = true;
}

void LatexGenerator::endSection(const char *lab, SectionInfo::SectionType)
{
  m_oneParagraph = false;
  // The label follows the heading directly, so that a reference to it yields this section's number
  // and not that of an earlier one.
  t << "}\\label{" << latexLabel(0, lab) << "}" << endl;
}

//---------------------------------------------------------------------------
// Index entries

void LatexGenerator::addIndexItem(const char *s1, const char *s2)
{
  // Without a first level there is no entry at all. The second is optional: "a" and "b" give
  // \index{a@{a}!b@{b}}, "a" alone gives \index{a@{a}}.
  if (s1 == 0) return;
  t << "\\index{";
  escapeLabelName(s1);
  t << "@{";
  escapeMakeIndexChars(s1);
  t << "}";
  if (s2)
  {
    t << "!";
    escapeLabelName(s2);
    t << "@{";
    escapeMakeIndexChars(s2);
    t << "}";
  }
  t << "}";
}

void LatexGenerator::startIndexItem(const char *ref, const char *fn)
{
  t << "\\item ";
  // endIndexItem() repeats this test to know whether a contents line is open, so it must be given
  // the same ref and fn.
  if (ref == 0 && fn)
  {
    t << "\\contentsline{section}{";
    m_oneParagraph = true;
  }
}

void LatexGenerator::endIndexItem(const char *ref, const char *fn)
{
  if (ref == 0 && fn) endContentsLine(fn);
}

void LatexGenerator::startIndexKey()
{
  // The argument opened here takes in the key and the value together. endIndexValue() closes it,
  // and until then a brief description is reduced to one paragraph.
  t << "\\item\\contentsline{section}{";
  m_oneParagraph = true;
}
void LatexGenerator::endIndexKey() {}

void LatexGenerator::startIndexValue(bool hasBrief)
{
  t << " ";
  if (hasBrief) t << "\\\\*";
}

void LatexGenerator::endIndexValue(const char *name, bool) { endContentsLine(name); }

void LatexGenerator::writeStartAnnoItem(const char *, const char *, const char *path, const char *name)
{
  t << "\\item\\contentsline{section}{\\bf ";
  m_oneParagraph = true;
  if (path) docify(path);
  docify(name);
  t << "} ";
}

void LatexGenerator::writeEndAnnoItem(const char *name) { endContentsLine(name); }

// Closes a contents line with the page number of its target.
void LatexGenerator::endContentsLine(const char *name)
{
  m_oneParagraph = false;
  // Closes the text, then supplies the page number as a reference, which LaTeX resolves on a later
  // run. The empty group at the end is the fourth argument that \contentsline has under hyperref;
  // without hyperref it prints nothing.
  t << "}{\\pageref{" << latexLabel(name, 0) << "}}{}" << endl;
}

//---------------------------------------------------------------------------
// Source code

void LatexGenerator::startCodeFragment() { t << "\n\\begin{LumeCode}\n"; }
void LatexGenerator::endCodeFragment() { t << "\\end{LumeCode}\n"; }
void LatexGenerator::startCodeLine(bool) { col = 0; }
// Goes through codify() so that the column is reset together with the line end.
void LatexGenerator::endCodeLine() { codify("\n"); }
// The class name is used directly as a colour name, so LaTeX must know a colour by that name.
void LatexGenerator::startFontClass(const char *name) { t << "\\textcolor{" << name << "}{"; }
void LatexGenerator::endFontClass() { t << "}"; }
void LatexGenerator::setCurrentDoc(Definition *, const char *, bool) {}
void LatexGenerator::addWord(const char *, bool) {}

void LatexGenerator::writeLineNumber(const char *ref, const char *fileName, const char *anchor, int l)
{
  // Without pretty listings the bare number is enough; no anchors are written, and links to
  // listings are suppressed by linksAbsentListing().
  if (!m_prettyCode)
  {
    t << l << " ";
    return;
  }
  char lineNumber[30];
  snprintf(lineNumber, sizeof(lineNumber), "%05d", l);
  if (fileName && !sourceFileName.isEmpty())
  {
    QCString lineAnchor;
    lineAnchor.sprintf("_l%05d", l);
    lineAnchor.prepend(sourceFileName);
    // Marks this line as a target for others, while the number itself links to the documentation
    // given by fileName and anchor. The two are independent: without hyper-targets the number is
    // still written, as plain code text.
    startCodeAnchor(lineAnchor);
    writeCodeLink(ref, fileName, anchor, lineNumber, 0);
    endCodeAnchor();
  }
  else
  {
    codify(lineNumber);
  }
  t << " ";
}
