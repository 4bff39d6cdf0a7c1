/*
 * Builds a settings page with an action type selector, two delays and a table of commands for a
 * chosen range of numbers. The report delay is a declared field, while the action delay is three
 * spin boxes that callbacks turn into one two-byte number of seconds. A job works on the action
 * type and range that captureInputs stored beforehand, and not on the widgets. Choosing another
 * type enables or disables the delay editors and reads the commands again. The groups share one
 * column, with placed counting the rows used.
 */
#include "othertemplate5.h"

#include "spintime.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

OtherTemplate5::OtherTemplate5(QWidget *parent)
    : DevicePage(parent)
    , commands(MotionCommands::description(), this)
{
    nameTabPage("OtherTemplate5");
    // The layout has no parent yet; groups are put into it first, and the outer layout takes it
    // over near the end.
    column = new QGridLayout;
    column->setSpacing(20);
    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);
    comboBoxActionType = new ThreadComboBox(select);
    comboBoxActionType->setEditable(false);
    comboBoxActionType->setMinimumWidth(200);
    // The order matters, as motionless() and actionTypeChosen() test the index: 0 is "Motion" and
    // 1 is "Motionless".
    comboBoxActionType->addItems({tr("Motion"), tr("Motionless")});
    selectGrid->addWidget(new QLabel(tr("Action Type:"), select), 1, 0);
    selectGrid->addWidget(comboBoxActionType, 1, 1);
    selectGrid->setRowStretch(1, 0);
    selectGrid->setRowStretch(2, 1);
    // placeGroup counts on with the same variable, so the order of the addBlock calls is the order
    // on the page.
    column->addWidget(select, placed++, 0);

    // Both delays are saved only for "Motionless", and only once read.
    const auto onlyMotionless = [this] { return motionless(); };
    // One number of two bytes, high byte first: the longest delay, 3600, is 0E 10. The guard shows
    // its own message when it refuses.
    reportDelay = &addBlock(Block(tr("Report Time Delay"), MotionSensorOps::readReportDelay,
                                  MotionSensorOps::writeReportDelay, 3)
                                .inOneRow()
                                .field(tr("Delay Time:"), Field::u16be(0).range(0, 3600))
                                .caption(0, 2, tr("(S)"))
                                .length(2)
                                .guard(onlyMotionless));
    // No field is declared here, since three spin boxes stand for one value. The callbacks below
    // do the showing, capturing and clearing that a field would otherwise take care of.
    Block delay(tr("Action Time Delay"), MotionSensorOps::readActionDelay, MotionSensorOps::writeActionDelay, 4);
    delay.length(2).guard(onlyMotionless);
    actionDelay = &addBlock(delay);
    spinBoxHour = new ThreadSpinBox(actionDelay->group());
    // The hours end at 17 so that any time shown fits in two bytes: 17:59:59 is 64799 seconds,
    // while 18:12:16 would be 65536, one more than they can hold.
    spinBoxHour->setRange(0, 17);
    spinBoxMinute = new ThreadSpinBox(actionDelay->group());
    spinBoxMinute->setRange(0, 59);
    spinBoxSecond = new ThreadSpinBox(actionDelay->group());
    spinBoxSecond->setRange(0, 59);
    auto *inner = new QGridLayout;
    inner->addWidget(new QLabel(tr("Delay Time(hh:mm:ss):"), actionDelay->group()), 0, 0);
    inner->addWidget(spinBoxHour, 0, 1);
    inner->addWidget(new QLabel(QStringLiteral(":"), actionDelay->group()), 0, 2);
    inner->addWidget(spinBoxMinute, 0, 3);
    inner->addWidget(new QLabel(QStringLiteral(":"), actionDelay->group()), 0, 4);
    inner->addWidget(spinBoxSecond, 0, 5);
    inner->setColumnStretch(6, 1);
    // The three spin boxes are one value: an edit of any marks the hours.
    for (QSpinBox *spin : {spinBoxHour, spinBoxMinute, spinBoxSecond})
        UserMark::watch(spin, spinBoxHour);
    SpinTime::join({spinBoxHour, spinBoxMinute, spinBoxSecond});
    actionDelay->grid()->addLayout(inner, 0, 0);
    actionDelay->grid()->setRowStretch(1, 1);
    // Seconds on the wire, hours, minutes and seconds on the page; the hours
    // stop at 17, so a delay past 17:59:59 shows as read until touched.
    const Field seconds = Field::u16be(0);
    actionDelay->onShown([this, seconds](const QByteArray &record) {
        // 4000 seconds split into 1 hour, 6 minutes (400 / 60) and 40 seconds.
        const int value = seconds.decode(record).toInt();
        spinBoxHour->setValue(value / 3600);
        spinBoxMinute->setValue(value % 3600 / 60);
        spinBoxSecond->setValue(value % 60);
        // Once the shows have landed the delay shown is the device's.
        whenShown([this] { UserMark::clear(spinBoxHour); });
    });
    // Left untouched, the delay goes back as held (as shown, also past the
    // hours' reach); edited, as the time the spin boxes show.
    actionDelay->onCapture([this, seconds](QByteArray &record) {
        // The serial is kept for onSaved, which clears the mark by it. A serial of 0 means no
        // edit, but a held record shorter than two bytes is still rebuilt from the boxes.
        delaySerial = UserMark::serial(spinBoxHour);
        if (record.size() >= 2 && delaySerial == 0)
            return;
        record = QByteArray(2, '\0');
        seconds.encode(record, SpinTime::shown({spinBoxHour, spinBoxMinute, spinBoxSecond}));
    });
    actionDelay->onSaved([this](const QByteArray &) {
        // What was sent is held now; an edit made while the save ran stays.
        const quint64 sent = delaySerial;
        // sent is captured by value, so a later capture that overwrites delaySerial can't change
        // which mark this clears.
        whenShown([this, sent] { UserMark::clearIf(spinBoxHour, sent); });
        return true;
    });
    // The mark is cleared after the boxes are zeroed, so an emptied delay counts as untouched.
    actionDelay->onCleared([this] {
        for (QSpinBox *spin : {spinBoxHour, spinBoxMinute, spinBoxSecond})
            spin->setValue(0);
        UserMark::clear(spinBoxHour);
    });

    auto *objects = new QGroupBox(tr("Object Of Current Action Type"), this);
    auto *objectGrid = new QGridLayout(objects);
    auto *range = new QGridLayout;
    lineEditObjectFrom = new ThreadLineEdit(objects);
    // The texts 1 and 5 match the initial values of jobFrom and jobTo.
    lineEditObjectFrom->setText(QStringLiteral("1"));
    lineEditObjectTo = new ThreadLineEdit(objects);
    lineEditObjectTo->setText(QStringLiteral("5"));
    auto *confirm = new QPushButton(tr("Confirm"), objects);
    range->addWidget(new QLabel(tr("Input Object NO From"), objects), 0, 0);
    range->addWidget(lineEditObjectFrom, 0, 1);
    range->addWidget(new QLabel(tr("To"), objects), 0, 2);
    range->addWidget(lineEditObjectTo, 0, 3);
    range->addWidget(confirm, 0, 4, Qt::AlignRight);
    objectGrid->addLayout(range, 0, 0);
    commands.table()->setParent(objects);
    objectGrid->addWidget(commands.table(), 1, 0);
    objectGrid->setRowStretch(1, 1);
    column->addWidget(objects, placed++, 0);
    // placed has already moved on, so placed - 1 is the row of the command group, which takes the
    // spare height.
    column->setRowStretch(placed - 1, 1);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    outer->addLayout(new QVBoxLayout, 1);

    // The delays are edited only for "Motionless".
    reportDelay->widget(0)->setEnabled(false);
    for (QSpinBox *spin : {spinBoxHour, spinBoxMinute, spinBoxSecond})
        spin->setEnabled(false);
    for (QLineEdit *edit : {lineEditObjectFrom, lineEditObjectTo}) {
        // setText emits textChanged again, but 99 is not above 99, so the handler ends after one
        // more round. The lower bound waits for finishRange, which lets the field be empty while
        // the user types.
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
            if (text.toInt() > 99)
                edit->setText(QStringLiteral("99"));
        });
        connect(edit, &QLineEdit::editingFinished, this, &OtherTemplate5::finishRange);
    }

    // The page's read and job 2 run the same command read with the captured inputs; here its
    // result is also returned as the outcome of the step.
    addReadStep([this] { return commands.read(*this, jobAction, jobFrom, jobTo); });
    addJob(2, [this] { commands.read(*this, jobAction, jobFrom, jobTo); });
    declareSelector(
        comboBoxActionType, [this] { return commands.readWhole(comboBoxActionType->currentIndex()); },
        [this](int) { actionTypeChosen(); });
    connect(confirm, &QPushButton::clicked, this, &OtherTemplate5::pushButtonConfirm_clicked);
    connect(this, &MyDialog::dlgChanged, this, &OtherTemplate5::setDlgChanged);
    connect(commands.table(), &QTableWidget::itemDoubleClicked, this,
            &OtherTemplate5::commandTableWidgetItemDoubleClicked);
}

// The column asked for is ignored, as this page has just one.
void OtherTemplate5::placeGroup(QGroupBox *group, Column)
{
    column->addWidget(group, placed++, 0);
}

// Serves as the guard of both delays. An index of -1, with nothing chosen, is refused like
// "Motion".
bool OtherTemplate5::motionless()
{
    if (comboBoxActionType->currentIndex() > 0)
        return true;
    emit signalsMessage(tr("Please select motionless action type!"), InfoFailure);
    return false;
}

// Both numbers are raised to 1 before they are compared, so an empty To becomes 1 and pulls From
// down with it. From 8 and To 5 end as 5 to 5.
void OtherTemplate5::finishRange()
{
    // Commands count from 1: an empty or zero number is 1, and From never passes To.
    for (QLineEdit *edit : {lineEditObjectFrom, lineEditObjectTo}) {
        if (edit->text().toInt() < 1)
            edit->setText(QStringLiteral("1"));
    }
    if (lineEditObjectFrom->text().toInt() > lineEditObjectTo->text().toInt())
        lineEditObjectFrom->setText(lineEditObjectTo->text());
}

// The table still shows the commands of the former type, so job 2 is started to read those of the
// new one.
void OtherTemplate5::actionTypeChosen()
{
    const bool still = comboBoxActionType->currentIndex() != 0;
    reportDelay->widget(0)->setEnabled(still);
    for (QSpinBox *spin : {spinBoxHour, spinBoxMinute, spinBoxSecond})
        spin->setEnabled(still);
    startJob(2);
}

void OtherTemplate5::pushButtonConfirm_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // An empty table means no command list has been read yet, so the press ends with a message and
    // no read is started.
    if (commands.table()->QTableWidget::rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startJob(2);
}

void OtherTemplate5::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    // An item that has left its table has no tableWidget, so a late double-click on it is ignored.
    if (!item || !item->tableWidget() || item->row() < 0)
        return;
    commands.edit(*this);
}

// With no rows left, Confirm refuses to work until a read has filled the table again.
void OtherTemplate5::clearFields()
{
    commands.table()->setRowCount(0);
}

// The range is put in order before it is stored, whatever the job, so the read gets From of at
// least 1 and not above To.
void OtherTemplate5::captureInputs(int job)
{
    Q_UNUSED(job)
    finishRange();
    jobAction = comboBoxActionType->currentIndex();
    jobFrom = lineEditObjectFrom->text().toInt();
    jobTo = lineEditObjectTo->text().toInt();
}
