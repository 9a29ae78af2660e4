#pragma once

#include "card/ZuraruvWindow.h"
#include "model/Commands.h"
#include "model/records/SampleContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/table/TableListView.h"

/// A card on a real store. The application stands in for its owner and keeps what it is sent.
class OpenCard {
public:
    OpenCard() {
        store.Locked([&] {
            NumberFromOne(store->addressKinds.Kinds());
            NumberFromOne(store->emailKinds.Kinds());
            NumberFromOne(store->phoneKinds.Kinds());
            // Those of the sample contact, and one more under a name that is taken.
            store->groups.Groups().Add(3)->SetName("Family");
            store->groups.Groups().Add(7)->SetName("Choir");
            store->groups.Groups().Add(8)->SetName("Family");
            store->events.Add(11)->SetTitle("Meeting");
        });
        m_window = driver::Show(new ZuraruvWindow(store.Context(), be_app));
        card = m_window.get();
    }

    void Load(const pimContact& contact) {
        BMessage archive;
        contact.Archive(archive);
        BMessage request(MSG_CARD_EDIT);
        request.AddMessage("data", &archive);
        card->PostEdit(request);
        driver::WaitForQuiet();
    }

    /// Takes away what the owner and the application have been sent.
    std::vector<BMessage> TakeMessages() {
        const BAutolock lock(be_app);
        return std::exchange(static_cast<Owner*>(be_app)->received, {});
    }

    /// The last of the messages taken that has this command; empty when there is none.
    BMessage Sent(uint32 command) {
        BMessage last;
        for (const BMessage& message : TakeMessages()) {
            if (message.what == command)
                last = message;
        }
        return last;
    }

    std::unique_ptr<pimContact> Apply(const char* button = "apply_btn") {
        driver::Click(card, button);
        BMessage archive;
        if (Sent(MSG_CARD_APPLY).FindMessage("data", &archive) != B_OK)
            driver::Fail("the card sent no contact");
        return std::make_unique<pimContact>(archive);
    }

    /// Inside the shown row with this index, `x` from the table's left edge.
    driver::Spot Row(const char* list, int32 index, float x = 40) {
        auto* view = driver::Get<BListView>(card, list);
        BRect frame;
        driver::Change(card, [&] {
            view->ScrollTo(BPoint(0, view->ItemFrame(index).top));
            frame = view->ItemFrame(index);
        });
        return {view, {x, frame.top + 6}};
    }

private:
    /// The sample contact counts on these uids.
    static void NumberFromOne(auto& kinds) {
        uint32 uid = 0;
        for (auto* kind : kinds)
            kind->SetUid(++uid);
    }

    struct Owner : BApplication {
        Owner() : BApplication("application/x-vnd.Quillforge-CardOwner") {}
        void MessageReceived(BMessage* message) override { received.push_back(*message); }
        std::vector<BMessage> received;
    };

    driver::RunningApplication m_application{[] { return std::make_unique<Owner>(); }};

public:
    RunningStore store;
    ZuraruvWindow* card = nullptr;

private:
    driver::OwnedWindow<ZuraruvWindow> m_window;
};
