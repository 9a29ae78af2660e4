/*
 * Defines the shared palette as compile-time constants, given as red, green and blue. Being
 * inline, each constant is one object across the program, so code may pass its address, as
 * LibEditEntry does with black_color.
 */
#pragma once

#include "platform/support/Color.h"

inline constexpr rgb_color black_color{0, 0, 0};
inline constexpr rgb_color red_color{255, 0, 0};
inline constexpr rgb_color green_color{0, 255, 0};
inline constexpr rgb_color blue_color{0, 0, 255};
/* Not a full mix of channels as yellow is: aqua keeps 51 of red and 203 of green. */
inline constexpr rgb_color aqua_color{51, 203, 255};
inline constexpr rgb_color orange_color{255, 175, 19};
inline constexpr rgb_color yellow_color{255, 255, 0};
inline constexpr rgb_color purple_color{203, 0, 255};
inline constexpr rgb_color dark_green_color{97, 130, 109};
inline constexpr rgb_color light_green_color{10, 255, 10};
inline constexpr rgb_color light_blue_color{215, 230, 255};
inline constexpr rgb_color medium_blue_color{140, 179, 240};
inline constexpr rgb_color dark_blue_color{77, 113, 191};
/* The neutral shades from here to light_grey_color run from dark to light, 108 up to 242, so dark
   shadow is darker than dark grey. */
inline constexpr rgb_color dark_shadow_color{108, 108, 108};
inline constexpr rgb_color dark_grey_color{128, 128, 128};
inline constexpr rgb_color shadow_color{152, 152, 152};
inline constexpr rgb_color grey160_color{160, 160, 160};
inline constexpr rgb_color light_shadow_color{194, 194, 194};
inline constexpr rgb_color grey_color{216, 216, 216};
inline constexpr rgb_color light_grey_color{242, 242, 242};
inline constexpr rgb_color white_color{255, 255, 255};
inline constexpr rgb_color pale_yellow_color{255, 255, 203};

/* These take their values from the constants above, so a change there carries over, and they must
   stay below them. */
inline constexpr rgb_color Q_BLACK_COLOR = black_color;
inline constexpr rgb_color Q_WHITE_COLOR = white_color;
inline constexpr rgb_color Q_BLUE_COLOR = blue_color;
inline constexpr rgb_color Q_DARK_GREY_COLOR = dark_grey_color;
inline constexpr rgb_color Q_GREY_COLOR = grey_color;
inline constexpr rgb_color Q_LIGHT_GREY_COLOR = light_grey_color;
inline constexpr rgb_color Q_PALE_YELLOW_COLOR = pale_yellow_color;
