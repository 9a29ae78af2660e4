#pragma once

#include <optional>
#include <string>

#include "platform/support/BRect.h"

class BView;

/// One tab of a `BTabView`. It owns its page.
class BTab {
public:
    explicit BTab(BView* page = nullptr) : m_page(page) {}
    BTab(const BTab&) = delete;
    BTab& operator=(const BTab&) = delete;
    virtual ~BTab();

    void SetLabel(const char* label);
    /// The page's name until a label is set.
    const char* Label() const;
    BView* View() const { return m_page; }
    bool IsSelected() const { return m_selected; }

    virtual void DrawLabel(BView* owner, BRect frame);

private:
    friend class BTabView;

    BView* m_page;
    BView* m_owner = nullptr;
    std::optional<std::string> m_label;
    bool m_selected = false;
    // The frames of the page and its container when the page was last put away.
    BRect m_pageFrame;
    BRect m_containerFrame;
};
