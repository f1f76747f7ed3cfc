// The three-terminal pair shape 〓: A above B meeting terminal to terminal, drawn as a
// three-terminal block by stub-down and side.
#include "diagram/render/templates/templateTables.h"

// Returns the rows as one raw string literal with static storage, so the view stays valid. Each
// branch name pairs 0 or 1 with 左 or 右. The 0 branches run the wire at x+w/2 down from the top
// edge, while the 1 branches run it up from the bottom edge. The 右 branches shift both members to
// x+sx/2 and flip both sides.
std::string_view threeTerminalPairRows() {
    // C gives both members one shared width. In 0左 the width max(W1, W2)+0.75 is two sx/4 edge
    // leads plus the sx/4 gap between the members and the rail at x+w−sx/4. The 0.375 in height is
    // sy/4 above the members and sy/8 below them, and the 1 branches swap the two.
    return R"rows(
template 〓 2
size max(W1, W2)+0.75 ; H1+H2+0.375
let C = sx·max(W1, W2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch 0左
  m1 [x+sx/4, y+sy/4, C, b1] side s1 stub 0
  m2 [x+sx/4, y+sy/4+b1, C, b2] side s2 stub
  V(x+sx/4, y+sy/4+b1/2, y+sy/4+b1+b2/2)
  V(x+w−sx/4, y+sy/4+b1/2, y+sy/4+b1+b2)
  V(x+w/2, y, y+sy/4)
  H(x+sx/4+C/2, x+sx/4+C, y+sy/4)
  H(x+sx/4+C, x+w−sx/4, y+sy/4+b1/2)
  H(x+sx/4+C/2, x+w−sx/4, y+h−sy/8)
  V(x+sx/4+C, y+sy/4, y+sy/4+b1+b2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+w/2, y+sy/4)
branch 0右
  m1 [x+sx/2, y+sy/4, C, b1] side flip(s1) stub 0
  m2 [x+sx/2, y+sy/4+b1, C, b2] side flip(s2) stub
  V(x+w−sx/4, y+sy/4+b1/2, y+sy/4+b1+b2/2)
  V(x+sx/4, y+sy/4+b1/2, y+sy/4+b1+b2)
  V(x+w/2, y, y+sy/4)
  H(x+sx/2+C/2, x+sx/2, y+sy/4)
  H(x+sx/4, x+sx/2, y+sy/4+b1/2)
  H(x+sx/4, x+sx/2+C/2, y+h−sy/8)
  V(x+sx/2, y+sy/4, y+sy/4+b1+b2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+w/2, y+sy/4)
branch 1左
  m2 [x+sx/4, y+sy/8, C, b2] side s2 stub 0
  m1 [x+sx/4, y+sy/8+b2, C, b1] side s1 stub
  V(x+sx/4, y+sy/8+b2/2, y+sy/8+b2+b1/2)
  V(x+w−sx/4, y+sy/8, y+sy/8+b2+b1/2)
  V(x+w/2, y+h, y+h−sy/4)
  H(x+sx/4+C/2, x+sx/4+C, y+h−sy/4)
  H(x+sx/4+C, x+w−sx/4, y+h−sy/4−b1/2)
  H(x+sx/4+C/2, x+w−sx/4, y+sy/8)
  V(x+sx/4+C, y+h−sy/4, y+sy/8+b2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+w/2, y+h−sy/4)
branch 1右
  m2 [x+sx/2, y+sy/8, C, b2] side flip(s2) stub 0
  m1 [x+sx/2, y+sy/8+b2, C, b1] side flip(s1) stub
  V(x+w−sx/4, y+sy/8+b2/2, y+sy/8+b2+b1/2)
  V(x+sx/4, y+sy/8, y+sy/8+b2+b1/2)
  V(x+w/2, y+h, y+h−sy/4)
  H(x+sx/2, x+sx/2+C/2, y+h−sy/4)
  H(x+sx/4, x+sx/2, y+h−sy/4−b1/2)
  H(x+sx/2+C/2, x+sx/4, y+sy/8)
  V(x+sx/2, y+h−sy/4, y+sy/8+b2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+w/2, y+h−sy/4)
)rows";
}
