/*
 * Builds the common General page and carries out its comment and address saves. The constructor
 * lays out the form, then adds the comment block as job 2, the MAC block, the address change as
 * job 3 and, if asked for, manual programming as job 4; subclasses add their own blocks, steps and
 * jobs through the helpers. A save goes from a button's checks to captureInputs, which copies the
 * widgets into inputs, and then to a job that works from that copy and from target(). Widget
 * changes that follow a job are queued back to the page's thread.
 */
#include "generalpage.h"

#include "spinreach.h"

#include "broadcastsocket.h"
#include "choicereach.h"
#include "devicecommon.h"
#include "fanspeedcolours.h"
#include "generaloperations.h"
#include "globals.h"
#include "homepagebox.h"
#include "ledcolourblock.h"
#include "sensorblocks.h"
#include "spinreach.h"
#include "projectids.h"
#include "projectrows.h"
#include "projectrowwriter.h"
#include "roomchoice.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Bus addresses run from 1 to 254: 255 addresses every device, 0 none.
bool validId(const QString &text)
{
    // Empty or non-numeric text clears ok, so "abc" is refused just as "0" and "255" are.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= 254;
}

ThreadLabel *valueLabel(QWidget *page)
{
    auto *label = new ThreadLabel(page);
    // Device texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->QLabel::setPalette(textPaletteForBackground(page->palette().color(QPalette::Base), 0));
    return label;
}

} // namespace

GeneralPage::GeneralPage(QWidget *parent, ManualProgramming manual)
    : DevicePage(parent)
{
    // Has to come first: it creates the columns that addBlock and addGroup place their groups in.
    buildForm();
    // After a save the steps run in order: remember the remark, rewrite the homepage rows, then
    // call the subclass's commentSaved. Returning false from any of them skips clearing the
    // project marks, so the user's edits still count as unsaved.
    comment = &addBlock(Block(tr("Device Comment"), GeneralOperations::readComment, GeneralOperations::writeComment, 2)
                            // A reply without text is a device without a remark.
                            .field(tr("Comment:"), Field::text(0, 20).mayBeEmpty())
                            .onShown([this](const QByteArray &record) {
                                rememberRemark(Field::text(0, 20).decode(record).toString(), target().subnetId,
                                               target().deviceId);
                            })
                            .onSaved([this](const QByteArray &record) {
                                rememberRemark(Field::text(0, 20).decode(record).toString(), target().subnetId,
                                               target().deviceId);
                                if (homepage
                                    && !homepage->rewrite(target().subnetId, target().deviceId, inputs.comment,
                                                          inputs.commentEdited)) {
                                    reportProjectFailure();
                                    return false;
                                }
                                // Rows given up are reported as a tip and do not stop the save,
                                // unlike a failed rewrite above.
                                const QString gaveUp = homepage ? ProjectRowWriter::takeGivenUp() : QString();
                                if (!gaveUp.isEmpty())
                                    report(gaveUp, InfoTip);
                                if (!commentSaved(inputs.comment))
                                    return false;
                                // The project holds what the user changed.
                                const QHash<const QWidget *, quint64> marks = inputs.projectMarks;
                                // Queued so the marks are touched in the page's thread. The
                                // serials are copied by value because a later capture could
                                // replace inputs before this runs, and clearIf compares them so
                                // that an edit made during the save keeps its mark.
                                QMetaObject::invokeMethod(
                                    this,
                                    [this, marks] {
                                        for (QWidget *editor : qAsConst(projectEditors))
                                            UserMark::clearIf(editor, marks.value(editor));
                                    },
                                    Qt::QueuedConnection);
                                return true;
                            }));
    commentField = comment->widgetAs<ThreadLineEdit>(0);
    commentSave = comment->saveButton();
    // Drops the connections from this button to the page, so that a press goes through the checks
    // in pushButtonComment_clicked and cannot also start a save beside them.
    disconnect(commentSave, nullptr, this, nullptr);
    connect(commentSave, &QPushButton::clicked, this, &GeneralPage::pushButtonComment_clicked);

    // Declared without a write operation. Its eight bytes are also the start of the record
    // saveAddress sends, so the block must have been read before an address change.
    mac = &addBlock(Block(tr("MAC Address"), GeneralOperations::readMac)
                        .field(tr("MAC:"), Field::hex(0, 8).shownAs(EditorKind::LineEdit)));
    macField = mac->widgetAs<ThreadLineEdit>(0);

    auto *modify = new QGroupBox(tr("Modify Address"), this);
    auto *modifyRow = new QHBoxLayout(modify);
    newSubnetField = new ThreadLineEdit(modify);
    newDeviceField = new ThreadLineEdit(modify);
    addressSave = new QPushButton(tr("Save"), modify);
    modifyRow->addWidget(new QLabel(tr("Subnet ID:"), modify));
    modifyRow->addWidget(newSubnetField, 1);
    modifyRow->addWidget(new QLabel(tr("Device ID:"), modify));
    modifyRow->addWidget(newDeviceField, 1);
    modifyRow->addWidget(addressSave, 0, Qt::AlignRight);
    addGroup(modify);
    for (ThreadLineEdit *field : {newSubnetField, newDeviceField}) {
        connect(field, &QLineEdit::editingFinished, this, &GeneralPage::editingFinished);
        connect(field, &QLineEdit::textChanged, this, &GeneralPage::textChanged);
        UserMark::watch(field);
    }
    connect(addressSave, &QPushButton::clicked, this, &GeneralPage::pushButtonAddress_clicked);
    addJob(3, [this] { saveAddress(); });

    addManualProgramming(manual);
    // setDlgChanged is virtual, so this one connection also reaches a subclass's override.
    connect(this, &MyDialog::dlgChanged, this, &GeneralPage::setDlgChanged);
}

GeneralPage::~GeneralPage()
{
    // The job reads this page's blocks and inputs: join it before they go.
    threadStop();
}

void GeneralPage::buildForm()
{
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);

    deviceCombo = new ThreadComboBox(this);
    deviceCombo->setEditable(false);
    deviceCombo->setMinimumWidth(200);
    firmwareValue = valueLabel(this);
    modelValue = valueLabel(this);
    subnetValue = valueLabel(this);
    deviceValue = valueLabel(this);

    auto *select = new QGroupBox(tr("Select Devices"), this);
    auto *row = new QHBoxLayout(select);
    selectRow = new QHBoxLayout;
    selectRow->addWidget(new QLabel(tr("Device:"), select));
    selectRow->addWidget(deviceCombo, 1);
    auto *firmwareHalf = new QHBoxLayout;
    firmwareHalf->addWidget(new QLabel(tr("Firmware Version:"), select));
    firmwareHalf->addWidget(firmwareValue, 1);
    row->addLayout(selectRow, 1);
    row->addLayout(firmwareHalf, 1);
    outer->addWidget(select, 0, 0);

    auto *columnRow = new QHBoxLayout;
    columnRow->setSpacing(20);
    // The reference to the pointer lets the loop fill the member array itself. The stretch added
    // to each column stays its last item, which placeGroup relies on.
    for (QVBoxLayout *&column : columns) {
        column = new QVBoxLayout;
        column->setSpacing(20);
        column->addStretch(1);
        columnRow->addLayout(column, 1);
    }
    outer->addLayout(columnRow, 1, 0);
    outer->setRowStretch(2, 1);

    auto *address = new QGroupBox(tr("Address"), this);
    auto *addressGrid = new QGridLayout(address);
    addressGrid->addWidget(new QLabel(tr("Model:"), address), 0, 0);
    addressGrid->addWidget(modelValue, 0, 1, 1, 3);
    addressGrid->addWidget(new QLabel(tr("Subnet ID:"), address), 1, 0);
    addressGrid->addWidget(subnetValue, 1, 1);
    addressGrid->addWidget(new QLabel(tr("Device ID:"), address), 1, 2);
    addressGrid->addWidget(deviceValue, 1, 3);
    addGroup(address);

    // A job keeps its device: the combo waits until it ends.
    declareDeviceSelector(deviceCombo);
}

void GeneralPage::addManualProgramming(ManualProgramming manual)
{
    // Without manual programming job 4 stays free, and pages such as the COM gateway and the DMX
    // controller use it for a block of their own.
    if (manual == ManualProgramming::None)
        return;
    Block &added = manual == ManualProgramming::OneByte
        ? addBlock(Block(tr("Manual Programming"), GeneralOperations::readManualProgramming,
                         GeneralOperations::writeManualProgramming, 4)
                       .field(tr("Enable"), Field::invertedFlag(0)))
        : addBlock(Block(tr("Manual Programming"), GeneralOperations::readManualProgramming,
                         GeneralOperations::writeManualProgrammingFlags, 4)
                       .inOneRow()
                       .field(tr("Manual Key Program"), Field::flag(0))
                       .field(tr("Manual Relay Program"), Field::flag(1)));
    manualProgrammingEnable = added.widgetAs<ThreadCheckBox>(0);
    manualProgrammingSave = added.saveButton();
    // The relay flag stays declared and just its box is hidden, so the record keeps both of its
    // flags.
    if (manual == ManualProgramming::KeyFlag)
        added.widget(1)->hide();
}

LedColourBlock *GeneralPage::addLedColours(const LedColourLayout &layout, Column column)
{
    auto *colours = new LedColourBlock(this, layout);
    Block &added = addBlock(colours->declaration(), column);
    colours->attach(added);
    // The lambda refers to the block itself and not to the local name, so the block has to stay
    // alive as long as the job can run. A layout with a fixed state gets no read job of its own.
    if (layout.readJob > 0 && layout.fixedState < 0)
        addJob(layout.readJob, [this, &added] { readBlock(added); });
    if (layout.rowsShown)
        connect(this, &MyDialog::dlgChanged, colours, [this, colours] { colours->showRows(deviceState()); });
    return colours;
}

void GeneralPage::placeSensorBlock(SensorBlock *block, Column column)
{
    placeGroup(block->group(), column);
    // What the widgets show of a read, once its shows have landed, is what an
    // untouched save compares with.
    const auto settle = [this, block] { whenShown([block] { block->settle(); }); };
    // The result is taken before settling and returned after it, so a failed read is still settled
    // and still reported as failed.
    addReadStep(
        [block, settle] {
            const bool read = block->read();
            settle();
            return read;
        },
        block->group());
    keepEditorsUntilRead(block->editors(), [block] { return block->isRead(); });
    for (const QPair<int, SensorBlock::Job> &job : block->jobs()) {
        // Copied out of the loop's reference, because the job runs long after the loop has ended.
        const SensorBlock::Job work = job.second;
        addJob(job.first, [work, settle] {
            work();
            settle();
        });
    }
    connect(this, &MyDialog::dlgChanged, block, &SensorBlock::adapt);
    // This list is how clearFields and captureInputs reach the block; one left out would keep old
    // values on a refresh and would not be captured for a save.
    sensorBlocks << block;
}

Block &GeneralPage::addFanSpeedColours(int saveJob, Gate present, Column column)
{
    Block &added = addBlock(FanSpeedColours::declaration(saveJob, std::move(present)), column);
    FanSpeedColours::attach(this, added);
    return added;
}

void GeneralPage::placeGroup(QGroupBox *group, Column column)
{
    // Before the stretch that closes the column.
    QVBoxLayout *layout = columns[column == RightColumn ? 1 : 0];
    // With two groups and the stretch the count is 3, so the new group goes in at index 2, below
    // the groups and above the stretch.
    layout->insertWidget(layout->count() - 1, group);
}

void GeneralPage::addGroup(QGroupBox *group, Column column)
{
    placeGroup(group, column);
}

void GeneralPage::addSelectExtra(QWidget *widget)
{
    selectRow->addWidget(widget);
}

void GeneralPage::addCommentExtra(QWidget *widget)
{
    QGridLayout *grid = comment->grid();
    // Save is taken out and put back so that it stays rightmost: the first extra goes in column 2
    // and Save in 3, the second extra in 3 and Save in 4.
    grid->removeWidget(commentSave);
    grid->addWidget(widget, 0, 2 + commentExtras++);
    grid->addWidget(commentSave, 0, 2 + commentExtras, Qt::AlignRight);
}

void GeneralPage::watchProjectEditor(QWidget *editor)
{
    // The clear step is added once, with the first editor. It walks the list when it runs, so
    // editors watched later are covered too.
    if (projectEditors.isEmpty()) {
        // A refresh shows what the project holds.
        addClearStep([this] {
            for (QWidget *watched : qAsConst(projectEditors))
                UserMark::clear(watched);
        });
    }
    UserMark::watch(editor);
    projectEditors << editor;
}

bool GeneralPage::projectEdited(const QWidget *editor) const
{
    // Answers from the marks captured for the job, not from the live widget. The value is 0 both
    // for an editor unmarked at capture and for one that was never watched.
    return inputs.projectMarks.value(editor) != 0;
}

ThreadCheckBox *GeneralPage::addHomepageBox(HomepageRows rows)
{
    auto *box = new ThreadCheckBox(tr("Add To Homepage"), this);
    addCommentExtra(box);
    watchProjectEditor(box);
    homepage = std::make_unique<HomepageBox>(box, std::move(rows));
    // Added after watchProjectEditor, so on a refresh the old mark is cleared before the box is
    // filled from the project.
    addClearStep([this] { homepage->refresh(subnetId, deviceId); });
    return box;
}

QWidget *GeneralPage::addCommentRow(const QString &label, QWidget *widget)
{
    QGridLayout *grid = comment->grid();
    auto *text = new QLabel(label, comment->group());
    grid->addWidget(text, commentRows, 0);
    // The increment belongs here, after the label has used the same row number.
    grid->addWidget(widget, commentRows++, 1);
    return text;
}

ThreadComboBox *GeneralPage::addRoomRow()
{
    ThreadComboBox *rooms = RoomChoice::make(this);
    watchProjectEditor(rooms);
    addCommentRow(tr("Room:"), rooms);
    return rooms;
}

// Refuses an empty comment when the user has touched the comment or the room, a room is chosen and
// that choice differs from what was read. An empty comment passes if no room is chosen or the
// choice is still as read, so older unnamed devices can be saved.
void GeneralPage::requireNameInRoom(const QComboBox *rooms)
{
    comment->guard([this, rooms] {
        const bool touched = UserMark::isMarked(commentField) || UserMark::isMarked(rooms);
        if (!touched || ChoiceReach::saysAsRead(rooms) || RoomChoice::chosen(rooms) < 0
            || !commentField->text().isEmpty())
            return true;
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return false;
    });
}

// Hook for subclasses, run in the save job after the device and homepage rows are written.
// Returning false ends the save handler early and keeps the project marks.
bool GeneralPage::commentSaved(const QString &text)
{
    Q_UNUSED(text)
    return true;
}

QList<ProjectRow> GeneralPage::projectKeys() const
{
    // Hook for subclasses that write project rows with the comment; pushButtonComment_clicked
    // checks the returned keys for clashes before the device is written.
    return {};
}

void GeneralPage::reportProjectFailure()
{
    report(ProjectRowWriter::failureText(tr("The comment was saved, but the project could not be updated!")));
}

void GeneralPage::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

void GeneralPage::clearFields()
{
    for (ThreadLabel *value : {subnetValue, deviceValue, modelValue, firmwareValue})
        value->setText(QString());
    for (ThreadLineEdit *field : {newSubnetField, newDeviceField}) {
        field->setText(QString());
        UserMark::clear(field);
    }
    // The fields are empty again and no longer show a sent address, so the nothing-to-save test
    // must not apply to what comes next.
    addressSent = false;
    for (SensorBlock *block : qAsConst(sensorBlocks))
        block->clear();
    // Subnet, device and model come from the page's own members and can be shown before any reply;
    // the firmware value stays empty until showFirmware.
    subnetValue->setText(QString::number(subnetId));
    deviceValue->setText(QString::number(deviceId));
    modelValue->setText(model);
}

void GeneralPage::captureInputs(int job)
{
    // Taken whatever the job number is. An empty address field becomes 0 here, which does no harm
    // to other jobs because job 3 is started after both fields were validated.
    inputs.comment = commentField->text();
    inputs.newSubnet = newSubnetField->text().toInt();
    inputs.newDevice = newDeviceField->text().toInt();
    // The serials identify the edits being sent, so that saveAddress can later clear exactly those
    // marks and leave newer ones.
    inputs.addressMarks = {UserMark::serial(newSubnetField), UserMark::serial(newDeviceField)};
    inputs.mac = mac->record();
    inputs.commentEdited = UserMark::isMarked(commentField);
    inputs.projectMarks.clear();
    for (const QWidget *editor : qAsConst(projectEditors))
        inputs.projectMarks.insert(editor, UserMark::serial(editor));
    if (homepage)
        homepage->capture();
    for (SensorBlock *block : qAsConst(sensorBlocks))
        block->capture(job);
}

void GeneralPage::showFirmware(const QString &text)
{
    firmwareValue->setText(text);
}

void GeneralPage::saveAddress()
{
    // Eight MAC bytes and two address bytes make the ten passed to writeAddress. Subnet 1 and
    // device 200 append 0x01 and 0xC8; the cast to char keeps the low eight bits even where char
    // is signed. A change to the MAC field's length has to change that count as well.
    QByteArray content = inputs.mac;
    content.append(char(inputs.newSubnet));
    content.append(char(inputs.newDevice));
    const QString timedOut = QStringLiteral("Save Address (Time Out)!");
    if (!writeAddress(target().subnetId, target().deviceId, reinterpret_cast<const uchar *>(content.constData()), 10)) {
        // Cut by a Stop, the write may not have reached the device.
        if (BroadcastSocket::stopRequested())
            noteNotSent(requestOf(timedOut));
        report(timedOut);
        return;
    }
    // The page moves to the address it sent; then the list, then the window follow.
    const int newSubnet = inputs.newSubnet;
    const int newDevice = inputs.newDevice;
    const QPair<quint64, quint64> marks = inputs.addressMarks;
    QMetaObject::invokeMethod(
        this,
        [this, newSubnet, newDevice, marks] {
            adoptAddress(newSubnet, newDevice);
            // The fields now show where the device stands.
            addressSent = true;
            UserMark::clearIf(newSubnetField, marks.first);
            UserMark::clearIf(newDeviceField, marks.second);
        },
        Qt::QueuedConnection);
    // target() still names the device as it was when the job began, so just the model is taken
    // from it and the address comes from the captured numbers.
    const QString newInfo = QString::asprintf("%d-%d-%s", newSubnet, newDevice, target().model.toUtf8().constData());
    emit signalsUpdateDevlist();
    emit deviceChanged(newInfo);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void GeneralPage::adoptAddress(int newSubnet, int newDevice)
{
    subnetId = newSubnet;
    deviceId = newDevice;
    // Has the same subnet-device-model form as the text sent with deviceChanged, so page and
    // window name the device alike.
    info = QString::asprintf("%d-%d-%s", newSubnet, newDevice, model.toUtf8().constData());
    subnetValue->setText(QString::number(newSubnet));
    deviceValue->setText(QString::number(newDevice));
}

// Empty on purpose for pages with nothing to adapt; the constructor connects it to dlgChanged.
void GeneralPage::setDlgChanged()
{
}

void GeneralPage::editingFinished()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (!field)
        return;
    const auto rule = editLimits.constFind(field);
    // Fields without a rule, such as the address fields unless limitEdit was called for them, just
    // get "0" when left empty.
    if (rule == editLimits.constEnd()) {
        if (field->text().isEmpty())
            field->setText(QStringLiteral("0"));
        return;
    }
    // A read's fill left as it came is the read's, whatever its number.
    if (SpinReach::showsRead(field))
        return;
    // With limit 100, atLeast 10 and fill "10", an entry of 5 or an empty field becomes 10, and
    // 150 becomes 100. Text that is not a number converts to 0 and is judged as 0.
    if (field->text().isEmpty() || field->text().toInt() < rule->atLeast)
        field->setText(rule->fill);
    else
        capEdit(field);
}

void GeneralPage::textChanged(QString)
{
    // Works from the sender and not from the signal's text, so one slot serves all the connected
    // edits.
    if (auto *field = qobject_cast<QLineEdit *>(sender()))
        capEdit(field);
}

// A number past the limit becomes the limit as the user types; a read's fill
// is shown as it came (and goes as read) until the user's first edit.
void GeneralPage::capEdit(QLineEdit *field)
{
    // Setting the text emits textChanged again, but the second pass finds a value equal to the
    // limit and stops there.
    const int limit = editLimits.value(field, EditLimit()).limit;
    if (!SpinReach::showsRead(field) && field->text().toInt() > limit)
        field->setText(QString::number(limit));
}

void GeneralPage::limitEdit(QLineEdit *edit, int limit, int atLeast, const QString &fill)
{
    // A second call for the same edit replaces its rule without connecting again, and the address
    // fields were connected in the constructor. Doubled connections would run the slots twice per
    // edit.
    const bool known = editLimits.contains(edit);
    editLimits.insert(edit, EditLimit{limit, atLeast, fill});
    if (known || edit == newSubnetField || edit == newDeviceField)
        return;
    connect(edit, &QLineEdit::editingFinished, this, &GeneralPage::editingFinished);
    connect(edit, &QLineEdit::textChanged, this, &GeneralPage::textChanged);
}

// For use inside a job: firmware text and version come from target(), the device the job works on.
void GeneralPage::announceTabs(int prm1, uint prm2)
{
    emit tabWidgetChanged(target().firmwareText, target().firmwareVersion, prm1, prm2);
}

QLabel *GeneralPage::addHelpIcon(std::function<QString()> text)
{
    auto *icon = new ThreadLabel(this);
    icon->setFixedSize(24, 24);
    icon->setScaledContents(true);
    icon->QLabel::setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png")));
    giveHelp(icon, std::move(text));
    return icon;
}

void GeneralPage::giveHelp(QObject *icon, std::function<QString()> text)
{
    // The function is stored rather than its text, so the help is worded when the icon is pressed
    // and can follow the page's state.
    helpTexts.insert(icon, std::move(text));
    icon->installEventFilter(this);
}

void GeneralPage::markAddressSave()
{
    addressSave->setStyleSheet(QStringLiteral("QPushButton{background-color: #ffa500; color: black;}"));
}

bool GeneralPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto help = helpTexts.constFind(watched);
        if (help != helpTexts.constEnd())
            UserPrompt::information(this, info, (*help)());
    }
    // The press is passed on even after help was shown, so the base class still sees the events of
    // the watched objects.
    return DevicePage::eventFilter(watched, event);
}

void GeneralPage::pushButtonComment_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // Checked before the refusal of a save before a read.
    if (homepage && homepage->refuses(commentField->text())) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return;
    }
    // Two rows of one thing the Save would write: refused before the
    // device is written, naming them.
    if (comment->isRead()) {
        // Before a read this check is skipped and requestSave answers instead. The homepage's keys
        // join the subclass's, so a clash between the two groups is found as well.
        QList<ProjectRow> keys = projectKeys();
        if (homepage)
            keys += homepage->keys(subnetId, deviceId, UserMark::isMarked(commentField));
        const QString clash = ProjectRows::clash(keys);
        if (!clash.isEmpty()) {
            emit signalsMessage(clash, InfoFailure);
            return;
        }
    }
    requestSave(2);
}

void GeneralPage::pushButtonAddress_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // validId would refuse empty fields too, but this test comes first to give them their own
    // message.
    if (newSubnetField->text().isEmpty() || newDeviceField->text().isEmpty()) {
        emit signalsMessage(QStringLiteral("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    if (!validId(newSubnetField->text()) || !validId(newDeviceField->text())) {
        emit signalsMessage(QStringLiteral("Please input a valid range value!"), InfoFailure);
        return;
    }
    // Left as the last move sent them, the fields name where the device
    // already stands: a move only the user's typing asks for.
    if (addressSent && !UserMark::isMarked(newSubnetField) && !UserMark::isMarked(newDeviceField)) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    // Without the MAC the device could not tell the change is meant for it.
    if (!mac->isRead()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // Starts job 3, which the constructor tied to saveAddress; the tests above are its
    // preconditions, so other callers would have to repeat them.
    startSaveJob(3);
}

void GeneralPage::pushButtonManualProgramming_clicked()
{
    requestSave(4);
}
