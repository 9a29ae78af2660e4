/*
 * Times the same drop of contacts on an attachments tab at two sizes and returns the larger one's
 * cost per contact over the smaller one's. One store and one shown tab serve both sizes, so only
 * the length of the drop differs. Work that grows in step with the drop gives a ratio near 1,
 * while quadratic work would give about 10.
 */
#include "Limit.h"
#include "card/tabs/AttachmentsView.h"
#include "model/context/FormatContext.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactDataLooper.h"
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

// The cost for each contact of a drop of 50,000, against that of a drop of 5,000.
LIMIT(attachment_drop_scaling, 2) {
    const driver::RunningApplication application;
    const RunningStore store;
    store.Locked([&] {
        for (int count = 0; count < 50'000; ++count)
            store->contacts.Create()->Name().SetFirst("Ann");
    });
    const FormatContext context = FormatContext::Of(*ContactData::data);
    auto* tab = new AttachmentsView(context, BRect(0, 0, 499, 199), "attachments",
                                    MSG_ATTACHMENT_SELECTED, MSG_ATTACHMENT_OPEN, MSG_ATTACH_FILE,
                                    MSG_ATTACH_EVENT, MSG_ATTACH_CONTACT, MSG_ATTACHMENT_REMOVE,
                                    MSG_ATTACHMENT_INFO, MSG_ATTACH_FILES_CHOSEN);
    const auto window = driver::ShowInWindow(tab);

    const auto costOfEach = [&](int32 count) {
        BMessage drop(KIND_CONTACT);
        for (int32 uid = 1; uid <= count; ++uid)
            drop.AddInt32("uid", uid);
        drop.AddPoint("_drop_point_", BPoint());
        // Emptying the tab makes each round start alike; the second call then offers uids that the
        // first has already offered.
        const auto dropTwice = [&] {
            tab->MakeEmpty();
            tab->IsAllowed(&drop);
            tab->IsAllowed(&drop);
        };
        return Seconds([&] { driver::Change(window.get(), dropTwice); }, 3) / count;
    };
    return costOfEach(50'000) / costOfEach(5'000);
}
