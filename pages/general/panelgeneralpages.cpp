/*
 * Puts together the General page of each panel type from the shared blocks, a set of LED colour
 * rows where the panel has them, and a few controls of its own. A constructor gives each block its
 * job numbers and gates; pages without a manual programming mode number their jobs from 4, the
 * others from 5. Pages that must alter a block later keep a pointer to it and do so in
 * setDlgChanged or beforeRead from the present device state. Those changes address fields by
 * index, so they depend on the declaration order in PanelBlocks.
 */
#include "panelgeneralpages.h"

#include "ledcolourblock.h"
#include "panelblocks.h"
#include "paneloperations.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace PanelBlocks;

namespace {

// Starting layout for the colour rows. Pages with special needs change the returned copy before
// they pass it to addLedColours. Mind the argument order: the save job comes before the read job.
LedColourLayout colourRows(int rows, int saveJob, int readJob)
{
    LedColourLayout layout;
    layout.read = PanelOps::readLedColour;
    layout.write = PanelOps::writeLedColour;
    layout.rowLabels = LedColourLayout::buttons(rows);
    layout.saveJob = saveJob;
    layout.readJob = readJob;
    return layout;
}

Gate onlyFor(int type, float version)
{
    return Gates::firmwareAtLeastFor({type}, version);
}

// Hides the editor and, where there is one, its label. The field stays in the block, so its byte
// is still part of the record.
void hideField(Block &block, int index)
{
    block.widget(index)->hide();
    if (QWidget *label = block.label(index))
        label->hide();
}

} // namespace

// ---- GeneralTemplate13 and GeneralTemplate14

GeneralTemplate13::GeneralTemplate13(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate13"));
    // The colour rows use two jobs, 5 to save and 8 to read, so the dimming and luminance blocks
    // take 6 and 7 in between.
    colours = addLedColours(colourRows(2, 5, 8));
    addBlock(dimming(6, Gate()));
    addBlock(fullLuminance(7, Gate(), Gate()), RightColumn);
}

bool GeneralTemplate14::dimmingSupported(const DeviceState &device)
{
    return onlyFor(6000, 1.1f)(device);
}

GeneralTemplate14::GeneralTemplate14(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate14"));
    colours = addLedColours(colourRows(4, 5, 8));
    addBlock(dimming(6, dimmingSupported));
    // The gates open step by step on type 6000: the touch type comes at 1.09, the dimming block at
    // 1.1, the display time and the maximum at 1.2. The pointer is kept for setDlgChanged.
    luminance = &addBlock(fullLuminance(7, onlyFor(6000, 1.09f), onlyFor(6000, 1.2f)), RightColumn);
}

void GeneralTemplate14::setDlgChanged()
{
    // The condition has to match the display gate given in the constructor. At 1.1 there is no
    // maximum, so the minimum is labelled as the one brightness.
    nameBrightness(*luminance, onlyFor(6000, 1.2f)(deviceState()));
}

// ---- GeneralTemplate20

bool GeneralTemplate20::hasLedLimits(const DeviceState &device)
{
    return onlyFor(32789, 3.02f)(device);
}

GeneralTemplate20::GeneralTemplate20(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::TwoFlags)
{
    setObjectName(QStringLiteral("GeneralTemplate20"));
    colours = addLedColours(colourRows(6, 5, 7));
    // One Save (job 6) writes the form the firmware has.
    addBlock(reduceTimeLuminance(6).gate([](const DeviceState &device) { return !hasLedLimits(device); }),
             RightColumn);
    // addBlock runs first and hands back the stored block, whose sliders and grid coupleLimits
    // needs. In this record the low limit is field 1 and the high one field 0.
    coupleLimits(addBlock(limitLuminance(6).gate(hasLedLimits), RightColumn), 1, 0);
}

// ---- GeneralTemplate15

GeneralTemplate15::GeneralTemplate15(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate15"));
    luminance = &addBlock(fullLuminance(5, onlyFor(6010, 1.17f), onlyFor(6010, 1.2f)));
}

void GeneralTemplate15::setDlgChanged()
{
    // Uses the same type and version as the display gate in the constructor; the two must change
    // together.
    nameBrightness(*luminance, onlyFor(6010, 1.2f)(deviceState()));
}

// ---- GeneralTemplate18

bool GeneralTemplate18::supportsBacklight(const DeviceState &device)
{
    // The two lists have no type in common, so joining them with && works only because a gate lets
    // through types outside its own list: 32962 at 2.08 has to pass the second gate as well.
    return Gates::firmwareAtLeastFor({32962, 32963, 32964, 32966, 32968}, 2.08f)(device)
        && Gates::firmwareAtLeastFor({32929, 32930, 32931, 32932, 32934, 32948, 32950}, 1.11f)(device);
}

GeneralTemplate18::GeneralTemplate18(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate18"));
    addBlock(showingMethod(5, whiteOrangeShowing()));
    // Shown once a firmware read says the panel has it.
    addBlock(backlight(6, supportsBacklight)).group()->hide();
}

// ---- GeneralTemplate29

GeneralTemplate29::GeneralTemplate29(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::KeyFlag)
{
    setObjectName(QStringLiteral("GeneralTemplate29"));
    colours = addLedColours(colourRows(8, 5, 7));
    coupleLimits(addBlock(limitLuminance(6), RightColumn), 1, 0);
}

// ---- GeneralTemplate30

bool GeneralTemplate30::ledLuminanceSupported(const DeviceState &device)
{
    return onlyFor(32876, 1.02f)(device);
}

bool GeneralTemplate30::ledColorSupported(const DeviceState &device)
{
    return onlyFor(32876, 1.03f)(device);
}

GeneralTemplate30::GeneralTemplate30(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::KeyFlag)
{
    setObjectName(QStringLiteral("GeneralTemplate30"));
    // The two gates are one version apart: type 32876 at 1.02 has the luminance block but not yet
    // the colour rows, which come at 1.03.
    addBlock(displayLuminance(5).gate(ledLuminanceSupported));
    LedColourLayout layout = colourRows(4, 6, 7);
    layout.gate = ledColorSupported;
    colours = addLedColours(layout);
}

// ---- GeneralTemplate31

GeneralTemplate31::GeneralTemplate31(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate31"));
    addBlock(showingMethod(4, orangeShowing()));
    Block &light = addBlock(backLight(5));
    // In this block the low limit is field 2 and the high one field 1, unlike limitLuminance. The
    // cap of 50 holds the low slider at 50 even when the high one stands at 90.
    coupleLimits(light, 2, 1, 50);
    // One colour row, without a box or a Save of its own.
    QVector<QLineEdit *> rgb;
    // Fields 3, 4 and 5 are R, G and B in the order backLight declares them, all on row 4 of its
    // grid.
    for (int part = 3; part < 6; ++part)
        rgb << light.widgetAs<QLineEdit>(part);
    new ColourRows(this, {rgb}, light.grid(), {4}, 6);
}

// ---- GeneralTemplate32

GeneralTemplate32::GeneralTemplate32(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate32"));
    addBlock(showingMethod(5, orangeShowing()));
    addBlock(lockDelayLuminance(6));
}

// ---- GeneralTemplate33

bool GeneralTemplate33::ledShowingMethodSupported(const DeviceState &device)
{
    // 0x8065 is 32869 in the decimal form the other pages use. This type alone goes without the
    // showing method.
    return device.type != 0x8065;
}

bool GeneralTemplate33::acceptCardTypeSupported(const DeviceState &device)
{
    // 0x809E is 32926 in decimal. Unlike the showing method above, the card setting belongs to
    // this one type.
    return device.type == 0x809E;
}

GeneralTemplate33::GeneralTemplate33(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate33"));
    addBlock(showingMethod(4, orangeShowing()).gate(ledShowingMethodSupported));
    LedColourLayout layout = colourRows(3, 5, 0);
    layout.fixedState = 1;
    colours = addLedColours(layout);
    addBlock(reduceTimeLuminance(6), RightColumn);
    // The group starts hidden, like the backlight of GeneralTemplate18, since no device is known
    // yet to have the setting.
    addBlock(Block(tr("Accept Card Type"), PanelOps::readCardType, PanelOps::writeCardType, 7)
                 .field(QString(), Field::u8(0)
                                       .choices({{0, tr("Accept From Any Card")},
                                                 {1, tr("Only Accept From Programed Card")}})
                                       .shownAs(EditorKind::Radio))
                 .gate(acceptCardTypeSupported),
             RightColumn)
        .group()
        ->hide();
}

// ---- GeneralTemplate35 and GeneralTemplate36

bool GeneralTemplate35::touchChipTypeSupported(const DeviceState &device)
{
    return onlyFor(9110, 1.09f)(device);
}

// Passes the name, chips and gate of this page to the other constructor, which GeneralTemplate36
// uses with its own. The pages differ in these arguments and otherwise share the colour rows and
// the touch record.
GeneralTemplate35::GeneralTemplate35(QWidget *parent)
    : GeneralTemplate35(parent, "GeneralTemplate35",
                        {{1, QStringLiteral("FT5216")}, {2, QStringLiteral("GT9137")}}, touchChipTypeSupported)
{
}

GeneralTemplate35::GeneralTemplate35(QWidget *parent, const char *className, const QVector<Choice> &chips,
                                     Gate chipGate)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QString::fromLatin1(className));
    colours = addLedColours(colourRows(8, 5, 7));
    luminance = &addBlock(touchLuminance(6, chips, std::move(chipGate)), RightColumn);
}

void GeneralTemplate35::relabelManualLock(int type)
{
    const DeviceState device = deviceState();
    const bool unlock = device.type == type && device.version >= 2.07f;
    luminance->widgetAs<QCheckBox>(1)->setText(unlock ? tr("Enable Manual Unlock") : tr("Enable Manual Lock"));
}

void GeneralTemplate35::setDlgChanged()
{
    relabelManualLock(9110);
}

bool GeneralTemplate36::touchChipTypeSupported(const DeviceState &device)
{
    return onlyFor(9210, 1.11f)(device);
}

bool GeneralTemplate36::irEmitterTypeSupported(const DeviceState &device)
{
    return onlyFor(9210, 2.06f)(device);
}

GeneralTemplate36::GeneralTemplate36(QWidget *parent)
    : GeneralTemplate35(parent, "GeneralTemplate36",
                        {{1, QStringLiteral("FT5216")}, {2, QStringLiteral("GT9137")}, {3, QStringLiteral("GT911")}},
                        touchChipTypeSupported)
{
    // Job 8 follows the 5, 6 and 7 that the base constructor has already given out.
    irEmitter = &addBlock(Block(tr("IR Emitter Type"), PanelOps::readIrEmitterType, PanelOps::writeIrEmitterType, 8)
                              .field(QString(), Field::u8(0)
                                                    .choices({{0, tr("Old Method")}, {1, tr("Auto IR Method")}})
                                                    .shownAs(EditorKind::Radio))
                              .gate(irEmitterTypeSupported)
                              .onShown([this](const QByteArray &record) { announceIrEmitterType(record); })
                              .onSaved([this](const QByteArray &record) {
                                  announceIrEmitterType(record);
                                  return true;
                              }),
                          RightColumn);
}

void GeneralTemplate36::announceIrEmitterType(const QByteArray &record)
{
    // The window offers the IR tabs the method needs.
    const bool automatic = !record.isEmpty() && record.at(0) == 1;
    emit tabWidgetChanged(target().firmwareText, target().firmwareVersion, 1, automatic ? 1 : 0);
}

// Keeps the third chip in the list only where the firmware knows it. The chip field itself opens
// at 1.11, so type 9210 from there up to 1.27 offers two chips, and three from 1.27 on.
void GeneralTemplate36::updateTouchChipItems()
{
    auto *chips = luminance->widgetAs<QComboBox>(4);
    const int held = chips->findText(QStringLiteral("GT911"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!onlyFor(9210, 1.27f)(deviceState())) {
        if (held >= 0)
            chips->removeItem(held);
    } else if (held < 0) {
        chips->addItem(QStringLiteral("GT911"));
    }
}

// Does not go through GeneralTemplate35's version, which would ask about type 9110. The list and
// the label are independent of each other, so their order is free.
void GeneralTemplate36::setDlgChanged()
{
    updateTouchChipItems();
    relabelManualLock(9210);
}

// ---- GeneralTemplate38 and GeneralTemplate73

GeneralTemplate38::GeneralTemplate38(QWidget *parent)
    : GeneralTemplate38(parent, "GeneralTemplate38")
{
}

GeneralTemplate38::GeneralTemplate38(QWidget *parent, const char *className)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QString::fromLatin1(className));
    addBlock(showingMethod(5, keypadShowing()));
    intensity = &addBlock(indicatorIntensity(6));
    // Comes after addBlock, because the box is placed in the block's grid and tied to its seconds
    // editor.
    addDimCheck(*intensity);
    // The check goes through the stored pointer, so it sees the values at the moment of the call.
    // The user is told the reason before the answer is false.
    intensity->guard([this] {
        if (intensityValid(*intensity))
            return true;
        emit signalsMessage(tr("Data is invalid,Please check the data again!"), InfoFailure);
        return false;
    });
}

GeneralTemplate73::GeneralTemplate73(QWidget *parent)
    : GeneralTemplate38(parent, "GeneralTemplate73")
{
}

// ---- GeneralTemplate54

namespace {
// One factory serves all pages of this class. As a function static it is made on first use, so it
// can be set before any page exists and whatever the order of static initialisation.
GeneralTemplate54::DialogFactory &pagesDialogFactory()
{
    static GeneralTemplate54::DialogFactory factory;
    return factory;
}
} // namespace

bool GeneralTemplate54::supportsDefaultPage(const DeviceState &device)
{
    return onlyFor(33092, 1.08f)(device);
}

void GeneralTemplate54::setPagesDialogFactory(DialogFactory factory)
{
    pagesDialogFactory() = std::move(factory);
}

GeneralTemplate54::GeneralTemplate54(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate54"));
    luminance = &addBlock(defaultPageLuminance(5, supportsDefaultPage));
    // The panel keeps these; the page sends them back as read.
    for (int hidden : {0, 1, 4})
        hideField(*luminance, hidden);
    auto *pages = new QGroupBox(tr("Pages Setting"), this);
    auto *grid = new QGridLayout(pages);
    auto *open = new QPushButton(tr("Pages Setting"), pages);
    grid->addWidget(open, 0, 0, Qt::AlignRight);
    addGroup(pages);
    connect(open, &QPushButton::clicked, this, &GeneralTemplate54::pushButtonPagesSetting_clicked);
}

void GeneralTemplate54::pushButtonPagesSetting_clicked()
{
    // sender() gives the button only while a signal is being delivered, so this belongs in the
    // slot itself. With no factory set, the press does nothing.
    if (pressWaitsForJob(sender()) || !pagesDialogFactory())
        return;
    MyDialog *dialog = pagesDialogFactory()(this);
    if (!dialog)
        return;
    // The device is handed over before refresh, because the dialog's own read needs to know which
    // device to ask.
    handDeviceTo(*dialog);
    // The dialog reads its device itself, then runs until closed.
    dialog->refresh();
    UserPrompt::exec(*dialog);
    // The dialog is made anew for each press and deleted here, so that closed ones do not pile up
    // under the page until it goes.
    delete dialog;
}

// ---- GeneralTemplate66

GeneralTemplate66::GeneralTemplate66(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::KeyFlag)
{
    setObjectName(QStringLiteral("GeneralTemplate66"));
    LedColourLayout layout = colourRows(1, 5, 7);
    // This differs from the defaults of colourRows and has to be set before addLedColours takes
    // the layout.
    layout.synchronised = false;
    colours = addLedColours(layout);
    coupleLimits(addBlock(limitLuminance(6)), 1, 0);
}

// ---- GeneralTemplate67

GeneralTemplate67::GeneralTemplate67(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::KeyFlag)
{
    setObjectName(QStringLiteral("GeneralTemplate67"));
    addBlock(showingMethod(5, whiteBlueShowing()));
    coupleLimits(addBlock(limitLuminance(6)), 1, 0);
}

// ---- GeneralTemplate68

GeneralTemplate68::GeneralTemplate68(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::KeyFlag)
{
    setObjectName(QStringLiteral("GeneralTemplate68"));
    addBlock(showingMethod(5, whiteBlueShowing()));
    // The display record has no limit sliders, so there is no coupleLimits here, unlike
    // GeneralTemplate67 with the same showing methods.
    addBlock(displayLuminance(6));
}

// ---- GeneralTemplate76

int GeneralTemplate76::buttonCount(const DeviceState &device)
{
    // Types not listed get 8, which is also the number of rows the constructor builds. A larger
    // count here would need more rows there.
    switch (device.type) {
    case 33062: return 2;
    case 33064: return 4;
    default: return 8;
    }
}

GeneralTemplate76::GeneralTemplate76(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate76"));
    LedColourLayout layout = colourRows(8, 5, 7);
    // The read operation and stateEchoed are set as a pair; the other pages here leave both as
    // colourRows gives them.
    layout.read = PanelOps::readLedColourEchoed;
    layout.stateEchoed = true;
    layout.rowsShown = buttonCount;
    colours = addLedColours(layout);
    coupleLimits(addBlock(limitLuminance(6)), 1, 0);
}

void GeneralTemplate76::beforeRead()
{
    // The eight rows are built once, before the device is known. For each read they are matched to
    // the present type, so 33062 shows two of them and 33064 four.
    colours->showRows(deviceState());
}
