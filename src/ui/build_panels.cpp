// SPDX-License-Identifier: GPL-3.0-or-later
// Layout of the seven panels and their children. Panels are placed in window pixels, their
// children in pixels from the panel's outer top-left corner (the caption strip included).
// Panels are created last, in the order of the Panels list, so they float above the plot.
#include <QScrollBar>

#include "plot/colour_index_layout.h"
#include "plot/plot_defaults.h"
#include "plot/view_state.h"
#include "ui/build_controls.h"
#include "ui/control_factory.h"
#include "ui/design_look.h"
#include "ui/equation_box.h"
#include "ui/equation_kinds.h"
#include "ui/option_item_accessible.h"
#include "ui/option_items.h"

namespace {

// Creates the panels with their labels, fields and buttons and hands their pointers back in
// structs; the widgets belong to their Qt parents, and no signal is connected here. Each function
// makes its panel first and then the children on it. The plot settings and zoom panels also fill
// the shared NumberFields, which is complete only after both have run. Where words must stand
// beside fields, the fields are placed first and the slots of the caption are worked out from
// their geometry, so moving a field moves its words.
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);

// `plainName` is what an assistive tool reads: the caption's blanks and dashes are drawing.
Panel* MakePanel(QWidget* parent, const QString& name, const QString& caption, QColor background,
                 QColor captionColour, const QRect& place, const QString& plainName) {
  Panel* panel = Named(new Panel(caption, background, captionColour, parent), name, place);
  panel->setAccessibleName(plainName);
  return panel;
}

// A slot of a placed caption beside or between fields: `box` in panel coordinates, moved into
// the coordinates of the label at `labelPos`.
PhraseSlot SlotAt(const QRect& box, const QPoint& labelPos, Qt::Alignment alignment) {
  // A box at (32, 16) for a label at (8, 16) becomes (24, 0).
  return {box.translated(-labelPos), alignment};
}

}  // namespace

EqControls BuildEqFrame(QWidget* window) {
  EqControls c;
  c.EqFrame =
      MakePanel(window, "EqFrame", QStringLiteral(" 2-Var. Explicit Equations (max. 20) "),
                QColor(128, 255, 128), kBlack, {24, 24, 321, 185}, QStringLiteral("Equations"));

  // Starts with the prompts of kind 0, the explicit equations, to match the panel's caption.
  c.EqLabel = Named(new PhraseLabel(EqPrompts(0), PhraseSplit::AfterEquals, c.EqFrame), "EqLabel",
                    {8, 28, 73, 85});
  c.EqLabel->setFont(SansFont(LargeFontPixels, false));

  c.EqText = Named(new EquationBox(c.EqFrame), "EqText", {80, 24, 225, 105});
  c.EqText->setFont(SansFont(LargeFontPixels, false));
  c.EqText->setPalette(FieldPalette());
  // Each equation keeps to one row; a wrapped one would push those below it out of line with their
  // prompts.
  c.EqText->setLineWrapMode(QPlainTextEdit::NoWrap);
  // With both bars always there, the room for text stays the same as the list grows.
  c.EqText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.EqText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on through the focus order instead of typing a tab into the equations.
  c.EqText->setTabChangesFocus(true);
  c.EqText->setAccessibleName(QStringLiteral("Equations"));
  // The bars are objects of their own to an assistive tool, so each gets a name that tells it from
  // the other.
  c.EqText->verticalScrollBar()->setAccessibleName(QStringLiteral("Equations, up and down"));
  c.EqText->horizontalScrollBar()->setAccessibleName(QStringLiteral("Equations, left and right"));
  // Settles the style and font before the frame width and line height are measured below; measured
  // earlier, they could differ from what is drawn.
  c.EqText->ensurePolished();

  // One prompt beside each of the first text lines of EqText, on the same rows.
  const int pitch = QFontMetrics(c.EqText->font()).lineSpacing();
  // The first text row lies below the frame and the document's margin: with the box at y 24, a
  // frame of 1 and a margin of 4, it starts at 29.
  const int firstRow = c.EqText->y() + c.EqText->frameWidth() +
                       static_cast<int>(c.EqText->document()->documentMargin());
  std::vector<PhraseSlot> promptSlots;
  for (int i = 0; i < 4; ++i) {
    // With a pitch of 20 and a first row at 29, the slots start at 29, 49, 69 and 89. They are 3
    // pixels narrower than the label, so the right-aligned prompts end at x 78, just short of the
    // box at 80.
    promptSlots.push_back(
        SlotAt(QRect(c.EqLabel->x(), firstRow + i * pitch, c.EqLabel->width() - 3, pitch),
               c.EqLabel->pos(), Qt::AlignRight | Qt::AlignVCenter));
  }
  c.EqLabel->SetSlots(std::move(promptSlots));

  c.EqClear =
      MakeButton(c.EqFrame, "EqClear", "Clear &List", QColor(255, 128, 255), {64, 144, 81, 25});
  c.EqCancel =
      MakeButton(c.EqFrame, "EqCancel", "C&ancel", QColor(255, 128, 0), {192, 144, 81, 25});
  // Not hidden here, unlike the other panels, so it shows together with the window.
  return c;
}

RelControls BuildRelFrame(QWidget* window) {
  RelControls c;
  c.RelFrame =
      MakePanel(window, "RelFrame", QStringLiteral(" Relations in x and y (max. 20) "),
                QColor(128, 255, 128), kBlack, {400, 300, 361, 209}, QStringLiteral("Relations"));
  // No prompts stand beside this box, so it takes the panel's width with 8 pixels free at each
  // side: 8 + 345 + 8 = 361.
  c.RelText = Named(new EquationBox(c.RelFrame), "RelText", {8, 24, 345, 105});
  c.RelText->setFont(SansFont(LargeFontPixels, false));
  c.RelText->setPalette(FieldPalette());
  c.RelText->setLineWrapMode(QPlainTextEdit::NoWrap);
  c.RelText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.RelText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  c.RelText->setTabChangesFocus(true);
  c.RelText->setAccessibleName(QStringLiteral("Relations"));
  // Starts empty. It fills the strip from y 132 to 168, between the end of the box at 129 and the
  // buttons at 172, so more height here needs the buttons moved.
  c.RelNotes = MakeLabel(c.RelFrame, "RelNotes", "", std::nullopt, kBlack,
                         SansFont(SmallFontPixels, false), {8, 132, 345, 36});
  c.RelNotes->setAccessibleName(QStringLiteral("Relations without a picture"));
  c.RelClear =
      MakeButton(c.RelFrame, "RelClear", "Clear &List", QColor(255, 128, 255), {64, 172, 81, 25});
  c.RelClose =
      MakeButton(c.RelFrame, "RelClose", "&Close", QColor(255, 128, 0), {216, 172, 81, 25});
  c.RelFrame->hide();
  return c;
}

OptionsControls BuildOptionsFrame(QWidget* window) {
  OptionsControls c;
  c.OptionsFrame =
      MakePanel(window, "OptionsFrame", QStringLiteral("--------- Options ----------"),
                QColor(255, 192, 255), kBlack, {104, 24, 177, 241}, QStringLiteral("Options"));
  // Item i stands at 24 + 24 * i, without gaps, as the pitch equals the height. The Cancel button
  // at 200 leaves room for seven items, the last ending at 192; an eighth would reach 216 and run
  // into it.
  int top = 24;
  for (std::size_t i = 0; i < OptionItems.size(); ++i) {
    const QString caption = QString::fromLatin1(OptionItems[i].caption);
    TextLabel* label = MakeLabel(c.OptionsFrame, QString::fromLatin1(OptionItems[i].name), caption,
                                 QColor(255, 192, 255), kBlue, SansFont(NormalFontPixels, false),
                                 {8, top, 161, 24});
    label->SetCentred(true);
    label->SetShowMnemonic(true);
    // Before anything asks for the label's accessible interface, which is then kept.
    MarkAsMenuItem(label);
    // The mnemonic's mark is taken out, so "&Undo last plot" is read as "Undo last plot". The
    // removal works on a copy, since the label's own caption needs the mark.
    label->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    // Stored under the index of its entry in OptionItems, so the two lists can be walked together.
    c.items[i] = label;
    top += 24;
  }
  c.OptionsCancel = MakeButton(c.OptionsFrame, "OptionsCancel", "&Cancel", QColor(255, 128, 0),
                               {48, 200, 81, 25});
  c.OptionsFrame->hide();
  return c;
}

EqTypeControls BuildEqTypeFrame(QWidget* window) {
  EqTypeControls c;
  c.EqTypeFrame = MakePanel(window, "EqTypeFrame", QStringLiteral(" Select the equation type "),
                            QColor(255, 128, 128), kBlack, {48, 240, 201, 129},
                            QStringLiteral("Equation type"));
  const QColor face(255, 128, 128);
  const QFont font = SansFont(NormalFontPixels, false);
  // The order in EqType is explicit, parametric, polar, with explicit at 0 as in EqPrompts(0) and
  // PlotSetCaption(0).
  c.EqType[0] = MakeRadioButton(c.EqTypeFrame, "EqType(0)", "2-Variable &Explicit ", face, kBlack,
                                font, {16, 24, 129, 17});
  c.EqType[1] = MakeRadioButton(c.EqTypeFrame, "EqType(1)", "2-Variable &Parametric", face, kBlack,
                                font, {16, 48, 153, 17});
  c.EqType[2] = MakeRadioButton(c.EqTypeFrame, "EqType(2)", "2-Variable P&olar", face, kBlack, font,
                                {16, 72, 145, 17});
  // Matches the explicit prompts and captions that the other panels start with; a different start
  // needs all of them changed.
  c.EqType[0]->setChecked(true);
  c.EqTypeCancel =
      MakeButton(c.EqTypeFrame, "EqTypeCancel", "&Cancel", QColor(128, 128, 0), {72, 96, 81, 25});
  c.EqTypeFrame->hide();
  return c;
}

PlotSetControls BuildPlotSetFrame(QWidget* window, NumberFields& fields) {
  PlotSetControls c;
  c.PlotSetFrame =
      MakePanel(window, "PlotSetFrame", QStringLiteral(" Plot Settings "), QColor(255, 192, 128),
                kBlue, {272, 240, 337, 201}, QStringLiteral("Plot settings"));
  // The explicit kind's caption: its blanks put each word beside its fields.
  c.PlotSetLabel = Named(new PhraseLabel(PlotSetCaption(0), PhraseSplit::BlankRuns, c.PlotSetFrame),
                         "PlotSetLabel", {8, 16, 305, 121});
  c.PlotSetLabel->setFont(SansFont(NormalFontPixels, false));

  const QFont font = SansFont(NormalFontPixels, false);
  struct FieldPlace {
    int index;
    QRect place;
    const char* name;
  };
  // The entries stand in the order of creation, which is Qt's Tab order unless it is set
  // otherwise: both x ends, the level of detail, then y and t. The pairs 6, 7 and 8, 9 lie in the
  // same places, so no more than one of them may show at a time.
  const FieldPlace fieldPlaces[] = {
      {0, {32, 44, 65, 25}, "Lowest x"},
      {1, {128, 44, 65, 25}, "Highest x"},
      {4, {248, 44, 41, 25}, "Level of detail"},
      {2, {32, 76, 65, 25}, "Lowest y"},
      {3, {128, 76, 65, 25}, "Highest y"},
      {6, {32, 108, 65, 25}, "Lowest t, parametric"},
      {7, {128, 108, 65, 25}, "Highest t, parametric"},
      {8, {32, 108, 65, 25}, "Lowest t, polar"},
      {9, {128, 108, 65, 25}, "Highest t, polar"},
  };
  // The range and detail fields start empty and get their texts from the start-up's Default
  // action; the t fields, which that action fills for the current kind only, start with theirs.
  for (const FieldPlace& f : fieldPlaces) {
    const auto index = static_cast<std::size_t>(f.index);
    const QString initial =
        f.index >= 6 ? QString::fromLatin1(DefaultFieldTexts[index]) : QString();
    // The object name carries the field's own number, not its place in this list, so reordering
    // the list changes no name.
    fields.text[index] = MakeField(c.PlotSetFrame, QStringLiteral("text(%1)").arg(f.index), initial,
                                   font, f.place, QString::fromLatin1(f.name));
  }
  // Explicit equations have no t, so both pairs start hidden. Their geometry still holds while
  // hidden and is used for the slots below.
  for (int i = 6; i <= 9; ++i) fields.text[i]->hide();

  // The caption's words at the places its blanks meant: the two headings over their fields on
  // the first row, then "x  :", "y  :", "t  :" left of each pair and "to" between its fields.
  const QPoint at = c.PlotSetLabel->pos();
  // 44 - 16 - 12 = 16 pixels, which leaves 12 free between the headings and the first row of
  // fields.
  const int headingHeight = fields.text[0]->y() - c.PlotSetLabel->y() - 12;
  const QRect& x0 = fields.text[0]->geometry();
  const QRect& x1 = fields.text[1]->geometry();
  const QRect& detail = fields.text[4]->geometry();
  // QRect's right() is the last pixel inside, so 1 is added to get the edge: 8 + 305 = 313.
  const int labelRight = c.PlotSetLabel->geometry().right() + 1;
  const int detailCentre = detail.center().x();
  // The heading is wider than its field but stays centred on it, so the nearer limit sets both
  // halves. From the centre at 268 there are 268 - 192 - 8 = 68 pixels towards the highest x and
  // 313 - 268 = 45 to the label's edge; 45 wins, and the slot runs from 223 to 313.
  const int detailHalf = std::min(detailCentre - x1.right() - 8, labelRight - detailCentre);
  // The slots follow the order of the phrases in the caption: the two headings, then for each row
  // the letter and the "to".
  std::vector<PhraseSlot> places = {
      SlotAt(QRect(x0.left(), c.PlotSetLabel->y(), x1.right() + 1 - x0.left(), headingHeight), at,
             Qt::AlignHCenter | Qt::AlignVCenter),
      SlotAt(QRect(detailCentre - detailHalf, c.PlotSetLabel->y(), 2 * detailHalf, headingHeight),
             at, Qt::AlignHCenter | Qt::AlignVCenter),
  };
  // These are the low fields of the x, y and t rows; 8 and 9 need no slots, lying where 6 and 7
  // do. For row 0 the letter gets x 8 to 30, two pixels short of the field at 32, and "to" gets
  // the 31 pixels from 97 to 128 between the fields.
  for (int row : {0, 2, 6}) {
    const QRect& low = fields.text[row]->geometry();
    const QRect& high = fields.text[row + 1]->geometry();
    places.push_back(SlotAt(
        QRect(c.PlotSetLabel->x(), low.top(), low.left() - 2 - c.PlotSetLabel->x(), low.height()),
        at, Qt::AlignLeft | Qt::AlignVCenter));
    places.push_back(
        SlotAt(QRect(low.right() + 1, low.top(), high.left() - low.right() - 1, low.height()), at,
               Qt::AlignHCenter | Qt::AlignVCenter));
  }
  c.PlotSetLabel->SetSlots(std::move(places));

  c.Axes = MakeCheckBox(c.PlotSetFrame, "Axes", "Draw Axes", QColor(255, 192, 128), kBlack, font,
                        {24, 136, 89, 25});
  c.Axes->setChecked(true);
  c.PlotSetOK =
      MakeButton(c.PlotSetFrame, "PlotSetOK", "O&K", QColor(0, 255, 255), {24, 168, 65, 25});
  c.PlotSetCancel = MakeButton(c.PlotSetFrame, "PlotSetCancel", "&Cancel", QColor(255, 128, 255),
                               {120, 168, 65, 25});
  c.PlotDefault = MakeButton(c.PlotSetFrame, "PlotDefault", "&Default", QColor(75, 162, 214),
                             {216, 168, 65, 25});
  c.PlotSetFrame->hide();
  return c;
}

// Stands at the same corner as the plot settings panel, (272, 240), so only one of the two can be
// used at a time.
ZoomControls BuildZoomFrame(QWidget* window, NumberFields& fields) {
  ZoomControls c;
  c.ZoomFrame =
      MakePanel(window, "ZoomFrame", QStringLiteral(" Zoom Options "), QColor(255, 255, 128),
                QColor(255, 0, 0), {272, 240, 257, 145}, QStringLiteral("Zoom"));
  const QColor face(255, 255, 128);
  const QFont regular = SansFont(NormalFontPixels, false);
  c.XZoom = MakeCheckBox(c.ZoomFrame, "XZoom", "X-axis", face, kBlack, regular, {40, 16, 65, 25});
  c.YZoom = MakeCheckBox(c.ZoomFrame, "YZoom", "Y-axis", face, kBlack, regular, {136, 16, 65, 25});
  c.XZoom->setChecked(true);
  c.YZoom->setChecked(true);
  c.ZoomIn =
      MakeRadioButton(c.ZoomFrame, "ZoomIn", "In", face, kBlue, DefaultFont(), {32, 48, 41, 17});
  c.ZoomOut =
      MakeRadioButton(c.ZoomFrame, "ZoomOut", "Out", face, kBlue, DefaultFont(), {32, 72, 49, 17});
  // Both axes, In and the default factor are also what ZoomPanel::Default sets, so a change to the
  // start belongs in both places.
  c.ZoomIn->setChecked(true);
  // Centred on the pair of radio buttons: they span y 48 to 89, the label 60 to 77, and both have
  // their middle at 68.5.
  c.ZoomLabel = MakeLabel(c.ZoomFrame, "ZoomLabel", "by a factor of", std::nullopt, kBlack, regular,
                          {88, 60, 81, 17});
  fields.text[5] = MakeField(c.ZoomFrame, "text(5)", DefaultFieldTexts[5], regular,
                             {176, 56, 41, 24}, QStringLiteral("Zoom factor"));
  c.ZoomOK = MakeButton(c.ZoomFrame, "ZoomOK", "O&K", QColor(0, 255, 255), {16, 112, 65, 25});
  c.ZoomCancel =
      MakeButton(c.ZoomFrame, "ZoomCancel", "&Cancel", QColor(255, 128, 255), {96, 112, 65, 25});
  c.ZoomDefault =
      MakeButton(c.ZoomFrame, "ZoomDefault", "&Default", QColor(0, 128, 128), {176, 112, 64, 25});
  c.ZoomFrame->hide();
  return c;
}

CalcControls BuildCalcFrame(QWidget* window) {
  CalcControls c;
  c.CalcFrame =
      MakePanel(window, "CalcFrame", QStringLiteral(" Calculator "), QColor(128, 255, 255), kBlack,
                {456, 32, 289, 177}, QStringLiteral("Calculator"));
  // The long run of blanks parts the caption into two phrases, one for each slot set below; the
  // single blanks within the first phrase do not part it.
  const QString caption =
      QStringLiteral("Type in an expression here :") + Blanks(159) + QStringLiteral("Result :");
  c.CalcLabel = Named(new PhraseLabel(caption, PhraseSplit::BlankRuns, c.CalcFrame), "CalcLabel",
                      {16, 24, 169, 81});
  c.CalcLabel->setFont(SansFont(NormalFontPixels, false));

  // Lies over the middle of CalcLabel, which spans y 24 to 105; made after the label, it is drawn
  // above it.
  c.CalcText = MakeField(c.CalcFrame, "CalcText", "", SansFont(LargeFontPixels, false),
                         {16, 48, 217, 30}, QStringLiteral("Expression"));
  c.CalcGoButton =
      MakeButton(c.CalcFrame, "CalcGoButton", "Go!", QColor(255, 255, 128), {240, 48, 33, 25});
  c.CalcResText = MakeField(c.CalcFrame, "CalcResText", " 0", SansFont(LargeFontPixels, true),
                            {16, 112, 217, 25}, QStringLiteral("Result"));
  c.CalcResText->setPalette(FieldPalette(QColor(192, 192, 0)));
  // Tab passes the result by, while a click can still put the focus there to select and copy it.
  c.CalcResText->setFocusPolicy(Qt::ClickFocus);
  c.CalcClose =
      MakeButton(c.CalcFrame, "CalcClose", "&Close", QColor(128, 128, 255), {104, 144, 73, 25});

  // "Type in an expression here :" on the first row above CalcText; "Result :" on the label's
  // last row, just above CalcResText.
  const int row = QFontMetrics(c.CalcLabel->font()).height() + 2;
  // These boxes are already in the label's coordinates, so SlotAt is not needed. With a row of 18
  // the phrases take y 24 to 42 and 87 to 105 in the panel, clear of CalcText at 48 to 78 and of
  // CalcResText at 112.
  c.CalcLabel->SetSlots({{QRect(0, 0, c.CalcLabel->width(), row), Qt::AlignLeft | Qt::AlignVCenter},
                         {QRect(0, c.CalcLabel->height() - row, c.CalcLabel->width(), row),
                          Qt::AlignLeft | Qt::AlignVCenter}});
  c.CalcFrame->hide();
  return c;
}

ColrIndControls BuildColrIndFrame(QWidget* window) {
  ColrIndControls c;
  c.ColrIndFrame = MakePanel(window, "ColrIndFrame", QStringLiteral(" Colour Index "),
                             QColor(0, 0, 0), QColor(255, 255, 128),
                             {384, 48, 361, ColourIndexBaseHeight}, QStringLiteral("Colour index"));
  c.ColrIndLabel =
      MakeLabel(c.ColrIndFrame, "ColrIndLabel", "", std::nullopt, QColor(255, 192, 255),
                SansFont(SmallFontPixels, true), {72, 24, 0, ColourIndexRowPitch});
  // Each text line stands beside one sample line, a row apart.
  c.ColrIndLabel->SetLinePitch(ColourIndexRowPitch);
  // The label was made 0 pixels wide and gets its size from its text, after the line pitch has
  // been set.
  c.ColrIndLabel->SizeToText();
  c.ColrIndLabel->setAccessibleName(QStringLiteral("Plotted equations"));

  const auto colours = ViewState::DefaultCurveColours();
  // The lines for the largest number of rows are made once and start hidden. A curve and a
  // relation with the same index share a colour.
  for (int i = 0; i < ColourIndexMaxRows; ++i) {
    const Rgb colour = colours[static_cast<std::size_t>(i)];
    auto* line = new LineOverlay(QColor(colour.r, colour.g, colour.b), c.ColrIndFrame);
    line->setObjectName(QStringLiteral("ColrIndLine(%1)").arg(i));
    const double y = ColourIndexLineY(i);
    line->SetLine(16, y, 56, y);
    // The spoken number starts at 1 and the object name at 0: ColrIndLine(0) is the colour of
    // equation 1.
    line->setAccessibleName(QStringLiteral("Colour of equation %1").arg(i + 1));
    line->hide();
    c.ColrIndLine[static_cast<std::size_t>(i)] = line;
    // A relation's line, placed when the panel is laid out: its row follows the curves'.
    auto* relation = new LineOverlay(QColor(colour.r, colour.g, colour.b), c.ColrIndFrame);
    relation->setObjectName(QStringLiteral("ColrIndRelLine(%1)").arg(i));
    relation->setAccessibleName(QStringLiteral("Colour of relation %1").arg(i + 1));
    relation->hide();
    c.ColrIndRelLine[static_cast<std::size_t>(i)] = relation;
  }
  c.ColrIndClose =
      MakeButton(c.ColrIndFrame, "ColrIndClose", "&Close", QColor(255, 255, 0), {144, 48, 73, 25});
  c.ColrIndFrame->hide();
  return c;
}
