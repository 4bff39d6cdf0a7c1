/*
 * Builds device tabs on a common base page by declaring, in each constructor, blocks that pair a
 * read operation with a write and map record bytes to fields. Static predicates on the device's
 * type and firmware version gate the blocks that some devices lack. The dimmer page also decodes a
 * status record into coloured text lines, and the room-control pages stack a network column on the
 * key table they inherit. Save job numbers must not collide with those the base page uses, so a
 * page with manual programming starts its own at 5.
 */
#include "generaltemplates.h"

#include "dimmingblock.h"
#include "generaloperations.h"
#include "globals.h"
#include "multilistctrl.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

GeneralTemplate0::GeneralTemplate0(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate0"));
}

GeneralTemplate1::GeneralTemplate1(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate1"));
}

// ---- GeneralTemplate2

namespace {

bool gatedDimmer(int type)
{
    // Clearing bit 1 folds 7094 onto 7092, so exactly these two types match; 7093 keeps its low
    // bit and does not.
    return (type & ~2) == 7092;
}

} // namespace

bool GeneralTemplate2::supportsDimmingSetting(const DeviceState &device)
{
    // The version matters for the two gated types alone; another type passes at any version.
    return !gatedDimmer(device.type) || device.version >= 2.0f;
}

bool GeneralTemplate2::supportsWorkingStatus(const DeviceState &device)
{
    return !gatedDimmer(device.type) || device.version >= 2.05f;
}

GeneralTemplate2::GeneralTemplate2(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate2"));
    auto *dimming = new DimmingBlock(this, {DimmingBlock::Form::Modes, 5, DimmerOperations::readDimming,
                                            DimmerOperations::writeDimming, supportsDimmingSetting});
    // The page adds the block itself through this callback, so it joins the page's other blocks.
    dimming->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });

    // showStatus reads as far as byte 7 on a four-channel module, hence the minimum of eight
    // bytes.
    Block &status = addBlock(Block(tr("Working Status"), DimmerOperations::readWorkingStatus)
                                 .gate(supportsWorkingStatus)
                                 .atLeast(8)
                                 .readButton(tr("Read"), 6, /*clearFirst*/ true)
                                 .onShown([this](const QByteArray &record) { showStatus(record); })
                                 .onCleared([this] {
                                     // Clearing also empties channel lines that showStatus leaves
                                     // untouched on modules with fewer channels.
                                     for (ThreadLabel *line : statusLines)
                                         line->setText(QString());
                                 }),
                             RightColumn);
    for (int i = 0; i < 7; ++i) {
        statusLines[i] = new ThreadLabel(status.group());
        statusLines[i]->setTextFormat(Qt::PlainText);
        status.grid()->addWidget(statusLines[i], i, 0);
    }
}

void GeneralTemplate2::showStatus(const QByteArray &record)
{
    const QPalette normal = textPaletteForBackground(palette().color(QPalette::Base), 2);
    const auto line = [this, &normal](int index, const QString &text, bool alarm) {
        statusLines[index]->setPalette(alarm ? textPaletteRed : normal);
        statusLines[index]->setText(text);
    };
    // The half period of the mains in units of 10 microseconds.
    const int halfPeriod = uchar(record.at(0)) << 8 | uchar(record.at(1));
    // Bytes 0x03 0xE8 give 1000, a full period of 0.02 s and so 50 Hz. A zero half period is shown
    // as 0 Hz instead of being divided by.
    const float period = float(double(2 * halfPeriod) * 0.00001);
    const float frequency = halfPeriod == 0 ? 0.0f : float(1.0 / double(period));
    // The two windows are about 57.1 to 63.2 Hz and 47.6 to 52.6 Hz; a reading outside both, zero
    // included, turns the line red.
    const bool mains = (halfPeriod >= 791 && halfPeriod <= 875) || (halfPeriod >= 950 && halfPeriod <= 1050);
    line(0, QString::asprintf("Frequence:%.2f(HZ)", double(frequency)), !mains);
    const int temperature = uchar(record.at(2));
    line(1, QString::asprintf("Temperature:%d(", temperature) + QString::fromUtf8("\u00b0C)"), temperature > 100);
    const bool tooHot = record.at(3) != 0;
    line(2, tooHot ? tr("The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be "
                        "Restarted After Cooling Down")
                   : QString(),
         tooHot);
    const int type = target().deviceType;
    // Another type shows no channel lines, though the rest of the record is still shown.
    const int channels = type == 7094 ? 4 : type == 7092 ? 2 : 0;
    for (int ch = 0; ch < channels; ++ch) {
        const bool over = record.at(4 + ch) != 0;
        line(3 + ch, over ? tr("The Current Of CH %1 Too Large").arg(ch + 1) : tr("CH %1 Normal").arg(ch + 1), over);
    }
}

// ---- GeneralTemplate3

GeneralTemplate3::GeneralTemplate3(QWidget *parent)
    : ServerGeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate3"));
    Block &keys = addBlock(Block(tr("Key Configuration"), RoomControlOperations::readKeys,
                                 RoomControlOperations::writeKeys, 5)
                               .caption(0, 1, tr("Area NO"), Qt::AlignCenter)
                               .caption(0, 2, tr("Scene NO"), Qt::AlignCenter)
                               .caption(1, 0, tr("Key NO.1:"))
                               .caption(2, 0, tr("Key NO.2:"))
                               .cell(1, 1, Field::u8(0))
                               .cell(1, 2, Field::u8(1))
                               .cell(2, 1, Field::u8(2))
                               .cell(2, 2, Field::u8(3)));
    // Indexes 0 and 2 are the two area cells. An empty scene does not stop the save.
    keys.guard([this, &keys] {
        if (!keys.widgetAs<QLineEdit>(0)->text().isEmpty() && !keys.widgetAs<QLineEdit>(2)->text().isEmpty())
            return true;
        emit signalsMessage(tr("Please input area NO!"), InfoFailure);
        return false;
    });
}

// ---- GeneralTemplate4

bool GeneralTemplate4::hasNewServerBlock(const DeviceState &device)
{
    // Type 0x802D at 1.3 gives false, at 1.4 true; other types give true whatever their version.
    return !(device.type == 0x802D && device.version < 1.4f);
}

GeneralTemplate4::GeneralTemplate4(QWidget *parent)
    : GeneralTemplate3(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate4"));
    addNetworkInterface(hasNewServerBlock, {6, 7, 8});
}

// ---- GeneralTemplate83

GeneralTemplate83::GeneralTemplate83(QWidget *parent)
    : GeneralTemplate3(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate83"));
    NetworkInterface *column = addNetworkInterface([](const DeviceState &) { return true; }, {6, 7, 8});
    // Every firmware has the one form: it shows before the first read.
    column->applyGate(deviceState());
}

// ---- GeneralTemplate11

GeneralTemplate11::GeneralTemplate11(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate11"));
    // The choices are stored as byte values 2 and 3, not as button positions. Job 4 is free
    // because this page has no manual programming.
    addBlock(Block(tr("Wind Speed Unit"), WeatherOperations::readUnit, WeatherOperations::writeUnit, 4)
                 .field(QString(), Field::u8(0).choices({{2, tr("km/h")}, {3, tr("mph")}}).shownAs(EditorKind::Radio)));
}

// ---- GeneralTemplate34

GeneralTemplate34::GeneralTemplate34(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate34"));
    // Each value is one byte, so the working time cannot exceed 255 seconds.
    addBlock(Block(tr("Bell Relay Parameters"), BellOperations::readRelay, BellOperations::writeRelay, 4)
                 .inOneRow()
                 .field(tr("Subnet ID:"), Field::u8(0))
                 .field(tr("Device ID:"), Field::u8(1))
                 .field(tr("Channel NO:"), Field::u8(2))
                 .field(tr("Working Time(s):"), Field::u8(3)));
}
