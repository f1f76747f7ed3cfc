/*
 * Drives `onMotorTimerTick` directly and checks what each tick changes: bringing the board to the
 * front, stepping motor pictures, one shared bell sound, and heating flasks. The tests count
 * redraws and sound events through the fixture's host and fakes. A tick during an analysis does
 * nothing.
 */
#include "area/edit/animationTimer.h"
#include "area/edit/editorShell.h"
#include "editorFixture.h"
#include "text/numeric.h"

using AnimationTimer = EditorTest;

TEST_F(AnimationTimer, BringsTheBoardToTheFrontOnTheSecondTickThenAnimates) {
    int fronts = 0;
    // Only the third shell callback is given; it counts how often the board is brought to the
    // front.
    setEditorShell({{}, {}, [&] { ++fronts; }});
    const int motor = put(Kind::Motor, 100, 100);
    part(motor).state1 = 1;
    g_boardToFront = 1;
    // The first tick with the flag set does not yet bring the board forward.
    onMotorTimerTick();
    EXPECT_EQ(fronts, 0);
    onMotorTimerTick();
    EXPECT_EQ(fronts, 1);
    EXPECT_EQ(g_boardToFront, 0);
    // The motor's picture stays at 14 through both ticks spent on the flag; only the third tick
    // steps it.
    EXPECT_EQ(part(motor).pictureNumber, 14);
    onMotorTimerTick();
    EXPECT_EQ(part(motor).pictureNumber, 15);
}

TEST_F(AnimationTimer, MotorFramesTurnAtTheirPaceAndWrap) {
    const int up = put(Kind::Motor, 100, 100), down = put(Kind::Motor, 400, 100),
              stopped = put(Kind::Motor, 700, 100);
    // `up` steps forward once in three ticks, wrapping 17 to 14; `down` steps back every tick;
    // `stopped` never moves.
    part(up).state1 = 3, part(up).state2 = 1, part(up).pictureNumber = 17;
    part(down).state1 = 1, part(down).state2 = 2;
    part(stopped).state1 = 0;
    for (int tick = 0; tick < 3; ++tick)
        onMotorTimerTick();
    EXPECT_EQ(part(up).pictureNumber, 14);
    EXPECT_EQ(part(down).pictureNumber, 15) << "14 → 17 → 16 → 15";
    EXPECT_EQ(part(stopped).pictureNumber, 14);
    // Some picture changes on each of the three ticks, so each tick redraws once.
    EXPECT_EQ(host.redraws, 3);
}

TEST_F(AnimationTimer, OneLoopedBellSoundForAllRingingBells) {
    const int a = put(Kind::Bell, 100, 100), b = put(Kind::Bell, 400, 100);
    part(a).state1 = part(b).state1 = 1;
    onMotorTimerTick();
    onMotorTimerTick();
    part(a).state1 = 0;
    onMotorTimerTick();
    part(b).state1 = 0;
    onMotorTimerTick();
    // The sound starts when the first bell rings and stops only when no bell rings any more.
    EXPECT_EQ(fake.sound.events, (std::vector<std::string>{"start", "stop"}));
    EXPECT_EQ(host.redraws, 0) << "a tick that changes no picture does not redraw";
}

TEST_F(AnimationTimer, FlasksHeatWhileHeatingAndNeverFromASentinelCurrent) {
    const int hot = put(Kind::HeatingFlask, 100, 100), cold = put(Kind::HeatingFlask, 400, 100),
              shorted = put(Kind::HeatingFlask, 700, 100);
    part(hot).state1 = 1, part(hot).current = 2.0; // 5 ohm heater
    part(shorted).state1 = 1, part(shorted).current = kShortedCurrent;
    onMotorTimerTick();
    // Starting from 20, the 5 ohm heater at 2 A adds R·I² = 20 times 0.1/105 in one tick; the
    // unheated and shorted flasks stay at 20.
    EXPECT_NEAR(part(hot).d5, 20.0 + 5 * 4 * 0.1 / 105, 1e-12);
    EXPECT_DOUBLE_EQ(part(cold).d5, 20.0);
    EXPECT_DOUBLE_EQ(part(shorted).d5, 20.0);
    EXPECT_EQ(host.redraws, 1);
    // While the busy flag is set, the tick returns before heating or redrawing anything.
    g_analysisBusy = 1;
    onMotorTimerTick();
    g_analysisBusy = 0;
    EXPECT_EQ(host.redraws, 1) << "a tick during a solve is skipped whole";
}
