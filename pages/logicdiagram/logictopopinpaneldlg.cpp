/*
 * Edits the bytes of a pin that tests a control kind of a panel device: the position in the kind
 * combo decides which editors are shown and which parameter bytes they stand for. setPinParameters
 * fills the editors from a stored pin, comboBoxChange lays them out, and getPinParameters writes
 * them back; all three have to branch on the same kind positions. Items and codes come from two
 * database tables, whose [index] column is used as the combo position. A code without an item is
 * shown as its number and handed back unchanged.
 */
#include "logictopopinpaneldlg.h"

#include "choicereach.h"
#include "queryhelpers.h"
#include "sliderreadout.h"
#include "usermark.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace {

// The entries come in [index] order because indexOfValue returns that column as the position to
// select. The two agree only while the indexes of a policy run 0, 1, 2 and so on without a gap.
QStringList items(int policy)
{
    QStringList list;
    queryStringList(QStringLiteral("select item from tbl_comp2_item where policy=? order by [index]"),
                    QStringLiteral("item"), list, {policy});
    return list;
}

// The item of policy naming value; -1 for a code no item names.
int indexOfValue(int policy, int value)
{
    const QString sql = QStringLiteral("select [index] from tbl_comp2_item where policy=? and value=?");
    if (!queryExists(sql, {policy, value}))
        return -1;
    return queryInt(sql, QStringLiteral("index"), {policy, value});
}

// Looks the code up by the text shown, so within one policy an item text has to name a single
// code.
int valueOfItem(int policy, const QString &item)
{
    return queryInt(QStringLiteral("select value from tbl_comp2_item where policy=? and item=?"),
                    QStringLiteral("value"), {policy, item});
}

// Kind positions whose parameter[2] is a plain 0 or 1, edited with the radio buttons: 3 and 11
// count, 4 and 10 do not.
bool isOnOffKind(int index)
{
    return (index >= 1 && index <= 3) || (index >= 11 && index <= 13) || index == 20;
}

// Clearing a filled combo moves its index to -1, and adding entries moves it to 0. On
// comboBoxType, once connected to comboBoxChange, a refill therefore ends in showSubValue(0),
// which sets up the sub-value of the first type.
void refill(QComboBox *combo, const QStringList &list)
{
    combo->clear();
    combo->addItems(list);
}

} // namespace

LogicTopoPinPanelDlg::LogicTopoPinPanelDlg(QWidget *parent)
    : LogicTopoPinPanel(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    lineEditSubnetId = new QLineEdit(this);
    lineEditDeviceId = new QLineEdit(this);
    comboBoxControlKind = new QComboBox(this);
    labelPanelStatus = new QLabel(tr("Panel Status:"), this);
    comboBoxValue = new QComboBox(this);
    lineEditValue = new QLineEdit(this);
    sliderValue = new QSlider(Qt::Horizontal, this);
    labelPercent = new QLabel(QStringLiteral("0%"), this);
    radioButtonOff = new QRadioButton(tr("Off"), this);
    radioButtonOn = new QRadioButton(tr("On"), this);
    onOffSaid = new QLabel(this);
    labelNumber = new QLabel(tr("AC NO:"), this);
    lineEditNumber = new QLineEdit(this);
    labelType = new QLabel(tr("Type:"), this);
    comboBoxType = new QComboBox(this);
    labelSubValue = new QLabel(tr("Switch Status:"), this);
    comboBoxSubValue = new QComboBox(this);
    lineEditSubValue = new QLineEdit(this);
    for (QComboBox *combo : {comboBoxControlKind, comboBoxValue, comboBoxType, comboBoxSubValue})
        combo->setEditable(false);
    QStringList kinds;
    queryStringList(QStringLiteral("select item from tbl_fnt_prm1 where policy=2 order by [index]"),
                    QStringLiteral("item"), kinds);
    comboBoxControlKind->addItems(kinds);
    // The button ids are the byte values, 0 for Off and 1 for On, so a stored byte can serve as
    // the choice to show.
    onOff = new QButtonGroup(this);
    onOff->addButton(radioButtonOff, 0);
    onOff->addButton(radioButtonOn, 1);
    radioButtonOff->setChecked(true);
    sliderValue->setRange(0, 100);
    sliderValue->setSingleStep(1);
    sliderValue->setTickPosition(QSlider::TicksBothSides);
    sliderValue->setTickInterval(10);
    sliderValue->setFocusPolicy(Qt::StrongFocus);
    labelPercent->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));

    grid->addWidget(new QLabel(tr("Subnet ID:"), this), 0, 0);
    grid->addWidget(lineEditSubnetId, 0, 1, 1, 2);
    grid->addWidget(labelNumber, 0, 3);
    grid->addWidget(lineEditNumber, 0, 4);
    grid->addWidget(new QLabel(tr("Device ID:"), this), 1, 0);
    grid->addWidget(lineEditDeviceId, 1, 1, 1, 2);
    grid->addWidget(labelType, 1, 3);
    grid->addWidget(comboBoxType, 1, 4);
    grid->addWidget(new QLabel(tr("Panel NO:"), this), 2, 0);
    grid->addWidget(comboBoxControlKind, 2, 1, 1, 2);
    grid->addWidget(labelSubValue, 2, 3);
    // Editors share a grid cell here and in row 3, since a kind shows one of them at a time.
    grid->addWidget(comboBoxSubValue, 2, 4);
    grid->addWidget(lineEditSubValue, 2, 4);
    grid->addWidget(labelPanelStatus, 3, 0);
    grid->addWidget(comboBoxValue, 3, 1, 1, 2);
    grid->addWidget(lineEditValue, 3, 1, 1, 2);
    grid->addWidget(sliderValue, 3, 1);
    grid->addWidget(labelPercent, 3, 2);
    grid->addWidget(radioButtonOff, 3, 1);
    grid->addWidget(radioButtonOn, 3, 2);
    grid->addWidget(onOffSaid, 3, 3);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(4, 1);
    hideKindFields();

    connect(comboBoxControlKind, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogicTopoPinPanelDlg::comboBoxChange);
    connect(comboBoxType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogicTopoPinPanelDlg::comboBoxChange);
    for (QLineEdit *edit : {lineEditSubnetId, lineEditDeviceId, lineEditValue, lineEditNumber, lineEditSubValue}) {
        connect(edit, &QLineEdit::textChanged, this, &LogicTopoPinPanelDlg::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &LogicTopoPinPanelDlg::editingFinished);
    }
    connect(sliderValue, &QSlider::valueChanged, this, &LogicTopoPinPanelDlg::valueChanged);
    levelReadout = new SliderReadout(sliderValue, labelPercent, [](int value) { return QStringLiteral("%1%").arg(value); });
    // Setting the slider from code triggers no action, so filling the panel leaves levelRead
    // alone.
    connect(sliderValue, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderNoAction)
            levelRead = -1;
    });
    UserMark::afterAction(sliderValue, this, [this] { levelReadout->follow(); });
    // The kinds were added before the connections, so no signal has laid out the fields of the
    // first kind yet.
    comboBoxChange(comboBoxControlKind->currentIndex());
}

// The result is the tbl_comp2_item policy that fills the type combo; 0 also tells callers that the
// kind has no sub-value. Kind 30 gives 13, kind 35 gives 14, kind 38 gives 15 and kind 20 gives 0.
int LogicTopoPinPanelDlg::subKindPolicy(int kindIndex)
{
    if ((kindIndex >= 25 && kindIndex <= 33) || kindIndex == 37)
        return 13;
    if (kindIndex >= 34 && kindIndex <= 36)
        return 14;
    return kindIndex == 38 ? 15 : 0;
}

void LogicTopoPinPanelDlg::valueChanged(int value)
{
    labelPercent->setText(QStringLiteral("%1%").arg(value));
}

// Picks the editor by the type's position, not its code, and so relies on the item order: 0 is a
// switch state and 1 a listed temperature for every policy. Policy 13 adds fan speed at 2, mode at
// 3 and typed temperatures at 4 and 5; policy 15 has typed ones at 2 and 3. Policy 14 shows
// nothing past 1. setSubValue and subValue must keep to the same split.
void LogicTopoPinPanelDlg::showSubValue(int position)
{
    labelSubValue->hide();
    comboBoxSubValue->hide();
    lineEditSubValue->hide();
    // Kinds 15 to 18 use the type combo too, for Invalid and Valid, but their policy is 0, so they
    // stop here.
    const int policy = subKindPolicy(comboBoxControlKind->currentIndex());
    if (!policy || position < 0)
        return;
    const auto list = [this](const QString &label, const QStringList &entries) {
        labelSubValue->setText(label);
        refill(comboBoxSubValue, entries);
        labelSubValue->show();
        comboBoxSubValue->show();
    };
    const auto line = [this] {
        labelSubValue->setText(tr("Temperature:"));
        labelSubValue->show();
        lineEditSubValue->show();
    };
    if (position == 0)
        list(tr("Switch Status:"), {tr("Off"), tr("On")});
    else if (position == 1)
        list(tr("Temperature:"), items(3));
    else if (policy == 13 && position == 2)
        list(tr("FAN Speed:"), items(4));
    else if (policy == 13 && position == 3)
        list(tr("Mode:"), items(5));
    else if ((policy == 13 && position <= 5) || (policy == 15 && position <= 3))
        line();
}

// A field that depends on the kind has to be listed here, or it stays on screen when another kind
// is chosen.
void LogicTopoPinPanelDlg::hideKindFields()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{labelPanelStatus, comboBoxValue, lineEditValue, sliderValue,
                                                            labelPercent, radioButtonOff, radioButtonOn, onOffSaid,
                                                            labelNumber, lineEditNumber, labelType, comboBoxType,
                                                            labelSubValue, comboBoxSubValue, lineEditSubValue})
        widget->hide();
}

void LogicTopoPinPanelDlg::comboBoxChange(int index)
{
    // A type said as read shows no sub-value: its byte goes as read.
    if (sender() == comboBoxType) {
        showSubValue(index);
        return;
    }
    // With no kind selected the fields stay as they are; setPinParameters hides them itself.
    if (index < 0)
        return;
    // Hiding comes before the refills, because refilling comboBoxType re-enters this slot and
    // shows sub-value fields that a later hide would take away again.
    hideKindFields();
    if (index == 0)
        return;
    if (isOnOffKind(index)) {
        labelPanelStatus->show();
        radioButtonOff->show();
        radioButtonOn->show();
    } else if (index == 5 || index == 6 || index == 21) {
        labelPanelStatus->show();
        // Position 5 takes the items of policy 4, 6 those of 5 and 21 those of 6; setPinParameters
        // and getPinParameters repeat this mapping.
        refill(comboBoxValue, items(index == 5 ? 4 : index == 6 ? 5 : 6));
        comboBoxValue->show();
    } else if (index == 14) {
        labelPanelStatus->show();
        sliderValue->show();
        labelPercent->show();
    } else if (index >= 15 && index <= 18) {
        labelPanelStatus->show();
        lineEditValue->show();
        labelType->show();
        comboBoxType->show();
        refill(comboBoxType, {tr("Invalid"), tr("Valid")});
    } else if (subKindPolicy(index)) {
        if (index >= 37) {
            labelNumber->setText(index == 37 ? tr("AC NO:") : tr("FH NO:"));
            labelNumber->show();
            lineEditNumber->show();
        }
        labelType->show();
        comboBoxType->show();
        refill(comboBoxType, items(subKindPolicy(index)));
    } else {
        // Kinds no other branch takes, such as 4, 7 and 22, have one typed number.
        labelPanelStatus->show();
        lineEditValue->show();
    }
}

// Must run after the type is selected: the type's position decides which editor gets the value,
// and a type change refills the sub-value combo.
void LogicTopoPinPanelDlg::setSubValue(int value)
{
    const int position = comboBoxType->currentIndex();
    const int policy = subKindPolicy(comboBoxControlKind->currentIndex());
    // A temperature, fan speed or mode no item names is said as read and
    // goes as read.
    subValueRead = value;
    if (position < 0) {
        return;
    } else if (position == 0) {
        // The bytes 0 and 1 are their own positions. A stored 5 is passed as -1 with the text 5,
        // and subValue returns that 5 for as long as the combo says it as read.
        ChoiceReach::showRead(comboBoxSubValue, value <= 1 ? value : -1, QString::number(value));
    } else if (position == 1) {
        ChoiceReach::showRead(comboBoxSubValue, value < comboBoxSubValue->count() ? value : -1,
                              QString::number(value));
    } else if (policy == 13 && (position == 2 || position == 3)) {
        ChoiceReach::showRead(comboBoxSubValue, indexOfValue(position == 2 ? 4 : 5, value), QString::number(value));
    } else {
        // Types that show no sub-value land here as well: the hidden line edit holds the byte and
        // subValue reads it back.
        lineEditSubValue->setText(QString::number(value));
    }
}

// Mirrors setSubValue in choosing the editor by type position. Text from a list is turned into its
// code, typed text into a number.
int LogicTopoPinPanelDlg::subValue() const
{
    const int position = comboBoxType->currentIndex();
    const int policy = subKindPolicy(comboBoxControlKind->currentIndex());
    if (position < 0)
        return subValueRead;
    const bool listed = position <= 1 || (policy == 13 && (position == 2 || position == 3));
    if (listed && ChoiceReach::saysAsRead(comboBoxSubValue))
        return subValueRead;
    if (position == 0)
        return comboBoxSubValue->currentIndex() > 0 ? 1 : 0;
    if (position == 1)
        return valueOfItem(3, comboBoxSubValue->currentText());
    if (listed)
        return valueOfItem(position == 2 ? 4 : 5, comboBoxSubValue->currentText());
    return number(lineEditSubValue->text());
}

void LogicTopoPinPanelDlg::setPinParameters(const LogicTopoPin &pin, const QString &)
{
    const quint8 *p = pin.parameter;
    // A level from the pin shown before must not carry over; only the kind at position 14 sets it
    // again.
    levelRead = -1;
    lineEditSubnetId->setText(QString::number(pin.source));
    lineEditDeviceId->setText(QString::number(p[0]));
    const QString kindSql = QStringLiteral("select [index] from tbl_fnt_prm1 where policy=2 and value=?");
    const int index = queryExists(kindSql, {int(p[1])}) ? queryInt(kindSql, QStringLiteral("index"), {int(p[1])}) : -1;
    // A kind no item names is said as read; it goes with its bytes as read.
    ChoiceReach::showRead(comboBoxControlKind, index, QString::number(p[1]));
    // Called outright, because selecting the position that is already current sends no signal and
    // the fields would not be laid out afresh.
    comboBoxChange(index);
    if (index < 0) {
        hideKindFields();
    } else if (index > 38) {
        // A kind the panel has no fields for goes with its bytes as read.
        ChoiceReach::showRead(comboBoxControlKind, -1, QString::number(p[1]));
        hideKindFields();
    } else if (index == 0) {
        // "Invalid": no fields.
    } else if (isOnOffKind(index)) {
        ChoiceReach::showRead(onOff, p[2] <= 1 ? p[2] : -1, QString::number(p[2]), onOffSaid);
    } else if (index == 5 || index == 6 || index == 21) {
        ChoiceReach::showRead(comboBoxValue, indexOfValue(index == 5 ? 4 : index == 6 ? 5 : 6, p[2]),
                              QString::number(p[2]));
    } else if (index == 14) {
        levelRead = p[2];
        levelReadout->showRead(p[2]);
    } else if (index >= 15 && index <= 18) {
        // Kinds 15 to 18 keep the number in parameter[2] and the Invalid or Valid flag in
        // parameter[3].
        lineEditValue->setText(QString::number(p[2]));
        ChoiceReach::showRead(comboBoxType, p[3] <= 1 ? p[3] : -1, QString::number(p[3]));
    } else if (index <= 36 && subKindPolicy(index)) {
        // Kinds 25 to 36 keep the type code in parameter[2] and the sub-value in parameter[3].
        ChoiceReach::showRead(comboBoxType, indexOfValue(subKindPolicy(index), p[2]), QString::number(p[2]));
        setSubValue(p[3]);
    } else if (index >= 37) {
        // Kinds 37 and 38 put a unit number first, which moves the type to parameter[3] and the
        // sub-value to parameter[4].
        lineEditNumber->setText(QString::number(p[2]));
        ChoiceReach::showRead(comboBoxType, indexOfValue(subKindPolicy(index), p[3]), QString::number(p[3]));
        setSubValue(p[4]);
    } else {
        lineEditValue->setText(QString::number(p[2]));
    }
}

// Writes just the bytes the selected kind uses, so the pin has to arrive filled with the stored
// ones. The casts to quint8 rely on textChanged, which holds typed numbers at 255 at most.
void LogicTopoPinPanelDlg::getPinParameters(LogicTopoPin &pin, QString &) const
{
    quint8 *p = pin.parameter;
    pin.source = quint8(number(lineEditSubnetId->text()));
    p[0] = quint8(number(lineEditDeviceId->text()));
    // A combo saying a code as read leaves its byte as read.
    if (ChoiceReach::saysAsRead(comboBoxControlKind))
        return;
    p[1] = quint8(queryInt(QStringLiteral("select value from tbl_fnt_prm1 where policy=2 and item=?"),
                           QStringLiteral("value"), {comboBoxControlKind->currentText()}));
    const int index = comboBoxControlKind->currentIndex();
    if (index <= 0) {
        // The first kind stores its code alone; the parameters after it stay as they came.
        return;
    } else if (isOnOffKind(index)) {
        if (!ChoiceReach::saysAsRead(onOff))
            p[2] = radioButtonOn->isChecked() ? 1 : 0;
    } else if ((index == 5 || index == 6 || index == 21) && ChoiceReach::saysAsRead(comboBoxValue)) {
        // As read.
    } else if (index == 5 || index == 6 || index == 21) {
        p[2] = quint8(valueOfItem(index == 5 ? 4 : index == 6 ? 5 : 6, comboBoxValue->currentText()));
    } else if (index == 14) {
        // A level read as 130 goes back as 130 although the slider ends at 100; after a slider
        // action the slider's own value is taken.
        p[2] = quint8(levelRead >= 0 ? levelRead : sliderValue->value());
    } else if (index >= 15 && index <= 18) {
        p[2] = quint8(number(lineEditValue->text()));
        if (!ChoiceReach::saysAsRead(comboBoxType))
            p[3] = comboBoxType->currentIndex() > 0 ? 1 : 0;
    } else if (index <= 36 && subKindPolicy(index)) {
        if (!ChoiceReach::saysAsRead(comboBoxType))
            p[2] = quint8(valueOfItem(subKindPolicy(index), comboBoxType->currentText()));
        p[3] = quint8(subValue());
    } else if (index >= 37 && index <= 38) {
        p[2] = quint8(number(lineEditNumber->text()));
        if (!ChoiceReach::saysAsRead(comboBoxType))
            p[3] = quint8(valueOfItem(subKindPolicy(index), comboBoxType->currentText()));
        p[4] = quint8(subValue());
    } else {
        p[2] = quint8(number(lineEditValue->text()));
    }
}

void LogicTopoPinPanelDlg::textChanged(const QString &text)
{
    // A typed 300 becomes 255. The setText sends textChanged once more, and 255 passes the test,
    // so it ends there.
    if (number(text) > 255)
        qobject_cast<QLineEdit *>(sender())->setText(QStringLiteral("255"));
}

// Runs when the user finishes an editor, not when setText fills it, so a stored unit number 0 is
// shown as 0 until then.
void LogicTopoPinPanelDlg::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    if (edit == lineEditNumber) {
        // Unit numbers start at 1, so empty text, 0 and text that is no number become 1, while the
        // other editors accept 0.
        if (number(edit->text()) <= 0)
            edit->setText(QStringLiteral("1"));
    } else if (edit->text().isEmpty()) {
        edit->setText(QStringLiteral("0"));
    }
}
