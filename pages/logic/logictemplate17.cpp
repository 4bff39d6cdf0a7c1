/*
 * Declares the logic page of inputs that are either voltages or currents and lets one form serve
 * both. An InputKind shared by pointer holds the choice: the lambdas for limits, scale, status
 * lines and the function dialog read it at the moment they run, so nothing is rebuilt when it
 * changes. showFirmware stores the firmware text, and setDlgChanged turns it, together with the
 * device type, into the kind and relabels the items. The text is guarded by a mutex, the kind is
 * atomic.
 */
#include "logictemplate17.h"

#include "logictemplate16.h"
#include "userprompt.h"

#include "setfunctiondialog.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate17", text);
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

LogicPage::Declaration analogInputs(const std::shared_ptr<LogicTemplate17::InputKind> &kind)
{
    LogicPage::Declaration d;
    d.recordLength = 42;
    // Units per volt or milliamp in a byte: 50 stands for 5.0 V at scale 10 and for 10.0 mA at
    // scale 5. The top of either kind is byte 100.
    const LogicItem::Scale scale = [kind] { return kind->scale(); };
    // A current loop starts at 4 mA.
    LogicFields::Limits bounds;
    bounds.min = [kind] { return kind->current ? 4.0 : 0.0; };
    bounds.max = [kind] { return kind->top(); };
    bounds.text = oneDecimal;
    LogicFields::Limits difference = bounds;
    // Two currents may be equal, so a difference starts at 0 even where the inputs start at 4 mA;
    // the upper bound stays that of the inputs.
    difference.min = [] { return 0.0; };
    difference.empty = QStringLiteral("0");
    for (int i = 0; i < 4; ++i) {
        d.items.push_back(LogicItem::range(tr("Voltage%1").arg(i + 1), quint16(1 << i), 11 + 2 * i, 12 + 2 * i,
                                           LogicItem::Number::Scaled, bounds, tr("(0~10V)"),
                                           tr("The voltage%1 has been changed!").arg(i + 1), scale));
    }
    LogicTemplate16::addFlagsAndCalendar(d);
    const QStringList channels{tr("CH 1"), tr("CH 2"), tr("CH 3"), tr("CH 4")};
    for (int i = 0; i < 2; ++i) {
        d.items.push_back(LogicItem::compare(tr("Compare%1").arg(i + 1), quint16(0x0400 << i), 36 + 3 * i, channels,
                                             tr("voltage"), difference,
                                             tr("The compare%1 has been changed!").arg(i + 1), scale));
    }
    d.statusLines = {LogicStatus::runningTime(3)};
    for (int i = 0; i < 4; ++i) {
        d.statusLines << [kind, i](const QByteArray &reply, const LogicBaseline &) {
            return QStringLiteral("%1%2 %3%4")
                .arg(QLatin1String(kind->current ? "Current" : "Voltage"))
                .arg(i + 1)
                .arg(oneDecimal(LogicRecord::byteAt(reply, 5 + i) / double(kind->scale())))
                .arg(QLatin1String(kind->current ? "mA" : "V"));
        };
    }
    d.statusLines << LogicStatus::flag("Flag A NO.%1 is %2", 9) << LogicStatus::flag("Flag B NO.%1 is %2", 11)
                  << LogicStatus::currentTime(13);
    d.statusReplyLength = 20;
    d.setFunction = [kind](LogicPage &page) {
        SetFunctionTemplate6 dialog(&page);
        dialog.currentInputs = kind->current;
        dialog.setDeviceContext(page.subnetId, page.deviceId, page.deviceType, page.info, page.model,
                                page.description);
        dialog.firmwareVersion = page.firmwareVersion;
        dialog.initDevice();
        UserPrompt::exec(dialog);
    };
    return d;
}

} // namespace

LogicTemplate17::LogicTemplate17(QWidget *parent)
    : LogicTemplate17(std::make_shared<InputKind>(), parent)
{
}

// The base class is built before the member, so the lambdas have copied the shared pointer by the
// time it is moved from.
LogicTemplate17::LogicTemplate17(std::shared_ptr<InputKind> inputKind, QWidget *parent)
    : LogicPage(analogInputs(inputKind), parent)
    , kind(std::move(inputKind))
{
}

bool LogicTemplate17::usesCurrentInputs(int deviceType, const QString &firmwareText)
{
    if (deviceType == 32940)
        return true;
    return deviceType == 32913 && firmwareText.contains(QLatin1String("CUR"), Qt::CaseSensitive);
}

void LogicTemplate17::showFirmware(const QString &text)
{
    QMutexLocker lock(&textLock);
    firmwareVersionText = text;
}

void LogicTemplate17::clearFields()
{
    {
        // Until a new text arrives, type 32913 counts as a voltage module. The inner block
        // releases the lock before the base class runs, since a QMutex is not recursive.
        QMutexLocker lock(&textLock);
        firmwareVersionText.clear();
    }
    LogicPage::clearFields();
}

// The whole form speaks of the inputs' kind; the numbers follow it.
void LogicTemplate17::setDlgChanged()
{
    LogicPage::setDlgChanged();
    {
        QMutexLocker lock(&textLock);
        kind->current = usesCurrentInputs(deviceType, firmwareVersionText);
    }
    const bool current = kind->current;
    // The positions follow the push order in analogInputs: 0 to 3 are the inputs, 4 to 9 the flags
    // and calendar, 10 and 11 the comparisons.
    for (int i = 0; i < 4; ++i) {
        LogicItem *range = items().at(size_t(i)).get();
        range->setCheckText((current ? tr("Current%1") : tr("Voltage%1")).arg(i + 1));
        range->setHint(current ? tr("(4~20mA)") : tr("(0~10V)"));
    }
    for (size_t i = 10; i < 12; ++i)
        items().at(i)->setHint(current ? tr("current") : tr("voltage"));
}
