#pragma once

#include "platform/app/BMessenger.h"
#include "toolkit/shell/LibWindow.h"

#include <memory>

class PropertyBooleanView;
class PropertyChoiceView;
class PropertyNumericView;
class PropertyTextView;
class PropertyView;
class SharedNumericData;
struct WindowContext;

constexpr uint32 MSG_PROPERTY_CONFIRM = 'cnfp';
constexpr uint32 MSG_PROPERTY_CANCEL = 'cnlp';

/// Edits the settings of one custom property, and posts them to its owner as the "data" of
/// `MSG_PROPERTY_CHANGED`. It hides, and is used again.
class PropertyEditorWindow : public LibWindow {
public:
    /// Numbers are shown in the format of `context`.
    explicit PropertyEditorWindow(const WindowContext& context);
    ~PropertyEditorWindow() override;

    // Any thread that does not hold the store lock may call these two.
    void SetOwner(BLooper* owner);
    void SetProperty(int16 type, const BMessage& settings);

    void Confirm();
    void Cancel();

    void MessageReceived(BMessage* message) override;

private:
    void DetachShownView();

    BMessenger m_owner;
    const SharedNumericData& m_numeric;
    BView* m_background;
    PropertyView* m_shownView = nullptr;
    std::unique_ptr<PropertyTextView> m_textView;
    std::unique_ptr<PropertyNumericView> m_numericView;
    std::unique_ptr<PropertyChoiceView> m_choiceView;
    std::unique_ptr<PropertyBooleanView> m_booleanView;
};
