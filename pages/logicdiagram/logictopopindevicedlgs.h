#pragma once

#include "logictopopinpanel.h"

#include <QVector>

class QComboBox;
class QLineEdit;

// The panels of the pins that test another device's state: subnet ID and
// device ID first (source byte and parameter 1), then the rows of the type.
// The classes differ only in their rows.
class LogicTopoPinDeviceDlg : public LogicTopoPinPanel
{
    Q_OBJECT

public:
    struct Choice
    {
        QString text;
        int value;
    };
    struct Row
    {
        enum Kind { NumberField, Value, Pair, Choices, Comment } kind;
        const char *label;
        int byte;               // 0 the source byte, 1..6 parameter n
        int cap = 255;          // the largest number typed
        QVector<Choice> choices;
        int policy = 0;         // items and values from tbl_comp2_item of this policy
    };

    void setPinParameters(const LogicTopoPin &pin, const QString &comment) override;
    void getPinParameters(LogicTopoPin &pin, QString &comment) const override;
    // The editor of the comment row (null when the panel has none).
    QLineEdit *commentEditor() const;

public slots:
    void textChanged(const QString &text);
    void editingFinished();

protected:
    LogicTopoPinDeviceDlg(const QVector<Row> &rows, bool withAddress, QWidget *parent);

    struct Placed
    {
        Row row;
        QLineEdit *edit = nullptr;
        QLineEdit *second = nullptr;
        QComboBox *combo = nullptr;
    };
    QVector<Placed> fields;

private:
    static quint8 &byteOf(LogicTopoPin &pin, int byte);
    const Placed *fieldOf(const QObject *edit) const;
};

class LogicTopoPinExteriorDlg : public LogicTopoPinDeviceDlg
{
    Q_OBJECT

public:
    explicit LogicTopoPinExteriorDlg(QWidget *parent = nullptr);
};

class LogicTopoPinSceneDlg : public LogicTopoPinDeviceDlg
{
    Q_OBJECT

public:
    explicit LogicTopoPinSceneDlg(QWidget *parent = nullptr);
};

class LogicTopoPinSequenceDlg : public LogicTopoPinDeviceDlg
{
    Q_OBJECT

public:
    explicit LogicTopoPinSequenceDlg(QWidget *parent = nullptr);
};

class LogicTopoPinUniversalDlg : public LogicTopoPinDeviceDlg
{
    Q_OBJECT

public:
    explicit LogicTopoPinUniversalDlg(QWidget *parent = nullptr);
};

class LogicTopoPinChannelDlg : public LogicTopoPinDeviceDlg
{
    Q_OBJECT

public:
    explicit LogicTopoPinChannelDlg(QWidget *parent = nullptr);
};

class LogicTopoPinCurtainDlg : public LogicTopoPinDeviceDlg
{
    Q_OBJECT

public:
    explicit LogicTopoPinCurtainDlg(QWidget *parent = nullptr);
};

class LogicTopoPinSecurityDlg : public LogicTopoPinDeviceDlg
{
    Q_OBJECT

public:
    explicit LogicTopoPinSecurityDlg(QWidget *parent = nullptr);
};

// A logic switch of the logic device itself: number, status and comment.
class LogicTopoPinLogicDlg : public LogicTopoPinDeviceDlg
{
    Q_OBJECT

public:
    explicit LogicTopoPinLogicDlg(QWidget *parent = nullptr);
};
