/*
 * Turns a contact or an event into the text of one JSON object. RecordJson chooses the writer by
 * kind, and the writers chain calls on Object, which adds commas and drops empty members, while
 * Array does the same for lists and Quote escapes the texts. Contacts refer to kinds and groups by
 * uid, so their names are looked up in the store behind ContactData::data, which must be set
 * before a contact is written.
 */
#include "translate/RecordJson.h"

#include "codes/Codes.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/store/ContactDataLooper.h"

#include <cstdio>
#include <string_view>

namespace {

// JSON forbids bare quotes, backslashes and bytes below 0x20 inside a string, so these are
// escaped. Other bytes pass unchanged, which keeps UTF-8 text whole.
void Quote(std::string& out, std::string_view text) {
    out += '"';
    for (const char byte : text) {
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += byte;
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (static_cast<unsigned char>(byte) < 0x20) {
            // The test above uses the unsigned value, since with a signed char the bytes of é
            // would be negative and look like control bytes. The escape takes six characters and a
            // terminating zero, so eight bytes are enough.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += byte;
        }
    }
    out += '"';
}

/// Members are written in the order they are added; empty texts and lists are left out.
class Object {
public:
    // The other overloads end up here. Key must run before the value is quoted, and does, because
    // its result is the string that Quote appends to.
    Object& Text(const char* key, std::string_view value) {
        if (!value.empty())
            Quote(Key(key), value);
        return *this;
    }
    Object& Text(const char* key, const LibString& value) { return Text(key, value.View()); }
    // A literal converts equally well to std::string and std::string_view, so without this
    // overload such a call would be ambiguous. The pointer must not be null.
    Object& Text(const char* key, const char* value) { return Text(key, std::string_view(value)); }
    Object& Text(const char* key, const std::string& value) {
        return Text(key, std::string_view(value));
    }
    // Zero is left out, so a reader has to take a missing number as 0.
    Object& Number(const char* key, long value) {
        if (value != 0)
            Key(key) += std::to_string(value);
        return *this;
    }
    // False is left out too, and a missing flag means false.
    Object& Flag(const char* key, bool value) {
        if (value)
            Key(key) += "true";
        return *this;
    }
    // The value goes in without quoting, so it must already be valid JSON. Nested objects and
    // arrays that turned out empty are dropped here, key included.
    Object& Raw(const char* key, const std::string& json) {
        if (!json.empty() && json != "[]" && json != "{}")
            Key(key) += json;
        return *this;
    }
    // Returns a copy and leaves the object open. Without members it gives {}, which Raw leaves out
    // of an outer object.
    std::string Close() const { return m_text + '}'; }

private:
    // A text longer than the opening brace already has a member, so a comma comes first. The
    // caller must append exactly one value to the returned string, or the JSON breaks.
    std::string& Key(const char* key) {
        m_text += m_text.size() > 1 ? "," : "";
        Quote(m_text, key);
        m_text += ':';
        return m_text;
    }

    std::string m_text = "{";
};

// Takes a list that yields pointers, none of them null, and a writer that returns JSON for one
// item. An item whose writer returns an empty string is skipped with its comma, so 1, nothing and
// 3 give [1,3].
template <typename Items, typename Write>
std::string Array(const Items& items, Write write) {
    std::string text = "[";
    for (const auto* item : items) {
        const std::string json = write(*item);
        if (json.empty())
            continue;
        text += text.size() > 1 ? "," : "";
        text += json;
    }
    return text + ']';
}

// Serves the address, phone and e-mail settings alike. A uid that is not in the settings is
// written as its number, so 12 becomes #12 and the reference is not lost.
template <typename Settings>
LibString KindName(const Settings& settings, uint32 uid) {
    const auto* kind = settings.Kinds().FindByUid(uid);
    return kind ? kind->Name() : LibString("#").Append(std::to_string(uid));
}

// Zeros pad the year to four digits and the month and day to two, so the texts sort in order of
// time. Three ints take at most 33 characters, which fits the buffer with its terminating zero.
std::string Day(const LibDate& date) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(date.GetYear()),
                  static_cast<int>(date.GetMonth()), static_cast<int>(date.GetDay()));
    return text;
}

std::string Moment(const LibDateTime& moment) {
    LibString text;
    moment.GetIso8601(text);
    return std::string(text.View());
}

std::string NameJson(const pimName& name) {
    return Object()
        .Text("prefix", name.Prefix())
        .Text("first", name.First())
        .Text("middle", name.Middle())
        .Text("last", name.Last())
        .Text("suffix", name.Suffix())
        .Text("title", name.Title())
        .Text("formatted", name.Formatted())
        .Close();
}

// The default is recognised by its place in memory, so address must be the element of addresses
// itself; a copy would never get the flag.
std::string AddressJson(const pimAddress& address, const pimAddressList& addresses) {
    const ContactDataLooper& store = *ContactData::data;
    return Object()
        .Text("kind", KindName(store.addressKinds, address.Uid()))
        .Text("company", address.Company())
        .Text("title", address.Title())
        .Text("department", address.Department())
        .Text("street1", address.Street1())
        .Text("street2", address.Street2())
        .Text("city", address.City())
        .Text("state", address.State())
        .Text("postalCode", address.PostalCode())
        .Text("country", address.Country())
        .Flag("mailing", address.IsMailing())
        .Flag("default", &address == addresses.GetDefault())
        .Close();
}

// The labels serve as keys, which is why Key quotes its argument like any other text. A property
// with an empty value is left out.
std::string PropertiesJson(const pimPropertyList& properties) {
    Object object;
    for (const pimProperty* property : properties)
        object.Text(property->Label().String(), property->Value());
    return object.Close();
}

} // namespace

// Members appear in the order of the chain below. Nested parts go through Raw, because Text would
// quote and escape them a second time.
std::string translate::ContactJson(const pimContact& contact) {
    const ContactDataLooper& store = *ContactData::data;
    const auto phone = [&](const pimPhoneNumber& number) {
        return Object()
            .Text("kind", KindName(store.phoneKinds, number.Uid()))
            .Text("number", number.Number())
            .Text("extension", number.Extension())
            .Flag("default", number.Default())
            .Close();
    };
    const auto email = [&](const pimEmail& email) {
        return Object()
            .Text("kind", KindName(store.emailKinds, email.Account()))
            .Text("address", email.Address())
            .Flag("default", email.Default())
            .Close();
    };
    // An address that is not filled gives an empty string, which makes Array skip it.
    const auto address = [&](const pimAddress& address) {
        return address.IsFilled() ? AddressJson(address, contact.Addresses()) : std::string();
    };
    const auto note = [](const pimNote& note) {
        return Object()
            .Text("subject", note.Subject())
            .Text("type", note.Type())
            .Text("text", note.Text())
            .Close();
    };
    const auto url = [](const pimUrl& url) {
        return Object().Text("site", url.SiteName()).Text("address", url.Address()).Close();
    };
    // The list holds bare uids. One without a group still yields a question mark, so the array
    // keeps an entry for it.
    const auto group = [&](const uint32& uid) {
        std::string text;
        const pimGroup* found = store.groups.Groups().FindByUid(uid);
        Quote(text, found ? found->Name().View() : std::string_view("?"));
        return text;
    };
    // Even an empty word comes back as a pair of quotes, so Array does not skip it.
    const auto word = [](const LibString& text) {
        std::string json;
        Quote(json, text.View());
        return json;
    };
    return Object()
        .Text("kind", "contact")
        .Raw("name", NameJson(contact.Name()))
        .Raw("phoneNumbers", Array(contact.PhoneNumbers(), phone))
        .Raw("emails", Array(contact.Emails(), email))
        .Raw("addresses", Array(contact.Addresses(), address))
        .Raw("notes", Array(contact.Notes(), note))
        .Raw("urls", Array(contact.Urls(), url))
        .Raw("groups", Array(contact.Groups(), group))
        .Raw("keyWords", Array(contact.KeyWords(), word))
        .Raw("properties", PropertiesJson(contact.Properties()))
        .Close();
}

std::string translate::EventJson(const pimEvent& event) {
    const auto attendee = [](const pimAttendee& attendee) {
        return Object()
            .Number("contact", attendee.Contact())
            .Text("role", attendee.RoleName())
            .Text("status", attendee.StatusName())
            .Flag("rsvp", attendee.Rsvp())
            .Close();
    };
    const auto status = [](const pimStatus& status) {
        std::string json;
        Quote(json, NameOfStatus(status));
        return json;
    };
    const pimStatusList& statuses = event.Statuses();
    // The statuses come as values and not as the pointers Array expects, so the list is built here
    // with the same comma rule.
    std::string statusList = "[";
    for (const pimStatus each : statuses) {
        statusList += statusList.size() > 1 ? "," : "";
        statusList += status(each);
    }
    statusList += ']';
    const pimReminder& reminder = event.Reminder();
    // With nothing active the text stays empty and Raw drops the member.
    const std::string reminderJson = reminder.AnyActive()
                                         ? Object()
                                               .Flag("alert", reminder.Alert().IsActive())
                                               .Flag("sound", reminder.Sound().IsActive())
                                               .Text("soundFile", reminder.Sound().Location())
                                               .Number("minutes", reminder.NotifyMinutes())
                                               .Close()
                                         : std::string();
    Object object;
    object.Text("kind", "event")
        .Text("type", event.TypeName())
        .Text("title", event.Title())
        .Text("description", event.Description())
        .Text("access", event.AccessName())
        .Text("category", event.Category())
        .Text("location", event.Location())
        .Text("start", Moment(event.Start()))
        .Text("end", Moment(event.End()))
        .Text("rule", event.GetRepeatCycle());
    // The rule above needs no such test, because Text drops an empty one, whereas Day always
    // returns some text.
    if (event.HasRepeat())
        object.Text("repeatStart", Day(event.RepeatStart()));
    // Priority 0 does not appear, and neither does a status list that is still [].
    return object.Number("priority", event.Priority())
        .Flag("unavailable", event.IsUnavailable())
        .Raw("statuses", statusList)
        .Raw("reminder", reminderJson)
        .Raw("attendees", Array(event.Attendees(), attendee))
        .Close();
}

// The casts check nothing at run time, so kind must match the real type of the record. Any value
// other than KIND_EVENT is taken to mean a contact.
std::string translate::RecordJson(const pimObject& record, unsigned kind) {
    if (kind == KIND_EVENT)
        return EventJson(static_cast<const pimEvent&>(record));
    return ContactJson(static_cast<const pimContact&>(record));
}
