#include "dalicommanddlg.h"

#include "daliops.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int directArcPower = -1;
constexpr int firstSpecial = 256;
constexpr int sendJob = 2;

struct Entry
{
    QString label;
    int code;
};

// The command list in its order; each entry keeps its command number.
QVector<Entry> commandList()
{
    QVector<Entry> list;
    auto fixed = [&list](const QString &label) { list << Entry{label, label.left(3).toInt()}; };
    auto series = [&list](const char *format, int first, int count) {
        for (int n = 1; n <= count; ++n)
            list << Entry{QString::asprintf(format, first + n, n), first + n};
    };
    list << Entry{DaliCommandDlg::tr("- DIRECT ARC POWER CONTROL"), directArcPower};
    for (const char *label : {"000  OFF", "001  UP", "002  DOWN", "003  STEP UP", "004  STEP DOWN",
                              "005  RECALL MAX LEVEL", "006  RECALL MIN LEVEL", "007  STEP DOWN AND OFF",
                              "008  ON AND STEP UP", "009  ENABLE DAPC SEQUENCE"})
        fixed(DaliCommandDlg::tr(label));
    series("%03d GO TO SCENE %d", 15, 16);
    for (const char *label : {"032  RESET", "033  STORE ACTUAL LEVEL IN THE DTR", "042  STORE THE DTR AS MAX LEVEL",
                              "043  STORE THE DTR AS MIN LEVE", "044  STORE THE DTR AS SYSTEM FAILURE LEVEL",
                              "045  STORE THE DTR AS POWER ON LEVEL", "046  STORE THE DTR AS FADE TIME",
                              "047  STORE THE DTR AS FADE RATE"})
        fixed(DaliCommandDlg::tr(label));
    series("%03d STORE THE DTR AS SCENE %d", 63, 16);
    series("%03d REMOVE FROM SCENE %d", 79, 16);
    series("%03d ADD TO GROUP %d", 95, 16);
    series("%03d REMOVE FROM GROUP %d", 111, 16);
    for (const char *label :
         {"128 STORE DTR AS SHORT ADDRESS", "129 ENABLE WRITE MEMORY", "144 QUERY STATUS", "145 QUERY CONTROL GEAR",
          "146 QUERY LAMP FAILURE", "147 QUERY LAMP POWER ON", "148 QUERY LIMIT ERROR", "149 QUERY RESET STATE",
          "150 QUERY MISSING SHORT ADDRESS", "151 QUERY VERSION NUMBER", "152 QUERY CONTENT DTR",
          "153 QUERY DEVICE TYPE", "154 QUERY PHYSICAL MINIMUM LEVEL", "155 QUERY POWER FAILURE",
          "156 QUERY CONTENT DTR1", "157 QUERY CONTENT DTR2", "160 QUERY ACTUAL LEVEL", "161 QUERY MAX LEVEL",
          "162 QUERY MIN LEVEL", "163 QUERY POWER ON LEVEL", "164 QUERY SYSTEM FAILURE LEVEL",
          "165 QUERY FADE TIME/FADE RATE"})
        fixed(DaliCommandDlg::tr(label));
    series("%03d QUERY SCENE LEVEL %d", 175, 16);
    for (const char *label :
         {"192 QUERY GROUPS 1-8", "193 QUERY GROUPS 9-16", "194 QUERY RANDOM ADDRESS (H)",
          "195 QUERY RANDOM ADDRESS (M)", "196 QUERY RANDOM ADDRESS (L)", "197 READ MEMORY LOCATION",
          "255 QUERY EXTENDED VERSION NUM", "256 TERMINATE", "257 DATA TRANSFER REGISTER (DTR)", "258 INITIALISE",
          "259 RANDOMISE", "260 COMPARE", "261 WITHDRAW", "264 SEARCHADDRH", "265 SEARCHADDRM", "266 SEARCHADDRL",
          "267 PROGRAM SHORT ADDRESS", "268 VERIFY SHORT ADDRESS", "269 QUERY SHORT ADDRESS",
          "270 PHYSICAL SELECTION"})
        fixed(DaliCommandDlg::tr(label));
    return list;
}

// The first byte of each special command.
int specialAddress(int code)
{
    static const QHash<int, int> bytes{{256, 0xA1}, {257, 0xA3}, {258, 0xA5}, {259, 0xA7}, {260, 0xA9},
                                       {261, 0xAB}, {264, 0xB1}, {265, 0xB3}, {266, 0xB5}, {267, 0xB7},
                                       {268, 0xB9}, {269, 0xBB}, {270, 0xBD}};
    return bytes.value(code);
}

// The special commands whose second byte is the slider's value.
bool carriesData(int code)
{
    return code == directArcPower || code == 257 || code == 258 || (code >= 264 && code <= 268);
}

} // namespace

DaliCommandDlg::DaliCommandDlg(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("DaliCommandDlg");
    QGroupBox *select = buildDeviceSelector();

    auto *command = new QGroupBox(tr("Dali Command"), this);
    auto *commandGrid = new QGridLayout(command);
    pushButtonSend = new QPushButton(tr("Send"), command);
    comboBoxCommand = new ThreadComboBox(command);
    for (const Entry &entry : commandList())
        comboBoxCommand->QComboBox::addItem(entry.label, entry.code);

    auto *addressGrid = new QGridLayout;
    radioButtonBroadcast = new QRadioButton(tr("Broadcast"), command);
    radioButtonGroup = new QRadioButton(tr("Group"), command);
    radioButtonAddress = new QRadioButton(tr("Address"), command);
    addressKinds = new QButtonGroup(this);
    addressKinds->addButton(radioButtonBroadcast, Broadcast);
    addressKinds->addButton(radioButtonGroup, Group);
    addressKinds->addButton(radioButtonAddress, Address);
    radioButtonBroadcast->setChecked(true);
    spinBoxGroup = new QSpinBox(command);
    spinBoxGroup->setRange(1, Dali::groups);
    spinBoxGroup->setEnabled(false);
    spinBoxAddress = new QSpinBox(command);
    spinBoxAddress->setRange(1, Dali::channels);
    spinBoxAddress->setEnabled(false);
    addressGrid->addWidget(radioButtonBroadcast, 0, 0);
    addressGrid->addWidget(radioButtonGroup, 1, 0);
    addressGrid->addWidget(spinBoxGroup, 1, 1);
    addressGrid->addWidget(new QLabel(tr("(1~16)"), command), 1, 2);
    addressGrid->addWidget(radioButtonAddress, 2, 0);
    addressGrid->addWidget(spinBoxAddress, 2, 1);
    addressGrid->addWidget(new QLabel(tr("(1~64)"), command), 2, 2);
    addressGrid->setColumnStretch(3, 1);
    addressGrid->setRowStretch(3, 1);

    auto *value = new QGroupBox(tr("Data Value"), command);
    auto *valueGrid = new QGridLayout(value);
    sliderValue = new ThreadSlider(value);
    sliderValue->setOrientation(Qt::Horizontal);
    sliderValue->setFocusPolicy(Qt::StrongFocus);
    sliderValue->setTickPosition(QSlider::TicksBothSides);
    sliderValue->setTickInterval(10);
    sliderValue->setSingleStep(1);
    sliderValue->QSlider::setRange(0, 254);
    labelValue = new ThreadLabel(value);
    labelValue->setTextFormat(Qt::PlainText);
    labelValue->QLabel::setText(QStringLiteral("0X00"));
    lineEditCommand = new ThreadLineEdit(value);
    lineEditCommand->setEnabled(false);
    lineEditResponse = new ThreadLineEdit(value);
    lineEditResponse->setEnabled(false);
    valueGrid->addWidget(sliderValue, 0, 1);
    valueGrid->addWidget(labelValue, 0, 2);
    valueGrid->addWidget(new QLabel(tr("Command:"), value), 1, 0);
    valueGrid->addWidget(lineEditCommand, 1, 1);
    valueGrid->addWidget(new QLabel(tr("Response:"), value), 2, 0);
    valueGrid->addWidget(lineEditResponse, 2, 1);
    valueGrid->setRowStretch(3, 1);

    const QColor base = palette().color(QPalette::Base);
    labelValue->QLabel::setPalette(textPaletteForBackground(base, 0));
    lineEditCommand->QLineEdit::setPalette(textPaletteForBackground(base, 1));
    lineEditResponse->QLineEdit::setPalette(textPaletteForBackground(base, 1));

    commandGrid->addWidget(pushButtonSend, 0, 0, Qt::AlignRight);
    commandGrid->addWidget(comboBoxCommand, 1, 0);
    commandGrid->addLayout(addressGrid, 2, 0);
    commandGrid->addWidget(value, 3, 0);
    commandGrid->setRowStretch(4, 1);

    Dali::layOutTab(this, select, command);

    addReadStep([this] {
        QMetaObject::invokeMethod(this, [this] { updateCommandFrame(); }, Qt::QueuedConnection);
        return true;
    });
    addJob(sendJob, [this] { send(); });

    connect(comboBoxCommand, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DaliCommandDlg::comboBoxChange);
    for (QRadioButton *radio : {radioButtonBroadcast, radioButtonGroup, radioButtonAddress})
        connect(radio, &QRadioButton::clicked, this, &DaliCommandDlg::radioButtonType_clicked);
    for (QSpinBox *spin : {spinBoxGroup, spinBoxAddress})
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &DaliCommandDlg::valueChanged);
    connect(sliderValue, &QSlider::valueChanged, this, &DaliCommandDlg::sliderValueChanged);
    connect(pushButtonSend, &QPushButton::clicked, this, &DaliCommandDlg::pushButtonSend_clicked);
    connect(this, &MyDialog::dlgChanged, this, &DaliCommandDlg::setDlgChanged);
}

void DaliCommandDlg::setDlgChanged()
{
}

void DaliCommandDlg::setBusy(bool busy)
{
    DevicePage::setBusy(busy);
    // Send follows the command and address kind, not the job.
    pushButtonSend->setEnabled(sendAllowed(comboBoxCommand->currentIndex(), checkedKind()));
}

void DaliCommandDlg::clearFields()
{
    lineEditCommand->QLineEdit::setText(QString());
    lineEditResponse->QLineEdit::setText(QString());
}

bool DaliCommandDlg::sendAllowed(int entry, Kind kind) const
{
    const int code = comboBoxCommand->itemData(entry).toInt();
    if (entry < 0)
        return false;
    // Queries want one answer: only to a short address.
    if (code >= 144 && code <= 197)
        return kind == Address;
    return code != 255;
}

DaliCommandDlg::Kind DaliCommandDlg::checkedKind() const
{
    if (radioButtonGroup->isChecked())
        return Group;
    return radioButtonAddress->isChecked() ? Address : Broadcast;
}

void DaliCommandDlg::comboBoxChange(int index)
{
    if (index < 0)
        return;
    const int code = comboBoxCommand->itemData(index).toInt();
    sliderValue->QSlider::setRange(0, code == directArcPower ? 254 : 255);
    sliderValue->QSlider::setValue(0);
    labelValue->QLabel::setText(QStringLiteral("0X00"));
    sliderValue->QSlider::setEnabled(carriesData(code));
    pushButtonSend->setEnabled(sendAllowed(index, checkedKind()));
    updateCommandFrame();
}

void DaliCommandDlg::radioButtonType_clicked()
{
    pushButtonSend->setEnabled(sendAllowed(comboBoxCommand->currentIndex(), checkedKind()));
    spinBoxGroup->setEnabled(radioButtonGroup->isChecked());
    spinBoxAddress->setEnabled(radioButtonAddress->isChecked());
    updateCommandFrame();
}

void DaliCommandDlg::sliderValueChanged(int value)
{
    labelValue->QLabel::setText(QString::asprintf("0x%02x", value).toUpper());
    updateCommandFrame();
}

void DaliCommandDlg::valueChanged()
{
    updateCommandFrame();
}

QPair<int, int> DaliCommandDlg::commandFrame() const
{
    int address = Dali::broadcastByte;
    if (radioButtonGroup->isChecked())
        address = Dali::groupAddressByte(spinBoxGroup->value() - 1);
    else if (radioButtonAddress->isChecked())
        address = Dali::shortAddressByte(spinBoxAddress->value() - 1);
    const int code = comboBoxCommand->currentData().toInt();
    if (code == directArcPower)
        return {address, sliderValue->value()};
    if (code < firstSpecial)
        return {address + 1, code};
    return {specialAddress(code), carriesData(code) ? sliderValue->value() : 0};
}

QString DaliCommandDlg::frameText(int first, int second)
{
    return QString::asprintf("DEC:%02d %02d;HEX:0x%02x 0x%02x;", first, second, first, second).toUpper();
}

void DaliCommandDlg::updateCommandFrame()
{
    if (comboBoxCommand->currentIndex() < 0)
        return;
    const QPair<int, int> frame = commandFrame();
    lineEditCommand->QLineEdit::setText(frameText(frame.first, frame.second));
}

void DaliCommandDlg::pushButtonSend_clicked()
{
    startSaveJob(sendJob);
}

void DaliCommandDlg::captureInputs(int job)
{
    if (job == sendJob) {
        jobFrame = commandFrame();
        lineEditResponse->QLineEdit::setText(QString());
        lineEditCommand->QLineEdit::setText(frameText(jobFrame.first, jobFrame.second));
    }
}

void DaliCommandDlg::send()
{
    int answer = 0;
    if (Dali::query(this, Dali::Ops::frame(BusOperation::Reads, QStringLiteral("Get Master Answer")), jobFrame.first, jobFrame.second,
                    answer))
        lineEditResponse->setText(QString::asprintf("0x%02x", answer).toUpper());
}
