#pragma once

#include "foundation/text/LibString.h"

#include <unordered_map>
#include <vector>

class SharedData;

/// What reading one file adds to the shared lists. When it ends, each list that has changed is
/// stored and announced once, so the records never refer to something that the file lacks.
/// It lives under the store lock.
class ImportRun {
public:
    ImportRun() = default;
    ~ImportRun();
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;

    /// The group of exactly this name, which is created when it is missing. 0 for an empty name.
    uint32 GroupUid(const LibString& name);
    /// Adds a category that the list lacks, unless it is empty.
    void AddCategory(const LibString& category);
    /// For a list that the translator has changed itself.
    void Changed(SharedData& settings);

private:
    std::unordered_map<LibString, uint32> m_groups;
    std::vector<SharedData*> m_changed;
};
