// SPDX-License-Identifier: GPL-3.0-or-later
// The plot settings panel; see plot_settings_panel.h.
#include "tools/plot_settings_panel.h"

#include "plot/number_field.h"
#include "plot/plot_defaults.h"
#include "plot/range_order.h"
#include "tools/number_field_tool.h"
#include "ui/button_roles.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"

namespace {

// The fields of the snapshot, in its order: all but the zoom factor.
constexpr std::array<std::size_t, 9> kSnapshotFields = {0, 1, 2, 3, 4, 6, 7, 8, 9};
// The range pairs, in the order OK puts them in order.
constexpr std::array<std::array<std::size_t, 2>, 4> kRangePairs = {
    {{0, 1}, {2, 3}, {6, 7}, {8, 9}}};

}  // namespace

// Open copies the field texts into saved_, RestoreSnapshot writes them back, and Ok works on the
// fields in place. A mouse click on Cancel runs RestoreSnapshot at the press and Close at the
// click, so the fields are restored before the panel hides.
PlotSettingsPanel::PlotSettingsPanel(const PlotSetControls& controls, const NumberFields& fields,
                                     NumberFieldTool& numberFields, PlotRoutine& routine,
                                     ButtonRoles& roles, QObject* parent)
    : QObject(parent),
      c_(controls),
      fields_(fields),
      numberFields_(numberFields),
      routine_(routine),
      roles_(roles) {
  setObjectName(QStringLiteral("PlotSettingsPanel"));
  connect(c_.PlotSetOK, &QPushButton::clicked, this, &PlotSettingsPanel::Ok);
  connect(c_.PlotSetCancel, &FaceButton::MousePressed, this, &PlotSettingsPanel::RestoreSnapshot);
  connect(c_.PlotSetCancel, &QPushButton::clicked, this, &PlotSettingsPanel::Close);
  connect(c_.PlotDefault, &QPushButton::clicked, this, &PlotSettingsPanel::Default);
}

void PlotSettingsPanel::Open() {
  // Emitted before the snapshot, so whatever a directly connected slot changes in the fields is
  // already part of it.
  emit Opening();
  // k counts the snapshot's slots, not the fields: the zoom factor is skipped, so Texts[5] holds
  // field 6 and Texts[8] holds field 9. RestoreSnapshot must use the same mapping.
  for (std::size_t k = 0; k < kSnapshotFields.size(); ++k)
    saved_.Texts[k] = fields_.text[kSnapshotFields[k]]->text();
  saved_.Axes = c_.Axes->isChecked();
  c_.PlotSetFrame->show();
  c_.PlotSetFrame->raise();
  roles_.SetDefaultButton(c_.PlotSetOK);
  roles_.SetCancelButton(c_.PlotSetCancel);
}

// Works in a fixed order: commit, order the pairs, test for equal ends, test for emptied fields.
// An early return leaves the panel open with the committed and reordered texts in place.
void PlotSettingsPanel::Ok() {
  auto& text = fields_.text;
  int firstEmptied = -1;
  // Goes through every field even after one was emptied, and remembers the lowest such index: if
  // fields 2 and 7 are emptied, the focus goes to 2. An emptied zoom factor doesn't hold the panel
  // open.
  for (int i = 0; i < NumberFieldCount; ++i) {
    const FieldCommit commit = numberFields_.CommitNumberField(i);
    if (commit == FieldCommit::Emptied && i != ZoomFactorField && firstEmptied < 0)
      firstEmptied = i;
  }

  for (const auto& [low, high] : kRangePairs) {
    const RangePairTexts ordered =
        OrderRangePair(text[low]->text().toStdString(), text[high]->text().toStdString());
    text[low]->setText(QString::fromStdString(ordered.low));
    text[high]->setText(QString::fromStdString(ordered.high));
  }

  // Looks at the texts as ordered above, and only at fields 0 to 3; the t ranges are not tested.
  // Equal ends are reported ahead of an emptied field.
  if (const auto equal =
          FindEqualRangeEnds(text[0]->text().toStdString(), text[1]->text().toStdString(),
                             text[2]->text().toStdString(), text[3]->text().toStdString())) {
    ShowMessage(c_.PlotSetFrame->window(), QString::fromLatin1(equal->message),
                MessageIcon::Warning);
    numberFields_.FocusField(equal->focusField);
    return;
  }
  // An emptied field has no setting in it: the panel stays open until it gets one.
  if (firstEmptied >= 0) {
    numberFields_.FocusField(firstEmptied);
    return;
  }
  c_.PlotSetFrame->hide();
}

void PlotSettingsPanel::Close() {
  c_.PlotSetFrame->hide();
}

void PlotSettingsPanel::RestoreSnapshot() {
  for (std::size_t k = 0; k < kSnapshotFields.size(); ++k)
    fields_.text[kSnapshotFields[k]]->setText(saved_.Texts[k]);
  c_.Axes->setChecked(saved_.Axes);
}

// Leaves saved_ and the zoom factor field alone.
void PlotSettingsPanel::Default() {
  c_.PlotSetFrame->hide();
  const auto setDefault = [this](std::size_t i) {
    fields_.text[i]->setText(QString::fromLatin1(DefaultFieldTexts[i]));
  };
  for (std::size_t i = 0; i < 5; ++i) setDefault(i);
  // Only the t range of the current kind goes back to its default.
  const int kind = routine_.State().CurEqKind;
  // Kind 1 resets fields 6 and 7, kind 2 resets 8 and 9; with any other kind both t ranges keep
  // their texts.
  if (kind == 1) {
    setDefault(6);
    setDefault(7);
  } else if (kind == 2) {
    setDefault(8);
    setDefault(9);
  }
  c_.Axes->setChecked(DefaultAxes);
}
