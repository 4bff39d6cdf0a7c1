#include "aboutdlg.h"

#include "globals.h"
#include "userprompt.h"

#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

AboutDlg::AboutDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("AboutDlg"));
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);

    auto *logo = new QLabel(this);
    logo->setFixedSize(64, 64);
    logo->setScaledContents(true);
    logo->setPixmap(QPixmap(QStringLiteral(":/myImages/icons/logo.ico")));
    grid->addWidget(logo, 0, 0, 7, 1, Qt::AlignLeft | Qt::AlignTop);

    auto *product = new QLabel(QString::asprintf("Kez Configuration Software,%.2f", double(softwareVersion)), this);
    product->setObjectName(QStringLiteral("labelProduct"));
    auto *company = new QLabel(tr("Kez Building Automation Ltd."), this);
    auto *rights = new QLabel(tr("Copyright (C) 2024 Kez Building Automation Ltd. All rights reserved."), this);
    auto *web = new QLabel(QStringLiteral("<a href='https://www.kez-automation.example' style='color: red;'>"
                                          "www.kez-automation.example</a>"),
                           this);
    web->setOpenExternalLinks(true);
    auto *address = new QLabel(tr("1 Commissioning Road, Automation Park"), this);
    auto *note = new QLabel(tr("This software uses libraries from the Qt Toolkit under the GNU LGPLv3 license.For "
                               "the full license text, please refer to the LICENSE file in the installation package."),
                            this);
    note->setWordWrap(true);
    auto *license = new QLabel(
        tr("<a href='#' style='color: blue; text-decoration: underline;'>View Full License Text</a>"), this);
    license->setObjectName(QStringLiteral("labelLicense"));
    license->setCursor(Qt::PointingHandCursor);
    license->setOpenExternalLinks(false);
    connect(license, &QLabel::linkActivated, this, &AboutDlg::showLicenseText);

    const QList<QLabel *> rows = {product, company, rights, web, address, note, license};
    for (int row = 0; row < rows.size(); ++row)
        grid->addWidget(rows.at(row), row, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(7, 1);

    setFixedSizeScaled(500, 220);
    setWindowTitle(tr("About Kez Configuration Software"));
}

QString AboutDlg::licenseText()
{
    QFile file(appDirPath + QStringLiteral("/license/") + QStringLiteral("LICENSE"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QByteArray bytes = file.readAll();
        const int end = bytes.indexOf('\0');
        if (end >= 0)
            bytes.truncate(end);
        return QString::fromUtf8(bytes);
    }
    return tr("License file not found in the installation directory.\n"
              "Please visit https://www.qt.io/licensing/ for the license terms of the Qt Toolkit.");
}

void AboutDlg::showLicenseText()
{
    // Made anew at each click; a child of the about box, it goes with it.
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("licenseDialog"));
    dialog->setWindowTitle(tr("Qt LGPLv3 License"));
    dialog->resize(600, 400);
    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QTextBrowser(dialog);
    text->setReadOnly(true);
    text->setPlainText(licenseText());
    layout->addWidget(text);
    UserPrompt::exec(*dialog);
}
