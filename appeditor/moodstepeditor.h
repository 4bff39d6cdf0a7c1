#pragma once

#include "heldvalue.h"
#include "moodcommandforms.h"
#include "projectdialog.h"

#include <QVector>

class MoodSliderCtrl;
class MoodTimeCtrl;
class QtMaterialComboBox;
class QtMaterialFlatButton;
class QtMaterialLabel;
class QtMaterialLineEdit;
class QLineEdit;
class SliderReadout;

// What the homepage's and a room's step editors differ in.
struct MoodStepEditorKind
{
    const char *objectName;
    // The mood editor Save returns to (an untranslated page id).
    const char *moodPageId;
};

// The commands of one mood (mood id, room id), one at a time: Prev and Next
// step through them, Next after the last starts a new one, Save rewrites the
// mood's commands in one transaction and returns to the mood editor. A
// command the installer did not edit is stored with the bytes it was read
// with, whatever the form shows of it.
class MoodStepEditor : public ProjectDialog
{
    Q_OBJECT

public:
    MoodStepEditor(const MoodStepEditorKind &kind, const QString &pageId, const QString &pageName,
                   QWidget *parent = nullptr);

    struct ParamRow
    {
        QtMaterialLabel *caption = nullptr;
        QtMaterialLineEdit *number = nullptr;
        QtMaterialComboBox *list = nullptr;
        MoodSliderCtrl *slider = nullptr;
        MoodTimeCtrl *time = nullptr;
        QtMaterialLabel *hint = nullptr;
    };

    QtMaterialLabel *commandIdLabel;
    QtMaterialLineEdit *subnetEdit;
    QtMaterialLineEdit *deviceEdit;
    QtMaterialComboBox *typeList;
    ParamRow rows[4];
    QtMaterialFlatButton *prevButton;
    QtMaterialFlatButton *saveButton;
    QtMaterialFlatButton *nextButton;

    const QVector<MoodCommandRow> &commands() const { return list; }
    int position() const { return current; }
    MoodCommandRow currentCommand() const { return command; }

public slots:
    void slotsPageEnter(QString moodId, QString roomId);
    void pushButtonPrev_clicked();
    void pushButtonSave_clicked();
    void pushButtonNext_clicked();
    void textChanged(QString text);
    void comboBoxChange(int index);
    void valueChanged(int value);

protected:
    void loadMoodCommands();
    void showCommand();
    void readCommandFromForm();
    void showParameter(int row);

private:
    bool complete();
    void storeShown();
    void resetForm(int commandId);
    int shownTypeIndex() const;
    QString shownText(int row) const;
    bool saysAsRead(int row) const;
    QString laidOutText(int row) const;
    void markEdited();
    void capToBound(QLineEdit *field);

    MoodStepEditorKind kind;
    int mood = 0;
    int room = 0;
    QVector<MoodCommandRow> list;
    int current = 0;
    MoodCommandRow command;
    QVector<MoodParamForm> laidOut{4};
    // Set once the installer changes the shown command.
    bool edited = false;
    // The shown command was stored (not a new one the form starts).
    bool stored = false;
    // The Type list's entry of a stored type it does not offer, or -1.
    int unknownEntry = -1;
    // A stored level goes as stored until the user moves or steps the slider
    // (a level past its 100 too, which the hint tells as stored).
    HeldValue levelHeld;
    SliderReadout *levelReadout = nullptr;
};

class PageHomepageMoodsDiyCommand : public MoodStepEditor
{
    Q_OBJECT

public:
    PageHomepageMoodsDiyCommand(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};

class PageRoomManagerMoodsDiyCommand : public MoodStepEditor
{
    Q_OBJECT

public:
    PageRoomManagerMoodsDiyCommand(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};
