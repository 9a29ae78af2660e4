#pragma once

#include "foundation/text/LibString.h"

class pimContact;
class pimEvent;

/// A condition on one field of a contact or an event.
class pimQueryItem {
public:
    enum QueryAction : int32 { kInclude, kExclude };
    enum QueryOperator : int32 {
        kContains,
        kBeginsWith,
        kEndsWith,
        kMoreThan,
        kLessThan,
        /// The value "*" equals every text.
        kEqualTo,
    };

    pimQueryItem() = default;
    pimQueryItem(QueryAction action, const char* field, QueryOperator comparison, const char* value)
        : m_action(action), m_field(field), m_operator(comparison), m_value(value) {}

    QueryAction Action() const { return m_action; }
    void SetAction(QueryAction action) { m_action = action; }
    /// A key such as "first" or "city". Keys that name no text of the record never match.
    const LibString& Field() const { return m_field; }
    void SetField(const char* key) { m_field = key; }
    QueryOperator Operator() const { return m_operator; }
    void SetOperator(int32 code) { m_operator = static_cast<QueryOperator>(code); }
    const LibString& Value() const { return m_value; }
    void SetValue(const char* value) { m_value = value; }

    /// An empty text never matches.
    bool Match(const LibString& text, bool ignoreCase) const;
    bool IsMatch(const pimContact& contact, bool ignoreCase) const;
    bool IsMatch(const pimEvent& event, bool ignoreCase) const;
    /// Whether the value suits the field; when not, `error` says why.
    bool Validate(LibString& error) const;

    /// Neither looks at the action.
    bool operator==(const pimQueryItem& other) const;
    bool operator>(const pimQueryItem& other) const;

    void PrintToStream() const;

private:
    QueryAction m_action = kInclude;
    LibString m_field;
    QueryOperator m_operator = kContains;
    LibString m_value;
};
