#pragma once

#include "platform/interface/dialogs/BAlert.h"

struct FormatContext;
class pimContact;

/// Asks what to do with an imported contact that resembles an existing one, and shows both.
class ReplaceContactAlert : public BAlert {
public:
    /// The results of `Go`. Ignoring the resemblance keeps both contacts.
    enum Answer : int32 { kCancel, kIgnore, kReplace };

    /// The caller holds the store lock. The cards show their contacts in the formats of `context`.
    ReplaceContactAlert(const FormatContext& context, const pimContact* existing,
                        const pimContact* imported);

private:
    void AddCard(const FormatContext& context, const char* name, float top,
                 const pimContact* contact);
};
