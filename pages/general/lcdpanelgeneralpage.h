#pragma once

#include "generalpage.h"

#include <atomic>

class ColourRows;
class QPushButton;
class ThreadGroupBox;

// The colour-LCD touch panel: its colour themes (the theme combo reads a
// theme, job 5; job 6 saves the shown one), its LED luminance record (job 7;
// a read value the page had to correct is written back at the end of
// job 1), its IR emitter method (firmware 3.2 on, job 8, reported to the
// window), and the dialogs of its screen pages.
class GeneralTemplate9 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate9(QWidget *parent = nullptr);
    // Job 1 puts back a record it corrected to show it.
    bool readWritesBack(int number) const override { return number == 1; }

    static bool hasPages(const DeviceState &device);
    static bool hasTouchType(const DeviceState &device);
    static bool hasLockPages(const DeviceState &device);
    static bool hasIrEmitterType(const DeviceState &device);
    // Whether the pages group is the newer "Pages Show".
    static bool showsPages(const DeviceState &device);
    // The record as the page shows it: values it cannot show become those
    // it does; corrected is set when a limit or the dim delay had to change.
    static QByteArray shownLuminance(const QByteArray &record, bool touchType, bool *corrected);

    Block &backColourBlock() const { return *back; }
    Block &luminanceBlock() const { return *luminance; }
    Block &irBlock() const { return *ir; }
    ThreadComboBox *themes() const { return themeCombo; }
    ThreadCheckBox *useBox() const { return use; }
    ThreadGroupBox *pagesGroup() const { return pages; }
    ThreadGroupBox *lockPagesGroup() const { return lockPages; }

public slots:
    void setDlgChanged() override;
    void pushButtonPagesSetting_clicked();
    void pushButtonLockPages_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

private:
    bool readThemes();
    bool writeBackCorrected();
    void reportIrMethod(const QByteArray &record);

    Block *back;
    Block *luminance;
    Block *ir;
    ThreadComboBox *themeCombo;
    ThreadCheckBox *use;
    ColourRows *colours;
    ThreadGroupBox *pages;
    QPushButton *pagesButton;
    ThreadGroupBox *lockPages;
    QWidget *touchCaption;
    // The theme the job reads, and whether it is job 1's first reads.
    int readTheme = 0;
    bool initialRead = false;
    // The last read of the back colours, both themes of job 1 included, came
    // whole: a failed second read leaves the first theme's record unsaved.
    std::atomic<bool> themesRead{false};
    // Written by job 1's luminance read, sent back at its end.
    bool corrected = false;
    QByteArray correctedRecord;
};
