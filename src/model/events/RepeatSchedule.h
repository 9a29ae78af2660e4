#pragma once

#include "model/events/pimOccurrence.h"
#include "model/events/pimRepeat.h"

#include <limits>

/// The dates of a rule by index, without stepping from the start for every question. Daily and
/// weekly rules run in rounds of equal length, so their first round gives all their dates; the
/// others are stepped once, as far as anyone has asked.
class RepeatSchedule {
public:
    explicit RepeatSchedule(const pimRepeat& rule);

    /// What a walk meets from `first` on, until a date lies after `last`.
    std::vector<pimOccurrence> Between(const LibDate& first, const LibDate& last,
                                       size_t limit = std::numeric_limits<size_t>::max());

private:
    void MeasureRound();
    bool StepTo(int32 index);
    /// The day number of an occurrence; false when the series has ended before it.
    bool DayAt(int32 index, int32& day);
    /// An index before which all occurrences are known to be earlier than `date`.
    int32 IndexBefore(const LibDate& date) const;

    pimRepeat m_stepper;
    LibDate m_steppedDate;
    std::vector<int32> m_days;
    bool m_ended = false;
    bool m_ascending = true;
    int32 m_roundSize = 0; ///< In occurrences; 0 when the rule has no rounds.
    int32 m_roundDays = 0;
};
