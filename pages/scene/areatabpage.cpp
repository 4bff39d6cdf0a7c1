/*
 * Gives the area, scene and sequence tabs their common widgets and the job steps that read areas
 * and their comments. The steps talk to the bus on the worker thread, collect results in local
 * lists and post the widget changes through gui(). areaShown follows the area combo through every
 * fill and pick made here. A tab need not have an area combo or a total label, so code that uses
 * them tests for null first.
 */
#include "areatabpage.h"

#include "channeloperations.h"
#include "channelpage.h"
#include "commentdialogs.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "devicecommon.h"
#include "field.h"
#include "selectdevices.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The system configuration after four bytes the page does not use: the
// number of areas, then one area per channel.
const Field systemConfiguration = Field::u8(4);

} // namespace

AreaTabPage::AreaTabPage(QWidget *parent)
    : DevicePage(parent)
{
}

// threadStop() is called here, while the members that job steps use still exist.
AreaTabPage::~AreaTabPage()
{
    threadStop();
}

// The base goes first, so that whatever it does to the combo can't undo the enabling below.
void AreaTabPage::setBusy(bool busy)
{
    DevicePage::setBusy(busy);
    if (areaCombo)
        areaCombo->setEnabled(true);
}

// Needs the combo, so areaGroup() has to be called before it.
void AreaTabPage::declareAreaSelector(std::function<bool()> shownReadWell, PickRead read)
{
    declareSelector(
        areaCombo, [this] { return areaShown; }, std::move(shownReadWell), [this, read](int index) {
            // Stored before the read starts, so code run by read() already finds the new area
            // here.
            areaShown = index;
            read(index);
        });
}

QComboBox *AreaTabPage::areaSelector() const
{
    return areaCombo;
}

QString AreaTabPage::areaText() const
{
    return areaCombo ? areaCombo->currentText() : QString();
}

// No selection is index -1 and gives 0, the same as a tab without an area combo.
int AreaTabPage::areaNumber() const
{
    return areaCombo ? areaCombo->currentIndex() + 1 : 0;
}

void AreaTabPage::updateDeviceList()
{
    if (deviceCombo)
        fillDeviceCombo(deviceCombo);
}

QWidget *AreaTabPage::buildSelect(bool withHelp)
{
    const SelectDevices select = buildSelectDevices(this);
    deviceCombo = select.combo;
    helpIcon = select.helpIcon;
    // The pointer must be nulled after the delete, because eventFilter() goes on comparing against
    // it; a null never matches a watched object.
    if (!withHelp) {
        delete helpIcon;
        helpIcon = nullptr;
    }
    declareDeviceSelector(deviceCombo);
    return select.group;
}

ThreadLabel *AreaTabPage::valueLabel(const QString &text)
{
    auto *label = new ThreadLabel(text, this);
    // Device texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    return label;
}

// Each pair is a header and a width; a width of 0 or less keeps the default. With sorting off,
// rows stay where the code put them, so they can be addressed by index.
ThreadTableWidget *AreaTabPage::plainTable(const QVector<QPair<QString, int>> &columns)
{
    auto *table = new ThreadTableWidget(0, columns.size(), this);
    QStringList headers;
    for (int i = 0; i < columns.size(); ++i) {
        headers << columns.at(i).first;
        if (columns.at(i).second > 0)
            table->setColumnWidth(i, columns.at(i).second);
    }
    table->setHorizontalHeaderLabels(headers);
    table->setSortable(false);
    return table;
}

QGridLayout *AreaTabPage::tableColumn(QWidget *top, QLayout *row, const QString &groupTitle, QWidget *table)
{
    auto *column = new QGridLayout;
    column->setSpacing(20);
    column->addWidget(top, 0, 0);
    column->addLayout(row, 1, 0);
    auto *group = new QGroupBox(groupTitle, this);
    (new QVBoxLayout(group))->addWidget(table);
    column->addWidget(group, 2, 0);
    column->setRowStretch(2, 1);
    return column;
}

QGroupBox *AreaTabPage::areaGroup()
{
    areaCombo = new ThreadComboBox(this);
    areaCombo->setEditable(false);
    areaCombo->setMinimumWidth(200);
    auto *group = new QGroupBox(tr("Select Area"), this);
    auto *row = new QHBoxLayout(group);
    row->addWidget(new QLabel(tr("Area:"), group));
    row->addWidget(areaCombo, 1);
    return group;
}

QHBoxLayout *AreaTabPage::labelRow(const QString &text, ThreadLabel *value)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(text, this));
    row->addWidget(value, 1);
    return row;
}

// A missing table, a cell outside it and a cell without an item all read as empty text.
QString AreaTabPage::cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

// A row outside the table is ignored. An existing item only gets new text, so its flags and data
// roles survive.
void AreaTabPage::setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    if (!table || row < 0 || row >= table->rowCount())
        return;
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

void AreaTabPage::appendRow(QTableWidget *table, const QStringList &texts)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(texts.at(column)));
}

// The call is queued even when made on the GUI thread, so fn runs after the caller has moved on:
// capture locals by value. Qt drops the call if the page is destroyed first.
void AreaTabPage::gui(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

// A missing reply and a short one are reported differently. The area count is at offset 4, so the
// content needs at least 5 bytes. The length is checked on the socket's last reply, so no other
// bus call may come between the read and this check.
bool AreaTabPage::readSystemConfiguration(QStringList &areas)
{
    if (!readChannelAreas(target().subnetId, target().deviceId, areas)) {
        report(QStringLiteral("Get System Configuration (Time Out)!"));
        return false;
    }
    // A reply that ends before the area count is no configuration.
    if (busSocket.replyContent().size() < systemConfiguration.end()) {
        areas.clear();
        report(QStringLiteral("Failed To Get System Configuration!"));
        return false;
    }
    return true;
}

// Index -1 stands for no area, matching the emptied combo.
void AreaTabPage::clearAreas()
{
    if (areaCombo) {
        const SelectorFill fill(this);
        areaCombo->QComboBox::clear();
        areaShown = -1;
    }
    if (totalAreasLabel)
        totalAreasLabel->QLabel::setText(QStringLiteral("0"));
}

void AreaTabPage::setAreaItems(const QStringList &items)
{
    if (!areaCombo)
        return;
    const SelectorFill fill(this);
    areaCombo->QComboBox::clear();
    areaCombo->QComboBox::addItems(items);
    if (!items.isEmpty())
        areaCombo->QComboBox::setCurrentIndex(0);
    // Taken from the combo after the fill: 0 when there are items, -1 for an empty list.
    areaShown = areaCombo->currentIndex();
}

// Entry i of comments, and of held when given, belongs to area i + 1. comments takes the decoded
// text, held the raw bytes at a fixed 20.
bool AreaTabPage::readAreaCommentTexts(int count, QStringList &comments, QVector<QByteArray> *held)
{
    comments.clear();
    if (held)
        held->clear();
    for (int number = 1; number <= count; ++number) {
        const BusReply reply = callDevice(ChannelOperations::readAreaComment, target().subnetId, target().deviceId,
                                          QByteArray(1, char(number)));
        if (!reply.ok()) {
            report(QStringLiteral("Get %1th Area Comment (Time Out)!").arg(number));
            return false;
        }
        comments << ChannelComments::decode(reply.content());
        if (held)
            *held << CommentDialog::heldComment(reply.content());
    }
    return true;
}

// The combo is emptied first, then filled only after all comments came. With two areas "Hall" and
// "Bar" it lists "1-Hall" and "2-Bar", the total shows 2 and jobArea becomes 1. A count of 0 sends
// nothing, leaves the list empty with jobArea 0, and still returns true.
bool AreaTabPage::readAreaComments(int count, int &jobArea, QStringList *comments)
{
    gui([this] { setAreaItems({}); });
    QStringList texts;
    // The areas stand only as a whole list: a read that stopped at its k-th
    // area lists none of those before it.
    const bool ok = readAreaCommentTexts(count, texts);
    if (!ok) {
        jobArea = 0;
        return false;
    }
    // The number is inserted before the comment, so a "%1" typed in a comment is not taken for a
    // placeholder.
    QStringList items;
    for (int i = 0; i < texts.size(); ++i)
        items << QStringLiteral("%1-%2").arg(i + 1).arg(texts.at(i));
    // Appended, not replaced: the caller's list keeps what it already held.
    if (comments)
        *comments << texts;
    gui([this, items] {
        setAreaItems(items);
        if (totalAreasLabel)
            totalAreasLabel->QLabel::setText(QString::number(items.size()));
    });
    jobArea = items.isEmpty() ? 0 : 1;
    return true;
}

// Entry 0 is the number of areas, so channels start at 1: {"3", "0", "2"} gives true, {"3", "0",
// "0"} false.
bool AreaTabPage::hasAreaChannels(const QStringList &areas)
{
    for (int i = 1; i < areas.size(); ++i) {
        if (areas.at(i).toInt() != 0)
            return true;
    }
    return false;
}

// The click is still passed to the base after the help closes.
bool AreaTabPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == helpIcon && event->type() == QEvent::MouseButtonPress)
        UserPrompt::information(this, info, help.join(QStringLiteral("\n")));
    return DevicePage::eventFilter(watched, event);
}
