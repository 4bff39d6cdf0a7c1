#include "gatewaytablepage.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "ipportrowdialogs.h"
#include "serialstring.h"
#include "threadtablewidget.h"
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

// A row of texts; the string's cell (rawColumn) keeps the bytes read, the first cell the row's
// record as held, the comment's cell (commentColumn) the comment's record as
// read.
void appendRow(ThreadTableWidget *table, const QStringList &cells, int rawColumn = -1,
               const QByteArray &raw = QByteArray(), const QByteArray &held = QByteArray(), int commentColumn = -1,
               const QByteArray &commentAsRead = QByteArray())
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        if (column == rawColumn)
            item->setData(rawBytesRole, raw);
        if (column == 0 && !held.isEmpty())
            item->setData(TableDialogFrame::heldRecordRole, held);
        if (column == commentColumn)
            item->setData(readRecordRole, commentAsRead);
        table->setItem(row, column, item);
    }
}


// A bus command of a serial command: the key, then the 8-byte command record.
constexpr int busRecordWidth = 8;

// A master row's comment, after its index: 20 bytes, all of them needed.
const Field commentText = Field::text(1, 20);

} // namespace

GatewayTablePage::GatewayTablePage(const Config &config, QWidget *parent)
    : MasterDetailPage(parent)
    , config(config)
{
    nameTabPage(config.className);
    const QString port = QString::fromLatin1(config.port);
    const QString masterWord = serialMaster() ? port : busWord;
    const QString detailWord = serialMaster() ? busWord : port;
    // A serial record's layout is the device type's, and its string may end
    // early: the rows' decoders measure those records.
    masterRead = IPPortOps::tableRead(config.codes.readMaster(), masterWord + QStringLiteral(" Command"))
                     .lengthJudgedBy(QStringLiteral("the device type's record layout, its string ending where it ends"));
    commentRead = IPPortOps::tableRead(config.codes.readComment(), masterWord + QStringLiteral(" Comment"))
                      .replying(commentText.end());
    detailRead = IPPortOps::tableRead(config.codes.readDetail(), detailWord + QStringLiteral(" Command"))
                     .lengthJudgedBy(QStringLiteral("the device type's record layout, its string ending where it ends"));

    QGroupBox *select = buildDeviceSelector();
    masterRangeLabel = new QLabel(this);
    detailRangeLabel = new QLabel(this);

    auto *masterGroup = new QGroupBox(tr("%1 Commands").arg(masterWord), this);
    masterTable = serialMaster()
        ? ThreadTableWidget::withColumns({tr("NO."), tr("Comment"), tr("En/Disable"), tr("Format"), tr("Character String"),
                     tr("Ending Symbols")},
                    {80, 150, 150, 80, 150}, masterGroup)
        : ThreadTableWidget::withColumns({tr("NO."), tr("Comment"), tr("Type"), tr("Prm1"), tr("Prm2")}, {80, 200, 150, 150}, masterGroup);
    (new QVBoxLayout(masterGroup))->addWidget(masterTable);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addLayout(rangeRow(masterRangeLabel, masterFrom, masterTo, readMasterButton), 1, 0);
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
        ? ThreadTableWidget::withColumns({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")},
                    {80, 200, 120, 120, 150, 150, 150}, detailGroup)
        : ThreadTableWidget::withColumns({tr("NO."), tr("Time"), tr("Format"), tr("Character String"), tr("Ending Symbols")},
                    {80, 200, 80, 200}, detailGroup);
    (new QVBoxLayout(detailGroup))->addWidget(detailTable);
    auto *middle = new QGridLayout;
    middle->setSpacing(20);
    middle->addWidget(status, 0, 0);
    middle->addLayout(rangeRow(detailRangeLabel, detailFrom, detailTo, readDetailButton), 1, 0);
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
    setTables(masterTable, detailTable);
    beforeRead();

    connect(this, &MyDialog::dlgChanged, this, &GatewayTablePage::setDlgChanged);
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
    setLimits(deviceType == 1201 ? 99 : 32, deviceType == 1201 ? 20 : 8);
    const QString port = QString::fromLatin1(config.port);
    const QString masterWord = serialMaster() ? port : busWord;
    const QString detailWord = serialMaster() ? busWord : port;
    masterRangeLabel->setText(tr("%1 Command NO(1~%2):").arg(masterWord).arg(masterLimit()));
    detailRangeLabel->setText(tr("%1 Command NO(1~%2):").arg(detailWord).arg(detailLimit()));
}

void GatewayTablePage::clearFields()
{
    currentMasterLabel->setText(QString());
    secondStatusLabel->setText(QString());
    MasterDetailPage::clearFields();
}

void GatewayTablePage::showCurrent(int row)
{
    currentDetail = -1;
    currentMasterLabel->setText(masterText(row, 0));
    secondStatusLabel->setText(serialMaster() ? masterText(row, 3) : QString());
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

int GatewayTablePage::ownerKey() const
{
    return wireIndex(deviceType, masterText(detailOwner(), 0).toInt());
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
    openEditor<IPPortCommentDlg>([this](IPPortCommentDlg &dialog) { prepareCommentDialog(dialog); });
}

void GatewayTablePage::pushButtonMaster_clicked()
{
    const auto prepare = [this](GatewayRowDialog &dialog) { prepareMasterDialog(dialog); };
    if (serialMaster())
        openEditor<IPPortRSCommandDlg>(prepare);
    else
        openEditor<IPPortSBUSCommandDlg>(prepare);
}

void GatewayTablePage::pushButtonDetail_clicked()
{
    if (serialMaster())
        openEditor<EditFunctionDlg>([this](EditFunctionDlg &dialog) { prepareBusCommandDialog(dialog); });
    else
        openEditor<IPPortSBUSRSCommandDlg>([this](IPPortSBUSRSCommandDlg &dialog) { prepareSerialDialog(dialog); });
}

// --- reads (worker thread) ------------------------------------------------

bool GatewayTablePage::decodeMaster(const QByteArray &content, QStringList *cells, QByteArray *raw) const
{
    if (serialMaster()) {
        Shown shown;
        if (!decode(serialToBus(target().deviceType), content, &shown))
            return false;
        *raw = shown.bytes;
        *cells = QStringList{shown.valid ? QStringLiteral("Valid") : QStringLiteral("Invalid"),
                             formatText(shown.format), shown.text, endingText(shown.ending)};
        return true;
    }
    if (content.size() < SwitchCommand::status.end())
        return false;
    *cells = IPPortSBUSCommandDlg::commandTexts(content);
    return true;
}

bool GatewayTablePage::readMasterRows(const Range &range)
{
    const int type = target().deviceType;
    for (int number = range.from; number <= range.to; ++number) {
        const QByteArray key(1, char(wireIndex(type, number)));
        const BusOperation operation = masterRead.numbered(number);
        BusReply reply = call(operation, key);
        QStringList cells;
        QByteArray raw;
        // A reply for another row, or one its own length breaks, is a refusal.
        if (reply.ok() && (!reply.content().startsWith(key) || !decodeMaster(reply.content(), &cells, &raw)))
            reply = BusReply(BusReply::Refused);
        if (!check(reply, operation))
            return false;
        const BusOperation commentOperation = commentRead.numbered(number);
        BusReply comment = call(commentOperation, key);
        // A comment for another row is a refusal.
        if (comment.ok() && !comment.content().startsWith(key))
            comment = BusReply(BusReply::Refused);
        if (!check(comment, commentOperation))
            return false;
        // A string record may end with its string: the rest of it is zeros.
        const QByteArray record = serialMaster()
                                      ? reply.content().left(serialToBus(type).recordLength)
                                            .leftJustified(serialToBus(type).recordLength, '\0')
                                      : reply.content().left(SwitchCommand::status.end());
        appendRow(masterTable, QStringList{QString::number(number), deviceText(comment.content().mid(commentText.offset(), commentText.width()))} + cells,
                  serialMaster() ? 4 : -1, raw, record, 1,
                  comment.content().left(commentText.end()));
    }
    return true;
}

bool GatewayTablePage::readDetailRows(int row, const Range &range)
{
    const int type = target().deviceType;
    const char key = char(wireIndex(type, masterText(row, 0).toInt()));
    for (int number = range.from; number <= range.to; ++number) {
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
                                    shown.text, endingText(shown.ending)},
                      3, shown.bytes,
                      content.left(busToSerial(type).recordLength).leftJustified(busToSerial(type).recordLength, '\0'));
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
