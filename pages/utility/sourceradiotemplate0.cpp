#include "sourceradiotemplate0.h"

#include "broadcastsocket.h"
#include "editlistctrl.h"
#include "globals.h"
#include "sliderreadout.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace RadioRecords {

namespace {
// Box order SD-Card, USB, AUX-1, AUX-2, Radio.
const uchar bitOfBox[5] = {0x01, 0x80, 0x20, 0x40, 0x10};
} // namespace

uchar sourceBits(const bool enabled[5])
{
    uchar bits = 0;
    for (int i = 0; i < 5; ++i) {
        if (enabled[i])
            bits |= bitOfBox[i];
    }
    return bits;
}

void sourcesOf(uchar bits, bool enabled[5])
{
    for (int i = 0; i < 5; ++i)
        enabled[i] = bits & bitOfBox[i];
}

QList<QByteArray> texts(const QByteArray &data, int count)
{
    QList<QByteArray> out{QByteArray()};
    for (const char byte : data) {
        if (byte == 0x02)
            continue;
        if (byte == 0x03) {
            if (out.size() == count)
                break;
            out << QByteArray();
            continue;
        }
        out.last().append(byte);
    }
    return out;
}

void overwrite(QByteArray &buffer, const QByteArray &text)
{
    if (buffer.size() != 256)
        buffer = QByteArray(256, '\0');
    const int length = qMin(text.size(), 255);
    buffer.replace(0, length, text.left(length));
}

QString shown(const QByteArray &buffer)
{
    const int end = buffer.indexOf('\0');
    return QString::fromUtf8(end < 0 ? buffer : buffer.left(end));
}

int frequencyCode(const QString &text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    const int whole = (point < 0 ? text : text.left(point)).toInt();
    const int tenths = point < 0 ? 0 : text.mid(point + 1).toInt();
    return whole * 10 + tenths;
}

int channelCount(const QString &text, int count)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    return slash < 0 ? count : text.mid(slash + 1).toInt();
}

} // namespace RadioRecords

using namespace RadioRecords;

SourceRadioTemplate0::SourceRadioTemplate0(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("SourceRadioTemplate0");
    QGroupBox *select = buildDeviceSelector();
    const QPalette contrast = textPaletteForBackground(palette().color(QPalette::Base), 0);

    // One byte of source bits, box by box; the bits no box shows go back as
    // read.
    const char *const sourceTexts[5] = {"SD-Card", "USB", "AUX-1", "AUX-2", "Radio"};
    const int sourceBitOfBox[5] = {0, 7, 5, 6, 4};
    Block declared(tr("Enable/Disable Source"), AudioOps::readSources, AudioOps::writeSources, 2);
    declared.inOneRow();
    for (int i = 0; i < 5; ++i)
        declared.field(tr(sourceTexts[i]), Field::bit(0, sourceBitOfBox[i]));
    Block &sourceBlock = addBlock(declared);
    QGroupBox *sources = sourceBlock.group();
    for (int i = 0; i < 5; ++i)
        sourceBoxes[i] = sourceBlock.widgetAs<ThreadCheckBox>(i);
    saveSourceButton = sourceBlock.saveButton();

    auto *control = new QGroupBox(tr("Control"), this);
    auto *controlGrid = new QGridLayout(control);
    channelLabel = new ThreadLabel(control);
    channelLabel->setPalette(contrast);
    volumeSlider = new ThreadSlider(Qt::Horizontal, control);
    volumeSlider->setFocusPolicy(Qt::StrongFocus);
    volumeSlider->setTickPosition(QSlider::TicksBothSides);
    volumeSlider->setTickInterval(10);
    volumeSlider->setSingleStep(1);
    volumeSlider->setRange(0, 100);
    volumeLabel = new ThreadLabel(control);
    volumeLabel->setPalette(contrast);
    playButton = new QPushButton(tr("Play"), control);
    stopButton = new QPushButton(tr("Stop"), control);
    searchButton = new QPushButton(tr("Search"), control);
    controlGrid->addWidget(channelLabel, 0, 0, 1, 3, Qt::AlignCenter);
    controlGrid->addWidget(new QLabel(tr("Volume:"), control), 1, 0);
    controlGrid->addWidget(volumeSlider, 1, 1);
    controlGrid->addWidget(volumeLabel, 1, 2);
    volumeReadout = new SliderReadout(volumeSlider, volumeLabel, [](int value) { return QString::number(value); });
    auto *controlButtons = new QHBoxLayout;
    controlButtons->addWidget(playButton);
    controlButtons->addWidget(stopButton);
    controlButtons->addWidget(searchButton);
    controlGrid->addLayout(controlButtons, 2, 0, 1, 3);

    auto *channels = new QGroupBox(tr("Radio Channels"), this);
    auto *channelGrid = new QGridLayout(channels);
    refreshButton = new QPushButton(tr("Refresh"), channels);
    saveChannelButton = new QPushButton(tr("Save"), channels);
    radioTable = new EditListCtrl(3);
    radioTable->setParent(channels);
    radioTable->setColumnCount(3);
    radioTable->setHorizontalHeaderLabels({tr("NO."), tr("Frequence"), tr("Comment")});
    radioTable->setColumnWidth(0, 80);
    radioTable->setColumnWidth(1, 150);
    radioTable->horizontalHeader()->setStretchLastSection(true);
    radioTable->setSortable(false);
    radioTable->setColumnEditor(2, 0, 0, 255, 20, 0, 0);
    channelGrid->addWidget(refreshButton, 0, 0, Qt::AlignRight);
    channelGrid->addWidget(saveChannelButton, 1, 0, Qt::AlignRight);
    channelGrid->addWidget(radioTable, 2, 0);
    channelGrid->setRowStretch(2, 1);

    auto *column = new QVBoxLayout;
    column->setSpacing(20);
    column->addWidget(select);
    column->addWidget(sources);
    column->addWidget(control);
    column->addStretch(1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    outer->addWidget(channels, 1);

    // After the sources, the player is told to report, then asked for its
    // information and channels.
    addReadStep([this] {
        sendAfterSources();
        return readInformationAndChannels();
    });
    addJob(3, [this] { readInformationAndChannels(); });
    addJob(4, [this] { saveComments(); });

    connect(this, &MyDialog::dlgChanged, this, &SourceRadioTemplate0::setDlgChanged);
    connect(volumeSlider, &QSlider::valueChanged, this, &SourceRadioTemplate0::valueChanged);
    // A key or a wheel turn at the slider's end moves nothing, yet it is the
    // user's: the volume the slider holds goes in place of one read past it.
    UserMark::afterAction(volumeSlider, this, [this] {
        if (!isThreadRunning() && volumeHeld != volumeSlider->value())
            valueChanged(volumeSlider->value());
    });
    connect(radioTable, &QTableWidget::itemClicked, this, &SourceRadioTemplate0::radioTableWidgetItemClicked);
    connect(playButton, &QPushButton::clicked, this, &SourceRadioTemplate0::pushButtonPlay_clicked);
    connect(stopButton, &QPushButton::clicked, this, &SourceRadioTemplate0::pushButtonStop_clicked);
    connect(searchButton, &QPushButton::clicked, this, &SourceRadioTemplate0::pushButtonSearch_clicked);
    connect(refreshButton, &QPushButton::clicked, this, &SourceRadioTemplate0::pushButtonRefresh_clicked);
    connect(saveChannelButton, &QPushButton::clicked, this, &SourceRadioTemplate0::pushButtonRadio_clicked);
}

void SourceRadioTemplate0::beforeRead()
{
    // Another device chosen: its channels are fetched anew.
    if (channelsOf != (subnetId << 8 | deviceId))
        channelListLoaded = false;
}

void SourceRadioTemplate0::valueChanged(int value)
{
    // The read sets the volume during its job: only the user's move is sent.
    if (isThreadRunning())
        return;
    sendRadio(Bus::Kind::Write, QByteArray(1, 0x04) + char(value));
    volumeHeld = value;
    volumeReadout->follow();
}

void SourceRadioTemplate0::radioTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == currentChannelRow)
        return;
    currentChannelRow = item->row();
    showCurrentChannel();
}

void SourceRadioTemplate0::showCurrentChannel()
{
    const QTableWidgetItem *frequency = radioTable->item(currentChannelRow, 1);
    const QTableWidgetItem *comment = radioTable->item(currentChannelRow, 2);
    channelLabel->setText(QStringLiteral("%1 %2").arg(frequency ? frequency->text() : QString(),
                                                      comment ? comment->text() : QString()));
}

void SourceRadioTemplate0::pushButtonSource_clicked()
{
    // The block's own Save does this: refused before the sources were read.
    requestSave(2);
}

void SourceRadioTemplate0::pushButtonPlay_clicked()
{
    if (radioTable->rowCount() == 0 || currentChannelRow < 0 || currentChannelRow >= radioTable->rowCount()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    const char number = char(radioTable->item(currentChannelRow, 0)->text().toInt());
    sendRadio(Bus::Kind::Read, QByteArray("\x0C\xA0", 2) + number);
    sendRadio(Bus::Kind::Read, QByteArray("\x01\x01\x00", 3));
}

void SourceRadioTemplate0::pushButtonStop_clicked()
{
    if (radioTable->rowCount() == 0 || currentChannelRow < 0 || currentChannelRow >= radioTable->rowCount()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    const char number = char(radioTable->item(currentChannelRow, 0)->text().toInt());
    sendRadio(Bus::Kind::Read, QByteArray("\x0C\xA0", 2) + number);
    sendRadio(Bus::Kind::Read, QByteArray("\x01\x00\x00", 3));
}

void SourceRadioTemplate0::pushButtonSearch_clicked()
{
    // A running job reads or saves the channel list: the search waits for it.
    if (pressWaitsForJob(sender()))
        return;
    channelLabel->setText(QString());
    radioTable->setRowCount(0);
    channelRecords.clear();
    channelListLoaded = false;
    sendRadio(Bus::Kind::Write, QByteArray(1, 0x0D));
}

void SourceRadioTemplate0::pushButtonRefresh_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    channelListLoaded = false;
    startJob(3);
}

void SourceRadioTemplate0::pushButtonRadio_clicked()
{
    if (radioTable->rowCount() == 0 || currentChannelRow < 0 || currentChannelRow >= radioTable->rowCount()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(4);
}

void SourceRadioTemplate0::clearFields()
{
    clearVolume();
    channelLabel->setText(QString());
    radioTable->setRowCount(0);
}

void SourceRadioTemplate0::clearVolume()
{
    {
        // Clearing the page is no volume for the player.
        const QSignalBlocker quiet(volumeSlider);
        volumeSlider->setValue(0);
    }
    volumeSlider->setEnabled(false);
    volumeHeld = 0;
    volumeLabel->setText(QString());
}

void SourceRadioTemplate0::captureInputs(int job)
{
    pendingRows.clear();
    if (job != 4)
        return;
    for (int row = 0; row < radioTable->rowCount(); ++row) {
        auto text = [this, row](int column) {
            const QTableWidgetItem *item = radioTable->item(row, column);
            return item ? item->text() : QString();
        };
        pendingRows << Row{text(0), text(1), text(2)};
    }
}

void SourceRadioTemplate0::sendRadio(Bus::Kind kind, const QByteArray &content) const
{
    const Bus::DeclaredKind declared(kind);
    busSocket.sendPacket(uchar(11 + content.size()), AudioOps::radio, uchar(subnetId), uchar(deviceId),
                         reinterpret_cast<const uchar *>(content.constData()), content.size());
}

void SourceRadioTemplate0::sendAfterSources()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    const QByteArray command("\x01\x04\x00\x00", 4);
    busSocket.sendPacket(uchar(11 + command.size()), AudioOps::afterSources, uchar(target().subnetId),
                         uchar(target().deviceId), reinterpret_cast<const uchar *>(command.constData()), command.size());
}

bool SourceRadioTemplate0::collectSeries(const QByteArray &request, QSet<int> wanted,
                                         const std::function<bool(int, const QByteArray &)> &take)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    if (!busSocket.sendAndWait(uchar(11 + request.size()), AudioOps::radio, uchar(target().subnetId),
                               uchar(target().deviceId), reinterpret_cast<const uchar *>(request.constData()),
                               uint(request.size()), 0, 3, 5000, -3))
        return false;
    for (;;) {
        const QByteArray content = busSocket.replyContent();
        if (content.startsWith("\x21\x04") && content.size() >= 3) {
            const int kind = uchar(content.at(2));
            if (wanted.remove(kind) && !take(kind, content.mid(3)))
                return false;
        }
        if (wanted.isEmpty())
            return true;
        // The replies of a series come close together: the queue keeps them
        // all, so nothing is cleared between them.
        if (!busSocket.waitReply(5000, -3))
            return false;
    }
}

void SourceRadioTemplate0::appendChannelRow(int number, const QString &frequency, const QString &comment)
{
    QMetaObject::invokeMethod(this, [this, number, frequency, comment] {
        const int row = radioTable->rowCount();
        radioTable->insertRow(row);
        radioTable->setItem(row, 0, new QTableWidgetItem(QString::number(number)));
        radioTable->setItem(row, 1, new QTableWidgetItem(frequency));
        radioTable->setItem(row, 2, new QTableWidgetItem(comment));
    }, Qt::QueuedConnection);
}

bool SourceRadioTemplate0::readInformationAndChannels()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    QMetaObject::invokeMethod(this, [this] {
        radioTable->setRowCount(0);
        clearVolume();
        channelLabel->setText(QString());
    }, Qt::QueuedConnection);
    int count = 0;
    const bool informed = collectSeries(QByteArray(1, 0x05), {0x05, 0x04, 0x81}, [this, &count](int kind, const QByteArray &data) {
        if (kind == 0x04) {
            // A volume reply without its byte is no volume read.
            if (data.isEmpty())
                return false;
            const int volume = uchar(data.at(0));
            QMetaObject::invokeMethod(this, [this, volume] {
                volumeHeld = volume;
                volumeReadout->showRead(volume);
                volumeSlider->setEnabled(true);
            }, Qt::QueuedConnection);
        } else if (kind == 0x81) {
            QByteArray first;
            overwrite(first, texts(data, 2).value(0));
            count = channelCount(shown(first), count);
        }
        return true;
    });
    if (!informed) {
        // A volume shown before the series failed is no read either.
        QMetaObject::invokeMethod(this, [this] { clearVolume(); }, Qt::QueuedConnection);
        report(tr("Get Basic Information (Time Out)!"));
        return false;
    }
    if (!channelListLoaded) {
        channelRecords.clear();
        for (int n = 1; n <= count; ++n) {
            RadioChannelRecord record{QByteArray(256, '\0'), QByteArray(256, '\0'), QByteArray(256, '\0')};
            const bool read = collectSeries(QByteArray("\x0C\xA0", 2) + char(n), {0x0C, 0x80, 0x81},
                                            [&record](int kind, const QByteArray &data) {
                                                const QList<QByteArray> parts = texts(data, kind == 0x81 ? 2 : 1);
                                                if (kind == 0x80) {
                                                    overwrite(record.comment, parts.value(0));
                                                } else if (kind == 0x81) {
                                                    overwrite(record.headerText, parts.value(0));
                                                    overwrite(record.frequency, parts.value(1));
                                                }
                                                return true;
                                            });
            if (!read) {
                report(tr("Get Radio Channel Information (Time Out)!"));
                return false;
            }
            channelRecords << record;
            appendChannelRow(n, shown(record.frequency), shown(record.comment));
        }
        channelListLoaded = true;
        channelsOf = target().subnetId << 8 | target().deviceId;
    } else {
        for (int i = 0; i < channelRecords.size(); ++i)
            appendChannelRow(i + 1, shown(channelRecords.at(i).frequency), shown(channelRecords.at(i).comment));
    }
    const QByteArray after("\x01\x00\x00", 3);
    busSocket.sendPacket(uchar(11 + after.size()), AudioOps::radio, uchar(target().subnetId), uchar(target().deviceId),
                         reinterpret_cast<const uchar *>(after.constData()), after.size());
    QMetaObject::invokeMethod(this, [this] {
        if (radioTable->rowCount() == 0)
            return;
        if (currentChannelRow < 0 || currentChannelRow >= radioTable->rowCount())
            currentChannelRow = 0;
        radioTable->selectRow(currentChannelRow);
        showCurrentChannel();
    }, Qt::QueuedConnection);
    return true;
}

void SourceRadioTemplate0::saveComments()
{
    for (int i = 0; i < pendingRows.size() && i < channelRecords.size(); ++i) {
        const Row &row = pendingRows.at(i);
        if (row.comment == shown(channelRecords.at(i).comment))
            continue;
        const int number = row.number.toInt();
        const int code = frequencyCode(row.frequency);
        QByteArray comment = TextCut::withinUtf8Bytes(row.comment, 20).toUtf8();
        comment.append(QByteArray(20 - comment.size(), '\0'));
        const QByteArray content = QByteArray(1, char(number)) + char(code >> 8) + char(code & 0xFF) + comment;
        const BusOperation operation = AudioOps::saveChannel.numbered(number);
        if (!check(call(operation, content), operation))
            return;
        overwrite(channelRecords[i].comment, row.comment.toUtf8() + QByteArray(1, '\0'));
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}
