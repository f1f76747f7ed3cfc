/*
 * Runs each tick of the animation timer. While the board is due to come to the front, ticks only
 * count, and the tick that brings the count to two brings the board forward. Otherwise, unless an
 * analysis is busy, it heats the flasks, turns the motors and notes any ringing bell. It then
 * switches the bell sound and redraws at most once.
 */
#include "area/edit/animationTimer.h"

#include "area/edit/editorShell.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "platform/services.h"
#include "text/numeric.h"

#include <cmath>

namespace {

constexpr int kFirstMotorFrame = 14;
constexpr int kLastMotorFrame = 17;

// Returns true when the motor's frame changed.
bool turnMotor(ComponentRecord& motor) {
    motorTickCount(motor) += 1.0;
    // A motor moves one frame each time its tick count reaches its speed. With speed 3, that is
    // every third tick, after which the count restarts at zero.
    if (!greaterOrEqualTol(motorTickCount(motor), motorSpeed(motor))) return false;
    motorTickCount(motor) = 0.0;
    // Direction 1 steps forward through frames 14 to 17 and wraps to 14. Direction 2 steps back
    // and wraps to 17.
    if (motorTurning(motor) == 1 && ++motor.pictureNumber > kLastMotorFrame)
        motor.pictureNumber = kFirstMotorFrame;
    if (motorTurning(motor) == 2 && --motor.pictureNumber < kFirstMotorFrame)
        motor.pictureNumber = kLastMotorFrame;
    return true;
}

void soundBell(bool ringing) {
    // g_bellSoundOn tracks the loop, so start and stop are called only on a change, not on every
    // tick.
    if (!ringing && g_bellSoundOn == 1) {
        g_bellSoundOn = 0;
        services().sound->stopBell();
    } else if (ringing && g_bellSoundOn == 0) {
        g_bellSoundOn = 1;
        services().sound->startBellLoop();
    }
}

} // namespace

double heatedTemperature(double temperature, double heaterOhms, double current) {
    if (!std::isfinite(current) || isSentinel(current) || !std::isfinite(heaterOhms) ||
        isSentinel(heaterOhms))
        return temperature;
    return temperature + heaterOhms * current * current * 0.1 / 105.0;
}

void onMotorTimerTick() {
    if (g_boardToFront == 1) {
        if (g_boardToFrontTicks < 2) ++g_boardToFrontTicks;
        if (g_boardToFrontTicks == 2) {
            bringBoardToFront();
            g_boardToFront = 0;
        }
        return;
    }
    if (g_analysisBusy == 1) return;
    bool ringing = false, redraw = false;
    for (ComponentRecord& c : g_components) {
        if (c.kind == Kind::HeatingFlask && flaskHeating(c) == 1) {
            flaskCelsius(c) = heatedTemperature(flaskCelsius(c), resistanceOhms(c), c.current);
            redraw = true;
        } else if (c.kind == Kind::Bell && bellRinging(c) == 1) {
            ringing = true;
        } else if (c.kind == Kind::Motor && motorSpeed(c) >= 1) {
            // The motor is turned before the or, so every motor advances even once a redraw is
            // already due.
            redraw = turnMotor(c) || redraw;
        }
    }
    soundBell(ringing);
    if (redraw) redrawTable();
}
