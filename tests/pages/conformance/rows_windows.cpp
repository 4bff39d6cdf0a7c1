// The windows the census finds reading from a device that are no row: what
// each reads, and where it is judged instead.
#include "rows_windows.h"

namespace Conformance {

// Builds the list anew on each call and returns it by value, so no state is kept between calls and
// a caller may change its copy freely. An entry pairs a window's class name with the reason it has
// no row; where tests judge the window instead, the reason usually names them. Both are plain text
// that the compiler cannot check against the classes or the tests: after a class is renamed or a
// case moves to another test, this still builds with the old words, so the entry has to be changed
// by hand along with it.
QVector<Exemption> readingWindowExemptions()
{
    // Takes the name first and the reason second. Both have the same type, so a swapped pair would
    // compile without a word. fromLatin1 turns each byte into one character, which is right for
    // the plain ASCII used here; in a source saved as UTF-8, an accented letter of two bytes would
    // come out as two wrong characters. The strings made hold their own copy of the text.
    const auto exempt = [](const char *name, const char *reason) {
        return Exemption{QString::fromLatin1(name), QString::fromLatin1(reason)};
    };
    // The entries keep the order written here, and nothing in this function drops or reports a
    // name listed twice. A reason split over several lines is one argument: the compiler joins
    // neighbouring literals with nothing between them, so the space at a break must stand inside
    // the quotes. In the SearchDlg entry, "no record is " and "shown in an editor" join as "no
    // record is shown in an editor"; without the space after "is" the text would read "isshown". A
    // comma between two pieces would make a third argument, which the lambda does not take.
    return {
        exempt("PlaceholderPage",
               "stands in for a page class not written yet: reads only the firmware version, shows no record"),

        // The main window and its dialogs.
        exempt("KezQuarnet",
               "the main window: lists the devices a search found and the reports they send; no record in an "
               "editor; its format, reset and restore are judged by tst_conformance_mainwindow"),
        exempt("SearchDlg", "finds the devices on the bus by their remarks into the device list; no record is "
                            "shown in an editor or sent back"),
        exempt("ExcelDlg", "writes the light devices' channel comments, as read, into a workbook; shows none in an "
                           "editor and sends nothing to a device"),
        exempt("MenuBackupDlg", "copies a device's memory, block by block, into a file; shows no record and sends "
                                "none back"),
        exempt("MenuRestoreDlg", "writes a backup file's blocks; reads only the device's type to check the file, "
                                 "and writes nothing when that read is silent or names another type "
                                 "(tst_backuprestore); its stopped restore is judged by tst_conformance_mainwindow"),
        exempt("ManageAddressDlg", "the address management: its list, its address cells, a move and a failed save "
                                   "are judged by tst_conformance_mainwindow's own cases"),
        exempt("ZigbeeGatewayDlg", "lists the Wi-Fi gateways from the status frames they send and upgrades one; "
                                   "the upgrade stopped, closed or ended is judged by tst_conformance_mainwindow"),

        // The app editor's windows.
        exempt("PageSettingNetwork",
               "its form is the project's network row, filled from the project and edited without a device; the "
               "module's server settings replace it only when both reads after a join the user armed came whole "
               "(a failed one fills nothing). Its synchronizing Save sends no write before a good read of the "
               "server block of the module the fields show: one read for another address, or a failed one, is "
               "read again first (tst_networksettings)"),
        exempt("MusicMatrix",
               "the room's audio matrix as the project stores it: Refresh sends one firmware version request and "
               "waits for nothing; an answer is a text that may come short, so no read can fail, and a matrix "
               "that does not answer leaves the version as stored. Its Save is the room editor's, into the project "
               "only; nothing is written to the device"),
        exempt("PageSettingProject", "its jobs make and pack app projects on this PC; no request goes to a device"),
        exempt("ProjectPlatform", "its job switches the current app project on this PC; no request goes to a device"),
        // The transfer tools' route pages: each moves a file's boot-loader
        // frames to or from one device over its route and shows no record
        // in an editor; their start checks, stored choices and transfers are
        // judged by tst_dravic_dialogs, tst_dravic_transfer, tst_pyrelle_pages
        // and tst_pyrelle_transfer.
        exempt("CSerialPortDlg", "the memory transfer over a COM port: a backup's or restore's boot-loader frames, "
                                 "block by block; no record shown in an editor"),
        exempt("CNetworkDlg", "the memory transfer as UDP datagrams to the device itself: a backup's or restore's "
                              "boot-loader frames; no record shown in an editor"),
        exempt("CIndirectDlg", "the memory transfer through an IP-to-serial gateway, which runs it with the device "
                               "behind it; no record shown in an editor"),
        exempt("CIAPComDlg", "the firmware upgrade over a COM port: the image's frames sent; no record shown in an "
                             "editor"),
        exempt("CIAPNetDlg", "the firmware upgrade straight to a device on the local network: the image's frames "
                             "sent; no record shown in an editor"),
        exempt("CIAPIndirectDlg", "the firmware upgrade through an IP-to-bus gateway to the device behind it: the "
                                  "image's frames sent; no record shown in an editor"),
        // The bus monitor.
        exempt("MainWindow", "the developer's bus monitor: logs the frames it receives through its filter and sends "
                             "the one packet typed by hand; no record in an editor (tst_monitorwindow)"),

        exempt("ProjectUploadDlg", "posts a project archive to the server or answers another PC's download request; "
                                   "reads no device"),
    };
}

} // namespace Conformance
