#pragma once

#include "daliops.h"
#include "daliscenesubpage.h"

#include <array>

class ThreadCheckBox;
class ThreadLineEdit;
class ThreadSlider;

// The 16 scene levels of a plain channel as percentages, with a comment per
// scene on the newer gateways (mirrored into the project's scenes). A scene
// the user left goes back as the byte read.
class DaliLevelScenes : public DaliSceneSubPage
{
    Q_OBJECT

public:
    void clearScenes() override;
    bool readScenes(int channel) override;
    void captureSave() override;
    bool saveScenes(int channel) override;

    // The level bytes a save sends now.
    QByteArray levelBytes() const;

public slots:
    void valueChanged(int value);
    void checkBoxScene_toggled(bool checked);

protected:
    DaliLevelScenes(DevicePage *frame, bool comments, QWidget *parent);

    std::array<ThreadCheckBox *, Dali::scenes> checkBoxSceneLevel{};
    CommentEdits lineEditComment{};
    std::array<ThreadSlider *, Dali::scenes> sliderSceneLevel{};
    std::array<ThreadLineEdit *, Dali::scenes> lineEditSceneLevel{};

private:
    void showLevel(int scene, int level);
    bool readByFrames(int channel);
    bool saveByFrames(int channel, const QByteArray &levels);
    int sceneOf(QObject *widget) const;
    void levelMoved(int scene, int value);

    const bool comments;
    std::array<int, Dali::scenes> sceneLevels{};
    // As read (written by jobs); a scene the user touched is encoded anew.
    QByteArray readLevels;
    std::array<bool, Dali::scenes> touched{};
    struct Inputs
    {
        QByteArray levels;
    } inputs;
};

class DaliSceneTemplate0 : public DaliLevelScenes
{
    Q_OBJECT
public:
    DaliSceneTemplate0(DevicePage *frame, QWidget *parent);
};

class DaliSceneTemplate2 : public DaliLevelScenes
{
    Q_OBJECT
public:
    DaliSceneTemplate2(DevicePage *frame, QWidget *parent);
};
