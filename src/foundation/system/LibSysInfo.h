#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/Types.h"

/// Facts about the machine, as they were when the object was made.
class LibSysInfo {
public:
    LibSysInfo();
    LibSysInfo(const LibSysInfo&) = default;
    LibSysInfo& operator=(const LibSysInfo&) = default;
    virtual ~LibSysInfo() = default;

    /// One line, such as "AT Clone (1-Intel Pentium II@400/100MHz) 128MB RAM".
    void Description(LibString& out) const;
    [[nodiscard]] const char* ScreenDepthStr() const;

    [[nodiscard]] int32 CpuCount() const { return m_cpuCount; }
    [[nodiscard]] const char* CpuType() const { return m_cpuType; }
    [[nodiscard]] int32 CpuRevision() const { return m_cpuRevision; }
    /// In MHz.
    [[nodiscard]] int32 CpuClock() const { return m_cpuClock; }
    [[nodiscard]] int32 BusClock() const { return m_busClock; }
    [[nodiscard]] const char* Platform() const { return m_platform; }
    [[nodiscard]] int32 ScreenWidth() const { return m_screenWidth; }
    [[nodiscard]] int32 ScreenHeight() const { return m_screenHeight; }
    /// The date and time at which the kernel was built.
    [[nodiscard]] const char* SystemBuild() const { return m_systemBuild; }
    /// In MB.
    [[nodiscard]] int32 Ram() const { return m_ram; }

    virtual void PrintToStream() const;

private:
    int32 m_colorSpace = 0;
    int32 m_cpuCount = 0;
    LibString m_cpuType;
    LibString m_platform;
    int32 m_screenWidth = 0;
    int32 m_screenHeight = 0;
    int32 m_cpuRevision = 0;
    int32 m_cpuClock = 0;
    int32 m_busClock = 0;
    LibString m_systemBuild;
    int32 m_ram = 0;
};
