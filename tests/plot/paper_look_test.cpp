// SPDX-License-Identifier: GPL-3.0-or-later
// The paper look's curve colours: dark enough on white, still twenty different colours, and of
// the hues they had.
#include "plot/paper_look.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/view_state.h"

namespace {

// CIELAB (D65) of an sRGB colour, to tell how far apart two colours look.
struct Lab {
  double l, a, b;
};

Lab LabOf(Rgb c) {
  const auto lin = [](std::uint8_t v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  const double r = lin(c.r), g = lin(c.g), b = lin(c.b);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Distance(Rgb p, Rgb q) {
  const Lab a = LabOf(p), b = LabOf(q);
  return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

}  // namespace

TEST(PaperLook, CurveColours) {
  const std::array<Rgb, 20> screen = ViewState::DefaultCurveColours();
  // clang-format off
  const std::array<Rgb, 20> expected = {{
      {0, 124, 93},   {155, 0, 155}, {0, 125, 0},   {0, 123, 123},  {153, 57, 0},
      {0, 70, 184},   {170, 0, 0},   {120, 120, 0}, {65, 124, 0},   {164, 0, 95},
      {125, 0, 184},  {119, 119, 77}, {133, 87, 87}, {89, 89, 0},   {0, 85, 85},
      {146, 66, 54},  {77, 77, 77},  {104, 68, 104}, {38, 79, 120}, {0, 0, 247}}};
  // clang-format on
  const std::array<Rgb, 20> paper = PaperColours(screen);
  double closest = 1e9;
  for (std::size_t i = 0; i < paper.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "colour " << i + 1);
    EXPECT_EQ(paper[i], expected[i]);
    // Every curve reads on white as text of normal size would (WCAG AA).
    EXPECT_GE(ContrastWithWhite(paper[i]), 4.5);
    // Darkened, never lightened, each channel by the same factor of light: the hue stays, and
    // so the order of the channels.
    EXPECT_LE(paper[i].r, screen[i].r);
    EXPECT_LE(paper[i].g, screen[i].g);
    EXPECT_LE(paper[i].b, screen[i].b);
    EXPECT_EQ(paper[i].r >= paper[i].g, screen[i].r >= screen[i].g);
    EXPECT_EQ(paper[i].g >= paper[i].b, screen[i].g >= screen[i].b);
    for (std::size_t j = 0; j < i; ++j) closest = std::min(closest, Distance(paper[i], paper[j]));
  }
  // Twenty colours still told apart: more than 13 CIELAB units between any two (a plain cut
  // to 4.5:1 would make the yellow and the olive one colour).
  EXPECT_GT(closest, 13);
}

TEST(PaperLook, DarkColoursStayAndTheLookIsWhite) {
  const struct {
    Rgb colour, paper;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{0, 0, 128}, {0, 0, 128}},
      {{60, 60, 60}, {60, 60, 60}}, {{255, 255, 255}, {119, 119, 119}},
      {{128, 0, 0}, {128, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PaperColour(c.colour), c.paper)
        << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b);
  }
  const PlotLook paper = PaperLook(), screen = ScreenLook();
  EXPECT_EQ(paper.plot, (Rgb{255, 255, 255}));
  EXPECT_EQ(paper.axes, (Rgb{0, 0, 0}));
  EXPECT_EQ(screen.plot, (Rgb{0, 0, 0}));
  EXPECT_EQ(screen.axes, (Rgb{255, 255, 255}));
  // The numbers and the grid are greys, the grid lighter than every curve.
  for (const Rgb grey : {paper.numbers, paper.grid}) {
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
  }
  EXPECT_GE(ContrastWithWhite(paper.numbers), 4.5);
  EXPECT_LT(ContrastWithWhite(paper.grid), 1.5);
}
