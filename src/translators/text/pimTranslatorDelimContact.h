#pragma once

#include "translators/text/pimTranslatorDelim.h"

class pimContact;

/// Contacts as delimited text. ContactFields.h has the data fields that a column can name.
class pimTranslatorDelimContact : public pimTranslatorDelim {
public:
    pimTranslatorDelimContact() : pimTranslatorDelim(kDelimContactFormat) {}

    /// The fields that other programs read, under their labels.
    void SetDefault() override;

    [[nodiscard]] status_t Export(pimObjects& records, const char* path,
                                  ProgressWin* progress) override;

protected:
    pimObject* CreateObject() override;
    void SetObject(pimObject* record, const LibString& text,
                   const pimTranslateColumn& column) override;

private:
    LibString Value(const pimContact& contact, const pimTranslateColumn& column) const;
};
