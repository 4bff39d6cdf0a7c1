#include "namedialog.h"

#include "qtmaterialcanvas.h"
#include "qtmaterialflatbutton.h"
#include "tiles.h"
#include "qtmaterialiconbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialtheme.h"

#include <QGridLayout>
#include <QHBoxLayout>

QtMaterialIconButton *makeCloseButton(QDialog *dialog)
{
    auto *button = new QtMaterialIconButton(QtMaterialTheme::icon(QStringLiteral("navigation"), QStringLiteral("close")));
    button->setColor(Qt::white);
    QObject::connect(button, &QAbstractButton::clicked, dialog, &QDialog::close);
    return button;
}

QtMaterialGroupBox *buildClosablePanelDialog(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->setWindowFlags(Qt::FramelessWindowHint);
    QtMaterialGroupBox *panel = nullptr;
    QtMaterialCanvas *canvas = scrollingPanel(panel);
    canvas->setBackgroundColor(QColor(31, 41, 51));
    auto *grid = new QGridLayout(dialog);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->addWidget(makeCloseButton(dialog), 0, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(canvas, 1, 0);
    grid->setRowStretch(1, 1);
    return panel;
}

NameDialog::NameDialog(const QString &objectName, const QString &windowTitle, const QString &title,
                       const QString &placeholder, const QString &action, int height, QWidget *parent)
    : ProjectDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(windowTitle);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    resize(400, 300);

    auto *heading = new QtMaterialLabel(title);
    heading->setFontSize(5);
    lineEditName = new QtMaterialLineEdit;
    lineEditName->setPlaceholderText(placeholder);
    auto *cancel = new QtMaterialFlatButton(tr("Cancel"), 7);
    auto *accept = new QtMaterialFlatButton(action, 7);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::close);
    connect(accept, &QAbstractButton::clicked, this, &NameDialog::acceptName);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(accept);
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    grid->addWidget(makeCloseButton(this), 0, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(heading, 1, 0, Qt::AlignCenter);
    grid->addWidget(lineEditName, 2, 0);
    grid->addLayout(buttons, 3, 0);
    grid->setRowStretch(4, 1);
    setFixedHeight(height);
}

QString NameDialog::nameText() const
{
    return lineEditName->text();
}

void NameDialog::setNameText(const QString &text)
{
    lineEditName->setText(text);
}

void NameDialog::paintEvent(QPaintEvent *event)
{
    paintRoundedPanel();
    ProjectDialog::paintEvent(event);
}
