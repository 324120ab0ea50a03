// SPDX-License-Identifier: GPL-3.0-or-later
// A label whose caption places its words by blanks, drawn phrase by phrase at fixed places.
//
// Some captions of the design position their words with long runs of blanks and rely on the
// design face's word wrap to put each word beside the field it names ("x  :" left of the lowest
// x, "to" between two range ends, one equation prompt per text line). With another face that
// wrap would put the words elsewhere, so this label cuts its caption into phrases and draws
// phrase i into slot i, a box in label coordinates with an alignment, squeezing a phrase
// sideways when it is wider than its box. text() stays the whole caption, so code that sets and
// compares captions sees the design texts; a caption with more phrases than places draws the
// extra ones nowhere.
#pragma once

#include <vector>

#include "ui/text_label.h"

struct PhraseSlot {
  QRect box;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

enum class PhraseSplit {
  BlankRuns,    // phrases are separated by runs of three or more blanks
  AfterEquals,  // every phrase ends with "=" (the equation prompts)
};

class PhraseLabel : public TextLabel {
  Q_OBJECT
 public:
  PhraseLabel(const QString& caption, PhraseSplit split, QWidget* parent);

  void SetSlots(std::vector<PhraseSlot> places);
  const std::vector<PhraseSlot>& Slots() const { return slots_; }

  // The phrases of a caption, in order, without the blanks that separate them.
  static QStringList SplitPhrases(const QString& caption, PhraseSplit split);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PhraseSplit split_;
  std::vector<PhraseSlot> slots_;
};
