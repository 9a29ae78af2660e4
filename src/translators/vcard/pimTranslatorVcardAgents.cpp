#include "foundation/text/Ascii.h"
#include "model/records/pimContact.h"
#include "model/records/pimObjects.h"
#include "translators/vcard/pimTranslatorVcard.h"
#include "translators/vcard/vCard.h"

#include <memory>

namespace {

/// Agents of agents are rare; a card from outside must not be able to recurse without end.
constexpr int kDeepestAgent = 8;

constexpr std::string_view kBegin = "begin:vcard";

/// Undoes the escapes of a card's text that was written into one line: "\n" is a line end.
std::string Unescaped(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) {
            const char escaped = text[++at];
            plain += escaped == 'n' || escaped == 'N' ? '\n' : escaped;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

/// A card that another card carries as the value of its AGENT line, escaped into that one line.
/// A later version's line has lost its escapes by now; an older one's still holds them.
std::unique_ptr<vCard> EscapedCard(const vMeta& property) {
    const std::string_view value = ascii::Trim(property.Value().View());
    if (property.Name() != "agent" ||
        !ascii::EqualIgnoringCase(value.substr(0, kBegin.size()), kBegin))
        return nullptr;
    const std::string_view rest = value.substr(kBegin.size());
    auto card = std::make_unique<vCard>();
    if (rest.starts_with('\r') || rest.starts_with('\n'))
        card->Parse(LibString(value));
    else if (rest.starts_with("\\n") || rest.starts_with("\\N"))
        card->Parse(LibString(Unescaped(value)));
    return card->IsValid() ? std::move(card) : nullptr;
}

} // namespace

int32 pimTranslatorVcard::ReadCardAndAgents(const vCard& card, pimObjects& records,
                                            int depth) const {
    auto* contact = new pimContact;
    records.Insert(contact);
    ReadCard(card, *contact);

    int32 skipped = 0;
    const auto readAgent = [&](const vCard& agent) {
        if (depth == kDeepestAgent)
            ++skipped;
        else
            skipped += ReadCardAndAgents(agent, records, depth + 1);
    };
    for (const vObject* nested : card.Objects()) {
        if (const auto* agent = dynamic_cast<const vCard*>(nested); agent && agent->IsValid())
            readAgent(*agent);
    }
    for (const vMeta* property : card.Properties()) {
        if (const std::unique_ptr<vCard> agent = EscapedCard(*property))
            readAgent(*agent);
    }
    return skipped;
}
