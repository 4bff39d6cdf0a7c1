// Every page class of the tab sets and of the firmware updates, and every
// dialog class of the sources that sends a bus operation, is a row or an
// exemption of one of the conformance programs, and of one only; the programs
// themselves run the properties. A class no program names fails here by name.
#include "dialogcensus.h"
#include "familyrows.h"
#include "generalrows.h"
#include "rows75b.h"
#include "rows_acother.h"
#include "rows_areascenes.h"
#include "rows_dalipanel.h"
#include "rows_dialogs76.h"
#include "rows_energy.h"
#include "rows_frame.h"
#include "rows_genrest.h"
#include "rows_genwalls.h"
#include "rows_chansets.h"
#include "rows_gwdialogs.h"
#include "rows_handed.h"
#include "rows_hotelunits.h"
#include "rows_ipport.h"
#include "rows_ipportdlgs.h"
#include "rows_iremitter.h"
#include "rows_lightkey.h"
#include "rows_logic.h"
#include "rows_logiceditor.h"
#include "rows_logiczb.h"
#include "rows_misc75.h"
#include "rows_miscdlgs.h"
#include "rows_outputs.h"
#include "rows_zbdialogs.h"
#include "rows_zigbee.h"
#include "tabsets.h"
#include "tabupdates.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace Conformance;

namespace {

// The rows and exemptions of every conformance program.
QVector<Row> everyRow()
{
    return outputGeneralRows() + panelGeneralRows() + panelGeneralRows2() + gatewayGeneralRows() + hotelUnitRows() + audioPlayerGeneralRows()
           + sensorGeneralRows() + networkGeneralRows() + networkedGeneralRows() + panelAndImageRows()
           + wallSwitchGeneralRows() + wifiAndCardGeneralRows() + combinationRows() + curtainRows() + sceneRows()
           + sequenceRows() + securityModuleRows() + timeRows() + timeRowsWithLocation() + pushAlarmRows(0)
           + pushAlarmRows(1) + channelRows() + digitalOutputRows() + digitalInputRows() + logicRowsA()
           + logicRowsB() + logicRowsC() + logicRowsD() + logicRowsE() + logicRowsF() + logicDiagramRows() + logicEditorRows()
           + acRows() + acOtherRows() + climateDeviceRows() + otherDeviceRows() + floorHeatRows() + scheduleRows()
           + areaRows() + energyRows() + meterParameterRows() + energyMeterRows() + gatewayMeterRows()
           + keyPageRows() + keyDialogRows() + lightScheduleRows() + irEmitterRows() + daliRows() + panelPageRows()
           + remoteControlRows() + temperatureRows() + sceneSetupRows() + sourceRadioRows() + zigbeeListRows()
           + zigbeeSecurityRows() + zigbeeDialogRows() + logicZigbeeRows() + gsmMessageRows() + channelDialogRows()
           + digitalInputDialogRows() + rgbRows() + waterMeterRows() + publicSceneRows() + radarRows() + ipPortTableRows()
           + frameRows() + handedRows() + channelSettingDialogRows() + digitalInputEditDialogRows() + ipPortDialogRows()
           + areasceneRows() + gatewayDeviceDialogRows() + zigbeeConverterDialogRows() + miscDialogRows();
}

QVector<Exemption> everyExemption()
{
    return gatewayGeneralExemptions() + panelAndImageExemptions() + securityModuleExemptions() + misc75Exemptions()
           + digitalInputExemptions() + daliExemptions() + panelPageExemptions()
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
        // A class serving device types that take roads of their own (the
        // hotel units' page and the audio player's) may be a row of each.
        QMap<QString, QVector<int>> types;
        for (const Row &row : everyRow()) {
            QVector<int> &seen = types[row.pageClass];
            if (seen.isEmpty() || seen.contains(row.type))
                ++named[row.pageClass];
            seen << row.type;
        }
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
        // How many rows name every value their reads show (the field check
        // moves only declared fields; an undeclared read is checked by the
        // values the row names).
        int whole = 0;
        int part = 0;
        int rows = 0;
        for (const Row &row : everyRow()) {
            int declared = 0;
            for (const Read &read : row.reads)
                declared += read.fieldsDeclared ? 1 : 0;
            if (row.reads.isEmpty())
                continue;
            ++rows;
            if (declared == row.reads.size())
                ++whole;
            else {
                part += declared > 0 ? 1 : 0;
                std::printf("conformance census: %s declares the fields of %d of %d reads\n",
                            qPrintable(row.pageClass), declared, int(row.reads.size()));
            }
        }
        std::printf("conformance census: %d rows with reads: %d declare every read's fields, %d some, %d none\n",
                    rows, whole, part, rows - whole - part);
        int dialogs = 0;
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            dialogs += classes.contains(it.key()) ? 0 : 1;
        std::printf("conformance census: %d page classes, %d dialogs besides\n", int(classes.size()), dialogs);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no row or exemption: ") + missing.join(", ")));
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("named twice: ") + twice.join(", ")));
    }

    // The scan on a tree of its own: a dialog that sends through a helper of
    // its file, one whose base sends, one that names an operation of a
    // family's list in another file, and one that sends nothing (but for
    // words in a comment and a text).
    void newDialogsAreFound()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const auto put = [&root](const QString &name, const QByteArray &text) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(name).path()));
            QFile file(QDir(root.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        put(QStringLiteral("pages/fresh/freshdlg.h"),
            "#pragma once\n#include \"mydialog.h\"\n// A dialog, said \"class NotADlg : public X {\"\n"
            "class FreshDlg : public MyDialog\n{\n    Q_OBJECT\npublic:\n    void run() override;\n};\n"
            "class FreshChildDlg final : public FreshDlg\n{\n};\n"
            "class QuietDialog : public MyDialog\n{\n    void paint();\n};\n"
            "class ListedDlg : public MyDialog\n{\n    void save();\n};\n");
        put(QStringLiteral("pages/fresh/freshdlg.cpp"),
            "#include \"freshdlg.h\"\nnamespace {\nBusReply fetch(int a)\n{\n    return callDevice(op, 1, 2);\n}\n}\n"
            "void FreshDlg::run()\n{\n    fetch(1);\n}\n"
            "void QuietDialog::paint()\n{\n    QString s = \"callDevice(\"; // startThread(true)\n}\n");
        put(QStringLiteral("pages/fresh/freshops.h"),
            "namespace FreshOps {\nconst BusOperation write{QStringLiteral(\"Save\"), 0x1234};\n}\n");
        put(QStringLiteral("editors/listed.cpp"),
            "#include \"freshops.h\"\nvoid ListedDlg::save()\n{\n    use(FreshOps::write);\n}\n");
        const QMap<QString, DialogCensus::Dialog> found = DialogCensus::sendingDialogs(root.path());
        QCOMPARE(found.keys(), QStringList({"FreshChildDlg", "FreshDlg", "ListedDlg"}));
        QCOMPARE(found.value(QStringLiteral("FreshDlg")).file, QStringLiteral("pages/fresh/freshdlg.h"));
        QCOMPARE(found.value(QStringLiteral("FreshChildDlg")).why, QStringLiteral("base FreshDlg"));
        QCOMPARE(found.value(QStringLiteral("ListedDlg")).why, QStringLiteral("FreshOps::"));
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
