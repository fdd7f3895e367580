#include "driver/configadjust.h"
#include "driver/lumenta.h"
#include "driver/outputphase.h"
#include "driver/parsephase.h"

int main(int argc, char **argv)
{
  initLumenta();
  readConfiguration(argc, argv);
  checkConfiguration();
  adjustConfiguration();
  parseInput();
  generateOutput();
  return 0;
}
