// Every drawing the board's editor can reach opens again as it was: random gestures from an empty
// board and from the full one, on canvases small and large, with the drawing saved, opened and
// saved again every few gestures (and the walk going on from the drawing read back). Longer runs
// by hand: VARISTELL_REACH_ROUNDS=2000 (runs of 300 gestures; 12 in CI).
#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardState.h"
#include "model/globals.h"
#include "support/askedRounds.h"
#include "support/documentReopen.h"
#include "support/fakeServices.h"
#include "support/fullBoard.h"
#include "support/randomGestures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Canvas {
    int width, height;
};
constexpr Canvas kCanvases[] = {{621, 502}, {300, 200}, {1800, 1000}};

} // namespace

TEST(ReachableDrawings, EveryDrawingTheBoardReachesOpensAgainAsItWas) {
    FakeServices fake;
    for (int run = 0, runs = askedRounds("VARISTELL_REACH_ROUNDS", 12); run < runs; ++run) {
        std::mt19937 rng(7000 + static_cast<unsigned>(run));
        resetTestBoard();
        if (run % 2 == 1) buildFullBoard();
        const Canvas canvas = kCanvases[run % 3];
        for (int step = 1; step <= 300; ++step) {
            playBoardGesture(rng, canvas.width, canvas.height);
            ASSERT_EQ(boardProblems(), "") << "run " << run << " step " << step;
            if (step % 15 != 0) continue;
            finishBoardWire(); // as before every save
            const std::string problem = reopenProblem(DocumentKind::Drawing, [] { clearBoardModel(); });
            ASSERT_TRUE(problem.empty()) << "run " << run << " step " << step << ": " << problem;
        }
    }
    resetTestBoard();
}
