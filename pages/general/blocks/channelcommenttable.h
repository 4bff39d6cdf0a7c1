#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>

class DevicePage;
class MultiListCtrl;
class QGroupBox;
class QTableWidgetItem;

// The "Channel Comment" group of output modules: a row per channel with the
// comment the device keeps (20 bytes of UTF-8) and the room the channel's
// light has in the app project. Job 1 reads the channels one by one and
// stops at the first that does not answer; the save sends the comments the
// user edited, then rewrites the light rows of the listed channels in one
// transaction (none is touched when a comment did not go through); a light
// of a channel the table does not list is not the table's and stays.
class ChannelCommentTable : public QObject
{
    Q_OBJECT

public:
    struct Layout
    {
        int channels = 1;
        int saveJob = 0;
        int lightType = 0;
        int commentWidth = 350;
        // Room 0 (the homepage) may be chosen; the rooms then in id order.
        bool roomZero = false;
    };

    ChannelCommentTable(DevicePage *page, Layout layout);

    QGroupBox *group() const { return box; }
    MultiListCtrl *table() const { return rows; }

public slots:
    void channelCommentTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void pushButtonChannelComment_clicked();

private:
    struct Row
    {
        int channel = 0;
        QString comment;
        int roomId = -1;
        bool edited = false;
        bool roomEdited = false;
    };

    void clear();
    bool read();
    void save();
    // Clears the comment marks of the rows written (from the job).
    void unmark(const QVector<int> &written);

    DevicePage *page;
    Layout layout;
    QGroupBox *box;
    MultiListCtrl *rows;
    // The comment bytes the device holds, as the last read or good save left
    // them (the job writes them, the GUI thread reads them while no job runs).
    QVector<QByteArray> readBytes;
    bool complete = false;
    QVector<Row> pending;
};
