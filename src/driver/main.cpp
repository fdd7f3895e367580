#include <cstdio>
#include <cstring>

#include "driver/version.h"

int main(int argc, char **argv)
{
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
  {
    std::printf("%s\n", versionString);
    return 0;
  }
  std::fprintf(stderr, "lumenta: only --version is available in this build\n");
  return 1;
}
