#pragma once

#include "keymodedialogs.h"
#include "keypagespec.h"

#include <QHash>
#include <QVector>
#include <memory>
#include <optional>

class EditFunctionDlg;
class QButtonGroup;
class QContextMenuEvent;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadTableWidget;

// The key pages: a device's keys with number, comment and mode, the commands
// of the selected key, the key dialogs, and copying one key onto another.
// Members differ in data (KeyPageSpec): groups of keys, how keys are
// counted, pictures, the UPB gate, job numbers.
//
// The page keeps the key of what it shows: the group the key table holds and
// the key whose commands are listed. Dialogs, copy and paste use those, never
// the selector as it is now; a selector changed during a job is read at its end.
class KeyPage : public DevicePage
{
    Q_OBJECT

public:
    ~KeyPage() override;

    // The key count a configuration code stands for.
    static int keysOfCode(int code);
    // The types that report their key configuration code.
    static bool hasKeyNumberQuery(int type);

public slots:
    // The firmware is read: members that lay out by it do so here.
    virtual void setDlgChanged() {}
    void textChanged(QString text);
    void editingFinished();
    void clickTypePicked();
    // A click on a key row, as the table brings it: a pick (the base reads it).
    void keyTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonConfirm_clicked();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    virtual void pushButtonComment_clicked();
    void pushButtonMode_clicked();
    virtual void pushButtonPicture_clicked();
    void pushButtonCommand_clicked();
    void pushButtonModeLinking_clicked();
    void pushButtonDimmingAndLED_clicked();
    void pushButtonIRAndOthers_clicked();
    void menuCopyCurrentButtonConfig();
    void menuPasteButtonConfig();

protected:
    KeyPage(const KeyPageSpec &spec, QWidget *parent);

    void contextMenuEvent(QContextMenuEvent *event) override;
    void clearFields() override;
    void captureInputs(int job) override;

    // One shown key: its number in the Key NO. column, its device key number,
    // its mode byte (-1 when the mode reply had none for it).
    struct Key
    {
        int shown = 0;
        int device = 0;
        int mode = -1;
    };

    ThreadComboBox *groupCombo = nullptr;
    ThreadTableWidget *keyTableWidget;
    ThreadTableWidget *commandTableWidget;
    ThreadLabel *labelCurrentKey;
    ThreadLabel *labelCurrentMode;
    ThreadLineEdit *lineEditFrom;
    ThreadLineEdit *lineEditTo;
    ThreadRadioButton *radioButtonSwitch;
    ThreadRadioButton *radioButtonDoubleClick;
    QPushButton *pushButtonComment;
    QPushButton *pushButtonPicture = nullptr;

    int currentKeyRow = -1;
    QStringList keyPictures;
    // Keys per group for the job (worker thread once job 1 has started), and
    // as the key table shows them (GUI thread).
    int keysPerGroup;
    int shownKeysPerGroup;

    // The keys of group, with their pictures when the member has them, into
    // the key table (worker thread); false after a failure it reported.
    virtual bool readKeys(int group);
    // The text of a comment reply.
    static QString commentText(const QByteArray &replyContent);
    // Appends a key's row (worker thread); the rows of a read are shown
    // together, so the key table lays itself out once for them.
    // comment: the reply that brings it (the key's text and, for the comment
    // editor, the bytes the text was read from).
    void addKeyRow(QVector<Key> &read, const Key &key, const QByteArray &comment);
    // Shows the rows the read has made so far, then selects the row kept
    // (or the first) among the keys just read.
    bool selectReadKey(const QVector<Key> &read);
    QString modeName(int mode) const;
    // The device key before the first shown row (GUI thread).
    int groupOffset() const;
    int shownGroupIndex() const { return shownGroup; }
    // The data check of the buttons: keys read, a key selected, its commands read.
    bool keysAndCommandsRead();

private:
    // The key row picked: its commands are read.
    void keyPicked(int row);
    bool readKeyTable();
    void showKeyRows();
    void dropKeyRows();
    bool readSensorKeys();
    bool readKeyCommands(int last);
    bool readCommand(int keyNumber, int n, int offset);
    KeyModes::Kind modeKind() const;
    void paste();
    int selectedMode() const;
    std::unique_ptr<EditFunctionDlg> commandEditor(QWidget *parent) const;
    void startCommandRead(int job, bool tablesStayEnabled);

    const KeyPageSpec spec;

    // Taken on the GUI thread when a job starts.
    struct Inputs
    {
        int group = 0;
        int keyRow = -1;
        int from = 1;
        int to = 5;
        bool doubleClick = false;
        int typeKeyCount = -1;
        QHash<int, QString> modeNames;
    } inputs;

    // What the tables show, written by the job that fills them and read on
    // the GUI thread only while no job runs.
    QVector<Key> keys;
    int shownGroup = 0;
    bool keysRead = false;
    int commandKeyRow = -1;      // the row whose commands are listed
    int commandOffset = 0;
    bool commandsRead = false;

    // The rows a read has made and not yet shown, with the keys read so far
    // (worker thread).
    QVector<QVector<QTableWidgetItem *>> rowsToShow;
    QVector<Key> keysToShow;

    // A key row as the table shows it.
    struct ShownKey
    {
        int rows = -1;
        bool hasMode = false;
        QString mode;
        bool hasNumber = false;
        QString number;
    };
    // The row the job's key read selected, as the table shows it: the
    // command read that follows in the same job takes it from here instead
    // of waiting for the table to answer (worker thread).
    std::optional<ShownKey> keySelectedByRead;

    // The held copy of a key.
    std::unique_ptr<EditFunctionDlg> copiedConfig;
    int copiedMode = 0;
    int copiedKeyRow = 0;
    int copiedFrom = 0;
    int copiedTo = 0;
    bool copiedDoubleClick = false;
};
