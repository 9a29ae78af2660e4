/*
 * Finds icons in program resources and copies them into bitmaps that the caller supplies. Program
 * and file lookups both load through LoadBitmapResource, which keeps decoded pictures in a cache
 * shared by all threads, and both finish in Fill. A file lookup tries ever more general sources
 * until one yields a picture.
 */
#include "platform/interface/Icons.h"

#include "platform/app/BMessage.h"
#include "platform/display/DesktopIcons.h"
#include "platform/interface/BBitmap.h"
#include "platform/storage/BNode.h"
#include "platform/storage/BResources.h"
#include "platform/storage/FileTypes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace {

constexpr char kProgramIconName[] = "STD_ICON";

std::unique_ptr<BBitmap> Decode(std::string_view data) {
    // SVG source is told by its first character; other data has to unflatten as a message.
    if (data.starts_with('<'))
        return BBitmap::FromSvg(data);
    BMessage archive;
    if (archive.Unflatten(data.data(), data.size()) != B_OK)
        return nullptr;
    auto bitmap = std::make_unique<BBitmap>(&archive);
    return bitmap->IsValid() ? std::move(bitmap) : nullptr;
}

/// The other size will do when there is only one.
std::unique_ptr<BBitmap> LoadIcon(const char* program, const std::string& name, icon_size size) {
    BResources resources;
    resources.SetTo(program);
    auto large = LoadBitmapResource(resources, 'ICON', ("BEOS:L:" + name).c_str());
    auto mini = LoadBitmapResource(resources, 'MICN', ("BEOS:M:" + name).c_str());
    // The mini icon wins unless the large one is wanted and exists. With only a large icon, a
    // request for B_MINI_ICON still gets the large one; with neither, the result is null.
    return !mini || (large && size == B_LARGE_ICON) ? std::move(large) : std::move(mini);
}

status_t Fill(BBitmap* icon, const std::unique_ptr<BBitmap>& picture) {
    if (!icon || !icon->IsValid())
        return B_BAD_VALUE;
    icon->ImportBits(picture.get());
    return picture ? B_OK : B_NAME_NOT_FOUND;
}

} // namespace

std::unique_ptr<BBitmap> LoadBitmapResource(const BResources& resources, type_code type,
                                            const char* name) {
    size_t size = 0;
    const auto* bytes = static_cast<const char*>(resources.LoadResource(type, name, &size));
    if (!bytes)
        return nullptr;

    // By content, so that a resource that was replaced can never be served stale.
    static auto& decoded = *new std::map<std::string, std::unique_ptr<BBitmap>, std::less<>>;
    static std::mutex mutex;
    // Held until the copy below is made, because other threads may be adding to the map.
    const std::scoped_lock lock(mutex);
    const std::string_view data(bytes, size);
    auto entry = decoded.find(data);
    // A failed decode is stored as null too, so damaged data is not parsed again on the next
    // request.
    if (entry == decoded.end())
        entry = decoded.emplace(data, Decode(data)).first;
    return entry->second ? std::make_unique<BBitmap>(*entry->second) : nullptr;
}

status_t GetProgramIcon(const char* path, BBitmap* icon, icon_size size) {
    return Fill(icon, LoadIcon(path, kProgramIconName, size));
}

status_t GetFileIcon(const BNode& node, BBitmap* icon, icon_size size) {
    std::string type = node.InitCheck() == B_OK ? FileTypeOf(node.Path()) : "";
    if (type.empty())
        return B_ENTRY_NOT_FOUND;
    // A program without a usable icon of its own goes on to the lookup by type.
    if (type == kProgramType && GetProgramIcon(node.Path(), icon, size) == B_OK)
        return B_OK;

    // The lookups below use the lower-case name. Taking each letter as uchar keeps bytes above 127
    // within the range that tolower accepts.
    std::ranges::transform(type, type.begin(), [](uchar letter) { return std::tolower(letter); });
    std::unique_ptr<BBitmap> picture = LoadIcon(nullptr, type, size);
    if (!picture)
        picture = DesktopIcons::ForType(type, size);
    if (!picture)
        picture = LoadIcon(nullptr, kUnknownFileType, size);
    return Fill(icon, picture);
}
