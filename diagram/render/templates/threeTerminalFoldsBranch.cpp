// Three-terminal folds ≮ to ∽: X with a branch node of two elements at one of its ends or at
// the far end of an element on it.
#include "diagram/render/templates/templateTables.h"

// Returns the rows as one raw string literal with static storage, so the view stays valid. In
// every template here m1 is the only member given stub 0. ≮, ∪, ≯ and ∩ add 0.125 to the height
// for the sy/8 strip above the members. In that strip a wire at y+sy/8 runs from the middle of
// m1's column to the right rail at x+w−sx/4. The other four templates set their top member at y
// and join it at its mid height instead.
std::string_view threeTerminalFoldRowsBranch() {
    // R is the depth of m1's middle below y. The left rail V starts at whichever of R and h/2 is
    // nearer the top and runs down to the bottom row's middle. The dot goes on the other one,
    // where a wire meets the rail inside it. For R = 1 and h = 3 the rail starts at y+1 and the
    // dot sits at y+h/2. For R = 2.5 and h = 4 the rail starts at y+2 and the dot moves to y+2.5.
    // The 1e-7 lets an R equal to h/2 up to rounding take the first case.
    return R"rows(
template ≮ 3
size W3+max(W2, W1)+0.5 ; max(H3, H2)+H1+0.125
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8, max(a1, a2), b1] side s1 stub 0
  m2 [x+sx/4, y+sy/8+b1, max(a1, a2), max(b2, b3)]
  m3 [x+sx/4+max(a1, a2), y+sy/8+b1, a3, max(b2, b3)]
  V(x+sx/4, y+sy/8+b1/2, y+h−max(b2, b3)/2)
  V(x+w−sx/4, y+sy/8, y+h−max(b2, b3)/2)
  H(x+sx/4+max(a1, a2)/2, x+w−sx/4, y+sy/8)
  V(x+sx/4+max(a1, a2), y+sy/8+b1/2, y+h−max(b2, b3)/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a1, a2), y+h−max(b2, b3)/2)
branch ∨ mirror

template ∪ 4
size max(W3, W2)+W4+W1+0.5 ; max(H3, H4)+max(H1, H2)+0.125
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8+max(b1, b2), max(a2, a3), max(b3, b4)]
  m2 [x+sx/4, y+sy/8, max(a2, a3), max(b1, b2)]
  m1 [x+sx/4+max(a2, a3), y+sy/8, a1, max(b1, b2)] side s1 stub 0
  m4 [x+sx/4+max(a2, a3)+a1, y+sy/8+max(b1, b2), a4, max(b3, b4)]
  V(x+sx/4, y+sy/8+max(b1, b2)/2, y+h−max(b3, b4)/2)
  V(x+w−sx/4, y+sy/8, y+h−max(b3, b4)/2)
  H(x+sx/4+max(a2, a3), x+sx/4+max(a2, a3)+a1, y+h−max(b3, b4)/2)
  H(x+w−sx/4, x+sx/4+max(a2, a3)+a1/2, y+sy/8)
  V(x+sx/4+max(a2, a3)+a1, y+sy/8+max(b1, b2)/2, y+h−max(b3, b4)/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a2, a3)+a1, y+h−max(b3, b4)/2)
branch ∨ mirror

template ∝ 4
size max(W4, W2)+max(W3, W1)+0.5 ; max(H4, H3)+H1+H2
let R = b2+b1/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+b2+b1, max(a1, a3), max(b3, b4)]
  m1 [x+sx/4, y+b2, max(a1, a3), b1] side s1 stub 0
  m4 [x+sx/4+max(a1, a3), y+b2+b1, max(a2, a4), max(b3, b4)]
  m2 [x+sx/4+max(a1, a3), y, max(a2, a4), b2]
  if R−h/2 ≤ 1e-7
    V(x+sx/4, y+b2+b1/2, y+h−max(b3, b4)/2)
  else
    V(x+sx/4, y+h/2, y+h−max(b3, b4)/2)
  end
  V(x+w−sx/4, y+b2/2, y+h−max(b3, b4)/2)
  H(x+sx/4+max(a1, a3)/2, x+sx/4+max(a1, a3), y+b2/2)
  V(x+sx/4+max(a1, a3)/2, y+b2/2, y+b2)
  V(x+sx/4+max(a1, a3), y+b2+b1/2, y+h−max(b3, b4)/2)
  if R−h/2 ≤ 1e-7
    D(x+sx/4, y+h/2)
  else
    D(x+sx/4, y+b2+b1/2)
  end
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a1, a3), y+h−max(b3, b4)/2)
branch ∨ mirror

template ≌ 5
size max(W5, W3)+max(W4, W2)+W1+0.5 ; max(H5, H4)+max(H1, H2)+H3
let R = b3+max(b1, b2)/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y+b3+max(b1, b2), max(a2, a4), max(b4, b5)]
  m2 [x+sx/4, y+b3, max(a2, a4), max(b1, b2)]
  m1 [x+sx/4+max(a2, a4), y+b3, a1, max(b1, b2)] side s1 stub 0
  m5 [x+sx/4+max(a2, a4)+a1, y+b3+max(b1, b2), max(a3, a5), max(b4, b5)]
  m3 [x+sx/4+max(a2, a4)+a1, y, max(a3, a5), b3]
  if R−h/2 ≤ 1e-7
    V(x+sx/4, y+b3+max(b1, b2)/2, y+h−max(b4, b5)/2)
  else
    V(x+sx/4, y+h/2, y+h−max(b4, b5)/2)
  end
  V(x+w−sx/4, y+b3/2, y+h−max(b4, b5)/2)
  H(x+sx/4+max(a2, a4), x+sx/4+max(a2, a4)+a1, y+h−max(b4, b5)/2)
  H(x+sx/4+max(a2, a4)+a1/2, x+sx/4+max(a2, a4)+a1, y+b3/2)
  V(x+sx/4+max(a2, a4)+a1/2, y+b3/2, y+b3)
  V(x+sx/4+max(a2, a4)+a1, y+b3+max(b1, b2)/2, y+h−max(b4, b5)/2)
  if R−h/2 ≤ 1e-7
    D(x+sx/4, y+h/2)
  else
    D(x+sx/4, y+b3+max(b1, b2)/2)
  end
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a2, a4)+a1, y+h−max(b4, b5)/2)
branch ∨ mirror

template ≯ 4
size W4+W3+max(W1, W2)+0.5 ; max(H4, H3)+H1+H2+0.125
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8+b1+b2, a3, max(b3, b4)]
  m2 [x+sx/4+a3, y+sy/8+b1, max(a1, a2), b2]
  m1 [x+sx/4+a3, y+sy/8, max(a1, a2), b1] side s1 stub 0
  m4 [x+sx/4+a3+max(a1, a2), y+sy/8+b1+b2, a4, max(b3, b4)]
  V(x+sx/4, y+sy/8+b1/2, y+h−max(b3, b4)/2)
  V(x+w−sx/4, y+sy/8, y+h−max(b3, b4)/2)
  H(x+sx/4, x+sx/4+a3, y+sy/8+b1/2)
  H(x+w−sx/4, x+w−sx/4−a4−max(a1, a2)/2, y+sy/8)
  V(x+sx/4+a3+max(a1, a2), y+sy/8+b1/2, y+sy/8+b1+b2/2)
  V(x+sx/4+a3, y+sy/8+b1+b2/2, y+h−max(b3, b4)/2)
  H(x+sx/4+a3, x+sx/4+a3+max(a1, a2), y+h−max(b3, b4)/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a3, y+h−max(b3, b4)/2)
branch ∨ mirror

template ∩ 5
size max(W4, W3)+W5+max(W1, W2)+0.5 ; max(H4, H5)+max(H1, H3)+H2+0.125
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y+sy/8+max(b1, b3)+b2, max(a3, a4), max(b4, b5)]
  m3 [x+sx/4, y+sy/8, max(a3, a4), max(b1, b3)]
  m2 [x+sx/4+max(a3, a4), y+sy/8+max(b1, b3), max(a1, a2), b2]
  m1 [x+sx/4+max(a3, a4), y+sy/8, max(a1, a2), max(b1, b3)] side s1 stub 0
  m5 [x+sx/4+max(a3, a4)+max(a1, a2), y+sy/8+max(b1, b3)+b2, a5, max(b4, b5)]
  V(x+sx/4, y+sy/8+max(b1, b3)/2, y+h−max(b4, b5)/2)
  V(x+w−sx/4, y+sy/8, y+h−max(b4, b5)/2)
  H(x+sx/4+max(a3, a4), x+sx/4+max(a3, a4)+max(a1, a2), y+h−max(b4, b5)/2)
  H(x+w−sx/4, x+sx/4+max(a3, a4)+max(a1, a2)/2, y+sy/8)
  V(x+sx/4+max(a3, a4)+max(a1, a2), y+sy/8+max(b1, b3)/2, y+sy/8+max(b1, b3)+b2/2)
  V(x+sx/4+max(a3, a4), y+sy/8+max(b1, b3)+b2/2, y+h−max(b4, b5)/2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a3, a4), y+h−max(b4, b5)/2)
branch ∨ mirror

template ∞ 5
size max(W5, W3)+W4+max(W1, W2)+0.5 ; max(H5, H4)+H1+H3+H2
let R = b3+b1/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y+b3+b1+b2, a4, max(b4, b5)]
  m2 [x+sx/4+a4, y+b3+b1, max(a1, a2), b2]
  m1 [x+sx/4+a4, y+b3, max(a1, a2), b1] side s1 stub 0
  m5 [x+sx/4+a4+max(a1, a2), y+b3+b1+b2, max(a3, a5), max(b4, b5)]
  m3 [x+sx/4+a4+max(a1, a2), y, max(a3, a5), b3]
  if R−h/2 ≤ 1e-7
    V(x+sx/4, y+b3+b1/2, y+h−max(b4, b5)/2)
  else
    V(x+sx/4, y+h/2, y+h−max(b4, b5)/2)
  end
  V(x+w−sx/4, y+b3/2, y+h−max(b4, b5)/2)
  H(x+sx/4+a4, x+sx/4+a4+max(a1, a2), y+h−max(b4, b5)/2)
  H(x+sx/4, x+sx/4+a4, y+b3+b1/2)
  V(x+sx/4+a4+max(a1, a2)/2, y+b3/2, y+b3)
  H(x+sx/4+a4+max(a1, a2)/2, x+sx/4+a4+max(a1, a2), y+b3/2)
  V(x+sx/4+a4+max(a1, a2), y+b3+b1/2, y+b3+b1+b2/2)
  V(x+sx/4+a4, y+b3+b1+b2/2, y+h−max(b4, b5)/2)
  if R−h/2 ≤ 1e-7
    D(x+sx/4, y+h/2)
  else
    D(x+sx/4, y+b3+b1/2)
  end
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+a4, y+h−max(b4, b5)/2)
branch ∨ mirror

template ∽ 6
size max(W6, W4)+max(W5, W3)+max(W1, W2)+0.5 ; max(H6, H5)+max(H1, H3)+H2+H4
let R = b4+max(b1, b3)/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m5 [x+sx/4, y+b4+max(b1, b3)+b2, max(a3, a5), max(b5, b6)]
  m3 [x+sx/4, y+b4, max(a3, a5), max(b1, b3)]
  m2 [x+sx/4+max(a3, a5), y+b4+max(b1, b3), max(a1, a2), b2]
  m1 [x+sx/4+max(a3, a5), y+b4, max(a1, a2), max(b1, b3)] side s1 stub 0
  m6 [x+sx/4+max(a3, a5)+max(a1, a2), y+b4+max(b1, b3)+b2, max(a4, a6), max(b5, b6)]
  m4 [x+sx/4+max(a3, a5)+max(a1, a2), y, max(a4, a6), b4]
  if R−h/2 ≤ 1e-7
    V(x+sx/4, y+b4+max(b1, b3)/2, y+h−max(b5, b6)/2)
  else
    V(x+sx/4, y+h/2, y+h−max(b5, b6)/2)
  end
  V(x+w−sx/4, y+b4/2, y+h−max(b5, b6)/2)
  H(x+sx/4+max(a3, a5), x+sx/4+max(a3, a5)+max(a1, a2), y+h−max(b5, b6)/2)
  H(x+sx/4+max(a3, a5)+max(a1, a2)/2, x+sx/4+max(a3, a5)+max(a1, a2), y+b4/2)
  V(x+sx/4+max(a3, a5)+max(a1, a2)/2, y+b4/2, y+b4)
  V(x+sx/4+max(a3, a5)+max(a1, a2), y+b4+max(b1, b3)/2, y+b4+max(b1, b3)+b2/2)
  V(x+sx/4+max(a3, a5), y+b4+max(b1, b3)+b2/2, y+h−max(b5, b6)/2)
  if R−h/2 ≤ 1e-7
    D(x+sx/4, y+h/2)
  else
    D(x+sx/4, y+b4+max(b1, b3)/2)
  end
  D(x+w−sx/4, y+h/2)
  D(x+sx/4+max(a3, a5), y+h−max(b5, b6)/2)
branch ∨ mirror
)rows";
}
