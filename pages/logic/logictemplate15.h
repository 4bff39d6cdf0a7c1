#pragma once

#include "logicpage.h"

// The logic of the multi-sensor of type 309: motion, the light level, two
// digital inputs with their comments on the device, flags and the relation.
// The device has an operation of its own for each piece of a block; the page
// keeps the family's record form and turns it into those pieces.
class LogicTemplate15 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate15(QWidget *parent = nullptr);

    // The device's condition parts from the family's record form, and back.
    static QByteArray conditionPart(const QByteArray &record, int part);
    static void takeConditionPart(QByteArray &record, int part, const QByteArray &reply);

protected:
    bool prepareList() override { return true; }
    bool readListed(int n, Listed &listed) override;
    bool fetchRecord(QByteArray &record) override;
    bool fetchConditionStatus(QByteArray &whole) override;
    bool readCommands() override;
    bool sendRecord(const QByteArray &record) override;
    bool afterSave(const QByteArray &record) override;
    QStringList afterSaveWrites() const override;
    bool writeStatus(const QVector<int> &rows, QVector<int> &written) override;
    bool writeComment(const QByteArray &bytes, bool &listed) override;
    void openCommandEditor() override;
};
