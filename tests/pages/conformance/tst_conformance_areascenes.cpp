// The conformance properties over the dialogs of the area, scene and sequence
// pages, each driven through the page that opens it.
#include "conformancerunner.h"
#include "referencetables.h"
#include "rows_areascenes.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::areasceneRows();
    // The mode names of the sequence setup and the channel counts that set
    // how many scenes a module has come from the reference tables.
    out.referenceTables = true;
    out.prepareDatabase = [] { fillChannelTable(); };
    // The DMX controller's scene comments keep the project's scenes in step.
    out.projectTables = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
