#pragma once

#include "daliaddresspage.h"

#include <array>

class DaliSceneSubPage;

// The Scene tab: the 16 scenes of one channel, on the sub-page the channel's
// kind calls for (levels, colour temperature or RGBW; with comments on the
// newer gateways). The tab reads the channel information, picks the sub-page
// and drives it; Save and Send go to the channel and sub-page of the last
// complete read.
class DaliSceneDlg : public DaliAddressPage
{
    Q_OBJECT

public:
    explicit DaliSceneDlg(QWidget *parent = nullptr);
    ~DaliSceneDlg() override;

    // Which sub-page (0 to 4) a type, firmware and channel kind call for.
    static int subPageFor(int deviceType, float version, int channelKind);
    DaliSceneSubPage *subPage(int index) const { return sceneTemplate[size_t(index)]; }
    int shownSubPage() const { return shown; }

public slots:
    void pushButtonScene_clicked() { pushButtonSave_clicked(); }
    void pushButtonSend_clicked();
    void setDlgChanged();

protected:
    bool readValues(int address) override;
    void saveValues(int address) override;
    void clearValues() override;
    void captureInputs(int job) override;

private:
    enum { SendJob = 4 };
    void show(int index);
    void send(int address);

    std::array<DaliSceneSubPage *, 5> sceneTemplate{};
    // The channel kind and sub-page of the last read (written by jobs).
    int channelKind = 0;
    int chosen = 0;
    int shown = 0;
};
