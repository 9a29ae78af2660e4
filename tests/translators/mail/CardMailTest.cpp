#include "model/settings/SharedEmailAccountData.h"
#include "support/FormatSamples.h"
#include "support/driver/RunningApplication.h"
#include "support/store/ContactLines.h"
#include "support/store/RunningStore.h"
#include "translators/mail/pimTranslatorMail.h"
#include "translators/pimTranslatorManager.h"

namespace {

class CardMail : public testing::Test {
protected:
    void SetUp() override {
        const ContactData lock;
        BMessage mapping;
        mapping.AddInt32("email_internet_uid",
                         static_cast<int32>(store->emailKinds.Kinds().Find("Home")->Uid()));
        pimTranslatorManager::Live().FindByName(kVcardFormat.key)->Restore(mapping);
    }

    driver::RunningApplication application;
    RunningStore store;
};

// Cards as mail programs and phones send them: in parts of either type, encoded or not, within
// parts of parts, or as the whole mail.
TEST_F(CardMail, SamplesGiveTheCardTheyCarry) {
    const ContactData lock;
    pimTranslatorMail mail;
    ExpectSamples<pimContact>(mail, "mail/data", DescribeContact);
}

} // namespace
