#pragma once

#include "platform/support/Types.h"

#include <string>

constexpr int32 B_PAGE_SIZE = 4096;

/// What the kernel does not tell is 0 or empty, or -1 for the two codes.
struct system_info {
    int32 cpu_count = 0;
    /// The maker and family: 0x1000 Intel x86, 0x1100 AMD x86, 15 other x86, 22 Arm.
    int32 cpu_type = -1;
    int32 cpu_revision = 0;
    /// In Hz.
    int64 cpu_clock_speed = 0;
    int64 bus_clock_speed = 0;
    /// 2 for a PC.
    int32 platform_type = -1;
    /// In pages of `B_PAGE_SIZE`.
    int64 max_pages = 0;
    /// Such as "Linux 6.1.0".
    std::string kernel_name;
    std::string kernel_build_date;
    std::string kernel_build_time;
};

status_t get_system_info(system_info* info);
