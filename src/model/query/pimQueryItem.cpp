/*
 * Decides whether one condition holds for a contact or an event. The field key is looked up in
 * tables that pair keys with getters, and the text found goes to `Match`, which applies the
 * operator. Fields that a contact can hold several of, such as addresses and emails, match when
 * one entry does. `Validate` uses a table of its own to check the value against the field, and
 * matching does not call it.
 */
#include "model/query/pimQueryItem.h"

#include "model/events/CodeNames.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"

#include <cstdio>

namespace {

template <typename Owner>
struct TextField {
    // Compared exactly with the condition's field, so a key must be spelled as it is here.
    std::string_view key;
    const LibString& (Owner::*text)() const;
};

constexpr TextField<pimName> kNameFields[] = {
    {"prefix", &pimName::Prefix}, {"first", &pimName::First},   {"middle", &pimName::Middle},
    {"last", &pimName::Last},     {"suffix", &pimName::Suffix},
};

constexpr TextField<pimAddress> kAddressFields[] = {
    {"company", &pimAddress::Company}, {"address", &pimAddress::Street1},
    {"address", &pimAddress::Street2}, {"city", &pimAddress::City},
    {"state", &pimAddress::State},     {"zip", &pimAddress::PostalCode},
    {"country", &pimAddress::Country},
};

// A text that the event holds is read where it is: a search passes over every event, and a copy
// of each title would cost more than the comparison. Only derived texts are made, in `scratch`.
constexpr struct {
    std::string_view key;
    // May return a reference to `scratch`, so the caller must keep that alive for as long as it
    // uses the text.
    const LibString& (*text)(const pimEvent&, LibString& scratch);
} kEventFields[] = {
    {"name", [](const pimEvent& event, LibString&) -> const LibString& { return event.Title(); }},
    {"status",
     [](const pimEvent& event, LibString& scratch) -> const LibString& {
         return scratch = event.StatusName(0);
     }},
    {"access",
     [](const pimEvent& event, LibString& scratch) -> const LibString& {
         return scratch = event.AccessName();
     }},
    {"category",
     [](const pimEvent& event, LibString&) -> const LibString& { return event.Category(); }},
    {"type",
     [](const pimEvent& event, LibString& scratch) -> const LibString& {
         return scratch = event.TypeName();
     }},
    {"notes",
     [](const pimEvent& event, LibString&) -> const LibString& { return event.Description(); }},
};

constexpr CodeName<pimQueryItem::QueryOperator> kOperatorWords[] = {
    {pimQueryItem::kContains, "contains "},  {pimQueryItem::kBeginsWith, "begins with "},
    {pimQueryItem::kEndsWith, "ends with "}, {pimQueryItem::kMoreThan, "more than "},
    {pimQueryItem::kLessThan, "less than "}, {pimQueryItem::kEqualTo, "equal to "},
};

bool IsAccessName(const LibString& value) {
    return value == "Private" || value == "Protected" || value == "Public";
}

bool IsFlag(const LibString& value) {
    // Only the first character counts: "False" and "o" pass, while "yes" fails. An empty value
    // fails too, as the search then finds no position.
    return value.View().find_first_of("TFMUXOtfmuxo") == 0;
}

bool IsMoment(const LibString& value) {
    // The value is tried on a temporary that is thrown away; only whether it is accepted matters.
    return LibDateTime().Set(value);
}

// Fields without a row here accept every value.
constexpr struct {
    std::string_view key;
    bool (*accepts)(const LibString&);
    const char* error;
} kValueRules[] = {
    {"access", IsAccessName, "Access needs to be either : Private, Protected, Public"},
    {"marked", IsFlag, "Marked value needs to be either : True/False, Marked/Unmarked, or X/O"},
    {"deskbar", IsFlag, "Deskbar value needs to be either : True/False, Marked/Unmarked, or X/O"},
    {"created", IsMoment, "Invalid date and time for creation."},
    {"last_modified", IsMoment, "Invalid date and time for last modified."},
};

template <typename T, typename Predicate>
bool AnyOf(const LinkList<T>& list, Predicate matches) {
    for (const T* item : list) {
        if (matches(*item))
            return true;
    }
    return false;
}

} // namespace

bool pimQueryItem::Match(const LibString& text, bool ignoreCase) const {
    // Comes before the operators, so a missing text fails even "less than", and "equal to *" means
    // that the field is filled in.
    if (text.IsEmpty())
        return false;
    switch (m_operator) {
    case kContains:
        return text.Contain(m_value.String(), ignoreCase);
    case kBeginsWith:
        return text.BeginsWith(m_value, ignoreCase);
    case kEndsWith:
        return text.EndsWith(m_value, ignoreCase);
    case kMoreThan:
        // The record's text is on the left: "more than M" wants texts that `Compare` puts after M.
        return text.Compare(m_value, ignoreCase) > 0;
    case kLessThan:
        return text.Compare(m_value, ignoreCase) < 0;
    case kEqualTo:
        // "*" is special to this operator alone; the others take it as an ordinary character.
        return m_value == "*" || text.Compare(m_value, ignoreCase) == 0;
    }
    // Reached when the operator is none of the six, which `SetOperator` allows because it casts
    // its code unchecked.
    return false;
}

bool pimQueryItem::IsMatch(const pimContact& contact, bool ignoreCase) const {
    const std::string_view key = m_field.View();
    // Turns a getter into a test on the object that has it, so that names, addresses, emails and
    // phone numbers all end in the same `Match`.
    const auto matchesBy = [&](auto text) {
        return [=, this](const auto& part) { return Match((part.*text)(), ignoreCase); };
    };

    for (const auto& field : kNameFields) {
        // Each name key stands once in its table, so the first hit gives the final answer.
        if (field.key == key)
            return matchesBy(field.text)(contact.Name());
    }
    for (const auto& field : kAddressFields) {
        // A miss must not end the loop, because "address" stands twice in the table: when no first
        // street line matches, the second lines are still tried.
        if (field.key == key && AnyOf(contact.Addresses(), matchesBy(field.text)))
            return true;
    }
    if (key == "email_addr")
        return AnyOf(contact.Emails(), matchesBy(&pimEmail::Address));
    if (key == "phone_number")
        return AnyOf(contact.PhoneNumbers(), matchesBy(&pimPhoneNumber::Number));
    // A key word must equal the value as a whole; the operator is not consulted, and "*" has no
    // special meaning.
    return key == "key_words" && AnyOf(contact.KeyWords(), [&](const LibString& word) {
               return word.Compare(m_value, ignoreCase) == 0;
           });
}

bool pimQueryItem::IsMatch(const pimEvent& event, bool ignoreCase) const {
    for (const auto& field : kEventFields) {
        if (field.key == m_field.View()) {
            // Lives until `Match` has returned, since the text may be a reference to it.
            LibString scratch;
            return Match(field.text(event, scratch), ignoreCase);
        }
    }
    return false;
}

bool pimQueryItem::Validate(LibString& error) const {
    for (const auto& rule : kValueRules) {
        if (rule.key == m_field.View() && !rule.accepts(m_value)) {
            // Set only on failure; a valid condition leaves the caller's text as it was.
            error = rule.error;
            return false;
        }
    }
    return true;
}

bool pimQueryItem::operator==(const pimQueryItem& other) const {
    return m_field == other.m_field && m_operator == other.m_operator && m_value == other.m_value;
}

bool pimQueryItem::operator>(const pimQueryItem& other) const {
    return m_field > other.m_field && m_operator > other.m_operator && m_value > other.m_value;
}

void pimQueryItem::PrintToStream() const {
    std::fputs(NameOfCode(kOperatorWords, m_operator), stderr);
}
