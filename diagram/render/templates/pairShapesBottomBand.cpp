// Pair shapes ┣ to ┰: A and B at the two ends of a bottom band, m2 above the gap.
#include "diagram/render/templates/templateTables.h"

// Returns the layout rows for the pair shapes ┣ through ┰. In these shapes, A (m1) and B sit at
// the two ends of a bottom band, with m2 centred above the gap between them. Every template here
// except ┣ ends with a bare branch ∨ mirror, so only ┣ writes out its reversed layout. ┣ also uses
// an sx/2 inset and a +0.75 width, where every other template uses sx/4 and +0.5. The string is
// returned unchanged.
std::string_view pairRowsBottomBand() {
    // The rows delimiter lets the parentheses through unescaped, and the text begins and ends with
    // a newline. In ┣ the test a1+a3+a4−C < −1e−7 draws the filler H only when the top row falls
    // short of C by more than the tolerance. For example, a sum of 2.9999999999 against C = 3
    // gives −1e−10, so no near-zero segment is drawn. R is always the tallest bottom-band height
    // times sy. The right endpoint H and D rows subtract the widths to the right of B, such as
    // x+w−sx/4−a5−a4 in ┶.
    return R"rows(
template ┣ 7
size max5(W1+W3+W4, W2, W5)+W6+W7+0.75 ; max5(H1, H3, H4)+max(H2, H6)+max(H7, H5)+0.125
let T = sy·max5(H1, H3, H4)
let M = sy·max(H2, H6)
let R = sy·max(H5, H7)
let C = sx·max5(W1+W3+W4, W2, W5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/2, y+sy/8, a3, T]
  m1 [x+sx/2+a3, y+sy/8, a1, T] side s1
  m4 [x+sx/2+a3+a1, y+sy/8, a4, T]
  m2 [x+sx/2, y+sy/8+T, C, M]
  m6 [x+sx/2+C, y+sy/8+T, a6, M]
  m5 [x+sx/2, y+sy/8+T+M, C, R]
  m7 [x+sx/2+C+a6, y+sy/8+T+M, a7, R] side s2
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  H(x+sx/4, x+sx/2+a3+a1/2, y+sy/8)
  if a1+a3+a4−C < −1e−7
    H(x+sx/2+a3+a1+a4, x+sx/2+C, y+sy/8+T/2)
  end
  V(x+sx/2, y+sy/8+T/2, y+h−R/2)
  V(x+sx/2+C, y+sy/8+T/2, y+sy/8+T+M/2)
  H(x+sx/2+C+a6, x+sx/2+C+a6+a7/2, y+sy/8+T+M/2)
  V(x+sx/2+C+a6+a7/2, y+sy/8+T+M/2, y+sy/8+T+M)
  H(x+sx/2+C, x+sx/2+C+a6, y+h−R/2)
  D(x+sx/2, y+sy/8+T+M/2)
  D(x+sx/2+C, y+sy/8+T+M/2)
branch ∨
  m7 [x+sx/4, y+sy/8+T+M, a7, R] side flip(s2)
  far(m5) [x+sx/4+a7+a6, y+sy/8+T+M, C, R]
  far(m6) [x+sx/4+a7, y+sy/8+T, a6, M]
  far(m4) [x+sx/4+a7+a6, y+sy/8, a4, T]
  m1 [x+sx/4+a7+a6+a4, y+sy/8, a1, T] side flip(s1)
  far(m3) [x+sx/4+a7+a6+a4+a1, y+sy/8, a3, T]
  far(m2) [x+sx/4+a7+a6, y+sy/8+T, C, M]
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+sy/8, y+h/2)
  H(x+w−sx/4, x+sx/4+a7+a6+a4+a1/2, y+sy/8)
  H(x+sx/4+a7, x+sx/4+a7+a6, y+h−R/2)
  if a1+a3+a4−C < −1e−7
    H(x+sx/4+a7+a6+a4+a1+a3, x+sx/4+a7+a6+C, y+sy/8+T/2)
  end
  V(x+sx/4+a7+a6, y+sy/8+T/2, y+sy/8+T+M/2)
  V(x+w−sx/2, y+sy/8+T/2, y+h−R/2)
  H(x+sx/4+a7/2, x+sx/4+a7, y+sy/8+T+M/2)
  V(x+sx/4+a7/2, y+sy/8+T+M/2, y+sy/8+T+M)
  D(x+sx/4+a7+a6, y+sy/8+T+M/2)
  D(x+w−sx/2, y+sy/8+T+M/2)

template ┴ 3
size W1+W2+W3+0.5 ; max(H1, H3)+H2+0.125
let R = sy·max(H1, H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+b2, a1, R] side s1
  m3 [x+sx/4+a1+a2, y+sy/8+b2, a3, R] side s2
  m2 [x+sx/4+a1, y+sy/8, a2, b2]
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+sy/8, y+sy/8+b2)
  V(x+sx/4+a1+a2+a3/2, y+sy/8, y+sy/8+b2)
  V(x+sx/4+a1, y+sy/8, y+sy/8+b2/2)
  V(x+sx/4+a1+a2, y+h−R/2, y+sy/8+b2/2)
  H(x+sx/4+a1/2, x+w−sx/4−a3/2, y+sy/8)
  H(x+sx/4+a1, x+w−sx/4−a3, y+h−R/2)
  D(x+sx/4+a1, y+sy/8)
  D(x+w−sx/4−a3, y+h−R/2)
branch ∨ mirror

template ┬ 4
size W1+W3+W2+W4+0.5 ; max5(H1, H3, H4)+H2+0.125
let R = sy·max5(H1, H3, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+b2, a1, R] side s1
  m3 [x+sx/4+a1, y+sy/8+b2, a3, R]
  m4 [x+sx/4+a1+a2+a3, y+sy/8+b2, a4, R] side s2
  m2 [x+sx/4+a1+a3, y+sy/8, a2, b2]
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+sy/8, y+sy/8+b2)
  V(x+sx/4+a1+a2+a3+a4/2, y+sy/8, y+sy/8+b2)
  V(x+sx/4+a1+a3, y+sy/8, y+sy/8+b2/2)
  V(x+sx/4+a1+a3+a2, y+h−R/2, y+sy/8+b2/2)
  H(x+sx/4+a1/2, x+w−sx/4−a4/2, y+sy/8)
  H(x+sx/4+a1+a3, x+w−sx/4−a4, y+h−R/2)
  D(x+sx/4+a1+a3, y+sy/8)
  D(x+w−sx/4−a4, y+h−R/2)
branch ∨ mirror

template ┵ 4
size W1+W3+W2+W4+0.5 ; max(H1, H4)+H2+H3
let R = sy·max(H1, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4+a1, y, a3, b3]
  m1 [x+sx/4, y+b3+b2, a1, R] side s1
  m4 [x+sx/4+a1+a2+a3, y+b3+b2, a4, R] side s2
  m2 [x+sx/4+a1+a3, y+b3, a2, b2]
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+b3/2, y+b3+b2)
  V(x+sx/4+a1+a2+a3+a4/2, y+b3/2, y+b3+b2)
  V(x+sx/4+a1+a3, y+b3/2, y+b3+b2/2)
  V(x+sx/4+a1+a2+a3, y+h−R/2, y+b3+b2/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b3/2)
  H(x+sx/4+a1+a3, x+w−sx/4−a4/2, y+b3/2)
  H(x+sx/4+a1, x+w−sx/4−a4, y+h−R/2)
  D(x+sx/4+a1+a3, y+b3/2)
  D(x+w−sx/4−a4, y+h−R/2)
branch ∨ mirror

template ┭ 5
size W1+max(W3, W4)+W2+W5+0.5 ; max5(H1, H3, H5)+H2+H4
let R = sy·max5(H1, H3, H5)
let C = sx·max(W3, W4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b4+b2, a1, R] side s1
  m3 [x+sx/4+a1, y+b4+b2, C, R]
  m4 [x+sx/4+a1, y, C, b4]
  m5 [x+sx/4+a1+a2+C, y+b4+b2, a5, R] side s2
  m2 [x+sx/4+a1+C, y+b4, a2, b2]
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+b4/2, y+b4+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b4/2)
  V(x+sx/4+a1+a2+C+a5/2, y+b4/2, y+b4+b2)
  V(x+sx/4+a1+C, y+b4/2, y+b4+b2/2)
  V(x+sx/4+a1+a2+C, y+h−R/2, y+b4+b2/2)
  H(x+sx/4+a1+C, x+w−sx/4−a5/2, y+b4/2)
  H(x+sx/4+a1+C, x+w−sx/4−a5, y+h−R/2)
  D(x+sx/4+a1+C, y+b4/2)
  D(x+w−sx/4−a5, y+h−R/2)
branch ∨ mirror

template ┶ 5
size W1+W3+W2+W4+W5+0.5 ; max5(H1, H3, H5)+H2+H4
let R = sy·max5(H1, H3, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b4+b2, a1, R] side s1
  m3 [x+sx/4+a1, y+b4+b2, a3, R]
  m2 [x+sx/4+a1+a3, y+b4, a2, b2]
  m4 [x+sx/4+a1+a3+a2, y, a4, b4]
  m5 [x+sx/4+a1+a3+a2+a4, y+b4+b2, a5, R] side s2
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+b4/2, y+b4+b2)
  H(x+sx/4+a1/2, x+sx/4+a1+a3+a2, y+b4/2)
  V(x+sx/4+a1+a3, y+b4/2, y+b4+b2/2)
  V(x+sx/4+a1+a2+a3, y+h−R/2, y+b4+b2/2)
  V(x+w−sx/4−a5/2, y+b4/2, y+b4+b2)
  H(x+w−sx/4−a5, x+w−sx/4−a5/2, y+b4/2)
  H(x+sx/4+a1+a3, x+w−sx/4−a5, y+h−R/2)
  D(x+sx/4+a1+a3, y+b4/2)
  D(x+w−sx/4−a5−a4, y+h−R/2)
branch ∨ mirror

template ┮ 5
size W1+W3+W2+W4+W5+0.5 ; max5(H1, H3, H4, H5)+H2+0.125
let R = sy·max5(H1, H3, H4, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+b2, a1, R] side s1
  m3 [x+sx/4+a1, y+sy/8+b2, a3, R]
  m2 [x+sx/4+a1+a3, y+sy/8, a2, b2]
  m4 [x+sx/4+a1+a3+a2, y+sy/8+b2, a4, R]
  m5 [x+sx/4+a1+a2+a3+a4, y+sy/8+b2, a5, R] side s2
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+sy/8, y+sy/8+b2)
  V(x+sx/4+a1+a3, y+sy/8, y+sy/8+b2/2)
  V(x+sx/4+a1+a3+a2, y+h−R/2, y+sy/8+b2/2)
  V(x+w−sx/4−a5/2, y+sy/8, y+sy/8+b2)
  H(x+sx/4+a1/2, x+w−sx/4−a5/2, y+sy/8)
  H(x+sx/4+a1+a3, x+w−sx/4−a5−a4, y+h−R/2)
  D(x+sx/4+a1+a3, y+sy/8)
  D(x+w−sx/4−a4−a5, y+h−R/2)
branch ∨ mirror

template ┷ 5
size W1+W3+W2+W4+W5+0.5 ; max(H1, H5)+H2+max(H3, H4)
let R = sy·max(H1, H5)
let T = sy·max(H3, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+T+b2, a1, R] side s1
  m3 [x+sx/4+a1, y, a3, T]
  m2 [x+sx/4+a1+a3, y+T, a2, b2]
  m4 [x+sx/4+a1+a3+a2, y, a4, T]
  m5 [x+sx/4+a1+a3+a2+a4, y+T+b2, a5, R] side s2
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+T/2, y+T+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T/2)
  V(x+sx/4+a1+a3, y+T/2, y+T+b2/2)
  V(x+sx/4+a1+a3+a2, y+h−R/2, y+T+b2/2)
  H(x+sx/4+a1+a3, x+sx/4+a1+a3+a2, y+T/2)
  V(x+w−sx/4−a5/2, y+T/2, y+T+b2)
  H(x+w−sx/4−a5/2, x+w−sx/4−a5, y+T/2)
  H(x+sx/4+a1, x+w−sx/4−a5, y+h−R/2)
  D(x+sx/4+a1+a3, y+T/2)
  D(x+w−sx/4−a5−a4, y+h−R/2)
branch ∨ mirror

template ┯ 6
size W1+max(W3, W4)+W2+W5+W6+0.5 ; max5(H1, H3, H6)+H2+max(H4, H5)
let R = sy·max5(H1, H3, H6)
let T = sy·max(H4, H5)
let C = sx·max(W3, W4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+T+b2, a1, R] side s1
  m3 [x+sx/4+a1, y+T+b2, C, R]
  m4 [x+sx/4+a1, y, C, T]
  m2 [x+sx/4+a1+C, y+T, a2, b2]
  m5 [x+sx/4+a1+C+a2, y, a5, T]
  m6 [x+sx/4+a1+C+a2+a5, y+T+b2, a6, R] side s2
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+T/2, y+T+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T/2)
  V(x+sx/4+a1+C, y+T/2, y+T+b2/2)
  V(x+sx/4+a1+C+a2, y+h−R/2, y+T+b2/2)
  H(x+sx/4+a1+C, x+sx/4+a1+C+a2, y+T/2)
  V(x+w−sx/4−a6/2, y+T/2, y+T+b2)
  H(x+w−sx/4−a6/2, x+w−sx/4−a6, y+T/2)
  H(x+sx/4+a1+C, x+w−sx/4−a6, y+h−R/2)
  D(x+sx/4+a1+C, y+T/2)
  D(x+w−sx/4−a6−a5, y+h−R/2)
branch ∨ mirror

template ┸ 6
size W1+max(W3, W4)+W2+W5+W6+0.5 ; max5(H1, H3, H5, H6)+H2+H4
let R = sy·max5(H1, H3, H5, H6)
let C = sx·max(W3, W4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b4+b2, a1, R] side s1
  m3 [x+sx/4+a1, y+b4+b2, C, R]
  m4 [x+sx/4+a1, y, C, b4]
  m2 [x+sx/4+a1+C, y+b4, a2, b2]
  m5 [x+sx/4+a1+C+a2, y+b4+b2, a5, R]
  m6 [x+sx/4+a1+C+a2+a5, y+b4+b2, a6, R] side s2
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+b4/2, y+b4+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+b4/2)
  V(x+sx/4+a1+C, y+b4/2, y+b4+b2/2)
  V(x+sx/4+a1+a2+C, y+h−R/2, y+b4+b2/2)
  V(x+w−sx/4−a6/2, y+b4/2, y+b4+b2)
  H(x+sx/4+a1+C, x+w−sx/4−a6/2, y+b4/2)
  H(x+sx/4+a1+C, x+w−sx/4−a6−a5, y+h−R/2)
  D(x+sx/4+a1+C, y+b4/2)
  D(x+w−sx/4−a6−a5, y+h−R/2)
branch ∨ mirror

template ┰ 7
size W1+max(W3, W4)+W2+max(W6, W5)+W7+0.5 ; max5(H1, H3, H6, H7)+H2+max(H4, H5)
let R = sy·max5(H1, H3, H6, H7)
let T = sy·max(H4, H5)
let C = sx·max(W3, W4)
let E = sx·max(W5, W6)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+T+b2, a1, R] side s1
  m3 [x+sx/4+a1, y+T+b2, C, R]
  m4 [x+sx/4+a1, y, C, T]
  m2 [x+sx/4+a1+C, y+T, a2, b2]
  m5 [x+sx/4+a1+C+a2, y, E, T]
  m6 [x+sx/4+a1+C+a2, y+T+b2, E, R]
  m7 [x+sx/4+a1+C+a2+E, y+T+b2, a7, R] side s2
  V(x+sx/4, y+h−R/2, y+h/2)
  V(x+w−sx/4, y+h−R/2, y+h/2)
  V(x+sx/4+a1/2, y+T/2, y+T+b2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+T/2)
  V(x+sx/4+a1+C, y+T/2, y+T+b2/2)
  V(x+sx/4+a1+C+a2, y+h−R/2, y+T+b2/2)
  H(x+sx/4+a1+C, x+sx/4+a1+C+a2, y+T/2)
  V(x+w−sx/4−a7/2, y+T/2, y+T+b2)
  H(x+w−sx/4−a7/2, x+w−sx/4−a7, y+T/2)
  H(x+sx/4+a1+C, x+w−sx/4−a7−E, y+h−R/2)
  D(x+sx/4+a1+C, y+T/2)
  D(x+w−sx/4−a7−E, y+h−R/2)
branch ∨ mirror
)rows";
}
