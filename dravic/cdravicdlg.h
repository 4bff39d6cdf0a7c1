#pragma once

#include "cresizedialog.h"

class QListWidget;

namespace dravic {

class CIndirectDlg;
class CLogoDlg;
class CNetworkDlg;
class CSerialPortDlg;

// Dravic's main dialog (dialog 102): the side list of the three routes, the
// page of the chosen route and the logo strip. Only a click in the side list
// switches pages; a transfer goes on while its page is hidden.
class CDravicDlg : public CResizeDialog
{
    Q_OBJECT

public:
    explicit CDravicDlg(QWidget *parent = nullptr);
    ~CDravicDlg() override;

    // Item 0 the serial page, 1 the wireless-bus page, 2 the gateway page.
    void showPage(int item);
    void layoutPages();

    CSerialPortDlg *serialPage() const { return serial; }
    CNetworkDlg *networkPage() const { return network; }
    CIndirectDlg *gatewayPage() const { return gateway; }
    CLogoDlg *logoPage() const { return logo; }
    QListWidget *sideList() const { return side; }

    static QString caption();

public slots:
    // The side list's click: the page of its selected item.
    void OnClickSideList();
    // After the Configuration dialog changed the models.
    void reloadPages();

protected:
    const ResizeMapEntry *GetResizeMap() const override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAbout();

    QListWidget *side = nullptr;
    QWidget *pageArea = nullptr;
    QWidget *logoArea = nullptr;
    CLogoDlg *logo = nullptr;
    CSerialPortDlg *serial = nullptr;
    CNetworkDlg *network = nullptr;
    CIndirectDlg *gateway = nullptr;
    bool initialised = false;
};

} // namespace dravic
