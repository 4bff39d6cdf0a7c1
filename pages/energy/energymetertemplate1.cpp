#include "energymetertemplate1.h"

#include "commandtabledialogs.h"
#include "commandrows.h"
#include "commandtexts.h"
#include "devicecommon.h"
#include "devicetext.h"
#include "energymeteroperations.h"
#include "ipportenergymeterparameterdlg.h"
#include "logicpanel.h"
#include "powermeterrows.h"
#include "projectrowwriter.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace Ops = GatewayMeterOps;

constexpr int commentBytes = 20;

// The request of a logic exchange: the meter, then the operation's sub-command.
BusOperation forMeter(BusOperation operation, int meter)
{
    operation.subCommand.prepend(char(meter));
    return operation;
}

// The record's fields: offsets within the 113 bytes after the reply's status.
enum At {
    EnableAt = 0, SlaveAt = 1, SummerFromAt = 3, SummerToAt = 4, FeeAt = 5, MethodAt = 6, UnitAt = 7,
    SummerLevelsAt = 11, SummerTimePricesAt = 17, WinterTimePricesAt = 33, SummerTierPricesAt = 49,
    WinterTierPricesAt = 65, CommentAt = 81, AlertAt = 101, ActionAt = 104, WinterLevelsAt = 107
};

// Field indexes in the block, in declaration order.
enum Index { EnableField = 0, CommentField = 1, MethodField = 6 };
constexpr int firstPrice = 8;   // eight summer prices, then the winter ones after the summer levels

// A price as the panel meter shows it: three decimals. One typed holding no
// number stops the save with its name, rather than going out as 0.
Field price(int offset, const QString &name)
{
    return Field::f32be(offset)
        .shownAs(EditorKind::LineEdit)
        .format(QStringLiteral("%.3f"))
        .required(QObject::tr("Please input %1!").arg(name));
}

QString statusLine(const QByteArray &whole, int offset, const char *format, const char *unknown, bool wide = false)
{
    if (uchar(whole.at(3)) == 0xF9)
        return QString::fromLatin1(unknown);
    const int value = wide ? LogicRecord::longAt(whole, offset) : LogicRecord::wordAt(whole, offset);
    return QString::asprintf(format, value);
}

LogicPanel::Declaration logicDeclaration(const int *meter)
{
    LogicPanel::Declaration d;
    d.recordLength = 33;
    d.maskAt = 4;
    d.relationAt = 6;
    d.delayAt = 7;
    d.rangeRow = false;
    d.blocks = [](const DeviceState &) { return EnergyMeterTemplate1::blocks; };
    d.head = [meter](int index, int length) {
        QByteArray record(length, '\0');
        record[0] = char(*meter);
        record[1] = char(0xDB);
        record[2] = char(index);
        return record;
    };
    const LogicFields::Limits word = LogicFields::Limits::fixed(0, 65535);
    const LogicFields::Limits monthly = LogicFields::Limits::fixed(0, 99999999);
    using LogicItem = ::LogicItem;
    d.items.push_back(LogicItem::range(QObject::tr("Phase A Voltage"), 0x01, 9, 11, LogicItem::Number::Word, word,
                                       QStringLiteral("(V)"), QObject::tr("The phase A voltage has been changed!")));
    d.items.push_back(LogicItem::range(QObject::tr("Phase B Voltage"), 0x02, 13, 15, LogicItem::Number::Word, word,
                                       QStringLiteral("(V)"), QObject::tr("The phase B voltage has been changed!")));
    d.items.push_back(LogicItem::range(QObject::tr("Phase C Voltage"), 0x04, 17, 19, LogicItem::Number::Word, word,
                                       QStringLiteral("(V)"), QObject::tr("The phase C voltage has been changed!")));
    d.items.push_back(LogicItem::range(QObject::tr("Live Consumption"), 0x08, 21, 23, LogicItem::Number::Word, word,
                                       QStringLiteral("(W)"),
                                       QObject::tr("The live consumption has been changed!")));
    d.items.push_back(LogicItem::range(QObject::tr("Monthly Consumption"), 0x10, 25, 29, LogicItem::Number::Long,
                                       monthly, QStringLiteral("(KW/H)"),
                                       QObject::tr("The monthly consumption has been changed!")));
    // From the reply as it came: meter, 0xDA, index, status, then the readings.
    d.statusLines << [](const QByteArray &w, const LogicBaseline &) {
        return QString::asprintf("Surplus Delay Time:%d(s)", LogicRecord::wordAt(w, 4));
    } << [](const QByteArray &w, const LogicBaseline &) {
        return statusLine(w, 6, "Voltage:%d(V)", "Phase A Voltage:???");
    } << [](const QByteArray &w, const LogicBaseline &) {
        return statusLine(w, 8, "Voltage:%d(V)", "Phase B Voltage:???");
    } << [](const QByteArray &w, const LogicBaseline &) {
        return statusLine(w, 10, "Voltage:%d(V)", "Phase C Voltage:???");
    } << [](const QByteArray &w, const LogicBaseline &) {
        return statusLine(w, 12, "Live Consumption:%d(W)", "Live Consumption:???");
    } << [](const QByteArray &w, const LogicBaseline &) {
        return statusLine(w, 14, "Monthly Consumption:%d(KWH)", "Monthly Consumption:???", true);
    };
    return d;
}

} // namespace

// The gateway's logic blocks of one meter: every request carries the meter first.
class EnergyMeterTemplate1::Frame : public LogicPanel
{
public:
    Frame(EnergyMeterTemplate1 &page)
        : LogicPanel(logicDeclaration(&page.shownMeter), page, LogicPanel::Jobs::of<EnergyMeterTemplate1>())
        , owner(page)
    {
    }

    bool prepareList() override { return true; }

    // The list takes a block only when its whole record came.
    bool readListed(int n, Listed &listed) override
    {
        return readListedWith(n, forMeter(Ops::readComment, owner.jobMeter), forMeter(Ops::readLogic, owner.jobMeter),
                              listed);
    }

    bool fetchBlock(int number, const BusOperation &operation, QByteArray &record)
    {
        const BusOperation read = forMeter(operation, owner.jobMeter);
        BusReply reply = host.call(read, QByteArray(1, char(number - 1)));
        if (!host.check(reply, read))
            return false;
        record = QByteArray(1, char(owner.jobMeter)) + char(0xDB) + char(number - 1) + char(0)
                 + reply.content().left(Ops::logicBytes);
        return true;
    }

    bool fetchRecord(QByteArray &record) override { return fetchBlock(block.number, Ops::readCondition, record); }

    bool fetchConditionStatus(QByteArray &whole) override
    {
        const BusOperation read = forMeter(Ops::readConditionStatus, owner.jobMeter);
        BusReply reply = host.call(read, QByteArray(1, char(99 + block.number)));
        if (!host.check(reply, read))
            return false;
        // 0xF9: the meter has no readings yet, which is no failure.
        if (reply.byte(0) != 0xF8 && reply.byte(0) != 0xF9) {
            host.report(QStringLiteral("Failed To Get Condition Status!"));
            return false;
        }
        whole = QByteArray(1, char(owner.jobMeter)) + char(0xDA) + char(99 + block.number) + reply.content();
        return true;
    }

    bool readCommands() override
    {
        if (!blockKnown)
            return false;
        commandTableWidget->setRowCount(0);
        const QByteArray key = QByteArray(1, char(owner.jobMeter)) + char(block.number - 1);
        WholeListRows rows(commandTableWidget);
        for (int k = 0; k < commandCount; ++k) {
            const BusOperation read = Ops::readCommand.numbered(k + 1);
            BusReply reply = host.call(read, key + char(k));
            if (!host.check(reply, read))
                return false;
            const QByteArray record = QByteArray(1, char(k)) + reply.content().left(7);
            appendCommandRow(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 1, false,
                             QString());
        }
        return rows.keep();
    }

    bool sendRecord(const QByteArray &record) override
    {
        return host.check(host.call(Ops::saveLogic, record), Ops::saveLogic);
    }

    // Each row's block as the device holds it, with only its valid bit the
    // chosen one; the shown block as its editors hold it, when they were read.
    bool writeStatus(const QVector<int> &rows, QVector<int> &written) override
    {
        return writeStatusRecords(
            rows, written,
            [this](int n, QByteArray &record) { return fetchBlock(n, Ops::readLogic.numbered(n), record); },
            Ops::saveLogicAt);
    }

    bool writeComment(const QByteArray &field, bool &listed) override
    {
        const BusOperation save = forMeter(Ops::saveComment, owner.jobMeter);
        listed = true;
        return host.check(host.call(save, QByteArray(1, char(block.number - 1)) + char(0) + field), save);
    }

    void openCommandEditor() override
    {
        EditFunctionDlg dialog(page());
        host.handDeviceTo(dialog);
        dialog.srcTable = commandTableWidget;
        dialog.keyNo = logicNumber() - 1;
        dialog.commandNoOffset = -1;
        dialog.writeOpcode = Ops::writeCommand;
        dialog.recordLength = 9;
        dialog.allowBroadcast = false;
        dialog.allowUPB = true;
        dialog.prefixedWrite = true;
        dialog.prefixByte = owner.shownMeter;
        dialog.initDevice();
        UserPrompt::exec(dialog);
    }

private:
    EnergyMeterTemplate1 &owner;
};

EnergyMeterTemplate1::EnergyMeterTemplate1(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("EnergyMeterTemplate1");
    auto *page = new QHBoxLayout(this);
    page->setSpacing(20);
    for (QVBoxLayout *&column : columns) {
        column = new QVBoxLayout;
        column->setSpacing(20);
        page->addLayout(column, 1);
    }
    columns[0]->addWidget(buildDeviceSelector());

    comboBoxEnergyMeter = new ThreadComboBox(this);
    comboBoxEnergyMeter->addItems({tr("Energy Meter 1"), tr("Energy Meter 2")});
    addSelector(comboBoxEnergyMeter);

    const QVector<Choice> methods{{0, tr("Consumption Level")}, {1, tr("Time Of Use")},
                                  {2, tr("Consumption Level + Time Of Use")}};
    Block declared(tr("Energy Meter Parameters"), Ops::readParameters, Ops::saveParameters, SaveParameters);
    declared.keyedBy([this] { return QByteArray(1, char(qMax(0, comboBoxEnergyMeter->currentIndex()))); })
        .keyLeads()
        .readInJob(ChangeMeter)
        .length(recordLength)
        .cell(1, 0, Field::flag(EnableAt).shownAs(EditorKind::Check))
        .caption(2, 0, tr("Comment:"))
        .cell(2, 1, Field::text(CommentAt, commentBytes).endsWithNul().mayBeEmpty())
        .caption(3, 0, tr("Modbus Slave Address:"))
        .cell(3, 1, Field::u8(SlaveAt).range(1, 247))
        .caption(4, 0, tr("Summer Period"))
        .cell(4, 1, Field::u8(SummerFromAt).range(1, 12))
        .cell(4, 2, Field::u8(SummerToAt).range(1, 12))
        .caption(5, 0, tr("Fee:"))
        .cell(5, 1, Field::u8(FeeAt).range(1, 255))
        .caption(6, 0, tr("Method:"))
        .cell(6, 1, Field::u8(MethodAt).choices(methods))
        .caption(7, 0, tr("Unit:"))
        .cell(7, 1, Field::text(UnitAt, 4).endsWithNul().mayBeEmpty());
    const char *seasons[2] = {"Summer", "Winter"};
    const int timePrices[2] = {SummerTimePricesAt, WinterTimePricesAt};
    const int tierPrices[2] = {SummerTierPricesAt, WinterTierPricesAt};
    const int levels[2] = {SummerLevelsAt, WinterLevelsAt};
    int row = 8;
    for (int season = 0; season < 2; ++season) {
        const QString seasonName = tr(seasons[season]);
        declared.caption(row, 0, tr("%1 Time Price:").arg(seasonName));
        for (int i = 0; i < 4; ++i)
            declared.cell(row, 1 + i,
                          price(timePrices[season] + 4 * i, tr("%1 Time Price %2").arg(seasonName).arg(i + 1)));
        declared.caption(++row, 0, tr("%1 Tier Price:").arg(seasonName));
        for (int i = 0; i < 4; ++i)
            declared.cell(row, 1 + i,
                          price(tierPrices[season] + 4 * i, tr("%1 Tier Price %2").arg(seasonName).arg(i + 1)));
        declared.caption(++row, 0, tr("%1 Tier Power Level(KWH) 2nd/3rd/4th>=").arg(seasonName));
        for (int i = 0; i < 3; ++i)
            declared.cell(row, 1 + i, Field::u16be(levels[season] + 2 * i));
        ++row;
    }
    declared.caption(row, 1, tr("Subnet ID")).caption(row, 2, tr("Device ID")).caption(row, 3, tr("Flag NO"));
    // Subnet and device of each target; the third is its flag.
    const QString targetRefused = tr("Please input subnet id,device id and flagNO!");
    const auto target = [&targetRefused](int offset, int i) {
        Field field = Field::u8(offset + i).range(1, 255);
        return i == 2 ? field : field.busNumber(targetRefused);
    };
    declared.caption(++row, 0, tr("Alert:"));
    for (int i = 0; i < 3; ++i)
        declared.cell(row, 1 + i, target(AlertAt, i));
    declared.caption(++row, 0, tr("Action:"));
    for (int i = 0; i < 3; ++i)
        declared.cell(row, 1 + i, target(ActionAt, i));
    declared.guard([this] {
        if (checkBoxAddToHomepage->isChecked() && meter->widgetAs<QLineEdit>(CommentField)->text().isEmpty()) {
            emit signalsMessage(tr("The energy meter comment can not be empty!"), InfoFailure);
            return false;
        }
        return true;
    });
    declared.onCapture([this](QByteArray &) {
        listed = checkBoxAddToHomepage->isChecked();
        enabled = meter->widgetAs<QCheckBox>(EnableField)->isChecked();
        comment = meter->widgetAs<QLineEdit>(CommentField)->text();
        edits.homepage = UserMark::isMarked(checkBoxAddToHomepage);
        edits.enable = UserMark::isMarked(meter->widget(EnableField));
        edits.comment = UserMark::isMarked(meter->widget(CommentField));
        homepageSerial = UserMark::serial(checkBoxAddToHomepage);
    });
    declared.onSaved([this](const QByteArray &record) { return homepageAfterSave(record); });
    declared.onShown([this](const QByteArray &record) { homepageAfterRead(record); });
    // Emptied, the meter shows no other meter's place on the homepage either.
    declared.onCleared([this] { checkBoxAddToHomepage->setChecked(false); });
    meter = &addBlock(declared);
    addProjectKeys(SaveParameters, [this] {
        const PowerMeterRows::Meter self{subnetId, deviceId, jobMeter + 1, comment};
        return PowerMeterRows::keysOf(PowerMeterRows::afterSave(
            PowerMeterRows::homepageRow(self), self, listed, enabled, edits));
    });

    QGridLayout *grid = meter->grid();
    grid->addWidget(new QLabel(tr("Energy Meter CH NO:"), this), 0, 0);
    grid->addWidget(comboBoxEnergyMeter, 0, 1);
    pushButtonEnergyMeterParameter = new QPushButton(tr("Parameter"), this);
    grid->addWidget(pushButtonEnergyMeterParameter, 1, 4, Qt::AlignRight);
    checkBoxAddToHomepage = new ThreadCheckBox(tr("Add To Homepage"), this);
    UserMark::watch(checkBoxAddToHomepage);
    grid->addWidget(checkBoxAddToHomepage, 2, 2, 1, 2);
    if (auto *box = meter->widgetAs<QCheckBox>(EnableField)) {
        box->setText(tr("Enable"));
        connect(box, &QCheckBox::toggled, this, &EnergyMeterTemplate1::followEnable);
    }
    if (auto *method = meter->widgetAs<QComboBox>(MethodField))
        connect(method, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &EnergyMeterTemplate1::followMethod);
    followEnable(false);

    panel = new Frame(*this);
    columns[1]->addWidget(panel->logicGroup());
    columns[1]->addWidget(panel->conditionGroup(), 1);
    columns[2]->addWidget(panel->conditionStatusGroup());
    columns[2]->addWidget(panel->commandsGroup(), 1);
    columns[0]->addStretch(1);

    // A meter changed: the edits of the block shown may go first, then that
    // meter is read. A failed save keeps the meter shown, so no later save
    // writes its block under the other meter.
    addJob(ChangeMeter, [this] {
        if (!panel->savePending()) {
            panel->onGui([this] {
                const SelectorFill fill(this);
                comboBoxEnergyMeter->setCurrentIndex(shownMeter);
            });
            return;
        }
        const int now = jobMeter;
        panel->onGui([this, now] { shownMeter = now; });
        if (!readBlock(*meter)) {
            // The logic shown is the other meter's: none of it shows or is
            // saved under this one, in the list or the block's editors.
            panel->onGui([this] { panel->clearShown(); });
            return;
        }
        if (panel->readLogicTable() && panel->readEditCondition() && panel->readConditionStatus() && panel->readCommands())
            whenShown([this] { logicRead = true; });
    });
    // Another meter is read; the meter shown picked again is read again
    // while its parameters or its logic did not come whole.
    declareSelector(
        comboBoxEnergyMeter, [this] { return heldForShownKey(*meter) && logicRead; },
        [this](int index) { comboBoxChange(index); });
    connect(pushButtonEnergyMeterParameter, &QPushButton::clicked, this,
            &EnergyMeterTemplate1::pushButtonEnergyMeterParameter_clicked);
    connect(this, &MyDialog::dlgChanged, panel, &LogicPanel::setDlgChanged);
}

EnergyMeterTemplate1::~EnergyMeterTemplate1()
{
    // The jobs use the panel's items: stop one that runs before they go.
    threadStop();
}

void EnergyMeterTemplate1::placeGroup(QGroupBox *group, Column column)
{
    Q_UNUSED(column)
    columns[0]->addWidget(group);
}

void EnergyMeterTemplate1::captureInputs(int job)
{
    panel->captureInputs(job);
    jobMeter = qMax(0, comboBoxEnergyMeter->currentIndex());
    if (job == ReadAll || job == ChangeMeter)
        logicRead = job == ReadAll;
    // The records built from here on are of the meter now read.
    if (job == ReadAll)
        shownMeter = jobMeter;
}

void EnergyMeterTemplate1::clearFields()
{
    panel->clearFields();
    checkBoxAddToHomepage->setChecked(false);
    UserMark::clear(checkBoxAddToHomepage);
}

void EnergyMeterTemplate1::comboBoxChange(int index)
{
    if (index < 0)
        return;
    // The edits the user agreed to keep go out first: then the change is a save.
    if (panel->askToSave(panel->selectedLogicRow))
        startSaveJob(ChangeMeter);
    else
        startJob(ChangeMeter);
}

// Enable makes the meter's fields usable; the prices then follow the method.
void EnergyMeterTemplate1::followEnable(bool on)
{
    const int fields = int(meter->fieldCount());
    for (int i = 1; i < fields; ++i) {
        if (QWidget *widget = meter->widget(i))
            widget->setEnabled(on);
    }
    checkBoxAddToHomepage->setEnabled(on);
}

void EnergyMeterTemplate1::followMethod(int index)
{
    if (index < 0)
        return;
    // Per season: four time prices, then four tier prices.
    for (int season = 0; season < 2; ++season) {
        const int first = firstPrice + season * 11;
        for (int i = 0; i < 4; ++i) {
            meter->widget(first + i)->setEnabled(index != 0);
            meter->widget(first + 4 + i)->setEnabled(index != 1);
        }
    }
}

void EnergyMeterTemplate1::pushButtonEnergyMeterParameter_clicked()
{
    if (!heldForShownKey(*meter) || panel->logicTableWidget->rowCount() < 1) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    IPPortEnergyMeterParameterDlg dialog(this);
    handDeviceTo(dialog);
    dialog.meterIndex = qMax(0, comboBoxEnergyMeter->currentIndex());
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

bool EnergyMeterTemplate1::homepageAfterSave(const QByteArray &record)
{
    Q_UNUSED(record)
    const PowerMeterRows::Meter self{target().subnetId, target().deviceId, jobMeter + 1, comment};
    const PowerMeterRows::Plan plan = PowerMeterRows::afterSave(
        PowerMeterRows::homepageRow(self), self, listed, enabled, edits);
    ProjectRowWriter::takeGivenUp();
    if (!PowerMeterRows::apply(plan)) {
        report(ProjectRowWriter::failureText(PowerMeterRows::notUpdated()));
        return false;
    }
    const QString gaveUp = ProjectRowWriter::takeGivenUp();
    if (!gaveUp.isEmpty())
        report(gaveUp, InfoTip);
    if (plan.homepage == PowerMeterRows::Plan::Clear)
        checkBoxAddToHomepage->setChecked(false);
    // The box as saved is what the project holds; a tick since stays the user's.
    const quint64 sent = homepageSerial;
    whenShown([this, sent] { UserMark::clearIf(checkBoxAddToHomepage, sent); });
    return true;
}

void EnergyMeterTemplate1::homepageAfterRead(const QByteArray &record)
{
    Q_UNUSED(record)
    const PowerMeterRows::Meter self{target().subnetId, target().deviceId, jobMeter + 1, QString()};
    const PowerMeterRows::Plan plan =
        PowerMeterRows::afterRead(PowerMeterRows::homepageRow(self), self);
    checkBoxAddToHomepage->setChecked(plan.homepage == PowerMeterRows::Plan::Set);
    whenShown([this] { UserMark::clear(checkBoxAddToHomepage); });
}
