/*
 * Shows and saves one row of tbl_project_bms: name, type, icon, bus address and the values its
 * type needs. The type box steers the form: comboBoxChange shows the fields of the chosen type
 * and, for the voltage and current inputs, fills in a default unit and range. readEntry therefore
 * has to select the type before it fills in stored values. Typing in the minimum and maximum
 * fields is limited as it happens; Save then checks the fields its type uses and hands the columns
 * of all types to saveEntry.
 */
#include "homepagebmsinformation.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "globals.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "signalrange.h"
#include "tiles.h"

#include <QGridLayout>
#include <QSqlQuery>

namespace {

// The position of a text is its index in the type box, its value in the enum below and the number
// stored in bms_type. A new type goes at the end of both lists, or stored rows would change their
// type; readEntry's upper limit of 5 has to grow with them.
const char *const typeTexts[] = {
    QT_TRANSLATE_NOOP("PageHomepageBMSInformation", "0-10V Input"),
    QT_TRANSLATE_NOOP("PageHomepageBMSInformation", "4-20mA Input"),
    QT_TRANSLATE_NOOP("PageHomepageBMSInformation", "Temperature Sensor"),
    QT_TRANSLATE_NOOP("PageHomepageBMSInformation", "Digital Input"),
    QT_TRANSLATE_NOOP("PageHomepageBMSInformation", "Digital Output"),
    QT_TRANSLATE_NOOP("PageHomepageBMSInformation", "Analog Output"),
};

enum { Volt, MilliAmp, Temperature, DigitalIn, DigitalOut, AnalogOut };

QString decimal(double value)
{
    return QString::asprintf("%.1f", value);
}

} // namespace

// Fills the fields and the type box before connecting any signals, so none of the handlers runs on
// a half-built form.
PageHomepageBMSInformation::PageHomepageBMSInformation(const QString &pageId, const QString &pageName, QWidget *parent)
    : InfoPage(pageId, pageName, QStringLiteral("Homepage Setting"), parent)
{
    setObjectName(QStringLiteral("PageHomepageBMSInformation"));
    auto *grid = new QGridLayout(this);
    int row = 0;
    // Counts row up through its reference and returns the label with its field, so that callers
    // can show or hide the two together.
    auto addRow = [&](const QString &caption, QWidget *field) {
        QtMaterialLabel *label = editorLabel(caption);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
        return QList<QWidget *>{label, field};
    };
    nameEdit = new QtMaterialLineEdit;
    addRow(tr("Name"), nameEdit);
    typeBox = new QtMaterialComboBox;
    typeBox->setEditable(false);
    for (const char *text : typeTexts)
        typeBox->addItem(tr(text));
    addRow(tr("Type"), typeBox);
    iconTile = new ManagerItem(ManagerItem::Bms, 0, QString(), QStringLiteral("bms_01"), false, QColor(31, 41, 51), 192,
                               192);
    addRow(tr("Icon"), iconTile);
    subnetEdit = addressEdit();
    deviceEdit = addressEdit();
    channelEdit = addressEdit();
    addRow(tr("Subnet ID"), subnetEdit);
    addRow(tr("Device ID"), deviceEdit);
    addRow(tr("Channel NO"), channelEdit);
    unitEdit = new QtMaterialLineEdit;
    unitWidgets = addRow(tr("Unit"), unitEdit);
    measureLowEdit = lineEditShowing(QStringLiteral("0"));
    measureHighEdit = lineEditShowing(QStringLiteral("10"));
    minEdit = lineEditShowing(QStringLiteral("0"));
    maxEdit = lineEditShowing(QStringLiteral("10"));
    rangeWidgets = addRow(tr("Measure Low"), measureLowEdit) + addRow(tr("Measure High"), measureHighEdit)
        + addRow(tr("Min Value"), minEdit) + addRow(tr("Max Value"), maxEdit);
    openEdit = new QtMaterialLineEdit;
    closeEdit = new QtMaterialLineEdit;
    stateWidgets = addRow(tr("Open"), openEdit) + addRow(tr("Close"), closeEdit);
    // The type box already stands on its first entry, the voltage input, which has no state texts.
    // comboBoxChange is not connected yet, so they are hidden here.
    for (QWidget *widget : qAsConst(stateWidgets))
        widget->hide();
    // The minimum and maximum are capped at each change of text, but compared with each other only
    // when editing ends; a half-typed number would otherwise be corrected too early.
    for (QtMaterialLineEdit *field : {minEdit, maxEdit}) {
        connect(field, &QLineEdit::textChanged, this, [this, field]() { limitValue(field); });
        connect(field, &QLineEdit::editingFinished, this, [this, field]() { correctValues(field); });
    }
    // These fields have no handler for single keystrokes; they are corrected only when editing
    // ends.
    for (QtMaterialLineEdit *field : {measureLowEdit, measureHighEdit})
        connect(field, &QLineEdit::editingFinished, this, [this, field]() { correctMeasures(field); });
    auto *save = saveButton();
    grid->addWidget(save, row, 1);
    grid->setRowStretch(row + 1, 1);
    connect(iconTile, &ManagerItem::signalsIconEdit, this, &PageHomepageBMSInformation::slotsIconEdit);
    connect(typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &PageHomepageBMSInformation::comboBoxChange);
    connect(save, &QAbstractButton::clicked, this, &PageHomepageBMSInformation::pushButtonSave_clicked);

    keepRowsOf(QStringLiteral("tbl_project_bms"), QStringLiteral("bms_id"));
    const QStringList range{QStringLiteral("measure_low"), QStringLiteral("measure_high"), QStringLiteral("min_value"),
                            QStringLiteral("max_value")};
    bindColumns(nameEdit, {QStringLiteral("bms_remark")});
    bindColumns(iconTile, {QStringLiteral("icon_name")});
    // Another type says its unit, range and states anew.
    bindColumns(typeBox, QStringList{QStringLiteral("bms_type"), QStringLiteral("unit"), QStringLiteral("open"),
                                     QStringLiteral("close")}
                             + range);
    bindColumns(subnetEdit, {QStringLiteral("subnet_id")});
    bindColumns(deviceEdit, {QStringLiteral("device_id")});
    bindColumns(channelEdit, {QStringLiteral("channel")});
    bindColumns(unitEdit, {QStringLiteral("unit")});
    // One end of a range corrects the others: the range goes whole.
    for (QtMaterialLineEdit *field : {measureLowEdit, measureHighEdit, minEdit, maxEdit})
        bindColumns(field, range);
    bindColumns(openEdit, {QStringLiteral("open")});
    bindColumns(closeEdit, {QStringLiteral("close")});
}

// Runs for texts set by code as well as typed ones, since textChanged reports both. readEntry
// blocks the signal for that reason.
void PageHomepageBMSInformation::limitValue(QtMaterialLineEdit *field)
{
    const int type = typeBox->currentIndex();
    if (type == MilliAmp || type == Volt)
        SignalRange::capSignal(field, type == MilliAmp);
}

// Passes 4 as the lowest value for a 4-20mA input and 0 for a 0-10V input. Other types hide these
// fields and are left alone.
void PageHomepageBMSInformation::correctValues(QtMaterialLineEdit *field)
{
    const int type = typeBox->currentIndex();
    if (type != Volt && type != MilliAmp)
        return;
    SignalRange::correctBounds(field, minEdit, maxEdit, type == MilliAmp ? 4 : 0);
}

// Needs no test of the type: setText does not emit editingFinished, and the fields are visible
// only for the two signal inputs. The lowest value is 0 for both.
void PageHomepageBMSInformation::correctMeasures(QtMaterialLineEdit *field)
{
    SignalRange::correctBounds(field, measureLowEdit, measureHighEdit, 0);
}

// Shows the rows that belong to the type and hides the rest. Temperature sensors and digital
// outputs show neither unit, range nor states.
void PageHomepageBMSInformation::comboBoxChange(int index)
{
    // Index -1 means that nothing is selected; the form then stays as it is.
    if (index < 0)
        return;
    for (QWidget *widget : qAsConst(unitWidgets))
        widget->setVisible(index == Volt || index == MilliAmp || index == AnalogOut);
    for (QWidget *widget : qAsConst(rangeWidgets))
        widget->setVisible(index == Volt || index == MilliAmp);
    for (QWidget *widget : qAsConst(stateWidgets))
        widget->setVisible(index == DigitalIn);
    // Replaces whatever the fields held, so going from voltage to current gives "mA", a measure
    // range of 0 to 10 and values from 4 to 20.
    if (index == Volt || index == MilliAmp) {
        unitEdit->setText(index == Volt ? QStringLiteral("V") : QStringLiteral("mA"));
        measureLowEdit->setText(QStringLiteral("0"));
        measureHighEdit->setText(QStringLiteral("10"));
        // The type box already returns the new index while its signal is handled, so limitValue
        // judges these texts by the new type: the 20 is treated as a current, not as a voltage.
        minEdit->setText(index == Volt ? QStringLiteral("0") : QStringLiteral("4"));
        maxEdit->setText(index == Volt ? QStringLiteral("10") : QStringLiteral("20"));
    } else if (index == AnalogOut) {
        // Removes a "V" or "mA" left by another type, so that Save asks for a unit of the output's
        // own.
        unitEdit->clear();
    }
}

void PageHomepageBMSInformation::resetForm()
{
    nameEdit->clear();
    iconTile->setIconName(QStringLiteral("bms_01"));
    // setCurrentIndex emits no signal when the index stays the same. The handler is then called
    // directly, or the fields would keep the last entry's unit and range.
    if (typeBox->currentIndex() == Volt)
        comboBoxChange(Volt);
    else
        typeBox->setCurrentIndex(Volt);
    subnetEdit->clear();
    deviceEdit->clear();
    channelEdit->clear();
    unitEdit->setText(QStringLiteral("V"));
    measureLowEdit->setText(QStringLiteral("0"));
    measureHighEdit->setText(QStringLiteral("10"));
    minEdit->setText(QStringLiteral("0"));
    maxEdit->setText(QStringLiteral("10"));
    openEdit->clear();
    closeEdit->clear();
}

// Returns false with the form unchanged when the room has no entry of this id.
bool PageHomepageBMSInformation::readEntry()
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select * from tbl_project_bms where bms_id = ? and room_id = ?"), {entryId(), roomId()});
    if (!query.next())
        return false;
    auto text = [&query](const char *column) { return query.value(QLatin1String(column)).toString(); };
    nameEdit->setText(text("bms_remark"));
    iconTile->setIconName(text("icon_name"));
    const int type = query.value(QStringLiteral("bms_type")).toInt();
    // Comes before the unit, range and states are filled in, because a change of type runs
    // comboBoxChange, whose defaults would overwrite them. A number outside the list, such as 7,
    // selects the first type.
    typeBox->setCurrentIndex(type >= 1 && type <= 5 ? type : Volt);
    subnetEdit->setText(QString::number(query.value(QStringLiteral("subnet_id")).toInt()));
    deviceEdit->setText(QString::number(query.value(QStringLiteral("device_id")).toInt()));
    channelEdit->setText(QString::number(query.value(QStringLiteral("channel")).toInt()));
    if (type == Volt || type == MilliAmp) {
        // The stored values as they are: no live limit rewrites them.
        unitEdit->setText(text("unit"));
        // The blockers last to the end of this branch. A stored maximum of 25 for a current input
        // thus shows as "25.0", while later typing is limited again.
        const QSignalBlocker lowBlock(measureLowEdit), highBlock(measureHighEdit), minBlock(minEdit), maxBlock(maxEdit);
        measureLowEdit->setText(decimal(query.value(QStringLiteral("measure_low")).toDouble()));
        measureHighEdit->setText(decimal(query.value(QStringLiteral("measure_high")).toDouble()));
        minEdit->setText(decimal(query.value(QStringLiteral("min_value")).toDouble()));
        maxEdit->setText(decimal(query.value(QStringLiteral("max_value")).toDouble()));
    } else if (type == DigitalIn) {
        openEdit->setText(text("open"));
        closeEdit->setText(text("close"));
    } else if (type == AnalogOut) {
        unitEdit->setText(text("unit"));
    }
    return true;
}

// Changes the tile only; the row gets the new icon when Save reads iconName.
void PageHomepageBMSInformation::slotsIconEdit(QString iconName)
{
    Q_UNUSED(iconName)
    pickTileIcon(iconTile, 5);
}

// Each failed check shows its message and returns before saveEntry, so an incomplete form writes
// nothing.
void PageHomepageBMSInformation::pushButtonSave_clicked()
{
    const QString complete = tr("Please input the complete content!");
    // An empty address field converts to 0 and is refused like a typed 0.
    if (nameEdit->text().isEmpty() || subnetEdit->text().toInt() == 0 || deviceEdit->text().toInt() == 0
        || channelEdit->text().toInt() == 0) {
        refuse(complete);
        return;
    }
    const int type = typeBox->currentIndex();
    // Columns the chosen type does not use go to saveEntry with these start values: a digital
    // input passes an empty unit and a range of zeros, even if hidden fields still hold text from
    // another type.
    QString unit, open, close;
    double low = 0, high = 0, minimum = 0, maximum = 0;
    if (type == DigitalIn) {
        if (openEdit->text().isEmpty() || closeEdit->text().isEmpty()) {
            refuse(complete);
            return;
        }
        open = openEdit->text();
        close = closeEdit->text();
    } else if (type == AnalogOut) {
        if (unitEdit->text().isEmpty()) {
            refuse(complete);
            return;
        }
        unit = unitEdit->text();
    } else if (type == Volt || type == MilliAmp) {
        for (QtMaterialLineEdit *field : {unitEdit, measureLowEdit, measureHighEdit, minEdit, maxEdit}) {
            if (field->text().isEmpty()) {
                refuse(complete);
                return;
            }
        }
        unit = unitEdit->text();
        low = measureLowEdit->text().toDouble();
        high = measureHighEdit->text().toDouble();
        minimum = minEdit->text().toDouble();
        maximum = maxEdit->text().toDouble();
        // Both ranges must rise: 0 to 10 passes, 4 to 4 does not. Text that is no number counts as
        // 0. Comparisons with NaN are false, so the negated form refuses that as well.
        if (!(high - low > 0) || !(maximum - minimum > 0)) {
            refuse(tr("Please input a valid range value!"));
            return;
        }
    }
    // Temperature sensors and digital outputs get here with only the name and address checked, as
    // they have no further fields.
    saveEntry(QStringLiteral("tbl_project_bms"), QStringLiteral("bms_id"),
              {{QStringLiteral("bms_type"), type},
               {QStringLiteral("bms_remark"), nameEdit->text()},
               {QStringLiteral("icon_name"), iconTile->iconName()},
               {QStringLiteral("subnet_id"), subnetEdit->text().toInt()},
               {QStringLiteral("device_id"), deviceEdit->text().toInt()},
               {QStringLiteral("channel"), channelEdit->text().toInt()},
               {QStringLiteral("unit"), unit},
               {QStringLiteral("measure_low"), low},
               {QStringLiteral("measure_high"), high},
               {QStringLiteral("min_value"), minimum},
               {QStringLiteral("max_value"), maximum},
               {QStringLiteral("open"), open},
               {QStringLiteral("close"), close}});
}
