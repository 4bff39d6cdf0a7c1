/*
 * Asks for a password and accepts the dialog when it matches an Argon2 hash from the settings or,
 * without one, the built-in hash. The button handler hands the typed text to isAccessPassword,
 * which can also be called without a dialog. That check may write to the settings, because it
 * converts a clear-text value on the way.
 */
#include "dnsunlockpassworddlg.h"

#include "settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <sodium.h>

namespace {

const QString group = QStringLiteral("security");
const QString key = QStringLiteral("dnsUnlockPassword");
// The hash of the factory password.
const char defaultHash[] = "$argon2id$v=19$m=65536,t=2,p=1$Ckz3Omd/94qJTc+P5yfivA$"
                           "AbubmjHS9QM3X5rqB+Nz+kELh3J3G4WqgbW2JGbGNoE";

bool isHash(const QString &stored)
{
    // Argon2 strings start with this prefix, so a value without it is taken as clear text.
    return stored.startsWith(QStringLiteral("$argon2"));
}

QByteArray hashOf(const QByteArray &password)
{
    // crypto_pwhash_str writes a zero-terminated string holding the salt and cost parameters along
    // with the hash, so this one value is enough to verify against later. An empty result tells
    // the caller that hashing failed.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.constData(), quint64(password.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QByteArray();
    return QByteArray(out);
}

} // namespace

DNSUnlockPasswordDlg::DNSUnlockPasswordDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("DNSUnlockPasswordDlg"));
    auto *grid = new QGridLayout(this);
    password = new QLineEdit(this);
    password->setEchoMode(QLineEdit::Password);
    continueButton = new QPushButton(tr("Continue"), this);
    exitButton = new QPushButton(tr("Exit"), this);
    grid->addWidget(new QLabel(tr("Password:"), this), 0, 0);
    grid->addWidget(password, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(continueButton);
    buttons->addWidget(exitButton);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    setFixedSizeScaled(300, 80);
    setWindowTitle(tr("Enter Password To Continue"));
    connect(continueButton, &QPushButton::clicked, this, &DNSUnlockPasswordDlg::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::close);
}

bool DNSUnlockPasswordDlg::isAccessPassword(const QString &typed)
{
    // sodium_init returns 1 when the library is already set up, so just a negative result is a
    // failure; then no password is accepted.
    if (sodium_init() < 0)
        return false;
    QString stored;
    readIniSetting(group, key, stored);
    if (!stored.isEmpty() && !isHash(stored)) {
        // Set by hand in clear text: keep only its hash from now on.
        const QByteArray hash = hashOf(stored.toUtf8());
        if (!hash.isEmpty())
            writeIniSetting(group, key, QString::fromLatin1(hash));
        stored = QString::fromLatin1(hash);
    }
    const QByteArray hash = stored.isEmpty() ? QByteArray(defaultHash) : stored.toLatin1();
    const QByteArray candidate = typed.toUtf8();
    // The result is 0 on a match. The typed text is encoded as UTF-8, as the clear text was before
    // hashing, so accented characters compare equal.
    return crypto_pwhash_str_verify(hash.constData(), candidate.constData(), quint64(candidate.size())) == 0;
}

void DNSUnlockPasswordDlg::pushButtonOk_clicked()
{
    // A wrong password leaves the dialog open for another try.
    if (isAccessPassword(password->text()))
        accept();
    else
        emit signalsMessage(QStringLiteral("The password error!"), InfoFailure);
}
