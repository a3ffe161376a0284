// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace platform {

namespace {
// This is the clock each newly made Timer joins. It is null outside tests, and there each Timer
// gets its own QTimer.
VirtualClock* g_virtual = nullptr;
Timer::FireObserver g_observer;
}

void Timer::setFireObserver(FireObserver observer)
{
    g_observer = std::move(observer);
}

Timer::FireObserver Timer::fireObserver()
{
    return g_observer;
}

Timer::Timer(int intervalMs, bool enabled)
    : interval_(intervalMs), enabled_(enabled)
{
    // A timer picks its clock once, here. One made before a VirtualClock exists keeps its QTimer
    // for life and is never in timers_.
    if (g_virtual) {
        // When timers fall due at the same moment, order_ breaks the tie: the one made earlier
        // fires first.
        order_ = g_virtual->nextOrder_++;
        g_virtual->timers_.push_back(this);
    } else {
        qtTimer_ = new QTimer;
        QObject::connect(qtTimer_, &QTimer::timeout, [this] {
            // After release() started the QTimer on the held remainder, the first timeout puts it
            // back on its full interval before the handler runs.
            if (shortenedStart_) {
                shortenedStart_ = false;
                qtTimer_->start(interval_);
            }
            fire();
        });
    }
    // A timer made disabled, or with interval 0, stays stopped here: its QTimer is stopped, or
    // due_ is -1.
    restart();
}

Timer::~Timer()
{
    if (qtTimer_) {
        delete qtTimer_;
    } else if (g_virtual) {
        auto& v = g_virtual->timers_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    restart();
}

void Timer::setEnabled(bool on)
{
    // Setting the state it already has does nothing, so a running count is not restarted and a
    // hold is not dropped.
    if (on == enabled_)
        return;
    enabled_ = on;
    restart();
}

void Timer::restart()
{
    held_ = false;
    shortenedStart_ = false;
    if (qtTimer_) {
        if (running()) {
            // Intervals under a second ask for millisecond accuracy. Longer ones let Qt fire them
            // less precisely.
            qtTimer_->setTimerType(interval_ < 1000 ? Qt::PreciseTimer : Qt::CoarseTimer);
            qtTimer_->start(interval_);
        } else {
            qtTimer_->stop();
        }
    } else if (g_virtual) {
        // For example, with now_ at 100 and an interval of 40, the timer falls due at 140. -1
        // keeps nextDue() from choosing it.
        due_ = running() ? g_virtual->now_ + interval_ : -1;
    }
}

void Timer::hold()
{
    if (!running())
        return;
    if (qtTimer_) {
        // QTimer::remainingTime() is -1 for an inactive timer, so the clamp stores 0 instead.
        heldRemaining_ = std::max(0, qtTimer_->remainingTime());
        qtTimer_->stop();
        shortenedStart_ = false;
    } else if (g_virtual) {
        // For example, a timer due at 140 and held at 125 keeps 15 ms to run out after release().
        heldRemaining_ = std::max<qint64>(0, due_ - g_virtual->now_);
        due_ = -1;
    }
    held_ = true;
}

void Timer::release()
{
    if (!held_)
        return;
    held_ = false;
    if (!running())
        return;
    if (qtTimer_) {
        // If the remainder equals the interval, no switch back is needed. Otherwise the timeout
        // lambda restores the full interval after the first fire.
        shortenedStart_ = heldRemaining_ != interval_;
        qtTimer_->start(int(heldRemaining_));
    } else if (g_virtual) {
        due_ = g_virtual->now_ + heldRemaining_;
    }
}

void Timer::fire()
{
    // inHandler_ stops a nested fire of the same timer while its handler runs, for example through
    // yieldEvents() inside the handler.
    if (!running() || inHandler_ || !handler_)
        return;
    inHandler_ = true;
    if (tag_ > 0 && g_observer)
        g_observer(tag_);
    auto handler = handler_; // the handler may replace itself
    handler();
    inHandler_ = false;
}

VirtualClock::VirtualClock()
{
    // Only one virtual clock may exist at a time, because g_virtual holds just one.
    Q_ASSERT(!g_virtual);
    g_virtual = this;
}

VirtualClock::~VirtualClock()
{
    // Timers that outlive the clock are marked stopped. With no QTimer and no clock, they never
    // fire again.
    for (Timer* t : timers_)
        t->due_ = -1;
    g_virtual = nullptr;
}

VirtualClock* VirtualClock::current()
{
    return g_virtual;
}

Timer* VirtualClock::nextDue() const
{
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (t->due_ < 0 || t->inHandler_)
            continue;
        // The earliest due_ wins. Equal due times go to the lower order_.
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_))
            best = t;
    }
    return best;
}

void VirtualClock::fire(Timer* t)
{
    // Time never runs backwards. A timer a script fired late, with its due_ already past now_,
    // fires at now_.
    now_ = std::max(now_, t->due_);
    t->due_ = now_ + t->interval_; // a periodic timer; the handler may stop or restart it
    t->fire();
}

bool VirtualClock::step()
{
    if (eventsBetweenSteps_)
        QCoreApplication::processEvents();
    if (script_) {
        auto script = script_; // a step may end the script from inside
        return script();
    }
    Timer* t = nextDue();
    if (!t)
        return false;
    fire(t);
    return true;
}

Timer* VirtualClock::tagged(int tag) const
{
    for (Timer* t : timers_)
        if (t->tag_ == tag && t->due_ >= 0 && !t->inHandler_)
            return t;
    return nullptr;
}

bool VirtualClock::fireTagged(int tag)
{
    Timer* t = tagged(tag);
    if (!t)
        return false;
    fire(t);
    return true;
}

qint64 VirtualClock::nextDueTime() const
{
    const Timer* t = nextDue();
    return t ? t->due_ : -1;
}

bool VirtualClock::fireNext()
{
    Timer* t = nextDue();
    if (!t)
        return false;
    fire(t);
    return true;
}

qint64 VirtualClock::dueOfTagged(int tag) const
{
    const Timer* t = tagged(tag);
    return t ? t->due_ : -1;
}

void VirtualClock::advance(qint64 ms)
{
    // Timers due exactly at target still fire. Afterwards now_ lands on target even when nothing
    // was due.
    const qint64 target = now_ + ms;
    for (;;) {
        Timer* t = nextDue();
        if (!t || t->due_ > target)
            break;
        // step() asks a script first when one is set, so what fires may be something other than t.
        step();
    }
    now_ = std::max(now_, target);
    QCoreApplication::processEvents();
}

bool VirtualClock::runUntil(const std::function<bool()>& condition, qint64 limitMs)
{
    // The limit counts from the start of the call. For example, runUntil(cond, 500) at now_ 1000
    // gives up once the next timer falls due after 1500.
    const qint64 limit = now_ + limitMs;
    while (!condition()) {
        Timer* t = nextDue();
        if (!t || t->due_ > limit)
            return false;
        step();
    }
    return true;
}

void yieldEvents()
{
    if (g_virtual) {
        if (!g_virtual->step())
            qFatal("yield on the virtual clock with no timer running: this wait would never end");
        return;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace platform
