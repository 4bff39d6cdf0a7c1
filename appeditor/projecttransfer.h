#pragma once

#include "projectdialog.h"

#include <QString>

#include <memory>

class QGridLayout;
class QTemporaryDir;
class QtMaterialFlatButton;
class QtMaterialLabel;

// The frame both project transfer dialogs share: a frameless rounded panel
// with the percent label and close icon on top, the dialog's picture and
// prompt, the dialog's own rows, and two action buttons at the bottom.
class ProjectTransferDlg : public ProjectDialog
{
    Q_OBJECT

public:
    ProjectTransferDlg(const QString &objectName, const QString &title, const QString &picture, const QString &prompt,
                       const QString &firstAction, const QString &secondAction, QWidget *parent = nullptr);
    ~ProjectTransferDlg() override;

    QString percentText() const;
    QString promptText() const;
    QtMaterialFlatButton *firstButton() const { return first; }
    QtMaterialFlatButton *secondButton() const { return second; }

public slots:
    void slotsReplyPercent(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Where the dialog's own rows go, between the prompt and the buttons.
    QGridLayout *middle() const { return middleGrid; }
    void setPrompt(const QString &text);
    void clearPercent();

    // A fresh folder of its own in the project storage for one archive on its
    // way (a clock-made name could be an app project's); empty on failure.
    QString newArchivePath();
    void dropArchive();

private:
    QtMaterialLabel *percent;
    QtMaterialLabel *prompt;
    QGridLayout *middleGrid;
    QtMaterialFlatButton *first;
    QtMaterialFlatButton *second;
    std::unique_ptr<QTemporaryDir> archiveFolder;
};
