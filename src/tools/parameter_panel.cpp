// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters panel; see parameter_panel.h.
#include "tools/parameter_panel.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QSignalBlocker>
#include <cmath>

#include "common/number_text.h"
#include "plot/panel_placement.h"
#include "tools/equation_kind_chooser.h"
#include "ui/build_controls.h"
#include "ui/button_roles.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"

namespace {

// The interval only sets how often a frame is tried, about 62 times a second. The sweep's speed
// comes from the measured time handed to PlayFrame, so a late timer does not slow it down.
constexpr int kFrameMilliseconds = 16;
constexpr const char* kKindWords[] = {"explicit", "parametric",
                                      "polar"};  // at most one frame per refresh of a 60 Hz display

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Drawn pixels in `box` of the canvas: those not of the background colour, counted on every
// fourth column and row, which tells a full region from an empty one as well as all of them.
long long DrawnPixels(const QImage& image, QRgb background, const PixelBox& box) {
  // The box is in window units and the image in device pixels. With a ratio of 2, a box from 100
  // with width 50 covers image columns 200 to 299. The limits are then cut to the image, and a box
  // wholly outside it counts 0.
  const qreal ratio = image.devicePixelRatio();
  const int left = std::max(0, static_cast<int>(box.left * ratio));
  const int top = std::max(0, static_cast<int>(box.top * ratio));
  const int right = std::min(image.width(), static_cast<int>((box.left + box.width) * ratio));
  const int bottom = std::min(image.height(), static_cast<int>((box.top + box.height) * ratio));
  long long drawn = 0;
  for (int y = top; y < bottom; y += 4) {
    // The mask drops the alpha byte, as CommonestColour does for the background it returns, so the
    // two compare by colour alone.
    for (int x = left; x < right; x += 4) drawn += (image.pixel(x, y) & 0xffffff) != background;
  }
  return drawn;
}

// The plot's own background: the colour most of the plot shows.
QRgb CommonestColour(const QImage& image, const PixelBox& plot) {
  const qreal ratio = image.devicePixelRatio();
  QHash<QRgb, int> counts;
  // One point in every eight each way is enough to find the dominant colour. The steps are in
  // window units and are scaled to image pixels at each point.
  for (int y = plot.top; y < plot.top + plot.height; y += 8) {
    for (int x = plot.left; x < plot.left + plot.width; x += 8) {
      const QPoint p(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
      // The plot box may reach beyond the image, and pixels may be read only at valid points.
      if (image.valid(p)) ++counts[image.pixel(p) & 0xffffff];
    }
  }
  // White is the answer when no sample fell inside the image.
  QRgb commonest = 0xffffff;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      commonest = it.key();
    }
  }
  return commonest;
}

}  // namespace

ParameterPanel::ParameterPanel(const ParamControls& controls, PlotRoutine& routine,
                               const EquationKindChooser& kinds, ButtonRoles& roles,
                               QObject* parent)
    : QObject(parent),
      c_(controls),
      routine_(routine),
      kinds_(kinds),
      roles_(roles),
      frameTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("ParameterPanel"));
  frameTimer_->setObjectName(QStringLiteral("ParamFrameTimer"));
  connect(c_.ParamAdd, &QPushButton::clicked, this, [this] { Add(); });
  connect(c_.ParamNewName, &QLineEdit::returnPressed, this, [this] { Add(); });
  connect(c_.ParamClose, &QPushButton::clicked, this, &ParameterPanel::Close);
  // The signal clicked arrives after the button has toggled, so checked is the state the user
  // asked for. StartPlay and Pause set the button with setChecked, which emits no clicked and so
  // does not come back here.
  connect(c_.ParamPlay, &QPushButton::clicked, this, [this](bool checked) {
    if (checked) {
      StartPlay();
    } else {
      Pause();
    }
  });
  roles_.KeepEnterIn(c_.ParamNewName);
  roles_.KeepEnterIn(c_.ParamSpeed);
  for (int k = 0; k < MaxParameters; ++k) {
    const ParamRowControls& r = c_.rows[static_cast<std::size_t>(k)];
    // editingFinished comes on Enter and again when the field loses the focus, so both commit
    // functions must cope with a text that has already been dealt with.
    connect(r.ParamValue, &QLineEdit::editingFinished, this, [this, k] { CommitValue(k); });
    for (TextField* f : {r.ParamFrom, r.ParamTo, r.ParamStep}) {
      connect(f, &QLineEdit::editingFinished, this, [this, k] { CommitRange(k); });
      roles_.KeepEnterIn(f);
    }
    roles_.KeepEnterIn(r.ParamValue);
    connect(r.ParamSlider, &QSlider::valueChanged, this,
            [this, k](int position) { SliderMoved(k, position); });
    connect(r.ParamRemove, &QPushButton::clicked, this, [this, k] { Remove(k); });
  }
  frameTimer_->setInterval(kFrameMilliseconds);
  connect(frameTimer_, &QTimer::timeout, this, [this] {
    // restart returns the milliseconds since the last frame and starts the next measurement in one
    // step, so the time spent on a replot counts towards the following frame.
    const double seconds = static_cast<double>(sinceFrame_.restart()) / 1000.0;
    PlayFrame(seconds);
  });
  ShowRows();
}

void ParameterPanel::Open() {
  Panel* frame = c_.ParamFrame;
  // A place is chosen only when the panel is about to appear. Opening it while it is shown leaves
  // it where it stands and just raises and focuses it.
  if (frame->isHidden()) {
    const ViewState& state = routine_.State();
    const PixelBox plot{static_cast<int>(state.PlotLeft), static_cast<int>(state.PlotTop),
                        static_cast<int>(state.PlotRight - state.PlotLeft),
                        static_cast<int>(state.PlotBottom - state.PlotTop)};
    const QWidget* window = frame->parentWidget();
    const QImage& image = routine_.Canvas().Image();
    const QRgb background = CommonestColour(image, plot);
    // Each candidate's cost is the number of sampled pixels that differ from the plot's
    // background, so curves, axes and labels all count as things worth leaving uncovered.
    const PanelPlace place = PlaceCoveringLeast(
        CandidatePanelPlaces(plot, frame->width(), frame->height(), window->width(),
                             window->height()),
        frame->width(), frame->height(),
        [&](const PixelBox& box) { return DrawnPixels(image, background, box); });
    frame->move(place.left, place.top);
  }
  frame->show();
  frame->raise();
  roles_.SetCancelButton(c_.ParamClose);
  // With no parameter declared the only useful step is to type a name; otherwise the first value
  // field is ready for typing.
  QWidget* focus = settings_.empty() ? static_cast<QWidget*>(c_.ParamNewName)
                                     : static_cast<QWidget*>(c_.rows[0].ParamValue);
  focus->setFocus(Qt::OtherFocusReason);
}

// Play is not stopped here: the click or key press that leads here has already passed through
// eventFilter, which pauses.
void ParameterPanel::Close() {
  c_.ParamFrame->hide();
}

bool ParameterPanel::Add() {
  ViewState& state = routine_.State();
  const std::string typed = c_.ParamNewName->text().toStdString();
  // The name is checked before anything is changed, so a refusal leaves the settings, the ranges
  // and the declared names as they were.
  if (const std::optional<std::string> error = ParameterNameError(typed, state.Named)) {
    Message(Text(*error));
    c_.ParamNewName->setFocus(Qt::OtherFocusReason);
    c_.ParamNewName->selectAll();
    return false;
  }
  ParameterSetting setting;
  setting.name = ParameterName(typed);
  // The same index addresses a parameter in settings_, ranges_, state.Named and c_.rows. Adding
  // and removing must therefore change the first three together, and ShowRows then brings the rows
  // into line.
  settings_.push_back(setting);
  // The texts are a new setting's defaults and not typed ones, so the range is taken without a
  // check for an error.
  ranges_.push_back(*EvaluateRange(setting, state.Named).range);
  state.Named.Add(setting.name, setting.value);
  state.EqChanged = true;
  c_.ParamNewName->clear();
  ShowRows();
  emit NamesChanged();
  emit SettingsChanged();
  c_.rows[settings_.size() - 1].ParamValue->setFocus(Qt::OtherFocusReason);
  return true;
}

bool ParameterPanel::Remove(int row) {
  if (row < 0 || row >= static_cast<int>(settings_.size())) return false;
  ViewState& state = routine_.State();
  // This is a reference into settings_, valid only until the erase below; the message that needs
  // the name is shown before that.
  const std::string& name = settings_[static_cast<std::size_t>(row)].name;
  // The kind shown first, in the box as it stands; then the others, as they are kept.
  const int order[] = {state.CurEqKind, 0, 1, 2};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    const int kind = order[i];
    const bool shown = i == 0;
    // The shown kind comes first in the list and again in its own place. For kind 1 the list is 1,
    // 0, 1, 2, and the second 1 is skipped here.
    if (!shown && kind == state.CurEqKind) continue;
    // The shown kind is read from the equation box itself, so text that has been typed but not yet
    // plotted also protects the name.
    const QString text = shown ? routine_.EquationText() : kinds_.TextOfKind(kind);
    const std::optional<NameUse> use =
        EquationUsingName(text.toStdString(), kind, state.Named, name);
    if (!use) continue;
    const QString which = shown ? QStringLiteral("equation %1").arg(use->equation)
                                : QStringLiteral("%1 equation %2")
                                      .arg(QString::fromLatin1(kKindWords[kind]))
                                      .arg(use->equation);
    Message(QStringLiteral("'%1' is used by %2: %3").arg(Text(name), which, Text(use->text)));
    return false;
  }
  // The played row is looked up before the erase, while row numbers and buttons still agree. If
  // row 0 is removed while row 2 is played, row 1 gets the check below, and a running sweep goes
  // on with the same parameter.
  const int played = PlayedRow();
  if (playing_ && played == row) Pause();
  settings_.erase(settings_.begin() + row);
  ranges_.erase(ranges_.begin() + row);
  state.Named.Remove(row);
  state.EqChanged = true;
  // The checked round button stays with its parameter as the rows below move up.
  if (played > row) c_.rows[static_cast<std::size_t>(played - 1)].ParamPlayed->setChecked(true);
  ShowRows();
  emit NamesChanged();
  emit SettingsChanged();
  return true;
}

void ParameterPanel::Restore(const std::vector<ParameterSetting>& settings) {
  // A sweep must end first, since its position and row belong to the settings about to be
  // replaced.
  Pause();
  ViewState& state = routine_.State();
  state.Named = NamedVariables{};
  settings_.clear();
  ranges_.clear();
  for (const ParameterSetting& s : settings) {
    // There are only MaxParameters rows of controls, so settings beyond that number are dropped.
    if (settings_.size() >= static_cast<std::size_t>(MaxParameters)) break;
    // The range is evaluated before the setting's own name is added, so its texts can use the
    // names of earlier settings but not its own or later ones. The order of the list therefore
    // matters.
    const RangeOrError range = EvaluateRange(s, state.Named);
    settings_.push_back(s);
    // Texts that give no range are still kept in the setting and shown; the slider works with 0 to
    // 2 in steps of 0.1 until a valid range is committed.
    ranges_.push_back(range.range.value_or(ParameterRange{0, 2, 0.1}));
    state.Named.Add(s.name, s.value);
  }
  state.EqChanged = true;
  ShowRows();
  emit NamesChanged();
  emit SettingsChanged();
}

void ParameterPanel::ShowRows() {
  const int rows = static_cast<int>(settings_.size());
  LayOutParamRows(c_, rows);
  for (int k = 0; k < rows; ++k) WriteRow(k);
  // Whenever there are rows, one of them is chosen for Play, so StartPlay finds no row only when
  // there is no parameter.
  if (rows > 0 && PlayedRow() < 0) c_.rows[0].ParamPlayed->setChecked(true);
  c_.ParamAdd->setEnabled(rows < MaxParameters);
}

// Everything in the row is rewritten from settings_ and ranges_, so text in its fields that has
// not been committed is lost.
void ParameterPanel::WriteRow(int row) {
  const ParameterSetting& s = settings_[static_cast<std::size_t>(row)];
  const ParamRowControls& r = c_.rows[static_cast<std::size_t>(row)];
  NameRow(row);
  r.ParamName->setText(Text(s.name));
  r.ParamValue->setText(Text(NumberText(s.value)));
  r.ParamFrom->setText(Text(s.from));
  r.ParamTo->setText(Text(s.to));
  r.ParamStep->setText(Text(s.step));
  const ParameterRange& range = ranges_[static_cast<std::size_t>(row)];
  // A new range can push the slider's value to its limit and emit valueChanged. Unblocked, that
  // would reach SliderMoved and replace the parameter's value with one on the slider's steps.
  const QSignalBlocker quiet(r.ParamSlider);
  r.ParamSlider->setRange(0, StepCount(range));
  r.ParamSlider->setValue(NearestStep(range, s.value));
}

// The rows have identical controls, so each accessible name includes the parameter's: for k the
// value field is "k value" and its button "Remove k".
void ParameterPanel::NameRow(int row) {
  const QString name = Text(settings_[static_cast<std::size_t>(row)].name);
  const ParamRowControls& r = c_.rows[static_cast<std::size_t>(row)];
  r.ParamPlayed->setAccessibleName(QStringLiteral("Play %1").arg(name));
  r.ParamName->setAccessibleName(QStringLiteral("%1 name").arg(name));
  r.ParamValue->setAccessibleName(QStringLiteral("%1 value").arg(name));
  r.ParamFrom->setAccessibleName(QStringLiteral("%1 From").arg(name));
  r.ParamTo->setAccessibleName(QStringLiteral("%1 To").arg(name));
  r.ParamStep->setAccessibleName(QStringLiteral("%1 step").arg(name));
  r.ParamSlider->setAccessibleName(QStringLiteral("%1 slider").arg(name));
  r.ParamRemove->setAccessibleName(QStringLiteral("Remove %1").arg(name));
}

void ParameterPanel::CommitTyped() {
  for (int row = 0; row < static_cast<int>(settings_.size()); ++row) {
    // The value goes first because an accepted range ends in WriteRow, which would overwrite a
    // value typed but not yet committed.
    CommitValue(row);
    CommitRange(row);
  }
}

void ParameterPanel::CommitValue(int row) {
  // A field of a row no longer in use can still report the end of an edit, for example when it
  // loses the focus as it is hidden.
  if (row >= static_cast<int>(settings_.size())) return;
  ParameterSetting& s = settings_[static_cast<std::size_t>(row)];
  TextField* field = c_.rows[static_cast<std::size_t>(row)].ParamValue;
  const std::string typed = field->text().toStdString();
  if (typed == NumberText(s.value)) return;  // as written: nothing was typed
  // The text is an expression that may use the declared names, and only its result is kept: the
  // field then shows a number.
  const FieldValue v = EvaluateFieldText(typed, routine_.State().Named);
  if (!v.value) {
    // The old text first, so that the focus leaving for the message commits nothing again.
    field->setText(Text(NumberText(s.value)));
    Message(QStringLiteral("%1 value: %2").arg(Text(s.name), Text(v.error)));
    return;
  }
  SetValue(row, *v.value, true);
}

void ParameterPanel::CommitRange(int row) {
  if (row >= static_cast<int>(settings_.size())) return;
  ParameterSetting& s = settings_[static_cast<std::size_t>(row)];
  const ParamRowControls& r = c_.rows[static_cast<std::size_t>(row)];
  // Name and value are copied from the setting, so the comparison below can differ only in the
  // three texts.
  ParameterSetting typed = s;
  typed.from = r.ParamFrom->text().toStdString();
  typed.to = r.ParamTo->text().toStdString();
  typed.step = r.ParamStep->text().toStdString();
  // Nothing new, or the texts just refused: the focus that the message takes ends the edit
  // once more.
  if (typed == s || (refusedRange_ && *refusedRange_ == typed)) return;
  const RangeOrError range = EvaluateRange(typed, routine_.State().Named);
  if (!range.range) {
    // The texts stay for the user to mend, since a new range often needs two fields changed;
    // the range in force, and the slider, stay as they were.
    refusedRange_ = typed;
    Message(Text(range.error));
    return;
  }
  // An accepted range clears the memory of the refused one, so the same bad texts typed again
  // later get their message again.
  refusedRange_.reset();
  s = typed;
  // The value is not changed even if it lies outside the new range; just the slider is placed
  // anew. The curves stay the same, so there is no replot.
  ranges_[static_cast<std::size_t>(row)] = *range.range;
  WriteRow(row);
  emit SettingsChanged();
}

void ParameterPanel::SliderMoved(int row, int position) {
  if (row >= static_cast<int>(settings_.size())) return;
  // The slider counts steps, not values, and already stands at the new position, so SetValue is
  // told not to move it.
  SetValue(row, ValueAtStep(ranges_[static_cast<std::size_t>(row)], position), false);
}

void ParameterPanel::SetValue(int row, double value, bool moveSlider) {
  ParameterSetting& s = settings_[static_cast<std::size_t>(row)];
  const ParamRowControls& r = c_.rows[static_cast<std::size_t>(row)];
  s.value = value;
  // The parsed equations read the name from this slot, so writing it is enough for the replot to
  // use the new value without parsing again.
  routine_.State().Named.values[static_cast<std::size_t>(row)] = value;
  r.ParamValue->setText(Text(NumberText(value)));
  if (moveSlider) {
    // A typed value may lie between two steps, such as 0.15 with steps of 0.1. The slider goes to
    // the nearest step silently, since its signal would replace 0.15 with that step's value.
    const QSignalBlocker quiet(r.ParamSlider);
    r.ParamSlider->setValue(NearestStep(ranges_[static_cast<std::size_t>(row)], value));
  }
  // Listeners hear of the value after the slot is written and before the drawing, so what they
  // work out from it is ready for the replot.
  emit ValueChanged();
  Replot();
  emit SettingsChanged();
}

void ParameterPanel::Replot() {
  routine_.DrawGraph();
}

void ParameterPanel::Message(const QString& text) {
  ShowMessage(c_.ParamFrame->window(), text);
}

int ParameterPanel::PlayedRow() const {
  // Only rows in use are looked at, since a button in an unused row may still be checked.
  for (int k = 0; k < static_cast<int>(settings_.size()); ++k) {
    if (c_.rows[static_cast<std::size_t>(k)].ParamPlayed->isChecked()) return k;
  }
  return -1;
}

void ParameterPanel::StartPlay() {
  const int row = PlayedRow();
  const FieldValue speed =
      EvaluateFieldText(c_.ParamSpeed->text().toStdString(), routine_.State().Named);
  QString refusal;
  if (row < 0) {
    refusal = QStringLiteral("Add a parameter to play it");
  } else if (!speed.value || !(*speed.value > 0)) {
    refusal =
        QStringLiteral("Speed: %1")
            .arg(speed.value ? QStringLiteral("steps per second above 0") : Text(speed.error));
  }
  if (!refusal.isEmpty()) {
    // The click has already checked the button, so a refusal must uncheck it, and does so before
    // the message appears.
    c_.ParamPlay->setChecked(false);
    Message(refusal);
    return;
  }
  const ParameterRange& range = ranges_[static_cast<std::size_t>(row)];
  const int at = NearestStep(range, settings_[static_cast<std::size_t>(row)].value);
  // The sweep starts from the slider step nearest the present value. At the last step without Loop
  // it sets off downwards; elsewhere, or with Loop, it goes up.
  play_ = {static_cast<double>(at), at == StepCount(range) && !c_.ParamLoop->isChecked() ? -1 : 1};
  playing_ = true;
  speed_ = *speed.value;  // typing a new one is a key press, which pauses
  c_.ParamPlay->setChecked(true);
  c_.ParamPlay->setText(QStringLiteral("Pause"));
  // The filter is on the application so that it sees presses in every window. It is there only
  // during play, and Pause takes it away.
  qApp->installEventFilter(this);
  sinceFrame_.start();
  frameTimer_->start();
}

void ParameterPanel::Pause() {
  // Pausing when nothing plays does nothing, so Restore can call this without asking first.
  if (!playing_) return;
  playing_ = false;
  frameTimer_->stop();
  qApp->removeEventFilter(this);
  c_.ParamPlay->setChecked(false);
  c_.ParamPlay->setText(QStringLiteral("Play"));
}

void ParameterPanel::PlayFrame(double seconds) {
  const int row = PlayedRow();
  if (!playing_ || row < 0) return;
  const ParameterRange& range = ranges_[static_cast<std::size_t>(row)];
  const int count = StepCount(range);
  // play_.step keeps its fraction between frames. At 10 steps per second a frame of 16 ms is worth
  // about 0.16 of a step, so several frames pass before the whole step changes.
  play_ =
      AdvancePlay(play_, StepsForFrame(speed_, seconds, count), count, c_.ParamLoop->isChecked());
  // Only whole steps are shown, and the clamp keeps the position within the slider's 0 to count.
  const int step = std::clamp(static_cast<int>(std::floor(play_.step)), 0, count);
  QSlider* slider = c_.rows[static_cast<std::size_t>(row)].ParamSlider;
  if (step == slider->value()) return;  // no new value: no replot
  {
    // The slider moves silently because SetValue is called just below; its signal would set the
    // value and replot a second time.
    const QSignalBlocker quiet(slider);
    slider->setValue(step);
  }
  SetValue(row, ValueAtStep(range, step), false);
}

bool ParameterPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (playing_ && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                   type == QEvent::MouseButtonDblClick)) {
    // Widgets only: the window system's window sees every press first, Play's own included.
    auto* widget = qobject_cast<QWidget*>(watched);
    // A press on Play must not pause here: the button would be unchecked before its own click
    // toggled it, and the click would start the sweep again.
    if (widget != nullptr && widget != c_.ParamPlay) Pause();
  }
  // The press is passed on, so it both pauses the sweep and does its usual work in the control it
  // was meant for.
  return QObject::eventFilter(watched, event);
}
