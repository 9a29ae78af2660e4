#include "model/records/NestedArchive.h"

#include <memory>
#include <vector>

namespace {

/// A message that grew larger, for a picture say, is not kept for the next record.
constexpr ssize_t kLargestKept = 64 * 1024;

thread_local std::vector<std::unique_ptr<BMessage>> t_scratch;
thread_local size_t t_depth = 0;

/// As the last part at this depth left it.
BMessage& Borrow() {
    if (t_depth == t_scratch.size())
        t_scratch.push_back(std::make_unique<BMessage>());
    return *t_scratch[t_depth++];
}

void Empty(BMessage& message) {
    message.MakeEmpty();
    message.what = 0;
}

} // namespace

NestedScratch::NestedScratch() : m_message(Borrow()) {
    Empty(m_message);
}

// Reading the part replaces whatever the message held, so it is only emptied when there is none.
NestedScratch::NestedScratch(const BMessage& archive, std::string_view key, int32 index)
    : m_message(Borrow()) {
    if (archive.FindMessage(key, index, &m_message) != B_OK)
        Empty(m_message);
}

NestedScratch::~NestedScratch() {
    --t_depth;
    if (m_message.FlattenedSize() > kLargestKept)
        m_message = BMessage();
}

const std::string& EmptyArchive() {
    static const std::string flat = BMessage().Flattened();
    return flat;
}
