// SPDX-License-Identifier: GPL-3.0-or-later
#include "displayscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace platform {

namespace {
const char* const ScaleKey = "display/scale";
const char* const FullScreenKey = "display/fullscreen";

QSettings settings()
{
    // Named explicitly: the scale is read before the application object exists.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kuronemu"),
                     QStringLiteral("kuronemu"));
}

// Only the game's own factor counts: the desktop's scaling would multiply it by a fraction.
void useOnlyOurFactor()
{
    // With Qt's own high-DPI scaling off and the other variables cleared, QT_SCALE_FACTOR as set
    // by requestDisplayScale is the only factor left.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
}
} // namespace

// Example: content 640×480, area 2560×1400, share 0.85: w = 2176/640 = 3.4, h = 1190/480 ≈ 2.48,
// so k ≈ 2.48 and the result is 2.
int fittingScale(QSize content, QSize area, double share)
{
    if (content.isEmpty() || area.isEmpty())
        return 1;
    const double w = area.width() * share / content.width();
    const double h = area.height() * share / content.height();
    const double k = std::min(w, h);
    // Written as !(k >= 1) so that a NaN ratio falls back to 1 as well as a ratio below 1.
    if (!(k >= 1))
        return 1;
    return std::min(MaxDisplayScale, int(k));
}

QSize measureAvailableScreen(int& argc, char** argv)
{
    useOnlyOurFactor();
    // QT_SCALE_FACTOR is cleared too, so the probe measures device pixels rather than a factor
    // left in the environment.
    qunsetenv("QT_SCALE_FACTOR");
    // The probe application is destroyed on return, which must happen before the program's own
    // application object is created.
    QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

void requestDisplayScale(int k)
{
    useOnlyOurFactor();
    // Out-of-range requests are clamped, so 0 becomes 1 and 12 becomes 8; a factor of 1 is
    // expressed by leaving the variable unset.
    k = std::clamp(k, 1, MaxDisplayScale);
    if (k == 1)
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
}

int displayScale()
{
    // Rounded and kept at least 1; with no application object yet it reports 1.
    return std::max(1, qRound(qApp ? qApp->devicePixelRatio() : 1.0));
}

QPixmap pixmapForScreen(const QImage& picture)
{
    const int k = displayScale();
    if (k == 1 || picture.isNull())
        return QPixmap::fromImage(picture);
    // Fast scaling copies each source pixel into a k×k block; the device pixel ratio then makes
    // the label lay the pixmap out at the picture's original size.
    QPixmap p = QPixmap::fromImage(picture.scaled(picture.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    p.setDevicePixelRatio(k);
    return p;
}

int rememberedDisplayScale()
{
    bool ok = false;
    const int k = settings().value(QString::fromLatin1(ScaleKey)).toInt(&ok);
    // A missing, non-numeric or out-of-range value all read as 0, meaning no choice.
    return ok && k >= 1 && k <= MaxDisplayScale ? k : 0;
}

void rememberDisplayScale(int k)
{
    QSettings s = settings();
    if (k >= 1 && k <= MaxDisplayScale)
        s.setValue(QString::fromLatin1(ScaleKey), k);
    else
        s.remove(QString::fromLatin1(ScaleKey));
}

bool rememberedFullScreen()
{
    // Only the stored text "true" counts, which is how a bool written by rememberFullScreen reads
    // back; a missing key reads as false.
    return settings().value(QString::fromLatin1(FullScreenKey)).toString() == QLatin1String("true");
}

void rememberFullScreen(bool on)
{
    QSettings s = settings();
    if (on)
        s.setValue(QString::fromLatin1(FullScreenKey), true);
    else
        s.remove(QString::fromLatin1(FullScreenKey));
}

} // namespace platform
