#pragma once

#include "platform/interface/lists/BListView.h"
#include "platform/storage/entry_ref.h"

#include <ctime>
#include <vector>

class BRefFilter;

/// A file or folder, with its size and date.
class FolderListItem : public BListItem {
public:
    FolderListItem(entry_ref ref, const struct stat& info);

    const entry_ref& Ref() const { return m_ref; }
    /// True also for a link to a folder.
    bool IsFolder() const { return m_isFolder; }

    void Update(BView* owner, const BFont* font) override;
    void DrawItem(BView* owner, BRect frame, bool complete) override;

private:
    void DrawIcon(BView* owner, BPoint leftTop) const;

    entry_ref m_ref;
    bool m_isFolder;
    off_t m_size;
    time_t m_modified;
};

/// What a folder holds, folders first.
class FolderList : public BListView {
public:
    FolderList(BRect frame, list_view_type type);
    ~FolderList() override;

    void Load(const entry_ref& folder, BRefFilter* filter, bool withHidden);
    std::vector<const FolderListItem*> Selection() const;

private:
    std::vector<std::unique_ptr<FolderListItem>> m_entries;
};
