// Every page class of the tab sets and of the firmware updates, and every
// window class of the sources that reads from a device, is a row or an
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
#include "rows_setfunction.h"
#include "rows_windows.h"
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
           + areasceneRows() + gatewayDeviceDialogRows() + zigbeeConverterDialogRows() + miscDialogRows()
           + setFunctionRows();
}

QVector<Exemption> everyExemption()
{
    return gatewayGeneralExemptions() + panelAndImageExemptions() + securityModuleExemptions() + misc75Exemptions()
           + digitalInputExemptions() + daliExemptions() + panelPageExemptions()
           + zigbeeExemptions() + channelDialogExemptions() + digitalInputDialogExemptions() + irLearnerExemptions()
           + ipPortTableExemptions() + handedExemptions() + readingWindowExemptions();
}

QSet<QString> toSet(const QStringList &names)
{
    return QSet<QString>(names.cbegin(), names.cend());
}

// What the census says of the reading windows no row or exemption judges
// (empty: every one is judged).
QString unjudgedSaid(const QMap<QString, DialogCensus::Window> &windows, const QMap<QString, QString> &judged)
{
    QStringList missing;
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        if (judged.value(it.key()).isEmpty())
            missing << it.key();
    }
    return missing.isEmpty() ? QString() : QStringLiteral("no row or exemption: ") + missing.join(", ");
}

// Writes text to name under root, its folders made.
bool putFile(const QString &root, const QString &name, const QByteArray &text)
{
    QFile file(QDir(root).filePath(name));
    return QDir(root).mkpath(QFileInfo(name).path()) && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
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
    // its file, one whose base sends and whose name says nothing of a
    // dialog, one that names an operation of a family's list in another
    // file, a main window and a plain widget that declare a read, one that
    // sends nothing (but for words in a comment and a text), and a class
    // that sends but is no window.
    void newWindowsAreFound()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const auto put = [&root](const QString &name, const QByteArray &text) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(name).path()));
            QFile file(QDir(root.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        put(QStringLiteral("frame/mydialog.h"),
            "#pragma once\nclass MyDialog : public QDialog, public DeviceContext\n{\n    void startThread(bool);\n};\n"
            "class MyMainWindow : public QMainWindow, public DeviceContext\n{\n};\n");
        put(QStringLiteral("pages/fresh/freshdlg.h"),
            "#pragma once\n#include \"mydialog.h\"\n// A dialog, said \"class NotADlg : public X {\"\n"
            "class FreshDlg : public MyDialog\n{\n    Q_OBJECT\npublic:\n    void run() override;\n};\n"
            "class FreshTemplate0 final : public FreshDlg\n{\n};\n"
            "class QuietDialog : public MyDialog\n{\n    void paint();\n};\n"
            "class ListedDlg : public MyDialog\n{\n    void save();\n};\n"
            "struct FreshFetcher\n{\n    BusReply fetch();\n};\n");
        put(QStringLiteral("pages/fresh/freshdlg.cpp"),
            "#include \"freshdlg.h\"\nnamespace {\nBusReply fetch(int a)\n{\n    return callDevice(op, 1, 2);\n}\n}\n"
            "void FreshDlg::run()\n{\n    fetch(1);\n    new FreshPanel(this);\n}\n"
            "void QuietDialog::paint()\n{\n    QString s = \"callDevice(\"; // startThread(true)\n}\n");
        put(QStringLiteral("pages/fresh/freshops.h"),
            "namespace FreshOps {\nconst BusOperation write{QStringLiteral(\"Save\"), 0x1234};\n}\n");
        put(QStringLiteral("editors/listed.cpp"),
            "#include \"freshops.h\"\nvoid ListedDlg::save()\n{\n    use(FreshOps::write);\n}\n");
        put(QStringLiteral("appeditor/freshplatform.h"),
            "#pragma once\nclass FreshPlatform : public MyMainWindow\n{\n    DialogRead names{this, QString()};\n};\n"
            "class FreshPanel : public QWidget\n{\n    void fill() { addBlock(Block()); }\n};\n");
        const QMap<QString, DialogCensus::Window> found = DialogCensus::readingWindows(root.path());
        QCOMPARE(found.keys(),
                 QStringList({"FreshDlg", "FreshPanel", "FreshPlatform", "FreshTemplate0", "ListedDlg"}));
        QCOMPARE(found.value(QStringLiteral("FreshDlg")).file, QStringLiteral("pages/fresh/freshdlg.h"));
        // What sends is the helper of its file the dialog calls.
        QCOMPARE(found.value(QStringLiteral("FreshDlg")).why, QStringLiteral("BusReply"));
        QCOMPARE(found.value(QStringLiteral("FreshTemplate0")).why, QStringLiteral("base FreshDlg"));
        QCOMPARE(found.value(QStringLiteral("ListedDlg")).why, QStringLiteral("FreshOps::"));
        QCOMPARE(found.value(QStringLiteral("FreshPlatform")).why, QStringLiteral("DialogRead"));
        // A dialog and a main window are windows of their own; a plain
        // widget is a part of the windows that name it.
        QVERIFY(found.value(QStringLiteral("FreshTemplate0")).topLevel);
        QVERIFY(found.value(QStringLiteral("FreshPlatform")).topLevel);
        QVERIFY(!found.value(QStringLiteral("FreshPanel")).topLevel);
        QCOMPARE(found.value(QStringLiteral("FreshPanel")).namedBy, QStringList({"FreshDlg"}));
    }

    // A base is judged as the windows made of it: one of them no row and
    // not exempt leaves the base unjudged too (and a window made of a base
    // that is a row is judged by its own row or not at all); a plain widget
    // is judged as a part of a judged holder, a dialog never is.
    void basesAndPartsAreJudgedByTheirWindows()
    {
        using DialogCensus::Window;
        const auto window = [](QStringList bases, bool topLevel, QStringList namedBy = {}) {
            return Window{QString(), bases, QString(), topLevel, namedBy};
        };
        const QMap<QString, Window> windows{
            {"SettingBase", window({"MyDialog"}, true)},
            {"SettingTemplate0", window({"SettingBase"}, true)},
            {"SettingTemplate1", window({"SettingBase"}, true)},
            {"CommandBase", window({"MyDialog"}, true)},
            {"CommandDlg", window({"CommandBase"}, true)},
            {"QuietDlg", window({"CommandBase"}, true)},
            {"RowPage", window({"MyDialog"}, true)},
            {"RowPanel", window({"QWidget"}, false, {"RowPage"})},
            {"HeldDlg", window({"MyDialog"}, true, {"RowPage"})},
        };
        const QMap<QString, QString> how = DialogCensus::judged(
            windows, {"SettingTemplate0", "CommandDlg", "RowPage"}, {{"QuietDlg", "reads no record"}});
        QCOMPARE(how.value("SettingBase"), QString());
        QCOMPARE(how.value("SettingTemplate1"), QString());
        QCOMPARE(how.value("CommandBase"), QStringLiteral("a base, judged as CommandDlg, QuietDlg"));
        QCOMPARE(how.value("QuietDlg"), QStringLiteral("exempt: reads no record"));
        QCOMPARE(how.value("RowPanel"), QStringLiteral("a part of RowPage"));
        QCOMPARE(how.value("HeldDlg"), QString());
    }

    // The window classes are found in the sources as they are now (a new one
    // is in the list at once); a window that reads, by its own code or its
    // base's, is a row or an exemption. A base no row names is judged as
    // the windows made of it, each of which is then a row or an exemption
    // (or a base so judged); a plain widget (no dialog, no main window)
    // that reads is judged as a part of the window that holds it.
    void everyReadingWindowIsNamed()
    {
        QMap<QString, QString> reasons;
        for (const Exemption &exempt : everyExemption())
            reasons[exempt.pageClass] = exempt.reason;
        const QMap<QString, DialogCensus::Window> windows =
            DialogCensus::readingWindows(QStringLiteral(KEZ_SOURCE_ROOT));
        // The scan finds the windows every program already names, whatever
        // their names.
        for (const char *known : {"EditModeLinkingDlg", "EditFunctionDlg", "ChannelTestDlg", "SetFunctionTemplate0",
                                  "LogicTopoMainPlatform", "LightTemplate0", "PageSettingNetwork"})
            QVERIFY2(windows.contains(QLatin1String(known)), known);
        // A window may be a row of each page that opens it; a row and an
        // exemption at once say two things.
        QMap<QString, int> rowsOf;
        for (const Row &row : everyRow())
            ++rowsOf[row.pageClass];
        const QMap<QString, QString> judged = DialogCensus::judged(windows, toSet(rowsOf.keys()), reasons);
        QStringList missing;
        QStringList both;
        int rows = 0;
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            const QString how = judged.value(it.key());
            if (rowsOf.value(it.key()) > 0 && reasons.contains(it.key()))
                both << it.key();
            if (how.isEmpty()) {
                missing << it.key();
                std::printf("conformance census: window %s (%s) reads by %s, and has no row or exemption\n",
                            qPrintable(it.key()), qPrintable(it->file), qPrintable(it->why));
                continue;
            }
            rows += how == QLatin1String("row") ? 1 : 0;
            std::printf("conformance census: window %s %s\n", qPrintable(it.key()), qPrintable(how));
        }
        std::printf("conformance census: %d windows read, %d of them rows\n", int(windows.size()), rows);
        QVERIFY2(missing.isEmpty(), qPrintable(unjudgedSaid(windows, judged)));
        QVERIFY2(both.isEmpty(), qPrintable(QStringLiteral("a row and an exemption: ") + both.join(", ")));
    }

    // Windows planted where the census once looked past them, each no row
    // and no exemption: the census names each as it names any window left
    // unjudged. Beside them in each tree, the frame's base and a window
    // that is a row.
    void plantedReadingWindowsFailTheCensus_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("said");
        // A dialog that reads only through the object it holds: the object's
        // own code calls the device.
        QTest::newRow("through a helper object")
            << QStringLiteral("pages/held/helddlg.h")
            << QByteArray("#pragma once\nstruct PlantedFetcher\n{\n    void fetch() { callDevice(op, 1, 2); }\n};\n"
                          "class PlantedHelperDlg : public MyDialog\n{\n    void refresh() override { fetcher.fetch(); }\n"
                          "    PlantedFetcher fetcher;\n};\n")
            << QStringLiteral("no row or exemption: PlantedHelperDlg");
        // A dialog written in a folder of the program that holds no pages.
        QTest::newRow("under transfer/")
            << QStringLiteral("transfer/plantedtransferdlg.h")
            << QByteArray("#pragma once\nclass PlantedTransferDlg : public QDialog\n{\n"
                          "    void run() { sendPacket(frame); }\n};\n")
            << QStringLiteral("no row or exemption: PlantedTransferDlg");
        // A progress dialog of Qt's, made a window that starts a job.
        QTest::newRow("a progress dialog")
            << QStringLiteral("pages/progress/plantedprogress.h")
            << QByteArray("#pragma once\nclass PlantedProgressDlg : public QProgressDialog\n{\n"
                          "    void run() { startThread(true); }\n};\n")
            << QStringLiteral("no row or exemption: PlantedProgressDlg");
    }

    void plantedReadingWindowsFailTheCensus()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, said);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(putFile(root.path(), QStringLiteral("frame/mydialog.h"),
                        "#pragma once\nclass MyDialog : public QDialog\n{\n    void startThread(bool);\n};\n"));
        QVERIFY(putFile(root.path(), QStringLiteral("pages/rowdlg.h"),
                        "#pragma once\nclass RowDlg : public MyDialog\n{\n    void run() { startThread(true); }\n};\n"));
        QVERIFY(putFile(root.path(), file, text));
        const QMap<QString, DialogCensus::Window> windows = DialogCensus::readingWindows(root.path());
        const QMap<QString, QString> judged = DialogCensus::judged(windows, {QStringLiteral("RowDlg")}, {});
        QCOMPARE(unjudgedSaid(windows, judged), said);
        // A dialog of Qt's, of whatever kind, is a window of its own.
        const QString planted = said.section(QStringLiteral(": "), 1);
        QVERIFY(windows.value(planted).topLevel);
    }
};

QTEST_MAIN(ConformanceCensus)
#include "tst_conformance_census.moc"
