/*
 * Keeps the serial device and line settings for dialling. An object with a notify code looks for a
 * device that opens, while a scratch copy sets only the line values and so touches no hardware.
 * Archive and Restore use the same six keys, which must stay in step.
 */
#include "model/settings/services/SharedModemData.h"

#include "model/settings/OptionalFields.h"
#include "platform/device/BSerialPort.h"

SharedModemData::SharedModemData() : SharedData(kName, 0) {
    SetDefaultLine();
}

SharedModemData::SharedModemData(uint32 notifyCode) : SharedData(kName, notifyCode) {
    SharedModemData::SetDefault();
}

void SharedModemData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    archive.AddString("device", m_device.String());
    archive.AddBool("tone", m_tone);
    archive.AddInt32("rate", m_rate);
    archive.AddInt32("bits", m_dataBits);
    archive.AddInt32("stop", m_stopBits);
    archive.AddInt32("parity", m_parity);
}

void SharedModemData::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "device", m_device);
    RestoreIfPresent(archive, "tone", m_tone);
    RestoreIfPresent(archive, "rate", m_rate);
    RestoreIfPresent(archive, "bits", m_dataBits);
    RestoreIfPresent(archive, "stop", m_stopBits);
    RestoreIfPresent(archive, "parity", m_parity);
}

void SharedModemData::SetDefault() {
    // Runs from the highest index down and stops at the first success: with three devices it tries
    // 2, 1, 0. With none it starts at -1 and the body is skipped.
    for (int32 index = BSerialPort::CountDevices() - 1; index >= 0; --index) {
        char name[32];
        // The port is a temporary that is destroyed once the condition is evaluated, so the search
        // does not keep the device open.
        if (BSerialPort::GetDeviceName(index, name, sizeof name) == B_OK &&
            BSerialPort().Open(name) > 0) {
            m_device = name;
            break;
        }
    }
    // Set even when no device opened, so the line values are defined either way.
    SetDefaultLine();
}

void SharedModemData::SetDefaultLine() {
    m_tone = true;
    m_rate = B_19200_BPS;
    m_dataBits = B_DATA_BITS_8;
    m_stopBits = B_STOP_BITS_1;
    m_parity = B_NO_PARITY;
}
