#include "dalicontroldlg.h"

#include "broadcastsocket.h"
#include "dalihmldlg.h"
#include "dalivaluerows.h"
#include "globals.h"
#include "projectids.h"
#include "projectrows.h"
#include "queryhelpers.h"
#include "textcut.h"
#include "textnumbers.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

const QString DaliControlDlg::styleEmpty =
    QStringLiteral("QPushButton{background-color:lightGray;color:black;border-radius:5px}");
const QString DaliControlDlg::styleCommon =
    QStringLiteral("QPushButton{background-color:yellow;color:red;border-radius:5px}");
const QString DaliControlDlg::styleColorTemperature =
    QStringLiteral("QPushButton{background-color:green;color:red;border-radius:5px}");
const QString DaliControlDlg::styleRgbw =
    QStringLiteral("QPushButton{background-color:#ffa500;color:red;border-radius:5px}");
const QString DaliControlDlg::styleSelected =
    QStringLiteral("QPushButton{background-color:blue;color:red;border-radius:5px}");

namespace {

const QString maskText = QStringLiteral("MASK");

// The Control box: each button's data byte, and whether it is a level
// (direct arc power) rather than a command.
struct ControlButton
{
    const char *text;
    int data;
    bool level;
};
const ControlButton controls[] = {
    {"Up", Dali::Command::up, false},
    {"Down", Dali::Command::down, false},
    {"Min", Dali::Command::recallMin, false},
    {"Max", Dali::Command::recallMax, false},
    {"Off", Dali::Command::off, false},
    {"On And Setp Up", Dali::Command::onAndStepUp, false},
    {"Step Down And Off", Dali::Command::stepDownAndOff, false},
    {"Go To Scenes", Dali::Command::goToScene, false},
    {"0%", 0x00, true},
    {"25%", 0x40, true},
    {"50%", 0x7F, true},
    {"75%", 0xC0, true},
    {"100%", 0xFE, true},
};
constexpr int goToScenesButton = 7;

const char *const statusCaptions[8] = {"Status Of Ballast:", "Lamp Failure:", "Lamp Arc Power On:", "Limit Error:",
                                       "Fade Ready:", "Reset Status:", "Missing Short Address:", "Power Failure:"};

QString byteText(int value)
{
    return QString::asprintf("0x%02x", value).toUpper();
}

QStringList numbers(int count)
{
    QStringList items;
    for (int n = 1; n <= count; ++n)
        items << QString::number(n);
    return items;
}

int kindOfStyle(const QString &style)
{
    if (style == DaliControlDlg::styleColorTemperature)
        return Dali::kindColourTemperature;
    return style == DaliControlDlg::styleRgbw ? Dali::kindRgbw : 0;
}

} // namespace

const QString &DaliControlDlg::styleOfKind(int kind)
{
    if (kind == Dali::kindRgbw)
        return styleRgbw;
    return kind == Dali::kindColourTemperature ? styleColorTemperature : styleCommon;
}

DaliControlDlg::DaliControlDlg(QWidget *parent)
    : DevicePage(parent)
    , savedStyle(styleEmpty)
{
    nameTabPage("DaliControlDlg");
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    auto valueLabel = [this, &valuePalette](QWidget *parent) {
        auto *label = new ThreadLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->QLabel::setPalette(valuePalette);
        return label;
    };
    QGroupBox *select = buildDeviceSelector();

    auto *target = new QGroupBox(tr("Change Address"), this);
    auto *targetGrid = new QGridLayout(target);
    checkBoxBroadcast = new ThreadCheckBox(target);
    checkBoxBroadcast->QCheckBox::setText(tr("Broadcast"));
    checkBoxGroup = new ThreadCheckBox(target);
    checkBoxGroup->QCheckBox::setText(tr("Group"));
    comboBoxGroup = new ThreadComboBox(target);
    comboBoxGroup->addItems(numbers(Dali::groups));
    comboBoxGroup->setEnabled(false);
    targetGrid->addWidget(checkBoxBroadcast, 0, 0);
    targetGrid->addWidget(checkBoxGroup, 1, 0);
    targetGrid->addWidget(comboBoxGroup, 1, 1);
    targetGrid->setRowStretch(2, 1);
    targetGrid->setColumnStretch(2, 1);

    auto *control = new QGroupBox(tr("Control"), this);
    auto *controlLayout = new QHBoxLayout(control);
    auto *commandGrid = new QGridLayout;
    auto *levelGrid = new QGridLayout;
    for (const ControlButton &button : controls)
        controlButtons << new QPushButton(tr(button.text), control);
    const QPoint places[] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}, {1, 1}, {3, 0}, {3, 2}, {4, 0}};
    for (int i = 0; i <= goToScenesButton; ++i)
        commandGrid->addWidget(controlButtons.at(i), places[i].x(), places[i].y());
    comboBoxScene = new ThreadComboBox(control);
    comboBoxScene->addItems(numbers(Dali::scenes));
    checkBoxAutoScenes = new ThreadCheckBox(control);
    checkBoxAutoScenes->QCheckBox::setText(tr("Auto Scenes"));
    lineEditTimeInterval = new ThreadLineEdit(control);
    lineEditTimeInterval->QLineEdit::setText(QStringLiteral("1"));
    auto *seconds = new QLabel(tr("s(1~65535)"), control);
    seconds->setPalette(valuePalette);
    commandGrid->addWidget(comboBoxScene, 4, 1);
    commandGrid->addWidget(checkBoxAutoScenes, 4, 2);
    commandGrid->addWidget(new QLabel(tr("Time Interval:"), control), 5, 0);
    commandGrid->addWidget(lineEditTimeInterval, 5, 1);
    commandGrid->addWidget(seconds, 5, 2);
    commandGrid->setColumnStretch(3, 1);
    commandGrid->setRowStretch(6, 1);
    for (int i = goToScenesButton + 1; i < controlButtons.size(); ++i)
        levelGrid->addWidget(controlButtons.at(i), i - goToScenesButton - 1, 0);
    levelGrid->setRowStretch(5, 1);
    controlLayout->addLayout(commandGrid);
    controlLayout->addLayout(levelGrid);
    controlLayout->setAlignment(levelGrid, Qt::AlignRight);

    auto *status = new QGroupBox(tr("Status"), this);
    auto *statusLayout = new QHBoxLayout(status);
    auto *statusGrid = new QGridLayout;
    statusGrid->setSpacing(20);
    labelVersion = valueLabel(status);
    labelDeviceType = valueLabel(status);
    QVector<QPair<QString, ThreadLabel *>> pairs{{tr("Version:"), labelVersion}, {tr("Device Type:"), labelDeviceType}};
    for (int bit = 0; bit < 8; ++bit) {
        labelStatus[size_t(bit)] = valueLabel(status);
        pairs << qMakePair(tr(statusCaptions[bit]), labelStatus[size_t(bit)]);
    }
    for (int i = 0; i < pairs.size(); ++i) {
        statusGrid->addWidget(new QLabel(pairs.at(i).first, status), i / 4, 2 * (i % 4));
        statusGrid->addWidget(pairs.at(i).second, i / 4, 2 * (i % 4) + 1);
    }
    statusGrid->setColumnStretch(8, 1);
    statusGrid->setRowStretch(3, 1);
    pushButtonQuery = new QPushButton(tr("Query"), status);
    statusLayout->addLayout(statusGrid);
    statusLayout->addWidget(pushButtonQuery, 0, Qt::AlignRight | Qt::AlignTop);

    auto *comment = new QGroupBox(tr("Channel Comment"), this);
    auto *commentGrid = new QGridLayout(comment);
    lineEditComment = new ThreadLineEdit(comment);
    Dali::capComment(lineEditComment);
    comboBoxRoom = new ThreadComboBox(comment);
    pushButtonChannelComment = new QPushButton(tr("Save"), comment);
    commentGrid->addWidget(new QLabel(tr("Comment:"), comment), 0, 0);
    commentGrid->addWidget(lineEditComment, 0, 1);
    commentGrid->addWidget(new QLabel(tr("Room:"), comment), 0, 2);
    commentGrid->addWidget(comboBoxRoom, 0, 3);
    commentGrid->addWidget(pushButtonChannelComment, 0, 4, Qt::AlignRight);
    commentGrid->setRowStretch(1, 1);
    loadRooms();

    groupBoxChannelTest = new QGroupBox(tr("Channel Test"), this);
    auto *testGrid = new QGridLayout(groupBoxChannelTest);
    auto valueField = [&valuePalette](QWidget *parent) {
        auto *edit = new ThreadLineEdit(parent);
        edit->setEnabled(false);
        edit->QLineEdit::setPalette(valuePalette);
        return edit;
    };
    checkBoxBrightness = new ThreadCheckBox(groupBoxChannelTest);
    checkBoxBrightness->QCheckBox::setText(tr("Brightness Level"));
    sliderBrightness = DaliRows::rowSlider(groupBoxChannelTest);
    lineEditBrightness = valueField(groupBoxChannelTest);
    pushButtonChannelTest = new QPushButton(tr("Send"), groupBoxChannelTest);
    testGrid->addWidget(checkBoxBrightness, 0, 0);
    testGrid->addWidget(sliderBrightness, 0, 1);
    testGrid->addWidget(lineEditBrightness, 0, 2);
    testGrid->addWidget(new QLabel(QStringLiteral("%"), groupBoxChannelTest), 0, 3);
    testGrid->addWidget(pushButtonChannelTest, 0, 4, Qt::AlignRight);
    auto *temperatureRow = new QWidget(groupBoxChannelTest);
    auto *temperatureLayout = new QHBoxLayout(temperatureRow);
    temperatureLayout->setContentsMargins(0, 0, 0, 0);
    checkBoxColorTemperature = new ThreadCheckBox(temperatureRow);
    checkBoxColorTemperature->QCheckBox::setText(tr("Color Temperature"));
    sliderColorTemperature = DaliRows::rowSlider(temperatureRow);
    lineEditColorTemperature = valueField(temperatureRow);
    temperatureLayout->addWidget(checkBoxColorTemperature);
    temperatureLayout->addWidget(sliderColorTemperature);
    temperatureLayout->addWidget(lineEditColorTemperature);
    temperatureLayout->addWidget(new QLabel(QStringLiteral("K"), temperatureRow));
    auto *rgbwWidget = new QWidget(groupBoxChannelTest);
    auto *rgbwLayout = new QHBoxLayout(rgbwWidget);
    rgbwLayout->setContentsMargins(0, 0, 0, 0);
    checkBoxRgbw = new ThreadCheckBox(rgbwWidget);
    checkBoxRgbw->QCheckBox::setText(tr("RGBW"));
    labelRgbColor = new ThreadLabel(rgbwWidget);
    // At least a swatch's square; wider while it says a colour read past 100.
    labelRgbColor->setMinimumSize(36, 36);
    labelRgbColor->setAlignment(Qt::AlignCenter);
    labelRgbColor->setAutoFillBackground(true);
    labelRgbColor->QLabel::setPalette(windowPaletteBlack);
    labelRgbColor->installEventFilter(this);
    sliderWhite = DaliRows::rowSlider(rgbwWidget);
    sliderWhite->setEnabled(false);
    lineEditWhite = valueField(rgbwWidget);
    lineEditWhite->setMaximumWidth(50);
    rgbwLayout->addWidget(checkBoxRgbw);
    rgbwLayout->addWidget(new QLabel(tr("RGB:"), rgbwWidget));
    rgbwLayout->addWidget(labelRgbColor);
    rgbwLayout->addWidget(new QLabel(tr("White:"), rgbwWidget));
    rgbwLayout->addWidget(sliderWhite);
    rgbwLayout->addWidget(lineEditWhite);
    rgbwLayout->addWidget(new QLabel(QStringLiteral("%"), rgbwWidget));
    testGrid->addWidget(temperatureRow, 1, 0, 1, 4);
    testGrid->addWidget(rgbwWidget, 1, 0, 1, 4);
    testGrid->setRowStretch(2, 1);
    colorTemperatureRow << temperatureRow;
    rgbwRow << rgbwWidget;
    groupBoxChannelTest->hide();

    auto *devices = new QGroupBox(
        tr("Dali Devices(Yellow mean common type,Green mean color temperature type,orange mean rgbw type.)"), this);
    auto *deviceGrid = new QGridLayout(devices);
    deviceGrid->setSpacing(20);
    // The buttons stand in a view of their own, which says what their
    // colours show.
    deviceGridView = new QWidget(devices);
    auto *buttonGrid = new QGridLayout(deviceGridView);
    buttonGrid->setSpacing(20);
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < Dali::channels; ++i) {
        auto *button = new ThreadPushButton(deviceGridView);
        button->QPushButton::setText(QString::number(i + 1));
        button->setFixedSize(50, 50);
        button->QPushButton::setStyleSheet(styleEmpty);
        button->QPushButton::setEnabled(false);
        button->installEventFilter(this);
        pushButtonDaliDevice[size_t(i)] = button;
        buttonGrid->addWidget(button, i / 16, i % 16);
        connect(button, &QPushButton::clicked, this, &DaliControlDlg::pushButtonDaliDevice_clicked);
    }
    deviceGrid->addWidget(deviceGridView, 0, 0, 4, 16);
    describeDevices();
    auto *scans = new QHBoxLayout;
    pushButtonDetectAddress = new QPushButton(tr("Address Detect"), devices);
    pushButtonScanNewDevice = new QPushButton(tr("Scan New Device"), devices);
    pushButtonClearInfo = new QPushButton(tr("Clear Info"), devices);
    pushButtonNewProjectScan = new QPushButton(tr("New Project Scan"), devices);
    for (QPushButton *button : {pushButtonDetectAddress, pushButtonScanNewDevice, pushButtonClearInfo,
                                pushButtonNewProjectScan})
        scans->addWidget(button);
    for (QPushButton *button : {pushButtonScanNewDevice, pushButtonClearInfo, pushButtonNewProjectScan})
        button->hide();
    deviceGrid->addLayout(scans, 4, 4, 1, 8);
    deviceGrid->setRowStretch(5, 1);

    auto *page = new QGridLayout(this);
    page->setSpacing(20);
    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addWidget(select);
    left->addWidget(target);
    left->addWidget(control, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(20);
    right->addWidget(status);
    right->addWidget(comment);
    right->addWidget(groupBoxChannelTest, 1);
    right->addStretch(1);
    page->addLayout(left, 0, 0);
    page->addLayout(right, 0, 1);
    page->addWidget(devices, 1, 0, 1, 2);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 1);
    page->setRowStretch(2, 1);

    addReadStep([this] { return readDaliInformation(); });
    auto withSuccess = [this](std::function<bool()> step) {
        return [this, step] {
            if (step())
                report(QStringLiteral("Success!"), InfoSuccess);
        };
    };
    addJob(DetectJob, withSuccess([this] { return detectAddress(); }));
    addJob(ScanJob, withSuccess([this] { return scanNewDevice(); }));
    addJob(ClearJob, [this] { clearAll(); });
    addJob(ProjectScanJob, withSuccess([this] { return newProjectScan(); }));
    addJob(DeviceJob, [this] {
        if (readVersionAndType() && readChannelComment())
            readChannelScene();
    });
    addJob(ControlJob, [this] { sendControl(); });
    addJob(QueryJob, [this] { query(); });
    addJob(DeleteJob, [this] { deleteOne(); });
    addJob(AfterListJob, [this] {
        if (detectAddress())
            readDaliInformation();
    });
    addJob(CommentJob, [this] { saveChannelComment(); });
    addProjectKeys(CommentJob, [this] {
        if (inputs.commentSerial == 0 && !inputs.roomChosen)
            return QList<ProjectRow>();
        return QList<ProjectRow>{ProjectRows::shownLight(subnetId, deviceId, inputs.index + 1)};
    });
    addJob(TestJob, withSuccess([this] { return saveChannelScene(); }));

    connect(comboBoxGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DaliControlDlg::comboBoxChange);
    for (ThreadCheckBox *box : {checkBoxBroadcast, checkBoxGroup, checkBoxAutoScenes})
        connect(box, &QCheckBox::toggled, this, &DaliControlDlg::checkBox_toggled);
    for (QPushButton *button : qAsConst(controlButtons))
        connect(button, &QPushButton::clicked, this, &DaliControlDlg::pushButtonControl_clicked);
    connect(lineEditTimeInterval, &QLineEdit::textChanged, this, &DaliControlDlg::textChanged);
    connect(lineEditTimeInterval, &QLineEdit::editingFinished, this, &DaliControlDlg::editingFinished);
    connect(pushButtonQuery, &QPushButton::clicked, this, &DaliControlDlg::pushButtonQuery_clicked);
    connect(pushButtonChannelComment, &QPushButton::clicked, this, &DaliControlDlg::pushButtonChannelComment_clicked);
    connect(comboBoxRoom, QOverload<int>::of(&QComboBox::activated), this, [this] {
        roomChosen = true;
        ++roomPicks;
    });
    for (ThreadCheckBox *box : {checkBoxBrightness, checkBoxColorTemperature, checkBoxRgbw})
        connect(box, &QCheckBox::toggled, this, &DaliControlDlg::checkBoxScene_toggled);
    UserMark::watch(lineEditComment);
    UserMark::watch(checkBoxBrightness, sliderBrightness);
    UserMark::watch(sliderBrightness);
    UserMark::watch(checkBoxColorTemperature, sliderColorTemperature);
    UserMark::watch(sliderColorTemperature);
    UserMark::watch(checkBoxRgbw, sliderWhite);
    UserMark::watch(sliderWhite);
    for (ThreadSlider *slider : {sliderBrightness, sliderColorTemperature, sliderWhite})
        connect(slider, &QSlider::valueChanged, this, &DaliControlDlg::valueChanged);
    // A key or a wheel turn at a slider's end moves nothing, but what goes
    // is now the slider's, no longer a value read past its reach.
    for (ThreadLineEdit *edit : {lineEditBrightness, lineEditWhite}) {
        ThreadSlider *slider = edit == lineEditBrightness ? sliderBrightness : sliderWhite;
        UserMark::afterAction(slider, this, [slider, edit] {
            if (UserMark::isMarked(slider))
                edit->QLineEdit::setText(QString::number(slider->value()));
        });
    }
    connect(pushButtonChannelTest, &QPushButton::clicked, this, &DaliControlDlg::pushButtonChannelTest_clicked);
    connect(pushButtonDetectAddress, &QPushButton::clicked, this, &DaliControlDlg::pushButtonDetectAddress_clicked);
    connect(pushButtonScanNewDevice, &QPushButton::clicked, this, &DaliControlDlg::pushButtonScanNewDevice_clicked);
    connect(pushButtonClearInfo, &QPushButton::clicked, this, &DaliControlDlg::pushButtonClearInfo_clicked);
    connect(pushButtonNewProjectScan, &QPushButton::clicked, this, &DaliControlDlg::pushButtonNewProjectScan_clicked);
    connect(this, &MyDialog::dlgChanged, this, &DaliControlDlg::setDlgChanged);
    connect(&autoScenesTimer, &QTimer::timeout, this, &DaliControlDlg::autoScenes);
    connect(this, &DaliControlDlg::scanNewDeviceFinished, this, &DaliControlDlg::scanNewDeviceProcess,
            Qt::QueuedConnection);
    resetChannelTest();
    // The selected device's comment and setting take no input before they
    // were read.
    keepEditorsUntilRead({lineEditComment}, [this] { return shown.commentRead; });
    keepEditorsUntilRead({checkBoxBrightness, checkBoxColorTemperature, checkBoxRgbw}, [this] { return shown.sceneRead; },
                         [this] {
                             checkBoxColorTemperature->setEnabled(shown.temperatureColour);
                             checkBoxRgbw->setEnabled(shown.rgbwColour);
                         });
}

DaliControlDlg::~DaliControlDlg()
{
    threadStop();
}

void DaliControlDlg::loadRooms()
{
    QStringList names;
    QStringList ids;
    projectRoomChoices(QStringLiteral("N/A"), names, ids);
    for (int i = 0; i < names.size(); ++i)
        comboBoxRoom->QComboBox::addItem(names.at(i), ids.at(i).toInt());
}

void DaliControlDlg::refresh()
{
    DevicePage::refresh();
}

void DaliControlDlg::setBusy(bool busy)
{
    // The grid, the target boxes and the test values stay usable during a job.
    QVector<QPushButton *> buttons = controlButtons;
    buttons << pushButtonQuery << pushButtonChannelComment << pushButtonChannelTest << pushButtonDetectAddress
            << pushButtonScanNewDevice << pushButtonClearInfo << pushButtonNewProjectScan;
    for (QPushButton *button : qAsConst(buttons))
        button->setEnabled(!busy);
    if (deviceSelector())
        deviceSelector()->setEnabled(!busy);
    checkBoxBroadcast->setEnabled(!busy);
    checkBoxGroup->setEnabled(!busy);
    comboBoxGroup->setEnabled(!busy && checkBoxGroup->isChecked());
}

void DaliControlDlg::setDlgChanged()
{
    const Dali::Caps caps = Dali::caps(deviceType, firmwareVersion);
    pushButtonNewProjectScan->setVisible(caps.newProjectScan);
    pushButtonScanNewDevice->setVisible(caps.lineManagement);
    pushButtonClearInfo->setVisible(caps.lineManagement);
}

// ---------------------------------------------------------------------------
// The grid and the target (GUI thread)

bool DaliControlDlg::selected() const
{
    return pushButtonDaliDevice[size_t(selectedIndex)]->styleSheet() == styleSelected;
}

void DaliControlDlg::describeDevices()
{
    // A device's kind is only the colour of its button: say it in words.
    const auto kindOf = [this](int index) {
        QString style = pushButtonDaliDevice[size_t(index)]->styleSheet();
        const bool chosen = style == styleSelected;
        if (chosen)
            style = index == selectedIndex ? savedStyle : QString();
        const QString kind = style == styleColorTemperature ? tr("colour temperature")
                             : style == styleRgbw           ? tr("RGBW")
                             : style == styleCommon         ? tr("common")
                                                            : QString();
        return chosen ? (kind.isEmpty() ? tr("selected") : kind + tr(", selected")) : kind;
    };
    QStringList shown;
    for (int i = 0; i < Dali::channels && pushButtonDaliDevice[size_t(i)]; ++i) {
        const QString kind = kindOf(i);
        if (!kind.isEmpty())
            shown << tr("device %1 %2").arg(i + 1).arg(kind);
    }
    deviceGridView->setAccessibleDescription(shown.isEmpty() ? tr("no devices") : shown.join(QStringLiteral("; ")));
}

void DaliControlDlg::paint(int index, const QString &style)
{
    ThreadPushButton *button = pushButtonDaliDevice[size_t(index)];
    button->setStyleSheet(style);
    button->setEnabled(style != styleEmpty);
}

void DaliControlDlg::setSwatch(const QColor &colour)
{
    QPalette palette = windowPaletteBlack;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, colour);
    labelRgbColor->setPalette(palette);
    labelRgbColor->setText(QString());
}

void DaliControlDlg::blankSwatch()
{
    labelRgbColor->setPalette(windowPaletteBlack);
    labelRgbColor->setText(QString());
}

QColor DaliControlDlg::swatch() const
{
    return labelRgbColor->palette().color(QPalette::Window);
}

void DaliControlDlg::resetChannelTest()
{
    // Their input is given back by the device's read.
    for (ThreadCheckBox *box : {checkBoxBrightness, checkBoxColorTemperature, checkBoxRgbw})
        box->setChecked(false);
    for (ThreadSlider *slider : {sliderBrightness, sliderColorTemperature, sliderWhite})
        slider->setValue(0);
    for (ThreadLineEdit *edit : {lineEditBrightness, lineEditColorTemperature, lineEditWhite})
        edit->setText(maskText);
    blankSwatch();
    clearChannelTestMarks();
}

void DaliControlDlg::clearChannelTestMarks()
{
    for (QWidget *marked :
         std::initializer_list<QWidget *>{sliderBrightness, sliderColorTemperature, sliderWhite, labelRgbColor})
        UserMark::clear(marked);
}

bool DaliControlDlg::colourMarked() const
{
    return UserMark::isMarked(sliderColorTemperature) || UserMark::isMarked(sliderWhite)
           || UserMark::isMarked(labelRgbColor);
}

void DaliControlDlg::resetReadOuts()
{
    labelVersion->setText(QString());
    labelDeviceType->setText(QString());
    for (ThreadLabel *label : labelStatus)
        label->setText(QString());
    lineEditComment->setText(QString());
    UserMark::clear(lineEditComment);
    comboBoxRoom->setCurrentIndex(0);
    readRoom = -1;
    roomChosen = false;
    colorTemperatureStart = 2700;
    colorTemperatureEnd = 6500;
    resetChannelTest();
    shown = Shown();
}

void DaliControlDlg::clearFields()
{
    daliInformation.clear();
    clearWidgets();
}

void DaliControlDlg::clearWidgets()
{
    autoScenesTimer.stop();
    for (ThreadCheckBox *box : {checkBoxBroadcast, checkBoxGroup, checkBoxAutoScenes}) {
        const QSignalBlocker quiet(box);
        box->QCheckBox::setChecked(false);
    }
    comboBoxGroup->setEnabled(false);
    selectedIndex = 0;
    deviceSelected = false;
    daliAddress = 0;
    controlFrame = {0, 0};
    savedStyle = styleEmpty;
    for (int i = 0; i < Dali::channels; ++i)
        paint(i, styleEmpty);
    resetReadOuts();
}

void DaliControlDlg::emptyGrid()
{
    for (int i = 0; i < Dali::channels; ++i)
        paint(i, styleEmpty);
    QMetaObject::invokeMethod(this, [this] { savedStyle = styleEmpty; }, Qt::QueuedConnection);
}

void DaliControlDlg::pushButtonDaliDevice_clicked()
{
    const auto found = std::find(pushButtonDaliDevice.cbegin(), pushButtonDaliDevice.cend(), sender());
    // The target stays while a job works on it.
    if (found == pushButtonDaliDevice.cend() || pressWaitsForJob(sender()))
        return;
    const int index = int(found - pushButtonDaliDevice.cbegin());
    // Choosing a device keeps a target: the scene timer goes on.
    deviceSelected = true;
    checkBoxBroadcast->QCheckBox::setChecked(false);
    checkBoxGroup->QCheckBox::setChecked(false);
    comboBoxGroup->setEnabled(false);
    if (index == selectedIndex && savedStyle != styleEmpty)
        return;
    if (savedStyle != styleEmpty)
        pushButtonDaliDevice[size_t(selectedIndex)]->QPushButton::setStyleSheet(savedStyle);
    selectedIndex = index;
    daliAddress = Dali::shortAddressByte(index);
    savedStyle = pushButtonDaliDevice[size_t(index)]->styleSheet();
    if (savedStyle == styleCommon || savedStyle == styleColorTemperature || savedStyle == styleRgbw)
        pushButtonDaliDevice[size_t(index)]->QPushButton::setStyleSheet(styleSelected);
    resetReadOuts();
    for (QWidget *row : qAsConst(colorTemperatureRow))
        row->setVisible(savedStyle == styleColorTemperature);
    for (QWidget *row : qAsConst(rgbwRow))
        row->setVisible(savedStyle == styleRgbw);
    groupBoxChannelTest->setVisible(savedStyle == styleColorTemperature || savedStyle == styleRgbw);
    deviceSelected = true;
    startJob(DeviceJob);
}

void DaliControlDlg::checkBox_toggled(bool checked)
{
    if (sender() == checkBoxAutoScenes) {
        autoScenesTimer.stop();
        if (!checked)
            return;
        if (checkBoxBroadcast->isChecked() || checkBoxGroup->isChecked() || deviceSelected) {
            autoScenesTimer.start(TextNumbers::leadingInt(lineEditTimeInterval->text()) * 1000);
        } else {
            emit signalsMessage(tr("Please select one address,one dali device,broadcast or group."), InfoFailure);
            checkBoxAutoScenes->QCheckBox::setChecked(false);
        }
        return;
    }
    const bool choosingDevice = deviceSelected && !checked;
    if (checked && sender() == checkBoxBroadcast) {
        checkBoxGroup->QCheckBox::setChecked(false);
        daliAddress = Dali::broadcastByte;
        comboBoxGroup->setEnabled(false);
    } else if (checked && sender() == checkBoxGroup) {
        checkBoxBroadcast->QCheckBox::setChecked(false);
        daliAddress = Dali::groupAddressByte(comboBoxGroup->currentIndex());
        comboBoxGroup->setEnabled(true);
    } else if (!checked) {
        comboBoxGroup->setEnabled(false);
    }
    if (choosingDevice)
        return;
    deviceSelected = false;
    if (savedStyle != styleEmpty) {
        pushButtonDaliDevice[size_t(selectedIndex)]->QPushButton::setStyleSheet(savedStyle);
        savedStyle = styleEmpty;
    }
    // With no target left the scene stepping stops.
    if (!checkBoxBroadcast->isChecked() && !checkBoxGroup->isChecked() && checkBoxAutoScenes->isChecked())
        checkBoxAutoScenes->QCheckBox::setChecked(false);
}

void DaliControlDlg::comboBoxChange(int index)
{
    if (sender() == comboBoxGroup && index >= 0)
        daliAddress = Dali::groupAddressByte(index);
}

// ---------------------------------------------------------------------------
// Control and status (GUI thread)

void DaliControlDlg::pushButtonControl_clicked()
{
    if (!checkBoxBroadcast->isChecked() && !checkBoxGroup->isChecked() && !deviceSelected) {
        emit signalsMessage(tr("Please select one address,one dali device,broadcast or group."), InfoFailure);
        return;
    }
    const int button = controlButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (button < 0)
        return;
    const ControlButton &pressed = controls[button];
    int data = pressed.data;
    if (button == goToScenesButton)
        data += comboBoxScene->currentIndex();
    controlFrame = {pressed.level ? daliAddress : daliAddress + 1, data};
    startJob(ControlJob);
}

void DaliControlDlg::pushButtonQuery_clicked()
{
    if (!selected()) {
        emit signalsMessage(tr("Please select one dali device."), InfoFailure);
        return;
    }
    startJob(QueryJob);
}

void DaliControlDlg::autoScenes()
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    const uchar frame[2] = {uchar(daliAddress + 1), uchar(Dali::Command::goToScene + comboBoxScene->currentIndex())};
    busSocket.sendPacket(13, 0x2000, uchar(subnetId), uchar(deviceId), frame, 2);
    const int next = comboBoxScene->currentIndex() + 1;
    comboBoxScene->QComboBox::setCurrentIndex(next < comboBoxScene->count() ? next : 0);
}

void DaliControlDlg::textChanged(QString text)
{
    if (TextNumbers::leadingInt(text) > 65535)
        lineEditTimeInterval->QLineEdit::setText(QStringLiteral("65535"));
}

void DaliControlDlg::editingFinished()
{
    if (TextNumbers::leadingInt(lineEditTimeInterval->text()) <= 0)
        lineEditTimeInterval->QLineEdit::setText(QStringLiteral("1"));
}

// ---------------------------------------------------------------------------
// Channel comment and test (GUI thread)

void DaliControlDlg::pushButtonChannelComment_clicked()
{
    if (!selected()) {
        emit signalsMessage(tr("Please select one dali device."), InfoFailure);
        return;
    }
    const int room = roomChosen ? comboBoxRoom->currentData().toInt() : readRoom;
    if (!shown.commentRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    if (room >= 0 && lineEditComment->text().isEmpty()) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return;
    }
    startJob(CommentJob);
}

void DaliControlDlg::pushButtonChannelTest_clicked()
{
    if (!selected()) {
        emit signalsMessage(tr("Please select one dali device."), InfoFailure);
        return;
    }
    if (savedStyle != styleColorTemperature && savedStyle != styleRgbw)
        return;
    if (!shown.sceneRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startJob(TestJob);
}

void DaliControlDlg::checkBoxScene_toggled(bool checked)
{
    // During a job the boxes are held and ticked by the read alone.
    if (isThreadRunning())
        return;
    if (sender() == checkBoxBrightness) {
        sliderBrightness->QSlider::setValue(0);
        lineEditBrightness->QLineEdit::setText(checked ? QString::number(sliderBrightness->value()) : maskText);
        sliderBrightness->QSlider::setEnabled(checked);
    } else if (sender() == checkBoxColorTemperature) {
        sliderColorTemperature->QSlider::setValue(0);
        lineEditColorTemperature->QLineEdit::setText(checked ? QString::number(colorTemperatureStart) : maskText);
        sliderColorTemperature->QSlider::setEnabled(checked);
    } else if (sender() == checkBoxRgbw) {
        // The tick puts back the colour as well as the white.
        UserMark::mark(labelRgbColor);
        blankSwatch();
        sliderWhite->QSlider::setValue(0);
        lineEditWhite->QLineEdit::setText(checked ? QStringLiteral("0") : maskText);
        sliderWhite->QSlider::setEnabled(checked);
    }
}

void DaliControlDlg::valueChanged(int value)
{
    // During a job the sliders are held and moved by the read alone.
    if (isThreadRunning())
        return;
    if (sender() == sliderBrightness)
        lineEditBrightness->QLineEdit::setText(QString::number(value));
    else if (sender() == sliderColorTemperature)
        lineEditColorTemperature->QLineEdit::setText(
            QString::number(Dali::kelvinFromPosition(value, colorTemperatureStart, colorTemperatureEnd)));
    else if (sender() == sliderWhite)
        lineEditWhite->QLineEdit::setText(QString::number(value));
}

bool DaliControlDlg::eventFilter(QObject *watched, QEvent *event)
{
    // A device button's colour changed, whichever way it was painted.
    if (event->type() == QEvent::StyleChange && watched->parent() == deviceGridView)
        describeDevices();
    if (watched == labelRgbColor && event->type() == QEvent::MouseButtonPress && checkBoxRgbw->isChecked()) {
        const QColor chosen = UserPrompt::colour(swatch(), this, QString());
        if (chosen.isValid()) {
            setSwatch(chosen);
            UserMark::mark(labelRgbColor);
        }
    }
    return DevicePage::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Scans (GUI thread)

void DaliControlDlg::pushButtonDetectAddress_clicked()
{
    startJob(DetectJob);
}

bool DaliControlDlg::jobSaves(int number) const
{
    switch (number) {
    case ScanJob:
    case ClearJob:
    case ProjectScanJob:
    case ControlJob:
    case DeleteJob:
    case CommentJob:
    case TestJob: return true;
    default: return DevicePage::jobSaves(number);
    }
}

void DaliControlDlg::confirmThenStart(const QString &question, int job)
{
    if (pressWaitsForJob()
        || UserPrompt::warning(this, tr("warning"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    startJob(job);
}

void DaliControlDlg::pushButtonScanNewDevice_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (!informationRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    confirmThenStart(
        tr("Note:the operation may take five minutes,please wait for moment,are you sure to continue?"), ScanJob);
}

void DaliControlDlg::pushButtonClearInfo_clicked()
{
    confirmThenStart(tr("It will take some seconds,please wait for moment,are you sure to continue?"), ClearJob);
}

void DaliControlDlg::pushButtonNewProjectScan_clicked()
{
    confirmThenStart(tr("Note1:If you continue the operation,the number of channel will be sorted again,and the "
                        "comment of channel may be different with new channel.\r\n\n"
                        "Note2:the operation may take five minutes,please wait for moment,are you sure to continue?"),
                     ProjectScanJob);
}

void DaliControlDlg::scanNewDeviceProcess()
{
    DaliHMLDlg dialog(this);
    handDeviceTo(dialog);
    dialog.setLists(&daliInformation, &newDevices);
    dialog.fillDeviceTable();
    UserPrompt::exec(dialog);
    // The list read again after the scan's own dialog, no press of the user's.
    if (dialog.saved() && !isThreadRunning())
        startJob(AfterListJob);
}

bool DaliControlDlg::deleteOffered(int index) const
{
    return Dali::caps(deviceType, firmwareVersion).lineManagement
        && pushButtonDaliDevice[size_t(index)]->styleSheet() != styleEmpty;
}

void DaliControlDlg::contextMenuEvent(QContextMenuEvent *event)
{
    contextIndex = 0;
    QMenu menu(this);
    for (int i = 0; i < Dali::channels; ++i) {
        ThreadPushButton *button = pushButtonDaliDevice[size_t(i)];
        if (deleteOffered(i) && button->rect().contains(button->mapFromGlobal(event->globalPos()))) {
            contextIndex = i;
            menu.addAction(tr("&Delete Selected Device"), this, &DaliControlDlg::onDelete);
            break;
        }
    }
    if (menu.actions().isEmpty())
        menu.addAction(tr("&Refresh(Clear Buffer Memory Data,Reread Data From Device)"), this,
                       &DaliControlDlg::refresh);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    menu.exec(event->globalPos());
}

void DaliControlDlg::onDelete()
{
    if (pressWaitsForJob(sender()) || daliInformation.isEmpty())
        return;
    startJob(DeleteJob);
}

void DaliControlDlg::captureInputs(int job)
{
    Q_UNUSED(job)
    inputs.index = selectedIndex;
    inputs.address = daliAddress;
    inputs.style = savedStyle;
    inputs.frame = controlFrame;
    inputs.contextIndex = contextIndex;
    inputs.comment = TextCut::withinUtf8Bytes(lineEditComment->text(), Dali::commentBytes);
    // Untouched: the bytes held; touched: the code of the text it holds,
    // even one typed back to what the read showed.
    const bool commentTouched = UserMark::isMarked(lineEditComment);
    inputs.commentSerial = UserMark::serial(lineEditComment);
    inputs.rawComment = shown.commentRead && !commentTouched ? shown.commentBytes : QByteArray();
    inputs.room = roomChosen ? comboBoxRoom->currentData().toInt() : readRoom;
    inputs.roomChosen = roomChosen;
    inputs.roomPicks = roomPicks;
    inputs.brightness = checkBoxBrightness->isChecked();
    inputs.brightnessValue = sliderBrightness->value();
    inputs.colourTemperature = checkBoxColorTemperature->isChecked();
    inputs.kelvin = TextNumbers::leadingInt(lineEditColorTemperature->text());
    inputs.rgbw = checkBoxRgbw->isChecked();
    inputs.colour = swatch();
    inputs.white = sliderWhite->value();
    inputs.levelSerial = UserMark::serial(sliderBrightness);
    inputs.temperatureSerial = UserMark::serial(sliderColorTemperature);
    inputs.whiteSerial = UserMark::serial(sliderWhite);
    inputs.colourSerial = UserMark::serial(labelRgbColor);
    inputs.rawLevel = UserMark::isMarked(sliderBrightness) ? -1 : shown.level;
    inputs.rawMirek = colourMarked() ? -1 : shown.mirek;
    inputs.rawRgbw = colourMarked() ? QByteArray() : shown.rgbw;
    // Only the white moved: the colour read goes back as read, not as the swatch rounds it.
    inputs.rawColour = UserMark::isMarked(labelRgbColor) || shown.rgbw.size() != 4 ? QByteArray() : shown.rgbw.left(3);
}

// ---------------------------------------------------------------------------
// Jobs (worker thread)

bool DaliControlDlg::readDaliInformation()
{
    informationRead = false;
    daliInformation.clear();
    const Dali::Caps caps = jobCaps();
    const int type = target().deviceType;
    if (!caps.lineManagement || !(type == 7080 || type == 7081 || caps.roomController)) {
        // Nothing of the kind to read on this gateway.
        informationRead = true;
        return true;
    }
    Dali::DeviceList entries;
    // A page that fails fails the whole list: the grid shows none of it.
    if (!Dali::readDeviceList(this, Dali::Ops::information, caps.entryBytes, entries))
        return false;
    for (const Dali::DeviceEntry &entry : qAsConst(entries)) {
        if (!entry.assigned())
            continue;
        paint(entry.shortAddress, styleOfKind(entry.kind));
        daliInformation << entry;
    }
    informationRead = true;
    return true;
}

bool DaliControlDlg::detectAddress()
{
    emptyGrid();
    QVector<int> kinds;
    return Dali::readChannelKinds(this, jobCaps(), QStringLiteral("Detect Address"), kinds,
                                  [this](int channel, int kind) { paint(channel - 1, styleOfKind(kind)); });
}

bool DaliControlDlg::scanNewDevice()
{
    newDevices.clear();
    const Dali::Caps caps = jobCaps();
    BusOperation scan = Dali::Ops::scanNewDevices(caps);
    bool acknowledged = false;
    const BusReply reply = Dali::exchange(this, scan, caps, QByteArray(), QByteArray(1, char(Dali::noValue)),
                                          &acknowledged);
    // A late result that never came is worded without the mark.
    if (acknowledged)
        scan.timeoutOverride = QStringLiteral("Scan New Device (Time Out)");
    if (!check(reply, scan))
        return false;
    if (!Dali::readDeviceList(this, Dali::Ops::newDevicePage, caps.entryBytes, newDevices))
        return false;
    emit scanNewDeviceFinished();
    return true;
}

bool DaliControlDlg::newProjectScan()
{
    emptyGrid();
    const Dali::Caps caps = jobCaps();
    const BusOperation scan = Dali::Ops::newProjectScan(caps);
    const BusReply reply = Dali::exchange(this, scan, caps, QByteArray(), QByteArray(1, char(Dali::noValue)));
    if (!check(reply, scan))
        return false;
    if (caps.projectScanSubFunction)
        return readDaliInformation();
    const int found = qMin(Dali::Records::projectScanCount.decode(reply.content()).toInt(), Dali::channels);
    for (int i = 0; i < found; ++i)
        paint(i, styleCommon);
    return true;
}

void DaliControlDlg::clearAll()
{
    deleteThenReread(Dali::Ops::deleteAll(), QByteArray());
}

void DaliControlDlg::deleteOne()
{
    const auto held = std::find_if(daliInformation.cbegin(), daliInformation.cend(), [this](const Dali::DeviceEntry &e) {
        return e.shortAddress == inputs.contextIndex;
    });
    if (held != daliInformation.cend())
        deleteThenReread(Dali::Ops::deleteDevice, Dali::entryBytes(*held, held->shortAddress));
}

void DaliControlDlg::deleteThenReread(const BusOperation &operation, const QByteArray &content)
{
    if (!check(call(operation, content), operation))
        return;
    report(QStringLiteral("Success!"), InfoSuccess);
    daliInformation.clear();
    QMetaObject::invokeMethod(this, [this] { clearWidgets(); }, Qt::QueuedConnection);
    readDaliInformation();
}

bool DaliControlDlg::readVersionAndType()
{
    const int address = inputs.address + 1;
    int value = 0;
    if (!Dali::query(this, Dali::Ops::frame(BusOperation::Reads, QStringLiteral("Get Version")), address, Dali::Command::queryVersion, value))
        return false;
    labelVersion->setText(byteText(value));
    if (!Dali::query(this, Dali::Ops::frame(BusOperation::Reads, QStringLiteral("Get Device Type")), address,
                     Dali::Command::queryDeviceType, value))
        return false;
    labelDeviceType->setText(byteText(value));
    return true;
}

void DaliControlDlg::query()
{
    int status = 0;
    if (!readVersionAndType()
        || !Dali::query(this, Dali::Ops::frame(BusOperation::Reads, QStringLiteral("Get The Status Of Slave")), inputs.address + 1,
                        Dali::Command::queryStatus, status))
        return;
    for (int bit = 0; bit < 8; ++bit)
        labelStatus[size_t(bit)]->setText(status & (1 << bit) ? QStringLiteral("1") : QStringLiteral("0"));
}

void DaliControlDlg::sendControl()
{
    BusOperation operation = Dali::Ops::frame(BusOperation::Writes, QStringLiteral("Send Control"));
    operation.timeoutOverride = QStringLiteral("Time Out!");
    if (check(Dali::sendFrame(this, operation, inputs.frame.first, inputs.frame.second), operation))
        report(QStringLiteral("Success!"), InfoSuccess);
}

bool DaliControlDlg::readChannelComment()
{
    const int channel = inputs.index + 1;
    const BusOperation operation = Dali::Ops::readChannelComment(false).numbered(channel);
    QString comment;
    QByteArray bytes;
    if (!Dali::readComment(this, operation, channel, comment, &bytes))
        return false;
    lineEditComment->setText(comment);
    shown.commentRead = true;
    shown.commentBytes = bytes;
    QMetaObject::invokeMethod(this, [this] { UserMark::clear(lineEditComment); }, Qt::QueuedConnection);
    int room = -1;
    QString name;
    Dali::lightRoom(target().subnetId, target().deviceId, channel, room, name);
    QMetaObject::invokeMethod(
        this,
        [this, room] {
            readRoom = room;
            roomChosen = false;
            const int item = comboBoxRoom->findData(room);
            if (item >= 0)
                comboBoxRoom->QComboBox::setCurrentIndex(item);
        },
        Qt::QueuedConnection);
    return true;
}

bool DaliControlDlg::readChannelScene()
{
    if (!readChannelSetting())
        return false;
    // After the shows: the Channel Test shows what the device holds.
    QMetaObject::invokeMethod(this, [this] { clearChannelTestMarks(); }, Qt::QueuedConnection);
    return true;
}

bool DaliControlDlg::readChannelSetting()
{
    const int channel = inputs.index + 1;
    const bool temperature = inputs.style == styleColorTemperature;
    if (!temperature && inputs.style != styleRgbw)
        return true;
    using namespace Dali::Records;
    if (temperature) {
        const BusOperation information = Dali::Ops::readChannelInformation;
        const BusReply reply = call(information, QByteArray(1, char(channel)));
        if (!check(reply, information))
            return false;
        const QByteArray &record = reply.content();
        if (infoKind.decode(record).toInt() == Dali::kindColourTemperature
            && infoColourType.decode(record).toInt() == Dali::colourTemperatureType) {
            const int start = infoMinimumMirek.decode(record).toInt();
            const int end = infoMaximumMirek.decode(record).toInt();
            if (start > 0)
                colorTemperatureStart = Dali::kelvinFromMirek(start);
            if (end > 0)
                colorTemperatureEnd = Dali::kelvinFromMirek(end);
        }
    }
    // The setting of a colour device carries its colour: one without it is
    // a failed read, not a colour left unset. Its length is the channel's.
    const BusOperation state =
        Dali::Ops::readChannelState.replying(temperature ? stateMirek.end() : stateRgbw(3).end());
    const BusReply reply = call(state, QByteArray(1, char(channel)));
    if (!check(reply, state))
        return false;
    const QByteArray &record = reply.content();
    const int level = stateLevel.decode(record).toInt();
    const bool levelSet = level != Dali::noValue;
    shown.level = level;
    const int percent = temperature ? Dali::percentFromLevel(level) : Dali::clampPercent(level);
    checkBoxBrightness->setChecked(levelSet);
    sliderBrightness->setValue(levelSet ? percent : 0);
    // An RGBW level past the slider's 100 is said as it came: untouched, it goes back so.
    lineEditBrightness->setText(levelSet ? QString::number(temperature ? percent : level) : maskText);
    sliderBrightness->setEnabled(levelSet);

    const int kind = stateKind.decode(record).toInt();
    const int colourType = stateColourType.decode(record).toInt();
    if (temperature) {
        const QVariant mirek = stateMirek.decode(record);
        const bool colour = kind == Dali::kindColourTemperature && colourType == Dali::colourTemperatureType
            && mirek.isValid();
        const bool set = colour && mirek.toInt() != 0xFFFF;
        shown.mirek = colour ? mirek.toInt() : 0xFFFF;
        shown.sceneRead = true;
        shown.temperatureColour = colour;
        checkBoxColorTemperature->setChecked(set);
        checkBoxColorTemperature->setEnabled(colour);
        sliderColorTemperature->setEnabled(set);
        if (!set) {
            sliderColorTemperature->setValue(0);
            lineEditColorTemperature->setText(maskText);
        } else if (mirek.toInt() != 0) {
            const int kelvin = Dali::kelvinFromMirek(mirek.toInt());
            lineEditColorTemperature->setText(QString::number(kelvin));
            sliderColorTemperature->setValue(Dali::positionFromKelvin(kelvin, colorTemperatureStart, colorTemperatureEnd));
        }
        return true;
    }
    const bool colour = kind == Dali::kindRgbw && colourType == Dali::rgbwType && record.size() >= stateRgbw(3).end();
    int components[4] = {Dali::noValue, Dali::noValue, Dali::noValue, Dali::noValue};
    for (int i = 0; colour && i < 4; ++i)
        components[i] = stateRgbw(i).decode(record).toInt();
    const bool set = colour && !std::all_of(components, components + 4, [](int c) { return c == Dali::noValue; });
    shown.rgbw.clear();
    for (int component : components)
        shown.rgbw += char(component);
    shown.sceneRead = true;
    shown.rgbwColour = colour;
    checkBoxRgbw->setChecked(set);
    checkBoxRgbw->setEnabled(colour);
    sliderWhite->setEnabled(set);
    if (!set) {
        blankSwatch();
        sliderWhite->setValue(0);
        lineEditWhite->setText(maskText);
        return true;
    }
    // The white as it came, also past the slider's 100, until touched.
    lineEditWhite->setText(QString::number(components[3]));
    const int read[3] = {components[0], components[1], components[2]};
    for (int &component : components)
        component = Dali::clampPercent(component);
    setSwatch(QColor(components[0] * 255 / 100, components[1] * 255 / 100, components[2] * 255 / 100));
    // A colour past the swatch's 100 goes back as read: the swatch says it
    // so until the user chooses one.
    if (std::any_of(read, read + 3, [](int component) { return component > 100; }))
        labelRgbColor->setText(QStringLiteral("%1 %2 %3").arg(read[0]).arg(read[1]).arg(read[2]));
    sliderWhite->setValue(components[3]);
    return true;
}

void DaliControlDlg::saveChannelComment()
{
    const int channel = inputs.index + 1;
    BusOperation operation = Dali::Ops::writeChannelComment;
    operation.name = QStringLiteral("Save Channel Comment");
    const QByteArray bytes = inputs.rawComment.isEmpty() ? Dali::encodeComment(inputs.comment) : inputs.rawComment;
    if (!check(call(operation, char(channel) + bytes), operation))
        return;
    // The comment and room saved are the next baseline: a room picked again
    // while the save ran stays the user's.
    const quint64 serial = inputs.commentSerial;
    const int room = inputs.room;
    const int picks = inputs.roomPicks;
    QMetaObject::invokeMethod(
        this,
        [this, bytes, serial, room, picks] {
            shown.commentBytes = bytes;
            UserMark::clearIf(lineEditComment, serial);
            readRoom = room;
            if (roomPicks == picks)
                roomChosen = false;
        },
        Qt::QueuedConnection);
    const int type = Dali::lightTypeFor(target().deviceType, kindOfStyle(inputs.style));
    const ProjectRows::LightRow light{channel, type, inputs.comment, Dali::lightUsId(type, channel), inputs.room,
                                      inputs.commentSerial != 0, inputs.roomChosen};
    if (!ProjectRows::rewriteLights(target().subnetId, target().deviceId, {light})) {
        report(ProjectRowWriter::failureText(tr("The comment was saved, but the project could not be updated!")));
        return;
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}

bool DaliControlDlg::saveChannelScene()
{
    const int channel = inputs.index + 1;
    QByteArray content(1, char(channel));
    if (inputs.style == styleColorTemperature) {
        int level = inputs.brightness ? Dali::levelFromPercent(inputs.brightnessValue) : Dali::noValue;
        int mirek = inputs.colourTemperature && inputs.kelvin > 0 ? Dali::mirekFromKelvin(inputs.kelvin) : 0xFFFF;
        // What the user left goes back exactly as it was read.
        if (inputs.rawLevel >= 0)
            level = inputs.rawLevel;
        if (inputs.rawMirek >= 0)
            mirek = inputs.rawMirek;
        content.append(char(level)).append(char(Dali::kindColourTemperature)).append(char(Dali::colourTemperatureType))
            .append(char(mirek >> 8)).append(char(mirek & 0xFF));
    } else if (inputs.style == styleRgbw) {
        content.append(char(inputs.rawLevel >= 0 ? inputs.rawLevel
                                                 : inputs.brightness ? inputs.brightnessValue : Dali::noValue))
            .append(char(Dali::kindRgbw))
            .append(char(Dali::rgbwType));
        if (inputs.rawRgbw.size() == 4) {
            content += inputs.rawRgbw;
        } else if (inputs.rgbw && inputs.rawColour.size() == 3 && inputs.rawColour != QByteArray(3, char(Dali::noValue))) {
            content.append(inputs.rawColour).append(char(inputs.white));
        } else if (inputs.rgbw) {
            content.append(char(inputs.colour.red() * 100 / 255)).append(char(inputs.colour.green() * 100 / 255))
                .append(char(inputs.colour.blue() * 100 / 255)).append(char(inputs.white));
        } else {
            content.append(QByteArray(4, char(Dali::noValue)));
        }
    } else {
        return true;
    }
    const BusOperation operation = Dali::Ops::writeChannelState;
    if (!check(call(operation, content), operation))
        return false;
    // What the device took is the next baseline.
    shown.level = uchar(content.at(1));
    if (inputs.style == styleColorTemperature)
        shown.mirek = uchar(content.at(4)) << 8 | uchar(content.at(5));
    else
        shown.rgbw = content.mid(4, 4);
    const Inputs sent = inputs;
    QMetaObject::invokeMethod(
        this,
        [this, sent] {
            UserMark::clearIf(sliderBrightness, sent.levelSerial);
            UserMark::clearIf(sliderColorTemperature, sent.temperatureSerial);
            UserMark::clearIf(sliderWhite, sent.whiteSerial);
            UserMark::clearIf(labelRgbColor, sent.colourSerial);
        },
        Qt::QueuedConnection);
    return true;
}
