// What the module's two sets of exports share: the page's (exports.cpp)
// and those only the module's tests call (test_exports.cpp, built into the
// test module alone).
#pragma once

#include <string_view>

#include "bridge.h"

#define GW_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace web {

// The chart view the page's exports compose.
ChartView& Chart();

// The bytes the page last wrote through gw_input.
std::string_view Input();

}  // namespace web
