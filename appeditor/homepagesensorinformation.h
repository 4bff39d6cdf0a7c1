#pragma once

#include "addressinfopage.h"

class QButtonGroup;
class QtMaterialLabel;
class QtMaterialRadioButton;

// One sensor of the homepage's security module: a name, a picture, its
// address and, by kind, where it is wired:
// - "10F Sensor": a channel CH1, CH2 or MOVE, and a dry contact normally open
//   or closed (on MOVE: no motion or motion);
// - "Dry Sensor": a zone number and a dry contact normally open or closed;
// - "Zigbee Sensor": a zone number only.
// The kind decides what channel and condition hold in the row.
class PageHomepageSensorInformation : public AddressInfoPage
{
    Q_OBJECT

public:
    PageHomepageSensorInformation(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    enum Type { TenF, Dry, Zigbee };   // positions in the type list
    enum Channel { Ch1, Ch2, Move };   // positions in the channel list

    QtMaterialComboBox *typeList() const { return typeBox(); }
    QtMaterialComboBox *channelList() const { return comboBoxChannel; }
    QtMaterialLabel *contactLabel() const { return labelContact; }
    QtMaterialRadioButton *firstChoice() const { return radioButtonFirst; }
    QtMaterialRadioButton *secondChoice() const { return radioButtonSecond; }

public slots:
    void comboBoxChange(int index);

protected:
    void resetForm() override;
    void readColumns(const QSqlQuery &row) override;
    bool channelNeeded() const override;
    void editColumns(Columns &edited) const override;

private:
    void showType(int type);
    void updateChoiceTexts();

    QtMaterialComboBox *comboBoxChannel;
    QtMaterialLabel *labelContact;
    QtMaterialRadioButton *radioButtonFirst;
    QtMaterialRadioButton *radioButtonSecond;
    QButtonGroup *choices;
};
