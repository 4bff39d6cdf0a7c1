#pragma once

#include "channeldialog.h"

// Whether the device switches each channel off again by itself, and after
// how long: seconds up to 180 or one of six minute steps. The dialog reads
// the setting and the channel comments from the device when it opens; only a
// whole read is shown and may be saved. A flag or time the user did not
// change goes back as the byte read.
class ChannelAutoReleaseDlg : public ChannelDialog
{
    Q_OBJECT

public:
    explicit ChannelAutoReleaseDlg(ChannelPage *page);

    void loadHeader();
    void refresh() override;

    // The time code of a channel as its type and time texts, and back.
    static QPair<QString, QString> timeTexts(int code);
    static int timeCode(const QString &type, const QString &time);

public slots:
    void pushButtonOk_clicked() override;
    void autoReleaseTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged(int column, int index);
    void cellWidgetComboBoxPicked(int column, int index);
    void cellWidgetTextCommitted(int column, QString value);

protected:
    void captureInputs(int job) override;

private:
    struct Channel
    {
        int flag = 0;
        int code = 0;
        QStringList texts;   // number, comment, release, type, time
    };
    void read();
    void save();
    void openTimeEditors(int row);
    void openTimeEditor(int row);

    QVector<Channel> loaded;     // GUI thread: the rows as read, then as saved
    bool readDone = false;       // GUI thread: the rows show a whole good read
    QVector<Channel> reading;    // the read job's own
    QVector<Channel> sending;    // the save job's own
};
