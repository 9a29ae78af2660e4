#pragma once

#include "platform/interface/BView.h"

class LibEditEntry;
class LibEditInt;
class LibEditReal;
class LibTextView;

/// A page of the `PropertyEditorWindow`: the settings of one type of property.
class PropertyView : public BView {
public:
    PropertyView(BRect frame, const char* name);

    virtual void SetProperty(const BMessage& settings) {}
    /// Adds the settings that are shown. False, with nothing added, when they are unacceptable.
    virtual bool GetProperty(BMessage& settings) { return false; }

protected:
    /// Takes the entry over.
    template <typename Entry>
    Entry* AddEntry(Entry* entry, const char* frameName, const char* label, float labelWidth);
};

class PropertyTextView : public PropertyView {
public:
    explicit PropertyTextView(BRect frame);

    void SetProperty(const BMessage& settings) override;
    bool GetProperty(BMessage& settings) override;

private:
    LibEditInt* m_length;
};

class PropertyNumericView : public PropertyView {
public:
    explicit PropertyNumericView(BRect frame);

    void SetDecimalSeparator(char separator);
    void SetProperty(const BMessage& settings) override;
    bool GetProperty(BMessage& settings) override;

private:
    LibEditInt* m_places;
    LibEditEntry* m_prefix;
    LibEditEntry* m_suffix;
    LibEditReal* m_minimum;
    LibEditReal* m_maximum;
};

class PropertyBooleanView : public PropertyView {
public:
    explicit PropertyBooleanView(BRect frame);

    void SetProperty(const BMessage& settings) override;
    bool GetProperty(BMessage& settings) override;

private:
    LibEditEntry* m_on;
    LibEditEntry* m_off;
};

/// One choice a line.
class PropertyChoiceView : public PropertyView {
public:
    explicit PropertyChoiceView(BRect frame);

    void SetProperty(const BMessage& settings) override;
    bool GetProperty(BMessage& settings) override;

private:
    LibTextView* m_choices;
};
