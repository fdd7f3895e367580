#include "translator/translator_adapter.h"

QCString TranslatorAdapterBase::createUpdateNeededMessage(const QCString &languageName, const QCString &versionString)
{
  return QCString("The selected output language \"") + languageName +
         "\" has not been updated\n"
         "since " +
         versionString + ".  As a result some sentences may appear in English.\n\n";
}
