#pragma once

#include "foundation/text/LibStringList.h"
#include "model/settings/SharedData.h"

#include <memory>
#include <span>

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

private:
    /// Knows its texts by hash from the first look-up until one is removed.
    class IndexedList : public LibStringList {
    public:
        IndexedList();
        ~IndexedList() override;

        bool Holds(const LibString& text);
        void DropIndex();

    private:
        struct Index;

        void NodeLinked(Node* node) override;
        void NodeUnlinking(Node*) override { DropIndex(); }

        std::unique_ptr<Index> m_index;
    };

    IndexedList m_strings;
};
