#include "projecttransfer.h"

#include "editorwidgets.h"
#include "namedialog.h"
#include "projectarchive.h"
#include "qtmaterialflatbutton.h"
#include "qtmaterialiconbutton.h"
#include "qtmateriallabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTemporaryDir>

ProjectTransferDlg::ProjectTransferDlg(const QString &objectName, const QString &title, const QString &picture,
                                       const QString &promptText, const QString &firstAction,
                                       const QString &secondAction, QWidget *parent)
    : ProjectDialog(parent)
{
    setObjectName(objectName);
    resize(400, 300);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumWidth(480);
    setWindowTitle(title);

    percent = editorLabel(QString(), 12);
    auto *top = new QGridLayout;
    top->setSpacing(20);
    top->addWidget(percent, 0, 0);
    top->addWidget(makeCloseButton(this), 0, 1, Qt::AlignRight | Qt::AlignTop);
    top->setRowStretch(1, 1);

    QtMaterialLabel *icon = pictureLabel(picture, 40, 40);
    prompt = editorLabel(promptText);
    middleGrid = new QGridLayout;
    middleGrid->setSpacing(20);

    first = new QtMaterialFlatButton(firstAction, 7);
    first->setBackgroundColor(QColor(227, 81, 81));
    second = new QtMaterialFlatButton(secondAction, 7);
    auto *buttons = new QHBoxLayout;
    buttons->setSizeConstraint(QLayout::SetNoConstraint);
    buttons->addWidget(first);
    buttons->addWidget(second);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addLayout(top, 0, 0);
    grid->addWidget(icon, 1, 0, Qt::AlignCenter);
    grid->addWidget(prompt, 2, 0, Qt::AlignCenter);
    grid->addLayout(middleGrid, 3, 0);
    grid->addLayout(buttons, 4, 0);
    grid->setRowStretch(5, 1);
}

ProjectTransferDlg::~ProjectTransferDlg() = default;

QString ProjectTransferDlg::percentText() const
{
    return percent->text();
}

QString ProjectTransferDlg::promptText() const
{
    return prompt->text();
}

void ProjectTransferDlg::slotsReplyPercent(int value)
{
    percent->setText(QStringLiteral("%1%").arg(value));
}

void ProjectTransferDlg::setPrompt(const QString &text)
{
    prompt->setText(text);
}

void ProjectTransferDlg::clearPercent()
{
    percent->clear();
}

QString ProjectTransferDlg::newArchivePath()
{
    archiveFolder = std::make_unique<QTemporaryDir>(stagingTemplate());
    if (!archiveFolder->isValid()) {
        archiveFolder.reset();
        return QString();
    }
    return archiveFolder->filePath(QStringLiteral("archive.zip"));
}

void ProjectTransferDlg::dropArchive()
{
    archiveFolder.reset();
}

void ProjectTransferDlg::paintEvent(QPaintEvent *event)
{
    paintRoundedPanel();
    ProjectDialog::paintEvent(event);
}
