/*
 * Sets up a key page on the spec's defaults, giving it just a name.
 */
#include "keysettingtemplate0.h"

namespace {

KeyPageSpec declaration()
{
    KeyPageSpec spec;
    spec.className = "KeySettingTemplate0";
    return spec;
}

} // namespace

KeySettingTemplate0::KeySettingTemplate0(QWidget *parent)
    : KeyPage(declaration(), parent)
{
}
