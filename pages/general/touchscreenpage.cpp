/*
 * Runs the settings page of a touch panel: colour themes, display settings, and dialogs for
 * showing and locking pages. Job 1 warns of old firmware, reads the theme in use, the display
 * settings and the picture list, then writes the display record back if it held values the page
 * cannot show. Picking a theme starts job 5; saving one sends, in job 6, the record that
 * captureInputs built from the widgets. Changes such as enabling the colour fields are queued to
 * the page from within the jobs. Predicates on type and version hide, and skip, what a model
 * lacks.
 */
#include "touchscreenpage.h"

#include "colorbutton.h"
#include "orvelpanelpictures.h"
#include "panelblocks.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace {

constexpr int tftPanel = 32812;
constexpr int tftPanelWithoutButtons = 32918;
// Both the theme byte and the combo index of the one theme whose colours can be edited.
constexpr int userDefined = 5;

// The colour record (below).
const BusOperation readColours =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Back Color Setting"), 0xA138, {}, 0, 0}.replying(14);
const BusOperation writeColours{BusOperation::Writes, QStringLiteral("Save Back Color Setting"), 0xA136, {}, 0, 0};
const BusOperation readDisplay{BusOperation::Reads, QStringLiteral("Get LED Luminance Setting"), 0xE010, {}, 0, 0, 3, 2000, -1, QString(),
                               QStringLiteral("Failed To LED Luminance Setting (Time Out)!")};
const BusOperation writeDisplay{BusOperation::Writes, QStringLiteral("Save LED Luminance Setting"), 0xE012, {}, 0, 0};
using PanelPictureOps::readMainPictures;

// The colour record: the theme, whether it is used (the read brings the
// theme in use there), then main background, main line, a third slot
// (saved as the main line) and menu line, red, green and blue each.
const Field themeNumber = Field::u8(0);
const Field themeInUse = Field::u8(1);
const Field used = Field::flag(1);
// Where the red of each editable row starts, green and blue following: the blue of row 1 is byte 5
// + 2 = 7. Bytes 8 to 10 belong to the slot that has no row on the page.
const int colourOffsets[] = {2, 5, 11};
constexpr int thirdSlot = 8;
constexpr int colourRecordLength = 14;

// The display record: jump page, jump after, LED high and low, dim after,
// display time, lock delay, button high and low, a zero.
enum DisplayIndex { DimAfter, JumpAfter, LockDelay, JumpPage, LedHigh, LedLow, DisplayTime, ButtonHigh, ButtonLow };
// The most a low limit slider offers. A device that reports 70 has its record corrected to 50 and
// written back.
constexpr int lowCap = 50;
// These repeat offsets used by the display block's cells; change both together, because the checks
// and the write-back decode the raw record and not the editors.
const Field jumpPage = Field::u8(0);
const Field ledLow = Field::u8(3);
const Field dimAfter = Field::u8(4);
const Field buttonLow = Field::u8(8);
constexpr int moodPage = 107;
constexpr int lightPage = 101;

QVector<Choice> dimTimes()
{
    return {{30, QObject::tr("30 seconds")}, {60, QObject::tr("1 minute")}, {120, QObject::tr("2 minutes")},
            {180, QObject::tr("3 minutes")}};
}

// With the list above, 60 is known and 45 is not.
bool dimTimeKnown(int seconds)
{
    const QVector<Choice> times = dimTimes();
    return std::any_of(times.cbegin(), times.cend(), [seconds](const Choice &c) { return c.wire == seconds; });
}

Field slider(int offset, int maximum)
{
    return Field::u8(offset).range(0, maximum).shownAs(EditorKind::Slider);
}

// Empty or non-numeric text counts as 0, which is what toInt gives on failure, so a cleared row
// stands for black.
int fieldNumber(const QLineEdit *edit)
{
    return edit->text().toInt();
}

} // namespace

bool GeneralTemplate19::hasThemes(const DeviceState &device)
{
    // Guards the colour group and both page dialogs alike. The one panel type without themes lacks
    // them from 5.0 on, so at 4.9 it still has them.
    return !(device.type == tftPanel && device.version >= 5.0f);
}

bool GeneralTemplate19::hasMood(const DeviceState &device)
{
    return !(device.type == tftPanel && device.version < 2.15f);
}

bool GeneralTemplate19::hasButtonLimits(const DeviceState &device)
{
    return device.type != tftPanelWithoutButtons;
}

GeneralTemplate19::GeneralTemplate19(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate19"));

    // ---- "Back Color Setting"
    themeGroup = new ThreadGroupBox(tr("Back Color Setting"), this);
    auto *themeGrid = new QGridLayout(themeGroup);
    themeCombo = new ThreadComboBox(themeGroup);
    themeCombo->setEditable(false);
    // An entry's position is the theme number exchanged with the device, so the order is fixed and
    // "User Defined" has to stay at index userDefined.
    themeCombo->QComboBox::addItems(
        {tr("Orvelia"), tr("Orvel"), tr("Black Light"), tr("Pharbitis Nil"), tr("Woods"), tr("User Defined")});
    useBox = new ThreadCheckBox(tr("Use"), themeGroup);
    auto *themeSave = new QPushButton(tr("Save"), themeGroup);
    themeGrid->addWidget(themeCombo, 0, 0, 1, 2);
    themeGrid->addWidget(useBox, 0, 2, 1, 2);
    // "Use" is the page's own tick of the theme read: no input before it came.
    keepEditorsUntilRead({useBox}, [this] { return bool(coloursRead); });
    themeGrid->addWidget(themeSave, 0, 7, Qt::AlignRight);
    const QString rowNames[] = {tr("Main_Back_Color:"), tr("Main_Line_Color:"), tr("Menu_Line_Color:")};
    const char *parts[] = {"R:", "G:", "B:"};
    for (int row = 0; row < 3; ++row) {
        themeGrid->addWidget(new QLabel(rowNames[row], themeGroup), row + 1, 0);
        QVector<ThreadLineEdit *> edits;
        for (int part = 0; part < 3; ++part) {
            themeGrid->addWidget(new QLabel(QString::fromLatin1(parts[part]), themeGroup), row + 1, 1 + 2 * part);
            auto *edit = new ThreadLineEdit(themeGroup);
            // Stays disabled until readBackColour finds the user defined theme.
            edit->setEnabled(false);
            themeGrid->addWidget(edit, row + 1, 2 + 2 * part);
            // Writing 255 emits textChanged again, so typing 300 runs this handler once more,
            // nested, with 255; that pass changes no text and the nesting ends there.
            connect(edit, &QLineEdit::textChanged, this, [this, edit, row](const QString &text) {
                if (text.toInt() > 255)
                    edit->QLineEdit::setText(QStringLiteral("255"));
                recolour(row);
            });
            // The zero is filled in only when editing ends, so that the field can be empty while a
            // new number is being typed.
            connect(edit, &QLineEdit::editingFinished, this, [edit] {
                if (edit->text().isEmpty())
                    edit->QLineEdit::setText(QStringLiteral("0"));
            });
            edits << edit;
        }
        colourEdits << edits;
        auto *button = new ColorButton;
        button->setParent(themeGroup);
        button->setMinimumWidth(100);
        themeGrid->addWidget(button, row + 1, 7);
        connect(button, &QPushButton::clicked, this, [this, row] { chooseColour(row); });
        colourButtons << button;
    }
    // The menu line is edited through its numbers only.
    colourButtons.last()->hide();
    themeGrid->setRowStretch(4, 1);
    addGroup(themeGroup);
    startJobOnUserChange(themeCombo, 5);
    // The mark tells a theme the user picked from one that a read put there; captureInputs decides
    // by it which theme byte to send.
    UserMark::watch(themeCombo);
    addSelector(themeCombo);
    connect(themeSave, &QPushButton::clicked, this, &GeneralTemplate19::pushButtonBackColor_clicked);
    addJob(5, [this] { readBackColour(pendingTheme, false); });
    addJob(6, [this] { saveBackColour(); });
    // Job 1 reads the theme in use before the display settings.
    addReadStep([this] { return readBackColour(0, true); });

    // ---- "LED Luminance Setting"
    const QVector<Choice> delays = PanelBlocks::delayTimes();
    // The cells are added in the order of DisplayIndex, whose values serve as indexes into the
    // block: the dim time comes first, the low button limit last. Inserting or moving a cell means
    // changing the enum too.
    display = &addBlock(
        Block(tr("LED Luminance Setting"), readDisplay, writeDisplay, 7)
            .cell(7, 1, Field::u8(4).choices(dimTimes()).required(tr("Please select dim lcd after!")))
            .cell(7, 3, Field::u8(1).choices(delays).required(tr("Please select jump after!")))
            .cell(8, 1, Field::u8(6).choices(delays).required(tr("Please select lock screen delay time!")))
            .cell(6, 0, Field(jumpPage)
                            .choices({{lightPage, tr("Light")},
                                      {102, tr("AirConditioner")},
                                      {104, tr("Music")},
                                      {106, tr("Menu")},
                                      {moodPage, tr("Mood")}})
                            .shownAs(EditorKind::Radio))
            .cell(2, 1, slider(2, 100))
            .cell(1, 1, slider(3, lowCap))
            .cell(0, 0, Field::flag(5))
            .cell(4, 1, slider(7, 100))
            .cell(3, 1, slider(8, lowCap))
            .caption(1, 0, tr("LED-Low-Limit:"))
            .caption(2, 0, tr("LED-High-Limit:"))
            .caption(3, 0, tr("Button-Low-Limit:"))
            .caption(4, 0, tr("Button-High-Limit:"))
            .caption(7, 0, tr("Dim LED After:"))
            .caption(7, 2, tr("Jump After:"))
            .caption(8, 0, tr("Lock Screen Delay Time:"))
            // The reply brings nine bytes; the save ends with a zero, also
            // when the record is the ten bytes of the last save.
            .onCapture([](QByteArray &record) { record = record.left(9).leftJustified(10, '\0', true); })
            .onShown([this](const QByteArray &record) {
                // A device that names what the page cannot show gets the
                // corrected record back once job 1 has read everything.
                const bool corrected = ledLow.decode(record).toInt() > lowCap
                    || buttonLow.decode(record).toInt() > lowCap || !dimTimeKnown(dimAfter.decode(record).toInt());
                displayNeedsSave = corrected;
                // A panel without the mood page that reports it is shown with Light selected; this
                // alone does not set displayNeedsSave.
                if (!hasMood(target().state()) && jumpPage.decode(record).toInt() == moodPage)
                    display->editor(JumpPage)->show(lightPage);
            }),
        RightColumn);
    display->widgetAs<QCheckBox>(DisplayTime)->setText(tr("Display Time"));
    for (QSlider *limit : display->group()->findChildren<QSlider *>())
        limit->setTickInterval(10);
    // Keeps each low limit and its high limit consistent, with the low one held to lowCap.
    PanelBlocks::coupleLimits(*display, LedLow, LedHigh, lowCap);
    PanelBlocks::coupleLimits(*display, ButtonLow, ButtonHigh, lowCap);
    jumpPages = display->widget(JumpPage)->findChildren<QRadioButton *>().toVector();
    // Collects captions and sliders of the two button limit rows, so that setDlgChanged can hide
    // the rows whole.
    for (int row : {3, 4}) {
        for (int column = 0; column < display->grid()->columnCount(); ++column) {
            if (QLayoutItem *item = display->grid()->itemAtPosition(row, column); item && item->widget())
                buttonLimitRow << item->widget();
        }
    }

    // ---- "Pages Show" and "Pages Lock"
    pagesShowGroup = new ThreadGroupBox(tr("Pages Show"), this);
    auto *showRow = new QHBoxLayout(pagesShowGroup);
    auto *show = new QPushButton(tr("Pages Show"), pagesShowGroup);
    showRow->addWidget(show, 0, Qt::AlignRight);
    addGroup(pagesShowGroup, RightColumn);
    pagesLockGroup = new ThreadGroupBox(tr("Pages Lock"), this);
    auto *lockRow = new QHBoxLayout(pagesLockGroup);
    auto *lock = new QPushButton(tr("Pages Lock"), pagesLockGroup);
    lockRow->addWidget(lock, 0, Qt::AlignRight);
    addGroup(pagesLockGroup, RightColumn);
    connect(show, &QPushButton::clicked, this, &GeneralTemplate19::pushButtonPagesShow_clicked);
    connect(lock, &QPushButton::clicked, this, &GeneralTemplate19::pushButtonPagesLock_clicked);

    // Job 1: the warning right after the firmware; after the display
    // settings the pictures and the write-back.
    addEarlyReadStep([this] { return warnOfOldFirmware(); });
    // The && fixes the order and the dependency: the write-back is tried only once the picture
    // list has been read.
    addReadStep([this] { return readMainPicture() && writeBackCorrectedDisplay(); });
}

void GeneralTemplate19::setDlgChanged()
{
    const DeviceState device = deviceState();
    for (QWidget *widget : qAsConst(buttonLimitRow))
        widget->setVisible(hasButtonLimits(device));
    // The last of the five radio buttons is Mood, so a new jump page has to go before it and this
    // count has to follow.
    if (jumpPages.size() == 5)
        jumpPages.last()->setVisible(hasMood(device));
    for (QGroupBox *group : {themeGroup, pagesShowGroup, pagesLockGroup})
        group->setVisible(hasThemes(device));
}

void GeneralTemplate19::clearFields()
{
    GeneralPage::clearFields();
    themeCombo->setCurrentIndex(-1);
    useBox->setChecked(false);
    for (const QVector<ThreadLineEdit *> &row : qAsConst(colourEdits)) {
        for (ThreadLineEdit *edit : row)
            edit->setText(QString());
    }
    // With the flag down, the "Use" box takes no input and a save counts as one without a read.
    coloursRead = false;
    // Minus one means that no theme is held, since 0 is a valid theme number.
    themeHeld = -1;
    UserMark::clear(themeCombo);
    displayNeedsSave = false;
    mainPictures.clear();
}

void GeneralTemplate19::beforeRead()
{
    // Another device than the one last warned of gets its own warning.
    if (info != warnedDevice)
        warningArmed = true;
}

void GeneralTemplate19::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    // Without a selection the index is -1, which qMax turns into theme 0.
    if (job == 5)
        pendingTheme = qMax(0, themeCombo->currentIndex());
    // The rest builds the record for job 6 here, ahead of the sending, so that saveBackColour
    // works from one consistent snapshot instead of the live widgets.
    if (job != 6)
        return;
    pendingColours = QByteArray(colourRecordLength, '\0');
    const int theme = themeCombo->currentIndex();
    // A theme left as read goes back as its byte, also one the combo cannot show.
    themeSerial = UserMark::serial(themeCombo);
    // If the device reported theme 9, the combo has no such entry and its index is -1; untouched,
    // serial 0, the held 9 goes back. Once the user picks entry 2, the serial is no longer 0 and 2
    // is sent.
    themeNumber.encode(pendingColours, themeSerial == 0 && themeHeld >= 0 ? themeHeld : theme);
    used.encode(pendingColours, useBox->isChecked());
    for (int row = 0; row < 3; ++row) {
        for (int part = 0; part < 3; ++part)
            Field::u8(colourOffsets[row] + part).encode(pendingColours, fieldNumber(colourEdits[row][part]) & 0xFF);
    }
    // The third slot carries the main line colour.
    pendingColours.replace(thirdSlot, 3, pendingColours.mid(colourOffsets[1], 3));
}

bool GeneralTemplate19::warnOfOldFirmware()
{
    const DeviceState device = target().state();
    // The exchange stands last so that only a device that really is warned of uses up the warning;
    // a newer one leaves it armed. Version 2.0 itself still counts as old.
    if (device.type != tftPanelWithoutButtons && device.version <= 2.0f && warningArmed.exchange(false)) {
        const QString shown = target().info;
        // The text is copied into the lambda, so it still names the warned device when the queued
        // call runs. beforeRead compares it with the current one to arm the warning again.
        QMetaObject::invokeMethod(this, [this, shown] { warnedDevice = shown; }, Qt::QueuedConnection);
        report(tr("The Firmware Version Is Too Low,It Is Recommended To Upgrade The Device!"));
    }
    // True in either case: old firmware brings a message but does not end the job.
    return true;
}

// With follow set, a reply for another theme than the one in use leads to a further read: asked
// for 0 and told that 3 is in use, it reads 3. Each round lowers followUps, so a device that keeps
// naming another theme cannot hold the job in a loop; when none is left, the last reply is shown.
bool GeneralTemplate19::readBackColour(int theme, bool follow, int followUps)
{
    // Nothing to read counts as success, so that job 1 goes on to the display settings.
    if (!hasThemes(target().state()))
        return true;
    // Until this theme's colours land none is held: a failed read shows
    // nothing of the theme before, and its Save is refused.
    coloursRead = false;
    useBox->setChecked(false);
    for (const QVector<ThreadLineEdit *> &row : qAsConst(colourEdits)) {
        for (ThreadLineEdit *edit : row)
            edit->setText(QString());
    }
    // Nor do they take colours until a read says whether the theme is the user's.
    QMetaObject::invokeMethod(this, [this] {
        for (const QVector<ThreadLineEdit *> &row : qAsConst(colourEdits)) {
            for (ThreadLineEdit *edit : row)
                edit->setEnabled(false);
        }
    }, Qt::QueuedConnection);
    const BusReply reply = call(readColours, QByteArray(1, char(theme)));
    if (!check(reply, readColours))
        return false;
    const QByteArray record = reply.content();
    const int shown = themeNumber.decode(record).toInt();
    const int inUse = themeInUse.decode(record).toInt();
    // A follow-up read for the theme in use, as many as followUps allows.
    if (follow && shown != inUse && followUps > 0)
        return readBackColour(inUse, true, followUps - 1);
    // Kept apart from the combo, which cannot show a number beyond its entries.
    themeHeld = shown;
    useBox->setChecked(shown == inUse || follow);
    themeCombo->setCurrentIndex(shown);
    for (int row = 0; row < 3; ++row) {
        for (int part = 0; part < 3; ++part)
            colourEdits[row][part]->setText(
                QString::number(Field::u8(colourOffsets[row] + part).decode(record).toInt()));
    }
    const bool editable = shown == userDefined;
    // Queued behind the call that disabled the fields. Queued calls to one object run in order, so
    // the fields end up enabled for theme 5 and disabled for the others.
    QMetaObject::invokeMethod(
        this,
        [this, editable] {
            UserMark::clear(themeCombo);
            for (const QVector<ThreadLineEdit *> &row : qAsConst(colourEdits)) {
                for (ThreadLineEdit *edit : row)
                    edit->setEnabled(editable);
            }
        },
        Qt::QueuedConnection);
    // Raised only after a checked reply has been put into the fields; the early return on a failed
    // read leaves it false.
    coloursRead = true;
    return true;
}

bool GeneralTemplate19::readMainPicture()
{
    // Emptied first, so that after a failed read the Pages Show button refuses instead of offering
    // an old list.
    mainPictures.clear();
    BusReply reply = call(readMainPictures);
    if (!check(reply, readMainPictures))
        return false;
    QStringList pictures;
    // Each byte of the reply is one picture number. The uchar cast makes 200 give "200.jpg" where
    // a signed char would give "-56.jpg".
    for (char page : reply.content())
        pictures << QStringLiteral("%1.jpg").arg(uchar(page));
    mainPictures = pictures;
    return true;
}

bool GeneralTemplate19::writeBackCorrectedDisplay()
{
    // Having nothing to correct is a success, so the read step does not fail on it.
    if (!displayNeedsSave || !display->isRead())
        return true;
    // What the page shows: the low limits held at 50, an unknown dim time
    // as 30 seconds, the record at its full length.
    QByteArray record = display->record().left(9);
    // left(9) leaves at most nine bytes, so at least one zero is added: nine bytes read become the
    // ten that a save sends.
    record.append(QByteArray(10 - record.size(), '\0'));
    // qMin only ever lowers: 70 becomes 50, 30 stays 30.
    for (const Field &low : {ledLow, buttonLow})
        low.encode(record, qMin(low.decode(record).toInt(), lowCap));
    // A dim time of 45 seconds, for example, becomes 30, the first of the list.
    if (!dimTimeKnown(dimAfter.decode(record).toInt()))
        dimAfter.encode(record, dimTimes().first().wire);
    if (!check(call(writeDisplay, record), writeDisplay))
        return false;
    // Held at the length the read had, and shown as a re-read would show it;
    // the save pads it as ever.
    QByteArray held = display->record();
    // For a nine-byte read the nine corrected bytes replace the held ones and the added zero is
    // dropped, so the length does not change.
    held.replace(0, qMin(held.size(), record.size()), record.left(held.size()));
    showHeld(*display, held);
    return true;
}

void GeneralTemplate19::saveBackColour()
{
    if (!check(call(writeColours, pendingColours), writeColours))
        return;
    // Taken from the bytes sent and not from the combo, where another theme may have been picked
    // since the capture.
    themeHeld = uchar(pendingColours.at(0));
    // Copied because a later capture may overwrite themeSerial before the queued call runs. It
    // identifies the pick that was saved, so that a newer one keeps its mark.
    const quint64 sent = themeSerial;
    QMetaObject::invokeMethod(this, [this, sent] { UserMark::clearIf(themeCombo, sent); }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

int GeneralTemplate19::heldThemeIndex() const
{
    // With six entries, 5 gives 5, while 6 and the empty state both give -1.
    return themeHeld >= 0 && themeHeld < themeCombo->count() ? themeHeld : -1;
}

void GeneralTemplate19::pushButtonBackColor_clicked()
{
    if (pressWaitsForJob(sender()) || !hasThemes(deviceState()))
        return;
    // A theme read that the combo cannot show stands while it is untouched.
    if (themeCombo->currentIndex() < 0 && !(coloursRead && themeHeld >= 0 && heldThemeIndex() < 0)) {
        emit signalsMessage(tr("Please select back color no!"), InfoFailure);
        return;
    }
    requestSaveOfRead(coloursRead, 6);
}

void GeneralTemplate19::recolour(int row)
{
    int parts[3];
    for (int part = 0; part < 3; ++part)
        parts[part] = fieldNumber(colourEdits[row][part]);
    // The same mask as in captureInputs, so the button shows the colour that a save would send; it
    // also keeps each part in the 0 to 255 that QColor accepts.
    colourButtons[row]->setColor(QColor(parts[0] & 0xFF, parts[1] & 0xFF, parts[2] & 0xFF));
}

void GeneralTemplate19::chooseColour(int row)
{
    // The button stays clickable for the fixed themes, whose colours cannot be edited, so the
    // click is ignored here.
    if (themeCombo->currentIndex() != userDefined)
        return;
    const QColor initial(fieldNumber(colourEdits[row][0]), fieldNumber(colourEdits[row][1]),
                         fieldNumber(colourEdits[row][2]));
    const QColor chosen = UserPrompt::colour(initial, this);
    // An invalid colour means that none was chosen; the row keeps its numbers.
    if (!chosen.isValid())
        return;
    // The numbers are the only store of the colour. Each change of text runs recolour, so the
    // button needs no update here.
    colourEdits[row][0]->setText(QString::number(chosen.red()));
    colourEdits[row][1]->setText(QString::number(chosen.green()));
    colourEdits[row][2]->setText(QString::number(chosen.blue()));
}

void GeneralTemplate19::pushButtonPagesShow_clicked()
{
    if (!hasThemes(deviceState()))
        return;
    // Covers both a list not read yet and a read that failed, as readMainPicture leaves the list
    // empty then.
    if (mainPictures.isEmpty()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    OrvelPagesShowDlg dialog(this);
    // The device and the list have to be in the dialog before it loads the pictures.
    handDeviceTo(dialog);
    dialog.mainPictures = mainPictures;
    dialog.loadMainPictures();
    UserPrompt::exec(dialog);
    // The list the panel now holds, once the dialog saved one.
    if (dialog.pictureSaved)
        mainPictures = dialog.mainPictures;
}

void GeneralTemplate19::pushButtonPagesLock_clicked()
{
    if (!hasThemes(deviceState()))
        return;
    OrvelPagesLockDlg dialog(this);
    handDeviceTo(dialog);
    // Comes after handDeviceTo, so that the dialog has its device by then.
    dialog.initDevice();
    UserPrompt::exec(dialog);
}
