// State and file handling shared by the format generators.
#include "output/outputgen.h"

#include <cstdlib>

#include "qfile.h"
#include "qglobal.h"
#include "config/message.h"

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

void OutputGenerator::startPlainFile(const char *name)
{
  fileName = dir + "/" + name;
  delete file;
  file = new QFile(fileName);
  if (!file->open(IO_WriteOnly))
  {
    err("Could not open file %s for writing\n", fileName.data());
    exit(1);
  }
  t.setDevice(file);
}

void OutputGenerator::endPlainFile()
{
  t.unsetDevice();
  delete file;
  file = 0;
  fileName.resize(0);
}

void OutputGenerator::pushGeneratorState()
{
  genStack->push(new bool(active));
}

void OutputGenerator::popGeneratorState()
{
  bool *lb = genStack->pop();
  ASSERT(lb!=0);
  if (lb == 0) return;
  if (*lb)
    enable();
  else
    disable();
  delete lb;
}
