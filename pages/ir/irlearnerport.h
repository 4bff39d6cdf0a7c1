#pragma once

#include <QByteArray>
#include <QString>

class MyDialog;
class QComboBox;
class QPushButton;
class QVBoxLayout;
class QWidget;
class ThreadComboBox;

// What the IR Learner window's pages share of the COM-port learner: the
// port's settings, its close from the job that used it, the port list and
// the code text of the library ("0A 1B 2C").
namespace IrLearnerPort {

// GUI thread: opens the global serial port at 9600 baud, 8 data bits, even
// parity, 1 stop bit.
bool open(const QString &portName);
// From the job that used the port: the port is closed in its own thread, so
// the close never races with its reception. A port opened again since (a new
// press of a button) is left open.
void closeFromJob();

// The group that chooses the port: "COM Port:", the list and "Rescan" on one
// row, added to outer under title.
struct PortGroup
{
    ThreadComboBox *list;
    QPushButton *rescan;
};
PortGroup addPortGroup(QVBoxLayout *outer, const QString &title, QWidget *page);
// The learner pages' buttons: at least 200 wide.
QPushButton *wideButton(const QString &text, QWidget *parent);

// Clears the list and adds the name of every serial port present, none chosen.
void scanComPorts(QComboBox *list);

// Upper-case hexadecimal pairs joined by single spaces.
QString codeText(const QByteArray &code);
// The bytes of a code text read at spaces. False (out empty) when the text
// holds more bytes than one learner frame carries.
bool codeBytes(const QString &text, QByteArray *out);

// GUI thread, the page's checks before the learner is used, each false after
// the page's message: a port is chosen; the chosen port opens.
bool portChosen(MyDialog *page, const QComboBox *ports);
bool openChosen(MyDialog *page, const QComboBox *ports);
// Before a code is sent: a port chosen, a code shown (else emptyText) that one
// frame carries (else failedText: nothing is sent), no job of the page
// running, the port open; then the code's bytes go to out.
bool openForSend(MyDialog *page, const QComboBox *ports, const QString &text, const QString &emptyText,
                 const QString &failedText, QByteArray *out);

// Worker thread: sends the code to the learner (3 tries of 2000 ms) and
// closes the port; true when the learner acknowledged it.
bool sendCode(const QByteArray &code);

} // namespace IrLearnerPort
