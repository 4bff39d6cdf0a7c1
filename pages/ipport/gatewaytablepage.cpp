#include "gatewaytablepage.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "ipportrowdialogs.h"
#include "serialstring.h"
#include "threadtablewidget.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SerialString;

namespace {

const QString busWord = QStringLiteral("Kez-BUS");

ThreadTableWidget *listTable(const QStringList &headers, const QVector<int> &widths, QWidget *parent)
{
    auto *table = new ThreadTableWidget(0, headers.size(), parent);
    table->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths.at(column));
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QHBoxLayout *rangeRow(QLabel *label, ThreadLineEdit *from, ThreadLineEdit *to, QPushButton *read, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(from);
    row->addWidget(new QLabel(QObject::tr("To"), parent));
    row->addWidget(to);
    row->addStretch(1);
    row->addWidget(read);
    return row;
}

ThreadLabel *valueLabel(QWidget *parent)
{
    auto *label = new ThreadLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setPalette(textPaletteForBackground(parent->palette().color(QPalette::Base), 0));
    return label;
}

void appendRow(ThreadTableWidget *table, const QStringList &cells)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
}

// The bus command a bus-to-serial master row holds, after its index.
const Field switchKind = Field::u8(1);
const Field switchNumber = Field::u8(2);
const Field switchStatus = Field::u8(3);
constexpr int universalSwitch = 0x58;

// A bus command of a serial command: the key, then the 8-byte command record.
constexpr int busRecordWidth = 8;

} // namespace

GatewayTablePage::GatewayTablePage(const Config &config, QWidget *parent)
    : DevicePage(parent)
    , config(config)
{
    nameTabPage(config.className);
    const QString port = QString::fromLatin1(config.port);
    const QString masterWord = serialMaster() ? port : busWord;
    const QString detailWord = serialMaster() ? busWord : port;
    masterRead = IPPortOps::tableRead(config.codes.readMaster(), masterWord + QStringLiteral(" Command"));
    commentRead = IPPortOps::tableRead(config.codes.readComment(), masterWord + QStringLiteral(" Comment"));
    detailRead = IPPortOps::tableRead(config.codes.readDetail(), detailWord + QStringLiteral(" Command"));

    QGroupBox *select = buildDeviceSelector();
    masterFrom = new ThreadLineEdit(QStringLiteral("1"), this);
    masterTo = new ThreadLineEdit(QStringLiteral("5"), this);
    detailFrom = new ThreadLineEdit(QStringLiteral("1"), this);
    detailTo = new ThreadLineEdit(QStringLiteral("5"), this);
    readMasterButton = new QPushButton(tr("Read"), this);
    readDetailButton = new QPushButton(tr("Read"), this);
    masterRangeLabel = new QLabel(this);
    detailRangeLabel = new QLabel(this);

    auto *masterGroup = new QGroupBox(tr("%1 Commands").arg(masterWord), this);
    masterTable = serialMaster()
        ? listTable({tr("NO."), tr("Comment"), tr("En/Disable"), tr("Format"), tr("Character String"),
                     tr("Ending Symbols")},
                    {80, 150, 150, 80, 150}, masterGroup)
        : listTable({tr("NO."), tr("Comment"), tr("Type"), tr("Prm1"), tr("Prm2")}, {80, 200, 150, 150}, masterGroup);
    (new QVBoxLayout(masterGroup))->addWidget(masterTable);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addLayout(rangeRow(masterRangeLabel, masterFrom, masterTo, readMasterButton, this), 1, 0);
    left->addWidget(masterGroup, 2, 0);
    left->setRowStretch(2, 1);

    auto *status = new QGroupBox(tr("Status"), this);
    auto *statusRow = new QHBoxLayout(status);
    currentMasterLabel = valueLabel(status);
    secondStatusLabel = valueLabel(status);
    statusRow->addWidget(new QLabel(tr("Current %1 Command NO:").arg(masterWord), status));
    statusRow->addWidget(currentMasterLabel);
    statusRow->addWidget(new QLabel(serialMaster() ? tr("Current Format:") : tr("Current %1 Command NO:").arg(port),
                                    status));
    statusRow->addWidget(secondStatusLabel);
    statusRow->addStretch(1);
    auto *detailGroup =
        new QGroupBox(tr("Corresponding %1 Commands Of Current %2 Command").arg(detailWord, masterWord), this);
    detailTable = serialMaster()
        ? listTable({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")},
                    {80, 200, 120, 120, 150, 150, 150}, detailGroup)
        : listTable({tr("NO."), tr("Time"), tr("Format"), tr("Character String"), tr("Ending Symbols")},
                    {80, 200, 80, 200}, detailGroup);
    (new QVBoxLayout(detailGroup))->addWidget(detailTable);
    auto *middle = new QGridLayout;
    middle->setSpacing(20);
    middle->addWidget(status, 0, 0);
    middle->addLayout(rangeRow(detailRangeLabel, detailFrom, detailTo, readDetailButton, this), 1, 0);
    middle->addWidget(detailGroup, 2, 0);
    middle->setRowStretch(2, 1);

    auto *masterEdit = new QGroupBox(tr("%1 Edit").arg(masterWord), this);
    commentButton = new QPushButton(tr("Comment"), masterEdit);
    masterEditButton = new QPushButton(tr("%1...").arg(masterWord), masterEdit);
    auto *masterEditLayout = new QVBoxLayout(masterEdit);
    masterEditLayout->addWidget(commentButton);
    masterEditLayout->addWidget(masterEditButton);
    auto *detailEdit = new QGroupBox(tr("%1 Edit").arg(detailWord), this);
    detailEditButton = new QPushButton(tr("%1 Command").arg(detailWord), detailEdit);
    (new QVBoxLayout(detailEdit))->addWidget(detailEditButton);
    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(masterEdit, 0, 0);
    right->addWidget(detailEdit, 1, 0);
    right->setRowStretch(2, 1);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 4);
    outer->addLayout(middle, 4);
    outer->addLayout(right, 1);
    beforeRead();

    // After a master read its current row is read; job 3 reads the row
    // that was current when it started.
    addReadStep([this] { return readMasterRows() && readDetailRows(current); });
    addJob(2, [this] { readMasterRows() && readDetailRows(current); });
    addJob(3, [this] { readDetailRows(jobRow); });

    connect(this, &MyDialog::dlgChanged, this, &GatewayTablePage::setDlgChanged);
    for (ThreadLineEdit *field : {masterFrom, masterTo, detailFrom, detailTo}) {
        connect(field, &QLineEdit::textChanged, this, &GatewayTablePage::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &GatewayTablePage::editingFinished);
    }
    connect(readMasterButton, &QPushButton::clicked, this, &GatewayTablePage::pushButtonReadMaster_clicked);
    connect(readDetailButton, &QPushButton::clicked, this, &GatewayTablePage::pushButtonReadDetail_clicked);
    connect(masterTable, &QTableWidget::itemClicked, this, &GatewayTablePage::masterTableWidgetItemClicked);
    connect(masterTable, &QTableWidget::itemDoubleClicked, this,
            &GatewayTablePage::masterTableWidgetItemDoubleClicked);
    connect(detailTable, &QTableWidget::itemClicked, this, &GatewayTablePage::detailTableWidgetItemClicked);
    connect(detailTable, &QTableWidget::itemDoubleClicked, this,
            &GatewayTablePage::detailTableWidgetItemDoubleClicked);
    connect(commentButton, &QPushButton::clicked, this, &GatewayTablePage::pushButtonComment_clicked);
    connect(masterEditButton, &QPushButton::clicked, this, &GatewayTablePage::pushButtonMaster_clicked);
    connect(detailEditButton, &QPushButton::clicked, this, &GatewayTablePage::pushButtonDetail_clicked);
}

void GatewayTablePage::beforeRead()
{
    masterMax = deviceType == 1201 ? 99 : 32;
    detailMax = deviceType == 1201 ? 20 : 8;
    const QString port = QString::fromLatin1(config.port);
    const QString masterWord = serialMaster() ? port : busWord;
    const QString detailWord = serialMaster() ? busWord : port;
    masterRangeLabel->setText(tr("%1 Command NO(1~%2):").arg(masterWord).arg(masterMax));
    detailRangeLabel->setText(tr("%1 Command NO(1~%2):").arg(detailWord).arg(detailMax));
}

void GatewayTablePage::clearFields()
{
    currentMasterLabel->setText(QString());
    secondStatusLabel->setText(QString());
    masterTable->setRowCount(0);
    detailTable->setRowCount(0);
    owner = -1;
}

void GatewayTablePage::captureInputs(int job)
{
    jobRow = job == 3 ? int(current) : -1;
    masterRange = Range{masterFrom->text().toInt(), masterTo->text().toInt()};
    detailRange = Range{detailFrom->text().toInt(), detailTo->text().toInt()};
}

void GatewayTablePage::setBusy(bool busy)
{
    DevicePage::setBusy(busy);
    if (!busy && clickedDuringJob)
        QMetaObject::invokeMethod(this, [this] { followCurrentRow(); }, Qt::QueuedConnection);
}

void GatewayTablePage::textChanged(QString text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (!field)
        return;
    const int limit = field == masterFrom || field == masterTo ? masterMax : detailMax;
    if (text.toInt() > limit)
        field->setText(QString::number(limit));
}

void GatewayTablePage::editingFinished()
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()); field && field->text().toInt() < 1)
        field->setText(QStringLiteral("1"));
    if (masterFrom->text().toInt() > masterTo->text().toInt())
        masterFrom->setText(masterTo->text());
    if (detailFrom->text().toInt() > detailTo->text().toInt())
        detailFrom->setText(detailTo->text());
}

void GatewayTablePage::pushButtonReadMaster_clicked()
{
    if (isThreadRunning())
        return;
    masterTable->setRowCount(0);
    detailTable->setRowCount(0);
    owner = -1;
    startJob(2);
}

void GatewayTablePage::pushButtonReadDetail_clicked()
{
    if (isThreadRunning())
        return;
    detailTable->setRowCount(0);
    startJob(3);
}

void GatewayTablePage::showCurrent(int row)
{
    currentMasterLabel->setText(masterText(row, 0));
    secondStatusLabel->setText(serialMaster() ? masterText(row, 3) : QString());
}

void GatewayTablePage::masterTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() ? item->row() : -1;
    if (row == current)
        return;
    current = row;
    currentDetail = -1;
    showCurrent(row);
    if (isThreadRunning()) {
        clickedDuringJob = true;
        return;
    }
    followCurrentRow();
}

void GatewayTablePage::followCurrentRow()
{
    clickedDuringJob = false;
    const int row = current;
    if (isThreadRunning() || row < 0 || row >= masterTable->rowCount() || row == owner)
        return;
    detailTable->setRowCount(0);
    startJob(3);
    // Further rows may be clicked while the detail rows are read.
    masterTable->setEnabled(true);
    detailTable->setEnabled(true);
}

void GatewayTablePage::masterTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonMaster_clicked();
}

void GatewayTablePage::detailTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() ? item->row() : -1;
    if (serialMaster() || row == currentDetail)
        return;
    currentDetail = row;
    const QTableWidgetItem *number = row >= 0 ? detailTable->QTableWidget::item(row, 0) : nullptr;
    secondStatusLabel->setText(number ? number->text() : QString());
}

void GatewayTablePage::detailTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonDetail_clicked();
}

QString GatewayTablePage::masterText(int row, int column) const
{
    return ThreadWidgetCall::read<QString>(
        masterTable,
        [this, row, column] {
            const QTableWidgetItem *item = row >= 0 ? masterTable->QTableWidget::item(row, column) : nullptr;
            return item ? item->text() : QString();
        },
        QString());
}

int GatewayTablePage::ownerKey() const
{
    return wireIndex(deviceType, masterText(owner, 0).toInt());
}

bool GatewayTablePage::editorsMayOpen()
{
    if (isThreadRunning())
        return false;
    const int rows = masterTable->rowCount();
    const int row = owner;
    if (rows > 0 && row >= 0 && row < rows && detailTable->rowCount() > 0)
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

void GatewayTablePage::prepareCommentDialog(IPPortCommentDlg &dialog)
{
    handDeviceTo(dialog);
    dialog.srcTable = masterTable;
    dialog.operationCode = config.codes.writeComment();
    dialog.loadRows();
}

void GatewayTablePage::prepareMasterDialog(GatewayRowDialog &dialog)
{
    handDeviceTo(dialog);
    dialog.srcTable = masterTable;
    dialog.operationCode = config.codes.writeMaster();
    dialog.loadRows();
}

void GatewayTablePage::prepareBusCommandDialog(EditFunctionDlg &dialog)
{
    handDeviceTo(dialog);
    dialog.keyNo = ownerKey();
    dialog.commandNoOffset = deviceType == 1201 ? 0 : -1;
    dialog.writeOpcode = config.codes.writeDetail();
    dialog.recordLength = 9;
    dialog.checkReplyStatus = true;
    dialog.allowBroadcast = false;
    dialog.srcTable = detailTable;
    dialog.initDevice();
}

void GatewayTablePage::prepareSerialDialog(IPPortSBUSRSCommandDlg &dialog)
{
    handDeviceTo(dialog);
    dialog.keyIndex = ownerKey();
    dialog.srcTable = detailTable;
    dialog.operationCode = config.codes.writeDetail();
    dialog.loadRows();
}

void GatewayTablePage::pushButtonComment_clicked()
{
    if (!editorsMayOpen())
        return;
    IPPortCommentDlg dialog(this);
    prepareCommentDialog(dialog);
    dialog.exec();
}

void GatewayTablePage::pushButtonMaster_clicked()
{
    if (!editorsMayOpen())
        return;
    if (serialMaster()) {
        IPPortRSCommandDlg dialog(this);
        prepareMasterDialog(dialog);
        dialog.exec();
    } else {
        IPPortSBUSCommandDlg dialog(this);
        prepareMasterDialog(dialog);
        dialog.exec();
    }
}

void GatewayTablePage::pushButtonDetail_clicked()
{
    if (!editorsMayOpen())
        return;
    if (serialMaster()) {
        EditFunctionDlg dialog(this);
        prepareBusCommandDialog(dialog);
        dialog.exec();
    } else {
        IPPortSBUSRSCommandDlg dialog(this);
        prepareSerialDialog(dialog);
        dialog.exec();
    }
}

// --- reads (worker thread) ------------------------------------------------

bool GatewayTablePage::decodeMaster(const QByteArray &content, QStringList *cells) const
{
    if (serialMaster()) {
        Shown shown;
        if (!decode(serialToBus(target().deviceType), content, &shown))
            return false;
        *cells = QStringList{shown.valid ? QStringLiteral("Valid") : QStringLiteral("Invalid"),
                             formatText(shown.format), shown.text, endingText(shown.ending)};
        return true;
    }
    if (content.size() < switchStatus.end())
        return false;
    const int number = switchNumber.decode(content).toInt();
    const int state = switchStatus.decode(content).toInt();
    if (switchKind.decode(content).toInt() == universalSwitch) {
        *cells = QStringList{QStringLiteral("Universal Switch"), QStringLiteral("%1(Switch NO.)").arg(number),
                             QStringLiteral("%1(Switch Status)").arg(state == 0xFF ? QStringLiteral("On")
                                                                                     : QStringLiteral("Off"))};
    } else {
        *cells = QStringList{QStringLiteral("Invalid Switch"), QString::number(number), QString::number(state)};
    }
    return true;
}

bool GatewayTablePage::readMasterRows()
{
    const int type = target().deviceType;
    masterTable->setRowCount(0);
    for (int number = masterRange.from; number <= masterRange.to; ++number) {
        const QByteArray key(1, char(wireIndex(type, number)));
        const BusOperation operation = masterRead.numbered(number);
        BusReply reply = call(operation, key);
        QStringList cells;
        // A reply for another row, or one its own length breaks, is a refusal.
        if (reply.ok() && (!reply.content().startsWith(key) || !decodeMaster(reply.content(), &cells)))
            reply = BusReply(BusReply::Refused);
        if (!check(reply, operation))
            return false;
        const BusOperation commentOperation = commentRead.numbered(number);
        BusReply comment = call(commentOperation, key);
        if (comment.ok() && !comment.content().startsWith(key))
            comment = BusReply(BusReply::Refused);
        if (!check(comment, commentOperation))
            return false;
        appendRow(masterTable, QStringList{QString::number(number), deviceText(comment.content().mid(1, 20))} + cells);
    }
    const int rows = masterTable->rowCount();
    if (rows > 0) {
        int row = current;
        if (row < 0 || row >= rows)
            current = row = 0;
        QMetaObject::invokeMethod(
            this,
            [this, row] {
                masterTable->selectRow(row);
                showCurrent(row);
            },
            Qt::QueuedConnection);
    }
    return true;
}

bool GatewayTablePage::readDetailRows(int row)
{
    const int rows = masterTable->rowCount();
    if (rows <= 0 || row < 0 || row >= rows)
        return false;
    // From here the detail table belongs to this row, whatever is clicked meanwhile.
    owner = row;
    detailTable->setRowCount(0);
    const int type = target().deviceType;
    const char key = char(wireIndex(type, masterText(row, 0).toInt()));
    for (int number = detailRange.from; number <= detailRange.to; ++number) {
        const QByteArray keys = QByteArray(1, key) + char(wireIndex(type, number));
        const BusOperation operation = detailRead.numbered(number);
        BusReply reply = call(operation, keys);
        const QByteArray content = reply.content();
        Shown shown;
        const bool whole = serialMaster() ? content.size() >= 1 + busRecordWidth
                                          : decode(busToSerial(type), content, &shown);
        if (reply.ok() && (!content.startsWith(keys) || !whole))
            reply = BusReply(BusReply::Refused);
        if (!check(reply, operation))
            return false;
        if (serialMaster()) {
            appendCommandRow(detailTable, reinterpret_cast<const uchar *>(content.constData()) + 1,
                             type == 1201 ? 0 : 1, false, QString());
        } else {
            appendRow(detailTable, {QString::number(number), delayText(shown.delayCode), formatText(shown.format),
                                    shown.text, endingText(shown.ending)});
        }
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            const int count = detailTable->rowCount();
            if (count <= 0)
                return;
            if (serialMaster()) {
                detailTable->selectRow(0);
                return;
            }
            if (currentDetail < 0 || currentDetail >= count)
                currentDetail = 0;
            detailTable->selectRow(currentDetail);
            const QTableWidgetItem *number = detailTable->QTableWidget::item(currentDetail, 0);
            secondStatusLabel->setText(number ? number->text() : QString());
        },
        Qt::QueuedConnection);
    return true;
}

// --- the four tabs --------------------------------------------------------

IPPortRS232ToSBUSDlg::IPPortRS232ToSBUSDlg(QWidget *parent)
    : GatewayTablePage({"IPPortRS232ToSBUSDlg", Direction::SerialToBus, "RS232", IPPortOps::rs232ToBus}, parent)
{
}

IPPortRS485ToSBUSDlg::IPPortRS485ToSBUSDlg(QWidget *parent)
    : GatewayTablePage({"IPPortRS485ToSBUSDlg", Direction::SerialToBus, "RS485", IPPortOps::rs485ToBus}, parent)
{
}

IPPortSBUSToRS232Dlg::IPPortSBUSToRS232Dlg(QWidget *parent)
    : GatewayTablePage({"IPPortSBUSToRS232Dlg", Direction::BusToSerial, "RS232", IPPortOps::busToRs232}, parent)
{
}

IPPortSBUSToRS485Dlg::IPPortSBUSToRS485Dlg(QWidget *parent)
    : GatewayTablePage({"IPPortSBUSToRS485Dlg", Direction::BusToSerial, "RS485", IPPortOps::busToRs485}, parent)
{
}
