#include "iremittertemplate2.h"

IREmitterTemplate2::IREmitterTemplate2(QWidget *parent)
    : AutoIREmitterPage("IREmitterTemplate2", parent)
{
}
