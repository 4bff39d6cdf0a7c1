/*
 * Sets up two variants of KeyPage through their KeyPageSpec alone: shared settings come first,
 * then the fields that differ.
 */
#include "irreceivertemplates.h"

namespace {

KeyPageSpec receiverPage(const char *className, KeyPageSpec::Wire wire)
{
    KeyPageSpec spec;
    spec.className = className;
    spec.wire = wire;
    spec.clickType = false;
    spec.moreEditors = false;
    return spec;
}

} // namespace

IRReceiverTemplate0::IRReceiverTemplate0(QWidget *parent)
    : KeyPage(
        [] {
            // The spec must be complete before KeyPage is constructed, as that constructor builds
            // its widgets and jobs from it.
            KeyPageSpec spec = receiverPage("IRReceiverTemplate0", KeyPageSpec::Wire::Receiver);
            spec.commandLimit = 8;
            return spec;
        }(),
        parent)
{
}

IRReceiverTemplate1::IRReceiverTemplate1(QWidget *parent)
    : KeyPage(
        [] {
            KeyPageSpec spec = receiverPage("IRReceiverTemplate1", KeyPageSpec::Wire::Sensor);
            spec.copyAndPaste = false;
            spec.pressingIsSingle = false;
            return spec;
        }(),
        parent)
{
}
