/*
 * Checks crc16() against the expected value for nine ASCII digits, and that a null pointer with
 * length 0 gives 0.
 */
#include "crc16.h"

#include <QtTest>

class TestCrc : public QObject
{
    Q_OBJECT

private slots:
    void checkValue()
    {
        const QByteArray digits("123456789");
        QCOMPARE(crc16(reinterpret_cast<const uchar *>(digits.constData()), 9), quint16(0x31C3));
        QCOMPARE(crc16(nullptr, 0), quint16(0));
    }
};

QTEST_GUILESS_MAIN(TestCrc)
#include "tst_crc.moc"
