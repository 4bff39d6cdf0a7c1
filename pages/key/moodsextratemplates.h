#pragma once

#include "keypage.h"

// The "Moods/App" tabs: the mood and app keys of panels, after their
// ordinary keys.

// Two mood screens of six keys and an app screen of twelve, keys 19 to 42,
// with pictures.
class MoodsExtraTemplate0 : public KeyPage
{
    Q_OBJECT

public:
    explicit MoodsExtraTemplate0(QWidget *parent = nullptr);
};

// The mood keys of touch panels, from key 13, laid out by panel: two tabs of
// nine keys; on panels with a key picture type, two of six when the keys
// show their comments; on the newer panel four tabs of three, whose comments
// are edited here. The panel is classified at every full read.
class MoodsExtraTemplate1 : public KeyPage
{
    Q_OBJECT

public:
    enum class Panel { Plain, PictureType, FourTabs };

    explicit MoodsExtraTemplate1(QWidget *parent = nullptr);

    static Panel panelOf(const DeviceState &device);
    // The panel's key picture type as last read: 1 comments, 2 pictures; 0 unread.
    int pictureType() const { return shownPictureType; }
    QStringList moodComments() const { return keyComments; }

public slots:
    void setDlgChanged() override;
    void pushButtonComment_clicked() override;
    void pushButtonPicture_clicked() override;

protected:
    bool readKeys(int group) override;
    void clearFields() override;

private:
    bool readPictureType();

    int shownPictureType = 0;
    QStringList keyComments;   // device key 13 first (GUI thread)
};

// One mood screen of four keys, keys 9 to 12, no pictures.
class MoodsExtraTemplate2 : public KeyPage
{
    Q_OBJECT

public:
    explicit MoodsExtraTemplate2(QWidget *parent = nullptr);
};
