#include "card/properties/PropertyEditorWindow.h"

#include "card/properties/PropertyBooleanView.h"
#include "card/properties/PropertyChoiceView.h"
#include "card/properties/PropertyNumericView.h"
#include "card/properties/PropertyTextView.h"
#include "model/Commands.h"
#include "model/context/WindowContext.h"
#include "model/records/pimProperty.h"
#include "model/settings/formats/SharedNumericData.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/support/BAutolock.h"

#include <cstdio>
#include <utility>

namespace {

char DecimalSeparator(const SharedNumericData& settings) {
    const ContactData lock;
    return settings.Format().GetDecimal();
}

} // namespace

PropertyEditorWindow::PropertyEditorWindow(const WindowContext& context)
    : LibWindow(BRect(0, 0, 180, 155), "property_editor", B_TITLED_WINDOW_LOOK,
                B_MODAL_APP_WINDOW_FEEL, B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE),
      m_numeric(context.numeric),
      m_background(new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW)) {
    SetTitle("Properties");
    m_background->SetViewColor(theme::kPanel);
    AddChild(m_background);

    BRect page = Bounds();
    page.bottom -= 38;
    m_textView = std::make_unique<PropertyTextView>(page);
    m_numericView = std::make_unique<PropertyNumericView>(page);
    m_choiceView = std::make_unique<PropertyChoiceView>(page);
    m_booleanView = std::make_unique<PropertyBooleanView>(page);

    BRect button(0, 0, 55, 20);
    button.OffsetTo(Bounds().right - 60, Bounds().bottom - 30);
    m_background->AddChild(
        new BButton(button, "confirm", "OK", new BMessage(MSG_PROPERTY_CONFIRM)));
    button.OffsetBy(-60, 0);
    m_background->AddChild(
        new BButton(button, "cancel", "Cancel", new BMessage(MSG_PROPERTY_CANCEL)));
}

PropertyEditorWindow::~PropertyEditorWindow() {
    DetachShownView();
}

void PropertyEditorWindow::DetachShownView() {
    if (m_shownView)
        m_background->RemoveChild(std::exchange(m_shownView, nullptr));
}

void PropertyEditorWindow::SetOwner(BLooper* owner) {
    const BAutolock lock(this);
    m_owner = owner ? BMessenger(owner) : BMessenger();
}

void PropertyEditorWindow::SetProperty(int16 type, const BMessage& settings) {
    const BAutolock lock(this);
    DetachShownView();
    const auto show = [&](PropertyView* view, const char* title) {
        SetTitle(title);
        view->SetProperty(settings);
        m_background->AddChild(view);
        m_shownView = view;
    };

    switch (type) {
    case pimProperty::kText:
        return show(m_textView.get(), "Text Properties");
    case pimProperty::kNumeric:
        m_numericView->SetDecimalSeparator(DecimalSeparator(m_numeric));
        return show(m_numericView.get(), "Numeric Properties");
    case pimProperty::kBoolean:
        return show(m_booleanView.get(), "Boolean Properties");
    case pimProperty::kChoice:
        return show(m_choiceView.get(), "Choice Properties");
    default:
        break;
    }
}

void PropertyEditorWindow::Confirm() {
    if (m_shownView) {
        BMessage settings;
        if (!m_shownView->GetProperty(settings))
            return;
        BMessage result(MSG_PROPERTY_CHANGED);
        result.AddMessage("data", &settings);
        if (m_owner.SendMessage(&result) != B_OK)
            std::fputs("No owner set\n", stderr);
    }
    Hide();
}

void PropertyEditorWindow::Cancel() {
    Hide();
}

void PropertyEditorWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_PROPERTY_CONFIRM:
        return Confirm();
    case MSG_PROPERTY_CANCEL:
        return Cancel();
    default:
        LibWindow::MessageReceived(message);
    }
}
