#pragma once
#include <QWidget>
// Placeholder until the window lands.
class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GraphWindow(QWidget* parent = nullptr);
};
