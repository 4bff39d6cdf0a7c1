/*
 * Selects per-slot reads, untested message status and up to 64 messages.
 */
#include "pushalarmtemplate0.h"

PushAlarmTemplate0::PushAlarmTemplate0(QWidget *parent)
    : PushAlarmPage("PushAlarmTemplate0", Variant{false, false, true}, parent)
{
}
