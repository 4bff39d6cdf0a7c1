#include "searchdlg.h"

#include "broadcastsocket.h"
#include "bytefield.h"
#include "cppsqlite3db.h"
#include "devicerows.h"
#include "devicetext.h"
#include "globals.h"
#include "queryhelpers.h"
#include "sorttablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

#include <cstring>

namespace {

constexpr ushort remarkRead = 0x000E;
constexpr int searchWindowMs = 6000;
constexpr int maxRemarkBytes = 20;

const char *const tableColumns[] = {"status", "subnet_id", "dev_id", "type", "info", "model", "remark", "desc"};

QString insertStatement()
{
    return QStringLiteral("insert into tbl_search(status,subnet_id,dev_id,type,info,model,remark,desc) "
                          "values(?,?,?,?,?,?,?,?)");
}

QString addressLookup()
{
    return QStringLiteral("select id from tbl_search where subnet_id=? and dev_id=?");
}

} // namespace

SearchDlg::SearchDlg(QWidget *parent)
    : MyDialog(parent)
    , subnets(new ThreadComboBox(this))
    , firstId(new QLineEdit(this))
    , lastId(new QLineEdit(this))
    , manualSubnet(new QLineEdit(this))
    , manualDevice(new QLineEdit(this))
    , total(new ThreadLabel(QStringLiteral("Total Devices:0"), this))
    , table(new SortTableWidget(this))
    , stop(new QPushButton(tr("Stop Search"), this))
{
    setObjectName(QStringLiteral("SearchDlg"));
    setWindowTitle(tr("Search Online Devices"));
    setMinimumSize(qMin(availableScreenWidth, 1280), qMin(availableScreenHeight, 728));
    subnets->setEditable(false);

    auto *fast = new QPushButton(tr("Search"), this);
    auto *advanced = new QPushButton(tr("Search"), this);
    auto *manual = new QPushButton(tr("Add"), this);
    auto *subnetButton = new QPushButton(tr("Subnet..."), this);
    auto *addAll = new QPushButton(tr("Add All"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    fast->setObjectName(QStringLiteral("pushButtonFastSearch"));
    advanced->setObjectName(QStringLiteral("pushButtonAdvancedSearch"));
    manual->setObjectName(QStringLiteral("pushButtonManualSearch"));
    subnetButton->setObjectName(QStringLiteral("pushButtonSubnet"));
    addAll->setObjectName(QStringLiteral("pushButtonAddAll"));
    stop->setObjectName(QStringLiteral("pushButtonStopSearch"));
    exit->setObjectName(QStringLiteral("pushButtonExit"));

    auto *searchBox = new QGroupBox(tr("Search Online Devices"), this);
    auto *rows = new QVBoxLayout(searchBox);
    auto *fastRow = new QHBoxLayout;
    fastRow->addWidget(new QLabel(tr("Fast Search:"), searchBox));
    fastRow->addStretch();
    fastRow->addWidget(fast);
    auto *advancedRow = new QHBoxLayout;
    advancedRow->addWidget(new QLabel(tr("Advanced Search:"), searchBox));
    advancedRow->addStretch();
    advancedRow->addWidget(new QLabel(tr("Subnet ID:"), searchBox));
    advancedRow->addWidget(subnets);
    advancedRow->addWidget(new QLabel(tr("Device ID:"), searchBox));
    advancedRow->addWidget(firstId);
    advancedRow->addWidget(new QLabel(tr("To"), searchBox));
    advancedRow->addWidget(lastId);
    advancedRow->addWidget(advanced);
    auto *manualRow = new QHBoxLayout;
    manualRow->addWidget(new QLabel(tr("Manual Search:"), searchBox));
    manualRow->addStretch();
    manualRow->addWidget(new QLabel(tr("Subnet ID:"), searchBox));
    manualRow->addWidget(manualSubnet);
    manualRow->addWidget(new QLabel(tr("Device ID:"), searchBox));
    manualRow->addWidget(manualDevice);
    manualRow->addWidget(manual);
    rows->addLayout(fastRow);
    rows->addLayout(advancedRow);
    rows->addLayout(manualRow);

    auto *buttons = new QGridLayout;
    buttons->addWidget(subnetButton, 0, 0);
    buttons->addWidget(addAll, 0, 1);
    buttons->addWidget(stop, 1, 0);
    buttons->addWidget(exit, 1, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(searchBox, 1);
    top->addLayout(buttons);

    total->setPalette(textPaletteRed);
    auto *listBox = new QGroupBox(tr("Current Online Deivces"), this);
    auto *listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(table);
    createResultTable();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(total);
    layout->addWidget(listBox, 1);

    for (QLineEdit *field : {firstId, lastId, manualSubnet, manualDevice}) {
        connect(field, &QLineEdit::textChanged, this, &SearchDlg::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &SearchDlg::editingFinished);
    }
    connect(fast, &QPushButton::clicked, this, &SearchDlg::pushButtonFastSearch_clicked);
    connect(advanced, &QPushButton::clicked, this, &SearchDlg::pushButtonAdvancedSearch_clicked);
    connect(manual, &QPushButton::clicked, this, &SearchDlg::pushButtonManualSearch_clicked);
    connect(subnetButton, &QPushButton::clicked, this, &SearchDlg::pushButtonSubnet_clicked);
    connect(addAll, &QPushButton::clicked, this, &SearchDlg::pushButtonAddAll_clicked);
    connect(stop, &QPushButton::clicked, this, &SearchDlg::pushButtonStopSearch_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    fillSubnetCombo();
    workDatabase.execDML(QStringLiteral("delete from tbl_search"));
}

void SearchDlg::createResultTable()
{
    const QStringList headers = {tr("Status"), tr("SubNetID"), tr("DeviceID"), tr("Model"), tr("Comment"),
                                 tr("Description")};
    DeviceRows::setColumns(table, headers);
}

void SearchDlg::fillSubnetCombo()
{
    DeviceRows::fillSubnetCombo(subnets);
}

void SearchDlg::textChanged(QString)
{
    ByteField::capAt255(qobject_cast<QLineEdit *>(sender()));
}

void SearchDlg::editingFinished()
{
    ByteField::fillEmpty(qobject_cast<QLineEdit *>(sender()));
}

void SearchDlg::startListing(int jobNumber)
{
    table->setRowCount(0);
    total->setText(QStringLiteral("Total Devices:0"));
    setBusy(true);
    workDatabase.execDML(QStringLiteral("delete from tbl_search"));
    seenAddresses.clear();
    devicesPending = false;
    lastSearchWasFast = jobNumber == JobFast;
    ++listing;
    job = jobNumber;
    startThread(true);
}

void SearchDlg::pushButtonFastSearch_clicked()
{
    if (job >= 1) {
        emit signalsMessage(tr("Working...,please wait for moment!"), InfoFailure);
        return;
    }
    startListing(JobFast);
}

void SearchDlg::pushButtonAdvancedSearch_clicked()
{
    if (job >= 1) {
        emit signalsMessage(tr("Working...,please wait for moment!"), InfoFailure);
        return;
    }
    if (subnets->count() == 0) {
        emit signalsMessage(tr("Please add subnet id firstly!"), InfoFailure);
        return;
    }
    if (ByteField::decimalValue(subnets->currentText()) == 255) {
        pushButtonFastSearch_clicked();
        return;
    }
    if (firstId->text().isEmpty() || lastId->text().isEmpty()) {
        emit signalsMessage(tr("Please input device id!"), InfoFailure);
        return;
    }
    // Device IDs 0 and 255 are no device's: 255 would ask every device of the subnet.
    const int first = int(qMax<qint64>(1, ByteField::decimalValue(firstId->text())));
    const int last = int(qMin<qint64>(254, ByteField::decimalValue(lastId->text())));
    if (last < first) {
        emit signalsMessage(tr("Invalid device id range!"), InfoFailure);
        return;
    }
    searchSubnet = int(ByteField::decimalValue(subnets->currentText()));
    searchFirst = first;
    searchLast = last;
    startListing(JobAdvanced);
}

void SearchDlg::pushButtonManualSearch_clicked()
{
    if (job >= 1) {
        emit signalsMessage(tr("Working...,please wait for moment!"), InfoFailure);
        return;
    }
    if (manualSubnet->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id!"), InfoFailure);
        return;
    }
    if (manualDevice->text().isEmpty()) {
        emit signalsMessage(tr("Please input device id!"), InfoFailure);
        return;
    }
    const int subnet = int(ByteField::decimalValue(manualSubnet->text()));
    const int device = int(ByteField::decimalValue(manualDevice->text()));
    if (queryExists(addressLookup(), {subnet, device})) {
        emit signalsMessage(tr("The device has existed!"), InfoFailure);
        return;
    }
    searchSubnet = subnet;
    searchFirst = device;
    searchLast = device;
    setBusy(true);
    job = JobManual;
    startThread(true);
}

void SearchDlg::run()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    switch (job) {
    case JobFast:
        DeviceRows::collectBroadcast(
            remarkRead, searchWindowMs, [this]() { return job == JobFast; }, [this]() { parseSearchReply(); });
        break;
    case JobAdvanced:
        for (int id = searchFirst; id <= searchLast && job == JobAdvanced; ++id) {
            if (busSocket.sendAndWait(11, remarkRead, uchar(searchSubnet), uchar(id), nullptr, 0, 0, 5, 300, -1))
                parseSearchReply();
        }
        break;
    case JobManual:
        if (busSocket.sendAndWait(11, remarkRead, uchar(searchSubnet), uchar(searchFirst), nullptr, 0, 0, 3, 2000,
                                  -1))
            parseSearchReply();
        else if (!BroadcastSocket::stopRequested())
            emit signalsMessage(tr("The device is not on-line, you can not add!"), InfoFailure);
        break;
    default:
        break;
    }
}

void SearchDlg::parseSearchReply()
{
    const DeviceRows::ReplyAddress from = DeviceRows::replyAddress();
    if (from.isNone())
        return;
    const uchar subnet = from.subnet;
    const uchar device = from.device;
    const ushort type = from.type;
    // Only the bytes that arrived count as the remark.
    const QByteArray content = busSocket.replyContent();
    char text[256] = {};
    copyDeviceText(text, reinterpret_cast<const uchar *>(content.constData()), qMin(content.size(), maxRemarkBytes),
                   false);
    const QString remark = QString::fromUtf8(text);
    if (seenBefore(subnet, device))
        return;
    const int forListing = listing;
    QMetaObject::invokeMethod(
        this,
        [this, forListing, type, subnet, device, remark]() {
            if (forListing == listing)
                addItem(type, subnet, device, remark);
        },
        Qt::QueuedConnection);
}

bool SearchDlg::seenBefore(uchar subnetId, uchar devId)
{
    const QPair<uchar, uchar> address(subnetId, devId);
    if (seenAddresses.contains(address))
        return true;
    seenAddresses << address;
    return false;
}

void SearchDlg::addItem(ushort type, uchar subnetId, uchar devId, QString remark)
{
    QString model;
    QString description;
    DeviceRows::describeType(type, workDatabase, model, description);
    const QString info = QStringLiteral("%1-%2-%3").arg(subnetId).arg(devId).arg(model);

    const int row = table->rowCount();
    table->insertRow(row);
    auto *status = new QTableWidgetItem(QIcon(isZigbeeDeviceType(type)
                                                  ? QStringLiteral(":/myImages/png/zigbee/zigbee_online.png")
                                                  : QStringLiteral(":/myImages/icons/ok.ico")),
                                        QString());
    table->setItem(row, 0, status);
    table->setItem(row, 1, new QTableWidgetItem(QString::number(subnetId)));
    table->setItem(row, 2, new QTableWidgetItem(QString::number(devId)));
    table->setItem(row, 3, new QTableWidgetItem(model));
    table->setItem(row, 4, new QTableWidgetItem(remark));
    table->setItem(row, 5, new QTableWidgetItem(description));

    workDatabase.execDML(insertStatement(),
                         {1, int(subnetId), int(devId), int(type), info, model, remark, description});
    total->setText(QStringLiteral("%1: %2").arg(tr("Total Devices")).arg(table->rowCount()));
    devicesPending = true;
}

void SearchDlg::mergeUnfoundDevices()
{
    QList<QVariantList> unfound;
    QSqlQuery online = workDatabase.execQuery(
        QStringLiteral("select * from tbl_online order by subnet_id asc,dev_id asc"));
    while (online.next()) {
        QVariantList values;
        for (const char *column : tableColumns)
            values << online.record().value(QLatin1String(column));
        unfound << values;
    }
    online.finish();
    for (const QVariantList &values : qAsConst(unfound)) {
        if (!queryExists(addressLookup(), {values.at(1), values.at(2)}))
            workDatabase.execDML(insertStatement(), values);
    }
}

void SearchDlg::pushButtonAddAll_clicked()
{
    if (table->rowCount() == 0) {
        emit signalsMessage(tr("No devices!"), InfoFailure);
        return;
    }
    workDatabase.transaction([this]() {
        // A fast search asked every device: whoever did not answer is offline now.
        if (lastSearchWasFast)
            workDatabase.execDML(QStringLiteral("update tbl_online set status =0"));
        mergeUnfoundDevices();
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        workDatabase.execDML(QStringLiteral("insert into tbl_online select * from tbl_search"));
        return true;
    });
    devicesPending = false;
    accept();
}

void SearchDlg::pushButtonStopSearch_clicked()
{
    threadStop();
}

void SearchDlg::pushButtonSubnet_clicked()
{
    DeviceRows::editSubnets(this, subnets);
}

void SearchDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    stop->setEnabled(true);
}

void SearchDlg::reject()
{
    // Escape asks the same question as closing the window.
    close();
}

void SearchDlg::closeEvent(QCloseEvent *event)
{
    threadStop();
    if (devicesPending
        && UserPrompt::warning(this, tr("warning"),
                               tr("The devices are not on the list of online devices. Do you want to add them now?"),
                               QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes)
        pushButtonAddAll_clicked();
    if (isVisible())
        QDialog::reject();
    event->accept();
}
