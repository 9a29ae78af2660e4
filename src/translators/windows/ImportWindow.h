#pragma once

#include "codes/Codes.h"
#include "translators/windows/ImportExportWindow.h"

class ImportTarget;

/// Picks the translator for a chosen file of contacts or events, and hands both to the target.
class ImportWindow : public ImportExportWindow {
public:
    ImportWindow(const FormatContext& context, ImportTarget* target);

    void SetKind(uint32 kind) { m_kind = kind; }

protected:
    void AddPanels() override;
    bool Apply() override;
    void FileOpened() override;

private:
    /// Enables the menu items of those that fit, and returns the best one, if any.
    const pimTranslator* ScoreTranslators();
    void ImportFile();

    ImportTarget* m_target;
    uint32 m_kind = KIND_CONTACT;
};
