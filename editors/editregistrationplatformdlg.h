#pragma once

#include "mydialog.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class DeviceInfoBox;
class HttpClient;
class QCloseEvent;
class QPushButton;
class QTableWidgetItem;
class QTimer;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLineEdit;
class ThreadTableWidget;

// The app accounts registered on a gateway: the list read over HTTP from the
// registration server the gateway's page names, changes written to the
// gateway over the bus (the security-verify switch, one account added or
// changed, one deleted).
class EditRegistrationPlatformDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit EditRegistrationPlatformDlg(QWidget *parent = nullptr);
    ~EditRegistrationPlatformDlg() override;

    // Set by the opener before initDevice.
    QString serverHost;      // IP address or domain name of the server
    QByteArray macAddress;   // the gateway's 8 MAC bytes as it sent them
    // How long the list request may go unanswered before it is given up.
    int replyTimeoutMs = 10000;

    static constexpr quint16 serverPort = 6001;

    // What the gateway page's "Register" button checks before it opens the
    // dialog (GUI thread): whether it opens, with which server host (an
    // alias of the server table stands for its address), or the message it
    // shows instead; some old firmware has no registration at all, and the
    // button then does nothing and says nothing.
    struct Opening
    {
        bool opens = false;
        QString host;
        QString refusal;
    };
    static Opening opening(int deviceType, float firmwareVersion, bool macRead, bool byStaticIp,
                           const QString &serverField, const QString &domainField);

    void initDevice();
    void refresh() override;
    void run() override;
    bool isRequestPending() const { return requestPending; }
    // Something typed or ticked that is not saved yet.
    bool isModified() const;

    // The list request's address: nothing in the host can reach the path,
    // the port or credentials; empty when the host is no host name.
    static QUrl listUrl(const QString &host);
    // {"mac":"xx_xx_..."}, as the server keys its gateways.
    static QByteArray listRequestBody(const QByteArray &mac);

    ThreadCheckBox *securityVerify() const { return securityVerifyBox; }
    ThreadTableWidget *registrationTable() const { return tableWidget; }
    ThreadLineEdit *tokenEdit() const { return lineEditToken; }
    ThreadLineEdit *nameEdit() const { return lineEditName; }
    ThreadComboBox *freezeCombo() const { return comboBoxFreeze; }
    QPushButton *securityVerifySaveButton() const { return pushButtonSecurityVerify; }

public slots:
    void pushButtonSecurityVerify_clicked();
    void pushButtonAccount_clicked();
    void pushButtonDelete_clicked();
    void pushButtonReset_clicked();
    void registrationTableWidgetItemClicked(QTableWidgetItem *item);
    void slotsReplyFinished(QByteArray data);
    void slotsReplyErrorString(QString errorString);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool closeKeptForChanges() override;

private:
    // The token editor holds six decimal digits; else the message is shown.
    bool tokenAccepted();
    enum { verifyJob = 1, accountJob = 2, deleteJob = 3 };
    enum Action { SaveVerify = 1, SaveAccount = 2, DeleteAccount = 3 };

    void createHttpClient();
    void replyTimedOut();
    void endRequest();
    void clearDisplay();
    void showVerify(bool checked);
    void startJob(int number);
    QByteArray requestContent(Action action) const;
    // One 0x201C request of the job; true when the gateway took it.
    bool sendAction(const QByteArray &content, const QString &timeoutText, const QString &failedText);
    void appendRow(const QString &token, const QString &name, bool frozen);
    QString freezeText(bool frozen) const;

    DeviceInfoBox *generalBox;
    ThreadCheckBox *securityVerifyBox;
    QPushButton *pushButtonSecurityVerify;
    ThreadTableWidget *tableWidget;
    ThreadLineEdit *lineEditToken;
    ThreadLineEdit *lineEditName;
    ThreadComboBox *comboBoxFreeze;
    QPushButton *pushButtonAccount;
    QPushButton *pushButtonDelete;
    QPushButton *pushButtonReset;

    HttpClient *httpClient = nullptr;
    QTimer *replyTimer;
    bool requestPending = false;
    bool verifyShown = false;     // the switch as last read or saved
    bool accountEdited = false;   // the account editors hold unsaved input
    // The token of the row last clicked, whole (the editor would cut a long
    // one to six characters); null once a token is typed or reset.
    QString rowToken;
    QByteArray jobContent;        // taken when a button starts its job
};
