#include "iremittertemplate0.h"

#include "ircodelibrary.h"

IREmitterTemplate0::IREmitterTemplate0(QWidget *parent)
    : IREmitterPageBase("IREmitterTemplate0", IrCodeLibrary::EmitterLibrary, parent)
{
}
