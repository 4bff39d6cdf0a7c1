#pragma once

// A person's hands on the Zigbee dialogs: keys typed and boxes clicked as
// events, never the widgets' setters.

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QtTest>

namespace ZigbeeHands {

// Typing text over what a line edit shows (all of it selected), characters
// beyond ASCII too, as their key events carry them.
inline void typeText(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// A click on a check box or radio: on its indicator.
inline void clickBox(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

} // namespace ZigbeeHands
