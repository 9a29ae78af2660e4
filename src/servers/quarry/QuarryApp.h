#pragma once

#include "platform/app/BApplication.h"
#include "servers/quarry/DataFile.h"
#include "servers/quarry/Subscribers.h"
#include "servers/quarry/SystemWatcher.h"

#include <memory>
#include <optional>

/// The database server: holds one data file and answers requests in the order they arrive.
/// A sender that waits gets the outcome as "status"; otherwise failures go to the subscribers.
/// The program that opened the file is its one writer: until it closes the file, unsubscribes or
/// ends, the file requests of any other are refused, and the file is closed when it leaves.
class QuarryApp : public BApplication {
public:
    QuarryApp();

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override;
    void Pulse() override;

private:
    /// The file as it was held before it was opened again to be checked, with its writer and
    /// saving state, and without the changes that the new open took over meanwhile.
    struct HeldBefore {
        std::unique_ptr<DataFile> file;
        team_id writer = -1;
        bool savingFailed = false;
        bigtime_t pulseRate = 0;
    };

    /// Empty for a message that is no request. `ready` is left null, or set to a whole reply that
    /// is to be sent in place of `reply` as it is.
    std::optional<status_t> Serve(const BMessage& request, BMessage& reply, const BMessage*& ready);

    status_t Open(const BMessage& request, BMessage& reply);
    /// After the reply to an open.
    void GetReadyForRequests();
    /// Waits for the checks of a file that was opened before them. A file that fails them is let
    /// go of as it is, and the server holds again what it held before that open.
    status_t FinishCheck();
    /// Once the checks of a file that was opened before them have found it sound, when that open
    /// asked for a backup.
    void StartBackupAfterCheck();
    /// Takes back the changes that the file which failed took over.
    void RestoreHeld(HeldBefore before);
    status_t Close();
    status_t Change(const BMessage& request);
    status_t ChangeRecord(const BMessage& request, int32 index);
    status_t Commit();
    status_t Obtain(const BMessage& request, BMessage& reply, const BMessage*& ready);
    status_t GetStatistics(BMessage& reply);
    status_t GetPath(BMessage& reply);
    status_t Defragment();
    status_t CopyTo(const BMessage& request);

    void FollowMove();
    void ReportFailure(uint32 request, status_t status);
    /// Whether another program than the sender has the file open.
    bool HeldByAnother(const BMessage& request) const;
    status_t RefuseToAnother(const BMessage& request);
    void CloseAfterWriter(team_id team);
    /// A batch is saved whole or not at all: the part of it that came before its writer ended,
    /// or before this server quits, is dropped.
    void DropUnfinishedBatch();
    void ResetPulse();

    std::unique_ptr<DataFile> m_file;
    team_id m_writer = -1; ///< The program that opened the file; -1 once it has left.
    Subscribers m_subscribers;
    SystemWatcher m_watcher{*this};
    bigtime_t m_lastChange = 0;
    /// Subscribers are told when saving stops working, not at each further attempt.
    bool m_savingFailed = false;
    /// Changes marked "batch" have come, and the commit that ends them has not.
    bool m_batchOpen = false;
    /// Nothing else waited when that batch began, so that it can be dropped alone.
    bool m_batchAlone = false;
    /// Of the file opened last.
    status_t m_checkOutcome = B_OK;
    bool m_backupAfterCheck = false;
    /// Only while the checks of the same file run.
    std::optional<HeldBefore> m_heldBeforeCheck;
};
