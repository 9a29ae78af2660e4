#pragma once

#include "foundation/text/LibStringList.h"
#include "translators/text/PrefTransDelimView.h"

class BStringView;

/// Shows a file one record at a time, and lets the user assign its columns to data fields.
/// Columns count from 1 here, and 0 is none. A row's column is the number that its text opens with.
class PrefTransDelimImportView : public PrefTransDelimView {
public:
    using PrefTransDelimView::Restore;
    using PrefTransDelimView::Save;
    using PrefTransDelimView::Validate;

    ~PrefTransDelimImportView() override;

    void MessageReceived(BMessage* message) override;
    /// Shows the file, with nothing assigned. False when it does not exist.
    bool Validate(const char* path) override;
    void Save() override;
    void Restore() override;
    void Save(pimTranslatorDelim* translator) override;
    void Restore(pimTranslatorDelim* translator) override;

    /// Lists the kinds as they are now, and keeps the columns that the user has assigned.
    void RefreshFields();

protected:
    /// The guides lie with the files that come with the program.
    PrefTransDelimImportView(const FormatContext& context, const char* key, const char* label,
                             const char* guideFolder, const char* templateFolder);

    void AddField(int32 code, const char* name);
    /// Gives the translator the columns that the first line of the text names by their labels.
    /// False when it names none; then every row starts unassigned.
    virtual bool ProposeColumns(std::string_view text, pimTranslatorDelim& translator) const {
        return false;
    }
    virtual void SaveRow(pimTranslatorDelim& translator, int32 location, int32 code,
                         const char* name) const = 0;
    void DeliminatorSelected() override;

private:
    void FindRecords();
    void StepRecord(int32 step);
    void BuildValueList(const delimited::Fields& values);
    void UpdateAllValues();

    static int32 Column(const TableListItem& row);
    void UpdateValue(TableListItem& row, int32 column);
    void UpdateColumn(TableListItem* row, int32 step);
    void StepColumn(int32 step);
    void ItemSelected();
    TableListItem* FindRow(int32 code, const LibString& name) const;

    void BuildGuides();
    void GuideSelected();

    LibString m_guideFolder;
    LibMenuButton* m_guideMenu;
    LibPictureButton* m_previousColumn;
    LibPictureButton* m_nextColumn;
    LibPictureButton* m_previousRecord;
    LibPictureButton* m_nextRecord;
    BStringView* m_recordLabel;

    std::string m_text;
    /// Where each record begins in the text.
    std::vector<size_t> m_records;
    /// One numbered entry for each column. The table borrows it, and may append to it.
    LibStringList m_values;
    int32 m_currentRecord = -1;
    int32 m_columnCount = 0;
};
