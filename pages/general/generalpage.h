#pragma once

#include "devicepage.h"

#include <QHash>
#include <QList>
#include <functional>
#include <memory>

class HomepageBox;
struct HomepageRows;
class ProjectRow;
class LedColourBlock;
struct LedColourLayout;
class SensorBlock;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;

// The General tab every family builds on: who the device is (model, address,
// firmware, MAC), its comment, its address change by MAC, and optionally its
// manual-programming setting. Job 1 reads firmware, comment, MAC (and manual
// programming), then the page's blocks; job 2 saves the comment, job 3 the
// address, job 4 the manual-programming setting. A page adds blocks and
// groups (left or right column), widgets beside the comment, and steps.
class GeneralPage : public DevicePage
{
    Q_OBJECT

public:
    // KeyFlag: the two flags, the relay's box never shown; its byte goes
    // back as read.
    enum class ManualProgramming { None, OneByte, TwoFlags, KeyFlag };

    explicit GeneralPage(QWidget *parent = nullptr, ManualProgramming manual = ManualProgramming::None);
    ~GeneralPage() override;

    void updateDeviceList() override;

public slots:
    virtual void setDlgChanged();
    void editingFinished();
    void textChanged(QString text);
    void pushButtonComment_clicked();
    void pushButtonAddress_clicked();
    void pushButtonManualProgramming_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void placeGroup(QGroupBox *group, Column column) override;
    void clearFields() override;
    void captureInputs(int job) override;
    void showFirmware(const QString &text) override;

    // The "LED Color" group of a panel; a state combo's change reads that
    // state as the layout's read job.
    LedColourBlock *addLedColours(const LedColourLayout &layout, Column column = LeftColumn);

    // A block with reads and saves of its own (sensorblocks.h): placed, read
    // in job 1 where added, its jobs registered; it takes its inputs when a
    // job starts, follows the firmware read and is emptied by refresh.
    template<typename Added>
    Added *addSensorBlock(Added *block, Column column = LeftColumn)
    {
        placeSensorBlock(block, column);
        return block;
    }
    // The room-controller panels' fan-speed colours, on the devices of present.
    Block &addFanSpeedColours(int saveJob, Gate present, Column column = LeftColumn);

    // Adds a group below the common ones.
    void addGroup(QGroupBox *group, Column column = LeftColumn);
    // A widget in the "Select Devices" row after the device combo.
    void addSelectExtra(QWidget *widget);
    // A widget beside the comment field, before its Save.
    void addCommentExtra(QWidget *widget);
    // "Add To Homepage" beside the comment, before its Save: ticked at
    // refresh from rows, taken when a job starts, and rows rewritten when
    // the device accepted a comment (a failure is reported).
    ThreadCheckBox *addHomepageBox(HomepageRows rows);
    // A row below the comment: a label (returned) and a widget.
    QWidget *addCommentRow(const QString &label, QWidget *widget);
    // The "Room:" row below the comment: "N/A" (item data -1), then the
    // project's rooms with their ids as item data.
    ThreadComboBox *addRoomRow();
    // A thing in a room needs a name there: the comment Save is refused
    // while the comment is empty and rooms names a room, once the user
    // touched either; a room said as read, or an untouched empty comment,
    // goes as it stands.
    void requireNameInRoom(const QComboBox *rooms);
    // After the device accepted a comment (worker thread): the page keeps its
    // project rows in step. comment is the whole text of the field. False is
    // a failure the page has reported.
    virtual bool commentSaved(const QString &comment);
    // GUI thread, when the comment Save is asked for: the keys of the
    // project rows it would write, as the user's marks stand now (none when
    // the user changed nothing of the project). A key naming two rows
    // refuses the Save before anything is sent.
    virtual QList<ProjectRow> projectKeys() const;
    // What the running job's comment save may change in the project (worker
    // thread, as taken when the job started): the comment when the user
    // edited it, and a project editor (a room combo, the homepage box) when
    // the user changed it. An untouched save changes no project row.
    bool commentEdited() const { return inputs.commentEdited; }
    bool projectEdited(const QWidget *editor) const;
    // A widget whose value is the project's (a room): its user's changes are
    // marked, and the marks cleared at refresh and after the project took it.
    void watchProjectEditor(QWidget *editor);
    // The project rows could not be written: the device kept the comment.
    void reportProjectFailure();

    // A numeric edit kept by the page's textChanged and editingFinished: a
    // number above limit becomes limit while typing; when it is left, an
    // empty text, or a number below atLeast (no number counting as 0),
    // becomes fill. Edits not given here are capped at 255 and filled
    // with "0" when left empty.
    // A fill a read left there (SpinReach::showRead) is shown as it came
    // until the user's first edit.
    void limitEdit(QLineEdit *edit, int limit, int atLeast = 0, const QString &fill = QStringLiteral("0"));
    // Tells the window once more what it shows of the device (worker
    // thread): the firmware the job knows, with the page's own word (prm1
    // says what prm2 carries).
    void announceTabs(int prm1, uint prm2);
    // A help icon (24 x 24) for the page to place; a press on it shows text,
    // titled with the device's info text.
    QLabel *addHelpIcon(std::function<QString()> text);
    // The same for an icon a shared group made.
    void giveHelp(QObject *icon, std::function<QString()> text);
    // The address Save of devices whose move needs care, in orange.
    void markAddressSave();

    Block &commentBlock() const { return *comment; }
    Block &macBlock() const { return *mac; }

    ThreadComboBox *deviceCombo;
    ThreadLabel *firmwareValue;
    ThreadLabel *modelValue;
    ThreadLabel *subnetValue;
    ThreadLabel *deviceValue;
    ThreadLineEdit *commentField;
    QPushButton *commentSave;
    ThreadLineEdit *macField;
    ThreadLineEdit *newSubnetField;
    ThreadLineEdit *newDeviceField;
    QPushButton *addressSave;
    ThreadCheckBox *manualProgrammingEnable = nullptr;
    QPushButton *manualProgrammingSave = nullptr;

private:
    void capEdit(QLineEdit *field);
    void buildForm();
    void addManualProgramming(ManualProgramming manual);
    void saveAddress();
    void adoptAddress(int newSubnet, int newDevice);
    void placeSensorBlock(SensorBlock *block, Column column);

    QHBoxLayout *selectRow = nullptr;
    QVBoxLayout *columns[2] = {nullptr, nullptr};
    Block *comment = nullptr;
    Block *mac = nullptr;
    QVector<SensorBlock *> sensorBlocks;
    std::unique_ptr<HomepageBox> homepage;
    int commentExtras = 0;
    int commentRows = 1;

    struct EditLimit
    {
        int limit = 255;
        int atLeast = 0;
        QString fill;
    };
    QHash<const QObject *, EditLimit> editLimits;
    QHash<const QObject *, std::function<QString()>> helpTexts;

    // What the running job was given when it started.
    struct Inputs
    {
        QString comment;
        int newSubnet = 0;
        int newDevice = 0;
        // The new-address fields' marks.
        QPair<quint64, quint64> addressMarks;
        QByteArray mac;
        bool commentEdited = false;
        // The project editors' marks.
        QHash<const QWidget *, quint64> projectMarks;
    } inputs;
    QVector<QWidget *> projectEditors;
    // A move went since the last read: the new-address fields hold where
    // the device stands, and only the user's typing there asks for another.
    bool addressSent = false;
};
