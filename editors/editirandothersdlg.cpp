#include "editirandothersdlg.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "deviceinfobox.h"
#include "globals.h"
#include "tabledialogframe.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Devices without an IR receiver: the switches stay hidden (their byte is
// still read and written back).
bool hasNoReceiver(int type)
{
    static const QSet<int> types = {6000,  32794, 32795, 32796, 32812, 32869, 32870, 32877, 32881, 32917,
                                    32918, 32926, 32930, 32931, 32932, 32934, 32976, 32977, 32978, 33074,
                                    33075, 33090, 33091, 33092, 33103, 33104, 33106, 33107, 33108};
    return types.contains(type);
}

} // namespace

EditIRAndOthersDlg::EditIRAndOthersDlg(QWidget *parent)
    : MyDialog(parent)
    , generalBox(new DeviceInfoBox("EditIRAndOthersDlg", this))
    , dimmingSlider(new ThreadSlider(Qt::Horizontal))
    , percentLabel(new ThreadLabel(QStringLiteral("0%")))
    , remoteBox(new ThreadGroupBox(tr("Remote Function")))
    , insideBox(new ThreadCheckBox(tr("Enable Inside Receive")))
    , outsideBox(new ThreadCheckBox(tr("Enable Outside Receive")))
    , pushButtonOk(new QPushButton(tr("Save")))
    , pushButtonExit(new QPushButton(tr("Exit")))
{
    setObjectName(QStringLiteral("EditIRAndOthersDlg"));
    setWindowTitle(tr("IR And Others"));
    setMinimumSize(500, 300);

    // The title's lone closing parenthesis is the device's own wording.
    auto *dimmingBox = new QGroupBox(tr("Minimum Dimming Value Setting)"));
    auto *dimmingRow = new QHBoxLayout(dimmingBox);
    dimmingSlider->setRange(0, 50);
    dimmingSlider->setSingleStep(1);
    dimmingSlider->setTickPosition(QSlider::TicksBothSides);
    dimmingSlider->setTickInterval(10);
    dimmingSlider->setFocusPolicy(Qt::StrongFocus);
    percentLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    dimmingRow->addWidget(new QLabel(tr("Minimum Dimming Value:")));
    dimmingRow->addWidget(dimmingSlider, 1);
    dimmingRow->addWidget(percentLabel);

    auto *receiveRow = new QHBoxLayout(remoteBox);
    receiveRow->addWidget(insideBox);
    receiveRow->addWidget(outsideBox);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonExit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(generalBox);
    layout->addWidget(dimmingBox);
    layout->addWidget(remoteBox);
    layout->addLayout(buttons);

    connect(dimmingSlider, &QSlider::valueChanged, this, &EditIRAndOthersDlg::valueChanged);
    connect(pushButtonOk, &QPushButton::clicked, this, &EditIRAndOthersDlg::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QWidget::close);
}

EditIRAndOthersDlg::Layout EditIRAndOthersDlg::layout() const
{
    // The long layout carries a byte of its own first.
    return longLayout ? Layout{4, 1, 2, 3} : Layout{2, 1, 0, -1};
}

bool EditIRAndOthersDlg::usesLongLayout() const
{
    return deviceType == 9010 && firmwareVersion >= 1.85f;
}

void EditIRAndOthersDlg::initDevice()
{
    generalBox->showDevice(*this);
    longLayout = usesLongLayout();
    remoteBox->setVisible(!hasNoReceiver(deviceType));
    if (!longLayout) {
        insideBox->setText(tr("Enable Receive"));
        outsideBox->setVisible(false);
    }
    if (deviceType == 32812 || deviceType == 32918)
        setWindowTitle(tr("Dimming Value"));
    refresh();
}

QString EditIRAndOthersDlg::percentText() const
{
    return percentLabel->text();
}

void EditIRAndOthersDlg::valueChanged(int value)
{
    percentLabel->setText(QStringLiteral("%1%").arg(value));
}

EditIRAndOthersDlg::Values EditIRAndOthersDlg::shownValues() const
{
    return Values{dimmingSlider->value(), insideBox->isChecked(), outsideBox->isChecked()};
}

void EditIRAndOthersDlg::showValues(const Values &values)
{
    dimmingSlider->setValue(values.dimming);
    insideBox->setChecked(values.inside);
    outsideBox->setChecked(values.outside);
    // What the controls can show is what a save would write.
    readValues = shownValues();
}

bool EditIRAndOthersDlg::isModified() const
{
    return !(shownValues() == readValues);
}

void EditIRAndOthersDlg::refresh()
{
    if (isThreadRunning())
        return;
    showValues(Values());
    heldRecord.clear();
    firstRecord.clear();
    statusRead = false;
    setBusy(true);
    job = readJob;
    startThread(true);
}

void EditIRAndOthersDlg::pushButtonOk_clicked()
{
    if (isThreadRunning())
        return;
    // Values never read are not written: the device's own would be lost,
    // the carried byte with them.
    if (!statusRead) {
        emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoFailure);
        return;
    }
    // Only what the user changed since the read or the last save is written
    // anew; the rest goes back as the device gave it.
    const Layout at = layout();
    saveValues = shownValues();
    saveContent = heldRecord;
    // A value set back to what the read showed goes back as the byte read.
    const auto put = [this](int offset, bool asLast, bool asFirst, char code) {
        if (asLast)
            return;
        saveContent[offset] = asFirst && firstRecord.size() > offset ? firstRecord.at(offset) : code;
    };
    put(at.dimming, saveValues.dimming == readValues.dimming, saveValues.dimming == firstValues.dimming,
        char(saveValues.dimming));
    put(at.inside, saveValues.inside == readValues.inside, saveValues.inside == firstValues.inside,
        char(saveValues.inside ? 1 : 0));
    if (at.outside >= 0)
        put(at.outside, saveValues.outside == readValues.outside, saveValues.outside == firstValues.outside,
            char(saveValues.outside ? 1 : 0));
    setBusy(true);
    job = saveJob;
    startThread(true);
}

void EditIRAndOthersDlg::run()
{
    if (job == readJob)
        readStatus();
    else if (job == saveJob)
        saveStatus();
}

void EditIRAndOthersDlg::readStatus()
{
    if (!busSocket.sendAndWait(11, 0xE0E0, uchar(subnetId), uchar(deviceId), nullptr, 0, 0, 3, 2000, -1)) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(tr("Get IR And Others Status (Time Out)!"), InfoFailure);
        return;
    }
    const QByteArray reply = busSocket.replyContent();
    const Layout at = layout();
    // Status, then the record: a reply that ends sooner has no values to show.
    if (reply.size() < 1 + at.length || uchar(reply.at(0)) != Bus::replyOk) {
        emit signalsMessage(tr("Failed To Get IR And Others Status!"), InfoFailure);
        return;
    }
    const QByteArray record = reply.mid(1, at.length);
    Values values;
    values.dimming = uchar(record.at(at.dimming));
    values.inside = record.at(at.inside) != 0;
    values.outside = at.outside >= 0 && record.at(at.outside) != 0;
    QMetaObject::invokeMethod(
        this,
        [this, values, record] {
            heldRecord = firstRecord = record;
            showValues(values);
            firstValues = readValues;
            statusRead = true;
        },
        Qt::QueuedConnection);
}

void EditIRAndOthersDlg::saveStatus()
{
    const QByteArray content = saveContent;
    if (!busSocket.sendAndWait(uchar(11 + content.size()), 0xE0E2, uchar(subnetId), uchar(deviceId),
                               reinterpret_cast<const uchar *>(content.constData()), uint(content.size()), 0, 3, 2000,
                               -1)) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(QStringLiteral("Save IR And Others (Time Out)!"), InfoFailure);
        return;
    }
    const QByteArray reply = busSocket.replyContent();
    if (reply.isEmpty() || uchar(reply.at(0)) != Bus::replyOk) {
        emit signalsMessage(QStringLiteral("Failed To Save IR And Others!"), InfoFailure);
        return;
    }
    // The saved record and what was shown then are the next save's baseline.
    const Values saved = saveValues;
    QMetaObject::invokeMethod(
        this,
        [this, saved, content] {
            heldRecord = content;
            readValues = saved;
        },
        Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void EditIRAndOthersDlg::closeEvent(QCloseEvent *event)
{
    if (isModified() && TableDialogFrame::saveWantedOnClose(this, "EditIRAndOthersDlg")) {
        pushButtonOk_clicked();
        event->ignore();
        return;
    }
    MyDialog::closeEvent(event);
}
