#pragma once

#include "busoperation.h"
#include "tabledialogframe.h"

// The comment dialogs of scenes and sequences: the opener's numbers and
// comments, each comment edited in place within 20 bytes of UTF-8, and one
// write per changed comment. What the device accepted goes back into the
// opener's table; the scene dialog of the DMX controller also rewrites the
// project's scene rows of every scene it reached, in one transaction.
class CommentDialog : public TableDialogFrame
{
    Q_OBJECT

public:
    QString currentAreaText;
    int areaNo = 0;

    void initDevice();

protected:
    struct Spec
    {
        const char *context;
        QString title;
        QString groupTitle;
        QString numberHeader;
        BusOperation write;
        bool successMessage;
        bool projectRows;    // the DMX controller's scene rows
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
        bool changed;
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
