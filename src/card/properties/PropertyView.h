#pragma once

#include "platform/interface/BView.h"

class LibEditEntry;

/// A page of the `PropertyEditorWindow`: the settings of one type of property.
class PropertyView : public BView {
public:
    PropertyView(BRect frame, const char* name);

    virtual void SetProperty(const BMessage& settings) {}
    /// Adds the settings that are shown. False, with nothing added, when they are unacceptable.
    virtual bool GetProperty(BMessage& settings) { return false; }

protected:
    /// Takes the entry over.
    void AddEntry(LibEditEntry* entry, const char* frameName, const char* label, float labelWidth);
};
