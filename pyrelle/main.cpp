// The entry routine of Pyrelle, the firmware and data transfer tool.
#include "cpyrelledlg.h"
#include "devicetypetable.h"
#include "pyrelleglobals.h"
#include "standins.h"
#include "textutil.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// KEZ_DIALOG_TIMEOUT_MS lets unattended runs close the start-up boxes.
void showStartupBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QStringLiteral("Pyrelle"), text, QMessageBox::Ok);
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
    QApplication::setApplicationName(QStringLiteral("Pyrelle"));

    setProgramFolder(defaultProgramFolder(QStringLiteral("Pyrelle")));
    if (!takeSingleInstance(programFolder(), QStringLiteral("Pyrelle"))) {
        showStartupBox(QMessageBox::Information, QStringLiteral("SoftWare has been opend!"));
        return 0;
    }

    try {
        openDeviceTypeDatabase(pyrelleDatabase(), programFolder() + QStringLiteral("/kez.db3"));
    } catch (const pyrelle::CppSQLite3Exception &error) {
        // Without the table the pages name device types by their number only.
        showStartupBox(QMessageBox::Warning, error.errorMessage());
    }
    StandIns::ensureLogo(programFolder() + QStringLiteral("/Kez.png"));

    int result = 0;
    {
        CPyrelleDlg dialog;
        result = dialog.exec();
    }
    try {
        pyrelleDatabase().close();
    } catch (const pyrelle::CppSQLite3Exception &) {
        // The program ends normally whatever the database says.
    }
    Q_UNUSED(result);
    return 0;
}
