// SPDX-License-Identifier: GPL-3.0-or-later
// The paper look and its curve colours; see paper_look.h.
#include "plot/paper_look.h"

#include <algorithm>
#include <cmath>

namespace {

// sRGB's transfer curve, a channel of 0..255 to linear light 0..1 and back.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t Encoded(double linear) {
  const double v = std::clamp(linear, 0.0, 1.0);
  const double c = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(c * 255));
}

double Luminance(Rgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The luminance of a contrast ratio with white.
constexpr double LuminanceOfContrast(double ratio) {
  return 1.05 / ratio - 0.05;
}

constexpr double kKeptUpTo = LuminanceOfContrast(9);     // 1/15: already dark enough
constexpr double kPressedTo = LuminanceOfContrast(4.5);  // where white itself would go

}  // namespace

PlotLook ScreenLook() {
  return {{0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {56, 56, 56}};
}

PlotLook PaperLook() {
  return {{255, 255, 255}, {0, 0, 0}, {80, 80, 80}, {215, 215, 215}};
}

double ContrastWithWhite(Rgb colour) {
  return 1.05 / (Luminance(colour) + 0.05);
}

Rgb PaperColour(Rgb colour) {
  const double y = Luminance(colour);
  if (y <= kKeptUpTo) return colour;
  const double pressed = kKeptUpTo + (y - kKeptUpTo) * (kPressedTo - kKeptUpTo) / (1 - kKeptUpTo);
  const double scale = pressed / y;
  return {Encoded(Linear(colour.r) * scale), Encoded(Linear(colour.g) * scale),
          Encoded(Linear(colour.b) * scale)};
}

std::array<Rgb, 20> PaperColours(const std::array<Rgb, 20>& colours) {
  std::array<Rgb, 20> paper{};
  std::transform(colours.begin(), colours.end(), paper.begin(), PaperColour);
  return paper;
}
