#pragma once

#include "generalpage.h"
#include "projectrows.h"

// Motors and curtains: the curtain type and room the device has in the
// project (rewritten when the comment is saved), and open, stop and close
// to try the motor.
class GeneralTemplate10 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate10(QWidget *parent = nullptr);

public slots:
    void pushButtonOpen_clicked();
    void pushButtonStop_clicked();
    void pushButtonClose_clicked();

protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;
    bool commentSaved(const QString &comment) override;
    QList<ProjectRow> projectKeys() const override;

    ThreadComboBox *curtainTypeCombo;
    QWidget *curtainTypeLabel;
    ThreadComboBox *roomCombo;

private:
    int chosenRoom() const;
    void sendTest(int action, int actionAgain);

    int savedRoom = -1;
    int savedCurtainType = 0;
    ProjectRows::Touched savedTouched;
    // The curtain's type as its row holds it, read or last saved; -1
    // without a row read and none saved.
    int heldCurtainType = -1;
};
