#include "moodstepeditor.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "choicereach.h"
#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "globals.h"
#include "moodcontrols.h"
#include "projectpageregistry.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "sliderreadout.h"
#include "spinreach.h"
#include "usermark.h"

#include <QAbstractSlider>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QSignalBlocker>

namespace {

QtMaterialLineEdit *numberField()
{
    auto *field = new QtMaterialLineEdit;
    field->setValidator(new QIntValidator(field));
    return field;
}

const MoodStepEditorKind homepageKind = {"PageHomepageMoodsDiyCommand", "Homepage Moods Information"};
const MoodStepEditorKind roomKind = {"PageRoomManagerMoodsDiyCommand", "RoomManager Moods Information"};

} // namespace

MoodStepEditor::MoodStepEditor(const MoodStepEditorKind &editorKind, const QString &pageId, const QString &pageName,
                               QWidget *parent)
    : ProjectDialog(pageId, pageName, parent), kind(editorKind)
{
    setObjectName(QLatin1String(kind.objectName));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(400, 300);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);

    commandIdLabel = editorLabel(QStringLiteral("1"));
    subnetEdit = numberField();
    deviceEdit = numberField();
    typeList = new QtMaterialComboBox;
    typeList->setEditable(false);
    typeList->addItems(MoodCommandForms::typeListItems());
    grid->addWidget(editorLabel(tr("Command ID:")), 0, 0);
    grid->addWidget(commandIdLabel, 0, 1);
    grid->addWidget(editorLabel(tr("Subnet ID:")), 1, 0);
    grid->addWidget(subnetEdit, 1, 1);
    grid->addWidget(editorLabel(tr("Device ID:")), 2, 0);
    grid->addWidget(deviceEdit, 2, 1);
    grid->addWidget(editorLabel(tr("Type:")), 3, 0);
    grid->addWidget(typeList, 3, 1);
    connect(subnetEdit, &QLineEdit::textChanged, this, &MoodStepEditor::textChanged);
    connect(deviceEdit, &QLineEdit::textChanged, this, &MoodStepEditor::textChanged);
    connect(typeList, qOverload<int>(&QComboBox::currentIndexChanged), this, &MoodStepEditor::comboBoxChange);

    for (int k = 0; k < 4; ++k) {
        ParamRow &row = rows[k];
        row.caption = editorLabel(tr("Prm%1:").arg(k + 1));
        row.number = numberField();
        row.list = new QtMaterialComboBox;
        row.list->setEditable(false);
        row.hint = editorLabel(QString());
        auto *cell = new QHBoxLayout;
        cell->addWidget(row.number);
        cell->addWidget(row.list);
        if (k == 1) {
            row.slider = new MoodSliderCtrl;
            row.slider->setRange(0, 100);
            cell->addWidget(row.slider);
            connect(row.slider, &MoodSliderCtrl::valueChanged, this, &MoodStepEditor::valueChanged);
            QAbstractSlider *level = row.slider->sliderWidget();
            levelHeld.bind(level);
            levelReadout = new SliderReadout(level, row.hint, [this](int value) {
                return laidOut[1].kind == MoodParamForm::Slider ? MoodCommandForms::intensityHint(value)
                                                                : rows[1].hint->text();
            });
            // A key or wheel turn at the slider's end moves nothing, yet the
            // level going out is now the slider's.
            UserMark::afterAction(level, this, [this] {
                if (levelHeld.isTouched())
                    markEdited();
            });
        }
        if (k == 2) {
            row.time = new MoodTimeCtrl;
            cell->addWidget(row.time);
            connect(row.time->minutesField(), &QLineEdit::textChanged, this, &MoodStepEditor::markEdited);
            connect(row.time->secondsField(), &QLineEdit::textChanged, this, &MoodStepEditor::markEdited);
        }
        grid->addWidget(row.caption, 4 + k, 0);
        grid->addLayout(cell, 4 + k, 1);
        grid->addWidget(row.hint, 4 + k, 2);
        connect(row.number, &QLineEdit::textChanged, this, &MoodStepEditor::textChanged);
        if (k < 3)
            connect(row.list, qOverload<int>(&QComboBox::currentIndexChanged), this, &MoodStepEditor::comboBoxChange);
        else
            connect(row.list, qOverload<int>(&QComboBox::currentIndexChanged), this, &MoodStepEditor::markEdited);
    }

    prevButton = new QtMaterialFlatButton(tr("Prev"), 7);
    saveButton = new QtMaterialFlatButton(tr("Save"), 7);
    nextButton = new QtMaterialFlatButton(tr("Next"), 7);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(prevButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(nextButton);
    grid->addLayout(buttons, 8, 0, 1, 3);
    grid->setRowStretch(9, 1);
    connect(prevButton, &QAbstractButton::clicked, this, &MoodStepEditor::pushButtonPrev_clicked);
    connect(saveButton, &QAbstractButton::clicked, this, &MoodStepEditor::pushButtonSave_clicked);
    connect(nextButton, &QAbstractButton::clicked, this, &MoodStepEditor::pushButtonNext_clicked);
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            &MoodStepEditor::slotsPageEnter);

    resetForm(1);
}

void MoodStepEditor::markEdited()
{
    if (!filling)
        edited = true;
}

void MoodStepEditor::slotsPageEnter(QString moodId, QString roomId)
{
    if (!isVisible())
        return;
    current = 0;
    command = MoodCommandRow();
    mood = moodId.toInt();
    room = roomId.toInt();
    list.clear();
    resetForm(1);
    loadMoodCommands();
    if (!list.isEmpty()) {
        command = list.first();
        showCommand();
    }
}

void MoodStepEditor::loadMoodCommands()
{
    list += readMoodCommands(mood, room);
}

void MoodStepEditor::resetForm(int commandId)
{
    const bool wasFilling = filling;
    filling = true;
    stored = false;
    commandIdLabel->setText(QString::number(commandId));
    subnetEdit->clear();
    deviceEdit->clear();
    {
        const QSignalBlocker blocker(typeList);
        if (unknownEntry >= 0)
            typeList->removeItem(unknownEntry);
        unknownEntry = -1;
        typeList->setCurrentIndex(0);
    }
    for (int k = 0; k < 4; ++k)
        showParameter(k);
    for (ParamRow &row : rows) {
        SpinReach::endRead(row.number);
        row.number->clear();
        row.hint->clear();
    }
    filling = wasFilling;
    edited = false;
}

void MoodStepEditor::showCommand()
{
    const bool wasFilling = filling;
    filling = true;
    stored = true;
    commandIdLabel->setText(QString::number(command.commandId));
    subnetEdit->setText(QString::number(command.subnetId));
    deviceEdit->setText(QString::number(command.deviceId));
    {
        const QSignalBlocker blocker(typeList);
        if (unknownEntry >= 0)
            typeList->removeItem(unknownEntry);
        unknownEntry = -1;
        const int typeIndex = MoodCommandForms::typeIndexOfCommand(command);
        if (typeIndex == MoodCommandForms::UnknownType) {
            typeList->addItem(tr("Unknown (%1)").arg(command.commandType));
            unknownEntry = typeList->count() - 1;
            typeList->setCurrentIndex(unknownEntry);
        } else {
            typeList->setCurrentIndex(typeList->findText(MoodCommandForms::typeItem(typeIndex)));
        }
    }
    for (int k = 0; k < 4; ++k)
        showParameter(k);
    filling = wasFilling;
    edited = false;
}

int MoodStepEditor::shownTypeIndex() const
{
    if (unknownEntry >= 0 && typeList->currentIndex() == unknownEntry)
        return MoodCommandForms::UnknownType;
    return MoodCommandForms::typeIndexOf(typeList->currentText());
}

QString MoodStepEditor::shownText(int k) const
{
    const ParamRow &row = rows[k];
    switch (laidOut[k].kind) {
    case MoodParamForm::Number:
    case MoodParamForm::Pair:
    case MoodParamForm::Fixed:
        return row.number->text();
    case MoodParamForm::List:
    case MoodParamForm::TwoChoice:
        return row.list->currentText();
    case MoodParamForm::Slider:
        return row.slider ? QString::number(row.slider->value()) : QString();
    case MoodParamForm::Time:
        return row.time ? row.time->timeText() : QString();
    case MoodParamForm::None:
        break;
    }
    return QString();
}

bool MoodStepEditor::saysAsRead(int k) const
{
    const MoodParamForm::Kind kind = laidOut[k].kind;
    // An entry current is a pick, also while the pick's signals still run.
    return (kind == MoodParamForm::List || kind == MoodParamForm::TwoChoice) && rows[k].list->currentIndex() < 0
        && ChoiceReach::saysAsRead(rows[k].list) && laidOut[k].byte >= 0 && laidOut[k].byte < 4;
}

// The text the forms after row k are laid out by: a byte said as read lays
// them out as the stored command does.
QString MoodStepEditor::laidOutText(int k) const
{
    return saysAsRead(k) ? MoodCommandForms::shownValue(laidOut[k], command) : shownText(k);
}

void MoodStepEditor::showParameter(int k)
{
    const bool wasFilling = filling;
    filling = true;
    ParamRow &row = rows[k];
    // The row as it is before any form.
    row.caption->setVisible(k < 2);
    SpinReach::endRead(row.number);
    row.number->clear();
    row.number->setEnabled(true);
    row.number->hide();
    {
        const QSignalBlocker blocker(row.list);
        row.list->clear();
        ChoiceReach::showRead(row.list, -1, QString());
    }
    row.list->hide();
    if (row.slider) {
        levelHeld.clear();
        row.slider->setValue(0);
        row.slider->hide();
    }
    if (row.time) {
        row.time->setTimeText(QString());
        row.time->hide();
    }
    row.hint->clear();
    row.hint->setVisible(k < 2);

    const int typeIndex = shownTypeIndex();
    MoodParamForm form;
    if (typeIndex == MoodCommandForms::UnknownType) {
        // A type this editor does not offer: its bytes are shown, not edited.
        form.kind = MoodParamForm::Number;
        form.byte = k;
    } else {
        QVector<int> choices;
        for (int j = 0; j < k; ++j)
            choices.append(MoodCommandForms::choiceOf(laidOut[j], laidOutText(j)));
        form = MoodCommandForms::formsFor(typeIndex, choices)[k];
    }
    laidOut[k] = form;

    const QString shown = MoodCommandForms::shownValue(form, command);
    switch (form.kind) {
    case MoodParamForm::Number:
    case MoodParamForm::Pair:
    case MoodParamForm::Fixed: {
        // A stored byte past the field's bound is shown and goes as stored
        // until the installer edits it; the bound then meets what is typed.
        QLineEdit *field = row.number;
        if (stored)
            SpinReach::showRead(field, shown, [this, field] { capToBound(field); });
        else
            field->setText(shown);
        row.number->setEnabled(form.kind != MoodParamForm::Fixed && typeIndex != MoodCommandForms::UnknownType);
        row.number->show();
        break;
    }
    case MoodParamForm::List:
    case MoodParamForm::TwoChoice: {
        const QSignalBlocker blocker(row.list);
        row.list->addItems(form.items);
        // A stored byte no entry names is said as read and stays until an
        // entry is picked; a new command starts at the first entry.
        const int entry = MoodCommandForms::entryOf(form, command);
        if (stored && form.byte >= 0 && form.byte < 4)
            ChoiceReach::showRead(row.list, entry, QString::number(command.prm[form.byte]));
        else
            row.list->setCurrentIndex(qMax(0, entry));
        row.list->show();
        break;
    }
    case MoodParamForm::Slider:
        if (row.slider && levelReadout) {
            if (stored)
                levelHeld.read(QByteArray(1, char(command.prm[form.byte])));
            levelReadout->showRead(command.prm[form.byte]);
            row.slider->show();
        }
        break;
    case MoodParamForm::Time:
        if (row.time) {
            row.time->setTimeText(shown);
            row.time->show();
        }
        break;
    case MoodParamForm::None:
        break;
    }
    const QString hint = MoodCommandForms::shownHint(form, command);
    row.hint->setText(hint);
    if (k >= 2) {
        row.caption->setVisible(form.kind != MoodParamForm::None);
        row.hint->setVisible(form.kind != MoodParamForm::None && !hint.isEmpty());
    }
    if (k == 1)
        row.caption->setVisible(!form.captionHidden);
    filling = wasFilling;
}

void MoodStepEditor::readCommandFromForm()
{
    const int typeIndex = shownTypeIndex();
    MoodCommandRow row = command;
    if (typeIndex != MoodCommandForms::UnknownType) {
        QStringList shown;
        for (int k = 0; k < 4; ++k)
            shown.append(laidOutText(k));
        row = MoodCommandForms::encode(typeIndex, shown);
        for (int k = 0; k < 4; ++k) {
            if (saysAsRead(k))
                row.prm[laidOut[k].byte] = command.prm[laidOut[k].byte];
            if (laidOut[k].kind == MoodParamForm::Slider && rows[k].slider)
                row.prm[laidOut[k].byte] = quint8(levelHeld.outByte(char(rows[k].slider->value())));
        }
    }
    row.commandId = commandIdLabel->text().toInt();
    row.subnetId = quint8(subnetEdit->text().toInt() & 0xFF);
    row.deviceId = quint8(deviceEdit->text().toInt() & 0xFF);
    command = row;
}

bool MoodStepEditor::complete()
{
    if (fieldNumber(subnetEdit) != 0 && fieldNumber(deviceEdit) != 0)
        return true;
    emit busSocket.signalsInformation(tr("Please input the complete content!"));
    return false;
}

void MoodStepEditor::storeShown()
{
    if (edited)
        readCommandFromForm();
    else
        command.commandId = commandIdLabel->text().toInt();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const MoodCommandRow &row) { return row.commandId == command.commandId; });
    if (it != list.end())
        *it = command;
    else
        list.append(command);
}

void MoodStepEditor::pushButtonPrev_clicked()
{
    if (!complete())
        return;
    if (current == 0) {
        emit busSocket.signalsInformation(tr("End!"));
        return;
    }
    storeShown();
    --current;
    command = list.value(current);
    showCommand();
}

void MoodStepEditor::pushButtonNext_clicked()
{
    if (!complete())
        return;
    storeShown();
    ++current;
    if (current < list.size()) {
        command = list.at(current);
        showCommand();
        return;
    }
    const int nextId = commandIdLabel->text().toInt() + 1;
    command = MoodCommandRow();
    resetForm(nextId);
}

void MoodStepEditor::pushButtonSave_clicked()
{
    if (!complete())
        return;
    storeShown();
    const bool saved = workDatabase.transaction([&]() { return writeMoodCommands(mood, room, list); });
    if (!saved) {
        emit busSocket.signalsInformation(tr("Failed to save!"));
        return;
    }
    emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText(kind.moodPageId),
                                        tr("Moods Information"),
                                        QStringLiteral("%1-%2").arg(mood).arg(room), QStringLiteral("0"));
}

void MoodStepEditor::capToBound(QLineEdit *field)
{
    // A stored command's fill is never capped: only what the installer types.
    if (!field || SpinReach::showsRead(field))
        return;
    int bound = 255;
    for (int k = 0; k < 4; ++k) {
        if (field == rows[k].number
            && (laidOut[k].kind == MoodParamForm::Number || laidOut[k].kind == MoodParamForm::Pair))
            bound = laidOut[k].bound;
    }
    if (field->text().toInt() > bound)
        field->setText(QString::number(bound));
}

void MoodStepEditor::textChanged(QString)
{
    capToBound(qobject_cast<QLineEdit *>(sender()));
    markEdited();
}

void MoodStepEditor::comboBoxChange(int index)
{
    if (index < 0)
        return;
    QObject *from = sender();
    int first = 4;
    if (from == typeList)
        first = 0;
    for (int k = 0; k < 3; ++k) {
        if (from == rows[k].list)
            first = k + 1;
    }
    if (first > 3)
        return;
    markEdited();
    for (int k = first; k < 4; ++k)
        showParameter(k);
}

void MoodStepEditor::valueChanged(int value)
{
    if (!rows[1].slider || sender() != rows[1].slider)
        return;
    Q_UNUSED(value)
    // The hint follows through the readout.
    markEdited();
}

PageHomepageMoodsDiyCommand::PageHomepageMoodsDiyCommand(const QString &pageId, const QString &pageName,
                                                         QWidget *parent)
    : MoodStepEditor(homepageKind, pageId, pageName, parent)
{
}

PageRoomManagerMoodsDiyCommand::PageRoomManagerMoodsDiyCommand(const QString &pageId, const QString &pageName,
                                                               QWidget *parent)
    : MoodStepEditor(roomKind, pageId, pageName, parent)
{
}
