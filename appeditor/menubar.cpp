/*
 * Draws the bar along the top of the window and keeps the trail of visited pages that Back
 * follows. Pages are reported by busSocket in three signal forms, which all end in
 * slotsPageCurrent(), where current, the title and history are updated together. Pressing Back or
 * the settings icon merely requests a page over busSocket; the trail changes once that page is
 * reported as current. The left side holds two pairs of labels, of which setSettingMode() shows
 * one at a time.
 */
#include "menubar.h"

#include "busnetwork.h"
#include "broadcastsocket.h"
#include "editorwidgets.h"
#include "projectpageregistry.h"
#include "qtmaterialiconbutton.h"
#include "qtmateriallabel.h"
#include "qtmaterialtheme.h"

#include <QGridLayout>

namespace {

QtMaterialLabel *textLabel()
{
    QtMaterialLabel *label = editorLabel(QString());
    label->setTextColor(Qt::white);
    return label;
}

// Compares ids only. slotsPageCurrent() replaces a known page instead of adding it again, so an id
// occurs at most once and the first hit is the only one.
int positionOf(const QList<PageRecord> &history, const QString &id)
{
    for (int i = 0; i < history.size(); ++i) {
        if (history.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace

MenuBar::MenuBar(QWidget *parent) : QWidget(parent)
{
    QPalette background = palette();
    background.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(background);
    // Without this a child widget does not paint its own window colour and the black would not
    // show.
    setAutoFillBackground(true);

    labelHome = pictureLabel(tr(":/myImages/png/project/icon-navigation-home.png"), 24, 24, tr("Project"));
    labelProject = textLabel();
    labelBack = pictureLabel(tr(":/myImages/png/project/icon-navigation-back.png"), 24, 24, tr("Back"));
    labelBack->hide();
    labelTitle = textLabel();
    labelTitle->hide();
    labelLogo = pictureLabel(tr(":/myImages/png/project/Kez Logo.png"), 44, 16,
                             tr("The best display effect is 1920*1080 resolution"));
    labelSetting = pictureLabel(tr(":/myImages/png/project/icon-remote-settings.png"), 24, 24, tr("Setting"));
    pushButtonExit = new QtMaterialIconButton(QtMaterialTheme::icon(QStringLiteral("navigation"), QStringLiteral("close")));
    pushButtonExit->setIconSize(QSize(24, 24));
    pushButtonExit->setColor(Qt::white);
    pushButtonExit->setToolTip(tr("Exit"));

    connect(labelHome, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelProject_pressed);
    connect(labelProject, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelProject_pressed);
    connect(labelBack, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelBack_pressed);
    connect(labelTitle, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelBack_pressed);
    connect(labelSetting, &QtMaterialLabel::signalsPressed, this, &MenuBar::labelSetting_pressed);
    connect(pushButtonExit, &QAbstractButton::clicked, this, &MenuBar::pushButtonExit_clicked);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(labelHome, 0, 0);
    // Back shares its cell with Home, and the title shares one with the project name, so whichever
    // pair is visible takes the same place.
    left->addWidget(labelBack, 0, 0);
    left->addWidget(labelProject, 0, 1);
    left->addWidget(labelTitle, 0, 1);
    left->setColumnStretch(2, 1);
    left->setRowStretch(1, 1);
    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(labelSetting, 0, 1);
    right->addWidget(pushButtonExit, 0, 2);
    right->setColumnStretch(3, 1);
    right->setRowStretch(1, 1);
    auto *bar = new QGridLayout(this);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addLayout(left, 0, 0, Qt::AlignLeft);
    bar->addWidget(labelLogo, 0, 1, Qt::AlignCenter);
    bar->addLayout(right, 0, 2, Qt::AlignRight);
    bar->setColumnStretch(1, 1);
    bar->setRowStretch(1, 1);
    setFixedHeight(30);

    connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageCurrent), this,
            &MenuBar::slotsPageCurrent);
    // The shorter signal forms pass empty strings for what they lack. With this as context the
    // connection ends with the bar.
    connect(&busSocket, qOverload<QString, QString, QString>(&BroadcastSocket::signalsPageCurrent), this,
            [this](QString id, QString name, QString prm1) { slotsPageCurrent(id, name, prm1, QString()); });
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageCurrent), this,
            [this](QString id, QString name) { slotsPageCurrent(id, name, QString(), QString()); });
    connect(&busSocket, &BroadcastSocket::signalsProjectStateChanged, this, &MenuBar::slotsProjectStateChanged);
}

// The label's text is the only place the bar keeps the project name; labelProject_pressed() sends
// it from there.
QString MenuBar::projectName() const
{
    return labelProject->text();
}

QString MenuBar::title() const
{
    return labelTitle->text();
}

void MenuBar::setSettingMode(bool onSettingPage)
{
    labelHome->setVisible(onSettingPage);
    labelProject->setVisible(onSettingPage);
    labelBack->setVisible(!onSettingPage);
    labelTitle->setVisible(!onSettingPage);
}

void MenuBar::slotsProjectStateChanged(QString projectName)
{
    labelProject->setText(projectName);
}

void MenuBar::labelProject_pressed()
{
    emit signalsProjectSetting(labelProject->text());
}

void MenuBar::labelSetting_pressed()
{
    emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText("Setting"), ProjectPageRegistry::shownName("Setting"),
                                        QString(), QString());
}

void MenuBar::pushButtonExit_clicked()
{
    emit busSocket.signalsProjectClosed();
}

void MenuBar::slotsPageCurrent(QString id, QString name, QString prm1, QString prm2)
{
    current = {id, name, prm1, prm2};
    labelTitle->setText(name);
    // The Setting page is the root, so reaching it restarts the trail there.
    if (id == ProjectPageRegistry::idText("Setting")) {
        history = {current};
    } else {
        // Returning to a page cuts off what followed: with Setting, A, B, C in the trail, A being
        // reported leaves Setting, A. Its record is renewed because the parameters may differ this
        // time.
        const int at = positionOf(history, id);
        if (at < 0) {
            history.append(current);
        } else {
            history[at] = current;
            history.erase(history.begin() + at + 1, history.end());
        }
    }
    // Sent on each page change for which neither moods page is left in the trail, not only when
    // one has just been dropped.
    if (positionOf(history, ProjectPageRegistry::idText("Homepage Moods Information")) < 0
        && positionOf(history, ProjectPageRegistry::idText("RoomManager Moods Information")) < 0)
        emit busSocket.signalsPageRemoveMoodsInformation();
}

void MenuBar::labelBack_pressed()
{
    // From Setting, A, B with B current, at is 2 and A is requested. The first page, or a current
    // page not in the trail, gives 0 or -1 and nothing happens.
    const int at = positionOf(history, current.id);
    if (at <= 0)
        return;
    // A copy, because the request may lead straight back into slotsPageCurrent(), which changes
    // history.
    const PageRecord previous = history.at(at - 1);
    // These two take (room id, reset-tabs flag): "0" keeps the tab that was open.
    if (previous.id == ProjectPageRegistry::idText("Edit Room")
        || previous.id == ProjectPageRegistry::idText("Homepage Setting"))
        emit busSocket.signalsPageIdChanged(previous.id, previous.name, previous.prm1, QStringLiteral("0"));
    else
        emit busSocket.signalsPageIdChanged(previous.id, previous.name, previous.prm1, previous.prm2);
}
