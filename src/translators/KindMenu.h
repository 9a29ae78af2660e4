#pragma once

#include "foundation/text/LibString.h"

struct FormatContext;
class LibMenuField;

inline constexpr char kDoNotConvert[] = "Do not convert";

/// Fills a menu with the user's kinds of address, telephone number or e-mail address, and
/// translates between its marked item and a kind's uid. It takes the store lock itself.
class KindMenu {
public:
    enum List { kAddresses, kPhones, kEmails };

    /// `leadingItem` stands for no kind. With a `phoneType`, kinds of other types are disabled.
    KindMenu(const FormatContext& context, LibMenuField* field, List list, uint32 command,
             const char* leadingItem = nullptr, int32 phoneType = 0);

    LibMenuField* Field() const { return m_field; }

    /// Keeps the marked label if it is still there.
    void Build();
    /// Whether the preference panel with this key edits the list. Null stands for all panels.
    bool Follows(const char* panelKey) const;

    /// For an unknown uid the leading item is marked; without one the mark stays, except that 0,
    /// which stands for no kind, marks nothing.
    void Show(uint32 uid);
    /// 0 when the marked label names no kind.
    uint32 Uid() const;

    /// For any kind of the list, marked or not. Empty and 0 when there is no such kind.
    LibString NameOf(uint32 uid) const;
    uint32 UidOf(const char* name) const;

private:
    const FormatContext& m_context;
    LibMenuField* m_field;
    List m_list;
    uint32 m_command;
    const char* m_leadingItem;
    int32 m_phoneType;
};
