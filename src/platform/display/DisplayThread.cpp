#include "platform/display/DisplayThread.h"

#include "platform/display/Desktop.h"

#include <QApplication>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <future>
#include <list>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

thread_local bool t_isDisplayThread = false;
std::atomic<bool> g_connected = false;

[[noreturn]] void ExitWithoutDisplay() {
    std::fprintf(stderr, "%s: cannot open the display; X11 or XWayland is needed\n",
                 program_invocation_short_name);
    _exit(1);
}

void FilterQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (!g_connected) {
        if (type == QtFatalMsg)
            ExitWithoutDisplay();
        return;
    }
    // The offscreen display remarks on every wish that is meant for a window manager.
    if (!text.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

void Run(std::promise<void> ready) {
    t_isDisplayThread = true;
    pthread_setname_np(pthread_self(), "display");
    qInstallMessageHandler(FilterQtMessage);

    // Windows are placed absolutely, which Wayland does not allow.
    char option[] = "-platform";
    QByteArray platform = qgetenv("QT_QPA_PLATFORM") == "offscreen" ? "offscreen" : "xcb";
    char* arguments[] = {program_invocation_name, option, platform.data(), nullptr};
    int count = 3;
    const QApplication application(count, arguments);
    g_connected = true;

    // Qt adopts the user's locale, which would change how numbers are written to files.
    std::setlocale(LC_ALL, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    Desktop::Connect();
    ready.set_value();
    while (true)
        QApplication::exec();
}

} // namespace

void DisplayThread::Start() {
    static std::once_flag started;
    if (t_isDisplayThread)
        return;
    std::call_once(started, [] {
        std::promise<void> ready;
        const std::future<void> future = ready.get_future();
        std::thread(Run, std::move(ready)).detach();
        future.wait();
    });
}

void DisplayThread::Post(std::function<void()> job) {
    // The jobs wait in a queue of our own, whose lock a thread checker can see.
    struct Jobs {
        std::mutex lock;
        std::list<std::function<void()>> waiting;
    };
    static Jobs* const jobs = new Jobs;

    Start();
    {
        const std::lock_guard guard(jobs->lock);
        jobs->waiting.push_back(std::move(job));
    }
    QMetaObject::invokeMethod(
        qApp,
        +[] {
            std::unique_lock guard(jobs->lock);
            const std::function<void()> next = std::move(jobs->waiting.front());
            jobs->waiting.pop_front();
            guard.unlock();
            next();
        },
        Qt::QueuedConnection);
}

void DisplayThread::Call(const std::function<void()>& job) {
    if (t_isDisplayThread) {
        job();
        return;
    }
    const auto done = std::make_shared<std::promise<void>>();
    const std::future<void> future = done->get_future();
    Post([&job, done] {
        job();
        done->set_value();
    });
    future.wait();
}
