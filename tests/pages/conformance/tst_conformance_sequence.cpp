// The conformance properties over the sequence pages and their dialogs.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::sequenceRows(),
                                             {"SequenceAddDlg", "SequenceDeleteDlg"});
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
