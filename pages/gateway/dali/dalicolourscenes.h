#pragma once

#include "daliscenesubpage.h"
#include "dalivaluerows.h"

#include <array>

class ThreadLineEdit;
class ThreadSlider;

// The scenes of a colour channel: its colour-temperature range (colour
// temperature channels), Power On and System Failure, a Channel Test that
// Send puts on the channel, and the 16 scenes with a level and a colour
// temperature or an RGBW colour each, with comments on the newer gateways.
// Every value left as read goes back as the bytes read.
class DaliColourScenes : public DaliSceneSubPage
{
    Q_OBJECT

public:
    enum class Colour { Temperature, Rgbw };

    void clearScenes() override;
    bool prepareRead(const QByteArray &information) override;
    QVector<QWidget *> pickers() const override;
    bool readScenes(int channel) override;
    void captureSave() override;
    bool saveScenes(int channel) override;
    bool saveChannelScene(int channel) override;

    // What a save sends now: the ten setting bytes, the 16 scene records.
    QByteArray settingBytes() const;
    QByteArray sceneRecord(int scene) const;

public slots:
    void pushButtonSend_clicked() { emit onSend(); }

protected:
    DaliColourScenes(DevicePage *frame, Colour colour, bool comments, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

    struct Values
    {
        DaliRows::LevelRow level;
        DaliRows::TemperatureRow temperature;
        DaliRows::RgbwRow rgbw;
    };
    Values powerOn;
    Values systemFailure;
    Values channelTest;
    std::array<Values, Dali::scenes> scene;
    CommentEdits lineEditComment{};
    ThreadSlider *sliderMinCT = nullptr;
    ThreadSlider *sliderMaxCT = nullptr;
    ThreadLineEdit *lineEditMinCT = nullptr;
    ThreadLineEdit *lineEditMaxCT = nullptr;
    ThreadLineEdit *lineEditPhysicalMinCT = nullptr;
    ThreadLineEdit *lineEditPhysicalMaxCT = nullptr;

private:
    bool temperature() const { return colour == Colour::Temperature; }
    int channelKindOfPage() const;
    int colourTypeOfPage() const;
    bool colourChannel() const;
    void buildValues(Values &values, QWidget *box, QGridLayout *grid, int row, bool remembers);
    void connectValues(Values &values);
    // The level row and the colour row of values.
    std::array<DaliRows::Row *, 2> rowsOf(Values &values) const;
    void showColour(Values &values, const QByteArray &record, int at);
    void unavailable(Values &values);
    QByteArray colourBytes(const Values &values) const;
    void rangeMoved(ThreadSlider *moved);
    void showRange(int minimumMirek, int maximumMirek);
    int rangeMirek(bool maximum) const;
    QVector<Values *> allValues();

    const Colour colour;
    const bool comments;
    // From the channel information (written by jobs).
    int channelKind = 0;
    int colourType = 0;
    int rawMinimum = -1;
    int rawMaximum = -1;
    bool minimumTouched = false;
    bool maximumTouched = false;
    int minimumKelvin = 2700;
    int maximumKelvin = 6500;
    // The scene records as read, and whether the user changed a scene since.
    std::array<QByteArray, Dali::scenes> readRecords;
    struct Inputs
    {
        QByteArray settings;
        QByteArray records;
        QByteArray test;
    } inputs;
};

class DaliSceneTemplate1 : public DaliColourScenes
{
    Q_OBJECT
public:
    DaliSceneTemplate1(DevicePage *frame, QWidget *parent);
};

class DaliSceneTemplate3 : public DaliColourScenes
{
    Q_OBJECT
public:
    DaliSceneTemplate3(DevicePage *frame, QWidget *parent);
};

class DaliSceneTemplate4 : public DaliColourScenes
{
    Q_OBJECT
public:
    DaliSceneTemplate4(DevicePage *frame, QWidget *parent);
};
