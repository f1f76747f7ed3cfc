// Pair shapes ㄛ to ㄤ: A and B in one row, with members above and below.
#include "diagram/render/templates/templateTables.h"

// Returns a view over a raw string literal, which has static storage, so the view stays valid for
// the whole run. The text holds eleven templates. Each opens with a glyph and a count, and that
// count matches the highest mN its rows use: ㄛ 4 uses m1 to m4. Every `before` block draws the
// same two short lines at y+h/2, one from each side inward by sx/4. The `if` tests choose which
// vertical lines and D points go on which row. Example for ㄛ with b3=1, e=2, h=4: 1+2/2 < 4/2 is
// false, so the else rows run.
std::string_view pairRowsFourLayouts() {
    return R"rows(
template ㄛ 4
size max(W2, W4) + max(W3, W1) + 0.5 ; max(H1, H4) + H2 + H3
let c = sx·max(W1, W3)
let d = sx·max(W2, W4)
let e = sy·max(H1, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y, c, b3]
  m1 [x+sx/4, y+b3, c, e] side s1 stub
  m4 [x+sx/4+c, y+b3, d, e] side s2
  m2 [x+sx/4+c, y+b3+e, d, b2]
  if b3+e/2 < h/2
    V(x+sx/4, y+b3/2, y+h/2)
    V(x+w−sx/4, y+b3+e+b2/2, y+b3+e/2)
  else
    V(x+sx/4, y+b3/2, y+b3+e/2)
    V(x+w−sx/4, y+b3+e+b2/2, y+h/2)
  end
  H(x+sx/4+c, x+sx/4+c+d/2, y+b3/2)
  V(x+sx/4+c+d/2, y+b3/2, y+b3)
  V(x+sx/4+c/2, y+b3+e, y+b3+e+b2/2)
  H(x+sx/4+c/2, x+sx/4+c, y+b3+e+b2/2)
  if b3+e/2 < h/2
    D(x+sx/4, y+b3+e/2)
    D(x+w−sx/4, y+h/2)
  else
    D(x+sx/4, y+h/2)
    D(x+w−sx/4, y+b3+e/2)
  end
branch ∨ mirror

template ㄣ 5
size max(W3, W5) + max(W4, W1 + W2) + 0.5 ; max5(H2, H1, H5) + H3 + H4
let c = max(a4, a1+a2)
let d = sx·max(W3, W5)
let e = sy·max5(H1, H2, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y, c, b4]
  m2 [x+sx/4, y+b4, a2, e]
  m1 [x+sx/4+a2, y+b4, a1, e] side s1 stub
  m5 [x+sx/4+c, y+b4, d, e] side s2
  m3 [x+sx/4+c, y+b4+e, d, b3]
  if a1+a2 < c
    H(x+sx/4+a2+a1, x+sx/4+c, y+b4+e/2)
  end
  if b4+e/2 < h/2
    V(x+sx/4, y+b4/2, y+h/2)
    V(x+w−sx/4, y+b4+e+b3/2, y+b4+e/2)
  else
    V(x+sx/4, y+b4/2, y+b4+e/2)
    V(x+w−sx/4, y+b4+e+b3/2, y+h/2)
  end
  H(x+sx/4+c, x+sx/4+c+d/2, y+b4/2)
  V(x+sx/4+c+d/2, y+b4/2, y+b4)
  V(x+sx/4+a2+a1/2, y+b4+e, y+b4+e+b3/2)
  H(x+sx/4+a2+a1/2, x+sx/4+c, y+b4+e+b3/2)
  if b4+e/2 < h/2
    D(x+sx/4, y+b4+e/2)
    D(x+w−sx/4, y+h/2)
  else
    D(x+sx/4, y+h/2)
    D(x+w−sx/4, y+b4+e/2)
  end
branch ∨
  m5 [x+sx/4, y+b4, d, e] side flip(s2)
  far(m3) [x+sx/4, y+b4+e, d, b3]
  far(m4) [x+sx/4+d, y, c, b4]
  m1 [x+sx/4+d, y+b4, a1, e] side flip(s1) stub
  far(m2) [x+sx/4+d+a1, y+b4, a2, e]
  if a1+a2 < c
    H(x+sx/4+d+a1+a2, x+w−sx/4, y+b4+e/2)
  end
  if b4+e/2 < h/2
    V(x+w−sx/4, y+b4/2, y+h/2)
    V(x+sx/4, y+b4+e+b3/2, y+b4+e/2)
  else
    V(x+w−sx/4, y+b4/2, y+b4+e/2)
    V(x+sx/4, y+b4+e+b3/2, y+h/2)
  end
  H(x+sx/4+d, x+sx/4+d+a1/2, y+b4+e+b3/2)
  V(x+sx/4+d+a1/2, y+b4+e+b3/2, y+b4+e)
  V(x+sx/4+d/2, y+b4/2, y+b4)
  H(x+sx/4+d/2, x+sx/4+d, y+b4/2)
  if b4+e/2 < h/2
    D(x+w−sx/4, y+b4+e/2)
    D(x+sx/4, y+h/2)
  else
    D(x+w−sx/4, y+h/2)
    D(x+sx/4, y+b4+e/2)
  end

template ㄇ 5
size W2 + W1 + max(W3, W5 + W4) + 0.5 ; max5(H2, H1, H5, H4) + H3 + 0.125
let d = sx·max(W3, W4+W5)
let e = sy·max5(H1, H2, H4, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x+sx/4, y+sy/8, a2, e]
  m1 [x+sx/4+a2, y+sy/8, a1, e] side s1 stub
  m5 [x+sx/4+a2+a1, y+sy/8, a5, e] side s2
  m4 [x+sx/4+a2+a1+a5, y+sy/8, a4, e]
  m3 [x+sx/4+a2+a1, y+sy/8+e, d, b3]
  if a5+a4 < d
    H(x+sx/4+a2+a1+a5+a4, x+w−sx/4, y+sy/8+e/2)
  end
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+sy/8+e/2, y+sy/8+e+b3/2)
  H(x+sx/4, x+sx/4+a2+a1+a5/2, y+sy/8)
  V(x+sx/4+a2+a1/2, y+sy/8+e, y+sy/8+e+b3/2)
  H(x+sx/4+a2+a1/2, x+sx/4+a2+a1, y+sy/8+e+b3/2)
  D(x+sx/4, y+sy/8+e/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  far(m4) [x+sx/4, y+sy/8, a4, e]
  m5 [x+sx/4+a4, y+sy/8, a5, e] side flip(s2)
  far(m3) [x+sx/4, y+sy/8+e, d, b3]
  m1 [x+sx/4+d, y+sy/8, a1, e] side flip(s1) stub
  far(m2) [x+sx/4+d+a1, y+sy/8, a2, e]
  if a5+a4 < d
    H(x+sx/4+a4+a5, x+sx/4+d, y+sy/8+e/2)
  end
  V(x+sx/4, y+sy/8+e/2, y+sy/8+e+b3/2)
  V(x+w−sx/4, y+sy/8, y+h/2)
  V(x+sx/4+d+a1/2, y+sy/8+e, y+sy/8+e+b3/2)
  H(x+sx/4+d+a1/2, x+sx/4+d, y+sy/8+e+b3/2)
  H(x+sx/4+a4+a5/2, x+w−sx/4, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+sy/8+e/2)

template ㄋ 6
size max(W3, W6 + W5) + max(W4, W1 + W2) + 0.5 ; max5(H2, H1, H6, H5) + H3 + H4
let c = max(a4, a1+a2)
let d = sx·max(W3, W5+W6)
let e = sy·max5(H1, H2, H5, H6)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y, c, b4]
  m2 [x+sx/4, y+b4, a2, e]
  m1 [x+sx/4+a2, y+b4, a1, e] side s1 stub
  m6 [x+sx/4+c, y+b4, a6, e] side s2
  m5 [x+sx/4+c+a6, y+b4, a5, e]
  m3 [x+sx/4+c, y+b4+e, d, b3]
  if a1+a2 < c
    H(x+sx/4+a2+a1, x+sx/4+c, y+b4+e/2)
  end
  if a6+a5 < d
    H(x+sx/4+c+a6+a5, x+w−sx/4, y+b4+e/2)
  end
  if b4+e/2 < h/2
    V(x+sx/4, y+b4/2, y+h/2)
    V(x+w−sx/4, y+b4+e+b3/2, y+b4+e/2)
  else
    V(x+sx/4, y+b4/2, y+b4+e/2)
    V(x+w−sx/4, y+b4+e+b3/2, y+h/2)
  end
  H(x+sx/4+c, x+sx/4+c+a6/2, y+b4/2)
  V(x+sx/4+c+a6/2, y+b4/2, y+b4)
  V(x+sx/4+a2+a1/2, y+b4+e, y+b4+e+b3/2)
  H(x+sx/4+a2+a1/2, x+sx/4+c, y+b4+e+b3/2)
  if b4+e/2 < h/2
    D(x+sx/4, y+b4+e/2)
    D(x+w−sx/4, y+h/2)
  else
    D(x+sx/4, y+h/2)
    D(x+w−sx/4, y+b4+e/2)
  end
branch ∨
  far(m5) [x+sx/4, y+b4, a5, e]
  m6 [x+sx/4+a5, y+b4, a6, e] side flip(s2)
  far(m3) [x+sx/4, y+b4+e, d, b3]
  far(m4) [x+sx/4+d, y, c, b4]
  m1 [x+sx/4+d, y+b4, a1, e] side flip(s1) stub
  far(m2) [x+sx/4+d+a1, y+b4, a2, e]
  if a6+a5 < d
    H(x+sx/4+a5+a6, x+sx/4+d, y+b4+e/2)
  end
  if a1+a2 < c
    H(x+sx/4+d+a1+a2, x+w−sx/4, y+b4+e/2)
  end
  if b4+e/2 < h/2
    V(x+w−sx/4, y+b4/2, y+h/2)
    V(x+sx/4, y+b4+e+b3/2, y+b4+e/2)
  else
    V(x+w−sx/4, y+b4/2, y+b4+e/2)
    V(x+sx/4, y+b4+e+b3/2, y+h/2)
  end
  H(x+sx/4+d, x+sx/4+d+a1/2, y+b4+e+b3/2)
  V(x+sx/4+d+a1/2, y+b4+e+b3/2, y+b4+e)
  V(x+sx/4+a5+a6/2, y+b4/2, y+b4)
  H(x+sx/4+a5+a6/2, x+sx/4+d, y+b4/2)
  if b4+e/2 < h/2
    D(x+w−sx/4, y+b4+e/2)
    D(x+sx/4, y+h/2)
  else
    D(x+w−sx/4, y+h/2)
    D(x+sx/4, y+b4+e/2)
  end

template ㄑ 3
size W1 + W2 + W3 + 0.5 ; max(H1, max(H2, H3)) + 0.25
let e = sy·max(H2, max(H1, H3))
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4+a3+a2, y+sy/8, a1, e] side s1
  m2 [x+sx/4+a3, y+sy/8, a2, e]
  m3 [x+sx/4, y+sy/8, a3, e] side s2 stub
  V(x+sx/4, y+sy/8, y+sy/8+e/2)
  V(x+w−sx/4, y+h−sy/8, y+sy/8+e/2)
  H(x+sx/4, x+sx/4+a3+a2+a1/2, y+sy/8)
  H(x+w−sx/4, x+sx/4+a3/2, y+h−sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  m3 [x+sx/4+a1+a2, y+sy/8, a3, e] side flip(s2)
  far(m2) [x+sx/4+a1, y+sy/8, a2, e]
  m1 [x+sx/4, y+sy/8, a1, e] side flip(s1) stub
  V(x+sx/4, y+sy/8, y+sy/8+e/2)
  V(x+w−sx/4, y+h−sy/8, y+sy/8+e/2)
  H(x+sx/4, x+sx/4+a1+a2+a3/2, y+sy/8)
  H(x+w−sx/4, x+sx/4+a1/2, y+h−sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)

template ㄕ 4
size W3 + W1 + W2 + W4 + 0.5 ; max5(H3, H1, H2, H4) + 0.25
let e = sy·max5(H1, H2, H3, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8, a3, e]
  m1 [x+sx/4+a3, y+sy/8, a1, e] side s1 stub
  m2 [x+sx/4+a3+a1, y+sy/8, a2, e]
  m4 [x+sx/4+a3+a1+a2, y+sy/8, a4, e] side s2
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+h/2, y+sy/8+e)
  H(x+sx/4, x+sx/4+a3+a1+a2+a4/2, y+sy/8)
  H(x+sx/4+a3+a1/2, x+w−sx/4, y+sy/8+e)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ㄘ 4
size W1 + max(W3, W2 + W4) + 0.5 ; max5(H1, H2, H4) + H3 + 0.125
let d = sx·max(W3, W2+W4)
let e = sy·max5(H1, H2, H4)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x+sx/4, y+sy/8, a1, e] side s1 stub
  m2 [x+sx/4+a1, y+sy/8, a2, e]
  m4 [x+sx/4+a1+a2, y+sy/8, a4, e] side s2
  m3 [x+sx/4+a1, y+sy/8+e, d, b3]
  if a2+a4 < d
    H(x+sx/4+a1+a2+a4, x+w−sx/4, y+sy/8+e/2)
  end
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+sy/8+e+b3/2, y+sy/8+e/2)
  H(x+sx/4, x+sx/4+a1+a2+a4/2, y+sy/8)
  V(x+sx/4+a1/2, y+sy/8+e, y+sy/8+e+b3/2)
  H(x+sx/4+a1/2, x+sx/4+a1, y+sy/8+e+b3/2)
  D(x+sx/4, y+sy/8+e/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  m4 [x+sx/4, y+sy/8, a4, e] side flip(s2)
  far(m2) [x+sx/4+a4, y+sy/8, a2, e]
  far(m3) [x+sx/4, y+sy/8+e, d, b3]
  m1 [x+sx/4+d, y+sy/8, a1, e] side flip(s1) stub
  if a2+a4 < d
    H(x+sx/4+a4+a2, x+sx/4+d, y+sy/8+e/2)
  end
  V(x+sx/4, y+sy/8+e/2, y+sy/8+e+b3/2)
  V(x+w−sx/4, y+sy/8, y+h/2)
  H(x+sx/4+d, x+sx/4+d+a1/2, y+sy/8+e+b3/2)
  V(x+sx/4+d+a1/2, y+sy/8+e+b3/2, y+sy/8+e)
  H(x+sx/4+a4/2, x+w−sx/4, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+sy/8+e/2)

template ㄨ 5
size W3 + W1 + max(W4, W2 + W5) + 0.5 ; max5(H3, H1, H2, H5) + H4 + 0.125
let d = sx·max(W4, W2+W5)
let e = sy·max5(H1, H2, H3, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8, a3, e]
  m1 [x+sx/4+a3, y+sy/8, a1, e] side s1 stub
  m2 [x+sx/4+a3+a1, y+sy/8, a2, e]
  m5 [x+sx/4+a3+a1+a2, y+sy/8, a5, e] side s2
  m4 [x+sx/4+a3+a1, y+sy/8+e, d, b4]
  if a2+a5 < d
    H(x+sx/4+a3+a1+a2+a5, x+w−sx/4, y+sy/8+e/2)
  end
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+sy/8+e/2, y+sy/8+e+b4/2)
  H(x+sx/4, x+sx/4+a3+a1+a2+a5/2, y+sy/8)
  V(x+sx/4+a3+a1/2, y+sy/8+e, y+sy/8+e+b4/2)
  H(x+sx/4+a3+a1/2, x+sx/4+a3+a1, y+sy/8+e+b4/2)
  D(x+sx/4, y+sy/8+e/2)
  D(x+w−sx/4, y+h/2)
branch ∨
  m5 [x+sx/4, y+sy/8, a5, e] side flip(s2)
  far(m2) [x+sx/4+a5, y+sy/8, a2, e]
  far(m4) [x+sx/4, y+sy/8+e, d, b4]
  m1 [x+sx/4+d, y+sy/8, a1, e] side flip(s1) stub
  far(m3) [x+sx/4+d+a1, y+sy/8, a3, e]
  if a2+a5 < d
    H(x+sx/4+a5+a2, x+sx/4+d, y+sy/8+e/2)
  end
  V(x+sx/4, y+sy/8+e/2, y+sy/8+e+b4/2)
  V(x+w−sx/4, y+sy/8, y+h/2)
  V(x+sx/4+d+a1/2, y+sy/8+e, y+sy/8+e+b4/2)
  H(x+sx/4+d+a1/2, x+sx/4+d, y+sy/8+e+b4/2)
  H(x+sx/4+a5/2, x+w−sx/4, y+sy/8)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+sy/8+e/2)

template ㄜ 5
size max(W3 + W1, W4) + W2 + W5 + 0.5 ; max5(H3, H1, H2, H5) + H4 + 0.125
let c = max(a4, a1+a3)
let e = sy·max5(H1, H2, H3, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y, c, b4]
  m3 [x+sx/4, y+b4, a3, e]
  m1 [x+sx/4+a3, y+b4, a1, e] side s1 stub
  m2 [x+sx/4+c, y+b4, a2, e]
  m5 [x+sx/4+c+a2, y+b4, a5, e] side s2
  if a1+a3 < c
    H(x+sx/4+a3+a1, x+sx/4+c, y+b4+e/2)
  end
  V(x+sx/4, y+b4/2, y+b4+e/2)
  V(x+w−sx/4, y+h/2, y+b4+e)
  H(x+sx/4+c, x+sx/4+c+a2+a5/2, y+b4/2)
  V(x+sx/4+c+a2+a5/2, y+b4/2, y+b4)
  H(x+sx/4+a3+a1/2, x+w−sx/4, y+b4+e)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+b4+e/2)
branch ∨
  m5 [x+sx/4, y+b4, a5, e] side flip(s2)
  far(m2) [x+sx/4+a5, y+b4, a2, e]
  m1 [x+sx/4+a5+a2, y+b4, a1, e] side flip(s1) stub
  far(m3) [x+sx/4+a5+a2+a1, y+b4, a3, e]
  far(m4) [x+sx/4+a5+a2, y, c, b4]
  if a1+a3 < c
    H(x+sx/4+a5+a2+a1+a3, x+w−sx/4, y+b4+e/2)
  end
  V(x+sx/4, y+h/2, y+b4+e)
  V(x+w−sx/4, y+b4/2, y+b4+e/2)
  H(x+sx/4+a5/2, x+sx/4+a5+a2, y+b4/2)
  V(x+sx/4+a5/2, y+b4/2, y+b4)
  H(x+sx/4, x+sx/4+a5+a2+a1/2, y+b4+e)
  D(x+sx/4, y+b4+e/2)
  D(x+w−sx/4, y+h/2)

template ㄠ 5
size W3 + W1 + W2 + W5 + W4 + 0.5 ; max5(H3, H1, H2, H5, H4) + 0.25
let e = sy·max5(H1, H2, H3, H4, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x+sx/4, y+sy/8, a3, e]
  m1 [x+sx/4+a3, y+sy/8, a1, e] side s1 stub
  m2 [x+sx/4+a3+a1, y+sy/8, a2, e]
  m5 [x+sx/4+a3+a1+a2, y+sy/8, a5, e] side s2
  m4 [x+sx/4+a3+a1+a2+a5, y+sy/8, a4, e]
  V(x+sx/4, y+sy/8, y+h/2)
  V(x+w−sx/4, y+h/2, y+sy/8+e)
  H(x+sx/4, x+sx/4+a3+a1+a2+a5/2, y+sy/8)
  H(x+sx/4+a3+a1/2, x+w−sx/4, y+sy/8+e)
  D(x+sx/4, y+h/2)
  D(x+w−sx/4, y+h/2)
branch ∨ mirror

template ㄤ 5
size max(W4, W1) + max(W3, W2 + W5) + 0.5 ; max5(H1, H2, H5) + H3 + H4
let c = sx·max(W1, W4)
let d = sx·max(W3, W2+W5)
let e = sy·max5(H1, H2, H5)
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m4 [x+sx/4, y, c, b4]
  m1 [x+sx/4, y+b4, c, e] side s1 stub
  m2 [x+sx/4+c, y+b4, a2, e]
  m5 [x+sx/4+c+a2, y+b4, a5, e] side s2
  m3 [x+sx/4+c, y+b4+e, d, b3]
  if a2+a5 < d
    H(x+sx/4+c+a2+a5, x+w−sx/4, y+b4+e/2)
  end
  if b4+e/2 < h/2
    V(x+sx/4, y+b4/2, y+h/2)
    V(x+w−sx/4, y+b4+e+b3/2, y+b4+e/2)
  else
    V(x+sx/4, y+b4/2, y+b4+e/2)
    V(x+w−sx/4, y+b4+e+b3/2, y+h/2)
  end
  H(x+sx/4+c, x+sx/4+c+a2+a5/2, y+b4/2)
  V(x+sx/4+c+a2+a5/2, y+b4/2, y+b4)
  V(x+sx/4+c/2, y+b4+e, y+b4+e+b3/2)
  H(x+sx/4+c/2, x+sx/4+c, y+b4+e+b3/2)
  if b4+e/2 < h/2
    D(x+sx/4, y+b4+e/2)
    D(x+w−sx/4, y+h/2)
  else
    D(x+sx/4, y+h/2)
    D(x+w−sx/4, y+b4+e/2)
  end
branch ∨
  m5 [x+sx/4, y+b4, a5, e] side flip(s2)
  far(m2) [x+sx/4+a5, y+b4, a2, e]
  far(m3) [x+sx/4, y+b4+e, d, b3]
  far(m4) [x+sx/4+d, y, c, b4]
  m1 [x+sx/4+d, y+b4, c, e] side flip(s1) stub
  if a2+a5 < d
    H(x+sx/4+a5+a2, x+sx/4+d, y+b4+e/2)
  end
  if b4+e/2 < h/2
    V(x+w−sx/4, y+b4/2, y+h/2)
    V(x+sx/4, y+b4+e+b3/2, y+b4+e/2)
  else
    V(x+w−sx/4, y+b4/2, y+b4+e/2)
    V(x+sx/4, y+b4+e+b3/2, y+h/2)
  end
  H(x+sx/4+d, x+sx/4+d+c/2, y+b4+e+b3/2)
  V(x+sx/4+d+c/2, y+b4+e+b3/2, y+b4+e)
  V(x+sx/4+a5/2, y+b4/2, y+b4)
  H(x+sx/4+a5/2, x+sx/4+d, y+b4/2)
  if b4+e/2 < h/2
    D(x+w−sx/4, y+b4+e/2)
    D(x+sx/4, y+h/2)
  else
    D(x+w−sx/4, y+h/2)
    D(x+sx/4, y+b4+e/2)
  end
)rows";
}
