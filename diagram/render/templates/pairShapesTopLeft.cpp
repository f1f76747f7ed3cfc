// Pair shapes ┹ to ┽: A at the top left with its stub down, B at the bottom right.
#include "diagram/render/templates/templateTables.h"

// Returns the ┹-to-┽ rows as a view of a raw string literal, valid for the whole run. Each row is
// a staircase. m1 (side s1, stub) takes the top-left cell, the member with side s2 takes the
// bottom-right cell, and the rest fill the cells between. Members are listed by place, not by
// number, so m3 comes before m2 in ┱. A column or row shared by several members is sized to the
// largest of them through C, M, T or R, each written sy·max(…) or sx·max(…). max5 appears here
// with three arguments, as in max5(W2, W3, W4).
std::string_view pairRowsTopLeft() {
    // The left vertical at x+sx/4 runs from m1's middle down to the lead at y+h/2, and the right
    // one at x+w−sx/4 climbs from the last member's middle. The two leads therefore enter at
    // opposite corners. In ┳ the second D point is written from the right edge as x+w−sx/4−a5−a4.
    // If a stands for W·sx, then with the width W1+max(W2, W3)+W4+W5+0.5 this lands on
    // x+sx/4+a1+C, the foot of the vertical that drops from y+T/2. In ┹ with every W and H at 1,
    // the size is 3.5 by 3.
    return R"rows(
template ┹ 3
size W1+W2+W3+0.5 ; H1+H2+H3
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, b1] side s1 stub
  m2 [x+sx/4+a1, y+b1, a2, b2]
  m3 [x+sx/4+a1+a2, y+b1+b2, a3, b3] side s2
  V(x+sx/4, y+b1/2, y+h/2)
  V(x+w−sx/4, y+h−b3/2, y+h/2)
  V(x+sx/4+a1/2, y+b1, y+b1+b2+b3/2)
  H(x+sx/4+a1, x+w−sx/4−a3/2, y+b1/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b1+b2/2)
  H(x+sx/4+a1+a2, x+sx/4+a1+a2+a3/2, y+b1+b2/2)
  V(x+w−sx/4−a3/2, y+b1/2, y+b1+b2)
  H(x+sx/4+a1/2, x+w−sx/4−a3, y+h−b3/2)
  D(x+sx/4+a1/2, y+b1+b2/2)
  D(x+w−sx/4−a3/2, y+b1+b2/2)
branch ∨ mirror

template ┱ 4
size W1+max(W2, W3)+W4+0.5 ; max(H1, H3)+H2+H4
let T = sy·max(H1, H3)
let C = sx·max(W2, W3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T] side s1 stub
  m3 [x+sx/4+a1, y, C, T]
  m2 [x+sx/4+a1, y+T, C, b2]
  m4 [x+sx/4+a1+C, y+T+b2, a4, b4] side s2
  V(x+sx/4, y+T/2, y+h/2)
  V(x+w−sx/4, y+h−b4/2, y+h/2)
  V(x+sx/4+a1/2, y+T, y+T+b2+b4/2)
  H(x+sx/4+a1+C, x+w−sx/4−a4/2, y+T/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T+b2/2)
  H(x+sx/4+a1+C, x+sx/4+a1+C+a4/2, y+T+b2/2)
  V(x+w−sx/4−a4/2, y+T/2, y+T+b2)
  H(x+sx/4+a1/2, x+w−sx/4−a4, y+h−b4/2)
  D(x+sx/4+a1/2, y+T+b2/2)
  D(x+w−sx/4−a4/2, y+T+b2/2)
branch ∨ mirror

template ┺ 4
size W1+W3+W2+W4+0.5 ; H1+max(H3, H2)+H4
let M = sy·max(H2, H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, b1] side s1 stub
  m3 [x+sx/4+a1, y+b1, a3, M]
  m2 [x+sx/4+a1+a3, y+b1, a2, M]
  m4 [x+sx/4+a1+a3+a2, y+b1+M, a4, b4] side s2
  V(x+sx/4, y+b1/2, y+h/2)
  V(x+w−sx/4, y+h−b4/2, y+h/2)
  V(x+sx/4+a1/2, y+b1, y+b1+M/2)
  H(x+sx/4+a1, x+w−sx/4−a4/2, y+b1/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b1+M/2)
  V(x+sx/4+a1+a3, y+b1+M/2, y+h−b4/2)
  H(x+sx/4+a1+a3+a2, x+w−sx/4−a4/2, y+b1+M/2)
  V(x+w−sx/4−a4/2, y+b1/2, y+b1+M)
  H(x+sx/4+a1+a3, x+w−sx/4−a4, y+h−b4/2)
  D(x+sx/4+a1+a3, y+b1+M/2)
  D(x+w−sx/4−a4/2, y+b1+M/2)
branch ∨ mirror

template ┲ 5
size W1+W4+max(W3, W2)+W5+0.5 ; max(H1, H3)+max(H4, H2)+H5
let T = sy·max(H1, H3)
let M = sy·max(H2, H4)
let C = sx·max(W2, W3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T] side s1 stub
  m3 [x+sx/4+a1+a4, y, C, T]
  m4 [x+sx/4+a1, y+T, a4, M]
  m2 [x+sx/4+a1+a4, y+T, C, M]
  m5 [x+sx/4+a1+a4+C, y+T+M, a5, b5] side s2
  V(x+sx/4, y+T/2, y+h/2)
  V(x+w−sx/4, y+h−b5/2, y+h/2)
  V(x+sx/4+a1/2, y+T, y+T+M/2)
  H(x+sx/4+a1, x+sx/4+a1+a4, y+T/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T+M/2)
  H(x+sx/4+a1+a4+C, x+w−sx/4−a5/2, y+T/2)
  V(x+sx/4+a1+a4, y+T+M/2, y+h−b5/2)
  H(x+sx/4+a1+a4+C, x+w−sx/4−a5/2, y+T+M/2)
  V(x+w−sx/4−a5/2, y+T/2, y+T+M)
  H(x+sx/4+a1+a4, x+w−sx/4−a5, y+h−b5/2)
  D(x+sx/4+a1+a4, y+T+M/2)
  D(x+w−sx/4−a5/2, y+T+M/2)
branch ∨ mirror

template ┻ 5
size W1+max5(W2, W3, W4)+W5+0.5 ; max(H1, H3)+H2+max(H5, H4)
let T = sy·max(H1, H3)
let R = sy·max(H4, H5)
let C = sx·max5(W2, W3, W4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T] side s1 stub
  m3 [x+sx/4+a1, y, C, T]
  m2 [x+sx/4+a1, y+T, C, b2]
  m4 [x+sx/4+a1, y+T+b2, C, R]
  m5 [x+sx/4+a1+C, y+T+b2, a5, R] side s2
  V(x+sx/4, y+T/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+T, y+T+b2+R/2)
  H(x+sx/4+a1+C, x+w−sx/4−a5/2, y+T/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T+b2/2)
  H(x+sx/4+a1+C, x+sx/4+a1+C+a5/2, y+T+b2/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+h−R/2)
  V(x+w−sx/4−a5/2, y+T/2, y+T+b2)
  D(x+sx/4+a1/2, y+T+b2/2)
  D(x+w−sx/4−a5/2, y+T+b2/2)
branch ∨ mirror

template ┳ 5
size W1+max(W2, W3)+W4+W5+0.5 ; max(H1, H3)+max(H2, H4)+H5
let T = sy·max(H1, H3)
let M = sy·max(H2, H4)
let C = sx·max(W2, W3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T] side s1 stub
  m3 [x+sx/4+a1, y, C, T]
  m2 [x+sx/4+a1, y+T, C, M]
  m4 [x+sx/4+a1+C, y+T, a4, M]
  m5 [x+sx/4+a1+C+a4, y+T+M, a5, b5] side s2
  V(x+sx/4, y+T/2, y+h/2)
  V(x+w−sx/4, y+h−b5/2, y+h/2)
  V(x+sx/4+a1/2, y+T, y+T+M+b5/2)
  V(x+sx/4+a1+C, y+T/2, y+T+M/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T+M/2)
  H(x+w−sx/4−a5/2, x+w−sx/4−a5, y+T+M/2)
  V(x+w−sx/4−a5/2, y+T+M/2, y+T+M)
  H(x+sx/4+a1/2, x+w−sx/4−a5, y+h−b5/2)
  D(x+sx/4+a1/2, y+T+M/2)
  D(x+w−sx/4−a5−a4, y+T+M/2)
branch ∨ mirror

template ╄ 5
size W1+W3+W2+W4+W5+0.5 ; H1+max5(H3, H2, H4)+H5
let M = sy·max5(H2, H3, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, b1] side s1 stub
  m3 [x+sx/4+a1, y+b1, a3, M]
  m2 [x+sx/4+a1+a3, y+b1, a2, M]
  m4 [x+sx/4+a1+a3+a2, y+b1, a4, M]
  m5 [x+sx/4+a1+a3+a2+a4, y+b1+M, a5, b5] side s2
  V(x+sx/4, y+b1/2, y+h/2)
  V(x+w−sx/4, y+h−b5/2, y+h/2)
  V(x+sx/4+a1/2, y+b1, y+b1+M/2)
  H(x+sx/4+a1, x+sx/4+a1+a3+a2, y+b1/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b1+M/2)
  V(x+sx/4+a1+a3, y+b1+M/2, y+h−b5/2)
  V(x+sx/4+a1+a3+a2, y+b1/2, y+b1+M/2)
  H(x+w−sx/4−a5, x+w−sx/4−a5/2, y+b1+M/2)
  V(x+w−sx/4−a5/2, y+b1+M/2, y+b1+M)
  H(x+sx/4+a1+a3, x+w−sx/4−a5, y+h−b5/2)
  D(x+sx/4+a1+a3, y+b1+M/2)
  D(x+w−sx/4−a5−a4, y+b1+M/2)
branch ∨ mirror

template ┼ 6
size W1+W4+max5(W3, W2, W5)+W6+0.5 ; max(H1, H3)+max(H4, H2)+max(H6, H5)
let T = sy·max(H1, H3)
let M = sy·max(H2, H4)
let R = sy·max(H5, H6)
let C = sx·max5(W2, W3, W5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T] side s1 stub
  m3 [x+sx/4+a1+a4, y, C, T]
  m4 [x+sx/4+a1, y+T, a4, M]
  m2 [x+sx/4+a1+a4, y+T, C, M]
  m5 [x+sx/4+a1+a4, y+T+M, C, R]
  m6 [x+sx/4+a1+a4+C, y+T+M, a6, R] side s2
  V(x+sx/4, y+T/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+T, y+T+M/2)
  H(x+sx/4+a1, x+sx/4+a1+a4, y+T/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T+M/2)
  H(x+sx/4+a1+a4+C, x+w−sx/4−a6/2, y+T/2)
  V(x+sx/4+a1+a4, y+T+M/2, y+h−R/2)
  H(x+sx/4+a1+a4+C, x+w−sx/4−a6/2, y+T+M/2)
  V(x+w−sx/4−a6/2, y+T/2, y+T+M)
  D(x+sx/4+a1+a4, y+T+M/2)
  D(x+w−sx/4−a6/2, y+T+M/2)
branch ∨ mirror

template ╅ 6
size W1+W4+max(W3, W2)+W5+W6+0.5 ; max(H1, H3)+max5(H4, H2, H5)+H6
let T = sy·max(H1, H3)
let M = sy·max5(H2, H4, H5)
let C = sx·max(W2, W3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T] side s1 stub
  m3 [x+sx/4+a1+a4, y, C, T]
  m4 [x+sx/4+a1, y+T, a4, M]
  m2 [x+sx/4+a1+a4, y+T, C, M]
  m5 [x+sx/4+a1+a4+C, y+T, a5, M]
  m6 [x+sx/4+a1+a4+C+a5, y+T+M, a6, b6] side s2
  V(x+sx/4, y+T/2, y+h/2)
  V(x+w−sx/4, y+h−b6/2, y+h/2)
  V(x+sx/4+a1/2, y+T, y+T+M/2)
  H(x+sx/4+a1, x+sx/4+a1+a4, y+T/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T+M/2)
  V(x+sx/4+a1+a4, y+T+M/2, y+h−b6/2)
  V(x+sx/4+a1+a4+C, y+T/2, y+T+M/2)
  H(x+w−sx/4−a6, x+w−sx/4−a6/2, y+T+M/2)
  V(x+w−sx/4−a6/2, y+T+M/2, y+T+M)
  H(x+sx/4+a1+a4, x+w−sx/4−a6, y+h−b6/2)
  D(x+sx/4+a1+a4, y+T+M/2)
  D(x+w−sx/4−a6−a5, y+T+M/2)
branch ∨ mirror

template ┽ 7
size W1+W4+max5(W3, W2, W5)+W6+W7+0.5 ; max(H1, H3)+max5(H4, H2, H6)+max(H7, H5)
let T = sy·max(H1, H3)
let M = sy·max5(H2, H4, H6)
let R = sy·max(H5, H7)
let C = sx·max5(W2, W3, W5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y, a1, T] side s1 stub
  m3 [x+sx/4+a1+a4, y, C, T]
  m4 [x+sx/4+a1, y+T, a4, M]
  m2 [x+sx/4+a1+a4, y+T, C, M]
  m5 [x+sx/4+a1+a4, y+T+M, C, R]
  m6 [x+sx/4+a1+a4+C, y+T, a6, M]
  m7 [x+sx/4+a1+a4+C+a6, y+T+M, a7, R] side s2
  V(x+sx/4, y+T/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+T, y+T+M/2)
  H(x+sx/4+a1, x+sx/4+a1+a4, y+T/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T+M/2)
  V(x+sx/4+a1+a4, y+T+M/2, y+h−R/2)
  V(x+sx/4+a1+a4+C, y+T/2, y+T+M/2)
  H(x+w−sx/4−a7, x+w−sx/4−a7/2, y+T+M/2)
  V(x+w−sx/4−a7/2, y+T+M/2, y+T+M)
  H(x+sx/4+a1+a4+C, x+w−sx/4−a7, y+h−R/2)
  D(x+sx/4+a1+a4, y+T+M/2)
  D(x+w−sx/4−a7−a6, y+T+M/2)
branch ∨ mirror
)rows";
}
