/*
 * Names the translators in one place, so that panels and stored settings agree on the key, the
 * label and the kind of record.
 */
#pragma once

#include "codes/Codes.h"

/// What ties a translator to its settings panels and to its stored settings.
struct TranslatorFormat {
    /// Stored in data files, so it must not change.
    const char* key;
    // Shown to the user and not used as a key, so unlike the key it can be reworded.
    const char* label;
    uint32 kind;
};

inline constexpr TranslatorFormat kPeopleFormat{"beos_people", "BeOS People", KIND_CONTACT};
inline constexpr TranslatorFormat kLdifFormat{"ldif", "LDAP Data Interchange Format (LDIF)",
                                              KIND_CONTACT};
inline constexpr TranslatorFormat kMailFormat{"beos_mail", "BeOS E-mail", KIND_CONTACT};
inline constexpr TranslatorFormat kVcardFormat{"vcard", "vCard", KIND_CONTACT};
inline constexpr TranslatorFormat kVcalendarFormat{"vcalendar", "vCalendar", KIND_EVENT};
inline constexpr TranslatorFormat kDelimContactFormat{"deliminated_contact", "Deliminated Contact",
                                                      KIND_CONTACT};
inline constexpr TranslatorFormat kDelimEventFormat{"deliminated_event", "Deliminated Event",
                                                    KIND_EVENT};
inline constexpr TranslatorFormat kXmlContactFormat{"xml_contact", "XML Contact", KIND_CONTACT};
inline constexpr TranslatorFormat kXmlEventFormat{"xml_event", "XML Event", KIND_EVENT};
