/*
 * Reads each line of a text file as a contact's name and writes each record back as one line, for
 * tests that need a translator whose score they can choose. The score given at construction is the
 * answer for whatever file is asked about, and it is the one setting that passes through an
 * archive.
 */
#pragma once

#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "translators/ExportFile.h"
#include "translators/ImportText.h"
#include "translators/pimTranslator.h"

/// The least format there is: a name or title on each line. It scores every file alike.
class NameListTranslator : public pimTranslator {
public:
    NameListTranslator(const char* key, uint32 kind, float initialScore)
        : pimTranslator(key, key, kind), score(initialScore) {}

    float Supported(const char*) override { return score; }

    int32 Import(const char* path, pimObjects& records) override {
        const std::string text = LoadImportText(path);
        // TakeLine shortens rest, which is only a view into text, so text has to live until the
        // loop ends.
        for (std::string_view rest = text; !rest.empty();) {
            auto* contact = new pimContact;
            contact->Name().SetName(LibString(TakeLine(rest)));
            records.Insert(contact);
        }
        // This is the size of the whole list, so records already in it on entry are counted too.
        return records.Size();
    }

    status_t Export(pimObjects& records, const char* path, ProgressWin* progress) override {
        hadProgress = progress != nullptr;
        ExportFile file;
        file.WriteEach<pimObject>(records, progress, [&](const pimObject* record) {
            const auto* event = dynamic_cast<const pimEvent*>(record);
            // Whatever is not an event is cast to a contact unchecked, so callers may pass only
            // these two kinds.
            const LibString line =
                event ? event->Title()
                      : static_cast<const pimContact*>(record)->Name().GetFullName();
            std::fprintf(file.Stream(), "%s\n", line.String());
        });
        return file.Commit(path, "text/plain");
    }

    void Archive(BMessage& archive) const override { archive.AddFloat("score", score); }
    void Restore(const BMessage& archive) override { score = archive.FindFloat("score"); }

    float score;
    bool hadProgress = false;
};
