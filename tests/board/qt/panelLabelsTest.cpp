// Every caption and value on the settings panels of the board and of the main window shows its
// whole text, on every page, whatever part the table shows and whichever font the annotation takes.
// ctest runs these at device pixel ratio 1 and again at 2 (QT_SCALE_FACTOR=2).
#include "app/qt/tableFixture.h"
#include "board/qt/boardPanel.h"
#include "board/qt/boardWindowFixture.h"
#include "properties/settingsPanel.h"

#include <QLabel>
#include <QTabWidget>

#include <string>
#include <vector>

namespace {

using PanelLabels = BoardWindowTest;

// The labels of the panel, page by page, whose text does not fit their width: "page: name
// "text" needs n, has m".
std::vector<std::string> cutLabels(QTabWidget* panel) {
    std::vector<std::string> cut;
    const int shown = panel->currentIndex();
    for (int page = 0; page < panel->count(); ++page) {
        panel->setCurrentIndex(page);
        QApplication::processEvents();
        for (const QLabel* label : panel->widget(page)->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(panel) || label->wordWrap() || label->text().isEmpty()) continue;
            const int room = label->contentsRect().width() - 2 * label->margin();
            for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                const int needs = label->fontMetrics().horizontalAdvance(line);
                if (needs > room)
                    cut.push_back(std::to_string(page) + ": " + label->objectName().toStdString() + " \"" +
                                  line.toStdString() + "\" needs " + std::to_string(needs) + ", has " +
                                  std::to_string(room));
            }
        }
    }
    panel->setCurrentIndex(shown);
    return cut;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

TEST_F(PanelLabels, TheBoardsPanelShowsEveryTextWhole) {
    auto* panel = boardChild<QTabWidget>("手绘选择夹");
    EXPECT_EQ(joined(cutLabels(panel)), "") << "device pixel ratio " << board->devicePixelRatioF();
    // A face name longer than its box is shortened with "…", the whole name on its tip.
    FontRecord font;
    font.face = "WenQuanYi Micro Hei Mono Extra Long Face";
    font.bold = font.italic = font.underline = 1;
    font.size = 11;
    board->panel()->showFont(font);
    EXPECT_EQ(joined(cutLabels(panel)), "");
    const auto* face = boardChild<QLabel>("手绘字体名标签");
    EXPECT_TRUE(face->text().endsWith(QStringLiteral("…")));
    EXPECT_EQ(face->toolTip(), QStringLiteral("WenQuanYi Micro Hei Mono Extra Long Face"));
}

TEST_F(PanelLabels, TheMainWindowsPanelShowsEveryTextWholeForEveryKind) {
    auto* panel = child<QTabWidget>("实物选择夹");
    EXPECT_EQ(joined(cutLabels(panel)), "") << "device pixel ratio " << window->devicePixelRatioF();
    buildEveryKindTable();
    for (int i = 1; i <= g_components.count(); ++i) { // the captions follow the kind
        refreshSettingsPanel(kPanelTargetTable, i);
        EXPECT_EQ(joined(cutLabels(panel)), "") << g_components.at(i).id;
    }
}

} // namespace
