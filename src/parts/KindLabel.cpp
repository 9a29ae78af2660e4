/*
 * Leaves the first label plain and numbers later ones from 2.
 */
#include "parts/KindLabel.h"

LibString KindLabel(const char* kindName, int32 index) {
    LibString label(kindName);
    if (index > 0)
        label.Append(LibString().Formatted(" (%d)", static_cast<int>(index + 1)).View());
    return label;
}
