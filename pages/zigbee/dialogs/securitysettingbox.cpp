/*
 * Shows a sensor's security setting as controls and turns the controls back into bytes. build()
 * must run first, as it creates the widgets; load() then fills them and clears the user marks.
 * bytes() starts from the stored record and replaces only what the user touched. For a save,
 * marks() notes the state of the marks and saved() later clears those it covered.
 */
#include "securitysettingbox.h"

#include "threadwidgets.h"
#include "usermark.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

// The connections use owner as their context, so they end when it is destroyed; their lambdas work
// on this box.
void SecuritySettingBox::build(QWidget *parent, QBoxLayout *layout, QObject *owner)
{
    enable = new ThreadCheckBox(QObject::tr("Enable Security Function "), parent);
    layout->addWidget(enable);
    auto *modeRow = new QHBoxLayout;
    modeLabel = new QLabel(QObject::tr("Select Mode:"), parent);
    modeRow->addWidget(modeLabel);
    form.mode = new ThreadComboBox(parent);
    form.mode->addItems({QObject::tr("24 Hours Active Zone"), QObject::tr("Security Mode")});
    modeRow->addWidget(form.mode);
    modeRow->addStretch(1);
    layout->addLayout(modeRow);
    auto *zoneRow = new QHBoxLayout;
    // The group keeps the zone radios exclusive among themselves; the multipliers get a group of
    // their own, so a choice in one does not clear the other.
    auto *zoneGroup = new QButtonGroup(parent);
    const QString zoneTexts[5] = {QObject::tr("Fire"), QObject::tr("Panic"), QObject::tr("Current"),
                                  QObject::tr("Gas"), QObject::tr("Salience Emergency")};
    for (int i = 0; i < 5; ++i) {
        form.zones[i] = new ThreadRadioButton(zoneTexts[i], parent);
        zoneGroup->addButton(form.zones[i], i);
        zoneRow->addWidget(form.zones[i]);
    }
    form.zones[0]->setChecked(true);
    layout->addLayout(zoneRow);
    auto *checkRow = new QHBoxLayout;
    const QString modeTexts[5] = {QObject::tr("Vacation"), QObject::tr("Away"), QObject::tr("Night"),
                                  QObject::tr("Night With Guest"), QObject::tr("Day")};
    for (int i = 0; i < 5; ++i) {
        form.modes[i] = new ThreadCheckBox(modeTexts[i], parent);
        checkRow->addWidget(form.modes[i]);
    }
    form.delay = new ThreadCheckBox(QObject::tr("Delay"), parent);
    checkRow->addWidget(form.delay);
    layout->addLayout(checkRow);
    multiplierBox = new ThreadGroupBox(parent);
    auto *multiplierRow = new QHBoxLayout(multiplierBox);
    auto *multiplierGroup = new QButtonGroup(multiplierBox);
    const QString multiplierTexts[3] = {QObject::tr("1X"), QObject::tr("2X"), QObject::tr("4X")};
    for (int i = 0; i < 3; ++i) {
        form.multipliers[i] = new ThreadRadioButton(multiplierTexts[i], multiplierBox);
        multiplierGroup->addButton(form.multipliers[i], i);
        multiplierRow->addWidget(form.multipliers[i]);
    }
    form.multipliers[0]->setChecked(true);
    layout->addWidget(multiplierBox);
    // These never show; they still carry what the record says.
    for (QWidget *hidden : std::initializer_list<QWidget *>{form.zones[1], form.zones[2], form.zones[4], form.modes[3],
                                                            form.modes[4]})
        hidden->hide();
    // Called by hand because the signals are connected only below: the start state is the first
    // mode with the function disabled.
    applyVisibility(0);
    enableToggled(false);

    QObject::connect(form.mode, QOverload<int>::of(&QComboBox::currentIndexChanged), owner,
                     [this](int index) { modeChanged(index); });
    QObject::connect(enable, &QCheckBox::toggled, owner, [this](bool checked) { enableToggled(checked); });
    QObject::connect(form.delay, &QCheckBox::toggled, owner, [this](bool checked) { delayToggled(checked); });
    // What the user does to each byte, not what the load shows: the radios
    // and boxes of a byte mark its first control.
    UserMark::watch(enable);
    UserMark::watch(form.mode);
    for (int i = 0; i < 5; ++i) {
        UserMark::watch(form.zones[i], form.zones[0]);
        UserMark::watch(form.modes[i], form.modes[0]);
    }
    // The delay box and the multipliers make up one byte, so they share the delay box's mark.
    UserMark::watch(form.delay);
    for (ThreadRadioButton *radio : form.multipliers)
        UserMark::watch(radio, form.delay);
}

// Index 0 shows the zone radios, a higher one the mode boxes and the delay.
void SecuritySettingBox::applyVisibility(int index)
{
    const bool modes = index > 0;
    // Once hideSettingControls() has run, a later load or mode change must not bring the zone
    // radios back. isHidden() is true only for a widget hidden itself, so this also works before
    // the dialog is shown.
    if (!enable->isHidden()) {
        form.zones[0]->setVisible(!modes);
        form.zones[3]->setVisible(!modes);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{form.modes[0], form.modes[1], form.modes[2], form.delay})
        w->setVisible(modes);
    multiplierBox->setVisible(modes && form.delay->isChecked());
}

void SecuritySettingBox::modeChanged(int index)
{
    // A combo box reports -1 when nothing is selected; the layout then stays as it is.
    if (index >= 0)
        applyVisibility(index);
}

void SecuritySettingBox::delayToggled(bool checked)
{
    multiplierBox->setVisible(form.mode->currentIndex() > 0 && checked);
}

// Only greys the controls out: their choices stay and bytes() still reads them.
void SecuritySettingBox::enableToggled(bool checked)
{
    form.mode->setEnabled(checked);
    for (int i = 0; i < 5; ++i) {
        form.zones[i]->setEnabled(checked);
        form.modes[i]->setEnabled(checked);
    }
    form.delay->setEnabled(checked);
    for (ThreadRadioButton *radio : form.multipliers)
        radio->setEnabled(checked);
}

void SecuritySettingBox::hideSettingControls()
{
    for (QWidget *w : std::initializer_list<QWidget *>{enable, modeLabel, form.mode, form.zones[0], form.zones[3]})
        w->hide();
}

void SecuritySettingBox::load(const quint8 *bytes)
{
    enable->setChecked(bytes[EnabledByte] != 0);
    SecuritySettingCodec::Setting setting;
    setting.zoneType = bytes[ZoneKindByte];
    setting.modes = bytes[ModeBitsByte];
    setting.delay = bytes[DelayByte];
    SecuritySettingCodec::show(form, setting);
    // Called directly because the signals fire only on a change, and a record may match what is
    // already shown.
    applyVisibility(form.mode->currentIndex());
    enableToggled(enable->isChecked());
    for (QWidget *widget : markedWidgets())
        UserMark::clear(widget);
}

// The order matters: isTouched() uses the byte number as an index into this list. The mode box
// comes last, as it belongs to no single byte.
QVector<QWidget *> SecuritySettingBox::markedWidgets() const
{
    return {enable, form.zones[0], form.modes[0], form.delay, form.mode};
}

bool SecuritySettingBox::isTouched(int byte) const
{
    const QVector<QWidget *> marked = markedWidgets();
    if (UserMark::isMarked(marked.at(byte)))
        return true;
    // The mode decides how the other controls are read, so changing it touches the zone, mode and
    // delay bytes together, but not the enabled byte.
    return byte != EnabledByte && UserMark::isMarked(form.mode);
}

QVector<quint64> SecuritySettingBox::marks() const
{
    QVector<quint64> serials;
    for (QWidget *widget : markedWidgets())
        serials << UserMark::serial(widget);
    return serials;
}

// Takes the serials marks() gave when the save was made, in the same order. A control the user
// changed again since then has a newer serial and stays touched for the next save. An empty list
// clears nothing.
void SecuritySettingBox::saved(const QVector<quint64> &serials)
{
    const QVector<QWidget *> marked = markedWidgets();
    for (int i = 0; i < marked.size() && i < serials.size(); ++i)
        UserMark::clearIf(marked.at(i), serials.at(i));
}

// stored must hold at least length bytes. An untouched byte goes back exactly as it came: an
// enabled byte of 2 shows as ticked and stays 2, and becomes 1 or 0 only once the user has touched
// the box.
QByteArray SecuritySettingBox::bytes(const quint8 *stored) const
{
    QByteArray out(reinterpret_cast<const char *>(stored), length);
    if (isTouched(EnabledByte))
        out[EnabledByte] = char(enable->isChecked() ? 1 : 0);
    SecuritySettingCodec::Setting setting;
    SecuritySettingCodec::read(form, setting);
    if (isTouched(ZoneKindByte))
        out[ZoneKindByte] = char(setting.zoneType);
    if (isTouched(ModeBitsByte))
        out[ModeBitsByte] = char(setting.modes);
    if (isTouched(DelayByte))
        out[DelayByte] = char(setting.delay);
    return out;
}
