// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/displayscale.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <xcb/xcb.h>

namespace platform {

namespace {
const char* const ScaleKey = "display/scale";
const char* const FullScreenKey = "display/fullscreen";
// This key and the next live in the state file. Together they pair a screen signature with the
// free area measured for it.
const char* const ScreenKey = "screen/signature";
const char* const ScreenAreaKey = "screen/available";
// Whenever this key is present in the state file, rememberedDisplayScale() takes it over the
// settings file's ScaleKey.
const char* const CommandLineScaleKey = "commandline/scale";

// It uses the same organisation and application names as gameSettingsFile(), so both reach one
// file.
QSettings settings()
{
    // Named explicitly: the scale is read before the application object exists.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kuronemu"),
                     QStringLiteral("kuronemu"));
}

// Only the game's own factor counts: the desktop's scaling would multiply it by a fraction.
void useOnlyOurFactor()
{
    // High-DPI scaling is switched off, and the per-screen and rounding variables are cleared.
    // That leaves QT_SCALE_FACTOR, set by requestDisplayScale(), as the factor.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
}
} // namespace

int fittingScale(QSize content, QSize area, double share)
{
    // An empty size gives 1 instead of a division by zero.
    if (content.isEmpty() || area.isEmpty())
        return 1;
    // For example, content 320x200, area 1920x1040 and share 0.85 give w = 1632/320 = 5.1 and h =
    // 884/200 = 4.42. So k is 4.42 and the scale is 4.
    const double w = area.width() * share / content.width();
    const double h = area.height() * share / content.height();
    const double k = std::min(w, h);
    // The test is written negated so that a NaN also falls back to 1.
    if (!(k >= 1))
        return 1;
    // int() truncates, and the result is capped at MaxDisplayScale.
    return std::min(MaxDisplayScale, int(k));
}

QSize measureAvailableScreen(int& argc, char** argv)
{
    useOnlyOurFactor();
    // QT_SCALE_FACTOR is cleared as well, so the probe measures the screen without any factor.
    qunsetenv("QT_SCALE_FACTOR");
    // The probe application is destroyed on return. The size is returned by value first.
    QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

QString requestedPlatformName()
{
    // For example, "wayland-egl:opt;xcb" gives "wayland-egl": it keeps the first choice before ';'
    // and drops the options after ':'.
    return qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
}

QString screenSignature()
{
    const QString platformName = requestedPlatformName();
    // When no platform is requested, X is assumed unless the session type says wayland. When one
    // is requested, only "xcb" counts as X.
    const bool x = platformName.isEmpty() ? qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland")
                                          : platformName == QLatin1String("xcb");
    const QByteArray display = qgetenv("DISPLAY");
    if (!x || display.isEmpty())
        return {};
    // libxcb is opened, not linked: a program that checks recordings or packs stages never loads it.
    void* xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return {};
    // Each function is looked up by name. If any lookup fails, no connection is tried and the
    // signature stays empty.
    const auto connectTo = reinterpret_cast<decltype(&xcb_connect)>(::dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<decltype(&xcb_connection_has_error)>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto setupOf = reinterpret_cast<decltype(&xcb_get_setup)>(::dlsym(xcb, "xcb_get_setup"));
    const auto rootsOf = reinterpret_cast<decltype(&xcb_setup_roots_iterator)>(::dlsym(xcb, "xcb_setup_roots_iterator"));
    const auto nextRoot = reinterpret_cast<decltype(&xcb_screen_next)>(::dlsym(xcb, "xcb_screen_next"));
    const auto disconnect = reinterpret_cast<decltype(&xcb_disconnect)>(::dlsym(xcb, "xcb_disconnect"));
    QString signature;
    if (connectTo && hasError && setupOf && rootsOf && nextRoot && disconnect) {
        int screenNumber = 0;
        // xcb_connect fills screenNumber with the display's default screen, for example 1 for
        // ":0.1".
        xcb_connection_t* c = connectTo(display.constData(), &screenNumber);
        if (!hasError(c)) {
            xcb_screen_iterator_t it = rootsOf(setupOf(c));
            // The loop walks the root screens up to that number. it.rem stops it at the end of the
            // list.
            for (int i = 0; i < screenNumber && it.rem > 0; ++i)
                nextRoot(&it);
            if (it.rem > 0 && it.data)
                signature = QStringLiteral("%1 %2x%3")
                                .arg(QString::fromLocal8Bit(display))
                                .arg(it.data->width_in_pixels)
                                .arg(it.data->height_in_pixels);
        }
        disconnect(c); // also frees a connection that failed
    }
    ::dlclose(xcb);
    return signature;
}

int scaleThatFits(int forced, QSize window, QSize area, int titleBar)
{
    if (area.isEmpty())
        return forced;
    // For example, forced 6, window 320x200, area 1920x1080 and titleBar 30 fit 1920x1050. That
    // gives min(6, 5.25) = 5, so the scale is 5.
    return std::min(forced, fittingScale(window, area - QSize(0, titleBar)));
}

QSize screenDeviceSize(const QScreen* screen)
{
    const int n = displayScale();
    // geometry() is in window pixels, so this is a rounded device size. For example, 853 × 3 =
    // 2559 on a screen 2560 pixels wide.
    const QSize rough = screen ? screen->geometry().size() * n : QSize();
    // The root window's size can only stand for this screen on xcb with a single screen.
    if (!screen || QGuiApplication::platformName() != QLatin1String("xcb") || QGuiApplication::screens().size() != 1)
        return rough;
    // The last space-separated part of the signature is "WxH". An empty signature gives one part,
    // which leaves root invalid and the rounded size in force.
    const QStringList wh = screenSignature().section(QLatin1Char(' '), -1).split(QLatin1Char('x'));
    const QSize root = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
    // Only a root of the same size give or take the rounding is this screen.
    if (std::abs(root.width() - rough.width()) < n && std::abs(root.height() - rough.height()) < n)
        return root;
    // A root that differs by n or more device pixels is not this screen, so the rounded size is
    // kept.
    return rough;
}

QSize rememberedAvailableScreen(const QString& signature)
{
    if (signature.isEmpty())
        return {};
    const QSettings s = gameStateFile();
    // A missing or different signature means another screen setup, so the stored area is ignored.
    if (s.value(QString::fromLatin1(ScreenKey)).toString() != signature)
        return {};
    const QStringList wh = s.value(QString::fromLatin1(ScreenAreaKey)).toString().split(QLatin1Char('x'));
    bool okW = false, okH = false;
    const QSize area = wh.size() == 2 ? QSize(wh[0].toInt(&okW), wh[1].toInt(&okH)) : QSize();
    // Each part must parse as a number from 1 to 65535. Anything else counts as no stored area.
    return okW && okH && area.width() > 0 && area.height() > 0 && area.width() <= 65535 && area.height() <= 65535
               ? area
               : QSize();
}

void rememberAvailableScreen(const QString& signature, QSize area)
{
    if (signature.isEmpty() || area.isEmpty())
        return;
    // The state folder is created before the values are written into it.
    QDir().mkpath(QFileInfo(gameStateFilePath()).absolutePath());
    QSettings s = gameStateFile();
    s.setValue(QString::fromLatin1(ScreenKey), signature);
    s.setValue(QString::fromLatin1(ScreenAreaKey), QStringLiteral("%1x%2").arg(area.width()).arg(area.height()));
}

void requestDisplayScale(int k)
{
    useOnlyOurFactor();
    // An out-of-range k is clamped: 0 or below becomes 1, and anything above MaxDisplayScale
    // becomes MaxDisplayScale.
    k = std::clamp(k, 1, MaxDisplayScale);
    // A factor of 1 removes the variable instead of setting it.
    if (k == 1)
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
}

int displayScale()
{
    // qApp is null before the application exists, which gives 1. A ratio of 2.0 gives 2, and
    // anything rounding below 1 still gives 1.
    return std::max(1, qRound(qApp ? qApp->devicePixelRatio() : 1.0));
}

QPixmap pixmapForScreen(const QImage& picture)
{
    const int k = displayScale();
    if (k == 1 || picture.isNull())
        return QPixmap::fromImage(picture);
    // FastTransformation copies each source pixel into a k×k block. The device pixel ratio keeps
    // the pixmap at its original logical size, so a 16x16 picture at k = 3 is 48x48 but is laid
    // out as 16x16.
    QPixmap p = QPixmap::fromImage(picture.scaled(picture.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    p.setDevicePixelRatio(k);
    return p;
}

namespace {
int scaleFrom(const QVariant& v)
{
    bool ok = false;
    // Text such as " 3 " parses as 3. "auto", empty text, 0 and anything above MaxDisplayScale all
    // give 0, the automatic choice.
    const int k = v.toString().trimmed().toInt(&ok);
    return ok && k >= 1 && k <= MaxDisplayScale ? k : 0;
}
} // namespace

int rememberedDisplayScale()
{
    const QSettings state = gameStateFile();
    const QString key = QString::fromLatin1(CommandLineScaleKey);
    // A command-line entry wins even when it says "auto". That yields 0 without falling back to
    // the settings file.
    if (state.contains(key))
        return scaleFrom(state.value(key));
    return scaleFrom(settings().value(QString::fromLatin1(ScaleKey)));
}

void rememberCommandLineScale(int k)
{
    QDir().mkpath(QFileInfo(gameStateFilePath()).absolutePath());
    QSettings s = gameStateFile();
    s.setValue(QString::fromLatin1(CommandLineScaleKey),
               k >= 1 && k <= MaxDisplayScale ? QString::number(k) : QStringLiteral("auto"));
}

void forgetCommandLineChoices()
{
    // Without a state file there is nothing to forget, so none is opened.
    if (!QFileInfo::exists(gameStateFilePath()))
        return;
    QSettings s = gameStateFile();
    s.remove(QString::fromLatin1(CommandLineScaleKey));
    s.remove(QString::fromLatin1(CommandLineLanguageKey));
}

void rememberDisplayScale(int k)
{
    QSettings s = settings();
    // A valid k is stored. 0, or any other value, removes the key, which rememberedDisplayScale()
    // then reads as 0.
    if (k >= 1 && k <= MaxDisplayScale)
        s.setValue(QString::fromLatin1(ScaleKey), k);
    else
        s.remove(QString::fromLatin1(ScaleKey));
}

bool rememberedFullScreen()
{
    // The value is compared as text, so only a stored "true" counts and a missing key means
    // windowed.
    return settings().value(QString::fromLatin1(FullScreenKey)).toString() == QLatin1String("true");
}

void rememberFullScreen(bool on)
{
    QSettings s = settings();
    // Switching off removes the key instead of storing false.
    if (on)
        s.setValue(QString::fromLatin1(FullScreenKey), true);
    else
        s.remove(QString::fromLatin1(FullScreenKey));
}

} // namespace platform
