#pragma once

#include "cardreadergeneralpage.h"

class BlackOutBlock;
class LedColourBlock;

// The card-holder panel (hotel indoor unit with three buttons and a card
// reader): LED showing method (job 4), the three buttons' LED colours
// (job 5), from firmware 1.18 its channels' black-out table (job 6), the
// reduce time and brightness of its LEDs (job 7), and from firmware 1.15
// the reader's card numbers (jobs 8 to 10).
class GeneralTemplate84 : public CardReaderPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate84(QWidget *parent = nullptr);

    static bool isCardBlockEnabled(const DeviceState &device);
    static bool isBlackOutEnabled(const DeviceState &device);
    LedColourBlock *colourBlock() const { return colours; }
    BlackOutBlock *blackOut() const { return blackOutBlock; }

private:
    LedColourBlock *colours;
    BlackOutBlock *blackOutBlock;
};
