// SPDX-License-Identifier: GPL-3.0-or-later
// The undo record; see undo_record.h.
#include "tools/undo_record.h"

#include <cassert>

#include "ui/plot_routine.h"

// Copies plot settings between the controls and one saved set, and keeps the set that each save
// replaces so that one save can be taken back.
UndoRecord::UndoRecord(const NumberFields& fields, const PlotSetControls& plotSet, QObject* parent,
                       const PlotRoutine* routine)
    : QObject(parent), fields_(fields), axes_(plotSet.Axes), routine_(routine) {
  setObjectName(QStringLiteral("UndoRecord"));
}

void UndoRecord::Save() {
  SaveFields(static_cast<int>(saved_.Texts.size()));
  // Read after SaveFields, which has by then kept the old check in previous_.
  saved_.Axes = axes_->isChecked();
}

void UndoRecord::SaveFields(int count) {
  assert(count >= 0 && count <= static_cast<int>(saved_.Texts.size()));
  // Copied before any text changes, so previous_ is the whole old set; a second save overwrites
  // it.
  previous_ = saved_;
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
    saved_.Texts[i] = fields_.text[i]->text();
  if (routine_ != nullptr) saved_.Log = routine_->LogAxesShown();
}

// The logarithmic axes are left to the caller, who reads them from Saved().
void UndoRecord::Restore() const {
  for (std::size_t i = 0; i < saved_.Texts.size(); ++i) fields_.text[i]->setText(saved_.Texts[i]);
  axes_->setChecked(saved_.Axes);
}
