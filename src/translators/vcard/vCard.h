#pragma once

#include "translators/vcard/vObject.h"

/// A card, the outermost block of its file or one within another card. It splits the values of N,
/// ORG and ADR into named parts.
class vCard : public vObject {
public:
    using vObject::IsValid;
    bool IsValid() const override { return Name() == "vcard"; }

protected:
    void ParseValue(vMeta& property, const ContentLine& line) override;
    /// A card within a card, an agent's, is a card too.
    vObject* NewBlock(std::string_view name) const override;
};
