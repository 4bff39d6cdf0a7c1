// Every page class of the tab sets, and every dialog class of the sources
// that sends a bus operation, is a row or an exemption of one of the
// conformance programs, and of one only; the programs themselves run the
// properties. A class no program names fails here by name.
#include "dialogcensus.h"
#include "familyrows.h"
#include "generalrows.h"
#include "rows75b.h"
#include "rows_acother.h"
#include "rows_dalipanel.h"
#include "rows_dialogs76.h"
#include "rows_energy.h"
#include "rows_genrest.h"
#include "rows_genwalls.h"
#include "rows_handed.h"
#include "rows_ipport.h"
#include "rows_iremitter.h"
#include "rows_lightkey.h"
#include "rows_logic.h"
#include "rows_logiczb.h"
#include "rows_misc75.h"
#include "rows_outputs.h"
#include "rows_zigbee.h"
#include "tabsets.h"

#include <QMap>
#include <QtTest>

#include <cstdio>

using namespace Conformance;

namespace {

// The rows and exemptions of every conformance program.
QVector<Row> everyRow()
{
    return outputGeneralRows() + panelGeneralRows() + panelGeneralRows2() + gatewayGeneralRows()
           + sensorGeneralRows() + networkGeneralRows() + networkedGeneralRows() + panelAndImageRows()
           + wallSwitchGeneralRows() + wifiAndCardGeneralRows() + combinationRows() + curtainRows() + sceneRows()
           + sequenceRows() + securityModuleRows() + timeRows() + timeRowsWithLocation() + pushAlarmRows(0)
           + pushAlarmRows(1) + channelRows() + digitalOutputRows() + digitalInputRows() + logicRowsA()
           + logicRowsB() + logicRowsC() + logicRowsD() + logicRowsE() + logicRowsF() + logicDiagramRows()
           + acRows() + acOtherRows() + climateDeviceRows() + otherDeviceRows() + floorHeatRows() + scheduleRows()
           + areaRows() + energyRows() + meterParameterRows() + energyMeterRows() + gatewayMeterRows()
           + keyPageRows() + keyDialogRows() + lightScheduleRows() + irEmitterRows() + daliRows() + panelPageRows()
           + remoteControlRows() + temperatureRows() + sceneSetupRows() + sourceRadioRows() + zigbeeListRows()
           + zigbeeSecurityRows() + zigbeeDialogRows() + logicZigbeeRows() + gsmMessageRows() + channelDialogRows()
           + digitalInputDialogRows() + rgbRows() + waterMeterRows() + publicSceneRows() + radarRows() + ipPortTableRows() + handedRows();
}

QVector<Exemption> everyExemption()
{
    return gatewayGeneralExemptions() + panelAndImageExemptions() + securityModuleExemptions() + misc75Exemptions()
           + digitalInputExemptions() + daliExemptions() + panelPageExemptions() + sceneDialogExemptions()
           + zigbeeExemptions() + channelDialogExemptions() + digitalInputDialogExemptions() + irLearnerExemptions()
           + ipPortTableExemptions() + handedExemptions();
}

} // namespace

class ConformanceCensus : public QObject
{
    Q_OBJECT

private slots:
    void everyTabClassIsNamedOnce()
    {
        QMap<QString, int> named;
        QMap<QString, QString> reasons;
        for (const Row &row : everyRow())
            ++named[row.pageClass];
        for (const Exemption &exempt : everyExemption()) {
            ++named[exempt.pageClass];
            reasons[exempt.pageClass] = exempt.reason;
        }
        QStringList missing;
        QStringList twice;
        const QStringList classes = TabSets::pageClasses();
        for (const QString &pageClass : classes) {
            const int times = named.value(pageClass);
            if (times == 0)
                missing << pageClass;
            else if (times > 1)
                twice << pageClass;
            else if (reasons.contains(pageClass))
                std::printf("conformance census: %s exempt: %s\n", qPrintable(pageClass),
                            qPrintable(reasons.value(pageClass)));
            else
                std::printf("conformance census: %s row\n", qPrintable(pageClass));
        }
        int dialogs = 0;
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            dialogs += classes.contains(it.key()) ? 0 : 1;
        std::printf("conformance census: %d page classes, %d dialogs besides\n", int(classes.size()), dialogs);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no row or exemption: ") + missing.join(", ")));
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("named twice: ") + twice.join(", ")));
    }

    // The dialog classes are found in the sources as they are now (a new one
    // is in the list at once); a dialog that sends, by its own code or its
    // base's, is a row or an exemption.
    void everySendingDialogIsNamed()
    {
        QMap<QString, QString> reasons;
        for (const Exemption &exempt : everyExemption())
            reasons[exempt.pageClass] = exempt.reason;
        const QMap<QString, DialogCensus::Dialog> dialogs =
            DialogCensus::sendingDialogs(QStringLiteral(KEZ_SOURCE_ROOT));
        // The scan finds the dialogs every program already names.
        QVERIFY2(dialogs.contains(QStringLiteral("EditModeLinkingDlg")) && dialogs.contains(QStringLiteral("EditFunctionDlg"))
                     && dialogs.contains(QStringLiteral("ChannelTestDlg")),
                 "the sources were not scanned");
        // A dialog may be a row of each page that opens it; a row and an
        // exemption at once say two things.
        QMap<QString, int> rowsOf;
        for (const Row &row : everyRow())
            ++rowsOf[row.pageClass];
        QStringList missing;
        QStringList both;
        int rows = 0;
        for (auto it = dialogs.cbegin(); it != dialogs.cend(); ++it) {
            const bool exempt = reasons.contains(it.key());
            const int times = rowsOf.value(it.key());
            if (times == 0 && !exempt) {
                missing << it.key();
                std::printf("conformance census: dialog %s (%s) sends by %s, and has no row or exemption\n",
                            qPrintable(it.key()), qPrintable(it->file), qPrintable(it->why));
            } else if (times > 0 && exempt) {
                both << it.key();
            } else if (exempt) {
                std::printf("conformance census: dialog %s exempt: %s\n", qPrintable(it.key()),
                            qPrintable(reasons.value(it.key())));
            } else {
                ++rows;
                std::printf("conformance census: dialog %s row\n", qPrintable(it.key()));
            }
        }
        std::printf("conformance census: %d dialogs send, %d of them rows\n", int(dialogs.size()), rows);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no row or exemption: ") + missing.join(", ")));
        QVERIFY2(both.isEmpty(), qPrintable(QStringLiteral("a row and an exemption: ") + both.join(", ")));
    }
};

QTEST_MAIN(ConformanceCensus)
#include "tst_conformance_census.moc"
