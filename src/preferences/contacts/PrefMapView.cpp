/*
 * Edits the width, height and zoom of a map below a sample picture. The sizes are typed, so their
 * messages go to FinishEdit and their values make up Contents, while a move of the slider marks
 * the panel as changed directly. SetTo and SetFrom carry all three between the controls and the
 * settings.
 */
#include "preferences/contacts/PrefMapView.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/controls/BSlider.h"
#include "toolkit/Colors.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditInt.h"
#include "toolkit/shell/LibLayout.h"

namespace {

constexpr uint32 kWidthEdited = 'pwdt';
constexpr uint32 kHeightEdited = 'phgt';
constexpr uint32 kZoomMoved = 'pzom';

constexpr int kSmallestSize = 50;
// Zoom runs from 1 to this, and the slider gets as many hash marks, one for each level.
constexpr int32 kZoomLevels = 10;

} // namespace

PrefMapView::PrefMapView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.map, key, label),
      m_picture(qResources().GetBitmap("QF:MQ_IMAGE")),
      m_width(AddSize(67, "width", "Width", 800, kWidthEdited)),
      m_height(AddSize(175, "height", "Height", 600, kHeightEdited)),
      m_zoom(Adopt(new BSlider(LibRect(10, 106, 284, 50), "zoom", "Zoom", new BMessage(kZoomMoved),
                               1, kZoomLevels, B_TRIANGLE_THUMB))) {
    m_zoom->SetHashMarks(B_HASH_MARKS_BOTTOM);
    m_zoom->SetHashMarkCount(kZoomLevels);
    m_zoom->SetBarColor(medium_blue_color);
    m_zoom->SetLimitLabels("National", "Street Label");
    SetDefault();
}

// Defined here because deleting the picture needs the full BBitmap, which the header only
// declares.
PrefMapView::~PrefMapView() = default;

LibEditInt* PrefMapView::AddSize(float left, const char* name, const char* label, int maximum,
                                 uint32 command) {
    auto* entry = new LibEditInt({left, 80}, name, 3);
    entry->SetMinMax(kSmallestSize, maximum);
    entry->SetEditCommand(command);
    AddChild(new LibEditFrame(entry, LibString().Formatted("%s_frame", name), label, 55));
    return entry;
}

void PrefMapView::Draw(BRect updateRect) {
    BBox::Draw(updateRect);
    if (!m_picture)
        return;
    const BPoint corner(10, 18);
    DrawBitmap(m_picture.get(), corner);
    // The outline covers the picture's outermost pixels: bounds of (0, 0, 99, 49) become (10, 18,
    // 109, 67).
    StrokeRect(m_picture->Bounds().OffsetToCopy(corner));
}

void PrefMapView::MessageReceived(BMessage* message) {
    if (message->what == kWidthEdited || message->what == kHeightEdited)
        FinishEdit();
    else if (message->what == kZoomMoved)
        Dirty(true);
}

// The zoom is left out, as MessageReceived reports its changes itself.
LibString PrefMapView::Contents() const {
    return LibString().Formatted("%d %d", m_width->Value(), m_height->Value());
}

void PrefMapView::SetTo(SharedMapData& settings) {
    m_width->SetValue(settings.Width());
    m_height->SetValue(settings.Height());
    m_zoom->SetValue(settings.Zoom());
    NoteContents();
}

void PrefMapView::SetFrom(SharedMapData& settings) {
    settings.SetWidth(m_width->Value());
    settings.SetHeight(m_height->Value());
    settings.SetZoom(m_zoom->Value());
}
