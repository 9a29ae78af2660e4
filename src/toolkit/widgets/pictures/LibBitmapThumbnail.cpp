/*
 * Shrinks a bitmap by averaging blocks of source pixels. PlanThumbnail chooses the size and the
 * part of the source to show, and GroupSizes divides that part into columns and rows. Thumbnail
 * then walks down the source band by band: AverageBand turns each band into one row of pixels,
 * which is either copied as it is or passed through the Ditherer to become palette indexes.
 */
#include "toolkit/widgets/pictures/LibBitmap.h"

#include "platform/interface/Palette.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

constexpr float kLongestRatio = 3;

/// In the order of their bytes in a 32-bit pixel.
enum Channel { kBlue, kGreen, kRed, kAlpha, kChannels };
using Pixel = std::array<uint8, kChannels>;

/// The thumbnail's size, and the part of the source that it shows.
struct Plan {
    int32 width;
    int32 height;
    int32 usedWidth;
    int32 usedHeight;
    int32 left;
    int32 top;
};

// The thumbnail never gets larger than the used part in either direction. GroupSizes relies on
// this to give each output pixel at least one source pixel.
Plan PlanThumbnail(BRect bounds, float size) {
    const float sourceWidth = bounds.Width() + 1;
    const float sourceHeight = bounds.Height() + 1;
    float width = std::min(size, sourceWidth);
    float height = std::min(size, sourceHeight);
    float usedWidth = sourceWidth;
    float usedHeight = sourceHeight;

    // With size 32, a source of 400 by 100 is cut to its middle 100 by 100 and shrunk to 32 by 32.
    // One of 400 by 20 is cut to 32 by 20 and not scaled. One of 100 by 50 is used whole and
    // becomes 32 by 16. The lower limit of 1 matters for small sizes: 300 by 100 at size 2 would
    // otherwise get a height of 0.
    if (sourceWidth > kLongestRatio * sourceHeight)
        usedWidth = sourceHeight > size ? sourceHeight : width;
    else if (sourceHeight > kLongestRatio * sourceWidth)
        usedHeight = sourceWidth > size ? sourceWidth : height;
    else if (sourceWidth > sourceHeight)
        height = std::max(1.0f, sourceHeight * width / sourceWidth);
    else
        width = std::max(1.0f, height * sourceWidth / sourceHeight);

    const auto whole = [](float value) { return static_cast<int32>(value); };
    return {.width = whole(width),
            .height = whole(height),
            .usedWidth = whole(usedWidth),
            .usedHeight = whole(usedHeight),
            .left = (whole(sourceWidth) - whole(usedWidth)) / 2,
            .top = (whole(sourceHeight) - whole(usedHeight)) / 2};
}

/// How many of `total` source pixels in a line go into each of `count` pixels of the thumbnail.
std::vector<int32> GroupSizes(int32 count, int32 total) {
    std::vector<int32> sizes(count);
    // Spreads the remainder evenly without fractions: 8 source pixels over 3 give groups of 3, 2
    // and 3. The groups add up to total, and none is empty as long as count does not exceed total.
    int32 share = count / 2;
    for (int32& size : sizes) {
        for (; share < total; share += count)
            ++size;
        share -= total;
    }
    return sizes;
}

/// Reduces the `rows` rows of a 32-bit bitmap that start at `top` to one.
std::vector<Pixel> AverageBand(const BBitmap& source, int32 left, int32 top, int32 rows,
                               const std::vector<int32>& columns) {
    std::vector<std::array<int64, kChannels>> sums(columns.size());
    const auto* bits = static_cast<const uint8*>(source.Bits()) + left * sizeof(Pixel);
    for (int32 row = top; row < top + rows; ++row) {
        const uint8* byte = bits + static_cast<size_t>(row) * source.BytesPerRow();
        for (size_t column = 0; column < columns.size(); ++column) {
            // Runs over bytes, four to a pixel, so the remainder of count picks the channel.
            for (int32 count = 0; count < columns[column] * kChannels; ++count)
                sums[column][count % kChannels] += *byte++;
        }
    }

    std::vector<Pixel> averages(columns.size());
    for (size_t column = 0; column < columns.size(); ++column) {
        // Not zero, because the groups from GroupSizes hold at least one pixel each way.
        const int64 area = static_cast<int64>(rows) * columns[column];
        for (int channel = 0; channel < kChannels; ++channel)
            averages[column][channel] = static_cast<uint8>(sums[column][channel] / area);
    }
    return averages;
}

/// Turns rows into palette indexes, and spreads what each choice misses over its neighbours.
class Ditherer {
public:
    explicit Ditherer(int32 width) : m_errors(width + 2) {}

    /// The rows are scanned to and fro, the first from the right.
    void WriteRow(const std::vector<Pixel>& row, uint8* indexes) {
        // Flipped before the scan, so the initial 1 becomes -1 for the first row.
        m_step = -m_step;
        m_carry = {};
        const auto width = static_cast<int32>(row.size());
        for (int32 x = m_step < 0 ? width - 1 : 0; x >= 0 && x < width; x += m_step) {
            // Column x owns cell x + 1, which leaves Spread a neighbour on both sides: at width 4
            // the cells run from 0 to 5, and x = 0 touches 0 to 2.
            indexes[x] = Choose(row[x], x + 1);
            const rgb_color chosen = system_colors()->color_list[indexes[x]];
            Spread(row[x][kBlue] - chosen.blue, kBlue, x + 1);
            Spread(row[x][kGreen] - chosen.green, kGreen, x + 1);
            Spread(row[x][kRed] - chosen.red, kRed, x + 1);
        }
    }

private:
    using Error = std::array<int32, kAlpha>;

    uint8 Choose(const Pixel& pixel, int32 cell) const {
        const auto level = [&](Channel channel) {
            const int32 wanted = pixel[channel] + m_carry[channel] + m_errors[cell][channel];
            return std::clamp(wanted, 0, 255) >> 3;
        };
        // Five bits for each colour form a 15-bit index, with red on top: white gives 31, 31 and
        // 31, hence 32767. The clamp in level keeps the index inside the map.
        return system_colors()->index_map[level(kRed) << 10 | level(kGreen) << 5 | level(kBlue)];
    }

    void Spread(int32 error, Channel channel, int32 cell) {
        const int32 carried = error * 5 / 16;
        const int32 ahead = error * 3 / 16;
        const int32 here = error * 7 / 16;
        m_carry[channel] += carried;
        m_errors[cell + m_step][channel] += ahead;
        m_errors[cell][channel] += here;
        // Takes what the rounded divisions leave over, so the four shares add up to the error: 10
        // splits into 3, 1, 4 and 2.
        m_errors[cell - m_step][channel] += error - carried - ahead - here;
    }

    /// One cell for each column, and a spare one at either end.
    std::vector<Error> m_errors;
    Error m_carry{};
    int32 m_step = 1;
};

} // namespace

BBitmap* LibBitmap::Thumbnail(const BBitmap* source, int32 size, bool palette) {
    if (!source || !source->IsValid() || size < 1)
        return nullptr;
    const Plan plan = PlanThumbnail(source->Bounds(), static_cast<float>(size));

    std::optional<BBitmap> converted;
    // AverageBand reads four bytes for each pixel, so other colour spaces are converted first. The
    // copy must outlive the loop below, since source then points into it.
    if (source->ColorSpace() != B_RGB32) {
        converted.emplace(source->Bounds(), B_RGB32).ImportBits(source);
        source = &*converted;
    }

    const BRect bounds(0, 0, static_cast<float>(plan.width - 1),
                       static_cast<float>(plan.height - 1));
    auto* thumbnail = new BBitmap(bounds, palette ? B_CMAP8 : B_RGB32);
    auto* output = static_cast<uint8*>(thumbnail->Bits());
    const std::vector<int32> columns = GroupSizes(plan.width, plan.usedWidth);
    // One object serves all rows, because the scan direction and m_errors pass from row to row.
    Ditherer ditherer(plan.width);
    int32 top = plan.top;
    for (const int32 rows : GroupSizes(plan.height, plan.usedHeight)) {
        const std::vector<Pixel> row = AverageBand(*source, plan.left, top, rows, columns);
        if (palette)
            ditherer.WriteRow(row, output);
        else
            std::memcpy(output, row.data(), row.size() * sizeof(Pixel));
        // Steps by the bitmap's own row length, which may include padding beyond the pixels.
        output += thumbnail->BytesPerRow();
        top += rows;
    }
    return thumbnail;
}
