/*
 * Runs the readers of XML and of help files. XmlTarget parses the input strictly and then
 * leniently, resolves the entities in the texts and writes out a copy of the document. HelpTarget
 * writes the input to a file, looks for its contents and shows its pages one after another in a
 * text view.
 */
#include "foundation/text/LibDataParser.h"
#include "foundation/xml/HelpParser.h"
#include "foundation/xml/xmlDocument.h"
#include "foundation/xml/xmlTag.h"
#include "fuzz/Targets.h"
#include "support/TestPaths.h"
#include "support/driver/RunningApplication.h"
#include "toolkit/widgets/entries/LibTextView.h"

namespace {

class XmlTarget : public FuzzTarget {
    void Run(const std::string& input) override {
        LibDataParser text;
        text.SetTo(input.c_str());
        for (const bool lenient : {false, true}) {
            xmlDocument document;
            document.SetIgnoreWhiteSpace(lenient);
            document.SetAutomaticIndentation(lenient, 0, 1);
            if (lenient) {
                document.SetParseOptions(xmlDocument::kAnyCase | xmlDocument::kDeclarationOptional |
                                         xmlDocument::kAllowPredefinedEntities);
            }
            document.Parse(text);
            // There may be no root after a failed parse. The copying and writing below are done
            // even then.
            if (const xmlElement* root = document.GetRootElement())
                ResolveTexts(*root);
            LibString written;
            xmlDocument(document).WriteTo(written);
        }
    }

    // Goes down through all levels, but leaves out the contents of the element that it is first
    // given.
    static void ResolveTexts(const xmlElement& element) {
        for (xmlElement* child : element.Children()) {
            LibString contents = child->Contents();
            child->ResolveEntities(contents);
            ResolveTexts(*child);
        }
    }
};

class HelpTarget : public FuzzTarget {
    void Run(const std::string& input) override {
        WriteFile(m_path, input);
        HelpParser parser(m_path.c_str());
        xmlTag contents;
        parser.FindTag("CONTENTS", contents);
        // The search for the contents may have passed pages, so the search for those starts again
        // at the top.
        parser.Rewind();
        // page is used again for each find and has to be cleared in between.
        for (xmlTag page; parser.FindTag("PAGE", page); page.Clear()) {
            m_view.SetText("");
            m_view.SetXml(page);
        }
    }

    const std::string m_path = HomePath("help");
    // Declared before the view, so that the application is there first and goes last.
    const driver::RunningApplication m_application;
    LibTextView m_view{BRect(0, 0, 300, 200), "page"};
};

} // namespace

std::unique_ptr<FuzzTarget> MakeXmlTarget() {
    return std::make_unique<XmlTarget>();
}

std::unique_ptr<FuzzTarget> MakeHelpTarget() {
    return std::make_unique<HelpTarget>();
}
