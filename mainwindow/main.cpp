// The entry routine of KezQuarnet.
#include "broadcastsocket.h"
#include "busvaluetypes.h"
#include "gatewayrecords.h"
#include "globals.h"
#include "kezquarnet.h"
#include "projectplatform.h"
#include "settings.h"
#include "startupsteps.h"
#include "workingdatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

// The start-up warning; KEZ_DIALOG_TIMEOUT_MS lets unattended runs close it.
void showStartupWarning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("warning"), text, QMessageBox::Ok);
    bool ok = false;
    // An unset or non-numeric variable leaves ok false, so the box waits for the user; 0 is valid
    // and closes it as soon as its event loop runs.
    const int timeout = qEnvironmentVariable("KEZ_DIALOG_TIMEOUT_MS").toInt(&ok);
    if (ok && timeout >= 0)
        QTimer::singleShot(timeout, &box, &QMessageBox::accept);
    box.exec();
}

} // namespace

// Exit codes: -1 without a screen, 0 when another instance runs, 1 without a usable database,
// otherwise the event loop's result.
int main(int argc, char *argv[])
{
    // Qt reads the scaling attribute and rounding policy while constructing the application, so
    // both must be set before it.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kez"));
    QApplication::setApplicationName(QStringLiteral("KezQuarnet"));

    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return -1;
    availableScreenWidth = screen->availableGeometry().width();
    // Keeps 40 units of height back: 1040 available gives 1000. ManageAddressDlg caps its minimum
    // size with these globals.
    availableScreenHeight = screen->availableGeometry().height() - 40;
    buildGlobalPalettes();

    // Checked before any setting is written or the database opened, so a second start leaves both
    // alone.
    if (isAnotherInstanceRunning()) {
        showStartupWarning(QStringLiteral("The software has been opened!"));
        return 0;
    }
    writeIniSetting(QStringLiteral("project"), QStringLiteral("checkOnly"), QStringLiteral("1"));

    loadStartupSettings();
    const WorkingDatabaseOpening database = openWorkingDatabase();
    // The report and the usable flag are independent: a usable database may still bring a warning,
    // after which start-up goes on.
    if (!database.report.isEmpty())
        showStartupWarning(database.report);
    // Without a working database nothing the user does would be kept.
    if (!database.usable)
        return 1;
    initProjectStorage();
    loadTranslation();
    applyFontSettings();
    registerBusValueTypes();
    registerGatewayRecordTypes();
    KezQuarnet::setProjectEditorFactory([](QWidget *parent) { return new ProjectPlatform(parent); });

    int result = 0;
    {
        // The inner scope destroys the window while the application object still exists.
        KezQuarnet window;
        window.show();
        result = app.exec();
    }
    return result;
}
