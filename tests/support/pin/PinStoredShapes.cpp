// Writes the files that pin the stored shapes of records and settings, from the code as it is.
// Run it once when a shape is added; a later build that writes other bytes breaks users' files,
// so the files are never written again for a shape that is already pinned.
#include "model/events/SampleEvent.h"
#include "model/settings/StoredSettings.h"
#include "support/PrivateHome.h"
#include "support/TestPaths.h"
#include "toolkit/table/SampleLayout.h"
#include "translators/text/SampleTemplate.h"

#include <cstdio>
#include <filesystem>

namespace {

int written = 0;

void Pin(const std::string& relative, const std::string& bytes) {
    const std::string path = SourcePath(relative);
    if (std::filesystem::exists(path)) {
        std::printf("kept %s\n", relative.c_str());
        return;
    }
    WriteFile(path, bytes);
    std::printf("wrote %s\n", relative.c_str());
    ++written;
}

} // namespace

int main() {
    {
        const PrivateHome home;
        pimEvent event;
        FillEveryPart(event);
        Pin("tests/model/events/data/every-part.archive", ArchivedBytes(event));

        for (const StoredSettingsKind& kind : StoredSettingsKinds()) {
            const std::unique_ptr<SharedData> settings = kind.withDefaults();
            Pin(StoredSettingsPath(*settings), StoredBytes(*settings));
        }

        TableLayout layout;
        FillLayout(layout);
        Pin("tests/toolkit/table/data/layout.archive", ArchivedBytes(layout));

        pimTranslatorDelim settings;
        FillTemplate(settings);
        Pin("tests/translators/text/data/template.archive", ArchivedBytes(settings));
    }
    std::printf("%d written\n", written);
    EndProcess(0);
}
