#pragma once

#include "cardreadergeneralpage.h"

class LedColourBlock;

// The card-holder panel (hotel indoor unit with three buttons and a card
// reader): LED showing method (job 4), the three buttons' LED colours
// (job 5), the reduce time and brightness of its LEDs (job 7), and from
// firmware 1.15 the reader's card numbers (jobs 8 to 10).
class GeneralTemplate84 : public CardReaderPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate84(QWidget *parent = nullptr);

    static bool isCardBlockEnabled(const DeviceState &device);
    LedColourBlock *colourBlock() const { return colours; }

private:
    LedColourBlock *colours;
};
