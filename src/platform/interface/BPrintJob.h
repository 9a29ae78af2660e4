#pragma once

#include "platform/support/BRect.h"

#include <memory>
#include <string>

class BMessage;
class BView;
class PrintSpool;
struct PrintSettings;

/// Prints views on a printer or into a PDF file. One unit is one point, and (0, 0) is the corner of
/// the paper. Nothing comes out before `CommitJob`. Any one thread may use it.
class BPrintJob {
public:
    explicit BPrintJob(const char* name);
    /// Cancels a job that was not committed.
    ~BPrintJob();

    /// The system's page and print dialogs. Both wait for the user, and may give `B_CANCELED`.
    status_t ConfigPage();
    status_t ConfigJob();

    /// A new message, which the caller owns and may store. It holds "paper_rect" in whole points,
    /// "printable_rect" and "orientation" (0 is portrait). Null until there are settings.
    BMessage* Settings() const;
    /// Takes the message over.
    void SetSettings(BMessage* settings);

    BRect PaperRect() const;
    BRect PrintableRect() const;
    /// From 1. The last is `INT32_MAX` when all pages are wanted.
    int32 FirstPage() const;
    int32 LastPage() const;

    void BeginJob();
    /// Puts the view's `rect` on the sheet with its corner at `where`. `Draw` is called once for
    /// the view and for each shown view inside it, parents first. View colours are not printed.
    void DrawView(BView* view, BRect rect, BPoint where);
    /// Ends the sheet.
    void SpoolPage();
    /// False once the output has failed, and outside a job.
    bool CanContinue() const;
    /// Fails when the file could not be written or the printer refused. No sheets, no output.
    status_t CommitJob();
    void CancelJob();

private:
    std::string m_name;
    std::unique_ptr<PrintSettings> m_settings;
    bool m_configured = false;
    std::unique_ptr<PrintSpool> m_spool;
};
