#pragma once

#include "fuzz/FuzzTarget.h"
#include "model/records/pimObjects.h"
#include "support/LiveFormats.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

class pimTranslator;

/// A target that runs under the store lock, with every translator set to convert all it can.
class StoreTarget : public FuzzTarget {
public:
    StoreTarget();
    void Run(const std::string& input) final;

protected:
    struct Settings {
        SharedData* object;
        BMessage archive;
    };

    virtual void Read(const std::string& input) = 0;
    /// Whether `Read` may change the settings of this code, which are then put back.
    virtual bool Changes(uint32 notifyCode) const { return false; }

    /// Appends records of the kind that have something in every field. Only for constructors.
    void ImportSamples(uint32 kind, pimObjects& records);
    /// Asks of a record what the views ask, and stores and restores it.
    static void Use(const pimObject& record);
    static void Export(pimTranslator& translator, pimObjects& records);
    /// Through every translator of the kind.
    static void ExportEveryWay(uint32 kind, pimObjects& records);

    const driver::RunningApplication m_application;
    const RunningStore m_store;
    LiveFormats m_formats;
    /// All settings as each input finds them.
    std::vector<Settings> m_settings;

private:
    void RememberSettings();
};
