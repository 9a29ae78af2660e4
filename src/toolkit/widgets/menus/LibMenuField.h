#pragma once

#include "platform/interface/menus/BMenuField.h"
#include "platform/storage/FindDirectory.h"

/// A pop-up choice without a label, whose items are addressed by index or by label. Whatever names
/// an item that is not there does nothing and answers null, -1, false or "". Marking an item from
/// code sends nothing; choosing it with the mouse or the arrow keys sends its message.
class LibMenuField : public BMenuField {
public:
    /// A font size of 0 keeps the system's. A radio field shows its marked item.
    LibMenuField(BRect frame, const char* name, int32 fontSize = 0, bool radio = true);

    /// Takes the message over; index -1 appends. A radio field marks its first item.
    void Add(const char* label, BMessage* message = nullptr, int32 index = -1);
    void AddSeparatorItem();
    /// Refills the menu with a field's strings, and keeps the marked label if it is among them.
    /// Without that field nothing changes.
    void SetTo(const BMessage* message, const char* field, uint32 command);
    void Clear();
    /// The caller takes the item over.
    [[nodiscard]] BMenuItem* RemoveItem(int32 index);
    /// Deletes the item.
    bool RemoveItem(const char* label);
    void Replace(const char* oldLabel, const char* newLabel);
    void SetBitmap(const char* label, const char* resourceName);

    /// Separators count.
    int32 CountItems() const;
    BMenuItem* ItemAt(int32 index) const;
    int32 IndexOf(const char* label) const;
    bool InMenu(const char* label) const;

    void SetItem(int32 index);
    /// Marks the item with this label. An unknown label changes nothing.
    virtual void SetText(const char* label);
    const char* Text() const;
    int32 CurrentSelection() const;
    bool IsMarked(const char* label) const;
    void SetMarked(const char* label, bool marked);
    void ToggleMarked(const char* label);
    void MarkFirstEnabled();

    bool IsItemEnabled(int32 index) const;
    bool IsItemEnabled(const char* label) const;
    void SetEnableItem(int32 index, bool enabled);
    void SetEnableItem(const char* label, bool enabled);
    void SetEnableAll(bool enabled);

    /// The messages name no folder: the receiver reads `Text()`.
    void AddStdFolders(bool withSystem, uint32 command);
    void AddStdFolder(directory_which which, uint32 command);

    /// The messages carry "encoding".
    void AddEncodingChoices(uint32 command);
    void AddEncodingItem(const char* name, int32 encoding, uint32 command);
    void SetEncodingSelection(int32 encoding);
    int32 CurrentEncodingSelected() const;

    void KeyDown(const char* bytes, int32 numBytes) override;

private:
    void ChooseByKey(char key);
};
