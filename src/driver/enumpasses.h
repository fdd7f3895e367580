// Enumerations: the enumeration members, their values, documentation blocks
// written elsewhere, and the flag of enumerations with documented values.
#ifndef DRIVER_ENUMPASSES_H
#define DRIVER_ENUMPASSES_H

class EntryNav;

void findEnums(EntryNav *rootNav);
void addEnumValuesToEnums(EntryNav *rootNav);
void findEnumDocumentation(EntryNav *rootNav);
void findDocumentedEnumValues();

#endif
