// Pair shapes φ to ┏: A above B in a pair column with members beside it.
#include "diagram/render/templates/templateTables.h"

// Returns a view over a static raw literal that holds twelve templates. In this text, operators
// are spaced, fractions are written as 1/2, 1/8 and 3/4, and the named points e1, e5 and e6 are
// built from `let` rows. Each `branch ∨` line is `mirror` followed by a member list, some entries
// wrapped in far(). The clamps min(e1, y+h/2), max(e1, y+h/2) and mid(e1, y+h/2, e6) keep the
// right-hand line and its D point reaching the middle height y+h/2. Worked size for ω with W1=1,
// W2=2, W3=1, H1=1, H2=H3=2: width max(1,2)+1+3/4 = 3.75, height 1+2+1/4 = 3.25.
std::string_view pairRowsPairColumn() {
    return R"rows(
template φ 5
size W2 + max(W1, W5) + max(W3, W4) + 1/2 ; H2 + max(H1, H3) + max(H5, H4) + 1/8
let p = sx·max(W1, W5)
let q = sx·max(W3, W4)
let t = sy·max(H1, H3)
let v = sy·max(H4, H5)
let e1 = y + b2 + t/2
let e5 = y + b2 + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x + sx/4, y, a2, b2]
  m1 [x + sx/4 + a2, y + b2, p, t] side s1
  m3 [x + sx/4 + a2 + p, y + b2, q, t]
  m5 [x + sx/4 + a2, y + b2 + t, p, v] side s2 stub
  m4 [x + sx/4 + a2 + p, y + b2 + t, q, v]
  V(x + sx/4, y + b2/2, y + h − sy/8)
  V(x + w − sx/4, min(e1, y + h/2), e5)
  H(x + sx/4 + a2, x + sx/4 + a2 + p/2, y + b2/2)
  V(x + sx/4 + a2 + p/2, y + b2/2, y + b2)
  V(x + sx/4 + a2, e1, e5)
  H(x + sx/4, x + sx/4 + a2 + p/2, y + b2 + t + v)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, max(e1, y + h/2))
branch ∨ mirror far(m3), far(m4), m1, m5, far(m2)

template ψ 6
size max(W2, W4) + max(W1, W6) + max(W3, W5) + 1/2 ; H2 + max(H1, H3) + max(H6, H5) + H4
let p = sx·max(W2, W4)
let q = sx·max(W1, W6)
let r = sx·max(W3, W5)
let t = sy·max(H1, H3)
let v = sy·max(H5, H6)
let e1 = y + b2 + t/2
let e6 = y + b2 + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x + sx/4, y, p, b2]
  m4 [x + sx/4, y + b2 + t + v, p, b4]
  m1 [x + sx/4 + p, y + b2, q, t] side s1
  m3 [x + sx/4 + p + q, y + b2, r, t]
  m6 [x + sx/4 + p, y + b2 + t, q, v] side s2 stub
  m5 [x + sx/4 + p + q, y + b2 + t, r, v]
  V(x + sx/4, y + b2/2, y + h − b4/2)
  V(x + w − sx/4, min(e1, y + h/2), max(e6, y + h/2))
  H(x + sx/4 + p, x + sx/4 + p + q/2, y + b2/2)
  V(x + sx/4 + p + q/2, y + b2/2, y + b2)
  V(x + sx/4 + p, e1, e6)
  H(x + sx/4 + p, x + sx/4 + p + q/2, y + b2 + t + v + b4/2)
  V(x + sx/4 + p + q/2, y + b2 + t + v, y + b2 + t + v + b4/2)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, mid(e1, y + h/2, e6))
branch ∨ mirror far(m3), far(m5), m1, m6, far(m2), far(m4)

template ω 3
size max(W1, W2) + W3 + 3/4 ; H1 + max(H2, H3) + 1/4
let p = sx·max(W1, W2)
let t = sy·max(H2, H3)
let e1 = y + sy/8 + b1/2
let e2 = y + sy/8 + b1 + t/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2, y + sy/8, p, b1] side s1
  m2 [x + sx/2, y + sy/8 + b1, p, t]
  m3 [x + sx/2 + p, y + sy/8 + b1, a3, t] side s2 stub
  V(x + sx/4, y + sy/8, y + h − sy/8)
  V(x + w − sx/4, e1, e2)
  H(x + sx/4, x + sx/2 + p/2, y + sy/8)
  H(x + sx/2 + p, x + w − sx/4, e1)
  V(x + sx/2, e1, e2)
  H(x + sx/4, x + w − sx/4 − a3/2, y + h − sy/8)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, y + h/2)
branch ∨ mirror m1, far(m2), m3

template └ 4
size W3 + W2 + max(W1, W4) + 1/2 ; H3 + H1 + max(H2, H4) + 1/8
let p = sx·max(W1, W4)
let t = sy·max(H2, H4)
let e1 = y + b3 + b1/2
let e4 = y + b3 + b1 + t/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/4, y, a3, b3]
  m2 [x + sx/4 + a3, y + b3 + b1, a2, t]
  m1 [x + sx/4 + a3 + a2, y + b3, p, b1] side s1
  m4 [x + sx/4 + a3 + a2, y + b3 + b1, p, t] side s2 stub
  V(x + sx/4, y + b3/2, y + h − sy/8)
  V(x + w − sx/4, min(e1, y + h/2), e4)
  H(x + sx/4 + a3, x + sx/4 + a3 + a2, e1)
  H(x + sx/4 + a3, x + sx/4 + a3 + a2 + p/2, y + b3/2)
  V(x + sx/4 + a3 + a2 + p/2, y + b3/2, y + b3)
  V(x + sx/4 + a3, e1, e4)
  H(x + sx/4, x + sx/4 + a3 + a2 + p/2, y + b3 + b1 + t)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, max(e1, y + h/2))
branch ∨ mirror m1, m4, far(m2), far(m3)

template ┌ 4
size W2 + max(W1, W4) + W3 + 3/4 ; max(H1, H3) + max(H2, H4) + 1/4
let p = sx·max(W1, W4)
let t = sy·max(H1, H3)
let v = sy·max(H2, H4)
let e1 = y + sy/8 + t/2
let e4 = y + sy/8 + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m2 [x + sx/2, y + sy/8 + t, a2, v]
  m1 [x + sx/2 + a2, y + sy/8, p, t] side s1
  m3 [x + sx/2 + a2 + p, y + sy/8, a3, t]
  m4 [x + sx/2 + a2, y + sy/8 + t, p, v] side s2 stub
  V(x + sx/4, y + sy/8, y + h − sy/8)
  V(x + w − sx/4, e1, e4)
  H(x + sx/2, x + sx/2 + a2, e1)
  H(x + sx/4, x + sx/2 + a2 + p/2, y + sy/8)
  H(x + sx/4, x + sx/2 + a2 + p/2, y + sy/8 + t + v)
  V(x + sx/2, e1, e4)
  H(x + sx/2 + a2 + p, x + w − sx/4, e4)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, y + h/2)
branch ∨ mirror far(m3), m1, m4, far(m2)

template ┕ 5
size W3 + W2 + max(W1, W5) + W4 + 1/2 ; H3 + max(H1, H4) + max(H5, H2) + 1/8
let p = sx·max(W1, W5)
let t = sy·max(H1, H4)
let v = sy·max(H2, H5)
let e1 = y + b3 + t/2
let e5 = y + b3 + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/4, y, a3, b3]
  m2 [x + sx/4 + a3, y + b3 + t, a2, v]
  m1 [x + sx/4 + a3 + a2, y + b3, p, t] side s1
  m4 [x + sx/4 + a3 + a2 + p, y + b3, a4, t]
  m5 [x + sx/4 + a3 + a2, y + b3 + t, p, v] side s2 stub
  V(x + sx/4, y + b3/2, y + h − sy/8)
  V(x + w − sx/4, min(e1, y + h/2), e5)
  H(x + sx/4 + a3, x + sx/4 + a3 + a2, e1)
  H(x + sx/4 + a3, x + sx/4 + a3 + a2 + p/2, y + b3/2)
  V(x + sx/4 + a3 + a2 + p/2, y + b3/2, y + b3)
  V(x + sx/4 + a3, e1, e5)
  H(x + sx/4, x + sx/4 + a3 + a2 + p/2, y + b3 + t + v)
  H(x + sx/4 + a3 + a2 + p, x + w − sx/4, e5)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, max(e1, y + h/2))
branch ∨ mirror far(m4), m1, m5, far(m2), far(m3)

template ┍ 5
size max(W3, W4) + W2 + max(W1, W5) + 1/2 ; H3 + H1 + max(H5, H2) + H4
let p = sx·max(W3, W4)
let q = sx·max(W1, W5)
let v = sy·max(H2, H5)
let e1 = y + b3 + b1/2
let e5 = y + b3 + b1 + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/4, y, p, b3]
  m4 [x + sx/4, y + b3 + b1 + v, p, b4]
  m2 [x + sx/4 + p, y + b3 + b1, a2, v]
  m1 [x + sx/4 + p + a2, y + b3, q, b1] side s1
  m5 [x + sx/4 + p + a2, y + b3 + b1, q, v] side s2 stub
  V(x + sx/4, y + b3/2, y + h − b4/2)
  V(x + w − sx/4, min(e1, y + h/2), max(e5, y + h/2))
  H(x + sx/4 + p, x + sx/4 + p + a2, e1)
  H(x + sx/4 + p, x + sx/4 + p + a2 + q/2, y + b3/2)
  V(x + sx/4 + p + a2 + q/2, y + b3/2, y + b3)
  V(x + sx/4 + p, e1, e5)
  H(x + sx/4 + p, x + sx/4 + p + a2 + q/2, y + b3 + b1 + v + b4/2)
  V(x + sx/4 + p + a2 + q/2, y + b3 + b1 + v, y + b3 + b1 + v + b4/2)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, mid(e1, y + h/2, e5))
branch ∨ mirror m1, m5, far(m2), far(m3), far(m4)

template ┖ 5
size W3 + W2 + max(W1, W5) + W4 + 1/2 ; H3 + H1 + max5(H2, H4, H5) + 1/8
let p = sx·max(W1, W5)
let v = sy·max5(H2, H4, H5)
let e1 = y + b3 + b1/2
let e5 = y + b3 + b1 + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/4, y, a3, b3]
  m2 [x + sx/4 + a3, y + b3 + b1, a2, v]
  m1 [x + sx/4 + a3 + a2, y + b3, p, b1] side s1
  m5 [x + sx/4 + a3 + a2, y + b3 + b1, p, v] side s2 stub
  m4 [x + sx/4 + a3 + a2 + p, y + b3 + b1, a4, v]
  V(x + sx/4, y + b3/2, y + h − sy/8)
  V(x + w − sx/4, min(e1, y + h/2), e5)
  H(x + sx/4 + a3, x + sx/4 + a3 + a2, e1)
  H(x + sx/4 + a3, x + sx/4 + a3 + a2 + p/2, y + b3/2)
  V(x + sx/4 + a3 + a2 + p/2, y + b3/2, y + b3)
  H(x + sx/4 + a3 + a2 + p, x + w − sx/4, e1)
  V(x + sx/4 + a3, e1, e5)
  H(x + sx/4, x + sx/4 + a3 + a2 + p/2, y + b3 + b1 + v)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, max(e1, y + h/2))
branch ∨ mirror far(m4), m5, far(m2), m1, far(m3)

template ┎ 5
size W2 + max(W1, W5) + max(W3, W4) + 3/4 ; max(H1, H3) + max5(H2, H4, H5) + 1/4
let p = sx·max(W1, W5)
let q = sx·max(W3, W4)
let t = sy·max(H1, H3)
let v = sy·max5(H2, H4, H5)
let e1 = y + sy/8 + t/2
let e5 = y + sy/8 + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m1 [x + sx/2 + a2, y + sy/8, p, t] side s1
  m3 [x + sx/2 + a2 + p, y + sy/8, q, t]
  m2 [x + sx/2, y + sy/8 + t, a2, v]
  m5 [x + sx/2 + a2, y + sy/8 + t, p, v] side s2 stub
  m4 [x + sx/2 + a2 + p, y + sy/8 + t, q, v]
  V(x + sx/4, y + sy/8, y + h − sy/8)
  V(x + w − sx/4, e1, e5)
  H(x + sx/2, x + sx/2 + a2, e1)
  H(x + sx/4, x + sx/2 + a2 + p/2, y + sy/8)
  H(x + sx/4, x + sx/2 + a2 + p/2, y + sy/8 + t + v)
  V(x + sx/2, e1, e5)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, y + h/2)
branch ∨ mirror far(m3), far(m4), m1, m5, far(m2)

template ┗ 6
size max(W3, W5) + W2 + max(W1, W6) + W4 + 1/2 ; H3 + max(H1, H4) + max(H6, H2) + H5
let p = sx·max(W3, W5)
let q = sx·max(W1, W6)
let t = sy·max(H1, H4)
let v = sy·max(H2, H6)
let e1 = y + b3 + t/2
let e6 = y + b3 + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/4, y, p, b3]
  m5 [x + sx/4, y + b3 + t + v, p, b5]
  m1 [x + sx/4 + p + a2, y + b3, q, t] side s1
  m4 [x + sx/4 + p + a2 + q, y + b3, a4, t]
  m2 [x + sx/4 + p, y + b3 + t, a2, v]
  m6 [x + sx/4 + p + a2, y + b3 + t, q, v] side s2 stub
  V(x + sx/4, y + b3/2, y + h − b5/2)
  V(x + w − sx/4, min(e1, y + h/2), max(e6, y + h/2))
  H(x + sx/4 + p, x + sx/4 + p + a2, e1)
  H(x + sx/4 + p, x + sx/4 + p + a2 + q/2, y + b3/2)
  V(x + sx/4 + p + a2 + q/2, y + b3/2, y + b3)
  V(x + sx/4 + p, e1, e6)
  H(x + sx/4 + p, x + sx/4 + p + a2 + q/2, y + b3 + t + v + b5/2)
  V(x + sx/4 + p + a2 + q/2, y + b3 + t + v, y + b3 + t + v + b5/2)
  H(x + sx/4 + p + a2 + q, x + w − sx/4, e6)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, mid(e1, y + h/2, e6))
branch ∨ mirror far(m4), m1, m6, far(m2), far(m3), far(m5)

template ┏ 6
size W3 + W2 + max(W1, W6) + max(W4, W5) + 1/2 ; H3 + max(H1, H4) + max5(H2, H5, H6) + 1/8
let p = sx·max(W1, W6)
let q = sx·max(W4, W5)
let t = sy·max(H1, H4)
let v = sy·max5(H2, H5, H6)
let e1 = y + b3 + t/2
let e6 = y + b3 + t + v/2
before
  H(x, x+sx/4, y+h/2)
  H(x+w, x+w−sx/4, y+h/2)
branch ∧
  m3 [x + sx/4, y, a3, b3]
  m1 [x + sx/4 + a3 + a2, y + b3, p, t] side s1
  m4 [x + sx/4 + a3 + a2 + p, y + b3, q, t]
  m2 [x + sx/4 + a3, y + b3 + t, a2, v]
  m6 [x + sx/4 + a3 + a2, y + b3 + t, p, v] side s2 stub
  m5 [x + sx/4 + a3 + a2 + p, y + b3 + t, q, v]
  V(x + sx/4, y + b3/2, y + h − sy/8)
  V(x + w − sx/4, min(e1, y + h/2), e6)
  H(x + sx/4 + a3, x + sx/4 + a3 + a2, e1)
  H(x + sx/4 + a3, x + sx/4 + a3 + a2 + p/2, y + b3/2)
  V(x + sx/4 + a3 + a2 + p/2, y + b3/2, y + b3)
  V(x + sx/4 + a3, e1, e6)
  H(x + sx/4, x + sx/4 + a3 + a2 + p/2, y + b3 + t + v)
  D(x + sx/4, y + h/2)
  D(x + w − sx/4, max(e1, y + h/2))
branch ∨ mirror far(m4), far(m5), m1, m6, far(m2), far(m3)
)rows";
}
