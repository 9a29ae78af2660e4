#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Central European time with its daylight saving, spelt out so that no zone files are needed.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

/// Puts the process into a time zone for a scope.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* previous = getenv("TZ"))
            m_previous = previous;
        setenv("TZ", zone, 1);
        tzset();
    }

    ~TimeZone() {
        if (m_previous)
            setenv("TZ", m_previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_previous;
};
