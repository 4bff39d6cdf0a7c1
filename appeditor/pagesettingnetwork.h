#pragma once

#include "networkmodule.h"
#include "projectdialog.h"

#include <QByteArray>
#include <QHostAddress>

#include <functional>

class QButtonGroup;
class QtMaterialCheckBox;
class QtMaterialComboBox;
class QtMaterialFlatButton;
class QtMaterialLabel;
class QtMaterialLineEdit;
class QtMaterialRadioButton;

// "Network Setting": how the phone app of the current project reaches the
// installation (the network row of the project): the network module's
// address, MAC and password, the server style and address or domain, and the
// app's options. Job 1 switches the current project from the combo box at the
// top; job 2 reads a module's server settings after a device join; job 3
// writes them to the module and stores the page once the module took them.
class PageSettingNetwork : public ProjectDialog
{
    Q_OBJECT

public:
    PageSettingNetwork(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    // What the page stores: the form as it was when the save began.
    struct Form
    {
        QString subnetText;
        QString deviceText;
        QString mac;
        QString password;
        QString server;       // the server combo's text (an alias or an address)
        QString domain;
        QString domainByRouter;
        bool mobileNetwork = false;
        int priority = 1;     // 1 Auto, 2 New, 3 Old
        int priorityServer = 0; // 1 UDP
        int style = 0;        // 0 Disable, 1 Server IP, 2 Domain
    };
    Form takeForm() const;
    // Stores the form in the network row and the MAC list, in one
    // transaction; false when the database refused.
    static bool saveNetworkSettings(const Form &form);

    // Asked before a save; true with synchronize set for a save that also
    // writes the module. The confirmation box by default.
    std::function<bool(bool &synchronize)> confirmSave;

    bool isJoinArmed() const { return joinArmed; }
    quint16 moduleServerPort() const { return serverPort; }

public slots:
    void dataIsComming(QByteArray recv_data);
    void slotsUpdateConfig(uchar style, QString server_ip, QString password, QString domain_name);
    void slotsPageEnter();
    void comboBoxChange(int index);
    void radioButtonServerStyle_clicked();
    void labelSearch_pressed();
    void pushButtonSave_clicked();

protected:
    void run() override;
    void setBusy(bool busy) override;
    // Job 3 writes the module's server settings.
    // Job 1 moves the working tables to the project picked: a write of the
    // user's, which a close or another job lets end whole.
    bool jobSaves(int number) const override { return number == 1 || number == 3; }

private slots:
    void switchFinished(bool switched);
    void synchronized();
    void portRead(int port);
    void passwordRead(const QString &shown, const QByteArray &bytes);

private:
    void startJob(int number);
    void takePendingJoin();
    // A module's announcement taken: its address and MAC fill the form and
    // job 2 reads its server settings (after a job running now).
    void takeJoin(const QByteArray &recv_data);
    void showServer(const QString &address);

    bool joinArmed = false;
    // A join announced while a job ran, taken when it ends.
    QByteArray pendingJoin;
    // A pending join taken while the page was not shown, taken again as it is entered.
    QByteArray joinedAway;
    quint16 serverPort = 6000;
    // The module's port came from the module (job 2 or job 3's own read).
    bool portKnown = false;
    // The module the port and the password were read from: they stand for
    // no other address the fields come to show.
    int knownSubnet = -1;
    int knownDevice = -1;
    void forgetModuleRead();
    bool readFromShownModule() const;
    // The password the module gave (job 2) and what the page showed of it.
    QString modulePasswordShown;
    QByteArray modulePasswordBytes;
    QString previousProject;
    QString selectedProject;
    // Taken when a job starts, for the worker thread.
    int targetSubnet = 0;
    int targetDevice = 0;
    Form jobForm;
    ServerSettings jobServer;
    QByteArray jobPasswordBytes;

    QtMaterialLabel *labelSearch;
    QtMaterialFlatButton *pushButtonSave;
    QtMaterialComboBox *comboBoxProject;
    QtMaterialLineEdit *lineEditSubnetId;
    QtMaterialLineEdit *lineEditDeviceId;
    QtMaterialComboBox *comboBoxMac;
    QtMaterialLineEdit *lineEditPassword;
    QtMaterialRadioButton *radioButtonDisable;
    QtMaterialRadioButton *radioButtonServerIp;
    QtMaterialRadioButton *radioButtonDomain;
    QtMaterialComboBox *comboBoxServerIp;
    QtMaterialComboBox *comboBoxDomain;
    QtMaterialLineEdit *lineEditDomainByRouter;
    QtMaterialCheckBox *switchMobileNetwork;
    QtMaterialRadioButton *radioButtonAuto;
    QtMaterialRadioButton *radioButtonNew;
    QtMaterialRadioButton *radioButtonOld;
    QtMaterialRadioButton *radioButtonTcp;
    QtMaterialRadioButton *radioButtonUdp;
};
