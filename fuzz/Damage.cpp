/*
 * Rebuilds a message item by item and applies a list of changes on the way. Damager turns the text
 * into a map from item to change. Copy then walks the fields, and CopyItem looks up each item and
 * adds the old value, a new one or none, calling Copy again for a nested message. ItemFrom puts a
 * new value into the bytes of the item's type.
 */
#include "fuzz/Damage.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace {

template <typename Value>
std::string BytesOf(Value value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// Of a point or a rectangle, every coordinate gets the value.
std::string ItemFrom(const std::string& text, type_code type, std::string_view old) {
    switch (type) {
    case B_BOOL_TYPE:
    case B_INT8_TYPE:
    case B_INT16_TYPE:
    case B_INT32_TYPE:
    case B_INT64_TYPE:
        // Keeps the low bytes on a little-endian machine: 300 in an item of one byte is 0x12C and
        // becomes 0x2C, or 44. Text that is no number gives 0.
        return BytesOf(std::strtoll(text.c_str(), nullptr, 10)).substr(0, old.size());
    case B_DOUBLE_TYPE:
        return BytesOf(std::strtod(text.c_str(), nullptr));
    case B_FLOAT_TYPE:
    case B_POINT_TYPE:
    case B_RECT_TYPE: {
        std::string item;
        while (item.size() < old.size())
            item += BytesOf(std::strtof(text.c_str(), nullptr));
        return item;
    }
    case B_STRING_TYPE:
        return text + '\0';
    case B_MESSAGE_TYPE:
        return std::string(old);
    default:
        return text;
    }
}

class Damager {
public:
    explicit Damager(std::string_view changes) {
        while (!changes.empty()) {
            std::string_view change = TakePiece(changes, "\n;");
            // Has to be known before TakePiece removes the blank. A bare "days" leaves the item
            // out, but with a blank behind it the new value is empty text.
            const bool hasValue = change.find(' ') != change.npos;
            const std::string item(TakePiece(change, " "));
            m_changes[item] = hasValue ? std::optional<std::string>(change) : std::nullopt;
        }
    }

    BMessage Copy(const BMessage& sound) {
        BMessage copy(sound.what);
        const char* name = nullptr;
        type_code type = 0;
        int32 count = 0;
        for (int32 field = 0; sound.GetInfo(B_ANY_TYPE, field, &name, &type, &count) == B_OK;
             ++field) {
            for (int32 index = 0; index < count; ++index)
                CopyItem(sound, name, type, index, copy);
        }
        return copy;
    }

private:
    using Change = std::optional<std::string>;

    // Null means that nothing changes, and a change without a value that the item is left out. A
    // number wins over a name.
    const Change* Find(const std::string& name, const std::string& number) const {
        auto found = m_changes.find(number);
        if (found == m_changes.end())
            found = m_changes.find(name);
        return found == m_changes.end() ? nullptr : &found->second;
    }

    void CopyItem(const BMessage& sound, const char* name, type_code type, int32 index,
                  BMessage& copy) {
        const void* data = nullptr;
        ssize_t size = 0;
        sound.FindData(name, type, index, &data, &size);
        const auto add = [&](const std::string& text) {
            const std::string item =
                ItemFrom(text, type, {static_cast<const char*>(data), static_cast<size_t>(size)});
            copy.AddData(name, type, item.data(), std::ssize(item));
        };

        // A nested message takes its number before its contents: if it is item 2, its first item
        // is 3. When it is itself changed or left out, its contents are not counted.
        const std::string number = std::to_string(m_items++);
        if (const Change* change = Find(name, number)) {
            if (*change)
                add(**change);
        } else if (BMessage nested; sound.FindMessage(name, index, &nested) == B_OK) {
            nested = Copy(nested);
            copy.AddMessage(name, &nested);
        } else {
            copy.AddData(name, type, data, size);
        }
        // This also applies behind an item that was left out. Without a value, as in "+days", a
        // number becomes 0.
        if (const Change* extra = Find(std::string("+") + name, "+" + number))
            add(extra->value_or(""));
    }

    std::map<std::string, Change> m_changes;
    int32 m_items = 0;
};

} // namespace

BMessage Damaged(const BMessage& sound, std::string_view changes) {
    return Damager(changes).Copy(sound);
}

std::string_view TakePiece(std::string_view& text, std::string_view separators) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // The separator goes too, if there is one: "a;b" returns "a" and leaves "b". Text that is not
    // empty gets shorter with each call, so loops over it end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}
