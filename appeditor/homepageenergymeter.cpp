/*
 * Moves the energy meter settings of one room between a form and its row of
 * tbl_project_power_meter. loadFromProject sets defaults, lets showRow lay the stored row over
 * them and then shows the widgets of the checked source. rowOfForm goes the other way, run by
 * slotsPageLeave when the homepage editor is left. Both directions share one text format, in which
 * the values of several devices or meters stand in one column as "1_2_3", so a change to one
 * direction must be matched in the other. The room of the last loadFromProject is the one written.
 */
#include "homepageenergymeter.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "globals.h"
#include "powermeterrows.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"
#include "roomrow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QIntValidator>
#include <QSqlQuery>
#include <QtDebug>

#include <type_traits>

namespace {

using Row = PageHomepageEnergyMeter::Row;

// Empty or unreadable text gives 0, which rowOfForm takes as missing, since its address numbers
// have to be above 0.
int number(const QString &text)
{
    return text.toInt();
}

// The numbers of a joined text ("1_2_3"), count of them, as whole numbers
// or decimals; what cannot be read is 0.
template <typename Number>
QList<Number> parts(const QString &text, int count)
{
    // Pieces beyond count are dropped: "7_8" read with a count of 3 gives 7, 8, 0. The list has
    // count entries whatever the text holds, so showRow can index it without a check.
    const QStringList pieces = text.split(QLatin1Char('_'));
    QList<Number> numbers;
    for (int i = 0; i < count; ++i) {
        const QString piece = i < pieces.size() ? pieces.at(i).trimmed() : QString();
        if constexpr (std::is_floating_point_v<Number>)
            numbers << piece.toDouble();
        else
            numbers << piece.toInt();
    }
    return numbers;
}

// The counterpart of parts: {1, 2, 3} becomes "1_2_3". A 0 is written too, so each number keeps
// its position.
QString joined(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QLatin1Char('_'));
}

QGridLayout *grid()
{
    auto *layout = new QGridLayout;
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setSpacing(20);
    return layout;
}

} // namespace

PageHomepageEnergyMeter::PageHomepageEnergyMeter(QWidget *parent) : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("PageHomepageEnergyMeter"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    for (int i = 0; i < FieldCount; ++i) {
        // The fields are made in enum order, because field() uses the enum value as the index. The
        // two ranges cover the subnet, device and channel fields; an enum value added inside them
        // becomes an address edit as well.
        const bool address = (i >= Subnet && i <= Device3) || (i >= Meter2Subnet && i <= Meter2Channel);
        fields << (address ? addressEdit() : new QtMaterialLineEdit);
    }
    // The validator only restricts the text to whole numbers. The lower bound of 1 and the
    // comparison between tiers are left to editingFinished.
    for (Field tier : {Tier1, Tier2, Tier3})
        field(tier)->setValidator(new QIntValidator(field(tier)));
    field(PriceUnit)->setMaxLength(3);
    for (Field price : {Price1, Price2, Price3, Price4, PriceUnit, Tier1, Tier2, Tier3})
        connect(field(price), &QLineEdit::editingFinished, this, &PageHomepageEnergyMeter::editingFinished);

    radioButtonPexa = new QtMaterialRadioButton(tr("Pexa"));
    radioButtonDevices = new QtMaterialRadioButton(tr("Devices"));
    radioButtonThreePhase = new QtMaterialRadioButton(tr("3 Phase Meter"));
    auto *group = new QButtonGroup(this);
    int id = 0;
    for (QtMaterialRadioButton *button : {radioButtonPexa, radioButtonDevices, radioButtonThreePhase}) {
        group->addButton(button, id++);
        // The ids run 0, 1, 2 in the order of the stored types. Only a user's click arrives here:
        // setChecked emits no clicked, so code that checks a button has to call the slot itself.
        connect(button, &QAbstractButton::clicked, this, &PageHomepageEnergyMeter::radioButtonDataSource_clicked);
    }
    radioButtonPexa->setChecked(true);

    // Each caption goes with its field: shown and hidden together.
    const auto put = [](QGridLayout *layout, QList<QWidget *> *group, const QString &text, QWidget *widget, int row,
                        int column) {
        // The caption takes the given row and the field the one below, so callers step by two
        // rows: 0, 2, 4. With a null group the pair belongs to no source and stays visible.
        QtMaterialLabel *label = editorLabel(text);
        layout->addWidget(label, row, column);
        layout->addWidget(widget, row + 1, column);
        if (group)
            *group << label << widget;
    };
    QGridLayout *page = grid();
    setLayout(page);
    page->addWidget(editorLabel(tr("Data Source ")), 0, 0);
    QGridLayout *sources = grid();
    sources->addWidget(radioButtonPexa, 0, 0);
    sources->addWidget(radioButtonDevices, 0, 1);
    sources->addWidget(radioButtonThreePhase, 0, 2);
    sources->setRowStretch(1, 1);
    page->addLayout(sources, 1, 0);
    page->addWidget(editorLabel(tr("Name")), 2, 0);
    page->addWidget(field(Name), 3, 0);

    // The first subnet and device serve all three sources. The channel joins them for the 3-phase
    // meter, the two further address pairs for Devices.
    QGridLayout *address = grid();
    put(address, nullptr, tr("Subnet ID"), field(Subnet), 0, 0);
    put(address, nullptr, tr("Device ID"), field(Device), 0, 1);
    put(address, &threePhaseWidgets, tr("Channel NO"), field(Channel), 0, 2);
    put(address, &devicesWidgets, tr("Subnet ID"), field(Subnet2), 2, 0);
    put(address, &devicesWidgets, tr("Device ID"), field(Device2), 2, 1);
    put(address, &devicesWidgets, tr("Subnet ID"), field(Subnet3), 4, 0);
    put(address, &devicesWidgets, tr("Device ID"), field(Device3), 4, 1);
    address->setRowStretch(6, 1);
    page->addLayout(address, 4, 0);

    QGridLayout *meter2 = grid();
    QtMaterialLabel *meter2Caption = editorLabel(tr("Name"));
    meter2->addWidget(meter2Caption, 0, 0);
    meter2->addWidget(field(Meter2Name), 1, 0, 1, 3);
    threePhaseWidgets << meter2Caption << field(Meter2Name);
    put(meter2, &threePhaseWidgets, tr("Subnet ID"), field(Meter2Subnet), 2, 0);
    put(meter2, &threePhaseWidgets, tr("Device ID"), field(Meter2Device), 2, 1);
    put(meter2, &threePhaseWidgets, tr("Channel NO"), field(Meter2Channel), 2, 2);
    meter2->setRowStretch(4, 1);
    QGridLayout *prices = grid();
    QtMaterialLabel *priceCaption = editorLabel(tr("Grade Price"));
    prices->addWidget(priceCaption, 0, 0);
    devicesWidgets << priceCaption;
    int column = 0;
    for (Field price : {Price1, Price2, Price3, Price4, PriceUnit}) {
        prices->addWidget(field(price), 1, column++);
        devicesWidgets << field(price);
    }
    prices->setRowStretch(2, 1);
    // Both grids take the same cell of the page. That works because one holds only 3-phase widgets
    // and the other only Devices widgets, and at most one of these groups is visible at a time.
    page->addLayout(meter2, 5, 0);
    page->addLayout(prices, 5, 0);
    QGridLayout *tiers = grid();
    QtMaterialLabel *tierCaption = editorLabel(tr("Tier Power Level(KWH)"));
    tiers->addWidget(tierCaption, 0, 0);
    devicesWidgets << tierCaption;
    column = 0;
    for (Field tier : {Tier1, Tier2, Tier3}) {
        tiers->addWidget(field(tier), 1, column++);
        devicesWidgets << field(tier);
    }
    tiers->setRowStretch(2, 1);
    page->addLayout(tiers, 6, 0);
    page->setRowStretch(7, 1);

    // Pexa is checked at the start and uses neither group.
    for (QWidget *widget : devicesWidgets + threePhaseWidgets)
        widget->hide();
    connect(&busSocket, &BroadcastSocket::signalsPageLeave, this, &PageHomepageEnergyMeter::slotsPageLeave);
}

// Types other than 1 and 2 fall to Pexa, as they do in the last branch of showRow. checkedType is
// the reverse mapping and has to agree with this one.
QtMaterialRadioButton *PageHomepageEnergyMeter::sourceButton(int type) const
{
    return type == 1 ? radioButtonDevices : type == 2 ? radioButtonThreePhase : radioButtonPexa;
}

int PageHomepageEnergyMeter::checkedType() const
{
    return radioButtonPexa->isChecked() ? 0 : radioButtonDevices->isChecked() ? 1 : 2;
}

// Goes by the state of the buttons, not by the sender, so loadFromProject can call it directly.
// With Pexa checked both groups are hidden. Hiding leaves the texts in the fields, so switching
// the source back and forth loses nothing.
void PageHomepageEnergyMeter::radioButtonDataSource_clicked()
{
    for (QWidget *widget : qAsConst(devicesWidgets))
        widget->setVisible(radioButtonDevices->isChecked());
    for (QWidget *widget : qAsConst(threePhaseWidgets))
        widget->setVisible(radioButtonThreePhase->isChecked());
}

void PageHomepageEnergyMeter::editingFinished()
{
    // One slot serves prices, unit and tiers, so the sender's position in fields picks the rule.
    // Without a sender the position is -1 and nothing changes.
    QLineEdit *edit = qobject_cast<QLineEdit *>(sender());
    const int which = fields.indexOf(static_cast<QtMaterialLineEdit *>(edit));
    if (which >= Price1 && which <= Price4) {
        if (!(edit->text().toDouble() > 0))
            edit->setText(QStringLiteral("1.0"));
    } else if (which == PriceUnit) {
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("USD"));
    } else if (which >= Tier1 && which <= Tier3) {
        if (edit->text().toInt() < 1)
            edit->setText(QStringLiteral("1"));
        // A tier above the next one is lowered to it: 1500, 1200, 2000 becomes 1200, 1200, 2000.
        if (field(Tier1)->text().toInt() > field(Tier2)->text().toInt())
            field(Tier1)->setText(field(Tier2)->text());
        if (field(Tier2)->text().toInt() > field(Tier3)->text().toInt())
            field(Tier2)->setText(field(Tier3)->text());
    }
}

void PageHomepageEnergyMeter::loadFromProject(int roomId)
{
    room = roomId;
    // Everything is reset first, so that nothing of the room shown before remains when this room
    // has no row or its row fills only some of the fields.
    radioButtonPexa->setChecked(true);
    // Relies on the enum order: Name to Meter2Channel are the fields that start empty, those after
    // them get a default below.
    for (int i = Name; i <= Meter2Channel; ++i)
        fields.at(i)->clear();
    for (Field price : {Price1, Price2, Price3, Price4})
        field(price)->setText(QStringLiteral("1.0"));
    field(PriceUnit)->setText(QStringLiteral("USD"));
    field(Tier1)->setText(QStringLiteral("520"));
    field(Tier2)->setText(QStringLiteral("1200"));
    field(Tier3)->setText(QStringLiteral("2000"));
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select type, power_meter_remark, subnet_id, device_id, channel, "
                                                            "degree, ladder, price_unit from tbl_project_power_meter "
                                                            "where room_id=?"),
                                             {room});
    // Only the first row found is used. A room without one keeps Pexa and the defaults.
    if (query.next()) {
        Row row;
        row.type = query.value(0).toInt();
        row.remark = query.value(1).toString();
        row.subnetId = query.value(2).toString();
        row.deviceId = query.value(3).toString();
        row.channel = query.value(4).toString();
        row.degree = query.value(5).toString();
        row.ladder = query.value(6).toString();
        row.priceUnit = query.value(7).toString();
        showRow(row);
    }
    // Must come last, after the button is settled. The setChecked calls emit no clicked, so
    // without this the visible widgets would still be those of the source checked before.
    radioButtonDataSource_clicked();
}

// Writes only the fields the row's type uses; the others keep what loadFromProject put there.
void PageHomepageEnergyMeter::showRow(const Row &row)
{
    sourceButton(row.type)->setChecked(true);
    const auto show = [this](Field which, const QString &text) { field(which)->setText(text); };
    if (row.type == 1) {
        show(Name, row.remark);
        // Several devices are read only if both columns are joined texts: "1_1_2" with "10_11_12"
        // gives the pairs 1/10, 1/11 and 2/12. Otherwise the plain texts go to the first pair.
        if (row.subnetId.contains(QLatin1Char('_')) && row.deviceId.contains(QLatin1Char('_'))) {
            const QList<int> subnets = parts<int>(row.subnetId, 3);
            const QList<int> devices = parts<int>(row.deviceId, 3);
            show(Subnet, QString::number(subnets[0]));
            show(Device, QString::number(devices[0]));
            // The second and third device are shown together or not at all, the same rule by which
            // rowOfForm writes them.
            if (subnets[1] > 0 && devices[1] > 0 && subnets[2] > 0 && devices[2] > 0) {
                show(Subnet2, QString::number(subnets[1]));
                show(Device2, QString::number(devices[1]));
                show(Subnet3, QString::number(subnets[2]));
                show(Device3, QString::number(devices[2]));
            }
        } else {
            show(Subnet, row.subnetId);
            show(Device, row.deviceId);
        }
        // Mind the columns: ladder holds the four prices, degree the three tiers. An empty column
        // reads as zeros, which then replace the defaults with "0.0" or "0".
        const QList<double> prices = parts<double>(row.ladder, 4);
        int i = 0;
        for (Field price : {Price1, Price2, Price3, Price4})
            show(price, QString::asprintf("%.1f", prices[i++]));
        show(PriceUnit, row.priceUnit);
        const QList<int> tiers = parts<int>(row.degree, 3);
        i = 0;
        for (Field tier : {Tier1, Tier2, Tier3})
            show(tier, QString::number(tiers[i++]));
    } else if (row.type == 2) {
        // The separator tells which meters the row has. Text only after it means the second meter
        // alone, text only before it the first alone, and text on both sides means two meters with
        // joined addresses. Without a separator both names count as empty and the fields stay
        // blank.
        const int at = row.remark.indexOf(PowerMeterRows::separator);
        const QString first = at < 0 ? QString() : row.remark.left(at);
        const QString second = at < 0 ? QString() : row.remark.mid(at + PowerMeterRows::separator.size());
        if (first.isEmpty() && !second.isEmpty()) {
            show(Meter2Name, second);
            show(Meter2Subnet, row.subnetId);
            show(Meter2Device, row.deviceId);
            show(Meter2Channel, row.channel);
        } else if (!first.isEmpty() && second.isEmpty()) {
            show(Name, first);
            show(Subnet, row.subnetId);
            show(Device, row.deviceId);
            show(Channel, row.channel);
        } else if (!first.isEmpty()) {
            const QList<int> subnets = parts<int>(row.subnetId, 2);
            const QList<int> devices = parts<int>(row.deviceId, 2);
            const QList<int> channels = parts<int>(row.channel, 2);
            show(Name, first);
            show(Subnet, QString::number(subnets[0]));
            show(Device, QString::number(devices[0]));
            show(Channel, QString::number(channels[0]));
            show(Meter2Name, second);
            show(Meter2Subnet, QString::number(subnets[1]));
            show(Meter2Device, QString::number(devices[1]));
            show(Meter2Channel, QString::number(channels[1]));
        }
    } else {
        show(Name, row.remark);
        show(Subnet, row.subnetId);
        show(Device, row.deviceId);
    }
}

// The reverse of showRow. When it returns false, the row holds the checked type and otherwise only
// empty texts.
bool PageHomepageEnergyMeter::rowOfForm(Row &row) const
{
    const auto text = [this](Field which) { return field(which)->text(); };
    const auto n = [this](Field which) { return number(field(which)->text()); };
    row = Row();
    row.type = checkedType();
    if (row.type == 2) {
        // A meter counts only with a name and all three numbers above 0. One complete meter is
        // enough; a half-filled second one is left out of the row.
        const bool first = !text(Name).isEmpty() && n(Subnet) > 0 && n(Device) > 0 && n(Channel) > 0;
        const bool second = !text(Meter2Name).isEmpty() && n(Meter2Subnet) > 0 && n(Meter2Device) > 0 && n(Meter2Channel) > 0;
        if (first && second) {
            // For example "Main" at 1/5/1 and "Shed" at 1/6/2 give the subnets "1_1", the devices
            // "5_6" and the channels "1_2".
            row.remark = text(Name) + PowerMeterRows::separator + text(Meter2Name);
            row.subnetId = joined({n(Subnet), n(Meter2Subnet)});
            row.deviceId = joined({n(Device), n(Meter2Device)});
            row.channel = joined({n(Channel), n(Meter2Channel)});
        } else if (first) {
            // The separator is written for a single meter too, because its side is all that tells
            // showRow which half of the form to fill.
            row.remark = text(Name) + PowerMeterRows::separator;
            row.subnetId = text(Subnet);
            row.deviceId = text(Device);
            row.channel = text(Channel);
        } else if (second) {
            row.remark = PowerMeterRows::separator + text(Meter2Name);
            row.subnetId = text(Meter2Subnet);
            row.deviceId = text(Meter2Device);
            row.channel = text(Meter2Channel);
        } else {
            return false;
        }
        return true;
    }
    if (text(Name).isEmpty() || n(Subnet) <= 0 || n(Device) <= 0)
        return false;
    row.remark = text(Name);
    row.subnetId = text(Subnet);
    row.deviceId = text(Device);
    if (row.type == 1) {
        // All four further numbers must be above 0. If one is missing, only the first device is
        // stored, as plain text and not joined.
        if (n(Subnet2) > 0 && n(Device2) > 0 && n(Subnet3) > 0 && n(Device3) > 0) {
            row.subnetId = joined({n(Subnet), n(Subnet2), n(Subnet3)});
            row.deviceId = joined({n(Device), n(Device2), n(Device3)});
        }
        row.degree = joined({n(Tier1), n(Tier2), n(Tier3)});
        row.ladder = QString::asprintf("%.1f_%.1f_%.1f_%.1f", text(Price1).toDouble(), text(Price2).toDouble(),
                                       text(Price3).toDouble(), text(Price4).toDouble());
        row.priceUnit = text(PriceUnit);
    }
    return true;
}

void PageHomepageEnergyMeter::slotsPageLeave(QString id)
{
    // The signal names the page being left, and leaving any other page must not write the form.
    if (id != QLatin1String("Homepage Setting"))
        return;
    Row row;
    // An incomplete form is no error here: the flag is handed on to keepRoomRow together with the
    // values.
    const bool complete = rowOfForm(row);
    const bool saved = workDatabase.transaction([&] {
        return keepRoomRow(QStringLiteral("tbl_project_power_meter"), room, complete,
                           {{QStringLiteral("type"), row.type},
                            {QStringLiteral("power_meter_remark"), row.remark},
                            {QStringLiteral("subnet_id"), row.subnetId},
                            {QStringLiteral("device_id"), row.deviceId},
                            {QStringLiteral("channel"), row.channel},
                            {QStringLiteral("degree"), row.degree},
                            {QStringLiteral("ladder"), row.ladder},
                            {QStringLiteral("price_unit"), row.priceUnit}});
    });
    // A failed write is logged with the room and reported to the user; the form keeps its texts.
    if (!saved) {
        qWarning() << "The energy meter of room" << room << "could not be saved";
        emit busSocket.signalsInformation(tr("Failed to save!"));
    }
}
