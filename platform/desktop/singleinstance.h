// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game per data folder. The first copy to start holds a lock file in the data folder and listens on a
// local socket named after the folder (in the user's runtime folder, else the temporary one); a second start with the same folder finds the lock held, asks the
// first copy to bring its window to the front, and ends. A lock left by a killed copy is taken over.

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace platform {

class SingleInstance : public QObject {
public:
    enum class Start {
        First,  // this copy runs the game; another start will call onAnotherStart
        Second, // a live copy has the folder; it was asked to come to the front
    };
    static constexpr const char* LockFileName = "kuronemu.lock";

    SingleInstance();
    ~SingleInstance() override;

    Start claim(const QString& dataDir);
    // Called in the first copy each time another copy starts with its folder.
    std::function<void()> onAnotherStart;

    // The socket's name for a data folder: the same folder, however it is written, gives the same name.
    static QString serverName(const QString& dataDir);

    // The socket's file for that name; empty when the path would not fit a socket address.
    static QByteArray socketPath(const QString& name);

private:
    struct Caller {
        QByteArray heard;
        std::unique_ptr<QSocketNotifier> readable;
    };
    void listen(const QString& name);
    void accept();
    void hear(int fd);
    void hangUp(int fd);

    std::unique_ptr<QLockFile> lock_;
    int listening_ = -1;
    QByteArray listeningPath_;
    std::unique_ptr<QSocketNotifier> accepting_;
    std::map<int, Caller> callers_;
};

// Brings the program's window to the front: the open dialog if there is one, else the active or the first
// visible window.
void bringWindowsToFront();

} // namespace platform
