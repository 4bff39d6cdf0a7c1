/*
 * Page with a table of a device's light schedules and an editor for the selected one. Jobs run on
 * a worker thread: captureInputs copies the shown model and the inputs, the job talks to the
 * device and changes only that copy, and run() queues the result to the GUI thread, where
 * install() brings it to the table and editor. The key channel and schedule in the model say which
 * schedule Modify and Delete act on. A generation counter drops results of jobs started before the
 * page was emptied. The declared numbering and colour kind decide buttons, columns and record
 * layout.
 */
#include "schedulelistpage.h"

#include "colourconversions.h"
#include "globals.h"
#include "sliderreadout.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <set>

namespace {

// A colour byte of the record, 0xFF where the record has none.
int colourByte(const LightScheduleRecord &record, int index)
{
    // The cast keeps a byte of 0xFF from becoming -1 where char is signed, so the comparisons with
    // 0xFF hold.
    return index < record.colour.size() ? uchar(record.colour.at(index)) : 0xFF;
}

// A list cell's kelvin of a step, bare; the step where the formula leaves none.
QString kelvinCell(int step)
{
    const int kelvin = kelvinFromStep(step);
    return kelvin > 0 ? QString::number(kelvin) : kelvinText(kelvin);
}

QPalette swatchPalette(const QColor &colour)
{
    QPalette palette = windowPaletteBlack;
    palette.setBrush(QPalette::All, QPalette::Window, colour);
    return palette;
}

} // namespace

// The numbering decides the buttons: FirstFree has Reset, Add and Modify and finds a number by
// itself, the other numbering has four schedule radio buttons and one Save. The colour kind
// decides the last two columns and whether there is a white slider, which is why the other methods
// test whiteSlider before using it.
ScheduleListPage::ScheduleListPage(const Member &declared, QWidget *parent)
    : DevicePage(parent)
    , member(declared)
{
    nameTabPage(member.className);
    const bool rgbw = member.colour == Colour::Rgbw;
    QStringList headers{tr("Channel NO."), tr("Comment"), tr("Schedule NO."), tr("TimePoint"), tr("DayOfWeek"),
                        tr("Level")};
    headers << (rgbw ? QStringList{tr("Temperature"), tr("RGBW")} : QStringList{tr("Hue/Temperature"), tr("Saturation")});
    QHBoxLayout *page = buildScheduleColumns(this, buildDeviceSelector(), headers,
                                             {100, 120, 100, 120, 180, 50, rgbw ? 120 : 150}, scheduleTable);

    const bool firstFree = member.numbering == Numbering::FirstFree;
    configGroup = new QGroupBox(firstFree ? QString() : tr("Schedule Configuration"), this);
    auto *grid = new QGridLayout(configGroup);
    grid->setSpacing(20);
    auto *channelRow = new QHBoxLayout;
    channelRow->addWidget(new QLabel(tr("Channel NO:"), configGroup));
    channelEdit = new QLineEdit(configGroup);
    channelRow->addWidget(channelEdit, 1);
    grid->addLayout(channelRow, 0, 0);
    if (!firstFree) {
        auto *numbers = new QHBoxLayout;
        auto *group = new QButtonGroup(this);
        for (int i = 0; i < 4; ++i) {
            auto *button = new QRadioButton(tr("Schedule %1").arg(i + 1), configGroup);
            group->addButton(button, i);
            scheduleButtons << button;
            numbers->addWidget(button);
        }
        scheduleButtons.first()->setChecked(true);
        grid->addLayout(numbers, 1, 0);
    }
    editor = new ScheduleEditor(configGroup, true);
    editor->setJobRunning([this] { return isThreadRunning(); });
    grid->addWidget(editor, 2, 0);

    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    // The three form radios sit in separate group boxes, and Qt makes radio buttons exclusive only
    // among siblings, so this group ties them together.
    auto *forms = new QButtonGroup(this);
    // The forms take grid rows 3 to 5, which gives them the ids 0 to 2. Checking a radio by code
    // emits no clicked signal, so applyForm runs here for the user's choice only; code that checks
    // a form sets the sliders itself.
    const auto formGroup = [&](const QString &title, QRadioButton *&radio, int row) {
        auto *group = new QGroupBox(title, configGroup);
        auto *line = new QHBoxLayout(group);
        radio = new QRadioButton(title, group);
        forms->addButton(radio, row - 3);
        line->addWidget(radio);
        grid->addWidget(group, row, 0);
        connect(radio, &QRadioButton::clicked, this, [this] { applyForm(); });
        return line;
    };
    // A 0 to 100 slider and the label of its value.
    const auto sliderRow = [&](QHBoxLayout *line, QSlider *&slider, QLabel *&label) {
        slider = new QSlider(Qt::Horizontal, configGroup);
        slider->setRange(0, 100);
        label = new QLabel(configGroup);
        label->setPalette(valuePalette);
        line->addWidget(slider, 1);
        line->addWidget(label);
    };
    QHBoxLayout *line = formGroup(tr("Brightness Level"), brightnessForm, 3);
    sliderRow(line, brightnessSlider, brightnessLabel);
    line = formGroup(tr("Temperature"), temperatureForm, 4);
    sliderRow(line, temperatureSlider, temperatureLabel);
    line = formGroup(rgbw ? tr("RGBW") : tr("HSL"), colourForm, 5);
    colourSwatch = new QLabel(configGroup);
    colourSwatch->setFixedSize(36, 36);
    colourSwatch->setAutoFillBackground(true);
    colourSwatch->setPalette(windowPaletteBlack);
    colourSwatch->installEventFilter(this);
    if (rgbw) {
        line->addWidget(new QLabel(tr("RGB:"), configGroup));
        line->addWidget(colourSwatch);
        line->addWidget(new QLabel(tr("White:"), configGroup));
        sliderRow(line, whiteSlider, whiteLabel);
        whiteReadout = new SliderReadout(whiteSlider, whiteLabel, [](int value) { return QString::number(value); });
    } else {
        line->addWidget(colourSwatch);
        line->addStretch(1);
    }
    brightnessForm->setChecked(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const auto button = [&](const QString &text) {
        auto *push = new QPushButton(text, configGroup);
        buttons->addWidget(push);
        return push;
    };
    if (firstFree) {
        connect(button(tr("Reset")), &QPushButton::clicked, this, &ScheduleListPage::pushButtonReset_clicked);
        addButton = button(tr("Add"));
        modifyButton = button(tr("Modify"));
        connect(addButton, &QPushButton::clicked, this, &ScheduleListPage::pushButtonAdd_clicked);
        connect(modifyButton, &QPushButton::clicked, this, &ScheduleListPage::pushButtonModify_clicked);
    } else {
        saveButton = button(tr("Save"));
        connect(saveButton, &QPushButton::clicked, this, &ScheduleListPage::pushButtonSchedule_clicked);
    }
    deleteButton = button(tr("Delete"));
    connect(deleteButton, &QPushButton::clicked, this, &ScheduleListPage::pushButtonDelete_clicked);
    grid->addLayout(buttons, 6, 0);
    grid->setRowStretch(7, 1);
    page->addWidget(configGroup, 1);

    // Setting the text emits the signal again, but the number is then at the limit and the second
    // call does nothing. Text that is no number counts as 0 and is turned into 1 only when editing
    // ends, so the field may be empty while the user types.
    connect(channelEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.toInt() > member.channelLimit)
            channelEdit->setText(QString::number(member.channelLimit));
    });
    connect(channelEdit, &QLineEdit::editingFinished, this, [this] {
        if (channelEdit->text().toInt() < 1)
            channelEdit->setText(QStringLiteral("1"));
    });
    brightnessReadout = new SliderReadout(brightnessSlider, brightnessLabel,
                                          [](int value) { return QString::asprintf("%d%%", value); });
    temperatureReadout = new SliderReadout(temperatureSlider, temperatureLabel,
                                           [](int value) { return kelvinText(kelvinFromPosition(value)); });
    connect(scheduleTable, &QTableWidget::itemClicked, this, &ScheduleListPage::scheduleTableWidgetItemClicked);
    // The menu deletes the schedule shown, not the row under the cursor.
    scheduleTable->setContextMenuPolicy(Qt::CustomContextMenu);
    // A new menu is made for each request and deletes itself when it closes.
    connect(scheduleTable, &QWidget::customContextMenuRequested, this, [this] {
        auto *menu = new QMenu(scheduleTable);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QAction *remove = menu->addAction(tr("&Delete Selected Schedule"), this, &ScheduleListPage::onDeleteSelected);
        remove->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
        menu->popup(QCursor::pos());
    });
    connect(this, &MyDialog::dlgChanged, this, &ScheduleListPage::setDlgChanged);
    for (QWidget *light : levelEditors() + colourEditors())
        UserMark::watch(light);

    // Over a list not read whole nothing of a schedule takes input.
    QVector<QWidget *> inputs = editor->inputs();
    inputs << channelEdit << brightnessForm << temperatureForm << colourForm;
    for (QRadioButton *button : qAsConst(scheduleButtons))
        inputs << button;
    keepEditorsUntilRead(inputs, [this] { return shown.read; }, [this] { editor->settleInputs(); });
    addReadStep([this] { return readSchedules(); });
    // These are the numbers the click handlers pass to startJob. 2 saves in both numberings, but 3
    // is Modify with FirstFree and Delete otherwise; pushButtonDelete_clicked makes the same
    // choice, so the two places have to change together.
    addJob(2, [this] { saveJob(member.numbering == Numbering::ByRadioButton); });
    if (firstFree) {
        addJob(3, [this] { modifyJob(); });
        addJob(4, [this] { deleteJob(); });
    } else {
        addJob(3, [this] { deleteJob(); });
    }
}

ScheduleListPage::~ScheduleListPage()
{
    // The job fills this page's model: join it before the members go.
    threadStop();
}

QStringList ScheduleListPage::rowTexts(const LightScheduleRecord &record, Colour colour)
{
    const QString timeText = ScheduleCodec::timeText(record);
    if (colour == Colour::Rgbw) {
        // A first byte with any of the others 0xFF is a temperature; all four a colour.
        QString temperature = tr("N/A");
        QString rgbwText = tr("N/A");
        const int first = colourByte(record, 0);
        // A first byte of 0xFF leaves both cells at N/A. The percents of a colour are scaled to 0
        // to 255 by integer division, so 100 becomes 255 and 50 becomes 127.
        if (first != 0xFF) {
            if (colourByte(record, 1) == 0xFF || colourByte(record, 2) == 0xFF || colourByte(record, 3) == 0xFF)
                temperature = kelvinCell(first);
            else
                rgbwText = ScheduleCodec::rgbwText(first * 255 / 100, colourByte(record, 1) * 255 / 100,
                                                   colourByte(record, 2) * 255 / 100, colourByte(record, 3) * 255 / 100);
        }
        return {timeText, ScheduleCodec::dayText(record.days), QString::asprintf("%d%%", record.level), temperature,
                rgbwText};
    }
    // Hue byte 30 with saturation 0xFF is a temperature of step 30, and the saturation cell says
    // N/A. Hue 30 with saturation 120 shows both numbers, and 0xFF in both bytes shows N/A twice.
    const int hue = colourByte(record, 0);
    const int saturation = colourByte(record, 1);
    QString hueText = tr("N/A");
    if (hue != 0xFF)
        hueText = saturation == 0xFF ? kelvinCell(hue) : QString::number(hue);
    return {timeText, ScheduleCodec::dayText(record.days), QString::asprintf("%d%%", record.level), hueText,
            saturation == 0xFF ? tr("N/A") : QString::number(saturation)};
}

// Caps only the number the page works with and leaves the wire bytes as they came. A level byte of
// 150 shows as 100% in the table, while showColour still tells 150 and a save with the level
// untouched sends 150 again.
LightScheduleRecord ScheduleListPage::asRead(LightScheduleRecord record)
{
    record.level = qMin(record.level, 100);
    return record;
}

// Gives the lowest free number, counted from 1, or 0 when none is free or the limit is 0. With
// indexes 0 and 2 used and a limit of 4 the answer is 2. The set makes two records with the same
// index count once.
int ScheduleListPage::nextFreeScheduleNo(const QVector<LightScheduleRecord> &records, int channelIndex, int limit)
{
    std::set<int> used;
    for (const LightScheduleRecord &record : records) {
        if (record.channelIndex == channelIndex)
            used.insert(record.scheduleIndex);
    }
    if (limit <= 0 || int(used.size()) >= limit)
        return 0;
    // Fewer than limit indexes are in use here, so one of the numbers from 1 to limit is bound to
    // be free.
    for (int number = 1; number <= limit; ++number) {
        if (!used.count(number - 1))
            return number;
    }
    return 0;
}

void ScheduleListPage::pickColour(const QColor &colour)
{
    // A level of 50 is shown as component 127, which is 49.8 percent; rounding down would give
    // back 49.
    if (member.colour == Colour::Rgbw) {
        // Rounded up, so the colour a level shows comes back as that level.
        red = ScheduleCodec::componentToLevel(colour.red());
        green = ScheduleCodec::componentToLevel(colour.green());
        blue = ScheduleCodec::componentToLevel(colour.blue());
        setSwatch(colour);
        return;
    }
    // A lightness of 120 is level 100, and anything above stays at 100. A lightness of 60 becomes
    // level 50, which showColour turns back into 60. Hue and saturation are cut to eight bits
    // because each has one byte in the record.
    float h = 0, s = 0, l = 0;
    rgbToHsl240(colour.red(), colour.green(), colour.blue(), h, s, l);
    colourLevel = qMin(100, int(l * 100 / 120));
    colourHue = int(h) & 0xFF;
    colourSaturation = int(s) & 0xFF;
    setSwatch(colour);
}

void ScheduleListPage::setSwatch(const QColor &colour)
{
    colourSwatch->setPalette(colour.isValid() ? swatchPalette(colour) : windowPaletteBlack);
}

// The dialog starts from the colour the swatch shows now. Outside the colour form a press opens
// nothing, as edited() would not use the colour. The mark is set here because pickColour sets
// none, and without it wireOf would send the held bytes.
bool ScheduleListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == colourSwatch && event->type() == QEvent::MouseButtonPress && colourForm->isChecked()) {
        const QColor colour = UserPrompt::colour(colourSwatch->palette().color(QPalette::Window), this);
        if (colour.isValid()) {
            pickColour(colour);
            UserMark::mark(colourSwatch);
        }
    }
    return DevicePage::eventFilter(watched, event);
}

// Sets the inputs right for the form checked: what the form does not use is disabled and emptied,
// so no value of the form left behind returns later. The brightness survives a change between
// temperature and RGBW, but is emptied for an HSL colour, whose level comes from colourLevel.
void ScheduleListPage::applyForm()
{
    // An HSL colour carries its own lightness; an RGBW colour goes with the level.
    const bool hsl = member.colour == Colour::Hsl;
    // Before the list was read the sliders would show levels nobody read.
    const bool read = shown.read;
    brightnessSlider->setEnabled(read && (!hsl || !colourForm->isChecked()));
    temperatureSlider->setEnabled(read && temperatureForm->isChecked());
    if (whiteSlider)
        whiteSlider->setEnabled(read && colourForm->isChecked());
    if (hsl && colourForm->isChecked())
        brightnessReadout->showRead(0);
    if (!temperatureForm->isChecked())
        temperatureReadout->showRead(0);
    if (!colourForm->isChecked()) {
        colourLevel = colourHue = colourSaturation = 0;
        red = green = blue = 0;
        if (whiteSlider)
            whiteReadout->showRead(0);
        colourSwatch->setPalette(windowPaletteBlack);
    }
}

// Empties the inputs but leaves the key and the table alone, so after a Reset the model still
// names the schedule that Modify and Delete act on. The editor holds no record afterwards, so the
// next save takes all its bytes from the inputs.
void ScheduleListPage::resetEditor()
{
    if (member.numbering == Numbering::FirstFree)
        configGroup->setTitle(QString());
    channelEdit->blockSignals(true);
    channelEdit->clear();
    channelEdit->blockSignals(false);
    editor->clear();
    brightnessReadout->showRead(0);
    temperatureReadout->showRead(0);
    if (whiteSlider)
        whiteReadout->showRead(0);
    colourLevel = colourHue = colourSaturation = 0;
    red = green = blue = 0;
    colourSwatch->setPalette(windowPaletteBlack);
    // The form a record showed is no longer any record's: back at rest.
    brightnessForm->setChecked(true);
    for (QWidget *light : levelEditors() + colourEditors())
        UserMark::clear(light);
    // A new schedule is given once the device's list was read; before, the
    // numbers would only show values nobody read.
    editor->enableNumbers(shown.read);
    // Comes last because it reads which form is checked, and that was only just put back to
    // brightness.
    applyForm();
}

void ScheduleListPage::pushButtonReset_clicked()
{
    resetEditor();
}

// An empty text or one that is no number gives 0, which checkEdit refuses.
int ScheduleListPage::inputChannel() const
{
    return channelEdit->text().toInt();
}

// RGBW records have four colour bytes and HSL records two. Neither layout has an enable byte, so
// the editor's hidden Enable box has no part in what this page sends.
ScheduleLayout ScheduleListPage::layout() const
{
    return member.colour == Colour::Rgbw ? ScheduleLayout::twelve() : ScheduleLayout::ten();
}

// Checks the inputs before a job is started; the jobs rely on this and do not check again. Modify
// also needs the key's row in the table and an unchanged channel, because modifyJob writes to the
// key and not to the channel typed: with channel 2 shown and 3 typed it is refused.
bool ScheduleListPage::checkEdit(bool modify)
{
    // Before the device's schedules are known a new one could land on one of
    // them; a row left from a read cut short is no ground for a Modify.
    if (!shown.read) {
        report(notReadYet);
        return false;
    }
    if (modify) {
        if (scheduleTable->QTableWidget::rowCount() == 0) {
            report(tr("No schedules,please add schedule in the first!"));
            return false;
        }
        if (tableRow(shown.keyChannel, shown.keySchedule) < 0) {
            report(tr("Please select the schedule you want to modify!"));
            return false;
        }
    }
    // A channel the device has: 1 up to the count it reported.
    if (inputChannel() < 1 || inputChannel() > shown.channels) {
        report(tr("Please input valid channel no!"));
        return false;
    }
    if (modify && inputChannel() != shown.keyChannel) {
        report(tr("Channel no is invalid,can not be modified,please input valid channel no!"));
        return false;
    }
    const ScheduleEditor::Values values = editor->values();
    if (!values.timeBaseGiven()) {
        report(tr("Please select mode!"));
        return false;
    }
    if (!values.days) {
        report(tr("Please select day of week!"));
        return false;
    }
    return true;
}

void ScheduleListPage::pushButtonSchedule_clicked()
{
    if (checkEdit(false))
        startJob(2);
}

void ScheduleListPage::pushButtonAdd_clicked()
{
    if (!checkEdit(false))
        return;
    // The number is only tested for here, against the list shown; saveJob works it out again from
    // its own copy of that list.
    if (!nextFreeScheduleNo(shown.records, inputChannel() - 1, shown.limit)) {
        report(QStringLiteral("Can not be more than %1 schedules").arg(shown.limit));
        return;
    }
    startJob(2);
}

void ScheduleListPage::pushButtonModify_clicked()
{
    if (checkEdit(true))
        startJob(3);
}

void ScheduleListPage::onDeleteSelected()
{
    pushButtonDelete_clicked();
}

void ScheduleListPage::pushButtonDelete_clicked()
{
    if (!shown.read) {
        report(notReadYet);
        return;
    }
    // The key outlives clearFields, so a key alone does not prove that its schedule is still
    // listed; the row itself is looked up.
    if (tableRow(shown.keyChannel, shown.keySchedule) < 0) {
        report(tr("Please add schedule!"));
        return;
    }
    startJob(member.numbering == Numbering::FirstFree ? 4 : 3);
}

// The new generation makes run() drop whatever an earlier job still brings back. The limit and the
// key are carried over, so the next read can show the same schedule again. The model has to be
// replaced before resetEditor, which enables the inputs by shown.read.
void ScheduleListPage::clearFields()
{
    ++generation;
    const int limit = shown.limit;
    const int channel = shown.keyChannel;
    const int schedule = shown.keySchedule;
    shown = Model();
    shown.limit = limit;
    shown.keyChannel = channel;
    shown.keySchedule = schedule;
    resetEditor();
    scheduleTable->QTableWidget::setRowCount(0);
}

// Takes everything a job needs from the page, so that later clicks and edits do not reach a
// running job. The outcome starts as None and stays so when a job gives up early, and run() then
// installs nothing.
void ScheduleListPage::captureInputs(int job)
{
    work = shown;
    jobGeneration = generation;
    outcome = Outcome::None;
    Q_UNUSED(job)
    inputs.time = editor->values();
    inputs.channel = inputChannel();
    // Without radio buttons this stays 1 and goes unused, since saveJob then looks for a free
    // number.
    inputs.schedule = 1;
    for (int i = 0; i < scheduleButtons.size(); ++i)
        inputs.schedule = scheduleButtons.at(i)->isChecked() ? i + 1 : inputs.schedule;
    // 0 is brightness alone, 1 a temperature and 2 a colour; edited() branches on these numbers.
    inputs.form = temperatureForm->isChecked() ? 1 : colourForm->isChecked() ? 2 : 0;
    inputs.brightness = brightnessSlider->value();
    inputs.temperature = temperatureSlider->value();
    inputs.colourLevel = colourLevel;
    inputs.colourHue = colourHue;
    inputs.colourSaturation = colourSaturation;
    inputs.red = red;
    inputs.green = green;
    inputs.blue = blue;
    inputs.white = whiteSlider ? whiteSlider->value() : 0;
    const auto touched = [](const QVector<QWidget *> &editors) {
        return std::any_of(editors.cbegin(), editors.cend(), [](const QWidget *one) { return UserMark::isMarked(one); });
    };
    inputs.levelTouched = touched(levelEditors());
    inputs.colourTouched = touched(colourEditors());
}

// Makes the record as the inputs alone would have it; wireOf decides afterwards which of its level
// and colour bytes are sent. Channel and schedule are numbers from 1, while the record holds
// indexes from 0.
LightScheduleRecord ScheduleListPage::edited(int channel, int schedule) const
{
    LightScheduleRecord record = inputs.time.record(channel - 1, schedule - 1);
    if (member.colour == Colour::Rgbw) {
        record.level = inputs.brightness;
        // The slider runs against the step: position 0 gives step 100, position 30 gives (3800 -
        // 1140) / 38 = 70 and position 100 gives 0. In the colour form the leading empty
        // QByteArray makes each plus append a byte; without it the chars would be added up as
        // integers.
        if (inputs.form == 1)
            record.colour = char((3800 - inputs.temperature * 3800 / 100) / 38) + QByteArray(3, char(0xFF));
        else if (inputs.form == 2)
            record.colour = QByteArray() + char(inputs.red) + char(inputs.green) + char(inputs.blue) + char(inputs.white);
        else
            record.colour = QByteArray(4, char(0xFF));
        return record;
    }
    // The second colour byte tells the kinds apart: 0xFF after a step is a temperature, another
    // value after a hue is a saturation, and 0xFF twice is brightness alone. Only the colour form
    // takes its level from colourLevel instead of the slider.
    switch (inputs.form) {
    case 1:
        record.level = inputs.brightness;
        record.colour = QByteArray(1, char((3800 - inputs.temperature * 3800 / 100) / 38)) + char(0xFF);
        break;
    case 2:
        record.level = inputs.colourLevel;
        record.colour = QByteArray(1, char(inputs.colourHue)) + char(inputs.colourSaturation);
        break;
    default:
        record.level = inputs.brightness;
        record.colour = QByteArray(2, char(0xFF));
    }
    return record;
}

// Fills work with records first and rows second, and sets work.read only when both are complete. A
// failed readAll leaves the outcome at None, so nothing is installed; a failed comment gives
// ReadCut, on which install() gives up the key.
bool ScheduleListPage::readSchedules()
{
    work.records.clear();
    work.rows.clear();
    ScheduleHeader header;
    // The radio buttons name the schedule themselves, so only FirstFree takes its limit from the
    // device.
    const auto takeLimit = [this](const ScheduleHeader &reply) {
        if (member.numbering == Numbering::FirstFree)
            work.limit = reply.schedulesPerChannel;
        return true;
    };
    if (!ScheduleCodec::readAll(*this, layout(), 0xFF, work.records, header, takeLimit))
        return false;
    // A schedule of a channel the device does not have (an index at or past
    // the channel count the device reports, 255 among them) is not taken:
    // no row, no comment asked.
    work.channels = header.channelCount;
    std::set<int> channels;
    // Runs backwards, because a removal shifts the records behind it, and those have been checked
    // already.
    for (int i = work.records.size() - 1; i >= 0; --i) {
        if (work.records.at(i).channelIndex >= work.channels)
            work.records.remove(i);
    }
    // The set holds each channel once and in ascending order: a channel with three schedules costs
    // one comment read, and its rows stand together.
    for (LightScheduleRecord &record : work.records) {
        record = asRead(record);
        channels.insert(record.channelIndex);
    }
    // The rows stand only as a whole list: a comment that does not come
    // leaves none of the rows read before it.
    QVector<Row> rows;
    for (int channelIndex : channels) {
        QString comment;
        if (!ScheduleCodec::readComment(*this, ScheduleOps::readEchoedChannelComment, channelIndex + 1,
                                        channelIndex + 1, comment)) {
            outcome = Outcome::ReadCut;
            return false;
        }
        for (const LightScheduleRecord &record : qAsConst(work.records)) {
            if (record.channelIndex == channelIndex)
                rows << Row{channelIndex + 1, record.scheduleIndex + 1, comment,
                            rowTexts(record, member.colour)};
        }
    }
    work.rows = rows;
    work.read = true;
    outcome = Outcome::Read;
    return true;
}

// Each change goes out as a save of one record, a deletion too. On false the calling job returns
// before it touches its copy of the list, so no change is shown that the device did not confirm.
bool ScheduleListPage::write(const QByteArray &record)
{
    const BusReply reply = call(ScheduleOps::save, ScheduleCodec::saveData({record}));
    return check(reply, ScheduleOps::save);
}

// Serves both numberings. By radio button the number is the user's and may be that of a listed
// schedule, whose row then gets new texts; otherwise it is a free number and a row is added.
void ScheduleListPage::saveJob(bool byRadio)
{
    const int channel = inputs.channel;
    const int schedule = byRadio ? inputs.schedule : nextFreeScheduleNo(work.records, channel - 1, work.limit);
    // Only the search for a free number can give 0, when the channel has none left; nothing is
    // sent then.
    if (schedule == 0)
        return;
    const LightScheduleRecord record = edited(channel, schedule);
    const QByteArray sent = wireOf(record);
    if (!write(sent))
        return;
    // What was sent is what the device holds, untouched bytes and all: the
    // row shows it as a read of it would.
    const LightScheduleRecord kept = asRead(ScheduleCodec::decode(sent, layout()));
    const QStringList texts = rowTexts(kept, member.colour);
    for (Row &row : work.rows) {
        if (byRadio && row.channel == channel && row.schedule == schedule) {
            row.texts = texts;
            ScheduleCodec::put(work.records, kept);
            outcome = Outcome::Changed;
            report(QStringLiteral("Success!"), InfoSuccess);
            return;
        }
    }
    // A row already listed keeps its comment, so only a new one needs it read from the device.
    QString comment;
    if (!ScheduleCodec::readComment(*this, ScheduleOps::readEchoedChannelComment, channel, channel, comment))
        return;
    work.rows << Row{channel, schedule, comment, texts};
    ScheduleCodec::put(work.records, kept);
    // The new schedule becomes the key, so install() selects its row and a later Modify or Delete
    // acts on it.
    work.keyChannel = channel;
    work.keySchedule = schedule;
    outcome = Outcome::Added;
    report(QStringLiteral("Success!"), InfoSuccess);
}

// Writes to the key taken along with the job and not to the channel typed; checkEdit made sure
// that the two agree. The row and the record are both replaced, as the table is filled from the
// rows and the editor from the records.
void ScheduleListPage::modifyJob()
{
    const LightScheduleRecord record = edited(work.keyChannel, work.keySchedule);
    const QByteArray sent = wireOf(record);
    if (!write(sent))
        return;
    const LightScheduleRecord kept = asRead(ScheduleCodec::decode(sent, layout()));
    for (Row &row : work.rows) {
        if (row.channel == work.keyChannel && row.schedule == work.keySchedule)
            row.texts = rowTexts(kept, member.colour);
    }
    for (LightScheduleRecord &each : work.records) {
        if (each.channelIndex == kept.channelIndex && each.scheduleIndex == kept.scheduleIndex)
            each = kept;
    }
    outcome = Outcome::Changed;
    report(QStringLiteral("Success!"), InfoSuccess);
}

// The deletion names the schedule by its indexes, so channel 3, schedule 2 goes out as 2 and 1.
// Only the record leaves the copy here; its row stays in work.rows, and install() removes it
// together with the table line.
void ScheduleListPage::deleteJob()
{
    const int channelIndex = work.keyChannel - 1;
    const int scheduleIndex = work.keySchedule - 1;
    if (!write(ScheduleCodec::deletion(channelIndex, scheduleIndex, layout())))
        return;
    for (int i = 0; i < work.records.size(); ++i) {
        if (work.records.at(i).channelIndex == channelIndex && work.records.at(i).scheduleIndex == scheduleIndex) {
            work.records.remove(i);
            break;
        }
    }
    outcome = Outcome::Deleted;
    report(QStringLiteral("Success!"), InfoSuccess);
}

void ScheduleListPage::run()
{
    // The base class runs the job, so the lines below see its finished result.
    DevicePage::run();
    // Copied by value, because the queued call runs later on the GUI thread, when work may already
    // belong to the next job.
    const Model result = work;
    const int started = jobGeneration;
    const Outcome done = outcome;
    // The generation is compared inside the call, on the GUI thread, where clearFields changes it.
    // With the page as context, Qt drops the call if the page is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, result, started, done] {
            if (started == generation && done != Outcome::None)
                install(result, done);
        },
        Qt::QueuedConnection);
}

// Takes over a job's model and brings the screen up to date. After Read and Deleted a schedule is
// loaded into the editor anew; after Added and Changed only the table is refreshed, so the inputs
// stay as the user left them.
void ScheduleListPage::install(const Model &model, Outcome done)
{
    const int deletedAt = tableRow(shown.keyChannel, shown.keySchedule);
    shown = model;
    if (done == Outcome::Deleted) {
        // The row goes; the one above it (or the new first) is shown.
        scheduleTable->removeRow(deletedAt);
        // Stepping i back after a removal keeps the row that moved up from being skipped.
        for (int i = 0; i < shown.rows.size(); ++i) {
            if (shown.rows.at(i).channel == shown.keyChannel && shown.rows.at(i).schedule == shown.keySchedule)
                shown.rows.remove(i--);
        }
        const int rows = scheduleTable->QTableWidget::rowCount();
        // Deleting row 3 shows row 2, deleting row 0 shows the new row 0, and an empty table gives
        // -1, which ends in showKey(0, 0) and an empty editor. The key is read from the cells
        // because a sorted table has another order than shown.rows.
        const int next = rows ? qMax(0, deletedAt - 1) : -1;
        const QTableWidgetItem *channel = next >= 0 ? scheduleTable->QTableWidget::item(next, 0) : nullptr;
        const QTableWidgetItem *schedule = next >= 0 ? scheduleTable->QTableWidget::item(next, 2) : nullptr;
        showKey(channel ? channel->text().toInt() : 0, schedule ? schedule->text().toInt() : 0);
        return;
    }
    fillTable();
    if (done == Outcome::ReadCut) {
        // Channel 0 stands for no schedule, so tableRow finds no row for this key.
        shown.keyChannel = shown.keySchedule = 0;
        scheduleTable->clearSelection();
        return;
    }
    if (done == Outcome::Read) {
        if (shown.rows.isEmpty())
            return showKey(0, 0);
        // The schedule shown before the read is shown again if the device still has it; otherwise
        // the first one read takes its place.
        if (tableRow(shown.keyChannel, shown.keySchedule) < 0) {
            shown.keyChannel = shown.rows.first().channel;
            shown.keySchedule = shown.rows.first().schedule;
        }
        showKey(shown.keyChannel, shown.keySchedule);
        return;
    }
    const int row = tableRow(shown.keyChannel, shown.keySchedule);
    if (row >= 0)
        scheduleTable->selectRow(row);
    // showKey does not run for an added schedule, so the title with the number it was given is set
    // here.
    if (done == Outcome::Added && member.numbering == Numbering::FirstFree)
        configGroup->setTitle(QStringLiteral("Schedule %1").arg(shown.keySchedule));
}

void ScheduleListPage::fillTable()
{
    // Sorting is off while cells are set: QTableWidget moves a row as soon as its cell in the sort
    // column changes, and the row number held in at would then belong to another schedule.
    QTableWidget *table = scheduleTable;
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    // Rows already in the table keep their place (a sort); new ones go last.
    for (const Row &row : qAsConst(shown.rows)) {
        int at = tableRow(row.channel, row.schedule);
        if (at < 0) {
            at = table->rowCount();
            table->insertRow(at);
        }
        const QStringList texts = QStringList{QString::number(row.channel), row.comment,
                                              QString::number(row.schedule)}
                                  + row.texts;
        for (int column = 0; column < texts.size(); ++column)
            scheduleTable->setCellText(at, column, texts.at(column));
    }
    table->setSortingEnabled(sorting);
}

// Finds a row by the numbers in its cells, channel in column 0 and schedule in column 2, since
// sorting can change where a row stands. Gives -1 when there is none.
int ScheduleListPage::tableRow(int channel, int schedule) const
{
    if (channel <= 0)
        return -1;
    for (int row = 0; row < scheduleTable->QTableWidget::rowCount(); ++row) {
        const QTableWidgetItem *first = scheduleTable->QTableWidget::item(row, 0);
        const QTableWidgetItem *number = scheduleTable->QTableWidget::item(row, 2);
        if (first && number && first->text().toInt() == channel && number->text().toInt() == schedule)
            return row;
    }
    return -1;
}

// A missing item or cell leaves the number at 0, which showKey takes as no schedule and answers
// with an empty editor.
void ScheduleListPage::scheduleTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() ? item->row() : -1;
    const QTableWidgetItem *channel = row >= 0 ? scheduleTable->QTableWidget::item(row, 0) : nullptr;
    const QTableWidgetItem *schedule = row >= 0 ? scheduleTable->QTableWidget::item(row, 2) : nullptr;
    const int channelNumber = channel ? channel->text().toInt() : 0;
    const int scheduleNumber = schedule ? schedule->text().toInt() : 0;
    // The schedule shown is not reloaded, so its edits stay.
    if (channelNumber == shown.keyChannel && scheduleNumber == shown.keySchedule && channelNumber)
        return;
    showKey(channelNumber, scheduleNumber);
}

// Makes a schedule the key and loads it into the editor. The key is set and the editor emptied
// even when no row is found, so (0, 0) shows nothing. The title comes after resetEditor, which
// would empty it again.
void ScheduleListPage::showKey(int channel, int schedule)
{
    shown.keyChannel = channel;
    shown.keySchedule = schedule;
    resetEditor();
    const int row = tableRow(channel, schedule);
    if (row < 0)
        return;
    scheduleTable->selectRow(row);
    if (member.numbering == Numbering::FirstFree)
        configGroup->setTitle(QStringLiteral("Schedule %1").arg(schedule));
    // The pointer leads into shown.records, so that list must not change until the record has been
    // shown.
    const LightScheduleRecord *record = ScheduleCodec::find(shown.records, channel - 1, schedule - 1);
    if (!record)
        return;
    channelEdit->setText(QString::number(channel));
    if (!scheduleButtons.isEmpty())
        scheduleButtons.value(record->scheduleIndex, scheduleButtons.first())->setChecked(true);
    editor->show(*record);
    showColour(*record);
    // Showing the record is no edit.
    for (QWidget *light : levelEditors() + colourEditors())
        UserMark::clear(light);
}

// The form radios are in this list and in colourEditors(), because another form changes both what
// the level comes from and what the colour bytes mean. The temperature slider touches the colour
// bytes only.
QVector<QWidget *> ScheduleListPage::levelEditors() const
{
    QVector<QWidget *> editors{brightnessForm, temperatureForm, colourForm, brightnessSlider};
    // An HSL colour carries its own lightness, the level.
    if (member.colour == Colour::Hsl)
        editors << colourSwatch;
    return editors;
}

QVector<QWidget *> ScheduleListPage::colourEditors() const
{
    QVector<QWidget *> editors{brightnessForm, temperatureForm, colourForm, temperatureSlider, colourSwatch};
    if (whiteSlider)
        editors << whiteSlider;
    return editors;
}

QByteArray ScheduleListPage::wireOf(const LightScheduleRecord &record) const
{
    // While a record is shown the level and the colour bytes come back as
    // held; those the user touched go out as the inputs make them.
    QByteArray out = inputs.time.wire(record, layout());
    // Moving only the brightness slider replaces the level byte at offset 7 and leaves the colour
    // bytes from offset 8 on as held. With no record held, the bytes above are already the built
    // ones and the replacements change nothing.
    const QByteArray built = ScheduleCodec::encode(record, layout());
    const int level = layout().level().offset();
    if (inputs.levelTouched)
        out.replace(level, 1, built.mid(level, 1));
    if (inputs.colourTouched)
        out.replace(layout().colourOffset(), layout().colourBytes, built.mid(layout().colourOffset(), layout().colourBytes));
    return out;
}

void ScheduleListPage::showColour(const LightScheduleRecord &record)
{
    const bool rgbw = member.colour == Colour::Rgbw;
    const int b[4] = {colourByte(record, 0), colourByte(record, 1), colourByte(record, 2), colourByte(record, 3)};
    // A record that fits neither of the other forms stays with brightness; as long as nothing is
    // touched, its colour bytes still go back as held.
    QRadioButton *form = brightnessForm;
    if (rgbw) {
        // The editor asks more of a form than the table does: a first byte
        // with only some of the others 0xFF is neither here.
        if (b[0] != 0xFF && b[1] == 0xFF && b[2] == 0xFF && b[3] == 0xFF)
            form = temperatureForm;
        else if (b[0] != 0xFF && b[1] != 0xFF && b[2] != 0xFF && b[3] != 0xFF)
            form = colourForm;
    } else if (b[0] != 0xFF) {
        form = b[1] == 0xFF ? temperatureForm : colourForm;
    }
    form->setChecked(true);
    // An HSL colour carries its own lightness; every other form goes with the level.
    const bool ownLightness = !rgbw && form == colourForm;
    // A level past 100 (held as 100) is told as it came, the slider at its end.
    const Field level = layout().level();
    if (!ownLightness)
        brightnessReadout->showRead(record.wire.size() >= level.end() ? level.decode(record.wire).toInt() : record.level);
    else
        brightnessReadout->follow();
    if (form == temperatureForm) {
        // The reverse of edited(): step 70 gives position 30. A step above 100 would give a
        // negative position and is held at 0, while the label is made from the step itself.
        temperatureSlider->setValue(qMax(0, (3800 - 38 * b[0]) * 100 / 3800));
        temperatureReadout->tellText(kelvinText(kelvinFromStep(b[0])));
    } else if (form == colourForm && rgbw) {
        red = b[0];
        green = b[1];
        blue = b[2];
        // A component above 100 is no percent: the swatch turns black for it, while red, green and
        // blue keep the bytes as read.
        const bool percent = b[0] <= 100 && b[1] <= 100 && b[2] <= 100;
        setSwatch(percent ? QColor(b[0] * 255 / 100, b[1] * 255 / 100, b[2] * 255 / 100) : QColor());
        whiteReadout->showRead(b[3]);
    } else if (form == colourForm) {
        // These three are what edited() sends once the level or the colour counts as touched, so
        // they have to match the record from the start.
        colourLevel = record.level;
        colourHue = b[0];
        colourSaturation = b[1];
        uchar r = 0, g = 0, bl = 0;
        hsl240ToRgb(float(b[0]), float(b[1]), float(record.level) * 120.0f / 100.0f, r, g, bl);
        setSwatch(QColor(r, g, bl));
    }
    // Checking a form by code does not run applyForm, so the sliders are enabled or disabled here
    // to suit the form just checked.
    brightnessSlider->setEnabled(!ownLightness);
    temperatureSlider->setEnabled(form == temperatureForm);
    if (whiteSlider)
        whiteSlider->setEnabled(form == colourForm);
}
