#pragma once

#include "support/driver/Driver.h"

class BMenu;

/// Menus, alerts and file panels, worked with the mouse and the keyboard.
namespace driver {

/// Labels from an outer menu to an inner one.
using MenuPath = std::vector<std::string>;

/// The innermost menu that is open; null when there is none.
BMenu* OpenMenu();
/// Of the innermost open menu. A separator is "-", and a disabled item is in parentheses.
std::vector<std::string> OpenMenuLabels();
/// Clicks an item of the innermost open menu, scrolling to it if need be.
void ClickMenuItem(int32 index);
/// In a menu that is open already. A path that ends at a submenu leaves that open.
void PickFromOpenMenu(const MenuPath& path);
/// In the window's menu bar.
void PickMenuItem(BWindow* window, const MenuPath& path);
/// In the menu field that has this name or lies inside the view of this name.
void PickFromField(BWindow* window, const std::string& fieldPath, const std::string& label);
void PickFromContextMenu(Spot spot, const MenuPath& path);
void CloseMenus();

/// The newest alert on the screen; null when there is none.
BWindow* FindAlert();
/// Waits for an alert, clicks the button with this label and returns the alert's text.
std::string AnswerAlert(const std::string& button);

BWindow* WaitForFilePanel();
/// The names that the file panel lists.
std::vector<std::string> FilePanelEntries();
/// Goes to the folder, selects the files in the list, which must show them, and confirms.
void ChooseFiles(const std::string& folder, const std::vector<std::string>& names);
void ChooseFile(const std::string& path);
/// Types the path and confirms. When the file exists, an alert then waits for "Replace".
void SaveFileAs(const std::string& path);
void CancelFilePanel();

} // namespace driver
