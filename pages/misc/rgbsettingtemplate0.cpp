#include "rgbsettingtemplate0.h"

#include "choicereach.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace RgbSetting;

namespace {

uchar idValue(const QLineEdit *edit)
{
    return uchar(edit->text().toInt() & 0xFF);
}

} // namespace

RgbSettingTemplate0::RgbSettingTemplate0(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("RgbSettingTemplate0");
    QGroupBox *select = buildDeviceSelector();

    auto *setting = new QGroupBox(tr("RGB Setting"), this);
    auto *grid = new QGridLayout(setting);
    auto *lampGrid = new QGridLayout;
    enableBox = new ThreadCheckBox(tr("Enable"), setting);
    lampLabel = new ThreadLabel(tr("Lamp NO:"), setting);
    lampCombo = new ThreadComboBox(setting);
    lampCombo->setEditable(false);
    lampCombo->addItems({tr("1st RGB"), tr("2nd RGB")});
    commentLabel = new ThreadLabel(tr("Comment:"), setting);
    commentEdit = new ThreadLineEdit(setting);
    TextCut::capUtf8Bytes(commentEdit, 20);
    kezRgb = new ThreadRadioButton(tr("Kez RGB"), setting);
    hsbRgb = new ThreadRadioButton(tr("HSB RGB"), setting);
    kinds = new QButtonGroup(setting);
    kinds->addButton(kezRgb, 0);
    kinds->addButton(hsbRgb, 1);
    kezRgb->setChecked(true);
    // A kind code no radio names is said here, none ticked, until a pick.
    kindSaid = new QLabel(setting);
    kindSaid->hide();
    lampGrid->addWidget(enableBox, 0, 0);
    lampGrid->addWidget(lampLabel, 1, 0);
    lampGrid->addWidget(lampCombo, 1, 1);
    lampGrid->addWidget(commentLabel, 1, 2);
    lampGrid->addWidget(commentEdit, 1, 3);
    lampGrid->addWidget(kezRgb, 2, 0);
    lampGrid->addWidget(hsbRgb, 2, 1);
    lampGrid->addWidget(kindSaid, 2, 2);
    lampGrid->setRowStretch(3, 1);
    saveButton = new QPushButton(tr("Save"), setting);
    grid->addLayout(lampGrid, 0, 0);
    grid->addWidget(saveButton, 0, 1, Qt::AlignRight);

    struct GroupText
    {
        const char *title;
        const char *labels[3];
    };
    const GroupText texts[TargetGroups] = {
        {"Controller/Gateway", {"Net ID:", "Dev ID:", "Channel:"}},
        {"Red", {"R Net ID:", "R Dev ID:", "R Channel:"}},
        {"Green", {"G Net ID:", "G Dev ID:", "G Channel:"}},
        {"Blue", {"B Net ID:", "B Dev ID:", "B Channel:"}},
        {"White", {"W Net ID:", "W Dev ID:", "W Channel:"}},
    };
    for (int g = 0; g < TargetGroups; ++g) {
        groups[g] = new ThreadGroupBox(tr(texts[g].title), setting);
        auto *row = new QHBoxLayout(groups[g]);
        for (int i = 0; i < 3; ++i) {
            row->addWidget(new QLabel(tr(texts[g].labels[i]), groups[g]));
            ids[g][i] = new ThreadLineEdit(groups[g]);
            ids[g][i]->setEnabled(false);
            row->addWidget(ids[g][i]);
            connect(ids[g][i], &QLineEdit::textChanged, this, &RgbSettingTemplate0::textChanged);
            connect(ids[g][i], &QLineEdit::editingFinished, this, &RgbSettingTemplate0::editingFinished);
        }
        // Controller/Gateway and Red share a cell; one of them is shown.
        grid->addWidget(groups[g], g == Controller ? 1 : g, 0, 1, 2);
    }
    grid->setRowStretch(5, 1);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addWidget(setting, 1, 0);
    left->setRowStretch(2, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addStretch(1);

    declareSelector(lampCombo, [this] { return lampRead; },
                    [this](int) {
                        clearFields();
                        startJob(2);
                    });
    addReadStep([this] { return readRgbSetting(); });
    addJob(2, [this] { readRgbSetting(); });
    addJob(3, [this] { saveRgbSetting(); });
    // The read shows in the group itself: no input there until it has landed.
    holdInJob(1, setting);
    holdInJob(2, setting);
    // The lamp's editors show its read: none takes input until it came whole.
    keepEditorsUntilRead({enableBox, commentEdit, kezRgb, hsbRgb}, [this] { return lampRead; });

    connect(this, &MyDialog::dlgChanged, this, &RgbSettingTemplate0::setDlgChanged);
    UserMark::watch(enableBox);
    UserMark::watch(kezRgb);
    UserMark::watch(hsbRgb, kezRgb);
    UserMark::watch(commentEdit);
    for (int g = 0; g < TargetGroups; ++g) {
        for (int i = 0; i < 3; ++i)
            UserMark::watch(ids[g][i]);
    }
    connect(enableBox, &QCheckBox::toggled, this, &RgbSettingTemplate0::checkBoxRgb_toggled);
    connect(kezRgb, &QRadioButton::clicked, this, &RgbSettingTemplate0::radioButtonRgb_clicked);
    connect(hsbRgb, &QRadioButton::clicked, this, &RgbSettingTemplate0::radioButtonRgb_clicked);
    connect(saveButton, &QPushButton::clicked, this, &RgbSettingTemplate0::pushButtonRgbSetting_clicked);
}

RgbSettingTemplate0::~RgbSettingTemplate0()
{
    threadStop();
}

void RgbSettingTemplate0::clearFields()
{
    enableBox->setChecked(false);
    commentEdit->setText(QString());
    for (auto &group : ids) {
        for (ThreadLineEdit *edit : group)
            edit->setText(QString());
    }
    lampRead = false;
}

void RgbSettingTemplate0::setDlgChanged()
{
    const Layout layout = layoutFor(deviceType, firmwareVersion);
    for (QWidget *widget : {static_cast<QWidget *>(lampLabel), static_cast<QWidget *>(lampCombo),
                            static_cast<QWidget *>(commentLabel), static_cast<QWidget *>(commentEdit)})
        widget->setVisible(layout != Layout::SingleLamp);
    kezRgb->setVisible(layout == Layout::LampKind);
    hsbRgb->setVisible(layout == Layout::LampKind);
    if (layout != Layout::LampKind)
        kindSaid->hide();
    radioButtonRgb_clicked();
}

void RgbSettingTemplate0::radioButtonRgb_clicked()
{
    const Layout layout = layoutFor(deviceType, firmwareVersion);
    const bool channels = layout != Layout::LampKind || kezRgb->isChecked();
    for (int g : {Red, Green, Blue})
        groups[g]->setVisible(channels);
    groups[White]->setVisible(layout == Layout::LampKind ? kezRgb->isChecked() : hasWhite(deviceType, firmwareVersion));
    groups[Controller]->setVisible(layout == Layout::LampKind && hsbRgb->isChecked());
}

void RgbSettingTemplate0::textChanged(QString text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && text.toInt() > 255)
        edit->setText(QStringLiteral("255"));
}

void RgbSettingTemplate0::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && edit->text().toInt() < 1)
        edit->setText(QStringLiteral("1"));
}

void RgbSettingTemplate0::checkBoxRgb_toggled(bool checked)
{
    for (auto &group : ids) {
        for (ThreadLineEdit *edit : group)
            edit->setEnabled(checked);
    }
}

void RgbSettingTemplate0::pushButtonRgbSetting_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // A lamp whose read failed would be written with the cleared fields.
    if (!lampRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(3);
}

RgbSetting::Lamp RgbSettingTemplate0::lampOnPage() const
{
    Lamp lamp;
    lamp.enabled = enableBox->isChecked();
    lamp.hsb = hsbRgb->isChecked();
    RgbSetting::Target *targets[TargetGroups] = {&lamp.controller, &lamp.red, &lamp.green, &lamp.blue, &lamp.white};
    for (int g = 0; g < TargetGroups; ++g)
        *targets[g] = RgbSetting::Target{idValue(ids[g][0]), idValue(ids[g][1]), idValue(ids[g][2])};
    lamp.comment = commentEdit->text();
    return lamp;
}

QVector<QWidget *> RgbSettingTemplate0::valueEditors() const
{
    // The kind radios carry their mark on the first.
    QVector<QWidget *> editors{enableBox, kezRgb, commentEdit};
    for (int g = 0; g < TargetGroups; ++g) {
        for (int i = 0; i < 3; ++i)
            editors << ids[g][i];
    }
    return editors;
}

QByteArray RgbSettingTemplate0::part0Record(const DeviceState &device) const
{
    const bool codeTouched = UserMark::isMarked(enableBox) || UserMark::isMarked(kezRgb);
    bool targetTouched = false;
    for (int g = 0; g < TargetGroups; ++g) {
        for (int i = 0; i < 3; ++i)
            targetTouched = targetTouched || UserMark::isMarked(ids[g][i]);
    }
    // Nothing touched: the record goes back as held, also what the page
    // could not show (a kind code it does not know).
    if (!codeTouched && !targetTouched)
        return heldPart0;
    const Layout layout = layoutFor(device.type, device.version);
    const bool white = hasWhite(device.type, device.version);
    QByteArray record = layout == Layout::SingleLamp ? singleLampSave(lampOnPage())
                                                      : part0Save(layout, jobLamp, lampOnPage(), white).mid(2);
    if (!codeTouched)
        codeField().copyRaw(record, heldPart0);
    // A kind picked by the user sends the targets of the kind it shows.
    if (UserMark::isMarked(kezRgb))
        return record;
    const bool hsb = layout == Layout::LampKind && hsbRgb->isChecked();
    for (int g = hsb ? int(Controller) : int(Red); g <= (hsb ? int(Controller) : int(White)); ++g) {
        const int slot = g == Controller ? ControllerSlot : g - Red;
        for (int i = 0; i < 3; ++i) {
            const Field field = targetField(slot, i);
            if (field.end() <= record.size() && !UserMark::isMarked(ids[g][i]))
                field.copyRaw(record, heldPart0);
        }
    }
    return record;
}

QByteArray RgbSettingTemplate0::part1Record() const
{
    if (!UserMark::isMarked(commentEdit))
        return heldPart1;
    // Touched: the code of what the edit holds, also a text typed back to
    // what the read showed.
    QByteArray record;
    commentField().encode(record, commentEdit->text());
    return record;
}

void RgbSettingTemplate0::captureInputs(int job)
{
    jobLamp = lampCombo->currentIndex();
    if (job == 3) {
        const DeviceState device = target().state();
        savingPart0 = part0Record(device);
        savingPart1 = part1Record();
        savingMarks.clear();
        for (QWidget *editor : valueEditors())
            savingMarks << UserMark::serial(editor);
    }
}

void RgbSettingTemplate0::showLamp(const Lamp &lamp, bool white)
{
    const RgbSetting::Target *targets[TargetGroups] = {&lamp.controller, &lamp.red, &lamp.green, &lamp.blue, &lamp.white};
    const bool shown[TargetGroups] = {lamp.hsb, !lamp.hsb, !lamp.hsb, !lamp.hsb, !lamp.hsb && white};
    for (int g = 0; g < TargetGroups; ++g) {
        if (!shown[g])
            continue;
        ids[g][0]->setText(QString::number(targets[g]->net));
        ids[g][1]->setText(QString::number(targets[g]->device));
        ids[g][2]->setText(QString::number(targets[g]->channel));
    }
    enableBox->setChecked(lamp.enabled);
}

bool RgbSettingTemplate0::readRgbSetting()
{
    const DeviceState device = target().state();
    const Layout layout = layoutFor(device.type, device.version);
    const bool white = hasWhite(device.type, device.version);
    const int length = part0Length(layout, white);
    Lamp lamp;
    QByteArray part0;
    QByteArray part1;
    if (layout == Layout::SingleLamp) {
        const BusReply reply = call(RgbOperations::readSingle.replying(length));
        if (!check(reply, RgbOperations::readSingle))
            return false;
        part0 = reply.content().left(length);
        readSingleLamp(part0, lamp);
        showLamp(lamp, false);
    } else {
        // Both parts are read before anything is shown: a failed part shows
        // nothing of the lamp.
        const QByteArray lampByte(1, char(jobLamp));
        const BusReply reply0 = call(RgbOperations::read.replying(length), lampByte + char(0));
        if (!check(reply0, RgbOperations::read))
            return false;
        const BusReply reply1 = call(RgbOperations::read.replying(commentField().width()), lampByte + char(1));
        if (!check(reply1, RgbOperations::read))
            return false;
        part0 = reply0.content().left(length);
        part1 = reply1.content().left(commentField().width());
        // A kind code the page does not know shows nothing; the record is
        // still held and goes back as read.
        const bool known = readPart0(layout, part0, white, lamp);
        if (known)
            showLamp(lamp, white);
        if (layout == Layout::LampKind) {
            const QString code = part0.isEmpty() ? QString() : QString::number(uchar(part0.at(0)));
            ChoiceReach::showRead(kinds, known ? int(lamp.hsb) : -1, code, kindSaid);
        }
        commentEdit->setText(readComment(part1));
    }
    QMetaObject::invokeMethod(this, [this, part0, part1] {
        heldPart0 = part0;
        heldPart1 = part1;
        radioButtonRgb_clicked();
        // What the editors show now is the device's, not the user's.
        for (QWidget *editor : valueEditors())
            UserMark::clear(editor);
        lampRead = true;
    }, Qt::QueuedConnection);
    return true;
}

void RgbSettingTemplate0::saveRgbSetting()
{
    const DeviceState device = target().state();
    const Layout layout = layoutFor(device.type, device.version);
    if (layout == Layout::SingleLamp) {
        if (!check(call(RgbOperations::saveSingle, savingPart0), RgbOperations::saveSingle))
            return;
    } else {
        const QByteArray key = QByteArray(1, char(jobLamp));
        if (!check(call(RgbOperations::save, key + char(0) + savingPart0), RgbOperations::save))
            return;
        if (!check(call(RgbOperations::save, key + char(1) + savingPart1), RgbOperations::save))
            return;
    }
    // What was sent is what the next save starts from; an edit made while
    // the save ran stays the user's.
    QMetaObject::invokeMethod(this, [this, part0 = savingPart0, part1 = savingPart1, marks = savingMarks] {
        heldPart0 = part0;
        heldPart1 = part1;
        const QVector<QWidget *> editors = valueEditors();
        for (int i = 0; i < editors.size() && i < marks.size(); ++i)
            UserMark::clearIf(editors.at(i), marks.at(i));
    }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}
