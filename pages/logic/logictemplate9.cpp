#include "logictemplate9.h"

#include "logictemplate8.h"

LogicTemplate9::LogicTemplate9(QWidget *parent)
    : LogicPage(LogicTemplate8::energySavingSensor(true), parent)
{
}
