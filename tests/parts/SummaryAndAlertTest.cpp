/*
 * Drives the contact summary and the delete alert with clicks and keys, and checks the texts and
 * answers that come back. The fixture shows a summary view in a window: Show() gives it a contact,
 * Turn() goes to its next page and Rows() reads the page shown. The alert runs on a thread of its
 * own, as it blocks until it is answered.
 */
#include <gtest/gtest.h>

#include <future>

#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/store/ContactData.h"
#include "parts/DeleteAlert.h"
#include "parts/pimInfoView.h"
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

namespace {

using Texts = std::vector<std::string>;

// The members depend on their order: the view needs the store's context, and the window needs the
// view.
class SummaryTest : public testing::Test {
protected:
    // The store's lock is taken inside the change to the window. A null contact is allowed and
    // leaves no page.
    void Show(const pimContact* contact) {
        driver::Change(window.get(), [&] { store.Locked([&] { view->SetContact(contact); }); });
    }

    // Hits the corner, 5 from the right edge of a view 245 wide.
    void Turn() { driver::Click({view, BPoint(240, 85)}); }

    Texts Rows() const {
        Texts rows;
        for (const auto& [label, text] : view->CurrentPage()->rows)
            rows.push_back(std::string(label.View()) + "=" + text.String());
        return rows;
    }

    driver::RunningApplication application;
    RunningStore store;
    pimInfoView* view = new pimInfoView(store.Context(), B_ORIGIN, 245, "info");
    driver::OwnedWindow<> window = driver::ShowInWindow(view);
};

TEST_F(SummaryTest, TheCornerTurnsThroughAllPagesAndWraps) {
    pimContact contact;
    contact.Addresses().Add(1)->SetCity("Oslo");
    for (int count = 0; count < 7; ++count)
        contact.Emails().Add(1, "ann@example.org", false);
    const uint32 office = store->phoneKinds.Kinds().Find("Office")->Uid();
    for (const uint32 kind : {office, 999u, office})
        contact.PhoneNumbers().Add(kind, "555", "12", false);
    Show(&contact);

    // Ten further left is outside the corner, so the first page must stay.
    driver::Click({view, BPoint(230, 85)});
    Texts pages;
    // Depth() is 6 here, and one label more is read to show the wrap. A page holds five rows, so
    // seven addresses fill pages of 5 and 2; the number of the unknown kind 999 is left out.
    for (int32 count = 0; count <= view->Depth(); ++count, Turn())
        pages.push_back(view->Label() + (" " + std::to_string(Rows().size())));
    EXPECT_EQ(pages, (Texts{"Name 5", "Address 5", "E-mail 5", "E-mail 2", "Telephone 2", "Dates 2",
                            "Name 5"}));
    // Seven turns over six pages end on the second one, and three more reach the telephone
    // numbers.
    EXPECT_EQ(Rows(),
              (Texts{"Company=", "Address=", "=", "City, State=Oslo, ", "Postal, Country=, "}));
    for (int count = 0; count < 3; ++count)
        Turn();
    EXPECT_EQ(Rows(), (Texts{"Office=555 x 12", "Office (2)=555 x 12"}));
}

TEST_F(SummaryTest, StaysOnTheSameTitleWhereTheNextContactHasIt) {
    pimContact plain;
    pimContact mailed;
    mailed.Emails().Add(1, "ann@example.org", false);
    Show(&mailed);
    Turn();

    Show(nullptr);
    Turn();
    EXPECT_FALSE(view->CurrentPage());
    // The address page now comes before the e-mail page, which moves from second to third place:
    // the view goes back to it by title, not by place.
    mailed.Addresses().Add(1);
    Show(&mailed);
    EXPECT_EQ(Rows(), Texts{"E-mail=ann@example.org"});

    Show(&plain);
    EXPECT_STREQ(view->Label(), "Name");
}

TEST(DeleteAlert, ReturnsTheButtonAndTheCheckBox) {
    const driver::RunningApplication application;
    const struct {
        bool checked;
        bool clicked;
        char key;
        DeleteAlert::Answer answer;
    } cases[] = {{false, true, 'n', DeleteAlert::kNo},
                 {true, false, 'd', DeleteAlert::kDelete},
                 {true, true, 'c', DeleteAlert::kCancel}};

    for (const auto& test : cases) {
        bool applyToAll = false;
        auto answer = std::async(std::launch::async, [&] {
            return (new DeleteAlert("Delete?", test.checked))->Go(applyToAll);
        });
        BWindow* alert = driver::WaitForWindow("DeleteAlert");
        if (test.clicked)
            driver::Click(alert, "future_collisions");
        driver::PressKey(test.key);
        // get() waits until Go() has returned, so applyToAll is no longer being written when it is
        // read next.
        EXPECT_EQ(answer.get(), test.answer) << test.key;
        // A click flips the box from its first state, so true and true give false. Cancelling
        // reports it as well.
        EXPECT_EQ(applyToAll, test.checked != test.clicked) << test.key;
    }
}

} // namespace
