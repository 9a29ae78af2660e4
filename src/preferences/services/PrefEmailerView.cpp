#include "preferences/services/PrefEmailerView.h"

#include "foundation/files/qResources.h"
#include "platform/app/BRoster.h"
#include "platform/storage/BMimeType.h"
#include "platform/storage/FileTypes.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr uint32 kProgramChosen = 'chem';

} // namespace

PrefEmailerView::PrefEmailerView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.emailer, key, label),
      m_programs(
          Adopt(new LibMenuButton({10, 18}, "client_emailer", "Client E-mailer", 115, 120))) {
    std::istringstream lines(qResources().GetString("QF:EMAILERS").String());
    for (std::string line; std::getline(lines, line);)
        AddProgram(line);
    m_programs->MenuField()->SetMarked(m_programs->Text(), false);
}

// "name,signature"; a line without a comma is both.
void PrefEmailerView::AddProgram(const std::string& line) {
    const size_t comma = line.find(',');
    m_signatures.push_back(comma == line.npos ? line : line.substr(comma + 1));
    m_programs->AddItem(line.substr(0, comma).c_str(), new BMessage(kProgramChosen));
    entry_ref program;
    m_programs->SetEnableItem(m_programs->CountItems() - 1,
                              be_roster->FindApp(m_signatures.back().c_str(), &program) == B_OK);
}

void PrefEmailerView::MessageReceived(BMessage* message) {
    if (message->what == kProgramChosen)
        Dirty(true);
}

void PrefEmailerView::SetDefault() {
    char signature[B_MIME_TYPE_LENGTH];
    if (BMimeType(kMailType).GetPreferredApp(signature) == B_OK)
        SetMailer(signature);
}

void PrefEmailerView::SetMailer(const char* signature) {
    if (const auto found = std::ranges::find(m_signatures, signature); found != m_signatures.end())
        m_programs->SetItem(static_cast<int32>(found - m_signatures.begin()));
}

void PrefEmailerView::SetFrom(SharedEmailerData& settings) {
    if (const int32 marked = m_programs->CurrentSelection(); marked >= 0)
        settings.SetSignature(m_signatures[static_cast<size_t>(marked)].c_str());
}
