// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom panel; see zoom_panel.h.
#include "tools/zoom_panel.h"

#include "common/number_text.h"
#include "plot/number_field.h"
#include "plot/plot_defaults.h"
#include "plot/zoom_about_centre.h"
#include "tools/number_field_tool.h"
#include "tools/undo_record.h"
#include "ui/button_roles.h"
#include "ui/plot_routine.h"

namespace {

// Zooms the last plotted range about its centre with the choices made in a panel. Open remembers
// the factor; Ok gathers the choices, asks for the zoomed range and, only if there is one, hides
// the panel, saves the undo record, writes the new ends and draws. Cancel works through two
// signals: the press restores the factor, the click hides the panel.
void WriteEnds(TextField* low, TextField* high, const ZoomedEnds& ends) {
  low->setText(QString::fromStdString(ends.low));
  high->setText(QString::fromStdString(ends.high));
}

}  // namespace

ZoomPanel::ZoomPanel(const ZoomControls& controls, const NumberFields& fields,
                     NumberFieldTool& numberFields, PlotRoutine& routine, UndoRecord& undo,
                     ButtonRoles& roles, QObject* parent)
    : QObject(parent),
      c_(controls),
      factor_(fields.text[ZoomFactorField]),
      fields_(fields),
      numberFields_(numberFields),
      routine_(routine),
      undo_(undo),
      roles_(roles) {
  setObjectName(QStringLiteral("ZoomPanel"));
  connect(c_.ZoomOK, &QPushButton::clicked, this, &ZoomPanel::Ok);
  connect(c_.ZoomCancel, &FaceButton::MousePressed, this, &ZoomPanel::RestoreFactor);
  connect(c_.ZoomCancel, &QPushButton::clicked, this, &ZoomPanel::Close);
  connect(c_.ZoomDefault, &QPushButton::clicked, this, &ZoomPanel::Default);
}

void ZoomPanel::Open() {
  emit Opening();
  c_.ZoomFrame->show();
  c_.ZoomFrame->raise();
  roles_.SetCancelButton(c_.ZoomCancel);
  // Kept as a number, so RestoreFactor writes it in the program's own form and not always as it
  // was typed.
  savedZoomFactor_ = LeadingNumber(factor_->text().toStdString());
}

void ZoomPanel::Ok() {
  // Comes first, so that the factor read below is what the commit left in the field.
  numberFields_.CommitNumberField(ZoomFactorField);
  ZoomChoice choice;
  choice.xAxis = c_.XZoom->isChecked();
  choice.yAxis = c_.YZoom->isChecked();
  choice.zoomIn = c_.ZoomIn->isChecked();
  choice.factor = LeadingNumber(factor_->text().toStdString());
  // Starts from the routine's state and not from the range fields, so a range typed there but not
  // plotted has no part in the zoom.
  const std::optional<ZoomedRange> zoomed = ZoomAboutCentre(routine_.State(), choice);
  if (!zoomed) {
    // Kept for the next try; the selection of a syntax error's report stays as it was made.
    numberFields_.FocusField(ZoomFactorField);
    if (!factor_->hasSelectedText()) factor_->selectAll();
    return;
  }

  c_.ZoomFrame->hide();
  undo_.SaveFields(4);
  auto& text = fields_.text;
  // An axis without zoomed ends keeps its two texts.
  if (zoomed->x) WriteEnds(text[0], text[1], *zoomed->x);
  if (zoomed->y) WriteEnds(text[2], text[3], *zoomed->y);
  routine_.DrawGraph();
}

void ZoomPanel::Close() {
  c_.ZoomFrame->hide();
}

void ZoomPanel::RestoreFactor() {
  std::string text = SignedNumberText(savedZoomFactor_);
  // A leading blank, as in " 4", is taken off so that the field shows "4".
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  factor_->setText(QString::fromStdString(text));
}

void ZoomPanel::Default() {
  c_.XZoom->setChecked(true);
  c_.YZoom->setChecked(true);
  c_.ZoomIn->setChecked(true);
  factor_->setText(QString::fromLatin1(DefaultFieldTexts[ZoomFactorField]));
}
