#include "generaltemplates.h"

GeneralTemplate0::GeneralTemplate0(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate0"));
}

GeneralTemplate1::GeneralTemplate1(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate1"));
}
