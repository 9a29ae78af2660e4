#include "platform/display/DisplayThread.h"

#include "platform/app/ProcessExit.h"
#include "platform/display/Desktop.h"
#include "platform/display/WidgetLook.h"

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

/// The jobs wait under a lock of our own and Qt carries only a bare event, since a thread checker
/// cannot see Qt's locks.
class JobQueue : public QObject {
public:
    void Add(std::function<void()> job) {
        {
            const std::lock_guard guard(m_lock);
            m_waiting.push_back(std::move(job));
        }
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

private:
    void customEvent(QEvent*) override {
        std::unique_lock guard(m_lock);
        const std::function<void()> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        guard.unlock();
        next();
    }

    std::mutex m_lock;
    std::list<std::function<void()>> m_waiting;
};

JobQueue* g_jobs = nullptr;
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
    g_jobs = new JobQueue;

    // Qt adopts the user's locale, which would change how numbers are written to files.
    std::setlocale(LC_ALL, "C");
    QApplication::setQuitOnLastWindowClosed(false);
    WidgetLook::Adopt();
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
        SkipCleanupAtExit();
        std::promise<void> ready;
        const std::future<void> future = ready.get_future();
        std::thread(Run, std::move(ready)).detach();
        future.wait();
    });
}

void DisplayThread::Post(std::function<void()> job) {
    Start();
    g_jobs->Add(std::move(job));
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
