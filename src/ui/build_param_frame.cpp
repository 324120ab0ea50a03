// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the parameters panel: a heading, a row of controls per parameter, and beneath the
// rows the new name with Add, Play with its loop switch and speed, and Close. The rows in use
// are shown and the panel grows or shrinks to them; the controls beneath follow the last row.
#include "ui/build_controls.h"
#include "ui/control_factory.h"
#include "ui/design_look.h"
#include "ui/panel.h"

namespace {

const QColor kFace(200, 255, 200);
const QColor kBlack(0, 0, 0);

constexpr int kWidth = 560;
constexpr int kFirstRow = 40;
constexpr int kRowHeight = 28;

// Top of a row in panel pixels, counted from 0: row 0 stands at 40, row 3 at 40 + 3 * 28 = 124.
// Given a count of rows instead, it is the first free place beneath them, which is how
// LayOutParamRows uses it.
int RowTop(int row) {
  return kFirstRow + row * kRowHeight;
}

// Object name of one control in a row, such as "ParamValue(2)" for the third row; k counts from 0,
// as the index into c.rows does.
QString Indexed(const char* name, int k) {
  return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(k);
}

}  // namespace

// Creates the controls of all MaxParameters rows once and leaves the panel hidden. Showing more or
// fewer parameters later is only a call of LayOutParamRows, so the pointers in the result stay the
// same.
ParamControls BuildParamFrame(QWidget* window) {
  ParamControls c;
  // The height of 120 is provisional: LayOutParamRows(c, 0) below replaces it with 80 before the
  // panel is returned.
  c.ParamFrame = Named(new Panel(QStringLiteral(" Parameters "), kFace, kBlack, window),
                       QStringLiteral("ParamFrame"), {120, 60, kWidth, 120});
  c.ParamFrame->setAccessibleName(QStringLiteral("Parameters"));
  const QFont regular = SansFont(NormalFontPixels, false);
  // All column captions are one string spaced with blanks, so they line up with the fields only
  // roughly and only in this font. Moving a column or changing the font means adjusting the blanks
  // too.
  c.ParamHeading = MakeLabel(c.ParamFrame, QStringLiteral("ParamHeading"),
                             QStringLiteral("Play  Name     Value                From          To"
                                            "             Step"),
                             std::nullopt, kBlack, regular, {8, 18, 330, 17});
  for (int k = 0; k < MaxParameters; ++k) {
    ParamRowControls& r = c.rows[static_cast<std::size_t>(k)];
    const int top = RowTop(k);
    // Labels and the play button are shorter than the 24 pixels of the fields, so they start 4
    // lower to sit near the middle of the row.
    r.ParamPlayed = MakeRadioButton(c.ParamFrame, Indexed("ParamPlayed", k), QString(), kFace,
                                    kBlack, regular, {12, top + 4, 18, 17});
    r.ParamName = MakeLabel(c.ParamFrame, Indexed("ParamName", k), QString(), std::nullopt, kBlack,
                            regular, {36, top + 4, 48, 17});
    r.ParamValue = MakeField(c.ParamFrame, Indexed("ParamValue", k), QString(), regular,
                             {86, top, 92, 24}, QString());
    r.ParamFrom = MakeField(c.ParamFrame, Indexed("ParamFrom", k), QString(), regular,
                            {182, top, 58, 24}, QString());
    r.ParamTo = MakeField(c.ParamFrame, Indexed("ParamTo", k), QString(), regular,
                          {244, top, 58, 24}, QString());
    r.ParamStep = MakeField(c.ParamFrame, Indexed("ParamStep", k), QString(), regular,
                            {306, top, 50, 24}, QString());
    // A child of the panel: its place counts from the panel's corner, and Qt deletes it with the
    // panel.
    r.ParamSlider = Named(new QSlider(Qt::Horizontal, c.ParamFrame), Indexed("ParamSlider", k),
                          {362, top + 2, 120, 20});
    r.ParamSlider->setFocusPolicy(Qt::StrongFocus);
    // Qt's default page step is 10; with 1, a page key or a click in the groove moves no further
    // than an arrow key.
    r.ParamSlider->setPageStep(1);
    r.ParamRemove = MakeButton(c.ParamFrame, Indexed("ParamRemove", k), QStringLiteral("Remove"),
                               QColor(255, 200, 200), {488, top, 62, 24});
    // Until a name is declared in the row; the parameters tool names them by it ("a value").
    const QString row = QStringLiteral("Parameter %1").arg(k + 1);
    // Spoken names count from 1 while object names count from 0: ParamPlayed(0) is read as "Play
    // Parameter 1".
    r.ParamPlayed->setAccessibleName(QStringLiteral("Play %1").arg(row));
    r.ParamName->setAccessibleName(row + QStringLiteral(" name"));
    r.ParamValue->setAccessibleName(row + QStringLiteral(" value"));
    r.ParamFrom->setAccessibleName(row + QStringLiteral(" From"));
    r.ParamTo->setAccessibleName(row + QStringLiteral(" To"));
    r.ParamStep->setAccessibleName(row + QStringLiteral(" step"));
    r.ParamSlider->setAccessibleName(row + QStringLiteral(" slider"));
    r.ParamRemove->setAccessibleName(QStringLiteral("Remove ") + row);
  }
  // From here on the y of 0 is a placeholder, since LayOutParamRows sets it; the x given here is
  // kept.
  c.ParamNewName = MakeField(c.ParamFrame, QStringLiteral("ParamNewName"), QString(), regular,
                             {36, 0, 70, 24}, QStringLiteral("New parameter's name"));
  c.ParamNewName->setPlaceholderText(QStringLiteral("name"));
  c.ParamAdd = MakeButton(c.ParamFrame, QStringLiteral("ParamAdd"), QStringLiteral("&Add"),
                          QColor(0, 255, 255), {110, 0, 50, 25});
  c.ParamPlay = MakeButton(c.ParamFrame, QStringLiteral("ParamPlay"), QStringLiteral("Play"),
                           QColor(255, 255, 128), {182, 0, 58, 25});
  // Checkable, so the button stays down after a press and its checked state can tell whether it is
  // on.
  c.ParamPlay->setCheckable(true);
  c.ParamPlay->setAccessibleName(QStringLiteral("Play"));
  c.ParamLoop = MakeCheckBox(c.ParamFrame, QStringLiteral("ParamLoop"), QStringLiteral("Loop"),
                             kFace, kBlack, regular, {246, 0, 56, 25});
  c.ParamSpeed = MakeField(c.ParamFrame, QStringLiteral("ParamSpeed"), QStringLiteral("10"),
                           regular, {306, 0, 50, 24}, QStringLiteral("Speed, steps per second"));
  c.ParamSpeedLabel =
      MakeLabel(c.ParamFrame, QStringLiteral("ParamSpeedLabel"), QStringLiteral("steps/s"),
                std::nullopt, kBlack, regular, {360, 0, 60, 17});
  c.ParamClose = MakeButton(c.ParamFrame, QStringLiteral("ParamClose"), QStringLiteral("&Close"),
                            QColor(128, 128, 255), {488, 0, 62, 25});
  // Has to come after the last control is made, because it uses every pointer in c.
  LayOutParamRows(c, 0);
  c.ParamFrame->hide();
  return c;
}

// Expects rows from 0 to MaxParameters. Everything is worked out from rows alone, so it can be
// called again at any time, with more or fewer rows than before.
void LayOutParamRows(const ParamControls& c, int rows) {
  for (int k = 0; k < MaxParameters; ++k) {
    const ParamRowControls& r = c.rows[static_cast<std::size_t>(k)];
    for (QWidget* w :
         std::initializer_list<QWidget*>{r.ParamPlayed, r.ParamName, r.ParamValue, r.ParamFrom,
                                         r.ParamTo, r.ParamStep, r.ParamSlider, r.ParamRemove}) {
      // With rows at 2, rows 0 and 1 are shown and the rest hidden. A child hidden explicitly
      // stays hidden when the panel itself is shown.
      w->setVisible(k < rows);
    }
  }
  // For 2 rows this is 96 + 6 = 102, and the panel becomes 102 + 34 = 136 high: 25 for the buttons
  // and 9 below them.
  const int top = RowTop(rows) + 6;
  for (QWidget* w : std::initializer_list<QWidget*>{c.ParamNewName, c.ParamAdd, c.ParamPlay,
                                                    c.ParamLoop, c.ParamSpeed, c.ParamClose}) {
    w->move(w->x(), top);
  }
  // Kept out of the loop above because the label is shorter and stands 4 lower than its
  // neighbours.
  c.ParamSpeedLabel->move(c.ParamSpeedLabel->x(), top + 4);
  c.ParamFrame->resize(kWidth, top + 34);
}
