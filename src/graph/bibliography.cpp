// The citation page and the LaTeX bibliography.
#include "graph/bibliography.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "qstrlist.h"
#include "base/ftextstream.h"
#include "base/portable.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/cite.h"
#include "graph/workdir.h"
#include "model/symutil.h"
#include "translator/language.h"
#include "translator/translator.h"
#include "util/util.h"

namespace
{

// These three files live in the output directory during one citation run: generateCitationPage
// writes them before the script starts and removes them once the page is registered.
const char *k_workFile = "citelist.doc";
const char *k_scriptFile = "bib2xhtml.pl";
const char *k_styleFile = "lumenta.bst";

//! A CITE_BIB_FILES entry as a file name: ".bib" added when missing.
QCString bibFileName(const char *entry)
{
  QCString name = entry;
  // "refs" becomes "refs.bib" and "refs.bib" stays as it is. The comparison respects letter case,
  // so "refs.BIB" becomes "refs.BIB.bib".
  if (name.right(4) != ".bib") name += ".bib";
  return name;
}

QCString fileNameOf(const QCString &path)
{
  int slash = path.findRev('/');
  // "a/b/refs.bib" gives "refs.bib", a name without a slash is returned whole, and a path that
  // ends in a slash gives an empty name.
  return slash == -1 ? path : path.mid(slash + 1);
}

// Made absolute so that it can be compared as text with QFileInfo::dirPath(TRUE), which is
// absolute too.
QCString absoluteDir(const QCString &dir) { return QDir(QString::fromUtf8(dir)).absPath().utf8(); }

// The result is that of the commit, so true means the complete file was put in place. A size of 0
// skips the block write but still commits.
bool writeWhole(const QCString &name, const char *data, uint size)
{
  ReplaceFile f(err);
  if (!f.open(name, "could not open file %s for writing\n")) return false;
  if (size > 0) f.file().writeBlock(data, size);
  return f.commit();
}

bool writeResource(const QCString &name, const char *resource)
{
  const Resource *r = findResource(resource);
  // An unknown resource name yields an empty file, so a false result speaks of the writing and not
  // of the lookup.
  if (r == 0) return writeWhole(name, "", 0);
  return writeWhole(name, (const char *)r->data, r->size);
}

// Returns false when the file cannot be opened. A read error after that gives an empty text and
// still returns true.
bool readWhole(const QCString &name, std::string &text)
{
  QFile f(QString::fromUtf8(name));
  if (!f.open(IO_ReadOnly)) return false;
  uint size = (uint)QFileInfo(f).size();
  text.assign(size, '\0');
  int got = size > 0 ? f.readBlock(&text[0], size) : 0;
  f.close();
  // Cuts the text to the bytes really read, so a short read leaves no zero bytes at the end.
  text.resize(got > 0 ? (size_t)got : 0);
  return true;
}

bool sameContents(const QCString &a, const QCString &b)
{
  std::string ta, tb;
  // A file that cannot be read counts as different, so the caller reports it rather than taking
  // the two for equal.
  return readWhole(a, ta) && readWhole(b, tb) && ta == tb;
}

// Writes one \citation line per cited label inside an HTML comment, followed by an empty
// bibliography section. readBibliography later takes its text from between those same section
// markers.
void writeWorkFile(const CiteDict &dict, const QCString &name)
{
  QCString text = "<!-- BEGIN CITATIONS -->\n<!--\n";
  for (QDictIterator<CiteInfo> it(dict.entries()); it.current(); ++it)
    text += "\\citation{" + it.current()->label + "}\n";
  text += "-->\n<!-- END CITATIONS -->\n<!-- BEGIN BIBLIOGRAPHY -->\n<!-- END BIBLIOGRAPHY -->\n";
  writeWhole(name, text.data(), text.length());
}

//! The CITE_BIB_FILES that exist, in their order; each missing one is
//! reported.
std::vector<QFileInfo> existingBibFiles()
{
  std::vector<QFileInfo> files;
  const QStrList &bibFiles = options().CITE_BIB_FILES;
  for (QListIterator<char> it(bibFiles); const char *entry = it.current(); ++it)
  {
    QCString bibFile = bibFileName(entry);
    QFileInfo fi(QString::fromUtf8(bibFile));
    if (fi.exists())
      files.push_back(fi);
    else
      err("bib file %s not found!\n", bibFile.data());
  }
  return files;
}

//! Puts the bib files beside the script; the copies made, to be removed
//! again. A file of that name already in the output directory is the
//! user's: it is used and kept, never replaced.
void copyBibFilesToOutput(const QCString &outputDir, std::vector<QCString> &tempFiles)
{
  for (const QFileInfo &fi : existingBibFiles())
  {
    QCString bibFile = fi.filePath().utf8();
    // A bib file that already stands in the output directory needs no copy. Recording it as a
    // temporary file would make generateCitationPage delete the user's own file.
    if (fi.dirPath(TRUE).utf8() == outputDir) continue;
    QCString dest = outputDir + "/" + fi.fileName().utf8();
    if (QFileInfo(QString::fromUtf8(dest)).exists())
    {
      if (!sameContents(bibFile, dest))
        err("bib file %s not copied: the output directory already holds a different file %s\n", bibFile.data(),
            dest.data());
      continue;
    }
    // Recorded after a successful copy only, so the clean-up removes nothing that was not made
    // here.
    if (copyFile(bibFile, dest)) tempFiles.push_back(dest);
  }
}

void copyBibFilesToLatex()
{
  QCString latexDir = absoluteDir(options().LATEX_OUTPUT);
  for (const QFileInfo &fi : existingBibFiles())
  {
    // Unlike the copies in the output directory, these are not recorded for removal: the
    // \bibliography command names them without a directory, so they have to stay beside the
    // manual.
    if (fi.dirPath(TRUE).utf8() == latexDir) continue;
    copyFile(fi.filePath().utf8(), latexDir + "/" + fi.fileName().utf8());
  }
}

//! Runs the script in the output directory; false, with the warning, when
//! perl or bibtex could not run or failed.
bool runScript(const QCString &outputDir, const QCString &script, const QCString &workFile)
{
  // The bib names carry no directory and resolve because the script runs inside the output
  // directory. getListOfBibFiles has quoted each name already; quoting the joined list again would
  // turn it into a single argument.
  QCString args =
      portable_shellQuote(script) + " " + getListOfBibFiles(" ", FALSE) + " " + portable_shellQuote(workFile);
  int exitCode;
  {
    WorkingDirGuard guard(outputDir);
    fflush(stdout); // the script's output comes after ours
    portable_sysTimerStart();
    exitCode = portable_system("perl", args, FALSE);
    portable_sysTimerStop();
  }
  if (exitCode == 0) return true;
  QCString why;
  if (exitCode == PORTABLE_TIMED_OUT)
    why = portable_statusText(exitCode);
  else
    why.sprintf("exit code %d", exitCode);
  warn_uncond("citations cannot be rendered: the bibliography step failed (%s); cited labels are shown as written\n",
              why.data());
  return false;
}

} // namespace

QCString getListOfBibFiles(const QCString &sep, bool stripExtension)
{
  QCString result;
  const QStrList &bibFiles = options().CITE_BIB_FILES;
  for (QListIterator<char> it(bibFiles); const char *entry = it.current(); ++it)
  {
    QCString name = entry;
    // Without this, "refs.bib" would reach \bibliography with its extension, where BibTeX expects
    // the bare name "refs".
    if (stripExtension && name.right(4) == ".bib") name = name.left(name.length() - 4);
    if (!stripExtension) name = bibFileName(name);
    name = fileNameOf(name);
    // An entry that is just ".bib" is empty once stripped and would leave a stray separator in the
    // list.
    if (name.isEmpty()) continue;
    if (!result.isEmpty()) result += sep;
    result += stripExtension ? name : portable_shellQuote(name);
  }
  return result;
}

QCString readBibliography(CiteDict &dict, const QCString &workFile)
{
  static const char markA[] = "<a name=\"CITEREF_";
  static const size_t lenA = sizeof(markA) - 1;
  std::string text;
  if (!readWhole(workFile, text))
  {
    err("could not open file %s for reading\n", workFile.data());
    return QCString();
  }
  QCString page;
  bool insideBib = false;
  size_t p = 0;
  // Goes through the newline-terminated lines. Those between the two markers form the page, and
  // the marker lines themselves are left out.
  for (size_t e; (e = text.find('\n', p)) != std::string::npos; p = e + 1)
  {
    std::string line = text.substr(p, e - p);
    if (line.find("<!-- BEGIN BIBLIOGRAPHY") != std::string::npos)
      insideBib = true;
    else if (line.find("<!-- END BIBLIOGRAPH") != std::string::npos)
      insideBib = false;
    else if (insideBib)
      page += (line + "\n").c_str();
    if (!insideBib) continue;
    size_t i = line.find(markA), k = line.find("\">["), l = line.find("]</a>");
    if (i == std::string::npos || k == std::string::npos || l == std::string::npos) continue;
    // The three marks must follow one another as in <a name="CITEREF_key">[1]</a>. Another order
    // would make the lengths below wrap around, as they are unsigned.
    if (k < i + lenA || l < k + 2) continue;
    QCString label = line.substr(i + lenA, k - i - lenA).c_str();
    CiteInfo *ci = dict.find(label);
    // The bibliography may hold entries that the dictionary does not know; they stay in the page
    // text but number no label.
    if (ci == 0) continue;
    // Keeps the brackets: k + 2 is the position of "[" and l that of "]", so the stored text is
    // "[1]".
    ci->text = line.substr(k + 2, l - k - 1).c_str();
    // The page's anchor carries the key as the bibliography spells it; a
    // label cited in another letter case links to that anchor.
    ci->label = label;
  }
  return page;
}

void generateCitationPage(CiteDict &dict)
{
  // Leaves before any file is written or perl is started.
  if (dict.isEmpty()) return;
  QCString outputDir = options().OUTPUT_DIRECTORY;
  QCString workFile = outputDir + "/" + k_workFile;
  QCString scriptFile = outputDir + "/" + k_scriptFile;
  QCString styleFile = outputDir + "/" + k_styleFile;
  writeWorkFile(dict, workFile);
  writeResource(scriptFile, "cite/bib2xhtml.pl");
  writeResource(styleFile, "cite/lumenta.bst");
  std::vector<QCString> tempFiles;
  // Every format but LaTeX shows this page, so the copies are made whatever
  // formats are on; they go again below.
  copyBibFilesToOutput(absoluteDir(outputDir), tempFiles);
  // The result is not used, since a failure has been reported by then and the page is registered
  // either way.
  runScript(outputDir, scriptFile, workFile);
  QCString page = readBibliography(dict, workFile);
  addRelatedPage(CiteConsts::fileName, theTranslator->trCiteReferences(), page, 0, CiteConsts::fileName, 1, 0);
  if (options().GENERATE_LATEX) copyBibFilesToLatex();
  QFile::remove(QString::fromUtf8(workFile));
  QFile::remove(QString::fromUtf8(styleFile));
  QFile::remove(QString::fromUtf8(scriptFile));
  for (const QCString &f : tempFiles) QFile::remove(QString::fromUtf8(f));
}

void writeLatexBibliography(FTextStream &t, const CiteDict &dict)
{
  if (dict.count() == 0) return;
  QCString style = options().LATEX_BIB_STYLE;
  // BibTeX needs some style, so an empty setting falls back to its standard one.
  if (style.isEmpty()) style = "plain";
  t << "% Bibliography\n\\newpage\n\\phantomsection\n\\addcontentsline{toc}{part}{" << theTranslator->trCiteReferences()
    << "}\n\\bibliographystyle{" << style << "}\n\\bibliography{" << getListOfBibFiles(",", TRUE) << "}\n\n";
}
