#pragma once

#include "generalpage.h"

#include <QStringList>
#include <QVector>

#include <atomic>

class ColorButton;
class QGroupBox;
class QRadioButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLineEdit;

// The colour TFT touch panels: the screen's colour theme and its three
// colours, the display settings (jump page, times, LED and button limits),
// and the dialogs of the pages the main screen shows and of the locked
// pages. Job 1 reads the theme in use, the display settings and the main
// pictures, then writes back display settings it had to correct.
class GeneralTemplate19 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate19(QWidget *parent = nullptr);
    // Job 1 puts back a record it corrected to show it.
    bool readWritesBack(int number) const override { return number == 1; }
    // The firmware from 5.0 of the panel 32812 keeps no theme and no page lists.
    static bool hasThemes(const DeviceState &device);
    static bool hasMood(const DeviceState &device);
    static bool hasButtonLimits(const DeviceState &device);
    const QStringList &pictures() const { return mainPictures; }
public slots:
    void setDlgChanged() override;
    void pushButtonBackColor_clicked();
    void pushButtonPagesShow_clicked();
    void pushButtonPagesLock_clicked();
protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;

    bool warnOfOldFirmware();
    // follow: a reply whose colours are not of the theme in use is read again
    // for that theme, at most followUps times.
    bool readBackColour(int theme, bool follow, int followUps = 1);
    bool readMainPicture();
    bool writeBackCorrectedDisplay();
    void saveBackColour();
    void chooseColour(int row);
    void recolour(int row);
    // The combo's index for the theme held (-1 when it has none).
    int heldThemeIndex() const;

    QGroupBox *themeGroup;
    ThreadComboBox *themeCombo;
    ThreadCheckBox *useBox;
    QVector<QVector<ThreadLineEdit *>> colourEdits;
    QVector<ColorButton *> colourButtons;
    Block *display;
    QVector<QRadioButton *> jumpPages;
    QVector<QWidget *> buttonLimitRow;
    QGroupBox *pagesShowGroup;
    QGroupBox *pagesLockGroup;

    // Written by jobs, read on the GUI thread while none runs.
    QStringList mainPictures;
    bool coloursRead = false;
    // The theme byte the device holds (last read or saved): a theme the
    // combo cannot show goes back as it came while the combo is untouched.
    int themeHeld = -1;
    std::atomic<bool> displayNeedsSave{false};
    // The warning of old firmware is given once for each device chosen.
    std::atomic<bool> warningArmed{true};
    QString warnedDevice;
    // Taken when a job starts.
    int pendingTheme = 0;
    QByteArray pendingColours;
    // The theme's mark as the colour save took it (GUI thread).
    quint64 themeSerial = 0;
};
