/*
 * Lists the machine's serial ports and drives one of them through a non-blocking descriptor. Read
 * and Write wait in WaitFor, which polls the port together with an event descriptor that Close
 * signals. Both hold m_lock shared while they wait; Open and Close need it exclusively to replace
 * the descriptor. The setters store a value and apply all settings at once if the port is open,
 * otherwise Open applies them.
 */
#include "platform/device/BSerialPort.h"

#include "platform/storage/BDirectory.h"
#include "platform/storage/FileContents.h"

// The kernel's own terminal structure, unlike the C library's, takes any rate.
#include <asm/termbits.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view kPortPrefix = "/dev/ports/";
constexpr std::string_view kDevicePrefixes[] = {"ttyS", "ttyUSB", "ttyACM", "rfcomm"};

// Indexed by data_rate: B_9600_BPS is 13, and entry 13 is 9600. Since the values are stored
// elsewhere, new rates can only go at the end.
constexpr speed_t kBitsPerSecond[] = {0,     50,    75,    110,    134,    150,  200,
                                      300,   600,   1200,  1800,   2400,   4800, 9600,
                                      19200, 38400, 57600, 115200, 230400, 31250};

const char* FolderSetting() {
    const char* setting = std::getenv("TIDEWATER_SERIAL_DIR");
    return setting && *setting ? setting : nullptr;
}

// The kernel makes devices for built-in ports that are not fitted, and gives them type 0.
bool IsSerialDevice(const std::string& name) {
    for (const std::string_view prefix : kDevicePrefixes) {
        if (name.starts_with(prefix)) {
            std::string type;
            // A device whose type cannot be read is listed; only a definite 0 hides it.
            return LoadFile(("/sys/class/tty/" + name + "/type").c_str(), &type) != B_OK ||
                   type != "0\n";
        }
    }
    return false;
}

std::vector<std::string> DeviceNames() {
    if (const char* folder = FolderSetting()) {
        return BDirectory(folder).EntryNames();
    }
    std::vector<std::string> names = BDirectory("/dev").EntryNames();
    std::erase_if(names, [](const std::string& name) { return !IsSerialDevice(name); });
    return names;
}

BPath DevicePath(std::string_view name) {
    if (name.starts_with(kPortPrefix)) {
        name.remove_prefix(kPortPrefix.size());
    }
    const char* folder = FolderSetting();
    // Only the front of `name` is ever cut off, so data() still ends at the zero of the caller's
    // string.
    return name.starts_with('/') ? BPath(name.data())
                                 : BPath(folder ? folder : "/dev", name.data());
}

} // namespace

BSerialPort::BSerialPort() : m_closeSignal(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

BSerialPort::~BSerialPort() {
    Close();
    close(m_closeSignal);
}

int32 BSerialPort::CountDevices() {
    return static_cast<int32>(DeviceNames().size());
}

status_t BSerialPort::GetDeviceName(int32 index, char* name, size_t size) {
    const std::vector<std::string> names = DeviceNames();
    const bool isListed = index >= 0 && index < std::ssize(names);
    CopyToBuffer(name, size, isListed ? names[index].c_str() : "");
    return isListed ? B_OK : B_BAD_INDEX;
}

status_t BSerialPort::Open(const char* name) {
    // Close takes m_lock itself, so it has to come before the lock here.
    Close();
    const BPath path = DevicePath(name ? name : "");
    const std::unique_lock guard(m_lock);
    // O_NONBLOCK keeps open from waiting for a carrier, and O_NOCTTY keeps the port from becoming
    // the terminal that controls this process.
    m_descriptor = open(path.Path(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_descriptor < 0) {
        return LastSystemError();
    }
    if (const status_t status = ApplySettings(); status != B_OK) {
        close(std::exchange(m_descriptor, -1));
        return status;
    }
    return 1;
}

void BSerialPort::Close() {
    // The signal must come before the lock. A waiting Read holds the lock shared, perhaps without
    // a time limit, and releases it only once this wakes it. The signal stays readable, so it
    // wakes all waiting threads.
    eventfd_write(m_closeSignal, 1);
    const std::unique_lock guard(m_lock);
    if (m_descriptor >= 0) {
        // Closing waits until the output has drained, which it never does on a stalled line.
        int lines = 0;
        if (m_flowControl & B_HARDWARE_CONTROL && ioctl(m_descriptor, TIOCMGET, &lines) == 0 &&
            (lines & TIOCM_CTS) == 0) {
            ioctl(m_descriptor, TCFLSH, TCOFLUSH);
        }
        close(std::exchange(m_descriptor, -1));
    }
    eventfd_t count = 0;
    // Reset under the exclusive lock, or the next Open would give a port whose waits are all
    // canceled. If another Close has reset it already, the non-blocking read just fails.
    eventfd_read(m_closeSignal, &count);
}

ssize_t BSerialPort::Read(void* buffer, size_t size) {
    const std::shared_lock guard(m_lock);
    // Without blocking, the time-out of 0 turns the wait into a single look at the port.
    const status_t status = WaitFor(POLLIN, m_blocking ? m_timeout.load() : 0);
    if (status != B_OK || size == 0) {
        return status == B_TIMED_OUT ? 0 : status;
    }
    const ssize_t count = read(m_descriptor, buffer, size);
    // Several readers can share the lock, so another one may have taken the bytes since the poll.
    if (count < 0 && errno == EAGAIN) {
        return 0;
    }
    return count > 0 ? count : B_IO_ERROR;
}

ssize_t BSerialPort::Write(const void* data, size_t size) {
    const std::shared_lock guard(m_lock);
    size_t done = 0;
    // Each round waits for up to a full time-out, so a slow line that keeps taking bytes can hold
    // the call much longer. After a time-out the caller gets the bytes written so far, but a
    // cancellation or error returns only the status.
    while (done < size) {
        if (const status_t status = WaitFor(POLLOUT, m_timeout); status != B_OK) {
            return status == B_TIMED_OUT ? static_cast<ssize_t>(done) : status;
        }
        const ssize_t count =
            write(m_descriptor, static_cast<const char*>(data) + done, size - done);
        if (count < 0 && errno != EAGAIN && errno != EINTR) {
            return LastSystemError();
        }
        done += std::max<ssize_t>(count, 0);
    }
    return done;
}

void BSerialPort::ClearInput() {
    const std::shared_lock guard(m_lock);
    ioctl(m_descriptor, TCFLSH, TCIFLUSH);
}

void BSerialPort::ClearOutput() {
    const std::shared_lock guard(m_lock);
    ioctl(m_descriptor, TCFLSH, TCOFLUSH);
}

status_t BSerialPort::SetTimeout(bigtime_t microseconds) {
    m_timeout = microseconds;
    return B_OK;
}

status_t BSerialPort::SetDataRate(data_rate rate) {
    // Entry 0 of the table is no usable rate, so 0 is refused along with negative values and those
    // past the end.
    if (rate <= 0 || rate >= std::ssize(kBitsPerSecond)) {
        return B_BAD_VALUE;
    }
    m_rate = rate;
    return Configure();
}

void BSerialPort::SetDataBits(data_bits bits) {
    m_dataBits = bits;
    Configure();
}

void BSerialPort::SetStopBits(stop_bits bits) {
    m_stopBits = bits;
    Configure();
}

void BSerialPort::SetParityMode(parity_mode parity) {
    m_parity = parity;
    Configure();
}

void BSerialPort::SetFlowControl(uint32 mask) {
    m_flowControl = mask;
    Configure();
}

status_t BSerialPort::Configure() {
    const std::shared_lock guard(m_lock);
    // Succeeds on a closed port, because the stored values take effect in Open.
    return m_descriptor < 0 ? B_OK : ApplySettings();
}

status_t BSerialPort::ApplySettings() {
    // All flags not set below stay off, which gives a raw line: no echo, no line editing and no
    // translation of bytes.
    termios2 line = {};
    // BOTHER makes the kernel take the speed fields as plain numbers, which 31250 needs. CLOCAL
    // ignores the carrier line.
    line.c_cflag = CREAD | CLOCAL | HUPCL | BOTHER;
    line.c_cflag |= m_dataBits == B_DATA_BITS_7 ? CS7 : CS8;
    line.c_cflag |= m_stopBits == B_STOP_BITS_2 ? CSTOPB : 0;
    line.c_cflag |= m_parity == B_NO_PARITY ? 0 : PARENB;
    line.c_cflag |= m_parity == B_ODD_PARITY ? PARODD : 0;
    line.c_cflag |= m_flowControl & B_HARDWARE_CONTROL ? CRTSCTS : 0;
    line.c_iflag = m_flowControl & B_SOFTWARE_CONTROL ? IXON | IXOFF : 0;
    line.c_ispeed = line.c_ospeed = kBitsPerSecond[m_rate];
    // With a minimum of 1, a non-blocking read of an empty line fails with EAGAIN. With 0 it would
    // return 0, which Read takes for a hang-up.
    line.c_cc[VMIN] = 1;
    line.c_cc[VSTART] = CTRL('Q');
    line.c_cc[VSTOP] = CTRL('S');
    return ioctl(m_descriptor, TCSETS2, &line) == 0 ? B_OK : LastSystemError();
}

status_t BSerialPort::WaitFor(short event, bigtime_t timeout) {
    if (m_descriptor < 0) {
        return B_NO_INIT;
    }
    // poll counts milliseconds in an int, so longer times are treated as endless instead of
    // overflowing.
    const bool isEndless = timeout < 0 || timeout / 1000 >= INT32_MAX;
    // Rounds up: 1500 microseconds become 2 milliseconds, and 1 becomes 1 instead of a wait that
    // ends at once.
    const int milliseconds = isEndless ? -1 : static_cast<int>((timeout + 999) / 1000);
    pollfd watched[] = {{m_descriptor, event, 0}, {m_closeSignal, POLLIN, 0}};
    const int ready = TEMP_FAILURE_RETRY(poll(watched, std::size(watched), milliseconds));
    if (ready <= 0) {
        return ready == 0 ? B_TIMED_OUT : LastSystemError();
    }
    // The close signal wins even when data is ready. A hang-up or error on the port counts as
    // ready, and the read or write that follows reports it.
    return watched[1].revents != 0 ? B_CANCELED : B_OK;
}
