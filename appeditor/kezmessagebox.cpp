#include "kezmessagebox.h"

#include "editorwidgets.h"
#include "namedialog.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialflatbutton.h"
#include "qtmaterialiconbutton.h"
#include "qtmateriallabel.h"

#include <QGridLayout>

KezMessageBox::KezMessageBox(const QString &text, int width, int height, bool showCheckBox, int buttonLayout,
                             QWidget *parent)
    : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("KezMessageBox"));
    resize(400, 300);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    checkBox = new QtMaterialCheckBox;
    QtMaterialLabel *message = editorLabel(text);
    message->setWordWrap(true);

    auto *ok = new QtMaterialFlatButton(tr("Ok"), 7);
    connect(ok, &QAbstractButton::clicked, this, [this]() {
        ticked = checkBox->isChecked();
        accept();
    });
    auto *buttons = new QGridLayout;
    buttons->setSizeConstraint(QLayout::SetNoConstraint);
    if (buttonLayout == 1 || buttonLayout == 2) {
        auto *cancel = new QtMaterialFlatButton(tr("Cancel"), 5);
        connect(cancel, &QAbstractButton::clicked, this, &QDialog::close);
        buttons->addWidget(buttonLayout == 1 ? ok : cancel, 0, 0);
        buttons->addWidget(buttonLayout == 1 ? cancel : ok, 0, 1);
    } else {
        ok->setFixedWidth(100);
        buttons->addWidget(ok, 0, 0, Qt::AlignRight);
    }
    buttons->setRowStretch(1, 1);

    auto *messageGrid = new QGridLayout;
    messageGrid->setSizeConstraint(QLayout::SetNoConstraint);
    messageGrid->addWidget(checkBox, 0, 0);
    messageGrid->addWidget(message, 0, 1);
    messageGrid->setColumnStretch(1, 1);
    messageGrid->setRowStretch(1, 1);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->addWidget(makeCloseButton(this), 0, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addLayout(messageGrid, 1, 0, Qt::AlignCenter);
    grid->addLayout(buttons, 2, 0);
    grid->setRowStretch(1, 1);

    setFixedSize(width, height);
    setWindowTitle(tr("Info"));
    checkBox->setVisible(showCheckBox);
}

void KezMessageBox::paintEvent(QPaintEvent *event)
{
    paintRoundedPanel();
    ProjectDialog::paintEvent(event);
}
