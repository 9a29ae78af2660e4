/*
 * Plays the server's side of a fetch with one message taken from the input. Bytes that do not
 * unflatten are dropped; otherwise a RecordStream hands the message to the crew, and the totals of
 * its callback are checked against the records that came out. Each restored record is then
 * archived again.
 */
#include "codes/Codes.h"
#include "fuzz/Targets.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/store/RecordStream.h"
#include "model/store/RestoringCrew.h"

namespace {

/// A reply to a request for records, as the server sends it, read into records and restored by
/// the threads of a fetch. The first byte picks contacts or events; the reply's bytes follow.
class ReplyTarget : public FuzzTarget {
public:
    void Run(const std::string& input) override {
        // The first byte is read below, and size() - 1 would wrap around for an empty input.
        if (input.empty())
            return;
        BMessage reply;
        if (reply.Unflatten(input.data() + 1, static_cast<ssize_t>(input.size() - 1)) != B_OK)
            return;
        // The lowest bit decides: '1' (0x31) reads events, '0' (0x30) contacts.
        if (input[0] & 1)
            Fetch<pimEvent>(reply);
        else
            Fetch<pimContact>(reply);
    }

private:
    template <typename Record>
    void Fetch(const BMessage& first) {
        const auto ask = [&](int32 position, int32, BMessage& reply) {
            // The message answers position 0 alone; a request for any later position is refused.
            if (position != 0)
                return DB_NOT_HELD;
            reply = first;
            return B_OK;
        };
        RecordStream stream(ask, 256, RecordStream::Reading::ByTaker);
        std::vector<std::unique_ptr<Record>> records;
        int32 offered = 0;
        int32 taken = 0;
        const status_t status = stream.HandOverFlat([&](const FlatRecords& flat) {
            const int32 readable = m_crew.Restore(flat, records);
            Require(readable >= 0 && readable <= flat.Count(), "no more read than the reply holds");
            offered += flat.Count();
            taken += readable;
            return readable;
        });
        Require(static_cast<int32>(records.size()) == taken, "a record for each one read");
        // If 5 records are offered and 3 can be read, the stream must not report B_OK.
        Require(status != B_OK || taken == offered, "a fetch that ends well read every record");
        for (const std::unique_ptr<Record>& record : records) {
            Require(record != nullptr, "each record read is restored");
            BMessage again;
            record->Archive(again);
        }
    }

    RestoringCrew m_crew{RestoringCrew::kWorkersForFetch};
};

} // namespace

std::unique_ptr<FuzzTarget> MakeReplyTarget() {
    return std::make_unique<ReplyTarget>();
}
