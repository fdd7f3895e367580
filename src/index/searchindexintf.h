// The word collectors' interface moved down to the model, beside
// Lumenta::searchIndex, so that the generators can feed it too.
#include "model/searchindexintf.h"
