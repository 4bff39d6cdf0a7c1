/*
 * Runs the dialog that assigns a device's channels to areas: checked channels move between a list
 * of waiting ones and the list of the current area. The base class owns the widgets, the area
 * selector and the save job; the subclasses hold the lists being edited. The caller sets the
 * device and the tables, then calls loadAreas; from there each change of area goes through
 * comboBoxChange, which tells the subclass and redraws both lists. The module dialog edits one map
 * of all channels, the gateway dialog a single area's list, read when another area is picked.
 * Edits reach the device only with Save.
 */
#include "areasetupframe.h"

#include "areasources.h"
#include "broadcastsocket.h"
#include "channeloperations.h"
#include "commandtableoperations.h"
#include "devicepage.h"
#include "gatewaylists.h"
#include "globals.h"
#include "queryhelpers.h"
#include "sceneoperations.h"
#include "sorttablewidget.h"
#include "tabledialogframe.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString lampIcon = QStringLiteral(":/myImages/icons/lamp.ico");
const QString lampOffIcon = QStringLiteral(":/myImages/icons/lamp_off.ico");

QListWidget *channelListWidget(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(32, 32));
    list->setResizeMode(QListView::Adjust);
    return list;
}

// A missing table, row or column gives an empty text. loadAreas relies on this when it asks for
// row 0 of a table that has no areas.
QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

} // namespace

AreaSetupFrame::AreaSetupFrame(const char *className, QWidget *parent)
    : MyDialog(parent)
    , selector(new ThreadComboBox(this))
    , waiting(channelListWidget(this))
    , current(channelListWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(className));
    setWindowTitle(tr("Area Setup"));
    resize(400, 300);
    // A screen size of 0 or less counts as unknown and gives 1280 by 728, which are also the upper
    // bounds: a screen 1024 wide gives a minimum width of 1024. The minimum outweighs the smaller
    // size asked for above.
    setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                   qMin(availableScreenHeight > 0 ? availableScreenHeight : 728, 728));
    selector->setEditable(false);

    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    const auto value = [this, &valuePalette] {
        auto *label = new ThreadLabel(this);
        // Device and database texts are shown as they are.
        label->setTextFormat(Qt::PlainText);
        label->QLabel::setPalette(valuePalette);
        return label;
    };
    subnetValue = value();
    deviceValue = value();
    modelValue = value();
    commentValue = value();
    maxChannelsValue = value();
    // This label and the next are more than display: currentAreaNumber and areaCount read their
    // numbers back from the text.
    areaNumberValue = value();
    areaCountValue = value();

    auto *grid = new QGridLayout(this);
    auto *general = new QGroupBox(tr("General"), this);
    auto *generalRow = new QHBoxLayout(general);
    const QVector<QPair<QString, ThreadLabel *>> device{{tr("Subnet ID:"), subnetValue},
                                                       {tr("Device ID:"), deviceValue},
                                                       {tr("Model:"), modelValue},
                                                       {tr("Comment:"), commentValue},
                                                       {tr("Max Channels:"), maxChannelsValue}};
    for (const auto &pair : device) {
        generalRow->addWidget(new QLabel(pair.first, general));
        generalRow->addWidget(pair.second, 1);
    }
    grid->addWidget(general, 0, 0, 1, 4);

    auto *waitingGroup = new QGroupBox(tr("Channels Waiting Allocation"), this);
    (new QVBoxLayout(waitingGroup))->addWidget(waiting);
    grid->addWidget(waitingGroup, 1, 0);

    auto *middle = new QVBoxLayout;
    auto *numbers = new QGridLayout;
    numbers->addWidget(new QLabel(tr("Current Area No:"), this), 0, 0);
    numbers->addWidget(areaNumberValue, 0, 1);
    numbers->addWidget(new QLabel(tr("Max Area Number:"), this), 1, 0);
    numbers->addWidget(areaCountValue, 1, 1);
    middle->addLayout(numbers);
    // A null slot leaves the button unconnected. Exit uses this, because close belongs to QWidget
    // and does not fit the slot type.
    const auto button = [this](QVBoxLayout *column, const QString &text, void (AreaSetupFrame::*slot)()) {
        auto *push = new QPushButton(text, this);
        column->addWidget(push);
        if (slot)
            connect(push, &QPushButton::clicked, this, slot);
        return push;
    };
    // Collects the widgets that work on the two channel lists, so that a subclass can handle them
    // as a group; the gateway dialog passes them to areaRead. Create New Area, Clear All, Save and
    // Exit stay out of it.
    channelInputs << waiting << current << button(middle, tr(">>"), &AreaSetupFrame::pushButtonRight_clicked)
                  << button(middle, tr("<<"), &AreaSetupFrame::pushButtonLeft_clicked)
                  << button(middle, tr("Select All <-"), &AreaSetupFrame::pushButtonChannelWaitingSelectAll_clicked)
                  << button(middle, tr("Delete All <-"), &AreaSetupFrame::pushButtonChannelWaitingDeleteAll_clicked);
    button(middle, tr("Create New Area"), &AreaSetupFrame::pushButtonAreaCreate_clicked);
    middle->addStretch(1);
    grid->addLayout(middle, 1, 1);

    auto *currentGroup = new QGroupBox(tr("Channels In Current Area"), this);
    (new QVBoxLayout(currentGroup))->addWidget(current);
    grid->addWidget(currentGroup, 1, 2);

    auto *right = new QVBoxLayout;
    auto *selectGroup = new QGroupBox(tr("Select Area"), this);
    (new QVBoxLayout(selectGroup))->addWidget(selector);
    right->addWidget(selectGroup);
    button(right, tr("Clear All"), &AreaSetupFrame::pushButtonClearAll_clicked);
    channelInputs << button(right, tr("Select All <-"), &AreaSetupFrame::pushButtonChannelInCurrentAreaSelectAll_clicked)
                  << button(right, tr("Delete All <-"), &AreaSetupFrame::pushButtonChannelInCurrentAreaDeleteAll_clicked);
    button(right, tr("Save"), &AreaSetupFrame::pushButtonOk_clicked);
    connect(button(right, tr("Exit"), nullptr), &QPushButton::clicked, this, &QWidget::close);
    right->addStretch(1);
    grid->addLayout(right, 1, 3);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    // The area shown is the one its number says; picked again while its
    // channels have not come, it is read again.
    declareSelector(
        selector, [this] { return currentAreaNumber() - 1; }, [this] { return areaShownWhole(); },
        [this](int index) { comboBoxChange(index); });
    connect(waiting, &QListWidget::itemPressed, this, &AreaSetupFrame::channelWaitingListWidgetItemPressed);
    connect(current, &QListWidget::itemPressed, this, &AreaSetupFrame::channelInCurrentAreaListWidgetItemPressed);
}

AreaSetupFrame::~AreaSetupFrame()
{
    // The save job works on members of this class, so joining it here is early enough. A subclass
    // whose job uses members of its own has to stop the thread in its own destructor.
    threadStop();
}

void AreaSetupFrame::addNote(QLabel *note)
{
    // The constructor installs a QGridLayout, so the cast holds. rowCount is one past the last
    // row, which puts each note below what is there, across all four columns.
    auto *grid = static_cast<QGridLayout *>(layout());
    grid->addWidget(note, grid->rowCount(), 0, 1, 4);
}

QComboBox *AreaSetupFrame::areaSelector() const
{
    return selector;
}

// Gives 0 until comboBoxChange has run for the first time, as an empty text converts to 0. Areas
// themselves are numbered from 1.
int AreaSetupFrame::currentAreaNumber() const
{
    return areaNumberValue->text().toInt();
}

int AreaSetupFrame::areaCount() const
{
    return areaCountValue->text().toInt();
}

void AreaSetupFrame::loadAreas()
{
    subnetValue->QLabel::setText(QString::number(subnetId));
    deviceValue->QLabel::setText(QString::number(deviceId));
    modelValue->QLabel::setText(model);
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {subnetId, deviceId});
    commentValue->QLabel::setText(remark);
    // The module's selectorRows and the gateway's maxChannels are worked out from the lists taken
    // here, so this comes before both.
    takeLists();
    maxChannelsValue->QLabel::setText(QString::number(maxChannels()));

    {
        // Lives only while the selector is rebuilt. The area is then chosen once, by the explicit
        // comboBoxChange after the block.
        const SelectorFill fill(this);
        selector->QComboBox::clear();
        // The smaller count wins: with 5 rows in the table and a module map that names 4 areas,
        // the selector offers 4.
        const int rows = areaTable ? qMin(areaTable->rowCount(), selectorRows()) : 0;
        for (int row = 0; row < rows; ++row)
            selector->QComboBox::addItem(QStringLiteral("%1-%2").arg(cell(areaTable, row, 0), cell(areaTable, row, 1)));
        if (selector->count() > 0) {
            // Opens on the area selected in the page's table. Without a selection, with another
            // kind of table, or with a row the selector does not have, the first area is taken.
            const auto *rowsTable = qobject_cast<const SortTableWidget *>(areaTable);
            const QList<int> chosen = rowsTable ? rowsTable->selectedRows() : QList<int>();
            selector->QComboBox::setCurrentIndex(!chosen.isEmpty() && chosen.first() < selector->count() ? chosen.first()
                                                                                                        : 0);
        } else {
            // A device without areas still gets one entry, so there is an area 1 to move channels
            // into. With an empty table it reads 1- and nothing after the dash.
            selector->QComboBox::addItem(QStringLiteral("%1-%2").arg(1).arg(cell(areaTable, 0, 1)));
            selector->QComboBox::setCurrentIndex(0);
        }
    }
    comboBoxChange(selector->currentIndex());
}

void AreaSetupFrame::comboBoxChange(int index)
{
    if (index < 0)
        return;
    // Written before the redraw, because refreshChannelLists asks currentAreaNumber which area to
    // show. Index and number differ by one: the third entry, index 2, is area 3.
    areaNumberValue->QLabel::setText(QString::number(index + 1));
    areaCountValue->QLabel::setText(QString::number(selector->count()));
    // The subclass switches its lists first, and the redraw then shows what it holds. For a
    // gateway area that still has to be read, that is nothing.
    areaChosen(index + 1);
    refreshChannelLists();
}

void AreaSetupFrame::fillList(QListWidget *list, const QVector<Channel> &channels)
{
    // Marks do not outlive a redraw: every channel comes back unchecked.
    list->clear();
    for (const Channel &channel : channels) {
        auto *item = new QListWidgetItem(QIcon(channel.icon), channel.text, list);
        // A press toggles the mark: the box itself takes no clicks of its own.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        // A tool tip may be read as markup: the device's name is escaped.
        item->setToolTip(channel.name.toHtmlEscaped());
        // The name in plain words for a reader of the screen.
        item->setData(Qt::AccessibleDescriptionRole, channel.name);
    }
}

void AreaSetupFrame::refreshChannelLists()
{
    // Area 0 stands for the waiting channels in both subclasses. The module keeps that 0 in its
    // map, the gateway dialog works the list out from what its current area lacks.
    fillList(waiting, channelsIn(0));
    const int area = currentAreaNumber();
    fillList(current, area > 0 ? channelsIn(area) : QVector<Channel>());
}

// The item's text is the channel number and the only link back to the channel, so a change of the
// text shown has to keep it a plain number. A text that is not a number above 0 is left out.
QVector<int> AreaSetupFrame::checkedNumbers(const QListWidget *list) const
{
    QVector<int> numbers;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if (item->checkState() == Qt::Checked && item->text().toInt() > 0)
            numbers << item->text().toInt();
    }
    return numbers;
}

void AreaSetupFrame::setAllChecked(QListWidget *list, bool checked)
{
    if (pressWaitsForJob())
        return;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void AreaSetupFrame::toggle(QListWidgetItem *item)
{
    // A press is dropped while a job runs: the end of an area read redraws the lists and would
    // wipe the mark.
    if (item && !pressWaitsForJob())
        item->setCheckState(item->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

void AreaSetupFrame::channelWaitingListWidgetItemPressed(QListWidgetItem *item)
{
    toggle(item);
}

void AreaSetupFrame::channelInCurrentAreaListWidgetItemPressed(QListWidgetItem *item)
{
    toggle(item);
}

void AreaSetupFrame::pushButtonChannelWaitingSelectAll_clicked()
{
    setAllChecked(waiting, true);
}

// Takes the marks off and nothing more; no channel leaves a list.
void AreaSetupFrame::pushButtonChannelWaitingDeleteAll_clicked()
{
    setAllChecked(waiting, false);
}

void AreaSetupFrame::pushButtonChannelInCurrentAreaSelectAll_clicked()
{
    setAllChecked(current, true);
}

// Here too only the marks go. Taking channels out of the area is done by pushButtonLeft_clicked.
void AreaSetupFrame::pushButtonChannelInCurrentAreaDeleteAll_clicked()
{
    setAllChecked(current, false);
}

void AreaSetupFrame::pushButtonRight_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (waiting->count() == 0) {
        emit signalsMessage(tr("Channel for allocation does not exist!"), InfoFailure);
        return;
    }
    // With channels waiting but none checked, move gets an empty list and changes nothing.
    move(checkedNumbers(waiting), currentAreaNumber());
    refreshChannelLists();
}

void AreaSetupFrame::pushButtonLeft_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (current->count() == 0) {
        emit signalsMessage(tr("Channel in current area does not exist!"), InfoFailure);
        return;
    }
    // Area 0 as the target puts the channels back among the waiting ones.
    move(checkedNumbers(current), 0);
    refreshChannelLists();
}

void AreaSetupFrame::pushButtonAreaCreate_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (!mayCreateArea(selector->count()))
        return;
    // Areas are numbered without gaps, so the next number is the count plus one. With 3 entries
    // the new area is 4, and its entry reads 4- because it has no comment yet.
    const int area = selector->count() + 1;
    // Comes before comboBoxChange, because the gateway dialog notes here that it holds the new,
    // empty area. areaChosen then starts no read for an area the gateway does not know.
    areaCreated(area);
    {
        const SelectorFill fill(this);
        selector->QComboBox::addItem(QStringLiteral("%1-").arg(area));
        selector->QComboBox::setCurrentIndex(selector->count() - 1);
    }
    comboBoxChange(selector->currentIndex());
}

void AreaSetupFrame::pushButtonClearAll_clicked()
{
    // Like every action here, refused while a job reads or saves the lists.
    if (pressWaitsForJob(sender()))
        return;
    if (!mayClearAll())
        return;
    if (UserPrompt::warning(this, tr("warning"), tr("Are you sure to clear all previous area?"),
                            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The lists are emptied before area 1 is chosen again. The gateway dialog then already holds
    // area 1 as empty, and areaChosen does not fetch its old channels.
    clearAll();
    {
        const SelectorFill fill(this);
        // The first entry stays, so one area remains and a Save after this sends an area count of
        // 1.
        while (selector->count() > 1)
            selector->QComboBox::removeItem(selector->count() - 1);
        selector->QComboBox::setCurrentIndex(0);
    }
    comboBoxChange(selector->currentIndex());
}

void AreaSetupFrame::pushButtonOk_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // What the job sends is taken here, on the GUI thread.
    QByteArray content;
    // saveContent tells the user itself why nothing can be sent, hence the plain return.
    if (!saveContent(areaCount(), currentAreaNumber(), content))
        return;
    const BusOperation &operation = saveOperation();
    if (operation.subCommand.size() + content.size() > maxPacketContent) {
        // Its length would wrap in the packet's length byte.
        emit signalsMessage(operation.failedText(), InfoFailure);
        return;
    }
    // Copied into members because the worker reads them after this function has returned. Edits
    // made to the lists later cannot change what is sent.
    pendingOperation = operation;
    pendingContent = content;
    setBusy(true);
    // run decides by this number, so it is set before the thread starts. 1 is the save; other
    // numbers go to the subclass's runOwnJob.
    job = 1;
    startSave(true);
}

void AreaSetupFrame::run()
{
    if (job != 1) {
        runOwnJob(job);
        return;
    }
    const BusOperation &operation = pendingOperation;
    const BusReply reply = callDevice(operation, subnetId, deviceId, pendingContent);
    // A cancelled call is not a failure: it ends without a message, and saved keeps its value.
    if (reply.state() == BusReply::Cancelled)
        return;
    if (!reply.ok()) {
        emit signalsMessage(reply.message(operation), InfoFailure);
        return;
    }
    // The lists and saved belong to the GUI thread, so the worker queues the change instead of
    // making it. With this as the context object, Qt drops the call if the dialog is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            saveAccepted();
            saved = true;
        },
        Qt::QueuedConnection);
    emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
}

void AreaSetupFrame::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    // The area chosen is the one a job works for.
    selector->setEnabled(!busy);
}

// Tells whether closing has to wait for a save. hasChanges is asked first, so the user is prompted
// only when there is something to save. Once a save is wanted the answer is true, whatever
// pushButtonOk_clicked then decides.
bool AreaSetupFrame::closeKeptForChanges()
{
    if (!hasChanges() || !TableDialogFrame::saveWantedOnClose(this, "AreaSetupDlg"))
        return false;
    pushButtonOk_clicked();
    return true;
}

// The module's map.

AreaSetupDlg::AreaSetupDlg(QWidget *parent)
    : AreaSetupFrame("AreaSetupDlg", parent)
{
}

void AreaSetupDlg::takeLists()
{
    // working is a copy, and its difference from *channelAreas is what counts as a change. The
    // entries 2, 1, 1, 2, 0 mean two areas, with channels 1 and 2 in area 1, channel 3 in area 2
    // and channel 4 waiting.
    if (channelAreas)
        working = *channelAreas;
}

int AreaSetupDlg::maxChannels() const
{
    return queryInt(QStringLiteral("select channel from tbl_channel where type=?"), QStringLiteral("channel"),
                    {deviceType});
}

int AreaSetupDlg::selectorRows() const
{
    // Entry 0 serves to fill the selector. The number of areas a save sends comes from areaCount,
    // which includes areas created since.
    return working.isEmpty() ? 0 : working.at(0).toInt();
}

QVector<AreaSetupFrame::Channel> AreaSetupDlg::channelsIn(int area) const
{
    QVector<Channel> shown;
    // Starts at 1 because entry 0 is a count, not a channel. With the entries 2, 1, 2, 0, asking
    // for area 0 gives channel 3.
    for (int channel = 1; channel < working.size(); ++channel) {
        if (working.at(channel).toInt() == area)
            shown << Channel{channel, QString::number(channel), lampIcon, QString()};
    }
    return shown;
}

void AreaSetupDlg::move(const QVector<int> &numbers, int area)
{
    for (int channel : numbers) {
        // Each channel has one entry, so writing the new area also takes the channel out of the
        // old one. Numbers come from checkedNumbers and are above 0, which keeps entry 0
        // untouched; a number beyond the map is ignored.
        if (channel < working.size())
            working[channel] = QString::number(area);
    }
}

bool AreaSetupDlg::mayCreateArea(int items)
{
    Q_UNUSED(items)
    // A new area only while the current one holds channels and some still wait.
    if (waitingList()->count() == 0) {
        emit signalsMessage(tr("Channel for allocation does not exist!"), InfoFailure);
        return false;
    }
    if (currentList()->count() == 0) {
        emit signalsMessage(tr("Channel in current area does not exist!"), InfoFailure);
        return false;
    }
    return true;
}

bool AreaSetupDlg::mayClearAll()
{
    // The map has one entry more than there are channels, so the two sides match just when every
    // channel waits: 9 entries and 8 waiting channels leave nothing to clear.
    if (working.size() == waitingList()->count() + 1) {
        emit signalsMessage(tr("Empty area,don't need to clear again!"), InfoFailure);
        return false;
    }
    return true;
}

void AreaSetupDlg::clearAll()
{
    for (int channel = 1; channel < working.size(); ++channel)
        working[channel] = QStringLiteral("0");
}

bool AreaSetupDlg::isAreaSetupChanged() const
{
    // A missing map, maps of different length or a map without channels count as unchanged. The
    // comparison below skips entry 0, so creating an area without moving a channel is no change
    // either.
    if (!channelAreas || channelAreas->size() != working.size() || working.size() <= 1)
        return false;
    for (int i = 1; i < working.size(); ++i) {
        if (channelAreas->at(i).toInt() != working.at(i).toInt())
            return true;
    }
    return false;
}

bool AreaSetupDlg::saveContent(int areas, int area, QByteArray &content)
{
    Q_UNUSED(area)
    if (!isAreaSetupChanged()) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return false;
    }
    // The packet holds subnet, device and number of areas, then one byte per channel with its
    // area, 0 for none. On subnet 1, device 5, two areas with channel 1 in area 1, channel 2 in
    // area 2 and channel 3 waiting give 1, 5, 2, 1, 2, 0.
    content.append(char(subnetId)).append(char(deviceId)).append(char(areas));
    for (int channel = 1; channel < working.size(); ++channel)
        content.append(char(working.at(channel).toInt()));
    return true;
}

const BusOperation &AreaSetupDlg::saveOperation() const
{
    return ChannelOperations::writeAreaSetup;
}

void AreaSetupDlg::saveAccepted()
{
    // The saved map becomes the new basis for comparison, so another Save without further moves
    // finds nothing to send.
    if (channelAreas)
        *channelAreas = working;
}

// One gateway area's list.

ZigbeeAreaSetupDlg::ZigbeeAreaSetupDlg(QWidget *parent)
    : AreaSetupFrame("ZigbeeAreaSetupDlg", parent)
    , areaRead(this, DevicePage::notReadYet)
{
    // The base constructor has filled channelInputs by now; a widget added to it after this line
    // would not be in the group passed here.
    areaRead.showIn(channelInputs);
    auto *note = new QLabel(this);
    note->setTextFormat(Qt::RichText);
    // All four values go into a single arg call, so a percent sign in a translated text is not
    // taken for a placeholder.
    note->setText(QStringLiteral("<p align=\"left\"><img src=\"%1\" width=\"24\" height=\"24\"><font color=\"red\">%2"
                                 "</font> <img src=\"%3\" width=\"24\" height=\"24\"><font color=\"red\">%4</font></p>")
                      .arg(lampOffIcon,
                           tr("The device is offline,and any changes to it won't take effect until it's powered "
                              "back on.")
                               .toHtmlEscaped(),
                           lampIcon, tr("Device online").toHtmlEscaped()));
    addNote(note);
}

ZigbeeAreaSetupDlg::~ZigbeeAreaSetupDlg()
{
    // Its read job uses this dialog's own members.
    threadStop();
}

void ZigbeeAreaSetupDlg::takeLists()
{
    if (channelList)
        channels = *channelList;
    if (areaChannels)
        inArea = *areaChannels;
    // held is the number of the area whose channels are in inArea, and 0 means that no list is in
    // hand. Code that replaces inArea has to set held with it, since the display, the selector and
    // the save all go by held.
    held = areaChannelsArea;
}

int ZigbeeAreaSetupDlg::maxChannels() const
{
    return channels.size();
}

int ZigbeeAreaSetupDlg::selectorRows() const
{
    return areaTable ? areaTable->rowCount() : 0;
}

AreaSetupFrame::Channel ZigbeeAreaSetupDlg::channel(const QString &entry) const
{
    // The starting values draw a channel as offline and without a name unless the lookup fills
    // them in.
    quint8 online = 0;
    QString name;
    findZigbeeChannelDevice(BusAddress{subnetId, deviceId}, entry.toInt() & 0xFF, online, name);
    return Channel{entry.toInt(), entry, online ? lampIcon : lampOffIcon, name};
}

QVector<AreaSetupFrame::Channel> ZigbeeAreaSetupDlg::channelsIn(int area) const
{
    QVector<Channel> shown;
    // Which channels wait is known only with the area's own list.
    if (held == 0)
        return shown;
    // Any number above 0 gives the same list, because only one area's channels are held at a time.
    // The caller has to ask for the current area.
    if (area > 0) {
        for (const QString &entry : inArea)
            shown << channel(entry);
        return shown;
    }
    // The gateway's channels that are not in the current area.
    for (const QString &entry : channels) {
        // Entries are compared as numbers. With gateway channels 1 to 4 and an area holding 2 and
        // 3, channels 1 and 4 wait. A channel that belongs to another area is listed too, as only
        // the current area's list is looked at.
        const bool taken = std::any_of(inArea.cbegin(), inArea.cend(),
                                       [&entry](const QString &in) { return in.toInt() == entry.toInt(); });
        if (!taken)
            shown << channel(entry);
    }
    return shown;
}

void ZigbeeAreaSetupDlg::move(const QVector<int> &numbers, int area)
{
    for (int number : numbers) {
        // Searched anew for each number, because appending and erasing invalidate iterators into
        // the list. A channel already in the area is not added again, and one that is not there is
        // left alone on removal.
        const auto found = std::find_if(inArea.begin(), inArea.end(),
                                        [number](const QString &in) { return in.toInt() == number; });
        if (area > 0 && found == inArea.end())
            inArea << QString::number(number);
        else if (area == 0 && found != inArea.end())
            inArea.erase(found);
    }
}

bool ZigbeeAreaSetupDlg::mayCreateArea(int items)
{
    // items is the number of areas before the new one: with a limit of 8, the eighth can still be
    // created from 7, and a ninth is refused.
    if (items < maxAreaCount)
        return true;
    emit signalsMessage(QStringLiteral("The number of areas can't exceed %1!").arg(maxAreaCount), InfoFailure);
    return false;
}

void ZigbeeAreaSetupDlg::areaCreated(int area)
{
    // A new area holds nothing yet.
    inArea.clear();
    held = area;
}

void ZigbeeAreaSetupDlg::clearAll()
{
    // The gateway learns of this only with Save, which then sends one area, number 1, with no
    // channels.
    inArea.clear();
    held = 1;
}

void ZigbeeAreaSetupDlg::areaChosen(int area)
{
    // A list already in hand, as after loading, creating or clearing, is kept. Otherwise, with 3
    // areas in the page's table, area 4 is new and starts empty, while area 2 sets held to 0 and
    // is read below. With an empty table even area 1 counts as new.
    if (area != held) {
        inArea.clear();
        // An area beyond those the gateway reported is new and empty.
        held = area > selectorRows() ? area : 0;
    }
    if (held == area) {
        // No job runs for a list in hand, so its arrival is marked here; for a read, runOwnJob
        // does it.
        areaRead.landed();
        areaRead.apply();
        return;
    }
    areaRead.forget();
    readArea(area);
}

void ZigbeeAreaSetupDlg::readArea(int area)
{
    // Reached by an area's pick only, which the base makes once no job runs.
    if (isThreadRunning())
        return;
    // Fixed for the job before it starts: the worker takes the number from here and leaves the
    // label, a widget of the GUI thread, alone.
    readingArea = area;
    setBusy(true);
    job = 2;
    startThread(true);
}

void ZigbeeAreaSetupDlg::runOwnJob(int number)
{
    if (number != 2)
        return;
    const int area = readingArea;
    // The worker reads into a list of its own. After a failed or cancelled read inArea is still
    // empty and held still 0, so nothing is shown and the same area can be picked again.
    QStringList read;
    const BusReply reply = readGatewayAreaChannels(subnetId, deviceId, area, read);
    if (reply.state() == BusReply::Cancelled)
        return;
    if (!reply.ok()) {
        emit signalsMessage(reply.message(SceneOps::readAreaChannelConfig), InfoFailure);
        return;
    }
    areaRead.landed();
    QMetaObject::invokeMethod(
        this,
        [this, area, read] {
            // Only for the area still chosen.
            if (currentAreaNumber() != area)
                return;
            inArea = read;
            // Has to be set before the redraw, since channelsIn gives empty lists while held is 0.
            held = area;
            refreshChannelLists();
        },
        Qt::QueuedConnection);
}

bool ZigbeeAreaSetupDlg::areaShownWhole() const
{
    return held == currentAreaNumber();
}

bool ZigbeeAreaSetupDlg::saveContent(int areas, int area, QByteArray &content)
{
    if (held != area) {
        // This area's channels have not come: a Save neither sends another
        // area's list under this number nor asks the gateway itself.
        emit signalsMessage(DevicePage::notReadYet, InfoFailure);
        return false;
    }
    // The packet holds the number of areas, this area's number, its channel count and one byte per
    // channel. Of 3 areas, area 2 with channels 4 and 7 gives 3, 2, 2, 4, 7. Unlike the module's
    // save, this one sends an unchanged list as well.
    content.append(char(areas)).append(char(area)).append(char(inArea.size()));
    for (const QString &entry : qAsConst(inArea))
        content.append(char(entry.toInt()));
    return true;
}

const BusOperation &ZigbeeAreaSetupDlg::saveOperation() const
{
    return SceneOps::writeAreaChannelConfig;
}
