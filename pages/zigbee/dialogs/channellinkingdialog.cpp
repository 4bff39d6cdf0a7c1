/*
 * Reads, shows, edits and writes back a table of channel links over the device bus, three bytes to
 * a link. Work starts on the GUI side, where refresh and the Save press set job and, for a save,
 * the pending members; run then makes the bus call that job picks. Results come back in two ways:
 * a read fills the row widgets from run, and both jobs queue holdLinks so that linkHeld learns the
 * bytes. A save takes its bytes through linkHeld, so a read has to land first. The two subclasses
 * supply the bus operations and the lookup that names a channel.
 */
#include "channellinkingdialog.h"

#include "bytelist.h"
#include "converterlists.h"
#include "gatewaylists.h"
#include "globals.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// The offsets match the order in which the constructor appends widgets to linkHeld, and must
// change together with it. For link bytes 01 05 0C the box is ticked, channel A is 5 and channel B
// is 12.
const Field ChannelLinkingDialog::linkEnable = Field::flag(0);
const Field ChannelLinkingDialog::linkChannelA = Field::u8(1);
const Field ChannelLinkingDialog::linkChannelB = Field::u8(2);

ChannelLinkingDialog::ChannelLinkingDialog(const BusOperation &read, const BusOperation &write, QWidget *parent)
    : MyDialog(parent)
    , readLinks(read)
    , writeLinks(write)
    , linksRead(this, tr("Read the channel links before saving them!"))
{
    setWindowTitle(tr("Channel Linking"));
    auto *outer = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    const QStringList headers{tr("SN"), tr("Comment"), tr("Channel A"), QString(), tr("Channel B"), tr("Comment")};
    for (int c = 0; c < headers.size(); ++c)
        grid->addWidget(new QLabel(headers.at(c), this), 0, c, Qt::AlignCenter);
    for (int n = 0; n < linkCount; ++n) {
        Row row;
        row.serial = new QLabel(QString::number(n + 1), this);
        grid->addWidget(row.serial, n + 1, 0);
        row.commentA = new ThreadLabel(this);
        row.commentA->setTextFormat(Qt::PlainText);
        row.channelA = new ThreadLineEdit(this);
        row.enable = new ThreadCheckBox(this);
        row.channelB = new ThreadLineEdit(this);
        row.commentB = new ThreadLabel(this);
        row.commentB->setTextFormat(Qt::PlainText);
        grid->addWidget(row.commentA, n + 1, 1);
        grid->addWidget(row.channelA, n + 1, 2);
        grid->addWidget(row.enable, n + 1, 3);
        grid->addWidget(row.channelB, n + 1, 4);
        grid->addWidget(row.commentB, n + 1, 5);
        for (ThreadLineEdit *edit : {row.channelA, row.channelB}) {
            edit->setEnabled(false);
            connect(edit, &QLineEdit::textChanged, this, &ChannelLinkingDialog::textChanged);
            connect(edit, &QLineEdit::editingFinished, this, &ChannelLinkingDialog::editingFinished);
        }
        connect(row.enable, &QCheckBox::toggled, this, &ChannelLinkingDialog::checkBoxChannelLinking_toggled);
        // Must stay in wire order, because pushButtonOk_clicked and holdLinks find a byte's entry
        // at row * 3 + offset: channel B of the third row is entry 2 * 3 + 2 = 8.
        for (QWidget *editor : std::initializer_list<QWidget *>{row.enable, row.channelA, row.channelB})
            linkHeld.append(HeldValue(editor));
        rows << row;
    }
    QVector<QWidget *> boxes;
    for (const Row &row : qAsConst(rows))
        boxes << row.enable;
    linksRead.showIn(boxes);
    grid->setRowStretch(linkCount + 1, 1);
    auto *buttons = new QHBoxLayout;
    saveButton = new QPushButton(tr("Save"), this);
    exitButton = new QPushButton(tr("Exit"), this);
    buttons->addWidget(saveButton);
    buttons->addWidget(exitButton);
    outer->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, &ChannelLinkingDialog::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    setFixedSizeScaled(550, 520);
}

void ChannelLinkingDialog::initDevice()
{
    refresh();
}

void ChannelLinkingDialog::setLinkCount(int count)
{
    // A count outside 1 to 16 is pulled into that range, so 0 gives 1 and 20 gives 16. The widgets
    // of all 16 rows stay in place; a lower count just hides the rest, and linkHeld keeps its 48
    // entries.
    activeLinks = qBound(1, count, int(linkCount));
    for (int n = 0; n < linkCount; ++n) {
        const Row &row = rows.at(n);
        for (QWidget *w : std::initializer_list<QWidget *>{row.serial, row.commentA, row.channelA, row.enable,
                                                           row.channelB, row.commentB})
            w->setVisible(n < activeLinks);
    }
    setFixedHeight(activeLinks < linkCount ? 320 : 520);
}

QString ChannelLinkingDialog::channelComment(int channel) const
{
    QString name;
    // An unset channelName and a lookup that returns false both give "Unknown"; whatever the
    // lookup left in name is then dropped.
    return channelName && channelName(channel, name) ? name : tr("Unknown");
}

void ChannelLinkingDialog::showComment(ThreadLabel *label, int channel)
{
    const QString comment = channelComment(channel);
    label->setText(comment);
    label->setPalette(comment == tr("Unknown") ? textPaletteRed
                                                : textPaletteForBackground(palette().color(QPalette::Base), 2));
}

// Unticking a ticked box fires its toggled handler, which disables that row's channel edits. The
// emptied edits pass textChanged unaltered, since empty text counts as 0.
void ChannelLinkingDialog::clearTable()
{
    for (const Row &row : rows) {
        row.commentA->setText(QString());
        row.commentB->setText(QString());
        row.channelA->setText(QString());
        row.channelB->setText(QString());
        row.enable->setChecked(false);
    }
}

void ChannelLinkingDialog::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    // Forgetting comes first, so a read that then fails leaves saving refused and the table blank
    // instead of showing the former links. job must be set before the thread starts, since run
    // picks its work from it.
    linksRead.forget();
    clearTable();
    setBusy(true);
    job = 1;
    startThread(true);
}

void ChannelLinkingDialog::pushButtonOk_clicked()
{
    if (pressWaitsForJob(sender()) || linksRead.refusesSave())
        return;
    // The whole save is taken here, before the job starts, so later edits can't change what run
    // sends. With 8 active links pendingLinks ends at 24 bytes and pendingSerials at 24 entries,
    // one per byte.
    pendingLinks.clear();
    pendingSerials.clear();
    for (int n = 0; n < activeLinks; ++n) {
        const Row &row = rows.at(n);
        QByteArray link(linkWidth, '\0');
        linkEnable.encode(link, row.enable->isChecked());
        linkChannelA.encode(link, row.channelA->text().toInt() & 0xFF);
        linkChannelB.encode(link, row.channelB->text().toInt() & 0xFF);
        for (int at = 0; at < linkWidth; ++at) {
            // The entry decides between the byte encoded from the widget and the one the device
            // holds. A device channel of 120 shows as 100 in the edit; left alone, it goes back as
            // 120.
            const HeldValue &held = linkHeld.at(n * linkWidth + at);
            link[at] = held.outByte(link.at(at));
            pendingSerials << held.serial();
        }
        pendingLinks.append(link);
    }
    setBusy(true);
    job = 2;
    startSave(true);
}

void ChannelLinkingDialog::run()
{
    if (job == 1)
        readChannelLinks();
    else if (job == 2)
        saveChannelLinks();
}

void ChannelLinkingDialog::readChannelLinks()
{
    // The links the opener shows, each whole.
    const BusOperation read = readLinks.replying(activeLinks * linkWidth);
    const BusReply reply = callDevice(read, subnetId, deviceId);
    if (!reply.ok()) {
        const QString text = reply.message(read);
        if (!text.isEmpty())
            emit signalsMessage(text, InfoFailure);
        return;
    }
    for (int n = 0; n < activeLinks; ++n) {
        const QByteArray link = reply.content().mid(n * linkWidth, linkWidth);
        const Row &row = rows.at(n);
        const int a = linkChannelA.decode(link).toInt();
        const int b = linkChannelB.decode(link).toInt();
        row.enable->setChecked(linkEnable.decode(link).toBool());
        row.channelA->setText(QString::number(a));
        row.channelB->setText(QString::number(b));
        // The name is looked up with the number the device sent, not with the edit's text, which
        // textChanged caps.
        showComment(row.commentA, a);
        showComment(row.commentB, b);
    }
    heldLinks = reply.content().left(activeLinks * linkWidth);
    // The queued call carries its own copy, since it runs later, when heldLinks may already have
    // been replaced.
    const QByteArray links = heldLinks;
    QMetaObject::invokeMethod(this, [this, links] { holdLinks(links, true); }, Qt::QueuedConnection);
    linksRead.landed();
}

void ChannelLinkingDialog::saveChannelLinks()
{
    const BusReply reply = callDevice(writeLinks, subnetId, deviceId, pendingLinks);
    if (!reply.ok()) {
        const QString text = reply.message(writeLinks);
        if (!text.isEmpty())
            emit signalsMessage(text, InfoFailure);
        return;
    }
    // A failed write returns before this, so the held bytes stay those last known from the device.
    // After a good one the sent bytes become the held ones, together with the serials taken at the
    // press.
    heldLinks = pendingLinks;
    const QByteArray links = pendingLinks;
    const QVector<quint64> serials = pendingSerials;
    QMetaObject::invokeMethod(this, [this, links, serials] { holdLinks(links, false, serials); }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void ChannelLinkingDialog::holdLinks(const QByteArray &links, bool read, const QVector<quint64> &serials)
{
    // Stops at the shorter of the two: 24 bytes fill the first 24 of the 48 entries. The serials
    // matter for a save alone; value(i) yields 0 past the end of the list.
    for (int i = 0; i < links.size() && i < linkHeld.size(); ++i) {
        if (read)
            linkHeld[i].read(links.mid(i, 1));
        else
            linkHeld[i].saved(links.mid(i, 1), serials.value(i));
    }
}

void ChannelLinkingDialog::checkBoxChannelLinking_toggled(bool checked)
{
    for (const Row &row : rows) {
        // The rows share this slot, so the row is found by the box that sent the signal.
        if (row.enable == sender()) {
            row.channelA->setEnabled(checked);
            row.channelB->setEnabled(checked);
        }
    }
}

void ChannelLinkingDialog::textChanged(const QString &text)
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    // Setting the text fires this slot once more with "100", which is not above the cap, so it
    // ends there. Low or empty text is let through, as it occurs while typing; editingFinished
    // deals with it.
    if (edit && text.toInt() > maxChannel)
        edit->setText(QString::number(maxChannel));
}

void ChannelLinkingDialog::editingFinished()
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (!edit)
        return;
    // Together with the cap this leaves 1 to 100: "0" or an empty edit becomes "1". The comment is
    // refreshed afterwards, so it names the number that stands.
    if (edit->text().toInt() < 1)
        edit->setText(QStringLiteral("1"));
    for (const Row &row : rows) {
        if (edit == row.channelA)
            showComment(row.commentA, edit->text().toInt());
        else if (edit == row.channelB)
            showComment(row.commentB, edit->text().toInt());
    }
}

const BusOperation KezChannelLinkingDlg::readChannelLinking{BusOperation::Reads, QStringLiteral("Get Channel Linking"), 0x2024,
                                                           byteList({0x8A}), 1, 0};
const BusOperation KezChannelLinkingDlg::saveChannelLinking{BusOperation::Writes, QStringLiteral("Save Channel Linking"), 0x2024,
                                                           byteList({0x8B}), 1, 0};

KezChannelLinkingDlg::KezChannelLinkingDlg(QWidget *parent)
    : ChannelLinkingDialog(readChannelLinking, saveChannelLinking, parent)
{
    // The gateway's lights only, read as they are now (the page keeps them).
    channelName = [this](int channel, QString &name) {
        // The address is read through this at each lookup, so the names follow the device the
        // dialog stands on at that moment.
        const auto light = zigbeeGatewayLists().lighting.find(
            BusAddress{subnetId, deviceId}, [channel](const LightingRecord &r) { return r.channelNo == channel; });
        if (light)
            name = light->commentText();
        return bool(light);
    };
}

ZigbeeChannelLinkingDlg::ZigbeeChannelLinkingDlg(QWidget *parent)
    : ChannelLinkingDialog(KezChannelLinkingDlg::readChannelLinking, KezChannelLinkingDlg::saveChannelLinking, parent)
{
    setObjectName(QStringLiteral("ZigbeeChannelLinkingDlg"));
    // The converter's lights as the page keeps them (the first with the number).
    channelName = [this](int channel, QString &name) {
        const auto light = zigbeeConverterLists().lights.find(
            BusAddress{subnetId, deviceId}, [channel](const ConverterLightRecord &r) { return r.channelNo == channel; });
        if (light)
            name = converterCommentText(light->comment);
        return bool(light);
    };
}

void ZigbeeChannelLinkingDlg::initConverter()
{
    const bool older = deviceType == ConverterInfo::converterType && firmwareVersion < 1.28f;
    // Must come before initDevice, because the read takes its length from the count. Converter
    // firmware 1.27 gives 8 links and a 24-byte read, 1.28 gives 16 and 48; another device type
    // gets 16 whatever its firmware.
    setLinkCount(older ? 8 : linkCount);
    initDevice();
}
