#include "solartemplate0.h"

#include "broadcastsocket.h"
#include "byteedits.h"
#include "busframes.h"
#include "globals.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace SolarStatus {

namespace {

const char *const rowNames[rowCount] = {
    "Switch On And Off Enable", "Run State", "Grid Side L1 Power", "Grid Side L2 Power",
    "Inverter Output Total Power", "Load Side Total Power", "Battery Capacity", "Battery Status",
    "PV1 Input Power", "PV2 Input Power", "PV3 Input Power", "PV4 Input Power", "Battery Output Power",
    "Grid Side Relay Status", "Generator Side Relay Status", "Realtime Capacity", "Lithium Battery Alarm",
};

enum class Kind { OnOff, RunState, Power, Percent, Plain, Relay };

const Kind rowKinds[rowCount] = {Kind::OnOff,   Kind::RunState, Kind::Power, Kind::Power, Kind::Power, Kind::Power,
                                 Kind::Percent, Kind::Plain,    Kind::Power, Kind::Power, Kind::Power, Kind::Power,
                                 Kind::Power,   Kind::Relay,    Kind::Relay, Kind::Percent, Kind::Plain};

QString word(const char *text)
{
    return QCoreApplication::translate("SolarTemplate0", text);
}

QString pick(int value, std::initializer_list<const char *> words)
{
    return value >= 0 && value < int(words.size()) ? word(words.begin()[value]) : word("ERROR");
}

} // namespace

QString powerText(int watts)
{
    if (watts >= -1000 && watts <= 1000)
        return QString::asprintf("%d(W)", watts);
    return QString::asprintf("%.3f(KW)", watts / 1000.0);
}

QVector<QPair<QString, QString>> rows(const QByteArray &block)
{
    QVector<QPair<QString, QString>> out;
    for (int row = 0; row < rowCount; ++row) {
        const int at = 2 * row;
        const quint16 value = quint16((at < block.size() ? uchar(block.at(at)) : 0) << 8
                                      | (at + 1 < block.size() ? uchar(block.at(at + 1)) : 0));
        const int number = rowKinds[row] == Kind::Power ? int(qint16(value)) : int(value);
        QString description;
        switch (rowKinds[row]) {
        case Kind::OnOff: description = pick(value, {"Power Off", "Power On"}); break;
        case Kind::RunState: description = pick(value, {"Standby", "Self-Test", "Normal", "Alarm", "Fault"}); break;
        case Kind::Power: description = powerText(number); break;
        case Kind::Percent: description = value <= 100 ? QString::asprintf("%d%%", value) : word("ERROR"); break;
        case Kind::Plain: description = QString::number(value); break;
        case Kind::Relay: description = pick(value, {"Disconnect", "Connect"}); break;
        }
        out << qMakePair(QString::number(number), description);
    }
    return out;
}

} // namespace SolarStatus

SolarTemplate0::SolarTemplate0(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("SolarTemplate0");
    QGroupBox *select = buildDeviceSelector();

    auto *address = new QGroupBox(tr("Solar Address"), this);
    auto *addressRow = new QHBoxLayout(address);
    addressField = new ThreadLineEdit(address);
    ByteEdits::digitsOnly(addressField);
    saveButton = new QPushButton(tr("Save"), address);
    addressRow->addWidget(new QLabel(tr("Address:"), address));
    addressRow->addWidget(addressField);
    addressRow->addStretch(1);
    addressRow->addWidget(saveButton);

    auto *status = new QGroupBox(tr("Solar Status"), this);
    statusTable = new ThreadTableWidget(0, 3, status);
    statusTable->setHorizontalHeaderLabels({tr("Name"), tr("Value"), tr("Description")});
    statusTable->setColumnWidth(0, 200);
    statusTable->setColumnWidth(1, 250);
    statusTable->horizontalHeader()->setStretchLastSection(true);
    statusTable->setSortable(false);
    for (int row = 0; row < SolarStatus::rowCount; ++row) {
        statusTable->insertRow(row);
        statusTable->setItem(row, 0, new QTableWidgetItem(tr(SolarStatus::rowNames[row])));
        statusTable->setItem(row, 1, new QTableWidgetItem);
        statusTable->setItem(row, 2, new QTableWidgetItem);
    }
    (new QVBoxLayout(status))->addWidget(statusTable);

    auto *column = new QVBoxLayout;
    column->setSpacing(20);
    column->addWidget(select);
    column->addWidget(address);
    column->addWidget(status, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    outer->addStretch(1);

    addReadStep([this] { return readAddress() && (readStatus() || true); });
    addJob(2, [this] { saveAddress(); });
    keepEditorsUntilRead({addressField}, [this] { return addressRead.load(); });

    connect(this, &MyDialog::dlgChanged, this, &SolarTemplate0::setDlgChanged);
    takeDatagrams([this](const QByteArray &data, const QHostAddress &addr, ushort) { dataIsComming(data, addr); });
    // Only what the user types is capped: a read that lands is shown as the
    // device holds it, and an untouched Save sends it back so.
    connect(addressField, &QLineEdit::textEdited, this, &SolarTemplate0::textChanged);
    connect(addressField, &QLineEdit::editingFinished, this, &SolarTemplate0::editingFinished);
    connect(saveButton, &QPushButton::clicked, this, &SolarTemplate0::pushButtonAddress_clicked);
}

void SolarTemplate0::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    if (!busSocket.acceptsSender(addr))
        return;
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data.left(Bus::maxDatagram));
    if (!heard.valid || heard.subnet != subnetId || heard.device != deviceId || heard.operation != 0x201D
        || !heard.content.startsWith(char(0x1C)))
        return;
    // A block the packet does not hold to its end reads as zeros from there.
    showStatus(heard.content.mid(1, 34));
}

void SolarTemplate0::editingFinished()
{
    if (addressField->text().isEmpty())
        addressField->setText(tr("1"));
}

void SolarTemplate0::textChanged(QString text)
{
    if (text.toInt() > 247)
        addressField->setText(QStringLiteral("247"));
}

void SolarTemplate0::pushButtonAddress_clicked()
{
    if (addressField->text().isEmpty()) {
        emit signalsMessage(tr("Please input solar address!"), InfoFailure);
        return;
    }
    // No address is saved over one that was never read.
    requestSaveOfRead(addressRead, 2);
}

void SolarTemplate0::clearFields()
{
    addressRead = false;
    addressField->setText(QString());
    clearStatus();
}

void SolarTemplate0::clearStatus()
{
    for (int row = 0; row < SolarStatus::rowCount; ++row) {
        statusTable->item(row, 1)->setText(QString());
        statusTable->item(row, 2)->setText(QString());
    }
}

void SolarTemplate0::captureInputs(int job)
{
    if (job == 2)
        pendingAddress = addressField->text().toInt() & 0xFF;
}

void SolarTemplate0::showStatus(const QByteArray &block)
{
    const auto texts = SolarStatus::rows(block);
    for (int row = 0; row < SolarStatus::rowCount; ++row) {
        statusTable->item(row, 1)->setText(texts.at(row).first);
        statusTable->item(row, 2)->setText(texts.at(row).second);
    }
}

bool SolarTemplate0::readAddress()
{
    BusReply reply = call(SolarOps::readAddress);
    if (!check(reply, SolarOps::readAddress))
        return false;
    addressField->setText(QString::number(reply.byte(0)));
    addressRead = true;
    return true;
}

bool SolarTemplate0::readStatus()
{
    QMetaObject::invokeMethod(this, [this] { clearStatus(); }, Qt::QueuedConnection);
    BusReply reply = call(SolarOps::readStatus);
    // The live decoding has already shown a block cut short (padded) as it
    // arrived: the rows are emptied again after it.
    if (!check(reply, SolarOps::readStatus)) {
        QMetaObject::invokeMethod(this, [this] { clearStatus(); }, Qt::QueuedConnection);
        return false;
    }
    const QByteArray block = reply.content();
    QMetaObject::invokeMethod(this, [this, block] { showStatus(block); }, Qt::QueuedConnection);
    return true;
}

void SolarTemplate0::saveAddress()
{
    if (check(call(SolarOps::writeAddress, QByteArray(1, char(pendingAddress))), SolarOps::writeAddress))
        report(QStringLiteral("Success!"), InfoSuccess);
}
