#include "devicestatuspage.h"

#include "broadcastsocket.h"
#include "choicereach.h"
#include "devicecommon.h"
#include "globals.h"
#include "textnumbers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

using namespace DeviceStatus;

namespace {

const DeviceStatusVariant template0{"DeviceStatusTemplate0", false, true};
const DeviceStatusVariant template1{"DeviceStatusTemplate1", true, false};

// The password and the check sum over it.
const BusOperation passwordByCrc =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Password"), 0x201C, QByteArray(1, 0x06), 1, -1}.replying(passwordBytes + 2);
const BusOperation passwordByStatus =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Password"), 0x2024, QByteArray(1, 0x06), 1, 0}.replying(passwordBytes);
const BusOperation readLimitsOperation =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Gateway Record Device Info Subnet ID Limit"), 0x2024,
                 QByteArray(1, char(0x98)), 1, 0}
        .replying(Limits::length);
const BusOperation saveLimitsOperation{BusOperation::Writes, QStringLiteral("Save Gateway Record Device Info Subnet ID Limit"), 0x2024,
                                       QByteArray(1, char(0x99)), 1, 0};
const BusOperation deleteAllOperation{BusOperation::Writes, QStringLiteral("Delete All Device Record Info"), 0x2024,
                                      QByteArray(1, char(0x95)), 1, 0};

struct SectionLayout
{
    const char *tab;
    const char *box;
    const char *count;
    QVector<const char *> headers;
    QVector<int> widths;
};

const SectionLayout sections[SectionCount] = {
    {"Light", "Light List", "Light Number:", {"Status", "Subnet ID", "Device ID", "Channel NO", "Level"},
     {80, 120, 120, 120}},
    {"AC", "AC List", "AC Number:",
     {"Status", "Subnet ID", "Device ID", "AC NO", "On/Off", "Mode", "FAN Speed", "Setting Temperature",
      "Room Temperature"},
     {80, 80, 80, 80, 80, 80, 100, 150}},
    {"Floor Heat", "FH List", "FH Number:",
     {"Status", "Subnet ID", "Device ID", "FH NO", "On/Off", "Setting Temperature", "Room Temperature"},
     {80, 80, 80, 80, 80, 150}},
    {"Zone", "Zone List", "Zone Number:", {"Status", "Subnet ID", "Device ID", "Zone NO", "Alert Status"},
     {80, 80, 80, 80}},
    {"Modbus Coil", "Modbus Coil List", "Modbus Coil Number:",
     {"Status", "Subnet ID", "Device ID", "Address NO", "Switch Status"}, {80, 80, 80, 80}},
    {"Modbus Holding Register", "Modbus Holding Register List", "Modbus Holding Register Number:",
     {"Status", "Subnet ID", "Device ID", "Address NO", "Value"}, {80, 80, 80, 80}},
};

// The cleared count texts (the last keeps its shorter wording).
const char *const clearedCounts[SectionCount] = {"Light Number:0", "AC Number:0", "FH Number:0", "Zone Number:0",
                                                 "Modbus Coil Number:0", "Modbus Holding Register:0"};

// Subnet IDs in the list take decimals 0 to 255; an empty cell is a free slot.
class SubnetCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setValidator(new QIntValidator(0, 255, line));
        return editor;
    }
};

} // namespace

DeviceStatusPage::DeviceStatusPage(const DeviceStatusVariant &which, QWidget *parent)
    : DevicePage(parent)
    , variant(which)
    , gatewayMac(macBytes, '\0')
    , gatewayPassword(passwordBytes, '\0')
{
    nameTabPage(variant.className);
    QGroupBox *select = buildDeviceSelector();

    auto *status = new QGroupBox(tr("Device Status"), this);
    auto *statusGrid = new QGridLayout(status);
    labelRecordTime = new ThreadLabel(status);
    labelRecordTime->setTextFormat(Qt::PlainText);
    labelRecordTime->QLabel::setPalette(textPaletteRed);
    statusTabs = new QTabWidget(status);
    const QPalette countPalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    const int shown = variant.modbusAndLimits ? SectionCount : Coils;
    for (int s = 0; s < shown; ++s) {
        const SectionLayout &layout = sections[s];
        auto *box = new QGroupBox(tr(layout.box), statusTabs);
        auto *grid = new QGridLayout(box);
        labelCount[size_t(s)] = new ThreadLabel(box);
        labelCount[size_t(s)]->setTextFormat(Qt::PlainText);
        labelCount[size_t(s)]->QLabel::setPalette(countPalette);
        auto *list = new ThreadTableWidget(0, layout.headers.size(), box);
        QStringList headers;
        for (const char *header : layout.headers)
            headers << tr(header);
        list->setHorizontalHeaderLabels(headers);
        for (int c = 0; c < layout.widths.size(); ++c)
            list->setColumnWidth(c, layout.widths.at(c));
        list->horizontalHeader()->setStretchLastSection(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tables[size_t(s)] = list;
        grid->addWidget(labelCount[size_t(s)], 0, 0);
        grid->addWidget(list, 1, 0);
        grid->setRowStretch(1, 1);
        statusTabs->addTab(box, tr(layout.tab));
    }
    statusGrid->addWidget(labelRecordTime, 0, 0);
    statusGrid->addWidget(statusTabs, 1, 0);
    statusGrid->setRowStretch(1, 1);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addWidget(status, 1, 0);
    left->setRowStretch(1, 1);

    auto *records = new QGroupBox(variant.modbusAndLimits ? tr("Gateway Record Devices Info Subnet ID Limit")
                                                          : tr("Gateway Record Devices Info"),
                                  this);
    auto *recordsGrid = new QGridLayout(records);
    pushButtonDeleteAll = new QPushButton(tr("Delete All Device Record Info"), records);
    recordsGrid->addWidget(pushButtonDeleteAll, 0, 0, Qt::AlignRight);
    if (variant.modbusAndLimits) {
        pushButtonSubnetIdLimit = new QPushButton(tr("Save"), records);
        recordsGrid->addWidget(pushButtonSubnetIdLimit, 1, 0, Qt::AlignRight);
        recordsGrid->addWidget(buildLimit(recordLimit, tr("Device Record Subnet ID Limit")), 2, 0);
        recordsGrid->addWidget(buildLimit(netLimit, tr("Net->Kez Bus Subnet ID Limit")), 3, 0);
        recordsGrid->setRowStretch(4, 1);
        connect(pushButtonSubnetIdLimit, &QPushButton::clicked, this,
                &DeviceStatusPage::pushButtonSubnetIdLimit_clicked);
        for (QAbstractButton *radio : recordLimit.modes->buttons())
            connect(radio, &QAbstractButton::clicked, this, &DeviceStatusPage::radioButtonRecordSubnetIdLimit_clicked);
        for (QAbstractButton *radio : netLimit.modes->buttons())
            connect(radio, &QAbstractButton::clicked, this, &DeviceStatusPage::radioButtonNetSubnetIdLimit_clicked);
        for (ThreadLineEdit *edit : {recordLimit.from, recordLimit.to, netLimit.from, netLimit.to}) {
            connect(edit, &QLineEdit::textChanged, this, &DeviceStatusPage::textChanged);
            connect(edit, &QLineEdit::editingFinished, this, &DeviceStatusPage::editingFinished);
        }
        // The limits are the record of their read: over a failed read their
        // modes, ranges and lists take no input.
        QVector<QWidget *> limitWidgets;
        for (const Limit *limit : {&recordLimit, &netLimit}) {
            for (ThreadRadioButton *radio : limit->mode)
                limitWidgets << radio;
            limitWidgets << limit->from << limit->to << limit->list;
        }
        keepEditorsUntilRead(limitWidgets, [this] { return limitsRead; });
    } else {
        recordsGrid->setRowStretch(1, 1);
    }
    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(records, 0, 0);
    right->setRowStretch(1, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addLayout(right, 1);

    addReadStep([this] { return readMac() && readPassword(); });
    addReadStep([this] { return queryDeviceStatus(); });
    if (variant.modbusAndLimits)
        addReadStep([this] { return readLimits(); });
    addJob(DeleteJob, [this] {
        if (check(call(deleteAllOperation), deleteAllOperation))
            report(QStringLiteral("Success!"), InfoSuccess);
    });
    addJob(LimitsJob, [this] {
        if (check(call(saveLimitsOperation, pendingLimits), saveLimitsOperation)) {
            const int recordMode = uchar(pendingLimits.at(0));
            const int netMode = uchar(pendingLimits.at(1 + Limits::dataBytes));
            QMetaObject::invokeMethod(this, [this, recordMode, netMode] {
                recordLimit.heldMode = recordMode;
                netLimit.heldMode = netMode;
            }, Qt::QueuedConnection);
            report(QStringLiteral("Success!"), InfoSuccess);
        }
    });

    connect(pushButtonDeleteAll, &QPushButton::clicked, this, &DeviceStatusPage::pushButtonDeleteAll_clicked);
    takeDatagrams([this](const QByteArray &data, const QHostAddress &addr, ushort port) { dataIsComming(data, addr, port); });
    connect(this, &MyDialog::dlgChanged, this, &DeviceStatusPage::setDlgChanged);
    clearFields();
}

DeviceStatusPage::~DeviceStatusPage()
{
    threadStop();
    gatewayPassword.fill('\0');
}

QGroupBox *DeviceStatusPage::buildLimit(Limit &limit, const QString &title)
{
    auto *box = new QGroupBox(title, this);
    auto *grid = new QGridLayout(box);
    limit.modes = new QButtonGroup(box);
    const QString texts[] = {tr("No Limit"), tr("Subnet ID Range"), tr("Subnet ID List")};
    for (int i = 0; i < 3; ++i) {
        limit.mode[size_t(i)] = new ThreadRadioButton(box);
        limit.mode[size_t(i)]->QRadioButton::setText(texts[i]);
        limit.modes->addButton(limit.mode[size_t(i)], i);
        grid->addWidget(limit.mode[size_t(i)], i, 0);
    }
    limit.mode[0]->QRadioButton::setChecked(true);
    limit.said = new QLabel(box);
    limit.said->hide();
    grid->addWidget(limit.said, 3, 0);
    limit.from = new ThreadLineEdit(box);
    limit.to = new ThreadLineEdit(box);
    auto *fromLabel = new ThreadLabel(box);
    fromLabel->QLabel::setText(tr("From"));
    auto *toLabel = new ThreadLabel(box);
    toLabel->QLabel::setText(tr("To"));
    limit.rangeWidgets = {fromLabel, limit.from, toLabel, limit.to};
    for (int i = 0; i < 4; ++i)
        grid->addWidget(limit.rangeWidgets.at(i), 1, i + 1);
    limit.list = new QTableWidget(4, 5, box);
    limit.list->setHorizontalHeaderLabels({tr("SN"), tr("Subnet ID"), tr("Subnet ID"), tr("Subnet ID"), tr("Subnet ID")});
    limit.list->setColumnWidth(0, 80);
    for (int c = 1; c < 4; ++c)
        limit.list->setColumnWidth(c, 150);
    limit.list->horizontalHeader()->setStretchLastSection(true);
    limit.list->setItemDelegate(new SubnetCellDelegate(limit.list));
    const char *const rows[] = {"1~4", "5~8", "9~12", "13~16"};
    for (int r = 0; r < 4; ++r) {
        auto *sn = new QTableWidgetItem(QString::fromLatin1(rows[r]));
        sn->setFlags(sn->flags() & ~Qt::ItemIsEditable);
        limit.list->setItem(r, 0, sn);
        for (int c = 1; c < 5; ++c)
            limit.list->setItem(r, c, new QTableWidgetItem);
    }
    grid->addWidget(limit.list, 0, 1, 3, 4);
    grid->setRowStretch(4, 1);
    showLimitWidgets(limit);
    return box;
}

void DeviceStatusPage::showLimitWidgets(Limit &limit)
{
    for (QWidget *widget : qAsConst(limit.rangeWidgets))
        widget->setVisible(limit.mode[1]->isChecked());
    limit.list->setVisible(limit.mode[2]->isChecked());
}

void DeviceStatusPage::radioButtonRecordSubnetIdLimit_clicked()
{
    showLimitWidgets(recordLimit);
}

void DeviceStatusPage::radioButtonNetSubnetIdLimit_clicked()
{
    showLimitWidgets(netLimit);
}

void DeviceStatusPage::setDlgChanged()
{
}

void DeviceStatusPage::textChanged(QString text)
{
    if (TextNumbers::leadingInt(text) > 255)
        qobject_cast<QLineEdit *>(sender())->setText(QStringLiteral("255"));
}

void DeviceStatusPage::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}

QTableWidget *DeviceStatusPage::table(Section section) const
{
    return tables[size_t(section)];
}

QString DeviceStatusPage::countText(Section section) const
{
    return labelCount[size_t(section)] ? labelCount[size_t(section)]->text() : QString();
}

QString DeviceStatusPage::recordTimeText() const
{
    return labelRecordTime->text();
}

void DeviceStatusPage::clearFields()
{
    {
        QMutexLocker lock(&replyMutex);
        awaiting = false;
        assembler.reset();
    }
    gatewayMac.fill('\0');
    gatewayPassword.fill('\0');
    limitsRead = false;
    recordLimit.heldMode = -1;
    netLimit.heldMode = -1;
    labelRecordTime->QLabel::setText(tr("Record Time:"));
    for (int s = 0; s < SectionCount; ++s) {
        if (!tables[size_t(s)])
            continue;
        labelCount[size_t(s)]->QLabel::setText(tr(clearedCounts[s]));
        tables[size_t(s)]->QTableWidget::setRowCount(0);
    }
    for (Limit *limit : {&recordLimit, &netLimit}) {
        if (!limit->list)
            continue;
        limit->from->QLineEdit::setText(QString());
        limit->to->QLineEdit::setText(QString());
        for (int r = 0; r < 4; ++r) {
            for (int c = 1; c < 5; ++c)
                limit->list->item(r, c)->setText(QString());
        }
        // No mode ticked until the read names one: a tick left from an
        // earlier read is not what the gateway holds now.
        ChoiceReach::showRead(limit->modes, -1, QString(), limit->said);
        showLimitWidgets(*limit);
    }
}

void DeviceStatusPage::pushButtonDeleteAll_clicked()
{
    startSaveJob(DeleteJob);
}

bool DeviceStatusPage::rangeValid(const Limit &limit) const
{
    return !limit.mode[1]->isChecked()
        || TextNumbers::leadingInt(limit.from->text()) <= TextNumbers::leadingInt(limit.to->text());
}

void DeviceStatusPage::pushButtonSubnetIdLimit_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (!rangeValid(recordLimit) || !rangeValid(netLimit)) {
        emit signalsMessage(tr("Invalid Subnet ID Range!"), InfoFailure);
        return;
    }
    requestSaveOfRead(limitsRead, LimitsJob);
}

QByteArray DeviceStatusPage::limitBytes(const Limit &limit) const
{
    const int mode = limit.mode[1]->isChecked() ? 1 : limit.mode[2]->isChecked() ? 2 : 0;
    // A mode said as read goes back as held until a radio is clicked.
    const bool held = ChoiceReach::saysAsRead(limit.modes) && limit.heldMode >= 0;
    QByteArray bytes(1, char(held ? limit.heldMode : mode));
    for (int i = 0; i < Limits::dataBytes; ++i) {
        const QTableWidgetItem *cell = limit.list->item(i / 4, i % 4 + 1);
        const QString text = cell ? cell->text().trimmed() : QString();
        if (mode == 1 && i < 2)
            bytes += char(TextNumbers::leadingInt((i == 0 ? limit.from : limit.to)->text()) & 0xFF);
        else
            bytes += text.isEmpty() ? char(0xFF) : char(TextNumbers::leadingInt(text) & 0xFF);
    }
    return bytes;
}

void DeviceStatusPage::captureInputs(int job)
{
    if (job == LimitsJob)
        pendingLimits = limitBytes(recordLimit) + limitBytes(netLimit);
}

// ---------------------------------------------------------------------------
// Jobs (worker thread)

bool DeviceStatusPage::readMac()
{
    QString text;
    uchar mac[macBytes] = {};
    if (!readMacAddress(target().subnetId, target().deviceId, text, mac, macBytes)) {
        report(QStringLiteral("Get MAC (Time Out)!"));
        return false;
    }
    gatewayMac = QByteArray(reinterpret_cast<const char *>(mac), macBytes);
    return true;
}

bool DeviceStatusPage::readPassword()
{
    const BusOperation &operation = variant.passwordWithStatus ? passwordByStatus : passwordByCrc;
    const BusReply reply = call(operation);
    if (!check(reply, operation))
        return false;
    const QByteArray &content = reply.content();
    if (variant.passwordWithStatus) {
        gatewayPassword = content.left(passwordBytes);
    } else if (passwordChecks(content)) {
        // A password whose check fails is not taken.
        gatewayPassword = content.left(passwordBytes);
    }
    return true;
}

bool DeviceStatusPage::queryDeviceStatus()
{
    for (ThreadTableWidget *list : tables) {
        if (list)
            list->setRowCount(0);
    }
    const QByteArray frame = query(target().subnetId, target().deviceId, gatewayMac, gatewayPassword);
    bool complete = false;
    QByteArray reply;
    for (int attempt = 0; attempt < 3 && !complete && !BroadcastSocket::stopRequested(); ++attempt) {
        QMutexLocker lock(&replyMutex);
        assembler.expect(target().subnetId, target().deviceId, gatewayMac);
        awaiting = true;
        busSocket.sendRaw(Bus::Kind::Read, reinterpret_cast<const uchar *>(frame.constData()), frame.size());
        QElapsedTimer clock;
        clock.start();
        while (!assembler.complete() && !BroadcastSocket::stopRequested() && clock.elapsed() < 2000)
            replyArrived.wait(&replyMutex, 50);
        complete = assembler.complete();
        if (complete)
            reply = assembler.frame();
        awaiting = false;
    }
    if (!complete) {
        report(QStringLiteral("Get Device Status (Time Out)!"));
        return false;
    }
    Reply parsed;
    if (!parse(reply, variant.modbusAndLimits, parsed)) {
        report(QStringLiteral("Failed To Get Device Status!"));
        return false;
    }
    if (parsed.status >= 1 && parsed.status <= 4) {
        report(statusMessage(parsed.status));
        return false;
    }
    if (parsed.status == 0)
        show(parsed);
    return true;
}

void DeviceStatusPage::show(const Reply &reply)
{
    if (variant.modbusAndLimits) {
        const bool modbus = reply.modbus;
        QMetaObject::invokeMethod(this, [this, modbus] {
            statusTabs->setTabEnabled(Coils, modbus);
            statusTabs->setTabEnabled(Registers, modbus);
        }, Qt::QueuedConnection);
    }
    labelRecordTime->setText(tr("Record Time:") + reply.recordTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    const int shown = variant.modbusAndLimits && reply.modbus ? SectionCount : Coils;
    for (int s = 0; s < shown; ++s) {
        const QString count = tr(sections[s].count) + QString::number(reply.records[s].size());
        labelCount[size_t(s)]->setText(count);
        QVector<QStringList> rows;
        QVector<bool> flags;
        for (const QByteArray &record : reply.records[s]) {
            rows << cells(Section(s), record);
            flags << (record.at(0) != 0);
        }
        ThreadTableWidget *list = tables[size_t(s)];
        QMetaObject::invokeMethod(this, [list, rows, flags] {
            for (int r = 0; r < rows.size(); ++r) {
                const int at = list->QTableWidget::rowCount();
                list->QTableWidget::insertRow(at);
                const QString icon = flags.at(r) ? QStringLiteral(":/myImages/icons/ok.ico")
                                                 : QStringLiteral(":/myImages/icons/cancel.ico");
                list->QTableWidget::setItem(at, 0, new QTableWidgetItem(QIcon(icon), QString()));
                for (int c = 0; c < rows.at(r).size(); ++c)
                    list->QTableWidget::setItem(at, c + 1, new QTableWidgetItem(rows.at(r).at(c)));
            }
        }, Qt::QueuedConnection);
    }
}

void DeviceStatusPage::dataIsComming(QByteArray recv_data, QHostAddress addr, ushort port)
{
    QMutexLocker lock(&replyMutex);
    // Only while the query waits; the bus object's own reply is never touched.
    if (!awaiting || !busSocket.acceptsSender(addr))
        return;
    if (assembler.feed(recv_data, addr, port))
        replyArrived.wakeAll();
}

bool DeviceStatusPage::readLimits()
{
    const BusReply reply = call(readLimitsOperation);
    if (!check(reply, readLimitsOperation))
        return false;
    const QByteArray &record = reply.content();
    const QByteArray recordData = record.mid(Limits::recordData, Limits::dataBytes);
    const QByteArray netData = record.mid(Limits::netData, Limits::dataBytes);
    const int recordMode = Limits::recordMode.decode(record).toInt();
    const int netMode = Limits::netMode.decode(record).toInt();
    QMetaObject::invokeMethod(this, [this, recordMode, recordData, netMode, netData] {
        showLimit(recordLimit, recordMode, recordData);
        showLimit(netLimit, netMode, netData);
    }, Qt::QueuedConnection);
    limitsRead = true;
    return true;
}

void DeviceStatusPage::showLimit(Limit &limit, int mode, const QByteArray &data)
{
    const bool named = mode >= 0 && mode <= 2;
    ChoiceReach::showRead(limit.modes, named ? mode : -1, QString::number(mode), limit.said);
    limit.heldMode = mode;
    limit.from->QLineEdit::setText(QString::number(uchar(data.at(0))));
    limit.to->QLineEdit::setText(QString::number(uchar(data.at(1))));
    for (int i = 0; i < Limits::dataBytes; ++i) {
        const int value = uchar(data.at(i));
        limit.list->item(i / 4, i % 4 + 1)->setText(value == 0xFF ? QString() : QString::number(value));
    }
    showLimitWidgets(limit);
}

DeviceStatusTemplate0::DeviceStatusTemplate0(QWidget *parent)
    : DeviceStatusPage(template0, parent)
{
}

DeviceStatusTemplate1::DeviceStatusTemplate1(QWidget *parent)
    : DeviceStatusPage(template1, parent)
{
}
