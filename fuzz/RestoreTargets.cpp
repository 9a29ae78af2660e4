/*
 * Damages archives of good samples as the input directs, then restores and uses the result.
 * SampleTarget keeps one undamaged contact and event, and Load starts from these each time, so
 * damage does not pile up between inputs. The derived targets differ in what they damage: the
 * records, the settings or the page template.
 */
#include "fuzz/Damage.h"
#include "fuzz/Sheets.h"
#include "fuzz/StoreTarget.h"
#include "fuzz/Targets.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "printing/content/PageContentItem.h"
#include "printing/content/PageItemKinds.h"

namespace {

using enum PageContentItem::ItemKind;

const LibDate kDayOfSample(10, 6, 2001);

/// Its file holds a contact, an event and a to-do item with something in every field.
class SampleTarget : public StoreTarget {
protected:
    SampleTarget() : m_contact(Sample(KIND_CONTACT)), m_event(Sample(KIND_EVENT)) { Load(""); }

    void Load(std::string_view changes) {
        // Needed for the constructor's call; a call from Read nests inside the lock that Run
        // holds.
        const ContactData lock;
        m_store->contacts.Clear();
        m_store->events.Clear();
        m_store->contacts.Add(1)->Restore(Damaged(m_contact, changes));
        const BMessage event = Damaged(m_event, changes);
        m_store->events.Add(1)->Restore(event);
        pimEvent* toDo = m_store->events.Add(2);
        toDo->Restore(event);
        // Set after Restore, so that it has the last word over the type in the archive.
        toDo->SetType(kEventToDo);
    }

    /// Printing is slow, so only an input with the word "print" gets that far.
    void UseSamples(const std::string& input) {
        UseSample(m_store->contacts.First());
        UseSample(m_store->events.First());
        if (input.find("print") != input.npos)
            PrintSheet(SoundTemplate({kMonthly, kWeekly, kDaily, kTodo, kContact}), kDayOfSample);
    }

private:
    BMessage Sample(uint32 kind) {
        pimObjects records;
        ImportSamples(kind, records);
        BMessage archive;
        records.First()->Archive(archive);
        return archive;
    }

    static void UseSample(pimObject* record) {
        Use(*record);
        pimObjects records;
        records.Insert(record);
        ExportEveryWay(record->Kind(), records);
        // The record belongs to the store's list and was only lent to this one, so it is unlinked
        // before the list goes.
        records.UnLinkAll();
    }

    const BMessage m_contact;
    const BMessage m_event;
};

class RecordTarget : public SampleTarget {
    void Read(const std::string& input) override {
        Load(input);
        UseSamples(input);
    }
};

/// Every settings object suffers the same changes.
class SettingsTarget : public SampleTarget {
    void Read(const std::string& input) override {
        // Damage starts from the remembered archive, not from the object's present state.
        for (const auto& [object, archive] : m_settings) {
            object->Restore(Damaged(archive, input));
            BMessage again;
            object->Archive(again);
        }
        UseSamples(input);
    }

    // Read touches every object in m_settings, so Run has to put them all back.
    bool Changes(uint32 notifyCode) const override { return true; }
};

/// The first character is the kind of the cell, from '1' to '9'; the changes follow.
class PageTarget : public SampleTarget {
    void Read(const std::string& input) override {
        // '3' gives kind 3. For an empty input c_str() still yields the terminator, hence kind
        // -48. As substr(1) would throw there, it must stay behind the check of the kind.
        if (const int32 kind = input.c_str()[0] - '0'; FindPageItemKind(kind))
            PrintSheet(Damaged(SoundTemplate({kind}), input.substr(1)), kDayOfSample);
    }
};

} // namespace

std::unique_ptr<FuzzTarget> MakeRecordTarget() {
    return std::make_unique<RecordTarget>();
}

std::unique_ptr<FuzzTarget> MakeSettingsTarget() {
    return std::make_unique<SettingsTarget>();
}

std::unique_ptr<FuzzTarget> MakePageTarget() {
    return std::make_unique<PageTarget>();
}
