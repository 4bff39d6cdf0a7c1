#include "daliparameterdlg.h"

#include "choicereach.h"

#include "globals.h"
#include "spinreach.h"
#include "textnumbers.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <vector>

namespace {

struct ParameterRow
{
    const char *label;
    int query;        // the DALI query of the frame path
    int store = -1;   // editable: the store command; its range
    int minimum = 0;
    int maximum = 0;
    const char *range = nullptr;
};

// Fields 1 to 6 are the editable ones; fade rate and fade time share one query.
const ParameterRow rows[DaliParameterDlg::fieldCount] = {
    {"Actual Dim Level:", 0xA0},
    {"Power On Level:", 0xA3, Dali::Command::storePowerOn, 0, 255, "(0~255)"},
    {"System Failure Level:", 0xA4, Dali::Command::storeSystemFailure, 0, 255, "(0~255)"},
    {"Min Dim Level:", 0xA2, Dali::Command::storeMin, 1, 254, "(1~254)"},
    {"Max Dim Level:", 0xA1, Dali::Command::storeMax, 1, 254, "(1~254)"},
    {"Fade Rate:", 0xA5, Dali::Command::storeFadeRate, 0, 15, "(0~15)"},
    {"Fade Time:", 0xA5, Dali::Command::storeFadeTime, 0, 15, "(0~15)"},
    {"DTR:", 0x98},
    {"Random Address H", 0xC2},
    {"Random Address M:", 0xC3},
    {"Random Address L:", 0xC4},
    {"Group:01~08:", 0xC0},
    {"Group:09~16:", 0xC1},
    {"Scene1:", 0xB0}, {"Scene2:", 0xB1}, {"Scene3:", 0xB2}, {"Scene4:", 0xB3},
    {"Scene5:", 0xB4}, {"Scene6:", 0xB5}, {"Scene7:", 0xB6}, {"Scene8:", 0xB7},
    {"Scene9:", 0xB8}, {"Scene10:", 0xB9}, {"Scene11:", 0xBA}, {"Scene12:", 0xBB},
    {"Scene13:", 0xBC}, {"Scene14:", 0xBD}, {"Scene15:", 0xBE}, {"Scene16:", 0xBF},
    {"Status:", 0x90},
    {"Version:", 0x97},
    {"Device Type:", 0x99},
    {"Physical Min Level:", 0x9A},
};

constexpr int firstEditable = 1;
constexpr int editableCount = 6;
constexpr int fadeRateField = 5;
constexpr int fadeTimeField = 6;

bool editable(int field)
{
    return field >= firstEditable && field < firstEditable + editableCount;
}

} // namespace

// A job still running ends before this page's values go: its reads and
// saves call into them.
DaliParameterDlg::~DaliParameterDlg()
{
    threadStop();
}

DaliParameterDlg::DaliParameterDlg(QWidget *parent)
    : DaliAddressPage("DaliParameterDlg", tr("Parameter Information"), parent)
{
    const QColor base = palette().color(QPalette::Base);
    auto *parameters = new QGridLayout;
    parameters->setSpacing(20);
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (int i = 0; i < fieldCount; ++i) {
        const int row = i % 11;
        const int column = 3 * (i / 11);
        auto *edit = new ThreadLineEdit(information);
        lineEditParameter[size_t(i)] = edit;
        parameters->addWidget(new QLabel(tr(rows[i].label), information), row, column);
        parameters->addWidget(edit, row, column + 1);
        if (editable(i)) {
            edit->setValidator(digits);
            auto *range = new QLabel(QString::fromLatin1(rows[i].range), information);
            range->setPalette(textPaletteForBackground(base, 0));
            parameters->addWidget(range, row, column + 2);
            connect(edit, &QLineEdit::textChanged, this, &DaliParameterDlg::textChanged);
            connect(edit, &QLineEdit::editingFinished, this, &DaliParameterDlg::editingFinished);
            UserMark::watch(edit);
        } else {
            edit->QLineEdit::setPalette(textPaletteForBackground(base, 1));
            edit->setEnabled(false);
        }
    }
    auto *note = new QLabel(tr("When the Power On Level is 255,it indicates a return to the state before power-off.\r\n"
                               "When the System Failure Level is 255,it indicates that the current state remains "
                               "unchanged."),
                            information);
    note->setPalette(textPaletteRed);
    parameters->addWidget(note, 11, 0, 1, 7);
    parameters->setRowStretch(12, 1);
    informationGrid->addLayout(parameters, 1, 0);

    groupBoxExtendFade = new QGroupBox(information);
    auto *fadeGrid = new QGridLayout(groupBoxExtendFade);
    comboBoxFadeMultiplier = new ThreadComboBox(groupBoxExtendFade);
    comboBoxFadeMultiplier->addItems({QStringLiteral("0(0ms)"), QStringLiteral("1(100ms)"), QStringLiteral("2(1s)"),
                                      QStringLiteral("3(10s)"), QStringLiteral("4(1min)")});
    comboBoxFadeBase = new ThreadComboBox(groupBoxExtendFade);
    for (int n = 1; n <= 16; ++n)
        comboBoxFadeBase->addItem(QString::asprintf("x%d", n));
    comboBoxFadeMultiplier->QComboBox::setCurrentIndex(-1);
    comboBoxFadeBase->QComboBox::setCurrentIndex(-1);
    labelFadeDuration = new ThreadLabel(groupBoxExtendFade);
    labelFadeDuration->setTextFormat(Qt::PlainText);
    labelFadeDuration->QLabel::setPalette(textPaletteForBackground(base, 0));
    fadeGrid->addWidget(new QLabel(tr("Extend Fade Time:"), groupBoxExtendFade), 0, 0);
    fadeGrid->addWidget(comboBoxFadeMultiplier, 0, 1);
    fadeGrid->addWidget(new QLabel(QStringLiteral("X"), groupBoxExtendFade), 0, 2);
    fadeGrid->addWidget(comboBoxFadeBase, 0, 3);
    fadeGrid->addWidget(labelFadeDuration, 0, 4);
    fadeGrid->setColumnStretch(5, 1);
    fadeGrid->setRowStretch(1, 1);
    groupBoxExtendFade->hide();
    informationGrid->addWidget(groupBoxExtendFade, 2, 0);
    finishLayout(3);

    for (ThreadComboBox *combo : {comboBoxFadeMultiplier, comboBoxFadeBase}) {
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DaliParameterDlg::comboBoxChange);
        // Only the user's choice changes the byte that goes back.
        UserMark::watch(combo);
    }
    QVector<QWidget *> editors{comboBoxFadeMultiplier, comboBoxFadeBase};
    for (int i = firstEditable; i < firstEditable + editableCount; ++i)
        editors << lineEditParameter[size_t(i)];
    keepValuesUntilRead(editors);
}

QString DaliParameterDlg::fadeDurationText(int multiplier, int base)
{
    switch (multiplier) {
    case 1: return QString::asprintf("(%dms)", (base + 1) * 100);
    case 2: return QString::asprintf("(%ds)", base + 1);
    case 3: return QString::asprintf("(%ds)", (base + 1) * 10);
    case 4: return QString::asprintf("(%dmin)", base + 1);
    default: return QString::asprintf("%d(0ms)", base);
    }
}

void DaliParameterDlg::comboBoxChange(int index)
{
    Q_UNUSED(index)
    const int multiplier = comboBoxFadeMultiplier->currentIndex();
    const int base = comboBoxFadeBase->currentIndex();
    // A multiplier said as read names no duration.
    labelFadeDuration->QLabel::setText(multiplier >= 0 && base >= 0 ? fadeDurationText(multiplier, base) : QString());
}

void DaliParameterDlg::textChanged(QString text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const int field = int(std::find(lineEditParameter.begin(), lineEditParameter.end(), edit) - lineEditParameter.begin());
    // A number read past the maximum is shown as read until the user
    // touches it.
    if (!editable(field) || SpinReach::showsRead(edit))
        return;
    if (TextNumbers::leadingInt(text) > rows[field].maximum)
        edit->setText(QString::number(rows[field].maximum));
}

void DaliParameterDlg::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const int field = int(std::find(lineEditParameter.begin(), lineEditParameter.end(), edit) - lineEditParameter.begin());
    if (!editable(field) || SpinReach::showsRead(edit))
        return;
    if (rows[field].minimum > 0 && TextNumbers::leadingInt(edit->text()) <= 0)
        edit->setText(QString::number(rows[field].minimum));
    else if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
}

void DaliParameterDlg::clearValues()
{
    for (ThreadLineEdit *edit : lineEditParameter)
        edit->QLineEdit::setText(QString());
    lastReadValues.fill(0);
    readFadeByte = -1;
    clearMarks();
    ChoiceReach::showRead(comboBoxFadeMultiplier, -1, QString());
    comboBoxFadeBase->QComboBox::setCurrentIndex(-1);
    labelFadeDuration->QLabel::setText(QString());
}

void DaliParameterDlg::captureInputs(int job)
{
    DaliAddressPage::captureInputs(job);
    if (job != SaveJob)
        return;
    for (int i = 0; i < editableCount; ++i) {
        const ThreadLineEdit *edit = lineEditParameter[size_t(firstEditable + i)];
        const bool touched = UserMark::isMarked(edit);
        inputs.touched[size_t(i)] = touched;
        inputs.serials[size_t(i)] = UserMark::serial(edit);
        inputs.values[size_t(i)] =
            touched ? qBound(0, TextNumbers::leadingInt(edit->text()), 255) : lastReadValues[size_t(i)];
    }
    inputs.extendedShown = groupBoxExtendFade->isVisible();
    inputs.multiplierSerial = UserMark::serial(comboBoxFadeMultiplier);
    inputs.baseSerial = UserMark::serial(comboBoxFadeBase);
    // Multiplier and base share the byte, a nibble each: each goes back as
    // held unless the user picked it (a held multiplier above 4 is said as read).
    const auto nibble = [this](const ThreadComboBox *combo, int held) {
        return UserMark::isMarked(combo) || readFadeByte < 0 ? qMax(0, combo->currentIndex()) : held;
    };
    inputs.fadeByte = nibble(comboBoxFadeMultiplier, readFadeByte >> 4) * 16 + nibble(comboBoxFadeBase, readFadeByte & 0x0F);
}

void DaliParameterDlg::clearMarks()
{
    for (int i = 0; i < editableCount; ++i)
        UserMark::clear(lineEditParameter[size_t(firstEditable + i)]);
    UserMark::clear(comboBoxFadeMultiplier);
    UserMark::clear(comboBoxFadeBase);
}

void DaliParameterDlg::showValue(int field, int value)
{
    ThreadLineEdit *edit = lineEditParameter[size_t(field)];
    if (!editable(field)) {
        edit->setText(QString::asprintf("0x%02x", value).toUpper());
        return;
    }
    // Never capped while the read fills it; the first touch caps it.
    const int maximum = rows[field].maximum;
    SpinReach::showRead(edit, QString::number(value), [edit, maximum] {
        if (TextNumbers::leadingInt(edit->text()) > maximum)
            edit->setText(QString::number(maximum));
    });
    lastReadValues[size_t(field - firstEditable)] = value;
}

void DaliParameterDlg::showExtendedFade(bool shown)
{
    QMetaObject::invokeMethod(groupBoxExtendFade, [this, shown] { groupBoxExtendFade->setVisible(shown); },
                              Qt::QueuedConnection);
}

bool DaliParameterDlg::readValues(int address)
{
    const bool read = jobCaps().gatewayFunctions ? readByGateway(address) : readByFrames(address);
    // After the shows: what the fields hold is again what the gateway holds.
    if (read)
        QMetaObject::invokeMethod(this, [this] { clearMarks(); }, Qt::QueuedConnection);
    return read;
}

bool DaliParameterDlg::readByGateway(int address)
{
    // The extended fade's two bytes are demanded only of a gateway that has it.
    const BusOperation operation = jobCaps().extendedFade
        ? Dali::Ops::readParameters.replying(Dali::Records::parameterLength)
        : Dali::Ops::readParameters;
    const BusReply reply = call(operation, QByteArray(1, char(address)));
    if (!check(reply, operation))
        return false;
    const QByteArray &record = reply.content();
    for (int i = 0; i < fieldCount; ++i)
        showValue(i, Dali::Records::parameter(i).decode(record).toInt());
    const QVariant present = Dali::Records::extendedFadePresent.decode(record);
    const QVariant fade = Dali::Records::extendedFade.decode(record);
    if (!jobCaps().extendedFade || present.toInt() != 2 || !fade.isValid()) {
        showExtendedFade(false);
        return true;
    }
    const int byte = fade.toInt();
    readFadeByte = byte;
    const int multiplier = byte >> 4;
    ChoiceReach::showRead(comboBoxFadeMultiplier, multiplier <= 4 ? multiplier : -1, QString::number(multiplier));
    comboBoxFadeBase->setCurrentIndex(byte & 0x0F);
    showExtendedFade(true);
    return true;
}

bool DaliParameterDlg::readByFrames(int address)
{
    const BusOperation operation = Dali::Ops::frame(BusOperation::Reads, QStringLiteral("Get Parameter"));
    const int dali = Dali::commandAddress(address);
    int value = 0;
    if (!Dali::query(this, operation, dali, Dali::Command::queryPresent, value))
        return false;
    // Shown once every value came: a read cut part-way shows none of it.
    std::vector<int> values;
    for (int i = 0; i < fieldCount; ++i) {
        if (!Dali::query(this, operation, dali, rows[i].query, value))
            return false;
        if (i == fadeRateField)
            value &= 0x0F;
        else if (i == fadeTimeField)
            value >>= 4;
        values.push_back(value);
    }
    for (int i = 0; i < fieldCount; ++i)
        showValue(i, values[size_t(i)]);
    showExtendedFade(false);
    return true;
}

void DaliParameterDlg::saveValues(int address)
{
    if (jobCaps().gatewayFunctions) {
        QByteArray content(1, char(address));
        for (int value : inputs.values)
            content += char(value);
        if (jobCaps().extendedFade && inputs.extendedShown)
            content += char(inputs.fadeByte);
        const BusOperation operation = Dali::Ops::writeParameters;
        if (check(call(operation, content), operation)) {
            // What was saved is the next baseline.
            lastReadValues = inputs.values;
            if (jobCaps().extendedFade && inputs.extendedShown)
                readFadeByte = inputs.fadeByte;
            clearSavedMarks(true);
            report(QStringLiteral("Success!"), InfoSuccess);
        }
        return;
    }
    // Frame by frame only the values the user touched go out: with none,
    // not even the presence query does.
    if (std::none_of(inputs.touched.cbegin(), inputs.touched.cend(), [](bool touched) { return touched; })) {
        report(nothingToSave(), InfoTip);
        return;
    }
    const BusOperation operation = Dali::Ops::frame(BusOperation::Writes, QStringLiteral("Save Parameter"));
    const int dali = Dali::commandAddress(address);
    int present = 0;
    if (!Dali::query(this, operation, dali, Dali::Command::queryPresent, present))
        return;
    // Only the values the user touched are stored.
    for (int i = 0; i < editableCount; ++i) {
        if (!inputs.touched[size_t(i)])
            continue;
        const int value = inputs.values[size_t(i)];
        if (!check(Dali::sendFrame(this, operation, Dali::Command::dataTransferRegister, value), operation)
            || !Dali::configure(this, operation, dali, rows[firstEditable + i].store))
            return;
        lastReadValues[size_t(i)] = value;
    }
    clearSavedMarks(false);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void DaliParameterDlg::clearSavedMarks(bool withFade)
{
    const Inputs sent = inputs;
    QMetaObject::invokeMethod(
        this,
        [this, sent, withFade] {
            for (int i = 0; i < editableCount; ++i)
                UserMark::clearIf(lineEditParameter[size_t(firstEditable + i)], sent.serials[size_t(i)]);
            if (withFade) {
                UserMark::clearIf(comboBoxFadeMultiplier, sent.multiplierSerial);
                UserMark::clearIf(comboBoxFadeBase, sent.baseSerial);
            }
        },
        Qt::QueuedConnection);
}
