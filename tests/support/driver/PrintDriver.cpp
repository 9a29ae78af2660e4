#include "support/driver/PrintDriver.h"

#include "platform/device/ChildProcess.h"
#include "platform/display/PrintDialogs.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"

#include <cstdio>
#include <regex>
#include <sstream>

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

std::string DescribePdfPage(const std::string& pdfPath, int32 page) {
    const std::string boxesPath = HomePath("printed-words.html");
    const std::string number = std::to_string(page);
    if (!ChildProcess::Run(
            {"pdftotext", "-q", "-bbox", "-f", number, "-l", number, pdfPath, boxesPath}))
        Fail("cannot read " + pdfPath);
    // Each word stands on a line of its own, as <word xMin=".." yMin=".." ...>text</word>.
    static const std::regex kPage(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    static const std::regex kWord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re");
    const auto tenth = [](const std::string& value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", std::stod(value));
        return std::string(text);
    };
    std::istringstream lines(ReadFile(boxesPath));
    std::string description;
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, match, kPage))
            description += "page " + tenth(match[1]) + " x " + tenth(match[2]) + "\n";
        else if (std::regex_search(line, match, kWord))
            description += "  word \"" + match[5].str() + "\" (" + tenth(match[1]) + "," +
                           tenth(match[2]) + ")-(" + tenth(match[3]) + "," + tenth(match[4]) +
                           ")\n";
    }
    return description;
}

void SavePdfPage(const std::string& pdfPath, int32 page, const std::string& pngPath) {
    const std::string stem = pngPath.substr(0, pngPath.rfind(".png"));
    if (!ChildProcess::Run({"pdftoppm", "-png", "-r", "96", "-singlefile", "-f",
                            std::to_string(page), pdfPath, stem}))
        Fail("cannot render " + pdfPath);
}

} // namespace driver
