#include "securitygeneralpage.h"

#include "generaloperations.h"
#include "homepagebox.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "timerecords.h"
#include "utilities.h"

#include <QGridLayout>
#include <QPushButton>

namespace {


Field spin(int offset, int low, int high)
{
    return Field::u8(offset).range(low, high).shownAs(EditorKind::Spin);
}

} // namespace

bool GeneralTemplate12::isBroadcastingTimeSupported(const DeviceState &device)
{
    return device.type != 3049 || device.version >= 2.01f;
}

GeneralTemplate12::GeneralTemplate12(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate12"));
    addHomepageBox(HomepageRows::security());

    weekdayLabel = new ThreadLabel(this);
    weekdayLabel->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    clock = &addBlock(Block(tr("Date Time Of Logic Module"), SecurityOperations::readTime,
                            SecurityOperations::writeTime, 5)
                          .length(6)
                                        .readButton(tr("Refresh"), 4)
                          .caption(0, 0, tr("Date:"))
                          .caption(1, 0, tr("Time:"))
                          .cell(0, 1, TimeRecords::clockDay().noDaySaidAsRead())
                          .cell(1, 1, spin(3, 0, 23))
                          .caption(1, 2, QStringLiteral(":"))
                          .cell(1, 3, spin(4, 0, 59))
                          .caption(1, 4, QStringLiteral(":"))
                          .cell(1, 5, spin(5, 0, 59))
                          .caption(1, 6, tr("(hh:mm:ss)"))
                          .onShown([this](const QByteArray &record) {
                              // A date the field holds already changes nothing
                              // there, and the clear emptied its weekday.
                              userDateChanged(TimeRecords::clockDay().decode(record).toDate());
                          })
                          .onCapture(TimeRecords::putWeekday)
                          .onCleared([this] { weekdayLabel->setText(QString()); }));
    dateField = clock->widgetAs<ThreadDateEdit>(0);
    QGridLayout *grid = clock->grid();
    grid->removeWidget(dateField);
    grid->addWidget(dateField, 0, 1, 1, 3);
    grid->addWidget(weekdayLabel, 0, 4, 1, 3);
    auto *pcTime = new QPushButton(tr("Get PC Time"), clock->group());
    grid->addWidget(pcTime, 2, 0, 1, 2);
    for (QPushButton *button : {clock->readButtonWidget(), clock->saveButton()})
        grid->removeWidget(button);
    grid->addWidget(clock->readButtonWidget(), 2, 2, 1, 3);
    grid->addWidget(clock->saveButton(), 2, 5, 1, 2);
    connect(pcTime, &QPushButton::clicked, this, &GeneralTemplate12::pushButtonGetPCTime_clicked);
    connect(dateField, &QDateEdit::dateChanged, this, &GeneralTemplate12::userDateChanged);

    daylight = &addBlock(Block(tr("Daylight Saving Date"), SecurityOperations::readDaylight,
                               SecurityOperations::writeDaylight, 6)
                             .cell(0, 0, Field::flag(0))
                             .caption(1, 0, tr("Start Date:"))
                             .cell(1, 1, spin(1, 1, 12))
                             .caption(1, 2, QStringLiteral("/"))
                             .cell(1, 3, spin(2, 1, 31))
                             .caption(2, 0, tr("End Date::"))
                             .cell(2, 1, spin(3, 1, 12))
                             .caption(2, 2, QStringLiteral("/"))
                             .cell(2, 3, spin(4, 1, 31)));
    auto *enable = daylight->widgetAs<ThreadCheckBox>(0);
    enable->QCheckBox::setText(tr("Enable"));
    connect(enable, &QCheckBox::toggled, this, &GeneralTemplate12::checkBoxDayLightSavingDate_toggled);
    checkBoxDayLightSavingDate_toggled(false);

    addBlock(Block(tr("Broadcasting Time"), SecurityOperations::readBroadcast, SecurityOperations::writeBroadcast, 7)
                 .gate(isBroadcastingTimeSupported)
                 .field(tr("Broadcasting Time"), Field::flag(0)));
}

void GeneralTemplate12::userDateChanged(const QDate &date)
{
    static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    weekdayLabel->setText(tr(names[qBound(1, date.dayOfWeek(), 7) - 1]));
}

void GeneralTemplate12::pushButtonGetPCTime_clicked()
{
    // An unread clock takes no PC time: its editors stay blank, as its
    // Save is refused.
    if (pressWaitsForJob(sender()))
        return;
    if (!clock->isRead()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QVariant parts[4] = {now.date(), now.time().hour(), now.time().minute(), now.time().second()};
    // The user's own edit of the clock: the Save sends what it shows.
    for (int i = 0; i < 4; ++i)
        clock->editor(i)->setForUser(parts[i]);
}

void GeneralTemplate12::checkBoxDayLightSavingDate_toggled(bool checked)
{
    for (int i = 1; i <= 4; ++i)
        daylight->widget(i)->setEnabled(checked);
}
