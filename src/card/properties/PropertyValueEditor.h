#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/BRect.h"

class BView;
class LibEditEntry;
class LibMenuField;
class pimProperty;
struct WindowContext;

/// The field that suits a property's type, showing its value. It owns the view, which must have
/// left its parent before the editor goes.
class PropertyValueEditor {
public:
    /// Shows and writes the value in the formats of `context`, which outlives the editor.
    PropertyValueEditor(const WindowContext& context, const pimProperty& property, BRect frame,
                        float fontSize);
    ~PropertyValueEditor();
    PropertyValueEditor(const PropertyValueEditor&) = delete;
    PropertyValueEditor& operator=(const PropertyValueEditor&) = delete;

    /// Null for a property without a type.
    BView* View() const;
    bool IsTouched() const { return m_shownText != Text(); }
    /// A value that the user left untouched stays as it was, even when it is empty, no date or
    /// not among the choices. A number is written anew with the places that it has now.
    void Commit(pimProperty& property) const;

private:
    const char* Text() const;

    const WindowContext& m_context;
    LibEditEntry* m_entry = nullptr;
    LibMenuField* m_menu = nullptr;
    LibString m_shownText;
};
