/*
 * Lets the user choose what happens to duplicates and whether first name, last name or e-mail
 * tells them. The controls hold the choice: SetTo() fills them from a settings object and
 * SetFrom() writes them back. Saving and restoring run this pair on the live settings under the
 * store lock, while the archive overloads run it on a scratch object. A click on a control marks
 * the panel dirty, and Validate() rejects a choice that has nothing to compare by.
 */
#include "translators/PrefTranslatorView.h"

#include "model/context/FormatContext.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "model/store/ContactData.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/menus/LibMenuField.h"

namespace {

constexpr uint32 kActionChosen = 'chkd';
constexpr uint32 kFirstNameClicked = 'ckfn';
constexpr uint32 kLastNameClicked = 'ckln';
constexpr uint32 kEmailClicked = 'ckem';

} // namespace

PrefTranslatorView::PrefTranslatorView(const FormatContext& context, const char* name,
                                       const char* label)
    : TranslatorPanel(context, name, label) {
    auto* frame = new BBox(BRect(6, 21, 200, 111));
    AddChild(frame);

    // The heading and the menu stand in for the frame's label.
    auto* heading = new BStringView(BRect(8, 8, 93, 23), "dup_label",
                                    LibString().Formatted("%s :", "Duplications"));
    heading->SetFont(be_bold_font);
    frame->AddChild(heading);
    m_action = new LibMenuField(BRect(96, 8, 176, 23), "dup_action");
    // Action() casts the selected position straight to CollisionCheck, so the order of these items
    // has to match the values of that enum.
    for (const char* action : {"Allow", "Replace", "Prompt"})
        m_action->Add(action, new BMessage(kActionChosen));
    frame->AddChild(m_action);

    BRect row(8, 31, 158, 46);
    const auto addCriterion = [&](const char* boxName, const char* text, uint32 command) {
        auto* box = new BCheckBox(row, boxName, text, new BMessage(command));
        frame->AddChild(box);
        // The row is 15 high, so the boxes start at 31, 48 and 65.
        row.OffsetBy(0, row.Height() + 2);
        return box;
    };
    m_firstName = addCriterion("first_name", "First Name", kFirstNameClicked);
    m_lastName = addCriterion("last_name", "Last Name", kLastNameClicked);
    m_email = addCriterion("email", "E-mail", kEmailClicked);
    m_firstName->SetValue(B_CONTROL_ON);
    m_lastName->SetValue(B_CONTROL_ON);
    // This reads the menu and reaches all three boxes, so it has to come after they are made.
    UpdateState();
}

pimTranslatorManager::CollisionCheck PrefTranslatorView::Action() const {
    return static_cast<pimTranslatorManager::CollisionCheck>(m_action->CurrentSelection());
}

pimTranslatorManager::Criteria PrefTranslatorView::Criteria() const {
    return {m_firstName->Value() == B_CONTROL_ON, m_lastName->Value() == B_CONTROL_ON,
            m_email->Value() == B_CONTROL_ON};
}

void PrefTranslatorView::UpdateState() {
    // Allow greys the criteria out but keeps their values, so they return as they were and
    // SetFrom() still writes them.
    for (BCheckBox* box : {m_firstName, m_lastName, m_email})
        box->SetEnabled(Action() != pimTranslatorManager::kAllow);
}

void PrefTranslatorView::SetTo(SharedTranslatorData& settings) {
    const pimTranslatorManager& registry = pimTranslatorManager::Of(settings);
    m_action->SetItem(registry.Collisions());
    // The bool converts to 1 or 0, the values of B_CONTROL_ON and B_CONTROL_OFF.
    m_firstName->SetValue(registry.DuplicateCriteria().firstName);
    m_lastName->SetValue(registry.DuplicateCriteria().lastName);
    m_email->SetValue(registry.DuplicateCriteria().email);
    // The boxes have to follow the action that was just set from code, without waiting for a
    // kActionChosen message.
    UpdateState();
}

void PrefTranslatorView::SetFrom(SharedTranslatorData& settings) const {
    pimTranslatorManager& registry = pimTranslatorManager::Of(settings);
    registry.SetCollisionCheck(Action());
    registry.SetDuplicateCriteria(Criteria());
}

void PrefTranslatorView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kActionChosen:
        // A new action changes which boxes can be used and, by falling through, also counts as an
        // edit like a click on a box.
        UpdateState();
        [[fallthrough]];
    case kFirstNameClicked:
    case kLastNameClicked:
    case kEmailClicked:
        Dirty(true);
    }
}

bool PrefTranslatorView::Validate() {
    // Replace with all three boxes off is refused; Allow with all three off passes, since the
    // criteria are greyed out then.
    if (Action() == pimTranslatorManager::kAllow || Criteria().Any())
        return true;
    LibError("At least one criteria needs to be selected.");
    return false;
}

void PrefTranslatorView::Save() {
    // Held to the end of the method, because PublishSettings() needs the store lock too.
    const ContactData lock;
    SetFrom(Formats().translators);
    PublishSettings();
}

void PrefTranslatorView::SetDefault() {
    m_action->SetItem(pimTranslatorManager::kAllow);
    UpdateState();
}

void PrefTranslatorView::Restore() {
    const ContactData lock;
    SetTo(Formats().translators);
}

void PrefTranslatorView::Save(BMessage& archive) {
    SharedTranslatorData scratch;
    SetFrom(scratch);
    scratch.Archive(archive);
}

void PrefTranslatorView::Restore(const BMessage& archive) {
    SharedTranslatorData scratch;
    scratch.Restore(archive);
    SetTo(scratch);
}
