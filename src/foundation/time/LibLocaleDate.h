#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibDate.h"

class LibStringList;

/// The user's way of writing dates: which elements, in what order, how long and in what language.
/// Nothing that is set is validated; an unknown language reads and writes as English.
class LibLocaleDate {
public:
    enum ElementFormat : int32 {
        /// Two letters of a weekday, the number of a month, two digits of a year.
        kShort,
        /// Three letters of a name, two digits of a year.
        kMedium,
        /// The whole name or year.
        kLong,
    };

    enum LanguageType : int32 {
        kEnglish,
        kFrench,
        kGerman,
        kSpanish,
        kJapanese,
        kPortuguese,
        kItalian,
        kNorwegian,
        kSwedish,
        kDanish,
        kDutch,
        kFinnish,
    };

    LibLocaleDate() = default;
    LibLocaleDate(const LibLocaleDate&) = default;
    LibLocaleDate& operator=(const LibLocaleDate&) = default;
    virtual ~LibLocaleDate() = default;

    void SetWeekdayFormat(ElementFormat format) { m_weekdayFormat = format; }
    void SetMonthFormat(ElementFormat format) { m_monthFormat = format; }
    /// Only stored: the day is always a number.
    void SetDayFormat(ElementFormat format) { m_dayFormat = format; }
    void SetYearFormat(ElementFormat format) { m_yearFormat = format; }
    void PadWithZeros(bool pad) { m_pad = pad; }
    /// The first D, M, W and Y stand for day, month, weekday and year; the rest is copied.
    void SetFormat(const char* order) { m_order = order; }
    void SetLanguage(LanguageType language) { m_language = language; }
    /// Takes an element out of the order with its separators, but for one between its neighbours.
    void RemoveFormat(char letter);

    [[nodiscard]] ElementFormat GetWeekdayFormat() const { return m_weekdayFormat; }
    [[nodiscard]] ElementFormat GetMonthFormat() const { return m_monthFormat; }
    [[nodiscard]] ElementFormat GetDayFormat() const { return m_dayFormat; }
    [[nodiscard]] ElementFormat GetYearFormat() const { return m_yearFormat; }
    [[nodiscard]] bool IsPaddedWithZeros() const { return m_pad; }
    [[nodiscard]] const char* GetFormat() const { return m_order; }
    [[nodiscard]] LanguageType GetLanguage() const { return m_language; }
    [[nodiscard]] bool KanjiLaunguage() const { return m_language == kJapanese; }
    /// Appends the names of the languages in the order of their codes.
    static void AvailableLanguages(LibStringList& names);

    [[nodiscard]] LibString Format(const LibDate& date) const;
    /// Each of these gives one element alone.
    [[nodiscard]] LibString AddDay(int32 day) const;
    [[nodiscard]] LibString AddMonth(int32 month) const;
    [[nodiscard]] LibString AddYear(int32 year) const;
    [[nodiscard]] LibString AddWeekDay(LibWeekDay weekday) const;
    [[nodiscard]] LibString AddWeekDay(const LibDate& date) const;
    void AddWeekDay(LibWeekDay weekday, LibString& out) const;

    /// Reads a text with English names: in this format's own order when it has that shape, else
    /// as the free-form parser does. Today when it is no date.
    [[nodiscard]] LibDate GetDate(const char* text) const;
    /// Replaces one month and one weekday name, whole or shortened, by the English name. This
    /// format's language is tried before the others. Case counts.
    [[nodiscard]] LibString ConvertToEnglish(const char* text) const;
    /// Replaces the first word that `label` starts with; false when there is none.
    static bool SwapText(LibString& text, const char* label, const char* english);

    void Archive(BMessage& message) const;
    /// Fields that the message lacks stay as they are.
    void Restore(const BMessage& message);

    virtual void PrintToStream() const {}

private:
    ElementFormat m_weekdayFormat = kMedium;
    ElementFormat m_monthFormat = kMedium;
    ElementFormat m_dayFormat = kShort;
    ElementFormat m_yearFormat = kLong;
    bool m_pad = false;
    LibString m_order{"D M Y"};
    LanguageType m_language = kEnglish;
};
