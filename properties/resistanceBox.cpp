/*
 * Drives the resistance-box window. It maps a value to five knob digits and back, and finds which
 * knob ring and 36° sector a point falls in. A press records knob and slot in g_resBoxPressedKnob
 * and g_resBoxPressedSlot. A release on the same knob in another slot rotates that digit, redraws
 * through the face given to setResistanceBoxFace, and copies the value to the panel and the
 * component before solving. g_resBoxDigits keeps the digits last drawn, so later draws repaint
 * only knobs that changed.
 */
#include "properties/resistanceBox.h"

#include "model/componentFields.h"
#include "model/globals.h"
#include "properties/propertiesHost.h"
#include "properties/settingsPanelState.h"
#include "text/numberText.h"
#include "text/numeric.h"

#include <cmath>
#include <limits>

int g_resBoxDrawn = 0;
KnobDigits g_resBoxDigits{};
std::string g_resBoxPressedKnob;
int g_resBoxPressedSlot = -1;

namespace {
ResistanceBoxFace* g_face = nullptr;

constexpr double kEps = 1e-7;
// Edge slopes of the sectors: the right half (dx > 0) tests against kTan36Low, the left half
// against kTan36High.
constexpr double kTan36Low = 0.7265425279779;
constexpr double kTan72 = 3.077683536799;
constexpr double kTan36High = 0.7265425281151;

int digitAt(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The 36° sector around a knob's centre, 0 straight down, counting counter-clockwise on screen.
int slotOf(double dx, double dy) {
    // dy over |dx|, with ±infinity on the vertical axis so the straight-up and straight-down tests
    // need no division by zero.
    const double steep = dx == 0.0 ? (dy > 0 ? std::numeric_limits<double>::infinity()
                                             : -std::numeric_limits<double>::infinity())
                                   : dy / std::fabs(dx);
    // Example: dx 10, dy 10 gives s = 1, between the kTan36Low and kTan72 bounds with dy > 0, so
    // slot 1; dx 40, dy 0 falls to slot 2.
    if (dy > kEps && steep >= kTan72 - kEps) return 0;
    if (dx > kEps) {
        const double s = dy / dx;
        if (dy > kEps && s >= kTan36Low - kEps && s < kTan72 - kEps) return 1;
        if (dy >= -kEps && s < kTan36Low - kEps) return 2;
        if (dy < -kEps && s >= -kTan36Low - kEps) return 3;
        if (dy < -kEps && s >= -kTan72 - kEps && s < -kTan36Low - kEps) return 4;
    }
    if (dy < -kEps && steep < -kTan72 - kEps) return 5;
    if (dx < -kEps) {
        const double s = dy / dx;
        if (dy < -kEps && s > kTan36High + kEps) return 6;
        if (dy < -kEps && s <= kTan36High + kEps) return 7;
        if (dy >= -kEps && s > -kTan36High + kEps) return 8;
        if (dy > kEps && s <= -kTan36High + kEps) return 9;
    }
    return -1;
}

int knobIndexOf(const std::string& name) {
    for (int i = 0; i < 5; ++i)
        if (name == kKnobs[i].name) return i;
    return -1;
}

std::string statusText(const std::string& valueText) {
    return "当前阻值为：" + valueText + "Ω， 把旋钮数字拖转到另一位置可改变电阻值。";
}

} // namespace

void setResistanceBoxFace(ResistanceBoxFace* face) {
    g_face = face;
}

// Non-digit characters read as 0, and digits above the thousands are dropped. For example,
// 12345.67 gives ones 5, tens 4, hundreds 3, thousands 2 and tenths 6; the second decimal is
// ignored, not rounded.
KnobDigits knobDigitsOf(double value) {
    const std::string t = formatNumber(value);
    KnobDigits digits{};
    const auto point = t.find('.');
    const std::string whole = point == std::string::npos ? t : t.substr(0, point);
    if (point != std::string::npos && point + 1 < t.size()) digits[0] = digitAt(t[point + 1]);
    for (int k = 1; k <= 4; ++k) {
        if (static_cast<int>(whole.size()) >= k) digits[k] = digitAt(whole[whole.size() - k]);
    }
    return digits;
}

double valueOfKnobDigits(const KnobDigits& d) {
    return d[4] * 1000.0 + d[3] * 100.0 + d[2] * 10.0 + d[1] + d[0] / 10.0;
}

// Knobs are tried in table order, and the first ring holding the point wins; the outputs are reset
// for each knob, so a miss on all five leaves "" and -1.
void hitTestKnob(int x, int y, std::string& knob, int& slot) {
    for (const auto& k : kKnobs) {
        knob.clear();
        slot = -1;
        const double dx = x - k.centreX, dy = y - k.centreY;
        const double r2 = dx * dx + dy * dy;
        // The ring runs from radius 33 (1089) to 56 (3136) with kEps slack. Example: (205, 238) is
        // 40 right of the tenths centre, r² 1600, inside.
        if (r2 - 3136.0 > kEps || r2 - 1089.0 < -kEps) continue;
        knob = k.name;
        slot = slotOf(dx, dy);
        return;
    }
}

int rotateKnobDigit(int digit, int pressedSlot, int releasedSlot) {
    // The outer "+ 10) % 10" keeps negative sums in 0..9. Digit 1 carried from slot 0 to slot 4
    // gives −3, then 7; digit 3 from slot 2 to slot 5 gives 0.
    return (((digit + pressedSlot - releasedSlot) % 10) + 10) % 10;
}

void drawResistanceBox(double value) {
    const std::string t = formatNumber(value);
    const KnobDigits digits = knobDigitsOf(value);
    if (g_face) {
        // The first draw after opening paints every knob, thousands first; later draws clear and
        // repaint only knobs whose digit differs from g_resBoxDigits.
        if (g_resBoxDrawn == 0) {
            for (int i = 4; i >= 0; --i)
                g_face->drawKnob(digits[i], kKnobs[i].pictureX, kKnobs[i].pictureY);
        } else {
            for (int i = 0; i < 5; ++i) {
                if (digits[i] == g_resBoxDigits[i]) continue;
                g_face->clearKnob(kKnobs[i].pictureX, kKnobs[i].pictureY);
                g_face->drawKnob(digits[i], kKnobs[i].pictureX, kKnobs[i].pictureY);
            }
        }
        g_face->setStatus(statusText(t));
    }
    // Updated even without a face; only onResistanceBoxWindowCreated resets g_resBoxDrawn to force
    // a full draw.
    g_resBoxDrawn = 1;
    g_resBoxDigits = digits;
}

void onResistanceBoxWindowCreated() {
    g_resBoxWindowOpen = 1;
    g_resBoxDrawn = 0;
    propertiesHost().setWindowHeight(InstrumentWindow::ResistanceBox, kResBoxWindowHeight - g_frameDeltaH);
    drawResistanceBox(parseNumber(g_settingsPanel.text(PanelBox::Resistance)));
}

void onResistanceBoxWindowDestroying() {
    g_resBoxWindowOpen = 0;
    g_resBoxId.clear();
}

void onResBoxCanvasLeftDown(int x, int y) {
    hitTestKnob(x, y, g_resBoxPressedKnob, g_resBoxPressedSlot);
}

void onResBoxCanvasLeftUp(int x, int y) {
    // A drag needs a press on a ring and a release on the same knob in a different slot; any other
    // release changes nothing.
    if (g_resBoxPressedKnob.empty() || g_resBoxPressedSlot == -1) return;
    std::string knob;
    int slot = -1;
    hitTestKnob(x, y, knob, slot);
    if (knob.empty() || slot == -1 || slot == g_resBoxPressedSlot) return;
    if (knob != g_resBoxPressedKnob) return;

    KnobDigits digits = g_resBoxDigits;
    const int turned = knobIndexOf(knob);
    digits[turned] = rotateKnobDigit(digits[turned], g_resBoxPressedSlot, slot);
    const double value = valueOfKnobDigits(digits);
    drawResistanceBox(value);

    // The panel is rewritten only while the selected component is the box the window shows.
    if (g_components.valid(g_selectedComponent) && g_components.at(g_selectedComponent).id == g_resBoxId) {
        g_settingsPanel.resistanceColour = kBlack;
        g_settingsPanel.text(PanelBox::Resistance) = formatNumber(value);
        propertiesHost().settingsPanelChanged();
    }
    // Only the first record carrying g_resBoxId takes the value, and the solve runs once; with no
    // match there is no solve.
    for (auto& record : g_components) {
        if (record.id != g_resBoxId) continue;
        resistanceOhms(record) = value;
        propertiesHost().solveCircuit();
        return;
    }
}

void placeResistanceBoxWindow() {
    PropertiesHost& host = propertiesHost();
    const ScreenRect canvas = host.tableCanvasOnScreen();
    // Aligns the window's right and bottom edges with the table canvas, clamping the corner to 0.
    int left = canvas.right - host.windowWidth(InstrumentWindow::ResistanceBox);
    int top = canvas.bottom - host.windowHeight(InstrumentWindow::ResistanceBox);
    host.moveWindow(InstrumentWindow::ResistanceBox, left < 0 ? 0 : left, top < 0 ? 0 : top);
}

namespace {
// The box is shown in the window (opened when closed), captioned, put in its corner.
void showResistanceBoxWindow(const ComponentRecord& box, const std::string& caption) {
    PropertiesHost& host = propertiesHost();
    g_resBoxId = box.id;
    // An open window is redrawn with this box's value and raised; a closed one draws from the
    // panel text in its created handler.
    if (g_resBoxWindowOpen == 1) {
        drawResistanceBox(resistanceOhms(box));
        host.bringToFront(InstrumentWindow::ResistanceBox);
    } else {
        host.openWindow(InstrumentWindow::ResistanceBox);
    }
    host.setWindowCaption(InstrumentWindow::ResistanceBox, caption);
    placeResistanceBoxWindow();
}
} // namespace

void openResistanceBoxFromPanel() {
    if (!g_components.valid(g_selectedComponent)) return;
    const ComponentRecord& record = g_components.at(g_selectedComponent);
    showResistanceBoxWindow(record, record.label + "设置面板");
}

void toggleResistanceBoxWindow(const ComponentRecord& box) {
    // The box already shown means a second click, which closes the window; any other box takes the
    // window over.
    if (g_resBoxId == box.id) {
        closeResistanceBoxWindow();
        return;
    }
    showResistanceBoxWindow(box, "电阻箱设置面板—" + box.label);
}

void closeResistanceBoxWindow() {
    if (g_resBoxWindowOpen == 1) propertiesHost().destroyWindow(InstrumentWindow::ResistanceBox);
    g_resBoxWindowOpen = 0;
    g_resBoxId.clear();
}
