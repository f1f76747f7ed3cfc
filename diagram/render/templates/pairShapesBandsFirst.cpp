// Pair shapes п to ъ: top-line and three-band layouts of A and B.
#include "diagram/render/templates/templateTables.h"

// Returns the text of the pair rows п to ъ; the view refers to a string literal. Branches are
// named by the entry marks ∧ and ∨. Let lines name widths and heights shared by several items and
// are evaluated once per call, before any item runs. In every ∧ layout m1 carries side s1 and one
// other member carries s2. A ∨ that is a mirror lists the members in the order its mirrored
// placements are made.
std::string_view pairRowsBandsFirst() {
    // Where ∨ is written out (т, х, ч, ш, щ, ъ), the marks use flip(s1) and flip(s2) directly,
    // since no mirror swaps them there. Guards such as b2+b3/2 > h/2 start the right vertical at
    // whichever of mid height and the upper band's middle has the smaller y, with the junction dot
    // at the other. The runner's kTolerance makes a near-equal case count as not greater. Guards
    // such as a1+a2 < c3 draw a filler line only when a row of members is narrower than the width
    // it shares.
    return R"rows(
template п 3
size max(W1, W2)+W3+0.5 ; H2+H3+H1
let c = sx·max(W1, W2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b2+b3, c, b1] side s1
  m3 [x+sx/4+c, y+b2, a3, b3] side s2
  m2 [x+sx/4, y, c, b2]
  V(x+sx/4, y+b2/2, y+h−b1/2)
  if b2+b3/2 > h/2
    V(x+w−sx/4, y+h/2, y+h−b1/2)
  else
    V(x+w−sx/4, y+b2+b3/2, y+h−b1/2)
  end
  H(x+sx/4+c, x+w−sx/4, y+h−b1/2)
  V(x+sx/4+c/2, y+b2+b3/2, y+b2+b3)
  H(x+sx/4+c/2, x+sx/4+c, y+b2+b3/2)
  H(x+sx/4+c, x+sx/4+c+a3/2, y+b2/2)
  V(x+sx/4+c+a3/2, y+b2/2, y+b2)
  D(x+sx/4, y+h/2)
  if b2+b3/2 > h/2
    D(x+w−sx/4, y+b2+b3/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨ mirror m3, m1, far(m2)

template р 3
size W1+W3+W2+0.5 ; 0.125+max(H2, H3)+H1
let c = sy·max(H2, H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+c, a1, b1] side s1
  m3 [x+sx/4+a1, y+sy/8, a3, c] side s2
  m2 [x+sx/4+a1+a3, y+sy/8, a2, c]
  V(x+sx/4, y+sy/8, y+h−b1/2)
  V(x+w−sx/4, y+sy/8+c/2, y+h−b1/2)
  H(x+sx/4+a1, x+w−sx/4, y+h−b1/2)
  V(x+sx/4+a1/2, y+sy/8+c/2, y+sy/8+c)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+c/2)
  H(x+sx/4, x+sx/4+a1+a3/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror far(m2), m3, m1

template с 4
size W2+W1+max(W3, W4)+0.5 ; 0.125+H4+max(max(H1, H2), H3)
let c1 = sy·max(max(H1, H2), H3)
let c2 = sx·max(W3, W4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+sy/8+b4, a2, c1]
  m1 [x+sx/4+a2, y+sy/8+b4, a1, c1] side s1
  m3 [x+sx/4+a1+a2, y+sy/8+b4, c2, c1]
  m4 [x+sx/4+a2+a1, y+sy/8, c2, b4] side s2
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+b4/2, y+h−c1/2)
  V(x+sx/4+a2+a1/2, y+sy/8+b4/2, y+sy/8+b4)
  H(x+sx/4+a2+a1/2, x+sx/4+a2+a1, y+sy/8+b4/2)
  H(x+sx/4, x+sx/4+a1+a2+c2/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror m4, far(m3), m1, far(m2)

template т 4
size max(W3, W1+W2)+W4+0.5 ; H3+H4+max(H1, H2)
let c1 = sy·max(H1, H2)
let c2 = max(a3, a1+a2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4+c2, y+b3, a4, b4] side s2
  m2 [x+sx/4, y+b3+b4, a2, c1]
  m1 [x+sx/4+a2, y+b3+b4, a1, c1] side s1
  m3 [x+sx/4, y, c2, b3]
  V(x+sx/4, y+b3/2, y+b3+b4+c1/2)
  if b3+b4/2 > h/2
    V(x+w−sx/4, y+h−c1/2, y+h/2)
  else
    V(x+w−sx/4, y+b3+b4/2, y+h−c1/2)
  end
  H(x+sx/4+a2+a1, x+w−sx/4, y+h−c1/2)
  V(x+sx/4+a2+a1/2, y+b3+b4/2, y+b3+b4)
  H(x+sx/4+a2+a1/2, x+sx/4+c2, y+b3+b4/2)
  H(x+sx/4+c2, x+sx/4+c2+a4/2, y+b3/2)
  V(x+sx/4+c2+a4/2, y+b3/2, y+b3)
  D(x+sx/4, y+h/2)
  if b3+b4/2 > h/2
    D(x+w−sx/4, y+b3+b4/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  m4 [x+sx/4, y+b3, a4, b4] side flip(s2)
  far(m3) [x+sx/4+a4, y, c2, b3]
  m1 [x+sx/4+a4, y+b3+b4, a1, c1] side flip(s1)
  far(m2) [x+sx/4+a4+a1, y+b3+b4, a2, c1]
  if b3+b4/2 > h/2
    V(x+sx/4, y+h−c1/2, y+h/2)
  else
    V(x+sx/4, y+b3+b4/2, y+h−c1/2)
  end
  V(x+w−sx/4, y+b3/2, y+h−c1/2)
  V(x+sx/4+a4/2, y+b3/2, y+b3)
  H(x+sx/4+a4/2, x+sx/4+a4, y+b3/2)
  H(x+sx/4+a4, x+sx/4+a4+a1/2, y+b3+b4/2)
  V(x+sx/4+a4+a1/2, y+b3+b4/2, y+b3+b4)
  if a1+a2 < c2
    H(x+sx/4+a4+a1+a2, x+w−sx/4, y+h−c1/2)
  end
  H(x+sx/4, x+sx/4+a4, y+h−c1/2)
  if b3+b4/2 > h/2
    D(x+sx/4, y+b3+b4/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template у 4
size W2+W1+W4+W3+0.5 ; 0.125+max(H3, H4)+max(H1, H2)
let c1 = sy·max(H1, H2)
let c2 = sy·max(H3, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+sy/8+c2, a2, c1]
  m1 [x+sx/4+a2, y+sy/8+c2, a1, c1] side s1
  m4 [x+sx/4+a1+a2, y+sy/8, a4, c2] side s2
  m3 [x+sx/4+a1+a2+a4, y+sy/8, a3, c2]
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+c2/2, y+h−c1/2)
  H(x+sx/4+a2+a1, x+w−sx/4, y+h−c1/2)
  V(x+sx/4+a2+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a2+a1/2, x+sx/4+a2+a1, y+sy/8+c2/2)
  H(x+sx/4, x+sx/4+a1+a2+a4/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror far(m3), m4, m1, far(m2)

template ф 4
size max(W1, W3)+max(W2, W4)+0.5 ; H3+H4+max(H1, H2)
let c1 = sy·max(H1, H2)
let c2 = sx·max(W1, W3)
let c3 = sx·max(W2, W4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b3+b4, c2, c1] side s1
  m2 [x+sx/4+c2, y+b3+b4, c3, c1]
  m4 [x+sx/4+c2, y+b3, c3, b4] side s2
  m3 [x+sx/4, y, c2, b3]
  V(x+sx/4, y+b3/2, y+h−c1/2)
  if b3+b4/2 > h/2
    V(x+w−sx/4, y+h−c1/2, y+h/2)
  else
    V(x+w−sx/4, y+b3+b4/2, y+h−c1/2)
  end
  V(x+sx/4+c2/2, y+b3+b4/2, y+b3+b4)
  H(x+sx/4+c2/2, x+sx/4+c2, y+b3+b4/2)
  H(x+sx/4+c2, x+sx/4+c2+c3/2, y+b3/2)
  V(x+sx/4+c2+c3/2, y+b3/2, y+b3)
  D(x+sx/4, y+h/2)
  if b3+b4/2 > h/2
    D(x+w−sx/4, y+b3+b4/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨ mirror far(m2), m4, m1, far(m3)

template х 4
size W1+max(W2, W3+W4)+0.5 ; 0.125+max(H3, H4)+max(H1, H2)
let c1 = sy·max(H1, H2)
let c2 = sy·max(H3, H4)
let c3 = sx·max(W2, W3+W4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8+c2, a1, c1] side s1
  m2 [x+sx/4+a1, y+sy/8+c2, c3, c1]
  m4 [x+sx/4+a1, y+sy/8, a4, c2] side s2
  m3 [x+sx/4+a1+a4, y+sy/8, a3, c2]
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+sx/4+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+c2/2)
  if c3 > a3+a4
    H(x+sx/4+a1+a3+a4, x+w−sx/4, y+sy/8+c2/2)
  end
  H(x+sx/4, x+sx/4+a1+a4/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m3) [x+sx/4, y+sy/8, a3, c2]
  m4 [x+sx/4+a3, y+sy/8, a4, c2] side flip(s2)
  far(m2) [x+sx/4, y+sy/8+c2, c3, c1]
  m1 [x+sx/4+c3, y+sy/8+c2, a1, c1] side flip(s1)
  V(x+sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+w−sx/4, y+sy/8, y+h−c1/2)
  H(x+sx/4+a3+a4/2, x+w−sx/4, y+sy/8)
  H(x+sx/4+a3+a4, x+sx/4+c3+a1/2, y+sy/8+c2/2)
  V(x+sx/4+c3+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template ц 4
size max(W1, W2)+W4+W3+0.5 ; H2+max(H3, H4)+H1
let c1 = sy·max(H3, H4)
let c2 = sx·max(W1, W2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y, c2, b2]
  m1 [x+sx/4, y+b2+c1, c2, b1] side s1
  m4 [x+sx/4+c2, y+b2, a4, c1] side s2
  m3 [x+sx/4+c2+a4, y+b2, a3, c1]
  V(x+sx/4, y+b2/2, y+h−b1/2)
  if b2+c1/2 > h/2
    V(x+w−sx/4, y+h−b1/2, y+h/2)
  else
    V(x+w−sx/4, y+b2+c1/2, y+h−b1/2)
  end
  H(x+sx/4+c2, x+w−sx/4, y+h−b1/2)
  V(x+sx/4+c2/2, y+b2+c1/2, y+b2+c1)
  H(x+sx/4+c2/2, x+sx/4+c2, y+b2+c1/2)
  H(x+sx/4+c2, x+sx/4+c2+a4/2, y+b2/2)
  V(x+sx/4+c2+a4/2, y+b2/2, y+b2)
  D(x+sx/4, y+h/2)
  if b2+c1/2 > h/2
    D(x+w−sx/4, y+b2+c1/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨ mirror far(m3), m4, m1, far(m2)

template ч 5
size max(W4, W1+W2)+max(W3, W5)+0.5 ; H4+H5+max(max(H1, H2), H3)
let c1 = sy·max(max(H1, H2), H3)
let c2 = sx·max(W3, W5)
let c3 = max(a4, a1+a2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+b4+b5, a2, c1]
  m1 [x+sx/4+a2, y+b4+b5, a1, c1] side s1
  m3 [x+sx/4+c3, y+b4+b5, c2, c1]
  m5 [x+sx/4+c3, y+b4, c2, b5] side s2
  m4 [x+sx/4, y, c3, b4]
  V(x+sx/4, y+b4/2, y+h−c1/2)
  if b4+b5/2 > h/2
    V(x+w−sx/4, y+h−c1/2, y+h/2)
  else
    V(x+w−sx/4, y+b4+b5/2, y+h−c1/2)
  end
  if a1+a2 < c3
    H(x+sx/4+a1+a2, x+sx/4+c3, y+h−c1/2)
  end
  V(x+sx/4+a2+a1/2, y+b4+b5/2, y+b4+b5)
  H(x+sx/4+a2+a1/2, x+sx/4+c3, y+b4+b5/2)
  H(x+sx/4+c3, x+sx/4+c3+c2/2, y+b4/2)
  V(x+sx/4+c3+c2/2, y+b4/2, y+b4)
  D(x+sx/4, y+h/2)
  if b4+b5/2 > h/2
    D(x+w−sx/4, y+b4+b5/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m3) [x+sx/4, y+b4+b5, c2, c1]
  m5 [x+sx/4, y+b4, c2, b5] side flip(s2)
  far(m4) [x+sx/4+c2, y, c3, b4]
  m1 [x+sx/4+c2, y+b4+b5, a1, c1] side flip(s1)
  far(m2) [x+sx/4+c2+a1, y+b4+b5, a2, c1]
  if b4+b5/2 > h/2
    V(x+sx/4, y+h−c1/2, y+h/2)
  else
    V(x+sx/4, y+b4+b5/2, y+h−c1/2)
  end
  V(x+w−sx/4, y+b4/2, y+h−c1/2)
  V(x+sx/4+c2/2, y+b4/2, y+b4)
  H(x+sx/4+c2/2, x+sx/4+c2, y+b4/2)
  H(x+sx/4+c2, x+sx/4+c2+a1/2, y+b4+b5/2)
  V(x+sx/4+c2+a1/2, y+b4+b5/2, y+b4+b5)
  if a1+a2 < c3
    H(x+sx/4+c2+a1+a2, x+sx/4+c2+c3, y+h−c1/2)
  end
  if b4+b5/2 > h/2
    D(x+sx/4, y+b4+b5/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ш 5
size W2+W1+max(W3, W4+W5)+0.5 ; 0.125+max(H4, H5)+max(max(H1, H2), H3)
let c1 = sy·max(max(H1, H2), H3)
let c2 = sy·max(H4, H5)
let c3 = sx·max(W3, W4+W5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+sy/8+c2, a2, c1]
  m1 [x+sx/4+a2, y+sy/8+c2, a1, c1] side s1
  m3 [x+sx/4+a1+a2, y+sy/8+c2, c3, c1]
  m5 [x+sx/4+a1+a2, y+sy/8, a5, c2] side s2
  m4 [x+sx/4+a1+a2+a5, y+sy/8, a4, c2]
  V(x+sx/4, y+sy/8, y+h−c1/2)
  V(x+w−sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+sx/4+a2+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  H(x+sx/4+a2+a1/2, x+sx/4+a2+a1, y+sy/8+c2/2)
  if c3 > a4+a5
    H(x+sx/4+a1+a2+a5+a4, x+w−sx/4, y+sy/8+c2/2)
  end
  H(x+sx/4, x+sx/4+a1+a2+a5/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m3) [x+sx/4, y+sy/8+c2, c3, c1]
  far(m4) [x+sx/4, y+sy/8, a4, c2]
  m5 [x+sx/4+a4, y+sy/8, a5, c2] side flip(s2)
  m1 [x+sx/4+c3, y+sy/8+c2, a1, c1] side flip(s1)
  far(m2) [x+sx/4+c3+a1, y+sy/8+c2, a2, c1]
  V(x+sx/4, y+sy/8+c2/2, y+h−c1/2)
  V(x+w−sx/4, y+sy/8, y+h−c1/2)
  H(x+sx/4+a4+a5/2, x+w−sx/4, y+sy/8)
  H(x+sx/4+a5+a4, x+sx/4+c3+a1/2, y+sy/8+c2/2)
  V(x+sx/4+c3+a1/2, y+sy/8+c2/2, y+sy/8+c2)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template щ 5
size max(W3, W1+W2)+W5+W4+0.5 ; H3+max(H4, H5)+max(H1, H2)
let c1 = sy·max(H1, H2)
let c2 = sy·max(H4, H5)
let c3 = max(a3, a1+a2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+b3+c2, a2, c1]
  m1 [x+sx/4+a2, y+b3+c2, a1, c1] side s1
  m5 [x+sx/4+c3, y+b3, a5, c2] side s2
  m3 [x+sx/4, y, c3, b3]
  m4 [x+sx/4+c3+a5, y+b3, a4, c2]
  V(x+sx/4, y+b3/2, y+h−c1/2)
  if b3+c2/2 > h/2
    V(x+w−sx/4, y+h−c1/2, y+h/2)
  else
    V(x+w−sx/4, y+b3+c2/2, y+h−c1/2)
  end
  H(x+sx/4+a1+a2, x+w−sx/4, y+h−c1/2)
  V(x+sx/4+a2+a1/2, y+b3+c2/2, y+b3+c2)
  H(x+sx/4+a2+a1/2, x+sx/4+c3, y+b3+c2/2)
  H(x+sx/4+c3, x+sx/4+c3+a5/2, y+b3/2)
  V(x+sx/4+c3+a5/2, y+b3/2, y+b3)
  D(x+sx/4, y+h/2)
  if b3+c2/2 > h/2
    D(x+w−sx/4, y+b3+c2/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m4) [x+sx/4, y+b3, a4, c2]
  m5 [x+sx/4+a4, y+b3, a5, c2] side flip(s2)
  far(m3) [x+sx/4+a4+a5, y, c3, b3]
  m1 [x+sx/4+a4+a5, y+b3+c2, a1, c1] side flip(s1)
  far(m2) [x+sx/4+a4+a5+a1, y+b3+c2, a2, c1]
  if b3+c2/2 > h/2
    V(x+sx/4, y+h−c1/2, y+h/2)
  else
    V(x+sx/4, y+b3+c2/2, y+h−c1/2)
  end
  V(x+w−sx/4, y+b3/2, y+h−c1/2)
  V(x+sx/4+a4+a5/2, y+b3/2, y+b3)
  H(x+sx/4+a4+a5/2, x+sx/4+a4+a5, y+b3/2)
  H(x+sx/4+a4+a5, x+sx/4+a4+a5+a1/2, y+b3+c2/2)
  V(x+sx/4+a4+a5+a1/2, y+b3+c2/2, y+b3+c2)
  if a1+a2 < c3
    H(x+sx/4+a4+a5+a1+a2, x+w−sx/4, y+h−c1/2)
  end
  H(x+sx/4, x+sx/4+a4+a5, y+h−c1/2)
  if b3+c2/2 > h/2
    D(x+sx/4, y+b3+c2/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ъ 5
size max(W1, W3)+max(W2, W4+W5)+0.5 ; H3+max(H4, H5)+max(H1, H2)
let c1 = sy·max(H1, H2)
let c2 = sy·max(H4, H5)
let c3 = sx·max(W1, W3)
let c4 = sx·max(W2, W4+W5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b3+c2, c3, c1] side s1
  m2 [x+sx/4+c3, y+b3+c2, c4, c1]
  m5 [x+sx/4+c3, y+b3, a5, c2] side s2
  m3 [x+sx/4, y, c3, b3]
  m4 [x+sx/4+c3+a5, y+b3, a4, c2]
  V(x+sx/4, y+b3/2, y+h−c1/2)
  if b3+c2/2 > h/2
    V(x+w−sx/4, y+h−c1/2, y+h/2)
  else
    V(x+w−sx/4, y+b3+c2/2, y+h−c1/2)
  end
  V(x+sx/4+c3/2, y+b3+c2/2, y+b3+c2)
  H(x+sx/4+c3/2, x+sx/4+c3, y+b3+c2/2)
  if c4 > a4+a5
    H(x+sx/4+c3+a4+a5, x+w−sx/4, y+b3+c2/2)
  end
  H(x+sx/4+c3, x+sx/4+c3+a5/2, y+b3/2)
  V(x+sx/4+c3+a5/2, y+b3/2, y+b3)
  D(x+sx/4, y+h/2)
  if b3+c2/2 > h/2
    D(x+w−sx/4, y+b3+c2/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m2) [x+sx/4, y+b3+c2, c4, c1]
  far(m4) [x+sx/4, y+b3, a4, c2]
  m5 [x+sx/4+a4, y+b3, a5, c2] side flip(s2)
  m1 [x+sx/4+c4, y+b3+c2, c3, c1] side flip(s1)
  far(m3) [x+sx/4+c4, y, c3, b3]
  if b3+c2/2 > h/2
    V(x+sx/4, y+h−c1/2, y+h/2)
  else
    V(x+sx/4, y+b3+c2/2, y+h−c1/2)
  end
  V(x+w−sx/4, y+b3/2, y+h−c1/2)
  V(x+sx/4+a4+a5/2, y+b3/2, y+b3)
  H(x+sx/4+a4+a5/2, x+sx/4+c4, y+b3/2)
  H(x+sx/4+a4+a5, x+sx/4+c4+c3/2, y+b3+c2/2)
  V(x+sx/4+c4+c3/2, y+b3+c2/2, y+b3+c2)
  if b3+c2/2 > h/2
    D(x+sx/4, y+b3+c2/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)
)rows";
}
