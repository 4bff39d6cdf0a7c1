/*
 * Declares four blocks for a gateway: mode, two serial ports and network, saved by jobs 4 to 7.
 * The combos' wire values come from the order of their text lists. A mode record, read or saved,
 * also goes through reportMode, which turns it into a tabWidgetChanged signal for the window.
 */
#include "comgatewaygeneralpage.h"

#include "networkparameters.h"

namespace {

// Reads lead with the status byte; the mode save's reply has it second.
namespace Ops {
const BusOperation readMode{BusOperation::Reads, QStringLiteral("Get Mode"), 0xE42C, {}, 0, 0};
const BusOperation writeMode{BusOperation::Writes, QStringLiteral("Save Mode"), 0xE42E, {}, 0, 1};
const BusOperation readRs232{BusOperation::Reads, QStringLiteral("Get RS232 Parameter"), 0xE41C, {}, 0, 0};
const BusOperation writeRs232{BusOperation::Writes, QStringLiteral("Save RS232 Parameter"), 0xE41E, {}, 0, 0};
const BusOperation readRs485{BusOperation::Reads, QStringLiteral("Get RS485 Parameter"), 0xDA5D, {}, 0, 0};
const BusOperation writeRs485{BusOperation::Writes, QStringLiteral("Save RS485 Parameter"), 0xDA5F, {}, 0, 0};
} // namespace Ops

// The mode record: the mode's wire value.
const Field modeField = Field::u8(0);

// Items numbered from first on the wire.
QVector<Choice> numbered(const QStringList &texts, int first)
{
    // With first 1, three texts get the values 1, 2 and 3. Reordering or inserting a text
    // therefore changes what the device is sent.
    QVector<Choice> items;
    for (int i = 0; i < texts.size(); ++i)
        items.append({first + i, texts.at(i)});
    return items;
}

} // namespace

GeneralTemplate53::GeneralTemplate53(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate53"));
    // Counted from 0, so the last two entries are 1 and 2, the values reportedMode passes on
    // unchanged.
    const QVector<Choice> modes =
        numbered({tr("ASCll Control And Feedback"), tr("Data Transmission"), tr("NUVO Music Control")}, 0);
    // Counted from 1: 2400 is sent as 1, 9600 as 3 and 115200 as 8.
    const QVector<Choice> bauds =
        numbered({QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"), QStringLiteral("14400"),
                  QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200")},
                 1);
    const QVector<Choice> framing =
        numbered({tr("Stop Bit:1 Parity Bit:None"), tr("Stop Bit:1 Parity Bit:Even"), tr("Stop Bit:1 Parity Bit:Odd"),
                  tr("Stop Bit:2 Parity Bit:None"), tr("Stop Bit:2 Parity Bit:Even"), tr("Stop Bit:2 Parity Bit:Odd")},
                 1);
    const QString noBaud = tr("Please select baud rate!");
    const QString noFraming = tr("Please select stop bit and parity bit!");

    // Both handlers report the mode, so the window's tabs follow a save without waiting for
    // another read.
    mode = &addBlock(Block(tr("RS232<->Kez-BUS Mode"), Ops::readMode, Ops::writeMode, 4)
                         .inOneRow()
                         .field(tr("Mode:"), Field(modeField).choices(modes).required(tr("Please select mode!")))
                         .onShown([this](const QByteArray &record) { reportMode(record); })
                         .onSaved([this](const QByteArray &record) {
                             reportMode(record);
                             return true;
                         }));
    // Both ports share one record layout, the baud rate in byte 0 and the framing in byte 1, so
    // they differ just in title, operations and job. Capturing by reference works because the
    // lambda is not kept beyond this constructor.
    const auto serial = [&](const QString &title, const BusOperation &read, const BusOperation &write, int job) {
        Block declared(title, read, write, job);
        declared.inOneRow()
            .field(tr("Baud Rate:"), Field::u8(0).choices(bauds).required(noBaud))
            .field(tr("Stop Bit And Parity Bit:"), Field::u8(1).choices(framing).required(noFraming));
        return &addBlock(declared);
    };
    rs232 = serial(tr("RS232 Parameter"), Ops::readRs232, Ops::writeRs232, 5);
    rs485 = serial(tr("RS485 Parameter"), Ops::readRs485, Ops::writeRs485, 6);
    network = &addBlock(NetworkParameters::block(false, 7));
    NetworkParameters::finish(*network);
}

uint GeneralTemplate53::reportedMode(int mode)
{
    // Mode 2 gives 2, while 0 and 7 both give 0, so an unexpected byte from the device reaches the
    // window as 0.
    return mode == 1 || mode == 2 ? uint(mode) : 0;
}

void GeneralTemplate53::reportMode(const QByteArray &record)
{
    const uint shown = reportedMode(modeField.decode(record).toInt());
    emit tabWidgetChanged(target().firmwareText, target().firmwareVersion, 1, shown);
}
