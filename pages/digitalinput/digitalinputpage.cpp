/*
 * Builds the page that lists a device's dry-contact inputs, shows the commands of the contact
 * picked and opens the dialogs that edit them. Reads run as jobs: readInputs fills the input
 * table, then readCommands fills the command list for the chosen row. The jobs work from the job*
 * copies that captureInputs takes of the widgets, and hand their results back through calls queued
 * or settled on the GUI thread. commandsReadRow ties the commands shown to one input row and is -1
 * while none are valid. The button slots pass dataGuard first, so a dialog opens only over a list
 * that has been read.
 */
#include "digitalinputpage.h"

#include "threadwidgetcall.h"

#include "commandlist.h"
#include "commandtabledialogs.h"
#include "devicecommon.h"
#include "digitalinputdialogs.h"
#include "digitalinputoperations.h"
#include "queryhelpers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "wholelistrows.h"
#include "utilities.h"
#include "devicetext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The type byte that marks an input with two contacts. readInputs gives such an input two rows, On
// and Off, and any other type one row.
const int mechanicalSwitch = 0;

// Uses the same type and version test as the first Tenths case of delayFormat, so a type 118
// device gains the checking time and the tenths delay at the same version.
Gate checkingTimeGate()
{
    return [](const DeviceState &d) { return d.type == 118 && d.version >= 3.06f; };
}

// The firmware from which a device's Type and Mode buttons are shown.
bool typeAndModeEditable(const DeviceState &d)
{
    // Only the types named here have a minimum version; a type not listed shows the buttons
    // whatever its version.
    switch (d.type) {
    case 7040: case 7050: case 7060: return d.version >= 1.99f;
    case 7070: return d.version >= 2.0f;
    case 9010: return d.version >= 1.9f;
    case 9210: return d.version >= 1.02f;
    default: return true;
    }
}

// A comment as the device keeps it: trailing 0xFF dropped, up to the first zero.
QString commentText(const QByteArray &bytes)
{
    // At most 20 bytes go into 256 zeroed ones, so the text is terminated even when the device
    // fills the whole comment field.
    char buffer[256] = {};
    copyDeviceText(buffer, reinterpret_cast<const uchar *>(bytes.constData()), qMin(bytes.size(), 20), false);
    return QString::fromUtf8(buffer);
}

QTableWidgetItem *textItem(const QString &text)
{
    return new QTableWidgetItem(text);
}

// The commands of a contact (list key: input index * 2 + flag), asked for as
// 0xD21C [input, flag, index from 0]; the reply repeats the three before
// type, subnet, device and parameters 1 to 4.
CommandList::Description inputCommands()
{
    // The list key packs input and contact into one number: key 5 is input index 2 with flag 1,
    // and its command 3 is asked for with the bytes 2, 1, 2. readCommands builds the key and
    // editCommands unpacks it the same way.
    CommandList::Description commands;
    commands.read = BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Command"), DigitalInputOps::readCommand,
                                 {}, 0, 0};
    commands.count = 20;
    commands.request = [](int key, int number) {
        return QByteArray(1, char(key / 2)) + char(key % 2) + char(number - 1);
    };
    // Bytes 0 to 2 are the repeated request, 3 the type, 4 the subnet, 5 the device and 6 to 9 the
    // parameters, so a row reads up to index 9 and needs ten bytes.
    commands.needed = 10;
    commands.appendRow = [](ThreadTableWidget *table, const QByteArray &content, int number, int deviceType) {
        appendEasyCommandRow(table, number, deviceType, quint8(content.at(4)), quint8(content.at(5)), content.mid(6, 4),
                             quint8(content.at(3)));
    };
    // The cast is unchecked. It holds because the page handed to the list's edit call is the
    // DigitalInputPage that owns the list.
    commands.openEditor = [](DevicePage &page, ThreadTableWidget *table, int key) {
        static_cast<DigitalInputPage &>(page).editCommands(table, key);
    };
    return commands;
}

} // namespace

// Picks the unit in which the device counts a delay. The table header, the table text and the
// delay dialog must use the same result, or one number would be shown and saved as different
// times. Ungated callers get minutes and seconds for any device.
DigitalInputPage::DelayFormat DigitalInputPage::delayFormat(const DeviceState &d, bool gated)
{
    if (!gated)
        return DelayFormat::MinutesSeconds;
    if ((d.type == 118 && d.version >= 3.06f) || d.type == 32937)
        return DelayFormat::Tenths;
    if ((d.type == 32811 && d.version >= 1.16f) || d.type == 33102 || (d.type == 32813 && d.version >= 1.22f))
        return DelayFormat::HoursMinutesSeconds;
    return DelayFormat::MinutesSeconds;
}

QString DigitalInputPage::delayHeader(DelayFormat format)
{
    switch (format) {
    case DelayFormat::Tenths: return QStringLiteral("Delay(mm:ss:ms(100ms))");
    case DelayFormat::HoursMinutesSeconds: return QStringLiteral("Delay(hh:mm:ss)");
    default: return QStringLiteral("Delay(mm:ss)");
    }
}

// Splits the raw count without zero padding. In Tenths, 754 gives 1 minute, 15 seconds and 4
// tenths, shown as "1:15:4"; in hours format 3725 gives "1:2:5"; in the default format 300 gives
// "5:0".
QString DigitalInputPage::delayText(DelayFormat format, int v)
{
    switch (format) {
    case DelayFormat::Tenths: return QString::asprintf("%d:%d:%d", v / 600, (v % 600) / 10, v % 10);
    case DelayFormat::HoursMinutesSeconds: return QString::asprintf("%d:%d:%d", v / 3600, (v % 3600) / 60, v % 60);
    default: return QString::asprintf("%d:%d", v / 60, v % 60);
    }
}

// The inverse of delayText: "1:15:4" in Tenths is 600 + 150 + 4 = 754. A part that is absent or
// not a number counts as 0, and a part above 59 is not refused, so "0:90" gives 90 seconds.
int DigitalInputPage::delayValue(DelayFormat format, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    switch (format) {
    case DelayFormat::Tenths: return part(0) * 600 + part(1) * 10 + part(2);
    case DelayFormat::HoursMinutesSeconds: return part(0) * 3600 + part(1) * 60 + part(2);
    default: return part(0) * 60 + part(1);
    }
}

// Lays out three columns (inputs, commands, buttons), then declares the read steps, jobs and
// selectors that drive them. The variant decides whether the Type and Mode buttons and the
// checking time exist at all, so pushButtonType and pushButtonMode may be used only when
// variant.full is set.
DigitalInputPage::DigitalInputPage(const Variant &declared, QWidget *parent)
    : DevicePage(parent)
    , deviceCombo(new ThreadComboBox(this))
    , digitalInputTableWidget(new ThreadTableWidget(this))
    , commandTableWidget(nullptr)
    , currentInputLabel(new ThreadLabel(this))
    , currentStatusLabel(new ThreadLabel(this))
    , currentModeLabel(new ThreadLabel(this))
    , fromEdit(new QLineEdit(QStringLiteral("1"), this))
    , toEdit(new QLineEdit(QStringLiteral("5"), this))
    , variant(declared)
{
    // The command list creates the command table, so it has to exist before the layout below
    // places commandTableWidget.
    commandList = std::make_unique<CommandList>(inputCommands(), this);
    commandTableWidget = commandList->table();
    setObjectName(QString::fromLatin1(variant.objectName));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(20);

    auto *left = new QVBoxLayout;
    auto *select = new QGroupBox(tr("Select Devices"), this);
    auto *selectRow = new QHBoxLayout(select);
    deviceCombo->setEditable(false);
    deviceCombo->setMinimumWidth(200);
    selectRow->addWidget(new QLabel(tr("Device:"), select));
    selectRow->addWidget(deviceCombo);
    selectRow->addStretch(1);
    left->addWidget(select);
    auto *inputs = new QGroupBox(tr("Digital Input"), this);
    (new QVBoxLayout(inputs))->addWidget(digitalInputTableWidget);
    left->addWidget(inputs, 1);
    digitalInputTableWidget->setColumnCount(6);
    digitalInputTableWidget->setHorizontalHeaderLabels({tr("Digital Input NO."), tr("Type"), tr("Mode"), tr("Status"),
                                                        tr("Comment"), delayHeader(DelayFormat::MinutesSeconds)});
    // Five widths for six columns: the delay column keeps the table's default.
    const int widths[] = {150, 150, 100, 100, 150};
    for (int column = 0; column < 5; ++column)
        digitalInputTableWidget->setColumnWidth(column, widths[column]);
    // An input stands by its place (the row picked, the commands read, the
    // dialogs opened from it are kept by row), so the list keeps its order.
    digitalInputTableWidget->setSortable(false);

    auto *middle = new QVBoxLayout;
    auto *status = new QGroupBox(tr("Status"), this);
    auto *statusRow = new QHBoxLayout(status);
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    for (auto pair : {qMakePair(tr("Current Digital Input NO:"), currentInputLabel),
                      qMakePair(tr("Current Status:"), currentStatusLabel),
                      qMakePair(tr("Current Mode:"), currentModeLabel)}) {
        pair.second->setPalette(valuePalette);
        pair.second->setTextFormat(Qt::PlainText);
        statusRow->addWidget(new QLabel(pair.first, status));
        statusRow->addWidget(pair.second);
    }
    middle->addWidget(status);
    auto *range = new QHBoxLayout;
    auto *confirm = new QPushButton(tr("Confirm"), this);
    range->addWidget(new QLabel(tr("Input Command NO From:"), this));
    range->addWidget(fromEdit);
    range->addWidget(new QLabel(tr("To"), this));
    range->addWidget(toEdit);
    range->addStretch(1);
    range->addWidget(confirm);
    middle->addLayout(range);
    auto *commandsBox = new QGroupBox(tr("Commands Of Current Digital Input"), this);
    (new QVBoxLayout(commandsBox))->addWidget(commandTableWidget);
    middle->addWidget(commandsBox, 1);
    // Neither table is edited in place; changes go through the dialogs, and a click selects the
    // whole row because a row stands for one contact or command.
    for (ThreadTableWidget *table : {digitalInputTableWidget, commandTableWidget}) {
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
    }

    buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(20);
    // Returns the buttons in the order they were listed. The full variant relies on this when it
    // takes index 0 as Type and index 1 as Mode.
    auto addButtons = [this](const QString &title, const QVector<QPair<QString, void (DigitalInputPage::*)()>> &buttons) {
        auto *box = new QGroupBox(title, this);
        auto *layout = new QVBoxLayout(box);
        QVector<QPushButton *> made;
        for (const auto &b : buttons) {
            auto *button = new QPushButton(b.first, box);
            layout->addWidget(button);
            connect(button, &QPushButton::clicked, this, b.second);
            made << button;
        }
        buttonColumn->addWidget(box);
        return made;
    };
    addButtons(QString(), {{tr("Enable"), &DigitalInputPage::pushButtonEnable_clicked},
                           {tr("Status"), &DigitalInputPage::pushButtonStatus_clicked}});
    if (variant.full) {
        const auto made = addButtons(tr("Digital Input Modification"),
                                     {{tr("Type"), &DigitalInputPage::pushButtonType_clicked},
                                      {tr("Mode"), &DigitalInputPage::pushButtonMode_clicked},
                                      {tr("Comment"), &DigitalInputPage::pushButtonComment_clicked},
                                      {tr("Delay"), &DigitalInputPage::pushButtonDelay_clicked}});
        pushButtonType = made.at(0);
        pushButtonMode = made.at(1);
    } else {
        addButtons(tr("Digital Input Modification"), {{tr("Comment"), &DigitalInputPage::pushButtonComment_clicked},
                                                      {tr("Delay"), &DigitalInputPage::pushButtonDelay_clicked}});
    }
    addButtons(tr("Command Modification"), {{tr("Command"), &DigitalInputPage::pushButtonCommand_clicked}});

    columns->addLayout(left, 4);
    columns->addLayout(middle, 4);
    columns->addLayout(buttonColumn, 1);

    // The order matters: readInputs settles the selected row and refreshes the job copies from
    // which readCommands takes its contact.
    addReadStep([this] { return readInputs(); });
    addReadStep([this] { return readCommands(5); });
    // Job 2 follows a newly picked contact and uses 5 as the last command number; job 3 follows
    // Confirm and uses the number typed in the To field.
    addJob(2, [this] { readCommands(5); });
    addJob(3, [this] { readCommands(jobTo); });
    if (variant.full) {
        // The time is two bytes, high byte first, limited to 20 to 500: 500 is sent as 1 and 244.
        // The guard applies the same test as the dialogs, so nothing is written over a page not
        // yet read.
        Block &checking = addBlock(Block(tr("Checking Time"), DigitalInputOps::readCheckingTime,
                                         DigitalInputOps::writeCheckingTime, 4)
                                       .inOneRow()
                                       .field(QString(), Field::u16be(0).range(20, 500))
                                       .caption(0, 2, tr("(ms)"))
                                       .gate(checkingTimeGate())
                                       .guard([this] { return dataGuard(); }));
        checking.group()->hide();
    }
    // Added after the checking time block so that its group sits with the other boxes above the
    // stretch.
    buttonColumn->addStretch(1);

    // The range edits: typed above 20 is 20; left below 1 is 1; From never above To.
    for (QLineEdit *edit : {fromEdit, toEdit}) {
        // Setting the text fires textChanged once more, but 20 is not above 20, so it ends there.
        // Values below 1, including an empty field, are left alone here so that the user can clear
        // the field and type anew.
        connect(edit, &QLineEdit::textChanged, this, [edit] {
            if (edit->text().toInt() > 20)
                edit->setText(QStringLiteral("20"));
        });
        // Runs when the edit is left: an empty field reads as 0 and becomes 1. With From 8 and To
        // 5, From is lowered to 5 whichever of the two was edited.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (edit->text().toInt() < 1)
                edit->setText(QStringLiteral("1"));
            if (toEdit->text().toInt() < fromEdit->text().toInt())
                fromEdit->setText(toEdit->text());
        });
    }
    declareDeviceSelector(deviceCombo);
    // The contact shown is read again while its commands are not; the
    // commands shown stay those of the contact the labels name.
    declareSelector(
        digitalInputTableWidget, [this] { return currentRow; }, [this] { return commandsReadRow == currentRow; },
        [this](int row) { readContact(row); });
    connect(commandTableWidget, &QTableWidget::itemDoubleClicked, this,
            &DigitalInputPage::commandTableWidgetItemDoubleClicked);
    connect(confirm, &QPushButton::clicked, this, &DigitalInputPage::pushButtonConfirm_clicked);
    connect(this, &MyDialog::dlgChanged, this, &DigitalInputPage::setDlgChanged);
}

DigitalInputPage::~DigitalInputPage()
{
    // The job reads into the command list: it is joined before the list goes.
    threadStop();
}

// The column asked for is ignored: block groups on this page go under the buttons.
void DigitalInputPage::placeGroup(QGroupBox *group, Column)
{
    buttonColumn->addWidget(group);
}

void DigitalInputPage::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

// Adapts the header and buttons to the device now chosen. The short variant returns early because
// its Type and Mode buttons were never made and its delay is in minutes and seconds for any
// device.
void DigitalInputPage::setDlgChanged()
{
    if (!variant.full)
        return;
    const DeviceState state = deviceState();
    digitalInputTableWidget->setHorizontalHeaderItem(5, textItem(delayHeader(delayFormat(state))));
    pushButtonType->setVisible(typeAndModeEditable(state));
    pushButtonMode->setVisible(typeAndModeEditable(state));
}

// Empties the page for a device not yet read. Without rows dataGuard refuses the dialogs, and
// commandsReadRow at -1 keeps old commands from passing as those of a row. currentRow is kept, so
// the next read can select the same place again.
void DigitalInputPage::clearFields()
{
    inputCount = 0;
    for (ThreadLabel *label : {currentInputLabel, currentStatusLabel, currentModeLabel})
        label->clear();
    fromEdit->setText(QStringLiteral("1"));
    toEdit->setText(QStringLiteral("5"));
    digitalInputTableWidget->setRowCount(0);
    commandTableWidget->setRowCount(0);
    commandsReadRow = -1;
    commandsReadStatus.clear();
}

// Copies what the jobs need out of the widgets, so that a job does not read them while the user
// changes them. Without a selected row the cells are missing and the texts stay empty;
// readCommands takes an empty jobNumber as nothing to read.
void DigitalInputPage::captureInputs(int)
{
    jobRow = currentRow;
    const auto cell = [this](int column) {
        const QTableWidgetItem *item = digitalInputTableWidget->QTableWidget::item(currentRow, column);
        return item ? item->text() : QString();
    };
    jobNumber = cell(0);
    jobType = cell(1);
    jobStatus = cell(3);
    jobFrom = fromEdit->text().toInt();
    jobTo = toEdit->text().toInt();
}

// A type without an entry in the table becomes "Invalid". readCommands compares with the same
// translated word, so the two must stay alike.
QString DigitalInputPage::inputTypeName(int value) const
{
    QString name;
    queryString(QStringLiteral("select item from tbl_mode_data where type=5 and value=?"), QStringLiteral("item"),
                name, {value});
    return name.isEmpty() ? tr("Invalid") : name;
}

// Reads the count, the types and the modes for the whole device, then a comment and a delay for
// each contact. The first failed reply ends the read with the result of check, before the list is
// kept.
bool DigitalInputPage::readInputs()
{
    digitalInputTableWidget->setRowCount(0);
    const BusReply count = call(DigitalInputOps::readInputCount);
    if (!count.ok())
        return check(count, DigitalInputOps::readInputCount);
    int inputs = count.byte(0);
    // For these device types the reported count is replaced by 2, which also sets the reply length
    // expected for the types and modes.
    if (variant.twoInputTypes.contains(target().deviceType))
        inputs = 2;
    // inputCount is also used by the GUI thread, which passes it to the dialogs, so it is set
    // there and not from the job.
    QMetaObject::invokeMethod(this, [this, inputs] { inputCount = inputs; }, Qt::QueuedConnection);
    const BusReply types = call(DigitalInputOps::readTypes.replying(inputs));
    if (!types.ok())
        return check(types, DigitalInputOps::readTypes);
    const BusReply modes = call(DigitalInputOps::readModes.replying(inputs));
    if (!modes.ok())
        return check(modes, DigitalInputOps::readModes);
    const DelayFormat format = delayFormat(target().state(), variant.full);
    // The contacts stand only as a whole list: a comment or delay that does
    // not come leaves none of the rows read before it.
    WholeListRows whole(digitalInputTableWidget);
    int rows = 0;
    for (int input = 0; input < inputs; ++input) {
        const int type = types.byte(input);
        const QString typeName = inputTypeName(type);
        const bool mechanical = type == mechanicalSwitch;
        // A mechanical input at index 2 is read with the keys 2, 1 and 2, 0 and gives an On row,
        // then an Off row. Any other input is read once with flag 1.
        for (int contact = 0; contact < (mechanical ? 2 : 1); ++contact) {
            const QByteArray key{QByteArray(1, char(input)) + char(mechanical && contact == 1 ? 0 : 1)};
            BusOperation comment = DigitalInputOps::readContactComment;
            comment.timeoutOverride = QString::asprintf("Get %dth Digital Input Comment (Time Out)!", input + 1);
            comment.failedOverride = QString::asprintf("Failed To Get %dth Digital Input Comment!", input + 1);
            const BusReply text = call(comment, key);
            if (!text.ok())
                return check(text, comment);
            // The input and contact repeated, then the delay.
            BusOperation delay =
                BusOperation{BusOperation::Reads, QString(), DigitalInputOps::readDelay, {}, 0, 0}.replying(4);
            delay.timeoutOverride = QString::asprintf("Get %dth Digital Input Delay (Time Out)!", input + 1);
            delay.failedOverride = QString::asprintf("Failed To Get %dth Digital Input Delay!", input + 1);
            const BusReply time = call(delay, key);
            if (!time.ok())
                return check(time, delay);
            const QString mode = mechanical ? QStringLiteral("N/A") : (modes.byte(input) == 1 ? tr("Dimming") : tr("On/Off"));
            const QString status = mechanical ? (contact == 0 ? tr("On") : tr("Off")) : QStringLiteral("N/A");
            // The delay comes high byte first after the two repeated bytes: 1 and 44 make 300,
            // shown as "5:0" in minutes and seconds.
            const QString delayShown = mechanical ? delayText(format, time.byte(2) * 256 + time.byte(3))
                                                  : QStringLiteral("N/A");
            // The first column holds the input number counted from 1, so both rows of a mechanical
            // input carry the same number; the status column tells them apart.
            const QStringList texts{QString::number(input + 1), typeName, mode, status,
                                    commentText(text.content().mid(2, 20)), delayShown};
            digitalInputTableWidget->insertRow(rows);
            for (int column = 0; column < texts.size(); ++column) {
                QTableWidgetItem *item = textItem(texts.at(column));
                // The raw bytes are stored beside the text because the text cannot give them back:
                // mode bytes 0 and 2 both read "On/Off", and a mechanical input shows "N/A"
                // whatever its mode byte.
                if (column == 1 || column == 2)
                    item->setData(heldByteRole, column == 1 ? type : modes.byte(input));
                digitalInputTableWidget->setItem(rows, column, item);
            }
            ++rows;
        }
    }
    // The contact chosen before, while it still exists; else the first.
    const int row = jobRow < 0 || jobRow >= rows ? 0 : jobRow;
    // Settled, not blocked on: a GUI thread that waits for this job to end
    // (a close, the program quitting) lets it go on.
    if (rows > 0) {
        // currentRow must be set before captureInputs, which reads the cells of that row; the
        // labels then take the fresh copies. The next read step depends on these copies too.
        ThreadWidgetCall::settle(this, [this, row] {
            currentRow = row;
            digitalInputTableWidget->selectRow(row);
            captureInputs(1);
            currentInputLabel->setText(jobNumber);
            currentModeLabel->setText(digitalInputTableWidget->QTableWidget::item(row, 2)->text());
            currentStatusLabel->setText(jobStatus);
        });
    }
    return whole.keep();
}

// Reads the commands of the captured contact up to lastNo. It returns false without asking the
// device when no contact is captured.
bool DigitalInputPage::readCommands(int lastNo)
{
    // From here until the read succeeds no row owns the commands shown, so a failed read leaves -1
    // and picking the same contact can read it again.
    QMetaObject::invokeMethod(this, [this] { commandsReadRow = -1; }, Qt::QueuedConnection);
    if (jobRow < 0 || jobNumber.isEmpty())
        return false;
    int from = jobFrom;
    int to = lastNo;
    // The mode names come from the database, which holds them in English.
    const bool single = jobType == tr("Invalid") || jobType.contains(QLatin1String("Single"));
    // A type named "Single", or one that is unknown, has only command 1 read, and the range edits
    // are locked to match.
    if (single)
        from = to = 1;
    QMetaObject::invokeMethod(this, [this, single, to] {
        if (single)
            fromEdit->setText(QStringLiteral("1"));
        toEdit->setText(QString::number(to));
        fromEdit->setEnabled(!single);
        toEdit->setEnabled(!single);
    }, Qt::QueuedConnection);
    // Input 3 gives key 4 for its Off contact and 5 for On or "N/A", the same flags readInputs
    // asks with.
    const int key = (jobNumber.toInt() - 1) * 2 + (jobStatus == tr("Off") ? 0 : 1);
    // Row and status are kept as they were for this read and published only after it succeeds, so
    // the commands stay tied to the contact they were read for.
    const int row = jobRow;
    if (!commandList->read(*this, key, from, to))
        return false;
    const QString status = jobStatus;
    QMetaObject::invokeMethod(this, [this, row, status] {
        commandsReadRow = row;
        commandsReadStatus = status;
    }, Qt::QueuedConnection);
    return true;
}

// True only when inputs are listed, the current row lies among them and commands are shown;
// otherwise the user gets the not-read message. An empty command table is therefore enough to
// refuse an editor.
bool DigitalInputPage::dataGuard()
{
    const int rows = digitalInputTableWidget->QTableWidget::rowCount();
    if (rows > 0 && currentRow >= 0 && currentRow < rows && commandTableWidget->QTableWidget::rowCount() > 0)
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

void DigitalInputPage::digitalInputTableWidgetItemClicked(QTableWidgetItem *item)
{
    pickSelector(digitalInputTableWidget, item ? item->row() : -1);
}

// Makes the row current before anything else, because the cell lookup below reads currentRow.
// Labels change at once, while the commands follow when job 2 ends. The row must exist with its
// cells filled, as they are read without a null check.
void DigitalInputPage::readContact(int row)
{
    currentRow = row;
    const auto cell = [this](int column) { return digitalInputTableWidget->QTableWidget::item(currentRow, column)->text(); };
    currentInputLabel->setText(cell(0));
    currentModeLabel->setText(cell(2));
    currentStatusLabel->setText(cell(3));
    setButtonsBusy(true, false);
    startJob(2);
}

void DigitalInputPage::pushButtonConfirm_clicked()
{
    if (dataGuard())
        startJob(3);
}

template<typename Dialog>
bool DigitalInputPage::openEditor(Dialog &dialog)
{
    handDeviceTo(dialog);
    return true;
}

void DigitalInputPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item)
        pushButtonCommand_clicked();
}

// Serves both the button and a double click in the command table. The dialog itself is opened by
// editCommands, reached through the openEditor hook set in inputCommands.
void DigitalInputPage::pushButtonCommand_clicked()
{
    if (pressWaitsForJob(sender()) || !dataGuard())
        return;
    commandList->edit(*this);
}

// Undoes the key packing: key 5 opens input index 2 with flag 1, shown to the user as number 3.
// The status text is the one saved with the commands, not the label's, which may already name
// another contact.
void DigitalInputPage::editCommands(ThreadTableWidget *table, int key)
{
    // The contact of the list read, never the labels: they name the pick.
    DigitalInputCommandDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = table;
    dialog.inputIndex = key / 2;
    dialog.inputFlag = key % 2;
    dialog.inputNumberText = QString::number(key / 2 + 1);
    dialog.inputStatusText = commandsReadStatus;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void DigitalInputPage::pushButtonEnable_clicked()
{
    if (pressWaitsForJob(sender()) || !dataGuard())
        return;
    DigitalInputEnableDlg dialog(this);
    openEditor(dialog);
    dialog.inputCount = inputCount;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

// Polling starts before the dialog is shown. The dialog lives on the stack, so its timer ends with
// it when this method returns.
void DigitalInputPage::pushButtonStatus_clicked()
{
    if (pressWaitsForJob(sender()) || !dataGuard())
        return;
    DigitalInputStatusDlg dialog(this);
    openEditor(dialog);
    dialog.inputCount = inputCount;
    dialog.startPolling();
    UserPrompt::exec(dialog);
}

// No refresh is needed afterwards, since the dialog puts the saved texts into the table it is
// given.
void DigitalInputPage::pushButtonComment_clicked()
{
    if (pressWaitsForJob(sender()) || !dataGuard())
        return;
    DigitalInputCommentDlg dialog(this);
    openEditor(dialog);
    dialog.inputTable = digitalInputTableWidget;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void DigitalInputPage::pushButtonDelay_clicked()
{
    if (pressWaitsForJob(sender()) || !dataGuard())
        return;
    DigitalInputDelayDlg dialog(this);
    openEditor(dialog);
    // Chosen by the same rule as in readInputs, so the dialog parses the table's delay texts in
    // the unit they were written in.
    dialog.format = delayFormat(deviceState(), variant.full);
    dialog.inputTable = digitalInputTableWidget;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void DigitalInputPage::pushButtonType_clicked()
{
    if (pressWaitsForJob(sender()) || !dataGuard())
        return;
    DigitalInputTypeDlg dialog(this);
    openEditor(dialog);
    dialog.inputTable = digitalInputTableWidget;
    dialog.initDevice();
    UserPrompt::exec(dialog);
    // A new type can change the number of rows, as a mechanical input takes two and others one, so
    // the whole page is read again after a save.
    if (dialog.saved)
        refresh();
}

void DigitalInputPage::pushButtonMode_clicked()
{
    if (pressWaitsForJob(sender()) || !dataGuard())
        return;
    DigitalInputModeDlg dialog(this);
    openEditor(dialog);
    dialog.inputTable = digitalInputTableWidget;
    // The modes are written for all inputs at once, so the dialog needs the input count and not
    // just the number of table rows.
    dialog.inputCount = inputCount;
    dialog.initDevice();
    UserPrompt::exec(dialog);
    if (dialog.saved)
        refresh();
}

// The full variant: Type and Mode buttons, checking time and delay units by device. The numbers
// are the device types fixed at two inputs.
DigitalInputTemplate0::DigitalInputTemplate0(QWidget *parent)
    : DigitalInputPage({"DigitalInputTemplate0", true, {32944, 32954, 33071}}, parent)
{
}

// The short variant: only comment and delay can be modified, and delays are in minutes and seconds
// for any device, because full also gates delayFormat.
DigitalInputTemplate1::DigitalInputTemplate1(QWidget *parent)
    : DigitalInputPage({"DigitalInputTemplate1", false, {32938}}, parent)
{
}
