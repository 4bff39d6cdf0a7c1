#pragma once

#include "tabledialogframe.h"

class QCheckBox;

// Mode, run count and step count of every sequence of an area, edited in a
// copy of the page's sequence table; each sequence that differs from the
// page's row is one write, and each accepted one goes back into the page.
class SequenceSetupDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit SequenceSetupDlg(QWidget *parent = nullptr);

    QString currentAreaText;
    int areaNo = 0;
    // Set once a sequence was written and put back into the page's table.
    bool rowsSaved = false;

    void initDevice();
    QCheckBox *syncBox(int column) const;

    // The mode code of a mode text (0 for none).
    static int sequenceModeValue(const QString &item);

protected:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    void textEdited(int column, const QString &value) override;
    QByteArray rowContent(int row) override;
    void saveOwn(const QVector<QByteArray> &rows) override;

private:
    void copyToOthers(int column, const QString &text);

    QCheckBox *syncMode;
    QCheckBox *syncTimes;
    QCheckBox *syncSteps;
};
