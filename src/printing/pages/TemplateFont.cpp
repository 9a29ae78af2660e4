/*
 * Starts from the plain font and takes family and style from the layout if it names a family; a
 * size below 1 leaves `plainSize`.
 */
#include "printing/pages/TemplateFont.h"

#include "platform/app/BMessage.h"

BFont TemplateFont(const BMessage& layout, const page_template::FontKeys& keys, float plainSize) {
    BFont font(be_plain_font);
    font.SetSize(plainSize);
    if (!layout.HasString(keys.family))
        return font;

    font.SetFamilyAndStyle(layout.FindString(keys.family), layout.FindString(keys.style));
    if (const float size = layout.FindFloat(keys.size); size >= 1)
        font.SetSize(size);
    return font;
}
