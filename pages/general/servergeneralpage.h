#pragma once

#include "generalpage.h"
#include "networkinterface.h"
#include "serverblock.h"

// A General page whose device reaches a remote server: the frame plus the
// server block (or the gateways' network column with its LAN interface),
// read in job 1 where the page adds it and saved by its jobs.
class ServerGeneralPage : public GeneralPage
{
    Q_OBJECT

public:
    ServerBlock *serverBlock() const { return server; }

protected:
    explicit ServerGeneralPage(QWidget *parent = nullptr, ManualProgramming manual = ManualProgramming::None);

    // Places the "IP Address" group (and the DNS group below it) in column;
    // its read is the next step of job 1.
    ServerBlock *addServerBlock(const ServerBlock::Layout &layout, Column column = LeftColumn);
    // The same, its groups (the "IP Address" one, then the DNS one) placed by place.
    ServerBlock *addServerBlock(const ServerBlock::Layout &layout, const std::function<void(QGroupBox *)> &place);
    // The "Network Interface" column: server (by newServerBlock's form), DNS
    // and LAN, with its help icon; its read is the next step of job 1.
    // With a WAN job, the WAN read follows as the next step.
    NetworkInterface *addNetworkInterface(Gate newServerBlock, NetworkInterface::Jobs jobs,
                                          Column column = RightColumn,
                                          NetworkInterface::LanForm form = NetworkInterface::LanForm::Records,
                                          Gate wanPort = {});

    void clearFields() override;
    void captureInputs(int job) override;

    ServerBlock *server = nullptr;
    NetworkInterface *network = nullptr;
};
