#include "daligrouptemplates.h"

#include "broadcastsocket.h"
#include "projectrowwriter.h"
#include "sceneprojectrows.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

const DaliGroupVariant template0{"DaliGroupTemplate0", false};
const DaliGroupVariant template1{"DaliGroupTemplate1", true};

} // namespace

// A job still running ends before this page's values go: its reads and
// saves call into them.
DaliGroupPage::~DaliGroupPage()
{
    threadStop();
}

DaliGroupPage::DaliGroupPage(const DaliGroupVariant &which, QWidget *parent)
    : DaliAddressPage(which.className, tr("Group Information"), parent)
    , variant(which)
{
    const QColor base = palette().color(QPalette::Base);
    auto *groupsGrid = new QGridLayout;
    groupsGrid->setSpacing(20);
    for (int i = 0; i < Dali::groups; ++i) {
        auto *box = new ThreadCheckBox(information);
        box->QCheckBox::setText(QString::asprintf("Group-%02d", i + 1));
        checkBoxGroup[size_t(i)] = box;
        memberHeld[size_t(i)].bind(box);
        const int columnBase = i < 8 ? 0 : (variant.groupComments ? 3 : 1);
        groupsGrid->addWidget(box, i % 8, columnBase);
        if (variant.groupComments) {
            auto *edit = new ThreadLineEdit(information);
            Dali::capComment(edit);
            lineEditComment[size_t(i)] = edit;
            commentHeld[size_t(i)].bind(edit);
            groupsGrid->addWidget(new QLabel(tr("Comment:"), information), i % 8, columnBase + 1);
            groupsGrid->addWidget(edit, i % 8, columnBase + 2);
        }
    }
    groupsGrid->setRowStretch(8, 1);
    informationGrid->addLayout(groupsGrid, 1, 0);

    auto *maskRow = new QGridLayout;
    maskRow->setSpacing(20);
    lineEditGroupLow = new ThreadLineEdit(information);
    lineEditGroupHigh = new ThreadLineEdit(information);
    for (ThreadLineEdit *edit : {lineEditGroupLow, lineEditGroupHigh}) {
        edit->setEnabled(false);
        edit->QLineEdit::setPalette(textPaletteForBackground(base, 1));
    }
    maskRow->addWidget(new QLabel(tr("Group:01~08"), information), 0, 0);
    maskRow->addWidget(lineEditGroupLow, 0, 1);
    maskRow->addWidget(new QLabel(tr("Group:09~16"), information), 0, 2);
    maskRow->addWidget(lineEditGroupHigh, 0, 3);
    informationGrid->addLayout(maskRow, 2, 0);
    finishLayout(3);
    keepValuesUntilRead(QVector<QWidget *>(checkBoxGroup.cbegin(), checkBoxGroup.cend()));
    // A group's comment takes input once it was read itself: one whose read
    // failed, and those after it (not read), show nothing and stay held.
    for (int i = 0; i < Dali::groups; ++i) {
        if (lineEditComment[size_t(i)])
            keepValuesUntilRead({lineEditComment[size_t(i)]}, [this, i] { return groupComments.size() > i; });
    }
}

QString DaliGroupPage::maskText(int byte)
{
    return QString::asprintf("0x%02x", byte & 0xFF).toUpper();
}

void DaliGroupPage::clearValues()
{
    lineEditGroupLow->QLineEdit::setText(QString());
    lineEditGroupHigh->QLineEdit::setText(QString());
    for (ThreadCheckBox *box : checkBoxGroup)
        box->QCheckBox::setChecked(false);
    for (ThreadLineEdit *edit : lineEditComment) {
        if (edit)
            edit->QLineEdit::setText(QString());
    }
    groupComments.clear();
    for (HeldValue &held : memberHeld)
        held.clear();
    for (HeldValue &held : commentHeld)
        held.clear();
}

void DaliGroupPage::captureInputs(int job)
{
    DaliAddressPage::captureInputs(job);
    inputs = Inputs();
    for (int i = 0; i < Dali::groups; ++i) {
        const bool ticked = checkBoxGroup[size_t(i)]->isChecked();
        if (ticked)
            inputs.mask |= 1 << i;
        // Untouched since the read or save: the byte the gateway holds.
        inputs.members += memberHeld[size_t(i)].outByte(char(ticked ? 1 : 0));
        inputs.memberSerials << memberHeld[size_t(i)].serial();
        if (!lineEditComment[size_t(i)])
            continue;
        const HeldValue &held = commentHeld[size_t(i)];
        const QString text = lineEditComment[size_t(i)]->text();
        inputs.comments << text;
        inputs.commentBytes << (held.isRead() && !held.isTouched()
                                    ? QByteArray()
                                    : Dali::encodeComment(text));
        inputs.commentSerials << held.serial();
    }
}

void DaliGroupPage::showMask(int mask)
{
    lineEditGroupLow->setText(maskText(mask));
    lineEditGroupHigh->setText(maskText(mask >> 8));
}

bool DaliGroupPage::readValues(int address)
{
    groupComments.clear();
    if (!readMembership(address))
        return false;
    // The membership read is what its save needs; a comment read that
    // stops early only leaves the later comments unsaved.
    if (variant.groupComments)
        readGroupComments();
    return true;
}

bool DaliGroupPage::readMembership(int address)
{
    int mask = 0;
    if (jobCaps().gatewayFunctions) {
        const BusOperation operation = Dali::Ops::readGroups;
        const BusReply reply = call(operation, QByteArray(1, char(address)));
        if (!check(reply, operation))
            return false;
        for (int i = 0; i < Dali::groups; ++i) {
            if (Dali::Records::groupMember(i).decode(reply.content()).toInt() != 0)
                mask |= 1 << i;
        }
        const QByteArray members = reply.content().left(Dali::groups);
        QMetaObject::invokeMethod(
            this,
            [this, members] {
                for (int i = 0; i < Dali::groups; ++i)
                    memberHeld[size_t(i)].read(members.mid(i, 1));
            },
            Qt::QueuedConnection);
    } else {
        const BusOperation operation = Dali::Ops::frame(BusOperation::Reads, QStringLiteral("Get Group"));
        int low = 0;
        int high = 0;
        const int dali = Dali::commandAddress(address);
        if (!Dali::query(this, operation, dali, Dali::Command::queryGroupsLow, low)
            || !Dali::query(this, operation, dali, Dali::Command::queryGroupsHigh, high))
            return false;
        mask = high << 8 | low;
    }
    for (int i = 0; i < Dali::groups; ++i)
        checkBoxGroup[size_t(i)]->setChecked(mask & (1 << i));
    showMask(mask);
    return true;
}

bool DaliGroupPage::readGroupComments()
{
    SceneProjectRows::Numbered areas;
    bool complete = true;
    for (int group = 1; group <= Dali::groups; ++group) {
        const BusOperation operation = Dali::Ops::readGroupComment.numbered(group);
        QString text;
        QByteArray raw;
        if (!Dali::readComment(this, operation, group, text, &raw)) {
            complete = false;
            break;
        }
        lineEditComment[size_t(group - 1)]->setText(text);
        QMetaObject::invokeMethod(
            this, [this, group, raw] { commentHeld[size_t(group - 1)].read(raw); },
            Qt::QueuedConnection);
        groupComments << text;
        areas << qMakePair(group, text);
    }
    // A group named (also before a failure) gets an area where the project
    // has none; the app editor's names stay.
    if (!BroadcastSocket::stopRequested() && !projectAreas().read(areas)) {
        reportProjectFailure();
        return false;
    }
    return complete;
}

SceneProjectRows DaliGroupPage::projectAreas() const
{
    return SceneProjectRows::areas(target().subnetId, target().deviceId, SceneProjectRows::gatewaySceneType);
}

void DaliGroupPage::reportProjectFailure()
{
    report(ProjectRowWriter::failureText(tr("The project could not be updated!")));
}

void DaliGroupPage::saveValues(int address)
{
    // A name the project could not take stops the Save before anything is sent.
    const QString clash = variant.groupComments ? projectAreas().clash(typedNames()) : QString();
    if (!clash.isEmpty()) {
        report(clash);
        return;
    }
    if (saveMembership(address) && (!variant.groupComments || saveGroupComments()))
        report(QStringLiteral("Success!"), InfoSuccess);
}

bool DaliGroupPage::saveMembership(int address)
{
    const int mask = inputs.mask;
    if (jobCaps().gatewayFunctions) {
        // A group left as read or saved goes back as its byte; one the user
        // ticked or cleared as 1 or 0.
        const QByteArray members = inputs.members;
        const BusOperation operation = Dali::Ops::writeGroups;
        if (!check(call(operation, char(address) + members), operation))
            return false;
        const QVector<quint64> serials = inputs.memberSerials;
        QMetaObject::invokeMethod(
            this,
            [this, members, serials] {
                for (int i = 0; i < Dali::groups; ++i)
                    memberHeld[size_t(i)].saved(members.mid(i, 1), serials.at(i));
            },
            Qt::QueuedConnection);
    } else {
        const BusOperation operation = Dali::Ops::frame(BusOperation::Writes, QStringLiteral("Save Group"));
        const int dali = Dali::commandAddress(address);
        int present = 0;
        if (!Dali::query(this, operation, dali, Dali::Command::queryPresent, present))
            return false;
        for (int i = 0; i < Dali::groups; ++i) {
            const int command = (mask & (1 << i) ? Dali::Command::addToGroup : Dali::Command::removeFromGroup) + i;
            if (!Dali::configure(this, operation, dali, command))
                return false;
        }
    }
    showMask(mask);
    return true;
}

SceneProjectRows::Comments DaliGroupPage::typedNames() const
{
    SceneProjectRows::Comments typed;
    for (int i = 0; i < groupComments.size() && i < inputs.comments.size(); ++i) {
        if (!inputs.commentBytes.at(i).isEmpty())
            typed << SceneProjectRows::Comment{i + 1, inputs.comments.at(i), true};
    }
    return typed;
}

bool DaliGroupPage::saveGroupComments()
{
    SceneProjectRows::Comments areas;
    bool complete = true;
    for (int i = 0; i < groupComments.size() && i < inputs.comments.size(); ++i) {
        const QString text = inputs.comments.at(i);
        // Only a comment the user edited is written.
        const QByteArray bytes = inputs.commentBytes.at(i);
        if (!bytes.isEmpty()) {
            const BusOperation operation = Dali::Ops::writeGroupComment.numbered(i + 1);
            if (!check(call(operation, char(i + 1) + bytes), operation)) {
                complete = false;
                break;
            }
            const quint64 serial = inputs.commentSerials.at(i);
            QMetaObject::invokeMethod(
                this, [this, i, bytes, serial] { commentHeld[size_t(i)].saved(bytes, serial); },
                Qt::QueuedConnection);
            groupComments[i] = text;
        }
        // Only a name the user edited and the gateway took names its area;
        // one left empty and not written is no area taken away.
        if (!bytes.isEmpty() || !text.isEmpty())
            areas << SceneProjectRows::Comment{i + 1, text, !bytes.isEmpty()};
    }
    if (!BroadcastSocket::stopRequested() && !projectAreas().save(areas)) {
        reportProjectFailure();
        return false;
    }
    return complete;
}

DaliGroupTemplate0::DaliGroupTemplate0(QWidget *parent)
    : DaliGroupPage(template0, parent)
{
}

DaliGroupTemplate1::DaliGroupTemplate1(QWidget *parent)
    : DaliGroupPage(template1, parent)
{
}
