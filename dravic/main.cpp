// The entry routine of Dravic, the firmware upgrade tool.
#include "cdravicdlg.h"
#include "dravicdatabase.h"
#include "textutil.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// KEZ_DIALOG_TIMEOUT_MS lets unattended runs close the start-up boxes.
void showStartupBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QStringLiteral("Dravic"), text, QMessageBox::Ok);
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
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kez"));
    QApplication::setApplicationName(QStringLiteral("Dravic"));

    setProgramFolder(defaultProgramFolder(QStringLiteral("Dravic")));
    if (!takeSingleInstance(programFolder(), QStringLiteral("Dravic"))) {
        showStartupBox(QMessageBox::Information, QStringLiteral("SoftWare has been opend!"));
        return 0;
    }

    try {
        dravic::database().open(dravic::databasePath());
        dravic::openDatabase();
    } catch (const pyrelle::CppSQLite3Exception &error) {
        // Without its database the tool has no models to offer.
        showStartupBox(QMessageBox::Critical, error.errorMessage());
        return 1;
    }

    {
        dravic::CDravicDlg dialog;
        dialog.exec();
    }
    try {
        dravic::database().close();
    } catch (const pyrelle::CppSQLite3Exception &) {
        // The program ends normally whatever the database says.
    }
    return 0;
}
