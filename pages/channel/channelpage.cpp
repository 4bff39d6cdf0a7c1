/*
 * Reads the channel setup of one bus module into a model, shows it in tables and opens the dialogs
 * that edit it. The Spec given to the constructor decides which columns, buttons and reads a page
 * has. Data goes round in a fixed order: captureInputs copies shown into work, the read methods
 * fill work, and run queues install, which makes the result the new shown and redraws. The read
 * methods therefore fill work and leave shown to the GUI side. Dialogs hand saved values back
 * through setCell, setValue and setBlackOut, which change shown without a new read.
 */
#include "channelpage.h"

#include "channel8limitdlg.h"
#include "channelautoreleasedlg.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "channeloperations.h"
#include "channelpatchdlg.h"
#include "channelsettingdlg.h"
#include "channeltestdlg.h"
#include "devicecommon.h"
#include "devicetext.h"
#include "selectdevices.h"
#include "settings.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

ThreadLabel *valueLabel(QWidget *page)
{
    auto *label = new ThreadLabel(page);
    // These labels show comments that came from a device, so the text stays plain: a comment such
    // as <b>Hall</b> appears as typed instead of being rendered.
    label->setTextFormat(Qt::PlainText);
    label->QLabel::setPalette(textPaletteForBackground(page->palette().color(QPalette::Base), 0));
    return label;
}

// Builds an empty table from pairs of header and width; a width of 0 sets none and leaves the
// column to the table's own sizing. Sorting stays off because the page uses a row number as an
// index into its lists of areas and channels.
ThreadTableWidget *table(QWidget *parent, const QVector<QPair<QString, int>> &columns)
{
    auto *widget = new ThreadTableWidget(0, columns.size(), parent);
    QStringList headers;
    for (int i = 0; i < columns.size(); ++i) {
        headers << columns.at(i).first;
        if (columns.at(i).second > 0)
            widget->setColumnWidth(i, columns.at(i).second);
    }
    widget->setHorizontalHeaderLabels(headers);
    widget->setSortable(false);
    return widget;
}

// A cell that was never filled has no item, so it reads as an empty string instead of
// dereferencing null.
QString cell(const ThreadTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

} // namespace

QString ChannelComments::decode(const QByteArray &bytes)
{
    // The buffer starts as zeros and is one byte larger than the most that is copied, so a NUL
    // still ends the text that fromUtf8 reads.
    QByteArray buffer(256, '\0');
    copyDeviceText(buffer.data(), reinterpret_cast<const uchar *>(bytes.constData()), qMin(bytes.size(), 255), false);
    return QString::fromUtf8(buffer.constData());
}

// Sends the number as a single byte. When the call fails, comment and bytes keep what the caller
// had in them, so the returned reply must be looked at before either is used.
BusReply ChannelComments::read(const BusOperation &operation, int subnet, int device, int number, QString &comment,
                               QByteArray *bytes)
{
    const BusReply reply = callDevice(operation, subnet, device, QByteArray(1, char(number)));
    if (reply.ok()) {
        comment = decode(reply.content());
        if (bytes)
            *bytes = reply.content();
    }
    return reply;
}

BusReply ChannelComments::write(int subnet, int device, int channel, const QString &comment)
{
    return writeBytes(subnet, device, channel, remarkField(comment));
}

// The payload always has 21 bytes: the channel number, then exactly 20 of comment. A 5-byte
// comment gets 15 NULs added, and a 25-byte one loses its last 5.
BusReply ChannelComments::writeBytes(int subnet, int device, int channel, const QByteArray &bytes)
{
    return callDevice(ChannelOperations::writeChannelComment, subnet, device,
                      QByteArray(1, char(channel)) + bytes.left(20).leftJustified(20, '\0'));
}

ChannelPage::ChannelPage(const Spec &declared, QWidget *parent)
    : DevicePage(parent)
    , spec(declared)
{
    setObjectName(spec.objectName);
    setWindowTitle(QStringLiteral("Dialog"));
    resize(400, 300);

    QVector<QPair<QString, int>> columns;
    for (const ColumnSpec &column : qAsConst(spec.columns))
        columns << qMakePair(column.header, column.width);
    // The table has to exist before either layout is built, since both of them place it in a group
    // box.
    channels = table(this, columns);
    if (spec.areas)
        buildAreaLayout();
    else
        buildRelayLayout();

    connect(channels, &QTableWidget::itemClicked, this, &ChannelPage::channelTableWidgetItemClicked);
    connect(channels, &QTableWidget::itemDoubleClicked, this, &ChannelPage::channelTableWidgetItemDoubleClicked);
    connect(this, &MyDialog::dlgChanged, this, &ChannelPage::setDlgChanged);
    // deviceCombo is set by buildSelect inside the layout methods, so it can be declared only
    // after one of them has run.
    declareDeviceSelector(deviceCombo);
    if (spec.areas) {
        // The steps are added in the order of their needs: the area table counts channels from the
        // area list, and the channel table needs the area chosen by the step before it.
        addReadStep([this] { return readAreas(); });
        addReadStep([this] { return readAreaTable(); });
    }
    addReadStep([this] { return readChannelTable(); });
    // Job 2 runs the last read step alone, so choosing another area does not read the area list
    // and the area comments again.
    addJob(2, [this] { readChannelTable(); });
}

ChannelPage::~ChannelPage()
{
    // The job fills this page's model: join it before the members go.
    threadStop();
}

// Stores deviceCombo and helpIcon as a side effect; the caller only places the returned group in
// its layout.
QWidget *ChannelPage::buildSelect()
{
    const SelectDevices select = buildSelectDevices(this);
    deviceCombo = select.combo;
    helpIcon = select.helpIcon;
    return select.group;
}

// Creates the area table and the three value labels. On a relay page these four pointers stay
// null, and the display methods test them to tell which kind of page they serve.
void ChannelPage::buildAreaLayout()
{
    auto *row = new QHBoxLayout(this);
    row->setSpacing(20);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(buildSelect(), 0, 0, 1, 2);
    currentArea = valueLabel(this);
    left->addWidget(new QLabel(tr("Current Area:"), this), 1, 0);
    left->addWidget(currentArea, 1, 1);
    auto *areaBox = new QGroupBox(tr("Area"), this);
    auto *areaLayout = new QVBoxLayout(areaBox);
    areas = table(areaBox, {{tr("Area NO."), 150}, {tr("Comment"), 250}, {tr("QTY Of Channels"), 0}});
    areaLayout->addWidget(areas);
    left->addWidget(areaBox, 2, 0, 1, 2);
    left->setRowStretch(2, 1);

    auto *middle = new QGridLayout;
    middle->setSpacing(20);
    auto *information = new QGroupBox(tr("Area Information"), this);
    auto *informationRow = new QHBoxLayout(information);
    totalAreas = valueLabel(this);
    informationRow->addWidget(new QLabel(tr("Total Areas:"), information));
    informationRow->addWidget(totalAreas, 1);
    middle->addWidget(information, 0, 0, 1, 2);
    currentChannel = valueLabel(this);
    middle->addWidget(new QLabel(tr("Current Channel:"), this), 1, 0);
    middle->addWidget(currentChannel, 1, 1);
    auto *channelBox = new QGroupBox(tr("Channels Of Current Area"), this);
    auto *channelLayout = new QVBoxLayout(channelBox);
    channelLayout->addWidget(channels);
    middle->addWidget(channelBox, 2, 0, 1, 2);
    middle->setRowStretch(2, 1);

    row->addLayout(left, 4);
    row->addLayout(middle, 4);
    row->addWidget(buildButtons(), 1);
    // The area chooses what the channel table shows: no other area is chosen
    // while a job reads one, so the table and the selection never part. The
    // area shown is read again while its channels are not.
    declareSelector(
        areas, [this] { return shown.areaRow; }, [this] { return shown.rowsRead; },
        [this](int row) {
            // The old channel row belongs to the area being left. With -1 the job picks row 0 of
            // the new area, if that area has channels.
            shown.channelRow = -1;
            shown.areaRow = row;
            showCurrentArea();
            startJob(2);
        });
}

void ChannelPage::buildRelayLayout()
{
    auto *row = new QHBoxLayout(this);
    row->setSpacing(20);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(buildSelect(), 0, 0);
    auto *list = new QGroupBox(tr("Channel List Information"), this);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->addWidget(channels);
    left->addWidget(list, 1, 0);
    left->setRowStretch(1, 1);
    row->addLayout(left, 9);
    row->addWidget(buildButtons(), 1);
}

QWidget *ChannelPage::buildButtons()
{
    auto *box = new QGroupBox(tr("Channel Modification"), this);
    auto *column = new QVBoxLayout(box);
    for (const ButtonSpec &declared : qAsConst(spec.buttons)) {
        auto *push = new QPushButton(declared.text, box);
        column->addWidget(push);
        // A button with a condition starts hidden, because the device type and firmware it depends
        // on are not known yet; setDlgChanged shows it once they are.
        push->setVisible(!declared.condition);
        buttons.insert(int(declared.button), push);
        // The lambda takes its own copy of the button kind, so it does not depend on the loop's
        // reference.
        const Button which = declared.button;
        connect(push, &QPushButton::clicked, this, [this, which] { openDialog(which); });
    }
    column->addStretch(1);
    return box;
}

void ChannelPage::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

// Describes the device as the GUI shows it. The reading code builds its own ChannelDevice from
// target() and work, so it does not depend on shown while a job runs.
ChannelDevice ChannelPage::channelDevice() const
{
    return ChannelDevice{deviceType, firmwareVersion, shown.show255};
}

// Tests each conditional button against the present device. Buttons without a condition are left
// alone, as buildButtons already made them visible.
void ChannelPage::setDlgChanged()
{
    const ChannelDevice device = channelDevice();
    for (const ButtonSpec &declared : qAsConst(spec.buttons)) {
        if (declared.condition)
            buttons.value(int(declared.button))->setVisible(declared.condition(device));
    }
}

// Empties the model and the tables but carries over the two selected rows, so a refresh can return
// to the same area and channel if they still exist.
void ChannelPage::clearFields()
{
    const int areaRow = shown.areaRow;
    const int channelRow = shown.channelRow;
    shown = Model();
    asRead = Model();
    shown.areaRow = areaRow;
    shown.channelRow = channelRow;
    // From here on, a result whose job was captured earlier no longer matches and is dropped, so
    // old data cannot fill the tables just cleared.
    ++generation;
    // On a relay page all three labels are null and are skipped.
    for (ThreadLabel *label : {currentArea, totalAreas, currentChannel}) {
        if (label)
            label->QLabel::setText(QString());
    }
    if (areas)
        areas->QTableWidget::setRowCount(0);
    channels->QTableWidget::setRowCount(0);
}

// Takes the display scale from the ini setting for the one device type that supports it; for other
// types show255 is left as it is. Text that is not a number converts to 0 and so means off.
void ChannelPage::beforeRead()
{
    if (deviceType != spec.scale255Type)
        return;
    QString setting;
    readIniSetting(QStringLiteral("kez_name"), QStringLiteral("intenstiy_change_to_255"), setting);
    shown.show255 = setting.toInt() != 0;
}

// Gives the job its own copy of the model, selected rows included. For job 2 the area list and
// areas are kept, since readChannelRows needs them, while all that belongs to the previous area's
// channels is emptied.
void ChannelPage::captureInputs(int job)
{
    work = shown;
    if (job == 2) {
        work.values.clear();
        work.blackOut = BlackOutValues();
        work.rows.clear();
    }
    jobGeneration = generation;
}

// Lets the base class run the job, then hands the result to the GUI thread. The queued call uses
// this as its context, so Qt discards it if the page is destroyed first.
void ChannelPage::run()
{
    DevicePage::run();
    // The queued call owns these copies, so a later job that refills work cannot change a result
    // still waiting to be shown.
    const Model result = work;
    const int started = jobGeneration;
    QMetaObject::invokeMethod(
        this, [this, result, started] {
            if (started == generation)
                install(result);
        },
        Qt::QueuedConnection);
}

// Fills areaList, whose entry 0 is the number of areas and whose entry c is the area number of
// channel c. The later steps all rely on this layout.
bool ChannelPage::readAreas()
{
    if (!readChannelAreas(target().subnetId, target().deviceId, work.areaList)) {
        report(QStringLiteral("Get System Configuration (Time Out)!"));
        return false;
    }
    // A reply that ends before the area count is no configuration.
    if (busSocket.replyContent().size() < 5) {
        work.areaList.clear();
        report(QStringLiteral("Failed To Get System Configuration!"));
        return false;
    }
    return true;
}

// Reads one comment per area and counts its channels. With areaList 2, 1, 2, 1 there are two
// areas: area 1 has channels 1 and 3, area 2 has channel 2, so the counts are 2 and 1.
bool ChannelPage::readAreaTable()
{
    work.areas.clear();
    // An empty list yields an empty string here, which converts to 0, so no area is read.
    const int count = work.areaList.value(0).toInt();
    for (int number = 1; number <= count; ++number) {
        Area area;
        area.number = number;
        if (!ChannelComments::read(ChannelOperations::readAreaComment, target().subnetId, target().deviceId, number,
                                   area.comment)
                 .ok()) {
            report(QStringLiteral("Get %1th Area Comment (Time Out)!").arg(number));
            // The areas stand only as a whole list: none of those read before is shown.
            work.areas.clear();
            work.areaList.clear();
            return false;
        }
        for (int c = 1; c < work.areaList.size(); ++c)
            area.channels += work.areaList.at(c).toInt() == number ? 1 : 0;
        work.areas << area;
    }
    // An area row that is still valid survives the refresh; a missing one, or one past the end of
    // a shorter list, falls back to the first area.
    if (!work.areas.isEmpty() && (work.areaRow < 0 || work.areaRow >= work.areas.size()))
        work.areaRow = 0;
    return true;
}

// Entry 0 of areaList is the area count, so the channels are one fewer than the entries; qMax
// keeps an empty list at 0 instead of -1.
int ChannelPage::deviceChannels() const
{
    return spec.areas ? qMax(0, int(work.areaList.size()) - 1) : relayChannels;
}

// Wraps readChannelRows, which may return halfway with some values and rows already stored, and
// removes these leftovers in one place.
bool ChannelPage::readChannelTable()
{
    work.rowsRead = readChannelRows();
    if (work.rowsRead)
        return true;
    // The table stands only as a whole: a read that stopped at its k-th
    // record shows none of the records before it, and no dialog opens on
    // them. No channel is current, so none of another area's is named.
    work.rows.clear();
    work.values.clear();
    work.blackOut = BlackOutValues();
    work.channelRow = -1;
    return false;
}

// Reads the settings of the whole device first, then the comments of just the channels to be
// listed. Without a valid area it returns false before any call and reports nothing.
bool ChannelPage::readChannelRows()
{
    if (spec.areas && (work.areas.isEmpty() || work.areaRow < 0 || work.areaRow >= work.areas.size()))
        return false;
    work.rows.clear();
    const ChannelDevice device{target().deviceType, target().firmwareVersion, work.show255};
    for (const ReadSpec &read : qAsConst(spec.reads)) {
        // A read that does not apply to this device is skipped, not failed; its setting then has
        // no entry, and values() returns an empty list for it.
        if (read.condition && !read.condition(device))
            continue;
        const BusOperation &operation = ChannelSettings::readOperation(read.setting);
        BusReply reply = call(operation);
        // One value for every channel of the device: a shorter list would
        // move the values it lacks onto other channels at the next save.
        const bool wide = read.setting == ChannelSetting::SwitchOnDelay && ChannelConditions::hasWideSwitchOnDelay(device);
        // For four channels this asks for 4, or for 8 when the switch-on delay is wide.
        reply.need(deviceChannels() * (wide ? 2 : 1));
        if (!check(reply, operation))
            return false;
        work.values.insert(int(read.setting), ChannelSettings::decode(read.setting, reply.content(), device));
    }
    QVector<int> numbers;
    if (spec.blackOut) {
        const BusReply reply = call(ChannelOperations::readBlackOut);
        if (!check(reply, ChannelOperations::readBlackOut))
            return false;
        work.blackOut = BlackOutValues::decode(reply.content());
        // Relay channels are numbered consecutively from firstRelayChannel. The second bound lists
        // fewer than eight when the reply holds fewer values.
        for (int i = 0; i < 8 && i < work.blackOut.size(); ++i)
            numbers << ChannelConditions::firstRelayChannel + i;
    } else {
        // The area list holds text, so the number is converted once and compared as a string. With
        // entries 2, 1, 2, 1 and area 1 selected, channels 1 and 3 are listed.
        const QString area = QString::number(work.areas.at(work.areaRow).number);
        for (int c = 1; c < work.areaList.size(); ++c) {
            if (work.areaList.at(c) == area)
                numbers << c;
        }
    }
    for (int channel : qAsConst(numbers)) {
        Row row;
        row.channel = channel;
        if (!ChannelComments::read(ChannelOperations::readChannelComment, target().subnetId, target().deviceId,
                                   channel, row.comment)
                 .ok()) {
            report(QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(channel));
            return false;
        }
        work.rows << row;
    }
    // Keeps the channel row if it still fits, otherwise takes the first. An area without channels
    // skips this, so later code has to check the row against the table.
    if (!work.rows.isEmpty() && (work.channelRow < 0 || work.channelRow >= work.rows.size()))
        work.channelRow = 0;
    return true;
}

void ChannelPage::install(const Model &model)
{
    shown = model;
    asRead = model;
    showTables();
}

// A setting that was not read gives a shared empty list, so callers can test its size without a
// null check. Using constFind also avoids adding an entry, which operator[] would do.
const ChannelValues &ChannelPage::values(ChannelSetting setting) const
{
    static const ChannelValues none;
    const auto found = shown.values.constFind(int(setting));
    return found == shown.values.constEnd() ? none : *found;
}

int ChannelPage::columnOf(Column column) const
{
    for (int i = 0; i < spec.columns.size(); ++i) {
        if (spec.columns.at(i).column == column)
            return i;
    }
    return -1;
}

// Redraws everything from shown. The area part comes first and is skipped when there is no area
// table; rows are selected only if their index lies within the new lists.
void ChannelPage::showTables()
{
    if (areas) {
        areas->QTableWidget::setRowCount(shown.areas.size());
        for (int i = 0; i < shown.areas.size(); ++i) {
            const Area &area = shown.areas.at(i);
            areas->setCellText(i, 0, QString::number(area.number));
            areas->setCellText(i, 1, area.comment);
            areas->setCellText(i, 2, QString::number(area.channels));
        }
        // An empty label means that no configuration was read, which differs from a configuration
        // that reports 0 areas.
        totalAreas->QLabel::setText(shown.areaList.isEmpty() ? QString() : QString::number(shown.areas.size()));
        if (shown.areaRow >= 0 && shown.areaRow < shown.areas.size()) {
            areas->selectRow(shown.areaRow);
            showCurrentArea();
        }
    }
    channels->QTableWidget::setRowCount(shown.rows.size());
    for (int i = 0; i < shown.rows.size(); ++i) {
        const Row &row = shown.rows.at(i);
        // The value lists cover the device's channels and not just the listed rows, so the row
        // number cannot index them: an area may show channels 2 and 5 in rows 0 and 1.
        const int index = ChannelConditions::listIndex(deviceType, row.channel);
        for (int column = 0; column < spec.columns.size(); ++column) {
            const Column kind = spec.columns.at(column).column;
            QString text;
            bool present = true;
            switch (kind) {
            case Column::Number: text = QString::number(row.channel); break;
            case Column::Comment: text = row.comment; break;
            case Column::LoadType: present = index < values(ChannelSetting::LoadType).texts.size(); break;
            case Column::LowestLimit: present = index < values(ChannelSetting::LowestLimit).texts.size(); break;
            case Column::HighestLimit: present = index < values(ChannelSetting::HighestLimit).texts.size(); break;
            case Column::SwitchOnDelay: present = index < values(ChannelSetting::SwitchOnDelay).texts.size(); break;
            case Column::ProtectionDelay:
                present = index < values(ChannelSetting::ProtectionDelay).texts.size();
                break;
            // Black-out values are stored in row order, so i is the right index here; value()
            // gives 0 where an entry is absent.
            case Column::BlackOut: text = BlackOutValues::flagText(shown.blackOut.flags.value(i)); break;
            case Column::SpecifiedValue: text = QString::number(shown.blackOut.levels.value(i)); break;
            }
            // A list too short for the channel leaves its cell and the cells to its right empty.
            if (!present)
                break;
            // The texts are fetched only after the length check above, because at() must not be
            // called with an index past the end.
            switch (kind) {
            case Column::LoadType: text = values(ChannelSetting::LoadType).texts.at(index); break;
            case Column::LowestLimit: text = values(ChannelSetting::LowestLimit).texts.at(index); break;
            case Column::HighestLimit: text = values(ChannelSetting::HighestLimit).texts.at(index); break;
            case Column::SwitchOnDelay: text = values(ChannelSetting::SwitchOnDelay).texts.at(index); break;
            case Column::ProtectionDelay: text = values(ChannelSetting::ProtectionDelay).texts.at(index); break;
            default: break;
            }
            channels->setCellText(i, column, text);
        }
    }
    if (shown.channelRow >= 0 && shown.channelRow < shown.rows.size())
        channels->selectRow(shown.channelRow);
    showCurrentChannel();
}

// Joins the first two columns as the table shows them, for example 3-Kitchen, so a comment just
// saved by a dialog is included.
QString ChannelPage::rowText(int row) const
{
    return QStringLiteral("%1-%2").arg(cell(channels, row, 0), cell(channels, row, 1));
}

// Does nothing on a relay page or when the row is out of range, so the label then keeps its text.
void ChannelPage::showCurrentArea()
{
    if (currentArea && shown.areaRow >= 0 && shown.areaRow < areas->QTableWidget::rowCount())
        currentArea->QLabel::setText(QStringLiteral("%1-%2").arg(cell(areas, shown.areaRow, 0),
                                                                  cell(areas, shown.areaRow, 1)));
}

void ChannelPage::showCurrentChannel()
{
    if (!currentChannel)
        return;
    // No channel chosen among those shown names none.
    const bool chosen = shown.channelRow >= 0 && shown.channelRow < channels->QTableWidget::rowCount();
    currentChannel->QLabel::setText(chosen ? rowText(shown.channelRow) : QString());
}

// A page without areas answers N/A, so a dialog header still has something to show.
QString ChannelPage::areaText() const
{
    return currentArea ? currentArea->text() : QStringLiteral("N/A");
}

QString ChannelPage::channelText() const
{
    return currentChannel ? currentChannel->text() : QString();
}

// Another click on the current row changes nothing. A new row only moves the selection and its
// label; no job starts, since the channel's values are already in the model.
void ChannelPage::channelTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == shown.channelRow)
        return;
    shown.channelRow = item->row();
    showCurrentChannel();
}

void ChannelPage::channelTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0 && item->row() < channels->QTableWidget::rowCount())
        openDialog(Button::Comment);
}

// Rows outside the table and settings without a column on this page are ignored, so a dialog can
// call this without knowing the page's layout.
void ChannelPage::setCell(int row, Column column, const QString &text)
{
    const int index = columnOf(column);
    if (row < 0 || row >= channels->QTableWidget::rowCount() || index < 0)
        return;
    channels->setCellText(row, index, text);
    // The comment is also kept in the model, so table and model agree after a save. Other columns
    // have their values updated through setValue or setBlackOut.
    if (column == Column::Comment && row < shown.rows.size())
        shown.rows[row].comment = text;
}

void ChannelPage::setValue(ChannelSetting setting, int channel, int value, const QString &text)
{
    // operator[] adds an empty list when the setting was never read; the size check below then
    // rejects every index, so nothing is written past the end.
    ChannelValues &list = shown.values[int(setting)];
    const int index = ChannelConditions::listIndex(deviceType, channel);
    if (index < 0 || index >= list.size())
        return;
    list.raw[index] = value;
    list.texts[index] = text;
}

// The index is a row position counted from 0, not a channel number: channel 73 of the relay module
// has index 2.
void ChannelPage::setBlackOut(int index, int flag, int level)
{
    if (index < 0 || index >= shown.blackOut.size())
        return;
    shown.blackOut.flags[index] = flag;
    shown.blackOut.levels[index] = level;
}

// A button whose condition fails is refused silently, while a missing read or a wrong channel is
// explained by a message. On pages with areas a channel must also be selected; the relay page only
// needs rows.
bool ChannelPage::dialogAllowed(Button which)
{
    for (const ButtonSpec &declared : qAsConst(spec.buttons)) {
        if (declared.button == which && declared.condition && !declared.condition(channelDevice()))
            return false;
    }
    const int rows = channels->QTableWidget::rowCount();
    if (rows == 0 || (spec.areas && (shown.channelRow < 0 || shown.channelRow >= rows))) {
        emit signalsMessage(notReadYet, InfoFailure);
        return false;
    }
    // The number is taken from the selected row's first column, because channel 8 may stand in any
    // row of its area.
    if (which == Button::Channel8Limit && cell(channels, shown.channelRow, 0).toInt() != 8) {
        emit signalsMessage(QStringLiteral("Please select channel 8!"), InfoFailure);
        return false;
    }
    return true;
}

// Each dialog lives on the stack and runs to its end within its case, so the page outlives it.
// Nothing opens while a job is running, as the dialogs read the page's model.
void ChannelPage::openDialog(Button which)
{
    if (pressWaitsForJob(sender()) || !dialogAllowed(which))
        return;
    switch (which) {
    case Button::Comment: {
        ChannelCommentDlg dialog(this);
        dialog.loadChannels();
        UserPrompt::exec(dialog);
        // The dialog may have changed the comment of the current channel, which is part of the
        // label's text.
        showCurrentChannel();
        return;
    }
    case Button::LoadType: ChannelLoadTypeDlg(this).execLoaded(); return;
    case Button::LowestLimit: ChannelLowerLimitDlg(this).execLoaded(); return;
    case Button::HighestLimit: ChannelHigherLimitDlg(this).execLoaded(); return;
    case Button::SwitchOnDelay: ChannelSwitchOnDelayDlg(this).execLoaded(); return;
    case Button::ProtectionDelay: ChannelProtectionDelayDlg(this).execLoaded(); return;
    case Button::BlackOut: ChannelBlackOutDlg(this).execLoaded(); return;
    case Button::AutoRelease: {
        ChannelAutoReleaseDlg dialog(this);
        dialog.loadHeader();
        UserPrompt::exec(dialog);
        return;
    }
    case Button::Patch: {
        ChannelPatchDlg dialog(this);
        dialog.loadHeader();
        UserPrompt::exec(dialog);
        return;
    }
    case Button::Channel8Limit: {
        Channel8LimitDlg dialog(this);
        // The device is handed over before the refresh, so that the dialog's first read already
        // has its target.
        handDeviceTo(dialog);
        dialog.refresh();
        UserPrompt::exec(dialog);
        return;
    }
    case Button::Test: {
        ChannelTestDlg dialog(this);
        handDeviceTo(dialog);
        dialog.loadSettings();
        UserPrompt::exec(dialog);
        return;
    }
    }
}

// Shows the help on a press of the icon and then passes the event on in every case. Until
// buildSelect has run helpIcon is null, so no watched object matches it.
bool ChannelPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == helpIcon && event->type() == QEvent::MouseButtonPress)
        UserPrompt::information(this, info, spec.help.join(QString()));
    return DevicePage::eventFilter(watched, event);
}
