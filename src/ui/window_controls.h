// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls, one struct of pointers per row or panel, as the Build* functions make
// them (build_controls.h). A tool receives the structs of the controls it uses; the window
// keeps one of each. The controls themselves belong to the window (Qt parents them to it).
//
// Every control has the design's name as its objectName, so tests find it with findChild:
// "EqButton", "text(4)", "EqType(0)", "ColrIndLine(19)". Control arrays are std::arrays indexed
// like the design.
//
// "Shown" in the design's sense is a control's own visibility flag, !isHidden(): a field of a
// closed panel still counts as shown (IsShown below). isVisible() is only true on screen.
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <array>

#include "parse/named_variables.h"
#include "ui/equation_box.h"
#include "ui/face_button.h"
#include "ui/graph_box.h"
#include "ui/overlays.h"
#include "ui/panel.h"
#include "ui/phrase_label.h"
#include "ui/text_field.h"
#include "ui/text_label.h"

// The design's visibility flag of a control (see the file comment).
inline bool IsShown(const QWidget* control) {
  return !control->isHidden();
}

struct TopRowControls {
  FaceButton* EqButton = nullptr;
  FaceButton* OptionsButton = nullptr;
  FaceButton* PlotButton = nullptr;
  TextLabel* CursorPosition = nullptr;
};

struct PlotAreaControls {
  GraphBox* Graph = nullptr;
  RectangleOverlay* Rectangle = nullptr;
};

// The trace controls of the bottom row and the cross over the plot.
struct TraceControls {
  ToggleCheckBox* TraceCheck = nullptr;
  PhraseLabel* TraceLabel = nullptr;
  TextField* TraceNum = nullptr;
  QScrollBar* TraceScroll = nullptr;
  QScrollBar* Trace = nullptr;
  LineOverlay* TraceHLine = nullptr;
  LineOverlay* TraceVLine = nullptr;
};

struct EqControls {
  Panel* EqFrame = nullptr;
  PhraseLabel* EqLabel = nullptr;  // one prompt per text line of EqText
  EquationBox* EqText = nullptr;
  FaceButton* EqClear = nullptr;
  FaceButton* EqCancel = nullptr;
};

// The relations panel: its own box of relations, one a line, and below it the notes of the last
// plot for relations that drew nothing.
struct RelControls {
  Panel* RelFrame = nullptr;
  EquationBox* RelText = nullptr;
  TextLabel* RelNotes = nullptr;
  FaceButton* RelClear = nullptr;
  FaceButton* RelClose = nullptr;
};

// The menu items are labels whose text keeps its "&" ("&AutoScale"); the letter after it is
// drawn underlined. `items` is the menu order, 1..7 at index 0..6 (ui/option_items.h names them).
struct OptionsControls {
  Panel* OptionsFrame = nullptr;
  std::array<TextLabel*, 7> items{};
  FaceButton* OptionsCancel = nullptr;
};

struct EqTypeControls {
  Panel* EqTypeFrame = nullptr;
  std::array<QRadioButton*, 3> EqType{};
  FaceButton* EqTypeCancel = nullptr;
};

// The number fields: text[0..4] and text[6..9] stand in PlotSetFrame, text[5] in ZoomFrame.
// One array, as the design has it; BuildPlotSetFrame and BuildZoomFrame fill their members.
struct NumberFields {
  std::array<TextField*, 10> text{};
};

struct PlotSetControls {
  Panel* PlotSetFrame = nullptr;
  PhraseLabel* PlotSetLabel = nullptr;
  QCheckBox* Axes = nullptr;
  FaceButton* PlotSetOK = nullptr;
  FaceButton* PlotSetCancel = nullptr;
  FaceButton* PlotDefault = nullptr;
};

struct ZoomControls {
  Panel* ZoomFrame = nullptr;
  QCheckBox* XZoom = nullptr;
  QCheckBox* YZoom = nullptr;
  QRadioButton* ZoomIn = nullptr;
  QRadioButton* ZoomOut = nullptr;
  TextLabel* ZoomLabel = nullptr;
  FaceButton* ZoomOK = nullptr;
  FaceButton* ZoomCancel = nullptr;
  FaceButton* ZoomDefault = nullptr;
};

struct CalcControls {
  Panel* CalcFrame = nullptr;
  PhraseLabel* CalcLabel = nullptr;
  TextField* CalcText = nullptr;
  FaceButton* CalcGoButton = nullptr;
  TextField* CalcResText = nullptr;  // takes the focus by click only: Tab passes it by
  FaceButton* CalcClose = nullptr;
};

struct ColrIndControls {
  Panel* ColrIndFrame = nullptr;
  TextLabel* ColrIndLabel = nullptr;  // one row per equation, sized to its text
  std::array<LineOverlay*, 20> ColrIndLine{};
  // The sample lines of the relations, after the curves' rows.
  std::array<LineOverlay*, 20> ColrIndRelLine{};
  FaceButton* ColrIndClose = nullptr;
};

// The credit line at the bottom right; nothing acts on it.
// The parameters panel: one row per declared parameter (the rows beyond the declared count are
// hidden), the field and button that declare a new one, and Play's controls. Names carry the
// row number: "ParamValue(0)", "ParamSlider(7)".
struct ParamRowControls {
  QRadioButton* ParamPlayed = nullptr;  // the parameter Play sweeps
  TextLabel* ParamName = nullptr;
  TextField* ParamValue = nullptr;
  TextField* ParamFrom = nullptr;
  TextField* ParamTo = nullptr;
  TextField* ParamStep = nullptr;
  QSlider* ParamSlider = nullptr;
  FaceButton* ParamRemove = nullptr;
};

struct ParamControls {
  Panel* ParamFrame = nullptr;
  TextLabel* ParamHeading = nullptr;
  std::array<ParamRowControls, MaxParameters> rows{};
  TextField* ParamNewName = nullptr;
  FaceButton* ParamAdd = nullptr;
  FaceButton* ParamPlay = nullptr;  // a toggle: checked while playing, "Pause" then
  QCheckBox* ParamLoop = nullptr;   // off: From to To and back; on: From to To, again
  TextLabel* ParamSpeedLabel = nullptr;
  TextField* ParamSpeed = nullptr;  // steps per second
  FaceButton* ParamClose = nullptr;
};

struct NameControls {
  TextLabel* NameLabel = nullptr;
};
