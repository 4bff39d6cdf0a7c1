#include "editirandothersdlg.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "deviceinfobox.h"
#include "globals.h"
#include "sliderreadout.h"
#include "tabledialogframe.h"
#include "threadwidgets.h"
#include "usermark.h"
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
    , statusRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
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

    for (QWidget *editor : editors())
        UserMark::watch(editor);
    // Held as whole groups: nothing in them is offered to edit.
    statusRead.showIn({dimmingBox, remoteBox});
    // A minimum read past 50 is told as read until the slider is touched.
    dimmingReadout = new SliderReadout(dimmingSlider, percentLabel, [](int value) { return QStringLiteral("%1%").arg(value); });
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

QVector<QWidget *> EditIRAndOthersDlg::editors() const
{
    return {dimmingSlider, insideBox, outsideBox};
}

void EditIRAndOthersDlg::showValues(const Values &values)
{
    dimmingReadout->showRead(values.dimming);
    insideBox->setChecked(values.inside);
    outsideBox->setChecked(values.outside);
    // What is shown is what the device holds.
    for (QWidget *editor : editors())
        UserMark::clear(editor);
}

bool EditIRAndOthersDlg::isModified() const
{
    for (const QWidget *editor : editors()) {
        if (UserMark::isMarked(editor))
            return true;
    }
    return false;
}

void EditIRAndOthersDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    showValues(Values());
    heldRecord.clear();
    statusRead.forget();
    setBusy(true);
    job = readJob;
    startThread(true);
}

void EditIRAndOthersDlg::pushButtonOk_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // Values never read are not written: the device's own would be lost,
    // the carried byte with them.
    if (statusRead.refusesSave())
        return;
    // Only what the user touched since the read or the last save goes out
    // as what its control shows; the rest as the device gave it.
    const Layout at = layout();
    saveContent = heldRecord;
    const auto put = [this](int offset, QWidget *editor, char code) {
        if (offset >= 0 && UserMark::isMarked(editor))
            saveContent[offset] = code;
    };
    put(at.dimming, dimmingSlider, char(dimmingSlider->value()));
    put(at.inside, insideBox, char(insideBox->isChecked() ? 1 : 0));
    put(at.outside, outsideBox, char(outsideBox->isChecked() ? 1 : 0));
    saveSerials.clear();
    for (const QWidget *editor : editors())
        saveSerials << UserMark::serial(editor);
    setBusy(true);
    job = saveJob;
    startSave(true);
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
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    statusRead.failed();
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
            heldRecord = record;
            showValues(values);
        },
        Qt::QueuedConnection);
    statusRead.landed();
}

void EditIRAndOthersDlg::saveStatus()
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    const QByteArray content = saveContent;
    if (!busSocket.sendAndWait(uchar(11 + content.size()), 0xE0E2, uchar(subnetId), uchar(deviceId),
                               reinterpret_cast<const uchar *>(content.constData()), uint(content.size()), 0, 3, 2000,
                               -1)) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(QStringLiteral("Save IR And Others (Time Out)!"), InfoFailure);
        else
            noteNotSent(QStringLiteral("Save IR And Others"));
        return;
    }
    const QByteArray reply = busSocket.replyContent();
    if (reply.isEmpty() || uchar(reply.at(0)) != Bus::replyOk) {
        emit signalsMessage(QStringLiteral("Failed To Save IR And Others!"), InfoFailure);
        return;
    }
    // The saved record is the next save's baseline; an edit made while the
    // save ran stays the user's.
    const QVector<quint64> serials = saveSerials;
    QMetaObject::invokeMethod(
        this,
        [this, serials, content] {
            heldRecord = content;
            const QVector<QWidget *> watched = editors();
            for (int i = 0; i < watched.size() && i < serials.size(); ++i)
                UserMark::clearIf(watched.at(i), serials.at(i));
        },
        Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void EditIRAndOthersDlg::closeEvent(QCloseEvent *event)
{
    if (closeWaitsForJob(event))
        return;
    // Its reject asks about the changes (closeKeptForChanges).
    MyDialog::closeEvent(event);
}

bool EditIRAndOthersDlg::closeKeptForChanges()
{
    if (!isModified() || !TableDialogFrame::saveWantedOnClose(this, "EditIRAndOthersDlg"))
        return false;
    pushButtonOk_clicked();
    return true;
}
