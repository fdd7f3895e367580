/*
 * Plain functions with small bodies; caller returns 1 through f.
 */
#include "a.h"

int add(int first, int y) { return first + y; }

int caller() { return f(1); }

int f(int n) { return n; }

namespace ns
{
void tool1() {}
}

int useTool()
{
  ns::tool1();
  return 0;
}
