#pragma once

// Two lines with an arrow to either side, for `BApplication::SetCursor`.

const void* LeftRightCursor();
const void* UpDownCursor();
