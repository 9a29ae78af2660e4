#pragma once

#include "platform/interface/BView.h"

#include <array>

class BCheckBox;
class LibMenuButton;
class LibMenuField;

// The view's controls post these to the window.
constexpr uint32 MSG_SYNC_SET_TOGGLED = 'sygs';
/// With the int32 "index" of the field row.
constexpr uint32 MSG_SYNC_FIELD_KIND = 'ptpm';

/// The choices of a synchronization: which data sets take part, and which of the user's kinds each
/// address field of the handheld stands for. The window fills the menus of kinds.
class PalmSyncView : public BView {
public:
    static constexpr int32 kFieldCount = 8;
    /// The positions in a row's `choice` menu.
    enum FieldChoice : int32 { kPhone, kEmail };

    struct FieldRow {
        LibMenuButton* kind;
        LibMenuField* choice;
    };

    explicit PalmSyncView(BRect frame);

    bool HasAddresses() const;
    bool HasAnyDataSet() const;
    const FieldRow& Field(int32 index) const { return m_fields[static_cast<size_t>(index)]; }
    LibMenuButton* AddressKind() const { return m_addressKind; }

private:
    /// Adds a box that is headed by a ticked check box, and returns that.
    BCheckBox* AddSection(BRect frame, const char* boxName, int imageCount, const char* name,
                          const char* label);
    void AddFieldRows(BView* box);
    static void CreateOption(LibMenuField* menu, int32 index);

    BCheckBox* m_addresses;
    std::array<FieldRow, kFieldCount> m_fields = {};
    LibMenuButton* m_addressKind = nullptr;
    BCheckBox* m_datebook;
    BCheckBox* m_todo;
};
