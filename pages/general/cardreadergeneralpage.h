#pragma once

#include "generalpage.h"

class CardNumberBlock;

// A General page with a card reader's card-number block: the page adds the
// block with its gate and job numbers; the block is read after the page's
// own reads, emptied with the page and shown while its gate is open.
class CardReaderPage : public GeneralPage
{
    Q_OBJECT

public:
    CardNumberBlock *cardBlock() const { return cards; }

public slots:
    void setDlgChanged() override;

protected:
    explicit CardReaderPage(QWidget *parent = nullptr);

    struct CardJobs
    {
        int readCurrent;
        int saveCards;
        int saveRanges;
    };
    // hidden: the groups wait for the first firmware read to be shown.
    void addCardBlock(Gate gate, CardJobs jobs, Column column, bool hidden);

    void clearFields() override;
    void captureInputs(int job) override;

private:
    CardNumberBlock *cards = nullptr;
};

// The hotel indoor unit with a card reader: the common page and the reader's
// card numbers (firmware 1.05 on), read in job 1 and by job 4, the valid
// card list saved by job 5 and the range list by job 6.
class GeneralTemplate79 : public CardReaderPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate79(QWidget *parent = nullptr);

    static bool hasCardBlock(const DeviceState &device);
};
