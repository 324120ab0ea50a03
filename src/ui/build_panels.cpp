// Layout of the seven panels and their children. Panels are placed in window pixels, their
// children in pixels from the panel's outer top-left corner (the caption strip included).
// Panels are created last, in the order of the Panels list, so they float above the plot.
#include <QScrollBar>

#include "ui/control_factory.h"
#include "ui/design_look.h"
#include "ui/equation_kinds.h"
#include "ui/main_window.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

Panel* MakePanel(QWidget* parent, const QString& name, const QString& caption, QColor background,
                 QColor captionColour, const QRect& place) {
  return Named(new Panel(caption, background, captionColour, parent), name, place);
}

// A slot of a placed caption beside or between fields: `box` in panel coordinates, moved into
// the coordinates of the label at `labelPos`.
PhraseSlot SlotAt(const QRect& box, const QPoint& labelPos, Qt::Alignment alignment) {
  return {box.translated(-labelPos), alignment};
}

}  // namespace

void GraphWindow::BuildEqFrame() {
  EqFrame = MakePanel(this, "EqFrame", QStringLiteral(" 2-Var. Explicit Equations (max. 20) "),
                      QColor(128, 255, 128), kBlack, {24, 24, 321, 185});

  EqLabel = Named(new PhraseLabel(EqPrompts(0), PhraseSplit::AfterEquals, EqFrame), "EqLabel",
                  {8, 28, 73, 85});
  EqLabel->setFont(SansFont(LargeFontPixels, false));

  EqText = Named(new QPlainTextEdit(EqFrame), "EqText", {80, 24, 225, 105});
  EqText->setFont(SansFont(LargeFontPixels, false));
  EqText->setPalette(FieldPalette());
  EqText->setLineWrapMode(QPlainTextEdit::NoWrap);
  EqText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  EqText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on through the focus order instead of typing a tab into the equations.
  EqText->setTabChangesFocus(true);
  EqText->setAccessibleName(QStringLiteral("Equations"));
  EqText->ensurePolished();

  // One prompt beside each of the first text lines of EqText, on the same rows.
  const int pitch = QFontMetrics(EqText->font()).lineSpacing();
  const int firstRow =
      EqText->y() + EqText->frameWidth() + static_cast<int>(EqText->document()->documentMargin());
  std::vector<PhraseSlot> promptSlots;
  for (int i = 0; i < 4; ++i) {
    promptSlots.push_back(
        SlotAt(QRect(EqLabel->x(), firstRow + i * pitch, EqLabel->width() - 3, pitch),
               EqLabel->pos(), Qt::AlignRight | Qt::AlignVCenter));
  }
  EqLabel->SetSlots(std::move(promptSlots));

  EqClear = MakeButton(EqFrame, "EqClear", "Clear &List", QColor(255, 128, 255), {64, 144, 81, 25});
  EqCancel = MakeButton(EqFrame, "EqCancel", "C&ancel", QColor(255, 128, 0), {192, 144, 81, 25});
}

void GraphWindow::BuildOptionsFrame() {
  OptionsFrame = MakePanel(this, "OptionsFrame", QStringLiteral("--------- Options ----------"),
                           QColor(255, 192, 255), kBlack, {104, 24, 177, 241});
  struct Item {
    TextLabel** label;
    const char* name;
    const char* caption;
  };
  const Item items[] = {
      {&AutoScaleOption, "AutoScaleOption", "&AutoScale"},
      {&ZoomOption, "ZoomOption", "&Zoom"},
      {&PlotSetOption, "PlotSetOption", "Change Plot &Settings"},
      {&EqTypeOption, "EqTypeOption", "Change Equation &Type"},
      {&UndoOption, "UndoOption", "&Undo last plot"},
      {&CalcOption, "CalcOption", "Ca&lculator"},
      {&ColrIndOption, "ColrIndOption", "C&olour Index"},
  };
  int top = 24;
  for (const Item& item : items) {
    const QString caption = QString::fromLatin1(item.caption);
    TextLabel* label =
        MakeLabel(OptionsFrame, QString::fromLatin1(item.name), caption, QColor(255, 192, 255),
                  kBlue, SansFont(NormalFontPixels, false), {8, top, 161, 24});
    label->SetCentred(true);
    label->SetShowMnemonic(true);
    label->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    *item.label = label;
    top += 24;
  }
  OptionsCancel =
      MakeButton(OptionsFrame, "OptionsCancel", "&Cancel", QColor(255, 128, 0), {48, 200, 81, 25});
  OptionsFrame->hide();
}

void GraphWindow::BuildEqTypeFrame() {
  EqTypeFrame = MakePanel(this, "EqTypeFrame", QStringLiteral(" Select the equation type "),
                          QColor(255, 128, 128), kBlack, {48, 240, 201, 129});
  const QColor face(255, 128, 128);
  const QFont font = SansFont(NormalFontPixels, false);
  EqType[0] = MakeRadioButton(EqTypeFrame, "EqType(0)", "2-Variable &Explicit ", face, kBlack, font,
                              {16, 24, 129, 17});
  EqType[1] = MakeRadioButton(EqTypeFrame, "EqType(1)", "2-Variable &Parametric", face, kBlack,
                              font, {16, 48, 153, 17});
  EqType[2] = MakeRadioButton(EqTypeFrame, "EqType(2)", "2-Variable P&olar", face, kBlack, font,
                              {16, 72, 145, 17});
  EqType[0]->setChecked(true);
  EqTypeCancel =
      MakeButton(EqTypeFrame, "EqTypeCancel", "&Cancel", QColor(128, 128, 0), {72, 96, 81, 25});
  EqTypeFrame->hide();
}

void GraphWindow::BuildPlotSetFrame() {
  PlotSetFrame = MakePanel(this, "PlotSetFrame", QStringLiteral(" Plot Settings "),
                           QColor(255, 192, 128), kBlue, {272, 240, 337, 201});
  // The explicit kind's caption: its blanks put each word beside its fields.
  PlotSetLabel = Named(new PhraseLabel(PlotSetCaption(0), PhraseSplit::BlankRuns, PlotSetFrame),
                       "PlotSetLabel", {8, 16, 305, 121});
  PlotSetLabel->setFont(SansFont(NormalFontPixels, false));

  const QFont font = SansFont(NormalFontPixels, false);
  struct FieldPlace {
    int index;
    QRect place;
    const char* name;
    const char* text;
  };
  const FieldPlace fields[] = {
      {0, {32, 44, 65, 25}, "Lowest x", ""},
      {1, {128, 44, 65, 25}, "Highest x", ""},
      {4, {248, 44, 41, 25}, "Level of detail", ""},
      {2, {32, 76, 65, 25}, "Lowest y", ""},
      {3, {128, 76, 65, 25}, "Highest y", ""},
      {6, {32, 108, 65, 25}, "Lowest t, parametric", "-12"},
      {7, {128, 108, 65, 25}, "Highest t, parametric", "12"},
      {8, {32, 108, 65, 25}, "Lowest t, polar", "0"},
      {9, {128, 108, 65, 25}, "Highest t, polar", "12.5663706143592"},
  };
  for (const FieldPlace& f : fields) {
    text[f.index] =
        MakeField(PlotSetFrame, QStringLiteral("text(%1)").arg(f.index),
                  QString::fromLatin1(f.text), font, f.place, QString::fromLatin1(f.name));
  }
  for (int i = 6; i <= 9; ++i) text[i]->hide();

  // The caption's words at the places its blanks meant: the two headings over their fields on
  // the first row, then "x  :", "y  :", "t  :" left of each pair and "to" between its fields.
  const QPoint at = PlotSetLabel->pos();
  const int headingHeight = text[0]->y() - PlotSetLabel->y() - 12;
  const QRect& x0 = text[0]->geometry();
  const QRect& x1 = text[1]->geometry();
  const QRect& detail = text[4]->geometry();
  const int labelRight = PlotSetLabel->geometry().right() + 1;
  const int detailCentre = detail.center().x();
  const int detailHalf = std::min(detailCentre - x1.right() - 8, labelRight - detailCentre);
  std::vector<PhraseSlot> places = {
      SlotAt(QRect(x0.left(), PlotSetLabel->y(), x1.right() + 1 - x0.left(), headingHeight), at,
             Qt::AlignHCenter | Qt::AlignVCenter),
      SlotAt(QRect(detailCentre - detailHalf, PlotSetLabel->y(), 2 * detailHalf, headingHeight), at,
             Qt::AlignHCenter | Qt::AlignVCenter),
  };
  for (int row : {0, 2, 6}) {
    const QRect& low = text[row]->geometry();
    const QRect& high = text[row + 1]->geometry();
    places.push_back(SlotAt(
        QRect(PlotSetLabel->x(), low.top(), low.left() - 2 - PlotSetLabel->x(), low.height()), at,
        Qt::AlignLeft | Qt::AlignVCenter));
    places.push_back(
        SlotAt(QRect(low.right() + 1, low.top(), high.left() - low.right() - 1, low.height()), at,
               Qt::AlignHCenter | Qt::AlignVCenter));
  }
  PlotSetLabel->SetSlots(std::move(places));

  Axes = MakeCheckBox(PlotSetFrame, "Axes", "Draw Axes", QColor(255, 192, 128), kBlack, font,
                      {24, 136, 89, 25});
  Axes->setChecked(true);
  PlotSetOK = MakeButton(PlotSetFrame, "PlotSetOK", "O&K", QColor(0, 255, 255), {24, 168, 65, 25});
  PlotSetCancel = MakeButton(PlotSetFrame, "PlotSetCancel", "&Cancel", QColor(255, 128, 255),
                             {120, 168, 65, 25});
  PlotDefault =
      MakeButton(PlotSetFrame, "PlotDefault", "&Default", QColor(75, 162, 214), {216, 168, 65, 25});
  PlotSetFrame->hide();
}

void GraphWindow::BuildZoomFrame() {
  ZoomFrame = MakePanel(this, "ZoomFrame", QStringLiteral(" Zoom Options "), QColor(255, 255, 128),
                        QColor(255, 0, 0), {272, 240, 257, 145});
  const QColor face(255, 255, 128);
  const QFont regular = SansFont(NormalFontPixels, false);
  XZoom = MakeCheckBox(ZoomFrame, "XZoom", "X-axis", face, kBlack, regular, {40, 16, 65, 25});
  YZoom = MakeCheckBox(ZoomFrame, "YZoom", "Y-axis", face, kBlack, regular, {136, 16, 65, 25});
  XZoom->setChecked(true);
  YZoom->setChecked(true);
  ZoomIn = MakeRadioButton(ZoomFrame, "ZoomIn", "In", face, kBlue, DefaultFont(), {32, 48, 41, 17});
  ZoomOut =
      MakeRadioButton(ZoomFrame, "ZoomOut", "Out", face, kBlue, DefaultFont(), {32, 72, 49, 17});
  ZoomIn->setChecked(true);
  ZoomLabel = MakeLabel(ZoomFrame, "ZoomLabel", "by a factor of", std::nullopt, kBlack, regular,
                        {88, 60, 81, 17});
  text[5] = MakeField(ZoomFrame, "text(5)", "4", regular, {176, 56, 41, 24},
                      QStringLiteral("Zoom factor"));
  ZoomOK = MakeButton(ZoomFrame, "ZoomOK", "O&K", QColor(0, 255, 255), {16, 112, 65, 25});
  ZoomCancel =
      MakeButton(ZoomFrame, "ZoomCancel", "&Cancel", QColor(255, 128, 255), {96, 112, 65, 25});
  ZoomDefault =
      MakeButton(ZoomFrame, "ZoomDefault", "&Default", QColor(0, 128, 128), {176, 112, 64, 25});
  ZoomFrame->hide();
}

void GraphWindow::BuildCalcFrame() {
  CalcFrame = MakePanel(this, "CalcFrame", QStringLiteral(" Calculator "), QColor(128, 255, 255),
                        kBlack, {456, 32, 289, 177});
  const QString caption =
      QStringLiteral("Type in an expression here :") + Blanks(159) + QStringLiteral("Result :");
  CalcLabel = Named(new PhraseLabel(caption, PhraseSplit::BlankRuns, CalcFrame), "CalcLabel",
                    {16, 24, 169, 81});
  CalcLabel->setFont(SansFont(NormalFontPixels, false));

  CalcText = MakeField(CalcFrame, "CalcText", "", SansFont(LargeFontPixels, false),
                       {16, 48, 217, 30}, QStringLiteral("Expression"));
  CalcGoButton =
      MakeButton(CalcFrame, "CalcGoButton", "Go!", QColor(255, 255, 128), {240, 48, 33, 25});
  CalcResText = MakeField(CalcFrame, "CalcResText", " 0", SansFont(LargeFontPixels, true),
                          {16, 112, 217, 25}, QStringLiteral("Result"));
  CalcResText->setPalette(FieldPalette(QColor(192, 192, 0)));
  CalcResText->setFocusPolicy(Qt::ClickFocus);
  CalcClose =
      MakeButton(CalcFrame, "CalcClose", "&Close", QColor(128, 128, 255), {104, 144, 73, 25});

  // "Type in an expression here :" on the first row above CalcText; "Result :" on the label's
  // last row, just above CalcResText.
  const int row = QFontMetrics(CalcLabel->font()).height() + 2;
  CalcLabel->SetSlots({{QRect(0, 0, CalcLabel->width(), row), Qt::AlignLeft | Qt::AlignVCenter},
                       {QRect(0, CalcLabel->height() - row, CalcLabel->width(), row),
                        Qt::AlignLeft | Qt::AlignVCenter}});
  CalcFrame->hide();
}

void GraphWindow::BuildColrIndFrame() {
  ColrIndFrame = MakePanel(this, "ColrIndFrame", QStringLiteral(" Colour Index "), QColor(0, 0, 0),
                           QColor(255, 255, 128), {384, 48, 361, 81});
  ColrIndLabel = MakeLabel(ColrIndFrame, "ColrIndLabel", "", std::nullopt, QColor(255, 192, 255),
                           SansFont(SmallFontPixels, true), {72, 24, 0, 13});
  // Each text line stands beside one sample line, 13 pixels apart.
  ColrIndLabel->SetLinePitch(13);
  ColrIndLabel->SizeToText();
  ColrIndLabel->setAccessibleName(QStringLiteral("Plotted equations"));

  const auto colours = ViewState::DefaultCurveColours();
  for (int i = 0; i < 20; ++i) {
    const Rgb c = colours[static_cast<std::size_t>(i)];
    auto* line = new LineOverlay(QColor(c.r, c.g, c.b), ColrIndFrame);
    line->setObjectName(QStringLiteral("ColrIndLine(%1)").arg(i));
    const double y = 30.0 + 2.0 / 3.0 + 13.0 * i;  // 460 + 195 i twips
    line->SetLine(16, y, 56, y);
    line->setAccessibleName(QStringLiteral("Colour of equation %1").arg(i + 1));
    line->hide();
    ColrIndLine[static_cast<std::size_t>(i)] = line;
  }
  ColrIndClose =
      MakeButton(ColrIndFrame, "ColrIndClose", "&Close", QColor(255, 255, 0), {144, 48, 73, 25});
  ColrIndFrame->hide();
}
