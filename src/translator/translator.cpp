/*
 * Turns an id into its marker text, so 12 gives @12.
 */
#include "translator/translator.h"

QCString generateMarker(int id)
{
  QCString result;
  result.sprintf("@%d", id);
  return result;
}
