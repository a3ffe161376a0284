// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Full screen for one window at a time. The window's content stands in the centre of a black screen at
// the largest whole factor that fits, which may be more than the windows' own scale (or less, when a
// forced scale makes the window larger than the screen): the host draws the window anew at that factor,
// so text stays crisp and pictures keep hard pixels. Keys and the mouse reach
// the window as before. The window goes back where it was when the host lets it go, or when it hides
// (a hand-over to another screen). A window or box the shown window opens (help, a stage choice, a message
// box) is shown inside the full screen too: centred over the picture at its factor, without a frame of its
// own, with the keyboard and the pad until it closes, when both go back to the shown window.

#include <QGraphicsScene>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace platform {

class FullScreenHost : public QGraphicsView {
    Q_OBJECT
public:
    FullScreenHost();
    ~FullScreenHost() override;

    // Takes a top-level window that is showing into the host and shows the host full screen.
    void enter(QWidget* window);
    // Gives the window back as a normal window and hides the host.
    void leave();
    QWidget* hosted() const { return hosted_; }
    // Device pixels per window pixel while hosting.
    int factor() const { return factor_; }

    // Called after the hosted window hid itself and was given back.
    std::function<void(QWidget*)> onHostedHidden;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fit();
    void release();
    void tellActivation();
    // A window the hosted one opened, shown inside the scene by Qt: framed, placed and focused as ours.
    void adopt(QWidget* w);
    // Its factor and its place in the picture, again whenever its size or the picture's changes.
    void place(QWidget* w);
    void giveKeyboardBack();
    bool isOpenedByHosted(const QWidget* w) const;

    QGraphicsScene scene_;
    // The proxy deletes itself when its window is deleted (a window closed for good): watched, not owned.
    QPointer<QGraphicsProxyWidget> proxy_;
    QPointer<QWidget> hosted_;
    QPoint windowPos_;
    int factor_ = 1;
    // While the window moves into the host it loses the keyboard for a moment; that is no player leaving
    // the game, so the window hears of its activation again only once the host has the keyboard (or
    // settleTimer_ gives up waiting for it).
    bool settling_ = false;
    QTimer settleTimer_;
    QList<QPointer<QWidget>> adopted_;
};

} // namespace platform
