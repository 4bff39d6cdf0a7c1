#pragma once

#include "infopage.h"

class MediaManualRemoteItem;
class QtMaterialGroupBox;

// "Manual Remote": the buttons of one manual remote of a room (entered with
// the remote's kind and the room id), each with its target and channel
// value(s). Save leaves the room's rows of that kind in tbl_project_tv one
// per complete button or set favourite slot, each written over the row of
// its button and slot.
class PageRoomManagerMediaManualRemote : public InfoPage
{
    Q_OBJECT

public:
    PageRoomManagerMediaManualRemote(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    QList<MediaManualRemoteItem *> tiles() const;

public slots:
    void pushButtonSave_clicked();

protected:
    void resetForm() override;
    bool readEntry() override;

private:
    QtMaterialGroupBox *panel;
};
