#pragma once

#include "platform/interface/controls/BBox.h"

class SharedData;
struct FormatContext;

/// A panel: a box of controls that edits one settings object. Most panels get the loading and
/// saving operations from `SettingsPanel`. All run with the panel's window locked.
class LibPreferenceView : public BBox {
public:
    /// The key is the view's name, and also that of the settings object and its settings file.
    LibPreferenceView(const char* key, const char* label);

    /// Follows every reload, for the open file or for new files.
    virtual void DestinationChange(bool currentFile) {}
    /// Another panel was saved to the open file. A null key means that all may have changed.
    virtual void PanelSaved(const char* key) {}
    /// False refuses the save, after the panel has told the user why. The store is not locked.
    virtual bool Validate() { return true; }
    /// For a translator's panel, with the file that is about to be translated.
    virtual bool Validate(const char* path) { return true; }
    /// To the open file's settings object, under the store lock.
    virtual void Save() {}
    /// Shows the factory values, and saves nothing.
    virtual void SetDefault() {}
    /// From the open file's settings object, under the store lock.
    virtual void Restore() {}
    /// These two use the settings object's archive format, and leave the open file alone.
    virtual void Save(BMessage& archive) {}
    virtual void Restore(const BMessage& archive) {}
    virtual void SetEnabled(bool enabled) {}
    /// Takes in what is being typed, and marks the panel dirty if that changed a value. The window
    /// calls it before it looks whether there is anything to save.
    virtual void FinishEdit() {}
    /// Whether `FinishEdit` would change a value. The Save button is enabled for that too.
    virtual bool HasPendingEdit() const { return false; }

    /// The window hands over all its messages, so an unknown one must not be passed back to it.
    void MessageReceived(BMessage*) override {}

    bool IsDirty() const { return m_dirty; }
    void Dirty(bool dirty) { m_dirty = dirty; }

    /// Gives the panel its frame in a window. Unlike `ResizeTo`, it leaves the controls as they
    /// are.
    void PlaceIn(BRect area);

protected:
    /// Notifies the subscribers of a live settings object of `context`, except this panel's
    /// window, and stores the object through the context.
    void Publish(const FormatContext& context, const SharedData& settings) const;
    /// For `PanelSaved`: whether what it was told covers the panel with this key.
    static bool Concerns(const char* savedKey, const char* key);

    /// Adds a new view to the panel, which takes it over.
    template <typename View>
    View* Adopt(View* view) {
        AddChild(view);
        return view;
    }

private:
    bool m_dirty = false;
};
