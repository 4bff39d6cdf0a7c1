#pragma once

#include "dialogread.h"
#include "mydialog.h"

#include <QVector>

class DeviceInfoBox;
class QCloseEvent;
class QPushButton;
class SliderReadout;
class ThreadCheckBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadSlider;

// The minimum dimming value and the IR receive switches of a panel or wall
// switch, read and written with one pair of operations. The newer layout of
// one switch (9010 from firmware 1.85) has an outside receiver too and a
// byte of its own that is carried from the read to the save.
class EditIRAndOthersDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit EditIRAndOthersDlg(QWidget *parent = nullptr);

    void initDevice();
    void refresh() override;
    void run() override;
    // A value differs from what was last read or saved.
    bool isModified() const;
    bool usesLongLayout() const;

    ThreadSlider *slider() const { return dimmingSlider; }
    ThreadCheckBox *insideReceive() const { return insideBox; }
    ThreadCheckBox *outsideReceive() const { return outsideBox; }
    ThreadGroupBox *remoteFunction() const { return remoteBox; }
    QString percentText() const;

public slots:
    void pushButtonOk_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool closeKeptForChanges() override;

private:
    enum { readJob = 1, saveJob = 2 };
    struct Values
    {
        int dimming = 0;
        bool inside = false;
        bool outside = false;
    };

    // Where each value stands in the record after the status, by layout.
    struct Layout
    {
        int length;
        int dimming;
        int inside;
        int outside;   // -1: none
    };
    Layout layout() const;

    // The controls the user edits, each with its own mark.
    QVector<QWidget *> editors() const;
    void showValues(const Values &values);
    void readStatus();
    void saveStatus();

    DeviceInfoBox *generalBox;
    ThreadSlider *dimmingSlider;
    ThreadLabel *percentLabel;
    SliderReadout *dimmingReadout = nullptr;
    ThreadGroupBox *remoteBox;
    ThreadCheckBox *insideBox;
    ThreadCheckBox *outsideBox;
    QPushButton *pushButtonOk;
    QPushButton *pushButtonExit;

    bool longLayout = false;   // fixed at initDevice
    // A save needs the device's values first; till then the controls take
    // no input.
    DialogRead statusRead;
    // The record as last read or saved: a value left as shown goes back as
    // these bytes (a minimum past the slider's 50, a flag other than 1, the
    // long layout's carried byte).
    QByteArray heldRecord;
    QByteArray saveContent;    // taken when Save starts
    QVector<quint64> saveSerials;   // the controls' marks then
};
