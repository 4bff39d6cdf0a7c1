#include "daliaddresspage.h"

#include "broadcastsocket.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DaliAddressPage::DaliAddressPage(const char *className, const QString &informationTitle, QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage(className);
    QGroupBox *select = buildDeviceSelector();

    information = new QGroupBox(informationTitle, this);
    informationGrid = new QGridLayout(information);
    informationGrid->setSpacing(20);
    auto *addressRow = new QGridLayout;
    spinBoxAddress = new QSpinBox(information);
    spinBoxAddress->setRange(1, Dali::channels);
    spinBoxAddress->setValue(1);
    labelChannelComment = new ThreadLabel(information);
    labelChannelComment->setTextFormat(Qt::PlainText);
    labelChannelComment->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    addressRow->addWidget(new QLabel(tr("Address:"), information), 0, 0);
    addressRow->addWidget(spinBoxAddress, 0, 1);
    addressRow->addWidget(new QLabel(tr("(1~64)"), information), 0, 2);
    addressRow->addWidget(new QLabel(tr("Channel Comment:"), information), 0, 3);
    addressRow->addWidget(labelChannelComment, 0, 4);
    addressRow->setColumnStretch(5, 1);
    informationGrid->addLayout(addressRow, 0, 0);
    pushButtonRead = new QPushButton(tr("Read"), information);
    pushButtonSave = new QPushButton(tr("Save"), information);

    Dali::layOutTab(this, select, information);

    addReadStep([this] {
        readAddress();
        return true;
    });
    addJob(ReadJob, [this] { readAddress(); });
    addJob(SaveJob, [this] { saveValues(addressOfJob); });

    // The address picked is read; the one shown again only after its read
    // failed, and one picked during a job once that has ended.
    declareSelector(spinBoxAddress, [this] { return shownAddress() > 0; }, [this](int) { pushButtonRead_clicked(); });
    connect(pushButtonRead, &QPushButton::clicked, this, &DaliAddressPage::pushButtonRead_clicked);
    connect(pushButtonSave, &QPushButton::clicked, this, &DaliAddressPage::pushButtonSave_clicked);
    connect(this, &MyDialog::dlgChanged, this, &DaliAddressPage::setDlgChanged);
}

void DaliAddressPage::finishLayout(int buttonRow)
{
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonRead);
    buttons->addWidget(pushButtonSave);
    informationGrid->addLayout(buttons, buttonRow, 0);
    informationGrid->setRowStretch(buttonRow + 1, 1);
}

void DaliAddressPage::keepValuesUntilRead(const QVector<QWidget *> &editors, std::function<bool()> alsoRead)
{
    keepEditorsUntilRead(editors, [this, alsoRead] { return completeAddress != 0 && (!alsoRead || alsoRead()); });
}

void DaliAddressPage::setDlgChanged()
{
}

void DaliAddressPage::clearFields()
{
    completeAddress = 0;
    labelChannelComment->QLabel::setText(QString());
    clearValues();
}

void DaliAddressPage::captureInputs(int job)
{
    // A read goes to the spin box; every other job where the values shown were read.
    addressOfJob = job == 1 || job == ReadJob ? spinBoxAddress->value() : completeAddress;
}

void DaliAddressPage::pushButtonRead_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    clearFields();
    startJob(ReadJob);
}

int DaliAddressPage::shownAddress() const
{
    return completeAddress == spinBoxAddress->value() ? completeAddress : 0;
}

void DaliAddressPage::pushButtonSave_clicked()
{
    requestSaveOfRead(shownAddress() > 0, SaveJob);
}

void DaliAddressPage::readAddress()
{
    const int address = addressOfJob;
    const BusOperation operation = Dali::Ops::readChannelComment(patientCommentRead()).numbered(address);
    QString comment;
    if (!Dali::readComment(this, operation, address, comment))
        return;
    labelChannelComment->setText(comment);
    if (readValues(address) && !BroadcastSocket::stopRequested()) {
        completeAddress = address;
        return;
    }
    // What a read that did not come whole had shown goes before its editors
    // are held (as the job ends): nothing of it stays up.
    QMetaObject::invokeMethod(this, [this] { clearValues(); }, Qt::QueuedConnection);
}
