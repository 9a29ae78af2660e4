#pragma once

#include "platform/interface/BFont.h"
#include "printing/PageTemplate.h"

/// One of a template's fonts; the plain font at `plainSize` when the template names none.
BFont TemplateFont(const BMessage& layout, const page_template::FontKeys& keys,
                   float plainSize = 10);
