#pragma once

#include "busoperation.h"
#include "tabledialogframe.h"

// The comment dialogs of scenes, sequences and areas: the opener's numbers and
// comments, each comment edited in place within 20 bytes of UTF-8, and one
// write per changed comment. What the device accepted goes back into the
// opener's table; for the DMX controller the scene and area dialogs also
// name in the project what the user typed, in one transaction (another name
// the app editor gave stays). A save stops at the first comment that fails.
class CommentDialog : public TableDialogFrame
{
    Q_OBJECT

public:
    QString currentAreaText;
    int areaNo = 0;

    // Where an opener keeps a comment as the device holds it, on its comment
    // cell: a comment left as read goes back as these bytes (which a text
    // shown from them may not give again).
    static constexpr int heldCommentRole = Qt::UserRole + 0x2E4;
    // The comment of a read's content as held: its 20 bytes, a short one
    // padded with zeros.
    static QByteArray heldComment(const QByteArray &content);

    void initDevice();

protected:
    // Which of the DMX controller's project rows follow the comments.
    enum class ProjectRows { None, Scenes, Areas };

    struct Spec
    {
        const char *context;
        QString title;
        QString groupTitle;
        QString numberHeader;
        BusOperation write;   // its texts take the number for %1
        bool successMessage;
        ProjectRows projectRows;
        bool keyedByArea;     // the write leads with the opener's area
    };

    CommentDialog(const Spec &spec, QWidget *parent);

    void openRowEditors(int row) override;
    QByteArray rowContent(int row) override;
    void saveOwn(const QVector<QByteArray> &rows) override;

private:
    struct SaveRow
    {
        int row;
        int number;
        QString text;
        QByteArray field;   // the comment's bytes as sent
        bool changed;       // the user's mark: sent
    };

    Spec spec;
    QVector<SaveRow> saveRows;   // taken at Save, on the GUI thread
};

class SceneCommentDlg : public CommentDialog
{
    Q_OBJECT
public:
    explicit SceneCommentDlg(QWidget *parent = nullptr);
};

class SequenceCommentDlg : public CommentDialog
{
    Q_OBJECT
public:
    explicit SequenceCommentDlg(QWidget *parent = nullptr);
};

// The area names of a module or Zigbee gateway; the opener's table is its
// area table.
class AreaCommentDlg : public CommentDialog
{
    Q_OBJECT
public:
    explicit AreaCommentDlg(QWidget *parent = nullptr);
    void loadAreas();
};
