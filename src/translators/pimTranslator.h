#pragma once

#include "foundation/text/LibString.h"
#include "translators/TranslatorFormats.h"

#include <vector>

class BMessage;
struct FormatContext;
class ProgressWin;
class entry_ref;
class pimObjects;
class pimTranslatorManager;

/// Reads and writes one file format, and keeps that format's settings. It runs on its caller's
/// thread, under the store lock that the caller holds.
class pimTranslator {
public:
    pimTranslator() = default;
    pimTranslator(const char* name, const char* label, uint32 kind);
    explicit pimTranslator(const TranslatorFormat& format);
    virtual ~pimTranslator() = default;

    /// Copies never take over the place in a registry.
    pimTranslator(const pimTranslator& other);
    pimTranslator& operator=(const pimTranslator& other);

    /// The key of its settings and the name of its panels.
    const LibString& Name() const { return m_name; }
    const LibString& Label() const { return m_label; }
    uint32 Kind() const { return m_kind; }
    /// Null for a scratch translator.
    pimTranslatorManager* Manager() const { return m_manager; }
    /// What it reads and fills in the open file; null until it is handed one, when it converts to
    /// no kind. A copy shares it, and an assignment keeps its own.
    const FormatContext* Context() const { return m_context; }
    void Use(const FormatContext* context) { m_context = context; }

    virtual void Archive(BMessage& archive) const {}
    virtual void Restore(const BMessage& archive) {}
    /// Takes the settings of a new data file, which may name the open file's kinds by their uids.
    /// Needs the store lock. A translator that is only constructed converts to no kind.
    virtual void SetDefault() {}

    /// From 0, cannot read the file, to 1, certainly its format.
    virtual float Supported(const char* path) { return 0; }

    /// Appends a new record for each item of the file, and returns the size of the list.
    virtual int32 Import(const char* path, pimObjects& records) { return 0; }
    /// Forgets what an earlier import skipped.
    int32 Import(const entry_ref& file, pimObjects& records);
    /// The items of the file that the last import passed over, for they hold no record.
    int32 Skipped() const { return m_skipped; }
    /// What went amiss in the last import, a line each for the log; empty when nothing did.
    const std::vector<LibString>& Problems() const { return m_problems; }

    /// Only reads the records. `progress` may be null.
    [[nodiscard]] virtual status_t Export(pimObjects& records, const char* path,
                                          ProgressWin* progress);

    virtual void PrintToStream() const;

    /// Takes the country list's spelling.
    static void VerifyCountry(const FormatContext& context, LibString& country);
    /// Replaces a state's two-letter code by its name.
    static void VerifyState(const FormatContext& context, LibString& state);
    /// These add the text to the list of choices, in memory only and in constant time.
    static void VerifyCity(const FormatContext& context, const LibString& city);
    static void VerifyCompany(const FormatContext& context, const LibString& company);

    bool operator==(const pimTranslator& other) const { return m_name == other.m_name; }
    bool operator>(const pimTranslator& other) const { return m_name > other.m_name; }

protected:
    /// For a translator that is reading or writing, which has been handed a context.
    const FormatContext& Formats() const { return *m_context; }
    void SetSkipped(int32 count) { m_skipped = count; }
    /// Each import that tells of problems forgets those of the last one first.
    void ClearProblems() { m_problems.clear(); }
    void AddProblem(const LibString& line) { m_problems.push_back(line); }
    /// Compares without regard to case.
    static bool HasFileType(const char* path, const char* type);

private:
    friend class pimTranslatorManager;

    pimTranslatorManager* m_manager = nullptr;
    const FormatContext* m_context = nullptr;
    LibString m_name;
    LibString m_label;
    uint32 m_kind = 0;
    int32 m_skipped = 0;
    std::vector<LibString> m_problems;
};
