#include "easycommandctrl.h"

#include "easycommandtimectrl.h"
#include "globals.h"
#include "queryhelpers.h"
#include "scrollbar.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

EasyCommandCtrl::ColorChooser &colorChooser()
{
    static EasyCommandCtrl::ColorChooser chooser;
    return chooser;
}

// The kind names in the order they are compared; also the tbl_fnt_type items.
const char *const kindNames[] = {
    QT_TRANSLATE_NOOP("EasyCommandCtrl", "Scene Switch"),
    QT_TRANSLATE_NOOP("EasyCommandCtrl", "Universal Switch"),
    QT_TRANSLATE_NOOP("EasyCommandCtrl", "Single Channel Lighting"),
    QT_TRANSLATE_NOOP("EasyCommandCtrl", "Curtain Switch"),
    QT_TRANSLATE_NOOP("EasyCommandCtrl", "Panel Control"),
    QT_TRANSLATE_NOOP("EasyCommandCtrl", "Security Module"),
    QT_TRANSLATE_NOOP("EasyCommandCtrl", "Audio Player"),
    QT_TRANSLATE_NOOP("EasyCommandCtrl", "HSB RGB"),
};

// The order in which a page's type names are offered.
const EasyCommandCtrl::Kind offerOrder[] = {
    EasyCommandCtrl::SingleChannelLighting, EasyCommandCtrl::PanelControl, EasyCommandCtrl::UniversalSwitch,
    EasyCommandCtrl::SceneSwitch, EasyCommandCtrl::CurtainSwitch, EasyCommandCtrl::SecurityModule,
    EasyCommandCtrl::AudioPlayer, EasyCommandCtrl::HsbRgb};

} // namespace

EasyCommandCtrl::EasyCommandCtrl(QWidget *parent) : QWidget(parent)
{
    buildRows();
    buildChangeHandlers();
    // Every field the user can change marks the control; Config does not.
    UserMark::watch(this);
    connect(this, &EasyCommandCtrl::initEasyCommand, this, &EasyCommandCtrl::slotInitEasyCommand,
            Qt::DirectConnection);
}

bool EasyCommandCtrl::touched() const
{
    return UserMark::isMarked(this);
}

void EasyCommandCtrl::untouch()
{
    UserMark::clear(this);
}

QString EasyCommandCtrl::kindName(Kind kind)
{
    if (kind < SceneSwitch || kind >= NoKind)
        return QString();
    return tr(kindNames[kind]);
}

void EasyCommandCtrl::setColorChooser(ColorChooser chooser)
{
    colorChooser() = std::move(chooser);
}

QComboBox *EasyCommandCtrl::addCombo(QGridLayout *grid, int row, QLabel *&label, const QString &text, bool change)
{
    label = new QLabel(text);
    auto *box = new QComboBox;
    box->setEditable(false);
    box->setMinimumWidth(200);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    if (change)
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EasyCommandCtrl::comboBoxChange);
    return box;
}

QLineEdit *EasyCommandCtrl::addLineEdit(QGridLayout *grid, int row, QLabel *&label, const QString &text)
{
    if (!text.isNull()) {
        label = new QLabel(text);
        grid->addWidget(label, row, 0);
    }
    auto *edit = new QLineEdit;
    grid->addWidget(edit, row, 1);
    connect(edit, &QLineEdit::textChanged, this, &EasyCommandCtrl::textChanged);
    connect(edit, &QLineEdit::editingFinished, this, &EasyCommandCtrl::editingFinished);
    edit->installEventFilter(this);
    return edit;
}

void EasyCommandCtrl::buildRows()
{
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Command NO:")), 0, 0);
    comboBoxCommandNo = new ThreadComboBox;
    comboBoxCommandNo->setEditable(false);
    grid->addWidget(comboBoxCommandNo, 0, 1);
    grid->addWidget(new QLabel(tr("Command Type:")), 1, 0);
    comboBoxCommandType = new QComboBox;
    comboBoxCommandType->setEditable(false);
    grid->addWidget(comboBoxCommandType, 1, 1);
    connect(comboBoxCommandType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EasyCommandCtrl::comboBoxChange);

    comboBoxSceneSwitchType = addCombo(grid, 2, labelSceneSwitchType, tr("Scene Switch Type:"), true);
    comboBoxSceneArea = addCombo(grid, 3, labelSceneArea, tr("Area NO:"), true);
    comboBoxSceneNo = addCombo(grid, 4, labelSceneNo, tr("Scene NO:"), false);

    comboBoxUniversalSwitchType = addCombo(grid, 2, labelUniversalSwitchType, tr("Universal Switch Type:"), true);
    comboBoxUsRoom = addCombo(grid, 3, labelUsRoom, tr("Room:"), true);
    comboBoxUsFunction = addCombo(grid, 4, labelUsFunction, tr("Function:"), true);
    comboBoxUsSwitchStatus = addCombo(grid, 5, labelUsSwitchStatus, tr("Switch Status:"), false);
    lineEditUsSecond = addLineEdit(grid, 6, labelUsSecond, tr("Second:"));

    comboBoxLightRoom = addCombo(grid, 2, labelLightRoom, tr("Room:"), true);
    comboBoxLightChannel = addCombo(grid, 3, labelLightChannel, tr("Channel:"), false);
    labelLightIntensity = new QLabel(tr("Intensity(%):"));
    scrollBarLightIntensity = new ScrollBar(20);
    scrollBarLightIntensity->setRange(0, 100);
    grid->addWidget(labelLightIntensity, 4, 0);
    grid->addWidget(scrollBarLightIntensity, 4, 1);
    labelLightRunningTime = new QLabel(tr("Running Time:"));
    timeCtrlLightRunningTime = new EasyCommandTimeCtrl;
    grid->addWidget(labelLightRunningTime, 5, 0);
    grid->addWidget(timeCtrlLightRunningTime, 5, 1);

    comboBoxCurtainRoom = addCombo(grid, 2, labelCurtainRoom, tr("Room:"), true);
    comboBoxCurtain = addCombo(grid, 3, labelCurtain, tr("Curtain:"), false);
    comboBoxCurtainSwitchStatus = addCombo(grid, 4, labelCurtainSwitchStatus, tr("Switch Status:"), false);

    comboBoxPanelControlType = addCombo(grid, 2, labelPanelControlType, tr("Panel Control Type:"), true);
    comboBoxPanelRoom = addCombo(grid, 3, labelPanelRoom, tr("Room:"), true);
    comboBoxPanelAcNo = addCombo(grid, 4, labelPanelAcNo, tr("AC NO:"), false);
    comboBoxPanelFunction = addCombo(grid, 5, labelPanelFunction, tr("Function:"), true);
    comboBoxPanelPrm4 = addCombo(grid, 6, labelPanelPrm4, tr("Prm4:"), false);
    QLabel *unused = nullptr;
    lineEditPanelPrm4 = addLineEdit(grid, 6, unused, QString());

    comboBoxSecurityName = addCombo(grid, 2, labelSecurityName, tr("Name:"), false);
    lineEditSecurityArea = addLineEdit(grid, 3, labelSecurityArea, tr("Area NO:"));
    comboBoxSecurityMode = addCombo(grid, 4, labelSecurityMode, tr("Mode:"), false);

    comboBoxAudioRoom = addCombo(grid, 2, labelAudioRoom, tr("Room:"), false);
    comboBoxAudioFunction = addCombo(grid, 3, labelAudioFunction, tr("Function:"), true);
    comboBoxAudioType = addCombo(grid, 4, labelAudioType, tr("Type:"), true);
    lineEditAudioType = addLineEdit(grid, 4, unused, QString());
    comboBoxAudioPrm3 = addCombo(grid, 5, labelAudioPrm3, tr("Prm3:"), true);
    lineEditAudioPrm3 = addLineEdit(grid, 5, unused, QString());
    comboBoxAudioPrm4 = addCombo(grid, 6, labelAudioPrm4, tr("Prm4:"), false);

    comboBoxRgbRoom = addCombo(grid, 2, labelRgbRoom, tr("Room:"), true);
    comboBoxRgbChannel = addCombo(grid, 3, labelRgbChannel, tr("Channel NO:"), true);
    labelRgbHsl = new QLabel(tr("HSL:"));
    labelRgbColor = new QLabel;
    labelRgbColor->setFixedSize(36, 36);
    labelRgbColor->setAutoFillBackground(true);
    labelRgbColor->setPalette(windowPaletteBlack);
    labelRgbColor->installEventFilter(this);
    grid->addWidget(labelRgbHsl, 4, 0);
    grid->addWidget(labelRgbColor, 4, 1);
    lineEditRgbTime = addLineEdit(grid, 5, labelRgbTime, tr("Time:"));

    grid->setColumnStretch(2, 1);
    grid->setRowStretch(7, 1);

    pushButtonConfig = new QPushButton(tr("Config"));
    connect(pushButtonConfig, &QPushButton::clicked, this, &EasyCommandCtrl::pushButtonConfig_clicked);
    auto *outer = new QGridLayout(this);
    outer->addLayout(grid, 0, 0);
    outer->addWidget(pushButtonConfig, 0, 1, Qt::AlignRight | Qt::AlignTop);
    outer->setRowStretch(1, 1);

    for (int kind = UniversalSwitch; kind < NoKind; ++kind) {
        for (QWidget *widget : groupWidgets(Kind(kind)))
            widget->hide();
    }
}

QVector<QWidget *> EasyCommandCtrl::groupWidgets(Kind kind) const
{
    switch (kind) {
    case SceneSwitch:
        return {labelSceneSwitchType, comboBoxSceneSwitchType, labelSceneArea, comboBoxSceneArea, labelSceneNo,
                comboBoxSceneNo};
    case UniversalSwitch:
        return {labelUniversalSwitchType, comboBoxUniversalSwitchType, labelUsRoom, comboBoxUsRoom, labelUsFunction,
                comboBoxUsFunction, labelUsSwitchStatus, comboBoxUsSwitchStatus, labelUsSecond, lineEditUsSecond};
    case SingleChannelLighting:
        return {labelLightRoom, comboBoxLightRoom, labelLightChannel, comboBoxLightChannel, labelLightIntensity,
                scrollBarLightIntensity, labelLightRunningTime, timeCtrlLightRunningTime};
    case CurtainSwitch:
        return {labelCurtainRoom, comboBoxCurtainRoom, labelCurtain, comboBoxCurtain, labelCurtainSwitchStatus,
                comboBoxCurtainSwitchStatus};
    case PanelControl:
        return {labelPanelControlType, comboBoxPanelControlType, labelPanelRoom, comboBoxPanelRoom, labelPanelAcNo,
                comboBoxPanelAcNo, labelPanelFunction, comboBoxPanelFunction, labelPanelPrm4, comboBoxPanelPrm4,
                lineEditPanelPrm4};
    case SecurityModule:
        return {labelSecurityName, comboBoxSecurityName, labelSecurityArea, lineEditSecurityArea, labelSecurityMode,
                comboBoxSecurityMode};
    case AudioPlayer:
        return {labelAudioRoom, comboBoxAudioRoom, labelAudioFunction, comboBoxAudioFunction, labelAudioType,
                comboBoxAudioType, lineEditAudioType, labelAudioPrm3, comboBoxAudioPrm3, lineEditAudioPrm3,
                labelAudioPrm4, comboBoxAudioPrm4};
    case HsbRgb:
        return {labelRgbRoom, comboBoxRgbRoom, labelRgbChannel, comboBoxRgbChannel, labelRgbHsl, labelRgbColor,
                labelRgbTime, lineEditRgbTime};
    case NoKind:
        break;
    }
    return {};
}

EasyCommandCtrl::Kind EasyCommandCtrl::kindOfText(const QString &text) const
{
    for (int kind = SceneSwitch; kind < NoKind; ++kind) {
        if (text == kindName(Kind(kind)))
            return Kind(kind);
    }
    return NoKind;
}

void EasyCommandCtrl::setCommandNumbers(const QStringList &numbers)
{
    comboBoxCommandNo->clear();
    comboBoxCommandNo->addItems(numbers);
}

void EasyCommandCtrl::setCommandTypes(int policy, int type, const QStringList &types, bool allowPanelControl)
{
    commandPolicy = policy;
    deviceType = type;
    QStringList offered;
    for (Kind kind : offerOrder) {
        const QString name = kindName(kind);
        if (!types.contains(name))
            continue;
        if (kind == PanelControl && !allowPanelControl)
            continue;
        offered << name;
    }
    comboBoxCommandType->clear();
    comboBoxCommandType->addItems(offered);
}

// ---- list helpers

void EasyCommandCtrl::fillList(QComboBox *box, const Entries &entries)
{
    fillBlocks(box, {entries});
}

void EasyCommandCtrl::fillBlocks(QComboBox *box, const QVector<Entries> &blocks)
{
    // Texts go in before any value: inserting into an empty list makes its
    // first entry current at once, and its own handling then reads value 0.
    box->clear();
    for (const Entries &block : blocks) {
        const int start = box->count();
        QStringList texts;
        for (const Entry &entry : block)
            texts << entry.text;
        box->insertItems(start, texts);
        for (int i = 0; i < block.size(); ++i) {
            box->setItemData(start + i, block[i].value, Qt::UserRole);
            if (block[i].kind >= 0)
                box->setItemData(start + i, block[i].kind, Qt::UserRole + 1);
        }
    }
}

EasyCommandCtrl::Entries EasyCommandCtrl::twoColumnList(const QString &sql, const QString &valueColumn,
                                                        const QString &textColumn, const QVariantList &values)
{
    QStringList ids, texts;
    queryIntTextList(sql, valueColumn, ids, values);
    queryStringList(sql, textColumn, texts, values);
    Entries entries;
    for (int i = 0; i < texts.size(); ++i)
        entries.append({texts[i], i < ids.size() ? ids[i].toInt(nullptr, 10) : 0});
    return entries;
}

EasyCommandCtrl::Entries EasyCommandCtrl::referenceList(const QString &table, int policy)
{
    // The table name is one of the program's own, never outside text.
    return twoColumnList(QStringLiteral("select * from %1 where policy=? order by [index] asc").arg(table),
                         QStringLiteral("value"), QStringLiteral("item"), {policy});
}

EasyCommandCtrl::Entries EasyCommandCtrl::roomList(const QString &sql, const QVariantList &values)
{
    QStringList ids;
    queryIntTextList(sql, QStringLiteral("room_id"), ids, values);
    Entries entries;
    for (const QString &id : ids) {
        QString name; // a room without a row keeps an empty name but its id
        queryString(QStringLiteral("select room_name from tbl_project_room where room_id=?"),
                    QStringLiteral("room_name"), name, {id.toInt()});
        entries.append({name, id.toInt(nullptr, 10)});
    }
    return entries;
}

int EasyCommandCtrl::itemValue(const QComboBox *box, int index)
{
    return box->itemData(index, Qt::UserRole).toInt();
}

int EasyCommandCtrl::currentValue(const QComboBox *box)
{
    return box->currentIndex() < 0 ? 0 : itemValue(box, box->currentIndex());
}

int EasyCommandCtrl::currentKind(const QComboBox *box)
{
    return box->currentIndex() < 0 ? 0 : box->itemData(box->currentIndex(), Qt::UserRole + 1).toInt();
}

bool EasyCommandCtrl::selectValue(QComboBox *box, int value)
{
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i, Qt::UserRole);
        if (data.isValid() && data.toInt() == value) {
            box->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

bool EasyCommandCtrl::selectValueAndKind(QComboBox *box, int value, int kind)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i, Qt::UserRole).toInt() == value && box->itemData(i, Qt::UserRole + 1).toInt() == kind) {
            box->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void EasyCommandCtrl::clearSelection(std::initializer_list<QComboBox *> boxes)
{
    for (QComboBox *box : boxes)
        box->setCurrentIndex(-1);
}

void EasyCommandCtrl::setShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets)
        widget->setVisible(shown);
}

// ---- typed numbers

int EasyCommandCtrl::lineEditLimit(const QLineEdit *edit) const
{
    if (edit == lineEditUsSecond)
        return 60;
    if (edit == lineEditAudioPrm3 && comboBoxAudioFunction->currentIndex() >= 0 &&
        currentValue(comboBoxAudioFunction) == 6)
        return 999;
    return 255;
}

int EasyCommandCtrl::lineEditNumber(const QLineEdit *edit) const
{
    // A negative number never wraps into a byte of the command (the field
    // shows 0 for it).
    if (showsAsRead(edit))
        return edit->text().toInt(nullptr, 10);
    return qBound(0, edit->text().toInt(nullptr, 10), lineEditLimit(edit));
}

void EasyCommandCtrl::showNumber(QLineEdit *edit, int value)
{
    const QString text = QString::number(value);
    if (value > lineEditLimit(edit))
        textsAsRead.insert(edit, text);
    else
        textsAsRead.remove(edit);
    edit->setText(text);
}

// A track of seconds past a whole minute in a field of minutes: the field
// says the time as read, minutes and seconds, and the read goes back until a
// key edits it.
void EasyCommandCtrl::showSeconds(QLineEdit *edit, int seconds)
{
    if (seconds % 60 == 0) {
        showNumber(edit, seconds / 60);
        return;
    }
    const QString text = QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    textsAsRead.insert(edit, text);
    edit->setText(text);
}

bool EasyCommandCtrl::showsAsRead(const QLineEdit *edit) const
{
    const auto read = textsAsRead.constFind(edit);
    return read != textsAsRead.constEnd() && *read == edit->text();
}

void EasyCommandCtrl::textChanged(QString)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    if (showsAsRead(edit))
        return;
    // Any other text, set by code or typed, is the field's own.
    textsAsRead.remove(edit);
    holdInReach(edit);
}

void EasyCommandCtrl::holdInReach(QLineEdit *edit)
{
    if (edit == lineEditAudioPrm3 && comboBoxAudioFunction->currentIndex() < 0)
        return;
    const int limit = lineEditLimit(edit);
    bool number = false;
    const int value = edit->text().toInt(&number, 10);
    if (value > limit)
        edit->setText(QString::number(limit));
    else if (number && value < 0)
        // A negative number is sent as 0: the field says so.
        edit->setText(QStringLiteral("0"));
}

void EasyCommandCtrl::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // A field left as read keeps saying it, also a time no number says.
    if (!edit || showsAsRead(edit))
        return;
    if (!edit->text().isEmpty()) {
        // What is left that is no number (a lone "-") is sent as 0.
        bool number = false;
        edit->text().toInt(&number, 10);
        if (!number && !(edit == lineEditAudioPrm3 && comboBoxAudioFunction->currentIndex() < 0))
            edit->setText(QStringLiteral("0"));
        return;
    }
    if (edit == lineEditSecurityArea) {
        edit->setText(QStringLiteral("1"));
    } else if (edit == lineEditAudioPrm3) {
        if (comboBoxAudioFunction->currentIndex() < 0)
            return;
        const int function = currentValue(comboBoxAudioFunction);
        if (function == 1 || function == 4) {
            edit->setText(QStringLiteral("0"));
        } else if (function == 6) {
            edit->setText(QStringLiteral("1"));
        } else if (function == 3) {
            const int type = currentValue(comboBoxAudioType);
            if (comboBoxAudioType->currentIndex() >= 0 && (type == 3 || type == 6))
                edit->setText(QStringLiteral("1"));
        }
    } else {
        edit->setText(QStringLiteral("0"));
    }
}

bool EasyCommandCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && keyChangesValue(static_cast<QKeyEvent *>(event))) {
        // A key that edits a field showing a number as read is the user's
        // touch: the field now holds its own. Tab, a cursor move or a copy
        // leave the number as read.
        // The key acts on the text as shown; what it leaves is the user's
        // own, held in reach as typing is (a key that left the text as it
        // was too).
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit && textsAsRead.remove(edit)) {
            QPointer<QLineEdit> guard(edit);
            QCoreApplication::sendEvent(edit, event);
            if (guard)
                holdInReach(edit);
            return true;
        }
    }
    if (watched == labelRgbColor && event->type() == QEvent::MouseButtonPress) {
        const QColor initial = labelRgbColor->palette().color(QPalette::Window);
        const QColor chosen = colorChooser() ? colorChooser()(initial, this)
                                             : UserPrompt::colour(initial, this, QString());
        if (chosen.isValid()) {
            UserMark::mark(this);
            QPalette palette = labelRgbColor->palette();
            palette.setColor(QPalette::Window, chosen);
            labelRgbColor->setPalette(palette);
        }
    }
    return QWidget::eventFilter(watched, event);
}
