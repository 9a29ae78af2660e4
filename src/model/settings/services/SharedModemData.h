#pragma once

#include "model/settings/SharedData.h"

/// The port that numbers are dialled on. The line values are those of `BSerialPort`.
class SharedModemData : public SharedData {
public:
    static constexpr char kName[] = "modem";

    /// A scratch copy, which has no device.
    SharedModemData();
    explicit SharedModemData(uint32 notifyCode);

    const LibString& Device() const { return m_device; }
    void SetDevice(const char* text) { m_device = text; }
    /// Tone or pulse dialling.
    bool Tone() const { return m_tone; }
    void SetTone(bool tone) { m_tone = tone; }
    int32 Rate() const { return m_rate; }
    void SetRate(int32 rate) { m_rate = rate; }
    int32 DataBits() const { return m_dataBits; }
    void SetDataBits(int32 dataBits) { m_dataBits = dataBits; }
    int32 StopBits() const { return m_stopBits; }
    void SetStopBits(int32 stopBits) { m_stopBits = stopBits; }
    int32 Parity() const { return m_parity; }
    void SetParity(int32 parity) { m_parity = parity; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    /// Takes the last serial device that opens; the device stays when none does.
    void SetDefault() override;

private:
    void SetDefaultLine();

    LibString m_device;
    bool m_tone;
    int32 m_rate;
    int32 m_dataBits;
    int32 m_stopBits;
    int32 m_parity;
};
