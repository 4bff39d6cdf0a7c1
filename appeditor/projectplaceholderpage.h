#pragma once

#include "projectdialog.h"

// A page of a later issue: it says which class it stands for, and takes
// that class's name as its object name.
class ProjectPlaceholderPage : public ProjectDialog
{
public:
    ProjectPlaceholderPage(const QString &className, const QString &id, const QString &name, QWidget *parent = nullptr);
};
