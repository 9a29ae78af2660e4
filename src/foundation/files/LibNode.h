#pragma once

#include "foundation/text/LibResult.h"
#include "platform/storage/BNode.h"

class BMessage;
class LibString;

/// A node with typed access to its attributes. A read that fails leaves its result untouched;
/// a write replaces the attribute and returns the bytes written or a negative status.
class LibNode : public BNode {
public:
    using BNode::BNode;

    /// Damaged data gives false and an empty message.
    bool ReadMessageAttr(const char* name, BMessage& message) const;
    ssize_t WriteMessageAttr(const char* name, const BMessage& message);
    bool ReadBoolAttr(const char* name, bool& value) const;
    ssize_t WriteBoolAttr(const char* name, bool value);
    bool ReadInt32Attr(const char* name, int32& value) const;
    ssize_t WriteInt32Attr(const char* name, int32 value);

    /// The bytes read, or a negative status.
    ssize_t ReadStringAttr(const char* name, LibString& text) const;

    /// Stores no terminating zero.
    ssize_t WriteStringAttr(const char* name, const char* text);

    /// Zips a file or folder into one attribute.
    [[nodiscard]] LibResult CompressFile(const char* attribute, const char* path);

    /// Writes the archive, or with `unzip` its entry that is named like the attribute, to
    /// `destination`. Succeeds, with nothing done, when there is no such attribute.
    [[nodiscard]] LibResult UncompressFile(const char* destination, const char* attribute,
                                           bool unzip) const;

private:
    ssize_t ReadWholeAttr(const char* name, std::string* bytes) const;
};
