#pragma once

#include "moodcommandforms.h"
#include "projectdialog.h"

#include <QVector>

class ManagerItem;
class QtMaterialCheckBox;
class QtMaterialFlatButton;
class QtMaterialLabel;
class QtMaterialLineEdit;

// A device group a room mood can capture: the room's rows of sourceTable
// that match where are copied into statusTable.
struct MoodDeviceGroup
{
    const char *icon;
    const char *text;
    const char *sourceTable;
    const char *where;
    const char *order;
    const char *statusTable;
    const char *flagColumn;
    const char *message;
};

// What the homepage's and a room's mood editors differ in.
struct MoodEditorKind
{
    const char *objectName;
    const char *diyPageId;
    // The page Save returns to: (hostId, hostId, room id, "0").
    const char *hostId;
    // Empty for the homepage, whose moods hold commands only.
    QVector<MoodDeviceGroup> groups;
};

// One mood of a room or of the homepage: name, picture, captured device
// groups and the extra commands edited on the step editor. Save writes the
// mood row, the captured states and the commands in one transaction; a
// failure says so and stays.
class MoodInformationPage : public ProjectDialog
{
    Q_OBJECT

public:
    MoodInformationPage(const MoodEditorKind &kind, const QString &pageId, const QString &pageName,
                        QWidget *parent = nullptr);

    QtMaterialFlatButton *saveButton;
    QtMaterialLineEdit *nameEdit;
    ManagerItem *pictureTile;
    QVector<QtMaterialLabel *> groupIcons;
    QVector<QtMaterialCheckBox *> groupBoxes;
    QtMaterialFlatButton *selectButton;

    int moodId() const { return mood; }
    int roomId() const { return room; }
    const QVector<MoodCommandRow> &commands() const { return list; }

public slots:
    void slotsPageEnter(QString mood_room_Id, QString resetPage);
    void slotsPageRemoveMoodsInformation();
    void slotsIconEdit(QString iconName);
    void checkBoxAddDevicesInCurrentState_toggled(bool checked);
    void pushButtonExtraDiyCommand_clicked();
    void pushButtonSave_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void loadMoodCommands();

private:
    bool writeMood();
    bool captureGroups();

    MoodEditorKind kind;
    int room = 0;
    int mood = 0;
    QVector<MoodCommandRow> list;
};

class PageHomepageMoodsInformation : public MoodInformationPage
{
    Q_OBJECT

public:
    PageHomepageMoodsInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};

class PageRoomManagerMoodsInformation : public MoodInformationPage
{
    Q_OBJECT

public:
    PageRoomManagerMoodsInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};
