// Every page class of the tab sets and of the firmware updates is a row or an
// exemption of one of the conformance programs, and of one only; the programs
// themselves run the properties. A class no program names fails here by name.
#include "familyrows.h"
#include "generalrows.h"
#include "rows75b.h"
#include "rows_acother.h"
#include "rows_dalipanel.h"
#include "rows_dialogs76.h"
#include "rows_energy.h"
#include "rows_frame.h"
#include "rows_genrest.h"
#include "rows_genwalls.h"
#include "rows_ipport.h"
#include "rows_iremitter.h"
#include "rows_lightkey.h"
#include "rows_logic.h"
#include "rows_logiczb.h"
#include "rows_misc75.h"
#include "rows_outputs.h"
#include "rows_zigbee.h"
#include "tabsets.h"
#include "tabupdates.h"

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
           + digitalInputDialogRows() + rgbRows() + waterMeterRows() + publicSceneRows() + radarRows() + ipPortTableRows()
           + frameRows();
}

QVector<Exemption> everyExemption()
{
    return gatewayGeneralExemptions() + panelAndImageExemptions() + securityModuleExemptions() + misc75Exemptions()
           + digitalInputExemptions() + daliExemptions() + panelPageExemptions() + sceneDialogExemptions()
           + zigbeeExemptions() + channelDialogExemptions() + digitalInputDialogExemptions() + irLearnerExemptions()
           + ipPortTableExemptions();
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
        // The tab sets' classes, and those only the firmware updates put in a window.
        QStringList classes = TabSets::pageClasses();
        for (const QString &pageClass : TabUpdates::pageClasses()) {
            if (!classes.contains(pageClass))
                classes << pageClass;
        }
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
};

QTEST_MAIN(ConformanceCensus)
#include "tst_conformance_census.moc"
