// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timers and the clock behind them. In the program timers run on Qt timers; in tests on a virtual clock
// that the test advances by hand, firing due timers in time order, so every timed flow is deterministic.

#include <QtGlobal>
#include <functional>
#include <vector>

class QTimer;

namespace platform {

class Timer {
public:
    explicit Timer(int intervalMs = 0, bool enabled = false);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Setting the interval restarts the count; an interval of 0 never fires.
    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    bool running() const { return enabled_ && interval_ > 0 && !held_; }
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    // Holds a running timer where it stands: it fires no more until release(), which first lets the
    // time that was left run out, then fires at its interval as before. So a pause leaves the timing of
    // everything it held as if no time had passed. Changing the interval or switching the timer drops
    // the hold.
    void hold();
    void release();
    bool held() const { return held_; }

    // A timer that takes part in a recorded game carries a tag (above 0); the fire observer hears each
    // of its fires just before the handler runs, and a script can fire it by its tag.
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    using FireObserver = std::function<void(int tag)>;
    static void setFireObserver(FireObserver observer);
    static FireObserver fireObserver();

private:
    friend class VirtualClock;
    void restart();
    void fire();

    int interval_ = 0;
    bool enabled_ = false;
    bool inHandler_ = false;
    int tag_ = 0;
    bool held_ = false;
    qint64 heldRemaining_ = 0;
    bool shortenedStart_ = false; // the Qt timer runs the rest of a held period before its interval
    std::function<void()> handler_;
    QTimer* qtTimer_ = nullptr; // the program's clock
    qint64 due_ = -1;           // the virtual clock: when it fires next, -1 when stopped
    quint64 order_ = 0;
};

class VirtualClock {
public:
    // Installs itself as the clock of every timer made while it lives.
    VirtualClock();
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    qint64 now() const { return now_; }
    // Moves time forward by ms, firing every timer that falls due on the way, in time order.
    void advance(qint64 ms);
    // Fires the next due timer, moving time to it. False when no timer is running.
    bool step();
    // Advances until the condition holds; false when limitMs passed first.
    bool runUntil(const std::function<bool()>& condition, qint64 limitMs);

    // A script takes over the choice of what happens next: every step (and so every yield) asks it, and
    // it fires timers by their tags. It answers false when it has nothing more to give.
    void setScript(std::function<bool()> script) { script_ = std::move(script); }
    // Fires the running timer with this tag, moving time to when it falls due. False when no timer with
    // that tag is running (the script and the game went apart).
    bool fireTagged(int tag);
    // When the running timer with this tag falls due; -1 when there is none.
    qint64 dueOfTagged(int tag) const;
    // When the next timer falls due (-1 when none runs), and firing it without asking the script: for a
    // script that lets the game run on by itself.
    qint64 nextDueTime() const;
    bool fireNext();

    static VirtualClock* current();

    // Each step first lets posted events run (a window's repaint, a deferred delete), so a test sees
    // what a user would. A clock driving nothing but a session (a recording being checked) turns that off.
    void setEventsBetweenSteps(bool on) { eventsBetweenSteps_ = on; }

private:
    friend class Timer;
    Timer* nextDue() const;
    Timer* tagged(int tag) const;
    void fire(Timer* t);

    qint64 now_ = 0;
    quint64 nextOrder_ = 0;
    std::vector<Timer*> timers_;
    std::function<bool()> script_;
    bool eventsBetweenSteps_ = true;
};

// Lets other events run: in the program it blocks until an event arrives (never spins); on the virtual
// clock it fires the next due timer.
void yieldEvents();

} // namespace platform
