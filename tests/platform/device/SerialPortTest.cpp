/*
 * Uses a pseudo-terminal as the modem: the test holds the master end, and BSerialPort opens the
 * other end through a link in a folder of its own. One test passes bytes both ways, the other
 * closes the port during a read.
 */
#include "platform/device/BSerialPort.h"
#include "support/TestPaths.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

class SerialPort : public testing::Test {
protected:
    void SetUp() override {
        m_modem = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_EQ(unlockpt(m_modem), 0);
        mkdir(HomePath("ports").c_str(), S_IRWXU);
        ASSERT_EQ(symlink(ptsname(m_modem), HomePath("ports/modem").c_str()), 0);
        setenv("TIDEWATER_SERIAL_DIR", HomePath("ports").c_str(), 1);
    }

    void TearDown() override {
        unlink(HomePath("ports/modem").c_str());
        close(m_modem);
    }

    int m_modem = -1;
    BSerialPort m_port;
    char m_buffer[32] = {};
};

TEST_F(SerialPort, CarriesRawBytesAndTimesOut) {
    ASSERT_EQ(BSerialPort::CountDevices(), 1);
    BSerialPort::GetDeviceName(0, m_buffer);
    EXPECT_LT(m_port.Open("missing"), 0);
    ASSERT_GT(m_port.Open(m_buffer), 0);
    // 19 is the highest rate code accepted here, and 20 is refused.
    EXPECT_EQ(m_port.SetDataRate(static_cast<data_rate>(19)), B_OK);
    EXPECT_EQ(m_port.SetDataRate(static_cast<data_rate>(20)), B_BAD_VALUE);

    EXPECT_EQ(m_port.Write("AT\n", 3), 3);
    EXPECT_EQ(read(m_modem, m_buffer, sizeof m_buffer), 3);
    // A terminal in its usual mode would turn this carriage return into a line feed, so getting it
    // back unchanged shows that the port is raw.
    ASSERT_EQ(write(m_modem, "\r", 1), 1);
    EXPECT_EQ(m_port.Read(m_buffer, 1), 1);
    EXPECT_EQ(m_buffer[0], '\r');
    m_port.SetTimeout(1000);
    EXPECT_EQ(m_port.Read(m_buffer, 1), 0);
}

TEST_F(SerialPort, CloseEndsAWaitingRead) {
    ASSERT_GT(m_port.Open("/dev/ports/modem"), 0);
    auto reading = std::async(std::launch::async, [&] { return m_port.Read(m_buffer, 1); });
    // Still waiting after 20 ms, the read is most likely blocked by the time the port closes.
    EXPECT_EQ(reading.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    m_port.Close();
    EXPECT_LT(reading.get(), 0);
}
