#include "pageregistry.h"

#include "channeltemplates.h"
#include "generaltemplates.h"

// The page classes written so far. A class that is not listed opens as a
// placeholder that names it; a new page class adds its line here.
void registerKnownPages()
{
    PageRegistry::add<GeneralTemplate0>(QStringLiteral("GeneralTemplate0"));
    PageRegistry::add<GeneralTemplate1>(QStringLiteral("GeneralTemplate1"));
    PageRegistry::add<ChannelTemplate0>(QStringLiteral("ChannelTemplate0"));
    PageRegistry::add<ChannelTemplate1>(QStringLiteral("ChannelTemplate1"));
    PageRegistry::add<ChannelTemplate2>(QStringLiteral("ChannelTemplate2"));
}
