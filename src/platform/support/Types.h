/*
 * Defines the integer names, the unit of time, the result codes and the data type codes that the
 * rest of the platform layer shares.
 */
#pragma once

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <sys/types.h>

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;
using uchar = unsigned char;

/// Microseconds.
using bigtime_t = int64;
// A marker to compare with, as `WaitUntil` does, before any arithmetic: adding to it would
// overflow.
constexpr bigtime_t B_INFINITE_TIMEOUT = INT64_MAX;

/// `B_OK`, or a negative failure, so that one result can be either a count or a failure.
using status_t = int32;

// Failures must stay negative and distinct. `set_thread_priority`, for one, returns the old
// priority or a failure: 10 is a priority, -32 is `B_BAD_THREAD_ID`.
constexpr status_t B_OK = 0;
constexpr status_t B_ERROR = -1;
constexpr status_t B_NO_MEMORY = -2;
constexpr status_t B_IO_ERROR = -3;
constexpr status_t B_PERMISSION_DENIED = -4;
constexpr status_t B_BAD_INDEX = -5;
constexpr status_t B_BAD_TYPE = -6;
constexpr status_t B_BAD_VALUE = -7;
constexpr status_t B_BAD_DATA = -8;
constexpr status_t B_NAME_NOT_FOUND = -9;
constexpr status_t B_TIMED_OUT = -10;
constexpr status_t B_WOULD_BLOCK = -11;
constexpr status_t B_CANCELED = -12;
constexpr status_t B_NO_INIT = -13;
constexpr status_t B_BUSY = -14;
constexpr status_t B_NOT_ALLOWED = -15;

// Failures of ports, handlers, threads and launches, numbered apart from the general ones, which
// end at -15.
constexpr status_t B_BAD_PORT_ID = -30;
constexpr status_t B_BAD_HANDLER = -31;
constexpr status_t B_BAD_THREAD_ID = -32;
constexpr status_t B_ALREADY_RUNNING = -33;
constexpr status_t B_LAUNCH_FAILED = -34;

// Failures of files and folders.
constexpr status_t B_ENTRY_NOT_FOUND = -50;
constexpr status_t B_FILE_EXISTS = -51;
constexpr status_t B_NAME_TOO_LONG = -52;
constexpr status_t B_NOT_A_DIRECTORY = -53;
constexpr status_t B_IS_A_DIRECTORY = -54;
constexpr status_t B_DEVICE_FULL = -55;
constexpr status_t B_READ_ONLY_DEVICE = -56;

/// The type of a message field, an attribute or a resource. These values are stored in files.
using type_code = uint32;

// The usual compilers pack the four characters with the first one in the highest byte, so 'BOOL'
// is 0x424F4F4C. Changing a literal would leave values in existing files unrecognized.
constexpr type_code B_ANY_TYPE = 'ANYT';
constexpr type_code B_BOOL_TYPE = 'BOOL';
constexpr type_code B_INT8_TYPE = 'BYTE';
constexpr type_code B_INT16_TYPE = 'SHRT';
// Named for 32 bits, whatever the size of `long` is; 64-bit values use 'LLNG'.
constexpr type_code B_INT32_TYPE = 'LONG';
constexpr type_code B_INT64_TYPE = 'LLNG';
constexpr type_code B_FLOAT_TYPE = 'FLOT';
constexpr type_code B_DOUBLE_TYPE = 'DBLE';
constexpr type_code B_STRING_TYPE = 'CSTR';
constexpr type_code B_POINT_TYPE = 'BPNT';
constexpr type_code B_RECT_TYPE = 'RECT';
constexpr type_code B_RGB_COLOR_TYPE = 'RGBC';
constexpr type_code B_POINTER_TYPE = 'PNTR';
constexpr type_code B_MESSAGE_TYPE = 'MSGG';
constexpr type_code B_MESSENGER_TYPE = 'MSNG';
constexpr type_code B_REF_TYPE = 'RREF';
constexpr type_code B_TIME_TYPE = 'TIME';
constexpr type_code B_MIME_TYPE = 'MIME';
constexpr type_code B_RAW_TYPE = 'RAWT';
