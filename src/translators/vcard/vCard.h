#pragma once

#include "translators/vcard/vObject.h"

/// The outermost block of a card. It splits the values of N, ORG and ADR into named parts.
class vCard : public vObject {
public:
    using vObject::IsValid;
    bool IsValid() const override { return Name() == "vcard"; }

protected:
    void ParseValue(vMeta& property, const ContentLine& line) override;
};
