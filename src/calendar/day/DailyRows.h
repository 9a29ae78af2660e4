#pragma once

#include "platform/support/Color.h"
#include "platform/support/Types.h"

#include <optional>
#include <vector>

class DailyZoneParameters;

/// The rows that the shown zones make. Each zone's rows start at its own first minute, so the hours
/// of a hidden zone shrink to the line between its neighbours. Positions count rows from the top.
class DailyRows {
public:
    struct Row {
        int32 start;
        int32 minutes;
        rgb_color color;

        int32 End() const { return start + minutes; }
    };

    DailyRows() = default;
    explicit DailyRows(const DailyZoneParameters& zones);

    int32 Count() const { return static_cast<int32>(m_rows.size()); }
    const Row& At(int32 index) const { return m_rows[static_cast<size_t>(index)]; }

    /// Negative before the first row, and nothing after the last.
    std::optional<float> PositionOf(int32 minute) const;
    /// Nothing below the last row.
    std::optional<float> MinuteAt(float position) const;

private:
    std::vector<Row> m_rows;
};
