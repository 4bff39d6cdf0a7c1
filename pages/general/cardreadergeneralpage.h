#pragma once

#include "generalpage.h"

class CardNumberBlock;

// The hotel indoor unit with a card reader: the common page and the reader's
// card numbers (firmware 1.05 on), read in job 1 and by job 4, the valid
// card list saved by job 5 and the range list by job 6.
class GeneralTemplate79 : public GeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate79(QWidget *parent = nullptr);

    static bool hasCardBlock(const DeviceState &device);
    CardNumberBlock *cardBlock() const { return cards; }

public slots:
    void setDlgChanged() override;

protected:
    void clearFields() override;
    void captureInputs(int job) override;

private:
    CardNumberBlock *cards;
};
