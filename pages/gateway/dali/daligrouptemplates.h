#pragma once

#include "daliaddresspage.h"
#include "heldvalue.h"
#include "sceneprojectrows.h"

#include <array>

class ThreadCheckBox;
class ThreadLineEdit;

// What tells the two group tabs apart: the newer gateways name their 16
// groups, and those names become the device's areas in the project.
struct DaliGroupVariant
{
    const char *className;
    bool groupComments;
};

// The Group tab: the 16 group memberships of one short address, read and
// written through 0x2004 or, on older gateways, with DALI queries and
// configuration frames; with the variant's comments, the group names too.
class DaliGroupPage : public DaliAddressPage
{
    Q_OBJECT

public:
    static QString maskText(int byte);

    const QStringList &readComments() const { return groupComments; }

public slots:
    void pushButtonGroup_clicked() { pushButtonSave_clicked(); }

protected:
    DaliGroupPage(const DaliGroupVariant &variant, QWidget *parent);
    ~DaliGroupPage() override;

    bool readValues(int address) override;
    void saveValues(int address) override;
    void clearValues() override;
    void captureInputs(int job) override;

    std::array<ThreadCheckBox *, Dali::groups> checkBoxGroup{};
    std::array<ThreadLineEdit *, Dali::groups> lineEditComment{};
    ThreadLineEdit *lineEditGroupLow;
    ThreadLineEdit *lineEditGroupHigh;

private:
    bool readMembership(int address);
    bool readGroupComments();
    bool saveMembership(int address);
    bool saveGroupComments();
    void showMask(int mask);
    // The gateway's areas in the project, one per named group.
    SceneProjectRows projectAreas() const;
    // The names the user edited, of the groups read (worker thread).
    SceneProjectRows::Comments typedNames() const;
    void reportProjectFailure();

    const DaliGroupVariant variant;
    // The comments as read, in group order (fewer when a read stopped
    // early); written by jobs only.
    QStringList groupComments;
    // GUI thread: each group's membership byte and comment as the gateway
    // holds them (last good read or save) and the user's mark on its editor.
    std::array<HeldValue, Dali::groups> memberHeld;
    std::array<HeldValue, Dali::groups> commentHeld;
    // Taken on the GUI thread when a save starts.
    struct Inputs
    {
        int mask = 0;
        QByteArray members;
        QVector<quint64> memberSerials;
        QStringList comments;
        // Per comment: empty when untouched (not written), else the bytes.
        QVector<QByteArray> commentBytes;
        QVector<quint64> commentSerials;
    } inputs;
};

class DaliGroupTemplate0 : public DaliGroupPage
{
    Q_OBJECT
public:
    explicit DaliGroupTemplate0(QWidget *parent = nullptr);
};

class DaliGroupTemplate1 : public DaliGroupPage
{
    Q_OBJECT
public:
    explicit DaliGroupTemplate1(QWidget *parent = nullptr);
};
