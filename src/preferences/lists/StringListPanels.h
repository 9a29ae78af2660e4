#pragma once

#include "model/settings/lists/ListSettings.h"
#include "preferences/SettingsPanel.h"
#include "preferences/lists/PrefListView.h"

/// The panel of a plain list of texts. It accepts any list, even an empty one.
template <typename Settings>
class StringListPanel : public SettingsPanel<Settings, PrefListView> {
protected:
    static constexpr bool kOrdered = true;

    StringListPanel(const WindowContext& context, Settings& live, const char* key,
                    const char* label, bool ordered = false)
        : SettingsPanel<Settings, PrefListView>(context, live, key, label, /*atLeastOneRow=*/false,
                                                PrefListView::kFullTableBottom, ordered) {
        this->SetDefault();
    }

    void SetTo(Settings& settings) override {
        PrefListView::SetTo(std::as_const(settings).Strings());
    }
    void SetFrom(Settings& settings) override { PrefListView::SetFrom(settings.Strings()); }
};

class PrefCategoryView : public StringListPanel<SharedCategoryData> {
public:
    PrefCategoryView(const WindowContext& context, const char* key, const char* label)
        : StringListPanel(context, context.categories, key, label, kOrdered) {}

private:
    void SetFrom(SharedCategoryData& settings) override;
};

class PrefCityView : public StringListPanel<SharedCityData> {
public:
    PrefCityView(const WindowContext& context, const char* key, const char* label)
        : StringListPanel(context, context.cities, key, label) {}
};

class PrefCompanyView : public StringListPanel<SharedCompanyData> {
public:
    PrefCompanyView(const WindowContext& context, const char* key, const char* label)
        : StringListPanel(context, context.companies, key, label, kOrdered) {}
};

class PrefLocationsView : public StringListPanel<SharedLocationsData> {
public:
    PrefLocationsView(const WindowContext& context, const char* key, const char* label)
        : StringListPanel(context, context.locations, key, label) {}
};

class PrefNotesView : public StringListPanel<SharedNotesData> {
public:
    PrefNotesView(const WindowContext& context, const char* key, const char* label)
        : StringListPanel(context, context.noteKinds, key, label) {}
};

class PrefPrefixView : public StringListPanel<SharedPrefixData> {
public:
    PrefPrefixView(const WindowContext& context, const char* key, const char* label)
        : StringListPanel(context, context.prefixes, key, label) {}
};

class PrefSuffixView : public StringListPanel<SharedSuffixData> {
public:
    PrefSuffixView(const WindowContext& context, const char* key, const char* label)
        : StringListPanel(context, context.suffixes, key, label) {}
};
