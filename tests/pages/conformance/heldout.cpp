#include "heldout.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QtGlobal>

namespace Conformance {

namespace {

using Key = QPair<QString, QString>;

// What each check found that these classes do not do yet.
const QHash<QString, QString> &reasons()
{
    static const QHash<QString, QString> why{
        {QStringLiteral("P3 set back"), QStringLiteral("a value set back after a save does not go out as the bytes read")},
        {QStringLiteral("P5 one edit"), QStringLiteral("one edit beside opened rows changes more of the record than its field")},
        {QStringLiteral("P5 typed during job 1"), QStringLiteral("an edit typed while job 1 still runs does not go out")},
        {QStringLiteral("P1 shown values"), QStringLiteral("the row names no value shown with the text its description gives")},
        {QStringLiteral("P5 buttons named"), QStringLiteral("the row does not name every writing button the page shows")},
        {QStringLiteral("P5 editors opened"), QStringLiteral("opening or leaving its editors changes a value sent")},
    };
    return why;
}

const QHash<Key, QString> &table()
{
    static const QHash<Key, QString> found = [] {
        QHash<Key, QString> held;
        const auto add = [&held](const QString &check, const QStringList &classes) {
            for (const QString &pageClass : classes)
                held.insert(Key(pageClass, check), reasons().value(check));
        };
        // Where the check's premise does not fit the page: what its
        // description asks makes one edit reach further, or the harness
        // cannot take the step. Not a fault of the page.
        // saves: the Saves it holds out (none: every Save of the class).
        const auto because = [&held](const QString &check, const QString &pageClass, const QString &why,
                                     const QStringList &saves = QStringList()) {
            if (saves.isEmpty())
                held.insert(Key(pageClass, check), why);
            for (const QString &save : saves)
                held.insert(Key(pageClass, check + QLatin1Char('\n') + save), why);
        };
        because(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate51"),
                QStringLiteral("an edit of range 0 rewrites range 1's start, as its description asks"));
        because(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate51"),
                QStringLiteral("range 0 set back mirrors itself into range 1 again, as its description asks"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate57"),
                QStringLiteral("a protocol change also sets the DHCP service byte thirteen bytes on, as its "
                               "description asks"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("LogicTemplate15"),
                QStringLiteral("its block comment goes out as two ten-byte halves: one text edit changes two writes"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("IREmitterCommentDlg"),
                QStringLiteral("the slot comment goes out as two ten-byte halves: one text edit changes two writes"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("SequenceTemplate1"),
                QStringLiteral("the pattern's comment is no text: an edit sends the whole text as typed"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("AirConditionerInfoPage3"),
                QStringLiteral("each of its five block writes carries the switch the edit changes"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("EnergyMeterTemplate0"),
                QStringLiteral("the edit picks an address kind whose record its description makes longer"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("LightScheduleTemplate4"),
                QStringLiteral("its Save writes the one schedule to all four channels, as its description asks"));
        because(QStringLiteral("P5 typed during job 1"), QStringLiteral("PublicSceneTemplate0"),
                QStringLiteral("the table typed into fills only when job 1's last read lands: there is no field to "
                               "type into while it runs"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("EditWhitelistDlg"),
                QStringLiteral("the list's last byte is the sum of the others, as its description asks: one edit "
                               "changes it too"));
        because(QStringLiteral("P1 shown values"), QStringLiteral("EditModeDlg"),
                QStringLiteral("its Save reads the mode block right before it writes it back with the picked "
                               "codes: nothing of the block is shown, the modes shown are the opener's table"));
        because(QStringLiteral("P1 shown values"), QStringLiteral("DeviceStatusTemplate1"),
                QStringLiteral("it reads only the gateway's password, which goes into the status query and is "
                               "never shown; what it shows comes in the gateway's own reply frame"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("ZigbeeAreaSetupDlg"),
                QStringLiteral("a channel moved into the area lengthens its list and changes its count, as its "
                               "description asks"));
        return held;
    }();
    return found;
}

} // namespace

QString heldOut(const QString &pageClass, const QString &check, const QString &save)
{
    // Set while mending a class: every check runs, none is held out.
    if (qEnvironmentVariableIsSet("KEZ_CONFORMANCE_ALL_CHECKS"))
        return QString();
    const QString bySave = table().value(Key(pageClass, check + QLatin1Char('\n') + save));
    return bySave.isEmpty() ? table().value(Key(pageClass, check)) : bySave;
}

} // namespace Conformance
