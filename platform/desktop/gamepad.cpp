// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/gamepad.h"

#include "platform/media/bindings.h"

#include <SDL.h>
#include <dlfcn.h>

#include <QApplication>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <map>
#include <type_traits>

namespace platform {

namespace {

// SDL is opened by the first pad layer rather than linked: the program starts, shows its title and checks
// recordings without loading SDL and the many libraries it brings. Without SDL the keyboard alone plays.
struct Sdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_Init) Init = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_PollEvent) PollEvent = nullptr;
    decltype(&SDL_IsGameController) IsGameController = nullptr;
    decltype(&SDL_GameControllerOpen) GameControllerOpen = nullptr;
    decltype(&SDL_GameControllerClose) GameControllerClose = nullptr;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick = nullptr;
    decltype(&SDL_GameControllerGetButtonFromString) GameControllerGetButtonFromString = nullptr;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID = nullptr;
};

// Null when SDL's library cannot be opened or lacks one of the functions.
const Sdl* sdl()
{
    static const Sdl* const loaded = []() -> const Sdl* {
        void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return nullptr;
        static Sdl s;
        bool complete = true;
        auto take = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            complete = complete && fn;
        };
        take(s.SetHint, "SDL_SetHint");
        take(s.Init, "SDL_Init");
        take(s.QuitSubSystem, "SDL_QuitSubSystem");
        take(s.Quit, "SDL_Quit");
        take(s.PollEvent, "SDL_PollEvent");
        take(s.IsGameController, "SDL_IsGameController");
        take(s.GameControllerOpen, "SDL_GameControllerOpen");
        take(s.GameControllerClose, "SDL_GameControllerClose");
        take(s.GameControllerGetJoystick, "SDL_GameControllerGetJoystick");
        take(s.GameControllerGetButtonFromString, "SDL_GameControllerGetButtonFromString");
        take(s.JoystickInstanceID, "SDL_JoystickInstanceID");
        return complete ? &s : nullptr; // the library stays open for the program's life
    }();
    return loaded;
}

// The keys a pad can hold; arrows first, in the order of the table below.
enum PadKey { Left, Up, Right, Down, Space, Escape, Pause, Settings, Recordings, Online, PadKeyCount };

// A pad says what the player's first key of that action would say, so it follows their bindings. Esc is
// the one key that is never bound (its place here is not used).
constexpr std::array<Action, PadKeyCount> Acts = {Action::Left, Action::Up, Action::Right, Action::Down,
                                                  Action::Fire, Action::Fire, Action::Pause, Action::Pause,
                                                  Action::Pause, Action::Pause};

PhysicalKey keyFor(int padKey)
{
    if (padKey == Escape)
        return {Qt::Key_Escape};
    // The settings (F2), the recorded games (F3) and the online screen (F4), on buttons no role of the
    // player's uses.
    if (padKey == Settings)
        return {Qt::Key_F2};
    if (padKey == Recordings)
        return {Qt::Key_F3};
    if (padKey == Online)
        return {Qt::Key_F4};
    for (const PhysicalKey& k : activeBindings().of(Acts[size_t(padKey)]))
        if (!k.isNull())
            return k;
    return {};
}

QString textOf(PhysicalKey k)
{
    if (k.keypad)
        return k.qtKey >= Qt::Key_0 && k.qtKey <= Qt::Key_9 ? QString(QChar(k.qtKey)) : QString();
    if (k.qtKey == Qt::Key_Space)
        return QStringLiteral(" ");
    if (k.qtKey == Qt::Key_Escape)
        return QStringLiteral("\x1b");
    if ((k.qtKey >= Qt::Key_A && k.qtKey <= Qt::Key_Z) || (k.qtKey >= Qt::Key_0 && k.qtKey <= Qt::Key_9))
        return QString(QChar(k.qtKey)).toLower();
    return {};
}

// The role a button has in the player's settings, or -1.
int roleKey(Uint8 which)
{
    constexpr std::array<PadKey, PadRoleCount> Roles = {Space, Pause, Escape};
    for (int r = 0; r < PadRoleCount; ++r) {
        const QByteArray name = activePadButtons().of(PadRole(r)).toLatin1();
        if (sdl()->GameControllerGetButtonFromString(name.constData()) == which)
            return Roles[size_t(r)];
    }
    return -1;
}

// The widget a key sent to target ends up with: a full-screen view passes it on to what has the focus in
// its scene (a box opened in full screen lives there).
QWidget* keyHolder(QWidget* target)
{
    auto* view = qobject_cast<QGraphicsView*>(target);
    if (!view && target->parentWidget())
        view = qobject_cast<QGraphicsView*>(target->parentWidget()); // its viewport
    if (!view || !view->scene())
        return target;
    auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(view->scene()->focusItem());
    if (!proxy || !proxy->widget())
        return target;
    QWidget* inner = proxy->widget();
    return inner->focusWidget() ? inner->focusWidget() : inner;
}

// The stick counts as pushed past half way and as let go below a third: between the two it keeps what it
// was, so a stick resting near the edge does not chatter.
constexpr int StickPress = 16384, StickRelease = 10923;

struct Pad {
    SDL_GameController* controller = nullptr;
    std::array<bool, PadKeyCount> buttons{}; // D-pad and buttons
    std::array<bool, 4> stick{};             // left, up, right, down
};

// A direction of the stick along one axis, with hysteresis.
bool stickHeld(bool was, int value, int sign)
{
    const int v = value * sign;
    return was ? v > StickRelease : v >= StickPress;
}

} // namespace

struct Gamepads::Impl {
    bool ready = false;
    std::map<SDL_JoystickID, Pad> pads;
    std::array<bool, PadKeyCount> held{}; // what the windows were told is held

    void open(int deviceIndex)
    {
        if (!sdl()->IsGameController(deviceIndex))
            return;
        SDL_GameController* c = sdl()->GameControllerOpen(deviceIndex);
        if (!c)
            return;
        const SDL_JoystickID id = sdl()->JoystickInstanceID(sdl()->GameControllerGetJoystick(c));
        if (pads.count(id)) {
            sdl()->GameControllerClose(c); // already open: SDL counts opens
            return;
        }
        pads[id].controller = c;
    }

    void close(SDL_JoystickID id)
    {
        const auto it = pads.find(id);
        if (it == pads.end())
            return;
        sdl()->GameControllerClose(it->second.controller);
        pads.erase(it);
    }

    void button(SDL_JoystickID id, Uint8 which, bool down)
    {
        const auto it = pads.find(id);
        if (it == pads.end())
            return;
        int k = -1;
        switch (which) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: k = Left; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: k = Up; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: k = Right; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: k = Down; break;
        default: k = roleKey(which); break;
        }
        if (k < 0 && which == SDL_CONTROLLER_BUTTON_BACK)
            k = Settings;
        else if (k < 0 && which == SDL_CONTROLLER_BUTTON_LEFTSHOULDER)
            k = Recordings;
        else if (k < 0 && which == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)
            k = Online;
        if (k < 0)
            return;
        it->second.buttons[size_t(k)] = down;
    }

    void axis(SDL_JoystickID id, Uint8 which, int value)
    {
        const auto it = pads.find(id);
        if (it == pads.end())
            return;
        std::array<bool, 4>& st = it->second.stick;
        if (which == SDL_CONTROLLER_AXIS_LEFTX) {
            st[Left] = stickHeld(st[Left], value, -1);
            st[Right] = stickHeld(st[Right], value, 1);
        } else if (which == SDL_CONTROLLER_AXIS_LEFTY) {
            st[Up] = stickHeld(st[Up], value, -1);
            st[Down] = stickHeld(st[Down], value, 1);
        }
    }

    // Set when our windows lost the keyboard: a window that lost it let go of every held key, so the
    // directions still held are told again when the player resumes (the next pause key).
    bool focusWasLost = false;
    QObject focusWatch; // ends the watch with the pads

    // Tells the windows of every key whose held state changed since they were last told.
    void update()
    {
        std::array<bool, PadKeyCount> now{};
        for (const auto& [id, pad] : pads)
            for (int k = 0; k < PadKeyCount; ++k)
                now[size_t(k)] = now[size_t(k)] || pad.buttons[size_t(k)] || (k <= Down && pad.stick[size_t(k)]);
        // Releases before presses, so a stick rolled from one direction to the next ends on the new one.
        for (bool down : {false, true})
            for (int k = 0; k < PadKeyCount; ++k)
                if (now[size_t(k)] != held[size_t(k)] && now[size_t(k)] == down) {
                    held[size_t(k)] = down;
                    send(keyFor(k), down, k == Space);
                    if (k == Pause && down && focusWasLost) {
                        focusWasLost = false;
                        for (int d = Left; d <= Down; ++d)
                            if (held[size_t(d)])
                                send(keyFor(d), true, false);
                    }
                }
    }

    // The key goes where a key from the keyboard would: the focus widget of the active window. With no
    // window of ours active, the pad is not talking to us.
    static void send(PhysicalKey k, bool down, bool fireButton)
    {
        if (k.isNull())
            return;
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (!target)
            return;
        // In a dialog, A answers it as Enter does (a message box's button, the name box's text): the
        // space it stands for elsewhere would only type a blank. B stays Esc, which cancels.
        const bool inDialog = qobject_cast<QDialog*>(keyHolder(target)->window()) != nullptr;
        const bool answer = inDialog && fireButton;
        const int key = answer ? Qt::Key_Return : k.qtKey;
        const QString text = answer ? QStringLiteral("\r") : textOf(k);
        // Posted, not sent: a key that opens a modal dialog must not hold up the pad inside its own poll.
        QCoreApplication::postEvent(target, new QKeyEvent(down ? QEvent::KeyPress : QEvent::KeyRelease, key,
                                                          answer || !k.keypad ? Qt::NoModifier : Qt::KeypadModifier,
                                                          text));
    }
};

Gamepads::Gamepads()
    : d_(std::make_unique<Impl>())
{
    // SDL must leave Ctrl+C and the termination signal to the program, and report pads whatever window
    // has the focus: which window hears a pad is decided here, by the keyboard focus.
    if (!sdl())
        return;
    sdl()->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl()->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    d_->ready = sdl()->Init(SDL_INIT_GAMECONTROLLER) == 0;
    if (!d_->ready)
        return;
    pollTimer_.setHandler([this] { poll(); });
    // Any change of the window with the keyboard: the one that had it let go of the keys it was told of.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &d_->focusWatch,
                     [d = d_.get()] { d->focusWasLost = true; });
    pollTimer_.setEnabled(true);
}

Gamepads::~Gamepads()
{
    if (!d_->ready)
        return;
    for (auto& [id, pad] : d_->pads)
        sdl()->GameControllerClose(pad.controller);
    d_->pads.clear();
    sdl()->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    sdl()->Quit();
}

bool Gamepads::available() const
{
    return d_->ready;
}

int Gamepads::padCount() const
{
    return int(d_->pads.size());
}

void Gamepads::poll()
{
    if (!d_->ready)
        return;
    SDL_Event e;
    while (sdl()->PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: d_->open(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: d_->close(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            d_->button(e.cbutton.which, e.cbutton.button, e.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION: d_->axis(e.caxis.which, e.caxis.axis, e.caxis.value); break;
        default: continue;
        }
        // Every event is passed on at once, so a press and release between two polls still counts.
        d_->update();
    }
    const int interval = d_->pads.empty() ? IdlePollMs : PadPollMs;
    if (pollTimer_.interval() != interval)
        pollTimer_.setInterval(interval);
}

} // namespace platform
