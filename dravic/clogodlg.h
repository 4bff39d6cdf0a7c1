#pragma once

#include "cresizedialog.h"

#include <functional>

class QLabel;

namespace dravic {

// The red strip along the bottom of the main dialog (dialog 142) with the
// maker's name and web address. A click on the title is the way into the
// Configuration dialog, behind the user check (asked once per run).
class CLogoDlg : public CResizeDialog
{
    Q_OBJECT

public:
    explicit CLogoDlg(QWidget *parent = nullptr);

    bool userVerified = false;

    // Called after the Configuration dialog closed with changed models; the
    // main dialog stores and reloads its three pages.
    std::function<void()> modelsChangedHandler;
    // How the two dialogs are run; tests replace them. The verify runner
    // returns whether the check passed, the configuration runner whether
    // the models changed.
    std::function<bool(QWidget *parent)> runVerify;
    std::function<bool(QWidget *parent)> runConfiguration;

    QLabel *titleLabel() const { return title; }

public slots:
    void OnClickTitle();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeLabels();

    QLabel *title = nullptr;
    QLabel *subtitle = nullptr;
    QLabel *webAddress = nullptr;
    bool initialised = false;
};

} // namespace dravic
