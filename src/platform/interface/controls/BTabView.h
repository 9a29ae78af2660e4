#pragma once

#include <memory>
#include <vector>

#include "platform/interface/BView.h"
#include "platform/interface/controls/BTab.h"
#include "platform/interface/controls/InheritedBackground.h"

/// A row of tabs above a container. Only the selected tab's page is a child of the container; the
/// others are detached.
class BTabView : public BView {
public:
    BTabView(BRect frame, const char* name, button_width width = B_WIDTH_AS_USUAL,
             uint32 resizingMode = B_FOLLOW_ALL_SIDES,
             uint32 flags = B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_NAVIGABLE_JUMP |
                            B_FRAME_EVENTS | B_NAVIGABLE);
    ~BTabView() override;

    /// Takes over the page and the tab. The first tab starts selected.
    void AddTab(BView* page, BTab* tab = nullptr);
    int32 CountTabs() const { return static_cast<int32>(m_tabs.size()); }
    BTab* TabAt(int32 index) const;
    BView* ViewForTab(int32 index) const;
    BView* ContainerView() const { return m_container; }

    /// Also called, with the selection, whenever the tab view is attached.
    virtual void Select(int32 index);
    int32 Selection() const { return m_selection; }

    void SetTabHeight(float height);
    float TabHeight() const { return m_tabHeight; }
    void SetTabWidth(button_width width);
    button_width TabWidth() const { return m_tabWidth; }
    BRect TabFrame(int32 index) const;

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MakeFocus(bool focus = true) override;

private:
    BRect ContainerFrame() const;
    float NaturalWidth(const BTab& tab) const;
    void DrawTab(int32 index);
    void InvalidateTabs();
    void ShowPage(BTab& tab);
    void PutPageAway(BTab& tab);

    std::vector<std::unique_ptr<BTab>> m_tabs;
    BView* m_container;
    int32 m_selection = 0;
    float m_tabHeight = 20;
    button_width m_tabWidth;
    InheritedBackground m_background{*this};
};
