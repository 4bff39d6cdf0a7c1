#pragma once

#include "daliops.h"
#include "devicepage.h"

#include <QTimer>

#include <array>
#include <atomic>

class QGroupBox;
class QPushButton;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadPushButton;
class ThreadSlider;

// The Control tab of a DALI gateway: the 64 short addresses of the line as a
// grid coloured by device kind, a target (one device, a group or broadcast)
// with its control and status boxes, the selected device's comment and room
// and its colour test, and the scans and readdressing of the whole line.
class DaliControlDlg : public DevicePage
{
    Q_OBJECT

public:
    explicit DaliControlDlg(QWidget *parent = nullptr);
    ~DaliControlDlg() override;

    static const QString styleEmpty;
    static const QString styleCommon;
    static const QString styleColorTemperature;
    static const QString styleRgbw;
    static const QString styleSelected;
    static const QString &styleOfKind(int kind);

    void setBusy(bool busy) override;
    void refresh() override;
    // The scans that give addresses, the clear, a control or a delete sent,
    // the comment and the scene test: each changes the gateway or its lamps.
    bool jobSaves(int number) const override;

    const Dali::DeviceList &information() const { return daliInformation; }
    const Dali::DeviceList &foundDevices() const { return newDevices; }
    int targetAddress() const { return daliAddress; }
    ThreadPushButton *deviceButton(int index) const { return pushButtonDaliDevice[size_t(index)]; }
    QTimer *sceneTimer() { return &autoScenesTimer; }
    // Opens the context menu's action for the device button at index, as a
    // right click on it would: delete when offered, else refresh.
    bool deleteOffered(int index) const;

signals:
    void scanNewDeviceFinished();

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void textChanged(QString text);
    void editingFinished();
    void valueChanged(int value);
    void checkBoxScene_toggled(bool checked);
    void autoScenes();
    void scanNewDeviceProcess();
    void checkBox_toggled(bool checked);
    void pushButtonQuery_clicked();
    void pushButtonControl_clicked();
    void pushButtonDaliDevice_clicked();
    void pushButtonDetectAddress_clicked();
    void pushButtonScanNewDevice_clicked();
    void pushButtonClearInfo_clicked();
    void pushButtonNewProjectScan_clicked();
    void pushButtonChannelComment_clicked();
    void pushButtonChannelTest_clicked();
    void onDelete();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadCheckBox *checkBoxBroadcast;
    ThreadCheckBox *checkBoxGroup;
    ThreadComboBox *comboBoxGroup;
    QVector<QPushButton *> controlButtons;
    ThreadComboBox *comboBoxScene;
    ThreadCheckBox *checkBoxAutoScenes;
    ThreadLineEdit *lineEditTimeInterval;
    ThreadLabel *labelVersion;
    ThreadLabel *labelDeviceType;
    std::array<ThreadLabel *, 8> labelStatus{};
    QPushButton *pushButtonQuery;
    ThreadLineEdit *lineEditComment;
    ThreadComboBox *comboBoxRoom;
    QPushButton *pushButtonChannelComment;
    QGroupBox *groupBoxChannelTest;
    ThreadCheckBox *checkBoxBrightness;
    ThreadSlider *sliderBrightness;
    ThreadLineEdit *lineEditBrightness;
    ThreadCheckBox *checkBoxColorTemperature;
    ThreadSlider *sliderColorTemperature;
    ThreadLineEdit *lineEditColorTemperature;
    ThreadCheckBox *checkBoxRgbw;
    ThreadLabel *labelRgbColor;
    ThreadSlider *sliderWhite;
    ThreadLineEdit *lineEditWhite;
    QPushButton *pushButtonChannelTest;
    QVector<QWidget *> colorTemperatureRow;
    QVector<QWidget *> rgbwRow;
    QWidget *deviceGridView;
    std::array<ThreadPushButton *, Dali::channels> pushButtonDaliDevice{};
    QPushButton *pushButtonDetectAddress;
    QPushButton *pushButtonScanNewDevice;
    QPushButton *pushButtonClearInfo;
    QPushButton *pushButtonNewProjectScan;

private:
    enum Jobs {
        DetectJob = 2, ScanJob, ClearJob, ProjectScanJob, DeviceJob, ControlJob, QueryJob, DeleteJob,
        AfterListJob, CommentJob, TestJob
    };

    Dali::Caps jobCaps() const { return Dali::caps(target().deviceType, target().firmwareVersion); }
    bool selected() const;
    // Asks the question; Yes starts the job.
    void confirmThenStart(const QString &question, int job);
    void resetReadOuts();
    // The clear of the page without its lists (a job clears those itself).
    void clearWidgets();
    void resetChannelTest();
    void paint(int index, const QString &style);
    // The grid's accessible description from the buttons' colours (GUI thread).
    void describeDevices();
    void emptyGrid();
    void loadRooms();
    // The swatch black and wordless (nothing read, or put back by the user).
    void blankSwatch();
    void setSwatch(const QColor &colour);
    QColor swatch() const;

    // Jobs (worker thread).
    bool readDaliInformation();
    bool detectAddress();
    bool scanNewDevice();
    bool newProjectScan();
    void clearAll();
    void deleteOne();
    // Deletes from the gateway's list, then reads the list again.
    void deleteThenReread(const BusOperation &operation, const QByteArray &content);
    bool readVersionAndType();
    void query();
    void sendControl();
    bool readChannelComment();
    bool readChannelScene();
    // The setting's read and shows (worker thread).
    bool readChannelSetting();
    void saveChannelComment();
    bool saveChannelScene();

    Dali::DeviceList daliInformation;
    Dali::DeviceList newDevices;
    // The DALI information came whole: a scan sorts what it finds by it, so
    // it is refused before (set by jobs, asked on the GUI thread).
    std::atomic<bool> informationRead{false};
    int selectedIndex = 0;
    QString savedStyle;
    bool deviceSelected = false;
    int daliAddress = 0;
    QPair<int, int> controlFrame{0, 0};
    int contextIndex = 0;
    int colorTemperatureStart = 2700;
    int colorTemperatureEnd = 6500;
    QTimer autoScenesTimer;
    // The room of the device's light as read or last saved, and whether the
    // user chose another since.
    int readRoom = -1;
    bool roomChosen = false;
    // Counts the user's picks of a room, so a save knows whether one came
    // while it ran.
    int roomPicks = 0;

    // What the selected device's read gave (written by its job): a save
    // before it is refused, and a value the user left goes back as read.
    struct Shown
    {
        bool commentRead = false;
        // The comment as it came and as the edit showed it: an untouched
        // comment goes back as its bytes, also those no text can show.
        QByteArray commentBytes;
        bool sceneRead = false;
        // Whether the read found the colour its tick sets (the tick takes
        // input only then).
        bool temperatureColour = true;
        bool rgbwColour = true;
        int level = -1;
        int mirek = -1;
        QByteArray rgbw;
    } shown;
    // The user's marks (UserMark) of the Channel Test: the level's on its
    // slider, the colour's on the colour-temperature and white sliders (the
    // comment's is on its edit). Cleared when a read lands and after a good save.
    void clearChannelTestMarks();
    bool colourMarked() const;

    // Taken when a job starts.
    struct Inputs
    {
        int index = 0;
        int address = 0;
        QString style;
        QPair<int, int> frame;
        int contextIndex = 0;
        QString comment;
        int room = -1;
        bool roomChosen = false;
        int roomPicks = 0;
        bool brightness = false;
        int brightnessValue = 0;
        bool colourTemperature = false;
        int kelvin = 0;
        bool rgbw = false;
        QColor colour;
        int white = 0;
        int rawLevel = -1;
        int rawMirek = -1;
        QByteArray rawRgbw;
        QByteArray rawColour;   // red, green, blue as read while only the white moved
        QByteArray rawComment;
        quint64 commentSerial = 0;
        quint64 levelSerial = 0;
        quint64 temperatureSerial = 0;
        quint64 whiteSerial = 0;
        quint64 colourSerial = 0;
    } inputs;
};
