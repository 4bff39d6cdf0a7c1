#include "projectdialog.h"

#include "qtmaterialsnackbar.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QPainterPath>

ProjectDialog::ProjectDialog(QWidget *parent) : MyDialog(parent)
{
    build();
}

ProjectDialog::ProjectDialog(const QString &pageId, const QString &pageName, QWidget *parent)
    : MyDialog(parent), id(pageId), name(pageName)
{
    build();
}

void ProjectDialog::build()
{
    snackbar = new QtMaterialSnackbar;
    snackbar->setParent(this);
    QPalette background = palette();
    background.setColor(QPalette::All, QPalette::Window, QColor(38, 52, 64));
    setPalette(background);
    setAutoFillBackground(true);
    connect(this, &ProjectDialog::signalsInformation, this, &ProjectDialog::slotsInformation);
}

QString ProjectDialog::projectListUnreadableText()
{
    return tr("The project list (project.xml) could not be read!");
}

void ProjectDialog::slotsInformation(QString info)
{
    if (isVisible())
        snackbar->addMessage(info);
}

void ProjectDialog::contextMenuEvent(QContextMenuEvent *event)
{
    QDialog::contextMenuEvent(event);
}

void ProjectDialog::paintRoundedPanel()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect(), 10, 10);
    painter.setClipPath(path);
    painter.setPen(QColor(31, 41, 51));
    painter.setBrush(QColor(31, 41, 51));
    painter.drawRect(rect());
}
