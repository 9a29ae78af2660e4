#pragma once

#include "foundation/text/LibStringList.h"
#include "model/settings/SharedData.h"
#include "model/settings/lists/StringCode.h"

#include <memory>
#include <span>
#include <unordered_set>

class LibMenuButton;

/// Settings that are an ordered list of texts, in which a text may repeat.
class SharedStringData : public SharedData {
public:
    using SharedData::SharedData;

    const LibStringList& Strings() const { return m_strings; }
    /// Others may keep the list, and add and remove texts, but must not edit one in place later.
    LibStringList& Strings();

    /// With `unique`, a text that the list already holds in this spelling is left out; a run of
    /// such calls takes constant time each.
    void Add(const LibString& text, bool unique = false);

    /// Refills the menu with the texts. With the command 0 its items carry no message.
    void Build(LibMenuButton* menu, uint32 command) const;

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;

protected:
    void SetTo(std::span<const char* const> texts);

    /// Appends a text that carries a code; the list keeps it as such until it deletes it.
    void AddCoded(const char* name, const char* code);
    /// The text as one added with a code, or null when it was added as a plain text.
    const StringCode* Coded(const LibString& text) const { return m_strings.Coded(text); }

private:
    /// Knows its texts by hash from the first look-up until one is removed. Beside plain texts it
    /// holds `StringCode`s, which it knows by address, so that each is deleted whole: they must
    /// leave it by being deleted, never by UnLinkNext or a move.
    class IndexedList : public LibStringList {
    public:
        IndexedList();
        ~IndexedList() override;

        bool Holds(const LibString& text);
        void DropIndex();

        void InsertCoded(std::unique_ptr<StringCode> entry);
        const StringCode* Coded(const LibString& text) const;

    private:
        struct Index;

        void NodeLinked(Node* node) override;
        void NodeUnlinking(Node*) override { DropIndex(); }
        void Dispose(LibString* text) override;

        std::unique_ptr<Index> m_index;
        std::unordered_set<const LibString*> m_coded;
    };

    IndexedList m_strings;
};
