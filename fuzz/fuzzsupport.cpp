#include "fuzzsupport.h"

#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/ui.h"

#include <QApplication>
#include <QTemporaryDir>

namespace fuzz {

namespace {

class Silent final : public platform::Dialogs, public platform::Sound {
public:
    platform::Answer message(const QString&, const QString&, bool) override { return platform::Answer::Ok; }
    QString input(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    void beep() override {}
    void setWaitCursor(bool) override {}
    void play(const QString&, bool) override {}
};

} // namespace

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    platform::installFontSubstitutions();
    static Silent silent;
    platform::setDialogs(&silent);
    platform::setSound(&silent);
    static QTemporaryDir data;
    platform::setDataDir(data.path());
    platform::setAssetDir(data.path()); // no pictures: every sheet is a black one of its size
}

} // namespace fuzz
