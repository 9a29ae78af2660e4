/*
 * Checks that typing in a text view draws no other view and hardly slows down in a long text.
 * MakeEditor builds the editor, and the driver shows it and clicks it before the keys arrive. One
 * limit counts the calls of Draw in the views around the editor, and the other compares typing in
 * 2,000 paragraphs with typing in 20.
 */
#include "Limit.h"

#include "platform/interface/text/BTextView.h"
#include "support/driver/Driver.h"

namespace {

const BRect kEditorFrame(0, 0, 399, 199);

class CountingView : public BView {
public:
    CountingView(BRect frame, int& draws)
        : BView(frame, "counting", B_FOLLOW_NONE, B_WILL_DRAW), m_draws(draws) {}

    void Draw(BRect) override { ++m_draws; }

private:
    // Several views share one counter, which has to outlive them.
    int& m_draws;
};

BTextView* MakeEditor(int paragraphs) {
    std::string text;
    for (int i = 0; i < paragraphs; ++i)
        text +=
            "Met at the harbour office to talk over the winter timetable and the new moorings.\n";
    auto* editor = new BTextView(kEditorFrame, "editor", kEditorFrame.InsetByCopy(3, 3));
    editor->SetText(text.c_str());
    return editor;
}

double SecondsToType(int paragraphs) {
    BTextView* editor = MakeEditor(paragraphs);
    const auto window = driver::ShowInWindow(editor);
    driver::Click(editor);
    return ThreadSeconds([&] {
        driver::Change(window.get(), [&] {
            // Each x is removed by the backspace after it, so the text keeps its length.
            for (int i = 0; i < 200; ++i) {
                editor->KeyDown(i % 2 ? "\b" : "x", 1);
                window->UpdateIfNeeded();
            }
        });
    });
}

} // namespace

LIMIT(other_views_drawn_while_typing, 0) {
    int draws = 0;
    auto* form = new CountingView(BRect(0, 0, 499, 299), draws);
    BTextView* editor = MakeEditor(3);
    form->AddChild(editor);
    form->AddChild(new CountingView(BRect(400, 0, 499, 199), draws));
    const auto window = driver::ShowInWindow(form);
    driver::Click(editor);
    // Drawing done while the window was shown and clicked does not count.
    draws = 0;
    driver::Type("Bring the tide tables.\n");
    return draws;
}

LIMIT(typing_in_long_text_over_short, 2) {
    return SecondsToType(2000) / SecondsToType(20);
}
