// SPDX-License-Identifier: GPL-3.0-or-later
// The curve colours' names; see colour_names.h.
#include "plot/colour_names.h"

#include <array>
#include <utility>

namespace {

// The twenty curve colours in their order, each with a name that tells it from the others.
constexpr std::array<std::pair<Rgb, const char*>, 20> kNames = {{
    {{0, 255, 195}, "aquamarine"},  {{255, 0, 255}, "magenta"}, {{0, 255, 0}, "green"},
    {{0, 255, 255}, "cyan"},        {{255, 100, 0}, "orange"},  {{0, 100, 255}, "azure"},
    {{255, 0, 0}, "red"},           {{255, 255, 0}, "yellow"},  {{140, 255, 0}, "lime"},
    {{255, 0, 150}, "rose"},        {{175, 0, 255}, "violet"},  {{255, 255, 170}, "pale yellow"},
    {{255, 170, 170}, "pink"},      {{150, 150, 0}, "olive"},   {{0, 100, 100}, "teal"},
    {{255, 120, 100}, "salmon"},    {{100, 100, 100}, "grey"},  {{150, 100, 150}, "mauve"},
    {{50, 100, 150}, "steel blue"}, {{0, 0, 255}, "blue"},
}};

}  // namespace

std::string ColourName(Rgb colour) {
  for (const auto& [rgb, name] : kNames) {
    if (rgb == colour) return name;
  }
  return "RGB(" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
         std::to_string(colour.b) + ")";
}
