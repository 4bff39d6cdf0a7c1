#pragma once

#include "field.h"

#include <QHostAddress>
#include <QObject>
#include <QVector>

class DevicePage;
class EditListCtrl;
class QGroupBox;
class QPushButton;
class ThreadGroupBox;
class ThreadLabel;

// The card reader of a hotel unit, as a part of its General page: the card in
// the reader now (on request and whenever the reader announces it), and the
// reader's lists of valid card numbers and of valid number ranges. Card
// numbers are 32-bit, least significant byte first on the bus. The page
// places the three groups, runs the block's bus work as jobs of its own and
// names the gate that switches the block off on older firmware.
class CardNumberBlock : public QObject
{
    Q_OBJECT

public:
    // One operation carries at most this many numbers or ranges.
    static constexpr int maxCards = 60;
    static constexpr int maxRanges = 30;

    struct Jobs
    {
        int readCurrent;
        int saveCards;
        int saveRanges;
    };

    CardNumberBlock(DevicePage *page, Gate enabled, Jobs jobs);

    QVector<QGroupBox *> groups() const;
    // Whether the block is on for the page's device as the GUI thread knows it.
    bool isCardBlockEnabled() const;
    // Shows the groups while the block is on (after the firmware was read).
    void followGate();
    // Empties the label and both tables (GUI thread).
    void clear();
    // The three gets of the read-all job, in order, stopping at the first
    // that fails (worker thread). With the block off, true without a request.
    bool readAll();
    bool readCurrentCardNO();
    bool readValidCardNO();
    bool readValidCardNORange();
    // The saves (worker thread), of what was taken when the job started.
    void saveValidCardNO();
    void saveValidCardNORange();
    // Takes what a save job sends from the tables (GUI thread, job start).
    void capture(int job);

    // The label text of a card state.
    static QString cardText(int presence, int validity, quint32 number);
    // A number 4 bytes least significant first from offset.
    static quint32 cardNumber(const QByteArray &bytes, int offset);

    ThreadLabel *currentCard() const { return current; }
    EditListCtrl *cardTable() const { return cards; }
    EditListCtrl *rangeTable() const { return ranges; }
    QPushButton *readButton() const { return readCurrent; }
    QPushButton *copyButton() const { return copy; }
    QPushButton *cardSaveButton() const { return saveCards; }
    QPushButton *rangeSaveButton() const { return saveRanges; }

public slots:
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void pushButtonCurrentCardNORead_clicked();
    void pushButtonCurrentCardNOCopy_clicked();
    void pushButtonValidCardNO_clicked();
    void pushButtonValidCardNORange_clicked();

private:
    bool enabledForJob() const;
    // The rows of a table's number columns, as numbers; false (after the
    // message) at the first row that cannot be sent.
    bool checkCards();
    bool checkRanges();
    void fill(EditListCtrl *table, const QVector<QVector<quint32>> &rows);
    QByteArray listContent(EditListCtrl *table) const;

    DevicePage *page;
    Gate gate;
    Jobs jobs;
    ThreadGroupBox *currentGroup;
    ThreadGroupBox *cardGroup;
    ThreadGroupBox *rangeGroup;
    ThreadLabel *current;
    QPushButton *readCurrent;
    QPushButton *copy;
    QPushButton *saveCards;
    QPushButton *saveRanges;
    EditListCtrl *cards;
    EditListCtrl *ranges;
    // What the running save sends, taken when it started.
    QByteArray pendingCards;
    QByteArray pendingRanges;
};
