#pragma once

class entry_ref;
class pimObjects;
class pimTranslator;

/// Brings imported records into the open data file and the main window. The operations run on
/// their caller's thread and lock the main window, so the caller must not hold the store lock.
class ImportTarget {
public:
    /// False when the user stopped the import.
    virtual bool ImportContact(pimTranslator* translator, const entry_ref& file,
                               bool showProgress) = 0;
    virtual bool ImportEvent(pimTranslator* translator, const entry_ref& file,
                             bool showProgress) = 0;
    /// Takes the events out of the list.
    virtual void AddNewEvents(pimObjects& events) = 0;

protected:
    ~ImportTarget() = default;
};
