#pragma once

#include "platform/support/Types.h"

#include <atomic>
#include <shared_mutex>
#include <sys/types.h>

/// 1 to 18 are the standard rates from 50 to 230400 bit/s, and 19 is 31250 bit/s.
/// These values are stored in the modem settings.
enum data_rate : int32 { B_9600_BPS = 13, B_19200_BPS = 14 };
enum data_bits : int32 { B_DATA_BITS_7, B_DATA_BITS_8 };
enum stop_bits : int32 { B_STOP_BITS_1, B_STOP_BITS_2 };
enum parity_mode : int32 { B_NO_PARITY, B_ODD_PARITY, B_EVEN_PARITY };

constexpr uint32 B_HARDWARE_CONTROL = 1;
constexpr uint32 B_SOFTWARE_CONTROL = 2;

/// A serial line. The ports are the machine's serial devices, or all entries of the folder
/// $TIDEWATER_SERIAL_DIR. Settings may be made before or after Open.
class BSerialPort {
public:
    BSerialPort();
    ~BSerialPort();

    /// Listing opens no device.
    static int32 CountDevices();
    static status_t GetDeviceName(int32 index, char* name, size_t size = 32);

    /// Takes a listed name, "/dev/ports/" and such a name, or a device's path.
    /// Greater than 0 on success, else a negative status.
    status_t Open(const char* name);

    /// May be called from any thread, and ends a Read or Write that is waiting.
    void Close();

    /// Waits for the first byte: 0 after the time-out, negative once closed or hung up.
    ssize_t Read(void* buffer, size_t size);

    /// Gives up, with the count so far, when the line takes nothing for a time-out.
    ssize_t Write(const void* data, size_t size);
    void ClearInput();
    void ClearOutput();

    void SetBlocking(bool blocking) { m_blocking = blocking; }

    /// Negative or very long waits without limit, as a new port does.
    status_t SetTimeout(bigtime_t microseconds);
    status_t SetDataRate(data_rate rate);
    void SetDataBits(data_bits bits);
    void SetStopBits(stop_bits bits);
    void SetParityMode(parity_mode parity);
    void SetFlowControl(uint32 mask);

private:
    status_t Configure();
    status_t ApplySettings();
    status_t WaitFor(short event, bigtime_t timeout);

    // Shared while the descriptor is in use, exclusive while it is replaced.
    std::shared_mutex m_lock;
    int m_descriptor = -1;
    const int m_closeSignal;

    std::atomic<bool> m_blocking = true;
    std::atomic<bigtime_t> m_timeout = -1;
    data_rate m_rate = B_19200_BPS;
    data_bits m_dataBits = B_DATA_BITS_8;
    stop_bits m_stopBits = B_STOP_BITS_1;
    parity_mode m_parity = B_NO_PARITY;
    uint32 m_flowControl = B_HARDWARE_CONTROL;
};
