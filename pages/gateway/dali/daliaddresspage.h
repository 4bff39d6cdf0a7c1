#pragma once

#include "daliops.h"
#include "devicepage.h"

class QGridLayout;
class QGroupBox;
class QPushButton;
class QSpinBox;
class ThreadLabel;

// The frame of the DALI tabs that show one short address (1 to 64) of the
// line: the device selector, the address with its channel comment, Read and
// Save. Job 1 reads the firmware and then the address, job 2 reads it again
// (Read, or the address picked in its spin box, a selector), job 3 saves. A
// save goes to the address last read completely, while the spin box shows
// it; otherwise it is refused. An address moved while a job runs is read
// when the job ends.
class DaliAddressPage : public DevicePage
{
    Q_OBJECT

public:
    // The address whose values are shown: read completely and the one the
    // spin box shows (0 otherwise).
    int shownAddress() const;

public slots:
    void pushButtonRead_clicked();
    void pushButtonSave_clicked();
    void setDlgChanged();

protected:
    DaliAddressPage(const char *className, const QString &informationTitle, QWidget *parent);

    enum Jobs { ReadJob = 2, SaveJob = 3 };

    // The page's values of the address (worker thread, after the comment was
    // read); false after a failure it reported.
    virtual bool readValues(int address) = 0;
    virtual void saveValues(int address) = 0;
    // Empties the values (GUI thread, no job running).
    virtual void clearValues() = 0;
    // The comment read: patient on the gateways that answer slowly.
    virtual bool patientCommentRead() const { return false; }

    void clearFields() override;
    void captureInputs(int job) override;

    // The device of the running job as the caps see it.
    Dali::Caps jobCaps() const { return Dali::caps(target().deviceType, target().firmwareVersion); }
    // The address of the running job.
    int jobAddress() const { return addressOfJob; }

    QGroupBox *information;
    // Rows 1 onward are the page's; the buttons go where buttonRow says.
    QGridLayout *informationGrid;
    QSpinBox *spinBoxAddress;
    ThreadLabel *labelChannelComment;
    QPushButton *pushButtonRead;
    QPushButton *pushButtonSave;
    // Places the Read and Save row and closes the layout (constructor of the page).
    void finishLayout(int buttonRow);
    // The editors the address's values fill take no input until an address
    // was read completely (constructor of the page); alsoRead, when set, is
    // what else they wait for (a part of the values read after the rest).
    void keepValuesUntilRead(const QVector<QWidget *> &editors, std::function<bool()> alsoRead = nullptr);

private:
    void readAddress();

    int addressOfJob = 1;
    int completeAddress = 0;
};
