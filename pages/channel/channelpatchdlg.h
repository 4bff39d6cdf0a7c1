#pragma once

#include "channeldialog.h"

class QLineEdit;

// The patch of a dimmer module: which output channel each of the 512 dimmer
// numbers drives (0: none). It travels in 8 blocks of 64; the dialog reads
// all of them when it opens, shows a range, saves the blocks of the range
// and every block holding an edit, and can put the patch back to its initial
// state.
class ChannelPatchDlg : public ChannelDialog
{
    Q_OBJECT

public:
    static constexpr int dimmers = 512;
    static constexpr int blockSize = 64;

    explicit ChannelPatchDlg(ChannelPage *page);

    void loadHeader();
    void refresh() override;
    bool isPatchRead() const { return patchRead; }
    QLineEdit *firstField() const { return first; }
    QLineEdit *lastField() const { return last; }
    QPushButton *confirmButton() const { return confirm; }
    QPushButton *initializeButton() const { return initialize; }
    // The initial patch: dimmers 1 to 48 on channels 1 to 48.
    static QByteArray initialBlock(int block);

public slots:
    void textChanged(QString text);
    void editingFinished();
    void pushButtonConfirm_clicked();
    void pushButtonInitialize_clicked();
    void pushButtonOk_clicked() override;
    void patchTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetTextCommitted(int column, QString value);

protected:
    void captureInputs(int job) override;

private:
    bool readPatch();
    void initializePatch();
    void savePatch();
    void clearTable();
    bool refuseBeforeRead();
    // A range that names no dimmer is refused, saying so; true when refused.
    bool refuseEmptyRange();
    void publish(const QByteArray &patch, bool complete, bool showRows);

    QLineEdit *first;
    QLineEdit *last;
    QPushButton *confirm;
    QPushButton *initialize;
    // GUI thread: the patch as the device holds it, once all blocks were read.
    QByteArray patchTable = QByteArray(dimmers, '\0');
    // The most a dimmer's channel number editor takes.
    static constexpr int mostDimmer = 48;
    bool patchRead = false;
    // The running job's own.
    QByteArray working;
    QVector<QPair<int, int>> edits;
    // The blocks the save writes.
    QVector<bool> blocks;
};
