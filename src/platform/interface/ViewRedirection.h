#pragma once

#include "platform/interface/Canvas.h"

class BView;

/// Where `child` draws when its parent draws on `parent`.
PaintTarget ChildTarget(const PaintTarget& parent, const BView* child);

/// Sends the drawing of a view and of all views inside it to a page or a bitmap.
void RedirectViews(BView* view, const PaintTarget& target);
void EndRedirection(BView* view);
