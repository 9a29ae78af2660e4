#include "platform/display/Typefaces.h"

#include "platform/display/Desktop.h"
#include "platform/display/DisplayThread.h"
#include "platform/display/ImageCanvas.h"
#include "platform/interface/DrawCommand.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

namespace Typefaces {

namespace {

// The windows are laid out for a narrow face; the others are its closest stand-ins.
const QStringList kDefaultChoices = {"Liberation Sans", "Arimo", "Nimbus Sans"};
const QStringList kFixedChoices = {"Liberation Mono", "Cousine", "DejaVu Sans Mono"};

// The em of most fonts, at which their advances are whole numbers.
constexpr int kMeasuringSize = 2048;
constexpr uint16 kStyleFaces = B_BOLD_FACE | B_ITALIC_FACE;
constexpr size_t kKeptFonts = 64;

std::vector<std::string> ListFamilies() {
    QStringList installed = QFontDatabase::families();
    installed.removeIf([](const QString& name) {
        return name.toUtf8().size() > B_FONT_FAMILY_LENGTH || QFontDatabase::isPrivateFamily(name);
    });
    std::vector<std::string> families;
    const auto takeFirstOf = [&](const QStringList& choices, const QString& fallback) {
        const auto found = std::ranges::find_first_of(choices, installed);
        const QString name = found != choices.end() ? *found : fallback;
        installed.removeAll(name);
        families.push_back(name.toStdString());
    };
    takeFirstOf(kDefaultChoices, "Sans Serif");
    takeFirstOf(kFixedChoices, "Monospace");
    for (const QString& name : installed)
        families.push_back(name.toStdString());
    return families;
}

/// Whether the character's width depends on its neighbours: marks, joining scripts, emoji.
bool NeedsShaping(QChar character) {
    switch (character.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return character.category() == QChar::Other_Format;
    default:
        return true;
    }
}

/// Eight bytes at a time: most texts of a long list are plain ASCII, and are passed over.
bool IsAscii(std::string_view text) {
    constexpr uint64 kHighBits = 0x8080808080808080;
    size_t at = 0;
    for (uint64 word = 0; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0)
            return false;
    }
    return std::ranges::all_of(text.substr(at), [](char byte) { return (byte & 0x80) == 0; });
}

/// One family in one style, measured in ems.
class Face {
public:
    explicit Face(const BFont& font) : m_font(font) {
        const QFontMetricsF metrics = Metrics();
        m_height = {Ems(metrics.ascent()), Ems(metrics.descent()),
                    std::max(0.0f, Ems(metrics.leading()))};
        for (size_t code = 0; code < m_ascii.size(); ++code) {
            const auto character = static_cast<char>(code);
            m_ascii[code] = Ems(metrics.horizontalAdvance(NativeText({&character, 1})));
        }
    }

    font_height Height() const { return m_height; }

    double Width(std::string_view text) {
        double width = 0;
        for (const uchar byte : text) {
            if (byte >= m_ascii.size())
                return Width(NativeText(text));
            width += m_ascii[byte];
        }
        return width;
    }

    void Learn(std::string_view text) {
        if (KnowsAll(text))
            return;
        // A text that is shaped is measured whole each time, which learns nothing.
        const QString native = NativeText(text);
        if (std::ranges::none_of(native, NeedsShaping))
            Width(native);
    }

private:
    static float Ems(qreal dots) { return static_cast<float>(dots / kMeasuringSize); }

    QFontMetricsF Metrics() const { return QFontMetricsF(NativeFont(m_font, kMeasuringSize)); }

    bool Knows(char16_t letter) const {
        return letter < m_ascii.size() ||
               (m_known[letter / 64].load(std::memory_order_acquire) >> letter % 64 & 1) != 0;
    }

    /// Whether each letter of the text has been measured. It reads the text as UTF-8 without a
    /// string of its own, since most texts are known already; what it takes for a letter only
    /// decides whether the text is measured, never how wide it is.
    bool KnowsAll(std::string_view text) const {
        for (size_t at = 0; at < text.size();) {
            const auto lead = static_cast<uchar>(text[at]);
            const size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
            if (length == 1) {
                ++at;
                continue;
            }
            if (lead < 0xc0 || at + length > text.size())
                return false;
            char32_t code = lead & (0x7f >> length);
            for (size_t next = at + 1; next < at + length; ++next) {
                const auto byte = static_cast<uchar>(text[next]);
                if ((byte & 0xc0) != 0x80)
                    return false;
                code = code << 6 | (byte & 0x3f);
            }
            at += length;
            // Beyond the first plane a letter is measured as its two halves.
            const bool known = code < 0x10000 ? Knows(static_cast<char16_t>(code))
                                              : Knows(QChar::highSurrogate(code)) &&
                                                    Knows(QChar::lowSurrogate(code));
            if (!known)
                return false;
        }
        return true;
    }

    double Width(const QString& text) {
        if (std::ranges::any_of(text, NeedsShaping))
            return Ems(Metrics().horizontalAdvance(text));
        const std::scoped_lock lock(m_mutex);
        double width = 0;
        for (const QChar character : text) {
            const char16_t letter = character.unicode();
            // The table holds each measured alone, as the others here are.
            if (letter < m_ascii.size()) {
                width += m_ascii[letter];
                continue;
            }
            const auto [entry, isNew] = m_others.try_emplace(letter);
            if (isNew) {
                entry->second = Ems(Metrics().horizontalAdvance(QString(character)));
                m_known[letter / 64].fetch_or(uint64{1} << letter % 64, std::memory_order_release);
            }
            width += entry->second;
        }
        return width;
    }

    const BFont m_font;
    font_height m_height;
    std::array<float, 128> m_ascii;
    std::mutex m_mutex;
    std::unordered_map<char16_t, float> m_others;
    /// A bit for each letter of `m_others`, read without the lock.
    std::array<std::atomic<uint64>, 1024> m_known{};
};

Face& FaceOf(const BFont& font) {
    const int key = font.FamilyIndex() << 2 | (font.Face() & kStyleFaces);
    thread_local int lastKey = -1;
    thread_local Face* lastFace = nullptr;
    if (key != lastKey) {
        Families(); // Starts the display, which must not happen under the lock.
        // Never destroyed: windows may still be measuring while the process ends.
        static auto& faces = *new std::map<int, Face>;
        static std::mutex mutex;
        const std::scoped_lock lock(mutex);
        lastFace = &faces.try_emplace(key, font).first->second;
        lastKey = key;
    }
    return *lastFace;
}

QFont MakeNativeFont(const BFont& font, int dots) {
    QFont native(QString::fromStdString(Families()[font.FamilyIndex()]));
    native.setPixelSize(dots);
    native.setBold(font.Face() & B_BOLD_FACE);
    native.setItalic(font.Face() & B_ITALIC_FACE);
    native.setUnderline(font.Face() & B_UNDERSCORE_FACE);
    native.setKerning(false);
    native.setHintingPreference(QFont::PreferVerticalHinting);
    native.setStyleStrategy(static_cast<QFont::StyleStrategy>(
        QFont::PreferAntialias | QFont::NoSubpixelAntialias | QFont::PreferNoShaping));
    return native;
}

} // namespace

const std::vector<std::string>& Families() {
    static const auto& families = *[] {
        DisplayThread::Start();
        return new std::vector(ListFamilies());
    }();
    return families;
}

std::optional<uint16> FindFamily(std::string_view name) {
    const auto found = std::ranges::find(Families(), name);
    if (found == Families().end())
        return std::nullopt;
    return static_cast<uint16>(found - Families().begin());
}

font_height Height(const BFont& font) {
    const font_height ems = FaceOf(font).Height();
    return {ems.ascent * font.Size(), ems.descent * font.Size(), ems.leading * font.Size()};
}

float Width(const BFont& font, std::string_view text) {
    return static_cast<float>(FaceOf(font).Width(text) * font.Size());
}

void LearnLetters(const BFont& font, std::string_view text) {
    if (!IsAscii(text))
        FaceOf(font).Learn(text);
}

void PrepareToDraw(const BFont& font, std::string_view text) {
    // As wide as most cells, and small, since it lasts as long as its thread.
    const BRect bounds(0, 0, 255, 47);
    thread_local std::unique_ptr<ImageCanvas> canvas;
    if (!canvas)
        canvas = std::make_unique<ImageCanvas>();
    canvas->Resize(bounds.IntegerWidth() + 1, bounds.IntegerHeight() + 1, Desktop::Scale(),
                   {255, 255, 255});
    const BPoint baseline(0, std::min(std::ceil(font.Size()), bounds.bottom));
    const DrawCommand command{.shape = shape::Text{std::string(text), baseline, font}};
    canvas->Paint(command, B_ORIGIN, bounds);
}

font_height Ink(const BFont& font, std::string_view text) {
    const QRectF ink =
        QFontMetricsF(NativeFont(font, kMeasuringSize)).tightBoundingRect(NativeText(text));
    const float scale = font.Size() / kMeasuringSize;
    return {static_cast<float>(-ink.top()) * scale, static_cast<float>(ink.bottom()) * scale, 0};
}

QFont NativeFont(const BFont& font, int dots) {
    // A view draws each of its labels in one of a few fonts, and a copy of a font made once costs
    // far less than setting one up from its name. Fonts are not shared between threads.
    using Key = std::tuple<uint16, uint16, int>;
    thread_local std::map<Key, QFont> made;
    const Key key{font.FamilyIndex(), font.Face(), dots};
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    if (made.size() >= kKeptFonts)
        made.clear();
    return made.emplace(key, MakeNativeFont(font, dots)).first->second;
}

QString NativeText(std::string_view text) {
    QString native = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (QChar& character : native) {
        if (character.unicode() < ' ' || character.unicode() == 0x7f)
            character = ' ';
    }
    return native;
}

} // namespace Typefaces
