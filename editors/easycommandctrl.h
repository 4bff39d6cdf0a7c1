#pragma once

#include "easycommand.h"

#include <QColor>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <initializer_list>

class EasyCommandTimeCtrl;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class ScrollBar;
class ThreadComboBox;

// Edits one command of a command table by picking equipment of the current
// project (a room and a light, a curtain, an AC unit, a scene, a universal
// switch, a security module, an audio player) instead of raw numbers, and
// shows a stored command as such a choice. Pages embed it beside their table:
// they hand it rows through initEasyCommand and take built commands from
// valueChanged. Every list entry carries its project id or value under
// Qt::UserRole (the two channel lists their entry kind under Qt::UserRole + 1);
// loading and building match entries by these values, never by their texts.
// GUI thread only, apart from the thread-safe command-number list.
class EasyCommandCtrl : public QWidget
{
    Q_OBJECT

public:
    // The kinds of command the control builds, in the order their names are
    // compared with the type list's text.
    enum Kind { SceneSwitch, UniversalSwitch, SingleChannelLighting, CurtainSwitch, PanelControl,
                SecurityModule, AudioPlayer, HsbRgb, NoKind };

    explicit EasyCommandCtrl(QWidget *parent = nullptr);

    // The "NO." texts of the page's table, top to bottom.
    void setCommandNumbers(const QStringList &numbers);
    // policy numbers the command types (1 general, 2 digital inputs, 3 older
    // pages); types are the page's type names, of which the control offers
    // the kinds it can build, in its own order.
    void setCommandTypes(int policy, int deviceType, const QStringList &types, bool allowPanelControl);

    // Whether the user changed any field of the control (picked, typed,
    // stepped, chose a colour) since it last loaded a command: Config over
    // an untouched control builds the command it holds.
    bool touched() const;
    // After the command built went into its row.
    void untouch();

    // The translated display name of kind (empty for NoKind).
    static QString kindName(Kind kind);

    // Replaces the colour dialog of the swatch (tests); the chooser answers
    // an invalid colour for a cancel. An empty chooser restores the dialog.
    using ColorChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;
    static void setColorChooser(ColorChooser chooser);

    int commandPolicy = 0;
    int deviceType = 0;

    ThreadComboBox *comboBoxCommandNo;
    QComboBox *comboBoxCommandType;

    QLabel *labelSceneSwitchType, *labelSceneArea, *labelSceneNo;
    QComboBox *comboBoxSceneSwitchType, *comboBoxSceneArea, *comboBoxSceneNo;

    QLabel *labelUniversalSwitchType, *labelUsRoom, *labelUsFunction, *labelUsSwitchStatus, *labelUsSecond;
    QComboBox *comboBoxUniversalSwitchType, *comboBoxUsRoom, *comboBoxUsFunction, *comboBoxUsSwitchStatus;
    QLineEdit *lineEditUsSecond;

    QLabel *labelLightRoom, *labelLightChannel, *labelLightIntensity, *labelLightRunningTime;
    QComboBox *comboBoxLightRoom, *comboBoxLightChannel;
    ScrollBar *scrollBarLightIntensity;
    EasyCommandTimeCtrl *timeCtrlLightRunningTime;

    QLabel *labelCurtainRoom, *labelCurtain, *labelCurtainSwitchStatus;
    QComboBox *comboBoxCurtainRoom, *comboBoxCurtain, *comboBoxCurtainSwitchStatus;

    QLabel *labelPanelControlType, *labelPanelRoom, *labelPanelAcNo, *labelPanelFunction, *labelPanelPrm4;
    QComboBox *comboBoxPanelControlType, *comboBoxPanelRoom, *comboBoxPanelAcNo, *comboBoxPanelFunction,
        *comboBoxPanelPrm4;
    QLineEdit *lineEditPanelPrm4;

    QLabel *labelSecurityName, *labelSecurityArea, *labelSecurityMode;
    QComboBox *comboBoxSecurityName, *comboBoxSecurityMode;
    QLineEdit *lineEditSecurityArea;

    QLabel *labelAudioRoom, *labelAudioFunction, *labelAudioType, *labelAudioPrm3, *labelAudioPrm4;
    QComboBox *comboBoxAudioRoom, *comboBoxAudioFunction, *comboBoxAudioType, *comboBoxAudioPrm3,
        *comboBoxAudioPrm4;
    QLineEdit *lineEditAudioType, *lineEditAudioPrm3;

    QLabel *labelRgbRoom, *labelRgbChannel, *labelRgbHsl, *labelRgbColor, *labelRgbTime;
    QComboBox *comboBoxRgbRoom, *comboBoxRgbChannel;
    QLineEdit *lineEditRgbTime;

    QPushButton *pushButtonConfig;

signals:
    void valueChanged(EasyCommand _EasyCommand);
    void initEasyCommand(EasyCommand _EasyCommand);
    void signalsMessage(QString msg);

public slots:
    void comboBoxChange(int index);
    void editingFinished();
    void textChanged(QString text);
    void slotInitEasyCommand(EasyCommand _EasyCommand);
    void pushButtonConfig_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One list entry: its text, its value and (channel lists) its kind.
    struct Entry
    {
        QString text;
        int value = 0;
        int kind = -1; // -1: the list carries no entry kind
    };
    using Entries = QVector<Entry>;

    void buildRows();
    void buildChangeHandlers();
    QComboBox *addCombo(QGridLayout *grid, int row, QLabel *&label, const QString &text, bool change);
    QLineEdit *addLineEdit(QGridLayout *grid, int row, QLabel *&label, const QString &text);

    // Label and widget of every row of one kind group.
    QVector<QWidget *> groupWidgets(Kind kind) const;
    Kind kindOfText(const QString &text) const;

    // Filling lists: clear, insert every text in one call, then the values.
    static void fillList(QComboBox *box, const Entries &entries);
    static void fillBlocks(QComboBox *box, const QVector<Entries> &blocks);
    static Entries referenceList(const QString &table, int policy);
    static Entries twoColumnList(const QString &sql, const QString &valueColumn, const QString &textColumn,
                                 const QVariantList &values);
    static Entries roomList(const QString &sql, const QVariantList &values);
    static int itemValue(const QComboBox *box, int index);
    static int currentValue(const QComboBox *box);
    static int currentKind(const QComboBox *box);
    static bool selectValue(QComboBox *box, int value);
    static bool selectValueAndKind(QComboBox *box, int value, int kind);
    static void clearSelection(std::initializer_list<QComboBox *> boxes);
    static void setShown(std::initializer_list<QWidget *> widgets, bool shown);

    // Command-type and follow-up changes: each connected list's handler.
    using ChangeHandler = QPair<QComboBox *, std::function<void(int)>>;
    QVector<ChangeHandler> changeHandlers;
    void commandKindChanged();
    void universalSwitchTypeChanged(int index);
    void sceneAreaChanged(int index);
    void sceneSwitchTypeChanged(int index);
    void usRoomChanged(int index);
    void fillUsFunctions(int type, int room);
    void usFunctionChanged(int index);
    void fillMessageStatus(int switchId);
    void lightRoomChanged(int room);
    void curtainRoomChanged(int room);
    bool panelIsAir() const;
    void panelControlTypeChanged();
    void fillPanelUnits(int room);
    void panelRoomChanged(int index);
    void panelFunctionChanged(int index);
    void audioFunctionChanged(int function);
    void audioFunctionRows(int function);
    void audioTypeChanged(int index);
    void audioTaskStep(int task);
    void audioPrm4Rule(int task);
    void audioPrm3Changed(int index);
    void rgbRoomChanged(int room);
    void rgbChannelChanged(int index);
    void fillScenesOfArea(int sceneType, int area);
    void showNumberRow(const QString &label, const QString &value);

    // Loading a stored command, per kind.
    void loadSceneSwitch(const EasyCommand &command);
    void loadUniversalSwitch(const EasyCommand &command);
    void loadSingleChannelLighting(const EasyCommand &command);
    void loadCurtainSwitch(const EasyCommand &command);
    void loadPanelControl(const EasyCommand &command);
    void loadSecurityModule(const EasyCommand &command);
    void loadAudioPlayer(const EasyCommand &command);
    void loadHsbRgb(const EasyCommand &command);

    // Building a command, per kind; false after a message.
    bool buildSceneSwitch(EasyCommand &command);
    bool buildUniversalSwitch(EasyCommand &command);
    bool buildSingleChannelLighting(EasyCommand &command);
    bool buildCurtainSwitch(EasyCommand &command);
    bool buildPanelControl(EasyCommand &command);
    bool buildSecurityModule(EasyCommand &command);
    bool buildAudioPlayer(EasyCommand &command);
    bool buildHsbRgb(EasyCommand &command);
    // A panel command whose function no list offers (a floor heater's 5 or
    // 6): its function and value, kept while no function is chosen.
    bool panelRawKept = false;
    quint8 panelRawPrm1 = 0, panelRawPrm3 = 0, panelRawPrm4 = 0;
    // The command last loaded: Config builds on it while the row keeps its
    // number and type, so a target the project does not list stays as held.
    EasyCommand loaded;
    bool commandLoaded = false;
    // The number typed into edit, held between 0 and the field's own limit;
    // a number shown as read past the limit is given as read.
    int lineEditNumber(const QLineEdit *edit) const;
    int lineEditLimit(const QLineEdit *edit) const;
    // A number read past its field's limit is shown as read until the user
    // presses a key that edits it: the key acts on the text shown, and what
    // it leaves is held in reach as the user's typing is.
    void showNumber(QLineEdit *edit, int value);
    void showSeconds(QLineEdit *edit, int seconds);
    bool showsAsRead(const QLineEdit *edit) const;
    void holdInReach(QLineEdit *edit);
    // The text each field shows as read past its limit.
    QHash<const QLineEdit *, QString> textsAsRead;
};
