/*
 * Carries the scene comments between the gateway, the line edits and the project. A read fills the
 * edits and the baselines in commentHeld, captureComments freezes what a save will send, and
 * commentsRefused and saveSceneComments then work from that capture instead of the widgets. The
 * jobs own sceneComments, whose length also limits which comments a save handles; commentHeld
 * belongs to the GUI thread, so jobs change it through queued calls.
 */
#include "daliscenesubpage.h"

#include "broadcastsocket.h"
#include "projectrowwriter.h"
#include "sceneprojectrows.h"
#include "threadwidgets.h"

void DaliSceneSubPage::holdComments(const CommentEdits &edits)
{
    for (size_t i = 0; i < edits.size(); ++i)
        commentHeld[i].bind(edits[i]);
}

void DaliSceneSubPage::clearComments()
{
    for (HeldValue &held : commentHeld)
        held.clear();
}

// Each comment is appended to sceneComments, so the list must be empty when a read starts, or its
// indexes no longer match the scenes. After a failure the comments read so far stay in it.
bool DaliSceneSubPage::readSceneComments(const CommentEdits &edits)
{
    for (int scene = 1; scene <= Dali::scenes; ++scene) {
        // A comment comes whole, or the scenes are not read.
        const BusReply reply = page->call(Dali::Ops::readSceneComment.numbered(scene), QByteArray(1, char(scene)));
        if (!reply.ok())
            return false;
        const QString text = Dali::decodeComment(reply.content());
        // The baseline is kept as raw bytes, cut to the comment length, and not as the decoded
        // text.
        const QByteArray raw = reply.content().left(Dali::commentBytes);
        edits[size_t(scene - 1)]->setText(text);
        // The baseline once the text has reached its edit.
        QMetaObject::invokeMethod(
            this, [this, scene, raw] { commentHeld[size_t(scene - 1)].read(raw); }, Qt::QueuedConnection);
        sceneComments << text;
    }
    return true;
}

void DaliSceneSubPage::captureComments(const CommentEdits &edits)
{
    commentSave = CommentSave();
    for (size_t i = 0; i < edits.size(); ++i) {
        // Missing edits have to stand at the end of the array: a skipped one appends nothing, and
        // the three lists are later indexed by scene.
        if (!edits[i])
            continue;
        const HeldValue &held = commentHeld[i];
        const QString text = edits[i]->text();
        commentSave.texts << text;
        // Only a comment that was read and not touched counts as unchanged and gets empty bytes.
        // One that was never read is encoded like an edited one.
        commentSave.bytes << (held.isRead() && !held.isTouched()
                                  ? QByteArray()
                                  : Dali::encodeComment(text));
        commentSave.serials << held.serial();
    }
}

bool DaliSceneSubPage::commentsRefused()
{
    const SceneProjectRows project =
        SceneProjectRows::scenes(target().subnetId, target().deviceId, SceneProjectRows::gatewaySceneType);
    SceneProjectRows::Comments typed;
    for (int i = 0; i < sceneComments.size() && i < commentSave.texts.size(); ++i) {
        // Comments that will not be written are left out, so a clash on an untouched scene does
        // not hold up the save.
        if (!commentSave.bytes.at(i).isEmpty())
            typed << SceneProjectRows::Comment{i + 1, commentSave.texts.at(i), true};
    }
    const QString clash = project.clash(typed);
    if (!clash.isEmpty())
        page->report(clash);
    return !clash.isEmpty();
}

bool DaliSceneSubPage::saveSceneComments()
{
    const CommentSave saving = commentSave;
    const SceneProjectRows project =
        SceneProjectRows::scenes(target().subnetId, target().deviceId, SceneProjectRows::gatewaySceneType);
    SceneProjectRows::Comments rows;
    bool complete = true;
    for (int i = 0; i < sceneComments.size() && i < saving.texts.size(); ++i) {
        const QString &text = saving.texts.at(i);
        const QByteArray &bytes = saving.bytes.at(i);
        if (!bytes.isEmpty()) {
            // The request is the scene number, counted from 1, followed by the encoded text: index
            // 2 sends the byte 3 and then its comment.
            if (!page->call(Dali::Ops::writeSceneComment.numbered(i + 1), char(i + 1) + bytes).ok()) {
                // The loop ends but the method goes on, so the comments the gateway already took
                // still reach the project before false is returned.
                complete = false;
                break;
            }
            const quint64 serial = saving.serials.at(i);
            QMetaObject::invokeMethod(
                this, [this, i, bytes, serial] { commentHeld[size_t(i)].saved(bytes, serial); }, Qt::QueuedConnection);
            sceneComments[i] = text;
        }
        // Only a comment the user edited and the gateway took names its
        // scene; one left empty and not written is no scene taken away.
        if (!bytes.isEmpty() || !text.isEmpty())
            rows << SceneProjectRows::Comment{i + 1, text, !bytes.isEmpty()};
    }
    // After a stop request the project is left alone and the result is that of the exchanges. A
    // project failure returns false even if the gateway took every comment.
    if (!BroadcastSocket::stopRequested() && !project.save(rows)) {
        reportProjectFailure();
        return false;
    }
    return complete;
}

void DaliSceneSubPage::reportProjectFailure()
{
    page->report(ProjectRowWriter::failureText(QObject::tr("The project could not be updated!")));
}
