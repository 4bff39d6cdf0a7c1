/*
 * Shows a device's areas and the channels of the chosen one, and opens the comment and setup
 * dialogs on them. A job works on its own copy of the state: captureInputs copies shown into work,
 * the read steps change work, and run passes the result to install, which replaces shown and
 * redraws both tables. Outside the jobs, the click handlers change shown directly. Where the data
 * comes from and which setup dialog edits it is left to the AreaSource given at construction, so
 * the module tab and the gateway tab share the rest of the code.
 */
#include "areapage.h"

#include "areasetupframe.h"
#include "areasources.h"
#include "commentdialogs.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList moduleHelp{
    QObject::tr("In the area settings, you will divide your dimmer or relay channels into different areas according "
                "to your project installation.Each area will have its own scenes and sequences. For example, if you "
                "have an apartment with 2 bedrooms and all of its channels are connected to the same dimmer, then "
                "you can divide the dimmer channels into 2 areas, type a name for each area, and later you can set "
                "the scenes and sequences for each area separately."),
    QObject::tr("-\tDouble-click on any dimmer or relay on the list."),
    QObject::tr("-\tGo to the Area tab."),
    QObject::tr("-\tPress Area Setup."),
    QObject::tr("-\tBy default, all channels are included in Area 1. Remove the channels that do not belong to this "
                "area by checking them and pressing the Left Arrow."),
    QObject::tr("-\tPress Create Area to add a new area."),
    QObject::tr("-\tInsert the remaining channels into this area by pressing the Right Arrow."),
    QObject::tr("-\tWhen you have created all of your areas and assigned channels to them, press Save and then Exit "
                "to close your area settings."),
    QObject::tr("-\tPress Area Comments and edit your area names; then press Save and Exit.")};

} // namespace

AreaPage::AreaPage(const char *className, std::unique_ptr<AreaSource> from, bool help, QWidget *parent)
    : AreaTabPage(parent)
    , source(std::move(from))
{
    nameTabPage(className);
    if (help)
        setHelp(moduleHelp);
    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(20);

    currentAreaLabel = valueLabel();
    areaTable = plainTable({{tr("Area NO."), 150}, {tr("Comment"), 250}, {tr("QTY Of Channels"), 0}});
    auto *left = tableColumn(buildSelect(help), labelRow(tr("Current Area:"), currentAreaLabel), tr("Area"), areaTable);

    auto *information = new QGroupBox(tr("Area Information"), this);
    totalAreasLabel = valueLabel();
    auto *informationRow = new QHBoxLayout(information);
    informationRow->addWidget(new QLabel(tr("Total Areas:"), information));
    informationRow->addWidget(totalAreasLabel, 1);
    currentChannelLabel = valueLabel();
    channelTable = plainTable({{tr("Channel NO."), 150}, {tr("Comment"), 0}});
    channelTable->setSortable(true);
    auto *middle = tableColumn(information, labelRow(tr("Current Channel:"), currentChannelLabel),
                               tr("Channels Of Current Area"), channelTable);

    auto *right = new QVBoxLayout;
    auto *modification = new QGroupBox(tr("Area Modification"), this);
    auto *buttons = new QVBoxLayout(modification);
    auto *comment = new QPushButton(tr("Comment"), modification);
    auto *setup = new QPushButton(tr("Setup"), modification);
    buttons->addWidget(comment);
    buttons->addWidget(setup);
    right->addWidget(modification);
    right->addStretch(1);

    columns->addLayout(left, 4);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 1);

    connect(areaTable, &QTableWidget::itemDoubleClicked, this, &AreaPage::areaTableWidgetItemDoubleClicked);
    connect(channelTable, &QTableWidget::itemClicked, this, &AreaPage::channelTableWidgetItemClicked);
    connect(channelTable, &QTableWidget::itemDoubleClicked, this, &AreaPage::channelTableWidgetItemDoubleClicked);
    connect(comment, &QPushButton::clicked, this, &AreaPage::pushButtonComment_clicked);
    connect(setup, &QPushButton::clicked, this, &AreaPage::pushButtonSetup_clicked);
    connect(this, &MyDialog::dlgChanged, this, &AreaPage::setDlgChanged);
    // The area row chooses the channels shown: it stays while a job reads
    // them. The area shown is read again while its channels are not.
    declareSelector(
        areaTable, [this] { return shown.areaRow; }, [this] { return shown.channelsRead; },
        [this](int row) {
            // A channel row of the former area means nothing in the new one; -1 makes
            // readChannelsOfArea fall back to the first channel. The area row has to be set before
            // startJob, since job 2 reads the channels of the row that captureInputs copies from
            // shown.
            shown.channelRow = -1;
            shown.areaRow = row;
            showCurrentArea();
            currentChannelLabel->QLabel::setText(QString());
            startJob(2);
        });

    addReadStep([this] { return readAll(); });
    // The result is dropped here: a failed job 2 shows itself in work.channelsRead, which then
    // stays false.
    addJob(2, [this] { readChannelsOfArea(); });
}

AreaPage::~AreaPage()
{
    // A base destructor would be too late for this: by then source and work are destroyed and run
    // no longer resolves to this class.
    threadStop();
}

AreaTemplate0::AreaTemplate0(QWidget *parent)
    : AreaPage("AreaTemplate0", std::make_unique<ModuleAreaSource>(), true, parent)
{
}

AreaTemplate1::AreaTemplate1(QWidget *parent)
    : AreaPage("AreaTemplate1", std::make_unique<ZigbeeAreaSource>(), false, parent)
{
}

void AreaPage::clearFields()
{
    // The rows chosen and the gateway's area limit outlive a refresh.
    AreaData cleared;
    cleared.areaRow = shown.areaRow;
    cleared.channelRow = shown.channelRow;
    cleared.maxAreaCount = shown.maxAreaCount;
    // Assigning the whole struct resets every other field, so areasRead and channelsRead are false
    // and setupReady refuses until a new read has been installed.
    shown = cleared;
    // Naming the base class picks the plain Qt function even where ThreadLabel or
    // ThreadTableWidget has one of the same name.
    for (ThreadLabel *label : {currentAreaLabel, totalAreasLabel, currentChannelLabel})
        label->QLabel::setText(QString());
    areaTable->QTableWidget::setRowCount(0);
    channelTable->QTableWidget::setRowCount(0);
}

void AreaPage::captureInputs(int job)
{
    // The job gets a full copy, so the page can go on changing shown, as a click on a channel row
    // does, without touching what the worker reads.
    work = shown;
    // Job 2 replaces the channels only. The areas already read travel along unchanged, because
    // install redraws the area table from the result as well.
    if (job == 2) {
        work.channels.clear();
        work.channelsRead = false;
    }
}

void AreaPage::run()
{
    AreaTabPage::run();
    // What the job read is shown once it ended, in one piece.
    const AreaData result = work;
    // The lambda holds its own copy, so a later job may refill work before install has run. It is
    // handed over after a failed read too: the read flags in it tell install what may be shown.
    gui([this, result] { install(result); });
}

// When the areas come but the channels fail, the areas are kept: areasRead is true and
// channelsRead false, so the area table is filled while Setup stays refused.
bool AreaPage::readAll()
{
    work.areas.clear();
    work.channels.clear();
    work.areasRead = false;
    work.channelsRead = false;
    // No list has the size -1, so setupReady cannot succeed until readAreas has stored the
    // device's own count.
    work.deviceAreas = -1;
    // Areas read one by one: a failure shows none of them.
    if (!source->readAreas(*this, work)) {
        work.areas.clear();
        return false;
    }
    work.areasRead = true;
    // The row chosen before is kept if the new list still has it. With three areas and a row of 5
    // left from a longer list, row 0 is taken. An empty list leaves the row alone, and the channel
    // read below then returns false.
    if (!work.areas.isEmpty() && (work.areaRow < 0 || work.areaRow >= work.areas.size()))
        work.areaRow = 0;
    return readChannelsOfArea();
}

bool AreaPage::readChannelsOfArea()
{
    // areaRow is an index into areas, not an area number; the number for the source is looked up
    // below. Returning early leaves no old channels behind, since readAll and captureInputs have
    // cleared them already.
    if (work.areas.isEmpty() || work.areaRow < 0 || work.areaRow >= work.areas.size())
        return false;
    work.channels.clear();
    work.channelsRead = false;
    // A list read channel by channel shows none of it when one fails.
    if (!source->readChannels(*this, work.areas.at(work.areaRow).number, work)) {
        work.channels.clear();
        return false;
    }
    work.channelsRead = true;
    if (!work.channels.isEmpty() && (work.channelRow < 0 || work.channelRow >= work.channels.size()))
        work.channelRow = 0;
    return true;
}

void AreaPage::install(const AreaData &data)
{
    shown = data;
    areaTable->QTableWidget::setRowCount(0);
    for (const AreaData::Area &area : qAsConst(shown.areas)) {
        appendRow(areaTable, {QString::number(area.number), area.comment, QString::number(area.channels)});
        // The row just appended is the last one, and column 1 is its comment. The device's own
        // bytes travel with that cell, where pushButtonComment_clicked reads them back after the
        // dialog.
        if (QTableWidgetItem *comment = areaTable->QTableWidget::item(areaTable->QTableWidget::rowCount() - 1, 1))
            comment->setData(CommentDialog::heldCommentRole, area.heldComment);
    }
    // A 0 appears only when the areas were really read; after a failed read the label stays blank.
    totalAreasLabel->QLabel::setText(shown.areasRead ? QString::number(shown.areas.size()) : QString());
    if (shown.areasRead && shown.areaRow >= 0 && shown.areaRow < shown.areas.size()) {
        areaTable->selectRow(shown.areaRow);
        showCurrentArea();
    }
    channelTable->QTableWidget::setRowCount(0);
    for (const AreaData::Channel &channel : qAsConst(shown.channels)) {
        appendRow(channelTable, {QString::number(channel.number), channel.name});
        // With -1 the row gets no icon at all. Otherwise 0 gives the red icon and any other value
        // the green one.
        if (channel.online >= 0)
            channelTable->QTableWidget::item(channelTable->QTableWidget::rowCount() - 1, 0)
                ->setIcon(QIcon(channel.online ? QStringLiteral(":/myImages/icons/green.ico")
                                               : QStringLiteral(":/myImages/icons/red.ico")));
    }
    if (shown.channelsRead && shown.channelRow >= 0 && shown.channelRow < shown.channels.size()) {
        channelTable->selectRow(shown.channelRow);
        showCurrentChannel();
    }
}

// Takes its text from the table cells, not from shown.areas, so the table must be up to date
// before the call. Area 3 with the comment Hall reads 3-Hall.
void AreaPage::showCurrentArea()
{
    currentAreaLabel->QLabel::setText(QStringLiteral("%1-%2").arg(cellText(areaTable, shown.areaRow, 0),
                                                                   cellText(areaTable, shown.areaRow, 1)));
}

void AreaPage::showCurrentChannel()
{
    currentChannelLabel->QLabel::setText(QStringLiteral("%1-%2").arg(cellText(channelTable, shown.channelRow, 0),
                                                                      cellText(channelTable, shown.channelRow, 1)));
}

bool AreaPage::setupReady() const
{
    // If the device reported 4 areas and 3 were read, setup is refused. A device that reported 0
    // areas passes without channels, so its first area can be set up.
    return shown.areasRead && shown.areas.size() == shown.deviceAreas
        && (shown.areas.isEmpty() || shown.channelsRead);
}

void AreaPage::areaTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    // This is a plain call, so sender() inside it is still the table that was double-clicked, not
    // the button.
    if (item && item->row() >= 0)
        pushButtonComment_clicked();
}

void AreaPage::channelTableWidgetItemClicked(QTableWidgetItem *item)
{
    // Unlike an area row, a channel row starts no job: what is shown about it is already in the
    // table.
    if (!item || item->row() == shown.channelRow)
        return;
    shown.channelRow = item->row();
    showCurrentChannel();
}

void AreaPage::channelTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonSetup_clicked();
}

void AreaPage::pushButtonComment_clicked()
{
    // The end of a job replaces shown and refills the table, so no dialog may open on them before
    // that.
    if (pressWaitsForJob(sender()))
        return;
    const int rows = areaTable->QTableWidget::rowCount();
    if (rows == 0 || shown.areaRow < 0 || shown.areaRow >= rows) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    AreaCommentDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = areaTable;
    dialog.loadAreas();
    UserPrompt::exec(dialog);
    // The dialog put what the device accepted into the table.
    for (int row = 0; row < shown.areas.size() && row < rows; ++row) {
        // Without this copy shown would keep the old comment, and the next job 2, which carries
        // the areas along, would put it back into the table.
        shown.areas[row].comment = cellText(areaTable, row, 1);
        if (const QTableWidgetItem *comment = areaTable->QTableWidget::item(row, 1))
            shown.areas[row].heldComment = comment->data(CommentDialog::heldCommentRole).toByteArray();
    }
    showCurrentArea();
}

void AreaPage::pushButtonSetup_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (!setupReady()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    std::unique_ptr<AreaSetupFrame> dialog = source->setupDialog(*this, shown);
    // loadAreas uses the device's address and areaTable, so both are handed over before it is
    // called.
    handDeviceTo(*dialog);
    dialog->areaTable = areaTable;
    dialog->loadAreas();
    UserPrompt::exec(*dialog);
    if (dialog->saved)
        refresh();
}
