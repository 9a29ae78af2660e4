#pragma once

#include "foundation/text/LibString.h"

#include <utility>

/// Whether something was done, and when not, why: the words for the log or the box of whoever
/// called. A library returns one instead of printing, so that its caller decides who hears of it.
class LibResult {
public:
    /// Done.
    LibResult() = default;
    /// Not done, for this reason, which must not be empty.
    static LibResult Failure(LibString reason) { return LibResult(std::move(reason)); }
    /// The words formatted as by printf.
    [[gnu::format(printf, 1, 2)]] static LibResult Failure(const char* format, ...);

    bool Succeeded() const { return !m_failed; }
    /// Implicit, so that a caller that only asks whether it worked can keep a bool.
    operator bool() const { return !m_failed; }
    /// Empty when it succeeded.
    const LibString& Reason() const { return m_reason; }

private:
    explicit LibResult(LibString reason) : m_failed(true), m_reason(std::move(reason)) {}

    bool m_failed = false;
    LibString m_reason;
};
