#pragma once

#include "model/settings/SharedData.h"
#include "model/settings/services/TranslatorRegistry.h"
#include "platform/app/BMessage.h"

#include <functional>
#include <memory>

/// The import and export formats with their settings. In a program that has installed no formats
/// it keeps the stored record as it is.
class SharedTranslatorData : public SharedData {
public:
    using RegistryMaker = std::function<std::unique_ptr<TranslatorRegistry>()>;

    /// From now on every object, scratch copies too, has a registry of its own from this maker.
    static void Install(RegistryMaker maker);

    explicit SharedTranslatorData(uint32 notifyCode = 0);

    /// Null until a maker is installed.
    TranslatorRegistry* Registry();

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;
    bool SetFromSystem() override;

private:
    void Init();

    std::unique_ptr<TranslatorRegistry> m_registry;
    BMessage m_keptRecord;
};
