#pragma once

#include "devicepage.h"

class MultiListCtrl;
class QPushButton;
class QTableWidgetItem;

// What tells the two channel comment tabs apart: the newer gateways answer a
// comment read slowly and are asked more patiently.
struct DaliChannelCommentVariant
{
    const char *className;
    bool patientCommentRead;
};

// The Channel Comment tab: the 64 channels of the line with their comments
// and rooms. Save writes the changed comments and rebuilds the project
// lights of the channels shown, after asking the gateway which channels have
// a device and of which kind.
class DaliChannelCommentPage : public DevicePage
{
    Q_OBJECT

public:
    MultiListCtrl *table() const { return channelCommentTableWidget; }

public slots:
    void setDlgChanged();
    void pushButtonComment_clicked();
    void channelCommentTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);

protected:
    DaliChannelCommentPage(const DaliChannelCommentVariant &variant, QWidget *parent);
    ~DaliChannelCommentPage() override;

    void clearFields() override;
    void captureInputs(int job) override;

    MultiListCtrl *channelCommentTableWidget;
    QPushButton *pushButtonComment;

private:
    enum { SaveJob = 2 };
    struct Row
    {
        int channel = 0;
        QString comment;
        int room = -1;
        // The user edited the comment cell since the read or save.
        bool edited = false;
        // The user picked the room since the read or save.
        bool roomEdited = false;
    };

    bool readChannelComments();
    void appendRow(const Row &row, const QString &roomName);
    void save();

    const DaliChannelCommentVariant variant;
    // The comments as read, one per row (fewer when a read stopped early;
    // jobs only).
    QStringList readComments;
    QStringList roomIds;
    QVector<Row> rows;
    // Every channel's comment came (GUI thread): Save is refused before.
    bool commentsRead = false;
};

class DaliChannelCommentTemplate0 : public DaliChannelCommentPage
{
    Q_OBJECT
public:
    explicit DaliChannelCommentTemplate0(QWidget *parent = nullptr);
};

class DaliChannelCommentTemplate1 : public DaliChannelCommentPage
{
    Q_OBJECT
public:
    explicit DaliChannelCommentTemplate1(QWidget *parent = nullptr);
};
