/*
 * Reads the input as a flattened message, from a stream and from memory. Read requires a refused
 * message to be empty, and an accepted one to survive being copied by Damaged, flattened and read
 * again.
 */
#include "fuzz/Damage.h"
#include "fuzz/Targets.h"
#include "platform/support/BMallocIO.h"

namespace {

std::string Flattened(const BMessage& message) {
    std::string flat(message.FlattenedSize(), '\0');
    message.Flatten(flat.data(), std::ssize(flat));
    return flat;
}

class MessageTarget : public FuzzTarget {
    void Run(const std::string& input) override {
        BMallocIO stream;
        // WriteAt does not move the position, so Unflatten begins at the first byte.
        stream.WriteAt(0, input.data(), input.size());
        BMessage().Unflatten(&stream);
        Read(input);

        // Hardly any change in length would get past the size in the header.
        constexpr size_t kSizeOffset = 4;
        const auto size = static_cast<uint32>(input.size());
        // Shorter input has no complete size to replace. In an input of 20 bytes, bytes 4 to 7
        // become 20, and the length stays the same.
        if (size >= kSizeOffset + sizeof size) {
            Read(std::string(input).replace(kSizeOffset, sizeof size,
                                            reinterpret_cast<const char*>(&size), sizeof size));
        }
    }

    static void Read(const std::string& flat) {
        BMessage message;
        if (message.Unflatten(flat.data(), std::ssize(flat)) != B_OK) {
            Require(message.IsEmpty() && message.what == 0, "a refused message is empty");
            return;
        }
        // An empty list of changes still takes every item out and adds it to a new message, nested
        // ones included.
        const std::string copied = Flattened(Damaged(message, ""));
        BMessage again;
        Require(again.Unflatten(copied.data(), std::ssize(copied)) == B_OK &&
                    Flattened(again) == copied && again.CountNames() == message.CountNames(),
                "what was read can be copied item by item and read again");
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeMessageTarget() {
    return std::make_unique<MessageTarget>();
}
