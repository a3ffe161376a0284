// SPDX-License-Identifier: GPL-3.0-or-later
#include "stageoverview.h"

#include "overviewdraw.h"

#include "platform/core/dialogs.h"
#include "platform/core/paths.h"
#include "platform/desktop/surfacewidget.h"
#include "platform/desktop/ui.h"

#include <QPushButton>
#include <QRadioButton>

namespace editor {

StageOverview::StageOverview(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), pmap_(306, 236)
{
    setWindowTitle(QStringLiteral("Map"));
    setFixedSize(306, 310);
    setFont(platform::makeFont(platform::font::PGothic, 9.75));
    pmap_.setBackColor(0xff000000);
    pmap_.clear();
    thumbnailView = new platform::SurfaceWidget(pmap_, this);
    thumbnailView->move(0, 0);

    static const char* captions[] = {"MAP 01-25", "MAP 26-50", "MAP 51-75", "MAP 76-100"};
    for (int k = 0; k < 4; ++k) {
        pageOptions[k] = new QRadioButton(QString::fromLatin1(captions[k]), this);
        // The four options are stacked 16 pixels apart, starting at y 240.
        pageOptions[k]->setGeometry(8, 240 + 16 * k, 137, 17);
        // A page choice waits for Reload.
        connect(pageOptions[k], &QRadioButton::clicked, this, [this, k] { MapPage = k; });
    }
    reloadButton = new QPushButton(QStringLiteral("Reload"), this);
    reloadButton->setGeometry(232, 240, 73, 25);
    connect(reloadButton, &QPushButton::clicked, this, [this] { reload(); });

    // The drawing itself runs in this handler, not in load(); load() arms the timer with interval
    // 1, and the handler sets the interval to 0 before calling reload().
    firstDrawTimer.setHandler([this] {
        // The first tick draws once, just after the window is shown.
        firstDrawTimer.setInterval(0);
        reload();
    });
}

void StageOverview::load()
{
    MapPage = 0;
    pageOptions[0]->setChecked(true);
    setWindowTitle(QStringLiteral("Map"));
    firstDrawTimer.setInterval(1);
    firstDrawTimer.setEnabled(true);
}

void StageOverview::reload()
{
    // The surface is cleared, then the chosen page is read from the data file and drawn one
    // thumbnail at a time, with a refresh after each.
    pmap_.clear();
    platform::dialogs().setWaitCursor(true);
    const auto maps = readMapPage(platform::dataFile(stagefiles::MapFileName), MapPage);
    // last is the page's final stage number: page 2 with 25 stages a page gives 75, and the title
    // runs up to that count.
    const int last = StagesPerPage * MapPage + StagesPerPage;
    for (int i = 0; i < StagesPerPage; ++i) {
        drawThumbnail(pmap_, maps[size_t(i)], thumbnailOrigin(i));
        pmap_.refresh();
        // Each pass shows progress in the title; the beep and the "Maps View" caption mark the
        // end.
        setWindowTitle(QStringLiteral("Loading (%1/%2)").arg(overviewStage(MapPage, i)).arg(last));
    }
    // The wait cursor is switched on before the read and switched off only after every thumbnail
    // is drawn.
    platform::dialogs().beep();
    setWindowTitle(QStringLiteral("Maps View"));
    platform::dialogs().setWaitCursor(false);
}

} // namespace editor
