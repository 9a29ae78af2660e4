#pragma once

#include "model/records/pimContact.h"

#include <vector>

/// Passes over many records, which lie scattered in memory, while the memory is asked early for
/// the records a few places ahead. Waiting for each record's bytes in turn costs several times what
/// is done with them. Each stage asks for what the one before it brought within reach.
namespace prefetch {

/// How much of each record the pass reads.
enum class Reach {
    /// The record itself, and a contact's names.
    Record,
    /// Also its addresses, numbers and e-mail addresses.
    Entries,
};

template <typename Object>
void Ask(const Object* object) {
    constexpr size_t kLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; object && offset < sizeof(Object); offset += kLine)
        __builtin_prefetch(bytes + offset);
}

inline void Ask(const LibString& text) {
    __builtin_prefetch(text.String());
}

template <typename Item>
const Item* FirstOf(const LinkList<Item>& list) {
    const ListNode<Item>* head = list.Head();
    return head ? head->Item() : nullptr;
}

/// A record of another kind is asked for, but not what it points to.
template <typename Record>
void Stage(const Record& record, int stage, Reach) {
    if (stage == 0)
        Ask(&record);
}

/// The first address, number and e-mail address stand for the rest, which most contacts lack.
inline void Stage(const pimContact& contact, int stage, Reach reach) {
    const bool entries = reach == Reach::Entries;
    if (stage == 0) {
        Ask(&contact);
    } else if (stage == 1) {
        for (const auto get : {&pimName::Prefix, &pimName::First, &pimName::Middle, &pimName::Last,
                               &pimName::Suffix})
            Ask((contact.Name().*get)());
        if (entries) {
            Ask(contact.Addresses().Head());
            Ask(contact.PhoneNumbers().Head());
            Ask(contact.Emails().Head());
        }
    } else if (entries && stage == 2) {
        Ask(FirstOf(contact.Addresses()));
        Ask(FirstOf(contact.PhoneNumbers()));
        Ask(FirstOf(contact.Emails()));
    } else if (entries) {
        if (const pimAddress* address = FirstOf(contact.Addresses()))
            Ask(address->City());
        if (const pimPhoneNumber* number = FirstOf(contact.PhoneNumbers()))
            Ask(number->Number());
        if (const pimEmail* email = FirstOf(contact.Emails()))
            Ask(email->Address());
    }
}

/// Calls `visit` with each record of the list, in order.
template <typename Record, typename Visit>
void ForEach(const LinkList<Record>& records, Reach reach, Visit visit) {
    constexpr size_t kAhead[] = {24, 12, 6, 3};
    std::vector<Record*> all;
    all.reserve(records.Size());
    for (Record* record : records)
        all.push_back(record);
    for (size_t index = 0; index < all.size(); ++index) {
        for (int stage = 0; stage < std::ssize(kAhead); ++stage) {
            if (index + kAhead[stage] < all.size())
                Stage(*all[index + kAhead[stage]], stage, reach);
        }
        visit(all[index]);
    }
}

} // namespace prefetch
