#pragma once

#include "devicepage.h"

#include <QStringList>
#include <QVector>

class MultiListCtrl;
class QListWidget;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// What a panel message page is: how many text fields a message has and how
// wide each is, whether the panel keeps a picture per message, and whether
// the messages are edited in place in the list (a room per row) and saved
// all at once.
struct MessagePageSpec
{
    const char *className;
    int lines;
    int lineWidth;
    bool pictures = false;
    bool inPlace = false;
    // The block of groups against the empty column beside it.
    int widthShare = 1;
};

// The panel message pages: 16 messages read one by one (job 1), the selected
// one edited and saved (job 2) and registered in the project as a universal
// switch of the panel in its room; on panels with pictures, each message's
// picture chosen from the gallery (job 3).
//
// The page keeps what the panel holds: each message's record as read or
// saved, and its texts. A save sends a message only when the user typed in
// it; a text left as read goes back as its raw bytes.
class MessagePage : public DevicePage
{
    Q_OBJECT

public:
    static const QString contentEmpty;

    int selectedRow() const { return selectedMessage; }
    // The texts of row r as the panel holds them (GUI thread, no job running).
    QStringList storedTexts(int row) const { return texts.value(row); }
    // The picture numbers as last read or saved.
    QVector<int> pictures() const { return pictureNumbers; }

public slots:
    void setDlgChanged() {}
    void messageTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void pushButtonMessage_clicked();
    void pushButtonMore_clicked();
    void pushButtonApply_clicked();

protected:
    MessagePage(const MessagePageSpec &spec, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;

    ThreadTableWidget *messageTableWidget;
    MultiListCtrl *editTable = nullptr;
    QVector<ThreadLineEdit *> lineEdits;
    ThreadComboBox *comboBoxRoom = nullptr;
    QPushButton *pushButtonMessage;
    ThreadLabel *labelPicture = nullptr;
    ThreadLabel *labelPictureName = nullptr;
    QListWidget *listWidgetPreview = nullptr;
    QPushButton *pushButtonMore = nullptr;
    QPushButton *pushButtonApply = nullptr;

private:
    // One message as the save job takes it.
    struct Message
    {
        int row = -1;
        int number = 0;
        QStringList texts;
        int room = -1;
        // What the panel holds for it.
        QByteArray raw;
        // Whether the user changed the text (any line, and each line) or
        // picked the room (the marks taken with them, to clear after a good
        // save).
        bool textEdited = false;
        QVector<bool> linesEdited;
        bool roomEdited = false;
        QVector<quint64> marks;
    };

    // A line the user left alone (edited: per line) goes back as the bytes
    // the panel holds (raw), a touched one as the code of its text.
    QByteArray recordOf(int number, const QStringList &lines, const QVector<bool> &edited,
                        const QByteArray &raw) const;
    QStringList linesOf(const QByteArray &record) const;
    bool readPictureTable();
    bool readMessages();
    bool saveMessage(const Message &message);
    void saveSelected();
    void saveAll();
    void savePicture();
    // Row's texts and picture in the editors, the room combo on room when it
    // holds it (GUI thread).
    void showMessage(int row, int room);
    // The messages came whole and one of them shows (quiet), or else it says so.
    bool messagesShown() const;
    bool messagesRead();
    void openRowEditors(int row);

    const MessagePageSpec spec;
    // Written by the jobs (through queued calls), read while no job runs.
    QVector<QStringList> texts;
    QVector<QByteArray> records;
    QVector<int> pictureNumbers;
    int selectedMessage = -1;
    // The room ids of the edited row's room editor, "N/A" first.
    QVector<int> editorRooms;

    // Taken on the GUI thread when a save starts.
    QVector<Message> pending;
    int pendingPictureRow = -1;
    int pendingPicture = 0;
    QVector<int> pendingNumbers;
    // The row a read selects when it completes.
    int shownAtRead = -1;
    bool openingEditors = false;
};

// The 4.3-inch colour panel: three lines and a picture per message.
class MessageTemplate0 : public MessagePage
{
    Q_OBJECT
public:
    explicit MessageTemplate0(QWidget *parent = nullptr);
};

// The touch panels with three lines a message and no pictures.
class MessageTemplate1 : public MessagePage
{
    Q_OBJECT
public:
    explicit MessageTemplate1(QWidget *parent = nullptr);
};

// The AC panel: two lines a message.
class MessageTemplate2 : public MessagePage
{
    Q_OBJECT
public:
    explicit MessageTemplate2(QWidget *parent = nullptr);
};

// The thermostat keypad: one text of 20 bytes a message, edited in the list
// with a room per row, every row saved and registered at once.
class MessageTemplate3 : public MessagePage
{
    Q_OBJECT
public:
    explicit MessageTemplate3(QWidget *parent = nullptr);
};
