#pragma once

#include "platform/interface/InterfaceConstants.h"

#include <Qt>

class NativeWindow;
class QEvent;

constexpr float kAnglePerNotch = 120;

/// Hands a mouse, key or drag event to the input router. False for every other event.
bool RouteInputEvent(NativeWindow* window, QEvent* event);

Qt::MouseButtons ToNativeButtons(uint32 buttons);
Qt::KeyboardModifiers ToNativeModifiers(uint32 modifiers);
/// `Qt::Key_unknown` for a byte that stands for no special key.
Qt::Key ToNativeKey(char byte);
