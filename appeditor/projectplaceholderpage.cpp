#include "projectplaceholderpage.h"

#include "qtmateriallabel.h"

#include <QVBoxLayout>

ProjectPlaceholderPage::ProjectPlaceholderPage(const QString &className, const QString &id, const QString &name, QWidget *parent)
    : ProjectDialog(id, name, parent)
{
    setObjectName(className);
    auto *label = new QtMaterialLabel(className + QStringLiteral(": not built yet"), this);
    label->setTextFormat(Qt::PlainText);
    label->setTextColor(Qt::white);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label, 0, Qt::AlignCenter);
}
