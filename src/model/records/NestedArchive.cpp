#include "model/records/NestedArchive.h"

#include <memory>
#include <vector>

namespace {

/// A message that grew larger, for a picture say, is not kept for the next record.
constexpr ssize_t kLargestKept = 64 * 1024;

thread_local std::vector<std::unique_ptr<BMessage>> t_scratch;
thread_local size_t t_depth = 0;

BMessage& Lend() {
    if (t_depth == t_scratch.size())
        t_scratch.push_back(std::make_unique<BMessage>());
    BMessage& message = *t_scratch[t_depth++];
    message.MakeEmpty();
    message.what = 0;
    return message;
}

} // namespace

NestedScratch::NestedScratch() : m_message(Lend()) {}

NestedScratch::~NestedScratch() {
    --t_depth;
    if (m_message.FlattenedSize() > kLargestKept)
        m_message = BMessage();
}
