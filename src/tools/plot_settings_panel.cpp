// The plot settings panel; see plot_settings_panel.h.
#include "tools/plot_settings_panel.h"

#include "plot/plot_defaults.h"
#include "ui/button_roles.h"
#include "ui/plot_routine.h"

PlotSettingsPanel::PlotSettingsPanel(const PlotSetControls& controls, const NumberFields& fields,
                                     PlotRoutine& routine, ButtonRoles& roles, QObject* parent)
    : QObject(parent), c_(controls), fields_(fields), routine_(routine), roles_(roles) {
  setObjectName(QStringLiteral("PlotSettingsPanel"));
  connect(c_.PlotDefault, &QPushButton::clicked, this, &PlotSettingsPanel::Default);
}

void PlotSettingsPanel::Default() {
  c_.PlotSetFrame->hide();
  const auto setDefault = [this](std::size_t i) {
    fields_.text[i]->setText(QString::fromLatin1(DefaultFieldTexts[i]));
  };
  for (std::size_t i = 0; i < 5; ++i) setDefault(i);
  // Only the t range of the current kind goes back to its default.
  const int kind = routine_.State().CurEqKind;
  if (kind == 1) {
    setDefault(6);
    setDefault(7);
  } else if (kind == 2) {
    setDefault(8);
    setDefault(9);
  }
  c_.Axes->setChecked(DefaultAxes);
}
