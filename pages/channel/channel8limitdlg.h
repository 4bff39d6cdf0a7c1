#pragma once

#include "devicepage.h"
#include "dialogread.h"

class ThreadLineEdit;

// The limits of channel 8 of one dimmer model. A save sends the whole lists:
// channels 1 to 7 go back with the limits read for them.
class Channel8LimitDlg : public DevicePage
{
    Q_OBJECT

public:
    explicit Channel8LimitDlg(QWidget *parent = nullptr);
    ~Channel8LimitDlg() override;

    void refresh() override;
    ThreadLineEdit *fromField() const { return from; }
    ThreadLineEdit *toField() const { return to; }

public slots:
    void textChanged(QString text);
    void editingFinished();
    void pushButtonOk_clicked();

protected:
    void captureInputs(int job) override;

private:
    void readLimits();
    void saveLimits();

    ThreadLineEdit *from;
    ThreadLineEdit *to;
    // GUI thread: the lists as read; the save job's copies.
    QByteArray lowest;
    QByteArray highest;
    QByteArray sendLowest;
    QByteArray sendHighest;
    // A field the user typed into; one left alone goes back as read, also a
    // limit above 100 that it shows as 100.
    bool fromEdited = false;
    bool toEdited = false;
    // Both lists read whole: till then the fields take no input.
    DialogRead limitsRead;
};
