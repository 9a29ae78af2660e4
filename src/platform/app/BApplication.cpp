/*
 * Claims the program's signature, runs its main loop and sorts messages into the application's
 * hooks. If another process holds the signature, the constructor hands it the files of this
 * command line and exits; when the line starts with an option, that waits for `Launch`. `Run`
 * first goes through `Launch`, which delivers the arguments, settles the claim, and delivers the
 * files and `ReadyToRun`, and only then reads the queue.
 */
#include "platform/app/BApplication.h"

#include "platform/app/BRoster.h"
#include "platform/app/LooperPort.h"
#include "platform/app/remote/Listener.h"
#include "platform/app/remote/Registration.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/Heap.h"
#include "platform/support/StatusText.h"

#include <fstream>

BApplication* be_app = nullptr;

namespace {

/// What a second launch without files sends, to learn whether the first is still there.
constexpr uint32 kRelaunched = '_RLN';
// Both are in microseconds: 5 seconds in all, and 5 milliseconds between tries.
constexpr bigtime_t kHandOverTimeout = 5'000'000;
constexpr bigtime_t kHandOverPause = 5000;

// The kernel ends each argument with a zero byte, so splitting there keeps spaces within an
// argument. A program started with one file gives two items, the first being the program itself.
BMessage CommandLine() {
    BMessage arguments(B_ARGV_RECEIVED);
    std::ifstream file("/proc/self/cmdline");
    for (std::string argument; std::getline(file, argument, '\0');)
        arguments.AddString("argv", argument);
    arguments.AddInt32("argc", arguments.CountItems("argv"));
    return arguments;
}

bool StartsWithOption(const BMessage& arguments) {
    const char* first = arguments.FindString("argv", 1);
    return first && first[0] == '-';
}

/// Paths behind an option belong to that option, and are not documents.
BMessage FilesAmong(const BMessage& arguments) {
    BMessage files(B_REFS_RECEIVED);
    for (int32 index = 1; !StartsWithOption(arguments) && arguments.HasString("argv", index);
         ++index) {
        const BPath path(arguments.FindString("argv", index));
        if (const entry_ref ref(path.Path()); access(ref.Path(), F_OK) == 0)
            files.AddRef("refs", &ref);
    }
    return files;
}

/// False when the running program ended before it had dealt with the request.
bool HandOverTo(const char* signature) {
    BMessage request = FilesAmong(CommandLine());
    // Without files there must still be a message to send, since its result shows whether the
    // other program is there. The changed code keeps that program from calling `RefsReceived` with
    // nothing.
    if (request.IsEmpty())
        request.what = kRelaunched;
    BMessage reply;
    // Every result but `B_BAD_PORT_ID` counts as handed over, so other errors do not lead to
    // another try.
    return BMessenger(signature).SendMessage(&request, &reply, kHandOverTimeout,
                                             kHandOverTimeout) != B_BAD_PORT_ID;
}

} // namespace

bool BApplication::StartedWithOption() {
    return StartsWithOption(CommandLine());
}

BMessage BApplication::FilesOnCommandLine() {
    return FilesAmong(CommandLine());
}

BApplication::BApplication(const char* signature) : BLooper(signature) {
    UseLargePagesForHeap();
    be_app = this;
    m_port->BecomeApplication();
    if (Register() == B_ALREADY_RUNNING && !StartsWithOption(CommandLine()))
        RegisterOrHandOver();
}

BApplication::~BApplication() {
    // Does not ask, so no window can refuse. `be_app` stays set until the windows have been dealt
    // with.
    QuitWindows(false);
    m_registration.reset();
    be_app = nullptr;
}

status_t BApplication::Register() {
    const status_t status =
        Listener::Start() ? Registration::Claim(Signature(), &m_registration) : B_IO_ERROR;
    // A signature that is taken is not recorded as a failure, since `RegisterOrHandOver` settles
    // that case.
    m_registrationStatus = status == B_ALREADY_RUNNING ? B_OK : status;
    return status;
}

void BApplication::RegisterOrHandOver() {
    const bigtime_t deadline = DeadlineAfter(kHandOverTimeout);
    // The holder may end between the failed claim and the hand-over, which leaves the signature
    // free for the next turn. With a registration in hand this does nothing, so `Launch` can call
    // it regardless.
    while (!m_registration) {
        const status_t status = Register();
        if (status == B_OK)
            return;
        if (status != B_ALREADY_RUNNING) {
            std::fprintf(stderr, "Other programs cannot reach %s: %s\n", Signature(),
                         StatusText(status));
            return;
        }
        if (HandOverTo(Signature()))
            std::exit(EXIT_SUCCESS);
        if (system_time() > deadline) {
            std::fprintf(stderr, "%s is already running, but cannot be reached\n", Signature());
            std::exit(EXIT_FAILURE);
        }
        snooze(kHandOverPause);
    }
}

thread_id BApplication::Run() {
    if (!m_port->MarkStarted())
        return Thread();
    m_port->EnterThread();
    Lock();
    Launch();
    // The launch hooks run under the lock, as hooks do in `Loop`. It is released fully here
    // because `Loop` waits for work without it.
    m_port->Locker().UnlockFully();
    Loop();
    m_port->Locker().UnlockFully();
    m_port->LeaveThread();
    return Thread();
}

void BApplication::Launch() {
    const BMessage arguments = CommandLine();
    if (arguments.CountItems("argv") > 1)
        Dispatch(std::make_unique<BMessage>(arguments), LooperPort::kApplicationToken);
    // Comes after the arguments, so that `ArgvReceived` can act on an option before this process
    // may hand over and exit.
    RegisterOrHandOver();
    if (const BMessage files = FilesAmong(arguments); !files.IsEmpty())
        Dispatch(std::make_unique<BMessage>(files), LooperPort::kApplicationToken);
    ReadyToRun();
    m_launching = false;
}

void BApplication::Quit() {
    if (Thread() == current_thread()) {
        m_quitting = true;
        return;
    }
    // The copy keeps the port alive if the application goes away once the loop has its end marker.
    // The caller's locks are released because the loop needs the lock to take that marker.
    const auto port = m_port;
    port->PostEnd();
    port->Locker().UnlockFully();
}

bool BApplication::QuitRequested() {
    return QuitWindows(true);
}

void BApplication::DispatchMessage(BMessage* message, BHandler* handler) {
    // A message for another handler is switched on as 0 and takes the default branch, so it cannot
    // set off the application's hooks.
    switch (handler == this ? message->what : 0) {
    case B_ARGV_RECEIVED:
        return DispatchArguments(*message);
    case B_REFS_RECEIVED:
        return RefsReceived(message);
    case B_ABOUT_REQUESTED:
        return AboutRequested();
    case B_PULSE:
        return Pulse();
    case kRelaunched:
        return;
    default:
        return BLooper::DispatchMessage(message, handler);
    }
}

void BApplication::DispatchArguments(const BMessage& message) {
    std::vector<std::string> arguments;
    for (int32 index = 0; message.HasString("argv", index); ++index)
        arguments.emplace_back(message.FindString("argv", index));
    // The pointers lead into `arguments`, which must not grow from here on, and they hold only
    // during the call. The closing null follows the convention of `main` and is not counted in
    // `argc`.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ArgvReceived(static_cast<int32>(arguments.size()), argv.data());
}

status_t BApplication::GetAppInfo(app_info* info) const {
    *info = {current_team(), entry_ref(InstalledPrograms::Running().Path()), Signature()};
    return B_OK;
}
