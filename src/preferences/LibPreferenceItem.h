#pragma once

#include "platform/interface/lists/BStringItem.h"

#include <memory>

class LibPreferenceView;

/// A panel's entry in the list of the preference window. It owns the panel.
class LibPreferenceItem : public BStringItem {
public:
    explicit LibPreferenceItem(LibPreferenceView* panel);
    ~LibPreferenceItem() override;

    LibPreferenceView* Panel() const { return m_panel.get(); }

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;
    void Update(BView* owner, const BFont* font) override;

private:
    std::unique_ptr<LibPreferenceView> m_panel;
};
