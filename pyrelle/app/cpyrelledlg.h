#pragma once

#include "cresizedialog.h"

#include <QBasicTimer>
#include <QByteArray>

#include <array>

class CIAPComDlg;
class CIAPIndirectDlg;
class CIAPNetDlg;
class CIAPPageDlg;
class CListCtrlEx;
class CPNGStatic;
class QLabel;

// The main dialog: a side list switching between the serial, IP and gateway
// pages, the version text and the maker's logo. It keeps copies of the
// packages A, B and C that the last firmware restore read; holding the mouse
// on the left third of the logo for six seconds shows them.
class CPyrelleDlg : public CResizeDialog
{
    Q_OBJECT

public:
    explicit CPyrelleDlg(QWidget *parent = nullptr);
    ~CPyrelleDlg() override;

    int currentPage() const { return current; }
    CIAPPageDlg *page(int index) const;
    bool isCaptured() const { return captured; }
    const std::array<QByteArray, 3> &capturedPackages() const { return packages; }
    bool isGestureTimerActive() const { return gestureTimer.isActive(); }

    static QString versionText();

public slots:
    // The package copies posted by the pages' workers: index 1 to 3 is a
    // package, any other index forgets them all.
    void OnPackageCaptured(int index, const QByteArray &package);
    void OnSideListSelect();
    // One tick of the Data Parse gesture timer.
    void OnTimer();
    void showAbout();

protected:
    const ResizeMapEntry *GetResizeMap() const override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void placePages();
    void showCurrentPage();

    bool initialised = false;
    int current = 0;
    int ticks = 0;
    bool captured = false;
    std::array<QByteArray, 3> packages;
    QBasicTimer gestureTimer;

    QLabel *version = nullptr;
    CPNGStatic *logo = nullptr;
    CListCtrlEx *sideList = nullptr;
    QWidget *pageArea = nullptr;
    CIAPComDlg *comPage = nullptr;
    CIAPNetDlg *netPage = nullptr;
    CIAPIndirectDlg *indirectPage = nullptr;
};
