/*
 * Adds a lock tick box to a page, shows the device's lock state in it and sends the lock command
 * after the user has agreed. read() and save() talk to the device, while the click slot only asks
 * and starts the page's job. The optional gate is checked before the state is read and again
 * before the question is asked.
 */
#include "devicelock.h"

#include "devicepage.h"
#include "generaloperations.h"
#include "threadwidgets.h"
#include "userprompt.h"

namespace {
// The lock's reply record: non-zero is locked.
const Field lockedField = Field::flag(0);
} // namespace

DeviceLock::DeviceLock(DevicePage *page, int job, Gate gate)
    : QObject(page)
    , page(page)
    , job(job)
    , gate(std::move(gate))
    , lock(new ThreadCheckBox(tr("Device Lock"), page))
{
    // Only the user's tick asks; a read setting the box starts nothing.
    connect(lock, &QCheckBox::clicked, this, &DeviceLock::checkBoxDeviceLock_toggled);
}

QString DeviceLock::helpText()
{
    return tr("The device lock serves the network security of large projects such as hotels and commercial "
              "buildings, against data modification and searching between gateways. While it is enabled no "
              "configuration software can work with, search or change the data of the devices in the network; "
              "only the authorised management software or the authorised app can control and monitor the "
              "system, and the devices' programming cannot be changed.\r\n\n")
        + tr("To lock the device,goto general tab then press on Device Lock.\r\n\n")
        + tr("If the gateway is locked by software,then it can not be unlocked by software.You can only "
             "unlock the device by physically pressing on the PRG button of the module for 5 seconds.\r\n");
}

void DeviceLock::clear()
{
    lock->setChecked(false);
}

bool DeviceLock::read()
{
    // A refused device counts as a good read, so true is returned without a request. An empty gate
    // lets every device through.
    if (gate && !gate(page->target().state()))
        return true;
    const BusReply reply = page->call(ConverterOperations::readLock);
    if (!page->check(reply, ConverterOperations::readLock))
        return false;
    // A first byte of 1 ticks and disables the box; 0 clears and enables it.
    const bool locked = lockedField.decode(reply.content()).toBool();
    lock->setChecked(locked);
    // A locked device is unlocked only at the device itself.
    lock->setEnabled(!locked);
    return true;
}

void DeviceLock::save()
{
    // The box is disabled only after the write has passed check(); a failed write leaves it
    // enabled.
    if (page->check(page->call(ConverterOperations::writeLock, QByteArray(1, 0x01)), ConverterOperations::writeLock))
        lock->setEnabled(false);
}

void DeviceLock::checkBoxDeviceLock_toggled(bool checked)
{
    // Taking the tick off sends nothing to the device.
    if (!checked)
        return;
    // setChecked() does not emit clicked, so taking the tick back does not run this slot again.
    if (gate && !gate(page->deviceState())) {
        lock->setChecked(false);
        return;
    }
    const auto answer = UserPrompt::warning(
        page, QStringLiteral("warning"),
        tr("<font color='#ff0000'>The device will be locked,you can unlock the device through press the PRG 5 "
           "seconds,do you want to continue?</font>"),
        QMessageBox::Yes | QMessageBox::No);
    // The job is started only after a Yes, as the || stops at any other answer. A job that could
    // not start takes the tick back as well.
    if (answer != QMessageBox::Yes || !page->startSaveJob(job))
        lock->setChecked(false);
}
