#pragma once

#include "devicepage.h"
#include "scheduleeditor.h"

#include <QVector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class SliderReadout;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadTableWidget;

// The "Light Schedule" tab with one row per schedule, of colour lights:
// every schedule the device holds, grouped by channel in ascending order and
// in arrival order within a channel, each with a brightness level, a colour
// temperature with a level, or a colour: an HSL colour whose lightness is the
// level (ten-byte records), or an RGBW colour beside the level (twelve-byte
// records). A member either numbers a schedule itself (Save under "Schedule
// 1" to "4") or lets the page take the channel's first free number (Add,
// Modify, Reset), up to the number the device reports.
//
// Save, Modify and Delete act on the (channel, schedule) of the row the
// editor shows, whatever a header sort did to the rows.
class ScheduleListPage : public DevicePage
{
    Q_OBJECT

public:
    enum class Numbering { ByRadioButton, FirstFree };
    // The third light setting, and with it the record: HSL in two colour
    // bytes, or red, green, blue and white (percent) in four.
    enum class Colour { Hsl, Rgbw };

    struct Member
    {
        const char *className = "";
        Numbering numbering = Numbering::ByRadioButton;
        int channelLimit = 255;
        Colour colour = Colour::Hsl;
    };

    // What the page shows of one schedule.
    struct Row
    {
        int channel = 0;
        int schedule = 0;   // 1 first
        QString comment;
        QStringList texts;  // columns 3 to 7
    };

    ScheduleListPage(const Member &member, QWidget *parent);
    ~ScheduleListPage() override;

    void run() override;
    // Every job but the first read writes: a save or add, a modify, a delete.
    bool jobSaves(int number) const override { return (number >= 2 && number <= 4) || DevicePage::jobSaves(number); }

    // Columns 3 to 7 of a record.
    static QStringList rowTexts(const LightScheduleRecord &record, Colour colour = Colour::Hsl);
    // The lowest schedule number the channel does not use, 0 when it has limit of them.
    static int nextFreeScheduleNo(const QVector<LightScheduleRecord> &records, int channelIndex, int limit);
    int schedulesPerChannel() const { return shown.limit; }
    // The colour form's colour, as the colour dialog would give it.
    void pickColour(const QColor &colour);

public slots:
    void setDlgChanged() {}
    void scheduleTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonSchedule_clicked();
    void pushButtonAdd_clicked();
    void pushButtonModify_clicked();
    void pushButtonDelete_clicked();
    void onDeleteSelected();
    void pushButtonReset_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadTableWidget *scheduleTable;
    QGroupBox *configGroup;
    QLineEdit *channelEdit;
    QVector<QRadioButton *> scheduleButtons;
    ScheduleEditor *editor;
    QRadioButton *brightnessForm;
    QRadioButton *temperatureForm;
    QRadioButton *colourForm;   // "HSL" or "RGBW"
    QSlider *brightnessSlider;
    QLabel *brightnessLabel;
    QSlider *temperatureSlider;
    QLabel *temperatureLabel;
    QLabel *colourSwatch;
    QSlider *whiteSlider = nullptr;   // RGBW only
    QLabel *whiteLabel = nullptr;
    SliderReadout *brightnessReadout = nullptr;
    SliderReadout *temperatureReadout = nullptr;
    SliderReadout *whiteReadout = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *modifyButton = nullptr;
    QPushButton *deleteButton;

private:
    struct Model
    {
        QVector<LightScheduleRecord> records;
        QVector<Row> rows;
        int limit = 255;
        // The device's channel count, from its last schedule reply.
        int channels = 0;
        // Every packet and comment came: the numbers in use are known.
        bool read = false;
        // The row the editor shows: channel and schedule number, 0 for none.
        int keyChannel = 0;
        int keySchedule = 0;
    };
    struct Inputs
    {
        ScheduleEditor::Values time;
        int channel = 0;
        int schedule = 0;   // the radio button's number
        int form = 0;       // 0 brightness, 1 temperature, 2 the colour
        int brightness = 0;
        int temperature = 0;
        int colourLevel = 0;
        int colourHue = 0;
        int colourSaturation = 0;
        int red = 0, green = 0, blue = 0, white = 0;
        // Whether the user touched the level or the colour since the record
        // was shown: untouched, it goes back as the bytes held.
        bool levelTouched = false;
        bool colourTouched = false;
    };
    enum class Outcome { None, Read, ReadCut, Changed, Added, Deleted };

    bool readSchedules();
    bool write(const QByteArray &record);
    void saveJob(bool byRadio);
    void modifyJob();
    void deleteJob();
    LightScheduleRecord edited(int channel, int schedule) const;
    // The wire record of an edit: what was left as shown goes back as read.
    QByteArray wireOf(const LightScheduleRecord &record) const;
    // The light setting's editors, whose user's marks tell what was touched:
    // the form and what sets the level, the form and what sets the colour.
    QVector<QWidget *> levelEditors() const;
    QVector<QWidget *> colourEditors() const;
    bool checkEdit(bool modify);
    void install(const Model &model, Outcome outcome);
    void fillTable();
    int tableRow(int channel, int schedule) const;
    void showKey(int channel, int schedule);
    void resetEditor();
    void applyForm();
    void showColour(const LightScheduleRecord &record);
    void setSwatch(const QColor &colour);
    int inputChannel() const;
    ScheduleLayout layout() const;
    // A record as the page holds it once read: from a reply or from the
    // bytes a Save sent alike.
    static LightScheduleRecord asRead(LightScheduleRecord record);

    Member member;
    Model shown;
    Model work;
    Inputs inputs;
    Outcome outcome = Outcome::None;
    int generation = 0;
    int jobGeneration = 0;
    // The picked colour: HSL (240 scale, lightness as a level) or RGB percent.
    int colourLevel = 0;
    int colourHue = 0;
    int colourSaturation = 0;
    int red = 0, green = 0, blue = 0;
};
