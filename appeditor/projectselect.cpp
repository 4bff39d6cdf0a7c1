#include "projectselect.h"

#include "editorwidgets.h"
#include "projectfolders.h"

#include "projectxml.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialgroupbox.h"
#include "qtmaterialiconbutton.h"
#include "qtmateriallabel.h"
#include "qtmaterialstyle.h"
#include "qtmaterialtheme.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QTimer>

ProjectSettingItem::ProjectSettingItem(const QString &projectName, bool isCurrent, QWidget *parent)
    : DynamicWidget(QColor(61, 83, 102), parent)
{
    checkBox = new QtMaterialCheckBox;
    labelIcon = pictureLabel(QStringLiteral(":/myImages/png/project/icon-navigation-home.png"), 24, 24);
    labelName = editorLabel(projectName, 5);
    // Presses on the labels press the row.
    labelIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelName->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *inner = new QGridLayout;
    inner->setSpacing(20);
    inner->addWidget(checkBox, 0, 0);
    inner->addWidget(labelIcon, 0, 1);
    inner->addWidget(labelName, 0, 2);
    inner->setColumnStretch(3, 1);
    inner->setRowStretch(1, 1);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);
    outer->addLayout(inner, 0, 0);
    if (!isCurrent) {
        auto *button = new QtMaterialIconButton(QtMaterialTheme::icon(QStringLiteral("navigation"), QStringLiteral("close")));
        button->setColor(Qt::red);
        connect(button, &QAbstractButton::clicked, this, &ProjectSettingItem::pushButtonDelete_clicked);
        outer->addWidget(button, 0, 1, Qt::AlignRight);
        pushButtonDelete = button;
    }
    outer->setRowStretch(1, 1);
    setFixedHeight(60);
    connect(this, &DynamicWidget::signalsPressed, this, &ProjectSettingItem::slotsPressed);
}

QString ProjectSettingItem::projectName() const
{
    return labelName->text();
}

bool ProjectSettingItem::isChecked() const
{
    return checkBox->isChecked();
}

void ProjectSettingItem::slotsPressed()
{
    emit signalsProjectEdit(labelName->text());
}

void ProjectSettingItem::pushButtonDelete_clicked()
{
    emit signalsProjectDelete(labelName->text());
}

ProjectSelectItem::ProjectSelectItem(const QString &name, bool current, QWidget *parent)
    : DynamicWidget(QColor(31, 41, 51), parent), projectName(name), isCurrent(current)
{
    setFixedHeight(40);
    connect(this, &DynamicWidget::signalsPressed, this, &ProjectSelectItem::slotsPressed);
}

void ProjectSelectItem::slotsPressed()
{
    emit signalsProjectChanged(projectName);
}

void ProjectSelectItem::paintEvent(QPaintEvent *event)
{
    DynamicWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.drawImage(QRect(20, (h - 24) / 2, 24, 24), QImage(QStringLiteral(":/myImages/png/project/icon-navigation-home.png")));
    if (isCurrent)
        painter.drawImage(QRect(w - 41, (h - 24) / 2, 24, 24), QImage(QStringLiteral(":/myImages/png/project/selected.png")));
    painter.setBrush(Qt::NoBrush);
    painter.setFont(QtMaterialStyle::themeFont(8));
    painter.setPen(Qt::white);
    painter.drawText(QRect(60, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(projectName, Qt::ElideRight, w));
    painter.setPen(Qt::lightGray);
    painter.drawLine(0, h - 1, w - 1, h - 1);
}

ProjectAddDlg::ProjectAddDlg(QWidget *parent)
    : NameDialog(QStringLiteral("ProjectAddDlg"), tr("Project Add"), tr("Add Project"), QString(), tr("Add"), 210,
                 parent)
{
}

void ProjectAddDlg::pushButtonAdd_clicked()
{
    const QString name = nameText();
    if (name.isEmpty()) {
        emit signalsInformation(tr("Please enter the complete content"));
        return;
    }
    if (!isValidProjectName(name)) {
        emit signalsInformation(tr("The project name is invalid!"));
        return;
    }
    if (projectExists(name)) {
        emit signalsInformation(tr("The project name has existed"));
        return;
    }
    projectName = name;
    accept();
}

ProjectSelectDlg::ProjectSelectDlg(QWidget *parent) : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("ProjectSelectDlg"));
    resize(400, 300);
    setWindowTitle(tr("Project Select"));
    groupBoxProjects = buildClosablePanelDialog(this);
}

void ProjectSelectDlg::loadProjects()
{
    QStringList names;
    if (!readProjectNames(names)) {
        // Said once the dialog shows: a hidden dialog drops its texts.
        QTimer::singleShot(0, this, [this]() { emit signalsInformation(projectListUnreadableText()); });
    }
    QString current;
    readCurrentProjectName(current);
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    for (int i = 0; i < names.size(); ++i) {
        auto *row = new ProjectSelectItem(names.at(i), names.at(i) == current);
        connect(row, &ProjectSelectItem::signalsProjectChanged, this, &ProjectSelectDlg::slotsProjectChanged);
        grid->addWidget(row, i, 0);
    }
    grid->setRowStretch(names.size(), 1);
    groupBoxProjects->setLayout(grid);
}

QList<ProjectSelectItem *> ProjectSelectDlg::rows() const
{
    return groupBoxProjects->findChildren<ProjectSelectItem *>();
}

void ProjectSelectDlg::slotsProjectChanged(QString name)
{
    projectName = name;
    accept();
}

void ProjectSelectDlg::paintEvent(QPaintEvent *event)
{
    paintRoundedPanel();
    ProjectDialog::paintEvent(event);
}
