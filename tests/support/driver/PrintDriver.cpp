#include "support/driver/PrintDriver.h"

#include "platform/device/ChildProcess.h"
#include "platform/display/PrintDialogs.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"

namespace driver {

void AnswerPageSetup(int32 width, int32 height, bool landscape) {
    PrintDialogs::QueueAnswer([=](PrintSettings& settings) {
        settings.landscape = landscape;
        settings.paper = landscape ? BRect(0, 0, height, width) : BRect(0, 0, width, height);
        settings.printable = settings.paper.InsetByCopy(18, 18);
        return true;
    });
}

void AnswerPrintToFile(const std::string& pdfPath, int32 firstPage, int32 lastPage) {
    PrintDialogs::QueueAnswer([=](PrintSettings& settings) {
        settings.file = pdfPath;
        settings.firstPage = firstPage;
        settings.lastPage = lastPage;
        return true;
    });
}

void CancelPrintDialog() {
    PrintDialogs::QueueAnswer([](PrintSettings&) { return false; });
}

std::string PdfText(const std::string& pdfPath) {
    const std::string textPath = HomePath("printed.txt");
    const bool read = ChildProcess::Run({"pdftotext", "-q", "-layout", pdfPath, textPath});
    return read ? ReadFile(textPath) : "";
}

void SavePdfPage(const std::string& pdfPath, int32 page, const std::string& pngPath) {
    const std::string stem = pngPath.substr(0, pngPath.rfind(".png"));
    if (!ChildProcess::Run({"pdftoppm", "-png", "-r", "96", "-singlefile", "-f",
                            std::to_string(page), pdfPath, stem}))
        Fail("cannot render " + pdfPath);
}

} // namespace driver
