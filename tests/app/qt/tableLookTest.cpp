// Draws the table of every kind in every state with the program's pictures: nothing asked for may
// be missing, and with VARISTELL_SHOT_DIR set the picture is written there for a look.
#include "tableFixture.h"

#include "app/tablePicture.h"
#include "area/edit/gestureState.h"
#include "area/render/tableDrawing.h"
#include "model/globals.h"
#include "platform/qt/pictureTables.h"
#include "platform/recordingCanvas.h"
#include "resources/qt/pictureLoader.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {
// A recording canvas that knows the sizes of the pictures really loaded.
class LoadedPictureCanvas : public RecordingCanvas {
  public:
    using RecordingCanvas::RecordingCanvas;
    bool pictureSize(const PictureRef& p, int& w, int& h) override {
        const QImage& image = pictureFromTable(p.table, p.number);
        if (image.isNull()) {
            missing.push_back(p.table + "/" + std::to_string(p.number));
            return false;
        }
        w = image.width();
        h = image.height();
        return true;
    }
    std::vector<std::string> missing;
};
} // namespace

TEST(TableLook, EveryKindInEveryStateDrawsWithLoadedPictures) {
    ASSERT_TRUE(loadMainWindowPictures(1.0));
    resetModel();
    resetGestureState();
    buildEveryKindTable();
    g_drawingArrow = 0;

    LoadedPictureCanvas recording(2000, 1100);
    drawExperimentTable(recording);
    EXPECT_TRUE(recording.missing.empty()) << recording.missing.front();
    EXPECT_GE(recording.callsOf("picture").size(), g_components.items().size());

    QImage image(2000, 1100, QImage::Format_RGB32);
    drawTableOn(image);
    const QByteArray dir = qgetenv("VARISTELL_SHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("every-kind.png")));
    resetModel();
}
