#pragma once

#include "platform/support/Types.h"

#include <memory>
#include <string>
#include <vector>

/// Answers for the page and print dialogs. Give them beforehand, in the order the dialogs will
/// open.
namespace driver {

/// A standard paper, by its upright size in points.
void AnswerPageSetup(int32 width = 612, int32 height = 792, bool landscape = false);
void AnswerPrintToFile(const std::string& pdfPath, int32 firstPage = 1, int32 lastPage = INT32_MAX);
/// Either dialog.
void CancelPrintDialog();

/// The text of a PDF in its layout, with a form feed after each page. Empty when there is no file.
std::string PdfText(const std::string& pdfPath);
/// The words of one page, counted from 1, each with its box in points, as plain text that a test
/// may compare with one kept beside it.
std::string DescribePdfPage(const std::string& pdfPath, int32 page);
/// What every print job draws while this lives, sheet by sheet, as plain text that a test may
/// compare with one kept beside it: each text with its baseline, font and colour, and each line,
/// rectangle, arc, polygon, fill and picture with its place in points on the sheet, in the order
/// they are drawn. What the clip hides wholly is left out, and what it cuts short says "cut".
class PrintedSheets {
public:
    PrintedSheets();
    ~PrintedSheets();
    PrintedSheets(const PrintedSheets&) = delete;
    PrintedSheets& operator=(const PrintedSheets&) = delete;

    /// The sheets that ended so far; a job that is cancelled may leave some.
    std::vector<std::string> Sheets() const;

private:
    struct Witness;

    std::unique_ptr<Witness> m_witness;
};

/// Saves one page, counted from 1, as a picture.
void SavePdfPage(const std::string& pdfPath, int32 page, const std::string& pngPath);

} // namespace driver
