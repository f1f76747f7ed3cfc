// Pair shapes ˙ to ㄧ: one-row, two-row and three-row layouts of A and B.
#include "diagram/render/templates/templateTables.h"

// Returns a view over a static raw literal that holds twelve templates. In each ∧ branch, members
// in one row sit side by side: each x start adds the widths before it. For ㄊ, m1 starts at x+sx/4
// and m2 at x+sx/4+a1. Here the height tests use `>` (b3+e/2 > h/2), while the four-layout table
// uses `<`. Size example for ㄊ with W1=2, W2=1, H1=2, H2=3: width 2+1+0.5 = 3.5, height
// max(2,3)+0.25 = 3.25. Every subtraction in these rows uses the − sign rather than an ASCII
// hyphen, so edits should use the same sign.
std::string_view pairRowsRowLayouts() {
    return R"rows(
template ˙ 5
size max(W1, W3) + W2 + W5 + W4 + 0.5 ; H1 + H3 + max(max(H5, H2), H4)
let c = sx·max(W1, W3)
let e = sy·max5(H2, H4, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b3+e, c, b1] side s1
  m2 [x+sx/4+c, y+b3, a2, e]
  m5 [x+sx/4+c+a2, y+b3, a5, e] side s2
  m4 [x+sx/4+c+a2+a5, y+b3, a4, e]
  m3 [x+sx/4, y, c, b3]
  V(x+sx/4, y+b3/2, y+h−b1/2)
  if b3+e/2 > h/2
    V(x+w−sx/4, y+h−b1/2, y+h/2)
  else
    V(x+w−sx/4, y+b3+e/2, y+h−b1/2)
  end
  H(x+sx/4+c, x+w−sx/4, y+h−b1/2)
  V(x+sx/4+c/2, y+b3+e/2, y+b3+e)
  H(x+sx/4+c/2, x+sx/4+c, y+b3+e/2)
  H(x+sx/4+c, x+sx/4+c+a2+a5/2, y+b3/2)
  V(x+sx/4+c+a2+a5/2, y+b3/2, y+b3)
  D(x+sx/4, y+h/2)
  if b3+e/2 > h/2
    D(x+w−sx/4, y+b3+e/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨ mirror

template ㄚ 6
size max(W3 + W1, W5) + max(W4, W6 + W2) + 0.5 ; max(max(H1, H3), H4) + H5 + max(H6, H2)
let c = max(a5, a1+a3)
let d = sx·max(W4, W2+W6)
let e = sy·max(H2, H6)
let f = sy·max(max(H1, H3), H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+b5+e, a3, f]
  m1 [x+sx/4+a3, y+b5+e, a1, f] side s1
  m4 [x+sx/4+c, y+b5+e, d, f]
  m2 [x+sx/4+c, y+b5, a2, e]
  m6 [x+sx/4+c+a2, y+b5, a6, e] side s2
  m5 [x+sx/4, y, c, b5]
  V(x+sx/4, y+b5/2, y+h−f/2)
  if b5+e/2 > h/2
    V(x+w−sx/4, y+h−f/2, y+h/2)
  else
    V(x+w−sx/4, y+b5+e/2, y+h−f/2)
  end
  if a1+a3 < c
    H(x+sx/4+a1+a3, x+sx/4+c, y+h−f/2)
  end
  V(x+sx/4+a3+a1/2, y+b5+e/2, y+b5+e)
  H(x+sx/4+a3+a1/2, x+sx/4+c, y+b5+e/2)
  if a2+a6 < d
    H(x+sx/4+c+a2+a6, x+w−sx/4, y+b5+e/2)
  end
  H(x+sx/4+c, x+sx/4+c+a2+a6/2, y+b5/2)
  V(x+sx/4+c+a2+a6/2, y+b5/2, y+b5)
  D(x+sx/4, y+h/2)
  if b5+e/2 > h/2
    D(x+w−sx/4, y+b5+e/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m4) [x+sx/4, y+b5+e, d, f]
  m6 [x+sx/4, y+b5, a6, e] side flip(s2)
  far(m2) [x+sx/4+a6, y+b5, a2, e]
  far(m5) [x+sx/4+d, y, c, b5]
  m1 [x+sx/4+d, y+b5+e, a1, f] side flip(s1)
  far(m3) [x+sx/4+d+a1, y+b5+e, a3, f]
  if b5+e/2 > h/2
    V(x+sx/4, y+h−f/2, y+h/2)
  else
    V(x+sx/4, y+b5+e/2, y+h−f/2)
  end
  V(x+w−sx/4, y+b5/2, y+h−f/2)
  V(x+sx/4+a6/2, y+b5/2, y+b5)
  H(x+sx/4+a6/2, x+sx/4+d, y+b5/2)
  H(x+sx/4+a6+a2, x+sx/4+d+a1/2, y+b5+e/2)
  V(x+sx/4+d+a1/2, y+b5+e/2, y+b5+e)
  if a1+a3 < c
    H(x+sx/4+d+a1+a3, x+w−sx/4, y+h−f/2)
  end
  if b5+e/2 > h/2
    D(x+sx/4, y+b5+e/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ㄞ 6
size W3 + W1 + max(W4, W2 + W6 + W5) + 0.5 ; max(max(H1, H3), H4) + max(max(H6, H2), H5) + 0.125
let d = sx·max(W4, W2+W5+W6)
let e = sy·max5(H2, H5, H6)
let f = sy·max5(H1, H3, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8+e, a3, f]
  m1 [x+sx/4+a3, y+sy/8+e, a1, f] side s1
  m4 [x+sx/4+a3+a1, y+sy/8+e, d, f]
  m2 [x+sx/4+a3+a1, y+sy/8, a2, e]
  m6 [x+sx/4+a3+a1+a2, y+sy/8, a6, e] side s2
  m5 [x+sx/4+a3+a1+a2+a6, y+sy/8, a5, e]
  V(x+sx/4, y+sy/8, y+h−f/2)
  V(x+w−sx/4, y+sy/8+e/2, y+h−f/2)
  V(x+sx/4+a3+a1/2, y+sy/8+e/2, y+sy/8+e)
  H(x+sx/4+a3+a1/2, x+sx/4+a3+a1, y+sy/8+e/2)
  if a2+a6+a5 < d
    H(x+sx/4+a3+a1+a2+a6+a5, x+w−sx/4, y+sy/8+e/2)
  end
  H(x+sx/4, x+sx/4+a3+a1+a2+a6/2, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m4) [x+sx/4, y+sy/8+e, d, f]
  far(m5) [x+sx/4, y+sy/8, a5, e]
  m6 [x+sx/4+a5, y+sy/8, a6, e] side flip(s2)
  far(m2) [x+sx/4+a5+a6, y+sy/8, a2, e]
  m1 [x+sx/4+d, y+sy/8+e, a1, f] side flip(s1)
  far(m3) [x+sx/4+d+a1, y+sy/8+e, a3, f]
  V(x+sx/4, y+sy/8+e/2, y+h−f/2)
  V(x+w−sx/4, y+sy/8, y+h−f/2)
  H(x+sx/4+a5+a6/2, x+w−sx/4, y+sy/8)
  H(x+sx/4+a5+a6+a2, x+sx/4+d+a1/2, y+sy/8+e/2)
  V(x+sx/4+d+a1/2, y+sy/8+e/2, y+sy/8+e)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template ㄢ 6
size max(W3 + W1, W4) + W2 + W6 + W5 + 0.5 ; max(H1, H3) + H4 + max(max(H6, H2), H5)
let c = max(a4, a1+a3)
let e = sy·max5(H2, H5, H6)
let f = sy·max(H1, H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+b4+e, a3, f]
  m1 [x+sx/4+a3, y+b4+e, a1, f] side s1
  m2 [x+sx/4+c, y+b4, a2, e]
  m6 [x+sx/4+c+a2, y+b4, a6, e] side s2
  m5 [x+sx/4+c+a2+a6, y+b4, a5, e]
  m4 [x+sx/4, y, c, b4]
  V(x+sx/4, y+b4/2, y+h−f/2)
  if b4+e/2 > h/2
    V(x+w−sx/4, y+h−f/2, y+h/2)
  else
    V(x+w−sx/4, y+b4+e/2, y+h−f/2)
  end
  H(x+sx/4+a3+a1, x+w−sx/4, y+h−f/2)
  V(x+sx/4+a3+a1/2, y+b4+e/2, y+b4+e)
  H(x+sx/4+a3+a1/2, x+sx/4+c, y+b4+e/2)
  H(x+sx/4+c, x+sx/4+c+a2+a6/2, y+b4/2)
  V(x+sx/4+c+a2+a6/2, y+b4/2, y+b4)
  D(x+sx/4, y+h/2)
  if b4+e/2 > h/2
    D(x+w−sx/4, y+b4+e/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m5) [x+sx/4, y+b4, a5, e]
  m6 [x+sx/4+a5, y+b4, a6, e] side flip(s2)
  far(m2) [x+sx/4+a5+a6, y+b4, a2, e]
  far(m4) [x+sx/4+a5+a6+a2, y, c, b4]
  m1 [x+sx/4+a5+a6+a2, y+b4+e, a1, f] side flip(s1)
  far(m3) [x+sx/4+a5+a6+a2+a1, y+b4+e, a3, f]
  if b4+e/2 > h/2
    V(x+sx/4, y+h−f/2, y+h/2)
  else
    V(x+sx/4, y+b4+e/2, y+h−f/2)
  end
  V(x+w−sx/4, y+b4/2, y+h−f/2)
  V(x+sx/4+a5+a6/2, y+b4/2, y+b4)
  H(x+sx/4+a5+a6/2, x+sx/4+a5+a6+a2, y+b4/2)
  H(x+sx/4+a5+a6+a2, x+sx/4+a5+a6+a2+a1/2, y+b4+e/2)
  V(x+sx/4+a5+a6+a2+a1/2, y+b4+e/2, y+b4+e)
  if a1+a3 < c
    H(x+sx/4+a5+a6+a2+a1+a3, x+w−sx/4, y+h−f/2)
  end
  H(x+sx/4, x+sx/4+a5+a6+a2, y+h−f/2)
  if b4+e/2 > h/2
    D(x+sx/4, y+b4+e/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ㄦ 6
size max(W1, W4) + max(W3, W2 + W6 + W5) + 0.5 ; max(H1, H3) + H4 + max(max(H6, H2), H5)
let c = sx·max(W1, W4)
let d = sx·max(W3, W2+W5+W6)
let e = sy·max5(H2, H6, H5)
let f = sy·max(H1, H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+b4+e, c, f] side s1
  m3 [x+sx/4+c, y+b4+e, d, f]
  m2 [x+sx/4+c, y+b4, a2, e]
  m6 [x+sx/4+c+a2, y+b4, a6, e] side s2
  m5 [x+sx/4+c+a2+a6, y+b4, a5, e]
  m4 [x+sx/4, y, c, b4]
  V(x+sx/4, y+b4/2, y+h−f/2)
  if b4+e/2 > h/2
    V(x+w−sx/4, y+h−f/2, y+h/2)
  else
    V(x+w−sx/4, y+b4+e/2, y+h−f/2)
  end
  V(x+sx/4+c/2, y+b4+e/2, y+b4+e)
  H(x+sx/4+c/2, x+sx/4+c, y+b4+e/2)
  if a2+a6+a5 < d
    H(x+sx/4+c+a2+a6+a5, x+w−sx/4, y+b4+e/2)
  end
  H(x+sx/4+c, x+sx/4+c+a2+a6/2, y+b4/2)
  V(x+sx/4+c+a2+a6/2, y+b4/2, y+b4)
  D(x+sx/4, y+h/2)
  if b4+e/2 > h/2
    D(x+w−sx/4, y+b4+e/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m3) [x+sx/4, y+b4+e, d, f]
  far(m5) [x+sx/4, y+b4, a5, e]
  m6 [x+sx/4+a5, y+b4, a6, e] side flip(s2)
  far(m2) [x+sx/4+a5+a6, y+b4, a2, e]
  m1 [x+sx/4+d, y+b4+e, c, f] side flip(s1)
  far(m4) [x+sx/4+d, y, c, b4]
  if b4+e/2 > h/2
    V(x+sx/4, y+h−f/2, y+h/2)
  else
    V(x+sx/4, y+b4+e/2, y+h−f/2)
  end
  V(x+w−sx/4, y+b4/2, y+h−f/2)
  V(x+sx/4+a5+a6/2, y+b4/2, y+b4)
  H(x+sx/4+a5+a6/2, x+sx/4+d, y+b4/2)
  H(x+sx/4+a5+a6+a2, x+sx/4+d+c/2, y+b4+e/2)
  V(x+sx/4+d+c/2, y+b4+e/2, y+b4+e)
  if b4+e/2 > h/2
    D(x+sx/4, y+b4+e/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ㄆ 7
size max(W3 + W1, W5) + max(W4, W2 + W7 + W6) + 0.5 ; max(max(H1, H3), H4) + H5 + max(max(H7, H2), H6)
let c = max(a5, a1+a3)
let d = sx·max(W4, W2+W6+W7)
let e = sy·max5(H2, H6, H7)
let f = sy·max5(H1, H3, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+b5+e, a3, f]
  m1 [x+sx/4+a3, y+b5+e, a1, f] side s1
  m4 [x+sx/4+c, y+b5+e, d, f]
  m2 [x+sx/4+c, y+b5, a2, e]
  m7 [x+sx/4+c+a2, y+b5, a7, e] side s2
  m5 [x+sx/4, y, c, b5]
  m6 [x+sx/4+c+a2+a7, y+b5, a6, e]
  V(x+sx/4, y+b5/2, y+h−f/2)
  if b5+e/2 > h/2
    V(x+w−sx/4, y+h−f/2, y+h/2)
  else
    V(x+w−sx/4, y+b5+e/2, y+h−f/2)
  end
  if a1+a3 < c
    H(x+sx/4+a3+a1, x+sx/4+c, y+h−f/2)
  end
  V(x+sx/4+a3+a1/2, y+b5+e/2, y+b5+e)
  H(x+sx/4+a3+a1/2, x+sx/4+c, y+b5+e/2)
  H(x+sx/4+c, x+sx/4+c+a2+a7/2, y+b5/2)
  V(x+sx/4+c+a2+a7/2, y+b5/2, y+b5)
  if a2+a7+a6 < d
    H(x+sx/4+c+a2+a7+a6, x+w−sx/4, y+b5+e/2)
  end
  D(x+sx/4, y+h/2)
  if b5+e/2 > h/2
    D(x+w−sx/4, y+b5+e/2)
  else
    D(x+w−sx/4, y+h/2)
  end
branch ∨
  far(m4) [x+sx/4, y+b5+e, d, f]
  far(m6) [x+sx/4, y+b5, a6, e]
  m7 [x+sx/4+a6, y+b5, a7, e] side flip(s2)
  far(m2) [x+sx/4+a6+a7, y+b5, a2, e]
  far(m5) [x+sx/4+d, y, c, b5]
  m1 [x+sx/4+d, y+b5+e, a1, f] side flip(s1)
  far(m3) [x+sx/4+d+a1, y+b5+e, a3, f]
  if b5+e/2 > h/2
    V(x+sx/4, y+h−f/2, y+h/2)
  else
    V(x+sx/4, y+b5+e/2, y+h−f/2)
  end
  V(x+w−sx/4, y+b5/2, y+h−f/2)
  V(x+sx/4+a6+a7/2, y+b5/2, y+b5)
  H(x+sx/4+a6+a7/2, x+sx/4+d, y+b5/2)
  H(x+sx/4+a6+a7+a2, x+sx/4+d+a1/2, y+b5+e/2)
  V(x+sx/4+d+a1/2, y+b5+e/2, y+b5+e)
  if a1+a3 < c
    H(x+sx/4+d+a1+a3, x+w−sx/4, y+h−f/2)
  end
  if b5+e/2 > h/2
    D(x+sx/4, y+b5+e/2)
  else
    D(x+sx/4, y+h/2)
  end
  D(x+w−sx/4, y+h/2)

template ㄊ 2
size W1 + W2 + 0.5 ; max(H1, H2) + 0.25
let e = sy·max(H1, H2)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8, a1, e] side s1 stub
  m2 [x+sx/4+a1, y+sy/8, a2, e] side s2
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+sy/8+e, y+h/2)
  H(x+sx/4, x+sx/4+a1+a2/2, y+sy/8)
  H(x+sx/4+a1/2, x+w−sx/4, y+sy/8+e)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ㄍ 3
size W2 + W1 + W3 + 0.5 ; max(max(H2, H1), H3) + 0.25
let e = sy·max5(H1, H2, H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+sy/8, a2, e]
  m1 [x+sx/4+a2, y+sy/8, a1, e] side s1 stub
  m3 [x+sx/4+a2+a1, y+sy/8, a3, e] side s2
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+h/2, y+sy/8+e)
  H(x+sx/4, x+sx/4+a2+a1+a3/2, y+sy/8)
  H(x+sx/4+a2+a1/2, x+w−sx/4, y+sy/8+e)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ㄐ 3
size W1 + max(W2, W3) + 0.5 ; max(H1, H3) + H2 + 0.125
let d = sx·max(W2, W3)
let e = sy·max(H1, H3)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8, a1, e] side s1 stub
  m3 [x+sx/4+a1, y+sy/8, d, e] side s2
  m2 [x+sx/4+a1, y+sy/8+e, d, b2]
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+sy/8+e+b2/2, y+sy/8+e/2)
  H(x+sx/4, x+sx/4+a1+d/2, y+sy/8)
  V(x+sx/4+a1/2, y+sy/8+e, y+sy/8+e+b2/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+e+b2/2)
  D(x+sx/4, y+sy/8+e/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ㄔ 4
size W2 + W1 + max(W3, W4) + 0.5 ; max5(H2, H1, H4) + H3 + 0.125
let d = sx·max(W3, W4)
let e = sy·max5(H1, H2, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+sy/8, a2, e]
  m1 [x+sx/4+a2, y+sy/8, a1, e] side s1 stub
  m4 [x+sx/4+a2+a1, y+sy/8, d, e] side s2
  m3 [x+sx/4+a2+a1, y+sy/8+e, d, b3]
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+sy/8+e/2, y+sy/8+e+b3/2)
  H(x+sx/4, x+sx/4+a2+a1+d/2, y+sy/8)
  V(x+sx/4+a2+a1/2, y+sy/8+e, y+sy/8+e+b3/2)
  H(x+sx/4+a2+a1/2, x+sx/4+a2+a1, y+sy/8+e+b3/2)
  D(x+sx/4, y+sy/8+e/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ㄗ 4
size max(W2 + W1, W3) + W4 + 0.5 ; max5(H2, H1, H4) + H3 + 0.125
let c = max(a3, a1+a2)
let e = sy·max5(H1, H2, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, c, b3]
  m2 [x+sx/4, y+b3, a2, e]
  m1 [x+sx/4+a2, y+b3, a1, e] side s1 stub
  m4 [x+sx/4+c, y+b3, a4, e] side s2
  if a1+a2 < c
    H(x+sx/4+a2+a1, x+sx/4+c, y+b3+e/2)
  end
  V(x+sx/4, y+b3/2, y+b3+e/2)
  V(x+w−sx/4, y+h/2, y+b3+e)
  H(x+sx/4+c, x+sx/4+c+a4/2, y+b3/2)
  V(x+sx/4+c+a4/2, y+b3/2, y+b3)
  H(x+sx/4+a2+a1/2, x+w−sx/4, y+b3+e)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+b3+e/2)
branch ∨
  m4 [x+sx/4, y+b3, a4, e] side flip(s2)
  m1 [x+sx/4+a4, y+b3, a1, e] side flip(s1) stub
  far(m2) [x+sx/4+a4+a1, y+b3, a2, e]
  far(m3) [x+sx/4+a4, y, c, b3]
  if a1+a2 < c
    H(x+sx/4+a4+a1+a2, x+w−sx/4, y+b3+e/2)
  end
  V(x+sx/4, y+h/2, y+b3+e)
  V(x+w−sx/4, y+b3/2, y+b3+e/2)
  H(x+sx/4+a4/2, x+sx/4+a4, y+b3/2)
  V(x+sx/4+a4/2, y+b3/2, y+b3)
  H(x+sx/4, x+sx/4+a4+a1/2, y+b3+e)
  D(x+sx/4, y+b3+e/2)
  D(x+w−sx/4, y+h/2)

template ㄧ 4
size W2 + W1 + W4 + W3 + 0.5 ; max5(H2, H1, H4, H3) + 0.25
let e = sy·max5(H1, H2, H3, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+sy/8, a2, e]
  m1 [x+sx/4+a2, y+sy/8, a1, e] side s1 stub
  m4 [x+sx/4+a2+a1, y+sy/8, a4, e] side s2
  m3 [x+sx/4+a2+a1+a4, y+sy/8, a3, e]
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+h/2, y+sy/8+e)
  H(x+sx/4, x+sx/4+a2+a1+a4/2, y+sy/8)
  H(x+sx/4+a2+a1/2, x+w−sx/4, y+sy/8+e)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror
)rows";
}
