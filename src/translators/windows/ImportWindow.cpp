/*
 * Rates the translators against a chosen file, preselects the best one and passes the file on to
 * the import target. FileOpened does the rating and sets up the menu and the panel, and Apply
 * later uses whatever translator is selected by then. The kind set by SetKind limits the choice to
 * contacts or to events, so it has to be set before a file is opened.
 */
#include "translators/windows/ImportWindow.h"

#include "foundation/files/LibFile.h"
#include "model/store/ContactData.h"
#include "platform/storage/entry_ref.h"
#include "preferences/LibPreferenceView.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/ImportTarget.h"
#include "translators/pimTranslatorManager.h"

#include <cstdio>

namespace {

constexpr float kLowestOfferedScore = 0.8f;

} // namespace

ImportWindow::ImportWindow(const FormatContext& context, ImportTarget* target)
    : ImportExportWindow(context, "Import", 0, 5, true, 30, B_OPEN_PANEL), m_target(target) {
    // The base constructor cannot reach this override, so the panels are added here. They must
    // exist before PanelSelected looks for the one that the menu names.
    ImportWindow::AddPanels();
    PanelSelected();
    Reset();
}

void ImportWindow::AddPanels() {
    for (auto& panel : MakeImportPanels(Formats()))
        AddPanel(panel.release());
}

void ImportWindow::FileOpened() {
    m_translatorMenu->SetEnabled(true);
    EnableApplyButton(true);
    EnablePanel(m_translatorMenu->Text(), true);

    const pimTranslator* best = ScoreTranslators();
    // Without a best translator the user may choose among all those of the right kind, and Import
    // stays enabled only if there is one.
    if (!best) {
        EnableApplyButton(OfferTranslators(m_kind));
        LibWarning("Unable to automatically find the best translator for the selected file.  If "
                   "you know which translator to use, please select it.");
    } else if (FindPanel(best->Label())) {
        SelectPanel(best->Label());
        m_openButton->SetEnabled(true);
    } else {
        std::fprintf(stderr, "Error finding panel %s\n", best->Name().String());
    }
}

const pimTranslator* ImportWindow::ScoreTranslators() {
    const ContactData lock;
    const pimTranslator* best = nullptr;
    float bestScore = 0;
    for (pimTranslator* translator : pimTranslatorManager::Of(Formats())) {
        // A translator of another kind scores 0 without being asked about the file.
        const float score = translator->Kind() == m_kind ? translator->Supported(m_path.Path()) : 0;
        m_translatorMenu->SetEnableItem(translator->Label().String(), score >= kLowestOfferedScore);
        // The comparison is strict and starts from 0, so a score of 0 never wins and the first of
        // equals does. Of the scores 0.5, 0.9 and 0.9 the second is best, and only the last two
        // have their menu items enabled.
        if (score > bestScore) {
            best = translator;
            bestScore = score;
        }
    }
    return best;
}

bool ImportWindow::Apply() {
    ImportFile();
    return true;
}

void ImportWindow::ImportFile() {
    pimTranslator* translator = PrepareTranslator();
    entry_ref file;
    if (!translator || !LibGetEntryRef(m_path.Path(), file))
        return;
    if (translator->Kind() == KIND_CONTACT)
        m_target->ImportContact(translator, file, true);
    else
        m_target->ImportEvent(translator, file, true);
}
