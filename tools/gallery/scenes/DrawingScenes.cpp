/*
 * Draws two sheets for checking by eye: the programs' stored pictures, and a sampler of themed
 * controls, shapes, blending and text. PictureSheet loads its bitmaps once, when it is made, and
 * only lays them out when drawn. Sampler keeps no data, so the same drawing code serves a window
 * and a printed page. The drawing scene uses it both ways, then reads the finished PDF back to
 * save its first page as a picture and as a description.
 */
#include "Gallery.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BPrintJob.h"
#include "platform/interface/Icons.h"
#include "platform/interface/Theme.h"
#include "platform/storage/BResources.h"
#include "support/TestPaths.h"
#include "support/driver/PrintDriver.h"

namespace {

/// Every picture of both programs with its name: small ones in a grid, large ones below.
class PictureSheet : public BView {
public:
    PictureSheet() : BView({0, 0, 1039, 659}, "pictures", B_FOLLOW_ALL, B_WILL_DRAW) {
        SetViewColor(theme::kPanel);
        Load(nullptr);
        // The container is found by the program's name, and the program need not be built.
        const std::string admin = HomePath("TidewaterAdmin");
        // The program is an empty file, with the real resources beside it under the same name plus
        // ".resources". Both must be there before Load looks for them.
        WriteFile(admin, "");
        WriteFile(admin + ".resources", ReadFile(BuildPath("bin/TidewaterAdmin.resources")));
        Load(admin.c_str());
    }

    void Draw(BRect) override {
        constexpr int kColumns = 5;
        int small = 0;
        BPoint large(16, 445);
        for (const auto& [name, bitmap] : m_pictures) {
            const BRect bounds = bitmap->Bounds();
            // A width in coordinates is one less than in pixels: a bitmap 32 pixels wide gives 31,
            // so large icons still go into the grid.
            if (bounds.IntegerWidth() > B_LARGE_ICON) {
                DrawBitmap(bitmap.get(), large);
                large.x += bounds.Width() + 16;
                // Large pictures are not counted in small, so they leave no gaps in the grid.
                continue;
            }
            // The eighth small picture has small at 7, which is column 2 and row 1, so its middle
            // is at (438, 45). Bitmaps are centred there, so different sizes line up.
            const BPoint middle(28 + small % kColumns * 205, 20 + small / kColumns * 25);
            DrawBitmap(bitmap.get(), middle - BPoint(bounds.Width() / 2, bounds.Height() / 2));
            DrawString(name.c_str(), middle + BPoint(22, 4));
            ++small;
        }
    }

private:
    void Load(const char* program) {
        BResources resources;
        resources.SetTo(program);
        type_code type = 0;
        const char* name = nullptr;
        // Goes through the resources by index until there is none at that index; resources of
        // other types are passed over.
        for (int32 at = 0; resources.GetResourceInfo(at, &type, nullptr, &name, nullptr); ++at) {
            if (type == 'BBMP' || type == 'ICON' || type == 'MICN')
                m_pictures.emplace_back(name, LoadBitmapResource(resources, type, name));
        }
    }

    // Kept in loading order, which is also the order in which Draw fills the grid. The names are
    // copies, so they do not depend on the BResources they came from.
    std::vector<std::pair<std::string, std::unique_ptr<BBitmap>>> m_pictures;
};

class Sampler : public BView {
public:
    Sampler() : BView({0, 0, 459, 299}, "sampler", B_FOLLOW_ALL, B_WILL_DRAW) {
        SetViewColor(theme::kPanel);
    }

    void Draw(BRect) override {
        DrawStates();
        DrawShapes();
        DrawTexts();
    }

private:
    void DrawStates() {
        // Each entry names only the member it changes; the rest keep the defaults that
        // theme::State gives them.
        const std::pair<const char*, theme::State> states[] = {
            {"Normal", {}},
            {"Focused", {.focused = true}},
            {"Pressed", {.pressed = true}},
            {"Default", {.isDefault = true}},
            {"Disabled", {.enabled = false}},
        };
        BRect face(12, 12, 87, 33);
        for (const auto& [label, state] : states) {
            theme::DrawButtonFace(this, face, state);
            SetHighColor(theme::ButtonLabelColor(state));
            DrawString(label, BPoint(face.left + 18, theme::CenteredBaseline(this, face)));
            // The fill is 2 smaller on each side than the frame drawn next, so it stays within the
            // frame.
            EraseRect(face.OffsetByCopy(0, 30).InsetByCopy(2, 2),
                      state.enabled ? theme::kField : theme::kFieldDisabled);
            theme::DrawFieldFrame(this, face.OffsetByCopy(0, 30), state);
            for (const bool on : {false, true}) {
                // A bool counts as 0 or 1 here, so the marked box stands 18 to the right of the
                // empty one. The radio buttons are 40 further on: for the first face, boxes at 12
                // and 30, radio buttons at 52 and 70.
                const BRect mark = BRect(0, 0, 12, 12).OffsetToCopy(face.left + on * 18, 74);
                theme::DrawCheckBox(this, mark, on, state);
                theme::DrawRadioButton(this, mark.OffsetByCopy(40, 0), on, state);
            }
            face.OffsetBy(90, 0);
        }
    }

    void DrawShapes() {
        // Cells are 35 wide and start 45 apart, so cell 9 runs from 417 to 452, just inside the
        // view.
        const auto cell = [](int at) { return BRect(12, 104, 47, 139).OffsetByCopy(at * 45, 0); };
        SetHighColor(theme::kAccent);
        StrokeRect(cell(0));
        FillRect(cell(1), B_MIXED_COLORS);
        StrokeRoundRect(cell(2), 6, 6);
        FillEllipse(cell(3));
        StrokeArc(cell(4), 0, 270);
        FillTriangle(cell(5).LeftBottom(), cell(5).RightBottom(), cell(5).LeftTop());
        StrokeLine(cell(6).LeftTop(), cell(6).RightBottom());
        theme::DrawArrow(this, cell(7), theme::Direction::Down);

        BBitmap icon({0, 0, 31, 31}, B_RGBA32);
        GetProgramIcon(nullptr, &icon, B_LARGE_ICON);
        DrawBitmap(&icon, cell(8).LeftTop());
        // Puts the drawing state back when the function ends, so that blending does not carry over
        // into the texts.
        const SavedGraphicsState saved(this);
        SetDrawingMode(B_OP_BLEND);
        DrawBitmap(&icon, cell(9).LeftTop());
    }

    void DrawTexts() {
        const SavedGraphicsState saved(this);
        SetHighColor(theme::kText);
        BPoint baseline(36, 160);
        for (const float size : {8, 10, 12}) {
            for (const BFont* font : {be_plain_font, be_bold_font, be_fixed_font}) {
                SetFont(font);
                SetFontSize(size);
                DrawString("Zoë Fairweather, 12 Harbour Quay, (555) 010-4477", baseline);
                // Lines are 13, 15 and 17 apart for the three sizes. From 160 the ninth baseline
                // falls at 278, above the view's bottom at 299.
                baseline.y += size + 5;
            }
        }
        // A copy, so that the shared bold font itself is not turned. The text runs upwards from
        // 260, in the margin left of the lines that start at 36.
        BFont upright(be_bold_font);
        upright.SetRotation(90);
        SetFont(&upright);
        DrawString("Turned on its side", BPoint(22, 260));
    }
};

} // namespace

SCENE(pictures) {
    const auto window = driver::ShowInWindow(new PictureSheet);
    gallery::Save(window.get());
}

SCENE(drawing) {
    const auto window = driver::ShowInWindow(new Sampler);
    gallery::Save(window.get());

    const std::string pdf = HomePath("sampler.pdf");
    BPrintJob job("Sampler");
    // Each answer is set up before the call that opens its dialog, because that call does not
    // return until the dialog is answered.
    driver::AnswerPageSetup(420, 595, true);
    job.ConfigPage();
    driver::AnswerPrintToFile(pdf);
    job.ConfigJob();
    job.BeginJob();
    // A second sampler that is in no window, so it can live on the stack; the job does the
    // drawing.
    Sampler sampler;
    job.DrawView(&sampler, sampler.Bounds(), job.PrintableRect().LeftTop());
    job.CommitJob();
    // Read only after the job is committed, when the file is complete.
    driver::SavePdfPage(pdf, 1, gallery::PicturePath("printed"));
    gallery::SaveDescription(driver::DescribePdfPage(pdf, 1), "printed");
}
