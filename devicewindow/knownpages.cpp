#include "pageregistry.h"

#include "generaltemplates.h"

// The page classes written so far. A class that is not listed opens as a
// placeholder that names it; a new page class adds its line here.
void registerKnownPages()
{
    PageRegistry::add<GeneralTemplate0>(QStringLiteral("GeneralTemplate0"));
    PageRegistry::add<GeneralTemplate1>(QStringLiteral("GeneralTemplate1"));
}
