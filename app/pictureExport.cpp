// Saving a canvas of the program as a BMP picture, found by its number.
#include "app/experimentWidgets.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/tablePicture.h"
#include "board/qt/drawingBoardWindow.h"
#include "diagram/qt/diagramWindow.h"

#include <QImage>
#include <QWidget>

namespace {

QImage findCanvasPicture(int canvasNumber) {
    if (canvasNumber == 2) return drawingBoardPicture();
    QWidget* diagram = diagramWindow();
    QWidget* canvas = diagram ? diagram->findChild<QWidget*>(QStringLiteral("电路图画板")) : nullptr;
    return canvas ? canvas->grab().toImage() : QImage();
}

} // namespace

void saveCanvasPicture(int canvasNumber) {
    if (canvasNumber < 1 || canvasNumber > 3) return;
    if (canvasNumber == 1) {
        // Drawn anew over all the user can scroll over, one pixel per canvas pixel.
        if (const ExperimentWidgets* w = experimentWidgets())
            saveCanvasPicture(1, w->canvas->size(), drawTableBand);
        return;
    }
    saveCanvasPicture(canvasNumber, findCanvasPicture(canvasNumber));
}
