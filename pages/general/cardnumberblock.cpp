#include "cardnumberblock.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "globals.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// 0x2024 with 0x68 and a selector; gets echo both selector bytes, saves also
// the count, then give the status.
namespace Ops {
// The card state: presence, validity and the four bytes of the number.
const BusOperation readCurrent =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Current Card NO"), 0x2024, QByteArray("\x68\x10", 2), 2, -1}.replying(2 + 4);
// A list names more items than one reply holds when it is longer: its
// reader takes no more than fit.
const BusOperation readCards =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Valid Card NO"), 0x2024, QByteArray("\x68\x12", 2), 2, -1}.lengthJudgedBy(
        QStringLiteral("needListed: the items counted, up to what one reply holds"));
const BusOperation readRanges =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Valid Card NO Range"), 0x2024, QByteArray("\x68\x14", 2), 2, -1,
                 3, 2000, -1, QStringLiteral("Get Valid Card NO Range(Time Out)!")}
        .lengthJudgedBy(QStringLiteral("needListed: the items counted, up to what one reply holds"));
const BusOperation writeCards{BusOperation::Writes, QStringLiteral("Save Valid Card NO."), 0x2024, QByteArray("\x68\x13", 2), 3, 0,
                              3, 2000, -1, QStringLiteral("Save Valid Card NO.(Time Out)!")};
const BusOperation writeRanges{BusOperation::Writes, QStringLiteral("Save Valid Card NO.Range"), 0x2024, QByteArray("\x68\x15", 2), 3, 0,
                               3, 2000, -1, QStringLiteral("Save Valid Card NO.Range(Time Out)!")};
} // namespace Ops

// The card state, after the reply's echo (and after the same selector bytes
// in the reader's announcement): presence (1 a card), validity (1 valid),
// then the number, least significant byte first.
namespace CardState {
const Field presence = Field::u8(0);
const Field validity = Field::u8(1);
constexpr int number = 2;
constexpr int length = number + 4;
} // namespace CardState
// A list: the count, then the items of four bytes per number.
const Field listCount = Field::u8(0);
constexpr int listItems = 1;

constexpr quint16 announcement = 0x2025;
constexpr quint64 largestCard = 4294967295u;

QString tr(const char *text)
{
    return QCoreApplication::translate("CardNumberBlock", text);
}

void putCard(QByteArray &out, quint32 number)
{
    for (int i = 0; i < 4; ++i)
        out.append(char(number >> (8 * i) & 0xFF));
}

// A cell's number as typed: empty is 0, digits only (the editor allows no more).
quint64 cellNumber(EditListCtrl *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed().toULongLong() : 0;
}

int cellSn(EditListCtrl *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->text().toInt() : row + 1;
}

// The rows a list reply carries: no more than its count, the bytes that came
// and what one operation can hold.
// A list whose count names more items than the reply carries is not the
// device's list: a failed read. One reply holds at most `most` items, so a
// longer list comes cut there.
void needListed(BusReply &reply, int numbersPerRow, int most)
{
    const QByteArray &content = reply.content();
    if (!reply.ok() || (content.size() >= listCount.end()
                        && countedItems(content, listCount.offset(), listItems, 4 * numbersPerRow)
                               >= qMin(listCount.decode(content).toInt(), most)))
        return;
    reply = BusReply(BusReply::TooShort);
}

QVector<QVector<quint32>> listRows(const QByteArray &content, int numbersPerRow, int most)
{
    QVector<QVector<quint32>> rows;
    const int width = 4 * numbersPerRow;
    const int count = qMin(countedItems(content, listCount.offset(), listItems, width), most);
    for (int i = 0; i < count; ++i) {
        QVector<quint32> row;
        for (int n = 0; n < numbersPerRow; ++n)
            row.append(CardNumberBlock::cardNumber(content, listItems + width * i + 4 * n));
        rows.append(row);
    }
    return rows;
}

// The label text of a card state record.
QString stateText(const QByteArray &state)
{
    return CardNumberBlock::cardText(CardState::presence.decode(state).toInt(),
                                     CardState::validity.decode(state).toInt(),
                                     CardNumberBlock::cardNumber(state, CardState::number));
}

EditListCtrl *makeTable(QWidget *parent, const QStringList &headers)
{
    auto *table = new EditListCtrl(EditListCtrl::maxColumns);
    table->setParent(parent);
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    table->setSortable(false);
    table->setColumnWidth(0, 80);
    if (headers.size() > 2)
        table->setColumnWidth(1, 200);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 1; column < headers.size(); ++column)
        table->setColumnEditor(column, 1, 0, -1, 0, 0, 0);
    return table;
}

ThreadGroupBox *listGroup(QWidget *parent, const QString &title, QPushButton *&save, EditListCtrl *&table,
                          const QStringList &headers)
{
    auto *group = new ThreadGroupBox(title, parent);
    auto *column = new QVBoxLayout(group);
    save = new QPushButton(tr("Save"), group);
    column->addWidget(save, 0, Qt::AlignRight);
    table = makeTable(group, headers);
    column->addWidget(table, 1);
    return group;
}

} // namespace

CardNumberBlock::CardNumberBlock(DevicePage *owner, Gate enabled, Jobs numbers)
    : QObject(owner)
    , page(owner)
    , gate(std::move(enabled))
    , jobs(numbers)
{
    currentGroup = new ThreadGroupBox(tr("Current Card NO"), owner);
    auto *grid = new QGridLayout(currentGroup);
    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(tr("Current Card NO:"), currentGroup);
    current = new ThreadLabel(currentGroup);
    current->setTextFormat(Qt::PlainText);
    QFont big = current->font();
    big.setPointSize(20);
    big.setWeight(75);
    current->setFont(big);
    current->QLabel::setPalette(textPaletteForBackground(owner->palette().color(QPalette::Base), 0));
    row->addWidget(caption, 0, Qt::AlignTop);
    row->addWidget(current, 0, Qt::AlignTop);
    row->addStretch(1);
    grid->addLayout(row, 0, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    readCurrent = new QPushButton(tr("Read"), currentGroup);
    copy = new QPushButton(tr("Copy"), currentGroup);
    grid->addWidget(readCurrent, 0, 1, Qt::AlignRight);
    grid->addWidget(copy, 1, 1, Qt::AlignRight);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);

    cardGroup = listGroup(owner, tr("Valid Card NO"), saveCards, cards, {tr("SN"), tr("Card NO.")});
    rangeGroup = listGroup(owner, tr("Valid Card NO Range"), saveRanges, ranges,
                           {tr("SN"), tr("Start Card NO."), tr("End Card NO.")});

    connect(readCurrent, &QPushButton::clicked, this, &CardNumberBlock::pushButtonCurrentCardNORead_clicked);
    connect(copy, &QPushButton::clicked, this, &CardNumberBlock::pushButtonCurrentCardNOCopy_clicked);
    connect(saveCards, &QPushButton::clicked, this, &CardNumberBlock::pushButtonValidCardNO_clicked);
    connect(saveRanges, &QPushButton::clicked, this, &CardNumberBlock::pushButtonValidCardNORange_clicked);
    connect(&busSocket, &BroadcastSocket::dataIsComming, this,
            [this](QByteArray data, QHostAddress sender, ushort) { dataIsComming(data, sender); });
}

QVector<QGroupBox *> CardNumberBlock::groups() const
{
    return {currentGroup, cardGroup, rangeGroup};
}

bool CardNumberBlock::isCardBlockEnabled() const
{
    return !gate || gate(page->deviceState());
}

bool CardNumberBlock::enabledForJob() const
{
    return !gate || gate(page->target().state());
}

void CardNumberBlock::followGate()
{
    const bool on = isCardBlockEnabled();
    for (QGroupBox *group : groups())
        group->setVisible(on);
}

void CardNumberBlock::clear()
{
    current->QLabel::clear();
    cards->setRowCount(0);
    ranges->setRowCount(0);
}

QString CardNumberBlock::cardText(int presence, int validity, quint32 number)
{
    if (presence != 1)
        return tr("No Card!");
    return validity == 1 ? QString::asprintf("%u", number) : QString::asprintf("%u;Invalid Card;", number);
}

quint32 CardNumberBlock::cardNumber(const QByteArray &bytes, int offset)
{
    quint32 number = 0;
    for (int i = 3; i >= 0; --i)
        number = number << 8 | uchar(bytes.at(offset + i));
    return number;
}

void CardNumberBlock::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    if (!isCardBlockEnabled())
        return;
    recv_data.truncate(Bus::maxDatagram);
    if (!busSocket.acceptsSender(addr))
        return;
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data);
    if (!heard.valid || heard.subnet != page->subnetId || heard.device != page->deviceId
        || heard.operation != announcement || heard.targetSubnet != 0xFF || heard.targetDevice != 0xFF)
        return;
    const QByteArray &content = heard.content;
    // The announcement carries the state as the read's reply does, after its selector.
    const QByteArray &selector = Ops::readCurrent.subCommand;
    if (!content.startsWith(selector) || content.size() < selector.size() + CardState::length)
        return;
    current->QLabel::setText(stateText(content.mid(selector.size())));
}

bool CardNumberBlock::readAll()
{
    return readCurrentCardNO() && readValidCardNO() && readValidCardNORange();
}

bool CardNumberBlock::readCurrentCardNO()
{
    if (!enabledForJob())
        return true;
    const BusReply reply = page->call(Ops::readCurrent);
    if (!page->check(reply, Ops::readCurrent))
        return false;
    current->setText(stateText(reply.content()));
    return true;
}

void CardNumberBlock::fill(EditListCtrl *table, const QVector<QVector<quint32>> &rows)
{
    QMetaObject::invokeMethod(
        table,
        [table, rows] {
            table->setRowCount(0);
            for (int i = 0; i < rows.size(); ++i) {
                table->insertRow(i);
                table->setItem(i, 0, new QTableWidgetItem(QString::asprintf("%d", i + 1)));
                for (int n = 0; n < rows.at(i).size(); ++n)
                    table->setItem(i, 1 + n, new QTableWidgetItem(QString::asprintf("%u", rows.at(i).at(n))));
            }
        },
        Qt::QueuedConnection);
}

bool CardNumberBlock::readValidCardNO()
{
    if (!enabledForJob())
        return true;
    fill(cards, {});
    BusReply reply = page->call(Ops::readCards);
    if (reply.ok())
        needListed(reply, 1, maxCards);
    if (!page->check(reply, Ops::readCards))
        return false;
    fill(cards, listRows(reply.content(), 1, maxCards));
    return true;
}

bool CardNumberBlock::readValidCardNORange()
{
    if (!enabledForJob())
        return true;
    fill(ranges, {});
    BusReply reply = page->call(Ops::readRanges);
    if (reply.ok())
        needListed(reply, 2, maxRanges);
    if (!page->check(reply, Ops::readRanges))
        return false;
    fill(ranges, listRows(reply.content(), 2, maxRanges));
    return true;
}

void CardNumberBlock::pushButtonCurrentCardNORead_clicked()
{
    if (!isCardBlockEnabled() || page->pressWaitsForJob(sender()))
        return;
    page->startJob(jobs.readCurrent);
}

void CardNumberBlock::pushButtonCurrentCardNOCopy_clicked()
{
    if (!isCardBlockEnabled())
        return;
    QString text = current->text();
    if (text.isEmpty() || text == tr("No Card!")) {
        emit page->signalsMessage(tr("The card no has not been read yet!"), InfoFailure);
        return;
    }
    text = text.section(QLatin1Char(';'), 0, 0);
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

bool CardNumberBlock::checkCards()
{
    for (int row = 0; row < cards->rowCount(); ++row) {
        if (cellNumber(cards, row, 1) > largestCard) {
            emit page->signalsMessage(QString::asprintf("SN %d:The card no can not be greater than %u.",
                                                        cellSn(cards, row), uint(largestCard)),
                                      InfoFailure);
            return false;
        }
    }
    return true;
}

bool CardNumberBlock::checkRanges()
{
    for (int row = 0; row < ranges->rowCount(); ++row) {
        const quint64 start = cellNumber(ranges, row, 1);
        const quint64 end = cellNumber(ranges, row, 2);
        const int sn = cellSn(ranges, row);
        QString problem;
        if (start > largestCard)
            problem = QString::asprintf("SN %d:The start card no can not be greater than %u.", sn, uint(largestCard));
        else if (end > largestCard)
            problem = QString::asprintf("SN %d:The end card no can not be greater than %u.", sn, uint(largestCard));
        else if (start > end)
            problem = QString::asprintf("SN %d:The start card no is greater than end card no.", sn);
        if (!problem.isEmpty()) {
            emit page->signalsMessage(problem, InfoFailure);
            return false;
        }
    }
    return true;
}

void CardNumberBlock::pushButtonValidCardNO_clicked()
{
    if (!isCardBlockEnabled() || page->pressWaitsForJob(sender()))
        return;
    cards->closeEditors();
    if (cards->rowCount() == 0) {
        emit page->signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    if (checkCards())
        page->startSaveJob(jobs.saveCards);
}

void CardNumberBlock::pushButtonValidCardNORange_clicked()
{
    if (!isCardBlockEnabled() || page->pressWaitsForJob(sender()))
        return;
    ranges->closeEditors();
    if (ranges->rowCount() == 0) {
        emit page->signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    if (checkRanges())
        page->startSaveJob(jobs.saveRanges);
}

QByteArray CardNumberBlock::listContent(EditListCtrl *table) const
{
    const int most = table == cards ? maxCards : maxRanges;
    const int rows = qMin(table->rowCount(), most);
    QByteArray out;
    listCount.encode(out, rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 1; column < table->columnCount(); ++column)
            putCard(out, quint32(cellNumber(table, row, column)));
    }
    return out;
}

void CardNumberBlock::capture(int job)
{
    if (job == jobs.saveCards)
        pendingCards = listContent(cards);
    else if (job == jobs.saveRanges)
        pendingRanges = listContent(ranges);
}

void CardNumberBlock::saveValidCardNO()
{
    if (!enabledForJob())
        return;
    if (page->check(page->call(Ops::writeCards, pendingCards), Ops::writeCards))
        page->report(QStringLiteral("Success!"), InfoSuccess);
}

void CardNumberBlock::saveValidCardNORange()
{
    if (!enabledForJob())
        return;
    if (page->check(page->call(Ops::writeRanges, pendingRanges), Ops::writeRanges))
        page->report(QStringLiteral("Success!"), InfoSuccess);
}
