#pragma once
// Full screen for one window at a time. The window's content stands in the centre of a black screen at
// the largest whole factor that fits, which may be more than the windows' own scale: the host draws the
// window anew at that factor, so text stays crisp and pictures keep hard pixels. Keys and the mouse reach
// the window as before. The window goes back where it was when the host lets it go, or when it hides
// (a hand-over to another screen).

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <functional>

class QGraphicsProxyWidget;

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
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fit();
    void release();

    QGraphicsScene scene_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    QPointer<QWidget> hosted_;
    QPoint windowPos_;
    int factor_ = 1;
};

} // namespace platform
