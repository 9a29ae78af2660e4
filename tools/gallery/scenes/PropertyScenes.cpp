#include "Gallery.h"

#include "card/properties/PropertyEditorWindow.h"
#include "card/tabs/LowerTabs.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"

SCENE(properties) {
    constexpr char kList[] = "custom/properties";
    LowerTabs open(LowerTabs::kProperties);
    open.Load(pimContact());
    driver::Click(open.card, "custom/add");
    driver::Click(open.Row(kList, 2));
    for (const char* type : {"Numeric", "Date"})
        driver::PickFromContextMenu(open.Row(kList, 2), {"Insert", type});
    driver::Click(open.card, "custom/insert");
    BWindow* chooser = driver::WaitForWindow("Select");
    gallery::Save(chooser, "types");
    driver::ClickCloseBox(chooser);

    driver::Click(open.Row(kList, 4));
    driver::Click(open.card, "custom/rename");
    gallery::Save(open.card, "rename");
    driver::Click(open.Row(kList, 0, 5));
    driver::Click(open.Row(kList, 1));
    gallery::Save(open.card);
    // The menu of the built-in Birthday, which only its value and an event may change.
    driver::Click(open.Row(kList, 2));
    driver::Click(open.Row(kList, 2), B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(open.card, "menu");
    driver::CloseMenus();
    driver::Click(open.Row(kList, 4));
    gallery::SaveBox([&] { driver::Click(open.card, "custom/remove"); }, "remove_question",
                     "Cancel");

    const auto editor = driver::Show(new PropertyEditorWindow(open.store.Context()));
    for (const auto& [type, name] : {std::pair{pimProperty::kText, "text"},
                                     {pimProperty::kNumeric, "numeric"},
                                     {pimProperty::kBoolean, "boolean"},
                                     {pimProperty::kChoice, "choice"}}) {
        pimProperty property;
        property.SetType(type);
        editor->SetProperty(type, property.Settings());
        driver::Change(editor.get(), [&] { editor->SetPosition(LibWindow::kCenter); });
        gallery::Save(editor.get(), name);
    }
}
