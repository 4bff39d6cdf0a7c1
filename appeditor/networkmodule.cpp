#include "networkmodule.h"

#include "field.h"

#include <QCoreApplication>

namespace {

// The server record as the module keeps it, after the sub-command (and, in
// a reply, the status byte).
const Field addressField = Field::ipv4(0);
const Field portField = Field::u16be(4);
const Field passwordField = Field::text(6, 4);
const Field styleField = Field::u8(10);
constexpr int serverRecordBytes = 11;

const Field domainField = Field::text(0, NetworkModule::domainBytes);

QString outcome(const BusReply &reply, const BusOperation &operation, bool &ok)
{
    ok = reply.ok();
    return ok ? QString() : reply.message(operation);
}

} // namespace

namespace NetworkModule {

bool isModulePassword(const QString &password)
{
    return modulePasswordProblem(password).isEmpty();
}

QString modulePasswordProblem(const QString &password)
{
    if (password.isEmpty())
        return QString();
    if (password.size() != 4)
        return QCoreApplication::translate("PageSettingNetwork",
                                           "The length of password is 4 characters,please input again!");
    for (const QChar c : password) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return QCoreApplication::translate(
                "PageSettingNetwork",
                "The password can only hold printable ASCII characters (letters, digits, space and symbols),"
                " please input again!");
    }
    return QString();
}

bool decodeServer(const QByteArray &record, ServerSettings &settings)
{
    if (record.size() < serverRecordBytes)
        return false;
    settings.address = addressField.decode(record).toString();
    settings.port = portField.decode(record).toInt();
    // One character per byte, as the module keeps them; an unused tail is zeros.
    settings.passwordBytes = record.mid(passwordField.offset(), passwordField.width());
    QByteArray shown = settings.passwordBytes;
    while (shown.endsWith('\0'))
        shown.chop(1);
    settings.password = QString::fromLatin1(shown);
    settings.style = styleField.decode(record).toInt();
    return true;
}

QByteArray encodeServer(const ServerSettings &settings)
{
    QByteArray record(serverRecordBytes, '\0');
    addressField.encode(record, settings.address);
    portField.encode(record, settings.port);
    // A password left as read goes back as its bytes; a typed one only when
    // the module can hold it (the page refuses anything else).
    if (!settings.passwordBytes.isNull())
        record.replace(passwordField.offset(), passwordField.width(),
                       settings.passwordBytes.leftJustified(passwordField.width(), '\0', true));
    else
        passwordField.encode(record, isModulePassword(settings.password) ? settings.password : QString());
    styleField.encode(record, settings.style);
    return record;
}

bool decodeDomain(const QByteArray &content, QString &domain)
{
    const int start = !content.isEmpty() && uchar(content.at(0)) == 0xF8 ? 1 : 0;
    if (content.size() < start + domainBytes)
        return false;
    domain = domainField.decode(content.mid(start, domainBytes)).toString();
    return true;
}

QByteArray encodeDomain(const QString &domain)
{
    QByteArray field(domainBytes, '\0');
    domainField.encode(field, domain);
    return field;
}

QString readServer(int subnet, int device, ServerSettings &settings, bool &ok)
{
    const BusReply reply = callDevice(NetworkModuleOps::readServer, subnet, device);
    const QString message = outcome(reply, NetworkModuleOps::readServer, ok);
    if (ok)
        decodeServer(reply.content(), settings);
    return message;
}

QString readDomain(int subnet, int device, QString &domain, bool &ok)
{
    BusReply reply = callDevice(NetworkModuleOps::readDomain, subnet, device);
    if (reply.ok() && !decodeDomain(reply.content(), domain))
        reply = BusReply(BusReply::TooShort, reply.content());
    return outcome(reply, NetworkModuleOps::readDomain, ok);
}

QString writeServer(int subnet, int device, const ServerSettings &settings, bool &ok)
{
    return outcome(callDevice(NetworkModuleOps::writeServer, subnet, device, encodeServer(settings)),
                   NetworkModuleOps::writeServer, ok);
}

QString writeDomain(int subnet, int device, const QString &domain, bool &ok)
{
    return outcome(callDevice(NetworkModuleOps::writeDomain, subnet, device, encodeDomain(domain)),
                   NetworkModuleOps::writeDomain, ok);
}

} // namespace NetworkModule
