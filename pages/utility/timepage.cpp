/*
 * Builds the page for a device's clock and, where the caller asks for it, its location record with
 * the prayer-time settings, and carries both to and from the bus. A read job cuts the reply to a
 * byte record and queues it to the page, where showTime or showLocation fills the editors and
 * keeps the raw bytes as timeHeld or locationHeld. A save runs the other way: captureInputs merges
 * the editors with the held bytes, so that only values the user touched change, and the job sends
 * that copy. Touches are tracked by UserMark, whose serials tell an edit made before the save from
 * one made while it ran. The flags timeRead and locationRead guard the saves: until a read has
 * landed there are no held bytes to merge with.
 */
#include "timepage.h"

#include "byteedits.h"
#include "choicereach.h"
#include "cppsqlite3db.h"
#include "logiclocationdlg.h"
#include "queryhelpers.h"
#include "spinreach.h"
#include "threadwidgets.h"
#include "timeoperations.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

using namespace TimeRecords;

namespace {

// Indexed by QDate::dayOfWeek() less one, so Monday (1) is entry 0 and Sunday (7) entry 6.
const char *const weekdayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// The order is the device's numbering: entry i becomes the radio with id i + 1, and that id is the
// method code in the record. The last two entries have combos beside them, found by index 5 and 6,
// so a new entry must not move them.
const char *const methodTexts[] = {
    "Muslim World League",
    "Egyptian General Authority Of Survey",
    "University Of Islamic Sciences,Karachi",
    "Umm AI-Qura",
    "North America",
    "Twilight Angle In Degress Fajr:  Isha:",
    "Twilight Angle And Time Difference Fajr:  Isha:",
};

ThreadSpinBox *spinBox(int minimum, int maximum, QWidget *parent)
{
    auto *box = new ThreadSpinBox(parent);
    box->setRange(minimum, maximum);
    return box;
}

// Not editable, so the user can only pick an entry; index -1 stands for no choice and is what the
// save check looks for.
ThreadComboBox *fixedCombo(const QStringList &entries, QWidget *parent)
{
    auto *combo = new ThreadComboBox(parent);
    combo->setEditable(false);
    combo->addItems(entries);
    return combo;
}

// Gives -1 when no entry matches to the letter. Callers pass that on as it is, since -1 is also
// the combo index for no choice.
int findExact(const QComboBox *combo, const QString &text)
{
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

// Without withLocation neither the location widgets nor their read step and job 4 are set up;
// clearFields tells the two kinds of page apart by locationGroup.
TimePage::TimePage(const char *className, bool withLocation, QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage(className);
    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);

    auto *dateGroup = new QGroupBox(tr("Date Time Of Logic Module"), this);
    auto *dateGrid = new QGridLayout(dateGroup);
    dateEdit = new ThreadDateEdit(QDate::currentDate(), dateGroup);
    dateEdit->setCalendarPopup(true);
    // The year byte holds 2000 to 2255: the edit reaches no day its Save
    // could not send. The day before the first stands for none: shown blank
    // (showNoTime) until a read gives a day.
    dateEdit->setDateRange(clockDay().firstDay().addDays(-1), clockDay().lastDay());
    // A single space, not an empty string: Qt takes an empty special text as none and would show
    // the minimum date itself.
    dateEdit->setSpecialValueText(QStringLiteral(" "));
    weekdayLabel = new ThreadLabel(dateGroup);
    const QPalette contrast = textPaletteForBackground(palette().color(QPalette::Base), 0);
    weekdayLabel->setPalette(contrast);
    dateGrid->addWidget(new QLabel(tr("Date:"), dateGroup), 0, 0);
    dateGrid->addWidget(dateEdit, 0, 1, 1, 3);
    dateGrid->addWidget(weekdayLabel, 0, 4, 1, 2);
    dateGrid->addWidget(new QLabel(tr("Time:"), dateGroup), 1, 0);
    const int ranges[3] = {23, 59, 59};
    for (int i = 0; i < 3; ++i) {
        clock[i] = spinBox(0, ranges[i], dateGroup);
        // The boxes take columns 1, 3 and 5 and the colons 2 and 4 between them, which leaves
        // column 6 for the format hint.
        dateGrid->addWidget(clock[i], 1, 1 + 2 * i);
        if (i < 2)
            dateGrid->addWidget(new QLabel(QStringLiteral(":"), dateGroup), 1, 2 + 2 * i);
    }
    dateGrid->addWidget(new QLabel(tr("(hh:mm:ss)"), dateGroup), 1, 6);
    getPcTimeButton = new QPushButton(tr("Get PC Time"), dateGroup);
    refreshTimeButton = new QPushButton(tr("Refresh"), dateGroup);
    saveTimeButton = new QPushButton(tr("Save"), dateGroup);
    auto *dateButtons = new QHBoxLayout;
    dateButtons->addStretch(1);
    dateButtons->addWidget(getPcTimeButton);
    dateButtons->addWidget(refreshTimeButton);
    dateButtons->addWidget(saveTimeButton);
    dateGrid->addLayout(dateButtons, 2, 0, 1, 7);

    // The grid and its row counter are members because addFirstColumnGroup goes on filling the
    // column, for the location group and for later callers. It has to exist before buildLocation
    // runs.
    first = new QGridLayout;
    first->setSpacing(20);
    first->addWidget(select, firstRows++, 0);
    first->addWidget(dateGroup, firstRows++, 0);
    auto *second = new QGridLayout;
    second->setSpacing(20);
    if (withLocation) {
        helpIcon = new QLabel(select);
        helpIcon->setFixedSize(24, 24);
        helpIcon->setScaledContents(true);
        helpIcon->setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png")));
        // A QLabel has no clicked signal, so eventFilter watches for the mouse press.
        helpIcon->installEventFilter(this);
        selectGrid->addWidget(helpIcon, 0, selectGrid->columnCount(), Qt::AlignRight);
        buildLocation(second);
    }
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    auto *left = new QVBoxLayout;
    left->addLayout(first);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addLayout(second);
    right->addStretch(1);
    outer->addLayout(left, 1);
    outer->addLayout(right, 1);

    // Each step returns whether its reply passed the check. The job numbers below are the ones the
    // buttons start and captureInputs tests, so the three places must change together.
    addReadStep([this] { return readDeviceTime(); });
    addJob(2, [this] { readDeviceTime(); });
    addJob(3, [this] { saveTime(); });
    if (withLocation) {
        addReadStep([this] { return readGeographicLocation(); });
        addJob(4, [this] { saveLocation(); });
    }

    connect(this, &MyDialog::dlgChanged, this, &TimePage::setDlgChanged);
    connect(dateEdit, &QDateEdit::userDateChanged, this, &TimePage::userDateChanged);
    for (QWidget *editor : clockEditors())
        UserMark::watch(editor);
    connect(getPcTimeButton, &QPushButton::clicked, this, &TimePage::pushButtonGetPCTime_clicked);
    connect(refreshTimeButton, &QPushButton::clicked, this, &TimePage::pushButtonRefresh_clicked);
    connect(saveTimeButton, &QPushButton::clicked, this, &TimePage::pushButtonLogicModule_clicked);
}

TimePage::~TimePage()
{
    // The jobs run lambdas that use this object's members. They have to be stopped here, while
    // those members still exist, because a base destructor would run after they are gone.
    threadStop();
}

// Fills the left column with the location group and the given right-hand grid with the three
// prayer groups. It needs the first-column grid in place and leaves the editors as built; their
// blank, disabled state comes from showNoLocation.
void TimePage::buildLocation(QGridLayout *second)
{
    locationGroup = new QGroupBox(tr("Geographic Location"), this);
    auto *grid = new QGridLayout(locationGroup);
    const QStringList signs{QStringLiteral("+"), QStringLiteral("-")};
    latitudeSign = fixedCombo(signs, locationGroup);
    longitudeSign = fixedCombo(signs, locationGroup);
    // Addresses of the member pointers, so that one loop can create the four fields and give them
    // the same digit filter and slots.
    ThreadLineEdit **fields[4] = {&latitudeDegrees, &latitudeMinutes, &longitudeDegrees, &longitudeMinutes};
    for (ThreadLineEdit **field : fields) {
        *field = new ThreadLineEdit(locationGroup);
        ByteEdits::digitsOnly(*field);
        connect(*field, &QLineEdit::textChanged, this, &TimePage::textChanged);
        connect(*field, &QLineEdit::editingFinished, this, &TimePage::editingFinished);
    }
    grid->addWidget(new QLabel(tr("Latitude:"), locationGroup), 0, 0);
    grid->addWidget(latitudeSign, 0, 1);
    grid->addWidget(latitudeDegrees, 0, 2);
    grid->addWidget(new QLabel(tr("Degree"), locationGroup), 0, 3);
    grid->addWidget(latitudeMinutes, 0, 4);
    grid->addWidget(new QLabel(tr("Minute"), locationGroup), 0, 5);
    grid->addWidget(new QLabel(tr("Longitude:"), locationGroup), 1, 0);
    grid->addWidget(longitudeSign, 1, 1);
    grid->addWidget(longitudeDegrees, 1, 2);
    grid->addWidget(new QLabel(tr("Degree"), locationGroup), 1, 3);
    grid->addWidget(longitudeMinutes, 1, 4);
    grid->addWidget(new QLabel(tr("Minute"), locationGroup), 1, 5);
    locationButton = new QPushButton(tr("Location"), locationGroup);
    saveLocationButton = new QPushButton(tr("Save"), locationGroup);
    grid->addWidget(locationButton, 0, 6);
    grid->addWidget(saveLocationButton, 1, 6);

    QStringList zones;
    // The zone is read from and saved by its text, not its row, so the order of the table's rows
    // does not matter to the record.
    queryStringList(QStringLiteral("select time_zone from tbl_time_zone"), QStringLiteral("time_zone"), zones);
    timeZoneCombo = fixedCombo(zones, locationGroup);
    grid->addWidget(new QLabel(tr("Time Zone:"), locationGroup), 2, 0);
    grid->addWidget(new QLabel(tr("(GMT "), locationGroup), 2, 1);
    grid->addWidget(timeZoneCombo, 2, 2, 1, 3);
    grid->addWidget(new QLabel(tr(")"), locationGroup), 2, 5);

    prayerTimeBox = new ThreadCheckBox(tr("Method For Prayer Time"), locationGroup);
    grid->addWidget(prayerTimeBox, 3, 0, 1, 3);
    daylightSavingBox = new ThreadCheckBox(tr("Daylight Saving"), locationGroup);
    grid->addWidget(daylightSavingBox, 4, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Shift 1 Hour Before(M/D):"), locationGroup), 5, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Shift 1 Hour After(M/D):"), locationGroup), 6, 0, 1, 2);
    // The order is month and day of the first shift, then month and day of the second. Box 3 lands
    // in row 5 + 3 / 2 = 6, column 2 + 2 * 1 = 4.
    for (int i = 0; i < 4; ++i) {
        shiftDates[i] = spinBox(0, 59, locationGroup);
        shiftDates[i]->setEnabled(false);
        grid->addWidget(shiftDates[i], 5 + i / 2, 2 + 2 * (i % 2));
    }
    const QPalette contrast = textPaletteForBackground(palette().color(QPalette::Base), 0);
    sunriseLabel = new ThreadLabel(locationGroup);
    sunsetLabel = new ThreadLabel(locationGroup);
    prayerTimesLabel =
        new ThreadLabel(QStringLiteral("Fajr:0:0\nSunriser:0:0\nDhuhr:0:0\nAsr:0:0\nMaghrib:0:0\nIsha:0:0"), locationGroup);
    for (ThreadLabel *label : {sunriseLabel, sunsetLabel, prayerTimesLabel})
        label->setPalette(contrast);
    grid->addWidget(sunriseLabel, 7, 0, 1, 3);
    grid->addWidget(sunsetLabel, 8, 0, 1, 3);
    grid->addWidget(prayerTimesLabel, 7, 3, 2, 4);
    addFirstColumnGroup(locationGroup);

    // The prayer groups of the second column.
    prayerGroups[0] = new QGroupBox(tr("Dhuhr,Maghrib Prayer Time"), this);
    auto *dhuhrGrid = new QGridLayout(prayerGroups[0]);
    dhuhrBox = spinBox(1, 90, prayerGroups[0]);
    maghribBox = spinBox(1, 15, prayerGroups[0]);
    dhuhrGrid->addWidget(new QLabel(tr("Dhuhr:"), prayerGroups[0]), 0, 0);
    dhuhrGrid->addWidget(dhuhrBox, 0, 1);
    dhuhrGrid->addWidget(new QLabel(tr("Maghrib:"), prayerGroups[0]), 0, 2);
    dhuhrGrid->addWidget(maghribBox, 0, 3);

    prayerGroups[1] = new QGroupBox(this);
    auto *asrLayout = new QVBoxLayout(prayerGroups[1]);
    standardAsr = new ThreadRadioButton(tr("Standard(Imams Shafii,Hanbali and Maliki)"), prayerGroups[1]);
    hanafiAsr = new ThreadRadioButton(tr("Hanafi"), prayerGroups[1]);
    auto *asr = new QButtonGroup(prayerGroups[1]);
    asr->addButton(standardAsr);
    asr->addButton(hanafiAsr);
    standardAsr->setChecked(true);
    asrLayout->addWidget(standardAsr);
    asrLayout->addWidget(hanafiAsr);

    prayerGroups[2] = new QGroupBox(this);
    auto *methodGrid = new QGridLayout(prayerGroups[2]);
    methodGroup = new QButtonGroup(prayerGroups[2]);
    for (int i = 0; i < 7; ++i) {
        methods[i] = new ThreadRadioButton(tr(methodTexts[i]), prayerGroups[2]);
        // The id is the method code of the record, 1 to 7, so a code read can be handed to the
        // group directly. locationOnPage counts the same way.
        methodGroup->addButton(methods[i], i + 1);
        methodGrid->addWidget(methods[i], i, 0);
        connect(methods[i], &QRadioButton::clicked, this, &TimePage::radioButtonPrayerTimeMethod3_clicked);
    }
    methods[0]->setChecked(true);
    // Radios have no text of their own for a code that none of them stands for, so
    // ChoiceReach::showRead gets this label along with the group. It stays hidden until then.
    methodSaid = new QLabel(prayerGroups[2]);
    methodSaid->hide();
    methodGrid->addWidget(methodSaid, 7, 0);
    const QStringList angles = angleEntries();
    fajr6Box = fixedCombo(angles, prayerGroups[2]);
    isha6Box = fixedCombo(angles, prayerGroups[2]);
    fajr7Box = fixedCombo(angles, prayerGroups[2]);
    differenceBox = fixedCombo(differenceEntries(), prayerGroups[2]);
    // Rows 5 and 6 are those of the sixth and seventh method, whose angles these combos give.
    methodGrid->addWidget(fajr6Box, 5, 1);
    methodGrid->addWidget(isha6Box, 5, 2);
    methodGrid->addWidget(fajr7Box, 6, 1);
    methodGrid->addWidget(differenceBox, 6, 2);
    // The first method is ticked above, and it uses none of these.
    // radioButtonPrayerTimeMethod3_clicked turns them on with their method.
    for (ThreadComboBox *box : {fajr6Box, isha6Box, fajr7Box, differenceBox})
        box->setEnabled(false);
    for (QGroupBox *group : prayerGroups)
        second->addWidget(group, second->rowCount(), 0);

    // The box starts unticked, and no toggled signal comes for a state that does not change, so
    // the first show and hide is done by hand.
    checkBoxPrayerTime_toggled(false);
    // A sign combo backs several bytes and is therefore met more than once here.
    for (const LocationEditor &value : locationEditors()) {
        for (QWidget *editor : value.editors)
            UserMark::watch(editor);
    }
    connect(locationButton, &QPushButton::clicked, this, &TimePage::pushButtonLocation_clicked);
    connect(saveLocationButton, &QPushButton::clicked, this, &TimePage::pushButtonGeographicLocation_clicked);
    connect(prayerTimeBox, &QCheckBox::toggled, this, &TimePage::checkBoxPrayerTime_toggled);
    // Picked by the user (a click, the keyboard, the wheel), not set by a read.
    connect(timeZoneCombo, QOverload<int>::of(&QComboBox::activated), this,
            [this] { locationChosen << zoneSpan; });
    connect(daylightSavingBox, &QCheckBox::toggled, this, &TimePage::checkBoxPrayerTimeMethod1_toggled);
}

// Each call takes the next free row of the left column, so the order of the calls is the order on
// the page.
void TimePage::addFirstColumnGroup(QWidget *group)
{
    first->addWidget(group, firstRows++, 0);
}

void TimePage::setDlgChanged()
{
}

void TimePage::textChanged(QString)
{
    // sender() names the field only when a signal brought the call; otherwise the cast gives null
    // and nothing is capped.
    auto *field = qobject_cast<QLineEdit *>(sender());
    // A number read past the cap is shown as read until the user touches it.
    if (field && !SpinReach::showsRead(field))
        capCoordinate(field);
}

// Brings a number down to its field's limit: 95 typed as latitude degrees becomes 90, 75 typed as
// minutes becomes 59. An empty field counts as 0 and is left empty, so the user can clear it while
// typing. The setText calls textChanged again, but the value is then at the cap and the second
// pass changes nothing.
void TimePage::capCoordinate(QLineEdit *field)
{
    const int value = field->text().toInt();
    int cap = 59;
    if (field == latitudeDegrees)
        cap = 90;
    else if (field == longitudeDegrees)
        cap = 180;
    if (value > cap)
        field->setText(QString::number(cap));
}

// Comes when the user leaves the field or presses Enter, not at each key, so a field may be empty
// while it is being retyped but not afterwards.
void TimePage::editingFinished()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && field->text().isEmpty())
        field->setText(QStringLiteral("0"));
}

// The date must be valid: an invalid QDate has dayOfWeek() 0, which would index before the table.
// Besides the signal, code that sets the date calls this directly, because the edit sends no
// signal when the date is the one it already shows.
void TimePage::userDateChanged(const QDate &date)
{
    weekdayLabel->setText(tr(weekdayNames[date.dayOfWeek() - 1]));
}

void TimePage::pushButtonGetPCTime_clicked()
{
    // An unread clock takes no PC time: its editors stay blank, as its
    // Save is refused.
    if (pressWaitsForJob(sender()))
        return;
    if (!timeRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // Read once for both parts, so that a change of minute or of day between two readings cannot
    // mix two moments.
    const QDateTime now = QDateTime::currentDateTime();
    dateEdit->setDate(now.date());
    userDateChanged(now.date());
    clock[0]->setValue(now.time().hour());
    clock[1]->setValue(now.time().minute());
    clock[2]->setValue(now.time().second());
    // The user pressed for it: the Save sends the PC's date and time.
    for (QWidget *editor : clockEditors())
        UserMark::mark(editor);
}

void TimePage::pushButtonRefresh_clicked()
{
    startJob(2);
}

void TimePage::pushButtonLogicModule_clicked()
{
    // Passes timeRead along because a record can only be merged with bytes that were read; an
    // unread clock is refused.
    requestSaveOfRead(timeRead, 3);
}

// Shows either the prayer times with their three groups or the sunrise and sunset. Hiding changes
// no value: locationOnPage reads the hidden editors too.
void TimePage::checkBoxPrayerTime_toggled(bool checked)
{
    prayerTimesLabel->setVisible(checked);
    for (QGroupBox *group : prayerGroups)
        group->setVisible(checked);
    sunriseLabel->setVisible(!checked);
    sunsetLabel->setVisible(!checked);
}

void TimePage::checkBoxPrayerTimeMethod1_toggled(bool checked)
{
    for (ThreadSpinBox *box : shiftDates)
        box->setEnabled(checked);
}

// Connected to all seven radios, not only the last two, so that leaving method 6 or 7 also turns
// its combos off. Setting a radio from code sends no clicked signal, which is why showLocation
// calls this itself.
void TimePage::radioButtonPrayerTimeMethod3_clicked()
{
    fajr6Box->setEnabled(methods[5]->isChecked());
    isha6Box->setEnabled(methods[5]->isChecked());
    fajr7Box->setEnabled(methods[6]->isChecked());
    differenceBox->setEnabled(methods[6]->isChecked());
}

void TimePage::clearFields()
{
    showNoTime();
    if (locationGroup)
        showNoLocation();
}

// Leaves count radios unticked. They must share one group, since it is taken from the first, and
// the array must not be empty.
void TimePage::tickNone(ThreadRadioButton *const *radios, int count)
{
    QButtonGroup *group = radios[0]->group();
    // An exclusive group keeps its ticked button ticked, so exclusivity is lifted for the loop and
    // then put back as it was found.
    const bool exclusive = group && group->exclusive();
    if (group)
        group->setExclusive(false);
    for (int i = 0; i < count; ++i)
        radios[i]->QRadioButton::setChecked(false);
    if (group)
        group->setExclusive(exclusive);
}

// Lists each editor of the record once, in order of first appearance; the sign combos stand in
// several rows of locationEditors.
QVector<QWidget *> TimePage::locationInputs() const
{
    QVector<QWidget *> inputs;
    for (const LocationEditor &value : locationEditors()) {
        for (QWidget *editor : value.editors) {
            if (!inputs.contains(editor))
                inputs << editor;
        }
    }
    return inputs;
}

// The state before a read and after a failed one: blank, disabled and with no picks pending.
// locationHeld is left as it was, and locationRead being false is what turns a save away.
void TimePage::showNoLocation()
{
    locationRead = false;
    locationChosen.clear();
    for (ThreadComboBox *box : {latitudeSign, longitudeSign, timeZoneCombo, fajr6Box, isha6Box, fajr7Box, differenceBox})
        ChoiceReach::showRead(box, -1, QString());
    for (ThreadLineEdit *field : {latitudeDegrees, latitudeMinutes, longitudeDegrees, longitudeMinutes})
        field->setText(QString());
    daylightSavingBox->setChecked(false);
    for (ThreadSpinBox *box : shiftDates)
        box->setValue(0);
    for (ThreadLabel *label : {sunriseLabel, sunsetLabel, prayerTimesLabel})
        label->setText(QString());
    prayerTimeBox->setChecked(false);
    // 1 is the lowest value the ranges of these two boxes allow, so it takes the place of blank.
    dhuhrBox->setValue(1);
    maghribBox->setValue(1);
    ThreadRadioButton *const asr[] = {standardAsr, hanafiAsr};
    tickNone(asr, 2);
    tickNone(methods, 7);
    ChoiceReach::showRead(methodGroup, -1, QString(), methodSaid);
    // Comes after the unticking above, whose slots set the enabled state of some of these editors
    // themselves.
    for (QWidget *input : locationInputs())
        input->setEnabled(false);
}

// Takes every editor as it stands, hidden and disabled ones included. An empty number gives 0 and
// a combo without a choice gives -1; locationToSave decides which of these values go out.
Location TimePage::locationOnPage() const
{
    Location location;
    location.latitude = {latitudeSign->currentText() == QLatin1String("-"), latitudeDegrees->text().toInt(),
                         latitudeMinutes->text().toInt()};
    location.longitude = {longitudeSign->currentText() == QLatin1String("-"), longitudeDegrees->text().toInt(),
                          longitudeMinutes->text().toInt()};
    location.zone = timeZoneCombo->currentText();
    location.prayerTimes = prayerTimeBox->isChecked();
    location.hanafi = !standardAsr->isChecked();
    // With no radio ticked the method keeps the default of Location. If the device holds code 9,
    // say, no radio is marked either, so locationToSave sends the held 9 and this default never
    // leaves the page.
    for (int i = 0; i < 7; ++i) {
        if (methods[i]->isChecked())
            location.method = i + 1;
    }
    location.fajr6 = fajr6Box->currentIndex();
    location.isha6 = isha6Box->currentIndex();
    location.fajr7 = fajr7Box->currentIndex();
    location.difference = differenceBox->currentIndex();
    location.dhuhr = dhuhrBox->value();
    location.maghrib = maghribBox->value();
    location.daylightSaving = daylightSavingBox->isChecked();
    location.beforeMonth = shiftDates[0]->value();
    location.beforeDay = shiftDates[1]->value();
    location.afterMonth = shiftDates[2]->value();
    location.afterDay = shiftDates[3]->value();
    return location;
}

// Copies the input for the two saving jobs, which then work from the copy and not from the
// editors. Other job numbers need no input.
void TimePage::captureInputs(int job)
{
    if (job == 3) {
        pendingTime = timeToSave();
        // Emptied first because saveTime pairs serials with editors by position; leftovers of an
        // earlier save would shift them.
        pendingTimeSerials.clear();
        for (QWidget *editor : clockEditors())
            pendingTimeSerials << UserMark::serial(editor);
    } else if (job == 4)
        pendingLocation = locationToSave();
}

// The order is relied on: captureInputs stores the serials in it and saveTime matches them to the
// editors by index.
QVector<QWidget *> TimePage::clockEditors() const
{
    return {dateEdit, clock[0], clock[1], clock[2]};
}

// Bytes 0 to 2 are the date, then hour, minute and second. If the device holds 75 as its second,
// which the box cannot show, and the user changes only the minute, the new minute goes out and the
// 75 goes back unchanged.
QByteArray TimePage::timeToSave() const
{
    const QByteArray shown = dateTimeRecord(dateEdit->date(), clock[0]->value(), clock[1]->value(), clock[2]->value());
    QByteArray record = keptAsHeld(shown, timeHeld,
                                   {{{0, 3}, UserMark::isMarked(dateEdit)},
                                    {{3, 1}, UserMark::isMarked(clock[0])},
                                    {{4, 1}, UserMark::isMarked(clock[1])},
                                    {{5, 1}, UserMark::isMarked(clock[2])}});
    // Done after the merge, so that the weekday fits the date bytes that really go out, whether
    // held or typed.
    putWeekday(record);
    return record;
}

// The one table that ties bytes of the location record to editors. Watching, enabling, merging and
// clearing of marks all go through it, so a new field needs its row here as well as its value in
// locationOnPage and showLocation.
QVector<TimePage::LocationEditor> TimePage::locationEditors() const
{
    // The sign is coded into each coordinate byte: a byte is its number's
    // and its sign's.
    return {{{0, 1}, {latitudeSign, latitudeDegrees}},
            {{1, 1}, {latitudeSign, latitudeMinutes}},
            {{2, 1}, {longitudeSign}},
            {{3, 1}, {longitudeSign, longitudeDegrees}},
            {{4, 1}, {longitudeSign, longitudeMinutes}},
            {zoneSpan, {timeZoneCombo}},
            {{7, 1}, {prayerTimeBox}},
            {{8, 1}, {hanafiAsr, standardAsr}},
            {{9, 1}, QVector<QWidget *>(std::begin(methods), std::end(methods))},
            {{10, 1}, {fajr6Box}},
            {{11, 1}, {isha6Box}},
            {{12, 1}, {fajr7Box}},
            {{13, 1}, {differenceBox}},
            {{14, 1}, {dhuhrBox}},
            {{15, 1}, {maghribBox}},
            {{16, 1}, {daylightSavingBox}},
            {{17, 1}, {shiftDates[0]}},
            {{18, 1}, {shiftDates[1]}},
            {{19, 1}, {shiftDates[2]}},
            {{20, 1}, {shiftDates[3]}}};
}

// An editor counts as touched by its own mark or because a pick from code covers any of its bytes.
bool TimePage::locationTouched(QWidget *editor, const Span &bytes) const
{
    for (const Span &chosen : locationChosen) {
        // The spans are half open. A pick of offset 0, length 2 meets byte 1 (0 < 2 and 1 < 2) but
        // not byte 2 (2 < 2 fails).
        if (chosen.offset < bytes.offset + bytes.length && bytes.offset < chosen.offset + chosen.length)
            return true;
    }
    return UserMark::isMarked(editor);
}

QByteArray TimePage::locationToSave()
{
    // A value the user touched (or chose by a place or zone) goes out as
    // shown, one left alone as the device holds it. A coordinate's sign and
    // numbers share its bytes: a sign picked keeps the numbers held, a
    // number typed keeps the sign held.
    Location location = locationOnPage();
    const Location held = decodeLocation(locationHeld);
    // bytes: the coordinate's, its degree and minute bytes last.
    const auto keepHeld = [this](Coordinate &now, const Coordinate &held, const QVector<QWidget *> &editors,
                                 const Span &bytes) {
        // Offset of the degree byte, with the minutes right after it. Latitude at 0 with length 2
        // gives 0 and 1; longitude at 2 with length 3 gives 3 and 4, as its byte 2 belongs to the
        // sign alone.
        const int degrees = bytes.offset + bytes.length - 2;
        if (!locationTouched(editors.at(0), bytes))
            now.negative = held.negative;
        if (!locationTouched(editors.at(1), {degrees, 1}))
            now.degrees = held.degrees;
        if (!locationTouched(editors.at(2), {degrees + 1, 1}))
            now.minutes = held.minutes;
    };
    // Editors go in as sign, degrees, minutes. If the device holds 33 degrees 52 minutes with a
    // minus and the user picks only plus, the numbers 33 and 52 come from the held record and just
    // the sign from the page.
    keepHeld(location.latitude, held.latitude, {latitudeSign, latitudeDegrees, latitudeMinutes}, {0, 2});
    keepHeld(location.longitude, held.longitude, {longitudeSign, longitudeDegrees, longitudeMinutes}, {2, 3});
    QVector<EditedSpan> spans;
    locationSerials.clear();
    for (const LocationEditor &value : locationEditors()) {
        bool touched = false;
        for (QWidget *editor : value.editors) {
            touched = touched || locationTouched(editor, value.bytes);
            // Taken for each editor, touched or not, and outside the test above, which stops at
            // the first touched one. showLocation compares them after the save to find edits made
            // in the meantime.
            locationSerials.insert(editor, UserMark::serial(editor));
        }
        spans.append({value.bytes, touched});
    }
    // The whole record is encoded from the page first; then the spans not flagged as touched take
    // the held bytes back.
    return keptAsHeld(encodeLocation(location), locationHeld, spans);
}

void TimePage::pushButtonGeographicLocation_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // Unread, its editors are empty and take no input: none to ask for.
    if (!locationRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // Checked in this order, stopping at the first empty one, so the user gets one message at a
    // time. Combos that the chosen method has turned off are checked as well, since the record
    // carries their bytes whatever the method.
    const struct
    {
        ThreadComboBox *box;
        const char *message;
    } required[] = {
        {latitudeSign, "Please select latitude!"},
        {longitudeSign, "Please select longitude!"},
        {timeZoneCombo, "Please select time zone!"},
        {fajr6Box, "Please select twilight angle in degress fajr!"},
        {isha6Box, "Please select twilight angle in degress isha!"},
        {fajr7Box, "Please select twilight angle and time difference fajr!"},
        {differenceBox, "Please select twilight angle and time difference isha!"},
    };
    for (const auto &check : required) {
        // A value said as read goes as read.
        if (check.box->currentIndex() < 0 && !ChoiceReach::saysAsRead(check.box)) {
            emit signalsMessage(tr(check.message), InfoFailure);
            return;
        }
    }
    requestSaveOfRead(locationRead, 4);
}

void TimePage::pushButtonLocation_clicked()
{
    // A place fills the location group: not one whose read has not landed.
    if (pressWaitsForJob(sender()))
        return;
    if (!locationRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // Its event loop lets jobs start and queued results land while it is open. That is why
    // locationRead and the running job are tested a second time after it closes.
    LogicLocationDlg dialog(this);
    // A job begun meanwhile would land over the place picked: it is said.
    if (UserPrompt::exec(dialog) != QDialog::Accepted || !locationRead || pressWaitsForJob(nullptr))
        return;
    applyLocation(dialog.strCountry, dialog.strCity);
}

void TimePage::applyLocation(const QString &country, const QString &city)
{
    // A connection of the page's own: a job may be using workDatabase.
    CppSQLite3DB locations;
    locations.setDatabaseName(LogicLocationDlg::databasePath());
    QSqlQuery query = locations.execQuery(
        QStringLiteral("select latitude,longitude,time_zone from location where country=? and city=?"), {country, city});
    if (query.next()) {
        const Coordinate latitude = coordinateOf(query.value(0).toDouble());
        const Coordinate longitude = coordinateOf(query.value(1).toDouble());
        const QString zone = zoneTextOfOffset(query.value(2).toDouble());
        // The user's pick: the read's fill is over.
        for (QLineEdit *field : {latitudeDegrees, latitudeMinutes, longitudeDegrees, longitudeMinutes})
            SpinReach::endRead(field);
        // Only from here on may the fields be filled: with the read's fill ended above,
        // textChanged treats the new numbers as the user's and applies the caps.
        latitudeSign->setCurrentIndex(latitude.negative ? 1 : 0);
        latitudeDegrees->setText(QString::number(latitude.degrees));
        latitudeMinutes->setText(QString::number(latitude.minutes));
        longitudeSign->setCurrentIndex(longitude.negative ? 1 : 0);
        longitudeDegrees->setText(QString::number(longitude.degrees));
        longitudeMinutes->setText(QString::number(longitude.minutes));
        // A zone text that is not in the list gives -1 and leaves the combo without a choice.
        timeZoneCombo->setCurrentIndex(findExact(timeZoneCombo, zone));
        // The user chose the place: what it sets goes out as set.
        locationChosen << coordinatesSpan << zoneSpan;
    }
    // The query gives up its hold on the result before its connection is closed.
    query.finish();
    locations.close();
    locationButton->setText(city);
}

bool TimePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == helpIcon && event->type() == QEvent::MouseButtonPress) {
        UserPrompt::information(
            this, info,
            tr("Date and time: set the device's date and time, or take the PC's with \"Get PC Time\", then save them.\n\n"
               "Location: choose the city with the \"Location\" button and save the location.\n\n"
               "When the city is not in the list, type its latitude and longitude by hand.\n\n"
               "Daylight saving: the device shifts its clock one hour earlier or later on the two dates each year.\n\n"
               "Time zone, location, date and time together give the daily sunrise and sunset times the device uses.\n\n"
               "Broadcast time shares the device's time on the bus, so that panels can show it and sensors can use it "
               "in their logic.\n\n"
               "Broadcast the time of no more than one device on the bus (devices with a built-in clock: timers, "
               "security modules, energy meters and devices with an Internet connection).\n\n"
               "Prayer time puts the five daily prayer times into the device's logic; the calculation settings are "
               "chosen by method."));
    }
    return DevicePage::eventFilter(watched, event);
}

// Runs as the clock's read step and as job 2. It touches no widget itself: results are queued to
// the page, with the bytes copied into the lambda because the job has returned by the time it
// runs. A failed check blanks the clock, so an old time is not left standing as if just read.
bool TimePage::readDeviceTime()
{
    BusReply reply = call(TimeOps::readTime);
    if (!check(reply, TimeOps::readTime)) {
        QMetaObject::invokeMethod(this, [this] { showNoTime(); }, Qt::QueuedConnection);
        return false;
    }
    const QByteArray record = reply.content().left(6);
    QMetaObject::invokeMethod(this, [this, record] { showTime(record); }, Qt::QueuedConnection);
    return true;
}

// Fills the clock from six bytes, enables it and opens it for saving. The record must be that
// long, as its bytes are taken without a check; the read operation declares a reply of 6.
void TimePage::showTime(const QByteArray &record)
{
    // Date bytes that name no day are said as read until the date is
    // touched, which then steps from the record's day for none.
    const Field day = clockDay().noDaySaidAsRead();
    // Empty when the date bytes name a real day; otherwise the text to show in place of a date.
    const QString asRead = day.unshownText(record);
    // A day read: the blank day for none is no longer one to step to.
    dateEdit->setSpecialValueText(QString());
    // Takes the blank day out of reach, so that stepping down stops at the first day the record
    // can hold.
    dateEdit->setMinimumDate(day.firstDay());
    if (!asRead.isEmpty()) {
        SpinReach::showRead(dateEdit, QDate(), asRead, day.dayForNone());
        // The weekday its Save names.
        userDateChanged(day.dayForNone());
    } else {
        const QDate date = day.decode(record).toDate();
        dateEdit->setDate(date);
        SpinReach::showRead(dateEdit, date, QString());
        userDateChanged(date);
    }
    // Through uchar, because a plain char may be signed and a byte above 127 would turn negative.
    for (int i = 0; i < 3; ++i)
        clock[i]->setValue(uchar(record.at(3 + i)));
    dateEdit->setEnabled(true);
    for (ThreadSpinBox *box : clock)
        box->setEnabled(true);
    // From here the editors and the held bytes stand for the same record, so the marks are
    // cleared: an editor left alone now sends what the device holds.
    timeHeld = record;
    for (QWidget *editor : clockEditors())
        UserMark::clear(editor);
    timeRead = true;
}

void TimePage::showNoTime()
{
    timeRead = false;
    timeHeld.clear();
    // A day said as read no longer waits for its touch.
    SpinReach::showRead(dateEdit, clockDay().firstDay(), QString());
    dateEdit->setSpecialValueText(QStringLiteral(" "));
    // The minimum has to move down before setDate can reach the blank day. If it stayed at 1
    // January 2000, that real day would be the one shown blank, not 31 December 1999.
    dateEdit->setMinimumDate(clockDay().firstDay().addDays(-1));
    dateEdit->setDate(dateEdit->minimumDate());
    // The blank day names no weekday (each move of the date named one).
    weekdayLabel->setText(QString());
    dateEdit->setEnabled(false);
    for (ThreadSpinBox *box : clock) {
        box->setValue(0);
        box->setEnabled(false);
    }
}

// The read step uses it to load the page, saveLocation to read back what it wrote. firstRead only
// decides in showLocation whether all marks go or just those the save has dealt with.
bool TimePage::readGeographicLocation(bool firstRead)
{
    BusReply reply = call(TimeOps::readLocation);
    if (!check(reply, TimeOps::readLocation)) {
        QMetaObject::invokeMethod(this, [this] { showNoLocation(); }, Qt::QueuedConnection);
        return false;
    }
    const QByteArray content = reply.content().left(locationReplyLength);
    QMetaObject::invokeMethod(this, [this, content, firstRead] { showLocation(content, firstRead); },
                              Qt::QueuedConnection);
    return true;
}

void TimePage::showLocation(const QByteArray &reply, bool firstRead)
{
    // The reply is two parts in one: the record that can be saved, and after it the times for the
    // sun and prayer labels. Only the first part is kept as held.
    const QByteArray record = reply.left(locationLength);
    const QByteArray times = reply.mid(locationLength);
    const Location location = decodeLocation(record);
    // Everything is enabled first; the two slot calls further down then turn off what the method
    // and the daylight saving box do not use. The other way round, this loop would undo them.
    for (QWidget *input : locationInputs())
        input->setEnabled(true);
    latitudeSign->setCurrentIndex(location.latitude.negative ? 1 : 0);
    longitudeSign->setCurrentIndex(location.longitude.negative ? 1 : 0);
    const std::pair<QLineEdit *, int> shownNumbers[] = {
        {latitudeDegrees, location.latitude.degrees}, {latitudeMinutes, location.latitude.minutes},
        {longitudeDegrees, location.longitude.degrees}, {longitudeMinutes, location.longitude.minutes}};
    // A number past its limit is shown as the device gave it, for example 120 latitude degrees and
    // not 90. The function handed over is there to cap it once the user takes the field over.
    for (const auto &shown : shownNumbers)
        SpinReach::showRead(shown.first, QString::number(shown.second),
                            [this, field = shown.first] { capCoordinate(field); });
    // A zone, an angle or a difference no entry names is said as read.
    ChoiceReach::showRead(timeZoneCombo, findExact(timeZoneCombo, location.zone), location.zone);
    prayerTimeBox->setChecked(location.prayerTimes);
    (location.hanafi ? hanafiAsr : standardAsr)->setChecked(true);
    // Gives a raw byte of the record as 0 to 255, or 0 for an offset past its end, so a short
    // record does not read out of bounds.
    const auto code = [&record](int offset) { return offset < record.size() ? int(uchar(record.at(offset))) : 0; };
    // A method no radio names (0, or past 7) is said as read, none ticked.
    ChoiceReach::showRead(methodGroup, location.method > 0 ? location.method : -1, QString::number(code(9)), methodSaid);
    // The raw code goes along as text, so that a code without an entry still shows its number.
    ChoiceReach::showRead(fajr6Box, angleChoice(code(10)), QString::number(code(10)));
    ChoiceReach::showRead(isha6Box, angleChoice(code(11)), QString::number(code(11)));
    ChoiceReach::showRead(fajr7Box, angleChoice(code(12)), QString::number(code(12)));
    ChoiceReach::showRead(differenceBox, differenceChoice(code(13)), QString::number(code(13)));
    radioButtonPrayerTimeMethod3_clicked();
    dhuhrBox->setValue(location.dhuhr);
    maghribBox->setValue(location.maghrib);
    daylightSavingBox->setChecked(location.daylightSaving);
    // Called directly, since the box sends no toggled signal when its state stays the same. After
    // the enabling above, the shift dates would otherwise stay open with daylight saving off.
    checkBoxPrayerTimeMethod1_toggled(location.daylightSaving);
    shiftDates[0]->setValue(location.beforeMonth);
    shiftDates[1]->setValue(location.beforeDay);
    shiftDates[2]->setValue(location.afterMonth);
    shiftDates[3]->setValue(location.afterDay);
    prayerTimesLabel->setText(prayerTimesText(times));
    sunriseLabel->setText(sunriseText(times));
    sunsetLabel->setText(sunsetText(times));
    locationHeld = record;
    // The editors show what the device holds: only an edit typed while the
    // save ran stays the user's.
    for (const LocationEditor &value : locationEditors()) {
        // On the read after a save a mark goes only if its serial is still the one locationToSave
        // stored. An editor typed in since then has a newer serial, keeps its mark and is sent by
        // the next save.
        for (QWidget *editor : value.editors) {
            if (firstRead)
                UserMark::clear(editor);
            else
                UserMark::clearIf(editor, locationSerials.value(editor));
        }
    }
    // The picks are now part of the held record. Left in place, they would make their bytes count
    // as touched in each later save.
    locationChosen.clear();
    locationRead = true;
}

void TimePage::saveTime()
{
    const QByteArray record = pendingTime;
    // On failure the held bytes and marks stay as they are, so the next Save sends the same edits
    // again.
    if (!check(call(TimeOps::writeTime, record), TimeOps::writeTime))
        return;
    // The device holds what was sent: an edit typed while it went stays.
    QMetaObject::invokeMethod(this, [this, record, serials = pendingTimeSerials] {
        // Cut to the six bytes a read gives, without what putWeekday added, so that held records
        // have one form wherever they come from.
        timeHeld = record.left(6);
        const QVector<QWidget *> editors = clockEditors();
        for (int i = 0; i < editors.size(); ++i)
            UserMark::clearIf(editors.at(i), serials.value(i));
    }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void TimePage::saveLocation()
{
    // The read follows only a write that passed, and success is reported only when both did.
    // Reading back also brings the sun and prayer times, which are not in the record written. If
    // that read fails, the location is blanked and has to be read again before another save.
    if (check(call(TimeOps::writeLocation, pendingLocation), TimeOps::writeLocation) && readGeographicLocation(false))
        report(QStringLiteral("Success!"), InfoSuccess);
}
