#pragma once

#include "busoperation.h"
#include "dialogread.h"
#include "field.h"
#include "heldvalue.h"
#include "mydialog.h"

#include <QVector>

#include <atomic>
#include <memory>

class ThreadCheckBox;

// What one page-flag dialog is. The panel keeps a record of one byte per
// page, led by a sub-command byte: 0xA146 reads it (the reply repeats the
// sub-command), 0xA148 writes it whole. A dialog shows one check box per
// byte; the declaration says which, in what order, and the two small rules.
struct PageFlagSpec
{
    const char *className;
    // The title, which also names the record in the messages
    // ("Get <title> (Time Out)!").
    const char *title;
    char subCommand;
    // The caption of byte 1, byte 2 ...
    QVector<const char *> captions;
    // The bytes in the order their boxes are shown; empty: byte order.
    QVector<int> displayOrder;
    int columns = 5;
    int width = 550;
    int height = 220;
    // Byte 1 shows what was read and cannot be changed; it is written back as shown.
    bool firstFixed = false;
    // These bytes' boxes are shown only on devices that pass shownWhen; a
    // hidden box is still read and written.
    QVector<int> gatedBytes;
    Gate shownWhen;
};

// The frame of the page-flag dialogs: job 1 reads the record (started by
// initDevice and refresh), job 2 writes every box, 1 for a ticked one. A
// save before a successful read is refused: it would write what no one saw.
class PageFlagDialog : public MyDialog
{
    Q_OBJECT

public:
    ~PageFlagDialog() override;

    // Applies the hide rule to the device handed over, then reads.
    void initDevice();
    void run() override;
    void refresh() override;

    const PageFlagSpec &spec() const { return declared; }
    int flagCount() const { return int(boxes.size()); }
    // The box of record byte k (1 to flagCount()).
    ThreadCheckBox *box(int byte) const { return boxes.value(byte - 1); }
    // The boxes as they are laid out, row by row.
    QVector<ThreadCheckBox *> shownOrder() const;
    // GUI thread, while no job runs.
    bool isRead() const { return readOk.isRead(); }

public slots:
    void pushButtonOk_clicked();

protected:
    PageFlagDialog(const PageFlagSpec &spec, QWidget *parent);

private:
    void readFlags();
    void saveFlags();
    void say(const BusReply &reply, const BusOperation &operation);

    const PageFlagSpec declared;
    const BusOperation readOperation;
    const BusOperation saveOperation;
    // Byte k of the record is flags[k - 1]; the record's byte 0 is the sub-command.
    QVector<Field> flags;
    QVector<ThreadCheckBox *> boxes;
    // The boxes show it: no input before a good read, no save of flags never read.
    DialogRead readOk;
    // Taken on the GUI thread when the save starts, with the boxes' marks.
    QByteArray pendingRecord;
    QVector<quint64> serialsAtSave;
    // GUI thread: each flag as the device holds it (last good read or save):
    // a box left as it goes back as its byte, also one other than 0 or 1.
    QVector<HeldValue> held;
};

// "Pages Setting Status": the pages a colour-LCD panel shows.
class PexaPageSettingDlg : public PageFlagDialog
{
    Q_OBJECT
public:
    explicit PexaPageSettingDlg(QWidget *parent = nullptr);
};

// "Pages Show Status": the pages of the newer colour-LCD panel firmware.
class PexaPageShowDlg : public PageFlagDialog
{
    Q_OBJECT
public:
    explicit PexaPageShowDlg(QWidget *parent = nullptr);
};

// "Lock Pages Status": the colour-LCD panel's lock pages.
class PexaLockPageDlg : public PageFlagDialog
{
    Q_OBJECT
public:
    explicit PexaLockPageDlg(QWidget *parent = nullptr);
};

// "Pages Show Status": the pages a 2-OLED panel shows.
class PageShowTemplate0 : public PageFlagDialog
{
    Q_OBJECT
public:
    explicit PageShowTemplate0(QWidget *parent = nullptr);
};

// Which dialog a General page's button opens, by device type and firmware.
namespace PageFlagDialogs {

enum class Kind { None, PagesSetting, PagesShow, LockPages, OledPagesShow };

// The colour-LCD General page's "Pages Setting" and "Lock Pages".
Kind pagesSettingFor(int deviceType, float version);
Kind lockPagesFor(int deviceType, float version);
// The 2-OLED General page's "Pages Setting".
inline Kind oledPagesSettingFor() { return Kind::OledPagesShow; }

std::unique_ptr<PageFlagDialog> make(Kind kind, QWidget *parent);
// Opens kind for opener's device, modally; nothing for Kind::None.
void open(Kind kind, MyDialog &opener);

} // namespace PageFlagDialogs
