/*
 * Builds the General tabs of several sensors out of shared blocks. A page constructor asks the
 * base class for the blocks it needs, hands over the job numbers their saves and rereads run
 * under, and keeps the returned pointers. Work that depends on the device goes through gates,
 * functions that are asked with the device state at hand and not settled during construction. Some
 * constructors rearrange a block's grid once the block has been added, and they find its editors
 * by index, so the order in which cells are declared matters there. Closing the monitor window
 * starts a job that reads the broadcast block alone.
 */
#include "motionsensorpages.h"

#include "airconditionerinfomainplatform.h"
#include "homepagebox.h"
#include "sensoroperations.h"
#include "sliderreadout.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// The radar sensors send their calibration signed: -15 as 0xFB.
const TemperatureCalibration::Form radarCalibration{-15, 15, true, false};
// The health and smell sensors: -8 to 8, an unsigned byte.
const TemperatureCalibration::Form sensorCalibration{-8, 8, false, false};

// Worked out once from the palette the widget has at the call; the returned copy does not follow a
// later palette change.
QPalette valuePalette(const QWidget *widget)
{
    return textPaletteForBackground(widget->palette().color(QPalette::Base), 0);
}

// A choice of two, "Disable" (0) and "Enable" (1); any other byte the
// device sends shows as "Disable".
Field enableChoice(const QString &missing)
{
    // A free function has no tr(), so the translation context is named by hand. Changing that name
    // would cut both words off from translations filed under it. The text in missing goes to
    // required() untouched, so callers translate it themselves.
    return Field::u8(0)
        .choices({{0, QCoreApplication::translate("MotionSensorPage", "Disable")},
                  {1, QCoreApplication::translate("MotionSensorPage", "Enable")}})
        .shownAs(EditorKind::Combo)
        .required(missing);
}

// An explanation above a two-choice group's combo, and its Save beside it.
void explain(Block &block, const QString &text)
{
    // The block must already be on the page, because its combo and Save are looked up and moved.
    // removeWidget() only takes them out of the layout; both stay alive and are placed again
    // below.
    QGridLayout *grid = block.grid();
    QWidget *combo = block.widget(0);
    grid->removeWidget(combo);
    grid->removeWidget(block.saveButton());
    auto *label = new QLabel(text, block.group());
    label->setWordWrap(true);
    label->setPalette(valuePalette(block.group()));
    grid->addWidget(label, 0, 0);
    grid->addWidget(block.saveButton(), 0, 1, Qt::AlignRight);
    grid->addWidget(combo, 1, 0);
    // Row 2 holds nothing and takes the spare height, which keeps the text and the combo together
    // at the top.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
}

} // namespace

// ---- MotionSensorPage

MotionSensorPage::MotionSensorPage(const QString &name, QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(name);
}

Gate MotionSensorPage::switchFrom114(int type)
{
    return Gates::firmwareAtLeastFor({type}, 1.14f);
}

// The pages give each save a number of its own: GeneralTemplate46 has 4 and 5 for the server
// block, so its brightness starts at 6.
BrightnessBlock *MotionSensorPage::addBrightness(int saveJob, Column column)
{
    BrightnessForm form;
    form.saveJob = saveJob;
    form.calibrationTimeout = QStringLiteral("Get Brightness Calibration(Time Out)!");
    return addSensorBlock(new BrightnessBlock(this, form), column);
}

// The form is a copy, so setting switchFirst leaves the caller's form as it was. GeneralTemplate61
// has no switch and makes its block without this method.
MotionSensorBlock *MotionSensorPage::addMotion(MotionForm form, Column column)
{
    form.switchFirst = true;
    return addSensorBlock(new MotionSensorBlock(this, form), column);
}

Block *MotionSensorPage::addBroadcast(int saveJob, const TemperatureCalibration::Form &form, int rereadJob,
                                      Column column)
{
    // The declaration is finished, reread job included, before addBlock() takes it. It is a local
    // that ends with this call, so the later steps and the lambda work on the block addBlock()
    // returned.
    Block declared = TemperatureCalibration::declaration(saveJob, form);
    // The reread number is used twice: here the declaration learns of it, and below addJob() says
    // what the job does, which is to read this one block. With 0 neither happens.
    if (rereadJob)
        declared.readInJob(rereadJob);
    Block *added = &addBlock(declared, column);
    TemperatureCalibration::attach(*added, form);
    if (rereadJob)
        addJob(rereadJob, [this, added] { readBlock(*added); });
    // An emptied target goes back as 0, a number above 255 is held to 255.
    for (int index : {1, 2}) {
        // An editor at index 1 or 2 that is not a line edit gives null and is passed over.
        if (auto *edit = added->widgetAs<QLineEdit>(index))
            limitEdit(edit, 255);
    }
    return added;
}

// The gate is stored here and asked at each click, so the group shows whatever the gate would
// answer. There is one gate and one reread job per page; a second call would replace them for both
// groups.
QGroupBox *MotionSensorPage::addMonitor(int rereadJob, Gate open, Column column)
{
    monitorOpen = std::move(open);
    monitorReread = rereadJob;
    auto *group = new ThreadGroupBox(tr("Humidity/Temperature Sensor Monitor Setting"), this);
    auto *grid = new QGridLayout(group);
    auto *humidity = new QPushButton(tr("Humidity"), group);
    auto *temperature = new QPushButton(tr("Temperature"), group);
    grid->addWidget(humidity, 0, 0, Qt::AlignRight);
    grid->addWidget(temperature, 1, 0, Qt::AlignRight);
    grid->setRowStretch(2, 1);
    connect(humidity, &QPushButton::clicked, this, [this] { openMonitor(true); });
    connect(temperature, &QPushButton::clicked, this, [this] { openMonitor(false); });
    addGroup(group, column);
    return group;
}

// Null before the first opening and again once the closed window is deleted, so test the result
// before using it.
AirConditionerInfoMainPlatform *MotionSensorPage::monitorWindow() const
{
    return monitor.data();
}

void MotionSensorPage::openMonitor(bool humidity)
{
    // An empty gate sets no condition. The state is read at the click, so a device changed since
    // the page was built is judged as it is now.
    if (monitorOpen && !monitorOpen(deviceState()))
        return;
    auto *window = new AirConditionerInfoMainPlatform(this);
    monitor = window;
    // Closing deletes the window, and the QPointer then turns null by itself.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Modality has to be set before show(); a window already visible would not take it up.
    window->setWindowModality(Qt::ApplicationModal);
    // The window's first read stops any job of this page; its closing reads
    // the broadcast setting again.
    connect(window, &AirConditionerInfoMainPlatform::updateStatus, this, [this] { startJob(monitorReread); });
    // The device and the humidity flag are handed over before createPages() and show(), so both
    // run on a window that already has them.
    handDeviceTo(*window);
    window->humidity = humidity;
    window->createPages();
    window->show();
}

// ---- GeneralTemplate48

GeneralTemplate48::GeneralTemplate48(QWidget *parent)
    : MotionSensorPage(QStringLiteral("GeneralTemplate48"), parent)
{
    brightness = addBrightness(4);
    MotionForm form;
    form.saveJob = 5;
    form.switchPresent = switchFrom114(32823);
    motion = addMotion(form);
}

// ---- GeneralTemplate46

bool GeneralTemplate46::hasStyledServer(const DeviceState &device)
{
    // Type 32834 at 1.15 gives false and at 1.16 true; another type gives false whatever its
    // version.
    return device.type == 32834 && device.version >= 1.16f;
}

GeneralTemplate46::GeneralTemplate46(QWidget *parent)
    : MotionSensorPage(QStringLiteral("GeneralTemplate46"), parent)
{
    addServerBlock(ServerBlock::Layout::styledWhen(hasStyledServer, 4, 5));
    brightness = addBrightness(6);
    MotionForm form;
    form.saveJob = 7;
    form.switchPresent = switchFrom114(32834);
    motion = addMotion(form);
}

// ---- GeneralTemplate56, GeneralTemplate70

GeneralTemplate56::GeneralTemplate56(QWidget *parent)
    : GeneralTemplate56(QStringLiteral("GeneralTemplate56"), parent)
{
}

// Takes the object name so that GeneralTemplate70 can have the same page under its own.
GeneralTemplate56::GeneralTemplate56(const QString &name, QWidget *parent)
    : MotionSensorPage(name, parent)
{
    brightness = addBrightness(4);
    broadcast = addBroadcast(5, radarCalibration);
    blueLed = &addBlock(Block(tr("Blue LED Action When Radar Sensor"), SensorOps::readBlueLedAction,
                              SensorOps::writeBlueLedAction, 6)
                            .cell(0, 0,
                                  Field::u8(0)
                                      .choices({{0, tr("Always Trun Off")}, {1, tr("Movement")}, {2, tr("Occupancy")}})
                                      .shownAs(EditorKind::Radio)));
    // One choice a row, the Save beside the first.
    QGridLayout *grid = blueLed->grid();
    QWidget *choices = blueLed->widget(0);
    // The buttons are collected in child order, which becomes their order from top to bottom.
    const QList<QRadioButton *> radios = choices->findChildren<QRadioButton *>();
    grid->removeWidget(choices);
    grid->removeWidget(blueLed->saveButton());
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    // A widget that has a layout refuses a second one, so the old one is deleted before
    // setLayout(). The radio buttons are children of the widget, not of the layout, and survive.
    delete choices->layout();
    choices->setLayout(column);
    for (QRadioButton *radio : radios)
        column->addWidget(radio);
    // The choices span rows 0 to 2, so the Save in row 0 lines up with the first of them, and row
    // 3 takes the spare height.
    grid->addWidget(choices, 0, 0, 3, 1);
    grid->addWidget(blueLed->saveButton(), 0, 1, Qt::AlignRight | Qt::AlignTop);
    grid->setRowStretch(3, 1);
}

GeneralTemplate70::GeneralTemplate70(QWidget *parent)
    : GeneralTemplate56(QStringLiteral("GeneralTemplate70"), parent)
{
}

// ---- GeneralTemplate81

GeneralTemplate81::GeneralTemplate81(QWidget *parent)
    : MotionSensorPage(QStringLiteral("GeneralTemplate81"), parent)
{
    brightness = addBrightness(4);
    MotionForm form;
    form.saveJob = 5;
    motion = addMotion(form);
    // The 7 here and the 7 below must stay the same number: addBroadcast() registers the job, and
    // the monitor window's closing starts it.
    broadcast = addBroadcast(6, sensorCalibration, 7);
    addMonitor(7, Gate());
}

// ---- GeneralTemplate47

bool GeneralTemplate47::isMonitorSupported(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({32802}, 1.12f)(device);
}

GeneralTemplate47::GeneralTemplate47(QWidget *parent)
    : MotionSensorPage(QStringLiteral("GeneralTemplate47"), parent)
{
    addHomepageBox(HomepageRows::healthSensor());

    brightness = addBrightness(4);
    noise = &addBlock(Block(tr("Noise"), SensorOps::readNoise, SensorOps::writeNoise, 5)
                          .caption(0, 0, tr("Percentage:"))
                          .cell(0, 1, Field::u8(0).range(50, 150).shownAs(EditorKind::Slider)));
    auto *slider = noise->widgetAs<QSlider>(0);
    slider->setTickInterval(1);
    auto *percent = new ThreadLabel(noise->group());
    // The QLabel version is called by name, whatever ThreadLabel declares under it; the same goes
    // for setText() below.
    percent->QLabel::setPalette(valuePalette(noise->group()));
    QGridLayout *grid = noise->grid();
    grid->removeWidget(noise->saveButton());
    grid->addWidget(percent, 0, 2);
    grid->addWidget(noise->saveButton(), 0, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    // Only %1 is replaced and the last percent sign stays, so 100 reads "100%".
    auto *readout = new SliderReadout(slider, percent, [](int value) { return QStringLiteral("%1%").arg(value); });
    // The label shows the byte as it came, though the slider holds it to 50 to 150.
    noise->onShown([readout](const QByteArray &record) { readout->tellRead(Field::u8(0).decode(record).toInt()); });
    // Clearing writes the slider's lower end, 50%, into the label directly.
    noise->onCleared([percent, slider] { percent->QLabel::setText(QStringLiteral("%1%").arg(slider->minimum())); });

    MotionForm form;
    form.saveJob = 6;
    motion = addMotion(form);
    broadcast = addBroadcast(7, sensorCalibration, 8, RightColumn);
    monitorGroup = addMonitor(8, isMonitorSupported, RightColumn);
}

void GeneralTemplate47::setDlgChanged()
{
    // The same test is the gate given to addMonitor(), so showing the group and opening its window
    // follow one rule.
    monitorGroup->setVisible(isMonitorSupported(deviceState()));
}


// ---- GeneralTemplate61

GeneralTemplate61::GeneralTemplate61(QWidget *parent)
    : MotionSensorPage(QStringLiteral("GeneralTemplate61"), parent)
{
    // Built without addMotion(), which would set switchFirst on a block that has no switch.
    MotionForm form;
    form.saveJob = 4;
    form.withoutSwitch = true;
    form.highest = 114;
    form.inverted = true;
    motion = addSensorBlock(new MotionSensorBlock(this, form));
    retrigger = &addBlock(Block(tr("Enable Setup Of Retrigger"), SensorOps::readRetrigger, SensorOps::writeRetrigger, 5)
                              .cell(1, 0, enableChoice(tr("Please select enable setup of retrigger!"))));
    // The combo was declared in row 1, which leaves row 0 free for the text; explain() has to
    // follow addBlock(), since it moves existing widgets.
    explain(*retrigger,
            tr("The target moves before succeeding in sending the control target motionless,if it doesn't require to "
               "resend the control garget motion,please turn down this function,otherwise please turn on."));
    localControl = &addBlock(Block(tr("Enable Setup Of Device Local Control"), SensorOps::readLocalControl,
                                   SensorOps::writeLocalControl, 6)
                                 .cell(1, 0, enableChoice(tr("Please select enable setup of device local control!"))));
    explain(*localControl, tr("If need to close the sensor,available switch number 255,on-off state is close (0),open "
                              "the sensor,the switch number is 255,on-off state is open (1)."));
}
