// The conformance properties over the GSM module's message page.
#include "conformancerunner.h"
#include "rows_dialogs76.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::gsmMessageRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
