/*
 * Adds to the shared time page what some device types offer: a time source, or a time server with
 * a domain name and a clock broadcast. Gates on device type and firmware version decide which
 * groups show and which requests the read steps send. A read step fetches bytes, then queues a
 * call that fills the widgets on the GUI thread and hands the bytes to a HeldValue. For a save,
 * captureInputs first turns the widgets into pending bytes and serials, and the job sends those
 * without reading the widgets again. After a good write the sent bytes are passed on as the ones
 * the device holds.
 */
#include "timetemplates.h"

#include "allowemptyvalidators.h"
#include "broadcastsocket.h"
#include "choicereach.h"
#include "devicetext.h"
#include "queryhelpers.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "timeoperations.h"
#include "usermark.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace TimeGates {

namespace {

// One row of a gate table: the device types that share a lowest firmware version. The first row
// that lists a type decides, so a type belongs in one row of a table only.
struct Threshold
{
    QVector<int> types;
    float version;
};

// The version a type needs; defaultVersion for every type not listed.
float neededVersion(const QVector<Threshold> &table, int deviceType, float defaultVersion)
{
    for (const Threshold &row : table) {
        if (row.types.contains(deviceType))
            return row.version;
    }
    return defaultVersion;
}

// A version number no firmware reaches, which closes a gate for good. Types missing from a table
// get 0 instead and pass with any version.
constexpr float never = 1e9f;

} // namespace

bool hasTimeSource(int deviceType, float version)
{
    // The f suffix matters: 1.06f is slightly below the double 1.06, so compared with a double
    // literal, firmware 1.06 held as a float would be refused.
    return deviceType == 0x80B8 || (deviceType == 0x8090 && version >= 1.06f);
}

bool hasSntp(int deviceType)
{
    return deviceType != 0x0454;
}

bool hasServerStyle(int deviceType, float version)
{
    // Built once, on the first call. The gates are called from slots as well as from job steps,
    // and C++ guards the initialisation of a local static against two threads arriving together.
    // Type 0x8058 is refused at 1.92 and accepted from 1.93.
    static const QVector<Threshold> table = {
        {{0x8058}, 1.93f},
        {{0x802D}, 1.40f},
        {{0x807A}, 1.26f},
        {{0x8085, 0x8086, 0x8087}, 1.28f},
        {{0x803C, 0x8041, 0x804B, 0x804E, 0x804F}, 1.45f},
        {{0x8054}, 1.28f},
        {{0x803F}, 1.35f},
        {{0x8042, 0x8052}, 1.16f},
        {{0x802E, 0x8040}, 1.11f},
        {{0x8036, 0x803D}, 1.27f},
        {{0x808B, 0x808C, 0x808D}, 3.25f},
        {{0x0454, 0x8043, 0x8044, 0x8045, 0x804C, 0x804D, 0x8051, 0x8053}, never},
    };
    return version >= neededVersion(table, deviceType, 0.0f);
}

bool hasBroadcastTime(int deviceType, float version)
{
    // Independent of the server table: 0x8043 can never have server styles, yet broadcasts from
    // 1.10. A type not listed, such as 0x802D, broadcasts with any version.
    static const QVector<Threshold> table = {
        {{0x803C, 0x8042}, 1.08f},
        {{0x802E, 0x8044}, 1.09f},
        {{0x8041, 0x8043, 0x8045}, 1.10f},
        {{0x804C, 0x8051, 0x8052}, 1.12f},
        {{0x804B, 0x804D}, 1.15f},
        {{0x804E, 0x8053, 0x8054}, 1.18f},
        {{0x8036, 0x803D}, 1.20f},
        {{0x804F}, 1.21f},
        {{0x803F}, 1.23f},
        {{0x8058}, 1.25f},
    };
    return version >= neededVersion(table, deviceType, 0.0f);
}

} // namespace TimeGates

using namespace TimeGates;
using namespace TimeRecords;

namespace {

// Fills radios with one button per text, so the array must have room for them all and texts must
// not be empty. The row comes back without being installed, because one caller makes it the
// group's whole layout and the other nests it in a grid; the caller has to do one of the two.
ThreadGroupBox *radioGroup(const QString &title, const QStringList &texts, ThreadRadioButton **radios, QWidget *parent,
                           QHBoxLayout **row)
{
    auto *group = new ThreadGroupBox(title, parent);
    *row = new QHBoxLayout;
    auto *exclusive = new QButtonGroup(group);
    for (int i = 0; i < texts.size(); ++i) {
        radios[i] = new ThreadRadioButton(texts.at(i), group);
        exclusive->addButton(radios[i], i);
        (*row)->addWidget(radios[i]);
    }
    radios[0]->setChecked(true);
    return group;
}

// Returns -1 when no entry matches. Case counts, so entries that differ only in case stay apart.
int findExact(const QComboBox *combo, const QString &text)
{
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

// ---- TimeTemplate0 ---------------------------------------------------------

TimeTemplate0::TimeTemplate0(QWidget *parent)
    : TimePage("TimeTemplate0", true, parent)
{
    QHBoxLayout *row = nullptr;
    timeSourceGroup = radioGroup(tr("Time Source"), {tr("Kez BUS/PC"), tr("Energy Meter1"), tr("Energy Meter2")},
                                 sources, this, &row);
    // A button belongs to one QButtonGroup at a time, so adding the radios here takes them out of
    // the group radioGroup made. The ids 0 to 2 are the source codes of the record.
    sourceChoices = new QButtonGroup(timeSourceGroup);
    for (int i = 0; i < 3; ++i)
        sourceChoices->addButton(sources[i], i);
    // A source no radio names, said as read beside them.
    sourceSaid = new QLabel(timeSourceGroup);
    sourceSaid->hide();
    row->addWidget(sourceSaid);
    auto *save = new QPushButton(tr("Save"), timeSourceGroup);
    row->addStretch(1);
    row->addWidget(save);
    timeSourceGroup->setLayout(row);
    // Hidden until setDlgChanged has a device type and version to judge by.
    timeSourceGroup->hide();
    addFirstColumnGroup(timeSourceGroup);
    sourceValue.bind(timeSourceGroup);

    // Runs after the time and location steps of job 1. The save takes number 5, the first one
    // TimePage leaves free, and captureInputs must test for the same number.
    addReadStep([this] { return readTimeSource(); });
    addJob(5, [this] { saveTimeSource(); });
    connect(this, &MyDialog::dlgChanged, this, &TimeTemplate0::setDlgChanged);
    connect(save, &QPushButton::clicked, this, &TimeTemplate0::pushButtonTimeSource_clicked);
}

void TimeTemplate0::setDlgChanged()
{
    timeSourceGroup->setVisible(hasTimeSource(deviceType, firmwareVersion));
}

// Applies the same gate as the group's visibility, then passes on sourceRead, which is true only
// after a good read of the source.
void TimeTemplate0::pushButtonTimeSource_clicked()
{
    if (hasTimeSource(deviceType, firmwareVersion))
        requestSaveOfRead(sourceRead, 5);
}

void TimeTemplate0::clearFields()
{
    TimePage::clearFields();
    showNoSource();
}

// Used both for clearing the page and after a failed read. The flag, the held bytes, the ticks and
// the input state change together, so no old source stays on show as if it were the device's.
void TimeTemplate0::showNoSource()
{
    sourceRead = false;
    sourceValue.clear();
    ChoiceReach::showRead(sourceChoices, -1, QString(), sourceSaid);
    tickNone(sources, 3);
    for (ThreadRadioButton *radio : sources)
        radio->setEnabled(false);
}

// With no radio ticked this gives 0, the same as the first radio. A device that reports 7
// therefore depends on sourceValue.out, which returns the held 7 as long as the user has clicked
// nothing.
int TimeTemplate0::sourceOnPage() const
{
    return sources[1]->isChecked() ? 1 : sources[2]->isChecked() ? 2 : 0;
}

QByteArray TimeTemplate0::sourceRecord(int source) const
{
    QByteArray record(timeSourceLength, '\0');
    timeSource().encode(record, source);
    return record;
}

void TimeTemplate0::captureInputs(int job)
{
    TimePage::captureInputs(job);
    if (job == 5) {
        // The bytes and the serial are taken in one go, so that saved() later gets the mark
        // belonging to what was sent, even if the user clicks again while the job runs.
        pendingSource = sourceValue.out(sourceRecord(sourceOnPage()));
        pendingSourceSerial = sourceValue.serial();
    }
}

bool TimeTemplate0::readTimeSource()
{
    // A device without the feature counts as read; returning false would turn a missing feature
    // into a failed read.
    if (!hasTimeSource(target().deviceType, target().firmwareVersion))
        return true;
    BusReply reply = call(TimeOps::readSource);
    if (!check(reply, TimeOps::readSource)) {
        // Widgets belong to the GUI thread, so the job step only queues the change.
        QMetaObject::invokeMethod(this, [this] { showNoSource(); }, Qt::QueuedConnection);
        return false;
    }
    const QByteArray record = reply.content().left(timeSourceLength);
    QMetaObject::invokeMethod(this, [this, record] {
        const int source = timeSource().decode(record).toInt();
        for (ThreadRadioButton *radio : sources)
            radio->setEnabled(true);
        // A code from 0 to 2 ticks its radio. Any other, say 7, is passed as -1 with the text "7"
        // for the label beside the radios.
        ChoiceReach::showRead(sourceChoices, source >= 0 && source <= 2 ? source : -1, QString::number(source),
                              sourceSaid);
        sourceValue.read(record);
        // Set in the same queued call that fills the radios, so a save is not allowed before they
        // show the device's value.
        sourceRead = true;
    }, Qt::QueuedConnection);
    return true;
}

void TimeTemplate0::saveTimeSource()
{
    // Sends what captureInputs stored; by now the radios may show something else.
    const QByteArray record = pendingSource;
    if (!check(call(TimeOps::writeSource, record), TimeOps::writeSource))
        return;
    // What was sent is what the device holds now.
    QMetaObject::invokeMethod(this, [this, record, serial = pendingSourceSerial] {
        sourceValue.saved(record, serial);
    }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

// ---- TimeTemplate1 ---------------------------------------------------------

TimeTemplate1::TimeTemplate1(QWidget *parent)
    : TimePage("TimeTemplate1", true, parent)
{
    QHBoxLayout *styleRow = nullptr;
    sntpGroup = radioGroup(tr("Sntp"),
                           {tr("Disable Server"), tr("Access Server By Static IP"), tr("Access Server By DomainName")},
                           serverStyles, this, &styleRow);
    serverStyleChoices = new QButtonGroup(sntpGroup);
    for (int i = 0; i < 3; ++i)
        serverStyleChoices->addButton(serverStyles[i], i);
    // A style no radio names, said as read beside them.
    serverStyleSaid = new QLabel(sntpGroup);
    serverStyleSaid->hide();
    styleRow->addWidget(serverStyleSaid);
    // Constructing the grid with the group as parent installs it as the group's layout, so the
    // radio row goes in as a nested layout across all four columns.
    auto *grid = new QGridLayout(sntpGroup);
    grid->addLayout(styleRow, 0, 0, 1, 4);
    for (ThreadRadioButton *radio : serverStyles) {
        radio->hide();
        // clicked, unlike toggled, is not emitted when code ticks a radio. A read therefore has to
        // set the enabled state of the address and domain editors itself.
        connect(radio, &QRadioButton::clicked, this, &TimeTemplate1::radioButtonServerStyle_clicked);
    }
    auto *serverLabel = new QLabel(tr("Server IP:"), sntpGroup);
    serverLabel->setFixedWidth(100);
    serverIpBox = new ThreadComboBox(sntpGroup);
    serverIpBox->setEditable(true);
    serverIpBox->lineEdit()->setValidator(new AddressValidator(serverIpBox));
    QStringList aliases;
    // The list offers aliases, while the record needs an address; serverRecord looks it up when a
    // save starts.
    queryStringList(QStringLiteral("select alias from tbl_server_ip"), QStringLiteral("alias"), aliases);
    serverIpBox->addItems(aliases);
    serverIpBox->setEnabled(false);
    enableBox = new ThreadCheckBox(tr("Enable"), sntpGroup);
    grid->addWidget(serverLabel, 1, 0);
    grid->addWidget(serverIpBox, 1, 1);
    grid->addWidget(enableBox, 1, 2);
    domainLabel = new QLabel(tr("Domain Name:"), sntpGroup);
    domainLabel->setFixedWidth(100);
    domainBox = new ThreadComboBox(sntpGroup);
    domainBox->setEditable(true);
    // Counted in UTF-8 bytes, not characters, because the record has room for 48 bytes: a letter
    // that takes two bytes uses up two of them.
    TextCut::capUtf8Bytes(domainBox->lineEdit(), 48);
    QStringList domains;
    queryStringList(QStringLiteral("select domain from tbl_domain"), QStringLiteral("domain"), domains);
    domainBox->addItems(domains);
    domainBox->setEnabled(false);
    domainStatusLabel = new ThreadLabel(sntpGroup);
    // The text comes from the device; as plain text, anything in it that resembles markup is shown
    // literally.
    domainStatusLabel->setTextFormat(Qt::PlainText);
    domainStatusLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    for (QWidget *widget : {static_cast<QWidget *>(domainLabel), static_cast<QWidget *>(domainBox),
                            static_cast<QWidget *>(domainStatusLabel)})
        widget->hide();
    grid->addWidget(domainLabel, 2, 0);
    grid->addWidget(domainBox, 2, 1);
    grid->addWidget(domainStatusLabel, 2, 2);
    saveSntpButton = new QPushButton(tr("Save"), sntpGroup);
    saveSntpButton->setStyleSheet(QStringLiteral("QPushButton{background-color: #ffa500; color: black;}"));
    updateTimeButton = new QPushButton(tr("Update Time"), sntpGroup);
    grid->addWidget(saveSntpButton, 1, 3);
    grid->addWidget(updateTimeButton, 2, 3);
    addFirstColumnGroup(sntpGroup);

    broadcastGroup = new ThreadGroupBox(tr("Broadcasting Time"), this);
    auto *broadcastRow = new QHBoxLayout(broadcastGroup);
    broadcastBox = new ThreadCheckBox(tr("Broadcasting Time"), broadcastGroup);
    saveBroadcastButton = new QPushButton(tr("Save"), broadcastGroup);
    broadcastRow->addWidget(broadcastBox);
    broadcastRow->addStretch(1);
    broadcastRow->addWidget(saveBroadcastButton);
    addFirstColumnGroup(broadcastGroup);

    // A failed server read fails the step and skips the broadcast read. A failed broadcast read
    // clears only its own group: "|| true" keeps it from failing the whole step.
    addReadStep([this] { return readSntpServer() && (readBroadcastTime() || true); });
    addJob(5, [this] { saveSntpServer(); });
    addJob(6, [this] { updateNow(); });
    addJob(7, [this] { saveBroadcastTime(); });
    // The mode is one value, whether its radios or the enable box show it.
    modeValue.bind(enableBox);
    for (ThreadRadioButton *radio : serverStyles)
        UserMark::watch(radio, enableBox);
    addressValue.bind(serverIpBox);
    domainValue.bind(domainBox);
    broadcastValue.bind(broadcastBox);
    connect(this, &MyDialog::dlgChanged, this, &TimeTemplate1::setDlgChanged);
    connect(enableBox, &QCheckBox::toggled, this, &TimeTemplate1::checkBoxSntpEnable_toggled);
    connect(saveSntpButton, &QPushButton::clicked, this, &TimeTemplate1::pushButtonSntp_clicked);
    connect(updateTimeButton, &QPushButton::clicked, this, &TimeTemplate1::pushButtonUpdateTime_clicked);
    connect(saveBroadcastButton, &QPushButton::clicked, this, &TimeTemplate1::pushButtonBroadcastTime_clicked);
}

// The enable box and the three style radios are two faces of the same mode byte, and exactly one
// of them is visible. The domain widgets go with the radios, since only styled firmware has the
// domain request.
void TimeTemplate1::setDlgChanged()
{
    const bool styled = hasServerStyle(deviceType, firmwareVersion);
    sntpGroup->setVisible(hasSntp(deviceType));
    enableBox->setVisible(!styled);
    for (ThreadRadioButton *radio : serverStyles)
        radio->setVisible(styled);
    domainLabel->setVisible(styled);
    domainBox->setVisible(styled);
    domainStatusLabel->setVisible(styled);
    broadcastGroup->setVisible(hasBroadcastTime(deviceType, firmwareVersion));
}

void TimeTemplate1::checkBoxSntpEnable_toggled(bool checked)
{
    serverIpBox->setEnabled(checked);
}

// Only the editor that the chosen style uses takes input; with the server disabled neither does.
// Their texts stay, so switching back loses nothing.
void TimeTemplate1::radioButtonServerStyle_clicked()
{
    serverIpBox->setEnabled(serverStyles[1]->isChecked());
    domainBox->setEnabled(serverStyles[2]->isChecked());
}

void TimeTemplate1::clearFields()
{
    TimePage::clearFields();
    showNoServer();
    showNoBroadcast();
}

void TimeTemplate1::showNoServer()
{
    serverRead = false;
    ChoiceReach::showRead(serverStyleChoices, -1, QString(), serverStyleSaid);
    tickNone(serverStyles, 3);
    enableBox->setChecked(false);
    // In an editable combo box, index -1 empties the typed text as well.
    serverIpBox->setCurrentIndex(-1);
    domainBox->setCurrentIndex(-1);
    domainStatusLabel->setText(QString());
    // Comes after setChecked, whose toggled signal also sets the enabled state of the address box.
    for (QWidget *input : serverInputs())
        input->setEnabled(false);
    for (HeldValue *value : {&modeValue, &addressValue, &domainValue})
        value->clear();
}

void TimeTemplate1::showNoBroadcast()
{
    broadcastRead = false;
    broadcastBox->setChecked(false);
    broadcastBox->setEnabled(false);
    broadcastValue.clear();
}

QVector<QWidget *> TimeTemplate1::serverInputs() const
{
    return {serverStyles[0], serverStyles[1], serverStyles[2], enableBox, serverIpBox, domainBox};
}

void TimeTemplate1::pushButtonSntp_clicked()
{
    if (!hasSntp(deviceType) || pressWaitsForJob(sender()))
        return;
    // Unread, its editors are empty and take no input: none to ask for.
    if (!serverRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    const bool styled = hasServerStyle(deviceType, firmwareVersion);
    // Without styles an address is required even with the enable box unticked. With styles only
    // the static IP radio needs one, and the domain is asked for only when the third radio is
    // ticked.
    const bool needsServer = !styled || serverStyles[1]->isChecked();
    if (needsServer && serverIpBox->currentText().isEmpty()) {
        emit signalsMessage(tr("Please input server ip!"), InfoFailure);
        return;
    }
    if (styled && serverStyles[2]->isChecked() && domainBox->currentText().isEmpty()) {
        emit signalsMessage(tr("Please input domain name!"), InfoFailure);
        return;
    }
    requestSaveOfRead(serverRead, 5);
}

// Needs no earlier read: the request carries nothing from the page, so no read flag is checked.
void TimeTemplate1::pushButtonUpdateTime_clicked()
{
    if (hasSntp(deviceType))
        startSaveJob(6);
}

void TimeTemplate1::pushButtonBroadcastTime_clicked()
{
    if (hasBroadcastTime(deviceType, firmwareVersion))
        requestSaveOfRead(broadcastRead, 7);
}

void TimeTemplate1::captureInputs(int job)
{
    TimePage::captureInputs(job);
    // Each value untouched goes back as held, a touched one as the code of
    // what its editor shows.
    const QByteArray shown = serverRecord(modeOnPage(), serverIpBox->currentText());
    // Byte 0 is the mode and bytes 1 to 4 the address, each judged on its own. If the user changes
    // only the mode from 0 to 1, the record goes out as 1 followed by the address bytes as read.
    pendingServerRecord = modeValue.out(shown.left(1)) + addressValue.out(shown.mid(1));
    pendingDomain = domainBox->currentText();
    // Cut to 48 bytes first, so the fill count in the next step cannot be negative. "example.com"
    // takes 11 bytes and gets 37 zeros.
    QByteArray typed = TextCut::withinUtf8Bytes(pendingDomain, domainLength).toUtf8();
    typed.append(QByteArray(domainLength - typed.size(), '\0'));
    pendingDomainBytes = domainValue.out(typed);
    pendingBroadcast = broadcastValue.out(broadcastRecord(broadcastBox->isChecked()));
    // The order of this list fixes the indexes the saves use: 0 mode, 1 address, 2 domain, 3
    // broadcast. Changing it here alone would pass a value the serial of another.
    int i = 0;
    for (const HeldValue *value : {&modeValue, &addressValue, &domainValue, &broadcastValue})
        pendingSerials[i++] = value->serial();
}

// No radio ticked gives 0, as the first radio does; the held mode replaces it while the user has
// touched neither the radios nor the box.
int TimeTemplate1::modeOnPage() const
{
    if (hasServerStyle(deviceType, firmwareVersion))
        return serverStyles[1]->isChecked() ? 1 : serverStyles[2]->isChecked() ? 2 : 0;
    return enableBox->isChecked() ? 1 : 0;
}

QByteArray TimeTemplate1::serverRecord(int mode, const QString &server)
{
    // Starts as the text itself, so an address typed by hand, which is no alias, can be encoded
    // too.
    QString address = server;
    queryString(QStringLiteral("select ip from tbl_server_ip where alias=?"), QStringLiteral("ip"), address, {server});
    QByteArray record(serverLength, '\0');
    serverMode().encode(record, mode);
    serverAddress().encode(record, address);
    return record;
}

QByteArray TimeTemplate1::broadcastRecord(bool on)
{
    QByteArray record(broadcastLength, '\0');
    broadcasting().encode(record, on);
    return record;
}

// Makes a value the list does not know visible by adding it. The next read of the same value finds
// that entry, so repeated reads add no duplicates.
void TimeTemplate1::selectOrAppend(ThreadComboBox *box, const QString &text)
{
    int index = findExact(box, text);
    if (index < 0) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

bool TimeTemplate1::readSntpServer()
{
    // Type and version are taken once, so that both requests of this read follow the same decision
    // about styles.
    const DeviceState device = target().state();
    if (!hasSntp(device.type))
        return true;
    BusReply reply = call(TimeOps::readServer);
    if (!check(reply, TimeOps::readServer)) {
        QMetaObject::invokeMethod(this, [this] { showNoServer(); }, Qt::QueuedConnection);
        return false;
    }
    const QByteArray record = reply.content().left(serverLength);
    const int mode = serverMode().decode(record).toInt();
    const bool styled = hasServerStyle(device.type, device.version);
    const QString address = serverAddress().decode(record).toString();
    QString alias;
    // Looked up in the job step before queuing, so the GUI call only has to choose between the
    // alias and the bare address.
    queryString(QStringLiteral("select alias from tbl_server_ip where ip=?"), QStringLiteral("alias"), alias, {address});
    QMetaObject::invokeMethod(this, [this, record, mode, styled, address, alias] {
        for (ThreadRadioButton *radio : serverStyles)
            radio->setEnabled(true);
        enableBox->setEnabled(true);
        // A style no radio names is said as read, no radio ticked, and goes
        // as read until one is clicked.
        if (styled)
            ChoiceReach::showRead(serverStyleChoices, mode >= 0 && mode <= 2 ? mode : -1, QString::number(mode),
                                  serverStyleSaid);
        else
            enableBox->setChecked(mode != 0);
        if (!alias.isEmpty())
            serverIpBox->setCurrentIndex(findExact(serverIpBox, alias));
        else
            selectOrAppend(serverIpBox, address);
        // The address takes input only where the mode uses it: mode 1 with styles, any mode but 0
        // without them.
        serverIpBox->setEnabled(styled ? mode == 1 : mode != 0);
        modeValue.read(record.left(1));
        addressValue.read(record.mid(1));
    }, Qt::QueuedConnection);
    // The group saves the domain too: it counts as read once both are.
    const auto read = [this] { QMetaObject::invokeMethod(this, [this] { serverRead = true; }, Qt::QueuedConnection); };
    // Without styles there is no domain to wait for, so the group counts as read here. Queued
    // calls to one object run in the order they were posted, so the flag is set after the editors
    // are filled.
    if (!styled) {
        read();
        return true;
    }

    BusReply domainReply = call(TimeOps::readDomain);
    // The group saves the two together: without its name, none of it shows.
    if (!check(domainReply, TimeOps::readDomain)) {
        // The server values are already queued for display; this call runs after them and clears
        // them again.
        QMetaObject::invokeMethod(this, [this] { showNoServer(); }, Qt::QueuedConnection);
        return false;
    }
    const QByteArray content = domainReply.content();
    // The raw bytes are kept for sending back; the decoded text is for display only and need not
    // lead back to the same bytes.
    const QByteArray held = content.left(domainLength);
    char text[256] = {};
    copyDeviceText(text, reinterpret_cast<const uchar *>(held.constData()), domainLength, false);
    const QString domain = QString::fromUtf8(text);
    QString status;
    // Whatever follows the 48 name bytes is a status text, and a reply may end without one. At
    // most 255 of its bytes go into the 256-byte buffer.
    const bool hasStatus = content.size() > domainLength;
    if (hasStatus) {
        char statusText[256] = {};
        copyDeviceText(statusText, reinterpret_cast<const uchar *>(content.constData()) + domainLength,
                       qMin(255, content.size() - domainLength), true);
        status = QString::fromUtf8(statusText);
    }
    QMetaObject::invokeMethod(this, [this, domain, held, hasStatus, status, mode] {
        selectOrAppend(domainBox, domain);
        domainValue.read(held);
        if (hasStatus)
            domainStatusLabel->setText(status);
        domainBox->setEnabled(mode == 2);
    }, Qt::QueuedConnection);
    read();
    return true;
}

// The result tells whether the read worked, but the read step built in the constructor ignores it;
// a failure shows in the cleared and disabled box.
bool TimeTemplate1::readBroadcastTime()
{
    const DeviceState device = target().state();
    if (!hasBroadcastTime(device.type, device.version))
        return true;
    BusReply reply = call(TimeOps::readBroadcast);
    if (!check(reply, TimeOps::readBroadcast)) {
        QMetaObject::invokeMethod(this, [this] { showNoBroadcast(); }, Qt::QueuedConnection);
        return false;
    }
    const QByteArray record = reply.content().left(broadcastLength);
    QMetaObject::invokeMethod(this, [this, record] {
        broadcastBox->setEnabled(true);
        broadcastBox->setChecked(broadcasting().decode(record).toBool());
        broadcastValue.read(record);
        broadcastRead = true;
    }, Qt::QueuedConnection);
    return true;
}

// Writes the server first, then the domain on styled firmware, whichever style is chosen. If the
// first write fails, the second is not tried.
void TimeTemplate1::saveSntpServer()
{
    const DeviceState device = target().state();
    const QByteArray record = pendingServerRecord;
    if (!check(call(TimeOps::writeServer, record), TimeOps::writeServer)) {
        // After a Stop the domain, never sent, is named with the server.
        if (BroadcastSocket::stopRequested() && hasServerStyle(device.type, device.version))
            noteNotSent(TimeOps::writeDomain.name);
        return;
    }
    // Noted before the domain is sent: if that write fails, the device still holds the new mode
    // and address, and the page must know it.
    QMetaObject::invokeMethod(this, [this, record, mode = pendingSerials[0], address = pendingSerials[1]] {
        modeValue.saved(record.left(1), mode);
        addressValue.saved(record.mid(1), address);
    }, Qt::QueuedConnection);
    if (hasServerStyle(device.type, device.version)) {
        const QByteArray domain = pendingDomainBytes;
        const BusReply reply = call(TimeOps::writeDomain, domain);
        if (!check(reply, TimeOps::writeDomain))
            return;
        QMetaObject::invokeMethod(this, [this, domain, serial = pendingSerials[2]] {
            domainValue.saved(domain, serial);
        }, Qt::QueuedConnection);
        // The status text in the answer is optional; an empty reply leaves the label as it was.
        if (!reply.content().isEmpty()) {
            char statusText[256] = {};
            copyDeviceText(statusText, reinterpret_cast<const uchar *>(reply.content().constData()),
                           qMin(255, reply.content().size()), true);
            domainStatusLabel->setText(QString::fromUtf8(statusText));
        }
    }
    // Reached only when every write this device needs has succeeded.
    report(QStringLiteral("Success!"), InfoSuccess);
}

void TimeTemplate1::updateNow()
{
    if (check(call(TimeOps::updateTime), TimeOps::updateTime))
        report(QStringLiteral("Success!"), InfoSuccess);
}

void TimeTemplate1::saveBroadcastTime()
{
    const QByteArray record = pendingBroadcast;
    if (!check(call(TimeOps::writeBroadcast, record), TimeOps::writeBroadcast))
        return;
    // Index 3 is the broadcast's place in the list captureInputs walks through.
    QMetaObject::invokeMethod(this, [this, record, serial = pendingSerials[3]] {
        broadcastValue.saved(record, serial);
    }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

// ---- TimeTemplate2 ---------------------------------------------------------

TimeTemplate2::TimeTemplate2(QWidget *parent)
    : TimePage("TimeTemplate2", false, parent)
{
}
