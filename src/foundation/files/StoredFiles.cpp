#include "foundation/files/StoredFiles.h"

#include "foundation/files/LibFile.h"
#include "foundation/files/LibFileTools.h"
#include "platform/storage/FileContents.h"

LibResult DeliverStoredFile(std::string_view bytes, const char* name, const char* destination,
                            bool unzip, const char* failure) {
    BPath stored;
    LibUniqueName(stored, "zip");
    if (ReplaceFile(stored.Path(), bytes) != B_OK)
        return LibResult::Failure(LibString(failure));
    bool delivered = false;
    if (!unzip) {
        delivered = LibMove(stored.Path(), destination);
    } else if (LibUnzip(stored.Path())) {
        BPath temporary;
        BPath destinationFolder;
        stored.GetParent(&temporary);
        BPath(destination).GetParent(&destinationFolder);
        const BPath entry(temporary.Path(), name);
        // The name must not lead out of the temporary folder, nor be that folder.
        const bool isLeaf = std::string_view(name) == entry.Leaf();
        delivered = isLeaf && LibExists(entry.Path()) && entry != BPath(destination)
                        ? LibMove(entry.Path(), destination)
                        : destinationFolder == temporary && LibExists(destination);
    }
    LibUnlink(stored.Path());
    if (!delivered)
        return LibResult::Failure("%s could not be made from the stored %s", destination, name);
    Libmimeset(destination);
    return {};
}
