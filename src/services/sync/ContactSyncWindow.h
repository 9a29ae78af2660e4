#pragma once

#include "foundation/text/LibString.h"
#include "model/context/WindowContext.h"
#include "toolkit/shell/LibWindow.h"

class BButton;
class BStringView;
class LibMenuButton;
class LibMenuField;
class LibPictureButton;
class PalmSyncView;
class pimEmailAccountList;
class pimPhoneLocaleList;
class pimPropertyList;

constexpr uint32 MSG_SYNC_CHECK_PORT = 'ckpm';
constexpr uint32 MSG_SYNC_CANCEL = 'ctpm';
constexpr uint32 MSG_SYNC_PURGE = 'prgd';

/// Where the user prepares an exchange with a handheld on a serial port, and purges the handheld's
/// marks from the records. The exchange itself is the work of an engine that this program does not
/// have; the public operations are that engine's, for any thread that is without the store lock.
class ContactSyncWindow : public LibWindow {
public:
    /// The positions of the marked items of a field row; -1 where there is none.
    struct FieldState {
        int32 choice;
        int32 kind;
        bool operator==(const FieldState&) const = default;
    };

    /// Offers the kinds of `context`, and purges and saves its records.
    explicit ContactSyncWindow(const WindowContext& context);

    /// The port that the last check or transaction is to use.
    LibString DevicePath();
    void CheckPalmPort();
    /// The handheld has answered. None of the message's fields is read.
    void SetUserData(BMessage* information);
    void UpdateSelection();
    /// The transaction has begun, or has been given up: either way it is too late to cancel.
    void RunPalm(BMessage& transaction);
    void CancelTransaction();
    /// The data file's record of the last synchronization; empty when it has none.
    static BMessage SetDefaults();
    /// The archive gains nothing, since no mapping is stored.
    FieldState AddState(int32 index, BMessage& archive);

    // For the menus of a field row. The caller holds the window's lock and the store lock.
    static void SetChoices(LibMenuField* menu, const BMessage* message, const char* field);
    static void SetEmail(LibMenuButton* menu, const pimEmailAccountList& kinds);
    static void SetPhone(LibMenuButton* menu, const pimPhoneLocaleList& kinds);
    static void SetCustom(LibMenuButton* menu, const pimPropertyList& properties);

    void MessageReceived(BMessage* message) override;
    /// Only hides the window.
    bool QuitRequested() override;

private:
    // ContactSyncWindowLayout.cpp
    void AddHandheldBox(BView* panel);
    void AddButtons(BView* panel);

    void BuildDevicePath();
    void AdjustPhoneChoices(int32 index);
    FieldState StateOf(int32 index) const;
    /// The first field row whose kind a later row has too, or -1.
    int32 FindConflict() const;
    void Apply();
    void Cancel();
    void PurgeData();

    const WindowContext m_context;
    bool m_connected = false;
    LibString m_devicePath;
    LibMenuButton* m_portMenu = nullptr;
    LibMenuButton* m_userMenu = nullptr;
    LibPictureButton* m_checkButton = nullptr;
    PalmSyncView* m_settings = nullptr;
    BStringView* m_note = nullptr;
    LibPictureButton* m_cancelButton = nullptr;
    BButton* m_purgeButton = nullptr;
    BButton* m_syncButton = nullptr;
};
