/*
 * Builds the widgets for editing a room's media devices: a tile per device, a tile per button of a
 * manual remote, and the dialog that asks for a bus address. Each tile copies its record at
 * construction, fills its editors from the copy and merges them back in remoteSettings() or
 * applyEdits(); no query is run here, so storing the result is up to the caller. Edit on a device
 * tile either requests the manual remote's page through busSocket or opens the address dialog,
 * depending on the remote choice.
 */
#include "mediawidgets.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "namedialog.h"
#include "projectpageregistry.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmaterialiconbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "usermark.h"
#include "userprompt.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// TV has to stay first: both lookups below fall back on kinds.first(). Media type and remote kind
// are separate numbers, so FAV is type 8 but remote 2, the value favouriteRemote repeats. Captions
// are only marked for translation here and get translated where a tile uses them.
const QVector<MediaKind> kinds = {
    {3, QT_TRANSLATE_NOOP("MediaItem", "TV"), 0, "tv", 21, true},
    {4, QT_TRANSLATE_NOOP("MediaItem", "TV BOX/IPTV"), 3, "tvbox_iptv", 23, true},
    {6, QT_TRANSLATE_NOOP("MediaItem", "DVD/Bluray"), 1, "dvd", 19, true},
    {7, QT_TRANSLATE_NOOP("MediaItem", "PJT"), 4, "pjt", 21, true},
    {8, QT_TRANSLATE_NOOP("MediaItem", "FAV"), 2, "fav", 10, false},
    {9, QT_TRANSLATE_NOOP("MediaItem", "AVR"), 5, "avr", 30, false},
};

QString numberText(int value)
{
    return value >= 1 ? QString::number(value) : QString();
}

QtMaterialComboBox *fixedCombo(const QStringList &items, int index)
{
    auto *box = new QtMaterialComboBox;
    box->setEditable(false);
    box->setMinimumWidth(200);
    box->addItems(items);
    box->setCurrentIndex(index);
    return box;
}

} // namespace

const QVector<MediaKind> &mediaKinds()
{
    return kinds;
}

// Media type 5, for instance, yields the TV caption, folder and remote 0, but keeps mediaType 5
// and loses the remote choice. The result is a copy, so adjusting it leaves the table alone.
MediaKind mediaKindOf(int mediaType)
{
    for (const MediaKind &kind : kinds) {
        if (kind.mediaType == mediaType)
            return kind;
    }
    MediaKind tv = kinds.first();
    tv.mediaType = mediaType;
    tv.remoteChoice = false;
    return tv;
}

MediaKind remoteKindOf(int remoteKind)
{
    for (const MediaKind &kind : kinds) {
        if (kind.remoteKind == remoteKind)
            return kind;
    }
    MediaKind tv = kinds.first();
    tv.remoteKind = remoteKind;
    return tv;
}

RemoteControlDlg::RemoteControlDlg(QWidget *parent) : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("RemoteControlDlg"));
    resize(400, 300);
    // With a translucent, frameless window nothing else draws a background, so paintEvent() has to
    // paint the panel.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    auto *title = new QtMaterialLabel(tr("Remote Control Device"));
    title->setFontSize(5);
    subnetEdit = addressEdit();
    deviceEdit = addressEdit();
    auto *fields = new QGridLayout;
    fields->setSpacing(20);
    addCaptioned(fields, 0, 0, tr("Subnet ID"), subnetEdit);
    addCaptioned(fields, 0, 1, tr("Device ID"), deviceEdit);
    fields->setRowStretch(2, 1);
    auto *cancel = new QtMaterialFlatButton(tr("Cancel"), 7);
    auto *ok = new QtMaterialFlatButton(tr("Ok"), 7);
    // Closing a visible QDialog rejects it, so Cancel leaves the caller's address as it was.
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::close);
    connect(ok, &QAbstractButton::clicked, this, &RemoteControlDlg::pushButtonOk_clicked);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addWidget(makeCloseButton(this), 0, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(title, 1, 0, Qt::AlignCenter);
    grid->addLayout(fields, 2, 0);
    grid->addLayout(buttons, 3, 0);
    grid->setRowStretch(4, 1);
    setMinimumSize(500, 280);
    setWindowTitle(tr("Remote Control"));
}

// Half an address is not prefilled: with subnet 0 and device 12 both fields stay as they are.
void RemoteControlDlg::setAddress(int subnet, int device)
{
    if (subnet < 1 || device < 1)
        return;
    subnetEdit->setText(QString::number(subnet));
    deviceEdit->setText(QString::number(device));
}

void RemoteControlDlg::pushButtonOk_clicked()
{
    // Checked before anything is assigned, so a refused Ok keeps the dialog open and subnetId and
    // deviceId unchanged.
    if (fieldNumber(subnetEdit) <= 0 || fieldNumber(deviceEdit) <= 0) {
        emit signalsInformation(tr("Please input the complete content!"));
        return;
    }
    subnetId = fieldNumber(subnetEdit);
    deviceId = fieldNumber(deviceEdit);
    accept();
}

void RemoteControlDlg::paintEvent(QPaintEvent *event)
{
    paintRoundedPanel();
    ProjectDialog::paintEvent(event);
}

MediaItem::MediaItem(const MediaRemoteSettings &settings, QWidget *parent)
    : DynamicWidget(QColor(61, 83, 102), parent), stored(settings)
{
    enabledBox = new QtMaterialCheckBox(QCoreApplication::translate("MediaItem", kind().caption));
    enabledBox->setChecked(settings.enabled != 0);
    // A stored mode other than 0 or 1 falls back to Manual Remote, so the box has a valid
    // selection.
    remoteBox = fixedCombo({tr("Manual Remote"), tr("Auto Remote")},
                           settings.remoteMode >= 0 && settings.remoteMode < 2 ? settings.remoteMode : 0);
    editIcon = pictureLabel(QStringLiteral(":/myImages/png/project/icon-system-edit.png"), 24, 24, tr("Edit"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addWidget(enabledBox, 0, 0);
    grid->addWidget(remoteBox, 0, 1, Qt::AlignCenter);
    grid->addWidget(editIcon, 0, 2, Qt::AlignRight);
    grid->setRowStretch(1, 1);
    setFixedHeight(60);
    // Done after the grid has taken the box, because showing a widget without a parent would open
    // it as a window of its own. A hidden box keeps its index.
    remoteBox->setVisible(kind().remoteChoice);
    connect(editIcon, &QtMaterialLabel::signalsPressed, this, &MediaItem::labelEdit_pressed);
    askRemoteAddress = [](int &subnet, int &device) {
        RemoteControlDlg dialog;
        dialog.setAddress(subnet, device);
        if (UserPrompt::exec(dialog) != QDialog::Accepted)
            return false;
        subnet = dialog.subnetId;
        device = dialog.deviceId;
        return true;
    };
}

// Only the tick and the mode come from the editors. Type and room pass through from stored, and so
// does the address, which labelEdit_pressed() updates.
MediaRemoteSettings MediaItem::remoteSettings()
{
    stored.enabled = enabledBox->isChecked() ? 1 : 0;
    stored.remoteMode = remoteBox->currentIndex();
    return stored;
}

void MediaItem::labelEdit_pressed()
{
    if (!enabledBox->isChecked()) {
        emit busSocket.signalsInformation(tr("Please select open function button!"));
        return;
    }
    // The choice counts even where it is hidden (FAV, AVR): a stored
    // automatic remote stays one.
    if (remoteBox->currentIndex() > 0) {
        // Works on copies, so a callback that changes its arguments and then returns false has no
        // effect on stored. Calling an empty std::function would throw, hence the test before the
        // call.
        int subnet = stored.remoteSubnetId;
        int device = stored.remoteDeviceId;
        if (askRemoteAddress && askRemoteAddress(subnet, device)) {
            stored.remoteSubnetId = subnet;
            stored.remoteDeviceId = device;
        }
        return;
    }
    // The page receives the remote kind, not the media type, then the room: a DVD tile of room 4
    // sends "1" and "4".
    emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText("Manual Remote"),
                                        QCoreApplication::translate("MediaItem", kind().caption),
                                        QString::number(kind().remoteKind), QString::number(stored.roomId));
}

MediaManualRemoteItem::MediaManualRemoteItem(const ManualRemoteButton &button, QWidget *parent)
    : DynamicWidget(QColor(61, 83, 102), parent), record(button)
{
    const MediaKind kind = remoteKindOf(button.remoteKind);
    const bool favourite = button.remoteKind == favouriteRemote;
    // Remote 2 with button 3 resolves to media/fav/button_id_03.png; the number is padded to two
    // digits.
    QtMaterialLabel *picture = pictureLabel(
        QStringLiteral(":/myImages/png/project/media/%1/button_id_%2.png")
            .arg(QLatin1String(kind.folder))
            .arg(button.buttonId, 2, 10, QLatin1Char('0')),
        48, 48, tr("Button"));
    subnetEdit = addressEdit();
    deviceEdit = addressEdit();
    subnetEdit->setToolTip(tr("Subnet ID"));
    deviceEdit->setToolTip(tr("Device ID"));
    subnetEdit->setText(numberText(button.subnetId));
    deviceEdit->setText(numberText(button.deviceId));
    // A Save over a standing row writes only what the user edited here.
    UserMark::watch(subnetEdit);
    UserMark::watch(deviceEdit);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    // The slot number is the index into channelEdits, onOffBoxes and the record's arrays alike, so
    // the two lists must grow together.
    const int slotCount = favourite ? 5 : 1;
    for (int i = 0; i < slotCount; ++i) {
        QtMaterialLineEdit *channel = addressEdit();
        channel->setToolTip(tr("Channel"));
        channel->setText(numberText(button.channel[i]));
        // A button not set up yet starts at On.
        const bool unset = button.subnetId < 1 || button.deviceId < 1 || button.channel[i] < 1;
        // Any nonzero stored status shows as On and comes back from applyEdits() as 255.
        QtMaterialComboBox *onOff = fixedCombo({tr("Off"), tr("On")}, unset || button.status[i] != 0 ? 1 : 0);
        onOff->setToolTip(tr("On/Off"));
        channelEdits << channel;
        onOffBoxes << onOff;
        UserMark::watch(channel);
        UserMark::watch(onOff);
        grid->addWidget(channel, i, 3);
        grid->addWidget(onOff, i, 4);
    }
    const int span = favourite ? 5 : 1;
    grid->addWidget(picture, 0, 0, span, 1, Qt::AlignCenter);
    grid->addWidget(subnetEdit, 0, 1, span, 1, favourite ? Qt::AlignCenter : Qt::Alignment());
    grid->addWidget(deviceEdit, 0, 2, span, 1, favourite ? Qt::AlignCenter : Qt::Alignment());
    grid->setRowStretch(span, 1);
    setFixedHeight(favourite ? 300 : 60);
}

// The address editors are shared, so an edited subnet is reported for each slot asked about. A
// slot past the last editor yields just the address columns; slot must not be negative.
QStringList MediaManualRemoteItem::touchedColumns(int slot) const
{
    QStringList columns;
    if (UserMark::isMarkedFor(subnetEdit))
        columns << QStringLiteral("subnet_id");
    if (UserMark::isMarkedFor(deviceEdit))
        columns << QStringLiteral("device_id");
    if (slot < channelEdits.size() && UserMark::isMarkedFor(channelEdits.at(slot)))
        columns << QStringLiteral("channel");
    if (slot < onOffBoxes.size() && UserMark::isMarkedFor(onOffBoxes.at(slot)))
        columns << QStringLiteral("status");
    return columns;
}

ManualRemoteButton MediaManualRemoteItem::applyEdits()
{
    // Cleared first, so an incomplete target returns zeros instead of values from the previous
    // state; button, kind, room and icon name are kept.
    record.subnetId = 0;
    record.deviceId = 0;
    for (int i = 0; i < 5; ++i) {
        record.channel[i] = 0;
        record.status[i] = 0;
    }
    const int subnet = fieldNumber(subnetEdit);
    const int device = fieldNumber(deviceEdit);
    const bool favourite = record.remoteKind == favouriteRemote;
    // An ordinary button also needs its one channel. A favourite passes with the address alone and
    // may have empty channels.
    if (subnet <= 0 || device <= 0 || (!favourite && fieldNumber(channelEdits.at(0)) <= 0))
        return record;
    record.subnetId = subnet;
    record.deviceId = device;
    for (int i = 0; i < channelEdits.size(); ++i) {
        const int channel = fieldNumber(channelEdits.at(i));
        // Empty slots stay zero in place and later ones do not move up: channels 5, empty, 7 end
        // in slots 0 and 2.
        if (channel <= 0)
            continue;
        record.channel[i] = channel;
        record.status[i] = onOffBoxes.at(i)->currentIndex() > 0 ? 255 : 0;
    }
    return record;
}
