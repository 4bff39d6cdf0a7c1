#include "pagesettingabout.h"

#include "editorwidgets.h"
#include "projectxml.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "settings.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QString aboutGroup = QStringLiteral("about");

} // namespace

PageSettingAbout::PageSettingAbout(const QString &pageId, const QString &pageName, QWidget *parent)
    : ProjectDialog(pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSettingAbout"));

    auto *logo = new QtMaterialLabel;
    logo->setPixmap(QPixmap(QStringLiteral(":/myImages/png/project/logo-about-kez.png")));
    auto *privacy = editorLabel(tr("The phone app is our free application for the remote control of smart products; "
                                  "see its privacy statement for how it treats your data."));
    privacy->setWordWrap(true);
    QString site = QStringLiteral("https://localhost/");
    readIniSetting(aboutGroup, QStringLiteral("about_site"), site);
    auto *link = new QtMaterialLabel;
    link->setOpenExternalLinks(true);
    link->setTextFormat(Qt::RichText);
    link->setText(QStringLiteral("<a style='color:red;' href='%1'>%1</a>").arg(site.toHtmlEscaped()));
    auto *notice = editorLabel(tr("All rights reserved."));
    auto *left = new QGridLayout;
    left->setSpacing(20);
    int row = 0;
    for (QtMaterialLabel *label : {logo, privacy, link, notice}) {
        left->addWidget(label, row, 0, Qt::AlignCenter);
        left->setRowStretch(row++, 1);
    }

    lineEditName = new QtMaterialLineEdit;
    lineEditPhone = new QtMaterialLineEdit;
    auto *vendor = new QGridLayout;
    vendor->setSpacing(20);
    vendor->addWidget(editorLabel(tr("Vendor/Agent Information")), 0, 0, Qt::AlignCenter);
    vendor->addWidget(editorLabel(tr("Name")), 1, 1);
    vendor->addWidget(lineEditName, 2, 1);
    vendor->addWidget(editorLabel(tr("Phone")), 3, 1);
    vendor->addWidget(lineEditPhone, 4, 1);
    vendor->setColumnStretch(0, 1);
    vendor->setColumnStretch(1, 1);
    vendor->setRowStretch(5, 1);

    auto *version = editorLabel(versionText());
    version->setFontSize(4);
    auto *versionCaption = editorLabel(tr("Database Version"));
    versionCaption->setTextColor(QColor(255, 0, 0));
    auto *database = new QGridLayout;
    database->setSpacing(20);
    database->addWidget(editorLabel(tr("Database Information")), 0, 0, Qt::AlignCenter);
    database->addWidget(version, 1, 1, Qt::AlignCenter);
    database->addWidget(versionCaption, 2, 1, Qt::AlignCenter);
    database->setRowStretch(3, 1);

    auto *rightBox = new QVBoxLayout;
    rightBox->setSpacing(20);
    rightBox->addLayout(vendor, 1);
    rightBox->addLayout(database, 1);
    auto *grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(rightBox, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    QString name;
    QString phone;
    readIniSetting(aboutGroup, QStringLiteral("about_name"), name);
    readIniSetting(aboutGroup, QStringLiteral("about_phone"), phone);
    lineEditName->setText(name);
    lineEditPhone->setText(phone);
    connect(lineEditName, &QLineEdit::editingFinished, this, &PageSettingAbout::editingFinished);
    connect(lineEditPhone, &QLineEdit::editingFinished, this, &PageSettingAbout::editingFinished);
}

QString PageSettingAbout::versionText() const
{
    return QString::asprintf("V%.1f", appDatabaseVersion);
}

void PageSettingAbout::editingFinished()
{
    writeIniSetting(aboutGroup, QStringLiteral("about_name"), lineEditName->text());
    writeIniSetting(aboutGroup, QStringLiteral("about_phone"), lineEditPhone->text());
}

void PageSettingAbout::paintEvent(QPaintEvent *event)
{
    ProjectDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.setPen(Qt::lightGray);
    painter.drawLine(w / 2, 20, w / 2, h - 21);
    painter.drawLine(w / 2 + 20, h / 2, w - 21, h / 2);
    const int d = qMin(h / 4, w / 8);
    const int x = w / 2 + (w / 4 - d) / 2;
    const int y = (h / 2 - d) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(31, 41, 51));
    painter.drawEllipse(x, y, d, d);
    if (d > 80)
        painter.drawImage(QRect(x + 40, y + 40, d - 80, d - 80), QImage(QStringLiteral(":/myImages/png/project/icon-about-company.png")));
}
