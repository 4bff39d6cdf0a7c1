/*
 * Selects one bulk slot read, tested message status and 32 messages.
 */
#include "pushalarmtemplate1.h"

PushAlarmTemplate1::PushAlarmTemplate1(QWidget *parent)
    : PushAlarmPage("PushAlarmTemplate1", Variant{true, true, false}, parent)
{
}
