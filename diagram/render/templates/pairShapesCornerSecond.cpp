// Pair shapes ┦ to ┫: A's column with B at the bottom right.
#include "diagram/render/templates/templateTables.h"

// Like the other pair table, this returns a view over a static raw literal, so callers may keep it
// without copying. The literal starts and ends with a newline, and it holds non-ASCII characters,
// namely box glyphs, ∧, ∨, · and −. These must stay exactly as written when rows are edited,
// because replacing − with an ASCII hyphen or · with another character changes the text a reader
// of these rows receives.
std::string_view pairRowsCornerSecond() {
    // Every block here ends its size line with "+ 3/4" on the width side and "+ 1/8" on the height
    // side. None tags an entry with "stub". Each mirror list names as many entries as the header
    // count, for example four for ┦ and five for ┩. Worked example for ┦: with W1=2, W2=1, W3=1,
    // W4=2, the width is 2+1+2+3/4=5.75, and with H1=1, H2=2, H3=1, H4=1, the height is
    // 1+2+1+1/8=4.125. The rows between "if" and "end" are kept only on a strict "<", so in ┞ with
    // a1+a3+a4 equal to p that H row is skipped.
    return R"rows(
template ┦ 4
size max(W1, W2) + W3 + W4 + 3/4 ; H1 + max(H2, H3) + H4 + 1/8
let p = sx·max(W1, W2)
let t = sy·max(H2, H3)
let e1 = y + sy/8 + b1/2
let e2 = y + sy/8 + b1 + t/2
let e4 = y + sy/8 + b1 + t + b4/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, p, b1] side s1
  m2 [x + sx/2, y + sy/8 + b1, p, t]
  m3 [x + sx/2 + p, y + sy/8 + b1, a3, t]
  m4 [x + sx/2 + p + a3, y + sy/8 + b1 + t, a4, b4] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − b4/2, y + h/2)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8)
  V(x + sx/2, e1, y + h − b4/2)
  V(x + sx/2 + p, e1, e2)
  H(x + sx/2 + p + a3, x + sx/2 + p + a3 + a4/2, e2)
  V(x + sx/2 + p + a3 + a4/2, e2, y + sy/8 + b1 + t)
  H(x + sx/2, x + sx/2 + p + a3, e4)
  D(x + sx/2, e2)
  D(x + sx/2 + p, e2)
branch ∨ mirror m4, far(m3), m1, far(m2)

template ┞ 5
size max(W1 + W3 + W4, W2) + W5 + 3/4 ; max5(H1, H3, H4) + H2 + H5 + 1/8
let p = sx·max(W2, W1 + W3 + W4)
let c = sy·max5(H1, H3, H4)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
let e5 = y + sy/8 + c + b2 + b5/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, a1, c] side s1
  m4 [x + sx/2 + a3 + a1, y + sy/8, a4, c]
  m2 [x + sx/2, y + sy/8 + c, p, b2]
  m5 [x + sx/2 + p, y + sy/8 + c + b2, a5, b5] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − b5/2, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + a1/2, y + sy/8)
  H(x + sx/2 + a3 + a1 + a4, x + sx/2 + p + a5/2, e1)
  V(x + sx/2, e1, y + h − b5/2)
  V(x + sx/2 + p + a5/2, e1, y + sy/8 + c + b2)
  H(x + sx/2 + p, x + sx/2 + p + a5/2, e2)
  H(x + sx/2, x + sx/2 + p, e5)
  D(x + sx/2, e2)
  D(x + sx/2 + p + a5/2, e2)
branch ∨
  m5 [x + sx/4, y + sy/8 + c + b2, a5, b5] side flip(s2)
  far(m4) [x + sx/4 + a5, y + sy/8, a4, c]
  m1 [x + sx/4 + a5 + a4, y + sy/8, a1, c] side flip(s1)
  far(m3) [x + sx/4 + a5 + a4 + a1, y + sy/8, a3, c]
  far(m2) [x + sx/4 + a5, y + sy/8 + c, p, b2]
  V(x + sx/4, y + h − b5/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a5 + a4 + a1/2, y + sy/8)
  H(x + sx/4 + a5, x + w − sx/2, e5)
  H(x + sx/4 + a5/2, x + sx/4 + a5, e1)
  if a1 + a3 + a4 < p
    H(x + sx/4 + a5 + a4 + a1 + a3, x + sx/4 + a5 + p, e1)
  end
  V(x + sx/4 + a5/2, e1, y + sy/8 + c + b2)
  V(x + w − sx/2, e1, y + h − b5/2)
  H(x + sx/4 + a5/2, x + sx/4 + a5, e2)
  D(x + sx/4 + a5/2, e2)
  D(x + w − sx/2, e2)

template ┧ 5
size max5(W1 + W3, W2, W4) + W5 + 3/4 ; max(H1, H3) + H2 + max(H4, H5) + 1/8
let p = sx·max5(W1 + W3, W2, W4)
let c = sy·max(H1, H3)
let t = sy·max(H4, H5)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, a1, c] side s1
  m2 [x + sx/2, y + sy/8 + c, p, b2]
  m4 [x + sx/2, y + sy/8 + c + b2, p, t]
  m5 [x + sx/2 + p, y + sy/8 + c + b2, a5, t] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − t/2, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + a1/2, y + sy/8)
  H(x + sx/2 + a3 + a1, x + sx/2 + p + a5/2, e1)
  V(x + sx/2, e1, y + h − t/2)
  V(x + sx/2 + p + a5/2, e1, y + sy/8 + c + b2)
  H(x + sx/2 + p, x + sx/2 + p + a5/2, e2)
  D(x + sx/2, e2)
  D(x + sx/2 + p + a5/2, e2)
branch ∨
  m5 [x + sx/4, y + sy/8 + c + b2, a5, t] side flip(s2)
  far(m4) [x + sx/4 + a5, y + sy/8 + c + b2, p, t]
  m1 [x + sx/4 + a5, y + sy/8, a1, c] side flip(s1)
  far(m3) [x + sx/4 + a5 + a1, y + sy/8, a3, c]
  far(m2) [x + sx/4 + a5, y + sy/8 + c, p, b2]
  V(x + sx/4, y + h − t/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a5 + a1/2, y + sy/8)
  H(x + sx/4 + a5/2, x + sx/4 + a5, e1)
  if a1 + a3 < p
    H(x + sx/4 + a5 + a1 + a3, x + sx/4 + a5 + p, e1)
  end
  V(x + sx/4 + a5/2, e1, y + sy/8 + c + b2)
  V(x + w − sx/2, e1, y + h − t/2)
  H(x + sx/4 + a5/2, x + sx/4 + a5, e2)
  D(x + sx/4 + a5/2, e2)
  D(x + w − sx/2, e2)

template ┟ 5
size max(W1 + W3, W2) + W4 + W5 + 3/4 ; max(H1, H3) + max(H2, H4) + H5 + 1/8
let p = sx·max(W1 + W3, W2)
let c = sy·max(H1, H3)
let t = sy·max(H2, H4)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + t/2
let e5 = y + sy/8 + c + t + b5/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, a1, c] side s1
  m2 [x + sx/2, y + sy/8 + c, p, t]
  m4 [x + sx/2 + p, y + sy/8 + c, a4, t]
  m5 [x + sx/2 + p + a4, y + sy/8 + c + t, a5, b5] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − b5/2, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + a1/2, y + sy/8)
  if a1 + a3 < p
    H(x + sx/2 + a3 + a1, x + sx/2 + p, e1)
  end
  V(x + sx/2, e1, y + h − b5/2)
  V(x + sx/2 + p, e1, e2)
  H(x + sx/2 + p + a4, x + sx/2 + p + a4 + a5/2, e2)
  V(x + sx/2 + p + a4 + a5/2, e2, y + sy/8 + c + t)
  H(x + sx/2, x + sx/2 + p + a4, e5)
  D(x + sx/2, e2)
  D(x + sx/2 + p, e2)
branch ∨
  m5 [x + sx/4, y + sy/8 + c + t, a5, b5] side flip(s2)
  far(m4) [x + sx/4 + a5, y + sy/8 + c, a4, t]
  m1 [x + sx/4 + a5 + a4, y + sy/8, a1, c] side flip(s1)
  far(m3) [x + sx/4 + a5 + a4 + a1, y + sy/8, a3, c]
  far(m2) [x + sx/4 + a5 + a4, y + sy/8 + c, p, t]
  V(x + sx/4, y + h − b5/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a5 + a4 + a1/2, y + sy/8)
  H(x + sx/4 + a5, x + w − sx/2, e5)
  if a1 + a3 < p
    H(x + sx/4 + a5 + a4 + a1 + a3, x + sx/4 + a5 + a4 + p, e1)
  end
  V(x + sx/4 + a5 + a4, e1, e2)
  V(x + w − sx/2, e1, y + h − b5/2)
  H(x + sx/4 + a5/2, x + sx/4 + a5, e2)
  V(x + sx/4 + a5/2, e2, y + sy/8 + c + t)
  D(x + sx/4 + a5 + a4, e2)
  D(x + w − sx/2, e2)

template ┨ 5
size max5(W1 + W3, W2, W4) + W5 + 3/4 ; max(H1, H3) + H2 + max(H4, H5) + 1/8
let p = sx·max5(W1 + W3, W2, W4)
let c = sy·max(H1, H3)
let t = sy·max(H4, H5)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, a1, c] side s1
  m3 [x + sx/2 + a1, y + sy/8, a3, c]
  m2 [x + sx/2, y + sy/8 + c, p, b2]
  m4 [x + sx/2, y + sy/8 + c + b2, p, t]
  m5 [x + sx/2 + p, y + sy/8 + c + b2, a5, t] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − t/2, y + h/2)
  H(x + sx/4, x + sx/2 + a1/2, y + sy/8)
  H(x + sx/2 + a3 + a1, x + sx/2 + p + a5/2, e1)
  V(x + sx/2, e1, y + h − t/2)
  V(x + sx/2 + p + a5/2, e1, y + sy/8 + c + b2)
  H(x + sx/2 + p, x + sx/2 + p + a5/2, e2)
  D(x + sx/2, e2)
  D(x + sx/2 + p + a5/2, e2)
branch ∨
  m5 [x + sx/4, y + sy/8 + c + b2, a5, t] side flip(s2)
  far(m4) [x + sx/4 + a5, y + sy/8 + c + b2, p, t]
  far(m3) [x + sx/4 + a5, y + sy/8, a3, c]
  m1 [x + sx/4 + a5 + a3, y + sy/8, a1, c] side flip(s1)
  far(m2) [x + sx/4 + a5, y + sy/8 + c, p, b2]
  V(x + sx/4, y + h − t/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a5 + a3 + a1/2, y + sy/8)
  H(x + sx/4 + a5/2, x + sx/4 + a5, e1)
  if a1 + a3 < p
    H(x + sx/4 + a5 + a1 + a3, x + sx/4 + a5 + p, e1)
  end
  V(x + sx/4 + a5/2, e1, y + sy/8 + c + b2)
  V(x + w − sx/2, e1, y + h − t/2)
  H(x + sx/4 + a5/2, x + sx/4 + a5, e2)
  D(x + sx/4 + a5/2, e2)
  D(x + w − sx/2, e2)

template ┠ 5
size max(W1 + W3, W2) + W4 + W5 + 3/4 ; max(H1, H3) + max(H2, H4) + H5 + 1/8
let p = sx·max(W1 + W3, W2)
let c = sy·max(H1, H3)
let t = sy·max(H2, H4)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + t/2
let e5 = y + sy/8 + c + t + b5/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, a1, c] side s1
  m3 [x + sx/2 + a1, y + sy/8, a3, c]
  m2 [x + sx/2, y + sy/8 + c, p, t]
  m4 [x + sx/2 + p, y + sy/8 + c, a4, t]
  m5 [x + sx/2 + p + a4, y + sy/8 + c + t, a5, b5] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − b5/2, y + h/2)
  H(x + sx/4, x + sx/2 + a1/2, y + sy/8)
  if a1 + a3 < p
    H(x + sx/2 + a3 + a1, x + sx/2 + p, e1)
  end
  V(x + sx/2, e1, y + h − b5/2)
  V(x + sx/2 + p, e1, e2)
  H(x + sx/2 + p + a4, x + sx/2 + p + a4 + a5/2, e2)
  V(x + sx/2 + p + a4 + a5/2, e2, y + sy/8 + c + t)
  H(x + sx/2, x + sx/2 + p + a4, e5)
  D(x + sx/2, e2)
  D(x + sx/2 + p, e2)
branch ∨
  m5 [x + sx/4, y + sy/8 + c + t, a5, b5] side flip(s2)
  far(m4) [x + sx/4 + a5, y + sy/8 + c, a4, t]
  far(m3) [x + sx/4 + a5 + a4, y + sy/8, a3, c]
  m1 [x + sx/4 + a5 + a4 + a3, y + sy/8, a1, c] side flip(s1)
  far(m2) [x + sx/4 + a5 + a4, y + sy/8 + c, p, t]
  V(x + sx/4, y + h − b5/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a5 + a4 + a3 + a1/2, y + sy/8)
  H(x + sx/4 + a5, x + w − sx/2, e5)
  if a1 + a3 < p
    H(x + sx/4 + a5 + a4 + a1 + a3, x + sx/4 + a5 + a4 + p, e1)
  end
  V(x + sx/4 + a5 + a4, e1, e2)
  V(x + w − sx/2, e1, y + h − b5/2)
  H(x + sx/4 + a5/2, x + sx/4 + a5, e2)
  V(x + sx/4 + a5/2, e2, y + sy/8 + c + t)
  D(x + sx/4 + a5 + a4, e2)
  D(x + w − sx/2, e2)

template ┩ 5
size max5(W1, W2, W3) + W4 + W5 + 3/4 ; H1 + max(H2, H4) + max(H3, H5) + 1/8
let p = sx·max5(W1, W2, W3)
let t = sy·max(H2, H4)
let v = sy·max(H3, H5)
let e1 = y + sy/8 + b1/2
let e2 = y + sy/8 + b1 + t/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, p, b1] side s1
  m2 [x + sx/2, y + sy/8 + b1, p, t]
  m3 [x + sx/2, y + sy/8 + b1 + t, p, v]
  m4 [x + sx/2 + p, y + sy/8 + b1, a4, t]
  m5 [x + sx/2 + p + a4, y + sy/8 + b1 + t, a5, v] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − v/2, y + h/2)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8)
  V(x + sx/2, e1, y + h − v/2)
  V(x + sx/2 + p, e1, e2)
  H(x + sx/2 + p, x + sx/2 + p + a4, y + h − v/2)
  H(x + sx/2 + p + a4, x + sx/2 + p + a4 + a5/2, e2)
  V(x + sx/2 + p + a4 + a5/2, e2, y + sy/8 + b1 + t)
  D(x + sx/2, e2)
  D(x + sx/2 + p, e2)
branch ∨ mirror m5, far(m3), far(m4), m1, far(m2)

template ┡ 6
size max5(W1 + W3 + W4, W2, W5) + W6 + 3/4 ; max5(H1, H3, H4) + H2 + max(H5, H6) + 1/8
let p = sx·max5(W1 + W3 + W4, W2, W5)
let c = sy·max5(H1, H3, H4)
let t = sy·max(H5, H6)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + b2/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, a1, c] side s1
  m4 [x + sx/2 + a3 + a1, y + sy/8, a4, c]
  m2 [x + sx/2, y + sy/8 + c, p, b2]
  m5 [x + sx/2, y + sy/8 + c + b2, p, t]
  m6 [x + sx/2 + p, y + sy/8 + c + b2, a6, t] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − t/2, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + a1/2, y + sy/8)
  H(x + sx/2 + a3 + a1 + a4, x + sx/2 + p + a6/2, e1)
  V(x + sx/2, e1, y + h − t/2)
  V(x + sx/2 + p + a6/2, e1, y + sy/8 + c + b2)
  H(x + sx/2 + p, x + sx/2 + p + a6/2, e2)
  D(x + sx/2, e2)
  D(x + sx/2 + p + a6/2, e2)
branch ∨
  m6 [x + sx/4, y + sy/8 + c + b2, a6, t] side flip(s2)
  far(m5) [x + sx/4 + a6, y + sy/8 + c + b2, p, t]
  far(m4) [x + sx/4 + a6, y + sy/8, a4, c]
  m1 [x + sx/4 + a6 + a4, y + sy/8, a1, c] side flip(s1)
  far(m3) [x + sx/4 + a6 + a4 + a1, y + sy/8, a3, c]
  far(m2) [x + sx/4 + a6, y + sy/8 + c, p, b2]
  V(x + sx/4, y + h − t/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a6 + a4 + a1/2, y + sy/8)
  H(x + sx/4 + a6/2, x + sx/4 + a6, e1)
  if a1 + a3 + a4 < p
    H(x + sx/4 + a6 + a1 + a3 + a4, x + sx/4 + a6 + p, e1)
  end
  V(x + sx/4 + a6/2, e1, y + sy/8 + c + b2)
  V(x + w − sx/2, e1, y + h − t/2)
  H(x + sx/4 + a6/2, x + sx/4 + a6, e2)
  D(x + sx/4 + a6/2, e2)
  D(x + w − sx/2, e2)

template ┪ 6
size max(W1 + W3 + W4, W2) + W5 + W6 + 3/4 ; max5(H1, H3, H4) + max(H2, H5) + H6 + 1/8
let p = sx·max(W1 + W3 + W4, W2)
let c = sy·max5(H1, H3, H4)
let t = sy·max(H2, H5)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + t/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, a1, c] side s1
  m4 [x + sx/2 + a3 + a1, y + sy/8, a4, c]
  m2 [x + sx/2, y + sy/8 + c, p, t]
  m5 [x + sx/2 + p, y + sy/8 + c, a5, t]
  m6 [x + sx/2 + p + a5, y + sy/8 + c + t, a6, b6] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − b6/2, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + a1/2, y + sy/8)
  if a1 + a3 + a4 < p
    H(x + sx/2 + a3 + a1 + a4, x + sx/2 + p, e1)
  end
  V(x + sx/2, e1, y + h − b6/2)
  V(x + sx/2 + p, e1, e2)
  H(x + sx/2 + p + a5, x + sx/2 + p + a5 + a6/2, e2)
  V(x + sx/2 + p + a5 + a6/2, e2, y + sy/8 + c + t)
  H(x + sx/2, x + sx/2 + p + a5, y + h − b6/2)
  D(x + sx/2, e2)
  D(x + sx/2 + p, e2)
branch ∨
  m6 [x + sx/4, y + sy/8 + c + t, a6, b6] side flip(s2)
  far(m5) [x + sx/4 + a6, y + sy/8 + c, a5, t]
  far(m4) [x + sx/4 + a6 + a5, y + sy/8, a4, c]
  m1 [x + sx/4 + a6 + a5 + a4, y + sy/8, a1, c] side flip(s1)
  far(m3) [x + sx/4 + a6 + a5 + a4 + a1, y + sy/8, a3, c]
  far(m2) [x + sx/4 + a6 + a5, y + sy/8 + c, p, t]
  V(x + sx/4, y + h − b6/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a6 + a5 + a4 + a1/2, y + sy/8)
  H(x + sx/4 + a6, x + w − sx/2, y + h − b6/2)
  if a1 + a3 + a4 < p
    H(x + sx/4 + a6 + a5 + a4 + a1 + a3, x + sx/4 + a6 + a5 + p, e1)
  end
  V(x + sx/4 + a6 + a5, e1, e2)
  V(x + w − sx/2, e1, y + h − b6/2)
  H(x + sx/4 + a6/2, x + sx/4 + a6, e2)
  V(x + sx/4 + a6/2, e2, y + sy/8 + c + t)
  D(x + sx/4 + a6 + a5, e2)
  D(x + w − sx/2, e2)

template ┢ 6
size max5(W1 + W3, W2, W4) + W5 + W6 + 3/4 ; max(H1, H3) + max(H2, H5) + max(H4, H6) + 1/8
let p = sx·max5(W1 + W3, W2, W4)
let c = sy·max(H1, H3)
let t = sy·max(H2, H5)
let v = sy·max(H4, H6)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + t/2
let e4 = y + sy/8 + c + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/2, y + sy/8, a3, c]
  m1 [x + sx/2 + a3, y + sy/8, a1, c] side s1
  m2 [x + sx/2, y + sy/8 + c, p, t]
  m5 [x + sx/2 + p, y + sy/8 + c, a5, t]
  m4 [x + sx/2, y + sy/8 + c + t, p, v]
  m6 [x + sx/2 + p + a5, y + sy/8 + c + t, a6, v] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − v/2, y + h/2)
  H(x + sx/4, x + sx/2 + a3 + a1/2, y + sy/8)
  if a1 + a3 < p
    H(x + sx/2 + a3 + a1, x + sx/2 + p, e1)
  end
  V(x + sx/2, e1, y + h − v/2)
  V(x + sx/2 + p, e1, e2)
  H(x + sx/2 + p + a5, x + sx/2 + p + a5 + a6/2, e2)
  V(x + sx/2 + p + a5 + a6/2, e2, y + sy/8 + c + t)
  H(x + sx/2 + p, x + sx/2 + p + a5, e4)
  D(x + sx/2, e2)
  D(x + sx/2 + p, e2)
branch ∨
  m6 [x + sx/4, y + sy/8 + c + t, a6, v] side flip(s2)
  far(m4) [x + sx/4 + a6 + a5, y + sy/8 + c + t, p, v]
  far(m5) [x + sx/4 + a6, y + sy/8 + c, a5, t]
  m1 [x + sx/4 + a6 + a5, y + sy/8, a1, c] side flip(s1)
  far(m3) [x + sx/4 + a6 + a5 + a1, y + sy/8, a3, c]
  far(m2) [x + sx/4 + a6 + a5, y + sy/8 + c, p, t]
  V(x + sx/4, y + h − v/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a6 + a5 + a1/2, y + sy/8)
  H(x + sx/4 + a6, x + sx/4 + a6 + a5, y + h − v/2)
  if a1 + a3 < p
    H(x + sx/4 + a6 + a5 + a1 + a3, x + sx/4 + a6 + a5 + p, e1)
  end
  V(x + sx/4 + a6 + a5, e1, e2)
  V(x + w − sx/2, e1, y + h − v/2)
  H(x + sx/4 + a6/2, x + sx/4 + a6, e2)
  V(x + sx/4 + a6/2, e2, y + sy/8 + c + t)
  D(x + sx/4 + a6 + a5, e2)
  D(x + w − sx/2, e2)

template ┫ 6
size max5(W1 + W3, W2, W4) + W5 + W6 + 3/4 ; max(H1, H3) + max(H2, H5) + max(H4, H6) + 1/8
let p = sx·max5(W1 + W3, W2, W4)
let c = sy·max(H1, H3)
let t = sy·max(H2, H5)
let v = sy·max(H4, H6)
let e1 = y + sy/8 + c/2
let e2 = y + sy/8 + c + t/2
let e4 = y + sy/8 + c + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, a1, c] side s1
  m3 [x + sx/2 + a1, y + sy/8, a3, c]
  m2 [x + sx/2, y + sy/8 + c, p, t]
  m5 [x + sx/2 + p, y + sy/8 + c, a5, t]
  m4 [x + sx/2, y + sy/8 + c + t, p, v]
  m6 [x + sx/2 + p + a5, y + sy/8 + c + t, a6, v] side s2
  V(x + sx/4, y + sy/8, y + h/2)
  V(x + w − sx/4, y + h − v/2, y + h/2)
  H(x + sx/4, x + sx/2 + a1/2, y + sy/8)
  if a1 + a3 < p
    H(x + sx/2 + a3 + a1, x + sx/2 + p, e1)
  end
  V(x + sx/2, e1, y + h − v/2)
  V(x + sx/2 + p, e1, e2)
  H(x + sx/2 + p + a5, x + sx/2 + p + a5 + a6/2, e2)
  V(x + sx/2 + p + a5 + a6/2, e2, y + sy/8 + c + t)
  H(x + sx/2 + p, x + sx/2 + p + a5, e4)
  D(x + sx/2, e2)
  D(x + sx/2 + p, e2)
branch ∨
  m6 [x + sx/4, y + sy/8 + c + t, a6, v] side flip(s2)
  far(m4) [x + sx/4 + a6 + a5, y + sy/8 + c + t, p, v]
  far(m5) [x + sx/4 + a6, y + sy/8 + c, a5, t]
  far(m3) [x + sx/4 + a6 + a5, y + sy/8, a3, c]
  m1 [x + sx/4 + a6 + a5 + a3, y + sy/8, a1, c] side flip(s1)
  far(m2) [x + sx/4 + a6 + a5, y + sy/8 + c, p, t]
  V(x + sx/4, y + h − v/2, y + h/2)
  V(x + w − sx/4, y + sy/8, y + h/2)
  H(x + w − sx/4, x + sx/4 + a6 + a5 + a3 + a1/2, y + sy/8)
  H(x + sx/4 + a6, x + sx/4 + a6 + a5, y + h − v/2)
  if a1 + a3 < p
    H(x + sx/4 + a6 + a5 + a1 + a3, x + sx/4 + a6 + a5 + p, e1)
  end
  V(x + sx/4 + a6 + a5, e1, e2)
  V(x + w − sx/2, e1, y + h − v/2)
  H(x + sx/4 + a6/2, x + sx/4 + a6, e2)
  V(x + sx/4 + a6/2, e2, y + sy/8 + c + t)
  D(x + sx/4 + a6 + a5, e2)
  D(x + w − sx/2, e2)
)rows";
}
