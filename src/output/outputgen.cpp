// State and file handling shared by the format generators.
#include "output/outputgen.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "qfile.h"
#include "qglobal.h"
#include "base/replacefile.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "doc/formula.h"
#include "model/docblockplace.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "util/util.h"

OutputGenerator::OutputGenerator() : file(0), active(TRUE), genStack(new QStack<bool>)
{
  genStack->setAutoDelete(TRUE);
}

OutputGenerator::~OutputGenerator()
{
  t.unsetDevice();
  delete file;
  delete genStack;
}

// A page is written beside its name and moved into place when complete, so
// a link planted at the name is never followed and a full disk leaves the
// old page rather than a truncated one.
void OutputGenerator::startPlainFile(const char *name)
{
  fileName = dir + "/" + name;
  t.unsetDevice();
  delete file;
  file = new ReplaceFile(err);
  // Nothing reads a page back while its step runs.
  file->letLinkWait();
  if (!file->open(fileName, "Could not open file %s for writing\n")) outputFileFailed();
  t.setDevice(&file->file());
}

// A page that could not be finished is reported by the name and fails the
// run at its end; the other pages are still written.
void OutputGenerator::endPlainFile()
{
  t.unsetDevice();
  if (file) file->commit();
  delete file;
  file = 0;
  fileName.resize(0);
}

void OutputGenerator::pushGeneratorState() { genStack->push(new bool(active)); }

void OutputGenerator::popGeneratorState()
{
  bool *lb = genStack->pop();
  ASSERT_TEXT(lb != 0, "lb!=0");
  if (lb == 0) return;
  if (*lb)
    enable();
  else
    disable();
  delete lb;
}

void copyRegisteredImage(const QCString &baseName, const QCString &outputDir)
{
  bool ambig = false;
  FileDef *fd = Lumenta::imageNameDict ? findFileDef(Lumenta::imageNameDict, baseName, ambig) : 0;
  if (fd == 0) return;
  QCString inPath = fd->absFilePath();
  QCString outPath = outputDir + "/" + baseName;
  // Opening the source itself for writing would truncate it before it is read.
  if (isSameFile(inPath, outPath)) return;
  QFile in(inPath);
  if (!in.open(IO_ReadOnly)) return;
  copyFileThroughReplace(in, outPath);
}

bool paragraphInParagraph(DocNode *p) { return p->parent() && p->parent()->kind() == DocNode::Kind_Para; }

QCString rawDocText(const QCString &doc)
{
  static const char label[] = "\\form#";
  const size_t labelLen = sizeof(label) - 1;
  QCString text = withoutLineMarkers(doc);
  const char *s = text.data();
  const char *end = s + text.length();
  const char *p = s ? (const char *)memmem(s, (size_t)(end - s), label, labelLen) : 0;
  if (p == 0) return text; // the common case: no formula
  std::string result;
  const char *from = s;
  for (; p; p = (const char *)memmem(from, (size_t)(end - from), label, labelLen))
  {
    const char *q = p + labelLen;
    while (q < end && *q >= '0' && *q <= '9') q++;
    Formula *f = q > p + labelLen && Lumenta::formulaNameDict
                     ? Lumenta::formulaNameDict->find(QCString(p, (uint)(q - p)))
                     : 0;
    result.append(from, (size_t)(p - from));
    if (f)
    {
      QCString form = f->getFormulaText();
      result.append(form.data() ? form.data() : "");
    }
    else
      result.append(p, (size_t)(q - p));
    from = q;
  }
  result.append(from, (size_t)(end - from));
  return QCString(result.c_str());
}
