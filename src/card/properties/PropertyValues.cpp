#include "card/properties/PropertyValues.h"

#include "foundation/time/DateParser.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedNumericData.h"
#include "model/store/ContactData.h"

#include <charconv>

namespace {

size_t LeadingDigits(std::string_view text) {
    return std::min(text.find_first_not_of("0123456789"), text.size());
}

} // namespace

std::optional<LibDate> ReadPropertyDate(const SharedDateData& settings, const LibString& text) {
    if (text.IsBlank())
        return std::nullopt;
    const ContactData lock;
    const LibDate date = settings.GetDate(text);

    // The settings answer with today when they are at a loss.
    int month = 0;
    int day = 0;
    int year = 0;
    if (date.GetJulian() == LibDate().GetJulian() && text != settings.Format().Format(date) &&
        q_parsedate(settings.Format().ConvertToEnglish(text), month, day, year) == kParseFailed)
        return std::nullopt;
    return date;
}

LibString WritePropertyDate(const SharedDateData& settings, const LibDate& date) {
    const ContactData lock;
    const LibString text = settings.Format().Format(date);
    const bool readsBack = settings.GetDate(text).GetJulian() == date.GetJulian();
    return readsBack ? text : LibLocaleDate().Format(date);
}

// The number format itself reads in single precision, which would alter large values. Initial
// values such as "-5.0" have a point whatever the format, so a point is not always a separator.
double ReadPropertyNumber(const SharedNumericData& settings, const LibString& text) {
    const ContactData lock;
    const qLocaleNumeric& format = settings.Format();
    std::string plain;
    for (std::string_view rest = text.View(); !rest.empty(); rest.remove_prefix(1)) {
        const char c = rest.front();
        if (c == format.GetDecimal())
            plain += '.';
        else if (c != ' ' && c != '+' &&
                 (c != format.GetThousands() || LeadingDigits(rest.substr(1)) != 3))
            plain += c;
    }
    double number = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), number, std::chars_format::fixed);
    return number;
}

LibString WritePropertyNumber(const SharedNumericData& settings, double number, int32 places) {
    const ContactData lock;
    qLocaleNumeric format = settings.Format();
    format.SetDecimalPlaces(places);
    return format.Format(number);
}
