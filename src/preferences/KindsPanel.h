#pragma once

#include "preferences/KindUids.h"
#include "preferences/SettingsPanel.h"

/// A table panel of the kinds under which contacts file addresses, numbers or e-mail addresses.
/// Contacts refer to a kind by its uid, which is its row's, so no uid may pass to another kind.
template <typename Settings, typename Base>
class KindsPanel : public SettingsPanel<Settings, Base> {
public:
    void SetDefault() override {
        Settings scratch;
        scratch.SetDefault();
        const ContactData lock;
        AdoptLiveUids(scratch.Kinds(), this->Live().Kinds());
        this->SetTo(scratch);
    }

protected:
    using SettingsPanel<Settings, Base>::SettingsPanel;

    uint32 LastIssuedUid() const override {
        const ContactData lock;
        return this->Live().Kinds().LastUid();
    }
};
