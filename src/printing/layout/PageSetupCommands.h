#pragma once

#include "platform/support/Types.h"

/// What the views of the page layout window post to it.
namespace page_setup {

constexpr uint32 kOk = 1000;
constexpr uint32 kApply = 1001;
constexpr uint32 kCancel = 1002;
constexpr uint32 kUnitsChosen = 1003;
constexpr uint32 kTabSelected = 1004;

constexpr uint32 kPaperChanged = 2000;
constexpr uint32 kMarginChanged = 2001;
constexpr uint32 kPageSizeChanged = 2002;
constexpr uint32 kSeparationChanged = 2003;
/// With the floats "page_width" and "page_height".
constexpr uint32 kPageChosen = 2004;
/// Once for any number of changes, since counting lays the whole run out.
constexpr uint32 kCountPages = 2005;

constexpr uint32 kNewTemplate = 3000;
constexpr uint32 kRenameTemplate = 3001;
constexpr uint32 kRemoveTemplate = 3002;
constexpr uint32 kDuplicateTemplate = 3003;
constexpr uint32 kTemplateChosen = 3004;
constexpr uint32 kConfirmName = 3005;
constexpr uint32 kCancelName = 3006;

constexpr uint32 kFontRowSelected = 'pgfs';
constexpr uint32 kFamilyChosen = 'pgbf';
constexpr uint32 kStyleChosen = 'pfst';
constexpr uint32 kSizeChosen = 'pfsz';

/// With the string "choice".
constexpr uint32 kInsertVariable = 'pgin';

} // namespace page_setup
