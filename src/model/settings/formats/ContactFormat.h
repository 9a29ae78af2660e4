#pragma once

#include "foundation/text/LibString.h"

/// A named text in which tags stand for parts of a contact.
class ContactFormat {
public:
    static constexpr char kPrefixTag[] = "«prefix»";
    static constexpr char kFirstTag[] = "«first»";
    static constexpr char kMiddleTag[] = "«middle»";
    static constexpr char kLastTag[] = "«last»";
    static constexpr char kSuffixTag[] = "«suffix»";
    static constexpr char kEmailTag[] = "«email»";
    static constexpr char kCompanyTag[] = "«company»";
    static constexpr char kStreet1Tag[] = "«street1»";
    static constexpr char kStreet2Tag[] = "«street2»";
    static constexpr char kCityTag[] = "«city»";
    static constexpr char kStateTag[] = "«state»";
    static constexpr char kCountryTag[] = "«country»";
    static constexpr char kPostalTag[] = "«postal»";

    ContactFormat() = default;
    ContactFormat(const char* name, const char* text, bool strip)
        : m_name(name), m_template(text), m_strip(strip) {}
    virtual ~ContactFormat() = default;

    const LibString& Name() const { return m_name; }
    void SetName(const char* text) { m_name = text; }
    const LibString& Template() const { return m_template; }
    void SetTemplate(const char* text) { m_template = text; }
    /// Whether the text after the last tag is left off the last of several contacts.
    bool Strip() const { return m_strip; }
    void SetStrip(bool strip) { m_strip = strip; }

    bool operator==(const ContactFormat& other) const { return m_name == other.m_name; }
    bool operator>(const ContactFormat& other) const { return m_name > other.m_name; }

private:
    LibString m_name;
    LibString m_template;
    bool m_strip = false;
};
