// The entry routine of Dododazuv, the bus monitor.
#include "mainwindow.h"
#include "monitorsettings.h"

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
    const int timeout = qEnvironmentVariable("KEZ_DIALOG_TIMEOUT_MS").toInt(&ok);
    if (ok && timeout >= 0)
        QTimer::singleShot(timeout, &box, &QMessageBox::accept);
    box.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    // The main program's names: the two share one settings file.
    QApplication::setOrganizationName(QStringLiteral("Kez"));
    QApplication::setApplicationName(QStringLiteral("KezQuarnet"));

    if (!QGuiApplication::primaryScreen())
        return -1;

    if (Monitor::isAnotherMonitorRunning()) {
        showStartupWarning(QStringLiteral("The software has been opened!"));
        return 0;
    }
    Monitor::loadMonitorSettings();

    int result = 0;
    {
        Monitor::MainWindow window;
        window.showMaximized();
        result = app.exec();
    }
    return result;
}
