/*
 * Opens the vCard, vCalendar and LDIF preference panels in windows, drives them as a user would
 * and checks what reaches the live translators. The fixture starts an application, a store and the
 * formats; a test then opens one panel, picks and clicks in it, and applies. Where a test is about
 * storing, it drops the window and restarts the store before it reads the translator, so that it
 * sees what was kept and not just what the panel set.
 */
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "platform/interface/controls/BCheckBox.h"
#include "support/LiveFormats.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "toolkit/widgets/menus/LibMenuField.h"
#include "translators/ldif/PrefTransLDIFView.h"
#include "translators/vcard/PrefTransVcalendarView.h"
#include "translators/vcard/PrefTransVcardView.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32 kApply = 'aply';

class PanelWindow : public BWindow {
public:
    explicit PanelWindow(LibPreferenceView* panel)
        : BWindow({100, 100, 404, 360}, "Panel", B_TITLED_WINDOW, 0), m_panel(panel) {
        panel->PlaceIn(Bounds());
        panel->Restore();
        AddChild(panel);
    }

    // The panel gets the message first, so its own state is up to date before an apply is judged.
    // Save runs only if Validate agrees; a refusal leaves the settings unsaved.
    void MessageReceived(BMessage* message) override {
        m_panel->MessageReceived(message);
        if (message->what == kApply && m_panel->Validate())
            m_panel->Save();
    }

private:
    // A child of this window since the constructor, so it is deleted along with the window.
    LibPreferenceView* m_panel;
};

class VcardPanels : public testing::Test {
protected:
    // The pointer returned is good only while the window is open; do not use it after
    // window.reset().
    template <typename Panel>
    Panel* Open(const TranslatorFormat& format) {
        auto* panel = new Panel(*formats, format.key, format.label);
        window = driver::Show(new PanelWindow(panel));
        return panel;
    }

    void Pick(const char* field, const char* label) {
        driver::PickFromField(window.get(), field, label);
    }

    // PostMessage only queues the message for the window's thread, so a test must wait before it
    // looks at the outcome.
    void Apply() {
        window->PostMessage(kApply);
        driver::WaitForQuiet();
    }

    std::string Refusal() {
        Apply();
        return driver::AnswerAlert("OK");
    }

    /// Hold the store lock.
    template <typename Translator>
    Translator& Live(const TranslatorFormat& format) const {
        // The cast to a reference throws std::bad_cast if the translator found under the key has
        // another type.
        return dynamic_cast<Translator&>(*formats.Registry().FindByName(format.key));
    }

    // Members go in reverse order, so the window closes before the formats, the store and the
    // application that it relies on.
    driver::RunningApplication application;
    RunningStore store;
    LiveFormats formats;
    driver::OwnedWindow<PanelWindow> window;
};

TEST_F(VcardPanels, RefusesUntilEachMapHasADefaultAndThenStoresThem) {
    auto* panel = Open<PrefTransVcardView>(kVcardFormat);
    // The complaints come one at a time: telephone default first, then e-mail default, then the
    // subject. Each step below mends one and meets the next.
    EXPECT_EQ(Refusal(),
              "One Telephone source needs to be specified as the default.  Please select one.");
    // Choosing a source only shows its row, so the panel stays clean. Choosing a destination is
    // what changes a setting.
    Pick("phone", "Home");
    driver::Inspect(window.get(), [&] { EXPECT_FALSE(panel->IsDirty()); });
    Pick("phone_dest", "Home");
    driver::Click(window.get(), "phone_default");
    // The default moves from Home to Cellular here, which is why FindDefault gives Portable at the
    // end.
    Pick("phone", "Cellular");
    Pick("phone_dest", "Portable");
    driver::Click(window.get(), "phone_default");
    driver::Inspect(window.get(), [&] { EXPECT_TRUE(panel->IsDirty()); });
    EXPECT_EQ(Refusal(),
              "One E-mail source needs to be specified as the default.  Please select one.");
    Pick("email_dest", "Office");
    driver::Click(window.get(), "email_default");

    auto* subject = driver::Get<LibEditEntry>(window.get(), "subject");
    // Blanks alone count as no subject, yet a real subject keeps the blanks around it, as " Card "
    // shows after the restart.
    driver::Change(window.get(), [&] { subject->SetText("  "); });
    EXPECT_EQ(Refusal(), "A subject needs to be added for any notes attached to the vCard.");
    driver::Change(window.get(), [&] { subject->SetText(" Card "); });
    Apply();

    window.reset();
    store.Restart();
    const ContactData lock;
    auto& live = Live<pimTranslatorVcard>(kVcardFormat);
    EXPECT_EQ(live.PhoneMap().FindByName("home"), store->phoneKinds.Kinds().Find("Home")->Uid());
    EXPECT_EQ(live.PhoneMap().FindDefault(), store->phoneKinds.Kinds().Find("Portable")->Uid());
    // No destination was picked for "work", and uid 0 stands for a kind that is not converted.
    EXPECT_EQ(live.PhoneMap().FindByName("work"), 0u);
    EXPECT_STREQ(live.NoteSubject().String(), " Card ");
    EXPECT_STREQ(live.NoteType().String(), "Notes");
}

TEST_F(VcardPanels, RowsFollowTheirKindsByUid) {
    auto* panel = Open<PrefTransVcardView>(kVcardFormat);
    Pick("phone_dest", "Office");
    auto* field = driver::Get<LibMenuField>(window.get(), "phone_dest");
    driver::Change(window.get(), [&] {
        const ContactData lock;
        BMessage archive;
        // The archive is taken once, while the kind is still named Office. It is restored
        // unchanged after the renaming and after the removal, so a new text in the field can only
        // come from the kinds themselves.
        panel->Save(archive);
        const auto shown = [&] {
            panel->PanelSaved("phone_locale");
            panel->Restore(archive);
            return std::string(field->Text());
        };
        pimPhoneLocale* kind = store->phoneKinds.Kinds().Find("Office");
        kind->SetName("Desk");
        EXPECT_EQ(shown(), "Desk");
        store->phoneKinds.Kinds().RemoveByUid(kind->Uid());
        EXPECT_EQ(shown(), "Do not convert");
    });
}

TEST_F(VcardPanels, TheCalendarPanelSavesItsTwoBoxes) {
    auto* panel = Open<PrefTransVcalendarView>(kVcalendarFormat);
    // One click turns the audio box off, while the untouched alert box must stay on.
    driver::Click(window.get(), "process_audio_reminders");
    driver::Inspect(window.get(), [&] { EXPECT_TRUE(panel->IsDirty()); });
    Apply();

    window.reset();
    store.Restart();
    const ContactData lock;
    const auto& live = Live<pimTranslatorVcalendar>(kVcalendarFormat);
    EXPECT_FALSE(live.ProcessAudioReminder());
    EXPECT_TRUE(live.ProcessAlertReminder());
}

// The LDIF panel's rows of kinds are built like these.
using KindPanels = VcardPanels;

TEST_F(KindPanels, AKindThatIsNotConvertedIsShownSoAndStaysSo) {
    // The zeros have to be in place before the panel opens, as it shows the settings it finds
    // then.
    store.Locked([&] {
        auto& live = Live<pimTranslatorLDIF>(kLdifFormat);
        live.SetEmail(0);
        live.SetAddress(0);
        live.SetWorkAddress(0);
        live.SetHomeAddress(0);
    });
    Open<PrefTransLDIFView>(kLdifFormat);
    for (const char* name : {"email", "address", "work_organization", "home_address"}) {
        auto* field = driver::Get<LibMenuButton>(window.get(), name)->MenuField();
        driver::Inspect(window.get(), [&] { EXPECT_STREQ(field->Text(), "") << name; });
    }
    // Saving after one pick must leave the other three at 0 and not give them the first kind in
    // the menu.
    Pick("address", "Home");
    Apply();
    const ContactData lock;
    const auto& live = Live<pimTranslatorLDIF>(kLdifFormat);
    EXPECT_EQ(live.Email(), 0u);
    EXPECT_EQ(live.WorkAddress(), 0u);
    EXPECT_EQ(live.HomeAddress(), 0u);
    EXPECT_EQ(live.Address(), store->addressKinds.Kinds().Find("Home")->Uid());
}

} // namespace
