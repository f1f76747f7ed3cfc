/*
 * Implements CodeTemplateDrawer: every coordinate can be mirrored about the call cell's vertical
 * centre line, members get their real cells from the BlockDrawer, and line ends and dots are
 * truncated by toPixel. Mirroring also swaps the entered end of a two-terminal member and the
 * left/right side of a three-terminal one.
 */
#include "diagram/render/codeTemplateDrawer.h"

std::string flipSide(const std::string& side) {
    if (side == "左") return "右";
    if (side == "右") return "左";
    // Any other side text, the empty one included, gives the empty text.
    return {};
}

void CodeTemplateDrawer::placeTwo(const std::string& member, bool far, double x, double y, double w,
                                  double h) {
    if (member.empty()) return;
    if (mirror_) {
        far = !far;
        // The member's box is mirrored as a whole: cell x 100, w 50 and member x 110, w 10 give
        // 200 + 50 - 110 - 10 = 130, so 110..120 becomes 130..140, each 10 from its cell edge.
        x = 2.0 * call_.x + call_.w - x - w;
    }
    drawer_.place(far ? oppositeTerminal(member) : member, x, y, w, h, -1, nullptr);
}

void CodeTemplateDrawer::placeThree(const std::string& member, const std::string& side, int stubDown,
                                    double x, double y, double w, double h) {
    if (member.empty()) return;
    std::string s = side;
    if (mirror_) {
        s = flipSide(side);
        x = 2.0 * call_.x + call_.w - x - w;
    }
    drawer_.place(member, x, y, w, h, stubDown, &s);
}

void CodeTemplateDrawer::h(double x1, double x2, double y) {
    drawer_.hLine(toPixel(mx(x1)), toPixel(mx(x2)), toPixel(y));
}
void CodeTemplateDrawer::v(double x, double y1, double y2) {
    drawer_.vLine(toPixel(mx(x)), toPixel(y1), toPixel(y2));
}
void CodeTemplateDrawer::dot(double x, double y) {
    drawer_.dot(toPixel(mx(x)), toPixel(y));
}
