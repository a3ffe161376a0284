/*
 * Shows map thumbnails for one page of 25 stages, with radio buttons choosing among four pages.
 * load() resets the page to 0 and enables the timer; the timer handler sets its interval to 0 and
 * calls reload(). reload() reads the page's map records from the data file in one go. It then
 * draws each thumbnail onto the off-screen surface shown by the surface widget, reporting progress
 * in the title.
 */
#include "frmedmap.h"

#include "overviewdraw.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/surfacewidget.h"
#include "platform/ui.h"

#include <QPushButton>
#include <QRadioButton>

namespace editor {

// The 306 x 236 surface holds a 5 x 5 grid of 60 x 46 thumbnails (300 x 230). The strip below it
// holds the page buttons and Reload.
FrmEDMap::FrmEDMap(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), pmap_(306, 236)
{
    setWindowTitle(QStringLiteral("Map"));
    setFixedSize(306, 310);
    setFont(platform::makeFont(platform::font::PGothic, 9.75));
    // The back colour is set before clear(), so the first clear already paints black.
    pmap_.setBackColor(0xff000000);
    pmap_.clear();
    Pmap = new platform::SurfaceWidget(pmap_, this);
    Pmap->move(0, 0);

    static const char* captions[] = {"MAP 01-25", "MAP 26-50", "MAP 51-75", "MAP 76-100"};
    for (int k = 0; k < 4; ++k) {
        Option1[k] = new QRadioButton(QString::fromLatin1(captions[k]), this);
        // Button k sits 16 pixels below the one before it, so the fourth is at y 288 inside the
        // 310-pixel window.
        Option1[k]->setGeometry(8, 240 + 16 * k, 137, 17);
        // A page choice waits for Reload.
        connect(Option1[k], &QRadioButton::clicked, this, [this, k] { MapPage = k; });
    }
    Command1 = new QPushButton(QStringLiteral("Reload"), this);
    Command1->setGeometry(232, 240, 73, 25);
    connect(Command1, &QPushButton::clicked, this, [this] { reload(); });

    Timer1.setHandler([this] {
        // The first tick draws once, just after the window is shown.
        Timer1.setInterval(0);
        reload();
    });
}

void FrmEDMap::load()
{
    // Every load starts on the first page with its button checked, whatever page was chosen last
    // time.
    MapPage = 0;
    Option1[0]->setChecked(true);
    setWindowTitle(QStringLiteral("Map"));
    Timer1.setInterval(1);
    Timer1.setEnabled(true);
}

void FrmEDMap::reload()
{
    // Clearing first keeps old thumbnails from showing through any stage that reads back as all
    // zero.
    pmap_.clear();
    platform::dialogs().setWaitCursor(true);
    const auto maps = readMapPage(platform::dataFile(stagefiles::MapFileName), MapPage);
    // This is the highest stage on the page, used as the progress total. For page 2, last is 75
    // and the first thumbnail is stage 51.
    const int last = StagesPerPage * MapPage + StagesPerPage;
    for (int i = 0; i < StagesPerPage; ++i) {
        drawThumbnail(pmap_, maps[size_t(i)], thumbnailOrigin(i));
        // Refreshing after each thumbnail shows the page filling in one stage at a time.
        pmap_.refresh();
        setWindowTitle(QStringLiteral("Loading (%1/%2)").arg(overviewStage(MapPage, i)).arg(last));
    }
    platform::dialogs().beep();
    setWindowTitle(QStringLiteral("Maps View"));
    platform::dialogs().setWaitCursor(false);
}

} // namespace editor
