/*
 * Encrypts passwords into storable text and opens them again with libsodium's secretbox. Sealing
 * and opening mirror each other: both check that libsodium has started, then fetch the shared key,
 * then rely on the same byte layout, so a change to the layout must be made on both sides. The key
 * is read from the settings on each use and made there when no usable one is found.
 */
#include "passwordprotection.h"

#include "settings.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

#include <sodium.h>

namespace {

QMutex keyMutex;

// sodium_init gives 0 on the first start, 1 when already started and -1 on failure. The static
// keeps the first answer, so a failure lasts until the program restarts.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The key of this user's store, made on first use. The store is read each time
// so that a key written by another program (the bus monitor) is the one used.
QByteArray passwordKey()
{
    // The lock spans reading, making and writing the key. Otherwise two threads on first use could
    // each make one, and text sealed under the overwritten key would no longer open.
    QMutexLocker locker(&keyMutex);
    QString text;
    readNativeSetting(QLatin1String(passwordKeySetting), text);
    QByteArray key = QByteArray::fromBase64(text.toLatin1());
    // Length is the only test: text that does not decode to 32 bytes, empty text included, is
    // replaced by a new key.
    if (key.size() == int(crypto_secretbox_KEYBYTES))
        return key;
    key.resize(int(crypto_secretbox_KEYBYTES));
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    writeNativeSetting(QLatin1String(passwordKeySetting), QString::fromLatin1(key.toBase64()));
    return key;
}

} // namespace

bool isProtectedPassword(const QString &stored)
{
    return stored.startsWith(QLatin1String(passwordPrefix));
}

QString protectPassword(const QString &clear)
{
    if (clear.isEmpty())
        return QString();
    if (!sodiumReady()) {
        qWarning() << "Password protection unavailable: libsodium failed to start.";
        return QString();
    }
    const QByteArray key = passwordKey();
    const QByteArray message = clear.toUtf8();
    // One buffer holds the 24-byte nonce, the 16-byte authentication tag and the cipher, so a
    // 3-byte password takes 43 bytes before base64.
    QByteArray sealed(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // A nonce must not repeat under the same key. It is not secret, and opening needs it, so it
    // travels in front.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          quint64(message.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.constData()));
    return QLatin1String(passwordPrefix) + QString::fromLatin1(sealed.toBase64());
}

QString revealPassword(const QString &stored, bool *readable)
{
    if (readable)
        *readable = true;
    const auto unreadable = [readable]() {
        if (readable)
            *readable = false;
        return QString();
    };
    if (!isProtectedPassword(stored))
        return stored;
    if (!sodiumReady())
        return unreadable();
    // sizeof counts the prefix's closing null, hence the minus 1. Invalid base64 decodes to an
    // empty array, which the length check below turns away.
    const QByteArray sealed = QByteArray::fromBase64(
        stored.mid(int(sizeof(passwordPrefix) - 1)).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const int overhead = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (sealed.size() < overhead) {
        qDebug() << "Stored password is damaged.";
        return unreadable();
    }
    const QByteArray key = passwordKey();
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    QByteArray message(sealed.size() - overhead, '\0');
    // The length passed leaves out the nonce but includes the tag. A non-zero result means the tag
    // did not match, through another key or changed bytes, and the buffer is not used.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   quint64(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char *>(key.constData()))
        != 0) {
        qDebug() << "Stored password cannot be opened with this user's key.";
        return unreadable();
    }
    return QString::fromUtf8(message);
}

QString unreadablePasswordNotice(const QString &holder)
{
    return QStringLiteral("The network password of the %1 cannot be read on this computer, please enter it again!")
        .arg(holder);
}
