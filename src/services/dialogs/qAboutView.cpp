/*
 * Paints a background picture with text labels over it and places two links on top as child views.
 * The constructor loads the picture, prepares the labels once and adds the links; Draw then only
 * repeats the painting from these members. Without a picture the labels and links are still there,
 * on the panel colour.
 */
#include "services/dialogs/qAboutView.h"

#include "foundation/files/LibAppInfo.h"
#include "foundation/files/qResources.h"
#include "foundation/time/LocalClock.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/labels/WebLinkStringView.h"

namespace {

/// Of the part of the picture on which the links lie.
constexpr rgb_color kLinkBackground{246, 249, 254};

} // namespace

qAboutView::qAboutView(BRect frame) : BView(frame, "qAboutView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);
    const qResources resources;
    // Has to be loaded before AddLink runs, which picks the background of a link by whether there
    // is a picture.
    m_picture.reset(resources.GetBitmap("QF:ABOUT_IMAGE"));
    AddLabels();

    const LibString support = resources.GetString("QF:SUPPORT_EMAIL");
    AddLink(60, "web", resources.GetString("QF:WEB_HOST"), resources.GetString("QF:WEB_URL"),
            WebLinkStringView::kWeb);
    AddLink(115, "mail", support, support, WebLinkStringView::kEmail);
}

// The header only declares BBitmap, so the destructor must be generated where the type is
// complete.
qAboutView::~qAboutView() = default;

void qAboutView::AddLabels() {
    LibString notice;
    // tm_year counts from 1900, so 100 gives 2000.
    notice.Formatted("Copyright © %d Quillforge", LibLocalNow().tm_year + 1900);
    const struct {
        LibString text;
        BPoint origin;
        float size;
        rgb_color color;
        bool shadow;
        alignment align;
    } labels[] = {
        {"Quillforge", {235, 170}, 24, green_color, true, B_ALIGN_CENTER},
        {"Tidewater Planner", {37, 28}, 28, pale_yellow_color, true, B_ALIGN_LEFT},
        {LibGetAppVersion(), {144, 190}, 18, white_color, true, B_ALIGN_RIGHT},
        {notice, {235, 195}, 10, black_color, false, B_ALIGN_CENTER},
        {"Web Site", {160, 55}, 10, black_color, false, B_ALIGN_LEFT},
        {"Support", {160, 110}, 10, black_color, false, B_ALIGN_LEFT},
    };
    for (const auto& [text, origin, size, color, shadow, align] : labels) {
        GLabel& label = m_labels.emplace_back(origin, size);
        label.SetText(text);
        label.SetColor(color);
        label.SetShadow(shadow);
        label.SetAlignment(align);
    }
}

void qAboutView::AddLink(float top, const char* name, const char* text, const char* link,
                         int kind) {
    // Tops of 60 and 115 put each link 5 below the origin of its caption, at 55 and 110.
    auto* view = new WebLinkStringView(LibRect(170, top, 150, 15), name, text, link, kind, 10);
    if (m_picture)
        view->SetViewColor(kLinkBackground);
    AddChild(view);
}

void qAboutView::Draw(BRect) {
    if (m_picture)
        DrawBitmap(m_picture.get(), BPoint(0, 0));
    for (GLabel& label : m_labels)
        label.Draw(this);
}
