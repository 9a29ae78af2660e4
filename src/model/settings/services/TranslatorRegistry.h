#pragma once

class BMessage;

/// What the store needs of the import and export formats, which lie above it: their settings.
class TranslatorRegistry {
public:
    virtual ~TranslatorRegistry() = default;

    /// Adds to what the message holds.
    virtual void Archive(BMessage& archive) const = 0;
    /// Settings that the message lacks stay as they are.
    virtual void Restore(const BMessage& archive) = 0;
    /// The factory settings of a new data file, which may name the file's kinds: the store's
    /// other settings are read before these.
    virtual void SetDefault() {}
    /// Applies what the user has chosen for single formats in new data files.
    virtual void RestoreUserDefaults() {}
};
