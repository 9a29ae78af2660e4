#pragma once

#include "model/Commands.h"

// The window that holds a `CustomView` hands these to it.
constexpr uint32 MSG_PROPERTY_ADD_GROUP = 4700;
constexpr uint32 MSG_PROPERTY_REMOVE = 4701;
constexpr uint32 MSG_PROPERTY_RENAME = 4702;
constexpr uint32 MSG_PROPERTY_INSERT = 4703;
/// With the int32 "type", unless the chooser was closed.
constexpr uint32 MSG_PROPERTY_TYPE_CHOSEN = 4704;
constexpr uint32 MSG_PROPERTY_SELECTED = 4706;

/// Asks the card for an event on a date property: its "label" and "value".
constexpr uint32 MSG_PROPERTY_ADD_EVENT = 4812;
