#pragma once

#include "foundation/text/LibString.h"
#include "platform/storage/BPath.h"
#include "preferences/LibPreferenceView.h"
#include "toolkit/table/TableColumn.h"
#include "translators/text/DelimitedText.h"

struct FormatContext;
class LibEditEntry;
class LibMenuButton;
class LibPictureButton;
class TableListItem;
class TableListView;
class pimTranslatorDelim;

/// What the four panels of delimited text share: a table of data fields, the separator, the two
/// options, and the user's named templates, each of which is a file that holds all of these.
class PrefTransDelimView : public LibPreferenceView {
public:
    using LibPreferenceView::Restore;
    using LibPreferenceView::Save;

    void MessageReceived(BMessage* message) override;
    /// Shows a template.
    void Restore(const BMessage& archive) override;

    virtual void Save(pimTranslatorDelim* translator);
    virtual void Restore(pimTranslatorDelim* translator);

    void PrintListToStream() const;

protected:
    static constexpr char kFieldColumn[] = "field";
    static constexpr uint32 kRowSelected = 'disl';
    static constexpr uint32 kFixedColumn = TABLE_COLUMN_FIXED_POSITION | TABLE_COLUMN_NOT_HIDEABLE;

    // The layout. Menus stand in rows above and below the table.
    static constexpr float kLeft = 8;
    static constexpr float kRight = 295;
    static constexpr float kFirstRow = 16;
    static constexpr float kRowStep = 25;
    static constexpr float kSeparatorRow = 205;
    static constexpr float kDivider = 68;
    static constexpr float kMenuWidth = 102;
    static constexpr int32 kFontSize = 10;

    /// The folder lies within the user's settings folder.
    PrefTransDelimView(const FormatContext& context, const char* key, const char* label,
                       const char* templateFolder);

    // A derived panel adds these in this order, after any controls of its own above the table.
    void AddTable(const char* name, float top);
    void AddFormatMenus(const char* firstRecordOption, const char* quotesOption);

    LibMenuButton* AddMenu(const char* name, const char* label, float top, float width,
                           bool radio = true);
    /// Each row has room for two buttons at its right end; `place` is 0 or 1.
    LibPictureButton* AddButton(const char* name, const char* image, uint32 command,
                                const char* tip, float rowTop, int32 place);

    const FormatContext& Formats() const { return m_context; }
    TableListView* Table() const { return m_table; }
    /// The row's uid is the code of its data field.
    TableListItem* AddRow(int32 code, const char* name);
    /// Empties the table and has `AddFields` fill it.
    void BuildFields();
    virtual void AddFields() = 0;
    /// The first row whose cell holds the text, without regard to case.
    TableListItem* FindByColumn(int32 cell, const LibString& text) const;

    char Separator() const { return m_separator; }
    void ShowSeparator(char separator);
    virtual void DeliminatorSelected();
    void MarkFirstRecordOption();
    void MarkNoTemplate();

    /// Null when it is not registered. Needs the store lock.
    pimTranslatorDelim* LiveTranslator() const;
    /// Tells the other windows, but stores nothing. False when there is no such translator.
    bool SaveToLiveTranslator();

    /// Adds an item for each entry of the folder, which is created when it is missing.
    static void AddFolderItems(LibMenuButton& menu, const BPath& folder, uint32 command);

private:
    // PrefTransDelimViewTemplates.cpp
    void AddTemplateControls();
    void TemplateMessageReceived(uint32 command);
    void BuildTemplates();
    void ShowTemplateMenu(bool show);
    void EnableTemplate(bool enable);
    void RestoreTemplate();
    LibString TemplateName() const;
    BPath TemplatePath(const char* name) const;
    void TemplateSelected();
    void AskForName(uint32 command, const LibString& name);
    void ConfirmName();
    bool SaveNewTemplate();
    void SaveTemplate(const LibString& name, bool ask);
    bool RenameTemplate();
    void DuplicateTemplate();
    void RemoveTemplate();

    const FormatContext& m_context;
    LibString m_templateFolder;
    LibMenuButton* m_templateMenu = nullptr;
    /// The command that asked for the name that is being typed.
    uint32 m_pendingCommand = 0;
    LibEditEntry* m_nameEntry = nullptr;
    LibPictureButton* m_confirmButton = nullptr;
    LibPictureButton* m_cancelButton = nullptr;
    LibMenuButton* m_separatorMenu = nullptr;
    LibMenuButton* m_optionsMenu = nullptr;
    /// In the menu, of the template that was last shown; 0 is none.
    int32 m_templateIndex = 0;
    char m_separator = delimited::kTab;
    TableListView* m_table = nullptr;
};
