#pragma once

#include "translators/text/pimTranslatorDelim.h"

class pimEvent;

/// Events as delimited text. EventFields.h has the data fields that a column can name.
class pimTranslatorDelimEvent : public pimTranslatorDelim {
public:
    pimTranslatorDelimEvent() : pimTranslatorDelim(kDelimEventFormat) {}

    /// Every field, after a line of their labels, as the export panel starts.
    void SetDefault() override;

    [[nodiscard]] status_t Export(pimObjects& records, const char* path,
                                  ProgressWin* progress) override;

protected:
    pimObject* CreateObject() override;
    void SetObject(pimObject* record, const LibString& text,
                   const pimTranslateColumn& column) override;
    void CompleteObject(pimObject* record) override;

private:
    LibString Value(const pimEvent& event, const pimTranslateColumn& column) const;

    /// Whether the record being read gives an end time; a blank cell gives none.
    bool m_endTimeSet = false;
};
