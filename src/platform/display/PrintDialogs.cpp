#include "platform/display/PrintDialogs.h"

#include "platform/display/DisplayThread.h"
#include "platform/interface/UserWait.h"

#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <deque>
#include <optional>

namespace PrintDialogs {

namespace {

/// Belongs to the display thread.
std::deque<Answer>& Answers() {
    static std::deque<Answer> answers;
    return answers;
}

std::unique_ptr<QDialog> MakeDialog(Kind kind, QPrinter& printer) {
    if (kind == Kind::Page)
        return std::make_unique<QPageSetupDialog>(&printer);
    auto dialog = std::make_unique<QPrintDialog>(&printer);
    dialog->setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange |
                       QPrintDialog::PrintCollateCopies | QPrintDialog::PrintShowPageSize);
    return dialog;
}

void Press(QDialog& dialog, const QPrinter& printer, bool ok) {
    if (!ok)
        dialog.reject();
    else if (QFile::exists(printer.outputFileName()))
        dialog.done(QDialog::Accepted); // Nobody is there to confirm the overwriting.
    else
        dialog.accept();
}

/// Qt's page dialog writes its choices to the printer only at the end of `exec`, so that is how
/// both dialogs are run; jobs and input for other windows go on inside it.
std::optional<PrintSettings> Ask(Kind kind, const std::string& jobName, PrintSettings offered) {
    std::optional<bool> answer;
    if (!Answers().empty()) {
        answer = Answers().front()(offered);
        Answers().pop_front();
    }
    QPrinter printer;
    printer.setDocName(QString::fromStdString(jobName));
    offered.ApplyTo(printer);

    const std::unique_ptr<QDialog> dialog = MakeDialog(kind, printer);
    if (answer)
        QTimer::singleShot(0, dialog.get(), [&] { Press(*dialog, printer, *answer); });
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    PrintSettings chosen = PrintSettings::FromPrinter(printer);
    // The print dialog cannot show a paper of the user's own size, and silently takes another.
    if (kind == Kind::Job && offered.Layout().pageSize().id() == QPageSize::Custom)
        chosen.SetLayout(offered.Layout());
    return chosen;
}

} // namespace

bool Run(Kind kind, const std::string& jobName, PrintSettings& settings) {
    // A range or a number of copies is meant for one job only.
    PrintSettings offered = settings;
    offered.firstPage = offered.copies = 1;
    offered.lastPage = INT32_MAX;

    UserWait wait;
    const auto outcome = std::make_shared<std::optional<PrintSettings>>();
    DisplayThread::Post([=]() mutable {
        *outcome = Ask(kind, jobName, offered);
        wait.Finish(B_OK);
    });
    if (wait.Wait() != B_OK || !*outcome)
        return false;
    settings = **outcome;
    return true;
}

void QueueAnswer(Answer answer) {
    DisplayThread::Post([answer = std::move(answer)] { Answers().push_back(answer); });
}

} // namespace PrintDialogs
