/*
 * Runs a print job from its settings to the finished output. The dialogs or a stored message fill
 * the settings, and `BeginJob` builds a spool from them, so they must be set before it. `DrawView`
 * then sends a tree of views into the spool by redirecting their drawing, `SpoolPage` ends each
 * sheet, and `CommitJob` or `CancelJob` ends the job.
 */
#include "platform/interface/BPrintJob.h"

#include "platform/app/BMessage.h"
#include "platform/display/PrintDialogs.h"
#include "platform/display/PrintSpool.h"
#include "platform/interface/BView.h"
#include "platform/interface/ViewRedirection.h"

namespace {

void Print(BView* view, const PaintTarget& target, BRect rect) {
    const bool draws = view->Flags() & B_WILL_DRAW;
    view->RedirectDrawing(&target);
    if (draws)
        view->Draw(rect);
    // The parent's drawing may have moved or added children, so they are looked at only now.
    for (int32 index = 0; BView* child = view->ChildAt(index); ++index) {
        // Looking from the child itself leaves out its ancestors, so a view inside a hidden window
        // can still be printed.
        if (!child->IsHidden(child))
            Print(child, ChildTarget(target, child), child->Bounds());
    }
    if (draws)
        view->DrawAfterChildren(rect);
    // `target` may be a temporary of the caller, so the view must not keep its address after this
    // call.
    view->RedirectDrawing(nullptr);
}

} // namespace

BPrintJob::BPrintJob(const char* name)
    : m_name(name ? name : ""), m_settings(std::make_unique<PrintSettings>()) {}

BPrintJob::~BPrintJob() = default;

status_t BPrintJob::ConfigPage() {
    if (!PrintDialogs::Run(PrintDialogs::Kind::Page, m_name, *m_settings))
        return B_CANCELED;
    m_configured = true;
    return B_OK;
}

status_t BPrintJob::ConfigJob() {
    if (!PrintDialogs::Run(PrintDialogs::Kind::Job, m_name, *m_settings))
        return B_CANCELED;
    m_configured = true;
    return B_OK;
}

BMessage* BPrintJob::Settings() const {
    return m_configured ? new BMessage(m_settings->ToMessage()) : nullptr;
}

void BPrintJob::SetSettings(BMessage* settings) {
    // Owns the message from the start, so it is deleted on each way out.
    const std::unique_ptr<BMessage> owned(settings);
    if (!owned)
        return;
    *m_settings = PrintSettings::FromMessage(*owned);
    m_configured = true;
}

BRect BPrintJob::PaperRect() const {
    return m_settings->paper;
}

BRect BPrintJob::PrintableRect() const {
    return m_settings->printable;
}

int32 BPrintJob::FirstPage() const {
    return m_settings->firstPage;
}

int32 BPrintJob::LastPage() const {
    return m_settings->lastPage;
}

void BPrintJob::BeginJob() {
    m_spool = std::make_unique<PrintSpool>(m_name, *m_settings);
}

void BPrintJob::DrawView(BView* view, BRect rect, BPoint where) {
    // The shift brings the corner of `rect` to `where`: for a corner at (0, 200) and `where` (50,
    // 50) it is (50, -150).
    if (m_spool && view)
        Print(view, {m_spool.get(), where - rect.LeftTop(), rect.OffsetToCopy(where)}, rect);
}

void BPrintJob::SpoolPage() {
    if (m_spool)
        m_spool->EndSheet();
}

bool BPrintJob::CanContinue() const {
    return m_spool && m_spool->IsSound();
}

status_t BPrintJob::CommitJob() {
    // Moving the spool out ends the job even if delivery fails, so a second call gives
    // `B_NO_INIT`.
    const std::unique_ptr<PrintSpool> spool = std::move(m_spool);
    return spool ? spool->Deliver() : B_NO_INIT;
}

void BPrintJob::CancelJob() {
    m_spool.reset();
}
