#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/lists/BListItem.h"
#include "platform/storage/BPath.h"

#include <memory>

class BMessage;
class LibBitmap;

/// A list row that shows a file's icon and its name or path.
class FileListItem : public BListItem {
public:
    /// The owner gives these their meaning. They are archived as one signed byte.
    enum FileType : int32 {};

    explicit FileListItem(bool indented = true, bool showFullPath = false);
    explicit FileListItem(const char* path, bool indented = true, bool showFullPath = false);
    /// Copies all but the truncate mode.
    FileListItem(const FileListItem& other, bool indented);
    ~FileListItem() override;

    void SetPath(const char* path);
    const BPath& Path() const { return m_path; }
    void SetType(FileType type) { m_type = type; }
    FileType Type() const { return m_type; }
    void SetShowFullPath(bool show);
    /// The next `Update` shortens the text. Mode 0, which is `B_TRUNCATE_END`, never does.
    void SetTruncateMode(uint32 mode);
    /// Undoes any shortening, as all setters of what is shown do.
    void SetDisplayText();
    const char* DisplayText() const { return m_text; }

    /// Starts a program, or opens a document as a double click on the desktop would.
    void Execute() const;

    virtual void Write(BMessage& archive) const;
    /// What the archive lacks stays as it is. The size and the times are not read back.
    virtual void Read(const BMessage& archive);

    void Update(BView* owner, const BFont* font) override;
    void DrawItem(BView* owner, BRect frame, bool complete = false) override;

private:
    float Indent() const;

    bool m_showFullPath;
    bool m_indented;
    std::unique_ptr<LibBitmap> m_icon;
    BPath m_path;
    FileType m_type{};
    LibString m_text;
    uint32 m_truncateMode = 0;
};
