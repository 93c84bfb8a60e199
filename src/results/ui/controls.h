#pragma once
// Controls that the end-of-game windows build alike: graphical command
// buttons (the picture above the caption) and labels on the window's own
// background.

#include <QFont>
#include <QIcon>
#include <QSize>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace results {

// The caption's "&" letter is the button's access key.
QToolButton* pulsanteGrafico(const QString& caption, const QIcon& picture, QSize pictureSize,
                             const QFont& font, QWidget* parent);

// A transparent label whose text wraps at word boundaries; geometry in twips.
QLabel* etichettaTrasparente(QWidget* parent, const QString& testo, QColor fore, int left, int top,
                             int width, int height, const QFont& font, Qt::Alignment allineamento);

} // namespace results
