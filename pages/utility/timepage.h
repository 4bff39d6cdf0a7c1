#pragma once

#include <QHash>

#include "devicepage.h"
#include "timerecords.h"

class QGridLayout;
class QGroupBox;
class QButtonGroup;
class QLineEdit;
class QLabel;
class QPushButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadDateEdit;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadSpinBox;

// What the Time pages share: the device's date and time (jobs 2 and 3) and,
// on the pages with a location, the location record with its prayer-time and
// daylight-saving settings (job 4), the city lookup through the location
// dialog and the help icon. Job 1 reads the time, then the location, then
// what the page adds (addReadStep after construction).
class TimePage : public DevicePage
{
    Q_OBJECT

public:
    ~TimePage() override;

    // The place chosen in the location dialog: its coordinates and time zone
    // go into the location group, and the Location button shows the city.
    void applyLocation(const QString &country, const QString &city);
    // A coordinate's edit held to its cap (90 or 180 degrees, 59 minutes).
    void capCoordinate(QLineEdit *field);

public slots:
    void setDlgChanged();
    void textChanged(QString text);
    void editingFinished();
    void userDateChanged(const QDate &date);
    void pushButtonGetPCTime_clicked();
    void pushButtonRefresh_clicked();
    void pushButtonLogicModule_clicked();
    void pushButtonLocation_clicked();
    void pushButtonGeographicLocation_clicked();
    void checkBoxPrayerTime_toggled(bool checked);
    void checkBoxPrayerTimeMethod1_toggled(bool checked);
    void radioButtonPrayerTimeMethod3_clicked();

protected:
    TimePage(const char *className, bool withLocation, QWidget *parent);

    // Where the page's own groups go: the first column, below the others.
    void addFirstColumnGroup(QWidget *group);
    void clearFields() override;
    void captureInputs(int job) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool readDeviceTime();
    // The read of job 1 (firstRead), or the one after a save: that one
    // brings what the device holds now, not the read a value is set back to.
    bool readGeographicLocation(bool firstRead = true);
    // The location group as the user left it.
    TimeRecords::Location locationOnPage() const;
    // A radio group that shows no value: none of its radios ticked (GUI thread).
    static void tickNone(ThreadRadioButton *const *radios, int count);

    // Date and time.
    ThreadDateEdit *dateEdit;
    ThreadLabel *weekdayLabel;
    ThreadSpinBox *clock[3];
    QPushButton *getPcTimeButton;
    QPushButton *refreshTimeButton;
    QPushButton *saveTimeButton;
    // Location (null on the date-only page).
    QGroupBox *locationGroup = nullptr;
    ThreadComboBox *latitudeSign = nullptr;
    ThreadLineEdit *latitudeDegrees = nullptr;
    ThreadLineEdit *latitudeMinutes = nullptr;
    ThreadComboBox *longitudeSign = nullptr;
    ThreadLineEdit *longitudeDegrees = nullptr;
    ThreadLineEdit *longitudeMinutes = nullptr;
    QPushButton *locationButton = nullptr;
    QPushButton *saveLocationButton = nullptr;
    ThreadComboBox *timeZoneCombo = nullptr;
    ThreadCheckBox *prayerTimeBox = nullptr;
    ThreadCheckBox *daylightSavingBox = nullptr;
    ThreadSpinBox *shiftDates[4] = {};
    ThreadLabel *sunriseLabel = nullptr;
    ThreadLabel *sunsetLabel = nullptr;
    ThreadLabel *prayerTimesLabel = nullptr;
    QGroupBox *prayerGroups[3] = {};
    ThreadSpinBox *dhuhrBox = nullptr;
    ThreadSpinBox *maghribBox = nullptr;
    ThreadRadioButton *standardAsr = nullptr;
    ThreadRadioButton *hanafiAsr = nullptr;
    ThreadRadioButton *methods[7] = {};
    QButtonGroup *methodGroup = nullptr;
    // Says a method code no radio names, none ticked, until one is clicked.
    QLabel *methodSaid = nullptr;
    ThreadComboBox *fajr6Box = nullptr;
    ThreadComboBox *isha6Box = nullptr;
    ThreadComboBox *fajr7Box = nullptr;
    ThreadComboBox *differenceBox = nullptr;
    QLabel *helpIcon = nullptr;

private:
    void buildLocation(QGridLayout *second);
    // A good clock read (GUI thread): its six bytes are what the device
    // holds, shown as the editors can show them.
    void showTime(const QByteArray &record);
    // The date and time name nothing and take no input until a read fills
    // them (GUI thread): cleared for a read, or their read failed.
    void showNoTime();
    void showLocation(const QByteArray &reply, bool firstRead);
    // The location group names nothing and takes no input until a read
    // fills it (GUI thread): cleared for a read, or its read failed.
    void showNoLocation();
    void saveTime();
    void saveLocation();

    QGridLayout *first;
    int firstRows = 0;
    // The clock's editors: the date, then the hour, minute and second.
    QVector<QWidget *> clockEditors() const;
    // GUI thread, when the clock's save starts: each value the user left
    // alone goes back as the bytes held (a date no calendar has, 31/2, as
    // read), a touched one as the code of what its editor holds; then the
    // weekday of the day the record names.
    QByteArray timeToSave() const;
    // The clock record as the device holds it, read or as last saved (GUI
    // thread); empty while none was read.
    QByteArray timeHeld;
    // Taken on the GUI thread when a save starts.
    QByteArray pendingTime;
    QVector<quint64> pendingTimeSerials;
    QByteArray pendingLocation;
    // The location record as the device holds it (read, or read back after
    // a save; GUI thread).
    QByteArray locationHeld;
    bool locationRead = false;
    // The location's values: their bytes and the editors that show them.
    struct LocationEditor
    {
        TimeRecords::Span bytes;
        QVector<QWidget *> editors;
    };
    QVector<LocationEditor> locationEditors() const;
    // Each editor of the location group and its prayer groups, once.
    QVector<QWidget *> locationInputs() const;
    // GUI thread, when the save starts: the record, and the marks it sends.
    QByteArray locationToSave();
    // The user's mark on editor, or a place or zone chosen over bytes.
    bool locationTouched(QWidget *editor, const TimeRecords::Span &bytes) const;
    QHash<QWidget *, quint64> locationSerials;
    // The values of the location the user chose since it was shown (a time
    // zone picked, a place looked up): they go out whole as chosen.
    QVector<TimeRecords::Span> locationChosen;
    // The device's date and time came: its Save is allowed (GUI thread).
    bool timeRead = false;
};
