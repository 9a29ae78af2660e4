/*
 * Pictures the export window with the XML translator chosen, for contacts and then for events.
 */
#include "Gallery.h"
#include "support/LiveFormats.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"
#include "translators/windows/ExportWindow.h"

using namespace driver;

SCENE(export_xml) {
    const RunningStore store;
    LiveFormats formats;
    const auto window = Show(new ExportWindow(*formats));
    PickFromField(window.get(), "translator", "XML Contact");
    gallery::Save(window.get(), "contacts");
    // The object is changed before the translator, since "XML Event" belongs to events.
    PickFromField(window.get(), "object", "Events");
    PickFromField(window.get(), "translator", "XML Event");
    gallery::Save(window.get(), "events");
}
