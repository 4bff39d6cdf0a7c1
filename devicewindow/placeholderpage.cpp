#include "placeholderpage.h"

#include "pagebase.h"
#include "threadwidgets.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString &pageClass, QWidget *parent)
    : DevicePage(parent)
    , className(pageClass)
    , classLabel(new QLabel(this))
    , firmwareValue(new ThreadLabel(this))
{
    setObjectName(pageClass);
    auto *layout = new QVBoxLayout(this);
    QFont bold = classLabel->font();
    bold.setBold(true);
    classLabel->setFont(bold);
    classLabel->setTextFormat(Qt::PlainText);
    classLabel->setText(pageClass);
    layout->addWidget(classLabel);
    auto *note = new QLabel(tr("This page is not available in this version yet."), this);
    layout->addWidget(note);
    auto *form = new QFormLayout;
    // Device texts are never read as markup.
    firmwareValue->setTextFormat(Qt::PlainText);
    form->addRow(tr("Firmware Version:"), firmwareValue);
    layout->addLayout(form);
    layout->addStretch(1);
}

void PlaceholderPage::updateDeviceList()
{
    PageBase::parseInfo(info, subnetId, deviceId);
}

void PlaceholderPage::clearFields()
{
    firmwareValue->setText(QString());
}

void PlaceholderPage::showFirmware(const QString &text)
{
    firmwareValue->setText(text);
}
