/*
 * Makes the picture buttons and background-free labels with their look already set, so that
 * callers only supply content, font and parent. The button belongs to its parent widget, which
 * deletes it.
 */
#include "results/ui/controls.h"

#include "platform/ui/design.h"

#include <QLabel>
#include <QToolButton>

namespace results {

QToolButton* pulsanteGrafico(const QString& caption, const QIcon& picture, QSize pictureSize,
                             const QFont& font, QWidget* parent) {
    auto* pulsante = new QToolButton(parent);
    pulsante->setText(caption);
    pulsante->setIcon(picture);
    pulsante->setIconSize(pictureSize);
    // A tool button shows only its icon by default; this puts the caption beneath the picture.
    pulsante->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    pulsante->setFont(font);
    // A command button takes the focus by tab and by click, as any other.
    pulsante->setFocusPolicy(Qt::StrongFocus);
    return pulsante;
}

QLabel* etichettaTrasparente(QWidget* parent, const QString& testo, QColor fore, int left, int top,
                             int width, int height, const QFont& font, Qt::Alignment allineamento) {
    QLabel* l =
        platform::makeLabel(parent, testo, fore, QColor(), left, top, width, height, font, false);
    l->setAlignment(allineamento);
    // Text wider than the label breaks between words instead of running past its fixed width.
    l->setWordWrap(true);
    return l;
}

} // namespace results
