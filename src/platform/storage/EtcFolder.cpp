/*
 * Copies the installed tree into a folder and leaves on each file it writes an attribute with the
 * hash of the contents. On a later run that hash tells an untouched copy, which may be renewed,
 * from an edited one.
 */
#include "platform/storage/EtcFolder.h"

#include "platform/storage/BDirectory.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/InstalledPrograms.h"

#include <mutex>
#include <sys/stat.h>

namespace {

constexpr char kInstalledFolder[] = "../share/tidewater-planner/etc";

// A hash of the contents that the copy was given.
constexpr char kSeedAttribute[] = "seed";

std::string Fingerprint(const std::string& contents) {
    return std::to_string(std::hash<std::string>()(contents));
}

bool NeedsSeeding(const BPath& copy, const std::string& installed) {
    const BNode node(copy.Path());
    if (node.InitCheck() != B_OK) {
        return true;
    }
    // Renewal needs both: the installed file differs from the seed, and the copy still matches it.
    // With seed 5 and installed 7, a copy hashing to 5 is replaced, but one hashing to 6 stays, as
    // does a copy without a seed.
    std::string seed;
    std::string contents;
    return node.ReadAttrString(kSeedAttribute, &seed) == B_OK && seed != Fingerprint(installed) &&
           LoadFile(copy.Path(), &contents) == B_OK && seed == Fingerprint(contents);
}

void SeedTree(const BPath& source, const BPath& target) {
    const BDirectory folder(source.Path());
    if (folder.InitCheck() == B_OK) {
        create_directory(target.Path(), ACCESSPERMS);
        for (const std::string& name : folder.EntryNames()) {
            SeedTree(BPath(source.Path(), name.c_str()), BPath(target.Path(), name.c_str()));
        }
        return;
    }
    std::string contents;
    if (LoadFile(source.Path(), &contents) == B_OK && NeedsSeeding(target, contents) &&
        ReplaceFile(target.Path(), contents) == B_OK) {
        // ReplaceFile carries the old seed over to the new file, so the new one must be written
        // afterwards.
        BNode(target.Path()).WriteAttrString(kSeedAttribute, Fingerprint(contents).c_str());
    }
}

} // namespace

void SeedEtcFolder(const BPath& folder) {
    static std::mutex lock;
    static auto& seededFrom = *new BPath;
    static auto& seededTo = *new BPath;

    const BPath installed(InstalledPrograms::Folder().Path(), kInstalledFolder);
    // Held while copying, so that a second caller waits for the finished tree.
    const std::lock_guard guard(lock);
    if (seededFrom != installed || seededTo != folder) {
        SeedTree(installed, folder);
        seededFrom = installed;
        seededTo = folder;
    }
}
