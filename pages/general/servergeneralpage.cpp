/*
 * Ties the network groups of a page to its jobs: each one added gets a read step in job 1 and one
 * job per kind of save. The two add functions keep their result in server and network, through
 * which the registered lambdas, the clearing and the capturing later reach it. A page may add just
 * one of them, so the shared overrides test each pointer.
 */
#include "servergeneralpage.h"

#include "threadwidgets.h"

#include <QGroupBox>
#include <QLabel>

ServerGeneralPage::ServerGeneralPage(QWidget *parent, ManualProgramming manual)
    : GeneralPage(parent, manual)
{
}

ServerBlock *ServerGeneralPage::addServerBlock(const ServerBlock::Layout &layout, Column column)
{
    return addServerBlock(layout, [this, column](QGroupBox *group) { addGroup(group, column); });
}

ServerBlock *ServerGeneralPage::addServerBlock(const ServerBlock::Layout &layout,
                                               const std::function<void(QGroupBox *)> &place)
{
    // Set before anything is registered: the lambdas below look server up when they run, not now,
    // so a second call would redirect the first block's jobs as well.
    server = new ServerBlock(*this, layout);
    place(server->group());
    if (server->dnsBox())
        place(server->dnsBox());
    // The server's reads show in its own groups: no input there until they have landed.
    addReadStep([this] { return server->read(); }, server->group());
    holdInJob(1, server->dnsBox());
    addJob(layout.serverJob, [this] { server->saveServer(); });
    // A zero dnsJob means that the layout has no DNS save.
    if (layout.dnsJob)
        addJob(layout.dnsJob, [this] { server->saveDns(); });
    return server;
}

NetworkInterface *ServerGeneralPage::addNetworkInterface(Gate newServerBlock, NetworkInterface::Jobs jobs,
                                                         Column column, NetworkInterface::LanForm form,
                                                         Gate wanPort)
{
    network = new NetworkInterface(*this, std::move(newServerBlock), jobs, form, std::move(wanPort));
    giveHelp(network->helpIcon(), [this] { return network->helpText(); });
    addGroup(network->widget(), column);
    addReadStep([this] { return network->read(); });
    holdInJob(1, network->widget());
    addJob(jobs.server, [this] { network->saveServer(); });
    addJob(jobs.dns, [this] { network->saveDns(); });
    if (form != NetworkInterface::LanForm::None)
        addJob(jobs.lan, [this] { network->saveLan(); });
    // A zero wan job leaves out both the WAN read and its save.
    if (jobs.wan) {
        addReadStep([this] { return network->readWan(); });
        addJob(jobs.wan, [this] { network->saveWan(); });
    }
    // The form follows each firmware read (queued from the job).
    connect(this, &MyDialog::dlgChanged, network, [this] { network->applyGate(deviceState()); });
    return network;
}

void ServerGeneralPage::clearFields()
{
    GeneralPage::clearFields();
    // Still null on a page that never added this block.
    if (server)
        server->clear();
    if (network)
        network->clear();
}

void ServerGeneralPage::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    if (server)
        server->capture(job);
    if (network)
        network->capture(job);
}
