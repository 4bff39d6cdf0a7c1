// The conformance properties over the dialogs of the logic diagram, the IR
// emitter, the AC command table, the mood pictures and the DALI device list.
#include "conformancerunner.h"
#include "referencetables.h"
#include "rows_miscdlgs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::miscDialogRows();
    // The command editors name their command types, the AC page its
    // controls, from the reference tables.
    out.referenceTables = true;
    out.prepareDatabase = [] {
        fillAirConditionerControlTable();
        fillAirConditionerControlPrm1ItemTable();
    };
    // The IR emitter and logic pages keep their lists in step with the
    // project tables.
    out.projectTables = true;
    // The command tables show a command's parameters by its named type.
    out.commandTypes = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
