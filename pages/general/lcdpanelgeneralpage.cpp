#include "lcdpanelgeneralpage.h"

#include "ledcolourblock.h"
#include "pageflagdialog.h"
#include "panelblocks.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int lcdPanelType = 9010;
constexpr int userDefined = 5;
constexpr int lowLimitCap = 50;

// Reads lead with the status byte; the theme read's record follows the theme
// it belongs to (the request's key).
namespace Ops {
const BusOperation readBack{BusOperation::Reads, QStringLiteral("Get Back Color Setting"), 0xA138, {}, 0, 0};
const BusOperation writeBack{BusOperation::Writes, QStringLiteral("Save Back Color Setting"), 0xA136, {}, 0, 0};
const BusOperation readLuminance{BusOperation::Reads, QStringLiteral("Get LED Luminance Setting"), 0xE010, {}, 0, 0, 3, 2000, -1, {},
                                 QStringLiteral("Failed To LED Luminance Setting (Time Out)!")};
const BusOperation writeLuminance{BusOperation::Writes, QStringLiteral("Save LED Luminance Setting"), 0xE012, {}, 0, 0};
const BusOperation readIr{BusOperation::Reads, QStringLiteral("Get IR Emitter Type"), 0x2024, QByteArray(1, char(0x9E)), 1, -1};
const BusOperation writeIr{BusOperation::Writes, QStringLiteral("Save IR Emitter Type"), 0x2024, QByteArray(1, char(0x9F)), 1, 0};
} // namespace Ops

Gate onlyFrom(float version)
{
    return Gates::firmwareAtLeastFor({lcdPanelType}, version);
}

// The back colour record after the theme: the theme in use (where a save
// puts the "Use" flag), then four colours of R, G, B bytes of which the page
// shows the first, second and fourth; the device takes the second once more
// in the third.
namespace BackColour {
const Field themeInUse = Field::u8(0);
const Field useFlag = Field::flag(0);
constexpr int colourBytes = 3;
constexpr int colour(int n)
{
    return 1 + colourBytes * n;
}
const int shown[3] = {0, 1, 3};
constexpr int mainLine = 1;
constexpr int mainLineAgain = 2;
constexpr int length = colour(4);
} // namespace BackColour

// The IR emitter record: the method's wire value.
const Field irMethod = Field::u8(0);

// The luminance record, in the order the Save checks its choices.
namespace Luminance {
enum Index { Dim, JumpDelay, LockDelay, JumpPage, LcdHigh, LcdLow, DisplayTime, ButtonHigh, ButtonLow, Touch };
QVector<Field> fields(const QString &noDim, const QString &noJump, const QString &noLock, const QString &noType)
{
    const QVector<Choice> jumpPages = {{'e', GeneralTemplate9::tr("Light")},
                                       {'f', GeneralTemplate9::tr("AirConditioner")},
                                       {'h', GeneralTemplate9::tr("Music")},
                                       {'i', GeneralTemplate9::tr("Extra")}};
    const auto slider = [](int offset) { return Field::u8(offset).range(0, 100).shownAs(EditorKind::Slider); };
    return {Field::u8(4).choices(PanelBlocks::intervalTimes()).required(noDim),
            Field::u8(1).choices(PanelBlocks::delayTimes()).required(noJump),
            Field::u8(6).choices(PanelBlocks::delayTimes()).required(noLock),
            Field::u8(0).choices(jumpPages).shownAs(EditorKind::Radio),
            slider(2),
            slider(3),
            Field::flag(5),
            slider(7),
            slider(8),
            Field::u8(9)
                .choices({{1, QStringLiteral("FT5216")}, {2, QStringLiteral("GT9137")}})
                .required(noType)
                .gate(GeneralTemplate9::hasTouchType)};
}
} // namespace Luminance

} // namespace

bool GeneralTemplate9::hasPages(const DeviceState &device)
{
    return onlyFrom(1.94f)(device);
}

bool GeneralTemplate9::hasTouchType(const DeviceState &device)
{
    return onlyFrom(2.05f)(device);
}

bool GeneralTemplate9::hasLockPages(const DeviceState &device)
{
    return onlyFrom(2.19f)(device);
}

bool GeneralTemplate9::hasIrEmitterType(const DeviceState &device)
{
    return onlyFrom(3.2f)(device);
}

bool GeneralTemplate9::showsPages(const DeviceState &device)
{
    return device.type == lcdPanelType && device.version >= 2.19f;
}

QByteArray GeneralTemplate9::shownLuminance(const QByteArray &record, bool touchType, bool *corrected)
{
    const QVector<Field> fields = Luminance::fields({}, {}, {}, {});
    // The record ends before the touch type on firmware without it.
    const Field &touch = fields.at(Luminance::Touch);
    QByteArray shown = record.left(touchType ? touch.end() : touch.offset());
    bool changed = false;
    for (int i = 0; i < fields.size(); ++i) {
        const Field &field = fields.at(i);
        if (i == Luminance::Touch && !touchType)
            continue;
        int value = field.decode(shown).toInt();
        const QVector<Choice> &choices = field.choiceList();
        if (!choices.isEmpty()
            && std::none_of(choices.cbegin(), choices.cend(), [value](const Choice &c) { return c.wire == value; })) {
            value = choices.first().wire;
            changed = changed || i == Luminance::Dim;
        }
        if ((i == Luminance::LcdLow || i == Luminance::ButtonLow) && value > lowLimitCap) {
            value = lowLimitCap;
            changed = true;
        }
        if (field.codec() == Field::Codec::Flag)
            field.encode(shown, value != 0);
        else
            field.encode(shown, value);
    }
    if (corrected)
        *corrected = changed;
    return shown;
}

GeneralTemplate9::GeneralTemplate9(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate9"));
    themeCombo = new ThreadComboBox(this);
    themeCombo->setEditable(false);
    themeCombo->QComboBox::addItems({tr("Sky"), tr("Pexa"), tr("Barbie Girl"), tr("Lovely Boy"), tr("Woods"),
                                     tr("User Defined")});
    use = new ThreadCheckBox(tr("Use"), this);

    Block backDeclared(tr("Back Color Setting"), Ops::readBack, Ops::writeBack, 6);
    const QString rowLabels[3] = {tr("Main_Back_Color:"), tr("Main_Line_Color:"), tr("Menu_Line_Color:")};
    for (int r = 0; r < 3; ++r) {
        backDeclared.caption(1 + r, 0, rowLabels[r]);
        const char *parts[3] = {"R:", "G:", "B:"};
        for (int p = 0; p < 3; ++p) {
            backDeclared.caption(1 + r, 1 + 2 * p, QString::fromLatin1(parts[p]))
                .cell(1 + r, 2 + 2 * p,
                      Field::u8(BackColour::colour(BackColour::shown[r]) + p).shownAs(EditorKind::LineEdit));
        }
    }
    backDeclared.length(BackColour::length)
        .keyedBy([this] { return QByteArray(1, char(readTheme)); })
        .keyAtRead()
        .notInFirstJob()
        .readInJob(5)
        // Emptied, the theme shows no other theme's "Use" either, nor
        // takes colours until a read says whether it is the user's.
        .onCleared([this] {
            use->setChecked(false);
            for (int i = 0; i < back->fieldCount(); ++i)
                back->widget(i)->setEnabled(false);
        })
        .guard([this] {
            if (!themesRead) {
                emit signalsMessage(DevicePage::notReadYet, InfoFailure);
                return false;
            }
            if (themeCombo->currentIndex() >= 0)
                return true;
            emit signalsMessage(tr("Please select back color no!"), InfoFailure);
            return false;
        })
        .onShown([this](const QByteArray &record) {
            const int inUse = BackColour::themeInUse.decode(record).toInt();
            use->setChecked(initialRead || inUse == readTheme);
            themeCombo->setCurrentIndex(readTheme);
            const bool editable = readTheme == userDefined;
            QMetaObject::invokeMethod(
                this,
                [this, editable] {
                    for (int i = 0; i < back->fieldCount(); ++i)
                        back->widget(i)->setEnabled(editable);
                },
                Qt::QueuedConnection);
        })
        .onCapture([this](QByteArray &record) {
            // The device takes the "Use" flag where it reports the theme in
            // use, and the main line colour once more in the fourth slot.
            BackColour::useFlag.encode(record, use->isChecked());
            record.replace(BackColour::colour(BackColour::mainLineAgain), BackColour::colourBytes,
                           record.mid(BackColour::colour(BackColour::mainLine), BackColour::colourBytes));
        });
    back = &addBlock(backDeclared);
    back->grid()->addWidget(themeCombo, 0, 0, 1, 2);
    back->grid()->addWidget(use, 0, 2, 1, 2);
    QVector<QVector<QLineEdit *>> edits(3);
    for (int i = 0; i < 9; ++i)
        edits[i / 3] << back->widgetAs<QLineEdit>(i);
    colours = new ColourRows(this, edits, back->grid(), {1, 2, 3}, 7);
    colours->setChoiceAllowed([this] { return themeCombo->currentIndex() == userDefined; });
    addSelector(themeCombo);
    startJobOnUserChange(themeCombo, 5);
    // The "Use" tick is the page's, not a field: it waits for the theme's read.
    keepEditorsUntilRead({use}, [this] { return back->isRead(); });
    addJob(5, [this] { themesRead = readBlock(*back); });
    addReadStep([this] {
        themesRead = readThemes();
        return bool(themesRead);
    });

    const QVector<Field> lumFields = Luminance::fields(tr("Please select dim lcd after!"), tr("Please select jump after!"),
                                                       tr("Please select lock screen delay time!"),
                                                       tr("Please select type!"));
    Block lumDeclared(tr("LED Luminance Setting"), Ops::readLuminance, Ops::writeLuminance, 7);
    using namespace Luminance;
    lumDeclared.cell(6, 1, lumFields[Dim])
        .caption(6, 0, tr("Dim LED After:"))
        .cell(7, 1, lumFields[JumpDelay])
        .caption(7, 0, tr("Jump After:"))
        .cell(8, 1, lumFields[LockDelay])
        .caption(8, 0, tr("Lock Screen Delay Time:"))
        .cell(5, 0, lumFields[JumpPage])
        .cell(2, 1, lumFields[LcdHigh])
        .caption(2, 0, tr("LCD-High-Limit:"))
        .cell(1, 1, lumFields[LcdLow])
        .caption(1, 0, tr("LCD-Low-Limit:"))
        .cell(0, 0, lumFields[DisplayTime])
        .cell(4, 1, lumFields[ButtonHigh])
        .caption(4, 0, tr("Button-High-Limit:"))
        .cell(3, 1, lumFields[ButtonLow])
        .caption(3, 0, tr("Button-Low-Limit:"))
        .cell(9, 1, lumFields[Touch])
        .caption(9, 0, tr("Type:"))
        .onShown([this](const QByteArray &record) {
            correctedRecord = shownLuminance(record, hasTouchType(target().state()), &corrected);
        });
    luminance = &addBlock(lumDeclared, RightColumn);
    luminance->widgetAs<ThreadCheckBox>(DisplayTime)->QCheckBox::setText(tr("Display Time"));
    touchCaption = luminance->grid()->itemAtPosition(9, 0)->widget();
    PanelBlocks::coupleLimits(*luminance, LcdLow, LcdHigh, lowLimitCap);
    PanelBlocks::coupleLimits(*luminance, ButtonLow, ButtonHigh, lowLimitCap);
    for (int slider : {LcdHigh, LcdLow, ButtonHigh, ButtonLow})
        luminance->widget(slider)->setFocusPolicy(Qt::WheelFocus);

    ir = &addBlock(Block(tr("IR Emitter Type"), Ops::readIr, Ops::writeIr, 8)
                       .gate(hasIrEmitterType)
                       .field(QString(), Field(irMethod)
                                             .choices({{0, tr("Old Method")}, {1, tr("Auto IR Method")}})
                                             .shownAs(EditorKind::Radio))
                       .onShown([this](const QByteArray &record) { reportIrMethod(record); })
                       .onSaved([this](const QByteArray &record) {
                           reportIrMethod(record);
                           return true;
                       }),
                   RightColumn);
    addReadStep([this] { return writeBackCorrected(); });

    pages = new ThreadGroupBox(tr("Pages Setting"), this);
    auto *pagesRow = new QVBoxLayout(pages);
    pagesButton = new QPushButton(tr("Pages Setting"), pages);
    pagesRow->addWidget(pagesButton);
    addGroup(pages, RightColumn);
    pages->hide();
    connect(pagesButton, &QPushButton::clicked, this, &GeneralTemplate9::pushButtonPagesSetting_clicked);
    lockPages = new ThreadGroupBox(tr("Lock Pages"), this);
    auto *lockRow = new QVBoxLayout(lockPages);
    auto *lockButton = new QPushButton(tr("Lock Pages"), lockPages);
    lockRow->addWidget(lockButton);
    addGroup(lockPages, RightColumn);
    lockPages->hide();
    connect(lockButton, &QPushButton::clicked, this, &GeneralTemplate9::pushButtonLockPages_clicked);
}

bool GeneralTemplate9::readThemes()
{
    readTheme = 0;
    initialRead = true;
    if (!readBlock(*back))
        return false;
    const int inUse = BackColour::themeInUse.decode(back->record()).toInt();
    if (inUse == readTheme)
        return true;
    // Once more, for the theme the panel uses.
    readTheme = inUse;
    return readBlock(*back);
}

bool GeneralTemplate9::writeBackCorrected()
{
    if (!corrected)
        return true;
    if (!check(call(Ops::writeLuminance, correctedRecord), Ops::writeLuminance))
        return false;
    // The panel now holds the corrected record: the page shows it, and an
    // untouched save sends it.
    showHeld(*luminance, correctedRecord);
    return true;
}

void GeneralTemplate9::reportIrMethod(const QByteArray &record)
{
    const uint automatic = irMethod.decode(record).toInt() == 1 ? 1 : 0;
    emit tabWidgetChanged(target().firmwareText, target().firmwareVersion, 1, automatic);
}

void GeneralTemplate9::setDlgChanged()
{
    GeneralPage::setDlgChanged();
    const DeviceState device = deviceState();
    if (hasPages(device)) {
        const QString title = showsPages(device) ? tr("Pages Show") : tr("Pages Setting");
        pages->QGroupBox::setTitle(title);
        pagesButton->setText(title);
        pages->show();
    } else {
        pages->hide();
    }
    lockPages->setVisible(hasLockPages(device));
    touchCaption->setVisible(hasTouchType(device));
}

void GeneralTemplate9::pushButtonPagesSetting_clicked()
{
    const DeviceState device = deviceState();
    if (!hasPages(device))
        return;
    std::unique_ptr<PageFlagDialog> dialog;
    if (showsPages(device))
        dialog = std::make_unique<PexaPageShowDlg>(this);
    else
        dialog = std::make_unique<PexaPageSettingDlg>(this);
    dialog->setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog->firmwareVersion = firmwareVersion;
    dialog->initDevice();
    UserPrompt::exec(*dialog);
}

void GeneralTemplate9::pushButtonLockPages_clicked()
{
    if (!hasLockPages(deviceState()))
        return;
    PexaLockPageDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.firmwareVersion = firmwareVersion;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void GeneralTemplate9::clearFields()
{
    GeneralPage::clearFields();
    themesRead = false;
    themeCombo->setCurrentIndex(-1);
    use->setChecked(false);
    corrected = false;
}

void GeneralTemplate9::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    if (job == 5) {
        readTheme = qMax(0, themeCombo->currentIndex());
        initialRead = false;
    }
    if (job == 1)
        corrected = false;
}
