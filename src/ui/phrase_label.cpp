// SPDX-License-Identifier: GPL-3.0-or-later
// Phrase splitting and painting of the placed captions; see phrase_label.h.
#include "ui/phrase_label.h"

#include <QPainter>
#include <QRegularExpression>

PhraseLabel::PhraseLabel(const QString& caption, PhraseSplit split, QWidget* parent)
    : TextLabel(caption, parent), split_(split) {}

void PhraseLabel::SetSlots(std::vector<PhraseSlot> places) {
  slots_ = std::move(places);
  update();
}

QStringList PhraseLabel::SplitPhrases(const QString& caption, PhraseSplit split) {
  QStringList phrases;
  if (split == PhraseSplit::BlankRuns) {
    static const QRegularExpression kRun(QStringLiteral(" {3,}"));
    for (const QString& part : caption.split(kRun, Qt::SkipEmptyParts)) {
      // A phrase keeps a single blank in front ("Tracing eqn. no." starts with one) but loses
      // blanks at its end, which would only shift a right-aligned phrase.
      QString phrase = part;
      while (phrase.endsWith(QLatin1Char(' '))) phrase.chop(1);
      if (!phrase.trimmed().isEmpty()) phrases.append(phrase);
    }
    return phrases;
  }
  QString current;
  for (QChar c : caption) {
    current.append(c);
    if (c == QLatin1Char('=')) {
      phrases.append(current.trimmed());
      current.clear();
    }
  }
  if (!current.trimmed().isEmpty()) phrases.append(current.trimmed());
  return phrases;
}

void PhraseLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFrame(painter);
  painter.setFont(font());
  painter.setPen(TextColour());
  const QFontMetrics metrics(font());
  const QStringList phrases = SplitPhrases(text(), split_);
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(phrases.size()), slots_.size());
  for (std::size_t i = 0; i < count; ++i) {
    const QString& phrase = phrases[static_cast<int>(i)];
    const PhraseSlot& slot = slots_[i];
    const int width = metrics.horizontalAdvance(phrase);
    const int flags = static_cast<int>(slot.alignment) | Qt::TextSingleLine;
    if (width <= slot.box.width() || width == 0) {
      painter.drawText(slot.box, flags, phrase);
      continue;
    }
    // Too wide for its box: squeeze it sideways rather than let it run into the next field.
    const qreal factor = static_cast<qreal>(slot.box.width()) / width;
    painter.save();
    painter.translate(slot.box.left(), 0);
    painter.scale(factor, 1.0);
    painter.drawText(QRect(0, slot.box.top(), width, slot.box.height()), flags, phrase);
    painter.restore();
  }
}
