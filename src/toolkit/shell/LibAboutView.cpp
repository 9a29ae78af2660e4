#include "toolkit/shell/LibAboutView.h"

#include "foundation/files/qResources.h"
#include "foundation/time/LibDate.h"
#include "platform/interface/Theme.h"
#include "toolkit/widgets/labels/WebLinkStringView.h"

#include <algorithm>

namespace {

constexpr float kHeadingSize = 36;
constexpr float kTextSize = 12;
constexpr int32 kLinkSize = 10;
constexpr const char* kMaker = "Quillforge";
constexpr rgb_color kMakerColor{0, 99, 0};
constexpr int kFirstYear = 2001;
/// The lines stretch with the view, so that a long name is never cut off.
constexpr uint32 kLineResizing = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP;

} // namespace

LibAboutView::LibAboutView(BRect frame)
    : BView(frame, "about_view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    m_appName = AddLine("app_name", 10, 45, kHeadingSize);
    m_version = AddLine("version", 45, 60, kTextSize);
    m_releaseDate = AddLine("rel_date", 60, 75, kTextSize);

    m_maker = AddLine("company", 76, 114, kHeadingSize);
    m_maker->SetFont(be_bold_font);
    m_maker->SetFontSize(kHeadingSize);
    m_maker->SetHighColor(kMakerColor);
    m_maker->SetText(kMaker);

    const qResources resources;
    AddLink(LineFrame(115, 130).InsetByCopy(kMargin, 0), "url", resources.GetString("QF:WEB_HOST"),
            resources.GetString("QF:WEB_URL"), WebLinkStringView::kWeb);
    AddLine("copyright", 135, 150, kTextSize)
        ->SetText(LibString().Formatted("© %d-%d %s", kFirstYear, LibDate().GetYear(), kMaker));
    const LibString address = resources.GetString("QF:SUPPORT_EMAIL");
    AddLink(LineFrame(155, 170), "email", LibString().Formatted("e-mail: %s", address.String()),
            address, WebLinkStringView::kEmail);
}

void LibAboutView::SetAppName(const char* name) {
    m_appName->SetText(name);
}

void LibAboutView::SetVersion(const char* version) {
    m_version->SetText(LibString().Formatted("Version: %s", version));
}

void LibAboutView::SetReleaseDate(const char* date) {
    m_releaseDate->SetText(LibString().Formatted("%s: %s", "Released", date));
}

float LibAboutView::WidestString() const {
    float widest = 0;
    for (const BStringView* line : {m_appName, m_version, m_releaseDate, m_maker})
        widest = std::max(widest, line->StringWidth(line->Text()));
    return widest;
}

BRect LibAboutView::LineFrame(float top, float bottom) const {
    return {kMargin, top, Bounds().right - kMargin, bottom};
}

BStringView* LibAboutView::AddLine(const char* name, float top, float bottom, float fontSize) {
    auto* line = new BStringView(LineFrame(top, bottom), name, "", kLineResizing);
    line->SetAlignment(B_ALIGN_CENTER);
    line->SetFontSize(fontSize);
    AddChild(line);
    return line;
}

void LibAboutView::AddLink(BRect frame, const char* name, const char* text, const char* link,
                           int kind) {
    auto* line =
        new WebLinkStringView(frame, name, text, link, kind, kLinkSize, kLineResizing, B_WILL_DRAW);
    line->SetAlignment(B_ALIGN_CENTER);
    AddChild(line);
}
