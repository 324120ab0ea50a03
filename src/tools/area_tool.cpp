// SPDX-License-Identifier: GPL-3.0-or-later
// "Area..."; see area_tool.h.
#include "tools/area_tool.h"

#include "common/number_text.h"
#include "plot/area.h"
#include "plot/calculus_inputs.h"
#include "ui/accessibility_events.h"
#include "ui/dialogs.h"
#include "ui/graph_box.h"
#include "ui/message_box.h"
#include "ui/overlays.h"
#include "ui/plot_routine.h"
#include "ui/shade_overlay.h"
#include "ui/text_label.h"

// Computes the area of one curve over a typed range and keeps it shaded over the plot. Ask fills
// shown_ only once the curve, both ends and the area itself have come through, so a refused
// request leaves an earlier shading as it was. Shade builds its polygons anew from shown_ after
// each Plotted signal, since pixel positions change with the view. Forget drops the record on
// Parsed, because the stored curve number counts curves of the equations parsed before.
AreaTool::AreaTool(const TopRowControls& topRow, const PlotAreaControls& plotArea,
                   PlotRoutine& routine, QObject* parent)
    : QObject(parent), cursorPosition_(topRow.CursorPosition), routine_(routine) {
  setObjectName(QStringLiteral("AreaTool"));
  shade_ = new ShadeOverlay(plotArea.Graph->parentWidget());
  shade_->setObjectName(QStringLiteral("AreaShade"));
  shade_->setAccessibleName(QStringLiteral("Area shaded"));
  // The overlay is a sibling of Graph with the same geometry, so canvas pixel positions serve as
  // its own coordinates unchanged.
  shade_->setGeometry(plotArea.Graph->geometry());
  // Above the plot box, below the zoom box, the markers and the panels.
  shade_->stackUnder(plotArea.Rectangle);
  shade_->hide();
  connect(&routine_, &PlotRoutine::Parsed, this, &AreaTool::Forget);
  connect(&routine_, &PlotRoutine::Plotted, this, &AreaTool::Shade);
}

void AreaTool::Ask(GraphPoint near) {
  QWidget* window = shade_->window();
  const ViewState& state = routine_.PlottedState();
  const PlotSettings& settings = routine_.PlottedSettings();
  const int kind = state.CurEqKind;
  const TRange t = TRangeOf(settings, kind);
  const double tLow = t.low, tHigh = t.high;
  std::string message;
  const std::optional<int> curve =
      ChosenCurve(routine_.State(), routine_.Tree(), near, tLow, tHigh, message);
  if (!curve) {
    ShowMessage(window, QString::fromStdString(message));
    return;
  }
  // With the default settings kind 0 offers -9 and 9, kind 1 offers -12 and 12.
  const double low = kind == 0 ? state.XMin : tLow, high = kind == 0 ? state.XMax : tHigh;
  const std::optional<QStringList> texts = AskExpressions(
      window,
      {QStringLiteral("Area"),
       {QStringLiteral("&From:"), QStringLiteral("&To:")},
       {QString::fromStdString(NumberText(low)), QString::fromStdString(NumberText(high))}});
  if (!texts) return;
  const double ans = routine_.State().Ans;
  const std::optional<double> from =
      TypedValue("From", texts->value(0).toStdString(), ans, message);
  // To is read only when From gave a value, so message still holds the first failure when it is
  // shown below.
  const std::optional<double> to =
      from ? TypedValue("To", texts->value(1).toStdString(), ans, message) : std::nullopt;
  if (!from || !to) {
    ShowMessage(window, QString::fromStdString(message));
    return;
  }
  const AreaOutcome area = ComputeArea(routine_.Tree(), kind, *curve, *from, *to, ans);
  if (!area.value) {
    ShowMessage(window, QString::fromStdString(area.message));
    return;
  }
  // Must be set before Shade, which returns at once while shown_ is empty.
  shown_ = Shown{kind, *curve, *from, *to};
  Shade();
  ShowAndAnnounce(cursorPosition_,
                  QString::fromStdString(AreaReadoutText(*from, *to, *area.value)));
  emit Found(*area.value);
}

void AreaTool::Shade() {
  if (!shown_) return;
  const ViewState& state = routine_.State();
  // Another kind chosen since: its curves are other ones.
  if (state.CurEqKind != shown_->kind) {
    Forget();
    return;
  }
  const std::vector<ShadePiece> pieces = AreaShading(state, routine_.Tree(), shown_->curve,
                                                     shown_->from, shown_->to, routine_.PlotRun());
  QVector<QPolygonF> polygons;
  polygons.reserve(static_cast<qsizetype>(pieces.size()));
  for (const ShadePiece& piece : pieces) {
    QPolygonF polygon;
    for (const PixelPoint& p : piece) polygon << QPointF(p.x, p.y);
    polygons << polygon;
  }
  // Curves count from 1 and the 20 colours repeat: curve 20 takes index 19, curve 21 index 0
  // again.
  const Rgb dim = DimColour(state.CurveColours[static_cast<std::size_t>((shown_->curve - 1) % 20)]);
  shade_->SetPieces(std::move(polygons), QColor(dim.r, dim.g, dim.b));
  shade_->show();
}

// Hiding alone would not do: with shown_ still set, the next Plotted signal would show the shading
// again.
void AreaTool::Forget() {
  shown_.reset();
  shade_->hide();
}
