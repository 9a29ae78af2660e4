#pragma once

#include "foundation/text/LibString.h"
#include "model/store/ContactData.h"

#include <unordered_map>
#include <vector>

struct FormatContext;
class SharedData;

/// What reading one file adds to the shared lists. When it ends, each list that has changed is
/// stored and announced once, so the records never refer to something that the file lacks; while
/// a `HeldLists` lives, that is left to the hold. It lives under the store lock.
class ImportRun {
public:
    explicit ImportRun(const FormatContext& context) : m_context(context) {}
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
    const FormatContext& m_context;
    std::unordered_map<LibString, uint32> m_groups;
    std::vector<SharedData*> m_changed;
};

/// Holds back what reading files adds to the shared lists, for records that may never be
/// imported. When it ends, the lists return to what they were when it began, unless `Keep` was
/// called: then each changed list is stored and announced. It keeps the store lock all its life,
/// so nobody else sees the held lists. Holds do not nest.
class HeldLists {
public:
    explicit HeldLists(const FormatContext& context);
    ~HeldLists();
    HeldLists(const HeldLists&) = delete;
    HeldLists& operator=(const HeldLists&) = delete;

    void Keep() { m_keep = true; }

private:
    friend class ImportRun;
    struct Saved;

    /// Null when nothing is held.
    static inline HeldLists* s_current = nullptr;

    void Changed(SharedData& settings);

    const ContactData m_lock;
    const FormatContext& m_context;
    std::vector<Saved> m_saved;
    bool m_keep = false;
};
