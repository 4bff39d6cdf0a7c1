#pragma once

#include "devicepage.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QTableWidget;
class ThreadComboBox;
class ThreadLabel;
class ThreadTableWidget;

// What the area, scene and sequence tabs of a module share: "Select Devices"
// with the help icon, the area combo ("%d-%s", area number = index + 1) filled
// by the area comment reads (for the tabs that place areaGroup()), value
// labels and plain tables. Jobs never touch a widget: they work on what was
// taken when the job started and post every change of the page to the GUI
// thread, in order (gui()).
class AreaTabPage : public DevicePage
{
    Q_OBJECT

public:
    explicit AreaTabPage(QWidget *parent = nullptr);

    // "Total Areas:", when the page shows it.
    ThreadLabel *totalAreasLabel = nullptr;
    ~AreaTabPage() override;

    void updateDeviceList() override;
    // The area combo takes a pick during a job: the area picked is read once
    // the job ends, and meanwhile the combo shows the area the tables show.
    void setBusy(bool busy) override;

    QComboBox *areaSelector() const;

    // The area last shown (GUI thread): its combo text and number, 0 for none.
    QString areaText() const;
    int areaNumber() const;

    static QString cellText(const QTableWidget *table, int row, int column);
    static void setCellText(QTableWidget *table, int row, int column, const QString &text);
    static void appendRow(QTableWidget *table, const QStringList &texts);

protected:
    // withHelp: the help icon beside the device combo.
    QWidget *buildSelect(bool withHelp = true);
    ThreadLabel *valueLabel(const QString &text = QString());
    ThreadTableWidget *plainTable(const QVector<QPair<QString, int>> &columns);
    // A column of the tab: a group on top, a row below it, then the group of
    // a table that takes the spare height.
    QGridLayout *tableColumn(QWidget *top, QLayout *row, const QString &groupTitle, QWidget *table);
    // "Select Area" with "Area:" and the area combo, which it makes.
    QGroupBox *areaGroup();
    // A label and its value label side by side.
    QHBoxLayout *labelRow(const QString &text, ThreadLabel *value);
    void setHelp(const QStringList &lines) { help = lines; }

    // Worker thread: fn runs on the GUI thread after every change posted before it.
    void gui(std::function<void()> fn);

    // Job steps (worker thread). The system configuration read into areas
    // ("Get System Configuration (Time Out)!").
    bool readSystemConfiguration(QStringList &areas);
    // The comments of areas 1..count (held: their bytes as the device holds
    // them); a time-out is reported and leaves the comments read before it.
    bool readAreaCommentTexts(int count, QStringList &comments, QVector<QByteArray> *held = nullptr);
    // Fills the area combo with the comments of areas 1..count, selects the
    // first; the job's area becomes 1 when any was read.
    bool readAreaComments(int count, int &jobArea, QStringList *comments = nullptr);
    // Some channel belongs to an area.
    static bool hasAreaChannels(const QStringList &areas);
    // The area combo's pick, wired by the page base: read(index) reads the
    // area of that item, which the combo shows by then; the area shown is
    // read again while shownReadWell says its read did not come whole.
    void declareAreaSelector(std::function<bool()> shownReadWell, PickRead read);
    // The area combo is emptied and the total shown (GUI thread, posted).
    void clearAreas();
    void setAreaItems(const QStringList &items);

    bool eventFilter(QObject *watched, QEvent *event) override;

    ThreadComboBox *deviceCombo = nullptr;
    ThreadComboBox *areaCombo = nullptr;

private:
    ThreadLabel *helpIcon = nullptr;
    QStringList help;
    // The item of the area the tables show or a job reads (GUI thread).
    int areaShown = -1;
};
