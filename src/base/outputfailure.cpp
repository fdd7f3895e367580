#include "base/outputfailure.h"

#include <stdlib.h>

#include <atomic>

namespace
{
std::atomic<OutputFailureAction> g_action(nullptr);
} // namespace

void setOutputFailureAction(OutputFailureAction action) { g_action.store(action); }

void outputFileFailed()
{
  OutputFailureAction action = g_action.load();
  if (action) action();
  // An action that returned, or none: the plain end.
  exit(1);
}
