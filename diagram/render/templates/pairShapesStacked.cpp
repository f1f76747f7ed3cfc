// Pair shapes а to е: A standing directly above B, their third terminals touching.
#include "diagram/render/templates/templateTables.h"

// Returns a view of one raw string literal. A literal has static storage, so the view stays valid
// for the whole run and callers may keep it without copying. Each "template" header gives a glyph
// and a member count that matches the m-numbers under it: а has 3 (m1 to m3) and е has 6.
std::string_view pairRowsStacked() {
    // In each row, m1 (side s1, stub) sits on the top row, and the bottom member with side s2
    // shares its column width, M or M2, the larger of the two widths, so A stands straight over B.
    // The +1/2 in every size covers the two sx/4 leads at x and x+w. For а with W1 = 1, W2 = 1, W3
    // = 2 and every H at 1, the size is 1+2+1/2 = 3.5 wide and 2 high. Where a cell has no
    // partner, an H span at that row's middle crosses the gap, as under m2 in а or above m3 in г.
    // The rows в and е fill every cell and have no such span.
    return R"rows(
template а 3
size W2+max(W1, W3)+1/2 ; max(H1, H2)+H3
let T1 = max(H1, H2)·sy
let M = max(W1, W3)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y, a2, T1]
  m1 [x+sx/4+a2, y, M, T1] side s1 stub
  m3 [x+sx/4+a2, y+T1, M, b3] side s2
  V(x+sx/4, y+T1/2, y+T1+b3/2)
  V(x+w−sx/4, y+T1/2, y+T1+b3/2)
  H(x+sx/4, x+sx/4+a2, y+T1+b3/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template б 4
size W2+max(W1, W4)+W3+1/2 ; max(H1, H2, H3)+H4
let T1 = max(max(H1, H2), H3)·sy
let M = max(W1, W4)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y, a2, T1]
  m1 [x+sx/4+a2, y, M, T1] side s1 stub
  m3 [x+sx/4+a2+M, y, a3, T1]
  m4 [x+sx/4+a2, y+T1, M, b4] side s2
  V(x+sx/4, y+T1/2, y+T1+b4/2)
  V(x+w−sx/4, y+T1/2, y+T1+b4/2)
  H(x+sx/4, x+sx/4+a2, y+T1+b4/2)
  H(x+w−sx/4, x+w−sx/4−a3, y+T1+b4/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template в 4
size max(W2, W3)+max(W1, W4)+1/2 ; max(H1, H2)+max(H3, H4)
let T1 = max(H1, H2)·sy
let T2 = max(H3, H4)·sy
let M1 = max(W2, W3)·sx
let M2 = max(W1, W4)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y, M1, T1]
  m1 [x+sx/4+M1, y, M2, T1] side s1 stub
  m3 [x+sx/4, y+T1, M1, T2]
  m4 [x+sx/4+M1, y+T1, M2, T2] side s2
  V(x+sx/4, y+T1/2, y+T1+T2/2)
  V(x+w−sx/4, y+T1/2, y+T1+T2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template г 4
size W2+max(W1, W4)+W3+1/2 ; max(H1, H2)+max(H3, H4)
let T1 = max(H1, H2)·sy
let T2 = max(H3, H4)·sy
let M = max(W1, W4)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y, a2, T1]
  m1 [x+sx/4+a2, y, M, T1] side s1 stub
  m4 [x+sx/4+a2, y+T1, M, T2] side s2
  m3 [x+sx/4+a2+M, y+T1, a3, T2]
  V(x+sx/4, y+T1/2, y+T1+T2/2)
  V(x+w−sx/4, y+T1/2, y+T1+T2/2)
  H(x+sx/4, x+sx/4+a2, y+T1+T2/2)
  H(x+w−sx/4, x+w−sx/4−a3, y+T1/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template д 5
size max(W2, W4)+max(W1, W5)+W3+1/2 ; max(H1, H2, H3)+max(H4, H5)
let T1 = max(max(H1, H2), H3)·sy
let T2 = max(H4, H5)·sy
let M1 = max(W2, W4)·sx
let M2 = max(W1, W5)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y, M1, T1]
  m1 [x+sx/4+M1, y, M2, T1] side s1 stub
  m3 [x+sx/4+M1+M2, y, a3, T1]
  m4 [x+sx/4, y+T1, M1, T2]
  m5 [x+sx/4+M1, y+T1, M2, T2] side s2
  V(x+sx/4, y+T1/2, y+T1+T2/2)
  V(x+w−sx/4, y+T1/2, y+T1+T2/2)
  H(x+w−sx/4, x+w−sx/4−a3, y+T1+T2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template е 6
size max(W2, W4)+max(W1, W6)+max(W3, W5)+1/2 ; max(H1, H2, H3)+max(H4, H5, H6)
let T1 = max(max(H1, H2), H3)·sy
let T2 = max(max(H4, H5), H6)·sy
let M1 = max(W2, W4)·sx
let M2 = max(W1, W6)·sx
let M3 = max(W3, W5)·sx
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y, M1, T1]
  m1 [x+sx/4+M1, y, M2, T1] side s1 stub
  m3 [x+sx/4+M1+M2, y, M3, T1]
  m4 [x+sx/4, y+T1, M1, T2]
  m6 [x+sx/4+M1, y+T1, M2, T2] side s2
  m5 [x+sx/4+M1+M2, y+T1, M3, T2]
  V(x+sx/4, y+T1/2, y+T1+T2/2)
  V(x+w−sx/4, y+T1/2, y+T1+T2/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror
)rows";
}
