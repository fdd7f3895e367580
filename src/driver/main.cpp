#include "driver/lumenta.h"

int main(int argc, char **argv)
{
  initLumenta();
  readConfiguration(argc, argv);
  checkConfiguration();
  return 0;
}
